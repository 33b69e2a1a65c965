// Character 37's spell classes as the battle builds them: impact and end frames, hit stops, silent sounds, shakes, the
// dim and flash boxes, the bolt and orb records.
#include "tests/spells/FirstFrameFiles.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00741.ogg", "00742.ogg", "00743.ogg", "00744.ogg", "00745.ogg",
                                       "00746.ogg", "00747.ogg", "00748.ogg", "00749.ogg", "00750.ogg"};

constexpr int kCharacter = 37;

class Character37SpellTest : public spelltest::SpellGroupTest {
protected:
    Character37SpellTest() : SpellGroupTest("character37_spells", kSoundNames) {}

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
    std::vector<std::tuple<int, int, int>> stops; // first..last frames of 1 wait each, of ms
};

const Timeline kTimelines[] = {
    {741, 28, 72, {{30, 33, 67}}},
    {742, 15, 46, {{15, 19, 67}}},
    {743, 22, 56, {{16, 20, 35}, {28, 30, 67}}},
    {744, 50, 92, {{40, 44, 35}, {54, 57, 67}}},
    {745, 28, 76, {{30, 33, 67}}},
    {746, 20, 58, {}},
    {747, 20, 58, {}},
    {748, 24, 72, {{12, 15, 50}}},
    {749, 12, 44, {}},
    {750, 10, 50, {{6, 10, 35}}},
};

TEST_F(Character37SpellTest, ImpactEndHitStopsAndNoSound) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        EXPECT_EQ(s.spellId, t.id);
        const spelltest::FrameLog log = spelltest::RunFrames(s, t.hit, t.end, t.end + 10);
        EXPECT_TRUE(log.sounds.empty());
        EXPECT_GT(s.sounds[0], 0); // loaded, never played
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (const auto& [first, last, ms] : t.stops)
            for (int f = first; f <= last; ++f)
                stops[f] = {1, ms};
        EXPECT_EQ(log.waits, stops);
    }
}

TEST_F(Character37SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request (12345: left alone)
    };
    const Case cases[] = {
        {741, {{1, 12345}, {29, 12345}, {30, 48}, {49, 48}, {50, 40}, {59, 4}, {60, 12345}}},
        {742, {{13, 0}, {14, 20}, {21, 20}, {22, 40}, {31, 4}, {32, 0}}},
        {743, {{1, 0}, {21, 20}, {22, 52}, {47, 2}, {48, 0}}},
        {744, {{1, 0}, {46, 22}, {47, 60}, {66, 60}, {67, 20}, {86, 1}, {87, 0}}},
        {745, {{29, 0}, {30, 48}, {50, 40}, {59, 4}, {60, 0}}},
        {746, {{15, 0}, {16, 48}, {23, 6}, {24, 0}}},
        {747, {{15, 0}, {16, 48}, {23, 6}, {24, 0}}},
        {748, {{1, 8}, {23, 8}, {24, 8}, {31, 1}, {32, 0}}},
        {749, {{1, 8}, {24, 8}, {31, 1}, {32, 0}}},
        {750, {{1, 1}, {11, 11}, {12, 12345}, {30, 12345}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, 12345), want);
    }
}

