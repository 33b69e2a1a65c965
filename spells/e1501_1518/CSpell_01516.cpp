// Enemy skill 1516: the ball falling from high with a tinted ring over the target and a seal on the ground,
// cyan, a green pillar of light, orbs glowing under their grey shadows and rising light motes.
#include "spells/EnemySkills.h"
#include "spells/e1501_1518/Spells.h"

namespace spell01516 {

using namespace enemyskills::layers;

constexpr SpellFile kImages[] = {{0, "Ball02_CY.png"},   {1, "YinyangCircle01_CY.png"}, {2, "SRing02Big_CY.png"},
                                 {3, "Blur01_CY.png"},   {5, "Fog01_CY.png"},           {6, "Line02_CY.png"},
                                 {7, "Fog01_CY.png"},    {8, "SlashMoon02_CY.png"},     {9, "SlashMoon02_CY.png"},
                                 {10, "Ball02_CY.png"},  {11, "Spark02_WH.png"},        {12, "Spark01_CY.png"},
                                 {13, "Blur01_OL.png"},  {14, "Ice01_CY.png"},          {20, "CLight01_CY.png"},
                                 {50, "CLine02_CY.png"}, {52, "Koukasen02_SP1.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "bash006.mp3", "light005.mp3", "light007_1.ogg"};
constexpr fallingball::SoundCue kCues[] = {{0, 1}, {3, 14}, {1, 16}, {2, 20}};

constexpr fallingball::Style MakeStyle() {
    fallingball::Style s = fallingball::HighMember(kImages, kSounds, kCues, 25, 255, 200, kSparks1506,
                                                   fallingball::high::kOrbsOneWide, kOrbPasses1516, kShards1506);
    s.motes = true;
    return s;
}
constexpr fallingball::Style kStyle = MakeStyle();

class CSpell_01516 final : public enemyskills::FallingBallSkill {
public:
    CSpell_01516(int spellId, int param, CBattle* battle) : FallingBallSkill(spellId, param, battle, kStyle, true) {}
};

} // namespace spell01516

std::unique_ptr<CSpell> MakeSpell_01516(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01516::CSpell_01516>(spellId, param, battle);
}
