// Enemy skill 1715: over the target a glow and a ball swell and fade and a flat magic circle springs up, while wave
// rings turn about the target with orbs on widening orbits that shed sparks, among drifting soft glows; may lower
// DEF and MND.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace spell01715 {

// Animate draws the glow, the ball and the circle directly as functions of the frame number, then
// runs two pools of records, rings and sparks, besides the drifting glows kept by shared helpers.
// Rings draws each ring with its orb, moves them and lets the orb drop sparks, which Sparks then
// draws and moves in the same frame, so the order of the two calls matters. Images are loaded on
// frame 1 and drawn by slot number afterwards. A record ends when its age is set to 0.
constexpr SpellFile kImages[] = {{0, "Wave02_OL.png"},        {1, "Blur01_OL.png"},    {2, "Spark01_YE.png"},
                                 {3, "Spark02_WH.png"},       {4, "Ball02_OL.png"},    {5, "RhythmW01_OL.png"},
                                 {6, "RhythmW02_OL.png"},     {7, "RhythmW03_OL.png"}, {8, "RhythmW04_OL.png"},
                                 {9, "MagicCircle02_OL.png"}, {10, "Wave01B_OL.png"}};

// Wave rings 10-199 (angles in hundredths of a degree) and their sparks 200-999 (tenths, the glow layout with an
// alpha and its step).
constexpr int kRingFirst = 10, kRingEnd = 200;
constexpr int kSparkFirst = 200, kSparkEnd = 1000;
namespace ring {
// Each percent field multiplies the value stored just before it once a frame, so 100 holds that
// value steady.
constexpr int kAngle = 3, kStep = 4, kStepPercent = 5, kRadius = 6, kRadiusPercent = 7, kWidth = 8;
constexpr int kWidthPercent = 9, kHeight = 10, kHeightPercent = 11, kAlpha = 12, kAlphaStep = 13, kPhase = 14;
constexpr int kPeak = 15, kOrbImage = 16, kOrbRotation = 17, kOrbRotationStep = 18;
} // namespace ring
namespace mote = queuedskills::mote;

using queuedskills::Real;

class CSpell_01715 final : public queuedskills::QueuedSkill {
public:
    CSpell_01715(int spellId, int param, CBattle* battle) : QueuedSkill(spellId, param, battle) {
        queuedskills::LowerDefenceAndMind(*this);
    }

    int Animate(int f) override {
        endFrame = 56;
        hitFrame = 18;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 56, 220);
        if (f == 1) queuedskills::LoadFiles(*this, kImages, {});
        const int x = TargetCenterX(), y = TargetCenterY();
        // The glow reaches 280 at frame 14 and 300 at frame 15, then sinks slowly and is below
        // zero from frame 53.
        Add(f < 15 ? int64_t{20} * f : 420 - int64_t{8} * f);
        DrawRotated(*this, x, y, 4.0, 0, 1);
        DrawRotated(*this, x, y, 2.0, 0, 1);
        // The ball rises like the glow but falls almost twice as fast, reaching 0 at frame 35.
        Add(f < 15 ? int64_t{20} * f : 525 - int64_t{15} * f);
        DrawRotated(*this, x, y, 0.3 + f * 0.012, 0, 4);
        DrawRotated(*this, x, y, 0.3 + f * 0.012, 0, 4);
        // The circle is the quickest of the three: 210 at frame 7 and below zero from frame 25.
        Add(f < 7 ? int64_t{30} * f : 294 - int64_t{12} * f);
        const double s = 0.66 + CGameSystem::TweenReal(5.0, 40, TWEEN_EASE_OUT, 4.0, f);
        // A height of a third of the width lays the circle flat, and 12 degrees a frame is a full
        // turn in 30 frames.
        system->DrawTransformedImage(x, y, s, s / 3, Degrees(Real(f) * 12), Image(9));
        // One ring of each kind on 16 frames makes 32, well inside the 190 slots.
        if (f >= 4 && f <= 19) {
            SpawnRing(true);
            SpawnRing(false);
        }
        Rings();
        Sparks();
        if (f >= 5 && f <= 29)
            for (int i = 0; i < 2; ++i)
                queuedskills::SpawnDriftingGlow(*this);
        queuedskills::UpdateDriftingGlows(*this, 1);
        return FrameResult(f);
    }

