// The crescent spells 261 and 266: arc streaks that spiral in onto points around the target and burst there into
// lines, sparks and stars, while lines gather into the target. Both share the record ranges and the burst pieces;
// 266 has four streaks instead of three, coloured sparks that cool as a streak ages, and orbs.
#include "spells/c12_14/Character13.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/gathering/ConvergingLines.h"
#include "spells/effects/strikes/ArcStreak.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <algorithm>

namespace character13 {

namespace character13crescents {

// Both spells use these ranges and the gathering lines' 4000 to 4200. The sparks have their own
// range per spell in Burst: 200 to 1000 for 261, 5100 to 7000 for 266. None may overlap, as the
// field layouts differ.
constexpr int kStreakFirst = 1, kStreakEnd = 100;
constexpr int kAfterFirst = 100, kAfterEnd = 200;
constexpr int kLineFirst = 1000, kLineEnd = 2000;
constexpr int kLongFirst = 2000, kLongEnd = 3000;
constexpr int kStarFirst = 4200, kStarEnd = 5000;
constexpr int kOrbFirst = 5000, kOrbEnd = 5100;

// The gathering lines: four a frame up to frame 25, closing in on the target.
constexpr converginglines::LineSet kGathering = {.first = 4000,
                                                 .end = 4200,
                                                 .recordInts = SPELL_PARTICLE_INTS,
                                                 .lengthRange = 1200,
                                                 .shrinkBase = 120,
                                                 .shrinkRange = 20,
                                                 .lengthDivisor = 0,
                                                 .image = 13,
                                                 .imageRange = 0};

// Line fields (burst lines and long burst lines): centre in 1 and 2.
namespace line {
// kDivisor is read in two ways: short lines divide by it (106 and up), long lines multiply by it
// as a percentage (80 and down). Either way the line gets shorter, but a value meant for one kind
// would make the other grow.
constexpr int kDistance = 3, kSizeX = 4, kSizeY = 5, kAngle = 6, kDivisor = 7, kAlpha = 8, kDistanceStep = 9,
              kSizeXFactor = 10;
}
// Mover fields (sparks, stars, orbs): position in 1 and 2.
namespace mover {
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeDivisor = 9, kDirectionStep = 10;
// Fields 11 and 12 mean alpha for stars but colour for sparks. That works because the two kinds
// live in separate ranges and are stepped by separate functions.
constexpr int kAlpha = 11, kAlphaStep = 12;       // stars
constexpr int kRed = 11, kGreen = 12, kBlue = 13; // sparks
} // namespace mover

// What differs between the two spells' streak bursts.
struct Burst {
    // Arc sparks and burst sparks share this range, so UpdateSparks steps both and a crowd of one
    // kind can leave no room for the other.
    int sparkFirst, sparkEnd;
    int sparkHaloDivisor;                               // the spark's halo scale is size / this
    int burstSparkSpeedMin;                             // the burst sparks' least speed
    int burstSparkRed, burstSparkGreen, burstSparkBlue; // their colour multiplier (white: drawn as they are)
    bool heat;                                          // arc sparks cool from green to violet as the streak ages
    bool orbs;
    arcstreak::Images images;
};
constexpr Burst kBurst261 = {.sparkFirst = 200,
                             .sparkEnd = 1000,
                             .sparkHaloDivisor = 2000,
                             .burstSparkSpeedMin = 500,
                             .burstSparkRed = 255,
                             .burstSparkGreen = 255,
                             .burstSparkBlue = 255,
                             .heat = false,
                             .orbs = false,
                             .images = {.quad = 0, .outerRing = 12, .innerRing = 10, .glow = 4}};
constexpr Burst kBurst266 = {.sparkFirst = 5100,
                             .sparkEnd = 7000,
                             .sparkHaloDivisor = 1500,
                             .burstSparkSpeedMin = 100,
                             .burstSparkRed = 255,
                             .burstSparkGreen = 0,
                             .burstSparkBlue = 255,
                             .heat = true,
                             .orbs = true,
                             .images = {.quad = 0, .outerRing = 12, .innerRing = 10, .glow = 40}};

// Makes no null check: AnimateCrescents261 and AnimateCrescents266 test spell.system before any
// caller of this runs.
CGameSystem& Sys(CSpell& spell) {
    return *spell.system;
}
// Moves by the current speed first, then slows: speed 1000 with divisor 125 moves 1000 hundredths
// of a pixel and leaves 800. The divisor must not be 0; the spawners here set at least 110.
// Turning by kDirectionStep is left to the callers, since orbs do not set that field.
void Move(SpellInt* r) {
    const double d = Tenths(r[mover::kDirection]);
    r[PARTICLE_X] += PolarX(r[mover::kSpeed], d);
    r[PARTICLE_Y] += PolarY(r[mover::kSpeed], d);
    r[mover::kSpeed] = ScaleDiv(r[mover::kSpeed], 100, r[mover::kSpeedDivisor]);
}
// A record whose first int is 0 counts as free. The result is a record index, or -1 when the range
// is full; the frame functions use it as the streak's number to place it.
int FirstFree(const CSpell& spell, int first, int end) {
    for (int i = first; i < end; ++i)
        if (spell.particles.Peek(i * SPELL_PARTICLE_INTS) == 0) return i;
    return -1;
}

// A group of lines around the streak's point: `count` lines sharing a radius, a thickness and a direction.
void SpawnLineGroup(CSpell& spell, const SpellInt* s, bool longLine, int count) {
    // Radius is in pixels here and turned into hundredths below. Long lines start farther out and
    // thicker than short ones.
    const int radius = longLine ? SpellRand(50) + 200 : SpellRand(40) + 120;
    const int thick = longLine ? SpellRand(6) + 24 : SpellRand(4) + 16;
    const int angle = SpellRand(3599);
    for (int i = 0; i < count; ++i) {
        SpellInt* r = longLine ? spell.SpawnRecord(kLongFirst, kLongEnd) : spell.SpawnRecord(kLineFirst, kLineEnd);
        if (!r) continue;
        r[PARTICLE_X] = s[arcstreak::kPointX];
        r[PARTICLE_Y] = s[arcstreak::kPointY];
        // Scatters each line about 10 pixels either side of the group's radius: a radius of 200
        // and a roll of 5 give 195 pixels, stored as 19500.
        r[line::kDistance] = (int64_t{SpellRand(20)} + radius - 10) * 100;
        // The amount taken off is smaller than the least thickness (22 against 24, 12 against 16),
        // so the size stays positive.
        r[line::kSizeX] = longLine ? SpellRand(44) + thick - 22 : SpellRand(24) + thick - 12;
        r[line::kSizeY] = longLine ? SpellRand(1500) + 100 : SpellRand(120) + 5;
        // Within 3 degrees of the group's direction. It may fall below 0, which is harmless for an
        // angle used only through its direction.
        r[line::kAngle] = SpellRand(60) + angle - 30;
        r[line::kDivisor] = longLine ? 80 - SpellRand(20) : SpellRand(10) + 106;
        r[line::kAlpha] = SpellRand(300) + 300;
        r[line::kDistanceStep] = longLine ? SpellRand(2400) + 1200 : SpellRand(1200) + 1200;
        r[line::kSizeXFactor] = longLine ? SpellRand(12) + 90 : SpellRand(12) + 76;
    }
}

// The colour of an arc spark: green-cyan on a young streak, bluer and then violet as it ages.
void HeatColour(SpellInt* r, int64_t age) {
    // The age buys a budget of 30 a frame, spent in stages: 85 on raising blue, 255 on lowering
    // green, 255 on raising red, 128 on lowering blue. Age 5 gives 150, so blue is 255 and green
    // 255 - 65 = 190. Age 15 gives 450, so the colour is 110, 0, 255. From age 25 the budget
    // covers all stages and the colour stays at 255, 0, 127.
    int64_t h = 30 * age;
    int64_t red = 0, green = 255, blue = 170;
    int64_t u = std::min<int64_t>(h, 85);
    blue += u;
    h -= u;
    u = std::min<int64_t>(h, 255);
    green -= u;
    h -= u;
    u = std::min<int64_t>(h, 255);
    red += u;
    h -= u;
    u = std::min<int64_t>(h, 128);
    blue -= u;
    r[mover::kRed] = red;
    r[mover::kGreen] = green;
    r[mover::kBlue] = blue;
}

// Spawns up to 16 sparks around the midpoint of corners 1 and 2 of the shape that Step returned.
// Scatter, speed and size all scale with the streak's inner radius, so the sparks get finer and
// slower as the streak closes in.
void SpawnArcSparks(CSpell& spell, const Burst& b, const SpellInt* s, const arcstreak::Corners& c) {
    const int64_t radius = s[arcstreak::kInnerRadius];
    for (int i = 0; i < 16; ++i) {
        SpellInt* r = spell.SpawnRecord(b.sparkFirst, b.sparkEnd);
        // With the range full, the remaining tries would fail as well, so the batch stops.
        if (!r) return;
        r[PARTICLE_X] = (c.x[1] + c.x[2]) / 2 + SpellRandSigned(radius);
        r[PARTICLE_Y] = (c.y[1] + c.y[2]) / 2 + SpellRandSigned(radius);
        r[mover::kSpeed] = radius / 3 * SpellRand(100) / 100;
        r[mover::kSpeedDivisor] = SpellRand(12) + 112;
        // The streak's angle is in hundredths of a degree and a mover's direction in tenths, hence
        // the division by 10.
        r[mover::kDirection] = s[arcstreak::kAngle] / 10;
        r[mover::kRotation] = SpellRand(3599);
        r[mover::kSize] = radius / 2 * SpellRand(100) / 100 + 40;
        r[mover::kRotationStep] = SpellRand(30) + 10;
        r[mover::kSizeDivisor] = SpellRand(4) + 116;
        r[mover::kDirectionStep] = 0;
        if (b.heat) {
            // Uses the streak's age, not the spark's: the colour is fixed at spawn, and the
            // cooling shows from one batch to the next.
            HeatColour(r, s[PARTICLE_AGE]);
        } else {
            r[mover::kRed] = 255;
            r[mover::kGreen] = 255;
            r[mover::kBlue] = 255;
        }
    }
}

// The direction the burst throws its sparks and stars: back along the side the streak came in from.
int BurstDirection(const SpellInt* s) {
    // Angles from 90 to just under 270 degrees give 210 degrees, the rest 330. The stored angle is
    // compared without wrapping, so 45000 would fall on the 330 side although it points the same
    // way as 9000.
    return s[arcstreak::kAngle] >= 9000 && s[arcstreak::kAngle] <= 26999 ? 2100 : 3300;
}

void SpawnBurstSparks(CSpell& spell, const Burst& b, const SpellInt* s) {
    for (int i = 0; i < 6; ++i) {
        SpellInt* r = spell.SpawnRecord(b.sparkFirst, b.sparkEnd);
        if (!r) return;
        r[PARTICLE_X] = s[arcstreak::kPointX] + SpellRandSigned(12000);
        r[PARTICLE_Y] = s[arcstreak::kPointY] + SpellRandSigned(12000);
        r[mover::kSpeed] = SpellRand(25000) + b.burstSparkSpeedMin;
        r[mover::kSpeedDivisor] = SpellRand(15) + 120;
        // Sparks stay within 20 degrees of the burst direction; the stars spread over 60.
        r[mover::kDirection] = BurstDirection(s) + SpellRandSigned(200);
        r[mover::kRotation] = SpellRand(3599);
        r[mover::kSize] = SpellRand(4000) + 100;
        r[mover::kRotationStep] = SpellRand(100) + 20;
        r[mover::kSizeDivisor] = SpellRand(8) + 125;
        r[mover::kDirectionStep] = 20 - SpellRand(40);
        r[mover::kRed] = b.burstSparkRed;
        r[mover::kGreen] = b.burstSparkGreen;
        r[mover::kBlue] = b.burstSparkBlue;
    }
}

void SpawnStars(CSpell& spell, const SpellInt* s, int frame) {
    for (int i = 0; i < 6; ++i) {
        SpellInt* r = spell.SpawnRecord(kStarFirst, kStarEnd);
        if (!r) return;
        r[PARTICLE_X] = s[arcstreak::kPointX] + SpellRandSigned(12000);
        r[PARTICLE_Y] = s[arcstreak::kPointY] + SpellRandSigned(12000);
        r[mover::kSpeed] = SpellRand(10000);
        r[mover::kSpeedDivisor] = SpellRand(15) + 115;
        const int direction = BurstDirection(s) + SpellRandSigned(600);
        // A small share of the stars, those rolling 0, fly off in any direction; the rest keep to
        // the burst's side.
        r[mover::kDirection] = SpellRand(4) == 0 ? SpellRandSigned(3599) : direction;
        r[mover::kRotation] = SpellRand(3599);
        r[mover::kSize] = SpellRand(1600) + 200;
        r[mover::kRotationStep] = SpellRand(120);
        // The frame term makes later stars shrink faster: it adds 1 at frame 18 and 3 at frame 36.
        r[mover::kSizeDivisor] = SpellRand(5) + frame / 10 + 110;
        r[mover::kDirectionStep] = 0;
        r[mover::kAlpha] = SpellRand(250) + 500;
        r[mover::kAlphaStep] = -20;
    }
}

void SpawnOrb(CSpell& spell, const SpellInt* s) {
    SpellInt* r = spell.SpawnRecord(kOrbFirst, kOrbEnd);
    if (!r) return;
    r[PARTICLE_X] = s[arcstreak::kPointX] + SpellRandSigned(32000);
    r[PARTICLE_Y] = s[arcstreak::kPointY] + SpellRandSigned(32000);
    r[mover::kSpeed] = SpellRand(1200) + 400;
    r[mover::kSpeedDivisor] = SpellRand(15) + 110;
    // Between -60 and -120 degrees, so orbs drift to one side whichever way the streak came in.
    r[mover::kDirection] = -600 - SpellRand(600);
    r[mover::kRotation] = SpellRand(3599);
    r[mover::kSize] = SpellRand(5000) + 100;
    r[mover::kRotationStep] = SpellRand(4) + 20;
    r[mover::kSizeDivisor] = SpellRand(20) + 130;
}

// Every live streak: drawn, advanced, and its spawns of this frame.
void StepStreaks(CSpell& spell, const Burst& b, int frame) {
    spell.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* s) {
        // Step must come first: it draws and advances the streak and returns the corners the arc
        // sparks start from. The burst tests below then read the arrival count as it stands after
        // the step.
        const arcstreak::Corners c = arcstreak::Step(spell, s, b.images, kAfterFirst, kAfterEnd);
        if (arcstreak::Trailing(s)) SpawnArcSparks(spell, b, s, c);
        const int64_t since = s[arcstreak::kSinceArrival];
        // Each frame in this window asks for 80 short and 12 long lines per streak. The windows
        // nest: lines at 5 and 6, sparks and stars up to 7, orbs up to 10, so the burst thins out
        // instead of stopping at once.
        if (since == 5 || since == 6) {
            for (int g = 0; g < 10; ++g)
                SpawnLineGroup(spell, s, false, 8);
            for (int g = 0; g < 4; ++g)
                SpawnLineGroup(spell, s, true, 3);
        }
        if (since >= 5 && since <= 7) {
            SpawnBurstSparks(spell, b, s);
            SpawnStars(spell, s, frame);
        }
        if (b.orbs && since >= 5 && since <= 10) SpawnOrb(spell, s);
    });
}

