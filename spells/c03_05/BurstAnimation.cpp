// Spells 81 and 83 of character 4: light converges on the target until frame 19, then a layered turning circle
// and an explosion of streaks, shadowed orbs, mist and sparks; spell 83 draws its streaks, crescents and sparks in
// nine colours and adds gear shadows. One timeline, with a table of the differences.
//
// Records of the work area (20 ints): 0-199 converging streaks, 200-499 orbs, 500-599 crescents, 600-1999 burst
// streaks, 2000-2199 gear shadows (83), 2200-2299 (83) or 3000-3099 (81) mist, 6000-9999 glows.
#include "spells/c03_05/Character3_5.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character3_5 {

namespace burst4 {

namespace tl = targetlayers;

constexpr int kEnd = 50;
// The glows of the shadow orbs and the sparks share these records, so the single
// UpdateGlowParticles call in Run moves both. An orb set with another glowFirst would leave its
// glows out of that call.
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;

// The specs and the drawing code refer to images by these slot numbers, not by position in the
// list. Slots 20 to 22 form the glow triple and 30 to 32 are an orb's shadow, core and halo.
constexpr SpellFile kImages81[] = {
    {0, "CLine01_BL"},  {1, "Blur01_CY"},   {2, "SRing01Big_CY"},  {3, "Ball01_BL"},  {4, "SlashMoon02_CY"},
    {5, "SRing03_BL"},  {6, "CLine02_BL"},  {7, "Yinyang02_GL"},   {8, "Fog01_CY"},   {9, "Yinyang01_BL"},
    {10, "SRing03_CY"}, {11, "Blur01_BL"},  {12, "SRing02Big_BL"}, {13, "Ball01_WH"}, {20, "Blur01_BL"},
    {21, "Spark01_CY"}, {22, "Spark02_WH"}, {30, "Blur01_BL"},     {31, "Ball02_CY"}, {32, "Blur01_CY"}};
constexpr SpellFile kSounds81[] = {
    {0, "light006_2.mp3"}, {1, "light001_2.mp3"}, {2, "bash008_1.mp3"}, {3, "wind004_1.mp3"}};
// The count says how many entries of slots are in use: two sounds at frame 1 and two more at frame
// 20, when the circle appears.
constexpr SoundCue kCues81[] = {{.frame = 1, .count = 2, .slots = {0, 3}}, {.frame = 20, .count = 2, .slots = {1, 2}}};

// Spell 83: its own images, three colour series (crescents, lines, glows) and nine spark triples.
constexpr SpellFile kImages83[] = {
    {0, "CLine01_BL"},      {1, "Blur01_CY"},       {2, "SRing01_CY"},      {3, "Ball01_BL"},
    {4, "SlashMoon02_CY"},  {5, "SRing03_BL"},      {6, "CLine02_BL"},      {7, "Yinyang02_GL"},
    {8, "Fog01_CY"},        {9, "Yinyang01_BL"},    {10, "SRing03_CY"},     {11, "Blur01_BL"},
    {12, "SRing02_BL"},     {13, "Ball01_WH"},      {80, "Blur01_BL"},      {81, "Ball02_CY"},
    {82, "Blur01_CY"},      {83, "Fog01C_PH"},      {84, "Gear01_PH"},      {20, "SlashMoon02_RE"},
    {30, "CLine01_RE"},     {40, "Blur01_RE"},      {21, "SlashMoon02_OR"}, {31, "CLine01_OR"},
    {41, "Blur01_OR"},      {22, "SlashMoon02_YE"}, {32, "CLine01_YE"},     {42, "Blur01_YE"},
    {23, "SlashMoon02_OL"}, {33, "CLine01_OL"},     {43, "Blur01_OL"},      {24, "SlashMoon02_GR"},
    {34, "CLine01_GR"},     {44, "Blur01_GR"},      {25, "SlashMoon02_CY"}, {35, "CLine01_CY"},
    {45, "Blur01_CY"},      {26, "SlashMoon02_BL"}, {36, "CLine01_BL"},     {46, "Blur01_BL"},
    {27, "SlashMoon02_PU"}, {37, "CLine01_PU"},     {47, "Blur01_PU"},      {28, "SlashMoon02_PI"},
    {38, "CLine01_PI"},     {48, "Blur01_PI"},      {50, "Blur01_RE"},      {51, "Spark01_YE"},
    {52, "Spark02_WH"},     {53, "Blur01_OR"},      {54, "Spark01_RE"},     {55, "Spark02_WH"},
    {56, "Blur01_YE"},      {57, "Spark01_OR"},     {58, "Spark02_WH"},     {59, "Blur01_OL"},
    {60, "Spark01_YE"},     {61, "Spark02_WH"},     {62, "Blur01_GR"},      {63, "Spark01_OL"},
    {64, "Spark02_WH"},     {65, "Blur01_CY"},      {66, "Spark01_OL"},     {67, "Spark02_WH"},
    {68, "Blur01_BL"},      {69, "Spark01_CY"},     {70, "Spark02_WH"},     {71, "Blur01_PU"},
    {72, "Spark01_BL"},     {73, "Spark02_WH"},     {74, "Blur01_PI"},      {75, "Spark01_PU"},
    {76, "Spark02_WH"}};
constexpr SpellFile kSounds83[] = {{0, "light006_2.mp3"}, {1, "light001_2.mp3"}, {2, "bash008_1.mp3"},
                                   {3, "wind004_1.mp3"},  {4, "bomb001_1.mp3"},  {5, "impact006.mp3"}};
constexpr SoundCue kCues83[] = {{.frame = 1, .count = 2, .slots = {0, 3}},
                                {.frame = 20, .count = 4, .slots = {1, 2, 4, 5}}};

// Crescents: a turning, growing slash around the target while the light gathers.
namespace crescent {
constexpr int kFirst = 500, kEnd = 600;
// The rotation and its step are in tenths of a degree, so a step of 120 turns the crescent 12
// degrees a frame.
constexpr int kRotation = 3, kScale = 4, kRotationStep = 5, kImage = 6; // scale in 1/10000
} // namespace crescent
// Burst streaks: thrown out from the target in bundles, shrinking and fading.
namespace streak {
// Bundles spawn on nine frames, eight at a time, which makes at most 8 * 9 * 9 = 648 streaks for
// spell 83 and 432 for spell 81. Both fit in the 1400 records.
constexpr int kFirst = 600, kEnd = 2000;
// Radius and radius step are in hundredths of a pixel, length and width in hundredths of the image
// size, the angle in tenths of a degree. Shrink is a divisor in percent: 120 divides the size by
// 1.2 each frame.
constexpr int kRadius = 3, kLength = 4, kWidth = 5, kAngle = 6, kShrink = 7, kAlpha = 8, kRadiusStep = 9, kImage = 10;
constexpr int kLife = 50;
} // namespace streak

// Everything that differs between the two spells as plain numbers. Animation keeps only a
// reference to one of these, so a Spec has to outlive it, as the two constants below do.
struct Spec {
    int hit;
    std::span<const SpellFile> images;
    std::span<const SpellFile> sounds;
    std::span<const SoundCue> cues;
    converginglines::LineSet lines;
    // Lines spawn on frames 1 to 11, so 8 a frame make 88 and 12 make 132, within the 200 records
    // of the line set.
    int linesPerFrame;
    int orbsPerFrame;
    // Half-widths in pixels of the area where orbs appear, plus their growth per frame from frame
    // 18. At frame 28 spell 81 reaches 120 + 10 * 60 = 720 across and 480 down; spell 83 starts
    // wider but ends at 640 and 440.
    int orbSpreadX, orbSpreadXPerFrame, orbSpreadY, orbSpreadYPerFrame;
    tl::ShadowOrbs orbs;
    bool crescentSeries; // 83: colours, and a third, larger crescent each frame
    // Each frame a crescent's scale is divided by shrink / 100 and then gains growth, which pulls
    // it towards a fixed size. For 120 and 2000 that is 12000, a scale of 1.2; for 123 and 2500 it
    // is about 1.34.
    int crescentShrink, crescentGrowth;
    int burstPerBundle;
    tl::Drift mist;
    int mistPerFrame;
    // The shake strength is shakeBase - 2 * frame, so the two values belong together: 72 gives 32
    // at frame 20 and 4 at frame 34, 85 gives 45 and then 7 at frame 39. A later shakeLast needs a
    // larger base to stay above zero.
    int shakeLast, shakeBase;
    int stopLast;
};

// Both spells use the same mist apart from its place in the work area and its alpha range. The set
// takes 100 records from first, enough for the 60 or 48 puffs spawned on frames 20 to 31.
constexpr tl::Drift Mist(int first, int alphaRange) {
    return {.first = first,
            .end = first + 100,
            .recordInts = SPELL_PARTICLE_INTS,
            .spreadX = 40,
            .spreadY = 40,
            .speedBase = 2000,
            .speedRange = 6000,
            .alphaBase = 40,
            .alphaRange = alphaRange,
            .draw = tl::DriftDraw::Single,
            .yDivisor = 1,
            .growth = 102,
            .image = 8};
}

// An imageRange of 0 keeps the converging lines on image 0, and glowImage 20 is the only spark
// image this spell uses.
constexpr Spec k81{.hit = 17,
                   .images = kImages81,
                   .sounds = kSounds81,
                   .cues = kCues81,
                   .lines = {.first = 0,
                             .end = 200,
                             .recordInts = SPELL_PARTICLE_INTS,
                             .lengthRange = 1600,
                             .shrinkBase = 125,
                             .shrinkRange = 25,
                             .lengthDivisor = 0,
                             .image = 0,
                             .imageRange = 0},
                   .linesPerFrame = 8,
                   .orbsPerFrame = 1,
                   .orbSpreadX = 120,
                   .orbSpreadXPerFrame = 60,
                   .orbSpreadY = 80,
                   .orbSpreadYPerFrame = 40,
                   .orbs = {.first = 200,
                            .end = 500,
                            .recordInts = SPELL_PARTICLE_INTS,
                            .shadow = 30,
                            .core = 31,
                            .halo = 32,
                            .glowFirst = kGlowFirst,
                            .glowImage = 20},
                   .crescentSeries = false,
                   .crescentShrink = 120,
                   .crescentGrowth = 2000,
                   .burstPerBundle = 6,
                   .mist = Mist(3000, 40),
                   .mistPerFrame = 5,
                   .shakeLast = 34,
                   .shakeBase = 72,
                   .stopLast = 25};
// Image 30 with a range of 8 spreads the lines over the nine colour slots 30 to 38. The glow image
// 68 is the blue triple of the spark series, also used for the sparks that are not coloured at
// random. The mist starts at 2200 because the gear shadows end there.
constexpr Spec k83{.hit = 20,
                   .images = kImages83,
                   .sounds = kSounds83,
                   .cues = kCues83,
                   .lines = {.first = 0,
                             .end = 200,
                             .recordInts = SPELL_PARTICLE_INTS,
                             .lengthRange = 1600,
                             .shrinkBase = 120,
                             .shrinkRange = 20,
                             .lengthDivisor = 0,
                             .image = 30,
                             .imageRange = 8},
                   .linesPerFrame = 12,
                   .orbsPerFrame = 2,
                   .orbSpreadX = 240,
                   .orbSpreadXPerFrame = 40,
                   .orbSpreadY = 160,
                   .orbSpreadYPerFrame = 28,
                   .orbs = {.first = 200,
                            .end = 500,
                            .recordInts = SPELL_PARTICLE_INTS,
                            .shadow = 80,
                            .core = 81,
                            .halo = 82,
                            .glowFirst = kGlowFirst,
                            .glowImage = 68},
                   .crescentSeries = true,
                   .crescentShrink = 123,
                   .crescentGrowth = 2500,
                   .burstPerBundle = 9,
                   .mist = Mist(2200, 80),
                   .mistPerFrame = 4,
                   .shakeLast = 39,
                   .shakeBase = 85,
                   .stopLast = 26};

// Slots 83 and 84 exist only in spell 83's image table, so these lines may be spawned only when
// colours_ is set.
constexpr tl::RingLines kGears{.first = 2000,
                               .end = 2200,
                               .radiusFactorBase = 110,
                               .radiusFactorSpread = 10,
                               .firstImage = 83,
                               .secondImage = 84,
                               .second = tl::RingSecond::DarkGear};

// Holds no state that changes from frame to frame: whatever must survive lives in the spell's
// records, and the rest is computed from the frame number.
class Animation {
public:
    // The spec and the colour flag come from the same test and must agree, since the flag selects
    // image slots that only spell 83's table defines. The spell's system pointer must be set, as
    // it is dereferenced here.
    Animation(CSpell& spell, BurstSpell which)
        : s_(spell), sys_(*spell.system), spec_(which == BurstSpell::Spell83 ? k83 : k81),
          colours_(which == BurstSpell::Spell83) {}

