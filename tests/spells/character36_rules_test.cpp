// The rules of character 36's spells (721..731): the effect entries, the cast rules on the counters, the speed buff
// and a powered-up target, 729's share and refunds, the impact rules on the counters, the tags and the target's
// damage buffs, and the usability gates on buffs 401 and 402.
#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CUnit.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kCharacter = 36;

using spelltest::Entry;
using Buffs = std::map<int, int64_t>;

class Character36RulesTest : public spelltest::SpellGroupTest {
protected:
    Character36RulesTest() : SpellGroupTest("character36_rules", {}) {}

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
        NameThings({3881, 3883, 3884, 3885, 3886, 3887}, {});
    }
    // The actor knows exactly these skills; the counters, stat and damage buffs and tags of the four units are
    // cleared, then those listed are set.
    void Prepare(const std::vector<int>& skills, const std::map<int, Buffs>& bySlot,
                 const std::map<int, std::vector<int>>& tags = {}) {
        Teach(kCharacter, skills);
        for (int slot : {0, 1, 12, 13}) {
            for (int b : {40, 41, 42, 43, 44, 45, 46, 89, 90, 401, 402})
                SetBuff(slot, b, 0);
            for (int& tag : battle->units[slot]->tags)
                tag = 0;
        }
        for (const auto& [slot, buffs] : bySlot)
            for (const auto& [id, value] : buffs)
                SetBuff(slot, id, value);
        for (const auto& [slot, list] : tags)
            for (int tag : list)
                battle->units[slot]->tags[tag] = 1;
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
            battle->pendingDamage[slot] = 0;
    }
    int Usability(int id) {
        CSpell& s = Make(id);
        s.mpCost = 0;
        s.tpCost = 0;
        s.castTurnMultiple = 0;
        s.castTurnMin = 0;
        return battle->CheckSpellUsable();
    }
};

