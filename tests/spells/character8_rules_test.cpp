// Character 8's marks at the cast and the impact of spells 161 to 174: which marks are granted, held, worn off and
// spent, the MAG raises they give, the front row's stat buffs, buff 59's top-up and 174's elements and entries.
#include "spells/SpellRegistry.h"
#include "spells/c08_09/Character8.h"
#include "tests/battle/RulesFixture.h"
#include "tests/spells/SpellFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Runs character 8's cast and impact rules on a plain spell in a small battle and checks what they
// leave in buffs, popups, MAG weighting, element flags and effect entries. Table rows share one
// battle, so each starts with Reset, which empties the slots; members and buffs go in after it,
// then the spell is made. Cast runs before Impact, because a raise reads the marks held before the
// impact grants new ones. Where a rule rolls, the random seed is picked last, right before Impact,
// so that no other draw comes in between. The last test goes through the real spell classes
// instead.
constexpr int kCharacter = 8;

class Character8RulesTest : public rulestest::RulesTest {
protected:
    Character8RulesTest() : dir_("character8_rules") {}

    void SetUp() override {
        // The path is relative, so the table lands in the scratch directory that dir_ set up in
        // the constructor. It is written ahead of the base SetUp, so it is in place for whatever
        // reads it from then on.
        testsupport::WriteBytes("Content/txt1/JP/Spell.tsv", spelltest::FullTableBytes());
        RulesTest::SetUp();
        // These names make up the popup texts the tests compare: skill 2462 shows as S2462L99, and
        // mark 312 wearing off as B312L97. A new expected popup needs its skill or buff number
        // added here.
        NameThings({2451, 2461, 2462, 2466, 2468, 2470, 2472, 2474, 2476, 2482, 2483, 2486, 2487, 2488},
                   {310, 311, 312, 313, 314, 315, 316, 317});
        Reset({});
    }
    // The spell is bound to the battle, so it is let go while the battle still exists.
    void TearDown() override { battle->currentSpell.reset(); }

