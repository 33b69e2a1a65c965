// The rules of character 25's spells (501..509, 519): entries by skills and the chain state, the strike state and
// refund, the double's self-knockout, the summon and its charge, the spend, the bonuses of 503 and 506, the guard's
// party-skill raises and heal, and the usability gates, for character 25 and for the summoned double as actor.
#include "battle/CBattle.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Checks the battle rules of one character's spells by building a spell with Make on a staged
// battle, calling OnCast or OnImpact by hand and reading back the effects, buffs, flags, pending
// damage and popup count; no animation frame is run. The tests are mostly tables whose rows share
// one battle, so a row first resets what an earlier row may have left: skills, enemies, flags and
// damage, buffs. Units, skills and buffs are staged before Make, because some spells already read
// them in the constructor. Where chance decides, the generator is seeded between Make and
// OnImpact, so that the rule's own draw is the first one from the seed.
constexpr int kCharacter = 25;
constexpr int kDouble = 9997;
// A buff value past the 32-bit range whose low 32 bits are 0.
constexpr int64_t kWide = int64_t{1} << 32;

using spelltest::Entry;

class Character25RulesTest : public spelltest::SpellGroupTest {
protected:
    Character25RulesTest() : SpellGroupTest("character25_rules", {}) {}

    // The base fixture must run first, since the other calls stage units on what it prepares.
    // Unlearn lets a test start with none of the character's skills, so an effect can only come
    // from what the test teaches. The three named skills are the ones whose rules are expected to
    // show a popup below.
    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Member(0, kCharacter);
        Act(0, kCharacter, 12);
        NameThings({3311, 3326, 3342}, {});
        FillPopups();
    }
    // Hides the base version of the same name, so teaching another character needs the qualified
    // call, as in the guard test. Table rows rely on the new list replacing the old one: 501 with
    // {3307} after a row with {3306, 3307} must show the effect of 3307 alone.
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(kCharacter, skills); }
    // Empties all five enemy slots before filling the wanted ones, which also removes a double
    // spawned by an earlier row. An empty list leaves no enemy at all.
    void Enemies(const std::vector<int>& slots) {
        for (int slot = 12; slot <= 16; ++slot)
            battle->units[slot].reset();
        for (int slot : slots)
            Enemy(slot);
    }
    // Spells add to or subtract from these arrays, so leftovers of an earlier row would shift the
    // expected numbers. Call it before setting a row's own flags or damage, or they are lost.
    void ClearAction() {
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
        }
    }
    int PopupCount() { return static_cast<int>(Popups().size()); }
    // Seeds the generator so that the first R(99) of the rule gives a value below `limit` (or not).
    void Roll(bool below, int limit) {
        // Comparing the test with `below` lets one search serve both sides: Roll(true, 60) accepts
        // a seed whose first draw is 0 to 59, Roll(false, 60) one whose first draw is 60 or more.
        // Nothing may draw between this call and the rule under test.
        SeedWhere({99}, [&](const std::vector<int>& d) { return (d[0] < limit) == below; });
    }
};

