// The archive's screens: the facility backdrop and menu, the save and load lists through the save-slot panel, the
// tips list and the full-screen tip reader, the achievement board and the milestone rewards with the claim notice.
// Besides drawing, the reader writes the scroll limit of the tip on screen.
#include "town/CTown.h"
#include "town/ScreenEffects.h"

#include "items/CItemData.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace archive_screens {

using uidraw::kWhite;
using uidraw::ResetDrawState;

// Town.tsv lines.
constexpr int kLineFacilityName = 16;
constexpr int kLineMenuRows = 300;
constexpr int kLineTips = 302;
constexpr int kLineBoardTitle = 303;
constexpr int kLineMenuDescriptions = 310;
constexpr int kLineLoadTitle = 318;
constexpr int kLineLoadSubtitle = 319;
constexpr int kLineSaveTitle = 320;
constexpr int kLineSaveSubtitle = 321;
constexpr int kLineUnlockedCount = 327;
constexpr int kLineOverwrite = 338;
constexpr int kLineSaved = 339;
constexpr int kLineBoardSubtitle = 340;
constexpr int kLineFacilityLabel = 606;
// Party.tsv lines.
constexpr int kLineTipNumber = 52;
constexpr int kLineYes = 100;
constexpr int kLineNo = 101;

constexpr int kMenuRows = 5;
constexpr int kSpeaker = 100;
constexpr int kBoardCharacter = 1;
// A sample number used only to measure the width of the number column.
constexpr int kTipColumnNumber = 88;
// Upper bound for tip numbers, so that a title or text base plus the number stays within its own
// block of lines.
constexpr int kMaxTipTitles = 99;
constexpr int kRewardRows = 20;
// The reader shows 828 pixels of text less a margin of 48.
constexpr int kReaderHeight = 780;
// One tenth of a degree in radians. The factors beside AnimPhase are chosen to close the circle:
// 1440 * 0.1 * 2.5 and 2880 * 0.1 * 1.25 are both 360 degrees, so a rotation does not jump when
// its phase starts again.
constexpr double kRadiansPerTenth = 0.001745329;
constexpr uint32_t kBlack = plat::GetColour(0, 0, 0);

struct Theme {
    int r = 0, g = 0, b = 0, hue = 0;
    uint32_t Value() const { return plat::GetColour(r, g, b); }
};

// An index out of range gives the all-zero theme, that is black, instead of reading past
// facilityColors.
Theme FacilityTheme(const CTown& town, int f) {
    if (f < 0 || f >= TOWN_FACILITY_COUNT) return {};
    const AttributeColor& c = town.facilityColors[f];
    return {c.red, c.green, c.blue, c.hue};
}

int Tween(int target, int duration, double exponent, int t) {
    return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, exponent, t);
}

// Blend mode and brightness both stay in force until changed. A later SetDrawBlendMode on its own
// keeps the tint set here, which several screens rely on, and ResetDrawState ends the section.
void Set(int mode, int param, int r, int g, int b) {
    plat::SetDrawBlendMode(mode, param);
    plat::SetDrawBright(r, g, b);
}
void Set(int mode, int param, const Theme& c) {
    Set(mode, param, c.r, c.g, c.b);
}

int Width(const CGameSystem& s, int font, std::u16string_view text) {
    return plat::GetStringWidth(text, s.fonts[font]);
}

std::u16string_view TownLine(const CTown& town, int line) {
    return uidraw::Line(town.text, line);
}

// The two counter-turning ornament rings centred on (x, y), in the current blend state.
void DrawRings(CGameSystem& s, int x, int y) {
    const double angle = s.AnimPhase(1440) * kRadiansPerTenth * 2.5;
    s.DrawRotatedImage(x, y, 3.0, angle, s.systemImages[IMG_RECT_ORNAMENT3], 1, 0, 1);
    s.DrawRotatedImage(x, y, 4.0, -angle, s.systemImages[IMG_RECT_ORNAMENT3], 1, 0, 1);
}

