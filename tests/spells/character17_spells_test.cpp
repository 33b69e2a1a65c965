// Character 17's spells 341 to 349 and 356 to 359: their numbers by the acting character, the flame counter (buff
// 350) and the mark (buff 351) their casts and impacts read and change, the battle's gates on both, and their
// animations' timelines, spell 346's spark counts, the draws and fields of one record of each animation, and the
// animations running on, defined, long after the end.
#include "spells/c17_18/Character17.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundFiles17[] = {
    "zp_wix_001.mp3", "zp_wix_002.mp3", "bash004.mp3", "bash004_1.mp3", "bash006.mp3", "bash007.mp3",
    "bash008.mp3",    "wind002.ogg",    "wind004.mp3", "wind004_3.mp3", "wind005.mp3", "fire005.mp3",
    "fire006.mp3",    "impact005.mp3",  "ss001_2.ogg", "ss001_3.mp3",   "buff006.mp3", "fire001.ogg",
    "buff004.ogg",    "buff004a.ogg",   "buff002.ogg", "buff003.ogg",   "hl002.ogg",   "hl001.ogg"};

constexpr int kCharacter = 17;
constexpr int kCounter = 350;
constexpr int kMark = 351;

// Character 17 acts from slot 0 on the enemy in slot 12, over a complete spell table (row id: damage ratio
// 100 + id % 10, power ATK 100).
class Character17SpellTest : public spelltest::SpellGroupTest {
protected:
    Character17SpellTest() : SpellGroupTest("character17_spells", kSoundFiles17) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        NameThings({2924, 2925}, {kCounter, kMark});
        CUnit* actor = Member(0, kCharacter);
        actor->mp = 100;
        actor->tp = 10;
        actor->turnCount = 4;
        Enemy(12);
        Act(0, kCharacter, 12);
    }
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(kCharacter, skills); }

    // Seeds the generator so that, after `skip` draws of the popups' bounds (four per popup), Rand(99) gives `roll`.
    static void RollAfter(int popups, int roll) {
        for (uint32_t seed = 1; seed < 200000; ++seed) {
            plat::SeedRand(seed);
            for (int i = 0; i < popups; ++i)
                for (int bound : {80, 160, 50, 100})
                    plat::Rand(bound);
            if (plat::Rand(99) == roll) {
                plat::SeedRand(seed);
                return;
            }
        }
        ADD_FAILURE() << "no seed";
    }
};

using spelltest::Entry;
using spelltest::ExpectEffects;

// ---- Constructors

