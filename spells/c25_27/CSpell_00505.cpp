// Spell 505: five strokes across the screen from left to right at the target's height, each bursting where it
// crosses its point; skill 3309 adds an ATK lowering.
#include "spells/c25_27/Spells25.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c25_27/Character25.h"
#include "system/CGameSystem.h"

namespace spell00505 {

using namespace character25;
using namespace linestrike;

// Turns the frame number into the whole picture: Animate passes kHitFrame, kEndFrame and the frame
// to RunAnimation, and Animation::Run spawns point records, has UpdatePoints draw and burst them,
// then updates the strokes. The records are reached through the spell, so Animation holds two
// references and no state of its own. Game effects stay apart from the drawing, as the constructor
// registers the only one.
constexpr int kHitFrame = 14, kEndFrame = 56;
constexpr int kImageBase = 7;
constexpr PointThrow kThrow{.smokeSize = 66,
                            .smokeImage = 30,
                            .radius = 120,
                            .length = 24,
                            .speed = 1200,
                            .burstImage = 20,
                            .small = kSmallSparks,
                            .smallLast = 7,
                            .smallCount = 8,
                            .large = kLargeSparks,
                            .largeLast = 5,
                            .largeCount = 6,
                            .glowImage = 40};

class Animation {
public:
    // Dereferences s.system at once, so the spell must have its system pointer before an Animation
    // is built.
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        LoadOnFirst(s_, f, "Content/se1/Spell/00505.ogg", kLineImages);
        const int cy = s_.TargetCenterY();
        // Brightness climbs 20 a frame to 200 at frame 10 and is back at 0 by frame 20. The two
        // identical additive draws below sum their light.
        SpellBlend(plat::kBlendAdd, f < 10 ? 20 * int64_t{f} : 400 - 20 * int64_t{f});
        for (int i = 0; i < 2; ++i)
            sys_.DrawRotatedImage(-384, cy, 12, 0, s_.Image(1), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        // Across the screen whatever the target's x: about 200, 600, 1000, 1400 and 1800 pixels.
        if (f >= 6 && f <= 24 && f % 4 == 0) {
            // Frames 8, 12, 16, 20 and 24 get here. Coordinates are hundredths of a pixel: frame
            // 12 gives 60000, or 600 px, before the random shift.
            const int64_t x = (int64_t{f} - 6) * 10000 + SpellRandSigned(12000);
            const int64_t y = int64_t{cy} * 100 + SpellRandSigned(20000);
            SpawnPoint(s_, x, y, SpellRandSigned(2000), 48000, 2400, kPointFirst, kPointEnd);
        }
        // The core lines of this spell's strokes and afterimages are three times as large.
        const slashstroke::Numbers strokes = StrokeNumbers(8000, 40);
        UpdatePoints(
            s_, strokes, kImageBase, 330,
            [&](const SpellInt* p, int64_t g, int) {
                if (g <= 5) {
                    DrawYoungPoint(s_, p, g, 1, 1.0, 0.5, 0);
                    return;
                }
                DrawFadingPoint(s_, p, g);
                SpellBlend(plat::kBlendNone, 255);
            },
            [&](const SpellInt* p, int64_t g, int) { ThrowFromPoint(s_, p, g, kThrow); }, kPointFirst, kPointEnd);
        UpdateLineStrokes(s_, strokes, 5000, 6000, 8000, 33);
        // The fade starts at the level it takes over from, (40 - 28) * 2 = 24, and falls to 2 at
        // frame 39; after that 0 is written each frame.
        sys_.shakeRequest = f >= 6 && f <= 27 ? 24 : f >= 28 && f <= 39 ? (40 - f) * 2 : 0;
        s_.HitStop(f, 10, 14, 35);
    }

private:
    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00505 final : public CSpell {
public:
    CSpell_00505(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        if (ActorHasSkill(3309)) AddEffect(buff::kAtkPercent, -12, 0, 70);
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00505

std::unique_ptr<CSpell> MakeSpell_00505(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00505::CSpell_00505>(spellId, param, battle);
}
