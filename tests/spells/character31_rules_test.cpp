// The rules of character 31's spells (621..630): the two marker chains through the usability gates, the entries of
// the constructors, and the skill rules of 622, 623, 624, 625, 627, 628, 629 and 630.
#include "battle/CBattle.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace {

// The tests drive the spells' rules without animation: a spell is built through Make, its OnCast
// or OnImpact is called directly, and the battle's buffs, flags and pending damage are read back.
// What a spell does depends on state set up beforehand, namely the actor's learned skills, the
// acting unit's id, the markers in buffs 384 to 387 and the target flags. Apart from the marker
// walk, the tests are tables whose rows share one battle, so each loop body puts back the state
// its rows depend on before it calls the spell.
constexpr int kCharacter = 31;

using spelltest::Entry;

class Character31RulesTest : public spelltest::SpellGroupTest {
protected:
    Character31RulesTest() : SpellGroupTest("character31_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        // Starts from no learned skills, so a skill rule can only show after a test teaches it.
        Unlearn(kCharacter);
        CUnit* actor = Member(0, kCharacter);
        actor->mp = 9999;
        actor->tp = 9999;
        Enemies({12, 13, 14});
        Act(0, kCharacter, 12);
        // These are the skills for which some row below expects a popup; 3605, 3608, 3610 and 3621
        // are taught too, but add no popup of their own.
        NameThings({3604, 3607, 3609, 3611, 3615, 3622, 3623, 3627, 3628}, {});
    }
    // The actor knows exactly these skills, and no popup is showing.
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(kCharacter, skills); }
    // Empties enemy slots 12 to 16 first, so exactly the listed ones are filled. The enemy count
    // matters to 625, and a slot filled again does not carry over the buffs of the row before.
    void Enemies(const std::vector<int>& slots) {
        for (int slot = 12; slot <= 16; ++slot)
            battle->units[slot].reset();
        for (int slot : slots)
            Enemy(slot);
    }
    // Must run before a test sets its own flag or damage, since it wipes every slot; afterwards
    // only the slot under test can count as hit or as taking damage.
    void ClearAction() {
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
        }
    }
    // Popups shown since the last Teach.
    int NewPopups() { return static_cast<int>(Popups().size()); }
    // The marker gates alone: the table's turn gates are left out.
    bool Usable(int spellId) {
        // CheckSpellUsable takes no spell, so it judges the one Make has just built, and the two
        // turn fields have to be zeroed between the two calls. A result of 0 means usable.
        CSpell& s = Make(spellId);
        s.castTurnMultiple = 0;
        s.castTurnMin = 0;
        return battle->CheckSpellUsable() == 0;
    }
    // One whole action of the actor on enemy 12: cast, then the impact on a hit.
    void Cast(int spellId) {
        ClearAction();
        battle->targetFlags[12] = 100;
        CSpell& s = Make(spellId);
        s.OnCast();
        s.OnImpact();
    }
    // Looks for a seed whose next draw with bound 99 falls on the wanted side of the limit:
    // Roll(true, 50) needs a draw of 0 to 49, Roll(false, 50) one of 50 or more. Call it directly
    // before the step that rolls, because a draw in between would use up the chosen one.
    void Roll(bool below, int limit) {
        SeedWhere({99}, [&](const std::vector<int>& d) { return (d[0] < limit) == below; });
    }
};

