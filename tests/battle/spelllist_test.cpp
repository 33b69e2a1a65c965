// The acting member's spell list (membership, order, extra and borrowed spells, capacity) and the usability test of
// each spell: costs, free casts against cooldowns, cast-turn rules and the spells' own conditions.
#include "tests/battle/RulesFixture.h"

#include "spells/CSpellData.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Base fixture for the list and usability tests. SetUp wipes the learned ids and units, Actor
// places the caster, SetLearned fixes what the caster knows and in what order, and ListedIds reads
// back what BuildSpellList produced. BorrowTest builds its front row on top of it.
class SpellListTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // Spell ids and passive skill ids share learnedSkills, so a leftover entry could appear in
        // a list as a spell or change a usability result as a passive. Wiping the records lets a
        // test count on exactly the ids it sets.
        for (auto& record : party->characters)
            std::fill(std::begin(record->learnedSkills), std::end(record->learnedSkills), 0);
        // A plain pointer into an object that the world owns, so it has to be fetched after the
        // base SetUp has run and must not be deleted here.
        spellData = world.spellData.get();
        Clear();
    }

    // The acting member: character `characterId` in slot `slot`, with 100 MP and 10 TP.
    CUnit* Actor(int slot, int characterId) {
        // The MP and TP set here are the baseline for the cost rows further down: a price of 101
        // MP or 11 TP is one more than the actor can pay.
        CUnit* unit = Member(slot, characterId);
        unit->mp = 100;
        unit->tp = 10;
        // Slot and unit id are set together so that both describe the same actor. The usability
        // test without an actor later changes actorSlot alone.
        battle->actorSlot = slot;
        battle->actorUnitId = characterId;
        return unit;
    }
    // Replaces the whole array instead of adding to it: zeros first, then the ids from index 0 on,
    // in the order given. Tests depend on that order, because spells are built and tested in
    // learned order before the list is sorted. The ids must fit the array, as std::copy does not
    // check its length.
    void SetLearned(int characterId, std::initializer_list<int> ids) {
        std::fill(std::begin(party->characters[characterId]->learnedSkills),
                  std::end(party->characters[characterId]->learnedSkills), 0);
        std::copy(ids.begin(), ids.end(), party->characters[characterId]->learnedSkills);
    }
    std::vector<int> ListedIds() const {
        std::vector<int> ids;
        // spellListLast is the index of the last entry, not a count. For an empty list it is -1,
        // the loop does not run and the result is an empty vector.
        for (int i = 0; i <= battle->spellListLast; ++i)
            ids.push_back(battle->spellList[i].spellId);
        return ids;
    }

    // Not owned; tests write MP costs through it, indexed by spell id, before they build a list.
    CSpellData* spellData = nullptr;
};

// The learned ids sit on both sides of each range edge: 20 is out and 21 in, 1300 in and 1301 out,
// 1400 out and 1401 in, 1499 in and 1500 out. Of the eleven ids, six remain, with 33 counted
// twice.
TEST_F(SpellListTest, TakesLearnedSpellsOfTheTwoRangesInIdOrder) {
    Actor(0, 1);
    // Duplicates stay; 20, 1301..1400, 1500 and skill ids never enter.
    SetLearned(1, {33, 21, 3210, 1300, 1401, 1301, 1400, 1499, 1500, 20, 33});
    battle->BuildSpellList(0);
    EXPECT_EQ(ListedIds(), (std::vector<int>{21, 33, 33, 1300, 1401, 1499}));
    // Entries behind the last one must be zeroed, not merely ignored. Here the last index is 5, so
    // the check starts at entry 6.
    for (int i = battle->spellListLast + 1; i < SPELL_LIST_SIZE; ++i)
        EXPECT_EQ(battle->spellList[i].spellId, 0);
    // The current spell is the last one built.
    ASSERT_TRUE(battle->currentSpell);
    // 33 is the last qualifying id in learned order, while 1499 is the last in the sorted list.
    // Expecting 33 shows that spells are built first and sorted afterwards, and that the sort does
    // not touch the current spell.
    EXPECT_EQ(battle->currentSpell->spellId, 33);
}

// extraSpells belongs to the party, not to a character, so both passes see the same extra ids and
// only the acting character differs. Index 1 is not set here, and the 1350 at index 3 must still
// be found.
TEST_F(SpellListTest, ExtraSpellsOnlyForCharacterTwo) {
    party->extraSpells[0] = 1301;
    party->extraSpells[2] = 1200; // below 1301: never an extra spell
    party->extraSpells[3] = 1350;
    for (int character : {2, 3}) {
        SCOPED_TRACE(character);
        Clear();
        Actor(0, character);
        // 1301 and 1350 lie in the gap that learned spells cannot come from, so their only way
        // into the list is extraSpells. Their place between 50 and 1401 shows that they are sorted
        // together with the learned ones.
        SetLearned(character, {1401, 50});
        battle->BuildSpellList(0);
        EXPECT_EQ(ListedIds(),
                  character == 2 ? (std::vector<int>{50, 1301, 1350, 1401}) : (std::vector<int>{50, 1401}));
    }
}

TEST_F(SpellListTest, EntriesCarryCostAndUsability) {
    CUnit* actor = Actor(0, 1);
    // With 20 MP the actor can pay 5 for spell 21 but not 30 for spell 33, which gives one usable
    // and one blocked entry.
    actor->mp = 20;
    spellData->mpCost[21] = 5;
    spellData->mpCost[33] = 30;
    // A cooldown entry pairs a spell id with the turns left. Its index carries no meaning: this
    // test uses index 0, the usability table index 5, and both must be found by spell id.
    actor->cooldowns[0] = {40, 3};
    SetLearned(1, {40, 33, 21});
    battle->BuildSpellList(0);
    ASSERT_EQ(battle->spellListLast, 2);
    // The ids were learned as 40, 33, 21 and are expected the other way round, so cost and
    // usability must move with their id when the list is sorted. The usability field holds either
    // a named constant or the remaining cooldown, here 3 for spell 40.
    const SpellListEntry expected[] = {{21, 5, USABILITY_USABLE}, {33, 30, USABILITY_BLOCKED}, {40, 0, 3}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(battle->spellList[i].spellId, expected[i].spellId);
        EXPECT_EQ(battle->spellList[i].mpCost, expected[i].mpCost);
        EXPECT_EQ(battle->spellList[i].usability, expected[i].usability);
    }
}

