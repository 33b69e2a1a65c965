// Story event 04111 of dungeon 4, floor 2: speaker 113, a magic circle with a fountain of sparks, the battle, and
// character 13 joins.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/d04/Dungeon4Effects.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04111 {

using namespace storyframe;
using namespace dungeon4;

constexpr ExtraImage kImages[] = {{0, "Content/img1/Spell/MagicCircle02_SP1.png"}};

void CircleLayer(CEvent& e) {
    if (e.step == 151) DrawCircleBloom(e, {.target = 3, .rate = 10});
}

int FountainCount(int f) {
    return (100 - f) / 6 + 1;
}
constexpr Surge kFountain = {
    .emitter = Emitter::Fountain, .fountainSpeed = 40000, .count = FountainCount, .lastFrame = 89, .next = 170};
void Fountain(CEvent& e) {
    RunSurge(e, kFountain);
}

constexpr Colour kRings = {150, 50, 255};
constexpr HandOver kBattle = {
    .colour = kRings, .style = kIntroLong, .turningRings = true, .slotMaskAtHandOver = Slots({7, 8, 9, 10})};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .images = kImages,
                               .overText = CircleLayer};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Call, .frame = 1, .call = ResetCircleAngle},
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 1, .b = 113},
    {.step = 1, .kind = Row::Goto, .frame = 60, .a = 10},
    {.step = 10, .lastStep = 150, .kind = Row::Dialogue, .a = 150, .b = 1},
    {.step = 151, .kind = Row::Call, .call = Fountain},
    {.step = 170, .lastStep = 350, .kind = Row::Dialogue, .a = 350, .b = 1},
    {.step = 351, .kind = Row::BuildUp, .colour = kRings, .tint = kRings},
    {.step = 352, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 353, .kind = Row::Music, .frame = 1, .a = 204},
    {.step = 353, .kind = Row::Goto, .frame = 60, .a = 409},
    {.step = 409, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 13},
    {.step = 409, .kind = Row::Goto, .frame = 60, .a = 410},
    {.step = 410, .lastStep = 1110, .kind = Row::Dialogue, .a = 1110, .b = 1},
    {.step = 1111, .kind = Row::Join, .a = 13},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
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
