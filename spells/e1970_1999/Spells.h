// Factories of the classes of the enemy skills 1970 to 1999, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kEnemySkill1970Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
