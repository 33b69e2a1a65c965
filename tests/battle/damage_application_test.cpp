// Damage application at impact (linked pair, HP floor, healing, damage passives, actor passives), the drain at the
// end of the damage pass, and the delayed return of character 24.
#include "tests/battle/RulesFixture.h"

#include <algorithm>

namespace {

// Works on the battle's pending damage, where positive amounts are damage and negative ones
// healing. A test fills the table, runs ApplyPendingDamage or ApplyDrain, and checks HP, buffs,
// target flags and popups. Applying leaves the amounts in place and ApplyDrain writes its healing
// into the same table, so the table must be refilled or zeroed before a further run. The return of
// character 24 stands apart and is driven by TickRevival and its countdown.
class DamageApplication : public rulestest::RulesTest {
protected:
    // The linked pair: character 2 in slot 1 holding buff 434, character 43 in slot 2 with 5 TP.
    void Pair(int64_t hpHolder = 1000, int64_t hpLinked = 1000) {
        Member(1, 2, hpHolder);
        Member(2, 43, hpLinked)->tp = 5;
        SetBuff(1, 434, 1, 3);
    }
    // Shorthand for the battle's own table, not a copy. It stays usable after Clear, since the
    // tests go on writing through it.
    int64_t* pd = nullptr;
    void SetUp() override {
        RulesTest::SetUp();
        pd = battle->pendingDamage;
    }
};

TEST_F(DamageApplication, LinkedPairSplitsDamage) {
    struct Case {
        const char* what;
        int64_t holder, linked; // pending damage before
        int64_t shared;         // -1: no sharing
    };
    // The sum is halved and rounded down, with healing counted as negative: (101 + 50) / 2 = 75
    // and (300 - 100) / 2 = 100. In the last row the sum is 2 but neither side alone reaches 2, so
    // nothing is shared.
    const Case cases[] = {
        {"one side hit", 300, 0, 150},
        {"both hit, odd sum", 101, 50, 75},
        {"a heal on one side", 300, -100, 100},
        {"neither reaches 2", 1, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        Pair();
        pd[1] = c.holder;
        pd[2] = c.linked;
        // Flags of the previous case are wiped, so a 1 found in slot 2 can only come from the
        // sharing.
        std::fill(std::begin(battle->targetFlags), std::end(battle->targetFlags), 0);
        battle->targetFlags[1] = 100;
        battle->ApplyPendingDamage();
        const bool shares = c.shared >= 0;
        EXPECT_EQ(pd[1], shares ? c.shared : c.holder);
        EXPECT_EQ(pd[2], shares ? c.shared : c.linked);
        // Sharing overwrites the 100 of the unit aimed at and also flags the partner, so both end
        // at 1.
        EXPECT_EQ(battle->targetFlags[1], shares ? 1 : 100);
        EXPECT_EQ(battle->targetFlags[2], shares ? 1 : 0);
        // Each shared hit costs character 43 one TP.
        EXPECT_EQ(battle->units[2]->tp, shares ? 4 : 5);
        EXPECT_EQ(battle->units[1]->hp, 1000 - (shares ? c.shared : c.holder));
    }
}

TEST_F(DamageApplication, CharacterHoldingItsOwnLinkKeepsItsDamageButPaysTp) {
    for (int64_t damage : {300, 1}) {
        Clear();
        Member(2, 43)->tp = 5;
        // Holder and linked character are the same unit, so there is nobody to split with: the
        // damage stays whole, but a hit of 2 or more still costs the TP.
        SetBuff(2, 434, 1);
        pd[2] = damage;
        battle->ApplyPendingDamage();
        EXPECT_EQ(pd[2], damage);
        EXPECT_EQ(battle->units[2]->tp, damage >= 2 ? 4 : 5);
        EXPECT_EQ(battle->units[2]->hp, 1000 - damage);
    }
}

TEST_F(DamageApplication, Skill4230SavesTheMemberNotDrawnIn) {
    NameThings({4230}, {});
    Learn(43, {4230});
    Pair(100, 100);
    pd[1] = 300;
    battle->targetFlags[1] = 1;
    battle->ApplyPendingDamage();
    EXPECT_EQ(pd[1], 150);
    // The half would be 150 against 100 HP. The pending amount itself is cut to HP - 1 = 99, so
    // the number kept for the screen matches the HP really lost.
    EXPECT_EQ(pd[2], 99);
    EXPECT_EQ(battle->units[1]->hp, 0);
    EXPECT_EQ(battle->units[2]->hp, 1);
    EXPECT_EQ(Popups(), (std::vector<std::u16string>{u"S4230 L99", u"S4230 L99"}));

    // Both aimed at: no rescue.
    Clear();
    Pair(100, 100);
    pd[1] = 300;
    battle->targetFlags[1] = 100;
    battle->ApplyPendingDamage();
    EXPECT_EQ(battle->units[2]->hp, 0);
}

TEST_F(DamageApplication, HpFallsToZeroAndHealsGoThroughTheCap) {
    Member(0, 1, 50);
    Member(1, 2, 950);
    Enemy(12, 10);
    pd[0] = 80;
    // 950 + 120 would be 1070; the heal stops at the maximum of 1000.
    pd[1] = -120;
    // Taking the largest 64-bit value from 10 HP does not overflow, and the floor then brings the
    // result up to 0.
    pd[12] = INT64_MAX;
    battle->ApplyPendingDamage();
    EXPECT_EQ(battle->units[0]->hp, 0);
    EXPECT_EQ(battle->units[1]->hp, 1000);
    EXPECT_EQ(battle->units[12]->hp, 0);
    // Pending damage stays for the screen.
    EXPECT_EQ(pd[0], 80);
    // Slots without a unit are skipped.
    pd[5] = 100;
    battle->ApplyPendingDamage();
}

TEST_F(DamageApplication, PassivesOfTakingDamage) {
    struct Case {
        const char* what;
        std::vector<int> skills;
        std::vector<std::pair<int, int64_t>> presets;
        int64_t damage;                                // against max HP 1000
        std::vector<std::pair<int, int64_t>> expected; // buff id, value
        int popupSkill;                                // 0: no popup
        int popupSlot;                                 // the damaged unit 0, or the actor 3
    };
    // The damage is first turned into a percentage of max HP, then divided with the remainder
    // dropped: 37 / 5 = 7 and 37 / 4 = 9. 4126 replaces the formula of 4125 even though it gives
    // 11 instead of 12 here. The rows with 800 and 799 pin the 80 % limit as inclusive.
    const Case cases[] = {
        {"4124: 37 % gives 37 / 5 + 2", {4124}, {}, 370, {{420, 9}}, 0, 0},
        {"4125: 37 / 4 + 3", {4124, 4125}, {}, 370, {{420, 12}}, 0, 0},
        {"4126 wins: 37 / 5 + 4", {4124, 4125, 4126}, {}, 370, {{420, 11}}, 0, 0},
        {"4181 at exactly 80 %", {4181}, {}, 800, {{427, 1}}, 4181, 3},
        {"4181 below 80 %", {4181}, {}, 799, {{427, 0}}, 0, 0},
        {"4181 with 4183 at 50 %", {4181, 4182, 4183}, {}, 500, {{427, 1}}, 4181, 3},
        {"4155", {4155}, {}, 1, {{426, 1}}, 0, 0},
        {"2571", {2571}, {}, 1, {{41, 7}, {43, 7}}, 2571, 0},
        {"2571 with 2572", {2571, 2572}, {}, 1, {{41, 10}, {43, 10}}, 2571, 0},
        {"4385 with 4386", {4385, 4386}, {}, 1, {{40, 9}}, 4385, 0},
        {"4389 needs buff 451", {4389}, {}, 1, {{452, 0}}, 0, 0},
        {"4389 with buff 451", {4389}, {{451, 1}}, 1, {{452, 1}}, 4389, 0},
        {"no damage, no passive", {4155, 2571}, {}, 0, {{426, 0}, {41, 0}}, 0, 0},
    };
    NameThings({4124, 4125, 4126, 4155, 4181, 4182, 4183, 2571, 2572, 4385, 4386, 4389}, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // Popups outlive Clear, so they are expired by hand; otherwise rows that expect none would
        // find those of the row before.
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
        Unlearn(1);
        for (int skill : c.skills)
            party->characters[1]->AddLearnedSkill(skill);
        // HP is set far above the maximum of 1000, so the unit survives 80 % hits while the
        // percentages still refer to max HP.
        Member(0, 1, 5000);
        // The actor stands far from the damaged unit, so the two popup places do not overlap.
        Member(3, 2);
        battle->actorSlot = 3;
        for (const auto& [id, value] : c.presets)
            SetBuff(0, id, value);
        // Applied amounts are not erased, so a leftover would hit again in the next row.
        std::fill(pd, pd + UNIT_SLOT_COUNT, 0);
        pd[0] = c.damage;
        battle->ApplyPendingDamage();
        for (const auto& [id, value] : c.expected)
            EXPECT_EQ(Buff(0, id).value, value) << id;
        EXPECT_EQ(battle->units[0]->hp, 5000 - c.damage);
        if (c.popupSkill == 0) {
            EXPECT_TRUE(Popups().empty());
            continue;
        }
        // The list must match exactly, so a skill that raises two buffs, such as 2571, still shows
        // a single popup.
        EXPECT_EQ(Popups(), std::vector<std::u16string>({u"S" + Digits(c.popupSkill) + u" L99"}));
        // A popup lands within -80..+160 and -50..+100 pixels of its slot's place.
        for (const PopupText& popup : system->popupTexts) {
            if (popup.timer < 1) continue;
            EXPECT_GE(popup.x, CGameSystem::SlotScreenX(c.popupSlot) - 80);
            EXPECT_LE(popup.x, CGameSystem::SlotScreenX(c.popupSlot) + 160);
            EXPECT_GE(popup.y, CGameSystem::SlotScreenY(c.popupSlot) - 50);
            EXPECT_LE(popup.y, CGameSystem::SlotScreenY(c.popupSlot) + 100);
        }
    }
}

TEST_F(DamageApplication, Skill2267StacksByItsRolls) {
    Learn(1, {2267, 2268, 2269});
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        Clear();
        Member(0, 1);
        pd[0] = 10;
        // One roll per skill, in this order, with chances of 50, 40 and 30 %. Each success adds
        // one to buff 300, so the result runs from 0 to 3.
        const std::vector<int> r = Peek(seed, {99, 99, 99});
        battle->ApplyPendingDamage();
        EXPECT_EQ(Buff(0, 300).value, (r[0] < 50) + (r[1] < 40) + (r[2] < 30)) << seed;
    }
}

TEST_F(DamageApplication, ActorPassivesAgainstAilingTargets) {
    Learn(1, {2279, 3401, 3402});
    Member(0, 1)->mp = 10;
    Enemy(12);
    Enemy(13);
    battle->actorSlot = 0;
    SetBuff(12, 11, 500);
    SetBuff(13, 14, 500);
    // The ailing units must take damage.
    pd[12] = 0;
    // Neither 0 nor a heal counts as damage, so both ailing enemies leave the actor's counter and
    // MP alone. With 5 pending on each, the same board brings the counter to 2 and MP from 10 to
    // 13.
    pd[13] = -5;
    battle->ApplyPendingDamage();
    EXPECT_EQ(Buff(0, 300).value, 0);
    EXPECT_EQ(battle->units[0]->mp, 10);
    pd[12] = 5;
    pd[13] = 5;
    battle->ApplyPendingDamage();
    EXPECT_EQ(Buff(0, 300).value, 2);
    EXPECT_EQ(battle->units[0]->mp, 13);
    for (int id = 40; id <= 44; ++id)
        EXPECT_EQ(Buff(0, id).value, 8) << id;
}

TEST_F(DamageApplication, DrainHealsTheActorAndItsSide) {
    Member(0, 1);
    Member(1, 2);
    Member(4, 3); // reserve: not part of the side
    Enemy(12);
    Enemy(13);
    battle->actorSlot = 1;
    CSpell& spell = Spell(500);
    spell.drainPercent = 10;
    spell.partyDrainPercent = 5;
    pd[12] = 200;
    pd[13] = 100;
    battle->targetFlags[12] = battle->targetFlags[13] = 100;
    battle->ApplyDrain();
    // The total dealt is 300: the actor heals 10 % of it, 30, plus its share as a member of the
    // side, 5 % or 15. Healing is entered as negative pending damage.
    EXPECT_EQ(pd[1], -30 - 15);
    EXPECT_EQ(pd[0], -15);
    EXPECT_EQ(pd[4], 0);
    EXPECT_EQ(battle->targetFlags[0], 1);
    EXPECT_EQ(battle->targetFlags[1], 1);
    EXPECT_EQ(battle->targetFlags[4], 0);

    // The actor's drain buffs: 112 with an ATK weight, 113 with a MAG weight, 114 always.
    std::fill(pd, pd + UNIT_SLOT_COUNT, 0);
    pd[12] = 1000;
    spell.drainPercent = 0;
    spell.partyDrainPercent = 0;
    SetBuff(1, 112, 1);
    SetBuff(1, 113, 2);
    SetBuff(1, 114, 4);
    // Only the weight that buff 113 asks for is set, so 112 stays out: 2 + 4 = 6 % of 1000 gives
    // 60.
    spell.power[1] = 100;
    battle->ApplyDrain();
    EXPECT_EQ(pd[1], -60);

    // An enemy drains for the enemy side; only healing pending drains nothing.
    std::fill(pd, pd + UNIT_SLOT_COUNT, 0);
    battle->actorSlot = 12;
    spell.partyDrainPercent = 50;
    pd[0] = 40;
    battle->ApplyDrain();
    // 50 % of 40 goes to each enemy. The actor gets no more than its neighbour because
    // drainPercent is still 0.
    EXPECT_EQ(pd[12], -20);
    EXPECT_EQ(pd[13], -20);
    EXPECT_EQ(pd[1], 0);
    std::fill(pd, pd + UNIT_SLOT_COUNT, 0);
    pd[0] = -40;
    battle->ApplyDrain();
    EXPECT_EQ(pd[12], 0);
}

TEST_F(DamageApplication, Character24ReturnsWhenTheCountdownRunsOut) {
    NameThings({3281}, {});
    Member(0, 1);
    Member(1, 2);
    battle->RevivalTp() = 7;

    // The unit returns on the tick that reaches 0, so a countdown of 2 must first pass one tick
    // with slot 2 still empty.
    battle->RevivalCountdown() = 2;
    battle->TickRevival();
    EXPECT_EQ(battle->RevivalCountdown(), 1);
    EXPECT_FALSE(battle->units[2]);

    battle->TickRevival();
    EXPECT_EQ(battle->RevivalCountdown(), 0);
    ASSERT_TRUE(battle->units[2]);
    EXPECT_EQ(battle->units[2]->unitId, 24);
    EXPECT_EQ(battle->units[2]->tp, 7);
    // The sum of 1 means that just one of the three buffs was given, without fixing which.
    EXPECT_EQ(Buff(2, 365).value + Buff(2, 366).value + Buff(2, 367).value, 1);
    const BattleAction& queued = battle->actionQueue[0];
    EXPECT_EQ(queued.spellId, 499);
    EXPECT_EQ(queued.actorSlot, 2);
    EXPECT_EQ(queued.targetSlot, 2);

    // With skill 3281 buffs 365 and 366, and no third.
    Learn(24, {3281});
    // The slot is emptied so that character 24 is away again and has a place to return to.
    battle->units[2].reset();
    battle->RevivalCountdown() = 1;
    battle->TickRevival();
    ASSERT_TRUE(battle->units[2]);
    EXPECT_EQ(Buff(2, 365).value, 1);
    EXPECT_EQ(Buff(2, 366).value, 1);
    EXPECT_EQ(Buff(2, 367).value, 0);
    EXPECT_EQ(Popups().back(), u"S3281 L99");

    // A full party: nothing returns and the countdown is used up; an idle countdown does nothing.
    for (int slot = 0; slot < SLOT_ENEMY_FIRST; ++slot)
        if (!battle->units[slot]) Member(slot, 30 + slot);
    // Character 24 still holds slot 2 from the return above. Giving that unit another id keeps the
    // party full without 24, so the search below would reveal a wrongful return.
    battle->units[2]->unitId = 3;
    battle->RevivalCountdown() = 1;
    battle->TickRevival();
    // The return is lost, not postponed: the countdown does not wait for a free slot.
    EXPECT_EQ(battle->RevivalCountdown(), 0);
    EXPECT_EQ(battle->FindPartyUnit(24), -1);
    battle->RevivalCountdown() = -4;
    battle->TickRevival();
    // A countdown already at or below 0 must not be lowered further, so the negative value comes
    // back unchanged.
    EXPECT_EQ(battle->RevivalCountdown(), -4);
}

} // namespace
