// The animations of character 33's last spells: the five-stat lowering 667 (circles and orbs in three waves), the
// self-strengthening 668 (circles at the screen centre, sparks and motes over the screen) and the counter-attack
// 679 (light gathering on the target, a streak down onto it and a burst). Each returns the standard result.
#pragma once

class CSpell;

namespace character33extra {

int AnimateLastMark(CSpell& spell, int frame); // 667: hit 75, end 100
int AnimateSurge(CSpell& spell, int frame);    // 668: hit 18, end 56
int AnimateCounter(CSpell& spell, int frame);  // 679: hit 8, end 52

} // namespace character33extra
