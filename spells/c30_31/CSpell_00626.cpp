// Spell 626: streaks race in from the left edge at the target's height and four cut points flash across the screen
// from left to right, each sweeping a slash to the right with afterimages, sparks, smoke, bursts and blood; the actor
// holds the third marker afterwards.
#include "spells/c30_31/Spells31.h"

#include "platform/plat.h"
#include "spells/c30_31/Character31.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/strikes/LineStrike.h"
#include "spells/effects/strikes/SlashStroke.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace spell00626 {

using namespace character31;

// The hit frame is also the frame of the fourth and last cut point.
constexpr int kHitFrame = 20, kEndFrame = 58;
// The base lies three below the slot of the slash core, 7 + 3 = 10. Renumbering slots 10 to 12 in
// kImages means changing it too.
constexpr int kImageBase = 7; // slash core 10, haze 11, glows 12
// The sizes, speeds and counts derived from it use integer division: 1200 gives a burst radius of
// 30 and a length of 6. A value below 200 would bring that length to 0.
constexpr int kPointSize = 1200;
// What a cut point throws: smoke, a burst a frame and two groups of sparks, all scaled by its size.
constexpr linestrike::GlowRow kSmall{.offset = 2000,
                                     .speedBase = 500,
                                     .speedSpread = kPointSize,
                                     .divisorBase = 115,
                                     .divisorSpread = 15,
                                     .directionSpread = -1,
                                     .scaleBase = 100,
                                     .scaleSpread = kPointSize / 3,
                                     .scaleDivisorBase = 115,
                                     .scaleDivisorSpread = 10};
// Uses the same offset as the small group but four times its speed spread and six times its scale
// spread, 2400 against 400, so the large sparks reach further out.
constexpr linestrike::GlowRow kLarge{.offset = 2000,
                                     .speedBase = 500,
                                     .speedSpread = 4 * kPointSize,
                                     .divisorBase = 120,
                                     .divisorSpread = 15,
                                     .directionSpread = -1,
                                     .scaleBase = 500,
                                     .scaleSpread = 2 * kPointSize,
                                     .scaleDivisorBase = 115,
                                     .scaleDivisorSpread = 10};
// With a size of 1200 the smoke size is 1200 / 60 + 30 = 50 and the burst speed 300. Image 40 is
// the first of the three spark slots 40 to 42.
constexpr linestrike::PointThrow kThrow{.smokeSize = kPointSize / 60 + 30,
                                        .smokeImage = 30,
                                        .radius = kPointSize / 40,
                                        .length = kPointSize / 200,
                                        .speed = kPointSize / 4,
                                        .burstImage = 20,
                                        .small = kSmall,
                                        .smallLast = 9,
                                        .smallCount = 16,
                                        .large = kLarge,
                                        .largeLast = 9,
                                        .largeCount = 12,
                                        .glowImage = 40};