// The full-screen boxes of one frame: the dim (alpha) and the white flash (additive), as mode and parameter.
TEST_F(Character37SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    using Box = std::pair<int, int>;
    constexpr int A = 1, D = 2; // alpha, additive
    struct Case {
        int id, frame;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {741, 5, {{A, 110}}},
        {741, 29, {{A, 220}}},
        {741, 30, {{A, 220}, {D, 120}}},
        {741, 37, {{A, 220}, {D, 15}}},
        {741, 38, {{A, 220}}},
        {741, 70, {{A, 44}}},
        {743, 22, {{A, 220}, {D, 100}}},
        {744, 21, {{A, 220}, {D, 5}}},
        {746, 16, {{A, 220}, {D, 50}}},
        {748, 20, {{A, 210}}},
        {742, 22, {{A, 210}, {D, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Make(c.id);
        for (int f = 1; f < c.frame; ++f)
            s.Animate(f);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        s.Animate(c.frame);
        std::vector<Box> boxes;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.op == "DrawBox" && e.ints.size() >= 4 && e.ints[2] == 1920 && e.blendMode != plat::kBlendNone)
                boxes.emplace_back(e.blendMode, e.blendParam);
        plat::EnableDrawLog(false);
        EXPECT_EQ(boxes, c.boxes);
    }
}

// Live records of each kind after a frame: every spawn of the counted kinds finds a free record, and the kinds free
// themselves on their own frames.
TEST_F(Character37SpellTest, RecordsLiveByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, first, end, live;
    };
    const Case cases[] = {
        {741, 31, 200, 500, 21},   // bolts: 8 + 1 + 3 on frame 30, 8 + 1 on frame 31
        {741, 18, 0, 200, 54},     // every streak spawned so far, none aged out
        {741, 19, 0, 200, 58},     // the first streak is gone after 19 draws
        {743, 3, 0, 100, 1},       // the one column, spawned on frame 2
        {743, 200, 0, 100, 1},     // and never freed
        {744, 1, 0, 10, 3},        // three orbs
        {744, 64, 0, 10, 0},       // gone once 64 frames old
        {744, 55, 500, 600, 32},   // every wave of frames 48..55
        {749, 1, 500, 600, 4},     // four orbs
        {749, 31, 500, 600, 4},    //
        {749, 32, 500, 600, 0},    // freed on frame 32
        {750, 11, 1, 100, 8},      // the slash column
        {742, 100, 1, 10, 1},      // the drill never leaves
        {748, 31, 500, 1000, 120}, // six feathers a frame on frames 1..20, none fading before frame 32
        {748, 73, 500, 1000, 0},   // 12 a frame from frame 32 takes even the brightest (499) below 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << " records " << c.first);
        CSpell& s = MakeThrough(c.id, c.frame);
        EXPECT_EQ(Live(s, c.first, c.end), c.live);
    }
}

// 749's fog from one frame to the next: level down by 7, size up by 2 percent, speed kept at 100 / 122, heading held.
TEST_F(Character37SpellTest, FogOf749FadesAndSpreads) {
    system->skipHitStop = 1;
    CSpell& s = Make(749);
    s.Animate(1);
    const int level = Field(s, 1, 7), size = Field(s, 1, 5), speed = Field(s, 1, 4), heading = Field(s, 1, 3);
    ASSERT_GE(level, 70 - 7);
    s.Animate(2);
    EXPECT_EQ(Field(s, 1, PARTICLE_AGE), 3);
    EXPECT_EQ(Field(s, 1, 7), level - 7);
    EXPECT_EQ(Field(s, 1, 5), size * 102 / 100);
    EXPECT_EQ(Field(s, 1, 4), speed * 100 / 122);
    EXPECT_EQ(Field(s, 1, 3), heading);
}

// 741, 743, 745 and 746 draw the numbers of their parts in argument or field order (RandomSigned(a) draws R(2a)), so
// many a frame: the converging streaks (f / 4 + 1 a frame to frame 19), the bolts about the circle and fanned down to
// the ground (741) or thrown down from the top (745), the slashes (745), 743's falling and rising bolts and its
// column's sparks (from frame 2 while the column is below age 30), and the glow emitters, some widening with the
// frame, some narrowing (746's glows drawn in from the whole screen) or thinning out (746's glows from below).
TEST_F(Character37SpellTest, PartsDrawTheirNumbersByFrame) {
    system->skipHitStop = 1;
    using spelltest::Bounds;
    const Bounds streak = {3200, 1200, 3599, 20};
    const Bounds gather = {4000, 4000, 800, 10, 71998, 200, 35999, 400, 1000, 10};
    const auto release = [](int f, int scale) { return Bounds{100 * f + 6000, 10, 71998, 200, 35999, 400, scale, 10}; };
    const auto nearGround = [](int f) {
        return Bounds{4800, 4800, 100 * f + 3000, 10, 71998, 200, 35999, 400, 80 * f + 2000, 10};
    };
    const auto farGround = [](int f) {
        return Bounds{48000, 48000, 10 * f, 10, 71998, 200, 35999, 400, 20 * f + 500, 10};
    };
    const Bounds rising = {768, 50000, 15, 1000, 200, 35999, 400, 10000, 10};
    const Bounds around = {71998, 1000, 1700, 3, 3};
    const Bounds fanned = {1200, 240, 1700, 3, 3};
    const Bounds thrownBurst = {18000, 1000, 1700, 3, 3};
    const Bounds thrown = {18000, 1000, 3700, 3, 3};
    const auto slash = [](int f) { return Bounds{50 * (f - 30) + 500, 50 * (f - 30) + 500, 3599, 32}; };
    const Bounds column = {32000, 32000, 10000, 15, 1000, 200, 35999, 400, 4000, 10};
    const Bounds falling = {960, 3200, 2500, 3, 3};
    const Bounds risingBolt = {384, 108, 2400, 2500, 3, 3};
    const Bounds nearSpark = {480, 50000, 15, 1000, 200, 35999, 400, 10000, 10};
    const Bounds screenSpark = {2112, 50000, 15, 1000, 200, 35999, 400, 10000, 10};
    const auto drawnIn = [](int f) {
        const int r = 2 * (280000 - 5000 * f);
        return Bounds{r, r, 1200, 10, 71998, 200, 35999, 400, 800, 8};
    };
    const Bounds acrossScreen = {1920, 50000, 15, 1000, 200, 35999, 400, 10000, 10};
    struct Case {
        int id, frame;
        Bounds bounds;
        int runs;
    };
    const Case cases[] = {
        {741, 1, streak, 1},
        {741, 16, streak, 5},
        {741, 19, streak, 5},
        {741, 20, streak, 0},
        {741, 1, gather, 4},
        {741, 27, gather, 4},
        {741, 28, gather, 0},
        {741, 28, release(28, 50 * 28 + 2000), 6},
        {741, 53, release(53, 50 * 53 + 2000), 6},
        {741, 54, release(54, 50 * 54 + 2000), 0},
        {741, 28, nearGround(28), 9},
        {741, 51, nearGround(51), 9},
        {741, 52, nearGround(52), 0},
        {741, 28, farGround(28), 9},
        {741, 52, farGround(52), 0},
        {741, 27, rising, 0},
        {741, 28, rising, 2},
        {741, 47, rising, 2},
        {741, 48, rising, 0},
        {741, 29, around, 0},
        {741, 30, around, 9},
        {741, 31, around, 9},
        {741, 32, around, 1},
        {741, 49, around, 1},
        {741, 50, around, 0},
        {741, 30, fanned, 3},
        {741, 31, fanned, 0},
        {741, 48, fanned, 3},
        {741, 50, fanned, 0},
        {745, 19, streak, 5},
        {745, 20, streak, 0},
        {745, 27, gather, 4},
        {745, 28, gather, 0},
        {745, 28, release(28, 100 * 28 + 2000), 6},
        {745, 59, release(59, 100 * 59 + 2000), 6},
        {745, 60, release(60, 100 * 60 + 2000), 0},
        {745, 28, rising, 2},
        {745, 47, rising, 2},
        {745, 48, rising, 0},
        {745, 29, thrownBurst, 0},
        {745, 30, thrownBurst, 8},
        {745, 31, thrownBurst, 8},
        {745, 32, thrownBurst, 0},
        {745, 30, thrown, 2},
        {745, 56, thrown, 2},
        {745, 57, thrown, 0},
        {745, 26, slash(26), 0},
        {745, 27, slash(27), 2},
        {745, 39, slash(39), 2},
        {745, 40, slash(40), 0},
        {743, 1, column, 0},
        {743, 2, column, 16},
        {743, 30, column, 16},
        {743, 31, column, 0},
        {743, 2, falling, 1},
        {743, 3, falling, 0},
        {743, 30, falling, 1},
        {743, 32, falling, 0},
        {743, 20, risingBolt, 5},
        {743, 21, risingBolt, 0},
        {743, 24, risingBolt, 5},
        {743, 26, risingBolt, 0},
        {743, 19, nearSpark, 0},
        {743, 20, nearSpark, 6},
        {743, 29, nearSpark, 6},
        {743, 30, nearSpark, 0},
        {743, 20, screenSpark, 3},
        {743, 35, screenSpark, 3},
        {743, 36, screenSpark, 0},
        {746, 1, drawnIn(1), 8},
        {746, 32, drawnIn(32), 8},
        {746, 33, drawnIn(33), 0},
        {746, 15, acrossScreen, 0},
        {746, 16, acrossScreen, 3},
        {746, 19, acrossScreen, 2},
        {746, 30, acrossScreen, 1},
        {746, 31, acrossScreen, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << " case " << (&c - cases));
        CSpell& s = Make(c.id);
        EXPECT_EQ(spelltest::RunsOf(spelltest::RandDrawsOn(s, c.frame), c.bounds), c.runs);
    }
}

// The slashes of 750 stack upward from the target's centre + 100 in steps of 30 pixels; the first record is 1.
TEST_F(Character37SpellTest, SlashColumnStacksUpward) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(750, 11);
    const int base = s.TargetCenterY() + 100;
    for (int r = 1; r <= 8; ++r)
        EXPECT_EQ(Field(s, r, PARTICLE_Y), (base - 30 * (r - 1)) * 100) << "slash " << r;
}

