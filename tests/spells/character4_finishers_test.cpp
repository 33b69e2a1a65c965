// Character 4's finishers, spells 84 to 90: what they spend of the counter (buff 300), how they use it or the full
// state (buff 301), and their animations: impact and end frames, sounds, shakes, hit stops, a few layers (the falling
// balls' crescents, the crossing balls' paths, the gathering circle's glow and the rising lines of 89 among them,
// with those 110 draws by the same routine), a few ranges of their own tables, and the run long after the end.
#include "spells/SpellToolkit.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"
#include "tests/spells/character4_5_timeline.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace tl45 = character45test;

constexpr const char* kSoundNames4[] = {
    "light006_2.mp3", "light001_2.mp3", "bash006.mp3",    "wind004_2.mp3", "bash004.mp3",   "bash007.mp3",
    "light002_1.mp3", "impact003.mp3",  "light006_3.mp3", "charge001.mp3", "impact005.mp3", "bomb001_1.mp3",
    "buff002.ogg",    "buff003.ogg",    "hl002.ogg",      "buff004.ogg",   "buff004a.ogg"};

class Character4FinisherTest : public spelltest::SpellGroupTest {
protected:
    Character4FinisherTest() : SpellGroupTest("character4_finishers", kSoundNames4) {}

    // Character 4 (slot 1) or an enemy (slot 13) acts on slot 12 with the counter and the full state given.
    CSpell& Cast(int spellId, int slot, const std::vector<int>& skills, int64_t counter, int64_t full) {
        for (int s = 0; s < UNIT_SLOT_COUNT; ++s)
            battle->units[s].reset();
        Teach(4, skills);
        if (slot < 12)
            Member(slot, 4);
        else
            Enemy(slot);
        Enemy(12);
        SetBuff(slot, 300, counter);
        SetBuff(slot, 301, full, full > 0 ? 3 : 0);
        Act(slot, slot < 12 ? 4 : 101, 12);
        CSpell& s = Make(spellId);
        FillPopups();
        return s;
    }
};

using spelltest::Entry;

