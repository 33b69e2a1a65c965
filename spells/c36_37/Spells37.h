// Factories of the classes of character 37's spells (741..750), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter37Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
