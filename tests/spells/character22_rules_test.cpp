// The numbers and rules of character 22's spells (441 to 450): entries, powers and action values by the acting
// character, the prepared-state cast rule, the turn-count rules, the weak-point MP of the battle's on-hit step, the
// time stop's price on its caster and the turn counts handed to the units hit.
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

using spelltest::Entry;
using spelltest::ExpectEffects;

constexpr int kCharacter = 22;
constexpr int kEnemyUnit = 101;

class Character22RulesTest : public spelltest::SpellGroupTest {
protected:
    Character22RulesTest() : SpellGroupTest("character22_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Member(0, kCharacter);
        Member(1, 21);
        for (int slot = 12; slot <= 14; ++slot)
            Enemy(slot);
        Act(0, kCharacter, 12);
        NameThings({3157, 3175, 3178, 3179, 3181}, {});
    }
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(kCharacter, skills); }
    // Only `hit` slots were hit (target flag 1); the others were missed (-1) or not targeted.
    void Hit(const std::vector<int>& hit) {
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
            battle->targetFlags[slot] = slot >= 12 ? -1 : 0;
        for (int slot : hit)
            battle->targetFlags[slot] = 1;
    }
};

// Rows: ATK power 100, DEF weight 50, ratio 100 + id % 10, action value 4000 + id, elements from id % 100.
TEST_F(Character22RulesTest, ConstructorsSetEntriesPowersAndActionValues) {
    struct Case {
        int id;
        std::vector<int> skills;
        int actorUnitId;
        int atk, ratio, actionValue;
        std::vector<Entry> effects; // every other entry stays empty
    };
    const Case cases[] = {
        {441, {}, kCharacter, 100, 101, 4441, {}},
        {441, {3180}, kCharacter, 133, 101, 7000, {}},
        {441, {3180}, kEnemyUnit, 100, 101, 4441, {}}, // an enemy has no record
        {442, {3179, 3184}, kCharacter, 100, 102, 4442, {{13, 10000, 0, 33}, {16, 10000, 0, 33}}},
        {443, {3188}, kCharacter, 100, 103, 4443, {}},
        {444, {3157, 3158}, kCharacter, 88, 156, 4444, {}},
        {445, {}, kEnemyUnit, 100, 105, 4445, {{44, 33, 0, 10000}}},
        {446, {3162}, kCharacter, 100, 106, 4446, {{44, 24, 0, 10000}}},
        {447, {}, kCharacter, 100, 107, 4447, {{11, 2400, 0, 1000}}},
        {447, {3175}, kCharacter, 100, 107, 4447, {{11, 3600, 0, 1000}}},
        {447, {3175}, kEnemyUnit, 100, 107, 4447, {{11, 2400, 0, 1000}}},
        {448, {}, kCharacter, 100, 108, 4448, {}},
        {449, {3178}, kCharacter, 100, 109, 4449, {}},
        {450, {}, kCharacter, 100, 100, 4450, {{363, 4, 0, 10000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " skills " << c.skills.size() << " unit "
                                        << c.actorUnitId);
        Teach(c.skills);
        battle->actorUnitId = c.actorUnitId;
        const CSpell& s = Make(c.id);
        EXPECT_EQ(s.power[0], c.atk);
        EXPECT_EQ(s.damageRatio, c.ratio);
        EXPECT_EQ(s.actionValue, c.actionValue);
        ExpectEffects(s, c.effects);
    }
}

TEST_F(Character22RulesTest, PreparedStateAddsElementSevenAndHalvesTheDefWeight) {
    struct Case {
        bool skill;
        int64_t prepared; // buff 363 on the actor
        bool enemyActor;
        int defWeight;
        bool applies;
        int halved;
    };
    const Case cases[] = {
        {true, 1, false, 50, true, 25},
        {true, 4, false, 75, true, 37},
        {true, 1, false, 1, true, 0},
        {false, 1, false, 50, false, 50},
        {true, 0, false, 50, false, 50},
        {true, 1, true, 50, false, 50},
        // The whole 64-bit value counts, not its low 32 bits.
        {true, int64_t{1} << 32, false, 50, true, 25},
    };
    for (int id : {441, 442, 443, 444, 447})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "spell " << id << " skill " << c.skill << " prepared " << c.prepared
                                            << " enemy " << c.enemyActor << " weight " << c.defWeight);
            Teach(c.skill ? std::vector<int>{3188} : std::vector<int>{});
            Member(0, kCharacter);
            SetBuff(0, 363, c.prepared, c.prepared);
            if (c.enemyActor) {
                Enemy(15);
                SetBuff(15, 363, c.prepared, c.prepared);
                Act(15, kEnemyUnit, 0);
            } else {
                Act(0, kCharacter, 12);
            }
            CSpell& s = Make(id);
            s.defense[0] = c.defWeight;
            const int element6 = s.elementFlags[6], mnd = s.defense[1];
            s.OnCast();
            EXPECT_EQ(s.elementFlags[6], c.applies ? 1 : element6);
            EXPECT_EQ(s.defense[0], c.halved);
            EXPECT_EQ(s.defense[1], mnd);
        }
}

