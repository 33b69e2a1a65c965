// The hit roll: the chance formula, one draw per reached slot in slot order, and the hit and evasion passives.
#include "tests/battle/ActionFixture.h"

#include "items/CItemData.h"
#include "system/CGameSystem.h"

#include <climits>
#include <string>
#include <vector>

namespace {

using actiontest::ActionTest;

class HitRollTest : public ActionTest {
protected:
    // An enemy in slot 12 whose ACC is 0 attacks: every roll against a party member misses.
    void EnemyAttacksBlind() {
        Enemy(12, 0);
        Spell(1501).power[0] = 100;
        Act(12, 0);
    }
};

TEST_F(HitRollTest, ChanceIsAccuracyOverEvasionPlusHundred) {
    struct Case {
        int64_t acc;
        int hitBonus;
        int64_t eva;
        int chance;
    };
    const Case cases[] = {
        {95, 0, 0, 95},
        {100, 0, 100, 50},
        {80, 20, 0, 100},
        {150, 0, 50, 100},
        {0, 0, 0, 0},
        {50, -80, 0, -30},
        {100, 0, -50, 200},
        // No divisor left: such a target cannot evade.
        {100, 0, -100, 100},
        {0, 0, -250, 100},
        // Stats beyond 32 bits saturate instead of wrapping.
        {int64_t{3} << 31, 0, 0, INT_MAX},
        {-(int64_t{3} << 31), 0, 0, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("acc " + std::to_string(c.acc) + " bonus " + std::to_string(c.hitBonus) + " eva " +
                     std::to_string(c.eva));
        Clear();
        Member(0, 1)->stats[STAT_ACC] = c.acc;
        Enemy(12)->stats[STAT_EVA] = c.eva;
        Spell().hitBonus = c.hitBonus;
        Act(0, 12);
        EXPECT_EQ(battle->GetHitChance(12), c.chance);
    }
}

TEST_F(HitRollTest, OneDrawPerReachedSlotInSlotOrder) {
    Member(0, 1, 100); // ACC 100 against EVA 100: a 50 % chance
    for (int s = SLOT_ENEMY_FIRST; s < UNIT_SLOT_COUNT; ++s)
        Enemy(s);
    Spell().power[0] = 100;
    Act(0, 12);
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Slot 13 is not involved and slot 14 already missed: neither is rolled. Slot 16 was drawn in (1).
        const int before[UNIT_SLOT_COUNT] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, -1, 100, 1};
        std::copy(std::begin(before), std::end(before), battle->targetFlags);
        const std::vector<int> draws = Peek(seed, {99, 99, 99, 99});
        battle->RollHits();
        EXPECT_EQ(battle->targetFlags[12], draws[0] >= 50 ? -1 : 100);
        EXPECT_EQ(battle->targetFlags[13], 0);
        EXPECT_EQ(battle->targetFlags[14], -1);
        EXPECT_EQ(battle->targetFlags[15], draws[1] >= 50 ? -1 : 100);
        EXPECT_EQ(battle->targetFlags[16], draws[2] >= 50 ? -1 : 1);
        EXPECT_EQ(plat::Rand(99), draws[3]);
    }
}

TEST_F(HitRollTest, SkillOfTheTargetMakesEveryRollAHitAndStillDraws) {
    EnemyAttacksBlind();
    Member(0, 1);
    Member(1, 2);
    Learn(2, {2791});
    Hit({0, 1});
    const std::vector<int> draws = Peek(3, {99, 99, 99});
    battle->RollHits();
    EXPECT_EQ(battle->targetFlags[0], -1);
    EXPECT_EQ(battle->targetFlags[1], 100);
    EXPECT_EQ(plat::Rand(99), draws[2]);
}

TEST_F(HitRollTest, FrontDodgeGaugeGains) {
    struct Case {
        std::vector<int> skills;
        int gain;
        int effect = 0, effectValue = 0; // a special effect of both dodgers, 0 none
    };
    const Case cases[] = {
        {{2431}, 2000},
        {{2431, 2432}, 3000},
        {{2431, 2433}, 4000},
        {{2431, 2432, 2433}, 4000},
        {{2770, 2771}, 3000},
        // Both gains, plus 1000 for each other occupied front slot (0 and 3 here).
        {{2431, 2433, 2770, 2772, 2773}, 4000 + 4000 + 2000},
        // Special effect 160: a hundred per point.
        {{}, 700, 160, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skills.size());
        Clear();
        EnemyAttacksBlind();
        Member(0, 1);
        Member(2, 3);
        Member(3, 4);
        Member(5, 5); // a reserve member with the same skills gains nothing from a miss
        for (int s : c.skills) {
            Learn(3, {s});
            Learn(5, {s});
        }
        for (int id : {3, 5})
            party->characters[id]->specialEffects[c.effect] = c.effectValue;
        for (int& g : battle->gauges)
            g = GAUGE_START;
        Hit({2, 5});
        battle->RollHits();
        ASSERT_EQ(battle->targetFlags[2], -1);
        EXPECT_EQ(battle->gauges[2], GAUGE_START + c.gain);
        EXPECT_EQ(battle->gauges[5], GAUGE_START);
        Unlearn(3);
        Unlearn(5);
        for (int id : {3, 5})
            party->characters[id]->specialEffects[c.effect] = 0;
    }
}

