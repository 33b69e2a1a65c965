// Enemy skill 1508: the falling ball with a seal on the ground, pink with a cyan seal and purple glows.
#include "spells/EnemySkills.h"
#include "spells/e1501_1518/Spells.h"

namespace spell01508 {

using namespace enemyskills::layers;

// Mixes colours within one style. Slots 1 and 12 take cyan images and slot 13 a purple one, while
// slots 11 and 14 hold the same files as in 1504 to 1507. SealMember turns the tables into the
// constant kStyle, and the base class plays it.
constexpr SpellFile kImages[] = {{0, "Ball02_PH.png"},  {1, "YinyangCircle01_CY.png"}, {2, "SRing02Big_PH.png"},
                                 {3, "Blur01_PH.png"},  {5, "Fog01_PH.png"},           {6, "Line02_PH.png"},
                                 {7, "Fog01_PH.png"},   {8, "SlashMoon02_PH.png"},     {9, "SlashMoon02_PH.png"},
                                 {10, "Ball02_PH.png"}, {11, "Spark02_WH.png"},        {12, "Spark01_CY.png"},
                                 {13, "Blur01_PU.png"}, {14, "Ice01_CY.png"},          {50, "CLine02_PH.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "bash004.mp3", "bash008.mp3"};
constexpr fallingball::SoundCue kCues[] = {{0, 1}, {1, 20}, {2, 20}};
// kSparks1506 is shared with 1506 and kShards1508 with 1518, so tune those tables with the other
// skill in view.
constexpr fallingball::Style kStyle =
    fallingball::SealMember(kImages, kSounds, kCues, 210, 7, kSparks1506, kOrbPasses1508, kShards1508);

class CSpell_01508 final : public enemyskills::FallingBallSkill {
public:
    CSpell_01508(int spellId, int param, CBattle* battle) : FallingBallSkill(spellId, param, battle, kStyle, true) {}
};

} // namespace spell01508

std::unique_ptr<CSpell> MakeSpell_01508(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01508::CSpell_01508>(spellId, param, battle);
}
