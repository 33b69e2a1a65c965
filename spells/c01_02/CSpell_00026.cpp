// Character 1's spell 26: fireworks in red, green and blue under a dimmed screen; the actor's turn count raises its
// damage ratio.
#include "spells/c01_02/Spells.h"

#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c01_02/TurnCountRules.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>

namespace spell00026 {

// Passed to RunAnimation by Animate below. The last shell spawns on frame 90, falls for ten passes
// and bursts for 29, so its final burst count lands on frame 128; a later or longer shell would be
// cut off by this end.
constexpr int kEndFrame = 128, kHitFrame = 72;
constexpr int kPx = 960, kPy = 756; // the anchor below the screen centre
// The ranges from here to kGlowEnd split one pool of records and must not overlap: each pass reads
// a record's fields by its own range's layout, so field 3 is an angle in a streamer but a radius
// in an orb.
constexpr int kStreamerFirst = 0, kStreamerEnd = 100;
constexpr int kOrbFirst = 100, kOrbEnd = 200;
constexpr int kCardFirst = 200, kCardEnd = 300;
constexpr int kShellFirst = 300, kShellEnd = 400;
constexpr int kDebrisFirst = 400, kDebrisEnd = 1000;
constexpr int kRainFirst = 5000, kRainEnd = 6000;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;
constexpr int kBottom = 118800; // the screen's bottom edge, 1/100 pixel
constexpr int kCardImage = 40;

// Image roles within a colour group (0 red, 10 green, 20 blue); the group's glows use role 0 as their halo.
constexpr int kGlowRole = 0, kShadowRole = 3, kCoreRole = 4, kBodyRole = 6, kRingRole = 7, kOrbCoreRole = 8,
              kOrbGlowRole = 9;

// A streamer spirals out of the anchor for 30 frames, then shoots straight up, stretching and thinning.
namespace streamer {
// Angles here, in orb and in shell are stored in hundredths of a degree, while card and debris
// store tenths. A value copied between the layouts needs converting.
constexpr int kAngle = 3; // drawn
constexpr int kScaleX = 4, kScaleY = 5;
constexpr int kSpiralDirection = 6, kSpiralTurn = 7, kSpiralSpeed = 8, kSpiralFactor = 9;
constexpr int kFlightDirection = 10, kFlightTurn = 11, kFlightSpeed = 12, kFlightFactor = 13;
constexpr int kScaleXFactor = 14, kScaleYFactor = 15;
constexpr int kAlpha = 16;
constexpr int kGroup = 19;
constexpr int kFlightAge = 30;
} // namespace streamer

// An orb glows in place on a wide circle and shrinks away.
namespace orb {
constexpr int kRadius = 3, kAngle = 4, kSize = 6, kSizeFactor = 7, kHeight = 8, kHeightFactor = 9, kGroup = 10;
} // namespace orb

// A card drifts, slowing and shrinking, and fades.
namespace card {
// A "divisor" shrinks its value when it is above 100 (value * 100 / divisor), a "factor" when it
// is below 100 (value * factor / 100). Here the speed uses the first form and the size the second.
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeFactor = 9, kDirectionStep = 10, kAlpha = 11, kAlphaStep = 12;
} // namespace card

// A shell falls onto its burst point for ten frames (fields 1, 2), then bursts for 29.
namespace shell {
constexpr int kDistance = 3, kDistanceStep = 4, kApproach = 5, kApproachStep = 6, kSize = 7, kSizeFactor = 8,
              kRotation = 9, kRotationStep = 10, kCounter = 11, kGroup = 19;
constexpr int kLastCounter = 29;
} // namespace shell

// Debris flies up out of a burst, slowing and shrinking.
namespace debris {
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeDivisor = 9, kGroup = 19;
} // namespace debris

// The sparks a bursting shell throws on each of its counts, by emitter. Sizes are multiples of the shell's size.
struct Emitter {
    // Burst counts start at 1 and this one is included, so 8 means the emitter fires on eight
    // counts.
    int lastCounter;
    // With 0 the number falls as the burst ages: 6 on count 1, 5 on counts 2 and 3, down to 1 on
    // count 11 and none on count 12. That adds up to 36 sparks per shell for such an emitter.
    int count; // 0: 6 - counter / 2
    int first, end;
    // In 1/100 pixel once multiplied by the shell's size: 200 at size 300 gives 60000, up to 600
    // pixels either side.
    int spreadX, spreadY; // spreadY 0: from the screen's bottom edge
    int speedBase, speedRange;
    bool straightUp; // else along the burst's outward direction
    int directionSpread;
    // scaleAdd is the exception to the multiples: it is added as it stands, which keeps a spark
    // above zero scale when scaleBase is 0. With size 300, base 0, add 10 and range 5, the scale
    // starts at 10 and varies upwards by as much as 1500.
    int scaleBase, scaleAdd, scaleRange;
    int scaleDivisorBase, scaleDivisorRange;
};
constexpr Emitter kEmitters[] = {
    {.lastCounter = 8,
     .count = 1,
     .first = kRainFirst,
     .end = kRainEnd,
     .spreadX = 200,
     .spreadY = 0,
     .speedBase = 60,
     .speedRange = 60,
     .straightUp = true,
     .directionSpread = 100,
     .scaleBase = 12,
     .scaleAdd = 0,
     .scaleRange = 24,
     .scaleDivisorBase = 110,
     .scaleDivisorRange = 10},
    {.lastCounter = 10,
     .count = 2,
     .first = kGlowFirst,
     .end = kGlowEnd,
     .spreadX = 10,
     .spreadY = 5,
     .speedBase = 10,
     .speedRange = 60,
     .straightUp = false,
     .directionSpread = 300,
     .scaleBase = 6,
     .scaleAdd = 0,
     .scaleRange = 24,
     .scaleDivisorBase = 110,
     .scaleDivisorRange = 10},
    {.lastCounter = 12,
     .count = 0,
     .first = kGlowFirst,
     .end = kGlowEnd,
     .spreadX = 40,
     .spreadY = 14,
     .speedBase = 3,
     .speedRange = 20,
     .straightUp = false,
     .directionSpread = 300,
     .scaleBase = 1,
     .scaleAdd = 0,
     .scaleRange = 10,
     .scaleDivisorBase = 110,
     .scaleDivisorRange = 10},
    {.lastCounter = 12,
     .count = 0,
     .first = kGlowFirst,
     .end = kGlowEnd,
     .spreadX = 80,
     .spreadY = 24,
     .speedBase = 1,
     .speedRange = 6,
     .straightUp = false,
     .directionSpread = 300,
     .scaleBase = 0,
     .scaleAdd = 10,
     .scaleRange = 5,
     .scaleDivisorBase = 105,
     .scaleDivisorRange = 5},
    {.lastCounter = 12,
     .count = 0,
     .first = kGlowFirst,
     .end = kGlowEnd,
     .spreadX = 160,
     .spreadY = 48,
     .speedBase = 1,
     .speedRange = 18,
     .straightUp = false,
     .directionSpread = 300,
     .scaleBase = 0,
     .scaleAdd = 10,
     .scaleRange = 3,
     .scaleDivisorBase = 105,
     .scaleDivisorRange = 5},
};
// One piece of debris is thrown per count, so each shell throws at most six.
constexpr int kDebrisLastCounter = 6;

struct Cue {
    int frame, sound;
};
// Run scans the whole table each frame, so cues may share a frame and need no order. The sound is
// an index into kSounds in Load. The cues on frame 31 go with the start of the first white flash,
// those on frame 76 with the first shell's burst and the second flash.
constexpr Cue kCues[] = {{.frame = 1, .sound = 1},  {.frame = 1, .sound = 5},  {.frame = 31, .sound = 2},
                         {.frame = 31, .sound = 4}, {.frame = 31, .sound = 6}, {.frame = 31, .sound = 7},
                         {.frame = 76, .sound = 3}, {.frame = 76, .sound = 4}, {.frame = 78, .sound = 0},
                         {.frame = 84, .sound = 0}, {.frame = 90, .sound = 0}, {.frame = 96, .sound = 0},
                         {.frame = 102, .sound = 0}};

constexpr auto R = &SpellRand;
constexpr auto RS = &SpellRandSigned;
constexpr auto Px = &SpellPixels;
// Turns any stored value other than 10 or 20 into 0, so adding a role of 0 to 9 stays within the
// coloured image slots 0 to 29. For example, 20 with kOrbGlowRole gives slot 29.
int Group(const SpellInt* r, int field) {
    const int64_t g = r[field];
    return g == 10 || g == 20 ? static_cast<int>(g) : 0;
}

// Holds nothing but two references: whatever must last from one frame to the next lives in the
// spell's records, and the rest is worked out from the frame number. The spell and its system must
// outlive this object.
class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    // Draws and advances one frame. Later calls paint over earlier ones, so the call order is the
    // layer order, with the dimming at the bottom. The particle passes both draw and move their
    // records, so running one twice in a frame also doubles its speed.
    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        // Must come before the cues, since two of them play on this same frame and need their
        // sounds loaded.
        if (f == 1) Load();
        for (const Cue& cue : kCues)
            if (cue.frame == f) s_.PlaySound(cue.sound);
        SkyGlows(f);
        Circles(f);
        // Nine spawn frames with two streamers each, 18 in all.
        if (f >= 3 && f <= 27 && f % 3 == 0)
            for (int i = 0; i < 2; ++i)
                SpawnStreamer(f, i);
        s_.ForEachLive(kStreamerFirst, kStreamerEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Streamer(r); });
        if (f >= 66 && f <= 90 && f % 3 == 0) SpawnShell(f);
        // The flashes get a pass of their own so that they lie beneath every shell; drawn inside
        // Shell, one shell's flash would cover its neighbour. It also has to run first because
        // Shell advances the counter that both read.
        s_.ForEachLive(kShellFirst, kShellEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { ShellFlash(r); });
        s_.ForEachLive(kShellFirst, kShellEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Shell(r); });
        // Two full passes put all shadows under all cores. Shell has already run, so debris thrown
        // this frame is included.
        s_.ForEachLive(kDebrisFirst, kDebrisEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Debris(r, true); });
        s_.ForEachLive(kDebrisFirst, kDebrisEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Debris(r, false); });
        if (f >= 30 && f <= 69 && f % 3 == 0) SpawnOrb(f);
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Orb(r); });
        // Eight cards on each of 20 frames ask for 160 records from a range of 100. When no record
        // is to be had, SpawnCard simply leaves the card out.
        if (f >= 40 && f <= 59)
            for (int i = 0; i < 8; ++i)
                SpawnCard(f);
        s_.ForEachLive(kCardFirst, kCardEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Card(r); });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        // The glow passes come last because streamers, shells and orbs have been adding glows
        // during this frame; this also puts the sparks above everything but the white flashes.
        s_.UpdateGlowParticles(kRainFirst, kRainEnd, 30, 30);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 30, 30);
        // Falls from 80 on frame 31 to 8 on frame 40; the next flash falls from 100 on frame 76 to
        // 10 on frame 85.
        if (f >= 31 && f <= 40) Flash(328 - 8 * f);
        if (f >= 76 && f <= 85) Flash(860 - 10 * f);
        // Written on every frame, so the request returns to 0 by itself outside the listed spans.
        // The last span tapers from 24 on frame 96 to 1 on frame 119.
        sys_.shakeRequest = f >= 30 && f <= 63 ? 24 : f >= 64 && f <= 95 ? 50 : f >= 96 && f <= 119 ? 120 - f : 0;
        s_.HitStop(f, 35, 39, 50);
        s_.HitStop(f, 78, 82, 77);
    }