    // Draws one frame and advances the particles in the same pass, so a second call for the same
    // frame would age them twice. Each spawn stands before its update, which lets new particles
    // show at once, and the order of the calls is also the order of drawing.
    void Run(int f) {
        const int x = s_.TargetCenterX(), y = s_.TargetCenterY();
        OpenFrame(s_, f, kEnd, 220, spec_.images, spec_.sounds, spec_.cues);
        if (f >= 1 && f <= 19) GatheringLight(s_, f, x, y, 400, 20, 2);
        if (f >= 20) Circle(f, x, y);
        if (f >= 1 && f <= 11) converginglines::Spawn(s_, spec_.lines, x, y, spec_.linesPerFrame);
        // The updates stand outside the frame windows because particles go on moving after their
        // spawning has stopped.
        converginglines::Update(s_, spec_.lines);
        if (f >= 18 && f <= 28)
            for (int i = 0; i < spec_.orbsPerFrame; ++i)
                SpawnOrb(f, x, y);
        tl::UpdateShadowOrbs(s_, spec_.orbs);
        Crescents(f, x, y);
        if (f >= 20 && f <= 28)
            for (int i = 0; i < 8; ++i)
                SpawnBundle(f, x, y);
        UpdateBurstStreaks();
        if (colours_) {
            // The even frames from 18 to 26 give five spawns of gear shadows.
            if (f >= 18 && f <= 26 && f % 2 == 0) tl::SpawnRingLines(s_, f, x, y, kGears, 1);
            tl::UpdateRingLines(s_, kGears);
        }
        if (f >= 20 && f <= 31) tl::SpawnDrift(s_, spec_.mist, x, y, spec_.mistPerFrame);
        tl::UpdateDrift(s_, spec_.mist);
        Sparks(f, x, y);
        // Runs after the orbs and the sparks have spawned, because it serves the glows of both.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
        // The white flash starts at 150 - 100 = 50 and loses 5 a frame, ending at 5 on frame 29.
        // It comes after all the layers so that it covers them.
        if (f >= 20 && f <= 29) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 150 - 5 * f);
        if (f >= 20 && f <= spec_.shakeLast) sys_.shakeRequest = spec_.shakeBase - 2 * f;
        s_.HitStop(f, 23, spec_.stopLast, 50);
    }

private:
    // A negative mode keeps the blend of the row before, which ties such a row to its place in the
    // list. The blend stays set afterwards, so the caller has to reset it.
    void Row(int mode, int64_t param, int image, double scale, double degrees, int x, int y) {
        if (mode >= 0) SpellBlend(mode, param);
        DrawRotated(s_, x, y, scale, Degrees(degrees), image);
    }

