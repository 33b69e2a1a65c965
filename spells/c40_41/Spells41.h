// Factories of the classes of character 41's spells (821..833), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter41Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
