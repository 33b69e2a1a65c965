// Spell 974: a seal of three circles spins up and slows over the target's centre between two soft glows, while
// sparks, lines and glows converge on the centre and fog drifts outward.
#include "spells/c47_48/Character48.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c47_48/Character48Parts.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/gathering/GatheringOrbs.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character48 {

namespace seal48 {

// Each call of Run plays one frame: the circles are redrawn from the frame number and the target's
// centre, while everything else is a record in the spell that is stepped once a frame. Mist,
// sparks, lines and glows share one record pool, so each has its own index range, end excluded,
// and these ranges must not overlap. Sparks shed the glows, which are stepped later in the same
// frame. Frame 1 has to be played, because the images and the sound are loaded there.
constexpr int kFogFirst = 1, kFogEnd = 200, kSparkFirst = 200, kSparkEnd = 300;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
// Spark fields (1 and 2 the centre of its circle).
constexpr int kRadius = 3, kAngle = 4, kSize = 5, kRotation = 6, kRotationStep = 7, kRadiusFactor = 8, kSizeFactor = 9;
// Lines in records 300..499: up to 1200 % longer at the start, the length shrinking by 120 %.
constexpr converginglines::LineSet kLines = {.first = 300,
                                             .end = 500,
                                             .recordInts = SPELL_PARTICLE_INTS,
                                             .lengthRange = 1200,
                                             .shrinkBase = 120,
                                             .shrinkRange = 20,
                                             .lengthDivisor = 120,
                                             .image = 4,
                                             .imageRange = 0};

class Seal {
public:
    // Dereferences the spell's system pointer, so it must be set by now. The object keeps no
    // animation state of its own; what lasts between frames sits in the spell's records.
    explicit Seal(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        const double real = static_cast<double>(f);
        s_.DrawScreenDim(frame, 44, 210);
        // Loading comes before the first draw that uses an image slot.
        if (f == 1) Load();
        const int64_t cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        // The two formulas meet at frame 10: 108 on frame 9, 120 on frame 10, then down by 6 a
        // frame to 0 on frame 30.
        SpellBlend(plat::kBlendAdd, f <= 9 ? 12 * f : 180 - 6 * f);
        DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), 6, 0, 1);
        sys_.BeginScreenBlend();
        SpellBlend(plat::kBlendAdd, f <= 9 ? 20 * f : 280 - 8 * f);
        // One eased angle drives all three circles; the second takes it negated and so turns
        // against the other two.
        const double turn = Degrees(CGameSystem::TweenReal(1200, 40, TWEEN_EASE_OUT, 4.0, frame));
        DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), 1.5 + 0.01 * real, turn, 0);
        DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), 0.9 + 0.02 * real, -turn, 20);
        // This circle grows fastest: it starts at 1.04 against 1.51 for the first one and
        // overtakes it on frame 17 (1.68 against 1.67).
        DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), 1 + 0.04 * real, turn, 20);
        sys_.EndScreenBlend();
        SpellBlend(plat::kBlendAdd, f <= 9 ? 25 * f : 315 - 6 * f);
        DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), 4, 0, 1);
        if (f >= 1 && f <= 23) SpawnSpark(cx, cy);
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { UpdateSpark(r); });
        SpellBlend(plat::kBlendNone, 255);
        if (f >= 1 && f <= 23)
            for (int i = 0; i < 3; ++i) {
                // No record means the range is full, so the rest of this frame's mist is given up.
                // With three a frame over 23 frames, at most 69 are spawned for 199 slots.
                SpellInt* r = s_.SpawnRecord(kFogFirst, kFogEnd);
                if (!r) break;
                // Positions are kept in hundredths of a pixel, hence the factor 100 after the
                // scatter of about 80 pixels either way.
                r[PARTICLE_X] = (cx + 80 - SpellRand(160)) * 100;
                r[PARTICLE_Y] = (cy + 80 - SpellRand(160)) * 100;
                FillMist(r, 500);
            }
        UpdateMist(s_, kFogFirst, kFogEnd, 3);
        if (f >= 1 && f <= 19) converginglines::Spawn(s_, kLines, SaturateInt(cx), SaturateInt(cy), 6);
        // Runs on every frame, also after spawning ends on frame 19, so that the lines still under
        // way can finish.
        converginglines::Update(s_, kLines);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // Holds 8 to frame 23, then falls without a jump from 8 on frame 24 to 1 on frame 31;
        // every other frame writes 0.
        sys_.shakeRequest = f >= 1 && f <= 23 ? 8 : f >= 24 && f <= 31 ? SaturateInt(32 - f) : 0;
    }

private:
    void Load() {
        static constexpr SpellFile kImages[] = {{0, "YinyangCircle01_CY"}, {1, "Blur01_YE"},   {2, "Ball01_CY"},
                                                {3, "Fog01_CY"},           {4, "CLine01_CY"},  {10, "Blur01_PU"},
                                                {11, "Spark01_RE"},        {12, "Spark02_WH"}, {20, "Circle01_PU"}};
        LoadImageFiles(s_, kImages, kSpellImageStems);
        s_.LoadSoundAt(0, "Content/se1/Spell/00974.ogg");
    }

    void SpawnSpark(int64_t cx, int64_t cy) { gatheringorbs::SpawnOrb(s_, kSparkFirst, kSparkEnd, cx, cy, 24000); }

    // X and Y hold the centre, not the spark: its place comes from radius and angle, and scaling
    // the radius moves it. The spark is drawn before its fields are stepped.
    void UpdateSpark(SpellInt* r) {
        const double a = Tenths(r[kAngle]);
        const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], a), py = r[PARTICLE_Y] + PolarY(r[kRadius], a);
        const double size = static_cast<double>(r[kSize]);
        SpellBlend(plat::kBlendAdd, 128);
        DrawRotated(s_, SaturateInt(px / 100), SaturateInt(py / 100), size / 2500, 0, 1);
        SpellBlend(plat::kBlendAdd, 255);
        DrawRotated(s_, SaturateInt(px / 100), SaturateInt(py / 100), size / 1000, Tenths(r[kRotation]), 2);
        ++r[PARTICLE_AGE];
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
        // Scaling alone never takes a positive size below zero; the extra 10 does, and a negative
        // size ends the record. Size 100 with factor 95 becomes 85.
        r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100) - int64_t{10};
        r[kRotation] += r[kRotationStep];
        // Leaves before the glow is spawned, whose scale needs a random range that is not
        // negative.
        if (r[kSize] < 0) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        if (r[PARTICLE_AGE] > 19) return;
        // Toward the centre from where the spark was drawn.
        const int toward =
            CGameSystem::AngleHundredths(SaturateInt(px), SaturateInt(py), r[PARTICLE_X].Get(), r[PARTICLE_Y].Get());
        // The direction is in hundredths of a degree, so up to about 12 degrees are added, to one
        // side only. The braced list draws its random numbers in the order written, and moving a
        // field changes which number it gets.
        SpawnGlow(s_, kGlowFirst, kGlowEnd,
                  {.x = px + SpellRandSigned(800),
                   .y = py + SpellRandSigned(800),
                   .speed = SpellRand(800),
                   .speedDivisor = SpellRand(10) + 115,
                   .direction = SaturateInt(toward + int64_t{SpellRand(1200)}),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SaturateInt(SpellRand(10 * r[kSize]) + int64_t{10}),
                   .scaleDivisor = SpellRand(10) + 115,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 10});
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace seal48

int AnimateSeal(CSpell& s, int frame) {
    return RunAnimation<seal48::Seal>(s, frame, 12, 44);
}

} // namespace character48