// Rows with `cast` false tell apart where an entry is made: 502, 505, 506 and 519 have theirs
// straight after construction, while 501 adds its entry in OnCast and only with a nonzero buff
// 368.
TEST_F(Character25RulesTest, EntriesAndCutInsByClass) {
    struct Case {
        int id;
        std::vector<int> skills;
        int actorUnitId;
        int64_t buff368; // on the actor, before OnCast
        bool cast;   // OnCast runs (the skill preview runs the constructor only)
        std::vector<Entry> effects;
        int cutIn;
    };
    // The two skills add up in one entry rather than making two: 3307 gives -5 and 8, 3306 gives
    // -15 and 72, and both together -20 and 80. The rows with unit 101 show that the same skills
    // give nothing to another actor.
    const Case cases[] = {
        {501, {3306, 3307}, kCharacter, 0, true, {}, CUTIN_NONE},
        {501, {3307}, kCharacter, 1, true, {{40, -5, 0, 8}}, CUTIN_NONE},
        {501, {3306}, kCharacter, 2, true, {{40, -15, 0, 72}}, CUTIN_NONE},
        {501, {3306, 3307}, kCharacter, 2, true, {{40, -20, 0, 80}}, CUTIN_NONE},
        {501, {3306, 3307}, kCharacter, 2, false, {}, CUTIN_NONE},
        // The chain state is read whole: low 32 bits of 0 still hold it.
        {501, {3306, 3307}, kCharacter, kWide, true, {{40, -20, 0, 80}}, CUTIN_NONE},
        {502, {}, kCharacter, 0, true, {}, CUTIN_SHORT},
        {502, {3306}, kCharacter, 0, false, {{40, -15, 0, 72}}, CUTIN_SHORT},
        {502, {3306, 3307}, kCharacter, 0, false, {{40, -20, 0, 80}}, CUTIN_SHORT},
        {502, {3306, 3307}, 101, 0, false, {}, CUTIN_SHORT},
        {503, {3308}, kCharacter, 2, true, {}, CUTIN_SHORT},
        {504, {3306}, kCharacter, 2, true, {}, CUTIN_SHORT},
        {505, {3309}, kCharacter, 0, false, {{40, -12, 0, 70}}, CUTIN_NONE},
        {505, {3309}, 101, 0, false, {}, CUTIN_NONE},
        {506, {3310}, kCharacter, 0, false, {{44, -16, 0, 72}, {46, -16, 0, 72}}, CUTIN_SHORT},
        {506, {}, kCharacter, 0, false, {}, CUTIN_SHORT},
        {507, {3342}, kCharacter, 0, true, {}, CUTIN_SHORT},
        {508, {3326}, kCharacter, 0, true, {}, CUTIN_NONE},
        {509, {3326}, kCharacter, 0, true, {}, CUTIN_NONE},
        {519, {}, kCharacter, 0, false, {{41, 12, 0, 10000}, {43, 12, 0, 10000}}, CUTIN_SHORT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " skills " << c.skills.size() << " unit "
                                        << c.actorUnitId << " 368 " << c.buff368 << " cast " << c.cast);
        Teach(c.skills);
        SetBuff(0, 368, c.buff368);
        // Only the acting unit's id changes here; the unit standing in slot 0 stays the same, so
        // the 101 rows test the id check alone.
        battle->actorUnitId = c.actorUnitId;
        CSpell& s = Make(c.id);
        if (c.cast) s.OnCast();
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        EXPECT_EQ(s.images[0], 0); // nothing loaded before the first frame
    }
}

// The double casting 501 from an enemy slot never gets the entry: skills are learned in party slots only.
TEST_F(Character25RulesTest, TheDoubleCastsWithoutEntries) {
    Teach({3306, 3307, 3337, 3338});
    battle->SpawnEnemy(13, kDouble, 1);
    // The double holds the chain state, so its absence cannot be the reason for the empty list: in
    // slot 0 the same state and skills would give {40, -20, 0, 80}.
    SetBuff(13, 368, 2);
    Act(13, kDouble, 12);
    CSpell& s = Make(501);
    s.OnCast();
    spelltest::ExpectEffects(s, {});
}

