// 707 and 708: stars spiralling out from a point above the target side's base line and shedding sparks, streaks
// shooting up from below, rising sparks; 708 adds the sigil's gears and rings, converging orbs, fog and lines.
#include "spells/c34_35/Character35.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c34_35/Character35Parts.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/glows/OrbitingPetals.h"
#include "system/CGameSystem.h"

#include <cstdint>
#include <span>

namespace character35 {

namespace stars35 {

// Star fields (polar angle and rotation in hundredths of a degree).
constexpr int kRadius = 3, kRadiusFactor = 4, kAngle = 5, kAngleSpeed = 6, kSize = 7, kSizeFactor = 9, kRotation = 10,
              kRotationStep = 11, kAlpha = 12;

// Slots 1 and 10 hold the same picture: 1 is the large glow on the base line, 10 the small glows
// that stars shed.
constexpr SpellFile kStarFiles[] = {
    {1, "Content/img1/Spell/Blur01_CY.png"},    {10, "Content/img1/Spell/Blur01_CY.png"},
    {11, "Content/img1/Spell/Spark01_YE.png"},  {12, "Content/img1/Spell/Spark02_WH.png"},
    {30, "Content/img1/Spell/CLight01_YE.png"}, {40, "Content/img1/Spell/CLine01_CY.png"},
};
// These numbers fill gaps between the star slots and must not repeat one of them, since 708 loads
// both tables together.
constexpr SpellFile kSigilFiles[] = {
    {2, "Content/img1/Spell/Ball01_YE.png"},  {3, "Content/img1/Spell/Fog01_CY.png"},
    {4, "Content/img1/Spell/CLine01_CY.png"}, {20, "Content/img1/Spell/Gear01_CY.png"},
    {22, "Content/img1/Spell/Ring02_CY.png"},
};

class Stars {
public:
    Stars(CSpell& s, int classId) : s_(s), sys_(*s.system), sigil_(classId == 708) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 60, 220);
        if (f == 1) Load();
        const int64_t by = s_.TargetBaseY();
        // Rises by 12 a frame, peaks at 120 on frame 10 and is back to 0 on frame 30.
        SpellBlend(plat::kBlendAdd, f <= 9 ? 12 * f : 120 - (f - 10) * 6);
        Draw(s_, 960, by + 40, 6.0, 0, 1);
        if (sigil_) {
            // The screen blend encloses the gears only; the rings are drawn after it ends.
            sys_.BeginScreenBlend();
            // Peaks at 300, stays above 255 through frame 17 and reaches 0 on frame 60.
            SpellBlend(plat::kBlendAdd, f <= 9 ? 30 * f : 300 - (f - 10) * 6);
            DrawGearPair(s_, 960, by + 40, f, 20);
            sys_.EndScreenBlend();
            // Jumps from 270 to 600 on frame 10, so the rings hold full strength through frame 29,
            // then fade to 6 by frame 43.
            SpellBlend(plat::kBlendAdd, f <= 9 ? 30 * f : 600 - (f - 10) * 18);
            DrawRingTrio(s_, 960, by + 40, f, 22);
        }
        SpellBlend(plat::kBlendAdd, f <= 9 ? 25 * f : 255 - (f - 10) * 6);
        Draw(s_, 960, by, 4.0, 0, 1);
        if (sigil_) SigilLayers(f, by - 80);
        // Three stars on frame 1, rising to 13 on frame 30: 235 in all, fewer than the 500 slots.
        if (f <= 30)
            for (int64_t i = 0; i < f / 3 + 3; ++i)
                SpawnStar(f, by - 80);
        UpdateStars(f);
        // The random offset scales with the frame, 400 pixels on frame 8 and 1400 on frame 28, so
        // the streaks spread outward.
        if (f >= 8 && f <= 28)
            for (int i = 0; i < 8; ++i)
                SpawnRisingStreak(s_, 1000, 1500, f, 960 + SpellRandSigned(50 * f), true, 40);
        UpdateRisingStreaks(s_, 1000, 1500);
        if (f <= 35)
            for (int i = 0; i < 5; ++i)
                SpawnRisingSpark(s_, 7000, 10000, 10);
        s_.UpdateGlowParticles(6000, 10000, 20, 20);
        // Holds 8 through frame 23, then falls by 1 a frame from 8 on frame 24 to 1 on frame 31,
        // and is 0 afterwards.
        sys_.shakeRequest = f <= 23 ? 8 : f <= 31 ? static_cast<int>(32 - f) : 0;
        s_.HitStop(frame, 12, 16, 35);
    }

private:
    void Load() {
        // 708's sigil images in their slots' places among the stars', then the sound.
        LoadImageFilesBySlot(s_, kStarFiles,
                             sigil_ ? std::span<const SpellFile>(kSigilFiles) : std::span<const SpellFile>());
        s_.LoadSoundAt(0, sigil_ ? "Content/se1/Spell/00708.ogg" : "Content/se1/Spell/00707.ogg");
    }

