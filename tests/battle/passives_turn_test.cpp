// Turn-start passives (their order, regeneration, representative rules of each block) and the rules that close an
// action: rescues of knocked-out members, reactions, growth, and the repeat and echo of the actor.
#include "tests/battle/TurnsFixture.h"

#include "items/CItemData.h"
#include "spells/CSpell.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

class PassTurnTest : public turnstest::TurnsTest {
protected:
    void SetUp() override {
        TurnsTest::SetUp();
        NameThings({2524, 2621, 2622, 2818, 2884, 2941, 3072, 3277, 3464, 3721}, {9, 330, 344, 347, 348, 349, 396});
    }

    // Runs one block (0 first, 1 middle, 2 last) for a slot; returns its turnHpChange.
    int64_t Block(int which, int slot) {
        int64_t change = 0;
        if (which == 0) battle->TurnStartPassivesFirstBlock(slot, change);
        if (which == 1) battle->TurnStartPassivesMiddleBlock(slot, change);
        if (which == 2) battle->TurnStartPassivesLastBlock(slot, change);
        return change;
    }
    void Fresh() {
        Clear();
        for (int id = 1; id <= 24; ++id)
            Unlearn(id);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
        for (BattleAction& a : battle->actionQueue)
            a = {};
    }
    const PopupText* Shown(const std::u16string& text) const { return FindPopup(text); }
};

bool SameAction(const BattleAction& a, const BattleAction& b) {
    return a.spellId == b.spellId && a.actorSlot == b.actorSlot && a.targetSlot == b.targetSlot && a.param == b.param;
}
#define EXPECT_QUEUE(queued, ...)                                                                                      \
    do {                                                                                                               \
        const std::vector<BattleAction> expected{__VA_ARGS__};                                                         \
        const std::vector<BattleAction> actual = (queued);                                                             \
        ASSERT_EQ(actual.size(), expected.size());                                                                     \
        for (size_t i = 0; i < actual.size(); ++i)                                                                     \
            EXPECT_TRUE(SameAction(actual[i], expected[i]))                                                            \
                << "entry " << i << ": " << actual[i].spellId << " " << actual[i].actorSlot << " "                     \
                << actual[i].targetSlot << " " << actual[i].param;                                                     \
    } while (0)

// ---- Turn start: order

// Each rule sees what the rules before it left: buff 330 raised in time for row 23, the turn count reset before the
// parity rules, buff 396 set before block 4 reads it.
TEST_F(PassTurnTest, LaterRulesSeeWhatEarlierRulesLeft) {
    Front(0, 1);
    Learn(1, {2601, 2618});
    battle->BeginUnitTurn(0);
    EXPECT_EQ(Buff(0, 330).value, 1);
    EXPECT_EQ(Buff(0, 44).value, 2);

    Fresh();
    Front(0, 2)->turnCount = 10;
    Front(1, 3);
    Foe(12);
    Learn(2, {3165, 3169, 3170, 3210, 3211});
    battle->BeginUnitTurn(0);
    EXPECT_EQ(battle->units[0]->turnCount, 0); // skill 3170 sets the threshold at 10
    EXPECT_EQ(Buff(0, 361).value, 1);
    EXPECT_EQ(Buff(1, 80).value, 0); // odd turns only
    EXPECT_EQ(Buff(12, 81).value, 4);

    // Nine units hold buff 15: the count is capped at 7, and block 4 gives every front member 7 + 1.
    Fresh();
    for (int s : {0, 1, 2, 3})
        Front(s, 4 + s);
    for (int s = SLOT_ENEMY_FIRST; s < UNIT_SLOT_COUNT; ++s)
        Foe(s);
    for (int s : {0, 1, 2, 3, 12, 13, 14, 15, 16})
        SetBuff(s, 15, 1000);
    Learn(4, {3765, 3766, 3767, 3772});
    Block(2, 0);
    EXPECT_EQ(Buff(0, 396).value, 7);
    EXPECT_NE(Shown(u"B3967 L98"), nullptr);
    for (int s : {0, 1, 2, 3})
        for (int b : {40, 43, 44, 45, 46})
            EXPECT_EQ(Buff(s, b).value, 8) << "slot " << s << " buff " << b;
    EXPECT_EQ(Buff(1, 41).value, 0);
}

// ---- Turn start: regeneration of skills 2683 and 2685

TEST_F(PassTurnTest, RegenerationAtOneHp) {
    struct Case {
        const char* what;
        std::vector<int> own;  // learned by the turn's unit
        std::vector<int> mate; // learned by the front member in slot 1
        int slot;
        int64_t hp;
        int64_t maxHp = 100;
        int64_t before = 1;
    };
    constexpr int64_t kTop = INT64_MAX - 2;
    const Case cases[] = {
        {"own skill: a third of the way", {2683}, {}, 0, 34},
        {"own upgrade: half of the way", {2683, 2684}, {}, 0, 50},
        {"front skill: a twelfth", {}, {2685}, 0, 9},
        {"front upgrade 2686: a ninth", {}, {2685, 2686}, 0, 12},
        {"front upgrade 2687: a sixth", {}, {2685, 2686, 2687}, 0, 17},
        {"own skill wins over the front's", {2683}, {2685, 2687}, 0, 34},
        {"an enemy regenerates by the front's skill", {}, {2685}, 12, 9},
        // A max HP set far up: the weighted sum passes the 64-bit range, the HP it gives does not.
        {"own skill near the top of the range", {2683}, {}, 0, kTop - 2, kTop, kTop - 3},
        {"front skill near the top of the range", {}, {2685}, 0, kTop - 11, kTop, kTop - 12},
        // (kTop + 2 x (INT64_MIN + 3)) / 3, written so that it fits.
        {"own skill from a deep negative HP", {2683}, {}, 0, (INT64_MIN + 3) / 3, kTop, INT64_MIN + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        CUnit* unit = c.slot >= SLOT_ENEMY_FIRST ? Enemy(c.slot, 1) : Member(c.slot, 1, 1, 100);
        unit->stats[STAT_MAX_HP] = c.maxHp;
        unit->hp = c.before;
        Member(1, 2);
        for (int s : c.own)
            Learn(1, {s});
        for (int s : c.mate)
            Learn(2, {s});
        EXPECT_EQ(Block(0, c.slot), c.hp - c.before);
        EXPECT_EQ(battle->units[c.slot]->hp, c.hp);
    }

    // Full HP: nothing moves. The turn start shows the gain in its closing popup.
    Fresh();
    Member(0, 1, 100, 100);
    Learn(1, {2683});
    EXPECT_EQ(Block(0, 0), 0);
    battle->units[0]->hp = 1;
    battle->BeginUnitTurn(0);
    const PopupText* popup = Shown(party->text.Get(10) + u"B9" + u"33");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Colour(popup), (std::vector<int>{128, 255, 128}));
}

// ---- Turn start: representative rules of each block

