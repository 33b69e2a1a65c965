// Enemy skill 1714: a shower of green sparks falls across the whole screen, curving as it slows, among drifting soft
// glows; may lower DEF and MND.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

namespace spell01714 {

constexpr SpellFile kImages[] = {
    {0, "Blur01_GR.png"}, {1, "Spark01_OL.png"}, {2, "Spark02_WH.png"}, {6, "Blur01_GR.png"}};
constexpr queuedskills::ShowerStyle kStyle = {.images = kImages, .sounds = {}};

class CSpell_01714 final : public queuedskills::ShowerSkill {
public:
    CSpell_01714(int spellId, int param, CBattle* battle) : ShowerSkill(spellId, param, battle, kStyle) {
        queuedskills::LowerDefenceAndMind(*this);
    }
};

} // namespace spell01714

std::unique_ptr<CSpell> MakeSpell_01714(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01714::CSpell_01714>(spellId, param, battle);
}
