// Factories of the classes of character 20's spells, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00401(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00402(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00403(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00404(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00405(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00406(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00407(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00408(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00409(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter20Spells[] = {
    {401, &MakeSpell_00401}, // DEF down that heals the front row: light rain and wave rings
    {402, &MakeSpell_00402}, // the stronger DEF down: heavier rain, impact rings and petals
    {403, &MakeSpell_00403}, // ailments 12 and 13: light converges on the target
    {404, &MakeSpell_00404}, // a blow deepened by lowered DEF: converging light and rising spikes
    {405, &MakeSpell_00405}, // MND down that heals the front row: a water column out of a vortex
    {406, &MakeSpell_00406}, // the stronger MND down: a longer vortex with bubbles
    {407, &MakeSpell_00407}, // a chance of death: slashes cross under an opening eye
    {408, &MakeSpell_00408}, // instant death: nine slashes, a face and a final downward slash
    {409, &MakeSpell_00409}, // the exchange of ATK and MAG: a moon over a turning circle
};