void DrawBackdrop(CTown& town, const Theme& c) {
    CGameSystem& s = *town.system;
    ResetDrawState();
    s.DrawImage(0, 0, town.backgroundImages[FACILITY_ARCHIVE], 0, 1);
    // Half the theme colour multiplied over the picture darkens the right side as well as tinting
    // it, and the second pass of the loop deepens it.
    Set(plat::kBlendMul, 200, c.r / 2, c.g / 2, c.b / 2);
    for (int n = 0; n < 2; ++n)
        s.DrawImageStretched(1440, 0, 1920, 1080, s.systemImages[IMG_GRADATION_W_LEFT], 1, 0);
    Set(plat::kBlendAdd, 170, c);
    DrawRings(s, 1440, 540);
    ResetDrawState();
    // Spawning happens while drawing, on every fourth value of frameCounter, so calling this more
    // than once for a frame would add extra sparks.
    if (s.frameCounter % 4 == 0) town_effects::SpawnDriftingSpark(s, c.r, c.g, c.b);
    s.DrawSceneParticles(50, 50);
    ResetDrawState();
}

// The archive menu; returns the width of its list window.
int DrawMenuPanel(CTown& town, const Theme& c) {
    CGameSystem& s = *town.system;
    const int plate = town.locationNameImages[FACILITY_ARCHIVE];
    town_effects::DrawBandAndHalfTone(s, c.r, c.g, c.b, 1);
    // Without a party the portraits and the party bar are left out and the rest of the panel is
    // still drawn.
    if (town.party) {
        Set(plat::kBlendMul, 255, c);
        town.party->DrawPortrait(1140, 1520, kSpeaker, 1.88, 0);
        Set(plat::kBlendAdd, 128, 255, 255, 255);
        s.DrawRotatedImage(1440, 540, 1.5, -s.AnimPhase(2880) * kRadiansPerTenth * 1.25, plate, 1, 0, 1);
        ResetDrawState();
        town.party->DrawPortraitWithShadow(1360, 1080, kSpeaker, 1.0, 100, 0);
        ResetDrawState();
        town.party->DrawPartyBar(940, c.r, c.g, c.b, 255, 0);
    }
    Set(plat::kBlendAlpha, 200, 0, 0, 0);
    s.DrawImageStretched(960, 648, 1920, 798, s.systemImages[IMG_GRADATION_W_LEFT], 1, 0);
    ResetDrawState();

    const std::u16string_view name = TownLine(town, kLineFacilityName);
    const int w = Width(s, FONT_AA_144, name);
    // The plate takes the colour of the facility under the hub's cursor, not the archive's theme;
    // FacilityTheme turns a cursor out of range into black.
    const uint32_t hubColour = FacilityTheme(town, town.hubCursor + 1).Value();
    const int t = town.facilityTimer;
    // The name is placed from the right by its measured width, so a longer one grows to the left:
    // a width of 500 starts at x 1440.
    town_effects::DrawNamePlate(s, hubColour, 1940 - w, 1952 - w, TownLine(town, kLineFacilityLabel), plate,
                                uidraw::Ramp(4, t, 255), t);
    s.DrawGlowText(1940 - w, 660, kWhite, c.r, c.g, c.b, 128, 255, 64, s.fonts[FONT_AA_144], name);
    ResetDrawState();

    // The window is at least 480 wide and otherwise fits its widest row plus 48: a row of 470
    // makes it 518. The result is returned because the tips and reward lists are placed to the
    // right of it.
    int width = 480;
    for (int i = 0; i < kMenuRows; ++i)
        width = std::max(width, Width(s, FONT_AA_36, TownLine(town, kLineMenuRows + i)) + 48);
    s.DrawListWindow(200, 30, width, c.r, c.g, c.b, town.menuCursor, town.menuTimer, s.frameCounter, kMenuRows, 1,
                     town.text, kLineMenuRows, town.text, kLineMenuDescriptions, 4);
    ResetDrawState();
    return width;
}

