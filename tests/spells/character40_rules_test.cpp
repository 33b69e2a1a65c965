// The rules of character 40's spells (801..813) on a small battle: the death entries and their skills, the marks
// bonus at cast, 801's gauge push, the chain of marks 414..417 with the points of buff 418 it grants, the points the
// mandala spells spend with their strengthening, and the usability gates of the chain and the mandala.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/c40_41/Character40.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kCharacter = 40;
constexpr int kPoints = 418;

using spelltest::Entry;
using Buffs = std::map<int, int64_t>;

// A spell that passes construction, cast and impact straight to the character40 functions with a
// chosen id, so a test reaches the rules without going through the factory.
class Character40Probe final : public CSpell {
public:
    // Build reads the actor and its learned skills, so both must be in place before a probe is
    // made. Skills taught later do not change the entries it has set.
    Character40Probe(CBattle* battle, int id) : id_(id) { character40::Build(*this, battle, id, 1, id); }
    void OnCast() override { character40::Cast(*this, id_); }
    void OnImpact() override { character40::Impact(*this, id_); }

private:
    int id_;
};

// Fixture with character 40 in slot 0 acting against an enemy in slot 12. A test calls Prepare for
// skills and buffs, seeds the roll if one matters, and then makes a Probe and runs its step.
class Character40RulesTest : public spelltest::SpellGroupTest {
protected:
    Character40RulesTest() : SpellGroupTest("character40_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        CUnit* actor = Member(0, kCharacter);
        // Ample MP and TP keep a spell's price from deciding the usability results.
        actor->mp = 9999;
        actor->tp = 9999;
        Enemy(12);
        Act(0, kCharacter, 12);
        // Names the skills whose popups the tests count.
        NameThings({4062, 4063, 4064, 4065, 4066, 4067, 4068, 4069, 4076, 4077}, {});
    }
    // The actor knows exactly these skills and holds exactly these of its buffs; no popup is showing.
    void Prepare(const std::vector<int>& skills, const Buffs& actor) {
        Teach(kCharacter, skills);
        // Clears each buff these tests read on the actor before setting the wanted ones, so that
        // nothing carries over from the case before.
        for (int b : {40, 41, 42, 43, 44, 89, 90, 414, 415, 416, 417, kPoints})
            SetBuff(0, b, 0);
        for (const auto& [id, value] : actor)
            SetBuff(0, id, value, 4);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
            battle->targetFlags[slot] = 0;
    }
    CSpell& Probe(int id) {
        // The battle owns the probe, and making a new one destroys the one before. A reference
        // from an earlier call must not be used afterwards.
        battle->currentSpell = std::make_unique<Character40Probe>(battle, id);
        return *battle->currentSpell;
    }
    int NewPopups() { return static_cast<int>(Popups().size()); }
    // Seeds the generator so that the roll of `bound` made after `popupsFirst` popups satisfies `pass`.
    void RollAfterPopups(int popupsFirst, bool below, int64_t chance) {
        // A popup makes four draws of its own before the roll, so with a popup first the roll is
        // the fifth draw. The two cases are no popup and one popup. The wish must be possible: no
        // draw lies below a chance of 0, so such cases ask for a roll that is not below. The
        // chance is 64 bits wide because callers multiply it by very large point values.
        if (popupsFirst == 0)
            SeedWhere({99}, [&](const std::vector<int>& d) { return (d[0] < chance) == below; });
        else
            SeedWhere({80, 160, 50, 100, 99}, [&](const std::vector<int>& d) { return (d[4] < chance) == below; });
    }
};

