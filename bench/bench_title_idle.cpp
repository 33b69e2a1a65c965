// Processor use of the main thread at the title on the real clock: the game loop runs headless at its 60 frames a
// second, and the share of one core the main thread takes over 300 frames is printed, with the frame rate reached.
// Rasterised by default; --no-raster leaves out the drawing, so the frame wait's own cost shows. Run it in a game
// folder (build/game). The software rasteriser's worker threads (LP_NUM_THREADS) are not the main thread.
#include "app/Game.h"
#include "platform/plat.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr int kWarmFrames = 60, kMeasuredFrames = 300;

double Seconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

class IdleHooks : public app::FrameHooks {
public:
    bool StopAfter(int frame) override {
        if (frame == kWarmFrames) {
            cpu0_ = Seconds(CLOCK_THREAD_CPUTIME_ID);
            wall0_ = Seconds(CLOCK_MONOTONIC);
        }
        if (frame < kWarmFrames + kMeasuredFrames) return false;
        cpu_ = Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu0_;
        wall_ = Seconds(CLOCK_MONOTONIC) - wall0_;
        return true;
    }
    double cpu_ = 0, wall_ = 0;

private:
    double cpu0_ = 0, wall0_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    const bool noRaster = argc > 1 && std::strcmp(argv[1], "--no-raster") == 0;
    plat::SetHeadless(true);
    plat::SetScriptedInput(true); // no keys held: the title waits
    plat::SetNoRaster(noRaster);
    IdleHooks hooks;
    if (app::RunGame(&hooks) != 0 || hooks.wall_ <= 0) return 1;
    std::printf("title, %s: main thread %.1f %% of one core, %.1f frames a second over %d frames\n",
                noRaster ? "no raster" : "rasterised", 100.0 * hooks.cpu_ / hooks.wall_, kMeasuredFrames / hooks.wall_,
                kMeasuredFrames);
    return 0;
}
