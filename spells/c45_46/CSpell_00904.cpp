// Spell 904: orbs spiralling onto the target and bursting into shards; eases the actor, gains counter 449.
#include "spells/c45_46/Spells45.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character45.h"
#include "spells/c45_46/Character45Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00904 {

class CSpell_00904 final : public CSpell {
public:
    CSpell_00904(int spellId, int param, CBattle* battle) { character45::Build(*this, battle, spellId, param, 904); }

    int Animate(int frame) override { return character45::AnimateOrbSpiral(*this, frame, false); }
    void OnCast() override { character45::Cast(*this, 904); }
    void OnImpact() override { character45::Impact(*this, 904); }
};

} // namespace spell00904

std::unique_ptr<CSpell> MakeSpell_00904(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00904::CSpell_00904>(spellId, param, battle);
}
