// Factories of the classes of character 26's spells (521..527), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CBattle;
class CSpell;

std::unique_ptr<CSpell> MakeSpell_00521(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00522(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00523(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00524(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00525(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00526(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00527(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter26Spells[] = {
    {521, &MakeSpell_00521}, // two sweeps; bonuses against a lowered MAG or ACC modifier
    {522, &MakeSpell_00522}, // four sweeps and pillars; halved unless two conditions hold, eases the modifiers
    {523, &MakeSpell_00523}, // the projectile; MAG lowering
    {524, &MakeSpell_00524}, // the projectile with ring, streaks and orbs; third-turn bonus, second MAG modifier
    {525, &MakeSpell_00525}, // two spiral points; ACC lowering, turn step and EVA raise
    {526, &MakeSpell_00526}, // three spiral waves; drain, no damage to units with lowered ACC
    {527, &MakeSpell_00527}, // three orbiting orbs; halves lowered modifiers, bonuses for the relieved
};
