// What an action leaves behind when it closes: knocked-out front members and some enemies kept in the fight, hit
// units striking back, enemies growing by knocking out their allies, and the actor's repeat and echo skills. Every
// action these rules start goes through the action queue.
#include "battle/ActionRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using actionrules::kCyan;
using actionrules::Tiered;

constexpr int kFrontEnd = SLOT_RESERVE_FIRST;

bool Chance(int64_t percent) {
    return plat::Rand(99) < percent;
}

bool ValidSlot(int slot) {
    return slot >= 0 && slot < UNIT_SLOT_COUNT;
}

// The numbers of the closing action's spell; a missing spell reads as a plain id 0 without power.
struct SpellView {
    explicit SpellView(const CSpell* spell) : spell(spell) {}
    int Id() const { return spell ? spell->spellId : 0; }
    bool AttackPower() const { return spell && actionrules::IsAttackSpell(*spell); }
    int Power(int k) const { return spell ? spell->power[k] : 0; }
    bool Element(int k) const { return spell && spell->elementFlags[k] != 0; }
    const CSpell* spell;
};

// A chance or amount that upgrade skills raise: the base, replaced by each learned step in turn (the last one held
// wins, which is also the highest).
int Pick(const CBattle& battle, int slot, const Tiered& t) {
    return static_cast<int>(actionrules::PickTier(battle, slot, t));
}

// Reactions that queue a spell at the actor when a hit unit holds a skill and the spell weighs a stat.
struct CounterRow {
    int skill;
    int powerIndex; // the power entry (ATK 0, MAG 1) that must be at least 1
    Tiered chance;
    int spell;
};
const CounterRow kCounters[] = {
    {2258, 0, {50, {{2259, 75}, {2260, 90}}}, SPELL_PURSUIT},
    {3931, 1, {50, {{3932, 75}, {3933, 90}}}, SPELL_PURSUIT_MAGIC},
};

// The partner spells the echo skill casts after one another.
constexpr int kEchoPairs[][2] = {{401, 405}, {402, 406}, {403, 407}, {404, 408}};

int EchoPartner(int spellId) {
    for (const auto& pair : kEchoPairs) {
        if (spellId == pair[0]) return pair[1];
        if (spellId == pair[1]) return pair[0];
    }
    return 0;
}

} // namespace

