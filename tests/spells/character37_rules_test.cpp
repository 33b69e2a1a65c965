// The rules of character 37's spells (741..750): the constructor entries and cut-ins, the casts that read the thunder
// stacks (buff 403), the impacts that spend them, shift the damage taken or adjust the pending damage, and the
// battle's stack gates.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/c36_37/Character37Rules.h"
#include "system/CGameSystem.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Checks what character 37's rule functions do to a battle, without any drawing or sound. A small
// probe spell forwards building, casting and impact to those functions. Each table row then sets
// up skills, stacks and buffs, runs a single phase, and compares the effect entries, buffs,
// pending damage and popup count. Rows share one battle, so a row must set every value it depends
// on before it builds its spell. The last test goes through the battle's own usability check
// instead of the probe.
constexpr int kCharacter = 37;

using spelltest::Entry;

// A spell with nothing but the rules in it: the constructor applies the entries, and the two
// overrides run the cast and impact rules for the same id. A test can therefore run an impact
// alone, with no cast before it and no frames animated.
class Character37Probe final : public CSpell {
public:
    Character37Probe(CBattle* battle, int id) : id_(id) { character37::Build(*this, battle, id, 1, id); }
    void OnCast() override { character37::Cast(*this, id_); }
    void OnImpact() override { character37::Impact(*this, id_); }

private:
    int id_;
};

class Character37RulesTest : public spelltest::SpellGroupTest {
protected:
    Character37RulesTest() : SpellGroupTest("character37_rules", {}) {}

    // Slots 0 and 1 hold allies and 12 and 13 enemies; the remaining slots stay empty, which the
    // impact test relies on. The actor in slot 0 aims at slot 12. Ample mp and tp keep costs from
    // deciding the stack gate test.
    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        CUnit* actor = Member(0, kCharacter);
        actor->mp = 9999;
        actor->tp = 9999;
        Member(1, 38);
        Enemy(12);
        Enemy(13);
        Act(0, kCharacter, 12);
        NameThings({3904, 3905, 3906, 3912, 3920, 3921, 3922, 3926, 3929, 3930}, {});
    }
    // The actor knows exactly these skills and holds `stacks` of 403; no damage is pending and nothing is marked.
    void Prepare(const std::vector<int>& skills, int stacks) {
        Teach(kCharacter, skills);
        battle->units[0]->turnCount = 60; // meets every turn rule of the rows
        SetBuff(0, 403, stacks);
        // A mark or pending amount left by the previous row would otherwise leak into the next
        // one. Buffs other than 403 are not reset here, so tests that depend on 11, 41, 51 or 89
        // set them themselves.
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
        }
    }
    // The battle owns the probe, and the next call destroys it, so a returned reference is good
    // for one row only. Skills and the acting unit must be set before this call, because the
    // constructor entries depend on them.
    CSpell& Probe(int id) {
        battle->currentSpell = std::make_unique<Character37Probe>(battle, id);
        return *battle->currentSpell;
    }
    int NewPopups() { return static_cast<int>(Popups().size()); }
};

TEST_F(Character37RulesTest, ConstructorEntriesAndCutIns) {
    struct Case {
        int id;
        std::vector<int> skills;
        int actorUnitId;
        std::vector<Entry> effects;
        int cutIn;
    };
    // Skills 3902 and 3903 together give entry 41 at -30 with 88 as its last number. 742 gets no
    // entry from 3905 and 3906, since those two act at impact.
    const Case cases[] = {
        {741, {}, kCharacter, {}, CUTIN_SHORT},
        {741, {3901}, kCharacter, {{11, 8000, 0, 50}}, CUTIN_SHORT},
        {741, {3902, 3903}, kCharacter, {{41, -30, 0, 88}}, CUTIN_SHORT},
        {741, {3901, 3902, 3903}, 120, {}, CUTIN_SHORT}, // an enemy actor reads no record
        {742, {3905, 3906}, kCharacter, {}, CUTIN_SHORT},
        {743, {}, kCharacter, {{11, 6600, 0, 85}}, CUTIN_SHORT},
        {744, {}, kCharacter, {}, CUTIN_MEDIUM},
        {745, {}, kCharacter, {{11, 1800, 0, 48}, {41, -20, 0, 80}}, CUTIN_SHORT},
        {746, {}, kCharacter, {{11, 4000, 0, 88}, {40, 32, 0, 10000}, {42, 32, 0, 10000}}, CUTIN_SHORT},
        {747, {}, kCharacter, {{11, 4000, 0, 88}, {44, 40, 0, 10000}}, CUTIN_SHORT},
        {748, {}, kCharacter, {}, CUTIN_MEDIUM},
        {749, {}, kCharacter, {{404, 1, 0, 10000}}, CUTIN_SHORT},
        {750, {}, kCharacter, {{11, -1, 0, 10000}}, CUTIN_SHORT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " unit " << c.actorUnitId);
        Teach(kCharacter, c.skills);
        // Set after teaching and before building: with unit 120 the skills are still taught to
        // character 37, yet 741 must come out with no entries.
        battle->actorUnitId = c.actorUnitId;
        const CSpell& s = Probe(c.id);
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
    }
}

