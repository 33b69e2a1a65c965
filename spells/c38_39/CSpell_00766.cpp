// Spell 766: the guard against single blows (buff 406) on every unit hit, which also locks them (buff 405).
#include "spells/c38_39/Spells38.h"

#include "spells/CSpell.h"
#include "spells/c38_39/Character38Guard.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00766 {

class CSpell_00766 final : public CSpell {
public:
    CSpell_00766(int spellId, int param, CBattle* battle) {
        character38::BuildGuard(*this, battle, spellId, param, 766);
    }

    int Animate(int frame) override { return character38::AnimateGuard(*this, frame); }
};

} // namespace spell00766

std::unique_ptr<CSpell> MakeSpell_00766(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00766::CSpell_00766>(spellId, param, battle);
}
