// Factories of the classes of character 36's spells (721..731), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00721(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00722(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00723(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00724(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00725(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00726(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00727(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00728(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00729(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00730(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00731(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter36Spells[] = {
    {721, &MakeSpell_00721}, // vajra at an angle, red-to-green ribbons; stronger with buff 401
    {722, &MakeSpell_00722}, // spinning circle and hovering vajra; spends 3 of buff 401
    {723, &MakeSpell_00723}, // comets sweeping in with bursting flashes; raises buff 401
    {724, &MakeSpell_00724}, // two sweeps of comets; spends 2 of buff 401
    {725, &MakeSpell_00725}, // comets wheeling under the eye; raises buff 402
    {726, &MakeSpell_00726}, // wide, near and bursting wheel comets; spends 2 of buff 402
    {727, &MakeSpell_00727}, // vajra and lightning strike; reads buff 402
    {728, &MakeSpell_00728}, // four falling vajras, charge and strike; spends 3 of buff 402
    {729, &MakeSpell_00729}, // sigil and rising comets; spends one of each counter
    {730, &MakeSpell_00730}, // orange sigil and rising ball; fills buff 401
    {731, &MakeSpell_00731}, // purple sigil and rising ball; fills buff 402
};
