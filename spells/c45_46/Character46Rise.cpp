// Spells 927 and 928: glowing motes rise from the bottom of the screen and from the anchor, then a burst opens there
// (fog, a flattened spinning magic circle, layered glows, rising shards, more motes) under a white flash, while thin
// streaks rise from below the screen. 928 centres it on the screen at the target row's height, larger and denser.
#include "spells/c45_46/Character46.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character46 {

namespace rise46 {

// Each frame Run dims the screen, spawns what that frame calls for, then draws and advances it,
// ending with the white flash so that it lies over the rest. Whatever moves lives in the spell's
// particle records; the RiseBurst object holds only references and the anchor. Shards, streaks and
// motes have separate record ranges, which matters because shard and streak fields reuse the same
// indices with different meanings. A Look holds what differs between the two spells, kEmissions
// the mote timings they share. Frame 1 must be run, since the images and the sound are loaded
// there.
constexpr int kShardFirst = 100, kShardEnd = 500, kStreakFirst = 500, kStreakEnd = 1000;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;

// Shard fields (angles in tenths of a degree).
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kScale = 7, kRotationStep = 8,
              kScaleDivisor = 9;
// Streak fields.
constexpr int kSpeedY = 3, kScaleX = 4, kScaleY = 5, kAlpha = 6, kScaleXFactor = 7;

// One emission of rising motes on frames from..to (how many a frame is the spell's): from anywhere on the screen's
// bottom edge, or from a box about the anchor.
struct Emission {
    int from, to;
    int spread; // px either side of the anchor; negative: anywhere on the bottom edge
    int yRange; // y = anchor + 0..yRange + yTop (px)
    int yTop;
    // The range can widen with the frame: emission B adds 0..400 to its base on frame 1 and
    // 0..8800 on frame 22.
    int speedBase, speedRange, speedPerFrame; // speed base + 0..(range + perFrame x frame)
    int scaleBase, scaleRange, divisorBase, divisorRange;
};

struct Look {
    // Used for the screen dim only. The two functions at the end of the file pass their own 56 to
    // RunAnimation, so a new length has to go into both places.
    int endFrame;
    const char* sound;
    const char* shardGlow;
    const char* shardCore;
    bool centred; // anchored at the screen centre's x and the target row's height
    double circleBase, circleGrowth;
    // Entry i belongs to kEmissions[i], so the two orders must be kept in step.
    int counts[6]; // per frame of emissions A..F
    // A smaller divisor gives a larger core: at shard scale 660 it is drawn at 2.0 with 330 but at
    // 0.66 with 1000, the same as the glow.
    double shardCoreDivisor;
    int streaksPerFrame; // also switches the streak band: around the target or around the screen centre
};

constexpr Look kLook927 = {.endFrame = 56,
                           .sound = "Content/se1/Spell/00927.ogg",
                           .shardGlow = "Content/img1/Spell/Blur01_PU.png",
                           .shardCore = "Content/img1/Spell/CLight01_PI.png",
                           .centred = false,
                           .circleBase = 1.5,
                           .circleGrowth = 0.066,
                           .counts = {3, 4, 2, 1, 4, 4},
                           .shardCoreDivisor = 330.0,
                           .streaksPerFrame = 1};
// These counts make 7 motes a frame up to frame 22 and 31 a frame from 23 to 34, 526 in all for
// 4000 glow records.
constexpr Look kLook928 = {.endFrame = 56,
                           .sound = "Content/se1/Spell/00928.ogg",
                           .shardGlow = "Content/img1/Spell/Blur01_OR.png",
                           .shardCore = "Content/img1/Spell/Ball02_PU.png",
                           .centred = true,
                           .circleBase = 3.0,
                           .circleGrowth = 0.1,
                           .counts = {3, 4, 5, 2, 12, 12},
                           .shardCoreDivisor = 1000.0,
                           .streaksPerFrame = 4};

// The y range runs one way only, so yTop shifts it: 0..80 with -40 is 40 px above to 40 px below
// the anchor, and 0..240 with -240 reaches from 240 px above down to the anchor.
constexpr Emission kEmissions[6] = {
    {.from = 1,
     .to = 22,
     .spread = -1,
     .yRange = 0,
     .yTop = 0,
     .speedBase = 300,
     .speedRange = 10000,
     .speedPerFrame = 0,
     .scaleBase = 100,
     .scaleRange = 3300,
     .divisorBase = 110,
     .divisorRange = 10}, // A
    {.from = 1,
     .to = 22,
     .spread = 240,
     .yRange = 80,
     .yTop = -40,
     .speedBase = 400,
     .speedRange = 0,
     .speedPerFrame = 400,
     .scaleBase = 10,
     .scaleRange = 3600,
     .divisorBase = 110,
     .divisorRange = 10}, // B
    {.from = 23,
     .to = 34,
     .spread = -1,
     .yRange = 0,
     .yTop = 0,
     .speedBase = 3000,
     .speedRange = 30000,
     .speedPerFrame = 0,
     .scaleBase = 100,
     .scaleRange = 10000,
     .divisorBase = 110,
     .divisorRange = 10}, // C
    {.from = 23,
     .to = 34,
     .spread = 80,
     .yRange = 80,
     .yTop = -40,
     .speedBase = 18000,
     .speedRange = 24000,
     .speedPerFrame = 0,
     .scaleBase = 1000,
     .scaleRange = 6000,
     .divisorBase = 110,
     .divisorRange = 10}, // D
    {.from = 23,
     .to = 34,
     .spread = 240,
     .yRange = 80,
     .yTop = -40,
     .speedBase = 4000,
     .speedRange = 8000,
     .speedPerFrame = 0,
     .scaleBase = 10,
     .scaleRange = 3600,
     .divisorBase = 110,
     .divisorRange = 10}, // E
    {.from = 23,
     .to = 34,
     .spread = 500,
     .yRange = 240,
     .yTop = -240,
     .speedBase = 100,
     .speedRange = 1600,
     .speedPerFrame = 0,
     .scaleBase = 10,
     .scaleRange = 1200,
     .divisorBase = 105,
     .divisorRange = 5}, // F
};

constexpr SpellFile kImages[] = {
    {2, "Content/img1/Spell/Fog01_YE.png"},         {3, "Content/img1/Spell/Blur01_RE.png"},
    {6, "Content/img1/Spell/MagicCircle02_PI.png"}, {7, "Content/img1/Spell/Line02_PI.png"},
    {10, "Content/img1/Spell/Blur01_PU.png"},       {11, "Content/img1/Spell/Spark01_OR.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},
};

class RiseBurst {
public:
    RiseBurst(CSpell& s, const Look& look)
        : s_(s), sys_(*s.system), look_(look), tx_(look.centred ? s.ScreenCenterX() : s.TargetX()),
          ty_(look.centred ? s.TargetBaseY() : s.TargetY()) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, look_.endFrame, 220);
        // Must come before the spawning and drawing below, as streaks already use their image on
        // frame 1. Slots 20 and 21 are filled from the Look, so Shards can use the same numbers
        // for both spells.
        if (f == 1) {
            s_.LoadSoundAt(0, look_.sound);
            LoadImageFiles(s_, kImages);
            s_.LoadImageAt(20, look_.shardGlow);
            s_.LoadImageAt(21, look_.shardCore);
        }
        if (f >= 24) Layers(f);
        for (int e = 0; e < 6; ++e)
            if (f >= kEmissions[e].from && f <= kEmissions[e].to)
                for (int i = 0; i < look_.counts[e]; ++i)
                    Mote(kEmissions[e], f);
        // Two a frame over 20 frames make 40 shards. Spawning before Shards lets a new one show on
        // its first frame.
        if (f >= 23 && f <= 42)
            for (int i = 0; i < 2; ++i)
                SpawnShard();
        Shards();
        if (f >= 1 && f <= 39)
            for (int i = 0; i < look_.streaksPerFrame; ++i)
                SpawnStreak(f);
        Streaks();
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 33);
        if (f >= 24 && f <= 31) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(400 - 10 * f));
        // Written on every frame, so outside 24..43 it clears the request. The shake goes from (68
        // - 24) / 2 = 22 down to 12 on frame 43.
        sys_.shakeRequest = f >= 24 && f <= 43 ? SaturateInt((68 - f) / 2) : 0;
        s_.HitStop(frame, 24, 28, 35);
    }

