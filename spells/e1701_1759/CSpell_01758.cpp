// Enemy skill 1758: the falling shower in blue and purple with a sound; may inflict ailment 14 (strength 4000).
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

namespace spell01758 {

constexpr SpellFile kImages[] = {
    {0, "Blur01_BL.png"}, {1, "Spark01_PU.png"}, {2, "Spark02_WH.png"}, {6, "Blur01_PU.png"}};
constexpr SpellFile kSounds[] = {{0, "zp_ene_004.mp3"}};
constexpr queuedskills::ShowerStyle kStyle = {.images = kImages, .sounds = kSounds};

class CSpell_01758 final : public queuedskills::ShowerSkill {
public:
    CSpell_01758(int spellId, int param, CBattle* battle) : ShowerSkill(spellId, param, battle, kStyle) {
        AddEffect(14, 4000, 0, 60);
    }
};

} // namespace spell01758

std::unique_ptr<CSpell> MakeSpell_01758(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01758::CSpell_01758>(spellId, param, battle);
}
