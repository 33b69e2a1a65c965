// Enemy skill 1752: a purple and blue glow burst at the target that may inflict ailment 14 (strength 4000).
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

namespace spell01752 {

constexpr queuedskills::GlowBurstStyle kStyle = queuedskills::PurpleBurst(0);

class CSpell_01752 final : public queuedskills::GlowBurstSkill {
public:
    CSpell_01752(int spellId, int param, CBattle* battle) : GlowBurstSkill(spellId, param, battle, kStyle) {
        AddEffect(14, 4000, 0, 188);
    }
};

} // namespace spell01752

std::unique_ptr<CSpell> MakeSpell_01752(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01752::CSpell_01752>(spellId, param, battle);
}
