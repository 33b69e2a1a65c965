// The rules of character 7's spells: the comet chain's readiness, the wind counter (buff 308) that the blades gather
// and the finisher spends, the gale counter (buff 309), and the pushes of the turn gauge.
#include "spells/c06_07/Character7.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/SafeMath.h"

#include <algorithm>

namespace character7 {

namespace character7rules {

constexpr int kRangeWholeSide = 30;
constexpr int kPopupSuffixLine = 99;
constexpr int kAlways = 10000;

// A rule's popup in white: the skill's name and Battle.tsv line 99, run together or with a space.
void WhitePopup(CSpell& spell, int slot, int skillId, std::u16string_view format) {
    // Dereferences the battle unchecked, so callers make sure of it first, directly or through a
    // found actor unit. The format decides the spacing between name and suffix.
    CBattle& b = *spell.battle;
    b.ShowRulePopup(slot, b.SkillName(skillId), kPopupSuffixLine, format, 255, 255, 255);
}

// A counter lowered by `by`, never below 0; turns and aux stay.
void Spend(UnitBuff& buff, int64_t by) {
    // A counter of 1 lowered by 2 ends at 0, so a spell may ask for more than has been gathered.
    buff.value = std::max<int64_t>(AddSaturate64(buff.value, -by), 0);
}

// The gauge of the target slot moves forward; an empty slot is skipped.
void AddToTargetGauge(CSpell& spell, int amount) {
    // Needs a battle. The sum saturates instead of wrapping round, and the slot is checked before
    // it is used as an index.
    CBattle& b = *spell.battle;
    if (!spell.UnitAt(b.targetSlot)) return;
    b.gauges[b.targetSlot] = AddSaturate(b.gauges[b.targetSlot], amount);
}

// One step of the chain: casting spellId grants buffId if nextSpell is learned, and the skill in
// doubling raises the amount from 2 to 4.
struct Readiness {
    int spellId, nextSpell, buffId, doubling;
};
constexpr Readiness kReadiness[] = {
    {.spellId = 141, .nextSpell = 142, .buffId = kBuffReady142, .doubling = 2404},
    {.spellId = 142, .nextSpell = 143, .buffId = kBuffReady143, .doubling = 2405},
};

// A raise gathered by a blade spell. Spell 144 asks the acting character's record, spell 145 the unit in the
// actor's slot; both agree in battle, not in a preview.
struct Gathered {
    int spellId;
    bool bySlot;
    int skill, buffId, amount;
};
// Rows are independent: a caster of spell 145 with all three skills gets all three raises. Skill
// 2411 has a row for each spell, so either one gathers wind.
constexpr Gathered kGathered[] = {
    {.spellId = 144, .bySlot = false, .skill = 2407, .buffId = buff::kSpdPercent, .amount = 10},
    {.spellId = 144, .bySlot = false, .skill = 2408, .buffId = buff::kEvaPercent, .amount = 10},
    {.spellId = 144, .bySlot = false, .skill = 2411, .buffId = kBuffWind, .amount = 1},
    {.spellId = 145, .bySlot = true, .skill = 2409, .buffId = buff::kSpdPercent, .amount = 16},
    {.spellId = 145, .bySlot = true, .skill = 2410, .buffId = buff::kEvaPercent, .amount = 16},
    {.spellId = 145, .bySlot = true, .skill = 2411, .buffId = kBuffWind, .amount = 1},
};

} // namespace character7rules

using namespace character7rules;

// Reads the wind without spending it. With 3 wind the action value gains 600 and a power of 200
// gains 200 * 3 * 5 / 100 = 30. Multiplying before dividing keeps small powers from losing their
// bonus.
void StrengthenByWind(CSpell& spell) {
    if (!spell.battle || !spell.ActorHasSkill(2411)) return;
    const int64_t wind = spell.battle->GetBuff(spell.battle->actorSlot, kBuffWind);
    if (wind < 1) return;
    spell.actionValue = AddSaturate(spell.actionValue, MulSaturate64(200, wind));
    spell.power[0] = AddSaturate(spell.power[0], ScaleDiv(MulSaturate64(spell.power[0], wind), 5, 100));
}

// Skill 2413 counts twice: here it widens the range, and in EmpowerFinisher it can raise the
// power.
void WidenFinisher(CSpell& spell) {
    if (spell.ActorHasSkill(2413)) spell.range = kRangeWholeSide;
}

void AddTailwindRaises(CSpell& spell) {
    spell.AddEffect(buff::kSpdPercent, 48, 0, kAlways);
    // Needs both an actor record and the skill on the unit in the actor's slot; the speed raise
    // above has no condition.
    if (spell.ActorRecord() && spell.ActorSlotHasSkill(2425)) spell.AddEffect(buff::kEvaPercent, 12, 0, kAlways);
}

// The row is chosen by the spell being cast. Spell 143 has none, so the chain ends there. The next
// spell's id doubles as the skill id to look up.
void ReadyNextComet(CSpell& spell) {
    if (!spell.battle) return;
    for (const Readiness& r : kReadiness) {
        if (r.spellId != spell.spellId || !spell.ActorSlotHasSkill(r.nextSpell)) continue;
        const int amount = spell.ActorSlotHasSkill(r.doubling) ? 4 : 2;
        spell.battle->AddBuff(spell.battle->actorSlot, r.buffId, amount, 0, 1);
    }
}

// The raises go to the actor's own slot, not to the units hit.
void GatherWind(CSpell& spell) {
    if (!spell.battle) return;
    for (const Gathered& g : kGathered) {
        if (g.spellId != spell.spellId) continue;
        const bool learned = g.bySlot ? spell.ActorSlotHasSkill(g.skill) : spell.ActorHasSkill(g.skill);
        if (learned) spell.battle->AddBuff(spell.battle->actorSlot, g.buffId, g.amount, 0, 1);
    }
}

// Must run before SpendFinisher, which lowers the gale and the raises tested here. Boosts
// compound: with all three, a power of 1000 goes to 1300, 1690 and 2197.
void EmpowerFinisher(CSpell& spell) {
    CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    const int slot = spell.battle->actorSlot;
    auto boost = [&spell] { spell.power[0] = AddSaturate(spell.power[0], ScaleDiv(spell.power[0], 3, 10)); };
    if (spell.ActorSlotHasSkill(2413)) {
        const int64_t turns = actor->turnCount;
        // Either the turn count itself or turn count plus gale must be a multiple of 8: turn 13
        // with 3 gale qualifies. Both holding at once still gives one boost.
        if (turns % 8 == 0 || AddSaturate64(turns, actor->buffs[kBuffGale].value) % 8 == 0) {
            boost();
            WhitePopup(spell, slot, 2413, u"%s%s");
        }
    }
    if (spell.ActorSlotHasSkill(2414)) {
        bool boosted = false;
        // Speed and evasion are tested separately, so both at 66 or more boost twice, but the
        // popup is shown once.
        for (int buffId : {buff::kSpdPercent, buff::kEvaPercent})
            if (actor->buffs[buffId].value >= 66) {
                boost();
                boosted = true;
            }
        if (boosted) WhitePopup(spell, slot, 2414, u"%s%s");
    }
}

// Wind and gale lose 1 each and stop at 0, while the raises are halved with the fraction dropped,
// so 67 becomes 33. A raise just above the 66 threshold therefore has to be built up again.
void SpendFinisher(CSpell& spell) {
    CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    Spend(actor->buffs[kBuffWind], 1);
    Spend(actor->buffs[kBuffGale], 1);
    for (int buffId : {buff::kSpdPercent, buff::kEvaPercent})
        actor->buffs[buffId].value /= 2;
}

void PushGauge(CSpell& spell) {
    if (!spell.battle) return;
    AddToTargetGauge(spell, spell.ActorSlotHasSkill(2415) ? 3600 : 3000);
}

// The target's push happens whatever the roll; only the gale cost depends on it. Without skill
// 2424 the chance is 100, which a roll up to 99 cannot miss, so the popup appears only with that
// skill.
void GiveWholeTurn(CSpell& spell) {
    if (!spell.battle) return;
    const int chance = spell.ActorSlotHasSkill(2424) ? 60 : 100;
    if (plat::Rand(99) < chance) {
        if (CUnit* actor = spell.ActorUnit()) Spend(actor->buffs[kBuffGale], 2);
    } else {
        WhitePopup(spell, spell.battle->actorSlot, 2424, u"%s %s");
    }
    AddToTargetGauge(spell, 10000);
}

// The gale is tested before this cast adds its own: with 3 gale the stat raises stay out this
// time, although skill 2426 then brings it to 4.
void StrengthenTailwind(CSpell& spell) {
    CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    if (spell.ActorSlotHasSkill(2427) && actor->buffs[kBuffGale].value >= 4) {
        // Relies on the ids from kAtkPercent to kMndPercent being consecutive; each id in between
        // gets 12.
        for (int buffId = buff::kAtkPercent; buffId <= buff::kMndPercent; ++buffId)
            spell.AddEffect(buffId, 12, 0, kAlways);
        WhitePopup(spell, spell.battle->targetSlot, 2427, u"%s%s");
    }
    if (spell.ActorSlotHasSkill(2426)) spell.battle->AddBuff(spell.battle->actorSlot, kBuffGale, 1, 0, 1);
}

// Clears the value alone and leaves the buff's other fields as they are.
void ReleaseGale(CSpell& spell) {
    if (CUnit* actor = spell.ActorUnit()) actor->buffs[kBuffGale].value = 0;
}

} // namespace character7
