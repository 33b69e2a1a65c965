// The rules of character 13's spells: the gauge (buff 331) and its popups, the cost rules of the character's skills,
// and the cast and impact rules of the classes 261 to 272.
#include "spells/c12_14/Character13.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <string_view>

namespace character13 {

namespace character13rules {

// Numbers of text lines, looked up through the battle's texts for the popups.
constexpr int kLineRegained = 96;
constexpr int kLineSpent = 97;
constexpr int kLineGained = 98;
constexpr int kLineActed = 99;
constexpr int kRangeWithNeighbours = 21;
constexpr int kAlways = 10000;

// Whether the gauge moves at all: skill 2707 and no buff 332.
bool GaugeMoves(const CSpell& spell) {
    // Reads the battle without testing it, so the gauge helpers may run only while the spell has
    // one.
    return spell.ActorSlotHasSkill(2707) && spell.battle->GetBuff(spell.battle->actorSlot, kBuffOverflow) == 0;
}

// The name of buff 331, the amount and a Battle.tsv line at the actor's slot.
void GaugePopup(CSpell& spell, int amount, int line, int red, int green, int blue, std::u16string_view format) {
    CBattle& b = *spell.battle;
    // By now the gauge has already moved; without a system only the popup is lost.
    if (!spell.system) return;
    const int slot = b.actorSlot;
    spell.system->AddPopupText(CGameSystem::SlotScreenX(slot), CGameSystem::SlotScreenY(slot),
                               spell.system->fonts[FONT_EDGE_26], red, green, blue, format, b.BuffName(kBuffGauge),
                               amount, b.texts.Get(line));
}

// Takes a signed amount, while the popup shows it without its sign. Nothing moves and nothing is
// shown when the actor is gone or GaugeMoves says no.
void MoveGauge(CSpell& spell, int amount, int line, int red, int green, int blue, std::u16string_view format) {
    CUnit* actor = spell.ActorUnit();
    if (!actor || !GaugeMoves(spell)) return;
    UnitBuff& gauge = actor->buffs[kBuffGauge];
    // The sum is bounded only by the 64-bit range, not at zero. Spending 40 from a gauge of 30
    // leaves -10.
    gauge.value = AddSaturate64(gauge.value, amount);
    GaugePopup(spell, amount < 0 ? -amount : amount, line, red, green, blue, format);
}

// A roll in percent against the actor's gauge, read as it stands.
bool GaugeRoll(const CSpell& spell) {
    const CUnit* actor = spell.ActorUnit();
    // A gauge of zero or less never succeeds and 100 or more always does. The roll does not ask
    // GaugeMoves and spends nothing.
    return actor && int64_t{plat::Rand(99)} < actor->buffs[kBuffGauge].value;
}

// The first skill that matches wins, so these changes never add up. With an MP cost of 100 and
// power[1] of 120, skill 2728 gives 150 and 160, skill 2727 gives 120 and 135.
void ApplyCostSkills(CSpell& spell, bool quickening) {
    if (!spell.ActorRecord()) return;
    if (spell.ActorHasSkill(2728)) {
        spell.mpCost = AddSaturate(spell.mpCost, spell.mpCost / 2);
        spell.power[1] = AddSaturate(spell.power[1], spell.power[1] / 3);
    } else if (spell.ActorHasSkill(2727)) {
        spell.mpCost = AddSaturate(spell.mpCost, spell.mpCost / 5);
        spell.power[1] = AddSaturate(spell.power[1], spell.power[1] / 8);
    } else if (quickening && spell.ActorHasSkill(2732)) {
        spell.actionValue = 8800;
        // Takes 8 percent off the ratio, so 100 becomes 92.
        spell.damageRatio = AddSaturate(spell.damageRatio, -ScaleDiv(spell.damageRatio, 8, 100));
    }
}

// Leaves the full cost outside the two battle scenes and while the actor holds buff 332. An odd
// cost rounds down, 75 to 37.
void HalveCostInBattle(CSpell& spell) {
    if (!spell.battle || !spell.system) return;
    const int scene = spell.system->scene;
    if (scene != SCENE_BATTLE && scene != SCENE_TOWN_BATTLE) return;
    if (spell.battle->GetBuff(spell.battle->actorSlot, kBuffOverflow) == 0) spell.mpCost /= 2;
}

void GainGauge(CSpell& spell, int amount, std::u16string_view format) {
    MoveGauge(spell, amount, kLineGained, 175, 255, 255, format);
}

// Callers pass the amount as a positive number; the sign is turned here.
void SpendGauge(CSpell& spell, int amount, std::u16string_view format) {
    MoveGauge(spell, -amount, kLineSpent, 255, 150, 150, format);
}

void WidenAndAim(CSpell& spell) {
    const CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    if (spell.ActorSlotHasSkill(2701) && GaugeRoll(spell)) spell.range = kRangeWithNeighbours;
    // Needs no roll: a fifth of the gauge plus 5, so a gauge of 60 adds 17. The sum is made in 64
    // bits and narrowed once at the end.
    if (spell.ActorSlotHasSkill(2702))
        spell.hitBonus =
            SaturateInt(AddSaturate64(AddSaturate64(spell.hitBonus, actor->buffs[kBuffGauge].value / 5), 5));
}

void PierceMind(CSpell& spell, int by) {
    // Takes off a fixed number of points, not a percentage, and only when the roll succeeds.
    if (spell.ActorSlotHasSkill(2706) && GaugeRoll(spell)) spell.defense[1] = AddSaturate(spell.defense[1], -by);
}

// Works on pendingDamage, so it has to run once the hits are entered there. Slots with no unit or
// no damage are passed over.
void PunishWeakened(CSpell& spell) {
    if (!spell.ActorSlotHasSkill(2703)) return;
    CBattle& b = *spell.battle;
    const bool deepen = spell.ActorSlotHasSkill(2704);
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        CUnit* unit = spell.UnitAt(slot);
        if (!unit || b.pendingDamage[slot] < 1) continue;
        int count = 0;
        // Counts one weakening and, with skill 2704, rolls for it alone, so some may deepen and
        // others not. The tenth added has the sign of the value: -20 becomes -22 and 20 becomes
        // 22.
        auto weigh = [&](UnitBuff& buff) {
            ++count;
            if (deepen && int64_t{plat::Rand(99)} < unit->buffs[kBuffGauge].value)
                buff.value = AddSaturate64(buff.value, MulDivSaturate64(buff.value, 10, 100));
        };
        // In this group a negative value is the weakening; in the next one a positive value is.
        for (int id = 40; id <= 46; ++id)
            if (unit->buffs[id].value < 0) weigh(unit->buffs[id]);
        for (int id = 10; id <= 15; ++id)
            if (unit->buffs[id].value >= 1) weigh(unit->buffs[id]);
        // Two weakenings are needed for the extra damage, but the deepening above has already
        // happened, even with one.
        if (count < 2) continue;
        // Adds four tenths, 1000 becoming 1400. The division comes first, so damage below 10 gains
        // nothing.
        b.pendingDamage[slot] = AddSaturate64(b.pendingDamage[slot], MulSaturate64(b.pendingDamage[slot] / 10, 4));
        b.ShowRulePopup(slot, b.SkillName(2703), kLineActed, u"%s %s", 255, 255, 255);
    }
}

// Raises damage by the share of HP the target lacks. A divisor of 1 gives twice the raise of 2;
// zero is turned away because it would be divided by.
void PunishWounded(CSpell& spell, int divisor) {
    if (!spell.ActorSlotHasSkill(2705) || divisor == 0) return;
    CBattle& b = *spell.battle;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        if (!spell.UnitAt(slot) || b.pendingDamage[slot] < 1) continue;
        const int64_t hp = SaturateInt(b.GetHpPercent(slot));
        // With damage 1000, 51 percent HP and divisor 2 this is 10 x 50 / 2 = 250. Counting from
        // 101 leaves a small raise at full HP, and damage below 100 gets none.
        const int64_t raise = MulDivSaturate64(b.pendingDamage[slot] / 100, 101 - hp, divisor);
        b.pendingDamage[slot] = AddSaturate64(b.pendingDamage[slot], raise);
    }
}

