// Character 47's cast and impact rules: the stock every spell spends and the command list that withholds them below
// 0, the marks 456/457, the stat-down strikes 958/959, the stats 944/945 take and 949/950 turn round, the stock 948
// feeds, and the skill rules of 946, 947 and 951.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Drives one spell at a time through a small fixed battle and checks the buffs, pending damage and
// popups it leaves behind. The actor sits in slot 0 and enemies in slots 12 and 13. A test is
// mostly a table whose neighbouring rows sit on either side of a threshold. A row goes through
// Prepare, then its buffs and hit flags are set, then Make builds the spell, and OnCast or
// OnImpact is called directly. Prepare itself resets only flags and pending damage, so a row has
// to set the buffs it depends on.
constexpr const char* kCharacter47RuleSounds[] = {"00941.ogg", "00942.ogg", "00944.ogg", "00945.ogg", "00946.ogg",
                                                  "00947.ogg", "00948.ogg", "00949.ogg", "00950.ogg", "00951.ogg",
                                                  "00952.ogg", "00958.ogg", "00959.ogg"};
constexpr int kCharacter = 47;
// Buff id on the actor whose value is the stock; it may go negative.
constexpr int kStock = 455;

class Character47RulesTest : public spelltest::SpellGroupTest {
protected:
    Character47RulesTest() : SpellGroupTest("character47_rules", kCharacter47RuleSounds) {}

    // The base set-up has to run first, since the members, enemies and acting slot are placed on
    // top of it. Unlearn comes before the tests teach their own skills, so a skill counts only
    // when a row lists it.
    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        actor_ = Member(0, kCharacter);
        actor_->mp = 100;
        actor_->tp = 10;
        Enemy(12);
        Enemy(13);
        Act(0, kCharacter, 12);
        // Names for skills and buffs that appear in popups, so that tests can compare texts such
        // as S4413 L99 or B40B7 L97.
        NameThings({4410, 4411, 4413, 4420, 4427, 4428, 4431, 4433, 4434}, {40, 41, 44, 7});
    }
    // The actor knows exactly these skills; no unit is marked or hurt, no popup shows.
    void Prepare(const std::vector<int>& skills) {
        Teach(kCharacter, skills);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
        }
    }
    // The spell with no cost or turn condition of its own, so that only its buff gates decide.
    void MakeFree(int id) {
        CSpell& s = Make(id);
        s.mpCost = 0;
        s.tpCost = 0;
        s.castTurnMultiple = 0;
        s.castTurnMin = 0;
    }
    // Counts popups whose whole text matches, so a different level or name does not count. Tests
    // use it to tell one popup from none or from a repeat.
    int Count(const std::u16string& text) {
        int n = 0;
        for (const std::u16string& p : Popups())
            n += p == text ? 1 : 0;
        return n;
    }

    // The unit in slot 0. A test that empties the slot must fetch it again through Member before
    // going on.
    CUnit* actor_ = nullptr;
};

// Every stock spell spends its share at the impact, below 0 if need be; the command list then withholds it.
TEST_F(Character47RulesTest, StockSpentAndSpellsWithheldBelowZero) {
    const struct {
        int id, cost;
    } cases[] = {{941, 16}, {942, 16}, {944, 25}, {945, 40}, {946, 33}, {949, 25}, {950, 60}, {951, 16}, {952, 56}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Prepare({});
        // A stock of 10 is less than every cost in the table, so each impact ends below 0: 941
        // gives 10 - 16 = -6, and 950 gives 10 - 60 = -50.
        SetBuff(0, kStock, 10);
        SetBuff(0, 456, 2);
        Make(c.id).OnImpact();
        EXPECT_EQ(Buff(0, kStock).value, 10 - c.cost);
        // The impact of 942 uses up mark 456, so the mark is put back. Otherwise the -1 below
        // could come from the missing mark and not from the negative stock.
        SetBuff(0, 456, 2);
        MakeFree(c.id);
        EXPECT_EQ(battle->CheckSpellUsable(), -1);
        // A stock of exactly 0 is still enough: the check refuses only values below it, whatever
        // the spell will cost.
        SetBuff(0, kStock, 0);
        MakeFree(c.id);
        EXPECT_EQ(battle->CheckSpellUsable(), 0);
    }
    // 942 also needs mark 456.
    SetBuff(0, 456, 0);
    // The stock is still 0 from the last pass, which is enough for 942, so the missing mark alone
    // explains the refusal.
    MakeFree(942);
    EXPECT_EQ(battle->CheckSpellUsable(), -1);
}

