// Spell 851: every unit hit takes a third less damage for a turn; fog, closing rings and circling mandala emblems.
#include "spells/c42_44/Spells42.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character42Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00851 {

class CSpell_00851 final : public CSpell {
public:
    CSpell_00851(int spellId, int param, CBattle* battle) { character42::Build(*this, battle, spellId, param, 851); }

    int Animate(int frame) override { return character42::AnimateGuardFog(*this, frame); }
    void OnImpact() override { character42::Impact(*this, 851); }
};

} // namespace spell00851

std::unique_ptr<CSpell> MakeSpell_00851(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00851::CSpell_00851>(spellId, param, battle);
}
