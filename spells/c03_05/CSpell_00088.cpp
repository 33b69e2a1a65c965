// Character 4's spell 88: a green circle spins up at the target with converging lights and fog.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00088 {

class CSpell_00088 final : public CSpell {
public:
    CSpell_00088(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 88, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateGatherCircle(*this, frame, character3_5::GatherSpell::Spell88);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00088

std::unique_ptr<CSpell> MakeSpell_00088(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00088::CSpell_00088>(spellId, param, battle);
}
