// Menu screen 7: the provision slots. In town a slot is loaded from the stock and marked for automatic use at the next
// dungeon entry; in the dungeon a loaded slot is eaten once per expedition (the return to town gives the use back).
#include "menu/CMenu.h"

#include "items/CItemData.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "town/ScreenEffects.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace provisions_screen {

using uidraw::kWhite;
using uidraw::Line;
using uidraw::ResetDrawState;

// ProvisionScreenState
constexpr int kSlotList = 0;
// Entered with OK from the slot list, in the town only; it ends with a loaded slot or with Cancel.
constexpr int kStockList = 10;
// Reads no input and falls back to the slot list by itself after kEatingFrames updates.
constexpr int kEating = 21;

// Taken from the array itself, so resizing the party's slots carries through. provisionAuto is
// indexed by the same slot number and must be at least as long.
constexpr int kSlotCapacity = static_cast<int>(sizeof(CParty::provisions) / sizeof(CParty::provisions[0]));
// Pages times cells must cover the provision ids exactly: 4 x 20 = 80, for 701..780.
constexpr int kStockPages = 4;
constexpr int kStockCells = 20;
constexpr int kEatingFrames = 30;

// Menu.tsv lines.
constexpr int kLineHeading = 61;
constexpr int kLineEmpty = 62;
constexpr int kLineEaten = 63;
constexpr int kLineTownEmptyHint = 64;
constexpr int kLineTownFilledHint = 65;
constexpr int kLineDungeonReadyHint = 66;
constexpr int kLineDungeonEatenHint = 67;
constexpr int kLineDungeonEmptyHint = 68;
constexpr int kLineAutoHint = 69;

// Layout: rows step 39 pixels along the panel's 105-degree slant.
constexpr int kAngle = 105;
constexpr int kRowWidth = 720;
constexpr int kRowHeight = 36;
// Three more than kRowHeight, which leaves a narrow gap between rows.
constexpr int kRowStep = 39;
constexpr int kInfoY = 826;
constexpr int kStockY = 320;
// Shown in the info panel in place of the real id while a provision has not been seen.
constexpr int kNoItem = 9999;
constexpr int kEatingParticles = 80;
const uint32_t kGrey = plat::GetColour(85, 85, 85);
const uint32_t kDimHint = plat::GetColour(128, 128, 128);
const uint32_t kAutoHint = plat::GetColour(255, 128, 128);

// Every slot index stays inside the slot tables, however many slot items are held.
int SlotCount() {
    return ProvisionSlotsOpen(kSlotCapacity);
}

// Maps a stock page and cell to an item id: page 1, cell 5 is 701 + 20 + 5 = 726. Both inputs are
// clamped, so the result is a provision id and can index itemCount and itemSeen.
int StockItem(int page, int cell) {
    return ITEM_PROVISION_FIRST + kStockCells * std::clamp(page, 0, kStockPages - 1) +
           std::clamp(cell, 0, kStockCells - 1);
}

int EaseOut(int target, int duration, double exponent, int t) {
    return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, exponent, t);
}

// Frame counters saturate rather than wrap, so they can grow very large on a screen left open. The
// product is taken in 64 bits and then held to the int range.
int Times(int k, int t) {
    return SaturateInt(int64_t{k} * t);
}

// Blend mode and brightness stay set for later draws until they are changed or ResetDrawState is
// called.
void Blend(int mode, int param, int r, int g, int b) {
    plat::SetDrawBlendMode(mode, param);
    plat::SetDrawBright(r, g, b);
}

} // namespace provisions_screen

