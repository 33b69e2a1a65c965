// Factories of the classes of character 39's spells (781..799), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter39Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
