// Factories of the classes of character 47's spells (941..959), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CBattle;
class CSpell;

std::unique_ptr<CSpell> MakeSpell_00941(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00942(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00943(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00944(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00945(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00946(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00947(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00948(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00949(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00950(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00951(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00952(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00958(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00959(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter47Spells[] = {
    {941, &MakeSpell_00941}, // lines on the target; mark 456 on the units hit, the stock spent
    {942, &MakeSpell_00942}, // fogged lines; mark 456 turned into mark 457
    {943, &MakeSpell_00943}, // circle, falling streaks and waves; five stats lowered
    {944, &MakeSpell_00944}, // rising streaks on the target; a raised stat taken from each unit hit
    {945, &MakeSpell_00945}, // the same with two circles at the target's base
    {946, &MakeSpell_00946}, // a dropping sigil; five stats lowered, deeper with the stock
    {947, &MakeSpell_00947}, // climbing sigils; buff 412, growth buffs taken with skill 4420
    {948, &MakeSpell_00948}, // spinning circle; the target's raised stats fed into the stock
    {949, &MakeSpell_00949}, // purple to cyan on the target; lowerings turned into raises
    {950, &MakeSpell_00950}, // the same on the screen's middle with a second circle
    {951, &MakeSpell_00951}, // mandalas from the left; ailment 15 and ratio from the actor's lowerings
    {952, &MakeSpell_00952}, // mandalas from both sides
    {958, &MakeSpell_00958}, // the strike of mark 456: bursting orbs, only through lowered stats
    {959, &MakeSpell_00959}, // the strike of mark 457: more orbs, a higher threshold
};
