// Factories of the classes of character 7's spells, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00141(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00142(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00143(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00144(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00145(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00146(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00147(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00148(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00149(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00150(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter7Spells[] = {
    {141, &MakeSpell_00141}, // the comet; readies spell 142
    {142, &MakeSpell_00142}, // the slashing comet; readies spell 143
    {143, &MakeSpell_00143}, // the slashing comet with larger marks
    {144, &MakeSpell_00144}, // four wind blades; speed, evasion and wind
    {145, &MakeSpell_00145}, // six wind blades and a great blade
    {146, &MakeSpell_00146}, // the blade ring; spends wind and gale
    {147, &MakeSpell_00147}, // pushes the target's gauge
    {148, &MakeSpell_00148}, // a whole turn for the target; spends gale
    {149, &MakeSpell_00149}, // the tailwind raises
    {150, &MakeSpell_00150}, // spends the whole gale
};
