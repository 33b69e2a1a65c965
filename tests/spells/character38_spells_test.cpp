// Character 38's press (761, 779) and crescent (762) as the battle builds them: impact and end frames, hit stops and
// the crescent's burst pauses, silent sounds, shakes, the records that are never freed.
#include "tests/spells/FirstFrameFiles.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00761.ogg", "00762.ogg", "00779.ogg"};

constexpr int kCharacter = 38;

class Character38SpellTest : public spelltest::SpellGroupTest {
protected:
    Character38SpellTest() : SpellGroupTest("character38_spells", kSoundNames) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Member(0, kCharacter);
        Enemy(12);
        Act(0, kCharacter, 12);
    }
};

struct Timeline {
    int id, hit, end;
    std::map<int, std::pair<int64_t, int64_t>> waits; // frame: calls, milliseconds
};

const Timeline kTimelines[] = {
    {761, 18, 44, {{20, {1, 50}}, {21, {1, 50}}, {22, {1, 50}}, {23, {1, 50}}}},
    {779, 18, 44, {{20, {1, 50}}, {21, {1, 50}}, {22, {1, 50}}, {23, {1, 50}}}},
    // A burst pause of 35 ms on frames 22, 24, 26 and 28, on top of the 18 ms hit stop of frames 23..27.
    {762,
     24,
     56,
     {{22, {1, 35}}, {23, {1, 18}}, {24, {2, 53}}, {25, {1, 18}}, {26, {2, 53}}, {27, {1, 18}}, {28, {1, 35}}}},
};

// The image files 762 loads on frame 1, in order, each in its slot (its sound is in the test folder).
TEST_F(Character38SpellTest, CrescentImageFilesInOrder) {
    EXPECT_EQ(spelltest::FilesOfFrame1(Make(762)), spelltest::ImageLines({{0, "SlashMoon02_PH"},
                                                                          {1, "Blur01_PU"},
                                                                          {2, "Blur01_PH"},
                                                                          {3, "Spark01_PU"},
                                                                          {4, "Spark02_WH"},
                                                                          {6, "Fog02_PH"},
                                                                          {10, "CLine02_PH"},
                                                                          {11, "CLine02_PU"},
                                                                          {30, "CLine01_PH"}}));
}

TEST_F(Character38SpellTest, ImpactEndWaitsAndNoSound) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        EXPECT_EQ(s.spellId, t.id);
        const spelltest::FrameLog log = spelltest::RunFrames(s, t.hit, t.end, t.end + 10);
        EXPECT_TRUE(log.sounds.empty());
        EXPECT_GT(s.sounds[0], 0);
        EXPECT_EQ(log.waits, t.waits);
    }
}

TEST_F(Character38SpellTest, NoWaitsWhenHitStopsAreOff) {
    system->skipHitStop = 1;
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        EXPECT_TRUE(spelltest::RunFrames(s, t.hit, t.end, t.end).waits.empty());
    }
}

TEST_F(Character38SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes;
    };
    const Case cases[] = {
        {761, {{7, 0}, {8, 0}, {15, 14}, {16, 40}, {35, 2}, {36, 0}}},
        {779, {{7, 0}, {9, 2}, {16, 40}, {36, 0}}},
        {762, {{17, 0}, {18, 0}, {23, 20}, {24, 36}, {33, 36}, {34, 36}, {45, 3}, {46, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, 12345), want);
    }
}

// The full-screen boxes of one frame: the dim (alpha, easing out over its last ten frames) and the white flash
// (additive), as mode and parameter.
TEST_F(Character38SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    constexpr int A = 1, D = 2; // alpha, additive
    const spelltest::ScreenBoxesCase cases[] = {
        {762, 23, {{A, 210}}},          {762, 24, {{A, 210}, {D, 80}}}, {762, 31, {{A, 210}, {D, 10}}},
        {762, 32, {{A, 210}}},          {762, 47, {{A, 189}}},          {766, 19, {{A, 220}}},
        {766, 20, {{A, 220}, {D, 40}}}, {766, 27, {{A, 220}, {D, 5}}},  {766, 28, {{A, 220}}},
        {766, 31, {{A, 198}}},
    };
    spelltest::ExpectScreenBoxesByFrame([&](int id) -> CSpell& { return Make(id); }, cases);
}

