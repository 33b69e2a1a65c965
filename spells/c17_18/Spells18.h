// Factories of the classes of character 18's spells, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00361(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00362(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00363(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00364(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00365(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00366(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00367(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00368(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00369(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00379(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter18Spells[] = {
    {361, &MakeSpell_00361}, // the wedge rain, stronger on tagged units
    {362, &MakeSpell_00362}, // the landing wedge rain that lowers accuracy
    {363, &MakeSpell_00363}, // the cross beams, paid from the strike counter
    {364, &MakeSpell_00364}, // the falling emblem, paid from the strike counter
    {365, &MakeSpell_00365}, // the circling orbs, paid from the healing stock
    {366, &MakeSpell_00366}, // the last strike of a fallen member, its damage shared out as healing
    {367, &MakeSpell_00367}, // the mend: crescents over the target, a share of max HP healed
    {368, &MakeSpell_00368}, // the restore: the mend's column, trading the spell's change for a share of max HP
    {369, &MakeSpell_00369}, // the raise paid from the healing stock, on the rising-orb timeline
    {379, &MakeSpell_00379}, // the last stand of a fallen member: saved for TP, or down for good
};
