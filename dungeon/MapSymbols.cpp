// The map symbols of the markers placed on a floor, and the routine that draws every marker picture from its table
// of layers (the map icons use it too).
#include "dungeon/CDungeon.h"
#include "dungeon/SymbolRecipes.h"

#include "events/CEventManager.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace symbolrecipe {
namespace recipedraw {

// Radians in one degree. The spin phases below count whole degrees, while the angles handed to the
// drawing calls are radians.
constexpr double kDegree = 0.01745329;
// Party.tsv line of the word before a story marker's number.
constexpr int kLabelLine = 191;

// `half` is the length in frames of each leg of the hop, so a full cycle takes twice that.
// `height` is how far each leg travels, `base` is where the second leg starts, and `exponent`
// shapes the easing of both. The rows of the table must stay in the order of the `Bob` enum, whose
// value is cast straight to the index.
struct BobShape {
    int height;
    int half;
    int base;
    double exponent;
};
// Indexed by Bob: up to -height in `half` frames, then from -base back toward 0.
constexpr BobShape kBobShapes[] = {{0, 1, 0, 1.0}, {8, 30, 8, 2.66}, {7, 90, 6, 2.66}, {6, 60, 6, 1.5}};

// A floor arrow's band: the base edge P1-P4 of the cell's diamond and the direction the band sweeps in degrees.
struct Sweep {
    // Both points are offsets from the cell position the symbol is drawn at, in pixels. DrawBand
    // finds the other two corners by shifting these along `degrees`.
    int x1, y1, x4, y4, degrees;
};
// Indexed by the symbol's distance from the first id of its range, so this order and the order of
// the arrow ids in kSymbols must agree.
constexpr Sweep kSweeps[4] = {
    {-80, 0, 0, 40, -27}, // up
    {0, -40, -80, 0, 25}, // right
    {0, -40, 80, 0, 155}, // down
    {0, 40, 80, 0, 207},  // left
};

// Base colours by the last digit of a number.
constexpr Rgb kDigitColours[10] = {{0, 0, 0},      {255, 25, 25},  {25, 255, 128}, {0, 85, 255},   {25, 255, 255},
                                   {170, 255, 25}, {255, 255, 25}, {255, 128, 25}, {200, 25, 255}, {0, 0, 0}};

// Everything the layers of one symbol share during one draw. The references point at the caller's
// objects, so a Frame must not outlive the Draw call that builds it. `c` is the base colour after
// the digit rule, and `b` the hop offset, worked out once so that sign, halo and label move
// together.
struct Frame {
    CDungeon& dungeon;
    CGameSystem& s;
    const Entry& entry;
    int symbol;
    int x, y;
    int param;
    double opacity;
    Rgb c;
    int b;
};

// Vertical hop offset for this frame, negative being up. With B8 (height 8, half 30, base 8) the
// phase runs over 60 frames: 0 to 29 climbs from 0 toward -8, then 30 to 59 starts again at -8 and
// eases back to 0.
int BobOffset(const CGameSystem& s, Bob bob) {
    if (bob == Bob::None) return 0;
    const BobShape& k = kBobShapes[static_cast<int>(bob)];
    const int p = s.AnimPhase(2 * k.half);
    if (p < k.half) return -CGameSystem::Tween(k.height, k.half, TWEEN_EASE_OUT, k.exponent, p);
    return CGameSystem::Tween(k.height, k.half, TWEEN_EASE_IN, k.exponent, p - k.half) - k.base;
}

// Phase of one ring within its 120-frame cycle, shifted by the layer's own start. A common phase
// of 100 with a shift of 90 gives 190, which wraps to 70. StrengthOf and LiftOf both use it, so a
// ring's brightness and height stay in step.
int RingPhase(const CGameSystem& s, const Layer& l) {
    return (s.AnimPhase(120) + l.phase) % 120;
}

// Blend strength of a layer before DrawLayer multiplies it by the opacity. The result is not
// limited to 255 here: a layer value of 2550 at opacity 0.1 still comes out as 255, so such a
// layer holds its full strength until the symbol has almost faded out.
int StrengthOf(const Frame& f, const Layer& l) {
    const CGameSystem& s = f.s;
    switch (l.strength) {
    case Strength::Fixed:
        return l.value;
    case Strength::PerBob:
        // The hop offset is negative at the top, so a positive `extra` dims the layer as the plate
        // rises: with 200 and 6, an offset of -8 gives 200 - 48 = 152.
        return l.value + l.extra * f.b;
    case Strength::Pulse240: {
        // A triangle wave: 0 at the start, 120 at frame 120, and back down to 1 at frame 239.
        const int p = s.AnimPhase(240);
        return p < 120 ? p : 240 - p;
    }
    case Strength::Throb120: {
        // The same shape, twice as fast and twice as high: frame 59 gives 236, frame 60 gives 240
        // and frame 119 gives 4.
        const int p = s.AnimPhase(120);
        return p < 60 ? 4 * p : 480 - 4 * p;
    }
    case Strength::Breath: {
        // The 120-frame phase picks the half and `p` is the place within it. The first half climbs
        // from `value` to twice `value`, the second falls from `extra` by `value`. `extra`
        // therefore has to be about twice `value`, as in 85 and 170, or the light jumps at the
        // turn.
        const int p = s.AnimPhase(60);
        if (s.AnimPhase(120) < 60) return l.value + CGameSystem::Tween(l.value, 60, TWEEN_EASE_IN, 2.0, p);
        return l.extra - CGameSystem::Tween(l.value, 60, TWEEN_EASE_OUT, 2.0, p);
    }
    case Strength::Swell: {
        // Like Breath but starting from nothing: up to `value` over 60 frames, then back to 0,
        // with a sharper curve.
        const int p = s.AnimPhase(60);
        if (s.AnimPhase(120) < 60) return CGameSystem::Tween(l.value, 60, TWEEN_EASE_IN, 3.0, p);
        return l.value - CGameSystem::Tween(l.value, 60, TWEEN_EASE_OUT, 3.0, p);
    }
    case Strength::StairRing: {
        // A quick flash followed by a long fade: phase 9 gives 198, phase 10 gives 200, phase 60
        // gives 100 and phase 110 gives 0.
        const int q = RingPhase(s, l);
        return q < 10 ? 22 * q : 220 - 2 * q;
    }
    case Strength::Fade30:
        // A sawtooth that restarts at `value` every 30 frames. For it to run out just as it
        // restarts, `extra` must be a thirtieth of `value`: 120 and 4 end at 120 - 4 * 29 = 4.
        return l.value - l.extra * s.AnimPhase(30);
    }
    return 0;
}

// Brightness for a layer's tint. White gets the default values of Rgb, so changing those defaults
// changes each White layer, while Black spells its zeros out. DrawLayer does not call this for
// Keep.
Rgb TintOf(const Frame& f, const Layer& l) {
    const Rgb& c = f.c;
    switch (l.tint) {
    case Tint::Keep:
    case Tint::White:
        return {};
    case Tint::Black:
        return {0, 0, 0};
    case Tint::Base:
        return c;
    // The share here is of the base colour, which darkens it: 150 becomes 50. In the three mixed
    // tints below the share is that of white instead.
    case Tint::Third:
        return {c.r / 3, c.g / 3, c.b / 3};
    case Tint::Half:
        return {(c.r + 255) / 2, (c.g + 255) / 2, (c.b + 255) / 2};
    // Two parts white to one part base: a channel of 150 becomes (150 + 510) / 3 = 220, and one of
    // 50 becomes 186.
    case Tint::TwoThirds:
        return {(c.r + 510) / 3, (c.g + 510) / 3, (c.b + 510) / 3};
    case Tint::ThreeQuarters:
        return {(c.r + 765) / 4, (c.g + 765) / 4, (c.b + 765) / 4};
    case Tint::Fixed:
        return l.rgb;
    }
    return {};
}

// Bounds-checked lookup: a negative or too large index yields handle 0 instead of reading past the
// array. The sign is tested first, so the cast to size_t sees no negative number.
template <size_t N> int HandleAt(const int (&images)[N], int index) {
    return index >= 0 && static_cast<size_t>(index) < N ? images[index] : 0;
}

int ImageOf(const Frame& f, const Layer& l) {
    switch (l.source) {
    case Source::System:
        return HandleAt(f.s.systemImages, l.image);
    case Source::Versatile:
        return HandleAt(f.s.versatileImages, l.image);
    case Source::Symbol:
        return HandleAt(f.dungeon.symbolImages, l.image);
    // The picture follows the symbol id through the entry's offset: closed chest 5 with offset 20
    // takes image 25, and floor arrow 16 with offset -1 takes image 15. A range of symbols can
    // thus share one recipe and still show different pictures.
    case Source::Own:
        return HandleAt(f.dungeon.symbolImages, f.symbol + f.entry.own);
    }
    return 0;
}

// Angle in radians. Spin makes one turn in 360 frames; the slow forms count 720 half-degree steps,
// so a turn takes twice as long.
double AngleOf(const CGameSystem& s, const Layer& l) {
    switch (l.turn) {
    case Turn::Fixed:
        return l.angle;
    case Turn::Spin:
        return s.AnimPhase(360) * kDegree;
    case Turn::SpinBack:
        return -s.AnimPhase(360) * kDegree;
    case Turn::SlowSpin:
        return s.AnimPhase(720) * 0.5 * kDegree;
    case Turn::SlowSpinBack:
        return -s.AnimPhase(720) * 0.5 * kDegree;
    }
    return 0.0;
}

// Vertical shift added to the layer's `dy`. Rise moves from 0 to 120 pixels up and Sink from 120
// pixels up down to 0, both fast at first and slowing toward the end.
int LiftOf(const Frame& f, const Layer& l) {
    switch (l.lift) {
    case Lift::None:
        return 0;
    case Lift::Bob:
        return f.b;
    case Lift::Rise:
    case Lift::Sink: {
        const int t = CGameSystem::Tween(120, 120, TWEEN_EASE_OUT, 3.0, RingPhase(f.s, l));
        return l.lift == Lift::Rise ? -t : t - 120;
    }
    }
    return 0;
}

// Draws the sliding band of a floor arrow as a parallelogram. The base edge stays on the cell
// while the opposite edge moves out up to 120 pixels in 30 frames, then starts over. For the up
// arrow (-27 degrees) a distance of 120 shifts the far edge by about 106 right and 54 up.
void DrawBand(const Frame& f, int image) {
    // Symbols 16 to 19 and 24 to 27 both map to 0 to 3 here, because each range is measured from
    // its own first id.
    const Sweep& w = kSweeps[(f.symbol - f.entry.first) & 3];
    const int d = CGameSystem::Tween(120, 30, TWEEN_EASE_OUT, 3.0, f.s.AnimPhase(30));
    const double a = w.degrees * kDegree;
    const int shiftX = TruncSaturate(d * std::cos(a)), shiftY = TruncSaturate(d * std::sin(a));
    const int x1 = AddSaturate(f.x, w.x1), y1 = AddSaturate(f.y, w.y1);
    const int x4 = AddSaturate(f.x, w.x4), y4 = AddSaturate(f.y, w.y4);
    const int xs[4] = {x1, AddSaturate(x1, shiftX), AddSaturate(x4, shiftX), x4};
    const int ys[4] = {y1, AddSaturate(y1, shiftY), AddSaturate(y4, shiftY), y4};
    // The box is taken over all four corners because the sweep may go left or right, up or down.
    // It includes the screen shake, while the drawing call below gets the unshaken corners.
    f.dungeon.NoteDrawn(
        AddSaturate(*std::min_element(xs, xs + 4), f.s.shakeX), AddSaturate(*std::min_element(ys, ys + 4), f.s.shakeY),
        AddSaturate(*std::max_element(xs, xs + 4), f.s.shakeX), AddSaturate(*std::max_element(ys, ys + 4), f.s.shakeY));
    f.s.DrawQuadImage(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], xs[3], ys[3], image, 1, 1);
}

