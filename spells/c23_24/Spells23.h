// Factories of the classes of character 23's spells (461..470), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter23Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
