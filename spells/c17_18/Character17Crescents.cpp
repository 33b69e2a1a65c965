// Spells 356 and 357: a glow under the target, crescents spinning flat on stacked levels of it (growing on the
// lower levels, shrinking on the upper ones), lines and sparkles rising through it and sparks shooting up from the
// bottom edge; 357 has no upper crescents and no cyan sparkles, and fewer of the rest.
#include "spells/c17_18/Character17.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

namespace character17 {

namespace character17crescents {

// AnimateCrescents picks one row of numbers per spell, and Run plays it: in each kind's frame
// window it spawns records, and on every frame it walks the pool to draw, move and age them, so
// effects outlive their spawn windows. A record is in use while its age is not 0, and the walks
// free one by writing 0. Lines and sparks go through the shared routines of character 17.
// Crescents, lines and sparkles must all be spawned and walked with this same width, which has
// room for their highest field, index 7 of the lines.
constexpr int kWidth = 10; // the records here are of 10 ints
constexpr int kLowerFirst = 1, kLowerEnd = 100;
constexpr int kLineFirst = 100, kLineEnd = 200;
constexpr int kYellowFirst = 200, kYellowEnd = 300;
constexpr int kUpperFirst = 1000, kUpperEnd = 1100;
constexpr int kCyanFirst = 1200, kCyanEnd = 1300;
// RisingSpark writes to records 8000 to 10000 on its own account, so this range has to match it or
// the sparks would not be updated.
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// Crescent fields.
constexpr int kSize = 5, kAngle = 6;
// Sparkle fields.
constexpr int kVy = 3, kSparkleSize = 4, kSpin = 5;

constexpr int kCrescent = 0, kLine = 1, kGlow = 2, kYellowLight = 3, kCrescentShade = 4, kCyanLight = 5,
              kSparkGlow = 10;

constexpr SpellFile kImages[] = {{0, "SlashMoon01_YE.png"}, {1, "Line02_CY.png"},      {2, "Blur01_CY.png"},
                                 {3, "CLight01_YE.png"},    {4, "SlashMoon01_YE.png"}, {5, "CLight01_CY.png"},
                                 {10, "Blur01_CY.png"},     {11, "Spark01_YE.png"},    {12, "Spark02_WH.png"}};
// 357 leaves out the cyan light (slot 5).
constexpr SpellFile kImagesWithoutCyanLight[] = {
    {0, "SlashMoon01_YE.png"}, {1, "Line02_CY.png"},  {2, "Blur01_CY.png"},   {3, "CLight01_YE.png"},
    {4, "SlashMoon01_YE.png"}, {10, "Blur01_CY.png"}, {11, "Spark01_YE.png"}, {12, "Spark02_WH.png"}};
// The second row of kCrescents takes three entries from the second one on, which are slots 1 to 3.
// It relies on the order here and on kCues having the same order.
constexpr SpellFile kSounds[] = {
    {0, "buff004a.ogg"}, {1, "buff002.ogg"}, {2, "buff003.ogg"}, {3, "hl002.ogg"}, {4, "hl001.ogg"}};
constexpr SoundCue kCues[] = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}};

// How a kind of crescent fades and grows.
struct CrescentKind {
    // Alpha at a given age is the start value minus fade times age; growth is added to the size
    // each frame. The lower light goes from 380 at age 1 to 20 at age 19, while the upper one has
    // only 8 left at age 12.
    int shadeAlpha, shadeFade, lightAlpha, lightFade, growth;
};
constexpr CrescentKind kLower{.shadeAlpha = 200, .shadeFade = 10, .lightAlpha = 400, .lightFade = 20, .growth = 12};
constexpr CrescentKind kUpper{.shadeAlpha = 100, .shadeFade = 8, .lightAlpha = 200, .lightFade = 16, .growth = -8};

struct SparkleKind {
    // Ranges are in pixels, except sizeRange. Across, xRange is centred on the target; yRange
    // reaches upward from 200 pixels below the centre, so 400 covers 200 below to 200 above.
    int first, end, xRange, yRange, sizeRange, light;
};