// Buff 369 becomes 2 whatever the row. A nonzero buff 368 returns the cost up to the maximum, so
// 95 + 10 ends at 100. The knockout depends on the double's roll alone: with buff 368 at 2 it gets
// its 10 MP back and still falls.
TEST_F(Character25RulesTest, StrikeImpactMarksRefundsAndMayKnockOutTheDouble) {
    struct Case {
        bool isDouble;
        int64_t buff368;
        int64_t mp;
        int roll; // -1: no roll drawn; else 1 below 50, 0 not
        int64_t mpAfter;
        bool knockedOut;
    };
    const Case cases[] = {
        {false, 0, 50, -1, 50, false},     {false, 1, 50, -1, 60, false}, {false, 2, 95, -1, 100, false},
        {true, 0, 0, 1, 0, true},          {true, 0, 0, 0, 0, false},     {true, 2, 0, 1, 10, true},
        {false, kWide, 50, -1, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "double " << c.isDouble << " 368 " << c.buff368 << " mp " << c.mp);
        ClearAction();
        const int slot = c.isDouble ? 13 : 0;
        if (c.isDouble) battle->SpawnEnemy(13, kDouble, 1);
        Act(slot, c.isDouble ? kDouble : kCharacter, 12);
        CUnit& actor = *battle->units[slot];
        actor.stats[STAT_MAX_MP] = 100;
        actor.mp = c.mp;
        SetBuff(slot, 368, c.buff368);
        SetBuff(slot, 369, 0);
        CSpell& s = Make(501);
        // Fixes the cost by hand, so the refund of 10 in the table does not depend on the spell's
        // data.
        s.mpCost = 10;
        if (c.roll >= 0)
            Roll(c.roll == 1, 50);
        else
            plat::SeedRand(7);
        s.OnImpact();
        // If the impact had drawn a number, the next draw here would be the second of seed 7 and
        // not the first.
        if (c.roll < 0) {
            const int next = plat::Rand(99); // before Peek reseeds
            EXPECT_EQ(next, Peek(7, {99})[0]) << "a party actor draws no roll";
        }
        EXPECT_EQ(Buff(slot, 369).value, 2);
        EXPECT_EQ(actor.mp, c.mpAfter);
        // A knockout is written as an ordinary hit on the actor's own slot: the target flag is set
        // and the pending damage equals the maximum HP.
        EXPECT_EQ(battle->targetFlags[slot], c.knockedOut ? 1 : 0);
        EXPECT_EQ(battle->pendingDamage[slot], c.knockedOut ? actor.stats[STAT_MAX_HP] : 0);
    }
    // 502 gives the strike state as well.
    Act(0, kCharacter, 12);
    // The rows above left 2 here, so without this reset the check on 502 could pass on an old
    // value.
    SetBuff(0, 369, 0);
    Make(502).OnImpact();
    EXPECT_EQ(Buff(0, 369).value, 2);
}

// With skill 3308, 503 lowers buff 50 by 2 on a hit enemy whose buff 40 is -32 or lower; -31 is
// not enough. The floor is -9 and a step that would pass it is dropped, not shortened: -7 goes to
// -9, but -8 stays at -8. A target flag of -1 or a party slot keeps the unit out.
TEST_F(Character25RulesTest, DeepAtkLoweringDrainsTheSecondModifier) {
    struct Case {
        bool skill;
        int slot, flag, atk, second, secondAfter;
    };
    const Case cases[] = {
        {true, 12, 100, -32, 0, -2},  {true, 12, 100, -31, 0, 0}, {true, 12, 100, -40, -7, -9},
        {true, 12, 100, -40, -8, -8}, {true, 12, -1, -40, 0, 0},  {true, 1, 100, -40, 0, 0},
        {false, 12, 100, -40, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " atk " << c.atk << " second " << c.second);
        // Both branches must name the vector type, since a bare braced list is not allowed in a
        // conditional expression.
        Teach(c.skill ? std::vector<int>{3308} : std::vector<int>{});
        Enemies({12});
        Member(1, 26);
        ClearAction();
        battle->targetFlags[c.slot] = c.flag;
        SetBuff(c.slot, 40, c.atk);
        SetBuff(c.slot, 50, c.second);
        Make(503).OnImpact();
        EXPECT_EQ(Buff(c.slot, 50).value, c.secondAfter);
    }
}

