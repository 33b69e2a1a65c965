// Character 34's animations, one timeline per spell; each sets the hit and end frames, draws when a game system
// is linked and returns the standard result.
#pragma once

class CSpell;

namespace character34 {

int AnimateComet(CSpell& spell, int frame);     // 681: a comet streak onto the target; hit 12, end 40
int AnimateRhythm(CSpell& spell, int frame);    // 682: circles, waves with rhythm marks, bursts; hit 8, end 56
int AnimateRisingOrb(CSpell& spell, int frame); // 683: an orb rising into a circle over the target; hit 44, end 80
int AnimateOrbArc(CSpell& spell, int frame);    // 684: three circles, an arc of orbs, waves and rings; hit 44, end 88
int AnimateHealWaves(CSpell& spell, int frame); // 685: circles, a glow and waves at the base line; hit 8, end 56
int AnimateGuard(CSpell& spell, int frame);     // 686: motes, a shield and waves at the target; hit 20, end 58
int AnimateLastStand(CSpell& spell, int frame); // 699: light on the actor, rings at the target, a burst; 16, 50

} // namespace character34
