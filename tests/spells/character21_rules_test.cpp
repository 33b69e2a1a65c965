// The numbers and rules of character 21's spells (421 to 433): entries and drains by the acting character, the
// cast rules fed by the two counters (buffs 357 and 358), and the impact rules that fill and spend them.
#include "spells/c21_22/Character21.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Doubles as the key skills are taught under and as the acting unit's id; cases that set the id to
// 101 keep the taught skills but must not gain from them.
constexpr int kCharacter = 21;

class Character21RulesTest : public spelltest::SpellGroupTest {
protected:
    Character21RulesTest() : SpellGroupTest("character21_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Member(0, kCharacter);
        Member(1, 22);
        Member(3, 23);
        // All three enemies stand from the start, though most tests here aim only at slot 12; the
        // wedge test puts them in again for each case.
        for (int slot = 12; slot <= 14; ++slot)
            Enemy(slot);
        Act(0, kCharacter, 12);
        NameThings({3107, 3109, 3110, 3111, 3112, 3113, 3114, 3127, 3133}, {});
    }
    // Has to replace the skills taught before, not add to them: the 425 case without skills
    // expects no MP right after cases that taught 3134.
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(kCharacter, skills); }
    // A plain spell bound to the row of `id`, then given the class's numbers.
    CSpell& Numbered(int id) {
        // The new spell takes the place of the battle's current one and destroys it, so a
        // reference from an earlier call is dead from here on.
        battle->currentSpell = std::make_unique<CSpell>();
        CSpell& s = *battle->currentSpell;
        s.Bind(battle, id, 1, character21::CutInOf(id));
        // Reads the skills and the acting unit's id, so both must be set before this helper is
        // called. It runs after Bind because values it leaves alone keep what the row gave.
        character21::SetUpNumbers(s);
        return s;
    }
    // Both counters go on slot 0, the acting member. A test that puts that member in again calls
    // this afterwards.
    void Gauges(int64_t hit, int64_t hurt) {
        SetBuff(0, 357, hit);
        SetBuff(0, 358, hurt);
    }
};

using spelltest::Entry;

TEST_F(Character21RulesTest, ConstructorsSetEntriesAndDrains) {
    struct Case {
        int id;
        std::vector<int> skills;
        int actorUnitId;
        std::vector<Entry> effects; // every other entry stays empty
        int drain, partyDrain;      // -1: the row's
    };
    // The triples with unit 101 show that a taught skill is tied to the actor: 427 drains 8/0,
    // then 4/4 with 3136, then 8/0 again for unit 101 with 3136 still taught.
    const Case cases[] = {
        {421, {}, kCharacter, {}, -1, -1},
        {421, {3102}, kCharacter, {{13, 1, 0, 48}}, -1, -1},
        {421, {3102}, 101, {}, -1, -1}, // an enemy actor has no record
        {427, {}, kCharacter, {}, 8, 0},
        {427, {3136}, kCharacter, {}, 4, 4},
        {427, {3136}, 101, {}, 8, 0},
        {428, {}, kCharacter, {{40, 36, 0, 10000}, {41, 36, 0, 10000}, {43, 36, 0, 10000}, {44, 36, 0, 10000}}, -1, -1},
        {429, {3107}, kCharacter, {{89, -16, 2, 10000}, {90, 24, 2, 10000}}, -1, -1},
        {430, {}, kCharacter, {{112, 10, 3, 10000}}, -1, -1},
        {431, {}, kCharacter, {{88, 15, 4, 10000}}, -1, -1},
        {432, {}, kCharacter, {{359, 2, 0, 10000}}, -1, -1},
        {432, {3126}, kCharacter, {{359, 3, 0, 10000}}, -1, -1},
        {432, {3126}, 101, {{359, 2, 0, 10000}}, -1, -1},
        {433, {}, kCharacter, {{360, 2, 0, 10000}}, -1, -1},
        {433, {3139}, kCharacter, {{360, 3, 0, 10000}}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " skills " << c.skills.size() << " unit "
                                        << c.actorUnitId);
        Teach(c.skills);
        // Changes only the id, not the acting slot, and has to come before the numbers are set up.
        battle->actorUnitId = c.actorUnitId;
        // Bound without the class's numbers, this spell keeps the row's own drains, which a -1 in
        // the case is compared with.
        CSpell row;
        row.Bind(battle, c.id, 1, CUTIN_NONE);
        const CSpell& s = Numbered(c.id);
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.drainPercent, c.drain < 0 ? row.drainPercent : c.drain);
        EXPECT_EQ(s.partyDrainPercent, c.partyDrain < 0 ? row.partyDrainPercent : c.partyDrain);
    }
    const int cutIns[] = {CUTIN_NONE,  CUTIN_NONE,  CUTIN_NONE,  CUTIN_NONE,  CUTIN_NONE,   CUTIN_SHORT, CUTIN_SHORT,
                          CUTIN_SHORT, CUTIN_SHORT, CUTIN_SHORT, CUTIN_SHORT, CUTIN_MEDIUM, CUTIN_SHORT};
    // The table is indexed by id - 421, so a new spell needs its entry at the matching place.
    for (int id = 421; id <= 433; ++id)
        EXPECT_EQ(character21::CutInOf(id), cutIns[id - 421]) << id;
}

