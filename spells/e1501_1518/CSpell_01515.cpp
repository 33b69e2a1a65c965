// Enemy skill 1515: the ball falling from high with a tinted ring over the target and a seal on the ground,
// pink, with a flat magic circle over the target; boss 7003's skill on its turns 7 of 8.
#include "spells/EnemySkills.h"
#include "spells/e1501_1518/Spells.h"

namespace spell01515 {

using namespace enemyskills::layers;

constexpr SpellFile kImages[] = {{0, "Ball02_PI.png"},   {1, "YinyangCircle01_PI.png"}, {2, "SRing02Big_PI.png"},
                                 {3, "Blur01_PI.png"},   {5, "Fog01_PI.png"},           {6, "Line02_PI.png"},
                                 {7, "Fog01_PI.png"},    {8, "SlashMoon02_PI.png"},     {9, "SlashMoon02_PI.png"},
                                 {10, "Ball02_PI.png"},  {11, "Spark02_WH.png"},        {12, "Spark01_PI.png"},
                                 {13, "Blur01_PI.png"},  {14, "Ice01_CY.png"},          {20, "MagicCircle03_PI.png"},
                                 {50, "CLine02_PI.png"}, {52, "Koukasen02_SP1.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "bash006.mp3", "magic006_1.ogg", "magic005.mp3"};
constexpr fallingball::SoundCue kCues[] = {{0, 1}, {1, 16}, {2, 20}, {3, 20}};

constexpr fallingball::Style MakeStyle() {
    fallingball::Style s = fallingball::HighMember(kImages, kSounds, kCues, 128, 128, 255, kSparks1502,
                                                   fallingball::high::kOrbsOneWide, kOrbPasses1512, kShards1502);
    s.magicCircle = true;
    return s;
}
constexpr fallingball::Style kStyle = MakeStyle();

class CSpell_01515 final : public enemyskills::FallingBallSkill {
public:
    CSpell_01515(int spellId, int param, CBattle* battle) : FallingBallSkill(spellId, param, battle, kStyle, true) {}
};

} // namespace spell01515

std::unique_ptr<CSpell> MakeSpell_01515(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01515::CSpell_01515>(spellId, param, battle);
}
