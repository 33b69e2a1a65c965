// Spell 750: a column of crescent slashes and darting sparkles; cures ailment 11 and spares a target that bears it.
#include "spells/c36_37/Spells37.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character37.h"
#include "spells/c36_37/Character37Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00750 {

class CSpell_00750 final : public CSpell {
public:
    CSpell_00750(int spellId, int param, CBattle* battle) { character37::Build(*this, battle, spellId, param, 750); }

    int Animate(int frame) override { return character37::AnimateSlashColumn(*this, frame); }
    void OnImpact() override { character37::Impact(*this, 750); }
};

} // namespace spell00750

std::unique_ptr<CSpell> MakeSpell_00750(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00750::CSpell_00750>(spellId, param, battle);
}
