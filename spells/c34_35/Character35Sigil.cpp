// 701 and 702: a sigil of gears and rings at the target side's base line, a glow swelling while lines and orbs rush
// in, then fog drifting out, swirling sparks and sparks rising from below. The fog is never freed and grows by 2 %
// a frame: its saturating records keep it bounded however long the action runs on.
#include "spells/c34_35/Character35.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c34_35/Character35Parts.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character35 {

namespace sigil35 {

// Swirl fields (polar angle in hundredths of a degree).
constexpr int kRadius = 3, kRadiusFactor = 4, kAngle = 5, kAngleSpeed = 6, kSizeRange = 7, kSizeRangeFactor = 9,
              kAlpha = 12;

// The images of 701 (pink) and of 702 (blue).
constexpr SpellFile kPinkImages[] = {{0, "Yinyang04_PI"}, {1, "Blur01_PI"},  {2, "Ball01_PI"},   {3, "Fog01_PI"},
                                     {4, "CLine01_PU"},   {10, "Blur01_PI"}, {11, "Spark01_RE"}, {12, "Spark02_WH"},
                                     {20, "Gear01_PI"},   {22, "Ring02_PI"}, {32, "Blur01_PI"},  {33, "Spark01_PI"},
                                     {34, "Spark02_WH"}};
// Slots 0 and 32 are absent here because Run draws slot 0 only for 701, and Swirls gives 702's
// sparks image 10 instead of 32. A new use of either slot needs the same test on pink_.
constexpr SpellFile kBlueImages[] = {{1, "Blur01_BL"},   {2, "Ball01_BL"},  {3, "Fog01_CY"},
                                     {4, "CLine01_CY"},  {10, "Blur01_BL"}, {11, "Spark01_CY"},
                                     {12, "Spark02_WH"}, {20, "Gear01_CY"}, {22, "Ring02_BL"}};

// Holds nothing that changes between frames: Run derives each layer from the frame number, and
// what lasts lives in the spell's records. The ranges must stay apart: 1 to 199 fog, 200 to 299
// orbs, 300 to 499 lines, 500 to 999 swirls, 7000 to 7999 swirl sparks, 8000 to 9999 orb and
// rising sparks.
class Sigil {
public:
    Sigil(CSpell& s, int classId) : s_(s), sys_(*s.system), pink_(classId == 701) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 90, 210);
        if (f == 1) Load();
        const int64_t cx = 960, by = s_.TargetBaseY();
        // Negative before frame 30, so code that draws with t first checks that f has reached 30.
        const int64_t t = f - 30;
        // Climbs from 0 at frame 30 to 270 at 39, starts down from 300 at 40 and reaches 0 at
        // frame 90.
        const int64_t sigilAlpha = f < 40 ? t * 30 : 300 - (f - 40) * 6;
        if (f >= 30) {
            SpellBlend(plat::kBlendAdd, f < 40 ? t * 12 : 120 - (f - 40) * 6);
            Draw(s_, cx, by, 6.0, 0, 1);
            if (pink_) {
                SpellBlend(plat::kBlendAdd, sigilAlpha);
                const double scale = 3.2 + static_cast<double>(t) * 0.02;
                DrawFlat(s_, cx, by, scale, scale / 3,
                         Degrees(CGameSystem::TweenReal(1200, 60, TWEEN_EASE_OUT, 3.0, TweenTime(t))), 0);
            }
        }
        // Begin and end stand outside the frame tests, so they stay paired even while no gears are
        // drawn.
        sys_.BeginScreenBlend();
        if (f >= 30) {
            SpellBlend(plat::kBlendAdd, sigilAlpha);
            DrawGearPair(s_, cx, by, t, 20);
        }
        sys_.EndScreenBlend();
        if (f >= 30) {
            SpellBlend(plat::kBlendAdd, f < 40 ? t * 30 : 600 - (f - 40) * 18);
            DrawRingTrio(s_, cx, by, t, 22);
        }
        if (f <= 39) {
            // The two branches meet without a jump: 232 at frame 29, 240 at 30, then down by 24 a
            // frame to 24 at 39.
            SpellBlend(plat::kBlendAdd, f < 30 ? f * 8 : 240 - t * 24);
            Draw(s_, cx, by, 3.0 + static_cast<double>(f) * 0.45, 0, 1);
            Draw(s_, cx, by, 0.33 + static_cast<double>(f) * 0.05, 0, 1);
        }
        if (f >= 30) {
            SpellBlend(plat::kBlendAdd, f < 40 ? t * 25 : 255 - (f - 40) * 6);
            Draw(s_, cx, by, 4.0, 0, 1);
        }
        if (f <= 29 && f % 3 == 0) SpawnConvergingOrb(s_, 200, 300, cx, by, kOrbSlow);
        if (f >= 30 && f <= 56)
            for (int i = 0; i < 2; ++i)
                SpawnConvergingOrb(s_, 200, 300, cx, by, kOrbFast);
        UpdateConvergingOrbs(s_, 200, 300, 8000, 10000, 10);
        // Puffs are not freed, so the total counts: 40 frames of 3 make 120, which fit the 199
        // records. A longer window or more puffs a frame must stay within that.
        if (f >= 30 && f <= 69)
            for (int i = 0; i < 3; ++i)
                SpawnDriftFog(s_, 1, 200, cx, by, 80, 3);
        UpdateDriftFog(s_, 1, 200);
        const converginglines::LineSet rays = RayLines(300, 500, 4);
        if (f <= 59) converginglines::Spawn(s_, rays, static_cast<int>(cx), static_cast<int>(by), 8);
        converginglines::Update(s_, rays);
        // Runs before Swirls, so sparks shed this frame get their first update on the next one.
        // The 8000 range is updated after both its sources and takes in new sparks at once.
        s_.UpdateGlowParticles(7000, 8000, 30, 30);
        if (f >= 30 && f <= 50)
            for (int i = 0; i < 6; ++i)
                SpawnSwirl(cx, by);
        Swirls(f);
        if (f >= 30 && f <= 65)
            for (int i = 0; i < 5; ++i)
                SpawnRisingSpark(s_, 8000, 10000, 10);
        s_.UpdateGlowParticles(8000, 10000, 20, 50);
        if (f >= 30 && f <= 35) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(120 - t * 20));
        if (f <= 29) sys_.shakeRequest = static_cast<int>(f / 2);
        // Dividing before doubling lowers the shake in steps of 2: 32 at frame 30, 2 at frame 77,
        // 0 from 78.
        if (f >= 30 && f <= 79) sys_.shakeRequest = static_cast<int>((80 - f) / 3 * 2);
        s_.HitStop(frame, 34, 38, 50);
    }

