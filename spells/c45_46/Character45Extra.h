// Spells 911 and 912: a purple magic circle on the target's base line with gears, rings and a yin-yang circle, orbs,
// streaks, fog and embers round a moon sliding out from behind a dark moon; 911 adds spiralling wisps, 912 a ring
// burst of light lines. Both spend character 45's counters at impact.
#pragma once

class CBattle;
class CSpell;

namespace character45 {

// Binds the spell with its cut-in and fills its effect table (911: ailments and lowerings, raised by a fifth with
// skill 4330; 912: buff 412).
void BuildMoonCircle(CSpell& spell, CBattle* battle, int spellId, int param, int classId);
// 911 ends one held counter (kept with skill 4325 on 40 rolls in 100); 912 ends two (one with skill 4326 on 50 in 100).
void ImpactMoonCircle(CSpell& spell, int classId);
int AnimateMoonCircle(CSpell& spell, int frame, int classId);

// The four particle families both spells run every frame round the centre (cx, cy) in pixels: orbs (records
// 1000..1099), converging streaks (1100..1299), fog (1300..1499, never freed) and embers (1500..1799) whose sparks go
// to glow records 8000..9999 with glow set 10.
void RunMoonFamilies(CSpell& spell, int frame, int cx, int cy);

} // namespace character45