// Each marker passes along its chain; the battle offers a spell only while the actor holds its marker.
TEST_F(Character31RulesTest, MarkersPassAlongBothChains) {
    struct Step {
        int cast;                     // 0: none
        std::map<int, int64_t> buffs; // the actor's markers afterwards
        std::vector<int> usable, refused;
    };
    // The rows are one continuous walk, so their order matters. The first pass goes 621, 622, 625
    // and the second 621, 623, 624, which covers both spells at each stage; 626 to 630 repeat the
    // pattern on buffs 386 and 387. Casting 621 twice leaves 384 at 1, so a marker does not stack.
    // Empty lists mean that usability is not checked at that step.
    const Step steps[] = {
        {0, {{384, 0}, {385, 0}, {386, 0}, {387, 0}}, {621, 626}, {622, 623, 624, 625, 627, 628, 629, 630}},
        {621, {{384, 1}, {385, 0}}, {621, 622, 623}, {624, 625}},
        {621, {{384, 1}}, {622, 623}, {624, 625}},
        {622, {{384, 0}, {385, 1}}, {624, 625}, {622, 623}},
        {625, {{385, 0}}, {621}, {622, 623, 624, 625}},
        {621, {{384, 1}}, {}, {}},
        {623, {{384, 0}, {385, 1}}, {624}, {623}},
        {624, {{385, 0}}, {}, {624, 625}},
        {626, {{386, 1}, {387, 0}}, {627, 628}, {629, 630}},
        {627, {{386, 0}, {387, 1}}, {629, 630}, {627, 628}},
        {630, {{387, 0}}, {626}, {627, 628, 629, 630}},
        {626, {{386, 1}}, {}, {}},
        {628, {{386, 0}, {387, 1}}, {629}, {628}},
        {629, {{387, 0}}, {}, {629, 630}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "after " << step.cast);
        if (step.cast) Cast(step.cast);
        for (const auto& [id, value] : step.buffs) {
            EXPECT_EQ(Buff(0, id).value, value) << "buff " << id;
            EXPECT_EQ(Buff(0, id).turns, 0) << "buff " << id;
        }
        for (int id : step.usable)
            EXPECT_TRUE(Usable(id)) << id;
        for (int id : step.refused)
            EXPECT_FALSE(Usable(id)) << id;
    }
}

TEST_F(Character31RulesTest, EntriesCutInsAndHitBonusByClass) {
    // An actorUnitId of 101 lets another unit act while character 31 still knows the skill. The
    // skill's entries must then be absent, so knowing the skill is not enough: the acting unit has
    // to be character 31.
    struct Case {
        int id;
        std::vector<int> skills;
        int actorUnitId;
        std::vector<Entry> effects;
        int cutIn;
        int hitBonusAdded;
    };
    // An entry reads buff id, amount, turns, chance. Skill 3621 changes this list in two ways: the
    // chance of 13 goes from 88 to 100, and buffs 40 and 42 join at -12.
    const std::vector<Entry> shadow = {{13, 100, 0, 88}, {14, 9800, 0, 88}, {89, 12, 2, 10000}, {90, -12, 2, 10000}};
    const Case cases[] = {
        {621, {}, kCharacter, {}, CUTIN_NONE, 0},
        {622, {}, kCharacter, {}, CUTIN_NONE, 0},
        {622, {3610}, kCharacter, {{41, -20, 0, 66}}, CUTIN_NONE, 0},
        {622, {3610}, 101, {}, CUTIN_NONE, 0},
        {623, {3604, 3605}, kCharacter, {}, CUTIN_NONE, 0},
        {624, {}, kCharacter, {}, CUTIN_SHORT, 0},
        {624, {3608}, kCharacter, {}, CUTIN_SHORT, 16},
        {625, {3607}, kCharacter, {}, CUTIN_NONE, 0},
        {626, {}, kCharacter, {}, CUTIN_NONE, 0},
        {627, {3615}, kCharacter, {}, CUTIN_SHORT, 0},
        {628, {3623}, kCharacter, {{11, 4800, 0, 66}, {12, 9600, 0, 66}, {15, 9600, 0, 66}}, CUTIN_SHORT, 0},
        {629, {}, kCharacter, shadow, CUTIN_SHORT, 0},
        {629,
         {3621},
         kCharacter,
         {{13, 100, 0, 100},
          {14, 9800, 0, 88},
          {40, -12, 0, 66},
          {42, -12, 0, 66},
          {89, 12, 2, 10000},
          {90, -12, 2, 10000}},
         CUTIN_SHORT,
         0},
        {629, {3621}, 101, shadow, CUTIN_SHORT, 0},
        {630, {3627, 3628}, kCharacter, {}, CUTIN_SHORT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " unit " << c.actorUnitId);
        Teach({});
        // A row may have left 101 here, and the baseline has to be built for character 31 without
        // skills.
        battle->actorUnitId = kCharacter;
        // Copied as a number before the second Make, so that only the skill's share is compared:
        // 16 for 624 with 3608, whatever bonus the spell has by itself.
        const int baseHitBonus = Make(c.id).hitBonus;
        Teach(c.skills);
        // Set before Make, because the entries are chosen while the spell is being built.
        battle->actorUnitId = c.actorUnitId;
        const CSpell& s = Make(c.id);
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        EXPECT_EQ(s.hitBonus - baseHitBonus, c.hitBonusAdded);
    }
}

