// What the title draws in each state: the backdrop, the rings, the logo, the menu column, the description and the
// footer, built up by the intro and torn down by the new-game and load sequences, with the load list, the options
// page and the help page drawn over them.
#include "title/CTitle.h"

#include "menu/CMenu.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "town/CTown.h"

#include <algorithm>
#include <cstdint>

namespace title_drawing {

constexpr uint32_t kMagenta = plat::GetColour(255, 0, 255);
constexpr uint32_t kBlack = plat::GetColour(0, 0, 0);
constexpr uint32_t kWhite = plat::GetColour(255, 255, 255);
constexpr uint32_t kDim = plat::GetColour(25, 0, 25);
constexpr int kW = plat::kScreenWidth;
constexpr int kH = plat::kScreenHeight;
// Pi / 1800, radians in a tenth of a degree: an angle of 3600 is one full turn.
constexpr double kRadiansPerTenthDegree = 0.001745329;
// Shared centre of the rings and the logo, so moving it moves both together.
constexpr int kRingX = 576, kRingY = 712;
constexpr int kMenuX = 1075, kMenuY = 608;
constexpr int kSweepPeriod = 108;
constexpr char16_t kVersionLine[] = u"Trial DEMO ver0107";

// How the steady picture is built: by the intro, held by the menu-like states, or torn down before a switch.
enum class Phase { Intro, Steady, Leaving };

// Any state not named here counts as Steady. DrawTitle still has to list a new state as known
// before it draws anything.
Phase PhaseOf(int state) {
    if (state == TITLE_INTRO) return Phase::Intro;
    if (state == TITLE_NEW_GAME || state == TITLE_LOAD_START) return Phase::Leaving;
    return Phase::Steady;
}

// Blend mode and value for the next draws; false when a negative value means nothing is to be drawn.
bool Blend(int mode, int value) {
    // The mode is left as it was when this returns false, so the caller must skip its draw. Zero
    // still returns true and draws at strength 0; values above 255 are capped, which lets callers
    // pass plain ramps such as 8 * t - 240.
    if (value < 0) return false;
    plat::SetDrawBlendMode(mode, std::min(value, 255));
    return true;
}

// Blend mode and brightness stay set until changed, so each tinted step ends with this to keep its
// colour out of the next one.
void Normal() {
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

void Box(CGameSystem& s, int x1, int y1, int x2, int y2, uint32_t colour, int mode, int value) {
    // Same rule as Blend: a ramp that is still negative, or has run below zero, draws no box.
    if (value < 0) return;
    s.FillBox(x1, y1, x2, y2, colour, mode, std::min(value, 255));
}

// Draws with whatever blend mode and brightness the caller has set; `image` is an index into
// systemImages, not a handle.
void Stretch(CGameSystem& s, int image, int x1, int y1, int x2, int y2) {
    s.DrawImageStretched(x1, y1, x2, y2, s.systemImages[image], 1, 0);
}

// One particle of a title row; the values are drawn in column order so that a seed always gives the same sparks.
struct Spark {
    int x, speed, speedDivisor, turn, scale, scaleDivisor, alpha, additive;
};

void SpawnSpark(CGameSystem& s, bool overlay, const Spark& p) {
    // Positions are in hundredths of a pixel, like the x of 96000 for the centre 960 used by the
    // pictures. A spark therefore starts at y 1188 and moves upwards.
    constexpr int kY = 118800, kUp = -9000, kAlphaStep = -40;
    if (overlay)
        s.SpawnOverlayParticle(p.x, kY, 255, 0, 255, 255, 0, 255, p.speed, p.speedDivisor, kUp, p.turn, p.scale,
                               p.scaleDivisor, p.alpha, kAlphaStep, p.additive);
    else
        s.SpawnSceneParticle(p.x, kY, 255, 0, 255, 255, 0, 255, p.speed, p.speedDivisor, kUp, p.turn, p.scale,
                             p.scaleDivisor, p.alpha, kAlphaStep, p.additive);
}

Spark BackdropSpark(Phase phase) {
    Spark p{};
    p.x = plat::Rand(192000);
    p.speed = phase == Phase::Intro ? plat::Rand(800) + 160 : plat::Rand(1000) + 200;
    p.speedDivisor = plat::Rand(2) + 100;
    p.turn = CGameSystem::RandomSigned(20);
    p.scale = plat::Rand(600) + 60;
    p.scaleDivisor = 100;
    p.alpha = plat::Rand(4800) + 400;
    p.additive = 1;
    return p;
}

// The rising columns of the start sequence: a wide scene column, a narrower overlay one, and from frame 180 sparks
// over the whole width that grow with the frame.
Spark SequenceSpark(int row, int t) {
    Spark p{};
    // Row 3 must not be asked for before frame 180: its random ranges shrink with t and turn
    // negative below frame 160 (speed) and 165 (scale). At 180 the speed is Rand(2400) + 1200, at
    // 370 it is Rand(25200) + 5000.
    if (row == 3) {
        p.x = plat::Rand(192000);
        p.speed = plat::Rand(120 * t - 19200) + 20 * t - 2400;
    } else {
        const int half = row == 1 ? 384 : 240;
        const int top = row == 1 ? 32000 : 24000;
        p.x = 96000 + 100 * CGameSystem::RandomSigned(half);
        // The added tenth is a floor, so no spark of a column stands almost still: at least 3200
        // for row 1 and 2400 for row 2.
        p.speed = plat::Rand(top) + top / 10;
    }
    p.speedDivisor = plat::Rand(7) + 103;
    p.turn = CGameSystem::RandomSigned(20);
    if (row == 3) {
        p.scale = plat::Rand(40 * t - 6600) + 120;
        p.scaleDivisor = plat::Rand(5) + 101;
        p.alpha = 1200;
    } else {
        const int top = row == 1 ? 3200 : 2400;
        p.scale = plat::Rand(top) + top / 10;
        p.scaleDivisor = plat::Rand(5) + 103;
        p.alpha = plat::Rand(1200) + 1200;
    }
    p.additive = row == 2 ? 1 : 0;
    return p;
}

// A. Background, bands, sparks and edge lines.
void DrawBackdrop(CTitle& title, Phase phase, int t) {
    CGameSystem& s = *title.system;
    // These are the Steady values. The intro tweens run towards them and the leaving ones start
    // from them, so the geometry does not jump when the state changes. The latest intro tween here
    // ends at frame 110, inside kIntroFrames.
    double s1 = 1.0;
    int w2 = 480, x6 = kW, y8 = kH, y9 = 0;
    if (phase == Phase::Intro) {
        s1 = 2.5 - CGameSystem::TweenReal(1.5, 90, TWEEN_EASE_OUT, 3.0, t);
        w2 = CGameSystem::Tween(480, 110, TWEEN_EASE_OUT, 4.0, t);
        x6 = CGameSystem::Tween(kW, 50, TWEEN_EASE_OUT, 4.0, t - 40);
        y8 = CGameSystem::Tween(kH, 50, TWEEN_EASE_OUT, 4.0, t - 40);
        // The right edge line has its foot fixed at the bottom and grows upwards, while the left
        // one grows down from the top; leaving pulls each back the way it came.
        y9 = kH - CGameSystem::Tween(kH, 50, TWEEN_EASE_OUT, 4.0, t - 40);
    } else if (phase == Phase::Leaving) {
        w2 = 480 - CGameSystem::Tween(480, 60, TWEEN_EASE_OUT, 2.0, t);
        x6 = kW - CGameSystem::Tween(kW, 90, TWEEN_EASE_OUT, 2.0, t);
        y8 = kH - CGameSystem::Tween(kH, 60, TWEEN_EASE_OUT, 2.0, t);
        y9 = CGameSystem::Tween(kH, 60, TWEEN_EASE_OUT, 2.0, t);
    }

    s.DrawRotatedImage(960, 540, s1, 0.0, title.images[1], 1, 0, 0);
    Box(s, 0, 0, w2, kH, kMagenta, plat::kBlendAlpha, 100);

    // Brightness tints the white gradations: yellow-green at the top, then violet at the bottom,
    // where a second, shorter band is added over the first.
    plat::SetDrawBlendMode(plat::kBlendAdd, 100);
    plat::SetDrawBright(172, 255, 0);
    Stretch(s, IMG_GRADATION_W_DOWN, 0, 0, kW, 270);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 200);
    plat::SetDrawBright(64, 0, 255);
    Stretch(s, IMG_GRADATION_W_UP, 0, 712, kW, kH);
    plat::SetDrawBlendMode(plat::kBlendAdd, 100);
    Stretch(s, IMG_GRADATION_W_UP, 0, 907, kW, kH);
    // The overlay keeps the violet tint of the bands.
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    s.DrawRotatedImage(960, 540, 1.0, 0.0, title.images[3], 1, 0, 0);
    Normal();

    // Sparks are spawned while drawing, at most one per call, so their density follows the number
    // of draws. Drawing twice in a frame would thicken them.
    if (plat::Rand(99) < 66) SpawnSpark(s, false, BackdropSpark(phase));
    s.DrawSceneParticles(50, 50);

    Box(s, 0, 592, x6, 832, kBlack, plat::kBlendAlpha, 170);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 128);
    Stretch(s, IMG_GRADATION_W_RIGHT, 1075, 604, 1689, 820);
    Normal();
    Box(s, 12, 0, 18, y8, kMagenta, plat::kBlendAlpha, 170);
    Box(s, 1906, y9, 1912, kH, kMagenta, plat::kBlendAlpha, 255);
}

