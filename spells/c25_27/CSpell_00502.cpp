// Spell 502, the follow-up of 501: a small stroke left of the target from the upper right, then a large one through
// it from the lower left that bursts. Skills 3306 and 3307 add an ATK lowering; the actor keeps the strike state.
#include "spells/c25_27/Spells25.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c25_27/Character25.h"
#include "system/CGameSystem.h"

namespace spell00502 {

using namespace character25;
using namespace linestrike;

// Draws two strokes over 56 frames, with the hit at frame 26. Spawn makes a small point at frame
// 14 and a large one at frame 20, and the kind and scale stored in each record then steer Draw and
// the throwing of sparks. Both points go through the same update, but the large one alone bursts.
// The ATK lowering is set up in the constructor and the strike state is marked at impact.
constexpr int kHitFrame = 26, kEndFrame = 56;
constexpr int kImageBase = 10; // ring 10, glow 11, large glow 12, core 13, haze 14, stroke glows 15, large ring 16
constexpr int kLargeScale = 4800;
// The burst is sized from the large stroke, so changing kLargeScale changes both together. At 4800
// the integer divisions give a smoke size of 110, a radius of 120, a length of 24 and a speed of
// 1200.
constexpr int kC = kLargeScale;
constexpr PointThrow kThrow{.smokeSize = kC / 60 + 30,
                            .smokeImage = 6,
                            .radius = kC / 40,
                            .length = kC / 200,
                            .speed = kC / 4,
                            .burstImage = 3,
                            .small = {.offset = 2000,
                                      .speedBase = 500,
                                      .speedSpread = kC,
                                      .divisorBase = 115,
                                      .divisorSpread = 15,
                                      .directionSpread = -1,
                                      .scaleBase = 100,
                                      .scaleSpread = kC / 3,
                                      .scaleDivisorBase = 115,
                                      .scaleDivisorSpread = 10},
                            .smallLast = 9,
                            .smallCount = 16,
                            .large = {.offset = 2000,
                                      .speedBase = 500,
                                      .speedSpread = 4 * kC,
                                      .divisorBase = 120,
                                      .divisorSpread = 15,
                                      .directionSpread = -1,
                                      .scaleBase = 500,
                                      .scaleSpread = 2 * kC,
                                      .scaleDivisorBase = 115,
                                      .scaleDivisorSpread = 10},
                            .largeLast = 9,
                            .largeCount = 12,
                            .glowImage = 0};

// Slots 10 to 16 are reached as kImageBase plus an offset, so moving the base means renumbering
// them too. Slots 0 to 6 do not depend on the base.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_BL.png"},   {1, "Content/img1/Spell/Spark01_PH.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},  {3, "Content/img1/Spell/CLine02_PH.png"},
    {4, "Content/img1/Spell/CLine02_BL.png"},  {5, "Content/img1/Spell/Blur01_PH.png"},
    {6, "Content/img1/Spell/Slash01_PH.png"},  {10, "Content/img1/Spell/SRing01_PH.png"},
    {11, "Content/img1/Spell/Blur01_BL.png"},  {12, "Content/img1/Spell/Blur01_PH.png"},
    {13, "Content/img1/Spell/CLine01_PH.png"}, {14, "Content/img1/Spell/Fog01_BL.png"},
    {15, "Content/img1/Spell/Blur01_PH.png"},  {16, "Content/img1/Spell/SRing02Big_PH.png"},
};

class Animation {
public:
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        LoadOnFirst(s_, f, "Content/se1/Spell/00502.ogg", kImages);
        if (f == 14 || f == 20) Spawn();
        const slashstroke::Numbers strokes = StrokeNumbers(8000, 0);
        UpdatePoints(
            s_, strokes, kImageBase, 1000, [&](const SpellInt* p, int64_t g, int) { Draw(p, g); },
            [&](const SpellInt* p, int64_t g, int) {
                // The small stroke passes without smoke or sparks, which leaves the burst to the
                // second one.
                if (p[point::kKind] == 1) ThrowFromPoint(s_, p, g, kThrow);
            },
            kPointFirst, kPointEnd);
        UpdateLineStrokes(s_, strokes, 5000, 6000, 8000, 50);
        // Two stretches: a light shake from 20 at frame 20 down to 12 at frame 24, then a jump to
        // 60 at frame 25 that falls by 4 a frame to 4 at frame 39. Outside them it is set to 0.
        sys_.shakeRequest = f >= 20 && f <= 24 ? (30 - f) * 2 : f >= 25 && f <= 39 ? (40 - f) * 4 : 0;
        s_.HitStop(f, 27, 30, 35);
    }

private:
    // Record 0 (frame 14) is the small point left of the target, any later one the large point on it.
    void Spawn() {
        // Receives the index of the new record. The point is spawned with blank values first,
        // because position, direction and scale all depend on that index.
        int k = -1;
        SpellInt* p = SpawnPoint(s_, 0, 0, 0, 36000, 0, kPointFirst, kPointEnd, &k);
        if (!p) return;
        const int64_t cx = int64_t{s_.TargetCenterX()} * 100, cy = int64_t{s_.TargetCenterY()} * 100;
        // The choice rests on the record index and not on the frame, so the small point must still
        // hold record 0 when the large one is spawned six frames later.
        const bool small = k == 0;
        // The small point lies 240 pixels to the left, at the same height.
        p[PARTICLE_X] = small ? cx - 24000 : cx;
        p[PARTICLE_Y] = cy;
        // 120 degrees comes down from the upper right and 330 degrees goes up from the lower left,
        // since y grows downward.
        p[point::kStrokeDirection] = small ? 12000 : 33000;
        p[point::kStrokeScale] = small ? 3600 : kLargeScale;
        p[point::kKind] = small ? 0 : 1;
        p[slashstroke::slash::kImageBase] = kImageBase;
    }

    // Sizes follow the stroke scale, so one set of formulas serves both points; the large one also
    // gets a ring.
    void Draw(const SpellInt* p, int64_t g) {
        const double c = static_cast<double>(p[point::kStrokeScale]);
        const bool large = p[point::kKind] == 1;
        if (g <= 5) {
            // A scale of 4800 gives 0.96 and 0.48, and 3600 gives 0.72 and 0.36. The small point
            // passes -1 where the large one passes its ring image.
            DrawYoungPoint(s_, p, g, kImageBase + 1, c / 5000, c / 10000, large ? kImageBase : -1);
            return;
        }
        // Starts the fade at 300 at age 6 and reaches 0 at age 26. The large glow is drawn at
        // scale 3 for the large point and 2.25 for the small one.
        SpellBlend(plat::kBlendAdd, 390 - 15 * g);
        DrawRotatedAt(s_, p, c / 1600, 0, kImageBase + 2);
        DrawRotatedAt(s_, p, c / 4000, 0, kImageBase + 1);
        if (large) DrawRotatedAt(s_, p, c / 1000, 0, kImageBase + 6);
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00502 final : public CSpell {
public:
    CSpell_00502(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        // The two skills are looked up when the spell is built, after Bind has been given the
        // battle, and not at impact.
        AddStrikeAtkLowering(*this, ActorHasSkill(3306), ActorHasSkill(3307));
    }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override {}
    void OnImpact() override { MarkStrike(*this); }
};

} // namespace spell00502

std::unique_ptr<CSpell> MakeSpell_00502(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00502::CSpell_00502>(spellId, param, battle);
}
