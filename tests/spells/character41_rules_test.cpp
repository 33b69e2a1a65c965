// The rules of character 41's spells (821..833) on a small battle: the effect entries and their skills, the
// strength the counters lend at cast, the counters 419 and 420 spent and filled at impact, the HP the caster pays
// (never its last point), the heals of 826, the deepening of 830, the two mode switches, the turn start that reads
// the modes and the usability gates of the counters and the HP.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/c40_41/Character41.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCharacter = 41;
// Counters kept as buff values on the actor. The tables below show 420 stopping at 100: from 95, a
// gain of 12 leaves 100, not 107.
constexpr int kGathered = 419, kStored = 420;

using spelltest::Entry;
using Buffs = std::map<int, int64_t>;

// Sends the two spell hooks straight to the character41 functions, so a test can run the cast or
// the impact by itself. The id is kept because both functions choose their rule by it.
class Character41Probe final : public CSpell {
public:
    Character41Probe(CBattle* battle, int id) : id_(id) { character41::Build(*this, battle, id, 1, id); }
    void OnCast() override { character41::Cast(*this, id_); }
    void OnImpact() override { character41::Impact(*this, id_); }

private:
    int id_;
};

class Character41RulesTest : public spelltest::SpellGroupTest {
protected:
    Character41RulesTest() : SpellGroupTest("character41_rules", {}) {}

    // Puts character 41 in slot 0 with an enemy in slot 12 as the target. MP and TP are set high
    // so that the usability test turns on the counters and the HP. The names given to skills and
    // buffs are what the popup texts are compared with later, such as S4132 or B421.
    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        CUnit* actor = Member(0, kCharacter);
        actor->mp = 9999;
        actor->tp = 9999;
        Enemy(12);
        Act(0, kCharacter, 12);
        NameThings({4110, 4111, 4112, 4113, 4127, 4128, 4130, 4131, 4132, 4135, 4136}, {421, 422});
    }
    // The actor knows exactly these skills, has this HP of 1000 and exactly these of its buffs; nothing is pending
    // and no popup is showing.
    void Prepare(const std::vector<int>& skills, int64_t hp, const Buffs& actor) {
        Teach(kCharacter, skills);
        battle->units[0]->hp = hp;
        // The zeroing has to come before the case's own values are written, or it would wipe them.
        // Without it, counters and the 40 to 46 buffs left by the previous row would leak into the
        // next one.
        for (int b = 40; b <= 46; ++b)
            SetBuff(0, b, 0);
        for (int b : {kGathered, kStored, 421, 422, 423, 424})
            SetBuff(0, b, 0);
        for (const auto& [id, value] : actor)
            SetBuff(0, id, value);
        // Pending damage is cleared here, so a test that wants some in place before the impact
        // must set it after calling Prepare.
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
        }
    }
    // The battle owns the probe through currentSpell, and the next call destroys the previous one.
    // A reference returned here is therefore good only until Probe is called again.
    CSpell& Probe(int id) {
        battle->currentSpell = std::make_unique<Character41Probe>(battle, id);
        return *battle->currentSpell;
    }
    int64_t Value(int slot, int buffId) { return Buff(slot, buffId).value; }
};

