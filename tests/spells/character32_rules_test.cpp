// The rules of character 32's spells (641..647): the constructor entries and cut-ins, the casts and impacts on the
// three-turn rhythm of the actor's turn count, the stacks 388/389 they add and spend, and the usability gates.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/c32_33/Character32Rules.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCharacter = 32;

using spelltest::Entry;
using Buffs = std::map<int, int64_t>;

class Character32Probe final : public CSpell {
public:
    Character32Probe(CBattle* battle, int id) : id_(id) { character32::Build(*this, battle, id, 1, id); }
    void OnCast() override { character32::Cast(*this, id_); }
    void OnImpact() override { character32::Impact(*this, id_); }

private:
    int id_;
};

class Character32RulesTest : public spelltest::SpellGroupTest {
protected:
    Character32RulesTest() : SpellGroupTest("character32_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        CUnit* actor = Member(0, kCharacter);
        actor->mp = 9999;
        actor->tp = 9999;
        Enemy(12);
        Enemy(13);
        Act(0, kCharacter, 12);
        NameThings({3664, 3667, 3668, 3672, 3673, 3674, 3675, 3676, 3677}, {});
    }
    // The actor holds exactly these buffs, at this turn count, and knows exactly these skills.
    void Prepare(const std::vector<int>& skills, int turnCount, const Buffs& actor) {
        Teach(kCharacter, skills);
        battle->units[0]->turnCount = turnCount;
        for (int b : {46, 50, 51, 54, 56, 388, 389})
            SetBuff(0, b, 0);
        for (const auto& [id, value] : actor)
            SetBuff(0, id, value);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
        }
    }
    CSpell& Probe(int id) {
        battle->currentSpell = std::make_unique<Character32Probe>(battle, id);
        return *battle->currentSpell;
    }
    int NewPopups() { return static_cast<int>(Popups().size()); }
};

