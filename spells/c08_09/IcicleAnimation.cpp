// Spells 181 and 183: under a dim screen a flattened circle turns on the floor, thin ice streaks hang from the top
// of the screen, and icicles fly in from the upper left, trailing glows, and shatter on landing into ice glows with
// a white flash and a shake. 181 drops one large icicle on the target with rings at its foot; 183 a volley of six
// smaller ones across the screen at the target's height, each with its own landing rings.
//
// Records of 20 ints in the spell's work area:
//   0-99       icicles                  100-299    hanging streaks
//   7500-7999  shard glows              8000-9999  glows
#include "spells/RisingSpark.h"
#include "spells/c08_09/Character9.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

namespace character9 {

namespace icicles {

// Each range is half-open, so the icicles own records 0 to 99. The ranges must not overlap,
// because every kind reads its records through its own field numbers.
constexpr int kIcicleFirst = 0, kIcicleEnd = 100;
constexpr int kStreakFirst = 100, kStreakEnd = 300;
constexpr int kShardFirst = 7500, kShardEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// An icicle: its image lies at a distance from the anchor (where it lands) along its direction.
namespace icicle {
// Counting from here, the fields share the record with PARTICLE_X, PARTICLE_Y and PARTICLE_AGE,
// and each index must stay below SPELL_PARTICLE_INTS.
constexpr int kDistance = 3;       // 1/100 pixel
constexpr int kDistanceFactor = 4; // percent each frame
constexpr int kDistanceStep = 5;   // added while the distance stays positive
constexpr int kDirection = 6;      // also the image's rotation, 1/100 degree
constexpr int kDirectionStep = 7;
constexpr int kScaleX = 8; // 1/1000
constexpr int kScaleXFactor = 9;
constexpr int kScaleY = 10;
constexpr int kScaleYFactor = 11;
constexpr int kAlpha = 12;
} // namespace icicle

// A thin streak hanging from the top edge, widening fast and thinning out.
namespace streak {
// These numbers mean something else in an icicle's record (4 is the distance factor there, the x
// scale here), so each method opens just the namespace of the range it works on.
constexpr int kSpeedY = 3;
constexpr int kScaleX = 4; // 1/1000; grows past any visible width, saturating
constexpr int kScaleY = 5;
constexpr int kAlpha = 6;
constexpr int kGrowth = 7; // percent of the x scale each frame
constexpr int kAngle = 8;  // 1/100 degree
} // namespace streak

// What differs between the single icicle and the volley.
struct Numbers {
    int endFrame, hitFrame;
    int lastStreakFrame;
    // The flash lasts ten frames at strength flashBase - 10 * frame, so flashBase and flashFirst
    // must move together: 320 - 220 and 340 - 240 both start it at 100 and end it at 10.
    int glowFirst, glowLast, flashFirst, flashBase;
    int secondStopFirst;
};
// The icicle spawns on frame 7 and needs 15 steps of 160 pixels to cover its 2400, so it is at the
// target on frame 22, together with the hit and the flash.
constexpr Numbers kSpell181{.endFrame = 54,
                            .hitFrame = 22,
                            .lastStreakFrame = 22,
                            .glowFirst = 20,
                            .glowLast = 31,
                            .flashFirst = 22,
                            .flashBase = 320,
                            .secondStopFirst = 28};
// The first icicle spawns on frame 4 and covers 2000 pixels in 20 steps of 100, which brings it
// down on frame 24 with the flash; the hit follows on frame 26. The last one spawns on frame 24
// and is down on frame 44.
constexpr Numbers kSpell183{.endFrame = 72,
                            .hitFrame = 26,
                            .lastStreakFrame = 30,
                            .glowFirst = 1,
                            .glowLast = 39,
                            .flashFirst = 24,
                            .flashBase = 340,
                            .secondStopFirst = 26};

// One line of the icicle's emitter table: ages [firstAge, lastAge] spawn `count - age` glows a frame (or a fixed
// count when count is negative) with these spreads and ranges.
struct Emitter {
    int firstAge, lastAge, count; // per frame: count - age, or -count when count < 0
    int first, end;
    // Spreads are in 1/100 pixel and directions in 1/100 degree: a spreadX of 16000 is 160 pixels
    // to either side.
    int spreadX, spreadY;
    bool upOnly; // y offset -R(spreadY) instead of RS(spreadY)
    int speed, speedDivisorBase, directionSpread, directionBase;
    bool alongIcicle; // the direction follows the icicle's own, plus the spread
    int scale, scaleDivisorBase, alpha, alphaStep, image, rotationStep;
};
// With a positive count the burst thins out by itself: 32 gives 12 glows at age 20 and 2 at age
// 30. lastAge must stay below count, or the last ages spawn nothing. The first entry has a fixed
// 12 a frame and trails the flight; the others start at age 20, when the icicle's image is no
// longer drawn.
constexpr Emitter kEmitters[] = {
    {.firstAge = 1,
     .lastAge = 21,
     .count = -12,
     .first = kGlowFirst,
     .end = kGlowEnd,
     .spreadX = 16000,
     .spreadY = 32000,
     .upOnly = true,
     .speed = 10000,
     .speedDivisorBase = 110,
     .directionSpread = 500,
     .directionBase = 0,
     .alongIcicle = true,
     .scale = 4000,
     .scaleDivisorBase = 110,
     .alpha = 255,
     .alphaStep = 0,
     .image = 10,
     .rotationStep = 400},
    {.firstAge = 20,
     .lastAge = 30,
     .count = 32,
     .first = kGlowFirst,
     .end = kGlowEnd,
     .spreadX = 8000,
     .spreadY = 4000,
     .upOnly = false,
     .speed = 13200,
     .speedDivisorBase = 110,
     .directionSpread = 1500,
     .directionBase = -3600,
     .alongIcicle = false,
     .scale = 6600,
     .scaleDivisorBase = 115,
     .alpha = 255,
     .alphaStep = 0,
     .image = 10,
     .rotationStep = 400},
    {.firstAge = 20,
     .lastAge = 30,
     .count = 32,
     .first = kGlowFirst,
     .end = kGlowEnd,
     .spreadX = 4000,
     .spreadY = 4000,
     .upOnly = false,
     .speed = 6600,
     .speedDivisorBase = 110,
     .directionSpread = 9000,
     .directionBase = -9000,
     .alongIcicle = false,
     .scale = 4400,
     .scaleDivisorBase = 115,
     .alpha = 255,
     .alphaStep = 0,
     .image = 10,
     .rotationStep = 400},
    {.firstAge = 20,
     .lastAge = 30,
     .count = 32,
     .first = kGlowFirst,
     .end = kGlowEnd,
     .spreadX = 4000,
     .spreadY = 4000,
     .upOnly = false,
     .speed = 6600,
     .speedDivisorBase = 110,
     .directionSpread = 35999,
     .directionBase = 0,
     .alongIcicle = false,
     .scale = 3300,
     .scaleDivisorBase = 115,
     .alpha = 255,
     .alphaStep = 0,
     .image = 10,
     .rotationStep = 400},
    {.firstAge = 20,
     .lastAge = 24,
     .count = 25,
     .first = kShardFirst,
     .end = kShardEnd,
     .spreadX = 8000,
     .spreadY = 4000,
     .upOnly = false,
     .speed = 17600,
     .speedDivisorBase = 115,
     .directionSpread = 3000,
     .directionBase = -4500,
     .alongIcicle = false,
     .scale = 1500,
     .scaleDivisorBase = 105,
     .alpha = 600,
     .alphaStep = -30,
     .image = 40,
     .rotationStep = 900},
    {.firstAge = 20,
     .lastAge = 22,
     .count = 23,
     .first = kShardFirst,
     .end = kShardEnd,
     .spreadX = 8000,
     .spreadY = 4000,
     .upOnly = false,
     .speed = 8800,
     .speedDivisorBase = 115,
     .directionSpread = 9000,
     .directionBase = -9000,
     .alongIcicle = false,
     .scale = 1200,
     .scaleDivisorBase = 105,
     .alpha = 600,
     .alphaStep = -30,
     .image = 40,
     .rotationStep = 900},
};

// Draws one frame per Run call. What lasts between frames lives in the spell's records, so the
// class itself holds just references and the choice of variant.
class Animation {
public:
    Animation(CSpell& spell, IcicleSpell which)
        : s_(spell), sys_(*spell.system), volley_(which == IcicleSpell::Spell183), n_(volley_ ? kSpell183 : kSpell181) {
    }

