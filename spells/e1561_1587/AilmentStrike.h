// The ailment strike of enemy skills 1581 to 1587: the screen dims, rings contract on the target while thin lines
// converge on it, a long streak of light falls on it from the upper right throwing sparks back along its path, and
// from frame 16 a white flash, a shake, a glow, two bursts of radial lines and a spray of sparks mark the blow. Hit
// 8. Each pair of members adds its own layer (poison bubbles, crackling bolts, sinking magic circles with falling
// lines, or drifting orbs); the rest differs in files and a few numbers.
#pragma once

#include "spells/SpellFiles.h"

#include <span>

class CSpell;

namespace ailmentstrike {

// A sound slot started on a frame; cues of one frame play in list order.
struct Cue {
    int slot;
    int frame;
};

// The member's own layer.
enum class Extra {
    Bubbles, // a backdrop glow and poison bubbles rising from the target, the largest bursting
    Bolts,   // invisible heads zigzag away from the target leaving bolt sprites and throwing sparks
    Circles, // a sinking magic circle and orb past two spinning circles, glitter and falling lines
    CoreOrb, // one large orb on the target, then drifting orbs after the sparks
    Skull,   // a skull over the target, then drifting orbs after the sparks
};

struct Style {
    Extra extra;
    int endFrame;
    int dimAlpha;
    std::span<const SpellFile> images;
    std::span<const SpellFile> sounds;
    std::span<const Cue> cues;
    int trailDivisor;                         // the trail's additive parameter is its alpha / this
    int streakScaleDivisorRand;               // streak sparks shrink by scale x 100 / (this + random 0..this) ...
    int streakScaleDivisorBase;               // ... base
    int streakHaloParam, streakSparkParam;    // additive parameters of the streak sparks' halo and spark images
    bool streakShadow;                        // a dark shadow under each streak spark's halo
    int glowRise, glowRingBase, glowRingFall; // the target glow: rise x f, then ringBase - ringFall x f
    bool afterglowTwice;
    int lineParam;      // additive parameter of the converging lines
    int sparkHaloParam; // additive parameter of the sparks' halo and large spark
    bool sparkShadow;   // a dark shadow under each spark's halo
};

// One frame: sets the hit and end frames, draws when a game system is linked, and gives the standard result.
int Animate(CSpell& spell, int frame, const Style& style);

} // namespace ailmentstrike
