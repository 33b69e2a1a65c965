// The rules of character 29's spells on a battle with 0..3 summons: the summons 590 and 598 make (HP, stats, the
// buff 377 rolls when every enemy slot is taken), the spend of a summon at impact with its turn-count bonus, 589's
// modifiers and target bonus, the burst 599, and the cast-time raises by the number of summons.
#include "battle/CBattle.h"
#include "spells/c28_29/Character29.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Each test runs a table of cases through a shared fixture: learn skills, lay out enemy slots 12
// to 16 with ordinary enemies and summons, seed the generator if the outcome hangs on a roll, then
// run a spell's impact or cast rule. Results are read back from the battle itself: knock-out flags
// mark spent summons, and pending damage, buffs, popups and the action queue show the rest. The
// battle is reused from case to case, so the layout must be rebuilt before each one, ahead of any
// flag or damage a case sets by hand.
constexpr int kCharacter = 29;
constexpr int kSummon = 9996;

// Slot 0 holds the acting character and slot 12 is its target throughout, unless a test calls Act
// again, as the burst test does for slot 14. Ordinary enemies and summons share slots 12 to 16.
class Character29RulesTest : public spelltest::SpellGroupTest {
protected:
    Character29RulesTest() : SpellGroupTest("character29_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        CUnit* actor = Member(0, kCharacter);
        actor->level = 37;
        // Each stat gets its own value, so a summon that copied the wrong stat from the caster
        // would show up in the comparison.
        for (int stat = STAT_ATK; stat <= STAT_SPD; ++stat)
            actor->stats[stat] = 100 + stat;
        Act(0, kCharacter, 12);
        NameThings({3506, 3507, 3513, 3514, 3515, 3516, 3517, 3526, 3527, 3541}, {});
        FillPopups();
    }
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(kCharacter, skills); }
    // Ordinary enemies in `enemies`, summons with their turn counts in `summons`, every other enemy slot empty.
    void Field(const std::vector<int>& enemies, const std::vector<std::pair<int, int>>& summons) {
        // Emptying the slots and their knock-out flags comes first; a flag left from the last case
        // would make a new summon count as already spent.
        for (int slot = 12; slot <= 16; ++slot) {
            battle->units[slot].reset();
            battle->koFlags[slot] = 0;
        }
        for (int slot : enemies)
            Enemy(slot);
        // The turn count is set after the spawn because the spend bonus reads it from the unit.
        // Callers that don't care about the bonus pass 0.
        for (const auto& [slot, turns] : summons) {
            battle->SpawnEnemy(slot, kSummon, 1);
            battle->units[slot]->turnCount = turns;
        }
        // Damage is cleared for every unit, not just the enemies, so cases must write their
        // starting damage after calling Field.
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
            battle->pendingDamage[slot] = 0;
        // The chain test reads spell id 0 in the first entry as "nothing queued", which holds only
        // if the queue of the previous case is wiped.
        for (BattleAction& a : battle->actionQueue)
            a = {};
    }
    // Slots come out in ascending order, so the result can be compared directly with a literal
    // list. Just the value 1 counts as flagged.
    std::vector<int> Flagged() const {
        std::vector<int> slots;
        for (int slot = 12; slot <= 16; ++slot)
            if (battle->koFlags[slot] == 1) slots.push_back(slot);
        return slots;
    }
    int PopupCount() { return static_cast<int>(Popups().size()); }
};

