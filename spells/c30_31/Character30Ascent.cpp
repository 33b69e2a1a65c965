// The strengthening animation of spells 609, 616 and 617: flat rings at the target's feet and a glow above it, a
// ball rising out of a turning magic circle with sparks, swirling streaks climbing from the target, pillars of light
// rising from below and a faint flash. 609 spins a yin-yang sign; 616 and 617 fade a mandala in and out instead.
#include "spells/c30_31/Character30.h"

#include "platform/plat.h"
#include "spells/effects/rising/RisingCircle.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <span>

namespace character30 {

namespace character30ascent {

// Plays one of three versions of a rising-light animation, chosen by spell id from a table of
// looks. AnimateAscent finds the look, and Run draws the layers from back to front: mandala, flat
// rings and glow, ball, glow sparks, swirls, pillars, flash. The versions share their timing, and
// differ in sound, images and whether a yin-yang sign or a mandala is shown. Swirls, pillars and
// glows live in separate ranges of the spell's records, and each frame spawns into a range before
// updating it.
constexpr int kHitFrame = 20, kEndFrame = 58;
// The swirls end exactly where the glows begin; widening one range means moving the other, or one
// updater would read the other's fields.
constexpr int kPillarFirst = 100, kPillarEnd = 200, kSwirlFirst = 7800, kSwirlEnd = 8000, kGlowFirst = 8000;

// Swirl fields: the streak hangs on an ellipse of the radius around a climbing centre (fields 1, 2).
constexpr int kRadius = 3, kOrbit = 4, kSpeed = 5, kSpeedFactor = 6, kClimb = 7, kAngle = 8, kScaleX = 9, kScaleY = 10,
              kBlend = 11, kScaleXFactor = 12, kScaleYFactor = 13, kImage = 14;

// What differs between the three spells. A lift above 0 both places the mandala and switches it
// on.
struct AscentLook {
    int id;
    const char* sound;
    // The pointer carries no length, so imageCount must equal the number of entries in the table
    // it points to.
    const SpellFile* images;
    int imageCount;
    int mandalaLift; // 0: 609's yin-yang sign instead of a mandala
    double mandalaScale, mandalaGrowth;
};

// The drawing code names slots by fixed numbers, so the three tables fill the same slots with
// their own colours. The sign in slot 20 belongs to 609, the mandala in slot 40 to the other two.
constexpr SpellFile kImages609[] = {
    {1, "Content/img1/Spell/Blur01_PU.png"},         {10, "Content/img1/Spell/Blur01_PU.png"},
    {11, "Content/img1/Spell/Spark01_BL.png"},       {12, "Content/img1/Spell/Spark02_WH.png"},
    {20, "Content/img1/Spell/Yinyang03_PU.png"},     {30, "Content/img1/Spell/CLine01_PU.png"},
    {32, "Content/img1/Spell/MagicCircle03_PU.png"}, {33, "Content/img1/Spell/Ball02_PU.png"},
};
constexpr SpellFile kImages616[] = {
    {1, "Content/img1/Spell/Blur01_OL.png"},   {10, "Content/img1/Spell/Blur01_GR.png"},
    {11, "Content/img1/Spell/Spark01_OL.png"}, {12, "Content/img1/Spell/Spark02_WH.png"},
    {30, "Content/img1/Spell/CLine01_GR.png"}, {32, "Content/img1/Spell/MagicCircle03_GR.png"},
    {33, "Content/img1/Spell/Ball02_GR.png"},  {40, "Content/img1/Spell/Mandara_30Dulva_02_SP1.png"},
};
constexpr SpellFile kImages617[] = {
    {1, "Content/img1/Spell/Blur01_OR.png"},   {10, "Content/img1/Spell/Blur01_RE.png"},
    {11, "Content/img1/Spell/Spark01_RE.png"}, {12, "Content/img1/Spell/Spark02_WH.png"},
    {30, "Content/img1/Spell/CLine01_RE.png"}, {32, "Content/img1/Spell/MagicCircle03_RE.png"},
    {33, "Content/img1/Spell/Ball02_RE.png"},  {40, "Content/img1/Spell/Mandara_30Dulva_01_YE.png"},
};

constexpr AscentLook kLooks[] = {
    {.id = 609,
     .sound = "Content/se1/Spell/00609.ogg",
     .images = kImages609,
     .imageCount = 8,
     .mandalaLift = 0,
     .mandalaScale = 0,
     .mandalaGrowth = 0},
    {.id = 616,
     .sound = "Content/se1/Spell/00616.ogg",
     .images = kImages616,
     .imageCount = 8,
     .mandalaLift = 160,
     .mandalaScale = 1.2,
     .mandalaGrowth = 0.005},
    {.id = 617,
     .sound = "Content/se1/Spell/00617.ogg",
     .images = kImages617,
     .imageCount = 8,
     .mandalaLift = 80,
     .mandalaScale = 0.8,
     .mandalaGrowth = 0.0033},
};

// Fixes the easing to ease-out: quick at first, slowing toward the target value.
int Tw(int target, int duration, double exponent, int t) {
    return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, exponent, t);
}

class Ascent {
public:
    // The look is kept by reference and must outlive the object; the entries of kLooks do.
    Ascent(CSpell& s, const AscentLook& look) : s_(s), sys_(*s.system), k_(look) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 210);
        LoadOnFirst(s_, f, k_.sound, std::span(k_.images, static_cast<size_t>(k_.imageCount)));
        if (k_.mandalaLift > 0 && f >= 16) Mandala(f);
        const int tx = s_.TargetX(), ty = s_.TargetY();
        const double x = f;
        // The rings brighten from 0 on frame 8 to 225 on frame 17, jump to 600 on frame 18, and
        // lose 20 a frame until they reach 0 on frame 48. Before frame 8 the second formula
        // applies, but the draws below are held back until then.
        SpellBlend(plat::kBlendAdd, f >= 8 && f <= 17 ? 25 * (f - 8) : 600 - 20 * (int64_t{f} - 18));
        // The turn starts on frame 8 and settles at its full 800 on frame 56, just before the end.
        // The value is worked out on earlier frames too, but not used.
        const double signTurn = Degrees(Tw(800, 48, 4.0, f - 8));
        if (f >= 8) {
            // Slot 0 is never loaded: this draw shows nothing.
            const double unseen = 0.8 + 0.01 * x;
            sys_.DrawTransformedImage(tx, ty + 60, unseen, unseen / 3, signTurn, s_.Image(0));
            for (double ring : {1.0, 2.0, 8.0})
                sys_.DrawRotatedImageXY(tx, ty, ring, ring / 3, 0, s_.Image(1), 1);
        }
        // The glow above the target follows the same course at lower strength: 180 on frame 17,
        // 300 on frame 18, 0 on frame 43.
        SpellBlend(plat::kBlendAdd, f >= 8 && f <= 17 ? 20 * (f - 8) : 300 - 12 * (int64_t{f} - 18));
        if (f >= 8) {
            DrawRotated(s_, tx, ty - 280, 4.0, 0, 10);
            DrawRotated(s_, tx, ty - 280, 2.0, 0, 10);
            if (k_.mandalaLift == 0) DrawRotated(s_, tx, ty - 280, 0.8, signTurn, 20);
        }
        // Ball adds sparks to the glow range, so it has to run before UpdateGlowParticles below.
        if (f >= 16) Ball(f, tx, ty);
        SpellBlend(plat::kBlendNone, 255);
        s_.UpdateGlowParticles(kGlowFirst, 10000, 20, 50);
        // Six swirls on each of 24 frames make 144 at most, which fit the 200 records even if none
        // has ended.
        for (int i = 0; f >= 16 && f <= 39 && i < 6; ++i)
            SpawnSwirl(f);
        Swirls();
        if (f >= 1 && f <= 19) risingcircle::SpawnBeam(s_, kPillarFirst, kPillarEnd);
        risingcircle::UpdateBeams(s_, kPillarFirst, kPillarEnd, 1);
        // The flash is faint, 50 on frame 16 down to 5 on frame 25.
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 130 - 5 * f);
        // The shake starts at 48 on frame 16 and loses 6 a frame. Writing 0 on the other frames
        // ends it.
        sys_.shakeRequest = f >= 16 && f <= 23 ? 6 * (24 - f) : 0;
    }

