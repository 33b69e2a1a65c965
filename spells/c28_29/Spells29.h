// Factories of the classes of character 29's spells (581..590, 597..599), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

std::unique_ptr<CSpell> MakeSpell_00581(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00582(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00583(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00584(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00585(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00586(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00587(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00588(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00589(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00590(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00597(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00598(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00599(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter29Spells[] = {
    {581, &MakeSpell_00581}, // skull orb and flashes, a shorter wait per summon
    {582, &MakeSpell_00582}, // rings and slashes, stronger with summons
    {583, &MakeSpell_00583}, // a wheel, stronger with two summons
    {584, &MakeSpell_00584}, // three wheels and circles, spends two summons
    {585, &MakeSpell_00585}, // spears, stronger with summons
    {586, &MakeSpell_00586}, // ailment 14, fog and ghosts, starts the chain of 597
    {587, &MakeSpell_00587}, // ailment 14, likelier with summons
    {588, &MakeSpell_00588}, // skull orb under a magic circle, ailments 11 and 12
    {589, &MakeSpell_00589}, // spends a summon for modifiers and damage
    {590, &MakeSpell_00590}, // calls two summons
    {597, &MakeSpell_00597}, // a link of 586's chain
    {598, &MakeSpell_00598}, // the follow-up summons
    {599, &MakeSpell_00599}, // a summon's burst
};
