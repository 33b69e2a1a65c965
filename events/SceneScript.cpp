#include "events/SceneScript.h"

#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

namespace scenescript {

// The copy of the screen behind a scene is blurred this much.
constexpr int kBlurPixelWidth = 32;
constexpr int kBlurStrength = 8000;

void BeginFrame(CEvent& e, int background) {
    if (e.step == 0 && e.frame == 0) {
        e.LoadText(e.number);
        e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
        e.LoadBackground(background);
    }
    e.frame += 1;
}

void DrawScene(CEvent& e) {
    e.DrawBackdrop(1);
    e.DrawPortraits();
    e.DrawTextWindow(e.currentLine);
}

void RunOpening(CEvent& e, int next) {
    if (e.step != 0) return;
    if (e.frame == kCaptureFrame) {
        const int capture = e.CaptureSurface();
        const int blurred = e.CaptureBlurSurface();
        plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, capture);
        plat::FilterGauss(capture, blurred, kBlurPixelWidth, kBlurStrength);
    }
    if (e.frame >= kOpeningFrames) {
        e.step = next;
        e.frame = 0;
    }
}

void RunDialogueUntilTerminator(CEvent& e, int last, int increment) {
    if (e.system) e.system->secondaryFrameCounter = 0;
    if (e.frame == 1) {
        // Showing the line here (and not in StepDialogue) lets a terminator end the dialogue at once.
        if (e.ShowLine(e.step / 10) < 0) {
            e.step = EVENT_STEP_ENDING;
            e.frame = 0;
        }
        return;
    }
    e.StepDialogue(last, increment);
}

int RunEnding(CEvent& e, int flagValue, int result) {
    if (e.step < EVENT_STEP_ENDING) return EVENT_CONTINUE;
    if (e.frame == 1) e.currentLine = 0;
    if (e.frame < kEndingFrames) return EVENT_CONTINUE;
    if (e.manager) e.manager->SetFlag(e.number, flagValue);
    return result;
}

} // namespace scenescript

int PlayPlaceholderScene(CEvent& event, int flagValue) {
    using namespace scenescript;
    BeginFrame(event, event.number <= EVENT_TOWN_LAST ? kTownBackground : kDungeonBackground);
    DrawScene(event);
    if (event.step == 0) {
        RunOpening(event, kFirstDialogueStep);
        return EVENT_CONTINUE;
    }
    if (event.step < EVENT_STEP_ENDING) {
        RunDialogueUntilTerminator(event, kLastDialogueStep, EVENT_STEP_ENDING);
        return EVENT_CONTINUE;
    }
    return RunEnding(event, flagValue, EVENT_FINISHED);
}
