// Character 36's rules: spells 723, 725 and 730/731 raise the counters of buffs 401 and 402, the others read or spend
// them; most impacts raise the damage against units of certain tags, and 725/726 take the target's damage buffs.
#include "spells/c36_37/Character36Rules.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character36 {

namespace rules36 {

constexpr int kCounterA = 401;
constexpr int kCounterB = 402;
constexpr int kDeath = 16;
constexpr int kFrontRowEnd = 4;

bool Has(const CSpell& s, int skillId) {
    return s.battle->HasSkill(s.battle->actorSlot, skillId) >= 1;
}

int ActorBuff(const CSpell& s, int buffId) {
    return s.battle->GetBuff(s.battle->actorSlot, buffId);
}

void Raise(int& field, int64_t amount) {
    field = AddSaturate(field, amount);
}

// Every occupied slot whose positive pending damage meets a unit with one of the tags takes `percent` % more.
struct TagBonus {
    int classId, tagA, tagB, percent; // tagB -1: one tag only
};
constexpr TagBonus kTagBonuses[] = {
    {.classId = 721, .tagA = 4, .tagB = -1, .percent = 66},   {.classId = 722, .tagA = 4, .tagB = -1, .percent = 66},
    {.classId = 723, .tagA = 5, .tagB = -1, .percent = 50},   {.classId = 724, .tagA = 5, .tagB = -1, .percent = 66},
    {.classId = 725, .tagA = 10, .tagB = -1, .percent = 100}, {.classId = 726, .tagA = 10, .tagB = 11, .percent = 100},
    {.classId = 727, .tagA = 9, .tagB = -1, .percent = 66},   {.classId = 728, .tagA = 9, .tagB = 10, .percent = 66},
};

bool Tagged(const CUnit& u, int tag) {
    return tag >= 0 && u.tags[tag] >= 1;
}

void ApplyTagBonus(CSpell& s, const TagBonus& r) {
    CBattle& b = *s.battle;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        const CUnit* u = s.UnitAt(slot);
        if (!u || b.pendingDamage[slot] < 1 || !(Tagged(*u, r.tagA) || Tagged(*u, r.tagB))) continue;
        b.pendingDamage[slot] =
            AddSaturate64(b.pendingDamage[slot], MulDivSaturate64(b.pendingDamage[slot], r.percent, 100));
    }
}

// The counter spent or raised at impact, and 723's speed raise.
struct CounterChange {
    int classId, buffId, amount;
};
constexpr CounterChange kImpactCounters[] = {
    {.classId = 722, .buffId = kCounterA, .amount = -3},         {.classId = 723, .buffId = kCounterA, .amount = 1},
    {.classId = 723, .buffId = buff::kSpdPercent, .amount = 12}, {.classId = 724, .buffId = kCounterA, .amount = -2},
    {.classId = 725, .buffId = kCounterB, .amount = 1},          {.classId = 726, .buffId = kCounterB, .amount = -2},
    {.classId = 728, .buffId = kCounterB, .amount = -3},
};

// 723/724: a raised speed adds part of itself to the ATK share.
void CastSpeedRule(CSpell& s, int skillId, int divisor, int bonus) {
    const int v = ActorBuff(s, buff::kSpdPercent);
    if (!Has(s, skillId) || v < 1) return;
    Raise(s.power[0], int64_t{v} / divisor + bonus);
    s.ActorSkillPopup(skillId, PopupColour::Cyan, u"%s %s");
}

// 725/726: a powered-up target raises the MAG share and the damage ratio; one popup for either or both.
void CastPoweredTargetRule(CSpell& s, int skillId, int magUp, int ratioUp) {
    if (!Has(s, skillId)) return;
    const int t = s.battle->targetSlot;
    bool fired = false;
    if (s.battle->GetBuff(t, buff::kDamageDealtPercent) >= 1) {
        Raise(s.power[1], magUp);
        fired = true;
    }
    if (s.battle->GetBuff(t, buff::kDamageTakenPercent) < 0) {
        Raise(s.damageRatio, ratioUp);
        fired = true;
    }
    if (fired) s.ActorSkillPopup(skillId, PopupColour::Cyan, u"%s %s");
}

// 729: both counters fall, the raised stats pass to the target at a share, and each counter may come back.
void Cast729(CSpell& s) {
    CBattle& b = *s.battle;
    const int a = b.actorSlot, t = b.targetSlot;
    b.AddBuff(a, kCounterA, -1, 0, 1);
    b.AddBuff(a, kCounterB, -1, 0, 1);
    int share = 50, chance = 0;
    if (Has(s, 3889)) share = 55, chance = 10;
    if (Has(s, 3890)) share = 60, chance = 16;
    if (Has(s, 3891)) share = 66, chance = 20;
    for (int id = buff::kAtkPercent; id <= buff::kEvaPercent; ++id)
        if (const int v = b.GetBuff(a, id); v >= 2) b.AddBuff(t, id, int64_t{v} * share / 100, 0, 1);
    if (SpellRand(99) < chance) b.AddBuff(a, kCounterA, 1, 0, 1);
    if (SpellRand(99) < chance) b.AddBuff(a, kCounterB, 1, 0, 1);
}

