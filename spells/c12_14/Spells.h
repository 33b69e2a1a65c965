// Factories of the classes of characters 12 to 14 (spell ids 241..299), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter12_14Spells[] = {
    {0, nullptr}, // placeholder until the first class of the folder; skipped by the registry
};