// B. Rings turning behind the logo, dodged into the picture.
void DrawRings(CTitle& title, Phase phase, int t) {
    CGameSystem& s = *title.system;
    const bool leaving = phase == Phase::Leaving;
    // While leaving, the layers fade at different rates: the middle rings and the still ones are
    // last drawn at frames 64 and 63, the large turning one at frame 85.
    const int r1 = leaving ? 85 - t : 85;
    const int r2 = leaving ? 128 - 2 * t : 128;
    const int r3 = leaving ? 255 - 4 * t : 255;
    // Period times turns is 3600 in each use (1200 * 3.0, 7200 * 0.5), one full turn, so a ring
    // does not jump when its phase wraps at the period. Keep that product when changing a speed.
    auto angle = [&](int period, double turns) { return s.AnimPhase(period) * kRadiansPerTenthDegree * turns; };
    struct Ring {
        int image;
        bool system;
        double scale, angle;
    };
    // `system` tells which table `image` indexes: the shared systemImages or the title's own
    // images. Neighbouring rings turn in opposite directions.
    const Ring middle[] = {
        {IMG_RECT_ORNAMENT2, true, 2.0, -angle(1200, 3.0)},
        {IMG_RECT_ORNAMENT4, true, 4.0, angle(2400, 1.5)},
        {6, false, 1.12, -angle(4800, 0.75)},
        {6, false, 2.68, angle(7200, 0.5)},
    };

    // The rings are drawn between this and EndScreenBlend, so a new exit from this function must
    // not skip the closing call.
    s.BeginScreenBlend();
    plat::SetDrawBright(255, 255, 255);
    if (Blend(plat::kBlendAdd, r1)) s.DrawRotatedImage(kRingX, kRingY, 2.0, angle(2400, 1.5), title.images[4], 1, 0, 0);
    if (Blend(plat::kBlendAdd, r2)) {
        for (const Ring& ring : middle) {
            const int image = ring.system ? s.systemImages[ring.image] : title.images[ring.image];
            s.DrawRotatedImage(kRingX, kRingY, ring.scale, ring.angle, image, 1, 0, 0);
        }
    }
    if (Blend(plat::kBlendAdd, r3)) {
        for (const double scale : {2.0, 2.7, 6.4})
            s.DrawRotatedImage(kRingX, kRingY, scale, 0.0, title.images[5], 1, 0, 0);
    }
    Normal();
    s.EndScreenBlend();
}