void UpdateStars(CSpell& spell) {
    CGameSystem& sys = Sys(spell);
    spell.ForEachLive(kStarFirst, kStarEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]);
        const int y = SpellPixels(r[PARTICLE_Y]);
        const double size = static_cast<double>(r[mover::kSize]);
        const double rotation = Tenths(r[mover::kRotation]);
        SpellBlend(plat::kBlendAdd, r[mover::kAlpha] / 3);
        // The random factor, from 0.5 to 1.5, is rolled anew for each draw, so halo and star
        // flicker independently and nothing of it is stored.
        sys.DrawRotatedImage(x, y, size / 700 * (1 + SpellRandSigned(50) / 100.0), rotation, spell.Image(31), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, r[mover::kAlpha] + SpellRandSigned(50));
        sys.DrawRotatedImage(x, y, size / 1000 * (1 + SpellRandSigned(50) / 100.0), rotation, spell.Image(30), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        Move(r);
        r[mover::kDirection] += r[mover::kDirectionStep];
        r[mover::kSize] = ScaleDiv(r[mover::kSize], 100, r[mover::kSizeDivisor]);
        // A star ends at whichever limit comes first, size below 10 or alpha below 0. The fade
        // alone, from 500 at 20 a step, takes 26 steps.
        if (r[mover::kSize] < 10) r[PARTICLE_AGE] = 0;
        r[mover::kRotation] += r[mover::kRotationStep];
        r[mover::kAlpha] += r[mover::kAlphaStep];
        if (r[mover::kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
}

void UpdateSparks(CSpell& spell, const Burst& b) {
    CGameSystem& sys = Sys(spell);
    spell.ForEachLive(b.sparkFirst, b.sparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]);
        const int y = SpellPixels(r[PARTICLE_Y]);
        const double size = static_cast<double>(r[mover::kSize]);
        const double rotation = Tenths(r[mover::kRotation]);
        const int red = r[mover::kRed].Get(), green = r[mover::kGreen].Get(), blue = r[mover::kBlue].Get();
        SpellBlend(plat::kBlendAdd, 128);
        // The halo and the first body take the spark's colour. Brightness must be back at 255
        // before the last draw, which keeps its core untinted, and before anything drawn
        // afterwards.
        plat::SetDrawBright(red, green, blue);
        sys.DrawRotatedImage(x, y, size / b.sparkHaloDivisor, 0, spell.Image(1), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 255);
        plat::SetDrawBright(red * 3 / 2, green * 3 / 2, blue * 3 / 2);
        sys.DrawRotatedImage(x, y, size / 800, rotation, spell.Image(2), 1, 0, 1);
        plat::SetDrawBright(255, 255, 255);
        sys.DrawRotatedImage(x, y, size / 1000, rotation, spell.Image(3), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        Move(r);
        r[mover::kDirection] += r[mover::kDirectionStep];
        // The fixed 3 matters at small sizes, where the percentage alone takes off little: size 12
        // with divisor 120 gives 10 - 3 = 7 and the spark ends.
        r[mover::kSize] = ScaleDiv(r[mover::kSize], 100, r[mover::kSizeDivisor]) - int64_t{3};
        if (r[mover::kSize] < 10) r[PARTICLE_AGE] = 0;
        r[mover::kRotation] += r[mover::kRotationStep];
    });
}

