// Factories of the classes of character 25's spells (501..509, 519), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CBattle;
class CSpell;

std::unique_ptr<CSpell> MakeSpell_00501(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00502(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00503(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00504(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00505(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00506(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00507(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00508(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00509(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00519(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter25Spells[] = {
    {501, &MakeSpell_00501}, // one stroke; the chain and strike states, the double's self-knockout
    {502, &MakeSpell_00502}, // the follow-up: two strokes
    {503, &MakeSpell_00503}, // eight strokes on a ring, then one down
    {504, &MakeSpell_00504}, // sixteen strokes on two rings, then one down
    {505, &MakeSpell_00505}, // five strokes across the screen
    {506, &MakeSpell_00506}, // while charged: streaks and nine flash points
    {507, &MakeSpell_00507}, // spends the double or a charge: petals, a falling weight and the strike
    {508, &MakeSpell_00508}, // summons the double
    {509, &MakeSpell_00509}, // the same summon, queued by the battle
    {519, &MakeSpell_00519}, // DEF and MND raise, party-skill bonuses and heal
};