// 745 holds its circle at (960, 54): the circle (slot 20) under its blend, from frame 30 its flattened copies opening
// under theirs, and from frame 15 the widening rings (21 twice, then 22), as slot and blend parameter in draw order.
TEST_F(Character37SpellTest, CircleHeldAtTheTopFadesByFrame) {
    system->skipHitStop = 1;
    using Draw = std::pair<int, int>; // slot, additive parameter
    const std::map<int, std::vector<Draw>> want = {
        {5, {{20, 250}}},
        {20, {{20, 255}, {21, 75}, {21, 75}, {22, 75}}},
        {35, {{20, 255}, {20, 250}, {20, 250}, {20, 100}, {21, 100}, {21, 100}, {22, 100}}},
        {45, {{20, 160}, {20, 240}, {20, 240}, {20, 170}, {21, 0}, {21, 0}, {22, 0}}},
    };
    CSpell& s = MakeThrough(745, 1);
    spelltest::StandInEverySlot(s);
    for (int f = 2; f <= want.rbegin()->first; ++f) {
        if (!want.count(f)) {
            s.Animate(f);
            continue;
        }
        SCOPED_TRACE(testing::Message() << "frame " << f);
        std::vector<Draw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f)) {
            const plat::DrawLogEntry& e = d.e;
            const int slot = d.slot;
            if (slot < 20 || slot > 22) continue;
            EXPECT_EQ(e.blendMode, plat::kBlendAdd);
            got.emplace_back(slot, e.blendParam);
            if (e.op == "DrawRotaGraph") {
                ASSERT_GE(e.ints.size(), 2u);
                EXPECT_EQ(e.ints[0], 960);
                EXPECT_EQ(e.ints[1], 54);
            }
        }
        EXPECT_EQ(got, want.at(f));
    }
}