void DrawTipsList(CTown& town, const Theme& c, int menuWidth) {
    CGameSystem& s = *town.system;
    int titles = 480;
    // tipsUnlocked is capped so that the titles measured stay within the block of tip lines.
    const int last = std::min(town.tipsUnlocked, kMaxTipTitles);
    for (int k = 1; k <= last; ++k)
        titles = std::max(titles, Width(s, FONT_EDGE_26, TownLine(town, TOWN_TIP_TITLE_BASE + k)));
    // The column is measured with the same sample number for all rows, so its width does not
    // depend on how many tips are unlocked.
    TextBuffer<256> label;
    if (town.party) label.Append(uidraw::Line(town.party->text, kLineTipNumber));
    label.Append(u" ").AppendInt(kTipColumnNumber);
    const int numbers = Width(s, FONT_EDGE_20, label.View()) + 48;
    // rowCursor counts tips from 1 and the side list counts rows from 0.
    town.DrawSideList(menuWidth + 130, 48, titles + numbers, town.rowCursor - 1, town.rowTimer, s.frameCounter, 4);
    plat::DrawString(menuWidth + 134, 26, TownLine(town, kLineTips), c.Value(), s.fonts[FONT_EDGE_20]);
    ResetDrawState();
}

// A number out of range gives empty text, so a stray cursor shows a blank reader instead of some
// other line.
std::u16string_view TipLine(const CTown& town, int base, int k) {
    return k >= 1 && k <= kMaxTipTitles ? TownLine(town, base + k) : std::u16string_view();
}

