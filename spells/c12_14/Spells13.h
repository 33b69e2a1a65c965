// Factories of the classes of character 13's spells, and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CSpell;
class CBattle;

std::unique_ptr<CSpell> MakeSpell_00261(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00262(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00263(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00264(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00265(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00266(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00267(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00268(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00269(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00270(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00271(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00272(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter13Spells[] = {
    {261, &MakeSpell_00261}, // three crescent streaks; fills the gauge
    {262, &MakeSpell_00262}, // a whirlwind over the earth; fills the gauge, weakened units take more
    {263, &MakeSpell_00263}, // a burst of rings, fog and spiralling orbs; fills the gauge, wounded units take more
    {264, &MakeSpell_00264}, // four falling rocks; fills the gauge, which may pierce MND
    {265, &MakeSpell_00265}, // a sweep across the screen; fills the gauge by 64
    {266, &MakeSpell_00266}, // four crescent blades; MP and magic back, spends the gauge
    {267, &MakeSpell_00267}, // seals and comets; raises damage taken, spends the gauge, weakened units take more
    {268, &MakeSpell_00268}, // a purple burst; lowers ACC and EVA, spends the gauge, wounded units take more
    {269, &MakeSpell_00269}, // a rain of rocks and a great rock; spends the gauge, which may pierce MND
    {270, &MakeSpell_00270}, // the great coloured sweep; spends 128 of the gauge
    {271, &MakeSpell_00271}, // a rising ball and circling strokes; raises MAG (and damage dealt every third turn)
    {272, &MakeSpell_00272}, // a burst at the target; passes buff 332 on to the units hit
};
