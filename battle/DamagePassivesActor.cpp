// The actor's effects once every slot's damage and the drain are known: per-action buffs spent, buffs the action
// earns, the spread of buff 342 from the aimed-at slot to its side, and the end of the front row's buffs 406 and 407
// after an enemy's attack.
#include "battle/DamagePassives.h"

using namespace damagepassives;

namespace {

constexpr int kSkillSureHitUpgrade = 4361; // raises the chance that skill 4360 gives buff 453 back
constexpr int kSpellCounter = 779;

class ActorEffects : public Rules {
public:
    explicit ActorEffects(CBattle& battle) : Rules(battle, battle.actorSlot, battle.targetSlot) {}

    void Run() {
        SpentBuffs();
        Earned();
        Spread();
        EarnedByElement();
        Ended();
        FrontGuardsEnd();
        if (ActorHas(3964) && ActorBuff(408) && spell.damageRatio >= 1) {
            UnitBuff& stacks = Own(408);
            stacks.value /= 2;
            SkillAt(a, kCyan, 3964, u"%s %s");
        }
    }

private:
    UnitBuff& Own(int buffId) const { return BuffOf(a, buffId); }
    bool Damaging() const { return spell.damageRatio >= 1; }
    // Hurt(s): the share of max HP the pending damage takes, weighed by the unit's class.
    int64_t Hurt(int s) const {
        if (!b.units[s] || b.pendingDamage[s] < 1) return 0;
        const int64_t share = MulDivSaturate64(b.pendingDamage[s], 100, MaxHp(s));
        const int unitClass = b.units[s]->unitClass;
        return MulSaturate64(share, unitClass >= UNIT_CLASS_BOSS ? 6 : (unitClass == UNIT_CLASS_ELITE ? 3 : 1));
    }
    int64_t HurtSum() const {
        int64_t sum = 0;
        for (int s = 0; s < UNIT_SLOT_COUNT; ++s)
            sum = AddSaturate64(sum, Hurt(s));
        return sum;
    }