TEST_F(Character4FinisherTest, CounterSpendsAndFullStateAtTheImpact) {
    struct Case {
        const char* what;
        int id, slot;
        std::vector<int> skills;
        int64_t counter, full;
        std::vector<int> rolls;
        int64_t counterAfter, fullAfter;
        std::vector<Entry> effects; // entries checked after the impact
    };
    const Case cases[] = {
        {"84 spends two", 84, 1, {}, 3, 0, {}, 1, 0, {}},
        {"84 spends two without a floor", 84, 1, {}, 1, 0, {}, -1, 0, {}},
        {"84 keeps the count under the full state", 84, 1, {}, 5, 2, {}, 5, 2, {}},
        {"84 by an enemy", 84, 13, {}, 4, 0, {}, 2, 0, {}},
        {"86 spends nothing", 86, 1, {2266}, 6, 1, {}, 6, 1, {}},
        {"85 spends one, no skill: no ailment", 85, 1, {}, 4, 0, {}, 3, 0, {{11, 0, 0, 0}}},
        {"85 with 2255 by the count left", 85, 1, {2255}, 4, 0, {}, 3, 0, {{11, 30, 0, 1460}}},
        {"85 with 2255 under the full state", 85, 1, {2255}, 2, 1, {}, 2, 1, {{11, 72, 0, 3700}}},
        {"85 with 2255 and nothing left", 85, 1, {2255}, 1, 0, {}, 0, 0, {{11, 0, 0, 0}}},
        {"85 by an enemy", 85, 13, {2255}, 4, 1, {}, 4, 1, {{11, 0, 0, 0}}},
        {"87 ends the full state", 87, 1, {}, 5, 3, {}, 5, 0, {}},
        {"87 with no full state", 87, 1, {}, 5, 0, {}, 5, 0, {}},
        {"90 below nine adds counts", 90, 1, {2272}, 8, 0, {}, 8, 0, {{300, 3, 0, 10000}, {301, 0, 0, 0}}},
        {"90 at nine turns them into the full state",
         90,
         1,
         {2272},
         9,
         0,
         {},
         0,
         0,
         {{300, 0, 0, 0}, {301, 4, 0, 10000}}},
        {"90 at ten with 2275", 90, 1, {2272, 2275, 2270}, 10, 0, {}, 0, 0, {{300, 0, 0, 0}, {301, 5, 0, 10000}}},
        {"90 without 2272", 90, 1, {2270, 2271}, 10, 0, {}, 10, 0, {{300, 5, 0, 10000}, {301, 0, 0, 0}}},
        {"90 by an enemy", 90, 13, {}, 10, 0, {}, 10, 0, {{300, 3, 0, 10000}, {301, 0, 0, 0}}},
        {"89 spends one, no refill without 2284", 89, 1, {}, 3, 0, {}, 2, 0, {}},
        {"89 refills two", 89, 1, {2284}, 3, 0, {39}, 4, 0, {}},
        {"89 refills one", 89, 1, {2284}, 3, 0, {40, 39}, 3, 0, {}},
        {"89 refills none", 89, 1, {2284}, 3, 0, {40, 40}, 2, 0, {}},
        {"89 under the full state still refills", 89, 1, {2284}, 9, 1, {0}, 10, 1, {}},
        {"89 by an enemy spends only", 89, 13, {2284}, 3, 0, {}, 2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = Cast(c.id, c.slot, c.skills, c.counter, c.full);
        EXPECT_EQ(SpellClassOf(c.id), c.id);
        s.OnCast();
        tl45::SeedRolls(c.rolls);
        s.OnImpact();
        EXPECT_EQ(Buff(c.slot, 300).value, c.counterAfter);
        EXPECT_EQ(Buff(c.slot, 301).value, c.fullAfter);
        if (c.fullAfter == 0) {
            EXPECT_EQ(Buff(c.slot, 301).turns, 0);
        }
        for (const Entry& e : c.effects) {
            SCOPED_TRACE(e.buffId);
            EXPECT_EQ(s.effects[e.buffId].amount, e.amount);
            EXPECT_EQ(s.effects[e.buffId].turns, e.turns);
            EXPECT_EQ(s.effects[e.buffId].chance, e.chance);
        }
    }
}

TEST_F(Character4FinisherTest, Spell89DamageRatioByTheCountAtTheCast) {
    struct Case {
        std::vector<int> skills;
        int slot;
        int64_t counter, full;
        int percent; // of the table's damage ratio added
    };
    const Case cases[] = {
        {{2284}, 1, 1, 0, 4}, {{2284}, 1, 5, 0, 20}, {{2284}, 1, 0, 1, 40}, {{2284}, 1, 3, 2, 40},
        {{2284}, 1, 0, 0, 0}, {{}, 1, 7, 0, 0},      {{2284}, 13, 7, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "counter " << c.counter << " full " << c.full << " slot " << c.slot);
        CSpell& s = Cast(89, c.slot, c.skills, c.counter, c.full);
        const int base = s.damageRatio;
        ASSERT_GT(base, 0);
        s.OnCast();
        EXPECT_EQ(s.damageRatio, base + base * c.percent / 100);
        // The cast reads the count the action began with; nothing is spent yet.
        EXPECT_EQ(Buff(c.slot, 300).value, c.counter);
    }
}

TEST_F(Character4FinisherTest, Spell89RefillOddsOverManyCasts) {
    std::map<int64_t, int> gains;
    plat::SeedRand(2026);
    constexpr int kCasts = 4000;
    for (int i = 0; i < kCasts; ++i) {
        CSpell& s = Cast(89, 1, {2284}, 5, 1);
        s.OnImpact();
        ++gains[Buff(1, 300).value - 5];
    }
    // 40 % two, 24 % one, 36 % none.
    EXPECT_NEAR(gains[2], kCasts * 40 / 100, kCasts / 25);
    EXPECT_NEAR(gains[1], kCasts * 24 / 100, kCasts / 25);
    EXPECT_NEAR(gains[0], kCasts * 36 / 100, kCasts / 25);
    EXPECT_EQ(gains.size(), 3u);
}

// ---- Animations

// (a + b x f) / d on frames from..to; 0 on every other frame.
struct ShakePiece {
    int from, to, a, b, d;
};
struct Timeline {
    int id, hit, end;
    std::map<int, std::set<int>> sounds; // slots started on each frame
    std::vector<ShakePiece> shake;
    int stopFirst, stopLast; // 50 ms each; stopFirst 0: none
};

const Timeline kTimelines[] = {
    {84, 18, 50, {{1, {0, 3, 6}}, {20, {1, 2, 4, 7}}}, {{20, 24, 60, 0, 1}, {25, 34, 140, -4, 1}}, 22, 26},
    {86, 20, 60, {{1, {0, 3, 6}}, {20, {0, 1, 2, 4, 7}}}, {{20, 24, 60, 0, 1}, {25, 47, 96, -2, 1}}, 22, 27},
    {85, 40, 70, {{1, {0, 1}}, {35, {0, 2}}}, {{10, 34, -10, 1, 4}, {35, 59, 240, -4, 1}}, 0, 0},
    {87,
     50,
     85,
     {{1, {0, 1, 3}}, {35, {0, 2, 4}}, {45, {2}}},
     {{10, 34, -10, 1, 4}, {35, 54, 60, 0, 1}, {55, 74, 225, -3, 1}},
     0,
     0},
    {88, 12, 40, {{1, {1, 2, 3}}}, {}, 0, 0},
    {89, 12, 44, {{1, {0, 1, 2, 3, 5, 6}}}, {}, 0, 0},
    {90, 12, 40, {{1, {0}}}, {}, 0, 0},
};

TEST_F(Character4FinisherTest, ImpactEndSoundsShakeAndHitStopsByFrame) {
    system->skipHitStop = 0;
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Cast(t.id, 1, {}, 5, 0);
        const tl45::Observed seen = tl45::Play(s, *system, t.hit, t.end, t.end + 20);
        std::map<int, int> shakes;
        for (const ShakePiece& p : t.shake)
            for (int f = p.from; f <= p.to; ++f)
                if ((p.a + p.b * f) / p.d != 0) shakes[f] = (p.a + p.b * f) / p.d;
        EXPECT_EQ(seen.sounds, t.sounds);
        EXPECT_EQ(seen.shakes, shakes);
        EXPECT_EQ(seen.waits, tl45::Stops(t.stopFirst, t.stopLast, t.stopFirst > 0 ? 50 : 0));
    }
}

