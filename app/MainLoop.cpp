#include "app/MainLoop.h"

#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "menu/CMenu.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/io/Binary.h"
#include "system/io/Files.h"
#include "title/CTitle.h"
#include "town/CTown.h"
#include "town/FacilitySteps.h"

#include <algorithm>
#include <vector>

namespace app {
namespace {

struct WindowRow {
    double scale;
    int width, height;
};
// Truncated decimals, not exact fractions: the window sizes depend on them.
constexpr WindowRow kWindowRows[6] = {{1.0, 1920, 1080},   {0.8333, 1600, 900},  {0.6666, 1280, 720},
                                      {0.5333, 1024, 576}, {1.3333, 2560, 1440}, {2.0, 3840, 2160}};

} // namespace

OptionsHead ReadOptionsHead(std::string_view path) {
    OptionsHead head;
    io::BinaryReader file;
    // A file that is there but cannot be read, or is empty, is a first start that replaces it with the defaults.
    constexpr const char* kReason = "damaged";
    constexpr const char* kConsequence = "using defaults";
    if (!io::OpenBinary(path, file, 64 * 1024)) {
        if (plat::FileExists(path)) io::ReportFailure(path, "read", kReason, kConsequence);
        return head;
    }
    if (file.Size() == 0) io::ReportFailure(path, "read", kReason, kConsequence);
    head.opened = true;
    for (int i = 0; i < 4; ++i) {
        const bool present = static_cast<size_t>(i) < file.Size();
        head.bytes[i] = present ? static_cast<int>(CGameSystem::ReadBigEndian(1, file)) : -1;
    }
    if (head.bytes[0] >= 1) {
        file.Skip(96);
        int64_t value = 0;
        for (int i = 0; i < 5; ++i) value = CGameSystem::ReadBigEndian(4, file);
        head.language =
            (!file.Short() && (value == LANG_JAPANESE || value == LANG_ENGLISH)) ? static_cast<int>(value) : -1;
    }
    return head;
}

double ComputeWindowRate(int row, int monitorWidth, int monitorHeight) {
    const WindowRow& r = row >= 0 && row < 6 ? kWindowRows[row] : kWindowRows[0];
    double rate = r.scale;
    const double ratio = std::min(static_cast<double>(monitorWidth) / r.width,
                                  static_cast<double>(monitorHeight) / r.height);
    if (ratio < 0.9) rate = r.scale * ratio;
    return rate <= 0 ? 1.0 : rate;
}

int ChooseLanguage(const OptionsHead& head, int userLanguageId) {
    if (head.bytes[0] >= 1 && head.language >= 0) return head.language;
    // A first start, and saved options that are empty or whose language is damaged: the user's, English only for
    // United States English.
    return userLanguageId == 0x409 ? LANG_ENGLISH : LANG_JAPANESE;
}

bool WaitsForVSync(const OptionsHead& head) {
    return head.bytes[3] != 0;
}

bool UpdateScene(World& world) {
    switch (world.system->scene) {
    case SCENE_TITLE: world.title->Update(); break;
    case SCENE_TOWN: world.town->Update(); break;
    case SCENE_DUNGEON: world.dungeon->Update(); break;
    case SCENE_BATTLE:
    case SCENE_TOWN_BATTLE: world.battle->Update(); break;
    case SCENE_MENU:
    case SCENE_BATTLE_MENU: world.menu->Update(); break;
    case SCENE_QUIT: return false;
    default: break;
    }
    const int scene = world.system->scene;
    if (scene == SCENE_TITLE || scene == SCENE_TOWN || scene == SCENE_DUNGEON) world.battle->ReleaseBackdrop();
    return true;
}

void UpdateEvent(World& world) {
    CGameSystem& system = *world.system;
    CEventManager& events = *world.eventManager;
    if (!events.current || system.scene == SCENE_BATTLE || system.scene >= 10) return;

    const int sceneBefore = system.scene;
    const int result = events.current->Update();
    if (result == EVENT_CONTINUE) return;
    if (result == EVENT_FINISHED_REMOVE_MARKER) {
        // A floor placed while the event ran has other markers in the slots: the one that started it is gone.
        const int slot = events.current->markerSlot;
        if (slot >= 0 && slot < CEventManager::MARKER_COUNT && events.current->placement == events.placement)
            events.markers[slot].reset();
    }
    // Any other result ends the event too, so an unknown value never leaves a finished event running.
    events.current.reset();
    if (result == EVENT_FINISHED_LEAVE_DUNGEON) {
        world.dungeon->ReturnToTown();
        system.transitionCounter = TRANSITION_COVERED;
    }
    // An event that has just brought the party home leaves the due scene to the hub's arrival on its first frame:
    // started here, the scene would run before that arrival and the hub, which sees its first frame only once, would
    // skip it for good, keeping the dungeon's music and the reward tags of the last visit.
    if (system.scene == SCENE_TOWN && sceneBefore == SCENE_TOWN) {
        events.current = events.CreateEvent(0, 0, events.PickTownEvent(), 0, -1);
        // A scene that the hub's arrival started has used up the arrival's second frame, on which the hub looks
        // for newly met achievements: without another look they waited for the next arrival, and one met only for
        // a while (a win streak, money) was lost when the party went straight back to the dungeon. The look is made
        // here rather than by winding the frame counter back, so that with nothing met the hub goes on as before:
        // its input is not skipped for a frame and its sparks keep their rhythm.
        if (!events.current && world.town && world.town->facility == FACILITY_HUB && world.town->hubState == 0)
            town_update::AnnounceNewAchievements(*world.town);
    }
}

void DrawOverlays(World& world) {
    CGameSystem& system = *world.system;
    system.DrawOverlayParticles(50, 50);
    system.DrawPopupTexts();
    if (system.transitionCounter > 0) system.DrawTransition();
}

} // namespace app
