// Spell 286: short lines converge on the target, orbs spiral into it throwing sparks, pink sparks and hearts burst
// out of it, and a growing ring and a glow mark the impact. Moves buff 333 into buff 335.
#include "spells/c12_14/Character14.h"
#include "spells/c12_14/Spells14.h"

namespace spell00286 {

// The rings, the glow and the second group of sounds start on this frame, and RunAnimation gets it
// too. The white flash and the HitStop call repeat 50 as a literal, so they have to be moved along
// with it.
constexpr int kHit = 50;
constexpr int kEnd = 84;

// Orb record (100..199): spirals into the target; angles in hundredths of a degree.
constexpr int kRadius = 3, kRadiusFactor = 4, kAngle = 5, kAngleStep = 6, kWidth = 7, kWidthFactor = 8, kHeight = 9,
              kHeightFactor = 10, kRotation = 11, kRotationStep = 12, kAlpha = 13, kAlphaStep = 14;

// The number before each path is the one the draw calls pass last: 20 for the orb, 30 for the
// glow, 31 for the rings. Two numbers may share a path, as 0 and 6 do.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_PI.png"},   {1, "Content/img1/Spell/Spark01_PI.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},  {3, "Content/img1/Spell/Blur01_CY.png"},
    {4, "Content/img1/Spell/Spark01_BL.png"},  {5, "Content/img1/Spell/Spark02_WH.png"},
    {6, "Content/img1/Spell/Blur01_PI.png"},   {7, "Content/img1/Spell/Heart01_PU_Small.png"},
    {10, "Content/img1/Spell/CLine01_PU.png"}, {20, "Content/img1/Spell/Ball02_PU.png"},
    {30, "Content/img1/Spell/Blur01_BL.png"},  {31, "Content/img1/Spell/SRing02Big_PI.png"},
    {40, "Content/img1/Spell/Blur01_BL.png"},  {41, "Content/img1/Spell/Ball02_CY.png"},
    {42, "Content/img1/Spell/Blur01_CY.png"},
};
constexpr SpellFile kSounds[] = {
    {0, "Content/se1/Spell/hl001.ogg"},       {1, "Content/se1/Spell/light001_2.mp3"},
    {2, "Content/se1/Spell/debuff001_2.mp3"}, {3, "Content/se1/Spell/charge001.mp3"},
    {5, "Content/se1/Spell/impact005.mp3"},
};

// Records 0..99 belong to the lines, 100..199 to the orbs and 6000..9999 to the glows. The ranges
// must stay apart, because each kind reads the slots by its own layout.
constexpr character14::lines::LineSet kLines{.first = 0,
                                             .end = 100,
                                             .radiusRange = 2000,
                                             .lengthDivisor = 160000,
                                             .widthDivisor = 80000,
                                             .shrinkBase = 120,
                                             .lengthShrink = 120,
                                             .image = 10,
                                             .halo = false};

// Run draws one frame per call. The class keeps only two references between frames; whatever moves
// lives in the records of the CSpell, so the updates run on each frame, also after their spawning
// window has closed.
class HeartBurst {
public:
    // s.system is dereferenced here, so it has to be set before the effect object is made.
    HeartBurst(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        character14::FrameStart(s_, f, kEnd, 210, kImages, kSounds);
        character14::PlayOn(s_, f, 1, {1, 2, 3});
        character14::PlayOn(s_, f, kHit, {0, 5});
        const int64_t cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        const int64_t since = int64_t{f} - kHit;
        // The fast ring grows from scale 1 to 21 while its alpha value falls from 400 on frame 50
        // to 0 on frame 60. The slow ring starts at scale 3 and reaches 0 on frame 75. Values
        // above 255 and below 0 are passed to SpellBlend as they are.
        if (f >= kHit) {
            SpellBlend(plat::kBlendAdd, 400 - since * 40);
            DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), 1 + character14::Real(since) * 2, 0, 31);
            SpellBlend(plat::kBlendAdd, 400 - since * 16);
            DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), 3 + character14::Real(since) * 0.1, 0, 31);
            SpellBlend(plat::kBlendNone, 255);
        }
        if (f >= 6 && f <= 55) character14::lines::Spawn(s_, kLines, cx, cy, 6);
        character14::lines::Update(s_, kLines);
        if (f >= 1 && f <= 19) SpawnOrb(cx, cy);
        UpdateOrbs();
        if (f >= kHit) {
            SpellBlend(plat::kBlendAdd, 400 - since * 15);
            DrawRotated(s_, SaturateInt(cx), SaturateInt(cy), 4 + character14::Real(since) * 0.2, 0, 30);
            SpellBlend(plat::kBlendNone, 255);
        }
        // The frame test sits in the loop condition, so frames 20 to 63 spawn 12 glows each and
        // other frames none. The random bounds widen with grow: for speed from 3000 on frame 20 to
        // 54600 on frame 63, for scale from 1000 to 9600.
        for (int i = 0; f >= 20 && f <= 63 && i < 12; ++i) {
            const int64_t grow = int64_t{f} - 20;
            SpawnGlow(s_, 6000, 10000,
                      GlowSpawn{.x = cx * 100,
                                .y = cy * 100,
                                .speed = SpellRand(grow * 1200 + 3000) + 100,
                                .speedDivisor = SpellRand(15) + 120,
                                .direction = SpellRand(35999),
                                .directionStep = 0,
                                .rotation = SpellRand(35999),
                                .rotationStep = SpellRand(400) + 100,
                                .scale = SpellRand(grow * 200 + 1000) + 100,
                                .scaleDivisor = SpellRand(8) + 116,
                                .alpha = 255,
                                .alphaStep = 0,
                                .image = 6});
        }
        // The burst above and the sparks from UpdateOrbs share this range, so one call after both
        // spawners covers them, including those made on this frame.
        s_.UpdateGlowParticles(6000, 10000, 33, 33);
        if (f >= 50 && f <= 59) FillScreen(sys_, 0xffffff, plat::kBlendAdd, 100 - (f - 50) * 10);
        if (f >= 35 && f <= 45) sys_.shakeRequest = f - 35;
        // The shake builds from 0 to 10 over frames 35 to 45, jumps to 48 on frame 46 and falls by
        // 2 a frame to 2 on frame 69.
        if (f >= 46 && f <= 69) sys_.shakeRequest = (70 - f) * 2;
        s_.HitStop(f, 50, 55, 50);
    }

