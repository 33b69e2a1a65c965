// Character 15's first spell: three cards appear around the target one after another, each struck by a slash
// with smoke, sparks and a burst; glows shoot in from the left edge twice and the screen shakes. Charges raise
// the damage, and the marks on the field lend their elements and feed the charges. Hit on frame 32, done from 60.
#include "spells/c15_16/Spells15.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character15.h"
#include "spells/effects/strikes/SideWind.h"
#include "spells/effects/strikes/SlashStroke.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace spell00301 {

class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), n_(character15::CardNumbers(character15::CardSpell::Spell301)) {}

    void Run(int frame) {
        // The battle calls on long after the end: frame arithmetic is done in 64 bits.
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 60, 220);
        if (f == 1) character15::LoadCardFiles(s_, {}, {});
        PlaySounds(f);
        if (f == 6 || f == 10 || f == 24) SpawnCard(f);
        slashstroke::UpdateCards(s_, n_);
        slashstroke::UpdateSlashes(s_, n_);
        slashstroke::UpdateTrails(s_, n_);
        sidewind::Blow(s_, frame);
        s_.UpdateSmokeParticles(5000, 6000);
        slashstroke::DrawApproachingCards(s_, n_);
        s_.UpdateBurstParticles(6000, 8000);
        s_.UpdateGlowParticles(8000, 10000, 33, 33);
        if (f >= 12 && f <= 17) s_.system->shakeRequest = 20;
        if (f >= 18 && f <= 27) s_.system->shakeRequest = 2 * (28 - f);
        if (f >= 32 && f <= 51) s_.system->shakeRequest = 2 * (52 - f);
        s_.HitStop(frame, 35, 38, 50);
    }

private:
    void PlaySounds(int64_t f) {
        if (f == 1) s_.PlaySound(2);
        if (f == 12 || f == 18) s_.PlaySound(0);
        if (f == 6 || f == 12 || f == 24) s_.PlaySound(3);
        if (f == 32) s_.PlaySound(1);
    }

    // The last card lands exactly on the target, twice as large.
    void SpawnCard(int64_t f) {
        const bool last = f == 24;
        const int64_t x = int64_t{s_.TargetCenterX()} * 100 + (last ? 0 : SpellRandSigned(24000));
        const int64_t y = int64_t{s_.TargetCenterY()} * 100 + (last ? 0 : SpellRandSigned(12000));
        slashstroke::SpawnCard(s_, n_, {x, y, 4500 + SpellRandSigned(1500), 36000, last ? 3200 : 1600, 10, 1});
    }

    CSpell& s_;
    const slashstroke::Numbers& n_;
};

class CSpell_00301 final : public CSpell {
public:
    CSpell_00301(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        if (ActorHasSkill(2835)) actionValue = AddSaturate(actionValue, 500);
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, 32, 60); }

    void OnCast() override {
        CUnit* actor = ActorUnit();
        if (!actor) return;
        // The charges count before the element rule changes them, by their whole value.
        const int64_t charges = battle->GetBuffValue(battle->actorSlot, character15::kBuffCharges);
        if (ActorSlotHasSkill(2832) && charges > 0) {
            damageRatio = AddSaturate(damageRatio, MulSaturate64(5, charges));
            ActorSkillPopup(2832, PopupColour::Cyan, u"%s %s");
        }
        character15::ElementRule(*this, character15::ChargeFlow::Gain);
    }
    void OnImpact() override {}
};

} // namespace spell00301

std::unique_ptr<CSpell> MakeSpell_00301(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00301::CSpell_00301>(spellId, param, battle);
}
