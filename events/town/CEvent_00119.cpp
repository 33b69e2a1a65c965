// Town scene 119, in the hub and then the base and the archive: a long conversation with one line spoken over a
// black screen that closes in and lifts again under the text window.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00119 {

using townframe::Shape;

constexpr int kHub = 0;
constexpr int kBase = 5;
constexpr int kArchive = 6;
constexpr int kCloseIn = 401;
constexpr int kDarkLine = 570;
constexpr int kLift = 571;

// The black layer under the text window: closing in, held, lifting.
void BlackLayer(CEvent& e) {
    int opacity = 0;
    if (e.step == kCloseIn)
        opacity = 4 * e.frame;
    else if (e.step > kCloseIn && e.step <= kDarkLine)
        opacity = 255;
    else if (e.step == kLift)
        opacity = 280 - 4 * e.frame;
    else
        return;
    if (e.system) e.system->FillBox(0, 0, 1920, 1080, 0, plat::kBlendAlpha, std::clamp(opacity, 0, 255));
}

// Under the full black every portrait goes at once.
void ClearUnderBlack(CEvent& e) {
    if (e.frame == 70) e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 90, .next = 91},
    {.shape = Shape::Curtain,
     .first = 91,
     .last = 91,
     .next = 110,
     .rate = 15,
     .pivot = 60,
     .change = 60,
     .end = 120,
     .picture = kBase},
    {.shape = Shape::Dialogue, .first = 110, .last = 400, .next = kCloseIn, .hideText = true},
    {.shape = Shape::Pause, .first = kCloseIn, .last = kCloseIn, .next = kDarkLine, .end = 90, .hook = ClearUnderBlack},
    {.shape = Shape::Dialogue, .first = kDarkLine, .last = kDarkLine, .next = kLift, .hideText = true},
    {.shape = Shape::Pause, .first = kLift, .last = kLift, .next = 580, .end = 150},
    {.shape = Shape::Dialogue, .first = 580, .last = 730, .next = 731},
    {.shape = Shape::Curtain,
     .first = 731,
     .last = 731,
     .next = 800,
     .rate = 15,
     .pivot = 60,
     .change = 60,
     .end = 120,
     .picture = kArchive},
    {.shape = Shape::Dialogue, .first = 800, .last = 1040, .next = EVENT_STEP_ENDING},
};

constexpr townframe::FlagWrite kFlags[] = {{.flag = 1116, .value = EVENT_FLAG_DONE},
                                           {.flag = 1212, .value = EVENT_FLAG_DONE}};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps, .flags = kFlags, .overlay = BlackLayer};

class CEvent_00119 final : public CEvent {
public:
    CEvent_00119(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 119);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00119

std::unique_ptr<CEvent> MakeEvent_00119(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00119::CEvent_00119>(manager, x, y, number, param, slot);
}
