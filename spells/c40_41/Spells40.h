// Factories of the classes of character 40's spells (801..813), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

std::unique_ptr<CSpell> MakeSpell_00801(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00802(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00803(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00804(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00805(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00806(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00807(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00808(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00809(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00810(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00811(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00812(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00813(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter40Spells[] = {
    {801, &MakeSpell_00801}, // butterflies burst round a shrinking circle; pushes the target's gauge back
    {802, &MakeSpell_00802}, // butterflies circle the centre; instant death raised by the marks
    {803, &MakeSpell_00803}, // 802 under the mandara with bursting lines
    {804, &MakeSpell_00804}, // light lances across the screen; instant death from the skills
    {805, &MakeSpell_00805}, // glows circling low in the middle; opens the chain (414)
    {806, &MakeSpell_00806}, // 805 over spinning circles; 414 becomes 415
    {807, &MakeSpell_00807}, // 806 with ten glows and the portrait; 415 becomes 416
    {808, &MakeSpell_00808}, // 807 with twelve glows, sparks across the screen; 416 becomes 417
    {809, &MakeSpell_00809}, // 808 on a narrower orbit; keeps 417, damage taken -80
    {810, &MakeSpell_00810}, // the mandala over butterflies and petals; ailments 14 and 15
    {811, &MakeSpell_00811}, // 810 with orbs and rising trails; strengthens the caster
    {812, &MakeSpell_00812}, // 811 over a floor circle; heals the front row
    {813, &MakeSpell_00813}, // 812 doubled; strengthens the front row
};
