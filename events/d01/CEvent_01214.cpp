// Story event 01214 of dungeon 1, floor 3: two lines, a picture that fades in and out on its own, then twelve more
// lines.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01214 {

using namespace storyframe;

constexpr int kPicture = 0;
constexpr ExtraImage kImages[] = {{kPicture, "Content/img1/Event/Graph05.png"}};
constexpr FrameSetup kSetup = {
    .slotMask = kSlots7To11, .background = kFirstDungeonPicture, .imagesBeforeBackground = kImages};
constexpr Ending kEnding = {};

// Fully shown from frame 52, fading from frame 129, gone from frame 180.
void Picture(CEvent& e) {
    if (!e.system) return;
    const int f = e.frame;
    plat::SetDrawBlendMode(plat::kBlendAlpha, std::clamp(f < 120 ? 5 * f - 5 : 900 - 5 * f, 0, 255));
    e.system->DrawImage(0, 0, e.images[kPicture], 1, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 20, 1),
    Call(21, Picture),
    GotoAt(21, 210, 30),
    Dialogue(30, 140, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01214 final : public CEvent {
public:
    CEvent_01214(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1214);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event01214

std::unique_ptr<CEvent> MakeEvent_01214(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01214::CEvent_01214>(manager, x, y, number, param, slot);
}
