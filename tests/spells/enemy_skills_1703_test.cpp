// The enemy skills the enemy scripts and the battle queue (1748 to 1757): their effect entries, their timelines
// (impact, end, sounds, shakes, hit stops), their rules at impact on small battles, the battle's follow-ups that queue
// 1748 and 1756, whole actions of the enemies that use them.
#include "tests/spells/FirstFrameFiles.h"
#include "tests/spells/SlotFiles.h"
#include "tests/spells/SpellGroupTest.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using spelltest::Entry;
using spelltest::ExpectEffects;
using spelltest::RunFrames;

constexpr const char* kSoundFiles[] = {
    "thunder001_2.ogg", "bomb001_1.mp3",   "bash007.mp3",    "poison003.ogg",    "poison001.ogg",  "summon002.mp3",
    "down001_1.mp3",    "loar001.mp3",     "bash004.mp3",    "diffusion002.mp3", "ice005.ogg",     "slash002_4.mp3",
    "water002.mp3",     "impact005.mp3",   "ice002_2.ogg",   "impact001.mp3",    "zp_ene_001.mp3", "zp_ene_002.mp3",
    "thunder001_1.ogg", "charge004_1.mp3", "slash002_1.mp3", "blast002.mp3",     "slash002_3.mp3", "debuff002_1.ogg",
    "zp_ene_003.mp3",   "bash001.mp3",     "zp_ene_004.mp3", "00027.ogg",        "00026_1.ogg",    "curse001.mp3",
    "00012.ogg",        "fire003.mp3",     "fire001_1.ogg"};

// Every class of the group with its impact and end frames.
const std::map<int, std::pair<int, int>> kFrames = {
    {1703, {22, 60}}, {1704, {10, 44}}, {1709, {12, 44}}, {1710, {16, 56}}, {1711, {70, 120}}, {1714, {18, 56}},
    {1715, {18, 56}}, {1742, {16, 42}}, {1743, {18, 50}}, {1744, {32, 70}}, {1748, {6, 30}},   {1749, {14, 60}},
    {1750, {20, 40}}, {1751, {20, 40}}, {1752, {12, 32}}, {1753, {12, 32}}, {1754, {20, 40}},  {1755, {12, 32}},
    {1756, {12, 32}}, {1757, {20, 45}}, {1758, {18, 56}}, {1759, {32, 84}}};

constexpr int kBuffRewardBonus = 130;
constexpr int kBuffMarked = 164;

class EnemySkill1703Test : public spelltest::SpellGroupTest {
protected:
    EnemySkill1703Test() : SpellGroupTest("enemy_skills_1703", kSoundFiles) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        for (int slot = 0; slot < 4; ++slot)
            Member(slot, slot + 1);
        // Actions end when the test ends them.
        system->autoAdvanceBattle = 0;
    }
    CSpell& MakeWith(int spellId, int param) {
        battle->CreateSpell(spellId, param, battle);
        return *battle->currentSpell;
    }
    CUnit& Spawn(int slot, int enemyId, int64_t hp = 300) {
        battle->SpawnEnemy(slot, enemyId, 1);
        CUnit& unit = *battle->units[slot];
        unit.hp = hp;
        return unit;
    }
    // The queued action at the head of the queue, played as the battle plays it: started, animated frame by frame
    // through its impact (rules, damage, effects) to its end, then ended (rewards, leaving units, follow-ups).
    void PlayQueued() {
        ASSERT_EQ(battle->UpdateWait(), CBattle::WAIT_ACTION_STARTED);
        PlayCurrent();
    }
    void PlayCurrent() {
        for (int f = 1; f <= 400 && battle->animateResult != ANIMATE_DONE; ++f) {
            battle->animateResult = battle->currentSpell->Animate(f);
            battle->UpdateAction();
        }
        ASSERT_GT(battle->impactFrames, 0);
        battle->EndAction();
    }
    std::vector<BattleAction> Queue() const {
        std::vector<BattleAction> queued;
        for (const BattleAction& a : battle->actionQueue)
            if (a.spellId != 0) queued.push_back(a);
        return queued;
    }
    void ClearQueue() {
        for (BattleAction& a : battle->actionQueue)
            a = {};
    }
};

TEST_F(EnemySkill1703Test, ConstructorsAddTheirEntriesWithoutACutIn) {
    const auto lowered = [](int param) { return std::vector<Entry>{{40, -param, 0, 72}, {42, -param, 0, 72}}; };
    const std::vector<Entry> defenceAndMind = {{41, -36, 0, 72}, {43, -36, 0, 72}};
    const std::map<int, std::vector<Entry>> fixed = {
        {1703, {{13, 100, 0, 100}}},
        {1704, {{11, 8000, 0, 72}}},
        {1709, {}},
        {1710, {}},
        {1711, {}},
        {1714, defenceAndMind},
        {1715, defenceAndMind},
        {1742, {{13, 100, 0, 36}, {14, 5000, 0, 36}}},
        {1743, {}},
        {1744, {}},
        {1748, {{11, 17600, 0, 256}}},
        {1749, {{10, 4800, 0, 48}}},
        {1750, {}},
        {1751, {}},
        {1752, {{14, 4000, 0, 188}}},
        {1753, {{14, 24000, 0, 256}}},
        {1754, {}},
        {1755, {}},
        {1756, {}},
        {1757, {}},
        {1758, {{14, 4000, 0, 60}}},
    };

    for (const auto& [id, hitEnd] : kFrames)
        for (int param : {1, 24, 0}) {
            SCOPED_TRACE(testing::Message() << id << " param " << param);
            ASSERT_EQ(SpellClassOf(id), id);
            const CSpell& s = MakeWith(id, param);
            EXPECT_EQ(s.cutInLevel, CUTIN_NONE);
            EXPECT_EQ(s.param, param);
            // Only 1759 lowers by its parameter; with 0 its amounts stay 0 (the battle skips such entries).
            ExpectEffects(s, id == 1759 ? lowered(param) : fixed.at(id));
        }
    // The ids of the range without a class of their own keep the fallback.
    for (int id : {1713, 1716, 1741})
        EXPECT_NE(SpellClassOf(id), id) << id;
}

struct Timeline {
    std::vector<int> ids;
    int hit, end;
    std::map<int, std::vector<int>> sounds;
    std::function<int(int frame)> shake; // -1: the request is left alone
    std::map<int, std::pair<int64_t, int64_t>> waits;
};