TEST_F(Character37RulesTest, CastRulesReadTheStacks) {
    struct Case {
        int id;
        std::vector<int> skills;
        int stacks;
        int targetAilment; // buff 11 of the chosen target
        std::vector<Entry> effects;
        int range; // -1: the table's
        int magUp, ratioUp, popups;
    };
    // Rows come in pairs that isolate one condition. For 746, 3922 lifts entries 40 and 42 from 32
    // to 40 at 5 stacks and does nothing at 0; 3923 brings that to 60 but has no effect alone.
    // 3926 needs no stacks: it cuts entry 11 from 4000 to 2680, or to 2000 with 3927. For 744,
    // 3920 counts only while the target has buff 11, so without it the row with both skills shows
    // just the range change.
    const Case cases[] = {
        {741, {3904}, 3, 0, {{41, 0, 0, 10}}, -1, 0, 0, 1}, // raised even without an amount
        {741, {3902, 3903, 3904}, 5, 0, {{41, -30, 0, 102}}, -1, 0, 0, 1},
        {741, {3902, 3904}, 0, 0, {{41, -24, 0, 80}}, -1, 0, 0, 0},
        {743, {3912}, 5, 0, {{11, 6600, 0, 100}}, -1, 0, 0, 1},
        {743, {3912}, 0, 0, {{11, 6600, 0, 85}}, -1, 0, 0, 0},
        {743, {}, 5, 0, {{11, 6600, 0, 85}}, -1, 0, 0, 0},
        {744, {3921}, 4, 0, {}, 20, 0, 0, 1},
        {744, {3920}, 4, 1, {}, -1, 80, 80, 1},
        {744, {3920, 3921}, 4, 0, {}, 20, 0, 0, 1},
        {746, {3922}, 5, 0, {{11, 4000, 0, 88}, {40, 40, 0, 10000}, {42, 40, 0, 10000}}, -1, 0, 0, 1},
        {746, {3922, 3923}, 5, 0, {{11, 4000, 0, 88}, {40, 60, 0, 10000}, {42, 60, 0, 10000}}, -1, 0, 0, 1},
        {746, {3923}, 5, 0, {{11, 4000, 0, 88}, {40, 32, 0, 10000}, {42, 32, 0, 10000}}, -1, 0, 0, 0},
        {746, {3922}, 0, 0, {{11, 4000, 0, 88}, {40, 32, 0, 10000}, {42, 32, 0, 10000}}, -1, 0, 0, 0},
        {746, {3926}, 0, 0, {{11, 2680, 0, 88}, {40, 32, 0, 10000}, {42, 32, 0, 10000}}, -1, 0, 0, 1},
        {746, {3926, 3927}, 0, 0, {{11, 2000, 0, 88}, {40, 32, 0, 10000}, {42, 32, 0, 10000}}, -1, 0, 0, 1},
        {747, {3924}, 0, 0, {{11, 4000, 0, 88}, {44, 40, 0, 10000}}, -1, 0, 0, 0},
        {747, {3924}, 3, 0, {{11, 4000, 0, 88}, {44, 50, 0, 10000}}, -1, 0, 0, 1},
        {747, {3924, 3925}, 3, 0, {{11, 4000, 0, 88}, {44, 65, 0, 10000}}, -1, 0, 0, 1},
        {747, {3926, 3927, 3924, 3925}, 5, 0, {{11, 2000, 0, 88}, {44, 75, 0, 10000}}, -1, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " stacks " << c.stacks);
        Prepare(c.skills, c.stacks);
        SetBuff(12, 11, c.targetAilment);
        CSpell& s = Probe(c.id);
        // Taken before the cast, because the table gives power and ratio as increases and -1 means
        // the range must stay as built.
        const int range = s.range, mag = s.power[1], ratio = s.damageRatio;
        s.OnCast();
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.range, c.range < 0 ? range : c.range);
        EXPECT_EQ(s.power[1] - mag, c.magUp);
        EXPECT_EQ(s.damageRatio - ratio, c.ratioUp);
        EXPECT_EQ(NewPopups(), c.popups);
        EXPECT_EQ(Buff(0, 403).value, c.stacks) << "a cast spends nothing";
    }
}

