// Fifteen pink slashes close in on points around the target's centre, one every second frame, each a narrow wedge
// leaving afterimages and sparks that bursts on arrival into a flash, two fans of streaks and a spray of sparks.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1950_1967/EnemySkill1950Blasts.h"
#include "spells/e1950_1967/EnemySkill1950Wedge.h"
#include "spells/e1950_1967/Spells.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <iterator>

namespace spell01956 {

using namespace enemyskill1950wedge;

// Each kind of record keeps to its own range, because the update loops tell kinds apart by slot
// alone. An end doubles as the next start (kSlashEnd is kAfterFirst), so widening a range means
// moving its neighbour.
constexpr int kSlashFirst = 1, kSlashEnd = 100;
constexpr int kAfterFirst = 100, kAfterEnd = 200;
constexpr int kShortFirst = 1000, kShortEnd = 2000;
constexpr int kLongFirst = 2000, kLongEnd = 3000;
constexpr int kSparkFirst = 3000, kSparkEnd = 5500;
constexpr int kGlowFade = 10; // the arrival strength lost a frame once arrived

constexpr SpellFile kImages[] = {{0, "CLine01_PI.png"}, {1, "Blur01_RE.png"}, {2, "Spark01_PI.png"},
                                 {3, "Spark02_WH.png"}, {4, "Blur01_RE.png"}, {10, "CLine02_PI.png"},
                                 {11, "CLine02_PI.png"}};

// These ranges have to match the ones Run hands to UpdateTraces and UpdateSparks, or what
// SpawnTrail writes would be neither drawn nor moved. The spark range is shared with
// SpawnArrivalSpark, so both must write the same record layout.
constexpr Trail kTrail{.traceFirst = kAfterFirst,
                       .traceEnd = kAfterEnd,
                       .sparkFirst = kSparkFirst,
                       .sparkEnd = kSparkEnd,
                       .spreadDivisor = 10,
                       .speedDivisor = 5,
                       .sizeDivisor = 20,
                       .sizeDivisorBase = 110,
                       .sizeDivisorRand = 4};
// The same pairing holds for the fans: SpawnFans fills these ranges and Run's UpdateShortRays and
// UpdateLongRays walk them.
constexpr Fans kFans{.shortFirst = kShortFirst,
                     .shortEnd = kShortEnd,
                     .shortGroups = 12,
                     .shortPerGroup = 8,
                     .longFirst = kLongFirst,
                     .longEnd = kLongEnd,
                     .longGroups = 5,
                     .longPerGroup = 4};

// Holds just two references; whatever lasts from frame to frame lives in the spell's records,
// reached by slot range.
class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    // The order sets what shows when. Rays are updated before Slashes spawns them, so a new ray
    // waits for the next frame, while traces and sparks are updated after it and appear in the
    // frame that made them.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 60, 210);
        if (f == 1) LoadImageFiles(s_, kImages, kSpellImages);
        UpdateShortRays(s_, kShortFirst, kShortEnd, 10, 11, 1, 50);
        UpdateLongRays(s_, kLongFirst, kLongEnd, 10);
        if (f >= 2 && f <= 30 && f % 2 == 0) SpawnSlash();
        Slashes(frame);
        UpdateTraces(s_, kAfterFirst, kAfterEnd, 0, 1);
        UpdateSparks(s_, kSparkFirst, kSparkEnd);
        // The flash restarts every six frames: 60 at frame 8, 50 at 9, down to 10 at 13, then 60
        // again at 14. Frame 43 closes the sixth round at 10.
        if (f >= 8 && f <= 43) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 60 - ((frame - 8) % 6) * 10);
        int shake = 0;
        if (f >= 8 && f <= 37) shake = 24;
        // Continues from the steady 24 without a jump: 138 - 3 * 38 is 24, and frame 45 gives 3.
        // Outside both spans the request is written as 0, which clears the last one.
        if (f >= 38 && f <= 45) shake = 138 - 3 * frame;
        sys_.shakeRequest = shake;
        s_.HitStop(frame, 12, 18, 18);
    }

