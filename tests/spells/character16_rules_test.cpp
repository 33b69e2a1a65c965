// Character 16's spells 321 to 335: their numbers by the acting character or an enemy caster, and the rules they
// run at the cast and at the impact: summons into the empty enemy slots, the stack counter, the raise that grows
// with the summons, the stance switch, and nothing at all when the actor's slot is empty.
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using spelltest::Entry;
using spelltest::ExpectEffects;

constexpr int kSummoner = 16;
constexpr int kStacks = 347;

// The rules battle over a complete spell table (row id: action value 4000 + id, damage ratio 100 + id % 10, power
// ATK 100 and MAG 50): character 16 acts from slot 0 on the enemy in slot 12.
class Character16RulesTest : public spelltest::SpellGroupTest {
protected:
    Character16RulesTest() : SpellGroupTest("character16_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kSummoner);
        NameThings({2866, 2868, 2869, 2872, 2873, 2874, 2875, 2883}, {});
        CUnit* actor = Member(0, kSummoner, 1000, 1000);
        actor->level = 37;
        for (int stat = 3; stat <= 7; ++stat)
            actor->stats[stat] = 100 + stat;
        Enemy(12);
        Act(0, kSummoner, 12);
    }
    // The caster: character 16 on enemy 12, or enemy 7008 in slot 13 on member 0.
    void ActBy(bool enemy) {
        if (enemy) {
            Enemy(13)->unitId = 7008;
            Act(13, 7008, 0);
        } else {
            Act(0, kSummoner, 12);
        }
    }
    // Character 16 knows exactly these skills, and no popup is showing.
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(kSummoner, skills); }
    // The enemy slots 12..16 emptied, then `occupied` of them (from 12) holding plain enemies.
    void EnemySide(int occupied) {
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
            battle->units[slot].reset();
        for (int i = 0; i < occupied; ++i)
            Enemy(SLOT_ENEMY_FIRST + i);
    }
    CUnit* SummonAt(int slot, int unitId = 9999) {
        CUnit* unit = Enemy(slot);
        unit->unitId = unitId;
        return unit;
    }
    // The unit ids of the enemy slots 12..16 (0 for an empty slot).
    std::vector<int> EnemyIds() const {
        std::vector<int> ids;
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
            ids.push_back(battle->units[slot] ? battle->units[slot]->unitId : 0);
        return ids;
    }
    // The next Rand(99) gives `roll`.
    void NextRoll(int roll) {
        SeedWhere({99}, [&](const std::vector<int>& d) { return d[0] == roll; });
    }
};

TEST_F(Character16RulesTest, ConstructorsTakeTheRowThenSkillsOrTheEnemyCastersNumbers) {
    struct Case {
        int id;
        std::vector<int> skills;
        bool enemy; // cast by enemy 7008 (its numbers; skills never count)
        int cutIn, damageRatio, mag, actionValue;
        std::vector<Entry> effects; // every other entry stays empty
    };
    const std::vector<int> all = {2863, 2880};
    const Case cases[] = {
        {321, {}, false, CUTIN_SHORT, 101, 50, 4321, {}},
        {321, {2863}, false, CUTIN_SHORT, 125, 50, 4321, {}},
        {321, all, true, CUTIN_SHORT, 200, 66, 5988, {}},
        {322, {}, false, CUTIN_SHORT, 102, 50, 4322, {}},
        {322, {2880}, false, CUTIN_SHORT, 102, 50, 4322, {{12, 10000, 0, 50}}},
        {322, all, true, CUTIN_SHORT, 88, 132, 4400, {}},
        {323, all, false, CUTIN_SHORT, 103, 50, 4323, {}},
        {324, all, true, CUTIN_SHORT, 104, 50, 4324, {}},
        {325, {}, false, CUTIN_MEDIUM, 105, 50, 4325, {{11, 10000, 0, 88}}},
        {326, {}, false, CUTIN_MEDIUM, 106, 50, 4326, {{40, 20, 0, 10000}, {42, 20, 0, 10000}}},
        {327, {}, false, CUTIN_MEDIUM, 107, 50, 4327, {{41, 28, 0, 10000}, {43, 28, 0, 10000}}},
        {328, {}, true, CUTIN_MEDIUM, 108, 50, 4328, {{40, 20, 0, 10000}, {42, 20, 0, 10000}}},
        {329, {}, false, CUTIN_MEDIUM, 109, 50, 4329, {{41, 20, 0, 10000}, {43, 20, 0, 10000}}},
        {330, {}, false, CUTIN_SHORT, 100, 50, 4330, {{348, 1, 0, 10000}}},
        {331, {}, false, CUTIN_SHORT, 101, 50, 4331, {{349, 1, 0, 10000}}},
        {332, {}, false, CUTIN_SHORT, 102, 50, 4332, {}},
        {333, {}, false, CUTIN_SHORT, 103, 50, 4333, {}},
        {334, {}, false, CUTIN_MEDIUM, 104, 50, 4334, {}},
        {335, {}, false, CUTIN_LONG, 105, 50, 4335, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << (c.enemy ? " by an enemy" : ""));
        Teach(c.skills);
        ActBy(c.enemy);
        const CSpell& s = Make(c.id);
        EXPECT_EQ(SpellClassOf(c.id), c.id);
        EXPECT_EQ(s.spellId, c.id);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        EXPECT_EQ(s.damageRatio, c.damageRatio);
        EXPECT_EQ(s.power[0], 100);
        EXPECT_EQ(s.power[1], c.mag);
        EXPECT_EQ(s.actionValue, c.actionValue);
        ExpectEffects(s, c.effects);
    }
}

