// Enemy skill 1506: the falling ball with a seal on the ground, cyan with an olive glow, a dimmer glow over the target.
#include "spells/EnemySkills.h"
#include "spells/e1501_1518/Spells.h"

namespace spell01506 {

using namespace enemyskills::layers;

// Sets up a spell whose look is fixed at compile time. The tables feed SealMember, its result is
// kStyle, and the constructor passes that to FallingBallSkill, which runs the effect. The style is
// constant, so several live spells can share it.
constexpr SpellFile kImages[] = {{0, "Ball02_CY.png"},  {1, "YinyangCircle01_CY.png"}, {2, "SRing02Big_CY.png"},
                                 {3, "Blur01_CY.png"},  {5, "Fog01_CY.png"},           {6, "Line02_CY.png"},
                                 {7, "Fog01_CY.png"},   {8, "SlashMoon02_CY.png"},     {9, "SlashMoon02_CY.png"},
                                 {10, "Ball02_CY.png"}, {11, "Spark02_WH.png"},        {12, "Spark01_CY.png"},
                                 {13, "Blur01_OL.png"}, {14, "Ice01_CY.png"},          {50, "CLine02_CY.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "bash004.mp3", "light005.mp3"};
constexpr fallingball::SoundCue kCues[] = {{0, 1}, {1, 20}, {2, 20}};
// 120 and 4 stand where 1504, 1505, 1507 and 1508 have 210 and 7. Both pairs divide to 30, so
// changing one number alone breaks that ratio.
constexpr fallingball::Style kStyle =
    fallingball::SealMember(kImages, kSounds, kCues, 120, 4, kSparks1506, kOrbPasses1506, kShards1506);

class CSpell_01506 final : public enemyskills::FallingBallSkill {
public:
    CSpell_01506(int spellId, int param, CBattle* battle) : FallingBallSkill(spellId, param, battle, kStyle, true) {}
};

} // namespace spell01506

std::unique_ptr<CSpell> MakeSpell_01506(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01506::CSpell_01506>(spellId, param, battle);
}
