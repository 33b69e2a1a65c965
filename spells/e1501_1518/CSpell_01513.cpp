// Enemy skill 1513: the ball falling from high with a tinted ring over the target and a seal on the ground,
// yellow with purple fog, a thunder clap and wind; its orbs move twice a frame.
// It loads no image into slot 14, which a third of its shards draw as their own image: that layer shows nothing.
#include "spells/EnemySkills.h"
#include "spells/e1501_1518/Spells.h"

namespace spell01513 {

using namespace enemyskills::layers;

constexpr SpellFile kImages[] = {{0, "Ball02_YE.png"},  {1, "YinyangCircle01_YE.png"}, {2, "SRing02Big_YE.png"},
                                 {3, "Blur01_YE.png"},  {5, "Fog01_PU.png"},           {6, "Line02_YE.png"},
                                 {7, "Fog01_PU.png"},   {8, "SlashMoon02_YE.png"},     {9, "SlashMoon02_YE.png"},
                                 {10, "Ball02_YE.png"}, {11, "Spark02_WH.png"},        {12, "Spark01_YE.png"},
                                 {13, "Blur01_PU.png"}, {50, "CLine02_YE.png"},        {52, "Koukasen02_SP1.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "bash006.mp3", "bash005.ogg", "thunder001_2.ogg", "wind009.mp3"};
constexpr fallingball::SoundCue kCues[] = {{0, 1}, {1, 16}, {2, 20}, {3, 20}, {4, 20}};

constexpr fallingball::Style MakeStyle() {
    fallingball::Style s = fallingball::HighMember(kImages, kSounds, kCues, 128, 128, 255, kSparks1502,
                                                   fallingball::high::kOrbsOneWide, kOrbPasses1513, kShards1502);
    return s;
}
constexpr fallingball::Style kStyle = MakeStyle();

class CSpell_01513 final : public enemyskills::FallingBallSkill {
public:
    CSpell_01513(int spellId, int param, CBattle* battle) : FallingBallSkill(spellId, param, battle, kStyle, true) {}
};

} // namespace spell01513

std::unique_ptr<CSpell> MakeSpell_01513(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01513::CSpell_01513>(spellId, param, battle);
}