TEST_F(Character16RulesTest, SummonsTakeTheLowestEmptyEnemySlotOrFallBackToStacks) {
    struct Case {
        const char* name;
        int id;
        std::vector<int> skills;
        int occupied;                        // enemy slots from 12
        int roll;                            // what Rand(99) gives the impact's roll (when there is one)
        std::vector<int> ids;                // the enemy side afterwards
        std::vector<std::pair<int, int>> hp; // summon slot: HP and max HP (as hp * 10000 + max)
        int stacks;
    };
    const int S = 9999, E = 101;
    const Case cases[] = {
        {"332 triples HP and maximum", 332, {2859, 2858}, 1, 0, {E, S, 0, 0, 0}, {{13, 3000 * 10000 + 3000}}, 0},
        {"321 triples HP only", 321, {2859, 2865}, 1, 49, {E, S, 0, 0, 0}, {{13, 3000 * 10000 + 1000}}, 0},
        {"321 doubles with 2858", 321, {2858, 2864}, 2, 24, {E, E, S, 0, 0}, {{14, 2000 * 10000 + 1000}}, 0},
        {"321 chance 50, not 75", 321, {2864, 2865}, 1, 50, {E, 0, 0, 0, 0}, {}, 0},
        {"321 without a chance", 321, {2860}, 1, 0, {E, 0, 0, 0, 0}, {}, 0},
        {"321 full side, 1 stack", 321, {2865, 2860}, 5, 10, {E, E, E, E, E}, {}, 1},
        {"321 full side, no 2860", 321, {2865, 2861}, 5, 10, {E, E, E, E, E}, {}, 0},
        {"332 with 2859", 332, {2859}, 1, 0, {E, S, 0, 0, 0}, {{13, 3000 * 10000 + 3000}}, 0},
        {"333 twice", 333, {}, 1, 0, {E, S, S, 0, 0}, {{13, 10001000}, {14, 10001000}}, 0},
        {"333 one slot left, 1 stack", 333, {2860}, 4, 0, {E, E, E, E, S}, {{16, 10001000}}, 1},
        {"333 one slot left, 2 stacks", 333, {2860, 2861}, 4, 0, {E, E, E, E, S}, {{16, 10001000}}, 2},
        {"333 full side, 2 + 2 stacks", 333, {2860, 2861}, 5, 0, {E, E, E, E, E}, {}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Teach(c.skills);
        EnemySide(c.occupied);
        SetBuff(0, kStacks, 0);
        CSpell& s = Make(c.id);
        s.OnCast();
        NextRoll(c.roll);
        s.OnImpact();
        EXPECT_EQ(EnemyIds(), c.ids);
        for (const auto& [slot, hp] : c.hp) {
            const CUnit* summon = battle->units[slot].get();
            ASSERT_NE(summon, nullptr);
            EXPECT_EQ(summon->hp * 10000 + summon->stats[STAT_MAX_HP], hp) << "slot " << slot;
            EXPECT_EQ(summon->level, 37);
            for (int stat = 3; stat <= 7; ++stat)
                EXPECT_EQ(summon->stats[stat], 100 + stat);
        }
        EXPECT_EQ(battle->units[0]->buffs[kStacks].value, c.stacks);
    }
}

// A caster whose max HP is near the top of the 64-bit range: the tripled HP stops there instead of wrapping, and
// 332's raised maximum follows it.
TEST_F(Character16RulesTest, TripledSummonOfAHugeMaxHpStopsAtTheTop) {
    for (const int id : {321, 332}) {
        SCOPED_TRACE(id);
        Teach({2859, 2865});
        EnemySide(1);
        SetBuff(0, kStacks, 0);
        battle->units[0]->stats[STAT_MAX_HP] = INT64_MAX / 2;
        CSpell& s = Make(id);
        s.OnCast();
        NextRoll(0);
        s.OnImpact();
        const CUnit* summon = battle->units[13].get();
        ASSERT_NE(summon, nullptr);
        EXPECT_EQ(summon->hp, INT64_MAX);
        EXPECT_EQ(summon->stats[STAT_MAX_HP], id == 332 ? INT64_MAX : INT64_MAX / 2);
    }
}

TEST_F(Character16RulesTest, Spell332SummonsASecondTimeAQuarterOfTheTimeWithSkill2886) {
    // The first summon's spawn may draw numbers of its own, so the chance is counted over many seeds.
    for (const bool skill : {true, false}) {
        SCOPED_TRACE(skill);
        Teach(skill ? std::vector<int>{2886} : std::vector<int>{});
        int seconds = 0;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            EnemySide(1);
            CSpell& s = Make(332);
            plat::SeedRand(seed);
            s.OnImpact();
            const std::vector<int> ids = EnemyIds();
            ASSERT_EQ(ids[1], 9999);
            EXPECT_EQ(ids[2] == 0 || ids[2] == 9999, true);
            seconds += ids[2] == 9999 ? 1 : 0;
            if (ids[2] == 9999) {
                EXPECT_EQ(battle->units[14]->stats[STAT_MAX_HP], 1000);
            }
        }
        if (skill) {
            EXPECT_GT(seconds, 60);
            EXPECT_LT(seconds, 140);
        } else {
            EXPECT_EQ(seconds, 0);
        }
    }
}

