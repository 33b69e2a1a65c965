// Gathering point, marker 10: placed on the floor and read by the dungeon.
#include "events/markers/MarkerEvents.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/markers/MarkerMessages.h"
#include "items/CItemData.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00010 {

class CEvent_00010 final : public CEvent {
public:
    CEvent_00010(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 10);
    }

    int Update() override;
};

constexpr int kNoticeStep = 10;
// The gift: one of the first eight provisions, count 1.
constexpr int kFirstProvision = 701;
constexpr int kProvisionKinds = 8;

int CEvent_00010::Update() {
    if (step == 0 && frame == 0) markermsg::LoadNoticeSounds(*this);
    markermsg::BeginMarkerFrame(*this);
    if (step == 0) {
        if (frame < markermsg::kPauseFrames) return EVENT_CONTINUE;
        work[0] = kFirstProvision + plat::Rand(kProvisionKinds - 1);
        work[1] = 1;
        markermsg::SetStep(*this, kNoticeStep);
        if (system && system->itemData) system->itemData->AddItem(work[0], 1);
        return EVENT_CONTINUE;
    }
    if (step == kNoticeStep) {
        markermsg::PlayNoticeSounds(*this, frame);
        markermsg::DrawNotice(*this, work[0], work[1], frame, markermsg::kNoticeProvisions);
        if (markermsg::ConfirmOrCancel(*this, markermsg::kNoticeAnswerFrame, true) != markermsg::kNoAnswer)
            markermsg::SetStep(*this, EVENT_STEP_ENDING);
        return EVENT_CONTINUE;
    }
    // A point leaves nothing behind: no flag, no follow-up marker.
    if (step >= EVENT_STEP_ENDING && frame >= markermsg::kPauseFrames) return EVENT_FINISHED_REMOVE_MARKER;
    return EVENT_CONTINUE;
}

} // namespace event00010

std::unique_ptr<CEvent> MakeEvent_00010(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00010::CEvent_00010>(manager, x, y, number, param, slot);
}