// C. The logo and the vertical bar left of the menu.
void DrawLogo(CTitle& title, Phase phase, int t) {
    CGameSystem& s = *title.system;
    switch (phase) {
    case Phase::Intro:
        s.DrawRotatedImage(kRingX, kRingY, 2.0 - CGameSystem::TweenReal(1.0, 90, TWEEN_EASE_OUT, 3.0, t), 0.0,
                           title.images[0], 1, 0, 0);
        // Negative before frame 60, so the bar first shows once the logo is well on its way from
        // double size to its final one at frame 90.
        Box(s, 1059, 598, 1069, 826, kMagenta, plat::kBlendAlpha, 2 * t - 120);
        break;
    case Phase::Steady:
        s.DrawRotatedImage(kRingX, kRingY, 1.0, 0.0, title.images[0], 1, 0, 0);
        Box(s, 1059, 598, 1069, 826, kMagenta, plat::kBlendAlpha, 255);
        break;
    case Phase::Leaving:
        // The logo slides left two pixels a frame and is last drawn at frame 63 with value 3; at
        // 64 the value is -1. The bar fades at the same rate but drifts right, in step with the
        // menu column.
        if (Blend(plat::kBlendAlpha, 255 - 4 * t))
            s.DrawRotatedImage(kRingX - 2 * t, kRingY, 1.0, 0.0, title.images[0], 1, 0, 0);
        Normal();
        Box(s, 1059 + t / 2, 598, 1069 + t / 2, 826, kMagenta, plat::kBlendAlpha, 255 - 4 * t);
        break;
    }
}

