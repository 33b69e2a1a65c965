// Factories of the classes of character 48's spells (961..974), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CBattle;
class CSpell;

std::unique_ptr<CSpell> MakeSpell_00961(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00962(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00963(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00964(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00965(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00966(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00967(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00968(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00969(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00970(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00971(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00972(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00973(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00974(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter48Spells[] = {
    {961, &MakeSpell_00961}, // a comet falls onto the target; the larger counter lowers or lifts stat modifiers
    {962, &MakeSpell_00962}, // a fan of swords; ATK, death and DEF lowering by 459, more damage to healthy targets
    {963, &MakeSpell_00963}, // red and blue cuts; a drain by chance, the targets' damage buffs copied
    {964, &MakeSpell_00964}, // the larger cuts under a turning circle; pays 3 of 459
    {965, &MakeSpell_00965}, // feathers and mist; damage and speed up, gauges pushed
    {966, &MakeSpell_00966}, // a blade of light through a core; MAG power by 458
    {967, &MakeSpell_00967}, // magic circle and strokes; the actor's ailments handed on, modifiers raised by 458
    {968, &MakeSpell_00968}, // mandala, a circle of strokes and orbs; pays 3 of 458
    {969, &MakeSpell_00969}, // rings and converging lines at the target; buff 432 by 459
    {970, &MakeSpell_00970}, // the blade from above in yellow; takes stance 461
    {971, &MakeSpell_00971}, // the blade from above in violet; takes stance 462
    {972, &MakeSpell_00972}, // crescents over the target; damage by 458, MP to the target, pays all of 458
    {973, &MakeSpell_00973}, // red crescents; cures, wider range and lifted lowerings by 459, pays all of 459
    {974, &MakeSpell_00974}, // a seal of three circles spins up over the target
};
