// Factories of the classes of character 22's spells (441..450), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

std::unique_ptr<CSpell> MakeSpell_00441(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00442(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00443(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00444(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00445(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00446(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00447(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00448(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00449(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00450(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter22Spells[] = {
    {441, &MakeSpell_00441}, // knife storm from the screen centre
    {442, &MakeSpell_00442}, // knife star and slash storm, ailment 13 and death rolls
    {443, &MakeSpell_00443}, // slash flurry around the target
    {444, &MakeSpell_00444}, // red slash flurry growing with the turn count
    {445, &MakeSpell_00445}, // clock above the target: speed up
    {446, &MakeSpell_00446}, // huge clock over the side: speed up, more from the tenth turn
    {447, &MakeSpell_00447}, // time stop: ailment 11, ailment 12 on the caster
    {448, &MakeSpell_00448}, // turn count +1 for the units hit
    {449, &MakeSpell_00449}, // turn count +1 for the units hit, a chance of TP
    {450, &MakeSpell_00450}, // the prepared state (buff 363)
};