void UpdateOrbs(CSpell& spell) {
    CGameSystem& sys = Sys(spell);
    // Draws the orb with the given image under whatever blend and brightness the caller has set.
    auto draw = [&](SpellInt* r, int halo) {
        const double scale = static_cast<double>(r[mover::kSize]) / 1000;
        const double rotation = Tenths(r[mover::kRotation]);
        const int x = SpellPixels(r[PARTICLE_X]);
        const int y = SpellPixels(r[PARTICLE_Y]);
        sys.DrawRotatedImage(x, y, scale, rotation, spell.Image(halo), 1, 0, 1);
    };
    // Orbs are drawn in two passes so that the dark base of one cannot cover the final glow of
    // another. This pass changes no record; ageing, moving and freeing wait for the second, so
    // both see the same orbs in the same places.
    spell.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAlpha, 255);
        plat::SetDrawBright(50, 50, 50);
        draw(r, 40);
        SpellBlend(plat::kBlendAdd, 255);
        plat::SetDrawBright(255, 255, 255);
        draw(r, 41);
    });
    spell.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, 255);
        draw(r, 40);
        draw(r, 41);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        Move(r);
        r[mover::kRotation] += r[mover::kRotationStep];
        // Size 1000 with divisor 140 becomes 714 - 20 = 694. The fixed 20 hastens the end of small
        // orbs.
        r[mover::kSize] = ScaleDiv(r[mover::kSize], 100, r[mover::kSizeDivisor]) - int64_t{20};
        if (r[mover::kSize] < 10) r[PARTICLE_AGE] = 0;
    });
}

