// The screen effects the ninth dungeon's story events share: the extra spark ranges, the music fade into a new piece,
// the ornament-ring battle and the violet and cyan bursts.
#pragma once

#include "events/CEvent.h"
#include "events/StoryFrame.h"

namespace dungeon9 {

// Speed C: random (32000 - 400 x frame) + 1000; scale C: random 5000 + 5 x frame + 1000 (as ranges over 1000 / 100).
int SpeedRangeC(int f);
storyframe::SparkScale ScaleRangeC(int f);

// On every frame up to `end` the music falls by `rate`; at `end` it is back at full volume with `music` playing.
void FadeMusicInto(CEvent& e, int rate, int end, int music);

// The battle of the dungeon: still ornament rings in the colour over the battle's own tint.
constexpr storyframe::HandOver Battle(storyframe::Colour colour) {
    return storyframe::OrnamentBattle(colour, true);
}

// A cyan strike: 23 frames of cyan sparks from x = xBase + random xRange px, a cyan box from `boxStart` falling by 10 a
// frame, and step `next` at frame 90.
void RunCyanStrike(CEvent& e, int xBase, int xRange, int boxStart, int next);

} // namespace dungeon9
