// The turn-start passives that BeginUnitTurn runs after the buff stages, in three blocks: rules of learned skills,
// special effects and a few buffs. Each rule is a condition and its effects; they run in a fixed order, none ends
// the sequence, and each sees what the rules before it changed. Recurring shapes (a tiered grant, a granted buff on a
// chance, a heal, the popups) are the helpers of Turn below; rules that differ only by numbers are table rows.
#include "battle/ActionRules.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace {

using actionrules::Colour;
using actionrules::kCyan;
using actionrules::kRose;
using actionrules::kTextActed;
using actionrules::kTextGained;
using actionrules::kTextLost;
using actionrules::kWhite;
using actionrules::Tiered;

constexpr int kFrontEnd = SLOT_RESERVE_FIRST;

bool Chance(int64_t percent) {
    return plat::Rand(99) < percent;
}

int64_t Abs64(int64_t v) {
    if (v >= 0) return v;
    return v == INT64_MIN ? INT64_MAX : -v;
}

// An amount that upgrade skills raise: the base, replaced in turn by the value of every step whose skill the unit has
// learned, so the last step held wins.

// How a grant announces itself: a skill popup ("skill" + line 99) or a buff popup of the granted buff ("buff" +
// line 98), in the given colour and format.
struct Announce {
    bool buffName;
    Colour colour;
    std::u16string_view format;
};
constexpr Announce kSkillWhite{false, kWhite, u"%s %s"};
constexpr Announce kSkillCyan{false, kCyan, u"%s %s"};
constexpr Announce kBuffWhite{true, kWhite, u"%s %s"};
// The first block writes its names and lines without a blank.
constexpr Announce kFirstSkill{false, kWhite, u"%s%s"};
constexpr Announce kFirstBuff{true, kWhite, u"%s%s"};

// The turn's unit and the shapes the rules share.
class Turn {
public:
    Turn(CBattle& battle, int slot, int64_t& hpChange) : battle(battle), slot(slot), hpChange(hpChange) {}

    CUnit* Self() const { return battle.units[slot].get(); }
    bool Has(int skill) const { return battle.HasSkill(slot, skill) >= 1; }
    bool FrontHas(int skill) const { return battle.FrontHasSkill(skill) >= 1; }
    int64_t Pick(const Tiered& t) const { return actionrules::PickTier(battle, slot, t); }
    int Buff(int id) const { return battle.GetBuff(slot, id); }
    int64_t MaxHp() const { return Self() ? Self()->stats[STAT_MAX_HP] : 0; }

    void Add(int id, int64_t amount) const { battle.AddBuff(slot, id, amount, 0, 0); }
    void AddAt(int at, int id, int64_t amount) const { battle.AddBuff(at, id, amount, 0, 0); }
    // Writes a buff entry directly, past AddBuff's rules.
    void Clear(int id) const {
        if (CUnit* unit = Self()) unit->buffs[id] = {};
    }
    // A heal counted by the closing popup.
    void Heal(int64_t amount) const { hpChange = AddSaturate64(hpChange, battle.ChangeHp(slot, amount)); }
    void HealPercent(int64_t percent) const { Heal(MulSaturate64(MaxHp(), percent) / 100); }
    void Mp(int64_t amount) const { battle.ChangeMp(slot, amount); }

    void Announced(const Announce& a, int at, int skill, int buff) const {
        if (a.format.empty()) return;
        if (a.buffName)
            actionrules::Popup(battle, at, a.colour, a.format, battle.BuffName(buff), battle.texts.Get(kTextGained));
        else
            actionrules::SkillPopup(battle, at, a.colour, a.format, skill);
    }
    void SkillPopup(int at, const Announce& a, int skill) const { Announced(a, at, skill, 0); }
    void BuffPopup(int at, Colour c, std::u16string_view format, int buff, int line) const {
        actionrules::Popup(battle, at, c, format, battle.BuffName(buff), battle.texts.Get(line));
    }
    void CountPopup(int at, Colour c, std::u16string_view format, int buff, int64_t n, int line) const {
        actionrules::Popup(battle, at, c, format, battle.BuffName(buff), n, battle.texts.Get(line));
    }
    void EffectPopup(Colour c, int type, std::u16string_view format) const {
        actionrules::Popup(battle, slot, c, format, actionrules::EffectName(battle, type),
                           battle.texts.Get(kTextActed));
    }