// 622 with skill 3611: buff 51 falls by a tenth of the DEF modifier on hit enemies at DEF -32 or lower while buff 51
// is -9 or above, read before this action's own entries.
TEST_F(Character31RulesTest, PlateLowersBuff51OfDeeplyLoweredEnemies) {
    struct Case {
        bool skill;
        int def, buff51, flag;
        int64_t after51;
        int popups;
    };
    // The tenth is cut toward zero: -32 gives -3 and -49 gives -4. The floor is tested before the
    // change, not after it, so -9 with DEF -50 still drops by 5 to -14, while -10 stays put. Flags
    // -1 and 0 both count as not hit.
    const Case cases[] = {
        {true, -32, 0, 100, -3, 1},   {true, -31, 0, 100, 0, 0},     {true, -49, 0, 100, -4, 1},
        {true, -50, -9, 100, -14, 1}, {true, -40, -10, 100, -10, 0}, {true, -40, 0, -1, 0, 0},
        {true, -40, 0, 0, 0, 0},      {false, -50, 0, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << " def " << c.def << " 51 " << c.buff51 << " flag " << c.flag);
        // Teaching also restarts the popup count, so each row counts from zero.
        Teach(c.skill ? std::vector<int>{3611} : std::vector<int>{});
        SetBuff(0, 384, 1);
        SetBuff(0, 385, 0);
        // Enemy 13 is not the chosen target, which is 12; the rule follows the hit flag of each
        // unit.
        SetBuff(13, 41, c.def);
        SetBuff(13, 51, c.buff51);
        ClearAction();
        battle->targetFlags[13] = c.flag;
        Make(622).OnImpact();
        EXPECT_EQ(Buff(13, 51).value, c.after51);
        EXPECT_EQ(NewPopups(), c.popups);
        // Holds for the missed rows as well: the marker moves from 384 to 385 whether or not
        // anything was hit.
        EXPECT_EQ(Buff(0, 384).value, 0);
        EXPECT_EQ(Buff(0, 385).value, 1);
    }
}

