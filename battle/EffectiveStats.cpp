// The effective value of a unit's stat in battle: the stored stat changed by buffs, ailments and the party's learned
// skills. A pure query (no state, no popup, no random draw); every rule works on the value the earlier ones left.
#include "battle/StatRules.h"
#include "spells/CSpell.h"

#include <algorithm>
#include <cstdint>

using statrules::AddPercentDivFirst;
using statrules::StatQuery;

namespace {

constexpr int kElementFirst = STAT_ELEMENT_RESIST_FIRST;       // 10
constexpr int kElementLast = STAT_NEUTRAL_RESIST;              // 18
constexpr int kAilmentResistFirst = STAT_AILMENT_RESIST_FIRST; // 19
constexpr int kDebuffResistFirst = STAT_DEBUFF_RESIST_FIRST;   // 26
constexpr int kBuffExchangeAtkMag = 355;

// ---- Resistance groups

int64_t ElementResist(const StatQuery& q, int statId) {
    const int64_t stored = q.unit.stats[statId];
    int64_t v = stored;
    if (q.buffs) {
        // The cap and the floor come from the unit's own stored resistances, read as 32-bit values.
        if (q.Buff(80) >= 1) {
            int cap = 10;
            for (int e = kElementFirst; e <= kElementLast; ++e)
                cap = std::max(cap, static_cast<int>(q.unit.stats[e]));
            v = std::min(AddSaturate64(v, q.Buff(80)), int64_t{cap});
        }
        if (q.Buff(81) >= 1) {
            int floor = 1000;
            for (int e = kElementFirst; e <= kElementLast; ++e)
                floor = std::min(floor, static_cast<int>(q.unit.stats[e]));
            v = std::max(AddSaturate64(v, MulSaturate64(q.Buff(81), -1)), int64_t{floor});
            if (stored >= 75 && v < 75) v = 75;
        }
        v = AddSaturate64(v, q.Buff(statId + 50));
        v = AddSaturate64(v, q.Buff(69));
    }
    if (stored >= 50 && v < 50) v = 50;
    return std::clamp<int64_t>(v, 10, 1000);
}

int64_t AilmentResist(const StatQuery& q, int statId) {
    int64_t v = q.unit.stats[statId];
    if (q.buffs) {
        v = AddSaturate64(v, q.Buff(statId + 1));
        v = AddSaturate64(v, q.Buff(statId + 11));
        v = AddSaturate64(v, q.Buff(29));
        v = AddSaturate64(v, q.Buff(39));
    }
    if (v < 0) v = 0;
    if (q.skills && (q.Own(3722) || (statId >= kAilmentResistFirst + 1 && q.Own(3908)))) v = 0;
    // Equipment that resists harder once HP or MP is down to half; not clamped.
    if (q.buffs) {
        const int hpEffect = q.battle.GetSpecialEffect(q.slot, 81);
        if (hpEffect >= 1 && q.unit.hp <= q.unit.stats[STAT_MAX_HP] / 2) v = AddSaturate64(v, hpEffect);
        const int mpEffect = q.battle.GetSpecialEffect(q.slot, 84);
        if (mpEffect >= 1 && q.unit.mp <= q.unit.stats[STAT_MAX_MP] / 2) v = AddSaturate64(v, mpEffect);
    }
    return v;
}

int64_t DebuffResist(const StatQuery& q, int statId) {
    if (q.skills && q.Own(4438)) return 0;
    return std::max<int64_t>(q.unit.stats[statId], 0);
}

// ---- Stages after the pipeline (statId 3..9)

int64_t CommonBuffStage(const StatQuery& q, int64_t v) {
    // Formation passives.
    if (q.Buff(999) >= 1) v = AddPercentDivFirst(v, 10);
    if (q.Buff(998) >= 1) v = AddPercentDivFirst(v, 15);
    if (q.Buff(997) >= 1) v = AddPercentDivFirst(v, 10);
    if (q.Buff(996) >= 1) v = AddPercentDivFirst(v, 15);
    for (int b = 992; b >= 982; --b)
        if (q.Buff(b) >= 1) v = AddPercent64(v, q.Buff(b));

    if (q.Buff(323) >= 1) v = AddPercent64(v, q.Buff(323));
    if (q.Buff(328) >= 1) v = AddPercent64(v, q.Buff(328));
    if (q.Buff(329) >= 1) v = AddPercent64(v, 15);

    const bool skills = q.skills;
    if (const int64_t b = q.Buff(398); skills && b >= 1) {
        if (q.Own(3815))
            v = AddPercent64(v, MulSaturate64(b, 4));
        else if (q.Own(3814))
            v = AddPercent64(v, MulSaturate64(b, 3));
        else if (q.Own(3813))
            v = AddPercent64(v, MulSaturate64(b, 2));
        else if (q.Own(3812))
            v = AddPercent64(v, b);
    }
    if (q.Buff(332) >= 1) v = AddPercent64(v, skills && q.Own(2719) ? 33 : 24);
    if (skills && q.Buff(301) >= 1 && q.Own(2273)) v = AddPercentDivFirst(v, 10);
    if (skills && q.Buff(301) >= 1 && q.Own(2274)) v = AddPercentDivFirst(v, 10);
    // At least +50 %, and 5 % a turn beyond turn 10.
    if (skills && q.Buff(305) == 1 && q.Own(2385))
        v = AddPercentDivFirst(v, std::max<int64_t>(MulSaturate64(q.unit.turnCount, 5), 50));
    if (const int64_t b = q.Buff(347); skills && b >= 1) {
        if (q.Own(2852)) v = AddPercentDivFirst(v, b);
        if (b >= 10 && q.Own(2854)) v = AddPercentDivFirst(v, 10);
    }
    if (skills && q.Buff(361) >= 1) {
        if (q.Own(3167))
            v = AddPercentDivFirst(v, 18);
        else if (q.Own(3166))
            v = AddPercentDivFirst(v, 12);
    }
    if (const int64_t b = q.Buff(374); skills && b >= 1) {
        if (q.Own(3471))
            v = AddPercent64(v, MulSaturate64(b, 2));
        else if (q.Own(3470))
            v = AddPercent64(v, b);
    }
    if (q.Buff(392) >= 1) v = AddSaturate64(v, -(MulDivSaturate64(v, 8, 100)));
    if (skills && q.Buff(390) >= 1 && q.Own(3726)) v = AddPercent64(v, MulSaturate64(q.Buff(390), 2));
    if (const int64_t b = q.Buff(396); skills && b >= 1) {
        if (q.Own(3767))
            v = AddPercent64(v, MulSaturate64(b, 4));
        else if (q.Own(3766))
            v = AddPercent64(v, MulSaturate64(b, 3));
        else if (q.Own(3765))
            v = AddPercent64(v, MulSaturate64(b, 2));
    }
    if (skills && (q.Buff(406) >= 1 || q.Buff(407) >= 1) && q.Own(3960)) v = AddPercent64(v, 8);
    return v;
}

// Rows that need the buff switch besides the skill one test q.buffs themselves.
int64_t CommonSkillStage(const StatQuery& q, int64_t v) {
    const CBattle& battle = q.battle;
    const int turns = q.unit.turnCount;

    if (q.Own(2505)) {
        if (turns == 9)
            v = MulSaturate64(v, 2);
        else if (turns >= 10)
            v = AddPercentDivFirst(v, 10);
    }
    if (q.buffs && q.Own(2824)) {
        // Marks (buffs 337..343) standing anywhere on the field.
        int64_t marks = 0;
        for (int b = 337; b <= 343; ++b)
            if (battle.MaxUnitBuff(b) >= 1) ++marks;
        v = AddSaturate64(v, MulSaturate64(v / 100, marks * (q.Own(2825) ? 5 : 3)));
    }
    if (q.Own(3172) && turns >= 13 && turns <= 16) {
        if (turns == 16)
            v = MulSaturate64(v, 2);
        else if (turns == 15)
            v = AddPercent64(v, 66);
        else
            v = AddPercent64(v, 50);
    } else if (q.Own(3171) && (turns == 12 || turns == 13)) {
        v = AddPercent64(v, turns == 13 ? 66 : 50);
    }
    if (turns >= 10) {
        if (q.Own(3379))
            v = AddPercent64(v, 30);
        else if (q.Own(3378))
            v = AddPercent64(v, 20);
    }
    // The literal rule adds count x 8 / 100 to v, which is 0 for the five enemy slots; read as a percent per enemy.
    if (turns >= 10) {
        const bool upgraded = q.Own(3539);
        if (upgraded || q.Own(3538)) {
            const int64_t count = battle.CountEnemiesOfId(9996);
            v = AddPercent64(v, count * (upgraded ? 8 : 5));
        }
    }
    if (q.buffs && q.Buff(378) >= 1 && q.Buff(380) >= 1) {
        if (q.Own(3579))
            v = AddPercent64(v, 15);
        else if (q.Own(3578))
            v = AddPercent64(v, 10);
    }
    // Fewer party members, stronger: percent per empty party slot, capped.
    if (const int present = battle.CountPartySlots(); present <= 10) {
        const int64_t missing = 11 - present;
        if (q.Own(3603))
            v = AddPercent64(v, std::min<int64_t>(missing * 4, 36));
        else if (q.Own(3602))
            v = AddPercent64(v, std::min<int64_t>(missing * 3, 27));
        else if (q.Own(3601))
            v = AddPercent64(v, std::min<int64_t>(missing * 2, 16));
    }
    if (const int e = battle.GetSpecialEffect(q.slot, 80); e >= 1 && q.unit.hp <= q.unit.stats[STAT_MAX_HP] / 2)
        v = AddPercent64(v, e);
    if (const int e = battle.GetSpecialEffect(q.slot, 83); e >= 1 && q.unit.mp <= q.unit.stats[STAT_MAX_MP] / 2)
        v = AddPercent64(v, e);
    if (const int e = battle.GetSpecialEffect(q.slot, 86); e >= 1 && battle.CountAilments(q.slot) >= 1)
        v = AddPercent64(v, e);
    if (battle.CountAilments(q.slot) == 0 && battle.CountStatDowns(q.slot) == 0) {
        if (q.Own(3706))
            v = AddPercent64(v, 16);
        else if (q.Own(3705))
            v = AddPercent64(v, 12);
        else if (q.Own(3704))
            v = AddPercent64(v, 8);
    }
    if (q.buffs && q.Buff(11) >= 1 && q.Own(3909)) v = AddPercent64(v, 12);
    const int64_t hpPercent = battle.GetHpPercent(q.slot);
    if (hpPercent < 60 && q.Own(4107))
        v = AddPercent64(v, 25);
    else if (hpPercent < 50 && q.Own(4106))
        v = AddPercent64(v, 20);
    else if (hpPercent < 40 && q.Own(4105))
        v = AddPercent64(v, 15);
    return v;
}

// The holder of skill 2223 (the highest front slot with it) passes its raise of this stat (its stat modifier, buffs
// 40..46) on to the other front units.
int64_t ShareRule(const StatQuery& q, int statId, int64_t v) {
    if (!q.BuffsAndSkills() || !q.FrontSlot()) return v;
    int holder = -1;
    for (int s = SLOT_RESERVE_FIRST - 1; s >= 0 && holder < 0; --s)
        if (q.battle.HasSkill(s, 2223) >= 1) holder = s;
    if (holder < 0 || holder == q.slot) return v;
    const int64_t share = q.battle.units[holder]->buffs[40 + statId - STAT_ATK].value;
    return share >= 1 ? AddPercentDivFirst(v, share) : v;
}

} // namespace