// The battle's on-hit step: enemies 12 and 13 are hit; 12's lowest resistance is element 4 (flag 3, which rows 441
// and 442 carry), 13's is element 6, which they do not.
TEST_F(Character22RulesTest, WeakPointHitsGiveMpWithTheSkill) {
    struct Case {
        int id;
        bool skill;
        int64_t mpBefore, mpAfter;
    };
    const Case cases[] = {
        {441, true, 10, 13},  {442, true, 10, 16},
        {441, false, 10, 10}, {441, true, 99, 100}, // clamped to the maximum MP
        {443, true, 10, 10},                        // another spell of the character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " skill " << c.skill << " mp " << c.mpBefore);
        Teach(c.skill ? std::vector<int>{3184} : std::vector<int>{});
        FillPopups();
        battle->units[0]->mp = c.mpBefore;
        for (int slot : {12, 13}) {
            Enemy(slot);
            for (int stat = 10; stat <= 17; ++stat)
                battle->units[static_cast<size_t>(slot)]->stats[stat] = 100;
        }
        battle->units[12]->stats[13] = 50;
        battle->units[13]->stats[15] = 50;
        Hit({12, 13});
        Make(c.id);
        battle->ApplyOnHitPassives();
        EXPECT_EQ(battle->units[0]->mp, c.mpAfter);
    }
}

TEST_F(Character22RulesTest, TurnCountRulesOfTheActor) {
    struct Case {
        int id;
        std::vector<int> skills;
        int turns;
        int ratio, drain; // after the cast (drain added to the row's)
        Entry death;      // effect 16 after the cast
        int atkSpd;       // ATK and SPD percent after the impact
        int turnsAfter;   // the actor's turn count after the impact
        size_t popupsCast, popupsImpact;
    };
    const Case cases[] = {
        {444, {3158}, 0, 156, 0, {16, 0, 0, 0}, 0, 0, 0, 0},
        {444, {3158}, 1, 160, 0, {16, 0, 0, 0}, 0, 1, 0, 0},
        {444, {3158}, 2, 165, 1, {16, 0, 0, 0}, 0, 2, 0, 0},
        {444, {3158}, 10, 202, 5, {16, 0, 0, 0}, 0, 10, 0, 0},
        {444, {3157}, 5, 156, 0, {16, 0, 0, 0}, 0, 5, 0, 0},
        {444, {3157}, 6, 156, 0, {16, 1, 0, 60}, 2, 6, 0, 1},
        {444, {3157}, 20, 156, 0, {16, 1, 0, 60}, 30, 20, 0, 1},
        {441, {3181}, 3, 101, 0, {16, 0, 0, 0}, 0, 4, 0, 1},
        {441, {}, 3, 101, 0, {16, 0, 0, 0}, 0, 3, 0, 0},
        {442, {3179}, 4, 102, 0, {16, 10000, 0, 33}, 0, 4, 1, 0},
        {442, {3179}, 3, 102, 0, {16, 10000, 0, 33}, 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " skills " << c.skills.size() << " turns " << c.turns);
        Teach(c.skills);
        Member(0, kCharacter);
        battle->units[0]->turnCount = c.turns;
        CSpell& s = Make(c.id);
        const int drain = s.drainPercent;
        s.OnCast();
        EXPECT_EQ(s.damageRatio, c.ratio);
        EXPECT_EQ(s.drainPercent, drain + c.drain);
        const SpellEffectEntry& death = s.effects[16];
        EXPECT_EQ((std::vector<int>{death.amount, death.turns, death.chance}),
                  (std::vector<int>{c.death.amount, c.death.turns, c.death.chance}));
        EXPECT_EQ(Popups().size(), c.popupsCast);
        s.OnImpact();
        EXPECT_EQ(battle->GetBuff(0, 40), c.atkSpd);
        EXPECT_EQ(battle->GetBuff(0, 44), c.atkSpd);
        EXPECT_EQ(battle->units[0]->turnCount, c.turnsAfter);
        EXPECT_EQ(Popups().size(), c.popupsCast + c.popupsImpact);
    }
}

