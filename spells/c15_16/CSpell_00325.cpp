// Spell 325: a wide blow that may inflict ailment 11 and spends half the caster's stacks.
#include "spells/c15_16/Spells16.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character16.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00325 {

class CSpell_00325 final : public CSpell {
public:
    CSpell_00325(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        AddEffect(11, 10000, 0, 88);
    }

    int Animate(int frame) override { return character16::AnimateEllipse(*this, frame); }
    void OnCast() override {}
    void OnImpact() override {
        if (!ActorUnit()) return;
        const int64_t v = character16::ActorStacks(*this);
        if (v > 0) character16::SpendStacks(*this, v / 2);
    }
};

} // namespace spell00325

std::unique_ptr<CSpell> MakeSpell_00325(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00325::CSpell_00325>(spellId, param, battle);
}
