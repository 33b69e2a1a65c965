// The cast and impact rules of character 47's spells: the stock they spend, the marks they move, the stats they
// take, turn round or strike through.
#include "spells/c47_48/Character47.h"

#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"

#include <cstdint>
#include <string>

namespace character47 {

namespace character47rules {

constexpr int kFirstGrowth = 50, kLastGrowth = 56;
constexpr int kBuffTagName = 7; // its name follows a taken stat's name in the popup
constexpr int kLineTaken = 97;

bool Valid(int slot) {
    return slot >= 0 && slot < UNIT_SLOT_COUNT;
}

// The battle and the actor's slot, or null when the action has no actor.
CBattle* ActorBattle(CSpell& spell, int* actor) {
    CBattle* b = spell.battle;
    if (!b || !Valid(b->actorSlot) || !b->units[b->actorSlot]) return nullptr;
    *actor = b->actorSlot;
    return b;
}

} // namespace character47rules

using namespace character47rules;

void EndBuff(CSpell& spell, int slot, int buffId) {
    CUnit* unit = spell.UnitAt(slot);
    if (!unit || buffId < 0 || buffId >= BUFF_COUNT) return;
    unit->buffs[buffId].value = 0;
    unit->buffs[buffId].turns = 0;
}

void SpendStock(CSpell& spell, int amount) {
    int s = 0;
    if (CBattle* b = ActorBattle(spell, &s)) b->AddBuff(s, kBuffStock, -int64_t{amount}, 0, 1);
}

void SkillPopupAt(CSpell& spell, int slot, int skillId, std::u16string_view format) {
    if (spell.battle) spell.battle->ShowRulePopup(slot, spell.battle->SkillName(skillId), 99, format, 175, 255, 255);
}

void Impact941(CSpell& spell) {
    int s = 0;
    if (!ActorBattle(spell, &s)) return;
    EndBuff(spell, s, kBuffMarkB);
    SpendStock(spell, 16);
}

void Impact942(CSpell& spell) {
    int s = 0;
    CBattle* b = ActorBattle(spell, &s);
    if (!b) return;
    b->AddBuff(s, kBuffMarkB, b->units[s]->buffs[kBuffMarkA].value, 0, 1);
    EndBuff(spell, s, kBuffMarkA);
    SpendStock(spell, 16);
}

void ImpactStatDownStrike(CSpell& spell, int threshold, int lowered, int skill, bool bonus) {
    // Without an actor the skills count as not learned: the strike still spares the units with too few lowerings.
    CBattle* b = spell.battle;
    if (!b) return;
    const int s = b->actorSlot;
    const int need = b->HasSkill(s, skill) == 1 ? lowered : threshold;
    for (int i = 0; i < UNIT_SLOT_COUNT; ++i)
        if (b->units[i] && b->pendingDamage[i] >= 1 && b->SumStatDowns(i) < need) b->pendingDamage[i] = 0;
    constexpr int kBonusSkill = 4413;
    if (!bonus || b->HasSkill(s, kBonusSkill) != 1) return;
    for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
        if (!b->units[i] || b->pendingDamage[i] < 1) continue;
        const int d = b->SumStatDowns(i);
        if (d < 53) continue;
        const int64_t percent = (d - 50) / 3;
        b->pendingDamage[i] = AddSaturate64(b->pendingDamage[i], MulDivSaturate64(b->pendingDamage[i], percent, 100));
        SkillPopupAt(spell, i, kBonusSkill, u"%s %s");
    }
}

void ImpactStripRaise(CSpell& spell, int cost, int skill) {
    // Without an actor nothing is spent and the skill counts as unlearned; the units hit still lose their raise.
    CBattle* b = spell.battle;
    if (!b) return;
    const int s = b->actorSlot;
    SpendStock(spell, cost);
    const bool halve = b->HasSkill(s, skill) == 1;
    for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
        if (b->targetFlags[i] < 1 || b->CountStatUps(i) < 1) continue;
        int stat = -1;
        for (int tries = 0; tries < 1000 && stat < 0; ++tries) {
            const int pick = buff::kAtkPercent + SpellRand(buff::kEvaPercent - buff::kAtkPercent);
            if (b->GetBuff(i, pick) >= 1) stat = pick;
        }
        if (stat < 0) continue;
        const int v = b->GetBuff(i, stat);
        EndBuff(spell, i, stat);
        if (halve) {
            b->AddBuff(i, stat, -(v / 2), 0, 1);
            SkillPopupAt(spell, i, skill, u"%s %s");
        }
        b->ShowRulePopup(i, b->BuffName(stat) + b->BuffName(kBuffTagName), kLineTaken, u"%s %s", 175, 255, 255);
    }
}

void Cast946(CSpell& spell) {
    int s = 0;
    CBattle* b = ActorBattle(spell, &s);
    constexpr int kSkill = 4431;
    if (!b || b->HasSkill(s, kSkill) != 1) return;
    const int stock = b->GetBuff(s, kBuffStock);
    if (stock < 10) return;
    for (int id = 40; id <= 44; ++id)
        spell.effects[id].amount = SaturateInt(int64_t{spell.effects[id].amount} - stock / 10);
    SkillPopupAt(spell, s, kSkill, u"%s %s");
}