void Replenish(CSpell& spell) {
    if (!spell.ActorUnit()) return;
    CBattle& b = *spell.battle;
    const int slot = b.actorSlot;
    // The 40 appears again in the popup below, so change both together. MP and the buff are given
    // even when the gauge cannot move; only the spending at the end depends on that.
    b.ChangeMp(slot, 40);
    if (spell.system)
        spell.system->AddPopupText(CGameSystem::SlotScreenX(slot), CGameSystem::SlotScreenY(slot),
                                   spell.system->fonts[FONT_EDGE_26], 50, 255, 200, u"%s %d",
                                   b.texts.Get(kLineRegained), 40);
    b.AddBuff(slot, buff::kMagPercent, 10, 0, 1);
    SpendGauge(spell, 12, u"%s %d%s");
}

void EmpowerOnThirdTurn(CSpell& spell) {
    const CUnit* actor = spell.ActorUnit();
    // Holds on turns 3, 6, 9 and so on, and also while the count is still 0.
    if (actor && spell.ActorSlotHasSkill(2731) && actor->turnCount % 3 == 0)
        spell.AddEffect(buff::kDamageDealtPercent, 20, 1, kAlways);
}

// Copies the size of the actor's own buff 332 into the effect, cut to int range. Without an actor
// the effect is still added, with amount 0.
void PassOverflowOn(CSpell& spell) {
    const CUnit* actor = spell.ActorUnit();
    const int amount = actor ? SaturateInt(actor->buffs[kBuffOverflow].value) : 0;
    spell.AddEffect(kBuffOverflow, amount, 0, kAlways);
}

} // namespace character13rules

