#include "events/SceneScript.h"

#include "platform/plat.h"

namespace scenescript {

// The copy of the screen behind a scene is blurred this much.
constexpr int kBlurPixelWidth = 32;
constexpr int kBlurStrength = 8000;

void RunOpening(CEvent& e, int next) {
    if (e.step != 0) return;
    if (e.frame == kCaptureFrame) {
        const int capture = e.CaptureSurface();
        const int blurred = e.CaptureBlurSurface();
        plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, capture);
        plat::FilterGauss(capture, blurred, kBlurPixelWidth, kBlurStrength);
    }
    if (e.frame >= kOpeningFrames) {
        e.step = next;
        e.frame = 0;
    }
}

} // namespace scenescript
