// The screen effects of the fourth dungeon's story, some of them shared with the sixth's: the spark emitters, the
// magic circle bloom, the spark fountain and the surge.
#pragma once

#include "events/CEvent.h"
#include "events/StoryFrame.h"

namespace dungeon4 {

enum class Emitter { Fountain, StreamLeft, StreamRight, StreamBelow, Centre };

// One spark of the emitter in the colour; `fountainSpeed` is the fountain's speed range S.
void SpawnEmitterSpark(CEvent& e, Emitter emitter, storyframe::Colour colour, int fountainSpeed);

// The magic circle images[0], spinning by work[0] tenths of a degree: it grows to `target` over 40 frames and
// fades from frame 61 to 120. Flat lies on the floor (x scale = 3 x y scale), upright stands.
struct Bloom {
    int x = 960;
    int y = 756;
    bool flat = true;
    double target = 3.0;
    int rate = 10;
};
void DrawCircleBloom(CEvent& e, const Bloom& bloom);

// The first call's circle angle.
void ResetCircleAngle(CEvent& e);

// A white flash, a shake and a fountain of violet sparks; step `next` at frame 120.
void RunSparkFountain(CEvent& e, int speedRange, int next);

// Sparks of the emitter, count(frame) per frame up to `lastFrame`, a fading shake and a white flash fading out by
// frame 16; step `next` at frame 120.
struct Surge {
    Emitter emitter = Emitter::Fountain;
    storyframe::Colour colour = storyframe::kViolet;
    int fountainSpeed = 0;
    // Sparks on frame f.
    int (*count)(int f) = nullptr;
    int lastFrame = 69;
    int next = 0;
};
void RunSurge(CEvent& e, const Surge& surge);

// The shake of the fountain and the surge: (60 - frame) / 4 up to frame 59.
void FadingShake(CEvent& e, int from);

} // namespace dungeon4
