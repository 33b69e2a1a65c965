// The rules of character 38's lock spells 761 and 762 and its counter 779: the constructor's skill rows, the casts
// that read the guard stacks (buff 408), the lock (buff 405) at impact and the battle's lock gates.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/c38_39/Character38Rules.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kCharacter = 38;

using spelltest::Entry;

// Carries the rules without the spell's own class: the constructor applies Build, and the two
// virtual hooks pass the stored id on to Cast and Impact, so a test drives all three through a
// plain CSpell reference.
class Character38Probe final : public CSpell {
public:
    Character38Probe(CBattle* battle, int id) : id_(id) { character38::Build(*this, battle, id, 1, id); }
    void OnCast() override { character38::Cast(*this, id_); }
    void OnImpact() override { character38::Impact(*this, id_); }

private:
    int id_;
};

class Character38RulesTest : public spelltest::SpellGroupTest {
protected:
    Character38RulesTest() : SpellGroupTest("character38_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        CUnit* actor = Member(0, kCharacter);
        // Ample points keep the cost from refusing a spell, so the usable check in
        // LockGatesTheLockSpells turns on the lock alone.
        actor->mp = 9999;
        actor->tp = 9999;
        Enemy(12);
        Act(0, kCharacter, 12);
        // These are the ids behind the expected popups: 3962 and 3970 at the cast, 405 at the
        // impact.
        NameThings({405, 3962, 3970}, {});
    }
    // Both buffs are written even when 0, which clears what the case before left behind, such as a
    // lock of 3 set by an impact.
    void Prepare(const std::vector<int>& skills, int guardStacks, int lock) {
        Teach(kCharacter, skills);
        battle->units[0]->turnCount = 60; // meets every turn rule of the rows
        SetBuff(0, 408, guardStacks);
        SetBuff(0, 405, lock);
    }
    // The battle owns the probe, and the next call destroys it, so a returned reference must not
    // be kept across cases.
    CSpell& Probe(int id) {
        battle->currentSpell = std::make_unique<Character38Probe>(battle, id);
        return *battle->currentSpell;
    }
    int NewPopups() { return static_cast<int>(Popups().size()); }
};

TEST_F(Character38RulesTest, SkillRowsAndGuardStacks) {
    struct Case {
        int id;
        std::vector<int> skills;
        int actorUnitId, guardStacks;
        std::vector<Entry> effects; // after the cast
        int atkUp, defUp, hitUp, popups;
    };
    // Rows come with their counter-cases. With 4 stacks, 3970 raises the last number of entry 13
    // from 77 to 92; with 0 stacks it stays 77 and no popup appears. The 40 of 779 likewise needs
    // both 3962 and stacks.
    const Case cases[] = {
        {761, {}, kCharacter, 4, {}, 0, 0, 0, 0},
        {761, {3968}, kCharacter, 0, {}, 0, 30, 0, 0},
        {761, {3969}, kCharacter, 0, {{13, 100, 0, 77}}, 0, 0, 0, 0},
        {761, {3969, 3970}, kCharacter, 4, {{13, 100, 0, 92}}, 0, 0, 0, 1},
        {761, {3970}, kCharacter, 4, {{13, 0, 0, 15}}, 0, 0, 0, 1}, // raised without an amount
        {761, {3969, 3970}, kCharacter, 0, {{13, 100, 0, 77}}, 0, 0, 0, 0},
        {761, {3968, 3969}, 120, 0, {}, 0, 0, 0, 0}, // an enemy actor reads no record
        {762, {3972}, kCharacter, 0, {}, 0, 40, 0, 0},
        {762, {3973}, kCharacter, 0, {}, 0, 0, 32, 0},
        {762, {3972, 3973}, 120, 0, {}, 0, 0, 0, 0},
        {779, {3962}, kCharacter, 5, {}, 40, 0, 0, 1},
        {779, {3962}, kCharacter, 0, {}, 0, 0, 0, 0},
        {779, {}, kCharacter, 5, {}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " unit " << c.actorUnitId << " stacks " << c.guardStacks);
        Prepare(c.skills, c.guardStacks, 0);
        // Set before the probe is built, since Build already gets the battle. Slot 0 keeps its
        // skills and stacks in the 120 rows, so only the unit id can make the bonuses vanish.
        battle->actorUnitId = c.actorUnitId;
        // A spell bound with the same id but none of the character's rules; the differences below
        // are therefore what Build and Cast add together.
        CSpell base;
        base.Bind(battle, c.id, 1, CUTIN_SHORT);
        CSpell& s = Probe(c.id);
        EXPECT_EQ(s.cutInLevel, CUTIN_SHORT);
        s.OnCast();
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.power[0] - base.power[0], c.atkUp);
        EXPECT_EQ(s.power[2] - base.power[2], c.defUp);
        EXPECT_EQ(s.hitBonus - base.hitBonus, c.hitUp);
        EXPECT_EQ(NewPopups(), c.popups);
    }
}

