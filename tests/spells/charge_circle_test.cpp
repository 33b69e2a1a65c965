// The charge-circle frame as spells 161 (at the screen centre) and 187 (at the target, with its own numbers) draw
// it, and the layers 168 leaves out: which layers show on which frames, and with which blend parameter.
#include "spells/SpellRegistry.h"
#include "tests/spells/SpellFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ChargeCircleTest : public spelltest::SpellWorldTest {
protected:
    void SetUp() override {
        SpellWorldTest::SetUp();
        system->skipHitStop = 1;
        plat::SetNoRaster(true);
        Put(0, 8);
        Put(12, 101, 100);
        battle->actorSlot = 0;
        battle->actorUnitId = 8;
        battle->targetSlot = 12;
    }
    void TearDown() override {
        plat::SetNoRaster(false);
        SpellWorldTest::TearDown();
    }
};

TEST_F(ChargeCircleTest, LayersShowOnTheirOwnFramesAndRamps) {
    struct Case {
        int id, frame, slot; // image slot of the layer
        int draws, param;    // draws of that image in the frame, and the blend parameter of the first
        int lastParam = -1;  // and of the last (-1: not checked)
        // The first draw's scale and angle (scale 0: not checked).
        double scale = 0, radians = 0;
    };
    // 187's crystal grows from 2.33 a quarter turned back; its trio opens from frame 40.
    constexpr double kDegree = 0.01745329;
    constexpr double kCrystal70 = 2.33 + 0.012 * 20, kQuarterBack = -90 * kDegree;
    constexpr double kTrio60 = 0.1 + 0.04 * 20, kTrioTurn60 = 12 * 60 * kDegree;
    // clang-format off
    const Case cases[] = {
        {161, 5, 2, 1, 125},   {187, 5, 2, 1, 125},   // the ring ramps up alike
        {161, 80, 2, 1, 180},  {187, 80, 2, 0, 0},    // 187's ring ends with its charge
        {161, 60, 23, 3, 240}, {187, 60, 23, 3, 240}, // the circle trio
        {161, 49, 23, 0, 0},   {187, 49, 23, 0, 0},
        {161, 70, 21, 2, 250}, {187, 70, 21, 0, 0},  // the shock ring is 161's alone
        {161, 45, 22, 1, 255}, {187, 85, 22, 1, 30}, // the summon circle
        {187, 60, 30, 1, 200}, {187, 49, 30, 0, 0},  // 187's ice crystal from the hit
        {187, 70, 0, 2, 20, 180}, {187, 80, 0, 2, 0, 100}, // 187's balls fade by 12 and 8 a frame from frame 30
        {187, 80, 1, 2, 0, 150},  {187, 60, 7, 1, 240},    // its flash fades from 1350 by 15 and 600 by 6
        {187, 70, 30, 1, 100, -1, kCrystal70, kQuarterBack}, {187, 60, 23, 3, 240, -1, kTrio60, kTrioTurn60},
        // 168's core has no blur and its flash one layer, from 600 down by 10; it has no blur pair
        {168, 100, 1, 1, 200}, {168, 30, 1, 0, 0}, {168, 70, 7, 0, 0}, {168, 60, 20, 0, 0},
        {169, 100, 1, 2, 20, 200}, // 169 keeps the core's blur and the flash of 161
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << " image " << c.slot);
        CSpell& s = Make(c.id);
        s.Animate(1);
        // Stand-in images (the spell releases them): loads happen on frame 1 only.
        s.images[c.slot] = plat::MakeScreen(8, 8, true);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        plat::ClearDrawLog();
        s.Animate(c.frame);
        std::vector<int> params;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.image == s.images[c.slot]) params.push_back(e.blendParam);
        ASSERT_EQ(static_cast<int>(params.size()), c.draws);
        if (c.draws > 0) {
            EXPECT_EQ(params[0], c.param);
            if (c.lastParam >= 0) EXPECT_EQ(params.back(), c.lastParam);
        }
        if (c.scale != 0) {
            const plat::DrawLogEntry* first = nullptr;
            for (const plat::DrawLogEntry& e : plat::GetDrawLog())
                if (e.image == s.images[c.slot]) {
                    first = &e;
                    break;
                }
            ASSERT_NE(first, nullptr);
            ASSERT_EQ(first->reals.size(), 2u);
            EXPECT_NEAR(first->reals[0], c.scale, 1e-9);
            EXPECT_NEAR(first->reals[1], c.radians, 1e-6);
        }
    }
}

} // namespace
