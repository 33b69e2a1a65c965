// Factories of the classes of character 25's spells (501..509, 519), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter25Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
