// Factories of the classes of character 6's spells, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00121(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00122(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00123(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00124(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00125(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00126(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00127(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00128(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00129(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00130(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter6Spells[] = {
    {121, &MakeSpell_00121}, // bubble rain; heat into attack and a DEF cut
    {122, &MakeSpell_00122}, // one fireball's flame stream; cools by 2
    {123, &MakeSpell_00123}, // three fireballs' flame streams; cools by 3
    {124, &MakeSpell_00124}, // gear ring; heats by 2+
    {125, &MakeSpell_00125}, // large gear ring; heats by 3+
    {126, &MakeSpell_00126}, // meteor barrage; heats by 7+
    {127, &MakeSpell_00127}, // drill
    {128, &MakeSpell_00128}, // crystal and rising orb; evasion and heat to the units hit
    {129, &MakeSpell_00129}, // the same with a screen-blended crystal; more of both
    {130, &MakeSpell_00130}, // rising orb with light trails; stat raises and heat to the units hit
};
