// A summon's action: crescents spinning on stacked levels of the target and light rising through it.
#include "spells/c17_18/Spells17.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00356 {

class CSpell_00356 final : public CSpell {
public:
    CSpell_00356(int spellId, int param, CBattle* battle) { character17::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override {
        return character17::AnimateCrescents(*this, frame, character17::CrescentSpell::Spell356);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00356

std::unique_ptr<CSpell> MakeSpell_00356(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00356::CSpell_00356>(spellId, param, battle);
}
