// The options page: fourteen rows of settings, the key-configuration grid with its key and joypad capture and the
// reset to the default bindings, and the return from play to the title. The title scene runs the same page, so
// every way out leaves optionsState at OPTIONS_LIST and the next entry needs no preparation.
//
// The options file is written when the list is left or the return to the title is confirmed, the key file when the
// grid is left; nothing else on this page writes to disk.
#include "menu/CMenu.h"
#include "system/CapturableKeys.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "title/CTitle.h"
#include "town/CTown.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace options_screen {

using uidraw::kWhite;
using uidraw::Line;
using uidraw::ResetDrawState;

constexpr int kRowCount = 14;
constexpr int kRowKeys = 6;
constexpr int kRowToTitle = 13;
constexpr int kRowWindowMode = 10;
constexpr int kRowControlMode = 3;

// Grid cells are column * 10 + row; row 8 of either column is the reset.
constexpr int kGridResetRow = 8;
constexpr int kButtonCount = 8;
// Input is ignored while the grid is this young, so the press that ended a capture does not act on it too.
constexpr int kGridLockFrames = 12;
// A capture reads nothing before this frame, so the OK that started it is not taken as the new key.
constexpr int kCaptureStartFrame = 16;
constexpr int kToTitleFrames = 60;
constexpr int kEscapeKey = 1;

// One settings row: the field it changes, its range 0..max, the step of Left and Right, and whether it wraps
// around (else it holds at the ends). Rows without a field ignore Left and Right.
struct Setting {
    int CGameSystem::*field;
    int max;
    int step;
    bool wraps;
};
constexpr Setting kSettings[kRowCount] = {
    {&CGameSystem::windowSizeIndex, 5, 1, true},
    {&CGameSystem::bgmVolume, 255, 5, false},
    {&CGameSystem::seVolume, 255, 5, false},
    {&CGameSystem::dungeonControlMode, 2, 1, true},
    {&CGameSystem::battleSpeedUp, 1, 1, true},
    {&CGameSystem::language, 1, 1, true},
    {nullptr, 0, 0, false}, // the key grid
    {&CGameSystem::runInBackground, 1, 1, true},
    {&CGameSystem::hideEnemyDetails, 1, 1, true},
    {&CGameSystem::skipHitStop, 1, 1, true},
    {&CGameSystem::windowMode, 1, 1, true},
    {&CGameSystem::waitVSync, 1, 1, true},
    {&CGameSystem::autoAdvanceBattle, 1, 1, true},
    {nullptr, 0, 0, false}, // the return to the title
};

using capturable_keys::kKeys;

// The fixed keys shown beside the first six buttons: the arrows, Return and Escape.
constexpr int kFixedKeys[6] = {200, 208, 205, 203, 28, 1};

// Event flags deciding the autosave of a return to the title.
constexpr int kFlagFirstEventDone = 1029;
constexpr int kFlagSpriteSwapped = 2112;
constexpr int kFlagSpriteRestored = 3016;

// Menu.tsv and Party.tsv lines of the page.
constexpr int kLineHeaderFixed = 167;
constexpr int kLineHeaderKeyboard = 168;
constexpr int kLineHeaderPad = 169;
constexpr int kLineButtonLabels = 170;
constexpr int kLineResetDone = 184;
constexpr int kLineResetQuestion = 185;
constexpr int kLineResetRow = 186;
constexpr int kLinePadPrompt = 187;
constexpr int kLineKeyPrompt = 188;
constexpr int kPartyLineRestore = 100;
constexpr int kPartyLineKeep = 101;

// Geometry of the grid: row i starts 44 pixels further along 105 degrees than row i - 1.
constexpr int kGridX = 824;
constexpr int kGridY = 334;
constexpr int kGridRowStep = 44;
constexpr int kGridAngle = 105;
constexpr int kBandLength = 36;

int Flag(const CGameSystem& s, int flag) {
    if (!s.eventManager || flag < 0 || flag >= CEventManager::FLAG_COUNT) return 0;
    return s.eventManager->flags[flag];
}

// Left (-1) or Right (+1) on a settings row.
void StepSetting(CGameSystem& s, const Setting& row, int direction) {
    int& value = s.*row.field;
    const int next = std::clamp(value, 0, row.max) + direction * row.step;
    if (row.wraps)
        value = next > row.max ? 0 : (next < 0 ? row.max : next);
    else
        value = std::clamp(next, 0, row.max);
}

