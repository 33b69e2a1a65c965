// After-action effects (knock-outs, death by class, knock-out passives) and the follow-up attack.
#include "tests/battle/ActionFixture.h"

#include "party/CSkillData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using actiontest::ActionTest;

// Every case calls Strike to rebuild the scene and then runs the after-action step. Strike doesn't
// touch learned skills, popups or appliedBuffs, so a test that changes those in a loop has to undo
// them itself.
class AfterActionTest : public ActionTest {
protected:
    // Member 1 in slot 0 strikes enemy slot 12 with spell `spellId`; enemies stand in `enemies`, those in `knocked`
    // are at 0 HP.
    CSpell& Strike(int spellId, std::vector<int> enemies, std::vector<int> knocked) {
        Clear();
        // Knock-out flags and queued actions belong to the battle, not to the units, so Clear
        // leaves them in place and an earlier case would show through.
        std::fill(std::begin(battle->koFlags), std::end(battle->koFlags), 0);
        for (auto& action : battle->actionQueue)
            action = {};
        Member(0, 1);
        for (int s : enemies)
            Enemy(s);
        // Each slot in `knocked` must also be in `enemies`, since the unit has to exist before its
        // HP can be set.
        for (int s : knocked)
            battle->units[s]->hp = 0;
        // The returned reference lasts until the current spell is replaced or reset, so don't keep
        // it across another Strike.
        CSpell& spell = Spell(spellId);
        spell.power[0] = 100;
        // An unusual value, so that the second strike can be seen to carry over the param of the
        // first.
        spell.param = 3;
        Act(0, 12);
        return spell;
    }
};

