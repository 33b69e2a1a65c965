// Factories of the classes of character 38's spells (761..767, 779), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00761(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00762(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00779(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter38Spells[] = {
    {761, &MakeSpell_00761}, // press (lock)
    {762, &MakeSpell_00762}, // thrown crescent (lock)
    {779, &MakeSpell_00779}, // counter press
};
