// Spell 503: eight strokes through points on a ring round the target, then one straight down into it. With skill
// 3308, enemies hit with ATK already deeply lowered lose more of their second ATK modifier.
#include "spells/c25_27/Spells25.h"

#include "spells/CSpell.h"
#include "spells/c25_27/Character25.h"

namespace spell00503 {

using namespace character25;
using namespace linestrike;

// Describes a ring of strokes as data: the image table, the shake curve and the kStrike settings
// are handed to the shared AnimateRingStrike, which plays them frame by frame. The class adds only
// the cut-in choice and the ATK effect at impact. Changing the look therefore means changing
// numbers here, and the frame numbers in Shake and kStrike have to be moved together.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/SRing01_PH.png"},     {1, "Content/img1/Spell/Blur01_BL.png"},
    {2, "Content/img1/Spell/Blur01_PH.png"},      {10, "Content/img1/Spell/CLine01_PH.png"},
    {11, "Content/img1/Spell/Fog01_BL.png"},      {12, "Content/img1/Spell/Blur01_PH.png"},
    {13, "Content/img1/Spell/SRing02Big_PH.png"}, {20, "Content/img1/Spell/CLine02_PH.png"},
    {21, "Content/img1/Spell/CLine02_BL.png"},    {22, "Content/img1/Spell/Blur01_PH.png"},
    {30, "Content/img1/Spell/Slash01_PH.png"},    {40, "Content/img1/Spell/Blur01_BL.png"},
    {41, "Content/img1/Spell/Spark01_PH.png"},    {42, "Content/img1/Spell/Spark02_WH.png"},
    {50, "Content/img1/Spell/Ball02_BL.png"},
};

// Steady at 24 while the ring strokes fall, then down by 2 a frame from 24 at frame 33 to 0 at
// frame 45. The final blow brings it back at 88 on frame 46, falling by 4 a frame to 4 at frame
// 67.
int Shake(int f) {
    if (f >= 12 && f <= 32) return 24;
    if (f >= 33 && f <= 45) return 90 - 2 * f;
    if (f >= 46 && f <= 67) return (68 - f) * 4;
    return 0;
}

// From frame 12 to 33 in steps of 3 makes eight strokes, on a circle of 480 pixels. The centre
// stroke comes at frame 48, the same frame as the hit. The count goes along with the images
// because a plain pointer would not carry the table's length.
constexpr RingStrike kStrike{
    .hit = 48,
    .end = 80,
    .sound = "Content/se1/Spell/00503.ogg",
    .images = kImages,
    .imageCount = std::size(kImages),
    .glowLast = 59,
    .glowPeak = 50,
    .glowRise = 7,
    .glowDraws = 5,
    .ringTo = 53,
    .ringFrom2 = 0,
    .ringScale = 7.0,
    .ringScale2 = 0.0,
    .circles = {{.from = 12, .to = 33, .every = 3, .radius = 48000}, {.from = 0, .to = 0, .every = 1, .radius = 0}},
    .centreFrame = 48,
    .centreOwnAlpha = false,
    .orbInner = 0.9,
    .orbOuter = 0.9,
    .orbLast = 54,
    .smokeFirst = 4,
    .smokeLast = 4,
    .smokeCount = 30,
    .smokeSize = 100,
    .smokeWidth = 108,
    .smokeHeight = 85,
    .burstFirst = 4,
    .burstLast = 6,
    .burstRadius = 120,
    .burstLength = 24,
    .burstSpeed = 1200,
    .ringSparkLast = 11,
    .riseFirst = 53,
    .riseLast = 57,
    .riseSpeed = 10000,
    .centreSparkLast = 9,
    .centreSmall = 16,
    .centreLarge = 12,
    .centreLargeRow = {.offset = 2000,
                       .speedBase = 500,
                       .speedSpread = 20000,
                       .divisorBase = 120,
                       .divisorSpread = 15,
                       .directionSpread = -1,
                       .scaleBase = 500,
                       .scaleSpread = 7500,
                       .scaleDivisorBase = 112,
                       .scaleDivisorSpread = 10},
    .halo = 50,
    .shake = &Shake,
    .stopFrom = 55,
    .stopTo = 57,
    .stopMs = 67};

class CSpell_00503 final : public CSpell {
public:
    CSpell_00503(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    // The whole animation comes from kStrike, so no drawing state is kept in this class.
    int Animate(int frame) override { return AnimateRingStrike(*this, frame, kStrike); }
    void OnCast() override {}
    void OnImpact() override { DeepenAtkLowering(*this); }
};

} // namespace spell00503

std::unique_ptr<CSpell> MakeSpell_00503(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00503::CSpell_00503>(spellId, param, battle);
}
