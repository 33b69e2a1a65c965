// Spell 519: streaks rise from below the screen round the target. It raises DEF and MND of the units hit; the
// party's skills raise more, add ATK and heal the target, whoever casts it (character 25 or its double).
#include "spells/c25_27/Spells25.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c25_27/Character25.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace spell00519 {

using namespace character25;

constexpr int kHitFrame = 12, kEndFrame = 48;
constexpr int kTrailFirst = 5000, kTrailEnd = 6000, kGlowFirst = 6000;

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_CY.png"},
    {1, "Content/img1/Spell/Spark01_CY.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},
    {10, "Content/img1/Spell/CLine01_BL.png"},
};

class Animation {
public:
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        LoadOnFirst(s_, f, "Content/se1/Spell/00519.ogg", kImages);
        for (int i = 0; f >= 4 && f <= 19 && i < 4; ++i)
            Streak(f);
        const int speedDivisor = 125 + SpellRand(10);
        const int scaleDivisor = 110 + SpellRand(5);
        s_.UpdateTrailParticles(kTrailFirst, kTrailEnd, kGlowFirst, 10000, 2, 200, 1, speedDivisor, 12, scaleDivisor);
        s_.UpdateGlowParticles(kGlowFirst, 10000, 50, 50);
        if (f >= 4 && f <= 19) sys_.shakeRequest = 16;
        if (f >= 20 && f <= 35) sys_.shakeRequest = 36 - f;
        s_.HitStop(f, 12, 15, 35);
    }

private:
    // From 1350 px, below the bottom edge, straight up; the spread widens with the frame.
    void Streak(int f) {
        const int64_t x = (int64_t{s_.TargetCenterX()} + SpellRandSigned(16 * int64_t{f} + 16)) * 100;
        const int speed = 200 * f + 5200 + SpellRand(800 * int64_t{f} + 20800);
        const int factor = 100 + SpellRand(4);
        const int stretch = 100 + SpellRand(300);
        s_.SpawnTrailParticle(kTrailFirst, kTrailEnd, SaturateInt(x), 135000, speed, factor, -9000, 0, 200, stretch,
                              255, 10, 0, 5);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00519 final : public CSpell {
public:
    CSpell_00519(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(buff::kDefPercent, 12, 0, 10000);
        AddEffect(buff::kMndPercent, 12, 0, 10000);
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override { GuardCast(*this); }
    void OnImpact() override { GuardImpact(*this); }
};

} // namespace spell00519

std::unique_ptr<CSpell> MakeSpell_00519(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00519::CSpell_00519>(spellId, param, battle);
}
