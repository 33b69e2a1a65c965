// Factories of the classes of the common commands and of characters 1 and 2 (spell ids 10..59).
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00010(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00011(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00012(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00013(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00014(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00015(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00016(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00017(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00018(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00021(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00022(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00023(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00024(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00025(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00026(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00027(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00028(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00039(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00041(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00042(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00043(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00044(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00045(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00046(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00047(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00048(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00049(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order.
inline constexpr SpellClassEntry kCommandAndCharacter1_2Spells[] = {
    {10, &MakeSpell_00010}, // attack
    {11, &MakeSpell_00011}, // magic attack
    {12, &MakeSpell_00012}, // charge
    {13, &MakeSpell_00013}, // defend, and every id without a class
    {14, &MakeSpell_00014}, // escape
    {15, &MakeSpell_00015}, // pursuit after ATK power
    {16, &MakeSpell_00016}, // pursuit after MAG power
    {17, &MakeSpell_00017}, // attack with a short cut-in
    {18, &MakeSpell_00018}, // follow-up of buff 302
    {21, &MakeSpell_00021}, // character 1: streaks onto magic circles
    {22, &MakeSpell_00022}, // character 1: falling card, blue
    {23, &MakeSpell_00023}, // character 1: falling card, cyan
    {24, &MakeSpell_00024}, // character 1: falling card, red, with a rising trail
    {25, &MakeSpell_00025}, // character 1: sweeping streaks, rays and bands
    {26, &MakeSpell_00026}, // character 1: fireworks in three colours
    {27, &MakeSpell_00027}, // character 1: descending card, blue
    {28, &MakeSpell_00028}, // character 1: descending card, red
    {39, &MakeSpell_00039}, // character 1: last act of a knocked-out member
    {41, &MakeSpell_00041}, // character 2: rising lights, MP and turn for the target
    {42, &MakeSpell_00042}, // character 2: rising lights, green
    {43, &MakeSpell_00043}, // character 2: rising lights, green, larger
    {44, &MakeSpell_00044}, // character 2: light column, blue (DEF, MND)
    {45, &MakeSpell_00045}, // character 2: light column, red (ATK, MAG)
    {46, &MakeSpell_00046}, // character 2: light column, yellow (SPD)
    {47, &MakeSpell_00047}, // character 2: light column, green (ACC)
    {48, &MakeSpell_00048}, // character 2: light column with circles and petals
    {49, &MakeSpell_00049}, // character 2: mandala, ailments
};
