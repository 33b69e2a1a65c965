// Character 18's rules: the entries its constructors add by the acting character's skills, the two counters it
// fills and spends, the rewards for lowered accuracy and modifiers, the heals, and the acts of a fallen member
// (the last strike's share and fall, the save for TP, and the battle's queue that stops their chain), on a small
// battle of character 18 in slot 0 with two more front members and enemies in slots 12 and 13.
#include "spells/c17_18/Character18.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace character18;
using spelltest::Entry;

constexpr int kHealer = 18;

class Character18RulesTest : public spelltest::SpellGroupTest {
protected:
    Character18RulesTest() : SpellGroupTest("character18_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        NameThings({2952, 2960, 2963, 2964, 2965, 2966, 2967, 2968, 2970, 2974, 2978, 2979, 2980, 2986}, {});
        actor = Member(0, kHealer, 1000, 1000);
        Member(1, 1, 1000, 500);
        Member(2, 2, 1000, 1000);
        Member(5, 3);
        Enemy(12);
        Enemy(13);
        Teach({});
        Act(0, kHealer, 12);
    }
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(kHealer, skills); }
    // A plain spell of the id as the current action, built the way the class builds itself.
    CSpell& Built(int spellId) {
        CSpell& s = Spell(spellId);
        Construct(s, spellId, 1, battle);
        return s;
    }
    void ClearAction() {
        for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
            battle->pendingDamage[i] = 0;
            battle->targetFlags[i] = 0;
            battle->koFlags[i] = 0;
        }
    }
    int PopupCount() const { return static_cast<int>(Popups().size()); }
    // The one popup showing: its text, its colour {red, green, blue}, and over which slot (its place jitters from 80
    // pixels left to 160 right and from 50 up to 100 down).
    void ExpectShown(const std::u16string& text, const std::vector<int>& colour, int slot) const {
        for (const PopupText& popup : system->popupTexts)
            if (popup.timer >= 1) {
                EXPECT_EQ(std::u16string(popup.text), text);
                EXPECT_EQ((std::vector<int>{popup.red, popup.green, popup.blue}), colour);
                const int dx = popup.x - CGameSystem::SlotScreenX(slot), dy = popup.y - CGameSystem::SlotScreenY(slot);
                EXPECT_TRUE(dx >= -80 && dx <= 160 && dy >= -50 && dy <= 100) << dx << ", " << dy;
            }
    }
    // Every live popup stands over the slot (its place jitters as in ExpectShown).
    void ExpectPopupsOver(int slot) const {
        for (const PopupText& popup : system->popupTexts)
            if (popup.timer >= 1) {
                const int dx = popup.x - CGameSystem::SlotScreenX(slot), dy = popup.y - CGameSystem::SlotScreenY(slot);
                EXPECT_TRUE(dx >= -80 && dx <= 160 && dy >= -50 && dy <= 100) << dx << ", " << dy;
            }
    }
    // The queued actions, as {spell, actor, target}.
    std::vector<std::vector<int>> Queue() const {
        std::vector<std::vector<int>> out;
        for (const BattleAction& a : battle->actionQueue)
            if (a.spellId != 0) out.push_back({a.spellId, a.actorSlot, a.targetSlot});
        return out;
    }

    CUnit* actor = nullptr;
};

std::vector<Entry> Stats(int amount) {
    std::vector<Entry> out;
    for (int id = 40; id <= 46; ++id)
        out.push_back({id, amount, 0, 10000});
    return out;
}