    // A learned skill grants its tiered amount to each buff of the list, then announces itself.
    void Grant(int skill, const Tiered& amount, std::initializer_list<int> buffs, const Announce& a) const {
        if (!Has(skill)) return;
        const int64_t v = Pick(amount);
        for (int b : buffs)
            Add(b, v);
        Announced(a, slot, skill, buffs.size() ? *buffs.begin() : 0);
    }
    // A learned skill grants +1 of a buff on its tiered chance.
    void ChanceGrant(int skill, const Tiered& chance, int buff, const Announce& a) const {
        if (!Has(skill) || !Chance(Pick(chance))) return;
        Add(buff, 1);
        Announced(a, slot, skill, buff);
    }
    // HP moves toward the maximum by the weight k: (max + k x HP) / (k + 1), written directly.
    void Regenerate(int64_t k) const {
        CUnit* unit = Self();
        if (!unit) return;
        const int64_t before = unit->hp;
        unit->hp = AddSaturate64(MaxHp(), MulSaturate64(k, before)) / (k + 1);
        hpChange = AddSaturate64(hpChange, unit->hp - before);
    }

    template <typename F> void ForFront(F&& f) const {
        for (int s = 0; s < kFrontEnd; ++s)
            if (battle.units[s]) f(s);
    }
    template <typename F> void ForEnemies(F&& f) const {
        for (int s = SLOT_ENEMY_FIRST; s < UNIT_SLOT_COUNT; ++s)
            if (battle.units[s]) f(s);
    }
    // Front slots then enemy slots, occupied or not.
    template <typename F> void ForFrontAndEnemySlots(F&& f) const {
        for (int s = 0; s < kFrontEnd; ++s)
            f(s);
        for (int s = SLOT_ENEMY_FIRST; s < UNIT_SLOT_COUNT; ++s)
            f(s);
    }

    CBattle& battle;
    const int slot;
    int64_t& hpChange;
};

// ---- First block

// A boon on the turn's unit (on its upgraded chance) and its front-row form (per member, on a fixed chance); both
// only while the receiver does not hold the buff.
struct BoonRow {
    int selfSkill, upgrade, frontSkill, frontChance, buff;
};
constexpr BoonRow kBoons[] = {{2552, 2553, 2554, 20, 324}, {2556, 2557, 2558, 33, 325}};

// The front row gains a tiered modifier, each member announcing it.
struct FrontGrantRow {
    int skill;
    Tiered amount;
    int buff;
};
const FrontGrantRow kFrontGrants[] = {{2291, {5, {{2292, 8}}}, 41}, {2416, {4, {{2417, 6}}}, 44}};

// The stacks of buff 309 raise a modifier, doubled by the upgrade.
struct StackGrantRow {
    int skill, upgrade, buff;
};
constexpr StackGrantRow kStackGrants[] = {{2420, 2421, 46}, {2422, 2423, 44}};

constexpr int kBoonBuffs[] = {310, 311, 312, 313, 317};

bool HasAilment(const CBattle& battle, int s) {
    for (int b : {10, 11, 14, 15})
        if (battle.GetBuff(s, b) >= 1) return true;
    return false;
}

