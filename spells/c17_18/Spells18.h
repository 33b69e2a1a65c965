// Factories of the classes of character 18's spells, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter18Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