// A death effect works by class. A normal unit is knocked out with its HP left as it was. An elite
// loses half, rounded down (101 - 50 = 51), and falls only at 1 HP. A boss, or the class above it,
// loses 15 percent, rounded down (20 - 3 = 17, 8 - 1 = 7), and falls at 7 HP. Without the effect
// only 0 HP counts as a knock-out.
TEST_F(AfterActionTest, KnockOutsAndDeathByClass) {
    struct Case {
        int unitClass;
        int64_t hp;
        bool death;
        int64_t hpAfter;
        bool knocked;
    };
    const Case cases[] = {
        {UNIT_CLASS_NORMAL, 500, true, 500, true},   {UNIT_CLASS_ELITE, 101, true, 51, false},
        {UNIT_CLASS_ELITE, 2, true, 1, false},       {UNIT_CLASS_ELITE, 1, true, 1, true},
        {UNIT_CLASS_BOSS, 1000, true, 850, false},   {UNIT_CLASS_BOSS, 8, true, 7, false},
        {UNIT_CLASS_BOSS, 7, true, 7, true},         {UNIT_CLASS_BOSS + 1, 20, true, 17, false},
        {UNIT_CLASS_NORMAL, 0, false, 0, true},      {UNIT_CLASS_BOSS, 0, false, 0, true},
        {UNIT_CLASS_NORMAL, 500, false, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("class " + std::to_string(c.unitClass) + " hp " + std::to_string(c.hp));
        // The unit under test stands in 13 while the spell aims at 12, so the rules must reach
        // slots other than the target.
        Strike(10, {12, 13}, {});
        CUnit* enemy = battle->units[13].get();
        enemy->unitClass = c.unitClass;
        enemy->hp = c.hp;
        // Marks buff 16 as applied to slot 13 by this action; the after-action step turns that
        // mark into the death effect.
        battle->appliedBuffs[13][16] = c.death ? 1 : 0;
        battle->ApplyAfterActionEffects();
        EXPECT_EQ(enemy->hp, c.hpAfter);
        EXPECT_EQ(battle->koFlags[13], c.knocked ? 1 : 0);
        // The buff is set only when the death effect itself knocks the unit out, not when it was
        // already at 0 HP without the effect.
        EXPECT_EQ(Buff(13, 16).value, c.knocked && c.death ? 100 : 0);
        EXPECT_EQ(battle->koFlags[12], 0);
        // Strike doesn't clear this mark, so it would leak into the next case.
        battle->appliedBuffs[13][16] = 0;
    }
    // Without a current spell the knock-outs are still decided.
    Strike(10, {12}, {12});
    battle->currentSpell.reset();
    battle->ApplyAfterActionEffects();
    EXPECT_EQ(battle->koFlags[12], 1);
}

// The first case learns a skill from every group but knocks nobody out, which shows that the
// knock-out is what sets them off. An actionValue of 5000 is the untouched value and -1 the one
// that keeps the gauge.
TEST_F(AfterActionTest, KnockOutPassivesOfAFrontAttacker) {
    struct Case {
        const char* name;
        std::vector<int> skills;
        std::vector<int> knocked;
        int actionValue;
        // One stack per knock-out, doubled by skill 2911: two enemies down give 2 * 2 = 4.
        int64_t stacks; // buff 350
        int turnCount;
        int64_t mp;
    };
    const Case cases[] = {
        {"no knock-out", {2428, 2430, 2910, 3163, 3164, 2901}, {}, 5000, 0, 0, 0},
        {"gauge kept", {2428, 2430}, {12}, -1, 0, 0, 0},
        {"stacks per knock-out", {2910}, {12, 14}, 5000, 2, 0, 0},
        {"doubled stacks", {2910, 2911}, {12, 14}, 5000, 4, 0, 0},
        {"turn count", {3163, 3164}, {13}, 5000, 0, 9, 0},
        {"mana", {2901}, {12}, 5000, 0, 0, 4},
        {"more mana", {2901, 2902}, {12}, 5000, 0, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpell& spell = Strike(10, {12, 13, 14}, c.knocked);
        spell.range = 30; // the chosen target counts, not the slots reached
        for (int s : c.skills)
            Learn(1, {s});
        // Starting from 0 makes the final MP equal to the gain.
        battle->units[0]->mp = 0;
        battle->ApplyAfterActionEffects();
        EXPECT_EQ(spell.actionValue, c.actionValue);
        EXPECT_EQ(Buff(0, 350).value, c.stacks);
        EXPECT_EQ(battle->units[0]->turnCount, c.turnCount);
        EXPECT_EQ(battle->units[0]->mp, c.mp);
        // Learned skills live in the character record, which outlasts the unit, so the next case
        // would inherit them.
        Unlearn(1);
    }

    // A reserve actor, a party target or a spell without ATK or MAG weight sets none of them off.
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        CSpell& spell = Strike(10, {12}, {12});
        Learn(1, {2428, 2430});
        if (variant == 0) {
            battle->units[5] = std::move(battle->units[0]);
            // Act comes after the move because it reads the unit id from the actor's slot, which
            // has to be filled by then.
            Act(5, 12);
        } else if (variant == 1) {
            // Enemy 12 is still knocked out here; only the chosen target has changed to the
            // party's side.
            battle->targetSlot = 1;
        } else {
            spell.power[0] = 0;
            spell.power[3] = 100;
        }
        battle->ApplyAfterActionEffects();
        EXPECT_EQ(spell.actionValue, 5000);
        Unlearn(1);
    }
}

TEST_F(AfterActionTest, SecondStrikeGoesToTheFirstStandingEnemy) {
    // Skill 3302 makes the chance 100: the strike goes to 14, past the knocked-out 12 and the placeholder in 13.
    Strike(501, {12, 14}, {12});
    // This unit has 1000 HP and would be first in line, so only its id 9960 can be the reason it
    // is skipped.
    Enemy(13, 100, 9960);
    Learn(1, {3301, 3302});
    battle->ApplyAfterActionEffects();
    std::vector<BattleAction> queued = Queue();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].spellId, 502);
    EXPECT_EQ(queued[0].actorSlot, 0);
    EXPECT_EQ(queued[0].targetSlot, 14);
    EXPECT_EQ(queued[0].param, 3);

    // With nobody left standing nothing is queued, so skill 3324 may still queue its own action (50 % with 3325).
    bool seen[2] = {};
    // Thirty seeds are tried so that the last roll falls on both sides of 50; the check after the
    // loop fails if either side never came up.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        Strike(501, {12}, {12});
        Enemy(13, 100, 9997)->hp = 0;
        Learn(1, {3301, 3302, 3324, 3325});
        // The 3301 roll, the four draws of its popup, then the 3324 roll.
        const std::vector<int> d = Peek(seed, {99, 80, 160, 50, 100, 99});
        battle->ApplyAfterActionEffects();
        queued = Queue();
        const bool expected = d[5] < 50;
        seen[expected] = true;
        ASSERT_EQ(queued.size(), expected ? 1u : 0u);
        if (expected) {
            EXPECT_EQ(queued[0].spellId, 509);
            EXPECT_EQ(queued[0].targetSlot, 0);
            EXPECT_EQ(queued[0].param, 1);
        }
        Unlearn(1);
        // Popups left over from earlier seeds would fill the records, and a popup that finds no
        // free record draws no numbers, so d[5] would no longer be the 3324 roll.
        for (PopupText& popup : world.system->popupTexts)
            popup.timer = 0;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

