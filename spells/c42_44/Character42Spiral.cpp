// Spell 847: orbs drawn in to the target, sparks, rays and rings sent out from it, spinning circles in a screen
// blend, and three mandalas spiralling out around it.
#include "spells/c42_44/Character42.h"

#include "platform/plat.h"
#include "spells/effects/gathering/GatheringOrbs.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character42 {

namespace character42spiral {

// Draws one frame of the effect for each call of Run, which paints the large glows and then lets
// the orb, spark, ray and ring methods spawn and update their own slices of the spell's particle
// records. What has to last from frame to frame sits in those records, while the class keeps just
// the target centre, fetched early in Run because the methods read it. Record positions are in
// hundredths of a pixel, the centre in whole pixels. The slices must stay apart, mandalas in 0 to
// 10 included, or one method would move another's records.
constexpr int kHitFrame = 12, kEndFrame = 64;
constexpr int kSparkFirst = 10, kSparkEnd = 200, kOrbFirst = 200, kOrbEnd = 300, kRayFirst = 300, kRayEnd = 500;
constexpr int kRingFirst = 600, kRingEnd = 700;

// The number in each row is the slot the drawing code asks for. Slot 4 is also the rays' imageBase
// and slot 10 goes to the orbs' motes, so renumbering a row means changing those too.
constexpr SpellFile kImages[] = {
    {1, "Content/img1/Spell/Blur01_OR.png"},   {2, "Content/img1/Spell/Ball01_YE.png"},
    {3, "Content/img1/Spell/Fog01_OR.png"},    {4, "Content/img1/Spell/CLine01_OR.png"},
    {5, "Content/img1/Spell/Fog01C_OR.png"},   {10, "Content/img1/Spell/Blur01_OR.png"},
    {11, "Content/img1/Spell/Spark01_YE.png"}, {12, "Content/img1/Spell/Spark02_WH.png"},
    {13, "Content/img1/Spell/CLine02_YE.png"}, {14, "Content/img1/Spell/CLine02_OR.png"},
    {15, "Content/img1/Spell/Blur01_YE.png"},  {20, "Content/img1/Spell/Circle01_OR.png"},
};

class Spiral {
public:
    explicit Spiral(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        LoadOnFirst(s_, f, nullptr, kImages);
        LoadMandalaImages(s_, f);
        if (f == 1) s_.LoadSoundAt(0, "Content/se1/Spell/00847.ogg");
        cx_ = s_.TargetCenterX();
        cy_ = s_.TargetCenterY();
        const int64_t f64 = f;
        // Climbs to 108 at frame 9, goes on from 120 at frame 10 and reaches zero at frame 30,
        // well before the other layers are gone.
        SpellBlend(plat::kBlendAdd, f < 10 ? 12 * f64 : 180 - 6 * f64);
        DrawRotated(s_, cx_, cy_, 6.0, 0, 1);
        // The screen blend has to be closed again before the blur below, so it covers just the two
        // circles.
        sys_.BeginScreenBlend();
        // From frame 10 this starts at 300 and is still above 255 until frame 17, so the circles
        // hold their strength before they fade out at frame 60.
        SpellBlend(plat::kBlendAdd, f < 10 ? 30 * f64 : 360 - 6 * f64);
        const double turn = Degrees(CGameSystem::TweenReal(1200, 60, TWEEN_EASE_OUT, 4.0, f));
        // The two circles use the same angle with opposite signs and grow at different rates, so
        // they turn against each other while drifting apart in size.
        DrawRotated(s_, cx_, cy_, 0.9 + 0.02 * f, -turn, 20);
        DrawRotated(s_, cx_, cy_, 1.0 + 0.04 * f, turn, 20);
        sys_.EndScreenBlend();
        SpellBlend(plat::kBlendAdd, f < 10 ? 25 * f64 : 315 - 6 * f64);
        DrawRotated(s_, cx_, cy_, 4.0, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        // One block serves both the spawn and the update, so the mandalas are moved with the same
        // anchor and speeds they were made with. The anchor lies 80 pixels above the target
        // centre.
        const MandalaBlock mandalas = {.first = 0,
                                       .end = 10,
                                       .anchorX = cx_,
                                       .anchorY = cy_ - 80,
                                       .scale = 660,
                                       .fadeFrame = 40,
                                       .angularSpeed = 4800,
                                       .angularFactor = 92,
                                       .zeroSpreads = false};
        if (f == 1) SpawnMandalas(s_, mandalas);
        UpdateMandalas(s_, mandalas, f);
        Orbs(f);
        Sparks(f);
        Rays(f);
        Rings(f);
        // Runs after Orbs, so the motes put into 8000 to 10000 in this frame are handled at once.
        s_.UpdateGlowParticles(6000, 10000, 20, 50);
        // Ramps up to 25 at frame 5, holds 40 to frame 35, then falls from 28 at frame 36 to 2 at
        // frame 49. Outside frames 1 to 49 the request is left as it is.
        if (f >= 1 && f <= 49) sys_.shakeRequest = f <= 5 ? 5 * f : f <= 35 ? 40 : 2 * (50 - f);
        s_.HitStop(f, 15, 18, 50);
    }

private:
    void Orbs(int f) {
        // Fields: 3 distance, 4 direction (tenths), 5 size, 6 rotation (tenths), 7 rotation step,
        // 8 distance factor, 9 size factor.
        if (f >= 1 && f <= 35) gatheringorbs::SpawnOrb(s_, kOrbFirst, kOrbEnd, int64_t{cx_}, int64_t{cy_}, 36000);
        // The record's own position is the fixed centre; the orb's place is worked out from
        // distance and direction, so shrinking the distance pulls it in.
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double direction = Tenths(r[4]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[3], direction);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[3], direction);
            const double size = static_cast<double>(r[5]);
            SpellBlend(plat::kBlendAdd, 128);
            DrawRotated(s_, SpellPixels(px), SpellPixels(py), size / 2500, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            DrawRotated(s_, SpellPixels(px), SpellPixels(py), size / 1000, Tenths(r[6]), 2);
            SpellBlend(plat::kBlendNone, 255);
            const int64_t age = ++r[PARTICLE_AGE];
            r[3] = ScaleDiv(r[3], r[8], 100);
            // The flat 10 comes on top of the factor: at a factor of 90, size 1000 becomes 890.
            r[5] = int64_t{ScaleDiv(r[5], r[9], 100)} - 10;
            r[6] += r[7];
            // An age of zero gives the record back. Leaving here keeps a spent orb with a negative
            // size from shedding a mote.
            if (r[5] < 0) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            if (age >= 20) return;
            // Measured from where the orb was drawn this frame towards its centre, so the mote
            // heads the same way as the orb.
            const int inward = CGameSystem::AngleHundredths(SaturateInt(px), SaturateInt(py), r[PARTICLE_X].Get(),
                                                            r[PARTICLE_Y].Get());
            glowlooks::SpawnInwardMote(s_, 8000, 10000, px, py, inward, r[5], 10);
        });
    }

