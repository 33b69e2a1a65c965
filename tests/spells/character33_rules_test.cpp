// The rules of character 33's spells (661..666): the poison entries and their skill raises, the strike of 662 only on
// a poisoned target, the mark chain 393 -> 394 -> 395 paid with stacks of buff 390, and its usability gates.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/c32_33/Character33Rules.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Checks the rule functions of character33 for 661 to 666 through a probe spell that forwards to
// them, comparing entries, power, range, drain, pending damage, buffs and popups with tables.
// Build, Cast and Impact are tested apart, so an impact case starts from buffs it sets itself and
// not from a cast. The spells are linked by buffs on the actor: 664 leaves mark 393, 665 spends it
// at the cast and leaves 394 at the impact, and 666 does the same from 394 to 395. The last test
// ties the stacks of 390 paid on the way to the usability gate.
constexpr int kCharacter = 33;

using spelltest::Entry;
using Buffs = std::map<int, int64_t>;

// Build already reads the actor's skills in the constructor, so skills and actorUnitId must be set
// before a probe is made.
class Character33Probe final : public CSpell {
public:
    Character33Probe(CBattle* battle, int id) : id_(id) { character33::Build(*this, battle, id, 1, id); }
    void OnCast() override { character33::Cast(*this, id_); }
    void OnImpact() override { character33::Impact(*this, id_); }

private:
    int id_;
};

class Character33RulesTest : public spelltest::SpellGroupTest {
protected:
    Character33RulesTest() : SpellGroupTest("character33_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        CUnit* actor = Member(0, kCharacter);
        actor->mp = 9999;
        actor->tp = 9999;
        Member(1, 1);
        Enemy(12);
        Enemy(13);
        Act(0, kCharacter, 12);
        NameThings({3707, 3709, 3710, 3728, 3740}, {393, 394});
    }
    // The actor knows exactly these skills; the buffs listed by slot are set, 10 and 390..395 cleared elsewhere.
    void Prepare(const std::vector<int>& skills, const std::map<int, Buffs>& bySlot) {
        Teach(kCharacter, skills);
        // The zeros go in first so that the values of the case survive, and so that marks or
        // poison from the previous case do not carry over.
        for (int slot : {0, 1, 12, 13})
            for (int b : {10, 390, 393, 394, 395})
                SetBuff(slot, b, 0);
        for (const auto& [slot, buffs] : bySlot)
            for (const auto& [id, value] : buffs)
                SetBuff(slot, id, value);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
        }
        battle->targetFlags[12] = 100;
    }
    // Replaces the battle's current spell and thereby destroys the previous probe; references to
    // that one end here.
    CSpell& Probe(int id) {
        battle->currentSpell = std::make_unique<Character33Probe>(battle, id);
        return *battle->currentSpell;
    }
};