// D. The five entries; the highlighted one large, with its band, sweep and underline.
void DrawMenuColumn(CTitle& title, Phase phase, int t) {
    CGameSystem& s = *title.system;
    const bool listLike = title.state == TITLE_MENU || title.state == TITLE_LOAD_LIST;
    const int fade = phase == Phase::Leaving ? 4 * t : 0;
    // The sweep restarts every 108 frames after the highlight moves. Its strength falls by 2 a
    // frame while it widens, from 255 at h = 0 to 41 at h = 107.
    const int h = title.highlightTimer % kSweepPeriod;
    const double exponent = listLike ? 6.0 : 20.0;
    const int left = kMenuX + (phase == Phase::Leaving ? t / 2 : 0);
    int y = kMenuY;
    for (int i = 1; i <= 5; ++i) {
        const bool lit = i == title.menuCursor;
        const std::u16string& name = title.text.Get(10 + i);
        int x = left;
        if (phase == Phase::Intro) {
            // Each entry slides in from a full screen width to the left, 10 frames after the one
            // above. The fifth starts at frame 40 and lands at 120, the length of the intro, so a
            // longer delay or tween would be cut off.
            x = kMenuX - kW + CGameSystem::Tween(kW, 80, TWEEN_EASE_OUT, 4.0, t - 10 * (i - 1));
        } else if (lit) {
            // The standing band belongs to the menu and the load list only; with options or help
            // open, just the sweep and the underline mark the entry.
            if (listLike && Blend(plat::kBlendAlpha, 85)) {
                plat::SetDrawBright(128, 0, 128);
                Stretch(s, IMG_GRADATION_W_RIGHT, x, y - 4, x + kW, y + 54);
            }
            if (Blend(plat::kBlendAdd, 255 - 2 * h - fade)) {
                plat::SetDrawBright(255, 0, 255);
                const int sweep = CGameSystem::Tween(kW, kSweepPeriod, TWEEN_EASE_OUT, exponent, h);
                Stretch(s, IMG_GRADATION_W_RIGHT, x, y - 4, x + sweep, y + 54);
            }
            Normal();
            Box(s, x, y + 50, x + 1000, y + 54, kMagenta, plat::kBlendAlpha, 255 - fade);
        }
        const int textValue = phase == Phase::Intro ? 2 * t - 120 : 255 - fade;
        if (Blend(plat::kBlendAlpha, textValue))
            plat::DrawString(x, y, name, lit ? kWhite : kDim, s.fonts[lit ? FONT_AA_54 : FONT_AA_36]);
        Normal();
        // One entry is lit at a time, so the column keeps its height of 64 + 4 * 38 = 216 pixels,
        // from 608 to 824, wherever the cursor is. That fits the bar beside it, 598 to 826.
        y += lit ? 64 : 38;
    }
}

// E. The description of the highlighted entry.
void DrawDescription(CTitle& title) {
    CGameSystem& s = *title.system;
    s.DrawTextLines(kMenuX, 836, kWhite, 1, s.fonts[FONT_EDGE_26], title.text.Get(20 + title.menuCursor));
}

// F. The version line and the corner mark.
void DrawFooter(CTitle& title, int value) {
    CGameSystem& s = *title.system;
    if (Blend(plat::kBlendAlpha, value)) {
        plat::DrawString(23, 1052, kVersionLine, kWhite, s.fonts[FONT_EDGE_26]);
        s.DrawRotatedImage(1747, 993, 1.0, 0.0, title.images[12], 1, 0, 0);
    }
    Normal();
}