// Builds each spell without casting it, so the numbers come from Build alone. The rows with
// enemyActor show that learned skills count only while the acting id is 41: 824 with 4109 has -12
// and -10 for its two entries, but falls back to -8 and -8 when 101 acts.
TEST_F(Character41RulesTest, ConstructorEntriesBySkills) {
    struct Case {
        int id;
        std::vector<int> skills;
        bool enemyActor;
        std::vector<Entry> effects;
        int cutIn, drain;
    };
    const Case cases[] = {
        {821, {4109, 4129}, false, {{40, -8, 0, 64}}, CUTIN_NONE, 0},
        {822, {}, false, {{40, -10, 0, 72}}, CUTIN_NONE, 0},
        {823, {}, false, {{40, -12, 0, 80}}, CUTIN_SHORT, 0},
        {824, {}, false, {{40, -8, 0, 80}, {42, -8, 0, 80}}, CUTIN_NONE, 0},
        {824, {4109}, false, {{40, -12, 0, 90}, {42, -10, 0, 80}}, CUTIN_NONE, 0},
        {824, {4109}, true, {{40, -8, 0, 80}, {42, -8, 0, 80}}, CUTIN_NONE, 0},
        {825,
         {},
         false,
         {{40, 8, 0, 10000},
          {41, 8, 0, 10000},
          {42, 8, 0, 10000},
          {43, 8, 0, 10000},
          {10, -1, 0, 10000},
          {11, -1, 0, 10000},
          {12, -1, 0, 10000}},
         CUTIN_MEDIUM,
         0},
        {826, {4110, 4111}, false, {}, CUTIN_MEDIUM, 0},
        {827, {4127, 4128}, false, {}, CUTIN_NONE, 0},
        {828, {4130, 4131}, false, {}, CUTIN_NONE, 0},
        {829, {}, false, {{40, 24, 0, 10000}}, CUTIN_NONE, 0},
        {829, {4129}, false, {{40, 24, 0, 10000}, {89, -12, 1, 10000}, {90, 20, 1, 10000}}, CUTIN_NONE, 0},
        {829, {4129}, true, {{40, 24, 0, 10000}}, CUTIN_NONE, 0},
        {830, {4135, 4136}, false, {}, CUTIN_MEDIUM, 2},
        {831, {4132}, false, {}, CUTIN_MEDIUM, 0},
        {832, {}, false, {}, CUTIN_NONE, 0},
        {833, {}, false, {}, CUTIN_NONE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " skills " << c.skills.size() << " enemy " << c.enemyActor);
        Teach(kCharacter, c.skills);
        // Set again for each row, because a row acting as 101 would otherwise leave that id in
        // place for the next one.
        Act(0, c.enemyActor ? 101 : kCharacter, 12);
        const CSpell& s = Probe(c.id);
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        EXPECT_EQ(s.drainPercent, c.drain);
    }
}

// What OnCast adds to the table's numbers, against a spell built but not cast.
TEST_F(Character41RulesTest, CastStrengthFromTheCountersAndTheHp) {
    // The expected numbers are differences from the uncast spell, with two exceptions: element7 of
    // 1 means the flag must be set and 0 that it is unchanged, while popups is a plain count.
    struct Case {
        int id;
        std::vector<int> skills;
        int64_t hp;
        Buffs actor;
        int atk, mag, drain, ratio, element7, popups;
    };
    // The rows for 827 fit 8 + stored / 2 in whole numbers: 100 gives 58 and 1 gives 8. Those for
    // 828 with 4131 fit 35 + stored / 2: 30 gives 50, 49 gives 59, and 50 gives 60 and also sets
    // the element flag. For 830 the bonus fits two thirds of the missing HP percent: 75 gives 50,
    // 10 gives 6, 1 gives 0. An empty counter lends nothing, not even the fixed part, and shows no
    // popup.
    const Case cases[] = {
        {827, {4127}, 1000, {{kStored, 100}}, 58, 0, 0, 0, 0, 1},
        {827, {4127}, 1000, {{kStored, 1}}, 8, 0, 0, 0, 0, 1},
        {827, {4127}, 1000, {}, 0, 0, 0, 0, 0, 0},
        {827, {}, 1000, {{kStored, 100}}, 0, 0, 0, 0, 0, 0},
        {828, {4130}, 1000, {{kStored, 40}}, 0, 0, 5, 0, 0, 1},
        {828, {4130}, 1000, {{kStored, 100}}, 0, 0, 6, 0, 0, 1},
        {828, {4131}, 1000, {{kStored, 30}}, 0, 0, 0, 50, 0, 1},
        {828, {4131}, 1000, {{kStored, 49}}, 0, 0, 0, 59, 0, 1},
        {828, {4130, 4131}, 1000, {{kStored, 50}}, 0, 0, 5, 60, 1, 2},
        {828, {4130, 4131}, 1000, {}, 0, 0, 0, 0, 0, 0},
        {826, {4110}, 1000, {{424, 3}}, 40, 0, 0, 0, 0, 1},
        {826, {4110}, 1000, {}, 0, 0, 0, 0, 0, 0},
        {830, {4135}, 250, {}, 50, 0, 0, 0, 0, 1},
        {830, {4135}, 900, {}, 6, 0, 0, 0, 0, 1},
        {830, {4135}, 990, {}, 0, 0, 0, 0, 0, 0},
        {830, {4135}, 999, {}, 0, 0, 0, 0, 0, 0},
        {830, {4135}, 1000, {}, 0, 0, 0, 0, 0, 0},
        {831, {}, 1000, {{423, 2}}, 0, 20, 0, 80, 0, 0},
        {831, {}, 1000, {}, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " skills " << c.skills.size() << " hp " << c.hp);
        Prepare(c.skills, c.hp, c.actor);
        const CSpell& plain = Probe(c.id);
        // Copied into plain ints because the second Probe call destroys the spell that plain
        // refers to.
        const int atk = plain.power[0], mag = plain.power[1], drain = plain.drainPercent, ratio = plain.damageRatio;
        const int element7 = plain.elementFlags[6];
        CSpell& s = Probe(c.id);
        s.OnCast();
        EXPECT_EQ(s.power[0] - atk, c.atk);
        EXPECT_EQ(s.power[1] - mag, c.mag);
        EXPECT_EQ(s.drainPercent - drain, c.drain);
        EXPECT_EQ(s.damageRatio - ratio, c.ratio);
        // A difference would not do here: if Build had already set the flag, it would be 0
        // although the flag is on.
        if (c.element7 == 1)
            EXPECT_EQ(s.elementFlags[6], 1);
        else
            EXPECT_EQ(s.elementFlags[6], element7);
        EXPECT_EQ(static_cast<int>(Popups().size()), c.popups);
    }
}