private:
    // Fills slots 0 to 29 with ten roles for each of three colour groups, then the shared images
    // from 30 up. The drawing code relies on this layout whenever it adds a role to a group.
    void Load() {
        // Per group: the main colour, the accent colour.
        const char* colours[3][2] = {{"RE", "OR"}, {"GR", "OL"}, {"BL", "CY"}};
        // The position in this table is the role number, so the entries must stay in step with the
        // role constants at the top. Moving one changes what every group draws for that role.
        const struct {
            const char* stem;
            int accent; // 0 the main colour, 1 the accent, 2 white
        } roles[10] = {{"Blur01", 0}, {"Spark01", 1},   {"Spark02", 2},    {"Blur01", 0}, {"Ball01", 1},
                       {"Blur01", 1}, {"Yinyang04", 0}, {"SRing02Big", 1}, {"Ball01", 0}, {"Blur01", 0}};
        for (int group = 0; group < 3; ++group)
            for (int role = 0; role < 10; ++role) {
                // For example, group 1 with role 4 has accent 1, so it loads "Ball01" in "OL" into
                // slot 14. Role 2 is white in all three groups.
                const char* colour = roles[role].accent == 2 ? "WH" : colours[group][roles[role].accent];
                LoadImageInColour(s_, 10 * group + role, roles[role].stem, colour);
            }
        static constexpr SpellFile kImages[] = {{30, "MagicCircle02_PI"}, {31, "Blur01_PI"}, {32, "SRing01B_PI"},
                                                {33, "SRing04_PI"},       {40, "Card01_BL"}, {41, "MagicCircle04_AS"}};
        LoadImageFiles(s_, kImages, kSpellImageStems);
        // The position is the sound number used by kCues, so a name inserted in the middle would
        // shift every later cue. Slots 6 and 7 hold the same file, and both are played on frame
        // 31.
        static constexpr const char* kSounds[] = {"00021_0.ogg", "00026.ogg",   "00026_1.ogg", "00026_2.ogg",
                                                  "00021_2.ogg", "00026_3.ogg", "ss002.ogg",   "ss002.ogg"};
        LoadSoundsBySlot(s_, kSounds);
    }

    void Flash(int64_t param) { FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(param)); }

    // Six huge glows along the top edge in the three colours, rising from frame 30 and gone by frame 90.
    void SkyGlows(int f) {
        if (f < 30 || f >= 90) return;
        // The middle glow is listed twice at one spot, so additive blending doubles it, while the
        // left and right colours are spread over two places each.
        const struct {
            int x, y, image;
        } glows[] = {{192, 0, 0}, {384, 0, 0}, {960, -216, 10}, {960, -216, 10}, {1728, 0, 20}, {1536, 0, 20}};
        sys_.BeginScreenBlend();
        // Climbs from 0 on frame 30 to 290 on frame 59, then falls from 300 on frame 60 to 10 on
        // frame 89, so the two halves meet without a visible jump.
        SpellBlend(plat::kBlendAdd, f <= 59 ? (f - 30) * 10 : 900 - 10 * f);
        for (const auto& g : glows)
            sys_.DrawRotatedImage(g.x, g.y, 10, 0, s_.Image(g.image), 1, 0, 1);
        sys_.EndScreenBlend();
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // Every layer here has faded to nothing by frame 90, so none is drawn after it.
    void Circles(int f) {
        // A double, so that t / 100 below keeps its fraction; with the int it would be 0 for every
        // frame under 100.
        const double t = f;
        // Squashes the height to a third so the circle looks as if it lies on the ground. The
        // shells' flashes and rings and the streamers' vertical movement use the same third, which
        // keeps them in one perspective.
        auto flat = [&](double scale, double degrees, int image) {
            DrawTransformed(s_, kPx, kPy, scale, scale / 3, Degrees(degrees), image);
        };
        // The ring grows from scale 4 to 23 while its blend value falls from 400 to 20. The role
        // is used without a group, which means group 0's ring.
        if (f >= 70 && f < 90) {
            SpellBlend(plat::kBlendAdd, 1800 - 20 * f);
            for (int i = 0; i < 2; ++i)
                flat(4 + (t - 70), -4 * t, kRingRole);
        }
        // Rises to 225 by frame 9, then starts again at 500 and falls by 10 a frame, reaching 10
        // on frame 59. It stays above 255 through frame 34.
        if (f < 60) {
            SpellBlend(plat::kBlendAdd, f < 10 ? 25 * f : 600 - 10 * f);
            flat(t / 100 + CGameSystem::TweenReal(1.0, 20, TWEEN_EASE_OUT, 2.0, f), 12 * t, 30);
            for (double grow : {1.5, 0.75, 0.33})
                flat(t / 100 + grow, 0, 31);
        }
        if (f >= 20 && f < 45) {
            SpellBlend(plat::kBlendAdd, f <= 29 ? 15 * (f - 20) : 900 - 20 * f);
            // The tween is given f - 20 so that it starts from its beginning when this layer
            // appears; the slow start of the ease keeps the ring near scale 0.5 at first.
            const double scale = 0.5 + CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 4.0, f - 20);
            for (int image : {32, 32, 33})
                flat(scale, 0, image);
        }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void SpawnStreamer(int f, int i) {
        int index = -1;
        SpellInt* r = s_.SpawnRecord(kStreamerFirst, kStreamerEnd, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        using namespace streamer;
        // The slot number fans the streamers out by 12 degrees each, and the second of a pair is
        // turned by another 180. Slots 0 and 1 would give 0 and 192 degrees.
        const int angle = index * 1200 + i * 18000;
        // Grows from 445 on frame 3 to 805 on frame 27. Both speeds are multiples of it, so later
        // streamers are larger and also faster.
        const int scale = 400 + 15 * f;
        r[PARTICLE_X] = int64_t{kPx} * 100;
        r[PARTICLE_Y] = int64_t{kPy} * 100;
        r[kAngle] = angle;
        r[kSpiralDirection] = angle;
        r[kFlightDirection] = angle;
        r[kScaleX] = scale;
        r[kScaleY] = scale;
        r[kSpiralTurn] = -800;
        r[kSpiralSpeed] = 12 * scale;
        r[kSpiralFactor] = 90;
        r[kFlightTurn] = 0;
        r[kFlightSpeed] = 32 * scale;
        r[kFlightFactor] = 100;
        r[kScaleXFactor] = 200;
        r[kScaleYFactor] = 90;
        r[kAlpha] = 0;
        // The integer division comes first, giving three spawn frames to each colour: 3, 6 and 9
        // give 0; 12, 15 and 18 give 10; 21, 24 and 27 give 20.
        r[kGroup] = (f - 1) / 10 * 10;
    }

    // Draws the streamer as it stands, sheds its sparks, then moves it. The age read at the top is
    // the one before this pass's increment, while the flying test further down uses the new one.
    void Streamer(SpellInt* r) {
        using namespace streamer;
        const int g = Group(r, kGroup);
        const int64_t age = r[PARTICLE_AGE];
        // Turning back through one full turn over its first 30 frames.
        const double angle =
            age < kFlightAge
                ? Hundredths(r[kAngle]) -
                      Hundredths(CGameSystem::TweenReal(36000.0, 30, TWEEN_EASE_OUT, 3.0, static_cast<int>(age)))
                : Hundredths(r[kAngle]);
        SpellBlend(plat::kBlendAlpha, r[kAlpha]);
        for (int i = 0; i < 2; ++i)
            sys_.DrawRotatedImageXY(Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), static_cast<double>(r[kScaleX]) / 1000.0,
                                    static_cast<double>(r[kScaleY]) / 1000.0, angle, s_.Image(g + kBodyRole), 1);
        if (age >= 1 && age <= 49) {
            // One large spark and five small ones per pass, plus five thrown the opposite way
            // during the first four passes after the turn. As the flight direction is then
            // straight up, those five shoot downwards like a launch blast.
            const int n = 1 + 5 + (age >= 30 && age <= 33 ? 5 : 0);
            for (int k = 0; k < n; ++k) {
                const bool back = k >= 6;
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = r[PARTICLE_X] + RS(1200),
                           .y = r[PARTICLE_Y] + RS(1200),
                           .speed = 1000 + R(back ? 6600 : 5000),
                           .speedDivisor = (back ? 125 : 115) + R(10),
                           .direction = SaturateInt(r[kFlightDirection] - (back ? 18000 : 0) + RS(1500)),
                           .directionStep = RS(100),
                           .rotation = R(35999),
                           .rotationStep = 100 + R(400),
                           .scale = 100 +
                                    R(k == 0 ? 10000
                                      : back ? 2400
                                             : 2000) +
                                    (k == 0 ? 400 : 0),
                           .scaleDivisor = 115 + R(10),
                           .alpha = r[kAlpha].Get(),
                           .alphaStep = 0,
                           .image = g + kGlowRole});
            }
        }
        ++r[PARTICLE_AGE];
        // Picks which set of direction, speed and turn fields drives the move, so the spiral
        // values stop mattering once flight begins.
        const bool flying = r[PARTICLE_AGE] >= kFlightAge;
        const double direction = Hundredths(flying ? r[kFlightDirection] : r[kSpiralDirection]);
        const int64_t speed = flying ? r[kFlightSpeed] : r[kSpiralSpeed];
        r[PARTICLE_X] += PolarX(speed, direction);
        r[PARTICLE_Y] += PolarY(speed, direction) / 3;
        if (flying) {
            // Each flight pass doubles the length and cuts the thickness to 90 percent less 10. A
            // thickness of 445 becomes 390, then 341, and drops below 10 after about 15 passes,
            // which is what ends the streamer.
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100) - 10;
        }
        if (r[kScaleY] < 10) r[PARTICLE_AGE] = 0;
        if (!flying) {
            r[kSpiralDirection] += r[kSpiralTurn];
            r[kSpiralSpeed] = ScaleDiv(r[kSpiralSpeed], r[kSpiralFactor], 100);
        }
        // The straight-up turn comes after this frame's move, which still used the spawn direction.
        if (r[PARTICLE_AGE] == kFlightAge) {
            r[kFlightDirection] = -9000;
            r[kAngle] = -9000;
        }
        if (flying) {
            r[kFlightDirection] += r[kFlightTurn];
            r[kFlightSpeed] = ScaleDiv(r[kFlightSpeed], r[kFlightFactor], 100);
        }
        r[kAlpha] += 33;
    }

    // The stored position is the burst point and never moves. The falling shell is drawn at an
    // offset from it, given by the distance and the approach angle.
    void SpawnShell(int f) {
        SpellInt* r = s_.SpawnRecord(kShellFirst, kShellEnd);
        if (!r) return;
        using namespace shell;
        const bool first = f == 66; // the first shell lands near the anchor
        r[PARTICLE_X] = (int64_t{kPx} + RS(first ? 192 : 768)) * 100;
        r[PARTICLE_Y] = (int64_t{kPy} + RS(first ? 108 : 216)) * 100;
        // 1000 pixels away, closing by 100 a pass, so the fall takes ten passes. The approach
        // angle is within 9 degrees of straight up at first and then drifts by its step.
        r[kDistance] = 100000;
        r[kDistanceStep] = -10000;
        r[kApproach] = -9000 + RS(900);
        r[kApproachStep] = RS(400);
        r[kSize] = 300;
        r[kSizeFactor] = 100;
        r[kRotation] = RS(35999);
        r[kRotationStep] = R(800);
        r[kCounter] = 0;
        r[kGroup] = R(2) * 10;
    }

    void ShellFlash(SpellInt* r) {
        using namespace shell;
        // The counter is 0 for as long as the shell is falling, so only bursting shells flash.
        if (r[kCounter] <= 0) return;
        const double size = static_cast<double>(r[kSize]) / 160.0;
        BlendAlpha(400 - 20 * r[kCounter]);
        DrawRotatedXY(s_, Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), size, size / 3, 0, Group(r, kGroup) + kBodyRole);
    }

    void Shell(SpellInt* r) {
        using namespace shell;
        const int g = Group(r, kGroup);
        const int64_t size = r[kSize], counter = r[kCounter];
        if (counter == 0)
            Falling(r, g, size);
        else
            Bursting(r, g, size, counter);
        // The age only marks the shell as alive here; its timing runs on the distance and the
        // counter.
        r[PARTICLE_AGE] = 1;
        // Tests the counter as it was at the start of the pass. A shell that lands in this pass is
        // set to 1 below and shows that count on the next pass.
        if (counter > 0) ++r[kCounter];
        r[kDistance] += r[kDistanceStep];
        if (r[kDistance] < 0) r[kDistance] = 0;
        if (r[kDistance] == 0 && r[kCounter] == 0) r[kCounter] = 1;
        r[kApproach] += r[kApproachStep];
        r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
        r[kRotation] += r[kRotationStep];
        if (r[kCounter] > kLastCounter) r[PARTICLE_AGE] = 0;
    }

    // Draws the shell at its offset and sheds ten glows around it. They head along the approach
    // angle plus 180 degrees, which is towards the burst point, so they travel with the shell.
    void Falling(SpellInt* r, int g, int64_t size) {
        using namespace shell;
        const double approach = Hundredths(r[kApproach]);
        const int64_t qx = r[PARTICLE_X] + int64_t{PolarX(r[kDistance], approach)};
        const int64_t qy = r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], approach)};
        const double rotation = Hundredths(r[kRotation]);
        const double s = static_cast<double>(size);
        SpellBlend(plat::kBlendAlpha, 255);
        for (int i = 0; i < 2; ++i)
            sys_.DrawRotatedImage(Px(qx), Px(qy), s / 330, rotation, s_.Image(g + kBodyRole), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 255);
        for (int i = 0; i < 2; ++i)
            sys_.DrawRotatedImage(Px(qx), Px(qy), s / 120, rotation, s_.Image(g + kGlowRole), 1, 0, 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        for (int i = 0; i < 10; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = qx + RS(size * 24),
                       .y = qy + RS(size * 24),
                       .speed = R(size * 10),
                       .speedDivisor = 115 + R(10),
                       .direction = SaturateInt(r[kApproach] + 18000 + RS(1600)),
                       .directionStep = RS(100),
                       .rotation = R(35999),
                       .rotationStep = 100 + R(400),
                       .scale = R(size * 15),
                       .scaleDivisor = 115 + R(10),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = g + kGlowRole});
    }

    // Draws one count of the burst, then spawns its sparks and debris. The counter runs from 1 to
    // 29 and is advanced by Shell, not here.
    void Bursting(SpellInt* r, int g, int64_t size, int64_t c) {
        using namespace shell;
        const int x = Px(r[PARTICLE_X]), y = Px(r[PARTICLE_Y]);
        const double s = static_cast<double>(size);
        SpellBlend(plat::kBlendAdd, 450 - 15 * c);
        for (double d : {100.0, 100.0, 250.0})
            sys_.DrawRotatedImageXY(x, y, s / d, s / d / 3, 0, s_.Image(g + kGlowRole), 1);
        // The ring's blend value reaches 0 on count 12, long before the glows, which still have 15
        // on count 29. At size 300 the ring has by then grown from scale 3.75 to 12.
        SpellBlend(plat::kBlendAdd, 480 - 40 * c);
        const double ring = s / 100 + static_cast<double>(c) * s / 400;
        sys_.DrawRotatedImageXY(x, y, ring, ring / 3, 0, s_.Image(g + kRingRole), 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);

        // Leans the sparks to the side the shell was heading for, at half its tilt. An approach of
        // -8100, from the upper right, gives -9450, 4.5 degrees left of straight up. The approach
        // keeps drifting during the burst, so the lean changes too.
        const int64_t outward = -9000 - (r[kApproach] + 9000) / 2;
        for (const Emitter& e : kEmitters) {
            if (c > e.lastCounter) continue;
            const int64_t count = e.count > 0 ? e.count : 6 - c / 2;
            for (int64_t i = 0; i < count; ++i)
                SpawnGlow(s_, e.first, e.end,
                          {.x = r[PARTICLE_X] + RS(size * e.spreadX),
                           .y = e.spreadY > 0 ? r[PARTICLE_Y] + RS(size * e.spreadY) : kBottom,
                           .speed = SaturateInt(size * e.speedBase + R(size * e.speedRange)),
                           .speedDivisor = 110 + R(15),
                           .direction = SaturateInt((e.straightUp ? -9000 : outward) + RS(e.directionSpread)),
                           .directionStep = RS(100),
                           .rotation = R(35999),
                           .rotationStep = 100 + R(400),
                           .scale = SaturateInt(size * e.scaleBase + e.scaleAdd + R(size * e.scaleRange)),
                           .scaleDivisor = e.scaleDivisorBase + R(e.scaleDivisorRange),
                           .alpha = 3000,
                           .alphaStep = -100,
                           .image = g + kGlowRole});
        }
        if (c <= kDebrisLastCounter) SpawnDebris(r, g);
    }

    // Scatters a piece up to 480 pixels to either side of the burst, and from 240 pixels above it
    // to 80 below. The colour group is passed in already checked by Group.
    void SpawnDebris(const SpellInt* shellRecord, int g) {
        SpellInt* r = s_.SpawnRecord(kDebrisFirst, kDebrisEnd);
        if (!r) return;
        using namespace debris;
        r[PARTICLE_X] = shellRecord[PARTICLE_X] + RS(48000);
        r[PARTICLE_Y] = shellRecord[PARTICLE_Y] - 8000 + RS(16000);
        r[kSpeed] = 400 + R(800);
        r[kSpeedDivisor] = 110 + R(15);
        r[kDirection] = -600 - R(600); // upward, 60 to 120 degrees
        r[kRotation] = R(3599);
        r[kSize] = 800 + R(4000);
        r[kRotationStep] = 20 + R(4);
        r[kSizeDivisor] = 120 + R(20);
        r[kGroup] = g;
    }

    // A dark shadow pass, then a bright core pass; each pass moves the debris on.
    void Debris(SpellInt* r, bool shadow) {
        using namespace debris;
        const int g = Group(r, kGroup);
        const double size = static_cast<double>(r[kSize]);
        if (shadow) {
            // The brightness applies to whatever is drawn afterwards, so it must be set back to
            // 255 after the shadow or the rest of the frame would be darkened too.
            plat::SetDrawBright(25, 25, 25);
            SpellBlend(plat::kBlendAlpha, 255);
            sys_.DrawRotatedImage(Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), size / 900, Tenths(r[kRotation]),
                                  s_.Image(g + kShadowRole), 1, 0, 1);
            plat::SetDrawBright(255, 255, 255);
        } else {
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), size / 1000, Tenths(r[kRotation]),
                                  s_.Image(g + kCoreRole), 1, 0, 1);
        }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        ++r[PARTICLE_AGE];
        const double direction = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        // Runs in both passes, so debris shrinks twice a frame. With divisor 125, size 1000 goes
        // to 780 after the shadow pass and 604 after the core pass. Falling below 10 ends the
        // record.
        r[kSize] = ScaleDiv(r[kSize], 100, r[kSizeDivisor]) - 20;
        if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
        r[kRotation] += r[kRotationStep];
    }

    // Orbs circle the point 960, 540 rather than the anchor, 360 pixels or more away from it.
    void SpawnOrb(int f) {
        SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd);
        if (!r) return;
        using namespace orb;
        r[PARTICLE_X] = 96000;
        r[PARTICLE_Y] = 54000;
        r[kRadius] = 36000 + R(40000);
        r[kAngle] = R(35999);
        r[kSize] = 800 + R(1200);
        r[kSizeFactor] = 72;
        r[kHeight] = 24000;
        r[kHeightFactor] = 100;
        // Ten frames of each colour, then red or green at random.
        r[kGroup] = f < 60 ? (f - 30) / 10 * 10 : R(2) * 10;
    }

    // The image is turned by the orb's own angle, so its width points along the radius and its
    // 24-fold height runs across it. Only the width shrinks, turning the orb into an ever thinner
    // streak.
    void Orb(SpellInt* r) {
        using namespace orb;
        const int g = Group(r, kGroup);
        const double angle = Hundredths(r[kAngle]);
        const int64_t ox = r[PARTICLE_X] + int64_t{PolarX(r[kRadius], angle)};
        const int64_t oy = r[PARTICLE_Y] + int64_t{PolarY(r[kRadius], angle)};
        const int64_t size = r[kSize];
        const double height = static_cast<double>(r[kHeight]) / 1000.0;
        SpellBlend(plat::kBlendAdd, 255);
        sys_.DrawRotatedImageXY(Px(ox), Px(oy), static_cast<double>(size) / 500, height, angle,
                                s_.Image(g + kOrbGlowRole), 1);
        SpellBlend(plat::kBlendAlpha, 255);
        sys_.DrawRotatedImageXY(Px(ox), Px(oy), static_cast<double>(size) / 1000, height, angle,
                                s_.Image(g + kOrbCoreRole), 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        for (int i = 0; i < 12; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = ox + RS(size * 12),
                       .y = oy + RS(size * 12),
                       .speed = RS(size * 100),
                       .speedDivisor = 120 + R(15),
                       .direction = SaturateInt(r[kAngle] + 9000),
                       .directionStep = 0,
                       .rotation = R(35999),
                       .rotationStep = 100 + R(400),
                       .scale = 100 + R(size * 5 + 100),
                       .scaleDivisor = 116 + R(8),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = g + kGlowRole});
        ++r[PARTICLE_AGE];
        // The 72 percent, less 2, ends an orb quickly: size 800 goes to 574, then 411, and falls
        // below 10 after about 12 passes.
        r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100) - 2;
        r[kHeight] = ScaleDiv(r[kHeight], r[kHeightFactor], 100);
        if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
    }

    void SpawnCard(int f) {
        SpellInt* r = s_.SpawnRecord(kCardFirst, kCardEnd);
        if (!r) return;
        using namespace card;
        const int64_t t = f;
        // The scatter widens with the frame: up to 210 pixels sideways on frame 40 and 609 on
        // frame 59. The top speed rises with it.
        r[PARTICLE_X] = 96000 + RS((t - 30) * 2100);
        r[PARTICLE_Y] = 48800 + RS((t - 30) * 700);
        r[kSpeed] = R(t * 200);
        r[kSpeedDivisor] = 115 + R(15);
        r[kDirection] = RS(3599);
        r[kRotation] = RS(3599);
        r[kSize] = 60 + R(660);
        if (R(7) == 0) r[kSize] *= 3;
        r[kRotationStep] = 0;
        r[kSizeFactor] = 90;
        r[kDirectionStep] = 0;
        r[kAlpha] = 300 + R(300);
        r[kAlphaStep] = -30 - R(6);
    }

    void Card(SpellInt* r) {
        using namespace card;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys_.DrawRotatedImage(Px(r[PARTICLE_X]), Px(r[PARTICLE_Y]), static_cast<double>(r[kSize]) / 800.0,
                              Tenths(r[kRotation]), s_.Image(kCardImage), 1, 0, 1);
        ++r[PARTICLE_AGE];
        const double direction = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        r[kDirection] += r[kDirectionStep];
        r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
        if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
        r[kRotation] += r[kRotationStep];
        if (r[kSizeFactor] > 100) r[kSizeFactor] -= 2;
        r[kAlpha] += r[kAlphaStep];
        // Stops the fade at the first negative value. The card's record lives on until its size
        // falls below 10, which alone frees it.
        if (r[kAlpha] < 0) r[kAlphaStep] = 0;
    }

    CSpell& s_;
    CGameSystem& sys_;
};

