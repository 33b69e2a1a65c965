// Sealed chest, marker 5: placed on the floor and read by the dungeon.
#include "events/markers/MarkerEvents.h"

#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/markers/MarkerMessages.h"
#include "items/CItemData.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <iterator>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00005 {

class CEvent_00005 final : public CEvent {
public:
    CEvent_00005(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 5);
    }

    int Update() override;

private:
    void DrawPanel();
    int UpdateChoice();
    void UpdateView();
    void UpdateOpening();
    void UpdateTakeHome();
    void Settle();
};

// The panel's steps keep the frame running among themselves, so the banner stays in place.
constexpr int kChoiceStep = 10;
constexpr int kViewStep = 20;
constexpr int kOpenStep = 100;
constexpr int kTakeHomeStep = 200;
constexpr int kOpenedSealedChest = 6;
// Rewards from this code up are money: the amount is the code minus the base.
constexpr int kRewardMoneyBase = 100000000;
constexpr int kBannerX = 200, kPanelY = 355, kBannerY = 270, kKeyCountY = 760, kItemBandY = 826;
constexpr int kLineBanner = 1, kLineView = 10, kLineOpen = 11, kLineTakeHome = 12, kLineLeave = 13;
constexpr int kChoiceCount = 4;
// The notice of a taken chest shows a heading instead of an item.
constexpr int kTakenChestItem = 10000;

void CEvent_00005::DrawPanel() {
    using namespace markermsg;
    DrawThemeBanner(*this, kBannerX, kBannerY, frame, Line(kLineBanner));
    DrawThemeChoice(
        *this, kPanelY,
        {Line(kLineView).c_str(), Line(kLineOpen).c_str(), Line(kLineTakeHome).c_str(), Line(kLineLeave).c_str()});
    CParty* party = system->party;
    const bool choosing = step == kChoiceStep;
    if (party) {
        party->DrawRewardQueue(0, kPanelY, choosing ? -1 : work[0], choosing ? 100 : work[1], ThemeRed(*this),
                               ThemeGreen(*this), ThemeBlue(*this), 255);
        party->DrawKeyCount(kKeyCountY, itemCount[ITEM_KEY], ThemeRed(*this), ThemeGreen(*this), ThemeBlue(*this));
    }
    if (!system->itemData) return;
    if (choosing) {
        system->itemData->DrawItemInfo(kItemBandY, 0, ThemeRed(*this), ThemeGreen(*this), ThemeBlue(*this), 0, 64);
        return;
    }
    // A money entry passes its code / 100 as well: an id past the item tables, whose band stays empty.
    int item = 0;
    if (party && work[0] >= 0 && work[0] < static_cast<int>(std::size(party->rewardQueue)))
        item = party->rewardQueue[work[0]] / 100;
    system->itemData->DrawItemInfo(kItemBandY, item, ThemeRed(*this), ThemeGreen(*this), ThemeBlue(*this), 0, 255);
}

int CEvent_00005::UpdateChoice() {
    DrawPanel();
    system->UpdateChoiceCursor(kChoiceCount);
    if (frame < markermsg::kAnswerFrame) return EVENT_CONTINUE;
    CParty* party = system->party;
    if (system->IsTriggered(BUTTON_OK)) {
        switch (system->choiceCursor) {
        case 0:
            step = kViewStep;
            system->PlaySystemSe(SE_DECISION);
            break;
        case 1: {
            const int keys = party ? party->openingChestKeys : 0;
            if (itemCount[ITEM_KEY] < keys) {
                // Too few keys: nothing is taken and the choice stays open.
                system->PlaySystemSe(SE_ERROR);
                break;
            }
            itemCount[ITEM_KEY] -= keys;
            step = kOpenStep;
            system->PlaySystemSe(SE_DECISION);
            break;
        }
        case 2:
            step = kTakeHomeStep;
            // The notice of the taken chest runs on the game's frame counter.
            system->frameCounter = 0;
            system->PlaySystemSe(SE_DECISION);
            break;
        default:
            // Left where it stands: the marker stays and asks again on the next step onto it.
            return EVENT_FINISHED;
        }
        return EVENT_CONTINUE;
    }
    if (system->IsTriggered(BUTTON_CANCEL)) {
        system->PlaySystemSe(SE_CANCEL);
        return EVENT_FINISHED;
    }
    return EVENT_CONTINUE;
}

