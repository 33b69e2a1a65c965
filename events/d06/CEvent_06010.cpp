// Story event 06010 of dungeon 6, floor 1: a title card, figures of speaker 227 struck down by orange shocks, a
// light burst and a fade; it arms the dungeon's other events.
#include "events/d06/StoryEvents_D06.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/d06/Dungeon6Effects.h"
#include "system/CGameSystem.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event06010 {

using namespace storyframe;
using namespace dungeon6;

constexpr const char* kSounds[] = {"Content/se1/Event/00011.ogg", "Content/se1/Event/00005.ogg"};

void ParticlesBehind(CEvent& e) {
    if (e.system) e.system->DrawSceneParticles(50, 50);
}

void Card(CEvent& e) {
    RunTitleCard(e, 300);
}

void ClearFigures(CEvent& e) {
    for (int slot = 0; slot <= 2; ++slot)
        e.SetPortrait(slot, 0);
}
void FirstShock(CEvent& e) {
    RunOrangeShock(e, ClearFigures, 80, 230);
}
void ClearFiguresMeetThirtyOne(CEvent& e) {
    ClearFigures(e);
    e.SetPortrait(11, 0);
    e.SetPortrait(7, 31);
}
void SecondShock(CEvent& e) {
    RunOrangeShock(e, ClearFiguresMeetThirtyOne, 100, 410);
}
void ClearRightFigures(CEvent& e) {
    for (int slot : {11, 10, 9})
        e.SetPortrait(slot, 0);
    e.currentLine = 0;
}
void ThirdShock(CEvent& e) {
    RunOrangeShock(e, ClearRightFigures, 100, 590);
}
constexpr LightBurst kBurst = {
    .colour = {255, 75, 0}, .atPeak = ClearRightFigures, .sound = 1, .end = 150, .next = 520};

constexpr FlagWrite kWrites[] = {
    {6011, 6011, EVENT_FLAG_ARMED}, {6110, 6111, EVENT_FLAG_ARMED}, {6210, 6212, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .sounds = kSounds,
                               .behindPortraits = ParticlesBehind};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .lastStep = 2, .kind = Row::Call, .call = Card},
    {.step = 3, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 13},
    {.step = 3, .kind = Row::Goto, .frame = 40, .a = 50},
    {.step = 50, .lastStep = 120, .kind = Row::Dialogue, .a = 120, .b = 1},
    {.step = 121, .kind = Row::StepFlash, .a = 120, .b = 122},
    {.step = 122, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 227},
    {.step = 122, .kind = Row::Portrait, .frame = 10, .a = 1, .b = 227},
    {.step = 122, .kind = Row::Portrait, .frame = 20, .a = 2, .b = 227},
    {.step = 122, .kind = Row::Goto, .frame = 60, .a = 210},
    {.step = 210, .lastStep = 210, .kind = Row::Dialogue, .a = 210, .b = 1},
    {.step = 211, .kind = Row::Call, .call = FirstShock},
    {.step = 230, .lastStep = 270, .kind = Row::Dialogue, .a = 270, .b = 1},
    {.step = 271, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 227},
    {.step = 271, .kind = Row::Portrait, .frame = 10, .a = 1, .b = 227},
    {.step = 271, .kind = Row::Portrait, .frame = 20, .a = 2, .b = 227},
    {.step = 271, .kind = Row::Goto, .frame = 60, .a = 290},
    {.step = 290, .lastStep = 370, .kind = Row::Dialogue, .a = 370, .b = 1},
    {.step = 371, .kind = Row::Call, .call = SecondShock},
    {.step = 410, .lastStep = 430, .kind = Row::Dialogue, .a = 430, .b = 1},
    {.step = 431, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 227},
    {.step = 431, .kind = Row::Portrait, .frame = 10, .a = 9, .b = 227},
    {.step = 431, .kind = Row::Goto, .frame = 60, .a = 450},
    {.step = 450, .lastStep = 490, .kind = Row::Dialogue, .a = 490, .b = 1},
    {.step = 491, .kind = Row::LightBurst, .lightBurst = &kBurst},
    {.step = 520, .lastStep = 520, .kind = Row::Dialogue, .a = 520, .b = 1},
    {.step = 521, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 227},
    {.step = 521, .kind = Row::Portrait, .frame = 10, .a = 10, .b = 227},
    {.step = 521, .kind = Row::Portrait, .frame = 20, .a = 9, .b = 227},
    {.step = 521, .kind = Row::Goto, .frame = 60, .a = 550},
    {.step = 550, .lastStep = 570, .kind = Row::Dialogue, .a = 570, .b = 1},
    {.step = 571, .kind = Row::Call, .call = ThirdShock},
    {.step = 590, .lastStep = 590, .kind = Row::Dialogue, .a = 590, .b = 1},
    {.step = 591, .kind = Row::StepFlash, .a = 240, .b = 710},
    {.step = 710, .lastStep = 810, .kind = Row::Dialogue, .a = 810, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
};

class CEvent_06010 final : public CEvent {
public:
    CEvent_06010(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 6010);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event06010

std::unique_ptr<CEvent> MakeEvent_06010(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event06010::CEvent_06010>(manager, x, y, number, param, slot);
}