TEST_F(Character18RulesTest, ConstructorsFollowTheActorsSkills) {
    struct Case {
        int spellId, actorUnitId;
        std::vector<int> skills;
        int cutIn;
        std::vector<Entry> entries;
    };
    std::vector<Entry> both = Stats(6);
    both.push_back({89, -10, 1, 10000});
    both.push_back({90, 10, 1, 10000});
    const Case cases[] = {
        {361, kHealer, {}, CUTIN_NONE, {}},
        {361, kHealer, {2971}, CUTIN_NONE, {{12, 16000, 0, 48}}},
        {361, 101, {2971}, CUTIN_NONE, {}},
        {362, kHealer, {}, CUTIN_NONE, {{45, -10, 0, 60}}},
        {362, kHealer, {2969}, CUTIN_NONE, {{45, -10, 0, 60}, {352, 5, 0, 10000}}},
        {362, 101, {2969}, CUTIN_NONE, {{45, -10, 0, 60}}},
        {363, kHealer, {2963, 2964}, CUTIN_NONE, {}},
        {364, kHealer, {2959}, CUTIN_MEDIUM, {{89, 12, 0, 10000}}},
        {365, kHealer, {2985}, CUTIN_MEDIUM, {{90, -12, 0, 10000}}},
        {365, 101, {2985}, CUTIN_MEDIUM, {}},
        {366, kHealer, {2982}, CUTIN_MEDIUM, {}},
        {367, kHealer, {}, CUTIN_NONE, {}},
        {367, kHealer, {2975}, CUTIN_NONE, Stats(6)},
        {367, kHealer, {2976}, CUTIN_NONE, {{89, -10, 1, 10000}, {90, 10, 1, 10000}}},
        {367, kHealer, {2975, 2976}, CUTIN_NONE, both},
        {368, kHealer, {2977}, CUTIN_NONE, {}},
        {369, kHealer, {2980}, CUTIN_NONE, Stats(24)},
        {379, kHealer, {}, CUTIN_MEDIUM, Stats(33)},
        {379, kHealer, {2973}, CUTIN_MEDIUM, Stats(50)},
        {379, 101, {2973}, CUTIN_MEDIUM, Stats(33)},
    };
    for (const Case& c : cases) {
        Teach(c.skills);
        battle->actorUnitId = c.actorUnitId;
        CSpell& s = Built(c.spellId);
        SCOPED_TRACE(std::to_string(c.spellId) + " actor " + std::to_string(c.actorUnitId));
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        EXPECT_EQ(s.spellId, c.spellId);
        spelltest::ExpectEffects(s, c.entries);
    }
}

// The gates of the battle and the spends of the impacts, with the counters' caps; a counter that would drop below
// 1 is cleared with its turns.
TEST_F(Character18RulesTest, CountersGateAndAreSpent) {
    using Rule = void (*)(CSpell&);
    struct Case {
        int spellId;
        Rule rule;
        int buffId;
        std::vector<int> skills;
        int held, usable, left;
    };
    const Case cases[] = {
        {363, &HeavyStrikeRules, 352, {}, 9, -1, 0},
        {363, &HeavyStrikeRules, 352, {}, 10, 0, 0},
        {363, &HeavyStrikeRules, 352, {}, 66, 0, 56},
        {364, &AccuracyBreakRules, 352, {}, 24, -1, 0},
        {364, &AccuracyBreakRules, 352, {}, 25, 0, 0},
        {364, &AccuracyBreakRules, 352, {}, 40, 0, 15},
        {365, &LoweredModifierBonus, 353, {}, 31, -1, 0},
        {365, &LoweredModifierBonus, 353, {}, 32, 0, 0},
        {365, &LoweredModifierBonus, 353, {}, 100, 0, 68},
        {369, &StockSpend, 353, {}, 15, -1, 0},
        {369, &StockSpend, 353, {}, 16, 0, 0},
        {369, &StockSpend, 353, {2981}, 50, 0, 34},
    };
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearAction();
        SetBuff(0, c.buffId, c.held, 2);
        SCOPED_TRACE(std::to_string(c.spellId) + " holding " + std::to_string(c.held));
        Spell(c.spellId);
        EXPECT_EQ(battle->CheckSpellUsable(), c.usable);
        c.rule(Built(c.spellId));
        EXPECT_EQ(Buff(0, c.buffId).value, c.left);
        if (c.left == 0) {
            EXPECT_EQ(Buff(0, c.buffId).turns, 0);
        }
    }
    struct Cap {
        int buffId;
        std::vector<int> skills;
        int cap;
    };
    for (const Cap& c : {Cap{352, {}, 66}, Cap{352, {2957}, 100}, Cap{353, {}, 100}, Cap{353, {2958}, 150}}) {
        Teach(c.skills);
        SetBuff(0, c.buffId, 60);
        battle->AddBuff(0, c.buffId, 200, 0, 1);
        EXPECT_EQ(Buff(0, c.buffId).value, c.cap) << c.buffId;
    }
}