// 762's lines from the left edge: the x scale is width x length factor / 100 / 100 in real numbers, so no hundredth
// of the product is cut off. Each line is measured on a 10000-pixel-wide stand-in at its position before the move.
TEST_F(Character38SpellTest, LineLengthKeepsTheFractionOfItsProduct) {
    system->skipHitStop = 1;
    plat::SeedRand(762);
    CSpell& s = MakeThrough(762, 1);
    const int stand = plat::MakeScreen(10000, 4, true);
    const int saved = s.images[30];
    s.images[30] = stand;
    plat::EnableDrawLog(true);
    int measured = 0;
    for (int f = 2; f <= 30; ++f) {
        std::map<int, int64_t> want; // record: expected width in whole pixels of each line live before the frame
        for (int r = 5300; r < 5600; ++r)
            if (Field(s, r, PARTICLE_AGE) >= 1) {
                const double scaleX = static_cast<double>(int64_t{Field(s, r, 7)} * Field(s, r, 13)) / 100 / 100;
                want[r] = 2 * static_cast<int64_t>(10000 * 50 * scaleX) / 100;
            }
        plat::ClearDrawLog();
        s.Animate(f);
        std::vector<int> drawn; // in record order: the older lines and the ones spawned this frame (now age 2)
        for (int r = 5300; r < 5600; ++r)
            if (want.count(r) || Field(s, r, PARTICLE_AGE) == 2) drawn.push_back(r);
        std::vector<int64_t> got;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.image == stand && e.op == "DrawModiGraph") got.push_back(int64_t{e.ints[2]} - e.ints[0]);
        ASSERT_EQ(got.size(), drawn.size()) << "frame " << f;
        for (size_t i = 0; i < drawn.size(); ++i)
            if (const auto it = want.find(drawn[i]); it != want.end()) {
                ++measured;
                EXPECT_NEAR(static_cast<double>(got[i]), static_cast<double>(it->second), 1.0)
                    << "frame " << f << " record " << drawn[i];
            }
    }
    EXPECT_GT(measured, 100);
    plat::EnableDrawLog(false);
    s.images[30] = saved;
    plat::DeleteImage(stand);
}

// The press rests on the target from frame 18 and is never freed; the crescent sweeps off the right edge and stays.
TEST_F(Character38SpellTest, PressAndCrescentStayInTheirRecords) {
    system->skipHitStop = 1;
    {
        CSpell& s = MakeThrough(761, 17);
        EXPECT_EQ(Live(s, 0, 100), 1);
        EXPECT_EQ(Field(s, 0, 3), 0) << "resting on the centre";
        EXPECT_EQ(Field(s, 0, 12), 255);
        for (int f = 19; f <= 200; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 0, 100), 1);
        EXPECT_LT(Field(s, 0, 12), 0);
        EXPECT_EQ(Live(s, 500, 600), 0) << "the four ripples are gone";
    }
    {
        CSpell& s = MakeThrough(762, 19);
        EXPECT_EQ(Live(s, 1, 100), 0);
        for (int f = 20; f <= 200; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 0, 1), 0) << "record 0 is not used";
        EXPECT_EQ(Live(s, 1, 100), 1);
        EXPECT_GT(Field(s, 1, PARTICLE_X), 192000);
    }
}

// 762's crescent, spawned on frame 20 at x -384 px and 240 px above the target's y: 280 px a frame at 12 degrees below
// the horizontal, 6 percent slower and 2.5 degrees higher each frame; it sinks to frame 24, then rises and is past
// the right edge after frame 31. Its position after each frame's move, the y from its spawn.
TEST_F(Character38SpellTest, CrescentArcByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int frame;
        int64_t x, dy, speed;
    };
    const Case cases[] = {
        {20, -11012, 5821, 26320},  {21, 14947, 10165, 24740}, {24, 84530, 15766, 20547},
        {25, 105076, 15587, 19314}, {31, 203452, 362, 13322},  {32, 216121, -3754, 12522},
    };
    CSpell& s = MakeThrough(762, 19);
    int f = 19;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        while (f < c.frame)
            s.Animate(++f);
        EXPECT_EQ(Field(s, 1, PARTICLE_X), c.x);
        EXPECT_EQ(Field(s, 1, PARTICLE_Y) - (int64_t{s.TargetY()} * 100 - 24000), c.dy);
        EXPECT_EQ(Field(s, 1, 3), c.speed);
    }
}