int Animate(CSpell& spell, int frame) {
    return RunAnimation<Animation>(spell, frame, kHitFrame, kEndFrame);
}

class CSpell_00026 final : public CSpell {
public:
    CSpell_00026(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    // The namespace must be spelled out: a plain Animate would find this member, which takes no
    // spell, and not the free function.
    int Animate(int frame) override { return spell00026::Animate(*this, frame); }
    void OnCast() override {
        const CUnit* actor = ActorUnit();
        // Without an actor, the skill or at least one counted turn, the ratio stays as it is and
        // the turn count is left alone.
        if (!actor || !ActorHasSkill(2135) || actor->turnCount < 1) return;
        // 8 percent per turn, capped at 160, which is reached at 20 turns. The product is taken in
        // 64 bits so that a huge count cannot overflow before the cap applies.
        const int64_t percent = std::min<int64_t>(int64_t{actor->turnCount} * 8, 160);
        // The bonus is a share of the current ratio, rounded towards zero: a ratio of 105 with 3
        // turns gains 24 percent, 25.2 cut to 25, and becomes 130.
        damageRatio = SaturateInt(damageRatio + int64_t{damageRatio} * percent / 100);
        // Called last, so the bonus is worked out from the count as it stood at the cast.
        character1::KeepOrSpendTurnCount(*this);
    }
    void OnImpact() override {}
};

} // namespace spell00026

std::unique_ptr<CSpell> MakeSpell_00026(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00026::CSpell_00026>(spellId, param, battle);
}
