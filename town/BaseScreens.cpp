// The base's screens: the facility backdrop behind every state, then one view by baseState (the menu with its unequip
// and equipment-preset popups, the formation and its roster picker, the formation presets, provision crafting, the
// held chests and the recruits), each with its question or message. The side list and the two formation overlays
// are drawn by their own files.
#include "town/FacilityPieces.h"
#include "town/ScreenEffects.h"

#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/Angles.h"

#include <algorithm>
#include <iterator>

namespace base_screens {

using namespace town_pieces;

// Town.tsv lines.
constexpr int kLineFacilityName = 10;
constexpr int kLineFacilityCaption = 600;
constexpr int kLineMenuRows = 210;
constexpr int kLineMenuDescriptions = 220;
// Views reuse the text of the menu row that opens them as their title: 211 is row 1, the presets,
// and 215 is row 5, the chests. Changing the menu's rows moves these lines too.
constexpr int kLinePresetsTitle = 211;
constexpr int kLineChestsTitle = 215;
constexpr int kLineRecruitLabel = 216;
constexpr int kLineCurrentFormation = 232;
constexpr int kLinePreset = 233;
// Ten consecutive lines, 234 to 243, one per row; the save question follows directly at 244.
constexpr int kLinePresetRows = 234;
constexpr int kLineSaveFormation = 244;
constexpr int kLineLoadFormation = 245;
constexpr int kLineEmptyPreset = 246;
constexpr int kLineUnequipRows = 250;
constexpr int kLineUnequipReserve = 252;
constexpr int kLineUnequipEverybody = 253;
// Laid out like the formation rows: 260 to 269 are the ten rows and 270 is the first question.
constexpr int kLineEquipmentRows = 260;
constexpr int kLineSaveEquipment = 270;
constexpr int kLineLoadEquipment = 271;
constexpr int kLineItemsMissing = 272;
constexpr int kLineCraft = 186;
constexpr int kLineChest = 280;
constexpr int kLineNoChest = 281;
constexpr int kLineNoChest2 = 282;
constexpr int kLineKeysShort = 283;
constexpr int kLineOpenChest = 284;
constexpr int kLineChestPlace = 286;
constexpr int kLineRecruitCaption = 290;
constexpr int kLineCostShort = 291;
constexpr int kLineCostInStock = 292;
constexpr int kLineRecruitQuestion = 293;
constexpr int kLineRecruitTitle = 294;
constexpr int kLineNobodyToRecruit = 295;
// Party.tsv lines.
constexpr int kLineHeld = 92;
constexpr int kLineYes = 100;
constexpr int kLineNo = 101;
constexpr int kLineFormationHint = 200;
constexpr int kLineFormationHint2 = 201;
// Character texts are found by adding the id to a base line: id 4 has its full name at 10004 and
// its class name at 11104.
constexpr int kFullNameLine = 10000;
constexpr int kClassNameLine = 11100;
// Menu.tsv line of the empty front row message.
constexpr int kLineFrontRowEmpty = 40;

// The base's host, shown beside the menu.
constexpr int kHost = 4;
// Event flag after which the host only shows once she has joined.
constexpr int kHostLeftFlag = 136;
// Has to equal the last menu row of the rules plus one.
constexpr int kMenuRows = 7;
constexpr int kPresetRows = 10;
constexpr int kPresetCount = 5;
// The first id and the page size must match what the rules use to choose the item to craft, since
// this view computes the id on its own.
constexpr int kFirstProvision = 701;
constexpr int kProvisionsPerPage = 20;
// The item panel's id for "no item": only its band is drawn.
constexpr int kNoItem = 9999;
// Has to be the same item that the rules take as the price of a chest.
constexpr int kKeyItem = 801;
// Rewards above this are money: 100000250 pays 250. Smaller ones hold an item and a count: 70102
// is 2 of item 701.
constexpr int kRewardMoneyBase = 100000000;
constexpr int kSideListPresets = 1;
constexpr int kSideListChests = 2;
constexpr int kSideListRecruits = 3;
constexpr int kNoticeOpenedChest = 2;
constexpr uint32_t kGrey = plat::GetColour(128, 128, 128);

using angles::kQuarterTurn;
using angles::kThreeQuarterTurn;

// Which view a state draws.
enum class View { None, Menu, Formation, Picker, Presets, Provisions, Chests, Recruits };

// The numbers are the states of the base's rules. States 30 to 49 are popups over the menu, and
// state 2, leaving, still draws the menu until the base is left. A state outside these ranges gets
// the backdrop alone.
View ViewOf(int state) {
    if ((state >= 0 && state < 10) || (state >= 30 && state <= 49)) return View::Menu;
    if (state == 10 || state == 19) return View::Formation;
    if (state == 11) return View::Picker;
    if (state >= 20 && state <= 29) return View::Presets;
    if (state == 50 || state == 51) return View::Provisions;
    if (state >= 60 && state <= 69) return View::Chests;
    if (state >= 70 && state <= 79) return View::Recruits;
    return View::None;
}

// Adding count before the second remainder makes negative values wrap too: -1 with a count of 5
// gives 4. The count must be above 0.
int Wrap(int value, int count) {
    return ((value % count) + count) % count;
}

std::u16string_view PartyLine(const CTown& town, int line) {
    return town.party ? Line(town.party->text, line) : std::u16string_view();
}

// The white flash over the whole screen after a confirmation, `step` strength per frame left.
void DrawFlash(const CTown& town, int step) {
    if (town.effectTimer < 1) return;
    // The strength falls with the timer: a confirmation of 30 frames at step 4 starts at 120 and
    // ends at 0.
    SetBlend(plat::kBlendAdd, Linear(0, step, town.effectTimer));
    plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, kWhite, true);
    // Blend mode and tint stay set until they are changed, so each piece restores them for the
    // next one.
    ResetDrawState();
}

