// Factories of the classes of the queued enemy skills 1703 to 1759, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_01703(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01704(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01709(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01710(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01711(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01714(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01715(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01742(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01743(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01744(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01748(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01749(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01750(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01751(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01752(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01753(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01754(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01755(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01756(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01757(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01758(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_01759(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kEnemySkill1703Spells[] = {
    {1703, &MakeSpell_01703}, // a walnut thrown onto the target, ailment 13
    {1704, &MakeSpell_01704}, // a sweeping wedge and crawling sparks, paralysis
    {1709, &MakeSpell_01709}, // a red crescent slash
    {1710, &MakeSpell_01710}, // a flurry of orange slashes
    {1711, &MakeSpell_01711}, // a two-stage blast at the screen's upper middle
    {1714, &MakeSpell_01714}, // a falling shower of green sparks, lowers DEF and MND
    {1715, &MakeSpell_01715}, // wave rings turning about the target, lowers DEF and MND
    {1742, &MakeSpell_01742}, // lines and rings gather on the user and burst out, ailments 13 and 14
    {1743, &MakeSpell_01743}, // a pair of bites snapping shut on the target
    {1744, &MakeSpell_01744}, // five bites in a row
    {1748, &MakeSpell_01748}, // yellow lightning sparks (follow-up of kind 104)
    {1749, &MakeSpell_01749}, // falling poison apples
    {1750, &MakeSpell_01750}, // rising green sparks, summons a 102
    {1751, &MakeSpell_01751}, // blood splats, sends the target away without rewards
    {1752, &MakeSpell_01752}, // purple glow burst, ailment 14
    {1753, &MakeSpell_01753}, // purple glow burst, strong ailment 14
    {1754, &MakeSpell_01754}, // blood splats, the user becomes a 5013
    {1755, &MakeSpell_01755}, // purple glow burst, second form of 110 and 204
    {1756, &MakeSpell_01756}, // ice glyph and blue glow burst, buff 164
    {1757, &MakeSpell_01757}, // ice shards, the user knocks itself out for a reward bonus
    {1758, &MakeSpell_01758}, // the falling shower in blue and purple, ailment 14
    {1759, &MakeSpell_01759}, // a curse card and rising mantras, lowers attack and magic
};