// Counters of 0 or at least 100 make the chance rules certain either way.
TEST_F(Character21RulesTest, CastRulesReadTheCountersAndTheActor) {
    struct Case {
        int id;
        std::vector<int> skills;
        int64_t hit, hurt;
        int turnCount, ailments, statDowns;
        // A power delta other than 0 also means that element flag 6 must end up as 1.
        int ratioDelta, hitBonusDelta, defense0Delta, power0Delta, range; // range -1: the row's
        size_t popups;
    };
    // 422 uses the hit counter divided by 6 in whole numbers: 5 gives 0 and no popup, 6 gives 1,
    // 150 gives 25. Skill 3114 adds its 100 on turns 0, 5 and 10 but not on 4.
    const Case cases[] = {
        {422, {3114}, 0, 0, 5, 0, 0, 100, 0, 0, 0, -1, 1},
        {422, {3114}, 0, 0, 0, 0, 0, 100, 0, 0, 0, -1, 1},
        {422, {3114}, 0, 0, 4, 0, 0, 0, 0, 0, 0, -1, 0},
        {422, {3111, 3112, 3113}, 5, 0, 1, 0, 0, 0, 0, 0, 0, -1, 0},
        {422, {3112, 3113}, 6, 0, 1, 0, 0, 0, 1, -1, 0, -1, 2},
        {422, {3112, 3113}, 150, 0, 1, 0, 0, 0, 25, -25, 0, -1, 2},
        {422, {3111}, 150, 0, 1, 0, 0, -2, 0, 0, 0, -1, 1},        // ratio x 150 / 6 / 100 added to itself
        {422, {3114, 3111}, 150, 0, 10, 0, 0, -1, 0, 0, 0, -1, 2}, // the 100 first, then a quarter of the sum
        {423, {3109}, 100, 0, 1, 0, 0, 0, 0, -2, 0, -1, 1},        // DEF weight halved
        {423, {3109}, 0, 0, 1, 0, 0, 0, 0, 0, 0, -1, 0},
        {423, {3110}, 0, 120, 1, 0, 0, 0, 0, 0, 25, 10, 1},
        {423, {3109, 3110}, 150, 150, 1, 0, 0, 0, 0, -2, 25, 10, 2},
        {424, {3127}, 0, 0, 1, 3, 0, 90, 0, 0, 0, -1, 1},
        {424, {3127}, 0, 0, 1, 0, 0, 0, 0, 0, 0, -1, 0},
        {424, {}, 0, 0, 1, 3, 0, 0, 0, 0, 0, -1, 0},
        {427, {}, 0, 0, 1, 0, 2, 80, 0, 0, 0, -1, 0},
        {427, {}, 0, 0, 1, 0, 0, 0, 0, 0, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " skills " << c.skills.size() << " gauges " << c.hit
                                        << "/" << c.hurt << " turn " << c.turnCount);
        Teach(c.skills);
        // The unit is put in again before its counters and buffs are set, as nothing may linger
        // from the case before: the second 424 case expects no bonus right after one with three
        // ailments.
        Member(0, kCharacter)->turnCount = c.turnCount;
        Gauges(c.hit, c.hurt);
        // Buffs from 10 on count as ailments. The stat downs below start at 40 and count through
        // their negative values.
        for (int i = 0; i < c.ailments; ++i)
            SetBuff(0, 10 + i, 500);
        for (int i = 0; i < c.statDowns; ++i)
            SetBuff(0, 40 + i, -10);
        CSpell& s = Numbered(c.id);
        // Round values set over the row's make the results exact: with a counter of 150, 3111
        // alone gives 200 + 50 = 250, and after 3114's 100 it gives 300 + 75 = 375.
        s.damageRatio = 200;
        s.defense[0] = 100;
        // These fields still hold the row's values, so they are saved before the rule changes them
        // and checked as differences.
        const int hitBonus = s.hitBonus, power0 = s.power[0], range = s.range, e6 = s.elementFlags[6];
        character21::CastRule(s);
        // -1 and -2 stand for the scaled ratio rule and the halved DEF weight.
        const int wantRatio = c.ratioDelta == -1   ? 300 + 300 * 150 / 6 / 100
                              : c.ratioDelta == -2 ? 200 + 200 * 150 / 6 / 100
                                                   : 200 + c.ratioDelta;
        EXPECT_EQ(s.damageRatio, wantRatio);
        EXPECT_EQ(s.hitBonus, hitBonus + c.hitBonusDelta);
        // Because -2 is a code here, a true loss of 2 can't be written in the table; a hit counter
        // of 12 on 422 would need one.
        EXPECT_EQ(s.defense[0], c.defense0Delta == -2 ? 50 : 100 + c.defense0Delta);
        EXPECT_EQ(s.power[0], power0 + c.power0Delta);
        EXPECT_EQ(s.range, c.range < 0 ? range : c.range);
        EXPECT_EQ(s.elementFlags[6], c.power0Delta ? 1 : e6);
        EXPECT_EQ(Popups().size(), c.popups);
    }
}