// For 801 the skills add up: 4070 gives a chance of 40 with amount 100, 4071 adds 30 with no
// amount, and both make 70. Spell 802 has 80 without skills and 90 with 4062, while 803 expects
// 104 even with three of these skills known. The drain of 812 is 4, or 6 with 4078.
TEST_F(Character40RulesTest, ConstructorEntriesBySkills) {
    struct Case {
        int id;
        std::vector<int> skills;
        bool enemyActor;
        std::vector<Entry> effects;
        int cutIn, partyDrain;
    };
    const Case cases[] = {
        {801, {4070}, false, {{16, 100, 0, 40}}, CUTIN_NONE, 0},
        {801, {4071}, false, {{16, 0, 0, 30}}, CUTIN_NONE, 0},
        {801, {4070, 4071}, false, {{16, 100, 0, 70}}, CUTIN_NONE, 0},
        {801, {4070, 4071}, true, {}, CUTIN_NONE, 0},
        {802, {}, false, {{16, 100, 0, 80}}, CUTIN_NONE, 0},
        {802, {4062}, false, {{16, 100, 0, 90}}, CUTIN_NONE, 0},
        {803, {4062, 4070, 4071}, false, {{16, 100, 0, 104}}, CUTIN_NONE, 0},
        {804, {4070, 4071}, false, {{16, 100, 0, 70}}, CUTIN_NONE, 0},
        {805, {4064}, false, {}, CUTIN_MEDIUM, 0},
        {808, {4067}, false, {}, CUTIN_MEDIUM, 0},
        {809, {}, false, {{89, -80, 2, 10000}}, CUTIN_MEDIUM, 0},
        {810, {4076}, false, {{14, 20000, 0, 50}, {15, 10000, 0, 50}}, CUTIN_MEDIUM, 0},
        {811, {4077}, false, {}, CUTIN_MEDIUM, 0},
        {812, {}, false, {}, CUTIN_MEDIUM, 4},
        {812, {4078}, false, {}, CUTIN_MEDIUM, 6},
        {812, {4078}, true, {}, CUTIN_MEDIUM, 4},
        {813, {4078}, false, {}, CUTIN_MEDIUM, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " skills " << c.skills.size() << " enemy " << c.enemyActor);
        Teach(kCharacter, c.skills);
        // The enemy cases change only the unit id and keep slot 0. That alone must switch the
        // skill changes off, while 812 keeps its 4, which needs no skill.
        Act(0, c.enemyActor ? 101 : kCharacter, 12);
        const CSpell& s = Probe(c.id);
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        EXPECT_EQ(s.partyDrainPercent, c.partyDrain);
    }
}

TEST_F(Character40RulesTest, SkillHalvesTheMindDefenceOf804) {
    Teach(kCharacter, {});
    // The number is copied out, because the next Probe destroys this spell.
    const int plain = Probe(804).defense[1];
    Teach(kCharacter, {4057});
    EXPECT_EQ(Probe(804).defense[1], plain / 2);
}

// With 4063 each mark held adds 4 to the chance, whatever its value: 414 at 1 and 416 at 2 are two
// marks, so 80 becomes 88. Four marks on the 90 of 4062 give 106. For 810 it is 4076 that adds 14,
// from 50 to 64, and a mark without it adds nothing. A popup is expected only when a bonus is
// given.
TEST_F(Character40RulesTest, CastBonusesOfTheMarksAndTheAilments) {
    struct Case {
        int id;
        std::vector<int> skills;
        Buffs actor;
        std::vector<Entry> effects;
        int popups;
    };
    const Case cases[] = {
        {802, {4063}, {{414, 1}, {416, 2}}, {{16, 100, 0, 88}}, 1},
        {802, {4063, 4062}, {{414, 1}, {415, 1}, {416, 1}, {417, 1}}, {{16, 100, 0, 106}}, 1},
        {802, {4063}, {}, {{16, 100, 0, 80}}, 0},
        {802, {}, {{414, 1}, {415, 1}}, {{16, 100, 0, 80}}, 0},
        {803, {4063}, {{414, 1}, {415, 1}, {416, 1}, {417, 1}}, {{16, 100, 0, 120}}, 1},
        {810, {4076}, {}, {{14, 20000, 0, 64}, {15, 10000, 0, 64}}, 1},
        {810, {}, {{414, 1}}, {{14, 20000, 0, 50}, {15, 10000, 0, 50}}, 0},
        {801, {4063}, {{414, 1}}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " popups " << c.popups);
        Prepare(c.skills, c.actor);
        CSpell& s = Probe(c.id);
        s.OnCast();
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(NewPopups(), c.popups);
    }
}

