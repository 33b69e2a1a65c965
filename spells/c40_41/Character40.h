// Character 40's spells (801..813): the construction, cast and impact rules by spell id, and the four animation
// families: the butterfly circle (801, 802, 803), the lances (804), the orbit chain (805..809) and the mandala
// (810..813). Each family is one routine driven by a table of its spells' differences; character 41 may call them.
#pragma once

class CSpell;
class CBattle;

namespace character40 {

// Links, cut-in level, the table row, then the id's effect entries and skill changes.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int id);
// The id's cast rule (802, 803: the marks bonus; 810: the ailment bonus); nothing for the others.
void Cast(CSpell& spell, int id);
// The id's impact rule: 801 the gauge push, 805..809 the chain marks and points, 810..813 the points spent.
void Impact(CSpell& spell, int id);

// The whole timeline of 801 (hit 26, end 72), 802 (48, 85) or 803 (48, 95); returns the standard result.
int AnimateButterflies(CSpell& spell, int frame, int id);
// The whole timeline of 804 (hit 16, end 60).
int AnimateLances(CSpell& spell, int frame);
// The whole timeline of 805..809 (hit 40; end 88, 96, 88, 106, 106).
int AnimateOrbit(CSpell& spell, int frame, int id);
// The whole timeline of 810..812 (hit 40, end 86) or 813 (hit 40, end 100).
int AnimateMandala(CSpell& spell, int frame, int id);

} // namespace character40
