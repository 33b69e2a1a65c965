// Factories of the classes of characters 6 and 7 (spell ids 121..159), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter6_7Spells[] = {
    {0, nullptr}, // placeholder until the first class of the folder; skipped by the registry
};