    // The layered circle from frame 20: rings turning both ways, a spinning white ball, glows; all faded by 50.
    void Circle(int f, int x, int y) {
        const int64_t t = f;
        const double d = f - 20.0;
        // Frame 20 is step 0 of a 40-step tween over 3600 degrees, ten full turns. The animation
        // ends at step 30, so the ball is still turning then.
        const double spin = CGameSystem::TweenReal(3600.0, 40, TWEEN_EASE_OUT, 4.0, f - 20);
        constexpr int kKeep = -1;
        // The fade would still leave 415 - 400 = 15 at frame 50, so the frame test cuts this glow
        // off.
        if (f <= 49) Row(plat::kBlendAdd, 415 - 8 * t, 1, 2.5, 0, x, y);
        Row(plat::kBlendMul, 500 - 10 * t, 7, 4.0, 0, x, y);
        // Starts at 400 and stays above 255 through frame 23, then runs out at frame 30, well
        // before the rest of the circle.
        Row(plat::kBlendAlpha, 1200 - 40 * t, 9, 3.0, 0, x, y);
        Row(plat::kBlendAdd, 780 - 24 * t, 12, 9 + 0.2 * d, 0, x, y);
        Row(plat::kBlendAdd, 1200 - 30 * t, 5, 2 + 0.0033 * d, -2.0 * f, x, y);
        // The same ring turned the other way under the same blend: at frame 20 the two stand at
        // -40 and +40 degrees.
        Row(kKeep, 0, 5, 2 + 0.0033 * d, 2.0 * f, x, y);
        Row(plat::kBlendAdd, 1200 - 30 * t, 10, 1.5 + 0.0016 * d, -1.0 * f, x, y);
        Row(kKeep, 0, 10, 1.5 + 0.0016 * d, 1.0 * f, x, y);
        Row(plat::kBlendAlpha, 280 - 6 * t, 13, 1.25 + 0.012 * d, spin, x, y);
        Row(plat::kBlendAdd, 1200 - 30 * t, 13, 1 + 0.01 * d, spin, x, y);
        // Takes over the additive fade of the white ball above, so moving either row changes how
        // this glow looks.
        Row(kKeep, 0, 11, 1.6 + 0.01 * d, 0, x, y);
        Row(plat::kBlendAdd, 300 - 6 * t, 11, 6.0, 0, x, y);
        // The rows leave their last blend active, and whatever is drawn next would inherit it.
        SpellBlend(plat::kBlendNone, 255);
    }