    // Call order is draw order: dim, floor circle, icicles, streaks, glows, then the white flash
    // on top. Loading comes before the first PlaySound because both happen on frame 1.
    void Run(int f) {
        s_.DrawScreenDim(f, n_.endFrame, 210);
        if (f == 1) Load();
        if (f == 1) s_.PlaySound(0);
        // Only the single icicle loads a sound into slot 1, hence the test for the volley.
        if (f == 20 && !volley_) s_.PlaySound(1);
        FloorCircle(f);
        // Frames 4, 8, 12, 16, 20 and 24 give the volley its six icicles. Spawning before the loop
        // below lets a new icicle be drawn and moved on its first frame.
        if (volley_ ? (f >= 4 && f <= 24 && f % 4 == 0) : f == 7) SpawnIcicle(f);
        s_.ForEachLive(kIcicleFirst, kIcicleEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Icicle(f, r); });
        // The number spawned grows with the frame: one on frame 2, two on frame 8, three on frame
        // 22 and, for the volley, four on frame 30.
        if (f >= 2 && f <= n_.lastStreakFrame && f % 2 == 0)
            for (int i = 0; i < f / 8 + 1; ++i)
                SpawnStreak(f);
        s_.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Streak(r); });
        // For the single icicle the glows thin out toward the end: (32 - 20) / 4 + 1 = 4 on frame
        // 20, and 1 on frames 29 to 31.
        if (f >= n_.glowFirst && f <= n_.glowLast)
            for (int i = 0, count = volley_ ? 4 : (32 - f) / 4 + 1; i < count; ++i)
                RisingGlow();
        s_.UpdateGlowParticles(kShardFirst, kShardEnd, 100, 100);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 25, 50);
        if (f >= n_.flashFirst && f <= n_.flashFirst + 9)
            FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, n_.flashBase - 10 * f);
        // Written on every frame, also with 0, so a finished shake does not leave its last value
        // behind.
        sys_.shakeRequest = Shake(f);
        s_.HitStop(f, 16, 20, 35);
        s_.HitStop(f, n_.secondStopFirst, 30, 35);
    }

