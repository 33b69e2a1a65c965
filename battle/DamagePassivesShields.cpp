// The last stages of one slot's pass before the store: the target's shields and nullifiers, the damage-taken and
// damage-dealt percents, the guard's second step, the cap, threshold buffs, the reactions of a unit struck by an
// enemy and the special effects of the struck and of the striking party member.
#include "battle/DamagePassives.h"

using namespace damagepassives;

namespace {

constexpr int64_t kDamageCap = 9'999'999'999'999'999;
constexpr int kBuffBarrier = 91;
constexpr int kBuffWard = 92;

class Shields : public PassRules {
public:
    using PassRules::PassRules;

    void Run() {
        ShieldsAndNullifiers();
        PercentBuffs();
        if (p.damage != 0) p.damage = std::clamp(p.damage, -kDamageCap, kDamageCap);
        Thresholds();
        Reactions();
        StruckEffects();
        StrikerEffects();
    }

private:
    bool E() const { return EnemyActor(); }
    UnitBuff& Target(int buffId) const { return BuffOf(t, buffId); }

    void ShieldsAndNullifiers();
    void PercentBuffs();
    void Thresholds();
    void Reactions();
    void StruckEffects();
    void StrikerEffects();
    // One special effect of the struck or the striking member on `slot`, with its total x.
    enum class Effect { Stats, Gauge, Hp, Mp };
    void ApplyEffect(int slot, Effect effect, int64_t x, int64_t gaugeFactor);
};

void Shields::ShieldsAndNullifiers() {
    // The barrier keeps what the hit did not use.
    if (Live() && TargetBuff(kBuffBarrier)) {
        BuffAt(t, kWhite, kBuffBarrier, kTextActed, u"%s %s");
        UnitBuff& barrier = Target(kBuffBarrier);
        if (p.damage >= barrier.value) {
            p.damage -= barrier.value;
            barrier.value = 0;
        } else {
            barrier.value -= p.damage;
            p.damage = 0;
        }
    }
    if (Live() && TargetBuff(kBuffWard)) {
        BuffAt(t, kWhite, kBuffWard, kTextActed, u"%s %s");
        p.damage = std::max<int64_t>(AddSaturate64(p.damage, -Target(kBuffWard).value), 0);
    }
    // Buff 93 stops every hit, buff 96 one hit per use.
    if (Live() && (TargetBuff(93) || TargetBuff(96))) {
        const bool lasting = TargetBuff(93);
        p.damage = 0;
        if (TargetValue(93) == 0 && TargetBuff(96)) Target(96).value -= 1;
        BuffAt(t, kWhite, lasting ? 93 : 96, kTextActed, u"%s %s");
    }
    // A use stops a hit weighted on ATK, on MAG.
    for (int k = 0; k < 2; ++k) {
        const int buffId = 94 + k;
        if (!Live() || spell.power[k] < 1 || !TargetBuff(buffId)) continue;
        p.damage = 0;
        Target(buffId).value -= 1;
        BuffAt(t, kWhite, buffId, kTextActed, u"%s %s");
    }
}

void Shields::PercentBuffs() {
    const bool basicAttack = spell.spellId == SPELL_ATTACK || spell.spellId == SPELL_MAGIC_ATTACK;
    // The damage taken percent, a turn spent per hit.
    if (const int64_t v = TargetValue(kBuffDamageTaken); Live() && v != 0) {
        SignedBuffAt(t, kBuffDamageTaken, v, u"%s%s %s");
        Scale(v);
        if (ActorHas(4353) && v >= 1) {
            Up(ActorHas(4354) ? 24 : 16);
            SkillAt(t, kCyan, 4353, u"%s %s");
        }
        LoseTurn(Target(kBuffDamageTaken));
    }
    if (const int64_t v = TargetValue(109); Live() && v != 0 && basicAttack) {
        SignedBuffAt(t, 109, v, u"%s%s %s");
        Scale(v);
        LoseTurn(Target(109));
    }
    // The actor's turns are counted once per action, after the pass.
    if (int64_t v = ActorValue(kBuffDamageDealt); Live() && v != 0) {
        if (spell.spellId == 26 && ActorHas(2136) && v >= 1) v = AddSaturate64(v, MulDivSaturate64(v, 50, 100));
        if (spell.spellId == 63 && ActorHas(2213) && v >= 1) v = MulSaturate64(v, 2);
        Scale(v);
    }
    if (const int64_t v = ActorValue(110); Live() && v != 0 && basicAttack) Scale(v);
    // The guard's second step uses up one of its hits.
    static constexpr int kGuards[][2] = {{100, 90}, {102, 80}, {104, 70}};
    for (const auto& [buffId, percent] : kGuards) {
        if (!Live() || !TargetBuff(buffId)) continue;
        BuffAt(t, kWhite, buffId, kTextActed, u"%s %s");
        p.damage = std::max<int64_t>(Percent(p.damage, percent), 1);
        UnitBuff& guard = Target(buffId);
        guard.aux = AddSaturate64(guard.aux, -1);
        if (guard.aux <= 0) guard = {};
    }
}

void Shields::Thresholds() {
    // At 1 the buff stops every hit; above 1 it soaks hits below its value and breaks on a larger one.
    if (const int v = b.GetBuff(t, 82); Live() && v >= 1) {
        if (v == 1) {
            p.damage = 0;
            BuffAt(t, kWhite, 82, kTextActed, u"%s %s");
        } else if (p.damage < v) {
            Target(82).value -= p.damage;
        } else {
            p.damage -= v;
            Target(82).value = 1;
            BuffAt(t, kWhite, 82, kTextActed, u"%s %s");
        }
    }
    // A hit within the value of buff 83 deals half the value; a hit above the value of buff 84 deals nothing.
    if (const int v = b.GetBuff(t, 83); Live() && v >= 1 && v >= p.damage) {
        p.damage = v / 2;
        Popup(b, t, kWhite, u"%ld %s %s", v, BuffName(b, 83), Line(b, kTextActed));
    }
    if (const int v = b.GetBuff(t, 84); Live() && v >= 1 && v < p.damage) {
        p.damage = 0;
        Popup(b, t, kWhite, u"%ld %s %s", v, BuffName(b, 84), Line(b, kTextActed));
    }
}

void Shields::Reactions() {
    // The share of max HP the hit took wears the buff down.
    if (Live() && EnemyActor() && FrontTarget() && TargetBuff(409)) {
        const int64_t u = MulDivSaturate64(p.damage, 100, MaxHp(t));
        b.AddBuff(t, 409, -u, 0, 1);
        Popup(b, t, kCyan, u"%s %ld %s", BuffName(b, 409), u, Line(b, kTextLost));
    }
    // The unit of id 9997 takes a share.
    if (const int e = b.FindEnemyOfId(9997); p.damage >= 7 && E() && TargetHas(3335) && IsEnemy(e)) {
        const int64_t share = TargetHas(3336) ? 24 : 16;
        b.pendingDamage[e] = AddSaturate64(b.pendingDamage[e], Percent(p.damage, share));
        Down(share);
        SkillAt(t, kCyan, 3335, u"%s %s");
    }
    // Chance nullifiers by the raised DEF (ATK-weighted hits) or MND (MAG-weighted hits).
    struct Nullifier {
        int skill, power, buffId;
    };
    static constexpr Nullifier kNullifiers[] = {{3316, 0, 41}, {3934, 1, 43}};
    for (const Nullifier& row : kNullifiers) {
        if (!Live() || !E() || !TargetHas(row.skill) || spell.power[row.power] < 1) continue;
        const int64_t raised = TargetValue(row.buffId);
        if (raised < 3) continue;
        const int64_t chance = raised / Tier(Rules::kTarget, 5, {{3317, 4}, {3318, 3}});
        if (plat::Rand(99) < chance) {
            p.damage = 0;
            SkillAt(t, kCyan, row.skill, u"%s %s");
        }
    }
    if (const int64_t v = TargetValue(354); Live() && E() && v >= 1 && TargetHas(3001)) {
        b.AddBuff(t, kBuffDamageDealt, MulSaturate64(v, 3), 1, 1);
        SkillAt(t, kCyan, 3001, u"%s %s");
    }
    if (const int64_t v = TargetValue(354); Live() && E() && v >= 1 && TargetHas(3002)) {
        b.AddBuff(t, kBuffDamageTaken, MulSaturate64(v, -2), 1, 1);
        SkillAt(t, kCyan, 3002, u"%s %s");
    }
    // The share of max HP the hit took, raised by the upgrades, charges buff 358.
    if (Live() && E() && TargetHas(3115)) {
        int64_t v = MulDivSaturate64(p.damage, 100, MaxHp(t));
        if (TargetHas(3132))
            v = AddPercent64(v, 20);
        else if (TargetHas(3131))
            v = AddPercent64(v, 12);
        b.AddBuff(t, 358, v, 0, 1);
    }
    static constexpr int kStacks[][2] = {{3875, 401}, {3878, 402}};
    for (const auto& [skill, buffId] : kStacks) {
        if (!Live() || !E() || !TargetHas(skill)) continue;
        b.AddBuff(t, buffId, 1, 0, 1);
        SkillAt(t, kCyan, skill, u"%s %s");
    }
}

void Shields::ApplyEffect(int slot, Effect effect, int64_t x, int64_t gaugeFactor) {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !b.units[slot]) return;
    switch (effect) {
    case Effect::Stats:
        for (int buffId = kBuffStatFirst; buffId <= kBuffStatFirst + 6; ++buffId)
            b.AddBuff(slot, buffId, x, 100, 0);
        break;
    case Effect::Gauge:
        b.gauges[slot] = AddSaturate(b.gauges[slot], MulSaturate64(x, gaugeFactor));
        break;
    case Effect::Hp:
        b.ChangeHp(slot, Percent(b.units[slot]->stats[STAT_MAX_HP], 12));
        break;
    case Effect::Mp:
        b.ChangeMp(slot, 12);
        break;
    }
}

