// Character 32's animations: the falling rock with its pressing column of light (641, and the larger 643), whose
// column, ground rings and rising glows 647 reuses for its presses.
#pragma once

class CSpell;

namespace character32 {

// How 643's rock and its extras differ from 641's.
struct RockPressSpec {
    bool large; // 643: wider ring, converging lines, gathering balls, two hit stops, longer flash
};

// The whole timeline of 641 (hit 32, end 66) or 643 (hit 32, end 72); returns the standard result.
int AnimateRockPress(CSpell& spell, int frame, const RockPressSpec& spec);

// The whole timeline of 644 (hit 18, end 56): fog, falling balls, converging lines and tilted rings of sparks.
int AnimateFogRings(CSpell& spell, int frame);

// The whole timeline of 645 (hit 20, end 54): an orb of light above the target under a magic circle, orbiting orbs,
// rising streaks and converging lines.
int AnimateRaiseOrb(CSpell& spell, int frame);
// The whole timeline of 646 (hit 50, end 92): the same orb, lines and orbiting orbs gathering on the screen's middle.
int AnimateMiddleOrb(CSpell& spell, int frame);

// The whole timeline of 642 (hit 16, end 56): a stream of fog racing in from the left edge toward the target.
int AnimateFogStream(CSpell& spell, int frame);

// The whole timeline of 647 (hit 62, end 100): two small presses and a large one on the target while an orb of light
// gathers above it, lines and orbs converge and shards scatter.
int AnimatePresses(CSpell& spell, int frame);

} // namespace character32
