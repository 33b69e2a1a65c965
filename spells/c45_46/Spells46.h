// Factories of the classes of character 46's spells (921..939), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CBattle;
class CSpell;

std::unique_ptr<CSpell> MakeSpell_00921(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00922(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter46Spells[] = {
    {921, &MakeSpell_00921}, // seven comets; element roll, turn-scaled range, self-damage
    {922, &MakeSpell_00922}, // orbs, rays and rings; buff-13 bonus, drain, MP with buff 454
};
