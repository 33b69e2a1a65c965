// The rules of character 42's spells (841..854, 859): cut-ins and effect entries, the casts and impacts that read,
// grant and spend the stocks 425/426/427, the stance 429 and the counter-attack 859 the battle queues for it.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/c42_44/Character42Rules.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace {

// Drives the cast and impact rules of one character's spells directly, without playing a battle
// round. Most tests walk a table of cases: Prepare puts the battle into a known state, the test
// then adds gauges, flags or pending damage, Probe installs a fresh spell, and a call to OnCast or
// OnImpact is followed by checks on the battle's arrays, the buffs and the popups. The order
// matters, because Prepare zeroes what the test sets afterwards. Random outcomes are fixed by
// searching for a generator seed rather than by replacing the generator.
constexpr int kCharacter = 42;

using spelltest::Entry;
using Buffs = std::map<int, int64_t>;

// Thin spell whose hooks only forward to the character42 functions, so a test exercises those
// rules themselves. Build runs in the constructor, which means a probe's numbers and effect
// entries are complete before OnCast is called.
class Character42Probe final : public CSpell {
public:
    Character42Probe(CBattle* battle, int id) : id_(id) { character42::Build(*this, battle, id, 1, id); }
    void OnCast() override { character42::Cast(*this, id_); }
    void OnImpact() override { character42::Impact(*this, id_); }

private:
    // Handed to Cast and Impact on each call, so one probe class serves all the spell ids.
    int id_;
};

// How the rolls of a case come out: no roll is made, every roll of 0..99 is below 25, or every one is 60 or more.
enum class Rolls { None, Low, High };

// Fixture with the actor in slot 0 and enemies in slots 12 and 13. The actor acts on slot 12, so
// the tests read and write index 12 for the target and index 0 for the actor.
class Character42RulesTest : public spelltest::SpellGroupTest {
protected:
    Character42RulesTest() : SpellGroupTest("character42_rules", {}) {}

    void SetUp() override {
        // The base fixture is set up first, since the members, enemies and texts below are added
        // to what it prepares.
        SpellGroupTest::SetUp();
        CUnit* actor = Member(0, kCharacter);
        actor->mp = 9999;
        actor->tp = 9999;
        Enemy(12);
        Enemy(13);
        Act(0, kCharacter, 12);
        NameThings({4166, 4167, 4168, 4169, 4170, 4171, 4172, 4173, 4175, 4178, 4179, 4184, 4613, 4614, 4615}, {429});
        // The gauge popup of 843 begins with this text; NumberAndNamePopups expects it joined
        // directly to the number, as in L95500.
        battle->texts.Set(95, u"L95");
    }
    // The actor knows exactly these skills and holds exactly these buffs; nothing targeted, nothing pending.
    void Prepare(const std::vector<int>& skills, const Buffs& actor, const Buffs& target = {}) {
        // A skill left over from the previous row would switch on extra rules, so each row's list
        // has to replace what the actor knew.
        Teach(kCharacter, skills);
        // Clearing comes before the row's own values are set, so a buff absent from the row is 0
        // and not a remainder of the previous case. A rule that touches a buff outside this list
        // needs its id added here, or cases start to influence each other.
        for (int slot : {0, 12, 13})
            for (int b : {10, 11, 12, 13, 14, 15, 16, 40,  41,  42,  43,  44,  50,  51,
                          52, 53, 54, 55, 56, 89, 90, 425, 426, 427, 428, 429, 431, 433})
                SetBuff(slot, b, 0);
        for (const auto& [id, value] : actor)
            SetBuff(0, id, value);
        for (const auto& [id, value] : target)
            SetBuff(12, id, value);
        // All slots are wiped, not just the three in use. Callers must therefore write gauges,
        // flags and pending damage after Prepare; turnCount is not reset here and has to be set by
        // the test that reads it.
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
            battle->gauges[slot] = 0;
        }
    }
    // Seeds the generator so that `count` rolls of 0..99 come out as asked; popups then draw nothing.
    void Seed(Rolls rolls, int count) {
        // Without a seed the popup queue is left unfilled as well, so cases with Rolls::None can
        // still count their popups.
        if (rolls == Rolls::None) return;
        // A popup that drew from the generator would shift the later rolls away from the ones
        // searched for. The price is that popups can't be compared in seeded cases, which is why
        // those rows carry popups = -1.
        FillPopups();
        std::vector<int> bounds(static_cast<size_t>(count), 99);
        const auto ok = [rolls](const std::vector<int>& d) {
            // Low demands every draw below 25, which passes checks at 25, 30, 33, 50 and 60
            // percent alike. High demands 60 or more, which fails all of those, a 60 percent
            // chance included, since a roll of 60 is not below 60.
            for (int v : d)
                if (rolls == Rolls::Low ? v >= 25 : v < 60) return false;
            return true;
        };
        // Brute force over seeds: four low draws come up about once in 256 tries, so the bound is
        // ample for the counts used here. Only the first `count` draws are guaranteed; a rule that
        // rolls more often than that gets arbitrary values.
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            plat::SeedRand(seed);
            std::vector<int> draws;
            for (int n : bounds)
                draws.push_back(plat::Rand(n));
            // The trial draws have advanced the generator, so it is put back to the same seed; the
            // spell then receives exactly the draws just examined.
            plat::SeedRand(seed);
            if (ok(draws)) return;
        }
        // Reports without aborting, so the case continues with the last seed tried and its later
        // checks may fail too.
        ADD_FAILURE() << "no seed";
    }
    CSpell& Probe(int id) {
        // The battle owns the probe, and the next call destroys it. A reference returned earlier
        // must not be used after that.
        battle->currentSpell = std::make_unique<Character42Probe>(battle, id);
        return *battle->currentSpell;
    }
    // Values in the order 425, 426, 427, 428, the same order as the stocks column of ImpactRules.
    // A value may be -1, because spending from 0 goes below zero.
    std::array<int64_t, 4> Stocks() {
        return {Buff(0, 425).value, Buff(0, 426).value, Buff(0, 427).value, Buff(0, 428).value};
    }
};