void DrawMessage(const CTown& town, const Colour& c, int y, std::u16string_view text) {
    CGameSystem& s = *town.system;
    // The banner is timed by secondaryFrameCounter, which is why the rules set it to 0 whenever
    // they open a question or a message.
    s.DrawBanner(180, y, s.secondaryFrameCounter, c.r, c.g, c.b, 255, text);
    ResetDrawState();
}

// A yes/no question: its banner at y and the two answers at answersY.
void DrawQuestion(const CTown& town, const Colour& c, int y, int answersY, std::u16string_view text) {
    CGameSystem& s = *town.system;
    DrawMessage(town, c, y, text);
    const char16_t* yes = town.party ? town.party->text.Get(kLineYes).c_str() : nullptr;
    const char16_t* no = town.party ? town.party->text.Get(kLineNo).c_str() : nullptr;
    // The order matters: the rules read choiceCursor 0 as yes, so yes must be listed first.
    s.DrawChoiceMenu(answersY, 2, c.r, c.g, c.b, {yes, no});
    ResetDrawState();
}

// A title turned to run up the left edge, sliding down as the view opens.
void DrawVerticalTitle(CGameSystem& s, const Colour& c, std::u16string_view text) {
    const int f = s.frameCounter;
    SetBlend(plat::kBlendAlpha, Ramp(20, f, 255));
    // The text runs upwards from y, so its width is added to keep the upper end in place whatever
    // the length. A title 200 pixels wide comes to rest at 200 + 120 - 96 = 224, with its upper
    // end at 24.
    const int y = Width(s, FONT_EDGE_36, text) + Ease(120, 16, 3.0, f) - 96;
    plat::DrawStringRotated(2, y, kThreeQuarterTurn, text, c.Value(), s.fonts[FONT_EDGE_36]);
}

// The grey line an empty list shows in its place, turned to run down.
void DrawGreyedLine(CGameSystem& s, int x, std::u16string_view text) {
    const int f = s.frameCounter;
    SetBlend(plat::kBlendAlpha, Ramp(20, f, 255));
    // Comes to rest at 144 - 120 = 24, level with the upper end of the vertical title, but it
    // slides up where the title slides down.
    plat::DrawStringRotated(x, 144 - Ease(120, 16, 3.0, f), kQuarterTurn, text, kGrey, s.fonts[FONT_EDGE_26]);
}

void DrawBackdrop(CTown& town) {
    // The base's backdrop is the enhancement facility's frame: two veils on the right, no shade on the left.
    DrawFacilityFrame(town, kEnhancementLayout, false);
    ResetDrawState();
}

// ---- The menu view with its two popups.

void DrawHost(CTown& town, const Colour& c, int plate) {
    CGameSystem& s = *town.system;
    if (!town.party) return;
    // Two multiplied passes of the enlarged portrait darken the background further than one would,
    // leaving a large tinted silhouette behind the host.
    SetBlend(plat::kBlendMul, 255);
    Tint(c);
    for (int n = 0; n < 2; ++n)
        town.party->DrawPortrait(1280, 1280, kHost, 1.4, 0);
    SetBlend(plat::kBlendAdd, 128);
    Tint(255, 255, 255);
    // The factor 1.25 makes one cycle a whole turn: 2880 tenths of a degree are 288 degrees, and
    // 288 times 1.25 is 360. The image therefore does not jump when the phase starts over.
    s.DrawRotatedImage(1440, 540, 1.5, -s.AnimPhase(2880) * kRadiansPerTenth * 1.25, plate, 1, 0, 1);
    ResetDrawState();
    // Drawn last so that the host stands in front of her silhouette and the turning plate.
    town.party->DrawPortraitWithShadow(1440, 1080, kHost, 1.0, 100, 0);
    ResetDrawState();
}

