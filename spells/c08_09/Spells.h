// Factories of the classes of characters 8 and 9 (spell ids 161..199), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00161(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00162(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00163(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00164(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00165(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00166(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00167(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00168(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00169(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00170(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00171(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00172(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00173(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00174(int spellId, int param, CBattle* battle);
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
    {164, &MakeSpell_00164}, // character 8: charge circle with a whirl of petals
    {165, &MakeSpell_00165}, // character 8: charge circle with flares of fog and gears
    {166, &MakeSpell_00166}, // character 8: sigil and charge circle bursting into embers and fog
    {167, &MakeSpell_00167}, // character 8: sigil and charge circle with bubbles and embers
    {168, &MakeSpell_00168}, // character 8: sigil and charge circle with waves and petals
    {169, &MakeSpell_00169}, // character 8: sigil and charge circle with fog, embers and petals
    {170, &MakeSpell_00170}, // character 8: sigil and charge circle with waves and flares
    {171, &MakeSpell_00171}, // character 8: a moon rising among orbs; spends buff 315, may give 318
    {172, &MakeSpell_00172}, // character 8: pillars of light under a low moon; spends buff 314, may give 319
    {173, &MakeSpell_00173}, // character 8: streaks, moon, colour twinkles; spends 318 and 319
    {174, &MakeSpell_00174}, // character 8: five jewels orbiting; its elements from the marks held
    {181, &MakeSpell_00181}, // character 9: one icicle on the target, SPD down
    {182, &MakeSpell_00182}, // character 9: two ice bursts with spikes
    {183, &MakeSpell_00183}, // character 9: a volley of six icicles, ailment
    {184, &MakeSpell_00184}, // character 9: ice vortex at the screen centre
    {185, &MakeSpell_00185}, // character 9: shield (buff 321; DEF up for an enemy)
    {186, &MakeSpell_00186}, // character 9: shield (buff 322)
    {187, &MakeSpell_00187}, // character 9: charge on the target, buff 121
    {199, &MakeSpell_00199}, // character 9: last action of a knocked-out member
};
