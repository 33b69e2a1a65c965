// Character 22's knives, radial streaks and blood splats.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character22.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace character22 {

namespace character22knives {

// Called by UpdateKnives before the knife moves, so the sparks start where it was just drawn and
// share its alpha. They follow the second direction even in the first phase, which shows early
// where the knife will dart. The first of the six is larger, with a scale from 500 to about 5500
// against 100 to about 1100 for the others.
void KnifeSparks(CSpell& s, const Knives& k, const SpellInt* r) {
    const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y], heading = r[knife::kSecondDirection];
    const int alpha = r[knife::kAlpha].Get();
    for (int i = 0; i < 6; ++i) {
        const int scaleRange = i == 0 ? 5000 : 1000, scaleBase = i == 0 ? 500 : 100;
        SpawnGlow(s, k.glowFirst, k.glowEnd,
                  GlowSpawn{.x = x + SpellRandSigned(1200),
                            .y = y + SpellRandSigned(1200),
                            .speed = SpellRand(5000) + 1000,
                            .speedDivisor = SpellRand(10) + 115,
                            .direction = SaturateInt(heading + SpellRandSigned(1500)),
                            .directionStep = SpellRandSigned(100),
                            .rotation = SpellRand(35999),
                            .rotationStep = SpellRand(400) + 100,
                            .scale = SpellRand(scaleRange) + scaleBase,
                            .scaleDivisor = SpellRand(10) + 115,
                            .alpha = alpha,
                            .alphaStep = 0,
                            .image = 0});
    }
    const int64_t age = r[PARTICLE_AGE];
    // With phaseAge 30 the extra spray covers ages 30 to 33, raising the count from 6 to 11 glows
    // a frame. Its direction is the same heading less 18000, half a turn.
    if (age < k.phaseAge || age > k.phaseAge + 3) return;
    // A spray backwards as the knife darts off.
    for (int i = 0; i < 5; ++i)
        SpawnGlow(s, k.glowFirst, k.glowEnd,
                  GlowSpawn{.x = x + SpellRandSigned(1200),
                            .y = y + SpellRandSigned(1200),
                            .speed = SpellRand(6600) + 1000,
                            .speedDivisor = SpellRand(10) + 125,
                            .direction = SaturateInt(heading + SpellRandSigned(1500) - 18000),
                            .directionStep = SpellRandSigned(100),
                            .rotation = SpellRand(35999),
                            .rotationStep = SpellRand(400) + 100,
                            .scale = SpellRand(2400) + 100,
                            .scaleDivisor = SpellRand(10) + 115,
                            .alpha = alpha,
                            .alphaStep = 0,
                            .image = 0});
}

} // namespace character22knives

using namespace character22knives;

// Both directions start at the throw angle. The first is then bent by firstStep each frame while
// its speed drops to 90 percent; the second waits unchanged for phaseAge. The width and height
// percentages also apply only from then on. When the range is full the knife is left out.
void SpawnKnife(CSpell& spell, const Knives& k, const KnifeSpawn& s) {
    using namespace knife;
    SpellInt* r = spell.SpawnRecord(k.first, k.end);
    if (!r) return;
    r[PARTICLE_X] = s.x;
    r[PARTICLE_Y] = s.y;
    r[kAngle] = s.angle;
    r[kWidth] = s.width;
    r[kHeight] = s.height;
    r[kFirstDirection] = s.angle;
    r[kFirstStep] = s.firstStep;
    r[kFirstSpeed] = s.firstSpeed;
    r[kFirstPercent] = 90;
    r[kSecondDirection] = s.angle;
    r[kSecondStep] = 0;
    r[kSecondSpeed] = s.secondSpeed;
    r[kSecondPercent] = 100;
    r[kWidthPercent] = 200;
    r[kHeightPercent] = 90;
    r[kAlpha] = 0;
}