// 941 carries mark 456 as an effect and wipes 457, value and turns, at its impact. 942 has no
// effects of its own: its impact moves the value of 456 into 457 and clears 456. Both still pay 16
// from the stock, 10 to -6 and 20 to 4.
TEST_F(Character47RulesTest, MarksOf941And942) {
    Prepare({});
    CSpell& s941 = Make(941);
    spelltest::ExpectEffects(s941, {{456, 4, 0, 10000}});
    SetBuff(0, kStock, 10);
    SetBuff(0, 457, 3, 2);
    SetBuff(0, 456, 0);
    s941.OnImpact();
    EXPECT_EQ(Buff(0, 457).value, 0);
    EXPECT_EQ(Buff(0, 457).turns, 0);
    EXPECT_EQ(Buff(0, kStock).value, -6);

    SetBuff(0, kStock, 20);
    SetBuff(0, 456, 3, 2);
    CSpell& s942 = Make(942);
    spelltest::ExpectEffects(s942, {});
    s942.OnImpact();
    EXPECT_EQ(Buff(0, 457).value, 3);
    EXPECT_EQ(Buff(0, 456).value, 0);
    EXPECT_EQ(Buff(0, 456).turns, 0);
    EXPECT_EQ(Buff(0, kStock).value, 4);
}

// The strikes hurt only through enough lowered stats; 958 adds a third of the sum over 50 in percent with 4413, and a
// raised damage past the 64-bit range stops at its top.
TEST_F(Character47RulesTest, StatDownStrikes958And959) {
    const struct {
        int id;
        std::vector<int> skills;
        int atk, def; // the enemy's lowered ATK and DEF
        // Lowered amounts are summed over the stats. 958 needs 50, or 33 with 4414; 959 needs 66,
        // or 50 with 4415. Below that, positive damage becomes 0, while negative damage, as in the
        // -500 row, passes unchanged even with nothing lowered.
        int64_t pending, want;
        int bonusPopups;
    } cases[] = {
        {958, {}, -49, 0, 1000, 0, 0},          {958, {}, -40, -10, 1000, 1000, 0},
        {958, {4414}, -32, 0, 1000, 0, 0},      {958, {4414}, -33, 0, 1000, 1000, 0},
        {959, {}, -50, -15, 1000, 0, 0},        {959, {}, -50, -16, 1000, 1000, 0},
        {959, {4415}, -49, 0, 1000, 0, 0},      {959, {4415}, -50, 0, 1000, 1000, 0},
        {958, {4413}, -50, -30, 1000, 1100, 1}, {958, {4413}, -50, -2, 1000, 1000, 0},
        {958, {4413}, -50, -3, 1000, 1010, 1},  {958, {4413}, -50, -6, 1000, 1020, 1},
        {959, {4413}, -50, -30, 1000, 1000, 0}, {958, {}, 0, 0, -500, -500, 0},
        {958, {4413}, -50, -30, 0, 0, 0},       {958, {4413}, -50, -30, INT64_MAX - 10, INT64_MAX, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.atk << " " << c.def << " skills " << c.skills.size());
        Prepare(c.skills);
        SetBuff(12, 40, c.atk);
        SetBuff(12, 41, c.def);
        battle->pendingDamage[12] = c.pending;
        battle->pendingDamage[13] = 700; // no lowered stats: never hurt
        Make(c.id).OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], c.want);
        EXPECT_EQ(battle->pendingDamage[13], 0);
        EXPECT_EQ(Count(u"S4413 L99"), c.bonusPopups);
    }
}

