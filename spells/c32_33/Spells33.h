// Factories of the classes of character 33's spells (661..668, 679), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CBattle;
class CSpell;

std::unique_ptr<CSpell> MakeSpell_00661(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00662(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00663(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00664(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00665(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00666(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00667(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00668(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00679(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter33Spells[] = {
    {661, &MakeSpell_00661}, // poison orbs spiralling onto the target, rising bubbles
    {662, &MakeSpell_00662}, // a big poison orb bursting on the target; strikes only a poisoned target
    {663, &MakeSpell_00663}, // thirteen orbs, a big one and a burst of bubbles; poisoned units take more
    {664, &MakeSpell_00664}, // magic circles raising an orb; lays mark 393
    {665, &MakeSpell_00665}, // magic circles raising four orbs; spends 393 and a stack of 390, lays mark 394
    {666, &MakeSpell_00666}, // three circles and seven orbs; spends 394 and two stacks of 390, lays mark 395
    {667, &MakeSpell_00667}, // circles and orbs in three waves; spends three stacks of 390 and mark 395
    {668, &MakeSpell_00668}, // circles at the centre; poisons, strengthens and poisons the actor
    {679, &MakeSpell_00679}, // the counter-attack the battle queues for skill 3715
};
