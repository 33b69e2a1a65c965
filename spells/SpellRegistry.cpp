/*
 * Joins the folders' tables of spell classes into one array of factories indexed by spell id,
 * built and checked at compile time, so a bad registration stops the build and finding a factory
 * at run time is one array read. EntriesValid has to pass for BuildTable to be sound, since
 * BuildTable stores by id without testing it. At run time MakeSpell gets a slot from SpellClassOf,
 * which turns an id without a factory into SPELL_DEFEND, and calls that slot's factory.
 */
#include "spells/SpellRegistry.h"

#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/CSpellData.h"
#include "spells/c01_02/Spells.h"
#include "spells/c03_05/Spells.h"
#include "spells/c06_07/Spells.h"
#include "spells/c08_09/Spells.h"
#include "spells/c10_11/Spells.h"
#include "spells/c12_14/Spells.h"
#include "spells/c15_16/Spells.h"
#include "spells/c17_18/Spells.h"
#include "spells/c19_20/Spells.h"
#include "spells/c21_22/Spells.h"
#include "spells/c23_24/Spells.h"
#include "spells/c25_27/Spells.h"
#include "spells/c28_29/Spells.h"
#include "spells/c30_31/Spells.h"
#include "spells/c32_33/Spells.h"
#include "spells/c34_35/Spells.h"
#include "spells/c36_37/Spells.h"
#include "spells/c38_39/Spells.h"
#include "spells/c40_41/Spells.h"
#include "spells/c42_44/Spells.h"
#include "spells/c45_46/Spells.h"
#include "spells/c47_48/Spells.h"
#include "spells/e1501_1518/Spells.h"
#include "spells/e1521_1558/Spells.h"
#include "spells/e1561_1587/Spells.h"
#include "spells/e1591_1629/Spells.h"
#include "spells/e1701_1759/Spells.h"
#include "spells/e1760_1785/Spells.h"
#include "spells/e1950_1967/Spells.h"
#include "spells/e1970_1999/Spells.h"

#include <array>
#include <cstddef>
#include <span>

// Named, not anonymous: the spell folder may be compiled as one unity batch.
namespace spellregistry {

// Every folder's table, in id order of the folders.
constexpr std::span<const SpellClassEntry> kSpellFolders[] = {
    kCommandAndCharacter1_2Spells,
    kCharacter3_5Spells,
    kCharacter6Spells,
    kCharacter7Spells,
    kCharacter8_9Spells,
    kCharacter10_11Spells,
    kCharacter12Spells,
    kCharacter13Spells,
    kCharacter14Spells,
    kCharacter15Spells,
    kCharacter16Spells,
    kCharacter17Spells,
    kCharacter18Spells,
    kCharacter19Spells,
    kCharacter20Spells,
    kCharacter21Spells,
    kCharacter22Spells,
    kCharacter23Spells,
    kCharacter24Spells,
    kCharacter25Spells,
    kCharacter26Spells,
    kCharacter27Spells,
    kCharacter28Spells,
    kCharacter29Spells,
    kCharacter30Spells,
    kCharacter31Spells,
    kCharacter32Spells,
    kCharacter33Spells,
    kCharacter34Spells,
    kCharacter35Spells,
    kCharacter36Spells,
    kCharacter37Spells,
    kCharacter38Spells,
    kCharacter39Spells,
    kCharacter40Spells,
    kCharacter41Spells,
    kCharacter42Spells,
    kCharacter43Spells,
    kCharacter44Spells,
    kCharacter45Spells,
    kCharacter46Spells,
    kCharacter47Spells,
    kCharacter48Spells,
    kEnemySkill1501Spells,
    kEnemySkill1521Spells,
    kEnemySkill1561Spells,
    kEnemySkill1591Spells,
    kEnemySkill1701Spells,
    kEnemySkill1703Spells,
    kEnemySkill1760Spells,
    kEnemySkill1950Spells,
    kEnemySkill1970Spells,
};

// Checked here, once, rather than in the header: every class file includes it, and the count is a long constant
// evaluation.
constexpr int CountSpellClassIds(int from, int to) {
    // Both ends are included and an id counts once: CountSpellClassIds(10, 21) is 10, for the nine
    // ids 10 to 18 and id 21.
    int n = 0;
    for (int id = from; id <= to; ++id)
        n += HasOwnSpellClass(id) ? 1 : 0;
    return n;
}
// An edit of kSpellClassRanges that adds or drops ids has to change these totals with it.
static_assert(CountSpellClassIds(0, 1999) == 719);
static_assert(CountSpellClassIds(1500, 1999) == 201);
// Gaps the totals can't pin down: 613 and 1713 each sit between two ranges, so a gap moved by one
// id would leave the counts unchanged.
static_assert(!HasOwnSpellClass(613) && !HasOwnSpellClass(1713) && !HasOwnSpellClass(1302));

// The check goes one way: an entry needs an id from the ranges, but an id in the ranges that has
// no entry passes and gets the fallback class.
constexpr bool EntriesValid() {
    std::array<bool, SPELL_ID_COUNT> seen{};
    for (const auto& folder : kSpellFolders)
        for (const SpellClassEntry& e : folder) {
            if (e.id == 0 && !e.make) continue; // a folder's placeholder
            // The bounds come first because the id indexes seen below. An entry for id 0 with a
            // factory fails here too, as no range holds 0.
            if (e.id < 0 || e.id >= SPELL_ID_COUNT || !HasOwnSpellClass(e.id) || !e.make) return false;
            if (seen[static_cast<size_t>(e.id)]) return false;
            seen[static_cast<size_t>(e.id)] = true;
        }
    return true;
}
static_assert(EntriesValid(), "a spell class with an id outside the class table, or registered twice");

constexpr std::array<SpellFactory, SPELL_ID_COUNT> BuildTable() {
    // Slots no entry fills stay null, which is how SpellClassOf recognises an id without a class.
    std::array<SpellFactory, SPELL_ID_COUNT> table{};
    for (const auto& folder : kSpellFolders)
        for (const SpellClassEntry& e : folder)
            if (e.make) table[static_cast<size_t>(e.id)] = e.make;
    return table;
}
constexpr std::array<SpellFactory, SPELL_ID_COUNT> kSpellTable = BuildTable();

constexpr bool Registers(int id) {
    for (const auto& folder : kSpellFolders)
        for (const SpellClassEntry& e : folder)
            if (e.make && e.id == id) return true;
    return false;
}
// The fallback slot is called without a null test in MakeSpell, so it must be filled.
static_assert(Registers(SPELL_DEFEND), "the fallback class must be registered");

} // namespace spellregistry

// An id outside the table is turned away before it is used as an index. Id 613 is inside but its
// slot is null, so it gives 13 as well.
int SpellClassOf(int spellId) {
    return spellId >= 0 && spellId < SPELL_ID_COUNT && spellregistry::kSpellTable[static_cast<size_t>(spellId)]
               ? spellId
               : SPELL_DEFEND;
}

std::unique_ptr<CSpell> MakeSpell(int spellId, int param, CBattle* battle) {
    // The slot comes from the class number but the factory receives the requested id: 613 runs the
    // factory of 13 with spellId 613.
    return spellregistry::kSpellTable[static_cast<size_t>(SpellClassOf(spellId))](spellId, param, battle);
}
