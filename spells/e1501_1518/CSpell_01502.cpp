// Enemy skill 1502: the falling ball with a seal on the ground, cyan and blue, an ice chime on frame 16.
#include "spells/EnemySkills.h"
#include "spells/e1501_1518/Spells.h"

namespace spell01502 {

using namespace enemyskills::layers;

// Supplies the pictures, sounds and cues of the skill and lets SealMember turn them into the
// constant Style that the class passes to FallingBallSkill. Beyond the slots of 1501 it fills slot
// 1 with the circle and slot 14 with ice.
constexpr SpellFile kImages[] = {{0, "Ball02_CY.png"},  {1, "YinyangCircle01_CY.png"}, {2, "SRing02Big_CY.png"},
                                 {3, "Blur01_CY.png"},  {5, "Fog01_BL.png"},           {6, "Line02_CY.png"},
                                 {7, "Fog01_CY.png"},   {8, "SlashMoon02_CY.png"},     {9, "SlashMoon02_BL.png"},
                                 {10, "Ball02_BL.png"}, {11, "Spark02_WH.png"},        {12, "Spark01_CY.png"},
                                 {13, "Blur01_BL.png"}, {14, "Ice01_CY.png"},          {50, "CLine02_CY.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "bash004.mp3", "ice001.mp3"};
// Pairs of sound index and frame, listed by frame: index 2, the ice sound, plays on frame 16,
// before index 1 on frame 20.
constexpr fallingball::SoundCue kCues[] = {{0, 1}, {2, 16}, {1, 20}};
constexpr fallingball::Style kStyle =
    fallingball::SealMember(kImages, kSounds, kCues, 210, 7, kSparks1502, kOrbPasses1502, kShards1502);

class CSpell_01502 final : public enemyskills::FallingBallSkill {
public:
    CSpell_01502(int spellId, int param, CBattle* battle) : FallingBallSkill(spellId, param, battle, kStyle, true) {}
};

} // namespace spell01502

// The caller owns the returned spell.
std::unique_ptr<CSpell> MakeSpell_01502(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01502::CSpell_01502>(spellId, param, battle);
}
