// The animations of character 22's spells (441 to 450): their timelines (impact, end, sounds, hit stops, shakes), what
// their records count and keep at the marked frames.
#include "spells/SpellToolkit.h"
#include "tests/spells/SpellGroupTest.h"
#include "tests/spells/StandInImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using spelltest::RunFrames;

constexpr const char* kSoundNames[] = {
    "curse008.mp3",  "charge002.mp3",  "impact005.mp3",    "00026_2.ogg",    "ss001_1.ogg",
    "slash003.mp3",  "slash002.mp3",   "slash002_3.mp3",   "slash002_2.mp3", "charge001.mp3",
    "charge006.mp3", "zp_pel_001.mp3", "zp_pel_001_1.mp3", "buff004_1.mp3",  "zp_pel_001_2.mp3",
    "buff002.ogg",   "buff006.mp3",    "00021_1.ogg",      "00021_2.ogg",    "00026_4.ogg",
};

constexpr int kCharacter = 22;

class Character22SpellTest : public spelltest::SpellGroupTest {
protected:
    Character22SpellTest() : SpellGroupTest("character22_spells", kSoundNames) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Member(0, kCharacter);
        for (int slot = 12; slot <= 14; ++slot)
            Enemy(slot);
        Act(0, kCharacter, 12);
    }
};

using Sounds = std::map<int, std::vector<int>>;
// Adds `slot` to every frame from..to in steps of `step`, keeping each frame's slots in order.
void Add(Sounds& sounds, int from, int to, int step, int slot) {
    for (int f = from; f <= to; f += step) {
        std::vector<int>& slots = sounds[f];
        slots.push_back(slot);
        std::sort(slots.begin(), slots.end());
    }
}
using Waits = std::map<int, std::pair<int64_t, int64_t>>;
Waits Pauses(std::initializer_list<std::pair<std::pair<int, int>, int>> windows) {
    Waits waits;
    for (const auto& [frames, ms] : windows)
        for (int f = frames.first; f <= frames.second; ++f)
            waits[f] = {1, ms};
    return waits;
}

