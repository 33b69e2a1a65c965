// Character 19's water bursts at the target: the wave burst of 384, its slower form with circling jewels (385), and
// the rising waves of 386, all on the shared wave ring and light streak records.
#include "spells/RisingSpark.h"
#include "spells/c19_20/Character19.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/rings/WaveRings.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>
#include <iterator>

namespace character19 {

namespace waves19 {

// Each kind of record has its own block: rings start at 10, streaks at 200, jewels at 500. Bursts
// and glows share the room above, and where they divide depends on the spell: 384 bursts from 6000
// and updates glows from 8000, while 385 and 386 burst from 4000 and update glows from 6000.
// Moving a bound means checking the spawn calls and the update calls together.
constexpr int kRingsFirst = 10;
constexpr int kRingsEnd = 200;
constexpr int kStreaksFirst = 200;
constexpr int kStreaksEnd = 500;
constexpr int kJewelsFirst = 500;
constexpr int kJewelsEnd = 600;
constexpr int kGlowEnd = 10000;

// The jewel record of 385 (20 ints): circling on a flat ellipse above the target.
constexpr int kRadius = 3;
// The radius is scaled by this percentage each frame, and then kRadiusStep, in 1/100 pixel, is
// added.
constexpr int kRadiusFactor = 4;
constexpr int kRadiusStep = 5;
constexpr int kOrbitAngle = 6;
constexpr int kOrbitSpeed = 7;
constexpr int kOrbitSpeedFactor = 8;
constexpr int kSize = 9;
constexpr int kSizeFactor = 10;
constexpr int kJewelAlpha = 11;

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Wave02_CY.png"},   {1, "Content/img1/Spell/Wave01B_CY.png"},
    {2, "Content/img1/Spell/Blur01_CY.png"},   {3, "Content/img1/Spell/Ball02_CY.png"},
    {4, "Content/img1/Spell/Ring01_CY.png"},   {5, "Content/img1/Spell/SRing02Big_CY.png"},
    {10, "Content/img1/Spell/Blur01_BL.png"},  {11, "Content/img1/Spell/Spark01_CY.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"}, {20, "Content/img1/Spell/CLine01_BL.png"},
    {30, "Content/img1/Spell/CLine02_BL.png"}, {31, "Content/img1/Spell/CLine02_CY.png"},
    {32, "Content/img1/Spell/Blur01_BL.png"},
};
constexpr SpellFile kJewelImages[] = {
    {40, "Content/img1/Spell/Jewel01_SP1.png"},
    {41, "Content/img1/Spell/Blur01_CY.png"},
};
constexpr SpellFile kSounds[] = {
    {1, "Content/se1/Spell/buff006.mp3"},     {11, "Content/se1/Spell/water002.mp3"},
    {12, "Content/se1/Spell/water004_1.mp3"}, {13, "Content/se1/Spell/impact005.mp3"},
    {14, "Content/se1/Spell/light001_2.mp3"},
};
constexpr SpellFile kJewelSounds[] = {
    {15, "Content/se1/Spell/light008_2.mp3"},
    {16, "Content/se1/Spell/diffusion002.mp3"},
    {17, "Content/se1/Spell/bash001.mp3"},
};

// The numbers that set the slow burst of 385 apart from 384's.
struct Timing {
    // Fields ending in First and Last are frame numbers and both ends count, except burstFirst and
    // glowFirst, which are record numbers. ringFrames and burstFrames are lengths counted from the
    // hit, so ringFrames = 5 with hit = 20 covers frames 20 to 24.
    int hit, end;
    int ringFrames, burstFrames;
    int burstFirst, burstRadius, burstLength, burstSpeed;
    int streakLast, streakSpread, volleyFirst, volleyLast;
    int g4Last, glowFirst;
    int64_t flashBase;
    int flashLast;
};
// The burst block reaches 2000 records from burstFirst, so 6000 here ends exactly where glowFirst
// = 8000 begins. The two must move together.
constexpr Timing k384 = {.hit = 20,
                         .end = 60,
                         .ringFrames = 5,
                         .burstFrames = 3,
                         .burstFirst = 6000,
                         .burstRadius = 120,
                         .burstLength = 16,
                         .burstSpeed = 800,
                         .streakLast = 28,
                         .streakSpread = 16,
                         .volleyFirst = 15,
                         .volleyLast = 22,
                         .g4Last = 29,
                         .glowFirst = 8000,
                         .flashBase = 280,
                         .flashLast = 27};
// Bursts sit lower than in 384, at 4000 to 5999, which frees the records from 6000 on for the
// rising sparks that only this spell adds.
constexpr Timing k385 = {.hit = 40,
                         .end = 84,
                         .ringFrames = 10,
                         .burstFrames = 4,
                         .burstFirst = 4000,
                         .burstRadius = 160,
                         .burstLength = 20,
                         .burstSpeed = 1200,
                         .streakLast = 50,
                         .streakSpread = 12,
                         .volleyFirst = 34,
                         .volleyLast = 42,
                         .g4Last = 49,
                         .glowFirst = 6000,
                         .flashBase = 500,
                         .flashLast = 49};

// A light streak falling from 270 pixels above the screen at x, faster the later it starts.
void FallingStreak(CSpell& s, int64_t x, int f) {
    // Both the base and the random part grow with f: at frame 1 the speed is 6200 plus up to
    // 24800, at frame 28 it is 11600 plus up to 46400. The sum is formed in 64 bits and clamped to
    // int at the end.
    const int speed = SaturateInt(6000 + 200 * int64_t{f} + SpellRand(24000 + 800 * int64_t{f}));
    waverings::SpawnStreak(s, kStreaksFirst, kStreaksEnd, waverings::FallingFromAbove(x, speed, 20, 200));
}

} // namespace waves19

