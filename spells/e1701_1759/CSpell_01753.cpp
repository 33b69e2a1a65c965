// Enemy skill 1753: a purple and blue glow burst at the target that may inflict ailment 14 (strength 24000), surely.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

namespace spell01753 {

constexpr queuedskills::GlowBurstStyle kStyle = queuedskills::PurpleBurst(0);

class CSpell_01753 final : public queuedskills::GlowBurstSkill {
public:
    CSpell_01753(int spellId, int param, CBattle* battle) : GlowBurstSkill(spellId, param, battle, kStyle) {
        AddEffect(14, 24000, 0, 256);
    }
};

} // namespace spell01753

std::unique_ptr<CSpell> MakeSpell_01753(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01753::CSpell_01753>(spellId, param, battle);
}
