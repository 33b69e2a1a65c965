// The rules of character 44's spells (881..891): cut-ins, defence shares, elements and effect entries of the
// constructors, the casts that read the stacks of buff 445, and the impacts that add, spend or end them.
#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CUnit.h"
#include "spells/c42_44/Character44Rules.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Checks the rules of character 44's spells apart from their frames, through a probe spell that
// passes construction, cast and impact on to the rule functions. In the table tests Prepare sets
// skills, stacks and buffs, Probe builds the spell from that state, and the cast or impact follows
// before the results are compared. The order matters, as a spell built before Prepare would miss
// the case's skills. The stacks of buff 445 on slot 0 link the rules: casts read them and impacts
// change them.
constexpr int kCharacter = 44;

using spelltest::Entry;
using Buffs = std::map<int, int64_t>;

// Adds no drawing or timing of its own, so a test can call the cast and the impact directly.
class Character44Probe final : public CSpell {
public:
    Character44Probe(CBattle* battle, int id) : id_(id) { character44::Build(*this, battle, id, 1, id); }
    void OnCast() override { character44::Cast(*this, id_); }
    void OnImpact() override { character44::Impact(*this, id_); }

private:
    int id_;
};

// The decision roll (the first rnd(99) of the impact): none made, below the bound, or at it and above.
enum class Roll { None, Below, AtOrAbove };

class Character44RulesTest : public spelltest::SpellGroupTest {
protected:
    Character44RulesTest() : SpellGroupTest("character44_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        CUnit* actor = Member(0, kCharacter, 800, 1000);
        actor->tp = 50;
        Member(1, 43);
        Enemy(12);
        Enemy(13);
        Act(0, kCharacter, 12);
        NameThings({4263, 4269, 4274, 4277, 4280, 4282}, {});
    }
    // Wipes first and sets afterwards, since the other order would erase the case's own stacks and
    // buffs. The wiped ids have to include each buff an impact here writes, or 887's trade would
    // carry over into the next case. Flags and pending damage are cleared because 889 can leave
    // both on its actor.
    void Prepare(const std::vector<int>& skills, int stacks, const Buffs& actor = {}) {
        Teach(kCharacter, skills);
        for (int slot : {0, 1, 12, 13})
            for (int b : {41, 42, 43, 44, 89, 90, 93, 445})
                SetBuff(slot, b, 0);
        SetBuff(0, 445, stacks);
        for (const auto& [id, value] : actor)
            SetBuff(0, id, value);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
        }
    }
    // The battle owns the probe, so the returned reference lasts only until currentSpell is
    // replaced, as the next call does.
    CSpell& Probe(int id) {
        battle->currentSpell = std::make_unique<Character44Probe>(battle, id);
        return *battle->currentSpell;
    }
    // Seeds the generator so that the first rnd(99) falls below `bound` (or not).
    void SeedRoll(Roll roll, int bound) {
        if (roll == Roll::None) return;
        // One comparison serves both outcomes: it accepts a first draw whose being below the bound
        // matches the wanted roll. Below with a bound of 0 could never be met.
        SeedWhere({99}, [&](const std::vector<int>& d) { return (d[0] < bound) == (roll == Roll::Below); });
    }
};