// Both ends of the capacity: with nothing learned the last index is -1, and with more spells than
// entries it stays at SPELL_LIST_SIZE - 1.
TEST_F(SpellListTest, EmptyListAndFullList) {
    Actor(0, 1);
    // Stale values are planted in the whole list so that the zeros expected below can only come
    // from BuildSpellList clearing it.
    for (SpellListEntry& entry : battle->spellList)
        entry = {99, 9, 9};
    battle->BuildSpellList(0);
    EXPECT_EQ(battle->spellListLast, -1);
    for (const SpellListEntry& entry : battle->spellList)
        EXPECT_EQ(entry.spellId + entry.mpCost + entry.usability, 0);

    // 60 qualifying ids, learned in falling order: the list stops at its 50 entries, then sorts them.
    for (int i = 0; i < 60; ++i)
        party->characters[1]->learnedSkills[i] = 159 - i;
    // The learned ids run from 159 down to 100. The first 50 taken are 159 to 110, and 109 to 100
    // are dropped, so the sorted list starts at 110. Sorting before cutting would have kept 100 to
    // 149 instead.
    battle->BuildSpellList(0);
    ASSERT_EQ(battle->spellListLast, SPELL_LIST_SIZE - 1);
    for (int i = 0; i < SPELL_LIST_SIZE; ++i)
        EXPECT_EQ(battle->spellList[i].spellId, 110 + i);
}

// ---- Borrowed spells (skill 4208)

class BorrowTest : public SpellListTest {
protected:
    // Actor character 1 in slot 0; character 3 in slot 1 with five spells, character 4 in slot 2 with one, and a
    // reserve member whose spells are never borrowed; one enemy (id 101).
    void SetUp() override {
        // Has to come first: it wipes the learned skills and units, and would undo everything
        // placed below if it ran later.
        SpellListTest::SetUp();
        Actor(0, 1);
        // 21 is the actor's own spell and opens the expected lists; 4208 switches borrowing on and
        // is not listed itself.
        SetLearned(1, {21, 4208});
        Member(1, 3);
        // Five candidates mean a start index from 0 to 4. The bound given to a draw is inclusive,
        // which is why the tests peek with 4 and not 5.
        SetLearned(3, {61, 62, 63, 64, 65});
        Member(2, 4);
        // With a single candidate this ally contributes 70 whatever the generator says, which
        // gives the expected lists a fixed last entry.
        SetLearned(4, {70});
        Member(5, 5);
        // Character 5 stands outside the front row, so neither spell 80 nor unit id 5 may have an
        // effect: the spell is missing from the expected lists and the id from the sum in SeedFor.
        SetLearned(5, {80});
        Enemy(12);
    }
    // The seed the list uses: tick count + unit ids of the front row and the enemies.
    uint32_t SeedFor(int tick) const { return static_cast<uint32_t>(tick + 1 + 3 + 4 + 101); }
};

// The start of the borrowed run depends on the tick count and the units present, not on the state
// the generator happens to be in. That keeps the offer stable while the menu is opened and closed
// within a turn.
TEST_F(BorrowTest, OneSpellPerAllyFromTheSeededStart) {
    battle->tickCount = 500;
    // The unit ids add up to 1 + 3 + 4 + 101 = 109, so tick 500 gives seed 609. The first value is
    // the start among character 3's spells. The second is what a caller would draw next, so it
    // also proves that character 4's single spell uses no draw.
    const std::vector<int> draws = Peek(SeedFor(500), {4, 1000});
    battle->BuildSpellList(0);
    // A first draw of 2, for example, makes the list 21, 63, 70.
    EXPECT_EQ(ListedIds(), (std::vector<int>{21, 61 + draws[0], 70}));
    // The generator goes on from the seed.
    EXPECT_EQ(plat::Rand(1000), draws[1]);

    // Reopened in the same turn: the same borrowed entries.
    const std::vector<int> first = ListedIds();
    // Moves the generator to an unrelated state. The second build must still give the same list,
    // because it seeds again from the unchanged tick count.
    plat::SeedRand(12345);
    battle->BuildSpellList(0);
    EXPECT_EQ(ListedIds(), first);
}

// Each of the three skills, held together with 4208, sets how many spells are taken from one ally.
// The borrowed run starts at the drawn candidate and continues from the first one when it passes
// the end.
TEST_F(BorrowTest, MoreBorrowedSpellsWrapAroundTheCandidates) {
    struct Case {
        int skill;
        int count;
    };
    for (const Case c : {Case{4209, 2}, Case{4210, 3}, Case{4211, 4}}) {
        SCOPED_TRACE(c.skill);
        SetLearned(1, {21, 4208, c.skill});
        // A tick count whose start is the last candidate, so the borrowed run wraps to the first.
        int tick = 0;
        // Tries tick counts until the first draw is 4, the index of spell 65. From any lower start
        // the shortest run, two spells, would not reach the end and the wrap would go untested.
        while (Peek(SeedFor(tick), {4})[0] != 4)
            ++tick;
        // The build must use the tick count found by the search, since another one would give
        // another seed and another start.
        battle->tickCount = tick;
        battle->BuildSpellList(0);
        std::vector<int> expected{21};
        // With a count of 4 the indices are 4, 0, 1, 2, so the spells are 65, 61, 62, 63. They are
        // expected in exactly this order: borrowed entries follow the actor's own spells and are
        // not sorted by id.
        for (int k = 0; k < c.count; ++k)
            expected.push_back(61 + (4 + k) % 5);
        // Character 4 knows one spell, and it is listed once even when the count is 2, 3 or 4. A
        // run therefore does not repeat candidates to fill its count.
        expected.push_back(70);
        EXPECT_EQ(ListedIds(), expected);
    }
}

