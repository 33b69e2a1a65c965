#include "events/markers/StairsMarker.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/markers/MarkerMessages.h"
#include "system/CGameSystem.h"

namespace markerstairs {

constexpr int kOpeningFrames = 20;
constexpr int kQuestionStep = 10;
constexpr int kClimbStep = 20;
constexpr int kDeclinedFrames = 20;
constexpr int kBannerX = 200, kBannerY = 540, kMenuY = 620;
// The question and the leaving question of the event's text; the answers of the party's text.
constexpr int kLineQuestion = 1, kLineLeaveDungeon = 2;
constexpr int kLineTake = 100, kLineStay = 101;

int DestinationFacing(int param) {
    const int digit = param % 10;
    if (digit == FACING_UP || digit == FACING_RIGHT || digit == FACING_DOWN || digit == FACING_LEFT) return digit;
    return FACING_RIGHT;
}

// Up from the first floor leads out of the dungeon instead of to another floor.
bool LeavesDungeon(const CEvent& e, int direction) {
    return direction < 0 && e.dungeon && e.dungeon->floorNo < 2;
}

void AskQuestion(CEvent& e, int direction) {
    CGameSystem& system = *e.system;
    const int line = LeavesDungeon(e, direction) ? kLineLeaveDungeon : kLineQuestion;
    markermsg::DrawThemeBanner(e, kBannerX, kBannerY, e.frame, e.Line(line));
    markermsg::DrawThemeChoice(
        e, kMenuY, {markermsg::PartyLine(e, kLineTake).c_str(), markermsg::PartyLine(e, kLineStay).c_str()});
    system.UpdateChoiceCursor(2);
    // Cancel is no answer here: only the second entry declines.
    if (e.frame < markermsg::kAnswerFrame || !system.IsTriggered(BUTTON_OK)) return;
    if (system.choiceCursor == 0) {
        markermsg::SetStep(e, kClimbStep);
        system.transitionStyle = 0;
        system.transitionCounter = TRANSITION_START;
        system.PlaySystemSe(SE_DECISION);
    } else {
        markermsg::SetStep(e, EVENT_STEP_ENDING);
        system.PlaySystemSe(SE_CANCEL);
    }
}

int ChangeFloor(CEvent& e, int direction) {
    CDungeon* dungeon = e.dungeon;
    if (!dungeon) return EVENT_FINISHED;
    if (LeavesDungeon(e, direction)) {
        dungeon->ReturnToTown();
        return EVENT_FINISHED;
    }
    dungeon->SaveAutomap(dungeon->dungeonNo, dungeon->floorNo);
    dungeon->floorNo += direction;
    // The cell is set before the floor is entered: gathering points keep away from it.
    dungeon->x = e.param / 10000;
    dungeon->y = e.param / 10 % 1000;
    dungeon->facing = DestinationFacing(e.param);
    dungeon->EnterFloor(dungeon->dungeonNo, dungeon->floorNo);
    return EVENT_FINISHED;
}

int RunStairs(CEvent& e, int direction) {
    markermsg::BeginMarkerFrame(e);
    if (!e.system) return EVENT_FINISHED;
    if (e.step == 0) {
        if (markermsg::WaitThenStep(e, kOpeningFrames, kQuestionStep)) e.system->choiceCursor = 0;
        return EVENT_CONTINUE;
    }
    if (e.step == kQuestionStep) {
        AskQuestion(e, direction);
        return EVENT_CONTINUE;
    }
    if (e.step == kClimbStep) {
        if (e.system->transitionCounter == TRANSITION_COVERED) return ChangeFloor(e, direction);
        return EVENT_CONTINUE;
    }
    if (e.step >= EVENT_STEP_ENDING && e.frame >= kDeclinedFrames) return EVENT_FINISHED;
    return EVENT_CONTINUE;
}

} // namespace markerstairs
