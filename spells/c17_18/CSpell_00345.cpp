// Lines converge on the target, then four emblems open into ring bursts; may add to the flame counter.
#include "spells/c17_18/Spells17.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00345 {

class CSpell_00345 final : public CSpell {
public:
    CSpell_00345(int spellId, int param, CBattle* battle) { character17::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override { return character17::AnimateConvergence(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character17::CounterRule(*this, false, 0); }
};

} // namespace spell00345

std::unique_ptr<CSpell> MakeSpell_00345(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00345::CSpell_00345>(spellId, param, battle);
}
