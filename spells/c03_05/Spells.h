// Factories of the classes of characters 3 to 5 (spell ids 61..119), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00061(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00062(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00063(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00064(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00065(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00066(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00067(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00068(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00081(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00082(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00083(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter3_5Spells[] = {
    {61, &MakeSpell_00061}, // character 3: yin-yang circle, converging lines, shards; buff steal
    {62, &MakeSpell_00062}, // character 3: orbs and streaks under a flat circle; cooldown, MP and range rules
    {63, &MakeSpell_00063}, // character 3: every shared layer, ring lines and an eye; buff steal
    {64, &MakeSpell_00064}, // character 3: converging lines, drifting sparks and a moon; buff steal
    {65, &MakeSpell_00065}, // character 3: full circle and paralysis marks, lowered sounds; floor and MAG rules
    {66, &MakeSpell_00066}, // character 3: gathering light and a flare; DEF and MND up
    {67, &MakeSpell_00067}, // character 3: circle at the side's middle; heal, bonus and gauges by turns
    {68, &MakeSpell_00068}, // character 3: eye and rising orb; the actor pays HP for the raises
    {81, &MakeSpell_00081}, // character 4: converging light and a burst
    {82, &MakeSpell_00082}, // character 4: falling orb; spends the counter
    {83, &MakeSpell_00083}, // character 4: nine-colour burst; ATK by the counter
};