// Draws one layer in a fixed order: blend mode, then brightness, then the picture. Both are global
// drawing state that outlasts the call, so a layer with Keep inherits what the previous layer or
// the caller left behind.
void DrawLayer(const Frame& f, const Layer& l) {
    // The opacity reaches the picture through the blend strength alone, so a layer with
    // Blend::Keep ignores it.
    if (l.blend != Blend::Keep) {
        const int mode = l.blend == Blend::Alpha ? plat::kBlendAlpha : plat::kBlendAdd;
        plat::SetDrawBlendMode(mode, TruncSaturate(StrengthOf(f, l) * f.opacity));
    }
    if (l.tint != Tint::Keep) {
        const Rgb t = TintOf(f, l);
        plat::SetDrawBright(t.r, t.g, t.b);
    }
    const int image = ImageOf(f, l);
    const int px = AddSaturate(f.x, l.dx);
    // The offset and the lift are summed in 64 bits and saturated when added to the cell position,
    // so extreme coordinates stick at the int limits instead of overflowing.
    const int py = AddSaturate(f.y, int64_t{l.dy} + LiftOf(f, l));
    // Scale follows the hop: a `grow` of 0.01 at an offset of -8 gives 0.92, so a shadow on the
    // floor shrinks while the plate above it is high.
    const double grow = 1.0 + l.grow * f.b;
    const double angle = AngleOf(f.s, l);
    // Repeats draw at the same spot, so with additive blending each one adds the same light again.
    for (int i = 0; i < l.times; ++i) {
        switch (l.shape) {
        case Shape::Rotated:
            f.dungeon.NoteImageAround(AddSaturate(px, f.s.shakeX), AddSaturate(py, f.s.shakeY), l.sx * grow, image);
            f.s.DrawRotatedImage(px, py, l.sx * grow, angle, image, 1, 0, 1);
            break;
        case Shape::Transformed:
            // Scaled along the screen's axes after the turn: within the larger scale's circle.
            f.dungeon.NoteImageAround(px, py, std::max(std::abs(l.sx * grow), std::abs(l.sy * grow)), image);
            f.s.DrawTransformedImage(px, py, l.sx * grow, l.sy * grow, angle, image);
            break;
        case Shape::Band:
            // The band is placed from the cell position and its own sweep table, so the layer's
            // offset, lift, scale and angle have no effect on it.
            DrawBand(f, image);
            break;
        }
    }
}

