// The impact's HP changes: the linked pair's shared damage, damage and healing per slot, the passives that react
// to taking damage and the actor's passives against ailing targets; the drain at the end of the damage pass; the
// delayed return of character 24.
#include "battle/CBattle.h"

#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/SafeMath.h"

namespace {

// Turns pendingDamage, one signed amount per slot with damage positive and healing negative, into
// HP changes and their side effects. ApplyPendingDamage evens out the linked pair first, then
// changes HP and runs the passives on the adjusted amounts. ApplyDrain writes its healing into the
// same array, so it takes effect when ApplyPendingDamage runs after it. TickRevival is separate:
// it counts down and puts a new unit into a free party slot.
constexpr int kLineActed = 99;
constexpr int kCyan[3] = {175, 255, 255};
constexpr int kLink = 434;
constexpr int kLinkedCharacter = 43;
constexpr int kReturningCharacter = 24;
constexpr int kReturnSpell = 499;

// -v without overflow.
int64_t Negate(int64_t v) {
    // The lowest int64_t has no positive counterpart, so a plain minus would overflow there.
    return MulSaturate64(v, -1);
}

} // namespace

void CBattle::ApplyPendingDamage() {
    int64_t* pd = pendingDamage;
    auto popupSkill = [&](int at, int skillId) {
        ShowRulePopup(at, SkillName(skillId), kLineActed, u"%s %s", kCyan[0], kCyan[1], kCyan[2]);
    };

    // The linked pair splits what either of them takes.
    const int f = FindPartyWithBuff(kLink);
    const int g = FindPartyUnit(kLinkedCharacter);
    // At least one side needs 2, because halving a lone 1 would give 0 and erase the hit. Damage
    // of 100 and 40 becomes 70 each.
    if (f >= 0 && g >= 0 && (pd[f] >= 2 || pd[g] >= 2)) {
        const int64_t shared = AddSaturate64(pd[f], pd[g]) / 2;
        pd[f] = shared;
        pd[g] = shared;
        // Judged on the shared amounts, and before the flags are set below, which would hide who
        // was originally targeted.
        const bool bothFall = pd[f] >= units[f]->hp && pd[g] >= units[g]->hp;
        const bool oneDrawnIn =
            (targetFlags[f] == 1 && targetFlags[g] == 0) || (targetFlags[f] == 0 && targetFlags[g] == 1);
        if (HasSkill(g, 4230) >= 1 && bothFall && oneDrawnIn) {
            const int survivor = targetFlags[f] == 0 ? f : g;
            // The partner who was not targeted is left at 1 HP: with 50 HP and a share of 70, the
            // entry becomes 49.
            pd[survivor] = units[survivor]->hp - 1;
            if (f < SLOT_RESERVE_FIRST) popupSkill(f, 4230);
            if (g < SLOT_RESERVE_FIRST) popupSkill(g, 4230);
        }
        targetFlags[f] = 1;
        targetFlags[g] = 1;
        // Each sharing costs the linked character 1 TP, whichever of the two was hit.
        ChangeTp(g, -1);
    }

    for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
        if (!units[i]) continue;
        CUnit& unit = *units[i];
        if (pd[i] >= 1) {
            // Damage is subtracted here and floored at 0, while healing goes through ChangeHp. The
            // entry itself is kept, since the passives below read it again.
            unit.hp = AddSaturate64(unit.hp, Negate(pd[i]));
            if (unit.hp < 0) unit.hp = 0;
        } else if (pd[i] < 0) {
            ChangeHp(i, Negate(pd[i]));
        }
        // Healed and untouched units stop here. Units brought to 0 HP go on, so their passives
        // still run.
        if (pd[i] < 1) continue;

        auto has = [&](int skillId) { return HasSkill(i, skillId) >= 1; };
        if (has(2267)) {
            // The rolls are independent: a later one can succeed after the first fails. Their sum,
            // up to 3, goes into a single AddBuff.
            int stacks = 0;
            if (plat::Rand(99) < 50) ++stacks;
            if (has(2268) && plat::Rand(99) < 40) ++stacks;
            if (has(2269) && plat::Rand(99) < 30) ++stacks;
            if (stacks >= 1) {
                AddBuff(i, 300, stacks, 0, 1);
                popupSkill(i, 2267);
            }
        }
        if (has(4389) && unit.buffs[451].value >= 1) {
            AddBuff(i, 452, 1, 0, 1);
            popupSkill(i, 4389);
        }
        // Max HP is at least 1 for every unit the game builds; a unit made without stats counts as 1.
        const int64_t maxHp = unit.stats[STAT_MAX_HP] >= 1 ? unit.stats[STAT_MAX_HP] : 1;
        if (has(4124)) {
            // Share of max HP lost, rounded down: 250 damage at 1000 max HP is 25, a gain of 25 /
            // 5 + 2 = 7. Overkill is not capped, so 3000 damage counts as 300.
            const int64_t percent = MulDivSaturate64(pd[i], 100, maxHp);
            int64_t gain = percent / 5 + 2;
            if (has(4125)) gain = percent / 4 + 3;
            if (has(4126)) gain = percent / 5 + 4;
            AddBuff(i, 420, gain, 0, 1);
        }
        if (has(4155)) AddBuff(i, 426, 1, 0, 1);
        if (has(2571)) {
            const int raise = has(2572) ? 10 : 7;
            AddBuff(i, 41, raise, 0, 1);
            AddBuff(i, 43, raise, 0, 1);
            popupSkill(i, 2571);
        }
        if (has(4385)) {
            AddBuff(i, 40, has(4386) ? 9 : 6, 0, 1);
            popupSkill(i, 4385);
        }
        if (has(4181)) {
            // Later checks overwrite earlier ones, so the highest skill sets the threshold. At 65
            // percent of 1000 max HP, 650 damage triggers and 649 does not.
            int percent = 80;
            if (has(4182)) percent = 65;
            if (has(4183)) percent = 50;
            if (pd[i] >= MulDivSaturate64(unit.stats[STAT_MAX_HP], percent, 100)) {
                AddBuff(i, 427, 1, 0, 1);
                popupSkill(actorSlot, 4181);
            }
        }
    }

    // The actor's passives against damaged targets under an ailment.
    const int a = actorSlot;
    // Looks at both sides and stops at the first match, so several ailing targets grant each
    // passive once per call.
    auto damagedWith = [&](int ailment) {
        for (int s = 0; s < UNIT_SLOT_COUNT; ++s)
            if (units[s] && pd[s] >= 1 && units[s]->buffs[ailment].value >= 1) return true;
        return false;
    };
    if (HasSkill(a, 2279) >= 1 && damagedWith(11)) {
        AddBuff(a, 300, 2, 0, 1);
        popupSkill(a, 2279);
    }
    if (HasSkill(a, 3401) >= 1 && damagedWith(14)) {
        const bool strong = HasSkill(a, 3402) >= 1;
        ChangeMp(a, strong ? 3 : 2);
        for (int id = 40; id <= 44; ++id)
            AddBuff(a, id, strong ? 8 : 5, 0, 1);
        popupSkill(a, 3401);
    }
}

