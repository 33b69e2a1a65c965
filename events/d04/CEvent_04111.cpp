// Story event 04111 of dungeon 4, floor 2: speaker 113, a magic circle with a fountain of sparks, the battle, and
// character 13 joins.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/d04/Dungeon4Effects.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04111 {

using namespace storyframe;
using namespace dungeon4;

constexpr ExtraImage kImages[] = {{0, "Content/img1/Spell/MagicCircle02_SP1.png"}};

// Step 151 is also the Fountain row, so the circle and the sparks run on the same frame count.
void CircleLayer(CEvent& e) {
    if (e.step == 151) DrawCircleBloom(e, {.target = 3, .rate = 10});
}

// 17 sparks at frame 1 (99 / 6 + 1), thinning to 2 at frame 89, the last frame on which RunSurge
// asks for a count.
int FountainCount(int f) {
    return (100 - f) / 6 + 1;
}
constexpr Surge kFountain = {
    .emitter = Emitter::Fountain, .fountainSpeed = 40000, .count = FountainCount, .lastFrame = 89, .next = 170};
void Fountain(CEvent& e) {
    RunSurge(e, kFountain);
}

// Shared by the build-up and the hand-over, so the rings keep one colour from step 351 into step
// 352.
constexpr Colour kRings = {150, 50, 255};
// The mask leaves out slot 11, which kSetup had switched on; character 13's portrait is put there
// later, at step 409.
constexpr HandOver kBattle = {
    .colour = kRings, .style = kIntroLong, .turningRings = true, .slotMaskAtHandOver = Slots({7, 8, 9, 10})};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .images = kImages,
                               .overText = CircleLayer};

// Step 151 moves on through kFountain.next, which has to name the Dialogue row at 170. Join sits
// at 1111, straight after the last talk step, and leads to the ending.
constexpr ScriptRow kScript[] = {
    CallAt(0, 1, ResetCircleAngle),
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 1, 113),
    GotoAt(1, 60, 10),
    Dialogue(10, 150, 1),
    Call(151, Fountain),
    Dialogue(170, 350, 1),
    BuildUp(351, kRings, kRings),
    HandOverRow(352, &kBattle),
    Music(353, 1, 204),
    GotoAt(353, 60, 409),
    Portrait(409, 1, 11, 13),
    GotoAt(409, 60, 410),
    Dialogue(410, 1110, 1),
    Join(1111, 13, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_04111 final : public CEvent {
public:
    CEvent_04111(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 4111);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event04111

std::unique_ptr<CEvent> MakeEvent_04111(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event04111::CEvent_04111>(manager, x, y, number, param, slot);
}
