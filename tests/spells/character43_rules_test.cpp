// The rules of character 43's spells: the element copy of 861/862, the timed buffs of 864/865 and the hold of 866 in
// the constructors' effect tables, and the link 434 that 867 moves or dissolves.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

// Runs character 43's spells in a small battle and compares what construction, cast and impact
// leave behind with tables of expected values. A case fixes the skills, the buffs it reads and the
// acting unit before it builds the spell, because the constructor already looks at skills and
// actor. The cases of a table share one battle, so whatever an earlier case set has to be replaced
// or cleared by the next.
constexpr int kCharacter = 43;
// A unit id other than character 43's: acting under it must lose the skills even while character
// 43 stands in the actor's slot.
constexpr int kEnemyUnit = 101;

using spelltest::Entry;

class Character43RulesTest : public spelltest::SpellGroupTest {
protected:
    Character43RulesTest() : SpellGroupTest("character43_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Member(0, kCharacter);
        Member(1, 44);
        Member(2, 42);
        Enemy(12);
        Unlearn(44);
        Unlearn(42);
        Act(0, kCharacter, 12);
        // The cast's popup carries the skill's name, so both skills of the element copy get names
        // with a known text.
        NameThings({4216, 4228}, {434});
    }
    // Covers the four slots in use, both ends of the range included. A value of 0 counts as not
    // held, so this undoes the buffs of the case before.
    void ClearBuffs(int first, int last) {
        for (int slot : {0, 1, 2, 12})
            for (int b = first; b <= last; ++b)
                SetBuff(slot, b, 0);
    }
};

// Element flags 0..7 and then noElement.
using Flags = std::array<int, 9>;

Flags FlagsOf(const CSpell& s) {
    Flags f{};
    // Index 8 belongs to noElement, so the element count must not pass 8.
    for (int k = 0; k < SPELL_ELEMENT_COUNT; ++k)
        f[static_cast<size_t>(k)] = s.elementFlags[k];
    f[8] = s.noElement;
    return f;
}

struct ElementCase {
    const char* name;
    int spellId;
    int actorSlot;
    std::vector<int> skills;
    std::map<int, int64_t> held; // buff values on the actor
    Flags want;                  // row 861 sets flags 0 and 5, row 862 flags 1 and 5
    int popups;
};

TEST_F(Character43RulesTest, ElementCopyTakesTheHeldElementBuffs) {
    // Buff 436 + k raises entry k of Flags, and only a flag that was still 0 brings a popup. With
    // skill 4216 the buffs 436, 437 and 444 mean entries 0, 1 and 8; row 861 has set entry 0
    // already, so two popups remain. Under 862 all nine buffs give 9 - 2 = 7.
    const ElementCase cases[] = {
        {"861 without its skill", 861, 0, {}, {{437, 1}, {444, 1}}, {1, 0, 0, 0, 0, 1, 0, 0, 0}, 0},
        {"861: a flag of the row stays without a popup",
         861,
         0,
         {4216},
         {{436, 2}, {437, 1}, {444, 1}},
         {1, 1, 0, 0, 0, 1, 0, 0, 1},
         2},
        {"861: values of 0 or below are not held",
         861,
         0,
         {4216},
         {{438, 0}, {439, -1}},
         {1, 0, 0, 0, 0, 1, 0, 0, 0},
         0},
        {"862 with 861's skill only", 862, 0, {4216}, {{436, 1}, {443, 1}}, {0, 1, 0, 0, 0, 1, 0, 0, 0}, 0},
        {"862: every element",
         862,
         0,
         {4228},
         {{436, 1}, {437, 1}, {438, 1}, {439, 1}, {440, 1}, {441, 1}, {442, 1}, {443, 1}, {444, 1}},
         {1, 1, 1, 1, 1, 1, 1, 1, 1},
         7},
        {"an enemy actor has no skills", 861, 12, {4216}, {{440, 1}}, {1, 0, 0, 0, 0, 1, 0, 0, 0}, 0},
    };
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.name);
        Teach(kCharacter, c.skills);
        ClearBuffs(436, 444);
        for (const auto& [id, value] : c.held)
            SetBuff(c.actorSlot, id, value);
        Act(c.actorSlot, c.actorSlot == 0 ? kCharacter : kEnemyUnit, c.actorSlot == 0 ? 12 : 0);
        CSpell& s = Make(c.spellId);
        s.OnCast();
        EXPECT_EQ(FlagsOf(s), c.want);
        const std::vector<std::u16string> popups = Popups();
        EXPECT_EQ(popups.size(), static_cast<size_t>(c.popups));
        for (const std::u16string& text : popups)
            EXPECT_EQ(text, c.spellId == 861 ? u"S4216 L99" : u"S4228 L99");
    }
}

