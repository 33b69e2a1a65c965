// The cast and impact rules of character 29's spells: summons made, counted and spent, and the bonuses they give.
#include "spells/c28_29/Character29.h"

#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cmath>

namespace character29 {

namespace character29rules {

// The enemy slots are the last ones, so a loop from SLOT_ENEMY_FIRST to here covers the enemies,
// while one from 0 covers all units.
constexpr int kEnemyEnd = UNIT_SLOT_COUNT;
// Far more than a uniform draw over five slots ever needs; reached only if a counted summon is somehow unmarkable.
constexpr int kDrawCap = 10000;

// Asks about the acting unit and answers false without a battle, so callers may use it before
// checking for one.
bool Has(const CSpell& s, int skillId) {
    return s.battle && s.battle->HasSkill(s.battle->actorSlot, skillId) >= 1;
}

void Popup(CSpell& s, int skillId) {
    s.ActorSkillPopup(skillId, PopupColour::Cyan, u"%s %s");
}

// A summon that can still be spent: it stands in the slot and has no knock-out flag yet.
bool Unmarked(const CBattle& b, int slot) {
    const CUnit* u = b.units[slot].get();
    return u && u->unitId == kSummonId && b.koFlags[slot] == 0;
}

// Every positive pending damage x (100 + percent) / 100; whether any slot had some.
bool RaiseDamage(CBattle& b, int64_t percent) {
    bool any = false;
    for (int slot = 0; slot < kEnemyEnd; ++slot) {
        // Slots with zero or negative damage are left alone and do not count as raised.
        if (b.pendingDamage[slot] < 1) continue;
        any = true;
        b.pendingDamage[slot] =
            AddSaturate64(b.pendingDamage[slot], MulDivSaturate64(b.pendingDamage[slot], percent, 100));
    }
    return any;
}

} // namespace character29rules

using namespace character29rules;

int SummonCount(const CSpell& s) {
    return s.battle ? s.battle->CountEnemiesOfId(kSummonId) : 0;
}

// All or nothing: with fewer unmarked summons than asked for, it marks none and returns 0.
// Otherwise it returns the summed turn counts of those it marked.
int64_t ConsumeSummons(CSpell& s, int count) {
    if (!s.battle || count < 1) return 0;
    CBattle& b = *s.battle;
    int unmarked = 0;
    for (int slot = SLOT_ENEMY_FIRST; slot < kEnemyEnd; ++slot)
        unmarked += Unmarked(b, slot) ? 1 : 0;
    if (unmarked < count) return 0;
    int64_t turns = 0;
    int draws = 0;
    // Draws slots at random and repeats on a miss, so all summons still unmarked are equally
    // likely. The flag set below keeps one from being taken twice. The 4 stands for five enemy
    // slots and must follow their number.
    for (int marked = 0; marked < count && draws < kDrawCap;) {
        const int slot = SLOT_ENEMY_FIRST + plat::Rand(4);
        ++draws;
        if (!Unmarked(b, slot)) continue;
        b.koFlags[slot] = 1;
        turns += b.units[slot]->turnCount;
        ++marked;
    }
    // The turns serve as a percentage: summons with 3 and 4 turns raise a damage of 200 to 214.
    // The skill is tested first, because RaiseDamage changes the damage as it is called.
    if (turns >= 1 && Has(s, 3506) && RaiseDamage(b, turns)) Popup(s, 3506);
    return turns;
}

// A negative chance means certain. Otherwise the roll is 0 to 99, so 60 succeeds in 60 of 100
// cases and 0 fails every time.
void ConsumeOnChance(CSpell& s, int needed, int chance) {
    if (SummonCount(s) < needed) return;
    if (chance >= 0 && plat::Rand(99) >= chance) return;
    ConsumeSummons(s, needed);
}

// Fills the first empty enemy slot. With none empty, the actor may get a charge buff instead, if
// it has skill 3527.
void TrySummon(CSpell& s, SummonHp hp) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    CUnit* actor = s.ActorUnit();
    if (!actor) return;
    int free = -1;
    for (int slot = SLOT_ENEMY_FIRST; slot < kEnemyEnd && free < 0; ++slot)
        if (!b.units[slot]) free = slot;
    if (free < 0) {
        if (!Has(s, 3527)) return;
        // The strongest skill is tested first, so an actor with several of them gets the best
        // chance and not the sum.
        const int chance = Has(s, 3529) ? 48 : Has(s, 3528) ? 36 : 24;
        if (plat::Rand(99) >= chance) return;
        b.AddBuff(a, kBuffSummonCharge, 1, 0, 1);
        Popup(s, 3527);
        return;
    }
    b.SpawnEnemy(free, kSummonId, 1);
    CUnit* u = b.units[free].get();
    if (!u) return;
    const int64_t maxHp = actor->stats[STAT_MAX_HP];
    int64_t made =
        hp == SummonHp::OneAndAHalf ? static_cast<int64_t>(std::trunc(static_cast<double>(maxHp) * 1.5)) : maxHp / 10;
    // Applied to the value already cut to a whole number: a tenth of 995 is 99, which becomes 148.
    if (Has(s, 2859)) made = static_cast<int64_t>(std::trunc(static_cast<double>(made) * 1.5));
    u->level = actor->level;
    u->stats[STAT_MAX_HP] = made;
    u->hp = made;
    // Relies on the stats from STAT_ATK to STAT_SPD being numbered without a gap.
    for (int stat = STAT_ATK; stat <= STAT_SPD; ++stat)
        u->stats[stat] = actor->stats[stat];
}

