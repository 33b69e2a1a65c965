// Factories of the classes of the special spell 1301 and the enemy skills 1501 to 1518, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_01301(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01501(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01502(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01503(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01504(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01505(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01506(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01507(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01508(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01511(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01512(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01513(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01514(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01515(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01516(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01517(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01518(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order.
inline constexpr SpellClassEntry kEnemySkill1501Spells[] = {
    {1301, &MakeSpell_01301}, // special spell: implosion
    {1501, &MakeSpell_01501}, // falling fire ball, two rings, a fixed pause
    {1502, &MakeSpell_01502}, // falling ball with a seal, cyan
    {1503, &MakeSpell_01503}, // falling ball with a seal, yellow, thunder
    {1504, &MakeSpell_01504}, // falling ball with a seal, olive
    {1505, &MakeSpell_01505}, // falling ball with a seal, pink (boss 7003)
    {1506, &MakeSpell_01506}, // falling ball with a seal, cyan and olive
    {1507, &MakeSpell_01507}, // falling ball with a seal, purple (boss 7003)
    {1508, &MakeSpell_01508}, // falling ball with a seal, pink and purple
    {1511, &MakeSpell_01511}, // falling fire ball from higher, ring over the target
    {1512, &MakeSpell_01512}, // falling ball from high, ice crystals
    {1513, &MakeSpell_01513}, // falling ball from high, yellow, thunder
    {1514, &MakeSpell_01514}, // falling ball from high, petals
    {1515, &MakeSpell_01515}, // falling ball from high, magic circle (boss 7003)
    {1516, &MakeSpell_01516}, // falling ball from high, pillar and motes
    {1517, &MakeSpell_01517}, // falling ball from high, purple (boss 7003)
    {1518, &MakeSpell_01518}, // falling ball from high, pink
};
