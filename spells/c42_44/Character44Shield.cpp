// Spell 890: the stack shield. A glow and a ring close in on the target, the character's mandala turns blended onto
// the scene, then rings, glows and a defence emblem open out, embers circle outwards shedding sparks, glows are drawn
// in to the target, small sparks flash and glitter falls over the screen.
#include "spells/c42_44/Character44.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

namespace character44 {

namespace character44shield {

// Plays in two halves around frame 20: until then a glow, a ring and small lights shrink towards
// the target, and from there rings, an emblem, embers and sparks burst out of it. Run reads the
// target's centre first, since nearly every drawing and spawning method takes it from the shared
// members. Still layers are computed from the frame number alone, while moving ones live in the
// spell's particle records. Each kind is spawned before it is updated, so new particles appear in
// the same frame. The embers feed the glow range, which is therefore updated after them.
constexpr SpellFile kImages[] = {
    {2, "Content/img1/Spell/Blur01_OR.png"},    {3, "Content/img1/Spell/Ball02_OR.png"},
    {10, "Content/img1/Spell/Blur01_PI.png"},   {11, "Content/img1/Spell/Spark01_OR.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},  {20, "Content/img1/Spell/Blur01_PI.png"},
    {21, "Content/img1/Spell/SRing01_OR.png"},  {30, "Content/img1/Spell/Mandara_44Kelpa_01_YE.png"},
    {40, "Content/img1/Spell/Ring01_OR.png"},   {50, "Content/img1/Spell/IconDef01_WH.png"},
    {51, "Content/img1/Spell/Blur01_OR.png"},   {60, "Content/img1/Spell/Blur01_PI.png"},
    {61, "Content/img1/Spell/Ball01_OR.png"},   {70, "Content/img1/Spell/Blur01_OR.png"},
    {71, "Content/img1/Spell/CLight01_OR.png"},
};
// Each particle kind owns a separate stretch of records. The fields from 3 on mean something
// different for each kind, so one update loop must not reach into another kind's stretch.
constexpr int kEmberFirst = 10, kEmberEnd = 200, kInwardFirst = 200, kInwardEnd = 300;
constexpr int kSparkFirst = 300, kSparkEnd = 500, kGlowFirst = 8000, kGlowEnd = 10000;

// An ember circling outwards: fields 3 angle (1/100 degree), 4 angular speed, 5 its factor, 6 radius, 7 its factor,
// 8 x scale, 9 its factor, 10 y scale, 11 its factor, 12 alpha, 13 alpha step.
namespace ember {
constexpr int kAngle = 3;
constexpr int kTurn = 4;
constexpr int kTurnFactor = 5;
constexpr int kRadius = 6;
constexpr int kRadiusFactor = 7;
constexpr int kScaleX = 8;
constexpr int kScaleXFactor = 9;
constexpr int kScaleY = 10;
constexpr int kScaleYFactor = 11;
constexpr int kAlpha = 12;
constexpr int kAlphaStep = 13;
} // namespace ember

class Shield {
public:
    explicit Shield(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        const int64_t f64 = f;
        s_.DrawScreenDim(f, 60, 220);
        LoadOnFirst(s_, f, "Content/se1/Spell/00890.ogg", kImages);
        // Read anew on each frame, so the still layers follow a target that moves. Embers, inward
        // lights and sparks keep the centre they were given when spawned.
        tx_ = s_.TargetCenterX();
        ty_ = s_.TargetCenterY();
        if (f >= 1 && f <= 19) {
            SpellBlend(plat::kBlendAdd, 12 * f64);
            // The large glow shrinks from 9.5 to 0.5 by frame 19 while the small one grows from
            // 0.1 to 1.9. The ring closes in from 12.64 to 0.76 and fades as it does so.
            Draw(10 - 0.5 * f, 0, 20);
            Draw(0.1 * f, 0, 20);
            SpellBlend(plat::kBlendAdd, 300 - 15 * f64);
            Draw(13.3 - 0.66 * f, 0, 21);
            SpellBlend(plat::kBlendNone, 255);
        }
        sys_.BeginScreenBlend();
        // Both branches meet at 200 on frame 10, and the value falls below 0 from frame 39.
        SpellBlend(plat::kBlendAdd, f < 10 ? 20 * f64 : 270 - 7 * f64);
        // Turns through 1200 degrees, three and a third turns, within 50 frames, quickly at first
        // and then slowing down.
        Draw(1.5 + 0.01 * f, Degrees(CGameSystem::TweenReal(1200, 50, TWEEN_EASE_OUT, 4.0, f)), 30);
        sys_.EndScreenBlend();
        if (f >= 20) {
            // Counts from the burst, so each growing layer starts at exactly the size written in
            // its Draw call and gains 0.012 a frame.
            const double since = 0.012 * (f - 20);
            sys_.BeginScreenBlend();
            // The layers of the burst fade at different speeds: this one starts at 240 and lasts
            // to frame 54, the mandala after it reaches 0 at frame 45, the rings at 40 and the
            // emblem at 30.
            SpellBlend(plat::kBlendAdd, 380 - 7 * f64);
            Draw(1.8, 0, 30);
            sys_.EndScreenBlend();
            SpellBlend(plat::kBlendAdd, 540 - 12 * f64);
            Draw(1.0, 0, 30);
            SpellBlend(plat::kBlendAdd, 600 - 15 * f64);
            Draw(1.1 + since, 0, 40);
            Draw(2 + since, 0, 40);
            SpellBlend(plat::kBlendAdd, 900 - 30 * f64);
            Draw(2 + since, 0, 51);
            Draw(1.5 + since, 0, 50);
        }
        // Peaks at 360 on frame 24 and goes on from 300 at frame 25. The wide glow fades by 8 a
        // frame and lasts past frame 60, the core below by 15 and is gone at frame 45.
        SpellBlend(plat::kBlendAdd, f < 25 ? 15 * f64 : 500 - 8 * f64);
        plat::SetDrawBright(255, 255, 255);
        Draw(4, 0, 2);
        Draw(2, 0, 2);
        SpellBlend(plat::kBlendAdd, f < 25 ? 15 * f64 : 675 - 15 * f64);
        Draw(0.3 + 0.012 * f, 0, 3);
        // The repeat is deliberate in effect: with additive blending the second pass adds the same
        // light again and makes the core brighter.
        Draw(0.3 + 0.012 * f, 0, 3);
        // Five frames of ten embers make 50 in all, well within the 190 records of their range.
        for (int i = 0; f >= 20 && f <= 24 && i < 10; ++i)
            SpawnEmber();
        UpdateEmbers(f);
        for (int i = 0; f >= 1 && f <= 19 && i < 2; ++i)
            SpawnInward();
        UpdateInward();
        for (int i = 0; f >= 20 && f <= 31 && i < 4; ++i)
            SpawnSpark();
        UpdateSparks();
        for (int i = 0; f >= 5 && f <= 39 && i < 2; ++i)
            SpawnScreenGlitter(s_, kGlowFirst, kGlowEnd, 10, 255, 0);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        // A white flash that starts at 80 on frame 20 and loses 10 a frame, down to 10 at frame
        // 27.
        if (f >= 20 && f <= 27) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 280 - 10 * f);
        // Written on every frame, so the request returns to 0 outside the burst; within it the
        // value runs from 15 down to 1.
        sys_.shakeRequest = f >= 20 && f <= 34 ? 35 - f : 0;
        s_.HitStop(f, 22, 24, 35);
    }

private:
    void Draw(double scale, double angle, int slot) { DrawRotated(s_, tx_, ty_, scale, angle, slot); }

    void SpawnEmber() {
        SpellInt* r = s_.SpawnRecord(kEmberFirst, kEmberEnd);
        // Without a record the ember is simply left out; the other spawn methods do the same.
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx_} * 100;
        r[PARTICLE_Y] = int64_t{ty_} * 100;
        r[ember::kAngle] = SpellRand(35999);
        // Gives whole steps from 0 to 50 degrees a frame. The factor of 85 to 90 percent below
        // slows the turn on each update, while the radius grows by 1 to 5 percent.
        r[ember::kTurn] = SpellRand(5) * 1000;
        r[ember::kTurnFactor] = 90 - SpellRand(5);
        r[ember::kRadius] = SpellRand(30000) + 10000;
        r[ember::kRadiusFactor] = SpellRand(4) + 101;
        r[ember::kScaleX] = SpellRand(200) + 200;
        r[ember::kScaleXFactor] = SpellRandSigned(5) + 100;
        // The height is a third of the width, and sharing one factor keeps that proportion as both
        // change.
        r[ember::kScaleY] = r[ember::kScaleX] / 3;
        r[ember::kScaleYFactor] = r[ember::kScaleXFactor];
        r[ember::kAlpha] = 500;
        // The step of 15 to 30 decides the lifetime: from 500, the opacity falls below 0 after 34
        // updates at the slowest and 17 at the fastest.
        r[ember::kAlphaStep] = SpellRand(15) + 15;
    }
    // The embers' own two layers draw image slots the spell never loads; their glow sparks show.
    void UpdateEmbers(int f) {
        s_.ForEachLive(kEmberFirst, kEmberEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Hundredths(r[ember::kAngle]);
            // The place is computed from the fixed centre before angle and radius advance, so the
            // glows shed below start where the ember stood at the beginning of this update.
            const int64_t px = r[PARTICLE_X] + PolarX(r[ember::kRadius], a);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[ember::kRadius], a);
            SpellBlend(plat::kBlendAdd, r[ember::kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            ++r[PARTICLE_AGE];
            r[ember::kAngle] += r[ember::kTurn];
            r[ember::kTurn] = ScaleDiv(r[ember::kTurn], r[ember::kTurnFactor], 100);
            r[ember::kRadius] = ScaleDiv(r[ember::kRadius], r[ember::kRadiusFactor], 100);
            r[ember::kScaleX] = ScaleDiv(r[ember::kScaleX], r[ember::kScaleXFactor], 100);
            r[ember::kScaleY] = ScaleDiv(r[ember::kScaleY], r[ember::kScaleYFactor], 100);
            r[ember::kAlpha] -= r[ember::kAlphaStep];
            if (r[ember::kAlpha] < 0) {
                // Setting the age to 0 ends the ember, and the return keeps it from shedding a
                // glow with a negative opacity.
                r[PARTICLE_AGE] = 0;
                return;
            }
            // Glows are shed on even frames only, which halves how quickly the glow range fills.
            if (f % 2 != 0) return;
            // Each glow starts within 32 pixels of the ember on either axis and takes over its
            // present opacity, so late glows are fainter. Its top speed is twice the ember's
            // current turn, which means that glows of an ember that does not turn stay in place.
            // The size limit rises by 20 with each step of age.
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = px + SpellRandSigned(3200),
                       .y = py + SpellRandSigned(3200),
                       .speed = SpellRand(2 * r[ember::kTurn]),
                       .speedDivisor = SpellRand(15) + 120,
                       .direction = SpellRand(35999),
                       .directionStep = SpellRandSigned(360),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(20 * r[PARTICLE_AGE] + 480),
                       .scaleDivisor = SpellRand(10) + 108,
                       .alpha = r[ember::kAlpha].Get(),
                       .alphaStep = 15,
                       .image = 10});
        });
    }

    void SpawnInward() {
        SpellInt* r = s_.SpawnRecord(kInwardFirst, kInwardEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx_} * 100;
        r[PARTICLE_Y] = int64_t{ty_} * 100;
        // Stored in hundredths of a pixel, so the lights start 240 to 720 pixels from the centre.
        r[3] = SpellRand(48000) + 24000; // distance
        r[4] = SpellRand(3599);          // angle on the circle, 1/10 degree
        r[5] = SpellRand(400) + 400;     // size
        r[6] = SpellRand(3599);          // rotation
        // Shifted to lie between -24 and 24, so the lights spin either way by up to 2.4 degrees a
        // frame.
        r[7] = SpellRand(48) - 24;       // rotation step
    }
    void UpdateInward() {
        s_.ForEachLive(kInwardFirst, kInwardEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Tenths(r[4]);
            const int x = SpellPixels(r[PARTICLE_X] + PolarX(r[3], a));
            const int y = SpellPixels(r[PARTICLE_Y] + PolarY(r[3], a));
            SpellBlend(plat::kBlendAdd, 64);
            sys_.DrawRotatedImage(x, y, r[5] / 2500.0, 0, s_.Image(60), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(x, y, r[5] / 1000.0, Tenths(r[6]), s_.Image(61), 1, 0, 1);
            ++r[PARTICLE_AGE];
            // Takes off about a twentieth of the remaining distance, 48000 becoming about 45714,
            // so the light slows down near the target and does not shoot past it.
            r[3] = ScaleDiv(r[3], 100, 105);
            // The fixed 30 is needed besides the scaling: a size of 800 becomes about 684, and
            // only the subtraction can carry it below 0, where the next line ends the light.
            r[5] = AddSaturate64(ScaleDiv(r[5], 100, 112), -30);
            if (r[5] < 0) r[PARTICLE_AGE] = 0;
            r[6] += r[7];
        });
    }

    void SpawnSpark() {
        // The place is rolled before a record is requested, so these two rolls are used up even
        // when none is available.
        const int64_t x = (int64_t{tx_} + SpellRandSigned(300)) * 100;
        const int64_t y = (int64_t{ty_} + SpellRandSigned(300)) * 100;
        SpellInt* r = s_.SpawnRecord(kSparkFirst, kSparkEnd);
        if (!r) return;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        r[3] = SpellRand(3599);      // direction of the offset
        // An offset of just 2 to 10 pixels, which UpdateSparks shrinks by a factor of 100/110, so
        // a spark hardly drifts while it flashes.
        r[4] = SpellRand(800) + 200; // offset
        r[5] = SpellRand(600) + 100; // size
        r[6] = SpellRand(3599);      // rotation
    }
    void UpdateSparks() {
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Tenths(r[3]);
            const int x = SpellPixels(r[PARTICLE_X] + PolarX(r[4], a));
            const int y = SpellPixels(r[PARTICLE_Y] + PolarY(r[4], a));
            SpellBlend(plat::kBlendAdd, 255);
            sys_.DrawRotatedImage(x, y, r[5] / 1000.0, 0, s_.Image(70), 1, 0, 1);
            // Drawn at ten times the scale of the glow beneath it: a size of 700 gives 0.7 for the
            // glow and 7.0 here.
            sys_.DrawRotatedImage(x, y, r[5] / 100.0, Tenths(r[6]), s_.Image(71), 1, 0, 1);
            ++r[PARTICLE_AGE];
            r[4] = ScaleDiv(r[4], 100, 110);
            // Shrinks faster than the inward lights, 700 becoming about 581. As there, the
            // subtraction is what brings the size below 0 and ends the spark.
            r[5] = AddSaturate64(ScaleDiv(r[5], 100, 118), -12);
            if (r[5] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    // Whole pixels, valid only once Run has read the target; the spawn methods multiply them by
    // 100 for the records.
    int tx_ = 0, ty_ = 0;
};

} // namespace character44shield

int AnimateShield(CSpell& s, int frame) {
    // The 20 is also the frame at which Run starts the burst, and the 60 is the length it gives to
    // DrawScreenDim, so a change of timing touches both places.
    return RunAnimation<character44shield::Shield>(s, frame, 20, 60);
}

} // namespace character44
