// Story event 04110 of dungeon 4, floor 2: a scene on black; speaker 113 enters, three magic circles open at the
// left, the right and the bottom with streams of coloured sparks, then character 13 enters.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/d04/Dungeon4Effects.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04110 {

using namespace storyframe;
using namespace dungeon4;

constexpr ExtraImage kImages[] = {{0, "Content/img1/Spell/MagicCircle02_SP1.png"}};

// 11 and 240 are steps of kScript: the first flash, and the last talk step before the closing
// flash at 241. They have to move with those rows.
void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 11, 240, 120);
}

// The circles, drawn over the text window.
void CircleLayer(CEvent& e) {
    // The side circles stand upright, 1 wide to 3 high, and mirror each other: 192 and 1920 - 192
    // = 1728. Each circle shares its step with the Call row that runs the matching sparks.
    if (e.step == 61) DrawCircleBloom(e, {.x = 192, .y = 432, .flat = false, .target = 3, .rate = 10});
    if (e.step == 81) DrawCircleBloom(e, {.x = 1728, .y = 432, .flat = false, .target = 3, .rate = 10});
    // Lying flat, it ends 4 wide by 4 / 3 high. work[0] isn't reset between circles, so each one
    // starts at the angle the one before it reached.
    if (e.step == 101) DrawCircleBloom(e, {.x = 960, .y = 756, .flat = true, .target = 4, .rate = 10});
}

// Integer division drops one spark every seven frames: 10 at frame 1, 1 at frame 69. Frame 70
// would give 0, which is why lastFrame is 69.
int SideCount(int f) {
    return 10 - f / 7;
}
// Starts at 13 and still gives 1 at frame 89 (13 - 12).
int FloorCount(int f) {
    return 13 - f / 7;
}
// next names the Dialogue row that follows the surge, here step 80; the other two surges pair with
// steps 100 and 120 in the same way.
constexpr Surge kLeft = {
    .emitter = Emitter::StreamLeft, .colour = {200, 100, 255}, .count = SideCount, .lastFrame = 69, .next = 80};
constexpr Surge kRight = {
    .emitter = Emitter::StreamRight, .colour = {100, 200, 255}, .count = SideCount, .lastFrame = 69, .next = 100};
constexpr Surge kBelow = {
    .emitter = Emitter::StreamBelow, .colour = {100, 255, 200}, .count = FloorCount, .lastFrame = 89, .next = 120};
void LeftSurge(CEvent& e) {
    RunSurge(e, kLeft);
}
void RightSurge(CEvent& e) {
    RunSurge(e, kRight);
}
void FloorSurge(CEvent& e) {
    RunSurge(e, kBelow);
}

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11,
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .images = kImages,
                               .behindPortraits = Curtain,
                               .overText = CircleLayer};

// The angle is reset at step 0, well before step 61 draws the first circle.
constexpr ScriptRow kScript[] = {
    CallAt(0, 1, ResetCircleAngle),
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 10, 1),
    StepFlash(11, 120, 59),
    Portrait(59, 1, 10, 113),
    GotoAt(59, 60, 60),
    Dialogue(60, 60, 1),
    Call(61, LeftSurge),
    Dialogue(80, 80, 1),
    Call(81, RightSurge),
    Dialogue(100, 100, 1),
    Call(101, FloorSurge),
    Dialogue(120, 120, 1),
    Portrait(121, 1, 1, 13),
    GotoAt(121, 60, 130),
    Dialogue(130, 240, 1),
    StepFlash(241, 240, 260),
    Dialogue(260, 400, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_04110 final : public CEvent {
public:
    CEvent_04110(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 4110);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event04110

std::unique_ptr<CEvent> MakeEvent_04110(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event04110::CEvent_04110>(manager, x, y, number, param, slot);
}
