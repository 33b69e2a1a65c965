// Spell 335: the summoner's finishing blow, with the portrait of character 17; no rule of its own.
#include "spells/c15_16/Spells16.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character16.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00335 {

class CSpell_00335 final : public CSpell {
public:
    CSpell_00335(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_LONG); }

    int Animate(int frame) override {
        return character16::AnimateSummon(*this, frame, character16::SummonSpell::Spell335);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00335

std::unique_ptr<CSpell> MakeSpell_00335(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00335::CSpell_00335>(spellId, param, battle);
}