struct Numbers {
    // The screen dim and RunAnimation both take their length from this field.
    int endFrame;
    bool full; // upper crescents and cyan sparkles
    SparkleKind yellow;
    int yellowCount;
    // Sparks rise up to and including frame glowLast, glowCount on each: 23 times 3 makes 69 for
    // the first row.
    int glowLast, glowCount;
    int haloAlpha, haloScale;
    int shakeLast, stopMs;
    FileTable files;
};
// Row 0 is spell 356 and row 1 is 357, as AnimateCrescents indexes them. The counts in the second
// row's file table are written by hand, so a change to kImagesWithoutCyanLight needs its
// imageCount changed too.
constexpr Numbers kCrescents[] = {
    {.endFrame = 46,
     .full = true,
     .yellow = {.first = kYellowFirst,
                .end = kYellowEnd,
                .xRange = 320,
                .yRange = 400,
                .sizeRange = 500,
                .light = kYellowLight},
     .yellowCount = 2,
     .glowLast = 23,
     .glowCount = 3,
     .haloAlpha = 33,
     .haloScale = 50,
     .shakeLast = 15,
     .stopMs = 50,
     .files = Files(kImages, kSounds, kCues)},
    {.endFrame = 44,
     .full = false,
     .yellow = {.first = kYellowFirst,
                .end = kYellowEnd,
                .xRange = 240,
                .yRange = 400,
                .sizeRange = 300,
                .light = kYellowLight},
     .yellowCount = 1,
     .glowLast = 21,
     .glowCount = 1,
     .haloAlpha = 25,
     .haloScale = 33,
     .shakeLast = 11,
     .stopMs = 35,
     .files = {.images = kImagesWithoutCyanLight,
               .imageCount = 8,
               .sounds = kSounds + 1,
               .soundCount = 3,
               .cues = kCues + 1,
               .cueCount = 3}},
};
constexpr SparkleKind kCyan{
    .first = kCyanFirst, .end = kCyanEnd, .xRange = 400, .yRange = 600, .sizeRange = 400, .light = kCyanLight};

class Crescents {
public:
    Crescents(CSpell& spell, const Numbers& n) : s_(spell), sys_(*spell.system), n_(n) {}

    void Run(int f) {
        s_.DrawScreenDim(f, n_.endFrame, 220);
        LoadAndPlay(s_, n_.files, f);
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        if (f <= 35) {
            // Rises by 50 a frame to 250 on frame 5, then falls by 8 from 247 on frame 6 to 15 on
            // frame 35, so the two parts join without a visible jump.
            BlendAdd(f <= 5 ? 50 * f : 295 - 8 * f);
            sys_.DrawRotatedImageXY(cx, cy + 100, 3, 1, 0, s_.Image(kGlow), 1);
            BlendNone();
        }
        // Eight frames, one crescent on each; the base lies at the height of the glow drawn above,
        // 100 pixels below the centre.
        if (f >= 4 && f <= 11) SpawnCrescent(kLowerFirst, kLowerEnd, cx, cy + 100, 30, 1000);
        UpdateCrescents(kLowerFirst, kLowerEnd, kLower);
        if (n_.full) {
            if (f >= 10 && f <= 15) SpawnCrescent(kUpperFirst, kUpperEnd, cx, cy + 50, 45, 2400);
            UpdateCrescents(kUpperFirst, kUpperEnd, kUpper);
        }
        // The rising lines keep no angle.
        if (f <= 19) SpawnClimb(s_, kLineFirst, kLineEnd, kWidth, cx, -1);
        // Runs on every frame, since lines spawned up to frame 19 go on climbing afterwards.
        UpdateClimbs(s_, kLineFirst, kLineEnd, kWidth, kLine, -1);
        if (f <= 27)
            for (int i = 0; i < n_.yellowCount; ++i)
                SpawnSparkle(n_.yellow, cx, cy);
        UpdateSparkles(n_.yellow);
        if (n_.full) {
            if (f >= 10 && f <= 29) SpawnSparkle(kCyan, cx, cy);
            UpdateSparkles(kCyan);
        }
        if (f <= n_.glowLast)
            for (int i = 0; i < n_.glowCount; ++i)
                RisingSpark(s_, (int64_t{cx} + SpellRandSigned(384)) * 100, kSparkGlow);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, n_.haloAlpha, n_.haloScale);
        if (f <= n_.shakeLast) sys_.shakeRequest = f;
        s_.HitStop(f, 6, 10, n_.stopMs);
        BlendNone();
    }