TEST_F(Character22SpellTest, TimelinesHitEndSoundAndPause) {
    struct Case {
        int id, hit, end;
        Sounds sounds;
        Waits waits;
    };
    std::vector<Case> cases;
    {
        Sounds s;
        Add(s, 1, 1, 1, 1), Add(s, 1, 1, 1, 2), Add(s, 30, 30, 1, 11), Add(s, 30, 30, 1, 12), Add(s, 32, 64, 4, 13);
        cases.push_back({441, 32, 84, s, Pauses({{{32, 36}, 50}})});
        cases.push_back({450, 32, 84, s, Pauses({{{32, 36}, 50}})});
    }
    {
        Sounds s;
        Add(s, 1, 1, 1, 1), Add(s, 1, 1, 1, 2), Add(s, 20, 20, 1, 11), Add(s, 20, 20, 1, 12), Add(s, 36, 36, 1, 15);
        Add(s, 20, 48, 4, 13), Add(s, 36, 60, 4, 14);
        cases.push_back({442, 34, 84, s, Pauses({{{22, 27}, 35}, {{38, 40}, 50}})});
    }
    {
        Sounds s;
        Add(s, 36, 36, 1, 2), Add(s, 6, 36, 6, 1);
        cases.push_back({443, 28, 60, s, Pauses({{{36, 39}, 50}})});
    }
    {
        Sounds s;
        Add(s, 1, 1, 1, 5), Add(s, 1, 1, 1, 6), Add(s, 6, 42, 6, 1);
        for (int slot : {2, 3, 4})
            Add(s, 42, 42, 1, slot);
        cases.push_back({444, 40, 70, s, Pauses({{{47, 50}, 67}})});
    }
    cases.push_back({445, 20, 58, {{1, {1}}}, {}});
    cases.push_back({446, 24, 80, {{1, {1}}, {24, {2, 3}}}, Pauses({{{13, 18}, 18}, {{19, 23}, 35}, {{24, 27}, 50}})});
    cases.push_back({447, 80, 130, {{1, {1}}, {36, {2}}, {64, {3, 4}}}, {}});
    cases.push_back({448, 12, 44, {{1, {0, 1}}}, {}});
    cases.push_back({449, 24, 64, {{1, {0, 1, 2, 3}}}, {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id);
        CSpell& s = Make(c.id);
        const spelltest::FrameLog log = RunFrames(s, c.hit, c.end, c.end + 20);
        EXPECT_EQ(log.sounds, c.sounds);
        EXPECT_EQ(log.waits, c.waits);
    }
}

TEST_F(Character22SpellTest, ShakesFollowTheirWindows) {
    struct Case {
        int id;
        std::map<int, int> shakes; // frame: request left by the frame
    };
    const Case cases[] = {
        {441, {{29, 0}, {30, 24}, {59, 24}, {60, 24}, {71, 2}, {72, 0}}},
        {442, {{19, 0}, {20, 24}, {30, 48}, {53, 48}, {54, 20}, {73, 1}, {74, 0}}},
        {443, {{7, 0}, {8, 32}, {35, 32}, {36, 24}, {47, 2}, {48, 0}}},
        {444, {{7, 0}, {8, 32}, {43, 32}, {44, 32}, {59, 2}, {60, 0}}},
        {445, {{15, 0}, {16, 48}, {23, 6}, {24, 0}}},
        {446, {{1, -7}, {24, -7}, {80, -7}}}, // never touched
        {447, {{1, -7}, {80, -7}, {130, -7}}},
        {448, {{1, 8}, {23, 8}, {24, 8}, {31, 1}, {32, 0}}},
        {449, {{1, 8}, {23, 8}, {24, 8}, {31, 1}, {32, 0}}},
        {450, {{30, 24}, {71, 2}, {72, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id);
        EXPECT_EQ(ShakesByFrame(Make(c.id), c.shakes, -7), c.shakes);
    }
}

// How many records of a range are live after a frame: every spawn made and kept, none lost to a full range.
TEST_F(Character22SpellTest, RecordsCountTheirSpawns) {
    struct Case {
        int id, frame;
        int first, end;
        int live;
    };
    const Case cases[] = {
        {441, 29, 0, 100, 18},                               // nine pairs of knives, none gone yet
        {442, 20, 0, 100, 20},                               // the knife star
        {442, 55, 1000, 1100, 48},                           // blood splashes are kept
        {442, 50, 200, 300, 11},                             // slash impacts are kept
        {443, 33, 0, 100, 9},       {443, 33, 100, 200, 9},  // one slash per impact
        {444, 40, 0, 100, 19},      {446, 35, 200, 300, 36}, // three rings of numerals
        {445, 12, 200, 300, 12},    {448, 23, 1, 200, 69},       {449, 39, 1, 200, 117}, // fog is kept
        {450, 59, 200, 300, 90},                                 // blood splats around the actor
        {443, 12, 8000, 10000, 67}, {444, 12, 8000, 10000, 136}, // sparks of the impacts and of the slashes
        {443, 12, 5000, 6000, 24},  {443, 12, 6000, 8000, 160},  // an impact's slash marks and burst
        {444, 12, 6000, 8000, 320},                              // and its two bursts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " frame " << c.frame);
        EXPECT_EQ(Live(MakeThrough(c.id, c.frame), c.first, c.end), c.live);
    }
}

// 445's numeral of frame n takes record 199 + n, the numeral's picture 40 + (n - 1) mod 12 (twelve first) and the
// place -90 + (n - 1) x 30 degrees on the dial, from which it turns 2 x age (1/10 degree) on each update.
TEST_F(Character22SpellTest, Spell445NumeralsTakeTheirPlacesClockwiseFromTwelve) {
    CSpell& s = MakeThrough(445, 12);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(testing::Message() << "record " << 200 + k);
        const int updates = 12 - k; // new ages 2 .. updates + 1
        EXPECT_EQ(Field(s, 200 + k, 6), 40 + k);
        EXPECT_EQ(Field(s, 200 + k, 4), k * 300 - 900 + (updates + 1) * (updates + 2) - 2);
        EXPECT_EQ(Field(s, 200 + k, 2), s.TargetY() * 100 - 28000);
    }
}

TEST_F(Character22SpellTest, KnivesTakeTheirAnglesAndSizes) {
    // 442: records in order, 18 degrees apart, the second of each pair half a turn on; width 20f + 800.
    CSpell& star = MakeThrough(442, 4);
    const int angles[] = {0, 19800, 3600, 23400};
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(testing::Message() << "record " << j);
        EXPECT_EQ(Field(star, j, 3), angles[j]);
        EXPECT_EQ(Field(star, j, 12), 8 * (20 * (2 + 2 * (j / 2)) + 800));
    }
    // 441: the pair of frame 30 is the largest, 1400 by 2100, and darts at 8 x its width.
    CSpell& storm = MakeThrough(441, 30);
    EXPECT_EQ(Field(storm, 18, 4), 1400);
    EXPECT_EQ(Field(storm, 19, 5), 2100);
    EXPECT_EQ(Field(storm, 19, 12), 11200);
    // 450: from the second phase the knives climb straight up.
    CSpell& flat = MakeThrough(450, 33);
    EXPECT_EQ(Field(flat, 0, 10), -9000);
    EXPECT_EQ(Field(flat, 0, 3), -9000);
    EXPECT_EQ(Field(flat, 0, 0), 32);
    // They dart at 16 x their width, a third of it upward on the flattened path, and lose 10 of their height a
    // frame: the pair of frame 3 (width 860) is freed on the update that takes it to age 53.
    EXPECT_EQ(Field(flat, 0, 12), 16 * 860);
    const int y = Field(flat, 0, 2);
    flat.Animate(34);
    EXPECT_NEAR(Field(flat, 0, 2) - y, -16 * 860 / 3, 1);
    for (int f = 35; f <= 53; ++f)
        flat.Animate(f);
    EXPECT_EQ(Field(flat, 0, 0), 52);
    flat.Animate(54);
    EXPECT_EQ(Field(flat, 0, 0), 0);
}

// From frame 40 the numerals (records 200-299) keep their place, size and alpha, and the rising streaks (100-199)
// stand where they are once the last is spawned on frame 49.
TEST_F(Character22SpellTest, TimeStopFreezesNumeralsAndStreaks) {
    CSpell& s = MakeThrough(447, 40);
    const auto ints = [&s](int first, int end) {
        std::vector<int> v;
        for (int i = first * SPELL_PARTICLE_INTS; i < end * SPELL_PARTICLE_INTS; ++i)
            v.push_back(s.particles.Peek(i));
        return v;
    };
    const std::vector<int> numerals = ints(200, 300);
    EXPECT_EQ(Live(s, 200, 300), 36);
    for (int f = 41; f <= 49; ++f)
        s.Animate(f);
    const std::vector<int> streaks = ints(100, 200);
    for (int f = 50; f <= 109; ++f)
        s.Animate(f);
    EXPECT_EQ(ints(200, 300), numerals);
    EXPECT_EQ(ints(100, 200), streaks);
}

// A rising streak that finds records 100-199 full draws no offset: 445's frame 2 then draws nothing at all, and
// 447's draws no signed offset of up to 192 pixels (a bound of 384).
TEST_F(Character22SpellTest, RisingStreaksDroppedForAFullRangeDrawNothing) {
    const auto fillAndDraw = [this](int id) {
        CSpell& s = MakeThrough(id, 1);
        for (int i = 100; i < 200; ++i) {
            SpellInt* r = s.particles.Record(i);
            r[0] = 1;
            r[5] = 1000000; // a scale y that lasts
            r[7] = 100;
        }
        plat::ArmRandLog(10000);
        s.Animate(2);
        plat::DisarmRandLog();
        std::vector<int> bounds;
        for (const plat::RandDraw& d : plat::GetRandLog())
            bounds.push_back(d.bound);
        return bounds;
    };
    EXPECT_EQ(fillAndDraw(445), std::vector<int>{});
    const std::vector<int> clock = fillAndDraw(447);
    EXPECT_FALSE(clock.empty());
    EXPECT_EQ(std::count(clock.begin(), clock.end(), 384), 0);
}

// Fixed layers by frame, each the n-th draw of its slot on that frame: the point in whole pixels (the target, an
// enemy in slot 12, centred at (396, 760); the row's base line at 594), scale, angle and blend.
TEST_F(Character22SpellTest, FixedLayersByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, slot, nth;
        int x, y;
        double scale, angle;
        int param;
    };
    const Case cases[] = {
        {442, 5, 30, 0, 396, 760, 0.4875, 60 * 0.01745329, 125},
        // 442 on frame 28: the circle's third glow, and the rings eased in by the fourth power over 20 frames.
        {442, 28, 31, 2, 396, 760, 0.33 + 0.01 * 28, 0, 500 - 15 * 18},
        {442, 28, 32, 1, 396, 760, 0.5 + 8.0 * 0.9 * 0.9 * 0.9 * 0.9, 0, 300 - 20 * 8},
        {442, 28, 33, 0, 396, 760, 0.5 + 8.0 * 0.9 * 0.9 * 0.9 * 0.9, 0, 300 - 20 * 8},
        {448, 5, 1, 0, 396, 760, 6.0, 0, 60},
        {448, 5, 1, 1, 396, 760, 4.0, 0, 125},
        {448, 5, 0, 0, 396, 760, 0.625, (1200.0 - 1200.0 / 2560000 * 35 * 35 * 35 * 35) * 0.01745329, 150},
        {449, 5, 1, 0, 960, 634, 6.0, 0, 60},
        {449, 5, 1, 1, 960, 594, 4.0, 0, 125},
        {446, 30, 20, 0, 960, 314, 0.8, 0, 210},
        {446, 30, 21, 0, 960, 314, 5.2 + 6 * 0.05, 0, 210},
        {447, 39, 21, 0, 960, 314, 5.2 + 7 * 0.05, 0, 251},
        {447, 45, 20, 1, 960, 314, 0.8, 0, 255},
        {447, 45, 21, 2, 960, 314, 5.6, 0, 255}, // held from the stop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << " slot " << c.slot << " draw " << c.nth);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        ASSERT_EQ(std::pair(s.TargetCenterX(), s.TargetCenterY()), std::pair(396, 760));
        spelltest::StandInImage image(s, c.slot);
        const std::vector<plat::DrawLogEntry> draws = image.Draws(c.frame);
        ASSERT_GT(draws.size(), static_cast<size_t>(c.nth));
        const plat::DrawLogEntry& e = draws[static_cast<size_t>(c.nth)];
        ASSERT_EQ(e.op, "DrawRotaGraph");
        EXPECT_EQ(e.ints, (std::vector<int>{c.x, c.y, 1, 0}));
        EXPECT_NEAR(e.reals[0], c.scale, 1e-9);
        EXPECT_NEAR(e.reals[1], c.angle, 1e-9);
        EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, c.param));
    }
}

