// Town scene 134, at the gate over the hub's picture: a talk in which one speaker leaves, a banner line in the hub's
// colour, and town scene 135 is armed; character 3's record is recomputed and refilled, member or not.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"
#include "party/CCharacter.h"
#include "party/CParty.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00134 {

using townframe::PortraitCue;
using townframe::Shape;

constexpr int kHub = 0;

constexpr townframe::Cue kCues191[] = {PortraitCue(1, 11, 0)};

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 190, .next = 191},
    {.shape = Shape::Pause, .first = 191, .last = 191, .next = 200, .end = 60, .cues = kCues191},
    {.shape = Shape::Dialogue, .first = 200, .last = 230, .next = 240, .hook = townframe::HoldBannerTimer},
    {.shape = Shape::Banner, .first = 240, .last = 240, .next = EVENT_STEP_ENDING + 240, .colour = kHub},
};

constexpr int kRecomputed = 3;

// After the flags, on the same last frame.
void RecalcCharacter3(CEvent& e) {
    CCharacter* c = e.manager && e.manager->party ? e.manager->party->Character(kRecomputed) : nullptr;
    if (c) c->RecalcStats(1, 0, 0, 0, 0);
}

constexpr townframe::FlagWrite kFlags[] = {{.flag = 135, .value = EVENT_FLAG_ARMED}};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps, .flags = kFlags, .finish = RecalcCharacter3};

class CEvent_00134 final : public CEvent {
public:
    CEvent_00134(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 134);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00134

std::unique_ptr<CEvent> MakeEvent_00134(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00134::CEvent_00134>(manager, x, y, number, param, slot);
}
