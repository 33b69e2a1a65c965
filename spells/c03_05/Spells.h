// Factories of the classes of characters 3 to 5 (spell ids 61..119), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter3_5Spells[] = {
    {0, nullptr}, // placeholder until the first class of the folder; skipped by the registry
};
