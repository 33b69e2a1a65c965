// The middle block of the turn-start passives: skills 2708 to 3653, the marks and the stances.
#include "battle/TurnStartPassives.h"

using namespace turnstartpassives;

namespace {

// A mark one placer puts on one side: the chance of the placer's skill, the slots it draws from, the marks that make a
// slot ineligible, and the tries in order, each enabled by a buff of the placer.
struct MarkTry {
    int enabler, chance, mark;
    bool halfMag; // the mark carries half the placer's effective MAG
};
struct MarkRule {
    int skill;
    Tiered chance;
    int first, count;
    int blocking[4];  // 0 ends
    MarkTry tries[4]; // enabler 0 ends
    Colour colour;
};
const MarkRule kEnemyMarks{2818,
                           {20, {{2819, 26}, {2820, 33}}},
                           SLOT_ENEMY_FIRST,
                           5,
                           {337, 339, 341, 342},
                           {{304, 20, 337, false}, {306, 25, 339, false}, {308, 30, 341, true}, {309, 35, 342, false}},
                           kRose};
const MarkRule kPartyMarks{2821,
                           {20, {{2822, 26}, {2823, 33}}},
                           0,
                           4,
                           {338, 340, 343},
                           {{305, 20, 338, false}, {307, 25, 340, false}, {310, 15, 343, false}},
                           kCyan};
// Every eligible draw succeeds with at least 15 %, so this bound is never met in play; it only keeps a broken buff
// table from hanging the turn.
constexpr int kMaxMarkDraws = 100000;

void PlaceMark(const Turn& t, const MarkRule& rule) {
    CBattle& battle = t.battle;
    if (!t.Has(rule.skill) || !Chance(t.Pick(rule.chance))) return;
    t.SkillPopup(t.slot, kSkillWhite, rule.skill);
    int64_t enabled[4] = {};
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        enabled[i] = rule.tries[i].enabler != 0 ? t.Value(rule.tries[i].enabler) : 0;
        any = any || enabled[i] >= 1;
    }
    auto eligible = [&](int s) {
        if (!battle.units[s]) return false;
        for (int b : rule.blocking)
            if (b != 0 && battle.units[s]->buffs[b].value != 0) return false;
        return true;
    };
    bool someEligible = false;
    for (int s = rule.first; s < rule.first + rule.count; ++s)
        someEligible = someEligible || eligible(s);
    if (!any || !someEligible) return;
    for (int draw = 0; draw < kMaxMarkDraws; ++draw) {
        const int s = rule.first + plat::Rand(rule.count - 1);
        if (!eligible(s)) continue;
        for (int i = 0; i < 4; ++i) {
            const MarkTry& tr = rule.tries[i];
            if (tr.enabler == 0 || enabled[i] < 1 || !Chance(tr.chance)) continue;
            const int64_t amount = tr.halfMag ? battle.GetStat(t.slot, STAT_MAG, 1, 1, 1) / 2 : 1;
            t.AddAt(s, tr.mark, amount);
            t.BuffPopup(s, rule.colour, u"%s %s", tr.mark, kTextActed);
            return;
        }
    }
}

// A skill's tiered factor times the stacks of a buff raises another buff.
struct ScaledGrantRow {
    int skill, stacks;
    Tiered factor;
    int buff;
};
const ScaledGrantRow kScaledGrants[] = {{3252, 365, {5, {{3253, 7}, {3254, 8}}}, 41},
                                        {3256, 366, {4, {{3257, 5}, {3258, 6}}}, 80},
                                        {3260, 367, {8, {{3261, 10}, {3262, 12}}}, 90}};

// A stance buff may strike (at a random enemy) or tend its holder, then may wear off by one.
struct StanceRow {
    int buff;
    Tiered chance;
    int strikeSpell, selfSpell;
};
const StanceRow kStances[] = {{378, {30, {{3554, 40}, {3555, 50}}}, 619, 617},
                              {380, {30, {{3562, 40}, {3563, 50}}}, 618, 616}};

