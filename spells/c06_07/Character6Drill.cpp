// Spell 127's animation: three rings of light open one after another near the target, each launching an orange
// streak through itself and bursting into sparks, while a drill falls from above, hovers on the target drilling
// (throwing crescent shards and sideways spark fans), then plunges on through it with a white flash and a shake. The
// hit lands on frame 15; done from frame 46.
//
// Records of 20 ints: 0-99 rings, 100-199 streaks, 200-999 afterimages, 1000-1099 the drill, 1100-1499 shards,
// 6000-7999 bursts, 8000-9999 glows. Rings, streaks and the drill are never freed.
#include "spells/c06_07/Character6.h"

#include "system/CGameSystem.h"

namespace character6 {

namespace drill {

// Each range is a separate pool of records, and the pool decides which method runs a record and
// what its fields beyond position and age mean. Ends are exclusive: 100 closes the rings and opens
// the streaks. Pools must not overlap, or two methods would read the same ints as different
// fields.
constexpr int kRingFirst = 0, kRingEnd = 100;
constexpr int kStreakFirst = 100, kStreakEnd = 200;
constexpr int kAfterFirst = 200, kAfterEnd = 1000;
constexpr int kDrillFirst = 1000, kDrillEnd = 1100;
constexpr int kShardFirst = 1100, kShardEnd = 1500;
constexpr int kBurstFirst = 6000, kBurstEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// In hundredths of a pixel per frame, the unit positions use, so 16000 is 160 px.
constexpr int kDrillSpeed = 16000;
// In hundredths of a degree. Screen y grows downward, so 9000 (90 degrees) points straight down.
constexpr int kDrillDirection = 9000;
constexpr int kDrillScale = 1200; // 1/1000

constexpr int kRingAngle = 3;
namespace streak {
// Field 3 is the angle in a ring, the speed in a streak and the width in a flake, so a record must
// only be read with the names that belong to its pool.
constexpr int kSpeed = 3, kSpeedFactor = 4;
constexpr int kDirection = 5;
constexpr int kWidth = 6, kHeight = 7;
constexpr int kWidthFactor = 8, kHeightFactor = 9;
constexpr int kLineAlpha = 10;
} // namespace streak
// Afterimages and shards.
namespace flake {
// Sizes are image scales in thousandths and the angle is in hundredths of a degree. Streak copies
// its own width and angle straight into an afterimage because the units match.
constexpr int kWidth = 3, kHeight = 4;
constexpr int kAngle = 5;
constexpr int kAlpha = 6;
} // namespace flake

// Everything that lasts from one frame to the next lives in the spell's records; the object itself
// holds two references, so a fresh instance can carry on from any frame.
class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    // The order of the passes matters. Rings launch streaks and streaks leave afterimages, so each
    // parent's pass comes before its child's and the new record is picked up in the same frame.
    // The burst and glow updates come last, after the passes that feed them.
    void Run(int f) {
        s_.DrawScreenDim(f, 46, 210);
        if (f == 1) {
            Load();
            for (int i = 0; i < 4; ++i)
                s_.PlaySound(i);
        }
        // Each spawn stands just before the pass over its own pool, so the new ring starts moving
        // on its spawn frame.
        if (f == 12 || f == 15 || f == 18) SpawnRing();
        s_.ForEachLive(kRingFirst, kRingEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Ring(r); });
        s_.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Streak(r); });
        s_.ForEachLive(kAfterFirst, kAfterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Afterimage(r); });
        CentreFlash(f);
        // Shards run before the drill that throws them. A shard frees itself on its first pass, so
        // the drill refills the pool just emptied and at most one frame's shards, 14 of 400
        // records, are live at once.
        s_.ForEachLive(kShardFirst, kShardEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Shard(r); });
        if (f == 8) SpawnDrill();
        s_.ForEachLive(kDrillFirst, kDrillEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Drill(r); });
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // The white falls from 60 on frame 22 to 4 on frame 29. These frames and those of the
        // shake are plain numbers, while the drill moves by its own age, so a change to its spawn
        // frame or hover ages has to be carried over here by hand.
        if (f >= 22 && f <= 29) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 236 - 8 * f);
        // Written on every frame, so it also returns the shake to 0. It holds 20 while the drill
        // works, jumps to 40 on frame 22 and then loses 4 a frame, down to 4 on frame 31.
        sys_.shakeRequest = f >= 14 && f <= 21 ? 20 : f >= 22 && f <= 31 ? (32 - f) * 4 : 0;
        s_.HitStop(f, 15, 18, 50);
    }

