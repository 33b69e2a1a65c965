// Spell 610: over the target a large glow and the character image in a screen blend, doubling at the impact, three
// magic circles that burst outward in turn, a ring, fog-backed lines rushing in, glow bursts and a white flash.
#include "spells/c30_31/Character30.h"

#include "platform/plat.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character30 {

namespace character30seal {

constexpr int kHitFrame = 20, kEndFrame = 60;
// Lines use records 200..499 and glows 6000..9999. Spawning and updating must name the same
// ranges, or records would be left unmoved.
constexpr int kLineFirst = 200, kLineEnd = 500, kGlowFirst = 6000;
constexpr converginglines::LineSet kLines = {.first = kLineFirst,
                                             .end = kLineEnd,
                                             .recordInts = SPELL_PARTICLE_INTS,
                                             .lengthRange = 1200,
                                             .shrinkBase = 120,
                                             .shrinkRange = 20,
                                             .lengthDivisor = 0,
                                             .image = 10,
                                             .imageRange = 0};

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_GR.png"},         {1, "Content/img1/Spell/Spark01_CY.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},        {10, "Content/img1/Spell/CLine01_GR.png"},
    {11, "Content/img1/Spell/Fog01C_GR.png"},        {12, "Content/img1/Spell/Mandara_30Dulva_04_SP1.png"},
    {13, "Content/img1/Spell/Blur01_GR.png"},        {20, "Content/img1/Spell/Ring02_OL.png"},
    {21, "Content/img1/Spell/MagicCircle03_GR.png"}, {22, "Content/img1/Spell/MagicCircle02_GR.png"},
};

struct CircleRow {
    // A circle is drawn from frame `from`, but its growth is counted from `first`, so it appears
    // with its growth already begun: the first circle enters at step 2, the other two at step 1.
    int from, first, duration;
    double size;
    int turn; // degrees a frame
};
// Start plus duration gives 20, 22 and 24, so the circles finish growing two frames apart,
// beginning at the hit. The middle one turns the other way.
constexpr CircleRow kCircles[] = {{.from = 2, .first = 0, .duration = 20, .size = 2.0, .turn = 8},
                                  {.from = 7, .first = 6, .duration = 16, .size = 2.5, .turn = -8},
                                  {.from = 13, .first = 12, .duration = 12, .size = 3.0, .turn = 8}};

class Seal {
public:
    explicit Seal(CSpell& s) : s_(s), sys_(*s.system) {}

    // Draws one frame from the frame number alone, back to front; lines and glows are the parts
    // that live on in records.
    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        LoadOnFirst(s_, f, "Content/se1/Spell/00610.ogg", kImages);
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        const double x = f;
        // The glow builds to 95 at frame 19, jumps to 200 at the hit and then loses 7 a frame,
        // down to 4 at frame 48.
        SpellBlend(plat::kBlendAdd, f < 20 ? 5 * f : 200 - 7 * (int64_t{f} - 20));
        DrawRotated(s_, cx, cy, 3.0 + 0.01 * x, 0, 13);
        // The screen blend encloses the character image alone; the begin and end calls must stay
        // paired around both branches, or the ring and circles would be drawn in it too.
        sys_.BeginScreenBlend();
        if (f < 20) {
            SpellBlend(plat::kBlendAdd, 7 * f);
            DrawRotated(s_, cx - 32, cy, 0.66 + 0.001 * x, 0, 12);
        } else {
            // At the hit the alpha jumps from 133 to 600 and the scale from about 0.68 to 1.38. It
            // loses 14 a frame, so 40 is left at frame 60.
            SpellBlend(plat::kBlendAdd, 600 - 14 * (int64_t{f} - 20));
            DrawRotated(s_, cx - 32, cy, 1.33 + 0.0025 * x, 0, 12);
        }
        sys_.EndScreenBlend();
        if (f >= 21) {
            SpellBlend(plat::kBlendAdd, 400 - 20 * (int64_t{f} - 20));
            DrawRotated(s_, cx, cy, 1.0 + 0.0018 * x, 0, 20);
        }
        for (const CircleRow& c : kCircles) {
            if (f < c.from) continue;
            const int t = f - c.first;
            // Fades by the circle's own step count, so the later circles stay longer: they reach 0
            // at frames 40, 46 and 52.
            SpellBlend(plat::kBlendAdd, 400 - 10 * int64_t{t});
            const double scale = CGameSystem::TweenReal(c.size, c.duration, TWEEN_EASE_IN, 3.0, t) + 0.001 * x;
            DrawRotated(s_, cx, cy, scale, Degrees(c.turn * x), 21);
        }
        SpellBlend(plat::kBlendNone, 255);
        // Adds 6 lines a frame at first, 7 from frame 10 and 8 from frame 20 to 25.
        for (int i = 0; f >= 6 && f <= 25 && i < f / 10 + 6; ++i)
            converginglines::Spawn(s_, kLines, cx, cy, 1);
        UpdateFogLines(s_, kLineFirst, kLineEnd, 11, 10);
        // Spawns before the update on the next line, so new glows are handled in the frame they
        // are born.
        Glows(f, cx, cy);
        s_.UpdateGlowParticles(kGlowFirst, 10000, 33, 50);
        if (f >= 20 && f <= 29) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 100 - 10 * (f - 20));
        // Jumps to 36 at frame 18, two frames before the hit, and falls by 2 a frame to 2 at frame
        // 35. Other frames write 0, which ends the shaking.
        sys_.shakeRequest = f >= 18 && f <= 35 ? (36 - f) * 2 : 0;
        s_.HitStop(f, 24, 28, 35);
    }