// The caller picks the first record and the block runs to 10000. The start must lie inside the
// range that the caller's own UpdateGlowParticles covers: WaveBurst passes 8000, RisingWaves 6000.
void ScreenGlitter(CSpell& s, int first) {
    SpawnScreenGlitter(s, first, waves19::kGlowEnd, 10, 255, 0);
}

namespace waves19 {

void RisingFromBelow(CSpell& s, int first, int speedBase, int speedSpread) {
    // The start column is a whole pixel between 0 and about 2112, and the start line of 1188
    // pixels lies below a 1080-line screen, so the glows come into view already moving. Their
    // direction is straight up (-9000), give or take 5 degrees.
    const int64_t x = int64_t{SpellRand(2112)} * 100;
    SpawnGlow(s, first, kGlowEnd,
              {.x = x,
               .y = 118800,
               .speed = speedBase + SpellRand(speedSpread),
               .speedDivisor = 110 + SpellRand(15),
               .direction = -9000 + SpellRandSigned(500),
               .directionStep = SpellRandSigned(100),
               .rotation = SpellRand(35999),
               .rotationStep = 100 + SpellRand(400),
               .scale = 100 + SpellRand(10000),
               .scaleDivisor = 110 + SpellRand(10),
               .alpha = 255,
               .alphaStep = 0,
               .image = 10});
}

} // namespace waves19

void WaveGlow(CSpell& s, int64_t alpha, int x, int y) {
    // Blend mode and brightness stay in force for the draws that follow, so both are set once
    // here. Full brightness keeps a tint from an earlier draw out of the glow.
    BlendAdd(alpha);
    plat::SetDrawBright(255, 255, 255);
    // The flat layer is a third as high as it is wide, which lays it on the ground like the rings.
    // It is drawn twice because each additive pass adds its light again.
    for (int i = 0; i < 2; ++i)
        DrawRotatedXY(s, SaturateInt(x), SaturateInt(y), 8, 8.0 / 3, 0, 1);
    DrawRotated(s, SaturateInt(x), SaturateInt(y), 8, 0, 1);
    DrawRotated(s, SaturateInt(x), SaturateInt(y), 4, 0, 2);
    DrawRotated(s, SaturateInt(x), SaturateInt(y), 2, 0, 2);
}