TEST_F(Character32RulesTest, EntriesAndCutIns) {
    struct Case {
        int id;
        std::vector<Entry> effects;
        int cutIn;
    };
    const Case cases[] = {
        {641, {}, CUTIN_NONE},
        {642, {{46, -20, 0, 77}}, CUTIN_NONE},
        {643, {}, CUTIN_NONE},
        {644, {{11, 3200, 0, 60}, {44, -12, 0, 60}}, CUTIN_SHORT},
        {645, {{40, 30, 0, 10000}, {41, 30, 0, 10000}, {44, -20, 0, 128}, {46, -20, 0, 128}}, CUTIN_SHORT},
        {646, {}, CUTIN_SHORT},
        {647, {}, CUTIN_SHORT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CSpell& s = Probe(c.id);
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
    }
}

TEST_F(Character32RulesTest, CastRulesByTurnCountSkillAndStacks) {
    struct Case {
        int id;
        std::vector<int> skills;
        int turnCount;
        Buffs actor;
        Buffs enemy12; // buffs of the marked enemy in slot 12
        std::vector<Entry> effects;
        int defenseDown, ratioUp, range, hitBonus; // range/hitBonus -1: the table's
        int popups;
    };
    const Case cases[] = {
        {641, {3664}, 1, {{388, 3}}, {}, {}, 24, 0, -1, -1, 1},
        {641, {3664}, 1, {}, {}, {}, 0, 0, -1, -1, 0},
        {641, {}, 1, {{388, 3}}, {}, {}, 0, 0, -1, -1, 0},
        {642, {}, 2, {}, {}, {{46, -20, 0, 110}}, 0, 0, -1, -1, 0},
        {642, {}, 4, {}, {}, {{46, -20, 0, 77}}, 0, 0, -1, -1, 0},
        {642, {3667}, 5, {}, {{46, -5}}, {{40, -15, 0, 50}, {42, -15, 0, 50}, {46, -20, 0, 110}}, 0, 0, -1, -1, 1},
        {642, {3667}, 1, {}, {{46, 5}}, {{46, -20, 0, 77}}, 0, 0, -1, -1, 0},
        {643, {}, 3, {{388, 1}}, {}, {}, 0, 40, -1, -1, 0},
        {643, {}, 1, {{388, 1}}, {}, {}, 0, 0, -1, -1, 0},
        {643, {3668}, 1, {{388, 2}}, {}, {}, 0, 0, 11, -1, 1},
        {643, {3668}, 1, {{388, 1}}, {}, {}, 0, 0, -1, -1, 0},
        {644, {}, 4, {}, {}, {{11, 3200, 0, 100}, {44, -12, 0, 100}}, 0, 40, -1, -1, 0},
        {644, {3677}, 2, {{46, -5}}, {}, {{11, 3200, 0, 80}, {44, -12, 0, 60}}, 0, 0, -1, -1, 1},
        {644, {3677}, 1, {{46, -5}}, {}, {{11, 3200, 0, 120}, {44, -12, 0, 100}}, 0, 40, -1, -1, 1},
        {644, {3677}, 2, {{46, 0}}, {}, {{11, 3200, 0, 60}, {44, -12, 0, 60}}, 0, 0, -1, -1, 0},
        {645,
         {},
         5,
         {},
         {},
         {{40, 45, 0, 10000}, {41, 45, 0, 10000}, {44, -30, 0, 128}, {46, -30, 0, 128}},
         0,
         0,
         -1,
         -1,
         0},
        {645,
         {},
         3,
         {},
         {},
         {{40, 30, 0, 10000}, {41, 30, 0, 10000}, {44, -20, 0, 128}, {46, -20, 0, 128}},
         0,
         0,
         -1,
         -1,
         0},
        {646, {3674}, 1, {{389, 2}}, {}, {}, 0, 0, 30, 10000, 1},
        {646, {3674}, 1, {{389, 1}}, {}, {}, 0, 0, -1, -1, 0},
        {647, {3672, 3673}, 3, {{388, 3}, {389, 3}}, {}, {}, 0, 0, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " turn " << c.turnCount);
        Prepare(c.skills, c.turnCount, c.actor);
        for (int b : {46})
            SetBuff(12, b, 0);
        for (const auto& [id, value] : c.enemy12)
            SetBuff(12, id, value);
        battle->targetFlags[12] = 100;
        CSpell& s = Probe(c.id);
        const int defense = s.defense[0], ratio = s.damageRatio, range = s.range, hitBonus = s.hitBonus;
        s.OnCast();
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(defense - s.defense[0], c.defenseDown);
        EXPECT_EQ(s.damageRatio - ratio, c.id == 643 && c.ratioUp ? ratio * 4 / 10 : c.ratioUp);
        EXPECT_EQ(s.range, c.range < 0 ? range : c.range);
        EXPECT_EQ(s.hitBonus, c.hitBonus < 0 ? hitBonus : c.hitBonus);
        EXPECT_EQ(NewPopups(), c.popups);
        EXPECT_EQ(PlacedPopups({0, 12}), std::vector<std::string>(c.popups, "@0 175,255,255"));
        for (const auto& [id, value] : c.actor)
            EXPECT_EQ(Buff(0, id).value, value) << "the cast keeps buff " << id;
    }
}

TEST_F(Character32RulesTest, ImpactStacksAndDamage) {
    struct Case {
        int id;
        std::vector<int> skills;
        int turnCount;
        Buffs actor;
        Buffs enemy12;
        int tag; // tag of enemy 12 set to 1, -1 none
        int64_t pending, pendingAfter;
        int64_t stackA, stackB; // actor's 388 and 389 afterwards
        int popups;
        int turnCountAfter;
    };
    const Case cases[] = {
        // 641: the rhythm turn adds a stack and a third; with 3664 and two stacks a tag-11 target a third more.
        {641, {}, 1, {}, {}, -1, 300, 400, 1, 0, 0, 1},
        {641, {}, 7, {{388, 3}}, {}, -1, 300, 400, 3, 0, 0, 7},
        {641, {}, 4, {}, {}, -1, -300, -400, 1, 0, 0, 4},
        {641, {}, 2, {}, {}, -1, 300, 300, 0, 0, 0, 2},
        {641, {3664}, 4, {{388, 1}}, {}, 11, 300, 533, 2, 0, 1, 4},
        {641, {3664}, 2, {{388, 2}}, {}, 11, 300, 400, 2, 0, 1, 2},
        {641, {3664}, 2, {{388, 2}}, {}, 9, 300, 300, 2, 0, 0, 2},
        {641, {3664}, 1, {{388, 2}}, {}, 11, 0, 0, 3, 0, 0, 1},
        // 642: a stack on turn counts 2 mod 3; 3667 raises damage by an earlier evasion lowering.
        {642, {}, 2, {{388, 3}}, {}, -1, 300, 300, 3, 0, 0, 2},
        {642, {}, 3, {}, {}, -1, 300, 300, 0, 0, 0, 3},
        {642, {3667}, 1, {}, {{46, -20}}, -1, 300, 360, 0, 0, 1, 1},
        {642, {3667}, 1, {}, {{46, 20}}, -1, 300, 300, 0, 0, 0, 1},
        {642, {3667}, 1, {}, {{46, -20}}, -1, -50, -50, 0, 0, 0, 1},
        // 643: a stack spent; with 3668 and two left afterwards, tags 3, 9 and 11 a quarter more.
        {643, {}, 1, {{388, 1}}, {}, -1, 300, 300, 0, 0, 0, 1},
        {643, {3668}, 1, {{388, 3}}, {}, 9, 300, 375, 2, 0, 1, 1},
        {643, {3668}, 1, {{388, 2}}, {}, 9, 300, 300, 1, 0, 0, 1},
        {643, {3668}, 1, {{388, 3}}, {}, 5, 300, 300, 2, 0, 0, 1},
        // 644: a stack of 389 on turn counts 1 mod 3; 3677 raises by ailment 11, then by a speed lowering.
        {644, {}, 1, {{389, 3}}, {}, -1, 100, 100, 0, 3, 0, 1},
        {644, {3677}, 2, {}, {{11, 3200}, {44, -20}}, -1, 100, 199, 0, 0, 1, 2},
        {644, {3677}, 2, {}, {{44, -20}}, -1, 100, 120, 0, 0, 1, 2},
        {644, {3677}, 2, {}, {{11, 3200}, {44, -20}}, -1, 0, 0, 0, 0, 0, 2},
        // 645: the rhythm turn's stack needs no roll; 3676 pushes the actor's modifiers up to their limits.
        {645, {}, 2, {}, {}, -1, 300, 300, 0, 1, 0, 2},
        {645, {}, 1, {}, {}, -1, 300, 300, 0, 0, 0, 1},
        {645, {3676}, 5, {{50, 15}, {54, -15}}, {}, -1, 300, 300, 0, 1, 1, 5},
        // 646: a stack spent; turn counts 0 mod 3 add the target's stored evasion as percent.
        {646, {}, 3, {{389, 2}}, {}, -1, 300, 330, 0, 1, 0, 3},
        {646, {}, 1, {{389, 1}}, {}, -1, 300, 300, 0, 0, 0, 1},
        // The stored evasion counts, not the one a raise of 46 makes; a heal is left as it is.
        {646, {}, 6, {{389, 3}}, {{46, 50}}, -1, 1000, 1100, 0, 2, 0, 6},
        {646, {}, 0, {{389, 1}}, {}, -1, -300, -300, 0, 0, 0, 0},
        // 647: one of each spent; 3672 turns the turn count into damage (6 % a turn, at most 96 %) and resets it.
        {647, {}, 5, {{388, 1}, {389, 2}}, {}, -1, 300, 300, 0, 1, 0, 5},
        {647, {3672}, 5, {{388, 1}, {389, 1}}, {}, -1, 300, 390, 0, 0, 1, 0},
        {647, {3672}, 20, {{388, 1}, {389, 1}}, {}, -1, 300, 588, 0, 0, 1, 0},
        {647, {3672}, 5, {{388, 1}, {389, 1}}, {}, -1, 0, 0, 0, 0, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " turn " << c.turnCount << " pending " << c.pending);
        Prepare(c.skills, c.turnCount, c.actor);
        for (int b : {11, 44, 46})
            SetBuff(12, b, 0);
        for (const auto& [id, value] : c.enemy12)
            SetBuff(12, id, value);
        for (int& t : battle->units[12]->tags)
            t = 0;
        if (c.tag >= 0) battle->units[12]->tags[c.tag] = 1;
        battle->units[12]->stats[STAT_EVA] = 10;
        battle->targetFlags[12] = 100;
        battle->pendingDamage[12] = c.pending;
        CSpell& s = Probe(c.id);
        s.OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], c.pendingAfter);
        EXPECT_EQ(Buff(0, 388).value, c.stackA);
        EXPECT_EQ(Buff(0, 389).value, c.stackB);
        EXPECT_EQ(NewPopups(), c.popups);
        // The damage rules of 642 to 644 show their popup over the unit they raise, the others over the actor.
        const char* over = c.id >= 642 && c.id <= 644 ? "@12 175,255,255" : "@0 175,255,255";
        EXPECT_EQ(PlacedPopups({0, 12}), std::vector<std::string>(c.popups, over));
        EXPECT_EQ(battle->units[0]->turnCount, c.turnCountAfter);
    }
}

