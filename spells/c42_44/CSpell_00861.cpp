// Spell 861: a storm about the screen centre; with skill 4216 it takes on the elements of the actor's element buffs.
#include "spells/c42_44/Spells43.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character43.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00861 {

class CSpell_00861 final : public CSpell {
public:
    CSpell_00861(int spellId, int param, CBattle* battle) { character43::Build(*this, battle, spellId, param, 861); }

    int Animate(int frame) override { return character43::AnimateStorm(*this, frame); }
    void OnCast() override { character43::Cast(*this, 861); }
};

} // namespace spell00861

std::unique_ptr<CSpell> MakeSpell_00861(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00861::CSpell_00861>(spellId, param, battle);
}
