// Character 7's gauge pushes (spells 147 and 148): a flat spinning circle under the target with two soft glows above
// it, and a volley of light streaks shooting up from below the screen past the target, shedding sparks. Spell 148
// adds a drifting mist around the target and four feathers spiralling out from its centre.
//
// Records of 20 ints:
//   1-199      mist (148; never freed)           500-599    feathers (148)
//   7000-7999  streaks                           8000-9999  sparks of the streaks and feathers
#include "spells/c06_07/Character7.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/CirclingSpirits.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/CGameSystem.h"

namespace character7 {

namespace character7gauge {

// Each End is exclusive, so mist uses records 1 to 199. The ranges must not overlap, because each
// is walked by its own update code. The spark range is shared on purpose: streaks and feathers
// both spawn into it, and one glow update moves the lot.
constexpr int kMistFirst = 1, kMistEnd = 200;
constexpr int kFeatherFirst = 500, kFeatherEnd = 600;
constexpr int kStreakFirst = 7000, kStreakEnd = 8000;
constexpr int kSparkFirst = 8000, kSparkEnd = 10000;

// A puff of mist drifting and flattening out around the target.
namespace mist {
constexpr int kDirection = 3; // degrees
constexpr int kSpeed = 4;     // 1/100 pixel per frame, x 100 / 122 each frame
constexpr int kScale = 5;     // 1/1000
constexpr int kAngle = 6;     // 1/10 degree
constexpr int kAlpha = 7;
constexpr int kAngleStep = 8;
} // namespace mist
// A feather orbiting a fixed centre on a flat ellipse whose radius grows (a spinning circling spirit): what its draws
// read.
namespace feather {
constexpr int kCentreX = 1;
constexpr int kCentreY = 2;
constexpr int kRadius = 3;
constexpr int kGrowth = 4; // percent each frame, 2 less each frame down to 100
constexpr int kOrbit = 6;  // 1/100 degree
constexpr int kSize = 9;   // scale x 500
constexpr int kAlpha = 11;
constexpr int kRotation = 12;
} // namespace feather

// The numbers are the ones Image() takes: Run draws 0 and 1, Mist draws 3, Feather draws 20 and
// 21. Renumbering an entry means changing those calls too.
constexpr SpellFile kImages[] = {
    {0, "YinyangCircle01_CY"}, {1, "Blur01_CY"},   {2, "Ball01_YE"},     {3, "Fog01_PH"},   {10, "Blur01_YE"},
    {11, "Spark01_CY"},        {12, "Spark02_WH"}, {20, "Feather01_CY"}, {21, "Blur01_CY"}, {22, "CLine01_CY"},
};
constexpr SpellFile kSounds147[] = {{0, "buff004.ogg"}};
constexpr SpellFile kSounds148[] = {{0, "buff004.ogg"}, {1, "wind004_1.mp3"}};

class Animation {
public:
    // Dereferences spell.system, so the spell must already have one.
    Animation(CSpell& spell, GaugeSpell which)
        : s_(spell), sys_(*spell.system), extra_(which == GaugeSpell::Spell148) {}

    // Draw order is layer order: wide glow, circle, smaller glow, then mist and feathers. Streaks
    // and sparks are updated last.
    void Run(int f) {
        s_.DrawScreenDim(f, s_.endFrame, 220);
        if (f == 1) {
            if (extra_)
                LoadSpellFiles(s_, kImages, kSounds148);
            else
                LoadSpellFiles(s_, kImages, kSounds147);
            s_.PlaySound(0);
            if (extra_) s_.PlaySound(1);
        }
        const int tx = s_.TargetX(), ty = s_.TargetY();
        // Rises by 12 a frame to 120 at frame 10, then loses 6 a frame and reaches 0 at frame 30.
        // Later frames hand SpellBlend a negative value.
        SpellBlend(plat::kBlendAdd, f < 10 ? 12 * f : 120 - 6 * (int64_t{f} - 10));
        sys_.DrawRotatedImage(tx, ty - 100, 6.0, 0, s_.Image(1), 1, 0, 1);
        sys_.BeginScreenBlend();
        // Peaks at 300 on frame 10 and is still 260 on frame 14, so the circle holds above 255 for
        // a few frames before it fades to 0 at frame 40.
        SpellBlend(plat::kBlendAdd, f < 10 ? 30 * f : 300 - 10 * (int64_t{f} - 10));
        // Width grows by 0.01 a frame and height stays a third of it, which makes the circle look
        // laid on the ground: frame 50 gives 2.0 by 0.67.
        const double s = 1.5 + 0.01 * f;
        sys_.DrawTransformedImage(tx, ty + 60, s, s / 3,
                                  Degrees(CGameSystem::TweenReal(1200.0, 40, TWEEN_EASE_OUT, 4.0, f)), s_.Image(0));
        sys_.EndScreenBlend();
        SpellBlend(plat::kBlendAdd, f < 10 ? 25 * f : 255 - 6 * (int64_t{f} - 10));
        sys_.DrawRotatedImage(tx, ty - 100, 4.0, 0, s_.Image(1), 1, 0, 1);
        // Resets the blend so that the additive mode does not carry over into later draws.
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        if (extra_) {
            Mist(f);
            Feathers(f);
        }
        // The volley thins out as it goes: (40 - f) / 4 gives 7 streaks on frame 12, 4 on frame 24
        // and 1 on frame 35, 90 in all if each frame runs once.
        if (f >= 12 && f <= 35)
            for (int i = (40 - f) / 4; i > 0; --i)
                SpawnStreak(f);
        // Rolled before the call because C++ leaves the evaluation order of arguments open; with
        // both rolls inside the call, their order could differ between compilers.
        const int childSpeedDivisor = R(10) + 125;
        s_.UpdateTrailParticles(kStreakFirst, kStreakEnd, kSparkFirst, kSparkEnd, 1, 200, 1, childSpeedDivisor, 12,
                                R(5) + 110);
        // Runs after the feathers and the streaks, so sparks they spawned in this frame are
        // already in the range.
        s_.UpdateGlowParticles(kSparkFirst, kSparkEnd, 20, 50);
        sys_.shakeRequest = SteadyShake(f);
        s_.HitStop(f, 14, 17, 35);
    }

private:
    // Later streaks start farther from the target's centre and get larger launch values. From
    // frame 12 to 35 the spread given to RS goes from 0 to 460 pixels, and 800 * k + 24000 from
    // 24000 to 42400. Positions are in 1/100 pixel, so 135000 is 1350 pixels down.
    void SpawnStreak(int f) {
        const int64_t k = int64_t{f} - 12;
        const int64_t x = (s_.TargetCenterX() + int64_t{RS(20 * k)}) * 100;
        ShootLightStreak(s_, kStreakFirst, kStreakEnd, x, 135000, 800 * k + 24000, 200 * int64_t{f} + 6000, -9000, 22);
    }

