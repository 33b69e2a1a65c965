// Story event 08010 of dungeon 8, floor 1: a talk over a full-screen picture; speakers 48, 28 and 35 enter. It
// opens the rest of the dungeon.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08010 {

using namespace storyframe;

constexpr ExtraImage kImages[] = {{0, "Content/img1/Event//Graph06.png"}};

// Draws in whatever blend mode is current, so each caller has to set the mode first.
void DrawPicture(CEvent& e) {
    if (e.system) e.system->DrawRotatedImage(960, 540, 1.0, 0, e.images[0], 1, 0, 1);
}

// Keeps an opaque copy under the portraits from the step after PictureArrives up to frame 60 of
// step 581. That is the midpoint of the 120-frame flash there, so the picture goes away under full
// cover. The step numbers repeat those in kScript and must move with them.
void PictureBehind(CEvent& e) {
    if ((e.step >= 142 && e.step <= 580) || (e.step == 581 && e.frame <= 60)) {
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        DrawPicture(e);
    }
}

// Called from the script, so it draws over what DrawFrame has already put on screen. The strength
// is 252 at frame 42 and stays capped at 255 from frame 43, long before the jump at frame 120.
void PictureArrives(CEvent& e) {
    plat::SetDrawBlendMode(plat::kBlendAlpha, std::min(255, 6 * e.frame));
    DrawPicture(e);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// Fades the top copy away while PictureBehind shows the same picture underneath, so what changes
// for the viewer is the portraits coming through. The strength holds at 255 through frame 7 (300 -
// 42 = 258) and reaches 0 at frame 50, ten frames before step 150.
void TopCopyLeaves(CEvent& e) {
    plat::SetDrawBlendMode(plat::kBlendAlpha, std::clamp(300 - 6 * e.frame, 0, 255));
    DrawPicture(e);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// Each row holds a first and a last event number, both included: 8012 to 8015 arms four events.
constexpr FlagWrite kWrites[] = {
    {8012, 8015, EVENT_FLAG_ARMED}, {8110, 8113, EVENT_FLAG_ARMED}, {8210, 8213, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr FrameSetup kSetup = {
    .slotMask = kSlots7To11, .background = kCurrentDungeonPicture, .images = kImages, .behindPortraits = PictureBehind};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 10, 1),
    Background(11, 60, 99),
    StepFlash(11, 120, 12),
    Portrait(12, 1, 11, 48),
    GotoAt(12, 60, 50),
    Dialogue(50, 140, 1),
    Call(141, PictureArrives),
    GotoAt(141, 120, 142),
    Call(142, TopCopyLeaves),
    GotoAt(142, 60, 150),
    Dialogue(150, 580, 1),
    Background(581, 60, 100),
    StepFlash(581, 120, 582),
    Portrait(582, 1, 11, 28),
    GotoAt(582, 60, 720),
    Dialogue(720, 880, 1),
    StepFlash(881, 120, 882),
    Portrait(882, 1, 11, 35),
    GotoAt(882, 60, 920),
    Dialogue(920, 1240, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_08010 final : public CEvent {
public:
    CEvent_08010(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 8010);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event08010

std::unique_ptr<CEvent> MakeEvent_08010(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event08010::CEvent_08010>(manager, x, y, number, param, slot);
}