TEST_F(Character36RulesTest, ConstructorValues) {
    struct Case {
        int id;
        std::vector<int> skills;
        std::vector<Entry> effects;
    };
    const Case cases[] = {
        {721, {3881}, {}},
        {722, {}, {}},
        {722, {3882}, {{13, 100, 0, 100}, {41, -25, 0, 100}}},
        {723, {3883}, {}},
        {724, {}, {}},
        {724, {3884}, {{44, -15, 0, 100}, {46, -15, 0, 100}}},
        {725, {}, {{16, 100, 0, 60}}},
        {726, {}, {{16, 100, 0, 99}}},
        {727, {}, {{13, 100, 0, 40}}},
        {728, {}, {{11, 3000, 0, 50}, {13, 100, 0, 50}}},
        {728, {3888}, {{11, 6000, 0, 100}, {13, 100, 0, 50}}},
        {729, {3889}, {}},
        {730, {}, {{401, 2, 0, 10000}}},
        {731, {}, {{402, 2, 0, 10000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Teach(kCharacter, c.skills);
        const CSpell& s = Make(c.id);
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.cutInLevel, CUTIN_NONE);
    }
    // The preview of another character finds no skill 3882 on the actor's record.
    Teach(kCharacter, {3882});
    battle->actorUnitId = 101;
    spelltest::ExpectEffects(Make(722), {});
}

TEST_F(Character36RulesTest, CastRules) {
    struct Case {
        int id;
        std::vector<int> skills;
        std::map<int, Buffs> buffs;
        int atkUp, magUp, ratioUp, defUp;
        std::vector<std::u16string> popups;
    };
    const Case cases[] = {
        // Speed raises the ATK share: 5 / 3 + 16 and 5 / 2 + 12; nothing at 0 or without the spell's own skill.
        {723, {3883}, {{0, {{44, 5}}}}, 17, 0, 0, 0, {u"S3883 L99"}},
        {723, {3883}, {{0, {{44, -5}}}}, 0, 0, 0, 0, {}},
        {724, {3884}, {{0, {{44, 5}}}}, 14, 0, 0, 0, {u"S3884 L99"}},
        {724, {3883}, {{0, {{44, 5}}}}, 0, 0, 0, 0, {}},
        // A powered-up target: one popup for either change or both.
        {725, {3885}, {{12, {{90, 1}}}}, 0, 40, 0, 0, {u"S3885 L99"}},
        {725, {3885}, {{12, {{89, -1}}}}, 0, 0, 66, 0, {u"S3885 L99"}},
        {725, {3885}, {{12, {{90, 1}, {89, -1}}}}, 0, 40, 66, 0, {u"S3885 L99"}},
        {725, {3885}, {{12, {{89, 1}}}, {0, {{90, 5}}}}, 0, 0, 0, 0, {}},
        {725, {}, {{12, {{90, 1}, {89, -1}}}}, 0, 0, 0, 0, {}},
        {726, {3886}, {{12, {{90, 1}, {89, -1}}}}, 0, 50, 88, 0, {u"S3886 L99"}},
        {726, {3885}, {{12, {{90, 1}, {89, -1}}}}, 0, 0, 0, 0, {}},
        // Buff 402 lowers the DEF share, read only.
        {727, {3887}, {{0, {{402, 5}}}}, 0, 0, 0, -42, {u"S3887 L99"}},
        {727, {3887}, {{0, {{402, 1}}}}, 0, 0, 0, -18, {u"S3887 L99"}},
        {727, {3887}, {}, 0, 0, 0, 0, {}},
        {727, {}, {{0, {{402, 5}}}}, 0, 0, 0, 0, {}},
        // Buff 401 without the skill, or the skill without buff 401.
        {721, {}, {{0, {{401, 3}}}}, 0, 0, 0, 0, {}},
        {721, {3881}, {}, 0, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Prepare(c.skills, c.buffs);
        CSpell& s = Make(c.id);
        const int atk = s.power[0], mag = s.power[1], ratio = s.damageRatio, def = s.defense[0];
        s.OnCast();
        EXPECT_EQ(s.power[0] - atk, c.atkUp);
        EXPECT_EQ(s.power[1] - mag, c.magUp);
        EXPECT_EQ(s.damageRatio - ratio, c.ratioUp);
        EXPECT_EQ(s.defense[0] - def, c.defUp);
        EXPECT_EQ(Popups(), c.popups);
        EXPECT_EQ(battle->GetBuff(0, 402), c.buffs.count(0) && c.buffs.at(0).count(402) ? c.buffs.at(0).at(402) : 0);
    }
}

// 721's raise is drawn from 0 to 20 times buff 401's whole value (its low 32 bits make the test).
TEST_F(Character36RulesTest, CastRaiseOf721IsDrawnFromTheCounter) {
    for (const int64_t counter : {int64_t{1}, int64_t{3}, int64_t{5}, (int64_t{1} << 32) + 1}) {
        SCOPED_TRACE(counter);
        Prepare({3881}, {{0, {{401, counter}}}});
        CSpell& s = Make(721);
        const int ratio = s.damageRatio;
        const std::vector<int> draw = Peek(static_cast<uint32_t>(721 + counter), {SaturateInt(20 * counter)});
        s.OnCast();
        EXPECT_EQ(s.damageRatio - ratio, draw[0]);
        EXPECT_EQ(Popups(), std::vector<std::u16string>{u"S3881 L99"});
    }
}

// 729 spends one of each counter, passes the actor's stat buffs of 2 or more on at the skill's share and may win
// each counter back at the skill's chance.
TEST_F(Character36RulesTest, CastOf729) {
    struct Case {
        std::vector<int> skills;
        int atk, mag, spd;       // the actor's buffs 40, 42, 44
        int atkTo, magTo, spdTo; // what the target receives
        int refundChance;
    };
    const Case cases[] = {
        {{}, 30, 2, 1, 15, 1, 0, 0},
        {{3889}, 30, -10, 2, 16, 0, 1, 10},
        {{3889, 3890}, 30, 0, 0, 18, 0, 0, 16},
        {{3891}, 30, 100, 0, 19, 66, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Prepare(c.skills, {{0, {{401, 1}, {402, 1}, {40, c.atk}, {42, c.mag}, {44, c.spd}}}});
        CSpell& s = Make(729);
        // Both refund rolls draw 99 and fail, whatever the chance.
        SeedWhere({99, 99}, [](const std::vector<int>& d) { return d[0] == 99 && d[1] == 99; });
        s.OnCast();
        EXPECT_EQ(battle->GetBuff(0, 401), 0);
        EXPECT_EQ(battle->GetBuff(0, 402), 0);
        EXPECT_EQ(battle->GetBuff(12, 40), c.atkTo);
        EXPECT_EQ(battle->GetBuff(12, 42), c.magTo);
        EXPECT_EQ(battle->GetBuff(12, 44), c.spdTo);
        EXPECT_EQ(battle->GetBuff(0, 40), c.atk); // the actor keeps its own
        EXPECT_TRUE(Popups().empty());
        // Both rolls just under the chance win both counters back.
        if (c.refundChance > 0) {
            const int chance = c.refundChance;
            Prepare(c.skills, {{0, {{401, 1}, {402, 1}}}});
            CSpell& again = Make(729);
            SeedWhere({99, 99}, [&](const std::vector<int>& d) { return d[0] == chance - 1 && d[1] == chance - 1; });
            again.OnCast();
            EXPECT_EQ(battle->GetBuff(0, 401), 1);
            EXPECT_EQ(battle->GetBuff(0, 402), 1);
        }
    }
}

TEST_F(Character36RulesTest, ImpactRules) {
    struct Case {
        int id;
        std::vector<int> skills;
        std::map<int, Buffs> buffs;
        std::map<int, std::vector<int>> tags;
        std::map<int, int64_t> pending, pendingAfter; // by slot
        std::map<int, Buffs> buffsAfter;
    };
    const Case cases[] = {
        // Tag 4: +66 % of positive damage, on every occupied slot whatever its side; 1 stays 1.
        {721, {}, {}, {{12, {4}}, {1, {4}}}, {{12, 100}, {13, 100}, {1, 3}}, {{12, 166}, {13, 100}, {1, 4}}, {}},
        {722,
         {},
         {{0, {{401, 3}}}},
         {{12, {4}}, {13, {4}}},
         {{12, 1}, {13, -50}},
         {{12, 1}, {13, -50}},
         {{0, {{401, 0}}}}},
        {723,
         {},
         {{0, {{401, 5}}}},
         {{12, {5}}},
         {{12, 100}, {13, 100}},
         {{12, 150}, {13, 100}},
         {{0, {{401, 5}, {44, 12}}}}},
        {724,
         {},
         {{0, {{401, 2}}}},
         {{12, {5}}},
         {{12, 100}, {13, 3}},
         {{12, 166}, {13, 3}},
         {{0, {{401, 0}, {44, 0}}}}},
        {725,
         {},
         {{0, {{402, 4}}}},
         {{12, {10}}, {13, {10}}},
         {{12, 100}, {13, -50}},
         {{12, 200}, {13, -50}},
         {{0, {{402, 5}}}}},
        // 3885 takes a quarter of big enough damage buffs for the actor.
        {725,
         {3885},
         {{0, {{402, 5}}}, {12, {{90, 10}, {89, -10}}}},
         {},
         {},
         {},
         {{0, {{402, 5}, {90, 2}, {89, -2}}}, {12, {{90, 8}, {89, -8}}}}},
        {725, {3885}, {{12, {{90, 3}, {89, -3}}}}, {}, {}, {}, {{0, {{90, 0}, {89, 0}}}, {12, {{90, 3}, {89, -3}}}}},
        {725, {3885}, {{12, {{90, 4}}}}, {}, {}, {}, {{0, {{90, 1}}}, {12, {{90, 3}}}}},
        {726,
         {},
         {{0, {{402, 5}}}},
         {{12, {11}}, {13, {10}}},
         {{12, 100}, {13, 7}},
         {{12, 200}, {13, 14}},
         {{0, {{402, 3}}}}},
        // 3886 gives half to every front-row unit and takes it from the target.
        {726,
         {3886},
         {{0, {{402, 2}}}, {12, {{90, 10}, {89, -9}}}},
         {},
         {},
         {},
         {{0, {{402, 0}, {90, 5}, {89, -4}}}, {1, {{90, 5}, {89, -4}}}, {12, {{90, 5}, {89, -5}}}}},
        {726, {3886}, {{12, {{90, 3}}}}, {}, {}, {}, {{0, {{90, 0}}}, {12, {{90, 3}}}}},
        {727,
         {},
         {{0, {{402, 3}}}},
         {{12, {9}}, {13, {10}}},
         {{12, 100}, {13, 100}},
         {{12, 166}, {13, 100}},
         {{0, {{402, 3}}}}},
        // A unit with both tags 9 and 10 rises once.
        {728,
         {},
         {{0, {{402, 5}}}},
         {{12, {9, 10}}, {13, {10}}},
         {{12, 100}, {13, 100}},
         {{12, 166}, {13, 166}},
         {{0, {{402, 2}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Prepare(c.skills, c.buffs, c.tags);
        for (const auto& [slot, amount] : c.pending)
            battle->pendingDamage[slot] = amount;
        CSpell& s = Make(c.id);
        s.OnImpact();
        for (const auto& [slot, amount] : c.pendingAfter)
            EXPECT_EQ(battle->pendingDamage[slot], amount) << "slot " << slot;
        for (const auto& [slot, buffs] : c.buffsAfter)
            for (const auto& [id, value] : buffs)
                EXPECT_EQ(battle->GetBuff(slot, id), value) << "slot " << slot << " buff " << id;
        EXPECT_TRUE(Popups().empty());
    }
}

TEST_F(Character36RulesTest, CountersGateTheSpenders) {
    struct Case {
        int id, counterA, counterB;
        bool usable;
    };
    const Case cases[] = {
        {722, 2, 5, false}, {722, 3, 0, true},  {724, 1, 5, false}, {724, 2, 0, true},  {726, 5, 1, false},
        {726, 0, 2, true},  {728, 5, 2, false}, {728, 0, 3, true},  {729, 1, 0, false}, {729, 0, 1, false},
        {729, 1, 1, true},  {721, 0, 0, true},  {723, 0, 0, true},  {725, 0, 0, true},  {727, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Prepare({}, {{0, {{401, c.counterA}, {402, c.counterB}}}});
        EXPECT_EQ(Usability(c.id), c.usable ? USABILITY_USABLE : USABILITY_BLOCKED);
    }
}

// The effect entries of 730/731 fill the counters of the units hit, up to the cap of 5.
TEST_F(Character36RulesTest, FillersStopAtTheCap) {
    for (const int id : {730, 731}) {
        const int counter = id == 730 ? 401 : 402;
        for (const auto& [before, after] : std::vector<std::pair<int, int>>{{0, 2}, {4, 5}, {5, 5}}) {
            SCOPED_TRACE(testing::Message() << id << " from " << before);
            Prepare({}, {{1, {{counter, before}}}});
            battle->AddBuff(1, counter, Make(id).effects[counter].amount, 0, 1);
            EXPECT_EQ(battle->GetBuff(1, counter), after);
        }
    }
}

} // namespace
