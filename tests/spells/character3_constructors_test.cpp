// The construction of the 28 classes of characters 3 to 5: the cut-in level, the numbers of the table row, the
// unconditional changes and the changes of the actor's learned skills; an enemy actor, or a character without a
// record, keeps the row and the unconditional changes only.
#include "spells/SpellRegistry.h"
#include "spells/c03_05/Character3_5.h"
#include "tests/battle/RulesFixture.h"
#include "tests/spells/SpellFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Fixture for the constructor tests. Google Test builds the members first, so dir_ already exists
// when SetUp writes the spell table to a relative path.
class Character3_5ConstructorTest : public rulestest::RulesTest {
protected:
    Character3_5ConstructorTest() : dir_("character3_5_constructors") {}

    void SetUp() override {
        // The table is written before the base set-up runs, so whatever that set-up reads from
        // Content finds these rows. With the two steps swapped, the expected numbers below would
        // have no row behind them.
        testsupport::WriteBytes("Content/txt1/JP/Spell.tsv", spelltest::FullTableBytes());
        RulesTest::SetUp();
    }
    // The battle owns the spell a test created last. It is released here, while the fixture's
    // members still exist.
    void TearDown() override { battle->currentSpell.reset(); }

    testsupport::ScopedWorkDir dir_;
};

// One expected slot of a spell's effects array. buffId is the index into that array, and the other
// three are the values compared there.
struct Entry {
    int buffId, amount, turns, chance;
};

// Changes from the table row (power 100, 50, 0, 0, 0; defence 50, 100; damage ratio 100 + id % 10; hit bonus
// id % 5; rates 95..105; action value 4000 + id; cooldown id % 3).
struct Delta {
    // Each default is zero, meaning that the row's number stands, so a case names only the fields
    // its skills change.
    int power0 = 0, power1 = 0, power2 = 0;
    int defense0 = 0, defense1 = 0;
    int damageRatio = 0, hitBonus = 0, rateMax = 0, rateMin = 0, actionValue = 0, spellCt = 0;
    // False means that nothing is expected of flag 5, not that it must be clear, because the row
    // itself can set it.
    bool element5 = false;
};

// One expectation: the skills the character knows, what they change in the numbers, and the
// complete set of effect entries. Effects are absolute values, not differences, so a skilled case
// repeats the entries its spell has without skills.
struct Case {
    int id;
    std::vector<int> skills;
    Delta delta;
    std::vector<Entry> effects; // every other entry stays {0, 0, 0}
};

// The cut-in level hangs on the spell alone: five ids are medium and the rest are short, whatever
// the skills or the actor.
int CutInOf(int id) {
    for (int medium : {63, 64, 65, 85, 87})
        if (id == medium) return CUTIN_MEDIUM;
    return CUTIN_SHORT;
}

// Maps a spell id to the character who learns its skills: 68 gives 3, 81 gives 4 and 101 gives 5.
// The result also indexes party->characters.
int CharacterOf(int id) {
    return id <= 79 ? 3 : id <= 99 ? 4 : 5;
}

// Spell 68 raises five buffs alike. The amount is 24 without skills, 36 with 2224 alone and 48
// with 2224 and 2225 together.
const std::vector<Entry> kRaises68 = {
    {40, 24, 0, 10000}, {41, 24, 0, 10000}, {42, 24, 0, 10000}, {43, 24, 0, 10000}, {44, 24, 0, 10000}};
const std::vector<Entry> kRaises68Both = {
    {40, 48, 0, 10000}, {41, 48, 0, 10000}, {42, 48, 0, 10000}, {43, 48, 0, 10000}, {44, 48, 0, 10000}};
// The entries of spell 107 without skills. With 2314 and 2315 the chances of 11 and 12 each rise
// by 6, from 30 to 36 and from 60 to 66, while entry 44 stays as it is.
const std::vector<Entry> kEffects107 = {{11, 3000, 0, 30}, {12, 6000, 0, 60}, {44, -9, 0, 90}};

