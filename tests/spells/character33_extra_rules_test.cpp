// The rules of character 33's last spells: 667 (five lowerings, the mark 395 spent for a stronger strike on every
// opponent, three stacks of buff 390 taken, poison fed), 668 (the actor's raises and its own poison) and the
// counter-attack 679 (its chances, its damage bonuses and the battle's queueing), with the gates of 667 and 668.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/c32_33/Character33ExtraRules.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Checks the rule functions of character33extra on their own: a probe spell forwards its cast and
// impact to them, and the tests compare spell fields, buffs, pending damage and popups with tables
// of expected values. A rule case calls Prepare to set skills, buffs and flags, then Probe to
// install the spell as the battle's current one, then OnCast or OnImpact. The queueing of the
// counter runs through ApplyRescueRules instead, and the gates through CheckSpellUsable. The cases
// of a test share one battle, so whatever a case changes must be reset before the next.
constexpr int kCharacter = 33;

using spelltest::Entry;
using Buffs = std::map<int, int64_t>;

// Reaches the rules without any animation frames. The id goes along with each call because the
// same three functions serve 667, 668 and 679.
class Character33ExtraProbe final : public CSpell {
public:
    // Build fills the entries during construction, so a fresh probe can be compared with the
    // preview before any OnCast.
    Character33ExtraProbe(CBattle* battle, int id) : id_(id) { character33extra::Build(*this, battle, id, 1, id); }
    void OnCast() override { character33extra::Cast(*this, id_); }
    void OnImpact() override { character33extra::Impact(*this, id_); }

private:
    int id_;
};

class Character33ExtraRulesTest : public spelltest::SpellGroupTest {
protected:
    Character33ExtraRulesTest() : SpellGroupTest("character33_extra_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        CUnit* actor = Member(0, kCharacter);
        actor->mp = 9999;
        actor->tp = 9999;
        Member(1, 1);
        Enemy(12);
        Enemy(13);
        Act(0, kCharacter, 12);
        NameThings({3717, 3719, 3728, 3732, 3733}, {395});
    }
    // The actor knows exactly these skills; the buffs listed by slot are set, the others of interest cleared.
    void Prepare(const std::vector<int>& skills, const std::map<int, Buffs>& bySlot) {
        Teach(kCharacter, skills);
        // Clearing has to come before the case's own buffs are set, or the zeros would wipe them.
        // Slot 0 is the actor, 1 an ally, 12 and 13 are opponents.
        for (int slot : {0, 1, 12, 13})
            for (int b : {10, 11, 12, 40, 41, 42, 43, 44, 89, 90, 390, 395})
                SetBuff(slot, b, 0);
        for (const auto& [slot, buffs] : bySlot)
            for (const auto& [id, value] : buffs)
                SetBuff(slot, id, value);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
        }
        // Slot 12 is the one unit flagged as hit; slots 1 and 13 stay at 0 even where a case gives
        // them poison or pending damage.
        battle->targetFlags[12] = 100;
    }
    // The battle owns the probe, and the next call destroys it, so a returned reference must not
    // be used after another Probe.
    CSpell& Probe(int id) {
        battle->currentSpell = std::make_unique<Character33ExtraProbe>(battle, id);
        return *battle->currentSpell;
    }
};

TEST_F(Character33ExtraRulesTest, PreviewEntries) {
    // The raising skills are known here, yet the entries below keep their base chances (32, and 60
    // for 679): those raises come with OnCast, not with Build.
    Teach(kCharacter, {3717, 3718, 3719, 3720, 3729, 3730, 3731, 3732, 3733});
    const std::vector<Entry> lowerings = {
        {40, -16, 0, 32}, {41, -16, 0, 32}, {42, -16, 0, 32}, {43, -16, 0, 32}, {44, -16, 0, 32}};
    spelltest::ExpectEffects(Probe(667), lowerings);
    EXPECT_EQ(Probe(667).cutInLevel, CUTIN_NONE);
    spelltest::ExpectEffects(Probe(668), {{10, 10000, 0, 88}});
    spelltest::ExpectEffects(Probe(679), {{10, 8000, 0, 60}, {11, 2000, 0, 60}});
    EXPECT_EQ(Probe(679).cutInLevel, CUTIN_MEDIUM);
}