void FirstBlock(const Turn& t) {
    CBattle& battle = t.battle;
    const int slot = t.slot;

    // 1: lowered MND sinks further on both sides; no floor.
    if (t.Has(3464)) {
        const int64_t p = t.Has(3465) ? 16 : 10;
        t.ForFrontAndEnemySlots([&](int s) {
            if (!battle.units[s] || battle.units[s]->buffs[43].value > -7) return;
            int64_t& v = battle.units[s]->buffs[43].value;
            v = AddSaturate64(v, -(MulSaturate64(Abs64(v), p) / 100));
            t.SkillPopup(s, {false, s < kFrontEnd ? kRose : kCyan, u"%s%s"}, 3464);
        });
    }
    // 2
    if (t.Has(3466)) {
        int n = 0;
        t.ForFrontAndEnemySlots([&](int s) { n += battle.GetBuff(s, 43) <= -25 ? 1 : 0; });
        if (n >= 1) {
            t.Add(374, n);
            t.CountPopup(slot, kWhite, u"%s%d %s", 374, n, kTextGained);
        }
    }
    // 3: the enemies' lowered MND sinks, down to -50.
    if (t.Has(2216))
        t.ForEnemies([&](int e) {
            int64_t& v = battle.units[e]->buffs[43].value;
            if (v > -7) return;
            v = std::max<int64_t>(AddSaturate64(v, -(MulSaturate64(Abs64(v), 16) / 100)), -50);
            t.SkillPopup(e, kFirstSkill, 2216);
        });
    // 4
    if (t.Has(2217))
        t.ForEnemies([&](int e) {
            UnitBuff* buffs = battle.units[e]->buffs;
            if (buffs[43].value > -25 || buffs[53].value < -11) return;
            buffs[53].value -= 1;
            t.SkillPopup(e, kFirstSkill, 2217);
        });
    // 5
    if (t.Has(2506) && t.Buff(321) == 0 && Chance(20)) {
        if (t.Has(2507))
            battle.AddBuff(slot, 321, 8, 100, 0);
        else
            battle.AddBuff(slot, 321, 16, 5, 0);
        t.SkillPopup(slot, kFirstSkill, 2506);
    }
    // 6: the popup comes first, enemies or not.
    if (t.Has(2509)) {
        t.SkillPopup(slot, kFirstSkill, 2509);
        const int64_t d = t.Has(2510) ? -4 : -3;
        int c = 0;
        t.ForEnemies([&](int e) {
            t.AddAt(e, 44, d);
            if (t.Has(2511) && battle.GetBuff(e, 44) <= -25) {
                t.Add(323, 1);
                ++c;
            }
        });
        if (c >= 1) t.CountPopup(slot, kWhite, u"%s%d%s", 323, c, kTextGained);
    }
    // 7: ailments and lowered modifiers of the front row ease to three quarters.
    if (t.Has(2221)) {
        bool found = false;
        t.ForFront([&](int f) {
            UnitBuff* buffs = battle.units[f]->buffs;
            auto ease = [&](int64_t& v) {
                v = MulSaturate64(v, 3) / 4;
                found = true;
            };
            for (int b : {14, 15})
                if (buffs[b].value >= 1) ease(buffs[b].value);
            for (int b = 40; b <= 46; ++b)
                if (buffs[b].value < 0) ease(buffs[b].value);
        });
        if (found) {
            if (t.Has(2222)) {
                for (int b = 50; b <= 54; ++b)
                    if (t.Buff(b) < 10) t.Add(b, 2);
                t.SkillPopup(slot, kFirstSkill, 2222);
            } else {
                for (int b = 40; b <= 44; ++b)
                    t.Add(b, 8);
                t.SkillPopup(slot, kFirstSkill, 2221);
            }
        }
    }
    // 8
    if (t.Has(2276) && t.Buff(301) >= 1 && t.Buff(59) < 10) {
        t.Add(59, 1);
        t.SkillPopup(slot, kFirstSkill, 2276);
    }
    // 9, 10
    for (const FrontGrantRow& row : kFrontGrants) {
        if (!t.Has(row.skill)) continue;
        const int64_t a = t.Pick(row.amount);
        t.ForFront([&](int f) {
            t.AddAt(f, row.buff, a);
            t.SkillPopup(f, kFirstSkill, row.skill);
        });
    }
    // 11: recorded, silent.
    if (t.Has(2321) && Chance(t.Has(2322) ? 40 : 25)) battle.AddBuff(slot, 303, 1, 0, 1);
    // 12, 13: read buff 309 before row 14 raises it.
    for (const StackGrantRow& row : kStackGrants) {
        const int64_t v = t.Buff(309);
        if (!t.Has(row.skill) || v < 1) continue;
        t.Add(row.buff, t.Has(row.upgrade) ? 2 * v : v);
        t.SkillPopup(slot, kFirstSkill, row.skill);
    }
    // 14
    if (t.Has(2418)) {
        int n = 0;
        for (int f = 0; f < kFrontEnd; ++f)
            n += battle.GetBuff(f, 44) >= 50 ? 1 : 0;
        if (n >= 1) {
            t.Add(309, n);
            t.CountPopup(slot, kWhite, u"%s%d%s", 309, n, kTextGained);
        }
    }
    // 15: one of five boons (never 314).
    if (t.Has(2454) && Chance(33)) {
        int b = 310 + plat::Rand(4);
        if (b == 314) b = 317;
        if (t.Buff(b) == 0) {
            t.Add(b, 1);
            t.Announced(kFirstBuff, slot, 0, b);
        }
    }
    // 16
    if (t.Has(2455))
        for (int b : kBoonBuffs)
            if (Chance(8) && t.Buff(b) == 0) {
                t.Add(b, 1);
                t.Announced(kFirstBuff, slot, 0, b);
            }
    // 17..20
    for (const BoonRow& row : kBoons) {
        if (t.Has(row.selfSkill) && t.Buff(row.buff) == 0 && Chance(t.Has(row.upgrade) ? 50 : 33)) {
            t.Add(row.buff, 2);
            t.SkillPopup(slot, kSkillWhite, row.selfSkill);
        }
        if (t.Has(row.frontSkill))
            t.ForFront([&](int f) {
                if (battle.GetBuff(f, row.buff) != 0 || !Chance(row.frontChance)) return;
                t.AddAt(f, row.buff, 2);
                t.SkillPopup(f, kSkillWhite, row.frontSkill);
            });
    }
    // 21
    if (t.Has(2570)) {
        int64_t sum = 0;
        for (int b = 40; b <= 46; ++b)
            sum += std::max(t.Buff(b), 0);
        if (sum >= (t.Has(2573) ? 96 : 120)) {
            t.Add(328, 1);
            t.Announced(kFirstBuff, slot, 0, 328);
        }
    }
    // 22: raises buff 330 before row 23 reads it.
    if (t.Has(2601)) {
        t.Add(330, 1);
        t.BuffPopup(slot, kWhite, u"%s1%s", 330, kTextGained);
    }
    // 23
    if (t.Has(2618) && t.Buff(330) >= 1) {
        t.Add(44, int64_t{t.Has(2619) ? 3 : 2} * t.Buff(330));
        t.SkillPopup(slot, kFirstSkill, 2618);
    }
    // 24: one point, or with the upgrade one more per further ailing unit on a chance.
    if (t.Has(2621)) {
        int n = 0;
        t.ForFrontAndEnemySlots([&](int s) { n += battle.units[s] && HasAilment(battle, s) ? 1 : 0; });
        int k = 0;
        int named = 2621;
        if (n >= 2 && t.Has(2622)) {
            k = 1;
            for (int i = 1; i < n; ++i)
                k += Chance(33) ? 1 : 0;
            named = 2622;
        } else if (n >= 1) {
            k = 1;
        }
        if (k >= 1) {
            t.Add(330, k);
            actionrules::Popup(battle, slot, kWhite, u"%s : %s%d%s", battle.SkillName(named), battle.BuffName(330), k,
                               battle.texts.Get(kTextActed));
        }
    }
    // 25, 26: regeneration, shown by the closing popup.
    if (CUnit* self = t.Self(); self && self->hp < t.MaxHp()) {
        if (t.Has(2683))
            t.Regenerate(t.Has(2684) ? 1 : 2);
        else if (t.FrontHas(2685))
            t.Regenerate(t.FrontHas(2687) ? 5 : (t.FrontHas(2686) ? 8 : 11));
    }
}

