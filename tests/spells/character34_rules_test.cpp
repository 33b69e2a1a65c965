// The rules of character 34's spells (681..686, 699): the constructor entries, the action value raised by the stacks
// of buff 396 (skill 3764), the cast boosts, the run of 682 (buff 397), the heal of afflicted units (685), the front
// row's cure and the queueing of the last stand (699), and the usability gates of 683 and 684.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/c34_35/Character34Rules.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kCharacter = 34;

using spelltest::Entry;
using Buffs = std::map<int, int64_t>;

// Runs the character34 rule functions directly, so a test can call OnCast or OnImpact without
// going through the registered spell classes.
class Character34Probe final : public CSpell {
public:
    // Build runs in the constructor and takes the learned skills and the battle's actor unit id
    // into account, so both must be set before the probe is created. Teaching a skill afterwards
    // leaves the built entries and the action value as they were.
    Character34Probe(CBattle* battle, int id) : id_(id) { character34::Build(*this, battle, id, 1, id); }
    void OnCast() override { character34::Cast(*this, id_); }
    void OnImpact() override { character34::Impact(*this, id_); }

private:
    int id_;
};

class Character34RulesTest : public spelltest::SpellGroupTest {
protected:
    Character34RulesTest() : SpellGroupTest("character34_rules", {}) {}

    // Slots 0 and 1 are the front row, slot 4 is the reserve and 12 and 13 are enemies. The
    // front-row cure and the last stand tests depend on this layout. MP and TP are set high so
    // that cost does not decide whether a spell is usable.
    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        CUnit* actor = Member(0, kCharacter);
        actor->mp = 9999;
        actor->tp = 9999;
        Member(1, 1);
        Member(4, 2);
        Enemy(12);
        Enemy(13);
        Act(0, kCharacter, 12);
        // The expected popup texts, such as S3764 L99, are built on these names.
        NameThings({3759, 3764, 3773, 3775, 3779}, {397});
    }
    // The actor knows exactly these skills and has `stacks` of buff 396 and `run` of 397 at turn count `turn`.
    void Prepare(const std::vector<int>& skills, int64_t stacks, int64_t run = 0, int turn = 1) {
        Teach(kCharacter, skills);
        SetBuff(0, 396, stacks);
        SetBuff(0, 397, run);
        battle->units[0]->turnCount = turn;
        // The cases of a test share one battle, so flags, pending damage and buffs left by the
        // previous case are wiped here. Buff 16 is wiped along with 10 to 15 because tests use it
        // as the first id outside the ailment range. Whatever a case needs of these must be set
        // after Prepare.
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
            if (battle->units[slot])
                for (int b = 10; b <= 16; ++b)
                    SetBuff(slot, b, 0);
        }
    }
    // The battle owns the probe. Each call destroys the spell made before it, so a reference from
    // an earlier call must not be used again; copy out the values needed first.
    CSpell& Probe(int id) {
        battle->currentSpell = std::make_unique<Character34Probe>(battle, id);
        return *battle->currentSpell;
    }
};