TEST_F(Character21RulesTest, HandOverMovesTheActorsAilmentsIntoTheEntries) {
    for (bool sure : {false, true}) {
        SCOPED_TRACE(sure);
        Teach(sure ? std::vector<int>{3137} : std::vector<int>{});
        Member(0, kCharacter);
        SetBuff(0, 10, 3000, 2);
        SetBuff(0, 12, 12000, 1);
        SetBuff(0, 16, 1, 1); // death is not handed over
        CSpell& s = Numbered(427);
        // An amount already in the entry shows that the ailment is added to it and does not
        // overwrite it: 5 + 12000 = 12005.
        s.effects[12].amount = 5;
        character21::CastRule(s);
        const int chance = sure ? 100 : 88;
        // The entries keep 0 turns although the ailments had 2 and 1 left, so only the amounts
        // move. Skill 3137 raises the chance from 88 to 100.
        spelltest::ExpectEffects(s, {{10, 3000, 0, chance}, {12, 12005, 0, chance}});
        for (int b : {10, 12}) {
            EXPECT_EQ(Buff(0, b).value, 0);
            EXPECT_EQ(Buff(0, b).turns, 0);
        }
        EXPECT_EQ(Buff(0, 16).value, 1);
    }
}

// The counters before the impact, and what the impact leaves of them.
TEST_F(Character21RulesTest, ImpactsFillAndSpendTheCounters) {
    struct Case {
        int id;
        std::vector<int> skills;
        int64_t hit, hurt;
        int turnCount;
        int64_t hitAfter, hurtAfter;
    };
    // Gains stop at 150 (148 and 147 both end there) and spending stops at 0. 432 takes up to 100
    // from each counter, so 130/40 leaves 30/0; 433 takes up to 80, so 150/150 leaves 70/70. 428
    // costs 50, but with 3108 only 25 on turns 0 and 6, not on 7.
    const Case cases[] = {
        {421, {3101}, 148, 0, 1, 150, 0}, {421, {}, 148, 0, 1, 148, 0},    {422, {}, 33, 5, 1, 0, 5},
        {422, {}, 150, 5, 1, 117, 5},     {423, {}, 50, 5, 1, 0, 5},       {424, {3128}, 0, 147, 1, 0, 150},
        {424, {}, 0, 10, 1, 0, 10},       {425, {}, 0, 30, 1, 0, 0},       {426, {}, 0, 120, 1, 0, 70},
        {427, {}, 10, 100, 1, 10, 0},     {428, {3108}, 100, 0, 6, 75, 0}, {428, {3108}, 100, 0, 7, 50, 0},
        {428, {3108}, 100, 0, 0, 75, 0},  {428, {}, 100, 0, 6, 50, 0},     {429, {}, 16, 0, 1, 0, 0},
        {430, {}, 0, 45, 1, 0, 5},        {431, {}, 0, 10, 1, 0, 60},      {431, {3138}, 0, 100, 1, 0, 150},
        {432, {}, 100, 20, 1, 0, 0},      {432, {}, 130, 40, 1, 30, 0},    {433, {}, 100, 30, 1, 20, 0},
        {433, {}, 150, 150, 1, 70, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " skills " << c.skills.size() << " gauges " << c.hit
                                        << "/" << c.hurt << " turn " << c.turnCount);
        Teach(c.skills);
        Member(0, kCharacter)->turnCount = c.turnCount;
        Gauges(c.hit, c.hurt);
        CSpell& s = Numbered(c.id);
        character21::ImpactRule(s);
        EXPECT_EQ(Buff(0, 357).value, c.hitAfter);
        EXPECT_EQ(Buff(0, 358).value, c.hurtAfter);
    }
}