TEST_F(Character29RulesTest, SummonsTakeTheCastersStatsAndAShareOfItsHp) {
    struct Case {
        int id, param;
        std::vector<int> skills;
        int64_t maxHp;
        std::vector<int> enemies; // occupied before
        std::vector<int> made;    // slots that get a summon
        int64_t hp;
    };
    // 590 makes two summons at param 1 as long as slots are free, while 598 makes as many as its
    // param. Fractions are dropped after each step: 150 % of 101 is 151, and skill 2859 adds half
    // of that to give 226, where a single 225 % would give 227. Likewise 10 % of 95 is 9, then 13.
    // The last row makes no summon, so its HP is not compared.
    const Case cases[] = {
        {590, 1, {}, 101, {12}, {13, 14}, 151},
        {590, 1, {2859}, 101, {12}, {13, 14}, 226},
        {598, 1, {}, 95, {12}, {13}, 9},
        {598, 1, {2859}, 95, {12}, {13}, 13},
        {590, 1, {}, 100, {12, 13, 14, 16}, {15}, 150},
        {598, 3, {}, 100, {12, 14, 16}, {13, 15}, 10},
        {598, 0, {}, 100, {12}, {}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " param " << c.param << " max HP " << c.maxHp);
        Teach(c.skills);
        Field(c.enemies, {});
        battle->units[0]->stats[STAT_MAX_HP] = c.maxHp;
        CSpell& s = Make(c.id);
        // The param has to be in place before the impact, which reads it to decide how many
        // summons to make.
        s.param = c.param;
        s.OnImpact();
        std::vector<int> made;
        for (int slot = 12; slot <= 16; ++slot) {
            const CUnit* u = battle->units[slot].get();
            if (!u || u->unitId != kSummon) continue;
            made.push_back(slot);
            EXPECT_EQ(u->stats[STAT_MAX_HP], c.hp);
            EXPECT_EQ(u->hp, c.hp);
            EXPECT_EQ(u->level, 37);
            for (int stat = STAT_ATK; stat <= STAT_SPD; ++stat)
                EXPECT_EQ(u->stats[stat], 100 + stat);
        }
        // Comparing the slot list also catches a summon that is missing altogether, which the
        // checks inside the loop would pass over.
        EXPECT_EQ(made, c.made);
    }
}