// Gives row `row` the value `value` of one binding field; another button holding that value takes the old one, so
// no two buttons ever share a key or a joypad button.
void Rebind(KeyBinding (&bindings)[kButtonCount], int row, int KeyBinding::*field, int value) {
    const int old = bindings[row].*field;
    if (value == old) return;
    for (int j = 0; j < kButtonCount; ++j) {
        if (j != row && bindings[j].*field == value) {
            bindings[j].*field = old;
            break;
        }
    }
    bindings[row].*field = value;
}

// The first capturable key held, or 0.
int HeldCapturableKey() {
    for (uint8_t code : kKeys)
        if (plat::KeyDown(code) != 0) return code;
    return 0;
}

// The lowest button of joypad 1 held, as a single-bit mask, or 0.
int HeldPadButton() {
    const uint32_t state = plat::GetJoypadState(1);
    return state == 0 ? 0 : static_cast<int>(state & (~state + 1u));
}

// Blend amount k * (t - start), between 0 and cap.
int Ramp(int k, int t, int start, int cap) {
    return std::clamp(uidraw::Ramp(k, int64_t{t} - start, cap), 0, cap);
}

// A grid cell: the band keeps still while the screen shakes.
void Band(CGameSystem& s, int x, int y, int width, int length, int r, int g, int b, int alpha) {
    plat::SetDrawBright(r, g, b);
    plat::SetDrawBlendMode(plat::kBlendAlpha, alpha);
    s.DrawSlantedBand(x, y, width, length, kGridAngle, s.systemImages[IMG_BOX_WHITE], 0);
    ResetDrawState();
}

} // namespace options_screen

bool CMenu::IsCapturableKey(int scanCode) {
    return capturable_keys::IsCapturable(scanCode);
}