namespace waves19 {

// The object holds only the spell, the variant and its timing, and none of them changes after
// construction. Whatever lasts from frame to frame lives in the spell's records, and the rest is
// worked out from the frame number, so Run depends on being given the frames in order from 1.
class WaveBurst {
public:
    WaveBurst(CSpell& spell, bool jewels) : s_(spell), jewels_(jewels), t_(jewels ? k385 : k384) {}

    void Run(int f) {
        // Frames since the hit, negative before it. The effects tied to the impact test g, so they
        // shift with t_.hit, while those testing f directly have to be retimed by hand.
        const int64_t g = int64_t{f} - t_.hit;
        const int x = s_.TargetCenterX();
        const int y = s_.TargetCenterY();
        s_.DrawScreenDim(f, t_.end, 220);
        // Loading has to come before Sounds, which plays slot 1 on this same frame, and before the
        // first draw that uses an image slot.
        if (f == 1) Load();
        Sounds(f);
        FirstRing(f, g, x, y);
        if (g >= 0) LargeRings(g, x, y);
        if (f >= 10) WaveGlow(s_, GlowAlpha(f), x, y);
        Ball(f, x, y);
        // Ten rings a frame make 50 for 384 (frames 20 to 24) and 100 for 385 (frames 40 to 49).
        // They are spawned ahead of UpdateRings so that they join this frame's pass.
        if (g >= 0 && g < t_.ringFrames)
            for (int i = 0; i < 10; ++i)
                waverings::SpawnRing(s_, kRingsFirst, kRingsEnd, int64_t{x} * 100, int64_t{y} * 100, kBurstRing);
        waverings::UpdateRings(s_, kRingsFirst, kRingsEnd, kBurstRingDraw);
        Streaks(f, x);
        waverings::UpdateStreaks(s_, kStreaksFirst, kStreaksEnd, 8000, 10);
        if (jewels_) Jewels(f);
        if (g >= 0 && g < t_.burstFrames)
            s_.SpawnBurst(t_.burstFirst, t_.burstFirst + 2000, x * 100, y * 100, t_.burstRadius, t_.burstLength,
                          t_.burstSpeed, 15, 9, 6, 4, 420, -30, 560, -30, 30);
        // Six sparks on each of six frames, 36 in all. Like the other glow sources here they must
        // run before UpdateGlowParticles near the end of Run.
        if (g >= 0 && g <= 5)
            for (int i = 0; i < 6; ++i)
                glowlooks::SpawnFlungSpark(s_, 8000, kGlowEnd, int64_t{x} * 100, int64_t{y} * 100, 10);
        if (f >= 5 && f <= t_.g4Last)
            for (int i = 0; i < 2; ++i)
                ScreenGlitter(s_, 8000);
        // These sparks start at record 6000, which is a glow record only in 385. In 384 the same
        // records belong to the burst particles, so the jewels_ test also keeps the two kinds
        // apart.
        if (jewels_ && f >= 38 && f <= 49)
            for (int i = 0; i < 10; ++i)
                SpawnRisingSparkAt(s_, 6000, kGlowEnd, int64_t{SpellRand(2112)} * 100, 10, 255, 0, kRisingSparkY,
                                   kRisingSparkRanges);
        s_.UpdateBurstParticles(t_.burstFirst, t_.burstFirst + 2000);
        // Starting at glowFirst covers the glows spawned from 8000 in both spells and, in 385, the
        // rising sparks from 6000 as well.
        s_.UpdateGlowParticles(t_.glowFirst, kGlowEnd, 50, 50);
        // The base is chosen so that the flash runs down to 10 on its last frame: 384 goes from
        // 280 - 200 = 80 at frame 20 to 10 at frame 27, and 385 from 100 at frame 40 to 10 at
        // frame 49.
        if (g >= 0 && f <= t_.flashLast) FlashWhite(s_, t_.flashBase - 10 * int64_t{f});
        // The shake starts at the hit and falls by 2 a frame: from 50 to 2 over frames 40 to 64 in
        // 385, from 40 to 2 over frames 20 to 39 in 384. Outside that window 0 is passed. These
        // frame numbers are written out, so they do not follow a change of t_.hit.
        if (jewels_)
            SetShake(s_, f >= 40 && f <= 64 ? 2 * (65 - int64_t{f}) : 0);
        else
            SetShake(s_, f >= 20 && f <= 39 ? 80 - 2 * int64_t{f} : 0);
        // The window opens two frames after the hit: 22 to 25 for 384 and 42 to 46 for 385.
        s_.HitStop(f, t_.hit + 2, t_.hit + (jewels_ ? 6 : 5), 50);
    }

private:
    void Load() {
        // Every image, the jewels' included, before the sounds.
        LoadImageFiles(s_, kImages);
        // The jewels' slots 40 and 41 lie clear of the slots 0 to 32 in kImages, so both sets stay
        // loaded side by side.
        if (jewels_) LoadImageFiles(s_, kJewelImages);
        LoadSoundFiles(s_, kSounds);
        if (jewels_) LoadSoundFiles(s_, kJewelSounds);
    }

