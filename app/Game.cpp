#include "app/Game.h"

#include "app/BuildSettings.h"
#include "platform/plat.h"

namespace app {
namespace {

constexpr int kFramePeriodMicros = 16666;
constexpr const char* kFontFile = "Content/img1/System/GenEiGothicP-Heavy.otf";

int g_frame = 0;

void ConfigurePlatform() {
    plat::SetUseDirectInput(false);
    plat::SetRunInBackground(false);
    plat::SetWindowTitle("Mirehold -DEMO version-");
    plat::SetWindowClassName("Mirehold -DEMO-");
    plat::SetWindowed(true);
    plat::SetScreenMode(plat::kScreenWidth, plat::kScreenHeight, 32, 60);
    plat::SetFontCreationParam(8192);
    plat::SetArchiveKey(kArchiveKey);
    plat::SetWaitVSync(false);
    plat::SetRendererFlag(0);
    plat::SetDisplayIndex(plat::GetDisplayCount() - 4);
    plat::SetLogFile(false);
}

} // namespace

int CurrentFrame() { return g_frame; }

std::string StateJson() { return "\"frame\": " + std::to_string(g_frame) + ", \"scene\": 0, \"language\": 0"; }

int RunGame(FrameHooks* hooks) {
    ConfigurePlatform();
    if (plat::Init() != 0) return -1;
    plat::SetDrawFilterBilinear(true);
    plat::SetSoundStreamFromFile(true);
    plat::SetDrawTarget(plat::kBackScreen);
    plat::AddFontFile(kFontFile);

    for (int frame = 1;; ++frame) {
        g_frame = frame;
        const int64_t frameStart = plat::GetMicroTime();
        plat::ClearDrawScreen();
        if (hooks) hooks->BeforeFrame(frame);
        if (hooks) hooks->DrawOverride(frame);
        if (hooks) hooks->AfterDraw(frame);
        plat::ScreenFlip();
        plat::WaitFrameEnd(frameStart, kFramePeriodMicros);
        if (plat::ProcessMessages() == -1) break;
        if (hooks && hooks->StopAfter(frame)) break;
    }

    plat::Shutdown();
    return 0;
}

} // namespace app
