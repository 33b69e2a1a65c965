// Factories of the classes of the enemy skills 1950 to 1967 (1966 lives with the boss skills), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kEnemySkill1950Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