TEST_F(PassTurnTest, FirstBlockDeepensLoweredMndAndCountsAilments) {
    struct Case {
        const char* what;
        std::vector<int> skills;
        int64_t before;
        int64_t after;
    };
    const Case cases[] = {
        {"7 x 10 / 100 is 0", {3464}, -7, -7},         {"upgrade: 7 x 16 / 100", {3464, 3465}, -7, -8},
        {"above -7 untouched", {3464, 3465}, -6, -6},  {"no floor", {3464}, -50, -55},
        {"skill 2216 stops at -50", {2216}, -48, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Front(0, 1);
        Foe(12);
        SetBuff(12, 43, c.before);
        for (int s : c.skills)
            Learn(1, {s});
        Block(0, 0);
        EXPECT_EQ(Buff(12, 43).value, c.after);
    }
    // The popup of skill 3464 shows also when nothing changed: rose on the party side, cyan on the enemy side.
    Fresh();
    Front(0, 1);
    Front(1, 2);
    Foe(12);
    SetBuff(1, 43, -7);
    SetBuff(12, 43, -7);
    Learn(1, {3464});
    Block(0, 0);
    ASSERT_EQ(Popups().size(), 2u);
    EXPECT_EQ(Colour(&system->popupTexts[0]), (std::vector<int>{200, 150, 150}));
    EXPECT_EQ(Colour(&system->popupTexts[1]), (std::vector<int>{175, 255, 255}));

    // One ailing unit with the upgrade: the plain branch, one point, the base skill's name.
    Fresh();
    Front(0, 1);
    Foe(12);
    SetBuff(12, 11, 500);
    Learn(1, {2621, 2622});
    Block(0, 0);
    EXPECT_EQ(Buff(0, 330).value, 1);
    EXPECT_NE(Shown(u"S2621 : B3301L99"), nullptr);
}

// The rules that read a buff's value see all 64 bits; only the GetBuff counts see the low 32. A MND modifier sunk
// past the int range by skill 3464 (which has no floor) is still negative.
TEST_F(PassTurnTest, FirstBlockReadsWholeBuffValues) {
    constexpr int64_t kLow96 = -4294967200; // low 32 bits: 96
    constexpr int64_t kLow0 = int64_t{1} << 32;
    struct Case {
        const char* what;
        std::vector<int> skills;
        int slot, buff;
        int64_t value;
        int checkBuff;
        int64_t expected;
    };
    const Case cases[] = {
        {"2570 sums only positive modifiers", {2570}, 0, 43, kLow96, 328, 0},
        {"2621 counts an ailment of 2^32", {2621}, 12, 14, kLow0, 330, 1},
        {"2420 grants the whole stack count", {2420}, 0, 309, kLow0 + 1, 46, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Front(0, 1);
        Foe(12);
        SetBuff(0, 40, 30);
        SetBuff(c.slot, c.buff, c.value);
        for (int s : c.skills)
            Learn(1, {s});
        Block(0, 0);
        EXPECT_EQ(Buff(0, c.checkBuff).value, c.expected);
    }
}

// The rules of the first block that draw nothing, each on its own: what they give, to whom, and their popups.
TEST_F(PassTurnTest, FirstBlockRulesWithoutDrawsOneByOne) {
    NameThings({2217, 2221, 2222, 2276, 2291, 2416, 2420, 2422, 2509, 2618}, {309, 310, 323, 328, 330, 374});
    struct Set {
        int slot, buff;
        int64_t value;
    };
    struct Check {
        int slot, buff;
        int64_t value;
    };
    struct Case {
        const char* what;
        std::vector<int> enemies;            // occupied enemy slots
        std::vector<int> skills, allySkills; // of character 1 (the turn's unit, slot 0) and 2 (slot 1)
        std::vector<Set> sets;
        std::vector<Check> checks;
        std::vector<std::u16string> popups;
    };
    const Case cases[] = {
        {"2 counts MND at -25 or below on both sides",
         {12, 13},
         {3466},
         {},
         {{1, 43, -25}, {12, 43, -30}, {13, 43, -24}},
         {{0, 374, 2}},
         {u"B3742 L98"}},
        {"2 without such a slot", {12}, {3466}, {}, {{12, 43, -24}}, {{0, 374, 0}}, {}},
        {"4 lowers buff 53 down to -12",
         {12, 13, 14},
         {2217},
         {},
         {{12, 43, -25}, {12, 53, -11}, {13, 43, -25}, {13, 53, -12}, {14, 43, -24}},
         {{12, 53, -12}, {13, 53, -12}, {14, 53, 0}},
         {u"S2217L99"}},
        {"6 with 2510 and 2511",
         {12, 13},
         {2509, 2510, 2511},
         {},
         {{12, 44, -22}},
         {{12, 44, -26}, {13, 44, -4}, {0, 323, 1}},
         {u"S2509L99", u"B3231L98"}},
        {"6 without 2510", {12}, {2509}, {}, {}, {{12, 44, -3}, {0, 323, 0}}, {u"S2509L99"}},
        {"6 without enemies", {}, {2509, 2511}, {}, {}, {{0, 323, 0}}, {u"S2509L99"}},
        {"7 eases the front row's ailments and lowered modifiers",
         {},
         {2221},
         {},
         {{1, 14, 100}, {1, 15, 7}, {1, 41, -8}, {1, 42, 8}},
         {{1, 14, 75}, {1, 15, 5}, {1, 41, -6}, {1, 42, 8}, {0, 40, 8}, {0, 44, 8}, {0, 45, 0}},
         {u"S2221L99"}},
        {"7 with 2222",
         {},
         {2221, 2222},
         {},
         {{1, 14, 100}, {0, 50, 9}, {0, 51, 10}},
         {{0, 50, 11}, {0, 51, 10}, {0, 54, 2}, {0, 40, 0}},
         {u"S2222L99"}},
        {"7 with nothing to ease", {}, {2221}, {}, {{1, 42, 8}}, {{0, 40, 0}}, {}},
        {"8", {}, {2276}, {}, {{0, 301, 1}, {0, 59, 9}}, {{0, 59, 10}}, {u"S2276L99"}},
        {"8 at 10", {}, {2276}, {}, {{0, 301, 1}, {0, 59, 10}}, {{0, 59, 10}}, {}},
        {"8 without buff 301", {}, {2276}, {}, {{0, 59, 0}}, {{0, 59, 0}}, {}},
        {"9 to every front member", {}, {2291}, {}, {}, {{0, 41, 5}, {1, 41, 5}}, {u"S2291L99", u"S2291L99"}},
        {"9 with 2292", {}, {2291, 2292}, {}, {}, {{0, 41, 8}, {1, 41, 8}}, {u"S2291L99", u"S2291L99"}},
        {"10", {}, {2416}, {}, {}, {{0, 44, 4}, {1, 44, 4}}, {u"S2416L99", u"S2416L99"}},
        {"10 with 2417", {}, {2416, 2417}, {}, {}, {{0, 44, 6}, {1, 44, 6}}, {u"S2416L99", u"S2416L99"}},
        {"12", {}, {2420}, {}, {{0, 309, 3}}, {{0, 46, 3}}, {u"S2420L99"}},
        {"12 with 2421", {}, {2420, 2421}, {}, {{0, 309, 3}}, {{0, 46, 6}}, {u"S2420L99"}},
        {"13", {}, {2422}, {}, {{0, 309, 3}}, {{0, 44, 3}}, {u"S2422L99"}},
        {"13 with 2423", {}, {2422, 2423}, {}, {{0, 309, 3}}, {{0, 44, 6}}, {u"S2422L99"}},
        {"14 counts front members at 50 or more",
         {},
         {2418},
         {},
         {{0, 44, 50}, {1, 44, 49}},
         {{0, 309, 1}},
         {u"B3091L98"}},
        {"21 at 120", {}, {2570}, {}, {{0, 40, 60}, {0, 46, 60}, {0, 41, -30}}, {{0, 328, 1}}, {u"B328L98"}},
        {"21 below 120", {}, {2570}, {}, {{0, 40, 119}}, {{0, 328, 0}}, {}},
        {"21 with 2573 at 96", {}, {2570, 2573}, {}, {{0, 42, 96}}, {{0, 328, 1}}, {u"B328L98"}},
        {"21 with 2573 below 96", {}, {2570, 2573}, {}, {{0, 42, 95}}, {{0, 328, 0}}, {}},
        {"23", {}, {2618}, {}, {{0, 330, 2}}, {{0, 44, 4}}, {u"S2618L99"}},
        {"23 with 2619", {}, {2618, 2619}, {}, {{0, 330, 2}}, {{0, 44, 6}}, {u"S2618L99"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Member(0, 1, 1000, 1000);
        Member(1, 2);
        for (int e : c.enemies)
            Foe(e);
        LearnAll(1, c.skills);
        LearnAll(2, c.allySkills);
        for (const Set& set : c.sets)
            SetBuff(set.slot, set.buff, set.value);
        Block(0, 0);
        for (const Check& check : c.checks)
            EXPECT_EQ(Buff(check.slot, check.buff).value, check.value)
                << "slot " << check.slot << " buff " << check.buff;
        EXPECT_EQ(Popups(), c.popups);
    }
}

// Every chance of the first block holds for a draw one below it and fails for a draw of it.
TEST_F(PassTurnTest, FirstBlockChancesEndAtTheirBounds) {
    const struct {
        const char* what;
        std::vector<int> skills; // of character 1, the turn's unit in slot 0, alone in the front row
        int chance;
        int buff;
        int64_t value, turns;
    } cases[] = {
        {"5", {2506}, 20, 321, 16, 5},
        {"5 with 2507", {2506, 2507}, 20, 321, 8, 100},
        {"11", {2321}, 25, 303, 1, 0},
        {"11 with 2322", {2321, 2322}, 40, 303, 1, 0},
        {"15 (then buff 310)", {2454}, 33, 310, 1, 0},
        {"16 (its first boon)", {2455}, 8, 310, 1, 0},
        {"17", {2552}, 33, 324, 2, 0},
        {"17 with 2553", {2552, 2553}, 50, 324, 2, 0},
        {"18", {2554}, 20, 324, 2, 0},
        {"19", {2556}, 33, 325, 2, 0},
        {"19 with 2557", {2556, 2557}, 50, 325, 2, 0},
        {"20", {2558}, 33, 325, 2, 0},
    };
    for (const auto& c : cases) {
        for (const bool hit : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.what << (hit ? ", hit" : ", miss"));
            Fresh();
            Member(0, 1, 1000, 1000);
            LearnAll(1, c.skills);
            const int roll = hit ? c.chance - 1 : c.chance;
            // The second draw is row 15's pick of a boon, 0 for buff 310.
            SeedWhere({99, 4}, [&](const std::vector<int>& d) { return d[0] == roll && d[1] == 0; });
            Block(0, 0);
            const UnitBuff& b = Buff(0, c.buff);
            EXPECT_EQ((std::vector<int64_t>{b.value, b.turns}),
                      (hit ? std::vector<int64_t>{c.value, c.turns} : std::vector<int64_t>{0, 0}));
        }
    }
}

// The middle block reads whole values, so a buff whose low 32 bits say otherwise (2^32 reads 0, 1 - 2^32 reads 1,
// the largest value reads -1) is judged by all its bits, and products of a huge value saturate.
TEST_F(PassTurnTest, MiddleBlockReadsWholeBuffValues) {
    constexpr int64_t kLow0 = int64_t{1} << 32;
    constexpr int64_t kSunk1 = 1 - kLow0;
    constexpr int64_t kHuge = INT64_MAX;
    enum Seen { kBuffValue, kHp, kMp };
    struct Set {
        int slot, buff;
        int64_t value;
    };
    struct Case {
        const char* what;
        std::vector<int> skills;
        std::vector<Set> sets;
        void (*seed)(); // fixes the draws the row depends on
        Seen seen;
        int slot, buff;
        int64_t expected;
    };
    // The stance neither acts nor wears off, so the rules after it see it held.
    constexpr auto KeepStance = [] {
        SeedWhere({99, 99}, [](const std::vector<int>& d) { return d[0] >= 30 && d[1] >= 12; });
    };
    const Case cases[] = {
        {"2: buff 332 of 2^32 raises 50..54", {}, {{0, 332, kLow0}}, nullptr, kBuffValue, 0, 50, 2},
        {"2: a value sunk past the int range is below the cap",
         {},
         {{0, 332, 1}, {0, 50, 20 - kLow0}},
         nullptr,
         kBuffValue,
         0,
         50,
         -99},
        {"4: buff 335 of 2^32 heals", {2764}, {{0, 335, kLow0}}, nullptr, kHp, 0, 0, 650},
        {"6: a mark sunk below zero gives nothing", {}, {{0, 338, kSunk1}}, nullptr, kBuffValue, 0, 41, 0},
        {"6: a huge mark saturates", {}, {{0, 338, kHuge}}, nullptr, kBuffValue, 0, 43, 100},
        {"7: a mark of 2^32 costs all but 1 HP", {}, {{0, 341, kLow0}}, nullptr, kHp, 0, 0, 1},
        {"9: an enabler of 2^32 places its mark",
         {2818},
         {{0, 304, kLow0}},
         [] { SeedWhere({99}, [](const std::vector<int>& d) { return d[0] < 20; }); },
         kBuffValue,
         12,
         337,
         1},
        {"12: a mark of 2^32 wears off",
         {},
         {{0, 337, kLow0}},
         [] { SeedWhere({999}, [](const std::vector<int>& d) { return d[0] < 120; }); },
         kBuffValue,
         0,
         337,
         0},
        {"14: a stack of 2^32 is spent, not empty", {}, {{0, 347, kLow0}, {0, 348, 1}}, nullptr, kBuffValue, 0, 348, 1},
        {"14: buff 348 of 2^32 ends", {}, {{0, 348, kLow0}}, nullptr, kBuffValue, 0, 348, -kLow0},
        {"16: character 17 borrows a stack of 2^32", {2884}, {{0, 347, kLow0}}, nullptr, kBuffValue, 1, 40, 100},
        {"16: a huge stack saturates", {2884}, {{0, 347, kHuge}}, nullptr, kBuffValue, 1, 46, 100},
        {"21: bound at 2^32 raises the barrier", {3017}, {{0, 12, kLow0}}, nullptr, kBuffValue, 0, 91, 60},
        {"22: bound at 2^32 is not bound again", {3020}, {{0, 12, kLow0}}, nullptr, kBuffValue, 0, 12, kLow0},
        {"29: stacks of 2^32", {3252}, {{0, 365, kLow0}}, nullptr, kBuffValue, 0, 41, 100},
        {"34: both stances held end the first sooner",
         {},
         {{0, 378, 1}, {0, 380, kLow0}},
         [] {
             SeedWhere({99, 99}, [](const std::vector<int>& d) { return d[0] >= 30 && d[1] >= 12 && d[1] < 25; });
         },
         kBuffValue,
         0,
         378,
         -1},
        {"36: stance 378 of 2^32", {3560}, {{0, 378, kLow0}}, KeepStance, kBuffValue, 0, 40, 3},
        {"37: stance 380 of 2^32", {3564}, {{0, 380, kLow0}}, KeepStance, kBuffValue, 0, 41, 5},
        {"38: stance 380 of 2^32",
         {3651},
         {{0, 380, kLow0}},
         [] {
             SeedWhere({99, 99, 5}, [](const std::vector<int>& d) { return d[0] >= 30 && d[1] >= 12 && d[2] == 1; });
         },
         kMp,
         0,
         0,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Member(0, 1, 500, 1000)->mp = 0;
        Member(1, 17);
        Foe(12);
        for (const Set& set : c.sets)
            SetBuff(set.slot, set.buff, set.value);
        for (int s : c.skills)
            Learn(1, {s});
        FillPopups();
        if (c.seed) c.seed();
        Block(1, 0);
        const CUnit& unit = *battle->units[c.slot];
        EXPECT_EQ(c.seen == kHp ? unit.hp : c.seen == kMp ? unit.mp : unit.buffs[c.buff].value, c.expected);
    }

    // Rule 21: a barrier of 2^32 already covers 6 %, so the skill does not announce a new one.
    Fresh();
    Member(0, 1);
    SetBuff(0, 12, 1);
    SetBuff(0, 91, kLow0);
    Learn(1, {3017});
    Block(1, 0);
    EXPECT_EQ(Buff(0, 91).value, kLow0);
    EXPECT_EQ(Popups(), std::vector<std::u16string>{});
}

TEST_F(PassTurnTest, MiddleBlockMarksStacksAndCaps) {
    // Rule 7: the mark costs HP down to 1 and is not counted as an HP change.
    Front(0, 1)->hp = 5;
    SetBuff(0, 341, 40);
    FillPopups();
    plat::SeedRand(1);
    EXPECT_EQ(Block(1, 0), 0);
    EXPECT_EQ(battle->units[0]->hp, 1);

    // Rule 2: buffs 50..54 below the cap of 16 rise by 2.
    Fresh();
    Front(0, 1);
    SetBuff(0, 332, 1);
    SetBuff(0, 50, 16);
    SetBuff(0, 51, 10);
    Block(1, 0);
    EXPECT_EQ(Buff(0, 50).value, 16);
    EXPECT_EQ(Buff(0, 51).value, 12);

    // Rules 14 and 15 share one stack: the first spends it and ends, the second finds it empty and ends at once.
    Fresh();
    Front(0, 1);
    SetBuff(0, 347, 1);
    SetBuff(0, 348, 1);
    SetBuff(0, 349, 1);
    Block(1, 0);
    EXPECT_EQ(Buff(0, 347).value, 0);
    EXPECT_LT(battle->GetBuff(0, 348), 1);
    EXPECT_LT(battle->GetBuff(0, 349), 1);
    EXPECT_EQ(Popups(), (std::vector<std::u16string>{u"B348 L97", u"B349 L97"}));

    // Rule 16 with character 17 in the reserve: half the stack (5 / 2), the popup at the turn's unit.
    Fresh();
    Front(0, 1);
    Member(6, 17);
    Learn(1, {2884});
    SetBuff(0, 347, 5);
    Block(1, 0);
    for (int b = 40; b <= 46; ++b)
        EXPECT_EQ(Buff(6, b).value, 2) << b;
    EXPECT_EQ(Buff(0, 347).value, 5);
    ASSERT_NE(Shown(u"S2884 L99"), nullptr);
    EXPECT_GE(Shown(u"S2884 L99")->y, CGameSystem::SlotScreenY(0) - 50); // the front row, not the reserve

    // Rule 11: the kinds of mark held anywhere.
    Fresh();
    Front(0, 1);
    Foe(12);
    Foe(13);
    SetBuff(12, 337, 1);
    SetBuff(13, 337, 1);
    SetBuff(0, 338, 1);
    Learn(1, {2829});
    FillPopups();
    plat::SeedRand(3);
    Block(1, 0);
    EXPECT_EQ(Buff(0, 344).value, 2);
}

// The middle block's rules that draw nothing, one at a time: the skill's tiers, the buffs it raises on which units,
// the turn count it resets and its popup. Character 1 takes its turn in slot 0 (500 of 1000 HP, no MP); character 2
// stands in slot 1 and the enemies are units of id 101 unless named.
TEST_F(PassTurnTest, MiddleBlockRulesWithoutDrawsOneByOne) {
    NameThings({2708, 2817, 2851, 2885, 2983, 2984, 3004, 3019, 3020, 3034, 3116, 3121, 3210, 3211, 3256, 3260, 3423},
               {347, 354, 361});
    constexpr int kTurns = -1, kHp = -2, kMp = -3; // what a check reads instead of a buff
    constexpr int64_t kAny = -1;                   // a buff's turns left unchecked
    struct Place {
        int slot, id; // a party slot holds character id, an enemy slot a unit of that id
    };
    struct Set {
        int slot, buff;
        int64_t value;
    };
    struct Check {
        int slot, buff;
        int64_t value, turns = kAny;
    };
    struct Case {
        const char* what;
        std::vector<Place> places;
        std::vector<int> skills, allySkills; // of characters 1 and 2
        std::vector<Set> sets;
        int turnCount, language;
        std::vector<Check> checks;
        std::vector<std::u16string> popups;
    };
    const int en = LANG_ENGLISH, jp = LANG_JAPANESE;
    const Case cases[] = {
        {"1", {}, {2708}, {}, {}, 0, jp, {{0, 331, 4}}, {u"S2708 L99"}},
        {"1 with 2709", {}, {2708, 2709}, {}, {}, 0, jp, {{0, 331, 7}}, {u"S2708 L99"}},
        {"1 with 2710 over 2709", {}, {2708, 2710, 2709}, {}, {}, 0, jp, {{0, 331, 10}}, {u"S2708 L99"}},
        {"8 counts the marks of every slot",
         {{12, 101}, {13, 101}},
         {2817},
         {},
         {{12, 337, 1}, {13, 341, 5}, {1, 340, 1}, {13, 339, -1}},
         0,
         jp,
         {{0, 89, -9, 1}, {0, 90, 15, 1}},
         {u"S2817 L99"}},
        // Without marks the two buffs are still given, with amount 0, which leaves them as they are.
        {"8 without marks", {}, {2817}, {}, {{0, 90, 7}}, 0, jp, {{0, 89, 0, 0}, {0, 90, 7, 0}}, {u"S2817 L99"}},
        {"13 in English", {{12, 9999}, {13, 9998}, {14, 101}}, {2851}, {}, {}, 0, en, {{0, 347, 2}}, {u"B347 2 L98"}},
        {"13 in Japanese", {{12, 9998}}, {2851}, {}, {}, 0, jp, {{0, 347, 1}}, {u"B3471 L98"}},
        {"13 without those enemies", {{12, 101}}, {2851}, {}, {}, 0, en, {{0, 347, 0}}, {}},
        {"17 with character 17 in front", {{2, 17}}, {2885}, {}, {}, 0, jp, {{0, 347, 1}}, {u"S2885 L99"}},
        {"17 without character 17", {}, {2885}, {}, {}, 0, jp, {{0, 347, 0}}, {}},
        {"18 and 19", {}, {2983, 2984}, {}, {}, 0, jp, {{0, 352, 11}}, {u"S2983 L99", u"S2984 L99"}},
        {"20 in every language",
         {{12, 101}, {13, 101}, {14, 101}},
         {3004},
         {},
         {{12, 12, 1}, {14, 12, 1}},
         0,
         en,
         {{0, 354, 2}},
         {u"B3542 L98"}},
        {"21 through a front member's 3019",
         {{2, 3}},
         {},
         {3019},
         {{0, 12, 1}, {1, 12, 1}, {2, 12, 1}, {2, 91, 60}},
         0,
         jp,
         {{0, 91, 0}, {1, 91, 60}, {2, 91, 60}},
         {u"S3019 L99"}},
        {"22", {}, {3020}, {}, {}, 0, jp, {{0, 12, 16000}}, {u"S3020 L99"}},
        {"22 while bound", {}, {3020}, {}, {{0, 12, 5}}, 0, jp, {{0, 12, 5}}, {}},
        {"23 with 3036", {}, {3034, 3036}, {}, {}, 0, jp, {{0, 40, 6}, {0, 46, 6}}, {u"S3034 L99"}},
        {"24 with 3117", {}, {3116, 3117}, {}, {}, 0, jp, {{0, 357, 15}}, {u"S3116 L99"}},
        {"25 with 3123", {}, {3121, 3123}, {}, {}, 0, jp, {{0, 358, 14}}, {u"S3121 L99"}},
        {"26 at 13", {}, {3165}, {}, {}, 13, jp, {{0, kTurns, 0}, {0, 361, 1}}, {u"B361 L98"}},
        {"26 below 13", {}, {3165}, {}, {}, 12, jp, {{0, kTurns, 12}, {0, 361, 0}}, {}},
        {"26 with 3171 at 14", {}, {3165, 3171}, {}, {}, 14, jp, {{0, kTurns, 0}, {0, 361, 1}}, {u"B361 L98"}},
        {"26: 3172 decides before 3171", {}, {3165, 3171, 3172}, {}, {}, 16, jp, {{0, kTurns, 16}}, {}},
        {"26: 3169 at 11", {}, {3165, 3172, 3169}, {}, {}, 11, jp, {{0, kTurns, 0}}, {u"B361 L98"}},
        {"27 on an odd turn",
         {{12, 101}},
         {3210},
         {},
         {},
         3,
         jp,
         {{0, 80, 4}, {1, 80, 4}, {12, 80, 0}},
         {u"S3210 L99"}},
        {"27 and 28 on a negative odd turn", {{12, 101}}, {3210, 3211}, {}, {}, -1, jp, {{0, 80, 0}, {12, 81, 0}}, {}},
        {"28 on an even turn",
         {{12, 101}, {13, 101}},
         {3211},
         {},
         {},
         2,
         jp,
         {{12, 81, 4}, {13, 81, 4}, {0, 81, 0}},
         {u"S3211 L99"}},
        {"30 with 3258", {}, {3256, 3258}, {}, {{0, 366, 2}}, 0, jp, {{0, 80, 12}}, {u"S3256 L99"}},
        {"31 with 3261", {}, {3260, 3261}, {}, {{0, 367, 3}}, 0, jp, {{0, 90, 30}}, {u"S3260 L99"}},
        {"31 with 3262", {}, {3260, 3261, 3262}, {}, {{0, 367, 3}}, 0, jp, {{0, 90, 36}}, {u"S3260 L99"}},
        // Rule 2 raises only the modifiers still below the cap, 24 with skill 2720.
        {"2 with 2720",
         {},
         {2720},
         {},
         {{0, 332, 1}, {0, 50, 23}, {0, 51, 24}},
         0,
         jp,
         {{0, 50, 26}, {0, 51, 24}, {0, 52, 3}},
         {}},
        {"31 without stacks", {}, {3260}, {}, {}, 0, jp, {{0, 90, 0}}, {}},
        {"32 while an enemy has ailment 14",
         {{12, 101}},
         {3423},
         {},
         {{12, 14, 1}},
         0,
         jp,
         {{0, kHp, 600}, {0, kMp, 2}, {0, 40, 5}, {0, 44, 5}, {0, 45, 0}},
         {u"S3423 L99"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Member(0, 1, 500, 1000)->mp = 0;
        Member(1, 2);
        for (const Place& p : c.places) {
            if (p.slot >= SLOT_ENEMY_FIRST)
                Foe(p.slot, 100, p.id);
            else
                Member(p.slot, p.id);
        }
        battle->units[0]->turnCount = c.turnCount;
        system->language = c.language;
        LearnAll(1, c.skills);
        LearnAll(2, c.allySkills);
        for (const Set& set : c.sets)
            SetBuff(set.slot, set.buff, set.value);
        // The heal of rule 32 is not counted.
        EXPECT_EQ(Block(1, 0), 0);
        for (const Check& check : c.checks) {
            SCOPED_TRACE(testing::Message() << "slot " << check.slot << " buff " << check.buff);
            const CUnit& unit = *battle->units[check.slot];
            const int64_t seen = check.buff == kTurns ? unit.turnCount
                                 : check.buff == kHp  ? unit.hp
                                 : check.buff == kMp  ? unit.mp
                                                      : unit.buffs[check.buff].value;
            EXPECT_EQ(seen, check.value);
            if (check.turns != kAny) EXPECT_EQ(unit.buffs[check.buff].turns, check.turns);
        }
        EXPECT_EQ(Popups(), c.popups);
    }
}

// Every chance of the middle block holds for a draw one below it and fails for a draw of it; each case's roll is the
// block's first draw, except the stance's ending, which follows the failed roll of its strike.
TEST_F(PassTurnTest, MiddleBlockChancesEndAtTheirBounds) {
    NameThings({2818, 2821}, {});
    enum Kind {
        k2751,
        kEffect68,
        k2802,
        k2818,
        k2821,
        kEnemyMarkTry,
        kPartyMarkTry,
        kMarkEnds,
        k2885,
        k3484,
        kStanceStrikes,
        kStanceEnds
    };
    const struct {
        const char* what;
        Kind kind;
        std::vector<int> skills; // of character 1, the turn's unit in slot 0
        int chance;
        bool bothStances = false;
        int stance = 378, enabler = 0;
    } cases[] = {
        {"2751", k2751, {2751}, 10},
        {"2751 with 2752", k2751, {2751, 2752}, 15},
        {"2751 with 2753", k2751, {2751, 2753}, 20},
        {"2751 with 2754", k2751, {2751, 2754}, 25},
        {"special effect 68", kEffect68, {}, 30},
        {"buff 338 with 2802", k2802, {2802}, 50},
        {"2818", k2818, {2818}, 20},
        {"2818 with 2819", k2818, {2818, 2819}, 26},
        {"2818 with 2820", k2818, {2818, 2820}, 33},
        {"2821", k2821, {2821}, 20},
        {"2821 with 2822", k2821, {2821, 2822}, 26},
        {"2821 with 2823", k2821, {2821, 2823}, 33},
        {"the enemy mark of buff 304", kEnemyMarkTry, {2818}, 20, false, 0, 304},
        {"the enemy mark of buff 306", kEnemyMarkTry, {2818}, 25, false, 0, 306},
        {"the enemy mark of buff 308", kEnemyMarkTry, {2818}, 30, false, 0, 308},
        {"the enemy mark of buff 309", kEnemyMarkTry, {2818}, 35, false, 0, 309},
        {"the party mark of buff 305", kPartyMarkTry, {2821}, 20, false, 0, 305},
        {"the party mark of buff 307", kPartyMarkTry, {2821}, 25, false, 0, 307},
        {"the party mark of buff 310", kPartyMarkTry, {2821}, 15, false, 0, 310},
        {"a mark ends (per mille)", kMarkEnds, {}, 120},
        {"a mark ends with 2826", kMarkEnds, {2826}, 100},
        {"a mark ends with 2827", kMarkEnds, {2827}, 80},
        {"a mark ends with 2828", kMarkEnds, {2828}, 66},
        {"2885, character 17 in the reserve", k2885, {2885}, 33},
        {"3484", k3484, {3484}, 50},
        {"stance 378 strikes", kStanceStrikes, {}, 30},
        {"stance 378 strikes with 3554", kStanceStrikes, {3554}, 40},
        {"stance 378 strikes with 3555", kStanceStrikes, {3555}, 50},
        {"stance 380 strikes", kStanceStrikes, {}, 30, false, 380},
        {"stance 380 strikes with 3562", kStanceStrikes, {3562}, 40, false, 380},
        {"stance 380 strikes with 3563", kStanceStrikes, {3563}, 50, false, 380},
        {"stance 378 ends", kStanceEnds, {}, 12},
        {"stance 378 ends with 3558", kStanceEnds, {3558}, 9},
        {"stance 378 ends with 3559", kStanceEnds, {3559}, 7},
        {"stance 378 ends, both stances held", kStanceEnds, {}, 25, true},
        {"stance 378 ends, both held, with 3558", kStanceEnds, {3558}, 20, true},
        {"stance 378 ends, both held, with 3559", kStanceEnds, {3559}, 16, true},
    };
    for (const auto& c : cases) {
        for (const bool hit : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.what << (hit ? ", hit" : ", miss"));
            Fresh();
            CUnit* self = Front(0, 1);
            self->mp = 50;
            for (int s = SLOT_ENEMY_FIRST; s < UNIT_SLOT_COUNT; ++s)
                Foe(s);
            if (c.kind == k2885) Front(4, 17);
            LearnAll(1, c.skills);
            party->characters[1]->specialEffects[68] = c.kind == kEffect68 ? c.chance : 0;
            if (c.kind == k2802) SetBuff(0, 338, 1);
            if (c.kind == kMarkEnds) SetBuff(0, 337, 1);
            if (c.kind == kStanceStrikes || c.kind == kStanceEnds) SetBuff(0, c.stance, 2);
            if (c.enabler != 0) {
                // Every slot of the side eligible, so that each pick counts; no popup draws between the rolls.
                for (int s : {1, 2, 3})
                    Front(s, 1 + s);
                SetBuff(0, c.enabler, 1);
                FillPopups();
            }
            if (c.bothStances) SetBuff(0, 380, 2);
            const int roll = hit ? c.chance - 1 : c.chance;
            if (c.kind == kStanceEnds)
                SeedWhere({99, 99}, [&](const std::vector<int>& d) { return d[0] >= 50 && d[1] == roll; });
            else if (c.enabler != 0) // the skill's chance, the slot picked, the try
                SeedWhere({99, c.kind == kEnemyMarkTry ? 4 : 3, 99},
                          [&](const std::vector<int>& d) { return d[0] < 20 && d[2] == roll; });
            else
                SeedWhere({c.kind == kMarkEnds ? 999 : 99}, [&](const std::vector<int>& d) { return d[0] == roll; });
            plat::ArmRandLog(0);
            Block(1, 0);
            plat::DisarmRandLog();
            int queued = 0;
            for (const BattleAction& a : battle->actionQueue)
                queued += a.spellId != 0 ? 1 : 0;
            switch (c.kind) {
            case k2751:
                EXPECT_EQ(Buff(0, 333).value, hit ? 1 : 0);
                break;
            case kEffect68:
            case k3484:
                EXPECT_EQ(self->mp, hit ? (c.kind == k3484 ? 49 : 58) : 50);
                break;
            case k2802:
                EXPECT_EQ(self->mp, 56); // 6 MP a stack with the skill, whatever the roll
                EXPECT_EQ(Buff(0, 44).value, hit ? 12 : 0);
                break;
            case k2818:
            case k2821:
                EXPECT_EQ(FindPopup(c.kind == k2818 ? u"S2818 L99" : u"S2821 L99") != nullptr, hit);
                break;
            case kEnemyMarkTry:
            case kPartyMarkTry:
                // A failed try draws another slot and tries again.
                EXPECT_EQ(plat::RandDrawCount() == 3, hit);
                break;
            case kMarkEnds:
                EXPECT_EQ(Buff(0, 337).value, hit ? 0 : 1);
                break;
            case k2885:
                EXPECT_EQ(Buff(0, 347).value, hit ? 1 : 0);
                break;
            case kStanceStrikes:
                EXPECT_EQ(queued, hit ? 1 : 0);
                break;
            case kStanceEnds:
                if (!c.bothStances) EXPECT_EQ(queued, 0); // the strike's roll failed
                EXPECT_EQ(Buff(0, 378).value >= 1, !hit); // the stance ends
                break;
            }
        }
    }
}

// Rules 36 to 38 of the stances, their strikes and endings rolled to fail: the modifiers of 3560 and 3564, and the six
// outcomes of 3651 (a heal of 3 v % counted by the closing popup, v MP, or 2 v on one of buffs 40 to 43).
TEST_F(PassTurnTest, StanceRulesOfTheMiddleBlock) {
    constexpr int kHpChange = -1, kMp = -2;
    const struct {
        const char* what;
        std::vector<int> skills;
        int stance, outcome;                         // outcome: the draw of rule 38, -1 none
        std::vector<std::pair<int, int64_t>> checks; // buff, or kHpChange / kMp, and its value
    } cases[] = {
        {"36", {3560}, 378, -1, {{40, 3}, {44, 3}, {41, 0}}},
        {"36 with 3561", {3560, 3561}, 378, -1, {{40, 5}, {44, 5}}},
        {"37", {3564}, 380, -1, {{41, 5}, {43, 5}, {45, 5}, {42, 0}, {44, 0}, {46, 0}}},
        {"37 with 3565", {3564, 3565}, 380, -1, {{41, 8}, {43, 8}, {45, 8}}},
        {"38 heals", {3651}, 380, 0, {{kHpChange, 90}, {kMp, 0}}},
        {"38 with 3653 heals", {3651, 3653}, 380, 0, {{kHpChange, 150}}},
        {"38 with 3652 gives MP", {3651, 3652}, 380, 1, {{kMp, 4}, {kHpChange, 0}}},
        {"38 with 3652 raises buff 40", {3651, 3652}, 380, 2, {{40, 8}, {41, 0}}},
        {"38 with 3653 raises buff 43", {3651, 3653}, 380, 5, {{43, 10}, {42, 0}, {kMp, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Member(0, 1, 500, 1000)->mp = 0;
        Foe(12);
        LearnAll(1, c.skills);
        SetBuff(0, c.stance, 2);
        FillPopups();
        if (c.outcome >= 0)
            SeedWhere({99, 99, 5},
                      [&](const std::vector<int>& d) { return d[0] >= 50 && d[1] >= 50 && d[2] == c.outcome; });
        else
            SeedWhere({99, 99}, [](const std::vector<int>& d) { return d[0] >= 50 && d[1] >= 50; });
        const int64_t hpChange = Block(1, 0);
        ASSERT_EQ(Buff(0, c.stance).value, 2);
        for (const auto& [what, value] : c.checks) {
            SCOPED_TRACE(what);
            const int64_t seen = what == kHpChange ? hpChange
                                 : what == kMp     ? battle->units[0]->mp
                                                   : Buff(0, what).value;
            EXPECT_EQ(seen, value);
        }
    }
}

// Rule 9: a mark only on an unmarked enemy, of a kind the placer's buffs enable; buff 341 carries half its MAG.
TEST_F(PassTurnTest, EnemyMarkGoesToAnUnmarkedEnemy) {
    Front(0, 1)->stats[STAT_MAG] = 41;
    for (int e = SLOT_ENEMY_FIRST; e < UNIT_SLOT_COUNT; ++e)
        Foe(e);
    SetBuff(0, 308, 1);
    Learn(1, {2818});
    FillPopups();
    // The skill's chance, the enemy drawn, the 30 % try.
    const std::vector<int> draws =
        SeedWhere({99, 4, 99}, [](const std::vector<int>& d) { return d[0] < 20 && d[2] < 30; });
    Block(1, 0);
    const int marked = SLOT_ENEMY_FIRST + draws[1];
    for (int e = SLOT_ENEMY_FIRST; e < UNIT_SLOT_COUNT; ++e)
        EXPECT_EQ(Buff(e, 341).value, e == marked ? 20 : 0) << e;

    // Every enemy marked already: the skill still announces itself, and nothing is placed.
    Fresh();
    Front(0, 1);
    Foe(12);
    SetBuff(12, 339, 3);
    SetBuff(0, 308, 1);
    Learn(1, {2818});
    SeedWhere({99}, [](const std::vector<int>& d) { return d[0] < 20; });
    Block(1, 0);
    EXPECT_EQ(Buff(12, 341).value, 0);
    EXPECT_EQ(Popups(), (std::vector<std::u16string>{u"S2818 L99"}));
}

// Block 4 lends buff 396 plus one to every front member; skill 3773 lends at least 3 + 1 without storing it. The
// floor shows skill 3773 once, and each member's lift shows 3773 too, with or without the floor's skill.
TEST_F(PassTurnTest, StackLendingShowsTheFloorOnceAndTheLiftPerMember) {
    NameThings({3772, 3773}, {});
    for (int s : {0, 1, 2})
        Front(s, 1 + s);
    SetBuff(0, 396, 1);
    Learn(1, {3772, 3773});
    Block(2, 0);
    EXPECT_EQ(Buff(0, 396).value, 1);
    for (int s : {0, 1, 2})
        for (int b : {40, 43, 44, 45, 46})
            EXPECT_EQ(Buff(s, b).value, 4) << "slot " << s << " buff " << b;
    EXPECT_EQ(Popups(), (std::vector<std::u16string>{u"S3773 L99", u"S3773 L99", u"S3773 L99", u"S3773 L99"}));
    // Without the floor's skill each lift still shows its name.
    for (PopupText& popup : system->popupTexts)
        popup.timer = 0;
    Unlearn(1);
    Learn(1, {3772});
    SetBuff(0, 396, 3);
    Block(2, 0);
    for (int s : {0, 1, 2})
        EXPECT_EQ(Buff(s, 40).value, 8) << "slot " << s;
    EXPECT_EQ(Popups(), (std::vector<std::u16string>{u"S3773 L99", u"S3773 L99", u"S3773 L99"}));
}

TEST_F(PassTurnTest, LastBlockPoisonTransferHealsAndThresholds) {
    // Block 1: a heal of 12 % per poisoned front member, and two thirds of every other member's poison.
    Member(0, 1, 500, 1000);
    Member(1, 2);
    Member(2, 3);
    SetBuff(0, 10, 30);
    SetBuff(1, 10, 30);
    SetBuff(2, 10, 1);
    Learn(1, {3721});
    EXPECT_EQ(Block(2, 0), 360);
    EXPECT_EQ(battle->units[0]->hp, 860);
    EXPECT_EQ(Buff(0, 10).value, 50);
    EXPECT_EQ(Buff(1, 10).value, 10);
    EXPECT_EQ(Buff(2, 10).value, 1);
    EXPECT_EQ(Popups(), (std::vector<std::u16string>{u"S3721 L99", u"S3721 L99"}));

    // Block 18: buff 421 at 1 heals 1.4 times and holds back buff 419; buff 422 at 1 stops the heal and raises 419
    // by 6 x 5 / 3. A max HP whose 6 % product passes the int64 range still heals its exact 1.4 times 6 %.
    struct Case {
        int b421, b422;
        int64_t healed, b419;
        int64_t maxHp = 1000;
    };
    for (const Case& c :
         {Case{1, 0, 84, 0}, Case{0, 1, 0, 10}, Case{0, 0, 60, 6}, Case{1, 0, 387381625547900583, 0, INT64_MAX / 2}}) {
        SCOPED_TRACE(c.b421 * 10 + c.b422);
        Fresh();
        Member(0, 1, 500, c.maxHp);
        SetBuff(0, 421, c.b421);
        SetBuff(0, 422, c.b422);
        Learn(1, {4113});
        EXPECT_EQ(Block(2, 0), c.healed);
        EXPECT_EQ(Buff(0, 419).value, c.b419);
    }

    // Block 38: 100 + 100 + 65 (+ an empty slot) is below 266; one more point is not, nor a share past the int64
    // range.
    struct Health {
        int64_t hp, maxHp;
        bool low;
    };
    for (const Health& third : {Health{650, 1000, true}, Health{660, 1000, false}, Health{INT64_MAX, 1, false}}) {
        SCOPED_TRACE(third.hp);
        Fresh();
        Member(0, 1);
        Member(1, 2);
        Member(2, 3, third.hp, third.maxHp);
        Learn(1, {4463});
        Block(2, 0);
        EXPECT_EQ(Buff(0, 459).value, third.low ? 1 : 0);
        EXPECT_EQ(Buff(0, 458).value, third.low ? 0 : 1);
    }

    // Block 35: a debt of 3 recovers nothing without the upgrade; a debt of 8 recovers 2.
    for (int64_t debt : {-3, -8}) {
        Fresh();
        Member(0, 1);
        SetBuff(0, 455, debt);
        Learn(1, {4425});
        Block(2, 0);
        EXPECT_EQ(Buff(0, 455).value, debt == -3 ? -3 : -6);
    }
}

// Block 1 takes two thirds of the whole poison value, exact however large, and keeps its sign when the value is
// negative but its low 32 bits count as poisoned.
TEST_F(PassTurnTest, LastBlockTakesTwoThirdsOfTheWholePoison) {
    struct Case {
        const char* what;
        int64_t theirs, taken;
    };
    const Case cases[] = {
        {"past half the range", 9223372032559808513, 6148914688373205675},
        {"low bits 1, value 1 - 2^32", -4294967295, -2863311530},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Member(0, 1);
        Member(1, 2);
        SetBuff(1, 10, c.theirs);
        Learn(1, {3721});
        Block(2, 0);
        EXPECT_EQ(Buff(0, 10).value, c.taken);
        EXPECT_EQ(Buff(1, 10).value, c.theirs - c.taken);
    }
}

// The last block's rules that draw nothing, one by one: their tiers (the last upgrade held wins), the buffs they
// raise, their thresholds and their popups. Block 29's five draws find none of buffs 446..450 and end nothing.
TEST_F(PassTurnTest, LastBlockRulesWithoutDrawsOneByOne) {
    NameThings({3855, 3859, 3863, 3867, 3871, 3988, 4024, 4104, 4120, 4133, 4404, 4407, 4417, 4425}, {});
    for (int e : {67, 82, 85, 87, 88})
        battle->itemData->text.Set(ITEM_TEXT_EFFECT_NAME + e, u"E" + Digits(e));
    constexpr int kHp = -1, kMp = -2; // what a check reads instead of a buff
    struct Set {
        int buff;
        int64_t value;
    };
    struct Check {
        int buff;
        int64_t value;
    };
    struct Case {
        const char* what;
        std::vector<int> skills;
        std::vector<std::pair<int, int>> effects; // special effect type, total
        std::vector<Set> sets;
        int64_t hp, mp;
        std::vector<Check> checks;
        std::vector<std::u16string> popups;
    };
    const Case cases[] = {
        {"5, silent", {3851}, {}, {}, 500, 0, {{kHp, 580}}, {}},
        {"5: 3854 wins over 3852", {3851, 3854, 3852}, {}, {}, 500, 0, {{kHp, 660}}, {}},
        {"6 with 3858", {3855, 3858}, {}, {}, 500, 0, {{40, 12}, {41, 0}}, {u"S3855 L99"}},
        {"7 with 3861", {3859, 3861}, {}, {}, 500, 0, {{41, 10}, {40, 0}}, {u"S3859 L99"}},
        {"8", {3863}, {}, {}, 500, 0, {{44, 6}, {43, 0}}, {u"S3863 L99"}},
        {"9 with 3868", {3867, 3868}, {}, {}, 500, 0, {{43, 8}, {44, 0}}, {u"S3867 L99"}},
        {"10 with 3874", {3871, 3874}, {}, {}, 500, 0, {{42, 12}, {43, 0}}, {u"S3871 L99"}},
        {"15 with 3989", {3988, 3989}, {}, {}, 500, 0, {{44, 12}}, {u"S3988 L99"}},
        {"16 with 4026", {4024, 4026}, {}, {}, 500, 0, {{41, 4}, {43, 4}, {42, 0}}, {u"S4024 L99"}},
        {"17 below half HP",
         {4104},
         {},
         {},
         499,
         0,
         {{40, 7}, {41, 7}, {42, 7}, {43, 7}, {44, 7}, {45, 0}},
         {u"S4104 L99"}},
        {"17 at half HP", {4104}, {}, {}, 500, 0, {{40, 0}, {44, 0}}, {}},
        {"19 at 63", {4133}, {}, {{420, 63}}, 500, 0, {{kHp, 570}}, {u"S4133 L99"}},
        {"19 at 72 holds at 7", {4133}, {}, {{420, 72}}, 500, 0, {{kHp, 570}}, {u"S4133 L99"}},
        {"19 with 4134 holds at 10", {4133, 4134}, {}, {{420, 72}}, 500, 0, {{kHp, 600}}, {u"S4133 L99"}},
        {"19 at 8", {4133}, {}, {{420, 8}}, 500, 0, {{kHp, 500}}, {}},
        {"20", {}, {{67, 5}}, {}, 500, 0, {{kHp, 550}}, {u"E67 L99"}},
        {"22 at half HP", {}, {{82, 7}}, {}, 500, 0, {{kMp, 7}}, {u"E82 L99"}},
        {"22 above half HP", {}, {{82, 7}}, {}, 501, 0, {{kMp, 0}}, {}},
        {"23 at half MP", {}, {{85, 4}}, {}, 500, 50, {{kHp, 540}}, {u"E85 L99"}},
        {"23 above half MP", {}, {{85, 4}}, {}, 500, 51, {{kHp, 500}}, {}},
        {"24 and 25 while ailing",
         {},
         {{87, 3}, {88, 6}},
         {{12, 1}},
         500,
         0,
         {{kHp, 530}, {kMp, 6}},
         {u"E87 L99", u"E88 L99"}},
        {"24 and 25 without an ailment", {}, {{87, 3}, {88, 6}}, {}, 500, 0, {{kHp, 500}, {kMp, 0}}, {}},
        {"26 with 4121", {4120, 4121}, {}, {{424, 2}}, 500, 0, {{419, 4}, {420, 4}}, {u"S4120 L99"}},
        {"26 with 4122 holds at 8", {4120, 4122}, {}, {{424, 3}}, 500, 0, {{419, 8}, {420, 8}}, {u"S4120 L99"}},
        {"32", {4404}, {}, {{42, -40}}, 500, 0, {{kHp, 520}, {kMp, 2}}, {u"S4404 L99"}},
        {"32 with 4405", {4404, 4405}, {}, {{40, -30}, {41, -18}}, 500, 0, {{kHp, 540}, {kMp, 3}}, {u"S4404 L99"}},
        {"33 with 4409",
         {4407, 4409},
         {},
         {{40, 5}, {41, -3}},
         500,
         0,
         {{40, 5}, {41, -13}, {42, -10}, {46, -10}},
         {u"S4407 L99"}},
        {"34 with 4418", {4417, 4418}, {}, {}, 500, 0, {{455, 8}}, {u"S4417 L99"}},
        {"35 with 4426", {4425, 4426}, {}, {{455, -9}}, 500, 0, {{455, -6}}, {u"S4425 L99"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        CUnit* unit = Member(0, 1, c.hp, 1000);
        unit->mp = c.mp;
        std::fill(std::begin(party->characters[1]->specialEffects), std::end(party->characters[1]->specialEffects), 0);
        for (const auto& [type, total] : c.effects)
            party->characters[1]->specialEffects[type] = total;
        LearnAll(1, c.skills);
        for (const Set& set : c.sets)
            SetBuff(0, set.buff, set.value);
        EXPECT_EQ(Block(2, 0), unit->hp - c.hp) << "every heal is counted";
        for (const Check& check : c.checks) {
            SCOPED_TRACE(check.buff);
            const int64_t seen = check.buff == kHp   ? unit->hp
                                 : check.buff == kMp ? unit->mp
                                                     : unit->buffs[check.buff].value;
            EXPECT_EQ(seen, check.value);
        }
        EXPECT_EQ(Popups(), c.popups);
    }
}

// Which random numbers each block draws: a roll is made only once the conditions written before it hold, and a few
// rolls are made whatever the unit holds. Popups are kept from drawing, so the log shows the rules' own draws.
TEST_F(PassTurnTest, BlocksDrawOnlyWhereTheirConditionsHold) {
    struct Set {
        int slot, buff;
        int64_t value;
    };
    struct Case {
        const char* what;
        int block, slot;
        std::vector<int> skills; // learned by character 1, in slot 0
        std::vector<Set> buffs;
        int effect75;
        std::vector<int> bounds;
    };
    const std::vector<int> k29(5, 99); // block 29: five draws for every unit
    auto then29 = [&](std::vector<int> first) {
        first.insert(first.end(), k29.begin(), k29.end());
        return first;
    };
    const std::vector<Set> boons = {{0, 310, 1}, {0, 311, 1}, {0, 312, 1}, {0, 313, 1}, {0, 317, 1}};
    const std::vector<Set> ailing = {{12, 10, 1}, {13, 11, 1}, {1, 14, 1}};
    const Case cases[] = {
        {"2455 rolls before it looks at each boon", 0, 0, {2455}, boons, 0, {99, 99, 99, 99, 99}},
        {"2506 while 321 is held", 0, 0, {2506}, {{0, 321, 1}}, 0, {}},
        {"2506 without 321", 0, 0, {2506}, {}, 0, {99}},
        {"2552 while 324 is held", 0, 0, {2552}, {{0, 324, 1}}, 0, {}},
        {"2554 rolls for the members without 324", 0, 0, {2554}, {{1, 324, 1}, {2, 324, 1}}, 0, {99, 99}},
        {"2321", 0, 0, {2321}, {}, 0, {99}},
        {"2622 rolls once per further ailing unit", 0, 0, {2621, 2622}, ailing, 0, {99, 99}},
        {"an enemy in the first block", 0, 12, {}, {}, 0, {}},
        {"an enemy in the last block", 2, 12, {}, {}, 0, k29},
        {"a member holding none of 446..450", 2, 0, {}, {}, 0, k29},
        {"3910 without buff 11", 2, 0, {3910}, {}, 0, k29},
        {"3910 with buff 11", 2, 0, {3910}, {{0, 11, 1}}, 0, then29({99})},
        {"buff 404 draws even at a chance of 100", 2, 0, {}, {{0, 404, 1}, {0, 403, 1}}, 0, then29({99})},
        {"effect 75 without an ailment", 2, 0, {}, {}, 50, k29},
        {"effect 75 with buff 16 alone, no ailment", 2, 0, {}, {{0, 16, 1}}, 50, k29},
        {"effect 75 with an ailment", 2, 0, {}, {{0, 10, 1}}, 50, then29({99})},
        {"4201: one of eight", 2, 0, {4201}, {}, 0, then29({7})},
        {"4206 draws again", 2, 0, {4201, 4206}, {}, 0, then29({7, 3})},
        {"4207 draws again", 2, 0, {4201, 4207}, {}, 0, then29({7, 3})},
        {"4201 while 435 is held", 2, 0, {4201}, {{0, 435, 1}}, 0, k29},
        {"4357 while 453 is held", 2, 0, {4357}, {{0, 453, 1}}, 0, k29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        for (int s : {0, 1, 2, 3})
            Front(s, 1 + s);
        for (int s = SLOT_ENEMY_FIRST; s < UNIT_SLOT_COUNT; ++s)
            Foe(s);
        LearnAll(1, c.skills);
        party->characters[1]->specialEffects[75] = c.effect75;
        for (const Set& b : c.buffs)
            SetBuff(b.slot, b.buff, b.value);
        FillPopups();
        plat::ArmRandLog(64);
        Block(c.block, c.slot);
        plat::DisarmRandLog();
        std::vector<int> bounds;
        for (const plat::RandDraw& d : plat::GetRandLog())
            bounds.push_back(d.bound);
        EXPECT_EQ(bounds, c.bounds);
    }
}

// What the last block's draws decide: the stance of 4201, the side block 30 strikes, buff 404's spending of buff
// 403, and block 29's ending of buffs 446..450 by value alone.
TEST_F(PassTurnTest, LastBlockRollsPickStancesSidesAndEndings) {
    NameThings({4352}, {403, 404, 438, 442, 443});
    auto setUp = [&](std::initializer_list<int> skills) {
        Fresh();
        for (int s : {0, 1, 2, 3})
            Front(s, 1 + s);
        for (int s = SLOT_ENEMY_FIRST; s < UNIT_SLOT_COUNT; ++s)
            Foe(s);
        Learn(1, skills);
    };

    // Block 27: the first roll is made with either upgrade too, and the upgrade's roll replaces it.
    const struct {
        std::vector<int> skills;
        int stance;
    } stances[] = {{{4201}, 443}, {{4201, 4206}, 438}, {{4201, 4207}, 442}};
    for (const auto& c : stances) {
        SCOPED_TRACE(c.stance);
        setUp({});
        LearnAll(1, c.skills);
        SetBuff(0, 437, 1, 4);
        SeedWhere({7, 3}, [](const std::vector<int>& d) { return d[0] == 7 && d[1] == 2; });
        Block(2, 0);
        for (int b = 436; b <= 443; ++b)
            EXPECT_EQ(Buff(0, b).value + Buff(0, b).turns, b == c.stance ? 1 : 0) << b;
        EXPECT_NE(Shown(u"B" + Digits(c.stance) + u" L98"), nullptr);
    }

    // Block 30: below 50 a front member (rose popup), else an enemy (cyan), after block 29's five draws.
    const struct {
        int roll, pick, slot;
        std::vector<int> colour;
    } strikes[] = {{49, 2, 2, {200, 150, 150}}, {50, 2, 14, {175, 255, 255}}};
    for (const auto& c : strikes) {
        SCOPED_TRACE(c.roll);
        setUp({4352});
        SeedWhere({99, 99, 99, 99, 99, 99, c.slot < SLOT_ENEMY_FIRST ? 3 : 4},
                  [&](const std::vector<int>& d) { return d[5] == c.roll && d[6] == c.pick; });
        Block(2, 0);
        for (int s = 0; s < UNIT_SLOT_COUNT; ++s)
            if (battle->units[s]) EXPECT_EQ(Buff(s, 89).value, s == c.slot ? 10 : 0) << s;
        const PopupText* popup = Shown(u"S4352 L99");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Colour(popup), c.colour);
        const int x = CGameSystem::SlotScreenX(c.slot);
        EXPECT_TRUE(popup->x >= x - 80 && popup->x <= x + 160) << "placed at the struck slot";
    }

    // Block 14: buff 403 is spent first; buff 404 ends once 403 is gone; with skill 3928 a roll of 75 fails.
    const struct {
        bool skill3928;
        int roll;
        int64_t b403;
        int64_t after403, after404;
        std::u16string shown;
    } spending[] = {
        {false, 99, 2, 1, 1, u"B4031 L97"}, {false, 99, 1, 0, 1, u"B4031 L97"}, {false, 99, 0, 0, 0, u"B404 L97"},
        {true, 74, 2, 1, 1, u"B4031 L97"},  {true, 75, 2, 2, 1, u""},
    };
    for (const auto& c : spending) {
        SCOPED_TRACE(testing::Message() << c.skill3928 << " " << c.roll << " " << c.b403);
        setUp({});
        if (c.skill3928) Learn(1, {3928});
        SetBuff(0, 404, 1, 5);
        SetBuff(0, 403, c.b403);
        SeedWhere({99}, [&](const std::vector<int>& d) { return d[0] == c.roll; });
        Block(2, 0);
        EXPECT_EQ(Buff(0, 403).value, c.after403);
        EXPECT_EQ(Buff(0, 404).value, c.after404);
        EXPECT_EQ(Buff(0, 404).turns, c.after404 == 0 ? 0 : 5);
        if (!c.shown.empty()) EXPECT_NE(Shown(c.shown), nullptr);
        if (c.shown.empty()) EXPECT_TRUE(Popups().empty());
    }

    // Block 29, for an enemy too: each of the five draws ends its buff below the chance (15, or 7 with skill 4308);
    // only the value ends, the turns stay.
    const struct {
        int slot;
        bool skill4308;
    } endings[] = {{12, false}, {0, true}};
    for (const auto& c : endings) {
        SCOPED_TRACE(c.slot);
        setUp({});
        if (c.skill4308) Learn(1, {4308});
        for (int b = 446; b <= 450; ++b)
            SetBuff(c.slot, b, 1, 3);
        FillPopups();
        const int chance = c.skill4308 ? 7 : 15;
        // Ends 446 and 450; 448 is drawn between the two chances, so it ends only at 15.
        const std::vector<int> draws = SeedWhere({99, 99, 99, 99, 99}, [&](const std::vector<int>& d) {
            return d[0] < 7 && d[1] >= 15 && d[2] >= 7 && d[2] < 15 && d[3] >= 15 && d[4] < 7;
        });
        Block(2, c.slot);
        for (int b = 446; b <= 450; ++b) {
            EXPECT_EQ(Buff(c.slot, b).value, draws[b - 446] < chance ? 0 : 1) << b;
            EXPECT_EQ(Buff(c.slot, b).turns, 3) << b;
        }
    }
}

// Block 2 caps the count of units holding buff 15 by the first branch that applies: 10 with 3767, else 7 with 3766,
// else 5; so with 3766 a count of 6 or 7 still gives 5, and with 3767 alone a count of 8 to 10 gives 5.
TEST_F(PassTurnTest, AilmentCountCapsByTheFirstBranchThatApplies) {
    const struct {
        std::vector<int> skills;
        int holders, shown;
    } cases[] = {
        {{}, 5, 5},
        {{}, 9, 5},
        {{3766}, 7, 5},
        {{3766}, 8, 7},
        {{3766}, 10, 7},
        {{3767}, 9, 5},
        {{3767}, 11, 10},
        {{3766, 3767}, 6, 5},
        {{3766, 3767}, 8, 7},
        {{3766, 3767}, 10, 7},
        {{3766, 3767}, 11, 10},
    };
    constexpr int kOrder[] = {0, 1, 2, 3, 12, 13, 14, 15, 16, 4, 5, 6, 7, 8, 9, 10, 11};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skills.size() << " skills, " << c.holders << " holders");
        Fresh();
        for (int i = 0; i < c.holders; ++i) {
            const int s = kOrder[i];
            if (s >= SLOT_ENEMY_FIRST)
                Foe(s);
            else
                Front(s, 1 + s);
            SetBuff(s, 15, 100);
        }
        Learn(1, {3765});
        LearnAll(1, c.skills);
        SetBuff(0, 396, 3, 2);
        Block(2, 0);
        EXPECT_EQ(Popups(), std::vector<std::u16string>{u"B396" + Digits(c.shown) + u" L98"});
        EXPECT_EQ(Buff(0, 396).turns, 0) << "cleared before the count is added";
    }
}

// ---- Rescues

TEST_F(PassTurnTest, TwoRescuesOfOneMemberBothFireAndTheOtherStaysDown) {
    CUnit* saved = Member(0, 1, 0, 1000);
    saved->tp = 25;
    Member(1, 2, 0, 1000)->tp = 25;
    Foe(12);
    Learn(1, {2138, 2524});
    Spell(1501);
    battle->actorSlot = 12;
    battle->koFlags[0] = battle->koFlags[1] = 1;
    battle->ApplyRescueRules();
    EXPECT_EQ(battle->koFlags[0], 0);
    EXPECT_EQ(battle->koFlags[1], 1);
    EXPECT_EQ(saved->hp, 1000);
    EXPECT_EQ(saved->tp, 5);
    EXPECT_QUEUE(Queue(), BattleAction{39, 0, 0, 1});
    const PopupText* popup = Shown(u"S2524 L99");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Colour(popup), (std::vector<int>{175, 255, 255}));
}

TEST_F(PassTurnTest, LastActionRescuesDoNotQueueTheSpellThatFelledThem) {
    struct Case {
        int skill;
        int felledBy;
        int64_t mp;
        std::vector<BattleAction> queued; // actor: the felled member, target: the unit itself or the actor in slot 12
        int slot = 0;                     // the felled member's; a reserve member (4..11) has no last action
    };
    const Case cases[] = {
        {2138, 39, 0, {}},
        {2138, 10, 0, {{39, 0, 0, 1}}},
        {3784, 699, 0, {}},
        {3784, 10, 0, {{699, 0, 12, 1}}},
        {2982, 366, 48, {}},
        {2982, 10, 48, {{366, 0, 12, 1}}},
        {2982, 10, 47, {}},
        {2972, 379, 0, {}},
        {2972, 366, 0, {{379, 0, 0, 1}}},
        {2519, 199, 0, {}},
        {2519, 10, 0, {{199, 0, 12, 1}}},
        {2519, 10, 0, {{199, 3, 12, 1}}, 3},
        {2519, 10, 0, {}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << " felled by " << c.felledBy << " in slot " << c.slot);
        Fresh();
        Member(c.slot, 1, 0)->mp = c.mp;
        Foe(12);
        Learn(1, {c.skill});
        Spell(c.felledBy);
        battle->actorSlot = 12;
        battle->koFlags[c.slot] = 1;
        battle->ApplyRescueRules();
        EXPECT_EQ(battle->koFlags[c.slot], c.queued.empty() ? 1 : 0);
        const std::vector<BattleAction> queued = Queue();
        ASSERT_EQ(queued.size(), c.queued.size());
        for (size_t i = 0; i < queued.size(); ++i)
            EXPECT_TRUE(SameAction(queued[i], c.queued[i]));
    }
}

// Rescues that cost TP: what each leaves the member with, given a draw of 0 where the rule rolls (a chance of 0
// still fails).
TEST_F(PassTurnTest, TpRescuesLeaveTheirNumbers) {
    constexpr int64_t kBeyondInt = int64_t{1} << 32; // held, though its low 32 bits are 0
    struct Case {
        const char* what;
        std::vector<int> skills;
        int spellId;
        std::vector<std::pair<int, int64_t>> buffs;
        int64_t tp;
        int bound; // the rule's draw: 0..99 or 0..999
        bool saved;
        int64_t hp, tpAfter;
        std::vector<std::pair<int, int64_t>> buffsAfter; // written directly by the rule
        bool foe9996 = false;
    };
    const Case cases[] = {
        {"rule 6: half HP for 10 TP", {4276}, 889, {}, 15, 99, true, 500, 5, {}},
        {"rule 6 only after spell 889", {4276}, 10, {}, 15, 99, false, 0, 15, {}},
        {"rule 7: 1 HP, buff 408 spent", {3965}, 10, {{408, 2}}, 10, 99, true, 1, 3, {{408, 0}}},
        {"rule 9: full HP, the boons spent",
         {2460},
         10,
         {{310, 1}, {317, 1}},
         12,
         99,
         true,
         1000,
         2,
         {{310, 0}, {317, 0}}},
        {"rule 9 without a boon: a chance of 0", {2460}, 10, {}, 12, 99, false, 0, 12, {}},
        {"rule 10: full HP, the stack spent", {2837}, 10, {{344, 3}}, 5, 999, true, 1000, 0, {{344, 0}}},
        // Buff values read whole, whatever their low 32 bits say.
        {"rule 7, buff 408 past 32 bits", {3965}, 10, {{408, kBeyondInt}}, 10, 99, true, 1, 3, {{408, 0}}},
        {"rule 9, a boon past 32 bits", {2460}, 10, {{310, kBeyondInt}}, 12, 99, true, 1000, 2, {{310, 0}}},
        {"rule 10, a stack past 32 bits", {2837}, 10, {{344, kBeyondInt}}, 5, 999, true, 1000, 0, {{344, 0}}},
        {"rule 10, buff 346 past 32 bits", {2837}, 10, {{344, 3}, {346, kBeyondInt}}, 5, 999, false, 0, 5, {{344, 3}}},
        {"rule 11 upgraded: 40 % for 7 TP", {4117, 4118}, 10, {{419, 50}, {420, 50}}, 10, 99, true, 400, 3, {}},
        {"rule 11: stacks of buff 424 lower the chance",
         {4117},
         10,
         {{419, 30}, {420, 30}, {424, 6}},
         10,
         99,
         false,
         0,
         10,
         {}},
        // Buff 424 (2^32 + 2^31) held by its whole value, its stacks read through the 32-bit query: negative low bits
        // raise the chance.
        {"rule 11, buff 424 past 32 bits", {4117}, 10, {{424, int64_t{3} << 31}}, 10, 99, true, 300, 2, {}},
        {"rule 12: 1 HP for 6 TP, enemy 9996 falls", {3520}, 10, {}, 6, 99, true, 1, 0, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        CUnit* unit = Member(0, 1, 0, 1000);
        unit->tp = c.tp;
        for (const auto& [b, v] : c.buffs)
            SetBuff(0, b, v);
        if (c.foe9996) Foe(12, 100, 9996);
        Foe(13);
        for (int s : c.skills)
            Learn(1, {s});
        Spell(c.spellId);
        battle->actorSlot = 13;
        battle->koFlags[0] = 1;
        SeedWhere({c.bound}, [](const std::vector<int>& d) { return d[0] == 0; });
        battle->ApplyRescueRules();
        EXPECT_EQ(battle->koFlags[0], c.saved ? 0 : 1);
        EXPECT_EQ(unit->hp, c.hp);
        EXPECT_EQ(unit->tp, c.tpAfter);
        for (const auto& [b, v] : c.buffsAfter)
            EXPECT_EQ(Buff(0, b).value, v) << "buff " << b;
        if (c.foe9996) {
            EXPECT_EQ(battle->koFlags[12], 1);
        }
    }

    // Rules 13 and 14 need a spell that weighs ATK or MAG; rule 13 also its element 5 or 6.
    struct PowerCase {
        const char* what;
        std::vector<int> skills;
        int atk;
        int element;
        bool saved;
        int64_t hp, tpAfter;
        int turnsAfter;
    };
    const PowerCase powerCases[] = {
        {"rule 13: ten turns and 5 TP for full HP", {3380}, 50, 5, true, 1000, 5, 2},
        {"rule 13: another element", {3380}, 50, 4, false, 0, 10, 12},
        {"rule 13: no ATK or MAG power", {3380}, 0, 6, false, 0, 10, 12},
        {"rule 14 upgraded: 1 HP for 7 TP", {3568, 3569}, 50, 0, true, 1, 3, 12},
    };
    for (const PowerCase& c : powerCases) {
        SCOPED_TRACE(c.what);
        Fresh();
        CUnit* unit = Member(0, 1, 0, 1000);
        unit->tp = 10;
        unit->turnCount = 12;
        SetBuff(0, 380, 2);
        Foe(13);
        for (int s : c.skills)
            Learn(1, {s});
        CSpell& spell = Spell(10);
        spell.power[0] = c.atk;
        spell.elementFlags[c.element] = 1;
        battle->actorSlot = 13;
        battle->koFlags[0] = 1;
        SeedWhere({99}, [](const std::vector<int>& d) { return d[0] == 0; });
        battle->ApplyRescueRules();
        EXPECT_EQ(battle->koFlags[0], c.saved ? 0 : 1);
        EXPECT_EQ(unit->hp, c.hp);
        EXPECT_EQ(unit->tp, c.tpAfter);
        EXPECT_EQ(unit->turnCount, c.turnsAfter);
    }
}

// Every chance of the closing rules succeeds on the draw just below it and fails on the draw that equals it: the
// rescues of a fallen front member (member in slot 0, enemy actor in 13), the counterattacks of a member hit by enemy
// 12, and the actor's repeat and echo.
TEST_F(PassTurnTest, ClosingChancesEndAtTheirBounds) {
    enum Kind { kRescue, kReaction, kRepeat };
    struct Case {
        const char* what;
        Kind kind;
        std::vector<int> skills;
        int chance;
        int bound = 99;
        std::vector<std::pair<int, int64_t>> buffs = {};
        int spellId = 10;
        int atk = 50, mag = 0;
        int foes9996 = 0;
        int effect171 = 0;
    };
    const Case cases[] = {
        {"rule 6: half HP after spell 889", kRescue, {4276}, 50, 99, {}, 889},
        {"rule 7: 7 x buff 408 + 7", kRescue, {3965}, 21, 99, {{408, 2}}},
        {"rule 8: special effect 171", kRescue, {}, 30, 99, {}, 10, 50, 0, 0, 30},
        {"rule 9: 20 per boon", kRescue, {2460}, 40, 99, {{310, 1}, {311, 1}}},
        {"rule 10: 66 per mille per stack", kRescue, {2837}, 198, 999, {{344, 3}}},
        {"rule 11: buffs 419 + 420", kRescue, {4117}, 50, 99, {{419, 30}, {420, 20}}},
        {"rule 11: capped at 66", kRescue, {4117}, 66, 99, {{419, 50}, {420, 50}}},
        {"rule 11 with 4118: capped at 88", kRescue, {4117, 4118}, 88, 99, {{419, 50}, {420, 50}}},
        {"rule 11: 10 less per stack of 424", kRescue, {4117}, 40, 99, {{419, 30}, {420, 30}, {424, 2}}},
        {"rule 12: 16 per enemy 9996 + 16", kRescue, {3520}, 32, 99, {}, 10, 50, 0, 1},
        {"rule 12 with 3521: 20 per enemy 9996 + 24", kRescue, {3520, 3521}, 64, 99, {}, 10, 50, 0, 2},
        {"rule 14: 33", kRescue, {3568}, 33, 99, {{380, 2}}},
        {"rule 14 with 3569: 50", kRescue, {3568, 3569}, 50, 99, {{380, 2}}},
        {"counter 2258", kReaction, {2258}, 50},
        {"counter 2258 with 2259", kReaction, {2258, 2259}, 75},
        {"counter 2258 with 2260", kReaction, {2258, 2260}, 90},
        {"magic counter 3931", kReaction, {3931}, 50, 99, {}, 10, 0, 50},
        {"magic counter 3931 with 3932", kReaction, {3931, 3932}, 75, 99, {}, 10, 0, 50},
        {"magic counter 3931 with 3933", kReaction, {3931, 3933}, 90, 99, {}, 10, 0, 50},
        {"reaction 3715", kReaction, {3715}, 40},
        {"reaction 3715 with 3932", kReaction, {3715, 3932}, 60},
        {"repeat 2941", kRepeat, {2941}, 10},
        {"repeat 2941 with 2942", kRepeat, {2941, 2942}, 20},
        {"repeat 2941 with 2943", kRepeat, {2941, 2943}, 30},
        {"repeat 2941 with 2944", kRepeat, {2941, 2944}, 40},
        {"echo 3072 after 405", kRepeat, {3072, 401}, 20, 99, {}, 405},
        {"echo 3072 with 3073", kRepeat, {3072, 3073, 401}, 30, 99, {}, 405},
        {"echo 3072 with 3074", kRepeat, {3072, 3074, 401}, 40, 99, {}, 405},
    };
    for (const Case& c : cases) {
        for (int draw : {c.chance - 1, c.chance}) {
            SCOPED_TRACE(testing::Message() << c.what << ", draw " << draw);
            Fresh();
            std::fill(std::begin(battle->koFlags), std::end(battle->koFlags), 0);
            std::fill(std::begin(battle->targetFlags), std::end(battle->targetFlags), 0);
            CUnit* unit = Member(0, 1, c.kind == kRescue ? 0 : 500, 1000);
            unit->tp = 20;
            for (const auto& [b, v] : c.buffs)
                SetBuff(0, b, v);
            party->characters[1]->specialEffects[171] = c.effect171;
            for (int i = 0; i < c.foes9996; ++i)
                Foe(14 + i, 100, 9996);
            Foe(12);
            Foe(13);
            LearnAll(1, c.skills);
            CSpell& spell = Spell(c.spellId);
            spell.power[0] = c.atk;
            spell.power[1] = c.mag;
            SeedWhere({c.bound}, [&](const std::vector<int>& d) { return d[0] == draw; });
            bool acted = false;
            if (c.kind == kRescue) {
                battle->actorSlot = 13;
                battle->koFlags[0] = 1;
                battle->ApplyRescueRules();
                acted = battle->koFlags[0] == 0;
            } else if (c.kind == kReaction) {
                battle->actorSlot = 12;
                battle->targetFlags[0] = 100;
                battle->ApplyRescueRules();
                acted = !Queue().empty();
            } else {
                battle->actorSlot = 0;
                battle->targetSlot = 13;
                battle->ApplyRepeatRules();
                acted = !Queue().empty();
            }
            EXPECT_EQ(acted, draw < c.chance);
        }
    }
    party->characters[1]->specialEffects[171] = 0;
}

// The return of character 24 is counted in the gauge ticks it needs for 5000 points: SPD 100 at factor 100 gains 100
// a tick, so 50 ticks, times 15 - 1 x (buff 366) = 13.
TEST_F(PassTurnTest, RevivalCountdownFollowsSpeedAndStacks) {
    CUnit* unit = Front(0, 24);
    unit->hp = 0;
    unit->tp = 7;
    SetBuff(0, 366, 2);
    Foe(12);
    Learn(24, {3277});
    Spell(1501);
    battle->actorSlot = 12;
    battle->koFlags[0] = 1;
    battle->ApplyRescueRules();
    EXPECT_EQ(battle->koFlags[0], 1);
    EXPECT_EQ(battle->RevivalCountdown(), 650);
    EXPECT_EQ(battle->RevivalTp(), 7);

    Learn(24, {3279}); // k = 3: 50 x (15 - 6)
    battle->ApplyRescueRules();
    EXPECT_EQ(battle->RevivalCountdown(), 450);

    // The stacks are read whole: a deep negative value whose low 32 bits read 2 lengthens the wait.
    SetBuff(0, 366, -(int64_t{1} << 32) + 2);
    battle->ApplyRescueRules();
    EXPECT_EQ(battle->RevivalCountdown(), 50 * (15 + 3 * ((int64_t{1} << 32) - 2)));
}

// Skill 3277 schedules the return of character 24 also when an earlier rule keeps it in the fight; when the countdown
// runs out it must not stand twice.
TEST_F(PassTurnTest, Character24KeptInTheFightDoesNotReturnASecondTime) {
    struct Case {
        const char* what;
        std::vector<int> skills;
        int keepChance; // special effect 171
        bool saved;
    };
    const Case cases[] = {
        {"knocked out and removed: it returns", {3277}, 0, false},
        {"back on its feet for TP", {3277, 2524}, 0, true},
        {"kept at 1 HP by its equipment", {3277}, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        CUnit* unit = Front(0, 24);
        unit->hp = 0;
        unit->tp = 30;
        Front(1, 2);
        Foe(12);
        for (int s : c.skills)
            Learn(24, {s});
        party->characters[24]->specialEffects[171] = c.keepChance;
        Spell(1501);
        battle->actorSlot = 12;
        battle->koFlags[0] = 1;
        battle->ApplyRescueRules();
        ASSERT_EQ(battle->koFlags[0], c.saved ? 0 : 1);
        ASSERT_GT(battle->RevivalCountdown(), 0);
        if (!c.saved) battle->units[0].reset(); // the knockout step
        while (battle->RevivalCountdown() > 0)
            battle->TickRevival();
        int standing = 0;
        for (int slot = 0; slot < SLOT_ENEMY_FIRST; ++slot)
            if (battle->units[slot] && battle->units[slot]->unitId == 24) ++standing;
        EXPECT_EQ(standing, 1);
        party->characters[24]->specialEffects[171] = 0;
    }
}

// ---- Reactions and growth

TEST_F(PassTurnTest, CounterattacksFollowTheWeighedStat) {
    struct Case {
        const char* what;
        int flag;
        int atk, mag;
        std::vector<int> spells;
        std::vector<int> skills = {2258, 3931};
        int64_t actorBuff14 = 0;
    };
    constexpr int64_t kBeyondInt = int64_t{1} << 32; // held, though its low 32 bits are 0
    const Case cases[] = {
        {"ATK power: the counterattack", 100, 50, 0, {SPELL_PURSUIT}},
        {"MAG power only: the magic counterattack", 100, 0, 50, {SPELL_PURSUIT_MAGIC}},
        {"a dodged hit reacts with nothing", -1, 50, 50, {}},
        {"3430 against an actor under buff 14", 100, 50, 0, {559}, {3430}, 1},
        {"3430 against buff 14 past the 32-bit range", 100, 50, 0, {559}, {3430}, kBeyondInt},
        {"3430 without buff 14", 100, 50, 0, {}, {3430}},
    };
    // Every draw succeeds at 50 %.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Member(0, 1);
        Foe(12);
        LearnAll(1, c.skills);
        SetBuff(12, 14, c.actorBuff14);
        CSpell& spell = Spell(1501);
        spell.power[0] = c.atk;
        spell.power[1] = c.mag;
        battle->actorSlot = 12;
        battle->targetFlags[0] = c.flag;
        SeedWhere({99, 99}, [](const std::vector<int>& d) { return d[0] < 50 && d[1] < 50; });
        battle->ApplyRescueRules();
        EXPECT_EQ(SpellIds(Queue()), c.spells);
        for (const BattleAction& a : Queue()) {
            EXPECT_EQ(a.actorSlot, 0);
            EXPECT_EQ(a.targetSlot, 12);
        }
    }
}

TEST_F(PassTurnTest, EnemyThatFellsTwoAlliesGrowsOnce) {
    CUnit* grower = Foe(12, 100, 103);
    grower->hp = 600;
    grower->stats[STAT_ATK] = 30;
    grower->stats[STAT_EVA] = 10;
    grower->expReward = 10;
    grower->moneyReward = 7;
    grower->drops[0] = {500, 100};
    Foe(13, 100, 601)->hp = 0;
    Foe(14, 100, 120)->hp = 0;
    for (int e : {13, 14})
        battle->koFlags[e] = 1, battle->targetFlags[e] = 100;
    Spell(1501);
    battle->actorSlot = 12;
    battle->ApplyRescueRules();
    EXPECT_EQ(Buff(12, 162).value, 1);
    EXPECT_EQ(grower->hp, 1200);
    EXPECT_EQ(grower->stats[STAT_MAX_HP], 2000);
    EXPECT_EQ(grower->stats[STAT_ATK], 40);
    EXPECT_EQ(grower->stats[STAT_EVA], 13);
    EXPECT_EQ(grower->expReward, 30);
    EXPECT_EQ(grower->moneyReward, 21);
    EXPECT_EQ(grower->drops[0].rate, 300);
    EXPECT_QUEUE(Queue(), BattleAction{1770, 12, 12, 1});
}

// Four stacks of buff 162 end the growth; the count is read whole, so one past the 32-bit range has ended it too.
TEST_F(PassTurnTest, EnemyGrowthEndsAtFourStacksReadWhole) {
    for (const int64_t stacks : {int64_t{4}, int64_t{1} << 32}) {
        SCOPED_TRACE(stacks);
        Fresh();
        CUnit* grower = Foe(12, 100, 103);
        grower->expReward = 10;
        SetBuff(12, 162, stacks);
        Foe(13, 100, 120)->hp = 0;
        battle->koFlags[13] = 1;
        battle->targetFlags[13] = 100;
        Spell(1501);
        battle->actorSlot = 12;
        battle->ApplyRescueRules();
        EXPECT_EQ(Buff(12, 162).value, stacks);
        EXPECT_EQ(grower->expReward, 10);
    }
}

// Only enemies the action hit and knocked out count; 1770 follows only when an enemy 601 is among them, also for a
// fully grown devourer, and never after an action that knocked out the devourer itself.
TEST_F(PassTurnTest, EnemyDevourCountsHitFallenAlliesAndTransformsOn601) {
    struct Case {
        const char* what;
        int actorId, fallenId, fallenKo, fallenHit, actorKo;
        int64_t stacks;
        int64_t growth; // buff 162 afterwards
        std::vector<int> spells;
    };
    const Case cases[] = {
        {"another enemy: grows, no transformation", 103, 120, 1, 100, 0, 0, 1, {}},
        {"a 601: grows and transforms", 103, 601, 1, 1, 0, 2, 3, {1770}},
        {"fully grown, a 601: transforms only", 103, 601, 1, 100, 0, 4, 4, {1770}},
        {"a 601 knocked out but not hit", 103, 601, 1, 0, 0, 0, 0, {}},
        {"a 601 hit but standing", 103, 601, 0, 100, 0, 0, 0, {}},
        {"the devourer fell too", 103, 601, 1, 100, 1, 0, 0, {}},
        {"not a devourer", 120, 601, 1, 100, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        CUnit* actor = Foe(12, 100, c.actorId);
        actor->expReward = 10;
        SetBuff(12, 162, c.stacks);
        Foe(14, 100, c.fallenId)->hp = 0;
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
            battle->koFlags[slot] = battle->targetFlags[slot] = 0;
        battle->koFlags[12] = c.actorKo;
        battle->koFlags[14] = c.fallenKo;
        battle->targetFlags[14] = c.fallenHit;
        Spell(1501);
        battle->actorSlot = 12;
        battle->ApplyRescueRules();
        EXPECT_EQ(Buff(12, 162).value, c.growth);
        EXPECT_EQ(actor->expReward, c.growth > c.stacks ? 30 : 10);
        EXPECT_EQ(SpellIds(Queue()), c.spells);
        for (const BattleAction& a : Queue()) {
            EXPECT_EQ(a.actorSlot, 12);
            EXPECT_EQ(a.targetSlot, 12);
        }
    }
}

// ---- Repeat and echo

TEST_F(PassTurnTest, RepeatReaimsAtTheFirstEnemyWithHalfTheCostBack) {
    struct Case {
        const char* what;
        bool targetStands;
        bool otherEnemy;
        int64_t mpBefore, mp;
        std::vector<BattleAction> queued;
    };
    // Max MP 100: a cast that cost less than the refund (saved or free) gets no MP above it.
    const Case cases[] = {
        {"same target", true, true, 40, 40, {{SPELL_ATTACK, 0, 13, 2}}},
        {"target fell: first enemy left, 15 MP back", false, true, 40, 55, {{SPELL_ATTACK, 0, 14, 2}}},
        {"no enemy left", false, false, 40, 40, {}},
        {"target fell after a free cast at 90 MP: up to the max", false, true, 90, 100, {{SPELL_ATTACK, 0, 14, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Member(0, 1)->mp = c.mpBefore;
        if (c.targetStands) Foe(13);
        if (c.otherEnemy) Foe(14);
        Learn(1, {2941, 2944});
        CSpell& spell = Spell(SPELL_ATTACK);
        spell.mpCost = 31;
        spell.param = 2;
        battle->actorSlot = 0;
        battle->targetSlot = 13;
        SeedWhere({99}, [](const std::vector<int>& d) { return d[0] < 40 && d[0] >= 30; });
        battle->ApplyRepeatRules();
        EXPECT_EQ(battle->units[0]->mp, c.mp);
        const std::vector<BattleAction> queued = Queue();
        ASSERT_EQ(queued.size(), c.queued.size());
        for (size_t i = 0; i < queued.size(); ++i)
            EXPECT_TRUE(SameAction(queued[i], c.queued[i]));
        EXPECT_NE(Shown(u"S2941 L99"), nullptr);
    }

    // The echo casts the learned partner, also for a fallen actor, without MP change.
    Fresh();
    Member(0, 1, 0)->mp = 40;
    Foe(14);
    Learn(1, {3072, 3074, 401});
    Spell(405).mpCost = 30;
    battle->actorSlot = 0;
    battle->targetSlot = 13;
    battle->koFlags[0] = 1;
    SeedWhere({99}, [](const std::vector<int>& d) { return d[0] < 40; });
    battle->ApplyRepeatRules();
    EXPECT_QUEUE(Queue(), BattleAction{401, 0, 14, 1});
    EXPECT_EQ(battle->units[0]->mp, 40);
}

} // namespace
