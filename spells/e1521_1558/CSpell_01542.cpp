// Enemy skill 1542: the orb thrown low onto the target, in cyan with blue.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01542 {

using namespace enemyskills::layers;
using namespace enemyskills1521::layers;

// Describes the cyan and blue low throw through tables alone: images, sounds and cues go into the
// LowMember preset, and the constructor passes the result to ThrownOrbSkill. No field is changed
// afterwards, so the preset decides whatever the six arguments do not.
constexpr SpellFile kImages[] = {{0, "Ball02_CY.png"},   {1, "YinyangCircle01_CY.png"}, {2, "SRing02Big_CY.png"},
                                 {3, "Blur01_CY.png"},   {5, "Fog01_BL.png"},           {6, "Line02_CY.png"},
                                 {7, "Fog01_CY.png"},    {10, "Ball02_BL.png"},         {11, "Spark02_WH.png"},
                                 {12, "Spark01_CY.png"}, {13, "Blur01_BL.png"},         {14, "Ice01_CY.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "magic011_1.ogg", "ice001.mp3"};
// Each cue starts with an index into kSounds, so reordering the sounds means renumbering here. The
// ice sound, entry 2, has 16, ahead of the 20 used by skill 1545.
constexpr thrownorb::SoundCue kCues[] = {{0, 1}, {1, 1}, {2, 16}};
constexpr thrownorb::Style kStyle =
    thrownorb::LowMember(kImages, kSounds, kCues, kSparks1502, kOrbPasses1502, kShards1502);

class CSpell_01542 final : public enemyskills1521::ThrownOrbSkill {
public:
    CSpell_01542(int spellId, int param, CBattle* battle) : ThrownOrbSkill(spellId, param, battle, kStyle, false) {}
};

} // namespace spell01542

std::unique_ptr<CSpell> MakeSpell_01542(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01542::CSpell_01542>(spellId, param, battle);
}
