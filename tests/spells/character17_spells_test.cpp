// Character 17's spells 341 to 349 and 356 to 359: their numbers by the acting character, the flame counter (buff
// 350) and the mark (buff 351) their casts and impacts read and change, the battle's gates on both, and their
// animations' timelines, spell 346's spark counts, and the animations running on, defined, long after the end.
#include "spells/c17_18/Character17.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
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
        int mark, power;
        std::vector<std::u16string> popups;
    };
    const Case cases[] = {{0, 100, {}}, {1, 124, {u"B351 L99"}}, {3, 124, {u"B351 L99"}}};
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
