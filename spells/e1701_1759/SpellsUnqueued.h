// Factories of the classes of the never-queued enemy skills 1701 to 1747, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kEnemySkill1701Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