// The word and number of a story marker, right-aligned to the cell's right corner, hopping with the beacon.
void DrawLabel(const Frame& f) {
    // The word comes from the party's text table, so without a party there is no label.
    if (!f.dungeon.party) return;
    TextBuffer<256> text;
    text.Append(f.dungeon.party->text.Get(kLabelLine)).Append(u" ").AppendInt(f.param);
    const int font = f.s.fonts[FONT_EDGE_20];
    const int w = plat::GetStringWidth(text.View(), font);
    const Rgb c{(f.c.r + 255) / 2, (f.c.g + 255) / 2, (f.c.b + 255) / 2};
    // The measured width is subtracted so that the text ends 80 pixels right of the cell position:
    // a width of 60 starts it at x + 20.
    const int tx = SaturateInt(int64_t{f.x} + 80 - w), ty = SaturateInt(int64_t{f.y} + f.b - 50);
    // Glyphs and their edges reach past the pen box by a fraction of the size; a whole size of margin holds them.
    const int size = std::max(0, plat::GetFontSize(font));
    f.dungeon.NoteDrawn(SaturateInt(int64_t{tx} - size - 8), SaturateInt(int64_t{ty} - size - 8),
                        SaturateInt(int64_t{tx} + w + size + 8), SaturateInt(int64_t{ty} + 2 * int64_t{size} + 8));
    plat::DrawString(tx, ty, text.View(), plat::GetColour(c.r, c.g, c.b), font);
}

