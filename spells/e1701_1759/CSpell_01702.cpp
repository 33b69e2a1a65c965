// Enemy skill 1702: three streaks of light drop onto the target from high above, then radial streaks and sparkles burst
// from it and the screen flashes.
#include "spells/e1701_1759/SpellsUnqueued.h"
#include "spells/e1701_1759/UnqueuedSkillsStrike.h"

namespace spell01702 {

// Four files sit under two handles each (2 and 20, 7 and 22, 8 and 23, 9 and 24); to change such a
// picture everywhere, edit both entries.
constexpr SpellFile kImages[] = {{0, "SRing01_PH.png"},  {1, "Blur01_PH.png"},      {2, "CLine01_PH.png"},
                                 {3, "CLine02_PH.png"},  {4, "SRing02_PH.png"},     {5, "Ball01_PH.png"},
                                 {6, "CLine02_PU.png"},  {7, "Blur01_PU.png"},      {8, "Spark01_PH.png"},
                                 {9, "Spark02_WH.png"},  {10, "SRing01B_PH.png"},   {20, "CLine01_PH.png"},
                                 {21, "CLine01_PU.png"}, {22, "Blur01_PU.png"},     {23, "Spark01_PH.png"},
                                 {24, "Spark02_WH.png"}, {25, "Koukasen02_SP1.png"}};
constexpr SpellFile kSounds[] = {{0, "00000.ogg"}};
// Everything that sets this skill apart from other strikes is in these values. C++20 wants
// designated initialisers in the order the struct declares its fields, so a new one must go in at
// its field's place, not at the end.
constexpr unqueuedstrike::StrikeStyle kStyle = {.endFrame = 40,
                                                .hitFrame = 13,
                                                .images = kImages,
                                                .sounds = kSounds,
                                                .streakSpacing = 5000,
                                                .startDistance = 96000,
                                                .speed = 20000,
                                                .length = 3600,
                                                .width = 2500,
                                                .lengthPercent = 90,
                                                .widthPercent = 100,
                                                .speedPercentStep = -3,
                                                .widthPercentStep = -2,
                                                .diagonal = false,
                                                .flashBase = 182,
                                                .flashStep = 7,
                                                .bloody = false};

// Adds no behaviour of its own: the timeline comes from StrikeSkill, and a change there reaches
// every skill built on it.
class CSpell_01702 final : public unqueuedstrike::StrikeSkill {
public:
    // The style has static storage, so it outlives any skill, whether the base copies it or keeps
    // a reference.
    CSpell_01702(int spellId, int param, CBattle* battle) : StrikeSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01702

// Stands outside the namespace, which keeps kImages, kSounds and kStyle from clashing with the
// same names in other spells. The caller owns the result.
std::unique_ptr<CSpell> MakeSpell_01702(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01702::CSpell_01702>(spellId, param, battle);
}