// Puts the image's centre kDistance out from the streak's point and turns it by the same angle, so
// the line lies along its own ray and a growing distance moves it straight outward.
void DrawLine(CSpell& spell, const SpellInt* r, double sx, double sy, int image) {
    const double a = Tenths(r[line::kAngle]);
    const int x = SpellPixels(r[PARTICLE_X] + PolarX(r[line::kDistance], a));
    const int y = SpellPixels(r[PARTICLE_Y] + PolarY(r[line::kDistance], a));
    DrawRotatedXY(spell, x, y, sx, sy, a, image);
}

void UpdateLines(CSpell& spell) {
    // The under-layer for all short lines goes down first, at a quarter of the alpha and about 9
    // percent larger (divided by 92, not 100), so it cannot dull a neighbour's bright line. The
    // records change in the next pass, which needs the same geometry.
    spell.ForEachLive(kLineFirst, kLineEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAlpha, r[line::kAlpha] / 4);
        DrawLine(spell, r, static_cast<double>(r[line::kSizeX]) / 92.0, static_cast<double>(r[line::kSizeY]) / 92.0,
                 20);
    });
    spell.ForEachLive(kLineFirst, kLineEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[line::kAlpha]);
        DrawLine(spell, r, static_cast<double>(r[line::kSizeX]) / 100, static_cast<double>(r[line::kSizeY]) / 100, 21);
        r[PARTICLE_AGE] += 1;
        if (r[PARTICLE_AGE] >= 10) r[PARTICLE_AGE] = 0;
        r[line::kDistance] += r[line::kDistanceStep];
        // Applied after the move, so short lines lose speed as they fly out: a step of 1200 with
        // divisor 110 drops to 1090. Long lines keep their step.
        r[line::kDistanceStep] = ScaleDiv(r[line::kDistanceStep], 100, r[line::kDivisor]);
        r[line::kSizeX] = ScaleDiv(r[line::kSizeX], r[line::kSizeXFactor], 100);
        r[line::kSizeY] = ScaleDiv(r[line::kSizeY], 100, r[line::kDivisor]);
        r[line::kAlpha] -= 50;
    });
    SpellBlend(plat::kBlendNone, 255);
    spell.ForEachLive(kLongFirst, kLongEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[line::kAlpha]);
        // Long lines store kSizeY in thousandths, where short ones use hundredths.
        DrawLine(spell, r, static_cast<double>(r[line::kSizeX]) / 100, static_cast<double>(r[line::kSizeY]) / 1000, 20);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
        r[line::kDistance] += r[line::kDistanceStep];
        r[line::kSizeX] = ScaleDiv(r[line::kSizeX], r[line::kSizeXFactor], 100);
        // Length 1000 at 70 percent becomes 700 - 15 = 685. The subtraction brings the size to 0
        // or below, which frees the record: even the longest line, 1600 at 80 percent, ends after
        // 14 steps, before the age limit of 20.
        r[line::kSizeY] = ScaleDiv(r[line::kSizeY], r[line::kDivisor], 100) - int64_t{15};
        if (r[line::kSizeY] <= 0) r[PARTICLE_AGE] = 0;
        r[line::kAlpha] -= 30;
    });
}