void UpdateKnives(CSpell& spell, const Knives& k) {
    using namespace knife;
    spell.ForEachLive(k.first, k.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t a = r[PARTICLE_AGE];
        if (spell.system) {
            // The spin runs one full turn backwards, easing onto the drawing angle as the second phase begins.
            const double spin =
                a < k.phaseAge ? CGameSystem::TweenReal(36000, k.phaseAge, TWEEN_EASE_OUT, 3.0, static_cast<int>(a))
                               : 0.0;
            // At the end of the first phase the spin has reached 36000, a whole turn, which looks
            // the same as 0. That is why switching to 0.0 at phaseAge causes no jump in the
            // picture.
            const double theta = Hundredths(static_cast<double>(r[kAngle]) - spin);
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double w = static_cast<double>(r[kWidth]) / 1000, h = static_cast<double>(r[kHeight]) / 1000;
            // The knife is drawn normally first and then once more additively, which keeps its
            // shape solid and brightens it.
            for (int mode : {plat::kBlendAlpha, plat::kBlendAdd}) {
                SpellBlend(mode, r[kAlpha]);
                spell.system->DrawRotatedImageXY(x, y, w, h, theta, spell.Image(k.image), 1);
            }
        }
        if (a < 50) KnifeSparks(spell, k, r);
        // Drawing and sparks used the old age a, while the movement goes by the new age n. Later
        // steps must test n and not the stored age, since that may already have been set to 0 to
        // free the slot.
        const int64_t n = ++r[PARTICLE_AGE];
        const bool second = n >= k.phaseAge;
        const double heading = Hundredths(second ? r[kSecondDirection] : r[kFirstDirection]);
        const int64_t speed = second ? r[kSecondSpeed] : r[kFirstSpeed];
        r[PARTICLE_X] += PolarX(speed, heading);
        r[PARTICLE_Y] += int64_t{PolarY(speed, heading)} / k.yDivisor;
        if (second) {
            // The width doubles every frame and soon leaves the int range: it saturates there, still a line
            // across the screen while the height runs out.
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthPercent], 100);
            // The fixed loss makes the height reach the limit of 10 quickly. A centre knife of
            // height 1290 lasts about 30 updates in this phase with a loss of 5, an actor knife
            // about 25 with a loss of 10.
            r[kHeight] = ScaleDiv(r[kHeight], r[kHeightPercent], 100) - int64_t{k.heightLoss};
            if (r[kHeight] < 10) r[PARTICLE_AGE] = 0;
            r[kSecondDirection] += r[kSecondStep];
            r[kSecondSpeed] = ScaleDiv(r[kSecondSpeed], r[kSecondPercent], 100);
        } else {
            r[kFirstDirection] += r[kFirstStep];
            r[kFirstSpeed] = ScaleDiv(r[kFirstSpeed], r[kFirstPercent], 100);
        }
        // Runs once, after this frame's movement: the first step of the second phase still follows
        // the throw angle, and the climb starts with the next frame. The drawing angle is changed
        // along with the direction so that the knife points the way it flies.
        if (k.turnUp && n == k.phaseAge) {
            r[kSecondDirection] = -9000;
            r[kAngle] = -9000;
        }
        // Alpha passes 255 on the eighth update (8 * 33 = 264) and is not lowered again; the knife
        // vanishes by losing its height, not by fading.
        r[kAlpha] += 33;
    });
    SpellBlend(plat::kBlendNone, 255);
}

namespace streak {
constexpr int kDistance = 3;
constexpr int kAngle = 4;
constexpr int kWidth = 6;
constexpr int kWidthPercent = 7;
constexpr int kLength = 8;
constexpr int kLengthPercent = 9;
constexpr int kImage = 10;
} // namespace streak

// The random angle does two jobs: it places the streak at the given distance from the centre and
// also turns its picture. Position and length stay fixed for its whole life, as the length
// percentage is 100, and only the width changes.
void SpawnRadialStreak(CSpell& spell, int first, int end, int64_t cx, int64_t cy, int distance) {
    using namespace streak;
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = cx;
    r[PARTICLE_Y] = cy;
    r[kDistance] = distance;
    r[kAngle] = SpellRand(35999);
    r[kWidth] = SpellRand(1200) + 800;
    // With the fixed 2 that the update also takes off, a width between 800 and 2000 falls below 10
    // after about 12 to 15 updates.
    r[kWidthPercent] = 72;
    r[kLength] = 24000;
    r[kLengthPercent] = 100;
    r[kImage] = 21;
}

