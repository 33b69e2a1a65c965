// Factories of the classes of characters 19 and 20 (spell ids 381..419), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter19_20Spells[] = {
    {0, nullptr}, // placeholder until the first class of the folder; skipped by the registry
};
