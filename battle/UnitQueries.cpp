// The questions every battle rule and spell asks about the 17 slots: buffs, skills, counts, ids and random picks,
// plus the two slot changes that belong with them (swap, map spawn).
#include "battle/CBattle.h"

#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/SafeMath.h"

#include <utility>

namespace {

// Answers read-only questions about the units in battle and makes two changes to the slots.
// Single-slot readers check the slot, the unit and the id first and answer 0 when one of them
// fails. The side-wide queries run one set of loop helpers over a slot range, so a new query
// normally needs just a range and a helper. Skill and special-effect questions go from the unit's
// id to the character record in the party. Results for "nobody found" differ between the finders
// (-1, 0 or a default slot), so check each one before using its result as an index.
constexpr int kFrontEnd = SLOT_RESERVE_FIRST; // front 0..3
constexpr int kPartyEnd = SLOT_ENEMY_FIRST;   // party 0..11
constexpr int kAilmentFirst = 10;
constexpr int kAilmentLast = 15;
constexpr int kStatModifierFirst = 40;
constexpr int kStatModifierLast = 46;
constexpr int kSpecialEffectLast = 200;
constexpr int kMaxRandomDraws = 10000;

bool ValidSlot(int slot) {
    return slot >= 0 && slot < UNIT_SLOT_COUNT;
}

bool ValidBuff(int buffId) {
    return buffId >= 0 && buffId < BUFF_COUNT;
}

// The 32-bit sum of the original: each 64-bit term is added and the result narrowed, wrapping as two's complement.
int AddWrapped(int sum, int64_t term) {
    // Unsigned addition is defined when it overflows, where a signed one would be undefined
    // behaviour. For example, 2147483647 plus 1 comes out as -2147483648.
    return static_cast<int>(static_cast<uint64_t>(sum) + static_cast<uint64_t>(term));
}

} // namespace

// ---- Single-unit queries

int CBattle::GetBuff(int slot, int buffId) const {
    // The order of the tests matters: the slot is checked before it indexes units, and the pointer
    // before buffs is read through it. An empty slot therefore reads as a unit without the buff.
    if (!ValidSlot(slot) || !units[slot] || !ValidBuff(buffId)) return 0;
    // Keeps just the low 32 bits of the stored value; GetBuffValue returns it whole.
    return static_cast<int>(units[slot]->buffs[buffId].value);
}

int64_t CBattle::GetBuffValue(int slot, int buffId) const {
    if (!ValidSlot(slot) || !units[slot] || !ValidBuff(buffId)) return 0;
    return units[slot]->buffs[buffId].value;
}

int CBattle::GetBuffTurns(int slot, int buffId) const {
    if (!ValidSlot(slot) || !units[slot] || !ValidBuff(buffId)) return 0;
    return static_cast<int>(units[slot]->buffs[buffId].turns);
}

// Limited to party slots because unitId is used here as an index into the party's characters,
// while in an enemy slot it holds an enemy id. Any answer from the record other than 1 becomes 0,
// so callers can rely on 0 or 1.
int CBattle::HasSkill(int slot, int skillId) const {
    if (slot < 0 || slot >= kPartyEnd || !units[slot] || !party) return 0;
    const int id = units[slot]->unitId;
    if (id < 0 || id >= CHARACTER_COUNT || !party->characters[id]) return 0;
    return party->characters[id]->HasSkill(skillId) == 1 ? 1 : 0;
}

int CBattle::GetSpecialEffect(int slot, int type) const {
    if (slot < 0 || slot >= kPartyEnd || !units[slot] || !party) return 0;
    // The type indexes specialEffects directly, so 0..200 are the accepted values and the rest
    // read as no effect.
    if (type < 0 || type > kSpecialEffectLast) return 0;
    const int id = units[slot]->unitId;
    if (id < 0 || id >= CHARACTER_COUNT || !party->characters[id]) return 0;
    return party->characters[id]->specialEffects[type];
}

int CBattle::GetWeaponGrade(int slot) const {
    if (!ValidSlot(slot) || !units[slot] || !party) return 0;
    const int id = units[slot]->unitId;
    if (id < 0 || id >= CHARACTER_COUNT || !party->characters[id]) return 0;
    return party->characters[id]->weaponGrade;
}