// Draws from back to front, timed by the counters UpdateProvisions advances: panelFrames[0] opens
// the page, cursorFrames[0] moves the slot highlight, index 1 serves the stock list and
// panelFrames[2] the eating flash.
void CMenu::DrawProvisions() {
    using namespace provisions_screen;
    CGameSystem& s = *system;
    const int* img = s.systemImages;
    const int r = themeColor[0], g = themeColor[1], b = themeColor[2], hue = themeColor[3];
    const int p0 = panelFrames[0], c0 = cursorFrames[0];
    const int p1 = panelFrames[1], c1 = cursorFrames[1], p2 = panelFrames[2];
    const int slots = SlotCount();

    DrawScreenFrame();

    // The dimming gains 12 a frame and stops at 128, on frame 11.
    s.FillBox(0, 0, 1920, 1080, plat::GetColour(0, 0, 0), plat::kBlendAlpha, std::min(128, Times(12, p0)));
    ResetDrawState();
    s.DrawRotatedImage(1340 - EaseOut(60, 20, 3.0, p0), 360, 1.0, 0.0, restDinner, 1, 0, 0);

    s.DrawGlowText(628 - EaseOut(120, 10, 3.0, p0), 388, kWhite, r, g, b, 128, Times(32, p0), 50, s.fonts[FONT_AA_54],
                   Line(text, kLineHeading));

    Blend(plat::kBlendAlpha, 200, r / 2, g / 2, b / 2);
    // The backing panel grows with the number of open slots: 6 slots give 6 x 39 + 12 = 246.
    s.DrawSlantedBand(496, 442, EaseOut(740, 8, 4.0, p0), slots * kRowStep + 12, kAngle, img[IMG_BOX_WHITE], 0);
    ResetDrawState();

    const int edge20 = s.fonts[FONT_EDGE_20], edge26 = s.fonts[FONT_EDGE_26];
    const bool inTown = origin == MENU_FROM_TOWN;
    int x = 504, y = 450;
    for (int j = 0; j < slots; ++j) {
        // A slot packs item id and remaining use into one number: 7011 is provision 701 ready to
        // eat, 7010 is 701 already eaten, and 0 is an empty slot.
        const int v = party ? party->provisions[j] : 0;
        const int id = v / 10, uses = v % 10;
        // Each row opens one frame after the one above it: row 0 counts from frame 2, row 5 from
        // frame 7.
        const int open = p0 - j - 2;
        const int w = EaseOut(kRowWidth, 8, 3.0, open);

        Blend(plat::kBlendAlpha, 170, 0, 0, 0);
        s.DrawSlantedBand(x, y, w, kRowHeight, kAngle, img[IMG_BOX_WHITE], 0);
        Blend(plat::kBlendAlpha, 255, r, g, b);
        // Only a slot with its use left gets the theme gradient; eaten and empty slots stay dark.
        if (uses == 1) s.DrawSlantedBand(x, y, w, kRowHeight, kAngle, img[IMG_GRADATION_W_LEFT], 0);
        Blend(plat::kBlendAlpha, Times(32, open), 255, 255, 255);

        // A nonzero value can only have come from a party, so party needs no further null check in
        // this branch.
        if (v != 0) {
            if (party->provisionAuto[j] > 0) {
                // A slot marked for automatic use turns its large mark and shows at full strength while the
                // other rows still fade in.
                plat::SetDrawBlendMode(plat::kBlendAdd, 255);
                s.DrawRotatedImage(x + 12, y + 18, 1.6, s.AnimPhase(360) * angles::kDegree, img[IMG_RECT_ORNAMENT6], 1,
                                   0, 0);
                ResetDrawState();
            }
            s.DrawRotatedImage(x + 12, y + 18, 0.8, 0.0, img[IMG_RECT_ORNAMENT6], 1, 0, 0);
            const std::u16string_view name = itemData ? Line(itemData->text, id) : std::u16string_view{};
            uidraw::DrawText(x + 26, y + 3, name, uses != 0 ? kWhite : kGrey, edge26);
            if (uses == 0)
                uidraw::DrawRightAligned(x + kRowWidth - 12, y + 9, Line(text, kLineEaten),
                                         plat::GetColour(r / 3, g / 3, b / 3), edge20);
        } else {
            uidraw::DrawText(x + 6, y + 3, Line(text, kLineEmpty), kGrey, edge26);
        }

        if (j == provisionCursor) {
            Blend(plat::kBlendAdd, 100, r, g, b);
            // The highlight shrinks onto the row. When the tweens reach their targets it starts at
            // x - 4, y - 3 and measures 729 by 42, a thin margin around the 720 by 36 row.
            s.DrawSlantedBand(x - 724 + EaseOut(720, 8, 3.0, c0), y - 23 + EaseOut(20, 8, 3.0, c0),
                              2169 - EaseOut(1440, 8, 3.0, c0), 82 - EaseOut(40, 8, 3.0, c0), kAngle,
                              img[IMG_BOX_WHITE], 0);
            plat::SetDrawBlendMode(plat::kBlendAdd, 200);
            s.DrawSlantedBand(x + kRowWidth, y, kRowWidth, kRowHeight, kAngle, img[IMG_GRADATION_W_RIGHT], 0);
            ResetDrawState();
            if (inTown) {
                uidraw::DrawText(x + 736, y + 3, Line(text, v == 0 ? kLineTownEmptyHint : kLineTownFilledHint), kWhite,
                                 edge26);
                // An eaten provision still gets this hint, since only its id decides whether it
                // can be marked.
                if (v != 0 && CParty::IsAutoUsableProvision(id))
                    s.DrawTextLines(x + 736, y + 37, kAutoHint, 1, edge20, Line(text, kLineAutoHint));
            } else if (origin == MENU_FROM_DUNGEON) {
                const int line = v == 0 ? kLineDungeonEmptyHint : uses == 0 ? kLineDungeonEatenHint : 0;
                if (line != 0)
                    s.DrawTextLines(x + 736, y + 3, kDimHint, 1, edge26, Line(text, line));
                else
                    s.DrawTextLines(x + 736, y + 3, kWhite, 1, edge26, Line(text, kLineDungeonReadyHint));
            }
        }
        // Moves x and y in place to the next row, so it has to stay the last step of the loop
        // body.
        CGameSystem::MovePolar(x, y, kRowStep, kAngle);
    }
    ResetDrawState();

    if (itemData) {
        if (provisionState == kSlotList || provisionState == kEating) {
            // Clamped again here, so drawing does not depend on an update having corrected the
            // cursor first.
            const int slot = std::clamp(provisionCursor, 0, slots - 1);
            const int id = party ? party->provisions[slot] / 10 : 0;
            itemData->DrawItemInfo(kInfoY, id, r, g, b, hue, Times(32, p0));
        } else if (provisionState == kStockList) {
            if (party) party->DrawProvisionPage(kStockY, stockPage, stockCursor, c1, r, g, b, Times(32, p1), 0, p1, 0);
            const int k = StockItem(stockPage, stockCursor);
            // An unseen provision keeps its name and data hidden behind kNoItem, in half-strength
            // theme colours.
            if (itemSeen[k] >= 1)
                itemData->DrawItemInfo(kInfoY, k, r, g, b, hue, 255);
            else
                itemData->DrawItemInfo(kInfoY, kNoItem, r / 2, g / 2, b / 2, hue, 255);
        }
        ResetDrawState();
    }

    if (provisionState == kEating) {
        // The counter is 1 on the first update after OK, so the burst is spawned once, provided
        // each update is drawn once.
        if (p2 == 1) {
            town_effects::SpawnRisingBurst(s, kEatingParticles, r, g, b);
        }
        // The white flash starts at 200 and loses 7 a frame, down to 4 on frame 28.
        s.FillBox(0, 0, 1920, 1080, kWhite, plat::kBlendAdd, 200 - Times(7, p2));
        ResetDrawState();
    }
}

