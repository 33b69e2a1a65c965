// Enemy skill 1507: the falling ball with a seal on the ground, all purple; boss 7003's skill on its turns 2 of 8.
#include "spells/EnemySkills.h"
#include "spells/e1501_1518/Spells.h"

namespace spell01507 {

using namespace enemyskills::layers;

// Picks files for the shared falling ball effect and leaves the running of it to the base class,
// building its style as 1505 does, with the same cues, numbers and layer tables.
constexpr SpellFile kImages[] = {{0, "Ball02_PU.png"},  {1, "YinyangCircle01_PU.png"}, {2, "SRing02Big_PU.png"},
                                 {3, "Blur01_PU.png"},  {5, "Fog01_PU.png"},           {6, "Line02_PU.png"},
                                 {7, "Fog01_PU.png"},   {8, "SlashMoon02_PU.png"},     {9, "SlashMoon02_PU.png"},
                                 {10, "Ball02_PU.png"}, {11, "Spark02_WH.png"},        {12, "Spark01_PU.png"},
                                 {13, "Blur01_PU.png"}, {14, "Ice01_CY.png"},          {50, "CLine02_PU.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "bash004.mp3", "magic009.ogg"};
constexpr fallingball::SoundCue kCues[] = {{0, 1}, {1, 20}, {2, 20}};
constexpr fallingball::Style kStyle =
    fallingball::SealMember(kImages, kSounds, kCues, 210, 7, kSparks1502, kOrbPasses1502, kShards1502);

class CSpell_01507 final : public enemyskills::FallingBallSkill {
public:
    // kStyle has static storage, so it outlives the spell whether the base copies it or keeps a
    // reference.
    CSpell_01507(int spellId, int param, CBattle* battle) : FallingBallSkill(spellId, param, battle, kStyle, true) {}
};

} // namespace spell01507

// Nothing here checks that spellId is 1507; the pairing of id and class rests on the table in
// Spells.h.
std::unique_ptr<CSpell> MakeSpell_01507(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01507::CSpell_01507>(spellId, param, battle);
}