// 623: ATK and DEF +16; skill 3604 raises buffs 50 and 51 by 2 while 50 is below 8, with 3605 by 3 below 12.
TEST_F(Character31RulesTest, CrushRaisesAtkDefAndSecondBuffsUnderTheirCap) {
    struct Case {
        std::vector<int> skills;
        int buff50, buff51;
        int64_t after50, after51;
        int popups;
    };
    // Only buff 50 is held against the cap. With both skills, 50 at 11 lets 51 rise from 20 to 23
    // although 51 is already above 12, and the result itself may pass the cap, 11 becoming 14.
    // Skill 3605 without 3604 does nothing.
    const Case cases[] = {
        {{3604}, 7, 0, 9, 2, 1},         {{3604}, 8, 0, 8, 0, 0}, {{3604, 3605}, 11, 20, 14, 23, 1},
        {{3604, 3605}, 12, 0, 12, 0, 0}, {{3605}, 0, 0, 0, 0, 0}, {{}, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skills.size() << " skills, 50 at " << c.buff50);
        Teach(c.skills);
        SetBuff(0, 384, 1);
        // The +16 of the previous row would otherwise still be there and add up.
        for (int id : {40, 41})
            SetBuff(0, id, 0);
        SetBuff(0, 50, c.buff50);
        SetBuff(0, 51, c.buff51);
        Make(623).OnImpact();
        EXPECT_EQ(Buff(0, 40).value, 16);
        EXPECT_EQ(Buff(0, 41).value, 16);
        EXPECT_EQ(Buff(0, 50).value, c.after50);
        EXPECT_EQ(Buff(0, 51).value, c.after51);
        EXPECT_EQ(NewPopups(), c.popups);
        EXPECT_EQ(Buff(0, 384).value, 0);
        EXPECT_EQ(Buff(0, 385).value, 1);
    }
}

// 624: the second marker ends, except that skill 3609 keeps it half of the time when the chosen target was missed.
TEST_F(Character31RulesTest, TriplePlateKeepsTheMarkerOnAMissOnlyWithSkill3609) {
    struct Case {
        bool skill;
        int flag;
        bool rollBelow50;
        int64_t after385;
        int popups;
    };
    // A hit ends the marker even with a favourable roll, and without the skill a miss ends it too.
    // Flag 0 is treated as a miss, just like -1.
    const Case cases[] = {
        {true, -1, true, 1, 1},  {true, -1, false, 0, 0}, {true, 0, true, 1, 1},
        {true, 100, true, 0, 0}, {false, -1, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << " flag " << c.flag << " roll " << c.rollBelow50);
        Teach(c.skill ? std::vector<int>{3609} : std::vector<int>{});
        // Three turns are planted so that the check on turns can tell the outcomes apart: a kept
        // marker still has its 3, an ended one has both value and turns at 0.
        SetBuff(0, 385, 1, 3);
        ClearAction();
        battle->targetFlags[12] = c.flag;
        CSpell& s = Make(624);
        // Seeded after Make, so nothing drawn while building the spell can shift the roll that
        // OnImpact takes.
        Roll(c.rollBelow50, 50);
        s.OnImpact();
        EXPECT_EQ(Buff(0, 385).value, c.after385);
        EXPECT_EQ(Buff(0, 385).turns, c.after385 ? 3 : 0);
        EXPECT_EQ(NewPopups(), c.popups);
    }
}

// 625 with skill 3607 among three enemies or more; 627 by the ailments and lowerings of target and (skill 3615)
// actor.
TEST_F(Character31RulesTest, CastBonusesOfDrillAndGatheringLight) {
    struct Case {
        int id;
        std::vector<int> skills;
        std::vector<int> enemies;
        std::map<int, int> targetBuffs, actorBuffs;
        int powerAdded, ratioAdded, popups;
    };
    // For 627 each ailment adds 10 power and each lowering 10 ratio, whatever its size: buffs 10
    // and 13 give 20, and 40, 44 and 46 give 30. A raise such as 41 at 5 adds nothing. The last
    // row sets three ids yet gains only 20, so one of them does not count. The popup comes only
    // when the actor's own state contributes. For 625 it is the number of enemies that counts, not
    // adjoining slots.
    const Case cases[] = {
        {625, {3607}, {12, 13}, {}, {}, 0, 0, 0},
        {625, {3607}, {12, 13, 16}, {}, {}, 20, 100, 1},
        {625, {}, {12, 13, 14, 15, 16}, {}, {}, 0, 0, 0},
        {627, {}, {12}, {{10, 1}, {13, 5}, {40, -1}, {44, -3}, {46, -9}}, {{11, 1}}, 20, 30, 0},
        {627, {3615}, {12}, {}, {}, 0, 0, 0},
        {627, {3615}, {12}, {}, {{45, -5}, {41, 5}}, 0, 10, 1},
        {627, {3615}, {12}, {{12, 1}}, {{15, 2}, {16, 1}}, 20, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " with " << c.skills.size() << " skills");
        Teach(c.skills);
        Enemies(c.enemies);
        // The actor stays the same unit through all rows, so its ailments and lowerings must be
        // cleared by hand.
        for (int id = 10; id <= 46; ++id)
            SetBuff(0, id, 0);
        for (const auto& [id, value] : c.targetBuffs)
            SetBuff(12, id, value);
        for (const auto& [id, value] : c.actorBuffs)
            SetBuff(0, id, value);
        CSpell& s = Make(c.id);
        // OnCast changes this same object in place, so the starting values are taken first.
        const int power = s.power[0], ratio = s.damageRatio;
        s.OnCast();
        EXPECT_EQ(s.power[0] - power, c.powerAdded);
        EXPECT_EQ(s.damageRatio - ratio, c.ratioAdded);
        EXPECT_EQ(NewPopups(), c.popups);
    }
}