void CMenu::UpdateOptions() {
    using namespace options_screen;
    CGameSystem& s = *system;
    int& row = optionCursors[0];
    int& cell = optionCursors[1];

    switch (optionsState) {
    case OPTIONS_LIST: {
        cursorFrames[0] = AddSaturate(cursorFrames[0], 1);
        panelFrames[0] = AddSaturate(panelFrames[0], 1);
        row = std::clamp(row, 0, kRowCount - 1);
        if (s.IsTriggered(BUTTON_UP) || s.IsTriggered(BUTTON_DOWN)) {
            row =
                s.IsTriggered(BUTTON_UP) ? (row == 0 ? kRowCount - 1 : row - 1) : (row == kRowCount - 1 ? 0 : row + 1);
            cursorFrames[0] = 0;
            s.PlaySystemSe(SE_SELECT);
        } else if (s.IsTriggered(BUTTON_LEFT) || s.IsTriggered(BUTTON_RIGHT)) {
            const Setting& setting = kSettings[row];
            if (!setting.field) return;
            StepSetting(s, setting, s.IsTriggered(BUTTON_RIGHT) ? 1 : -1);
            if (row == kRowWindowMode) plat::SetWindowMode(s.windowMode == 1);
            s.PlaySystemSe(SE_DECISION);
        } else if (s.IsTriggered(BUTTON_OK) && row == kRowKeys) {
            optionsState = OPTIONS_KEYS;
            panelFrames[1] = 0;
            cursorFrames[1] = 0;
            cell = 0;
            s.PlaySystemSe(SE_DECISION);
        } else if (s.IsTriggered(BUTTON_OK) && row == kRowToTitle) {
            if (s.scene == SCENE_TITLE || origin == MENU_FROM_BATTLE) {
                s.PlaySystemSe(SE_ERROR);
                return;
            }
            const bool storyHoldsSprite =
                Flag(s, kFlagFirstEventDone) < EVENT_FLAG_DONE ||
                (Flag(s, kFlagSpriteSwapped) >= EVENT_FLAG_DONE && Flag(s, kFlagSpriteRestored) < EVENT_FLAG_DONE);
            if (storyHoldsSprite) {
                // A story event may have swapped the walking sprite; the title must not carry it into the next game.
                if (dungeon) dungeon->LoadOwnPartySprite();
            } else if (origin == MENU_FROM_TOWN) {
                if (s.SaveGame(CGameSystem::AUTOSAVE_SLOT)) s.WriteSlotHeader(CGameSystem::AUTOSAVE_SLOT);
            }
            s.SaveOptions(0);
            optionsState = OPTIONS_TO_TITLE;
            if (town) town->hubState = 0;
            panelFrames[1] = 0;
            s.PlaySystemSe(SE_DECISION);
        } else if (s.IsTriggered(BUTTON_CANCEL)) {
            s.SaveOptions(0);
            if (s.scene == SCENE_TITLE) {
                if (s.title) s.title->state = TITLE_MENU;
            } else {
                screen = MENU_BAR;
            }
            panelFrames[0] = 0;
            cursorFrames[0] = 0;
            row = 0;
            s.frameCounter = 0;
            s.PlaySystemSe(SE_CANCEL);
        }
        return;
    }

    case OPTIONS_TO_TITLE:
        cursorFrames[0] = AddSaturate(cursorFrames[0], 1);
        panelFrames[0] = AddSaturate(panelFrames[0], 1);
        panelFrames[1] = AddSaturate(panelFrames[1], 1);
        s.bgmPercent = std::max(0, s.bgmPercent - 1);
        if (panelFrames[1] < kToTitleFrames) return;
        s.bgmPercent = 100;
        s.PlayBgm(BGM_TITLE);
        row = 0;
        panelFrames[1] = 0;
        panelFrames[0] = 0;
        cursorFrames[0] = 0;
        optionsState = OPTIONS_LIST;
        screen = MENU_BAR;
        s.frameCounter = 0;
        barCursor = 0;
        if (town) town->hubCursor = 0;
        s.scene = SCENE_TITLE;
        if (CTitle* title = s.title) {
            title->state = TITLE_INTRO;
            title->stateFrame = 0;
            title->highlightTimer = 0;
            title->menuCursor = 2;
            title->selectedSlot = 1;
            title->listTimer = 0;
        }
        return;

    case OPTIONS_KEYS:
    case OPTIONS_KEY_CAPTURE:
    case OPTIONS_PAD_CAPTURE:
    case OPTIONS_RESET_ASK:
    case OPTIONS_RESET_DONE:
        break;

    default:
        // Not a state of the page: show the list again.
        optionsState = OPTIONS_LIST;
        return;
    }

    // The grid and its dialogs.
    cursorFrames[0] = AddSaturate(cursorFrames[0], 1);
    panelFrames[0] = AddSaturate(panelFrames[0], 1);
    cursorFrames[1] = AddSaturate(cursorFrames[1], 1);
    panelFrames[1] = AddSaturate(panelFrames[1], 1);
    const int column = cell / 10 == 1 ? 1 : 0;
    const int gridRow = std::clamp(cell % 10, 0, kGridResetRow);
    KeyBinding(&bindings)[kButtonCount] = s.keyBindings;

    switch (optionsState) {
    case OPTIONS_KEYS:
        if (panelFrames[1] < kGridLockFrames) return;
        if (s.IsTriggered(BUTTON_UP) || s.IsTriggered(BUTTON_DOWN)) {
            const int r = s.IsTriggered(BUTTON_UP) ? (gridRow == 0 ? kGridResetRow : gridRow - 1)
                                                   : (gridRow == kGridResetRow ? 0 : gridRow + 1);
            cell = column * 10 + r;
            cursorFrames[1] = 0;
            s.PlaySystemSe(SE_SELECT);
        } else if (s.IsTriggered(BUTTON_LEFT) || s.IsTriggered(BUTTON_RIGHT)) {
            cell = (1 - column) * 10 + gridRow;
            cursorFrames[1] = 0;
            s.PlaySystemSe(SE_SELECT);
        } else if (s.IsTriggered(BUTTON_OK)) {
            if (gridRow == kGridResetRow) {
                optionsState = OPTIONS_RESET_ASK;
                s.frameCounter = 0;
                panelFrames[2] = 0;
                cursorFrames[2] = 0;
                s.choiceCursor = 1; // keep
                s.PlaySystemSe(SE_ERROR);
            } else if (column == 0) {
                optionsState = OPTIONS_KEY_CAPTURE;
                panelFrames[2] = 0;
                s.PlaySystemSe(SE_DECISION);
            } else if (plat::GetJoypadCount() > 0) {
                optionsState = OPTIONS_PAD_CAPTURE;
                panelFrames[2] = 0;
                s.PlaySystemSe(SE_DECISION);
            } else {
                s.PlaySystemSe(SE_ERROR);
            }
        } else if (s.IsTriggered(BUTTON_CANCEL)) {
            optionsState = OPTIONS_LIST;
            s.SaveKeyConfig(0);
            s.PlaySystemSe(SE_CANCEL);
        }
        return;

    case OPTIONS_KEY_CAPTURE:
    case OPTIONS_PAD_CAPTURE: {
        panelFrames[2] = AddSaturate(panelFrames[2], 1);
        if (panelFrames[2] < kCaptureStartFrame) return;
        if (plat::KeyDown(kEscapeKey) != 0) {
            s.PlaySystemSe(SE_CANCEL);
        } else {
            const bool pad = optionsState == OPTIONS_PAD_CAPTURE;
            const int value = pad ? HeldPadButton() : HeldCapturableKey();
            if (value == 0) return;
            // The reset row takes no binding; its cell never starts a capture.
            if (gridRow < kButtonCount)
                Rebind(bindings, gridRow, pad ? &KeyBinding::padMask : &KeyBinding::scanCode, value);
            s.PlaySystemSe(SE_DECISION);
        }
        optionsState = OPTIONS_KEYS;
        panelFrames[2] = 0;
        panelFrames[1] = 0;
        return;
    }

    case OPTIONS_RESET_ASK:
        cursorFrames[2] = AddSaturate(cursorFrames[2], 1);
        panelFrames[2] = AddSaturate(panelFrames[2], 1);
        if (s.IsTriggered(BUTTON_OK) && s.choiceCursor == 0) {
            std::copy(std::begin(CGameSystem::kDefaultKeyBindings), std::end(CGameSystem::kDefaultKeyBindings),
                      bindings);
            panelFrames[2] = 0;
            cursorFrames[2] = 0;
            s.frameCounter = 0;
            optionsState = OPTIONS_RESET_DONE;
            s.PlaySystemSe(SE_DECISION);
        } else if (s.IsTriggered(BUTTON_CANCEL) || s.IsTriggered(BUTTON_OK)) {
            s.PlaySystemSe(SE_CANCEL);
            optionsState = OPTIONS_KEYS;
            panelFrames[2] = 0;
            panelFrames[1] = 0;
        } else {
            s.UpdateChoiceCursor(2);
        }
        return;

    case OPTIONS_RESET_DONE:
        cursorFrames[2] = AddSaturate(cursorFrames[2], 1);
        panelFrames[2] = AddSaturate(panelFrames[2], 1);
        if (s.IsTriggered(BUTTON_OK) || s.IsTriggered(BUTTON_CANCEL)) {
            optionsState = OPTIONS_KEYS;
            s.PlaySystemSe(SE_DECISION);
        }
        return;

    default:
        return;
    }
}

