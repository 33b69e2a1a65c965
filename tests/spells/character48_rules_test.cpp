// Character 48's cast and impact rules: what the counters 458 and 459 change and what they pay, the constructors'
// entries and ranges, and the stances 461 and 462.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

constexpr const char* kRuleSounds48[] = {"00961.ogg"};
constexpr int kHero48 = 48;

class Character48RulesTest : public spelltest::SpellGroupTest {
protected:
    Character48RulesTest() : SpellGroupTest("character48_rules", kRuleSounds48) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        actor_ = Member(0, kHero48);
        Enemy(12);
        Enemy(13);
        Act(0, kHero48, 12);
        NameThings({4455, 4456, 4457, 4458, 4459, 4460, 4461, 4469, 4470, 4471, 4473, 4476, 4477, 4478}, {});
    }
    // The actor knows exactly these skills and holds these counters; no slot is marked.
    void Prepare(const std::vector<int>& skills, int counterA, int counterB) {
        Teach(kHero48, skills);
        SetBuff(0, 458, counterA);
        SetBuff(0, 459, counterB);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
        }
    }
    int CountPopups(const std::u16string& text) {
        int n = 0;
        for (const std::u16string& p : Popups())
            n += p == text ? 1 : 0;
        return n;
    }

    CUnit* actor_ = nullptr;
};

// 961's cast: only while 458 leads; skill 4470 from two stacks deepens and sharpens the lowering.
TEST_F(Character48RulesTest, Cast961LowersWhileTheFirstCounterLeads) {
    const struct {
        std::vector<int> skills;
        int a, b;
        int amount, chance, popups;
    } cases[] = {
        {{4470}, 0, 0, 0, 0, 0},
        {{4470}, 1, 1, 0, 0, 0},
        {{4470}, 0, 2, 0, 0, 0},
        {{}, 2, 0, -8, 40, 0},
        {{4470}, 1, 0, -8, 40, 0},
        {{4470}, 3, 1, -10, 50, 1},
        {{4470}, 2, 0, -9, 45, 1},
        // A counter set far past its cap: the lowering and the chance stop at the int range (INT_MAX: the chance
        // itself, whatever the table gave).
        {{4470}, INT_MAX, 0, INT_MIN, INT_MAX, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " skills " << c.skills.size());
        Prepare(c.skills, c.a, c.b);
        CSpell& s = Make(961);
        const int before = s.effects[44].chance;
        s.OnCast();
        for (int k = 40; k <= 46; ++k)
            EXPECT_EQ(s.effects[k].amount, c.amount) << k;
        EXPECT_EQ(c.chance == INT_MAX ? s.effects[44].chance : s.effects[44].chance - before, c.chance);
        EXPECT_EQ(CountPopups(u"S4470 L99"), c.popups);
    }
}

