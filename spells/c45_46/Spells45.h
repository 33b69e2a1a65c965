// Factories of the classes of character 45's spells (901..913), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CBattle;
class CSpell;

std::unique_ptr<CSpell> MakeSpell_00901(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00902(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00903(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00904(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00905(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00906(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00907(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00908(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00909(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00910(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00911(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00912(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00913(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter45Spells[] = {
    {901, &MakeSpell_00901}, // fog and jewels guarding the target; counter 446
    {902, &MakeSpell_00902}, // beams of five colours; counter 447
    {903, &MakeSpell_00903}, // circle, streaks and a ring of nodes; counter 448
    {904, &MakeSpell_00904}, // spiralling orbs and shards; counter 449
    {905, &MakeSpell_00905}, // five falling jewels; counter 450
    {906, &MakeSpell_00906}, // 901 with a portrait, gauge push and barrier
    {907, &MakeSpell_00907}, // 902 with two launcher pairs and a portrait
    {908, &MakeSpell_00908}, // 903 with the character image; front-row guard
    {909, &MakeSpell_00909}, // 904 twice over with a mandala; cleansing
    {910, &MakeSpell_00910}, // 905 with seven jewels; extra elements
    {911, &MakeSpell_00911}, // moon circle and wisps; ailments, lowerings, one counter spent
    {912, &MakeSpell_00912}, // moon circle and ring burst; buff 412, two counters spent
    {913, &MakeSpell_00913}, // seven jewels and a moon; takes stat raises
};