// One plain case (no skills) per class, then the skill rows.
const std::vector<Case> kCases = {
    {61, {}, {}, {}},
    {62, {}, {}, {{13, 1, 0, 66}}},
    {63, {}, {}, {}},
    {64, {}, {}, {}},
    {65, {}, {}, {}},
    {66, {}, {}, {{41, 20, 0, 10000}, {43, 20, 0, 10000}, {89, -20, 1, 10000}}},
    {67, {}, {}, {{90, 20, 1, 10000}}},
    {68, {}, {}, kRaises68},
    {81, {}, {}, {}},
    {82, {}, {}, {}},
    {83, {}, {}, {}},
    {84, {}, {}, {}},
    {85, {}, {}, {}},
    {86, {}, {}, {}},
    {87, {}, {}, {}},
    {88, {}, {}, {}},
    {89, {}, {}, {}},
    {90, {}, {}, {{300, 3, 0, 10000}}},
    {101, {}, {}, {}},
    {102, {}, {}, {}},
    {103, {}, {}, {}},
    {104, {}, {}, {{303, -4, 0, 10000}}},
    {105, {}, {}, {}},
    {106, {}, {}, {}},
    {107, {}, {}, kEffects107},
    {108, {}, {}, {{89, -20, 1, 10000}}},
    {109, {}, {}, {{89, -24, 2, 10000}}},
    {110, {}, {}, {{302, 1, 3, 10000}}},
    // Character 3
    {61, {2201, 2202}, {.power1 = 16, .damageRatio = 16, .element5 = true}, {}},
    {62, {2205, 2206}, {}, {{13, 1, 0, 66}, {14, 12800, 0, 55}, {16, 100, 0, 44}}},
    {65, {2227, 2228, 2230, 2231}, {.defense1 = -25, .damageRatio = 160}, {}},
    {65, {2230}, {.defense1 = -15}, {}},
    {67, {2210}, {}, {{90, 30, 1, 10000}}},
    {68,
     {2224},
     {.spellCt = 2},
     {{40, 36, 0, 10000}, {41, 36, 0, 10000}, {42, 36, 0, 10000}, {43, 36, 0, 10000}, {44, 36, 0, 10000}}},
    {68, {2224, 2225}, {.spellCt = 3}, kRaises68Both},
    {66, {2201, 2205}, {}, {{41, 20, 0, 10000}, {43, 20, 0, 10000}, {89, -20, 1, 10000}}}, // another spell's skills
    // Character 4
    {82, {2262}, {.actionValue = 2000}, {}},
    {82, {2262, 2264, 2265}, {.power0 = 12, .power2 = 12, .actionValue = 400}, {}},
    {83, {2251, 2252, 2254}, {.power0 = 8}, {{11, 8800, 0, 40}}},
    {86, {2266}, {.defense0 = -25}, {}},
    {88, {2278}, {}, {{10, -1, 0, 10000}, {11, -1, 0, 10000}, {12, -1, 0, 10000}}},
    {90, {2270, 2271}, {}, {{300, 5, 0, 10000}}},
    // Character 5
    {101, {2318, 2319, 2332, 2333}, {.defense1 = -100, .hitBonus = 16, .actionValue = 1000}, {}},
    {102, {2323, 2333}, {.defense1 = -100, .actionValue = 500}, {}},
    {103, {2316, 2317}, {.damageRatio = 50, .rateMax = 15, .rateMin = -15}, {{40, -20, 0, 72}}},
    {104, {2332}, {.actionValue = 500}, {{303, -4, 0, 10000}}},
    {105, {2320, 2324}, {}, {{303, 1, 0, 10000}, {12, 10000, 0, 50}}},
    {106, {2320, 2332, 2333}, {.actionValue = 1000}, {{303, 1, 0, 10000}}},
    // A fifth of what the row and the unconditional lines left: 107 -> 128 (ratio), 3000 -> 3600, 6000 -> 7200.
    {107,
     {2314, 2315, 2320},
     {.damageRatio = 21},
     {{11, 3600, 0, 36}, {12, 7200, 0, 66}, {44, -9, 0, 90}, {303, 1, 0, 10000}}},
    {108, {2333}, {.actionValue = 500}, {{89, -20, 1, 10000}}},
    {109, {2332, 2333}, {.actionValue = 1000}, {{89, -24, 2, 10000}}},
    {110, {2320}, {}, {{302, 1, 3, 10000}}}, // 2320 is not a row of spell 110
};