private:
    void Load() {
        static constexpr SpellFile kImages[] = {
            {0, "Ice04_BL"},   {1, "Blur01_BL"},   {2, "YinyangCircle01_CY"}, {3, "SRing02Big_CY"},
            {10, "Blur01_BL"}, {11, "Spark01_CY"}, {12, "Spark02_WH"},        {40, "Blur01_BL"},
            {41, "Blur01_CY"}, {42, "IceC04_CY"},  {50, "Line02_BL"},
        };
        static constexpr SpellFile kSounds181[] = {{0, "zp_bel_002_1.mp3"}, {1, "ice001.mp3"}};
        static constexpr SpellFile kSounds183[] = {{0, "zp_bel_002.mp3"}};
        LoadImageFiles(s_, kImages, kSpellImageStems);
        if (volley_)
            LoadSoundFiles(s_, kSounds183, kSpellSounds);
        else
            LoadSoundFiles(s_, kSounds181, kSpellSounds);
    }

    // The single icicle's shake creeps up to 20 on frame 21, jumps to 52 on the hit frame 22 and
    // falls by 2 a frame to 2 on frame 47. The volley's rises to 11, holds 40 through frame 47
    // while icicles are still landing, then drops to 32 and fades out by frame 64.
    int Shake(int f) const {
        if (!volley_) {
            if (f >= 1 && f <= 21) return f - 1;
            if (f >= 22 && f <= 47) return 2 * (48 - f);
            return 0;
        }
        if (f >= 1 && f <= 23) return (f - 1) / 2;
        if (f >= 24 && f <= 47) return 40;
        if (f >= 48 && f <= 63) return 2 * (64 - f);
        return 0;
    }

    // Takes whole pixels, not hundredths. The y scale is a third of the x scale, which lays the
    // circle flat, and 12 degrees a frame makes a full turn in 30 frames.
    void Transformed(int64_t x, int64_t y, double scale, int f, int image) {
        DrawTransformed(s_, SaturateInt(x), SaturateInt(y), scale, scale / 3, Degrees(12.0 * f), image);
    }

    // The flattened circle on the floor, and for the single icicle the two rings at the target.
    void FloorCircle(int f) {
        // The strength climbs to 420 on frame 21, restarts at 300 on frame 22 and reaches 0 on
        // frame 42. It goes to SpellBlend as computed, above 255 and below 0 included.
        SpellBlend(plat::kBlendAdd, f < 22 ? 20 * int64_t{f} : 630 - 15 * int64_t{f});
        if (volley_) {
            const double sx = 1.6 + 0.01 * f;
            sys_.DrawTransformedImage(s_.ScreenCenterX(), s_.TargetY(), sx, sx / 3, Degrees(12.0 * f), s_.Image(2));
            return;
        }
        sys_.DrawTransformedImage(s_.TargetX(), s_.TargetY(), 1.6, 1.6 / 3, Degrees(12.0 * f), s_.Image(2));
        // A fast ring bursts outward from the landing: scale 11 and strength 300 on frame 24, down
        // to 30 on frame 30.
        if (f >= 24) {
            SpellBlend(plat::kBlendAdd, 1380 - 45 * int64_t{f});
            Transformed(s_.TargetX(), s_.TargetY(), 8 + 1.5 * (f - 22), f, 3);
        }
        // Until frame 24 the slow ring is drawn with the floor circle's blend set at the top. From
        // then on it needs its own, or it would take over the quick fade of the fast ring.
        if (f >= 24) SpellBlend(plat::kBlendAdd, 660 - 15 * int64_t{f});
        Transformed(s_.TargetX(), s_.TargetY(), 5 + 0.12 * (f - 22), f, 3);
    }

    // Places the anchor, that is the landing point, and starts the image far out along its
    // direction. With no free record the icicle is simply dropped.
    void SpawnIcicle(int f) {
        SpellInt* r = s_.SpawnRecord(kIcicleFirst, kIcicleEnd);
        if (!r) return;
        using namespace icicle;
        if (volley_) {
            // The volley's anchors walk to the right with the frame: around x = 200 on frame 4 and
            // x = 1800 on frame 24, each up to 180 pixels off.
            r[PARTICLE_X] = (80 * int64_t{f} - 120 + SpellRandSigned(180)) * 100;
            r[PARTICLE_Y] = (int64_t{s_.TargetY()} + SpellRandSigned(120)) * 100;
        } else {
            r[PARTICLE_X] = int64_t{s_.TargetX()} * 100;
            r[PARTICLE_Y] = int64_t{s_.TargetY()} * 100;
        }
        // The start distance must be a whole multiple of the step (240000 / 16000 = 15, 200000 /
        // 10000 = 20). Otherwise the last step would pass zero and leave the icicle resting beyond
        // its anchor.
        r[kDistance] = volley_ ? 200000 : 240000;
        r[kDistanceFactor] = 100;
        r[kDistanceStep] = volley_ ? -10000 : -16000;
        // -120 degrees from the anchor points to the upper left, where the icicle comes from. The
        // factors of 100 and the zero direction step keep its size and heading constant.
        r[kDirection] = -12000;
        r[kDirectionStep] = 0;
        r[kScaleX] = volley_ ? 700 : 1200;
        r[kScaleXFactor] = 100;
        r[kScaleY] = volley_ ? 700 : 1200;
        r[kScaleYFactor] = 100;
        r[kAlpha] = 255;
    }

    void Icicle(int f, SpellInt* r) {
        using namespace icicle;
        const int64_t age = r[PARTICLE_AGE];
        const double direction = Hundredths(r[kDirection]);
        // Position of the image on this frame, in 1/100 pixel: the anchor plus the remaining
        // distance. It equals the anchor once the distance is 0.
        const int64_t px = r[PARTICLE_X] + int64_t{PolarX(r[kDistance], direction)};
        const int64_t py = r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], direction)};
        const int64_t ax = r[PARTICLE_X] / 100, ay = r[PARTICLE_Y] / 100;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        // The single icicle is drawn twice, and additive blending makes it brighter. The image
        // stops at the age limit, while the record lives on for the rings and bursts.
        const int draws = volley_ ? (age < 19 ? 1 : 0) : (age < 20 ? 2 : 0);
        for (int i = 0; i < draws; ++i)
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kScaleX]) / 1000,
                                    static_cast<double>(r[kScaleY]) / 1000, direction, s_.Image(0), 1);
        if (volley_) {
            if (age >= 20) {
                SpellBlend(plat::kBlendAdd, 1200 - 45 * age);
                Transformed(ax, ay, 4.0 + static_cast<double>(age - 20), f, 3);
                SpellBlend(plat::kBlendAdd, 600 - 15 * age);
            }
            // Below age 20 these two rings still use the icicle's own blend of 255; afterwards
            // they fade from 300 at age 20 to 0 at age 40.
            Transformed(ax, ay, 2 + 0.12 * static_cast<double>(age - 20), f, 3);
            Transformed(ax, ay, 2 + 0.06 * static_cast<double>(age - 20), f, 41);
        }
        // The trail glow, composited over the scene.
        sys_.BeginScreenBlend();
        // The glow builds up to 228 at age 19, drops to 100 at age 20 and is gone at age 30. It is
        // placed from the anchor, not from the moving image, so it stays still during the flight.
        SpellBlend(plat::kBlendAdd, age < 20 ? 12 * age : 300 - 10 * age);
        for (int i = 0; i < 3; ++i)
            DrawAt(s_, ax - 800, ay - 1200, static_cast<double>(r[kScaleX]) / 50, 0, 1);
        sys_.EndScreenBlend();
        // Runs before the distance is changed below, so the glows start where the icicle was drawn
        // on this frame.
        for (const Emitter& e : kEmitters)
            Emit(e, age, px, py, r[kDirection]);
        // Age is never reset here: it drives the rings, the glow and the emitters after landing.
        ++r[PARTICLE_AGE];
        r[kDistance] = r[kDistance] * r[kDistanceFactor] / 100;
        // The test stops the movement at zero; without it the icicle would go on through its
        // anchor.
        if (r[kDistance] > 0) r[kDistance] += r[kDistanceStep];
        r[kDirection] += r[kDirectionStep];
        r[kScaleX] = r[kScaleX] * r[kScaleXFactor] / 100;
        r[kScaleY] = r[kScaleY] * r[kScaleYFactor] / 100;
    }

    // Spawns this age's share of glows for one table entry around the icicle's position. An age
    // outside the entry's range spawns none.
    void Emit(const Emitter& e, int64_t age, int64_t px, int64_t py, int64_t direction) {
        if (age < e.firstAge || age > e.lastAge) return;
        const int64_t count = e.count < 0 ? -int64_t{e.count} : e.count - age;
        for (int64_t i = 0; i < count; ++i) {
            GlowSpawn g{};
            g.x = px + SpellRandSigned(e.spreadX);
            g.y = py + (e.upOnly ? -int64_t{SpellRand(e.spreadY)} : int64_t{SpellRandSigned(e.spreadY)});
            g.speed = SpellRand(e.speed) + 100;
            g.speedDivisor = SpellRand(15) + e.speedDivisorBase;
            // An entry that follows the icicle sends its glows back up the flight path, -120
            // degrees give or take 5. The others use a fixed base: -9000 with a spread of 9000
            // covers the half circle above the landing.
            g.direction = SaturateInt((e.alongIcicle ? direction : e.directionBase) +
                                      int64_t{SpellRandSigned(e.directionSpread)});
            g.directionStep = SpellRandSigned(100);
            g.rotation = SpellRand(35999);
            g.rotationStep = SpellRand(e.rotationStep) + 100;
            g.scale = SpellRand(e.scale) + 100;
            g.scaleDivisor = SpellRand(e.image == 40 ? 5 : 10) + e.scaleDivisorBase;
            g.alpha = e.alpha;
            g.alphaStep = e.alphaStep;
            g.image = e.image;
            SpawnGlow(s_, e.first, e.end, g);
        }
    }

    void SpawnStreak(int f) {
        SpellInt* r = s_.SpawnRecord(kStreakFirst, kStreakEnd);
        if (!r) return;
        using namespace streak;
        // The single icicle's streaks gather toward the target as the frames pass (a negative spread: see
        // CGameSystem::RandomSigned); the volley's sweep from left to right.
        if (volley_)
            r[PARTICLE_X] = (60 * int64_t{f} - 480 + SpellRandSigned(320)) * 100;
        else
            r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} - 480 + SpellRandSigned(30 * int64_t{f} - 840)) * 100;
        r[PARTICLE_Y] = 0;
        r[kSpeedY] = 0;
        r[kScaleX] = SpellRand(360) + 360;
        r[kScaleY] = SpellRand(240) + 120;
        r[kAlpha] = SpellRand(200) + 500;
        r[kGrowth] = SpellRand(50) + 150;
        r[kAngle] = 6000;
    }

    void Streak(SpellInt* r) {
        using namespace streak;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        for (int i = 0; i < 2; ++i)
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000,
                                    Hundredths(r[kAngle]), s_.Image(50), 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[kSpeedY];
        r[kScaleX] = r[kScaleX] * r[kGrowth] / 100;
        // The extra 4 is what ends a streak, as the division alone would stop at 0 and never go
        // negative. A y scale of 120 runs 110, 100, 91 and so on, and falls below zero on the 17th
        // update.
        r[kScaleY] = r[kScaleY] * 100 / 105 - 4;
        // Age 0 frees the record. The height decides this, not the alpha, which starts at 500 or
        // more and loses only 5 a frame.
        if (r[kScaleY] < 0) r[PARTICLE_AGE] = 0;
        r[kAlpha] -= 5;
    }

    // A glow rising from the bottom edge anywhere across the screen.
    void RisingGlow() {
        SpawnRisingSparkAt(s_, kGlowFirst, kGlowEnd, int64_t{SpellRand(2112)} * 100, 10, 255, 0, kRisingSparkY,
                           kRisingSparkRanges);
    }

    CSpell& s_;
    CGameSystem& sys_;
    // Must stay declared before n_, whose initialiser reads it; members are initialised in the
    // order of declaration.
    const bool volley_;
    // Refers to one of the two constants at namespace scope, so it stays valid for as long as the
    // object lives.
    const Numbers& n_;
};

} // namespace icicles

int AnimateIcicles(CSpell& spell, int frame, IcicleSpell which) {
    // The hit and end frames go to RunAnimation as arguments, so the variant is picked here as
    // well. This choice must match the one in the Animation constructor, or the hit would drift
    // from the picture.
    const icicles::Numbers& n = which == IcicleSpell::Spell183 ? icicles::kSpell183 : icicles::kSpell181;
    return RunAnimation<icicles::Animation>(spell, frame, n.hitFrame, n.endFrame, which);
}

} // namespace character9
