/*
 * Supplies spark ranges, a music change and a cyan burst that depend on the event's frame counter
 * alone. The functions keep no state between calls, so an event calls them anew on each frame of a
 * step.
 */
#include "events/d09/Dungeon9Effects.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>

namespace dungeon9 {

// Reaches 0 at frame 80 (400 x 80 = 32000). Capping f at 1000 keeps the product from overflowing
// on a long step.
int SpeedRangeC(int f) {
    return std::max(0, 32000 - 400 * std::min(f, 1000));
}

storyframe::SparkScale ScaleRangeC(int f) {
    return {SaturateInt(int64_t{900} + 5 * int64_t{f}), 5000};
}

// Past `end` neither test holds, so the new piece is left alone.
void FadeMusicInto(CEvent& e, int rate, int end, int music) {
    if (e.frame <= end) storyframe::LowerMusic(e, rate);
    if (e.frame == end) storyframe::StartMusic(e, music);
}

void RunCyanStrike(CEvent& e, int xBase, int xRange, int boxStart, int next) {
    constexpr storyframe::Colour kCyan = {100, 255, 255};
    const int f = e.frame;
    if (f <= 23)
        for (int i = 0; i < 5; ++i)
            storyframe::SpawnSparkRanged(e, (xBase + plat::Rand(xRange)) * 100, 118800, kCyan, 4000, 36000,
                                         SaturateInt(int64_t{100} + 5 * int64_t{f}), 4800, 115);
    storyframe::FillScreen(e, kCyan, plat::kBlendAdd, boxStart - int64_t{10} * f, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (f >= 90) storyframe::GoTo(e, next);
}

} // namespace dungeon9
