#include "spells/SpellRegistry.h"

#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/CSpellData.h"
#include "spells/c01_02/Spells.h"

#include <array>
#include <cstddef>

// Named, not anonymous: the spell folder may be compiled as one unity batch.
namespace spellregistry {

struct SpellClassEntry {
    int id;
    SpellFactory make;
};

// One line per spell class that exists, in id order.
constexpr SpellClassEntry kSpellClasses[] = {
    {SPELL_ATTACK, &MakeSpell_00010},         // attack
    {SPELL_MAGIC_ATTACK, &MakeSpell_00011},   // magic attack
    {SPELL_CHARGE, &MakeSpell_00012},         // charge
    {SPELL_DEFEND, &MakeSpell_00013},         // defend, and every id without a class
    {SPELL_ESCAPE, &MakeSpell_00014},         // escape
    {SPELL_PURSUIT, &MakeSpell_00015},        // pursuit after ATK power
    {SPELL_PURSUIT_MAGIC, &MakeSpell_00016},  // pursuit after MAG power
    {SPELL_ATTACK_VARIANT, &MakeSpell_00017}, // attack with a short cut-in
    {SPELL_FOLLOW_UP, &MakeSpell_00018},      // follow-up of buff 302
    {21, &MakeSpell_00021},                   // character 1: streaks onto magic circles
    {22, &MakeSpell_00022},                   // character 1: falling card, blue
    {23, &MakeSpell_00023},                   // character 1: falling card, cyan
    {24, &MakeSpell_00024},                   // character 1: falling card, red, with a rising trail
    {25, &MakeSpell_00025},                   // character 1: sweeping streaks, rays and bands
    {26, &MakeSpell_00026},                   // character 1: fireworks in three colours
    {27, &MakeSpell_00027},                   // character 1: descending card, blue
    {28, &MakeSpell_00028},                   // character 1: descending card, red
    {39, &MakeSpell_00039},                   // character 1: last act of a knocked-out member
    {41, &MakeSpell_00041},                   // character 2: rising lights, MP and turn for the target
    {42, &MakeSpell_00042},                   // character 2: rising lights, green
    {43, &MakeSpell_00043},                   // character 2: rising lights, green, larger
    {44, &MakeSpell_00044},                   // character 2: light column, blue (DEF, MND)
    {45, &MakeSpell_00045},                   // character 2: light column, red (ATK, MAG)
    {46, &MakeSpell_00046},                   // character 2: light column, yellow (SPD)
    {47, &MakeSpell_00047},                   // character 2: light column, green (ACC)
    {48, &MakeSpell_00048},                   // character 2: light column with circles and petals
    {49, &MakeSpell_00049},                   // character 2: mandala, ailments
};

constexpr bool EntriesValid() {
    for (size_t i = 0; i < std::size(kSpellClasses); ++i) {
        const SpellClassEntry& e = kSpellClasses[i];
        if (e.id < 0 || e.id >= SPELL_ID_COUNT || !HasOwnSpellClass(e.id)) return false;
        for (size_t j = 0; j < i; ++j)
            if (kSpellClasses[j].id == e.id) return false;
    }
    return true;
}
static_assert(EntriesValid(), "a spell class with an id outside the class table, or registered twice");

constexpr std::array<SpellFactory, SPELL_ID_COUNT> BuildTable() {
    std::array<SpellFactory, SPELL_ID_COUNT> table{};
    for (const SpellClassEntry& e : kSpellClasses)
        table[static_cast<size_t>(e.id)] = e.make;
    return table;
}
constexpr std::array<SpellFactory, SPELL_ID_COUNT> kSpellTable = BuildTable();

constexpr bool Registers(int id) {
    for (const SpellClassEntry& e : kSpellClasses)
        if (e.id == id) return true;
    return false;
}
static_assert(Registers(SPELL_DEFEND), "the fallback class must be registered");

} // namespace spellregistry

int SpellClassOf(int spellId) {
    return spellId >= 0 && spellId < SPELL_ID_COUNT && spellregistry::kSpellTable[static_cast<size_t>(spellId)]
               ? spellId
               : SPELL_DEFEND;
}

std::unique_ptr<CSpell> MakeSpell(int spellId, int param, CBattle* battle) {
    return spellregistry::kSpellTable[static_cast<size_t>(SpellClassOf(spellId))](spellId, param, battle);
}