TEST_F(Character33ExtraRulesTest, CastRulesOf667) {
    struct Case {
        std::vector<int> skills;
        std::map<int, Buffs> buffs;
        int power;
        bool wholeSide;
        int chance;
        std::vector<std::u16string> popups;
    };
    // Two poisoned opponents turn 100 into 132 with 3729; the mark adds half, so both give 100 *
    // 150 / 100 = 150, then 150 * 132 / 100 = 198. With 3730 the chance goes from 32 to 48, and
    // with 3731 as well to 64, even when the poisoned opponent is 13 and not the target 12. Poison
    // on the ally in slot 1 raises neither power nor chance. The last row shows that the mark
    // needs no skill.
    const Case cases[] = {
        {{3729}, {{0, {{395, 1}}}, {12, {{10, 500}}}, {13, {{10, 500}}}}, 198, true, 32, {u"B395 L97"}},
        {{3729}, {{12, {{10, 500}}}, {13, {{10, 500}}}}, 132, false, 32, {}},
        {{3729, 3730}, {{1, {{10, 500}}}}, 100, false, 32, {}},
        {{3730}, {{13, {{10, 500}}}}, 100, false, 48, {}},
        {{3730, 3731}, {{13, {{10, 500}}}}, 100, false, 64, {}},
        {{}, {{0, {{395, 1}}}}, 150, true, 32, {u"B395 L97"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Prepare(c.skills, c.buffs);
        CSpell& s = Probe(667);
        // Power starts from 100, so the expected values read as percentages.
        s.power[0] = 100;
        s.range = 1;
        s.OnCast();
        EXPECT_EQ(s.power[0], c.power);
        EXPECT_EQ(s.range, c.wholeSide ? 30 : 1);
        for (int id = 40; id <= 44; ++id)
            EXPECT_EQ(s.effects[id].chance, c.chance) << id;
        // Entry 45 lies just past the five lowerings and must stay empty when their chances are
        // raised.
        EXPECT_EQ(s.effects[45].chance, 0);
        // Holds for all rows: the mark is spent where it was set, and Prepare left it at zero
        // elsewhere.
        EXPECT_EQ(Buff(0, 395).value, 0);
        EXPECT_EQ(Popups(), c.popups);
        EXPECT_EQ(PlacedPopups({0, 12}), std::vector<std::string>(c.popups.size(), "@0 255,255,255"));
    }
}

TEST_F(Character33ExtraRulesTest, ImpactRules) {
    struct Case {
        int id;
        std::vector<int> skills;
        std::map<int, Buffs> buffs;
        std::map<int, int64_t> pending;
        std::map<int, Buffs> after; // by slot
        std::vector<std::u16string> popups;
        std::vector<int> popupSlots; // the slot each popup stands over, in order
    };
    // 667 takes three stacks of 390 (5 leaves 2). With 3729 it feeds poison by a fifth where
    // damage is pending: 12000 becomes 14400 and 1000 becomes 1200, the latter in slot 1 although
    // its flag is 0, while slot 13 without damage keeps 500. In the next row, with no stacks and
    // an unpoisoned target, slot 1 is not fed. 668 raises the actor's buffs by 12 up to a cap of
    // 100 (95 + 12 stops there) and poisons the actor with 12800, which 3732 prevents.
    const Case cases[] = {
        {667, {}, {{0, {{390, 3}}}}, {}, {{0, {{390, 0}}}}, {}, {}},
        {667, {}, {{0, {{390, 5}}}}, {}, {{0, {{390, 2}}}}, {}, {}},
        {667,
         {3729},
         {{0, {{390, 3}}}, {12, {{10, 12000}}}, {13, {{10, 500}}}, {1, {{10, 1000}}}},
         {{12, 100}, {1, 50}},
         {{12, {{10, 14400}}}, {13, {{10, 500}}}, {1, {{10, 1200}}}},
         {u"S3728 L99", u"S3728 L99"},
         {1, 12}},
        {667, {3729}, {{1, {{10, 1000}}}}, {{1, 50}}, {{1, {{10, 1000}}}}, {}, {}},
        {668, {}, {}, {}, {{0, {{40, 12}, {44, 12}, {10, 12800}, {89, 0}}}}, {}, {}},
        {668, {3732}, {{0, {{40, 95}}}}, {}, {{0, {{40, 100}, {43, 12}, {10, 0}}}}, {u"S3732 L99"}, {0}},
        {668, {3732, 3733}, {}, {}, {{0, {{10, 0}, {89, -12}, {90, 12}}}}, {u"S3732 L99", u"S3733 L99"}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Prepare(c.skills, c.buffs);
        // Must follow Prepare, which zeroes this array.
        for (const auto& [slot, value] : c.pending)
            battle->pendingDamage[slot] = value;
        Probe(c.id).OnImpact();
        for (const auto& [slot, buffs] : c.after)
            for (const auto& [id, value] : buffs)
                EXPECT_EQ(Buff(slot, id).value, value) << "slot " << slot << " buff " << id;
        // Feeding the poison must leave the pending damage itself as it was.
        for (const auto& [slot, value] : c.pending)
            EXPECT_EQ(battle->pendingDamage[slot], value);
        EXPECT_EQ(Popups(), c.popups);
        std::vector<std::string> placed;
        // The order matters: popups are expected by ascending slot, so the ally in 1 comes before
        // the target in 12.
        for (int slot : c.popupSlots)
            placed.push_back("@" + std::to_string(slot) + " 175,255,255");
        EXPECT_EQ(PlacedPopups({0, 1, 12}), placed);
    }
}

TEST_F(Character33ExtraRulesTest, CounterChancesAndBonuses) {
    // The raises add up: 60 + 12 + 6 = 78 for poison and 60 + 8 + 4 = 72 for ailment 11. The loop
    // below takes them one at a time.
    Prepare({3717, 3718, 3719, 3720}, {});
    CSpell& s = Probe(679);
    s.OnCast();
    spelltest::ExpectEffects(s, {{10, 8000, 0, 78}, {11, 2000, 0, 72}});
    EXPECT_TRUE(Popups().empty());

    // Each skill's own raise: 3717 and 3718 the poison's chance, 3719 and 3720 that of ailment 11.
    struct Raise {
        int skill, poison, ailment;
    };
    for (const Raise& r : {Raise{3717, 72, 60}, Raise{3718, 66, 60}, Raise{3719, 60, 68}, Raise{3720, 60, 64}}) {
        SCOPED_TRACE(r.skill);
        Prepare({r.skill}, {});
        CSpell& one = Probe(679);
        one.OnCast();
        spelltest::ExpectEffects(one, {{10, 8000, 0, r.poison}, {11, 2000, 0, r.ailment}});
    }

    struct Case {
        std::vector<int> skills;
        Buffs target;
        int64_t pending, after;
        std::vector<std::u16string> popups;
    };
    // 3717 adds half to the damage on a poisoned target, and 3718 makes that double; 3719 and 3720
    // do the same on a target with neither 10 nor 11. The two bonuses do not stack: with 3717 and
    // 3719 a poisoned target takes 1500, not more. A target with 11 alone gets no bonus, and zero
    // damage stays zero without a popup.
    const Case cases[] = {
        {{3717}, {{10, 900}}, 1000, 1500, {u"S3717 L99"}},
        {{3717, 3718}, {{10, 900}}, 1000, 2000, {u"S3717 L99"}},
        {{3719}, {}, 1000, 1500, {u"S3719 L99"}},
        {{3719, 3720}, {}, 1000, 2000, {u"S3719 L99"}},
        {{3717, 3719}, {{10, 900}}, 1000, 1500, {u"S3717 L99"}},
        {{3717, 3719}, {{11, 900}}, 1000, 1000, {}},
        {{3717, 3719}, {}, 0, 0, {}},
        {{3717, 3718, 3719, 3720}, {}, 1000, 2000, {u"S3719 L99"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Prepare(c.skills, {{12, c.target}});
        battle->pendingDamage[12] = c.pending;
        Probe(679).OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], c.after);
        EXPECT_EQ(Popups(), c.popups);
    }
}

// A party member with skill 3715 that an attack hit answers with 679 when R(99) is below 40 (60 with 3932).
TEST_F(Character33ExtraRulesTest, CounterIsQueuedByChance) {
    struct Case {
        std::vector<int> skills;
        int draw;
        int power;
        bool queued;
    };
    // The draws sit on both sides of each limit: 39 and 40, 59 and 60. The last two rows draw 0,
    // which would pass any chance, and still queue nothing: one attack has no power, the other
    // actor lacks 3715.
    const Case cases[] = {
        {{3715}, 39, 100, true},        {{3715}, 40, 100, false}, {{3715, 3932}, 59, 100, true},
        {{3715, 3932}, 60, 100, false}, {{3715}, 0, 0, false},    {{3932}, 0, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Prepare(c.skills, {});
        // An entry left from the previous case would be counted as a counter below.
        for (BattleAction& a : battle->actionQueue)
            a = BattleAction{};
        for (int& k : battle->koFlags)
            k = 0;
        // Turns round the flags set by Prepare: here 12 attacks and the actor in slot 0 is hit.
        battle->targetFlags[12] = 0;
        battle->targetFlags[0] = 100;
        Act(12, 101, 0);
        Spell(10).power[0] = c.power;
        FillPopups();
        // Seeding comes right before the call, since any draw in between would shift the number
        // that decides the counter.
        SeedWhere({99}, [&](const std::vector<int>& d) { return d[0] == c.draw; });
        battle->ApplyRescueRules();
        int counters = 0;
        // The counter must go back from slot 0 to the attacker in 12, and be queued once.
        for (const BattleAction& a : battle->actionQueue)
            if (a.spellId == 679) {
                ++counters;
                EXPECT_EQ(a.actorSlot, 0);
                EXPECT_EQ(a.targetSlot, 12);
            }
        EXPECT_EQ(counters, c.queued ? 1 : 0);
    }
}

TEST_F(Character33ExtraRulesTest, UsabilityGatesOf667And668) {
    struct Case {
        int id;
        Buffs actor;
        bool usable;
    };
    // 667 needs the three stacks its impact takes; 668 is refused while the actor is poisoned,
    // even with a value of 1.
    const Case cases[] = {
        {667, {{390, 2}}, false},
        {667, {{390, 3}}, true},
        {668, {{10, 1}}, false},
        {668, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Prepare({}, {{0, c.actor}});
        Act(0, kCharacter, 12);
        CSpell& s = Make(c.id);
        s.castTurnMultiple = 0; // the test table's turn rules are not the point here
        s.castTurnMin = 0;
        EXPECT_EQ(battle->CheckSpellUsable() == 0, c.usable);
    }
}

} // namespace
