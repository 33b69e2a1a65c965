// Factories of the classes of the enemy skills 1591 to 1629, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_01591(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01592(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01593(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01594(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01595(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01596(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01597(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01601(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01602(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01603(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01604(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01605(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01606(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01607(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01611(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01612(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01613(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01614(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01615(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01616(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01617(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01618(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01619(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01621(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01622(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01623(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01624(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01625(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01626(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01627(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01628(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01629(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kEnemySkill1591Spells[] = {
    {1591, &MakeSpell_01591}, // lowers ATK by 20: falling ball, sinking icon
    {1592, &MakeSpell_01592}, // lowers DEF by 20: falling ball, sinking icon
    {1593, &MakeSpell_01593}, // lowers MAG by 20: falling ball, sinking icon
    {1594, &MakeSpell_01594}, // lowers MND by 20: falling ball, sinking icon
    {1595, &MakeSpell_01595}, // lowers SPD by 20: falling ball, sinking icon
    {1596, &MakeSpell_01596}, // lowers ACC by 20: falling ball, sinking icon
    {1597, &MakeSpell_01597}, // lowers EVA by 20: falling ball, sinking icon
    {1601, &MakeSpell_01601}, // lowers ATK by the parameter: spinning circles, rain of streaks
    {1602, &MakeSpell_01602}, // lowers DEF by the parameter: spinning circles, rain of streaks
    {1603, &MakeSpell_01603}, // lowers MAG by the parameter: spinning circles, rain of streaks
    {1604, &MakeSpell_01604}, // lowers MND by the parameter: spinning circles, rain of streaks
    {1605, &MakeSpell_01605}, // lowers SPD by the parameter: spinning circles, rain of streaks
    {1606, &MakeSpell_01606}, // lowers ACC by the parameter: spinning circles, rain of streaks
    {1607, &MakeSpell_01607}, // lowers EVA by the parameter: spinning circles, rain of streaks
    {1611, &MakeSpell_01611}, // raises ATK: crescents over the target, rising orbs
    {1612, &MakeSpell_01612}, // raises DEF: crescents over the target, rising orbs
    {1613, &MakeSpell_01613}, // raises MAG: crescents over the target, rising orbs
    {1614, &MakeSpell_01614}, // raises MND: crescents over the target, rising orbs
    {1615, &MakeSpell_01615}, // raises SPD: crescents over the target, rising orbs
    {1616, &MakeSpell_01616}, // raises ACC: crescents over the target, rising orbs
    {1617, &MakeSpell_01617}, // raises EVA: crescents over the target, rising orbs
    {1618, &MakeSpell_01618}, // raises ATK and MAG: crescents over the target, rising orbs
    {1619, &MakeSpell_01619}, // raises DEF and MND: crescents over the target, rising orbs
    {1621, &MakeSpell_01621}, // raises ATK: crescents up the middle, rising sparks
    {1622, &MakeSpell_01622}, // raises DEF: crescents up the middle, rising sparks
    {1623, &MakeSpell_01623}, // raises MAG: crescents up the middle, rising sparks
    {1624, &MakeSpell_01624}, // raises MND: crescents up the middle, rising sparks
    {1625, &MakeSpell_01625}, // raises SPD: crescents up the middle, rising sparks
    {1626, &MakeSpell_01626}, // raises ACC: crescents up the middle, rising sparks
    {1627, &MakeSpell_01627}, // raises EVA: crescents up the middle, rising sparks
    {1628, &MakeSpell_01628}, // raises ATK and MAG: crescents up the middle, rising sparks
    {1629, &MakeSpell_01629}, // raises DEF and MND: crescents up the middle, rising sparks
};
