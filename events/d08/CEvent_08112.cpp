// Story event 08112 of dungeon 8, floor 2: speakers 211 and 212 come in on the left and leave in a white flash; a
// second flash empties slot 11.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08112 {

using namespace storyframe;

void ParticlesBehind(CEvent& e) {
    if (e.system) e.system->DrawSceneParticles(50, 50);
}

constexpr const char* kSounds[] = {"Content/se1/Event/00010.ogg"};
constexpr Colour kGreen = {0, 255, 175};

void FirstLeave(CEvent& e) {
    e.SetPortrait(1, 0);
    e.SetPortrait(2, 0);
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0);
}
void SecondLeave(CEvent& e) {
    e.SetPortrait(11, 0);
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
}
constexpr LightBurst kFirst = {
    .colour = kGreen, .atPeak = FirstLeave, .clearLineAtPeak = true, .sound = 0, .end = 160, .next = 200};
constexpr LightBurst kSecond = {
    .colour = kGreen, .atPeak = SecondLeave, .clearLineAtPeak = true, .sound = 0, .end = 160, .next = 650};

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .sounds = kSounds,
                               .behindPortraits = ParticlesBehind};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    {.step = 10, .lastStep = 40, .kind = Row::Dialogue, .a = 40, .b = 1},
    {.step = 41, .kind = Row::StepFlash, .a = 120, .b = 90},
    {.step = 90, .lastStep = 90, .kind = Row::Dialogue, .a = 90, .b = 1},
    {.step = 91, .kind = Row::Portrait, .frame = 1, .a = 1, .b = 211},
    {.step = 91, .kind = Row::Portrait, .frame = 11, .a = 2, .b = 212},
    {.step = 91, .kind = Row::Goto, .frame = 71, .a = 100},
    {.step = 100, .lastStep = 150, .kind = Row::Dialogue, .a = 150, .b = 1},
    {.step = 151, .kind = Row::LightBurst, .lightBurst = &kFirst},
    {.step = 200, .lastStep = 600, .kind = Row::Dialogue, .a = 600, .b = 1},
    {.step = 601, .kind = Row::LightBurst, .lightBurst = &kSecond},
    {.step = 650, .lastStep = 720, .kind = Row::Dialogue, .a = 720, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_08112 final : public CEvent {
public:
    CEvent_08112(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 8112);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event08112

std::unique_ptr<CEvent> MakeEvent_08112(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event08112::CEvent_08112>(manager, x, y, number, param, slot);
}