// 645 off the rhythm: skill 3675 adds the stack on a roll below 50, with its popup; 3676 tests before adding.
TEST_F(Character32RulesTest, SkillRollAndModifierLimitsOf645) {
    for (const bool win : {true, false}) {
        Prepare({3675}, 1, {});
        SeedWhere({99}, [&](const std::vector<int>& d) { return (d[0] < 50) == win; });
        Probe(645).OnImpact();
        EXPECT_EQ(Buff(0, 389).value, win ? 1 : 0);
        EXPECT_EQ(PlacedPopups({0, 12}), std::vector<std::string>(win ? 1 : 0, "@0 175,255,255"));
    }
    Prepare({3676}, 2, {{50, 12}, {51, 15}, {54, -12}, {56, -15}});
    Probe(645).OnImpact();
    EXPECT_EQ(Buff(0, 50).value, 17);
    EXPECT_EQ(Buff(0, 51).value, 15);
    EXPECT_EQ(Buff(0, 54).value, -17);
    EXPECT_EQ(Buff(0, 56).value, -15);
}

// 647 with 3673 on a turn count 0 mod 3 gives one stack of either counter back.
TEST_F(Character32RulesTest, RefundOf647) {
    Prepare({3673}, 3, {{388, 2}, {389, 2}});
    Probe(647).OnImpact();
    EXPECT_EQ(Buff(0, 388).value + Buff(0, 389).value, 3);
    EXPECT_EQ(NewPopups(), 1);
}

TEST_F(Character32RulesTest, SpendersNeedTheirStacks) {
    struct Case {
        Buffs actor;
        std::vector<int> usable, refused;
    };
    const Case cases[] = {
        {{}, {}, {643, 646, 647}},
        {{{388, 1}}, {643}, {646, 647}},
        {{{389, 1}}, {646}, {643, 647}},
        {{{388, 1}, {389, 1}}, {643, 646, 647}, {}},
    };
    for (const Case& c : cases) {
        Prepare({}, 60, c.actor); // a turn count that meets every turn rule of the rows
        for (int id : c.usable) {
            Make(id);
            EXPECT_EQ(battle->CheckSpellUsable(), 0) << id;
        }
        for (int id : c.refused) {
            Make(id);
            EXPECT_NE(battle->CheckSpellUsable(), 0) << id;
        }
    }
}

} // namespace
