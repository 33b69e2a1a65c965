// Spell 507: spends the summoned double (or a stored charge). A turning ring and a five-petal flower on the target,
// petals spiralling out, lines converging, a weight of light falling onto the target under a glow, the strike, a
// burst of fifty petals and columns of glints rising from below.
#include "spells/c25_27/Spells25.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/c25_27/Character25.h"
#include "spells/effects/falling/FallingPress.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/glows/OrbitingPetals.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace spell00507 {

using namespace character25;

// Plays a fixed timeline: on set frames Run spawns records into separate slot ranges, and on every
// frame it draws and advances what lives there. The order of calls in Run is also the layering,
// since later draws land on earlier ones. Both kinds of petal are moved by this class, while the
// press, lines, smoke and glows go through shared helpers. Frame 32 is the turning point and
// stands as a plain number in Run, TargetRing, Petal and Drift, so moving kHitFrame means moving
// those too. The battle effect comes from OnImpact alone.
constexpr int kHitFrame = 32, kEndFrame = 70;
// The First and End pairs split one pool of record slots, with End exclusive. The ranges must stay
// apart, here and against kLines (100 to 299) and the smoke and burst ranges in Run (4000 to
// 6999), because each updater reads a slot by its own field layout.
constexpr int kPressFirst = 0, kPressEnd = 100;
// Ring petals own slots 500 to 549. The burst owns 550 to 599, exactly one slot for each of its
// fifty petals.
constexpr int kRingPetalFirst = 500, kBurstPetalFirst = 550, kBurstPetalLast = 599;
constexpr int kDriftFirst = 600, kDriftEnd = 1000;
constexpr int kGlintFirst = 7000, kGlintEnd = 8000, kSparkFirst = 8000;
constexpr int kGlintImage = 10;
// The weight of light, its halos a little right of the target.
constexpr fallingpress::Column kPress{.glowFirst = kSparkFirst, .glowEnd = 10000, .halos = 4, .haloDx = 240};

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Press01_RE.png"},         {1, "Content/img1/Spell/Blur01_PI.png"},
    {2, "Content/img1/Spell/YinyangCircle01_OR.png"}, {3, "Content/img1/Spell/SRing02Big_RE.png"},
    {10, "Content/img1/Spell/Blur01_PI.png"},         {11, "Content/img1/Spell/Spark01_RE.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},        {20, "Content/img1/Spell/CLine02_RE.png"},
    {21, "Content/img1/Spell/CLine02_PI.png"},        {22, "Content/img1/Spell/Blur01_RE.png"},
    {30, "Content/img1/Spell/SRing01_PI.png"},        {31, "Content/img1/Spell/SRing01B_PI.png"},
    {40, "Content/img1/Spell/CLine01_PI.png"},        {41, "Content/img1/Spell/Fog01C_PI.png"},
    {50, "Content/img1/Spell/SRing03_PI.png"},        {60, "Content/img1/Spell/Petal04_PI.png"},
    {61, "Content/img1/Spell/Petal05_PI.png"},        {62, "Content/img1/Spell/Blur01_PI.png"},
    {63, "Content/img1/Spell/Petal05C_PI.png"},       {70, "Content/img1/Spell/SRing01_PH.png"},
    {71, "Content/img1/Spell/Blur01_BL.png"},         {72, "Content/img1/Spell/Blur01_PH.png"},
    {80, "Content/img1/Spell/CLine01_PH.png"},        {81, "Content/img1/Spell/Fog01_BL.png"},
    {82, "Content/img1/Spell/Blur01_PH.png"},         {83, "Content/img1/Spell/SRing02Big_PH.png"},
    {90, "Content/img1/Spell/CLine02_RE.png"},        {91, "Content/img1/Spell/CLine02_RE.png"},
    {92, "Content/img1/Spell/Blur01_RE.png"},         {93, "Content/img1/Spell/Slash01_RE.png"},
};

// Lines converging on a point 80 px above the target's base point.
constexpr converginglines::LineSet kLines{.first = 100,
                                          .end = 300,
                                          .recordInts = SPELL_PARTICLE_INTS,
                                          .lengthRange = 1200,
                                          .shrinkBase = 120,
                                          .shrinkRange = 20,
                                          .lengthDivisor = 0,
                                          .image = 40,
                                          .imageRange = 0};

