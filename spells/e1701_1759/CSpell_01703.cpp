// Enemy skill 1703: a spinning walnut is thrown in a high arc onto the target, trailing afterimages and sparks, while
// a ring of light closes on it; on arrival it bounces off, a flash grows, radial streaks, sparkles and petals fly
// out, and the screen flashes and shakes. May inflict ailment 13.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace spell01703 {

// Handles 7 and 21, 8 and 22, and 9 and 23 share a file; the walnut, its trail and its sparks use
// 20 to 23, the petals 30 and 31.
constexpr SpellFile kImages[] = {{0, "SRing01_YE.png"}, {1, "Blur01_YE.png"},    {2, "CLine01_YE.png"},
                                 {3, "CLine02_YE.png"}, {4, "SRing02_YE.png"},   {5, "Ball01_YE.png"},
                                 {6, "CLine02_OR.png"}, {7, "Blur01_OR.png"},    {8, "Spark01_YE.png"},
                                 {9, "Spark02_WH.png"}, {10, "SRing01B_YE.png"}, {20, "Walnut01_BR.png"},
                                 {21, "Blur01_OR.png"}, {22, "Spark01_YE.png"},  {23, "Spark02_WH.png"},
                                 {30, "Blur01_OL.png"}, {31, "Petal02_OL.png"}};
constexpr SpellFile kSounds[] = {{0, "zp_ene_001.mp3"}, {1, "impact005.mp3"}};
// The frame on which the walnut bounces and the impact sound plays, two frames after hitFrame. The
// walnut's start values and the fades in RingAndFlash are tuned to it, so it can't be moved alone.
constexpr int kArrival = 24;

// Record ranges (20 ints) besides the shared lines, streaks and sparkles; angles of the sparks and petals in tenths of
// a degree, the walnut's rotation in hundredths.
constexpr int kWalnutFirst = 5000, kWalnutEnd = 5100;
constexpr int kAfterFirst = 5100, kAfterEnd = 5400;
constexpr int kSparkFirst = 5400, kSparkEnd = 5700;
constexpr int kPetalFirst = 3100, kPetalEnd = 3200;
namespace walnut {
// Sideways speed is scaled by a percentage each frame while vertical speed gains a fixed step;
// together they make the arc.
constexpr int kSpeedX = 3, kSpeedXPercent = 4, kSpeedY = 5, kSpeedYStep = 6, kScale = 7, kScalePercent = 8;
constexpr int kRotation = 9, kRotationStep = 10, kAlpha = 11;
} // namespace walnut
namespace after {
constexpr int kScale = 3, kAlpha = 4;
}
namespace mote = queuedskills::mote;
using queuedskills::Real;

class CSpell_01703 final : public queuedskills::QueuedSkill {
public:
    CSpell_01703(int spellId, int param, CBattle* battle) : QueuedSkill(spellId, param, battle) {
        AddEffect(13, 100, 0, 100);
    }

    int Animate(int f) override {
        endFrame = 60;
        hitFrame = 22;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 60, 200);
        // Must come before the first PlaySound and the first drawing, which happen on this same
        // frame.
        if (f == 1) queuedskills::LoadFiles(*this, kImages, kSounds);
        if (f == 1) PlaySound(0);
        if (f == kArrival) PlaySound(1);
        if (f == 1) SpawnWalnut();
        // Drawn before the walnut so that it covers its own trail. Walnut() adds new afterimages,
        // which therefore show from the next frame, while its new sparks are drawn by Sparks() on
        // the same frame.
        Afterimages();
        Walnut(f);
        Sparks();
        RingAndFlash(f);
        if (f >= 0 && f < 10)
            for (int i = 0; i < 5; ++i)
                queuedskills::SpawnConvergingLine(*this, TargetCenterX(), TargetCenterY(), 100, false, 120);
        queuedskills::UpdateConvergingLines(*this);
        // Called on every frame, with the flag true only on frames 26 to 28, just after the
        // arrival.
        queuedskills::InnerStreaks(*this, f >= 26 && f <= 28, TargetCenterX(), TargetCenterY());
        queuedskills::OuterStreaks(*this, f >= 26 && f <= 28, TargetCenterX(), TargetCenterY());
        if (f >= kArrival && f <= 28)
            for (int i = 0; i < 12; ++i)
                queuedskills::SpawnMoteNear(*this, queuedskills::kSparkleFirst, queuedskills::kSparkleEnd,
                                            TargetCenterX(), TargetCenterY(), queuedskills::kSparkle);
        queuedskills::UpdateSparkles(*this);
        Petals(f);
        // Fades from 80 on frame 24 to 8 on frame 33.
        if (f >= kArrival && f < 34) queuedskills::WhiteFlash(*this, 272 - 8 * f);
        // Starts at 64 and falls by 8 a frame to 8 on frame 31. Zero is written on every other
        // frame, so no old request stays in force.
        system->shakeRequest = f >= kArrival && f < 32 ? (32 - f) * 8 : 0;
        return FrameResult(f);
    }

