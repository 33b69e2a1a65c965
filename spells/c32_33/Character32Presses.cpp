// 647: two small presses slam down beside the target (landing on frames 11 and 26) and a large one on it (frame 60)
// while an orb of light gathers above it; lines and orbs converge on the orb, the orbs leave shards, and glows rise
// from the screen's bottom edge. The press records are never freed: they stay live and invisible.
#include "spells/RisingSpark.h"
#include "spells/c32_33/Character32.h"
#include "spells/c32_33/Character32Parts.h"
#include "spells/effects/falling/FallingPress.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character32 {

namespace presses {

// Press fields: a falling press.
constexpr int kOffset = fallingpress::press::kOffset, kDirection = fallingpress::press::kAngle,
              kScaleX = fallingpress::press::kScaleX, kScaleY = fallingpress::press::kScaleY,
              kAlpha = fallingpress::press::kAlpha;
// Index 3 of an orb's record: how far the orb still is from the point it closes on, in hundredths
// of a pixel. It is read together with kOrbDirection, which holds tenths of a degree, while press
// directions hold hundredths, so the two angles need different converters.
constexpr int kDistance = 3;
// Orb fields.
constexpr int kOrbDirection = 4, kSize = 5, kSpinAngle = 6, kSpin = 7, kDistanceFactor = 8, kSizeFactor = 9,
              kShardFlag = 10;
// Shard fields: a ball of debris.
constexpr int kShardAngle = debrisball::kAngle, kShardSize = debrisball::kSize;

// Maps the frame to a shake strength that jumps on the three landings: 40 at frame 11, 40 again at
// 26 and 72 at 60, each then falling by 2 a frame. From frame 40 it builds by 1 a frame, from 6 up
// to 25 at frame 59. Past frame 95 it returns 0, so the shaking ends however long the frames run
// on.
int Shake(int f) {
    if (f >= 1 && f <= 10) return (f - 1) / 2;
    if (f >= 11 && f <= 25) return 2 * (31 - f);
    if (f >= 26 && f <= 39) return 2 * (46 - f);
    if (f >= 40 && f <= 59) return f - 34;
    if (f >= 60 && f <= 95) return 2 * (96 - f);
    return 0;
}

// Draws one frame. The object is rebuilt for each frame, so whatever must last lives in the
// spell's records, split by index: presses from 0, fog lines from 100, ground rings from 500, orbs
// from 600, shards from 800, bursts from 4000 and glows from 6000. The calls that spawn and update
// one kind have to name the same range, and ranges must not overlap, because the fields mean
// different things in each.
class Presses {
public:
    // Dereferences the system pointer, so the caller has to check it first, as AnimatePresses
    // does.
    explicit Presses(CSpell& s) : s_(s), sys_(*s.system) {}