TEST_F(Character16RulesTest, Spell321SacrificesTheLowestSummonForPowerAndGuards) {
    struct Case {
        const char* name;
        std::vector<int> skills;
        std::vector<int> summons; // slots holding a summon (9998 at slot 15 when listed)
        int killed;               // the slot marked for death, -1 none
        int mag;
        int actorGuard, allyGuard; // buff 89 on the actor (slot 0) and on the ally in slot 1
        std::vector<std::u16string> popups;
    };
    const Case cases[] = {
        {"no summon", {2866, 2867, 2868, 2869}, {}, -1, 50, 0, 0, {}},
        {"no skill 2866", {2867, 2868, 2869}, {13, 14}, -1, 50, 0, 0, {}},
        {"lowest of two", {2866}, {14, 15}, 14, 74, 0, 0, {u"S2866 L99"}},
        {"older kind counts", {2866, 2867}, {15}, 15, 114, 0, 0, {u"S2866 L99"}},
        {"actor guard", {2866, 2868}, {13}, 13, 74, -20, 0, {u"S2866 L99", u"S2868 L99"}},
        {"front guard", {2866, 2869}, {13}, 13, 74, -10, -10, {u"S2866 L99", u"S2869 L99", u"S2869 L99"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Teach(c.skills);
        EnemySide(1);
        for (int slot : c.summons)
            SummonAt(slot, slot == 15 ? 9998 : 9999);
        Member(1, 17);
        battle->units[2].reset();
        battle->units[3].reset();
        SetBuff(0, 89, 0);
        for (auto& row : battle->appliedBuffs)
            row[16] = 0;
        CSpell& s = Make(321);
        s.OnCast();
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
            EXPECT_EQ(battle->appliedBuffs[slot][16], slot == c.killed ? 1 : 0) << "slot " << slot;
        EXPECT_EQ(s.power[1], c.mag);
        EXPECT_EQ(battle->units[0]->buffs[89].value, c.actorGuard);
        EXPECT_EQ(battle->units[1]->buffs[89].value, c.allyGuard);
        EXPECT_EQ(Popups(), c.popups);
    }
}

// 322 and 323 at the cast: MAG +12 (2878) and the action value +1600 (2879); ATK +20 (2881) and the target's DEF
// share -25 (2882). The table's row gives ATK 100, MAG 50, DEF share 50; an enemy caster (7008) has no skills.
TEST_F(Character16RulesTest, Spell322And323CastRaiseTheirNumbersBySkills) {
    struct Case {
        const char* name;
        int id;
        std::vector<int> skills;
        bool enemy;
        int atk, mag, def, actionValue;
    };
    const std::vector<int> all = {2878, 2879, 2881, 2882};
    const Case cases[] = {
        {"322 without skills", 322, {2881, 2882}, false, 100, 50, 50, 4322},
        {"322 with 2878", 322, {2878}, false, 100, 62, 50, 4322},
        {"322 with 2879", 322, {2879}, false, 100, 50, 50, 5922},
        {"322 by enemy 7008", 322, all, true, 100, 132, 50, 4400},
        {"323 without skills", 323, {2878, 2879}, false, 100, 50, 50, 4323},
        {"323 with 2881", 323, {2881}, false, 120, 50, 50, 4323},
        {"323 with 2882", 323, {2882}, false, 100, 50, 25, 4323},
        {"323 with both", 323, {2881, 2882}, false, 120, 50, 25, 4323},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Teach(c.skills);
        ActBy(c.enemy);
        CSpell& s = Make(c.id);
        s.OnCast();
        EXPECT_EQ((std::vector<int>{s.power[0], s.power[1], s.defense[0], s.actionValue}),
                  (std::vector<int>{c.atk, c.mag, c.def, c.actionValue}));
    }
}

TEST_F(Character16RulesTest, StackSpellsSpendTheirStacks) {
    struct Case {
        const char* name;
        int id;
        std::vector<int> skills;
        int64_t stacks;
        int roll;
        int ratio;    // after the cast
        int64_t left; // stacks after the impact
        bool popup;
    };
    constexpr int64_t kPastInt = int64_t{1} << 32;
    const Case cases[] = {
        {"324 spends all", 324, {}, 4, 99, 104 + 200, 0, false},
        {"324 with 2883 spends at 66", 324, {2883}, 4, 66, 104 + 200, 0, false},
        {"324 with 2883 keeps at 67", 324, {2883}, 4, 67, 104 + 200, 4, true},
        {"324 without stacks", 324, {2883}, 0, 99, 104, 0, false},
        {"325 five lose two", 325, {}, 5, 0, 105, 3, false},
        {"325 one stays", 325, {}, 1, 0, 105, 1, false},
        // The stacks are read whole: past the 32-bit range they count though their low 32 bits are 0.
        {"324 past the 32-bit range", 324, {}, kPastInt, 99, INT_MAX, 0, false},
        {"325 past the 32-bit range halves to the cap", 325, {}, kPastInt, 0, 105, 5, false},
        {"328 spends two", 328, {}, 3, 0, 108, 1, false},
        {"329 floors at 0", 329, {}, 1, 0, 109, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Teach(c.skills);
        SetBuff(0, kStacks, c.stacks);
        CSpell& s = Make(c.id);
        s.OnCast();
        EXPECT_EQ(s.damageRatio, c.ratio);
        NextRoll(c.roll);
        s.OnImpact();
        EXPECT_EQ(battle->units[0]->buffs[kStacks].value, c.left);
        EXPECT_EQ(Popups().size(), c.popup ? 1u : 0u);
    }
}

TEST_F(Character16RulesTest, RaisesGrowWithSummonsAndShareWithTheReserve) {
    struct Case {
        const char* name;
        int id;
        std::vector<int> skills;
        int summons;
        int first, second; // the two effect entries raised
        int amount;        // of both after the impact
        int reserve;       // what the reserve unit gains of both (0: nothing)
        bool popup;
    };
    const Case cases[] = {
        {"326 by two summons", 326, {2872}, 2, 40, 42, 30, 0, true},
        {"326 without 2872", 326, {2874, 2873}, 2, 40, 42, 20, 0, false},
        {"327 by three summons", 327, {2874}, 3, 41, 43, 49, 0, true},
        {"327 without summons", 327, {2874}, 0, 41, 43, 28, 0, false},
        {"328 shares half", 328, {2872, 2873}, 2, 40, 42, 30, 15, true},
        {"328 shares a third", 328, {2872}, 1, 40, 42, 25, 8, true},
        {"329 half of the base", 329, {2875}, 0, 41, 43, 20, 10, false},
        {"329 by one summon", 329, {2874}, 1, 41, 43, 27, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Teach(c.skills);
        EnemySide(1);
        for (int i = 0; i < c.summons; ++i)
            SummonAt(13 + i, i % 2 ? 9998 : 9999);
        SetBuff(0, kStacks, 5);
        Member(5, 17);
        CSpell& s = Make(c.id);
        s.OnCast();
        s.OnImpact();
        EXPECT_EQ(s.effects[c.first].amount, c.amount);
        EXPECT_EQ(s.effects[c.second].amount, c.amount);
        EXPECT_EQ(battle->units[5]->buffs[c.first].value, c.reserve);
        EXPECT_EQ(battle->units[5]->buffs[c.second].value, c.reserve);
        EXPECT_EQ(battle->units[0]->buffs[kStacks].value, c.id >= 328 ? 3 : 5);
        EXPECT_EQ(Popups().size(), c.popup ? 1u : 0u);
    }
}

TEST_F(Character16RulesTest, StanceSpellsSwitchOffThenOnAgain) {
    // The stance is read whole: past the 32-bit range it is on though its low 32 bits are 0.
    for (const int64_t held : {int64_t{1}, int64_t{1} << 32})
        for (int id : {330, 331}) {
            SCOPED_TRACE(::testing::Message() << id << " from " << held);
            const int buff = id == 330 ? 348 : 349;
            Member(1, 17);
            SetBuff(1, buff, held);
            Act(0, kSummoner, 1);
            std::vector<int64_t> values;
            for (int cast = 0; cast < 2; ++cast) {
                CSpell& s = Make(id);
                s.OnCast();
                s.OnImpact();
                for (int& flag : battle->targetFlags)
                    flag = 0;
                battle->targetFlags[1] = 100;
                battle->ApplySpellEffects();
                values.push_back(battle->GetBuff(1, buff) >= 1);
            }
            EXPECT_EQ(values, (std::vector<int64_t>{0, 1})); // in the stance: off, then on
        }
}

TEST_F(Character16RulesTest, RulesSkipThemselvesWhenTheActorOrTargetSlotIsEmpty) {
    Teach({2859, 2860, 2861, 2864, 2865, 2866, 2867, 2869, 2872, 2873, 2878, 2879, 2881, 2882, 2883, 2886});
    EnemySide(1);
    SummonAt(13);
    Member(5, 17);
    for (int id = 321; id <= 335; ++id) {
        SCOPED_TRACE(id);
        battle->units[0].reset();
        Act(0, kSummoner, id == 330 || id == 331 ? 2 : 12);
        CSpell& s = Make(id);
        const int ratio = s.damageRatio, mag = s.power[1];
        NextRoll(0);
        s.OnCast();
        s.OnImpact();
        EXPECT_EQ(s.damageRatio, ratio);
        EXPECT_EQ(s.power[1], mag);
        EXPECT_EQ(EnemyIds(), (std::vector<int>{101, 9999, 0, 0, 0}));
        EXPECT_EQ(battle->appliedBuffs[13][16], 0);
        EXPECT_EQ(battle->units[5]->buffs[40].value, 0);
        if (id == 330 || id == 331) {
            // An empty target: the stance entry stays as built.
            Member(0, kSummoner);
            CSpell& t = Make(id);
            t.OnImpact();
            EXPECT_EQ(t.effects[id == 330 ? 348 : 349].amount, 1);
        }
    }
}

} // namespace