// Steps 1..3 of the end of an action, before the defeated enemies are removed.
void CBattle::ApplyRescueRules() {
    const SpellView spell(currentSpell.get());
    const int spellId = spell.Id();

    // Rescues of knocked-out front members; every rule is tried, and a rule that saves clears the knockout mark.
    for (int s = 0; s < kFrontEnd; ++s) {
        if (koFlags[s] != 1 || !units[s]) continue;
        CUnit& unit = *units[s];
        auto has = [&](int skill) { return HasSkill(s, skill) >= 1; };
        auto queue = [&](int id, int target) { QueueAction(id, s, target, 1); };
        auto save = [&] { koFlags[s] = 0; };
        const int64_t maxHp = unit.stats[STAT_MAX_HP];

        // 1..4: a last action.
        if (has(2138) && spellId != 39) {
            save();
            queue(39, s);
        }
        if (has(3784) && spellId != 699) {
            save();
            queue(699, actorSlot);
        }
        if (has(2982) && spellId != 366 && spellId != 379 && unit.mp >= 48) {
            save();
            queue(366, actorSlot);
        } else if (has(2972) && spellId != 379) {
            save();
            queue(379, s);
        }
        if (has(2519) && spellId != 199) {
            save();
            queue(199, actorSlot);
        }
        // 5..14: back on its feet for TP.
        if (has(2524) && unit.tp >= 20) {
            save();
            unit.tp -= 20;
            unit.hp = maxHp;
            actionrules::SkillPopup(*this, s, kCyan, u"%s %s", 2524);
        }
        if (spellId == 889 && has(4276) && unit.tp >= 10 && Chance(50)) {
            save();
            unit.tp -= 10;
            unit.hp = maxHp / 2;
            actionrules::SkillPopup(*this, s, kCyan, u"%s %s", 4276);
        }
        // Buff values are read whole: a value past the 32-bit range still counts.
        if (const int64_t stock = unit.buffs[408].value;
            has(3965) && stock >= 1 && unit.tp >= 7 && Chance(AddSaturate64(MulSaturate64(stock, 7), 7))) {
            save();
            unit.tp -= 7;
            unit.hp = 1;
            unit.buffs[408].value = 0;
            actionrules::SkillPopup(*this, s, kCyan, u"%s %s", 3965);
        }
        if (const int t = GetSpecialEffect(s, 171); t >= 1 && Chance(t)) {
            save();
            unit.hp = 1;
            actionrules::Popup(*this, s, kCyan, u"%s %s", actionrules::EffectName(*this, 171),
                               texts.Get(actionrules::kTextActed));
        }
        if (has(2460) && unit.tp >= 10) {
            int boons = 0;
            for (int b = 310; b <= 317; ++b)
                boons += unit.buffs[b].value >= 1 ? 1 : 0;
            if (Chance(20 * boons)) {
                save();
                unit.tp -= 10;
                unit.hp = maxHp;
                for (int b = 310; b <= 317; ++b)
                    unit.buffs[b].value = 0;
                AddBuff(s, 320, 3, 0, 0);
                actionrules::SkillPopup(*this, s, kCyan, u"%s %s", 2460);
            }
        }
        // The factor is raised to 66 per mille by skill 2837, which the rule already requires.
        if (const int64_t stock = unit.buffs[344].value; has(2837) && stock >= 1 && unit.buffs[346].value == 0 &&
                                                         unit.tp >= 5 && plat::Rand(999) < MulSaturate64(stock, 66)) {
            save();
            unit.tp -= 5;
            unit.hp = maxHp;
            AddBuff(s, 346, stock, 0, 0);
            unit.buffs[344].value = 0;
            actionrules::SkillPopup(*this, s, kCyan, u"%s %s", 2837);
        }
        if (has(4117)) {
            int cost = 8, cap = 66, share = 30;
            if (has(4118)) cost = 7, cap = 88, share = 40;
            if (has(4119)) cost = 6, cap = 100, share = 50;
            int64_t chance = std::min<int64_t>(int64_t{GetBuff(s, 419)} + GetBuff(s, 420), cap);
            // Held by the whole value; the stacks taken off are the 32-bit reading.
            if (GetBuffValue(s, 424) >= 1) chance -= int64_t{10} * GetBuff(s, 424);
            if (unit.tp >= cost && Chance(chance)) {
                save();
                unit.tp -= cost;
                unit.hp = MulDivSaturate64(maxHp, share, 100);
                AddBuff(s, 424, 1, 0, 1);
                actionrules::SkillPopup(*this, s, kCyan, u"%s %s", 4117);
            }
        }
        if (const int k = CountEnemiesOfId(9996); has(3520) && unit.tp >= 6 && k >= 1) {
            const int64_t chance = has(3521) ? 20 * int64_t{k} + 24 : 16 * int64_t{k} + 16;
            if (Chance(chance)) {
                save();
                unit.tp -= 6;
                unit.hp = 1;
                for (int e = SLOT_ENEMY_FIRST; e < UNIT_SLOT_COUNT; ++e)
                    if (units[e] && units[e]->unitId == 9996) koFlags[e] = 1;
                actionrules::SkillPopup(*this, s, kCyan, u"%s %s", 3520);
            }
        }
        if (has(3380) && unit.turnCount >= 10 && unit.tp >= 5 && spell.AttackPower() &&
            (spell.Element(5) || spell.Element(6))) {
            save();
            unit.tp -= 5;
            unit.turnCount -= 10;
            unit.hp = maxHp;
            actionrules::SkillPopup(*this, s, kCyan, u"%s %s", 3380);
        }
        if (has(3568) && GetBuff(s, 380) != 0 && spell.AttackPower()) {
            const bool up = has(3569);
            const int cost = up ? 7 : 10;
            if (Chance(up ? 50 : 33) && unit.tp >= cost) {
                save();
                unit.hp = 1;
                unit.tp -= cost;
                AddBuff(s, 380, -1, 0, 0);
                AddBuff(s, 381, up ? 2 : 3, 0, 1);
                actionrules::SkillPopup(*this, s, kCyan, u"%s %s", 3568);
            }
        }
        // 15, 16: a fallen stand-in feeds a stack to the first member with the skill.
        if (unit.unitId == 9998 || unit.unitId == 9999) {
            if (PartyHasSkill(2862) >= 1) AddBuff(FindPartySkill(2862), 347, 1, 0, 0);
            if (PartyHasSkill(3505) >= 1) AddBuff(FindPartySkill(3505), 376, 1, 0, 0);
        }
        // 17: not saved; the return is counted in the gauge ticks this unit needs for 5000 points.
        if (has(3277)) {
            const double root =
                std::sqrt(std::max(0.0, static_cast<double>(GetStat(s, STAT_SPD, 0, 0, 0)) * speedFactor));
            const int64_t i = std::max<int64_t>(TruncSaturate(root), 1);
            int64_t k = 1;
            if (has(3278)) k = 2;
            if (has(3279)) k = 3;
            if (has(3280)) k = 4;
            RevivalCountdown() = MulSaturate64(5000 / i, AddSaturate64(15, MulSaturate64(-k, unit.buffs[366].value)));
            RevivalTp() = unit.tp;
            actionrules::SkillPopup(*this, s, kCyan, u"%s %s", 3277);
        }
    }

    // Enemies that survive a deadly blow by acting.
    for (int e = SLOT_ENEMY_FIRST; e < UNIT_SLOT_COUNT; ++e) {
        if (koFlags[e] != 1 || !units[e]) continue;
        const int id = units[e]->unitId;
        if (FrontHasSkill(3507) >= 1 && pendingDamage[e] >= 1 && id == 9996) {
            if (spellId < 580 || spellId > 599) {
                koFlags[e] = 0;
                QueueAction(599, e, e, 1);
            }
        } else if (pendingDamage[e] >= 1 && (id == 5998 || id == 5997) &&
                   !(e == actorSlot && (spellId == 1784 || spellId == 1785))) {
            // Its own last gasp knocks it out for good: should the gasp hurt it, a second rescue would queue the
            // gasp again, and so on forever.
            koFlags[e] = 0;
            QueueAction(id == 5998 ? 1784 : 1785, e, e, 1);
        }
    }

    if (!ValidSlot(actorSlot) || koFlags[actorSlot] != 0) return;
    const CUnit* actor = units[actorSlot].get();
    const int actorId = actor ? actor->unitId : 0;

    // Reactions of the units hit and still standing. The two enemy follow-ups count every unit the action hit, also
    // one that a later rule marked (flag 1); the skills' reactions only the units the action aimed at (flag 100).
    for (int f = 0; f < UNIT_SLOT_COUNT; ++f) {
        if (!units[f] || targetFlags[f] < 1 || koFlags[f] != 0) continue;
        // 1748 against a unit on which its own paralysis chance is 0 (-1) would fail every retry and chain forever:
        // no follow-up then. A first blow's chance of 0 still brings it, 1748's own chance being higher.
        const int paralysisRoll = buffRolls[f][11];
        if (actorId == 104 && paralysisRoll != 0 && !(paralysisRoll == -1 && spellId == 1748))
            QueueAction(1748, actorSlot, actorSlot, 1);
        if (units[f]->unitId == 111 && spell.AttackPower() && spell.Element(1)) QueueAction(1756, f, f, 1);
        if (targetFlags[f] != 100) continue;
        auto has = [&](int skill) { return HasSkill(f, skill) >= 1; };
        for (const CounterRow& row : kCounters)
            if (has(row.skill) && spell.Power(row.powerIndex) >= 1 && Chance(Pick(*this, f, row.chance)))
                QueueAction(row.spell, f, actorSlot, 1);
        // The actor's ailment by its whole value: one deepened past the 32-bit range is still held.
        if (has(3430) && actor && actor->buffs[14].value >= 1 && spell.AttackPower()) QueueAction(559, f, actorSlot, 1);
        if (has(3715) && spell.AttackPower() && Chance(has(3932) ? 60 : 40)) QueueAction(679, f, actorSlot, 1);
        if (GetBuff(f, 429) >= 1 && GetBuff(f, 426) >= 0 && spell.AttackPower()) QueueAction(859, f, actorSlot, 1);
    }

    // Growth of enemies that knock out enemies.
    int fallen = 0;
    bool fallen601 = false;
    for (int e = SLOT_ENEMY_FIRST; e < UNIT_SLOT_COUNT; ++e) {
        if (!units[e] || koFlags[e] != 1 || targetFlags[e] < 1) continue;
        ++fallen;
        fallen601 = fallen601 || units[e]->unitId == 601;
    }
    if (fallen < 1 || !actor) return;
    CUnit& grower = *units[actorSlot];
    if ((actorId == 5011 || actorId == 103) && grower.buffs[162].value < 4) {
        AddBuff(actorSlot, 162, 1, 0, 1);
        GrowDevourer(grower);
    }
    if (actorId == 103 && fallen601) QueueAction(1770, actorSlot, actorSlot, 1);
}

