// Factories of the classes of character 42's spells (841..859), and their registry table.
#pragma once

#include "spells/SpellRegistry.h"

#include <memory>

class CBattle;
class CSpell;

std::unique_ptr<CSpell> MakeSpell_00841(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00842(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00843(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00844(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00845(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00846(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00847(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00848(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00849(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00850(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00851(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00852(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00853(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00854(int spellId, int param, CBattle* battle);
std::unique_ptr<CSpell> MakeSpell_00859(int spellId, int param, CBattle* battle);

// One line per class that exists, in id order: {id, &MakeSpell_NNNNN}.
inline constexpr SpellClassEntry kCharacter42Spells[] = {
    {841, &MakeSpell_00841}, // a descending emblem; with stocks of 425 lowers magic, skills 4613/4614 raise it
    {842, &MakeSpell_00842}, // a falling comet lowering magic; spends a stock of 425 (skill 4166 raises modifiers)
    {843, &MakeSpell_00843}, // a feathered bolt; with a stock of 426 takes an eighth of the target's gauge
    {844, &MakeSpell_00844}, // the larger bolt, stronger on a slow target; spends a stock of 426
    {845, &MakeSpell_00845}, // six comets; skills 4167/4168 give a stack of 428, harder blows and spend stocks
    {846, &MakeSpell_00846}, // every ailment and stat lowering at 70 %; skill 4179 by the target's; a point of 427
    {847, &MakeSpell_00847}, // a random stock; skills 4169 (damage, damage taken) and 4184 (lowers 51/53/54)
    {848, &MakeSpell_00848}, // six blasts and a final one; each stock at 50 % or by the turn count (skill 4178)
    {849, &MakeSpell_00849}, // gathers stocks 425..427; skills 4170/4171 while none is held; the mandala block
    {850, &MakeSpell_00850}, // the stance 429, on and off: fog, converging lines and circling emblems
    {851, &MakeSpell_00851}, // damage taken -33 for a turn; a point of 427 at 33 %
    {852, &MakeSpell_00852}, // damage taken -33 and dealt +33 for a turn; two points of 427
    {853, &MakeSpell_00853}, // crescent columns under the mandala block; a point of 427
    {854, &MakeSpell_00854}, // the great slash: the mandala and strike-and-blade blocks; two points of 427
    {859, &MakeSpell_00859}, // the stance's counter-attack; a point of 426 (60 % with skill 4175)
};
