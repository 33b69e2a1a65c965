// Factories of the classes of character 14's spells, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

std::unique_ptr<CSpell> MakeSpell_00281(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00282(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00283(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00284(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00285(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00286(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00287(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00288(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter14Spells[] = {
    {281, &MakeSpell_00281}, // heart fountain; buff 333 widens it
    {282, &MakeSpell_00282}, // the fountain with a bouquet; spends buff 334
    {283, &MakeSpell_00283}, // sweeping ghosts; ailments 14 and 15
    {284, &MakeSpell_00284}, // cut-ins and a cross slash; spends buff 334
    {285, &MakeSpell_00285}, // spiralling orbs; random elements
    {286, &MakeSpell_00286}, // heart burst; buff 333 into buff 335
    {287, &MakeSpell_00287}, // yin-yang circle; buff 333 into buff 336
    {288, &MakeSpell_00288}, // crescents and hearts; cures and heals
};