// Runs the whole case list under three kinds of actor. The first two must give the case's own
// numbers. The third must give those of the plain case for the same spell, although the character
// still knows the skills.
TEST_F(Character3_5ConstructorTest, RowThenUnconditionalChangesThenLearnedSkills) {
    // A member in battle, the menu's preview of the character (no actor slot), and an enemy actor.
    for (int setting : {0, 1, 2}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(testing::Message()
                         << "setting " << setting << " spell " << c.id << " with " << c.skills.size() << " skills");
            const int character = CharacterOf(c.id);
            // The party lives through the whole loop, so the skills of the previous case must go
            // before this case's are added.
            Unlearn(character);
            for (int skill : c.skills)
                party->characters[character]->AddLearnedSkill(skill);
            if (setting == 0) {
                Member(0, character);
                battle->actorSlot = 0;
                battle->actorUnitId = character;
            } else if (setting == 1) {
                battle->actorSlot = -1;
                // The slot of -1 leaves only the unit id to tell whose skills count, and the
                // skilled results must still appear.
                battle->actorUnitId = character;
            } else {
                Enemy(12);
                battle->actorSlot = 12;
                // This 101 is the unit id of an enemy and has nothing to do with spell 101 in the
                // case list.
                battle->actorUnitId = 101;
            }
            const bool skillsCount = setting != 2;
            // For the enemy actor the expectation is looked up by spell id among the cases without
            // skills. The result is dereferenced directly, so each spell with a skilled case must
            // also have a plain one.
            const Case& want = skillsCount ? c : *std::find_if(kCases.begin(), kCases.end(), [&](const Case& k) {
                return k.id == c.id && k.skills.empty();
            });
            // The classes of this issue come from the factory; the others run the same construction on a plain spell.
            CSpell plain;
            CSpell* built = &plain;
            // An id that is its own class is built by the factory, and the battle then owns the
            // spell. Otherwise the local spell is filled in, which lives until the end of this
            // pass and so outlasts the checks.
            if (SpellClassOf(c.id) == c.id) {
                battle->CreateSpell(c.id, 1, battle);
                built = battle->currentSpell.get();
            } else {
                character3_5::Construct(plain, c.id, c.id, 1, battle);
            }
            const CSpell& s = *built;
            EXPECT_EQ(s.spellId, c.id);
            EXPECT_EQ(s.cutInLevel, CutInOf(c.id));
            const Delta& d = want.delta;
            // Row value plus change. Spell 61 with 2201 expects 50 + 16 = 66 in power[1], and
            // spell 82 with its three skills expects 112, 50 and 12 in the first three.
            EXPECT_EQ((std::vector<int>{s.power[0], s.power[1], s.power[2], s.power[3], s.power[4]}),
                      (std::vector<int>{100 + d.power0, 50 + d.power1, d.power2, 0, 0}));
            EXPECT_EQ((std::vector<int>{s.defense[0], s.defense[1]}),
                      (std::vector<int>{50 + d.defense0, 100 + d.defense1}));
            // Spell 65 with four skills expects 105 + 160 = 265. For spell 107 a fifth of 107 is
            // 21.4, cut to 21, which gives 128.
            EXPECT_EQ(s.damageRatio, 100 + c.id % 10 + d.damageRatio);
            EXPECT_EQ(s.hitBonus, c.id % 5 + d.hitBonus);
            // Spell 103 with both skills widens the spread evenly, from 95..105 to 80..120.
            EXPECT_EQ(s.damageRateMax, 105 + d.rateMax);
            EXPECT_EQ(s.damageRateMin, 95 + d.rateMin);
            EXPECT_EQ(s.actionValue, 4000 + c.id + d.actionValue);
            // Spell 68 starts at 68 % 3 = 2, so 2224 makes it 4, and 2224 with 2225 makes it 5.
            EXPECT_EQ(s.spellCt, c.id % 3 + d.spellCt);
            if (d.element5) {
                EXPECT_EQ(s.elementFlags[5], 1);
            }
            // Keyed by buff id, so a case may list its entries in any order, as 105 does with 303
            // before 12.
            std::map<int, Entry> effects;
            for (const Entry& e : want.effects)
                effects[e.buffId] = e;
            // The whole array is compared, not just the listed ids, so an entry written to a wrong
            // index fails too.
            for (int id = 0; id < SPELL_EFFECT_COUNT; ++id) {
                const Entry e = effects.count(id) ? effects[id] : Entry{id, 0, 0, 0};
                const SpellEffectEntry& got = s.effects[id];
                EXPECT_EQ((std::vector<int>{got.amount, got.turns, got.chance}),
                          (std::vector<int>{e.amount, e.turns, e.chance}))
                    << "effect " << id;
            }
        }
    }
}

TEST_F(Character3_5ConstructorTest, ElementSkillAddsToTheRowAndTheTableCoversAll28Classes) {
    // Spell 61's element skill adds flag 5 to the row's elements (61 % 100 sets flags 5 and 0) and leaves noElement.
    Unlearn(3);
    Learn(3, {2202});
    Member(0, 3);
    battle->actorSlot = 0;
    battle->actorUnitId = 3;
    battle->CreateSpell(61, 1, battle);
    const CSpell& s = *battle->currentSpell;
    EXPECT_EQ(s.elementFlags[5], 1);
    EXPECT_EQ(s.elementFlags[0], 1);
    EXPECT_EQ(s.noElement, 0);
    int classes = 0;
    // The range runs over the gaps between the characters as well, so a row added at a stray id
    // changes the count. The 28 are 61 to 68, 81 to 90 and 101 to 110.
    for (int id = 61; id <= 119; ++id)
        classes += character3_5::HasConstructorRows(id) ? 1 : 0;
    EXPECT_EQ(classes, 28);
    // These ids lie directly beside the three blocks, where a wrong bound would show first.
    for (int id : {69, 80, 91, 100, 111})
        EXPECT_FALSE(character3_5::HasConstructorRows(id));
}

} // namespace
