// Factories of the classes of character 32's spells (641..647), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CBattle;
class CSpell;

std::unique_ptr<CSpell> MakeSpell_00641(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00642(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00643(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00644(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00645(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00646(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00647(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter32Spells[] = {
    {641, &MakeSpell_00641}, // rock and pressing column; a stack of 388 on the rhythm turn
    {642, &MakeSpell_00642}, // a fog stream lowering evasion; a stack of 388 on the rhythm turn
    {643, &MakeSpell_00643}, // the larger rock and column, spending a stack of 388
    {644, &MakeSpell_00644}, // fog, falling balls and tilted spark rings; a stack of 389 on the rhythm turn
    {645, &MakeSpell_00645}, // an orb of light under a rising circle; a stack of 389 on the rhythm turn or by skill
    {646, &MakeSpell_00646}, // an orb of light gathering on the screen's middle; spends a stack of 389
    {647, &MakeSpell_00647}, // three presses and a gathering orb; spends a stack each of 388 and 389
};
