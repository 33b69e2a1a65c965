// Town scene 139, in the hub: two conversations, each closed by a banner line in the hub's colour. Characters 11,
// 23 and 24 leave the formation (still members), and the fourth dungeon's story events 04010 and 04011 are armed.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"
#include "party/CParty.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00139 {

using townframe::Shape;

constexpr int kHub = 0;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 220, .next = 230, .hook = townframe::HoldBannerTimer},
    {.shape = Shape::Banner, .first = 230, .last = 230, .next = 270, .colour = kHub},
    {.shape = Shape::Dialogue, .first = 270, .last = 360, .next = 370, .hook = townframe::HoldBannerTimer},
    {.shape = Shape::Banner, .first = 370, .last = 370, .next = EVENT_STEP_ENDING + 370, .colour = kHub},
};

constexpr int kLeaving[] = {11, 23, 24};

// The slots they held stay empty; everyone else keeps their place.
void LeaveFormation(CEvent& e) {
    CParty* party = e.manager ? e.manager->party : nullptr;
    if (!party) return;
    for (int& member : party->formation)
        for (int id : kLeaving)
            if (member == id) member = 0;
}

constexpr townframe::FlagWrite kFlags[] = {{.flag = 4010, .value = EVENT_FLAG_ARMED},
                                           {.flag = 4011, .value = EVENT_FLAG_ARMED}};

constexpr townframe::TownScene kScene{
    .background = kHub, .steps = kSteps, .flags = kFlags, .endingStart = LeaveFormation};

class CEvent_00139 final : public CEvent {
public:
    CEvent_00139(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 139);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00139

std::unique_ptr<CEvent> MakeEvent_00139(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00139::CEvent_00139>(manager, x, y, number, param, slot);
}