// ---- Middle block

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
        enabled[i] = rule.tries[i].enabler != 0 ? t.Buff(rule.tries[i].enabler) : 0;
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

void MiddleBlock(const Turn& t) {
    CBattle& battle = t.battle;
    const int slot = t.slot;

    // 1
    t.Grant(2708, {4, {{2709, 7}, {2710, 10}}}, {331}, kSkillWhite);
    // 2
    if (t.Buff(332) >= 1) {
        const bool up = t.Has(2720);
        const int a = up ? 3 : 2, cap = up ? 24 : 16;
        for (int b = 50; b <= 54; ++b)
            if (t.Buff(b) < cap) t.Add(b, a);
    }
    // 3
    t.ChanceGrant(2751, {10, {{2752, 15}, {2753, 20}, {2754, 25}}}, 333, kBuffWhite);
    // 4
    if (t.Has(2764) && t.Buff(335) >= 1) {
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
    if (const int64_t v = t.Buff(338); v >= 1) {
        t.Mp(v * (t.Has(2802) ? 6 : 4));
        t.Add(41, 8 * v);
        t.Add(43, 8 * v);
        if (t.Has(2802) && Chance(50)) t.Add(44, 12 * v);
        t.BuffPopup(slot, kWhite, u"%s %s", 338, kTextActed);
    }
    // 7: the mark of buff 341 costs HP, never the last point, and is not counted.
    if (const int v = t.Buff(341); v >= 1) {
        if (CUnit* self = t.Self()) {
            self->hp = AddSaturate64(self->hp, -int64_t{v});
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
        if (t.Buff(b) < 1) continue;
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
        if (t.Buff(b) < 1) continue;
        if (t.Buff(347) >= 1) t.Add(347, -1);
        if (t.Buff(347) <= 0) {
            t.Add(b, -int64_t{t.Buff(b)});
            t.BuffPopup(slot, kRose, u"%s %s", b, kTextLost);
        }
    }
    // 16: character 17 borrows the stack of buff 347 as modifiers.
    if (t.Has(2884)) {
        const int64_t stack = t.Buff(347);
        const int row = battle.GetPartyRow(17);
        const int64_t a = row == 1 && stack >= 1 ? 2 * stack : (row == 2 && stack >= 2 ? stack / 2 : 0);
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
    if (t.Buff(12) >= 1) {
        auto shield = [&](int s, int skill) {
            const int64_t g = MulSaturate64(battle.units[s]->stats[STAT_MAX_HP], 6) / 100;
            if (battle.GetBuff(s, 91) >= g) return;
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
    if (t.Has(3020) && t.Buff(12) == 0) {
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
        const int64_t stacks = t.Buff(row.stacks);
        if (!t.Has(row.skill) || stacks < 1) continue;
        t.Add(row.buff, MulSaturate64(t.Pick(row.factor), stacks));
        t.SkillPopup(slot, kSkillCyan, row.skill);
    }
    // 32: the heal is not counted by the closing popup.
    if (t.Has(3423) && battle.MaxUnitBuff(14) >= 1) {
        battle.ChangeHp(slot, MulSaturate64(t.MaxHp(), 10) / 100);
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
        if (t.Buff(row.buff) < 1) continue;
        if (Chance(t.Pick(row.chance))) {
            if (plat::Rand(1) == 1)
                battle.QueueAction(row.strikeSpell, slot, battle.PickRandomEnemy(), 1);
            else
                battle.QueueAction(row.selfSpell, slot, slot, 1);
        }
        const bool both = t.Buff(378) >= 1 && t.Buff(380) >= 1;
        const int64_t d = both ? t.Pick({25, {{3558, 20}, {3559, 16}}}) : t.Pick({12, {{3558, 9}, {3559, 7}}});
        if (Chance(d)) {
            t.Add(row.buff, -1);
            t.BuffPopup(slot, kWhite, u"%s %s", row.buff, kTextLost);
        }
    }
    // 36, 37
    if (t.Buff(378) >= 1) t.Grant(3560, {3, {{3561, 5}}}, {40, 44}, kSkillCyan);
    if (t.Buff(380) >= 1) t.Grant(3564, {5, {{3565, 8}}}, {41, 43, 45}, kSkillCyan);
    // 38: one of six outcomes.
    if (t.Has(3651) && t.Buff(380) >= 1) {
        const int64_t v = t.Pick({3, {{3652, 4}, {3653, 5}}});
        const int r = plat::Rand(5);
        if (r == 0)
            t.Heal(MulSaturate64(MulSaturate64(t.MaxHp(), v), 3) / 100);
        else if (r == 1)
            t.Mp(v);
        else
            t.Add(38 + r, 2 * v);
        t.SkillPopup(slot, kSkillCyan, 3651);
    }
}

// ---- Last block

// Blocks 6..10: skill S grants 6, raised to 8, 10 and 12 by skills S+1..S+3.
struct ModifierFamilyRow {
    int skill, buff;
};
constexpr ModifierFamilyRow kModifierFamily[] = {{3855, 40}, {3859, 41}, {3863, 44}, {3867, 43}, {3871, 42}};

// Blocks 20..25: special effects that heal or restore MP under a condition.
enum class EffectNeed { None, HalfHp, HalfMp, Ailing, AilingOnChance };
enum class EffectGives { HealPercent, Mp, Cleanse };
struct EffectRow {
    int type;
    EffectNeed need;
    EffectGives gives;
};
constexpr EffectRow kEffectRows[] = {
    {67, EffectNeed::None, EffectGives::HealPercent},   {75, EffectNeed::AilingOnChance, EffectGives::Cleanse},
    {82, EffectNeed::HalfHp, EffectGives::Mp},          {85, EffectNeed::HalfMp, EffectGives::HealPercent},
    {87, EffectNeed::Ailing, EffectGives::HealPercent}, {88, EffectNeed::Ailing, EffectGives::Mp},
};

// Blocks 36, 37: a buff that strikes a random enemy at every turn start.
struct StrikeRow {
    int buff, spell;
};
constexpr StrikeRow kStrikes[] = {{456, 958}, {457, 959}};

// Block 28: the stock that spells 882..891 spend.
constexpr int kStockBuff = 445;

void RunEffectRow(const Turn& t, const EffectRow& row) {
    CBattle& battle = t.battle;
    CUnit* self = t.Self();
    const int e = battle.GetSpecialEffect(t.slot, row.type);
    if (!self || e < 1) return;
    switch (row.need) {
    case EffectNeed::None:
        break;
    case EffectNeed::HalfHp:
        if (self->hp > t.MaxHp() / 2) return;
        break;
    case EffectNeed::HalfMp:
        if (self->mp > self->stats[STAT_MAX_MP] / 2) return;
        break;
    case EffectNeed::Ailing:
        if (battle.CountAilments(t.slot) < 1) return;
        break;
    case EffectNeed::AilingOnChance:
        if (battle.CountAilments(t.slot) < 1 || !Chance(e)) return;
        break;
    }
    switch (row.gives) {
    case EffectGives::HealPercent:
        t.HealPercent(e);
        break;
    case EffectGives::Mp:
        t.Mp(e);
        break;
    case EffectGives::Cleanse:
        // One popup per ailment id, held or not.
        for (int b = 10; b <= 16; ++b) {
            if (self->buffs[b].value > 0) t.Clear(b);
            t.EffectPopup(kCyan, row.type, u"%s %s");
        }
        return;
    }
    t.EffectPopup(kCyan, row.type, u"%s %s");
}

void LastBlock(const Turn& t) {
    CBattle& battle = t.battle;
    const int slot = t.slot;

    // 1: a heal per poisoned front member, and two thirds of every other member's poison taken over.
    if (t.Has(3721) && battle.CountFrontWithBuff(10) >= 1) {
        int count = 0;
        for (int f = 0; f < kFrontEnd; ++f) {
            if (battle.GetBuff(f, 10) < 1) continue;
            ++count;
            t.HealPercent(12);
            if (f == slot || !t.Self()) continue;
            int64_t& theirs = battle.units[f]->buffs[10].value;
            const int64_t share = MulSaturate64(theirs, 2) / 3;
            t.Self()->buffs[10].value = AddSaturate64(t.Self()->buffs[10].value, share);
            theirs -= share;
            t.SkillPopup(f, kSkillCyan, 3721);
        }
        if (t.Has(3726) && count >= 1) {
            t.Add(390, count);
            t.CountPopup(slot, kWhite, u"%s%d %s", 390, count, kTextGained);
        }
    }
    // 2
    if (t.Has(3765) && battle.CountUnitsWithBuff(15) >= 1) {
        t.Clear(396);
        int n = battle.CountUnitsWithBuff(15);
        if (t.Has(3767) && n > 10)
            n = 10;
        else if (t.Has(3766) && n > 7)
            n = 7;
        else if (n > 5)
            n = 5;
        t.Add(396, n);
        t.CountPopup(slot, kWhite, u"%s%d %s", 396, n, kTextGained);
    }
    // 3
    t.ChanceGrant(3768, {33, {{3769, 50}, {3770, 66}}}, 396, kSkillCyan);
    // 4: the raised floor of 3 is not stored.
    if (t.Has(3772) && t.Buff(396) >= 1) {
        int64_t v = t.Buff(396);
        if (t.Has(3773) && v < 3) {
            v = 3;
            t.SkillPopup(slot, kSkillCyan, 3773);
        }
        t.ForFront([&](int f) {
            for (int b : {40, 43, 44, 45, 46})
                t.AddAt(f, b, v + 1);
            t.SkillPopup(f, kSkillCyan, 3772);
        });
    }
    // 5: silent.
    if (t.Has(3851)) t.HealPercent(t.Pick({8, {{3852, 11}, {3853, 14}, {3854, 16}}}));
    // 6..10
    for (const ModifierFamilyRow& row : kModifierFamily) {
        const int s = row.skill;
        t.Grant(s, {6, {{s + 1, 8}, {s + 2, 10}, {s + 3, 12}}}, {row.buff}, kSkillCyan);
    }
    // 11..13
    t.ChanceGrant(3876, {33, {{3877, 50}}}, 401, kSkillCyan);
    t.ChanceGrant(3879, {33, {{3880, 50}}}, 402, kSkillCyan);
    if (t.Buff(11) >= 1) t.ChanceGrant(3910, {33}, 403, kSkillCyan);
    // 14: buff 404 spends buff 403 first, then ends; a chance of 100 still draws.
    if (t.Buff(404) >= 1 && Chance(t.Has(3928) ? 75 : 100)) {
        if (t.Buff(403) >= 1) {
            t.Add(403, -1);
            t.CountPopup(slot, kCyan, u"%s%d %s", 403, 1, kTextLost);
        } else {
            t.Clear(404);
            t.BuffPopup(slot, kCyan, u"%s %s", 404, kTextLost);
        }
    }
    // 15, 16
    t.Grant(3988, {8, {{3989, 12}, {3990, 16}}}, {44}, kSkillCyan);
    t.Grant(4024, {2, {{4025, 3}, {4026, 4}}}, {41, 43}, kSkillCyan);
    // 17
    if (battle.GetHpPercent(slot) < 50) t.Grant(4104, {7}, {40, 41, 42, 43, 44}, kSkillCyan);
    // 18: buff 421 strengthens the heal and holds back buff 419; buff 422 stops the heal and raises 419.
    if (t.Has(4113)) {
        const int64_t p = t.Pick({6, {{4114, 9}, {4115, 12}, {4116, 15}}});
        if (t.Buff(422) == 0) {
            if (t.Buff(421) == 1)
                t.Heal(MulSaturate64(MulSaturate64(t.MaxHp(), p) / 100, 14) / 10);
            else
                t.HealPercent(p);
        }
        if (t.Buff(421) == 0) t.Add(419, t.Buff(422) == 1 ? p * 5 / 3 : p);
        t.SkillPopup(slot, kSkillCyan, 4113);
    }
    // 19
    if (t.Has(4133) && t.Buff(420) > 5) {
        const int64_t b = t.Buff(420);
        const int64_t n = t.Has(4134) ? std::min<int64_t>(b / 6, 10) : std::min<int64_t>(b / 9, 7);
        if (n > 0) {
            t.HealPercent(n);
            t.SkillPopup(slot, kSkillCyan, 4133);
        }
    }
    // 20..25
    for (const EffectRow& row : kEffectRows)
        RunEffectRow(t, row);
    // 26
    if (t.Has(4120) && t.Buff(424) >= 1) {
        const int64_t stacks = t.Buff(424);
        int64_t a = stacks, limit = 4;
        if (t.Has(4121)) a = 2 * stacks, limit = 6;
        if (t.Has(4122)) a = 3 * stacks, limit = 8;
        a = std::min(a, limit);
        t.Add(419, a);
        t.Add(420, a);
        t.SkillPopup(slot, kSkillCyan, 4120);
    }
    // 27: one of eight stances, narrowed to a half by either upgrade.
    if (t.Has(4201) && t.Buff(435) == 0) {
        for (int b = 436; b <= 443; ++b)
            t.Clear(b);
        int r = 436 + plat::Rand(7);
        if (t.Has(4206))
            r = 436 + plat::Rand(3);
        else if (t.Has(4207))
            r = 440 + plat::Rand(3);
        t.Add(r, 1);
        t.BuffPopup(slot, kCyan, u"%s %s", r, kTextGained);
    }
    // 28
    t.ChanceGrant(4265, {10, {{4266, 15}}}, kStockBuff, kSkillCyan);
    // 29: five draws for every unit, held or not; only the value ends.
    {
        const int64_t c = t.Pick({15, {{4305, 12}, {4306, 10}, {4307, 8}, {4308, 7}}});
        for (int b = 446; b <= 450; ++b) {
            const int r = plat::Rand(99);
            if (r >= c || t.Buff(b) < 1) continue;
            if (CUnit* self = t.Self()) self->buffs[b].value = 0;
            t.BuffPopup(slot, kRose, u"%s %s", b, kTextLost);
        }
    }
    // 30: a front member (rose) or an enemy (cyan) takes more damage.
    if (t.Has(4352)) {
        const bool front = plat::Rand(99) < 50;
        const int target = front ? battle.PickRandomFront() : battle.PickRandomEnemy();
        if (target >= 0) {
            t.SkillPopup(target, {false, front ? kRose : kCyan, u"%s %s"}, 4352);
            t.AddAt(target, 89, 10);
        }
    }
    // 31
    if (t.Has(4357) && t.Buff(453) == 0 && t.Buff(454) == 0 && Chance(t.Pick({33, {{4358, 50}, {4359, 66}}}))) {
        const int b = 453 + plat::Rand(1);
        t.Add(b, 1);
        actionrules::Popup(battle, slot, kCyan, u"%s : %s %s", battle.SkillName(4357), battle.BuffName(b),
                           battle.texts.Get(kTextGained));
    }
    // 32: lowered stats turn into HP and MP.
    if (const int64_t d = battle.SumStatDowns(slot); t.Has(4404) && d >= 1) {
        int64_t p = std::min<int64_t>(d / 16, 24), m = std::min<int64_t>(d / 20, 8);
        if (t.Has(4405)) p = std::min<int64_t>(d / 12, 30), m = std::min<int64_t>(d / 16, 10);
        if (t.Has(4406)) p = std::min<int64_t>(d / 8, 36), m = std::min<int64_t>(d / 12, 12);
        t.HealPercent(p);
        t.Mp(m);
        t.SkillPopup(slot, kSkillCyan, 4404);
    }
    // 33: modifiers not raised sink further.
    if (t.Has(4407)) {
        const int64_t v = t.Pick({-6, {{4408, -8}, {4409, -10}}});
        for (int b = 40; b <= 46; ++b)
            if (t.Buff(b) < 1) t.Add(b, v);
        t.SkillPopup(slot, kSkillCyan, 4407);
    }
    // 34, 35: buff 455 rises each turn; below 0 it recovers a share of its debt.
    t.Grant(4417, {5, {{4418, 8}, {4419, 10}}}, {455}, kSkillCyan);
    if (t.Has(4425) && t.Buff(455) < 0) {
        const int64_t q = -int64_t{t.Buff(455)} / (t.Has(4426) ? 3 : 4);
        if (q > 0) t.SkillPopup(slot, kSkillCyan, 4425);
        t.Add(455, q);
    }
    // 36, 37
    for (const StrikeRow& row : kStrikes) {
        if (t.Buff(row.buff) < 1) continue;
        battle.QueueAction(row.spell, slot, battle.PickRandomEnemy(), 1);
        t.BuffPopup(slot, kCyan, u"%s %s", row.buff, kTextActed);
    }
    // 38: the front row's health picks one of two buffs.
    if (t.Has(4463)) {
        int64_t sum = 0;
        for (int f = 0; f < kFrontEnd; ++f)
            sum += battle.GetHpPercent(f);
        const int b = sum < 266 ? 459 : 458;
        t.Add(b, 1);
        t.BuffPopup(slot, kCyan, u"%s %s", b, kTextGained);
    }
}

} // namespace

// The first block: skills 3464 to 2621, then the HP regeneration of skills 2683 and 2685.
void CBattle::TurnStartPassivesFirstBlock(int slot, int64_t& turnHpChange) {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return;
    FirstBlock(Turn(*this, slot, turnHpChange));
}

// The middle block: skills 2708 to 3653, in their fixed order.
void CBattle::TurnStartPassivesMiddleBlock(int slot, int64_t& turnHpChange) {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return;
    MiddleBlock(Turn(*this, slot, turnHpChange));
}

// The last block: skills 3721 onward and the special-effect rules.
void CBattle::TurnStartPassivesLastBlock(int slot, int64_t& turnHpChange) {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return;
    LastBlock(Turn(*this, slot, turnHpChange));
}