private:
    void Add(int64_t p) {
        BlendAdd(p);
        // Sparks sets no brightness of its own, so it relies on the white left here.
        plat::SetDrawBright(255, 255, 255);
    }

    // Kind A, then kind B: B's height is a third of its width and keeps the width's percent.
    void SpawnRing(bool kindA) {
        using namespace ring;
        SpellInt* r = SpawnRecord(kRingFirst, kRingEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{TargetCenterX()} * 100;
        r[PARTICLE_Y] = int64_t{TargetCenterY()} * 100;
        r[kAngle] = SpellRand(35999);
        // The added 100 favours turning forward, though the step can still be negative. Its
        // percent is at least 103, so the turning speeds up in either direction.
        r[kStep] = SpellRandSigned(600) + 100;
        r[kStepPercent] = 103 + SpellRand(kindA ? 4 : 2);
        // The ring stays centred on the target; the radius is the orb's distance from it, from 200
        // pixels up for kind A and from 100 for kind B.
        r[kRadius] = (kindA ? 20000 : 10000) + SpellRand(30000);
        r[kRadiusPercent] = 101 + SpellRand(4);
        r[kWidth] = 200 + SpellRand(800);
        r[kWidthPercent] = 100 + SpellRandSigned(5);
        r[kHeight] = kindA ? int64_t{200 + SpellRand(800)} : r[kWidth] / 3;
        // Sharing the percent keeps kind B three times as wide as high while it grows or shrinks.
        // Kind A draws its own, so its shape changes with time.
        r[kHeightPercent] = kindA ? int64_t{100 + SpellRandSigned(5)} : int64_t{r[kWidthPercent]};
        r[kAlpha] = 0;
        r[kAlphaStep] = kindA ? 20 + SpellRand(30) : 16 + SpellRand(16);
        r[kPhase] = 0;
        r[kPeak] = 300;
        r[kOrbImage] = 5 + SpellRand(3);
        r[kOrbRotation] = SpellRand(35999);
        r[kOrbRotationStep] = SpellRandSigned(1200);
    }
    void Rings() {
        using namespace ring;
        ForEachLive(kRingFirst, kRingEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double angle = Hundredths(r[kAngle]);
            // The orb's place is worked out before angle and radius advance, so the sparks below
            // start where the orb was drawn in this frame.
            const int64_t ox = r[PARTICLE_X] + PolarX(r[kRadius], angle);
            const int64_t oy = r[PARTICLE_Y] + PolarY(r[kRadius], angle);
            const double width = Real(r[kWidth]), height = Real(r[kHeight]);
            Add(r[kAlpha]);
            DrawTransformed(*this, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), width / 960.0,
                            height / 960.0, angle, 10);
            DrawTransformed(*this, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), width / 1000.0,
                            height / 1000.0, angle, 0);
            for (int i = 0; i < 2; ++i)
                DrawTransformed(*this, SpellPixels(ox), SpellPixels(oy), width / 3000.0, width / 3000.0,
                                Hundredths(r[kOrbRotation]), static_cast<int>(r[kOrbImage]));
            const int64_t age = ++r[PARTICLE_AGE];
            r[kAngle] += r[kStep];
            r[kStep] = ScaleDiv(r[kStep], r[kStepPercent], 100);
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusPercent], 100);
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthPercent], 100);
            r[kHeight] = ScaleDiv(r[kHeight], r[kHeightPercent], 100);
            // Phase 0 fades in and phase 1 fades out. With a step of 50 the alpha climbs from 0 to
            // the peak of 300 in six frames, returns to 0 in six more, and the next frame takes it
            // below zero and ends the ring.
            if (r[kPhase] == 0)
                r[kAlpha] += r[kAlphaStep];
            else
                r[kAlpha] -= r[kAlphaStep];
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
            if (r[kPhase] == 0 && r[kAlpha] >= r[kPeak]) r[kPhase] = 1;
            r[kOrbRotation] += r[kOrbRotationStep];
            // A ring that ended on this pass sheds no more sparks.
            if (r[PARTICLE_AGE] == 0) return;
            // A negative angular step gives speeds from 2 step + 1 to 0: those sparks fly backwards.
            for (int i = 0; i < 4; ++i)
                if (SpellInt* m = SpawnRecord(kSparkFirst, kSparkEnd)) {
                    // When the pool is full the spark is simply dropped: 32 live rings would ask
                    // for 128 sparks a frame from 800 slots.
                    m[PARTICLE_X] = ox + SpellRandSigned(3200);
                    m[PARTICLE_Y] = oy + SpellRandSigned(3200);
                    m[mote::kSpeed] = SpellRand(2 * r[kStep]);
                    m[mote::kSpeedDivisor] = 120 + SpellRand(15);
                    m[mote::kDirection] = SpellRandSigned(3599);
                    m[mote::kRotation] = SpellRand(3599);
                    // The upper bound grows with the ring's age, from 500 at age 1 to 880 at age
                    // 20, so later sparks can be larger.
                    m[mote::kScale] = SpellRand(20 * age + 480);
                    m[mote::kRotationStep] = 10 + SpellRand(30);
                    m[mote::kScaleDivisor] = 108 + SpellRand(10);
                    m[mote::kDirectionStep] = SpellRandSigned(36);
                    // A spark starts at its ring's present alpha, so a ring that is just appearing
                    // or nearly gone throws faint ones, which then brighten by 15 a frame.
                    m[mote::kAlpha] = r[kAlpha];
                    m[mote::kAlphaStep] = 15;
                }
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    void Sparks() {
        using namespace mote;
        ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
            const double scale = Real(r[kScale]), rotation = Tenths(Real(r[kRotation]));
            // The soft halo gets half the spark's alpha and no rotation; the two spark images over
            // it turn together.
            SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
            system->DrawRotatedImage(px, py, scale / 3000.0, 0, Image(1), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            system->DrawRotatedImage(px, py, scale / 800.0, rotation, Image(2), 1, 0, 1);
            system->DrawRotatedImage(px, py, scale / 1000.0, rotation, Image(3), 1, 0, 1);
            queuedskills::MoveMote(r);
            queuedskills::ShrinkMote(r, 3);
            r[kAlpha] += r[kAlphaStep];
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        // The blend mode is shared drawing state, so it is put back to none for whatever is drawn
        // next.
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
};

} // namespace spell01715

std::unique_ptr<CSpell> MakeSpell_01715(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01715::CSpell_01715>(spellId, param, battle);
}