    void Sounds(int f) {
        // Slot 1 is played on frame 1, and in 385 once more on frame 2.
        if (f == 1 || (jewels_ && f == 2)) s_.PlaySound(1);
        // Slots 15 to 17 are loaded only with the jewels, so the upper bound of this loop has to
        // agree with Load.
        if (f == t_.hit)
            for (int slot = 11; slot <= (jewels_ ? 17 : 14); ++slot)
                s_.PlaySound(slot);
    }

    void FirstRing(int f, int64_t g, int x, int y) {
        // Before the hit the value climbs by 12 a frame, reaching 228 at frame 19 of 384. From the
        // hit it starts again at 240 and loses 20 a frame, so it is down to 0 twelve frames later.
        BlendAdd(g < 0 ? 12 * int64_t{f} : 240 - 20 * g);
        if (jewels_) {
            // The eased part does the quick early opening, and 0.03 a frame on top keeps the ring
            // widening after that has flattened out, adding 1.2 by frame 40. The height is a third
            // of the width.
            const double sx = s_.system->TweenReal(2.0, 40, TWEEN_EASE_OUT, 4.0, f) + 0.03 * f;
            DrawRotatedXY(s_, SaturateInt(x), SaturateInt(y), sx, sx / 3, 0, 4);
        } else {
            DrawRotatedXY(s_, SaturateInt(x), SaturateInt(y), 0.12 * f, 0.04 * f, 0, 4);
        }
    }

    void LargeRings(int64_t g, int x, int y) {
        const double d = static_cast<double>(g);
        // The value starts well above 255 and first drops below it at g = 5 (250), so the ring
        // holds its strength for some frames before it thins out. It passes zero between g = 13
        // and g = 14.
        BlendAdd(400 - 30 * g);
        const double first = 3.6 + 0.15 * d;
        DrawRotatedXY(s_, SaturateInt(x), SaturateInt(y), first, first / 3, 0, 5);
        // In 385 the second ring fades faster, reaching 0 at g = 10, while it also spreads faster:
        // its scale is then 8.8 + 12 = 20.8. In 384 no new blend is set, so both rings share the
        // value above.
        if (jewels_) BlendAdd(400 - 40 * g);
        const double second = jewels_ ? 8.8 + 1.2 * d : 7.4 + 0.25 * d;
        DrawRotatedXY(s_, SaturateInt(x), SaturateInt(y), second, second / 3, 0, 5);
    }

