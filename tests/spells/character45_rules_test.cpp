// The rules of character 45's spells (901..910, 913): the constructor entries and cut-ins, the counter loss roll, the
// counters the collectors add, and the cast and impact rules on the actor, its targets and the front row.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/c45_46/Character45Counters.h"
#include "spells/c45_46/Character45Rules.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kCharacter = 45;

using spelltest::Entry;
using Buffs = std::map<int, int64_t>;

class Character45RulesTest : public spelltest::SpellGroupTest {
protected:
    Character45RulesTest() : SpellGroupTest("character45_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        CUnit* actor = Member(0, kCharacter);
        actor->mp = 50;
        Member(1, 46);
        Member(5, 47); // reserve
        Enemy(12)->stats[STAT_MAX_HP] = 1234;
        Act(0, kCharacter, 12);
        NameThings({4301, 4302, 4303, 4304, 4305, 4306, 4307, 4308, 4310}, {446, 447, 448, 449, 450});
    }
    // The actor knows exactly these skills and holds exactly these counters; no damage is pending.
    void Prepare(const std::vector<int>& skills, const Buffs& counters) {
        Teach(kCharacter, skills);
        for (int b = 446; b <= 450; ++b)
            SetBuff(0, b, 0);
        for (const auto& [id, value] : counters)
            SetBuff(0, id, value);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
            battle->gauges[slot] = 0;
        }
    }
    Buffs Counters() {
        Buffs got;
        for (int b = 446; b <= 450; ++b)
            got[b] = Buff(0, b).value;
        return got;
    }
};

