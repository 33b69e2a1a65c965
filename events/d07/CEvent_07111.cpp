// Story event 07111 of dungeon 7: figures swept away by a blue flash, the battle, character 22 joins, and character
// 35 comes after a black flash and leaves in a light burst.
#include "events/d07/StoryEvents_D07.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <climits>
#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event07111 {

using namespace storyframe;

constexpr const char* kSounds[] = {"Content/se1/Event/00015.ogg"};
constexpr HandOver kBattle = OrnamentBattle({40, 56, 220});

void BlueSweep(CEvent& e) {
    const int f = e.frame;
    if (f <= 60)
        FillScreen(e, {0, 128, 255}, plat::kBlendAdd, int64_t{2} * f);
    else if (f <= 90)
        FillScreen(e, kWhite, plat::kBlendAdd, 900 - int64_t{10} * f);
    if (f >= 57 && f <= 76 && e.system)
        for (int i = 0; i < 4; ++i) {
            const int x = plat::Rand(1920) * 100;
            const int speed = 10000 + plat::Rand(30000);
            const int turn = CGameSystem::RandomSigned(33);
            const int scale = 100 + plat::Rand(3200);
            const int scaleDivisor = 102 + plat::Rand(2);
            e.system->SpawnSceneParticle(x, 118800, 0, 128, 255, 0, 128, 255, speed, 110, -9000, turn, scale,
                                         scaleDivisor, 1200, -40, 1);
        }
    if (f == 60) {
        for (int slot : {10, 9, 8})
            e.SetPortrait(slot, 0);
        if (e.system) e.system->PlaySe(e.sounds[0]);
    }
    if (e.system) e.system->shakeRequest = f >= 61 && f <= 80 ? 80 - f : 0;
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (f >= 150) GoTo(e, 80);
}

void Leaves(CEvent& e) {
    e.SetPortrait(0, 0);
    e.currentLine = 0;
}
constexpr LightBurst kBurst = {.colour = {0, 150, 255}, .atPeak = Leaves, .end = 200, .next = 790};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true,
                               .sounds = kSounds};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 10, .b = 227},
    {.step = 1, .kind = Row::Portrait, .frame = 11, .a = 9, .b = 227},
    {.step = 1, .kind = Row::Portrait, .frame = 21, .a = 8, .b = 227},
    {.step = 1, .kind = Row::Portrait, .frame = 81, .a = 0, .b = 122},
    {.step = 1, .kind = Row::Goto, .frame = 141, .a = 20},
    {.step = 20, .lastStep = 20, .kind = Row::Dialogue, .a = 20, .b = 1},
    {.step = 21, .kind = Row::Call, .call = BlueSweep},
    {.step = 80, .lastStep = 90, .kind = Row::Dialogue, .a = 90, .b = 1},
    {.step = 91, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 1},
    {.step = 91, .kind = Row::Goto, .frame = 91, .a = 110},
    {.step = 110, .lastStep = 250, .kind = Row::Dialogue, .a = 250, .b = 1},
    {.step = 251, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 252, .kind = Row::Music, .frame = 1, .a = 207},
    {.step = 252, .kind = Row::Goto, .frame = 60, .a = 253},
    {.step = 253, .kind = Row::Portrait, .frame = 1, .a = 7, .b = 22},
    {.step = 253, .kind = Row::SlotMask, .frame = 1, .a = Slots({8, 9, 10, 11})},
    {.step = 253, .kind = Row::Goto, .frame = 90, .a = 310},
    {.step = 310, .lastStep = 690, .kind = Row::Dialogue, .a = 690, .b = 1},
    {.step = 691, .kind = Row::Join, .a = 22, .b = 1, .c = 1},
    {.step = 692, .kind = Row::StepFlash, .a = 180, .b = 693},
    {.step = 693, .kind = Row::Portrait, .frame = 61, .a = 0, .b = 35},
    {.step = 693, .kind = Row::Goto, .frame = 121, .a = 760},
    {.step = 760, .lastStep = 770, .kind = Row::Dialogue, .a = 770, .b = 1},
    {.step = 771, .kind = Row::LightBurst, .lightBurst = &kBurst},
    {.step = 790, .lastStep = 810, .kind = Row::Dialogue, .a = 810, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_07111 final : public CEvent {
public:
    CEvent_07111(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 7111);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event07111

std::unique_ptr<CEvent> MakeEvent_07111(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event07111::CEvent_07111>(manager, x, y, number, param, slot);
}