// 827..831 at impact: the counter first, then the actor marked as struck and the HP cost, capped to leave 1 HP.
TEST_F(Character41RulesTest, SelfCostLeavesOneHp) {
    struct Case {
        int id;
        std::vector<int> skills;
        int64_t hp, pendingBefore, storedBefore;
        int64_t pending, stored;
    };
    // The pending damage ends as the smaller of what was pending plus the cost, and HP - 1. For
    // 827, which costs 80: at 81 HP the full 80 fits, at 80 HP it becomes 79, and with 30 already
    // pending at 100 HP the sum of 110 becomes 99. The counter moves by its full amount even when
    // the HP cost is cut.
    const Case cases[] = {
        {827, {}, 1000, 0, 0, 80, 8},
        {827, {4128}, 1000, 0, 95, 80, 100},
        {827, {4128}, 1000, 0, 0, 80, 12},
        {827, {}, 50, 0, 0, 49, 8},
        {827, {}, 80, 0, 0, 79, 8},
        {827, {}, 81, 0, 0, 80, 8},
        {827, {}, 1, 0, 0, 0, 8},
        {827, {}, 100, 30, 0, 99, 8}, // hit by its own spell too: the cap holds for the
                                      // sum
        {828, {}, 1000, 0, 20, 120, 4},
        {828, {}, 1000, 0, 16, 120, 0},
        {829, {}, 1000, 0, 90, 240, 100},
        {829, {}, 240, 0, 0, 239, 20},
        {830, {}, 1000, 0, 25, 250, 0},
        {830, {}, 250, 0, 40, 249, 15},
        {831, {}, 1000, 0, 12, 300, 0},
        {831, {}, 300, 0, 30, 299, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " hp " << c.hp << " pending " << c.pendingBefore);
        Prepare(c.skills, c.hp, {{kStored, c.storedBefore}});
        // Must follow Prepare, which sets the pending damage to zero.
        battle->pendingDamage[0] = c.pendingBefore;
        Probe(c.id).OnImpact();
        EXPECT_EQ(battle->pendingDamage[0], c.pending);
        // Holds at 1 HP as well, where the cost shrinks to 0: the actor is still marked as struck.
        EXPECT_EQ(battle->targetFlags[0], 1);
        EXPECT_EQ(Value(0, kStored), c.stored);
        EXPECT_EQ(battle->pendingDamage[12], 0);
    }
}

// An actor already at 0 HP ends up with a heal of 1: the cap is hp - 1 whatever the hp.
TEST_F(Character41RulesTest, SelfCostOfAnActorAtZeroHp) {
    Prepare({}, 0, {});
    Probe(827).OnImpact();
    EXPECT_EQ(battle->pendingDamage[0], -1);
}

