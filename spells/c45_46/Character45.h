// The animations of character 45's spells: each family is one routine, its stronger spell a variant of its collector.
#pragma once

class CSpell;

namespace character45 {

// 901 / 906: fog and smoke rising round the target, jewels swinging round it, a flash at the hit; 906 adds a
// portrait, its glow and rising streaks.
int AnimateJewelGuard(CSpell& spell, int frame, bool strong);
// 902 / 907: launchers sweeping above the screen that drop beams of five colours onto the target; 907 adds a portrait
// and a second pair of launchers from the right and drops the beam heads.
int AnimateBeamRain(CSpell& spell, int frame, bool strong);
// 903 / 908: a magic circle and a jewel at the screen centre drawing in streaks and stars, then a ring of twelve
// nodes; 908 adds a flat circle, the sinking character image and rising streaks.
int AnimateStarCircle(CSpell& spell, int frame, bool strong);
// 904 / 909: orbs spiralling in onto the target with converging streaks and bursting into shards; 909 adds a second
// pair of orbs, a mandala and light trails.
int AnimateOrbSpiral(CSpell& spell, int frame, bool strong);
// 905 / 910: jewels dropping onto the corners of a flat pentagon (910: heptagon) under beams of their colours.
int AnimateJewelFall(CSpell& spell, int frame, bool strong);
// 913: seven jewels settling with waves, a moon rising out of a dark disc, gears and a flare.
int AnimateMoonFlare(CSpell& spell, int frame);

} // namespace character45