struct EffectCase {
    const char* name;
    int spellId;
    int actorUnit;
    std::vector<int> skills;
    std::vector<Entry> want;
};

TEST_F(Character43RulesTest, ConstructorsGiveTheTimedBuffsAndTheHold) {
    // An entry begins with buff id, amount and turns. For 864, skills 4221 and 4222 together take
    // 20 for 4 turns to 28 for 5, while 4223 only swaps buff 430 for 431. Skills 4224 to 4226 do
    // the same for 865, which 864's skills leave alone.
    const EffectCase cases[] = {
        {"864 plain", 864, kCharacter, {}, {{430, 20, 4, 10000}}},
        {"864 raised", 864, kCharacter, {4221, 4222}, {{430, 28, 5, 10000}}},
        {"864 raised and moved", 864, kCharacter, {4221, 4222, 4223}, {{431, 28, 5, 10000}}},
        {"864 moved only", 864, kCharacter, {4223}, {{431, 20, 4, 10000}}},
        {"864 by an enemy", 864, kEnemyUnit, {4221, 4222, 4223}, {{430, 20, 4, 10000}}},
        {"865 plain", 865, kCharacter, {}, {{432, 15, 4, 10000}}},
        {"865 raised", 865, kCharacter, {4224, 4225}, {{432, 20, 5, 10000}}},
        {"865 raised and moved", 865, kCharacter, {4224, 4225, 4226}, {{433, 20, 5, 10000}}},
        {"865 with 864's skills", 865, kCharacter, {4221, 4222, 4223}, {{432, 15, 4, 10000}}},
        {"866", 866, kCharacter, {4215}, {{435, 3, 0, 10000}}},
        {"861 has none", 861, kCharacter, {4216}, {}},
        {"867 has none", 867, kCharacter, {}, {}},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.name);
        Teach(kCharacter, c.skills);
        // Slot 0 stays the actor and only the unit id changes, so the enemy case proves that the
        // skills go by that id. It must be set before Make, which fills the entries.
        Act(0, c.actorUnit, 12);
        spelltest::ExpectEffects(Make(c.spellId), c.want);
    }
}

// The discount needs row, skill and actor together: 867 with skill 4215 stays at 17, and 866 under
// unit 101 at 16. In the last case INT_MIN + 1 less 2 would fall one below the lowest int, so
// INT_MIN is expected.
TEST_F(Character43RulesTest, CutInsAndTheHoldsCost) {
    // Row 866 costs 866 % 50 = 16 MP; skill 4215 takes 2 off for character 43 only.
    const struct {
        int spellId, actorUnit;
        std::vector<int> skills;
        int cutIn, mp;
        int tableMp = 0; // the table's MP cost for this row when not 0
    } cases[] = {
        {861, kCharacter, {}, CUTIN_NONE, 11},
        {862, kCharacter, {}, CUTIN_NONE, 12},
        {863, kCharacter, {}, CUTIN_MEDIUM, 13},
        {864, kCharacter, {}, CUTIN_NONE, 14},
        {865, kCharacter, {}, CUTIN_NONE, 15},
        {866, kCharacter, {}, CUTIN_SHORT, 16},
        {866, kCharacter, {4215}, CUTIN_SHORT, 14},
        {866, kEnemyUnit, {4215}, CUTIN_SHORT, 16},
        {867, kCharacter, {4215}, CUTIN_SHORT, 17},
        // A table's lowest MP cost stays there instead of wrapping round to the highest.
        {866, kCharacter, {4215}, CUTIN_SHORT, INT_MIN, INT_MIN + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spellId);
        Teach(kCharacter, c.skills);
        Act(0, c.actorUnit, 12);
        // Changes the table before Make, because the spell takes its cost from there while it is
        // built.
        const spelltest::TableMpCost cost(*battle->spellData, c.spellId, c.tableMp);
        const CSpell& s = Make(c.spellId);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        EXPECT_EQ(s.mpCost, c.mp);
    }
}

