// The seven per-stat pipelines of ATK to EVA: the stored stat, the percent stage, then a fixed list of buff, ailment
// and skill rules. Each rule is one function; a pipeline is the ordered list of the rules it applies, so a rule shared
// by several pipelines is the same code in each.
#include "battle/StatRules.h"

#include <cstdint>
#include <span>

namespace statrules {
namespace {

using Rule = int64_t (*)(const StatQuery&, int64_t);

// Computes one stat of a unit by passing a single value through a fixed chain of rules.
// RunPipeline takes the stored stat, applies the percent stage if buffs are switched on, and then
// calls the rules of the chosen array in order. A rule returns the value changed or, when its
// buff, skill, ailment or slot condition fails, as it came. Nothing but that value passes from one
// rule to the next, so percentages compound and the order within an array is part of the result.
// The switches in StatQuery let a caller leave out buffs, skills or ailments.
int FrontMax(const StatQuery& q, int buffId) {
    return q.battle.MaxFrontBuff(buffId);
}

// The unit of character 43 and the first front unit holding buff 434, while a front unit has the skill.
bool LinkedPair(const StatQuery& q, int skillId) {
    const int partner = q.battle.FindFrontWithBuff(434);
    // Without a front holder of buff 434 there is no pair, and unit 43 gains nothing either.
    if (partner < 0 || !q.Front(skillId)) return false;
    return q.slot == partner || q.unit.unitId == 43;
}

// ---- Charges, ailments and stacks

int64_t R1(const StatQuery& q, int64_t v) {
    // Compounds with the next two rules instead of adding up: with buffs 99, 101 and 103 all held,
    // 1000 becomes 1100, then 1320, then 1716, not 1600.
    return q.buffs && q.Buff(99) >= 1 ? AddPercent64(v, 10) : v;
}
int64_t R2(const StatQuery& q, int64_t v) {
    return q.buffs && q.Buff(101) >= 1 ? AddPercent64(v, 20) : v;
}
int64_t R3(const StatQuery& q, int64_t v) {
    return q.buffs && q.Buff(103) >= 1 ? AddPercent64(v, 30) : v;
}
int64_t R4(const StatQuery& q, int64_t v) {
    // Leaves two thirds, so 900 becomes 600; holding skill 3908 cancels the loss.
    return q.ailments && q.Buff(11) >= 1 && !q.Own(3908) ? Scale(v, 2, 3) : v;
}
int64_t R5(const StatQuery& q, int64_t v) {
    const int64_t b = q.Buff(350);
    if (!q.BuffsAndSkills() || b < 1) return v;
    // Tested from the strongest skill down, and only the first match counts: a buff of 4 gives 12,
    // 8 or 4 percent. Reversing the order would give a holder of several skills the weakest gain.
    if (q.Own(2922)) return AddPercent64(v, MulSaturate64(b, 3));
    if (q.Own(2921)) return AddPercent64(v, MulSaturate64(b, 2));
    if (q.Own(2920)) return AddPercent64(v, b);
    return v;
}
int64_t R6(const StatQuery& q, int64_t v) {
    if (!q.BuffsAndSkills()) return v;
    // The unit's own buff with its own skill comes first: a buff of 5 gives 10 percent. A holder
    // without skill 2788 can still fall through to the front row's version, worth 1 percent per
    // point of the best front buff.
    if (q.Buff(334) >= 1 && q.Own(2788)) return AddPercent64(v, MulSaturate64(q.Buff(334), 2));
    if (q.FrontSlot() && FrontMax(q, 334) >= 1 && q.Front(2786)) return AddPercent64(v, FrontMax(q, 334));
    return v;
}
int64_t R7(const StatQuery& q, int64_t v) {
    if (!q.buffs || q.Buff(335) < 1) return v;
    // The buff works without any skill; with skills switched off the gain stays at 40 percent even
    // for a holder of 2763.
    return AddPercent64(v, q.skills && q.Own(2763) ? 66 : 40);
}
int64_t R8(const StatQuery& q, int64_t v) {
    return q.buffs && q.Buff(326) >= 1 ? AddPercent64(v, MulSaturate64(q.Buff(326), 6)) : v;
}
int64_t R9(const StatQuery& q, int64_t v) {
    // The buff's value is itself the percentage.
    return q.buffs && q.Buff(993) >= 1 ? AddPercent64(v, q.Buff(993)) : v;
}
// Asks for its skill under the buff switch alone.
int64_t R10(const StatQuery& q, int64_t v) {
    if (!q.buffs || q.Buff(300) < 1 || !q.Own(2277)) return v;
    // An active buff 301 counts as ten of buff 300, but at least one of buff 300 is still required
    // above. Four of buff 300 alone give 8 percent, with buff 301 it is 20.
    const int64_t n = q.Buff(301) >= 1 ? 10 : q.Buff(300);
    return AddPercent64(v, MulSaturate64(n, 2));
}
int64_t R11(const StatQuery& q, int64_t v) {
    return q.BuffsAndSkills() && q.Buff(305) >= 1 && q.Own(2379) ? AddPercent64(v, 8) : v;
}
int64_t R12(const StatQuery& q, int64_t v) {
    return q.BuffsAndSkills() && q.Buff(305) >= 1 && q.Own(2380) ? AddPercent64(v, MulSaturate64(q.Buff(305), 2)) : v;
}
// Lowered DEF and MND feed ATK; the sum of their magnitudes is a 32-bit count.
int64_t R13(const StatQuery& q, int64_t v) {
    const int64_t def = q.Buff(41);
    const int64_t mnd = q.Buff(43);
    if (!q.BuffsAndSkills() || (def >= 0 && mnd >= 0) || !q.Own(2903)) return v;
    uint64_t sum = 0;
    // Only lowered stats count, so a raised DEF does not offset a lowered MND. The saturating
    // product keeps the negation of the lowest 64-bit value from overflowing.
    if (def < 0) sum += static_cast<uint64_t>(MulSaturate64(def, -1));
    if (mnd < 0) sum += static_cast<uint64_t>(MulSaturate64(mnd, -1));
    int n = static_cast<int>(static_cast<uint32_t>(sum));
    // Values of -30 and -20 add up to 50, which gives 25 percent here, 16 with skill 2904 and 12
    // with neither.
    if (q.Own(2905))
        n /= 2;
    else if (q.Own(2904))
        n /= 3;
    else
        n /= 4;
    // A quotient of zero, or a count that turned negative in the 32-bit conversion, leaves the
    // value alone.
    return n >= 1 ? AddPercent64(v, n) : v;
}
int64_t R14(const StatQuery& q, int64_t v) {
    const int64_t b = q.Buff(357);
    if (!q.BuffsAndSkills()) return v;
    // Each point is a tenth of a percent: with a buff of 50, 2000 gains 100. With only skill 3105,
    // a buff from 10 to 15 gives nothing, as its threshold is 16.
    if (b >= 10 && q.Own(3106)) return AddSaturate64(v, Scale(v, b, 1000));
    if (b >= 16 && q.Own(3105)) return AddSaturate64(v, Scale(v, b, 1600));
    return v;
}
int64_t R15(const StatQuery& q, int64_t v) {
    return q.buffs && q.Buff(362) >= 1 ? AddPercent64(v, 15) : v;
}
// Stacks of a stat modifier, a third, a quarter or a fifth of a percent each.
int64_t StackThirds(const StatQuery& q, int64_t v, int buffId, int skill300, int skill400, int skill500) {
    const int64_t b = q.Buff(buffId);
    if (!q.BuffsAndSkills()) return v;
    // Each threshold is the point where the gain reaches one percent. At 60 stacks the three
    // skills give 20, 15 and 12 percent, and only the strongest one held applies.
    if (b >= 3 && q.Own(skill300)) return AddSaturate64(v, Scale(v, b, 300));
    if (b >= 4 && q.Own(skill400)) return AddSaturate64(v, Scale(v, b, 400));
    if (b >= 5 && q.Own(skill500)) return AddSaturate64(v, Scale(v, b, 500));
    return v;
}
int64_t R16(const StatQuery& q, int64_t v) {
    return StackThirds(q, v, 44, 3161, 3160, 3159);
}
int64_t R17(const StatQuery& q, int64_t v) {
    return StackThirds(q, v, 41, 3321, 3320, 3319);
}
int64_t R18(const StatQuery& q, int64_t v) {
    const int turns = q.unit.turnCount;
    // Covers the turns outside 3 to 9; R47 covers the band itself with another skill, so the two
    // never act on the same turn.
    return q.skills && (turns < 3 || turns > 9) && q.Own(3173) ? AddPercent64(v, 16) : v;
}
int64_t R19(const StatQuery& q, int64_t v) {
    return q.buffs && q.Buff(363) >= 1 ? AddPercent64(v, 40) : v;
}
int64_t R20(const StatQuery& q, int64_t v) {
    // Only the presence of buff 378 matters; more of it does not raise the percentage.
    if (!q.BuffsAndSkills() || q.Buff(378) < 1) return v;
    if (q.Own(3557)) return AddPercent64(v, 12);
    if (q.Own(3556)) return AddPercent64(v, 8);
    return v;
}
int64_t R21(const StatQuery& q, int64_t v) {
    return q.BuffsAndSkills() && q.Buff(408) >= 1 && q.Own(3964) ? AddPercent64(v, MulSaturate64(q.Buff(408), 8)) : v;
}
int64_t R22(const StatQuery& q, int64_t v) {
    // Shares its buff with R23, but each asks for a different skill, so a unit with both gets
    // both: 10000 becomes 11600 and then 12528.
    return q.BuffsAndSkills() && q.Buff(405) >= 1 && q.Own(3974) ? AddPercent64(v, 16) : v;
}
int64_t R23(const StatQuery& q, int64_t v) {
    return q.BuffsAndSkills() && q.Buff(405) >= 1 && q.Own(3975) ? AddPercent64(v, 8) : v;
}
int64_t R24(const StatQuery& q, int64_t v) {
    return q.BuffsAndSkills() && q.Buff(413) >= 1 && q.Own(4027) ? AddPercent64(v, 20) : v;
}
int64_t R25(const StatQuery& q, int64_t v) {
    return q.BuffsAndSkills() && q.Buff(425) >= 1 && q.Own(4154) ? AddPercent64(v, MulSaturate64(q.Buff(425), 2)) : v;
}
int64_t R26(const StatQuery& q, int64_t v) {
    return q.buffs && q.Buff(433) >= 1 ? AddPercent64(v, 10) : v;
}
int64_t R27(const StatQuery& q, int64_t v) {
    return q.BuffsAndSkills() && LinkedPair(q, 4234) ? AddPercent64(v, 12) : v;
}
int64_t R28(const StatQuery& q, int64_t v) {
    const int64_t b = q.Buff(458);
    if (!q.buffs || b < 1) return v;
    // The skill only raises the rate from 4 to 5 percent per point; the buff alone already counts.
    return AddPercent64(v, MulSaturate64(b, q.skills && q.Own(4468) ? 5 : 4));
}
int64_t R29(const StatQuery& q, int64_t v) {
    // Only enemies lose MAG to ailment 15; a party unit holding it keeps its value.
    return q.ailments && q.Buff(15) >= 1 && q.EnemySlot() ? Scale(v, 2, 3) : v;
}
int64_t R30(const StatQuery& q, int64_t v) {
    if (!q.BuffsAndSkills() || !q.Own(2328)) return v;
    int64_t held = 0;
    // Counts how many of the eight buffs are held, not how large they are, so the gain ends at 24
    // percent.
    for (int b = 310; b <= 317; ++b)
        if (q.Buff(b) >= 1) ++held;
    return AddPercent64(v, 3 * held);
}
int64_t R31(const StatQuery& q, int64_t v) {
    // MAG also runs R6, which reads the same buff, so a holder of skill 2788 gains from both rules
    // in turn.
    return q.buffs && q.Buff(334) >= 1 ? AddPercent64(v, MulSaturate64(q.Buff(334), 3)) : v;
}
// The buff is divided first; the quotient is the percent.
int64_t R32(const StatQuery& q, int64_t v) {
    const int64_t b = q.Buff(331);
    if (!q.buffs) return v;
    // Each threshold equals its divisor, so the percentage is at least 1. A buff of 40 gives 8, 5
    // or 4 percent; a buff of 9 gives 1 percent with skill 2715 and nothing without either skill.
    if (q.skills && b >= 5 && q.Own(2716)) return AddPercent64(v, b / 5);
    if (q.skills && b >= 8 && q.Own(2715)) return AddPercent64(v, b / 8);
    if (b >= 10) return AddPercent64(v, b / 10);
    return v;
}
int64_t R33(const StatQuery& q, int64_t v) {
    return q.buffs && q.Buff(995) >= 1 ? AddPercent64(v, q.Buff(995)) : v;
}
int64_t R34(const StatQuery& q, int64_t v) {
    return q.buffs && q.Buff(318) >= 1 ? AddPercent64(v, 10) : v;
}
int64_t R35(const StatQuery& q, int64_t v) {
    return q.buffs && q.Buff(431) >= 1 ? AddPercent64(v, 10) : v;
}

// ---- Guards, DEF and MND

int64_t R36(const StatQuery& q, int64_t v) {
    return q.buffs && q.Buff(100) >= 1 ? AddPercent64(v, 15) : v;
}
int64_t R37(const StatQuery& q, int64_t v) {
    return q.buffs && q.Buff(102) >= 1 ? AddPercent64(v, 30) : v;
}
int64_t R38(const StatQuery& q, int64_t v) {
    return q.buffs && q.Buff(104) >= 1 ? AddPercent64(v, 45) : v;
}
int64_t R39(const StatQuery& q, int64_t v) {
    // Integer halving that applies to party and enemy units alike, unless the unit holds skill
    // 3024.
    return q.ailments && q.Buff(12) >= 1 && !q.Own(3024) ? v / 2 : v;
}
int64_t R40(const StatQuery& q, int64_t v) {
    const int64_t b = q.Buff(303);
    if (!q.BuffsAndSkills() || b < 1) return v;
    if (q.Own(2328)) return AddPercent64(v, MulSaturate64(b, 5));
    if (q.Own(2327)) return AddPercent64(v, MulSaturate64(b, 3));
    return v;
}
int64_t R41(const StatQuery& q, int64_t v) {
    return q.BuffsAndSkills() && q.Buff(305) >= 1 && q.Own(2381) ? AddPercent64(v, 12) : v;
}
int64_t R42(const StatQuery& q, int64_t v) {
    return q.BuffsAndSkills() && q.Buff(305) >= 1 && q.Own(2382) ? AddPercent64(v, MulSaturate64(q.Buff(305), 3)) : v;
}
int64_t R43(const StatQuery& q, int64_t v) {
    return q.buffs && q.Buff(319) >= 1 ? AddPercent64(v, 10) : v;
}
int64_t R44(const StatQuery& q, int64_t v) {
    return q.buffs && q.Buff(327) >= 1 ? AddPercent64(v, MulSaturate64(q.Buff(327), 8)) : v;
}
// Reads ailment 12 under the skill switch alone.
int64_t R45(const StatQuery& q, int64_t v) {
    if (!q.skills || q.Buff(12) < 1) return v;
    // Turns the ailment into a gain, but in the DEF chain R39 has already halved the value: 1000
    // becomes 500 and then 600. With skill 3024 as well, the halving is skipped and the result is
    // 1200.
    if (q.Own(3016)) return AddPercent64(v, 20);
    if (q.FrontSlot() && q.Front(3018)) return AddPercent64(v, 12);
    return v;
}
int64_t R46(const StatQuery& q, int64_t v) {
    // Half is computed in integers before it is added, so 5 becomes 7.
    return q.BuffsAndSkills() && q.Buff(356) >= 1 && q.Own(3071) ? AddSaturate64(v, v / 2) : v;
}
// The turn band: turns 3..9 of a holder of skill 3174.
int64_t R47(const StatQuery& q, int64_t v) {
    const int turns = q.unit.turnCount;
    if (!q.skills || turns < 3 || turns > 9 || !q.Own(3174)) return v;
    int t = q.Own(3176) ? 18 : 12;
    // Turns 3, 6 and 9 replace the 12 or 18 percent with 36 instead of adding to it.
    if (turns % 3 == 0 && q.Own(3177)) t = 36;
    return AddPercent64(v, t);
}
int64_t R48(const StatQuery& q, int64_t v) {
    return q.buffs && q.Buff(404) >= 1 ? AddPercent64(v, 25) : v;
}
int64_t R49(const StatQuery& q, int64_t v) {
    return q.buffs && q.Buff(408) >= 1 ? AddPercent64(v, q.Buff(408)) : v;
}
int64_t R50(const StatQuery& q, int64_t v) {
    return q.BuffsAndSkills() && q.Buff(405) >= 1 && q.Own(3976) ? AddPercent64(v, 16) : v;
}
int64_t R51(const StatQuery& q, int64_t v) {
    if (!q.BuffsAndSkills() || q.Buff(409) < 1) return v;
    if (q.Own(4012)) return AddPercent64(v, 12);
    if (q.Own(4011)) return AddPercent64(v, 8);
    return v;
}
int64_t R52(const StatQuery& q, int64_t v) {
    return q.BuffsAndSkills() && q.Buff(413) >= 1 && q.Own(4028) ? AddPercent64(v, 15) : v;
}
int64_t R53(const StatQuery& q, int64_t v) {
    return q.BuffsAndSkills() && q.Buff(426) >= 1 && q.Own(4158) ? AddPercent64(v, MulSaturate64(q.Buff(426), 5)) : v;
}
int64_t R54(const StatQuery& q, int64_t v) {
    return q.BuffsAndSkills() && LinkedPair(q, 4233) ? AddPercent64(v, 18) : v;
}
int64_t R55(const StatQuery& q, int64_t v) {
    if (!q.BuffsAndSkills() || q.Buff(454) < 1) return v;
    // The buff must be on the unit itself while the skill may belong to a front unit; the unit's
    // own slot is not checked.
    if (q.Front(4363)) return AddPercent64(v, 16);
    if (q.Front(4362)) return AddPercent64(v, 10);
    return v;
}
int64_t R56(const StatQuery& q, int64_t v) {
    const int64_t b = q.Buff(459);
    if (!q.buffs || b < 1) return v;
    return AddPercent64(v, MulSaturate64(b, q.skills && q.Own(4467) ? 7 : 5));
}
int64_t R57(const StatQuery& q, int64_t v) {
    return q.ailments && q.Buff(14) >= 1 ? v / 2 : v;
}

// ---- SPD

int64_t R58(const StatQuery& q, int64_t v) {
    // SPD loses only a quarter and only on enemies: 800 becomes 600. The same ailment halves DEF
    // on either side through R39.
    return q.ailments && q.Buff(12) >= 1 && q.EnemySlot() ? Scale(v, 3, 4) : v;
}
int64_t R59(const StatQuery& q, int64_t v) {
    const int64_t b = q.Buff(350);
    if (!q.BuffsAndSkills() || b < 1) return v;
    if (q.Own(2919)) return AddPercent64(v, MulSaturate64(b, 3));
    if (q.Own(2918)) return AddPercent64(v, MulSaturate64(b, 2));
    if (q.Own(2917)) return AddPercent64(v, b);
    return v;
}
int64_t R60(const StatQuery& q, int64_t v) {
    if (!q.BuffsAndSkills()) return v;
    // Follows the same two steps as R6 with other skills and twice the rates: an own buff of 5
    // gives 20 percent, a front buff of 5 gives 10.
    if (q.Buff(334) >= 1 && q.Own(2787)) return AddPercent64(v, MulSaturate64(q.Buff(334), 4));
    if (q.FrontSlot() && FrontMax(q, 334) >= 1 && q.Front(2785))
        return AddPercent64(v, MulSaturate64(FrontMax(q, 334), 2));
    return v;
}
int64_t R61(const StatQuery& q, int64_t v) {
    if (!q.buffs || q.Buff(335) < 1) return v;
    // With skill 2765 the value is doubled in place of the 40 percent, not on top of it.
    return q.skills && q.Own(2765) ? MulSaturate64(v, 2) : AddPercent64(v, 40);
}
int64_t R62(const StatQuery& q, int64_t v) {
    return q.buffs && q.Buff(994) >= 1 ? AddPercent64(v, q.Buff(994)) : v;
}
// Raises a SPD whose modifier is lowered; the lowering itself came from the percent stage.
int64_t R63(const StatQuery& q, int64_t v) {
    // A modifier of zero or above gets nothing. The percentage is taken from the value that
    // reaches this rule, so 600 becomes 840 with skill 2438.
    if (!q.BuffsAndSkills() || q.Buff(44) >= 0) return v;
    if (q.Own(2439)) return AddPercent64(v, 66);
    if (q.Own(2438)) return AddPercent64(v, 40);
    return v;
}
int64_t R64(const StatQuery& q, int64_t v) {
    return q.BuffsAndSkills() && q.Buff(305) >= 1 && q.Own(2383) ? AddPercent64(v, 16) : v;
}
int64_t R65(const StatQuery& q, int64_t v) {
    return q.BuffsAndSkills() && q.Buff(305) >= 1 && q.Own(2384) ? AddPercent64(v, MulSaturate64(q.Buff(305), 4)) : v;
}

// ---- ACC and EVA

int64_t R66(const StatQuery& q, int64_t v) {
    return q.ailments && q.Buff(14) >= 1 && q.EnemySlot() ? Scale(v, 3, 4) : v;
}
// Flat points off an enemy under ailment 15, by the front row's best skill of a three-step series.
int64_t FlatOffAilingEnemy(const StatQuery& q, int64_t v, int64_t big, int64_t mid, int64_t small) {
    // Takes points rather than a percentage, and only from enemies. No lower bound is applied
    // here, so 5 less 10 becomes -5.
    if (!q.BuffsAndSkills() || !q.EnemySlot() || q.Buff(15) < 1) return v;
    if (q.Front(3782)) return AddSaturate64(v, -big);
    if (q.Front(3781)) return AddSaturate64(v, -mid);
    if (q.Front(3780)) return AddSaturate64(v, -small);
    return v;
}
int64_t R67(const StatQuery& q, int64_t v) {
    return FlatOffAilingEnemy(q, v, 10, 8, 6);
}
int64_t R68(const StatQuery& q, int64_t v) {
    if (!q.BuffsAndSkills() || !q.FrontSlot()) return v;
    // Flat points, so a low ACC gains proportionally more; the best front skill alone decides.
    if (q.Front(3987)) return AddSaturate64(v, 20);
    if (q.Front(3986)) return AddSaturate64(v, 16);
    if (q.Front(3985)) return AddSaturate64(v, 10);
    return v;
}
// Front units gain per point of the front row's best buff; the party-wide step still weighs the front row's buff.
int64_t FrontBuffSeries(const StatQuery& q, int64_t v, int buffId, const int (&skills)[3], int partySkill) {
    if (!q.BuffsAndSkills() || !q.FrontSlot()) return v;
    const int best = FrontMax(q, buffId);
    if (best >= 1) {
        // The skill array has to run from strongest to weakest, because the first match returns. A
        // best buff of 3 gives 18, 15 or 12 percent.
        if (q.Front(skills[0])) return AddPercent64(v, MulSaturate64(best, 6));
        if (q.Front(skills[1])) return AddPercent64(v, MulSaturate64(best, 5));
        if (q.Front(skills[2])) return AddPercent64(v, MulSaturate64(best, 4));
    }
    if (q.battle.MaxPartyBuff(buffId) >= 1 && q.Party(partySkill)) return AddPercent64(v, MulSaturate64(best, 3));
    return v;
}
int64_t R69(const StatQuery& q, int64_t v) {
    static constexpr int kSkills[3] = {3656, 3655, 3654};
    return FrontBuffSeries(q, v, 388, kSkills, 3665);
}
int64_t R70(const StatQuery& q, int64_t v) {
    return FlatOffAilingEnemy(q, v, 36, 28, 20);
}
int64_t R71(const StatQuery& q, int64_t v) {
    if (!q.buffs) return v;
    const int64_t b = q.Buff(334);
    // A unit holding the buff always takes this branch, at 15 percent per point with skill 2783
    // and 10 without. Only a unit without the buff can gain from the front row's best.
    if (b >= 1) return AddPercent64(v, MulSaturate64(b, q.skills && q.Own(2783) ? 15 : 10));
    if (q.skills && q.FrontSlot() && FrontMax(q, 334) >= 1 && q.Front(2784))
        return AddPercent64(v, MulSaturate64(FrontMax(q, 334), 2));
    return v;
}
int64_t R72(const StatQuery& q, int64_t v) {
    return q.BuffsAndSkills() && q.Buff(335) >= 1 && q.Own(2765) ? AddPercent64(v, 33) : v;
}
int64_t R73(const StatQuery& q, int64_t v) {
    return q.BuffsAndSkills() && q.Buff(303) >= 1 && q.Own(2326) ? AddPercent64(v, MulSaturate64(q.Buff(303), 4)) : v;
}
int64_t R74(const StatQuery& q, int64_t v) {
    return q.BuffsAndSkills() && q.Buff(323) >= 1 && q.Own(2513) ? AddPercent64(v, MulSaturate64(q.Buff(323), 10)) : v;
}
int64_t R75(const StatQuery& q, int64_t v) {
    // The same half as R46 gives on buff 356, but no skill is needed for it here.
    return q.buffs && q.Buff(356) >= 1 ? AddSaturate64(v, v / 2) : v;
}
int64_t R76(const StatQuery& q, int64_t v) {
    static constexpr int kSkills[3] = {3661, 3660, 3659};
    return FrontBuffSeries(q, v, 389, kSkills, 3666);
}

// ---- The pipelines, in the order of k

constexpr Rule kAtk[] = {R1,  R2,  R3,  R4,  R5,  R6,  R7,  R8,  R9,  R10, R11, R12, R13, R14,
                         R15, R16, R17, R18, R19, R20, R21, R22, R23, R24, R25, R26, R27, R28};
// The ailment loss R39 stands ahead of the percentage gains, which therefore work on the halved
// value.
constexpr Rule kDef[] = {R36, R37, R38, R39, R6,  R10, R7,  R40, R41, R42, R43, R44, R45,
                         R46, R47, R48, R49, R50, R51, R52, R53, R26, R54, R55, R56};
constexpr Rule kMag[] = {R1, R2, R3, R29, R30, R31, R6, R7, R32, R33, R9, R34, R8, R15, R25, R35, R27, R28};
constexpr Rule kMnd[] = {R36, R37, R38, R57, R6, R7, R40, R43, R44, R46, R47, R48, R49, R52, R53, R35, R54, R55, R56};
constexpr Rule kSpd[] = {R58, R59, R60, R61, R62, R10, R63, R64, R65, R43, R15, R47, R19, R50, R55, R56};
constexpr Rule kAcc[] = {R66, R67, R68, R15, R19, R69};
// R39 and R57 both halve, so an enemy or party unit under ailments 12 and 14 without skill 3024
// drops from 400 to 100 before the gains.
constexpr Rule kEva[] = {R39, R57, R70, R71, R72, R73, R74, R75, R19, R76, R55};

// The position in this table is the k of RunPipeline. An entry left out at the end would become an
// empty span, and that stat would get the percent stage and no rules.
constexpr std::span<const Rule> kPipelines[kPipelineCount] = {kAtk, kDef, kMag, kMnd, kSpd, kAcc, kEva};

} // namespace

int64_t RunPipeline(const StatQuery& q, int k) {
    // An unknown index yields 0 before it can reach the stat or the table.
    if (k < 0 || k >= kPipelineCount) return 0;
    // Relies on the stats from STAT_ATK onward being numbered in the same order as the table of
    // pipelines.
    int64_t v = q.unit.stats[STAT_ATK + k];
    // Runs ahead of the rules, so their percentages and flat points build on the modified stat;
    // with buffs switched off they start from the stored one.
    if (q.buffs) v = ApplyPercentStage(q, k, v);
    for (Rule rule : kPipelines[k])
        v = rule(q, v);
    return v;
}

} // namespace statrules