void DrawTipReader(CTown& town, const Theme& c) {
    CGameSystem& s = *town.system;
    const int screen[4] = {0, 0, 1920, 1080};
    ResetDrawState();
    plat::SetDrawBlendMode(plat::kBlendAlpha, 220);
    plat::DrawBox(0, 188, 1920, 1016, c.Value(), true);
    Set(plat::kBlendMul, 255, c);
    s.DrawImageStretched(screen[0], screen[1], screen[2], screen[3], s.systemImages[IMG_GRADATION_RIGHT], 1, 0);
    // Only the mode changes; the theme tint from the Set above still applies to this and the next
    // two images.
    plat::SetDrawBlendMode(plat::kBlendAdd, 255);
    s.DrawImageStretched(screen[0], screen[1], screen[2], screen[3], s.systemImages[IMG_GRADATION_LEFT], 1, 0);
    plat::SetDrawBlendMode(plat::kBlendAdd, 100);
    s.DrawImage(960, 0, s.systemImages[IMG_HALF_TONE_W2], 1, 0);
    Set(plat::kBlendAdd, 128, c);
    DrawRings(s, 1550, 650);
    ResetDrawState();
    if (town.party) town.party->DrawPortraitWithShadow(1520, 1080, kSpeaker, 1.0, town.rowTimer, 0);
    ResetDrawState();

    const std::u16string_view text = TipLine(town, TOWN_TIP_TEXT_BASE, town.rowCursor);
    // The text starts at y 211 and moves up by the scroll: 100 scrolled puts it at 111. The
    // subtraction is done in 64 bits and then clamped, so no scroll value can overflow it.
    s.DrawTextLinesCounted(48, SaturateInt(211 - int64_t{town.textScroll}), kWhite, 3, s.fonts[FONT_EDGE_26], text);
    // UpdateTipReader stops at this limit. Text 1000 high gives 220, and text that fits in 780
    // gives 0, so it does not scroll.
    town.textScrollMax = std::max(0, s.TextLinesHeight(s.fonts[FONT_EDGE_26], 3, text) - kReaderHeight);

    // The frame over the text.
    plat::DrawBox(0, 0, 1920, 188, plat::GetColour(c.r / 3, c.g / 3, c.b / 3), true);
    plat::DrawBox(0, 1016, 1920, 1080, plat::GetColour(c.r / 2, c.g / 2, c.b / 2), true);
    constexpr int kBands[3][2] = {{52, 140}, {177, 199}, {1005, 1027}};
    // Two passes over the same bands: the first lays down the solid colour, the second adds a
    // weaker layer to brighten it.
    for (const int mode : {plat::kBlendNone, plat::kBlendAdd}) {
        plat::SetDrawBlendMode(mode, mode == plat::kBlendNone ? 255 : 100);
        for (const auto& band : kBands)
            plat::DrawBox(0, band[0], 1920, band[1], c.Value(), true);
    }
    Set(plat::kBlendAlpha, 170, 0, 0, 0);
    // A shadow 8 pixels high under the lower edge of each band.
    for (const auto& band : kBands)
        s.DrawImageStretched(0, band[1], 1920, band[1] + 8, s.systemImages[IMG_GRADATION_DOWN], 1, 1);
    ResetDrawState();

    // The emblem beside the heading.
    const auto emblem = [&](int image) { s.DrawRotatedImage(112, 96, 0.5, 0.0, s.systemImages[image], 1, 0, 0); };
    Set(plat::kBlendNone, 255, c);
    emblem(IMG_RECT_ORNAMENT1);
    plat::SetDrawBlendMode(plat::kBlendAdd, 128);
    emblem(IMG_RECT_ORNAMENT1);
    ResetDrawState();
    emblem(IMG_RECT_ORNAMENT2);
    Set(plat::kBlendAdd, 255, c);
    emblem(IMG_ALERT1);
    ResetDrawState();
    emblem(IMG_ALERT2);

    Set(plat::kBlendAdd, 85, c);
    s.DrawImageStretched(960, 0, 1920, 1080, s.systemImages[IMG_GRADATION_LEFT], 1, 0);
    plat::SetDrawBlendMode(plat::kBlendAdd, 30);
    DrawRings(s, 1550, 650);
    ResetDrawState();
    plat::SetDrawBlendMode(plat::kBlendAlpha, 100);
    // A faint second portrait over the text and frame, easing from x 1420 to 1520 in 8 frames,
    // where it meets the one drawn behind the text.
    if (town.party) town.party->DrawPortrait(1420 + Tween(100, 8, 4.0, town.rowTimer), 1080, kSpeaker, 1.0, 0);
    ResetDrawState();

    // Integer division by 5 makes the arrows move a pixel at a time, the upper one upward and the
    // lower one downward.
    const int bob = s.AnimPhase(30) / 5;
    if (town.textScroll != 0) s.DrawStatArrow(960, 176 - bob, 0, 0, 0.66, 0);
    // The arrows show which way there is more to read. When the text fits, scroll and limit are
    // both 0 and neither arrow is drawn.
    if (town.textScroll != town.textScrollMax) s.DrawStatArrow(960, 1028 + bob, 0, 2, 0.66, 0);
    ResetDrawState();
    plat::DrawString(196, 37, TownLine(town, kLineTips), c.Value(), s.fonts[FONT_EDGE_26]);
    plat::DrawString(220, 69, TipLine(town, TOWN_TIP_TITLE_BASE, town.rowCursor), kWhite, s.fonts[FONT_EDGE_54]);
}

void DrawSlotList(CTown& town, const Theme& c) {
    CGameSystem& s = *town.system;
    // State 20 is kLoadList. It shows all the slots, with green and hue cut to a third to set it
    // apart from the save list, which shows five.
    if (town.archiveState == 20) {
        town.DrawSavePanel(town.rowCursor, town.rowTimer, CGameSystem::SAVE_SLOT_COUNT,
                           town.text.Get(kLineLoadTitle).c_str(), town.text.Get(kLineLoadSubtitle).c_str(), c.r,
                           c.g / 3, c.b, c.hue / 3);
        return;
    }
    town.DrawSavePanel(town.rowCursor, town.rowTimer, 5, town.text.Get(kLineSaveTitle).c_str(),
                       town.text.Get(kLineSaveSubtitle).c_str(), c.r, c.g, c.b, c.hue);
    ResetDrawState();
    // State 11 is kOverwriteQuestion and 12 is kSaved; both are drawn over the save list, which
    // stays visible.
    if (town.archiveState == 11) {
        s.DrawBanner(180, 540, s.secondaryFrameCounter, 255, 0, 0, 255, TownLine(town, kLineOverwrite));
        const char16_t* yes = town.party ? town.party->text.Get(kLineYes).c_str() : nullptr;
        const char16_t* no = town.party ? town.party->text.Get(kLineNo).c_str() : nullptr;
        // The order matters: yes is choice 0, the one UpdateOverwriteQuestion saves on. Without a
        // party the labels are null.
        s.DrawChoiceMenu(621, 4, 255, 0, 0, {yes, no, nullptr, nullptr});
    } else if (town.archiveState == 12) {
        s.DrawBanner(180, 540, s.secondaryFrameCounter, c.r, c.g, c.b, 255, TownLine(town, kLineSaved));
    }
    ResetDrawState();
}