    void Sparks(int f) {
        // Fields: 3 direction (degrees), 4 speed, 5 scale, 6 rotation (tenths), 7 alpha, 8 rotation step.
        for (int i = 0; f >= 1 && f <= 39 && i < 3; ++i) {
            // Three a frame over 39 frames make 117 sparks for 190 slots. As they are not freed,
            // the total has to stay within the range, or late sparks find no slot.
            SpellInt* r = s_.SpawnRecord(kSparkFirst, kSparkEnd);
            if (!r) break;
            r[PARTICLE_X] = (int64_t{cx_} + 80 - SpellRand(160)) * 100;
            r[PARTICLE_Y] = (int64_t{cy_} + 80 - SpellRand(160)) * 100;
            r[3] = SpellRand(359);
            r[4] = 1000 + SpellRand(2400);
            r[5] = 500 + SpellRand(500);
            r[6] = SpellRand(3599);
            r[7] = 70 + SpellRand(70);
            r[8] = 20 - SpellRand(40);
        }
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[7] / 2);
            DrawRotatedAt(s_, r, static_cast<double>(r[5]) / 1000, Tenths(r[6]), 3);
            ++r[PARTICLE_AGE];
            const double direction = Degrees(r[3]);
            r[PARTICLE_X] += PolarX(r[4], direction);
            // A third of the vertical movement flattens the spray into an ellipse.
            r[PARTICLE_Y] += PolarY(r[4], direction) / 3;
            // Speed drops by a factor of 1.22 a frame, so even the fastest spark, at 3400, travels
            // no more than about 188 pixels in all.
            r[4] = ScaleDiv(r[4], 100, 122);
            r[6] += r[8];
            r[7] -= 7;
            r[5] = ScaleDiv(r[5], 102, 100); // never freed: it fades to nothing and stays
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void Rays(int f) {
        const RayBurst burst = {.first = kRayFirst,
                                .end = kRayEnd,
                                .x = int64_t{cx_} * 100,
                                .y = int64_t{cy_} * 100,
                                .lengthFactor = 116,
                                .imageBase = 4};
        for (int i = 0; f >= 1 && f <= 47 && i < 2; ++i)
            SpawnRay(s_, burst, f);
        UpdateRays(s_, kRayFirst, kRayEnd, true);
    }

    void Rings(int f) {
        // Fields: 3 x scale, 4 y scale, 5 angle (tenths).
        if (f >= 4 && f <= 36 && f % 4 == 0) {
            int index = -1;
            if (SpellInt* r = s_.SpawnRecord(kRingFirst, kRingEnd, SPELL_PARTICLE_INTS, &index)) {
                r[PARTICLE_X] = int64_t{cx_} * 100;
                r[PARTICLE_Y] = int64_t{cy_} * 100;
                // The width follows the slot the ring landed in: slot 603 gives 1000 + 3 * 320 =
                // 1960, drawn at 1.96. A freed slot that is taken again brings its old width back.
                r[3] = 1000 + 320 * int64_t{index - kRingFirst};
                // The height is 50 percent of the width plus a random share: a draw of 20 turns
                // 1960 into 1372.
                r[4] = (50 + int64_t{SpellRand(33)}) * r[3] / 100;
                r[5] = SpellRand(3599);
            }
        }
        s_.ForEachLive(kRingFirst, kRingEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, 240 - 8 * r[PARTICLE_AGE]);
            // Under additive blending the second pass adds the same light again and makes the ring
            // brighter.
            for (int i = 0; i < 2; ++i)
                sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                        static_cast<double>(r[3]) / 1000, static_cast<double>(r[4]) / 1000,
                                        Tenths(r[5]), s_.Image(20), 1);
            ++r[PARTICLE_AGE];
            // Just the height shrinks, 1372 to 1215 in one step, so the ring closes to a line at
            // full width and is freed below 10.
            r[4] = int64_t{ScaleDiv(r[4], 100, 112)} - 10;
            if (r[4] < 10) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    int cx_ = 0, cy_ = 0;
};

} // namespace character42spiral

int AnimateSpiral(CSpell& s, int frame) {
    return RunAnimation<character42spiral::Spiral>(s, frame, character42spiral::kHitFrame,
                                                   character42spiral::kEndFrame);
}

} // namespace character42