void CEvent_00005::UpdateView() {
    work[1] = AddSaturate(work[1], 1);
    DrawPanel();
    const int length = system->party ? system->party->GetRewardQueueLength() : 0;
    if (length > 0) system->MoveCursorUpDown(work[0], length - 1, work[1]);
    if (system->IsTriggered(BUTTON_CANCEL)) {
        // The frame runs on, so OK answers at once back in the choice.
        step = kChoiceStep;
        system->PlaySystemSe(SE_CANCEL);
    }
}

void CEvent_00005::UpdateOpening() {
    work[2] = AddSaturate(work[2], 1);
    markermsg::PlayNoticeSounds(*this, work[2]);
    DrawPanel();
    CParty* party = system->party;
    const int head = party ? party->rewardQueue[0] : 0;
    if (head >= kRewardMoneyBase + 1)
        markermsg::DrawNotice(*this, 0, head - kRewardMoneyBase, work[2], markermsg::kNoticeSealedChestOpened);
    else
        markermsg::DrawNotice(*this, head / 100, head % 100, work[2], markermsg::kNoticeSealedChestOpened);
    if (work[2] < markermsg::kNoticeAnswerFrame || !system->IsTriggered(BUTTON_OK)) return;
    system->PlaySystemSe(SE_DECISION);
    if (party) party->PopReward();
    if (party && party->GetRewardQueueLength() > 0) {
        // The next reward's notice starts over, sounds included.
        work[2] = 0;
        return;
    }
    markermsg::SetStep(*this, EVENT_STEP_ENDING);
    if (party) party->sealedChests = AddSaturate(party->sealedChests, 1);
}

void CEvent_00005::UpdateTakeHome() {
    const int t = system->frameCounter;
    markermsg::PlayNoticeSounds(*this, t);
    DrawPanel();
    markermsg::DrawNotice(*this, kTakenChestItem, 1, t, markermsg::kNoticeSealedChest);
    if (t < markermsg::kNoticeAnswerFrame || !system->IsTriggered(BUTTON_OK)) return;
    markermsg::SetStep(*this, EVENT_STEP_ENDING);
    if (system->party) {
        system->party->sealedChests = AddSaturate(system->party->sealedChests, 1);
        system->party->AddChest(param);
    }
    system->PlaySystemSe(SE_DECISION);
}

void CEvent_00005::Settle() {
    if (!manager) return;
    manager->SetFlag(param / 100, EVENT_FLAG_DONE);
    markermsg::PlaceMarker(*manager, x, y, kOpenedSealedChest, 0);
}

int CEvent_00005::Update() {
    if (step == 0 && frame == 0) markermsg::LoadNoticeSounds(*this);
    markermsg::BeginMarkerFrame(*this);
    if (!system) return EVENT_FINISHED;
    switch (step) {
    case 0:
        if (frame >= markermsg::kPauseFrames) {
            if (system->party) system->party->FillRewardQueue(param);
            markermsg::SetStep(*this, kChoiceStep);
            system->choiceTimer = 0;
            system->choiceCursor = 0;
        }
        return EVENT_CONTINUE;
    case kChoiceStep:
        return UpdateChoice();
    case kViewStep:
        UpdateView();
        return EVENT_CONTINUE;
    case kOpenStep:
        UpdateOpening();
        return EVENT_CONTINUE;
    case kTakeHomeStep:
        UpdateTakeHome();
        return EVENT_CONTINUE;
    default:
        break;
    }
    if (step >= EVENT_STEP_ENDING && frame >= markermsg::kPauseFrames) {
        Settle();
        return EVENT_FINISHED_REMOVE_MARKER;
    }
    return EVENT_CONTINUE;
}

} // namespace event00005

std::unique_ptr<CEvent> MakeEvent_00005(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00005::CEvent_00005>(manager, x, y, number, param, slot);
}
