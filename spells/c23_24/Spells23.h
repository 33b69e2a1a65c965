// Factories of the classes of character 23's spells (461..470), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

std::unique_ptr<CSpell> MakeSpell_00461(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00462(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00463(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00464(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00465(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00466(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00467(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00468(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00469(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00470(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter23Spells[] = {
    {461, &MakeSpell_00461}, // the falling orb; marks with exposure
    {462, &MakeSpell_00462}, // the four orbs; spends protection, hits only the marked
    {463, &MakeSpell_00463}, // the meteor shower; builds its own stack
    {464, &MakeSpell_00464}, // the thorn garden; hits only the marked
    {465, &MakeSpell_00465}, // the frost burst; hits only the marked
    {466, &MakeSpell_00466}, // the deep frost; spends exposure
    {467, &MakeSpell_00467}, // the rising beam of protection
    {468, &MakeSpell_00468}, // the rising beam of exposure
    {469, &MakeSpell_00469}, // the mandala blessing; heals by the target's turn count
    {470, &MakeSpell_00470}, // the violet mandala; protection into healing
};