// Petal records: a drawn point at its radius from the centre along its angle.
namespace petal {
// In hundredths of a pixel, like the centre it is added to in Point.
constexpr int kRadius = 3;
// Applied each frame before kRadiusStep is added; 100 leaves the radius as it is.
constexpr int kRadiusPercent = 4;
constexpr int kRadiusStep = 5;
constexpr int kAngle = 6; // 1/100 degree, also the image's rotation
constexpr int kAngleStep = 7;
// In thousandths: 3300 draws the image at 3.3 times its size. The vertical scale is divided by 3
// again when drawn.
constexpr int kScaleX = 8;
constexpr int kScaleXPercent = 9;
constexpr int kScaleY = 10;
constexpr int kScaleYPercent = 11;
constexpr int kAlpha = 12;
} // namespace petal

// Drifting petals orbit a centre on an orbit flattened to a third.
namespace drift {
// SpawnDrift sets just the two image fields; the others it leaves to orbitingpetals::Spawn, so
// these indices have to agree with the layout that helper writes.
constexpr int kRadius = 3;
constexpr int kRadiusPercent = 4;
constexpr int kOrbitAngle = 5;
constexpr int kOrbitStep = 6;
constexpr int kScaleX = 7;
constexpr int kScaleY = 8;
constexpr int kScalePercent = 9;
constexpr int kRotation = 10;
constexpr int kRotationStep = 11;
constexpr int kAlpha = 12;
constexpr int kImage = 13;
constexpr int kUnderImage = 14;
} // namespace drift

class Animation {
public:
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 210);
        LoadOnFirst(s_, f, "Content/se1/Spell/00622.ogg", kImages);
        // Read again every frame and before any helper runs, since the ring, petals, press and
        // rising glints all place themselves by tx_ and ty_.
        tx_ = s_.TargetX();
        ty_ = s_.TargetY();
        TargetRing(f);
        // Five petals 72 degrees apart, from -93 to 195. Their alphas start at 0, -60, -120, -180
        // and -240 and gain 12 a frame, so each one crosses zero five frames after the one before.
        for (int k = 0; f == 2 && k < 5; ++k)
            SpawnPetal(false, 7200 * k - 9300, 3300, -60 * k);
        // Each petal is turned 25.6 degrees further than the last and is larger, from scale 1 up
        // to 13.25 for k = 49, which makes the spiral.
        for (int k = 0; f == 32 && k < 50; ++k)
            SpawnPetal(true, 2560 * k, 250 * k + 1000, 300);
        // Walks the slots downwards, so petals in lower slots cover those in higher ones; the ring
        // petals then go over the whole burst.
        for (int i = kBurstPetalLast; i >= kBurstPetalFirst; --i)
            Petal(s_.Particle(i), f, true);
        for (int i = kRingPetalFirst; i < kBurstPetalFirst; ++i)
            Petal(s_.Particle(i), f, false);
        SpellBlend(plat::kBlendNone, 255);
        // Runs before Drift, which sheds new glints into this range: those are first drawn on the
        // next frame, and glints lie beneath the drifting petals.
        s_.UpdateGlowParticles(kGlintFirst, kGlintEnd, 30, 30);
        for (int i = 0; f >= 1 && f <= 10 && i < 6; ++i)
            SpawnDrift();
        s_.ForEachLive(kDriftFirst, kDriftEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Drift(r, f); });
        SpellBlend(plat::kBlendNone, 255);
        // The fall takes 320000 / 16000 = 20 steps, and 12 + 20 is the hit frame. Start frame,
        // height and speed have to change together.
        if (f == 12) SpawnPress();
        fallingpress::UpdateColumns(s_, kPressFirst, kPressEnd, kPress);
        if (f >= 1 && f <= 31) converginglines::Spawn(s_, kLines, tx_, ty_ - 80, 12);
        converginglines::Update(s_, kLines);
        StrikeLayer(s_, f);
        for (int i = 0; f >= 30 && f <= 49 && i < 6; ++i)
            Rise((int64_t{tx_} + SpellRandSigned(240)) * 100);
        for (int i = 0; f >= 30 && f <= 59 && i < 3; ++i)
            Rise(int64_t{SpellRand(2112)} * 100);
        s_.UpdateSmokeParticles(4000, 5000);
        s_.UpdateBurstParticles(5000, 7000);
        s_.UpdateGlowParticles(kSparkFirst, 10000, 30, 30);
        if (f >= 22 && f <= 31) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, (f - 22) * 10);
        // Integer division raises the shake by 1 every two frames, to 14 at frame 29. It jumps to
        // 90 at frame 30 and runs down to 3 at frame 59.
        sys_.shakeRequest = f >= 1 && f <= 29 ? (f - 1) / 2 : f >= 30 && f <= 59 ? (60 - f) * 3 : 0;
        s_.HitStop(f, 23, 28, 35);
        s_.HitStop(f, 32, 36, 50);
    }

