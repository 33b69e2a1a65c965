// Factories of the classes of the enemy skills 1521 to 1558, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_01521(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01522(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01523(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01524(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01525(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01526(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01527(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01528(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01531(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01541(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01542(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01543(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01544(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01545(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01546(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01547(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01548(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01551(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01552(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01553(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01554(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01555(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01556(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01557(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01558(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kEnemySkill1521Spells[] = {
    {1521, &MakeSpell_01521}, // sweep
    {1522, &MakeSpell_01522}, // sweep
    {1523, &MakeSpell_01523}, // sweep
    {1524, &MakeSpell_01524}, // sweep
    {1525, &MakeSpell_01525}, // sweep
    {1526, &MakeSpell_01526}, // sweep
    {1527, &MakeSpell_01527}, // sweep
    {1528, &MakeSpell_01528}, // sweep
    {1531, &MakeSpell_01531}, // dim and one sound
    {1541, &MakeSpell_01541}, // thrown orb, embers
    {1542, &MakeSpell_01542}, // thrown orb
    {1543, &MakeSpell_01543}, // thrown orb
    {1544, &MakeSpell_01544}, // thrown orb
    {1545, &MakeSpell_01545}, // thrown orb
    {1546, &MakeSpell_01546}, // thrown orb
    {1547, &MakeSpell_01547}, // thrown orb
    {1548, &MakeSpell_01548}, // thrown orb
    {1551, &MakeSpell_01551}, // fireball and falling streak
    {1552, &MakeSpell_01552}, // thrown orb, ice crystals
    {1553, &MakeSpell_01553}, // fireball, star sparks
    {1554, &MakeSpell_01554}, // thrown orb, petals
    {1555, &MakeSpell_01555}, // thrown orb, magic circle, lowers ATK
    {1556, &MakeSpell_01556}, // thrown orb, rising lights, lowers ATK
    {1557, &MakeSpell_01557}, // thrown orb, black smoke
    {1558, &MakeSpell_01558}, // thrown orb, shadowed glows
};