// 961's impact: while 459 leads, each raised modifier of each unit hit falls back to 0 by its own roll.
TEST_F(Character48RulesTest, Impact961CancelsRaisedModifiers) {
    const struct {
        std::vector<int> skills;
        int a, b;
        bool cleared; // with a roll from 20 to 27
    } cases[] = {
        {{4469}, 0, 3, true},
        {{}, 0, 3, false},
        {{4469}, 0, 1, false},
        {{4469}, 1, 1, false},
        {{4469}, 3, 0, false},
        // A counter set far past its cap: the chance stops at the int range, so every roll cancels.
        {{4469}, 0, INT_MAX, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " skills " << c.skills.size());
        Prepare(c.skills, c.a, c.b);
        SetBuff(12, 40, 10);
        SetBuff(12, 41, -5);
        SetBuff(13, 40, 10);
        battle->targetFlags[12] = 100;
        CSpell& s = Make(961);
        FillPopups();
        SeedWhere({99}, [](const std::vector<int>& d) { return d[0] >= 20 && d[0] < 28; });
        s.OnImpact();
        EXPECT_EQ(Buff(12, 40).value, c.cleared ? 0 : 10);
        EXPECT_EQ(Buff(12, 41).value, -5);
        EXPECT_EQ(Buff(13, 40).value, 10); // not hit
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
}

TEST_F(Character48RulesTest, Cast962ScalesByTheSecondCounter) {
    const struct {
        std::vector<int> skills;
        int b;
        int power, death, deathChance, def, defChance;
    } cases[] = {
        {{4455, 4456}, 0, 0, 0, 0, 0, 0},
        {{4455}, 2, 12, 0, 0, 0, 0},
        {{4456}, 1, 0, 100, 44, -16, 55},
        {{4455, 4456}, 3, 16, 100, 52, -16, 65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b << " skills " << c.skills.size());
        Prepare(c.skills, 0, c.b);
        CSpell& s = Make(962);
        const int power = s.power[0];
        const SpellEffectEntry death = s.effects[16], def = s.effects[41];
        s.OnCast();
        EXPECT_EQ(s.power[0] - power, c.power);
        EXPECT_EQ(s.effects[16].amount - death.amount, c.death);
        EXPECT_EQ(s.effects[16].chance - death.chance, c.deathChance);
        EXPECT_EQ(s.effects[41].amount - def.amount, c.def);
        EXPECT_EQ(s.effects[41].chance - def.chance, c.defChance);
    }
}

// 962's impact: damage to a healthy target grows by ten for every three HP percent; misses and heals are skipped.
TEST_F(Character48RulesTest, Impact962RaisesDamageOnHealthyTargets) {
    const struct {
        std::vector<int> skills;
        int64_t hp;
        int flag;
        int64_t pending, want;
        int popups;
    } cases[] = {
        {{4457}, 1000, 100, 100, 430, 1}, {{4457}, 300, 100, 100, 200, 1},  {{4457}, 20, 100, 100, 100, 0},
        {{4457}, 1000, -1, 100, 100, 0},  {{4457}, 1000, 100, -50, -50, 0}, {{4457}, 1000, 100, 0, 0, 0},
        {{}, 1000, 100, 100, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << " " << c.flag << " " << c.pending);
        Prepare(c.skills, 0, 1);
        battle->units[12]->hp = c.hp;
        battle->targetFlags[12] = c.flag;
        battle->pendingDamage[12] = c.pending;
        Make(962).OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], c.want);
        EXPECT_EQ(CountPopups(u"S4457 L99"), c.popups);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
}

TEST_F(Character48RulesTest, Cast963DrainsByChance) {
    const struct {
        std::vector<int> skills;
        int b;
        bool pass;
        int drain;
    } cases[] = {{{4458}, 3, true, 3}, {{4458}, 3, false, 0}, {{4458}, 0, true, 0}, {{}, 2, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b << " " << c.pass);
        Prepare(c.skills, 0, c.b);
        CSpell& s = Make(963);
        SeedWhere({99}, [&](const std::vector<int>& d) { return (d[0] < 50) == c.pass; });
        s.OnCast();
        EXPECT_EQ(s.drainPercent, c.drain);
    }
}

