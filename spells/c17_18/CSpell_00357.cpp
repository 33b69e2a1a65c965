// The lighter crescents: one level of spinning crescents and fewer sparkles.
#include "spells/c17_18/Spells17.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00357 {

class CSpell_00357 final : public CSpell {
public:
    CSpell_00357(int spellId, int param, CBattle* battle) { character17::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override {
        return character17::AnimateCrescents(*this, frame, character17::CrescentSpell::Spell357);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00357

std::unique_ptr<CSpell> MakeSpell_00357(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00357::CSpell_00357>(spellId, param, battle);
}
