// The program's life: start-up, the 60 frames per second loop and exit.
#include "app/Game.h"

#include "app/BuildSettings.h"
#include "app/MainLoop.h"
#include "app/World.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "save/SlotFiles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/io/Files.h"

namespace app {
namespace {

constexpr int kFramePeriodMicros = 16666;
constexpr const char* kOptionsFile = "SaveData/opt.vqx";
constexpr const char* kFontFile = "Content/img1/System/GenEiGothicP-Heavy.otf";

int g_frame = 0;
World* g_world = nullptr;

// Images, sounds and the font are loaded by the platform itself; their failures reach the user like a table's.
void ReportLoadFailure(std::string_view path, plat::LoadFailure why, void*) {
    if (why == plat::LoadFailure::SmallerThanCells)
        io::ReportDamaged(path, "smaller than its cells");
    else if (why == plat::LoadFailure::CutShort)
        io::ReportDamaged(path, "cut short");
    else
        io::ReportContentLoadFailure(path, why == plat::LoadFailure::Undecodable);
}

void ConfigurePlatform(const OptionsHead& head) {
    // The monitor query starts the video system, which takes the window's class name as it starts.
    plat::SetWindowClassName("Mirehold -DEMO-");
    int monitorW = 0, monitorH = 0;
    if (!plat::GetMonitorSize(&monitorW, &monitorH)) monitorW = monitorH = 0;
    plat::SetWindowRate(ComputeWindowRate(head.bytes[1], monitorW, monitorH));

    plat::SetUseDirectInput(head.bytes[2] > 0);
    plat::SetRunInBackground(head.bytes[2] > 0);
    plat::SetWindowTitle("Mirehold -DEMO version-");
    plat::SetWindowed(true);
    plat::SetScreenMode(plat::kScreenWidth, plat::kScreenHeight, 32, 60);
    plat::SetFontCreationParam(8192);
    plat::SetArchiveKey(kArchiveKey);
    plat::SetWaitVSync(WaitsForVSync(head));
    plat::SetRendererFlag(0);
    plat::SetDisplayIndex(plat::GetDisplayCount() - 4);
    plat::SetLogFile(false);
}

} // namespace

int CurrentFrame() {
    return g_frame;
}

const World* CurrentWorld() {
    return g_world;
}

int RunGame(FrameHooks* hooks) {
    plat::SetLoadFailureHook(ReportLoadFailure, nullptr);
    const OptionsHead head = ReadOptionsHead(kOptionsFile);
    ConfigurePlatform(head);
    if (plat::Init() != 0) return -1;
    plat::SetDrawFilterBilinear(true);
    plat::SetSoundStreamFromFile(true);
    plat::SetDrawTarget(plat::kBackScreen);
    plat::AddFontFile(kFontFile);
    // Before the first frame, not on the first that blurs (the dungeon's, right after the title's New game).
    plat::WarmUpDrawing();
    // The compiler that built the shaders has done most of its work; nothing loads libraries here.
    plat::ReleaseCodePages();

    {
        World world;
        g_world = &world;
        world.BuildSystem();
        CGameSystem& system = *world.system;
        // A save cut short by a crash is finished or undone before anything reads a slot.
        save_files::RecoverSlots();
        system.CreateSaveFolders();
        system.language = ChooseLanguage(head, plat::GetUserLanguageId());
        world.BuildObjects();
        world.party->CreateCharacters();
        if (head.bytes[0] <= 0) {
            system.optionsSaved = 1;
            system.SaveOptions(0);
        } else {
            system.LoadOptions();
            system.LoadKeyConfig();
        }
        plat::SetWindowMode(system.windowMode == 1);
        if (hooks) hooks->AfterSetup(world);
        int scene = system.scene;

        // The count stops at its largest value rather than overflow, some 400 days into one run.
        for (int frame = 1;; frame = AddSaturate(frame, 1)) {
            g_frame = frame;
            const int64_t frameStart = plat::GetMicroTime();
            plat::ClearDrawScreen();
            if (hooks) hooks->BeforeFrame(frame);
            if (!(hooks && hooks->DrawOverride(frame))) {
                system.UpdateClock();
                system.UpdateFps();
                system.UpdateInput();
                system.UpdateBgmVolume();
                if (!UpdateScene(world)) break; // SCENE_QUIT: the frame is not presented
                UpdateEvent(world);
                // What the scene left behind gives way to what the next one loads.
                if (system.scene != scene) plat::BeginScene();
                scene = system.scene;
                DrawOverlays(world);
            }
            if (hooks) hooks->AfterDraw(frame);
            plat::ScreenFlip();
            plat::WaitFrameEnd(frameStart, kFramePeriodMicros);
            if (plat::ProcessMessages() == -1) break;
            if (hooks && hooks->StopAfter(frame)) break;
        }

        if (hooks) hooks->BeforeExit();
        plat::Shutdown();
        g_world = nullptr;
    }
    plat::SetLoadFailureHook(nullptr, nullptr);
    return 0;
}

} // namespace app
