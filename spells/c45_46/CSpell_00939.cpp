// Spell 939: the strike queued when buff 451 runs out: a stream of streaks rising; ailments and countdown power.
#include "spells/c45_46/Spells46.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character46.h"
#include "spells/c45_46/Character46Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00939 {

class CSpell_00939 final : public CSpell {
public:
    CSpell_00939(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character46::Build939(*this);
    }

    int Animate(int frame) override { return character46::AnimateCountdownStrike(*this, frame); }
    void OnCast() override { character46::Cast939(*this); }
};

} // namespace spell00939

std::unique_ptr<CSpell> MakeSpell_00939(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00939::CSpell_00939>(spellId, param, battle);
}