// The knock-out chain of skill 3301 ends either in skill 3303's buff, which shows skill 3304's name, or in a second
// strike, which shows 3301's.
TEST_F(AfterActionTest, KnockOutChainPopupsNameTheirSkills) {
    for (int skill : {3301, 3303, 3304})
        world.skillData->names.Set(skill, SkillLabel(skill));
    battle->texts.Set(99, u"acts");
    bool seen[2] = {};
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Strike(501, {12, 14}, {12});
        Learn(1, {3301, 3302, 3303});
        for (PopupText& popup : world.system->popupTexts)
            popup.timer = 0;
        // The first number is the 3301 roll, drawn even though 3302 makes it certain, so the roll
        // of 3303 is the second. No popup comes between the two.
        const bool buffed = Peek(seed, {99, 99})[1] < 50;
        seen[buffed] = true;
        battle->ApplyAfterActionEffects();
        std::vector<std::u16string> popups;
        for (const PopupText& popup : world.system->popupTexts)
            if (popup.timer >= 1) popups.emplace_back(popup.text);
        // Comparing the whole list also proves that the two outcomes never show their popups
        // together.
        EXPECT_EQ(popups, (std::vector<std::u16string>{buffed ? u"S3304 acts" : u"S3301 acts"}));
        EXPECT_EQ(Buff(0, 368).value, buffed ? 2 : 0);
        EXPECT_EQ(Queue().size(), buffed ? 0u : 1u);
        Unlearn(1);
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

// The holder is character 7, not the attacker, so the skill works for a knock-out made by someone
// else. The chance is 40, or 66 with skill 3536, and skill 3540 makes param the number of
// knock-outs instead of 1. A decoy sets nothing off alone, but it is counted once another enemy
// falls with it: 1 + 1 = 2.
TEST_F(AfterActionTest, PartySkillQueuesAnActionForKnockOuts) {
    world.skillData->names.Set(3535, SkillLabel(3535));
    battle->texts.Set(99, u"acts");
    struct Case {
        const char* name;
        int spellId;
        std::vector<int> decoys;  // knocked-out enemies of id 9996
        std::vector<int> knocked; // other knocked-out enemies
        // Whether a random number is drawn at all. Spells 580 to 599 still draw one although they
        // queue nothing, while knocking out only decoys draws none.
        bool rolls;
        // The expected param of the queued action; 0 means that nothing may be queued whatever the
        // roll.
        int param;
        std::vector<int> skills; // of the holder
        int chance;
        int holder; // its slot: only a front-row holder shows the popup
    };
    const std::vector<int> all = {3535, 3536, 3540};
    const Case cases[] = {
        {"only decoys", 10, {13}, {}, false, 0, all, 66, 6},
        {"a decoy and another", 10, {13}, {12}, true, 2, all, 66, 6},
        {"one knock-out", 10, {}, {14}, true, 1, all, 66, 6},
        {"spells 580..599 never", 590, {}, {12, 14}, true, 0, all, 66, 6},
        {"spell 599 never", 599, {}, {12, 14}, true, 0, all, 66, 6},
        {"spell 579 rolls", 579, {}, {14}, true, 1, all, 66, 6},
        {"40 without skill 3536", 10, {}, {14}, true, 1, {3535, 3540}, 40, 6},
        {"one without skill 3540", 10, {}, {12, 14}, true, 1, {3535, 3536}, 66, 6},
        {"a front-row holder", 10, {}, {14}, true, 1, all, 66, 1},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            Strike(c.spellId, {12, 14}, c.knocked);
            for (int s : c.decoys)
                Enemy(s, 100, 9996)->hp = 0;
            Member(c.holder, 7);
            for (int skill : c.skills)
                Learn(7, {skill});
            for (PopupText& popup : world.system->popupTexts)
                popup.timer = 0;
            const std::vector<int> d = Peek(seed, {99, 99});
            battle->ApplyAfterActionEffects();
            const bool queue = c.rolls && c.param >= 1 && d[0] < c.chance;
            const std::vector<BattleAction> queued = Queue();
            ASSERT_EQ(queued.size(), queue ? 1u : 0u);
            if (queue) {
                EXPECT_EQ(queued[0].spellId, 598);
                EXPECT_EQ(queued[0].actorSlot, c.holder);
                EXPECT_EQ(queued[0].targetSlot, c.holder);
                EXPECT_EQ(queued[0].param, c.param);
            }
            std::vector<std::u16string> popups;
            for (const PopupText& popup : world.system->popupTexts)
                if (popup.timer >= 1) popups.emplace_back(popup.text);
            const bool shown = queue && c.holder < 4;
            EXPECT_EQ(popups, shown ? std::vector<std::u16string>{u"S3535 acts"} : std::vector<std::u16string>{});
            // Peek left the generator at the seed, so the next number tells how many were used:
            // d[1] after one roll, d[0] after none.
            if (!shown) EXPECT_EQ(plat::Rand(99), d[c.rolls ? 1 : 0]); // a popup may draw numbers of its own
            Unlearn(7);
        }
    }
}

