// Factories of the classes of character 12's spells, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

std::unique_ptr<CSpell> MakeSpell_00241(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00242(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00243(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00244(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00245(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00246(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00247(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter12Spells[] = {
    {241, &MakeSpell_00241}, // crossing orbs
    {242, &MakeSpell_00242}, // sweeping wedges
    {243, &MakeSpell_00243}, // converging lances
    {244, &MakeSpell_00244}, // falling card
    {245, &MakeSpell_00245}, // eye and fog marks, buff 95
    {246, &MakeSpell_00246}, // eye and fog marks, buff 97
    {247, &MakeSpell_00247}, // front row's turn gauge
};