    int64_t GlowAlpha(int f) const {
        const int64_t v = f;
        // Run first asks for this at frame 10, where both forms give 0. In 385 the value rises to
        // 272 at frame 44, peaks at 300 at frame 45, then loses 8 a frame. In 384 it reaches 280
        // at frame 24 and 300 at frame 25, and is still 20 at frame 60.
        if (jewels_) return f <= 44 ? 8 * (v - 10) : 300 - 8 * (v - 45);
        return f <= 24 ? 20 * (v - 10) : 500 - 8 * v;
    }

    void Ball(int f, int x, int y) {
        // The ball appears ten frames before the hit in both spells, at frame 10 or 30.
        const int start = jewels_ ? 30 : 10;
        if (f < start) return;
        const int64_t v = f;
        // It gains 20 a frame for 14 frames, up to 280, then turns at 300 and loses 15 a frame,
        // reaching 0 at start + 35. That is frame 45 in 384 and frame 65 in 385.
        BlendAdd(f <= start + 14 ? 20 * (v - start) : 300 - 15 * (v - start - 15));
        for (int i = 0; i < 2; ++i)
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), 0.3 + 0.012 * f, 0, 3);
    }

    void Streaks(int f, int x) {
        // The rain widens as it goes on: in 384 the offset is within 160 pixels at frame 1 and
        // within 160 + 16 * 27 = 592 at frame 28. The offset is added in whole pixels and only
        // then scaled to 1/100 pixel.
        if (f >= 1 && f <= t_.streakLast)
            for (int i = 0; i < 2; ++i)
                FallingStreak(s_, (x + int64_t{SpellRandSigned(160 + int64_t{t_.streakSpread} * (f - 1))}) * 100, f);
        // A dense volley of twelve a frame, kept within 80 pixels of the target, starts a few
        // frames before the hit and runs on past it, on top of the wider rain.
        if (f >= t_.volleyFirst && f <= t_.volleyLast)
            for (int i = 0; i < 12; ++i)
                FallingStreak(s_, (x + int64_t{SpellRandSigned(80)}) * 100, f);
    }

    void Jewels(int f) {
        if (f == 1)
            for (int k = 0; k < 4; ++k) {
                SpellInt* r = s_.SpawnRecord(kJewelsFirst, kJewelsEnd);
                // A null record means the block has no free one left, so asking again for the
                // remaining jewels would be pointless.
                if (!r) break;
                r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100;
                r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} - 80) * 100;
                r[kRadius] = 10000;
                // The factor loses 2 a frame until it stands at 100, so the orbit swings out fast
                // and then widens by only 4 pixels a frame. The first step takes the radius from
                // 100 to 100 * 1.24 + 4 = 128 pixels.
                r[kRadiusFactor] = 124;
                r[kRadiusStep] = 400;
                // The four jewels start a quarter turn apart, at 24, 114, 204 and 294 degrees.
                r[kOrbitAngle] = 2400 + 9000 * k;
                // The turn starts at 32 degrees a frame and keeps 90 percent of its speed each
                // time, so a jewel covers a little under 320 degrees in all and comes almost to
                // rest.
                r[kOrbitSpeed] = 3200;
                r[kOrbitSpeedFactor] = 90;
                r[kSize] = 330;
                r[kSizeFactor] = 100;
                r[kJewelAlpha] = 0;
            }
        s_.ForEachLive(kJewelsFirst, kJewelsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double angle = Hundredths(r[kOrbitAngle]);
            const int64_t qx = r[PARTICLE_X] + PolarX(r[kRadius], angle);
            // Dividing only the vertical offset by 3 flattens the circle into the same ellipse as
            // the rings.
            const int64_t qy = r[PARTICLE_Y] + PolarY(r[kRadius], angle) / 3;
            BlendAdd(r[kJewelAlpha]);
            // The soft halo goes down first and the smaller jewel over it. With the size fixed at
            // 330 the scales are 1.65 and 0.33.
            DrawRotated(s_, SaturateInt(PixelsOf(qx)), SaturateInt(PixelsOf(qy)), r[kSize] / 200.0, 0, 41);
            DrawRotated(s_, SaturateInt(PixelsOf(qx)), SaturateInt(PixelsOf(qy)), r[kSize] / 1000.0, 0, 40);
            // The random part of the glows' speed follows the growth of the orbit: 30 * 24 = 720
            // on the first frame, 60 on the twelfth, and 0 once the factor has come down to 100.
            // The glows then leave at the base speed of 500.
            const int64_t spread = 30 * (r[kRadiusFactor] - 100);
            for (int i = 0; i < 4; ++i)
                SpawnGlow(s_, 8000, kGlowEnd,
                          {.x = qx + SpellRandSigned(1000),
                           .y = qy + SpellRandSigned(1000),
                           .speed = 500 + SpellRand(spread),
                           .speedDivisor = 125 + SpellRand(10),
                           .direction = SpellRandSigned(36000),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(2400),
                           .scaleDivisor = 110 + SpellRand(5),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 10});
            // Each live jewel calls down four streaks a frame around its own column, which makes
            // 16 a frame from all four, just before and at the hit.
            if (f >= 36 && f <= 40)
                for (int i = 0; i < 4; ++i)
                    FallingStreak(s_, qx + SpellRandSigned(500), f);
            // The age is counted up before the fade below may set it to 0 to end the record. The
            // other way round, the increment would bring a finished jewel back.
            r[PARTICLE_AGE] += 1;
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100) + r[kRadiusStep];
            if (r[kRadiusFactor] > 100) r[kRadiusFactor] -= 2;
            r[kOrbitAngle] += r[kOrbitSpeed];
            r[kOrbitSpeed] = ScaleDiv(r[kOrbitSpeed], r[kOrbitSpeedFactor], 100);
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            // Alpha climbs from 0 to exactly 255 in 17 steps of 15. From frame 40 it loses 20 a
            // frame, so a jewel is last drawn on frame 52 with 15 left, and then drops to -5 and
            // is released.
            if (f < 40) {
                if (r[kJewelAlpha] < 255) r[kJewelAlpha] += 15;
            } else {
                r[kJewelAlpha] -= 20;
                if (r[kJewelAlpha] < 0) r[PARTICLE_AGE] = 0;
            }
        });
    }

    CSpell& s_;
    bool jewels_;
    Timing t_;
};