void DrawUnequipPopup(CTown& town, const Colour& c, int listWidth) {
    CGameSystem& s = *town.system;
    const TextTable& t = town.text;
    // The popup hangs off the right side of the menu list, so its position follows the width
    // measured in DrawMenuView.
    s.DrawPopupChoiceMenu(listWidth + 200, 237, 2, town.rowCursor, town.rowTimer, c.r, c.g, c.b,
                          {t.Get(kLineUnequipRows).c_str(), t.Get(kLineUnequipRows + 1).c_str()});
    s.DrawStatArrow(listWidth + 178, 255, 0, 1, 0.28, 0);
    ResetDrawState();
    // The popup stays on screen under its question, because both question states fall in the same
    // range as the list state.
    if (town.baseState == 31) DrawQuestion(town, c, 540, 620, Line(t, kLineUnequipReserve));
    if (town.baseState == 32) DrawQuestion(town, c, 540, 620, Line(t, kLineUnequipEverybody));
}

void DrawEquipmentPopup(CTown& town, const Colour& c, int listWidth) {
    CGameSystem& s = *town.system;
    const TextTable& t = town.text;
    // The pointers come straight from the text table, which outlives the call, so no copies are
    // needed.
    const auto row = [&t](int i) { return t.Get(kLineEquipmentRows + i).c_str(); };
    s.DrawPopupChoiceMenu(listWidth + 190, 314, kPresetRows, town.rowCursor, town.rowTimer, c.r, c.g, c.b,
                          {row(0), row(1), row(2), row(3), row(4), row(5), row(6), row(7), row(8), row(9)});
    s.DrawStatArrow(listWidth + 168, 332, 0, 1, 0.28, 0);
    ResetDrawState();
    // The load rows show the preset they would load, the save rows what is worn now.
    const bool load = town.rowCursor >= kPresetCount && town.rowCursor < kPresetRows;
    // 0 selects the equipment worn now and 1 to 5 a preset: row 5 gives 1 and row 9 gives 5.
    if (town.party) town.party->DrawFrontRowEquipment(940, load ? town.rowCursor - 4 : 0);
    ResetDrawState();
    if (town.baseState == 41) DrawQuestion(town, c, 540, 620, Line(t, kLineSaveEquipment));
    if (town.baseState == 42) DrawQuestion(town, c, 540, 620, Line(t, kLineLoadEquipment));
    if (town.baseState == 43) DrawMessage(town, c, 540, Line(t, kLineItemsMissing));
}

void DrawMenuView(CTown& town, const Colour& c) {
    CGameSystem& s = *town.system;
    const int plate = town.locationNameImages[FACILITY_BASE];

    town_effects::DrawBandAndHalfTone(s, c.r, c.g, c.b, 1);

    // Once she has left the base, the host only stands here again after joining the party.
    if (Flag(town, kHostLeftFlag) < EVENT_FLAG_DONE || Joined(town, kHost)) DrawHost(town, c, plate);
    if (town.party) town.party->DrawPartyBar(940, c.r, c.g, c.b, 255, 0);

    // A dark gradient goes behind the facility name, so it has to be drawn before the name.
    SetBlend(plat::kBlendAlpha, 200);
    Tint(0, 0, 0);
    s.DrawImageStretched(640, 648, 1920, 798, s.systemImages[IMG_GRADATION_W_LEFT], 1, 0);
    ResetDrawState();
    const std::u16string_view name = Line(town.text, kLineFacilityName + FACILITY_BASE);
    // The name is aligned to the right, so its measured width sets where it and its plate begin.
    const int tw = Width(s, FONT_AA_144, name);
    // The plate takes its colour from the hub's cursor, while the rest of the view uses the colour
    // of the current facility.
    const uint32_t hubColour = FacilityColour(town, town.hubCursor + 1).Value();
    const int t = town.facilityTimer;
    town_effects::DrawNamePlate(s, hubColour, 1940 - tw, 1952 - tw,
                                Line(town.text, kLineFacilityCaption + FACILITY_BASE), plate, Ramp(4, t, 255), t);
    Glow(s, 1940 - tw, 660, c, 128, 255, 64, FONT_AA_144, name);
    ResetDrawState();

    // The list is at least 480 pixels wide and grows with its longest row plus a margin of 48.
    // Both popups are placed from this value, so it must be settled before they are drawn.
    int listWidth = 480;
    for (int i = 0; i < kMenuRows; ++i)
        listWidth = std::max(listWidth, Width(s, FONT_AA_36, Line(town.text, kLineMenuRows + i)) + 48);
    s.DrawListWindow(200, 30, listWidth, c.r, c.g, c.b, town.menuCursor, town.menuTimer, s.frameCounter, kMenuRows, 1,
                     town.text, kLineMenuRows, town.text, kLineMenuDescriptions, 4);
    ResetDrawState();

    if (town.baseState >= 30 && town.baseState <= 39) DrawUnequipPopup(town, c, listWidth);
    if (town.baseState >= 40 && town.baseState <= 49) DrawEquipmentPopup(town, c, listWidth);
    // Comes last so that the flash covers the list and the popups.
    DrawFlash(town, 4);
}

// ---- The formation, its roster picker and the formation presets.

