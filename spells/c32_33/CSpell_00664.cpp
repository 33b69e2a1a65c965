// Spell 664: magic circles raise an orb; the impact lays mark 393.
#include "spells/c32_33/Spells33.h"

#include "spells/CSpell.h"
#include "spells/c32_33/Character33.h"
#include "spells/c32_33/Character33Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00664 {

class CSpell_00664 final : public CSpell {
public:
    CSpell_00664(int spellId, int param, CBattle* battle) { character33::Build(*this, battle, spellId, param, 664); }

    int Animate(int frame) override { return character33::AnimateMarkCircles(*this, frame, 664); }
    void OnCast() override { character33::Cast(*this, 664); }
    void OnImpact() override { character33::Impact(*this, 664); }
};

} // namespace spell00664

std::unique_ptr<CSpell> MakeSpell_00664(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00664::CSpell_00664>(spellId, param, battle);
}