// One rising sparkle in about one call of eleven, unless an event runs.
void SpawnSparkle(const Frame& f) {
    if (plat::Rand(10) != 1) return;
    // No sparkle is spawned while the event manager has a current event; a missing manager counts
    // as no event.
    if (f.dungeon.eventManager && f.dungeon.eventManager->current) return;
    // Positions are passed in hundredths of a pixel, hence the 64-bit product before saturating.
    // The start point lies within 64 pixels sideways and between 12 below and 36 above the cell
    // position.
    const int sx = SaturateInt((int64_t{f.x} + CGameSystem::RandomSigned(64)) * 100);
    const int sy = SaturateInt((int64_t{f.y} + 12 - plat::Rand(48)) * 100);
    // Each random value is drawn in its own statement, which fixes their sequence. Inside the
    // argument list below, C++ would leave the order of the calls open.
    const int speed = plat::Rand(1000) + 100;
    const int speedDivisor = plat::Rand(5) + 102;
    const int turn = CGameSystem::RandomSigned(20);
    const int scale = plat::Rand(660) + 60;
    const int scaleDivisor = plat::Rand(5) + 102;
    const int alpha = plat::Rand(4800) + 2400;
    f.s.SpawnSceneParticle(sx, sy, 255, 200, 0, 255, 255, 255, speed, speedDivisor, -9000, turn, scale, scaleDivisor,
                           alpha, -40, 1);
}

} // namespace recipedraw

// The first entry whose inclusive range holds the symbol wins, so ranges in a table should not
// overlap. The result points into the table, which must stay alive while it is used. A number in a
// gap, such as 30 in kSymbols, gives nullptr.
const Entry* Find(std::span<const Entry> table, int symbol) {
    for (const Entry& e : table)
        if (symbol >= e.first && symbol <= e.last) return &e;
    return nullptr;
}

// Runs an entry's steps from back to front. It leaves the blend mode and brightness as the last
// layer set them, so the caller has to reset them afterwards.
void Draw(CDungeon& dungeon, const Entry& entry, int symbol, int x, int y, int param, double opacity) {
    if (!dungeon.system) return;
    CGameSystem& s = *dungeon.system;
    // The double remainder keeps the index in 0 to 9 for negative symbols too: -3 gives 7. Symbol
    // 51 takes colour 1 and symbol 60 wraps to colour 0.
    const Rgb c = entry.byDigit ? recipedraw::kDigitColours[((symbol % 10) + 10) % 10] : entry.colour;
    const recipedraw::Frame f{dungeon, s, entry, symbol, x, y, param, opacity, c, recipedraw::BobOffset(s, entry.bob)};
    for (const Step& step : entry.steps) {
        // A step's layers come before its extra, so the label lands on top of the sign it belongs
        // to.
        for (const Layer& l : step.layers)
            recipedraw::DrawLayer(f, l);
        if (step.extra == Extra::Label) recipedraw::DrawLabel(f);
        if (step.extra == Extra::Sparkle) recipedraw::SpawnSparkle(f);
    }
}

} // namespace symbolrecipe