// Ids start at 1. A missing party or an id outside the array reads as state 0.
int AchievementState(const CTown& town, int id) {
    return town.party && id >= 1 && id < static_cast<int>(std::size(town.party->achievements))
               ? town.party->achievements[id]
               : 0;
}

void DrawBoard(CTown& town, const Theme& c) {
    CGameSystem& s = *town.system;
    // stageTimer was cleared by OpenService, so it counts the frames since the board opened and
    // drives the fade and the captions.
    const int opened = town.stageTimer;
    plat::SetDrawBlendMode(plat::kBlendAlpha, uidraw::Ramp(16, opened, 128));
    plat::DrawBox(0, 0, 1920, 1080, kBlack, true);
    ResetDrawState();
    town_effects::DrawBandAndHalfTone(s, c.r, c.g, c.b, 1);
    Set(plat::kBlendMul, 255, c);
    if (town.party) town.party->DrawPortrait(1280, 1280, kBoardCharacter, 1.66, 0);
    plat::SetDrawBlendMode(plat::kBlendAdd, 200);
    s.DrawRotatedImage(1440, 540, 1.33, s.AnimPhase(2880) * kRadiansPerTenth * 1.25, s.systemImages[IMG_ACS_CIRCLE], 1,
                       0, 0);
    ResetDrawState();
    if (town.party) town.party->DrawPortraitWithShadow(1440, 1080, kBoardCharacter, 1.0, 100, 0);
    ResetDrawState();
    s.DrawCaptionPair(1904, 16, 3, opened, c.r, c.g, c.b, 255, 64, s.fonts[FONT_AA_88], TownLine(town, kLineBoardTitle),
                      s.fonts[FONT_AA_26], TownLine(town, kLineBoardSubtitle));
    Set(plat::kBlendMul, 255, c);
    s.DrawImageStretched(24, 0, 94, 360, s.systemImages[IMG_GRADATION_W_DOWN], 1, 0);
    plat::SetDrawBlendMode(plat::kBlendAdd, 100);
    // Repeated additive passes make the strip brighter than one pass could at this strength.
    for (int n = 0; n < 3; ++n)
        s.DrawImageStretched(24, 0, 94, 360, s.systemImages[IMG_GRADATION_W_DOWN], 1, 0);
    ResetDrawState();
    // The board and its detail panel belong to the party, so without one only the decoration above
    // remains.
    if (!town.party) return;
    town.party->DrawAchievementBoard(342, town.boardCursor, town.subTimer, opened, c.r, c.g, c.b, c.hue, 255);
    ResetDrawState();
    // Board cells count from 0 and achievements from 1, so cell 0 shows achievement 1.
    const int id = town.boardCursor + 1;
    town.party->DrawAchievementDetail(826, id, AchievementState(town, id), c.r, c.g, c.b, c.hue, 255);
    ResetDrawState();
}

