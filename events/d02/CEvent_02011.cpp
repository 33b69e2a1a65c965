// Story event 02011 of dungeon 2, floor 1: an enemy appears over the talk, the battle, a longer talk and two
// closing bands of text. It ends below the usual ending step, so nothing fades before it is gone; it arms town event
// 00134.
#include "events/d02/StoryEvents_D02.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "town/CTown.h"

#include <algorithm>
#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event02011 {

using namespace storyframe;

constexpr int kEnemyImage = 10;
constexpr ExtraImage kImages[] = {{kEnemyImage, "Content/img1/Enemy/06021.png"}};

void DrawEnemy(CEvent& e, int64_t alpha) {
    if (!e.system) return;
    plat::SetDrawBlendMode(plat::kBlendAlpha, static_cast<int>(std::clamp<int64_t>(alpha, 0, 255)));
    e.system->DrawRotatedImage(960, 356, 1.33, 0, e.images[kEnemyImage], 1, 0, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// Behind the portraits it fades in during step 22 and stays until the battle.
void EnemyBehind(CEvent& e) {
    if (e.step == 22) DrawEnemy(e, int64_t{8} * e.frame);
    if (e.step >= 23 && e.step <= 121) DrawEnemy(e, 255);
}

void EnemyInFrontAppears(CEvent& e) {
    DrawEnemy(e, int64_t{10} * e.frame);
}

void EnemyInFrontLeaves(CEvent& e) {
    DrawEnemy(e, int64_t{320} - int64_t{8} * e.frame);
}

// Two bands of text in the base's colour.
void Bands(CEvent& e) {
    if (!e.system || !e.system->town) return;
    const AttributeColor& c = e.system->town->facilityColors[FACILITY_BASE];
    e.StepNarration(530, 10, c.red, c.green, c.blue);
}

// Below the ending step: the band and the portraits keep their strength to the last frame.
constexpr FlagWrite kWrites[] = {{134, 134, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr FrameSetup kSetup = {.slotMask = Slots({7, 8, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .images = kImages,
                               .behindPortraits = EnemyBehind};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 20, 1),
    Call(21, EnemyInFrontAppears),
    GotoAt(21, 60, 22),
    Call(22, EnemyInFrontLeaves),
    GotoAt(22, 60, 30),
    Dialogue(30, 120, 1),
    HandOverRow(121, &kVioletBattle),
    MusicFade(122, 2, 59),
    FullMusic(122, 60, 202),
    EnableSlots(122, 60, kSlots7To11),
    GotoAt(122, 60, 210),
    BandTimerThrough(210, 510),
    Dialogue(210, 510, 10),
    CallThrough(520, 530, Bands),
    EndingRow(&kEnding, 540),
};

class CEvent_02011 final : public CEvent {
public:
    CEvent_02011(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 2011);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event02011

std::unique_ptr<CEvent> MakeEvent_02011(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event02011::CEvent_02011>(manager, x, y, number, param, slot);
}