// Cost and usability of a borrowed spell are judged by the actor's MP, not by the lender's.
TEST_F(BorrowTest, BorrowedSpellsAreBuiltAndTestedForTheActor) {
    // 10 MP is below the cost of 50 given to spell 70, so the borrowed entry must be listed but
    // blocked.
    battle->units[0]->mp = 10;
    spellData->mpCost[70] = 50;
    battle->BuildSpellList(0);
    // Three entries are expected: the actor's 21, one of 61 to 65, and 70 at index 2.
    ASSERT_EQ(battle->spellListLast, 2);
    EXPECT_EQ(battle->spellList[2].spellId, 70);
    EXPECT_EQ(battle->spellList[2].mpCost, 50);
    EXPECT_EQ(battle->spellList[2].usability, USABILITY_BLOCKED);

    // Without the skill nothing is borrowed and the generator is left alone.
    SetLearned(1, {21});
    // A known state, so that a stray seeding or draw inside BuildSpellList would show: the next
    // value must still be the first one of seed 77.
    plat::SeedRand(77);
    const std::vector<int> draws = Peek(77, {1000});
    battle->BuildSpellList(0);
    EXPECT_EQ(ListedIds(), (std::vector<int>{21}));
    EXPECT_EQ(plat::Rand(1000), draws[0]);
}

// ---- Usability

