// Factories of the classes of characters 8 and 9 (spell ids 161..199), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00161(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00162(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00163(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00181(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00182(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00183(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00184(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00185(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00186(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00187(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00199(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter8_9Spells[] = {
    {161, &MakeSpell_00161}, // character 8: charge circle bursting into fire
    {162, &MakeSpell_00162}, // character 8: charge circle with a bubble spray
    {163, &MakeSpell_00163}, // character 8: charge circle with wind waves
    {181, &MakeSpell_00181}, // character 9: one icicle on the target, SPD down
    {182, &MakeSpell_00182}, // character 9: two ice bursts with spikes
    {183, &MakeSpell_00183}, // character 9: a volley of six icicles, ailment
    {184, &MakeSpell_00184}, // character 9: ice vortex at the screen centre
    {185, &MakeSpell_00185}, // character 9: shield (buff 321; DEF up for an enemy)
    {186, &MakeSpell_00186}, // character 9: shield (buff 322)
    {187, &MakeSpell_00187}, // character 9: charge on the target, buff 121
    {199, &MakeSpell_00199}, // character 9: last action of a knocked-out member
};
