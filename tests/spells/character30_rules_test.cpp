// The rules of character 30's spells (601..612, 614..619): the effect tables and cut-ins each class builds, the
// skill rules of the casts (with their rolls), the markers ended and given at impact, the usability gates on the
// markers, and the turn start that counts the markers down and queues the delayed strikes.
#include "battle/CBattle.h"
#include "spells/c30_31/Character30Rules.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kCharacter = 30;

using spelltest::Entry;

// A class of character 30 built from its rules alone, as its CSpell_NNNNN class builds itself.
class Character30Probe final : public CSpell {
public:
    // Only the build rules run here. Cast and impact rules run when a test calls OnCast or
    // OnImpact, so a fresh probe shows the state the constructor alone leaves.
    Character30Probe(CBattle* battle, int id) : id_(id) { character30::Build(*this, battle, id, 1, id); }
    void OnCast() override { character30::Cast(*this, id_); }
    void OnImpact() override { character30::Impact(*this, id_); }

private:
    int id_;
};

using Buffs = std::map<int, int64_t>; // buff id -> value on the actor

// Slot 0 holds character 30 as the acting unit and slot 12 holds its enemy. The helpers below put
// markers on slot 0, install a probe and steer the dice.
class Character30RulesTest : public spelltest::SpellGroupTest {
protected:
    Character30RulesTest() : SpellGroupTest("character30_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        // Starts with no skills, so a rule that depends on one fires only in rows that teach it.
        Unlearn(kCharacter);
        CUnit* unit = Member(0, kCharacter);
        unit->mp = 100;
        unit->tp = 10;
        Enemy(12);
        Act(0, kCharacter, 12);
        // Covers the ids whose names the expected popups spell out, such as "S3552 L99" or "S607
        // L99".
        NameThings({607, 3552, 3553, 3573, 3580}, {});
    }
    // Makes the actor hold exactly the given buffs within 370..999. Ids below 370, such as 45, 89
    // and 90, are left alone, so a test that reads those must reset them itself.
    void Hold(const Buffs& buffs) {
        // Clearing comes before setting; otherwise a marker from the previous row would stay and
        // change the next row's result.
        for (int b = 370; b < 1000; ++b)
            SetBuff(0, b, 0);
        for (const auto& [id, value] : buffs)
            SetBuff(0, id, value);
    }
    // The battle owns the probe. The returned reference dies at the next call, which replaces
    // currentSpell, so take a new one for each row.
    CSpell& Probe(int id) {
        battle->currentSpell = std::make_unique<Character30Probe>(battle, id);
        return *battle->currentSpell;
    }
    // Seeds the generator so that the rule's R(99) falls below `limit` (or not).
    void Roll(bool below, int limit) {
        // Comparing the test with `below` serves both outcomes. With limit 30, a wanted win
        // accepts a first draw under 30 and a wanted loss accepts 30 or more.
        SeedWhere({99}, [&](const std::vector<int>& d) { return (d[0] < limit) == below; });
    }
};

