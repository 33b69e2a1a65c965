// The constructors and the cast and impact rules of character 17's spells: the flame counter and the mark.
#include "spells/c17_18/Character17.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <string_view>

namespace character17 {

namespace character17rules {

constexpr int kAlways = 10000;
constexpr int kLineGained = 98;

// The buff's name, an amount and Battle.tsv line 98 at the actor's slot.
void CounterPopup(CSpell& spell, int buffId, int amount, std::u16string_view format) {
    CBattle& b = *spell.battle;
    if (!spell.system) return;
    const int slot = b.actorSlot;
    spell.system->AddPopupText(CGameSystem::SlotScreenX(slot), CGameSystem::SlotScreenY(slot),
                               spell.system->fonts[FONT_EDGE_26], 175, 255, 255, format, b.BuffName(buffId), amount,
                               b.texts.Get(kLineGained));
}

// Sets the amounts of the three stat entries of spell 347, keeping their chances.
void SetStatAmounts(CSpell& spell, int atk, int lowered) {
    spell.effects[buff::kAtkPercent].amount = atk;
    spell.effects[buff::kDefPercent].amount = lowered;
    spell.effects[buff::kMndPercent].amount = lowered;
}

} // namespace character17rules

void Construct(CSpell& spell, int spellId, int param, CBattle* battle) {
    using namespace character17rules;
    spell.Bind(battle, spellId, param, spellId == 341 ? CUTIN_SHORT : CUTIN_NONE);
    switch (spellId) {
    case 343:
        spell.AddEffect(kBuffHalfGauge, 1, 0, 40);
        break;
    case 344:
        spell.AddEffect(kBuffHalfGauge, 1, 0, 66);
        break;
    case 347:
        spell.AddEffect(kBuffCounter, 1, 0, kAlways);
        spell.AddEffect(buff::kAtkPercent, 24, 0, kAlways);
        spell.AddEffect(buff::kDefPercent, -12, 0, 150);
        spell.AddEffect(buff::kMndPercent, -12, 0, 150);
        break;
    case 348:
        spell.AddEffect(kBuffCounter, 3, 0, kAlways);
        break;
    case 349:
        spell.AddEffect(kBuffCounter, 5, 0, kAlways);
        break;
    case 358:
        spell.AddEffect(buff::kDefPercent, 40, 0, kAlways);
        spell.AddEffect(buff::kMndPercent, 40, 0, kAlways);
        break;
    case 359:
        spell.AddEffect(buff::kDefPercent, 24, 0, kAlways);
        spell.AddEffect(buff::kMndPercent, 24, 0, kAlways);
        break;
    default:
        break;
    }
    // Skill rules read only the acting character's record: enemies and a missing record keep the plain numbers.
    if (!spell.ActorRecord()) return;
    switch (spellId) {
    case 341:
        if (spell.ActorHasSkill(2915)) spell.AddEffect(kBuffHalfGauge, 1, 0, 60);
        if (spell.ActorHasSkill(2916)) spell.AddEffect(kBuffHalfGauge, 0, 0, 10);
        break;
    case 344:
        if (spell.ActorHasSkill(2927)) spell.AddEffect(kBuffHalfGauge, 0, 0, 24);
        if (spell.ActorHasSkill(2928)) {
            spell.damageRatio = AddSaturate(spell.damageRatio, spell.damageRatio);
            spell.damageRateMin = 35;
        }
        break;
    case 347:
        if (spell.ActorHasSkill(2929)) SetStatAmounts(spell, 32, -16);
        if (spell.ActorHasSkill(2930)) SetStatAmounts(spell, 40, -24);
        break;
    default:
        break;
    }
}

void MarkPowerRule(CSpell& spell) {
    if (!spell.ActorUnit()) return;
    CBattle& b = *spell.battle;
    // The whole value: a mark past the 32-bit range is still borne, whatever its low 32 bits say.
    if (b.GetBuffValue(b.actorSlot, kBuffMark) < 1) return;
    spell.power[0] = AddSaturate(spell.power[0], 24);
    b.ShowRulePopup(b.actorSlot, b.BuffName(kBuffMark), 99, u"%s %s", 175, 255, 255);
}

void CounterRule(CSpell& spell, bool mark, int cost) {
    using namespace character17rules;
    if (!spell.ActorUnit()) return;
    CBattle& b = *spell.battle;
    const int slot = b.actorSlot;
    if (spell.ActorSlotHasSkill(2913)) {
        b.AddBuff(slot, kBuffCounter, 1, 0, 1);
        CounterPopup(spell, kBuffCounter, 1, u"%s %d%s");
    }
    if (mark && spell.ActorSlotHasSkill(2914)) {
        b.AddBuff(slot, kBuffMark, 2, 0, 1);
        // The popup names one turn although the mark is set to two.
        CounterPopup(spell, kBuffMark, 1, u"%s %d%s");
    }
    if (cost <= 0) return;
    const bool full = spell.ActorSlotHasSkill(2925);
    const int chance = full ? 100 : spell.ActorSlotHasSkill(2924) ? 50 : 0;
    // The draw is made whatever the chance, so the numbers that follow do not depend on the skills.
    if (SpellRand(99) < chance) {
        --cost;
        spell.ActorSkillPopup(full ? 2925 : 2924, PopupColour::Cyan, u"%s %s");
    }
    if (cost != 0) b.AddBuff(slot, kBuffCounter, -cost, 0, 1);
}

} // namespace character17
