// Factories of the classes of character 43's spells (861..867), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CBattle;
class CSpell;

std::unique_ptr<CSpell> MakeSpell_00861(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00862(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00863(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00864(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00865(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00866(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00867(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter43Spells[] = {
    {861, &MakeSpell_00861}, // a storm about the screen centre; skill 4216 copies the actor's element buffs
    {862, &MakeSpell_00862}, // petals, orbs and a bouquet at the target; skill 4228 copies the element buffs
    {863, &MakeSpell_00863}, // four small mandalas and a large one descend onto the target
    {864, &MakeSpell_00864}, // buff 430 (431 with skill 4223), 20 for 4 turns, more with skills 4221/4222
    {865, &MakeSpell_00865}, // buff 432 (433 with skill 4226), 15 for 4 turns, more with skills 4224/4225
    {866, &MakeSpell_00866}, // buff 435: the element buffs of the units hit stay two more turn starts
    {867, &MakeSpell_00867}, // moves the link 434 to the target, or dissolves it when cast on the actor
};
