// Spell 503: eight strokes through points on a ring round the target, then one straight down into it. With skill
// 3308, enemies hit with ATK already deeply lowered lose more of their second ATK modifier.
#include "spells/c25_27/Spells25.h"

#include "spells/CSpell.h"
#include "spells/c25_27/Character25.h"

namespace spell00503 {

using namespace character25;

constexpr ImageSlot kImages[] = {
    {0, "Content/img1/Spell/SRing01_PH.png"},     {1, "Content/img1/Spell/Blur01_BL.png"},
    {2, "Content/img1/Spell/Blur01_PH.png"},      {10, "Content/img1/Spell/CLine01_PH.png"},
    {11, "Content/img1/Spell/Fog01_BL.png"},      {12, "Content/img1/Spell/Blur01_PH.png"},
    {13, "Content/img1/Spell/SRing02Big_PH.png"}, {20, "Content/img1/Spell/CLine02_PH.png"},
    {21, "Content/img1/Spell/CLine02_BL.png"},    {22, "Content/img1/Spell/Blur01_PH.png"},
    {30, "Content/img1/Spell/Slash01_PH.png"},    {40, "Content/img1/Spell/Blur01_BL.png"},
    {41, "Content/img1/Spell/Spark01_PH.png"},    {42, "Content/img1/Spell/Spark02_WH.png"},
    {50, "Content/img1/Spell/Ball02_BL.png"},
};

int Shake(int f) {
    if (f >= 12 && f <= 32) return 24;
    if (f >= 33 && f <= 45) return 90 - 2 * f;
    if (f >= 46 && f <= 67) return (68 - f) * 4;
    return 0;
}

constexpr RingStrike kStrike{48,
                             80,
                             "Content/se1/Spell/00503.ogg",
                             kImages,
                             std::size(kImages),
                             59,
                             50,
                             7,
                             5,
                             53,
                             0,
                             7.0,
                             0.0,
                             {{12, 33, 3, 48000}, {0, 0, 1, 0}},
                             48,
                             false,
                             0.9,
                             0.9,
                             54,
                             4,
                             4,
                             30,
                             100,
                             108,
                             85,
                             4,
                             6,
                             120,
                             24,
                             1200,
                             11,
                             53,
                             57,
                             10000,
                             9,
                             16,
                             12,
                             {2000, 500, 20000, 120, 15, -1, 500, 7500, 112, 10},
                             50,
                             &Shake,
                             55,
                             57,
                             67};

class CSpell_00503 final : public CSpell {
public:
    CSpell_00503(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return AnimateRingStrike(*this, frame, kStrike); }
    void OnCast() override {}
    void OnImpact() override { DeepenAtkLowering(*this); }
};

} // namespace spell00503

std::unique_ptr<CSpell> MakeSpell_00503(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00503::CSpell_00503>(spellId, param, battle);
}