private:
    // The crescent of record i stands `step` pixels above that of record i - 1, the first at `baseY`.
    void SpawnCrescent(int first, int end, int cx, int baseY, int step, int size) {
        // The height comes from the slot and not from a spawn count. In the lower pool, which
        // starts at 1, slot 3 stands 2 times 30 pixels above the base, so 40 below the target's
        // centre.
        int index = -1;
        SpellInt* r = s_.SpawnRecord(first, end, kWidth, &index);
        if (!r) return;
        r[PARTICLE_X] = int64_t{cx} * 100;
        r[PARTICLE_Y] = (int64_t{baseY} - int64_t{step} * (index - first)) * 100;
        r[3] = 0;
        r[4] = 0;
        r[kSize] = size;
        r[kAngle] = 0;
    }

    // Draws a shade and a brighter light at the same spot, then ages the record. Both images are
    // three times as wide as high, which makes the spin look flat, and the shade is a quarter
    // larger, so it shows around the light.
    void UpdateCrescents(int first, int end, const CrescentKind& kind) {
        s_.ForEachLive(first, end, kWidth, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const int64_t age = r[PARTICLE_AGE];
            const double size = static_cast<double>(r[kSize]);
            const double angle = Tenths(r[kAngle]);
            BlendAlpha(kind.shadeAlpha - kind.shadeFade * age);
            sys_.DrawTransformedImage(x, y, size / 800, size / 2400, angle, s_.Image(kCrescentShade));
            BlendAdd(kind.lightAlpha - kind.lightFade * age);
            sys_.DrawTransformedImage(x, y, size / 1000, size / 3000, angle, s_.Image(kCrescent));
            BlendNone();
            ++r[PARTICLE_AGE];
            // Age 20 frees the slot, and the return skips the turn and growth that a dead record
            // does not need.
            if (r[PARTICLE_AGE] >= 20) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            // Tenths of a degree: 30 degrees a frame, a full turn in 12 frames.
            r[kAngle] += 300;
            r[kSize] += kind.growth;
        });
    }

    void SpawnSparkle(const SparkleKind& kind, int cx, int cy) {
        SpellInt* r = s_.SpawnRecord(kind.first, kind.end, kWidth);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{cx} + SpellRand(kind.xRange) - kind.xRange / 2) * 100;
        r[PARTICLE_Y] = (int64_t{cy} + 200 - SpellRand(kind.yRange)) * 100;
        // Hundredths of a pixel, negative being up: 4 to 12 pixels on the first move.
        r[kVy] = -400 - SpellRand(800);
        r[kSparkleSize] = 100 + SpellRand(kind.sizeRange);
        r[kSpin] = SpellRand(3599);
    }

    // Each sparkle is a small glow under a light drawn ten times larger in scale. kSpin is a fixed
    // random angle from the spawn; nothing here turns it.
    void UpdateSparkles(const SparkleKind& kind) {
        s_.ForEachLive(kind.first, kind.end, kWidth, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kSparkleSize]);
            BlendAdd(255);
            sys_.DrawRotatedImage(x, y, size / 1000, 0, s_.Image(kGlow), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, size / 100, Tenths(r[kSpin]), s_.Image(kind.light), 1, 0, 1);
            BlendNone();
            ++r[PARTICLE_AGE];
            // The move uses the current speed and the damping follows, so the first step is taken
            // at full spawn speed.
            r[PARTICLE_Y] += r[kVy].Get();
            r[kVy] = ScaleDiv(r[kVy], 100, 110);
            r[kSparkleSize] = ScaleDiv(r[kSparkleSize], 100, 110);
            // The fixed 12 is what ends a sparkle. Scaling alone never takes a positive size below
            // 0, so without it the test below would not free the slot. A size of 600 becomes about
            // 545, then 533.
            r[kSparkleSize] -= 12;
            if (r[kSparkleSize] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    // Refers to a row of kCrescents, which lives as long as the program, so holding a reference is
    // enough.
    const Numbers& n_;
};

} // namespace character17crescents

// Any value other than Spell356 selects the second row. Both spells pass 10 as the frame before
// the end frame, so only the length differs.
int AnimateCrescents(CSpell& spell, int frame, CrescentSpell which) {
    const character17crescents::Numbers& n = character17crescents::kCrescents[which == CrescentSpell::Spell356 ? 0 : 1];
    return RunAnimation<character17crescents::Crescents>(spell, frame, 10, n.endFrame, n);
}

} // namespace character17
