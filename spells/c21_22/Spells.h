// Factories of the classes of characters 21 and 22 (spell ids 421..459), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter21_22Spells[] = {
    {0, nullptr}, // placeholder until the first class of the folder; skipped by the registry
};