// With 3311, lowered speed or evasion raises damage that is already pending: speed -10 turns 100
// into 110, and -20 with evasion -10 turns 1000 into 1440, more than the 30 % the two would simply
// add up to. Zero and negative amounts stay as they are, so healing is not increased.
TEST_F(Character25RulesTest, SlowedAndUnsteadyUnitsTakeMore) {
    struct Case {
        int slot, spd, eva;
        int64_t damage, after;
    };
    const Case cases[] = {
        {12, -20, -10, 1000, 1440}, {13, 0, 0, 1000, 1000}, {14, -20, 0, -500, -500},
        {15, 0, -10, 0, 0},         {1, -10, 0, 100, 110},
    };
    for (bool skill : {true, false}) {
        Teach(skill ? std::vector<int>{3311} : std::vector<int>{});
        Enemies({12, 13, 14, 15});
        Member(1, 26);
        ClearAction();
        // The rows are staged side by side and resolved by one impact, unlike the other tables, so
        // they need different slots.
        for (const Case& c : cases) {
            SetBuff(c.slot, 44, c.spd);
            SetBuff(c.slot, 46, c.eva);
            battle->pendingDamage[c.slot] = c.damage;
        }
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
        Make(506).OnImpact();
        for (const Case& c : cases)
            EXPECT_EQ(battle->pendingDamage[c.slot], skill ? c.after : c.damage) << "slot " << c.slot;
        // One popup for each unit whose damage really changed, here slots 12 and 1; the party slot
        // counts too.
        EXPECT_EQ(PopupCount(), skill ? 2 : 0);
    }
}

// A free enemy slot and no double on the field lead to a summon into the first free slot: with 12,
// 14 and 16 taken, that is 13. A full field or a double already there leads to the charge roll
// instead, even if other slots are free.
TEST_F(Character25RulesTest, SummonOrChargeRoll) {
    struct Case {
        int id;
        std::vector<int> enemies; // plain enemies
        int doubleSlot;           // a double already there (0: none)
        std::vector<int> skills;
        int limit;        // the chance the roll is made against
        bool rollBelow;   // the seeded roll
        int charge;       // buff 370 before
        int summonedSlot; // 0: none
        int chargeAfter;
        bool popup;
    };
    // The charge chance is 40 with 3326 alone, 60 with 3327 added and 80 with 3328 as well;
    // without 3326 no roll can help, which the limit of 100 shows. A charge of 1 stays 1 on
    // success, but the popup still appears.
    const Case cases[] = {
        {508, {12, 14, 16}, 0, {3326, 3328}, 80, true, 0, 13, 0, false},
        {509, {12, 13, 14, 15, 16}, 0, {3326}, 40, true, 0, 0, 1, true},
        {508, {12, 13, 14, 15, 16}, 0, {3326}, 40, false, 0, 0, 0, false},
        {509, {12}, 14, {3326, 3327}, 60, true, 0, 0, 1, true},
        {508, {12}, 14, {3326, 3327, 3328}, 80, true, 1, 0, 1, true},
        {509, {12}, 14, {3326, 3327}, 60, false, 0, 0, 0, false},
        {509, {12}, 14, {}, 100, true, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " double " << c.doubleSlot << " skills " << c.skills.size()
                                        << " limit " << c.limit << " below " << c.rollBelow);
        Teach(c.skills);
        Enemies(c.enemies);
        if (c.doubleSlot) battle->SpawnEnemy(c.doubleSlot, kDouble, 1);
        CUnit& actor = *battle->units[0];
        actor.level = 37;
        // Gives every stat its own value, so a copied number tells which stat it came from.
        for (int stat = 0; stat < 33; ++stat)
            actor.stats[stat] = 100 + stat;
        SetBuff(0, 370, c.charge);
        CSpell& s = Make(c.id);
        Roll(c.rollBelow, c.limit);
        s.OnImpact();
        EXPECT_EQ(Buff(0, 370).value, c.chargeAfter);
        EXPECT_EQ(battle->CountEnemiesOfId(kDouble), c.doubleSlot || c.summonedSlot ? 1 : 0);
        if (c.summonedSlot) {
            const CUnit& u = *battle->units[c.summonedSlot];
            EXPECT_EQ(u.unitId, kDouble);
            EXPECT_EQ(u.level, 37);
            EXPECT_EQ(u.hp, 100);
            EXPECT_EQ(u.stats[STAT_MAX_HP], 100);
            for (int stat : {3, 4, 5, 6, 7, 10, 18, 19, 26})
                EXPECT_EQ(u.stats[stat], 100 + stat) << "stat " << stat;
            // These six stats all take the actor's stat 26 (100 + 26 = 126), not their own
            // counterparts, which would be 127 to 132.
            for (int stat = 27; stat <= 32; ++stat)
                EXPECT_EQ(u.stats[stat], 126) << "stat " << stat;
        }
        EXPECT_EQ(PopupCount(), c.popup ? 1 : 0);
    }
}