TEST_F(Character22RulesTest, SpeedAndTimeStopImpacts) {
    struct Case {
        int id;
        std::vector<int> skills;
        bool enemyActor;
        int turns;
        int speedAmount; // effect 44 after the impact
        int slowOnCaster;
    };
    const Case cases[] = {
        {446, {3162}, false, 10, 36, 0}, {446, {3162}, false, 9, 24, 0},   {446, {}, false, 12, 24, 0},
        {446, {3162}, true, 12, 24, 0},  {445, {}, false, 12, 33, 0},      {447, {}, false, 0, 0, 12000},
        {447, {3175}, false, 0, 0, 0},   {447, {3175}, true, 0, 0, 12000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " skills " << c.skills.size() << " enemy "
                                        << c.enemyActor << " turns " << c.turns);
        Teach(c.skills);
        const int slot = c.enemyActor ? 15 : 0;
        if (c.enemyActor) {
            Enemy(15);
            Act(15, kEnemyUnit, 0);
        } else {
            Member(0, kCharacter);
            Act(0, kCharacter, 12);
        }
        battle->units[static_cast<size_t>(slot)]->turnCount = c.turns;
        CSpell& s = Make(c.id);
        s.OnCast();
        s.OnImpact();
        EXPECT_EQ(s.effects[44].amount, c.speedAmount);
        EXPECT_EQ(battle->GetBuff(slot, 12), c.slowOnCaster);
    }
}

// Units 0, 1 (the actor's friend), 12 and 13 stand hit, 14 missed; with skill 3178 a roll below 50 gives 1 TP.
TEST_F(Character22RulesTest, HastenedUnitsTakeATurnAndTheActorMayGainTp) {
    struct Case {
        int id;
        bool skill;
        bool roll; // the chance succeeds
        int64_t tpBefore, tpAfter;
        size_t popups;
        int64_t maxTp = 0; // the actor's maximum TP in place of its own when not 0
    };
    const Case cases[] = {
        {448, true, true, 3, 3, 0},
        {449, false, true, 3, 3, 0},
        {449, true, true, 3, 4, 1},
        {449, true, false, 3, 3, 0},
        {449, true, true, 10, 10, 1}, // at the maximum TP
        // The gain holds at the top of the range instead of wrapping.
        {449, true, true, INT64_MAX, INT64_MAX, 1, INT64_MAX},
        {449, true, true, INT64_MAX, 10, 1},
    };
    const int64_t ownMaxTp = battle->units[0]->stats[STAT_MAX_TP];
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " skill " << c.skill << " roll " << c.roll << " tp "
                                        << c.tpBefore);
        Teach(c.skill ? std::vector<int>{3178} : std::vector<int>{});
        const int turns[] = {2, 5, 0, 7, 4};
        const int slots[] = {0, 1, 12, 13, 14};
        for (int i = 0; i < 5; ++i)
            battle->units[static_cast<size_t>(slots[i])]->turnCount = turns[i];
        battle->units[0]->stats[STAT_MAX_TP] = c.maxTp != 0 ? c.maxTp : ownMaxTp;
        battle->units[0]->tp = c.tpBefore;
        Hit({0, 1, 12, 13});
        CSpell& s = Make(c.id);
        SeedWhere({99}, [&](const std::vector<int>& d) { return (d[0] < 50) == c.roll; });
        s.OnImpact();
        EXPECT_EQ(battle->units[0]->tp, c.tpAfter);
        EXPECT_EQ(Popups().size(), c.popups);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(battle->units[static_cast<size_t>(slots[i])]->turnCount, turns[i] + (slots[i] == 14 ? 0 : 1))
                << "slot " << slots[i];
    }
}

} // namespace
