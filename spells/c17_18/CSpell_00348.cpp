// The counter's gathering on a spinning circle; adds three to the flame counter of those it reaches.
#include "spells/c17_18/Spells17.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00348 {

class CSpell_00348 final : public CSpell {
public:
    CSpell_00348(int spellId, int param, CBattle* battle) { character17::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override {
        return character17::AnimateGather(*this, frame, character17::GatherSpell::Spell348);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00348

std::unique_ptr<CSpell> MakeSpell_00348(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00348::CSpell_00348>(spellId, param, battle);
}
