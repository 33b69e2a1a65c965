// Factories of the classes of the queued enemy skills 1703 to 1759, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kEnemySkill1703Spells[] = {
    {0, nullptr}, // placeholder until the first class; skipped by the registry
};
