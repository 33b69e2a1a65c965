// Spell 865: the timed buff 432 (433 with skill 4226) on every unit hit.
#include "spells/c42_44/Spells43.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character43.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00865 {

class CSpell_00865 final : public CSpell {
public:
    CSpell_00865(int spellId, int param, CBattle* battle) { character43::Build(*this, battle, spellId, param, 865); }

    int Animate(int frame) override { return character43::AnimateBlessing(*this, frame, 865); }
};

} // namespace spell00865

std::unique_ptr<CSpell> MakeSpell_00865(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00865::CSpell_00865>(spellId, param, battle);
}