TEST_F(Character45RulesTest, EntriesAndCutIns) {
    struct Case {
        int id;
        std::vector<int> skills;
        std::vector<Entry> effects;
        int cutIn, partyDrain;
    };
    const Case cases[] = {
        {901, {}, {{60, 24, 0, 10000}}, CUTIN_NONE, 0},
        {901, {4309}, {{44, 20, 0, 10000}, {60, 24, 0, 10000}}, CUTIN_NONE, 0},
        {902, {4309}, {}, CUTIN_NONE, 0},
        {903, {}, {{41, -12, 0, 66}, {43, -12, 0, 66}}, CUTIN_NONE, 0},
        {904, {}, {}, CUTIN_NONE, 0},
        {905, {}, {}, CUTIN_LONG, 0},
        {906, {4309}, {{60, 40, 0, 10000}}, CUTIN_SHORT, 0},
        {907, {}, {{62, -24, 0, 66}}, CUTIN_NONE, 0},
        {908, {}, {{41, -24, 0, 88}, {43, -24, 0, 88}}, CUTIN_SHORT, 0},
        {909, {}, {}, CUTIN_SHORT, 0},
        {910, {}, {}, CUTIN_LONG, 0},
        {913, {}, {}, CUTIN_LONG, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Teach(kCharacter, c.skills);
        const CSpell& s = Make(c.id);
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        EXPECT_EQ(s.partyDrainPercent, c.partyDrain);
    }
}

TEST_F(Character45RulesTest, LossChanceBySkillsFactorAndSide) {
    struct Case {
        std::vector<int> skills;
        int slot, factor, chance;
    };
    const Case cases[] = {
        {{}, 0, 1, 15},           {{}, 0, 2, 30},           {{4305}, 0, 1, 12},
        {{4305, 4306}, 0, 1, 10}, {{4305, 4306}, 0, 2, 20}, {{4307}, 0, 2, 16},
        {{4305, 4308}, 0, 1, 7},  {{4308, 4306}, 0, 2, 14}, {{4308}, 12, 2, 30}, // an enemy actor knows no skill
    };
    for (const Case& c : cases) {
        Teach(kCharacter, c.skills);
        CSpell& s = Make(901);
        EXPECT_EQ(character45::CounterLossChance(s, c.slot, c.factor), c.chance) << c.slot << " x" << c.factor;
    }
}

// Five draws in counter order, held or not; only held counters whose draw falls below the chance are lost, with a
// popup each, and their turns stay.
TEST_F(Character45RulesTest, LossRollDrawsFiveAndClearsOnlyHeldCounters) {
    const Buffs start = {{446, 1}, {447, 0}, {448, 3}, {449, -1}, {450, 2}};
    for (uint32_t seed : {1u, 7u, 45u, 901u, 4308u}) {
        SCOPED_TRACE(seed);
        Prepare({4306}, start);
        SetBuff(0, 448, 3, 4);
        CSpell& s = Make(901);
        FillPopups(); // popups would draw numbers of their own
        const std::vector<int> draws = Peek(seed, {99, 99, 99, 99, 99, 1000});
        character45::RollCounterLoss(s, 0, 2);
        Buffs want = start;
        for (int k = 0; k < 5; ++k)
            if (draws[k] < 20 && want[446 + k] >= 1) want[446 + k] = 0;
        EXPECT_EQ(Counters(), want);
        EXPECT_EQ(Buff(0, 448).turns, 4);
        EXPECT_EQ(plat::Rand(1000), draws[5]); // exactly five numbers drawn
    }
}

TEST_F(Character45RulesTest, LostCounterShowsItsName) {
    Prepare({}, {{446, 1}, {447, 1}, {448, 1}, {449, 1}, {450, 1}});
    CSpell& s = Make(901);
    character45::RollCounterLoss(s, 0, 100 / 15 + 1); // a chance above 99: every held counter goes
    EXPECT_EQ(Counters(), (Buffs{{446, 0}, {447, 0}, {448, 0}, {449, 0}, {450, 0}}));
    EXPECT_EQ(Popups(), (std::vector<std::u16string>{u"B446 L97", u"B447 L97", u"B448 L97", u"B449 L97", u"B450 L97"}));
}

// Every collector ends its impact holding its own counter, also when its own loss roll has just cleared it.
TEST_F(Character45RulesTest, CollectorsEndHoldingTheirCounter) {
    const int ids[] = {901, 902, 903, 904, 905};
    for (int k = 0; k < 5; ++k) {
        for (const bool risk : {false, true}) {
            SCOPED_TRACE(ids[k]);
            // With every skill and every counter held, the rules that roll for losses fire.
            Prepare(risk ? std::vector<int>{4303, 4304, 4306, 4307, 4308, 4310} : std::vector<int>{},
                    risk ? Buffs{{446, 1}, {447, 1}, {448, 1}, {449, 1}, {450, 1}} : Buffs{});
            SetBuff(0, 40, risk ? -10 : 0);
            CSpell& s = Make(ids[k]);
            s.OnCast();
            s.OnImpact();
            EXPECT_GE(Buff(0, 446 + k).value, 1);
            if (!risk) {
                for (int b = 446; b <= 450; ++b)
                    EXPECT_EQ(Buff(0, b).value, b == 446 + k ? 1 : 0) << b;
            }
        }
    }
}

TEST_F(Character45RulesTest, GaugePushAndBarrier) {
    struct Case {
        int id;
        std::vector<int> skills;
        Buffs counters;
        int gauge;
        int64_t barrier;
        int popups; // skill popups (the counters' loss is kept out by a roll that cannot fire below)
    };
    const Case cases[] = {
        {901, {4310}, {{446, 1}}, 1000, 148, 1},
        {901, {4310}, {}, 0, 0, 0},
        {901, {}, {{446, 1}}, 0, 0, 0},
        {906, {}, {}, 2000, 296, 0},
        {906, {4310}, {{446, 1}, {447, 1}}, 2000, 296, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Prepare(c.skills, c.counters);
        SetBuff(12, 91, 0);
        CSpell& s = Make(c.id);
        s.OnImpact();
        EXPECT_EQ(battle->gauges[12], c.gauge);
        EXPECT_EQ(Buff(12, 91).value, c.barrier);
        int skillPopups = 0;
        for (const std::u16string& p : Popups())
            skillPopups += p == u"S4310 L99" ? 1 : 0;
        EXPECT_EQ(skillPopups, c.popups);
    }
}

// The skills that add the size of a lowering to the damage of each damaged unit.
TEST_F(Character45RulesTest, LoweredModifiersRaiseDamage) {
    struct Case {
        int id, skill, buffId, modifier;
        int64_t damage, want;
    };
    const Case cases[] = {
        {902, 4307, 40, -20, 1000, 1200}, {902, 4307, 40, 5, 1000, 1000},
        {902, 4307, 40, -20, 0, 0},       {902, 4307, 40, -20, -50, -50},
        {903, 4305, 41, -12, 999, 1118},  {904, 4303, 42, -30, 1000, 1300},
        {905, 4301, 43, -30, 1000, 1300}, {905, 4301, 43, 0, 1000, 1000},
        {905, 0, 43, -30, 1000, 1000},    {902, 4307, 40, -20, 5'000'000'000'000'000'000, 6'000'000'000'000'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Prepare(c.skill ? std::vector<int>{c.skill} : std::vector<int>{}, {});
        SetBuff(12, c.buffId, c.modifier);
        battle->pendingDamage[12] = c.damage;
        CSpell& s = Make(c.id);
        s.OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], c.want);
        const bool fired = c.want != c.damage;
        EXPECT_EQ(Popups().size(), fired ? 1u : 0u);
    }
}

TEST_F(Character45RulesTest, DamageTakenGuards) {
    struct Case {
        int id;
        std::vector<int> skills;
        Buffs counters;
        std::map<int, int64_t> want; // slot -> buff 89
    };
    const Case cases[] = {
        {903, {}, {}, {{0, -10}, {1, 0}, {5, 0}, {12, 0}}},
        {903, {4306}, {}, {{0, -10}, {1, 0}}},
        {903, {4306}, {{448, 1}}, {{0, -20}, {1, 0}}},
        {908, {}, {{446, 1}, {448, 1}}, {{0, -24}, {1, -12}, {5, 0}, {12, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Prepare(c.skills, c.counters);
        for (int slot : {0, 1, 5, 12})
            SetBuff(slot, 89, 0);
        CSpell& s = Make(c.id);
        s.OnImpact();
        for (const auto& [slot, value] : c.want)
            EXPECT_EQ(Buff(slot, 89).value, value) << "slot " << slot;
        if (c.id == 903) {
            EXPECT_EQ(Buff(0, 89).turns, 1);
        }
    }
}

// 904 halves ailments and, with skill 4304 and counter 449, lowerings; 909 clears both and heals more.
TEST_F(Character45RulesTest, AilmentsAndLoweringsOfTheActor) {
    struct Case {
        int id;
        std::vector<int> skills;
        Buffs counters, before, after;
        int64_t pending, mp;
        int targetFlag;
    };
    const Case cases[] = {
        {904, {}, {}, {{10, 7}, {11, 1}, {40, -5}}, {{10, 3}, {11, 0}, {40, -5}}, -240, 50, 1},
        {904, {4304}, {{449, 1}}, {{40, -5}, {41, -1}, {42, 8}}, {{40, -2}, {41, 0}, {42, 8}}, 0, 60, 0},
        {904, {4304}, {}, {{40, -5}}, {{40, -5}}, 0, 50, 0},
        {904, {}, {}, {{16, 5}}, {{16, 5}}, 0, 50, 0},
        {909, {}, {}, {{12, 1}, {41, -1}, {42, 8}, {16, 5}}, {{12, 0}, {41, 0}, {42, 8}, {16, 5}}, -400, 70, 1},
        {909, {}, {}, {{46, -3}}, {{46, 0}}, -400, 70, 1},
        {909, {}, {}, {{44, 9}}, {{44, 9}}, 0, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Prepare(c.skills, c.counters);
        for (int b = 10; b <= 46; ++b)
            SetBuff(0, b, 0);
        for (const auto& [id, value] : c.before)
            SetBuff(0, id, value);
        battle->units[0]->mp = 50;
        plat::SeedRand(99); // the loss rolls of 4304 and 909 may take the counters; the rest stays
        CSpell& s = Make(c.id);
        s.OnImpact();
        for (const auto& [id, value] : c.after)
            EXPECT_EQ(Buff(0, id).value, value) << "buff " << id;
        EXPECT_EQ(battle->pendingDamage[0], c.pending);
        EXPECT_EQ(battle->units[0]->mp, c.mp);
        EXPECT_EQ(battle->targetFlags[0], c.targetFlag);
    }
}

TEST_F(Character45RulesTest, CleansingShowsTheMpAsked) {
    Prepare({}, {});
    SetBuff(0, 10, 4);
    battle->units[0]->mp = 95; // room for 5 of the 20 asked
    CSpell& s = Make(909);
    plat::SeedRand(1);
    s.OnImpact();
    EXPECT_EQ(battle->units[0]->mp, 100);
    ASSERT_FALSE(Popups().empty());
    EXPECT_EQ(Popups()[0], u"L96 20");
}

TEST_F(Character45RulesTest, CastRulesOf902And905) {
    // 902: buff 62 lowered at chance 40 only with skill 4308 and counter 447.
    for (const bool held : {false, true}) {
        Prepare({4308}, held ? Buffs{{447, 1}} : Buffs{});
        CSpell& s = Make(902);
        s.OnCast();
        spelltest::ExpectEffects(s, held ? std::vector<Entry>{{62, -16, 0, 40}} : std::vector<Entry>{});
        EXPECT_EQ(Popups().size() >= 1, held);
    }
    // 905: one element more with skill 4302 and counter 450; noElement stays; a full set adds nothing.
    struct Case {
        std::vector<int> skills;
        Buffs counters;
        int flagsBefore, added;
    };
    const Case cases[] = {
        {{4302}, {{450, 1}}, 0, 1}, {{4302}, {}, 0, 0},         {{}, {{450, 1}}, 0, 0},
        {{4302}, {{450, 1}}, 7, 1}, {{4302}, {{450, 1}}, 8, 0},
    };
    for (const Case& c : cases) {
        Prepare(c.skills, c.counters);
        CSpell& s = Make(905);
        for (int k = 0; k < SPELL_ELEMENT_COUNT; ++k)
            s.elementFlags[k] = k < c.flagsBefore ? 1 : 0;
        s.noElement = 1;
        s.OnCast();
        int set = 0;
        for (int flag : s.elementFlags)
            set += flag;
        EXPECT_EQ(set, c.flagsBefore + c.added) << c.flagsBefore;
        EXPECT_EQ(s.noElement, 1);
    }
}

// 905's extra element draws R(7) until it names a clear flag: with only 6 and 7 clear, the first draw of 6 or 7 in
// the generator's sequence is the one set, so a seeded battle goes on with the same draws.
TEST_F(Character45RulesTest, ExtraElementRedrawsUntilAClearFlag) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        plat::SeedRand(seed);
        int want = plat::Rand(7);
        while (want < 6)
            want = plat::Rand(7);
        Prepare({4302}, {{450, 1}});
        CSpell& s = Make(905);
        for (int k = 0; k < SPELL_ELEMENT_COUNT; ++k)
            s.elementFlags[k] = k < 6 ? 1 : 0;
        plat::SeedRand(seed);
        s.OnCast();
        EXPECT_EQ((std::vector<int>{s.elementFlags[6], s.elementFlags[7]}),
                  (std::vector<int>{want == 6 ? 1 : 0, want == 7 ? 1 : 0}));
    }
}

TEST_F(Character45RulesTest, RandomElementsStopWhenNoneIsLeft) {
    struct Case {
        int before, asked, added;
    };
    for (const Case& c : {Case{0, 3, 3}, Case{6, 3, 2}, Case{8, 1, 0}, Case{7, 1, 1}}) {
        CSpell& s = Make(910);
        for (int k = 0; k < SPELL_ELEMENT_COUNT; ++k)
            s.elementFlags[k] = k >= SPELL_ELEMENT_COUNT - c.before ? 1 : 0;
        EXPECT_EQ(character45::AddRandomElements(s, c.asked), c.added);
        int set = 0;
        for (int flag : s.elementFlags)
            set += flag;
        EXPECT_EQ(set, c.before + c.added);
    }
    // 910's cast always adds one to three.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        plat::SeedRand(seed);
        CSpell& s = Make(910);
        for (int& flag : s.elementFlags)
            flag = 0;
        s.OnCast();
        int set = 0;
        for (int flag : s.elementFlags)
            set += flag;
        EXPECT_GE(set, 1);
        EXPECT_LE(set, 3);
    }
}

// 913 takes raises of 2 or more from the units hit: they keep half, the actor gains half, other front members a sixth.
TEST_F(Character45RulesTest, TakingRaises) {
    struct Case {
        int64_t enemyAtk, memberAtk;
        bool memberHit;
        int64_t enemyAfter, actorAfter, memberAfter;
    };
    const Case cases[] = {
        {41, 0, false, 20, 20, 6},
        {1, 0, false, 1, 0, 0},
        {0, 0, false, 0, 0, 0},
        {-10, 0, false, -10, 0, 0},
        // A hit front member gets its share before its own halving: (30 + 30 / 6) / 2.
        {0, 30, true, 0, 15, 17},
    };
    for (const Case& c : cases) {
        Prepare({}, {{446, 1}, {447, 1}});
        for (int slot : {0, 1, 12})
            SetBuff(slot, 40, 0);
        SetBuff(12, 40, c.enemyAtk);
        SetBuff(1, 40, c.memberAtk);
        battle->targetFlags[12] = 100;
        battle->targetFlags[1] = c.memberHit ? 100 : 0;
        CSpell& s = Make(913);
        s.OnImpact();
        EXPECT_EQ(Buff(12, 40).value, c.enemyAfter);
        EXPECT_EQ(Buff(0, 40).value, c.actorAfter);
        EXPECT_EQ(Buff(1, 40).value, c.memberAfter);
        EXPECT_EQ(Buff(0, 446).value + Buff(0, 447).value, 0); // both of two counters go
    }
}

TEST_F(Character45RulesTest, SpendingTwoOrThreeOfFive) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Prepare({}, {{446, 1}, {447, 1}, {448, 1}, {449, 1}, {450, 1}});
        plat::SeedRand(seed);
        CSpell& s = Make(913);
        s.OnImpact();
        int held = 0;
        for (const auto& [id, value] : Counters())
            held += value >= 1 ? 1 : 0;
        EXPECT_TRUE(held == 2 || held == 3) << held;
    }
}

// The stronger spells need enough counters, most of them their own collector's.
TEST_F(Character45RulesTest, StrongerSpellsNeedTheirCounters) {
    struct Case {
        Buffs counters;
        std::vector<int> usable, refused;
    };
    const Case cases[] = {
        {{{446, 1}}, {}, {906, 907, 908, 909, 910, 911, 912, 913}},
        {{{446, 1}, {447, 1}}, {906, 907, 911}, {908, 909, 910, 912, 913}},
        {{{447, 1}, {448, 1}, {449, 1}}, {907, 908, 909, 911, 912}, {906, 910, 913}},
        {{{446, 1}, {447, 1}, {448, 1}, {450, 1}}, {906, 907, 908, 910, 911, 912, 913}, {909}},
        // "Not 0": a negative own counter does not count as held but does not bar its spell.
        {{{446, 1}, {447, 1}, {448, 1}, {449, -1}, {450, 0}}, {906, 907, 908, 909, 911, 912}, {910, 913}},
    };
    for (const Case& c : cases) {
        Prepare({}, c.counters);
        battle->units[0]->mp = 9999;
        battle->units[0]->tp = 9999;
        battle->units[0]->turnCount = 840; // meets every turn-count rule of the rows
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