// 361, 362 and 363 raise the pending damage of qualifying units; popups at the slot (12) or at the actor (0).
TEST_F(Character18RulesTest, StrikesRewardTagsAndLoweredAccuracy) {
    using Rule = void (*)(CSpell&);
    struct Case {
        const char* label;
        int spellId;
        Rule rule;
        std::vector<int> skills;
        int tag5, acc, turnCount;
        int64_t damage, expected;
        int popups, popupSlot;
    };
    const Case cases[] = {
        {"361 tagged", 361, &TaggedBonus, {2970}, 1, 0, 1, 100, 150, 1, 12},
        {"361 one stays one", 361, &TaggedBonus, {2970}, 1, 0, 1, 1, 1, 1, 12},
        {"361 untagged", 361, &TaggedBonus, {2970}, 0, 0, 1, 100, 100, 0, 12},
        {"361 heal left alone", 361, &TaggedBonus, {2970}, 1, 0, 1, -100, -100, 0, 12},
        {"361 no skill", 361, &TaggedBonus, {}, 1, 0, 1, 100, 100, 0, 12},
        {"362 acc -50", 362, &LoweredAccuracyBonus, {2968}, 0, -50, 1, 100, 150, 1, 12},
        {"362 missed", 362, &LoweredAccuracyBonus, {2968}, 0, -50, 1, 0, 0, 0, 12},
        {"362 raised acc", 362, &LoweredAccuracyBonus, {2968}, 0, 20, 1, 100, 100, 0, 12},
        {"363 turn 9", 363, &HeavyStrikeRules, {2963}, 0, 0, 9, 10, 25, 1, 0},
        {"363 turn 9 of 3", 363, &HeavyStrikeRules, {2963}, 0, 0, 18, 3, 7, 1, 0},
        {"363 turn 0 counts", 363, &HeavyStrikeRules, {2963}, 0, 0, 0, 10, 25, 1, 0},
        {"363 turn 10", 363, &HeavyStrikeRules, {2963}, 0, 0, 10, 10, 10, 0, 0},
        {"363 acc -10 doubled", 363, &HeavyStrikeRules, {2964}, 0, -10, 1, 100, 120, 1, 0},
        {"363 both", 363, &HeavyStrikeRules, {2963, 2964}, 0, -10, 9, 100, 300, 2, 0},
    };
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearAction();
        SetBuff(0, 352, 66);
        actor->turnCount = c.turnCount;
        battle->units[12]->tags[5] = c.tag5;
        SetBuff(12, 45, c.acc);
        battle->pendingDamage[12] = c.damage;
        c.rule(Built(c.spellId));
        EXPECT_EQ(battle->pendingDamage[12], c.expected) << c.label;
        EXPECT_EQ(PopupCount(), c.popups) << c.label;
        SCOPED_TRACE(c.label);
        ExpectPopupsOver(c.popupSlot);
    }
}

// 362's cast takes half of buff 352 into power[1], at most 33.
TEST_F(Character18RulesTest, CounterRaisesThePowerOfTheCast) {
    struct Case {
        std::vector<int> skills;
        int64_t held;
        int gain;
    };
    // A counter past the 32-bit range whose low 32 bits read as 1.
    constexpr int64_t kHuge = (int64_t{1} << 32) + 1;
    const Case cases[] = {{{2967}, 1, 0},    {{2967}, 2, 1},      {{2967}, 3, 1}, {{2967}, 66, 33},
                          {{2967}, 100, 33}, {{2967}, kHuge, 33}, {{}, 66, 0}};
    for (const Case& c : cases) {
        Teach(c.skills);
        SetBuff(0, 352, c.held);
        CSpell& s = Built(362);
        const int before = s.power[1];
        CounterPower(s);
        EXPECT_EQ(s.power[1] - before, c.gain) << c.held;
        EXPECT_EQ(PopupCount(), c.gain > 0 ? 1 : 0) << c.held;
        ExpectPopupsOver(0);
        EXPECT_EQ(Buff(0, 352).value, c.held);
    }
}

