// Enemy skill 1755: the purple and blue glow burst with its large sparks lower; at impact kinds 110 and 204 take
// their second form, and the user's reward bonus rises by 600.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

namespace spell01755 {

constexpr queuedskills::GlowBurstStyle kStyle = queuedskills::PurpleBurst(8000);

class CSpell_01755 final : public queuedskills::GlowBurstSkill {
public:
    CSpell_01755(int spellId, int param, CBattle* battle)
        : GlowBurstSkill(spellId, param, battle, kStyle, &queuedskills::TakeSecondForm) {}
};

} // namespace spell01755

std::unique_ptr<CSpell> MakeSpell_01755(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01755::CSpell_01755>(spellId, param, battle);
}