// Update goes on after spawning stops, so lines already on their way finish closing in. The
// target's centre is read anew for each spawn.
void Gather(CSpell& spell, int frame) {
    if (frame <= 25) converginglines::Spawn(spell, kGathering, spell.TargetCenterX(), spell.TargetCenterY(), 4);
    converginglines::Update(spell, kGathering);
}

// A bouncing shake while the streaks burst (every six frames), then a fade from `fadeFrom` over ten frames.
int BurstShake(int frame, int fadeFrom) {
    // From frame 18 the value runs 30, 24, 18, 12, 6, 0 and starts over. The callers' fade starts,
    // 30 and 36, are whole cycles after 18, so the fade begins as a fresh peak; it then loses 3 a
    // frame and its last value is 3.
    if (frame >= 18 && frame < fadeFrom) return 30 - ((frame - 18) % 6) * 6;
    if (frame >= fadeFrom && frame < fadeFrom + 10) return 30 - (frame - fadeFrom) * 3;
    return 0;
}

constexpr SpellFile kImages261[] = {{0, "CLine01_GR"},  {1, "Blur01_GR"},   {2, "Spark01_GR"},  {3, "Spark02_WH"},
                                    {4, "Blur01_GR"},   {10, "SRing01_GR"}, {11, "Blur01_GR"},  {12, "SRing01B_GR"},
                                    {13, "CLine01_GR"}, {20, "CLine02_CY"}, {21, "CLine02_GR"}, {30, "Star01_GR"},
                                    {31, "Blur01_CY"}};
