// Factories of the classes of the boss enemy skills 1760 to 1785 and 1966, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_01760(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01761(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01762(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01763(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01764(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01765(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01766(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01767(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01768(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01769(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01770(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01771(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01772(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01773(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01774(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01775(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01776(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01777(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01778(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01779(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01780(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01781(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01782(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01783(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01784(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01785(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01966(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kEnemySkill1760Spells[] = {
    {1760, &MakeSpell_01760}, // 7008's card curse: DEF and MND lowered by the parameter
    {1761, &MakeSpell_01761}, // 7009 raises ATK to SPD by the parameter
    {1762, &MakeSpell_01762}, // 7001's ice shards
    {1763, &MakeSpell_01763}, // the curse of four bosses: an implosion with three ailments
    {1764, &MakeSpell_01764}, // 7005 summons a 7006
    {1765, &MakeSpell_01765}, // 7006 destroys itself in an explosion on its target
    {1766, &MakeSpell_01766}, // 7008 raises its ATK and MAG
    {1767, &MakeSpell_01767}, // 7008 raises its DEF and MND
    {1768, &MakeSpell_01768}, // 7008 summons four 7009
    {1769, &MakeSpell_01769}, // 107 turns into 112
    {1770, &MakeSpell_01770}, // 103 turns into 5012, keeping its growth
    {1771, &MakeSpell_01771}, // 108 and its allies merge into 5014
    {1772, &MakeSpell_01772}, // an eye flares over the caster: ailments 12, 13 and 14
    {1773, &MakeSpell_01773}, // a row of cats: ailment 12
    {1774, &MakeSpell_01774}, // 7015 marks a front member with buff 166
    {1775, &MakeSpell_01775}, // 7015 marks a front member with buff 167
    {1776, &MakeSpell_01776}, // a burst of glows
    {1777, &MakeSpell_01777}, // 7015 spends its charge on three card cuts
    {1778, &MakeSpell_01778}, // 7015 spends its charge on a storm of nine card cuts
    {1779, &MakeSpell_01779}, // 7015 spends its charge on the blast at the screen centre
    {1780, &MakeSpell_01780}, // 7015's second form: a new sprite
    {1781, &MakeSpell_01781}, // 7015 marks the front row with both
    {1782, &MakeSpell_01782}, // 5021's barrage of falling bodies
    {1783, &MakeSpell_01783}, // 5999 falls and leaves treasure
    {1784, &MakeSpell_01784}, // 5998's last gasp: tougher allies
    {1785, &MakeSpell_01785}, // 5997's last gasp: stronger allies, TP for the party
    {1966, &MakeSpell_01966}, // a sweep of glows with a shake
};