void Cast581(CSpell& s) {
    const int n = SummonCount(s);
    if (n < 1 || !Has(s, 3526)) return;
    s.actionValue = AddSaturate(s.actionValue, 400 * n);
    Popup(s, 3526);
}

// Counts the summons again, since their number may have changed since the cast. Three of them give
// a 30 % chance that one is spent.
void Impact581(CSpell& s) {
    const int n = SummonCount(s);
    if (n >= 1 && Has(s, 3526)) ConsumeOnChance(s, 1, 10 * n);
}

void Construct588(CSpell& s) {
    s.AddEffect(11, 6400, 0, 40);
    s.AddEffect(12, 12800, 0, 40);
}

void Cast588(CSpell& s) {
    const int n = SummonCount(s);
    if (n < 1) return;
    // Doubled before the bonus is added, so the bonus itself is not doubled: with three summons a
    // chance of 40 becomes 80 and then 95.
    for (int buff : {11, 12})
        s.effects[buff].chance = SaturateInt(int64_t{s.effects[buff].chance} * 2);
    if (!Has(s, 3515)) return;
    for (int buff : {11, 12})
        s.effects[buff].chance = AddSaturate(s.effects[buff].chance, 5 * n);
    Popup(s, 3515);
}

void Impact599(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    const CUnit* actor = s.ActorUnit();
    if (!actor) return;
    // Must come before the actor's own damage is set below, or that would be raised by 25 % as
    // well.
    if (b.PartyHasSkill(3507) == 1 && actor->unitId == kSummonId) {
        RaiseDamage(b, 25);
        Popup(s, 3507);
    }
    b.targetFlags[a] = 1;
    b.koFlags[a] = 1;
    // Replaces whatever was pending with the actor's full maximum HP: the unit falls by its own
    // action.
    b.pendingDamage[a] = actor->stats[STAT_MAX_HP];
}

void Cast582(CSpell& s) {
    const int n = SummonCount(s);
    if (n >= 1) s.damageRatio = AddSaturate(s.damageRatio, 30 * n);
}

void Construct585(CSpell& s) {
    if (s.ActorHasSkill(3523)) s.AddEffect(41, -20, 0, 66);
}

// A flat bonus: one summon is enough and more add nothing, unlike in Cast582.
void Cast585(CSpell& s) {
    if (SummonCount(s) < 1) return;
    s.power[0] = AddSaturate(s.power[0], 30);
    s.damageRatio = AddSaturate(s.damageRatio, 30);
}