TEST_F(Character37RulesTest, ImpactsSpendStacksAndShiftDamageTaken) {
    struct Case {
        int id;
        std::vector<int> skills;
        int stacks, stacksAfter;
        int front89, enemy89; // buff 89 on every occupied front and enemy slot afterwards
        int popups;
    };
    // 743 and 748 spend 2 stacks, 744 spends 4 and 745 spends 1; 746, 747 and 749 leave them
    // alone. The count stops at 0: 748 with 1 stack ends at 0, not -1, and still shifts buff 89 in
    // full. 3930 widens that shift from -20 and 20 to -25 and 30.
    const Case cases[] = {
        {743, {}, 2, 0, 0, 0, 0},    {743, {}, 5, 3, 0, 0, 0},    {744, {}, 4, 0, 0, 0, 0},
        {745, {}, 1, 0, 0, 0, 0},    {745, {}, 3, 2, 0, 0, 0},    {748, {}, 1, 0, -20, 20, 0},
        {748, {}, 2, 0, -20, 20, 0}, {748, {}, 5, 3, -20, 20, 0}, {748, {3930}, 5, 3, -25, 30, 1},
        {746, {}, 5, 5, 0, 0, 0},    {747, {}, 5, 5, 0, 0, 0},    {749, {}, 5, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " stacks " << c.stacks);
        Prepare(c.skills, c.stacks);
        // Preparing a row leaves buff 89 as it was, so the shift from an earlier 748 row would
        // show up in the 746, 747 and 749 rows that expect 0.
        for (int slot : {0, 1, 12, 13})
            SetBuff(slot, 89, 0);
        Probe(c.id).OnImpact();
        EXPECT_EQ(Buff(0, 403).value, c.stacksAfter);
        for (int slot : {0, 1})
            EXPECT_EQ(Buff(slot, 89).value, c.front89) << "slot " << slot;
        for (int slot : {12, 13})
            EXPECT_EQ(Buff(slot, 89).value, c.enemy89) << "slot " << slot;
        // Only rows that lay the buff have a duration to check; it is a single turn.
        if (c.front89 != 0) {
            EXPECT_EQ(Buff(0, 89).turns, 1);
        }
        // The shift covers whole sides, so it has to pass over empty slots without putting a unit
        // there.
        for (int slot : {2, 3, 14, 15, 16})
            EXPECT_EQ(battle->units[slot], nullptr);
        EXPECT_EQ(NewPopups(), c.popups);
    }
}

