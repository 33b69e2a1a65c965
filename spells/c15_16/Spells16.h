// Factories of the classes of character 16's spells, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00321(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00322(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00323(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00324(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00325(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00326(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00327(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00328(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00329(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00330(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00331(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00332(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00333(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00334(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00335(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter16Spells[] = {
    {321, &MakeSpell_00321}, // magic damage; sacrifices a summon, may summon
    {322, &MakeSpell_00322}, // magic damage; comets
    {323, &MakeSpell_00323}, // physical strikes
    {324, &MakeSpell_00324}, // strikes that spend the stacks
    {325, &MakeSpell_00325}, // wide blow; spends half the stacks
    {326, &MakeSpell_00326}, // ATK and MAG up by summons
    {327, &MakeSpell_00327}, // DEF and MND up by summons
    {328, &MakeSpell_00328}, // ATK and MAG up, shared with the reserve
    {329, &MakeSpell_00329}, // DEF and MND up, shared with the reserve
    {330, &MakeSpell_00330}, // attack stance
    {331, &MakeSpell_00331}, // guard stance
    {332, &MakeSpell_00332}, // summon with raised maximum HP
    {333, &MakeSpell_00333}, // two summons
    {334, &MakeSpell_00334}, // summoning blow
    {335, &MakeSpell_00335}, // finishing blow
};
