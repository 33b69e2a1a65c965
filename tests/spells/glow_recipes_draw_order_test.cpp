// The shared glow recipes that spawn one glow each: the numbers each draws, from which bounds and in which order, and
// the fields it fixes. A draw out of order would shift every later draw of its callers' frames.
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/glows/MotesAndOrbs.h"
#include "tests/spells/FieldDraws.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using spelltest::FieldDraw;
using spelltest::R;
using spelltest::RS;

// Adds nothing to the base fixture and only gives these tests a suite name of their own. The spell
// under test and TakeOnlyFirstRecord are inherited.
class GlowRecipeTest : public spelltest::OneSpellTest {};

// A field the recipe sets without a draw, either to a constant of its own or to one of the
// caller's arguments.
struct Fixed {
    int field;
    // Sixty-four bits wide, like the x and y constants that several rows put here.
    int64_t value;
};
// Both index the same record array as the speed, direction and scale fields, so one table row can
// mix them freely.
constexpr int kX = PARTICLE_X, kY = PARTICLE_Y;
using namespace glow;

// The feather a spark is shed by: its position, speed and direction are read.
void MakeFeather(SpellInt* f) {
    f[PARTICLE_AGE] = 3;
    // Chosen to differ from the 50000 and 40000 the other recipes are given, so a spark placed
    // around the wrong point fails.
    f[kX] = 70000;
    f[kY] = 30000;
    // Becomes the bound of the spark's own speed draw, so a spark is never faster than the feather
    // that sheds it.
    f[kSpeed] = 2600;
    // Becomes the middle of the spark's direction draw, which spreads 1200 to either side: about
    // 3000 to 5400.
    f[kDirection] = 4200;
}