void CBattle::ApplyDrain() {
    const CSpell* spell = currentSpell.get();
    if (!spell || actorSlot < 0 || actorSlot >= UNIT_SLOT_COUNT || !units[actorSlot]) return;
    // Summed before drainInto changes the array, so drained healing never feeds back into the
    // total. Negative entries are skipped and do not reduce it.
    int64_t total = 0;
    for (int64_t damage : pendingDamage)
        if (damage > 0) total = AddSaturate64(total, damage);
    if (total == 0) return;

    const UnitBuff* buffs = units[actorSlot]->buffs;
    int64_t own = spell->drainPercent;
    // Buffs 112 and 113 count if the spell has the matching power; 114 counts regardless. A 10
    // percent spell with a matching bonus of 20 drains 30 percent.
    if (buffs[112].value >= 1 && spell->power[0] >= 1) own = AddSaturate64(own, buffs[112].value);
    if (buffs[113].value >= 1 && spell->power[1] >= 1) own = AddSaturate64(own, buffs[113].value);
    if (buffs[114].value >= 1) own = AddSaturate64(own, buffs[114].value);
    const int64_t side = spell->partyDrainPercent;
    if (own == 0 && side == 0) return;

    auto drainInto = [&](int slot, int64_t percent) {
        // Healing is netted against damage already pending: 30 percent of 500 is 150, so a slot
        // with 40 damage ends at -110.
        pendingDamage[slot] = AddSaturate64(pendingDamage[slot], Negate(MulDivSaturate64(total, percent, 100)));
        if (targetFlags[slot] <= 0 && pendingDamage[slot] != 0) targetFlags[slot] = 1;
    };
    if (own >= 1) drainInto(actorSlot, own);
    if (side >= 1) {
        // A party actor heals the front row without the reserve; an enemy heals its whole side.
        // The actor can receive this on top of its own drain.
        const bool party = actorSlot < SLOT_ENEMY_FIRST;
        const int first = party ? 0 : SLOT_ENEMY_FIRST;
        const int end = party ? SLOT_RESERVE_FIRST : UNIT_SLOT_COUNT;
        for (int s = first; s < end; ++s)
            if (units[s]) drainInto(s, side);
    }
}

void CBattle::TickRevival() {
    // A reference, so the decrement lasts between calls. Going from 1 to 0 fires once; afterwards
    // 0 counts as nothing scheduled, even if the return below finds no free slot.
    int64_t& countdown = RevivalCountdown();
    if (countdown <= 0) return;
    if (--countdown != 0) return;
    // A rescue that kept character 24 in the fight does not cancel its scheduled return: the one standing already
    // is the character, and a second unit of it would fight beside it on the same record.
    if (FindPartyUnit(kReturningCharacter) >= 0) return;
    // Takes the lowest empty slot, so the front row fills before the reserve.
    int slot = -1;
    for (int s = 0; s < SLOT_ENEMY_FIRST && slot < 0; ++s)
        if (!units[s]) slot = s;
    if (slot < 0) return;
    CreateCharacterUnit(slot, kReturningCharacter, levelCap, boostCap, growthLevelCap);
    if (!units[slot]) return;
    CUnit& unit = *units[slot];
    unit.tp = RevivalTp();
    if (HasSkill(slot, 3281) >= 1) {
        unit.buffs[365].value = 1;
        unit.buffs[366].value = 1;
        ShowRulePopup(slot, SkillName(3281), kLineActed, u"%s %s", kCyan[0], kCyan[1], kCyan[2]);
    } else {
        // Without skill 3281 one buff is drawn; with it, both 365 and 366 are set.
        unit.buffs[365 + plat::Rand(2)].value = 1;
    }
    // Queued last, because the action names the new unit as both actor and target.
    QueueAction(kReturnSpell, slot, slot, 1);
}