private:
    // Flattened to a third and turning 12 degrees a frame; from the impact a wide ring flares out as well.
    void TargetRing(int f) {
        const double angle = Hundredths(static_cast<double>(f) * 1200);
        // Negative before the impact, so the ring grows towards its size at the hit: 5 - 3.72 =
        // 1.28 at frame 1, 5 at frame 32.
        const double after = f - 32;
        if (f <= 31) {
            SpellBlend(plat::kBlendAdd, 12 * f);
        } else {
            // The wide ring loses 45 a frame and is down to 30 at frame 38, its last with a
            // positive level; the inner ring loses 15 and reaches 0 at frame 52.
            SpellBlend(plat::kBlendAdd, 300 - 45 * (int64_t{f} - 32));
            const double wide = 8 + 1.5 * after;
            sys_.DrawTransformedImage(tx_, ty_, wide, wide / 3, angle, s_.Image(3));
            SpellBlend(plat::kBlendAdd, 300 - 15 * (int64_t{f} - 32));
        }
        const double base = 5 + 0.12 * after;
        sys_.DrawTransformedImage(tx_, ty_, base, base / 3, angle, s_.Image(3));
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnPetal(bool burst, int angle, int scale, int alpha) {
        using namespace petal;
        SpellInt* r =
            s_.SpawnRecord(burst ? kBurstPetalFirst : kRingPetalFirst, burst ? kBurstPetalLast + 1 : kBurstPetalFirst);
        // With no record to fill, the petal is simply left out.
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx_} * 100;
        r[PARTICLE_Y] = int64_t{ty_} * 100;
        r[kRadiusPercent] = 100;
        r[kAngle] = angle;
        r[kScaleX] = scale;
        r[kScaleXPercent] = 100;
        r[kScaleY] = scale;
        r[kScaleYPercent] = 100;
        r[kAlpha] = alpha;
    }

    // The drawn point of a petal.
    static void Point(const SpellInt* r, int64_t* x, int64_t* y) {
        const double a = Hundredths(r[petal::kAngle]);
        *x = PolarX(r[petal::kRadius], a) + r[PARTICLE_X];
        *y = PolarY(r[petal::kRadius], a) + r[PARTICLE_Y];
    }

    void Petal(SpellInt* r, int f, bool burst) {
        using namespace petal;
        // An age below 1 marks an unused slot. The loops in Run visit every slot of the range,
        // unlike ForEachLive, so the test is needed here.
        if (r[PARTICLE_AGE] < 1) return;
        int64_t x = 0, y = 0;
        Point(r, &x, &y);
        SpellBlend(plat::kBlendAlpha, r[kAlpha]);
        sys_.DrawTransformedImage(SpellPixels(x), SpellPixels(y), static_cast<double>(r[kScaleX]) / 1000,
                                  static_cast<double>(r[kScaleY]) / 1000 / 3, Hundredths(r[kAngle]),
                                  s_.Image(burst ? 63 : 60));
        // Everything from here on prepares the next frame, as the draw above has already used the
        // current values. The age is not reset when a petal fades; each range is filled on a
        // single frame, so its slots are not needed again.
        ++r[PARTICLE_AGE];
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusPercent], 100);
        r[kRadius] += r[kRadiusStep];
        r[kAngle] += r[kAngleStep];
        // An extra spin that dies away in steps of three frames: 30 degrees a frame at frame 2, 27
        // at frames 3 to 5, 3 at frames 27 to 29, then none. Burst petals, spawned at frame 32,
        // get none of it.
        if (f / 3 < 10) r[kAngle] += (10 - f / 3) * 300;
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXPercent], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYPercent], 100);
        // Ring petals brighten one after another until the impact, then all flare and fade together.
        if (burst || f > 32)
            r[kAlpha] -= 15;
        else if (f == 32)
            r[kAlpha] = 360 - 15;
        else
            r[kAlpha] += 12;
    }

    void SpawnDrift() {
        using namespace drift;
        // The centre is passed in whole pixels, 80 above the base point, whereas SpawnPetal stores
        // hundredths itself.
        SpellInt* r = orbitingpetals::Spawn(s_, kDriftFirst, kDriftEnd, tx_, int64_t{ty_} - 80, orbitingpetals::kPetal);
        if (!r) return;
        r[kImage] = 61;
        r[kUnderImage] = 0;
    }

    void Drift(SpellInt* r, int f) {
        using namespace drift;
        const double orbit = Hundredths(r[kOrbitAngle]);
        const int64_t x = PolarX(r[kRadius], orbit) + r[PARTICLE_X];
        // Only the offset is divided by 3, not the centre, so the orbit is flattened around its
        // own middle.
        const int64_t y = PolarY(r[kRadius], orbit) / 3 + r[PARTICLE_Y];
        const double sx = static_cast<double>(r[kScaleX]) / 1000, sy = static_cast<double>(r[kScaleY]) / 1000;
        const double rotation = Hundredths(r[kRotation]);
        const int64_t b = r[kAlpha];
        // Two images share one place, size and rotation: an additive one beneath, then the petal
        // itself in alpha blending.
        SpellBlend(plat::kBlendAdd, b);
        sys_.DrawRotatedImageXY(SpellPixels(x), SpellPixels(y), sx, sy, rotation, s_.Image(r[kUnderImage]), 1);
        SpellBlend(plat::kBlendAlpha, b);
        sys_.DrawRotatedImageXY(SpellPixels(x), SpellPixels(y), sx, sy, rotation, s_.Image(r[kImage]), 1);
        // Every live petal sheds one glint a frame at its drawn point, no brighter than itself and
        // with a size range that follows its current scale. Braced initialisers are evaluated in
        // written order, so reordering the fields would change which random draw each one gets.
        SpawnGlow(s_, kGlintFirst, kGlintEnd,
                  GlowSpawn{.x = x + SpellRandSigned(0),
                            .y = y + SpellRandSigned(0),
                            .speed = SpellRand(0) + 100,
                            .speedDivisor = SpellRand(10) + 115,
                            .direction = SpellRand(35999),
                            .directionStep = SpellRandSigned(100),
                            .rotation = SpellRand(35999),
                            .rotationStep = SpellRand(400) + 100,
                            .scale = SpellRand(r[kScaleX]) + 100,
                            .scaleDivisor = SpellRand(10) + 115,
                            .alpha = SaturateInt(b),
                            .alphaStep = 0,
                            .image = kGlintImage});
        ++r[PARTICLE_AGE];
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusPercent], 100);
        r[kOrbitAngle] += r[kOrbitStep];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScalePercent], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScalePercent], 100);
        r[kRotation] += r[kRotationStep];
        // The equality test makes this happen once, so the orbit runs at half speed from the
        // impact on instead of halving every frame.
        if (f == 32) r[kOrbitStep] /= 2;
        if (f >= 32) r[kAlpha] -= 12;
        // An age of 0 gives the slot back, and ForEachLive then passes over it.
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    // 3200 px straight above the target, falling 160 px a frame onto it by the impact.
    void SpawnPress() {
        fallingpress::Spawn(s_, kPressFirst, kPressEnd, int64_t{tx_} * 100, int64_t{ty_} * 100, 320000, -16000, 660);
    }

    // A glint rising nearly straight up from 108 px below the bottom edge.
    void Rise(int64_t x) {
        SpawnRisingSparkAt(s_, kSparkFirst, 10000, x, kGlintImage, 255, 0, kRisingSparkY, kRisingSparkRanges);
    }

    CSpell& s_;
    CGameSystem& sys_;
    int tx_ = 0, ty_ = 0;
};

class CSpell_00507 final : public CSpell {
public:
    CSpell_00507(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override {}
    // The double or charge is spent at the impact, not when the spell is cast or built.
    void OnImpact() override { SpendDouble(*this); }
};

} // namespace spell00507

std::unique_ptr<CSpell> MakeSpell_00507(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00507::CSpell_00507>(spellId, param, battle);
}
