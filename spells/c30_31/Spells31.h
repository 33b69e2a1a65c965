// Factories of the classes of character 31's spells (621..630), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter31Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
