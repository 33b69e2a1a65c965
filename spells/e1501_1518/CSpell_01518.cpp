// Enemy skill 1518: the ball falling from high with a tinted ring over the target and a seal on the ground,
// pink with a pale blue pillar, two wide orbs a frame and brighter shards; it lowers nothing.
#include "spells/EnemySkills.h"
#include "spells/e1501_1518/Spells.h"

namespace spell01518 {

using namespace enemyskills::layers;

constexpr SpellFile kImages[] = {
    {0, "Ball02_PH.png"},      {1, "YinyangCircle01_CY.png"}, {2, "SRing02Big_PH.png"}, {3, "Blur01_PH.png"},
    {5, "Fog01_PH.png"},       {6, "Line02_PH.png"},          {7, "Fog01_PH.png"},      {8, "SlashMoon02_PH.png"},
    {9, "SlashMoon02_PH.png"}, {10, "Ball02_PH.png"},         {11, "Spark02_WH.png"},   {12, "Spark01_CY.png"},
    {13, "Blur01_PU.png"},     {14, "Ice01_CY.png"},          {50, "CLine02_PH.png"},   {52, "Koukasen02_SP1.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "bash006.mp3", "bash008.mp3", "fire002.ogg"};
constexpr fallingball::SoundCue kCues[] = {{0, 1}, {1, 16}, {2, 20}, {3, 20}};

constexpr fallingball::Style MakeStyle() {
    fallingball::Style s = fallingball::HighMember(kImages, kSounds, kCues, 128, 150, 255, kSparks1506,
                                                   fallingball::high::kOrbsTwoWide, kOrbPasses1518, kShards1508);
    return s;
}
constexpr fallingball::Style kStyle = MakeStyle();

class CSpell_01518 final : public enemyskills::FallingBallSkill {
public:
    CSpell_01518(int spellId, int param, CBattle* battle) : FallingBallSkill(spellId, param, battle, kStyle, false) {}
};

} // namespace spell01518

std::unique_ptr<CSpell> MakeSpell_01518(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01518::CSpell_01518>(spellId, param, battle);
}