// Slots shared with the table above keep their parts, since the same update functions draw both
// spells. Slots 40 and 41 are the orbs', and 40 is also the streak's glow in kBurst266.
constexpr SpellFile kImages266[] = {{0, "CLine01_GR"},  {1, "Blur01_GR"},   {2, "Spark01_GR"},  {3, "Spark02_WH"},
                                    {4, "Blur01_GR"},   {10, "SRing01_GR"}, {11, "Blur01_GR"},  {12, "SRing01B_GR"},
                                    {13, "CLine01_GR"}, {20, "CLine02_PI"}, {21, "CLine02_PU"}, {30, "Star01_PU"},
                                    {31, "Blur01_PI"},  {40, "Blur01_PU"},  {41, "Ball02_PU"}};

// The streak's start shared by both spells: far out, shrinking to 70 % a frame, pausing 35 ms on arrival.
arcstreak::Start CrescentStart(int64_t x, int64_t y, int angle, int angleStep) {
    // At 70 percent a frame the inner radius of 320000 is about 3100 after 13 steps and 2170 after
    // 14, the first value under arrivalRadius. Changing the radius, the shrink or the arrival
    // radius shifts the bursts against the fixed frames of the shake and the hit stops.
    return {.x = x,
            .y = y,
            .angle = angle,
            .angleStep = angleStep,
            .pivotDistance = 2500,
            .innerRadius = 320000,
            .shrink = 70,
            .lengthScale = 30000,
            .halfWidth = 2000,
            .alpha = 600,
            .alphaStep = -40,
            .glowAlpha = 300,
            .arrivalRadius = 2500,
            .pauseMs = 35};
}

