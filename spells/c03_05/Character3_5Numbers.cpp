// The construction of the 28 classes of characters 3 to 5 as one table: each class's cut-in level, then lines of
// changes, unconditional (skill 0) or tied to a learned skill, applied in table order. A skill row of several
// changes is several lines with the same skill; a row that two skills give alike is two lines.
#include "spells/c03_05/Character3_5.h"

#include "spells/CSpell.h"
#include "system/SafeMath.h"

namespace character3_5 {

namespace numbers3_5 {

enum class Field {
    Power,
    Defense,
    DamageRatio,
    HitBonus,
    RateMax,
    RateMin,
    ActionValue,
    SpellCt,
    Element,
    Amount,
    Turns,
    Chance
};
// Add adds the value; Set replaces; AddFifth adds a fifth (truncated) of what the earlier lines left.
enum class Op { Add, Set, AddFifth };

struct Change {
    int classId;
    int skill; // 0: unconditional
    Field field;
    int index; // power / defence / element index, or the buff id of an effect entry
    Op op;
    int value;
};

struct CutIn {
    int classId, level;
};

constexpr CutIn kCutIns[] = {
    {61, CUTIN_SHORT},  {62, CUTIN_SHORT},  {63, CUTIN_MEDIUM}, {64, CUTIN_MEDIUM}, {65, CUTIN_MEDIUM},
    {66, CUTIN_SHORT},  {67, CUTIN_SHORT},  {68, CUTIN_SHORT},  {81, CUTIN_SHORT},  {82, CUTIN_SHORT},
    {83, CUTIN_SHORT},  {84, CUTIN_SHORT},  {85, CUTIN_MEDIUM}, {86, CUTIN_SHORT},  {87, CUTIN_MEDIUM},
    {88, CUTIN_SHORT},  {89, CUTIN_SHORT},  {90, CUTIN_SHORT},  {101, CUTIN_SHORT}, {102, CUTIN_SHORT},
    {103, CUTIN_SHORT}, {104, CUTIN_SHORT}, {105, CUTIN_SHORT}, {106, CUTIN_SHORT}, {107, CUTIN_SHORT},
    {108, CUTIN_SHORT}, {109, CUTIN_SHORT}, {110, CUTIN_SHORT},
};

using F = Field;
constexpr Op kAdd = Op::Add, kSet = Op::Set, kFifth = Op::AddFifth;

constexpr Change kChanges[] = {
    // Character 3
    {61, 2201, F::Power, 1, kAdd, 16},
    {61, 2201, F::DamageRatio, 0, kAdd, 16},
    {61, 2202, F::Element, 5, kSet, 1},
    {62, 0, F::Amount, 13, kAdd, 1},
    {62, 0, F::Chance, 13, kAdd, 66},
    {62, 2205, F::Amount, 14, kAdd, 12800},
    {62, 2205, F::Chance, 14, kAdd, 55},
    {62, 2206, F::Amount, 16, kAdd, 100},
    {62, 2206, F::Chance, 16, kAdd, 44},
    {65, 2227, F::DamageRatio, 0, kAdd, 80},
    {65, 2228, F::DamageRatio, 0, kAdd, 80},
    {65, 2230, F::Defense, 1, kAdd, -15},
    {65, 2231, F::Defense, 1, kAdd, -10},
    {66, 0, F::Amount, 41, kAdd, 20},
    {66, 0, F::Chance, 41, kAdd, 10000},
    {66, 0, F::Amount, 43, kAdd, 20},
    {66, 0, F::Chance, 43, kAdd, 10000},
    {66, 0, F::Amount, 89, kAdd, -20},
    {66, 0, F::Turns, 89, kSet, 1},
    {66, 0, F::Chance, 89, kAdd, 10000},
    {67, 0, F::Amount, 90, kAdd, 20},
    {67, 0, F::Turns, 90, kAdd, 1},
    {67, 0, F::Chance, 90, kAdd, 10000},
    {67, 2210, F::Amount, 90, kAdd, 10},
    {68, 0, F::Amount, 40, kAdd, 24},
    {68, 0, F::Chance, 40, kAdd, 10000},
    {68, 0, F::Amount, 41, kAdd, 24},
    {68, 0, F::Chance, 41, kAdd, 10000},
    {68, 0, F::Amount, 42, kAdd, 24},
    {68, 0, F::Chance, 42, kAdd, 10000},
    {68, 0, F::Amount, 43, kAdd, 24},
    {68, 0, F::Chance, 43, kAdd, 10000},
    {68, 0, F::Amount, 44, kAdd, 24},
    {68, 0, F::Chance, 44, kAdd, 10000},
    {68, 2224, F::SpellCt, 0, kAdd, 2},
    {68, 2224, F::Amount, 40, kAdd, 12},
    {68, 2224, F::Amount, 41, kAdd, 12},
    {68, 2224, F::Amount, 42, kAdd, 12},
    {68, 2224, F::Amount, 43, kAdd, 12},
    {68, 2224, F::Amount, 44, kAdd, 12},
    {68, 2225, F::SpellCt, 0, kAdd, 1},
    {68, 2225, F::Amount, 40, kAdd, 12},
    {68, 2225, F::Amount, 41, kAdd, 12},
    {68, 2225, F::Amount, 42, kAdd, 12},
    {68, 2225, F::Amount, 43, kAdd, 12},
    {68, 2225, F::Amount, 44, kAdd, 12},
    // Character 4
    {82, 2262, F::ActionValue, 0, kAdd, 2000},
    {82, 2264, F::Power, 0, kAdd, 6},
    {82, 2264, F::Power, 2, kAdd, 6},
    {82, 2264, F::ActionValue, 0, kAdd, -800},
    {82, 2265, F::Power, 0, kAdd, 6},
    {82, 2265, F::Power, 2, kAdd, 6},
    {82, 2265, F::ActionValue, 0, kAdd, -800},
    {83, 2251, F::Amount, 11, kAdd, 6400},
    {83, 2251, F::Chance, 11, kAdd, 33},
    {83, 2252, F::Amount, 11, kAdd, 2400},
    {83, 2252, F::Chance, 11, kAdd, 7},
    {83, 2254, F::Power, 0, kAdd, 8},
    {86, 2266, F::Defense, 0, kAdd, -25},
    {88, 2278, F::Amount, 10, kSet, -1},
    {88, 2278, F::Chance, 10, kAdd, 10000},
    {88, 2278, F::Amount, 11, kSet, -1},
    {88, 2278, F::Chance, 11, kAdd, 10000},
    {88, 2278, F::Amount, 12, kSet, -1},
    {88, 2278, F::Chance, 12, kAdd, 10000},
    {90, 0, F::Amount, 300, kAdd, 3},
    {90, 0, F::Chance, 300, kAdd, 10000},
    {90, 2270, F::Amount, 300, kAdd, 1},
    {90, 2271, F::Amount, 300, kAdd, 1},
    // Character 5
    {101, 2318, F::HitBonus, 0, kAdd, 16},
    {101, 2319, F::Defense, 0, kSet, 50},
    {101, 2319, F::Defense, 1, kSet, 0},
    {101, 2332, F::ActionValue, 0, kAdd, 500},
    {101, 2333, F::ActionValue, 0, kAdd, 500},
    {102, 2323, F::Defense, 0, kSet, 50},
    {102, 2323, F::Defense, 1, kSet, 0},
    {102, 2332, F::ActionValue, 0, kAdd, 500},
    {102, 2333, F::ActionValue, 0, kAdd, 500},
    {103, 2316, F::DamageRatio, 0, kAdd, 50},
    {103, 2316, F::RateMax, 0, kAdd, 15},
    {103, 2316, F::RateMin, 0, kAdd, -15},
    {103, 2317, F::Amount, 40, kAdd, -20},
    {103, 2317, F::Chance, 40, kAdd, 72},
    {103, 2332, F::ActionValue, 0, kAdd, 500},
    {103, 2333, F::ActionValue, 0, kAdd, 500},
    {104, 0, F::Amount, 303, kAdd, -4},
    {104, 0, F::Chance, 303, kAdd, 10000},
    {104, 2332, F::ActionValue, 0, kAdd, 500},
    {104, 2333, F::ActionValue, 0, kAdd, 500},
    {105, 2320, F::Amount, 303, kAdd, 1},
    {105, 2320, F::Chance, 303, kAdd, 10000},
    {105, 2324, F::Amount, 12, kAdd, 10000},
    {105, 2324, F::Chance, 12, kAdd, 50},
    {105, 2332, F::ActionValue, 0, kAdd, 500},
    {105, 2333, F::ActionValue, 0, kAdd, 500},
    {106, 2320, F::Amount, 303, kAdd, 1},
    {106, 2320, F::Chance, 303, kAdd, 10000},
    {106, 2332, F::ActionValue, 0, kAdd, 500},
    {106, 2333, F::ActionValue, 0, kAdd, 500},
    {107, 0, F::Amount, 11, kAdd, 3000},
    {107, 0, F::Chance, 11, kAdd, 30},
    {107, 0, F::Amount, 12, kAdd, 6000},
    {107, 0, F::Chance, 12, kAdd, 60},
    {107, 0, F::Amount, 44, kAdd, -9},
    {107, 0, F::Chance, 44, kAdd, 90},
    {107, 2314, F::DamageRatio, 0, kFifth, 0},
    {107, 2315, F::Amount, 11, kFifth, 0},
    {107, 2315, F::Chance, 11, kAdd, 6},
    {107, 2315, F::Amount, 12, kFifth, 0},
    {107, 2315, F::Chance, 12, kAdd, 6},
    {107, 2320, F::Amount, 303, kAdd, 1},
    {107, 2320, F::Chance, 303, kAdd, 10000},
    {107, 2332, F::ActionValue, 0, kAdd, 500},
    {107, 2333, F::ActionValue, 0, kAdd, 500},
    {108, 0, F::Amount, 89, kAdd, -20},
    {108, 0, F::Turns, 89, kAdd, 1},
    {108, 0, F::Chance, 89, kAdd, 10000},
    {108, 2332, F::ActionValue, 0, kAdd, 500},
    {108, 2333, F::ActionValue, 0, kAdd, 500},
    {109, 0, F::Amount, 89, kAdd, -24},
    {109, 0, F::Turns, 89, kAdd, 2},
    {109, 0, F::Chance, 89, kAdd, 10000},
    {109, 2332, F::ActionValue, 0, kAdd, 500},
    {109, 2333, F::ActionValue, 0, kAdd, 500},
    {110, 0, F::Amount, 302, kAdd, 1},
    {110, 0, F::Turns, 302, kAdd, 3},
    {110, 0, F::Chance, 302, kAdd, 10000},
    {110, 2332, F::ActionValue, 0, kAdd, 500},
    {110, 2333, F::ActionValue, 0, kAdd, 500},
};

int* Target(CSpell& s, const Change& c) {
    const bool effect = c.field == F::Amount || c.field == F::Turns || c.field == F::Chance;
    if (effect && (c.index < 0 || c.index >= SPELL_EFFECT_COUNT)) return nullptr;
    switch (c.field) {
    case F::Power:
        return c.index >= 0 && c.index < 5 ? &s.power[c.index] : nullptr;
    case F::Defense:
        return c.index >= 0 && c.index < 2 ? &s.defense[c.index] : nullptr;
    case F::Element:
        return c.index >= 0 && c.index < SPELL_ELEMENT_COUNT ? &s.elementFlags[c.index] : nullptr;
    case F::DamageRatio:
        return &s.damageRatio;
    case F::HitBonus:
        return &s.hitBonus;
    case F::RateMax:
        return &s.damageRateMax;
    case F::RateMin:
        return &s.damageRateMin;
    case F::ActionValue:
        return &s.actionValue;
    case F::SpellCt:
        return &s.spellCt;
    case F::Amount:
        return &s.effects[c.index].amount;
    case F::Turns:
        return &s.effects[c.index].turns;
    case F::Chance:
        return &s.effects[c.index].chance;
    }
    return nullptr;
}

void Apply(CSpell& s, const Change& c) {
    int* v = Target(s, c);
    if (!v) return;
    switch (c.op) {
    case Op::Add:
        *v = AddSaturate(*v, c.value);
        break;
    case Op::Set:
        *v = c.value;
        break;
    case Op::AddFifth:
        *v = AddSaturate(*v, *v / 5);
        break;
    }
}

} // namespace numbers3_5

bool HasConstructorRows(int classId) {
    for (const numbers3_5::CutIn& c : numbers3_5::kCutIns)
        if (c.classId == classId) return true;
    return false;
}

void Construct(CSpell& spell, int classId, int spellId, int param, CBattle* battle) {
    int level = CUTIN_NONE;
    for (const numbers3_5::CutIn& c : numbers3_5::kCutIns)
        if (c.classId == classId) level = c.level;
    spell.Bind(battle, spellId, param, level);
    for (const numbers3_5::Change& c : numbers3_5::kChanges) {
        if (c.classId != classId) continue;
        // ActorHasSkill answers false for an enemy actor or a missing record: only the unconditional lines apply.
        if (c.skill == 0 || spell.ActorHasSkill(c.skill)) numbers3_5::Apply(spell, c);
    }
}

} // namespace character3_5