TEST_F(Character38RulesTest, LockAtImpactByChance) {
    struct Case {
        int id;
        std::vector<int> skills;
        bool firstBelow; // the first roll below the threshold's test value
        // 99 is a special value: the roll must then be exactly 99, so a lock proves that even the
        // highest roll passes, and firstBelow is ignored.
        int firstBound;  // the value the first roll is compared with
        bool secondBelow33;
        int lock;
        // Pins the edge of the chance: with 3967 a roll of 49 locks and 50 does not.
        int firstExact = -1; // when set, the first roll is exactly this
    };
    const Case cases[] = {
        {761, {}, false, 99, false, 2}, // without 3967 every roll locks
        {761, {3967}, true, 50, false, 2, 49},  {761, {3967}, false, 50, false, 0, 50},
        {761, {3967}, true, 50, false, 2},      {761, {3967}, false, 50, false, 0},
        {762, {}, false, 99, false, 3},         {762, {3971}, true, 67, false, 3},
        {762, {3971}, true, 67, true, 2},       {762, {3971}, false, 67, false, 0},
        {779, {3967, 3971}, true, 50, true, 0}, // the counter never locks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " first below " << c.firstBound << ": " << c.firstBelow);
        Prepare(c.skills, 0, 0);
        CSpell& s = Probe(c.id);
        // Seeded after the probe is built and right before the impact, so that OnImpact takes the
        // two chosen rolls. For 762 with 3971, a first roll below 67 locks, and the second then
        // picks 2 when below 33, otherwise 3.
        SeedWhere({99, 99}, [&](const std::vector<int>& d) {
            const bool first = c.firstExact >= 0    ? d[0] == c.firstExact
                               : c.firstBound == 99 ? d[0] == 99
                                                    : (d[0] < c.firstBound) == c.firstBelow;
            return first && (d[1] < 33) == c.secondBelow33;
        });
        s.OnImpact();
        EXPECT_EQ(Buff(0, 405).value, c.lock);
        EXPECT_EQ(Buff(0, 405).turns, 0);
        EXPECT_EQ(NewPopups(), c.lock > 0 ? 1 : 0);
        // A failed EXPECT does not stop the test, so the empty check keeps the index valid. The
        // text is the same for a lock of 2 or 3.
        if (c.lock > 0 && !Popups().empty()) {
            EXPECT_EQ(Popups()[0], u"S405 L99");
        }
    }
}

TEST_F(Character38RulesTest, LockGatesTheLockSpells) {
    for (int lock = 0; lock <= 3; ++lock)
        for (int id : {761, 762, 779}) {
            SCOPED_TRACE(testing::Message() << id << " lock " << lock);
            Prepare({}, 0, lock);
            Make(id);
            // A result of 0 means usable: at lock 1, 761 and 762 must be refused while 779 still
            // passes.
            EXPECT_EQ(battle->CheckSpellUsable() == 0, id == 779 || lock == 0);
        }
}

} // namespace
