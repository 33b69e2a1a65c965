// Barrier, marker 15: bars its cell until a condition of the game's progress holds.
#include "events/markers/MarkerEvents.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/markers/MarkerMessages.h"
#include "events/markers/MarkerMovers.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00015 {

// Shows the text line its param picks, waits for OK, then tests the progress condition filed under
// the same param. The step goes from 0 to 10, then to 20 when the condition holds or to
// EVENT_STEP_ENDING when it does not. Step 20 flashes white and finishes by asking for the
// marker's removal; the ending finishes without asking, so the two results must stay distinct.
class CEvent_00015 final : public CEvent {
public:
    CEvent_00015(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 15);
    }

    int Update() override {
        marker_movers::BeginFrameWithSound(*this, "Content/se1/Event/00025.ogg");
        if (step == 0) {
            markermsg::WaitThenStep(*this, markermsg::kPauseFrames, 10);
        } else if (step == 10) {
            if (frame == 1) ShowLine(param);
            if (frame >= kAnswerFrame && markermsg::Triggered(*this, BUTTON_OK)) {
                markermsg::PlaySystemSound(*this, SE_SELECT);
                markermsg::SetStep(*this, ConditionHolds() ? 20 : EVENT_STEP_ENDING);
            }
        } else if (step == 20) {
            // The strength climbs by 10 a frame and falls at the same rate: frame 29 gives 290,
            // frame 30 gives 300, frame 45 gives 150, and frame 60 gives 0 as the step finishes.
            const int p = frame < kFlashPeak ? 10 * frame : 300 - 10 * (frame - kFlashPeak);
            marker_movers::FillScreen(*this, plat::GetColour(255, 255, 255), plat::kBlendAdd, p);
            if (frame == 1) markermsg::PlayOwnSound(*this, 0);
            if (frame == kFlashPeak) {
                // The symbol is blanked at the peak, so the change coincides with the strongest
                // fill.
                if (CEvent* marker = marker_movers::StartingMarker(*this)) marker->symbol = 0;
            }
            if (frame >= 2 * kFlashPeak) return EVENT_FINISHED_REMOVE_MARKER;
        } else if (step >= EVENT_STEP_ENDING) {
            if (frame == 1) currentLine = 0;
            if (frame >= markermsg::kPauseFrames) return EVENT_FINISHED;
        }
        return EVENT_CONTINUE;
    }

private:
    static constexpr int kAnswerFrame = 5;
    static constexpr int kFlashPeak = 30;

    int Flag(int n) const { return manager ? manager->GetFlag(n) : 0; }

    bool ConditionHolds() const {
        int chests = 0;
        // Covers 25 flags, both ends included. A flag counts on an exact match with
        // EVENT_FLAG_DONE, whereas the flag cases below also accept higher values.
        for (int n = 3075; n <= 3099; ++n)
            if (Flag(n) == EVENT_FLAG_DONE) ++chests;
        switch (param) {
        case 1:
            return Flag(1114) >= EVENT_FLAG_DONE;
        case 2:
            return manager && manager->party && manager->party->CountJoined() >= 10;
        case 3:
            return Flag(1213) >= EVENT_FLAG_DONE;
        case 4:
            return Flag(1216) >= EVENT_FLAG_ARMED;
        case 5:
            return chests >= 4;
        case 6:
            return chests >= 8;
        case 7:
            return chests >= 12;
        case 8:
            return chests >= 24;
        case 11:
            return Flag(142) >= EVENT_FLAG_DONE;
        // A param without a case, such as 9 or 10, keeps the barrier shut.
        default:
            return false;
        }
    }
};

} // namespace event00015

std::unique_ptr<CEvent> MakeEvent_00015(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00015::CEvent_00015>(manager, x, y, number, param, slot);
}