void DrawRewards(CTown& town, const Theme& c, int menuWidth) {
    CGameSystem& s = *town.system;
    const int opened = town.stageTimer;
    plat::SetDrawBlendMode(plat::kBlendAlpha, uidraw::Ramp(10, opened, 100));
    plat::DrawBox(0, 0, 1920, 1080, kBlack, true);
    ResetDrawState();
    s.DrawRowListWindow(menuWidth + 224, 32, 1000, town.rowCursor, town.subTimer, opened, c.r, c.g, c.b,
                        ROW_LIST_MILESTONES);
    ResetDrawState();

    const int unlocked = town.party ? town.party->CountAchievements() : 0;
    const std::u16string_view label = TownLine(town, kLineUnlockedCount);
    TextBuffer<32> number;
    number.AppendInt(unlocked);
    const int e = Width(s, FONT_AA_54, label);
    // The number is measured as text first, because the place of the label depends on how many
    // digits there are.
    const int d = Width(s, FONT_AA_88, number.View());
    // Left edge of the pair, leaving a gap of 20 between the two parts. With a label of 200 and a
    // number of 100 it is 1572: English has the number at 1572 and the label at 1692, other
    // languages the label at 1572 and the number at 1792.
    const int h = 1872 - e - d;
    // A dark band 800 wide under the pair, 66 down the slant, sliding in from the right.
    Set(plat::kBlendAlpha, 200, 0, 0, 0);
    s.DrawSlantedBand(h + 760 - Tween(800, 12, 2.0, opened), 758, 800, 66, 105, s.systemImages[IMG_BOX_WHITE], 0);
    ResetDrawState();
    // English puts the number before its label; both ways the pair ends at x 1892.
    const bool english = s.language == LANG_ENGLISH;
    s.DrawGlowNumber(english ? h : 1892 - d, 738, kWhite, c.r, c.g, c.b, 128, 255, 64, s.fonts[FONT_AA_88], unlocked);
    ResetDrawState();
    plat::DrawString(english ? 1892 - e : h, 766, label, kWhite, s.fonts[FONT_AA_54]);

    // A cursor outside the 20 rows gives code 0 instead of reading past milestoneRewards.
    const int code = town.rowCursor >= 0 && town.rowCursor < kRewardRows ? town.milestoneRewards[town.rowCursor] : 0;
    if (town.itemData)
        town.itemData->DrawItemInfo(826, code / 100, c.r, c.g, c.b, c.hue, uidraw::Ramp(25, opened, 255));
    ResetDrawState();
    // State 51 is kRewardClaim. The notice runs on stageTimer2, which was cleared when the claim
    // began, and not on the timer of the list.
    if (town.archiveState == 51)
        s.DrawItemGetNotice(400, code / 100, code % 100, 0, town.stageTimer2, c.r, c.g, c.b, c.hue, 255, 0);
    ResetDrawState();
}

} // namespace archive_screens

// Draws back to front: the backdrop, then the menu panel where it applies, then the screen of the
// current state. It has an effect on the rules as well, since the reader's scroll limit is
// computed here.
void CTown::DrawArchive() {
    using namespace archive_screens;
    if (!system) return;
    const Theme c = FacilityTheme(*this, FACILITY_ARCHIVE);
    const int state = archiveState;
    // The reader covers the whole screen with its own background, so the backdrop is skipped, and
    // with it the sparks.
    if (state == 31) {
        DrawTipReader(*this, c);
        ResetDrawState();
        return;
    }
    DrawBackdrop(*this, c);
    // Only a starting value: the tips and reward states, which use the width, are all among those
    // that call DrawMenuPanel.
    int menuWidth = 480;
    if (state == 0 || state == 2 || state == 30 || state == 50 || state == 51) menuWidth = DrawMenuPanel(*this, c);
    if (state == 30) DrawTipsList(*this, c, menuWidth);
    // The save states draw without the menu panel. State 21, the wait for the covered screen
    // before loading, matches no test here and shows the backdrop alone.
    if (state >= 10 && state <= 12) DrawSlotList(*this, c);
    if (state == 20) DrawSlotList(*this, c);
    if (state == 40) DrawBoard(*this, c);
    if (state == 50 || state == 51) DrawRewards(*this, c, menuWidth);
    ResetDrawState();
}
