// The damage computation: the base formula, element resistance, position, random factor, charge and guard, the
// healing sign, the store and absorb step, and the queries beside it.
#include "tests/battle/ActionFixture.h"

#include <string>
#include <vector>

namespace {

using actiontest::ActionTest;

class DamageTest : public ActionTest {
protected:
    // Member 1 in slot 0 strikes the enemy in slot 12 with ATK `atk` against DEF `def`; a 100 % ATK / DEF spell.
    CSpell& Strike(int64_t atk, int64_t def) {
        Clear();
        std::fill(std::begin(battle->pendingDamage), std::end(battle->pendingDamage), 0);
        std::fill(std::begin(battle->defenseRatio), std::end(battle->defenseRatio), 0);
        Member(0, 1)->stats[STAT_ATK] = atk;
        Enemy(12)->stats[STAT_DEF] = def;
        CSpell& spell = Spell();
        spell.power[0] = 100;
        spell.defense[0] = 100;
        Act(0, 12);
        Hit({12});
        return spell;
    }
    // The same strike weighing the actor's DEF instead, which no charge, rate or stack buff of the actor raises.
    CSpell& SteadyStrike(int64_t attack) {
        CSpell& spell = Strike(0, 0);
        spell.power[0] = 0;
        spell.power[2] = 100;
        battle->units[0]->stats[STAT_DEF] = attack;
        return spell;
    }
    int64_t Pending(int slot = 12) const { return battle->pendingDamage[slot]; }
};

TEST_F(DamageTest, BaseFormulaDefenceRatioAndElement) {
    struct Case {
        const char* name;
        int64_t atk, def;
        int power, defense, damageRatio;
        int64_t resistance; // the enemy's neutral resistance
        int64_t damage;
        int ratio;
    };
    const Case cases[] = {
        {"plain", 200, 50, 100, 100, 100, 100, 150, 25},
        {"each term truncates", 333, 77, 150, 33, 70, 100, (499 - 25) * 70 / 100, 25 * 100 / 499},
        {"defence at attack still deals 1", 100, 100, 100, 100, 100, 100, 1, 100},
        {"defence above attack: ratio capped", 100, 150, 100, 100, 100, 100, 1, 100},
        {"the 1 resisted to 0", 100, 150, 100, 100, 100, 101, 0, 100},
        {"weak element doubles", 200, 50, 100, 100, 100, 50, 300, 25},
        {"strong element halves", 200, 50, 100, 100, 100, 200, 75, 25},
        {"negative defence, negative share", 200, -50, 100, 100, 100, 100, 250, -25},
        {"damage ratio 0 floors at 1", 200, 50, 100, 100, 0, 100, 1, 25},
        // No attack: no floor, no element, no ratio written; the target is healed.
        {"healing spell", 200, 0, -50, 0, 100, 50, -100, 0},
        {"weightless spell with defence", 0, 40, 0, 100, 100, 50, -40, 0},
        {"weightless spell without defence", 0, 40, 0, 0, 100, 50, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpell& spell = Strike(c.atk, c.def);
        spell.power[0] = c.power;
        spell.defense[0] = c.defense;
        spell.damageRatio = c.damageRatio;
        battle->units[12]->stats[STAT_NEUTRAL_RESIST] = c.resistance;
        battle->ComputeDamage();
        EXPECT_EQ(Pending(), c.damage);
        EXPECT_EQ(battle->defenseRatio[12], c.ratio);
    }
}

TEST_F(DamageTest, AttackAndDefenceWeighEveryStat) {
    Clear();
    CUnit* actor = Member(0, 1);
    actor->stats[STAT_ATK] = 101, actor->stats[STAT_MAG] = 203, actor->stats[STAT_DEF] = 305;
    actor->stats[STAT_MND] = 407, actor->stats[STAT_SPD] = 509;
    CUnit* target = Enemy(12);
    target->stats[STAT_DEF] = 99, target->stats[STAT_MND] = 77;
    CSpell& spell = Spell();
    const int power[5] = {50, 30, 10, 20, 5};
    std::copy(std::begin(power), std::end(power), spell.power);
    spell.defense[0] = 50, spell.defense[1] = 30;
    Act(0, 12);
    Hit({12});
    battle->ComputeDamage();
    const int64_t attack = 101 * 50 / 100 + 203 * 30 / 100 + 305 * 10 / 100 + 407 * 20 / 100 + 509 * 5 / 100;
    const int64_t defence = 99 * 50 / 100 + 77 * 30 / 100;
    EXPECT_EQ(Pending(), attack - defence);
    EXPECT_EQ(battle->defenseRatio[12], defence * 100 / attack);
}

TEST_F(DamageTest, ElementResistanceUsesTheLowestFlaggedElement) {
    struct Case {
        std::vector<int> elements; // 8 is "no element"
        int resistance;
    };
    // Resistances of elements 0..7 and of "no element".
    const int64_t stats[9] = {150, 120, 50, 300, 100, 100, 100, 100, 90};
    const Case cases[] = {
        {{}, 1000}, {{0}, 150}, {{0, 2}, 50}, {{0, 1, 3}, 120}, {{8}, 90}, {{3, 8}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elements.size());
        Clear();
        Member(0, 1);
        CUnit* enemy = Enemy(12);
        std::copy(std::begin(stats), std::end(stats), enemy->stats + STAT_ELEMENT_RESIST_FIRST);
        CSpell& spell = Spell();
        spell.noElement = 0;
        for (int k : c.elements)
            (k < 8 ? spell.elementFlags[k] : spell.noElement) = 1;
        Act(0, 12);
        EXPECT_EQ(battle->GetElementResistance(12), c.resistance);
    }
    EXPECT_EQ(battle->GetElementResistance(5), 100); // empty slot
    battle->currentSpell.reset();
    EXPECT_EQ(battle->GetElementResistance(12), 100);

    // A spell without any element deals a tenth.
    CSpell& spell = Strike(1000, 0);
    spell.noElement = 0;
    battle->ComputeDamage();
    EXPECT_EQ(Pending(), 100);
}

TEST_F(DamageTest, ResistanceSkillsOfTargetAndActor) {
    struct Case {
        const char* name;
        std::vector<int> targetSkills; // of member 2 in slot 1, struck by enemy 12
        std::vector<int> actorSkills;  // of member 1 in slot 0, striking enemy 13
        int64_t mark;                  // the weak-point mark of enemy 13, held from 1
        int partyResistance, enemyResistance;
    };
    const Case cases[] = {
        {"none", {}, {}, 0, 20, 200},
        {"floor at the average of eight", {2651}, {}, 0, (700 + 20) / 8, 200},
        {"of the seven highest", {2651, 2652}, {}, 0, 100, 200},
        {"averaging of all eight", {}, {2683}, 0, 20, (200 + 180 + 160 + 140 + 120 + 100 + 80 + 60) / 8},
        {"without the highest", {}, {2683, 2689}, 0, 20, (180 + 160 + 140 + 120 + 100 + 80 + 60) / 7},
        {"without the two highest", {}, {2683, 2690}, 0, 20, (160 + 140 + 120 + 100 + 80 + 60) / 6},
        {"halfway to 100", {}, {2711}, 0, 20, 150},
        {"halfway to 70", {}, {2711, 2712}, 0, 20, 135},
        {"to 70 needs the mark", {}, {2936}, 0, 20, 200},
        {"to 70 on the mark", {}, {2936}, 1, 20, 135},
        {"to 50 on the mark", {}, {2937, 2711}, 1, 20, 125},
        {"to 70 on a mark past the 32-bit range", {}, {2936}, int64_t{1} << 32, 20, 135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        Member(0, 1);
        Member(1, 2)->stats[STAT_ELEMENT_RESIST_FIRST + 7] = 20;
        Enemy(12);
        CUnit* enemy = Enemy(13);
        const int64_t enemyStats[8] = {200, 180, 160, 140, 120, 100, 80, 60};
        std::copy(std::begin(enemyStats), std::end(enemyStats), enemy->stats + STAT_ELEMENT_RESIST_FIRST);
        if (c.mark != 0) Buff(13, 17).value = c.mark;
        for (int s : c.targetSkills)
            Learn(2, {s});
        for (int s : c.actorSkills)
            Learn(1, {s});
        CSpell& spell = Spell();
        spell.noElement = 0;
        spell.elementFlags[7] = 1; // the member's 20
        Act(12, 1);
        EXPECT_EQ(battle->GetElementResistance(1), c.partyResistance);
        spell.elementFlags[7] = 0;
        spell.elementFlags[0] = 1; // the enemy's 200
        Act(0, 13);
        EXPECT_EQ(battle->GetElementResistance(13), c.enemyResistance);
        Unlearn(1);
        Unlearn(2);
    }
}

TEST_F(DamageTest, PositionPercentBySpreadAndCover) {
    struct Case {
        int range, target, actor, slot;
        std::vector<int> occupied;
        int percent;
    };
    const Case cases[] = {
        // A row from the front: 20 less for each occupied slot in front in the same row.
        {11, 12, 0, 12, {12, 14, 16}, 100},
        {11, 12, 0, 14, {12, 14, 16}, 80},
        {11, 12, 0, 16, {12, 14, 16}, 60},
        {11, 12, 0, 16, {14, 16}, 80},
        {11, 13, 0, 15, {13, 15}, 80},
        {11, 13, 0, 13, {12, 13}, 100},
        // A row from an enemy: 20 less for each occupied lower front slot.
        {11, 0, 12, 3, {0, 1, 2, 3}, 40},
        {11, 0, 12, 2, {0, 2}, 80},
        {11, 0, 12, 0, {0, 1}, 100},
        {12, 13, 0, 13, {13, 14}, 100},
        {22, 13, 0, 14, {13, 14}, 70},
        {32, 1, 14, 2, {1, 2}, 70},
        {21, 12, 0, 14, {12, 14, 16}, 70},
        {21, 12, 0, 14, {12, 13, 14, 15, 16}, 40},
        {21, 12, 0, 12, {12}, 100},
        {21, 0, 13, 0, {0, 1}, 85},
        {31, 12, 0, 12, {12, 13, 14, 15, 16}, 60},
        {31, 0, 12, 1, {0, 1, 2}, 80},
        // Other pairs of sides and other ranges: no weight.
        {12, 1, 0, 2, {0, 1, 2}, 100},
        {21, 12, 5, 12, {12, 13}, 100},
        {30, 12, 0, 13, {12, 13}, 100},
        {0, 12, 0, 12, {12}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("range " + std::to_string(c.range) + " slot " + std::to_string(c.slot));
        Clear();
        for (int s : c.occupied)
            Unit(s, s < SLOT_ENEMY_FIRST ? 1 : 101);
        EXPECT_EQ(battle->GetPositionPercent(c.range, c.target, c.actor, c.slot), c.percent);
    }

    // The weight falls on the attack value, before the defence is taken off: 1000 x 60 % - 100.
    CSpell& spell = Strike(1000, 100);
    spell.range = 11;
    Enemy(14);
    Enemy(16)->stats[STAT_DEF] = 100;
    Hit({12, 14, 16});
    battle->ComputeDamage();
    EXPECT_EQ(Pending(12), 900);
    EXPECT_EQ(Pending(14), 800 - 100);
    EXPECT_EQ(Pending(16), 500);
    EXPECT_EQ(battle->defenseRatio[16], 100 * 100 / 600);
}

TEST_F(DamageTest, RandomFactorBoundsAndDraws) {
    struct Case {
        const char* name;
        int rateMin, rateMax;
        std::vector<int> skills;
        int64_t stacks; // buff 331 of the actor
        int buff;       // 453 or 454 active, else 0
        int lo, hi;     // the rate is lo + draw of hi - lo, or the named bound
    };
    const Case cases[] = {
        {"defaults", 95, 105, {}, 0, 0, 95, 105},
        {"wide", 95, 105, {2722}, 0, 0, 90, 125},
        {"wider wins", 95, 105, {2722, 2723}, 0, 0, 85, 145},
        {"stacks lift the lower rate", 95, 105, {2724}, 40, 0, 103, 105},
        {"stacks need five", 95, 105, {2724}, 4, 0, 95, 105},
        // Read whole: a negative count whose low 32 bits would read 40 lifts nothing.
        {"stacks read whole", 95, 105, {2724}, -(int64_t{1} << 32) + 40, 0, 95, 105},
        {"upper bound", 95, 105, {}, 0, 453, 105, 105},
        {"lower bound", 95, 105, {2723}, 0, 454, 85, 85},
        {"upper wins over lower", 95, 105, {}, 0, 999, 105, 105},
    };
    for (const Case& c : cases) {
        for (uint32_t seed : {5u, 6u, 7u}) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            CSpell& spell = SteadyStrike(1000);
            spell.damageRateMin = c.rateMin;
            spell.damageRateMax = c.rateMax;
            for (int s : c.skills)
                Learn(1, {s});
            Buff(0, 331).value = c.stacks;
            if (c.buff == 999) {
                Buff(0, 453).value = Buff(0, 454).value = 1;
            } else if (c.buff != 0) {
                Buff(0, c.buff).value = 1;
            }
            // The draw spans the bounds before buffs 453 and 454 pick one.
            const int unbuffedHi = c.buff != 0 ? (c.skills.empty() ? 105 : 145) : c.hi;
            const int unbuffedLo = c.buff != 0 ? (c.skills.empty() ? 95 : 85) : c.lo;
            // Buffs 453 and 454 end with a popup after the pass; a full popup pool keeps its draws out.
            for (PopupText& popup : world.system->popupTexts)
                popup.timer = 1;
            const std::vector<int> d = Peek(seed, {unbuffedHi - unbuffedLo, 99});
            battle->ComputeDamage();
            const int rate = c.buff != 0 ? c.lo : unbuffedLo + d[0];
            EXPECT_EQ(Pending(), 1000 * rate / 100);
            EXPECT_EQ(plat::Rand(99), d[1]);
            Unlearn(1);
        }
    }
}

TEST_F(DamageTest, LowerRateAboveTheUpperAddsTheDrawOfTheNegativeSpan) {
    CSpell& spell = SteadyStrike(1000);
    spell.damageRateMin = 95;
    spell.damageRateMax = 105;
    Learn(1, {2724});
    Buff(0, 331).value = 100; // lower rate 95 + 20 = 115 over the upper 105: the span is -10, a draw of -9..0
    const std::vector<int> d = Peek(9, {105 - 115, 99});
    ASSERT_LT(d[0], 0) << "the seed must draw below the lower rate";
    battle->ComputeDamage();
    EXPECT_EQ(Pending(), 1000 * (115 + d[0]) / 100);
    EXPECT_EQ(plat::Rand(99), d[1]);

    // The floor after the factor keeps a hit at 1; a zero damage skips the factor and its draw.
    spell.damageRateMin = spell.damageRateMax = 10;
    Unlearn(1);
    battle->units[0]->stats[STAT_DEF] = 5;
    battle->pendingDamage[12] = 0;
    battle->ComputeDamage();
    EXPECT_EQ(Pending(), 1);
    battle->units[0]->stats[STAT_DEF] = 1;
    battle->units[12]->stats[STAT_NEUTRAL_RESIST] = 101;
    battle->pendingDamage[12] = 0;
    const std::vector<int> next = Peek(10, {99});
    battle->ComputeDamage();
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(plat::Rand(99), next[0]);
}

TEST_F(DamageTest, ChargeAndGuardChains) {
    struct Case {
        const char* name;
        std::vector<int> actorBuffs, targetBuffs;
        int power; // negative heals
        int64_t damage;
    };
    const Case cases[] = {
        {"charges stack", {99, 101, 103}, {}, 100, 1716},
        {"one charge", {101}, {}, 100, 1200},
        // Step 13 takes 1000 to 328 and 1300 to 715; the shields' second guard step then halves again.
        {"guards stack", {}, {100, 102, 104}, 100, 165},
        {"charge then guard", {103}, {104}, 100, 500},
        {"healing is left alone", {99}, {100}, -100, -1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpell& spell = SteadyStrike(1000);
        spell.power[2] = c.power;
        for (int b : c.actorBuffs)
            Buff(0, b).value = 1;
        for (int b : c.targetBuffs)
            Buff(12, b) = {1, 3, 2};
        battle->ComputeDamage();
        EXPECT_EQ(Pending(), c.damage);
        for (int b : c.targetBuffs) {
            EXPECT_EQ(Buff(12, b).turns, c.power > 0 ? 2 : 3) << b;
            EXPECT_EQ(Buff(12, b).value, 1) << b;
        }
    }
}

TEST_F(DamageTest, StoreAddsToSharesAndAbsorbTurnsItIntoHealing) {
    struct Case {
        const char* name;
        int absorbBuff;
        int element; // the spell's one element flag; 8 is "no element"
        int power;
        int64_t preset;
        int64_t pending;
        int64_t held = 1; // the absorb buff's value
    };
    const Case cases[] = {
        {"no absorb", 0, 8, 100, 0, 1000},
        // The whole 64-bit value counts: its low 32 bits are 0 here.
        {"absorbs past the 32-bit range", 79, 3, 100, 0, -1000, int64_t{1} << 32},
        {"adds to a share", 0, 8, 100, 50, 1050},
        {"absorbs everything", 79, 3, 100, 50, -1050},
        {"absorbs its element", 70, 0, 100, 0, -1000},
        {"absorbs no element", 78, 8, 100, 0, -1000},
        {"not another element", 70, 1, 100, 0, 1000},
        {"healing stays healing", 79, 8, -100, 0, -1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpell& spell = Strike(1000, 0);
        spell.power[0] = c.power;
        spell.noElement = c.element == 8 ? 1 : 0;
        if (c.element < 8) spell.elementFlags[c.element] = 1;
        battle->units[12]->stats[STAT_ELEMENT_RESIST_FIRST + (c.element % 8)] = 100;
        if (c.absorbBuff != 0) Buff(12, c.absorbBuff).value = c.held;
        battle->pendingDamage[12] = c.preset;
        battle->ComputeDamage();
        EXPECT_EQ(Pending(), c.pending);
    }
}

TEST_F(DamageTest, OnlyOccupiedSlotsWithPositiveFlagsGetAPass) {
    Strike(500, 0);
    Enemy(13);
    Enemy(14, 0);
    Enemy(15);
    battle->targetFlags[13] = -1;
    battle->targetFlags[14] = 1;
    battle->targetFlags[16] = 100; // empty
    battle->pendingDamage[13] = 7;
    battle->ComputeDamage();
    EXPECT_EQ(Pending(12), 500);
    EXPECT_EQ(Pending(13), 7);
    EXPECT_EQ(battle->defenseRatio[13], 0);
    EXPECT_EQ(Pending(14), 500);
    EXPECT_EQ(Pending(15), 0);
    EXPECT_EQ(Pending(16), 0);

    // Without an actor (or a spell) nothing is computed.
    battle->units[0].reset();
    battle->pendingDamage[12] = 0;
    battle->ComputeDamage();
    EXPECT_EQ(Pending(12), 0);
}

TEST_F(DamageTest, HugeStatsSaturateInsteadOfOverflowing) {
    CSpell& spell = Strike(INT64_MAX / 2, -(INT64_MAX / 2));
    spell.power[0] = 30000;
    spell.damageRatio = 30000;
    battle->ComputeDamage();
    EXPECT_EQ(Pending(), 9'999'999'999'999'999);
}

TEST_F(DamageTest, WeakPointIsTheLowestStoredResistance) {
    struct Case {
        int slot;
        std::vector<int> elements;
        bool noElement;
        int power0, power1;
        int weak;
    };
    // Stored resistances of enemy 13: element 5 is the lowest (40).
    const Case cases[] = {
        {13, {5}, false, 100, 0, 1}, {13, {2, 5}, false, 0, 100, 1}, {13, {2}, false, 100, 0, 0},
        {13, {}, true, 100, 0, 0},   {13, {5}, false, 0, 0, 0},      {13, {5}, false, -100, 0, 0},
        {2, {5}, false, 100, 0, 0},  {14, {5}, false, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        Clear();
        Member(0, 1);
        Member(2, 2)->stats[STAT_ELEMENT_RESIST_FIRST + 5] = 40;
        CUnit* enemy = Enemy(13);
        enemy->stats[STAT_ELEMENT_RESIST_FIRST + 5] = 40;
        enemy->stats[STAT_NEUTRAL_RESIST] = 10; // "no element" plays no part
        Buff(13, 60 + 5).value = -70;           // nor do the effective resistances
        CSpell& spell = Spell();
        spell.noElement = c.noElement ? 1 : 0;
        for (int k : c.elements)
            spell.elementFlags[k] = 1;
        spell.power[0] = c.power0;
        spell.power[1] = c.power1;
        Act(0, c.slot);
        EXPECT_EQ(battle->IsWeakPoint(c.slot), c.weak);
    }
}

} // namespace