void Shields::StruckEffects() {
    struct Row {
        int type;
        bool roll;     // RandomUpTo(99) < total, drawn whenever the row is reached with a total
        bool weakOnly; // the resistance is a weak one (tested after the roll)
        Effect effect;
        int64_t gaugeFactor;
    };
    static constexpr Row kRows[] = {
        {155, false, false, Effect::Stats, 0}, {156, false, false, Effect::Gauge, 30},
        {157, true, false, Effect::Hp, 0},     {158, true, false, Effect::Mp, 0},
        {167, false, true, Effect::Stats, 0},  {168, false, true, Effect::Gauge, 50},
        {169, true, true, Effect::Hp, 0},      {170, true, true, Effect::Mp, 0},
    };
    for (const Row& row : kRows) {
        if (!Live() || !E()) return;
        const int x = SpecialEffect(Rules::kTarget, row.type);
        if (x < 1) continue;
        if (row.roll && plat::Rand(99) >= x) continue;
        if (row.weakOnly && Resistance() > kWeakResistance) continue;
        ApplyEffect(t, row.effect, x, row.gaugeFactor);
        EffectAt(t, kWhite, row.type, u"%s%s");
    }
}

// The striking member gains by its own totals; these rows do not look at the damage, so they act on a stopped hit too.
void Shields::StrikerEffects() {
    struct Row {
        int type;
        bool roll;
        Effect effect;
        int64_t gaugeFactor;
    };
    static constexpr Row kRows[] = {{163, false, Effect::Stats, 0},
                                    {164, false, Effect::Gauge, 20},
                                    {165, true, Effect::Hp, 0},
                                    {166, true, Effect::Mp, 0}};
    for (const Row& row : kRows) {
        const int x = SpecialEffect(Rules::kActor, row.type);
        if (x < 1 || p.noAttack || !FrontActor() || !EnemyTarget() || Resistance() > kWeakResistance) continue;
        if (row.roll && plat::Rand(99) >= x) continue;
        ApplyEffect(a, row.effect, x, row.gaugeFactor);
        EffectAt(a, kWhite, row.type, u"%s%s");
    }
}

} // namespace

void CBattle::DamageStageShieldsCapsReactions(DamagePass& pass) {
    if (!currentSpell || !units[pass.slot]) return;
    Shields(*this, pass).Run();
}
