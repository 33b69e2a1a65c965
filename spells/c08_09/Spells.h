// Factories of the classes of characters 8 and 9 (spell ids 161..199), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter8_9Spells[] = {
    {0, nullptr}, // placeholder until the first class of the folder; skipped by the registry
};