namespace statrules {

int64_t ApplyPercentStage(const StatQuery& q, int k, int64_t v) {
    // Skills 4401..4403 turn a lowered stat into no change, a raise of the same size or twice the size; they count
    // whatever the skill switch says.
    const int64_t d = q.Buff(40 + k);
    int64_t p = d;
    if (d < 0) {
        if (q.Own(4403))
            p = MulSaturate64(d, -2);
        else if (q.Own(4402))
            p = MulSaturate64(d, -1);
        else if (q.Own(4401))
            p = 0;
    }
    // Front amplification touches only raises.
    if (q.FrontSlot() && p >= 1) {
        if (q.Front(4482))
            p = AddPercent64(p, 20);
        else if (q.Front(4481))
            p = AddPercent64(p, 15);
        else if (q.Front(4480))
            p = AddPercent64(p, 10);
        else if (q.Front(4479))
            p = AddPercent64(p, 5);
    }
    p = AddSaturate64(p, q.Buff(50 + k));
    p = AddSaturate64(p, q.Buff(49));
    p = AddSaturate64(p, q.Buff(59));
    // One attack spell counts a raised ATK twice.
    if (k == kPipelineAtk && q.Buff(40) >= 1 && q.battle.currentSpell && q.battle.currentSpell->spellId == 143)
        p = AddSaturate64(p, q.Buff(40));
    if (p != 0) v = MulDivSaturate64(v, AddSaturate64(p, 100), 100);
    return v;
}

} // namespace statrules