// 363 with skill 2965 moves a fifth of each raised modifier of 5 or more off the target, and with 2966 hands it to
// every front member.
TEST_F(Character18RulesTest, HeavyStrikeTakesAFifthOfRaisedModifiers) {
    struct Case {
        std::vector<int> skills;
        int64_t damage;
        int64_t raised, left, gained;
        int popups;
    };
    // A lowering past the 32-bit range whose low 32 bits read as 10.
    constexpr int64_t kDeep = -(int64_t{1} << 32) + 10;
    const Case cases[] = {{{2965}, 100, 4, 4, 0, 0},         {{2965}, 100, 9, 8, 0, 1},
                          {{2965, 2966}, 100, 9, 8, 1, 1},   {{2965, 2966}, 100, 100, 80, 20, 1},
                          {{2965, 2966}, 0, 100, 100, 0, 0}, {{2965, 2966}, 100, kDeep, kDeep, 0, 0}};
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearAction();
        SetBuff(0, 352, 66);
        for (int slot : {0, 1, 2})
            SetBuff(slot, 40, 0);
        SetBuff(12, 40, c.raised);
        battle->pendingDamage[12] = c.damage;
        HeavyStrikeRules(Built(363));
        EXPECT_EQ(Buff(12, 40).value, c.left) << c.raised;
        for (int slot : {0, 1, 2})
            EXPECT_EQ(Buff(slot, 40).value, c.gained) << c.raised << " slot " << slot;
        EXPECT_EQ(PopupCount(), c.popups) << c.raised;
        ExpectPopupsOver(12);
    }
}

// 364 with skill 2960 lowers buff 55 of hit enemies by a tenth of an ACC lowering of 20 or more.
TEST_F(Character18RulesTest, AccuracyBreakDeepensDeepLowerings) {
    struct Case {
        std::vector<int> skills;
        int flag, acc, extra, extraAfter;
    };
    const Case cases[] = {
        {{2960}, 100, -19, 0, 0},    {{2960}, 100, -25, 0, -2}, {{2960}, 100, -25, -10, -10},
        {{2960}, 100, -25, -9, -11}, {{2960}, -1, -25, 0, 0},   {{}, 100, -25, 0, 0},
    };
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearAction();
        SetBuff(0, 352, 66);
        battle->targetFlags[12] = c.flag;
        SetBuff(12, 45, c.acc, 3);
        SetBuff(12, 55, c.extra, 3);
        AccuracyBreakRules(Built(364));
        EXPECT_EQ(Buff(12, 55).value, c.extraAfter) << c.acc << "/" << c.extra << "/" << c.flag;
        EXPECT_EQ(PopupCount(), 0);
    }
}

// 365 with skill 2986: the lowering of the highest-numbered lowered modifier b adds b / 3 + 12 percent.
TEST_F(Character18RulesTest, LoweredModifiersAddDamage) {
    struct Case {
        std::vector<int> skills;
        std::vector<std::pair<int, int64_t>> lowered;
        int64_t damage, expected;
    };
    const Case cases[] = {
        {{2986}, {{40, -30}, {46, -6}}, 100, 114},
        {{2986}, {{40, -30}}, 100, 122},
        {{2986}, {{41, -20}, {43, -10}}, 100, 115},
        {{2986}, {{40, 30}}, 100, 100},
        {{2986}, {}, 100, 100},
        {{}, {{40, -30}}, 100, 100},
        {{2986}, {{40, -30}}, -100, -100},
        {{2986}, {{40, INT64_MIN}}, 100, INT64_MAX / 3 + 12 + 100},
    };
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearAction();
        SetBuff(0, 353, 100);
        for (int id = 40; id <= 46; ++id)
            SetBuff(12, id, 0);
        for (const auto& [id, value] : c.lowered)
            SetBuff(12, id, value);
        battle->pendingDamage[12] = c.damage;
        LoweredModifierBonus(Built(365));
        EXPECT_EQ(battle->pendingDamage[12], c.expected) << c.lowered.size();
        EXPECT_EQ(PopupCount(), c.expected != c.damage ? 1 : 0);
        ExpectPopupsOver(12);
    }
}