TEST_F(Character33RulesTest, PreviewEntries) {
    struct Case {
        int id;
        std::vector<int> skills;
        int actorUnitId;
        std::vector<Entry> effects;
    };
    // 3709 lifts the chance of 661 from 88 to 100, but not when the acting unit is 101, even
    // though character 33 still knows the skill. Unlike the raises made at the cast, this one
    // shows in the entries straight after Build.
    const Case cases[] = {
        {661, {}, kCharacter, {{10, 12000, 0, 88}}},
        {661, {3709}, kCharacter, {{10, 12000, 0, 100}}},
        {661, {3709}, 101, {{10, 12000, 0, 88}}},
        {662, {3709, 3740}, kCharacter, {{10, 20000, 0, 108}}},
        {663, {3707}, kCharacter, {{10, 20000, 0, 70}}},
        {664, {}, kCharacter, {}},
        {665, {}, kCharacter, {}},
        {666, {}, kCharacter, {{45, -16, 0, 50}, {46, -16, 0, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " unit " << c.actorUnitId);
        Teach(kCharacter, c.skills);
        // Set for each row, because the row with unit 101 would otherwise change the ones after
        // it.
        battle->actorUnitId = c.actorUnitId;
        const CSpell& s = Probe(c.id);
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.cutInLevel, CUTIN_NONE);
    }
}

TEST_F(Character33RulesTest, CastRules) {
    struct Case {
        int id;
        std::vector<int> skills;
        std::map<int, Buffs> buffs;
        std::vector<Entry> effects;
        int drainUp;
        bool strengthened; // ATK percentage by half, range 30, the mark spent
        std::u16string popup;
    };
    // 661 gains half its poison value (12000 to 18000) only with both 3710 and a poisoned target.
    // 662 drains 10 more with 3740 while the actor is free of poison. 665 answers to mark 393 and
    // 666 to 394; the other mark changes nothing. A spent 394 also lifts the chances of 45 and 46
    // from 50 to 75.
    const Case cases[] = {
        {661, {3710}, {{12, {{10, 1}}}}, {{10, 18000, 0, 88}}, 0, false, u"S3710 L99"},
        {661, {3710}, {}, {{10, 12000, 0, 88}}, 0, false, u""},
        {661, {}, {{12, {{10, 1}}}}, {{10, 12000, 0, 88}}, 0, false, u""},
        {662, {3740}, {}, {{10, 20000, 0, 108}}, 10, false, u"S3740 L99"},
        {662, {3740}, {{0, {{10, 500}}}}, {{10, 20000, 0, 108}}, 0, false, u""},
        {665, {}, {{0, {{393, 1}}}}, {}, 0, true, u"B393 L97"},
        {665, {}, {{0, {{394, 1}}}}, {}, 0, false, u""},
        {666, {}, {{0, {{394, 1}}}}, {{45, -16, 0, 75}, {46, -16, 0, 75}}, 0, true, u"B394 L97"},
        {666, {}, {{0, {{393, 1}}}}, {{45, -16, 0, 50}, {46, -16, 0, 50}}, 0, false, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Prepare(c.skills, c.buffs);
        CSpell& s = Probe(c.id);
        // An odd base makes the rounding visible: 101 * 150 / 100 is 151.5 and must be cut to 151.
        s.power[0] = 101;
        // Read before OnCast, which changes both; the test checks the change in drain, whatever
        // the spell starts with.
        const int drain = s.drainPercent, range = s.range;
        s.OnCast();
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.drainPercent - drain, c.drainUp);
        EXPECT_EQ(s.power[0], c.strengthened ? 151 : 101);
        EXPECT_EQ(s.range, c.strengthened ? 30 : range);
        const int mark = c.id == 665 ? 393 : 394;
        // Spending a mark must clear its turns along with its value.
        if (c.strengthened) {
            EXPECT_EQ(Buff(0, mark).value, 0);
            EXPECT_EQ(Buff(0, mark).turns, 0);
        }
        const std::vector<std::u16string> popups = Popups();
        EXPECT_EQ(popups, c.popup.empty() ? std::vector<std::u16string>{} : std::vector<std::u16string>{c.popup});
        // A spent mark shows white over the actor; 661's skill over its target, 662's over the actor.
        const char* over = c.id == 661 ? "@12 175,255,255" : c.id >= 665 ? "@0 255,255,255" : "@0 175,255,255";
        // Builds as many copies as there were popups, so a row without one expects an empty list.
        EXPECT_EQ(PlacedPopups({0, 12}), std::vector<std::string>(popups.size(), over));
    }
}

TEST_F(Character33RulesTest, ImpactRules) {
    struct Case {
        int id;
        std::vector<int> skills;
        std::map<int, Buffs> buffs;
        int64_t pending12, pending1;
        int64_t after12, after1;
        int flag12;                      // targetFlags[12] afterwards
        std::map<int, Buffs> buffsAfter; // by slot
        int popups;
    };
    // 662 wipes damage and flag when the target has no poison. With 3707, 663 adds 40 percent on
    // poisoned units (250 to 350, 100 to 140) but leaves negative damage alone. A mark already
    // held stays at 1. 665 takes one stack of 390 and 666 takes two. With 3728, 666 feeds poison
    // by a tenth (12000 to 13200, 100 to 110) and lifts the target's damage from 1000 to 1600,
    // while slot 1 keeps its 99. In the last row nothing is pending, and the target's poison stays
    // at 500.
    const Case cases[] = {
        {662, {}, {}, 300, 0, 0, 0, 0, {}, 0},
        {662, {}, {{12, {{10, 1}}}}, 300, 0, 300, 0, 100, {}, 0},
        // Only the target is tested: another unpoisoned unit the action hits keeps its damage.
        {662, {}, {}, 300, 100, 0, 100, 0, {}, 0},
        {663, {3707}, {{12, {{10, 1}}}, {1, {{10, 1}}}}, 250, 100, 350, 140, 100, {}, 2},
        {663, {3707}, {{12, {{10, 1}}}}, -250, 0, -250, 0, 100, {}, 0},
        {663, {3707}, {}, 250, 0, 250, 0, 100, {}, 0},
        {663, {}, {{12, {{10, 1}}}}, 250, 0, 250, 0, 100, {}, 0},
        {664, {}, {{0, {{393, 1}}}}, 300, 0, 300, 0, 100, {{0, {{393, 1}}}}, 0},
        {664, {}, {}, 300, 0, 300, 0, 100, {{0, {{393, 1}}}}, 0},
        {665, {}, {{0, {{390, 1}}}}, 300, 0, 300, 0, 100, {{0, {{390, 0}, {394, 1}}}}, 0},
        {665, {}, {{0, {{390, 10}}}}, 300, 0, 300, 0, 100, {{0, {{390, 9}, {394, 1}}}}, 0},
        {666, {}, {{0, {{390, 2}, {395, 1}}}}, 300, 0, 300, 0, 100, {{0, {{390, 0}, {395, 1}}}}, 0},
        {666, {3728}, {{0, {{390, 3}}}}, 300, 0, 300, 0, 100, {{0, {{390, 1}, {395, 1}}}}, 0},
        {666,
         {3728},
         {{0, {{390, 2}}}, {12, {{10, 12000}}}, {1, {{10, 100}}}},
         1000,
         99,
         1600,
         99,
         100,
         {{12, {{10, 13200}}}, {1, {{10, 110}}}},
         2},
        {666, {3728}, {{13, {{10, 12000}}}, {12, {{10, 500}}}}, 0, 0, 0, 0, 100, {{12, {{10, 500}}}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Prepare(c.skills, c.buffs);
        // Prepare has just zeroed the damage, so these two slots are the only ones with any.
        battle->pendingDamage[12] = c.pending12;
        battle->pendingDamage[1] = c.pending1;
        Probe(c.id).OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], c.after12);
        EXPECT_EQ(battle->pendingDamage[1], c.after1);
        EXPECT_EQ(battle->targetFlags[12], c.flag12);
        // Buffs not listed in a row go unchecked, so an empty map says nothing about them.
        for (const auto& [slot, buffs] : c.buffsAfter)
            for (const auto& [id, value] : buffs) {
                EXPECT_EQ(Buff(slot, id).value, value) << "slot " << slot << " buff " << id;
                if (value == 0) {
                    // When the last stack is taken, the turns must go too, as with 390 falling
                    // from 1 to 0 under 665.
                    EXPECT_EQ(Buff(slot, id).turns, 0);
                }
            }
        EXPECT_EQ(static_cast<int>(Popups().size()), c.popups);
    }
}

TEST_F(Character33RulesTest, MarkLinksNeedTheirStacks) {
    struct Case {
        int64_t stacks;
        std::vector<int> usable, refused;
    };
    // The gates ask for what the impacts take, one stack for 665 and two for 666, so a spell that
    // passes its gate can pay in full.
    const Case cases[] = {
        {0, {}, {665, 666}},
        {1, {665}, {666}},
        {2, {665, 666}, {}},
    };
    for (const Case& c : cases) {
        Prepare({}, {{0, {{390, c.stacks}}}});
        battle->units[0]->turnCount = 60; // meets every turn rule of the rows
        for (int id : c.usable) {
            // Called for its effect on the battle: the usability check that follows takes no spell
            // as an argument.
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
