// Character 15's spell 312: grants the area state (buff 345) that widens the mark spells, spending three charges.
// A spinning yin-yang circle and wave rings at the target, spiralling spark emitters, converging balls, flares and
// a rain of sparkles over the screen. Hit on frame 16, done from 60.
//
// Records of 20 ints: 10-199 spiral emitters, 200-299 converging balls, 300-499 flares, 8000-9999 glows.
#include "spells/c15_16/Spells15.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character15.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

namespace spell00312 {

// Draws a gathering phase up to frame 19 and a burst from frame 20, while the class around it sets
// up the effect and pays the charges. RunAnimation drives Animation::Run, which loads on frame 1,
// draws the fixed layers from the frame number alone and keeps moving particles in the spell's
// records. Each updater draws or sheds from a record, advances it and frees it by setting its age
// to 0. Emitters and screen glitter share one glow range, so the glow update comes after both have
// spawned.
constexpr int kEmitterFirst = 10, kEmitterEnd = 200;
constexpr int kBallFirst = 200, kBallEnd = 300;
constexpr int kFlareFirst = 300, kFlareEnd = 500;

// A point circling the target on a widening spiral that sheds glows; draws nothing itself.
namespace emitter {
constexpr int kAngle = 3; // hundredths of a degree
constexpr int kSpin = 4;
constexpr int kSpinFactor = 5;
// Hundredths of a pixel, as are the distances of the balls and flares.
constexpr int kRadius = 6;
constexpr int kRadiusFactor = 7;
constexpr int kAlpha = 12;
constexpr int kAlphaStep = 13;
constexpr int kFading = 14;
} // namespace emitter

// A ball falling in on the target along its direction, shrinking.
namespace faller {
constexpr int kDistance = 3;
constexpr int kDirection = 4; // tenths of a degree
constexpr int kSize = 5;
constexpr int kRotation = 6; // tenths of a degree
constexpr int kSpin = 7;
} // namespace faller
// A flare thrown out around the target, shrinking fast.
namespace flare {
constexpr int kDirection = 3; // tenths of a degree
constexpr int kDistance = 4;
constexpr int kSize = 5;
constexpr int kRotation = 6; // tenths of a degree
} // namespace flare

// Keeps nothing that changes between frames; the particles' state is in the spell's records.
class Animation {
public:
    explicit Animation(CSpell& spell)
        : s_(spell), sys_(*spell.system), cx_(spell.TargetCenterX()), cy_(spell.TargetCenterY()) {}

    void Run(int frame) {
        // The battle calls on long after the end: frame arithmetic is done in 64 bits.
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 60, 220);
        if (f == 1) Load();
        if (f == 1) s_.PlaySound(1);
        if (f == 20) s_.PlaySound(2);
        // The window keeps the scales positive: on frame 19 the shrinking blur is at 0.5 and the
        // ring at 0.76, while by frame 21 they would be -0.5 and -0.56.
        if (f <= 19) {
            BlendAdd(12 * f);
            Draw(10 - 0.5 * f, 0, 20);
            Draw(0.1 * f, 0, 20);
            BlendAdd(300 - 15 * f);
            Draw(13.3 - 0.66 * f, 0, 21);
        }
        sys_.BeginScreenBlend();
        // Climbs to 180 on frame 9, peaks at 200 on frame 10, is 4 on frame 38 and below 0 from
        // frame 39.
        BlendAdd(f <= 9 ? 20 * f : 270 - 7 * f);
        Draw(1.5 + 0.01 * f, CGameSystem::TweenReal(1200, 50, TWEEN_EASE_OUT, 4.0, f), 30);
        sys_.EndScreenBlend();
        // Comes after EndScreenBlend because Burst opens a screen blend of its own. It leaves an
        // additive blend set, which Waves replaces and finally clears.
        if (f >= 20) Burst(f);
        Waves(f);
        // Five frames of ten emitters make 50, well within the 190 slots.
        if (f >= 20 && f <= 24)
            for (int i = 0; i < 10; ++i)
                SpawnEmitter();
        UpdateEmitters();
        if (f >= 1 && f <= 19)
            for (int i = 0; i < 2; ++i)
                SpawnBall();
        UpdateBalls();
        if (f >= 20 && f <= 31)
            for (int i = 0; i < 4; ++i)
                SpawnFlare();
        UpdateFlares();
        if (f >= 5 && f <= 39)
            for (int i = 0; i < 2; ++i)
                SpawnScreenGlitter(s_, 8000, 10000, 10, 255, 0);
        s_.UpdateGlowParticles(8000, 10000, 50, 50);
        // A faint flash, from 80 on frame 20 down to 10 on frame 27.
        if (f >= 20 && f <= 27) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 280 - 10 * f);
        // Written on every frame: it also stops a shake requested before.
        sys_.shakeRequest = f >= 20 && f <= 34 ? 35 - f : 0;
        s_.HitStop(frame, 22, 24, 35);
    }

