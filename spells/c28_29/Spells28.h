// Factories of the classes of character 28's spells (561..571), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

std::unique_ptr<CSpell> MakeSpell_00561(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00562(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00563(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00564(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00565(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00566(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00567(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00568(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00569(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00570(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00571(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter28Spells[] = {
    {561, &MakeSpell_00561}, // mind lowering
    {562, &MakeSpell_00562}, // stronger mind lowering with ailments, spends stock
    {563, &MakeSpell_00563}, // ailment 13
    {564, &MakeSpell_00564}, // ailment 13 by the stock, spends stock
    {565, &MakeSpell_00565}, // beam for two stock and one second stock
    {566, &MakeSpell_00566}, // lowering of four modifiers
    {567, &MakeSpell_00567}, // lowering of six modifiers, spends stock
    {568, &MakeSpell_00568}, // one-turn guard for 3 stock
    {569, &MakeSpell_00569}, // one-turn guard for 4 stock
    {570, &MakeSpell_00570}, // raise of all modifiers, second stock, queues 571
    {571, &MakeSpell_00571}, // follow-up of 570: empties the second stock, trims raised modifiers
};
