// Factories of the classes of character 24's spells (481..493, 499), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

std::unique_ptr<CSpell> MakeSpell_00481(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00482(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00483(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00484(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00485(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00486(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00487(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00488(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00489(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00490(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00491(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00492(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00493(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00499(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter24Spells[] = {
    {481, &MakeSpell_00481}, // the light storm; a stack from buff 367 to buff 365
    {482, &MakeSpell_00482}, // the light storm with the falling orb
    {483, &MakeSpell_00483}, // the moon storm; by chance spends a stack of buff 365
    {484, &MakeSpell_00484}, // the bolt rain; a stack from buff 365 to buff 366
    {485, &MakeSpell_00485}, // the long bolt rain
    {486, &MakeSpell_00486}, // the turning circle; a stack from buff 366 to buff 367
    {487, &MakeSpell_00487}, // the binding circle
    {488, &MakeSpell_00488}, // the clock circle; by chance spends a stack of buff 367
    {489, &MakeSpell_00489}, // the moon ward; spends a stack of buff 365
    {490, &MakeSpell_00490}, // the sun ward; spends a stack of buff 367
    {491, &MakeSpell_00491}, // the gathering of moonlight; a stack of buff 365
    {492, &MakeSpell_00492}, // the gathering of starlight; a stack of buff 366
    {493, &MakeSpell_00493}, // the gathering of sunlight; a stack of buff 367
    {499, &MakeSpell_00499}, // the return after a knockout; heals to full
};
