// Factories of the classes of characters 17 and 18 (spell ids 341..379), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter17_18Spells[] = {
    {0, nullptr}, // placeholder until the first class of the folder; skipped by the registry
};