private:
    void Load() {
        // The two tables differ in length and so in type; the explicit span gives both branches a
        // common one.
        LoadImageFiles(s_, pink_ ? std::span<const SpellFile>(kPinkImages) : kBlueImages, kSpellImageStems);
        s_.LoadSoundAt(0, pink_ ? "Content/se1/Spell/00701.ogg" : "Content/se1/Spell/00702.ogg");
    }

    void SpawnSwirl(int64_t cx, int64_t cy) {
        SpellInt* r = s_.SpawnRecord(500, 1000);
        if (!r) return;
        r[PARTICLE_X] = (cx + SpellRandSigned(80)) * 100;
        r[PARTICLE_Y] = (cy + SpellRandSigned(80)) * 100;
        r[kRadius] = SpellRand(24000) + 12000;
        r[kRadiusFactor] = SpellRand(2) + 102;
        r[kAngle] = SpellRand(35999);
        r[kAngleSpeed] = SpellRand(900) + 300;
        r[kSizeRange] = SpellRand(550) + 50;
        r[kSizeRangeFactor] = SpellRand(2) + 102;
        // Swirls takes 12 a frame from this once frame 32 is reached and frees the emitter below
        // zero. A start of 250 lasts 21 such steps and 500 lasts 42, so the swirls end at
        // staggered times.
        r[kAlpha] = SpellRand(250) + 250;
    }

    // Invisible emitters circling outward on a flattened orbit, each shedding a spark a frame.
    void Swirls(int64_t f) {
        GlowSink glows(s_, 7000, 8000);
        s_.ForEachLive(500, 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Hundredths(r[kAngle]);
            const int64_t sx = r[PARTICLE_X] + PolarX(r[kRadius], a);
            const int64_t sy = r[PARTICLE_Y] + PolarY(r[kRadius], a) / 3;
            // At 1 pixel a frame in a random direction the sparks stay near where they were shed,
            // so together they trace the orbit.
            glows.Spawn({.x = sx,
                         .y = sy,
                         .speed = 100,
                         .speedDivisor = SpellRand(10) + 115,
                         .direction = SpellRand(35999),
                         .directionStep = SpellRandSigned(100),
                         .rotation = SpellRand(35999),
                         .rotationStep = SpellRand(400) + 100,
                         .scale = SpellRand(r[kSizeRange]) + 100,
                         .scaleDivisor = SpellRand(10) + 115,
                         .alpha = r[kAlpha].Get(),
                         .alphaStep = 0,
                         .image = pink_ ? 32 : 10});
            ++r[PARTICLE_AGE];
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
            r[kAngle] += r[kAngleSpeed];
            r[kSizeRange] = ScaleDiv(r[kSizeRange], r[kSizeRangeFactor], 100);
            // Halves the turn once, for the swirls alive at frame 32; those spawned later keep
            // their full 3 to 12 degrees a frame.
            if (f == 32) r[kAngleSpeed] /= 2;
            if (f >= 32) {
                r[kAlpha] -= 12;
                if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
            }
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool pink_;
};

} // namespace sigil35

// classId goes on to Sigil's constructor, where 701 picks the pink set and any other value the
// blue one.
int AnimateSigil(CSpell& spell, int frame, int classId) {
    return RunAnimation<sigil35::Sigil>(spell, frame, 32, 90, classId);
}

} // namespace character35