// Enemy 12 keeps its HP and has no applied death mark, so the first part covers an attack that
// knocks nobody out. Buff 45 is checked to stay at 0 because the run of buffs ends at 44.
TEST_F(AfterActionTest, AttackWithoutKnockOutAndEnemyKnockOutOfTheFront) {
    CSpell& spell = Strike(10, {12}, {});
    Learn(1, {3678, 3680});
    spell.effects[16].amount = 1;
    battle->ApplyAfterActionEffects();
    for (int b = 40; b <= 44; ++b)
        EXPECT_EQ(Buff(0, b).value, 8) << b;
    EXPECT_EQ(Buff(0, 45).value, 0);
    EXPECT_EQ(Buff(0, 418).value, 1);
    Unlearn(1);

    // Skill 4159: a stack for its holder when an enemy's attack on the front knocks a party member out.
    for (bool partyKnockOut : {false, true}) {
        SCOPED_TRACE(partyKnockOut);
        Strike(1501, {12}, {});
        // The holder of the skill is also the one struck, so the stack is given even though the
        // holder is at 0 HP.
        Member(2, 3)->hp = partyKnockOut ? 0 : 10;
        Learn(3, {4159});
        // Strike has set member 0 as the actor, so the roles are turned round afterwards.
        Act(12, 2);
        battle->ApplyAfterActionEffects();
        EXPECT_EQ(Buff(2, 427).value, partyKnockOut ? 1 : 0);
        Unlearn(3);
    }
}