// The crossing-ball spells load their images on the first frame by slot: spell 87's band (slot 3) comes between the
// rings' line (slot 2) and the first crescent (slot 10); no image file is there, so every load reports its path.
TEST_F(Character4FinisherTest, CrossingBallSpellsLoadTheirImagesBySlot) {
    const struct {
        int id;
        std::vector<std::string> first;
    } cases[] = {{85, {"Ball01_WH", "SRing02Big_SP1", "CLine01_CY", "SlashMoon02_RE"}},
                 {87, {"Ball01_WH", "SRing02Big_SP1", "CLine01_CY", "LINE04_SP1", "SlashMoon02_RE"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Cast(c.id, 1, {}, 5, 0);
        const std::vector<std::string> failed = spelltest::FailedLoads("Content/img1/", [&] { s.Animate(1); });
        ASSERT_EQ(failed.size(), c.id == 87 ? 41u : 40u);
        for (size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(failed[i], "Content/img1/Spell/" + c.first[i] + ".png") << i;
    }
}

TEST_F(Character4FinisherTest, FarPastTheEndOnlyLastingRecordsStay) {
    system->skipHitStop = 1;
    plat::SeedRand(11);
    for (const Timeline& t : kTimelines)
        for (int target : {12, 2}) { // an enemy target and a party one
            SCOPED_TRACE(testing::Message() << t.id << " on " << target);
            CSpell& s = Cast(t.id, 1, {}, 5, 0);
            Member(2, 5);
            battle->targetSlot = target;
            tl45::ExpectRunsOnDefined(s, t.hit, t.end);
            EXPECT_EQ(Live(s, 8000, 10000), 0);
        }
}

TEST_F(Character4FinisherTest, LayersSpawnOnTheirFramesAndLiveTheirSpan) {
    system->skipHitStop = 1;
    struct Case {
        const char* what;
        int id;
        int first, end;                             // records of 10 ints counted
        std::vector<std::pair<int, int>> liveAfter; // {frame, live records after it}
    };
    const Case cases[] = {
        {"88 fog puffs: 3 a frame on 1..23, never freed", 88, 1, 200, {{1, 3}, {23, 69}, {24, 69}, {400, 69}}},
        {"90 fog puffs likewise", 90, 1, 200, {{23, 69}, {400, 69}}},
        {"88 converging lights: one a frame from 1, the smallest gone on its 5th update, all by 48",
         88,
         200,
         300,
         {{4, 4}, {48, 0}}},
        {"90 converging lights: smaller, the largest gone on its 12th update", 90, 200, 300, {{6, 6}, {38, 0}}},
        {"90 converging streaks: 6 a frame on 1..19, freed at age 20",
         90,
         300,
         500,
         {{1, 6}, {18, 108}, {19, 108}, {20, 102}, {36, 6}, {37, 0}}},
        {"88 has no converging streaks", 88, 300, 500, {{20, 0}}},
        {"89 lower rings on 4..19, gone after 20 updates", 89, 0, 100, {{3, 0}, {4, 1}, {19, 16}, {21, 16}, {22, 15}}},
        {"89 upper rings on 8..23", 89, 100, 200, {{7, 0}, {8, 1}, {23, 16}, {25, 16}, {26, 15}}},
        {"84 burst crescents: 2 a frame on 20..22, life 20", 84, 1500, 1600, {{19, 0}, {22, 6}, {37, 6}, {38, 4}}},
        {"86 burst crescents on 20..29", 86, 1500, 1600, {{29, 20}, {41, 12}}},
        {"86 fog pillars: 4 a frame on 22..27, never freed", 86, 1600, 1700, {{21, 0}, {27, 24}, {300, 24}}},
        {"84 makes no fog pillars", 84, 1600, 1700, {{60, 0}}},
        {"85 one ball, freed past the right edge", 85, 1, 100, {{1, 1}, {49, 1}, {50, 0}}},
        {"87 three balls, kept once past the edge", 87, 1, 100, {{35, 1}, {36, 2}, {44, 3}, {200, 3}}},
        {"85 crescents: 2 a frame on 1..49, life 20", 85, 100, 500, {{1, 2}, {19, 36}, {49, 36}, {66, 2}, {67, 0}}},
        {"85 streaks: 12 a frame on 1..26, frozen from 40",
         85,
         500,
         1000,
         {{1, 12}, {18, 216}, {27, 204}, {39, 60}, {60, 60}}},
        {"85 fragments from frame 29", 85, 1000, 1500, {{28, 0}, {29, 10}}},
        {"85 flash bands: 14 on frame 39", 85, 1500, 2000, {{38, 0}, {39, 14}}},
        {"87 flash bands: 24 on 39, 45, 51", 87, 1500, 2000, {{38, 0}, {39, 24}, {44, 24}, {45, 48}, {51, 72}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = Cast(c.id, 1, {}, 5, 0);
        int f = 0;
        for (const auto& [frame, live] : c.liveAfter) {
            while (f < frame)
                s.Animate(++f);
            EXPECT_EQ(Live(s, c.first, c.end, 10), live) << "after frame " << frame;
        }
    }
}

// Frame 4 of spell 89 draws, in order, the first lower ring's spin, the first three sparks (in a band 40 x frame + 400
// wide) and its rising streak, the fourth after those of frames 1 to 3; each draw lands in its record's field, as that
// frame's own update leaves it.
TEST_F(Character4FinisherTest, Spell89FrameFourDrawsLandInTheirFields) {
    system->skipHitStop = 1;
    CSpell& s = Cast(89, 1, {}, 5, 0);
    for (int f = 1; f <= 3; ++f)
        s.Animate(f);
    plat::ArmRandLog(64);
    s.Animate(4);
    plat::DisarmRandLog();
    const std::vector<plat::RandDraw> log = plat::GetRandLog();
    const std::vector<int> bounds = {200,                      // lower ring: spin
                                     560, 300, 800, 600, 3599, // spark: x, y, rise, scale, rotation
                                     560, 300, 800, 600, 3599, //
                                     560, 300, 800, 600, 3599, //
                                     400, 360, 240, 200, 15};  // streak: x, length, width, alpha, growth
    ASSERT_EQ(log.size(), bounds.size());
    for (size_t k = 0; k < bounds.size(); ++k)
        EXPECT_EQ(log[k].bound, bounds[k]) << "draw " << k;
    const auto r = [&](int k) { return int64_t{log[k].result}; };
    const int64_t tx = s.TargetX(), tcx = s.TargetCenterX();
    struct Field {
        const char* what;
        int record, field;
        int64_t expected;
    };
    const Field fields[] = {
        {"ring spin", 0, 8, r(0) + 200},
        {"ring rotation after one turn", 0, 6, r(0) + 200},
        {"ring scale after one growth", 0, 5, 812},
        {"first spark x", 200, 1, (tx - 280 + r(1)) * 100},
        {"first spark rise after one slowing", 200, 3, (-400 - r(3)) * 100 / 110},
        {"first spark scale after one shrink", 200, 4, (r(4) + 100) * 100 / 110 - 12},
        {"first spark rotation", 200, 5, r(5)},
        {"first spark colour", 200, 6, 20},
        {"third spark rise", 202, 3, (-400 - r(13)) * 100 / 110},
        {"third spark colour", 202, 6, 22},
        {"streak x", 303, 1, (tcx + r(16) - 200) * 100},
        {"streak rise", 303, 3, -2000},
        {"streak length after one growth", 303, 4, (r(17) + 120) * (r(20) + 115) / 100},
        {"streak width after one thinning", 303, 5, (r(18) + 120) * 100 / 105 - 4},
        {"streak alpha after one fade", 303, 6, r(19) + 100 - 5},
        {"streak growth", 303, 7, r(20) + 115},
    };
    for (const Field& f : fields)
        EXPECT_EQ(s.particles.Peek(10 * f.record + f.field), f.expected) << f.what;
}

// The first record of each burst element of spells 84 and 86 after the frame that makes it: its numbers drawn in field
// order after the two burst crescents (and, for 86's pillars on frame 22, after that frame's fragments, lines and
// fog), as that frame's own update leaves them: 84's fragments fly out (a third of the sine), 86's circle a rising
// centre on a widening ellipse and turn by their alpha, the lines rise 5 px and thin, fog and pillars stay and fade.
TEST_F(Character4FinisherTest, Spells84And86BurstRecordsLandInTheirFields) {
    system->skipHitStop = 1;
    constexpr double kDeg = 0.01745329;
    using Draws = std::vector<int64_t>;
    using Fields = std::vector<std::pair<int, int64_t>>; // {field, value}
    const auto line = [](const Draws& d, int64_t tx, int64_t ty) {
        return Fields{{1, (tx + d[0] - 240) * 100},
                      {2, (ty + d[1] - 80) * 100 - 500},
                      {5, (d[2] + 100) * 100 / 106 - 5},
                      {6, d[3] + 100 - 5}};
    };
    struct Element {
        const char* what;
        int spell, frame, record, firstDraw;
        std::vector<int> bounds;
        std::function<Fields(const Draws& d, int64_t tx, int64_t ty)> fields; // after the frame's update
    };
    const Element elements[] = {
        {"84 fragment",
         84,
         20,
         1100,
         8,
         {40, 40, 359, 20000, 45, 359, 200},
         [&](const Draws& d, int64_t tx, int64_t ty) {
             const int64_t speed = d[3] + 2000;
             return Fields{{1, (tx + 20 - d[0]) * 100 + PolarX(speed, d[2] * kDeg)},
                           {2, (ty + 20 - d[1]) * 100 + PolarY(speed, d[2] * kDeg) / 3},
                           {3, d[2]},
                           {4, speed * 100 / 122 - 50},
                           {5, (d[4] + 5) * 100 / 103},
                           {6, d[5]},
                           {7, d[6] + 300 - 20}};
         }},
        {"84 light line", 84, 20, 1200, 148, {480, 160, 500, 200}, line},
        {"84 fog",
         84,
         20,
         1300,
         156,
         {480, 160, 1000, 3599, 200},
         [](const Draws& d, int64_t tx, int64_t ty) {
             return Fields{{1, (tx + 240 - d[0]) * 100},
                           {2, (ty + 80 - d[1]) * 100},
                           {5, d[2] + 1000},
                           {6, d[3]},
                           {7, d[4] + 120 - 10}};
         }},
        {"86 fragment",
         86,
         20,
         1100,
         8,
         {40, 40, 36000, 3599, 400, 3599, 320, 1200, 64},
         [](const Draws& d, int64_t tx, int64_t ty) {
             const int64_t rise = -d[7] - 480, alpha = d[6] + 240;
             return Fields{{1, (tx + 20 - d[0]) * 100},
                           {2, (ty + 20 - d[1]) * 100 + rise},
                           {3, (d[2] + 24000) * 102 / 100},
                           {4, d[3] + d[8] + 24},
                           {5, (d[4] + 100) * 102 / 100},
                           {6, d[5] + alpha},
                           {7, alpha - 20},
                           {8, rise},
                           {9, d[8] + 24}};
         }},
        {"86 light line", 86, 20, 1200, 224, {480, 160, 500, 200}, line},
        {"86 fog pillar",
         86,
         22,
         1600,
         242,
         {359, 10000, 800, 3599, 240},
         [&](const Draws& d, int64_t tx, int64_t ty) {
             return Fields{{1, tx * 100 + PolarX(d[1], d[0] * kDeg)},
                           {2, ty * 100 + PolarY(d[1], d[0] * kDeg) / 3},
                           {5, d[2] + 800},
                           {6, d[3]},
                           {7, d[4] + 320 - 20}};
         }},
    };
    for (const Element& c : elements) {
        SCOPED_TRACE(c.what);
        CSpell& s = Cast(c.spell, 1, {}, 5, 0);
        for (int f = 1; f < c.frame; ++f)
            s.Animate(f);
        plat::ArmRandLog(4096);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        const std::vector<plat::RandDraw> log = plat::GetRandLog();
        ASSERT_GE(log.size(), c.firstDraw + c.bounds.size());
        Draws d;
        for (size_t k = 0; k < c.bounds.size(); ++k) {
            EXPECT_EQ(log[c.firstDraw + k].bound, c.bounds[k]) << "draw " << k;
            d.push_back(log[c.firstDraw + k].result);
        }
        EXPECT_EQ(s.particles.Peek(10 * c.record), 2);
        for (const auto& [field, value] : c.fields(d, s.TargetX(), s.TargetY()))
            EXPECT_EQ(s.particles.Peek(10 * c.record + field), value) << "field " << field;
    }
}

TEST_F(Character4FinisherTest, Spell89RingsClimbTheirStacks) {
    system->skipHitStop = 1;
    CSpell& s = Cast(89, 1, {}, 5, 0);
    for (int f = 1; f <= 23; ++f)
        s.Animate(f);
    const int ty = s.TargetY();
    // Record j of the lower stack stands at TY + 20 - 20 j, of the upper at TY - 50 - 30 k.
    for (int j : {0, 1, 15})
        EXPECT_EQ(s.particles.Peek(10 * j + 2), (ty + 20 - 20 * j) * 100) << "lower " << j;
    for (int k : {0, 7, 15})
        EXPECT_EQ(s.particles.Peek(10 * (100 + k) + 2), (ty - 50 - 30 * k) * 100) << "upper " << k;
    EXPECT_EQ(s.particles.Peek(10 * 1 + 7), 11); // the colour series: 10 + j mod 9
    EXPECT_EQ(s.particles.Peek(10 * 110 + 7), 11);
}

// The thin lines rising from below the screen that spell 89 shares with spell 110: the line spawned on frame 4 is
// drawn that frame on the bottom edge (y 1188) within its spell's spread of the target's centre (89: 200 px, 110: 250
// px), turned upright, with its spell's image (89: slot 3, 110: slot 31).
TEST_F(Character4FinisherTest, RisingLinesDrawWithTheirSpellsImage) {
    system->skipHitStop = 1;
    constexpr int kSize = 40;
    const struct { int id, first, end, spread, image; } cases[] = {{89, 300, 400, 200, 3}, {110, 100, 200, 250, 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id);
        CSpell& s = Cast(c.id, 1, {}, 5, 0);
        s.Animate(1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        for (int f = 2; f < 4; ++f)
            s.Animate(f);
        plat::ArmRandLog(100000);
        const std::vector<spelltest::SlotDraw> draws = spelltest::SlotDrawsOfFrame(s, 4);
        plat::DisarmRandLog();
        // Its random numbers: x within the spread, length, width, alpha, growth.
        EXPECT_EQ(spelltest::RunsOf(plat::GetRandLog(), {2 * c.spread, 360, 240, 200, 15}), 1);
        int newest = -1;
        for (int r = c.first; r < c.end; ++r)
            if (s.particles.Peek(10 * r) == 2) newest = r;
        ASSERT_GE(newest, 0);
        const int64_t x = s.particles.Peek(10 * newest + 1), tcx = s.TargetCenterX();
        EXPECT_EQ(x % 100, 0);
        EXPECT_LE(std::abs(x / 100 - tcx), c.spread);
        std::vector<int> slots;
        for (const spelltest::SlotDraw& d : draws)
            if (std::abs(d.x - double(x / 100)) <= 1 && std::abs(d.y - 1188) <= 1) slots.push_back(d.slot);
        EXPECT_EQ(slots, std::vector<int>{c.image});
    }
}

// The crescents of the falling-ball spells 84 and 86 on frame 25: first the burst crescents (records 1500..1599),
// 84's fading as alpha 200 - 12 x age and additive 400 - 24 x age, 86's faster, 200 - 20 x age and 400 - 30 x age,
// then the crescents the ball left on its way (1400..1499), which fade alike in both, 200 - 12 x age and 400 - 24 x
// age; each drawn at its age before the frame, 86's two new burst crescents at age 1 (84 spawns them until frame
// 22, 86 until 29). After the frame a burst crescent has turned by 12 (84) or 24 degrees (86), a trail crescent by
// 48 in both.
TEST_F(Character4FinisherTest, BallCrescentsFadeAndTurnBySpell) {
    system->skipHitStop = 1;
    const auto p = spelltest::ClampedParam;
    constexpr int L = plat::kBlendAlpha, A = plat::kBlendAdd, kFrame = 25;
    const struct {
        int id, burstFade, burstAddFade, burstTurn, burstSpawns;
    } cases[] = {{84, 12, 24, 120, 0}, {86, 20, 30, 240, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id);
        CSpell& s = Cast(c.id, 1, {}, 5, 0);
        s.Animate(1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < kFrame; ++f)
            s.Animate(f);
        std::vector<std::pair<int, int>> want;
        std::map<int, int64_t> turns; // record: its angle after the frame
        const auto crescents = [&](int first, int end, int fade, int addFade, int turn, int spawned) {
            std::vector<int64_t> ages;
            for (int r = first; r < end; ++r)
                if (const int64_t age = s.particles.Peek(10 * r); age > 0) {
                    ages.push_back(age);
                    turns[r] = s.particles.Peek(10 * r + 6) + turn;
                }
            for (int i = 0; i < spawned; ++i)
                ages.push_back(1);
            for (const int64_t age : ages) {
                want.emplace_back(L, p(200 - fade * age));
                want.emplace_back(A, p(400 - addFade * age));
            }
        };
        crescents(1500, 1600, c.burstFade, c.burstAddFade, c.burstTurn, c.burstSpawns);
        crescents(1400, 1500, 12, 24, 480, 0);
        ASSERT_GT(turns.size(), 10u);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        s.Animate(kFrame);
        std::vector<std::pair<int, int>> got;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (const int slot = spelltest::SlotOf(s, e.image); slot >= 10 && slot <= 18)
                got.emplace_back(e.blendMode, e.blendParam);
        plat::ClearDrawLog();
        plat::EnableDrawLog(false);
        EXPECT_EQ(got, want);
        for (const auto& [r, angle] : turns)
            EXPECT_EQ(s.particles.Peek(10 * r + 6), angle) << "record " << r;
    }
}

// Random numbers the gathering and crossing spells draw by their own tables: a fog puff of 88 and 90 (x, y,
// direction, speed, scale, rotation, alpha, spin; 88's speed up to 1000 more, 90's 2400), three a frame; a streak
// converging on 85's and 87's first ball (radius, length, angle, shrink, colour; 85's length up to 1200, 87's 1800),
// twelve a frame.
TEST_F(Character4FinisherTest, GatherAndCrossingSpellsDrawTheirOwnRanges) {
    system->skipHitStop = 1;
    const struct {
        int id, frame;
        spelltest::Bounds bounds;
        int runs;
    } cases[] = {{88, 5, {160, 160, 359, 1000, 500, 3599, 70, 40}, 3},
                 {90, 5, {160, 160, 359, 2400, 500, 3599, 70, 40}, 3},
                 {85, 5, {2000, 1200, 3599, 20, 8}, 12},
                 {87, 5, {2000, 1800, 3599, 20, 8}, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id);
        CSpell& s = Cast(c.id, 1, {}, 5, 0);
        EXPECT_EQ(spelltest::RunsOf(spelltest::RandDrawsOn(s, c.frame), c.bounds), c.runs);
    }
}

// How many crossing balls a frame draws (their white ball, image 0): 85's one ball until frame 50, the frame it
// reaches the right edge; 87's faster path puts its first ball past the edge after frame 48, the second after 55 and
// the third after 61.
TEST_F(Character4FinisherTest, CrossingBallsLeaveTheScreenOnTheirFrames) {
    system->skipHitStop = 1;
    const struct {
        int id;
        std::map<int, int> balls;
    } cases[] = {{85, {{1, 1}, {49, 1}, {50, 1}, {51, 0}}},
                 {87, {{35, 1}, {36, 2}, {44, 3}, {48, 3}, {49, 2}, {55, 2}, {56, 1}, {61, 1}, {62, 0}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id);
        CSpell& s = Cast(c.id, 1, {}, 5, 0);
        s.Animate(1);
        spelltest::StandInEverySlot(s);
        std::map<int, int> got;
        for (int f = 2; f <= c.balls.rbegin()->first; ++f) {
            int n = 0;
            for (const spelltest::SlotDraw& d : spelltest::SlotDrawsOfFrame(s, f))
                n += d.slot == 0 ? 1 : 0;
            if (c.balls.count(f)) got[f] = n;
        }
        std::map<int, int> want = c.balls;
        want.erase(1);
        EXPECT_EQ(got, want);
    }
}

// The soft glow under the gathering circle at the target's centre (image 1, scale 4.0): 88 additive 12 f, then
// 158 - 3 f; 90 25 f, then 315 - 6 f.
TEST_F(Character4FinisherTest, GatheringCircleGlowFadesBySpell) {
    system->skipHitStop = 1;
    const struct {
        int id;
        int64_t rise, base, fall;
    } cases[] = {{88, 12, 158, 3}, {90, 25, 315, 6}};
    for (const auto& c : cases)
        for (const int f : {5, 20, 40}) {
            SCOPED_TRACE(testing::Message() << "spell " << c.id << " frame " << f);
            CSpell& s = Cast(c.id, 1, {}, 5, 0);
            s.Animate(1);
            spelltest::StandInEverySlot(s);
            for (int g = 2; g < f; ++g)
                s.Animate(g);
            std::vector<int> params;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                if (d.slot == 1 && d.e.op == "DrawRotaGraph" && d.e.ints.size() >= 2 &&
                    d.e.ints[0] == s.TargetCenterX() && d.e.ints[1] == s.TargetCenterY() && !d.e.reals.empty() &&
                    d.e.reals[0] == 4.0)
                    params.push_back(d.e.blendParam);
            EXPECT_EQ(params, std::vector<int>{spelltest::ClampedParam(f < 10 ? c.rise * f : c.base - c.fall * f)});
        }
}

} // namespace
