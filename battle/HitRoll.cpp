// The hit roll of an action: one roll per reached slot, then the passives a hit or a front member's dodge sets off.
#include "battle/ActionRules.h"

using namespace actionrules;

namespace {

constexpr int kBuffDamageTaken = 89;
constexpr int kBuffDamageDealt = 90;
constexpr int kBuffAccPercent = 45;
// The stat buffs have consecutive numbers, which lets StatBuffs raise a whole range in one loop.
constexpr int kBuffStatFirst = 40; // ATK .. EVA percents 40..46
// Written over a target's flag on a miss. Reached targets hold 1 or more, so the two cannot be
// confused.
constexpr int kMissed = -1;

bool IsFront(int slot) {
    return slot >= 0 && slot < SLOT_RESERVE_FIRST;
}

// The effective stat of an occupied slot; an empty slot has nothing to add.
int64_t StatOf(const CBattle& battle, int slot, int statId) {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !battle.units[slot]) return 0;
    return battle.GetStat(slot, statId, 1, 1, 1);
}

// Serves one target of one action. The target slot must be occupied, because Buff and the healing
// rule dereference it without a test; RollHits skips empty slots before building a Roller.
class Roller {
public:
    Roller(CBattle& battle, const CSpell& spell, int t) : b_(battle), spell_(spell), a_(battle.actorSlot), t_(t) {}

    void HitRules();
    void EvasionRules();

private:
    bool Own(int skillId) const { return b_.HasSkill(t_, skillId) >= 1; }
    bool Actor(int skillId) const { return b_.HasSkill(a_, skillId) >= 1; }
    int SpecialEffect(int type) const { return b_.GetSpecialEffect(t_, type); }
    UnitBuff& Buff(int buffId) const { return b_.units[t_]->buffs[buffId]; }
    void AddGauge(int amount) { b_.gauges[t_] = AddSaturate(b_.gauges[t_], amount); }
    void StatBuffs(int slot, int last, int64_t amount, int turns, int record) {
        for (int buffId = kBuffStatFirst; buffId <= last; ++buffId)
            b_.AddBuff(slot, buffId, amount, turns, record);
    }
    void EvasionStacks();

    CBattle& b_;
    const CSpell& spell_;
    int a_;
    int t_;
};

void Roller::HitRules() {
    const bool attack = IsAttackSpell(spell_);
    // Each attack that hits a front member with this skill adds to buff 334, the stack
    // EvasionStacks spends on a dodge.
    if (IsFront(t_) && attack && Own(2782)) b_.AddBuff(t_, 334, 1, 0, 1);
    // Held by the whole value; the raise is a 32-bit product of the low bits, saturated so a huge mark keeps its sign.
    if (attack && b_.GetBuffValue(t_, 337) >= 1) {
        // The mark on the target benefits the attacker: a value of 4 adds 12 to each of the seven
        // stat buffs, or 20 when the party has skill 2801.
        const int k = b_.PartyHasSkill(2801) >= 1 ? 5 : 3;
        for (int buffId = kBuffStatFirst; buffId <= kBuffStatFirst + 6; ++buffId)
            b_.AddBuff(a_, buffId, SaturateInt(int64_t{b_.GetBuff(t_, 337)} * k), 0, 1);
    }
}