// Covers 824 to 826, which draw on 419. They take 12, 40 and 50 from it; with 4112 the net loss of
// 825 is 30, so 40 leaves 10 and 100 leaves 70. Heals appear as negative pending damage.
TEST_F(Character41RulesTest, CountersSpentAndHealsAtImpact) {
    struct Case {
        int id;
        std::vector<int> skills;
        int64_t gatheredBefore, gathered;
        std::map<int, int64_t> pending; // slot -> pending damage; every other slot 0
        std::map<int, int> flags;       // slot -> target flag set; every other slot 0
        int popups;
        int64_t maxHp = 1000; // the actor's
    };
    // 826 heals a fifth of maximum HP, for the actor alone or, with 4111, for the other party
    // members too, with one popup for the whole group. The last row guards against overflow: 5e18
    // times 20 does not fit in 64 bits, so multiplying by the percentage before dividing would
    // spoil the expected 1e18.
    const Case cases[] = {
        {824, {}, 20, 8, {}, {}, 0},
        {824, {}, 12, 0, {}, {}, 0},
        {825, {}, 40, 0, {}, {}, 0},
        {825, {4112}, 40, 10, {}, {}, 1},
        {825, {4112}, 100, 70, {}, {}, 1},
        {826, {}, 60, 10, {{0, -200}}, {{0, 1}}, 0},
        {826, {4111}, 50, 0, {{0, -200}, {1, -100}, {3, -60}}, {{0, 1}, {1, 1}, {3, 1}}, 1},
        {826, {}, 60, 10, {{0, -1'000'000'000'000'000'000}}, {{0, 1}}, 0, 5'000'000'000'000'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " skills " << c.skills.size() << " 419 " << c.gatheredBefore);
        Prepare(c.skills, 1000, {{kGathered, c.gatheredBefore}});
        // Written for each row, so the huge maximum of the last case cannot carry over if rows are
        // added after it.
        battle->units[0]->stats[STAT_MAX_HP] = c.maxHp;
        // Both allies stand at 100 HP but have maximums of 500 and 300. The expected heals of 100
        // and 60 thus prove that the maximum counts and not the current HP.
        Member(1, 1, 100, 500);
        Member(3, 3, 100, 300);
        Probe(c.id).OnImpact();
        EXPECT_EQ(Value(0, kGathered), c.gathered);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            EXPECT_EQ(battle->pendingDamage[slot], c.pending.count(slot) ? c.pending.at(slot) : 0) << slot;
            EXPECT_EQ(battle->targetFlags[slot], c.flags.count(slot) ? c.flags.at(slot) : 0) << slot;
        }
        EXPECT_EQ(static_cast<int>(Popups().size()), c.popups);
        battle->units[1].reset();
        battle->units[3].reset();
    }
}

// 830 with 4136: every hurt unit about to be damaged takes (100 - HP%) / 2 percent more, the actor's own cost too.
TEST_F(Character41RulesTest, DeepeningOf830) {
    struct Case {
        std::vector<int> skills;
        int64_t actorHp, enemyHp, enemyPending;
        int64_t actorPending, enemyAfter;
        int popups;
    };
    // Divisions drop the fraction, and the popup count equals the number of units whose damage
    // really grew. In the last row the cost of 250 is first cut to 199, then 199 x 40 / 100 adds
    // 79, giving 278.
    const Case cases[] = {
        {{4136}, 1000, 500, 100, 250, 125, 1},   // actor at full HP: only the enemy
        {{4136}, 500, 1000, 100, 312, 100, 1},   // 250 + 250 x 25 / 100; the unhurt enemy unchanged
        {{4136}, 500, 10, 200, 312, 298, 2},     // 200 + 200 x 49 / 100
        {{4136}, 1000, 990, 100, 250, 100, 0},   // 99 %: a = 0
        {{4136}, 1000, 500, -100, 250, -100, 0}, // a heal is left alone
        {{}, 500, 500, 100, 250, 100, 0},
        {{4136}, 200, 500, 0, 278, 0, 1}, // the cap comes first; the actor at 20 % then takes 40 % more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "actor " << c.actorHp << " enemy " << c.enemyHp);
        Prepare(c.skills, c.actorHp, {{kStored, 30}});
        // The enemy's state goes in after Prepare, which would clear its pending damage.
        battle->units[12]->hp = c.enemyHp;
        battle->pendingDamage[12] = c.enemyPending;
        Probe(830).OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], c.enemyAfter);
        EXPECT_EQ(static_cast<int>(Popups().size()), c.popups);
        EXPECT_EQ(battle->pendingDamage[0], c.actorPending);
    }
}

// With 4132, 831 also raises buffs 40 to 46 by 7 each, stopping at 100: 41 starts at 98 and ends
// at 100, not 105. The usual price of 12 from 420 and 300 HP stays the same.
TEST_F(Character41RulesTest, EmpoweredSelfCostOf831) {
    Prepare({4132}, 1000, {{kStored, 50}, {41, 98}});
    Probe(831).OnImpact();
    EXPECT_EQ(Value(0, kStored), 38);
    EXPECT_EQ(battle->pendingDamage[0], 300);
    for (int b = 40; b <= 46; ++b)
        EXPECT_EQ(Value(0, b), b == 41 ? 100 : 7) << b;
    EXPECT_EQ(Popups(), (std::vector<std::u16string>{u"S4132 L99"}));
}

