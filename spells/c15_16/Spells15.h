// Factories of the classes of character 15's spells, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00301(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00302(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00303(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00304(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00305(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00306(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00307(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00308(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00309(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00310(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00311(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00312(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00319(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter15Spells[] = {
    {301, &MakeSpell_00301}, // three cards struck by slashes; charges and marks
    {302, &MakeSpell_00302}, // nine cards around a magic circle; spends charges
    {303, &MakeSpell_00303}, // the screen-wide charge and explosion; spends eight charges
    {304, &MakeSpell_00304}, // mark 337 on enemies
    {305, &MakeSpell_00305}, // mark 338 on allies
    {306, &MakeSpell_00306}, // countdown mark 339 on enemies
    {307, &MakeSpell_00307}, // healing mark 340 on allies
    {308, &MakeSpell_00308}, // mark 341 worth half the caster's magic
    {309, &MakeSpell_00309}, // spreading mark 342 on enemies
    {310, &MakeSpell_00310}, // guarding mark 343 on allies; spends two charges
    {311, &MakeSpell_00311}, // seven crests; only marked units are hit
    {312, &MakeSpell_00312}, // the area state 345; spends three charges
    {319, &MakeSpell_00319}, // the countdown mark's strike
};