// 725 takes a quarter of each big enough damage buff from the target for the actor; 726 gives half of it to every
// front-row unit. The target's value is written directly and moves toward 0.
void TakeDamageBuffs(CSpell& s, int skillId, int divisor, bool frontRow) {
    if (!Has(s, skillId)) return;
    CBattle& b = *s.battle;
    const int t = b.targetSlot;
    CUnit* target = s.UnitAt(t);
    for (const int id : {buff::kDamageDealtPercent, buff::kDamageTakenPercent}) {
        const int v = b.GetBuff(t, id);
        if (id == buff::kDamageDealtPercent ? v < 4 : v > -4) continue;
        if (frontRow) {
            for (int slot = 0; slot < kFrontRowEnd; ++slot)
                if (s.UnitAt(slot)) b.AddBuff(slot, id, b.GetBuff(t, id) / divisor, 1, 1);
        } else {
            b.AddBuff(b.actorSlot, id, v / divisor, 1, 1);
        }
        if (target) target->buffs[id].value -= target->buffs[id].value / divisor;
    }
}

} // namespace rules36

void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId) {
    using namespace rules36;
    spell.Bind(battle, spellId, param, CUTIN_NONE);
    switch (classId) {
    case 722:
        if (spell.ActorHasSkill(3882)) {
            spell.AddEffect(13, 100, 0, 100);
            spell.AddEffect(buff::kDefPercent, -25, 0, 100);
        }
        break;
    case 724:
        if (spell.ActorHasSkill(3884)) {
            spell.AddEffect(buff::kSpdPercent, -15, 0, 100);
            spell.AddEffect(buff::kEvaPercent, -15, 0, 100);
        }
        break;
    case 725:
        spell.AddEffect(kDeath, 100, 0, 60);
        break;
    case 726:
        spell.AddEffect(kDeath, 100, 0, 99);
        break;
    case 727:
        spell.AddEffect(13, 100, 0, 40);
        break;
    case 728:
        spell.AddEffect(11, 3000, 0, 50);
        spell.AddEffect(13, 100, 0, 50);
        if (spell.ActorHasSkill(3888)) spell.AddEffect(11, 3000, 0, 50);
        break;
    case 730:
        spell.AddEffect(kCounterA, 2, 0, 10000);
        break;
    case 731:
        spell.AddEffect(kCounterB, 2, 0, 10000);
        break;
    default:
        break;
    }
}

void Cast(CSpell& spell, int classId) {
    using namespace rules36;
    if (!spell.battle) return;
    switch (classId) {
    case 721:
        if (Has(spell, 3881) && ActorBuff(spell, kCounterA) > 0) {
            // The test reads the counter's low 32 bits; the draw's range scales with its whole value.
            const int64_t counter = spell.battle->GetBuffValue(spell.battle->actorSlot, kCounterA);
            Raise(spell.damageRatio, SpellRand(MulSaturate64(counter, 20)));
            spell.ActorSkillPopup(3881, PopupColour::Cyan, u"%s %s");
        }
        break;
    case 723:
        CastSpeedRule(spell, 3883, 3, 16);
        break;
    case 724:
        CastSpeedRule(spell, 3884, 2, 12);
        break;
    case 725:
        CastPoweredTargetRule(spell, 3885, 40, 66);
        break;
    case 726:
        CastPoweredTargetRule(spell, 3886, 50, 88);
        break;
    case 727:
        if (Has(spell, 3887) && ActorBuff(spell, kCounterB) >= 1) {
            Raise(spell.defense[0], -(int64_t{6} * ActorBuff(spell, kCounterB) + 12));
            spell.ActorSkillPopup(3887, PopupColour::Cyan, u"%s %s");
        }
        break;
    case 729:
        Cast729(spell);
        break;
    default:
        break;
    }
}

void Impact(CSpell& spell, int classId) {
    using namespace rules36;
    if (!spell.battle) return;
    for (const CounterChange& c : kImpactCounters)
        if (c.classId == classId) spell.battle->AddBuff(spell.battle->actorSlot, c.buffId, c.amount, 0, 1);
    for (const TagBonus& r : kTagBonuses)
        if (r.classId == classId) ApplyTagBonus(spell, r);
    if (classId == 725) TakeDamageBuffs(spell, 3885, 4, false);
    if (classId == 726) TakeDamageBuffs(spell, 3886, 2, true);
}

} // namespace character36
