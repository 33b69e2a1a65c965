// Character 35's animations, each a whole timeline that sets the hit and end frames and returns the standard result.
#pragma once

class CSpell;

namespace character35 {

// 701 (with the yin-yang, pink) and 702 (blue): hit 32, end 90. A sigil of gears and rings over the target side's
// base line with a swelling glow, converging orbs and lines, drifting fog and swirling sparks.
int AnimateSigil(CSpell& spell, int frame, int classId);
// 703: hit 40, end 90. Growing gears, widening rings, fog, lines, orbs, spiral seeds, flares and a burst of rays.
int AnimateGearBurst(CSpell& spell, int frame);
// 704: hit 44, end 128. A dark sphere with gears in the middle of the screen, ring orbs, bursts and sparkles.
int AnimateSphere(CSpell& spell, int frame);
// 705, 706 and 710: hit 10, end 44. A burst of light rising over the target.
int AnimateRisingBurst(CSpell& spell, int frame, int classId);
// 707 and 708 (with the gears, rings, orbs, fog and lines of the sigil): hit 12, end 60. Stars spiralling outward.
int AnimateStars(CSpell& spell, int frame, int classId);
// 709: hit 30, end 70. A bubble falling onto the target, then waves, orbs and rising lines.
int AnimateBubble(CSpell& spell, int frame);

} // namespace character35
