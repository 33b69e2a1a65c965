// Factories of the classes of character 39's spells (781..799), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00781(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00782(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00783(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00784(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00785(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00786(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00787(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00788(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00798(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00799(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter39Spells[] = {
    {781, &MakeSpell_00781}, // rock pillar (defences into the blow)
    {782, &MakeSpell_00782}, // guard reserve (rock pillar)
    {783, &MakeSpell_00783}, // mark (slash)
    {784, &MakeSpell_00784}, // countdown (spear)
    {785, &MakeSpell_00785}, // strike on marked targets (sweeping pillars)
    {786, &MakeSpell_00786}, // lure of the enemies' blows (buff 413)
    {787, &MakeSpell_00787}, // raised defences with ailments 11 and 12
    {788, &MakeSpell_00788}, // shield from damage (buff 93)
    {798, &MakeSpell_00798}, // counter of a spent reserve (rock pillars)
    {799, &MakeSpell_00799}, // strike at the end of the countdown (spear and press)
};
