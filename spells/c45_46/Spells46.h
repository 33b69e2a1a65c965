// Factories of the classes of character 46's spells (921..939), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CBattle;
class CSpell;

std::unique_ptr<CSpell> MakeSpell_00921(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00922(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00923(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00924(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00925(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00926(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00927(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00928(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00939(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter46Spells[] = {
    {921, &MakeSpell_00921}, // seven comets; element roll, turn-scaled range, self-damage
    {922, &MakeSpell_00922}, // orbs, rays and rings; buff-13 bonus, drain, MP with buff 454
    {923, &MakeSpell_00923}, // crystal, bouncing beams and a flare; skill-widened damage range
    {924, &MakeSpell_00924}, // gathering light and sweeping bands; front gauges cut by a tenth
    {925, &MakeSpell_00925}, // rolling circles and beams; element roll, front-row damage
    {926, &MakeSpell_00926}, // four waves of beams; countdown buff 451
    {927, &MakeSpell_00927}, // rising motes and a burst; the buff-90 gamble
    {928, &MakeSpell_00928}, // the same centred; buffs 90 and 453
    {939, &MakeSpell_00939}, // the countdown's strike; ailments, remaining 451 as power
};
