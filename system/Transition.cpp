// The screen wipe that hides scene changes: bands sweep in, cover the screen, then withdraw tinted, with streaks.
#include "system/CGameSystem.h"

#include "platform/plat.h"

namespace {

constexpr int kCoverStart = 66;   // first frame of the covering sweep
constexpr int kCoveredFirst = 36; // covered from here down to kCoveredLast
constexpr int kCoveredLast = 31;
constexpr int kRandomBands = 20;
constexpr int kLastBand = 33;

struct FixedBand {
    int index, y, height, duration;
};
// Five rows of 216 pixels that together cover the whole screen.
constexpr FixedBand kCoverRows[] = {
    {29, 0, 216, 19}, {30, 216, 216, 24}, {31, 432, 216, 16}, {32, 648, 216, 27}, {33, 864, 216, 23}};

// Channel factors of the eight tinted styles; the colour grows with the frames since the screen was covered.
constexpr int kStyleFactors[8][3] = {{2, 5, 4}, {6, 3, 3}, {4, 2, 6}, {1, 3, 6},
                                     {2, 6, 3}, {5, 4, 1}, {6, 3, 1}, {6, 1, 3}};

} // namespace

void CGameSystem::DrawTransition() {
    // Only the main loop draws the wipe, and only while it runs; a counter at or below 0 has nothing to show.
    if (transitionCounter <= 0) return;
    plat::SetDrawBlendMode(plat::kBlendNone, 255);

    if (transitionStyle < 10) {
        if (transitionCounter >= kCoverStart) {
            transitionCounter = kCoverStart;
            for (int i = 0; i < kRandomBands; ++i) {
                TransitionBand& band = transitionBands[i];
                band.y = plat::Rand(1026);
                band.height = 10 + plat::Rand(110);
                band.duration = 4 + plat::Rand(24);
            }
            for (const FixedBand& f : kCoverRows)
                transitionBands[f.index] = TransitionBand{f.y, f.height, f.duration};
        }

        const int c = transitionCounter;
        uint32_t colour = plat::GetColour(0, 0, 0);
        for (int i = kLastBand; i >= 0; --i) {
            const TransitionBand& band = transitionBands[i];
            if (band.height < 1) continue;
            const int d = band.duration;
            if (c <= kCoveredFirst && transitionStyle >= 0 && transitionStyle <= 7) {
                const int e = kCoveredFirst - c;
                const int* k = kStyleFactors[transitionStyle];
                colour = plat::GetColour(k[0] * e, k[1] * e, k[2] * e);
            }
            if (c > kCoveredFirst) {
                const int w = Tween(plat::kScreenWidth, 30 - d, TWEEN_EASE_OUT, 2.0, kCoverStart - c - d);
                plat::DrawBox(0, band.y, w, band.y + band.height, colour, true);
            } else if (c >= kCoveredLast) {
                plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, colour, true);
            } else {
                const int x = Tween(plat::kScreenWidth, d, TWEEN_EASE_OUT, 2.0, d - c);
                plat::DrawBox(x, band.y, plat::kScreenWidth, band.y + band.height, colour, true);
            }
        }

        if (c >= 7 && c <= 31) {
            for (int n = 0; n < 2; ++n) {
                const int scaleDivisor = 105 + plat::Rand(15);
                const int scale = 400 + plat::Rand(8000);
                const int directionStep = RandomSigned(10);
                const int direction = RandomSigned(0);
                const int speedDivisor = 100 + plat::Rand(8);
                const int speed = 4800 + plat::Rand(48000);
                const int y = plat::Rand(108000);
                const int x = -plat::Rand(63359);
                SpawnOverlayParticle(x, y, 255, 255, 255, 255, 255, 255, speed, speedDivisor, direction, directionStep,
                                     scale, scaleDivisor, 600, -10, 1);
            }
        }
    }

    transitionCounter -= 1;
    if (transitionCounter == 0)
        for (TransitionBand& band : transitionBands)
            band = TransitionBand{};
}