// Stars are updated before StepStreaks and so first appear the frame after they spawn; sparks and
// lines are updated after it and appear at once. Moving a call changes both the layering and this
// delay.
void Frame261(CSpell& spell, int frame) {
    spell.DrawScreenDim(frame, 56, 200);
    if (frame == 1) {
        LoadImageFiles(spell, kImages261, kSpellImageStems);
        spell.LoadSoundAt(0, "Content/se1/Spell/zp_qui_001.mp3");
        spell.PlaySound(0);
    }
    UpdateStars(spell);
    Gather(spell, frame);
    if (frame == 1 || frame == 7 || frame == 13) {
        // Read before Spawn takes a record, since n is meant to be the number of the streak about
        // to start. With earlier streaks still live it runs 1, 2, 3; if one had ended, its number
        // and place would be used again.
        const int n = FirstFree(spell, kStreakFirst, kStreakEnd);
        if (n >= 0) {
            // Streaks 1, 2 and 3 aim 120 pixels left of the target, at its centre and 120 right,
            // each 50 pixels higher than the one before, plus a random offset. Their start angles
            // are 220, 280 and 340 degrees.
            const int64_t x = int64_t{spell.TargetCenterX()} * 100 + n * 12000 - 24000 + SpellRandSigned(8000);
            const int64_t y = int64_t{spell.TargetCenterY()} * 100 + 10000 - n * 5000 + SpellRandSigned(12000);
            arcstreak::Spawn(spell, kStreakFirst, kStreakEnd, CrescentStart(x, y, (n - 1) * 6000 + 22000, 1200));
        }
    }
    StepStreaks(spell, kBurst261, frame);
    arcstreak::UpdateAfterimages(spell, kAfterFirst, kAfterEnd, kBurst261.images.quad);
    UpdateSparks(spell, kBurst261);
    UpdateLines(spell);
    Sys(spell).shakeRequest = BurstShake(frame, 30);
    spell.HitStop(frame, 18, 22, 18);
    // Starts at the frame passed to BurstShake as the start of the fade, so the two numbers belong
    // together; Frame266 pairs 36 with 36 in the same way.
    spell.HitStop(frame, 30, 34, 50);
}

