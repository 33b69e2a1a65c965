// Light, marker 11: glows, turns into a spent light and becomes a waypoint.
#include "events/markers/MarkerEvents.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/FloorMarkerLists.h"
#include "events/markers/MarkerMessages.h"
#include "events/markers/MarkerMovers.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00011 {

// Runs a marker in three stages: a glow, a banner waiting for an answer, and a closing pause.
// Update picks the stage by step, and SetStep moves from one to the next. The spent light is
// already placed in the middle of the glow, while the done flag is set only at the very end,
// together with the result that removes this marker.
class CEvent_00011 final : public CEvent {
public:
    CEvent_00011(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 11);
    }

    int Update() override {
        marker_movers::BeginFrameWithSound(*this, "Content/se1/Event/00016.ogg");
        if (step == 0) {
            Glow();
        } else if (step == 10) {
            markermsg::DrawThemeBanner(*this, 180, 400, frame, markermsg::DungeonLine(*this, 121));
            // Cancel leads on just as OK does, so the banner cannot be declined.
            if (markermsg::ConfirmOrCancel(*this, markermsg::kAnswerFrame, true) != markermsg::kNoAnswer)
                markermsg::SetStep(*this, EVENT_STEP_ENDING);
        } else if (step >= EVENT_STEP_ENDING && frame >= markermsg::kPauseFrames) {
            if (manager) manager->SetFlag(param, EVENT_FLAG_DONE);
            marker_movers::ResumeWithoutArrival(*this);
            return EVENT_FINISHED_REMOVE_MARKER;
        }
        return EVENT_CONTINUE;
    }

private:
    static constexpr int kPeakFrame = 60;
    static constexpr int kGlowEnd = 120;

    void Glow() {
        // Climbs by 5 a frame, passing 255 from frame 52, then falls from 255 at frame 60 to 0 at
        // frame 111.
        const int p = frame < kPeakFrame ? 5 * frame : 255 - 5 * (frame - kPeakFrame);
        marker_movers::FillScreen(*this, plat::GetColour(100, 220, 255), plat::kBlendAdd, p);
        marker_movers::FillScreen(*this, plat::GetColour(255, 255, 255), plat::kBlendAlpha, p);
        if (frame == 1) markermsg::PlayOwnSound(*this, 0);
        // The old symbol is cleared and the spent light placed on one frame, at the peak, so the
        // bright fill covers the exchange.
        if (frame == kPeakFrame) {
            if (CEvent* marker = marker_movers::StartingMarker(*this)) marker->symbol = 0;
            if (manager) markermsg::PlaceMarker(*manager, x, y, markers::MARKER_LIGHT_SPENT, 0);
        }
        if (frame >= kGlowEnd) markermsg::SetStep(*this, 10);
    }
};

} // namespace event00011

std::unique_ptr<CEvent> MakeEvent_00011(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00011::CEvent_00011>(manager, x, y, number, param, slot);
}