private:
    // An orb farther than 1000 pixels starts with a negative, mirrored scale.
    void SpawnOrb(int64_t cx, int64_t cy) {
        SpellInt* r = s_.SpawnRecord(100, 200);
        if (!r) return;
        r[PARTICLE_X] = cx * 100;
        r[PARTICLE_Y] = cy * 100;
        // Positions and radii are in hundredths of a pixel, so an orb starts at least 400 pixels
        // out.
        r[kRadius] = SpellRand(192000) + 40000;
        r[kRadiusFactor] = 90 - SpellRand(10);
        r[kAngle] = SpellRand(35999);
        r[kAngleStep] = SpellRandSigned(800);
        // The width is in thousandths and follows from the radius: 40000 gives 6000, drawn at
        // scale 6, and 200000 gives -10000, drawn at -10. It then shrinks by the same percentage
        // as the radius.
        r[kWidth] = (100000 - r[kRadius]) / 10;
        r[kWidthFactor] = r[kRadiusFactor];
        r[kHeight] = r[kWidth];
        r[kHeightFactor] = r[kRadiusFactor];
        r[kRotation] = SpellRand(35999);
        r[kRotationStep] = SpellRandSigned(1600);
        r[kAlpha] = 0;
        r[kAlphaStep] = SpellRand(8) + 12;
    }

    void UpdateOrbs() {
        s_.ForEachLive(100, 200, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Hundredths(character14::Real(r[kAngle]));
            const int64_t px = character14::OrbitX(r, r[kRadius], a), py = character14::OrbitY(r, r[kRadius], a, 1);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            DrawRotatedXY(s_, SaturateInt(px / 100), SaturateInt(py / 100), character14::Real(r[kWidth]) / 1000,
                          character14::Real(r[kHeight]) / 1000, Hundredths(character14::Real(r[kRotation])), 20);
            ++r[PARTICLE_AGE];
            // Scaling alone would only creep towards zero; the extra 400 takes the radius below it
            // and so ends the orb. At 90 percent, 40000 becomes 35600, then 31640, and turns
            // negative after about 23 frames.
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100) - 400;
            r[kAngle] += r[kAngleStep];
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
            r[kHeight] = ScaleDiv(r[kHeight], r[kHeightFactor], 100);
            r[kRotation] += r[kRotationStep];
            r[kAlpha] += r[kAlphaStep];
            // Age 0 marks a record as free, so this has to come after the age is raised. The
            // sparks below start where the orb was drawn, but take spread, scale and alpha from
            // the values just stepped. Their random bounds can therefore be negative, for a freed
            // orb or a mirrored width.
            if (r[kRadius] < 0) r[PARTICLE_AGE] = 0;
            // Sparks even from the orb just freed.
            for (int i = 0; i < 2; ++i)
                SpawnGlow(s_, 6000, 10000,
                          GlowSpawn{.x = px + SpellRandSigned(r[kRadius] / 20),
                                    .y = py + SpellRandSigned(r[kRadius] / 20),
                                    .speed = SpellRand(1000) + 100,
                                    .speedDivisor = SpellRand(15) + 120,
                                    .direction = SpellRand(35999),
                                    .directionStep = 0,
                                    .rotation = SpellRand(35999),
                                    .rotationStep = SpellRand(400) + 100,
                                    .scale = SpellRand(r[kWidth]) + 1000,
                                    .scaleDivisor = SpellRand(8) + 116,
                                    .alpha = r[kAlpha].Get(),
                                    .alphaStep = 0,
                                    .image = 0});
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00286 final : public CSpell {
public:
    CSpell_00286(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_LONG); }

    int Animate(int frame) override { return RunAnimation<HeartBurst>(*this, frame, kHit, kEnd); }
    void OnCast() override {}
    // Animate only draws and plays sounds; the change of buffs hangs on this call alone.
    void OnImpact() override { character14::StoreCharge(*this); }
};

} // namespace spell00286

std::unique_ptr<CSpell> MakeSpell_00286(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00286::CSpell_00286>(spellId, param, battle);
}