// 628 with skill 3623 strengthens its ailments by a quarter and 10 % chance; 629 with skill 3622 lengthens buffs 89
// and 90 by a turn on half of the casts.
TEST_F(Character31RulesTest, CastChangesOfTheAilmentEntries) {
    struct Case {
        int id;
        std::vector<int> skills;
        bool rollBelow50;
        std::vector<Entry> changed; // entries after OnCast that differ from the constructor's
        int popups;
    };
    // A quarter more turns 4800 into 6000 and 9600 into 12000, while the chance goes from 66 to 76
    // by plain addition. For 629 only the turns change, from 2 to 3.
    const Case cases[] = {
        {628, {3623}, true, {{11, 6000, 0, 76}, {12, 12000, 0, 76}, {15, 12000, 0, 76}}, 1},
        {628, {}, true, {}, 0},
        {629, {3622}, true, {{89, 12, 3, 10000}, {90, -12, 3, 10000}}, 1},
        {629, {3622}, false, {}, 0},
        {629, {}, true, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " with " << c.skills.size() << " skills, roll " << c.rollBelow50);
        Teach(c.skills);
        CSpell& s = Make(c.id);
        // Keyed by buff id, so a changed entry replaces the constructor's one and untouched
        // entries are still compared.
        std::map<int, Entry> want;
        for (int id = 0; id < SPELL_EFFECT_COUNT; ++id)
            if (s.effects[id].amount != 0)
                want[id] = {id, s.effects[id].amount, s.effects[id].turns, s.effects[id].chance};
        for (const Entry& e : c.changed)
            want[e.buffId] = e;
        Roll(c.rollBelow50, 50);
        s.OnCast();
        std::vector<Entry> expected;
        for (const auto& [id, e] : want)
            expected.push_back(e);
        spelltest::ExpectEffects(s, expected);
        EXPECT_EQ(NewPopups(), c.popups);
    }
}

