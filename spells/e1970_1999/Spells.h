// Factories of the classes of the enemy skills 1970 to 1999, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

// Declares one factory for each enemy skill class from 1970 to 1999 that exists and lists them in
// a constant table that pairs each id with its factory's address. A lookup finds the entry with
// the wanted spell id and calls its pointer with the id, the parameter and the battle to obtain
// the spell object. The forward declarations are enough for these signatures, but code that
// destroys a returned pointer needs the full CSpell type.
class CSpell;
class CBattle;

// The signatures must stay identical, since the table stores each address in the same kind of
// entry. The returned unique_ptr hands ownership of the new spell to the caller, while battle is
// passed as a plain pointer.
std::unique_ptr<CSpell> MakeSpell_01970(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01971(int spellId, int param, CBattle* battle);
// Ids 1972 to 1974 have no factory, so an id cannot be turned into a table index by subtracting
// 1970: index 2 holds 1975 and index 26, the last, holds 1999.
std::unique_ptr<CSpell> MakeSpell_01975(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01976(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01977(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01978(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01979(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01980(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01981(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01982(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01983(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01984(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01985(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01986(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01987(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01988(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01989(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01990(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01991(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01992(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01993(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01994(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01995(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01996(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01997(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01998(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01999(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kEnemySkill1970Spells[] = {
    {1970, &MakeSpell_01970}, {1971, &MakeSpell_01971}, {1975, &MakeSpell_01975}, {1976, &MakeSpell_01976},
    {1977, &MakeSpell_01977}, {1978, &MakeSpell_01978}, {1979, &MakeSpell_01979}, {1980, &MakeSpell_01980},
    {1981, &MakeSpell_01981}, {1982, &MakeSpell_01982}, {1983, &MakeSpell_01983}, {1984, &MakeSpell_01984},
    {1985, &MakeSpell_01985}, {1986, &MakeSpell_01986}, {1987, &MakeSpell_01987}, {1988, &MakeSpell_01988},
    {1989, &MakeSpell_01989}, {1990, &MakeSpell_01990}, {1991, &MakeSpell_01991}, {1992, &MakeSpell_01992},
    {1993, &MakeSpell_01993}, {1994, &MakeSpell_01994}, {1995, &MakeSpell_01995}, {1996, &MakeSpell_01996},
    {1997, &MakeSpell_01997}, {1998, &MakeSpell_01998}, {1999, &MakeSpell_01999},
};