// 963's impact copies a share of the damage buffs of the targets it damages to the actor, with one popup.
TEST_F(Character48RulesTest, Impact963CopiesDamageBuffs) {
    const struct {
        int b, taken, dealt, flag;
        int64_t pending;
        int wantTaken, wantTakenTurns, wantDealt, popups;
    } cases[] = {
        {3, -30, 0, 100, 50, -18, 2, 0, 1},
        {3, 0, 25, 100, 50, 0, 0, 15, 1},
        {3, -30, 25, -1, 50, 0, 0, 0, 0},
        {3, -30, 25, 100, 0, 0, 0, 0, 0},
        {0, -30, 25, 100, 50, 0, 0, 0, 0},
        {3, 10, -5, 100, 50, 0, 0, 0, 0},
        // A counter and modifiers far past their caps: the shares stop at the int range.
        {INT_MAX, INT_MIN, INT_MAX, 100, 50, INT_MIN, 2, INT_MAX, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b << " " << c.taken << " " << c.dealt << " " << c.flag);
        Prepare({4459}, 0, c.b);
        SetBuff(0, 89, 0);
        SetBuff(0, 90, 0);
        SetBuff(12, 89, c.taken, 2);
        SetBuff(12, 90, c.dealt, 3);
        battle->targetFlags[12] = c.flag;
        battle->pendingDamage[12] = c.pending;
        Make(963).OnImpact();
        EXPECT_EQ(Buff(0, 89).value, c.wantTaken);
        EXPECT_EQ(Buff(0, 89).turns, c.wantTakenTurns);
        EXPECT_EQ(Buff(0, 90).value, c.wantDealt);
        if (c.wantDealt) {
            EXPECT_EQ(Buff(0, 90).turns, 3);
        }
        EXPECT_EQ(CountPopups(u"S4459 L99"), c.popups);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
}

// What the impacts of 964, 968, 972 and 973 pay of the counters (set directly past the shared cap).
TEST_F(Character48RulesTest, ImpactsPayTheCounters) {
    const struct {
        int id, a, b, wantA, wantB;
    } cases[] = {
        {964, 0, 4, 0, 1}, {964, 1, 5, 1, 2}, {968, 4, 0, 1, 0}, {968, 5, 0, 2, 0},
        {972, 3, 0, 0, 0}, {972, 1, 2, 0, 2}, {973, 0, 2, 0, 0}, {973, 1, 2, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.a << " " << c.b);
        Prepare({}, c.a, c.b);
        Make(c.id).OnImpact();
        EXPECT_EQ(Buff(0, 458).value, c.wantA);
        EXPECT_EQ(Buff(0, 459).value, c.wantB);
    }
}

// 972: the damage ratio by every stack of 458; with skill 4476 the chosen target gains 4 MP a stack.
TEST_F(Character48RulesTest, Spell972RatioAndMp) {
    const struct {
        std::vector<int> skills;
        int a;
        int ratio;
        int64_t mp;
        int popups;
    } cases[] = {{{}, 3, 198, 10, 0}, {{4476}, 2, 132, 18, 1}, {{4476}, 0, 0, 10, 0}, {{4476}, 3, 198, 22, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " skills " << c.skills.size());
        Prepare(c.skills, c.a, 0);
        battle->units[12]->mp = 10;
        battle->units[12]->stats[STAT_MAX_MP] = 100;
        CSpell& s = Make(972);
        const int ratio = s.damageRatio;
        s.OnCast();
        EXPECT_EQ(s.damageRatio - ratio, c.ratio);
        s.OnImpact();
        EXPECT_EQ(battle->units[12]->mp, c.mp);
        EXPECT_EQ(CountPopups(u"L96 " + Digits(4 * c.a)), c.popups);
        EXPECT_EQ(Buff(0, 458).value, 0);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
}

// 972 with more stacks of 458 than four a stack fits in an int (set directly): the target fills its MP and the popup
// shows the largest int, not a wrapped amount.
TEST_F(Character48RulesTest, Spell972MpFromAHugeCounter) {
    for (int stacks : {1 << 29, 0x7fffffff}) {
        SCOPED_TRACE(stacks);
        Prepare({4476}, stacks, 0);
        battle->units[12]->mp = 10;
        battle->units[12]->stats[STAT_MAX_MP] = 100;
        Make(972).OnImpact();
        EXPECT_EQ(battle->units[12]->mp, 100);
        EXPECT_EQ(CountPopups(u"L96 2147483647"), 1);
        EXPECT_EQ(Buff(0, 458).value, 0);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
}

// 965: the entries on the next damage and speed, the range on the actor's side by skill 4462 (also for a preview
// without a battle unit), and the gauges of the other front-row members.
TEST_F(Character48RulesTest, Spell965EntriesRangeAndGauges) {
    Prepare({}, 0, 0);
    CSpell& plain = Make(965);
    spelltest::ExpectEffects(plain, {{90, 24, 1, 10000}, {44, 24, 0, 10000}});
    const int tableRange = plain.range;
    Prepare({4462}, 0, 0);
    EXPECT_EQ(Make(965).range, 100);
    battle->actorUnitId = 100;
    EXPECT_EQ(Make(965).range, tableRange);

    const struct {
        std::vector<int> skills;
        int b;
        int gained;
    } cases[] = {{{4461}, 3, 800}, {{4461}, 2, 0}, {{}, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b << " skills " << c.skills.size());
        Member(1, kHero48);
        Member(0, 1);
        Member(3, 2);
        Member(4, 3);
        Act(1, kHero48, 1);
        Teach(kHero48, c.skills);
        SetBuff(1, 459, c.b);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
            battle->gauges[slot] = 100;
        Make(965).OnImpact();
        EXPECT_EQ(battle->gauges[0], 100 + c.gained);
        EXPECT_EQ(battle->gauges[3], 100 + c.gained);
        EXPECT_EQ(battle->gauges[1], 100);
        EXPECT_EQ(battle->gauges[2], 100);
        EXPECT_EQ(battle->gauges[4], 100);
        EXPECT_EQ(CountPopups(u"S4461 L99"), c.gained ? 2 : 0);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
        Act(0, kHero48, 12);
    }
}

TEST_F(Character48RulesTest, Cast966RaisesMagByTheFirstCounter) {
    const struct {
        std::vector<int> skills;
        int a, power, popups;
    } cases[] = {{{4473}, 3, 12, 1}, {{4473}, 0, 0, 0}, {{}, 3, 0, 0}};
    for (const auto& c : cases) {
        Prepare(c.skills, c.a, 0);
        CSpell& s = Make(966);
        const int power = s.power[1];
        s.OnCast();
        EXPECT_EQ(s.power[1] - power, c.power);
        EXPECT_EQ(CountPopups(u"S4473 L99"), c.popups);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
}

// 970 and 971 take their stance (value 2) and end the other one outright.
TEST_F(Character48RulesTest, StancesExcludeEachOther) {
    Prepare({}, 0, 0);
    SetBuff(0, 462, 1, 5);
    Make(970).OnImpact();
    EXPECT_EQ(Buff(0, 461).value, 2);
    EXPECT_EQ(Buff(0, 462).value, 0);
    EXPECT_EQ(Buff(0, 462).turns, 0);
    Make(970).OnImpact();
    EXPECT_EQ(Buff(0, 461).value, 2);
    Make(971).OnImpact();
    EXPECT_EQ(Buff(0, 462).value, 2);
    EXPECT_EQ(Buff(0, 461).value, 0);
}

// 967: the actor's ailments go into the effect table and leave the actor at impact; skill 4478 raises the seven
// modifiers of the units hit by 458 + 2, with its popup even when nothing was hit.
TEST_F(Character48RulesTest, Spell967AilmentsAndModifiers) {
    Prepare({4477}, 0, 0);
    SetBuff(0, 10, 2, 3);
    SetBuff(0, 12, 1, 3);
    SetBuff(0, 16, 1, 3);
    CSpell& s = Make(967);
    const int power = s.power[1];
    const SpellEffectEntry before10 = s.effects[10], before12 = s.effects[12], before16 = s.effects[16];
    s.OnCast();
    EXPECT_EQ(s.power[1] - power, 80);
    EXPECT_EQ(s.effects[10].amount - before10.amount, 2);
    EXPECT_EQ(s.effects[10].chance - before10.chance, 88);
    EXPECT_EQ(s.effects[12].amount - before12.amount, 1);
    EXPECT_EQ(s.effects[16].amount, before16.amount);
    EXPECT_EQ(CountPopups(u"S4477 L99"), 1);
    s.OnImpact();
    EXPECT_EQ(Buff(0, 10).value, 0);
    EXPECT_EQ(Buff(0, 12).value, 0);
    EXPECT_EQ(Buff(0, 16).value, 1);

    const struct { int a, flag, raised, popups; } cases[] = {{3, 100, 5, 1}, {3, -1, 0, 1}, {0, 100, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.flag);
        Prepare({4478}, c.a, 0);
        for (int k = 40; k <= 46; ++k)
            SetBuff(12, k, 0);
        battle->targetFlags[12] = c.flag;
        Make(967).OnImpact();
        for (int k = 40; k <= 46; ++k)
            EXPECT_EQ(Buff(12, k).value, c.raised) << k;
        EXPECT_EQ(CountPopups(u"S4478 L99"), c.popups);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
}

// 969: buff 432 at 36 for four turns, stronger from two stacks of 459; skill 4472 moves it to the actor's side and a
// buff given to another unit runs a turn shorter.
TEST_F(Character48RulesTest, Spell969Guard) {
    const struct {
        std::vector<int> skills;
        int b, target;
        int amount, turns, popups;
    } cases[] = {
        {{}, 3, 12, 36, 4, 0},     {{4471}, 1, 12, 36, 4, 0}, {{4471}, 2, 12, 40, 4, 1}, {{4471}, 3, 12, 44, 4, 1},
        {{4471}, 4, 12, 49, 4, 1}, {{4471}, 5, 12, 53, 4, 1}, {{4472}, 0, 1, 36, 3, 0},  {{4472}, 0, 0, 36, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b << " target " << c.target << " skills " << c.skills.size());
        Prepare(c.skills, 1, c.b);
        Act(0, kHero48, c.target);
        CSpell& s = Make(969);
        spelltest::ExpectEffects(s, {{432, 36, 4, 10000}});
        s.OnCast();
        EXPECT_EQ(s.effects[432].amount, c.amount);
        EXPECT_EQ(s.effects[432].turns, c.turns);
        EXPECT_EQ(CountPopups(u"S4471 L99"), c.popups);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
    Prepare({4472}, 1, 0);
    EXPECT_EQ(Make(969).range, 100);
}

// 973: five cures from the constructor; skill 4460 widens the range from two stacks of 459 and lifts the lowered
// modifiers of the units hit from four.
TEST_F(Character48RulesTest, Spell973CuresRangeAndLowerings) {
    Prepare({}, 0, 0);
    spelltest::ExpectEffects(
        Make(973),
        {{10, -1, 0, 10000}, {11, -1, 0, 10000}, {12, -1, 0, 10000}, {14, -1, 0, 10000}, {15, -1, 0, 10000}});
    const struct {
        std::vector<int> skills;
        int b;
        bool wide, lifted;
    } cases[] = {{{4460}, 1, false, false},
                 {{4460}, 2, true, false},
                 {{4460}, 3, true, false},
                 {{4460}, 4, true, true},
                 {{}, 4, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b << " skills " << c.skills.size());
        Prepare(c.skills, 0, c.b);
        SetBuff(12, 40, 5);
        SetBuff(12, 41, -10);
        SetBuff(13, 41, -10);
        battle->targetFlags[12] = 100;
        CSpell& s = Make(973);
        const int range = s.range;
        s.OnCast();
        EXPECT_EQ(s.range, c.wide ? 120 : range);
        EXPECT_EQ(CountPopups(u"S4460 L99"), c.wide ? 1 : 0);
        s.OnImpact();
        EXPECT_EQ(Buff(12, 41).value, c.lifted ? 0 : -10);
        EXPECT_EQ(Buff(12, 40).value, 5);
        EXPECT_EQ(Buff(13, 41).value, -10);
        EXPECT_EQ(Buff(0, 459).value, 0);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
}

} // namespace
