// Character 3's spell 68: an eye over the target, a rising orb with magic circles, shadowed orbs and fanning lines;
// the actor pays a share of its HP for the stat raises, and with skill 2226 gains a turn.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00068 {

class CSpell_00068 final : public CSpell {
public:
    CSpell_00068(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 68, spellId, param, battle);
    }

    int Animate(int frame) override { return character3_5::AnimateSpell68(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character3_5::Spell68Impact(*this); }
};

} // namespace spell00068

std::unique_ptr<CSpell> MakeSpell_00068(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00068::CSpell_00068>(spellId, param, battle);
}
