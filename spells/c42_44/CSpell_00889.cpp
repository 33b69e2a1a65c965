// Spell 889: the self-sacrifice: the actor knocks itself out (skill 4277 may spare it) and spends a stack of 445.
#include "spells/c42_44/Spells44.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character44.h"
#include "spells/c42_44/Character44Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00889 {

class CSpell_00889 final : public CSpell {
public:
    CSpell_00889(int spellId, int param, CBattle* battle) { character44::Build(*this, battle, spellId, param, 889); }

    int Animate(int frame) override { return character44::AnimateSacrifice(*this, frame); }
    void OnImpact() override { character44::Impact(*this, 889); }
};

} // namespace spell00889

std::unique_ptr<CSpell> MakeSpell_00889(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00889::CSpell_00889>(spellId, param, battle);
}
