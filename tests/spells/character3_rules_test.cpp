// The cast and impact rules of character 3's spells 61 to 68: the buff steal and its triggers, spell 62's cooldown,
// MP and range, spell 65's damage floor and MAG, spell 67's heal, bonus and gauges, spell 68's HP price.
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Fixture for the rules that run at OnCast and OnImpact. A test usually calls Clear, places units,
// sets buffs, flags and damage, builds the spell with Cast, fixes the random draws with Rolls and
// then runs the spell's steps.
class Character3RulesTest : public spelltest::SpellGroupTest {
protected:
    Character3RulesTest() : SpellGroupTest("character3_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        // Only 2203 needs a name, because the steal's popup is expected to show that skill even
        // when 2204 set it off.
        NameThings({2203}, {});
    }

    // Character 3 (or an enemy) acts from `slot` against slot 12; every slot starts clear.
    CSpell& Cast(int spellId, int slot, const std::vector<int>& skills) {
        // The skills are set before Make because construction already reads them. They always go
        // to character 3, even when an enemy acts, so the enemy cases show that known skills are
        // ignored for such an actor.
        Unlearn(3);
        for (int skill : skills)
            party->characters[3]->AddLearnedSkill(skill);
        // Slots below 12 act as unit 3 and the others as enemy unit 101.
        Act(slot, slot < 12 ? 3 : 101, 12);
        return Make(spellId);
    }
    // Empties the slots and their hit flags, pending damage and gauges. It must come before Member
    // and Enemy, since it drops the units. Popups are left alone, so a loop that counts them has
    // to end the old ones itself.
    void Clear() {
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->units[slot].reset();
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
            battle->gauges[slot] = 0;
        }
    }
    // Seeds the generator so that the first draws for the bounds are `rolls` (nothing when empty).
    void Rolls(const std::vector<int>& rolls) {
        // Finds a seed by trial. Call it directly before the step under test, after Cast and
        // OnCast, because any draw made in between would use up the values chosen here.
        if (rolls.empty()) return;
        std::vector<int> bounds(rolls.size(), 99);
        for (uint32_t seed = 1; seed < 2000000; ++seed) {
            plat::SeedRand(seed);
            bool ok = true;
            for (int want : rolls)
                if (plat::Rand(99) != want) {
                    ok = false;
                    break;
                }
            if (ok) {
                // The search has consumed the matching draws, so the same seed is set again to
                // make them come next.
                plat::SeedRand(seed);
                return;
            }
        }
        // This marks the test as failed but does not stop it, so the checks that follow run on
        // whatever the last seed tried gives.
        ADD_FAILURE() << "no seed";
    }
};

// ---- The buff steal of spells 61 to 65

