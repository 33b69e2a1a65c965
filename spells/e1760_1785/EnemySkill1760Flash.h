// The short glow flash of the boss skills that act on the battle rather than on their targets (1764, 1768-1771,
// 1776, 1780, 1783-1785, 1966): glows rise from, burst around or widen about the target, or sweep across the screen
// from its top-left corner, with a white flash or a shake on some. A member is a table of numbers.
#pragma once

#include <span>

class CSpell;

namespace enemyskill1760flash {

// Where a glow starts and how it flies.
enum class Pattern { Rising, BurstLarge, BurstSmall, Widening, Sweep };

// Emitter calls made on each frame of the spawn window, in this order.
struct Emitter {
    Pattern pattern;
    int count;
};

// The screen effect over the glows: none, a white flash up to and away from the impact (fast or slow), or a shake.
enum class Overlay { None, FlashFast, FlashSlow, Shake };

// A sound loaded into `slot` on frame 1 and played on `frame`.
struct Cue {
    int slot;
    const char* name; // under Content/se1/Spell/
    int frame;
};

struct Member {
    int hit, end, dim;
    int image;             // b: the glows use images[b] (halo), [b + 1] and [b + 2] (cores)
    const char* images[3]; // under Content/img1/Spell/
    int spawnFirst, spawnLast;
    Emitter emitters[2]; // a count of 0 ends the list
    int haloAlpha, haloScale;
    Overlay overlay;
    std::span<const Cue> cues;
};

// One frame: sets the hit and end frames, draws when a game system is linked, and gives the standard result.
int Animate(CSpell& spell, int frame, const Member& member);

// The members, by skill.
extern const Member kSummon1764, kSummon1768, kTransform1769, kTransform1770, kMerge1771, kBurst1776, kSprite1780,
    kTreasure1783, kLastGasp1784, kLastGasp1785, kSweep1966;

} // namespace enemyskill1760flash
