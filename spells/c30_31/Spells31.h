// Factories of the classes of character 31's spells (621..630), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CBattle;
class CSpell;

std::unique_ptr<CSpell> MakeSpell_00621(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00622(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00623(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00624(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00625(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00626(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00627(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00628(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00629(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00630(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter31Spells[] = {
    {621, &MakeSpell_00621}, // two plates fall; gives the first marker
    {622, &MakeSpell_00622}, // one large plate and gathering sparks; first marker to second
    {623, &MakeSpell_00623}, // orange plate and red fountain; first marker to second, ATK and DEF up
    {624, &MakeSpell_00624}, // three plates; spends the second marker
    {625, &MakeSpell_00625}, // the falling drill; spends the second marker
    {626, &MakeSpell_00626}, // four cut points across the screen; gives the third marker
    {627, &MakeSpell_00627}, // gathering light with tilted rings; third marker to fourth
    {628, &MakeSpell_00628}, // gathering light with flat rings and three ailments; third marker to fourth
    {629, &MakeSpell_00629}, // the row burst without its mandala; spends the fourth marker
    {630, &MakeSpell_00630}, // the rock storm; spends the fourth marker
};
