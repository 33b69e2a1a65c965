// Treasure chest, marker 3: placed on the floor and read by the dungeon.
#include "events/markers/MarkerEvents.h"

#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/markers/ChestContents.h"
#include "events/markers/MarkerMessages.h"
#include "items/CItemData.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00003 {

class CEvent_00003 final : public CEvent {
public:
    CEvent_00003(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 3);
    }

    int Update() override;
};

constexpr int kNoticeStep = 10;
constexpr int kOpenedChest = 4;

int CEvent_00003::Update() {
    if (step == 0 && frame == 0) markermsg::LoadNoticeSounds(*this);
    markermsg::BeginMarkerFrame(*this);
    if (step == 0) {
        if (frame < markermsg::kPauseFrames) return EVENT_CONTINUE;
        const chestcontents::ChestContent content = chestcontents::LookupChest(param);
        work[0] = content.item;
        work[1] = content.count;
        markermsg::SetStep(*this, kNoticeStep);
        // Paid as the notice opens; the chest counts as opened only once it closes.
        if (content.item >= 1) {
            if (system && system->itemData) system->itemData->AddItem(content.item, content.count);
        } else if (system && system->party) {
            system->party->AddMoney(content.count);
        }
        return EVENT_CONTINUE;
    }
    if (step == kNoticeStep) {
        markermsg::PlayNoticeSounds(*this, frame);
        markermsg::DrawNotice(*this, work[0], work[1], frame, markermsg::kNoticeChest);
        if (markermsg::ConfirmOrCancel(*this, markermsg::kNoticeAnswerFrame, true) != markermsg::kNoAnswer)
            markermsg::SetStep(*this, EVENT_STEP_ENDING);
        return EVENT_CONTINUE;
    }
    if (step >= EVENT_STEP_ENDING && frame >= markermsg::kPauseFrames) {
        if (system && system->party) system->party->chestsOpened = AddSaturate(system->party->chestsOpened, 1);
        if (manager) {
            manager->SetFlag(param, EVENT_FLAG_DONE);
            // The chest still holds its own slot, so the opened one lands in another.
            markermsg::PlaceMarker(*manager, x, y, kOpenedChest, 0);
        }
        return EVENT_FINISHED_REMOVE_MARKER;
    }
    return EVENT_CONTINUE;
}

} // namespace event00003

std::unique_ptr<CEvent> MakeEvent_00003(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00003::CEvent_00003>(manager, x, y, number, param, slot);
}