// The push is 50 for each point, or 100 with 4069 as well, so three points take 5000 to 4850 or
// 4700, and a gauge of 300 stops at 0. Afterwards a roll below 7 (or 12) x points costs one point.
// 4069 alone does nothing, and neither does a target that was missed.
TEST_F(Character40RulesTest, GaugePushOf801) {
    struct Case {
        std::vector<int> skills;
        int64_t points;
        int flag, gauge;
        bool rollBelow; // the spend roll of 7 (12) x points
        int wantGauge;
        int64_t wantPoints;
        int popups;
    };
    // Low 32 bits 1: the test passes and the push is the whole value's; the spend of one leaves the cap of 8.
    constexpr int64_t kWide = (int64_t{1} << 32) + 1;
    constexpr int64_t kNegativeWide = -(int64_t{1} << 32) + 1;
    constexpr int64_t kFarBelow = -(int64_t{1} << 60) + 1; // 50 times it lies below the int64 range
    const Case cases[] = {
        {{4068}, 3, 100, 5000, true, 4850, 2, 1},
        {{4068}, 3, 100, 5000, false, 4850, 3, 1},
        {{4068, 4069}, 3, 100, 5000, true, 4700, 2, 1},
        {{4068, 4069}, 8, 100, 300, false, 0, 8, 1},
        {{4068}, 3, -1, 5000, true, 5000, 3, 0},
        {{4068}, 0, 100, 5000, false, 5000, 0, 0},
        {{4069}, 3, 100, 5000, true, 5000, 3, 0},
        {{4068}, kWide, 100, 5000, true, 0, 8, 1},
        // Low 32 bits 1 on a negative whole value: the push turns into a raise held to the int range, and the
        // chance below 0 spends nothing.
        {{4068}, kNegativeWide, 100, 5000, false, INT_MAX, kNegativeWide, 1},
        {{4068, 4069}, kNegativeWide, 100, 5000, false, INT_MAX, kNegativeWide, 1},
        {{4068}, kFarBelow, 100, 5000, false, INT_MAX, kFarBelow, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "points " << c.points << " gauge " << c.gauge);
        Prepare(c.skills, {{kPoints, c.points}});
        battle->targetFlags[12] = c.flag;
        battle->gauges[12] = c.gauge;
        const bool strong = c.skills.size() == 2;
        // Seeds the spend roll behind the popup's draws. The product is computed in 64 bits: seven
        // times the lowest point value still fits, twelve times would not, so that value is used
        // with 4068 alone.
        RollAfterPopups(c.popups, c.rollBelow, (strong ? 12 : 7) * c.points);
        // The probe is built after seeding, so the chosen roll comes at the right place only as
        // long as construction draws nothing.
        Probe(801).OnImpact();
        EXPECT_EQ(battle->gauges[12], c.wantGauge);
        // In the missed case the roll is seeded to succeed, so the unchanged 3 shows that a miss
        // spends nothing.
        EXPECT_EQ(battle->GetBuffValue(0, kPoints), c.wantPoints);
        EXPECT_EQ(NewPopups(), c.popups);
    }
}

