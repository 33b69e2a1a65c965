// Internal to the effective-stat computation (EffectiveStats.cpp, StatPipelines.cpp): the 64-bit percent steps and
// the view of one stat query that every rule reads.
#pragma once

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace statrules {

// Buff values and stored stats are 64-bit and unbounded, so every step saturates instead of overflowing; inside the
// int64 range the results are the plain truncating ones.

// v + v / 100 x a: divide first.
constexpr int64_t AddPercentDivFirst(int64_t v, int64_t a) {
    return AddSaturate64(v, MulSaturate64(v / 100, a));
}

// v x num / den (den > 0).
constexpr int64_t Scale(int64_t v, int64_t num, int64_t den) {
    return MulDivSaturate64(v, num, den);
}

// One GetStat call: the unit asked, its slot and the three switches.
struct StatQuery {
    const CBattle& battle;
    const CUnit& unit;
    int slot;
    bool buffs;
    bool ailments;
    bool skills;

    int64_t Buff(int buffId) const { return unit.buffs[buffId].value; }
    bool Own(int skillId) const { return battle.HasSkill(slot, skillId) >= 1; }
    bool Front(int skillId) const { return battle.FrontHasSkill(skillId) >= 1; }
    bool Party(int skillId) const { return battle.PartyHasSkill(skillId) >= 1; }
    bool FrontSlot() const { return slot < SLOT_RESERVE_FIRST; }
    bool EnemySlot() const { return slot >= SLOT_ENEMY_FIRST; }
    bool BuffsAndSkills() const { return buffs && skills; }
};

// Pipeline index k of the percent stage and of the stat-modifier buffs 40 + k: 0 ATK, 1 DEF, 2 MAG, 3 MND, 4 SPD,
// 5 ACC, 6 EVA (statId - 3).
constexpr int kPipelineAtk = 0;
constexpr int kPipelineMag = 2;
constexpr int kPipelineCount = 7;

// The percent stage every pipeline begins with (only with the buff switch on). EffectiveStats.cpp.
int64_t ApplyPercentStage(const StatQuery& q, int k, int64_t v);

// The pipeline k from the stored stat through the percent stage and its own rules. StatPipelines.cpp.
int64_t RunPipeline(const StatQuery& q, int k);

} // namespace statrules