void DrawFormationView(CTown& town, const Colour& c) {
    CGameSystem& s = *town.system;
    const int f = s.frameCounter;
    // The grid gets the picker's cursor and the slot detail the formation cursor; opening the
    // picker sets the first from the slot under the second.
    if (town.party) town.party->DrawRosterGrid(16, 44, town.rowCursor, town.rowTimer, c.r, c.g, c.b, f, 5);
    ResetDrawState();
    town.DrawSlotDetail(town.rosterCursor, town.rosterTimer, f, c.r, c.g, c.b, c.hue, 0);
    ResetDrawState();
    // Without the menu object the banner is still drawn, with no text.
    if (town.baseState == 19)
        DrawMessage(town, c, 540, town.menu ? Line(town.menu->text, kLineFrontRowEmpty) : std::u16string_view());

    // The hints fade in over 16 frames. The alpha set here is not undone in this function;
    // DrawBase resets the drawing state at its end.
    SetBlend(plat::kBlendAlpha, Ramp(16, f, 255));
    s.DrawImageStretched(0, 906, 192, 939, s.systemImages[IMG_GRADATION_W_RIGHT], 1, 0);
    plat::DrawString(9, 909, PartyLine(town, kLineFormationHint), c.Value(), s.fonts[FONT_EDGE_26]);
    s.DrawSlantedBand(670, 326, 192, 36, 105, s.systemImages[IMG_GRADATION_W_RIGHT], 0);
    plat::DrawString(672, 329, PartyLine(town, kLineFormationHint2), c.Value(), s.fonts[FONT_EDGE_26]);
}

void DrawPickerView(CTown& town, const Colour& c) {
    // The fixed 100 stands where the formation view passes its frame counter, so the detail does
    // not replay its entrance behind the picker.
    town.DrawSlotDetail(town.rosterCursor, town.rosterTimer, 100, c.r, c.g, c.b, c.hue, 0);
    ResetDrawState();
    town.DrawRosterPicker(town.rowCursor, town.rowTimer, town.system->frameCounter, c.r, c.g, c.b, c.hue);
    ResetDrawState();
}

// One half of the preset view: its band, the lineup and the label under it, lit or dimmed.
void DrawPresetHalf(CTown& town, const Colour& c, bool lit, int top, const int ids[12], int frame,
                    std::u16string_view label) {
    CGameSystem& s = *town.system;
    const int f = s.frameCounter;
    // The lit half adds the facility colour, while the other is shaded with black, up to 150 of
    // 255, so the half that will be copied stands out.
    if (lit) {
        SetBlend(plat::kBlendAdd, Ramp(25, f, 255));
        Tint(c);
    } else {
        SetBlend(plat::kBlendAlpha, Ramp(25, f, 150));
        Tint(0, 0, 0);
    }
    s.DrawImageStretched(0, top - 10, 1920, top + 490, s.systemImages[IMG_GRADATION_W_LEFT], 1, 1);
    ResetDrawState();
    if (town.party) town.party->DrawLineup(1020, top, ids, c.r, c.g, c.b, frame, 1);
    ResetDrawState();
    // Both labels lie near the middle of the screen: the upper half, at top 20, has its label at
    // 504, and the lower half, at top 580, has its own at 551, just above its band.
    DrawRightAligned(s, 1856, top == 20 ? 504 : 551, label, lit ? c.Value() : kGrey, FONT_EDGE_26);
}

void DrawPresetView(CTown& town, const Colour& c) {
    CGameSystem& s = *town.system;
    const int f = s.frameCounter;
    const bool load = town.rowCursor >= kPresetCount;
    // Rows 2 and 7 both show the third preset, the same pairing that the rules use when they save
    // and load.
    const int preset = Wrap(town.rowCursor, kPresetCount);
    // Twelve empty slots take the place of both lineups when there is no party, so the pointers
    // below are valid in either case.
    static constexpr int kNoFormation[12] = {};
    const int* formation = town.party ? town.party->formation : kNoFormation;
    const int* stored = town.party ? town.party->formationPresets[preset] : kNoFormation;

    // The lit half is the source of the copy: the current formation on a save row, the stored one
    // on a load row. This lineup is timed from the opening of the view.
    DrawPresetHalf(town, c, !load, 20, formation, f, Line(town.text, kLineCurrentFormation));
    TextBuffer<256> label;
    label.Append(Line(town.text, kLinePreset)).Append(u" ").AppendInt(preset + 1);
    // Timed by the row, so the stored lineup comes in again whenever the cursor moves to another
    // preset.
    DrawPresetHalf(town, c, load, 580, stored, town.rowTimer, label.View());

    // The arrow points from the half the row lights to the other, bobbing by up to 5 pixels.
    const int bob = s.AnimPhase(30) / 5;
    s.DrawRotatedImage(1236, load ? 540 - bob : 540 + bob, 0.5, load ? -kQuarterTurn : kQuarterTurn,
                       s.systemImages[IMG_TRIANGLE_L], 1, 0, 1);

    // Ten rows are measured, and the widest plus 36 sets the width if that exceeds 480.
    int listWidth = 480;
    for (int i = 0; i < kPresetRows; ++i)
        listWidth = std::max(listWidth, Width(s, FONT_EDGE_26, Line(town.text, kLinePresetRows + i)) + 36);
    town.DrawSideList(70, 32, listWidth, town.rowCursor, town.rowTimer, f, kSideListPresets);
    DrawVerticalTitle(s, c, Line(town.text, kLinePresetsTitle));
    ResetDrawState();

    if (town.baseState == 21) DrawQuestion(town, c, 540, 620, Line(town.text, kLineSaveFormation));
    if (town.baseState == 22) DrawQuestion(town, c, 540, 620, Line(town.text, kLineLoadFormation));
    if (town.baseState == 23) DrawMessage(town, c, 540, Line(town.text, kLineEmptyPreset));
    DrawFlash(town, 4);
}

