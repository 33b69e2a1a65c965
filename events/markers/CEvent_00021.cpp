// Lever, marker 21: flashes and marks a fixed part of the floor as explored.
#include "events/markers/MarkerEvents.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/markers/MarkerMessages.h"
#include "events/markers/MarkerMovers.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00021 {

// Asks its question in a banner until OK is pressed, then plays a white flash that hides two
// changes at its peak: the lever's symbol is blanked and a block of cells is revealed. The param
// serves both as the key into the table of areas and as the number of the flag set at the end.
// That flag is set on the last frame, well after the reveal, together with the request to remove
// the marker.
class CEvent_00021 final : public CEvent {
public:
    CEvent_00021(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 21);
    }

    int Update() override {
        if (step == 0 && frame == 0) {
            LoadText(number);
            EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
            // The banner is timed by this counter instead of frame, so it has to start at 0 before
            // the first draw.
            if (system) system->secondaryFrameCounter = 0;
        }
        // The question waits for OK without end, so the frame stops at the top.
        frame = AddSaturate(frame, 1);
        DrawPortraits();
        DrawTextWindow(currentLine);
        if (step == 0) {
            const int t = system ? system->secondaryFrameCounter : frame;
            markermsg::DrawThemeBanner(*this, 180, 480, t, Line(1));
            if (frame >= markermsg::kAnswerFrame && markermsg::Triggered(*this, BUTTON_OK)) {
                markermsg::SetStep(*this, 10);
                if (system) system->secondaryFrameCounter = 0;
                markermsg::PlaySystemSound(*this, SE_SELECT);
            }
        }
        // Tested separately from step 0, so the call that accepts OK already runs Flash, with
        // frame at 0 and an invisible fill.
        if (step == 10) return Flash();
        return EVENT_CONTINUE;
    }

private:
    static constexpr int kRevealFrame = 60;
    static constexpr int kFlashEnd = 120;
    static constexpr int kEnd = 140;

    struct Area {
        int param, x1, x2, y1, y2;
    };
    // Both ends of each range count: param 5150 spans 7 columns and 9 rows, which makes 63
    // RevealAround calls.
    static constexpr Area kAreas[] = {{5150, 88, 94, 64, 72},  {5151, 64, 72, 87, 94},  {5152, 93, 102, 75, 81},
                                      {5153, 67, 75, 95, 100}, {5154, 94, 111, 92, 97}, {5155, 80, 86, 91, 104}};

    int Flash() {
        // Frame 59 fills with 295, frame 60 with 300 and frame 119 with 5; from frame 120 to the
        // end nothing is drawn over the floor.
        if (frame < kRevealFrame)
            marker_movers::FillScreen(*this, plat::GetColour(255, 255, 255), plat::kBlendAdd, 5 * frame);
        else if (frame < kFlashEnd)
            marker_movers::FillScreen(*this, plat::GetColour(255, 255, 255), plat::kBlendAdd,
                                      300 - 5 * (frame - kRevealFrame));
        if (frame == kRevealFrame) Reveal();
        if (frame < kEnd) return EVENT_CONTINUE;
        if (manager) manager->SetFlag(param, EVENT_FLAG_DONE);
        return EVENT_FINISHED_REMOVE_MARKER;
    }

    void Reveal() {
        // Done ahead of the dungeon test, so the symbol goes even when there is no floor to
        // reveal.
        if (CEvent* marker = marker_movers::StartingMarker(*this)) marker->symbol = 0;
        if (!dungeon) return;
        Area area = {param, 0, 0, 0, 0};
        for (const Area& a : kAreas)
            if (a.param == param) area = a;
        for (int cx = area.x1; cx <= area.x2; ++cx)
            for (int cy = area.y1; cy <= area.y2; ++cy)
                dungeon->RevealAround(cx, cy);
    }
};

} // namespace event00021

std::unique_ptr<CEvent> MakeEvent_00021(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00021::CEvent_00021>(manager, x, y, number, param, slot);
}
