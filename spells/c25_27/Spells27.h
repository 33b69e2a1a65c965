// Factories of the classes of character 27's spells (541..546, 559), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CBattle;
class CSpell;

std::unique_ptr<CSpell> MakeSpell_00541(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00542(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00543(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00544(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00545(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00546(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00559(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter27Spells[] = {
    {541, &MakeSpell_00541}, // circling strokes; ailments 13 and 14, stack-fed chance
    {542, &MakeSpell_00542}, // rain and red eye on the target; ailments 14, 15 and MND lowering
    {543, &MakeSpell_00543}, // rain across the target's row; ATK share under ailment 14
    {544, &MakeSpell_00544}, // seven strokes across the screen; spends buff 372
    {545, &MakeSpell_00545}, // streaks in seven colours; spends one of buff 373
    {546, &MakeSpell_00546}, // dense rain with waves; damage by units hit
    {559, &MakeSpell_00559}, // counter spear; reads both stacks
};
