// Spell 767: the guard against wide blows (buff 407), drawn on every slot of the side in turn, on every unit hit, which
// also locks them (buff 405).
#include "spells/c38_39/Spells38.h"

#include "spells/CSpell.h"
#include "spells/c38_39/Character38Guard.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00767 {

class CSpell_00767 final : public CSpell {
public:
    CSpell_00767(int spellId, int param, CBattle* battle) {
        character38::BuildGuard(*this, battle, spellId, param, 767);
    }

    int Animate(int frame) override { return character38::AnimateGuardAll(*this, frame); }
};

} // namespace spell00767

std::unique_ptr<CSpell> MakeSpell_00767(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00767::CSpell_00767>(spellId, param, battle);
}