TEST_F(Character37RulesTest, DrillRaisesDamageOnLoweredDefenceAndWearsBuff51Down) {
    struct Case {
        std::vector<int> skills;
        int def41, buff51, flag;
        int64_t pending, pendingAfter;
        int buff51After, popups;
    };
    // 3905 needs buff 41 below 0 and positive pending damage, then scales it by 133/100 rounded
    // down: 4 gives 5.32, so 5, while 3 gives 3.99 and stays 3. The popup appears even when
    // rounding hides the gain. 3906 needs buff 41 at -32 or lower and a target flag other than -1;
    // it lowers buff 51 by 3 down to a floor of -15, so -12 becomes -15, and at -15 nothing
    // happens and no popup shows.
    const Case cases[] = {
        {{3905}, -1, 0, 100, 100, 133, 0, 1},
        {{3905}, -1, 0, 100, 3, 3, 0, 1},
        {{3905}, -1, 0, 100, 4, 5, 0, 1},
        {{3905}, -1, 0, 100, INT64_MAX, INT64_MAX, 0, 1}, // saturates, no overflow
        {{3905}, 0, 0, 100, 100, 100, 0, 0},
        {{3905}, -40, 0, 100, -50, -50, 0, 0},
        {{3905}, -40, 0, 100, 0, 0, 0, 0},
        {{}, -40, 0, 100, 100, 100, 0, 0},
        {{3906}, -32, 0, 100, 100, 100, -3, 1},
        {{3906}, -32, -12, 100, 100, 100, -15, 1},
        {{3906}, -32, -15, 100, 100, 100, -15, 0},
        {{3906}, -31, 0, 100, 100, 100, 0, 0},
        {{3906}, -40, 0, -1, 100, 100, 0, 0},
        {{3905, 3906}, -40, 0, 100, 100, 133, -3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "41 at " << c.def41 << ", 51 at " << c.buff51 << ", pending " << c.pending);
        Prepare(c.skills, 0);
        SetBuff(12, 41, c.def41);
        SetBuff(12, 51, c.buff51);
        // The flag and the pending damage must be written after the row is prepared, which zeroes
        // both for every slot.
        battle->targetFlags[12] = c.flag;
        battle->pendingDamage[12] = c.pending;
        Probe(742).OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], c.pendingAfter);
        EXPECT_EQ(Buff(12, 51).value, c.buff51After);
        EXPECT_EQ(NewPopups(), c.popups);
    }
}

TEST_F(Character37RulesTest, CureSparesOrCancelsTheTargetsDamage) {
    struct Case {
        std::vector<int> skills;
        int ailment;
        int64_t hp; // of 1000
        int64_t pendingAfter;
        int popups;
    };
    // Without buff 11 on the target the damage stands. With it the damage is cancelled, unless the
    // actor knows 3929 and the target is low on hp: 330 of 1000 keeps the 100 and shows a popup,
    // 340 loses it. Low hp without the skill changes nothing.
    const Case cases[] = {
        {{}, 0, 1000, 100, 0},    {{}, 1, 1000, 0, 0},      {{3929}, 1, 340, 0, 0},
        {{3929}, 1, 330, 100, 1}, {{3929}, 0, 100, 100, 0}, {{}, 1, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ailment " << c.ailment << " hp " << c.hp);
        Prepare(c.skills, 0);
        SetBuff(12, 11, c.ailment);
        battle->units[12]->hp = c.hp;
        battle->pendingDamage[12] = 100;
        battle->pendingDamage[13] = 100;
        Probe(750).OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], c.pendingAfter);
        EXPECT_EQ(battle->pendingDamage[13], 100) << "only the chosen target is examined";
        EXPECT_EQ(NewPopups(), c.popups);
        // The skill's popup stands over the target (its place jitters by -80..160 and -50..100).
        for (const PopupText& popup : system->popupTexts)
            if (popup.timer >= 1) {
                EXPECT_EQ(std::u16string(popup.text), u"S3929 L99");
                const int dx = popup.x - CGameSystem::SlotScreenX(12), dy = popup.y - CGameSystem::SlotScreenY(12);
                EXPECT_TRUE(dx >= -80 && dx <= 160 && dy >= -50 && dy <= 100) << dx << ", " << dy;
            }
    }
}

TEST_F(Character37RulesTest, StackGatesOfTheSpenders) {
    // Per spell: the fewest stacks it is usable with.
    const std::map<int, int> need = {{741, 0}, {743, 2}, {744, 4}, {745, 1}, {746, 0}, {748, 2}};
    for (int stacks = 0; stacks <= 5; ++stacks)
        for (const auto& [id, least] : need) {
            SCOPED_TRACE(testing::Message() << id << " with " << stacks);
            Prepare({}, stacks);
            Make(id);
            // The check returns 0 for a usable spell. Comparing both sides as booleans tests
            // refusal below the minimum as well as acceptance from it upward: 744 must fail at 0
            // to 3 stacks and pass at 4 and 5.
            EXPECT_EQ(battle->CheckSpellUsable() == 0, stacks >= least);
        }
}

} // namespace