// ---- Provision crafting.

void DrawProvisionView(CTown& town, const Colour& c) {
    CGameSystem& s = *town.system;
    const int f = s.frameCounter;
    // Page 2, cell 5 gives 701 + 40 + 5 = 746. The sum is made in 64 bits and then limited to int,
    // so an extreme page value cannot overflow.
    const int item = SaturateInt(kFirstProvision + int64_t{kProvisionsPerPage} * town.rowPage + town.rowCursor);
    if (town.party) {
        town.party->DrawPortraitWithShadow(1320, 1080, kHost, 1.0, f, 0);
        town.party->DrawProvisionPage(100, town.rowPage, town.rowCursor, town.rowTimer, c.r, c.g, c.b, 255, 0, f, 1);
    }
    ResetDrawState();
    if (town.itemData) {
        town.itemData->DrawProvisionRecipeBox(556, item, c.r, c.g, c.b, c.hue, 255);
        // A provision that cannot be made yet and has never been seen keeps its description hidden.
        const bool seen = item >= 0 && item < ITEM_ID_COUNT && itemSeen[item] >= 1;
        // One condition is enough to show the description: having seen the item, or a craft state
        // of at least 1. The range test before the lookup protects itemSeen.
        const bool hidden = town.itemData->GetProvisionCraftState(item) < 1 && !seen;
        town.itemData->DrawItemInfo(826, hidden ? kNoItem : item, c.r, c.g, c.b, c.hue, 255);
    }
    ResetDrawState();
    if (town.party) town.party->DrawMoneyBand(1880, 740, c.r, c.g, c.b, 255);
    ResetDrawState();

    if (town.effectTimer >= 1) {
        Tint(c);
        SetBlend(plat::kBlendAdd, 255);
        // A bar sweeps off the money band after crafting. Its left edge follows 20 minus the
        // timer, so the movement belongs to the last 20 frames of the flash: timer 20 is the start
        // and timer 10 is halfway through the time.
        s.DrawImageStretched(Ease(1920, 20, 4.0, 20 - town.effectTimer), 740, 1920, 852,
                             s.systemImages[IMG_GRADATION_W_LEFT], 1, 1);
        ResetDrawState();
    }
    // The host is drawn a second time, faintly, over the panels, so that she shimmers through
    // where they cover her.
    SetBlend(plat::kBlendAlpha, 50);
    if (town.party) town.party->DrawPortrait(1320, 1080, kHost, 1.0, 0);
    ResetDrawState();

    if (town.baseState == 51) DrawQuestion(town, c, 344, 400, Line(town.text, kLineCraft));
    // Step 6 makes this flash stronger than that of the other confirmations: 30 frames start it at
    // 180 instead of 120.
    DrawFlash(town, 6);
}

// ---- The held chests.

void DrawChestHeading(CTown& town, const Colour& c, int listWidth, int code) {
    CGameSystem& s = *town.system;
    Tint(c);
    s.DrawImageStretched(listWidth + 90, 32, listWidth + 1030, 102, s.systemImages[IMG_GRADATION_W_RIGHT], 1, 1);
    Tint(255, 255, 255);
    s.DrawImageStretched(listWidth + 90, 102, listWidth + 1030, 112, s.systemImages[IMG_BAND_SHADOW_GRADATION], 1, 1);
    TextBuffer<256> text;
    // Rows count from 0, while the chests are numbered from 1 for the player.
    text.Append(Line(town.text, kLineChest)).AppendInt(town.rowCursor + 1);
    plat::DrawString(listWidth + 128, 40, text.View(), kWhite, s.fonts[FONT_EDGE_54]);
    // The buffer is reused for the place label and must keep it until the end of the function,
    // because the dungeon line is positioned by its width.
    text.Clear().Append(Line(town.text, kLineChestPlace)).Append(u"  :");
    plat::DrawString(listWidth + 176, 84, text.View(), plat::GetColour(2 * c.r / 3, 2 * c.g / 3, 2 * c.b / 3),
                     s.fonts[FONT_EDGE_26]);
    // Where the chest was found: its dungeon and floor.
    if (town.dungeon)
        town.dungeon->DrawPlaceLine(listWidth + 184 + Width(s, FONT_EDGE_26, text.View()), 84, code / 100000,
                                    (code / 10000) % 10 + 1, c.r, c.g, c.b, s.fonts[FONT_EDGE_26]);
    ResetDrawState();
}

