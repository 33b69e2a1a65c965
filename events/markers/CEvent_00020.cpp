// Movable object, marker 20: slides one cell when pushed, or drops into a hole and fills it.
#include "events/markers/MarkerEvents.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/markers/MarkerMovers.h"
#include <iterator>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00020 {

class CEvent_00020 final : public CEvent {
public:
    CEvent_00020(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 20);
    }

    int Update() override { return marker_movers::RunMovableObject(*this, kKind); }

private:
    static constexpr int kSlideTiles[] = {1, 2, 3, 4, 5, 6, 7, 36, 37};
    static constexpr int kHoleTiles[] = {8, 9, 10, 11, 15};
    static constexpr marker_movers::ObjectKind kKind = {kSlideTiles,
                                                        static_cast<int>(std::size(kSlideTiles)),
                                                        kHoleTiles,
                                                        static_cast<int>(std::size(kHoleTiles)),
                                                        36,
                                                        23,
                                                        "Content/img1/Dungeon/Symbol/Symbol19a.png"};
};

} // namespace event00020

std::unique_ptr<CEvent> MakeEvent_00020(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00020::CEvent_00020>(manager, x, y, number, param, slot);
}
