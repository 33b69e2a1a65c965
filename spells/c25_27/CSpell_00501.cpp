// Spell 501: one fast stroke through the target from the upper right, a burst, a white flash. Under the chain state
// it lowers ATK by the actor's skills and gives its MP back; it always leaves the strike state; the summoned double
// casting it may knock itself out.
#include "spells/c25_27/Spells25.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c25_27/Character25.h"
#include "system/CGameSystem.h"

namespace spell00501 {

using namespace character25;
using namespace linestrike;

// Draws a single stroke through the target over 42 frames, with the hit at frame 12. A point
// spawned at frame 8 carries the effect: UpdatePoints ages it and calls back to draw it and to
// throw smoke and sparks, then UpdateLineStrokes handles the strokes. The flash and shake depend
// on the frame number alone. The rules of the spell are left to the shared StrikeCast and
// StrikeImpact.
constexpr int kHitFrame = 12, kEndFrame = 42;
constexpr int kImageBase = 7; // stroke core 10, haze 11, glows 12
constexpr PointThrow kThrow{.smokeSize = 100,
                            .smokeImage = 30,
                            .radius = 120,
                            .length = 24,
                            .speed = 1200,
                            .burstImage = 20,
                            .small = kSmallSparks,
                            .smallLast = 9,
                            .smallCount = 16,
                            .large = kLargeSparks,
                            .largeLast = 9,
                            .largeCount = 12,
                            .glowImage = 40};

class Animation {
public:
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        LoadOnFirst(s_, f, "Content/se1/Spell/00501.ogg", kLineImages);
        // Four frames ahead of the hit. Positions are in 1/100 pixel and the direction in 1/100
        // degree: 12000 is 120 degrees, which with y growing downward runs from the upper right to
        // the lower left.
        if (f == 8)
            SpawnPoint(s_, int64_t{s_.TargetCenterX()} * 100, int64_t{s_.TargetCenterY()} * 100, 12000, 36000, 4800,
                       kPointFirst, kPointEnd);
        const slashstroke::Numbers strokes = StrokeNumbers(8000, 40);
        UpdatePoints(
            s_, strokes, kImageBase, 1000,
            [&](const SpellInt* p, int64_t g, int) {
                // The point has two phases by age: up to 5 it flares, from 6 on it fades while
                // image 13 spreads from scale 5.4 by 0.04 a frame.
                if (g <= 5) {
                    DrawYoungPoint(s_, p, g, 1, 1.0, 0.5, 0);
                    return;
                }
                DrawFadingPoint(s_, p, g);
                DrawRotatedAt(s_, p, 5.4 + 0.04 * static_cast<double>(g - 6), 0, 13);
                SpellBlend(plat::kBlendNone, 255);
            },
            [&](const SpellInt* p, int64_t g, int) { ThrowFromPoint(s_, p, g, kThrow); }, kPointFirst, kPointEnd);
        UpdateLineStrokes(s_, strokes, 5000, 6000, 8000, 50);
        // The white is strongest just after the hit, 100 at frame 13, and is down to 0 by frame
        // 23.
        if (f >= 13 && f <= 24) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 230 - 10 * f);
        // Jumps to 51 at frame 13 and falls by 3 a frame to 3 at frame 29. Writing 0 on the other
        // frames ends the shake.
        sys_.shakeRequest = f >= 13 && f <= 29 ? (30 - f) * 3 : 0;
        s_.HitStop(f, 14, 16, 18);
    }

private:
    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00501 final : public CSpell {
public:
    CSpell_00501(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override { StrikeCast(*this); }
    void OnImpact() override { StrikeImpact(*this); }
};

} // namespace spell00501

std::unique_ptr<CSpell> MakeSpell_00501(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00501::CSpell_00501>(spellId, param, battle);
}