void CBattle::GrowDevourer(CUnit& unit) {
    unit.expReward = MulSaturate64(unit.expReward, 3);
    unit.moneyReward = MulSaturate64(unit.moneyReward, 3);
    for (UnitDrop& drop : unit.drops)
        drop.rate = SaturateInt(int64_t{drop.rate} * 3);
    unit.hp = MulSaturate64(unit.hp, 2);
    unit.stats[STAT_MAX_HP] = MulSaturate64(unit.stats[STAT_MAX_HP], 2);
    for (int k = STAT_ATK; k <= STAT_EVA; ++k)
        unit.stats[k] = AddSaturate64(unit.stats[k], unit.stats[k] / 3);
}

// Steps 4 and 5, after the defeated enemies are gone and ailment 13 has ended.
void CBattle::ApplyRepeatRules() {
    if (!currentSpell || !ValidSlot(actorSlot)) return;
    const CSpell& spell = *currentSpell;

    // The same target while it stands, else the first enemy left (-1 when none is).
    const bool targetStands = ValidSlot(targetSlot) && units[targetSlot] && koFlags[targetSlot] == 0;
    auto aim = [&]() {
        if (targetStands) return targetSlot;
        for (int e = SLOT_ENEMY_FIRST; e < UNIT_SLOT_COUNT; ++e)
            if (units[e]) return e;
        return -1;
    };

    if (units[actorSlot] && koFlags[actorSlot] == 0 && HasSkill(actorSlot, 2941) >= 1 &&
        Chance(Pick(*this, actorSlot, {10, {{2942, 20}, {2943, 30}, {2944, 40}}}))) {
        actionrules::SkillPopup(*this, actorSlot, kCyan, u"%s %s", 2941);
        const int target = aim();
        if (target >= 0) {
            // A re-aimed repeat refunds half the listed cost, which is more than a saved or free cast paid: the MP
            // stops at its maximum, as after any other gain, instead of staying above it into the write-back.
            if (!targetStands) ChangeMp(actorSlot, spell.mpCost / 2);
            QueueAction(spell.spellId, actorSlot, target, spell.param);
        }
    }

    // The echo does not need the actor standing.
    const int partner = EchoPartner(spell.spellId);
    if (partner != 0 && HasSkill(actorSlot, 3072) >= 1 && HasSkill(actorSlot, partner) >= 1 &&
        Chance(Pick(*this, actorSlot, {20, {{3073, 30}, {3074, 40}}}))) {
        actionrules::SkillPopup(*this, actorSlot, kCyan, u"%s %s", 3072);
        const int target = aim();
        if (target >= 0) QueueAction(partner, actorSlot, target, spell.param);
    }
}