TEST_F(EnemySkill1703Test, ImpactEndSoundsShakesAndStopsByFrame) {
    const auto untouched = [](int) { return -1; };
    std::map<int, std::pair<int64_t, int64_t>> appleStops;
    for (int f = 15; f <= 18; ++f)
        appleStops[f] = {1, 35};
    const auto stops = [](int from, int to, int ms) {
        std::map<int, std::pair<int64_t, int64_t>> waits;
        for (int f = from; f <= to; ++f)
            waits[f] = {1, ms};
        return waits;
    };
    // 1709 also waits 50 ms of its own on frame 20, the eighth frame after its arc passed the target.
    std::map<int, std::pair<int64_t, int64_t>> slashStops = stops(16, 20, 18);
    slashStops[20] = {2, 68};
    const Timeline timelines[] = {
        {{1703}, 22, 60, {{1, {0}}, {24, {1}}}, [](int f) { return f >= 24 && f < 32 ? (32 - f) * 8 : 0; }, {}},
        {{1704}, 10, 44, {{1, {0}}, {14, {1}}}, [](int f) { return f >= 14 && f <= 21 ? (22 - f) * 8 : 0; }, {}},
        {{1709},
         12,
         44,
         {{1, {0}}, {16, {1, 2}}},
         [](int f) { return f >= 12 && f <= 23 ? 36 - (f - 12) * 3 : 0; },
         slashStops},
        {{1710},
         16,
         56,
         {{1, {2}}, {5, {1}}, {10, {1}}, {15, {1}}, {20, {1}}, {25, {1}}},
         [](int f) { return f >= 10 && f <= 29   ? 24
                            : f >= 30 && f <= 42 ? 84 - 2 * f
                                                 : 0; },
         {}},
        {{1711},
         70,
         120,
         {{1, {0}}, {60, {1}}},
         [](int f) { return f >= 20 && f <= 59   ? (f - 30) / 2
                            : f >= 60 && f <= 99 ? 2 * (100 - f)
                                                 : 0; },
         {}},
        {{1714, 1715}, 18, 56, {}, untouched, {}},
        {{1758}, 18, 56, {{1, {0}}}, untouched, {}},
        {{1742}, 16, 42, {}, [](int f) { return f >= 16 && f <= 23 ? 8 * (24 - f) : 0; }, stops(19, 22, 35)},
        {{1743}, 18, 50, {}, [](int f) { return f >= 14 && f <= 37 ? 81 - 2 * f : 0; }, stops(22, 25, 50)},
        {{1744},
         32,
         70,
         {},
         [](int f) { return f >= 14 && f <= 33   ? 36
                            : f >= 34 && f <= 49 ? 2 * (50 - f)
                                                 : 0; },
         stops(36, 39, 50)},
        {{1759},
         32,
         84,
         {{1, {2}}, {30, {0, 1, 3, 4, 5}}},
         [](int f) { return f >= 30 && f < 70   ? (f - 30) / 3
                            : f >= 70 && f < 80 ? 80 - f
                                                : -1; },
         stops(33, 38, 35)},
        {{1748}, 6, 30, {{1, {0, 1}}}, [](int f) { return f >= 6 && f <= 15 ? (16 - f) * 4 : 0; }, {}},
        {{1749},
         14,
         60,
         {{1, {0, 1, 2, 3}}, {6, {1}}, {11, {1}}, {16, {1}}, {21, {1}}, {26, {1}}},
         [](int f) { return f >= 12 && f <= 31 ? 32 - f : 0; },
         appleStops},
        {{1750}, 20, 40, {{1, {0}}}, untouched, {}},
        {{1751}, 20, 40, {{1, {0, 1, 2}}}, untouched, {}},
        {{1752, 1753, 1755, 1756}, 12, 32, {{1, {0}}}, untouched, {}},
        {{1754}, 20, 40, {{1, {0, 1}}, {12, {2, 3, 4, 5}}}, untouched, {}},
        {{1757}, 20, 45, {{1, {0}}, {16, {1, 2}}}, untouched, {}},
    };
    for (const Timeline& t : timelines)
        for (int id : t.ids) {
            SCOPED_TRACE(id);
            Spawn(14, 101);
            Act(14, 101, 1);
            CSpell& s = Make(id);
            system->shakeRequest = -1;
            const spelltest::FrameLog log = RunFrames(s, t.hit, t.end, t.end + 20, [&](int f) {
                EXPECT_EQ(system->shakeRequest, t.shake(f)) << f;
                system->shakeRequest = -1;
            });
            EXPECT_EQ(log.sounds, t.sounds);
            EXPECT_EQ(log.waits, t.waits);
        }
}

TEST_F(EnemySkill1703Test, WithHitStopsOffNoFrameWaits) {
    system->skipHitStop = 1;
    Spawn(14, 105);
    Act(14, 105, 1);
    for (int id : {1709, 1742, 1743, 1744, 1749, 1759}) {
        SCOPED_TRACE(id);
        const auto [hit, end] = kFrames.at(id);
        EXPECT_TRUE(RunFrames(Make(id), hit, end, end).waits.empty());
    }
}

// How many records each skill places, and when: 6 apples, five glows a frame (seven for 1756) on frames 1 to 19 of
// the glow burst, splats from frame 2 (1754) or 14 (1757), 1751's 24 splats, bite pairs, lines and slash points.
TEST_F(EnemySkill1703Test, RecordsArePlacedInTheirWindowsOnly) {
    struct Case {
        int id, first, end, lastFrame, expected;
    };
    const Case cases[] = {
        {1749, 0, 100, 60, 6},
        {1751, 1000, 1100, 40, 24},
        {1754, 1000, 1100, 1, 0},
        {1754, 1000, 1100, 2, 2},
        {1754, 1000, 1100, 30, 44},
        {1757, 1000, 1100, 13, 0},
        {1757, 1000, 1100, 14, 2},
        // Bites: one pair on frame 1 (1743); pairs on frames 1, 6, 11, 16 and 21 (1744).
        {1743, 0, 50, 1, 2},
        {1743, 0, 50, 30, 2},
        {1744, 0, 50, 21, 10},
        {1744, 0, 50, 40, 10},
        // 45 converging lines on frame 9 (1742); seven slash points (1710); 1709's arc still live at the end.
        {1742, 10, 100, 9, 45},
        {1710, 9980, 10000, 56, 7},
        {1709, 1, 100, 44, 1},
    };
    Spawn(14, 101);
    Act(14, 101, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " through " << c.lastFrame);
        CSpell& s = MakeThrough(c.id, c.lastFrame);
        EXPECT_EQ(Live(s, c.first, c.end), c.expected);
    }
    // The glow bursts: five glows a frame (seven for 1756) from frame 1, none from frame 20.
    for (const auto& [id, perFrame] : std::map<int, int>{{1752, 5}, {1753, 5}, {1755, 5}, {1756, 7}}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, 1);
        EXPECT_EQ(Live(s, 8000, 10000), perFrame);
        for (int f = 2; f <= 19; ++f)
            s.Animate(f);
        const int at19 = Live(s, 8000, 10000);
        s.Animate(20);
        EXPECT_LE(Live(s, 8000, 10000), at19);
    }
}

