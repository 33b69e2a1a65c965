// Enemy skill 1708: six streaks of light come in diagonally onto the target from the upper left and upper right, then
// radial streaks and sparkles burst from it; may lower ATK.
#include "spells/e1701_1759/SpellsUnqueued.h"
#include "spells/e1701_1759/UnqueuedSkillsStrike.h"

namespace spell01708 {

// The style below refers to this table and to the sounds, so both must be defined before it.
constexpr SpellFile kImages[] = {{0, "SRing01_PH.png"},  {1, "Blur01_PH.png"},      {2, "CLine01_PH.png"},
                                 {3, "CLine02_PH.png"},  {4, "SRing02_PH.png"},     {5, "Ball01_PH.png"},
                                 {6, "CLine02_PH.png"},  {7, "Blur01_PU.png"},      {8, "Spark01_PH.png"},
                                 {9, "Spark02_WH.png"},  {10, "SRing01B_PH.png"},   {20, "CLine01_PU.png"},
                                 {21, "CLine01_PH.png"}, {22, "Blur01_PU.png"},     {23, "Spark01_PH.png"},
                                 {24, "Spark02_WH.png"}, {25, "Koukasen02_SP1.png"}};
constexpr SpellFile kSounds[] = {{0, "00000.ogg"}};
// Everything that sets this strike apart is in these values. Designated initialisers must keep the
// order in which StrikeStyle declares its members, and a member left out takes its default, so a
// new entry has to go in its declared place.
constexpr unqueuedstrike::StrikeStyle kStyle = {.endFrame = 40,
                                                .hitFrame = 13,
                                                .images = kImages,
                                                .sounds = kSounds,
                                                .streakSpacing = 5000,
                                                .startDistance = 96000,
                                                .speed = 21000,
                                                .length = 4000,
                                                .width = 1800,
                                                .lengthPercent = 95,
                                                .widthPercent = 95,
                                                .speedPercentStep = -1,
                                                .widthPercentStep = -1,
                                                .diagonal = true,
                                                .flashBase = 208,
                                                .flashStep = 8,
                                                .bloody = false};

// There is no Animate here: the frame logic comes from StrikeSkill, driven by kStyle. A change of
// timing or look belongs in the style, while a change to the base class may reach other strikes
// built on it.
class CSpell_01708 final : public unqueuedstrike::StrikeSkill {
public:
    // kStyle has static storage, so it outlives every skill object constructed with it.
    CSpell_01708(int spellId, int param, CBattle* battle) : StrikeSkill(spellId, param, battle, kStyle) {
        AddEffect(40, -18, 0, 66);
    }
};

} // namespace spell01708

// Returns the skill through its base type, owned by the caller, so other code needs no declaration
// of the class.
std::unique_ptr<CSpell> MakeSpell_01708(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01708::CSpell_01708>(spellId, param, battle);
}
