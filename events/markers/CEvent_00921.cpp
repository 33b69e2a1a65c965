// Inspection point, marker 921: a flash of sparks that sets the flag its param names.
#include "events/markers/MarkerEvents.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/markers/MarkerMessages.h"
#include "events/markers/MarkerMovers.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00921 {

class CEvent_00921 final : public CEvent {
public:
    CEvent_00921(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 921);
    }

    int Update() override {
        if (step == 0 && frame == 0) {
            LoadText(number);
            if (system) system->ClearSceneParticles();
            EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
            if (sounds[0] == 0) sounds[0] = plat::LoadSound("Content/se1/Event/00010.ogg", markermsg::kSoundBuffers);
        }
        // The last line waits for OK without end, so the frame stops at the top.
        frame = AddSaturate(frame, 1);
        DrawBackdrop(0);
        DrawPortraits();
        if (system) system->DrawSceneParticles(50, 50);
        DrawTextWindow(currentLine);
        if (step == 0) {
            markermsg::WaitThenStep(*this, markermsg::kPauseFrames, 10);
        } else if (step == 10) {
            Flash();
        } else if (step == 20) {
            if (frame == 1) ShowLine(currentLine + 1);
            if (frame >= kAnswerFrame && markermsg::Triggered(*this, BUTTON_OK)) {
                step += EVENT_STEP_ENDING;
                frame = 0;
                markermsg::PlaySystemSound(*this, SE_SELECT);
            }
        } else if (step >= EVENT_STEP_ENDING) {
            if (frame == 1) currentLine = 0;
            if (frame >= markermsg::kPauseFrames) return EVENT_FINISHED;
        }
        return EVENT_CONTINUE;
    }

private:
    static constexpr int kAnswerFrame = 5;
    static constexpr int kSparkFrames = 40;
    static constexpr int kFlagFrame = 30;
    static constexpr int kFlashEnd = 60;

    void Flash() {
        if (frame < kSparkFrames) Spark();
        if (frame == 1) markermsg::PlayOwnSound(*this, 0);
        // The flag takes the digit whatever it held, so inspecting again re-arms a finished event.
        if (frame == kFlagFrame && manager) manager->SetFlag(param / 10, param % 10);
        const int p = frame < kFlagFrame ? 10 * frame : 300 - 10 * (frame - kFlagFrame);
        marker_movers::FillScreen(*this, plat::GetColour(255, 255, 255), plat::kBlendAdd, p);
        if (frame == kFlashEnd) markermsg::SetStep(*this, 20);
    }

    void Spark() { storyframe::SpawnDriftingSpark(*this, {255, 255, 255}, false); }
};

} // namespace event00921

std::unique_ptr<CEvent> MakeEvent_00921(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00921::CEvent_00921>(manager, x, y, number, param, slot);
}
