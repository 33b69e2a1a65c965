// Enemy skill 1512: the ball falling from high with a tinted ring over the target and a seal on the ground,
// ice: a blue ring over the target and seven ice crystals standing around it.
#include "spells/EnemySkills.h"
#include "spells/e1501_1518/Spells.h"

namespace spell01512 {

using namespace enemyskills::layers;

constexpr SpellFile kImages[] = {{0, "Ball02_CY.png"},  {1, "YinyangCircle01_CY.png"}, {2, "SRing02Big_CY.png"},
                                 {3, "Blur01_CY.png"},  {5, "Fog01_BL.png"},           {6, "Line02_CY.png"},
                                 {7, "Fog01_CY.png"},   {8, "SlashMoon02_CY.png"},     {9, "SlashMoon02_BL.png"},
                                 {10, "Ball02_BL.png"}, {11, "Spark02_WH.png"},        {12, "Spark01_CY.png"},
                                 {13, "Blur01_BL.png"}, {14, "Ice01_CY.png"},          {15, "Ice02_CY.png"},
                                 {16, "Ice03_CY.png"},  {50, "CLine02_CY.png"},        {52, "Koukasen02_SP1.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "bash006.mp3", "ice001.mp3", "ice004.ogg", "ice004.ogg"};
constexpr fallingball::SoundCue kCues[] = {{0, 1}, {1, 16}, {2, 16}, {3, 20}, {4, 20}};

constexpr fallingball::Style MakeStyle() {
    fallingball::Style s = fallingball::HighMember(kImages, kSounds, kCues, 128, 128, 255, kSparks1502,
                                                   fallingball::high::kOrbsTwoWide, kOrbPasses1512, kShards1502);
    s.crystals = true;
    return s;
}
constexpr fallingball::Style kStyle = MakeStyle();

class CSpell_01512 final : public enemyskills::FallingBallSkill {
public:
    CSpell_01512(int spellId, int param, CBattle* battle) : FallingBallSkill(spellId, param, battle, kStyle, true) {}
};

} // namespace spell01512

std::unique_ptr<CSpell> MakeSpell_01512(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01512::CSpell_01512>(spellId, param, battle);
}
