// Story event 03016 of dungeon 3, floor 1: the expedition ends in a violet glow and a white-out, and the party
// returns to the town. It arms town event 00136 and marks 03017 done.
#include "events/d03/StoryEvents_D03.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event03016 {

using namespace storyframe;

void Glow(CEvent& e) {
    int64_t strength = 0;
    if (e.step == 71) strength = int64_t{2} * e.frame;
    if (e.step >= 80) strength = 128;
    FillScreen(e, {200, 0, 255}, plat::kBlendAdd, strength, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    // This scene's particles stand behind the portraits.
    if (e.system) e.system->DrawSceneParticles(50, 50);
}

void Sparks(CEvent& e) {
    if (e.step < 71) return;
    for (int i = 0; i < 2; ++i)
        SpawnSpark(e, kViolet, kSpeedRangeB, kScaleB);
    if (e.step < 80) return;
    for (int i = 0; i < 5; ++i)
        SpawnOverlaySpark(
            e, {.colour = kViolet, .x = plat::Rand(1920) * 100, .y = 118800, .speed = 1000 + plat::Rand(kSpeedRangeB)});
}

void WhiteOut(CEvent& e) {
    const int f = e.frame;
    FillScreen(e, kWhite, plat::kBlendAdd, int64_t{8} * f, 0);
    FillScreen(e, {0, 0, 0}, plat::kBlendAlpha, int64_t{3} * (f - 30), 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (f >= 150) {
        if (e.system) {
            e.system->transitionStyle = 0;
            e.system->transitionCounter = TRANSITION_START;
        }
        GoTo(e, e.step + 1);
    }
}

// work[0]: 1 once the party has returned.
constexpr int kReturned = 0;

// Under black until the transition covers the screen; then the return to the town. The return runs once: a
// second call would advance the town's return counters again and lose the win streak.
void ReturnHome(CEvent& e) {
    FillScreen(e, {0, 0, 0}, plat::kBlendNone, 255, 0);
    LowerMusic(e, 2);
    if (!e.system || e.system->transitionCounter != TRANSITION_COVERED) return;
    if (e.manager) {
        e.manager->SetFlag(e.number, EVENT_FLAG_DONE);
        e.manager->SetFlag(136, EVENT_FLAG_ARMED);
        e.manager->SetFlag(3017, EVENT_FLAG_DONE);
    }
    CParty* party = e.manager && e.manager->party ? e.manager->party : e.system->party;
    if (party) std::copy(std::begin(party->formation), std::end(party->formation), party->formationBackup);
    if (e.dungeon) e.dungeon->ReturnToTown();
    StartMusic(e, BGM_TOWN);
    e.work[kReturned] = 1;
}

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11,
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .behindPortraits = Glow,
                               .overText = Sparks};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames), Dialogue(10, 70, 1), GotoAt(71, 60, 80), Dialogue(80, 80, 1), Call(81, WhiteOut),
    Call(82, ReturnHome),
};

class CEvent_03016 final : public CEvent {
public:
    CEvent_03016(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 3016);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        const int result = RunScript(*this, kScript);
        return work[kReturned] == 1 ? EVENT_FINISHED : result;
    }
};

} // namespace event03016

std::unique_ptr<CEvent> MakeEvent_03016(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event03016::CEvent_03016>(manager, x, y, number, param, slot);
}
