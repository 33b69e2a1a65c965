// Factories of the classes of character 37's spells (741..750), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00741(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00742(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00743(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00744(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00745(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00746(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00747(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00748(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00749(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00750(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter37Spells[] = {
    {741, &MakeSpell_00741}, // thunder strike from a circle
    {742, &MakeSpell_00742}, // drill of light
    {743, &MakeSpell_00743}, // column and bolt rain
    {744, &MakeSpell_00744}, // orbs and storm
    {745, &MakeSpell_00745}, // circle strike at the top
    {746, &MakeSpell_00746}, // rising seal (ATK/MAG)
    {747, &MakeSpell_00747}, // rising seal (SPD)
    {748, &MakeSpell_00748}, // feathers and swirls
    {749, &MakeSpell_00749}, // lasting state 404
    {750, &MakeSpell_00750}, // slash column (cure)
};
