// Factories of the classes of character 29's spells (581..590, 597..599), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter29Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
