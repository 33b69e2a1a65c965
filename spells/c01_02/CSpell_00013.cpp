// The defend command, and the class of every spell id without a class of its own: a glow and a ring close in on
// the target while speed lines rush to it, then a shield icon shows, a ring widens and small balls fly out.
#include "spells/c01_02/Spells.h"

#include "battle/CBattle.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"

#include <cmath>

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00013 {

// Records of 20 ints: speed lines 0..99 and balls 100..499.
constexpr int kLinesFirst = 0, kLinesEnd = 100;
constexpr int kBallsFirst = 100, kBallsEnd = 500;
constexpr int kRecordInts = 20;

class CSpell_00013 final : public CSpell {
public:
    CSpell_00013(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        if (ActorHasSkill(3070)) AddEffect(356, 2, 0, 10000);
    }

    int Animate(int frame) override;
    void OnCast() override {}
    // A front defender gains the guard, then buff 445 is released unless the actor's skills keep it.
    void OnImpact() override {
        constexpr int kBuffGuard = 100, kBuffKept = 445;
        if (!battle) return;
        const int actor = battle->actorSlot;
        if (actor >= 0 && actor < 4) battle->AddBuff(actor, kBuffGuard, 1, 0, 1);
        const int held = battle->GetBuff(actor, kBuffKept);
        if (held < 1) return;
        int release = 100;
        if (battle->HasSkill(actor, 4269) >= 1) release = 80;
        if (battle->HasSkill(actor, 4270) >= 1) release = 70;
        if (plat::Rand(99) < release)
            battle->AddBuff(actor, kBuffKept, -int64_t{held}, 0, 1);
        else
            battle->ShowRulePopup(actor, battle->SkillName(4269), 99, 1, 175, 255, 255);
    }

private:
    void DrawGlows(int f);
    void SpawnLine();
    void SpawnBall();
    void Draw(int image, double scale) {
        system->DrawRotatedImage(TargetCenterX(), TargetCenterY(), scale, 0.0, Image(image), 1, 0, 1);
    }
};

void CSpell_00013::DrawGlows(int f) {
    if (f >= 1 && f <= 19) {
        // The closing glow and ring.
        plat::SetDrawBlendMode(plat::kBlendAdd, 12 * f);
        Draw(1, 10 - 0.5 * f);
        Draw(1, 0.1 * f);
        plat::SetDrawBlendMode(plat::kBlendAdd, 300 - 15 * f);
        Draw(2, 13.3 - 0.66 * f);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    if (f >= 20 && f <= 49) {
        // The steady glow, the shield icon and the widening ring.
        plat::SetDrawBlendMode(plat::kBlendAdd, 415 - 8 * f);
        Draw(1, 2.5);
        plat::SetDrawBlendMode(plat::kBlendAdd, 700 - 20 * f);
        Draw(4, 1 + 0.01 * (f - 20));
        plat::SetDrawBlendMode(plat::kBlendAdd, 1300 - 50 * f);
        Draw(5, 3 + 0.1 * (f - 20));
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
}

void CSpell_00013::SpawnLine() {
    SpellInt* r = SpawnRecord(kLinesFirst, kLinesEnd, kRecordInts);
    if (!r) return;
    r[1] = int64_t{TargetCenterX()} * 100;
    r[2] = int64_t{TargetCenterY()} * 100;
    r[3] = (plat::Rand(2000) + 320) * 100;
    r[4] = r[3] * 100 / 160000;
    r[4] = r[4] * (plat::Rand(1200) + 200) / 100;
    r[5] = r[3] * 100 / 160000;
    r[6] = plat::Rand(3599);
    r[7] = plat::Rand(20) + 120;
}

void CSpell_00013::SpawnBall() {
    SpellInt* r = SpawnRecord(kBallsFirst, kBallsEnd, kRecordInts);
    if (!r) return;
    r[1] = (int64_t{TargetCenterX()} + 40 - plat::Rand(80)) * 100;
    r[2] = (int64_t{TargetCenterY()} + 40 - plat::Rand(80)) * 100;
    r[4] = plat::Rand(1500) + 500;
    r[5] = plat::Rand(500) + 80;
    r[7] = plat::Rand(200) + 300;
    r[3] = plat::Rand(3599);
    r[6] = plat::Rand(3599);
    r[8] = plat::Rand(64) - 32;
}

int CSpell_00013::Animate(int frame) {
    const int f = frame;
    endFrame = 40;
    hitFrame = 15;
    if (!system) return FrameResult(f);
    DrawScreenDim(f, 40, 128);
    if (f == 1) {
        LoadImageAt(0, "Content/img1/Spell/CLine01_PH.png");
        LoadImageAt(1, "Content/img1/Spell/Blur01_PH.png");
        LoadImageAt(2, "Content/img1/Spell/SRing01_PH.png");
        LoadImageAt(3, "Content/img1/Spell/Ball01_PH.png");
        LoadImageAt(4, "Content/img1/Spell/IconDef01_PH.png");
        LoadImageAt(5, "Content/img1/Spell/SRing02_PH.png");
        LoadSoundAt(0, "Content/se1/Spell/00013.ogg");
    }
    DrawGlows(f);

    if (f >= 1 && f <= 11)
        for (int i = 0; i < 6; ++i)
            SpawnLine();
    ForEachLive(kLinesFirst, kLinesEnd, kRecordInts, [&](SpellInt* r) {
        const double angle = static_cast<double>(r[6]) * SPELL_TENTH_RAD, distance = static_cast<double>(r[3]);
        const int64_t x = r[1] + int64_t{TruncSaturate(distance * std::cos(angle))};
        const int64_t y = r[2] + int64_t{TruncSaturate(distance * std::sin(angle))};
        plat::SetDrawBlendMode(plat::kBlendAdd, 200);
        system->DrawRotatedImageXY(SaturateInt(x / 100), SaturateInt(y / 100), static_cast<double>(r[4]) / 100.0,
                                   static_cast<double>(r[5]) / 100.0, angle, Image(0), 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        if (++r[0] >= 20) r[0] = 0;
        r[3] = ScaleDiv(r[3], 100, r[7]);
        r[4] = ScaleDiv(r[4], 100, 120);
        r[5] = ScaleDiv(r[5], 100, r[7]);
    });

    if (f == 20)
        for (int i = 0; i < 30; ++i)
            SpawnBall();
    // Balls are never freed: they fly on, slowing and shrinking, while their brightness falls below zero.
    ForEachLive(kBallsFirst, kBallsEnd, kRecordInts, [&](SpellInt* r) {
        plat::SetDrawBlendMode(plat::kBlendAdd, r[7].Get());
        system->DrawRotatedImage(SaturateInt(r[1] / 100), SaturateInt(r[2] / 100), static_cast<double>(r[5]) / 10000.0,
                                 static_cast<double>(r[6]) * SPELL_DEGREE_RAD, Image(3), 1, 0, 1);
        ++r[0];
        const double direction = static_cast<double>(r[3]) * SPELL_TENTH_RAD, speed = static_cast<double>(r[4]);
        r[1] += TruncSaturate(speed * std::cos(direction));
        r[2] += TruncSaturate(speed * std::sin(direction));
        r[4] = ScaleDiv(r[4], 100, 120);
        r[5] = ScaleDiv(r[5], 100, 106);
        r[7] -= 10;
        r[3] += r[8];
    });
    plat::SetDrawBlendMode(plat::kBlendNone, 255);

    if (f >= 20 && f <= 27)
        system->FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, 0xFFFFFF, plat::kBlendAdd, 140 - 5 * f);
    if (f == 1) PlaySound(0);
    return FrameResult(f);
}

} // namespace spell00013

std::unique_ptr<CSpell> MakeSpell_00013(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00013::CSpell_00013>(spellId, param, battle);
}