int64_t CBattle::GetStat(int slot, int statId, int withBuffs, int withAilments, int withSkills) const {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return 0;
    if (statId < 0 || statId >= STAT_COUNT) return 0;
    const CUnit& unit = *units[slot];
    if (statId <= STAT_MAX_TP) return unit.stats[statId];

    const StatQuery q{*this, unit, slot, withBuffs >= 1, withAilments >= 1, withSkills >= 1};
    if (statId >= kDebuffResistFirst) return DebuffResist(q, statId);
    if (statId >= kAilmentResistFirst) return AilmentResist(q, statId);
    if (statId >= kElementFirst) return ElementResist(q, statId);

    // A positive buff 355 exchanges ATK and MAG, switches or not: each runs the other's whole pipeline.
    int k = statId - STAT_ATK;
    if (GetBuff(slot, kBuffExchangeAtkMag) >= 1) {
        if (k == statrules::kPipelineAtk)
            k = statrules::kPipelineMag;
        else if (k == statrules::kPipelineMag)
            k = statrules::kPipelineAtk;
    }
    int64_t v = statrules::RunPipeline(q, k);
    if (q.buffs) v = CommonBuffStage(q, v);
    if (q.skills) v = CommonSkillStage(q, v);
    return ShareRule(q, statId, v);
}