// Hit points as a percentage of the maximum: 45 of 60 gives 75. An empty slot also gives 0, so 0
// alone does not prove that a unit is down.
int64_t CBattle::GetHpPercent(int slot) const {
    if (!ValidSlot(slot) || !units[slot]) return 0;
    const int64_t maxHp = units[slot]->stats[STAT_MAX_HP];
    // A unit built without stats (variant 0) has no maximum to measure against.
    if (maxHp < 1) return 0;
    return MulDivSaturate64(units[slot]->hp, 100, maxHp);
}

// ---- Buff counts of one unit

int CBattle::CountAilments(int slot) const {
    if (!ValidSlot(slot) || !units[slot]) return 0;
    // The whole value: poison can grow past the 32-bit range and still counts.
    int count = 0;
    // Both bounds are included, so the result lies between 0 and 6.
    for (int b = kAilmentFirst; b <= kAilmentLast; ++b)
        if (units[slot]->buffs[b].value >= 1) ++count;
    return count;
}

// Both read the whole value: a lowering deepened past the 32-bit range is still a lowering.
int CBattle::CountStatUps(int slot) const {
    if (!ValidSlot(slot) || !units[slot]) return 0;
    int count = 0;
    for (int b = kStatModifierFirst; b <= kStatModifierLast; ++b)
        if (units[slot]->buffs[b].value >= 1) ++count;
    return count;
}

int CBattle::CountStatDowns(int slot) const {
    if (!ValidSlot(slot) || !units[slot]) return 0;
    int count = 0;
    // Ups need at least 1 and downs anything below 0, so a modifier at exactly 0 is in neither
    // count.
    for (int b = kStatModifierFirst; b <= kStatModifierLast; ++b)
        if (units[slot]->buffs[b].value < 0) ++count;
    return count;
}

int CBattle::SumStatUps(int slot) const {
    if (!ValidSlot(slot) || !units[slot]) return 0;
    int sum = 0;
    for (int b = kStatModifierFirst; b <= kStatModifierLast; ++b) {
        const int64_t value = units[slot]->buffs[b].value;
        if (value > 0) sum = AddWrapped(sum, value);
    }
    return sum;
}

// Returns the size of the lowerings as a positive number: modifiers of -20, -5 and +10 give 25,
// the +10 being left to SumStatUps.
int CBattle::SumStatDowns(int slot) const {
    if (!ValidSlot(slot) || !units[slot]) return 0;
    int sum = 0;
    for (int b = kStatModifierFirst; b <= kStatModifierLast; ++b) {
        const int64_t value = units[slot]->buffs[b].value;
        // Negated with saturation because the lowest 64-bit value has no positive counterpart.
        if (value < 0) sum = AddWrapped(sum, MulSaturate64(value, -1));
    }
    return sum;
}

// ---- Buff queries over a side

namespace {

// Half-open: first belongs to the range and end does not, so the end of one group can serve as the
// start of the next.
struct SideRange {
    int first;
    int end;
};
constexpr SideRange kEnemySide{SLOT_ENEMY_FIRST, UNIT_SLOT_COUNT};
constexpr SideRange kPartySide{0, kPartyEnd};
constexpr SideRange kFrontSide{0, kFrontEnd};
constexpr SideRange kAllSlots{0, UNIT_SLOT_COUNT};

// The search starts from 0, so a side holding only negative values, say -20 and -5, gives 0 just
// like a side without the buff.
int MaxBuff(const CBattle& battle, SideRange side, int buffId) {
    int best = 0;
    for (int slot = side.first; slot < side.end; ++slot)
        if (battle.GetBuff(slot, buffId) > best) best = battle.GetBuff(slot, buffId);
    return best;
}

int CountWithBuff(const CBattle& battle, SideRange side, int buffId) {
    int count = 0;
    for (int slot = side.first; slot < side.end; ++slot)
        if (battle.GetBuff(slot, buffId) >= 1) ++count;
    return count;
}

// Slots are tried in ascending order, so the lowest one wins when several units carry the buff.
int FindWithBuff(const CBattle& battle, SideRange side, int buffId) {
    for (int slot = side.first; slot < side.end; ++slot)
        if (battle.GetBuff(slot, buffId) >= 1) return slot;
    return -1;
}

int FindWithSkill(const CBattle& battle, SideRange side, int skillId) {
    for (int slot = side.first; slot < side.end; ++slot)
        if (battle.HasSkill(slot, skillId) >= 1) return slot;
    return -1;
}

// Tests only whether the slot holds a unit. One with no hit points left, or a placeholder, counts
// for as long as it stays there.
int CountOccupied(const CBattle& battle, SideRange side) {
    int count = 0;
    for (int slot = side.first; slot < side.end; ++slot)
        if (battle.units[slot]) ++count;
    return count;
}

int FindOccupied(const CBattle& battle, SideRange side) {
    for (int slot = side.first; slot < side.end; ++slot)
        if (battle.units[slot]) return slot;
    return -1;
}

// With takeMax 0 the members' totals add up, otherwise the largest one is taken: 10, 25 and 5 give
// 40 or 25. Totals below 1 are skipped, so a negative one never reduces the sum.
int SideSpecialEffect(const CBattle& battle, SideRange side, int type, int takeMax) {
    int result = 0;
    for (int slot = side.first; slot < side.end; ++slot) {
        const int total = battle.GetSpecialEffect(slot, type);
        if (total < 1) continue;
        if (takeMax == 0)
            result = AddWrapped(result, total);
        else if (total > result)
            result = total;
    }
    return result;
}

} // namespace

