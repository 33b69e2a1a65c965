// Town scene 120, at the training ground: the speakers leave one by one, the talk resumes, three banner lines close
// it, and every character's growth is put back on max HP.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00120 {

using townframe::Shape;

constexpr int kTraining = 1;

// Slots 7 to 11 empty one at a time, 10 frames apart.
void LeaveOneByOne(CEvent& e) {
    if (e.frame % 10 == 0 && e.frame >= 10 && e.frame <= 50) e.SetPortrait(6 + e.frame / 10, 0);
}

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 200, .next = 201, .hideText = true},
    {.shape = Shape::Pause, .first = 201, .last = 201, .next = 220, .end = 110, .hook = LeaveOneByOne},
    {.shape = Shape::Dialogue, .first = 220, .last = 330, .next = 340, .hook = townframe::HoldBannerTimer},
    {.shape = Shape::Banner, .first = 340, .last = 360, .next = EVENT_STEP_ENDING + 360, .colour = kTraining},
};

constexpr townframe::TownScene kScene{.background = kTraining, .steps = kSteps};

// All of every character's growth goes to max HP, joined or not, and each is refilled.
void ResetGrowth(CEvent& e) {
    CParty* party = e.manager ? e.manager->party : nullptr;
    if (!party) return;
    for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id) {
        CCharacter* c = party->Character(id);
        if (!c) continue;
        constexpr int kAllHp[6] = {100, 0, 0, 0, 0, 0};
        for (int i = 0; i < 6; ++i)
            c->growthAlloc[i] = kAllHp[i];
        c->RecalcStats(1, 0, 0, 0, 0);
    }
}

class CEvent_00120 final : public CEvent {
public:
    CEvent_00120(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 120);
    }

    int Update() override {
        const int result = townframe::PlayTownScene(*this, kScene);
        // After the own flag, on the same last frame.
        if (result == EVENT_FINISHED) ResetGrowth(*this);
        return result;
    }
};

} // namespace event00120

std::unique_ptr<CEvent> MakeEvent_00120(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00120::CEvent_00120>(manager, x, y, number, param, slot);
}