// 366: a tenth of the positive pending damage heals each other occupied front slot, which is marked; the actor
// falls whatever its HP. Reserve slots and the actor's own slot get nothing.
TEST_F(Character18RulesTest, LastStrikeSharesItsDamageAndFalls) {
    struct Case {
        int64_t enemy, second, front1;
        int64_t front1After, front2After;
    };
    const Case cases[] = {
        {1234, 0, 0, -123, -123},    {9, 0, 0, 0, 0},          {0, 0, 0, 0, 0}, {1000, 234, 0, -123, -123},
        {1000, -500, 0, -100, -100}, {1000, 0, 50, -55, -105},
    };
    for (const Case& c : cases) {
        ClearAction();
        actor->hp = 700;
        battle->pendingDamage[12] = c.enemy;
        battle->pendingDamage[13] = c.second;
        battle->pendingDamage[1] = c.front1;
        LastStrikeShare(Built(366));
        EXPECT_EQ(battle->pendingDamage[1], c.front1After) << c.enemy;
        EXPECT_EQ(battle->pendingDamage[2], c.front2After) << c.enemy;
        EXPECT_EQ((std::vector<int>{battle->targetFlags[0], battle->targetFlags[1], battle->targetFlags[2],
                                    battle->targetFlags[3], battle->targetFlags[5]}),
                  (std::vector<int>{0, 1, 1, 0, 0}));
        EXPECT_EQ(battle->pendingDamage[0], 0);
        EXPECT_EQ(battle->pendingDamage[5], 0);
        EXPECT_EQ(actor->hp, 0);
        EXPECT_EQ(battle->koFlags[0], 1);
    }
}

// 367 heals a share of the target's max HP and, with skill 2952, fills buff 353 (a fifth more with 2962).
TEST_F(Character18RulesTest, MendHealsByMaxHpAndFillsTheStock) {
    struct Case {
        std::vector<int> skills;
        int64_t pending, expected;
        int stock;
    };
    const Case cases[] = {
        {{}, 0, -110, 0},
        {{2976}, -50, -200, 0},
        {{2952}, 0, -110, 22},
        {{2952, 2962}, 0, -110, 26},
        {{2952, 2962, 2976}, 100, -50, 36},
    };
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearAction();
        SetBuff(0, 353, 0);
        Act(0, kHealer, 1); // max HP 500
        battle->pendingDamage[1] = c.pending;
        MendRules(Built(367));
        EXPECT_EQ(battle->pendingDamage[1], c.expected) << c.pending;
        EXPECT_EQ(Buff(0, 353).value, c.stock) << c.pending;
    }
}

