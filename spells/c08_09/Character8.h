// What the classes of character 8's spells share: the constructor's skill rules, the cast and impact rules of its
// marks, and the charge-circle animations.
#pragma once

#include "spells/CSpell.h"

namespace character8 {

// With skill `magSkill` the spell's MAG weighting rises by magRaise; with skill 2485 its damage ratio by a fifth.
void AddChargeSkills(CSpell& spell, int magSkill, int magRaise);

// The rules of spell `id` (161 to 174) at the cast and at the impact.
void CastRules(CSpell& spell, int id);
void ImpactRules(CSpell& spell, int id);

// The base of character 8's classes: spell Id's rules at the cast and the impact.
template <int Id> class Character8Spell : public CSpell {
public:
    void OnCast() override { CastRules(*this, Id); }
    void OnImpact() override { ImpactRules(*this, Id); }
};

// Spells 161 to 165 at the screen centre: the charge circle bursting into fire (embers and impact twinkles), into
// a bubble spray, into turning wind waves, into a whirl of petals, or into flares of fog and gears.
// The pair spells 166 to 170 add a sigil and a burst circle and combine two of those layers; spell 171 raises a
// moon with shaded twinkles, flares and shadowed orbs, 172 a moon over pillars of light low on the screen, 173 adds
// streaks, colour twinkles and an afterglow to 171, and 174 throws five jewels round the centre among flares
// (in id order).
enum class ChargeSpell {
    Spell161,
    Spell162,
    Spell163,
    Spell164,
    Spell165,
    Spell166,
    Spell167,
    Spell168,
    Spell169,
    Spell170,
    Spell171,
    Spell172,
    Spell173,
    Spell174
};
int AnimateCharge(CSpell& spell, int frame, ChargeSpell which);

} // namespace character8