private:
    // Positions and distances are in hundredths of a pixel and angles in hundredths of a degree.
    // If no record is to be had, this slash is simply left out.
    void SpawnSlash() {
        SpellInt* r = s_.SpawnRecord(kSlashFirst, kSlashEnd);
        if (!r) return;
        using namespace wedge;
        r[kAngle] = 27000 + SpellRandSigned(7500);
        r[kAngleStep] = 0;
        r[kCentreX] = int64_t{s_.TargetCenterX()} * 100 + SpellRandSigned(12000);
        r[kCentreY] = int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(12000);
        r[kClose] = 24000;
        // The pivot lies kClose, 240 pixels, from the centre along the slash's angle, so angle,
        // centre and kClose must be set before this point.
        const double a = Hundredths(r[kAngle]);
        r[kPivotX] = r[kCentreX] + PolarX(r[kClose], a);
        r[kPivotY] = r[kCentreY] + PolarY(r[kClose], a);
        // Ten times kClose, which keeps the glow in Slashes off until kNear has dropped below
        // kClose.
        r[kNear] = 240000;
        r[kShrink] = 66;
        r[kLengthFactor] = 16000;
        r[kHalfAngle] = 3000;
        r[kAlpha] = 800;
        r[kAlphaStep] = -40;
        r[kGlowAlpha] = 400;
        r[kClosed] = 0;
    }
    // Draws each slash, advances it, then spawns from it according to kClosed. The spawns go to
    // other ranges than the one being walked.
    void Slashes(int frame) {
        s_.ForEachLive(kSlashFirst, kSlashEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace wedge;
            // Taken before AdvanceWedge so that the slash drawn and the trail left by SpawnTrail
            // share the same corners.
            const Quad q = Corners(s_, r, 0);
            SpellBlend(plat::kBlendAdd, r[kGlowAlpha]);
            if (r[kNear] < r[kClose]) {
                const int cx = SpellPixels(r[kCentreX]), cy = SpellPixels(r[kCentreY]);
                sys_.DrawRotatedImageXY(cx, cy, 1.5, 1.5, 0, s_.Image(4), 1);
                sys_.DrawRotatedImageXY(cx, cy, 0.33, 0.33, 0, s_.Image(4), 1);
            }
            DrawQuad(s_, q, r[kAlpha], 0);
            AdvanceWedge(r, kGlowFade);
            SpawnTrail(s_, r, q, kTrail);
            // Read after AdvanceWedge, so the bursts go by this frame's count. A pass at 5 or 6
            // throws fans as well as 16 sparks; a pass at 7 or 8 throws sparks alone.
            const int64_t closed = r[kClosed];
            if (closed == 5 || closed == 6) SpawnFans(s_, r, frame, kFans);
            if (closed >= 5 && closed <= 8)
                for (int i = 0; i < 16; ++i)
                    SpawnArrivalSpark(r);
        });
        // Put back to plain drawing, or whatever is drawn next would still be additive.
        SpellBlend(plat::kBlendNone, 255);
    }
    void SpawnArrivalSpark(const SpellInt* w) {
        SpellInt* r = s_.SpawnRecord(kSparkFirst, kSparkEnd);
        if (!r) return;
        const int64_t lf = w[wedge::kLengthFactor], angle = w[wedge::kAngle];
        r[PARTICLE_X] = w[wedge::kCentreX] + SpellRandSigned(2000);
        r[PARTICLE_Y] = w[wedge::kCentreY] + SpellRandSigned(2000);
        r[3] = 500 + SpellRand(MulSaturate64(lf, 50));
        r[4] = 115 + SpellRand(15);
        // The test is in hundredths of a degree but the result in tenths. A slash at 30000 (300
        // degrees) sends sparks around 3150, one at 20000 around 2250.
        r[5] = (angle < 9000 || angle > 26999 ? 3150 : 2250) + SpellRandSigned(150);
        r[6] = SpellRand(3599);
        r[7] = 100 + SpellRand(MulSaturate64(lf, 10));
        r[8] = 20 + SpellRand(100);
        r[9] = 118 + SpellRand(8);
        // Gives either sign, from 20 down to -20.
        r[10] = 20 - SpellRand(40);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01956 final : public CSpell {
public:
    CSpell_01956(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    // The 60 repeats the one Run gives DrawScreenDim, so a change of length touches both.
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 12, 60); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01956

std::unique_ptr<CSpell> MakeSpell_01956(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01956::CSpell_01956>(spellId, param, battle);
}