// 368 trades share percent of the spell's own change for share percent of max HP; 2977 grows the share with the
// stock; 2978 and 2979 ease the actor's ailments and lowerings by v / 2 + 10 percent.
TEST_F(Character18RulesTest, RestoreTradesAndEases) {
    struct Case {
        std::vector<int> skills;
        int64_t stock;
        int target;
        int64_t pending, expected;
        int ailment, ailmentAfter, lowering, loweringAfter, popups;
        int64_t stockAfter;
    };
    const Case cases[] = {
        {{}, 0, 1, -1000, -780, 0, 0, 0, 0, 0, 0},
        {{2977}, 2, 2, 200, -328, 0, 0, 0, 0, 0, 2},
        {{2977}, 99, 2, 0, -770, 0, 0, 0, 0, 0, 99},
        {{2977}, 150, 2, 0, -940, 0, 0, 0, 0, 0, 150},
        {{2978}, 1, 2, 0, -440, 5, 5, 0, 0, 1, 1},
        {{2979}, 30, 2, 0, -440, 0, 0, -20, -15, 1, 30},
        {{2979}, 30, 2, 0, -440, 0, 0, 20, 20, 0, 30},
        {{2978, 2979}, 0, 2, 0, -440, 5, 5, -20, -20, 0, 0},
        {{2952}, 0, 2, 0, -440, 0, 0, 0, 0, 0, 44},
        {{2952, 2962}, 0, 2, 0, -440, 0, 0, 0, 0, 0, 52},
        {{2952, 2962, 2977}, 99, 2, 0, -770, 0, 0, 0, 0, 0, 100},
        // The share of the spell's own healing truncates on its own: -1001 keeps 1001 - 440.
        {{}, 0, 1, -1001, -781, 0, 0, 0, 0, 0, 0},
        // A stock at the top of its range: each step stops at the end of the range.
        {{2977}, INT64_MAX, 2, -1000, -1000, 0, 0, 0, 0, 0, INT64_MAX},
    };
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearAction();
        SetBuff(0, 353, c.stock);
        SetBuff(0, 10, c.ailment, 3);
        SetBuff(0, 41, c.lowering, 3);
        Act(0, kHealer, c.target);
        battle->pendingDamage[c.target] = c.pending;
        RestoreRules(Built(368));
        SCOPED_TRACE(std::to_string(c.stock) + " / " + std::to_string(c.pending));
        EXPECT_EQ(battle->pendingDamage[c.target], c.expected);
        EXPECT_EQ(Buff(0, 10).value, c.ailmentAfter);
        EXPECT_EQ(Buff(0, 41).value, c.loweringAfter);
        EXPECT_EQ(Buff(0, 41).turns, 3);
        EXPECT_EQ(PopupCount(), c.popups);
        EXPECT_EQ(Buff(0, 353).value, c.stockAfter);
    }
}

// 369: the cast adds an eighth of the stock to the seven raises with skill 2980; the impact's MP with 2981.
TEST_F(Character18RulesTest, StockRaisesAndBuysMp) {
    struct Case {
        std::vector<int> skills;
        int stock, amount, castPopups;
        int64_t mpGained;
        int impactPopups;
    };
    const Case cases[] = {
        {{}, 100, 24, 0, 0, 0},    {{2980}, 7, 24, 0, 0, 0},  {{2980}, 8, 25, 1, 0, 0},   {{2980}, 100, 36, 1, 0, 0},
        {{2981}, 35, 24, 0, 0, 0}, {{2981}, 36, 24, 0, 1, 1}, {{2981}, 115, 24, 0, 4, 1},
    };
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearAction();
        SetBuff(0, 353, c.stock);
        Act(0, kHealer, 1);
        battle->units[1]->mp = 0;
        CSpell& s = Built(369);
        StockedRaise(s);
        for (int id = 40; id <= 46; ++id)
            EXPECT_EQ(s.effects[id].amount, c.amount) << c.stock;
        EXPECT_EQ(PopupCount(), c.castPopups) << c.stock;
        // The cast's popup: the skill's name and line 99 in cyan over the actor.
        if (c.castPopups) ExpectShown(u"S2980 L99", {175, 255, 255}, 0);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
        Teach(c.skills);
        StockSpend(s);
        EXPECT_EQ(battle->units[1]->mp, c.mpGained) << c.stock;
        EXPECT_EQ(PopupCount(), c.impactPopups) << c.stock;
        // The impact's: line 96 and the MP in green over the target.
        if (c.impactPopups) ExpectShown(u"L96 " + Digits(static_cast<int>(c.mpGained)), {50, 255, 200}, 1);
    }
}

