// Factories of the classes of characters 15 and 16 (spell ids 301..339), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter15_16Spells[] = {
    {0, nullptr}, // placeholder until the first class of the folder; skipped by the registry
};