// Each burst of 762 lays 24 groups of 8 radial lines and 10 groups of 4 long ones; none is dropped.
TEST_F(Character38SpellTest, BurstRecords) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(762, 22);
    EXPECT_EQ(Live(s, 1000, 2000), 192);
    EXPECT_EQ(Live(s, 2000, 3000), 40);
}

// 761's press by its age a (frame - 7), each parameter clamped to 0..255 by the platform: drawn three times straight
// above the target, 240 px closer a frame until it rests on the centre at age 11, opaque to age 11 and 20 less a
// frame after; from age 10 the flat ring turning 12 degrees a frame as it widens and fades by 32; the blur 1200 px
// above the centre twice in the screen blend, rising by 20 to age 10 and fading by 20 after. The ripples of frames
// 18 to 21 are alpha-blended from 400, 40 less a frame, and go after their draw at 0.
TEST_F(Character38SpellTest, PressLayersByFrame) {
    system->skipHitStop = 1;
    using spelltest::kQuad, spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 100;
    constexpr int D = plat::kBlendAdd;
    const auto p = spelltest::ClampedParam;
    for (int f : {8, 12, 16, 17, 18, 19, 21, 26, 28, 29, 30, 40}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(761, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        const int a = f - 7;
        const double cx = s.TargetX(), cy = s.TargetY(), up = -9000 * 0.0001745329;
        const double distance = std::max(0, 240000 - 24000 * (a - 1));
        std::vector<LayerRow> want;
        for (int i = 0; i < 3; ++i)
            want.push_back({0, false, D, p(a <= 11 ? 255 : 255 - 20 * (a - 11)), kQuad,
                            std::trunc(cx + std::trunc(distance * std::cos(up)) / 100),
                            std::trunc(cy + std::trunc(distance * std::sin(up)) / 100), 0.8, 0.8, up});
        if (a >= 10) {
            const double ring = 1.5 + 0.77 * (a - 10);
            want.push_back(
                {3, false, D, p(400 - 32 * (a - 10)), kTransformed, cx, cy, ring, ring / 3, f * 1200 * 0.0001745329});
        }
        for (int i = 0; i < 2; ++i)
            want.push_back({1, true, D, p(a < 10 ? 20 * a : 200 - 20 * (a - 10)), kRotated, cx, cy - 1200, 8, 0, 0});
        std::vector<int> ripples;
        for (int spawn = 18; spawn <= std::min(f, 21); ++spawn)
            if (400 - 40 * (f - spawn) >= 0) ripples.push_back(p(400 - 40 * (f - spawn)));
        std::vector<spelltest::LayerDraw> got;
        std::vector<int> gotRipples;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f)) {
            if (d.slot == 0 || d.slot == 1 || d.slot == 3) got.push_back(d);
            if (d.slot == 50) {
                EXPECT_EQ(d.e.blendMode, plat::kBlendAlpha);
                gotRipples.push_back(d.e.blendParam);
            }
        }
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
        EXPECT_EQ(gotRipples, ripples);
    }
}

// The glows 761 spawns on a frame (the records its update has aged to 2): 8 off the falling press to age 15, 15 more
// at ages 10 to 15, and on frames 16 to 19 four rising round the target and three anywhere across the screen.
TEST_F(Character38SpellTest, PressGlowsSpawnedByFrame) {
    system->skipHitStop = 1;
    const std::map<int, int> want = {{7, 0},   {8, 8},   {15, 8},  {16, 15}, {17, 30},
                                     {19, 30}, {20, 23}, {22, 23}, {23, 0}};
    CSpell& s = Make(761);
    for (int f = 1; f <= 23; ++f) {
        s.Animate(f);
        if (!want.contains(f)) continue;
        int fresh = 0;
        for (int r = 6000; r < 10000; ++r)
            fresh += Field(s, r, 0) == 2 ? 1 : 0;
        EXPECT_EQ(fresh, want.at(f)) << "frame " << f;
    }
}

} // namespace
