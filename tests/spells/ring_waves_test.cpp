// The shared ring waves: each shape's draws, from which bounds and in which order, and the height it derives; a ring
// placed about a point draws its offsets only once it has a record.
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/rings/RingWaves.h"
#include "tests/spells/FieldDraws.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using namespace ringwave;
using spelltest::FieldDraw;
using spelltest::R;
using spelltest::RS;

class RingWaveTest : public spelltest::OneSpellTest {};

TEST_F(RingWaveTest, EachShapeDrawsItsFieldsInOrderAndDerivesItsHeight) {
    constexpr int64_t x = 50000, y = 40000;
    struct Case {
        const char* name;
        std::function<void(CSpell&, int, int)> spawn;
        std::vector<FieldDraw> draws;
        int64_t heightTimes, heightOver; // the height is width x times / over; times 0: it is drawn
    };
    const Case cases[] = {
        {"wide",
         [&](CSpell& s, int a, int b) { Spawn(s, a, b, x, y, Shape::Wide, 1200, 300); },
         {R(kAngle, 35999), RS(kSpin, 600, 100), R(kSpinGrowth, 4, 103), R(kWidth, 1200, 300),
          RS(kWidthGrowth, 5, 100), R(kHeight, 1200, 300), RS(kHeightGrowth, 5, 100), R(kAlphaStep, 32, 32)},
         0, 1},
        {"narrow",
         [&](CSpell& s, int a, int b) { Spawn(s, a, b, x, y, Shape::Narrow, 1200, 300); },
         {R(kAngle, 35999), RS(kSpin, 600, 100), R(kSpinGrowth, 2, 103), R(kWidth, 1200, 300),
          RS(kWidthGrowth, 5, 100), R(kAlphaStep, 24, 24)},
         1, 3},
        {"tall about a point",
         [&](CSpell& s, int a, int b) { SpawnAround(s, a, b, x, y, 12000, 6000, Shape::Tall, 400, 100); },
         {RS(PARTICLE_X, 12000, x), RS(PARTICLE_Y, 6000, y), R(kAngle, 35999), RS(kSpin, 600, 100),
          R(kSpinGrowth, 2, 103), R(kWidth, 400, 100), RS(kWidthGrowth, 5, 100), R(kAlphaStep, 24, 24)},
         3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TakeOnlyFirstRecord();
        plat::ArmRandLog(64);
        c.spawn(*spell, 0, 10);
        plat::DisarmRandLog();
        const SpellInt* r = spell->Particle(1);
        ASSERT_EQ(r[PARTICLE_AGE], 1);
        spelltest::ExpectFieldDraws(r, c.draws);
        if (c.heightTimes != 0) {
            EXPECT_EQ(r[kHeight], r[kWidth] * c.heightTimes / c.heightOver);
            EXPECT_EQ(r[kHeightGrowth], r[kWidthGrowth]);
        }
        EXPECT_EQ(r[kAlpha], 0);
        EXPECT_EQ(r[kFading], 0);
        EXPECT_EQ(r[kPeak], 300);

        // A full range draws nothing and writes nothing.
        plat::ArmRandLog(64);
        c.spawn(*spell, 0, 2);
        plat::DisarmRandLog();
        EXPECT_TRUE(plat::GetRandLog().empty());
        EXPECT_EQ(spell->Particle(2)[PARTICLE_AGE], 0);
    }
}

} // namespace