// Streak fields (records 1000..1499): 3 speed, 4 its percent, 5 direction, 6 step, 7 scale, 8 its percent, 9 angle,
// 10 step, 11 alpha, 12 image, 13 length percent. Angles in hundredths of a degree.
class Animation {
public:
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        LoadOnFirst(s_, f, "Content/se1/Spell/01958.ogg", kImages);
        const int ty = s_.TargetY();
        // The cut points cross the screen whatever the target's x; only their height follows it.
        if (f >= 9 && f <= 20 && (f - 8) % 3 == 0) {
            // The condition holds on frames 11, 14, 17 and 20, which puts the points near x = 300,
            // 750, 1200 and 1650 pixels before the jitter. The height is taken 100 pixels above
            // the target, also with jitter.
            const int64_t x = (int64_t{f} - 9) * 15000 + SpellRandSigned(5000);
            const int64_t y = int64_t{ty} * 100 + SpellRandSigned(15000) - 10000;
            linestrike::SpawnPoint(s_, x, y, 0, 36000, kPointSize, linestrike::kPointFirst, linestrike::kPointEnd);
        }
        const slashstroke::Numbers strokes = linestrike::StrokeNumbers(8000, 40);
        // The two callbacks split a point's work into drawing it and throwing its particles. They
        // capture by reference, so they may be used only during this call.
        linestrike::UpdatePoints(
            s_, strokes, kImageBase, 1000, [&](const SpellInt* p, int64_t g, int) { DrawPoint(p, g); },
            [&](const SpellInt* p, int64_t g, int) { linestrike::ThrowFromPoint(s_, p, g, kThrow); },
            linestrike::kPointFirst, linestrike::kPointEnd);
        // This callback captures nothing and gets the object through the untyped pointer, so the
        // last argument must stay an Animation pointer for the cast to hold.
        slashstroke::UpdateSlashes(
            s_, strokes, [](void* self, const SpellInt* r, int64_t a) { static_cast<Animation*>(self)->Bleed(r, a); },
            this);
        slashstroke::UpdateTrails(s_, strokes);
        // Follows the slashes so that drops spawned by Bleed are handled in the same frame.
        UpdateDrops(s_, 1500, 1800, 70);
        if (f >= 8 && f <= 26)
            for (int i = 0; i < 2; ++i)
                SpawnStreak(f, ty);
        UpdateStreaks();
        if (f >= 8 && f <= 29)
            for (int i = 0; i < 5; ++i)
                glowlooks::SpawnLeftEdgeStreakGlow(s_, 8000, 10000, 60);
        // Streak glows have the range 3000..4999 to themselves, apart from the sparks in
        // 8000..9999. Two separate passes let the smoke and bursts go between them.
        s_.UpdateGlowParticles(3000, 5000, 50, 30);
        s_.UpdateSmokeParticles(5000, 6000);
        s_.UpdateBurstParticles(6000, 8000);
        s_.UpdateGlowParticles(8000, 10000, 50, 30);
        // Fades from 100 on frame 10 to 10 on frame 19, the frame before the hit.
        if (f >= 10 && f <= 19) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 100 - 10 * (f - 10));
        // Builds up by 2 a frame to 38 on frame 19, leaps to 60 on the hit frame and then loses 3
        // a frame, down to 3 on frame 39.
        sys_.shakeRequest = f >= 1 && f <= 19 ? 2 * f : f >= 20 && f <= 39 ? 3 * (40 - f) : 0;
        s_.HitStop(f, 25, 29, 50);
    }

    static constexpr SpellFile kImages[] = {
        {0, "Content/img1/Spell/SRing01_PU.png"},     {1, "Content/img1/Spell/Blur01_PH.png"},
        {2, "Content/img1/Spell/Blur01_PU.png"},      {10, "Content/img1/Spell/CLine01_PU.png"},
        {11, "Content/img1/Spell/Fog01_RE.png"},      {12, "Content/img1/Spell/Blur01_PH.png"},
        {13, "Content/img1/Spell/SRing02Big_PU.png"}, {20, "Content/img1/Spell/CLine02_PI.png"},
        {21, "Content/img1/Spell/CLine02_PU.png"},    {22, "Content/img1/Spell/Blur01_PH.png"},
        {30, "Content/img1/Spell/Slash01_PU.png"},    {40, "Content/img1/Spell/Blur01_RE.png"},
        {41, "Content/img1/Spell/Spark01_PU.png"},    {42, "Content/img1/Spell/Spark02_WH.png"},
        {50, "Content/img1/Spell/CLine01_PU.png"},    {60, "Content/img1/Spell/Blur01_RE.png"},
        {61, "Content/img1/Spell/Spark01_PU.png"},    {62, "Content/img1/Spell/Spark02_WH.png"},
        {70, "Content/img1/Spell/Blood01_RE.png"},
    };