// With the actor's slot empty at the impact its skills count as unlearned: the strikes' plain thresholds still
// decide, and the stat rules still act on the units hit.
TEST_F(Character47RulesTest, ImpactsWithTheActorGone) {
    for (int id : {958, 959}) {
        SCOPED_TRACE(id);
        Prepare({4413, 4414, 4415});
        // Slot 12 is one short of the plain threshold and slot 13 exactly on it. With 4414 or 4415
        // counted, 49 and 65 would be enough, so the 0 expected for slot 12 proves that the skills
        // are ignored.
        SetBuff(12, 40, id == 958 ? -49 : -65);
        SetBuff(13, 40, id == 958 ? -50 : -66);
        battle->pendingDamage[12] = 1000;
        battle->pendingDamage[13] = 1000;
        CSpell& s = Make(id);
        // The slot is emptied only after Make, so the spell is built with its actor present and
        // loses it just before the impact.
        battle->units[0].reset();
        s.OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], 0);
        EXPECT_EQ(battle->pendingDamage[13], 1000);
        EXPECT_EQ(Count(u"S4413 L99"), 0);
        // Refills the slot and renews the pointer, as the next pass builds its spell with an actor
        // again.
        actor_ = Member(0, kCharacter);
    }
    // The stat rules act on the units all the same, with the skills unlearned.
    const struct {
        int id, atk, wantAtk;
    } stats[] = {{944, 15, 0}, {945, 15, 0}, {948, 30, 0}, {949, -20, 20}, {950, -20, 20}};
    for (const auto& c : stats) {
        SCOPED_TRACE(c.id);
        Prepare({4427, 4428, 4429, 4430, 4432});
        SetBuff(12, 40, c.atk, 3);
        battle->targetFlags[12] = 100;
        CSpell& s = Make(c.id);
        battle->units[0].reset();
        s.OnImpact();
        EXPECT_EQ(Buff(12, 40).value, c.wantAtk);
        actor_ = Member(0, kCharacter);
    }
}

// The raise is removed and, with the spell's own skill (4427 for 944, 4428 for 945), replaced by a
// lowering of half its size, rounded down: 15 becomes -7. A raise of 1 halves to 0 yet still shows
// the skill's popup. A flag of -1 leaves the unit alone, and so does having no raise. DEF, already
// lowered, must stay at -10.
TEST_F(Character47RulesTest, RaisedStatTakenBy944And945) {
    const struct {
        int id;
        std::vector<int> skills;
        int raise, flag, want;
        int skillPopups, takenPopups;
    } cases[] = {
        {944, {}, 15, 100, 0, 0, 1},     {944, {4427}, 15, 100, -7, 1, 1}, {945, {4428}, 15, 100, -7, 1, 1},
        {945, {4427}, 15, 100, 0, 0, 1}, {945, {4428}, 1, 100, 0, 1, 1},   {944, {4427}, 15, -1, 15, 0, 0},
        {944, {}, 0, 100, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " raise " << c.raise << " flag " << c.flag);
        Prepare(c.skills);
        SetBuff(12, 40, c.raise, 3);
        SetBuff(12, 41, -10);
        battle->targetFlags[12] = c.flag;
        Make(c.id).OnImpact();
        EXPECT_EQ(Buff(12, 40).value, c.want);
        EXPECT_EQ(Buff(12, 41).value, -10);
        EXPECT_EQ(Count(c.id == 944 ? u"S4427 L99" : u"S4428 L99"), c.skillPopups);
        EXPECT_EQ(Count(u"B40B7 L97"), c.takenPopups);
        if (c.skillPopups > 0) {
            // The skill's popup has to come before the one for the taken stat.
            EXPECT_EQ(Popups().front(), c.id == 944 ? u"S4427 L99" : u"S4428 L99");
        }
    }
}

