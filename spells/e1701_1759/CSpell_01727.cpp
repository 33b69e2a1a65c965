// Enemy skill 1727: three large streaks of light strike the target from far above with a slash and a blast; splashes
// and blood burst from it and the game holds for a moment.
#include "spells/e1701_1759/SpellsUnqueued.h"
#include "spells/e1701_1759/UnqueuedSkillsStrike.h"

namespace spell01727 {

// Several files are listed under two ids, such as Spark01_PH.png as 8 and 23. Images are asked for
// by id, so a repeated name is no reason to drop an entry.
constexpr SpellFile kImages[] = {
    {0, "SRing01_PH.png"},      {1, "Blur01_PH.png"},    {2, "CLine01_PH.png"},   {3, "CLine02_PH.png"},
    {4, "SRing02_PH.png"},      {5, "Ball01_PH.png"},    {6, "CLine02_PU.png"},   {7, "Blur01_PU.png"},
    {8, "Spark01_PH.png"},      {9, "Spark02_WH.png"},   {10, "SRing01B_PH.png"}, {20, "CLine01_PH.png"},
    {21, "CLine01_PU.png"},     {22, "Blur01_PU.png"},   {23, "Spark01_PH.png"},  {24, "Spark02_WH.png"},
    {25, "Koukasen02_SP1.png"}, {30, "Splash01_RE.png"}, {31, "Splash02_RE.png"}, {32, "Blood01_RE.png"}};
constexpr SpellFile kSounds[] = {{0, "charge004_1.mp3"}, {1, "slash002_1.mp3"}, {2, "blast002.mp3"}};
// All that sets this strike apart from others of its kind is in this table. Designated
// initializers must follow the order in which StrikeStyle declares its fields, so a new entry
// can't go just anywhere.
constexpr unqueuedstrike::StrikeStyle kStyle = {.endFrame = 50,
                                                .hitFrame = 16,
                                                .images = kImages,
                                                .sounds = kSounds,
                                                .streakSpacing = 6600,
                                                .startDistance = 120000,
                                                .speed = 24000,
                                                .length = 4400,
                                                .width = 3200,
                                                .lengthPercent = 90,
                                                .widthPercent = 100,
                                                .speedPercentStep = -1,
                                                .widthPercentStep = -2,
                                                .diagonal = false,
                                                .flashBase = 182,
                                                .flashStep = 7,
                                                .bloody = true};

// Adds no behaviour of its own: the frame logic is inherited from StrikeSkill and steered by
// kStyle.
class CSpell_01727 final : public unqueuedstrike::StrikeSkill {
public:
    // kStyle and the tables it names have static storage, so they outlive any skill object built
    // on them.
    CSpell_01727(int spellId, int param, CBattle* battle) : StrikeSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01727

// Hands the skill out as a CSpell, so callers need not know the class inside the namespace.
std::unique_ptr<CSpell> MakeSpell_01727(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01727::CSpell_01727>(spellId, param, battle);
}