private:
    void Layers(int64_t f) {
        // k is 1 on the first frame of the burst. The fades start above 255 and reach 0 at
        // different times: the circle at k = 12, the fog at k = 20, while the glows still have 4
        // left on frame 56.
        const int64_t k = f - 23;
        SpellBlend(plat::kBlendAdd, 400 - 20 * k);
        sys_.DrawRotatedImageXY(tx_, ty_, 2.0, 1.0, 0.0, s_.Image(2), 1);
        SpellBlend(plat::kBlendAdd, 480 - 40 * k);
        const double s = look_.circleBase + look_.circleGrowth * static_cast<double>(k);
        // Ten degrees a frame, a full turn in 36 frames. The height is a third of the width, which
        // lays the circle flat.
        sys_.DrawTransformedImage(tx_, ty_, s, s / 3, Degrees(static_cast<double>(f) * 10), s_.Image(6));
        SpellBlend(plat::kBlendAdd, 400 - 12 * k);
        for (double scale : {1.0, 2.0, 4.0})
            sys_.DrawRotatedImageXY(tx_, ty_, scale, scale / 2, 0.0, s_.Image(3), 1);
        SpellBlend(plat::kBlendNone, 255);
    }

    void Mote(const Emission& e, int64_t f) {
        // Positions are in 1/100 px: 118800 is 1188 px, below the lower edge of a 1080 px screen,
        // so these motes enter from out of sight.
        int64_t x = 0, y = 118800;
        if (e.spread < 0) {
            x = int64_t{SpellRand(2112)} * 100;
        } else {
            x = (tx_ + int64_t{SpellRandSigned(e.spread)}) * 100;
            y = (ty_ + int64_t{SpellRand(e.yRange)} + e.yTop) * 100;
        }
        // Angles here are in 1/100 degree, unlike the shards' tenths: -9000 is straight up, and
        // the random part tilts it by up to 3 degrees either way.
        SpawnGlow(s_, kGlowFirst, kGlowEnd,
                  {.x = x,
                   .y = y,
                   .speed = SaturateInt(e.speedBase + int64_t{SpellRand(e.speedRange + e.speedPerFrame * f)}),
                   .speedDivisor = 110 + SpellRand(15),
                   .direction = -9000 + SpellRandSigned(300),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = e.scaleBase + SpellRand(e.scaleRange),
                   .scaleDivisor = e.divisorBase + SpellRand(e.divisorRange),
                   .alpha = 3000,
                   .alphaStep = -100,
                   .image = 10});
    }

    void SpawnShard() {
        SpellInt* r = s_.SpawnRecord(kShardFirst, kShardEnd);
        if (!r) return;
        r[PARTICLE_X] = (tx_ + int64_t{SpellRandSigned(600)}) * 100;
        r[PARTICLE_Y] = (ty_ + int64_t{SpellRand(440)} - 440) * 100;
        r[kSpeed] = 400 + SpellRand(800);
        r[kSpeedDivisor] = 110 + SpellRand(15);
        // -60 to -120 degrees, a cone around straight up, since y grows downwards.
        r[kDirection] = -600 - SpellRand(600);
        r[kRotation] = SpellRand(3599);
        r[kScale] = 100 + SpellRand(1600);
        r[kRotationStep] = 20 + SpellRand(4);
        r[kScaleDivisor] = 120 + SpellRand(20);
    }

    void Shards() {
        s_.ForEachLive(kShardFirst, kShardEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double scale = static_cast<double>(r[kScale]), turn = Tenths(r[kRotation]);
            SpellBlend(plat::kBlendAdd, 100);
            sys_.DrawRotatedImage(x, y, scale / 1000, turn, s_.Image(20), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(x, y, scale / look_.shardCoreDivisor, turn, s_.Image(21), 1, 0, 1);
            SpellBlend(plat::kBlendNone, 255);
            // Age 0 marks a free record, so age is raised before the size test; raising it after
            // the reset would bring the shard back.
            ++r[PARTICLE_AGE];
            const double d = Tenths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d);
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            // The flat 20 hurries the end. With divisor 125 a scale of 1000 becomes 780 and then
            // 604; with divisor 140 the smallest shard goes 100, 51, 16, -9 and is gone after
            // three frames.
            r[kScale] = int64_t{ScaleDiv(r[kScale], 100, r[kScaleDivisor])} - 20;
            if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
            r[kRotation] += r[kRotationStep];
        });
    }

    void SpawnStreak(int64_t f) {
        SpellInt* r = s_.SpawnRecord(kStreakFirst, kStreakEnd);
        if (!r) return;
        // The band widens as frames pass: for 928 from 280 px either side on frame 1 to 1800 px on
        // frame 39, for 927 from 50 px to 430 px.
        r[PARTICLE_X] = look_.centred ? (960 + int64_t{SpellRandSigned(40 * f + 240)}) * 100
                                      : (s_.TargetCenterX() + int64_t{SpellRandSigned(10 * f + 40)}) * 100;
        r[PARTICLE_Y] = 118800;
        r[kSpeedY] = -2000;
        r[kScaleX] = 120 + SpellRand(360);
        r[kScaleY] = 120 + SpellRand(240);
        r[kAlpha] = 100 + SpellRand(200);
        r[kScaleXFactor] = 115 + SpellRand(15);
    }

    void Streaks() {
        s_.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            // The picture is turned by about -90 degrees, given in radians, so its x scale becomes
            // the streak's height and its y scale the thickness.
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000,
                                    -1.5707961, s_.Image(7), 1);
            SpellBlend(plat::kBlendNone, 255);
            ++r[PARTICLE_AGE];
            r[PARTICLE_Y] += r[kSpeedY];
            // The length grows by 15 to 30 percent a frame while the thickness shrinks, and the
            // streak ends once the thickness is negative. A thickness of 120 becomes 110, then
            // 100, and lasts about 17 frames.
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
            r[kScaleY] = int64_t{ScaleDiv(r[kScaleY], 100, 105)} - 4;
            if (r[kScaleY] < 0) r[PARTICLE_AGE] = 0;
            r[kAlpha] -= 5;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Look& look_;
    // Whole pixels, while record positions are in 1/100 px; hence the x 100 wherever one is
    // stored.
    int tx_, ty_;
};

} // namespace rise46

int AnimateRiseBurst(CSpell& spell, int frame) {
    return RunAnimation<rise46::RiseBurst>(spell, frame, 22, 56, rise46::kLook927);
}

int AnimateWideRiseBurst(CSpell& spell, int frame) {
    return RunAnimation<rise46::RiseBurst>(spell, frame, 22, 56, rise46::kLook928);
}

} // namespace character46