// The notice of the reward on show while a chest pays out: money as an amount, an item with its count and panel.
void DrawRewardNotice(CTown& town, const Colour& c, int head) {
    CGameSystem& s = *town.system;
    const int t = s.secondaryFrameCounter;
    // A value above the base is an amount of money, passed where an item id would go with a count
    // of 0. An item of 70102 is passed as id 701 and count 2.
    if (head > kRewardMoneyBase) {
        s.DrawItemGetNotice(400, 0, head - kRewardMoneyBase, 0, t, c.r, c.g, c.b, c.hue, 255, kNoticeOpenedChest);
    } else {
        s.DrawItemGetNotice(400, head / 100, head % 100, 0, t, c.r, c.g, c.b, c.hue, 255, kNoticeOpenedChest);
        // The description panel is for item rewards; money has none.
        if (head < kRewardMoneyBase && town.itemData)
            town.itemData->DrawItemInfo(826, head / 100, c.r, c.g, c.b, c.hue, 255);
    }
    ResetDrawState();
}

void DrawChestView(CTown& town, const Colour& c) {
    CGameSystem& s = *town.system;
    const int f = s.frameCounter;
    const int state = town.baseState;
    CParty* party = town.party;
    // Sorting here as well packs the held chests into the first rows before rowCursor is used to
    // read one.
    const int held = party ? party->SortChests() : 0;
    constexpr int kChestSlots = static_cast<int>(sizeof(CParty::chests) / sizeof(CParty::chests[0]));
    // The code holds place and price together: 1230007 is dungeon 12, floor 3 + 1 = 4, and 7 keys.
    // A row outside the array reads as 0.
    const int code = party && town.rowCursor >= 0 && town.rowCursor < kChestSlots ? party->chests[town.rowCursor] : 0;
    // The contents panel and the question follow the reward under the cursor while the chest is open to choose.
    const bool choosing = state == 61 || state == 62;

    Tint(c);
    SetBlend(plat::kBlendAdd, Ramp(6, f, 48));
    s.DrawImage(960, 0, s.systemImages[IMG_HALF_TONE_W2], 1, 0);
    ResetDrawState();
    const int listWidth = std::max(480, Width(s, FONT_EDGE_26, Line(town.text, kLineChest)) + 48);
    if (party) party->DrawKeyCount(760, HeldCount(kKeyItem), c.r, c.g, c.b);
    ResetDrawState();
    if (held >= 1) {
        DrawChestHeading(town, c, listWidth, code);
        if (party) {
            // The cursor is passed while the player is choosing. In the other states the same
            // queue is drawn with -1, so no row is picked out.
            if (choosing)
                party->DrawRewardQueue(listWidth + 90, 130, town.rosterCursor, town.rosterTimer, c.r, c.g, c.b, 255);
            else
                party->DrawRewardQueue(listWidth + 90, 130, -1, 0, c.r, c.g, c.b, 255);
        }
        ResetDrawState();
    }
    town.DrawSideList(70, 32, listWidth, town.rowCursor, town.rowTimer, f, kSideListChests);
    DrawVerticalTitle(s, c, Line(town.text, kLineChestsTitle));
    // The two empty-list lines run downwards side by side, the second 26 pixels to the left of the
    // first.
    if (held == 0) {
        DrawGreyedLine(s, listWidth + 90, Line(town.text, kLineNoChest));
        DrawGreyedLine(s, listWidth + 64, Line(town.text, kLineNoChest2));
    }
    ResetDrawState();

    if (town.itemData) {
        constexpr int kQueueSize = static_cast<int>(sizeof(CParty::rewardQueue) / sizeof(CParty::rewardQueue[0]));
        const int cursor = town.rosterCursor;
        // The queue index is checked because the reward cursor is shared with the formation slots
        // and the recruit list.
        const int reward = party && cursor >= 0 && cursor < kQueueSize ? party->rewardQueue[cursor] : 0;
        // Dividing by 100 drops the count and leaves the item id. Outside choosing, a faint empty
        // panel keeps the place, and the reward notice later draws its own panel at the same
        // height.
        if (choosing)
            town.itemData->DrawItemInfo(826, reward / 100, c.r, c.g, c.b, c.hue, 255);
        else
            town.itemData->DrawItemInfo(826, 0, c.r, c.g, c.b, c.hue, 64);
    }
    ResetDrawState();

    if (state == 62) DrawQuestion(town, c, 540, 620, Line(town.text, kLineOpenChest));
    if (state == 64 && party) DrawRewardNotice(town, c, party->rewardQueue[0]);
    if (state == 69) DrawMessage(town, c, 540, Line(town.text, kLineKeysShort));
    // Besides confirmations this shows the unlocking: its 60 frames start the flash at 240.
    DrawFlash(town, 4);
}

// ---- The recruits.

