// The screen wipe: counter phases, band geometry and colours, draw order and the streak particles.
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::LoggedOps;

// Each test gets its own game system from SetUp. The draw log is switched on through the platform
// layer and not through that object, so TearDown turns it off even when an assertion ended the
// test early; otherwise logging would carry on into the next test.
class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override { sys = testsupport::MakeGameSystem(); }
    void TearDown() override { plat::EnableDrawLog(false); }

    // An age of 0 marks a free slot in the overlay pool, so the count is of slots in use and not
    // of the pool's size.
    int LiveStreaks() const {
        int n = 0;
        for (const SystemParticle& p : sys->overlayParticles)
            n += p.age != 0;
        return n;
    }
    // Draws one frame and returns its boxes. Clearing right before the draw keeps earlier frames
    // out of the result. The call also lowers the counter by one, so two calls in a row show two
    // successive phases.
    std::vector<plat::DrawLogEntry> DrawLogged() {
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        sys->DrawTransition();
        return LoggedOps("DrawBox");
    }

    std::unique_ptr<CGameSystem> sys;
};

// The two draw counts are numbers of DrawTransition calls from the start value. With the clamp to
// 66, the first call leaves 65, the 34th leaves 32, which is the covered value, and the 66th
// leaves 0.
struct CounterCase {
    const char* name;
    int style, start;
    int afterFirst, drawsToCovered, drawsToEnd;
    bool draws;
};

class TransitionCounterTest : public TransitionTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(TransitionCounterTest, CountsDownThroughThePhases) {
    const CounterCase& c = GetParam();
    sys->transitionStyle = c.style;
    sys->transitionCounter = c.start;
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    int draws = 0, coveredAt = 0;
    // The limit of 1000 ends the loop if the counter ever stops falling, so the test fails on its
    // draw count instead of hanging.
    while (sys->transitionCounter > 0 && draws < 1000) {
        sys->DrawTransition();
        ++draws;
        if (draws == 1) {
            EXPECT_EQ(sys->transitionCounter, c.afterFirst);
        }
        if (sys->transitionCounter == TRANSITION_COVERED && coveredAt == 0) coveredAt = draws;
    }
    EXPECT_EQ(coveredAt, c.drawsToCovered);
    EXPECT_EQ(draws, c.drawsToEnd);
    EXPECT_EQ(!LoggedOps("DrawBox").empty(), c.draws);
    EXPECT_EQ(LiveStreaks() > 0, c.draws);
    // A finished wipe has to leave the bands zeroed: they are filled at counter 66, so a wipe that
    // starts lower would draw whatever an earlier one left behind.
    for (const TransitionBand& band : sys->transitionBands) {
        EXPECT_EQ(band.height, 0);
        EXPECT_EQ(band.y, 0);
        EXPECT_EQ(band.duration, 0);
    }
}

const CounterCase kCounterCases[] = {
    {"FullWipeIsClampedTo66", 0, TRANSITION_START, 65, 34, 66, true},
    {"TintedStyle", 7, 66, 65, 34, 66, true},
    {"BlackStyle", 9, 70, 65, 34, 66, true},
    // From style 10 on nothing is drawn and the counter is not clamped, yet it still passes the covered value.
    {"HiddenStyleRunsUnclamped", 12, TRANSITION_START, 99, 68, 100, false},
};
INSTANTIATE_TEST_SUITE_P(Counter, TransitionCounterTest, ::testing::ValuesIn(kCounterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransitionTest, CoveringBandsSweepInAndBandZeroIsDrawnLast) {
    plat::SeedRand(21);
    // The expected bands come from the same seed. Rand includes its upper bound, so heights run
    // from 10 to 120 and durations from 4 to 28. The order y, height, duration, band by band, must
    // match the order in which DrawTransition draws its numbers.
    int want[20][3];
    for (auto& b : want) {
        b[0] = plat::Rand(1026);
        b[1] = 10 + plat::Rand(110);
        b[2] = 4 + plat::Rand(24);
    }
    plat::SeedRand(21);
    sys->transitionCounter = TRANSITION_START;
    sys->DrawTransition(); // counter 66: fills the bands
    for (int i = 0; i < 20; ++i) {
        const TransitionBand& b = sys->transitionBands[i];
        EXPECT_EQ((std::vector<int>{b.y, b.height, b.duration}), (std::vector<int>{want[i][0], want[i][1], want[i][2]}))
            << "band " << i;
    }
    while (sys->transitionCounter > 40)
        sys->DrawTransition();

    // Leaves a different blend mode set before the frame, so the kBlendNone found on the rows
    // shows that DrawTransition sets the mode itself.
    plat::SetDrawBlendMode(plat::kBlendAlpha, 100);
    const auto boxes = DrawLogged(); // counter 40
    ASSERT_EQ(boxes.size(), 25u);
    // Bands 33..29, the five screen rows: (y, right end) at 26 frames into the sweep.
    const int rows[5][2] = {{864, 1293}, {648, 0}, {432, 1763}, {216, 1066}, {0, 1666}};
    // The logged values are left, top, right, bottom, colour and fill flag. Five rows of 216 make
    // up the screen height of 1080. The row at 648 has a right end of 0, yet its box is still
    // logged.
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(boxes[k].ints, (std::vector<int>{0, rows[k][0], rows[k][1], rows[k][0] + 216, 0, 1}));
        EXPECT_EQ(boxes[k].blendMode, plat::kBlendNone);
    }
    // Then bands 19 down to 0, each sweeping from the left edge.
    for (int k = 5; k < 25; ++k) {
        // Box 5 belongs to band 19 and box 24 to band 0. The right end depends on the random
        // duration and is left unchecked.
        const TransitionBand& b = sys->transitionBands[24 - k];
        EXPECT_EQ(boxes[k].ints[0], 0);
        EXPECT_EQ(boxes[k].ints[1], b.y);
        EXPECT_EQ(boxes[k].ints[3], b.y + b.height);
    }
    EXPECT_EQ(boxes.back().ints[1], sys->transitionBands[0].y);
}