void Frame266(CSpell& spell, int frame) {
    spell.DrawScreenDim(frame, 64, 220);
    if (frame == 1) {
        LoadImageFiles(spell, kImages266, kSpellImageStems);
        spell.LoadSoundAt(0, "Content/se1/Spell/zp_qui_001_1.mp3");
        spell.PlaySound(0);
    }
    // Orbs, lines and stars all come before StepStreaks here, so they lie under the streaks and
    // those spawned in a frame are first drawn in the next.
    UpdateOrbs(spell);
    UpdateLines(spell);
    UpdateStars(spell);
    Gather(spell, frame);
    if (frame == 1 || frame == 7 || frame == 13 || frame == 19) {
        const int n = FirstFree(spell, kStreakFirst, kStreakEnd);
        if (n >= 0) {
            // Four streaks need a wider row: offsets of -180, -60, 60 and 180 pixels across and
            // 75, 25, -25 and -75 down, before the random part. Start angles run from 200 to 380
            // degrees; the last is passed on without wrapping.
            const int64_t x = int64_t{spell.TargetCenterX()} * 100 + 12000 * n - 30000 + SpellRandSigned(8000);
            const int64_t y = int64_t{spell.TargetCenterY()} * 100 + 12500 - 5000 * n + SpellRandSigned(12000);
            arcstreak::Spawn(spell, kStreakFirst, kStreakEnd, CrescentStart(x, y, 20000 + 6000 * (n - 1), 1500));
        }
    }
    StepStreaks(spell, kBurst266, frame);
    arcstreak::UpdateAfterimages(spell, kAfterFirst, kAfterEnd, kBurst266.images.quad);
    UpdateSparks(spell, kBurst266);
    Sys(spell).shakeRequest = BurstShake(frame, 36);
    spell.HitStop(frame, 18, 22, 18);
    spell.HitStop(frame, 36, 40, 50);
}

} // namespace character13crescents

// The end and hit frames are set on every call, even without a system, so FrameResult has them
// when the drawing is skipped. The 56 is repeated in Frame261's DrawScreenDim call and has to
// change with it.
int AnimateCrescents261(CSpell& spell, int frame) {
    using namespace character13crescents;
    spell.endFrame = 56;
    spell.hitFrame = 26;
    if (spell.system) Frame261(spell, frame);
    return spell.FrameResult(frame);
}

// Works as for 261; here the 64 is the number repeated in Frame266's DrawScreenDim call. The later
// hit and end leave room for the fourth streak, which starts at frame 19.
int AnimateCrescents266(CSpell& spell, int frame) {
    using namespace character13crescents;
    spell.endFrame = 64;
    spell.hitFrame = 32;
    if (spell.system) Frame266(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character13
