// Factories of the classes of character 35's spells (701..710), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter35Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