void CMenu::UpdateProvisions() {
    using namespace provisions_screen;
    CGameSystem& s = *system;
    const int slots = SlotCount();
    // The cursors are brought into range before they index anything. This needs at least one open
    // slot, because std::clamp requires its upper bound not to be below its lower one.
    provisionCursor = std::clamp(provisionCursor, 0, slots - 1);
    stockPage = std::clamp(stockPage, 0, kStockPages - 1);
    stockCursor = std::clamp(stockCursor, 0, kStockCells - 1);
    if (!party) return;
    // Bound to the slot under the cursor at the start of the update. It does not follow
    // provisionCursor when Up or Down moves it below.
    int& slot = party->provisions[provisionCursor];

    switch (provisionState) {
    case kSlotList:
        cursorFrames[0] = AddSaturate(cursorFrames[0], 1);
        panelFrames[0] = AddSaturate(panelFrames[0], 1);
        if (s.IsTriggered(BUTTON_UP)) {
            provisionCursor = provisionCursor == 0 ? slots - 1 : provisionCursor - 1;
            cursorFrames[0] = 0;
            s.PlaySystemSe(SE_SELECT);
        } else if (s.IsTriggered(BUTTON_DOWN)) {
            provisionCursor = provisionCursor >= slots - 1 ? 0 : provisionCursor + 1;
            cursorFrames[0] = 0;
            s.PlaySystemSe(SE_SELECT);
        } else if (s.IsTriggered(BUTTON_OK)) {
            if (origin == MENU_FROM_TOWN) {
                // An empty slot may be chosen too: it is loaded from the stock.
                provisionState = kStockList;
                // Only the animation restarts; stockPage and stockCursor are kept, so the list
                // reopens where it was left.
                panelFrames[1] = cursorFrames[1] = 0;
                s.PlaySystemSe(SE_DECISION);
            } else if (slot > 0 && slot % 10 != 0) {
                // The eating step plays its sound on its first frame.
                provisionState = kEating;
                panelFrames[2] = 0;
                // Taking 1 from 7011 gives 7010: the use is gone but the id survives, so the
                // division on the next line still yields 701. The effect lands at once, and the
                // eating state that follows is only animation.
                slot -= 1;
                UseProvision(slot / 10);
            } else {
                s.PlaySystemSe(SE_ERROR);
            }
        } else if (s.IsTriggered(BUTTON_EXTRA1) && origin == MENU_FROM_TOWN) {
            // Auto-use is set only in the town; elsewhere Extra 1 is no button, and a Cancel with it still counts.
            if (slot == 0 || !CParty::IsAutoUsableProvision(slot / 10)) {
                // An empty slot, or a provision that cannot be used automatically, is refused and
                // its mark stays as it was.
                s.PlaySystemSe(SE_ERROR);
                return;
            }
            int& mark = party->provisionAuto[provisionCursor];
            mark = mark == 0 ? 1 : 0;
            s.PlaySystemSe(SE_DECISION);
        } else if (s.IsTriggered(BUTTON_CANCEL)) {
            screen = MENU_BAR;
            panelFrames[0] = cursorFrames[0] = 0;
            provisionCursor = 0;
            s.frameCounter = 0;
            s.PlaySystemSe(SE_CANCEL);
        }
        break;

    case kStockList: {
        cursorFrames[0] = AddSaturate(cursorFrames[0], 1);
        cursorFrames[1] = AddSaturate(cursorFrames[1], 1);
        panelFrames[0] = AddSaturate(panelFrames[0], 1);
        panelFrames[1] = AddSaturate(panelFrames[1], 1);
        const int item = StockItem(stockPage, stockCursor);
        if (s.IsTriggered(BUTTON_OK)) {
            // Checked before the old provision is returned, so reloading a slot with its own kind
            // needs another one in stock.
            if (itemCount[item] <= 0) {
                s.PlaySystemSe(SE_ERROR);
                return;
            }
            // The slot's provision goes back whole, whether or not its use was spent.
            const int old = slot / 10;
            // Returned before the new one is taken, so swapping like for like leaves the stock
            // unchanged: with one 701 in stock and 7010 in the slot, the count goes 1, 2, 1 and
            // the slot becomes 7011, ready again.
            if (slot >= 1 && old >= 1 && old < ITEM_ID_COUNT) itemCount[old] = AddSaturate(itemCount[old], 1);
            itemCount[item] -= 1;
            slot = item * 10 + 1;
            // The mark belonged to the previous provision, and the new one may not allow automatic
            // use, so it has to be set anew.
            party->provisionAuto[provisionCursor] = 0;
            provisionState = kSlotList;
            s.PlaySystemSe(SE_DECISION);
        } else if (s.IsTriggered(BUTTON_CANCEL)) {
            provisionState = kSlotList;
            s.PlaySystemSe(SE_CANCEL);
        } else {
            // Moves cell and page together; the highlight's frame counter is handed over with
            // them.
            s.MovePagedListCursor(stockCursor, stockPage, kStockPages, cursorFrames[1]);
        }
        break;
    }

    case kEating:
        panelFrames[2] = AddSaturate(panelFrames[2], 1);
        panelFrames[0] = AddSaturate(panelFrames[0], 1);
        panelFrames[1] = AddSaturate(panelFrames[1], 1);
        cursorFrames[0] = AddSaturate(cursorFrames[0], 1);
        cursorFrames[1] = AddSaturate(cursorFrames[1], 1);
        // The counter was zeroed on OK and has just been raised, so the sound plays on the first
        // eating update only.
        if (panelFrames[2] == 1) s.PlaySystemSe(SE_REST);
        // With 30 frames, the 30th update returns to the slot list, where input is read again.
        if (panelFrames[2] >= kEatingFrames) provisionState = kSlotList;
        break;

    default:
        // Only the steps above are ever set; anything else goes back to the slot list.
        provisionState = kSlotList;
        break;
    }
}