// The recruit's cost: a heading that pulses when everything is in stock, then one row per item, missing ones dim.
void DrawRecruitCost(CTown& town, const Colour& c, const CCharacter& record) {
    CGameSystem& s = *town.system;
    const int f = s.frameCounter;
    const Colour half = c.Half();
    SetBlend(plat::kBlendMul, 255);
    Tint(half);
    for (int n = 0; n < 2; ++n)
        s.DrawImageStretched(604, 558, 1504, 812, s.systemImages[IMG_GRADATION_W_RIGHT], 1, 1);
    ResetDrawState();
    // The same test that the rules make before they open the question, so a lit heading means OK
    // will be accepted.
    if (town.party && town.party->CanPayRecruitCost(record.id) == 1) {
        // The pulse falls from 240 by 8 a frame, to 8 at phase 29, and then starts again at full
        // strength.
        SetBlend(plat::kBlendAdd, Linear(240, -8, s.AnimPhase(30)));
        Tint(half);
        s.DrawImageStretched(608, 564, 1248, 600, s.systemImages[IMG_GRADATION_W_RIGHT], 1, 1);
        ResetDrawState();
        // The glow uses the complement of the facility colour to set it off from the band: a red
        // of 200 glows with 55.
        s.DrawGlowText(608, 564, kWhite, 255 - c.r, 255 - c.g, 255 - c.b, 256, 255, 128, s.fonts[FONT_AA_36],
                       Line(town.text, kLineCostInStock));
    } else {
        Glow(s, 608, 564, c, 128, 255, 64, FONT_AA_36, Line(town.text, kLineCostShort));
    }
    ResetDrawState();

    SetBlend(plat::kBlendAlpha, Ramp(25, f, 255));
    // The rows slide in from 160 pixels to the left and stop at 0. rosterTimer restarts with the
    // cursor, so this repeats for each recruit.
    const int slide = Ease(160, 10, 3.0, town.rosterTimer) - 160;
    TextBuffer<64> count;
    TextBuffer<256> held;
    for (int i = 0; i < static_cast<int>(std::size(record.recruitCost)); ++i) {
        const int entry = record.recruitCost[i];
        if (entry < 1) continue;
        const int item = entry / 100;
        const int quantity = entry % 100;
        const int stock = HeldCount(item);
        // Colours are divided by 3 when stock is short, so white 255 becomes 85. Holding exactly
        // the quantity counts as enough.
        const int dim = stock < quantity ? 3 : 1;
        // The row's place depends on its index in the cost array, so an unused entry leaves a gap
        // and the others do not move up.
        const int y = 608 + 32 * i;
        SetBlend(plat::kBlendAdd, 170);
        s.DrawImageStretched(628, y + 29, 1428, y + 30, s.systemImages[IMG_GRADATION_W_RIGHT], 1, 1);
        ResetDrawState();
        const int iw = town.itemData ? town.itemData->DrawItemLine(628 + slide, y, item, c.r / dim, c.g / dim,
                                                                   c.b / dim, c.r / dim, c.g / dim, c.b / dim,
                                                                   Ramp(25, town.rosterTimer, 255), 0)
                                     : 0;
        const uint32_t colour = plat::GetColour(255 / dim, 255 / dim, 255 / dim);
        count.Clear().Append(u"×").AppendInt(quantity);
        // The item line returns its width, and the count and then the stock are placed after it.
        // Without item data the width is 0 and both start at the left.
        plat::DrawString(634 + iw + slide, y, count.View(), colour, s.fonts[FONT_EDGE_26]);
        held.Clear().Append(PartyLine(town, kLineHeld)).Append(u" ").AppendInt(stock);
        plat::DrawString(666 + iw + Width(s, FONT_EDGE_26, count.View()) + slide, y + 6, held.View(), colour,
                         s.fonts[FONT_EDGE_20]);
    }
    ResetDrawState();
}

// The chosen recruit: portrait, name plate, cost, element affinities and base stats.
void DrawRecruit(CTown& town, const Colour& c, int id) {
    CGameSystem& s = *town.system;
    const int f = s.frameCounter;
    const int t = town.rosterTimer;
    SetBlend(plat::kBlendMul, 255);
    Tint(c.Half());
    for (int n = 0; n < 2; ++n)
        s.DrawImageStretched(604, 128, 1504, 164, s.systemImages[IMG_GRADATION_W_RIGHT], 1, 1);
    ResetDrawState();
    // The portrait and the underline below follow rosterTimer and replay for each recruit, while
    // the tall bar follows the view's own frame counter.
    if (town.party) town.party->DrawPortraitWithShadow(1500, 1080, id, 1.0, t, 0);
    ResetDrawState();

    const std::u16string_view name = PartyLine(town, kFullNameLine + id);
    SetBlend(plat::kBlendAdd, 255);
    plat::DrawBox(592, 1208 - Ease(1080, 16, 3.0, f), 596, 1080, c.Value(), true);
    ResetDrawState();
    // The underline grows to exactly the width of the name, so a longer name gets a longer line in
    // the same ten frames.
    plat::DrawBox(592, 92, 592 + Ease(Width(s, FONT_AA_88, name), 10, 3.0, t), 120, c.Value(), true);
    plat::DrawString(600, 94, PartyLine(town, kClassNameLine + id), kWhite, s.fonts[FONT_AA_26]);
    plat::DrawString(592, 12, name, kWhite, s.fonts[FONT_AA_88]);
}

