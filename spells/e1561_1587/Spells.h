// Factories of the classes of the enemy skills 1561 to 1587, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kEnemySkill1561Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