void Roller::EvasionRules() {
    // The higher skill replaces the lower, so only one of the two bonuses applies. Buff 305 is
    // reduced only while it is positive.
    if (Own(2369)) {
        if (b_.GetBuffValue(t_, 305) >= 1) b_.AddBuff(t_, 305, -2, 0, 1);
        b_.AddBuff(t_, kBuffDamageDealt, 40, 1, 1);
        SkillPopup(b_, t_, kWhite, u"%s%s", 2369);
    } else if (Own(2368)) {
        if (b_.GetBuffValue(t_, 305) >= 1) b_.AddBuff(t_, 305, -1, 0, 1);
        b_.AddBuff(t_, kBuffDamageDealt, 24, 1, 1);
        SkillPopup(b_, t_, kWhite, u"%s%s", 2368);
    }
    if (Own(2431)) {
        // Later skills overwrite the amount instead of adding to it: with all three the gain is
        // 4000, not 9000.
        int gain = 2000;
        if (Own(2432)) gain = 3000;
        if (Own(2433)) gain = 4000;
        AddGauge(gain);
        SkillPopup(b_, t_, kWhite, u"%s%s", 2431);
    }
    if (Own(2513) && b_.GetBuffValue(t_, 323) >= 1) {
        // Skill 2514 gives buff 323 a chance to survive the dodge, and its popup appears only when
        // the buff is kept.
        const int chance = Own(2514) ? 66 : 100;
        if (plat::Rand(99) < chance)
            Buff(323).value = 0;
        else
            SkillPopup(b_, t_, kWhite, u"%s%s", 2514);
    }
    if (Own(2625)) {
        b_.AddBuff(t_, 330, 2, 0, 1);
        SkillPopup(b_, t_, kWhite, u"%s %s", 2625);
    }
    if (Own(2626)) {
        b_.AddBuff(t_, kBuffDamageTaken, -20, 1, 1);
        b_.AddBuff(t_, kBuffDamageDealt, 20, 1, 1);
        SkillPopup(b_, t_, kWhite, u"%s %s", 2626);
    }
    if (Own(2627)) {
        b_.ChangeMp(t_, 12);
        Popup(b_, t_, kMint, u"%s : %s12", SkillName(b_, 2627), Line(b_, kTextResource));
    }
    if (const int se = SpecialEffect(159); se >= 1) {
        // The effect's value goes to all seven stat buffs, 40 to 46.
        StatBuffs(t_, kBuffStatFirst + 6, se, 100, 0);
        Popup(b_, t_, kWhite, u"%s%s", EffectName(b_, 159), Line(b_, kTextActed));
    }
    if (const int se = SpecialEffect(160); se >= 1) {
        AddGauge(int64_t{se} * 100);
        Popup(b_, t_, kWhite, u"%s%s", EffectName(b_, 160), Line(b_, kTextActed));
    }
    // Here the value is only the chance; the healing is fixed at 12 percent of maximum HP. Effect
    // 162 below works the same way with a flat 12 MP.
    if (const int se = SpecialEffect(161); se >= 1 && plat::Rand(99) < se) {
        b_.ChangeHp(t_, Percent(b_.units[t_]->stats[STAT_MAX_HP], 12));
        Popup(b_, t_, kWhite, u"%s %s", EffectName(b_, 161), Line(b_, kTextActed));
    }
    if (const int se = SpecialEffect(162); se >= 1 && plat::Rand(99) < se) {
        b_.ChangeMp(t_, 12);
        Popup(b_, t_, kWhite, u"%s %s", EffectName(b_, 162), Line(b_, kTextActed));
    }
    if (Own(2755)) {
        b_.AddBuff(t_, 333, 1, 0, 1);
        Popup(b_, t_, kWhite, u"%s %s", BuffName(b_, 333), Line(b_, kTextGained));
    }
    if (Own(2770)) {
        int gain = 2000;
        if (Own(2771)) gain = 3000;
        if (Own(2772)) gain = 4000;
        AddGauge(gain);
        SkillPopup(b_, t_, kWhite, u"%s %s", 2770);
        if (Own(2773))
            for (int f = 0; f < SLOT_RESERVE_FIRST; ++f) {
                if (f == t_ || !b_.units[f]) continue;
                AddGauge(1000);
                SkillPopup(b_, f, kWhite, u"%s %s", 2773);
            }
    }
    EvasionStacks();
    // This one rewards the attacker for having missed, so the skills are looked up on the actor
    // and the buff goes to the actor.
    if (Actor(3657)) {
        b_.AddBuff(a_, kBuffAccPercent, Actor(3658) ? 33 : 20, 0, 1);
        SkillPopup(b_, a_, kCyan, u"%s %s", 3657);
    }
    if (Own(3662)) {
        b_.AddBuff(t_, kBuffDamageDealt, Own(3663) ? 33 : 20, 1, 1);
        SkillPopup(b_, t_, kCyan, u"%s %s", 3662);
    }
    // Actor and target are checked separately, so both gain if both have the skill. The range ends
    // at buff 44, which covers five stats rather than seven.
    if (Actor(3684)) {
        int n = 6;
        if (Actor(3685)) n = 9;
        if (Actor(3686)) n = 12;
        StatBuffs(a_, kBuffStatFirst + 4, n, 0, 1);
        Popup(b_, a_, kMint, u"%s : %s12", SkillName(b_, 3684), Line(b_, kTextResource));
    }
    if (Own(3684)) {
        int n = 6;
        if (Own(3685)) n = 9;
        if (Own(3686)) n = 12;
        StatBuffs(t_, kBuffStatFirst + 4, n, 0, 1);
        Popup(b_, t_, kMint, u"%s : %s12", SkillName(b_, 3684), Line(b_, kTextResource));
    }
}

