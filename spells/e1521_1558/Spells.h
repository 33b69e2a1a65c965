// Factories of the classes of the enemy skills 1521 to 1558, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kEnemySkill1521Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