TEST_F(Character34RulesTest, PreviewEntries) {
    struct Case {
        int id;
        std::vector<int> skills;
        // With an actor other than 34 the skills change nothing: 681 with 3762 gains 500 for unit
        // 34 but 0 for unit 101.
        int actorUnitId;
        std::vector<Entry> effects;
        int actionValueUp; // over the table's value
    };
    const Case cases[] = {
        {681, {}, kCharacter, {}, 0},
        {681, {3762}, kCharacter, {}, 500},
        {681, {3762}, 101, {}, 0},
        {682, {3764}, kCharacter, {{15, 8800, 0, 80}}, 0},
        {683, {}, kCharacter, {{10, 13200, 0, 54}, {11, 6600, 0, 54}}, 0},
        {684, {3778, 3779}, kCharacter, {{15, 4800, 0, 104}}, 0},
        {685, {}, kCharacter, {{15, -1, 0, 10000}}, 0},
        {686, {}, kCharacter, {{15, 16000, 0, 100}, {89, -16, 1, 10000}}, 0},
        {686, {3751, 3752, 3753}, kCharacter, {{15, 16000, 0, 300}, {89, -24, 1, 10000}, {90, 24, 1, 10000}}, 0},
        {686, {3751, 3752, 3753}, 100, {{15, 16000, 0, 100}, {89, -16, 1, 10000}}, 0},
        {699, {3784}, kCharacter, {{15, 20000, 0, 500}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Teach(kCharacter, {});
        battle->actorUnitId = c.actorUnitId;
        // Only the number is kept from this first, skill-free probe, since the second probe
        // replaces it. Comparing the two keeps the table's own action value out of the
        // expectations.
        const int plain = Probe(c.id).actionValue;
        Teach(kCharacter, c.skills);
        const CSpell& s = Probe(c.id);
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.actionValue - plain, c.actionValueUp);
        EXPECT_EQ(s.cutInLevel, CUTIN_NONE);
    }
}

// Skill 3764 on every spell of 681..686: +200 a stack, held at 8000, one popup even when the cap cut the raise.
TEST_F(Character34RulesTest, ActionValueByStacks) {
    struct Case {
        int id;
        std::vector<int> skills;
        int64_t stacks;
        int before, after;
        bool popup;
    };
    // For example, 5500 with 5 stacks gives 5500 + 1000 = 6500, and 7900 with 5 stacks would give
    // 8900 and is held at 8000. A value already above the cap is lowered to it, as 8500 becomes
    // 8000. Skill 3773 does not lift the count here: one stack still adds 200, not 600. With no
    // stacks or without 3764 there is neither a raise nor a popup.
    const Case cases[] = {
        {681, {3764, 3762}, 5, 5500, 6500, true}, {681, {3764}, 10, 7000, 8000, true},
        {682, {3764}, 10, 5000, 7000, true},      {683, {3764}, 1, 5000, 5200, true},
        {684, {3764}, 0, 5000, 5000, false},      {684, {}, 5, 5000, 5000, false},
        {685, {3764, 3773}, 1, 5000, 5200, true}, {686, {3764}, 5, 7900, 8000, true},
        {686, {3764}, 2, 8500, 8000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Prepare(c.skills, c.stacks);
        CSpell& s = Probe(c.id);
        // Overwrites what Build computed, so the result depends only on the start value and the
        // cast.
        s.actionValue = c.before;
        s.OnCast();
        EXPECT_EQ(s.actionValue, c.after);
        int shown = 0;
        // Counts just this text, because a cast may show popups of other skills too; a second copy
        // would fail the test.
        for (const std::u16string& p : Popups())
            shown += p == u"S3764 L99" ? 1 : 0;
        EXPECT_EQ(shown, c.popup ? 1 : 0);
    }
}

// 681 with skill 3759: R(99) below 4 b + 12 (6 b + 18 with 3760) gives a whole further turn, after the cap.
TEST_F(Character34RulesTest, ExtraTurnChanceOf681) {
    struct Case {
        std::vector<int> skills;
        int64_t stacks;
        int draw;
        int after;
    };
    // Ten stacks give a bound of 4 * 10 + 12 = 52, so 51 succeeds and 52 does not. The value goes
    // 7000 + 2000, is cut to 8000, and then gains 10000 to reach 18000. With 3760 and five stacks
    // the bound is 6 * 5 + 18 = 48. Without stacks even a draw of 0 fails, although the formula
    // alone would give 18.
    const Case cases[] = {
        {{3759, 3764}, 10, 51, 18000}, {{3759, 3764}, 10, 52, 8000}, {{3759}, 5, 31, 15000},     {{3759}, 5, 32, 5000},
        {{3759, 3760}, 5, 47, 15000},  {{3759, 3760}, 5, 48, 5000},  {{3759, 3760}, 0, 0, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Prepare(c.skills, c.stacks);
        CSpell& s = Probe(681);
        s.actionValue = c.stacks == 10 ? 7000 : 5000;
        FillPopups();
        // Picks a seed whose first number with bound 99 is the wanted draw. Nothing that draws
        // random numbers may come between this and OnCast, or the cast would see a different
        // number.
        SeedWhere({99}, [&](const std::vector<int>& d) { return d[0] == c.draw; });
        s.OnCast();
        EXPECT_EQ(s.actionValue, c.after);
    }
}

TEST_F(Character34RulesTest, CastBoosts) {
    struct Case {
        int id;
        std::vector<int> skills;
        int64_t stacks, run;
        int turn;
        int powerUp, ratioUp;
        std::vector<Entry> effects;
        std::vector<std::u16string> popups;
    };
    // Each step of the run gives 682 16 power and 8 on the last number of its entry, so a run of 3
    // gives 48 and 80 + 24 = 104. For 683 and 684 both the stacks and the turn count must fit: 684
    // is boosted with 3 stacks on turn 6, but not with 2 stacks on turn 6 nor with 5 on turn 4.
    // Turn 0 counts as a fitting turn for both. The popup of 3764 comes before that of 3775.
    const Case cases[] = {
        {682, {}, 0, 0, 1, 0, 0, {{15, 8800, 0, 80}}, {}},
        {682, {}, 0, 1, 1, 16, 0, {{15, 8800, 0, 88}}, {}},
        {682, {}, 0, 3, 1, 48, 0, {{15, 8800, 0, 104}}, {}},
        {683, {3775}, 2, 0, 4, 32, 0, {{10, 13200, 0, 66}, {11, 6600, 0, 66}}, {u"S3775 L99"}},
        {683, {3775}, 2, 0, 3, 0, 0, {{10, 13200, 0, 54}, {11, 6600, 0, 54}}, {}},
        {683, {3775}, 1, 0, 2, 0, 0, {{10, 13200, 0, 54}, {11, 6600, 0, 54}}, {}},
        {683, {3775, 3764}, 2, 0, 0, 32, 0, {{10, 13200, 0, 66}, {11, 6600, 0, 66}}, {u"S3764 L99", u"S3775 L99"}},
        {684, {3779}, 3, 0, 6, 32, 32, {{15, 4800, 0, 120}}, {u"S3779 L99"}},
        {684, {3779}, 3, 0, 0, 32, 32, {{15, 4800, 0, 120}}, {u"S3779 L99"}},
        {684, {3779}, 2, 0, 6, 0, 0, {{15, 4800, 0, 104}}, {}},
        {684, {3779}, 5, 0, 4, 0, 0, {{15, 4800, 0, 104}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Prepare(c.skills, c.stacks, c.run, c.turn);
        CSpell& s = Probe(c.id);
        // Set after Build and before the cast, so the expected rises are measured from a known
        // base of 100.
        s.power[0] = 100;
        s.damageRatio = 100;
        s.OnCast();
        EXPECT_EQ(s.power[0], 100 + c.powerUp);
        EXPECT_EQ(s.damageRatio, 100 + c.ratioUp);
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(Popups(), c.popups);
    }
}

// 685 cures ailments 10 and 11 when R(99) is below 50, or 50 + 15 n with skill 3775 (3773: one or two count as 3).
TEST_F(Character34RulesTest, CureChanceOf685) {
    struct Case {
        std::vector<int> skills;
        int64_t stacks;
        int draw;
        bool cures;
    };
    // Two stacks with 3775 give 50 + 30 = 80, so 79 cures and 80 does not. With 3773 one stack
    // counts as three, giving 95. Four stacks give 110, which even the highest draw stays below.
    // Skill 3773 without 3775 leaves the bound at 50.
    const Case cases[] = {
        {{}, 5, 49, true},      {{}, 5, 50, false},          {{3775}, 2, 79, true},
        {{3775}, 2, 80, false}, {{3775, 3773}, 1, 94, true}, {{3775, 3773}, 1, 95, false},
        {{3775}, 4, 99, true},  {{3773}, 2, 50, false},      {{3775, 3773}, 3, 94, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Prepare(c.skills, c.stacks);
        CSpell& s = Probe(685);
        FillPopups();
        SeedWhere({99}, [&](const std::vector<int>& d) { return d[0] == c.draw; });
        s.OnCast();
        std::vector<Entry> want = {{15, -1, 0, 10000}};
        // Entry 15 is there whether or not the cure succeeds; success only adds the two ailment
        // entries.
        if (c.cures) want.insert(want.end(), {{10, -1, 0, 10000}, {11, -1, 0, 10000}});
        spelltest::ExpectEffects(s, want);
    }
}

// 686 with skill 3754: the stacks deepen the damage-taken cut (floor -66) and raise the damage-dealt entry.
TEST_F(Character34RulesTest, StacksDeepenTheGuardOf686) {
    struct Case {
        std::vector<int> skills;
        int64_t stacks;
        int takenBefore;
        int taken, dealt;
        std::vector<std::u16string> popups;
    };
    // Each stack takes 4 off the first amount and adds 8 to the second: five stacks turn -16 into
    // -36 and give 40. From -60 the cut would reach -80 and stops at -66, while the other amount
    // still rises by 40. Skill 3773 makes one stack count as three and shows its popup only when
    // it changes the count, and it does nothing without 3754.
    const Case cases[] = {
        {{3754}, 5, -16, -36, 40, {}},
        {{3754, 3752}, 5, -24, -44, 40, {}},
        {{3754, 3773}, 1, -16, -28, 24, {u"S3773 L99"}},
        {{3754, 3773}, 3, -16, -28, 24, {}},
        {{3754, 3752}, 10, -24, -64, 80, {}},
        {{3754}, 5, -60, -66, 40, {}},
        {{3754}, 0, -16, -16, 0, {}},
        {{3773}, 1, -16, -16, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Prepare(c.skills, c.stacks);
        CSpell& s = Probe(686);
        s.effects[89].amount = c.takenBefore;
        s.OnCast();
        EXPECT_EQ(s.effects[89].amount, c.taken);
        EXPECT_EQ(s.effects[90].amount, c.dealt);
        EXPECT_EQ(Popups(), c.popups);
    }
}

// 685 at the impact: every unit hit with an ailment 10..15 is healed a share of its max HP.
TEST_F(Character34RulesTest, HealOfAfflictedUnitsBy685) {
    struct Case {
        std::vector<int> skills;
        int64_t stacks;
        int flag;
        int ailment;
        int64_t pending;
    };
    // Healing is negative pending damage. The unit gets 330, plus 100 per stack with skill 3775,
    // so three stacks give 630 and ten give 1330. Skill 3773 again makes one stack count as three.
    // Flags of 0 and -1 do not count as hit, and buff 16 is not an ailment for this rule.
    const Case cases[] = {
        {{}, 0, 100, 11, -330},
        {{3775}, 3, 100, 15, -630},
        {{3775}, 10, 100, 10, -1330},
        {{3775, 3773}, 1, 100, 12, -630},
        {{}, 0, -1, 11, 0},
        {{}, 0, 100, 16, 0},
        {{}, 0, 0, 11, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Prepare(c.skills, c.stacks);
        // The ailment and the flag come after Prepare, which would clear them, and before the
        // impact, which reads them.
        SetBuff(1, c.ailment, 500);
        battle->targetFlags[1] = c.flag;
        Probe(685).OnImpact();
        EXPECT_EQ(battle->pendingDamage[1], c.pending);
        EXPECT_EQ(battle->pendingDamage[0], 0);
    }
}

// 682 adds one to the run (held at 3); 699 cures ailments 10..15 of the front row only.
TEST_F(Character34RulesTest, ImpactsOfTheRunAndTheLastStand) {
    for (int64_t run : {0, 2, 3}) {
        Prepare({}, 0, run);
        Probe(682).OnImpact();
        EXPECT_EQ(Buff(0, 397).value, run < 3 ? run + 1 : 3) << run;
    }
    // Each unit tests one limit of the cure: slot 0 holds the first ailment id and buff 16 just
    // past the range, slot 1 the last ailment id, slot 4 is in the reserve and slot 12 is an
    // enemy. A cure must clear the turns as well as the value.
    Prepare({}, 0);
    SetBuff(0, 10, 900, 3);
    SetBuff(0, 16, 900, 3);
    SetBuff(1, 15, 400, 2);
    SetBuff(4, 10, 900, 3);
    SetBuff(12, 11, 900, 3);
    Probe(699).OnImpact();
    EXPECT_EQ(Buff(0, 10).value, 0);
    EXPECT_EQ(Buff(0, 10).turns, 0);
    EXPECT_EQ(Buff(0, 16).value, 900);
    EXPECT_EQ(Buff(1, 15).value, 0);
    EXPECT_EQ(Buff(4, 10).value, 900);
    EXPECT_EQ(Buff(12, 11).value, 900);
}

// A knocked-out front member with skill 3784 acts once more against the actor that knocked it out, unless the
// action was 699 itself or the member stood in the reserve.
TEST_F(Character34RulesTest, LastStandIsQueuedForKnockedOutFrontMembers) {
    struct Case {
        int slot;
        int spellId;
        bool learned;
        bool queued;
    };
    const Case cases[] = {
        {0, 681, true, true},
        {0, 699, true, false},
        {0, 681, false, false},
        {4, 681, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Teach(kCharacter, c.learned ? std::vector<int>{3784} : std::vector<int>{});
        // Slot 4 is emptied for every case and gets character 34 only for the reserve case. Slot 0
        // still holds the same character then, but its knock-out flag is 0, so it must not be
        // queued either.
        battle->units[4].reset();
        if (c.slot == 4) Member(4, kCharacter);
        for (BattleAction& a : battle->actionQueue)
            a = BattleAction{};
        for (int& k : battle->koFlags)
            k = 0;
        for (int& t : battle->targetFlags)
            t = 0;
        battle->koFlags[c.slot] = 1;
        // The enemy in slot 12 is the one acting when the member falls, which is why 12 is the
        // expected target of the queued action.
        Act(12, 101, c.slot);
        Spell(c.spellId);
        battle->ApplyRescueRules();
        std::vector<std::pair<int, int>> lastStands; // actor, target
        for (const BattleAction& a : battle->actionQueue)
            if (a.spellId == 699) lastStands.emplace_back(a.actorSlot, a.targetSlot);
        using Actions = std::vector<std::pair<int, int>>;
        const Actions want = c.queued ? Actions{{c.slot, 12}} : Actions{};
        EXPECT_EQ(lastStands, want);
        if (c.queued) {
            // Queueing the last stand also takes the knock-out back, so the member can still act.
            EXPECT_EQ(battle->koFlags[c.slot], 0);
        }
    }
}

TEST_F(Character34RulesTest, UsabilityGatesOf683And684) {
    struct Case {
        std::vector<int> skills;
        int64_t stacks;
        int turn;
        bool usable683, usable684;
    };
    // 683 needs one stack, with or without 3778. 684 needs two, but 3778 also opens it with one
    // stack on turn 6 or none on turn 8; one stack on turn 7 or none on turn 6 is not enough.
    const Case cases[] = {
        {{}, 0, 8, false, false},    {{}, 1, 8, true, false},      {{}, 2, 7, true, true},
        {{3778}, 0, 8, false, true}, {{3778}, 0, 6, false, false}, {{3778}, 1, 6, true, true},
        {{3778}, 1, 7, true, false}, {{3778}, 2, 7, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Prepare(c.skills, c.stacks, 0, c.turn);
        Act(0, kCharacter, 12);
        for (const auto& [id, usable] : {std::pair{683, c.usable683}, std::pair{684, c.usable684}}) {
            // Make is used in place of Probe, so the gates are tested on the spell as the battle
            // builds it. CheckSpellUsable returns 0 when the spell can be cast.
            CSpell& s = Make(id);
            s.castTurnMultiple = 0; // the test table's turn rules are not the point here
            s.castTurnMin = 0;
            EXPECT_EQ(battle->CheckSpellUsable() == 0, usable) << id;
        }
    }
}

} // namespace
