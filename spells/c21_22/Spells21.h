// Factories of the classes of character 21's spells (421..433), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00421(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00422(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00423(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00424(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00425(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00426(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00427(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00428(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00429(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00430(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00431(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00432(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00433(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter21Spells[] = {
    {421, &MakeSpell_00421}, // a spear thrust that fills the first counter
    {422, &MakeSpell_00422}, // three thrusts paid with the first counter
    {423, &MakeSpell_00423}, // four crossing spears paid with the first counter
    {424, &MakeSpell_00424}, // three arcs that fill the second counter
    {425, &MakeSpell_00425}, // a wedge paid with the second counter
    {426, &MakeSpell_00426}, // the larger wedge paid with the second counter
    {427, &MakeSpell_00427}, // bats: ailments handed over and damage drained
    {428, &MakeSpell_00428}, // rising lines: four modifiers up
    {429, &MakeSpell_00429}, // rising lines and bats: a guard and a charge
    {430, &MakeSpell_00430}, // a turning emblem: drain on attacks
    {431, &MakeSpell_00431}, // paid in blood: regeneration
    {432, &MakeSpell_00432}, // the knife storm, paid with both counters
    {433, &MakeSpell_00433}, // gathering orbs: a countdown that refills both counters
};
