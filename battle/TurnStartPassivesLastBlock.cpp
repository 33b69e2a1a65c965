// The last block of the turn-start passives: skills 3721 onward, the special-effect rules and the striking buffs.
#include "battle/TurnStartPassives.h"

#include <algorithm>

using namespace turnstartpassives;

namespace {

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
            // Two thirds of the whole value, exact: doubling first would saturate a poison past half the range.
            const int64_t share = theirs / 3 * 2 + theirs % 3 * 2 / 3;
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
            // Each member's lift shows 3773's name, the floor's skill, whether or not the floor was raised.
            t.SkillPopup(f, kSkillCyan, 3773);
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
                t.Heal(MulDivSaturate64(MulDivSaturate64(t.MaxHp(), p, 100), 14, 10));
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
            sum = AddSaturate64(sum, battle.GetHpPercent(f));
        const int b = sum < 266 ? 459 : 458;
        t.Add(b, 1);
        t.BuffPopup(slot, kCyan, u"%s %s", b, kTextGained);
    }
}

} // namespace

// The last block: skills 3721 onward and the special-effect rules.
void CBattle::TurnStartPassivesLastBlock(int slot, int64_t& turnHpChange) {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return;
    LastBlock(Turn(*this, slot, turnHpChange));
}
