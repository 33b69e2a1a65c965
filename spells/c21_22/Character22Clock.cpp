// Character 22's clock: numerals on flattened rings, swirling lines, rising streaks and the flat clock face.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character22.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <iterator>

namespace character22 {

namespace character22clock {

// The numerals use slots 200 to 299 and the streaks 100 to 199. A record is a plain row of
// integers, so only its range tells which layout below applies: spawn and update have to name the
// same range. Swirl lines take theirs from the caller, who must keep it clear of these two.
constexpr int kNumeralFirst = 200, kNumeralEnd = 300;
constexpr int kStreakFirst = 100, kStreakEnd = 200;

namespace numeral {
constexpr int kRadius = 3;
constexpr int kAngle = 4; // 1/10 degree
constexpr int kScale = 5;
constexpr int kImage = 6;
constexpr int kAlpha = 7;
constexpr int kSpin = 8; // 1 clockwise, 2 against
} // namespace numeral

namespace swirl {
constexpr int kRadius = 3;
constexpr int kAngle = 4;
constexpr int kSpeed = 5;
constexpr int kSpeedPercent = 6;
constexpr int kDirection = 7;
constexpr int kTurn = 8;
constexpr int kScaleX = 9;
constexpr int kScaleY = 10;
constexpr int kAlpha = 11;
constexpr int kScaleXPercent = 12;
constexpr int kScaleYPercent = 13;
constexpr int kImage = 14;
} // namespace swirl

namespace rising {
constexpr int kSpeed = 3;
constexpr int kScaleX = 4;
constexpr int kScaleY = 5;
constexpr int kAlpha = 6;
constexpr int kScaleXPercent = 7;
constexpr int kAngle = 8;
} // namespace rising

// A point at `radius` around (cx, cy) along `radians`, its height divided by `yDivisor`.
void Around(const SpellInt* r, int64_t radius, double radians, int64_t yDivisor, int64_t& x, int64_t& y) {
    // Both parts are widened to 64 bits before the sum, so a large centre cannot wrap an int.
    // Dividing before the centre is added flattens the ring without moving it: radius 24000 at 90
    // degrees with divisor 3 gives the centre plus 8000, which is 80 pixels.
    x = int64_t{PolarX(radius, radians)} + r[PARTICLE_X];
    y = int64_t{PolarY(radius, radians)} / yDivisor + r[PARTICLE_Y];
}

} // namespace character22clock

using namespace character22clock;

// Returns the slot of the new numeral, or -1 when the range has no free record. Alpha starts at 0
// because UpdateNumerals does the fading in. A spin other than 1 or 2 leaves the angle fixed.
int SpawnNumeral(CSpell& spell, int64_t cx, int64_t cy, int radius, int angle, int scale, int image, int spin) {
    int index = -1;
    SpellInt* r = spell.SpawnRecord(kNumeralFirst, kNumeralEnd, SPELL_PARTICLE_INTS, &index);
    if (!r) return -1;
    using namespace numeral;
    r[PARTICLE_X] = cx;
    r[PARTICLE_Y] = cy;
    r[kRadius] = radius;
    r[kAngle] = angle;
    r[kScale] = scale;
    r[kImage] = image;
    r[kAlpha] = 0;
    r[kSpin] = spin;
    return index;
}

// Draws with the stored values first and moves the record on afterwards, so a numeral's first draw
// has alpha 0. With advance false the lambda returns right after drawing: the numerals stay
// visible but stand still, and no sparks are spawned.
void UpdateNumerals(CSpell& spell, const Numerals& n, bool advance) {
    spell.ForEachLive(kNumeralFirst, kNumeralEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        using namespace numeral;
        int64_t x = 0, y = 0;
        Around(r, r[kRadius], Tenths(r[kAngle]), n.yDivisor, x, y);
        const int64_t scale = r[kScale], alpha = r[kAlpha];
        if (spell.system) {
            SpellBlend(plat::kBlendAdd, alpha / n.haloDivisor);
            DrawRotated(spell, SpellPixels(x), SpellPixels(y), static_cast<double>(scale) / 1500, 0, 52);
            SpellBlend(plat::kBlendAdd, alpha);
            DrawRotated(spell, SpellPixels(x), SpellPixels(y), static_cast<double>(scale) / 1000, 0,
                        SaturateInt(r[kImage]));
            SpellBlend(plat::kBlendNone, 255);
        }
        if (!advance) return;
        if (n.sparks)
            SpawnGlow(spell, 6000, 10000,
                      GlowSpawn{.x = x + SpellRandSigned(scale),
                                .y = y + SpellRandSigned(scale),
                                .speed = SaturateInt(SpellRand(scale / 2) + 10),
                                .speedDivisor = SpellRand(10) + 125,
                                .direction = SpellRand(35999),
                                .directionStep = SpellRandSigned(40),
                                .rotation = SpellRand(35999),
                                .rotationStep = SpellRand(400) + 100,
                                .scale = SaturateInt(SpellRand(scale / 3) + 10),
                                .scaleDivisor = SpellRand(5) + 110,
                                .alpha = SaturateInt(alpha),
                                .alphaStep = 0,
                                .image = 57});
        const int64_t age = ++r[PARTICLE_AGE];
        r[kScale] = ScaleDiv(r[kScale], 102, 100);
        // Alpha gains 12 a step up to age 24, is set to exactly 255 at age 25 whatever the steps
        // added up to, then loses 12 a step. It falls below zero after 22 steps (255 - 264 = -9),
        // at age 47, where freeWhenDark releases the slot.
        if (age < 25)
            r[kAlpha] += 12;
        else if (age == 25)
            r[kAlpha] = 255;
        else
            r[kAlpha] -= 12;
        if (n.freeWhenDark && r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        // The turn is proportional to age, so the numeral spins faster and faster: with spinFactor
        // 1, ages 2, 3 and 4 add 2, 3 and 4 tenths, 0.9 degrees together.
        const int64_t turn = n.spinFactor * age;
        if (r[kSpin] == 1) r[kAngle] += turn;
        if (r[kSpin] == 2) r[kAngle] -= turn;
    });
}

// The slot numbers are fixed by the drawing code: DrawFlatClock uses 0, 1 and 3, and the numeral
// sparks use 57. Slot 30 of the swirl lines is in neither table, so a spell that spawns them has
// to supply it.
void LoadSideClockImages(CSpell& spell, std::span<const SpellFile> beforeNumerals,
                         std::span<const SpellFile> afterSparks) {
    static constexpr SpellFile kFace[] = {
        {0, "Clockface01_BL.png"}, {1, "Blur01_BL.png"},       {3, "MagicCircle02_BL.png"},
        {4, "Blur01_CY.png"},      {10, "Blur01_BL.png"},      {11, "Spark01_CY.png"},
        {12, "Spark02_WH.png"},    {20, "Clockface01_BL.png"}, {21, "SRing02Big_BL.png"}};
    static constexpr SpellFile kSparks[] = {{57, "Blur01_OR.png"}, {58, "Spark01_YE.png"}, {59, "Spark02_WH.png"}};
    LoadImageFilesBySlot(spell, kFace, beforeNumerals, kSpellImages);
    LoadNumerals(spell);
    LoadImageFilesBySlot(spell, kSparks, afterSparks, kSpellImages);
}

void SpawnNumeralRings(CSpell& spell, int64_t f, int cx, int baseY) {
    struct Ring {
        int64_t from, to;
        int yOffset, radius, scale, spin;
    };
    static constexpr Ring kRings[] = {
        {.from = 1, .to = 12, .yOffset = 6000, .radius = 24000, .scale = 1200, .spin = 1},
        {.from = 12, .to = 23, .yOffset = 10000, .radius = 48000, .scale = 2400, .spin = 2},
        {.from = 24, .to = 35, .yOffset = 14000, .radius = 88000, .scale = 3200, .spin = 1}};
    for (size_t i = 0; i < 3; ++i) {
        const Ring& ring = kRings[i];
        // Meant for one call per frame, which adds one numeral to each open ring, twelve per ring
        // in the end. At frame 12 the first ring closes and the second opens, so both get one. The
        // first ring has no lower check and relies on f starting at 1.
        if (f > ring.to || (i > 0 && f < ring.from)) continue;
        // The first ring starts from the one o'clock numeral, the others from twelve.
        const int64_t step = i == 0 ? f : f - ring.from;
        // 300 tenths are 30 degrees, one hour on the dial. Step 0 gives -900, straight up, with
        // image 40; step 3 gives 0, to the right, with image 43; step 12 comes back to the top at
        // 2700, again with image 40.
        SpawnNumeral(spell, int64_t{cx} * 100, int64_t{baseY} * 100 - ring.yOffset, ring.radius,
                     SaturateInt(step * 300 - 900), ring.scale, SaturateInt(40 + step % 12), ring.spin);
    }
}

void SpawnSwirlLines(CSpell& spell, int first, int end, int64_t f, int cx, int cy) {
    for (int i = 0; i < 6; ++i) {
        int k = -1;
        SpellInt* r = spell.SpawnRecord(first, end, SPELL_PARTICLE_INTS, &k);
        if (!r) return;
        using namespace swirl;
        r[PARTICLE_X] = int64_t{cx} * 100;
        r[PARTICLE_Y] = int64_t{cy} * 100;
        r[kRadius] = SpellRand(1200) + 12000;
        // Every other line starts on the far side of the circle.
        r[kAngle] = (f - 16) * 1200 + 2000 - SpellRand(4000) + (k % 2 == 1 ? 18000 : 0);
        r[kSpeed] = SpellRand(1200) + 4800;
        r[kSpeedPercent] = 80 - SpellRand(5);
        r[kDirection] = -9000;
        r[kTurn] = 9000;
        r[kScaleX] = SpellRand(1200) + 600;
        r[kScaleY] = SpellRand(800) + 200;
        // Later lines start dimmer: 960 at frame 16, 40 at frame 39. From frame 40 on the value is
        // 0 or less, and UpdateSwirlLines frees such a line on its first pass.
        r[kAlpha] = 1600 - f * 40;
        r[kScaleXPercent] = 90;
        r[kScaleYPercent] = 95 - SpellRand(5);
        r[kImage] = 30;
    }
}

// There is no pause flag, so one call is one frame. PARTICLE_X and PARTICLE_Y hold the circle's
// centre, and it is this centre that drifts upwards while radius and angle stay as spawned. At
// speed 4800 and 80 percent the steps add up to about 4800 / 0.2 = 24000, or 240 pixels.
void UpdateSwirlLines(CSpell& spell, int first, int end) {
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        using namespace swirl;
        if (spell.system) {
            int64_t x = 0, y = 0;
            Around(r, r[kRadius], Hundredths(r[kAngle]), 3, x, y);
            SpellBlend(plat::kBlendAdd, r[kAlpha] / 3);
            spell.system->DrawRotatedImageXY(SpellPixels(x), SpellPixels(y), static_cast<double>(r[kScaleX]) / 1000,
                                             static_cast<double>(r[kScaleY]) / 1000, Hundredths(r[kTurn]),
                                             spell.Image(r[kImage]), 1);
        }
        ++r[PARTICLE_AGE];
        const double heading = Hundredths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], heading);
        r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedPercent], 100);
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXPercent], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYPercent], 100) - 3;
        if (r[kScaleY] <= 0) r[PARTICLE_AGE] = 0;
        r[kAlpha] -= 16;
        if (r[kAlpha] <= 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

void SpawnRisingStreak(CSpell& spell, int64_t centreX, int64_t spread, StreakSpread kind) {
    SpellInt* r = spell.SpawnRecord(kStreakFirst, kStreakEnd);
    if (!r) return;
    using namespace rising;
    const int64_t offset =
        kind == StreakSpread::Offset ? int64_t{SpellRand(2 * spread)} - spread : int64_t{SpellRandSigned(spread)};
    // centreX and spread are whole pixels and become hundredths only here. The start height of
    // 1188 pixels lies below the 1080-pixel screen, so a streak enters through the bottom edge.
    r[PARTICLE_X] = (centreX + offset) * 100;
    r[PARTICLE_Y] = 118800;
    r[kSpeed] = -2000;
    r[kScaleX] = SpellRand(360) + 120;
    r[kScaleY] = SpellRand(240) + 120;
    r[kAlpha] = SpellRand(200) + 100;
    r[kScaleXPercent] = SpellRand(15) + 115;
    r[kAngle] = -9000;
}

void UpdateRisingStreaks(CSpell& spell, int image, bool advance) {
    spell.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        using namespace rising;
        if (spell.system) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            spell.system->DrawRotatedImageXY(
                SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[kScaleX]) / 1000,
                static_cast<double>(r[kScaleY]) / 1000, Hundredths(r[kAngle]), spell.Image(image), 1);
            SpellBlend(plat::kBlendNone, 255);
        }
        if (!advance) return;
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[kSpeed];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXPercent], 100);
        // The streak is drawn at -90 degrees, so kScaleX is its length, which grows, and kScaleY
        // its thickness, which shrinks. Only the thickness frees the slot, not alpha. The fixed 4
        // makes it pass zero instead of levelling off: from 120 that takes about 18 updates of 20
        // pixels each.
        r[kScaleY] = ScaleDiv(r[kScaleY], 100, 105) - 4;
        if (r[kScaleY] < 0) r[PARTICLE_AGE] = 0;
        r[kAlpha] -= 5;
    });
}

// Takes whole pixels, not hundredths. Face and circles turn against each other, and a height of
// one third makes them look laid on the ground. No blend mode is set here, so the caller's mode
// and alpha apply to the glows too.
void DrawFlatClock(CSpell& spell, int cx, int baseY, double r, double scale, double outerScale) {
    const double turn = Degrees(r);
    DrawTransformed(spell, cx, baseY + 60, scale, scale / 3, turn, 0);
    DrawTransformed(spell, cx, baseY + 60, scale, scale / 3, -turn, 3);
    DrawTransformed(spell, cx, baseY + 30, outerScale, outerScale / 3, -turn, 3);
    DrawFlatGlows(spell, cx, baseY);
}

void DrawFlatGlows(CSpell& spell, int x, int y) {
    for (double s : {1.0, 2.0, 8.0})
        DrawRotatedXY(spell, x, y, s, s / 3, 0, 1);
}

} // namespace character22