TEST_F(AfterActionTest, SpecialSpellHealsTheActorOnAKnockOut) {
    // Full at 16 stacks by the whole value, also past the 32-bit range.
    for (int64_t stacks : {int64_t{0}, int64_t{16}, int64_t{1} << 32}) {
        SCOPED_TRACE(stacks);
        Strike(1301, {12}, {12});
        // Healing by 500 ends at 600, well below the maximum of 1000, so the cap can't hide a
        // wrong amount.
        battle->units[0]->hp = 100;
        Buff(0, 59).value = stacks;
        battle->ApplyAfterActionEffects();
        EXPECT_EQ(battle->units[0]->hp, 600);
        EXPECT_EQ(Buff(0, 59).value, stacks == 0 ? 5 : stacks);
    }
}

class FollowUpTest : public AfterActionTest {
protected:
    // Buff 302 is what allows a follow-up; without it QueueFollowUp queues nothing.
    CUnit* Holder(int slot, int characterId) {
        CUnit* unit = Member(slot, characterId);
        unit->buffs[302].value = 1;
        return unit;
    }
};

// The strike goes to the target while it stands, otherwise to another enemy. Each fallback case
// leaves just one enemy standing, so the test doesn't settle which of several would be picked.
TEST_F(FollowUpTest, QueuesOneStrikeAtTheTargetOrAStandingEnemy) {
    struct Case {
        const char* name;
        int64_t holds, queued; // buffs 302 and 304
        std::vector<int> enemies, knocked;
        int target;
        int expectedTarget; // -1: nothing queued
    };
    const Case cases[] = {
        {"at the target", 1, 0, {12, 13}, {}, 13, 13},
        {"already queued", 1, 1, {12, 13}, {}, 13, -1},
        {"no buff", 0, 0, {12, 13}, {}, 13, -1},
        {"no enemy", 1, 0, {}, {}, 13, -1},
        {"everyone knocked out", 1, 0, {12, 15}, {12, 15}, 12, -1},
        {"target knocked out", 1, 0, {13, 16}, {13}, 13, 16},
        {"target gone", 1, 0, {15}, {}, 14, 15},
        {"a party target", 1, 0, {14}, {}, 2, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        for (auto& action : battle->actionQueue)
            action = {};
        std::fill(std::begin(battle->koFlags), std::end(battle->koFlags), 0);
        CUnit* holder = Holder(1, 2);
        holder->buffs[302].value = c.holds;
        holder->buffs[304].value = c.queued;
        for (int s : c.enemies)
            Enemy(s);
        // Only the flag is set and the unit keeps its 1000 HP, so the follow-up has to judge by
        // koFlags. That is why ApplyAfterActionEffects, which decides the flags, belongs before
        // it.
        for (int s : c.knocked)
            battle->koFlags[s] = 1;
        battle->targetSlot = c.target;
        battle->QueueFollowUp(1);
        const std::vector<BattleAction> queued = Queue();
        ASSERT_EQ(queued.size(), c.expectedTarget >= 0 ? 1u : 0u);
        if (c.expectedTarget < 0) continue;
        EXPECT_EQ(queued[0].spellId, 18);
        EXPECT_EQ(queued[0].actorSlot, 1);
        EXPECT_EQ(queued[0].targetSlot, c.expectedTarget);
        EXPECT_EQ(queued[0].param, 1);
        // Buff 304 records that a strike is waiting; the "already queued" case shows that it
        // blocks another one.
        EXPECT_EQ(holder->buffs[304].value, 1);
        EXPECT_EQ(holder->buffs[304].turns, 1);
    }
    // Slots below and above the valid range 0 to 16, then an empty one. The calls only have to
    // return; the queue isn't checked.
    battle->QueueFollowUp(-1);
    battle->QueueFollowUp(17);
    battle->QueueFollowUp(8); // empty
}

// All three spells are rolled in order and a later success replaces an earlier one. With skill
// 2305, draws of 10, 50 and 5 first choose 105 (10 < 25), miss 106 (50 >= 20) and end with 107 (5
// < 15).
TEST_F(FollowUpTest, LearnedSpellsReplaceTheStrikeByLaterRolls) {
    for (bool upgraded : {false, true}) {
        bool seen[4] = {};
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(std::to_string(seed) + (upgraded ? " with 2305" : ""));
            Clear();
            for (auto& action : battle->actionQueue)
                action = {};
            Holder(0, 1);
            Enemy(12);
            Learn(1, {2302, 105, 2303, 106, 2304, 107, 2306});
            if (upgraded) Learn(1, {2305});
            battle->targetSlot = 12;
            const std::vector<int> d = Peek(seed, {99, 99, 99, 99});
            battle->QueueFollowUp(0);
            int spell = 18;
            if (d[0] < (upgraded ? 25 : 20)) spell = 105;
            if (d[1] < (upgraded ? 20 : 15)) spell = 106;
            if (d[2] < (upgraded ? 15 : 10)) spell = 107;
            const std::vector<BattleAction> queued = Queue();
            ASSERT_EQ(queued.size(), 1u);
            EXPECT_EQ(queued[0].spellId, spell);
            // Index 0 stands for the plain strike 18, and 1 to 3 for spells 105 to 107, so the
            // final check demands every outcome at least once.
            seen[spell == 18 ? 0 : spell - 104] = true;
            // Skill 2306: a 50 % chance of buff 111 when a learned spell was chosen.
            EXPECT_EQ(Buff(0, 111).value, spell != 18 && d[3] < 50 ? 50 : 0);
            Unlearn(1);
        }
        EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]) << upgraded;
    }
}

