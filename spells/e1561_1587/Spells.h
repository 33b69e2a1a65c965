// Factories of the classes of the enemy skills 1561 to 1587, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_01561(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01562(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01563(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01564(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01565(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01566(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01567(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01568(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01571(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01572(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01573(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01574(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01575(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01576(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01577(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01578(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01581(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01582(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01583(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01584(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01585(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01586(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01587(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kEnemySkill1561Spells[] = {
    {1561, &MakeSpell_01561}, // the burst in orange and red, with fire sounds
    {1562, &MakeSpell_01562}, // the burst in cyan and blue with a larger glow, with an ice sound
    {1563, &MakeSpell_01563}, // the burst in orange and yellow with warm sparks, with thunder
    {1564, &MakeSpell_01564}, // the burst in green with doubled sparks
    {1565, &MakeSpell_01565}, // the burst in pink and purple
    {1566, &MakeSpell_01566}, // the burst in yellow and cyan, with a light sound
    {1567, &MakeSpell_01567}, // the burst in purple with shadowed sparks
    {1568, &MakeSpell_01568}, // the burst in pale pink with faint sparks
    {1571, &MakeSpell_01571}, // the magic-circle burst in orange and red, with fire sounds
    {1572, &MakeSpell_01572}, // the magic-circle burst in cyan and blue, with ice sounds
    {1573, &MakeSpell_01573}, // the magic-circle burst in orange and yellow, with thunder
    {1574, &MakeSpell_01574}, // the magic-circle burst in green and olive
    {1575, &MakeSpell_01575}, // the magic-circle burst in pink
    {1576, &MakeSpell_01576}, // the magic-circle burst in yellow and cyan, with light sounds
    {1577, &MakeSpell_01577}, // the magic-circle burst in purple with shadowed sparks, a curse
    {1578, &MakeSpell_01578}, // the magic-circle burst in pale pink, its rings doubled
    {1581, &MakeSpell_01581}, // poison: a streak of light and poison bubbles rising from the target
    {1582, &MakeSpell_01582}, // ailment 11: a streak of light and yellow bolts crackling out of the target
    {1583, &MakeSpell_01583}, // poison: a streak of light and blue magic circles sinking through the target
    {1584, &MakeSpell_01584}, // ailment 13: a streak of light and orange bolts crackling out of the target
    {1585, &MakeSpell_01585}, // ailment 14: a streak of light and pink magic circles sinking through the target
    {1586, &MakeSpell_01586}, // ailment 15: a streak of light, a large core orb and drifting orbs on the target
    {1587, &MakeSpell_01587}, // death: a streak of light, a skull and dark-shadowed orbs over the target
};
