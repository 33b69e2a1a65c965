// Story event 08010 of dungeon 8, floor 1: a talk over a full-screen picture; speakers 48, 28 and 35 enter. It
// opens the rest of the dungeon.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08010 {

using namespace storyframe;

constexpr ExtraImage kImages[] = {{0, "Content/img1/Event//Graph06.png"}};

void DrawPicture(CEvent& e) {
    if (e.system) e.system->DrawRotatedImage(960, 540, 1.0, 0, e.images[0], 1, 0, 1);
}

void PictureBehind(CEvent& e) {
    if ((e.step >= 142 && e.step <= 580) || (e.step == 581 && e.frame <= 60)) {
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        DrawPicture(e);
    }
}

void PictureArrives(CEvent& e) {
    plat::SetDrawBlendMode(plat::kBlendAlpha, std::min(255, 6 * e.frame));
    DrawPicture(e);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void TopCopyLeaves(CEvent& e) {
    plat::SetDrawBlendMode(plat::kBlendAlpha, std::clamp(300 - 6 * e.frame, 0, 255));
    DrawPicture(e);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

constexpr FlagWrite kWrites[] = {
    {8012, 8015, EVENT_FLAG_ARMED}, {8110, 8113, EVENT_FLAG_ARMED}, {8210, 8213, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr FrameSetup kSetup = {
    .background = kCurrentDungeonPicture, .images = kImages, .behindPortraits = PictureBehind};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    {.step = 10, .lastStep = 10, .kind = Row::Dialogue, .a = 10, .b = 1},
    {.step = 11, .kind = Row::Background, .frame = 60, .a = 99},
    {.step = 11, .kind = Row::StepFlash, .a = 120, .b = 12},
    {.step = 12, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 48},
    {.step = 12, .kind = Row::Goto, .frame = 60, .a = 50},
    {.step = 50, .lastStep = 140, .kind = Row::Dialogue, .a = 140, .b = 1},
    {.step = 141, .kind = Row::Call, .call = PictureArrives},
    {.step = 141, .kind = Row::Goto, .frame = 120, .a = 142},
    {.step = 142, .kind = Row::Call, .call = TopCopyLeaves},
    {.step = 142, .kind = Row::Goto, .frame = 60, .a = 150},
    {.step = 150, .lastStep = 580, .kind = Row::Dialogue, .a = 580, .b = 1},
    {.step = 581, .kind = Row::Background, .frame = 60, .a = 100},
    {.step = 581, .kind = Row::StepFlash, .a = 120, .b = 582},
    {.step = 582, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 28},
    {.step = 582, .kind = Row::Goto, .frame = 60, .a = 720},
    {.step = 720, .lastStep = 880, .kind = Row::Dialogue, .a = 880, .b = 1},
    {.step = 881, .kind = Row::StepFlash, .a = 120, .b = 882},
    {.step = 882, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 35},
    {.step = 882, .kind = Row::Goto, .frame = 60, .a = 920},
    {.step = 920, .lastStep = 1240, .kind = Row::Dialogue, .a = 1240, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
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
