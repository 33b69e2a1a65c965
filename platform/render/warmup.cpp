// The warm-up: the blur's passes once, on small surfaces of its own that nobody sees.
//
// A software GL builds a shader variant the first time a program meets a new combination of blend state, texture
// format and sampler (whether a texture's width and height are powers of two counts too). The blur's variants are by
// far the slowest to build (about a second each on one core the first time, a tenth of that when read back from the
// driver's shader cache), and the first scene that blurs (the dungeon's first frame after the title's New game)
// would hold its frame for them. Built at start-up instead, before the first frame is shown.
#include "platform/internal/state.h"
#include "platform/plat.h"

#include <array>

namespace plat {
namespace {

// Source sizes by the power-of-two-ness of their sides, as the blur's work surfaces take it: neither side (the
// full screen and its reductions) and the width alone (strips 512 pixels wide).
constexpr std::array<std::array<int, 2>, 2> kSourceSizes = {{{6, 6}, {4, 6}}};
constexpr int kBlurPixelWidth = 8;
// A strength that keeps the work at the source's size (a deviation of 4 pixels or less), and one that reduces it.
constexpr int kFullSizeBlur = 128;
constexpr int kReducedBlur = 1600;
constexpr int kReduction = 4;

// Everything a caller can see of the platform's state, put back afterwards: draw target, blend state, the draw log
// and the statistics.
class SavedState {
public:
    SavedState() : target_(GetDrawTarget()), stats_(detail::MutableStats()), log_(detail::GetSettings().drawLog) {
        GetDrawBlendMode(&mode_, &param_);
        GetDrawBright(&r_, &g_, &b_);
        detail::GetSettings().drawLog = false;
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState() {
        SetDrawTarget(target_);
        SetDrawBlendMode(mode_, param_);
        SetDrawBright(r_, g_, b_);
        detail::GetSettings().drawLog = log_;
        detail::MutableStats() = stats_;
    }

private:
    int target_;
    int mode_ = kBlendNone, param_ = 255;
    int r_ = 255, g_ = 255, b_ = 255;
    Stats stats_;
    bool log_;
};

void Fill(int image, int width, int height) {
    SetDrawTarget(image);
    ClearDrawScreen();
    SetDrawBlendMode(kBlendNone, 255);
    SetDrawBright(255, 255, 255);
    DrawBox(0, 0, width, height, GetColour(200, 100, 50), true);
}

} // namespace

void WarmUpDrawing() {
    if (!IsInitialised() || IsNoRaster()) return;
    const SavedState saved;
    for (const auto& [width, height] : kSourceSizes) {
        const int source = MakeScreen(width, height, true);
        const int work = MakeScreen(width, height, true);
        const int large = MakeScreen(kReduction * width, kReduction * height, true);
        Fill(source, width, height);
        Fill(large, kReduction * width, kReduction * height);
        FilterGauss(source, work, kBlurPixelWidth, kFullSizeBlur);
        FilterGauss(large, large, kBlurPixelWidth, kReducedBlur);
        FilterGaussMasked(source, work, kBlurPixelWidth, kFullSizeBlur, source);
        DeleteImage(large);
        DeleteImage(work);
        DeleteImage(source);
    }
}

} // namespace plat
