// Story event 01035 of dungeon 1, floor 1: dialogue of at most 18 lines, then the party receives an order credit;
// it opens town scene 108.
#include "events/d01/StoryEvents_D01.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/d01/FloorOneScenes.h"
#include "items/CItemData.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01035 {

using storyframe::Call;
using storyframe::CallThrough;
using storyframe::EndingRow;
using storyframe::Opening;

constexpr int kLastDialogueStep = 180;
constexpr int kGiftStep = 190;
constexpr int kNoticeY = 400;
// The gift's sounds: a chime, then the item sound with the system's own.
constexpr int kChimeFrame = 20;
constexpr int kItemSoundFrame = 54;
// Neither key closes the notice before this frame.
constexpr int kNoticeCloseFrame = 60;

void Dialogue(CEvent& e) {
    floorone::StepNextLine(e, kLastDialogueStep, kGiftStep, kGiftStep);
}

void Gift(CEvent& e) {
    if (!e.system) return;
    CGameSystem& s = *e.system;
    const int f = e.frame;
    if (f == 1 && s.itemData) s.itemData->AddItem(ITEM_ORDER_CREDIT, 1);
    if (f == kChimeFrame) s.PlaySe(e.sounds[1]);
    if (f == kItemSoundFrame) {
        s.PlaySe(e.sounds[0]);
        s.PlaySystemSe(SE_ITEM_GET);
    }
    const int zero[4] = {};
    const int* colour = e.dungeon ? e.dungeon->themeColor : zero;
    s.DrawItemGetNotice(kNoticeY, ITEM_ORDER_CREDIT, 1, 0, f, colour[0], colour[1], colour[2], colour[3], 255, 0);
    if (f < kNoticeCloseFrame) return;
    const bool ok = s.IsTriggered(BUTTON_OK) != 0;
    if (!ok && s.IsTriggered(BUTTON_CANCEL) == 0) return;
    storyframe::GoTo(e, EVENT_STEP_ENDING);
    s.PlaySystemSe(ok ? SE_DECISION : SE_CANCEL);
}

constexpr const char* kSounds[] = {"Content/se1/Event/00015.ogg", "Content/se1/Event/00026.ogg"};
constexpr storyframe::FrameSetup kSetup{
    .slotMask = storyframe::kSlots7To11, .background = storyframe::kFirstDungeonPicture, .sounds = kSounds};
constexpr storyframe::FlagWrite kWrites[] = {{.first = 108, .last = 108, .value = EVENT_FLAG_ARMED}};
constexpr storyframe::Ending kEnding{.writes = kWrites};

constexpr storyframe::ScriptRow kScript[] = {
    Opening(0, 10, storyframe::kOpeningFrames),
    CallThrough(10, kLastDialogueStep, Dialogue),
    Call(kGiftStep, Gift),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01035 final : public CEvent {
public:
    CEvent_01035(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1035);
    }

    int Update() override {
        storyframe::BeginFrame(*this, kSetup);
        storyframe::DrawFrame(*this, kSetup);
        return storyframe::RunScript(*this, kScript);
    }
};

} // namespace event01035

std::unique_ptr<CEvent> MakeEvent_01035(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01035::CEvent_01035>(manager, x, y, number, param, slot);
}