// Each spell clears the mark before it and sets its own to 1, whatever the old value: 806 turns a
// 414 of 3 into a 415 of 1. If the roll succeeds, the skill lifts the points to 1, 3, 5 or 8 for
// 805 to 808. Points already at or above that level stay, and then no popup shows.
TEST_F(Character40RulesTest, ChainPassesTheMarkAndGrantsPoints) {
    struct Case {
        int id;
        std::vector<int> skills;
        Buffs actor;
        bool rollBelow;
        Buffs want; // marks 414..417 and points 418 afterwards (missing: 0)
        int popups;
    };
    const Case cases[] = {
        {805, {4064}, {}, true, {{414, 1}, {kPoints, 1}}, 1},
        {805, {4064}, {{kPoints, 2}}, true, {{414, 1}, {kPoints, 2}}, 0},
        {805, {}, {}, true, {{414, 1}}, 0},
        {806, {4065}, {{414, 1}, {kPoints, 1}}, true, {{415, 1}, {kPoints, 3}}, 1},
        {806, {4065}, {{414, 1}, {kPoints, 1}}, false, {{415, 1}, {kPoints, 1}}, 0},
        {806, {4065}, {{414, 1}, {kPoints, 3}}, true, {{415, 1}, {kPoints, 3}}, 0},
        {806, {}, {{414, 3}}, true, {{415, 1}}, 0},
        {807, {4066}, {{415, 1}, {kPoints, 4}}, true, {{416, 1}, {kPoints, 5}}, 1},
        {807, {4066}, {{415, 1}, {kPoints, 4}}, false, {{416, 1}, {kPoints, 4}}, 0},
        {808, {4067}, {{416, 1}, {kPoints, 0}}, true, {{417, 1}, {kPoints, 8}}, 1},
        {808, {4067}, {{416, 1}, {kPoints, 8}}, true, {{417, 1}, {kPoints, 8}}, 0},
        {809, {4067}, {{417, 5}, {kPoints, 2}}, false, {{417, 1}, {kPoints, 2}}, 0},
    };
    // The chance of the grant for 805 to 809, indexed by id - 805. The 0 for 809 stands for no
    // grant at all, so its case asks for a roll that is not below.
    const int chances[] = {100, 80, 60, 40, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " roll below " << c.rollBelow);
        Prepare(c.skills, c.actor);
        RollAfterPopups(0, c.rollBelow, chances[c.id - 805]);
        Probe(c.id).OnImpact();
        for (int b : {414, 415, 416, 417, kPoints}) {
            // A buff the case does not name must be 0, which also checks that the old mark is
            // gone.
            const int64_t want = c.want.count(b) ? c.want.at(b) : 0;
            EXPECT_EQ(Buff(0, b).value, want) << "buff " << b;
        }
        // Marks are given with no turns; a cleared mark keeps none.
        for (int b = 414; b <= 417; ++b)
            if (c.want.count(b) || c.actor.count(b)) {
                EXPECT_EQ(Buff(0, b).turns, 0) << "turns of " << b;
            }
        EXPECT_EQ(NewPopups(), c.popups);
    }
}

// The price is 1, 2, 3 or 4 points for 810 to 813, and the count stops at 0: 813 with three points
// ends at 0, not -1. The strengthening does not hang on that roll, as 811 with 4077 gives 20 even
// when its five points are kept.
TEST_F(Character40RulesTest, MandalaSpellsSpendPointsAndStrengthen) {
    struct Case {
        int id;
        std::vector<int> skills;
        int points;
        bool rollBelow;
        int wantPoints;
        int stat, taken, dealt; // buffs 40..44, 89 and 90 of the actor afterwards
    };
    const Case cases[] = {
        {810, {}, 1, true, 0, 0, 0, 0},          {810, {}, 3, false, 3, 0, 0, 0},
        {811, {}, 5, true, 3, 16, -16, 16},      {811, {4077}, 2, true, 0, 20, -20, 20},
        {811, {4077}, 5, false, 5, 20, -20, 20}, {812, {}, 6, true, 3, 0, 0, 0},
        {812, {}, 6, false, 6, 0, 0, 0},         {813, {}, 8, true, 4, 0, -20, 30},
        {813, {}, 3, true, 0, 0, -20, 30},
    };
    // The chance in percent that 810 to 813 spend their points, indexed by id - 810.
    const int chances[] = {25, 50, 75, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " points " << c.points << " roll below " << c.rollBelow);
        Prepare(c.skills, {{kPoints, c.points}});
        RollAfterPopups(0, c.rollBelow, chances[c.id - 810]);
        Probe(c.id).OnImpact();
        EXPECT_EQ(Buff(0, kPoints).value, c.wantPoints);
        // Points that run out must also lose the turns they were given by Prepare.
        if (c.wantPoints == 0) {
            EXPECT_EQ(Buff(0, kPoints).turns, 0);
        }
        for (int b = 40; b <= 44; ++b)
            EXPECT_EQ(Buff(0, b).value, c.stat) << "buff " << b;
        EXPECT_EQ(Buff(0, 89).value, c.taken);
        EXPECT_EQ(Buff(0, 90).value, c.dealt);
        if (c.taken != 0) {
            EXPECT_EQ(Buff(0, 89).turns, 1);
        }
    }
    // 810's edge: a roll of 24 spends its point, one of 25 keeps it.
    for (int roll : {24, 25}) {
        SCOPED_TRACE(testing::Message() << "810 roll " << roll);
        Prepare({}, {{kPoints, 3}});
        SeedWhere({99}, [&](const std::vector<int>& d) { return d[0] == roll; });
        Probe(810).OnImpact();
        EXPECT_EQ(Buff(0, kPoints).value, roll < 25 ? 2 : 3);
    }
}