// Every id of the range gets its own class or, without one, the class of spell 13 with its own id.
TEST_F(EnemySkill1703Test, IdsWithoutAClassOfTheirOwnGetTheClassOfSpell13) {
    const std::set<int> fallback = {1713, 1716, 1717, 1719, 1720, 1721, 1722, 1723, 1724, 1726, 1728,
                                    1729, 1732, 1733, 1734, 1735, 1736, 1737, 1738, 1739, 1740, 1741};
    for (int id = 1701; id <= 1759; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(SpellClassOf(id), fallback.count(id) != 0 ? SPELL_DEFEND : id);
        EXPECT_EQ(Make(id).spellId, id);
    }
}

// A spawn draws its numbers in the order of its record's fields, and only once it has found a free record: slices of
// one frame's draws (their bounds; RandomSigned(n) draws with bound 2n) from an offset into that frame's log.
TEST_F(EnemySkill1703Test, SpawnsDrawInFieldOrderOnceARecordIsFree) {
    Spawn(14, 101);
    Act(14, 101, 1);
    using Bounds = std::vector<int>;
    struct Case {
        int id, frame;
        size_t offset;
        Bounds bounds;
    };
    // 1711, frame 10: a streak (size, thinness, rotation, its step, peak, alpha step, size step), the core's three
    // jitters, two converging sparks. Frame 60: six streaks of the blast, ten of the swelling emitter, the core, eight
    // shard shadows (radius, width, height, angle, growth) and eighteen shards, the last two wide; 245 draws in all.
    const Bounds shadow = {40, 3300, 350, 3599, 20};
    const Case cases[] = {
        {1711, 10, 0, {2000, 4, 35999, 1000, 200, 10, 40, 100, 200, 100}},
        {1711, 10, 10, {105000, 2, 35999, 540, 80, 4, 35999, 360, 75, 105000}},
        {1711, 60, 0, {2000, 12, 35999, 240, 200, 10, 40, 2000}},
        {1711, 60, 42, {800, 200, 35999, 16, 100, 1, 40, 800}},
        {1711, 60, 112, {100, 200, 100, 40, 3300, 350, 3599, 20, 40}},
        {1711, 60, 150, shadow},
        {1711, 60, 155, shadow},
        {1711, 60, 230, {40, 3300, 350, 3599, 20, 40, 3300, 400, 3599, 20, 40, 3300, 400, 3599, 20}},
        // 1703, frame 1: the walnut's spin, its first two sparks (heading 0 to 259.9 degrees), then five converging
        // lines. Frame 26: two sparks, twenty inner groups (three draws, then eight streaks of eight), eight outer
        // groups of three, twelve sparkles and eight petals; 1776 draws in all.
        {1703, 1, 0, {35999, 2000, 8000, 125, 15, 2599, 3599, 125, 30, 10, 4}},
        {1703, 1, 21, {2000, 1200, 3599, 20, 2000, 1200, 3599, 20}},
        {1703, 26, 0, {2000, 8000, 125, 15, 2599, 3599, 125, 30, 10, 4}},
        {1703, 26, 20, {40, 4, 3599, 20, 24, 120, 60, 10, 300, 1200, 12, 20, 24}},
        {1703, 26, 20 + 20 * 67, {50, 6, 3599, 20, 44, 1500, 60, 20, 300, 2400, 12, 20}},
        {1703, 26, 20 + 20 * 67 + 8 * 27, {40, 40, 7500, 20, 3599, 3599, 2000, 100, 8, 40}},
        {1703, 26, 20 + 20 * 67 + 8 * 27 + 12 * 10, {40, 40, 9500, 25, 3599, 3599, 600, 100, 5, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << " from " << c.offset);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        plat::ArmRandLog(2000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        if (c.id == 1711 && c.frame == 60) {
            EXPECT_EQ(plat::RandDrawCount(), 245);
        }
        if (c.id == 1703 && c.frame == 26) {
            EXPECT_EQ(plat::RandDrawCount(), 20 + 20 * 67 + 8 * 27 + 12 * 10 + 8 * 10);
        }
        const std::vector<plat::RandDraw>& log = plat::GetRandLog();
        ASSERT_LE(c.offset + c.bounds.size(), log.size());
        Bounds bounds;
        for (size_t i = 0; i < c.bounds.size(); ++i)
            bounds.push_back(log[c.offset + i].bound);
        EXPECT_EQ(bounds, c.bounds);
    }
    // 1710's burst sparks fill their 100 records in a normal cast. With them all taken, frame 8 (the first point's
    // first burst of 8 sparks, 10 numbers each) draws 80 numbers fewer.
    const auto drawsOnFrame8 = [&](bool full) {
        CSpell& s = Make(1710);
        for (int i = 3000; i < 3100 && full; ++i) {
            SpellInt* r = s.particles.Record(i);
            r[PARTICLE_AGE] = 1;
            r[7] = 1000000000; // a scale that outlives the test, kept by a divisor of 100
            r[9] = 100;
        }
        for (int f = 1; f <= 7; ++f)
            s.Animate(f);
        plat::ArmRandLog(0);
        s.Animate(8);
        plat::DisarmRandLog();
        return plat::RandDrawCount();
    };
    const int64_t withRoom = drawsOnFrame8(false);
    const int64_t full = drawsOnFrame8(true);
    EXPECT_EQ(withRoom - full, 80);
}

// The image files of frame 1, each in its slot (in any order). 1710's slots 2, 4, 5 and 20 are loaded but never
// drawn, so they are left out.
TEST_F(EnemySkill1703Test, ImageFilesBySlot) {
    const struct {
        int id;
        std::vector<spelltest::ImageFile> files;
        std::set<int> undrawn;
    } cases[] = {
        {1709,
         {{0, "CLine01_RE"},
          {1, "Blur01_RE"},
          {2, "Spark01_RE"},
          {3, "Spark02_WH"},
          {4, "Blur01_RE"},
          {10, "CLine02_RE"},
          {11, "CLine02_RE"},
          {20, "SRing01_RE"},
          {21, "SRing01B_RE"},
          {30, "Splash01_RE"},
          {31, "Splash02_RE"}},
         {}},
        {1710,
         {{0, "SRing01_YE"},
          {1, "Blur01_OR"},
          {3, "CLine02_OR"},
          {6, "CLine02_OR"},
          {7, "Blur01_RE"},
          {8, "Spark01_OR"},
          {9, "Spark02_WH"},
          {10, "SRing01B_YE"},
          {21, "CLine01_OR"},
          {22, "Blur01_RE"},
          {23, "Spark01_YE"},
          {24, "Spark02_WH"},
          {25, "Fog01_OR"}},
         {2, 4, 5, 20}},
        {1714, {{0, "Blur01_GR"}, {1, "Spark01_OL"}, {2, "Spark02_WH"}, {6, "Blur01_GR"}}, {}},
        {1758, {{0, "Blur01_BL"}, {1, "Spark01_PU"}, {2, "Spark02_WH"}, {6, "Blur01_PU"}}, {}},
        {1715,
         {{0, "Wave02_OL"},
          {1, "Blur01_OL"},
          {2, "Spark01_YE"},
          {3, "Spark02_WH"},
          {4, "Ball02_OL"},
          {5, "RhythmW01_OL"},
          {6, "RhythmW02_OL"},
          {7, "RhythmW03_OL"},
          {8, "RhythmW04_OL"},
          {9, "MagicCircle02_OL"},
          {10, "Wave01B_OL"}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<std::string> images;
        for (const std::string& line : spelltest::FilesOfFrame1(Make(c.id))) {
            if (!line.starts_with("images[")) continue;
            const int slot = std::stoi(line.substr(7));
            if (!c.undrawn.contains(slot)) images.push_back(line);
        }
        std::vector<std::string> want = spelltest::ImageLines(c.files);
        std::sort(images.begin(), images.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(images, want);
    }
}

// 1755 starts its large glows 80 pixels below 1752's and its small ones where 1752 does: with the same draws the first
// frame's first large glow (record 8000) and first small one (8001) differ by that alone. 1757's shards fly and turn
// where 1754's splats stay put.
TEST_F(EnemySkill1703Test, BurstAndShardMembersPlaceTheirOwnNumbers) {
    const auto burst = [&](int id) {
        plat::SeedRand(11);
        return &MakeThrough(id, 1);
    };
    const CSpell* plain = burst(1752);
    const int largeX = Field(*plain, 8000, 1), largeY = Field(*plain, 8000, 2), smallY = Field(*plain, 8001, 2);
    const CSpell* low = burst(1755);
    EXPECT_EQ(Field(*low, 8000, 1), largeX);
    EXPECT_EQ(Field(*low, 8000, 2), largeY + 8000);
    EXPECT_EQ(Field(*low, 8001, 2), smallY);
    const struct {
        int id;
        bool flies;
    } shards[] = {{1754, false}, {1757, true}};
    for (const auto& c : shards) {
        SCOPED_TRACE(c.id);
        const CSpell& s = MakeThrough(c.id, 23);
        int live = 0, moving = 0, turning = 0;
        int steepest = 0, gentlest = -100;
        for (int r = 1000; r < 1100; ++r) {
            if (Field(s, r, 0) <= 0) continue;
            ++live;
            moving += Field(s, r, 3) != 0 ? 1 : 0;
            turning += Field(s, r, 8) != 0 ? 1 : 0;
            EXPECT_LE(std::abs(Field(s, r, 8)), 64) << r;
            // Fading by 24 to 30 a frame until the alpha has run out, then kept.
            const int fade = Field(s, r, 12);
            if (fade == 0) continue;
            steepest = std::min(steepest, fade);
            gentlest = std::max(gentlest, fade);
        }
        EXPECT_EQ(steepest, -30);
        EXPECT_EQ(gentlest, -24);
        ASSERT_GT(live, 0);
        EXPECT_EQ(moving > 0, c.flies);
        EXPECT_EQ(turning > 0, c.flies);
    }
}

// The glow bursts 1752 to 1756 and the shard skills 1754 and 1757 load their own files, slot by slot (every file
// written with a width of its own, so the width a slot's handle reports tells its file); 1756 adds its ice glyph.
TEST_F(EnemySkill1703Test, BurstAndShardMembersLoadTheirOwnFileIntoEachSlot) {
    using spelltest::SlotFile;
    const std::vector<SlotFile> purple = {{0, "Blur01_PU"}, {1, "Spark01_BL"}, {2, "Spark02_WH"}};
    const struct {
        int id;
        std::vector<SlotFile> files;
    } members[] = {
        {1752, purple},
        {1753, purple},
        {1754, {{0, "Blur01_RE"}, {1, "Spark01_PI"}, {2, "Spark02_RE"}, {30, "Blood01_RE"}}},
        {1755, purple},
        {1756, {{0, "Blur01_BL"}, {1, "Spark01_CY"}, {2, "Spark02_WH"}, {3, "IceC04_CY"}, {4, "Blur01_BL"}}},
        {1757, {{0, "Blur01_BL"}, {1, "Spark01_CY"}, {2, "Spark02_WH"}, {30, "IceC01_CY"}}},
    };
    std::vector<std::vector<SlotFile>> lists;
    for (const auto& m : members)
        lists.push_back(m.files);
    const std::map<std::string, int> widths = spelltest::WriteWidthCodedImages(spelltest::Stems(lists));
    for (const auto& m : members) {
        SCOPED_TRACE(m.id);
        spelltest::ExpectOnlySlotFiles(MakeThrough(m.id, 1), m.files, widths);
    }
}

// Layers that set a white multiplier before they draw are untinted even when an earlier draw of the frame left a
// tint: 1711's blast layers (from frame 50 the first, from 60 all four), 1715's glow, ball, circle and wave rings.
TEST_F(EnemySkill1703Test, LayersThatSetWhiteDrawUntinted) {
    Spawn(14, 101);
    Act(14, 101, 1);
    system->skipHitStop = 1;
    struct Case {
        int id;
        int frame;
        std::set<int> slots;
    };
    const Case cases[] = {{1711, 50, {10}}, {1711, 60, {10, 20, 21, 23}}, {1715, 10, {0, 1, 4, 9, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        spelltest::StandInEverySlot(s);
        const spelltest::SlotTints t = spelltest::SlotTintsOfFrameUnderLeftTint(s, c.frame);
        EXPECT_EQ(spelltest::SlotsAmong(t.drawn, c.slots), c.slots);
        EXPECT_EQ(spelltest::SlotsAmong(t.tinted, c.slots), std::set<int>{});
    }
}

// Tinted layers: every draw of a slot on a frame with its blend and colour, in draw order. 1704's wedge on frame 6
// (its first afterimage, then itself additive and again darkened), 1742's speed lines tinted blue.
TEST_F(EnemySkill1703Test, TintedLayersDrawInTheirOwnColour) {
    Spawn(14, 101);
    Act(14, 101, 1);
    system->skipHitStop = 1;
    struct Draw {
        int mode, param, r, g, b;
        bool operator==(const Draw&) const = default;
    };
    struct Case {
        int id, frame, slot;
        std::vector<Draw> draws;
    };
    const Case cases[] = {
        {1704,
         6,
         20,
         {{plat::kBlendAdd, 150, 255, 255, 255},
          {plat::kBlendAdd, 255, 255, 255, 255},
          {plat::kBlendAlpha, 255, 100, 100, 100}}},
        {1742, 20, 25, {{plat::kBlendAdd, 252, 128, 150, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << " slot " << c.slot);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        spelltest::StandInEverySlot(s);
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(c.frame);
        plat::EnableDrawLog(false);
        std::vector<Draw> draws;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (spelltest::SlotOf(s, e.image) == c.slot) draws.push_back({e.blendMode, e.blendParam, e.r, e.g, e.b});
        plat::ClearDrawLog();
        EXPECT_EQ(draws, c.draws);
    }
}

// One frame's step of a record placed by hand (frame 100: nothing new is placed): 1703's petal falls 1.8 pixels
// flattened, 1743's bite slows by 100 / 110 once it has snapped, 1759's spark slows by 100 / 120 and its rising
// streak thins by 100 / 105 less 4.
TEST_F(EnemySkill1703Test, RecordsStepByTheirOwnRules) {
    Spawn(14, 101);
    Act(14, 101, 1);
    system->skipHitStop = 1;
    using Fields = std::map<int, int>;
    struct Case {
        const char* name;
        int id, record;
        Fields set, expected;
    };
    const Case cases[] = {
        // Petal: speed 0, scale kept by a divisor of 100.
        {"1703 petal", 1703, 3100, {{1, 50000}, {2, 40000}, {4, 100}, {7, 100000}, {9, 100}}, {{2, 40180}}},
        {"1743 bite", 1743, 0, {{0, 20}, {4, 1100}, {8, 100}}, {{0, 21}, {4, 1000}, {8, 90}}},
        {"1759 spark", 1759, 1, {{1, 50000}, {2, 50000}, {4, 1200}, {5, 50}, {6, -5}}, {{4, 1000}, {5, 45}}},
        {"1759 streak",
         1759,
         200,
         {{1, 50000}, {2, 50000}, {4, 1000}, {5, 1000}, {6, 100}, {7, 120}},
         {{4, 1200}, {5, 948}, {6, 95}}},
        // Shadowed burst line: out by its speed, which slows by its divisor like the height; width kept at 80 %.
        {"1742 burst line",
         1742,
         2100,
         {{1, 50000}, {2, 50000}, {3, 10000}, {4, 100}, {5, 100}, {7, 110}, {8, 300}, {9, 1100}, {10, 80}},
         {{3, 11100}, {4, 80}, {5, 90}, {8, 240}, {9, 1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpell& s = Make(c.id);
        SpellInt* r = s.particles.Record(c.record);
        r[PARTICLE_AGE] = 1;
        for (const auto& [field, value] : c.set)
            r[field] = value;
        s.Animate(100);
        for (const auto& [field, value] : c.expected)
            EXPECT_EQ(Field(s, c.record, field), value) << "field " << field;
    }
}

// The layers over the target: their blend parameter and scale on chosen frames, image slot by slot in draw order
// (stand-ins 100 pixels wide; 1715's flat circle half a turn round on frame 15). 1704's charging glow and rings and
// its burst glow, and 1705's; 1715's glow, ball and magic circle; the blue glow under 1756's ice glyph, the inner and
// the outer one.
TEST_F(EnemySkill1703Test, LayersOverTheTargetBlendAndScaleByFrame) {
    Spawn(14, 101);
    Act(14, 101, 1);
    system->skipHitStop = 1;
    struct Case {
        int id, frame, slot;
        std::vector<spelltest::BlendScale> draws;
    };
    const Case cases[] = {
        {1704, 5, 1, {{105, 4.5}}},
        {1704, 5, 10, {{126, 13.0}}},
        {1704, 5, 0, {{126, 13.0}}},
        {1704, 20, 1, {{240, 0.56}}},
        {1715, 3, 1, {{60, 4.0}, {60, 2.0}}},
        {1715, 10, 4, {{200, 0.42}, {200, 0.42}}},
        {1715, 20, 4, {{225, 0.54}, {225, 0.54}}},
        {1715, 15, 9, {{114, 4.8971}}},
        {1715, 30, 9, {{0, 5.6405}}},
        {1705, 5, 1, {{105, 4.5}}},
        {1705, 5, 10, {{126, 13.0}}},
        {1705, 20, 1, {{240, 0.56}}},
        {1756, 5, 4, {{225, 2.4}, {120, 6.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << " slot " << c.slot);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        spelltest::StandInEverySlot(s, 100, 100);
        spelltest::ExpectBlendScales(spelltest::SlotBlendScalesOfFrame(s, c.frame, c.slot, 100), c.draws, 0.021);
    }
}

// Where the walnut of 1703 and the bites of 1743 are drawn, relative to the target's centre: the walnut's arc from
// the upper right onto the target and its bounce; the bites 120 pixels out on frame 1 and 160 on frame 2.
TEST_F(EnemySkill1703Test, TheWalnutArcsOntoTheTargetAndTheBitesOpen) {
    for (const char* name : {"Walnut01_BR", "Bite01_OR"})
        testsupport::WriteBytes(std::string("Content/img1/Spell/") + name + ".png", battletest::OnePixelPng());
    Spawn(14, 101);
    Act(0, 101, 14);
    // The draws of image slot `slot` on frame `frame`, as offsets from the target's centre.
    const auto drawsOf = [&](int id, int frame, int slot) {
        CSpell& s = Make(id);
        for (int f = 1; f < frame; ++f)
            s.Animate(f);
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(frame);
        plat::EnableDrawLog(false);
        std::vector<std::pair<int, int>> at;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.image == s.images[slot] && e.ints.size() >= 2)
                at.emplace_back(e.ints[0] - s.TargetCenterX(), e.ints[1] - s.TargetCenterY());
        plat::ClearDrawLog();
        return at;
    };
    // The walnut image (slot 20) is loaded only for it: one draw a frame.
    const struct {
        int frame;
        std::pair<int, int> offset;
    } walnut[] = {{1, {610, -108}}, {24, {1, -16}}, {25, {-13, 36}}};
    for (const auto& w : walnut) {
        SCOPED_TRACE(w.frame);
        const auto at = drawsOf(1703, w.frame, 20);
        ASSERT_EQ(at.size(), 1u);
        EXPECT_NEAR(at[0].first, w.offset.first, 1);
        EXPECT_NEAR(at[0].second, w.offset.second, 1);
    }
    for (const auto& [frame, distance] : std::map<int, double>{{1, 120}, {2, 160}}) {
        SCOPED_TRACE(frame);
        const auto at = drawsOf(1743, frame, 20);
        ASSERT_EQ(at.size(), 2u);
        for (const auto& [dx, dy] : at)
            EXPECT_NEAR(std::hypot(dx, dy), distance, 1.5);
        // The two bites stand on opposite sides of the centre.
        EXPECT_NEAR(at[0].first + at[1].first, 0, 2);
        EXPECT_NEAR(at[0].second + at[1].second, 0, 2);
    }
}

// 1703's closing ring (images 1, 10 and 0 at the target's centre) fades in as it shrinks up to frame 23; from frame
// 24 the flash (images 7 and 1) grows as it fades, over a white box that loses 8 a frame and is gone from frame 34.
TEST_F(EnemySkill1703Test, TheRingClosesOnTheTargetThenTheFlashGrows) {
    for (const char* name : {"SRing01_YE", "Blur01_YE", "SRing01B_YE", "Blur01_OR"})
        testsupport::WriteBytes(std::string("Content/img1/Spell/") + name + ".png", battletest::OnePixelPng());
    Spawn(14, 101);
    Act(14, 101, 0);
    struct Draw {
        int slot, param;
        double scale;
    };
    struct Case {
        int frame;
        std::vector<Draw> draws; // the first draw of each slot; slots 0, 1, 7 and 10 not named draw nothing
        int box;                 // the white box's parameter, -1 for none
    };
    const Case cases[] = {
        {1, {{1, 12, 11.5}, {10, 255, 15.4}, {0, 255, 15.4}}, -1},
        {20, {{1, 240, 2.0}, {10, 96, 4.0}, {0, 96, 4.0}}, -1},
        {23, {{1, 255, 0.5}, {10, 24, 2.2}, {0, 24, 2.2}}, -1},
        {24, {{7, 255, 4.0}, {1, 255, 0.5}}, 80},
        {30, {{7, 210, 4.6}, {1, 240, 0.56}}, 32},
        {33, {{7, 165, 4.9}, {1, 210, 0.59}}, 8},
        {40, {{7, 60, 5.6}, {1, 140, 0.66}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        CSpell& s = MakeThrough(1703, c.frame - 1);
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(c.frame);
        plat::EnableDrawLog(false);
        std::map<int, const plat::DrawLogEntry*> first;
        int box = -1;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
            for (int slot : {0, 1, 7, 10})
                if (e.image == s.images[slot] && !first.count(slot)) first[slot] = &e;
            if (e.op == "DrawBox" && e.ints.size() >= 5 && e.ints[4] == 0xFFFFFF) box = e.blendParam;
        }
        EXPECT_EQ(first.size(), c.draws.size());
        for (const Draw& d : c.draws) {
            SCOPED_TRACE(d.slot);
            ASSERT_TRUE(first.count(d.slot));
            const plat::DrawLogEntry& e = *first[d.slot];
            EXPECT_EQ(e.blendMode, plat::kBlendAdd);
            EXPECT_EQ(e.blendParam, d.param);
            ASSERT_GE(e.reals.size(), 1u);
            EXPECT_NEAR(e.reals[0], d.scale, 1e-9);
            EXPECT_EQ(e.ints[0], s.TargetCenterX());
            EXPECT_EQ(e.ints[1], s.TargetCenterY());
        }
        EXPECT_EQ(box, c.box);
        plat::ClearDrawLog();
    }
}

// 1759's card turns like a tossed coin: its width on frames 1 to 5, fast at first; 30 a frame from frame 40.
TEST_F(EnemySkill1703Test, TheCurseCardSpinsSlowerAndSlower) {
    Spawn(14, 101);
    Act(14, 101, 1);
    CSpell& s = Make(1759);
    // The width drawn on frame f + 1 is the one left by frame f (frame 1 draws 1000).
    std::vector<int> widths;
    for (int f = 1; f <= 5; ++f) {
        s.Animate(f);
        widths.push_back(s.particles.Peek(99999));
    }
    EXPECT_EQ(widths, (std::vector<int>{-551, 25, 576, -750, 5}));
    for (int f = 6; f <= 39; ++f)
        s.Animate(f);
    const int before = s.particles.Peek(99999);
    s.Animate(40);
    EXPECT_EQ(std::abs(s.particles.Peek(99999) - before), 30);
}

// 1759's screen-blended layers, each its own capture and dodge: the upright line alone while the card opens; from frame
// 30 the wide ring, the turning circle, the flat circle and the upright line, one after another. The glows of slot 2
// under the line, like the card, lie outside every pass, on the brightened screen.
TEST_F(EnemySkill1703Test, CurseLayersAreScreenBlendedOneByOne) {
    Spawn(14, 101);
    Act(14, 101, 1);
    const struct {
        int frame;
        std::vector<std::vector<int>> passes; // the image slots drawn inside each pass, in order
    } cases[] = {{2, {{5}}}, {29, {{5}}}, {30, {{3}, {4}, {4}, {5}}}, {60, {{3}, {4}, {4}, {5}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        CSpell& s = MakeThrough(1759, c.frame - 1);
        spelltest::StandInEverySlot(s);
        EXPECT_EQ(spelltest::ScreenBlendPassSlotsOfFrame(s, c.frame), c.passes);
    }
}

// The rules at impact, each on a small battle built for the case.
TEST_F(EnemySkill1703Test, ImpactRulesOnFixtureBattles) {
    struct Case {
        const char* name;
        int spellId;
        std::function<void()> setUp;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"1750 into the lowest free slot", 1750,
         [&] {
             Spawn(12, 108);
             Spawn(14, 102);
             Act(12, 108, 12);
         },
         [&] {
             EXPECT_EQ(EnemyIds(), (std::vector<int>{108, 102, 102, 0, 0}));
             EXPECT_EQ(battle->gauges[13], 0);
         }},
        {"1750 over a placeholder", 1750,
         [&] {
             for (int slot = 12; slot <= 15; ++slot)
                 Spawn(slot, 108);
             Put(16, 9999);
             Act(12, 108, 12);
         },
         [&] {
             EXPECT_EQ(EnemyIds(), (std::vector<int>{108, 108, 108, 108, 102}));
         }},
        {"1750 with a full row", 1750,
         [&] {
             for (int slot = 12; slot <= 16; ++slot)
                 Spawn(slot, 108);
             Act(12, 108, 12);
         },
         [&] {
             EXPECT_EQ(EnemyIds(), (std::vector<int>{108, 108, 108, 108, 108}));
         }},
        {"1751 on a 105", 1751,
         [&] {
             Spawn(12, 109);
             CUnit& victim = Spawn(13, 105);
             victim.expReward = 50;
             victim.moneyReward = 70;
             victim.drops[0] = {5, 100};
             victim.drops[5] = {6, 200};
             Act(12, 109, 13);
         },
         [&] {
             const CUnit& victim = *battle->units[13];
             EXPECT_EQ(battle->koFlags[13], 1);
             EXPECT_EQ(victim.expReward, 0);
             EXPECT_EQ(victim.moneyReward, 0);
             for (const UnitDrop& drop : victim.drops)
                 EXPECT_EQ(std::vector<int>({drop.itemId, drop.rate}), std::vector<int>({0, 0}));
             EXPECT_EQ(Buff(12, kBuffRewardBonus).value, 100);
             EXPECT_EQ(battle->appliedBuffs[12][kBuffRewardBonus], 100);
         }},
        {"1751 at an empty slot", 1751,
         [&] {
             Spawn(12, 109);
             Act(12, 109, 13);
         },
         [&] {
             EXPECT_EQ(battle->koFlags[13], 0);
             EXPECT_EQ(Buff(12, kBuffRewardBonus).value, 0);
         }},
        {"1754", 1754,
         [&] {
             Spawn(14, 109);
             Act(14, 109, 14);
         },
         [&] {
             ASSERT_NE(battle->units[14], nullptr);
             EXPECT_EQ(battle->units[14]->unitId, 5013);
             EXPECT_EQ(battle->units[14]->slot, 14);
         }},
        {"1756 sets rather than adds", 1756,
         [&] {
             Spawn(13, 111);
             SetBuff(13, kBuffMarked, 100, 3);
             Act(13, 111, 13);
         },
         [&] {
             EXPECT_EQ(Buff(13, kBuffMarked).value, 100);
             EXPECT_EQ(Buff(13, kBuffMarked).turns, 100);
         }},
        {"1757 at 300 HP", 1757,
         [&] {
             Spawn(15, 111, 300);
             SetBuff(15, kBuffRewardBonus, 50);
             Act(15, 111, 15);
         },
         [&] {
             EXPECT_EQ(Buff(15, kBuffRewardBonus).value, 150);
             EXPECT_EQ(battle->targetFlags[15], 1);
             EXPECT_EQ(battle->pendingDamage[15], 300);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
            battle->units[slot].reset();
        std::fill(std::begin(battle->koFlags), std::end(battle->koFlags), 0);
        std::fill(std::begin(battle->targetFlags), std::end(battle->targetFlags), 0);
        std::fill(std::begin(battle->pendingDamage), std::end(battle->pendingDamage), 0);
        std::fill(std::begin(battle->gauges), std::end(battle->gauges), 7000);
        for (auto& row : battle->appliedBuffs)
            std::fill(std::begin(row), std::end(row), 0);
        c.setUp();
        Make(c.spellId).OnImpact();
        c.check();
    }
}

// 1755 swaps the three images of kinds 110 and 204 for their second form's, releasing the old ones; any other kind
// keeps its images; every user gains 600 reward bonus.
TEST_F(EnemySkill1703Test, SecondFormSwapsTheImagesOf110And204Only) {
    for (const char* stem : {"00110", "00204", "00107"})
        for (const char* suffix : {"", "T", "S", "_2", "_2T", "_2S"})
            testsupport::WriteBytes(std::string("Content/img1/Enemy/") + stem + suffix + ".png",
                                    battletest::OnePixelPng());
    for (int id : {110, 204, 107}) {
        SCOPED_TRACE(id);
        CUnit& actor = Spawn(13, id);
        const int old[] = {actor.sprite, actor.trapez, actor.standS};
        for (int image : old)
            ASSERT_GT(image, 0);
        Act(13, id, 13);
        const int64_t liveBefore = plat::GetStats().liveImages;
        Make(1755).OnImpact();
        const int now[] = {actor.sprite, actor.trapez, actor.standS};
        const bool swaps = id != 107;
        int w = 0, h = 0;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(now[i] != old[i], swaps) << i;
            EXPECT_EQ(plat::GetImageSize(now[i], &w, &h), 0) << i;
            if (swaps) {
                EXPECT_NE(plat::GetImageSize(old[i], &w, &h), 0) << i;
            }
        }
        // Three released, three loaded under the second form's names (a missing name would load nothing).
        EXPECT_EQ(plat::GetStats().liveImages, liveBefore);
        EXPECT_EQ(Buff(13, kBuffRewardBonus).value, 600);
        battle->units[13].reset();
    }
}

// The battle's follow-ups after an action: 1748 for every unit of a kind-104 blow whose paralysis roll failed, 1756
// for every kind-111 unit struck by an attack of element 1.
TEST_F(EnemySkill1703Test, FollowUpsQueue1748And1756) {
    struct Case {
        const char* name;
        int actorId;
        std::vector<int> hit; // slots hit by the action
        std::vector<int> rolls; // buffRolls[.][11] of each slot hit
        bool actorLeaves;
        std::vector<BattleAction> expected;
        int flag = 100; // targetFlags of the slots hit: 1 marks a unit that a later rule hit
        int spellId = 11; // the action's spell
    };
    const BattleAction again = {1748, 14, 14, 1};
    const Case cases[] = {
        {"104, two failed rolls", 104, {0, 2}, {60, 60}, false, {again, again}},
        {"104, hit by a later rule", 104, {0, 2}, {60, 60}, false, {again, again}, 1},
        {"104, missed", 104, {0, 2}, {60, 60}, false, {}, -1},
        {"104 knocked out by its own action", 104, {0, 2}, {60, 60}, true, {}},
        {"104 against units that wholly resist (-1)", 104, {0, 2}, {-1, -1}, false, {again, again}},
        {"1748 itself against units that wholly resist", 104, {0, 2}, {-1, -1}, false, {}, 100, 1748},
        {"1748 itself, failed rolls", 104, {0, 2}, {60, 60}, false, {again, again}, 100, 1748},
        {"1748 itself, one wholly resisting and one failed", 104, {0, 2}, {-1, 60}, false, {again}, 100, 1748},
        {"104, rolls succeeded", 104, {0, 2}, {0, 0}, false, {}},
        {"another kind", 105, {0, 2}, {60, 60}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearQueue();
        Spawn(14, c.actorId);
        Act(14, c.actorId, 0);
        Make(c.spellId);
        std::fill(std::begin(battle->koFlags), std::end(battle->koFlags), 0);
        std::fill(std::begin(battle->targetFlags), std::end(battle->targetFlags), 0);
        for (auto& row : battle->buffRolls)
            std::fill(std::begin(row), std::end(row), 0);
        for (size_t i = 0; i < c.hit.size(); ++i) {
            battle->targetFlags[c.hit[i]] = c.flag;
            battle->buffRolls[c.hit[i]][11] = c.rolls[i];
        }
        if (c.actorLeaves) battle->koFlags[14] = 1;
        battle->ApplyRescueRules();
        std::vector<BattleAction> got;
        for (const BattleAction& a : Queue())
            if (a.spellId == 1748) got.push_back(a);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ((std::vector<int>{got[i].spellId, got[i].actorSlot, got[i].targetSlot, got[i].param}),
                      (std::vector<int>{c.expected[i].spellId, c.expected[i].actorSlot, c.expected[i].targetSlot,
                                        c.expected[i].param}));
    }
}

TEST_F(EnemySkill1703Test, StruckEnemiesOfKind111QueueTheirMark) {
    Spawn(12, 111);
    Spawn(14, 111);
    Spawn(15, 105);
    Act(0, 1, 12);
    struct Case {
        int atk, mag; // power percentages
        int flag;     // the element flag set
        int expected;
    };
    const Case cases[] = {{100, 0, 1, 2}, {0, 1, 1, 2}, {0, 0, 1, 0}, {50, -50, 1, 0}, {100, 0, 0, 0}, {100, 0, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.atk << "/" << c.mag << " element flag " << c.flag);
        ClearQueue();
        CSpell& s = Make(11);
        std::fill(std::begin(s.power), std::end(s.power), 0);
        std::fill(std::begin(s.elementFlags), std::end(s.elementFlags), 0);
        s.power[0] = c.atk;
        s.power[1] = c.mag;
        s.elementFlags[c.flag] = 1;
        std::fill(std::begin(battle->koFlags), std::end(battle->koFlags), 0);
        std::fill(std::begin(battle->targetFlags), std::end(battle->targetFlags), 0);
        for (int slot : {12, 14, 15})
            battle->targetFlags[slot] = 100;
        battle->ApplyRescueRules();
        std::vector<std::vector<int>> marks;
        for (const BattleAction& a : Queue())
            if (a.spellId == 1756) marks.push_back({a.actorSlot, a.targetSlot});
        EXPECT_EQ(marks.size(), static_cast<size_t>(c.expected));
        if (c.expected == 2) {
            EXPECT_EQ(marks, (std::vector<std::vector<int>>{{12, 12}, {14, 14}}));
        }
    }

    // A unit that a later rule marked as hit (flag 1) is struck too; a missed one (-1) is not.
    ClearQueue();
    CSpell& s = Make(11);
    std::fill(std::begin(s.power), std::end(s.power), 0);
    std::fill(std::begin(s.elementFlags), std::end(s.elementFlags), 0);
    s.power[0] = 100;
    s.elementFlags[1] = 1;
    std::fill(std::begin(battle->koFlags), std::end(battle->koFlags), 0);
    std::fill(std::begin(battle->targetFlags), std::end(battle->targetFlags), 0);
    battle->targetFlags[12] = 1;
    battle->targetFlags[14] = -1;
    battle->ApplyRescueRules();
    std::vector<std::vector<int>> marks;
    for (const BattleAction& a : Queue())
        if (a.spellId == 1756) marks.push_back({a.actorSlot, a.targetSlot});
    EXPECT_EQ(marks, (std::vector<std::vector<int>>{{12, 12}}));
}

// Whole actions as the battle plays them, from the enemies' own turn rules.
TEST_F(EnemySkill1703Test, Enemy109TakesA105OutThenBecomes5013) {
    CUnit& eater = Spawn(12, 109, 1000000);
    CUnit& victim = Spawn(14, 105, 300);
    victim.expReward = 40;
    victim.moneyReward = 40;
    ClearQueue();
    eater.turnCount = 2;
    eater.DecideAction();
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(Queue()[0].spellId, 1751);
    EXPECT_EQ(Queue()[0].targetSlot, 14);
    const int64_t exp = battle->expTotal, money = battle->moneyTotal;
    PlayQueued();
    EXPECT_EQ(battle->units[14], nullptr);
    EXPECT_EQ(battle->expTotal, exp);
    EXPECT_EQ(battle->moneyTotal, money);
    EXPECT_EQ(Buff(12, kBuffRewardBonus).value, 100);

    for (const auto& [turn, spell] : std::map<int, int>{{5, 1752}, {6, 1753}, {7, 1754}}) {
        SCOPED_TRACE(turn);
        ClearQueue();
        CUnit& actor = *battle->units[12];
        actor.turnCount = turn;
        actor.DecideAction();
        battle->gauges[12] = 1234;
        ASSERT_EQ(Queue().size(), 1u);
        EXPECT_EQ(Queue()[0].spellId, spell);
        EXPECT_EQ(Queue()[0].targetSlot, 12);
        PlayQueued();
    }
    // The new enemy acted out the rest of 1754: its gauge is the action's value.
    ASSERT_NE(battle->units[12], nullptr);
    EXPECT_EQ(battle->units[12]->unitId, 5013);
    const int expectedGauge = battle->units[12]->unitClass == UNIT_CLASS_ELITE ? 0 : battle->currentSpell->actionValue;
    EXPECT_EQ(battle->gauges[12], expectedGauge);
    EXPECT_NE(battle->gauges[12], 1234);
}

TEST_F(EnemySkill1703Test, Kinds110And204TakeTheirSecondFormOnTurn4) {
    for (int id : {110, 204}) {
        SCOPED_TRACE(id);
        for (const char* suffix : {"_2", "_2T", "_2S"})
            testsupport::WriteBytes("Content/img1/Enemy/00" + std::to_string(id) + suffix + ".png",
                                    battletest::OnePixelPng());
        CUnit& enemy = Spawn(13, id, 1000000);
        ClearQueue();
        enemy.turnCount = 4;
        enemy.DecideAction();
        ASSERT_EQ(Queue().size(), 1u);
        EXPECT_EQ(Queue()[0].spellId, 1755);
        PlayQueued();
        int w = 0, h = 0;
        EXPECT_EQ(plat::GetImageSize(enemy.sprite, &w, &h), 0);
        EXPECT_EQ(Buff(13, kBuffRewardBonus).value, 600);
        battle->units[13].reset();
    }
}

TEST_F(EnemySkill1703Test, Enemy111IsMarkedByAnElementHitThenKnocksItselfOutForDoubleRewards) {
    // Plenty of HP: the row's damage of its own actions must not knock it out first.
    CUnit& enemy = Spawn(14, 111, 1000000);
    enemy.expReward = 30;
    enemy.moneyReward = 20;
    Spawn(12, 101, 5000);
    // A member's attack of element 1 strikes it.
    ClearQueue();
    battle->QueueAction(11, 0, 14, 1);
    ASSERT_EQ(battle->UpdateWait(), CBattle::WAIT_ACTION_STARTED);
    std::fill(std::begin(battle->currentSpell->elementFlags), std::end(battle->currentSpell->elementFlags), 0);
    battle->currentSpell->elementFlags[1] = 1;
    battle->currentSpell->power[0] = 100;
    std::fill(std::begin(battle->pendingDamage), std::end(battle->pendingDamage), 0);
    std::fill(std::begin(battle->targetFlags), std::end(battle->targetFlags), 0);
    battle->targetFlags[14] = 100;
    PlayCurrent();
    std::vector<BattleAction> marks;
    for (const BattleAction& a : Queue())
        if (a.spellId == 1756) marks.push_back(a);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].actorSlot, 14);
    EXPECT_EQ(marks[0].targetSlot, 14);
    ClearQueue();
    battle->QueueAction(1756, 14, 14, 1);
    PlayQueued();
    EXPECT_EQ(Buff(14, kBuffMarked).value, 100);

    ClearQueue();
    enemy.turnCount = 2;
    enemy.DecideAction();
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(Queue()[0].spellId, 1757);
    const int64_t exp = battle->expTotal, money = battle->moneyTotal;
    PlayQueued();
    EXPECT_EQ(battle->units[14], nullptr);
    // Counted at 200 % of its rewards.
    EXPECT_EQ(battle->expTotal - exp, 60);
    EXPECT_EQ(battle->moneyTotal - money, 40);
}

TEST_F(EnemySkill1703Test, Enemy108CallsA102OnTurn4) {
    CUnit& caller = Spawn(13, 108, 1000000);
    ClearQueue();
    caller.turnCount = 4;
    caller.DecideAction();
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(Queue()[0].spellId, 1750);
    EXPECT_EQ(Queue()[0].targetSlot, 13);
    PlayQueued();
    EXPECT_EQ(EnemyIds(), (std::vector<int>{102, 108, 0, 0, 0}));
}

} // namespace