int CBattle::MaxEnemyBuff(int buffId) const {
    return MaxBuff(*this, kEnemySide, buffId);
}
int CBattle::CountEnemiesWithBuff(int buffId) const {
    return CountWithBuff(*this, kEnemySide, buffId);
}
int CBattle::FindEnemyWithBuff(int buffId) const {
    return FindWithBuff(*this, kEnemySide, buffId);
}
int CBattle::MaxPartyBuff(int buffId) const {
    return MaxBuff(*this, kPartySide, buffId);
}
int CBattle::CountPartyWithBuff(int buffId) const {
    return CountWithBuff(*this, kPartySide, buffId);
}
int CBattle::FindPartyWithBuff(int buffId) const {
    return FindWithBuff(*this, kPartySide, buffId);
}
int CBattle::MaxFrontBuff(int buffId) const {
    return MaxBuff(*this, kFrontSide, buffId);
}
int CBattle::CountFrontWithBuff(int buffId) const {
    return CountWithBuff(*this, kFrontSide, buffId);
}
int CBattle::FindFrontWithBuff(int buffId) const {
    return FindWithBuff(*this, kFrontSide, buffId);
}
int CBattle::MaxUnitBuff(int buffId) const {
    return MaxBuff(*this, kAllSlots, buffId);
}
int CBattle::CountUnitsWithBuff(int buffId) const {
    return CountWithBuff(*this, kAllSlots, buffId);
}
int CBattle::FindUnitWithBuff(int buffId) const {
    return FindWithBuff(*this, kAllSlots, buffId);
}

// ---- Skill queries over a side

int CBattle::PartyHasSkill(int skillId) const {
    // Compared with 0 inclusive because slot 0 is a real hit; a plain truth test would lose it and
    // accept -1.
    return FindWithSkill(*this, kPartySide, skillId) >= 0 ? 1 : 0;
}
int CBattle::FindPartySkill(int skillId) const {
    return FindWithSkill(*this, kPartySide, skillId);
}
int CBattle::FrontHasSkill(int skillId) const {
    return FindWithSkill(*this, kFrontSide, skillId) >= 0 ? 1 : 0;
}
int CBattle::FindFrontSkill(int skillId) const {
    return FindWithSkill(*this, kFrontSide, skillId);
}

// ---- Occupancy and ids

int CBattle::CountEnemies() const {
    return CountOccupied(*this, kEnemySide);
}
int CBattle::CountEnemySlots() const {
    return CountOccupied(*this, kEnemySide);
}
int CBattle::CountPartyUnits() const {
    return CountOccupied(*this, kPartySide);
}
int CBattle::CountPartySlots() const {
    return CountOccupied(*this, kPartySide);
}
int CBattle::CountFrontUnits() const {
    return CountOccupied(*this, kFrontSide);
}

int CBattle::FindFreeEnemySlot() const {
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        if (!units[slot]) return slot;
    return -1;
}

// Gives the first enemy slot even when no enemy is there, so the result can always index units but
// may point at an empty slot.
int CBattle::FindFirstEnemy() const {
    const int slot = FindOccupied(*this, kEnemySide);
    return slot >= 0 ? slot : SLOT_ENEMY_FIRST;
}

int CBattle::FindFirstFront() const {
    const int slot = FindOccupied(*this, kFrontSide);
    return slot >= 0 ? slot : 0;
}

