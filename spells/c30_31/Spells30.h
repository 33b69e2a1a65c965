// Factories of the classes of character 30's spells (601..612, 614..619), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter30Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