// Spells 448 and 449 load their images on the first frame by slot: 449's rings (slot 22) after the gathering set.
TEST_F(Character22SpellTest, GatheringSpellsLoadTheirImagesBySlot) {
    const std::vector<std::string> gathering = {"Clockface01_BL", "Blur01_BL",  "Ball01_CY",  "Fog01_CY", "CLine01_CY",
                                                "Blur01_BL",      "Spark01_CY", "Spark02_WH", "Gear01_CY"};
    std::vector<std::string> rings = gathering;
    rings.push_back("Ring02_BL");
    struct Case {
        int id;
        const std::vector<std::string>* names;
    };
    for (const Case& c : {Case{448, &gathering}, Case{449, &rings}}) {
        SCOPED_TRACE(c.id);
        const std::vector<std::string> loaded = spelltest::FailedLoads("Content/img1/", [&] { MakeThrough(c.id, 1); });
        std::vector<std::string> want;
        for (const std::string& name : *c.names)
            want.push_back("Content/img1/Spell/" + name + ".png");
        EXPECT_EQ(loaded, want);
    }
}

// 445's clock above the target loads its images by slot, the numerals 12, 1 .. 11 and their halo among them, and then
// its one sound.
TEST_F(Character22SpellTest, Spell445LoadsItsClockFilesBySlot) {
    std::vector<std::pair<int, std::string>> images = {
        {1, "Blur01_BL"},   {10, "Blur01_BL"},        {11, "Spark01_CY"}, {12, "Spark02_WH"}, {20, "Clockface01_BL"},
        {30, "CLine01_BL"}, {32, "MagicCircle03_BL"}, {33, "Ball02_BL"},  {40, "Clock12_YE"}};
    for (int n = 1; n <= 11; ++n)
        images.emplace_back(40 + n, (n < 10 ? "Clock0" : "Clock") + std::to_string(n) + "_YE");
    images.emplace_back(52, "Blur01_OR");
    spelltest::ExpectFirstFrameLoads(Make(445), images, {{1, "zp_pel_001.mp3"}});
}