private:
    void Load() {
        // In the order of the list, which loads the blur of slots 51, 60 and 70 together before slots 61 and 71.
        const SpellFile images[] = {{1, "Wave01B_PU.png"},
                                    {2, "Blur01_PU.png"},
                                    {3, "Ball02_PU.png"},
                                    {10, "Blur01_PU.png"},
                                    {11, "Spark01_BL.png"},
                                    {12, "Spark02_WH.png"},
                                    {20, "Blur01_PU.png"},
                                    {21, "SRing01_PI.png"},
                                    {30, "YinyangCircle01_PU.png"},
                                    {40, "Ring01_CPU.png"},
                                    {50, "Mandara_15Jadrine_01.png"},
                                    {51, "Blur01_PU.png"},
                                    {60, "Blur01_PU.png"},
                                    {70, "Blur01_PU.png"},
                                    {61, "Ball01_PU.png"},
                                    {71, "CLight01_PI.png"}};
        LoadImageFiles(s_, images, kSpellImages);
        const SpellFile sounds[] = {{1, "diffusion001.mp3"}, {2, "ice002_3.mp3"}};
        LoadSoundFiles(s_, sounds, kSpellSounds);
    }

    void Draw(double scale, double degrees, int image) {
        character15::DrawAt(s_, cx_, cy_, scale, Degrees(degrees), image);
    }

    // The circle flares on the hit, rings and the mandala open behind it.
    void Burst(int64_t f) {
        // The layers go out one after another: the circle at alpha 0 on frame 32, its
        // screen-blended copy on 35, the rings on 40, the mandala and its blur on 50. The terms in
        // t widen rings and mandala slowly meanwhile; on frame 40 the rings are at 1.34 and 2.24.
        const double t = f - 20;
        sys_.BeginScreenBlend();
        BlendAdd(560 - 16 * f);
        Draw(2, 0, 30);
        sys_.EndScreenBlend();
        BlendAdd(800 - 25 * f);
        Draw(1, 0, 30);
        BlendAdd(600 - 15 * f);
        Draw(1.1 + t * 0.012, 0, 40);
        Draw(2 + t * 0.012, 0, 40);
        BlendAdd(500 - 10 * f);
        Draw(2 + t * 0.012, 0, 51);
        Draw(1.5 + t * 0.006, 0, 50);
    }

    void Waves(int64_t f) {
        // Rises to 360 on frame 24, continues at 300 on frame 25 and is still 20 on frame 60, so
        // the waves are the last of the fixed layers to fade.
        BlendAdd(f <= 24 ? 15 * f : 500 - 8 * f);
        // Called directly because Draw takes a single scale and this wave is flattened to a third
        // of its width. Two passes double its light.
        for (int i = 0; i < 2; ++i)
            sys_.DrawRotatedImageXY(cx_, cy_, 8, 8.0 / 3, 0, s_.Image(1), 1);
        Draw(8, 0, 1);
        Draw(4, 0, 2);
        Draw(2, 0, 2);
        // Same rise as above but a quicker fall, to 0 on frame 45.
        BlendAdd(f <= 24 ? 15 * f : 675 - 15 * f);
        Draw(0.3 + 0.012 * f, 0, 3);
        Draw(0.3 + 0.012 * f, 0, 3);
        BlendNone();
    }

    void SpawnEmitter() {
        using namespace emitter;
        SpellInt* r = s_.SpawnRecord(kEmitterFirst, kEmitterEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{cx_} * 100;
        r[PARTICLE_Y] = int64_t{cy_} * 100;
        r[kAngle] = SpellRand(35999);
        // Whole steps of 10 degrees. A roll of 0 stays 0 under the scaling, and such an emitter
        // moves straight outward.
        r[kSpin] = SpellRand(5) * 1000;
        r[kSpinFactor] = 90 - SpellRand(5);
        r[kRadius] = SpellRand(30000) + 10000;
        r[kRadiusFactor] = SpellRand(4) + 101;
        // Far above 255, so that much of the emitter's life passes before the value drops into the
        // visible fade.
        r[kAlpha] = 500;
        r[kAlphaStep] = SpellRand(15) + 15;
        r[kFading] = 1;
    }

    void UpdateEmitters() {
        using namespace emitter;
        s_.ForEachLive(kEmitterFirst, kEmitterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double angle = Hundredths(r[kAngle]);
            // Taken before the record moves: the glows below appear at the old position but get
            // the new spin, age and alpha.
            const int64_t px = r[PARTICLE_X] + int64_t{PolarX(r[kRadius], angle)};
            const int64_t py = r[PARTICLE_Y] + int64_t{PolarY(r[kRadius], angle)};
            ++r[PARTICLE_AGE];
            r[kAngle] += r[kSpin];
            r[kSpin] = ScaleDiv(r[kSpin], r[kSpinFactor], 100);
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
            r[kAlpha] -= r[kAlphaStep];
            // The test is for below 0, so an emitter at exactly 0 still sheds. With a step of 25,
            // alpha is 0 at the 20th update and the record is freed at the 21st. The return leaves
            // only this record's callback; the loop goes on with the next.
            if (r[kAlpha] < 0) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            for (int i = 0; i < 4; ++i)
                glowlooks::SpawnSpiralGlow(s_, 8000, 10000, px, py, r[kSpin], r[PARTICLE_AGE], r[kAlpha].Get(), 10);
        });
    }

    void SpawnBall() {
        using namespace faller;
        SpellInt* r = s_.SpawnRecord(kBallFirst, kBallEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{cx_} * 100;
        r[PARTICLE_Y] = int64_t{cy_} * 100;
        // Starts at least 240 pixels from the target.
        r[kDistance] = SpellRand(48000) + 24000;
        r[kDirection] = SpellRand(3599);
        r[kSize] = SpellRand(400) + 400;
        r[kRotation] = SpellRand(3599);
        // Centred on 0, so balls turn either way, by up to 2.4 degrees a frame.
        r[kSpin] = SpellRand(48) - 24;
    }

    void UpdateBalls() {
        using namespace faller;
        s_.ForEachLive(kBallFirst, kBallEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double direction = Tenths(r[kDirection]);
            const int64_t x = (r[PARTICLE_X] + int64_t{PolarX(r[kDistance], direction)}) / 100;
            const int64_t y = (r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], direction)}) / 100;
            const double size = static_cast<double>(r[kSize]);
            BlendAdd(64);
            character15::DrawAt(s_, x, y, size / 2500, 0, 60);
            BlendAdd(255);
            character15::DrawAt(s_, x, y, size / 1000, Tenths(r[kRotation]), 61);
            ++r[PARTICLE_AGE];
            // About 5 percent closer each frame. A ball from 240 pixels out is still some 160 away
            // after 8 steps, so small ones vanish on the way in.
            r[kDistance] = ScaleDiv(r[kDistance], 100, 105);
            // The subtraction is what ends a ball: division alone would never take the size below
            // 0, and the record would never be freed. From 400 the sizes run 327, 261, 203 and so
            // on, passing below 0 at the 8th step.
            r[kSize] = int64_t{ScaleDiv(r[kSize], 100, 112)} - 30;
            if (r[kSize] < 0) r[PARTICLE_AGE] = 0;
            r[kRotation] += r[kSpin];
        });
        BlendNone();
    }

    void SpawnFlare() {
        using namespace flare;
        SpellInt* r = s_.SpawnRecord(kFlareFirst, kFlareEnd);
        if (!r) return;
        // Each flare gets its own centre, up to 300 pixels from the target on either axis; the
        // distance then shifts it by just a few pixels more.
        r[PARTICLE_X] = (int64_t{cx_} + SpellRandSigned(300)) * 100;
        r[PARTICLE_Y] = (int64_t{cy_} + SpellRandSigned(300)) * 100;
        r[kDirection] = SpellRand(3599);
        r[kDistance] = SpellRand(800) + 200;
        r[kSize] = SpellRand(600) + 100;
        r[kRotation] = SpellRand(3599);
    }

    void UpdateFlares() {
        using namespace flare;
        s_.ForEachLive(kFlareFirst, kFlareEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double direction = Tenths(r[kDirection]);
            const int64_t x = (r[PARTICLE_X] + int64_t{PolarX(r[kDistance], direction)}) / 100;
            const int64_t y = (r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], direction)}) / 100;
            const double size = static_cast<double>(r[kSize]);
            BlendAdd(255);
            character15::DrawAt(s_, x, y, size / 1000, 0, 70);
            character15::DrawAt(s_, x, y, size / 100, Tenths(r[kRotation]), 71);
            ++r[PARTICLE_AGE];
            // The distance shrinks, so the flare draws in towards its own centre instead of flying
            // away.
            r[kDistance] = ScaleDiv(r[kDistance], 100, 110);
            // As with the balls, the subtraction makes sure the record is freed: a size of 100
            // runs through 72, 49, 29 and 12 and is negative at the 5th step.
            r[kSize] = int64_t{ScaleDiv(r[kSize], 100, 118)} - 12;
            if (r[kSize] < 0) r[PARTICLE_AGE] = 0;
        });
        BlendNone();
    }

    CSpell& s_;
    CGameSystem& sys_;
    const int cx_, cy_;
};

class CSpell_00312 final : public CSpell {
public:
    CSpell_00312(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        AddEffect(character15::kBuffArea, 1, 0, 10000);
        // The order decides when the actor has both skills: the later test overwrites 4 with 3.
        // With neither, the value is left as it was.
        if (ActorHasSkill(2814)) castTurnMultiple = 4;
        if (ActorHasSkill(2815)) castTurnMultiple = 3;
    }

    // The hit on 16 falls four frames before the burst, flash and shake, which start on frame 20
    // by numbers written in Run.
    int Animate(int frame) override { return RunAnimation<Animation>(*this, frame, 16, 60); }
    void OnCast() override {}
    void OnImpact() override { character15::SpendCharges(*this, 3); }
};

} // namespace spell00312

std::unique_ptr<CSpell> MakeSpell_00312(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00312::CSpell_00312>(spellId, param, battle);
}
