// Spells 323 and 324: strikes shoot in from 1920 pixels away onto points about the target, burst into sparks as they
// pass, flash and shake the screen on arrival and fly on through. Spell 324 strikes under two flat circles, lets
// mantras rise and, at the impact, a ring spread and a pillar stand on the target while four mantras fall.
//
// Records of 20 ints: 1-99 strikes (record n is the n-th spawned; never freed), 100-199 mantras (324), 6000-7999
// bursts, 8000-9999 glows.
#include "spells/c15_16/Character16.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/rising/Mantras.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character16 {

namespace strikes16 {

using namespace mantras;

// Strikes are told apart by number: they are not freed, so the n-th one spawned sits in record n.
// StrikeStyle::centredStrike and the colour set chosen in SpawnStrike() both count on that;
// freeing a strike would let a later one take its number.
constexpr int kStrikeFirst = 1, kStrikeEnd = 100;
constexpr int kBurstFirst = 6000, kBurstEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// A strike: its aim point c (fields 1, 2) and its head at the distance along a fixed direction from it; from age 10
// the distance falls by the approach speed, through 0 (the arrival) and beyond.
namespace strike {
// In 1/100 pixel, like the aim point. It turns negative once the strike has passed c, which puts
// the head on the far side along the same line.
constexpr int kDistance = 3;
constexpr int kApproach = 4; // added to the distance per frame (negative)
// A percentage applied to the approach in each step; strikes are spawned with 100, which keeps
// their speed constant.
constexpr int kApproachFactor = 5;
constexpr int kDirection = 6; // of the head as seen from c, 1/100 degree
constexpr int kDirectionStep = 7;
constexpr int kScaleX = 8; // of the line, 1/1000
constexpr int kScaleXFactor = 9;
constexpr int kScaleY = 10;
constexpr int kScaleYFactor = 11;
constexpr int kLineAngle = 12; // from the head's start to c
constexpr int kLineAngleStep = 13;
constexpr int kAlpha = 14;
constexpr int kAlphaStep = 15;
constexpr int kArrival = 16; // 0 until the head reaches c, then 1, 2, ...
// Added to the slots of the head, line, glint and burst images: 0 for the first set, 30 for the
// second one that 323 loads.
constexpr int kSet = 17;
} // namespace strike

// What differs between the strikes of the two spells.
struct StrikeStyle {
    // In 1/100 pixel on each axis, so 20000 lets an aim point lie up to 200 pixels from the centre
    // both ways.
    int spread;        // of the aim points about the target centre
    // In both styles this is the last strike. 323 spawns at frames 1, 5, 10 and so on to 40, nine
    // in all; 324 at 1, 5 to 30 and 47, eight in all. A change to the schedule in Run323() or
    // Run324() needs a new number here.
    int centredStrike; // the record aimed at the exact centre
    int lateFrame;     // a strike spawned on this frame too (0: none)
    bool shadow;       // a dark copy under each line
    // The shake is the base less 4 for each arrival count, and the last count brings it to 0: 32 -
    // 4 * 8 for 323, 28 - 4 * 7 for 324. Change the pair together, or a strike would leave a shake
    // standing.
    int shakeBase, shakeLastCount;
};
constexpr StrikeStyle kStyle323{
    .spread = 20000, .centredStrike = 9, .lateFrame = 0, .shadow = false, .shakeBase = 32, .shakeLastCount = 8};
constexpr StrikeStyle kStyle324{
    .spread = 12000, .centredStrike = 8, .lateFrame = 47, .shadow = true, .shakeBase = 28, .shakeLastCount = 7};

// Slots 30-52 mirror 0-22, each 30 higher, in blue and cyan for red and yellow, so a strike
// changes colour through its kSet alone.
constexpr SpellFile kImages323[] = {
    {0, "Content/img1/Spell/Blur01_RE.png"},   {1, "Content/img1/Spell/Spark01_YE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},  {10, "Content/img1/Spell/CLine01_YE.png"},
    {11, "Content/img1/Spell/Blur01_RE.png"},  {20, "Content/img1/Spell/CLine02_RE.png"},
    {21, "Content/img1/Spell/CLine02_YE.png"}, {22, "Content/img1/Spell/Blur01_RE.png"},
    {30, "Content/img1/Spell/Blur01_BL.png"},  {31, "Content/img1/Spell/Spark01_CY.png"},
    {32, "Content/img1/Spell/Spark02_WH.png"}, {40, "Content/img1/Spell/CLine01_CY.png"},
    {41, "Content/img1/Spell/Blur01_BL.png"},  {50, "Content/img1/Spell/CLine02_BL.png"},
    {51, "Content/img1/Spell/CLine02_CY.png"}, {52, "Content/img1/Spell/Blur01_BL.png"},
};
constexpr SpellFile kSounds323[] = {{1, "Content/se1/Spell/zp_oke_004.mp3"}, {11, "Content/se1/Spell/bash006.mp3"}};

// Slot 30 is the magic circle here, so the strikes of 324 must keep set 0; a set of 30 would draw
// the circle as their head.
constexpr SpellFile kImages324[] = {
    {0, "Content/img1/Spell/Blur01_BL.png"},         {1, "Content/img1/Spell/Spark01_CY.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},        {10, "Content/img1/Spell/CLine01_CY.png"},
    {11, "Content/img1/Spell/Blur01_BL.png"},        {20, "Content/img1/Spell/CLine02_BL.png"},
    {21, "Content/img1/Spell/CLine02_CY.png"},       {22, "Content/img1/Spell/Blur01_BL.png"},
    {30, "Content/img1/Spell/MagicCircle04_CY.png"}, {40, "Content/img1/Spell/Mantra01_BL.png"},
    {50, "Content/img1/Spell/Pillar01_BL.png"},      {51, "Content/img1/Spell/SRing02Big_CY.png"},
};
// Slot 0 is never played; it opens before the images, the others after them.
constexpr SpellFile kFirstSound324[] = {{0, "Content/se1/Spell/00324.ogg"}};
constexpr SpellFile kSounds324[] = {
    {1, "Content/se1/Spell/zp_oke_004.mp3"}, {2, "Content/se1/Spell/zp_oke_003.mp3"},
    {3, "Content/se1/Spell/light003.mp3"},   {11, "Content/se1/Spell/bash006.mp3"},
    {12, "Content/se1/Spell/impact005.mp3"}, {13, "Content/se1/Spell/light008.mp3"},
    {14, "Content/se1/Spell/impact001.mp3"},
};
// The mantras share the glow range with the strikes, so the one UpdateGlowParticles call in
// Run324() serves both.
constexpr Mantras kMantras324{.first = 100,
                              .end = 200,
                              .image = 40,
                              .glowFirst = kGlowFirst,
                              .glowEnd = kGlowEnd,
                              .glowImage = 0,
                              .sparksWhenFreed = true};

class Strikes {
public:
    // is324_ must stay declared before st_: members are initialised in that order, and the choice
    // of st_ reads it. st_ refers to one of the two constants and copies nothing.
    Strikes(CSpell& spell, StrikeSpell which)
        : s_(spell), is324_(which == StrikeSpell::Spell324), st_(is324_ ? kStyle324 : kStyle323) {}

    void Run(int f) {
        // 90 and 76 are repeated in AnimateStrikes(); keep them equal.
        s_.DrawScreenDim(f, is324_ ? 90 : 76, 210);
        if (f == 1) {
            if (is324_) {
                LoadSoundFiles(s_, kFirstSound324);
                LoadSpellFiles(s_, kImages324, kSounds324, kFullPaths, kFullPaths);
            } else {
                LoadSpellFiles(s_, kImages323, kSounds323, kFullPaths, kFullPaths);
            }
        }
        if (is324_)
            Run324(f);
        else
            Run323(f);
    }

private:
    // Strikes are spawned before UpdateStrikes(), so a new one is drawn in its first frame, and
    // bursts and glows are updated after the strikes that shed them.
    void Run323(int f) {
        if (f == 6) s_.PlaySound(1);
        if (f == 40) s_.PlaySound(11);
        if (f == 1 || (f >= 5 && f <= 40 && f % 5 == 0)) SpawnStrike(f);
        UpdateStrikes(f);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        // Falls from 60 at frame 54 to 6 at 63. The strike of frame 40 covers 32000 a frame and
        // needs six such steps for its 192000, so it arrives about when this flash starts.
        if (f >= 54 && f <= 63) FlashWhite(s_, 60 - 6 * (int64_t{f} - 54));
        s_.HitStop(f, 54, 58, 67);
    }

    // The order of the calls makes the layers: circles at the bottom, then ring and pillar,
    // mantras, strikes, and the glows and bursts on top.
    void Run324(int f) {
        if (f == 1) s_.PlaySound(3);
        if (f == 6) {
            s_.PlaySound(1);
            s_.PlaySound(2);
        }
        if (f == 56)
            for (int slot : {11, 12, 13, 14})
                s_.PlaySound(slot);
        Circles(f);
        if (f >= 56) RingAndPillar(f);
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        if (f >= 5 && f <= 30 && f % 5 == 0) SpawnMantra(s_, kMantras324, cx, cy, false);
        if (f == 56)
            for (int i = 0; i < 4; ++i)
                SpawnMantra(s_, kMantras324, cx, cy, true);
        UpdateMantras(s_, kMantras324);
        if (f == 1 || (f >= 5 && f <= 30 && f % 5 == 0) || f == st_.lateFrame) SpawnStrike(f);
        UpdateStrikes(f);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        if (f >= 64 && f <= 73) FlashWhite(s_, 60 - 6 * (int64_t{f} - 64));
        // Comes after UpdateStrikes() and so takes the place of a shake set by a strike in the
        // same frame. It starts at 48 and falls by 2 a frame.
        if (f >= 56 && f <= 75) SetShake(s_, 2 * (80 - int64_t{f}));
        s_.HitStop(f, 56, 61, 67);
    }

    void Circles(int f) {
        const int64_t cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        const double turn = Degrees(12.0 * f);
        // 225 at frame 9, 500 at frame 10; the surplus keeps it above 255 until frame 30, and it
        // drops below 0 from frame 52.
        BlendAdd(f < 10 ? 25 * int64_t{f} : 620 - 12 * int64_t{f});
        // The tween gives the quick growth of the first 20 frames; the term in f keeps the circle
        // widening after that.
        const double a = CGameSystem::TweenReal(0.8, 20, TWEEN_EASE_OUT, 3.0, f) + 0.01 * f;
        DrawTransformed(s_, SaturateInt(cx), SaturateInt(cy + 24), a, a / 3, turn, 30);
        const double b = CGameSystem::TweenReal(1.2, 30, TWEEN_EASE_OUT, 3.0, f) + 0.015 * f;
        DrawTransformed(s_, SaturateInt(cx), SaturateInt(cy), b, b / 3, turn, 30);
    }

    // Must not be called before frame 56, from which t counts. The ring reaches strength 0 at t =
    // 12, when its scale is 22; the pillar, fading half as fast, at t = 20.
    void RingAndPillar(int f) {
        const int64_t t = int64_t{f} - 56;
        BlendAdd(480 - 40 * t);
        const double s = 4 + 1.5 * static_cast<double>(t);
        DrawRotatedXY(s_, SaturateInt(s_.TargetX()), SaturateInt(s_.TargetY()), s, s / 3, 0, 51);
        BlendAdd(400 - 20 * t);
        DrawRotatedXY(s_, SaturateInt(s_.TargetCenterX()), SaturateInt(s_.TargetCenterY()), 2.0, 3.0, Degrees(270), 50);
    }

    void SpawnStrike(int f) {
        int index = -1;
        SpellInt* r = s_.SpawnRecord(kStrikeFirst, kStrikeEnd, SPELL_PARTICLE_INTS, &index);
        // With the range full, the strike is left out.
        if (!r) return;
        using namespace strike;
        const bool centred = index == st_.centredStrike;
        int64_t x = int64_t{s_.TargetCenterX()} * 100, y = int64_t{s_.TargetCenterY()} * 100;
        if (!centred) {
            x += SpellRandSigned(st_.spread);
            y += SpellRandSigned(st_.spread);
        }
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        r[kDistance] = 192000;
        // Later strikes come faster: 20300 a frame for one spawned at frame 1, 32000 at frame 40.
        // The first takes ten steps to reach its aim point, the second six.
        r[kApproach] = -20000 - 300 * int64_t{f};
        r[kApproachFactor] = 100;
        // The last strike of 324 comes from above, 15 degrees off the vertical; the others come
        // from a random side.
        r[kDirection] = is324_ && centred ? 28500 : SpellRand(35999);
        r[kDirectionStep] = 0;
        r[kScaleX] = int64_t{SpellRand(1000)} + 30 * int64_t{f} + 2000;
        // Has to stand before kScaleY is derived, so that the tripled line keeps its proportions.
        // At frame 47 the scale is 3410 to 4410 before this line and 10230 to 13230 after it.
        if (is324_ && centred) r[kScaleX] *= 3;
        r[kScaleXFactor] = 100;
        r[kScaleY] = 3 * r[kScaleX];
        r[kScaleYFactor] = 100;
        const double d = Hundredths(r[kDirection]);
        // The angle from the start of the head to the aim point, which is the flight direction. It
        // is not worked out again later, so the line keeps pointing the same way after passing c.
        // Both points are in 1/100 pixel, which does not matter to an angle.
        r[kLineAngle] = CGameSystem::AngleHundredths(
            SaturateInt(x + PolarX(192000, d)), SaturateInt(y + PolarY(192000, d)), SaturateInt(x), SaturateInt(y));
        r[kLineAngleStep] = 0;
        r[kAlpha] = 255;
        r[kAlphaStep] = 0;
        r[kArrival] = 0;
        // The first four strikes of 323 use the blue set.
        r[kSet] = !is324_ && index <= 4 ? 30 : 0;
    }

    // How a glow's heading is drawn: exactly `direction`, `direction` plus a signed random of the range, or a random
    // 0..range (no base).
    enum class Heading { Exact, Jittered, Any };

    // Positions and spread are in 1/100 pixel, angles in 1/100 degree. The braced fields below are
    // evaluated in the order written, so moving one that calls SpellRand changes which random
    // number goes to which field.
    void Glows(int count, int64_t x, int64_t y, int spread, int speedRange, int speedDivisorBase, int64_t direction,
               Heading heading, int directionRange, int directionStep, int scaleRange, int scaleBase,
               int scaleDivisorBase, int scaleDivisorRange, int image) {
        const auto headingOf = [&]() {
            switch (heading) {
            case Heading::Exact:
                return SaturateInt(direction);
            case Heading::Jittered:
                return SaturateInt(direction + SpellRandSigned(directionRange));
            case Heading::Any:
                return SpellRand(directionRange);
            }
            // Reached only with a value outside the three names; the lambda needs a result on that
            // path too.
            return 0;
        };
        for (int i = 0; i < count; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = x + SpellRandSigned(spread),
                       .y = y + SpellRandSigned(spread),
                       .speed = SpellRand(speedRange) + 1000,
                       .speedDivisor = SpellRand(10) + speedDivisorBase,
                       .direction = headingOf(),
                       .directionStep = SpellRandSigned(directionStep),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(scaleRange) + scaleBase,
                       .scaleDivisor = SpellRand(scaleDivisorRange) + scaleDivisorBase,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = image});
    }

    // Each strike is drawn from its state before Step(), while the sprays, flash and shake further
    // down read the state after it. That is why age and count are copied first and read again as
    // stepped and arrival.
    void UpdateStrikes(int f) {
        using namespace strike;
        s_.ForEachLive(kStrikeFirst, kStrikeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int set = r[kSet].Get();
            const int64_t age = r[PARTICLE_AGE], count = r[kArrival];
            const int64_t cx = r[PARTICLE_X], cy = r[PARTICLE_Y];
            const double d = Hundredths(r[kDirection]);
            const double lineAngle = Hundredths(r[kLineAngle]);
            // A negative distance needs no special case: along the same direction it lands beyond
            // the aim point.
            const int64_t mx = cx + PolarX(r[kDistance], d), my = cy + PolarY(r[kDistance], d);
            // The head.
            if (age < 10) {
                BlendAdd(30 * age);
                DrawRotatedXY(s_, SaturateInt(PixelsOf(mx)), SaturateInt(PixelsOf(my)), 15.0, 5.0, lineAngle, set);
            } else {
                // Full until the surplus over 255 is used up: 300 at age 10, 0 at age 20. The
                // scale is still 5 then, so the strength is spent before the scale gets to 0 at
                // age 25.
                BlendAdd(600 - 30 * age);
                const double s = 15 - static_cast<double>(age - 10);
                DrawRotatedXY(s_, SaturateInt(PixelsOf(mx)), SaturateInt(PixelsOf(my)), s, s / 3, lineAngle, set);
            }
            // The glint at the aim point before the strike comes, and after it has passed.
            if (age < 15) {
                // Starts at 0 on age 5 and reaches 180 by age 14. The small core rises three times
                // as steeply and is added twice, which makes it the brightest part.
                BlendAdd(20 * age - 100);
                DrawRotatedXY(s_, SaturateInt(PixelsOf(cx)), SaturateInt(PixelsOf(cy)), 0.5, 1.5, d, set + 11);
                BlendAdd(60 * age - 300);
                DrawRotatedXY(s_, SaturateInt(PixelsOf(cx)), SaturateInt(PixelsOf(cy)), 0.2, 0.6, d, set + 11);
                DrawRotatedXY(s_, SaturateInt(PixelsOf(cx)), SaturateInt(PixelsOf(cy)), 0.2, 0.6, d, set + 11);
            }
            if (count >= 1 && count <= 12) {
                BlendAdd(200 - 16 * count);
                DrawRotated(s_, SaturateInt(PixelsOf(cx)), SaturateInt(PixelsOf(cy)), 4.0, 0, set + 11);
            }
            // Lasts past the wide flash above, which ends at count 12; this one comes to 0 at
            // count 30.
            if (count >= 1) {
                BlendAdd(240 - 8 * count);
                DrawRotated(s_, SaturateInt(PixelsOf(cx)), SaturateInt(PixelsOf(cy)), 1.0, 0, set + 11);
            }
            // The line.
            if (st_.shadow) {
                BlendAlpha(r[kAlpha]);
                plat::SetDrawBright(50, 50, 128);
                DrawRotatedXY(s_, SaturateInt(PixelsOf(mx)), SaturateInt(PixelsOf(my)), r[kScaleX] / 950.0,
                              r[kScaleY] / 950.0, lineAngle, set + 10);
                plat::SetDrawBright(255, 255, 255);
            }
            BlendAdd(r[kAlpha]);
            DrawRotatedXY(s_, SaturateInt(PixelsOf(mx)), SaturateInt(PixelsOf(my)), r[kScaleX] / 1000.0,
                          r[kScaleY] / 1000.0, lineAngle, set + 10);
            // Sparks are shed along the path for ten frames from the age at which the head starts
            // to move: a wide scatter of small ones and a tight one of larger ones.
            if (age >= 10 && age <= 19) {
                Glows(8, mx, my, 2400, 17000, 125, r[kLineAngle], Heading::Exact, 0, 120, 2000, 100, 115, 10, set);
                Glows(4, mx, my, 600, 17000, 125, r[kLineAngle], Heading::Exact, 0, 40, 2000, 500, 110, 5, set);
            }
            // Age grows by one a frame, so each strike bursts once, within 20 pixels of its aim
            // point.
            if (age == 14) {
                const int bx = SaturateInt(cx + SpellRandSigned(2000));
                const int by = SaturateInt(cy + SpellRandSigned(2000));
                s_.SpawnBurst(kBurstFirst, kBurstEnd, bx, by, 120, 16, 800, 15, 9, 6, 5, 420, -30, 560, -30, set + 20);
            }
            Step(r);
            const int64_t stepped = r[PARTICLE_AGE], arrival = r[kArrival];
            // True in a single frame per strike, because the next Step() raises the count to 2.
            if (arrival == 1) {
                // Only the strike spawned at frame 47 can arrive this late: the one of frame 30
                // needs seven steps and is through before 51. It sheds twice the sparks.
                const bool late = is324_ && f >= 51;
                Glows(late ? 20 : 10, cx, cy, 2400, 17000, 115, r[kLineAngle], Heading::Jittered, 3000, 120, 4000, 100,
                      110, 8, 0);
                // A base of 0 with a jitter of nearly a full turn sends these sparks all round,
                // unlike the ones above, which keep within 30 degrees of the flight direction.
                Glows(late ? 40 : 20, cx, cy, 2400, 8000, 115, 0, Heading::Jittered, 35999, 120, 4000, 100, 110, 8, 0);
            }
            // Uses the age after the step and the aim point, not the head: from frame 40 strikes
            // in flight also throw sparks from where they will hit, three times as many in 324
            // from frame 50.
            if (stepped >= 10 && stepped <= 19 && f >= 40) {
                const int count2 = is324_ && f >= 50 ? 24 : 8;
                Glows(count2, cx, cy, 2400, 50000, 125, 0, Heading::Any, 35999, 40, 4000, 500, 110, 5, set);
            }
            // 32 on arrival, then 24, 16, 8 and 0.
            if (arrival >= 1 && arrival <= 5) FlashWhite(s_, 40 - 8 * arrival);
            if (arrival >= 1 && arrival <= st_.shakeLastCount) SetShake(s_, st_.shakeBase - 4 * arrival);
        });
        BlendNone();
    }

    // The order matters. The arrival count is raised before the test that starts it, so a fresh
    // arrival leaves here as 1 and the caller can see it. The distance moves by the approach
    // before that is scaled.
    static void Step(SpellInt* r) {
        using namespace strike;
        ++r[PARTICLE_AGE];
        if (r[kArrival] > 0) ++r[kArrival];
        // The head waits at its start while it fades in and moves from age 10.
        if (r[PARTICLE_AGE] > 9) r[kDistance] += r[kApproach];
        r[kApproach] = ScaleDiv(r[kApproach], r[kApproachFactor], 100);
        r[kDirection] += r[kDirectionStep];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
        r[kLineAngle] += r[kLineAngleStep];
        r[kAlpha] += r[kAlphaStep];
        // The distance seldom lands on 0, so the test is for passing it: a strike of frame 1
        // stands at 9300 after nine steps and at -11000 after ten, and the tenth counts as the
        // arrival.
        if (r[kArrival] == 0 && r[kDistance] < 1) r[kArrival] = 1;
    }

    CSpell& s_;
    bool is324_;
    const StrikeStyle& st_;
};

} // namespace strikes16

int AnimateStrikes(CSpell& spell, int frame, StrikeSpell which) {
    const bool is324 = which == StrikeSpell::Spell324;
    return RunAnimation<strikes16::Strikes>(spell, frame, is324 ? 54 : 48, is324 ? 90 : 76, which);
}

} // namespace character16
