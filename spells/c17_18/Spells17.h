// Factories of the classes of character 17's spells, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00341(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00342(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00343(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00344(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00345(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00346(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00347(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00348(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00349(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00356(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00357(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00358(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00359(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter17Spells[] = {
    {341, &MakeSpell_00341}, // three strikes; spends the flame counter, strengthened by the mark
    {342, &MakeSpell_00342}, // six strikes and the emblem; spends two of the counter
    {343, &MakeSpell_00343}, // a fireball arcing across the screen; spends the counter
    {344, &MakeSpell_00344}, // a faster fireball with ribbons; spends two of the counter
    {345, &MakeSpell_00345}, // converging lines and four emblem bursts
    {346, &MakeSpell_00346}, // emblems stepping in toward the target
    {347, &MakeSpell_00347}, // the raise under a turning emblem; +1 counter
    {348, &MakeSpell_00348}, // the gathering on a spinning circle; +3 counter
    {349, &MakeSpell_00349}, // the gathering with two rings; +5 counter
    {356, &MakeSpell_00356}, // a summon's crescents on stacked levels
    {357, &MakeSpell_00357}, // the lighter crescents
    {358, &MakeSpell_00358}, // a summon's guard: defence and mind raised
    {359, &MakeSpell_00359}, // the lighter guard
};