// A double is spent before a charge, and with two doubles the lower slot goes first. While a
// double pays, the charge stays untouched. A sparing roll with 3342 keeps both and shows the
// popup.
TEST_F(Character25RulesTest, SpendTakesTheDoubleOrACharge) {
    struct Case {
        std::vector<int> doubles;
        bool skill;
        bool spared; // the 3342 roll at 60 or above
        int64_t charge;
        int spentSlot; // 0: none
        int64_t chargeAfter;
        bool popup;
    };
    // A charge count past the 32-bit range still holds a charge: it is spent, and the cap leaves 1.
    constexpr int64_t kWideCharge = int64_t{1} << 32;
    const Case cases[] = {
        {{14}, false, false, 1, 14, 1, false},        {{}, false, false, 1, 0, 0, false},
        {{}, false, false, 0, 0, 0, false},           {{14}, true, true, 1, 0, 1, true},
        {{14}, true, false, 0, 14, 0, false},         {{12, 14}, false, false, 0, 12, 0, false},
        {{}, false, false, kWideCharge, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "doubles " << c.doubles.size() << " skill " << c.skill << " spared "
                                        << c.spared << " charge " << c.charge);
        Teach(c.skill ? std::vector<int>{3342} : std::vector<int>{});
        Enemies({});
        for (int slot : c.doubles) {
            battle->SpawnEnemy(slot, kDouble, 1);
            battle->units[slot]->stats[STAT_MAX_HP] = 700;
        }
        ClearAction();
        // Damage already pending must be added to, not overwritten: the spent double ends at 50 +
        // 700 = 750, the other stays at 50.
        for (int slot : c.doubles)
            battle->pendingDamage[slot] = 50;
        SetBuff(0, 370, c.charge);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
        CSpell& s = Make(507);
        Roll(!c.spared, 60);
        s.OnImpact();
        for (int slot : c.doubles) {
            EXPECT_EQ(battle->targetFlags[slot], slot == c.spentSlot ? 1 : 0) << "slot " << slot;
            EXPECT_EQ(battle->pendingDamage[slot], slot == c.spentSlot ? 750 : 50) << "slot " << slot;
        }
        EXPECT_EQ(Buff(0, 370).value, c.chargeAfter);
        EXPECT_EQ(PopupCount(), c.popup ? 1 : 0);
    }
}

