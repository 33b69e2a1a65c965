// The construction of the 28 classes of characters 3 to 5 as one table: each class's cut-in level, then lines of
// changes, unconditional (skill 0) or tied to a learned skill, applied in table order. A skill row of several
// changes is several lines with the same skill; a row that two skills give alike is two lines.
#include "spells/c03_05/Character3_5.h"

#include "spells/CSpell.h"
#include "system/SafeMath.h"

namespace character3_5 {

namespace numbers3_5 {

// Adjusts a newly bound spell from tables: a class id picks a cut-in level and a set of changes,
// each naming one number of the spell, an operation and a value. Construct binds the spell, then
// walks the changes from top to bottom, and Apply finds the number through Target and writes it in
// place. The spell itself is the only state carried from line to line, so a later line works on
// what earlier ones left. A new kind of number needs an enumerator here and a case in Target, with
// a bounds check if it is an array.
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
    // Amount, Turns and Chance are the three parts of one entry in the spell's effects array. They
    // share an index, so setting up one effect usually takes two or three lines with the same
    // index.
    Amount,
    Turns,
    Chance
};
// Add adds the value; Set replaces; AddFifth adds a fifth (truncated) of what the earlier lines left.
enum class Op { Add, Set, AddFifth };

// One line changes one number. Lines are independent of each other: each one is tested for its
// skill and applied separately, so a skill that alters four numbers needs four lines.
struct Change {
    int classId;
    int skill; // 0: unconditional
    Field field;
    // Fields that are single numbers, such as DamageRatio or ActionValue, ignore the index, and
    // their lines carry 0.
    int index; // power / defence / element index, or the buff id of an effect entry
    Op op;
    // Negative values lower the number under Add. AddFifth does not read this member, and its
    // lines carry 0.
    int value;
};

// The level is kept apart from the changes because it is an argument of Bind and so must be known
// before any change can be applied.
struct CutIn {
    int classId, level;
};

// This table also defines which classes belong here, since HasConstructorRows searches it. Seven
// ids (63, 64, 81, 84, 85, 87 and 89) appear here but have no line in kChanges: they get a level
// and nothing else. A class added only to kChanges would still be changed by Construct, but with
// CUTIN_NONE, and HasConstructorRows would answer false for it.
constexpr CutIn kCutIns[] = {
    {.classId = 61, .level = CUTIN_SHORT},  {.classId = 62, .level = CUTIN_SHORT},
    {.classId = 63, .level = CUTIN_MEDIUM}, {.classId = 64, .level = CUTIN_MEDIUM},
    {.classId = 65, .level = CUTIN_MEDIUM}, {.classId = 66, .level = CUTIN_SHORT},
    {.classId = 67, .level = CUTIN_SHORT},  {.classId = 68, .level = CUTIN_SHORT},
    {.classId = 81, .level = CUTIN_SHORT},  {.classId = 82, .level = CUTIN_SHORT},
    {.classId = 83, .level = CUTIN_SHORT},  {.classId = 84, .level = CUTIN_SHORT},
    {.classId = 85, .level = CUTIN_MEDIUM}, {.classId = 86, .level = CUTIN_SHORT},
    {.classId = 87, .level = CUTIN_MEDIUM}, {.classId = 88, .level = CUTIN_SHORT},
    {.classId = 89, .level = CUTIN_SHORT},  {.classId = 90, .level = CUTIN_SHORT},
    {.classId = 101, .level = CUTIN_SHORT}, {.classId = 102, .level = CUTIN_SHORT},
    {.classId = 103, .level = CUTIN_SHORT}, {.classId = 104, .level = CUTIN_SHORT},
    {.classId = 105, .level = CUTIN_SHORT}, {.classId = 106, .level = CUTIN_SHORT},
    {.classId = 107, .level = CUTIN_SHORT}, {.classId = 108, .level = CUTIN_SHORT},
    {.classId = 109, .level = CUTIN_SHORT}, {.classId = 110, .level = CUTIN_SHORT},
};

using F = Field;
constexpr Op kAdd = Op::Add, kSet = Op::Set, kFifth = Op::AddFifth;

// Order matters only among lines of the same class that touch the same number. Class 107 shows it:
// its AddFifth lines for effects 11 and 12 stand after the lines adding 3000 and 6000, so from a
// start of 0 skill 2315 gives 3600 and 7200; placed earlier, they would add nothing. Plain
// additions stack: class 82 gets -800 action value from each of 2264 and 2265 and +2000 from 2262,
// a net +400 with all three. Class 90 adds 3 to the amount of buff 300, or 5 with both 2270 and
// 2271, and Spell90Impact may later zero that entry.
constexpr Change kChanges[] = {
    // Character 3
    {.classId = 61, .skill = 2201, .field = F::Power, .index = 1, .op = kAdd, .value = 16},
    {.classId = 61, .skill = 2201, .field = F::DamageRatio, .index = 0, .op = kAdd, .value = 16},
    {.classId = 61, .skill = 2202, .field = F::Element, .index = 5, .op = kSet, .value = 1},
    {.classId = 62, .skill = 0, .field = F::Amount, .index = 13, .op = kAdd, .value = 1},
    {.classId = 62, .skill = 0, .field = F::Chance, .index = 13, .op = kAdd, .value = 66},
    {.classId = 62, .skill = 2205, .field = F::Amount, .index = 14, .op = kAdd, .value = 12800},
    {.classId = 62, .skill = 2205, .field = F::Chance, .index = 14, .op = kAdd, .value = 55},
    {.classId = 62, .skill = 2206, .field = F::Amount, .index = 16, .op = kAdd, .value = 100},
    {.classId = 62, .skill = 2206, .field = F::Chance, .index = 16, .op = kAdd, .value = 44},
    {.classId = 65, .skill = 2227, .field = F::DamageRatio, .index = 0, .op = kAdd, .value = 80},
    {.classId = 65, .skill = 2228, .field = F::DamageRatio, .index = 0, .op = kAdd, .value = 80},
    {.classId = 65, .skill = 2230, .field = F::Defense, .index = 1, .op = kAdd, .value = -15},
    {.classId = 65, .skill = 2231, .field = F::Defense, .index = 1, .op = kAdd, .value = -10},
    {.classId = 66, .skill = 0, .field = F::Amount, .index = 41, .op = kAdd, .value = 20},
    {.classId = 66, .skill = 0, .field = F::Chance, .index = 41, .op = kAdd, .value = 10000},
    {.classId = 66, .skill = 0, .field = F::Amount, .index = 43, .op = kAdd, .value = 20},
    {.classId = 66, .skill = 0, .field = F::Chance, .index = 43, .op = kAdd, .value = 10000},
    {.classId = 66, .skill = 0, .field = F::Amount, .index = 89, .op = kAdd, .value = -20},
    {.classId = 66, .skill = 0, .field = F::Turns, .index = 89, .op = kSet, .value = 1},
    {.classId = 66, .skill = 0, .field = F::Chance, .index = 89, .op = kAdd, .value = 10000},
    {.classId = 67, .skill = 0, .field = F::Amount, .index = 90, .op = kAdd, .value = 20},
    {.classId = 67, .skill = 0, .field = F::Turns, .index = 90, .op = kAdd, .value = 1},
    {.classId = 67, .skill = 0, .field = F::Chance, .index = 90, .op = kAdd, .value = 10000},
    {.classId = 67, .skill = 2210, .field = F::Amount, .index = 90, .op = kAdd, .value = 10},
    {.classId = 68, .skill = 0, .field = F::Amount, .index = 40, .op = kAdd, .value = 24},
    {.classId = 68, .skill = 0, .field = F::Chance, .index = 40, .op = kAdd, .value = 10000},
    {.classId = 68, .skill = 0, .field = F::Amount, .index = 41, .op = kAdd, .value = 24},
    {.classId = 68, .skill = 0, .field = F::Chance, .index = 41, .op = kAdd, .value = 10000},
    {.classId = 68, .skill = 0, .field = F::Amount, .index = 42, .op = kAdd, .value = 24},
    {.classId = 68, .skill = 0, .field = F::Chance, .index = 42, .op = kAdd, .value = 10000},
    {.classId = 68, .skill = 0, .field = F::Amount, .index = 43, .op = kAdd, .value = 24},
    {.classId = 68, .skill = 0, .field = F::Chance, .index = 43, .op = kAdd, .value = 10000},
    {.classId = 68, .skill = 0, .field = F::Amount, .index = 44, .op = kAdd, .value = 24},
    {.classId = 68, .skill = 0, .field = F::Chance, .index = 44, .op = kAdd, .value = 10000},
    {.classId = 68, .skill = 2224, .field = F::SpellCt, .index = 0, .op = kAdd, .value = 2},
    {.classId = 68, .skill = 2224, .field = F::Amount, .index = 40, .op = kAdd, .value = 12},
    {.classId = 68, .skill = 2224, .field = F::Amount, .index = 41, .op = kAdd, .value = 12},
    {.classId = 68, .skill = 2224, .field = F::Amount, .index = 42, .op = kAdd, .value = 12},
    {.classId = 68, .skill = 2224, .field = F::Amount, .index = 43, .op = kAdd, .value = 12},
    {.classId = 68, .skill = 2224, .field = F::Amount, .index = 44, .op = kAdd, .value = 12},
    {.classId = 68, .skill = 2225, .field = F::SpellCt, .index = 0, .op = kAdd, .value = 1},
    {.classId = 68, .skill = 2225, .field = F::Amount, .index = 40, .op = kAdd, .value = 12},
    {.classId = 68, .skill = 2225, .field = F::Amount, .index = 41, .op = kAdd, .value = 12},
    {.classId = 68, .skill = 2225, .field = F::Amount, .index = 42, .op = kAdd, .value = 12},
    {.classId = 68, .skill = 2225, .field = F::Amount, .index = 43, .op = kAdd, .value = 12},
    {.classId = 68, .skill = 2225, .field = F::Amount, .index = 44, .op = kAdd, .value = 12},
    // Character 4
    {.classId = 82, .skill = 2262, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 2000},
    {.classId = 82, .skill = 2264, .field = F::Power, .index = 0, .op = kAdd, .value = 6},
    {.classId = 82, .skill = 2264, .field = F::Power, .index = 2, .op = kAdd, .value = 6},
    {.classId = 82, .skill = 2264, .field = F::ActionValue, .index = 0, .op = kAdd, .value = -800},
    {.classId = 82, .skill = 2265, .field = F::Power, .index = 0, .op = kAdd, .value = 6},
    {.classId = 82, .skill = 2265, .field = F::Power, .index = 2, .op = kAdd, .value = 6},
    {.classId = 82, .skill = 2265, .field = F::ActionValue, .index = 0, .op = kAdd, .value = -800},
    {.classId = 83, .skill = 2251, .field = F::Amount, .index = 11, .op = kAdd, .value = 6400},
    {.classId = 83, .skill = 2251, .field = F::Chance, .index = 11, .op = kAdd, .value = 33},
    {.classId = 83, .skill = 2252, .field = F::Amount, .index = 11, .op = kAdd, .value = 2400},
    {.classId = 83, .skill = 2252, .field = F::Chance, .index = 11, .op = kAdd, .value = 7},
    {.classId = 83, .skill = 2254, .field = F::Power, .index = 0, .op = kAdd, .value = 8},
    {.classId = 86, .skill = 2266, .field = F::Defense, .index = 0, .op = kAdd, .value = -25},
    {.classId = 88, .skill = 2278, .field = F::Amount, .index = 10, .op = kSet, .value = -1},
    {.classId = 88, .skill = 2278, .field = F::Chance, .index = 10, .op = kAdd, .value = 10000},
    {.classId = 88, .skill = 2278, .field = F::Amount, .index = 11, .op = kSet, .value = -1},
    {.classId = 88, .skill = 2278, .field = F::Chance, .index = 11, .op = kAdd, .value = 10000},
    {.classId = 88, .skill = 2278, .field = F::Amount, .index = 12, .op = kSet, .value = -1},
    {.classId = 88, .skill = 2278, .field = F::Chance, .index = 12, .op = kAdd, .value = 10000},
    {.classId = 90, .skill = 0, .field = F::Amount, .index = 300, .op = kAdd, .value = 3},
    {.classId = 90, .skill = 0, .field = F::Chance, .index = 300, .op = kAdd, .value = 10000},
    {.classId = 90, .skill = 2270, .field = F::Amount, .index = 300, .op = kAdd, .value = 1},
    {.classId = 90, .skill = 2271, .field = F::Amount, .index = 300, .op = kAdd, .value = 1},
    // Character 5
    {.classId = 101, .skill = 2318, .field = F::HitBonus, .index = 0, .op = kAdd, .value = 16},
    {.classId = 101, .skill = 2319, .field = F::Defense, .index = 0, .op = kSet, .value = 50},
    {.classId = 101, .skill = 2319, .field = F::Defense, .index = 1, .op = kSet, .value = 0},
    {.classId = 101, .skill = 2332, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 101, .skill = 2333, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 102, .skill = 2323, .field = F::Defense, .index = 0, .op = kSet, .value = 50},
    {.classId = 102, .skill = 2323, .field = F::Defense, .index = 1, .op = kSet, .value = 0},
    {.classId = 102, .skill = 2332, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 102, .skill = 2333, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 103, .skill = 2316, .field = F::DamageRatio, .index = 0, .op = kAdd, .value = 50},
    {.classId = 103, .skill = 2316, .field = F::RateMax, .index = 0, .op = kAdd, .value = 15},
    {.classId = 103, .skill = 2316, .field = F::RateMin, .index = 0, .op = kAdd, .value = -15},
    {.classId = 103, .skill = 2317, .field = F::Amount, .index = 40, .op = kAdd, .value = -20},
    {.classId = 103, .skill = 2317, .field = F::Chance, .index = 40, .op = kAdd, .value = 72},
    {.classId = 103, .skill = 2332, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 103, .skill = 2333, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 104, .skill = 0, .field = F::Amount, .index = 303, .op = kAdd, .value = -4},
    {.classId = 104, .skill = 0, .field = F::Chance, .index = 303, .op = kAdd, .value = 10000},
    {.classId = 104, .skill = 2332, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 104, .skill = 2333, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 105, .skill = 2320, .field = F::Amount, .index = 303, .op = kAdd, .value = 1},
    {.classId = 105, .skill = 2320, .field = F::Chance, .index = 303, .op = kAdd, .value = 10000},
    {.classId = 105, .skill = 2324, .field = F::Amount, .index = 12, .op = kAdd, .value = 10000},
    {.classId = 105, .skill = 2324, .field = F::Chance, .index = 12, .op = kAdd, .value = 50},
    {.classId = 105, .skill = 2332, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 105, .skill = 2333, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 106, .skill = 2320, .field = F::Amount, .index = 303, .op = kAdd, .value = 1},
    {.classId = 106, .skill = 2320, .field = F::Chance, .index = 303, .op = kAdd, .value = 10000},
    {.classId = 106, .skill = 2332, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 106, .skill = 2333, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 107, .skill = 0, .field = F::Amount, .index = 11, .op = kAdd, .value = 3000},
    {.classId = 107, .skill = 0, .field = F::Chance, .index = 11, .op = kAdd, .value = 30},
    {.classId = 107, .skill = 0, .field = F::Amount, .index = 12, .op = kAdd, .value = 6000},
    {.classId = 107, .skill = 0, .field = F::Chance, .index = 12, .op = kAdd, .value = 60},
    {.classId = 107, .skill = 0, .field = F::Amount, .index = 44, .op = kAdd, .value = -9},
    {.classId = 107, .skill = 0, .field = F::Chance, .index = 44, .op = kAdd, .value = 90},
    {.classId = 107, .skill = 2314, .field = F::DamageRatio, .index = 0, .op = kFifth, .value = 0},
    {.classId = 107, .skill = 2315, .field = F::Amount, .index = 11, .op = kFifth, .value = 0},
    {.classId = 107, .skill = 2315, .field = F::Chance, .index = 11, .op = kAdd, .value = 6},
    {.classId = 107, .skill = 2315, .field = F::Amount, .index = 12, .op = kFifth, .value = 0},
    {.classId = 107, .skill = 2315, .field = F::Chance, .index = 12, .op = kAdd, .value = 6},
    {.classId = 107, .skill = 2320, .field = F::Amount, .index = 303, .op = kAdd, .value = 1},
    {.classId = 107, .skill = 2320, .field = F::Chance, .index = 303, .op = kAdd, .value = 10000},
    {.classId = 107, .skill = 2332, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 107, .skill = 2333, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 108, .skill = 0, .field = F::Amount, .index = 89, .op = kAdd, .value = -20},
    {.classId = 108, .skill = 0, .field = F::Turns, .index = 89, .op = kAdd, .value = 1},
    {.classId = 108, .skill = 0, .field = F::Chance, .index = 89, .op = kAdd, .value = 10000},
    {.classId = 108, .skill = 2332, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 108, .skill = 2333, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 109, .skill = 0, .field = F::Amount, .index = 89, .op = kAdd, .value = -24},
    {.classId = 109, .skill = 0, .field = F::Turns, .index = 89, .op = kAdd, .value = 2},
    {.classId = 109, .skill = 0, .field = F::Chance, .index = 89, .op = kAdd, .value = 10000},
    {.classId = 109, .skill = 2332, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 109, .skill = 2333, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 110, .skill = 0, .field = F::Amount, .index = 302, .op = kAdd, .value = 1},
    {.classId = 110, .skill = 0, .field = F::Turns, .index = 302, .op = kAdd, .value = 3},
    {.classId = 110, .skill = 0, .field = F::Chance, .index = 302, .op = kAdd, .value = 10000},
    {.classId = 110, .skill = 2332, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
    {.classId = 110, .skill = 2333, .field = F::ActionValue, .index = 0, .op = kAdd, .value = 500},
};

// Turns a line into the address of the number it changes, or null when the index does not fit the
// array. The pointer leads into the spell itself, so writing through it changes the spell at once
// and it must not outlive the spell.
int* Target(CSpell& s, const Change& c) {
    const bool effect = c.field == F::Amount || c.field == F::Turns || c.field == F::Chance;
    // The three effect fields share this check, made before the switch, so their cases below can
    // index the array directly. The index is a buff id, which means the array has to reach the
    // highest id used in the table, 303; a line beyond its end would be skipped without notice.
    if (effect && (c.index < 0 || c.index >= SPELL_EFFECT_COUNT)) return nullptr;
    switch (c.field) {
    case F::Power:
        // Five powers and two defences are accepted. These limits are written as plain numbers, so
        // they must be kept in step with the arrays in CSpell.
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
    // Every enumerator returns from its case, so this is reached only by a value outside the
    // enumeration.
    return nullptr;
}

// Carries out one line without checking class or skill; Construct has done both by then.
void Apply(CSpell& s, const Change& c) {
    int* v = Target(s, c);
    // A line with a bad index has no effect, and the lines after it still run.
    if (!v) return;
    // Both adding operations go through AddSaturate, so a large total stops at the limit instead
    // of overflowing. Set needs no such care and discards what was there: class 101 with skill
    // 2319 ends with defences 50 and 0 whatever Bind left.
    switch (c.op) {
    case Op::Add:
        *v = AddSaturate(*v, c.value);
        break;
    case Op::Set:
        *v = c.value;
        break;
    case Op::AddFifth:
        *v = AddSaturate(*v, *v / 5);
        // The fifth comes from the current value, and integer division drops the remainder: 104
        // gains 20 and becomes 124. A negative number moves further from zero, so -9 becomes -10,
        // and anything between -4 and 4 stays as it is.
        break;
    }
}

} // namespace numbers3_5

// Tells whether Construct has a cut-in level for this class. It searches kCutIns rather than
// kChanges, because a class without any change would otherwise be missed.
bool HasConstructorRows(int classId) {
    for (const numbers3_5::CutIn& c : numbers3_5::kCutIns)
        if (c.classId == classId) return true;
    return false;
}

// Sets up a spell in two stages, binding and then changes. Skills are asked about here, once per
// matching line, so the numbers reflect what the actor knows at construction; a later change of
// skills does not alter this spell.
void Construct(CSpell& spell, int classId, int spellId, int param, CBattle* battle) {
    // An id absent from kCutIns keeps this level. Bind still runs for it, so the caller gets a
    // bound spell rather than an error.
    int level = CUTIN_NONE;
    for (const numbers3_5::CutIn& c : numbers3_5::kCutIns)
        if (c.classId == classId) level = c.level;
    // Bind has to come first: the skill test below asks the spell about its actor, and the Add and
    // AddFifth lines build on the numbers the spell holds after binding.
    spell.Bind(battle, spellId, param, level);
    // The whole table is scanned for each spell, so the lines of a class need not stand together;
    // only their relative order counts.
    for (const numbers3_5::Change& c : numbers3_5::kChanges) {
        // Testing the class first avoids asking for skills that belong to other classes' lines.
        if (c.classId != classId) continue;
        // ActorHasSkill answers false for an enemy actor or a missing record: only the unconditional lines apply.
        if (c.skill == 0 || spell.ActorHasSkill(c.skill)) numbers3_5::Apply(spell, c);
    }
}

} // namespace character3_5
