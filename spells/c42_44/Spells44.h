// Factories of the classes of character 44's spells (881..891), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CBattle;
class CSpell;

std::unique_ptr<CSpell> MakeSpell_00881(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00882(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00883(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00884(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00885(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00886(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00887(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00888(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00889(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00890(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00891(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter44Spells[] = {
    {881, &MakeSpell_00881}, // light gathering over the target; a stack of 445 (skill 4257 sets the MND share)
    {882, &MakeSpell_00882}, // 881 denser and longer; a stack of 445 (skill 4258)
    {883, &MakeSpell_00883}, // light with orbiting glows high over the target; a stack of 445 (skill 4260)
    {884, &MakeSpell_00884}, // 883 denser; spends three stacks of 445, skill 4263 may spare them (skill 4262)
    {885, &MakeSpell_00885}, // comets about the centre; skill 4274 raises the lower damage bound by the stacks
    {886, &MakeSpell_00886}, // spirals at the screen edges; lowers MND, stacks of 445 (skills 4278, 4280)
    {887, &MakeSpell_00887}, // spirals and blobs at the centre; MAG up, DEF/MND/SPD down, a stack (skill 4285)
    {888, &MakeSpell_00888}, // sixteen comets with blobs; skill 4281 adds an element, 4282 raises the lower bound
    {889, &MakeSpell_00889}, // self-sacrifice: the actor's own knockout (skill 4277), spends a stack
    {890, &MakeSpell_00890}, // damage-taken shield by the stacks (skills 4254, 4255), then ends them (4269, 4270)
    {891, &MakeSpell_00891}, // MAG raise by the stacks (skill 4256), then ends them (4269, 4270)
};