    // Presses and orbs are handled before the passes that draw what they spawn (ground rings,
    // bursts, shards and glows), so a new effect is picked up in the frame that spawned it. Moving
    // an update above its spawner would delay it by a frame.
    void Run(int frame) {
        const int64_t f = frame; // the battle animates on far past the end: formulas in 64 bits
        frame_ = f;
        if (f == 1) Load();
        s_.DrawScreenDim(f, 100, 210);
        tx_ = s_.TargetX();
        ty_ = s_.TargetY();
        if (f >= 20 && f <= 59) Gathering(f);
        // Gathering leaves the draw brightness at 25 for its dark copy. Without this reset the
        // core and everything after it would be drawn almost black.
        plat::SetDrawBright(255, 255, 255);
        if (f >= 20 && f <= 59) {
            // Blend value and scale both start from 0 at frame 20, so the core grows out of
            // nothing: frame 30 gives 120 and 0.2. The two identical additive passes double its
            // light.
            SpellBlend(plat::kBlendAdd, 12 * (f - 20));
            for (int i = 0; i < 2; ++i)
                DrawRotated(s_, tx_, ty_ - 80, 0.02 * (f - 20), Degrees(12.0 * f), 60);
        }
        // The two small presses. The landing point is picked around the target in pixels and
        // stored in hundredths. The offset of 160000 is used up by ten steps of 16000, which puts
        // the landings ten frames later, at 11 and 26, where Shake jumps.
        if (f == 1 || f == 16) {
            const int64_t x = int64_t{tx_ + SpellRandSigned(240)} * 100;
            SpawnPress(x, int64_t{ty_ + SpellRandSigned(60)} * 100, 160000, -16000, 500);
        }
        // The large press has a longer way to fall but a larger step, so it also takes ten frames:
        // 200000 / 20000 = 10, landing at 60. Shake, the flash, hitFrame and the freeze of the
        // orbs are all timed to that frame, so a change here has to be carried over to them.
        if (f == 50) SpawnPress(int64_t{tx_} * 100, int64_t{ty_} * 100, 200000, -20000, 800);
        PressUpdate();
        if (f >= 30 && f <= 59)
            for (int i = 0; i < 12; ++i)
                SpawnFogLine(s_, 100, 500, int64_t{tx_} * 100, int64_t{ty_ - 80} * 100);
        UpdateFogLines(s_, 100, 500, 41, 40);
        UpdateGroundRings(s_, 500, 600, 50);
        if (f >= 25 && f <= 39)
            for (int i = 0; i < 5; ++i)
                SpawnOrb();
        Orbs();
        s_.UpdateBurstParticles(4000, 6000);
        Shards();
        RisingGlows(f);
        s_.UpdateGlowParticles(6000, 10000, 30, 30);
        // The flash starts on the large landing at 100 and loses 10 a frame, ending at 10 on frame
        // 69.
        if (f >= 60 && f <= 69) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 100 - 10 * (f - 60));
        sys_.shakeRequest = Shake(f);
        s_.HitStop(f, 53, 58, 35);
        s_.HitStop(f, 66, 70, 50);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, "Content/se1/Spell/00647.ogg");
        // The number in each entry is the image slot that the drawing code refers to, for example
        // 0 for the press, 3 for its ring, 10 for the glows and 60 for the ball. Renumbering an
        // entry means changing those calls too. Loading happens on frame 1 alone, and later frames
        // rely on it.
        constexpr SpellFile kImages[] = {
            {0, "Content/img1/Spell/Press01_PU.png"},    {1, "Content/img1/Spell/Blur01_PU.png"},
            {3, "Content/img1/Spell/SRing02Big_PU.png"}, {10, "Content/img1/Spell/Blur01_PU.png"},
            {11, "Content/img1/Spell/Spark01_BL.png"},   {12, "Content/img1/Spell/Spark02_WH.png"},
            {20, "Content/img1/Spell/CLine02_PU.png"},   {21, "Content/img1/Spell/CLine02_BL.png"},
            {22, "Content/img1/Spell/Blur01_PU.png"},    {30, "Content/img1/Spell/SRing01_PU.png"},
            {31, "Content/img1/Spell/SRing01B_PU.png"},  {40, "Content/img1/Spell/CLine01_PU.png"},
            {41, "Content/img1/Spell/Fog01C_PU.png"},    {50, "Content/img1/Spell/SRing03_PU.png"},
            {60, "Content/img1/Spell/Ball01_PU.png"},
        };
        LoadImageFiles(s_, kImages);
    }

    // The orb of light gathering above the target: a ring and a ball over a darkened copy.
    void Gathering(int f) {
        // Ring, ball and dark copy share one angle and grow in step. At frame 40, d is 20, so the
        // scales are 4.8, 3.6 and 3.2.
        const double turn = Degrees(12.0 * f), d = f - 20;
        BlendAlpha(12 * (f - 20));
        DrawRotated(s_, tx_, ty_ - 80, 2.4 + 0.12 * d, turn, 3);
        DrawRotated(s_, tx_, ty_ - 80, 1.8 + 0.09 * d, turn, 60);
        // The dark copy is drawn last and is a little smaller than the ball, so it covers the
        // middle and leaves a bright rim.
        plat::SetDrawBright(25, 25, 25);
        DrawRotated(s_, tx_, ty_ - 80, 1.6 + 0.08 * d, turn, 60);
    }

    void SpawnPress(int64_t x, int64_t y, int offset, int step, int scale) {
        fallingpress::Spawn(s_, 0, 100, x, y, offset, step, scale);
    }

    // Takes a position in hundredths of a pixel. The height is a third of the width, so the ring
    // looks as if it lies on the ground, and 12 degrees a frame turns it once in 30 frames.
    void Ring(int64_t x, int64_t y, int64_t alpha, double scaleX) {
        BlendAdd(alpha);
        DrawTransformed(s_, SpellPixels(x), SpellPixels(y), scaleX, scaleX / 3, Degrees(12.0 * frame_), 3);
    }

    // Draws each press and spawns its effects according to its age. The slot number tells the
    // presses apart: 0 and 1 are the small ones, 2 the large one. That works because they are
    // spawned in that order and their records are kept, so no slot is handed out twice.
    void PressUpdate() {
        for (int i = 0; i < 100; ++i) {
            SpellInt* r = s_.Particle(i);
            if (!r || r[PARTICLE_AGE] < 1) continue;
            // The record's position is the landing point. The press itself is drawn away from it
            // by the remaining offset along its direction, and px, py reach the landing point when
            // the offset is 0.
            const double dir = Hundredths(r[kDirection]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[kOffset], dir);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kOffset], dir);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            for (int k = 0; k < 3; ++k)
                sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kScaleX]) / 500,
                                        static_cast<double>(r[kScaleY]) / 500, dir, s_.Image(0), 1);
            const int64_t age = r[PARTICLE_AGE], scale = r[kScaleX];
            // The large press gets an extra, wider ring that fades faster: its blend value drops
            // from 300 to 20 in seven frames, while the ring below needs twenty frames to reach 0.
            if (i == 2 && age >= 10) Ring(px, py, 300 - 40 * (age - 10), 8 + 1.5 * static_cast<double>(age - 10));
            if (age >= 10) Ring(px, py, 300 - 15 * (age - 10), 5 + 0.12 * static_cast<double>(age - 10));
            // Glows trail upward from the falling press, within 5 degrees of straight up (-9000 is
            // -90 degrees). Later slots emit for longer: up to age 13, 16 and 19.
            if (age < 14 + 3 * i)
                for (int k = 0; k < 8; ++k)
                    SpawnGlow(s_, 6000, 10000,
                              {.x = px + SpellRandSigned(16000),
                               .y = py - SpellRand(32000),
                               .speed = 100 + SpellRand(10000),
                               .speedDivisor = 110 + SpellRand(15),
                               .direction = SpellRandSigned(500) - 9000,
                               .directionStep = SpellRandSigned(100),
                               .rotation = SpellRand(35999),
                               .rotationStep = 100 + SpellRand(400),
                               .scale = 100 + SpellRand(5 * scale),
                               .scaleDivisor = 110 + SpellRand(10),
                               .alpha = 3000,
                               .alphaStep = 0,
                               .image = 10});
            // The splash after landing: directions spread 90 degrees to either side of straight
            // up, so glows fill the upper half circle. Sizes scale with the press, so the large
            // one throws bigger glows.
            if (age >= 12 && age <= 16 + 2 * i)
                for (int k = 0; k < 15; ++k)
                    SpawnGlow(s_, 6000, 10000,
                              {.x = px + SpellRandSigned(4000),
                               .y = py + SpellRandSigned(2000),
                               .speed = 100 + SpellRand(12000),
                               .speedDivisor = 110 + SpellRand(15),
                               .direction = SpellRandSigned(9000) - 9000,
                               .directionStep = SpellRandSigned(100),
                               .rotation = SpellRand(35999),
                               .rotationStep = 100 + SpellRand(400),
                               .scale = 100 + SpellRand(10 * scale),
                               .scaleDivisor = 115 + SpellRand(10),
                               .alpha = 3000,
                               .alphaStep = -100,
                               .image = 10});
            // Bursts start from the landing point, not from px, py.
            const int x = ScaleDiv(r[PARTICLE_X], 1, 1), y = ScaleDiv(r[PARTICLE_Y], 1, 1);
            if (i < 2 && age >= 12 && age <= 14)
                s_.SpawnBurst(4000, 6000, x, y, 120, 16, 800, 15, 9, 6, 4, 420, -30, 560, -30, 20);
            if (i == 2 && age >= 12 && age <= 18)
                s_.SpawnBurst(4000, 6000, x, y, 240, 32, 4800, 16, 8, 10, 5, 400, -20, 500, -25, 20);
            // One ground ring a frame from age 10, so slots 0, 1 and 2 leave 3, 6 and 9 rings.
            if (age >= 10 && age <= 12 + 3 * i) SpawnGroundRing(s_, 500, 600, r[PARTICLE_X], r[PARTICLE_Y], scale);
            // Advancing comes last so that the sprite, its rings and its glows all use the same
            // position and age within a frame.
            fallingpress::Advance(r, 24, 20);
        }
    }

    // Places an orb 1600 pixels or more from the orb of light, in a random direction. If no record
    // is free, the orb is simply left out.
    void SpawnOrb() {
        SpellInt* r = s_.SpawnRecord(600, 800);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx_} * 100;
        r[PARTICLE_Y] = int64_t{ty_ - 80} * 100;
        r[kDistance] = 160000 + SpellRand(320000);
        r[kOrbDirection] = SpellRand(3599);
        r[kSize] = 1000 + SpellRand(2000);
        r[kSpinAngle] = SpellRand(3599);
        r[kSpin] = SpellRand(48) - 24;
        r[kDistanceFactor] = 96 - SpellRand(8);
        r[kSizeFactor] = 92 - SpellRand(6);
        r[kShardFlag] = SpellRand(2);
        // Orbs with a nonzero flag close in faster, keeping 4 percent less of their distance each
        // frame, and leave no shard when they end.
        if (r[kShardFlag] != 0) r[kDistanceFactor] -= 4;
    }

    // An orb's direction stays as spawned, so it moves in along a straight line while its second
    // image spins. Position is worked out before the distance shrinks, so glows and shard appear
    // where the orb was just drawn.
    void Orbs() {
        s_.ForEachLive(600, 800, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double dir = Tenths(r[kOrbDirection]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[kDistance], dir);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[kDistance], dir);
            SpellBlend(plat::kBlendAdd, 255);
            const double size = static_cast<double>(r[kSize]) / 500;
            DrawRotated(s_, SpellPixels(px), SpellPixels(py), size, 0, 11);
            DrawRotated(s_, SpellPixels(px), SpellPixels(py), size, Tenths(r[kSpinAngle]), 12);
            ++r[PARTICLE_AGE];
            // Until the large press lands, the distance shrinks by a percentage: 160000 with
            // factor 90 becomes 144000. From frame 60 the orbs stay where they are and just go on
            // shrinking and spinning.
            if (frame_ < 60) r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100);
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            if (r[kSize] < 0) r[PARTICLE_AGE] = 0;
            r[kSpinAngle] += r[kSpin];
            const int64_t grown = r[kSize];
            for (int i = 0; i < 3; ++i)
                SpawnGlow(s_, 6000, 10000,
                          {.x = px + SpellRandSigned(1200),
                           .y = py + SpellRandSigned(1200),
                           .speed = 100,
                           .speedDivisor = 115 + SpellRand(10),
                           .direction = SpellRand(35999),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(2 * grown),
                           .scaleDivisor = 115 + SpellRand(10),
                           .alpha = 2000,
                           .alphaStep = -100,
                           .image = 10});
            // The return leaves this record's callback, not the loop over the orbs. On the last
            // update an orb with flag 0 hands its position to a shard, then age 0 frees its slot.
            // Shards go into another index range, so spawning one does not disturb this loop.
            if (r[PARTICLE_AGE] != 43) return;
            if (r[kShardFlag] == 0) SpawnShard(px, py);
            r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnShard(int64_t x, int64_t y) { SpawnDebrisBall(s_, 800, 1000, x, y); }

    void DrawShard(const SpellInt* r, double divisor) {
        DrawRotatedAt(s_, r, static_cast<double>(r[kShardSize]) / divisor, Tenths(r[kShardAngle]), 60);
    }

    // Runs two passes so that the dark copies of all shards lie beneath all the glowing ones; in a
    // single pass a later shard's dark copy could cover an earlier shard's light. The smaller
    // divisor gives the larger copy: size 1320 is drawn at 1.65 with 800 and at 2 with 660.
    void Shards() {
        s_.ForEachLive(800, 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAlpha, 255);
            plat::SetDrawBright(50, 50, 50);
            DrawShard(r, 800);
            DrawShard(r, 660);
            SpellBlend(plat::kBlendNone, 255);
            plat::SetDrawBright(255, 255, 255);
        });
        s_.ForEachLive(800, 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, 66);
            DrawShard(r, 800);
            SpellBlend(plat::kBlendNone, 255);
            // Shards move in the second pass alone, so both passes draw them at the same place.
            AdvanceDebrisBall(r);
        });
    }

    void RisingGlow(int64_t x) {
        SpawnRisingSparkAt(s_, 6000, 10000, x, 10, 255, 0, kRisingSparkY, kRisingSparkRanges);
    }

    // Glows rising from the bottom edge near the target, then from anywhere along it, in six bursts of frames.
    void RisingGlows(int f) {
        struct Band {
            int first, last, count;
            bool nearTarget;
        };
        // Bands overlap and add up: frame 10 spawns 4 glows near the target and 3 along the edge,
        // and frame 80 just the last 3.
        constexpr Band kBands[] = {
            {.first = 9, .last = 13, .count = 4, .nearTarget = true},
            {.first = 24, .last = 29, .count = 4, .nearTarget = true},
            {.first = 58, .last = 75, .count = 6, .nearTarget = true},
            {.first = 8, .last = 13, .count = 3, .nearTarget = false},
            {.first = 24, .last = 29, .count = 3, .nearTarget = false},
            {.first = 58, .last = 85, .count = 3, .nearTarget = false},
        };
        for (const Band& b : kBands)
            if (f >= b.first && f <= b.last)
                for (int i = 0; i < b.count; ++i)
                    RisingGlow(b.nearTarget ? int64_t{tx_ + SpellRandSigned(240)} * 100
                                            : int64_t{SpellRand(2112)} * 100);
    }

    CSpell& s_;
    CGameSystem& sys_;
    int tx_ = 0, ty_ = 0;
    // Set by Run before anything else, since Ring and Orbs read it instead of taking the frame as
    // a parameter.
    int frame_ = 0;
};

} // namespace presses

// Sets the timing and draws the frame. Without a system nothing is drawn, but the frame result is
// still returned, so the spell's timing does not depend on drawing. The hit comes two frames after
// the large press lands.
int AnimatePresses(CSpell& spell, int frame) {
    spell.endFrame = 100;
    spell.hitFrame = 62;
    if (spell.system) presses::Presses(spell).Run(frame);
    return spell.FrameResult(frame);
}

} // namespace character32
