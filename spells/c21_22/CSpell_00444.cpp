// Character 22's red flurry: nineteen wider slashes around the target, the scatter growing as they come; it grows
// with the turns the actor has taken and, from the sixth, may kill and spurs the actor on. Hit on 40, done from 70.
#include "spells/c21_22/Spells22.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character22.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace spell00444 {

// Larger bursts, lasting a frame longer, and twice the sparks.
constexpr character22::Flurry kFlurry = [] {
    // Starts from the shared target flurry, so any field not named below keeps following that one;
    // just these seven values differ.
    character22::Flurry f = character22::kTargetFlurry;
    f.smokeSize = 66;
    f.burstRadius = 100;
    f.burstLength = 16;
    f.burstSpeed = 800;
    f.burstLastAge = 5;
    f.sparks = 12;
    f.largeSparks = 6;
    return f;
}();

constexpr int kSkillDeathBlow = 3157;
constexpr int kSkillGrowth = 3158;
constexpr int kDeathBlowTurns = 6;

// Holds no frame state of its own: each picture follows from the frame number and from the
// particle records kept by the spell, so a slash spawned on one frame lives on there and not here.
class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 70, 220);
        // Must run before PlaySounds, which plays slots 5 and 6 on this same frame.
        if (f == 1) Load();
        PlaySounds(f);
        if (f >= 8 && f <= 40 && f % 2 == 0) {
            // In hundredths of a pixel: 32000, or 320 pixels, on frame 8 and 64000 on frame 40.
            // The height gets half of it.
            const int64_t d = 24000 + 1000 * f;
            // The division is whole, so f / 40 stays 0 before frame 40: one slash on each of the
            // sixteen even frames from 8 to 38, then three together on the hit frame.
            for (int64_t i = 0; i < f / 40 * 2 + 1; ++i) {
                const int64_t x = int64_t{s_.TargetCenterX()} * 100 + SpellRandSigned(d);
                const int64_t y = int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(d) / 2;
                character22::SpawnImpact(s_, kFlurry, x, y, 1500);
            }
        }
        character22::UpdateFlurry(s_, kFlurry);
        s_.UpdateSmokeParticles(5000, 6000);
        s_.UpdateBurstParticles(6000, 8000);
        s_.UpdateGlowParticles(8000, 10000, 33, 33);
        if (f >= 44 && f <= 53) FillScreen(*s_.system, 0xFFFFFF, 2, static_cast<int>(100 - 10 * (f - 44)));
        // The two stretches meet without a jump: 2 * (60 - 44) is 32 again, then it falls by 2 a
        // frame to 2 on frame 59. Outside them 0 is written, which ends the shaking.
        s_.system->shakeRequest = f >= 8 && f <= 43 ? 32 : f >= 44 && f <= 59 ? static_cast<int>(2 * (60 - f)) : 0;
        s_.HitStop(frame, 47, 50, 67);
    }

private:
    void Load() {
        static constexpr SpellFile kImages[] = {{0, "SRing01_RE.png"},  {1, "Blur01_RE.png"},   {10, "CLine01_RE.png"},
                                                {11, "Fog01_PI.png"},   {12, "Blur01_RE.png"},  {20, "CLine02_RE.png"},
                                                {21, "CLine02_PI.png"}, {22, "Blur01_RE.png"},  {30, "Slash01_RE.png"},
                                                {40, "Blur01_PI.png"},  {41, "Spark01_RE.png"}, {42, "Spark02_WH.png"}};
        static constexpr SpellFile kSounds[] = {{1, "slash002_3.mp3"}, {2, "slash002_2.mp3"}, {3, "00026_2.ogg"},
                                                {4, "impact005.mp3"},  {5, "charge001.mp3"},  {6, "charge006.mp3"}};
        LoadSpellFiles(s_, kImages, kSounds, kSpellImages, kSpellSounds);
    }
    void PlaySounds(int64_t f) {
        if (f == 1) {
            s_.PlaySound(5);
            s_.PlaySound(6);
        }
        if (f == 42)
            for (int slot : {2, 3, 4})
                s_.PlaySound(slot);
        if (f >= 6 && f <= 42 && f % 6 == 0) s_.PlaySound(1);
    }

    CSpell& s_;
};

class CSpell_00444 final : public CSpell {
public:
    CSpell_00444(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        // Set after Bind, so these values stand whatever it has put there; OnCast raises the ratio
        // from this base.
        power[0] = 88;
        damageRatio = 156;
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, 40, 70); }

    void OnCast() override {
        const CUnit* actor = ActorUnit();
        if (!actor) return;
        const int t = actor->turnCount;
        if (ActorSlotHasSkill(kSkillDeathBlow) && t >= kDeathBlowTurns) AddEffect(16, 1, 0, 60);
        if (ActorSlotHasSkill(kSkillGrowth)) {
            // On turn count 6 the gain is 156 * 6 * 3 / 100 = 28, which makes 184. The product is
            // formed in 64 bits because a large count could overflow an int, and the sum
            // saturates.
            damageRatio = AddSaturate(damageRatio, int64_t{damageRatio} * t * 3 / 100);
            // Half the turns, rounded down: 3 for a count of six or seven. Below two there is
            // nothing to add.
            if (t >= 2) drainPercent = AddSaturate(drainPercent, t / 2);
        }
        // Comes after the growth, so the rule finds the raised ratio and drain in place.
        character22::PreparedStrikeRule(*this);
    }

    void OnImpact() override {
        const CUnit* actor = ActorUnit();
        if (!actor || actor->turnCount < kDeathBlowTurns || !ActorSlotHasSkill(kSkillDeathBlow)) return;
        // The turn test above keeps this positive: 2 at a count of six, 10 at ten.
        const int64_t raise = 2 * int64_t{actor->turnCount} - 10;
        battle->AddBuff(battle->actorSlot, 40, raise, 0, 1);
        battle->AddBuff(battle->actorSlot, 44, raise, 0, 1);
        ActorSkillPopup(kSkillDeathBlow, PopupColour::Cyan, u"%s %s");
    }
};

} // namespace spell00444

std::unique_ptr<CSpell> MakeSpell_00444(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00444::CSpell_00444>(spellId, param, battle);
}
