// Town scene 110, in the hub: a conversation broken by two banner lines, three flashes and a pause in which two
// speakers leave one after the other.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00110 {

using townframe::Shape;

constexpr int kHub = 0;

// Characters 2 and 3 leave, 15 frames apart.
void TwoLeave(CEvent& e) {
    if (e.frame == 15) e.ReplacePortrait(2, 0);
    if (e.frame == 30) e.ReplacePortrait(3, 0);
}

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 130, .next = 140, .hook = townframe::HoldBannerTimer},
    {.shape = Shape::Banner, .first = 140, .last = 150, .next = 151, .colour = kHub},
    {.shape = Shape::Flash, .first = 151, .last = 151, .next = 210, .frames = 90},
    {.shape = Shape::Dialogue, .first = 210, .last = 300, .next = 301, .hook = townframe::HoldBannerTimer},
    {.shape = Shape::Flash, .first = 301, .last = 301, .next = 330, .frames = 180},
    {.shape = Shape::Dialogue, .first = 330, .last = 420, .next = 421, .hook = townframe::HoldBannerTimer},
    {.shape = Shape::Pause, .first = 421, .last = 421, .next = 440, .end = 90, .hook = TwoLeave},
    {.shape = Shape::Dialogue, .first = 440, .last = 450, .next = 451, .hook = townframe::HoldBannerTimer},
    {.shape = Shape::Flash, .first = 451, .last = 451, .next = 480, .frames = 60},
    {.shape = Shape::Dialogue,
     .first = 480,
     .last = 570,
     .next = EVENT_STEP_ENDING + 570,
     .hook = townframe::HoldBannerTimer},
};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps};

class CEvent_00110 final : public CEvent {
public:
    CEvent_00110(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 110);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00110

std::unique_ptr<CEvent> MakeEvent_00110(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00110::CEvent_00110>(manager, x, y, number, param, slot);
}