TEST_F(HitRollTest, DodgeSpendsTheEvasionStack) {
    // Buff 334 at 5 on a dodge: skill 2789 keeps half on a 50 % roll, skill 2790 then all of it on a second one.
    bool seen[3] = {};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        for (bool keepAll : {false, true}) {
            SCOPED_TRACE(std::to_string(seed) + (keepAll ? " with 2790" : ""));
            Clear();
            EnemyAttacksBlind();
            Member(1, 2);
            Learn(2, {2789});
            if (keepAll) Learn(2, {2790});
            Buff(1, 334).value = 5;
            Hit({1});
            const std::vector<int> d = Peek(seed, {99, 99, 99});
            battle->RollHits();
            int64_t expected = 0;
            if (d[1] < 50) expected = keepAll && d[2] < 50 ? 5 : 2;
            EXPECT_EQ(Buff(1, 334).value, expected);
            seen[expected == 5 ? 2 : expected == 2 ? 1 : 0] = true;
            Unlearn(2);
        }
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);

    // Without skill 2789 the whole stack goes; without skill 2514 buff 323 always ends, silently, also when only its
    // bits past the 32-bit range are set.
    for (int64_t held : {int64_t{9}, int64_t{1} << 32}) {
        SCOPED_TRACE(held);
        Clear();
        EnemyAttacksBlind();
        Member(1, 2);
        Learn(2, {2513});
        Buff(1, 334).value = 7;
        Buff(1, 323).value = held;
        Hit({1});
        battle->RollHits();
        EXPECT_EQ(Buff(1, 334).value, 0);
        EXPECT_EQ(Buff(1, 323).value, 0);
        Unlearn(2);
    }
}