// The intro opens black, flashes white at frame 10 and clears by frame 100.
void DrawIntroFlash(CGameSystem& s, int t) {
    if (t >= 0 && t <= 10) {
        s.FillBox(0, 0, kW, kH, kBlack, plat::kBlendNone, 255);
        // At frame 10 this adds 200 and the next line adds 270, capped to 255, so the picture is
        // fully white when the black cover goes. From frame 101 the second value is negative and
        // Box draws nothing.
        Box(s, 0, 0, kW, kH, kWhite, plat::kBlendAdd, 20 * t);
    }
    if (t >= 10 && t <= 110) Box(s, 0, 0, kW, kH, kWhite, plat::kBlendAdd, 300 - 3 * t);
}

void DrawWashOut(CGameSystem& s, int t) {
    // The magenta gradations stay invisible up to frame 60, then reach full strength at frame 124.
    // The white below rises by only 1 a frame from the start.
    if (Blend(plat::kBlendAlpha, t < 60 ? 0 : 4 * t - 240)) {
        plat::SetDrawBright(255, 0, 255);
        Stretch(s, IMG_GRADATION_W_DOWN, 0, 0, kW, 356);
        Stretch(s, IMG_GRADATION_W_UP, 0, 216, kW, kH);
    }
    Normal();
    Box(s, 0, 0, kW, kH, kWhite, plat::kBlendAdd, t);
}

// The pictures of the start sequence rising from y 900 to 540 between frames 60 and 240; value = a t + b.
struct RisingPicture {
    int mode, a, b, image;
    double scale;
};
// Table order is drawing order: the multiplied pictures darken first, the added ones glow over
// them and the plain one lies on top. Each picture starts at frame -b / a, here 120, 60, 30, 210
// and 0.
constexpr RisingPicture kRising[] = {
    {plat::kBlendMul, 2, -240, 8, 4.0},  {plat::kBlendMul, 4, -240, 8, 2.0}, {plat::kBlendAdd, 8, -240, 9, 2.5},
    {plat::kBlendAdd, 2, -420, 10, 1.0}, {plat::kBlendAlpha, 2, 0, 7, 1.0},
};

// The shake climbs from 0 to 17 by frame 299, holds 20 from 300, then falls by 1 every 3 frames
// until it is 0 at 420.
int ShakeFor(int t) {
    if (t >= 120 && t < 300) return (t - 120) / 10;
    if (t >= 300 && t < 360) return 20;
    if (t >= 360 && t < 420) return 20 - (t - 360) / 3;
    return 0;
}

void DrawStartSequence(CTitle& title, int t) {
    CGameSystem& s = *title.system;
    const int burst = title.images[11];
    // The burst is drawn twice, here beneath the pictures and again additively above them. Between
    // frames 360 and 370 both values stay above 255 (450 to 400 here, 450 to 350 above), so it
    // shows at full strength.
    if (t >= 360 && Blend(plat::kBlendAlpha, 2250 - 5 * t)) s.DrawRotatedImage(960, 540, 1.2, 0.0, burst, 1, 0, 1);
    // The bands' magenta stays set: the rising pictures are drawn in it too.
    plat::SetDrawBright(255, 0, 255);
    if (Blend(plat::kBlendAdd, 4 * t)) {
        Stretch(s, IMG_GRADATION_W_DOWN, 0, 0, kW, 356);
        Stretch(s, IMG_GRADATION_W_UP, 0, 712, kW, kH);
    }
    const int y = 900 - CGameSystem::Tween(360, 180, TWEEN_EASE_OUT, 2.0, t - 60);
    for (const RisingPicture& p : kRising)
        if (Blend(p.mode, p.a * t + p.b)) s.DrawRotatedImage(960, y, p.scale, 0.0, title.images[p.image], 1, 0, 1);
    Normal();
    // Row 1 joins the scene particles, which DrawBackdrop has already drawn in this pass, so a new
    // spark shows from the next draw on.
    SpawnSpark(s, false, SequenceSpark(1, t));
    SpawnSpark(s, true, SequenceSpark(2, t));
    if (t >= 180) SpawnSpark(s, true, SequenceSpark(3, t));
    if (t >= 360 && Blend(plat::kBlendAdd, 4050 - 10 * t)) s.DrawRotatedImage(960, 540, 1.2, 0.0, burst, 1, 0, 1);
    Normal();
    s.shakeRequest = ShakeFor(t);
}

