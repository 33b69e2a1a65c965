// Town scene 106, at the archive: a conversation and two banner lines in the archive's colour.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00106 {

using townframe::Shape;

constexpr int kArchive = 6;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 290, .next = 300, .line = townframe::LineRule::Next},
    {.shape = Shape::Banner, .first = 300, .last = 310, .next = EVENT_STEP_ENDING, .colour = kArchive},
};

constexpr townframe::TownScene kScene{.background = kArchive, .steps = kSteps};

class CEvent_00106 final : public CEvent {
public:
    CEvent_00106(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 106);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00106

std::unique_ptr<CEvent> MakeEvent_00106(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00106::CEvent_00106>(manager, x, y, number, param, slot);
}