void DrawRecruitView(CTown& town, const Colour& c) {
    CGameSystem& s = *town.system;
    const int f = s.frameCounter;
    const int count = town.CountRecruits();
    constexpr int kListSize = static_cast<int>(sizeof(CTown::recruitList) / sizeof(CTown::recruitList[0]));
    // The cursor is checked against the array before the id is read; an index outside it gives 0.
    const int id = town.rosterCursor >= 0 && town.rosterCursor < kListSize ? town.recruitList[town.rosterCursor] : 0;
    // Null while nobody can be recruited. The portrait, cost and stats below are drawn only with a
    // record, so the empty list shows its grey line instead.
    const CCharacter* record = count >= 1 ? Record(town, id) : nullptr;

    Tint(c);
    SetBlend(plat::kBlendAdd, Ramp(6, f, 50));
    s.DrawImage(960, 0, s.systemImages[IMG_HALF_TONE_W2], 1, 0);
    Tint(255, 255, 255);
    SetBlend(plat::kBlendAdd, Ramp(20, f, 200));
    // The right edge stays at 1880 and the left one moves out to 1400, so the panel opens towards
    // the middle.
    plat::DrawBox(1880 - Ease(480, 16, 3.0, f), 0, 1880, 1080, c.Value(), true);
    Tint(c.Half());
    SetBlend(plat::kBlendAlpha, 64);
    s.DrawImageStretched(1400, 540, 1880, 1080, s.systemImages[IMG_GRADATION_W_UP], 1, 1);
    ResetDrawState();

    if (record) DrawRecruit(town, c, id);

    const std::u16string_view label = Line(town.text, kLineRecruitLabel);
    const int lw = Width(s, FONT_AA_88, label);
    plat::DrawString(1860 - lw, 960, label, kWhite, s.fonts[FONT_AA_88]);
    plat::DrawBox(1860 - lw, 1040, 1860, 1074, c.Value(), true);
    SetBlend(plat::kBlendAdd, 255);
    // The bar grows downwards and stops at 1080 - 132 = 948, a little above the label at 960.
    plat::DrawBox(1840, 0, 1860, Ease(1080, 16, 3.0, f) - 132, c.Value(), true);
    ResetDrawState();
    DrawRightAligned(s, 1852, 1044, Line(town.text, kLineRecruitCaption), kWhite, FONT_AA_26);

    if (record) {
        DrawRecruitCost(town, c, *record);
        if (town.party) {
            town.party->DrawElementAffinities(604, 132, id);
            town.party->DrawBaseStats(604, 820, id, c.r, c.g, c.b, 255, town.rosterTimer, 1);
        }
        ResetDrawState();
    }
    town.DrawSideList(70, 32, 480, town.rosterCursor, town.rosterTimer, f, kSideListRecruits);
    DrawVerticalTitle(s, c, Line(town.text, kLineRecruitTitle));
    if (count == 0) DrawGreyedLine(s, 570, Line(town.text, kLineNobodyToRecruit));
    ResetDrawState();

    if (town.baseState == 71) DrawQuestion(town, c, 400, 480, Line(town.text, kLineRecruitQuestion));
    // The flash rises and falls over the 120 frames of the wait, and fades from full after the join.
    const int e = town.effectTimer;
    if (e >= 1) {
        // 120 gives 0, 90 gives 120, 60 gives the peak of 240, and 30 gives 120 again. After the
        // join the timer starts at 60, so only the falling half is seen.
        SetBlend(plat::kBlendAdd, Linear(0, 4, e <= 60 ? e : 120 - int64_t{e}));
        plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, kWhite, true);
        ResetDrawState();
    }
    // The introduction goes on top of the view, timed by the choiceTimer that the rules also watch
    // for OK. Its id comes from the list, so the list must not be rebuilt before it ends.
    if (town.baseState == 73 && town.party) town.party->DrawCharacterIntro(id, s.choiceTimer, 1);
    ResetDrawState();
}

} // namespace base_screens

void CTown::DrawBase() {
    using namespace base_screens;
    if (!system) return;
    const Colour c = FacilityColour(*this, facility);
    // The backdrop comes first because the views are painted over it, and a state without a view
    // shows just this.
    DrawBackdrop(*this);
    switch (ViewOf(baseState)) {
    case View::Menu:
        DrawMenuView(*this, c);
        break;
    case View::Formation:
        DrawFormationView(*this, c);
        break;
    case View::Picker:
        DrawPickerView(*this, c);
        break;
    case View::Presets:
        DrawPresetView(*this, c);
        break;
    case View::Provisions:
        DrawProvisionView(*this, c);
        break;
    case View::Chests:
        DrawChestView(*this, c);
        break;
    case View::Recruits:
        DrawRecruitView(*this, c);
        break;
    case View::None:
        break;
    }
    // Some views end with a blend mode or tint still set; this reset keeps it from leaking into
    // whatever is drawn next.
    ResetDrawState();
}