constexpr SpellFile kRisingImages[] = {
    {0, "Content/img1/Spell/Wave02_CY.png"},   {1, "Content/img1/Spell/Wave01B_CY.png"},
    {10, "Content/img1/Spell/Blur01_PH.png"},  {11, "Content/img1/Spell/Spark01_YE.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"}, {20, "Content/img1/Spell/CLine01_CY.png"},
    {30, "Content/img1/Spell/CLine02_CY.png"}, {31, "Content/img1/Spell/CLine02_YE.png"},
    {32, "Content/img1/Spell/Blur01_CY.png"},
};
constexpr SpellFile kRisingSounds[] = {
    {1, "Content/se1/Spell/water004.mp3"},    {2, "Content/se1/Spell/diffusion002.mp3"},
    {11, "Content/se1/Spell/water004_1.mp3"}, {12, "Content/se1/Spell/impact005.mp3"},
    {13, "Content/se1/Spell/light001_2.mp3"}, {14, "Content/se1/Spell/light008_2.mp3"},
};
// The image numbers refer to slots in kRisingImages, and glowFirst matches the 6000 at which
// RisingWaves starts its glow update.
constexpr waverings::RingDraw kRisingRingDraw = {.innerImage = 1,
                                                 .outerImage = 0,
                                                 .count = 2,
                                                 .glowFirst = 6000,
                                                 .scalePerAge = 10,
                                                 .scaleBase = 240,
                                                 .glowImage = 10};