// With every enemy slot taken each attempt may raise buff 377 instead (24 %), capped at 1, or 2 with skill 3530.
TEST_F(Character29RulesTest, FullSlotsRollForTheCharge) {
    struct Case {
        std::vector<int> skills;
        std::vector<bool> wins; // per roll in draw order (the coin of 3522 between the second and third attempt)
        int charge;
        std::vector<int> draws; // exact rolls instead, on either side of a raised chance
    };
    // 590 makes two attempts, and a won coin of skill 3522 adds a third; a lost coin ends the
    // rolls, as in the row with three losses. The exact rolls sit on both sides of the limit: at
    // 48 %, 47 wins and 48 loses, so the charge is 1. Were 36 % to decide instead, both would lose
    // and give 0; were the two raises added up, both would win and give 2, which skill 3530
    // allows.
    const Case cases[] = {
        {{3527}, {true, true}, 1, {}},
        {{3527, 3530}, {true, true}, 2, {}},
        {{3527, 3530}, {false, true}, 1, {}},
        {{3527, 3530}, {false, false}, 0, {}},
        {{3527, 3530, 3522}, {false, false, true, true}, 1, {}},
        {{3527, 3530, 3522}, {true, true, true, true}, 2, {}},
        {{3527, 3522}, {false, false, false}, 0, {}},
        {{}, {}, 0, {}},
        // 36 % with skill 3528, 48 % with 3529, which decides when both are learned.
        {{3527, 3528, 3530}, {}, 1, {35, 36}},
        {{3527, 3529, 3530}, {}, 1, {47, 48}},
        {{3527, 3528, 3529, 3530}, {}, 1, {47, 48}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skills " << c.skills.size() << " rolls " << c.wins.size());
        Teach(c.skills);
        FillPopups(); // a popup between the rolls draws no number
        Field({12, 13, 14, 15, 16}, {});
        // The charge is a running value on the actor, so it must go back to 0 or the wins of
        // earlier cases would count towards the cap.
        SetBuff(0, 377, 0);
        // Rows that list three or more rolls are the ones that teach 3522, so there the roll at
        // index 2 is the coin and is judged against 50 instead of 24.
        const bool coin = c.wins.size() >= 3;
        // The predicate sees the first four draws after seeding and picks a seed that gives the
        // wanted outcome. Draws beyond those a row lists are left open. Building the spell after
        // this point must draw nothing, or the rolls would shift.
        SeedWhere({99, 99, 99, 99}, [&](const std::vector<int>& d) {
            if (!c.draws.empty()) return std::equal(c.draws.begin(), c.draws.end(), d.begin());
            for (size_t i = 0; i < c.wins.size(); ++i) {
                const int limit = coin && i == 2 ? 50 : 24;
                if ((d[i] < limit) != c.wins[i]) return false;
            }
            return true;
        });
        Make(590).OnImpact();
        EXPECT_EQ(Buff(0, 377).value, c.charge);
        for (int slot = 12; slot <= 16; ++slot)
            EXPECT_NE(battle->units[slot]->unitId, kSummon);
    }
}

// The spend of 589 (no roll): one unmarked summon, drawn until found; with skill 3506 its turn count raises every
// positive pending damage in percent, with one popup.
TEST_F(Character29RulesTest, SpendingASummon) {
    struct Case {
        std::vector<int> enemies;
        std::vector<std::pair<int, int>> summons;
        std::vector<int> preFlagged;
        bool bonus;
        std::vector<int> flagged;
        int64_t damage; // pendingDamage[12] after the spend
        int popups;
        int64_t before = 1000; // pendingDamage[12] before it
    };
    // With 7 turns, 1000 becomes 1070. The second row guards the arithmetic: 5e18 times 107 does
    // not fit in 64 bits, so the percentage can't be taken by multiplying the whole value first.
    // In the third row slot 13 is already marked, so slot 15 is spent and its 5 turns count, not
    // the 3 of slot 13. A summon with 0 turns is still spent but raises nothing and shows no
    // popup.
    const Case cases[] = {
        {{12, 13, 15, 16}, {{14, 7}}, {}, true, {14}, 1070, 1},
        {{12, 13, 15, 16}, {{14, 7}}, {}, true, {14}, 5'350'000'000'000'000'000, 1, 5'000'000'000'000'000'000},
        {{12}, {{13, 3}, {15, 5}}, {13}, true, {13, 15}, 1050, 1},
        {{12}, {{14, 0}}, {}, true, {14}, 1000, 0},
        {{12}, {{14, 9}}, {}, false, {14}, 1000, 0},
        {{12}, {}, {}, true, {}, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "summons " << c.summons.size() << " bonus " << c.bonus);
        Teach(c.bonus ? std::vector<int>{3506} : std::vector<int>{});
        Field(c.enemies, c.summons);
        // Marked by hand after Field, since Field clears the flags.
        for (int slot : c.preFlagged)
            battle->koFlags[slot] = 1;
        battle->pendingDamage[12] = c.before;
        battle->pendingDamage[1] = -300;
        // The seed can be arbitrary here: no row has more than one unmarked summon, so the draw
        // ends on the same slot whatever numbers come.
        plat::SeedRand(5);
        Make(589).OnImpact();
        EXPECT_EQ(Flagged(), c.flagged);
        EXPECT_EQ(battle->pendingDamage[12], c.damage);
        EXPECT_EQ(battle->pendingDamage[1], -300); // healing stays
        EXPECT_EQ(PopupCount(), c.popups);
    }
    // Five occupied slots and enough summons: two different ones, whatever the seed.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Field({12, 16}, {{13, 1}, {14, 1}, {15, 1}});
        plat::SeedRand(seed);
        // Called for its effect on the battle: the next line takes the spell from currentSpell.
        Make(589);
        EXPECT_EQ(character29::ConsumeSummons(*battle->currentSpell, 2), 2);
        EXPECT_EQ(Flagged().size(), 2u);
        // Asking for two with one left returns 0, not 1: the count is met in full or nothing is
        // spent.
        EXPECT_EQ(character29::ConsumeSummons(*battle->currentSpell, 2), 0) << "one left unmarked";
    }
}

TEST_F(Character29RulesTest, SpendRaisesModifiersAndTheTargetsDamage) {
    struct Case {
        std::vector<int> skills;
        int summons;
        int modifier;
        int64_t target; // of 1000
    };
    // Skill 3517 gives a modifier of 10 even without summons and raises the target's damage by 30
    // % per summon. Skill 3518 adds 3 per summon, but only on top of 3517; alone it leaves 0. Both
    // summons count although one is being spent: 10 + 2 * 3 = 16 and 1000 * 160 % = 1600. With
    // 3506 the 7 turns of the spent summon make that 1712.
    const Case cases[] = {
        {{3517, 3518}, 2, 16, 1600},       {{3517}, 2, 10, 1600}, {{3517, 3518}, 0, 10, 1000}, {{3518}, 2, 0, 1000},
        {{3517, 3518, 3506}, 2, 16, 1712},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skills " << c.skills.size() << " summons " << c.summons);
        Teach(c.skills);
        std::vector<std::pair<int, int>> summons;
        // All summons get the same turn count, so the bonus of 3506 is 7 % whichever of them is
        // drawn.
        for (int i = 0; i < c.summons; ++i)
            summons.push_back({13 + i, 7});
        Field({12}, summons);
        for (int buff = 40; buff <= 46; ++buff)
            SetBuff(0, buff, 0);
        battle->pendingDamage[12] = 1000;
        Make(589).OnImpact();
        for (int buff = 40; buff <= 46; ++buff)
            EXPECT_EQ(Buff(0, buff).value, c.modifier) << "buff " << buff;
        EXPECT_EQ(battle->pendingDamage[12], c.target);
        EXPECT_EQ(Flagged().size(), c.summons >= 1 ? 1u : 0u);
    }
    // The target bonus scales healing too.
    Teach({3517});
    // Turn count 0 and a single summon leave just the 30 % of 3517, which, unlike the bonus of
    // 3506, applies to negative pending damage as well.
    Field({12}, {{13, 0}});
    battle->pendingDamage[12] = -1000;
    Make(589).OnImpact();
    EXPECT_EQ(battle->pendingDamage[12], -1300);
}