namespace mapsymbols {

// clang-format off
using namespace symbolrecipe;

// Angles of the stair arrows.
constexpr double kDown = 2.0943948, kUp = -1.0471974;

// ---- Beacons: two counter-turning rings on the floor, a hopping plate and a sign.
constexpr Layer kBeaconRings[] = {
    {.strength = Strength::PerBob, .value = 200, .extra = 6, .tint = Tint::Third, .shape = Shape::Transformed,
     .source = Source::Versatile, .sx = 1.0, .sy = 0.5, .grow = 0.01},
    {.value = 170, .tint = Tint::Black, .shape = Shape::Transformed, .source = Source::System,
     .image = IMG_RECT_ORNAMENT3, .sx = 0.5, .sy = 0.25, .turn = Turn::Spin},
    {.tint = Tint::Base, .shape = Shape::Transformed, .source = Source::System, .image = IMG_RECT_ORNAMENT3, .dy = -8,
     .sx = 0.5, .sy = 0.25, .turn = Turn::Spin},
    {.value = 170, .tint = Tint::Black, .shape = Shape::Transformed, .source = Source::System,
     .image = IMG_RECT_ORNAMENT3, .dy = -9, .sx = 0.44, .sy = 0.22, .turn = Turn::SpinBack},
    {.tint = Tint::Base, .shape = Shape::Transformed, .source = Source::System, .image = IMG_RECT_ORNAMENT3, .dy = -14,
     .sx = 0.44, .sy = 0.22, .turn = Turn::SpinBack},
};
// Two copies of one picture turning opposite ways, centred 80 pixels up like the crown and the
// signs, and sharing their hop.
constexpr Layer kBeaconHalo[] = {
    {.blend = Blend::Add, .value = 128, .tint = Tint::Base, .shape = Shape::Transformed, .source = Source::Versatile,
     .image = 10, .dy = -80, .lift = Lift::Bob, .sx = 0.5, .sy = 0.5, .turn = Turn::Spin},
    {.blend = Blend::Add, .value = 170, .tint = Tint::Base, .shape = Shape::Transformed, .source = Source::Versatile,
     .image = 10, .dy = -80, .lift = Lift::Bob, .sx = 0.5, .sy = 0.5, .turn = Turn::SpinBack},
};
// The second layer repeats the plate additively at low strength, which lightens it slightly. The
// two must keep the same offset and lift to stay aligned.
constexpr Layer kBeaconPlate[] = {
    {.image = 0, .dy = -72, .lift = Lift::Bob},
    {.blend = Blend::Add, .value = 20, .image = 0, .dy = -72, .lift = Lift::Bob},
    {.value = 170, .tint = Tint::Base, .source = Source::System, .image = IMG_RECT_ORNAMENT1, .dy = -80,
     .lift = Lift::Bob, .sx = 0.33},
};
// Drawn over the plate by the alert, label, bare and upright beacons; the two stair beacons use
// kStairCrown, which has no IMG_RECT_ORNAMENT1 layer.
constexpr Layer kBeaconCrown[] = {
    {.blend = Blend::Add, .value = 50, .tint = Tint::Half, .source = Source::System, .image = IMG_RECT_ORNAMENT2,
     .dy = -80, .lift = Lift::Bob, .sx = 0.25},
    {.blend = Blend::Add, .value = 85, .tint = Tint::Base, .source = Source::System, .image = IMG_RECT_ORNAMENT1,
     .dy = -80, .lift = Lift::Bob, .sx = 0.33},
    {.source = Source::System, .image = IMG_RECT_ORNAMENT3, .dy = -80, .lift = Lift::Bob, .sx = 0.33},
};
constexpr Layer kStairCrown[] = {
    {.value = 170, .tint = Tint::Base, .source = Source::System, .image = IMG_RECT_ORNAMENT2, .dy = -80,
     .lift = Lift::Bob, .sx = 0.25},
    {.source = Source::System, .image = IMG_RECT_ORNAMENT3, .dy = -80, .lift = Lift::Bob, .sx = 0.33},
};
// The red is fixed in the layers, so changing the colour of the table entry does not recolour this
// sign.
constexpr Layer kAlertSign[] = {
    {.value = 170, .tint = Tint::Fixed, .rgb = {255, 0, 0}, .source = Source::System, .image = IMG_ALERT1, .dy = -80,
     .lift = Lift::Bob, .sx = 0.44},
    {.blend = Blend::Add, .tint = Tint::Fixed, .rgb = {255, 0, 0}, .source = Source::System, .image = IMG_ALERT1,
     .dy = -80, .lift = Lift::Bob, .sx = 0.4},
    {.blend = Blend::Add, .value = 2550, .source = Source::System, .image = IMG_ALERT2, .dy = -80, .lift = Lift::Bob,
     .sx = 0.4},
};
constexpr Layer kLabelSign[] = {
    {.value = 2550, .image = 7, .dy = -82, .lift = Lift::Bob, .sx = 1.1},
};
// The same picture as in kUpSign, turned by half a circle: the two angles differ by pi. The
// sideways offset is mirrored with it, so both need changing together.
constexpr Layer kDownSign[] = {
    {.value = 2550, .tint = Tint::TwoThirds, .image = 4, .dx = -5, .dy = -80, .lift = Lift::Bob, .angle = kDown},
};
constexpr Layer kUpSign[] = {
    {.value = 2550, .tint = Tint::TwoThirds, .image = 4, .dx = 5, .dy = -80, .lift = Lift::Bob, .angle = kUp},
};
// Uses the stair arrow picture with no angle or sideways offset set, in a paler tint: a base
// channel of 100 becomes (100 + 765) / 4 = 216.
constexpr Layer kUprightSign[] = {
    {.value = 2550, .tint = Tint::ThreeQuarters, .image = 4, .dy = -80, .lift = Lift::Bob},
};

// Builds ring `k` of a set. Starts 30 frames apart spread four rings evenly over the 120-frame
// cycle, so one begins as another is a quarter further on; another count needs another spacing.
constexpr Layer StairRing(int k, Lift lift) {
    return {.blend = Blend::Add, .strength = Strength::StairRing, .tint = Tint::Base, .shape = Shape::Transformed,
            .source = Source::System, .image = IMG_RECT_ORNAMENT3, .lift = lift, .phase = 30 * k, .sx = 0.5, .sy = 0.25,
            .turn = Turn::Spin};
}
constexpr Layer kRisingRings[] = {StairRing(0, Lift::Rise), StairRing(1, Lift::Rise), StairRing(2, Lift::Rise),
                                  StairRing(3, Lift::Rise)};
constexpr Layer kSinkingRings[] = {StairRing(0, Lift::Sink), StairRing(1, Lift::Sink), StairRing(2, Lift::Sink),
                                   StairRing(3, Lift::Sink)};

// The order of steps is the paint order: floor rings first, then halo, plate and crown, with the
// sign on top.
constexpr Step kAlertBeacon[] = {{kBeaconRings}, {kBeaconHalo}, {kBeaconPlate}, {kBeaconCrown}, {kAlertSign}};
constexpr Step kLabelBeacon[] = {
    {kBeaconRings}, {kBeaconHalo}, {kBeaconPlate}, {kBeaconCrown}, {kLabelSign, Extra::Label}};
// The moving rings come after the sign here and in kUpBeacon, so they pass in front of it.
constexpr Step kDownBeacon[] = {{kBeaconRings}, {kBeaconHalo}, {kBeaconPlate},
                                {kStairCrown},  {kDownSign},   {kRisingRings}};
constexpr Step kUpBeacon[] = {{kBeaconRings}, {kBeaconHalo}, {kBeaconPlate}, {kStairCrown}, {kUpSign}, {kSinkingRings}};
constexpr Step kBareBeacon[] = {{kBeaconRings}, {kBeaconPlate}, {kBeaconCrown}};
constexpr Step kUprightBeacon[] = {{kBeaconRings}, {kBeaconPlate}, {kBeaconCrown}, {kUprightSign}};

// ---- Chests, the gathering point and the lever: one ring on the floor and a turning halo.
constexpr Layer kSmallRing[] = {
    {.value = 170, .tint = Tint::Black, .shape = Shape::Transformed, .source = Source::System,
     .image = IMG_RECT_ORNAMENT3, .sx = 0.4, .sy = 0.2, .turn = Turn::Spin},
    {.tint = Tint::Base, .shape = Shape::Transformed, .source = Source::System, .image = IMG_RECT_ORNAMENT3, .dy = -8,
     .sx = 0.4, .sy = 0.2, .turn = Turn::Spin},
    {.blend = Blend::Add, .value = 128, .tint = Tint::Base, .shape = Shape::Transformed, .source = Source::Versatile,
     .image = 10, .dy = -50, .sx = 0.5, .sy = 0.5, .turn = Turn::Spin},
    {.blend = Blend::Add, .value = 170, .tint = Tint::Base, .shape = Shape::Transformed, .source = Source::Versatile,
     .image = 10, .dy = -50, .sx = 0.5, .sy = 0.5, .turn = Turn::SpinBack},
};
constexpr Layer kClosedChest[] = {{.shape = Shape::Transformed, .source = Source::Own, .dy = -30}};
// The open picture has its own offset, 14 pixels higher and 2 to the right of the closed one.
constexpr Layer kOpenChest[] = {{.shape = Shape::Transformed, .source = Source::Own, .dx = 2, .dy = -44}};
constexpr Layer kGatherPoint[] = {{.shape = Shape::Transformed, .image = 29, .dy = -50, .lift = Lift::Bob}};
// Laid over the finished chest or gathering point as the last step; its brightness swings between
// 0 and 120 over 240 frames.
constexpr Layer kPulseGlow[] = {
    {.blend = Blend::Add, .strength = Strength::Pulse240, .tint = Tint::Base, .shape = Shape::Transformed,
     .source = Source::Versatile, .dy = -40, .sx = 1.8, .sy = 1.8},
};
constexpr Step kClosedChestSteps[] = {{kSmallRing}, {kClosedChest}, {kPulseGlow}};
constexpr Step kOpenChestSteps[] = {{kSmallRing}, {kOpenChest}, {kPulseGlow}};
// The sparkle roll hangs on the middle step, so it happens once per draw of the symbol, not once
// per layer.
constexpr Step kGatherSteps[] = {{kSmallRing}, {kGatherPoint, Extra::Sparkle}, {kPulseGlow}};

// Reuses four beacon rings by index, so inserting or reordering layers in kBeaconRings changes the
// lever as well. Ring 0 is left out; it is the one whose strength and size follow the hop, and the
// lever's entry sets none.
constexpr Layer kLever[] = {
    kBeaconRings[1],
    kBeaconRings[2],
    kBeaconRings[3],
    kBeaconRings[4],
    {.blend = Blend::Add, .value = 128, .tint = Tint::Base, .shape = Shape::Transformed, .source = Source::Versatile,
     .image = 10, .dy = -80, .sx = 0.5, .sy = 0.5, .turn = Turn::Spin},
    {.blend = Blend::Add, .value = 170, .tint = Tint::Base, .shape = Shape::Transformed, .source = Source::Versatile,
     .image = 10, .dy = -80, .sx = 0.5, .sy = 0.5, .turn = Turn::SpinBack},
};
constexpr Step kLeverSteps[] = {{kLever}};

// ---- Obstacles and glows.
constexpr Layer kObstacle[] = {
    {.value = 170, .tint = Tint::Black, .shape = Shape::Transformed, .source = Source::System,
     .image = IMG_RECT_ORNAMENT3, .sx = 0.38, .sy = 0.19, .turn = Turn::Spin},
    {.tint = Tint::Base, .shape = Shape::Transformed, .source = Source::System, .image = IMG_RECT_ORNAMENT3, .dy = -8,
     .sx = 0.38, .sy = 0.19, .turn = Turn::Spin},
    {.value = 170, .tint = Tint::Black, .shape = Shape::Transformed, .source = Source::System,
     .image = IMG_RECT_ORNAMENT3, .dy = -9, .sx = 0.32, .sy = 0.16, .turn = Turn::SpinBack},
    {.tint = Tint::Base, .shape = Shape::Transformed, .source = Source::System, .image = IMG_RECT_ORNAMENT3, .dy = -14,
     .sx = 0.32, .sy = 0.16, .turn = Turn::SpinBack},
    {.tint = Tint::Base, .image = 13, .dy = -88, .lift = Lift::Bob},
    {.value = 1000, .tint = Tint::Base, .image = 12, .dy = -36, .lift = Lift::Bob},
    {.blend = Blend::Add, .image = 14, .dx = -4, .dy = -48, .lift = Lift::Bob, .times = 2},
    {.blend = Blend::Add, .strength = Strength::Throb120, .tint = Tint::Base, .source = Source::Versatile, .dy = -36,
     .lift = Lift::Bob, .sx = 2.0},
};
constexpr Step kObstacleSteps[] = {{kObstacle}};
constexpr Layer kGlow[] = {
    {.blend = Blend::Add, .shape = Shape::Transformed, .source = Source::Versatile, .image = 10, .dy = -36,
     .lift = Lift::Bob, .sx = 0.4, .sy = 0.4, .turn = Turn::SlowSpin},
    {.blend = Blend::Add, .shape = Shape::Transformed, .source = Source::Versatile, .image = 10, .dy = -36,
     .lift = Lift::Bob, .sx = 0.4, .sy = 0.4, .turn = Turn::SlowSpinBack},
};
// The two layers differ just in their direction of turn, each needing 720 frames for a circle.
constexpr Step kGlowSteps[] = {{kGlow}};

// ---- Lights: breathing rings under a glow; the spent light stands still and dimmer.
constexpr Layer kLight[] = {
    {.strength = Strength::Breath, .value = 85, .extra = 170, .tint = Tint::Black, .shape = Shape::Transformed,
     .image = 34, .sx = 0.5, .sy = 0.25, .turn = Turn::Spin},
    {.strength = Strength::Breath, .value = 85, .extra = 170, .tint = Tint::Black, .shape = Shape::Transformed,
     .image = 35, .dy = -6, .sx = 0.5, .sy = 0.25, .turn = Turn::SpinBack},
    {.strength = Strength::Breath, .value = 128, .extra = 255, .shape = Shape::Transformed, .image = 34, .dy = -6,
     .sx = 0.5, .sy = 0.25, .turn = Turn::Spin},
    {.strength = Strength::Breath, .value = 128, .extra = 255, .shape = Shape::Transformed, .image = 35, .dy = -12,
     .sx = 0.5, .sy = 0.25, .turn = Turn::SpinBack},
    {.blend = Blend::Add, .value = 128, .shape = Shape::Transformed, .image = 36, .sx = 1.0, .sy = 0.5,
     .turn = Turn::SlowSpin},
    {.blend = Blend::Add, .shape = Shape::Transformed, .image = 33, .dy = -24, .sx = 0.16, .sy = 0.16},
    {.blend = Blend::Add, .strength = Strength::Swell, .value = 180, .shape = Shape::Transformed, .image = 33,
     .dy = -24, .sx = 0.66, .sy = 0.66},
};
// No layer here sets a changing strength or a lift, so the turning of the rings is its sole
// movement.
constexpr Layer kSpentLight[] = {
    {.value = 170, .tint = Tint::Black, .shape = Shape::Transformed, .image = 34, .sx = 0.66, .sy = 0.33,
     .turn = Turn::Spin},
    {.value = 85, .tint = Tint::Black, .shape = Shape::Transformed, .image = 35, .sx = 0.66, .sy = 0.33,
     .turn = Turn::Spin},
    {.shape = Shape::Transformed, .image = 34, .dy = -6, .sx = 0.66, .sy = 0.33, .turn = Turn::Spin},
    {.shape = Shape::Transformed, .image = 35, .dy = -48, .sx = 0.66, .sy = 0.33, .turn = Turn::SpinBack},
    {.value = 128, .shape = Shape::Transformed, .image = 35, .dy = -6, .sx = 0.66, .sy = 0.33, .turn = Turn::Spin},
    {.blend = Blend::Add, .value = 128, .shape = Shape::Transformed, .image = 36, .dy = 4, .sx = 1.0, .sy = 0.5,
     .turn = Turn::SlowSpin},
    {.blend = Blend::Add, .value = 128, .shape = Shape::Transformed, .image = 36, .dy = -56, .sx = 1.0, .sy = 0.5,
     .turn = Turn::SlowSpinBack},
    {.blend = Blend::Add, .shape = Shape::Transformed, .image = 33, .dy = -48},
};
constexpr Step kLightSteps[] = {{kLight}};
constexpr Step kSpentLightSteps[] = {{kSpentLight}};

// ---- Barrier, floor arrows, story and movable objects.
constexpr Layer kBarrier[] = {
    {.blend = Blend::Add, .value = 170, .shape = Shape::Transformed, .image = 10, .sx = 0.24, .sy = 0.12,
     .turn = Turn::SlowSpin},
    {.blend = Blend::Add, .shape = Shape::Transformed, .image = 11, .dy = -6, .sx = 0.3, .sy = 0.15,
     .turn = Turn::SpinBack},
    {.blend = Blend::Add, .shape = Shape::Transformed, .image = 11, .dy = -12, .sx = 0.4, .sy = 0.2,
     .turn = Turn::Spin},
    {.image = 9, .dy = -120, .lift = Lift::Bob, .sx = 1.1},
};
constexpr Step kBarrierSteps[] = {{kBarrier}};
// The fading strength and the growing band both run on the 30-frame phase, so the band is
// brightest while narrow and almost gone at full width. The second pass adds light at twice the
// strength of the first, and the arrow picture itself goes on top.
constexpr Layer kFloorArrow[] = {
    {.strength = Strength::Fade30, .value = 120, .extra = 4, .tint = Tint::Base, .shape = Shape::Band,
     .source = Source::System, .image = IMG_GRADATION_W_LEFT},
    {.blend = Blend::Add, .strength = Strength::Fade30, .value = 240, .extra = 8, .tint = Tint::Base,
     .shape = Shape::Band, .source = Source::System, .image = IMG_GRADATION_W_LEFT},
    {.value = 1000, .source = Source::Own, .dy = -12, .lift = Lift::Bob},
};
constexpr Step kFloorArrowSteps[] = {{kFloorArrow}};
constexpr Layer kStoryGlow[] = {
    {.blend = Blend::Add, .strength = Strength::Pulse240, .tint = Tint::Fixed, .rgb = {128, 255, 255},
     .shape = Shape::Transformed, .source = Source::Versatile, .dy = -40, .sx = 3.0, .sy = 3.0},
};
// Tint::Keep leaves the brightness as the caller set it, so the object follows the caller's
// shading, while the glow after it sets its own colour.
constexpr Layer kStory21[] = {
    {.tint = Tint::Keep, .shape = Shape::Transformed, .source = Source::Own, .dy = -40},
    kStoryGlow[0],
};
constexpr Layer kStory22[] = {
    {.tint = Tint::Keep, .shape = Shape::Transformed, .source = Source::Own, .dy = -16},
    {.blend = Blend::Add, .strength = Strength::Pulse240, .tint = Tint::Fixed, .rgb = {128, 255, 255},
     .shape = Shape::Transformed, .source = Source::Versatile, .dy = -40, .sx = 1.8, .sy = 1.8},
};
constexpr Step kStory21Steps[] = {{kStory21}};
constexpr Step kStory22Steps[] = {{kStory22}};
// Drawn in whatever blend the caller left: the object is part of the cell's own drawing.
constexpr Layer kMovable[] = {{.blend = Blend::Keep, .tint = Tint::Keep, .source = Source::Own, .dy = -40}};
// With both blend and tint kept, neither the opacity nor a colour in the table entry affects these
// objects.
constexpr Step kMovableSteps[] = {{kMovable}};

// Maps symbol ids to recipes; the ranges do not overlap. `own` is added to the symbol id to find
// its image, so moving a range means adjusting it. Recipes with Lift::Bob stay still unless `bob`
// is set, and floor arrow ranges hold four ids, one for each row of kSweeps.
constexpr Entry kSymbols[] = {
    {.first = 1, .last = 1, .steps = kAlertBeacon, .bob = Bob::B8, .colour = {255, 25, 25}},
    {.first = 2, .last = 2, .steps = kLabelBeacon, .bob = Bob::B8, .colour = {175, 0, 255}},
    {.first = 3, .last = 3, .steps = kDownBeacon, .bob = Bob::B8, .colour = {150, 100, 50}},
    {.first = 4, .last = 4, .steps = kUpBeacon, .bob = Bob::B8, .colour = {150, 100, 50}},
    {.first = 5, .last = 5, .steps = kClosedChestSteps, .colour = {128, 255, 128}, .own = 20},
    {.first = 6, .last = 6, .steps = kOpenChestSteps, .colour = {128, 255, 128}, .own = 20},
    {.first = 7, .last = 7, .steps = kClosedChestSteps, .colour = {128, 255, 128}, .own = 20},
    {.first = 8, .last = 8, .steps = kOpenChestSteps, .colour = {128, 255, 128}, .own = 20},
    {.first = 9, .last = 10, .steps = kBareBeacon, .bob = Bob::B8, .colour = {0, 0, 0}},
    {.first = 11, .last = 11, .steps = kLightSteps},
    {.first = 12, .last = 12, .steps = kSpentLightSteps},
    {.first = 13, .last = 13, .steps = kUprightBeacon, .bob = Bob::B8, .colour = {100, 100, 100}},
    {.first = 14, .last = 14, .steps = kGatherSteps, .bob = Bob::B7, .colour = {255, 200, 0}},
    {.first = 15, .last = 15, .steps = kBarrierSteps, .bob = Bob::B6},
    {.first = 16, .last = 19, .steps = kFloorArrowSteps, .bob = Bob::B6, .colour = {200, 25, 255}, .own = -1},
    {.first = 20, .last = 20, .steps = kLeverSteps, .colour = {255, 220, 0}},
    {.first = 21, .last = 21, .steps = kStory21Steps, .own = -16},
    {.first = 22, .last = 22, .steps = kStory22Steps, .own = -16},
    {.first = 23, .last = 23, .steps = kMovableSteps, .own = -4},
    {.first = 24, .last = 27, .steps = kFloorArrowSteps, .bob = Bob::B6, .colour = {135, 0, 255}, .own = -4},
    {.first = 28, .last = 28, .steps = kMovableSteps, .own = -4},
    {.first = 51, .last = 60, .steps = kObstacleSteps, .bob = Bob::B6, .byDigit = true},
    {.first = 61, .last = 70, .steps = kGlowSteps, .bob = Bob::B6},
};
// clang-format on

} // namespace mapsymbols

// Draws the symbol at the given cell position; an id without an entry draws nothing. `param` is
// the number shown by the label beacon, and the other recipes do not read it.
void CDungeon::DrawMapSymbol(int symbol, int x_, int y_, int param, double opacity) {
    if (const symbolrecipe::Entry* entry = symbolrecipe::Find(mapsymbols::kSymbols, symbol))
        symbolrecipe::Draw(*this, *entry, symbol, x_, y_, param, opacity);
    // Reset even when no entry matched, so whatever is drawn next starts with no blending and full
    // brightness. A caller that had its own blend or brightness set must set it again after this
    // call.
    plat::SetDrawBlendMode(plat::kBlendNone, 0);
    plat::SetDrawBright(255, 255, 255);
}