private:
    // Shows a point as a small young shape up to age 5, then as two glows and a ring that fade at
    // different rates. The size is held as a double because 1200 / 5000 in integers would give 0
    // instead of 0.24.
    void DrawPoint(const SpellInt* p, int64_t g) {
        constexpr double s = kPointSize;
        if (g <= 5) {
            linestrike::DrawYoungPoint(s_, p, g, 1, s / 5000, s / 10000, 0);
            return;
        }
        // Both alphas start at 300 at age 6. The glows lose 15 a frame and reach 0 at age 26,
        // while the ring below loses 22 and is already under zero at age 20.
        SpellBlend(plat::kBlendAdd, 390 - 15 * g);
        DrawRotatedAt(s_, p, s / 1600, 0, 2);
        DrawRotatedAt(s_, p, s / 4000, 0, 1);
        SpellBlend(plat::kBlendAdd, 432 - 22 * g);
        DrawRotatedAt(s_, p, s / 1000, 0, 13);
        SpellBlend(plat::kBlendNone, 255);
    }

    // Two blood drops a frame round a slash in its ages 6..12 (after this frame's ageing), drawn before its sparks.
    void Bleed(const SpellInt* r, int64_t a) {
        // Seven ages with two drops each give 14 drops for a slash that lives through them.
        if (a < 6 || a > 12) return;
        for (int i = 0; i < 2; ++i) {
            const int64_t x = r[PARTICLE_X] + SpellRandSigned(12000);
            const int64_t y = r[PARTICLE_Y] + SpellRandSigned(12000);
            SpawnDrop(s_, 1500, 1800, {.x = x, .y = y, .alphaRange = 500});
        }
    }

    // Starts a streak 192 pixels left of the screen. The vertical spread grows with the frame,
    // from 0 on frame 8 to 576 pixels on frame 26, so the stream begins as a line and widens.
    // Direction, angle and their steps are not written here; the flight to the right needs them to
    // be 0.
    void SpawnStreak(int f, int ty) {
        SpellInt* r = s_.SpawnRecord(1000, 1500);
        if (!r) return;
        const int64_t g = f;
        // Computed from the speed just set, so the order matters: 13600 gives a scale of 68.
        // Sharing the percent makes a streak grow at the rate at which it speeds up.
        r[PARTICLE_X] = -19200;
        r[PARTICLE_Y] = (int64_t{ty} - 80 + SpellRandSigned((g - 8) * 32)) * 100;
        r[3] = 200 * g + SpellRand(320 * g + 16000) + 12000;
        r[4] = SpellRand(4) + 100;
        r[7] = r[3] / 200;
        r[8] = r[4];
        r[11] = 255;
        r[12] = 50;
        r[13] = SpellRand(300) + 100;
        // Enlarges some streaks after the speed is settled, so they look bigger without flying
        // faster: 68 becomes 204.
        if (SpellRand(5) == 0) r[7] *= 3;
    }

    void UpdateStreaks() {
        s_.ForEachLive(1000, 1500, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y], scale = r[7];
            SpellBlend(plat::kBlendAdd, r[11]);
            // Length and thickness are scaled apart: a scale of 68 with a length percent of 100
            // draws 0.68 by 0.34, and a percent of 400 stretches only the length, to 2.72.
            sys_.DrawRotatedImageXY(SpellPixels(x), SpellPixels(y),
                                    static_cast<double>(scale) * static_cast<double>(r[13]) / 100 / 100,
                                    static_cast<double>(scale) / 200, Hundredths(r[9]), s_.Image(r[12]), 1);
            // One glow a frame from the position before the move, so a streak leaves a trail. Its
            // speed and size are drawn from ranges that grow with the streak's own.
            SpawnGlow(s_, 3000, 5000,
                      GlowSpawn{.x = x + SpellRandSigned(200),
                                .y = y + SpellRandSigned(200),
                                .speed = SpellRand(r[3]) + 100,
                                .speedDivisor = SpellRand(10) + 125,
                                .direction = r[5].Get(),
                                .directionStep = 0,
                                .rotation = SpellRand(35999),
                                .rotationStep = SpellRand(400) + 100,
                                .scale = SpellRand(12 * scale) + 100,
                                .scaleDivisor = SpellRand(5) + 110,
                                .alpha = 255,
                                .alphaStep = 0,
                                .image = 60});
            const int64_t age = ++r[PARTICLE_AGE];
            const double direction = Hundredths(r[5]);
            r[PARTICLE_X] += PolarX(r[3], direction);
            r[PARTICLE_Y] += PolarY(r[3], direction);
            r[3] = ScaleDiv(r[3], r[4], 100);
            r[5] += r[6];
            r[7] = ScaleDiv(r[7], r[8], 100);
            r[9] += r[10];
            // Ends a streak by age or once it is 2880 pixels across, far enough right for long
            // images to have passed. At a constant 13600 it gets there on its 23rd step from
            // -19200.
            if (age >= 32 || r[PARTICLE_X] >= 288000) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_00626 final : public CSpell {
public:
    CSpell_00626(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, kHitFrame, kEndFrame); }
    void OnCast() override {}
    // The marker is given at impact and not at cast, where this spell does nothing.
    void OnImpact() override { GiveActorMarker(*this, kMarkerCut); }
};

} // namespace spell00626

std::unique_ptr<CSpell> MakeSpell_00626(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00626::CSpell_00626>(spellId, param, battle);
}
