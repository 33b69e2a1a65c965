// Enemy skill 1505: the falling ball with a seal on the ground, all pink; boss 7003's skill on its turns 6 of 8.
#include "spells/EnemySkills.h"
#include "spells/e1501_1518/Spells.h"

namespace spell01505 {

using namespace enemyskills::layers;

// Recolours a shared effect. What moves and draws comes from FallingBallSkill, steered by the
// constant kStyle that SealMember builds from these tables, and MakeSpell_01505 hands out the
// spell as an owning CSpell pointer. Slot 14 has to stay filled because kShards1502 draws some of
// its shards from it.
constexpr SpellFile kImages[] = {{0, "Ball02_PI.png"},  {1, "YinyangCircle01_PI.png"}, {2, "SRing02Big_PI.png"},
                                 {3, "Blur01_PI.png"},  {5, "Fog01_PI.png"},           {6, "Line02_PI.png"},
                                 {7, "Fog01_PI.png"},   {8, "SlashMoon02_PI.png"},     {9, "SlashMoon02_PI.png"},
                                 {10, "Ball02_PI.png"}, {11, "Spark02_WH.png"},        {12, "Spark01_PI.png"},
                                 {13, "Blur01_PI.png"}, {14, "Ice01_CY.png"},          {50, "CLine02_PI.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "bash004.mp3", "magic006_1.ogg"};
constexpr fallingball::SoundCue kCues[] = {{0, 1}, {1, 20}, {2, 20}};
// kSparks1502, kOrbPasses1502 and kShards1502 also serve 1507, so an edit to one of those tables
// shows in both skills.
constexpr fallingball::Style kStyle =
    fallingball::SealMember(kImages, kSounds, kCues, 210, 7, kSparks1502, kOrbPasses1502, kShards1502);

class CSpell_01505 final : public enemyskills::FallingBallSkill {
public:
    CSpell_01505(int spellId, int param, CBattle* battle) : FallingBallSkill(spellId, param, battle, kStyle, true) {}
};

} // namespace spell01505

std::unique_ptr<CSpell> MakeSpell_01505(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01505::CSpell_01505>(spellId, param, battle);
}
