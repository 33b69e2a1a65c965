// Second movable object, marker 26: the other kind of object, with its own tiles and look.
#include "events/markers/MarkerEvents.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/markers/MarkerMovers.h"
#include <iterator>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00026 {

class CEvent_00026 final : public CEvent {
public:
    CEvent_00026(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 26);
    }

    int Update() override { return marker_movers::RunMovableObject(*this, kKind); }

private:
    static constexpr int kSlideTiles[] = {1, 2, 3, 4, 13, 20, 27, 40, 47, 48, 52, 59, 60, 61, 74, 81, 82};
    static constexpr int kHoleTiles[] = {91};
    static constexpr marker_movers::ObjectKind kKind = {
        kSlideTiles, static_cast<int>(std::size(kSlideTiles)),  kHoleTiles, static_cast<int>(std::size(kHoleTiles)), 98,
        28,          "Content/img1/Dungeon/Symbol/Symbol24.png"};
};

} // namespace event00026

std::unique_ptr<CEvent> MakeEvent_00026(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00026::CEvent_00026>(manager, x, y, number, param, slot);
}
