// Enemy skill 1517: the ball falling from high with a tinted ring over the target and a seal on the ground,
// purple, black orb shadows and a longer orb window; boss 7003's skill on its turns 3 of 8.
#include "spells/EnemySkills.h"
#include "spells/e1501_1518/Spells.h"

namespace spell01517 {

using namespace enemyskills::layers;

constexpr SpellFile kImages[] = {
    {0, "Ball02_PU.png"},      {1, "YinyangCircle01_PU.png"}, {2, "SRing02Big_PU.png"}, {3, "Blur01_PU.png"},
    {5, "Fog01_PU.png"},       {6, "Line02_PU.png"},          {7, "Fog01_PU.png"},      {8, "SlashMoon02_PU.png"},
    {9, "SlashMoon02_PU.png"}, {10, "Ball02_PU.png"},         {11, "Spark02_WH.png"},   {12, "Spark01_PU.png"},
    {13, "Blur01_PU.png"},     {14, "Ice01_CY.png"},          {50, "CLine02_PU.png"},   {52, "Koukasen02_SP1.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "bash006.mp3", "magic009.ogg", "curse002_2.ogg"};
constexpr fallingball::SoundCue kCues[] = {{0, 1}, {1, 16}, {2, 20}, {3, 20}};

constexpr fallingball::Style MakeStyle() {
    fallingball::Style s = fallingball::HighMember(kImages, kSounds, kCues, 128, 128, 255, kSparks1502,
                                                   fallingball::high::kOrbsOneWide, kOrbPasses1517, kShards1502);
    s.orbLastFrame = 27;
    return s;
}
constexpr fallingball::Style kStyle = MakeStyle();

class CSpell_01517 final : public enemyskills::FallingBallSkill {
public:
    CSpell_01517(int spellId, int param, CBattle* battle) : FallingBallSkill(spellId, param, battle, kStyle, true) {}
};

} // namespace spell01517

std::unique_ptr<CSpell> MakeSpell_01517(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01517::CSpell_01517>(spellId, param, battle);
}
