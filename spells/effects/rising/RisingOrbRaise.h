// The raise that lifts an orb off the target: a ground glow and a circle above the target, an orb rising under flat
// turning circles, smoke puffs, motes, ring streaks climbing a squashed ring, flames rising from below the screen
// and a short flash. One timeline (impact 20, end 58 unless a variant says otherwise) for the raising spells that
// share it, with a variant's files and its few layers and numbers of its own.
//
// Used by spells 369 and 388; by the shared animations of characters 3-5, 17, 18, 23, 30, 32, 36, 37, 41, 43 and 44;
// and by the effect RisingCircle.
#pragma once

#include "spells/SpellFiles.h"

#include <cstdint>

class CSpell;

namespace risingorb {

struct Variant {
    const SpellFile* imageChanges; // applied over the base image table
    int imageChangeCount;
    bool circleAbove;    // the turning circle and its glow above the target
    int lateSoundFrame;  // the frame of sound 4
    int shakePerFrame;   // the shake is this x (24 - frame) on frames 16 to 23
    int hitStopLast;     // hit stops of 35 ms on frames 16 to this; below 16: none
    bool sinkingMandala; // the image of slot 90 sinking onto the target with its glows
    int endFrame;
    int echoSoundFrame; // the frame sound 2 plays again
    // The circle above drawn through a screen blend, its turning mandala twice at full size (else once at 0.6).
    bool screenBlendCircle;
};

// One frame: sets the hit and end frames, draws when a game system is linked, and returns the AnimateResult.
int Animate(CSpell& spell, int frame, const Variant& v);

// The layers of the raise that other raising animations draw too. Positions of records in 1/100 pixel.

// A glow about a point 30 pixels above (x, y) in 1/100 pixel, drifting slowly and shrinking: the sparks about the
// rising orb.
void SpawnOrbSpark(CSpell& spell, int first, int end, int64_t x, int64_t y, int image);
// An image sinking 320 pixels onto a centre in pixels over frames 1 to 40, turned upright, additive and from frame 31
// also alpha-blended, with `glowCount` glows a frame rising about it below frame 50.
struct SinkingMandala {
    int image;
    int glowFirst, glowEnd, glowCount, glowImage;
};
void DrawSinkingMandala(CSpell& spell, int frame, int cx, int cy, const SinkingMandala& m);
// Streaks standing on a ring flattened to a third around (x, y) in pixels, climbing, narrowing and fading: one spawned
// on `frame`, its place on the ring 12 degrees further each frame from frame 16 (odd records opposite the even ones).
// Records of 20 ints.
void SpawnRingStreak(CSpell& spell, int first, int end, int64_t x, int64_t y, int frame, int image);
void UpdateRingStreaks(CSpell& spell, int first, int end);

} // namespace risingorb
