// Enemy skill 1514: the ball falling from high with a tinted ring over the target and a seal on the ground,
// olive and green, with 64 petals swirling out and rising.
#include "spells/EnemySkills.h"
#include "spells/e1501_1518/Spells.h"

namespace spell01514 {

using namespace enemyskills::layers;

// Adds one extra effect to the ball that falls from high. HighMember builds the common style from
// the tables, MakeStyle then switches the petals on, and the constant result goes through the
// constructor to FallingBallSkill. Slot 20 carries the image of the extra: petals here, a magic
// circle in 1515, a light in 1516.
constexpr SpellFile kImages[] = {{0, "Ball02_OL.png"},   {1, "YinyangCircle01_OL.png"}, {2, "SRing02Big_OL.png"},
                                 {3, "Blur01_OL.png"},   {5, "Fog01_GR.png"},           {6, "Line02_OL.png"},
                                 {7, "Fog01_OL.png"},    {8, "SlashMoon02_OL.png"},     {9, "SlashMoon02_GR.png"},
                                 {10, "Ball02_GR.png"},  {11, "Spark02_WH.png"},        {12, "Spark01_OL.png"},
                                 {13, "Blur01_GR.png"},  {14, "Ice01_CY.png"},          {20, "Petal01_GR.png"},
                                 {50, "CLine02_OL.png"}, {52, "Koukasen02_SP1.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "bash006.mp3", "bash002.ogg", "debuff002_1.ogg"};
constexpr fallingball::SoundCue kCues[] = {{0, 1}, {1, 16}, {2, 20}, {3, 20}};

constexpr fallingball::Style MakeStyle() {
    // kOrbPasses1512 also serves 1512 and 1515, and kShards1504 serves 1504, so edits to them
    // reach those skills.
    fallingball::Style s = fallingball::HighMember(kImages, kSounds, kCues, 128, 255, 64, kSparks1506,
                                                   fallingball::high::kOrbsOneWide, kOrbPasses1512, kShards1504);
    // The HighMember call has no argument for this, so the flag is set on the style it returned.
    // Keep the petal image in slot 20 while it is on.
    s.petals = true;
    return s;
}
constexpr fallingball::Style kStyle = MakeStyle();

class CSpell_01514 final : public enemyskills::FallingBallSkill {
public:
    CSpell_01514(int spellId, int param, CBattle* battle) : FallingBallSkill(spellId, param, battle, kStyle, true) {}
};

} // namespace spell01514

std::unique_ptr<CSpell> MakeSpell_01514(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01514::CSpell_01514>(spellId, param, battle);
}