private:
    // Fades the mandala in from 0 on frame 16 to 240 on frame 24, then out to 0 on frame 36. The
    // scale grows with the absolute frame, so 616 starts at 1.28 on frame 16, not at 1.2.
    void Mandala(int f) {
        BlendAdd(f <= 23 ? 30 * (f - 16) : 240 - 20 * (int64_t{f} - 24));
        DrawRotated(s_, s_.TargetCenterX(), s_.TargetCenterY() - k_.mandalaLift, k_.mandalaScale + k_.mandalaGrowth * f,
                    0, 40);
    }

    // The ball rising out of a turning circle, two wider circles below it, and the sparks that follow it up.
    void Ball(int f, int tx, int ty) {
        // Falls from 600 on frame 16 to 0 on frame 46.
        SpellBlend(plat::kBlendAdd, 600 - 20 * (int64_t{f} - 16));
        // Slot 7 is never loaded: this draw shows nothing.
        DrawRotated(s_, tx, ty + 60, 4 + 0.1 * (static_cast<double>(f) - 16), 0, 7);
        risingcircle::DrawCircles(s_, f, tx, ty + 30);
        risingcircle::SpawnGlows(s_, kGlowFirst, 10000, f, tx, ty);
    }

    // Adds one streak of a double spiral. With no free record it does nothing.
    void SpawnSwirl(int f) {
        int index = -1;
        SpellInt* r = s_.SpawnRecord(kSwirlFirst, kSwirlEnd, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        r[PARTICLE_X] = int64_t{s_.TargetX()} * 100;
        r[PARTICLE_Y] = (int64_t{s_.TargetY()} - 40) * 100;
        r[kRadius] = 12000 + SpellRand(1200);
        // The start angle moves on 12 degrees a frame, and records with an odd index sit half a
        // turn away, which gives two opposite arms. On frame 20 an even record starts at 68
        // degrees less a random part of up to about 40, an odd one at 248 less the same.
        r[kOrbit] = 2000 + 1200 * (int64_t{f} - 16) - SpellRand(4000) + (index % 2 != 0 ? 18000 : 0);
        r[kSpeed] = 4800 + SpellRand(1200);
        r[kSpeedFactor] = 80 - SpellRand(5);
        // -90 degrees is straight up, because y grows downward.
        r[kClimb] = -9000;
        r[kAngle] = 9000;
        r[kScaleX] = 600 + SpellRand(1200);
        r[kScaleY] = 200 + SpellRand(800);
        // Later streaks start dimmer: 960 on frame 16, 40 on frame 39. As 16 comes off each frame,
        // the last ones are drawn three times at most.
        r[kBlend] = 1600 - 40 * int64_t{f};
        r[kScaleXFactor] = 90;
        r[kScaleYFactor] = 95 - SpellRand(5);
        r[kImage] = 30;
    }

    // Draws each streak on its ellipse, then moves the ellipse's centre upward. The angle on the
    // ellipse stays as it was spawned; the turning seen on screen comes from the new start angles.
    void Swirls() {
        s_.ForEachLive(kSwirlFirst, kSwirlEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double orbit = Hundredths(r[kOrbit]);
            const int x = SpellPixels(r[PARTICLE_X] + PolarX(r[kRadius], orbit));
            // A third of the height flattens the circle to match the rings at the target's feet.
            const int y = SpellPixels(r[PARTICLE_Y] + PolarY(r[kRadius], orbit) / 3);
            SpellBlend(plat::kBlendAdd, r[kBlend] / 3);
            sys_.DrawRotatedImageXY(x, y, static_cast<double>(r[kScaleX]) / 1000,
                                    static_cast<double>(r[kScaleY]) / 1000, Hundredths(r[kAngle]), s_.Image(r[kImage]),
                                    1);
            ++r[PARTICLE_AGE];
            const double climb = Hundredths(r[kClimb]);
            r[PARTICLE_X] += PolarX(r[kSpeed], climb);
            r[PARTICLE_Y] += PolarY(r[kSpeed], climb);
            // The climb slows to a stop. At 4800 and 80 percent the steps are 48 px, 38.4 px and
            // so on, adding up to about 240 px.
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
            // The fixed 3 on top of the percentage keeps thin streaks from shrinking in ever
            // smaller steps.
            r[kScaleY] -= 3;
            r[kBlend] -= 16;
            // Height or brightness, whichever runs out first, frees the record.
            if (r[kScaleY] <= 0 || r[kBlend] <= 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    const AscentLook& k_;
};

} // namespace character30ascent

// Looks the id up in the table. An id that is not there gets the look of 609, so the pointer is
// never null.
int AnimateAscent(CSpell& spell, int frame, int id) {
    using namespace character30ascent;
    const AscentLook* look = &kLooks[0];
    for (const AscentLook& l : kLooks)
        if (l.id == id) look = &l;
    return RunAnimation<Ascent>(spell, frame, kHitFrame, kEndFrame, *look);
}

} // namespace character30