// A glow rising from near (x, y) within 2 degrees of straight up.
void RisingGlow(CSpell& s, int64_t x, int64_t y, int speedSpread, int scaleSpread) {
    // Spawned from 6000, where the glow range of 386 begins, just above its bursts at 4000 to
    // 5999. The callers spawn before UpdateGlowParticles runs for the frame.
    SpawnGlow(s, 6000, kGlowEnd,
              {.x = x,
               .y = y,
               .speed = 100 + SpellRand(speedSpread),
               .speedDivisor = 115 + SpellRand(10),
               .direction = -9000 + SpellRandSigned(200),
               .directionStep = SpellRandSigned(100),
               .rotation = SpellRand(35999),
               .rotationStep = 100 + SpellRand(400),
               .scale = 100 + SpellRand(scaleSpread),
               .scaleDivisor = 115 + SpellRand(10),
               .alpha = 255,
               .alphaStep = 0,
               .image = 10});
}

// Three small bursts lead up to the main impact at frame 48. As in WaveBurst, the object keeps
// nothing between frames: the records and the frame number carry the whole state.
class RisingWaves {
public:
    explicit RisingWaves(CSpell& spell) : s_(spell) {}

    void Run(int f) {
        // From here on the centre is in 1/100 pixel, widened before the multiplication so that the
        // product is formed in 64 bits.
        const int64_t cx = int64_t{s_.TargetCenterX()} * 100;
        const int64_t cy = int64_t{s_.TargetCenterY()} * 100;
        s_.DrawScreenDim(f, 94, 220);
        if (f == 1) {
            LoadSpellFiles(s_, kRisingImages, kRisingSounds, kFullPaths, kFullPaths);
            s_.PlaySound(2);
        }
        // These are the first frames of the three windows in SmallBurst, so a change to one needs
        // the same change in the other.
        if (f == 10 || f == 18 || f == 26) s_.PlaySound(1);
        if (f == 48)
            for (int slot = 11; slot <= 14; ++slot)
                s_.PlaySound(slot);
        // The small bursts and the main impact put their rings into the same block, and the single
        // UpdateRings call below serves both, so this has to run before it.
        SmallBurst(f, cx, cy);
        if (f >= 48 && f <= 52)
            for (int i = 0; i < 10; ++i)
                waverings::SpawnRing(s_, kRingsFirst, kRingsEnd, cx, cy,
                                     {.speedBound = 1200,
                                      .speedUnit = 1,
                                      .widthBase = 300,
                                      .widthSpread = 900,
                                      .factorSpread = 3,
                                      .decrementBase = 12,
                                      .decrementSpread = 12});
        waverings::UpdateRings(s_, kRingsFirst, kRingsEnd, kRisingRingDraw);
        Streaks(f, cx, cy);
        waverings::UpdateStreaks(s_, kStreaksFirst, kStreaksEnd, 8000, 10);
        if (f >= 48 && f <= 52) s_.SpawnBurst(4000, 6000, cx, cy, 180, 24, 1200, 15, 9, 6, 4, 420, -30, 560, -30, 30);
        if (f >= 5 && f <= 63)
            for (int i = 0; i < 2; ++i)
                ScreenGlitter(s_, 6000);
        // Eight glows a frame rise from an area twice as wide as it is high, within 48 by 24
        // pixels of the target, matching the flat look of the rings.
        if (f >= 49 && f <= 63)
            for (int i = 0; i < 8; ++i) {
                const int64_t x = cx + SpellRandSigned(4800);
                const int64_t y = cy + SpellRandSigned(2400);
                RisingGlow(s_, x, y, 30000, 4800);
            }
        // These start one frame ahead of the impact. They use records from 8000 on, inside the
        // range that the update from 6000 covers.
        if (f >= 47 && f <= 55)
            for (int i = 0; i < 5; ++i)
                RisingFromBelow(s_, 8000, 5000, 64000);
        s_.UpdateBurstParticles(4000, 6000);
        s_.UpdateGlowParticles(6000, kGlowEnd, 50, 50);
        // The flash falls from 560 - 480 = 80 at frame 48 to 10 at frame 55.
        if (f >= 48 && f <= 55) FlashWhite(s_, 560 - 10 * int64_t{f});
        SetShake(s_, f >= 48 && f <= 77 ? 2 * (78 - int64_t{f}) : 0);
        s_.HitStop(f, 50, 54, 50);
    }

private:
    // Three small bursts of rings and rising glows, one after the other, above and to the right of the target.
    void SmallBurst(int f, int64_t cx, int64_t cy) {
        // Each window lasts four frames and has its own centre: 120 right and 280 up, then 220
        // right and 220 up, then 140 right and 120 up, in pixels. On other frames the method
        // returns before anything is spawned.
        int64_t bx = 0;
        int64_t by = 0;
        if (f >= 10 && f <= 13) {
            bx = cx + 12000;
            by = cy - 28000;
        } else if (f >= 18 && f <= 21) {
            bx = cx + 22000;
            by = cy - 22000;
        } else if (f >= 26 && f <= 29) {
            bx = cx + 14000;
            by = cy - 12000;
        } else {
            return;
        }
        // Six rings a frame give 24 to a burst. The width spread grows with the frame, from 250 at
        // frame 10 to 345 at frame 29, so later bursts tend to be wider.
        for (int i = 0; i < 6; ++i)
            waverings::SpawnRing(s_, kRingsFirst, kRingsEnd, bx, by,
                                 {.speedBound = 1200,
                                  .speedUnit = 1,
                                  .widthBase = 100,
                                  .widthSpread = 5 * int64_t{f} + 200,
                                  .factorSpread = 4,
                                  .decrementBase = 20,
                                  .decrementSpread = 25});
        for (int i = 0; i < 5; ++i) {
            const int64_t x = bx + SpellRandSigned(2400);
            const int64_t y = by + SpellRandSigned(1200);
            RisingGlow(s_, x, y, 6400, 2400);
        }
    }

