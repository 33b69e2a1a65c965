// Factories of the classes of the never-queued enemy skills 1701 to 1747, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_01701(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01702(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01705(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01706(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01707(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01708(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01712(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01718(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01725(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01727(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01730(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01731(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01745(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01746(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01747(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kEnemySkill1701Spells[] = {
    {1701, &MakeSpell_01701}, // green gust of petals, lowers SPD
    {1702, &MakeSpell_01702}, // light strike
    {1705, &MakeSpell_01705}, // sweeping wedge and rising bubbles, poisons
    {1706, &MakeSpell_01706}, // cyan seal, ailment 11
    {1707, &MakeSpell_01707}, // poison rain
    {1708, &MakeSpell_01708}, // diagonal light strike, lowers ATK
    {1712, &MakeSpell_01712}, // spikes erupting around the target's feet
    {1718, &MakeSpell_01718}, // falling streak and burst of waves
    {1725, &MakeSpell_01725}, // blast across the screen
    {1727, &MakeSpell_01727}, // bloody light strike with a hit stop
    {1730, &MakeSpell_01730}, // rock storm in two colours
    {1731, &MakeSpell_01731}, // rock storm in seven colours
    {1745, &MakeSpell_01745}, // blue whirlpool at the screen centre
    {1746, &MakeSpell_01746}, // blazing seal above the screen centre
    {1747, &MakeSpell_01747}, // violet bolts through nodes around the target
};