    void SpentBuffs();
    void Earned();
    void Spread();
    void EarnedByElement();
    void Ended();
    void FrontGuardsEnd();
};

void ActorEffects::SpentBuffs() {
    // The chance is drawn even when it is certain.
    if (ActorBuff(308) && spell.spellId != 144 && spell.spellId != 145 && spell.spellId != 146) {
        const bool thrifty = ActorHas(2412);
        if (plat::Rand(99) < (thrifty ? 75 : 100)) {
            if (thrifty)
                Own(308).value -= 1;
            else
                End(Own(308));
        }
    }
    // The damage dealt percents count a turn per damaging action.
    if (const int64_t v = ActorValue(kBuffDamageDealt); v != 0 && Damaging()) {
        SignedBuffAt(a, kBuffDamageDealt, v, u"%s%s %s");
        LoseTurn(Own(kBuffDamageDealt));
    }
    if (const int64_t v = ActorValue(110);
        v != 0 && Damaging() && (spell.spellId == SPELL_ATTACK || spell.spellId == SPELL_MAGIC_ATTACK)) {
        SignedBuffAt(a, 110, v, u"%s%s %s");
        LoseTurn(Own(110));
    }
    // The damage buffs count a turn when they served.
    if (ActorBuff(118) && spell.power[0] >= 1) {
        LoseTurn(Own(118));
        BuffAt(a, kCyan, 118, kTextActed, u"%s %s");
    }
    if (ActorBuff(119) && spell.power[1] >= 1) {
        LoseTurn(Own(119));
        BuffAt(a, kCyan, 119, kTextActed, u"%s %s");
    }
    for (int k = 0; k < kNineFlags; ++k) {
        if (!ActorBuff(120 + k) || !AttackSpell() || !Element(k)) continue;
        LoseTurn(Own(120 + k));
        BuffAt(a, kCyan, 120 + k, kTextActed, u"%s %s");
    }
    // The charges spend a use.
    for (int buffId : {99, 101, 103}) {
        if (!ActorBuff(buffId) || !Damaging()) continue;
        BuffAt(a, kWhite, buffId, kTextActed, u"%s %s");
        UnitBuff& charge = Own(buffId);
        charge.value -= 1;
        if (charge.value <= 0) End(charge);
    }
    // The first that holds: the fixed-rate buffs end; skill 4360 may give the upper rate back after the lower one.
    if (ActorBuff(453) && Damaging()) {
        End(Own(453));
        BuffAt(a, kRose, 453, kTextLost, u"%s %s");
    } else if (ActorBuff(454) && Damaging()) {
        End(Own(454));
        BuffAt(a, kRose, 454, kTextLost, u"%s %s");
        if (ActorHas(4360) && plat::Rand(99) < (ActorHas(kSkillSureHitUpgrade) ? 50 : 33)) {
            b.AddBuff(a, 453, 1, 0, 1);
            SkillAt(a, kCyan, 4360, u"%s %s");
        }
    }
}

void ActorEffects::Earned() {
    if (AttackSpell() && ActorValue(305) == 1 && ActorHas(2385)) b.units[a]->turnCount = 0;
    if (ActorHas(2406) && spell.spellId == 143 && ActorBuff(40)) {
        UnitBuff& atk = Own(40);
        atk.value = MulDivSaturate64(atk.value, 2, 3);
    }
}

// Buff 342 on the aimed-at slot spreads half of its damage per stack to the rest of its side.
void ActorEffects::Spread() {
    if (t < 0 || t >= UNIT_SLOT_COUNT || !b.units[t]) return;
    if (b.GetBuff(t, 342) < 1 || b.pendingDamage[t] < 1 || spell.range != 0) return;
    const int first = t < SLOT_ENEMY_FIRST ? 0 : SLOT_ENEMY_FIRST;
    const int end = t < SLOT_ENEMY_FIRST ? SLOT_RESERVE_FIRST : UNIT_SLOT_COUNT;
    const int64_t share = MulSaturate64(MulSaturate64(b.pendingDamage[t] / 100, TargetValue(342)), 50);
    const bool withHp = PartyHas(2806);
    for (int s = first; s < end; ++s) {
        if (!b.units[s] || s == t) continue;
        b.targetFlags[s] = 1;
        b.pendingDamage[s] = AddSaturate64(b.pendingDamage[s], share);
        if (withHp) b.pendingDamage[s] = AddSaturate64(b.pendingDamage[s], b.units[t]->hp / 100);
        BuffAt(s, kWhite, 342, kTextActed, u"%s %s");
    }
    if (plat::Rand(99) < 25) {
        BuffOf(t, 342).value = 0;
        BuffAt(t, kWhite, 342, kTextLost, u"%s %s");
    }
}

void ActorEffects::EarnedByElement() {
    // The element or the weight of the attack earns the matching damage buff for one turn.
    struct Gain {
        int skill, upgrade;
        bool byPower; // power[index] >= 1, else element flag index
        int index;
        int buffId;
    };
    static constexpr Gain kGains[] = {
        {3066, 3067, false, 1, 123},
        {3066, 3067, false, 3, 121},
        {3077, 3078, true, 0, 119},
        {3077, 3078, true, 1, 118},
    };
    for (const Gain& g : kGains) {
        if (!ActorHas(g.skill) || !AttackSpell()) continue;
        if (g.byPower ? spell.power[g.index] < 1 : !Element(g.index)) continue;
        b.AddBuff(a, g.buffId, ActorHas(g.upgrade) ? 30 : 20, 1, 1);
        SkillAt(a, kCyan, g.skill, u"%s %s");
    }
    // The hurt dealt charges the counters 357 (element 7) and 358 (element 6).
    if (ActorHas(3115) && AttackSpell() && Element(7)) {
        int64_t v = HurtSum();
        if (ActorHas(3104))
            v = AddPercent64(v, 20);
        else if (ActorHas(3103))
            v = AddPercent64(v, 12);
        b.AddBuff(a, 357, std::min<int64_t>(v, 200), 0, 1);
    }
    if (ActorHas(3115) && AttackSpell() && Element(6)) {
        int64_t v = Percent(HurtSum(), 33);
        if (ActorHas(3132))
            v = AddPercent64(v, 20);
        else if (ActorHas(3131))
            v = AddPercent64(v, 12);
        b.AddBuff(a, 358, v, 0, 1);
    }
}

void ActorEffects::Ended() {
    // A buff that lasts only while one spell is repeated.
    static constexpr int kKept[][2] = {{364, 463}, {397, 682}};
    for (const auto& [buffId, spellId] : kKept) {
        if (!ActorBuff(buffId) || spell.spellId == spellId) continue;
        End(Own(buffId));
        BuffAt(a, kRose, buffId, kTextLost, u"%s %s");
    }
}

// An enemy's damaging attack on the front row ends the front guard that answered it.
void ActorEffects::FrontGuardsEnd() {
    struct Row {
        int buffId;
        bool singleTarget;
        int statSkill, statUpgrade;
    };
    static constexpr Row kRows[] = {{406, true, 3951, 3952}, {407, false, 3956, 3957}};
    for (const Row& row : kRows) {
        if (!EnemyActor() || !IsFront(t) || b.MaxFrontBuff(row.buffId) < 1 || !Damaging()) continue;
        if ((spell.range == 0) != row.singleTarget) continue;
        const int h = b.FindFrontWithBuff(row.buffId);
        if (h < 0) continue;
        End(BuffOf(h, row.buffId));
        BuffAt(h, kRose, row.buffId, kTextGained, u"%s %s");
        if (b.HasSkill(h, row.statSkill) >= 1) {
            const int64_t raise = b.HasSkill(h, row.statUpgrade) >= 1 ? 12 : 8;
            for (int buffId = kBuffStatFirst; buffId <= kBuffStatFirst + 4; ++buffId)
                b.AddBuff(h, buffId, raise, 0, 1);
            SkillAt(h, kCyan, row.statSkill, u"%s %s");
        }
        if (b.HasSkill(h, 3961) >= 1) {
            b.QueueAction(kSpellCounter, h, a, 1);
            SkillAt(h, kCyan, 3961, u"%s %s");
        }
    }
}

} // namespace

void CBattle::DamageStageActorEffects() {
    if (!currentSpell || actorSlot < 0 || actorSlot >= UNIT_SLOT_COUNT || !units[actorSlot]) return;
    ActorEffects(*this).Run();
}