    // Orbs appear in a box around the target that widens with each frame after 18. Positions are
    // in hundredths of a pixel, and the sum is made in 64 bits before it is multiplied by 100.
    void SpawnOrb(int f, int x, int y) {
        const int64_t d = f - 18;
        const int64_t px = (x + int64_t{SpellRandSigned(spec_.orbSpreadXPerFrame * d + spec_.orbSpreadX)}) * 100;
        const int64_t py = (y + int64_t{SpellRandSigned(spec_.orbSpreadYPerFrame * d + spec_.orbSpreadY)}) * 100;
        tl::SpawnShadowOrb(s_, spec_.orbs, px, py, 200, 40 * d + 400, 100 * d + 2000);
    }

    // Returns null when the crescent range is full, and the callers simply go without that
    // crescent. Scales run from base to base + range: 30000 and 60000 give 3.0 to 9.0, 120000 and
    // 80000 give 12.0 to 20.0.
    SpellInt* SpawnCrescent(int x, int y, int scaleRange, int scaleBase, int stepRange, int stepBase) {
        namespace k = crescent;
        SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd);
        if (!r) return nullptr;
        r[PARTICLE_X] = int64_t{x} * 100;
        r[PARTICLE_Y] = int64_t{y} * 100;
        r[k::kRotation] = SpellRand(3599);
        r[k::kScale] = SpellRand(scaleRange) + scaleBase;
        r[k::kRotationStep] = SpellRand(stepRange) + stepBase;
        // SpellRand can return its upper bound, so this reaches all nine colours in slots 20 to
        // 28.
        r[k::kImage] = colours_ ? SpellRand(8) + 20 : 4;
        return r;
    }

    // Drawn and turned only while the light gathers (frames 1 to 19); afterwards they stay hidden.
    void Crescents(int f, int x, int y) {
        namespace k = crescent;
        if (f >= 1 && f <= 5) {
            for (int i = 0; i < 2; ++i)
                SpawnCrescent(x, y, 60000, 30000, 240, 120);
            if (colours_) SpawnCrescent(x, y, 80000, 120000, 160, 80);
        }
        // From frame 20 on the records are neither drawn nor aged; they stay as they are in their
        // own range.
        if (f < 1 || f > 19) return;
        s_.ForEachLive(k::kFirst, k::kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // The brightness reaches 0 at age 20.
            SpellBlend(plat::kBlendAdd, 200 - 10 * r[PARTICLE_AGE]);
            DrawRotated(s_, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                        static_cast<double>(r[k::kScale]) / 10000, Tenths(r[k::kRotation]), SaturateInt(r[k::kImage]));
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[k::kRotation] += r[k::kRotationStep];
            // Crescents start far above their resting size and close in on it: for spell 81, 90000
            // becomes 75000 + 2000 = 77000 in the first step.
            r[k::kScale] = ScaleDiv(r[k::kScale], 100, spec_.crescentShrink) + int64_t{spec_.crescentGrowth};
        });
    }

    // The streaks of a bundle share a base radius, length and direction and differ a little from
    // them. With 3 degrees to either side, each bundle forms a fan about 6 degrees wide.
    void SpawnBundle(int f, int x, int y) {
        namespace k = streak;
        const int64_t b = SpellRand(50) + 200, w = SpellRand(6) + 24, g = SpellRand(3599);
        // Later bundles start dimmer, by 20 a frame: nothing at frame 20, 160 at frame 28.
        const int64_t late = 20 * (int64_t{f} - 20);
        for (int i = 0; i < spec_.burstPerBundle; ++i) {
            SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd);
            // When the range is full the rest of the bundle is dropped.
            if (!r) return;
            r[PARTICLE_X] = int64_t{x} * 100;
            r[PARTICLE_Y] = int64_t{y} * 100;
            r[k::kRadius] = (b + SpellRand(20) - 10) * 100;
            if (colours_) {
                // The base length w is at least 24 and the variation at most 22, so the length
                // stays positive: 10 to 260 here, 2 to 52 for spell 81.
                r[k::kLength] = (w + SpellRand(44) - 22) * 5;
                r[k::kWidth] = SpellRand(100) + 5;
                r[k::kAngle] = g + SpellRand(60) - 30;
                r[k::kImage] = SpellRand(8) + 30;
                r[k::kShrink] = 120;
                r[k::kAlpha] = SpellRand(500) + 330 - late;
                r[k::kRadiusStep] = SpellRand(2400) + 400;
            } else {
                r[k::kLength] = w + SpellRand(44) - 22;
                r[k::kWidth] = SpellRand(70) + 5;
                r[k::kAngle] = g + SpellRand(60) - 30;
                r[k::kShrink] = SpellRand(10) + 120;
                r[k::kAlpha] = SpellRand(300) + 300 - late;
                r[k::kRadiusStep] = SpellRand(1200) + 800;
                r[k::kImage] = 6;
            }
        }
    }

    void UpdateBurstStreaks() {
        namespace k = streak;
        s_.ForEachLive(k::kFirst, k::kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Tenths(r[k::kAngle]);
            // The stored position remains the centre of the burst. Only the radius grows, and the
            // drawn point is worked out anew each frame.
            const int64_t px = r[PARTICLE_X] + PolarX(r[k::kRadius], a);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[k::kRadius], a);
            SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
            // Length and width are separate scales, which is why this does not go through
            // DrawRotated.
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), static_cast<double>(r[k::kLength]) / 100,
                                    static_cast<double>(r[k::kWidth]) / 100, a, s_.Image(r[k::kImage]), 1);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] >= k::kLife) r[PARTICLE_AGE] = 0;
            r[k::kRadius] += r[k::kRadiusStep];
            r[k::kLength] = ScaleDiv(r[k::kLength], 100, r[k::kShrink]);
            r[k::kWidth] = ScaleDiv(r[k::kWidth], 100, r[k::kShrink]);
            // The fade, not the lifetime, is what ends a streak on screen: the brightest start of
            // 830 falls below 0 after 28 steps, before the age can reach 50.
            r[k::kAlpha] -= 30;
        });
    }

    // The position comes in pixels but the spread in hundredths, so 4800 scatters sparks up to 48
    // pixels from the centre and 24000 up to 240. With series set, the image is the first slot of
    // a random triple: 50, 53 and so on up to 74.
    void Spark(int64_t x, int64_t y, int spread, int speedRange, int speedBase, int64_t scaleRange, bool series) {
        SpawnGlow(s_, kGlowFirst, kGlowEnd,
                  {.x = x * 100 + SpellRandSigned(spread),
                   .y = y * 100 + SpellRandSigned(spread),
                   .speed = SpellRand(speedRange) + speedBase,
                   .speedDivisor = SpellRand(10) + 115,
                   .direction = SpellRandSigned(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(scaleRange) + 100,
                   .scaleDivisor = SpellRand(10) + 115,
                   .alpha = 3000,
                   .alphaStep = -100,
                   .image = series ? 3 * SpellRand(8) + 50 : spec_.orbs.glowImage});
    }

    // Spell 81 throws 12 sparks a frame over ten frames, 120 in all, and spell 83 throws 8 over
    // eighteen, 144 in all.
    void Sparks(int f, int x, int y) {
        if (!colours_) {
            if (f >= 18 && f <= 27)
                for (int i = 0; i < 12; ++i)
                    Spark(x, y, 4800, 12000, 1000, 6400, false);
            return;
        }
        if (f < 18 || f > 35) return;
        // The first pass picks random colours and the second uses the spec's glow image, four
        // sparks each. The scale range shrinks with time, from 12000 at frame 18 to 3500 at frame
        // 35.
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < 4; ++i)
                Spark(x, y, 24000, 20000, 2000, 21000 - 500 * int64_t{f}, pass == 0);
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Spec& spec_;
    bool colours_;
};

} // namespace burst4

// Spell 81 hits at frame 17 and spell 83 at frame 20, yet both run to frame 50. The choice is also
// passed on to the constructor of Animation, which picks the matching spec.
int AnimateBurst(CSpell& spell, int frame, BurstSpell which) {
    const int hit = which == BurstSpell::Spell83 ? burst4::k83.hit : burst4::k81.hit;
    return RunAnimation<burst4::Animation>(spell, frame, hit, burst4::kEnd, which);
}

} // namespace character3_5
