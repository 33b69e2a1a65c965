// Story event 03013 of dungeon 3, floor 1: a talk and character 14's introduction; it joins on the first frame of
// the ending and takes the first empty formation entry. Only its own flag is written.
#include "events/d03/StoryEvents_D03.h"

#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <climits>
#include <iterator>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event03013 {

using namespace storyframe;

// Step 331 is an introduction that closes the event; the join itself waits for the ending.
void Introduce(CEvent& e) {
    RunIntroduction(e, 14, EVENT_STEP_ENDING + 331);
}

void JoinAndPlace(CEvent& e) {
    if (e.frame != 1) return;
    CParty* party = e.manager && e.manager->party ? e.manager->party : (e.system ? e.system->party : nullptr);
    if (!party) return;
    party->JoinCharacter(14);
    int* begin = std::begin(party->formation);
    int* end = std::end(party->formation);
    if (std::find(begin, end, 14) != end) return;
    int* empty = std::find(begin, end, 0);
    if (empty != end) *empty = 14;
}

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kCurrentDungeonPicture};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 330, 1),
    Call(331, Introduce),
    CallThrough(EVENT_STEP_ENDING, INT_MAX, JoinAndPlace),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_03013 final : public CEvent {
public:
    CEvent_03013(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 3013);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event03013

std::unique_ptr<CEvent> MakeEvent_03013(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event03013::CEvent_03013>(manager, x, y, number, param, slot);
}