// Each recipe runs twice: once with a free record, to compare the draws and the stored fields, and
// once with a full range, to show that the random sequence advances by the same count anyway.
// Callers rely on that, since whether a glow finds room must not change the numbers drawn after
// it.
TEST_F(GlowRecipeTest, EachRecipeDrawsItsFieldsInOrderFromItsBounds) {
    using namespace glowlooks;
    // Positions are in hundredths of a pixel, so this is the point 500, 400. The two values differ
    // so that a recipe mixing up x and y fails.
    constexpr int64_t x = 50000, y = 40000;
    struct Case {
        const char* name;
        // Takes the spell, the first record of the range and the record just past its end, and
        // returns the record filled or -1 when none is free. It is a std::function because a
        // lambda with a capture default does not convert to a plain function pointer.
        std::function<int(CSpell&, int, int)> spawn;
        // Listed in the order the draws must happen. A row written out in braces gives field,
        // bound, base and multiplier: with y at 40000, {kY, 60000, y, -1} turns a draw of 15000
        // into 25000, above the point, and {kY, 1080, 0, 100} turns a draw of 540 into 54000, a
        // whole pixel.
        std::vector<FieldDraw> draws;
        // Together with the drawn fields these cover the same thirteen fields in each case,
        // leaving out only the age, which is checked separately. The column, for example, draws
        // eight and fixes five. When a recipe starts or stops drawing a field, move its row from
        // one list to the other.
        std::vector<Fixed> fixed;
    };
    // Arguments differ from the recipes' own constants where possible, to show which numbers the
    // caller controls; the fountain appears twice for that reason. Ground rise takes whole pixels,
    // so 900 and 700 become 90000 and 70000, and its 12 widens the x spread to 240 * 12 = 2880 and
    // the speed bound to 500 * 12 = 6000. Directions are hundredths of a degree, with -9000
    // pointing straight up.
    const Case cases[] = {
        {"column",
         [&](CSpell& s, int a, int b) { return SpawnColumnGlow(s, a, b, x, y, 10); },
         {RS(kX, 2400, x), {kY, 60000, y, -1}, R(kSpeed, 10000, 500), R(kSpeedDivisor, 15, 125), R(kRotation, 35999),
          R(kRotationStep, 400, 100), R(kScale, 4500, 500), R(kScaleDivisor, 10, 115)},
         {{kDirection, -9000}, {kDirectionStep, 0}, {kAlpha, 3000}, {kAlphaStep, -100}, {kImage, 10}}},
        {"halo",
         [&](CSpell& s, int a, int b) { return SpawnHaloGlow(s, a, b, x, y, 5000, 321, 10); },
         {RS(kX, 3000, x), RS(kY, 3000, y), R(kSpeed, 400, 100), R(kSpeedDivisor, 5, 110), RS(kDirection, 35999),
          R(kRotation, 35999), R(kRotationStep, 400, 100), R(kScale, 5000, 100), R(kScaleDivisor, 10, 115)},
         {{kDirectionStep, 0}, {kAlpha, 321}, {kAlphaStep, 0}, {kImage, 10}}},
        {"fountain",
         [&](CSpell& s, int a, int b) { return SpawnFountainGlow(s, a, b, x, y, 2000, 4000, 0, 500); },
         {R(kSpeed, 50000, 4000), R(kSpeedDivisor, 15, 110), RS(kDirection, 500, -9000), RS(kDirectionStep, 100),
          R(kRotation, 35999), R(kRotationStep, 400, 100), R(kScale, 4000, 2000), R(kScaleDivisor, 10, 110)},
         {{kX, x}, {kY, y}, {kAlpha, 255}, {kAlphaStep, 0}, {kImage, 0}}},
        {"fountain, narrow",
         [&](CSpell& s, int a, int b) { return SpawnFountainGlow(s, a, b, x, 118800, 100, 10000, 10, 200); },
         {R(kSpeed, 50000, 4000), R(kSpeedDivisor, 15, 110), RS(kDirection, 200, -9000), RS(kDirectionStep, 100),
          R(kRotation, 35999), R(kRotationStep, 400, 100), R(kScale, 10000, 100), R(kScaleDivisor, 10, 110)},
         {{kX, x}, {kY, 118800}, {kAlpha, 255}, {kAlphaStep, 0}, {kImage, 10}}},
        {"ring burst",
         [&](CSpell& s, int a, int b) { return SpawnRingBurstGlow(s, a, b, x, y, 720, 200, 10); },
         {RS(kX, 1000, x), RS(kY, 1000, y), R(kSpeed, 720, 500), R(kSpeedDivisor, 10, 125), RS(kDirection, 36000),
          RS(kDirectionStep, 100), R(kRotation, 35999), R(kRotationStep, 400, 100), R(kScale, 2400, 100),
          R(kScaleDivisor, 5, 110)},
         {{kAlpha, 200}, {kAlphaStep, 0}, {kImage, 10}}},
        {"fading mote",
         [&](CSpell& s, int a, int b) { return SpawnFadingMote(s, a, b, x, y, 10); },
         {R(kSpeed, 1200, 100), R(kSpeedDivisor, 10, 110), RS(kDirection, 35999), RS(kDirectionStep, 100),
          R(kRotation, 35999), R(kRotationStep, 400, 100), R(kScale, 800, 10), R(kScaleDivisor, 8, 102)},
         {{kX, x}, {kY, y}, {kAlpha, 3000}, {kAlphaStep, -100}, {kImage, 10}}},
        {"sinking",
         [&](CSpell& s, int a, int b) { return SpawnSinkingGlow(s, a, b, x, y, 9000, 10); },
         {RS(kX, 9000, x), RS(kY, 24000, y), R(kSpeed, 1200, 100), R(kSpeedDivisor, 15, 110),
          RS(kDirection, 500, -9000), RS(kDirectionStep, 120), R(kRotation, 35999), R(kRotationStep, 400, 100),
          R(kScale, 1600, 100), R(kScaleDivisor, 10, 106)},
         {{kAlpha, 2000}, {kAlphaStep, -100}, {kImage, 10}}},
        {"left-edge streak",
         [&](CSpell& s, int a, int b) { return SpawnLeftEdgeStreakGlow(s, a, b, 2); },
         {{kY, 1080, 0, 100}, R(kSpeed, 80000, 8000), R(kSpeedDivisor, 15, 110), RS(kDirection, 100),
          RS(kDirectionStep, 100), R(kRotation, 35999), R(kRotationStep, 400, 100), R(kScale, 10000, 100),
          R(kScaleDivisor, 15, 110)},
         {{kX, -19200}, {kAlpha, 1000}, {kAlphaStep, -50}, {kImage, 2}}},
        {"spiral shed",
         [&](CSpell& s, int a, int b) { return SpawnGlow(s, a, b, SpiralShedGlow(x, y, 700, 900, 77, 40)); },
         {RS(kX, 700, x), RS(kY, 700, y), R(kSpeed, 1000, 100), R(kSpeedDivisor, 15, 120), R(kDirection, 35999),
          R(kRotation, 35999), R(kRotationStep, 400, 100), R(kScale, 900, 1000), R(kScaleDivisor, 8, 116)},
         {{kDirectionStep, 0}, {kAlpha, 77}, {kAlphaStep, 0}, {kImage, 40}}},
        {"orb trail spark",
         [&](CSpell& s, int a, int b) {
             // The last argument is the sideways spread alone: x may stray 30000 from the point,
             // while y keeps the recipe's own 20000.
             return SpawnOrbTrailSpark(s, a, b, x, y, 3000, 4500, 0, 5000, 2000, -100, 30000);
         },
         {RS(kX, 30000, x), RS(kY, 20000, y), R(kSpeed, 3000), R(kSpeedDivisor, 10, 102), RS(kDirection, 1200, 4500),
          RS(kDirectionStep, 120), R(kRotation, 35999), R(kRotationStep, 400, 100), R(kScale, 5000, 100),
          R(kScaleDivisor, 10, 115)},
         {{kAlpha, 2000}, {kAlphaStep, -100}, {kImage, 0}}},
        {"orb feather",
         [&](CSpell& s, int a, int b) { return SpawnOrbFeather(s, a, b, x, y, 3000, 4500, 1200, 40); },
         {RS(kX, 10000, x), RS(kY, 10000, y), R(kSpeed, 3000), R(kSpeedDivisor, 10, 105),
          RS(kDirection, 1200, 4500 - 600), RS(kDirectionStep, 120), R(kRotation, 35999),
          R(kRotationStep, 1200, 100), R(kScale, 1200, 100), R(kScaleDivisor, 5, 100), {kAlphaStep, 20, -20, -1}},
         {{kAlpha, 600}, {kImage, 40}}},
        {"feather spark",
         [&](CSpell& s, int a, int b) {
             // Record 20 lies outside both ranges the test spawns into, 0-9 and 0-1, so the
             // feather neither takes a place there nor gets overwritten by the spark.
             SpellInt* feather = s.Particle(20);
             // Filled inside the lambda so that the feather is in place for each of the two
             // spawns, after the records have been prepared for the case.
             MakeFeather(feather);
             return SpawnFeatherSpark(s, a, b, feather, 30, 2000, -100);
         },
         {RS(kX, 1000, 70000), RS(kY, 1000, 30000), R(kSpeed, 2600), R(kSpeedDivisor, 10, 105),
          RS(kDirection, 1200, 4200), RS(kDirectionStep, 120), R(kRotation, 35999), R(kRotationStep, 400, 100),
          R(kScale, 1000, 100), R(kScaleDivisor, 10, 115)},
         {{kAlpha, 2000}, {kAlphaStep, -100}, {kImage, 30}}},
        {"left-edge spark",
         [&](CSpell& s, int a, int b) { return SpawnLeftEdgeSpark(s, a, b, 0); },
         {{kY, 1188, 0, 100}, R(kSpeed, 50000, 4000), R(kSpeedDivisor, 15, 110), RS(kDirection, 500),
          RS(kDirectionStep, 100), R(kRotation, 35999), R(kRotationStep, 400, 100), R(kScale, 10000, 100),
          R(kScaleDivisor, 10, 110)},
         {{kX, -19200}, {kAlpha, 255}, {kAlphaStep, 0}, {kImage, 0}}},
        {"summoning orb",
         [&](CSpell& s, int a, int b) { return SpawnSummoningOrbGlow(s, a, b, x, y, 10); },
         {RS(kX, 8000, x), RS(kY, 8000, y), R(kSpeed, 800, 100), R(kSpeedDivisor, 15, 110),
          RS(kDirection, 500, -9000), RS(kDirectionStep, 100), R(kRotation, 35999), R(kRotationStep, 400, 100),
          R(kScale, 1600, 160), R(kScaleDivisor, 10, 106)},
         {{kAlpha, 2000}, {kAlphaStep, -100}, {kImage, 10}}},
        {"ground rise",
         [&](CSpell& s, int a, int b) { return SpawnGroundRiseGlow(s, a, b, 900, 700, 12, 13); },
         {RS(kX, 240 * 12, 90000), RS(kY, 2100, 70000), R(kSpeed, 500 * 12, 500), R(kSpeedDivisor, 15, 110),
          RS(kDirection, 500, -9000), RS(kDirectionStep, 100), R(kRotation, 35999), R(kRotationStep, 400, 100),
          R(kScale, 3300, 100), R(kScaleDivisor, 10, 110)},
         {{kAlpha, 3000}, {kAlphaStep, -100}, {kImage, 13}}},
        {"flung spark",
         [&](CSpell& s, int a, int b) { return SpawnFlungSpark(s, a, b, x, y, 10); },
         {RS(kX, 4000, x), RS(kY, 4000, y), R(kSpeed, 20000, 100), R(kSpeedDivisor, 10, 125), R(kDirection, 35999),
          RS(kDirectionStep, 200), R(kRotation, 35999), R(kRotationStep, 400, 100), R(kScale, 10000, 100),
          R(kScaleDivisor, 10, 115)},
         {{kAlpha, 255}, {kAlphaStep, 0}, {kImage, 10}}},
        {"petal",
         [&](CSpell& s, int a, int b) { return SpawnPetalGlow(s, a, b, x, y, 450, 300, 32); },
         {R(kSpeedDivisor, 10, 115), R(kDirection, 35999), RS(kDirectionStep, 100), R(kRotation, 35999),
          R(kRotationStep, 400, 100), R(kScale, 450, 100), R(kScaleDivisor, 10, 115)},
         {{kX, x}, {kY, y}, {kSpeed, 100}, {kAlpha, 300}, {kAlphaStep, 0}, {kImage, 32}}},
        {"orb drift",
         [&](CSpell& s, int a, int b) { return SpawnOrbDriftGlow(s, a, b, x, y, 40); },
         {RS(kX, 8000, x), RS(kY, 8000, y), R(kSpeed, 800, 100), R(kSpeedDivisor, 15, 110), RS(kDirection, 2000),
          RS(kDirectionStep, 100), R(kRotation, 35999), R(kRotationStep, 400, 100), R(kScale, 1600, 160),
          R(kScaleDivisor, 10, 106)},
         {{kAlpha, 2000}, {kAlphaStep, -100}, {kImage, 40}}},
        {"blast spark",
         [&](CSpell& s, int a, int b) { return SpawnBlastSpark(s, a, b, x, y, 40); },
         {RS(kX, 2000, x), RS(kY, 2000, y), R(kSpeed, 4500, 500), R(kSpeedDivisor, 15, 115), R(kDirection, 35999),
          RS(kDirectionStep, 100), R(kRotation, 35999), R(kRotationStep, 400, 100), R(kScale, 1500, 50),
          R(kScaleDivisor, 8, 112)},
         {{kAlpha, 255}, {kAlphaStep, 0}, {kImage, 40}}},
        {"rising",
         [&](CSpell& s, int a, int b) { return SpawnRisingGlow(s, a, b, x, y, 8000, 2500, 3000, 10); },
         {RS(kX, 8000, x), {kY, 16000, y, -1}, R(kSpeed, 10000, 100), R(kSpeedDivisor, 15, 110),
          RS(kDirection, 500, -9000), RS(kDirectionStep, 100), R(kRotation, 35999), R(kRotationStep, 400, 100),
          R(kScale, 2500, 100), R(kScaleDivisor, 10, 110)},
         {{kAlpha, 3000}, {kAlphaStep, 0}, {kImage, 10}}},
        {"spiral",
         [&](CSpell& s, int a, int b) { return SpawnSpiralGlow(s, a, b, x, y, 700, 5, 400, 10); },
         {RS(kX, 3200, x), RS(kY, 3200, y), R(kSpeed, 1400), R(kSpeedDivisor, 15, 120), R(kDirection, 35999),
          RS(kDirectionStep, 360), R(kRotation, 35999), R(kRotationStep, 400, 100), R(kScale, 580),
          R(kScaleDivisor, 10, 108)},
         {{kAlpha, 400}, {kAlphaStep, 15}, {kImage, 10}}},
        {"flat spark",
         [&](CSpell& s, int a, int b) { return motesorbs::SpawnFlatSpark(s, a, b, x, y, 150, 900, -30, 20); },
         {RS(kX, 1200, x), RS(kY, 1200, y), R(kSpeed, 50, 100), {kSpeedDivisor, 10, 90, -1}, R(kDirection, 36000),
          RS(kDirectionStep, 2000), R(kRotation, 35999), R(kRotationStep, 800, 400), R(kScale, 150, 100),
          {kScaleDivisor, 5, 95, -1}, R(kAlpha, 900, 900)},
         {{kAlphaStep, -30}, {kImage, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before each case: the previous one left record 1 taken, and the checks below
        // count on record 0 being taken and record 1 free.
        TakeOnlyFirstRecord();
        // Armed just around the spawn, so that preparing the records adds nothing to the log.
        plat::ArmRandLog(64);
        const int index = c.spawn(*spell, 0, 10);
        plat::DisarmRandLog();
        // An assertion rather than an expectation, because the index is used to read the record
        // next and -1 would point before the first one. A failure here ends the whole test, so
        // later recipes are not tried.
        ASSERT_EQ(index, 1);
        const SpellInt* g = spell->Particle(index);
        // A new glow starts at age 1, which also marks its record as taken; no frame has run yet
        // to age it further.
        EXPECT_EQ(g[PARTICLE_AGE], 1);
        // Compares the record with the log left by the first spawn, so it has to stay ahead of the
        // second arming.
        spelltest::ExpectFieldDraws(g, c.draws);
        for (const Fixed& f : c.fixed)
            EXPECT_EQ(g[f.field], f.value) << "field " << f.field;

        // A full range writes nothing, yet the numbers are drawn as they are for a free one: they are the spawn's
        // arguments.
        plat::ArmRandLog(64);
        // The range now holds only records 0 and 1, the first taken by the preparation and the
        // second by the spawn above.
        EXPECT_EQ(c.spawn(*spell, 0, 2), -1);
        plat::DisarmRandLog();
        // Equal to one spawn's draws and not two, since arming starts the log afresh.
        EXPECT_EQ(plat::GetRandLog().size(), c.draws.size());
        // Record 2 is the first past the end of the range, so this catches a search that runs one
        // record too far.
        EXPECT_EQ(spell->Particle(2)[PARTICLE_AGE], 0);
    }
}

} // namespace