// Looks at the spell as Build leaves it, before any hook runs. Entries that depend on stocks are
// therefore absent: 841 has none here, while CastRules sees it gain one for buff 42 once 425 is
// held.
TEST_F(Character42RulesTest, CutInsAndEffectEntries) {
    // The 14 entries of 846: seven with individual amounts for 10..16, then 40..46 at -10 each,
    // all ending in the same 0 and 70.
    std::vector<Entry> all846;
    for (const auto& [id, amount] : std::vector<std::pair<int, int>>{
             {10, 5000}, {11, 2500}, {12, 5000}, {13, 100}, {14, 5000}, {15, 5000}, {16, 100}})
        all846.push_back({id, amount, 0, 70});
    for (int id = 40; id <= 46; ++id)
        all846.push_back({id, -10, 0, 70});
    struct Case {
        int id, cutIn;
        std::vector<Entry> effects;
    };
    const Case cases[] = {
        {841, CUTIN_MEDIUM, {}},
        {842, CUTIN_MEDIUM, {{42, -12, 0, 96}}},
        {843, CUTIN_SHORT, {}},
        {844, CUTIN_SHORT, {}},
        {845, CUTIN_MEDIUM, {}},
        {846, CUTIN_SHORT, all846},
        {847, CUTIN_SHORT, {}},
        {848, CUTIN_SHORT, {}},
        {849, CUTIN_SHORT, {}},
        {850, CUTIN_SHORT, {}},
        {851, CUTIN_SHORT, {{89, -33, 1, 10000}}},
        {852, CUTIN_SHORT, {{89, -33, 1, 10000}, {90, 33, 1, 10000}}},
        {853, CUTIN_SHORT, {}},
        {854, CUTIN_SHORT, {}},
        {859, CUTIN_SHORT, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CSpell& s = Probe(c.id);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        spelltest::ExpectEffects(s, c.effects);
    }
}

// The cast rules: what each changes on the spell's numbers, by skills, stocks and the target.
TEST_F(Character42RulesTest, CastRules) {
    // The Up columns are differences from the built spell, not absolute values, so a row stays
    // valid when the spell's base numbers change. The marker -4 in power0Up can't also stand for a
    // real loss of 4.
    struct Case {
        int id;
        std::vector<int> skills;
        Buffs actor, target;
        int targetGauge;
        int power0Up, ratioUp, actionUp, drainUp; // power0Up -4: a quarter of the table's
        std::vector<Entry> effects;
        std::vector<std::u16string> popups;
    };
    // Rows come in pairs around a limit. For 844 a target gauge of 5000 still earns the extra
    // quarter and 5001 does not. For 846 with 4179, two buffs from 10..16 give 2 * 10 = 20 power
    // whatever their values, and a lowered 41 gives 16 ratio, while a raised 41 gives nothing. For
    // 849 stocks of 0 or -1 count as none, but a single positive stock cancels both skills.
    const Case cases[] = {
        {841, {4613, 4614}, {}, {}, 0, 0, 0, 0, 0, {}, {}},
        {841, {}, {{425, 1}}, {}, 0, 0, 0, 0, 0, {{42, -10, 0, 80}}, {}},
        {841, {4614}, {{425, 2}}, {}, 0, 0, 0, 0, 0, {{42, -10, 0, 80}}, {}},
        {841, {4614}, {{425, 3}}, {}, 0, 0, 0, 0, 0, {{42, -10, 0, 90}}, {u"S4614 L99"}},
        {844, {}, {}, {}, 5000, -4, 0, 0, 0, {}, {}},
        {844, {}, {}, {}, 5001, 0, 0, 0, 0, {}, {}},
        {846, {4179}, {}, {{10, 1}, {13, 2}, {41, -3}}, 0, 20, 16, 0, 0, {}, {u"S4179 L99"}},
        {846, {4179}, {}, {{10, 1}}, 0, 10, 0, 0, 0, {}, {u"S4179 L99"}},
        {846, {4179}, {}, {{41, 3}}, 0, 0, 0, 0, 0, {}, {}},
        {846, {}, {}, {{10, 1}, {41, -3}}, 0, 0, 0, 0, 0, {}, {}},
        {849, {4170, 4171}, {}, {}, 0, 40, 40, 2400, 0, {}, {u"S4170 L99", u"S4171 L99"}},
        {849, {4170, 4171}, {{425, -1}, {426, 0}, {427, -1}}, {}, 0, 40, 40, 2400, 0, {}, {u"S4170 L99", u"S4171 L99"}},
        {849, {4171}, {}, {}, 0, 40, 40, 0, 0, {}, {u"S4171 L99"}},
        {849, {4170, 4171}, {{426, 1}}, {}, 0, 0, 0, 0, 0, {}, {}},
        {849, {4170, 4171}, {{427, 5}}, {}, 0, 0, 0, 0, 0, {}, {}},
        {859, {4175}, {}, {}, 0, 0, 0, 0, 5, {}, {u"S4175 L99"}},
        {859, {}, {}, {}, 0, 0, 0, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Prepare(c.skills, c.actor, c.target);
        battle->gauges[12] = c.targetGauge;
        CSpell& s = Probe(c.id);
        // Taken after Build and before OnCast, so the differences below measure the cast rule
        // alone.
        const int power0 = s.power[0], ratio = s.damageRatio, action = s.actionValue, drain = s.drainPercent;
        s.OnCast();
        // The quarter is added and uses integer division, so the expectation rounds down.
        EXPECT_EQ(s.power[0] - power0, c.power0Up == -4 ? power0 / 4 : c.power0Up);
        EXPECT_EQ(s.damageRatio - ratio, c.ratioUp);
        EXPECT_EQ(s.actionValue - action, c.actionUp);
        EXPECT_EQ(s.drainPercent - drain, c.drainUp);
        // 846 brings its 14 built entries with it, which the rows don't repeat;
        // CutInsAndEffectEntries compares them.
        if (c.id != 846) spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(Popups(), c.popups);
    }
}

// The impact rules: stocks granted and spent, damage raised, gauges moved, buffs laid, by skills, stocks and rolls.
TEST_F(Character42RulesTest, ImpactRules) {
    // The defaults describe a hit that changes nothing: 300 pending damage stays 300, gauges and
    // turns end at 0 and no popup appears. A row names only what differs, so a rule that
    // unexpectedly alters damage or gauges fails even in rows that don't mention them.
    struct Case {
        int id;
        std::vector<int> skills;
        Buffs actor = {}, target = {};
        Rolls rolls = Rolls::None;
        int rollCount = 0;
        bool hit = true;
        int targetGauge = 0;
        int64_t pending = 300, actorPending = 0;
        int turnCount = 0;
        // Compared as a whole unless oneOfThreeSpent is set, so a stock the row leaves out must
        // end at 0.
        std::array<int64_t, 4> stocks = {}; // 425, 426, 427, 428 afterwards
        int64_t pendingAfter = 300;
        int targetGaugeAfter = 0, actorGaugeAfter = 0, turnCountAfter = 0;
        int popups = 0;                // checked when no roll is made
        Buffs actorAfter = {}, targetAfter = {}; // further buffs checked afterwards
        bool oneOfThreeSpent = false;  // 847: one point of a stock chosen at random
    };
    // Percentages act on the pending 300: 841 gives 300 * 1.4 = 420, and 844 at gauge 7500 lacks
    // 2500, so 25 percent makes 375. At 9950 the missing 50 rounds to 0 percent, yet the popup
    // still appears. For 843 an eighth of 3199 is 399, leaving 2800. For 847 three stocks at 3
    // each plus the 4 of the lowered 51 make 13 percent, hence 339 and -13; the raised 55 is
    // ignored. For 848 one turn gives 50 + 5 = 55, still under a high roll, while 20 turns exceed
    // every roll.
    const Case cases[] = {
        // 841: 4613 raises lowered-magic targets by 40 % from two stocks; 4614 grants buff 90 from four, named 4615.
        {.id = 841, .skills = {4613, 4614}, .actor = {{425, 1}}, .target = {{42, -10}}, .stocks = {1, 0, 0, 0}},
        {.id = 841,
         .skills = {4613, 4614},
         .actor = {{425, 2}},
         .target = {{42, -10}},
         .stocks = {2, 0, 0, 0},
         .pendingAfter = 420,
         .popups = 1,
         .actorAfter = {{90, 0}}},
        {.id = 841,
         .skills = {4613, 4614},
         .actor = {{425, 4}},
         .target = {{42, -1}},
         .pending = 0,
         .stocks = {4, 0, 0, 0},
         .pendingAfter = 0,
         .popups = 1,
         .actorAfter = {{90, 30}}},
        {.id = 841, .skills = {4613}, .actor = {{425, 5}}, .target = {{42, 0}}, .stocks = {5, 0, 0, 0}},
        // 842: a stock of 425 always; 4166 raises 40..43 by three per stock held before.
        {.id = 842, .skills = {}, .actor = {{425, 2}}, .stocks = {1, 0, 0, 0}},
        {.id = 842,
         .skills = {4166},
         .actor = {{425, 3}},
         .hit = false,
         .stocks = {2, 0, 0, 0},
         .popups = 1,
         .actorAfter = {{40, 9}, {41, 9}, {42, 9}, {43, 9}}},
        // 843: an eighth of a hit target's gauge, a stock at 33 %, with 4172 the eighth to the actor and 30 %.
        {.id = 843,
         .skills = {4172},
         .actor = {{426, 1}},
         .rolls = Rolls::Low,
         .rollCount = 2,
         .targetGauge = 10000,
         .stocks = {0, -1, 0, 0},
         .targetGaugeAfter = 8750,
         .actorGaugeAfter = 1250,
         .popups = -1},
        {.id = 843,
         .skills = {4172},
         .actor = {{426, 2}},
         .rolls = Rolls::High,
         .rollCount = 2,
         .targetGauge = 3199,
         .stocks = {0, 2, 0, 0},
         .targetGaugeAfter = 2800,
         .actorGaugeAfter = 399,
         .popups = -1},
        {.id = 843,
         .skills = {},
         .actor = {{426, 1}},
         .rolls = Rolls::High,
         .rollCount = 1,
         .targetGauge = 8000,
         .stocks = {0, 1, 0, 0},
         .targetGaugeAfter = 7000,
         .popups = -1},
        {.id = 843,
         .skills = {4172},
         .actor = {{426, 1}},
         .hit = false,
         .targetGauge = 8000,
         .stocks = {0, 1, 0, 0},
         .targetGaugeAfter = 8000},
        {.id = 843,
         .skills = {4172},
         .actor = {{426, 0}},
         .targetGauge = 8000,
         .stocks = {0, 0, 0, 0},
         .targetGaugeAfter = 8000},
        // 844: a stock of 426 always; 4173 one percent per 100 gauge the target lacks.
        {.id = 844, .skills = {4173}, .actor = {{426, 2}}, .stocks = {0, 1, 0, 0}, .pendingAfter = 600, .popups = 1},
        {.id = 844,
         .skills = {4173},
         .actor = {{426, 2}},
         .targetGauge = 9950,
         .stocks = {0, 1, 0, 0},
         .targetGaugeAfter = 9950,
         .popups = 1},
        {.id = 844,
         .skills = {4173},
         .actor = {{426, 2}},
         .targetGauge = 7500,
         .stocks = {0, 1, 0, 0},
         .pendingAfter = 375,
         .targetGaugeAfter = 7500,
         .popups = 1},
        {.id = 844,
         .skills = {4173},
         .actor = {{426, 2}},
         .targetGauge = 10000,
         .stocks = {0, 1, 0, 0},
         .targetGaugeAfter = 10000},
        {.id = 844, .skills = {4173}, .actor = {{426, 2}}, .pending = -40, .stocks = {0, 1, 0, 0}, .pendingAfter = -40},
        // 845: nothing without skills; 4167 a stack of 428 and 25 % spends; 4168 ten percent per stock and spends.
        {.id = 845, .skills = {}, .actor = {{425, 2}, {426, 2}}, .stocks = {2, 2, 0, 0}},
        {.id = 845,
         .skills = {4167},
         .actor = {{425, 2}, {426, 2}},
         .rolls = Rolls::Low,
         .rollCount = 2,
         .stocks = {1, 1, 0, 1},
         .popups = -1},
        {.id = 845,
         .skills = {4167, 4168},
         .actor = {{425, 1}, {426, 3}},
         .rolls = Rolls::Low,
         .rollCount = 4,
         .stocks = {0, 2, 0, 1},
         .popups = -1},
        {.id = 845,
         .skills = {4168},
         .actor = {{425, 2}, {426, 3}},
         .rolls = Rolls::High,
         .rollCount = 2,
         .stocks = {2, 3, 0, 0},
         .pendingAfter = 450,
         .popups = -1},
        {.id = 845,
         .skills = {4168},
         .actor = {{425, 5}, {426, 5}},
         .rolls = Rolls::Low,
         .rollCount = 2,
         .stocks = {4, 4, 0, 0},
         .pendingAfter = 600,
         .popups = -1},
        // 846, 853: a point of 427 always, also from 0; 852, 854: two.
        {.id = 846, .skills = {}, .actor = {{427, 0}}, .hit = false, .stocks = {0, 0, -1, 0}},
        {.id = 853, .skills = {}, .actor = {{427, 3}}, .stocks = {0, 0, 2, 0}},
        {.id = 852, .skills = {}, .actor = {{427, 1}}, .stocks = {0, 0, -1, 0}},
        {.id = 854, .skills = {}, .actor = {{427, 2}}, .stocks = {0, 0, 0, 0}},
        // 851: a point of 427 at 33 %.
        {.id = 851,
         .skills = {},
         .actor = {{427, 0}},
         .rolls = Rolls::Low,
         .rollCount = 1,
         .stocks = {0, 0, -1, 0},
         .popups = -1},
        {.id = 851,
         .skills = {},
         .actor = {{427, 2}},
         .rolls = Rolls::High,
         .rollCount = 1,
         .stocks = {0, 0, 2, 0},
         .popups = -1},
        // 847: 4169 turns stocks and the target's lowered 50..56 into damage and a damage-taken cut capped at 70.
        {.id = 847,
         .skills = {4169},
         .actor = {{425, 1}, {426, 1}, {427, 1}},
         .target = {{51, -4}, {55, 2}},
         .pendingAfter = 339,
         .popups = 1,
         .actorAfter = {{89, -13}},
         .oneOfThreeSpent = true},
        {.id = 847,
         .skills = {4169},
         .actor = {{425, 5}, {426, 5}, {427, 5}},
         .target = {{50, -30}},
         .pending = 0,
         .pendingAfter = 0,
         .popups = 1,
         .actorAfter = {{89, -70}},
         .oneOfThreeSpent = true},
        {.id = 847,
         .skills = {4184},
         .actor = {{425, 4}, {426, 3}, {427, 1}},
         .target = {{51, -5}, {53, -6}},
         .targetAfter = {{51, -8}, {53, -6}, {54, 0}},
         .oneOfThreeSpent = true},
        {.id = 847,
         .skills = {4184},
         .actor = {{425, 4}, {426, 3}, {427, 2}},
         .hit = false,
         .targetAfter = {{51, 0}, {53, 0}, {54, 0}},
         .oneOfThreeSpent = true},
        // 848: 50 % each; with 4178 five per turn, and the turn count halved.
        {.id = 848,
         .skills = {},
         .actor = {{425, 2}, {426, 2}, {427, 2}},
         .rolls = Rolls::Low,
         .rollCount = 3,
         .stocks = {1, 1, 1, 0},
         .popups = -1},
        {.id = 848,
         .skills = {},
         .actor = {{425, 2}, {426, 2}, {427, 2}},
         .rolls = Rolls::High,
         .rollCount = 3,
         .stocks = {2, 2, 2, 0},
         .popups = -1},
        {.id = 848,
         .skills = {4178},
         .actor = {{425, 2}, {426, 2}, {427, 2}},
         .rolls = Rolls::High,
         .rollCount = 3,
         .turnCount = 20,
         .stocks = {1, 1, 1, 0},
         .turnCountAfter = 10,
         .popups = -1},
        {.id = 848,
         .skills = {4178},
         .actor = {{425, 2}, {426, 2}, {427, 2}},
         .rolls = Rolls::High,
         .rollCount = 3,
         .turnCount = 0,
         .stocks = {2, 2, 2, 0},
         .popups = -1},
        {.id = 848,
         .skills = {4178},
         .actor = {{425, 2}, {426, 2}, {427, 2}},
         .rolls = Rolls::High,
         .rollCount = 3,
         .turnCount = 1,
         .stocks = {2, 2, 2, 0},
         .turnCountAfter = 0,
         .popups = -1},
        // 849: a point of each stock not held (425 and 426 at 50 %, 427 at 25 %).
        {.id = 849,
         .skills = {},
         .actor = {{425, -1}},
         .rolls = Rolls::Low,
         .rollCount = 3,
         .stocks = {0, 1, 1, 0},
         .popups = -1},
        {.id = 849,
         .skills = {},
         .actor = {{426, 3}},
         .rolls = Rolls::Low,
         .rollCount = 2,
         .stocks = {1, 3, 1, 0},
         .popups = -1},
        {.id = 849,
         .skills = {},
         .actor = {{425, 5}, {427, 1}},
         .rolls = Rolls::High,
         .rollCount = 1,
         .stocks = {5, 0, 1, 0},
         .popups = -1},
        // 859: one point of 426; with 4175 60 %, plus the healed share of max HP.
        {.id = 859, .skills = {}, .actor = {{426, 0}}, .stocks = {0, -1, 0, 0}},
        {.id = 859,
         .skills = {4175},
         .actor = {{426, 2}},
         .rolls = Rolls::High,
         .rollCount = 1,
         .stocks = {0, 2, 0, 0},
         .popups = -1},
        {.id = 859,
         .skills = {4175},
         .actor = {{426, 2}},
         .rolls = Rolls::Low,
         .rollCount = 2,
         .actorPending = -500,
         .stocks = {0, 0, 0, 0},
         .popups = -1},
        {.id = 859,
         .skills = {4175},
         .actor = {{426, 2}},
         .rolls = Rolls::High,
         .rollCount = 2,
         .actorPending = -500,
         .stocks = {0, 2, 0, 0},
         .popups = -1},
        // The largest heal there is counts as a share beyond every roll.
        {.id = 859,
         .skills = {4175},
         .actor = {{426, 2}},
         .rolls = Rolls::High,
         .rollCount = 2,
         .actorPending = INT64_MIN,
         .stocks = {0, 1, 0, 0},
         .popups = -1},
    };
    for (const Case& c : cases) {
        // The index comes from the position in the array, so a failure can be traced to its row
        // even though many rows share a spell id.
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Prepare(c.skills, c.actor, c.target);
        // Written for each case because 848 halves it and Prepare leaves it alone; otherwise one
        // row's result would feed the next.
        battle->units[0]->turnCount = c.turnCount;
        battle->gauges[12] = c.targetGauge;
        // A negative flag marks the target as missed. Spending for 842 and 846 happens regardless,
        // whereas 843 does nothing at all on a miss.
        battle->targetFlags[12] = c.hit ? 100 : -1;
        battle->pendingDamage[12] = c.pending;
        // Negative pending damage is a heal. 859 with 4175 reads the actor's own entry to get the
        // healed share of maximum HP, which is why INT64_MIN appears as a row: plain negation of
        // it would overflow.
        battle->pendingDamage[0] = c.actorPending;
        CSpell& s = Probe(c.id);
        // Seeded after the probe is built and right before the impact, so that nothing in the
        // setup can use up a draw meant for the rule.
        Seed(c.rolls, c.rollCount);
        // Needed only for the random spend of 847, where the expected result depends on the stocks
        // held at the start.
        const std::array<int64_t, 4> before = Stocks();
        s.OnImpact();
        const std::array<int64_t, 4> after = Stocks();
        // Which of the three stocks loses the point is left to chance and no seed is set, so only
        // their sum is compared: 4 + 3 + 1 = 8 must become 7.
        if (c.oneOfThreeSpent)
            EXPECT_EQ(after[0] + after[1] + after[2], before[0] + before[1] + before[2] - 1);
        else
            EXPECT_EQ(after, c.stocks);
        EXPECT_EQ(battle->pendingDamage[12], c.pendingAfter);
        EXPECT_EQ(battle->gauges[12], c.targetGaugeAfter);
        EXPECT_EQ(battle->gauges[0], c.actorGaugeAfter);
        EXPECT_EQ(battle->units[0]->turnCount, c.turnCountAfter);
        // Seeded rows skip this, as their queue was filled beforehand. The branch has braces
        // because the check macro expands to an if of its own.
        if (c.popups >= 0) {
            EXPECT_EQ(static_cast<int>(Popups().size()), c.popups);
        }
        // Only the buffs a row lists are looked at; a side effect on any other buff goes unnoticed
        // until it is added to the row.
        for (const auto& [id, value] : c.actorAfter)
            EXPECT_EQ(Buff(0, id).value, value) << "actor buff " << id;
        for (const auto& [id, value] : c.targetAfter)
            EXPECT_EQ(Buff(12, id).value, value) << "target buff " << id;
    }
}

// The texts of the popups that carry a number or a substituted name.
TEST_F(Character42RulesTest, NumberAndNamePopups) {
    Prepare({4172}, {{426, 1}});
    battle->targetFlags[12] = 100;
    // An eighth of 4000 is 500, the number expected in the popup text. Gauge and flag are set
    // after Prepare, which would zero them.
    battle->gauges[12] = 4000;
    Probe(843).OnImpact();
    const std::vector<std::u16string> texts = Popups();
    // Stops the test here when there is no popup, since the next line reads element 0.
    ASSERT_FALSE(texts.empty());
    // Only the first text is compared: 843 also rolls for its stock and no seed is set, so what
    // follows it may vary.
    EXPECT_EQ(texts[0], u"L95500 L97");

    Prepare({4614}, {{425, 4}});
    Probe(841).OnImpact();
    // The grant comes from skill 4614, but the popup carries the name of 4615. The whole list is
    // compared, since no other popup belongs to this case.
    EXPECT_EQ(Popups(), (std::vector<std::u16string>{u"S4615 L99"}));
}

// 850 switches the stance: on with value 1 and no turns through AddBuff (its gain rules run), off by a clear with
// one popup naming the value it had; any non-zero value counts as held.
TEST_F(Character42RulesTest, StanceToggles) {
    // buff44After shows whether the gain rules ran: with 4153 switching on leaves buff 44 at 10,
    // while switching off with the same skill leaves it at 0.
    struct Case {
        std::vector<int> skills;
        int64_t before;
        int64_t after;
        std::vector<std::u16string> popups;
        int64_t buff44After;
    };
    // In the expected texts the buff's name and its former value stand side by side, so B4291 is
    // B429 with value 1, and B429-3 is the same buff with value -3.
    const Case cases[] = {
        {{}, 0, 1, {}, 0},
        {{4153}, 0, 1, {u"S4153 L99"}, 10},
        {{4153}, 1, 0, {u"B4291 L97"}, 0},
        {{}, -3, 0, {u"B429-3 L97"}, 0},
    };
    NameThings({4153}, {429});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Prepare(c.skills, {{429, c.before}});
        SetBuff(0, 44, 0);
        // Seven turns are given to a held stance so that the later check for 0 proves the clear
        // removes the turns too, not just the value.
        Buff(0, 429).turns = c.before ? 7 : 0;
        Probe(850).OnImpact();
        EXPECT_EQ(Buff(0, 429).value, c.after);
        EXPECT_EQ(Buff(0, 429).turns, 0);
        EXPECT_EQ(Popups(), c.popups);
        EXPECT_EQ(Buff(0, 44).value, c.buff44After);
    }
    // Cast twice: back to the first state.
    Prepare({}, {});
    // Each Probe builds a new spell, so the state that makes the second impact switch off again
    // lies in buff 429 and not in the spell object.
    Probe(850).OnImpact();
    Probe(850).OnImpact();
    EXPECT_EQ(Buff(0, 429).value, 0);
}

// The battle's gates of the spells that need stocks, by stocks, skills and the buffs of character 43.
TEST_F(Character42RulesTest, UsabilityGates) {
    // usable is the result of CheckSpellUsable: 0 lets the spell through and -1 refuses it.
    struct Case {
        int id;
        std::vector<int> skills;
        Buffs actor;
        int usable;
    };
    // The limits differ by stock: 842 needs two of 425, whereas 846 accepts 427 at 0 and refuses
    // -1, matching an impact that spends from 0 down to -1. For 848 a 425 of 1 beside 2 and 2 is
    // refused, but buff 433 or skill 4180 lets it pass, and 4177 lets 425 at 4 pass alone. 850
    // needs no stock.
    const Case cases[] = {
        {842, {}, {{425, 1}}, -1},
        {842, {}, {{425, 2}}, 0},
        {844, {}, {{426, 1}}, -1},
        {845, {}, {{425, 1}, {426, 0}}, -1},
        {845, {}, {{425, 1}, {426, 1}}, 0},
        {846, {}, {{427, -1}}, -1},
        {846, {}, {{427, 0}}, 0},
        {847, {}, {{426, -1}}, -1},
        {848, {4177}, {{425, 4}}, 0},
        {848, {}, {{425, 1}, {426, 1}, {427, 1}, {431, 1}}, -1},
        {848, {}, {{425, 1}, {426, 2}, {427, 2}}, -1},
        {848, {}, {{425, 1}, {426, 2}, {427, 2}, {433, 1}}, 0},
        {848, {4180}, {{425, 1}, {426, 2}, {427, 2}}, 0},
        {851, {}, {{427, -1}}, -1},
        {853, {}, {{427, 0}}, 0},
        {854, {}, {{427, 1}}, -1},
        {854, {}, {{427, 2}}, 0},
        {850, {}, {{425, -1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Prepare(c.skills, c.actor);
        // Buffs the row sets itself are left out of this clearing, or the cases about 431 and 433
        // would lose the value they depend on.
        for (int b : {431, 433})
            if (!c.actor.count(b)) SetBuff(0, b, 0);
        // With costs and cast-turn limits at zero they can't cause a refusal, so a -1 points to
        // the stock gate. The probe is reached through currentSpell afterwards, which is the
        // object the battle checks.
        Probe(c.id).mpCost = 0;
        battle->currentSpell->tpCost = 0;
        battle->currentSpell->castTurnMultiple = 0;
        battle->currentSpell->castTurnMin = 0;
        EXPECT_EQ(battle->CheckSpellUsable(), c.usable);
    }
}

} // namespace
