// Factories of the classes of characters 10 and 11 (spell ids 201..239), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter10_11Spells[] = {
    {0, nullptr}, // placeholder until the first class of the folder; skipped by the registry
};
