// The formation screen: two cursors pick formation slots whose characters trade places. The party bar and the reserve
// cards of the screen frame already show the formation; this screen adds the cursor rings, the swap flash and the
// message that keeps the front row from being left empty.
#include "menu/CMenu.h"

#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"

#include <utility>

namespace formation_screen {

// FormationState
constexpr int kChooseFirst = 0;
constexpr int kChooseSecond = 1;
constexpr int kFrontRowMessage = 10;

constexpr int kSlots = 12;
constexpr int kFrontSlots = 4;
constexpr int kCursorY = 940;
// The first cursor's rings stand still at this frame while the second one is chosen.
constexpr int kRestingFrame = 100;
constexpr double kTargetScale = 1.09;
constexpr int kSwapFlashFrames = 15;
// The message cannot be dismissed before this frame, so a held button does not skip it.
constexpr int kMessageFirstFrame = 10;
constexpr int kLineFrontRowMessage = 40;

bool IsSlot(int slot) {
    return slot >= 0 && slot < kSlots;
}

bool FrontRowEmpty(const CParty& party) {
    for (int slot = 0; slot < kFrontSlots; ++slot)
        if (party.formation[slot] != 0) return false;
    return true;
}

} // namespace formation_screen

void CMenu::DrawFormation() {
    using namespace formation_screen;
    CGameSystem& s = *system;
    const int r = themeColor[0], g = themeColor[1], b = themeColor[2];
    DrawScreenFrame();

    if (party) {
        party->DrawSlotCursor(kCursorY, r, g, b, slotCursor, 0,
                              formationState == kChooseFirst ? formationFrame : kRestingFrame, 0);
        if (formationState == kChooseSecond)
            party->DrawSlotCursorScaled(kCursorY, 255 - r, 255 - g, 255 - b, formationTarget, kTargetScale,
                                        formationFrame, 0);
    }

    if (effectTimer >= 1) {
        // Each ring grows over the first ten frames of the flash while it fades.
        const double scale =
            1.5 + CGameSystem::TweenReal(0.33, 10, TWEEN_EASE_OUT, 2.5, kSwapFlashFrames - effectTimer);
        plat::SetDrawBlendMode(plat::kBlendAdd, SaturateInt(20 * int64_t{effectTimer}));
        for (int slot : {swapFrom, swapTo})
            s.DrawRotatedImage(CGameSystem::SlotScreenX(slot), CGameSystem::SlotScreenY(slot), scale, 0.0,
                               s.systemImages[IMG_RECT_ORNAMENT2], 1, 0, 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 0);
    }

    if (formationState == kFrontRowMessage)
        s.DrawBanner(200, 540, s.frameCounter, r, g, b, 255, uidraw::Line(text, kLineFrontRowMessage));
}

void CMenu::UpdateFormation() {
    using namespace formation_screen;
    CGameSystem& s = *system;
    formationFrame = AddSaturate(formationFrame, 1);
    cursorFrame = AddSaturate(cursorFrame, 1);
    if (effectTimer >= 1) --effectTimer;
    if (!party) return;

    switch (formationState) {
    case kChooseFirst:
        if (s.IsTriggered(BUTTON_OK)) {
            // An empty slot may be the first pick: a character can be moved into it.
            s.frameCounter = 0;
            formationState = kChooseSecond;
            formationFrame = 0;
            formationTarget = slotCursor;
            s.PlaySystemSe(SE_DECISION);
        } else if (s.IsTriggered(BUTTON_CANCEL)) {
            if (FrontRowEmpty(*party)) {
                formationState = kFrontRowMessage;
                s.frameCounter = 0;
                s.PlaySystemSe(SE_ERROR);
                return;
            }
            screen = MENU_BAR;
            s.frameCounter = 0;
            slotCursor = 0;
            formationFrame = 0;
            s.PlaySystemSe(SE_CANCEL);
        } else {
            s.MoveFormationCursor(slotCursor, formationFrame);
        }
        break;

    case kChooseSecond:
        if (s.IsTriggered(BUTTON_OK)) {
            const int first = slotCursor, second = formationTarget;
            if (!IsSlot(first) || !IsSlot(second) || first == second ||
                (party->formation[first] == 0 && party->formation[second] == 0)) {
                s.PlaySystemSe(SE_ERROR);
                return;
            }
            swapFrom = first;
            swapTo = second;
            effectTimer = kSwapFlashFrames;
            std::swap(party->formation[first], party->formation[second]);
            slotCursor = second;
            s.frameCounter = 0;
            formationState = kChooseFirst;
            s.PlaySystemSe(SE_DECISION);
        } else if (s.IsTriggered(BUTTON_CANCEL)) {
            formationState = kChooseFirst;
            s.frameCounter = 0;
            formationTarget = 0;
            s.PlaySystemSe(SE_CANCEL);
        } else {
            s.MoveFormationCursor(formationTarget, formationFrame);
        }
        break;

    case kFrontRowMessage:
        if (s.frameCounter >= kMessageFirstFrame && (s.IsTriggered(BUTTON_OK) || s.IsTriggered(BUTTON_CANCEL))) {
            formationState = kChooseFirst;
            s.frameCounter = 0;
        }
        break;

    default:
        // Only the states above are ever set; anything else starts over at the first pick.
        formationState = kChooseFirst;
        break;
    }
}