// Each row teaches skills, sets markers, builds the spell and optionally casts it, then compares
// the effect table, cut-in, bonuses and popup.
TEST_F(Character30RulesTest, EntriesCutInsAndCastRules) {
    // None leaves the generator unseeded, so it suits rows whose result does not hang on a roll;
    // rollLimit is then ignored.
    enum RollWanted { None, Win, Lose };
    struct Case {
        int id;
        std::vector<int> skills;
        Buffs held;
        bool cast; // OnCast runs (the skill preview runs the constructor only)
        RollWanted roll;
        int rollLimit;
        std::vector<Entry> effects;
        // cutIn is the absolute level, while powerUp and ratioUp are what the cast adds over a
        // spell that was only built.
        int cutIn, powerUp, ratioUp;
        std::u16string popup; // the one popup shown, if any
    };
    // Rows for one spell differ in one condition at a time. For 605 the value of 381 is 2 when
    // only built, 3 after a cast with skill 3585 and a roll under 25, and 2 again if the roll
    // misses. The winning roll without the skill also gives 2, which shows that both are needed.
    // 609 works on a marker instead: its four values of 30 become 40 while 381 is held.
    const Case cases[] = {
        {601, {3552}, {}, true, None, 0, {{378, 1, 0, 10000}}, CUTIN_SHORT, 0, 0, u""},
        {602, {}, {{378, 1}}, true, None, 0, {}, CUTIN_SHORT, 0, 0, u""},
        {602, {3552}, {}, false, None, 0, {}, CUTIN_SHORT, 0, 0, u""},
        {602, {3552}, {}, true, Lose, 30, {{14, 20000, 0, 50}}, CUTIN_SHORT, 20, 0, u"S3552 L99"},
        {602, {3552}, {}, true, Win, 30, {{14, 20000, 0, 50}, {379, 1, 0, 0}}, CUTIN_SHORT, 20, 0, u"S3552 L99"},
        {603, {}, {}, true, None, 0, {{13, 100, 0, 70}, {14, 10000, 0, 70}}, CUTIN_SHORT, 0, 0, u""},
        {603, {3552}, {}, false, None, 0, {{13, 100, 0, 70}, {14, 10000, 0, 70}}, CUTIN_SHORT, 0, 0, u""},
        {603,
         {3552},
         {},
         true,
         Win,
         50,
         {{13, 100, 0, 100}, {14, 10000, 0, 100}, {379, 1, 0, 0}},
         CUTIN_SHORT,
         0,
         40,
         u"S3553 L99"},
        {603, {3553}, {}, true, None, 0, {{13, 100, 0, 70}, {14, 10000, 0, 70}}, CUTIN_SHORT, 0, 0, u""},
        {604, {}, {}, true, None, 0, {{380, 1, 0, 10000}}, CUTIN_MEDIUM, 0, 0, u""},
        {605, {3585}, {}, false, None, 0, {{381, 2, 0, 10000}, {382, 1, 0, 10000}}, CUTIN_MEDIUM, 0, 0, u""},
        {605, {3585}, {}, true, Win, 25, {{381, 3, 0, 10000}, {382, 1, 0, 10000}}, CUTIN_MEDIUM, 0, 0, u""},
        {605, {3585}, {}, true, Lose, 25, {{381, 2, 0, 10000}, {382, 1, 0, 10000}}, CUTIN_MEDIUM, 0, 0, u""},
        {605, {}, {}, true, Win, 25, {{381, 2, 0, 10000}, {382, 1, 0, 10000}}, CUTIN_MEDIUM, 0, 0, u""},
        {606, {3584}, {}, true, Win, 50, {{381, 4, 0, 10000}, {383, 2, 0, 10000}}, CUTIN_MEDIUM, 0, 0, u""},
        {606, {3584}, {}, true, Lose, 50, {{381, 3, 0, 10000}, {383, 2, 0, 10000}}, CUTIN_MEDIUM, 0, 0, u""},
        {607, {3573}, {}, true, None, 0, {}, CUTIN_SHORT, 0, 0, u""},
        {607, {}, {{381, 1}}, true, None, 0, {}, CUTIN_SHORT, 0, 0, u""},
        {607, {3573}, {{381, 2}}, true, None, 0, {{44, -12, 0, 50}, {46, -12, 0, 50}}, CUTIN_SHORT, 20, 0, u"S607 L99"},
        {608, {}, {}, true, None, 0, {{40, -16, 0, 48}, {46, -16, 0, 72}}, CUTIN_MEDIUM, 0, 0, u""},
        {609,
         {3580},
         {},
         true,
         None,
         0,
         {{40, 30, 0, 10000}, {41, 30, 0, 10000}, {42, 30, 0, 10000}, {43, 30, 0, 10000}},
         CUTIN_SHORT,
         0,
         0,
         u""},
        {609,
         {3580},
         {{381, 1}},
         true,
         None,
         0,
         {{40, 40, 0, 10000}, {41, 40, 0, 10000}, {42, 40, 0, 10000}, {43, 40, 0, 10000}},
         CUTIN_SHORT,
         0,
         0,
         u"S3580 L99"},
        {610,
         {},
         {},
         true,
         None,
         0,
         {{89, 20, 1, 10000}, {90, -12, 1, 10000}, {45, -16, 0, 60}, {46, -24, 0, 90}},
         CUTIN_MEDIUM,
         0,
         0,
         u""},
        {611, {}, {{378, 1}, {380, 1}}, true, None, 0, {}, CUTIN_SHORT, 0, 0, u""},
        {612, {}, {{379, 1}}, true, None, 0, {}, CUTIN_SHORT, 0, 0, u""},
        {614, {}, {}, true, None, 0, {}, CUTIN_MEDIUM, 0, 0, u""},
        {614, {3585}, {}, true, None, 0, {{89, 16, 1, 10000}}, CUTIN_MEDIUM, 12, 0, u""},
        {615, {}, {}, true, None, 0, {}, CUTIN_MEDIUM, 0, 0, u""},
        {615,
         {3584},
         {},
         true,
         None,
         0,
         {{45, -10, 0, 80}, {46, -24, 0, 80}, {89, 12, 1, 10000}},
         CUTIN_MEDIUM,
         0,
         40,
         u""},
        {616,
         {},
         {},
         true,
         None,
         0,
         {{41, 8, 0, 10000}, {43, 8, 0, 10000}, {44, 12, 0, 10000}},
         CUTIN_MEDIUM,
         0,
         0,
         u""},
        {617, {}, {}, true, None, 0, {{40, 10, 0, 10000}}, CUTIN_MEDIUM, 0, 0, u""},
        {618, {3552, 3585}, {}, true, None, 0, {}, CUTIN_SHORT, 0, 0, u""},
        {619, {3552}, {{378, 1}}, true, None, 0, {}, CUTIN_SHORT, 0, 0, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " skills " << c.skills.size() << " cast " << c.cast);
        // Relies on Teach replacing the previous row's skills, because SetUp unlearns only once:
        // the last 605 row teaches none straight after rows with 3585.
        Teach(kCharacter, c.skills);
        Hold(c.held);
        // Built under the same skills and markers as the tested spell but never cast, so the
        // differences taken below come from OnCast alone.
        const Character30Probe plain(battle, c.id);
        CSpell& s = Probe(c.id);
        // Seeded after both spells are built and right before the cast, so that the cast's roll is
        // the first draw.
        if (c.roll != None) Roll(c.roll == Win, c.rollLimit);
        if (c.cast) s.OnCast();
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        EXPECT_EQ(s.power[0] - plain.power[0], c.powerUp);
        EXPECT_EQ(s.damageRatio - plain.damageRatio, c.ratioUp);
        // The whole list is compared, so a row with an empty popup also checks that nothing was
        // shown.
        const std::vector<std::u16string> want =
            c.popup.empty() ? std::vector<std::u16string>{} : std::vector<std::u16string>{c.popup};
        EXPECT_EQ(Popups(), want);
    }
}

