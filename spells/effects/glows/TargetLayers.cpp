// Layers around a point of the battle screen (see the header).
#include "spells/effects/glows/TargetLayers.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

namespace targetlayers {

namespace targetlayers_detail {

// Orbs, streaks and the closing burst all throw their glows into this one range, and shadow orbs
// shed theirs up to the same end. The functions below only spawn into the glow and smoke ranges;
// they neither draw nor advance those records.
constexpr int kGlowFirst = 8000, kGlowEnd = 10000, kGlowImage = 10;
constexpr int kSmokeFirst = 7000, kSmokeEnd = 8000, kSmokeImage = 27;
// Record size of bubbles, lights and fog, whose highest field index is 8. Spawning and updating a
// range have to name the same size, or the walk would not meet the records where they were
// written.
constexpr int kShortInts = 10;

// Orb and streak fields (records of 20 ints).
namespace orb {
constexpr int kDirection = 3; // of its streak, 1/100 degree
constexpr int kSpeed = 4;     // the streak's start speed
constexpr int kSize = 5;
constexpr int kImageBase = 18;
constexpr int kEmit = 19;
} // namespace orb
namespace streak {
constexpr int kSpeed = 3;
constexpr int kSpeedFactor = 4;
constexpr int kDirection = 5; // 1/100 degree
constexpr int kDirectionFactor = 6;
constexpr int kLength = 7;
constexpr int kWidth = 8;
constexpr int kLengthFactor = 9;
constexpr int kWidthFactor = 10;
constexpr int kImageBase = 18;
} // namespace streak
// Bubbles and lights: a point at a distance from an anchor (fields 1, 2) along an angle.
namespace orbit {
constexpr int kRadius = 3;
constexpr int kAngle = 4; // tenths of a degree
constexpr int kSize = 5;
constexpr int kRotation = 6;
constexpr int kRotationStep = 7;
} // namespace orbit
namespace light {
constexpr int kBearing = 3; // tenths of a degree
constexpr int kDistance = 4;
constexpr int kSize = 5;
constexpr int kRotation = 6;
} // namespace light
namespace drift {
constexpr int kDirection = 3; // whole degrees
constexpr int kSpeed = 4;
constexpr int kSize = 5;
constexpr int kRotation = 6; // tenths of a degree
constexpr int kAlpha = 7;
constexpr int kRotationStep = 8;
} // namespace drift
// Ring lines share the fog puff's layout (fogpuff:: in the toolkit) and add a glow flag.
constexpr int kRingGlowFlag = 10;
// A line is freed once its age reaches this, whatever its size or distance.
constexpr int kRingLife = 12;
namespace mark {
constexpr int kSize = 5;
constexpr int kRotation = 6;
constexpr int kAlpha = 7;
} // namespace mark
namespace shadoworb {
constexpr int kSpeed = 3;
constexpr int kSpeedDivisor = 4;
constexpr int kDirection = 5; // tenths of a degree
constexpr int kRotation = 6;
constexpr int kSize = 7;
constexpr int kRotationStep = 8;
constexpr int kSizeDivisor = 9;
} // namespace shadoworb

// The point at `distance` from (ax, ay) along `radians`, in whole pixels.
int OrbitX(int64_t ax, int64_t distance, double radians) {
    // The leading :: matters: without it the name would find this function, which takes the same
    // arguments, and the call would recurse without end.
    return SpellPixels(::OrbitX(ax, distance, radians));
}
int OrbitY(int64_t ay, int64_t distance, double radians) {
    return SpellPixels(::OrbitY(ay, distance, radians, 1));
}
double Over(int64_t v, double d) {
    // The cast comes before the division so that fractions survive: 250 over 1000 is 0.25, not 0.
    return static_cast<double>(v) / d;
}

void SpawnStreak(CSpell& s, const Orbs& o, const SpellInt* r) {
    SpellInt* k = s.SpawnRecord(o.streakFirst, o.streakEnd);
    if (!k) return;
    // Half a turn is added to place the streak behind the orb, two steps of its start speed away.
    // With speed 36000 that is 720 pixels; the first moves are 36000, 28800 and 22752, so the
    // streak passes the orb on its third.
    const double back = Hundredths(r[orb::kDirection] + 18000);
    const int64_t v = r[orb::kSpeed];
    k[PARTICLE_X] = r[PARTICLE_X] + PolarX(2 * v, back);
    k[PARTICLE_Y] = r[PARTICLE_Y] + PolarY(2 * v, back);
    k[streak::kSpeed] = v;
    k[streak::kSpeedFactor] = 80;
    k[streak::kDirection] = r[orb::kDirection];
    // At 100 % the heading never changes, so the streak flies straight, while its length and width
    // shrink by their own factors.
    k[streak::kDirectionFactor] = 100;
    k[streak::kLength] = r[orb::kSize];
    k[streak::kWidth] = r[orb::kSize] / 2;
    k[streak::kLengthFactor] = 97;
    k[streak::kWidthFactor] = 90;
    // Carried over from the orb so that UpdateStreaks can pick the streak image of the same set,
    // at base + 4.
    k[streak::kImageBase] = r[orb::kImageBase];
}

// Glows thrown off an orb: row A small and slow, row B larger and faster.
void OrbGlow(CSpell& s, const SpellInt* r, bool rowB) {
    // The orb's size sets the ranges. At size 1000, row A gets speeds of 500..1500 and scales of
    // 100..433, row B speeds of 500..4500 and scales of 500..2500.
    const int64_t size = r[orb::kSize];
    SpawnGlow(s, kGlowFirst, kGlowEnd,
              {.x = r[PARTICLE_X] + SpellRandSigned(2000),
               .y = r[PARTICLE_Y] + SpellRandSigned(2000),
               .speed = SpellRand(rowB ? 4 * size : size) + 500,
               .speedDivisor = SpellRand(15) + (rowB ? 120 : 115),
               .direction = SpellRand(35999),
               .directionStep = SpellRandSigned(100),
               .rotation = SpellRand(35999),
               .rotationStep = SpellRand(400) + 100,
               .scale = rowB ? SpellRand(2 * size) + 500 : SpellRand(size / 3) + 100,
               .scaleDivisor = SpellRand(10) + 115,
               .alpha = 255,
               .alphaStep = 0,
               .image = kGlowImage});
}

// Glows along a streak: row A fine, row B wide and large.
void StreakGlow(CSpell& s, const SpellInt* k, bool rowB) {
    const int spread = rowB ? 4800 : 2400;
    // The direction stays within one degree of the streak's own, so these glows fly along with it,
    // unlike an orb's, which scatter all round. SaturateInt brings the 64-bit sum back into the
    // int field.
    SpawnGlow(s, kGlowFirst, kGlowEnd,
              {.x = k[PARTICLE_X] + SpellRandSigned(spread),
               .y = k[PARTICLE_Y] + SpellRandSigned(spread),
               .speed = SpellRand(rowB ? 25600 : 6400) + 100,
               .speedDivisor = SpellRand(15) + 110,
               .direction = SaturateInt(k[streak::kDirection] + SpellRandSigned(100)),
               .directionStep = SpellRandSigned(100),
               .rotation = SpellRand(35999),
               .rotationStep = SpellRand(400) + 100,
               .scale = rowB ? SpellRand(7200) + 2400 : SpellRand(640) + 160,
               .scaleDivisor = SpellRand(10) + 106,
               .alpha = 255,
               .alphaStep = 0,
               .image = kGlowImage});
}

} // namespace targetlayers_detail

namespace tl = targetlayers_detail;

// Rises from 0 for ten frames, then falls in a straight line. The two parts meet without a jump
// when base is 10 * (rise + fall): rise 20, fall 5 and base 250 give 180 at frame 9, 200 at frame
// 10 and 0 at frame 50. Later values go negative, as nothing is clamped here.
int64_t Ramp(int frame, int64_t rise, int64_t base, int64_t fall) {
    return frame < 10 ? rise * frame : base - fall * frame;
}

// The blend mode is not reset after the draw, so a caller that needs another one has to set it.
void Glow(CSpell& spell, int64_t param, int x, int y, double scale, int image) {
    BlendAdd(param);
    DrawRotated(spell, x, y, scale, 0, image);
}

// Both circles share one blend parameter from Ramp and are drawn between the begin and end of the
// screen blend, so a new layer has to go inside that pair too. spell.system has to be set.
void ScreenBlendCircles(CSpell& spell, int frame, int x, int y, const Circles& c) {
    CGameSystem& sys = *spell.system;
    const int64_t param = Ramp(frame, c.rise, c.base, c.fall);
    const double turn = CGameSystem::TweenReal(1200.0, 50, TWEEN_EASE_OUT, 4.0, frame);
    sys.BeginScreenBlend();
    SpellBlend(plat::kBlendAdd, param);
    DrawRotated(spell, x, y, c.scale + c.scalePerFrame * frame, Degrees(turn), 0);
    // A negative image slot leaves the magic circle out. The circle turns a steady 10 degrees a
    // frame, apart from the eased turn of the first image, and `flat` cuts its height to a third
    // to lay it on the ground.
    if (c.magicImage >= 0) {
        const double s = c.magicScale + c.magicPerFrame * frame;
        sys.DrawTransformedImage(x, y, s, c.flat ? s / 3 : s, Degrees(10.0 * frame), spell.Image(c.magicImage));
    }
    sys.EndScreenBlend();
}

// Orbs stand still and change by age alone. This function never frees one: from age 26 its blend
// parameter is 0 or less, yet the record stays taken, so a range too small for the whole run drops
// the later orbs.
void UpdateOrbs(CSpell& spell, int frame, int x, int y, const Orbs& o) {
    // Both ends count, and the step of three is measured from frame 0, not from spawnFirst: a
    // window of 4..10 spawns on frames 6 and 9.
    if (frame >= o.spawnFirst && frame <= o.spawnLast && frame % 3 == 0) {
        if (SpellInt* r = spell.SpawnRecord(o.first, o.end)) {
            r[PARTICLE_X] = int64_t{x} * 100 + SpellRandSigned(24000);
            r[PARTICLE_Y] = int64_t{y} * 100 + SpellRandSigned(24000);
            // Values run from 12000 to 47999, past a full turn, which still names one heading for
            // each roll because angles wrap.
            r[tl::orb::kDirection] = SpellRand(35999) + 12000;
            r[tl::orb::kSpeed] = 36000;
            r[tl::orb::kSize] = 1000;
            r[tl::orb::kImageBase] = o.imageBase;
            r[tl::orb::kEmit] = o.emit;
        }
    }
    spell.ForEachLive(o.first, o.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t age = r[PARTICLE_AGE], size = r[tl::orb::kSize], base = r[tl::orb::kImageBase];
        const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
        // Up to age 5 the orb is a small glow gaining 50 a frame; then it opens up with another
        // image and fades by 15 a frame. At size 1000 the larger draw jumps from scale 0.2 to
        // 0.625, and the parameter goes from 250 at age 5 to 300 at age 6.
        if (age <= 5) {
            SpellBlend(plat::kBlendAdd, 50 * age);
            DrawRotated(spell, px, py, tl::Over(size, 5000), 0, SaturateInt(base + 1));
            DrawRotated(spell, px, py, tl::Over(size, 10000), 0, SaturateInt(base + 1));
        } else {
            SpellBlend(plat::kBlendAdd, 390 - 15 * age);
            DrawRotated(spell, px, py, tl::Over(size, 1600), 0, SaturateInt(base + 2));
            DrawRotated(spell, px, py, tl::Over(size, 4000), 0, SaturateInt(base + 1));
        }
        // The age passes 1 once, so each orb gets a single streak. UpdateStreaks has to run after
        // this function for the streak to be drawn in the same frame.
        if (age == 1) tl::SpawnStreak(spell, o, r);
        // Orbs spawned with emit below 1 still send their streak but throw no smoke or glows.
        if (r[tl::orb::kEmit] >= 1) {
            if (age == 4)
                for (int i = 0; i < 30; ++i)
                    spell.SpawnSmokeParticle(tl::kSmokeFirst, tl::kSmokeEnd, r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(),
                                             SaturateInt(size / 60 + 30), 108, 85, 5, 400, -28, tl::kSmokeImage, 0);
            // Six ages with 28 glows each make up to 168 glows for one orb, which is what a change
            // to these counts has to be weighed against in the shared glow range.
            if (age >= 4 && age <= 9) {
                for (int i = 0; i < 16; ++i)
                    tl::OrbGlow(spell, r, false);
                for (int i = 0; i < 12; ++i)
                    tl::OrbGlow(spell, r, true);
            }
        }
        r[PARTICLE_AGE] += 1;
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Draws each streak, moves it, then throws glows from its new place. Streaks are not freed here;
// their blend parameter falls by 20 a frame and reaches 0 at age 15.
void UpdateStreaks(CSpell& spell, const Orbs& o) {
    CGameSystem& sys = *spell.system;
    namespace k = tl::streak;
    spell.ForEachLive(o.streakFirst, o.streakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Hundredths(r[k::kDirection]);
        SpellBlend(plat::kBlendAdd, 300 - 20 * r[PARTICLE_AGE]);
        // The added 1.0 and 0.2 keep the streak from vanishing as its fields shrink. A fresh one
        // of length 1000 and width 500 is drawn at 11.0 by 1.2.
        sys.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                               tl::Over(r[k::kLength], 100) + 1.0, tl::Over(r[k::kWidth], 500) + 0.2, a,
                               spell.Image(r[k::kImageBase] + 4), 1);
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_X] += PolarX(r[k::kSpeed], a);
        r[PARTICLE_Y] += PolarY(r[k::kSpeed], a);
        r[k::kSpeed] = ScaleDiv(r[k::kSpeed], r[k::kSpeedFactor], 100);
        // The factors themselves drop each frame, so the streak brakes harder and harder: 36000
        // keeps 80 % to become 28800, then 79 % to become 22752. Each factor is lowered after its
        // use, which lets the first frame use the spawned value.
        r[k::kSpeedFactor] -= 1;
        r[k::kDirection] = ScaleDiv(r[k::kDirection], r[k::kDirectionFactor], 100);
        r[k::kLength] = ScaleDiv(r[k::kLength], r[k::kLengthFactor], 100);
        r[k::kWidth] = ScaleDiv(r[k::kWidth], r[k::kWidthFactor], 100);
        r[k::kLengthFactor] -= 3;
        r[k::kWidthFactor] -= 1;
        // Read again after the increment, so the counts follow the new age: an age of 2 throws 10
        // fine glows and 4 wide ones. The fine ones run out at age 12 and the wide ones at age 6.
        const int64_t age = r[PARTICLE_AGE];
        if (age >= 1 && age <= 12)
            for (int64_t i = 0; i < 12 - age; ++i)
                tl::StreakGlow(spell, r, false);
        if (age >= 1 && age <= 6)
            for (int64_t i = 0; i < 6 - age; ++i)
                tl::StreakGlow(spell, r, true);
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Bubbles close in on their anchor: the angle is fixed at the spawn while the radius shrinks, so
// each one moves in a straight line. The anchor is copied into the record, so a later change of x
// and y does not move bubbles already in flight.
void UpdateBubbles(CSpell& spell, int frame, int x, int y, const Bubbles& b) {
    namespace k = tl::orbit;
    if (frame >= 0 && frame < b.spawnEnd)
        for (int i = 0; i < b.perFrame; ++i) {
            SpellInt* r = spell.SpawnRecord(b.first, b.end, tl::kShortInts);
            // A full range ends this frame's spawning only; the live bubbles below are still drawn
            // and advanced.
            if (!r) break;
            r[PARTICLE_X] = int64_t{x} * 100;
            r[PARTICLE_Y] = int64_t{y} * 100;
            r[k::kRadius] = SpellRand(24000) + 24000;
            r[k::kAngle] = SpellRand(3599);
            r[k::kSize] = SpellRand(400) + 400;
            r[k::kRotation] = SpellRand(3599);
            // Gives -24..24 tenths of a degree, so bubbles spin either way by at most 2.4 degrees
            // a frame.
            r[k::kRotationStep] = SpellRand(48) - 24;
        }
    spell.ForEachLive(b.first, b.end, tl::kShortInts, [&](SpellInt* r) {
        const double a = Tenths(r[k::kAngle]);
        const int px = tl::OrbitX(r[PARTICLE_X], r[k::kRadius], a), py = tl::OrbitY(r[PARTICLE_Y], r[k::kRadius], a);
        SpellBlend(plat::kBlendAdd, 64);
        DrawRotated(spell, px, py, tl::Over(r[k::kSize], 2500), 0, b.halo);
        SpellBlend(plat::kBlendAdd, 255);
        DrawRotated(spell, px, py, tl::Over(r[k::kSize], 1000), Tenths(r[k::kRotation]), b.ball);
        r[PARTICLE_AGE] += 1;
        r[k::kRadius] = ScaleDiv(r[k::kRadius], 100, 103);
        // The fixed 40 makes the size reach zero instead of levelling off: 600 goes to 500, then
        // to 460. The largest bubble, at 800, lasts about nine updates.
        r[k::kSize] = ScaleDiv(r[k::kSize], 100, 120) - int64_t{40};
        if (r[k::kSize] < 0) r[PARTICLE_AGE] = 0;
        r[k::kRotation] += r[k::kRotationStep];
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Presets for low fog: the vertical speed is cut to a third, which spreads the puffs sideways, and
// each grows 6 % a frame. The same Drift has to go to SpawnDrift and UpdateDrift, since both take
// the range and record size from it.
Drift Fog(int first, int end, DriftDraw draw) {
    return {.first = first,
            .end = end,
            .recordInts = tl::kShortInts,
            .spreadX = 80,
            .spreadY = 80,
            .speedBase = 600,
            .speedRange = 1200,
            .alphaBase = 70,
            .alphaRange = 70,
            .draw = draw,
            .yDivisor = 3,
            .growth = 106,
            .image = 3};
}

void SpawnDrift(CSpell& spell, const Drift& d, int x, int y, int count) {
    namespace k = tl::drift;
    for (int i = 0; i < count; ++i) {
        SpellInt* r = spell.SpawnRecord(d.first, d.end, d.recordInts);
        if (!r) return;
        // Spreads evenly to both sides of the point: x = 400 with spreadX 80 lands in 320..480.
        // The spread is widened before it is doubled so that the product cannot overflow an int.
        r[PARTICLE_X] = (int64_t{x} + d.spreadX - SpellRand(2 * int64_t{d.spreadX})) * 100;
        r[PARTICLE_Y] = (int64_t{y} + d.spreadY - SpellRand(2 * int64_t{d.spreadY})) * 100;
        r[k::kDirection] = SpellRand(359);
        r[k::kSpeed] = SpellRand(d.speedRange) + d.speedBase;
        r[k::kSize] = SpellRand(500) + 500;
        r[k::kRotation] = SpellRand(3599);
        r[k::kAlpha] = SpellRand(d.alphaRange) + d.alphaBase;
        r[k::kRotationStep] = 20 - SpellRand(40);
    }
}

// Draws each puff in one or two passes by its draw mode, then moves, slows, fades and grows it.
// Puffs are not freed here: fog that starts at an alpha of 70..140 reaches 0 after 10 to 20
// updates and keeps its record.
void UpdateDrift(CSpell& spell, const Drift& d) {
    namespace k = tl::drift;
    spell.ForEachLive(d.first, d.end, d.recordInts, [&](SpellInt* r) {
        const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
        const double turn = Tenths(r[k::kRotation]);
        const int64_t alpha = r[k::kAlpha];
        if (d.draw == DriftDraw::Single || d.draw == DriftDraw::SingleHalf) {
            SpellBlend(plat::kBlendAdd, d.draw == DriftDraw::Single ? alpha : alpha / 2);
            DrawRotated(spell, px, py, tl::Over(r[k::kSize], 1000), turn, d.image);
        } else {
            // The multiply pass goes first and lays down the shade; the second pass brightens it
            // at half the alpha and a smaller scale. A size of 600 is drawn at 0.6, then at 0.5.
            SpellBlend(plat::kBlendMul, alpha);
            DrawRotated(spell, px, py, tl::Over(r[k::kSize], 1000), turn, d.image);
            SpellBlend(d.draw == DriftDraw::FogAlpha ? plat::kBlendAlpha : plat::kBlendAdd, alpha / 2);
            DrawRotated(spell, px, py, tl::Over(r[k::kSize], 1200), turn, d.image);
        }
        r[PARTICLE_AGE] += 1;
        const double heading = Degrees(r[k::kDirection]);
        r[PARTICLE_X] += PolarX(r[k::kSpeed], heading);
        // A yDivisor of 0 or less counts as 1, which leaves the vertical speed whole and avoids
        // dividing by zero.
        r[PARTICLE_Y] += PolarY(r[k::kSpeed], heading) / (d.yDivisor > 0 ? d.yDivisor : 1);
        // Speed falls quickly, from 1220 to 1000 in one frame, so a puff covers most of its way
        // early and then hangs while it fades.
        r[k::kSpeed] = ScaleDiv(r[k::kSpeed], 100, 122);
        r[k::kRotation] += r[k::kRotationStep];
        r[k::kAlpha] -= 7;
        r[k::kSize] = ScaleDiv(r[k::kSize], d.growth, 100);
    });
    SpellBlend(plat::kBlendNone, 255);
}

void SpawnRingLines(CSpell& spell, int frame, int x, int y, const RingLines& rl, int count) {
    for (int i = 0; i < count; ++i) {
        SpellInt* r = spell.SpawnRecord(rl.first, rl.end);
        if (!r) return;
        r[PARTICLE_X] = int64_t{x} * 100;
        r[PARTICLE_Y] = int64_t{y} * 100;
        // Rolled in whole pixels, 20 to 220 from the centre, then stored in 1/100 pixel. The other
        // measures derive from it: a radius of 10000 gives a width of 5000 and a height of
        // 100..2100 before the frame's share.
        const int64_t radius = (int64_t{SpellRand(200)} + 20) * 100;
        r[fogpuff::kDistance] = radius;
        r[fogpuff::kWidth] = radius / 2;
        const int64_t w = radius / 100 + SpellRand(radius / 5);
        // Later frames throw taller lines: frame 1 adds nothing, frame 11 adds up to 300. The
        // distance factor's range widens in the same way, by 5 at frame 11.
        r[fogpuff::kHeight] = w + SpellRand(30 * (int64_t{frame} - 1));
        r[fogpuff::kAngle] = SpellRand(3599);
        r[fogpuff::kDistanceFactor] = SpellRand((int64_t{frame} - 1) / 2 + rl.radiusFactorSpread) + rl.radiusFactorBase;
        r[fogpuff::kWidthFactor] = SpellRand(10) + 120;
        r[fogpuff::kHeightFactor] = SpellRand(60) + 100;
        // UpdateRingLines draws the first image only where this is at least 1, so a line spawned
        // without it would show just its second image.
        r[tl::kRingGlowFlag] = 1;
    }
}

void UpdateRingLines(CSpell& spell, const RingLines& rl) {
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(rl.first, rl.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[fogpuff::kAngle]);
        const int px = tl::OrbitX(r[PARTICLE_X], r[fogpuff::kDistance], a);
        const int py = tl::OrbitY(r[PARTICLE_Y], r[fogpuff::kDistance], a);
        const int64_t age = r[PARTICLE_AGE];
        const double sx = tl::Over(r[fogpuff::kWidth], 1000), sy = tl::Over(r[fogpuff::kHeight], 3300);
        SpellBlend(plat::kBlendAdd, 30 * age);
        if (r[tl::kRingGlowFlag] >= 1) sys.DrawRotatedImageXY(px, py, sx, sy, a, spell.Image(rl.firstImage), 1);
        // Core adds a small bright copy. The other choice draws the second image in black, twice
        // over to deepen it, at the size of the glow.
        if (rl.second == RingSecond::Core) {
            SpellBlend(plat::kBlendAdd, 50 * age);
            sys.DrawRotatedImageXY(px, py, tl::Over(r[fogpuff::kWidth], 5000), tl::Over(r[fogpuff::kHeight], 5000), a,
                                   spell.Image(rl.secondImage), 1);
        } else {
            plat::SetDrawBright(0, 0, 0);
            SpellBlend(plat::kBlendAlpha, 50 * age);
            for (int i = 0; i < 2; ++i)
                sys.DrawRotatedImageXY(px, py, sx, sy, a, spell.Image(rl.secondImage), 1);
            // Has to come before the next line's turn, or its glow would be drawn black as well.
            plat::SetDrawBright(255, 255, 255);
        }
        r[PARTICLE_AGE] += 1;
        if (r[PARTICLE_AGE] >= tl::kRingLife) r[PARTICLE_AGE] = 0;
        // Distance, width and height each grow by their own percent, and unlike a streak's, these
        // factors stay fixed for the life of the line.
        r[fogpuff::kDistance] = ScaleDiv(r[fogpuff::kDistance], r[fogpuff::kDistanceFactor], 100);
        r[fogpuff::kWidth] = ScaleDiv(r[fogpuff::kWidth], r[fogpuff::kWidthFactor], 100);
        r[fogpuff::kHeight] = ScaleDiv(r[fogpuff::kHeight], r[fogpuff::kHeightFactor], 100);
    });
    SpellBlend(plat::kBlendNone, 255);
}

void SpawnLights(CSpell& spell, int x, int y, const Lights& l, int count) {
    namespace k = tl::light;
    for (int i = 0; i < count; ++i) {
        SpellInt* r = spell.SpawnRecord(l.first, l.end, tl::kShortInts);
        if (!r) return;
        // Each light gets its own anchor within 150 pixels of the point, and circles that anchor
        // at just 2 to 10 pixels.
        r[PARTICLE_X] = (int64_t{x} + 150 - SpellRand(300)) * 100;
        r[PARTICLE_Y] = (int64_t{y} + 150 - SpellRand(300)) * 100;
        r[k::kBearing] = SpellRand(3599);
        r[k::kDistance] = SpellRand(800) + 200;
        r[k::kSize] = SpellRand(600) + 100;
        r[k::kRotation] = SpellRand(3599);
    }
}

void UpdateLights(CSpell& spell, const Lights& l) {
    namespace k = tl::light;
    spell.ForEachLive(l.first, l.end, tl::kShortInts, [&](SpellInt* r) {
        const double a = Tenths(r[k::kBearing]);
        const int px = tl::OrbitX(r[PARTICLE_X], r[k::kDistance], a),
                  py = tl::OrbitY(r[PARTICLE_Y], r[k::kDistance], a);
        SpellBlend(plat::kBlendAdd, 255);
        DrawRotated(spell, px, py, tl::Over(r[k::kSize], 1000), 0, l.halo);
        // The divisor is a tenth of the halo's, so at size 500 the halo has scale 0.5 and the
        // light image scale 5.
        DrawRotated(spell, px, py, tl::Over(r[k::kSize], 100), Tenths(r[k::kRotation]), l.light);
        r[PARTICLE_AGE] += 1;
        r[k::kDistance] = ScaleDiv(r[k::kDistance], 100, 110);
        // Size 590 goes to 500, then to 488; the fixed 12 carries it below 0, where the record is
        // freed.
        r[k::kSize] = ScaleDiv(r[k::kSize], 100, 118) - int64_t{12};
        if (r[k::kSize] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

void SpawnMarks(CSpell& spell, int frame, int x, int y, const Marks& m, int count) {
    namespace k = tl::mark;
    // The area that marks fall in widens with the frame. Frame is held in 64 bits so that the
    // products below are not worked out in int.
    const int64_t f = frame, spread = m.spreadBase + m.spreadPerFrame * f;
    for (int i = 0; i < count; ++i) {
        SpellInt* r = spell.SpawnRecord(m.first, m.end);
        if (!r) return;
        r[PARTICLE_X] = (x + int64_t{SpellRandSigned(spread)}) * 100;
        r[PARTICLE_Y] = (y + int64_t{SpellRandSigned(spread)} + m.yOffset) * 100;
        // The closing 200 is the least size on frame 0, so even the smallest mark there has scale
        // 0.2; later frames raise both the floor and the range.
        r[k::kSize] = m.sizePerFrame * f + SpellRand(m.sizeRangeBase + m.sizeRangePerFrame * f) + 200;
        r[k::kRotation] = SpellRand(3599);
        r[k::kAlpha] = SpellRand(300) + 300;
    }
}

// Marks keep their place, size and rotation and only fade: an alpha of 300..600 reaches 0 after 12
// to 24 updates. This function does not free the record.
void UpdateMarks(CSpell& spell, const Marks& m) {
    namespace k = tl::mark;
    spell.ForEachLive(m.first, m.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
        DrawRotated(spell, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), tl::Over(r[k::kSize], 1000),
                    Tenths(r[k::kRotation]), m.image);
        r[PARTICLE_AGE] += 1;
        r[k::kAlpha] -= 25;
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Takes x and y already in 1/100 pixel, unlike the spawners above, which convert from whole
// pixels. The record fills fields up to index 9, so o.recordInts has to be at least 10.
void SpawnShadowOrb(CSpell& spell, const ShadowOrbs& o, int64_t x, int64_t y, int speedRange, int64_t sizeBase,
                    int64_t sizeRange) {
    namespace k = tl::shadoworb;
    SpellInt* r = spell.SpawnRecord(o.first, o.end, o.recordInts);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[k::kSpeed] = SpellRand(speedRange);
    r[k::kSpeedDivisor] = SpellRand(15) + 110;
    r[k::kDirection] = SpellRand(3599);
    r[k::kRotation] = SpellRand(3599);
    r[k::kSize] = sizeBase + SpellRand(sizeRange);
    r[k::kRotationStep] = SpellRand(4) + 20;
    r[k::kSizeDivisor] = SpellRand(18) + 112;
}

// Two passes over the same range: the first lays every dark underlay, the second draws the glows
// and advances the records. In a single pass the underlay of a later orb would cover the glow of
// an earlier one beside it. The first pass must leave the records unchanged so that both draw an
// orb at the same place and size.
void UpdateShadowOrbs(CSpell& spell, const ShadowOrbs& o) {
    namespace k = tl::shadoworb;
    spell.ForEachLive(o.first, o.end, o.recordInts, [&](SpellInt* r) {
        const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
        const double turn = Tenths(r[k::kRotation]);
        SpellBlend(plat::kBlendAlpha, 255);
        plat::SetDrawBright(50, 50, 50);
        DrawRotated(spell, px, py, tl::Over(r[k::kSize], 800), turn, o.shadow);
        DrawRotated(spell, px, py, tl::Over(r[k::kSize], 660), turn, o.shadow);
    });
    SpellBlend(plat::kBlendNone, 255);
    // Full brightness has to be back before the second pass, whose glows would otherwise be drawn
    // at 50 too.
    plat::SetDrawBright(255, 255, 255);
    spell.ForEachLive(o.first, o.end, o.recordInts, [&](SpellInt* r) {
        const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
        const double turn = Tenths(r[k::kRotation]);
        const int64_t size = r[k::kSize];
        SpellBlend(plat::kBlendAdd, 33);
        DrawRotated(spell, px, py, tl::Over(size, 660), turn, o.halo);
        SpellBlend(plat::kBlendAdd, 66);
        DrawRotated(spell, px, py, tl::Over(size, 800), turn, o.shadow);
        SpellBlend(plat::kBlendAdd, 255);
        DrawRotated(spell, px, py, tl::Over(size, 1000), turn, o.core);
        // A glowFirst of 0 or less turns shedding off, and orbs of size 330 or smaller shed
        // nothing. The glow is thrown before the move, so it starts where the orb was just drawn.
        if (o.glowFirst > 0 && size > 330)
            glowlooks::SpawnShedGlow(spell, o.glowFirst, tl::kGlowEnd, r[PARTICLE_X], r[PARTICLE_Y], size, o.glowImage);
        r[PARTICLE_AGE] += 1;
        const double heading = Tenths(r[k::kDirection]);
        r[PARTICLE_X] += PolarX(r[k::kSpeed], heading);
        r[PARTICLE_Y] += PolarY(r[k::kSpeed], heading);
        r[k::kSpeed] = ScaleDiv(r[k::kSpeed], 100, r[k::kSpeedDivisor]);
        // With divisor 125, size 1000 goes to 800, then to 767. The record is freed below 10, so
        // the size never reaches a draw as a negative scale.
        r[k::kSize] = ScaleDiv(r[k::kSize], 100, r[k::kSizeDivisor]) - int64_t{33};
        if (r[k::kSize] < 10) r[PARTICLE_AGE] = 0;
        r[k::kRotation] += r[k::kRotationStep];
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Throws `count` glows from one point on each call, faster and larger as the frame rises: at frame
// 10 with speedPerFrame 500 the speed is 100..5100. They go into the shared glow range. Their
// alpha starts at 3000 and loses 100 a step, so it takes 30 steps to reach 0.
void ClosingBurst(CSpell& spell, int frame, int x, int y, int count, int speedPerFrame, int scalePerFrame) {
    const int64_t f = frame;
    for (int i = 0; i < count; ++i)
        SpawnGlow(spell, tl::kGlowFirst, tl::kGlowEnd,
                  {.x = int64_t{x} * 100,
                   .y = int64_t{y} * 100,
                   .speed = SpellRand(speedPerFrame * f) + 100,
                   .speedDivisor = SpellRand(10) + 115,
                   .direction = SpellRandSigned(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(scalePerFrame * f + 1200) + 100,
                   .scaleDivisor = SpellRand(10) + 115,
                   .alpha = 3000,
                   .alphaStep = -100,
                   .image = tl::kGlowImage});
}

} // namespace targetlayers
