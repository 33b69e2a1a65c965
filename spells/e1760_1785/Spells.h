// Factories of the classes of the boss enemy skills 1760 to 1785 and 1966, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kEnemySkill1760Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
