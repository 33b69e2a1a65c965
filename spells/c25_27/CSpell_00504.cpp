// Spell 504: sixteen strokes through points on two rings round the target, then one straight down into it that
// bursts for six frames. It changes nothing at cast or impact.
#include "spells/c25_27/Spells25.h"

#include "spells/CSpell.h"
#include "spells/c25_27/Character25.h"

namespace spell00504 {

using namespace character25;
using namespace linestrike;

// Sets up a double ring of strokes and a final blow for the shared AnimateRingStrike, all as
// constant data. The images, the shake curve and the timings in kStrike work on one frame count,
// from the first stroke at frame 12 to the end at frame 104. The class only passes them on and
// leaves both the cast and impact hooks empty.
constexpr SpellFile kImages[] = {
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
    // Integer halving raises the shake by 1 every second frame, from 15 at frame 12 to 29 at frame
    // 41, while the two rings are struck.
    if (f >= 12 && f <= 41) return 15 + (f - 12) / 2;
    // Takes over at 30, so there is no jump, and falls by 2 a frame: 0 at frame 57 and -24 at
    // frame 69.
    if (f >= 42 && f <= 69) return 114 - 2 * f;
    // Starts afresh at 100, two frames after the hit, and falls by 4 a frame to 4 at frame 94.
    if (f >= 70 && f <= 94) return (95 - f) * 4;
    return 0;
}

// Each circle makes eight strokes, one every second frame: 12 to 26 at 360 pixels, then 28 to 42
// at 640. ringFrom2 matches the start of the second circle, so the two should be moved together.
// The centre stroke comes at frame 65, three frames before the hit at 68. The burst window from 4
// to 9 gives the six frames of bursting. Designated initializers must stay in the order in which
// the struct declares its members, so a new setting cannot be added at just any place.
constexpr RingStrike kStrike{.hit = 68,
                             .end = 104,
                             .sound = "Content/se1/Spell/00504.ogg",
                             .images = kImages,
                             .imageCount = std::size(kImages),
                             .glowLast = 79,
                             .glowPeak = 70,
                             .glowRise = 5,
                             .glowDraws = 4,
                             .ringTo = 74,
                             .ringFrom2 = 28,
                             .ringScale = 5.1,
                             .ringScale2 = 9.1,
                             .circles = {{.from = 12, .to = 26, .every = 2, .radius = 36000},
                                         {.from = 28, .to = 42, .every = 2, .radius = 64000}},
                             .centreFrame = 65,
                             .centreOwnAlpha = true,
                             .orbInner = 0.66,
                             .orbOuter = 1.1,
                             .orbLast = 70,
                             .smokeFirst = 4,
                             .smokeLast = 9,
                             .smokeCount = 10,
                             .smokeSize = 200,
                             .smokeWidth = 105,
                             .smokeHeight = 80,
                             .burstFirst = 4,
                             .burstLast = 9,
                             .burstRadius = 160,
                             .burstLength = 40,
                             .burstSpeed = 3000,
                             .ringSparkLast = 15,
                             .riseFirst = 70,
                             .riseLast = 79,
                             .riseSpeed = 10000,
                             .centreSparkLast = 11,
                             .centreSmall = 20,
                             .centreLarge = 15,
                             .centreLargeRow = {.offset = 2000,
                                                .speedBase = 500,
                                                .speedSpread = 25000,
                                                .divisorBase = 120,
                                                .divisorSpread = 15,
                                                .directionSpread = -1,
                                                .scaleBase = 500,
                                                .scaleSpread = 10000,
                                                .scaleDivisorBase = 112,
                                                .scaleDivisorSpread = 10},
                             .halo = 33,
                             .shake = &Shake,
                             .stopFrom = 77,
                             .stopTo = 80,
                             .stopMs = 67};

class CSpell_00504 final : public CSpell {
public:
    CSpell_00504(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    // kStrike is a constant at namespace scope, so its address and the image table it points to
    // stay valid for as long as the animation runs.
    int Animate(int frame) override { return AnimateRingStrike(*this, frame, kStrike); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00504

std::unique_ptr<CSpell> MakeSpell_00504(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00504::CSpell_00504>(spellId, param, battle);
}
