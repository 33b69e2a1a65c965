// Hidden passage, marker 9: opens a way through a thin wall and leaves push tiles on both sides.
#include "events/markers/MarkerEvents.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/FloorMarkerLists.h"
#include "events/markers/MarkerMessages.h"
#include "events/markers/MarkerMovers.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00009 {

class CEvent_00009 final : public CEvent {
public:
    CEvent_00009(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 9);
    }

    int Update() override {
        markermsg::BeginMarkerFrame(*this);
        if (step == 0) {
            markermsg::WaitThenStep(*this, markermsg::kPauseFrames, 10);
        } else if (step == 10) {
            markermsg::DrawThemeBanner(*this, 180, 400, frame, markermsg::DungeonLine(*this, 120));
            // Cancel opens the passage too: there is no way to decline it.
            if (markermsg::ConfirmOrCancel(*this, markermsg::kAnswerFrame, true) != markermsg::kNoAnswer)
                markermsg::SetStep(*this, 20);
        } else if (step == 20) {
            if (marker_movers::FadeOutEnds(*this)) Open();
        } else if (step >= EVENT_STEP_ENDING) {
            const int result = marker_movers::FadeIn(*this, EVENT_FINISHED_REMOVE_MARKER);
            if (result != EVENT_CONTINUE && manager) manager->SetFlag(param, EVENT_FLAG_DONE);
            return result;
        }
        return EVENT_CONTINUE;
    }

private:
    static constexpr int kPushCells = 2;

    void Open() {
        if (!manager || !dungeon) return;
        markermsg::PlaceMarker(*manager, x, y, markers::MARKER_PUSH, kPushCells);
        const int fromX = dungeon->x;
        const int fromY = dungeon->y;
        marker_movers::MoveParty(*this, marker_movers::StepsToward(fromX, fromY, dungeon->facing, kPushCells));
        // A landing off the map leaves the party in place; one push tile is enough then.
        if (dungeon->x != fromX || dungeon->y != fromY)
            markermsg::PlaceMarker(*manager, dungeon->x, dungeon->y, markers::MARKER_PUSH, kPushCells);
    }
};

} // namespace event00009

std::unique_ptr<CEvent> MakeEvent_00009(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00009::CEvent_00009>(manager, x, y, number, param, slot);
}