void DrawLoadList(CTitle& title) {
    CGameSystem& s = *title.system;
    s.FillBox(0, 0, kW, kH, kBlack, plat::kBlendAlpha, 200);
    // Without a town only the dark veil is drawn, since the slot panel is the town's.
    if (title.town)
        title.town->DrawSavePanel(title.selectedSlot, title.listTimer, CGameSystem::SAVE_SLOT_COUNT,
                                  title.text.Get(12).c_str(), title.text.Get(41).c_str(), 100, 0, 255, 0);
}

void DrawHelpPage(CTitle& title) {
    CGameSystem& s = *title.system;
    const int scroll = title.town ? title.town->textScroll : 0;
    // Help waits for Cancel without end, so the fade is computed wide.
    const int fade = static_cast<int>(std::min<int64_t>(225, int64_t{20} * title.listTimer));
    Box(s, 0, 0, kW, kH, kBlack, plat::kBlendAlpha, fade);
    Normal();
    const std::u16string& first = title.text.Get(100);
    const std::u16string& second = title.text.Get(101);
    s.DrawTextLinesCounted(48, 12 - scroll, kWhite, 3, s.fonts[FONT_EDGE_26], first);
    // The second text starts where the first ends, so the height must be measured with the same
    // font and spacing argument the first was drawn with.
    const int h1 = s.TextLinesHeight(s.fonts[FONT_EDGE_26], 3, first);
    s.DrawTextLinesCounted(64, h1 + 12 - scroll, kWhite, 3, s.fonts[FONT_EDGE_20], second);
    const int h2 = s.TextLinesHeight(s.fonts[FONT_EDGE_20], 3, second);
    // The scroll limit depends on the measured text, so drawing sets it for the town's scroll
    // state: text 300 pixels taller than the screen gives 300, text that fits gives 0.
    if (title.town) title.town->textScrollMax = std::max(0, h1 + h2 - kH);
    // The footer's corner mark is already under the dark veil, so it is drawn again on top.
    s.DrawRotatedImage(1747, 993, 1.0, 0.0, title.images[12], 1, 0, 0);
}

// The layers of the current state, in their order.
void DrawTitle(CTitle& title) {
    CGameSystem& s = *title.system;
    const int state = title.state;
    const int t = title.stateFrame;
    Normal();
    if (state == TITLE_QUIT) {
        // Quitting draws the veil alone and follows the system's frameCounter, not stateFrame; it
        // is fully black at 51.
        Box(s, 0, 0, kW, kH, kBlack, plat::kBlendAlpha, 5 * s.frameCounter);
        return;
    }
    const bool known = state == TITLE_INTRO || state == TITLE_MENU || state == TITLE_NEW_GAME ||
                       state == TITLE_LOAD_LIST || state == TITLE_LOAD_START || state == TITLE_OPTIONS ||
                       state == TITLE_HELP;
    if (!known) return;
    const Phase phase = PhaseOf(state);
    DrawBackdrop(title, phase, t);
    DrawRings(title, phase, t);
    DrawLogo(title, phase, t);
    DrawMenuColumn(title, phase, t);
    if (phase == Phase::Steady) DrawDescription(title);
    // The footer appears from frame 60 of the intro and does not fade while leaving; the wash-out
    // covers it instead.
    DrawFooter(title, phase == Phase::Intro ? 2 * t - 120 : 255);
    switch (state) {
    case TITLE_INTRO:
        DrawIntroFlash(s, t);
        break;
    case TITLE_LOAD_LIST:
        DrawLoadList(title);
        break;
    case TITLE_NEW_GAME:
        // The wash-out comes first so that the rising pictures and the burst stay visible over it.
        DrawWashOut(s, t);
        DrawStartSequence(title, t);
        break;
    case TITLE_LOAD_START:
        DrawWashOut(s, t);
        break;
    case TITLE_OPTIONS:
        if (s.menu) s.menu->DrawOptions(255, 0, 255, 300);
        break;
    case TITLE_HELP:
        DrawHelpPage(title);
        break;
    default:
        break;
    }
    // Leaves neutral drawing settings for whatever is drawn next, whichever branch ran.
    Normal();
}

} // namespace title_drawing

void CTitle::Draw() {
    // The drawing functions are free functions and reach the scene through its public members
    // only.
    title_drawing::DrawTitle(*this);
}