// Buff 334, a stack that a dodge spends: skills 2789 and 2790 may keep half of it or all of it.
void Roller::EvasionStacks() {
    const int64_t v = Buff(334).value;
    if (v < 1) return;
    // The second draw is made only after the first succeeds. With both skills and even odds, a
    // quarter of dodges keep the whole stack, a quarter keep half and the rest lose it all. A
    // stack of 8 is left at 8, 4 or 0.
    if (Own(2789) && plat::Rand(99) < 50) {
        if (Own(2790) && plat::Rand(99) < 50) {
            SkillPopup(b_, t_, kWhite, u"%s %s", 2790);
            return;
        }
        Popup(b_, t_, kWhite, u"%s%d %s", BuffName(b_, 334), v / 2, Line(b_, kTextLost));
        Buff(334).value = v / 2;
        return;
    }
    Popup(b_, t_, kWhite, u"%s%d %s", BuffName(b_, 334), v, Line(b_, kTextLost));
    Buff(334).value = 0;
}

} // namespace

// Accuracy plus the spell's bonus, scaled by 100 / (100 + evasion): accuracy 110 against evasion
// 25 gives 11000 / 125 = 88. The result is not limited to 100, and an empty target slot counts as
// evasion 0.
int CBattle::GetHitChance(int slot) const {
    const int64_t bonus = currentSpell ? currentSpell->hitBonus : 0;
    const int acc = SaturateInt(AddSaturate64(StatOf(*this, actorSlot, STAT_ACC), bonus));
    const int eva = SaturateInt(StatOf(*this, slot, STAT_EVA));
    // Widened to 64 bits, because evasion may be saturated at the largest int and adding 100 would
    // overflow. The product below is widened for the same reason.
    const int64_t divisor = int64_t{eva} + 100;
    // An evasion of -100 or below leaves nothing to divide by: such a target cannot evade.
    if (divisor <= 0) return 100;
    return SaturateInt(int64_t{acc} * 100 / divisor);
}

void CBattle::RollHits() {
    if (!currentSpell) return;
    for (int t = 0; t < UNIT_SLOT_COUNT; ++t) {
        if (targetFlags[t] < 1) continue;
        const int chance = GetHitChance(t);
        // Drawn for every reached slot, even when skill 2791 makes the roll a hit anyway.
        const int roll = plat::Rand(99);
        // A chance of 88 hits on rolls below 88. A hit leaves the flag's value as it was, which
        // the test below depends on.
        if (roll >= chance && HasSkill(t, 2791) < 1) targetFlags[t] = kMissed;
        if (!units[t]) continue;

        Roller roller(*this, *currentSpell, t);
        // Hit passives need a flag of exactly 100; a target reached with another positive value is
        // hit without them. A miss against a slot outside the front row sets off nothing, not even
        // the actor's own miss rules.
        if (targetFlags[t] == 100)
            roller.HitRules();
        else if (targetFlags[t] == kMissed && IsFront(t))
            roller.EvasionRules();
    }
}
