// The counter rules of character 4's spells 82 and 83: spell 82 spends one count of buff 300 (none under buff 301)
// and skills 2261 and 2263 may give counts back; spell 83 turns the count into ATK power at the cast (as 10 under
// buff 301) and with skill 2253 may add a count at the impact.
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Character4RulesTest : public spelltest::SpellGroupTest {
protected:
    Character4RulesTest() : SpellGroupTest("character4_rules", {}) {}

    // Character 4 (slot 1) or an enemy (slot 13) acts with the counter and the full state at the given values.
    CSpell& Cast(int spellId, int slot, const std::vector<int>& skills, int64_t counter, int64_t full) {
        for (int s = 0; s < UNIT_SLOT_COUNT; ++s)
            battle->units[s].reset();
        Teach(4, skills);
        if (slot < 12)
            Member(slot, 4);
        else
            Enemy(slot);
        Enemy(12);
        SetBuff(slot, 300, counter);
        SetBuff(slot, 301, full);
        Act(slot, slot < 12 ? 4 : 101, 12);
        CSpell& s = Make(spellId);
        FillPopups();
        return s;
    }
    // Seeds the generator so that the first draws of 0..99 are `rolls`.
    static void Rolls(const std::vector<int>& rolls) {
        if (rolls.empty()) return;
        for (uint32_t seed = 1; seed < 2000000; ++seed) {
            plat::SeedRand(seed);
            bool ok = true;
            for (int want : rolls)
                ok = ok && plat::Rand(99) == want;
            if (ok) {
                plat::SeedRand(seed);
                return;
            }
        }
        ADD_FAILURE() << "no seed";
    }
};

TEST_F(Character4RulesTest, Spell82SpendsACountAndSkillsGiveSomeBack) {
    struct Case {
        const char* what;
        int slot;
        std::vector<int> skills;
        int64_t counter, full;
        std::vector<int> rolls; // 2261's draws, then 2263's
        int64_t counterAfter;
    };
    const Case cases[] = {
        {"one spent", 1, {}, 3, 0, {}, 2},
        {"the last one", 1, {}, 1, 0, {}, 0},
        {"kept under the full state", 1, {}, 3, 1, {}, 3},
        {"2261 gives two", 1, {2261}, 5, 0, {19}, 6},
        {"2261 gives one", 1, {2261}, 5, 0, {20, 59}, 5},
        {"2261 gives none", 1, {2261}, 5, 0, {20, 60}, 4},
        {"2263 gives two, capped", 1, {2263}, 10, 0, {29}, 10},
        {"2263 gives one", 1, {2263}, 5, 0, {30, 89}, 5},
        {"2263 gives none", 1, {2263}, 5, 0, {30, 90}, 4},
        {"both give two", 1, {2261, 2263}, 5, 0, {0, 0}, 8},
        {"refunds under the full state", 1, {2263}, 9, 2, {0}, 10},
        {"an enemy spends without refunds", 13, {2261, 2263}, 3, 0, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = Cast(82, c.slot, c.skills, c.counter, c.full);
        Rolls(c.rolls);
        s.OnCast();
        s.OnImpact();
        EXPECT_EQ(Buff(c.slot, 300).value, c.counterAfter);
        EXPECT_EQ(Buff(c.slot, 301).value, c.full);
    }
}

TEST_F(Character4RulesTest, Spell83PowerByTheCountAndARefillBySkill) {
    struct Case {
        std::vector<int> skills;
        int64_t counter, full;
        int power0; // after the cast; the row gives 100, skill 2254's constructor row adds 8
    };
    const Case cases[] = {
        {{2254}, 1, 0, 105},
        {{2254}, 2, 0, 108},
        {{2254}, 7, 0, 123},
        {{2254}, 10, 0, 132},
        {{2254}, 0, 0, 108},
        {{2254}, 0, 1, 132},
        {{2254}, 3, 5, 132},
        {{}, 7, 0, 100},
        {{2254}, -4, 0, 108}, // a count below 1 gives nothing
        // The count is read as 32 bits; the full state by its whole value.
        {{2254}, (int64_t{1} << 32) + 5, 0, 117},
        {{2254}, 3, int64_t{1} << 32, 132},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "counter " << c.counter << " full " << c.full);
        CSpell& s = Cast(83, 1, c.skills, c.counter, c.full);
        s.OnCast();
        EXPECT_EQ(s.power[0], c.power0);
    }
    CSpell& enemy = Cast(83, 13, {2254}, 7, 1);
    enemy.OnCast();
    EXPECT_EQ(enemy.power[0], 100);

    struct Refill {
        std::vector<int> skills;
        int64_t counter;
        int roll;
        int64_t after;
    };
    const Refill refills[] = {
        {{2253}, 4, 49, 5},
        {{2253}, 4, 50, 4},
        {{2253}, 10, 0, 10},
        {{}, 4, 0, 4},
    };
    for (const Refill& r : refills) {
        SCOPED_TRACE(testing::Message() << "refill from " << r.counter << " roll " << r.roll);
        CSpell& s = Cast(83, 1, r.skills, r.counter, 0);
        Rolls({r.roll});
        s.OnImpact();
        EXPECT_EQ(Buff(1, 300).value, r.after);
    }
}

TEST_F(Character4RulesTest, Spell81ChangesNothingAtCastOrImpact) {
    CSpell& s = Cast(81, 1, {2253, 2254, 2261}, 5, 0);
    const std::vector<int> before = {s.power[0], s.range, s.mpCost, s.spellCt};
    s.OnCast();
    s.OnImpact();
    EXPECT_EQ((std::vector<int>{s.power[0], s.range, s.mpCost, s.spellCt}), before);
    EXPECT_EQ(Buff(1, 300).value, 5);
}

} // namespace