// Calls OnImpact directly, without a cast or its effect table, so only changes made by the impact
// rule itself appear.
TEST_F(Character30RulesTest, ImpactEndsAndGivesMarkers) {
    struct Case {
        int id;
        Buffs before;
        // Only the buffs listed here are checked; a change to another one passes unnoticed, so
        // list a buff with {0, 0} to require its absence.
        std::map<int, std::pair<int64_t, int64_t>> after; // buff -> value, turns
    };
    // The 612 rows separate its two halves. Holding 379 ends it and gives 378 and 90; holding 381
    // ends it and gives 380, 89 and 45. Both together give all five, and neither gives nothing. In
    // the 605 row 381 stays at 0, since that marker comes from the effect table and not from the
    // impact.
    const Case cases[] = {
        {601, {{378, 1}}, {{378, {1, 3}}}},
        {602, {{378, 1}}, {{378, {0, 0}}, {379, {2, 0}}}},
        {603, {{378, 1}, {379, 1}}, {{378, {0, 0}}, {379, {3, 0}}}}, // set, not added
        {605, {{380, 1}}, {{380, {0, 0}}, {381, {0, 0}}}},
        {606, {{380, 0}}, {{380, {0, 0}}}},
        {611, {{378, 1}, {380, 2}}, {{378, {0, 0}}, {380, {0, 0}}, {379, {4, 0}}, {819, {4, 0}}}},
        {612,
         {{379, 2}, {381, 1}},
         {{379, {0, 0}}, {381, {0, 0}}, {378, {1, 0}}, {380, {1, 0}}, {90, {40, 1}}, {89, {-33, 1}}, {45, {50, 0}}}},
        {612, {{381, 1}}, {{381, {0, 0}}, {378, {0, 0}}, {380, {1, 0}}, {90, {0, 0}}, {89, {-33, 1}}, {45, {50, 0}}}},
        {612, {{379, 1}}, {{379, {0, 0}}, {378, {1, 0}}, {380, {0, 0}}, {90, {40, 1}}, {89, {0, 0}}, {45, {0, 0}}}},
        {612, {}, {{378, {0, 0}}, {380, {0, 0}}, {90, {0, 0}}, {89, {0, 0}}, {45, {0, 0}}}},
        {614, {{382, 1}}, {{382, {1, 3}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Hold(c.before);
        // These lie below the range Hold clears. Without this, the values given by one 612 row
        // would still be there when a later row expects 0.
        for (int b : {45, 89, 90})
            SetBuff(0, b, 0);
        // Markers held carry 3 turns: one ended in place loses them too.
        for (const auto& [id, value] : c.before)
            SetBuff(0, id, value, 3);
        Probe(c.id).OnImpact();
        for (const auto& [id, want] : c.after) {
            // Value and turns are compared as a pair, so a marker that drops to 0 but keeps its 3
            // turns fails.
            EXPECT_EQ((std::pair<int64_t, int64_t>{Buff(0, id).value, Buff(0, id).turns}), want) << "buff " << id;
        }
    }
}

// Checks which markers open or block each spell, with costs and turn limits taken out of the way.
TEST_F(Character30RulesTest, MarkersGateTheSpellList) {
    struct Case {
        int id;
        Buffs held;
        bool usable;
    };
    // 601 is blocked by 379 and 604 by 381, yet 604 stays open under 379. 611 needs 378 and 380
    // together, while either 379 or 381 is enough for 612.
    const Case cases[] = {
        {601, {}, true},         {601, {{379, 1}}, false}, {601, {{378, 1}}, true},  {602, {}, false},
        {602, {{378, 1}}, true}, {603, {{378, 1}}, true},  {604, {{381, 1}}, false}, {604, {{379, 1}}, true},
        {605, {}, false},        {605, {{380, 1}}, true},  {606, {{378, 1}}, false}, {607, {}, true},
        {608, {}, false},        {608, {{379, 1}}, true},  {609, {}, true},          {610, {{380, 1}}, false},
        {610, {{381, 1}}, true}, {611, {{378, 1}}, false}, {611, {{380, 1}}, false}, {611, {{378, 1}, {380, 1}}, true},
        {612, {}, false},        {612, {{381, 1}}, true},  {612, {{379, 1}}, true},  {614, {}, true},
        {615, {}, true},         {616, {}, true},          {617, {}, true},          {618, {}, true},
        {619, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " holding " << c.held.size());
        Hold(c.held);
        // CheckSpellUsable is given no spell, so the probe must be installed as the battle's
        // current one before the call.
        CSpell& s = Probe(c.id);
        // Costs and turn rules of the table row are not what this checks.
        s.mpCost = 0;
        s.tpCost = 0;
        s.castTurnMultiple = 0;
        s.castTurnMin = 0;
        // Reduces the answer to usable or not; the reason for a refusal is not checked.
        EXPECT_EQ(battle->CheckSpellUsable() == USABILITY_USABLE, c.usable);
    }
}

// Countdowns drop by one at the unit's turn start; 382 and 383 running out queue the delayed strikes, with the
// unit as actor against a random enemy.
TEST_F(Character30RulesTest, TurnStartCountsDownAndQueuesStrikes) {
    struct Case {
        Buffs held;
        Buffs after;
        int queued; // 0: nothing
    };
    // A strike is queued only on the step from 1 to 0: 382 going from 2 to 1 queues nothing.
    // Reaching 0 is not enough for other markers, as the 379 row shows.
    const Case cases[] = {
        {{{382, 1}}, {{382, 0}}, 614}, {{{383, 1}}, {{383, 0}}, 615}, {{{382, 2}}, {{382, 1}}, 0},
        {{{379, 1}}, {{379, 0}}, 0},   {{{381, 3}}, {{381, 2}}, 0},
    };
    // Empties the slot filled by SetUp and places enemies at 13 and 15, with a gap between them,
    // so a strike aimed at an empty slot fails the target check.
    battle->units[12].reset();
    Enemy(13);
    Enemy(15);
    for (const Case& c : cases) {
        // Reads the first held buff, so each row must hold at least one.
        SCOPED_TRACE(c.held.begin()->first);
        Hold(c.held);
        // Blanks the entries in place, so a strike queued by an earlier row is not counted in this
        // one.
        for (BattleAction& a : battle->actionQueue)
            a = BattleAction{};
        battle->BeginUnitTurn(0);
        for (const auto& [id, value] : c.after)
            EXPECT_EQ(Buff(0, id).value, value) << "buff " << id;
        // Collects entries with a spell id wherever they sit, so the position in the queue is not
        // part of the check.
        std::vector<BattleAction> queue;
        for (const BattleAction& a : battle->actionQueue)
            if (a.spellId != 0) queue.push_back(a);
        if (c.queued == 0) {
            EXPECT_TRUE(queue.empty());
            continue;
        }
        // Must be an ASSERT: the lines below read queue[0], which does not exist if nothing was
        // queued.
        ASSERT_EQ(queue.size(), 1u);
        EXPECT_EQ(queue[0].spellId, c.queued);
        EXPECT_EQ(queue[0].actorSlot, 0);
        // The target is drawn at random, so either enemy is accepted.
        EXPECT_TRUE(queue[0].targetSlot == 13 || queue[0].targetSlot == 15) << queue[0].targetSlot;
        EXPECT_EQ(queue[0].param, 1);
    }
}

} // namespace