    // Character 8 alone in front slot 0, acting against slot 12, with these skills and no buffs.
    void Reset(const std::vector<int>& skills) {
        // Emptying the slots also drops every buff of the previous row, which is why Member and
        // SetBuff have to come after Reset.
        for (auto& unit : battle->units)
            unit.reset();
        // The character object lives in the party, not in the battle units, so its skills would
        // carry over to the next row without this.
        Unlearn(kCharacter);
        Learn(skills);
        Member(0, kCharacter);
        Enemy(12);
        battle->actorSlot = 0;
        battle->actorUnitId = kCharacter;
        battle->targetSlot = 12;
        // A timer of 0 frees the record. Otherwise popups of an earlier row, or those FillPopups
        // put in, would still be there when the next row compares its list.
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
    void Learn(const std::vector<int>& skills) {
        for (int skill : skills)
            party->characters[kCharacter]->AddLearnedSkill(skill);
    }
    // A spell of the table's row (MAG weighting 50) carrying spell `id`'s rules.
    CSpell& Spell(int id) {
        // A plain CSpell, not the class for the id, so no constructor bonus touches power[1] and
        // only the rules called by the test act. The previous spell is destroyed here, so a
        // reference from an earlier call must not be used afterwards.
        battle->currentSpell = std::make_unique<CSpell>();
        battle->currentSpell->Bind(battle, id, 1, CUTIN_MEDIUM);
        return *battle->currentSpell;
    }
    void Cast(CSpell& s, int id) { character8::CastRules(s, id); }
    void Impact(CSpell& s, int id) { character8::ImpactRules(s, id); }
    // Gathers buffs 310 to 319 whose value is not 0. Turns are ignored, so a mark cleared to value
    // 0 with 3 turns left counts as gone; tests that care about the turns check them separately.
    std::map<int, int64_t> Marks(int slot = 0) {
        std::map<int, int64_t> held;
        for (int k = 310; k <= 319; ++k)
            if (Buff(slot, k).value != 0) held[k] = Buff(slot, k).value;
        return held;
    }

    testsupport::ScopedWorkDir dir_;
};

// Skill 2462 raises the MAG only if the spell's own mark was there before the cast. In the row
// with 2451 and 2462 but no mark, the weighting stays 50 although the impact then grants 310.
TEST_F(Character8RulesTest, SingleElementSpellsGrantTheirMarkAndFeedOnOneLeftEarlier) {
    struct Case {
        const char* what;
        int id;
        std::vector<int> skills;
        std::vector<int> held; // marks (and buff 320) before the cast
        int mag;               // power[1] after the cast (50 in the row)
        std::map<int, int64_t> marksAfter;
        int buff, amount; // the front row's stat buff after the impact (0: none)
        std::vector<std::u16string> popups;
    };
    // Each spell pairs with one mark, one stat skill and one buff. Traced for 165 with 317 held:
    // 2462 lifts 50 by 20 % to 60 at the cast, then at the impact 2451 sets 317 to 1 again and
    // 2476 gives the front row 12 of buff 41.
    const Case cases[] = {
        {"no skills", 161, {}, {}, 50, {}, 0, 0, {}},
        {"2451 grants the mark at the impact only", 161, {2451, 2462}, {}, 50, {{310, 1}}, 0, 0, {}},
        {"2462 with the mark held", 162, {2462}, {311}, 60, {{311, 1}}, 0, 0, {u"S2462L99"}},
        {"2462 with another mark", 162, {2462}, {310}, 50, {{310, 1}}, 0, 0, {}},
        {"a held mark is set to 1, not stacked", 163, {2451}, {312}, 50, {{312, 1}}, 0, 0, {}},
        {"161's front-row ATK", 161, {2468}, {}, 50, {}, 40, 8, {u"S2468L99"}},
        {"162's front-row MAG", 162, {2470}, {}, 50, {}, 42, 8, {u"S2470L99"}},
        {"163's front-row SPD", 163, {2472}, {}, 50, {}, 44, 12, {u"S2472L99"}},
        {"164's mark and MND", 164, {2451, 2474}, {}, 50, {{313, 1}}, 43, 12, {u"S2474L99"}},
        {"165's mark and DEF", 165, {2451, 2476, 2462}, {317}, 60, {{317, 1}}, 41, 12, {u"S2462L99", u"S2476L99"}},
        {"another spell's skill does nothing", 164, {2476}, {}, 50, {}, 0, 0, {}},
        {"buff 320 keeps 310-316 away", 164, {2451}, {320}, 50, {}, 0, 0, {}},
        {"buff 320 lets 317 through", 165, {2451}, {320}, 50, {{317, 1}}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset(c.skills);
        Member(2, 3); // another front member gains the stat buff too; the reserve never does
        Member(5, 4);
        // Held marks start at 1, so a grant that added to the mark would read 2 and fail the row
        // that expects 1.
        for (int k : c.held)
            SetBuff(0, k, 1, 3);
        CSpell& s = Spell(c.id);
        Cast(s, c.id);
        EXPECT_EQ(s.power[1], c.mag);
        Impact(s, c.id);
        std::map<int, int64_t> marks = Marks();
        marks.erase(320);
        EXPECT_EQ(marks, c.marksAfter);
        // All five stat buffs are read, not just the expected one, so a buff given under the wrong
        // number fails as well.
        for (int buff : {40, 41, 42, 43, 44}) {
            const int64_t want = buff == c.buff ? c.amount : 0;
            EXPECT_EQ(Buff(0, buff).value, want) << "buff " << buff;
            EXPECT_EQ(Buff(2, buff).value, want) << "buff " << buff;
            EXPECT_EQ(Buff(5, buff).value, 0) << "buff " << buff;
        }
        // The list covers both steps in order: the cast's popup stands before the impact's, as in
        // S2462L99 and then S2476L99.
        EXPECT_EQ(Popups(), c.popups);
    }
}

// The cast's raises are 20 % (one mark and skill 2462) and 24 % (both marks) of the MAG weighting, truncated toward
// zero: a healing weighting grows in size the same way, and 0 stays 0.
TEST_F(Character8RulesTest, MagicRaisesArePercentsOfTheWeighting) {
    struct Case {
        int id;
        std::vector<int> held;
        int power, want;
    };
    // For -101, 20 % is -20.2, cut to -20, which gives -121; 24 % is -24.24, cut to -24, which
    // gives -125. Rounding down would give -122 and -126.
    const Case cases[] = {
        {161, {310}, 100, 120},      {161, {310}, -101, -121},      {161, {310}, 0, 0},
        {166, {310, 311}, 100, 124}, {166, {310, 311}, -101, -125}, {170, {312, 317}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " from " << c.power);
        // 2462 is learned for the pair spells too, which shows that it adds nothing to their 24 %:
        // 166 goes from 100 to 124, not 144.
        Reset({2462});
        for (int k : c.held)
            SetBuff(0, k, 1, 3);
        CSpell& s = Spell(c.id);
        // Replaces the row's 50 before the cast, since the raise is worked out from whatever
        // weighting the spell holds at that moment.
        s.power[1] = c.power;
        Cast(s, c.id);
        EXPECT_EQ(s.power[1], c.want);
    }
}

// The marks are read at the cast and rolled for at the impact. A roll below 50 takes a mark, or
// below 33 with skill 2482; both rolls are drawn even if only one mark is held, so B's roll stays
// the second draw.
TEST_F(Character8RulesTest, PairSpellsWearTheirMarksOffByRollAndGrantTheNextMark) {
    enum Roll { Low, Mid, High }; // below 33, 33..49, 50 or more
    // The three bands are split at both limits, 33 and 50, so a Mid draw is the one whose outcome
    // depends on skill 2482.
    const auto in = [](int draw, Roll r) {
        return r == Low ? draw < 33 : r == Mid ? draw >= 33 && draw < 50 : draw >= 50;
    };
    struct Case {
        const char* what;
        int id;
        std::vector<int> skills;
        std::vector<int> held;
        std::vector<Roll> rolls; // mark A, mark B, then 166's grant roll
        int mag;
        std::map<int, int64_t> marksAfter;
    };
    // With both marks, 24 % of 50 is 12, hence 62; one mark alone leaves 50. A row may list the
    // 320 that blocks grants among its held buffs, and a third roll matters only for 166.
    const Case cases[] = {
        {"both marks raise the MAG without a skill", 167, {}, {311, 317}, {High, High, High}, 62, {{311, 1}, {317, 1}}},
        {"low rolls take both marks", 168, {}, {312, 313}, {Low, Low, High}, 62, {}},
        {"one mark: no raise; a roll is drawn for the other", 169, {}, {313}, {Low, High, High}, 50, {{313, 1}}},
        {"B's own roll takes B", 169, {}, {313}, {High, Low, High}, 50, {}},
        {"a roll of 33..49 takes a mark at 50 %", 170, {}, {312}, {Mid, High, High}, 50, {}},
        {"2482 keeps a mark at 33..49", 170, {2482}, {312}, {Mid, High, High}, 50, {{312, 1}}},
        {"2461 grants 314", 167, {2461}, {317}, {High, High, High}, 50, {{314, 1}, {317, 1}}},
        {"2461 grants 315", 169, {2461}, {310}, {High, High, Low}, 50, {{310, 1}, {315, 1}}},
        {"166's grant roll below 50: 314 and 315",
         166,
         {2461},
         {310},
         {High, High, Mid},
         50,
         {{310, 1}, {314, 1}, {315, 1}}},
        {"166's grant roll 50 or more: neither", 166, {2461}, {310}, {High, High, High}, 50, {{310, 1}}},
        {"166 without 2461 grants nothing", 166, {}, {310}, {High, High, Low}, 50, {{310, 1}}},
        {"buff 320 refuses the grant", 168, {2461}, {312, 320}, {High, High, High}, 50, {{312, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset(c.skills);
        for (int k : c.held)
            SetBuff(0, k, 1, 3);
        CSpell& s = Spell(c.id);
        Cast(s, c.id);
        EXPECT_EQ(s.power[1], c.mag);
        // With every popup record taken the popups draw no numbers: the rolls follow one another.
        FillPopups();
        // Looks for a seed whose next three draws fall in the row's bands. It has to stay directly
        // before Impact, as any draw in between would shift the rolls.
        SeedWhere({99, 99, 99}, [&](const std::vector<int>& d) {
            return in(d[0], c.rolls[0]) && in(d[1], c.rolls[1]) && in(d[2], c.rolls[2]);
        });
        Impact(s, c.id);
        std::map<int, int64_t> marks = Marks();
        marks.erase(320);
        EXPECT_EQ(marks, c.marksAfter);
    }
    // The popups: the raise at the cast, then each mark worn off.
    Reset({});
    SetBuff(0, 312, 1, 3);
    SetBuff(0, 313, 1, 3);
    CSpell& s = Spell(168);
    Cast(s, 168);
    // Seeded after the cast, whose popup would otherwise use up draws. Only the first roll is
    // steered: below 50 it takes mark 312.
    SeedWhere({99}, [](const std::vector<int>& d) { return d[0] < 50; });
    Impact(s, 168);
    const std::vector<std::u16string> popups = Popups();
    // The popup for 312 draws numbers of its own before the roll for 313, so that roll is left to
    // chance and a third popup may or may not follow.
    ASSERT_GE(popups.size(), 2u);
    // The raise is announced under 2483 although Reset gave the character no skills.
    EXPECT_EQ(popups[0], u"S2483L99");
    EXPECT_EQ(popups[1], u"B312L97");
    EXPECT_EQ(Buff(0, 312).turns, 3); // only the value is cleared
}

TEST_F(Character8RulesTest, SpendersClearTheirBuffsAnd173TopsUpBuff59) {
    struct Case {
        const char* what;
        int id;
        std::vector<int> skills;
        std::vector<int> rolls; // 173's rolls for 318 and 319 (empty: none needed)
        int64_t buff59;
        std::map<int, int64_t> marksAfter;
        int64_t buff59After;
        int popups;
    };
    // Buff 59 gains up to 5 but is not lifted past 10: 0 goes to 5, 6 gains 4, 9 gains 1, -3 goes
    // to 2, and 12 is left alone. The rows with 2466 start at 10, so only the rolls matter there.
    const Case cases[] = {
        {"171 spends 315", 171, {}, {}, 0, {{314, 2}, {318, 2}, {319, 2}}, 0, 0},
        {"172 spends 314", 172, {}, {}, 0, {{315, 2}, {318, 2}, {319, 2}}, 0, 0},
        {"173 spends 318 and 319; 59 from 0 to 5", 173, {}, {}, 0, {{314, 2}, {315, 2}}, 5, 0},
        {"59 at 9 gains 1", 173, {}, {}, 9, {{314, 2}, {315, 2}}, 10, 0},
        {"59 at 6 gains 4", 173, {}, {}, 6, {{314, 2}, {315, 2}}, 10, 0},
        {"59 at 5 gains 5", 173, {}, {}, 5, {{314, 2}, {315, 2}}, 10, 0},
        {"59 at -3 gains 5", 173, {}, {}, -3, {{314, 2}, {315, 2}}, 2, 0},
        {"59 at 12 stays", 173, {}, {}, 12, {{314, 2}, {315, 2}}, 12, 0},
        {"2466: rolls of 80 or more keep them",
         173,
         {2466},
         {85, 90},
         10,
         {{314, 2}, {315, 2}, {318, 2}, {319, 2}},
         10,
         2},
        {"2466: a roll below 80 spends one", 173, {2466}, {10, 95}, 10, {{314, 2}, {315, 2}, {319, 2}}, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset(c.skills);
        // Each buff starts at 2, so spending that took off just 1 would leave 1 and fail.
        for (int k : {314, 315, 318, 319})
            SetBuff(0, k, 2, 3);
        SetBuff(0, 59, c.buff59, 4);
        CSpell& s = Spell(c.id);
        Cast(s, c.id);
        if (!c.rolls.empty()) {
            // A popup draws four numbers before the next roll.
            SeedWhere({99, 80, 160, 50, 100, 99}, [&](const std::vector<int>& d) {
                const bool firstHigh = c.rolls[0] >= 80;
                // A first roll of 80 or more keeps 318 and shows a popup, whose four draws push
                // the roll for 319 back to d[5]. A lower roll spends 318 without a popup, so the
                // next roll follows at once as d[1].
                const int second = firstHigh ? d[5] : d[1];
                return (d[0] >= 80) == firstHigh && (second >= 80) == (c.rolls[1] >= 80);
            });
        }
        Impact(s, c.id);
        std::map<int, int64_t> marks = Marks();
        EXPECT_EQ(marks, c.marksAfter);
        EXPECT_EQ(Buff(0, 59).value, c.buff59After);
        EXPECT_EQ(static_cast<int>(Popups().size()), c.popups);
        if (c.id == 173) {
            // Holds for both outcomes: a spent buff has value 0 and 0 turns, a kept one has value
            // 2 and 3 turns.
            EXPECT_EQ(Buff(0, 318).value == 0, Buff(0, 318).turns == 0);
        } // spent whole
        if (c.id == 171) {
            EXPECT_EQ(Buff(0, 315).turns, 3);
        } // value only
    }
}

TEST_F(Character8RulesTest, Spell174TakesItsElementsFromTheMarksAndMayWearThemOff) {
    // The cast: one element flag per mark 310..316 held; 317 gives none, flags already set stay.
    Reset({});
    for (int k : {310, 313, 316, 317})
        SetBuff(0, k, 1, 3);
    CSpell& s = Spell(174);
    s.elementFlags[1] = 1;
    Cast(s, 174);
    // The flag's index is the mark minus 310, so 310, 313 and 316 set flags 0, 3 and 6. Flag 1 was
    // set beforehand with no mark 311, and flag 7 stays 0 despite 317.
    EXPECT_EQ((std::vector<int>(s.elementFlags, s.elementFlags + 8)), (std::vector<int>{1, 1, 0, 1, 0, 0, 1, 0}));

    // The impact's removal: one roll per held mark, in ascending order; below 25 clears value and turns.
    struct Case {
        const char* what;
        std::vector<int> held;
        // 317 has no element here, because no roll is drawn for it; the row holding 317 and 312
        // lists a single outcome.
        std::vector<bool> lose; // per held mark in order
    };
    const Case cases[] = {
        {"no mark, no roll", {}, {}},
        {"keep", {311}, {false}},
        {"lose", {311}, {true}},
        {"the second of three", {310, 312, 316}, {false, true, false}},
        {"317 is never touched", {317, 312}, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset({});
        Member(1, 3);
        for (int k : c.held)
            SetBuff(0, k, 1, 3);
        SetBuff(1, 312, 1, 3); // a mark on another unit is never touched
        // Full popup records keep a lost mark's popup from drawing numbers between two rolls, so
        // the search below can count on consecutive draws.
        FillPopups();
        // The first seed whose rolls keep and lose the marks as the case says.
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            plat::SeedRand(seed);
            bool match = true;
            for (bool lose : c.lose)
                match = match && ((plat::Rand(99) < 25) == lose);
            // The trial has used up the draws, so the same seed is set again and Impact meets the
            // sequence just checked.
            plat::SeedRand(seed);
            if (match) break;
        }
        CSpell& t = Spell(174);
        Impact(t, 174);
        // Counts rolled marks only. It does not advance on 317, which keeps it in step with the
        // row's outcomes.
        size_t i = 0;
        for (int k : c.held) {
            if (k == 317) {
                EXPECT_EQ(Buff(0, k).value, 1);
                continue;
            }
            const bool lost = c.lose[i++];
            EXPECT_EQ(Buff(0, k).value, lost ? 0 : 1) << "mark " << k;
            // The turns go to 0 along with the value, unlike the pair spells' wear-off, which
            // leaves the turns standing.
            EXPECT_EQ(Buff(0, k).turns, lost ? 0 : 3) << "mark " << k;
        }
        EXPECT_EQ(Buff(1, 312).value, 1);
    }
}

TEST_F(Character8RulesTest, Spell174SkillsBuffTheFrontRowAndItsEntries) {
    struct Case {
        const char* what;
        std::vector<int> skills;
        std::map<int, int64_t> frontBuffs;       // on slots 0 and 2
        std::map<int, std::vector<int>> entries; // buff: amount, chance
        std::vector<std::u16string> popups;
    };
    // The stat skills do nothing for 174 by themselves. 2486 turns each one learned into 12 of its
    // buff for the front row, even buff 40, which spell 161 raises by 8; 2487 turns each into an
    // entry of -8 at chance 66. Both show their popup, 2486 even with no stat skill learned.
    const Case cases[] = {
        {"no skill", {2468, 2470}, {}, {}, {}},
        {"2486 with two element skills", {2486, 2468, 2474}, {{40, 12}, {43, 12}}, {}, {u"S2486L99"}},
        {"2486 alone", {2486}, {}, {}, {u"S2486L99"}},
        {"2487 lowers the matching entries",
         {2487, 2470, 2472, 2476},
         {},
         {{42, {-8, 66}}, {44, {-8, 66}}, {41, {-8, 66}}},
         {u"S2487L99"}},
        {"both", {2486, 2487, 2476}, {{41, 12}}, {{41, {-8, 66}}}, {u"S2486L99", u"S2487L99"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset(c.skills);
        Member(2, 3);
        Member(6, 4);
        CSpell& s = Spell(174);
        Impact(s, 174);
        for (int buff : {40, 41, 42, 43, 44}) {
            const int64_t want = c.frontBuffs.count(buff) ? c.frontBuffs.at(buff) : 0;
            EXPECT_EQ(Buff(0, buff).value, want) << "buff " << buff;
            EXPECT_EQ(Buff(2, buff).value, want) << "buff " << buff;
            EXPECT_EQ(Buff(6, buff).value, 0) << "buff " << buff;
            // A buff the row does not list must have an untouched entry, amount 0 and chance 0.
            const std::vector<int> entry = c.entries.count(buff) ? c.entries.at(buff) : std::vector<int>{0, 0};
            EXPECT_EQ((std::vector<int>{s.effects[buff].amount, s.effects[buff].chance}), entry) << "entry " << buff;
        }
        EXPECT_EQ(Popups(), c.popups);
    }
    // 2488: one entry of 310..317 by a roll, amount set to 1 and always landing.
    for (int want : {310, 317}) {
        Reset({2488});
        // The roll runs from 0 to 7 and is added to 310, so the two wanted entries are the ends of
        // the range.
        SeedWhere({7}, [&](const std::vector<int>& d) { return d[0] == want - 310; });
        CSpell& s = Spell(174);
        // Starting from 5 shows that the amount is replaced: adding would give 6, and keeping the
        // larger would leave 5.
        s.effects[want].amount = 5;
        Impact(s, 174);
        for (int k = 310; k <= 317; ++k)
            EXPECT_EQ((std::vector<int>{s.effects[k].amount, s.effects[k].chance}),
                      (k == want ? std::vector<int>{1, 10000} : std::vector<int>{0, 0}))
                << "entry " << k;
    }
}

TEST_F(Character8RulesTest, AnEmptyActorSlotSkipsEveryRule) {
    for (int id = 161; id <= 174; ++id) {
        SCOPED_TRACE(id);
        Reset({2451, 2461, 2462, 2468, 2486, 2488});
        Member(1, 3);
        // actorUnitId still names character 8, who stands in slot 0 with these skills, so rules
        // that found the actor by id would act and fail the checks.
        battle->actorSlot = 3; // empty
        CSpell& s = Spell(id);
        Cast(s, id);
        Impact(s, id);
        EXPECT_EQ(s.power[1], 50);
        EXPECT_TRUE(Marks(1).empty());
        EXPECT_EQ(Buff(1, 40).value, 0);
        EXPECT_TRUE(Popups().empty());
    }
}

TEST_F(Character8RulesTest, TheClassesRunTheirRules) {
    // Each class reaches its own rules: 2451 grants the class's own mark at the impact.
    const std::map<int, int> marks = {{161, 310}, {162, 311}, {163, 312}, {164, 313}, {165, 317}};
    for (const auto& [id, mark] : marks) {
        // An id that maps to another id's class has no class of its own to test here.
        if (SpellClassOf(id) != id) continue;
        SCOPED_TRACE(id);
        Reset({2451});
        battle->CreateSpell(id, 1, battle);
        battle->currentSpell->OnCast();
        battle->currentSpell->OnImpact();
        // The whole map is compared, so a second mark, or a value other than 1, fails too.
        EXPECT_EQ(Marks(), (std::map<int, int64_t>{{mark, 1}}));
    }
}

} // namespace
