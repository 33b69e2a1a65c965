// Story event 07211 of dungeon 7: character 1 speaks, a light burst brings character 35, a white glow, the battle,
// and character 35 joins. It arms town event 00148.
#include "events/d07/StoryEvents_D07.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <climits>
#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event07211 {

using namespace storyframe;

void Arrives(CEvent& e) {
    e.SetPortrait(0, 35);
    e.currentLine = 0;
}
constexpr LightBurst kBurst = {.atPeak = Arrives, .end = 160, .next = 50};

void WhiteGlow(CEvent& e) {
    const int f = e.frame;
    if (f <= 89) SpawnRisingSparks(e, 2, f);
    FillScreen(e, kWhite, plat::kBlendAdd, int64_t{6} * f);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (f == 1 && e.system) e.system->PlaySe(e.system->seHandles[SE_BOSS_ENCOUNT]);
    if (f >= 90) GoTo(e, 251);
}

void WhiteCover(CEvent& e) {
    FillScreen(e, kWhite, plat::kBlendNone, 255);
}
constexpr HandOver kBattle = {.style = kIntroLong, .flash = false};
constexpr FlagWrite kWrites[] = {{148, 148, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 1},
    {.step = 1, .kind = Row::Goto, .frame = 90, .a = 10},
    {.step = 10, .lastStep = 30, .kind = Row::Dialogue, .a = 30, .b = 1},
    {.step = 31, .kind = Row::LightBurst, .lightBurst = &kBurst},
    {.step = 50, .lastStep = 220, .kind = Row::Dialogue, .a = 220, .b = 1},
    {.step = 221, .kind = Row::Call, .call = WhiteGlow},
    {.step = 251, .kind = Row::Call, .call = WhiteCover},
    {.step = 251, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 252, .kind = Row::Music, .frame = 1, .a = 207},
    {.step = 252, .kind = Row::Goto, .frame = 60, .a = 253},
    {.step = 253, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 1},
    {.step = 253, .kind = Row::SlotMask, .frame = 1, .a = Slots({8, 9, 10, 11})},
    {.step = 253, .kind = Row::Goto, .frame = 90, .a = 310},
    {.step = 310, .lastStep = 320, .kind = Row::Dialogue, .a = 320, .b = 1},
    {.step = 321, .kind = Row::Portrait, .frame = 1, .a = 7, .b = 35},
    {.step = 321, .kind = Row::Goto, .frame = 90, .a = 330},
    {.step = 330, .lastStep = 860, .kind = Row::Dialogue, .a = 860, .b = 1},
    {.step = 861, .kind = Row::Join, .a = 35, .c = 1},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
};

class CEvent_07211 final : public CEvent {
public:
    CEvent_07211(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 7211);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event07211

std::unique_ptr<CEvent> MakeEvent_07211(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event07211::CEvent_07211>(manager, x, y, number, param, slot);
}