TEST_F(Character47RulesTest, Cast946DeepensWithTheStock) {
    const struct {
        std::vector<int> skills;
        int stock, amount, popups;
    } cases[] = {{{4431}, 9, -12, 0}, {{4431}, 10, -13, 1}, {{4431}, 37, -15, 1}, {{}, 37, -12, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stock " << c.stock);
        Prepare(c.skills);
        SetBuff(0, kStock, c.stock);
        CSpell& s = Make(946);
        // OnCast reads the stock, so the buff must be set before it runs.
        s.OnCast();
        spelltest::ExpectEffects(s, {{40, c.amount, 0, 80},
                                     {41, c.amount, 0, 80},
                                     {42, c.amount, 0, 80},
                                     {43, c.amount, 0, 80},
                                     {44, c.amount, 0, 80}});
        EXPECT_EQ(Count(u"S4431 L99"), c.popups);
    }
}

TEST_F(Character47RulesTest, Cast947AddsSealTurns) {
    const struct {
        std::vector<int> skills;
        int turns, amount;
    } cases[] = {{{4423}, 5, 1}, {{4423}, 6, 2}, {{4424}, 17, 2}, {{4424}, 0, 1}, {{4423, 4424}, 17, 3}, {{}, 30, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "turns " << c.turns << " skills " << c.skills.size());
        Prepare(c.skills);
        actor_->turnCount = c.turns;
        CSpell& s = Make(947);
        s.OnCast();
        spelltest::ExpectEffects(s, {{412, c.amount, 0, 10000}});
    }
}

// With skill 4420 a tenth (at least 1) of each of the target's buffs 50..56 passes to the actor while the actor's
// own total is under the cap.
TEST_F(Character47RulesTest, Impact947TakesGrowthBuffs) {
    const struct {
        std::vector<int> skills;
        int64_t own;
        int flag, targetBuff, moved;
    } cases[] = {
        {{4420}, 9, 100, 9, 1},
        {{4420}, int64_t{1} << 32, 100, 9, 0}, // the actor's total is its whole value, past the cap
        {{4420}, 10, 100, 9, 0},
        {{4420, 4421}, 10, 100, 25, 2},
        {{4420, 4421}, 15, 100, 25, 0},
        {{4420, 4422}, 19, 100, 25, 2},
        {{4420}, 0, -1, 25, 0},
        {{}, 0, 100, 25, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "own " << c.own << " target " << c.targetBuff);
        Prepare(c.skills);
        // The actor's total is placed in buff 50 while the transfer is watched on 53, which shows
        // that the cap looks at the sum of the group and not at the single buff being moved.
        SetBuff(0, 50, c.own);
        SetBuff(0, 53, 0);
        SetBuff(12, 53, c.targetBuff);
        battle->targetFlags[12] = c.flag;
        Make(947).OnImpact();
        EXPECT_EQ(Buff(0, 53).value, c.moved);
        EXPECT_EQ(Buff(12, 53).value, c.targetBuff - c.moved);
        EXPECT_EQ(Count(u"S4420 L99"), c.moved > 0 ? 1 : 0);
    }
}

TEST_F(Character47RulesTest, Impact948FeedsTheStock) {
    const struct {
        std::vector<int> skills;
        int64_t atk, spd, def, stock;
        int64_t wantStock, wantDef;
        int modifier; // buff 90 of both after 4433 (89 is its negative)
        int64_t heal; // pending damage of both after 4434
    } cases[] = {
        {{}, 30, 11, 0, 0, 20, 0, 0, 0},
        {{4433}, 30, 11, 0, 0, 20, 0, 13, 0},
        {{4434}, 30, 11, 0, 0, 20, 0, 0, -205},
        {{4432}, 0, 0, -20, 0, 10, 0, 0, 0},
        {{4432, 4433, 4434}, 0, 0, -20, 0, 10, 0, 0, 0},
        {{}, 0, 0, -20, 0, 0, -20, 0, 0},
        {{4433, 4434}, 2, 0, 0, 0, 1, 0, 0, -10},
        {{}, 30, 11, 0, 95, 100, 0, 0, 0},
        // Whole 64-bit values: a raise whose low 32 bits are 0, a lowering whose low 32 bits read as 10.
        {{}, int64_t{1} << 32, 0, 0, 0, 100, 0, 0, 0},
        {{4432}, 0, 0, -(int64_t{1} << 32) + 10, 0, 100, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "atk " << c.atk << " def " << c.def << " skills " << c.skills.size());
        Prepare(c.skills);
        SetBuff(0, kStock, c.stock);
        // Prepare does not touch these buffs, and the 13 and -13 left by the 4433 row would
        // otherwise show up in the next ones.
        for (int slot : {0, 12}) {
            SetBuff(slot, 89, 0);
            SetBuff(slot, 90, 0);
        }
        SetBuff(12, 40, c.atk, c.atk != 0 ? 2 : 0);
        SetBuff(12, 44, c.spd, c.spd != 0 ? 2 : 0);
        SetBuff(12, 41, c.def, c.def != 0 ? 2 : 0);
        Make(948).OnImpact();
        EXPECT_EQ(Buff(0, kStock).value, c.wantStock);
        EXPECT_EQ(Buff(12, 40).value, 0);
        EXPECT_EQ(Buff(12, 40).turns, 0);
        EXPECT_EQ(Buff(12, 44).value, 0);
        EXPECT_EQ(Buff(12, 41).value, c.wantDef);
        for (int slot : {0, 12}) {
            EXPECT_EQ(Buff(slot, 90).value, c.modifier);
            EXPECT_EQ(Buff(slot, 89).value, -c.modifier);
            EXPECT_EQ(battle->pendingDamage[slot], c.heal);
        }
        EXPECT_EQ(Count(u"S4433 L99"), c.modifier != 0 ? 1 : 0);
        EXPECT_EQ(Count(u"S4434 L99"), c.heal != 0 ? 1 : 0);
    }
}

TEST_F(Character47RulesTest, LoweringsTurnedRoundBy949And950) {
    const struct {
        int id;
        std::vector<int> skills;
        int atk, def, flag, wantAtk, wantDef;
    } cases[] = {
        {949, {}, -20, -10, 100, 20, 10},  {949, {4429}, -20, -10, 100, 40, 20}, {950, {4430}, -60, 0, 100, 100, 0},
        {950, {4429}, -20, 0, 100, 20, 0}, {949, {}, -20, -10, -1, -20, -10},    {949, {4429}, 30, 0, 100, 30, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " atk " << c.atk << " flag " << c.flag);
        Prepare(c.skills);
        SetBuff(12, 40, c.atk, 3);
        SetBuff(12, 41, c.def, c.def != 0 ? 2 : 0);
        battle->targetFlags[12] = c.flag;
        Make(c.id).OnImpact();
        EXPECT_EQ(Buff(12, 40).value, c.wantAtk);
        EXPECT_EQ(Buff(12, 41).value, c.wantDef);
        if (c.flag > 0 && c.atk < 0) {
            // The turned buff keeps its remaining turns.
            EXPECT_EQ(Buff(12, 40).turns, 3);
        }
    }
}

TEST_F(Character47RulesTest, Spell951RatioAndAilment) {
    const struct {
        std::vector<int> skills;
        int atk, spd, ratio, popups;
    } cases[] = {{{4411}, -20, -12, 16, 1}, {{4411}, -4, 0, 10, 1}, {{4411}, 0, 0, 0, 0}, {{}, -20, -12, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.atk << " " << c.spd);
        Prepare(c.skills);
        SetBuff(0, 40, c.atk);
        SetBuff(0, 44, c.spd);
        CSpell& s = Make(951);
        // The ratio is compared as a difference, so the test does not depend on the spell's base
        // value.
        const int before = s.damageRatio;
        s.OnCast();
        EXPECT_EQ(s.damageRatio - before, c.ratio);
        EXPECT_EQ(Count(u"S4411 L99"), c.popups);
    }
    Prepare({4410});
    // The effect is already there after Make, without OnCast, so skill 4410 is looked up while the
    // spell is built.
    spelltest::ExpectEffects(Make(951), {{15, 24000, 0, 50}});
    battle->actorUnitId = 101; // an enemy actor has no record to learn from
    spelltest::ExpectEffects(Make(951), {});
    // The actor id is restored so that the next check fails to find the effect because of the
    // missing skill and not the missing record.
    battle->actorUnitId = kCharacter;
    Prepare({});
    spelltest::ExpectEffects(Make(951), {});
    EXPECT_EQ(Make(952).cutInLevel, CUTIN_MEDIUM);
    EXPECT_EQ(Make(949).cutInLevel, CUTIN_NONE);
    spelltest::ExpectEffects(
        Make(943), {{40, -20, 0, 88}, {41, -20, 0, 88}, {42, -20, 0, 88}, {43, -20, 0, 88}, {44, -20, 0, 88}});
}

} // namespace
