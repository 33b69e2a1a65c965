// Spell 622: one large plate falls onto the target on the hit frame under a turning ring flash, while sparks sweep in
// and burst into ember balls; it turns the first marker into the second. Skill 3610 lowers DEF, skill 3611 lowers
// buff 51 of hit enemies whose DEF is already far down.
#include "spells/c30_31/Spells31.h"

#include "platform/plat.h"
#include "spells/c30_31/Character31.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace spell00622 {

using namespace character31;

constexpr int kHitFrame = 22, kEndFrame = 60;
constexpr converginglines::LineSet kLines{.first = 100,
                                          .end = 300,
                                          .recordInts = SPELL_PARTICLE_INTS,
                                          .lengthRange = 1200,
                                          .shrinkBase = 120,
                                          .shrinkRange = 20,
                                          .lengthDivisor = 0,
                                          .image = 40,
                                          .imageRange = 0};
// The flash fields are neutral and the puff span 1 to 0 is empty, because this spell draws its
// rings in DrawTargetRings and spawns its puffs directly in Run.
constexpr PlateLook kPlates{.glowFirst = 8000,
                            .flashAfter = -1,
                            .flashAlpha = 0,
                            .flashScale = 0,
                            .atBase = false,
                            .wideOnThird = false,
                            .screenGlow = false,
                            .spray1Count = 8,
                            .spray1Below = 30,
                            .spray1Step = 0,
                            .spray1Scale = 4000,
                            .spray2From = 22,
                            .spray2To = 28,
                            .spray2Step = 0,
                            .spray2Scale = 8800,
                            .puffFrom = 1,
                            .puffTo = 0,
                            .puffStep = 0,
                            .puffFirst = 0,
                            .puffEnd = 0,
                            .fadeAfter = 23};
// glowFirst and emberFirst name the ranges that UpdateGlowParticles and UpdateEmbers are given in
// Run; change them together.
constexpr OrbLook kOrbs{.first = 500,
                        .end = 600,
                        .distanceBase = 24000,
                        .distanceRange = 240000,
                        .scaleRange = 1000,
                        .distanceFactorRange = 10,
                        .kinds = false,
                        .stopFrame = 0,
                        .endAge = 20,
                        .glowFirst = 8000,
                        .emberFirst = 600,
                        .emberEnd = 700};

class Animation {
public:
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 210);
        LoadOnFirst(s_, f, "Content/se1/Spell/00622.ogg", kPressImages);
        DrawTargetRings(f);
        const int tx = s_.TargetX(), ty = s_.TargetY();
        // The fall takes 320000 / 16000 = 20 steps, so a plate spawned on frame 2 arrives on frame
        // 22, which is kHitFrame. Changing the height, speed or spawn frame alone breaks that
        // match.
        if (f == 2) SpawnPlate(s_, int64_t{tx} * 100, int64_t{ty} * 100, 320000, -16000, 660);
        UpdatePlates(s_, f, kPlates);
        if (f <= 21) converginglines::Spawn(s_, kLines, tx, ty - 80, 12);
        converginglines::Update(s_, kLines);
        if (f >= 20 && f <= 29)
            SpawnRingPuff(s_, 300, 500, int64_t{tx} * 100, (int64_t{ty} - 80) * 100, SpellRand(600) + 600);
        UpdateRingPuffs(s_, 300, 500, 50);
        if (f <= 11) SpawnOrb(s_, kOrbs);
        UpdateOrbs(s_, f, kOrbs);
        s_.UpdateGlowParticles(8000, 10000, 30, 30);
        UpdateEmbers(s_, 600, 700);
        if (f >= 20 && f <= 35) RisingMotes(s_, 8000, f <= 29 ? 6 : 0, 3, 10);
        // White builds from 0 on frame 12 to 90 on frame 21, then stops as the plate strikes.
        if (f >= 12 && f <= 21) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 10 * (f - 12));
        // The shake grows from 0 to 20 before the hit, jumps to 52 on frame 22 and drops by 2 a
        // frame to 2 on frame 47; the closing 0 clears it.
        sys_.shakeRequest = f >= 1 && f <= 21 ? f - 1 : f >= 22 && f <= 47 ? (48 - f) * 2 : 0;
        s_.HitStop(f, 13, 18, 35);
        s_.HitStop(f, 26, 30, 35);
    }

private:
    // Two flat rings over the target turning 12 degrees a frame: a small one fading in, a wide one from frame 24.
    void DrawTargetRings(int f) {
        const int x = s_.TargetX(), y = s_.TargetY();
        const double turn = Hundredths(static_cast<double>(f) * 1200);
        const int64_t g = f;
        if (f >= 24) {
            const double s1 = 8 + static_cast<double>(f - 22) * 1.5;
            SpellBlend(plat::kBlendAdd, 1380 - 45 * g);
            sys_.DrawTransformedImage(x, y, s1, s1 / 3, turn, s_.Image(3));
        }
        const double s2 = 5 + static_cast<double>(f - 22) * 0.12;
        // The strength climbs to 420 on frame 21, is 300 on frame 22 and, after a small step back
        // up to 300 on frame 24, reaches 0 on frame 44. Values outside 0 to 255 are passed on as
        // they are, leaving their handling to SpellBlend.
        SpellBlend(plat::kBlendAdd, f <= 21 ? 20 * g : f <= 23 ? 630 - 15 * g : 660 - 15 * g);
        sys_.DrawTransformedImage(x, y, s2, s2 / 3, turn, s_.Image(3));
        // Restores plain drawing, so that the additive mode does not carry over to what Run draws
        // next.
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00622 final : public CSpell {
public:
    CSpell_00622(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        // Has to follow Bind, which is how the spell receives its battle and cast parameters. The
        // skill is read once, at construction, so without it the spell carries no DEF effect at
        // all.
        if (ActorHasSkill(3610)) AddEffect(buff::kDefPercent, -20, 0, 66);
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override {}
    void OnImpact() override { PlateImpact(*this); }
};

} // namespace spell00622

std::unique_ptr<CSpell> MakeSpell_00622(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00622::CSpell_00622>(spellId, param, battle);
}