// Adds the effects first, then settles the cost.
void Construct(CSpell& spell) {
    using namespace character13rules;
    const int id = spell.spellId;
    if (id < 261 || id > 272) return;
    if (id == 264 && spell.ActorHasSkill(2707)) spell.AddEffect(kBuffGauge, 32, 0, kAlways);
    if (id == 267) spell.AddEffect(buff::kDamageTakenPercent, 20, 1, kAlways);
    if (id == 268) {
        spell.AddEffect(buff::kAccPercent, -15, 0, 66);
        spell.AddEffect(buff::kEvaPercent, -15, 0, 99);
    }
    if (id == 271) spell.AddEffect(buff::kMagPercent, 20, 0, kAlways);
    if (id <= 270) ApplyCostSkills(spell, id == 265);
    // Must follow the surcharge because both round down. A cost of 15 with skill 2728 becomes 22
    // and then 11; halved first it would end at 10.
    if (id >= 266 && id <= 270) HalveCostInBattle(spell);
}

void Cast(CSpell& spell) {
    using namespace character13rules;
    switch (spell.spellId) {
    case 261:
        WidenAndAim(spell);
        break;
    case 264:
        PierceMind(spell, 20);
        break;
    case 269:
        // Spending comes before the roll, so PierceMind sees what is left: a gauge of 100 falls to
        // 60 and gives a 60 percent chance.
        SpendGauge(spell, 40, u"%s %d%s");
        PierceMind(spell, 40);
        break;
    default:
        break;
    }
}

// Each gauge spell moves the gauge by its own amount here, apart from 269, which pays in Cast. The
// Punish calls come after the gauge has moved.
void Impact(CSpell& spell) {
    using namespace character13rules;
    switch (spell.spellId) {
    case 261:
        GainGauge(spell, 12, u"%s %d%s");
        break;
    case 262:
        GainGauge(spell, 24, u"%s %d%s");
        PunishWeakened(spell);
        break;
    case 263:
        GainGauge(spell, 16, u"%s %d%s");
        PunishWounded(spell, 2);
        break;
    case 264:
        GainGauge(spell, 32, u"%s %d%s");
        break;
    case 265:
        GainGauge(spell, 64, u"%s %d%s");
        break;
    case 266:
        Replenish(spell);
        break;
    case 267:
        SpendGauge(spell, 20, u"%s %d%s");
        PunishWeakened(spell);
        break;
    case 268:
        SpendGauge(spell, 30, u"%s %d%s");
        // Divisor 1 makes this raise twice that of spell 263.
        PunishWounded(spell, 1);
        break;
    case 270:
        SpendGauge(spell, 128, u"%s %d%s");
        break;
    case 271:
        EmpowerOnThirdTurn(spell);
        break;
    case 272:
        PassOverflowOn(spell);
        break;
    default:
        break;
    }
}

} // namespace character13