TEST_F(SpellListTest, UsabilityByCostsFreeCastsCooldownsAndCastTurns) {
    // One row is one complete situation. A cooldown of 0 means that no cooldown entry is written,
    // and expected is either a USABILITY constant or the number of cooldown turns that the check
    // returns.
    struct Case {
        const char* what;
        int spellId;
        int mpCost, tpCost;
        int turn;
        std::vector<int> skills;
        int64_t buff445;
        int cooldown;
        int multiple, minimum;
        int expected;
    };
    // Together the rows fix the order of the tests: costs come first, then free casts, then the
    // cooldown, then the cast-turn rules. With skill 4214, turns 0, 4 and 8 are free and turn 9 is
    // not, for spells up to 10 MP unless another skill raises the limit. Spell 888 has its own
    // rule: turn 3 plus 7 stacks makes 10 and is free, 3 plus 6 makes 9 and is not, and turn 0
    // fails even with 10 stacks.
    const Case cases[] = {
        {"plain", 21, 10, 0, 0, {}, 0, 0, 0, 0, USABILITY_USABLE},
        {"MP short", 21, 101, 0, 0, {}, 0, 0, 0, 0, USABILITY_BLOCKED},
        {"TP short", 21, 0, 11, 0, {}, 0, 0, 0, 0, USABILITY_BLOCKED},
        {"MP short even for a free cast", 21, 101, 0, 8, {4214, 4216}, 0, 0, 0, 0, USABILITY_BLOCKED},
        {"cooldown", 21, 10, 0, 0, {}, 0, 3, 0, 0, 3},
        {"free cast on turn 8 beats the cooldown", 21, 10, 0, 8, {4214}, 0, 3, 0, 0, USABILITY_USABLE},
        {"free cast on turn 0", 21, 10, 0, 0, {4214}, 0, 3, 0, 0, USABILITY_USABLE},
        {"no free cast on turn 9", 21, 10, 0, 9, {4214}, 0, 3, 0, 0, 3},
        {"free cast over its limit", 21, 11, 0, 8, {4214}, 0, 3, 0, 0, 3},
        {"4215 raises the limit to 20", 21, 20, 0, 8, {4214, 4215}, 0, 3, 0, 0, USABILITY_USABLE},
        {"4216 raises it to 30", 21, 30, 0, 8, {4214, 4216}, 0, 3, 0, 0, USABILITY_USABLE},
        {"4215's limit ends at 20", 21, 21, 0, 8, {4214, 4215}, 0, 3, 0, 0, 3},
        {"4216's limit ends at 30", 21, 31, 0, 8, {4214, 4216}, 0, 3, 0, 0, 3},
        {"free cast beats the cast-turn rules", 21, 10, 0, 4, {4214}, 0, 0, 3, 9, USABILITY_USABLE},
        {"888: turn 3 + buff 445 7", 888, 10, 0, 3, {4283}, 7, 2, 0, 0, USABILITY_USABLE},
        {"888: turn 0 never frees", 888, 10, 0, 0, {4283}, 10, 2, 0, 0, 2},
        {"888: sum not a multiple of 10", 888, 10, 0, 3, {4283}, 6, 2, 0, 0, 2},
        {"888 needs skill 4283", 888, 10, 0, 3, {}, 7, 2, 0, 0, 2},
        {"cooldown before the cast-turn rules", 21, 10, 0, 1, {}, 0, 2, 3, 5, 2},
        {"multiple 3 on turn 1", 21, 0, 0, 1, {}, 0, 0, 3, 0, USABILITY_BLOCKED},
        {"multiple 3 on turn 2", 21, 0, 0, 2, {}, 0, 0, 3, 0, USABILITY_BLOCKED},
        {"multiple 3 on turn 3", 21, 0, 0, 3, {}, 0, 0, 3, 0, USABILITY_USABLE},
        {"multiple 3 on turn 4", 21, 0, 0, 4, {}, 0, 0, 3, 0, USABILITY_BLOCKED},
        {"multiple 3 on turn 6", 21, 0, 0, 6, {}, 0, 0, 3, 0, USABILITY_USABLE},
        {"multiple 1 imposes nothing", 21, 0, 0, 7, {}, 0, 0, 1, 0, USABILITY_USABLE},
        {"minimum 5 on turn 4", 21, 0, 0, 4, {}, 0, 0, 0, 5, USABILITY_BLOCKED},
        {"minimum 5 on turn 5", 21, 0, 0, 5, {}, 0, 0, 0, 5, USABILITY_USABLE},
        {"minimum 1 imposes nothing", 21, 0, 0, 0, {}, 0, 0, 0, 1, USABILITY_USABLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        CUnit* actor = Actor(0, 1);
        // Learned skills are kept in the party's character record, not in the unit, so they are
        // removed separately before the row's own skills are added.
        Unlearn(1);
        for (int skill : c.skills)
            party->characters[1]->AddLearnedSkill(skill);
        actor->turnCount = c.turn;
        actor->buffs[445].value = c.buff445;
        if (c.cooldown > 0) actor->cooldowns[5] = {c.spellId, c.cooldown};
        // Kept as a reference so that the costs and turn rules written below land in the very
        // spell that CheckSpellUsable reads. A copy would leave the row without effect.
        CSpell& spell = Spell(c.spellId);
        spell.mpCost = c.mpCost;
        spell.tpCost = c.tpCost;
        spell.castTurnMultiple = c.multiple;
        spell.castTurnMin = c.minimum;
        EXPECT_EQ(battle->CheckSpellUsable(), c.expected);
    }
}

// Covers the cases in which a part of the situation is absent. A missing spell or an empty party
// slot blocks the cast, while a slot outside the party lifts the restrictions.
TEST_F(SpellListTest, UsabilityWithoutActorOrSpell) {
    Actor(0, 1);
    battle->currentSpell.reset();
    EXPECT_EQ(battle->CheckSpellUsable(), USABILITY_BLOCKED);
    // A spell is set again right after this, so the blocked result can come only from the empty
    // slot and not from the missing spell of the step before.
    battle->actorSlot = 3; // empty slot
    Spell(21);
    EXPECT_EQ(battle->CheckSpellUsable(), USABILITY_BLOCKED);
    // Enemies and no actor are never restricted, whatever the costs.
    Spell(82).mpCost = 1000;
    // Spell 82 would fail twice for a party member, by its price and by its missing stacks. The
    // test puts no unit in 12 or 16, so the slot number alone decides; -1 stands for no actor.
    for (int slot : {12, 16, -1}) {
        battle->actorSlot = slot;
        EXPECT_EQ(battle->CheckSpellUsable(), USABILITY_USABLE) << slot;
    }
}

// Conditions that belong to single spells, beyond the common cost and cooldown tests. Simple one-
// or two-buff thresholds are covered by the edge test below; this table holds mainly those that
// also involve skills, sums, turns or HP.
TEST_F(SpellListTest, SpellConditionsOnTheActorsBuffsSkillsAndState) {
    // Buffs are pairs of id and value, and those not named stay as the fresh unit has them. HP is
    // measured against a maximum of 1000, so 80 is 8 % and 79 still counts as 7 %.
    struct Case {
        const char* what;
        int spellId;
        std::vector<std::pair<int, int64_t>> buffs;
        std::vector<int> skills;
        int turn;
        int64_t hp;
        int expected;
    };
    constexpr int U = USABILITY_USABLE, B = USABILITY_BLOCKED;
    // Most rows come in pairs around an edge. For 146, 60 + 40 = 100 passes and 60 + 39 = 99
    // fails. For 124, skill 2357 allows 1 stack and 2358 allows 2; with both the limit is 2, so
    // the higher one counts and they do not add up. For 906, two stances are enough only if 446 is
    // one of them, as 447 with 448 fails.
    const Case cases[] = {
        {"82 without stacks", 82, {}, {}, 0, 1000, B},
        {"82 with buff 301", 82, {{301, 1}}, {}, 0, 1000, U},
        {"84 needs 3 of buff 300", 84, {{300, 2}}, {}, 0, 1000, B},
        {"127 with buff 305 at 0", 127, {}, {}, 0, 1000, U},
        {"127 with buff 305 at 3", 127, {{305, 3}}, {}, 0, 1000, U},
        {"127 with buff 305 at 2", 127, {{305, 2}}, {}, 0, 1000, B},
        {"124 at 1 with 2357", 124, {{305, 1}}, {2357}, 0, 1000, U},
        {"124 at 2 with 2357", 124, {{305, 2}}, {2357}, 0, 1000, B},
        {"124 at 2 with 2358", 124, {{305, 2}}, {2358}, 0, 1000, U},
        {"124 at 3 with 2358", 124, {{305, 3}}, {2358}, 0, 1000, B},
        {"124 at 2 with 2357 and 2358", 124, {{305, 2}}, {2357, 2358}, 0, 1000, U},
        {"146 with speed and evasion 100", 146, {{308, 1}, {309, 1}, {44, 60}, {46, 40}}, {}, 0, 1000, U},
        {"146 with 99", 146, {{308, 1}, {309, 1}, {44, 60}, {46, 39}}, {}, 0, 1000, B},
        {"211: 326 + 327 >= 3", 211, {{326, 2}, {327, 1}}, {}, 0, 1000, U},
        {"266 with buff 331 at 0", 266, {}, {}, 0, 1000, U},
        {"266 with buff 331 below 0", 266, {{331, -1}}, {}, 0, 1000, B},
        {"266 below 0 but buff 332", 266, {{331, -1}, {332, 1}}, {}, 0, 1000, U},
        {"285 by buff 335 needs skill 2762", 285, {{335, 1}}, {}, 0, 1000, B},
        {"285 by buff 335 with 2762", 285, {{335, 1}}, {2762}, 0, 1000, U},
        {"348 at 2 without 2912", 348, {{350, 2}}, {}, 0, 1000, B},
        {"348 at 2 with 2912", 348, {{350, 2}}, {2912}, 0, 1000, U},
        {"385: 179 of 180", 385, {{91, 179}}, {}, 0, 1000, B},
        {"385: 180 of 180", 385, {{91, 180}}, {}, 0, 1000, U},
        {"385 with 3023: 120", 385, {{91, 120}}, {3023}, 0, 1000, U},
        {"462 at 20 without 3220", 462, {{80, 20}}, {}, 0, 1000, B},
        {"462 at 20 with 3220", 462, {{80, 20}}, {3220}, 0, 1000, U},
        {"506 by the third charge level", 506, {{103, 1}}, {}, 0, 1000, U},
        {"524 on an even turn with 3354", 524, {}, {3354}, 4, 1000, U},
        {"524 on an odd turn", 524, {}, {3354}, 3, 1000, B},
        {"668 while poisoned", 668, {{10, 1}}, {}, 0, 1000, B},
        {"684 with 3778 on turn 8", 684, {}, {3778}, 8, 1000, U},
        {"684 with 3778, turn 6 and one stack", 684, {{396, 1}}, {3778}, 6, 1000, U},
        {"684 with 3778, turn 6, no stack", 684, {}, {3778}, 6, 1000, B},
        {"709 on turn 0 (one member: k 1)", 709, {}, {}, 0, 1000, B},
        {"709 on turn 1 with TP 10 of 10", 709, {}, {}, 1, 1000, U},
        {"709 with 3808 on turn 0", 709, {}, {3808}, 0, 1000, U},
        {"827 at 7 % HP", 827, {}, {}, 0, 79, B},
        {"827 at 8 % HP", 827, {}, {}, 0, 80, U},
        {"848 with 4177 and a sum of 4", 848, {{425, 2}, {426, 1}, {427, 1}}, {4177}, 0, 1000, U},
        {"848 without 4177", 848, {{425, 2}, {426, 1}, {427, 1}}, {}, 0, 1000, B},
        {"848 by sum 5 and buff 433", 848, {{425, 2}, {426, 2}, {427, 1}, {433, 1}}, {}, 0, 1000, U},
        {"848 by sum 5 alone", 848, {{425, 2}, {426, 2}, {427, 1}}, {}, 0, 1000, B},
        {"883 at 2 with 4261", 883, {{445, 2}}, {4261}, 0, 1000, U},
        {"906 with two stances", 906, {{446, 1}, {447, 1}}, {}, 0, 1000, U},
        {"909 needs three", 909, {{449, 1}, {447, 1}}, {}, 0, 1000, B},
        {"913 with three", 913, {{446, 1}, {447, 1}, {448, 1}}, {}, 0, 1000, B},
        {"963 with 459 above 458", 963, {{459, 2}, {458, 1}}, {}, 0, 1000, U},
        {"963 with them equal", 963, {{459, 1}, {458, 1}}, {}, 0, 1000, B},
        {"489 at 2 without 3271", 489, {{365, 2}}, {}, 0, 1000, B},
        {"489 at 2 with 3271", 489, {{365, 2}}, {3271}, 0, 1000, U},
        {"489 at 1 with 3271", 489, {{365, 1}}, {3271}, 0, 1000, B},
        {"490 at 2 without 3283", 490, {{367, 2}}, {}, 0, 1000, B},
        {"490 at 2 with 3283", 490, {{367, 2}}, {3283}, 0, 1000, U},
        {"490 at 1 with 3283", 490, {{367, 1}}, {3283}, 0, 1000, B},
        {"822: 419 + 420 at 40", 822, {{419, 20}, {420, 20}}, {}, 0, 1000, U},
        {"822: 419 + 420 at 39", 822, {{419, 20}, {420, 19}}, {}, 0, 1000, B},
        {"828: 16 of buff 420 at 12 % HP", 828, {{420, 16}}, {}, 0, 120, U},
        {"828 at 11 % HP", 828, {{420, 16}}, {}, 0, 119, B},
        {"828 with 15 of buff 420", 828, {{420, 15}}, {}, 0, 120, B},
        {"829 at 24 % HP", 829, {}, {}, 0, 240, U},
        {"829 at 23 % HP", 829, {}, {}, 0, 239, B},
        {"830: 25 of buff 420 at 25 % HP", 830, {{420, 25}}, {}, 0, 250, U},
        {"830 at 24 % HP", 830, {{420, 25}}, {}, 0, 249, B},
        {"830 with 24 of buff 420", 830, {{420, 24}}, {}, 0, 250, B},
        {"831: 12 of buff 420 at 30 % HP", 831, {{420, 12}}, {}, 0, 300, U},
        {"831 at 29 % HP", 831, {{420, 12}}, {}, 0, 299, B},
        {"831 with 11 of buff 420", 831, {{420, 11}}, {}, 0, 300, B},
        {"882 by skill 4259 alone", 882, {}, {4259}, 0, 1000, U},
        {"882 without a stack or 4259", 882, {}, {}, 0, 1000, B},
        {"883 at 2 without 4261", 883, {{445, 2}}, {}, 0, 1000, B},
        {"883 at 1 with 4261", 883, {{445, 1}}, {4261}, 0, 1000, B},
        {"883 at 3", 883, {{445, 3}}, {}, 0, 1000, U},
        {"887 at 2 with 4284", 887, {{445, 2}}, {4284}, 0, 1000, U},
        {"887 at 2 without 4284", 887, {{445, 2}}, {}, 0, 1000, B},
        {"887 at 1 with 4284", 887, {{445, 1}}, {4284}, 0, 1000, B},
        {"887 at 3", 887, {{445, 3}}, {}, 0, 1000, U},
        {"889 at 3 with 4275", 889, {{445, 3}}, {4275}, 0, 1000, U},
        {"889 at 3 without 4275", 889, {{445, 3}}, {}, 0, 1000, B},
        {"889 at 2 with 4275", 889, {{445, 2}}, {4275}, 0, 1000, B},
        {"889 at 4", 889, {{445, 4}}, {}, 0, 1000, U},
        {"906 with one stance", 906, {{446, 1}}, {}, 0, 1000, B},
        {"906 with two stances but not its own", 906, {{447, 1}, {448, 1}}, {}, 0, 1000, B},
        {"910 with two", 910, {{450, 1}, {446, 1}}, {}, 0, 1000, B},
        {"910 with three", 910, {{450, 1}, {446, 1}, {447, 1}}, {}, 0, 1000, U},
        {"911 with one", 911, {{449, 1}}, {}, 0, 1000, B},
        {"911 with two", 911, {{449, 1}, {450, 1}}, {}, 0, 1000, U},
        {"912 with two", 912, {{446, 1}, {450, 1}}, {}, 0, 1000, B},
        {"913 with four", 913, {{446, 1}, {447, 1}, {448, 1}, {450, 1}}, {}, 0, 1000, U},
        {"967 with 458 above 459", 967, {{458, 2}, {459, 1}}, {}, 0, 1000, U},
        {"967 with them equal", 967, {{458, 1}, {459, 1}}, {}, 0, 1000, B},
        {"spell without a condition", 586, {}, {}, 0, 1000, U},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        CUnit* actor = Actor(0, 1);
        // Set after Actor, because Actor places the member anew and gives it its default state.
        actor->hp = c.hp;
        actor->turnCount = c.turn;
        Unlearn(1);
        for (int skill : c.skills)
            party->characters[1]->AddLearnedSkill(skill);
        // Written straight into the unit instead of through the game's own way of adding buffs, so
        // a row can set exact values, even a negative one such as buff 331 at -1.
        for (const auto& [id, value] : c.buffs)
            actor->buffs[id].value = value;
        // The row for 586, a spell without a condition, passes in this same setup. A blocked
        // result in another row therefore comes from that spell's condition and not from its
        // price.
        Spell(c.spellId);
        EXPECT_EQ(battle->CheckSpellUsable(), c.expected);
    }
}

// Every condition of the table that compares one or two of the actor's buffs with a number, at its edges: a "buff >=
// k" clause holds at k and fails at k - 1, a "buff <= k" clause holds at k and fails at k + 1, a "buff != 0" clause
// holds at -1 and fails at 0; two clauses joined by "and" fail when either fails, joined by "or" hold when either
// holds.
TEST_F(SpellListTest, EachBuffThresholdHoldsAtItsEdge) {
    enum Op { Ge, Le, Ne };
    enum Join { Alone, And, Or };
    // One comparison of a buff with a number, which can also name a value just inside and one just
    // outside its edge.
    struct Clause {
        int buff;
        Op op;
        int64_t k;
        // A "not zero" clause is tried with -1 rather than 1, so a check written as "greater than
        // 0" would fail here.
        int64_t Holding() const { return op == Ne ? -1 : k; }
        // For "at least 3" this gives 2, for "at most 0" it gives 1, and for "not zero" it gives
        // 0.
        int64_t Failing() const { return op == Ge ? k - 1 : op == Le ? k + 1 : 0; }
    };
    // Spells that share a condition share a row. A row with one clause leaves out the last two
    // members and gets Alone and an empty second clause.
    struct Row {
        std::vector<int> spells;
        Clause first;
        Join join = Alone;
        Clause second = {};
    };
    // clang-format off
    const Row rows[] = {
        {{82, 83, 89}, {300, Ge, 1}, Or, {301, Ge, 1}},
        {{84, 85}, {300, Ge, 3}, Or, {301, Ge, 1}},
        {{86, 87}, {301, Ge, 1}},
        {{102}, {303, Ge, 2}},
        {{104}, {303, Ge, 4}},
        {{109}, {303, Ge, 3}},
        {{122}, {305, Ge, 3}},
        {{123}, {305, Ge, 6}},
        {{142}, {306, Ge, 1}},
        {{143}, {307, Ge, 1}},
        {{148}, {309, Ge, 2}},
        {{150}, {309, Ge, 7}},
        {{166}, {310, Ne, 0}, Or, {311, Ne, 0}},
        {{167}, {311, Ne, 0}, Or, {317, Ne, 0}},
        {{168}, {312, Ne, 0}, Or, {313, Ne, 0}},
        {{169}, {310, Ne, 0}, Or, {313, Ne, 0}},
        {{170}, {312, Ne, 0}, Or, {317, Ne, 0}},
        {{171}, {315, Ne, 0}},
        {{172}, {314, Ne, 0}},
        {{173}, {318, Ne, 0}, And, {319, Ne, 0}},
        {{203, 204, 205}, {329, Ne, 0}},
        {{208}, {326, Ne, 0}, Or, {327, Ne, 0}},
        {{209}, {324, Ne, 0}},
        {{210}, {325, Ne, 0}},
        {{212}, {328, Ne, 0}},
        {{222, 223}, {330, Ge, 3}},
        {{224}, {330, Ge, 4}},
        {{225}, {330, Ge, 1}},
        {{226}, {330, Ge, 5}},
        {{266, 267, 268, 269}, {331, Ge, 0}, Or, {332, Ne, 0}},
        {{270}, {331, Ge, 64}, Or, {332, Ne, 0}},
        {{272}, {331, Ge, 66}},
        {{282}, {333, Ge, 1}, And, {334, Ge, 1}},
        {{284}, {334, Ge, 3}},
        {{286}, {333, Ge, 1}},
        {{287}, {333, Ge, 4}},
        {{302, 312}, {344, Ge, 3}},
        {{303}, {344, Ge, 8}},
        {{310}, {344, Ge, 2}},
        {{324, 334}, {347, Ge, 3}},
        {{328, 329}, {347, Ge, 2}},
        {{341, 343}, {350, Ge, 1}},
        {{342}, {350, Ge, 2}, And, {351, Ge, 1}},
        {{344}, {350, Ge, 2}},
        {{363}, {352, Ge, 10}},
        {{364}, {352, Ge, 25}},
        {{365}, {353, Ge, 32}},
        {{369}, {353, Ge, 16}},
        {{382}, {354, Ge, 2}},
        {{383}, {354, Ge, 5}},
        {{384}, {91, Ge, 1}},
        {{388}, {354, Ge, 3}},
        {{404}, {118, Ne, 0}, Or, {121, Ne, 0}},
        {{408}, {119, Ne, 0}, Or, {123, Ne, 0}},
        {{422}, {357, Ge, 33}},
        {{423, 428}, {357, Ge, 50}},
        {{425}, {358, Ge, 30}},
        {{426}, {358, Ge, 50}},
        {{427}, {358, Ge, 100}},
        {{429}, {357, Ge, 16}},
        {{430}, {358, Ge, 40}},
        {{431}, {88, Le, 0}},
        {{432}, {357, Ge, 100}, Or, {358, Ge, 100}},
        {{433}, {357, Ge, 80}, Or, {358, Ge, 80}},
        {{447, 450}, {361, Ge, 1}},
        {{481}, {365, Ge, 1}},
        {{482}, {365, Ge, 2}},
        {{483}, {365, Ge, 3}},
        {{484}, {366, Ge, 1}},
        {{485}, {366, Ge, 3}},
        {{486}, {367, Ge, 1}},
        {{487}, {367, Ge, 2}},
        {{488, 490}, {367, Ge, 3}},
        {{502, 504}, {368, Ge, 1}},
        {{503}, {369, Ge, 1}},
        {{544}, {372, Ge, 1}},
        {{545}, {373, Ge, 1}},
        {{562, 564, 570}, {374, Ge, 1}},
        {{565}, {374, Ge, 2}, And, {375, Ge, 1}},
        {{567}, {374, Ge, 2}},
        {{568}, {374, Ge, 3}},
        {{569}, {374, Ge, 4}},
        {{601}, {379, Le, 0}},
        {{602, 603}, {378, Ge, 1}},
        {{604}, {381, Le, 0}},
        {{605, 606}, {380, Ge, 1}},
        {{608}, {379, Ge, 1}},
        {{610}, {381, Ge, 1}},
        {{611}, {378, Ge, 1}, And, {380, Ge, 1}},
        {{612}, {379, Ge, 1}, Or, {381, Ge, 1}},
        {{622, 623}, {384, Ge, 1}},
        {{624, 625}, {385, Ge, 1}},
        {{627, 628}, {386, Ge, 1}},
        {{629, 630}, {387, Ge, 1}},
        {{643}, {388, Ge, 1}},
        {{646}, {389, Ge, 1}},
        {{647}, {388, Ge, 1}, And, {389, Ge, 1}},
        {{665}, {390, Ge, 1}},
        {{666}, {390, Ge, 2}},
        {{667}, {390, Ge, 3}},
        {{668}, {10, Le, 0}},
        {{683}, {396, Ge, 1}},
        {{703, 706}, {398, Ge, 1}},
        {{704}, {398, Ge, 2}, And, {400, Ge, 1}},
        {{707}, {398, Ge, 3}},
        {{708}, {398, Ge, 5}},
        {{722}, {401, Ge, 3}},
        {{724}, {401, Ge, 2}},
        {{726}, {402, Ge, 2}},
        {{728}, {402, Ge, 3}},
        {{729}, {401, Ge, 1}, And, {402, Ge, 1}},
        {{743, 748}, {403, Ge, 2}},
        {{744}, {403, Ge, 4}},
        {{745}, {403, Ge, 1}},
        {{761, 762, 766, 767}, {405, Le, 0}},
        {{765}, {405, Ge, 1}},
        {{806}, {414, Ge, 1}},
        {{807}, {415, Ge, 1}},
        {{808}, {416, Ge, 1}},
        {{809}, {417, Ge, 1}},
        {{810}, {418, Ge, 2}},
        {{811}, {418, Ge, 4}},
        {{812}, {418, Ge, 6}},
        {{813}, {418, Ge, 8}},
        {{824}, {419, Ge, 12}},
        {{825}, {419, Ge, 40}},
        {{826}, {419, Ge, 50}},
        {{842}, {425, Ge, 2}},
        {{844}, {426, Ge, 2}},
        {{845}, {425, Ge, 1}, And, {426, Ge, 1}},
        {{846, 851, 852, 853}, {427, Ge, 0}},
        {{854}, {427, Ge, 2}},
        {{884}, {445, Ge, 5}},
        {{886, 891}, {445, Ge, 1}},
        {{924}, {454, Ge, 1}},
        {{925, 928}, {453, Ge, 1}},
        {{941, 944, 945, 946, 949, 950, 951, 952}, {455, Ge, 0}},
        {{942}, {455, Ge, 0}, And, {456, Ge, 1}},
        {{964}, {459, Ge, 4}},
        {{965, 973}, {459, Ge, 1}},
        {{968}, {458, Ge, 4}},
        {{969, 972}, {458, Ge, 1}},
    };
    // clang-format on
    constexpr int U = USABILITY_USABLE, B = USABILITY_BLOCKED;
    for (const Row& row : rows)
        for (int spellId : row.spells) {
            struct Try {
                int64_t first, second;
                int expected;
            };
            // For a single clause the second value is only a filler: it is printed in the trace
            // but not written to the unit.
            std::vector<Try> tries{{row.first.Holding(), 0, U}, {row.first.Failing(), 0, B}};
            // Both failing is left out, since one failing clause on its own already has to block
            // the spell.
            if (row.join == And)
                tries = {{row.first.Holding(), row.second.Holding(), U},
                         {row.first.Failing(), row.second.Holding(), B},
                         {row.first.Holding(), row.second.Failing(), B}};
            // The failing side needs its own value and cannot be left at 0. For 266, buff 331 at 0
            // already satisfies "at least 0", so it has to be put at -1 before buff 332 can be
            // shown to carry the condition alone.
            if (row.join == Or)
                tries = {{row.first.Holding(), row.second.Failing(), U},
                         {row.first.Failing(), row.second.Holding(), U},
                         {row.first.Failing(), row.second.Failing(), B}};
            for (const Try& t : tries) {
                SCOPED_TRACE(testing::Message() << "spell " << spellId << ": buff " << row.first.buff << " at "
                                                << t.first << ", buff " << row.second.buff << " at " << t.second);
                Clear();
                CUnit* actor = Actor(0, 1);
                Unlearn(1);
                actor->buffs[row.first.buff].value = t.first;
                // In a row with one clause the second clause names buff 0 by default; without this
                // test its filler value would be written there.
                if (row.join != Alone) actor->buffs[row.second.buff].value = t.second;
                Spell(spellId);
                EXPECT_EQ(battle->CheckSpellUsable(), t.expected);
            }
        }
}

// These conditions look past the actor's own buffs at who else is on the field: units with certain
// ids, or units holding buff 12.
TEST_F(SpellListTest, ConditionsThatCountUnits) {
    struct Case {
        const char* what;
        int spellId;
        std::vector<std::pair<int, int>> units; // {slot, unit id}
        std::vector<int> boundSlots;            // slots holding buff 12
        int64_t buff347;
        int expected;
    };
    constexpr int U = USABILITY_USABLE, B = USABILITY_BLOCKED;
    // For 325 the stacks are multiplied by the special units present: 8 alone is too few, 8
    // doubled to 16 is enough, and so is 6 tripled to 18. Spell 386 is satisfied by one bound
    // enemy but not by a bound unit in reserve slot 5. Spell 387 needs more than one bound unit,
    // and slots 1 and 12 count together.
    const Case cases[] = {
        {"583 without 9996", 583, {{12, 101}}, {}, 0, B},
        {"583 with one 9996", 583, {{12, 9996}}, {}, 0, U},
        {"584 with one 9996", 584, {{12, 9996}}, {}, 0, B},
        {"584 with two", 584, {{12, 9996}, {14, 9996}}, {}, 0, U},
        {"507 with 9997", 507, {{13, 9997}}, {}, 0, U},
        {"325: 8 stacks alone", 325, {{12, 101}}, {}, 8, B},
        {"325: 8 stacks doubled by 9998", 325, {{12, 9998}}, {}, 8, U},
        {"325: 6 stacks tripled by 9998 and 9999", 325, {{12, 9998}, {13, 9999}}, {}, 6, U},
        {"386 with a bound enemy", 386, {{12, 101}}, {12}, 0, U},
        {"386 with a bound reserve member only", 386, {{5, 7}}, {5}, 0, B},
        {"387 with one bound unit", 387, {{12, 101}}, {12}, 0, B},
        {"387 with a bound ally and enemy", 387, {{1, 7}, {12, 101}}, {1, 12}, 0, U},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        CUnit* actor = Actor(0, 1);
        actor->buffs[347].value = c.buff347;
        for (const auto& [slot, id] : c.units)
            Put(slot, id);
        // Runs after the units are placed, because the buff is stored in the unit that stands in
        // the slot.
        for (int slot : c.boundSlots)
            Buff(slot, 12).value = 1;
        Spell(c.spellId);
        EXPECT_EQ(battle->CheckSpellUsable(), c.expected);
    }
}

// CheckSpellUsable is not a pure query for these spells: a successful check can spend the actor's
// TP. Calling it once more than needed can therefore change the battle and the generator.
TEST_F(SpellListTest, SpellsOfTheStackGroupMayTakeATp) {
    // Spell 124 with skill 2359 (cap 3), TP 5 and buff 305 at 3: usable, and a draw below 99 takes 1 TP.
    for (int draw : {0, 98, 99}) {
        SCOPED_TRACE(draw);
        Clear();
        CUnit* actor = Actor(0, 1);
        Unlearn(1);
        Learn(1, {2359});
        actor->tp = 5;
        actor->buffs[305].value = 3;
        Spell(124);
        // Done last before the check, so that no other step can use up the draw chosen here. Draws
        // run from 0 to 99, so 98 is the highest that takes a TP and 99 the only one that does
        // not.
        SeedWhere({99}, [&](const std::vector<int>& d) { return d[0] == draw; });
        // The verdict is the same for the three draws; only the TP left afterwards differs.
        EXPECT_EQ(battle->CheckSpellUsable(), USABILITY_USABLE);
        EXPECT_EQ(actor->tp, draw < 99 ? 4 : 5);
    }
    // With no TP the cap is 0 and the stacks block the spell.
    battle->units[0]->tp = 0;
    EXPECT_EQ(battle->CheckSpellUsable(), USABILITY_BLOCKED);
    // A blocked check takes nothing, so TP stays at 0 and does not go negative.
    EXPECT_EQ(battle->units[0]->tp, 0);
}

// Because a check can spend TP, the spells of one list influence each other, and the order in
// which they are tested matters.
TEST_F(SpellListTest, TpTakenByOneListedSpellBlocksTheNext) {
    // Cap 1 while TP lasts; buff 305 at 1 costs the last TP on a draw below 33.
    for (const bool taken : {true, false}) {
        SCOPED_TRACE(taken);
        Clear();
        CUnit* actor = Actor(0, 1);
        // 125 is placed before 124 on purpose, so that the order of testing is the reverse of the
        // sorted order. 2357 supplies the cap of 1 and is not listed.
        SetLearned(1, {125, 124, 2357});
        // One TP is enough for a single loss. After it the cap drops to 0, and the one stack of
        // buff 305 is already too many for the second spell.
        actor->tp = 1;
        actor->buffs[305].value = 1;
        // Both spells draw when nothing is taken.
        SeedWhere({99, 99}, [&](const std::vector<int>& d) { return taken ? d[0] < 33 : d[0] >= 33 && d[1] >= 33; });
        battle->BuildSpellList(0);
        ASSERT_EQ(battle->spellListLast, 1);
        EXPECT_EQ(battle->spellList[0].spellId, 124);
        // The list is sorted after the tests: 125 was tested first.
        EXPECT_EQ(battle->spellList[1].usability, USABILITY_USABLE);
        // Entry 0 is spell 124, which was tested second. If 125 drew below 33, the TP is gone and
        // 124 is blocked; if both draws are 33 or more, both spells stay usable and the TP
        // remains.
        EXPECT_EQ(battle->spellList[0].usability, taken ? USABILITY_BLOCKED : USABILITY_USABLE);
        EXPECT_EQ(actor->tp, taken ? 0 : 1);
    }
}

} // namespace
