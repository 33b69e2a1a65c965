// Factories of the classes of characters 10 and 11 (spell ids 201..239), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00201(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00202(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00203(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00204(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00205(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00206(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00207(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00208(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00209(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00210(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00211(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00212(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00221(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00222(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00223(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00224(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00225(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00226(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00227(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00228(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter10_11Spells[] = {
    {201, &MakeSpell_00201}, // purple orb
    {202, &MakeSpell_00202}, // cyan orb
    {203, &MakeSpell_00203}, // purple orb under collapsing circles
    {204, &MakeSpell_00204}, // cyan orb under opening circles
    {205, &MakeSpell_00205}, // twin orbs
    {206, &MakeSpell_00206}, // spear emblem
    {207, &MakeSpell_00207}, // bead emblem
    {208, &MakeSpell_00208}, // mirror emblem
    {209, &MakeSpell_00209}, // spear emblem, large
    {210, &MakeSpell_00210}, // bead emblem, large
    {211, &MakeSpell_00211}, // mirror emblem, large
    {212, &MakeSpell_00212}, // rising light pillar
    {221, &MakeSpell_00221}, // crescent sweep
    {222, &MakeSpell_00222}, // red bubble burst
    {223, &MakeSpell_00223}, // blue bubble burst
    {224, &MakeSpell_00224}, // eye mark
    {225, &MakeSpell_00225}, // rock barrage
    {226, &MakeSpell_00226}, // rainbow rock barrage
    {227, &MakeSpell_00227}, // blue bubble vortex
    {228, &MakeSpell_00228}, // pink bubble vortex
};