TEST_F(Character44RulesTest, Constructors) {
    struct Case {
        int id;
        std::vector<int> skills;
        int actorUnitId, cutIn;
        int mndDefense; // -1: the table's
        int element6;   // -1: the table's
        std::vector<Entry> effects;
    };
    // A skill works on its own row and for character 44 only: 4257 gives 881 a share of 30, but
    // leaves 882 at the table's value and does nothing for unit 101. Skill 4278 takes 886's entry
    // from -10 and 60 to -15 and 70.
    const Case cases[] = {
        {881, {}, kCharacter, CUTIN_NONE, -1, -1, {}},
        {881, {4257}, kCharacter, CUTIN_NONE, 30, -1, {}},
        {881, {4257}, 101, CUTIN_NONE, -1, -1, {}},
        {882, {4258}, kCharacter, CUTIN_NONE, 23, -1, {}},
        {882, {4257}, kCharacter, CUTIN_NONE, -1, -1, {}},
        {883, {4260}, kCharacter, CUTIN_SHORT, 12, -1, {}},
        {884, {4262}, kCharacter, CUTIN_MEDIUM, 5, -1, {}},
        {885, {}, kCharacter, CUTIN_SHORT, -1, -1, {}},
        {886, {}, kCharacter, CUTIN_NONE, -1, -1, {{43, -10, 0, 60}}},
        {886, {4278}, kCharacter, CUTIN_NONE, -1, -1, {{43, -15, 0, 70}}},
        {886, {4278}, 101, CUTIN_NONE, -1, -1, {{43, -10, 0, 60}}},
        {887, {}, kCharacter, CUTIN_NONE, -1, -1, {}},
        {888, {4281}, kCharacter, CUTIN_SHORT, -1, 1, {}},
        {888, {4281}, 101, CUTIN_SHORT, -1, -1, {}},
        {889, {}, kCharacter, CUTIN_MEDIUM, -1, -1, {}},
        {890, {}, kCharacter, CUTIN_NONE, -1, -1, {{89, -4, 1, 10000}}},
        {890, {4254, 4255}, kCharacter, CUTIN_NONE, -1, -1, {{89, -8, 1, 10000}}},
        {890, {4255}, 101, CUTIN_NONE, -1, -1, {{89, -4, 1, 10000}}},
        {891, {4256}, kCharacter, CUTIN_NONE, -1, -1, {{42, 10, 0, 10000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        // Five stacks are held throughout, yet 891 starts with just 10 on buff 42: its stacks are
        // not counted until the cast.
        Prepare(c.skills, 5);
        battle->actorUnitId = c.actorUnitId;
        // Bound to the same row without the rules, it supplies the table's values for the cases
        // marked -1.
        CSpell plain;
        plain.Bind(battle, c.id, 1, CUTIN_NONE);
        const CSpell& s = Probe(c.id);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        EXPECT_EQ(s.defense[1], c.mndDefense < 0 ? plain.defense[1] : c.mndDefense);
        EXPECT_EQ(s.elementFlags[6], c.element6 < 0 ? plain.elementFlags[6] : c.element6);
        spelltest::ExpectEffects(s, c.effects);
    }
}

// The casts: 885 and 888 raise the damage factor's lower bound by the stacks, 891 its raises.
TEST_F(Character44RulesTest, CastRules) {
    struct Case {
        int id;
        std::vector<int> skills;
        int stacks, rateMinUp;
        std::vector<Entry> effects;
        std::vector<std::u16string> popups;
    };
    // With its own skill, 885 or 888 gains 10 per stack, so 5 stacks give 50; at 0 stacks there is
    // no popup either. 891 puts 10 + 10 x 5 = 60 on buff 42 without any skill, and 4256 adds 5 x 5
    // = 25 on buffs 41, 43 and 44, but no entries for them at 0 stacks.
    const Case cases[] = {
        {885, {4274}, 1, 10, {}, {u"S4274 L99"}},
        {885, {4274}, 5, 50, {}, {u"S4274 L99"}},
        {885, {4274}, 0, 0, {}, {}},
        {885, {4282}, 3, 0, {}, {}},
        {888, {4282}, 2, 20, {}, {u"S4282 L99"}},
        {888, {}, 4, 0, {}, {}},
        {891, {}, 0, 0, {{42, 10, 0, 10000}}, {}},
        {891, {}, 5, 0, {{42, 60, 0, 10000}}, {}},
        {891, {4256}, 5, 0, {{41, 25, 0, 10000}, {42, 60, 0, 10000}, {43, 25, 0, 10000}, {44, 25, 0, 10000}}, {}},
        {891, {4256}, 0, 0, {{42, 10, 0, 10000}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Prepare(c.skills, c.stacks);
        CSpell& s = Probe(c.id);
        const int rateMin = s.damageRateMin, rateMax = s.damageRateMax;
        s.OnCast();
        EXPECT_EQ(s.damageRateMin - rateMin, c.rateMinUp);
        EXPECT_EQ(s.damageRateMax, rateMax);
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(Popups(), c.popups);
    }
}

// The impacts: stacks gained, spent and ended, the actor's own buffs, the self-knockout of 889.
TEST_F(Character44RulesTest, ImpactRules) {
    struct Case {
        int id;
        std::vector<int> skills;
        // Impacts keep the count within 0 to 5: 882 at 5 stays there, 884 takes three from 2 and
        // ends at 0, and INT_MAX comes out of 889 as 5.
        int stacks;
        Roll roll = Roll::None;
        // For 889 with skill 4277 the bound falls with the stacks: 124 - 12 x 3 = 88 and 124 - 12
        // x 5 = 64. INT_MAX stacks must give 0, not an overflowed product, so that any roll spares
        // the actor.
        int bound = 0;
        Buffs actor = {};
        std::map<int, int> targetMnd = {}; // targeted slots and their MND modifier
        int stacksAfter = 0;
        // 887's amounts stop at a limit: 90 + 12 would be 102 and ends at 100, -45 - 12 would be
        // -57 and ends at -50.
        Buffs actorAfter = {};
        int64_t actorPending = 0;
        int popups = 0;
        // Without skills the shield goes from -4 by 8 for each of 5 stacks to -44; with 4254 and
        // 4255 it starts at -8 and takes 12 for each, which makes -68.
        int effect89 = -4; // 890 only: the entry's amount afterwards
    };
    // C++ wants the named fields in their declared order, and a field left out takes its default.
    // In the first 886 case the stacks go from 1 to 5: one for the spell and three for the units
    // at -40, -50 and -45. A unit at -39 adds none.
    const Case cases[] = {
        {.id = 881, .skills = {}, .stacks = 0, .stacksAfter = 1},
        {.id = 882, .skills = {}, .stacks = 5, .stacksAfter = 5},
        {.id = 883, .skills = {}, .stacks = 2, .stacksAfter = 3},
        {.id = 885, .skills = {4274}, .stacks = 4, .stacksAfter = 5},
        {.id = 888, .skills = {}, .stacks = 1, .stacksAfter = 2},
        // 884 spends three; skill 4263 keeps them on a roll of 66 or more.
        {.id = 884, .skills = {}, .stacks = 5, .roll = Roll::AtOrAbove, .bound = 66, .stacksAfter = 2},
        {.id = 884, .skills = {4263}, .stacks = 5, .roll = Roll::Below, .bound = 66, .stacksAfter = 2},
        {.id = 884, .skills = {4263}, .stacks = 5, .roll = Roll::AtOrAbove, .bound = 66, .stacksAfter = 5, .popups = 1},
        {.id = 884, .skills = {}, .stacks = 2, .stacksAfter = 0},
        // 886: one stack, one more per targeted unit (hit or missed) at MND -40 or below with skill 4280.
        {.id = 886,
         .skills = {4280},
         .stacks = 1,
         .targetMnd = {{12, -40}, {13, -50}, {1, -45}},
         .stacksAfter = 5,
         .popups = 3},
        {.id = 886, .skills = {4280}, .stacks = 0, .targetMnd = {{12, -39}, {13, -40}}, .stacksAfter = 2, .popups = 1},
        {.id = 886, .skills = {}, .stacks = 0, .targetMnd = {{12, -50}}, .stacksAfter = 1},
        // 887 trades DEF, MND and SPD for MAG; skill 4285 deepens the trade and adds damage dealt.
        {.id = 887,
         .skills = {},
         .stacks = 3,
         .actor = {{42, 90}, {43, -45}},
         .stacksAfter = 4,
         .actorAfter = {{41, -12}, {42, 100}, {43, -50}, {44, -12}, {90, 0}}},
        {.id = 887,
         .skills = {4285},
         .stacks = 5,
         .stacksAfter = 5,
         .actorAfter = {{41, -16}, {42, 16}, {43, -16}, {44, -16}, {90, 16}}},
        // 889 knocks its actor out unless skill 4277 lowers the chance to 124 - 12 n by the stacks held.
        {.id = 889,
         .skills = {},
         .stacks = 4,
         .roll = Roll::AtOrAbove,
         .bound = 88,
         .stacksAfter = 3,
         .actorPending = 1000},
        {.id = 889,
         .skills = {4277},
         .stacks = 3,
         .roll = Roll::AtOrAbove,
         .bound = 88,
         .stacksAfter = 2,
         .actorAfter = {{93, 1}},
         .popups = 1},
        {.id = 889,
         .skills = {4277},
         .stacks = 3,
         .roll = Roll::Below,
         .bound = 88,
         .stacksAfter = 2,
         .actorPending = 1000},
        {.id = 889,
         .skills = {4277},
         .stacks = 5,
         .roll = Roll::AtOrAbove,
         .bound = 64,
         .stacksAfter = 4,
         .actorAfter = {{93, 1}},
         .popups = 1},
        {.id = 889,
         .skills = {4277},
         .stacks = INT_MAX,
         .roll = Roll::AtOrAbove,
         .bound = 0,
         .stacksAfter = 5,
         .actorAfter = {{93, 1}},
         .popups = 1},
        // 890 and 891 end every stack unless skill 4270 (70) or 4269 (80) keeps them; 890 deepens its shield first.
        {.id = 890, .skills = {}, .stacks = 5, .roll = Roll::AtOrAbove, .bound = 80, .stacksAfter = 0, .effect89 = -44},
        {.id = 890,
         .skills = {4254, 4255, 4269},
         .stacks = 5,
         .roll = Roll::AtOrAbove,
         .bound = 80,
         .stacksAfter = 5,
         .popups = 1,
         .effect89 = -68},
        {.id = 890, .skills = {4254}, .stacks = 2, .roll = Roll::Below, .bound = 80, .stacksAfter = 0, .effect89 = -26},
        {.id = 890, .skills = {4269, 4270}, .stacks = 0, .stacksAfter = 0, .effect89 = -4},
        {.id = 891, .skills = {4270}, .stacks = 3, .roll = Roll::AtOrAbove, .bound = 70, .stacksAfter = 3, .popups = 1},
        {.id = 891, .skills = {4270}, .stacks = 3, .roll = Roll::Below, .bound = 70, .stacksAfter = 0},
        {.id = 891, .skills = {4269}, .stacks = 3, .roll = Roll::Below, .bound = 80, .stacksAfter = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Prepare(c.skills, c.stacks, c.actor);
        for (const auto& [slot, mnd] : c.targetMnd) {
            // Slot 13 stands for a missed unit and gets -1, which still counts as targeted because
            // it is not 0.
            battle->targetFlags[slot] = slot == 13 ? -1 : 100;
            SetBuff(slot, 43, mnd);
        }
        CSpell& s = Probe(c.id);
        // Seeded after the probe is built and right before the impact, so that the first draw is
        // the impact's own.
        SeedRoll(c.roll, c.bound);
        s.OnImpact();
        EXPECT_EQ(Buff(0, 445).value, c.stacksAfter);
        // Just the listed buffs are compared, so one that must stay empty is listed with 0, like
        // 90 for 887 without skill 4285.
        for (const auto& [id, value] : c.actorAfter)
            EXPECT_EQ(Buff(0, id).value, value) << "buff " << id;
        EXPECT_EQ(battle->pendingDamage[0], c.actorPending);
        if (c.id == 889) {
            EXPECT_EQ(battle->targetFlags[0], c.actorPending > 0 ? 1 : 0);
        }
        if (c.id == 890) {
            EXPECT_EQ(s.effects[89].amount, c.effect89);
        }
        EXPECT_EQ(static_cast<int>(Popups().size()), c.popups);
    }
}

// Built for the spell list or the skill screen, with no actor in the slot, the rules change nothing.
TEST_F(Character44RulesTest, NoActorNoChange) {
    // The actor slot still says 0 while its unit is gone, so the rules have to cope with an empty
    // pointer before they look up skills or stacks.
    battle->units[0].reset();
    for (int id = 881; id <= 891; ++id) {
        SCOPED_TRACE(id);
        CSpell& s = Probe(id);
        const int rateMin = s.damageRateMin;
        s.OnCast();
        s.OnImpact();
        EXPECT_EQ(s.damageRateMin, rateMin);
        EXPECT_TRUE(Popups().empty());
    }
}

} // namespace