void UpdateRadialStreaks(CSpell& spell, int first, int end, int glowFirst, int glowEnd) {
    using namespace streak;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t angle = r[kAngle];
        const double radians = Hundredths(angle);
        const int64_t px = r[PARTICLE_X] + int64_t{PolarX(r[kDistance], radians)};
        const int64_t py = r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], radians)};
        if (spell.system) {
            const double length = static_cast<double>(r[kLength]) / 1000, w = static_cast<double>(r[kWidth]);
            // Two layers make one streak: its own image at double width, then image 20 at single
            // width as a core. A width of 800 gives factors of 1.6 and 0.8.
            SpellBlend(plat::kBlendAdd, 255);
            spell.system->DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), w / 500, length, radians,
                                             spell.Image(r[kImage]), 1);
            spell.system->DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), w / 1000, length, radians,
                                             spell.Image(20), 1);
        }
        ++r[PARTICLE_AGE];
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthPercent], 100) - 2;
        r[kLength] = ScaleDiv(r[kLength], r[kLengthPercent], 100);
        if (r[kWidth] < 10) r[PARTICLE_AGE] = 0;
        // The glows take the width after shrinking, so they calm down with the streak: 800 becomes
        // 574, which scatters them up to 6888, about 69 pixels. A quarter turn added to the angle
        // points along the streak's long side, and the signed speed sends them both ways. A streak
        // freed just above still gives its last twelve.
        const int64_t w = r[kWidth];
        for (int i = 0; i < 12; ++i)
            SpawnGlow(spell, glowFirst, glowEnd,
                      GlowSpawn{.x = px + SpellRandSigned(12 * w),
                                .y = py + SpellRandSigned(12 * w),
                                .speed = SpellRandSigned(100 * w),
                                .speedDivisor = SpellRand(15) + 120,
                                .direction = SaturateInt(angle + 9000),
                                .directionStep = 0,
                                .rotation = SpellRand(35999),
                                .rotationStep = SpellRand(400) + 100,
                                .scale = SaturateInt(SpellRand(5 * w + 100) + 100),
                                .scaleDivisor = SpellRand(8) + 116,
                                .alpha = 255,
                                .alphaStep = 0,
                                .image = SaturateInt(r[kImage] + 1)});
    });
    SpellBlend(plat::kBlendNone, 255);
}

namespace splat {
constexpr int kSpeed = 3;
constexpr int kSpeedDivisor = 4;
constexpr int kDirection = 5; // 1/10 degree
constexpr int kRotation = 6;  // 1/10 degree
constexpr int kSize = 7;      // 1/800
constexpr int kRotationStep = 8;
constexpr int kSizePercent = 9;
constexpr int kDirectionStep = 10;
constexpr int kAlpha = 11;
constexpr int kAlphaStep = 12;
} // namespace splat

// Rotation step and direction step start at 0, so a splat keeps its angle and flies straight, if
// it moves at all. Without a free slot the splat is skipped.
void SpawnSplat(CSpell& spell, int first, int end, const SplatSpawn& s) {
    using namespace splat;
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = s.x;
    r[PARTICLE_Y] = s.y;
    r[kSpeed] = s.speed;
    r[kSpeedDivisor] = s.speedDivisor;
    r[kDirection] = s.direction;
    r[kRotation] = s.rotation;
    r[kSize] = s.size;
    r[kRotationStep] = 0;
    r[kSizePercent] = 110;
    r[kDirectionStep] = 0;
    r[kAlpha] = s.alpha;
    r[kAlphaStep] = s.alphaStep;
}

void UpdateSplats(CSpell& spell, int first, int end, int image) {
    using namespace splat;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (spell.system) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            spell.system->DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                           static_cast<double>(r[kSize]) / 800, Tenths(r[kRotation]),
                                           spell.Image(image), 1, 0, 1);
        }
        ++r[PARTICLE_AGE];
        const double heading = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], heading);
        r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
        // This field is a divisor, not a percentage as for the knives: 125 leaves 80 percent of
        // the speed, and a larger value brakes harder.
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        r[kDirection] += r[kDirectionStep];
        r[kSize] = ScaleDiv(r[kSize], r[kSizePercent], 100);
        // Reached only by splats spawned very small, since the size percentage does not go below
        // 100 from its start at 110. Larger ones keep their slot after fading, so the range has to
        // hold all that a spell spawns.
        if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
        r[kRotation] += r[kRotationStep];
        // The growth eases out over five updates, 110, 108, 106, 104 and 102 percent, which
        // together enlarge the splat about 1.34 times; from then on its size stands still.
        if (r[kSizePercent] > 100) r[kSizePercent] -= 2;
        r[kAlpha] += r[kAlphaStep];
        // Once faded it stays faded.
        if (r[kAlpha] < 0) r[kAlphaStep] = 0;
    });
    // Reset once after the loop, as the splats all draw additively and whatever comes next should
    // not inherit that mode.
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace character22
