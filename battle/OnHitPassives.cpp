// The on-hit pass: every enemy an attack hit keeps, gains or loses the weak-point mark (buff 17). A hit on the weak
// point always marks and sets off the actor's weak-point passives; any other hit marks only through one of the
// party's chance passives, else it clears the mark. An actor that attacks while marked loses its own mark.
#include "battle/DamagePassives.h"

using namespace damagepassives;

namespace {

constexpr int kActorMarkShare = -1; // chance: buff 91 of the actor x 50 / its max HP

// A chance passive that marks an enemy hit off its weak point; tried in order until one succeeds.
struct ChanceRow {
    Rules::Who who; // kFront (popup at the holder) or kActor (popup at the enemy)
    int skill;
    int spellId; // 0: any spell
    int chance;  // percent, or kActorMarkShare
    int minBuff458;
};
constexpr ChanceRow kChanceRows[] = {
    {Rules::kFront, 2604, 0, 12, 0},
    {Rules::kFront, 2605, 0, 6, 0},
    {Rules::kActor, 2607, 221, 25, 0},
    {Rules::kActor, 2608, 221, 20, 0},
    {Rules::kActor, 2908, 0, 8, 0},
    {Rules::kActor, 2909, 0, 5, 0},
    {Rules::kActor, 3029, 0, kActorMarkShare, 0},
    {Rules::kActor, 3030, 0, kActorMarkShare, 0},
    {Rules::kActor, 3182, 441, 20, 0},
    {Rules::kActor, 3183, 441, 12, 0},
    {Rules::kActor, 3457, 566, 24, 0},
    {Rules::kActor, 3885, 725, 20, 0},
    {Rules::kActor, 3886, 726, 50, 0},
    {Rules::kActor, 4474, 966, 16, 2},
};

class OnHit : public Rules {
public:
    OnHit(CBattle& battle, int enemy) : Rules(battle, battle.actorSlot, enemy) {}

    void WeakPoint();
    void Chance();

private:
    UnitBuff* ActorUnitBuff(int buffId) const { return b.units[a] ? &b.units[a]->buffs[buffId] : nullptr; }
    bool Roll(int64_t chance) const { return plat::Rand(99) < chance; }
};

void OnHit::WeakPoint() {
    b.AddBuff(t, kBuffWeakPoint, 1, 0, 1);
    if (const int h = b.FindFrontSkill(2601); h >= 0) b.AddBuff(h, 330, 1, 0, 1);
    if (ActorHas(2624)) {
        b.AddBuff(a, 330, 2, 0, 1);
        SkillAt(a, kCyan, 2624, u"%s %s");
    } else if (ActorHas(2623)) {
        b.AddBuff(a, 330, 1, 0, 1);
        SkillAt(a, kCyan, 2623, u"%s %s");
    }
    if (ActorHas(2934) && Roll(50)) {
        b.AddBuff(a, kBuffDamageDealt, ActorHas(2935) ? 66 : 40, 0, 1);
        SkillAt(a, kCyan, 2934, u"%s %s");
    }
    if (ActorHas(3154) && Roll(Tier(kActor, 20, {{3155, 30}, {3156, 40}}))) {
        b.gauges[a] = AddSaturate(b.gauges[a], GAUGE_ACT);
        SkillAt(a, kCyan, 3154, u"%s %s");
    }
    if (ActorHas(3163) && b.units[a] && b.units[a]->turnCount < 9 && Roll(ActorHas(3164) ? 50 : 25)) {
        b.units[a]->turnCount = 9;
        SkillAt(a, kCyan, 3163, u"%s %s");
    }
    if (ActorHas(3184) && spell.spellId == 441) b.ChangeMp(a, 3);
    if (ActorHas(3184) && spell.spellId == 442) b.ChangeMp(a, 6);
    if (ActorHas(3537) && Roll(10)) {
        b.QueueAction(598, a, a, 1);
        SkillAt(a, kCyan, 3537, u"%s %s");
    }
    if (ActorHas(4151)) b.AddBuff(a, 425, 1, 0, 1);
    if (ActorHas(4227)) b.ChangeMp(a, 4);
    if (ActorHas(4229) && ActorHas(4223) && b.GetBuff(a, 431) == 0) {
        b.AddBuff(a, 431, 10, 3, 1);
        SkillAt(a, kCyan, 4229, u"%s %s");
    }
    if (ActorHas(4229) && !ActorHas(4223) && b.GetBuff(a, 430) == 0) {
        b.AddBuff(a, 430, 10, 3, 1);
        SkillAt(a, kCyan, 4229, u"%s %s");
    }
}

void OnHit::Chance() {
    for (const ChanceRow& row : kChanceRows) {
        if (!Has(row.who, row.skill)) continue;
        if (row.spellId != 0 && spell.spellId != row.spellId) continue;
        if (row.minBuff458 != 0 && b.GetBuff(a, 458) < row.minBuff458) continue;
        int64_t chance = row.chance;
        if (chance == kActorMarkShare) {
            const UnitBuff* barrier = ActorUnitBuff(91);
            chance = barrier ? MulDivSaturate64(barrier->value, 50, MaxHp(a)) : 0;
        }
        if (!Roll(chance)) continue;
        b.AddBuff(t, kBuffWeakPoint, 1, 0, 1);
        SkillAt(row.who == kFront ? b.FindFrontSkill(row.skill) : t, kCyan, row.skill, u"%s %s");
        return;
    }
    UnitBuff& mark = BuffOf(t, kBuffWeakPoint);
    if (mark.value >= 1) BuffAt(t, kRose, kBuffWeakPoint, kTextLost, u"%s %s");
    mark.value = 0;
}

} // namespace

void CBattle::ApplyOnHitPassives() {
    if (!currentSpell || !IsAttackSpell(*currentSpell)) return;
    for (int e = SLOT_ENEMY_FIRST; e < UNIT_SLOT_COUNT; ++e) {
        if (!units[e] || targetFlags[e] < 1) continue;
        OnHit pass(*this, e);
        if (IsWeakPoint(e) >= 1)
            pass.WeakPoint();
        else
            pass.Chance();
    }
    // The actor's own mark goes with its attack, party member or enemy alike.
    if (actorSlot >= 0 && actorSlot < UNIT_SLOT_COUNT && units[actorSlot]) {
        UnitBuff& mark = units[actorSlot]->buffs[kBuffWeakPoint];
        if (mark.value >= 1) {
            mark.value = 0;
            Popup(*this, actorSlot, kRose, u"%s %s", BuffName(kBuffWeakPoint), texts.Get(kTextLost));
        }
    }
}