// 3333 adds entry 40 at 8, while 3334 alone changes nothing; together with 3330 they give 16 and
// lift the other two entries to 18. The same skills count when the double casts. The heal is a
// share of the target's 1234, rounded down: 8 % is 98, and 16 % with 3332 is 197.
TEST_F(Character25RulesTest, GuardRaisesAndHealsByPartySkills) {
    struct Case {
        std::vector<int> skills; // of a party member in slot 1
        bool byDouble;
        bool targetPresent;
        std::vector<Entry> effects;
        int64_t heal;
    };
    const Case cases[] = {
        {{}, false, true, {{41, 12, 0, 10000}, {43, 12, 0, 10000}}, 0},
        {{3330, 3333, 3334}, false, true, {{40, 16, 0, 10000}, {41, 18, 0, 10000}, {43, 18, 0, 10000}}, 0},
        {{3334}, false, true, {{41, 12, 0, 10000}, {43, 12, 0, 10000}}, 0},
        {{3333}, true, true, {{40, 8, 0, 10000}, {41, 12, 0, 10000}, {43, 12, 0, 10000}}, 0},
        {{3331}, false, true, {{41, 12, 0, 10000}, {43, 12, 0, 10000}}, 98},
        {{3331, 3332}, true, true, {{41, 12, 0, 10000}, {43, 12, 0, 10000}}, 197},
        {{3331, 3332}, false, false, {{41, 12, 0, 10000}, {43, 12, 0, 10000}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skills " << c.skills.size() << " double " << c.byDouble);
        // Takes the character's own skills away, so the raises can only come from the member in
        // slot 1.
        Teach({});
        SpellGroupTest::Teach(26, c.skills);
        Member(1, 26);
        Enemies({});
        if (c.byDouble) battle->SpawnEnemy(13, kDouble, 1);
        Act(c.byDouble ? 13 : 0, c.byDouble ? kDouble : kCharacter, 2);
        Member(2, 27, 1000, 1234);
        // With the target gone the impact must still run through: the entries stay, and nothing is
        // healed.
        if (!c.targetPresent) battle->units[2].reset();
        ClearAction();
        battle->pendingDamage[2] = 10;
        CSpell& s = Make(519);
        s.OnCast();
        spelltest::ExpectEffects(s, c.effects);
        s.OnImpact();
        // Healing is stored as negative damage in the same array, so 10 pending and a heal of 98
        // leave -88.
        EXPECT_EQ(battle->pendingDamage[2], 10 - c.heal);
    }
}

// In this table -1 means refused and 0 usable. 502 and 504 ask for buff 368 and 503 for buff 369,
// so 368 does not open 503. For 506 one of buffs 99, 101 or 103 is enough, and 507 takes either a
// charge in buff 370 or a double on the field.
TEST_F(Character25RulesTest, UsabilityFollowsTheStates) {
    struct Case {
        int id;
        std::vector<std::pair<int, int>> buffs; // on the actor
        int doubleSlot;
        bool doubleActs; // the double in doubleSlot is the actor: no state is asked of it
        int usable;
    };
    const Case cases[] = {
        {502, {}, 0, false, -1},        {502, {{368, 1}}, 0, false, 0},  {504, {}, 0, false, -1},
        {504, {{368, 2}}, 0, false, 0}, {503, {{368, 2}}, 0, false, -1}, {503, {{369, 1}}, 0, false, 0},
        {506, {}, 0, false, -1},        {506, {{101, 1}}, 0, false, 0},  {506, {{103, 1}}, 0, false, 0},
        {506, {{99, 1}}, 0, false, 0},  {507, {}, 0, false, -1},         {507, {{370, 1}}, 0, false, 0},
        {507, {}, 15, false, 0},        {502, {}, 13, true, 0},          {503, {}, 13, true, 0},
        {504, {}, 13, true, 0},         {506, {}, 13, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " buffs " << c.buffs.size() << " double " << c.doubleSlot);
        // Places the character anew, so a buff that opened a spell in one row does not open it in
        // the next.
        Member(0, kCharacter);
        Enemies({12});
        if (c.doubleSlot) battle->SpawnEnemy(c.doubleSlot, kDouble, 1);
        const int actor = c.doubleActs ? c.doubleSlot : 0;
        CUnit& u = *battle->units[actor];
        // Plenty of MP and TP, so that a refusal can only come from the missing state and not from
        // the cost.
        u.mp = 1000;
        u.tp = 1000;
        u.turnCount = 60; // whatever turn the rows ask for
        for (const auto& [buff, value] : c.buffs)
            SetBuff(actor, buff, value);
        Act(actor, c.doubleActs ? kDouble : kCharacter, 12);
        // CheckSpellUsable takes no arguments, so the actor and the spell must be set up by Act
        // and Make before it is asked.
        Make(c.id);
        EXPECT_EQ(battle->CheckSpellUsable(), c.usable);
    }
}

} // namespace
