// Spell 762: a crescent thrown across the screen with bursts of speed lines; the caster is locked by buff 405.
#include "spells/c38_39/Spells38.h"

#include "spells/CSpell.h"
#include "spells/c38_39/Character38.h"
#include "spells/c38_39/Character38Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00762 {

class CSpell_00762 final : public CSpell {
public:
    CSpell_00762(int spellId, int param, CBattle* battle) { character38::Build(*this, battle, spellId, param, 762); }

    int Animate(int frame) override { return character38::AnimateCrescent(*this, frame); }
    void OnImpact() override { character38::Impact(*this, 762); }
};

} // namespace spell00762

std::unique_ptr<CSpell> MakeSpell_00762(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00762::CSpell_00762>(spellId, param, battle);
}