void Cast947(CSpell& spell) {
    int s = 0;
    CBattle* b = ActorBattle(spell, &s);
    if (!b) return;
    constexpr int kBuffSeal = 412;
    const int64_t turns = b->units[s]->turnCount;
    if (b->HasSkill(s, 4423) == 1 && turns >= 6) {
        spell.AddEffect(kBuffSeal, 1, 0, 0);
        SkillPopupAt(spell, s, 4423, u"%s %s");
    }
    if (b->HasSkill(s, 4424) == 1 && SpellRand(99) < turns * 6) {
        spell.AddEffect(kBuffSeal, 1, 0, 0);
        SkillPopupAt(spell, s, 4424, u"%s %s");
    }
}

void Impact947(CSpell& spell) {
    int s = 0;
    CBattle* b = ActorBattle(spell, &s);
    constexpr int kSkill = 4420;
    if (!b || b->HasSkill(s, kSkill) != 1) return;
    const int cap = b->HasSkill(s, 4422) == 1 ? 20 : b->HasSkill(s, 4421) == 1 ? 15 : 10;
    // Both sides' buffs are read by their whole values.
    int64_t sum = 0;
    for (int j = kFirstGrowth; j <= kLastGrowth; ++j)
        if (const int64_t v = b->GetBuffValue(s, j); v > 0) sum = AddSaturate64(sum, v);
    const int t = b->targetSlot;
    if (sum >= cap || !Valid(t) || b->targetFlags[t] < 1) return;
    bool moved = false;
    for (int j = kFirstGrowth; j <= kLastGrowth; ++j) {
        const int64_t v = b->GetBuffValue(t, j);
        if (v <= 0) continue;
        const int64_t share = v < 10 ? 1 : v / 10;
        b->AddBuff(s, j, share, 0, 1);
        b->AddBuff(t, j, -share, 0, 1);
        moved = true;
    }
    if (moved) SkillPopupAt(spell, t, kSkill, u"%s %s");
}

void Impact948(CSpell& spell) {
    // Without an actor the target still loses its raises (the stock they feed goes nowhere); the skills need one.
    CBattle* b = spell.battle;
    const int t = b ? b->targetSlot : -1;
    if (!b || !Valid(t) || !b->units[t]) return;
    const int s = b->actorSlot;
    int64_t taken = 0;
    // The target's whole values: a lowering deepened past the 32-bit range is no raise, whatever its low bits say.
    const UnitBuff* held = b->units[t]->buffs;
    if (b->CountStatUps(t) >= 1)
        for (int i = buff::kAtkPercent; i <= buff::kEvaPercent; ++i) {
            const int64_t v = held[i].value;
            if (v <= 0) continue;
            b->AddBuff(s, kBuffStock, v / 2, 0, 1);
            EndBuff(spell, t, i);
            taken = AddSaturate64(taken, v);
        }
    if (b->HasSkill(s, 4432) == 1 && b->CountStatDowns(t) >= 1)
        for (int i = buff::kAtkPercent; i <= buff::kEvaPercent; ++i) {
            const int64_t v = held[i].value;
            if (v >= 0) continue;
            b->AddBuff(s, kBuffStock, -(v / 2), 0, 1);
            EndBuff(spell, t, i);
        }
    if (b->HasSkill(s, 4433) == 1 && taken >= 3) {
        for (int slot : {s, t}) {
            b->AddBuff(slot, buff::kDamageTakenPercent, -(taken / 3), 1, 1);
            b->AddBuff(slot, buff::kDamageDealtPercent, taken / 3, 1, 1);
        }
        SkillPopupAt(spell, s, 4433, u"%s %s");
    }
    if (b->HasSkill(s, 4434) == 1 && taken >= 2) {
        b->targetFlags[t] = 1;
        b->targetFlags[s] = 1;
        for (int slot : {s, t}) {
            const int64_t maxHp = b->units[slot]->stats[STAT_MAX_HP];
            b->pendingDamage[slot] -= MulDivSaturate64(maxHp, taken, 2) / 100;
        }
        SkillPopupAt(spell, s, 4434, u"%s %s");
    }
}

void ImpactInvertLowerings(CSpell& spell, int cost, int skill) {
    // Without an actor the lowerings still turn round, once their size; nothing is spent.
    CBattle* b = spell.battle;
    if (!b) return;
    const int s = b->actorSlot;
    const int64_t factor = b->HasSkill(s, skill) == 1 ? 2 : 1;
    for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
        if (b->targetFlags[i] < 1 || b->CountStatDowns(i) < 1) continue;
        for (int j = buff::kAtkPercent; j <= buff::kEvaPercent; ++j) {
            const int v = b->GetBuff(i, j);
            if (v >= 0) continue;
            b->units[i]->buffs[j].value = 0; // the turns of the lowering carry over to the raise
            b->AddBuff(i, j, -int64_t{v} * factor, 0, 1);
        }
    }
    SpendStock(spell, cost);
}

void Cast951(CSpell& spell) {
    int s = 0;
    CBattle* b = ActorBattle(spell, &s);
    constexpr int kSkill = 4411;
    if (!b || b->HasSkill(s, kSkill) != 1) return;
    const int sum = b->SumStatDowns(s);
    if (sum < 1) return;
    spell.damageRatio = SaturateInt(int64_t{spell.damageRatio} + sum / 5 + 10);
    SkillPopupAt(spell, s, kSkill, u"%s %s");
}

} // namespace character47
