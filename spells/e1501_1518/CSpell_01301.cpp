// The special spell 1301 that a story scene hands to character 2: an implosion on the target that may inflict three
// ailments; the battle heals the caster when it knocks its target out.
#include "spells/CSpell.h"
#include "spells/Implosion.h"
#include "spells/e1501_1518/Spells.h"

namespace spell01301 {

constexpr implosion::File kImages[] = {{0, "Blur01_PU.png"},   {1, "Spark01_PU.png"},   {2, "Spark02_WH.png"},
                                       {3, "CLine01_PI.png"},  {4, "Fog01C_PU.png"},    {31, "SRing01B_PI.png"},
                                       {32, "SRing04_PU.png"}, {34, "Blur01_PU.png"},   {35, "Ball02_PU.png"},
                                       {36, "Blur01_PI.png"},  {40, "SRing01B_PU.png"}, {41, "SRing04_WH.png"}};
constexpr implosion::File kSounds[] = {
    {0, "diffusion001_1.mp3"}, {1, "flare001_3.mp3"}, {2, "00026_2.ogg"}, {3, "impact005.mp3"}, {4, "curse008.mp3"}};
constexpr implosion::Files kFiles = {kImages, kSounds};

class CSpell_01301 final : public CSpell {
public:
    CSpell_01301(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        AddEffect(11, 12000, 0, 60);
        AddEffect(14, 6000, 0, 60);
        AddEffect(15, 12000, 0, 60);
    }
    int Animate(int frame) override { return implosion::Animate(*this, frame, kFiles); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01301

std::unique_ptr<CSpell> MakeSpell_01301(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01301::CSpell_01301>(spellId, param, battle);
}