    // The sigil's orbs, fog and lines, gathering on the point above the base line.
    void SigilLayers(int64_t f, int64_t cy) {
        if (f <= 26)
            for (int i = 0; i < 2; ++i)
                SpawnConvergingOrb(s_, 200, 300, 960, cy, kOrbFast);
        UpdateConvergingOrbs(s_, 200, 300, 8000, 10000, 10);
        if (f <= 39) SpawnDriftFog(s_, 1, 200, 960, cy, 80, 3);
        UpdateDriftFog(s_, 1, 200);
        // Built from the same constants on each call, so lines spawned in earlier frames are still
        // updated with matching settings.
        const converginglines::LineSet rays = RayLines(300, 500, 4);
        if (f <= 33) converginglines::Spawn(s_, rays, 960, static_cast<int>(cy), 8);
        converginglines::Update(s_, rays);
    }

    // Converts pixels to hundredths. SpawnSpiralLight fills the record, and UpdateStars reads it
    // through the field constants above, so the two layouts must agree.
    void SpawnStar(int64_t f, int64_t cy) { orbitingpetals::SpawnSpiralLight(s_, 500, 1000, 960 * 100, cy * 100, f); }

    void UpdateStars(int64_t f) {
        GlowSink glows(s_, 7000, 8000);
        s_.ForEachLive(500, 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Hundredths(r[kAngle]);
            const int64_t sx = r[PARTICLE_X] + PolarX(r[kRadius], a);
            // Only the vertical offset is divided by 3, which flattens the spiral into an ellipse:
            // 300 pixels sideways matches 100 up or down.
            const int64_t sy = r[PARTICLE_Y] + PolarY(r[kRadius], a) / 3;
            const double scale = static_cast<double>(r[kSize]) / 500;
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            DrawXY(s_, SpellPixels(sx), SpellPixels(sy), scale, scale, Hundredths(r[kRotation]), 30);
            // One glow per star and frame, with the star's current alpha, so the trail dims along
            // with the star.
            glows.Spawn({.x = sx,
                         .y = sy,
                         .speed = 100,
                         .speedDivisor = SpellRand(10) + 115,
                         .direction = SpellRand(35999),
                         .directionStep = SpellRandSigned(100),
                         .rotation = SpellRand(35999),
                         .rotationStep = SpellRand(400) + 100,
                         .scale = SpellRand(r[kSize]) + 100,
                         .scaleDivisor = SpellRand(10) + 115,
                         .alpha = r[kAlpha].Get(),
                         .alphaStep = 0,
                         .image = 10});
            ++r[PARTICLE_AGE];
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
            r[kAngle] += r[kAngleSpeed];
            // The fixed 20 makes small stars dwindle faster. Below 30, a drawn scale of 0.06, the
            // star is freed; the age increment has to come first or it would undo that.
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100) - 20;
            if (r[kSize] < 30) r[PARTICLE_AGE] = 0;
            r[kRotation] += r[kRotationStep];
            // Halves the turning speed once. Spawning stops after frame 30, so every star still
            // alive is slowed.
            if (f == 32) r[kAngleSpeed] /= 2;
            if (f >= 32) {
                // An alpha of 255 would drop below 0 at the 22nd step, on frame 53.
                r[kAlpha] -= 12;
                if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
            }
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool sigil_;
};

} // namespace stars35

// classId goes on to the constructor of Stars, which compares it with 708. As with the sphere, 12
// is also the first number given to HitStop.
int AnimateStars(CSpell& spell, int frame, int classId) {
    return RunAnimation<stars35::Stars>(spell, frame, 12, 60, classId);
}

} // namespace character35
