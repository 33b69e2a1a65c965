// Spell 504: sixteen strokes through points on two rings round the target, then one straight down into it that
// bursts for six frames. It changes nothing at cast or impact.
#include "spells/c25_27/Spells25.h"

#include "spells/CSpell.h"
#include "spells/c25_27/Character25.h"

namespace spell00504 {

using namespace character25;

constexpr ImageSlot kImages[] = {
    {0, "Content/img1/Spell/SRing01_PH.png"},     {1, "Content/img1/Spell/Blur01_BL.png"},
    {2, "Content/img1/Spell/Blur01_PH.png"},      {10, "Content/img1/Spell/CLine01_PH.png"},
    {11, "Content/img1/Spell/Fog01_BL.png"},      {12, "Content/img1/Spell/Blur01_PH.png"},
    {13, "Content/img1/Spell/SRing02Big_BL.png"}, {20, "Content/img1/Spell/CLine02_PH.png"},
    {21, "Content/img1/Spell/CLine02_BL.png"},    {22, "Content/img1/Spell/Blur01_PH.png"},
    {30, "Content/img1/Spell/Slash01_BL.png"},    {40, "Content/img1/Spell/Blur01_BL.png"},
    {41, "Content/img1/Spell/Spark01_PH.png"},    {42, "Content/img1/Spell/Spark02_WH.png"},
    {50, "Content/img1/Spell/Ball02_BL.png"},
};

// Negative from frame 58: the shake dies at 57 and grows again.
int Shake(int f) {
    if (f >= 12 && f <= 41) return 15 + (f - 12) / 2;
    if (f >= 42 && f <= 69) return 114 - 2 * f;
    if (f >= 70 && f <= 94) return (95 - f) * 4;
    return 0;
}

constexpr RingStrike kStrike{68,
                             104,
                             "Content/se1/Spell/00504.ogg",
                             kImages,
                             std::size(kImages),
                             79,
                             70,
                             5,
                             4,
                             74,
                             28,
                             5.1,
                             9.1,
                             {{12, 26, 2, 36000}, {28, 42, 2, 64000}},
                             65,
                             true,
                             0.66,
                             1.1,
                             70,
                             4,
                             9,
                             10,
                             200,
                             105,
                             80,
                             4,
                             9,
                             160,
                             40,
                             3000,
                             15,
                             70,
                             79,
                             10000,
                             11,
                             20,
                             15,
                             {2000, 500, 25000, 120, 15, -1, 500, 10000, 112, 10},
                             33,
                             &Shake,
                             77,
                             80,
                             67};

class CSpell_00504 final : public CSpell {
public:
    CSpell_00504(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return AnimateRingStrike(*this, frame, kStrike); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00504

std::unique_ptr<CSpell> MakeSpell_00504(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00504::CSpell_00504>(spellId, param, battle);
}
