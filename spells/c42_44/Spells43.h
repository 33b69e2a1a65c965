// Factories of the classes of character 43's spells (861..867), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter43Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
