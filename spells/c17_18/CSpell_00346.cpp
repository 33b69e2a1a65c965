// Four emblems stepping in toward the target and a large one on it; may add to the flame counter.
#include "spells/c17_18/Spells17.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00346 {

class CSpell_00346 final : public CSpell {
public:
    CSpell_00346(int spellId, int param, CBattle* battle) { character17::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override { return character17::AnimateStepStrike(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character17::CounterRule(*this, false, 0); }
};

} // namespace spell00346

std::unique_ptr<CSpell> MakeSpell_00346(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00346::CSpell_00346>(spellId, param, battle);
}
