// Enemy skill 1547: the orb thrown low onto the target, in purple.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01547 {

using namespace enemyskills::layers;
using namespace enemyskills1521::layers;

// Describes the purple low throw as constant tables, joined by LowMember into a kStyle that the
// constructor passes to ThrownOrbSkill. Slot numbers are written out, so the gaps at 4, 8 and 9
// are harmless to the rows after them: Ball02_PU.png stays in slot 10 wherever its row stands.
constexpr SpellFile kImages[] = {{0, "Ball02_PU.png"},   {1, "YinyangCircle01_PU.png"}, {2, "SRing02Big_PU.png"},
                                 {3, "Blur01_PU.png"},   {5, "Fog01_PU.png"},           {6, "Line02_PU.png"},
                                 {7, "Fog01_PU.png"},    {10, "Ball02_PU.png"},         {11, "Spark02_WH.png"},
                                 {12, "Spark01_PU.png"}, {13, "Blur01_PU.png"},         {14, "Ice01_CY.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "magic011_1.ogg", "magic009.ogg"};
// Indexes into kSounds come first; magic009.ogg is entry 2 and the last to start, at 20 against 1.
constexpr thrownorb::SoundCue kCues[] = {{0, 1}, {1, 1}, {2, 20}};
constexpr thrownorb::Style kStyle =
    thrownorb::LowMember(kImages, kSounds, kCues, kSparks1502, kOrbPasses1502, kShards1502);

class CSpell_01547 final : public enemyskills1521::ThrownOrbSkill {
public:
    CSpell_01547(int spellId, int param, CBattle* battle) : ThrownOrbSkill(spellId, param, battle, kStyle, false) {}
};

} // namespace spell01547

std::unique_ptr<CSpell> MakeSpell_01547(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01547::CSpell_01547>(spellId, param, battle);
}
