// Factories of the classes of character 34's spells (681..686, 699), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CBattle;
class CSpell;

std::unique_ptr<CSpell> MakeSpell_00681(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00682(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00683(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00684(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00685(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00686(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00699(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter34Spells[] = {
    {681, &MakeSpell_00681}, // a comet onto the target; action value by the stacks of buff 396
    {682, &MakeSpell_00682}, // rhythm waves; ailment 15, stronger in a row (buff 397)
    {683, &MakeSpell_00683}, // an orb rising into a circle; needs a stack of buff 396
    {684, &MakeSpell_00684}, // an arc of orbs; gated by stacks and turn count
    {685, &MakeSpell_00685}, // healing waves; cures, heals afflicted units
    {686, &MakeSpell_00686}, // a shield at the target; ailment 15, less damage taken
    {699, &MakeSpell_00699}, // the last stand of a knocked-out front member
};
