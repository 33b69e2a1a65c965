// The lighter guard: defence and mind raised, with fewer particles.
#include "spells/c17_18/Spells17.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00359 {

class CSpell_00359 final : public CSpell {
public:
    CSpell_00359(int spellId, int param, CBattle* battle) { character17::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override {
        return character17::AnimateRaise(*this, frame, character17::RaiseSpell::Spell359);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00359

std::unique_ptr<CSpell> MakeSpell_00359(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00359::CSpell_00359>(spellId, param, battle);
}