// The side clock's images in slot order, with 446's line (slot 30) before the numerals and 447's ball (slot 60) last.
TEST_F(Character22SpellTest, SideClockSpellsLoadTheirImagesBySlot) {
    const std::vector<std::string> face = {"Clockface01_BL", "Blur01_BL",      "MagicCircle02_BL",
                                           "Blur01_CY",      "Blur01_BL",      "Spark01_CY",
                                           "Spark02_WH",     "Clockface01_BL", "SRing02Big_BL"};
    std::vector<std::string> numerals = {"Clock12_YE"};
    for (int n = 1; n <= 11; ++n)
        numerals.push_back((n < 10 ? "Clock0" : "Clock") + std::to_string(n) + "_YE");
    numerals.push_back("Blur01_OR");
    const std::vector<std::string> sparks = {"Blur01_OR", "Spark01_YE", "Spark02_WH"};
    const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const std::vector<std::string>& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    struct Case {
        int id;
        std::vector<std::string> names;
    };
    const Case cases[] = {{446, join({face, {"CLine01_BL"}, numerals, sparks})},
                          {447, join({face, numerals, sparks, {"Ball03_WH"}})}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::vector<std::string> loaded = spelltest::FailedLoads("Content/img1/", [&] { MakeThrough(c.id, 1); });
        std::vector<std::string> want;
        for (const std::string& name : c.names)
            want.push_back("Content/img1/Spell/" + name + ".png");
        EXPECT_EQ(loaded, want);
    }
}