// 629's entries 89 and 90 always take hold on a hit unit, through AddBuff's rules for 85..90.
TEST_F(Character31RulesTest, ShadowMakesHitUnitsTakeMoreAndDealLess) {
    struct Case {
        int64_t before89, turns89, before90, turns90;
        int64_t after89, afterTurns89, after90, afterTurns90;
    };
    // The spell brings 12 on buff 89 and -12 on 90, for 2 turns each. With equal signs the
    // stronger value and the longer duration are kept separately: 20 for 1 turn becomes 20 for 2,
    // and -5 for 4 becomes -12 for 4. With opposite signs the values add: -30 and 12 leave -18, 8
    // and -12 leave -4. A sum of exactly 0 removes the buff, even with 5 turns left.
    const Case cases[] = {
        {0, 0, 0, 0, 12, 2, -12, 2},
        {20, 1, -5, 4, 20, 2, -12, 4},
        {-30, 3, 8, 1, -18, 3, -4, 2},
        {-12, 1, 12, 5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before89 << " / " << c.before90);
        Teach({});
        SetBuff(12, 89, c.before89, c.turns89);
        SetBuff(12, 90, c.before90, c.turns90);
        ClearAction();
        battle->targetFlags[12] = 100;
        CSpell& s = Make(629);
        // Takes out the two entries that land by chance, leaving just 89 and 90 to be applied.
        for (int id : {13, 14})
            s.effects[id] = {};
        battle->ApplySpellEffects();
        EXPECT_EQ(Buff(12, 89).value, c.after89);
        EXPECT_EQ(Buff(12, 89).turns, c.afterTurns89);
        EXPECT_EQ(Buff(12, 90).value, c.after90);
        EXPECT_EQ(Buff(12, 90).turns, c.afterTurns90);
    }
}

// 630: skill 3627 raises the actor's SPD, ACC and EVA by 20; skill 3628 adds 10 % plus half of each lowering of SPD,
// ACC and EVA, one after the other, to every slot with damage to take.
TEST_F(Character31RulesTest, StormRaisesTheActorAndPunishesLoweredUnits) {
    struct Case {
        std::vector<int> skills;
        int slot;
        int64_t pending;
        int spd, acc, eva;
        int64_t after;
        int popups;
    };
    // SPD -20 gives 10 + 10 = 20 %, so 1000 becomes 1200; ACC -15 gives 10 + 7 = 17 %, the half
    // cut down, so 1200 becomes 1404. EVA -1 still earns the flat 10 %. Zero or negative pending
    // damage is left alone, and slot 1 shows that the actor's own side is not spared.
    const Case cases[] = {
        {{3628}, 12, 1000, -20, -15, 0, 1404, 1}, {{3628}, 13, 1000, 0, 0, -1, 1100, 1},
        {{3628}, 12, 1000, 0, 0, 0, 1000, 0},     {{3628}, 12, 0, -20, -20, -20, 0, 0},
        {{3628}, 12, -500, -20, 0, 0, -500, 0},   {{3628}, 1, 1000, -50, 0, 0, 1350, 1},
        {{}, 12, 1000, -20, -15, 0, 1000, 0},
    };
    // One row puts damage on slot 1, which needs a unit there.
    Member(1, 32);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " pending " << c.pending);
        Teach(c.skills);
        SetBuff(0, 387, 1, 2);
        ClearAction();
        battle->pendingDamage[c.slot] = c.pending;
        // Lowerings that earlier rows left on other slots do no harm, because those slots have no
        // pending damage.
        SetBuff(c.slot, 44, c.spd);
        SetBuff(c.slot, 45, c.acc);
        SetBuff(c.slot, 46, c.eva);
        Make(630).OnImpact();
        EXPECT_EQ(battle->pendingDamage[c.slot], c.after);
        EXPECT_EQ(NewPopups(), c.popups);
        EXPECT_EQ(Buff(0, 387).value, 0);
        EXPECT_EQ(Buff(0, 387).turns, 0);
    }
    Teach({3627});
    // SPD starts at 90 to show the ceiling: 20 more stops at 100, while ACC and EVA go from 0 to
    // 20.
    for (int id : {44, 45, 46})
        SetBuff(0, id, id == 44 ? 90 : 0);
    // The loop has left marker 387 at 0, so the raise itself does not depend on it; holding the
    // marker is a matter for the usability check alone.
    Make(630).OnImpact();
    EXPECT_EQ(Buff(0, 44).value, 100);
    EXPECT_EQ(Buff(0, 45).value, 20);
    EXPECT_EQ(Buff(0, 46).value, 20);
    // One popup stands for the skill, not one for each of the three buffs.
    EXPECT_EQ(NewPopups(), 1);
}

} // namespace