TEST_F(Character29RulesTest, BurstKnocksTheSummonOutForItsMaxHp) {
    struct Case {
        bool summonActor, skill3507;
        int64_t other; // pendingDamage[12] after the burst
        int popups;
        int64_t before = 1000; // pendingDamage[12] before it
    };
    // Skill 3507 raises the other damage by 25 %, but only if the actor is a summon; an ordinary
    // enemy is knocked out by its burst without the raise. The two large rows go past 32 bits and,
    // for 4.8e18, past what 64 bits can hold if multiplied by 125 before dividing.
    const Case cases[] = {{true, true, 1250, 1},
                          {true, false, 1000, 0},
                          {false, true, 1000, 0},
                          {true, true, 12'500'000'000, 1, 10'000'000'000},
                          {true, true, 6'000'000'000'000'000'000, 1, 4'800'000'000'000'000'000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "summon " << c.summonActor << " 3507 " << c.skill3507);
        Teach(c.skill3507 ? std::vector<int>{3507} : std::vector<int>{});
        if (c.summonActor)
            Field({12}, {{14, 2}});
        else
            Field({12, 14}, {});
        CUnit& actor = *battle->units[14];
        // Maximum and current HP differ so that the 400 expected below can only come from the
        // maximum.
        actor.stats[STAT_MAX_HP] = 400;
        actor.hp = 120;
        Act(14, actor.unitId, 12);
        battle->pendingDamage[12] = c.before;
        // A leftover of 77 shows that the burst overwrites the actor's own damage: adding would
        // give 477. The 25 % raise must not reach this slot either, which would give 500.
        battle->pendingDamage[14] = 77;
        battle->targetFlags[14] = 0;
        Make(599).OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], c.other);
        EXPECT_EQ(battle->pendingDamage[14], 400);
        EXPECT_EQ(battle->koFlags[14], 1);
        EXPECT_EQ(battle->targetFlags[14], 1);
        EXPECT_EQ(PopupCount(), c.popups);
    }
}