// The flurries of 442 and 444 strike as 443's with their own marks: at an impact's fourth frame 24 slash marks of size
// 80 (442), 60 (443) or 66 (444), and a burst of 15 spark groups of radius 80 and length 12, 100 and 16 for 444,
// which bursts again on the fifth frame. The runs of each part's draws on one frame.
TEST_F(Character22SpellTest, FlurriesMarkAndBurstByTheirOwnNumbers) {
    system->skipHitStop = 1;
    const auto marks = [](int size) { return spelltest::Bounds{10 * size, 20 * size, 120, 100, 8}; };
    const spelltest::Bounds burst80 = {26, 3, 35999}, burst100 = {33, 4, 35999};
    struct Row {
        int id, frame; // the first impact's fourth or fifth frame
        int marks80, marks60, marks66, bursts80, bursts100;
    };
    const Row rows[] = {
        {442, 33, 24, 0, 0, 15, 0}, {442, 34, 0, 0, 0, 0, 0},   {443, 12, 0, 24, 0, 15, 0},
        {443, 13, 0, 0, 0, 0, 0},   {444, 11, 0, 0, 24, 0, 15}, {444, 12, 0, 0, 0, 0, 15},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " frame " << r.frame);
        CSpell& s = Make(r.id);
        const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, r.frame);
        EXPECT_EQ(spelltest::RunsOf(draws, marks(80)), r.marks80);
        EXPECT_EQ(spelltest::RunsOf(draws, marks(60)), r.marks60);
        EXPECT_EQ(spelltest::RunsOf(draws, marks(66)), r.marks66);
        EXPECT_EQ(spelltest::RunsOf(draws, burst80), r.bursts80);
        EXPECT_EQ(spelltest::RunsOf(draws, burst100), r.bursts100);
    }
}

// 443's first impact of frame 9 (record 0) launches its slash (record 100) on its first frame, read back after that
// frame's update: the impact keeps speed 48000 and width 1000; the slash starts twice the speed behind it along the
// impact's angle and has moved once, its speed and scales by their keeps (80, 97, 90) with each keep one step down,
// its height half its width, its line alpha 1 + 35.
TEST_F(Character22SpellTest, FlurrySlashStartsBehindItsImpact) {
    system->skipHitStop = 1;
    const CSpell& s = MakeThrough(443, 9);
    ASSERT_EQ(Live(s, 0, 100), 1);
    ASSERT_EQ(Live(s, 100, 200), 1);
    const auto impact = [&](int k) { return int64_t{Field(s, 0, k)}; };
    const auto slash = [&](int k) { return int64_t{Field(s, 100, k)}; };
    EXPECT_EQ(impact(0), 2);
    EXPECT_EQ(impact(4), 48000);
    EXPECT_EQ(impact(5), 1000);
    const int64_t a = impact(3);
    const double back = Hundredths(static_cast<double>(a + 18000)), ahead = Hundredths(static_cast<double>(a));
    const std::vector<int64_t> fields = {slash(0), slash(1), slash(2), slash(3), slash(4),  slash(5),
                                         slash(6), slash(7), slash(8), slash(9), slash(10), slash(11)};
    EXPECT_EQ(fields, (std::vector<int64_t>{2, impact(1) + PolarX(96000, back) + PolarX(48000, ahead),
                                            impact(2) + PolarY(96000, back) + PolarY(48000, ahead), 38400, 79, a, 100,
                                            970, 450, 94, 89, 36}));
}

} // namespace