void Cast583(CSpell& s) {
    if (SummonCount(s) < 2) return;
    s.power[0] = AddSaturate(s.power[0], 24);
    s.power[1] = AddSaturate(s.power[1], 24);
    s.damageRatio = AddSaturate(s.damageRatio, 24);
}

void Cast584(CSpell& s) {
    if (!Has(s, 3513)) return;
    const int n = SummonCount(s);
    if (n >= 1) {
        s.defense[0] = AddSaturate(s.defense[0], -5 * n);
        s.defense[1] = AddSaturate(s.defense[1], -5 * n);
        Popup(s, 3513);
    }
    // The steps build on each other: three summons set flags 6 and 7, four set flag 5 too.
    if (n >= 2) {
        s.elementFlags[6] = 1;
        if (n >= 3) s.elementFlags[7] = 1;
        if (n >= 4) s.elementFlags[5] = 1;
        Popup(s, 3514);
    }
}

void Construct586(CSpell& s) {
    s.AddEffect(14, 16600, 0, 80);
}

void Cast586(CSpell& s) {
    CUnit* actor = s.ActorUnit();
    if (!actor || !Has(s, 3541) || actor->turnCount < 1) return;
    // 8 per turn, capped at 120, which is reached at 15 turns. The count is then set to 0, so the
    // bonus has to be built up again.
    s.power[1] = AddSaturate(s.power[1], std::min<int64_t>(int64_t{8} * actor->turnCount, 120));
    actor->turnCount = 0;
    Popup(s, 3541);
}

void ImpactChain(CSpell& s) {
    ConsumeOnChance(s, 1, Has(s, 3506) ? 60 : 70);
    if (!s.battle) return;
    CBattle& b = *s.battle;
    // Looks for a summon left over after the one above may have been spent. A single summon that
    // was spent gives no follow-up, and several still queue just one.
    for (int slot = SLOT_ENEMY_FIRST; slot < kEnemyEnd; ++slot)
        if (Unmarked(b, slot)) {
            b.QueueAction(597, b.actorSlot, b.targetSlot, 1);
            return;
        }
}

void Construct587(CSpell& s) {
    s.AddEffect(14, 16600, 0, 40);
}

void Cast587(CSpell& s) {
    const int n = SummonCount(s);
    if (n < 1) return;
    // Same order as in Cast588: double first, then add.
    s.effects[14].chance = SaturateInt(int64_t{s.effects[14].chance} * 2);
    if (!Has(s, 3516)) return;
    s.effects[14].chance = AddSaturate(s.effects[14].chance, 5 * n);
    Popup(s, 3516);
}

void Impact589(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    const int t = b.targetSlot;
    if (Has(s, 3517)) {
        const int n = SummonCount(s);
        const int amount = Has(s, 3518) && n >= 1 ? 10 + 3 * n : 10;
        for (int buff = 40; buff <= 46; ++buff)
            b.AddBuff(a, buff, amount, 0, 1);
        Popup(s, 3517);
        const int now = SummonCount(s);
        // The target slot is checked before it is used as an index. Two summons add 60 %, so 200
        // becomes 320.
        if (now >= 1 && t >= 0 && t < kEnemyEnd)
            b.pendingDamage[t] = AddSaturate64(b.pendingDamage[t], MulDivSaturate64(b.pendingDamage[t], 30 * now, 100));
    }
    // Spent last and with certainty, so the summon still counts for the buffs and the damage
    // above.
    ConsumeOnChance(s, 1, -1);
}

// Each attempt looks for its own free slot, so once the slots are full the rest roll for the
// charge buff.
void Impact590(CSpell& s) {
    TrySummon(s, SummonHp::OneAndAHalf);
    TrySummon(s, SummonHp::OneAndAHalf);
    if (Has(s, 3522) && plat::Rand(99) < 50) TrySummon(s, SummonHp::OneAndAHalf);
}

void Impact598(CSpell& s) {
    for (int i = 0; i < s.param; ++i)
        TrySummon(s, SummonHp::Tenth);
}

} // namespace character29