TEST_F(Character41RulesTest, ModesSwitchOnAndOff) {
    struct Step {
        int id;
        int64_t mode421, mode422;
        std::vector<std::u16string> popups;
    };
    // The steps build on each other, so their order matters. Casting 832 flips 421 and 833 flips
    // 422, neither touching the other's mode, and a popup appears only when a mode goes off.
    const Step steps[] = {
        {832, 1, 0, {}}, {833, 1, 1, {}}, {832, 0, 1, {u"B421 L97"}}, {833, 0, 0, {u"B422 L97"}}, {833, 0, 1, {}},
    };
    Prepare({}, 1000, {});
    // Leaves 5 turns on a mode that is off, so the first step proves that switching it on resets
    // the turns to 0 instead of keeping the old count.
    SetBuff(0, 421, 0, 5);
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.id << " -> " << step.mode421 << step.mode422);
        // Ends the popups of earlier steps, so that the comparison below sees just those of this
        // step.
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
        Probe(step.id).OnImpact();
        EXPECT_EQ(Value(0, 421), step.mode421);
        EXPECT_EQ(Value(0, 422), step.mode422);
        EXPECT_EQ(Buff(0, 421).turns, 0);
        EXPECT_EQ(Buff(0, 422).turns, 0);
        EXPECT_EQ(Popups(), step.popups);
    }
}

// The turn start of a unit with 4113 reads the modes: 421 holds back the 419 gain, 422 stops the heal and raises it.
TEST_F(Character41RulesTest, TurnStartReadsTheModes) {
    struct Case {
        std::vector<int> skills;
        Buffs modes;
        int64_t hp, gathered;
    };
    // From 500 HP, 4113 alone heals 60 and adds 6 to 419; with 4116 it is 150 and 15. Mode 422
    // drops that heal and lifts the gain from 15 to 25. With both modes on, neither happens.
    const Case cases[] = {
        {{4113}, {}, 560, 6},
        {{4113, 4116}, {}, 650, 15},
        {{4113, 4114}, {{422, 1}}, 500, 15},
        {{4113, 4116}, {{422, 1}}, 500, 25},
        {{4113}, {{421, 1}, {422, 1}}, 500, 0},
        {{}, {}, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skills " << c.skills.size() << " modes " << c.modes.size());
        Prepare(c.skills, 500, c.modes);
        battle->BeginUnitTurn(0);
        EXPECT_EQ(battle->units[0]->hp, c.hp);
        EXPECT_EQ(Value(0, kGathered), c.gathered);
    }
    // 421 on: the heal is 1.4 times as large.
    Prepare({4113}, 500, {{421, 1}});
    battle->BeginUnitTurn(0);
    // The plain heal of 60 becomes 84.
    EXPECT_EQ(battle->units[0]->hp, 584);
    EXPECT_EQ(Value(0, kGathered), 0);
}

TEST_F(Character41RulesTest, UsabilityFromTheCountersAndTheHp) {
    struct Case {
        int id;
        int64_t hp;
        Buffs actor;
        bool usable;
    };
    // Most gates are tested just below and exactly at the limit, and the limit itself is enough.
    // The HP limits of 827 to 831 equal their costs, so 827 can be cast at 80 HP even though the
    // cap then takes only 79. 828, 830 and 831 need both the counter and the HP, so each is
    // refused once for lack of either.
    const Case cases[] = {
        {822, 1000, {{kGathered, 20}, {kStored, 19}}, false},
        {822, 1000, {{kGathered, 20}, {kStored, 20}}, true},
        {824, 1000, {{kGathered, 11}}, false},
        {824, 1000, {{kGathered, 12}}, true},
        {825, 1000, {{kGathered, 39}}, false},
        {825, 1000, {{kGathered, 40}}, true},
        {826, 1000, {{kGathered, 49}}, false},
        {826, 1000, {{kGathered, 50}}, true},
        {827, 79, {}, false},
        {827, 80, {}, true},
        {828, 1000, {{kStored, 15}}, false},
        {828, 119, {{kStored, 16}}, false},
        {828, 120, {{kStored, 16}}, true},
        {829, 239, {}, false},
        {829, 240, {}, true},
        {830, 1000, {{kStored, 24}}, false},
        {830, 249, {{kStored, 25}}, false},
        {830, 250, {{kStored, 25}}, true},
        {831, 1000, {{kStored, 11}}, false},
        {831, 299, {{kStored, 12}}, false},
        {831, 300, {{kStored, 12}}, true},
        {821, 1, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " hp " << c.hp);
        Prepare({}, c.hp, c.actor);
        battle->units[0]->turnCount = 60;
        Probe(c.id);
        // CheckSpellUsable returns 0 when the spell may be cast. It takes no spell argument; Probe
        // has just made this one the battle's current spell.
        EXPECT_EQ(battle->CheckSpellUsable() == 0, c.usable);
    }
}

} // namespace