// The cast-time raises by the number of summons n, through each spell's cast rule.
TEST_F(Character29RulesTest, CastRaisesBySummons) {
    struct Case {
        int id;
        std::vector<int> skills;
        int summons;
        void (*cast)(CSpell&);
        void (*construct)(CSpell&);
        std::vector<int> want; // actionValue, damageRatio, power 0, power 1, defence 0, chance 11, chance 12, chance 14
        int popups;
    };
    auto none = [](CSpell&) {};
    // The raises follow from the rows: 581 gains 400 per summon, 582 gains 30 and 585 gains 15.
    // 583 needs at least two summons. 588 and 587 start at 40, gain 40 once any summon stands, and
    // 5 more per summon with 3515 or 3516: for five summons, 40 + 40 + 25 = 105. 584 takes 5 off
    // defence per summon.
    const Case cases[] = {
        {581, {3526}, 3, &character29::Cast581, none, {1200, 0, 0, 0, 0, 0, 0, 0}, 1},
        {581, {}, 3, &character29::Cast581, none, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {588, {}, 0, &character29::Cast588, &character29::Construct588, {0, 0, 0, 0, 0, 40, 40, 0}, 0},
        {588, {}, 1, &character29::Cast588, &character29::Construct588, {0, 0, 0, 0, 0, 80, 80, 0}, 0},
        {588, {3515}, 2, &character29::Cast588, &character29::Construct588, {0, 0, 0, 0, 0, 90, 90, 0}, 1},
        {588, {3515}, 5, &character29::Cast588, &character29::Construct588, {0, 0, 0, 0, 0, 105, 105, 0}, 1},
        {582, {}, 3, &character29::Cast582, none, {0, 90, 0, 0, 0, 0, 0, 0}, 0},
        {585, {}, 2, &character29::Cast585, none, {0, 30, 30, 0, 0, 0, 0, 0}, 0},
        {583, {}, 1, &character29::Cast583, none, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {583, {}, 2, &character29::Cast583, none, {0, 24, 24, 24, 0, 0, 0, 0}, 0},
        {584, {3513}, 1, &character29::Cast584, none, {0, 0, 0, 0, -5, 0, 0, 0}, 1},
        {584, {3513}, 3, &character29::Cast584, none, {0, 0, 0, 0, -15, 0, 0, 0}, 2},
        {587, {}, 3, &character29::Cast587, &character29::Construct587, {0, 0, 0, 0, 0, 0, 0, 80}, 0},
        {587, {3516}, 3, &character29::Cast587, &character29::Construct587, {0, 0, 0, 0, 0, 0, 0, 95}, 1},
        {587, {3516}, 0, &character29::Cast587, &character29::Construct587, {0, 0, 0, 0, 0, 0, 0, 40}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " skills " << c.skills.size() << " summons " << c.summons);
        Teach(c.skills);
        std::vector<std::pair<int, int>> summons;
        for (int i = 0; i < c.summons; ++i)
            summons.push_back({12 + i, 0});
        Field({}, summons);
        // A bare spell is used instead of Make, so the fields hold only their defaults plus what
        // the two calls below write.
        CSpell s;
        s.battle = battle;
        s.system = system;
        // Construct comes first because it sets the base chance of 40 that the cast rule then
        // raises.
        c.construct(s);
        c.cast(s);
        // 5000 is the action value of an untouched spell; subtracting it lets the table list the
        // raise alone.
        EXPECT_EQ((std::vector<int>{s.actionValue - 5000, s.damageRatio, s.power[0], s.power[1], s.defense[0],
                                    s.effects[11].chance, s.effects[12].chance, s.effects[14].chance}),
                  c.want);
        EXPECT_EQ(PopupCount(), c.popups);
    }
}

TEST_F(Character29RulesTest, ElementsAndTurnCountPower) {
    const struct {
        int summons;
        std::vector<int> flags; // element flags 5, 6, 7
    } elements[] = {{1, {0, 0, 0}}, {2, {0, 1, 0}}, {3, {0, 1, 1}}, {5, {1, 1, 1}}};
    // The flags add up with the number of summons: 6 is set at two, 7 joins at three, and with all
    // five slots filled 5 is set too.
    for (const auto& e : elements) {
        Teach({3513});
        std::vector<std::pair<int, int>> summons;
        for (int i = 0; i < e.summons; ++i)
            summons.push_back({12 + i, 0});
        Field({}, summons);
        CSpell s;
        s.battle = battle;
        character29::Cast584(s);
        EXPECT_EQ((std::vector<int>{s.elementFlags[5], s.elementFlags[6], s.elementFlags[7]}), e.flags) << e.summons;
    }
    // Each turn is worth 8 power up to a cap of 120, reached at 15 turns: 9 turns give 72, and 40
    // turns give no more than 15 do.
    const struct { int turns, power; } counts[] = {{0, 0}, {9, 72}, {15, 120}, {40, 120}};
    for (const auto& c : counts) {
        Teach({3541});
        battle->units[0]->turnCount = c.turns;
        CSpell s;
        s.battle = battle;
        character29::Cast586(s);
        EXPECT_EQ(s.power[1], c.power) << c.turns;
        // The cast uses up the actor's turn count, so the power can't be gained twice from the
        // same turns.
        EXPECT_EQ(battle->units[0]->turnCount, c.turns >= 1 ? 0 : c.turns);
    }
}

// The spends on a roll, and the chain of 597: queued while an unmarked summon stands after the spend.
TEST_F(Character29RulesTest, SpendsOnARollAndTheChain) {
    struct Case {
        void (*impact)(CSpell&);
        std::vector<int> skills;
        int summons, limit;
        bool win;
        size_t flagged;
        bool queued;
    };
    // For 581 the limit of 30 is 10 per summon, and without skill 3526 even a winning roll spends
    // nothing. The chain spends on 70 %, or 60 % with 3506. With one summon, a win removes the
    // last one and ends the chain, while a loss leaves it standing and queues 597; with two, a win
    // still leaves one, so the chain goes on.
    const Case cases[] = {
        {&character29::Impact581, {3526}, 3, 30, true, 1, false},
        {&character29::Impact581, {3526}, 3, 30, false, 0, false},
        {&character29::Impact581, {}, 3, 30, true, 0, false},
        {&character29::ImpactChain, {}, 1, 70, false, 0, true},
        {&character29::ImpactChain, {}, 1, 70, true, 1, false},
        {&character29::ImpactChain, {3506}, 1, 60, true, 1, false},
        {&character29::ImpactChain, {3506}, 1, 60, false, 0, true},
        {&character29::ImpactChain, {}, 2, 70, true, 1, true},
        {&character29::ImpactChain, {}, 0, 70, true, 0, false},
        // 583 spends one on 80 %; 584 always two, and none with a single summon.
        {[](CSpell& s) { character29::ConsumeOnChance(s, 1, 80); }, {}, 1, 80, true, 1, false},
        {[](CSpell& s) { character29::ConsumeOnChance(s, 1, 80); }, {}, 1, 80, false, 0, false},
        {[](CSpell& s) { character29::ConsumeOnChance(s, 2, 100); }, {}, 2, 100, true, 2, false},
        {[](CSpell& s) { character29::ConsumeOnChance(s, 2, 100); }, {}, 1, 100, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skills " << c.skills.size() << " summons " << c.summons << " limit "
                                        << c.limit << " win " << c.win);
        Teach(c.skills);
        std::vector<std::pair<int, int>> summons;
        for (int i = 0; i < c.summons; ++i)
            summons.push_back({13 + i, 0});
        Field({12}, summons);
        // Only the side of the limit matters here, so any seed whose first draw falls on the
        // wanted side will do.
        SeedWhere({99}, [&](const std::vector<int>& d) { return (d[0] < c.limit) == c.win; });
        CSpell s;
        s.battle = battle;
        s.system = system;
        c.impact(s);
        EXPECT_EQ(Flagged().size(), c.flagged);
        EXPECT_EQ(battle->actionQueue[0].spellId, c.queued ? 597 : 0);
        if (c.queued) {
            EXPECT_EQ(battle->actionQueue[0].targetSlot, 12);
        }
    }
}

// 582 spends a summon at its impact on 12 % per summon on the field, 585 on 33 % whatever their number, 588 on 50 %
// and 581 (with skill 3526) on 10 % per summon; the roll is the impact's first draw.
TEST_F(Character29RulesTest, StrikesSpendASummonOnTheirOwnChance) {
    struct Case {
        int id, summons, roll;
        size_t flagged;
        std::vector<int> skills = {};
    };
    // The rolls come in pairs around each limit, the last win and the first loss. For 582 with
    // three summons the chance is 36 %, so 35 spends and 36 does not; 585 and 588 keep the same
    // pair at one and three summons, which shows their chance ignores the count.
    const Case cases[] = {
        {582, 1, 11, 1},         {582, 1, 12, 0},         {582, 3, 35, 1},         {582, 3, 36, 0},
        {585, 1, 32, 1},         {585, 1, 33, 0},         {585, 3, 32, 1},         {585, 3, 33, 0},
        {588, 1, 49, 1},         {588, 1, 50, 0},         {588, 3, 49, 1},         {588, 3, 50, 0},
        {581, 3, 29, 1, {3526}}, {581, 3, 30, 0, {3526}}, {581, 4, 39, 1, {3526}}, {581, 4, 40, 0, {3526}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " summons " << c.summons << " roll " << c.roll);
        Teach(c.skills);
        std::vector<std::pair<int, int>> summons;
        for (int i = 0; i < c.summons; ++i)
            summons.push_back({13 + i, 0});
        // Summons start at slot 13 because 12 holds the target; four of them fill the remaining
        // slots up to 16.
        Field({12}, summons);
        CSpell& s = Make(c.id);
        // Seeding comes after the spell is built, so the impact's first draw is exactly this roll.
        SeedWhere({99}, [&](const std::vector<int>& d) { return d[0] == c.roll; });
        s.OnImpact();
        EXPECT_EQ(Flagged().size(), c.flagged);
    }
}

} // namespace