// With no file under Content/, every load fails and names its path: the files of frame 1 in the order they are
// loaded, each with the slot it went into, and none loaded twice.
class Character37FilesTest : public spelltest::SpellGroupTest {
protected:
    Character37FilesTest() : SpellGroupTest("character37_files", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Member(0, kCharacter);
        Enemy(12);
        Act(0, kCharacter, 12);
    }
};

TEST_F(Character37FilesTest, FilesOfTheFirstFrame) {
    struct Case {
        int id;
        bool soundFirst; // the order of the sound among the files is given
        std::vector<std::pair<int, const char*>> images;
    };
    const Case cases[] = {
        {743,
         true,
         {{1, "Blur01_PU"},
          {3, "SRing02Big_PU"},
          {10, "Blur01_BL"},
          {11, "Spark01_PU"},
          {12, "Spark02_WH"},
          {41, "YinyangCircle01_BL"},
          {50, "LightningBlur01_CY"},
          {51, "Lightning01A_BL"},
          {52, "Lightning01B_BL"},
          {53, "Lightning01C_BL"},
          {54, "Lightning01D_BL"}}},
        {744,
         true,
         {{2, "Blur01_BL"},
          {3, "Spark01_PU"},
          {4, "Spark02_WH"},
          {5, "CLine02_PU"},
          {6, "CLine02_BL"},
          {10, "Blur01_BL"},
          {11, "Ball02_PU"},
          {12, "Blur01_BL"},
          {30, "Wave02_CY"},
          {31, "Wave01B_CY"},
          {40, "SRing02Big_PU"},
          {41, "YinyangCircle01_BL"},
          {42, "Blur01_PU"},
          {50, "LightningBlur01_CY"},
          {51, "Lightning01A_BL"},
          {52, "Lightning01B_BL"},
          {53, "Lightning01C_BL"},
          {54, "Lightning01D_BL"}}},
        {745,
         true,
         {{0, "Blur01_BL"},
          {1, "Spark01_PU"},
          {2, "Spark02_WH"},
          {3, "CLine01_BL"},
          {4, "Fog01C_BL"},
          {9, "LightningBlur01_CY"},
          {10, "Lightning01A_BL"},
          {11, "Lightning01B_BL"},
          {12, "Lightning01C_BL"},
          {13, "Lightning01D_BL"},
          {20, "MagicCircle02_CY"},
          {21, "SRing01B_PH"},
          {22, "SRing04_PH"},
          {30, "Blur01_BL"},
          {31, "Ball02_PU"},
          {32, "Blur01_BL"},
          {40, "Slash01_PU"}}},
        {746,
         true,
         {{1, "Blur01_PU"},
          {10, "Blur01_BL"},
          {11, "Spark01_PU"},
          {12, "Spark02_WH"},
          {30, "CLine01_PU"},
          {32, "MagicCircle03_BL"},
          {33, "Ball02_BL"},
          {40, "LightningBlur01_CY"},
          {41, "Lightning01A_BL"},
          {42, "Lightning01B_BL"},
          {43, "Lightning01C_BL"},
          {44, "Lightning01D_BL"}}},
        {747,
         false,
         {{1, "Blur01_CY"},
          {10, "Blur01_BL"},
          {11, "Spark01_CY"},
          {12, "Spark02_WH"},
          {30, "CLine01_CY"},
          {32, "MagicCircle03_BL"},
          {33, "Ball02_BL"},
          {40, "LightningBlur01_CY"},
          {41, "Lightning01A_BL"},
          {42, "Lightning01B_BL"},
          {43, "Lightning01C_BL"},
          {44, "Lightning01D_BL"},
          {50, "Blur01_BL"},
          {51, "Ball02_CY"},
          {52, "Blur01_BL"}}},
        {748,
         false,
         {{1, "Blur01_PU"},
          {10, "Blur01_PU"},
          {11, "Spark01_PI"},
          {12, "Spark02_WH"},
          {22, "MagicCircle04_CY"},
          {30, "Feather01_YE"},
          {31, "Blur01_CY"},
          {32, "Blur01_PI"},
          {33, "Spark01_PI"},
          {34, "Spark02_WH"},
          {40, "CLine01_CY"},
          {50, "Wave02_PU"},
          {51, "Wave01B_PU"}}},
        {750,
         false,
         {{0, "SlashMoon01_CY"},
          {1, "Line02_BL"},
          {2, "Blur01_BL"},
          {3, "Ball01_CY"},
          {4, "SlashMoon01_BL"},
          {10, "Blur01_BL"},
          {11, "Spark01_CY"},
          {12, "Spark02_WH"},
          {30, "Paralys01_YE"},
          {31, "Paralys02_YE"},
          {32, "Blur01_OR"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string sound = "sounds[0] = Content/se1/Spell/00" + std::to_string(c.id) + ".ogg";
        std::vector<std::string> want;
        if (c.soundFirst) want.push_back(sound);
        for (const auto& [slot, name] : c.images)
            want.push_back("images[" + std::to_string(slot) + "] = Content/img1/Spell/" + name + ".png");
        std::vector<std::string> got = spelltest::FilesOfFrame1(Make(c.id));
        if (!c.soundFirst) {
            EXPECT_EQ(std::count(got.begin(), got.end(), sound), 1);
            std::erase(got, sound);
        }
        EXPECT_EQ(got, want);
    }
}

} // namespace