struct StyleCase {
    int style;
    int red, green, blue; // at e = 16
};

class TransitionStyleTest : public TransitionTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(TransitionStyleTest, RevealingBandsTakeTheStyleColour) {
    const StyleCase& c = GetParam();
    sys->transitionStyle = c.style;
    // The other 19 bands stay zeroed and give no box, hence the single box expected. A duration of
    // 25 starts the withdrawal at counter 25, and 25 - 20 gives the five frames.
    sys->transitionBands[0] = TransitionBand{100, 50, 25};

    sys->transitionCounter = 20; // e = 16, five frames into the band's withdrawal
    auto boxes = DrawLogged();
    ASSERT_EQ(boxes.size(), 1u);
    const int colour = static_cast<int>(plat::GetColour(c.red, c.green, c.blue));
    EXPECT_EQ(boxes[0].ints, (std::vector<int>{691, 100, 1920, 150, colour, 1}));

    // Covered: the whole screen, black at 36, tinted from 35 on.
    sys->transitionCounter = 36;
    boxes = DrawLogged();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].ints, (std::vector<int>{0, 0, 1920, 1080, 0, 1}));
    EXPECT_EQ(sys->transitionCounter, 35);
    boxes = DrawLogged();
    ASSERT_EQ(boxes.size(), 1u);
    // Here e is 36 minus the counter, and each channel is scaled by e / 16: a channel of 80 is 5
    // at counter 35 and reaches 80 at counter 20. The channels in the table are multiples of 16,
    // so the division loses nothing.
    EXPECT_EQ(boxes[0].ints[4], static_cast<int>(plat::GetColour(c.red / 16, c.green / 16, c.blue / 16)));
}

const StyleCase kStyles[] = {{0, 32, 80, 64}, {1, 96, 48, 48}, {2, 64, 32, 96}, {3, 16, 48, 96}, {4, 32, 96, 48},
                             {5, 80, 64, 16}, {6, 96, 48, 16}, {7, 96, 16, 48}, {8, 0, 0, 0},    {9, 0, 0, 0}};
INSTANTIATE_TEST_SUITE_P(Styles, TransitionStyleTest, ::testing::ValuesIn(kStyles),
                         [](const auto& info) { return "style" + std::to_string(info.param.style); });

TEST_F(TransitionTest, StyleTenAndAboveDrawNothing) {
    sys->transitionStyle = 10;
    // The same band and counter give one box in the style test, so the empty log here comes from
    // the style alone.
    sys->transitionBands[0] = TransitionBand{100, 50, 25};
    sys->transitionCounter = 20;
    EXPECT_TRUE(DrawLogged().empty());
    EXPECT_EQ(LiveStreaks(), 0);
    EXPECT_EQ(sys->transitionCounter, 19);
}

TEST_F(TransitionTest, LateStartWithClearedBandsOnlySpawnsStreaks) {
    // The numbers are drawn from the last field of the comparison below to the first, scale
    // divisor before x. Rand(0) can only give 0, but the call keeps its place in the sequence.
    plat::SeedRand(4);
    const int scaleDivisor = 105 + plat::Rand(15);
    const int scale = 400 + plat::Rand(8000);
    const int directionStep = 10 - plat::Rand(20);
    const int direction = 0 - plat::Rand(0);
    const int speedDivisor = 100 + plat::Rand(8);
    const int speed = 4800 + plat::Rand(48000);
    const int y = plat::Rand(108000);
    const int x = -plat::Rand(63359);
    plat::SeedRand(4);

    sys->transitionCounter = 20;
    std::vector<int> spawnedPerFrame;
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    for (int frame = 0; frame < 20; ++frame) {
        const int before = LiveStreaks();
        sys->DrawTransition();
        spawnedPerFrame.push_back(LiveStreaks() - before);
    }
    EXPECT_TRUE(LoggedOps("DrawBox").empty());
    // Counters 20 down to 7 spawn two streaks each, which is 14 frames, and counters 6 down to 1
    // spawn none.
    EXPECT_EQ(spawnedPerFrame, (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(sys->transitionCounter, 0);

    // The first streak still holds its spawn values after 20 draws, so DrawTransition spawns
    // streaks without moving them.
    const SystemParticle& p = sys->overlayParticles[0];
    EXPECT_EQ(
        (std::vector<int>{p.x, p.y, p.speed, p.speedDivisor, p.direction, p.directionStep, p.scale, p.scaleDivisor,
                          p.alpha, p.alphaStep, p.additive}),
        (std::vector<int>{x, y, speed, speedDivisor, direction, directionStep, scale, scaleDivisor, 600, -10, 1}));
    EXPECT_EQ((std::vector<int>{p.haloRed, p.haloGreen, p.haloBlue, p.bodyRed, p.bodyGreen, p.bodyBlue}),
              std::vector<int>(6, 255));
}

} // namespace