TEST_F(Character43RulesTest, TimedBuffsAndTheHoldReachTheUnitsHit) {
    // 864 with every skill gives 431 (28 for 5 turns); 866 sets 435 to 3 whatever it was; a unit missed gets nothing.
    Teach(kCharacter, {4221, 4222, 4223});
    ClearBuffs(430, 435);
    // Starts at 7 for 2 turns, so that the 3 and 0 expected at the end show a value replaced, not
    // added to.
    SetBuff(1, 435, 7, 2);
    Act(0, kCharacter, 1);
    Make(864);
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
        battle->targetFlags[slot] = slot == 1 ? 1 : 0;
    battle->ApplySpellEffects();
    EXPECT_EQ(std::vector<int64_t>({Buff(1, 430).value, Buff(1, 431).value, Buff(1, 431).turns, Buff(2, 431).value}),
              std::vector<int64_t>({0, 28, 5, 0}));
    // The target flags still stand from 864, so the hold meets slot 1 only.
    Make(866);
    battle->ApplySpellEffects();
    EXPECT_EQ(std::vector<int64_t>({Buff(1, 435).value, Buff(1, 435).turns, Buff(2, 435).value}),
              std::vector<int64_t>({3, 0, 0}));
}

struct LinkCase {
    const char* name;
    int target;
    bool hit;
    std::vector<int> holdersBefore;              // slots holding 434 (value 1, 3 turns)
    std::map<int, std::array<int64_t, 2>> after; // value and turns of 434 on slots 0, 1, 2 and 12
};

// After 867 at most one party member holds 434: the members' old links go, and the target gets
// value 1 with 0 turns unless it is the actor itself. The turns tell a new link from an old one,
// which was set with 3.
TEST_F(Character43RulesTest, LinkMovesToTheTargetOrIsDissolved) {
    const LinkCase cases[] = {
        {"on itself: dissolved on the party, the enemy's untouched",
         0,
         true,
         {1, 2, 12},
         {{0, {0, 0}}, {1, {0, 0}}, {2, {0, 0}}, {12, {1, 3}}}},
        {"moved from one member to another", 1, true, {2}, {{0, {0, 0}}, {1, {1, 0}}, {2, {0, 0}}, {12, {0, 0}}}},
        {"a missed target is linked all the same",
         2,
         false,
         {1},
         {{0, {0, 0}}, {1, {0, 0}}, {2, {1, 0}}, {12, {0, 0}}}},
        {"a first link", 1, true, {}, {{0, {0, 0}}, {1, {1, 0}}, {2, {0, 0}}, {12, {0, 0}}}},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Teach(kCharacter, {});
        ClearBuffs(434, 434);
        for (int slot : c.holdersBefore)
            SetBuff(slot, 434, 1, 3);
        Act(0, kCharacter, c.target);
        CSpell& s = Make(867);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
            battle->targetFlags[slot] = slot == c.target && c.hit ? 1 : 0;
        s.OnCast();
        s.OnImpact();
        std::map<int, std::array<int64_t, 2>> got;
        for (const auto& [slot, want] : c.after)
            got[slot] = {Buff(slot, 434).value, Buff(slot, 434).turns};
        EXPECT_EQ(got, c.after);
    }
}

} // namespace
