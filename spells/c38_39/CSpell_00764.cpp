// Spell 764: a spiral of light balls round the screen's centre, harder against enemies that carry buff 33.
#include "spells/c38_39/Spells38.h"

#include "spells/CSpell.h"
#include "spells/c38_39/Character39.h"
#include "spells/c38_39/Character39Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00764 {

class CSpell_00764 final : public CSpell {
public:
    CSpell_00764(int spellId, int param, CBattle* battle) { character39::Build(*this, battle, spellId, param, 764); }

    int Animate(int frame) override { return character39::AnimateSpiral(*this, frame); }
    void OnCast() override { character39::Cast(*this, 764); }
};

} // namespace spell00764

std::unique_ptr<CSpell> MakeSpell_00764(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00764::CSpell_00764>(spellId, param, battle);
}