private:
    // Record positions are in hundredths of a pixel; widening comes first so that the product is
    // computed in 64 bits.
    int64_t CenterX() const { return int64_t{TargetCenterX()} * 100; }
    int64_t CenterY() const { return int64_t{TargetCenterY()} * 100; }

    void SpawnWalnut() {
        using namespace walnut;
        SpellInt* r = SpawnRecord(kWalnutFirst, kWalnutEnd);
        if (!r) return;
        // Starts 610 pixels right of the target's centre and 108 above it. The 23 moves before
        // frame 24 carry it about 609 pixels left. Vertically it climbs 220 pixels in ten moves,
        // then falls, ending 16 above the centre. Changing one speed, percentage or step alone
        // makes it miss.
        r[PARTICLE_X] = CenterX() + 61000;
        r[PARTICLE_Y] = CenterY() - 10800;
        r[kSpeedX] = -4000;
        r[kSpeedXPercent] = 96;
        r[kSpeedY] = -4000;
        r[kSpeedYStep] = 400;
        r[kScale] = 4000;
        // Shrinks the drawn size from 4.0 to about 0.59 by the arrival, as if it flew away from
        // the viewer.
        r[kScalePercent] = 92;
        r[kRotation] = SpellRand(35999);
        r[kRotationStep] = -1600;
        r[kAlpha] = 30;
    }
    void Afterimages() {
        ForEachLive(kAfterFirst, kAfterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAdd(r[after::kAlpha] / 4);
            DrawRotatedAt(*this, r, Real(r[after::kScale]) / 1200.0, 0, 21);
            ++r[PARTICLE_AGE];
            // An afterimage keeps its place and size and only fades: one left at 300 is first
            // drawn at 75 and reaches 0 after ten frames.
            r[after::kAlpha] -= 30;
        });
        BlendNone();
    }
    void Walnut(int f) {
        using namespace walnut;
        ForEachLive(kWalnutFirst, kWalnutEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double rotation = Hundredths(Real(r[kRotation]));
            SpellBlend(plat::kBlendAlpha, r[kAlpha]);
            DrawRotatedAt(*this, r, Real(r[kScale]) / 1000.0, rotation, 20);
            BlendAdd(r[kAlpha]);
            DrawRotatedAt(*this, r, Real(r[kScale]) / 600.0, rotation, 21);
            ++r[PARTICLE_AGE];
            r[PARTICLE_X] += r[kSpeedX];
            r[PARTICLE_Y] += r[kSpeedY];
            r[kSpeedX] = ScaleDiv(r[kSpeedX], r[kSpeedXPercent], 100);
            r[kSpeedY] += r[kSpeedYStep];
            r[kScale] = ScaleDiv(r[kScale], r[kScalePercent], 100);
            r[kRotation] += r[kRotationStep];
            // Adds 30 a frame in flight, then takes 12. The 300 set by the bounce lasts 25 more
            // frames.
            r[kAlpha] += f < kArrival ? 30 : -12;
            if (f == kArrival) {
                // The bounce.
                r[kAlpha] = 300;
                // The sign stays negative, so the walnut goes on to the left, only slower.
                r[kSpeedX] = ScaleDiv(r[kSpeedX], 2, 3);
                // The fall has reached 5600 by now, so this turns it into -4400, a rise of 44
                // pixels a frame that the vertical step then bends down again.
                r[kSpeedY] -= 10000;
                // From 92 to 96 percent: it shrinks more slowly after the bounce.
                r[kScalePercent] += 4;
            }
            // The copies are taken after the move and the bounce, so they match what the walnut
            // will show on the next frame. The two are identical and add up to a brighter trail.
            if (f <= 40)
                for (int i = 0; i < 2; ++i)
                    if (SpellInt* a = SpawnRecord(kAfterFirst, kAfterEnd)) {
                        a[PARTICLE_X] = r[PARTICLE_X];
                        a[PARTICLE_Y] = r[PARTICLE_Y];
                        a[after::kScale] = r[kScale];
                        a[after::kAlpha] = r[kAlpha];
                    }
            if (f <= 60)
                for (int i = 0; i < 2; ++i)
                    SpawnSpark(r);
        });
        BlendNone();
    }
    void SpawnSpark(SpellInt* w) {
        using namespace mote;
        SpellInt* r = SpawnRecord(kSparkFirst, kSparkEnd);
        if (!r) return;
        // Speed and size follow the walnut, so sparks are large early in the flight and small near
        // the target: at 3680, after the first move, the smallest base of 25 gives 920; at 600 it
        // gives 150.
        const int64_t scale = w[walnut::kScale];
        r[PARTICLE_X] = w[PARTICLE_X] + 1000 - SpellRand(2000);
        r[PARTICLE_Y] = w[PARTICLE_Y] + 4000 - SpellRand(8000);
        r[kSpeed] = ScaleDiv(25 + SpellRand(125), scale, 100);
        r[kSpeedDivisor] = 110 + SpellRand(15);
        r[kDirection] = SpellRand(2599);
        r[kRotation] = SpellRand(3599);
        r[kScale] = ScaleDiv(25 + SpellRand(125), scale, 100);
        r[kRotationStep] = 10 + SpellRand(30);
        r[kScaleDivisor] = 106 + SpellRand(10);
        r[kDirectionStep] = 2 - SpellRand(4);
        r[kAlpha] = w[walnut::kAlpha];
    }
    void Sparks() {
        using namespace mote;
        ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double scale = Real(r[kScale]), rotation = Tenths(r[kRotation]);
            BlendAdd(r[kAlpha] / 4);
            DrawRotatedAt(*this, r, scale / 2000.0, 0, 21);
            DrawRotatedAt(*this, r, scale / 800.0, rotation, 22);
            BlendAdd(r[kAlpha]);
            DrawRotatedAt(*this, r, scale / 1000.0, rotation, 23);
            BlendNone();
            queuedskills::MoveMote(r);
            queuedskills::ShrinkMote(r, 3);
        });
    }
    void RingAndFlash(int f) {
        const int x = TargetCenterX(), y = TargetCenterY();
        // The ring's alpha, 576 - 24 x f, would reach 0 exactly on frame 24, where this block
        // stops. The blur shrinks meanwhile to 12 - 11.5 = 0.5 on frame 23.
        if (f >= 0 && f < kArrival) {
            BlendAdd(12 * f);
            DrawRotated(*this, x, y, 12 - 0.5 * f, 0, 1);
            BlendAdd(576 - 24 * f);
            DrawRotated(*this, x, y, 16 - 0.6 * f, 0, 10);
            DrawRotated(*this, x, y, 16 - 0.6 * f, 0, 0);
            BlendNone();
        }
        // Takes over the blur at the same size, 0.5, so there is no jump. Both layers start at
        // 300; the larger is out by frame 44, the smaller by frame 54.
        if (f >= kArrival) {
            BlendAdd(660 - int64_t{15} * f);
            DrawRotated(*this, x, y, 4 + (f - kArrival) * 0.1, 0, 7);
            BlendAdd(540 - int64_t{10} * f);
            DrawRotated(*this, x, y, 0.5 + (f - kArrival) * 0.01, 0, 1);
            BlendNone();
        }
    }
    void Petals(int f) {
        using namespace mote;
        constexpr queuedskills::MoteSpawn kPetal = {.speedRand = 9500,
                                                    .speedDivisorBase = 110,
                                                    .speedDivisorRand = 25,
                                                    .scaleRand = 600,
                                                    .scaleDivisorBase = 105,
                                                    .scaleDivisorRand = 5,
                                                    .turn = 40};
        // Five frames of eight, 40 petals at most.
        if (f >= kArrival && f <= 28)
            for (int i = 0; i < 8; ++i)
                queuedskills::SpawnMoteNear(*this, kPetalFirst, kPetalEnd, TargetCenterX(), TargetCenterY(), kPetal);
        ForEachLive(kPetalFirst, kPetalEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double scale = Real(r[kScale]), rotation = Tenths(r[kRotation]);
            // Neither alpha depends on the record, so petals don't fade; only their shrinking
            // takes them away.
            BlendAdd(170);
            DrawRotatedAt(*this, r, scale / 660.0, 0, 30);
            BlendAdd(128);
            DrawRotatedAt(*this, r, scale / 1000.0, rotation, 31);
            BlendNone();
            // Flattened and falling 1.8 pixels a frame.
            ++r[PARTICLE_AGE];
            const double direction = Tenths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            // Two fifths of the vertical step are kept, so the burst spreads wider than it is
            // tall: a step of 1000 becomes 400 + 180 = 580. Multiplying before dividing keeps the
            // fraction from being lost early.
            r[PARTICLE_Y] += int64_t{PolarY(r[kSpeed], direction)} * 2 / 5 + 180;
            // A divisor, unlike the walnut's percentages: a larger value slows faster. At 110, a
            // speed of 1100 drops to 1000.
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            r[kDirection] += r[kDirectionStep];
            queuedskills::ShrinkMote(r, 3);
        });
    }
};

} // namespace spell01703

std::unique_ptr<CSpell> MakeSpell_01703(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01703::CSpell_01703>(spellId, param, battle);
}