// The rules read whole buff values; only the mark count (8), the count of bound enemies (20) and the front row's bound
// test (21) count through GetBuff.
void MiddleBlock(const Turn& t) {
    CBattle& battle = t.battle;
    const int slot = t.slot;

    // 1
    t.Grant(2708, {4, {{2709, 7}, {2710, 10}}}, {331}, kSkillWhite);
    // 2
    if (t.Value(332) >= 1) {
        const bool up = t.Has(2720);
        const int a = up ? 3 : 2, cap = up ? 24 : 16;
        for (int b = 50; b <= 54; ++b)
            if (t.Value(b) < cap) t.Add(b, a);
    }
    // 3
    t.ChanceGrant(2751, {10, {{2752, 15}, {2753, 20}, {2754, 25}}}, 333, kBuffWhite);
    // 4
    if (t.Has(2764) && t.Value(335) >= 1) {
        t.HealPercent(15);
        t.Mp(8);
        t.SkillPopup(slot, kSkillWhite, 2764);
    }
    // 5
    if (const int e = battle.GetSpecialEffect(slot, 68); e >= 1 && Chance(e)) {
        t.Mp(8);
        t.EffectPopup(kWhite, 68, u"%s %s");
    }
    // 6: the mark of buff 338.
    if (const int64_t v = t.Value(338); v >= 1) {
        t.Mp(MulSaturate64(v, t.Has(2802) ? 6 : 4));
        t.Add(41, MulSaturate64(v, 8));
        t.Add(43, MulSaturate64(v, 8));
        if (t.Has(2802) && Chance(50)) t.Add(44, MulSaturate64(v, 12));
        t.BuffPopup(slot, kWhite, u"%s %s", 338, kTextActed);
    }
    // 7: the mark of buff 341 costs HP, never the last point, and is not counted.
    if (const int64_t v = t.Value(341); v >= 1) {
        if (CUnit* self = t.Self()) {
            self->hp = AddSaturate64(self->hp, -v);
            if (self->hp <= 0) self->hp = 1;
        }
        t.BuffPopup(slot, kWhite, u"%s %s", 341, kTextActed);
    }
    // 8: the marks on the field, the turn's unit included.
    if (t.Has(2817)) {
        int64_t n = 0;
        for (int s = 0; s < UNIT_SLOT_COUNT; ++s)
            for (int b = 337; b <= 343; ++b)
                n += battle.GetBuff(s, b) >= 1 ? 1 : 0;
        battle.AddBuff(slot, 89, -3 * n, 1, 0);
        battle.AddBuff(slot, 90, 5 * n, 1, 0);
        t.SkillPopup(slot, kSkillWhite, 2817);
    }
    // 9, 10
    PlaceMark(t, kEnemyMarks);
    PlaceMark(t, kPartyMarks);
    // 11: the kinds of mark held anywhere.
    if (t.Has(2829)) {
        int n = 0;
        for (int b = 337; b <= 343; ++b)
            n += battle.MaxUnitBuff(b) >= 1 ? 1 : 0;
        if (n != 0) {
            t.Add(344, n);
            t.CountPopup(slot, kCyan, u"%s %d %s", 344, n, kTextGained);
        }
    }
    // 12: marks other than 339 wear off (per mille).
    for (int b : {337, 338, 340, 341, 342, 343}) {
        if (t.Value(b) < 1) continue;
        const int64_t p = t.Pick({120, {{2826, 100}, {2827, 80}, {2828, 66}}});
        if (plat::Rand(999) < p) {
            t.Clear(b);
            t.BuffPopup(slot, kWhite, u"%s %s", b, kTextLost);
        }
    }
    // 13
    if (t.Has(2851)) {
        int n = 0;
        t.ForEnemies([&](int e) {
            const int id = battle.units[e]->unitId;
            n += id == 9999 || id == 9998 ? 1 : 0;
        });
        if (n >= 1) {
            t.Add(347, n);
            const bool english = battle.system && battle.system->language == LANG_ENGLISH;
            t.CountPopup(slot, kCyan, english ? u"%s %d %s" : u"%s%d %s", 347, n, kTextGained);
        }
    }
    // 14, 15: each spends one stack of buff 347 and ends once the stack is empty.
    for (int b : {348, 349}) {
        if (t.Value(b) < 1) continue;
        if (t.Value(347) >= 1) t.Add(347, -1);
        if (t.Value(347) <= 0) {
            t.Add(b, -t.Value(b));
            t.BuffPopup(slot, kRose, u"%s %s", b, kTextLost);
        }
    }
    // 16: character 17 borrows the stack of buff 347 as modifiers.
    if (t.Has(2884)) {
        const int64_t stack = t.Value(347);
        const int row = battle.GetPartyRow(17);
        const int64_t a = row == 1 && stack >= 1 ? MulSaturate64(stack, 2) : (row == 2 && stack >= 2 ? stack / 2 : 0);
        if (a != 0) {
            const int target = battle.FindPartyUnit(17);
            for (int b = 40; b <= 46; ++b)
                t.AddAt(target, b, a);
            t.SkillPopup(row == 1 ? target : slot, kSkillCyan, 2884);
        }
    }
    // 17
    if (t.Has(2885)) {
        const int row = battle.GetPartyRow(17);
        if (row == 1 || (row == 2 && Chance(33))) {
            t.Add(347, 1);
            t.SkillPopup(slot, kSkillCyan, 2885);
        }
    }
    // 18, 19
    t.Grant(2983, {4}, {352}, kSkillCyan);
    t.Grant(2984, {7}, {352}, kSkillCyan);
    // 20: the popup has no blank in every language.
    if (t.Has(3004)) {
        int n = 0;
        for (int s = SLOT_ENEMY_FIRST; s < UNIT_SLOT_COUNT; ++s)
            n += battle.GetBuff(s, 12) >= 1 ? 1 : 0;
        if (n >= 1) {
            t.Add(354, n);
            t.CountPopup(slot, kCyan, u"%s%d %s", 354, n, kTextGained);
        }
    }
    // 21: a barrier of 6 % of max HP for the bound; the front-row form only without the own skill.
    if (t.Value(12) >= 1) {
        auto shield = [&](int s, int skill) {
            const int64_t g = MulDivSaturate64(battle.units[s]->stats[STAT_MAX_HP], 6, 100);
            if (t.ValueAt(s, 91) >= g) return;
            t.AddAt(s, 91, g);
            t.SkillPopup(s, kSkillCyan, skill);
        };
        if (t.Has(3017))
            shield(slot, 3017);
        else if (t.FrontHas(3019))
            for (int f = 0; f < kFrontEnd; ++f)
                if (f != slot && battle.GetBuff(f, 12) >= 1) shield(f, 3019);
    }
    // 22
    if (t.Has(3020) && t.Value(12) == 0) {
        t.Add(12, 16000);
        t.SkillPopup(slot, kSkillCyan, 3020);
    }
    // 23..25
    t.Grant(3034, {3, {{3035, 5}, {3036, 6}}}, {40, 41, 42, 43, 44, 45, 46}, kSkillCyan);
    t.Grant(3116, {10, {{3117, 15}, {3118, 20}}}, {357}, kSkillCyan);
    t.Grant(3121, {7, {{3122, 11}, {3123, 14}}}, {358}, kSkillCyan);
    // 26: the first threshold that holds decides; resets the turn count before rules 27 and 28 read it.
    if (CUnit* self = t.Self(); self && t.Has(3165)) {
        const int n = t.Has(3170) ? 10 : t.Has(3169) ? 11 : t.Has(3172) ? 17 : t.Has(3171) ? 14 : 13;
        if (self->turnCount >= n) {
            self->turnCount = 0;
            t.Add(361, 1);
            t.BuffPopup(slot, kCyan, u"%s %s", 361, kTextGained);
        }
    }
    // 27, 28: odd turns raise the front row, even turns the enemies (a negative odd count fires neither).
    if (CUnit* self = t.Self()) {
        const int parity = self->turnCount % 2;
        if (t.Has(3210) && parity == 1) {
            t.ForFront([&](int f) { t.AddAt(f, 80, 4); });
            t.SkillPopup(slot, kSkillCyan, 3210);
        }
        if (t.Has(3211) && parity == 0) {
            t.ForEnemies([&](int e) { t.AddAt(e, 81, 4); });
            t.SkillPopup(slot, kSkillCyan, 3211);
        }
    }
    // 29..31
    for (const ScaledGrantRow& row : kScaledGrants) {
        const int64_t stacks = t.Value(row.stacks);
        if (!t.Has(row.skill) || stacks < 1) continue;
        t.Add(row.buff, MulSaturate64(t.Pick(row.factor), stacks));
        t.SkillPopup(slot, kSkillCyan, row.skill);
    }
    // 32: the heal is not counted by the closing popup.
    if (t.Has(3423) && battle.MaxUnitBuff(14) >= 1) {
        battle.ChangeHp(slot, MulDivSaturate64(t.MaxHp(), 10, 100));
        t.Mp(2);
        for (int b = 40; b <= 44; ++b)
            t.Add(b, 5);
        t.SkillPopup(slot, kSkillCyan, 3423);
    }
    // 33
    if (t.Has(3484)) {
        const int64_t v = t.Pick({-1, {{3485, -2}, {3486, -3}}});
        if (Chance(50)) {
            t.Mp(v);
            t.SkillPopup(slot, kSkillCyan, t.Has(3486) ? 3486 : (t.Has(3485) ? 3485 : 3484));
        }
    }
    // 34, 35: the wear-off chance is higher while both stances are held.
    for (const StanceRow& row : kStances) {
        if (t.Value(row.buff) < 1) continue;
        if (Chance(t.Pick(row.chance))) {
            if (plat::Rand(1) == 1)
                battle.QueueAction(row.strikeSpell, slot, battle.PickRandomEnemy(), 1);
            else
                battle.QueueAction(row.selfSpell, slot, slot, 1);
        }
        const bool both = t.Value(378) >= 1 && t.Value(380) >= 1;
        const int64_t d = both ? t.Pick({25, {{3558, 20}, {3559, 16}}}) : t.Pick({12, {{3558, 9}, {3559, 7}}});
        if (Chance(d)) {
            t.Add(row.buff, -1);
            t.BuffPopup(slot, kWhite, u"%s %s", row.buff, kTextLost);
        }
    }
    // 36, 37
    if (t.Value(378) >= 1) t.Grant(3560, {3, {{3561, 5}}}, {40, 44}, kSkillCyan);
    if (t.Value(380) >= 1) t.Grant(3564, {5, {{3565, 8}}}, {41, 43, 45}, kSkillCyan);
    // 38: one of six outcomes.
    if (t.Has(3651) && t.Value(380) >= 1) {
        const int64_t v = t.Pick({3, {{3652, 4}, {3653, 5}}});
        const int r = plat::Rand(5);
        if (r == 0)
            t.Heal(MulMulDivSaturate64(t.MaxHp(), v, 3, 100));
        else if (r == 1)
            t.Mp(v);
        else
            t.Add(38 + r, 2 * v);
        t.SkillPopup(slot, kSkillCyan, 3651);
    }
}

} // namespace

// The middle block: skills 2708 to 3653, in their fixed order.
void CBattle::TurnStartPassivesMiddleBlock(int slot, int64_t& turnHpChange) {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return;
    MiddleBlock(Turn(*this, slot, turnHpChange));
}