    void Streaks(int f, int64_t cx, int64_t cy) {
        // Back to whole pixels. The division loses nothing, since Run made cx and cy by
        // multiplying whole pixels by 100.
        const int64_t tx = cx / 100;
        const int64_t ty = cy / 100;
        if (f >= 48 && f <= 56)
            for (int i = 0; i < 12; ++i) {
                const int64_t x = (tx + SpellRandSigned(80)) * 100;
                // These streaks start 120 to about 240 pixels above the target and fly straight
                // up, so they seem to leave the top of the water.
                const int64_t y = (ty - 120 - SpellRand(120)) * 100;
                const int speed = 8000 + SpellRand(32000);
                waverings::SpawnStreak(s_, kStreaksFirst, kStreaksEnd,
                                       {.x = x,
                                        .y = y,
                                        .speed = speed,
                                        .direction = -9000,
                                        .image = 20,
                                        .mayTriple = false,
                                        .sizeDivisor = 200});
            }
        if (f >= 48 && f <= 54)
            for (int i = 0; i < 6; ++i) {
                const int64_t x = (tx + SpellRandSigned(720)) * 100;
                const int speed = 12000 + SpellRand(36000);
                waverings::SpawnStreak(s_, kStreaksFirst, kStreaksEnd,
                                       {.x = x,
                                        .y = 135000,
                                        .speed = speed,
                                        .direction = -9000,
                                        .image = 20,
                                        .mayTriple = true,
                                        .sizeDivisor = 200});
            }
    }

    CSpell& s_;
};

} // namespace waves19

// The hit frame 48 and the end frame 94 are also written into RisingWaves::Run, so both places
// have to change together.
int AnimateRisingWaves(CSpell& spell, int frame) {
    return RunAnimation<waves19::RisingWaves>(spell, frame, 48, 94);
}

int AnimateWaveBurst(CSpell& spell, int frame, bool jewels) {
    // The constructor of WaveBurst picks its table by the same flag, which keeps the hit and end
    // given here equal to those Run works with.
    const waves19::Timing& t = jewels ? waves19::k385 : waves19::k384;
    return RunAnimation<waves19::WaveBurst>(spell, frame, t.hit, t.end, jewels);
}

} // namespace character19