void CMenu::DrawOptionsScreen() {
    DrawScreenFrame();
    DrawOptions(themeColor[0], themeColor[1], themeColor[2], themeColor[3]);
}

void CMenu::DrawOptions(int r, int g, int b, int hue) {
    using namespace options_screen;
    (void)hue; // the row list keeps its own hue
    CGameSystem& s = *system;
    const int p0 = panelFrames[0], p1 = panelFrames[1], p2 = panelFrames[2];
    const int font26 = s.fonts[FONT_EDGE_26];
    const uint32_t black = plat::GetColour(0, 0, 0);

    ResetDrawState();
    s.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, black, plat::kBlendAlpha, Ramp(12, p0, 0, 128));
    s.DrawRowListWindow(640, 32, 640, optionCursors[0], cursorFrames[0], p0, r, g, b, ROW_LIST_OPTIONS);
    ResetDrawState();
    if (optionCursors[0] == kRowControlMode) {
        const int mode = std::clamp(s.dungeonControlMode, 0, 2);
        s.DrawRotatedImage(1440, 166, 1.0, 0.0, optionImages[mode], 1, 0, 1);
    }

    if (optionsState >= OPTIONS_KEYS && optionsState < OPTIONS_TO_TITLE) {
        s.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, black, plat::kBlendAlpha, Ramp(17, p1, 0, 170));
        const int font20 = s.fonts[FONT_EDGE_20];
        plat::DrawString(1200, 310, Line(text, kLineHeaderKeyboard), kWhite, font20);
        plat::DrawString(1408, 310, Line(text, kLineHeaderPad), kWhite, font20);
        plat::DrawString(1616, 310, Line(text, kLineHeaderFixed), kWhite, font20);

        const int cursorRow = optionCursors[1] % 10;
        const int cursorColumn = optionCursors[1] / 10;
        for (int i = 0; i <= kGridResetRow; ++i) {
            int x = kGridX, y = kGridY;
            CGameSystem::MovePolar(x, y, kGridRowStep * i, kGridAngle);
            const int alpha = Ramp(17, p1, i, 170);
            if (i == kGridResetRow) {
                const int cx = x + 376;
                Band(s, cx, y, 408, kBandLength, 255, 255, 255, alpha);
                if (cursorRow == kGridResetRow) {
                    Band(s, cx - 4, y - 4, 417, 45, 255, 0, 0, Ramp(200, p1, kGridResetRow, 200));
                    Band(s, cursorColumn == 1 ? cx + 208 : cx, y, 200, kBandLength, r, g, b,
                         Ramp(15, p1, kGridResetRow, 150));
                }
                plat::DrawString(cx + 28, y + 4, Line(text, kLineResetRow), kWhite, font26);
                break;
            }

            Band(s, x, y, 360, kBandLength, r, g, b, alpha);
            const int labelAlpha = Ramp(25, p1, i, 255);
            plat::SetDrawBright(r, g, b);
            plat::SetDrawBlendMode(plat::kBlendAlpha, labelAlpha);
            s.DrawRotatedImage(x + 14, y + 18, 0.8, 0.0, s.systemImages[IMG_RECT_ORNAMENT6_G], 1, 0, 0);
            plat::SetDrawBright(255, 255, 255);
            plat::DrawString(x + 28, y + 4, Line(text, kLineButtonLabels + i), kWhite, font26);
            ResetDrawState();

            for (int column = 0; column < 2; ++column) {
                const int cx = x + 376 + 208 * column;
                Band(s, cx, y, 200, kBandLength, 255, 255, 255, alpha);
                if (cursorRow == i && cursorColumn == column) Band(s, cx - 4, y - 4, 209, 45, r, g, b, alpha);
                if (column == 0)
                    s.DrawKeyName(cx + 8, y + 4, kWhite, font26, s.keyBindings[i].scanCode);
                else
                    s.DrawPadButtonName(cx + 8, y + 4, kWhite, font26, s.keyBindings[i].padMask);
            }
            if (i < static_cast<int>(std::size(kFixedKeys))) {
                const int cx = x + 792;
                Band(s, cx, y, 200, kBandLength, 100, 100, 100, alpha);
                s.DrawKeyName(cx + 8, y + 4, kWhite, font26, kFixedKeys[i]);
            }
        }
        ResetDrawState();
    }

    switch (optionsState) {
    case OPTIONS_KEY_CAPTURE:
        plat::DrawString(200, 200, Line(text, kLineKeyPrompt), kWhite, font26);
        break;
    case OPTIONS_PAD_CAPTURE:
        plat::DrawString(200, 200, Line(text, kLinePadPrompt), kWhite, font26);
        break;
    case OPTIONS_RESET_ASK: {
        s.DrawBanner(200, 540, p2, 255, 0, 0, 255, Line(text, kLineResetQuestion));
        const char16_t* restore = party ? party->text.Get(kPartyLineRestore).c_str() : u"";
        const char16_t* keep = party ? party->text.Get(kPartyLineKeep).c_str() : u"";
        s.DrawChoiceMenu(620, 2, 255, 0, 0, {restore, keep});
        break;
    }
    case OPTIONS_RESET_DONE:
        s.DrawBanner(200, 540, p2, r, g, b, 255, Line(text, kLineResetDone));
        break;
    case OPTIONS_TO_TITLE:
        // The platform holds the additive strength at 255, reached on frame 43.
        s.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, kWhite, plat::kBlendAdd, SaturateInt(int64_t{6} * p1));
        break;
    default:
        break;
    }
    ResetDrawState();
}
