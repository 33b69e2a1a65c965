// A huge red wedge of light closes in on the target from above while two red rings contract around it; once it has
// passed, sparks, red splashes and two kinds of rays burst from the target, with a white flash, shake and a pause.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1950_1967/EnemySkill1950Blasts.h"
#include "spells/e1950_1967/EnemySkill1950Wedge.h"
#include "spells/e1950_1967/Spells.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <iterator>

namespace spell01960 {

using namespace enemyskill1950wedge;

// Slot 0 belongs to no range here. The ember range serves both SpawnEmber and the sparks of
// SpawnTrail, so the two must agree on the record layout UpdateSparks reads.
constexpr int kWedgeFirst = 1, kWedgeEnd = 100;
constexpr int kTraceFirst = 100, kTraceEnd = 200;
constexpr int kGlowFade = 10; // the glow alpha lost a frame once closed
constexpr int kEmberFirst = 200, kEmberEnd = 1000;
constexpr int kRayFirst = 1000, kRayEnd = 2000;
constexpr int kLongFirst = 2000, kLongEnd = 3000;
constexpr int kSplashFirst = 3000, kSplashEnd = 3500;

// A red splash: stays where it lands and grows while it fades; once faded it stays, unseen.
namespace splash {
// Drift works on the bare record, so these indices must keep to its layout. kAlpha, kAlphaStep and
// kChoice are handled by Splashes itself.
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeDivisor = 9, kDirectionStep = 10, kAlpha = 11, kAlphaStep = 12, kChoice = 13;
}

// Slots 20 and 21 are the contracting rings, and 30 and 31 the two splashes, chosen by adding
// kChoice to 30.
constexpr SpellFile kImages[] = {{0, "CLine01_RE.png"},   {1, "Blur01_RE.png"},   {2, "Spark01_RE.png"},
                                 {3, "Spark02_WH.png"},   {4, "Blur01_RE.png"},   {10, "CLine02_RE.png"},
                                 {11, "CLine02_RE.png"},  {20, "SRing01_RE.png"}, {21, "SRing01B_RE.png"},
                                 {30, "Splash01_RE.png"}, {31, "Splash02_RE.png"}};

// Run must update the same ranges that are named here and in kFans, or trails and rays would be
// spawned and never seen.
constexpr Trail kTrail{.traceFirst = kTraceFirst,
                       .traceEnd = kTraceEnd,
                       .sparkFirst = kEmberFirst,
                       .sparkEnd = kEmberEnd,
                       .spreadDivisor = 2,
                       .speedDivisor = 2,
                       .sizeDivisor = 5,
                       .sizeDivisorBase = 118,
                       .sizeDivisorRand = 8};
constexpr Fans kFans{.shortFirst = kRayFirst,
                     .shortEnd = kRayEnd,
                     .shortGroups = 10,
                     .shortPerGroup = 8,
                     .longFirst = kLongFirst,
                     .longEnd = kLongEnd,
                     .longGroups = 4,
                     .longPerGroup = 3};

class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    // Wedges runs ahead of the particle updates, so traces, embers, splashes and rays it spawns
    // all get their first update in the same frame.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 44, 210);
        if (f == 1) LoadImageFiles(s_, kImages, kSpellImages);
        if (f == 10) SpawnWedge();
        Wedges(frame);
        UpdateTraces(s_, kTraceFirst, kTraceEnd, 0, 1);
        UpdateSparks(s_, kEmberFirst, kEmberEnd);
        Splashes();
        UpdateShortRays(s_, kRayFirst, kRayEnd, 10, 11, 1, 50);
        UpdateLongRays(s_, kLongFirst, kLongEnd, 10);
        // Falls from 100 at frame 16 to 10 at frame 25.
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 100 - 10 * (frame - 16));
        // From 36 at frame 12 down to 3 at frame 23. The 0 on other frames is needed to end the
        // shake.
        sys_.shakeRequest = f >= 12 && f <= 23 ? 36 - 3 * (frame - 12) : 0;
        s_.HitStop(frame, 16, 20, 18);
    }

