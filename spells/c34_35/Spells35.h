// Factories of the classes of character 35's spells (701..710), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00701(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00702(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00703(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00704(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00705(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00706(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00707(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00708(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00709(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00710(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter35Spells[] = {
    {701, &MakeSpell_00701}, // pink sigil, lowers magic
    {702, &MakeSpell_00702}, // blue sigil, lowers attack
    {703, &MakeSpell_00703}, // gears and rings; sets buff 400
    {704, &MakeSpell_00704}, // dark sphere; needs 398 >= 2 and 400
    {705, &MakeSpell_00705}, // rising burst; stacks raise damage and give MP
    {706, &MakeSpell_00706}, // rising burst; heals and cleanses
    {707, &MakeSpell_00707}, // spiralling stars; needs 398 >= 3
    {708, &MakeSpell_00708}, // stars under the sigil; needs 398 >= 5
    {709, &MakeSpell_00709}, // falling bubble; turn count and TP gate
    {710, &MakeSpell_00710}, // rising burst in purple and blue
};