private:
    // Glows spreading from the centre before the impact, bursting at it and scattering after.
    void Glows(int f, int cx, int cy) {
        const int64_t t = f, x0 = int64_t{cx} * 100, y0 = int64_t{cy} * 100;
        // The three groups below differ in these arguments alone. Random values are drawn into
        // locals one statement after another, which fixes their order; the alpha falls by 100 a
        // step, so 2000 lasts 20 steps and 3000 lasts 30.
        auto spawn = [&](int64_t spread, int64_t speedRange, int speedBase, int speedDivisorBase, int speedDivisorRange,
                         int64_t scaleRange, int scaleBase, int scaleDivisorBase, int scaleDivisorRange, int alpha) {
            const int64_t x = x0 + SpellRandSigned(spread), y = y0 + SpellRandSigned(spread);
            const int speed = SpellRand(speedRange) + speedBase;
            const int speedDivisor = SpellRand(speedDivisorRange) + speedDivisorBase;
            const int direction = SpellRandSigned(35999), step = SpellRandSigned(100);
            const int rotation = SpellRand(35999), spin = SpellRand(400) + 100;
            const int scale = SpellRand(scaleRange) + scaleBase;
            const int scaleDivisor = SpellRand(scaleDivisorRange) + scaleDivisorBase;
            SpawnGlow(s_, kGlowFirst, 10000,
                      GlowSpawn{.x = x,
                                .y = y,
                                .speed = speed,
                                .speedDivisor = speedDivisor,
                                .direction = direction,
                                .directionStep = step,
                                .rotation = rotation,
                                .rotationStep = spin,
                                .scale = scale,
                                .scaleDivisor = scaleDivisor,
                                .alpha = alpha,
                                .alphaStep = -100,
                                .image = 0});
        };
        // The spread and the ranges of speed and scale grow with the frame: positions vary by 3
        // pixels at frame 1 and by 57 at frame 19.
        for (int i = 0; f >= 1 && f <= 19 && i < 6; ++i)
            spawn(300 * t, 50 * t, 100, 115, 10, 60 * t, 50, 115, 10, 2000);
        // The count falls from 10 at the hit to 1 at frame 29.
        for (int i = 0; f >= 20 && f <= 29 && i < 30 - f; ++i)
            spawn(500 * t, 100 * t, 100, 115, 10, 100 * t, 50, 115, 10, 2000);
        // Runs alongside the burst but scatters far wider, from 200 pixels at frame 20 to 1100 at
        // frame 38. The halved count goes from 10 to 1 there and is 0 at frames 39 and 40.
        for (int i = 0; f >= 20 && f <= 40 && i < (40 - f) / 2; ++i)
            spawn(5000 * (t - 20) + 20000, 4500, 500, 110, 10, 1000, 10, 102, 8, 3000);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character30seal

int AnimateSeal(CSpell& spell, int frame) {
    using namespace character30seal;
    return RunAnimation<Seal>(spell, frame, kHitFrame, kEndFrame);
}

} // namespace character30
