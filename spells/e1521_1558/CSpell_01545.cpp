// Enemy skill 1545: the orb thrown low onto the target, in pink.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01545 {

using namespace enemyskills::layers;
using namespace enemyskills1521::layers;

// Describes the pink low throw as constant tables put through the LowMember preset, with
// ThrownOrbSkill running the result. Several slots hold the same picture, such as 0 and 10 or 5
// and 7; they are still separate slots, so recolouring one leaves its twin as it was.
constexpr SpellFile kImages[] = {{0, "Ball02_PI.png"},   {1, "YinyangCircle01_PI.png"}, {2, "SRing02Big_PI.png"},
                                 {3, "Blur01_PI.png"},   {5, "Fog01_PI.png"},           {6, "Line02_PI.png"},
                                 {7, "Fog01_PI.png"},    {10, "Ball02_PI.png"},         {11, "Spark02_WH.png"},
                                 {12, "Spark01_PI.png"}, {13, "Blur01_PI.png"},         {14, "Ice01_CY.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "magic011_1.ogg", "magic006_1.ogg"};
// The leading number picks the entry in kSounds: {2, 20} cues magic006_1.ogg, so a new sound is
// best added at the end of that list.
constexpr thrownorb::SoundCue kCues[] = {{0, 1}, {1, 1}, {2, 20}};
constexpr thrownorb::Style kStyle =
    thrownorb::LowMember(kImages, kSounds, kCues, kSparks1502, kOrbPasses1502, kShards1502);

class CSpell_01545 final : public enemyskills1521::ThrownOrbSkill {
public:
    CSpell_01545(int spellId, int param, CBattle* battle) : ThrownOrbSkill(spellId, param, battle, kStyle, false) {}
};

} // namespace spell01545

std::unique_ptr<CSpell> MakeSpell_01545(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01545::CSpell_01545>(spellId, param, battle);
}