// With 4077 the raise is 20: 90 stops at 100 instead of 110, and -50 rises to -30. The actor has
// no points here, so the raise does not need them.
TEST_F(Character40RulesTest, StatRaisesOf811KeepTheirCap) {
    Prepare({4077}, {{40, 90}, {44, -50}});
    Probe(811).OnImpact();
    EXPECT_EQ(Buff(0, 40).value, 100);
    EXPECT_EQ(Buff(0, 44).value, -30);
}

// Slots 0 and 1 get the buffs and 8 MP, while slot 4 of the same party and the enemy in slot 12
// get nothing.
TEST_F(Character40RulesTest, Spell813ReachesEveryFrontUnitOnly) {
    Member(1, 41)->mp = 95;
    Member(4, 42)->mp = 10;
    Prepare({}, {{kPoints, 8}});
    // Lowered from the fixture's 9999 so that the gain of 8 can be seen.
    battle->units[0]->mp = 20;
    Probe(813).OnImpact();
    for (int slot : {0, 1}) {
        EXPECT_EQ(Buff(slot, 89).value, -20) << slot;
        EXPECT_EQ(Buff(slot, 89).turns, 1) << slot;
        EXPECT_EQ(Buff(slot, 90).value, 30) << slot;
    }
    EXPECT_EQ(battle->units[0]->mp, 28);
    EXPECT_EQ(battle->units[1]->mp, 100); // kept within the maximum
    EXPECT_EQ(battle->units[4]->mp, 10);
    EXPECT_EQ(Buff(4, 89).value, 0);
    EXPECT_EQ(Buff(12, 90).value, 0);
}

// Each chain spell needs exactly the mark before it: holding 417 opens 809 and refuses 808. The
// mandala spells look at the points alone. 810 is refused at 1 and opens at 2, and 813 is refused
// at 7 and opens at 8, with no mark needed.
TEST_F(Character40RulesTest, ChainAndMandalaUsability) {
    struct Case {
        Buffs actor;
        std::vector<int> usable, refused;
    };
    const Case cases[] = {
        {{}, {}, {806, 807, 808, 809, 810, 811, 812, 813}},
        {{{414, 1}, {kPoints, 1}}, {806}, {807, 808, 809, 810}},
        {{{415, 1}, {kPoints, 2}}, {807, 810}, {806, 808, 811}},
        {{{416, 1}, {kPoints, 4}}, {808, 810, 811}, {807, 809, 812}},
        {{{417, 1}, {kPoints, 6}}, {809, 810, 811, 812}, {808, 813}},
        {{{kPoints, 7}}, {810, 811, 812}, {813}},
        {{{kPoints, 8}}, {810, 811, 812, 813}, {806}},
    };
    for (const Case& c : cases) {
        Prepare({}, c.actor);
        battle->units[0]->turnCount = 60;
        for (int id : c.usable) {
            // The check takes no spell argument, so the probe is made only to become the battle's
            // current spell.
            Probe(id);
            EXPECT_EQ(battle->CheckSpellUsable(), 0) << id;
        }
        for (int id : c.refused) {
            Probe(id);
            EXPECT_EQ(battle->CheckSpellUsable(), -1) << id;
        }
    }
}

// The limits hold for a plain AddBuff, without any spell: 7 + 3 ends at 8, and 8 - 9 ends at 0
// with no turns left.
TEST_F(Character40RulesTest, PointsAreKeptWithinZeroToEight) {
    Prepare({}, {{kPoints, 7}});
    battle->AddBuff(0, kPoints, 3, 0, 1);
    EXPECT_EQ(Buff(0, kPoints).value, 8);
    battle->AddBuff(0, kPoints, -9, 0, 1);
    EXPECT_EQ(Buff(0, kPoints).value, 0);
    EXPECT_EQ(Buff(0, kPoints).turns, 0);
}

} // namespace