// 379: skill 2974 and 12 TP save the actor (healed whole, flagged, TP spent); otherwise it is knocked out.
TEST_F(Character18RulesTest, LastStandSavesForTp) {
    struct Case {
        std::vector<int> skills;
        int64_t tp;
        bool saved;
        int64_t tpAfter;
    };
    const Case cases[] = {{{2974}, 12, true, 0}, {{2974}, 30, true, 18}, {{2974}, 11, false, 11}, {{}, 30, false, 30}};
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearAction();
        actor->tp = c.tp;
        battle->pendingDamage[0] = 300;
        Act(0, kHealer, 0);
        LastStand(Built(379));
        EXPECT_EQ(battle->targetFlags[0], c.saved ? 1 : 0) << c.tp;
        EXPECT_EQ(battle->pendingDamage[0], c.saved ? -1000 : 300) << c.tp;
        EXPECT_EQ(battle->koFlags[0], c.saved ? 0 : 1) << c.tp;
        EXPECT_EQ(actor->tp, c.tpAfter) << c.tp;
        EXPECT_EQ(PopupCount(), c.saved ? 1 : 0) << c.tp;
    }
}

// The battle queues 366 for a fallen member with skill 2982 and 48 MP, 379 with 2972; neither after 379, no 366
// after 366, so a member who has both strikes once, stands once and then stays down.
TEST_F(Character18RulesTest, FallenMemberActsOnceThenStaysDown) {
    struct Case {
        std::vector<int> skills;
        int64_t mp;
        int closing;
        std::vector<std::vector<int>> queued;
    };
    const Case cases[] = {
        {{2982}, 48, 10, {{366, 0, 5}}},        {{2982}, 47, 10, {}},        {{2982, 2972}, 47, 10, {{379, 0, 0}}},
        {{2982, 2972}, 48, 366, {{379, 0, 0}}}, {{2982, 2972}, 48, 379, {}}, {{2972}, 0, 379, {}},
    };
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearAction();
        for (BattleAction& a : battle->actionQueue)
            a = {};
        actor->mp = c.mp;
        Built(c.closing);
        battle->actorSlot = 5;
        battle->koFlags[0] = 1;
        battle->ApplyRescueRules();
        EXPECT_EQ(Queue(), c.queued) << c.closing << " mp " << c.mp;
        EXPECT_EQ(battle->koFlags[0], c.queued.empty() ? 1 : 0);
    }
}

// Through the battle itself, seeded: the fallen member strikes once with 366 at the enemy that felled it, its share
// heals the other front members, it is down again at the close and nothing more is queued for it.
TEST_F(Character18RulesTest, TheBattleRunsTheLastStrikeOnceAndTheChainStops) {
    system->skipHitStop = 1;
    system->autoAdvanceBattle = 1;
    system->battleSpeedUp = 0;
    plat::SeedRand(7);
    Teach({2982});
    ClearAction();
    for (BattleAction& a : battle->actionQueue)
        a = {};
    battle->spellData->range[366] = 0; // the chosen unit alone
    actor->mp = 48;
    actor->hp = 0;
    actor->stats[STAT_ATK] = 500;
    actor->stats[STAT_MAG] = 500;
    actor->stats[STAT_ACC] = 500;
    battle->units[1]->hp = 100;
    Built(10);
    battle->actorSlot = 12;
    battle->koFlags[0] = 1;
    battle->ApplyRescueRules();
    ASSERT_EQ(Queue(), (std::vector<std::vector<int>>{{366, 0, 12}}));
    ASSERT_EQ(battle->UpdateWait(), CBattle::WAIT_ACTION_STARTED);
    ASSERT_EQ(battle->currentSpell->spellId, 366);
    const int64_t enemyHp = battle->units[12]->hp;
    int impactAt = 0;
    for (int f = 1; f <= 400 && battle->state == BATTLE_ACTION; ++f) {
        ++system->frameCounter;
        battle->Update();
        if (!impactAt && battle->animateResult >= ANIMATE_IMPACT) impactAt = f;
    }
    EXPECT_EQ(impactAt, 48);
    EXPECT_NE(battle->state, BATTLE_ACTION);
    EXPECT_LT(battle->units[12] ? battle->units[12]->hp : 0, enemyHp);
    EXPECT_GT(battle->units[1]->hp, 100);
    EXPECT_EQ(actor->hp, 0);
    EXPECT_TRUE(Queue().empty());
}

} // namespace
