// Enemy skill 1756: a fading ice glyph over a blue and cyan glow burst; at impact the user is marked with buff 164.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

namespace spell01756 {

// Only the style and the impact rule are set here; AnimateGlowBurst plays them and MarkActor acts
// on the battle. Because glyph is true, slots 3 and 4 must be loaded as well as the glow image in
// slot 0, since DrawGlyph draws from both.
constexpr SpellFile kImages[] = {
    {0, "Blur01_BL.png"}, {1, "Spark01_CY.png"}, {2, "Spark02_WH.png"}, {3, "IceC04_CY.png"}, {4, "Blur01_BL.png"}};
constexpr SpellFile kSounds[] = {{0, "ice005.ogg"}};
// Each spawning frame adds one large glow and six small ones, so frames 1-19 make 19 * 7 = 133.
constexpr queuedskills::GlowBurstStyle kStyle = {.images = kImages,
                                                 .sounds = kSounds,
                                                 .largeY = 0,
                                                 .largeSpeedRand = 2400,
                                                 .largeScale = 400,
                                                 .largeScaleRand = 4000,
                                                 .smallCount = 6,
                                                 .smallSpeedRand = 6400,
                                                 .glyph = true};

class CSpell_01756 final : public queuedskills::GlowBurstSkill {
public:
    // MarkActor already takes just the battle, so it is passed directly without a wrapper.
    CSpell_01756(int spellId, int param, CBattle* battle)
        : GlowBurstSkill(spellId, param, battle, kStyle, &queuedskills::MarkActor) {}
};

} // namespace spell01756

std::unique_ptr<CSpell> MakeSpell_01756(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01756::CSpell_01756>(spellId, param, battle);
}