TEST_F(Character3RulesTest, BuffStealTakesAFifthOfRaisedStatsFromUnitsHitAndDamaged) {
    // Each case sets one trigger or one limit of the steal. The units in slots 12 to 14 hold the
    // same buffs and differ only in hit flag and damage, so a difference between them can come
    // from nothing else.
    struct Case {
        const char* what;
        int spell;
        std::vector<int> skills;
        std::vector<int> rolls; // the trigger's chance draw, when it is drawn
        int64_t charge;         // the actor's buff 99
        int actorSlot;
        bool actorHit; // the actor is among the units hit and damaged, with its buff 40 at 50
        int actorAtk;  // the actor's buff 40 before (when not hit)
        bool stolen;
    };
    // The pairs of draws mark the edges: for spell 61 with 2203 a draw of 65 steals and 66 does
    // not, for spell 62 with 2204 the edge lies between 32 and 33. A charge of 1 << 32 has only
    // zeros in its low 32 bits, so a test on a narrowed value would take it for no charge.
    const Case cases[] = {
        {"61 by chance", 61, {2203}, {65}, 0, 0, false, 0, true},
        {"61 chance fails", 61, {2203}, {66}, 0, 0, false, 0, false},
        {"61 on the charge", 61, {2204}, {}, 1, 0, false, 0, true},
        {"61 uncharged with 2204", 61, {2204}, {}, 0, 0, false, 0, false},
        {"61 charged past 32 bits", 61, {2204}, {}, int64_t{1} << 32, 0, false, 0, true},
        {"64 as 61", 64, {2203}, {0}, 0, 0, false, 0, true},
        {"62 by chance", 62, {2204}, {32}, 0, 0, false, 0, true},
        {"62 chance fails", 62, {2204}, {33}, 0, 0, false, 0, false},
        {"62 fails chance, charged", 62, {2204}, {90}, 1, 0, false, 0, true},
        {"63 never with 2203 alone", 63, {2203}, {}, 1, 0, false, 0, false},
        {"65 by chance", 65, {2204}, {0}, 0, 0, false, 0, true},
        {"the gain is capped at 100", 61, {2203}, {0}, 0, 0, false, 95, true},
        {"the actor is a victim too", 61, {2203}, {0}, 0, 0, true, 0, true},
        {"an enemy actor", 61, {2203, 2204}, {}, 1, 15, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // Popups of the case before would otherwise be counted with this one's.
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
        Member(0, 3);
        Enemy(12);
        Enemy(13);
        Enemy(14);
        if (c.actorSlot == 15) Enemy(15);
        // Slot 12: hit and damaged; slot 13: hit, not damaged; slot 14: missed.
        const int64_t atk[] = {100, 100, 100};
        for (int i = 0; i < 3; ++i) {
            // The values are picked around the division by five, which drops the remainder: 100
            // gives 20, 5 gives 1, 4 gives 0 and 37 gives 7. The -20 shows that a lowered stat is
            // not touched.
            SetBuff(12 + i, 40, atk[i]);
            SetBuff(12 + i, 41, 5);
            SetBuff(12 + i, 42, 4);
            SetBuff(12 + i, 43, -20);
            SetBuff(12 + i, 46, 37);
        }
        battle->targetFlags[12] = 100;
        battle->pendingDamage[12] = 1;
        battle->targetFlags[13] = 100;
        battle->pendingDamage[13] = 0;
        battle->targetFlags[14] = -1;
        battle->pendingDamage[14] = 50;
        // The charge sits on the actor, not on the target, and is left unset at zero.
        if (c.charge != 0) SetBuff(c.actorSlot, 99, c.charge);
        SetBuff(c.actorSlot, 40, c.actorHit ? 50 : c.actorAtk);
        if (c.actorHit) {
            battle->targetFlags[c.actorSlot] = 100;
            battle->pendingDamage[c.actorSlot] = 3;
        }
        CSpell& s = Cast(c.spell, c.actorSlot, c.skills);
        // Seeded after Cast, so that building the spell cannot use up the trigger's draw.
        Rolls(c.rolls);
        s.OnImpact();
        // Slot 12 loses a fifth of 40 (100), 41 (5) and 46 (37); 42 (4) and 43 (lowered) stay.
        const std::vector<int64_t> victim = {Buff(12, 40).value, Buff(12, 41).value, Buff(12, 42).value,
                                             Buff(12, 43).value, Buff(12, 46).value};
        const std::vector<int64_t> kept = {100, 5, 4, -20, 37}, taken = {80, 4, 4, -20, 30};
        EXPECT_EQ(victim, c.stolen ? taken : kept);
        // A hit without damage and damage without a hit must both leave the unit's buffs alone, so
        // the steal needs the two together.
        for (int slot : {13, 14}) {
            EXPECT_EQ(Buff(slot, 40).value, 100);
            EXPECT_EQ(Buff(slot, 46).value, 37);
        }
        int64_t actorAtk = c.actorHit ? 50 : c.actorAtk;
        if (c.stolen && c.actorHit) actorAtk = 48; // 50 + 10 (its own fifth) = 60, then 60 - 12, then + 20 from 12
        // The gain stops at 100: an actor at 95 ends at 100 instead of 115. The actor robbed by
        // its own spell goes from 48 to 68.
        if (c.stolen) actorAtk = std::min<int64_t>(actorAtk + 20, 100);
        EXPECT_EQ(Buff(c.actorSlot, 40).value, actorAtk);
        // The gains of 1 and 7 come from slot 12 alone. They hold for the self-robbing actor too,
        // since that one starts with buff 40 only.
        EXPECT_EQ(Buff(c.actorSlot, 41).value, c.stolen ? 1 : 0);
        EXPECT_EQ(Buff(c.actorSlot, 46).value, c.stolen ? 7 : 0);
        const std::vector<std::u16string> popups = Popups();
        // One popup per impact, however many stats or units were robbed. The self-robbing case
        // takes from two units and still expects one.
        EXPECT_EQ(popups.size(), c.stolen ? 1u : 0u);
        // EXPECT_EQ lets the test go on after a failure, so the list is checked for being empty
        // before its first element is read.
        if (c.stolen && !popups.empty()) {
            EXPECT_EQ(popups[0], u"S2203L99");
            // White, over the actor, whoever was robbed.
            EXPECT_EQ(PlacedPopups({c.actorSlot, 12}),
                      std::vector<std::string>{"@" + std::to_string(c.actorSlot) + " 255,255,255"});
        }
    }
}

// The trigger is met here by 2204 and the charge, and the target is hit and damaged. What stops
// the popup is the amount: a fifth of 4 is 0, and the -30 is not a raised stat.
TEST_F(Character3RulesTest, BuffStealWithNothingToTakeShowsNoPopup) {
    Clear();
    Member(0, 3);
    Enemy(12);
    SetBuff(12, 40, 4);
    SetBuff(12, 44, -30);
    battle->targetFlags[12] = 100;
    battle->pendingDamage[12] = 10;
    SetBuff(0, 99, 1);
    CSpell& s = Cast(61, 0, {2204});
    s.OnImpact();
    EXPECT_EQ(Buff(12, 40).value, 4);
    EXPECT_EQ(Buff(0, 40).value, 0);
    EXPECT_TRUE(Popups().empty());
}

// ---- Spell 62: range at the cast, cooldown and MP at the impact

TEST_F(Character3RulesTest, Spell62CooldownMpAndRangeBySkills) {
    // Each skill's draw lowers the cooldown by one on its own. Draws of 10 and 20 take it from 1
    // to -1, so it is not held at 0. With 70 and 20 the first fails, the second succeeds and 0
    // remains. 2207 draws nothing, but doubles the MP from 12 to 24 and sets the range to 30.
    struct Case {
        std::vector<int> skills;
        std::vector<int> rolls; // 2205's draw, then 2206's
        int spellCt, mpCost, range;
    };
    // The row gives cooldown 62 % 3 = 2 (set to 1 here), MP 62 % 50 = 12 and range 62 % 7 = 6.
    const Case cases[] = {
        {{}, {}, 1, 12, 6},
        {{2205}, {65}, 0, 12, 6},
        {{2205}, {66}, 1, 12, 6},
        {{2206}, {0}, 0, 12, 6},
        {{2205, 2206}, {10, 20}, -1, 12, 6},
        {{2205, 2206}, {70, 20}, 0, 12, 6},
        {{2207}, {}, 1, 24, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skills.size() << " skills, ct " << c.spellCt);
        Clear();
        Member(0, 3);
        Enemy(12);
        CSpell& s = Cast(62, 0, c.skills);
        // Starting from 1 lets the cases tell none, one and two reductions apart as 1, 0 and -1.
        s.spellCt = 1;
        s.OnCast();
        // Checked before the impact, so the range must already have been changed by the cast.
        EXPECT_EQ(s.range, c.range);
        Rolls(c.rolls);
        s.OnImpact();
        EXPECT_EQ(s.spellCt, c.spellCt);
        EXPECT_EQ(s.mpCost, c.mpCost);
    }
}

// ---- Spell 65 at the cast

TEST_F(Character3RulesTest, Spell65DamageFloorByTurnsAndMagByMissingHp) {
    // The floor fits 97 + 13 x turns with 2228 and 95 + 10 x turns with 2227, both held at 175:
    // six turns give 97 + 78 = 175, and twelve turns with 2227 give 175 instead of 215. With 2229,
    // power[1] grows by 50 x (missing HP in percent + 1) percent: at 500 of 1000 that is 2550
    // percent, so 100 becomes 2650, and a power of 0 stays 0.
    struct Case {
        std::vector<int> skills;
        int turns;
        int64_t hp; // of 1000
        int power1; // before the cast
        int rateMin, power1After;
    };
    const Case cases[] = {
        {{}, 5, 100, 100, 95, 100},        {{2228}, 0, 1000, 100, 97, 100},
        {{2228}, 1, 1000, 100, 110, 100},  {{2228}, 3, 1000, 100, 136, 100},
        {{2228}, 6, 1000, 100, 175, 100},  {{2228}, 40, 1000, 100, 175, 100},
        {{2227}, 1, 1000, 100, 105, 100},  {{2227}, 8, 1000, 100, 175, 100},
        {{2227}, 12, 1000, 100, 175, 100}, {{2227, 2228}, 1, 1000, 100, 110, 100}, // 2228 decides
        {{2229}, 0, 1000, 100, 95, 150},   {{2229}, 0, 500, 100, 95, 2650},
        {{2229}, 0, 10, 100, 95, 5100},    {{2229}, 0, 10, 0, 95, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skills.size() << " skills, turns " << c.turns << ", hp " << c.hp);
        Clear();
        Member(0, 3, c.hp, 1000)->turnCount = c.turns;
        Enemy(12);
        CSpell& s = Cast(65, 0, c.skills);
        // Replaces the row's 50 after construction, so that the results read as plain percentages
        // of 100.
        s.power[1] = c.power1;
        s.OnCast();
        EXPECT_EQ(s.damageRateMin, c.rateMin);
        EXPECT_EQ(s.power[1], c.power1After);
    }
    // An enemy actor passes no skill test.
    Clear();
    // Six turns would lift the floor to 175 if 2227 or 2228 counted for an enemy, so the unchanged
    // 95 is a real result.
    Enemy(12)->turnCount = 6;
    CSpell& s = Cast(65, 12, {2227, 2228, 2229});
    s.OnCast();
    EXPECT_EQ(s.damageRateMin, 95);
    EXPECT_EQ(s.power[1], 50);
}

// ---- Spell 67 at the impact

TEST_F(Character3RulesTest, Spell67HealBonusAndGaugesByTurns) {
    // With 2208 a hit unit's pending damage falls by a share of its maximum HP, and a result below
    // zero means healing. The maximum is divided by 100 first: 150 gives 1, times 20 is 20 and not
    // 30, and 99 gives 0. With 2209 as well the share is 10 + 5 x turns, at most 50. With 2211 the
    // amount is 12 + 4 x turns, and with 2212 the gauge moves by 800 x turns - 1600, at most 4000.
    struct Case {
        std::vector<int> skills;
        int turns;
        std::vector<int64_t> pending; // slots 1 (max HP 150), 12 (1000), 13 (99) after
        int amount;                   // of effect 90
        int gaugeMove;
    };
    const Case cases[] = {
        {{}, 4, {0, 500, 7}, 20, 0},
        {{2208}, 0, {-20, 300, 7}, 20, 0},
        {{2208, 2209}, 0, {-10, 400, 7}, 20, 0},
        {{2208, 2209}, 7, {-45, 50, 7}, 20, 0},
        {{2208, 2209}, 30, {-50, 0, 7}, 20, 0},
        {{2211}, 0, {0, 500, 7}, 12, 0},
        {{2211}, 8, {0, 500, 7}, 44, 0},
        {{2211}, 12, {0, 500, 7}, 60, 0},
        {{2212}, 0, {0, 500, 7}, 20, -1600},
        {{2212}, 1, {0, 500, 7}, 20, -800},
        {{2212}, 4, {0, 500, 7}, 20, 1600},
        {{2212}, 100, {0, 500, 7}, 20, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skills.size() << " skills, turns " << c.turns);
        Clear();
        Member(0, 3)->turnCount = c.turns;
        Member(1, 4, 150, 150);
        Enemy(12);
        Enemy(13)->stats[STAT_MAX_HP] = 99;
        // Slot 14 is present but not marked as hit, so its damage and gauge must stay as they are.
        Enemy(14);
        for (int slot : {1, 12, 13})
            battle->targetFlags[slot] = 100;
        battle->pendingDamage[12] = 500;
        battle->pendingDamage[13] = 7;
        for (int slot : {0, 1, 12, 13, 14})
            battle->gauges[slot] = 5000;
        CSpell& s = Cast(67, 0, c.skills);
        s.OnImpact();
        EXPECT_EQ(
            (std::vector<int64_t>{battle->pendingDamage[1], battle->pendingDamage[12], battle->pendingDamage[13]}),
            c.pending);
        EXPECT_EQ(battle->pendingDamage[14], 0);
        EXPECT_EQ(s.effects[90].amount, c.amount);
        for (int slot : {1, 12, 13})
            EXPECT_EQ(battle->gauges[slot], 5000 + c.gaugeMove) << "slot " << slot;
        // The actor is not among the units hit, so its own gauge does not move.
        EXPECT_EQ(battle->gauges[0], 5000);
        EXPECT_EQ(battle->gauges[14], 5000);
    }
}

// ---- Spell 68 at the impact

TEST_F(Character3RulesTest, Spell68ActorPaysAShareOfItsHp) {
    // The price is 12 percent of the HP, 18 with 2224 and 24 with 2225, and both skills together
    // still cost 24. Fractions are dropped, so 8 HP cost nothing. The last case needs 64 bits
    // throughout, as its price alone is 120000000000.
    struct Case {
        std::vector<int> skills;
        int64_t hp;
        int64_t paid;
        int turnsAfter; // from 3
    };
    const Case cases[] = {
        {{}, 100, 12, 3},
        {{2224}, 100, 18, 3},
        {{2225}, 100, 24, 3},
        {{2224, 2225}, 100, 24, 3},
        {{}, 8, 0, 3},
        {{2226}, 1000, 120, 4},
        {{}, 1000000000000, 120000000000, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skills.size() << " skills, hp " << c.hp);
        Clear();
        Member(2, 3, c.hp, c.hp)->turnCount = 3;
        Enemy(12);
        // The 999 stands in the actor's pending damage beforehand, so the check also proves that
        // the price replaces it and is not added to it.
        battle->pendingDamage[2] = 999;
        CSpell& s = Cast(68, 2, c.skills);
        s.OnImpact();
        EXPECT_EQ(battle->pendingDamage[2], c.paid);
        // Only 2226 moves the actor's turn count on, from 3 to 4.
        EXPECT_EQ(battle->units[2]->turnCount, c.turnsAfter);
    }
}

// Sets up everything that makes spell 61 steal: both skills, a charged actor and a target hit and
// damaged. Spell 66 must still leave the buffs, the damage and its own numbers alone.
TEST_F(Character3RulesTest, Spell66ChangesNothingAtCastOrImpact) {
    Clear();
    Member(0, 3);
    Enemy(12);
    SetBuff(12, 40, 100);
    battle->targetFlags[12] = 100;
    battle->pendingDamage[12] = 40;
    SetBuff(0, 99, 1);
    CSpell& s = Cast(66, 0, {2203, 2204});
    // Taken before the cast, so that a change by either step shows in the comparison at the end.
    const int range = s.range, mp = s.mpCost, ct = s.spellCt;
    s.OnCast();
    s.OnImpact();
    EXPECT_EQ(Buff(12, 40).value, 100);
    EXPECT_EQ(battle->pendingDamage[12], 40);
    EXPECT_EQ((std::vector<int>{s.range, s.mpCost, s.spellCt}), (std::vector<int>{range, mp, ct}));
}

} // namespace
