// Enemy skill 1503: the falling ball with a seal on the ground, yellow with purple fog and glows, a thunder clap on
// impact. It loads no image into slot 14, which a third of its shards draw as their own image: that layer shows
// nothing.

#include "spells/EnemySkills.h"
#include "spells/e1501_1518/Spells.h"

namespace spell01503 {

using namespace enemyskills::layers;

constexpr SpellFile kImages[] = {{0, "Ball02_YE.png"},  {1, "YinyangCircle01_YE.png"}, {2, "SRing02Big_YE.png"},
                                 {3, "Blur01_YE.png"},  {5, "Fog01_PU.png"},           {6, "Line02_YE.png"},
                                 {7, "Fog01_PU.png"},   {8, "SlashMoon02_YE.png"},     {9, "SlashMoon02_YE.png"},
                                 {10, "Ball02_YE.png"}, {11, "Spark02_WH.png"},        {12, "Spark01_YE.png"},
                                 {13, "Blur01_PU.png"}, {50, "CLine02_YE.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "bash004.mp3", "bash005.ogg", "thunder001_2.ogg"};
constexpr fallingball::SoundCue kCues[] = {{0, 1}, {1, 20}, {2, 20}, {3, 20}};
constexpr fallingball::Style kStyle =
    fallingball::SealMember(kImages, kSounds, kCues, 210, 7, kSparks1503, kOrbPasses1506, kShards1503);

class CSpell_01503 final : public enemyskills::FallingBallSkill {
public:
    CSpell_01503(int spellId, int param, CBattle* battle) : FallingBallSkill(spellId, param, battle, kStyle, true) {}
};

} // namespace spell01503

std::unique_ptr<CSpell> MakeSpell_01503(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01503::CSpell_01503>(spellId, param, battle);
}