int CBattle::CountEnemiesOfId(int enemyId) const {
    int count = 0;
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        if (units[slot] && units[slot]->unitId == enemyId) ++count;
    return count;
}

// Here 0 means not found. It cannot be confused with a hit, since enemy slots start above the
// party's.
int CBattle::FindEnemyOfId(int enemyId) const {
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        if (units[slot] && units[slot]->unitId == enemyId) return slot;
    return 0;
}

int CBattle::FindPartyUnit(int characterNo) const {
    for (int slot = 0; slot < kPartyEnd; ++slot)
        if (units[slot] && units[slot]->unitId == characterNo) return slot;
    return -1;
}

// 0 means the character is not in battle, 1 the front and 2 the reserve: slot 3 gives 1 and slot 4
// gives 2.
int CBattle::GetPartyRow(int characterNo) const {
    const int slot = FindPartyUnit(characterNo);
    if (slot < 0) return 0;
    return slot < kFrontEnd ? 1 : 2;
}

// ---- Special-effect totals over the party

int CBattle::GetPartySpecialEffect(int type, int takeMax) const {
    return SideSpecialEffect(*this, kPartySide, type, takeMax);
}

int CBattle::GetFrontSpecialEffect(int type, int takeMax) const {
    return SideSpecialEffect(*this, kFrontSide, type, takeMax);
}

// ---- Random picks

int CBattle::PickRandomEnemy() const {
    // The draws are limited because the side may be empty or hold only placeholders, and then no
    // draw could succeed. After the last one the first enemy slot is returned unchecked, so
    // callers must still test it.
    for (int i = 0; i < kMaxRandomDraws; ++i) {
        const int slot = SLOT_ENEMY_FIRST + plat::Rand(4);
        // Placeholder units are never picked.
        if (units[slot] && units[slot]->unitId < ENEMY_PLACEHOLDER_FIRST) return slot;
    }
    return SLOT_ENEMY_FIRST;
}

int CBattle::PickRandomFront() const {
    for (int i = 0; i < kMaxRandomDraws; ++i) {
        const int slot = plat::Rand(3);
        if (units[slot]) return slot;
    }
    return -1;
}

int CBattle::PickRandomUnit(int enemySide) const {
    const SideRange side = enemySide != 0 ? kEnemySide : kFrontSide;
    // The loop below has no limit and ends only on an occupied slot, so this test is what keeps it
    // from spinning forever on an empty side. Its range must cover the same slots as the draws.
    if (CountOccupied(*this, side) == 0) return -1;
    for (;;) {
        const int slot = enemySide != 0 ? SLOT_ENEMY_FIRST + plat::Rand(4) : plat::Rand(3);
        // Any occupied slot will do, placeholders included, unlike in PickRandomEnemy.
        if (units[slot]) return slot;
    }
}

// ---- Slot changes

void CBattle::SwapSlots(int slotA, int slotB) {
    if (!ValidSlot(slotA) || !ValidSlot(slotB)) return;
    // One empty slot is fine: the unit then simply moves to it.
    if (!units[slotA] && !units[slotB]) return;
    // The units keep their own slot fields.
    std::swap(units[slotA], units[slotB]);
    // The gauges are stored by slot, not in the unit, so they have to move along or each unit
    // would take over the other's gauge.
    std::swap(gauges[slotA], gauges[slotB]);
}

// Returns the slot used, or 0 when nothing was spawned; 0 is free for this because it is a party
// slot.
int CBattle::TrySpawnMapEnemy(int enemyId, int variant, int chance, int distance) {
    // Besides capping the group, this has to leave a free enemy slot for the loop at the end,
    // which draws until it finds one.
    if (CountEnemies() >= ENCOUNTER_MAX_ENEMIES) return 0;
    const int r = plat::Rand(99);
    // Distances come from the sampling (0..3); anything below keeps the full chance.
    const int64_t divisor = distance >= 0 ? int64_t{distance} + 1 : 1;
    // The chance shrinks with distance by integer division: chance 60 at distance 2 gives 60 / 3 =
    // 20, so rolls 0..20 spawn and 21..99 do not.
    if (r > chance / divisor) return 0;
    for (;;) {
        const int slot = SLOT_ENEMY_FIRST + plat::Rand(4);
        if (units[slot]) continue;
        SpawnEnemy(slot, enemyId, variant);
        return slot;
    }
}