// One rule per row: what a front member's dodge gives, to itself or to the party actor who missed it, and what it
// announces. The actor in slot 3 has ACC 0, so the roll against slot 0 always misses.
TEST_F(HitRollTest, EachEvasionRuleGivesItsBuffsAndPopup) {
    struct Change {
        int slot, buffId;
        int64_t value, turns; // percent modifiers 40..46 keep no turns
    };
    struct Case {
        const char* name;
        std::vector<int> own, actor;
        int effect, effectValue; // a special effect of the dodger, 0 none
        std::vector<Change> buffs;
        int64_t hp, mp; // the dodger's after the rules (from 500 and 0)
        std::vector<std::u16string> popups;
        int64_t stance = 5; // the dodger's buff 305 before the rules
    };
    constexpr int64_t kBeyondInt = int64_t{1} << 32; // held, though its low 32 bits are 0
    const Case cases[] = {
        {"2369", {2369}, {}, 0, 0, {{0, 305, 3, 0}, {0, 90, 40, 1}}, 500, 0, {u"S2369L99"}},
        {"2368", {2368}, {}, 0, 0, {{0, 305, 4, 0}, {0, 90, 24, 1}}, 500, 0, {u"S2368L99"}},
        {"2369 past 32 bits", {2369}, {}, 0, 0, {{0, 305, 100, 0}}, 500, 0, {u"S2369L99"}, kBeyondInt},
        {"2368 past 32 bits", {2368}, {}, 0, 0, {{0, 305, 100, 0}}, 500, 0, {u"S2368L99"}, kBeyondInt},
        {"2369 over 2368", {2368, 2369}, {}, 0, 0, {{0, 305, 3, 0}, {0, 90, 40, 1}}, 500, 0, {u"S2369L99"}},
        {"2625", {2625}, {}, 0, 0, {{0, 330, 2, 0}}, 500, 0, {u"S2625 L99"}},
        {"2626", {2626}, {}, 0, 0, {{0, 89, -20, 1}, {0, 90, 20, 1}}, 500, 0, {u"S2626 L99"}},
        {"2627", {2627}, {}, 0, 0, {}, 500, 12, {u"S2627 : L9612"}},
        {"effect 159", {}, {}, 159, 7, {{0, 40, 7, 0}, {0, 43, 7, 0}, {0, 46, 7, 0}}, 500, 0, {u"E159L99"}},
        {"effect 161", {}, {}, 161, 100, {}, 620, 0, {u"E161 L99"}},
        {"effect 162", {}, {}, 162, 100, {}, 500, 12, {u"E162 L99"}},
        {"2755", {2755}, {}, 0, 0, {{0, 333, 1, 0}}, 500, 0, {u"B333 L98"}},
        {"actor 3657", {}, {3657}, 0, 0, {{3, 45, 20, 0}}, 500, 0, {u"S3657 L99"}},
        {"actor 3658", {}, {3657, 3658}, 0, 0, {{3, 45, 33, 0}}, 500, 0, {u"S3657 L99"}},
        {"3662", {3662}, {}, 0, 0, {{0, 90, 20, 1}}, 500, 0, {u"S3662 L99"}},
        {"3663", {3662, 3663}, {}, 0, 0, {{0, 90, 33, 1}}, 500, 0, {u"S3662 L99"}},
        {"actor 3684", {}, {3684}, 0, 0, {{3, 40, 6, 0}, {3, 44, 6, 0}, {3, 45, 0, 0}}, 500, 0, {u"S3684 : L9612"}},
        {"actor 3685", {}, {3684, 3685}, 0, 0, {{3, 42, 9, 0}}, 500, 0, {u"S3684 : L9612"}},
        {"own 3686", {3684, 3685, 3686}, {}, 0, 0, {{0, 44, 12, 0}, {3, 40, 0, 0}}, 500, 0, {u"S3684 : L9612"}},
    };
    for (int s : {2368, 2369, 2625, 2626, 2627, 3657, 3662, 3684})
        world.skillData->names.Set(s, SkillLabel(s));
    for (int e : {159, 161, 162})
        battle->itemData->text.Set(ITEM_TEXT_EFFECT_NAME + e, u"E" + SkillLabel(e).substr(1));
    battle->texts.Set(BATTLE_TEXT_BUFF_NAME + 333, u"B333");
    for (int line = 96; line <= 99; ++line)
        battle->texts.Set(line, u"L" + SkillLabel(line).substr(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        CUnit* dodger = Member(0, 1);
        dodger->hp = 500;
        dodger->mp = 0;
        Member(3, 4, 0);
        Spell();
        Act(3, 0);
        for (int s : c.own)
            Learn(1, {s});
        for (int s : c.actor)
            Learn(4, {s});
        if (c.effect != 0) party->characters[1]->specialEffects[c.effect] = c.effectValue;
        Buff(0, 305).value = c.stance;
        for (PopupText& popup : world.system->popupTexts)
            popup.timer = 0;
        Hit({0});
        battle->RollHits();
        ASSERT_EQ(battle->targetFlags[0], -1);
        for (const Change& b : c.buffs) {
            EXPECT_EQ(Buff(b.slot, b.buffId).value, b.value) << b.slot << ": " << b.buffId;
            EXPECT_EQ(Buff(b.slot, b.buffId).turns, b.turns) << b.slot << ": " << b.buffId;
        }
        EXPECT_EQ(dodger->hp, c.hp);
        EXPECT_EQ(dodger->mp, c.mp);
        std::vector<std::u16string> popups;
        for (const PopupText& popup : world.system->popupTexts)
            if (popup.timer >= 1) popups.emplace_back(popup.text);
        EXPECT_EQ(popups, c.popups);
        Unlearn(1);
        Unlearn(4);
        party->characters[1]->specialEffects[c.effect] = 0;
    }
}

// A hit on a front member with skill 2782 adds one to its stack of buff 334, for attack spells only.
TEST_F(HitRollTest, AnAttackHitOnAFrontMemberWithItsSkillAddsAStack) {
    const struct {
        int slot;
        bool attack;
        int64_t stack;
    } cases[] = {{1, true, 1}, {1, false, 0}, {5, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + (c.attack ? " attack" : ""));
        Clear();
        Enemy(12, 1000); // ACC 1000: a sure hit
        Member(c.slot, 2);
        Learn(2, {2782});
        Spell().power[0] = c.attack ? 100 : 0;
        Act(12, c.slot);
        Hit({c.slot});
        battle->RollHits();
        ASSERT_EQ(battle->targetFlags[c.slot], 100);
        EXPECT_EQ(Buff(c.slot, 334).value, c.stack);
        Unlearn(2);
    }
}

// The mark is held by its whole value; the raise is the 32-bit product of its low bits, so a mark whose low bits are
// negative lowers the attacker's stats to their floor.
TEST_F(HitRollTest, MarkedTargetRaisesTheAttackersStats) {
    const struct {
        int64_t mark;
        bool upgraded;
        int64_t raised;
    } cases[] = {{4, false, 12}, {4, true, 20}, {(int64_t{1} << 32) + (int64_t{1} << 31), false, -50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mark) + (c.upgraded ? " 2801" : ""));
        Clear();
        Member(0, 1, 1000); // ACC 1000: a sure hit
        Enemy(13);
        if (c.upgraded) Learn(1, {2801});
        Buff(13, 337).value = c.mark;
        Spell().power[1] = 50;
        Act(0, 13);
        Hit({13});
        battle->RollHits();
        ASSERT_EQ(battle->targetFlags[13], 100);
        for (int b = 40; b <= 46; ++b)
            EXPECT_EQ(Buff(0, b).value, c.raised) << b;
        Unlearn(1);
    }
}

} // namespace
