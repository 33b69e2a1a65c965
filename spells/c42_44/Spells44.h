// Factories of the classes of character 44's spells (881..891), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter44Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