// A roll is drawn only for a pair of skill and spell that are both learned, so a missing half leaves the generator
// untouched for that roll and the later draws keep their places.
TEST_F(FollowUpTest, OnlyFullyLearnedPairsDrawTheirRolls) {
    struct Case {
        const char* name;
        std::vector<int> learned;
        // The order matters: the position in this list is also the position of the roll among the
        // draws.
        std::vector<int> rolled; // the spells whose rolls are drawn, in order
    };
    const Case cases[] = {
        {"first pair", {2302, 105, 2306}, {105}},
        {"second pair, upgraded", {2303, 106, 2305, 2306}, {106}},
        {"third pair", {2304, 107, 2306}, {107}},
        {"first and third", {2302, 105, 2304, 107, 2306}, {105, 107}},
        {"skills without their spells", {2302, 2303, 2304, 2305, 2306}, {}},
        {"spells without their skills", {105, 106, 107, 2306}, {}},
    };
    for (const Case& c : cases) {
        const bool upgraded = std::find(c.learned.begin(), c.learned.end(), 2305) != c.learned.end();
        // Skill 2305 adds 5 to each chance, so 105 goes from 20 to 25, 106 from 15 to 20 and 107
        // from 10 to 15.
        const auto chance = [&](int spell) {
            const int base = spell == 105 ? 20 : spell == 106 ? 15 : 10;
            return upgraded ? base + 5 : base;
        };
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            Clear();
            for (auto& action : battle->actionQueue)
                action = {};
            Holder(0, 1);
            Enemy(12);
            for (int skill : c.learned)
                Learn(1, {skill});
            battle->targetSlot = 12;
            // Four numbers cover the longest case: two spell rolls, the buff roll and the one left
            // over.
            const std::vector<int> d = Peek(seed, {99, 99, 99, 99});
            battle->QueueFollowUp(0);
            int spell = 18;
            for (size_t i = 0; i < c.rolled.size(); ++i)
                if (d[i] < chance(c.rolled[i])) spell = c.rolled[i];
            // The buff roll comes straight after the spell rolls. With the first and third pairs
            // learned, d[0] belongs to 105, d[1] to 107 and d[2] to the buff.
            const size_t buffRoll = c.rolled.size();
            const std::vector<BattleAction> queued = Queue();
            ASSERT_EQ(queued.size(), 1u);
            EXPECT_EQ(queued[0].spellId, spell);
            EXPECT_EQ(Buff(0, 111).value, spell != 18 && d[buffRoll] < 50 ? 50 : 0);
            // The next number is the first one the follow-up left undrawn.
            EXPECT_EQ(plat::Rand(99), d[spell != 18 ? buffRoll + 1 : buffRoll]);
            Unlearn(1);
        }
    }
}

} // namespace