private:
    void Load() {
        static constexpr SpellFile kImages[] = {
            {0, "SRing01_YE"},  {1, "Blur01_OR"},   {2, "Blur01_RE"},  {3, "SRing01B_YE"},     {10, "CLine01_OR"},
            {11, "Fog01_OR"},   {20, "Drill01_BL"}, {21, "Blur01_CY"}, {22, "SlashMoon01_CY"}, {30, "CLine02_RE"},
            {31, "CLine02_OR"}, {32, "Blur01_OR"},  {40, "Blur01_RE"}, {41, "Spark01_YE"},     {42, "Spark02_WH"}};
        LoadImageFiles(s_, kImages, kSpellImageStems);
        // The position in this array is the sound's slot, and Run plays slots 0 to 3 right after
        // loading.
        const char* sounds[] = {"charge004_1.mp3", "00025_4.mp3", "00026_2.ogg", "impact005.mp3"};
        LoadSoundsBySlot(s_, sounds);
    }

    void Glow(const GlowSpawn& g) { SpawnGlow(s_, kGlowFirst, kGlowEnd, g); }

    void SpawnRing() {
        SpellInt* r = s_.SpawnRecord(kRingFirst, kRingEnd);
        if (!r) return;
        // Up to 200 px off the target's centre on each axis. Widening to 64 bits before the
        // multiplication keeps the conversion to hundredths from overflowing an int.
        r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + RS(200)) * 100;
        r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + RS(200)) * 100;
        // The ring itself is drawn unrotated; this angle only sets the line along which its streak
        // flies.
        r[kRingAngle] = R(35999);
    }

    void Ring(SpellInt* r) {
        ++r[PARTICLE_AGE];
        const int64_t a = r[PARTICLE_AGE], x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        if (a <= 5) {
            // Two rings closing in to nothing over a soft glow.
            BlendAdd(50 * a);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), 1.0, 0, 1);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), 0.5, 0, 1);
            BlendAdd(40 * a);
            // The scale shrinks from 4.8 at age 1 to exactly 0 at age 5, while the alpha rises
            // with age.
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), 6.0 - 1.2 * static_cast<double>(a), 0, 3);
            BlendAdd(20 * a);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), 6.0 - 1.2 * static_cast<double>(a), 0, 0);
        } else {
            // The opened ring starts at alpha 380 and scale 2.6 at age 6, and its alpha reaches 0
            // at age 25 while it keeps growing.
            BlendAdd(500 - 20 * a);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), 2.0 + 0.1 * static_cast<double>(a), 0, 2);
            DrawRotated(s_, SaturateInt(x), SaturateInt(y), 0.5, 0, 1);
        }
        // The streak needs a head start. It covers about 932 px in five steps and 1078 px in six,
        // so it passes the ring, 960 px away, around ages 6 and 7, when the ring bursts. Changing
        // the streak's speed, its slowdown or this age breaks that timing.
        if (a == 2) LaunchStreak(r);
        if (a == 6 || a == 7)
            s_.SpawnBurst(kBurstFirst, kBurstEnd, r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(), 120, 16, 800, 15, 9, 6, 4,
                          420, -30, 560, -30, 30);
        if (a >= 6 && a <= 9)
            for (int i = 0; i < 8; ++i)
                Glow({.x = r[PARTICLE_X] + RS(2000),
                      .y = r[PARTICLE_Y] + RS(2000),
                      .speed = R(4500) + 500,
                      .speedDivisor = R(15) + 115,
                      .direction = R(35999),
                      .directionStep = RS(100),
                      .rotation = R(35999),
                      .rotationStep = R(400) + 100,
                      .scale = R(1500) + 100,
                      .scaleDivisor = R(10) + 115,
                      .alpha = 255,
                      .alphaStep = 0,
                      .image = 40});
    }

    // From 960 px on the far side of the ring, flying toward and through it.
    void LaunchStreak(const SpellInt* ring) {
        SpellInt* r = s_.SpawnRecord(kStreakFirst, kStreakEnd);
        if (!r) return;
        using namespace streak;
        // Half a turn from the flight direction, so the start point lies behind the ring and the
        // ring's own angle leads back through its centre.
        const double back = Hundredths(ring[kRingAngle] + 18000);
        r[PARTICLE_X] = ring[PARTICLE_X] + PolarX(96000, back);
        r[PARTICLE_Y] = ring[PARTICLE_Y] + PolarY(96000, back);
        r[kDirection] = ring[kRingAngle];
        r[kSpeed] = 21000;
        r[kSpeedFactor] = 95;
        r[kWidth] = 4000;
        r[kHeight] = 1800;
        r[kWidthFactor] = 97;
        r[kHeightFactor] = 95;
        r[kLineAlpha] = 1;
    }

    void Streak(SpellInt* r) {
        using namespace streak;
        // The age before the increment sets the drawing; the later copy, taken after it, sets what
        // is spawned.
        const int64_t b = r[PARTICLE_AGE];
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double direction = Hundredths(r[kDirection]);
        BlendAdd(300 - 20 * b);
        sys_.DrawRotatedImageXY(x, y, Ratio(r[kWidth], 300) + 1.0, Ratio(r[kHeight], 3000) + 0.2, direction,
                                s_.Image(11), 1);
        // The bright line starts almost invisible and gains 35 a frame while the fog behind it
        // loses 20, so the streak seems to sharpen as it flies.
        BlendAdd(r[kLineAlpha]);
        sys_.DrawRotatedImageXY(x, y, Ratio(r[kWidth], 1000), Ratio(r[kHeight], 1000), direction, s_.Image(10), 1);
        ++r[PARTICLE_AGE];
        Step(r, PARTICLE_X, PARTICLE_Y, r[kSpeed], direction);
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
        // The percentage itself drops by one each frame, so the streak brakes ever harder: 21000,
        // 19950, 18753, 17440. The width factor drops by three, which shortens the streak faster
        // than it thins.
        r[kSpeedFactor] -= 1;
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
        r[kHeight] = ScaleDiv(r[kHeight], r[kHeightFactor], 100);
        r[kWidthFactor] -= 3;
        r[kHeightFactor] -= 1;
        r[kLineAlpha] += 35;
        const int64_t age = r[PARTICLE_AGE];
        // Ends the trail just before the fog's alpha reaches 0 at age 15. The streak stays live
        // and keeps moving.
        if (age > 14) return;
        // Both copies get the same place and size, so additive blending doubles their brightness.
        // When the pool is full the second try is skipped.
        for (int i = 0; i < 2; ++i) {
            SpellInt* after = s_.SpawnRecord(kAfterFirst, kAfterEnd);
            if (!after) break;
            after[PARTICLE_X] = r[PARTICLE_X];
            after[PARTICLE_Y] = r[PARTICLE_Y];
            after[flake::kWidth] = r[kWidth];
            after[flake::kHeight] = r[kHeight] / 2;
            after[flake::kAngle] = r[kDirection];
            after[flake::kAlpha] = 300;
        }
        // The trail thins with age through integer division: 9 glows at age 2, 3 at age 14.
        for (int64_t i = 0; i < 10 - age / 2; ++i)
            Glow({.x = r[PARTICLE_X] + RS(1000),
                  .y = r[PARTICLE_Y] + RS(4000),
                  .speed = R(6400) + 100,
                  .speedDivisor = R(15) + 110,
                  .direction = SaturateInt(r[kDirection] + RS(100)),
                  .directionStep = RS(100),
                  .rotation = R(35999),
                  .rotationStep = R(400) + 100,
                  .scale = R(640) + 160,
                  .scaleDivisor = R(10) + 106,
                  .alpha = 255,
                  .alphaStep = 0,
                  .image = 40});
    }

    void Afterimage(SpellInt* r) {
        using namespace flake;
        BlendAdd(r[kAlpha]);
        DrawRotatedXYAt(s_, r, Ratio(r[kWidth], 1000) + 0.12, Ratio(r[kHeight], 1000), Hundredths(r[kAngle]), 10);
        ++r[PARTICLE_AGE];
        // From 300 in steps of 20, an afterimage is drawn 16 times, the last at alpha 0. It then
        // drops below zero, and setting the age to 0 frees the record.
        r[kAlpha] -= 20;
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    void CentreFlash(int f) {
        const double m = CGameSystem::RandomStep(1.0, 0.01);
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        White();
        if (f >= 14 && f <= 24) {
            BlendAdd(255);
            sys_.DrawRotatedImageXY(cx, cy, 6 * m, 6 * m, 0, s_.Image(21), 1);
        }
        // Frame 24 draws both the round flash and this flat one, which bridges the change. The
        // alpha here goes from 300 on frame 24 to 0 on frame 34.
        if (f >= 24) {
            BlendAdd(1020 - 30 * int64_t{f});
            sys_.DrawRotatedImageXY(cx, cy, 6.0, 1.6, 0, s_.Image(21), 1);
            sys_.DrawRotatedImageXY(cx, cy, 2.0, 0.8, 0, s_.Image(21), 1);
        }
    }

    // Every shard is drawn once, on the frame after its spawn.
    void Shard(SpellInt* r) {
        using namespace flake;
        BlendAdd(r[kAlpha]);
        White();
        DrawTransformed(s_, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), Ratio(r[kWidth], 1000),
                        Ratio(r[kHeight], 1000), Hundredths(r[kAngle]), 22);
        r[PARTICLE_AGE] = 0;
    }

    void SpawnDrill() {
        SpellInt* r = s_.SpawnRecord(kDrillFirst, kDrillEnd);
        if (!r) return;
        // The drill's direction plus half a turn, so it starts 1200 px straight above the target.
        // The 9000 must stay equal to the drill's direction constant, or the fall would miss the
        // centre.
        const double above = Hundredths(9000 + 18000);
        r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100 + PolarX(120000, above);
        r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100 + PolarY(120000, above);
    }

    void Drill(SpellInt* r) {
        // The position is copied before the move, so this frame's glows start where the drill is
        // drawn now.
        const int64_t d = r[PARTICLE_AGE], px = r[PARTICLE_X], py = r[PARTICLE_Y];
        const int x = SpellPixels(px), y = SpellPixels(py);
        const double angle = Hundredths(kDrillDirection);
        const double glowScale = kDrillScale / 330.0;
        BlendAdd(255);
        White();
        sys_.DrawRotatedImageXY(x, y, glowScale, glowScale / 3, angle, s_.Image(21), 1);
        sys_.DrawRotatedImage(x, y, kDrillScale / 1000.0, angle, s_.Image(20), 1, 0, 1);
        if (d >= 2)
            for (int i = 0; i < 10; ++i)
                Glow({.x = px + RS(2400),
                      .y = py + RS(9600),
                      .speed = R(2000) + 200,
                      .speedDivisor = R(10) + 120,
                      .direction = kDrillDirection,
                      .directionStep = RS(200),
                      .rotation = R(35999),
                      .rotationStep = R(400) + 100,
                      .scale = R(800) + 100,
                      .scaleDivisor = R(5) + 110,
                      .alpha = 255,
                      .alphaStep = 0,
                      .image = 40});
        if (d >= 4 && d <= 13) Fans();
        // Age 14 is the frame of the last slow step, so this downward spray, within 45 degrees to
        // either side, marks the start of the plunge.
        if (d == 14)
            for (int i = 0; i < 50; ++i)
                Glow({.x = px + RS(2400),
                      .y = py + RS(2400),
                      .speed = R(20000) + 500,
                      .speedDivisor = R(10) + 125,
                      .direction = kDrillDirection + RS(4500),
                      .directionStep = RS(200),
                      .rotation = R(35999),
                      .rotationStep = R(400) + 100,
                      .scale = R(3000) + 500,
                      .scaleDivisor = R(5) + 120,
                      .alpha = 255,
                      .alphaStep = 0,
                      .image = 40});
        // From here on the new age counts. Steps 8 to 15 move 16 px each, 128 px in all, which is
        // less than a single normal step of 160 px.
        ++r[PARTICLE_AGE];
        const int64_t e = r[PARTICLE_AGE];
        // It hovers over the target while drilling.
        Step(r, PARTICLE_X, PARTICLE_Y, e >= 8 && e <= 15 ? kDrillSpeed / 10 : kDrillSpeed, angle);
        // Shards are spawned after the move because they are drawn on the next frame, when the
        // drill is drawn at this new position. Spawned earlier, they would lag one step behind it.
        for (int i = 0; i < 10; ++i)
            SpawnShard(r, e, false);
        if (e >= 7 && e <= 17)
            for (int i = 0; i < 4; ++i)
                SpawnShard(r, e, true);
    }

    // Glows fanning out to the right, to the left and all round from the target centre.
    void Fans() {
        const int64_t cx = int64_t{s_.TargetCenterX()} * 100, cy = int64_t{s_.TargetCenterY()} * 100;
        for (int side = 0; side < 2; ++side) {
            // Added to the drill's 9000 this gives 0 (right) for the first side and 18000 (left)
            // for the second, each with a spread of 16 degrees either way.
            const int turn = side == 0 ? -9000 : 9000;
            for (int i = 0; i < 10; ++i)
                Glow({.x = cx,
                      .y = cy,
                      .speed = R(20000) + 2000,
                      .speedDivisor = R(10) + 120,
                      .direction = kDrillDirection + turn + RS(1600),
                      .directionStep = RS(200),
                      .rotation = R(35999),
                      .rotationStep = R(400) + 100,
                      .scale = R(4000) + 500,
                      .scaleDivisor = R(5) + 125,
                      .alpha = 255,
                      .alphaStep = 0,
                      .image = 40});
        }
        for (int i = 0; i < 10; ++i)
            Glow({.x = cx,
                  .y = cy,
                  .speed = R(10000) + 500,
                  .speedDivisor = R(10) + 125,
                  .direction = RS(35999),
                  .directionStep = RS(200),
                  .rotation = R(35999),
                  .rotationStep = R(400) + 100,
                  .scale = R(2000) + 100,
                  .scaleDivisor = R(5) + 115,
                  .alpha = 255,
                  .alphaStep = 0,
                  .image = 40});
    }

    void SpawnShard(const SpellInt* drill, int64_t e, bool large) {
        (void)R(large ? 5 : 2); // a draw the shard does not use; it keeps the sequence of the random numbers
        const int64_t r = R(32000);
        SpellInt* s = s_.SpawnRecord(kShardFirst, kShardEnd);
        // All random draws come before the null check, so a full pool uses up as many random
        // numbers as a successful spawn.
        const int rotation = R(35999);
        if (!s) return;
        using namespace flake;
        s[PARTICLE_X] = drill[PARTICLE_X];
        // Small shards lie anywhere from 160 px below the drill's position to 160 px above it;
        // large ones stay in the lowest 32 px of that span, around the tip.
        s[PARTICLE_Y] = drill[PARTICLE_Y] + 16000 - (large ? r / 10 : r);
        // The same draw sets height and width, so small shards form a cone: scale 0.33 at the
        // bottom, 1.396 at the top. Large ones also grow with age, from 0.2 at age 7 to 6.8 at age
        // 17 for a draw of 0. Callers must not ask for a large one before age 7, as the age term
        // would turn negative.
        s[kWidth] = large ? (r / 30 + 100 + (e - 7) * 330) * 2 : r / 30 + 330;
        s[kHeight] = s[kWidth] / 3;
        s[kAngle] = rotation;
        s[kAlpha] = 500;
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace drill

int AnimateDrill(CSpell& spell, int frame) {
    return RunAnimation<drill::Animation>(spell, frame, 15, 46);
}

} // namespace character6