TEST_F(Character17SpellTest, ConstructorsTakeTheRowThenTheActorsSkills) {
    struct Case {
        int id;
        std::vector<int> skills;
        bool enemy; // built for enemy 101: skills never count
        int cutIn, damageRatio, rateMin;
        std::vector<Entry> effects;
    };
    const std::vector<int> all = {2915, 2916, 2927, 2928, 2929, 2930};
    const std::vector<Entry> counter347 = {{kCounter, 1, 0, 10000}};
    auto raise347 = [&](int atk, int lowered) {
        std::vector<Entry> e = counter347;
        e.push_back({40, atk, 0, 10000});
        e.push_back({41, lowered, 0, 150});
        e.push_back({43, lowered, 0, 150});
        return e;
    };
    const Case cases[] = {
        {341, {}, false, CUTIN_SHORT, 101, 95, {}},
        {341, {2915}, false, CUTIN_SHORT, 101, 95, {{13, 1, 0, 60}}},
        {341, {2916}, false, CUTIN_SHORT, 101, 95, {{13, 0, 0, 10}}},
        {341, {2915, 2916}, false, CUTIN_SHORT, 101, 95, {{13, 1, 0, 70}}},
        {341, all, true, CUTIN_SHORT, 101, 95, {}},
        {342, all, false, CUTIN_NONE, 102, 95, {}},
        {343, all, false, CUTIN_NONE, 103, 95, {{13, 1, 0, 40}}},
        {344, {}, false, CUTIN_NONE, 104, 95, {{13, 1, 0, 66}}},
        {344, {2927}, false, CUTIN_NONE, 104, 95, {{13, 1, 0, 90}}},
        {344, {2928}, false, CUTIN_NONE, 208, 35, {{13, 1, 0, 66}}},
        {344, all, true, CUTIN_NONE, 104, 95, {{13, 1, 0, 66}}},
        {345, all, false, CUTIN_NONE, 105, 95, {}},
        {346, all, false, CUTIN_NONE, 106, 95, {}},
        {347, {}, false, CUTIN_NONE, 107, 95, raise347(24, -12)},
        {347, {2929}, false, CUTIN_NONE, 107, 95, raise347(32, -16)},
        {347, {2930}, false, CUTIN_NONE, 107, 95, raise347(40, -24)},
        {347, {2929, 2930}, false, CUTIN_NONE, 107, 95, raise347(40, -24)},
        {348, all, false, CUTIN_NONE, 108, 95, {{kCounter, 3, 0, 10000}}},
        {349, {}, true, CUTIN_NONE, 109, 95, {{kCounter, 5, 0, 10000}}},
        {356, all, false, CUTIN_NONE, 106, 95, {}},
        {357, {}, true, CUTIN_NONE, 107, 95, {}},
        {358, {}, true, CUTIN_NONE, 108, 95, {{41, 40, 0, 10000}, {43, 40, 0, 10000}}},
        {359, all, false, CUTIN_NONE, 109, 95, {{41, 24, 0, 10000}, {43, 24, 0, 10000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << (c.enemy ? " by an enemy" : ""));
        Teach(c.skills);
        if (c.enemy) {
            Enemy(13);
            Act(13, 101, 0);
        } else {
            Act(0, kCharacter, 12);
        }
        CSpell s;
        character17::Construct(s, c.id, 1, battle);
        EXPECT_EQ(s.spellId, c.id);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        EXPECT_EQ(s.damageRatio, c.damageRatio);
        EXPECT_EQ(s.damageRateMin, c.rateMin);
        EXPECT_EQ(s.damageRateMax, 105);
        EXPECT_EQ(s.power[0], 100);
        EXPECT_EQ(s.actionValue, 4000 + c.id);
        ExpectEffects(s, c.effects);
        // A registered class builds exactly these numbers.
        if (SpellClassOf(c.id) == c.id) {
            const CSpell& built = Make(c.id);
            EXPECT_EQ(built.cutInLevel, c.cutIn);
            ExpectEffects(built, c.effects);
        }
    }
}

// ---- Cast and impact rules

TEST_F(Character17SpellTest, Spell341TakesMoreAttackWhileTheActorBearsTheMark) {
    struct Case {
        int64_t mark;
        int power;
        std::vector<std::u16string> popups;
    };
    // The mark is read whole: past the 32-bit range it is borne though its low 32 bits are 0.
    const Case cases[] = {
        {0, 100, {}}, {1, 124, {u"B351 L99"}}, {3, 124, {u"B351 L99"}}, {int64_t{1} << 32, 124, {u"B351 L99"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        Teach({});
        SetBuff(0, kMark, c.mark, c.mark);
        CSpell& s = Make(341);
        s.OnCast();
        EXPECT_EQ(s.power[0], c.power);
        EXPECT_EQ(Popups(), c.popups);
        EXPECT_EQ(Buff(0, kMark).value, c.mark); // the mark itself is untouched
    }
}

TEST_F(Character17SpellTest, ImpactsFillAndSpendTheCounter) {
    struct Case {
        const char* name;
        int id;
        std::vector<int> skills;
        int counter, mark;
        int roll; // what the saving draw gives
        int counterAfter, markAfter;
        std::vector<std::u16string> popups;
    };
    const std::u16string gain = u"B350 1L98", marked = u"B351 1L98", saved24 = u"S2924 L99", saved25 = u"S2925 L99";
    const Case cases[] = {
        {"341 plain", 341, {}, 3, 0, 0, 2, 0, {}},
        {"341 gains then spends", 341, {2913}, 3, 0, 99, 3, 0, {gain}},
        {"341 gain lost to the cap", 341, {2913}, 5, 0, 99, 4, 0, {gain}},
        {"341 mark set to 2, shown as 1", 341, {2914}, 2, 5, 50, 1, 2, {marked}},
        {"341 all three steps", 341, {2913, 2914, 2924}, 2, 0, 49, 3, 2, {gain, marked, saved24}},
        {"341 never spends with 2925", 341, {2925}, 1, 0, 99, 1, 0, {saved25}},
        {"342 costs 2", 342, {}, 4, 1, 0, 2, 1, {}},
        {"342 2924 saves below 50", 342, {2924}, 4, 1, 49, 3, 1, {saved24}},
        {"342 2924 fails from 50", 342, {2924}, 4, 1, 50, 2, 1, {}},
        {"342 2925 names itself over 2924", 342, {2924, 2925}, 4, 1, 99, 3, 1, {saved25}},
        {"343 spends the last one", 343, {}, 1, 0, 0, 0, 0, {}},
        {"344 costs 2", 344, {2913}, 2, 0, 0, 1, 0, {gain}},
        {"345 only gains", 345, {2913, 2914, 2925}, 2, 0, 0, 3, 0, {gain}},
        {"346 nothing without 2913", 346, {2914, 2924}, 2, 0, 0, 2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Teach(c.skills);
        SetBuff(0, kCounter, c.counter, 3);
        SetBuff(0, kMark, c.mark, c.mark);
        CSpell& s = Make(c.id);
        int popups = 0;
        for (int skill : {2913, 2914})
            if (std::find(c.skills.begin(), c.skills.end(), skill) != c.skills.end() && (skill == 2913 || c.id == 341))
                ++popups;
        RollAfter(popups, c.roll);
        s.OnImpact();
        EXPECT_EQ(Buff(0, kCounter).value, c.counterAfter);
        if (c.counterAfter == 0) {
            EXPECT_EQ(Buff(0, kCounter).turns, 0);
        }
        EXPECT_EQ(Buff(0, kMark).value, c.markAfter);
        EXPECT_EQ(Popups(), c.popups);
    }
}

TEST_F(Character17SpellTest, TheSavingDrawIsMadeOnceWhateverTheSkills) {
    for (const int id : {341, 342, 343, 344, 345}) {
        SCOPED_TRACE(id);
        Teach({});
        FillPopups();
        SetBuff(0, kCounter, 5);
        CSpell& s = Make(id);
        plat::SeedRand(7);
        const int first = plat::Rand(99);
        const int second = plat::Rand(99);
        plat::SeedRand(7);
        s.OnImpact();
        const int draws = id <= 344 ? 1 : 0; // 345 and 346 spend nothing and draw nothing
        EXPECT_EQ(plat::Rand(99), draws == 1 ? second : first);
    }
}

TEST_F(Character17SpellTest, TheBattleRefusesSpellsOutsideTheCountersBounds) {
    struct Case {
        int id;
        std::vector<int> skills;
        int counter, mark, usable; // 0 usable, -1 refused
    };
    const Case cases[] = {
        {341, {}, 0, 0, -1}, {341, {}, 1, 0, 0},  {343, {}, 1, 0, 0},     {342, {}, 2, 0, -1},
        {342, {}, 2, 1, 0},  {342, {}, 1, 1, -1}, {344, {}, 1, 0, -1},    {344, {}, 2, 0, 0},
        {348, {}, 1, 0, 0},  {348, {}, 2, 0, -1}, {348, {2912}, 2, 0, 0}, {348, {2912}, 3, 0, -1},
        {349, {}, 2, 0, 0},  {349, {}, 3, 0, -1}, {349, {2912}, 3, 0, 0}, {349, {2912}, 4, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " counter " << c.counter << " mark " << c.mark);
        Teach(c.skills);
        SetBuff(0, kCounter, c.counter);
        SetBuff(0, kMark, c.mark);
        Make(c.id);
        EXPECT_EQ(battle->CheckSpellUsable(), c.usable);
    }
}

// ---- Animations

struct Timeline {
    int id, hit, end;
    std::map<int, std::vector<int>> sounds;
    std::vector<std::vector<int>> stops;     // first frame, last frame, milliseconds
    std::vector<std::pair<int, int>> shakes; // frame, request written (-1: none)
};
const Timeline kTimelines17[] = {
    {341,
     28,
     56,
     {{10, {0}}, {15, {1}}, {20, {1}}, {30, {2}}},
     {{30, 34, 50}},
     {{13, -1}, {14, 28}, {19, 28}, {21, 20}, {29, 28}, {35, 4}, {36, 0}, {37, -1}}},
    {342, 45, 72, {{6, {1, 3, 4}}, {50, {2}}}, {{50, 54, 50}}, {{14, 28}, {48, 28}, {54, 4}, {55, 0}, {56, -1}}},
    {343, 20, 52, {{1, {0}}, {12, {1}}}, {}, {{1, 0}, {10, 5}, {29, 14}, {30, 10}, {49, 0}, {50, 0}}},
    {344,
     18,
     56,
     {{1, {1}}, {12, {2}}, {20, {11}}, {24, {12}}},
     {{20, 22, 75}},
     {{10, 10}, {29, 29}, {30, 15}, {44, 1}, {45, 0}}},
    {345,
     20,
     58,
     {{1, {3}}, {15, {1}}, {20, {1}}, {25, {1}}, {30, {1, 2, 4}}},
     {{17, 21, 35}},
     {{15, 0}, {16, 16}, {39, 16}, {40, 0}}},
    {346,
     44,
     64,
     {{1, {4}}, {5, {5}}, {10, {5}}, {15, {5}}, {20, {5}}, {36, {1, 2, 3}}},
     {{48, 51, 35}},
     {{15, 0}, {16, 10}, {35, 10}, {36, 0}, {45, 0}, {46, 30}, {55, 3}, {56, 0}}},
    {347, 20, 58, {{1, {0, 1}}}, {}, {{15, 0}, {16, 48}, {23, 6}, {24, 0}}},
    {348, 12, 44, {{1, {0}}}, {}, {{1, 8}, {23, 8}, {24, 8}, {31, 1}, {32, 0}}},
    {349, 12, 44, {{1, {0, 1}}}, {}, {{1, 8}, {31, 1}, {32, 0}}},
    {356, 10, 46, {{1, {0, 1, 2, 3, 4}}}, {{6, 10, 50}}, {{1, 1}, {15, 15}, {16, -1}}},
    {357, 10, 44, {{1, {1, 2, 3}}}, {{6, 10, 35}}, {{1, 1}, {11, 11}, {12, -1}}},
    {358, 20, 58, {{1, {0}}}, {}, {{16, 48}, {23, 6}, {24, 0}}},
    {359, 20, 58, {{1, {0}}}, {}, {{16, 48}, {24, 0}}},
};

TEST_F(Character17SpellTest, ImpactEndSoundsShakesAndHitStopsByFrame) {
    for (const Timeline& t : kTimelines17) {
        if (SpellClassOf(t.id) != t.id) continue;
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        std::map<int, int> shakes;
        system->shakeRequest = -1;
        const spelltest::FrameLog log = spelltest::RunFrames(s, t.hit, t.end, t.end + 10, [&](int f) {
            shakes[f] = system->shakeRequest;
            system->shakeRequest = -1;
        });
        EXPECT_EQ(log.sounds, t.sounds);
        for (const auto& [frame, shake] : t.shakes)
            EXPECT_EQ(shakes[frame], shake) << "frame " << frame;
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (const std::vector<int>& stop : t.stops)
            for (int f = stop[0]; f <= stop[1]; ++f)
                stops[f] = {1, stop[2]};
        EXPECT_EQ(log.waits, stops);
    }
}

// The full-screen boxes of a frame, as mode and parameter: the dim, then each strike's flash on its first five frames
// after arrival (40 - 8 per frame; 341 arrives on frames 14, 19 and 29, 342 on 14, 18, 23, 28, 33 and the large one
// on 48), then the closing flash (341 from 40 by 5 on frames 30-37, 342 from 60 by 6 on frames 50-59); the fireballs
// flash from 80 by 10 on frames 18-25; 345 never flashes.
TEST_F(Character17SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    using Boxes = std::vector<std::pair<int, int>>;
    constexpr int A = plat::kBlendAlpha, D = plat::kBlendAdd;
    struct Case {
        int id;
        std::map<int, Boxes> boxes;
    };
    const Case cases[] = {
        {341,
         {{13, {{A, 210}}},
          {14, {{A, 210}, {D, 32}}},
          {15, {{A, 210}, {D, 24}}},
          {19, {{A, 210}, {D, 32}}},
          {29, {{A, 210}, {D, 32}}},
          {30, {{A, 210}, {D, 24}, {D, 40}}},
          {33, {{A, 210}, {D, 0}, {D, 25}}},
          {34, {{A, 210}, {D, 20}}},
          {37, {{A, 210}, {D, 5}}},
          {38, {{A, 210}}}}},
        {342,
         {{18, {{A, 210}, {D, 0}, {D, 32}}},
          {33, {{A, 210}, {D, 32}}},
          {47, {{A, 210}}},
          {48, {{A, 210}, {D, 32}}},
          {50, {{A, 210}, {D, 16}, {D, 60}}},
          {53, {{A, 210}, {D, 42}}},
          {59, {{A, 210}, {D, 6}}},
          {60, {{A, 210}}}}},
        {343, {{17, {{A, 210}}}, {18, {{A, 210}, {D, 80}}}, {25, {{A, 210}, {D, 10}}}, {26, {{A, 210}}}}},
        {344, {{17, {{A, 210}}}, {18, {{A, 210}, {D, 80}}}, {25, {{A, 210}, {D, 10}}}, {26, {{A, 210}}}}},
        {345, {{19, {{A, 210}}}, {30, {{A, 210}}}}},
    };
    for (const Case& c : cases) {
        if (SpellClassOf(c.id) != c.id) continue;
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        for (int f = 1; f <= c.boxes.rbegin()->first; ++f) {
            const Boxes got = spelltest::ScreenBoxesOfFrame(s, f);
            if (c.boxes.count(f)) EXPECT_EQ(got, c.boxes.at(f)) << f;
        }
    }
}

// 346's streaks of frames 5, 10, 15 and 20 and the large one of frame 36 throw 16 - age sparks on each update that
// leaves them at age 10 to 15: 21 each; from frame 40 every burst is doubled with a wider, faster one, so the large
// streak throws 42. The sparks by frame, counted by their draws (RandomSigned(n) draws R(2n)).
TEST_F(Character17SpellTest, Spell346StreaksThrow21SparksAndTheLargeOne42) {
    if (SpellClassOf(346) != 346) GTEST_SKIP();
    system->skipHitStop = 1;
    const spelltest::Bounds regular = {4800, 4800, 8000, 15, 1000, 200, 35999, 400, 3200, 10};
    const spelltest::Bounds wide = {40000, 16000, 16000, 15, 1000, 200, 35999, 400, 6400, 10};
    const auto thrown = [](int f) {
        int n = 0;
        for (int spawn : {5, 10, 15, 20, 36}) {
            const int age = f - spawn + 2; // after the frame's step
            if (age >= 10 && age <= 15) n += 16 - age;
        }
        return n;
    };
    CSpell& s = Make(346);
    int regularTotal = 0, wideTotal = 0, large = 0;
    for (int f = 1; f <= 64; ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, f, f);
        const int plain = spelltest::RunsOf(draws, regular), doubled = spelltest::RunsOf(draws, wide);
        EXPECT_EQ(plain, thrown(f));
        EXPECT_EQ(doubled, f >= 40 ? thrown(f) : 0);
        regularTotal += plain;
        wideTotal += doubled;
        if (f >= 44) large += plain + doubled;
    }
    EXPECT_EQ(regularTotal, 5 * 21);
    EXPECT_EQ(wideTotal, 21);
    EXPECT_EQ(large, 42);
}

// One own record of each animation of 341 to 349 on the frame that spawns it: every random draw of the frame in order
// (RandomSigned(n) draws R(2n) and gives n - R), and the record's fields from those draws once the frame's own step
// has run. 343 and 344 are seeded so that their fireball bursts on neither first frame: only the chance is drawn.
TEST_F(Character17SpellTest, FirstRecordsTakeTheirDrawsInOrder) {
    system->skipHitStop = 1;
    using Fields = std::map<int, int64_t>;
    constexpr double kHundredth = 0.0001745329;
    const auto polar = [](int64_t length, double radians, bool sine) {
        return static_cast<int64_t>(
            std::trunc(static_cast<double>(length) * (sine ? std::sin(radians) : std::cos(radians))));
    };
    struct Row {
        const char* what;
        int id, frame, record;
        int burstChance; // the fireball's chance bound, seeded to miss (0: no fireball)
        std::function<Fields(CSpell& s, spelltest::RandWalk& w)> walk;
    };
    const auto strike = [&](int spread) {
        return [&, spread](CSpell& s, spelltest::RandWalk& w) {
            const int64_t x = int64_t{s.TargetCenterX()} * 100 + spread - w.Next(2 * spread);
            const int64_t y = int64_t{s.TargetCenterY()} * 100 + spread - w.Next(2 * spread);
            const int bearing = w.Next(35999), d = w.Next(1000);
            const int64_t hx = x + polar(192000, bearing * kHundredth, false);
            const int64_t hy = y + polar(192000, bearing * kHundredth, true);
            const int heading = CGameSystem::AngleHundredths(int(hx), int(hy), int(x), int(y));
            return Fields{
                {0, 2},    {1, x},        {2, y},   {3, 192000},        {4, -32000}, {5, 100},      {6, bearing},
                {7, 0},    {8, 3000 + d}, {9, 100}, {10, 9000 + 3 * d}, {11, 100},   {12, heading}, {13, 0},
                {14, 255}, {15, 0},       {16, 0}};
        };
    };
    const auto fireball = [&](int speed, int turn, int trails, int feathers) {
        return [&, speed, turn, trails, feathers](CSpell& s, spelltest::RandWalk& w) {
            const int moved = speed * 120 / 100;
            EXPECT_NE(w.Next(-1), 0); // the burst chance, missed
            for (int i = 0; i < trails; ++i)
                w.Each({40000, 40000, moved, 10, 2400, 240, 35999, 400, 5000, 10});
            std::vector<int> featherSpeeds;
            for (int i = 0; i < feathers; ++i) {
                w.Each({20000, 20000});
                featherSpeeds.push_back(w.Next(moved));
                w.Each({10, 2400, 240, 35999, 1200, 2000, 5, 20});
            }
            for (int fs : featherSpeeds)
                for (int i = 0; i < feathers; ++i) {
                    w.Each({2000, 2000});
                    w.Next(fs);
                    w.Each({10, 2400, 240, 35999, 400, 1000, 10});
                }
            return Fields{{0, 2},
                          {1, -64000 + polar(speed, 3000 * kHundredth, false)},
                          {2, (int64_t{s.TargetCenterY()} - 160) * 100 + polar(speed, 3000 * kHundredth, true)},
                          {3, moved},
                          {4, 120},
                          {5, 3000 + turn},
                          {6, turn * 110 / 100},
                          {7, 110},
                          {8, 1000},
                          {9, 100},
                          {10, 500}};
        };
    };
    // Lines converging on the target's centre, six on frame 1: the first one's fields after its first step.
    const auto lines = [&](CSpell& s, spelltest::RandWalk& w, int count) {
        Fields first;
        for (int i = 0; i < count; ++i) {
            const int64_t dist = (320 + int64_t{w.Next(2000)}) * 100;
            const int64_t sx = dist * 100 / 160000 * (200 + w.Next(1200)) / 100, sy = dist * 100 / 160000;
            const int bearing = w.Next(3599), divisor = 120 + w.Next(20);
            if (i == 0)
                first = {{0, 2},
                         {1, int64_t{s.TargetCenterX()} * 100},
                         {2, int64_t{s.TargetCenterY()} * 100},
                         {3, dist * 100 / divisor},
                         {4, sx * 100 / 120},
                         {5, sy * 100 / divisor},
                         {6, bearing},
                         {7, divisor}};
        }
        return first;
    };
    const auto orb = [&](CSpell& s, spelltest::RandWalk& w) {
        const int dist = 24000 + w.Next(24000), bearing = w.Next(3599), size = 600 + w.Next(1200);
        const int spin = w.Next(3599), spinStep = w.Next(48) - 24, distKeep = 96 - w.Next(6);
        const int sizeKeep = 88 - w.Next(10);
        const int sizeAfter = size * sizeKeep / 100 - 10;
        w.Each({1600, 1600, 800, 10, 1200, 200, 35999, 400, 10 * sizeAfter, 10});
        for (int i = 0; i < 3; ++i)
            w.Each({160, 160, 359, 2400, 500, 3599, 70, 40}); // haze
        lines(s, w, 6);
        return Fields{{0, 2},
                      {1, int64_t{s.TargetCenterX()} * 100},
                      {2, int64_t{s.TargetCenterY()} * 100},
                      {3, dist * distKeep / 100},
                      {4, bearing},
                      {5, sizeAfter},
                      {6, spin + spinStep},
                      {7, spinStep},
                      {8, distKeep},
                      {9, sizeKeep}};
    };
    const Row rows[] = {
        {"341 strike", 341, 1, 1, 0, strike(12000)},
        {"342 strike", 342, 1, 1, 0, strike(30000)},
        {"343 fireball", 343, 1, 0, 1, fireball(360, -40, 12, 1)},
        {"344 fireball", 344, 1, 0, 2, fireball(500, -50, 50, 2)},
        {"345 converging line", 345, 1, 100, 0, [&](CSpell& s, spelltest::RandWalk& w) { return lines(s, w, 6); }},
        {"346 streak", 346, 5, 0, 0,
         [&](CSpell& s, spelltest::RandWalk& w) {
             const int64_t x = (int64_t{s.TargetX()} - 720 + 60 - w.Next(120)) * 100;
             const int64_t y = (int64_t{s.TargetY()} + 60 - w.Next(120)) * 100;
             const int angle = 1600 - w.Next(3200);
             return Fields{{0, 2}, {1, x}, {2, y}, {3, angle}, {4, 2700}, {5, 90}, {6, 30}, {7, 1000}};
         }},
        {"347 climbing streak", 347, 1, 100, 0,
         [&](CSpell& s, spelltest::RandWalk& w) {
             const int64_t x = (int64_t{s.TargetCenterX()} + w.Next(400) - 200) * 100;
             const int sx = 120 + w.Next(360), sy = 120 + w.Next(240), alpha = 100 + w.Next(200);
             const int grow = 115 + w.Next(15);
             return Fields{
                 {0, 2},         {1, x},    {2, 116800}, {3, -2000}, {4, sx * grow / 100}, {5, sy * 100 / 105 - 4},
                 {6, alpha - 5}, {7, grow}, {8, -9000}};
         }},
        {"348 orb", 348, 1, 200, 0, orb},
        {"349 orb", 349, 1, 200, 0, orb},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (SpellClassOf(row.id) != row.id) continue;
        CSpell& s = MakeThrough(row.id, row.frame - 1);
        if (row.burstChance > 0) SeedWhere({row.burstChance}, [](const std::vector<int>& d) { return d[0] != 0; });
        plat::ArmRandLog(100000);
        s.Animate(row.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        if (row.burstChance > 0) {
            ASSERT_EQ(w.PeekBound(), row.burstChance);
        }
        const Fields want = row.walk(s, w);
        w.ExpectEnd();
        for (const auto& [field, value] : want)
            EXPECT_EQ(Field(s, row.record, field), value) << "field " << field;
    }
}

TEST_F(Character17SpellTest, ASummonChoosesItsGuardOrCrescentsAndTheirClassesPlay) {
    struct Case {
        int partySkill, spellId;
    };
    for (const Case& c : {Case{2856, 359}, Case{2857, 357}}) {
        SCOPED_TRACE(c.spellId);
        Teach({c.partySkill});
        battle->SpawnEnemy(13, 9999, 1);
        ASSERT_NE(battle->units[13], nullptr);
        // The rule holds a quarter of the time: some seed among the first few queues the action.
        int spellId = 0;
        for (uint32_t seed = 1; seed <= 64 && spellId == 0; ++seed) {
            for (BattleAction& a : battle->actionQueue)
                a = {};
            plat::SeedRand(seed);
            battle->units[13]->DecideAction();
            for (const BattleAction& a : battle->actionQueue)
                if (a.spellId != 0 && a.spellId != SPELL_DEFEND) spellId = a.spellId;
        }
        ASSERT_EQ(spellId, c.spellId);
        Act(13, 9999, 0);
        EXPECT_EQ(SpellClassOf(spellId), spellId);
        CSpell& s = Make(spellId);
        system->skipHitStop = 1;
        int impact = 0;
        for (int f = 1; f <= 60 && impact == 0; ++f)
            impact = s.Animate(f) != ANIMATE_RUNNING ? f : 0;
        EXPECT_EQ(impact, c.spellId == 359 ? 20 : 10);
    }
}

TEST_F(Character17SpellTest, StrikesAimAtTheCentreOnlyWithTheirLastRecord) {
    struct Case {
        int id, lastFrame, exact, records;
    };
    for (const Case& c : {Case{341, 16, 3, 3}, Case{342, 35, 6, 6}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        system->skipHitStop = 1;
        for (int f = 1; f <= c.lastFrame; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 0, 100), c.records);
        EXPECT_EQ(Field(s, 0, 0), 0); // record 0 is never used
        EXPECT_EQ(Field(s, c.exact, 1), s.TargetCenterX() * 100);
        EXPECT_EQ(Field(s, c.exact, 2), s.TargetCenterY() * 100);
        // 342's last strike starts half as far again, faster and twice as long.
        EXPECT_EQ(Field(s, c.exact, 3), c.id == 342 ? 288000 : 192000);
        EXPECT_EQ(Field(s, c.exact, 4), c.id == 342 ? -48000 : -32000);
        EXPECT_GE(Field(s, c.exact, 8), c.id == 342 ? 6000 : 3000);
    }
}

// The lighter forms draw their own numbers: 357 throws one yellow sparkle a frame (x within 120 px, size up to 300)
// where 356 throws two (160 px, 500) and adds a cyan one, and one spark a frame from below the screen until frame 21
// where 356 throws three until frame 23; 359 gathers four glows a frame toward the middle of the screen where 358
// gathers eight, and shoots (36 - f) / 12 sparks up from below where 358 shoots (36 - f) / 6. The runs of each part's
// draws on one frame (RandomSigned(n) draws R(2n)).
TEST_F(Character17SpellTest, LighterFormsDrawTheirOwnCounts) {
    system->skipHitStop = 1;
    const spelltest::Bounds yellow356 = {320, 400, 800, 500, 3599}, yellow357 = {240, 400, 800, 300, 3599};
    const spelltest::Bounds cyan = {400, 600, 800, 400, 3599};
    const spelltest::Bounds fromBelow = {768, 50000, 15, 1000, 200, 35999, 400, 10000, 10};
    const auto swarm = [](int f) {
        const int m = 280000 - 5000 * f;
        return spelltest::Bounds{2 * m - 1, 2 * m - 1, 1200, 10, 71998, 200, 35999, 400, 800, 8};
    };
    const spelltest::Bounds risingWide = {64000, 50000, 15, 1000, 200, 35999, 400, 10000, 10};
    struct Row {
        int id, frame;
        std::vector<std::pair<spelltest::Bounds, int>> runs;
    };
    const Row rows[] = {
        {356, 12, {{yellow356, 2}, {yellow357, 0}, {cyan, 1}, {fromBelow, 3}}},
        {357, 12, {{yellow356, 0}, {yellow357, 1}, {cyan, 0}, {fromBelow, 1}}},
        {356, 22, {{yellow356, 2}, {cyan, 1}, {fromBelow, 3}}},
        {357, 22, {{yellow357, 1}, {cyan, 0}, {fromBelow, 0}}},
        {356, 24, {{yellow356, 2}, {fromBelow, 0}}},
        {358, 20, {{swarm(20), 8}, {risingWide, 2}}},
        {359, 20, {{swarm(20), 4}, {risingWide, 1}}},
        {358, 30, {{swarm(30), 8}, {risingWide, 1}}},
        {359, 24, {{swarm(24), 4}, {risingWide, 1}}},
        {359, 25, {{swarm(25), 4}, {risingWide, 0}}},
        {358, 25, {{swarm(25), 8}, {risingWide, 1}}},
        {359, 30, {{swarm(30), 4}, {risingWide, 0}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " frame " << r.frame);
        CSpell& s = Make(r.id);
        const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, r.frame);
        for (size_t k = 0; k < r.runs.size(); ++k)
            EXPECT_EQ(spelltest::RunsOf(draws, r.runs[k].first), r.runs[k].second) << "part " << k;
    }
}

// One frame's step of an own record against the frame before: 356's lower crescents grow by 12 thousandths and its
// upper ones shrink by 8, each turning 30 degrees (records of 10 ints); 358's flame strokes thin by their percent less
// 3 and fade by 16 thirds.
TEST_F(Character17SpellTest, OwnRecordsStepByTheirRules) {
    system->skipHitStop = 1;
    using B = std::vector<int64_t>;
    ExpectRecordSteps({
        {"356 lower crescent size", 356, 5, 1, 5, [](const B& b) { return b[5] + 12; }, 10},
        {"356 lower crescent angle", 356, 5, 1, 6, [](const B& b) { return b[6] + 300; }, 10},
        {"356 upper crescent size", 356, 11, 1000, 5, [](const B& b) { return b[5] - 8; }, 10},
        {"358 flame stroke height", 358, 17, 7800, 10, [](const B& b) { return b[10] * b[13] / 100 - 3; }},
        {"358 flame stroke alpha", 358, 17, 7800, 11, [](const B& b) { return b[11] - 16; }},
    });
}

TEST_F(Character17SpellTest, FarPastTheEndOnlyLastingRecordsStay) {
    system->skipHitStop = 1;
    plat::SeedRand(1);
    for (const Timeline& t : kTimelines17) {
        if (SpellClassOf(t.id) != t.id) continue;
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        spelltest::ExpectRunsFarPastTheEnd(s, t.hit, t.end);
        // The converging lines are freed; the strikes and the fireball stay.
        if (t.id == 345) {
            EXPECT_EQ(Live(s, 100, 200), 0);
        }
        // The fireball leaves a ribbon every frame, for ever; each is freed after 16 frames.
        if (t.id == 344) {
            EXPECT_LE(Live(s, 100, 500), 16);
        }
        if (t.id == 343 || t.id == 344) {
            EXPECT_EQ(Live(s, 0, 100), 1);
        }
        // The gathering's haze is never freed (three a frame on frames 1-23); its lines are.
        if (t.id == 348 || t.id == 349) {
            EXPECT_EQ(Live(s, 1, 200), 69);
            EXPECT_EQ(Live(s, 200, 500), 0);
        }
        if (t.id == 356 || t.id == 357) {
            EXPECT_EQ(Live(s, 1, 1300, 10), 0);
        }
        if (t.id == 347 || t.id >= 358) {
            EXPECT_EQ(Live(s, 100, 200) + Live(s, 7800, 8000), 0);
        }
    }
}

} // namespace