private:
    // Sets up the single wedge. Angles are in hundredths of a degree, so 8200 is 82 degrees, and
    // lengths in hundredths of a pixel.
    void SpawnWedge() {
        SpellInt* r = s_.SpawnRecord(kWedgeFirst, kWedgeEnd);
        if (!r) return;
        using namespace wedge;
        r[kAngle] = 8200;
        r[kAngleStep] = 0;
        r[kCentreX] = int64_t{s_.TargetCenterX()} * 100;
        r[kCentreY] = int64_t{s_.TargetCenterY()} * 100;
        r[kClose] = 60000;
        const double a = Hundredths(r[kAngle]);
        // The pivot is placed 600 pixels from the target's centre along the angle, so it depends
        // on the angle, centre and kClose set above.
        r[kPivotX] = r[kCentreX] + PolarX(r[kClose], a);
        r[kPivotY] = r[kCentreY] + PolarY(r[kClose], a);
        // Five times kClose; the glow at the target waits until kNear is the smaller.
        r[kNear] = 300000;
        r[kShrink] = 66;
        r[kLengthFactor] = 80000;
        r[kHalfAngle] = 2500;
        r[kAlpha] = 800;
        r[kAlphaStep] = -40;
        r[kGlowAlpha] = 660;
        r[kClosed] = 0;
        // Milliseconds, passed to WaitMs when kClosed reaches 8.
        r[kPause] = 50;
    }
    // Draws rings, glow and wedge from the record as it stands, advances it, then spawns by the
    // new kClosed: embers at 1 to 4, splashes at 1 and 2, fans at 5 and 6.
    void Wedges(int frame) {
        s_.ForEachLive(kWedgeFirst, kWedgeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace wedge;
            // Kept from before AdvanceWedge, so rings and glow in this pass go by one age.
            const int64_t a = r[PARTICLE_AGE];
            const Quad q = Corners(s_, r, 0);
            const int cx = SpellPixels(r[kCentreX]), cy = SpellPixels(r[kCentreY]);
            // The rings fade by 30 for each frame of age, from 330 at age 1 to 30 at age 11. Age
            // 12 would give 0, which is where the test below stops drawing them.
            SpellBlend(plat::kBlendAdd, 360 - 30 * a);
            if (a < 12) {
                const double scale = 8.8 - 0.9 * static_cast<double>(a);
                // Turns the ring pictures a quarter turn back from the wedge's angle: 8200 becomes
                // -800, or -8 degrees.
                const double turn = Hundredths(r[kAngle] - 9000);
                sys_.DrawRotatedImage(cx, cy, scale, turn, s_.Image(21), 1, 0, 1);
                sys_.DrawRotatedImage(cx, cy, scale, turn, s_.Image(20), 1, 0, 1);
            }
            // Age takes a further 15 a frame off the glow, on top of what kGlowFade takes from the
            // record.
            SpellBlend(plat::kBlendAdd, r[kGlowAlpha] - 15 * a);
            if (r[kNear] < r[kClose]) {
                sys_.DrawRotatedImageXY(cx, cy, 2.0, 2.0, 0, s_.Image(4), 1);
                sys_.DrawRotatedImageXY(cx, cy, 0.5, 0.5, 0, s_.Image(4), 1);
            }
            DrawQuad(s_, q, r[kAlpha], 0);
            AdvanceWedge(r, kGlowFade);
            // A short freeze, passed over when skipHitStop is set. kPause is a wide record value,
            // hence the clamp to int.
            if (r[kClosed] == 8 && sys_.skipHitStop == 0) plat::WaitMs(SaturateInt(r[kPause]));
            // Uses the corners taken before the advance, so the trail matches the wedge just
            // drawn.
            SpawnTrail(s_, r, q, kTrail);
            const int64_t closed = r[kClosed];
            if (closed == 5 || closed == 6) SpawnFans(s_, r, frame, kFans);
            // The test on kClosed sits in the loop condition, so outside 1 to 4 the loop does not
            // run at all.
            for (int i = 0; closed >= 1 && closed <= 4 && i < 16; ++i)
                SpawnEmber(r);
            for (int i = 0; closed >= 1 && closed <= 2 && i < 2; ++i)
                SpawnSplash(r);
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    // The heading of the bursts from the target: down-left when the wedge came from the left half, else down-right.
    static int64_t BurstDirection(const SpellInt* w) {
        // Takes hundredths of a degree and returns tenths. This wedge's 8200 is under 9000, so its
        // bursts centre on 3300, 330 degrees, with up to 45 degrees of scatter either way.
        const int64_t d = w[wedge::kAngle];
        return (d >= 9000 && d < 27000 ? 2100 : 3300) + SpellRandSigned(450);
    }
    // Speed and size ranges scale with the wedge's kLengthFactor: at 80000 the random part of r[3]
    // goes up to 240000 and that of r[7] to 26666.
    void SpawnEmber(const SpellInt* w) {
        SpellInt* r = s_.SpawnRecord(kEmberFirst, kEmberEnd);
        if (!r) return;
        const int64_t lf = w[wedge::kLengthFactor];
        r[PARTICLE_X] = w[wedge::kCentreX] + SpellRandSigned(2000);
        r[PARTICLE_Y] = w[wedge::kCentreY] + SpellRandSigned(2000);
        r[3] = SpellRand(3 * lf) + 500;
        r[4] = SpellRand(15) + 115;
        r[5] = BurstDirection(w);
        r[6] = SpellRand(3599);
        r[7] = SpellRand(lf / 3) + 100;
        r[8] = SpellRand(100) + 20;
        r[9] = SpellRand(8) + 118;
        r[10] = 20 - SpellRand(40);
    }
    void SpawnSplash(const SpellInt* w) {
        SpellInt* r = s_.SpawnRecord(kSplashFirst, kSplashEnd);
        if (!r) return;
        using namespace splash;
        r[PARTICLE_X] = w[wedge::kCentreX] + SpellRandSigned(2000);
        r[PARTICLE_Y] = w[wedge::kCentreY] + SpellRandSigned(2000);
        // With no speed, the divisor and direction below leave the splash where it lands.
        r[kSpeed] = 0;
        r[kSpeedDivisor] = SpellRand(15) + 115;
        r[kDirection] = BurstDirection(w);
        r[kRotation] = SpellRandSigned(100);
        r[kSize] = SpellRand(1500) + 500;
        r[kRotationStep] = 0;
        // Below 100 the divisor enlarges, where the 118 and up given to embers shrinks.
        r[kSizeDivisor] = 92;
        r[kDirectionStep] = 0;
        r[kAlpha] = 400;
        // From 400, a step of -30 brings the alpha below zero on the 14th pass and one of -42 on
        // the 10th.
        r[kAlphaStep] = -30 - SpellRand(12);
        r[kChoice] = SpellRand(1);
    }
    void Splashes() {
        s_.ForEachLive(kSplashFirst, kSplashEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace splash;
            const double turn = Tenths(r[kRotation]);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                  static_cast<double>(r[kSize]) / 800, turn, s_.Image(30 + r[kChoice]), 1, 0, 1);
            driftingsparks::Drift(r, false, 3, angles::kTenthDegree);
            r[kAlpha] += r[kAlphaStep];
            // Stops the fall just below zero, so the alpha does not run on downwards while the
            // record stays in its slot.
            if (r[kAlpha] < 0) r[kAlphaStep] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01960 final : public CSpell {
public:
    CSpell_01960(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    // The 44 matches the length given to DrawScreenDim in Run.
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 12, 44); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01960

std::unique_ptr<CSpell> MakeSpell_01960(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01960::CSpell_01960>(spellId, param, battle);
}