    // Spawns three puffs a frame for 23 frames, 69 in all, which fits the 199 records even though
    // none is freed. A full range just ends the spawning for that frame.
    void Mist(int f) {
        using namespace mist;
        if (f >= 1 && f <= 23)
            for (int i = 0; i < 3; ++i) {
                SpellInt* r = s_.SpawnRecord(kMistFirst, kMistEnd);
                if (!r) break;
                r[PARTICLE_X] = (int64_t{s_.TargetX()} + 80 - R(160)) * 100;
                // Unlike x, which is centred on the target, y only subtracts, so the puffs start
                // above it.
                r[PARTICLE_Y] = (int64_t{s_.TargetY()} - 20 - R(160)) * 100;
                r[kDirection] = R(359);
                r[kSpeed] = R(2400) + 1000;
                r[kScale] = R(500) + 500;
                r[kAngle] = R(3599);
                r[kAlpha] = R(70) + 70;
                r[kAngleStep] = 20 - R(40);
            }
        s_.ForEachLive(kMistFirst, kMistEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // Drawn before it is moved, so a new puff first shows where it was spawned. Alpha is
            // halved here and drops by 7 below: a puff that starts at 70 is down to 0 after 10
            // updates.
            SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
            sys_.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                  static_cast<double>(r[kScale]) / 1000, Tenths(r[kAngle]), s_.Image(3), 1, 0, 1);
            ++r[PARTICLE_AGE];
            const double heading = Degrees(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], heading);
            r[PARTICLE_Y] += PolarY(r[kSpeed], heading) / 3;
            // Slows the drift without stopping it at once: 1220 becomes 1000 on the next frame.
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, 122);
            r[kAngle] += r[kAngleStep];
            r[kAlpha] -= 7;
            r[kScale] = ScaleDiv(r[kScale], 102, 100);
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void Feathers(int f) {
        using namespace feather;
        // Feathers are spawned on frame 1 alone, and the walk below already draws them in that
        // same frame.
        if (f == 1)
            for (int k = 0; k < 4; ++k)
                if (!circlingspirits::Spawn(s_, kFeatherFirst, kFeatherEnd, k, 2400, 800, true)) break;
        s_.ForEachLive(kFeatherFirst, kFeatherEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Feather(f, r); });
    }

    // Position and looks are worked out from the record first, and the record is advanced last, so
    // the sparks start exactly where the feather was drawn.
    void Feather(int f, SpellInt* r) {
        using namespace feather;
        const double orbit = Hundredths(r[kOrbit]);
        const int64_t px = r[kCentreX] + PolarX(r[kRadius], orbit);
        // A third of the vertical offset turns the circular orbit into a flat ellipse.
        const int64_t py = r[kCentreY] + PolarY(r[kRadius], orbit) / 3;
        const int x = SpellPixels(px), y = SpellPixels(py);
        const double scale = static_cast<double>(r[kSize]) / 500;
        const double rotation = Hundredths(r[kRotation]);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys_.DrawRotatedImage(x, y, scale, -angles::kQuarterTurn, s_.Image(21), 1, 0, 1);
        sys_.DrawRotatedImage(x, y, scale, rotation, s_.Image(20), 1, 0, 1);
        // The same draw again on purpose: additive blending adds up, so the feather stands out
        // against its glow.
        sys_.DrawRotatedImage(x, y, scale, rotation, s_.Image(20), 1, 0, 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        // Four sparks per feather and frame. Their 30 * (growth - 100) follows the spiral: a
        // growth of 110 gives 300, and it falls to 0 once growth has settled at 100.
        for (int i = 0; i < 4; ++i)
            glowlooks::SpawnRingBurstGlow(s_, kSparkFirst, kSparkEnd, px, py, 30 * (r[kGrowth] - 100), r[kAlpha].Get(),
                                          10);
        circlingspirits::Advance(r, f, 20, true);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool extra_;
};

} // namespace character7gauge

// Both spells run the same class; which selects the second sound, the mist and the feathers.
int AnimateGaugePush(CSpell& spell, int frame, GaugeSpell which) {
    return RunAnimation<character7gauge::Animation>(spell, frame, 12, 50, which);
}

} // namespace character7
