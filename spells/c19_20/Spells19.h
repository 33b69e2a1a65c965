// Factories of the classes of character 19's spells, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

std::unique_ptr<CSpell> MakeSpell_00381(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00382(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00383(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00384(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00385(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00386(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00387(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00388(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00389(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter19Spells[] = {
    {381, &MakeSpell_00381}, // the binding fall; +1 stack
    {382, &MakeSpell_00382}, // the rising row; spends 2 stacks
    {383, &MakeSpell_00383}, // the heavy fall; spends 5 stacks
    {384, &MakeSpell_00384}, // the wave burst; needs a barrier
    {385, &MakeSpell_00385}, // the jewel wave burst; spends the barrier
    {386, &MakeSpell_00386}, // the rising waves; cures the front row's binding
    {387, &MakeSpell_00387}, // the great cure of the binding
    {388, &MakeSpell_00388}, // the blessing; spends 3 stacks
    {389, &MakeSpell_00389}, // the binding barrier
};