// Enemies 12..14 with their pending damage and DEF modifier; the MP the actor (at 0 of 100) regains.
TEST_F(Character21RulesTest, WedgesGiveMpForDamagedEnemies) {
    struct Case {
        int id;
        std::vector<int> skills;
        std::vector<int64_t> damage;
        std::vector<int> def;
        int64_t mp;
    };
    // Each damaged enemy gives 2 MP, and for 426 it gives 4 if its DEF modifier is below 0. In the
    // first 426 case that is 4 + 2 + 0 = 6, the last enemy being undamaged. Negative damage does
    // not count, and 3134 does nothing for 426.
    const Case cases[] = {
        {425, {3134}, {50, 50, 50}, {0, 0, 0}, 6},     {425, {3134}, {50, 0, 50}, {0, 0, 0}, 4},
        {425, {3134}, {0, -20, 0}, {0, 0, 0}, 0},      {425, {}, {50, 50, 50}, {0, 0, 0}, 0},
        {425, {3134}, {50, 50, 50}, {-10, 0, 0}, 6},   {426, {3135}, {50, 50, 0}, {-10, 5, -10}, 6},
        {426, {3135}, {50, 50, 50}, {-1, -1, -1}, 12}, {426, {3134}, {50, 50, 50}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " mp " << c.mp);
        Teach(c.skills);
        Member(0, kCharacter)->mp = 0;
        // Enough for the price of either wedge, 30 for 425 and 50 for 426.
        Gauges(0, 100);
        for (int i = 0; i < 3; ++i) {
            Enemy(12 + i);
            SetBuff(12 + i, 41, c.def[static_cast<size_t>(i)]);
            battle->pendingDamage[12 + i] = c.damage[static_cast<size_t>(i)];
        }
        battle->pendingDamage[1] = 500; // a damaged party unit never counts
        CSpell& s = Numbered(c.id);
        character21::ImpactRule(s);
        EXPECT_EQ(battle->units[0]->mp, c.mp);
        const std::vector<std::u16string> popups = Popups();
        if (c.mp > 0) {
            // One popup carries the total, however many enemies gave MP.
            ASSERT_EQ(popups.size(), 1u);
            const std::string digits = std::to_string(c.mp);
            // Copying char by char into UTF-16 works because decimal digits are plain ASCII.
            EXPECT_EQ(popups[0], u"L96 " + std::u16string(digits.begin(), digits.end()));
        } else {
            EXPECT_TRUE(popups.empty());
        }
    }
}

TEST_F(Character21RulesTest, BloodPriceHalvesTheActorsMaximum) {
    struct Case {
        int64_t hp, maxHp, after;
    };
    // Half the maximum is taken, not half of what is left: 900 - 500 = 400. The result is held at
    // 1, so 300 of 1000 ends at 1 and the price never kills.
    for (const Case& c : {Case{900, 1000, 400}, Case{300, 1000, 1}, Case{1, 1, 1}, Case{1, 1000, 1}}) {
        SCOPED_TRACE(testing::Message() << c.hp << "/" << c.maxHp);
        Member(0, kCharacter, c.hp, c.maxHp);
        CSpell& s = Numbered(431);
        character21::ImpactRule(s);
        EXPECT_EQ(battle->units[0]->hp, c.after);
    }
}

TEST_F(Character21RulesTest, DrainIsSharedWithTheOtherFrontMembers) {
    for (bool skill : {false, true}) {
        SCOPED_TRACE(skill);
        Teach(skill ? std::vector<int>{3133} : std::vector<int>{});
        Member(0, kCharacter);
        Member(1, 22);
        Member(3, 23);
        Gauges(0, 40);
        CSpell& s = Numbered(430);
        character21::ImpactRule(s);
        // The impact rule gives the actor nothing itself; the actor's own drain is the spell's
        // entry for buff 112.
        EXPECT_EQ(Buff(0, 112).value, 0);
        for (int slot : {1, 3}) {
            // The others get a weaker drain than the entry's 10, but for 4 turns where the entry
            // has 3.
            EXPECT_EQ(Buff(slot, 112).value, skill ? 3 : 0);
            EXPECT_EQ(Buff(slot, 112).turns, skill ? 4 : 0);
        }
        EXPECT_EQ(Popups().size(), skill ? 1u : 0u);
    }
}

TEST_F(Character21RulesTest, EnemyActorsNeverUseTheSkills) {
    Teach({3101, 3114, 3128, 3138});
    Enemy(13);
    SetBuff(13, 357, 100);
    // Replaces the actor chosen in SetUp, so the rules now work on slot 13's counters.
    Act(13, 101, 0);
    CSpell& s = Numbered(431);
    character21::ImpactRule(s);
    // The gain of 50 belongs to 431 itself and needs no skill, so an enemy gets it too.
    EXPECT_EQ(Buff(13, 358).value, 50);
    EXPECT_EQ(battle->units[13]->hp, 500);
    // This frees the spell behind s, which must not be used below.
    CSpell& t = Numbered(421);
    character21::ImpactRule(t);
    // Skill 3101 would have raised this counter; it stays at 100 although the skill is taught.
    EXPECT_EQ(Buff(13, 357).value, 100);
    EXPECT_TRUE(Popups().empty());
}

} // namespace
