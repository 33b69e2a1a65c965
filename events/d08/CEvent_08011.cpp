// Story event 08011 of dungeon 8, floor 1: speakers 230 and 229, a white flash, the battle, and character 1 enters.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <climits>
#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08011 {

using namespace storyframe;

constexpr const char* kSounds[] = {"Content/se1/Event/00010.ogg"};

void Replace(CEvent& e) {
    e.SetPortrait(7, 229);
}
constexpr LightBurst kFlash = {.atPeak = Replace, .clearLineAtPeak = true, .sound = 0, .end = 160, .next = 70};
constexpr HandOver kBattle = OrnamentBattle(kViolet, true);

void BackFromBattle(CEvent& e) {
    FillScreen(e, {0, 0, 0}, plat::kBlendAlpha, 255 - int64_t{2} * e.frame);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (e.frame == 1 && e.system) e.system->PlayBgm(208);
    if (e.frame >= 60) {
        if (e.system) e.system->secondaryFrameCounter = 0;
        GoTo(e, 104);
    }
}

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true,
                               .sounds = kSounds};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 7, .b = 230},
    {.step = 1, .kind = Row::Goto, .frame = 60, .a = 10},
    {.step = 10, .lastStep = 50, .kind = Row::Dialogue, .a = 50, .b = 1},
    {.step = 51, .kind = Row::LightBurst, .lightBurst = &kFlash},
    {.step = 70, .lastStep = 100, .kind = Row::Dialogue, .a = 100, .b = 1},
    {.step = 101, .kind = Row::BuildUp, .colour = kViolet, .tint = kViolet},
    {.step = 102, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 103, .kind = Row::Call, .call = BackFromBattle},
    {.step = 104, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 1},
    {.step = 104, .kind = Row::SlotMask, .frame = 50, .a = Slots({7, 8, 9, 10, 11})},
    {.step = 104, .kind = Row::Goto, .frame = 50, .a = 140},
    {.step = 140, .lastStep = 300, .kind = Row::Dialogue, .a = 300, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_08011 final : public CEvent {
public:
    CEvent_08011(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 8011);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event08011

std::unique_ptr<CEvent> MakeEvent_08011(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event08011::CEvent_08011>(manager, x, y, number, param, slot);
}
