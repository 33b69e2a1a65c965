// Factories of the classes of character 38's spells (761..767, 779), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00761(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00762(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00763(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00764(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00765(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00766(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00767(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00779(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter38Spells[] = {
    {761, &MakeSpell_00761}, // press (lock)
    {762, &MakeSpell_00762}, // thrown crescent (lock)
    {763, &MakeSpell_00763}, // double bite
    {764, &MakeSpell_00764}, // spiral of balls at the screen's centre
    {765, &MakeSpell_00765}, // frenzy of bites with drain (needs the lock)
    {766, &MakeSpell_00766}, // guard of the front row against single blows (lock)
    {767, &MakeSpell_00767}, // guard of the front row against wide blows (lock)
    {779, &MakeSpell_00779}, // counter press
};
