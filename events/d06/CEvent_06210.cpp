// Story event 06210 of dungeon 6, floor 3: a scene on black; a violet strike removes a figure, three figures come
// in a light burst, are blown away by a stream of orange sparks and come back.
#include "events/d06/StoryEvents_D06.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event06210 {

using namespace storyframe;

constexpr const char* kSounds[] = {"Content/se1/Event/00014.ogg", "Content/se1/Event/00010.ogg",
                                   "Content/se1/Event/00005.ogg"};

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 11, 210, 120);
}

void VioletStrike(CEvent& e) {
    const int f = e.frame;
    if (f <= 4)
        for (int i = 0; i < 10; ++i)
            SpawnSpark(e, kViolet, 32000, {0, 3600});
    if (f == 1) {
        e.SetPortrait(2, 0);
        if (e.system) e.system->PlaySe(e.sounds[0]);
    }
    if (e.system) e.system->shakeRequest = f <= 11 ? 15 - f : 0;
    e.StepFade(90, 60, static_cast<int>(plat::GetColour(255, 255, 255)), 250, -16);
}

void FiguresArrive(CEvent& e) {
    for (int slot = 1; slot <= 3; ++slot)
        e.SetPortrait(slot, 227);
}
constexpr LightBurst kArrival = {
    .speedB = true, .scaleB = true, .atPeak = FiguresArrive, .sound = 1, .end = 150, .next = 120};
constexpr LightBurst kReturn = {
    .speedB = true, .scaleB = true, .atPeak = FiguresArrive, .sound = 1, .end = 150, .next = 180};

void OrangeGale(CEvent& e) {
    const int f = e.frame;
    if (f <= 99 && e.system)
        for (int i = 0; i < 2; ++i) {
            const int x = (1920 + plat::Rand(192)) * 100;
            const int y = plat::Rand(1080) * 100;
            const int speed = 6000 + plat::Rand(36000);
            const int turn = CGameSystem::RandomSigned(33);
            const int scale = 100 + plat::Rand(4800);
            const int scaleDivisor = 102 + plat::Rand(2);
            e.system->SpawnSceneParticle(x, y, 255, 100, 0, 255, 100, 0, speed, 112, 18000, turn, scale, scaleDivisor,
                                         1200, -40, 1);
        }
    if (f == 1) {
        for (int slot = 1; slot <= 3; ++slot)
            e.SetPortrait(slot, 0);
        if (e.system) {
            e.system->PlaySe(e.sounds[0]);
            e.system->PlaySe(e.sounds[2]);
        }
    }
    if (e.system) e.system->shakeRequest = f <= 39 ? (40 - f) / 2 : 0;
    e.StepFade(150, 60, static_cast<int>(plat::GetColour(255, 255, 255)), 300, -10);
}

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .sounds = kSounds,
                               .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    {.step = 10, .lastStep = 10, .kind = Row::Dialogue, .a = 10, .b = 1},
    {.step = 11, .kind = Row::StepFlash, .a = 120, .b = 12},
    {.step = 12, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 31},
    {.step = 12, .kind = Row::Portrait, .frame = 1, .a = 2, .b = 227},
    {.step = 12, .kind = Row::Goto, .frame = 60, .a = 70},
    {.step = 70, .lastStep = 70, .kind = Row::Dialogue, .a = 70, .b = 1},
    {.step = 71, .kind = Row::Call, .call = VioletStrike},
    {.step = 90, .lastStep = 90, .kind = Row::Dialogue, .a = 90, .b = 1},
    {.step = 91, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 131},
    {.step = 91, .kind = Row::Goto, .frame = 60, .a = 100},
    {.step = 100, .lastStep = 100, .kind = Row::Dialogue, .a = 100, .b = 1},
    {.step = 101, .kind = Row::LightBurst, .lightBurst = &kArrival},
    {.step = 120, .lastStep = 130, .kind = Row::Dialogue, .a = 130, .b = 1},
    {.step = 131, .kind = Row::Call, .call = OrangeGale},
    {.step = 150, .lastStep = 160, .kind = Row::Dialogue, .a = 160, .b = 1},
    {.step = 161, .kind = Row::LightBurst, .lightBurst = &kReturn},
    {.step = 180, .lastStep = 210, .kind = Row::Dialogue, .a = 210, .b = 1},
    {.step = 211, .kind = Row::StepFlash, .a = 240, .b = 270},
    {.step = 270, .lastStep = 320, .kind = Row::Dialogue, .a = 320, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_06210 final : public CEvent {
public:
    CEvent_06210(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 6210);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event06210

std::unique_ptr<CEvent> MakeEvent_06210(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event06210::CEvent_06210>(manager, x, y, number, param, slot);
}
