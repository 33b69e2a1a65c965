// Spell 624: three plates fall onto the target one after another, the third larger and with a wide ring flash, while
// a crowd of spark orbs gathers and stops at the third landing; it spends the second marker, which skill 3609 may
// keep when the target was missed. Skill 3608 raises its hit bonus.
#include "spells/c30_31/Spells31.h"

#include "platform/plat.h"
#include "spells/c30_31/Character31.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace spell00624 {

using namespace character31;

// The hit comes two frames after the third plate lands on frame 70.
constexpr int kHitFrame = 72, kEndFrame = 110;
// The first two plates fall 320000 at 16000 a frame and the third 400000 at 20000, so each takes
// 20 steps and one flashAfter of 19 suits them all.
constexpr PlateLook kPlates{.glowFirst = 6000,
                            .flashAfter = 19,
                            .flashAlpha = 600,
                            .flashScale = 5.0,
                            .atBase = false,
                            .wideOnThird = true,
                            .screenGlow = false,
                            .spray1Count = 8,
                            .spray1Below = 24,
                            .spray1Step = 3,
                            .spray1Scale = 0,
                            .spray2From = 22,
                            .spray2To = 26,
                            .spray2Step = 2,
                            .spray2Scale = 0,
                            .puffFrom = 21,
                            .puffTo = 23,
                            .puffStep = 3,
                            .puffFirst = 500,
                            .puffEnd = 600,
                            .fadeAfter = 23};
// stopFrame is the landing frame of the third plate, 50 + 20 = 70. The ember range has to match
// the UpdateEmbers call in Run, and the orb range ends where the embers begin, so the two never
// share a record.
constexpr OrbLook kOrbs{.first = 600,
                        .end = 800,
                        .distanceBase = 160000,
                        .distanceRange = 320000,
                        .scaleRange = 2000,
                        .distanceFactorRange = 8,
                        .kinds = true,
                        .stopFrame = 70,
                        .endAge = 43,
                        .glowFirst = 6000,
                        .emberFirst = 800,
                        .emberEnd = 1000};

// Gives each landing its own jolt: the value jumps from 9 to 40 on frame 21, from 12 to 40 on
// frame 36 and from 25 to 72 on frame 70, then decays. Between frames 50 and 69 it climbs from 6
// to 25 while the third plate falls. Frames outside the ranges return 0, which stops the shake.
int Shake(int f) {
    if (f >= 1 && f <= 20) return (f - 1) / 2;
    if (f >= 21 && f <= 35) return (41 - f) * 2;
    if (f >= 36 && f <= 49) return (56 - f) * 2;
    if (f >= 50 && f <= 69) return f - 44;
    if (f >= 70 && f <= 105) return (106 - f) * 2;
    return 0;
}

class Animation {
public:
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 210);
        LoadOnFirst(s_, f, "Content/se1/Spell/00624.ogg", kPressImages);
        const int tx = s_.TargetX(), ty = s_.TargetY();
        // The jitter is added in pixels and then scaled to hundredths with the target's position.
        // These two plates land on frames 21 and 36.
        if (f == 1 || f == 16) {
            const int64_t x = (int64_t{tx} + SpellRandSigned(240)) * 100;
            SpawnPlate(s_, x, (int64_t{ty} + SpellRandSigned(60)) * 100, 320000, -16000, 500);
        }
        // Aimed exactly at the target, without jitter. It must stay the third plate spawned, since
        // wideOnThird singles that one out.
        if (f == 50) SpawnPlate(s_, int64_t{tx} * 100, int64_t{ty} * 100, 400000, -20000, 800);
        UpdatePlates(s_, f, kPlates);
        if (f >= 32 && f <= 69) converginglines::Spawn(s_, kPlateLines, tx, ty - 80, 12);
        converginglines::Update(s_, kPlateLines);
        UpdateRingPuffs(s_, 500, 600, 50);
        // Five orbs on 25 frames make 125, which fits the 200 records of 600..799.
        if (f >= 35 && f <= 59)
            for (int i = 0; i < 5; ++i)
                SpawnOrb(s_, kOrbs);
        UpdateOrbs(s_, f, kOrbs);
        s_.UpdateGlowParticles(6000, 10000, 30, 30);
        UpdateEmbers(s_, 800, 1000);
        const bool wave = (f >= 19 && f <= 23) || (f >= 34 && f <= 39);
        if (wave) RisingMotes(s_, 6000, 4, 0, 10);
        if (f >= 68 && f <= 85) RisingMotes(s_, 6000, 6, 0, 10);
        // Kept apart from the calls above because its frames differ: it starts on 18 instead of 19
        // and runs on to 95 instead of 85.
        if ((f >= 18 && f <= 23) || (f >= 34 && f <= 39) || (f >= 68 && f <= 95)) RisingMotes(s_, 6000, 0, 3, 10);
        // Starts with the third landing at 100 and loses 10 a frame, down to 10 on frame 79.
        if (f >= 70 && f <= 79) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 800 - 10 * f);
        sys_.shakeRequest = Shake(f);
        s_.HitStop(f, 63, 68, 35);
        s_.HitStop(f, 76, 80, 50);
    }

private:
    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00624 final : public CSpell {
public:
    // Bind comes first, as the skill query needs the actor it connects. The bonus is added with
    // saturation, so a large hitBonus stops at its limit instead of wrapping.
    CSpell_00624(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        if (ActorHasSkill(3608)) hitBonus = AddSaturate(hitBonus, 16);
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override {}
    void OnImpact() override { TriplePlateImpact(*this); }
};

} // namespace spell00624

std::unique_ptr<CSpell> MakeSpell_00624(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00624::CSpell_00624>(spellId, param, battle);
}
