// Factories of the classes of character 34's spells (681..686, 699), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter34Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
