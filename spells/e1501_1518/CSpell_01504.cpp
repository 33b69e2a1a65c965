// Enemy skill 1504: the falling ball with a seal on the ground, olive and green.
#include "spells/EnemySkills.h"
#include "spells/e1501_1518/Spells.h"

namespace spell01504 {

using namespace enemyskills::layers;

// Supplies data alone: the images, sounds and cues are folded into kStyle at compile time, and
// FallingBallSkill runs the effect from it, since the class adds nothing but its constructor. The
// factory at the end builds the spell, and the table in Spells.h ties that factory to its id. Each
// image carries its own slot number because the slots have gaps, such as 4.
constexpr SpellFile kImages[] = {{0, "Ball02_OL.png"},  {1, "YinyangCircle01_OL.png"}, {2, "SRing02Big_OL.png"},
                                 {3, "Blur01_OL.png"},  {5, "Fog01_GR.png"},           {6, "Line02_OL.png"},
                                 {7, "Fog01_OL.png"},   {8, "SlashMoon02_OL.png"},     {9, "SlashMoon02_GR.png"},
                                 {10, "Ball02_GR.png"}, {11, "Spark02_WH.png"},        {12, "Spark01_OL.png"},
                                 {13, "Blur01_GR.png"}, {14, "Ice01_CY.png"},          {50, "CLine02_OL.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "bash004.mp3", "bash002.ogg"};
// The first number of a cue is an index into kSounds, so reordering the sounds means renumbering
// here: {2, 20} starts bash002.ogg.
constexpr fallingball::SoundCue kCues[] = {{0, 1}, {1, 20}, {2, 20}};
constexpr fallingball::Style kStyle =
    fallingball::SealMember(kImages, kSounds, kCues, 210, 7, kSparks1504, kOrbPasses1502, kShards1504);

class CSpell_01504 final : public enemyskills::FallingBallSkill {
public:
    CSpell_01504(int spellId, int param, CBattle* battle) : FallingBallSkill(spellId, param, battle, kStyle, true) {}
};

} // namespace spell01504

std::unique_ptr<CSpell> MakeSpell_01504(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01504::CSpell_01504>(spellId, param, battle);
}
