/*
 * Runs a barrier event one frame per call, with e.step choosing what happens. Step 0 reads the key
 * flag and the party once, then sends the event either to the dissolve or to one of two runs of
 * explanation. The dialogue steps go through StepNextLine, which builds on e.currentLine, so a
 * run's starting line has to be set before its first step. e.work[0] carries the choice of the
 * dissolve over to later frames, where it keeps the backdrop from being drawn. The returned value
 * decides whether the marker stays.
 */
#include "events/d01/FloorOneScenes.h"

#include "events/CEventManager.h"
#include "events/StoryFrame.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace floorone {

namespace floorone_detail {

constexpr int kDialogueWaitFrames = 5;
// Both frames are reached only when the key flag was not done on frame 1, so the blurred picture
// is captured before an explanation starts.
constexpr int kTestFrame = 90;
constexpr int kCaptureFrame = 30;

// 0 when the character's entry cannot be read.
int JoinedValue(const CEvent& e, int character) {
    // The id indexes the joined array, so it is checked against both ends first.
    if (!e.system || !e.system->party || character < 0 || character >= CHARACTER_COUNT) return 0;
    return e.system->party->joined[character];
}

void OpenBarrier(CEvent& e, const Barrier& b) {
    if (e.frame == 1 && e.manager && e.manager->GetFlag(b.keyFlag) >= EVENT_FLAG_DONE) {
        storyframe::GoTo(e, kDissolveStep);
        // From the next call on the backdrop stays away: only the flash shows.
        e.work[0] = 1;
        // Without this return the frame tests below would go on in a step that has just been left.
        return;
    }
    if (e.frame == kCaptureFrame) storyframe::CaptureAndBlur(e);
    if (e.frame == kTestFrame) {
        const int value = JoinedValue(e, b.character);
        // With a value of 2, exactlyOne picks the notJoined run, while the looser test picks
        // joined.
        const bool joined = b.exactlyOne ? value == 1 : value != 0;
        const BarrierRun& run = joined ? b.joined : b.notJoined;
        storyframe::GoTo(e, run.first);
        if (run.lineBefore >= 0) e.currentLine = run.lineBefore;
    }
}

int Dissolve(CEvent& e, const Barrier& b) {
    const int f = e.frame;
    if (f == kDissolvePeakFrame) {
        e.symbol = 0;
        // The marker that started the event, as long as the floor has not been placed anew since.
        if (e.manager && e.markerSlot >= 0 && e.markerSlot < CEventManager::MARKER_COUNT &&
            e.placement == e.manager->placement && e.manager->markers[e.markerSlot])
            e.manager->markers[e.markerSlot]->symbol = 0;
    }
    // Frame 1 gives 10, frame 30 gives 300 and frame 60 gives 0; later frames would turn negative
    // and are held at 0.
    const int64_t strength = f < kDissolvePeakFrame ? int64_t{10} * f : int64_t{600} - int64_t{10} * f;
    storyframe::DrawWhiteFlash(e, static_cast<int>(strength < 0 ? 0 : strength));
    if (f == b.soundFrame && e.system) e.system->PlaySe(e.sounds[0]);
    return f >= kDissolveFrames ? EVENT_FINISHED_REMOVE_MARKER : EVENT_CONTINUE;
}

} // namespace floorone_detail

bool StepNextLine(CEvent& e, int last, int afterLast, int onTerminator) {
    using namespace floorone_detail;
    // The comparison with kNoJump stands last so that ShowLine still runs on frame 1 when no jump
    // is wanted.
    if (e.frame == 1 && e.ShowLine(e.currentLine + 1) < 0 && onTerminator != kNoJump) {
        storyframe::GoTo(e, onTerminator);
        return false;
    }
    if (e.frame < kDialogueWaitFrames || !e.system || !e.system->IsTriggered(BUTTON_OK)) return false;
    // With last at 30, steps go 10, 20, 30, afterLast. The distance from a run's first step to
    // last must be a multiple of 10: with last at 35, step 30 would lead to 40, outside the run.
    storyframe::GoTo(e, e.step < last ? e.step + 10 : afterLast);
    e.system->PlaySystemSe(SE_SELECT);
    return true;
}

int RunBarrier(CEvent& e, const Barrier& b) {
    using namespace floorone_detail;
    const storyframe::FrameSetup setup{
        .slotMask = storyframe::kSlots7To11, .background = storyframe::kFirstDungeonPicture, .sounds = {&b.sound, 1}};
    storyframe::BeginFrame(e, setup);
    if (e.work[0] == 0) e.DrawBackdrop(1);
    e.DrawPortraits();
    e.DrawTextWindow(e.currentLine);

    if (e.step == 0) {
        OpenBarrier(e, b);
    } else if (e.step == kDissolveStep) {
        return Dissolve(e, b);
    } else if (e.step >= EVENT_STEP_ENDING) {
        // No flag changes: the barrier keeps blocking and explains itself again on the next confirm.
        return storyframe::RunEnding(e, storyframe::Ending{.kind = storyframe::EndingKind::Replay});
    } else {
        for (const BarrierRun* run : {&b.joined, &b.notJoined})
            if (e.step >= run->first && e.step <= run->last) {
                StepNextLine(e, run->last, EVENT_STEP_ENDING, kNoJump);
                // StepNextLine may have changed e.step, so the other run is not tested against the
                // new value in the same frame.
                break;
            }
    }
    return EVENT_CONTINUE;
}

} // namespace floorone
