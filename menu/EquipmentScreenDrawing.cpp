// The equipment screen's drawing: the member's rows and backdrop, the SP slot overlay, the picker and the sparks of
// the cursor, over the comparison band.
#include "menu/CMenu.h"
#include "menu/EquipmentScreen.h"

#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <cstdint>

namespace equipment_screen {

// Time comes in as 64 bits so that callers can subtract a delay from a frame counter without
// wrapping; it is saturated to int only here. Callers add a fixed offset to the result, and target
// plus offset gives the resting coordinate.
int EaseOut(int target, int duration, double exponent, int64_t t) {
    return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, exponent, SaturateInt(t));
}
int Ramp(int64_t k, int64_t t, int cap) {
    return uidraw::Ramp(k, t, cap);
}
void Blend(int mode, int param) {
    plat::SetDrawBlendMode(mode, param);
}
void Tint(Rgb c) {
    plat::SetDrawBright(c.r, c.g, c.b);
}
uint32_t Packed(Rgb c) {
    return plat::GetColour(c.r, c.g, c.b);
}

// Sparks on a cursor at (x, y): a burst on the frame after a move, then one every sixth frame. The random values are
// drawn in this order.
void SpawnCursorSparks(CGameSystem& s, Rgb c, int x, int y, int t) {
    const bool burst = t < 1;
    if (!burst && s.frameCounter % 6 != 0) return;
    for (int i = 0; i < (burst ? 4 : 1); ++i) {
        // A burst draws from wider speed and scale ranges than the steady trickle, so a cursor
        // move stands out. Both branches make the same number of random calls per spark.
        const int speed = burst ? 100 + plat::Rand(800) : 40 + plat::Rand(400);
        const int speedDivisor = 115 + plat::Rand(10);
        const int direction = CGameSystem::RandomSigned(35999);
        const int turn = CGameSystem::RandomSigned(100);
        const int scale = burst ? 100 + plat::Rand(1200) : 100 + plat::Rand(400);
        const int scaleDivisor = 115 + plat::Rand(10);
        // Positions go over in hundredths of a pixel, so x = 900 becomes 90000. The product is
        // formed in 64 bits and then saturated, which keeps a large coordinate from wrapping. The
        // theme colour fills both colour triples.
        s.SpawnOverlayParticle(SaturateInt(int64_t{x} * 100), SaturateInt(int64_t{y} * 100), c.r, c.g, c.b, c.r, c.g,
                               c.b, speed, speedDivisor, direction, turn, scale, scaleDivisor, 1200, -100, 1);
    }
}

// A dark band with its shadow below it.
void DrawDarkBand(CGameSystem& s, int top, int bottom, int shadowBottom) {
    // Zero brightness turns the shadow image black. It has to stay set until the stretched draw
    // below, and the reset at the end keeps it from darkening whatever the caller draws next.
    plat::SetDrawBright(0, 0, 0);
    Blend(plat::kBlendAlpha, 100);
    plat::DrawBox(0, top, plat::kScreenWidth, bottom, plat::GetColour(0, 0, 0), true);
    Blend(plat::kBlendAlpha, 150);
    s.DrawImageStretched(0, bottom, plat::kScreenWidth, shadowBottom, s.systemImages[IMG_BAND_SHADOW_GRADATION], 1, 0);
    ResetDrawState();
}

// A glowing heading (Menu.tsv `line`), with its subtitle (the next line) centred under it outside English.
void DrawHeading(CMenu& m, int line, int enX, int enY, int y, int subtitleY) {
    CGameSystem& s = *m.system;
    const int r = m.themeColor[0] / 2, g = m.themeColor[1] / 2, b = m.themeColor[2] / 2;
    const std::u16string_view title = Line(m.text, line);
    // English uses its own position and returns before the subtitle, so y and subtitleY matter
    // only for the other languages, where x is fixed at 32.
    if (s.language == LANG_ENGLISH) {
        s.DrawGlowText(enX, enY, kWhite, r, g, b, 128, 255, 64, s.fonts[FONT_AA_54], title);
        return;
    }
    s.DrawGlowText(32, y, kWhite, r, g, b, 128, 255, 64, s.fonts[FONT_AA_54], title);
    const std::u16string_view subtitle = Line(m.text, line + 1);
    // Both widths are measured in their own fonts. A title 400 wide with a subtitle 300 wide gives
    // 32 + 200 - 150 = 82, which puts the two centres on the same x.
    const int x = 32 + plat::GetStringWidth(title, s.fonts[FONT_AA_54]) / 2 -
                  plat::GetStringWidth(subtitle, s.fonts[FONT_AA_26]) / 2;
    s.DrawGlowText(x, subtitleY, kWhite, r, g, b, 128, 255, 64, s.fonts[FONT_AA_26], subtitle);
}

// Paints from back to front: blurred capture, colour gradients, drifting sparks, the two side
// trapezoids, then the dark band behind the heading. It covers the whole screen, so it must run
// before the rest of the view.
void DrawViewBackdrop(CMenu& m, Rgb c, bool opening, int f) {
    CGameSystem& s = *m.system;
    const int* img = s.systemImages;
    constexpr int W = plat::kScreenWidth, H = plat::kScreenHeight;
    Blend(plat::kBlendAlpha, 255);
    s.DrawImage(0, 0, s.workScreens[SCREEN_CAPTURE_BLUR], 1, 0);
    Tint(c);
    Blend(plat::kBlendAdd, 255);
    s.DrawImageStretched(0, 0, W, H, img[IMG_GRADATION_UP], 1, 0);
    // The second identical additive pass doubles the glow of the first; the multiply pass after it
    // then deepens the tint.
    s.DrawImageStretched(0, 0, W, H, img[IMG_GRADATION_UP], 1, 0);
    Blend(plat::kBlendMul, 255);
    s.DrawImageStretched(0, 0, W, H, img[IMG_GRADATION_UP], 1, 0);
    ResetDrawState();

    m.DrawDriftingSparks();

    // The trapezoids slide in from both sides over 12 frames. The left one ends at 1360 - 960 =
    // 400 and the right one at 2880 - 480 = 2400, the same values the settled view uses, so
    // nothing jumps when the opening state ends. Change both sides of each choice together.
    const int left = opening ? EaseOut(1360, 12, 3.0, f) - 960 : 400;
    const int right = opening ? 2880 - EaseOut(480, 12, 3.0, f) : 2400;
    // The ramps are capped at the settled amounts, 85 and 255. At 7 and 20 per frame both get
    // there on frame 13, since 7 * 13 = 91 and 20 * 13 = 260.
    const int amounts[2][2] = {{plat::kBlendAdd, opening ? Ramp(7, f, 85) : 85},
                               {plat::kBlendMul, opening ? Ramp(20, f, 255) : 255}};
    for (const auto& [mode, amount] : amounts) {
        Blend(mode, amount);
        s.DrawRotatedImage(left, 540, 1.0, 0.0, img[IMG_TRAPEZOID], 1, 0, 1);
        // The same image turned by half a circle serves as the right-hand side.
        s.DrawRotatedImage(right, 540, 1.0, 3.1415922, img[IMG_TRAPEZOID], 1, 0, 1);
    }

    plat::SetDrawBright(0, 0, 0);
    Blend(plat::kBlendAlpha, 100);
    s.DrawImageStretched(0, 32, W, 232, img[IMG_GRADATION_RIGHT], 1, 0);
    Blend(plat::kBlendAlpha, 150);
    s.DrawImageStretched(0, 232, W, 242, img[IMG_BAND_SHADOW_GRADATION], 1, 0);
    ResetDrawState();
}

// Marks the selected equipment row, with a box that closes in on the row after a move.
void DrawRowCursor(CMenu& m, Rgb c) {
    CGameSystem& s = *m.system;
    const int row = std::clamp(m.equipRow, 0, kRowCount - 1);
    // Rows step 12 right and 40 down from (156, 54), the resting origin passed to
    // DrawEquipmentSlots, so row 3 sits at (192, 174). The two origins must move together.
    const int x = 156 + 12 * row, y = 54 + 40 * row;
    Blend(plat::kBlendAdd, 100);
    // This takes in the SP states and the list states as well, because the list values are higher.
    // Another cursor is active then, so this one is a still box without sparks.
    if (m.equipState >= kSpSlots) {
        plat::DrawBox(x - 4, y - 4, x + 736, y + 40, Packed(c), true);
        ResetDrawState();
        return;
    }
    const int t = m.equipCursorFrame;
    // The box starts 1000 wider on each side and 10 taller at top and bottom, then shrinks. At
    // rest x - 1004 + 1000 is x - 4 and x + 1736 - 1000 is x + 736, exactly the still box above.
    const int wide = EaseOut(1000, 10, 4.0, t), tall = EaseOut(10, 6, 4.0, t);
    plat::DrawBox(x - 1004 + wide, y - 14 + tall, x + 1736 - wide, y + 50 - tall, Packed(c), true);
    ResetDrawState();
    SpawnCursorSparks(s, c, x, y + 26, t);
}

// Draws the member's part of the view over the backdrop. The portrait goes first so that the
// captions, rows and tables lie on top of it.
void DrawMemberContent(CMenu& m, const CCharacter& member, Rgb c, int f) {
    CGameSystem& s = *m.system;
    CParty& p = *m.party;
    const int id = member.id, hue = m.themeColor[3];
    const bool opening = m.equipState == kViewOpening;
    const bool comparing = m.equipState == kListOpening || m.equipState == kList;

    p.DrawPortraitWithShadow(1440, 1080, id, 1.0, m.equipFrame, 0);
    s.DrawCharacterCaption(1912, 488, 3, m.equipFrame, id, c.r, c.g, c.b, 255, 100, s.fonts[FONT_AA_54],
                           s.fonts[FONT_AA_88], s.fonts[FONT_AA_26]);
    p.DrawSpecialEffects(8, 242, id, 10, 1, c.r, c.g, c.b, hue, opening ? Ramp(32, f, INT32_MAX) : 255);
    DrawHeading(m, kMenuLineViewTitle, 12, 108, 96, 150);
    // Ends at 640 - 484 = 156, the settled position, after 16 frames.
    const int slotsX = opening ? EaseOut(640, 16, 4.0, f) - 484 : 156;
    p.DrawEquipmentSlots(slotsX, 54, id, c.r, c.g, c.b, hue, opening ? Ramp(25, f, INT32_MAX) : 255);
    DrawRowCursor(m, c);

    DrawDarkBand(s, 614, 814, 822);
    DrawHeading(m, kMenuLineCompareTitle, 16, 690, 678, 732);
    if (opening) {
        // One slide moves both tables: 640 - 470 = 170 and 640 + 370 = 1010, the positions used by
        // the two branches below.
        const int slide = EaseOut(640, 16, 4.0, f), alpha = Ramp(25, f, INT32_MAX);
        p.DrawStatTable(slide - 470, 636, id, c.r, c.g, c.b, hue, alpha);
        p.DrawResistances(slide + 370, 636, id, c.r, c.g, c.b, alpha);
    } else if (comparing) {
        // While an item is being picked, the comparison versions take the place of the plain
        // tables at the same coordinates.
        p.DrawStatComparison(170, 636, id, c.r, c.g, c.b, hue, 255);
        p.DrawResistanceComparison(1010, 636, id, c.r, c.g, c.b, 255);
    } else {
        p.DrawStatTable(170, 636, id, c.r, c.g, c.b, hue, 255);
        p.DrawResistances(1010, 636, id, c.r, c.g, c.b, 255);
    }

    if (!m.itemData) return;
    // Picks the panel at y 826 for the states where the selected row decides it. The SP item
    // states and the picker draw their own item there later. IsSubRow keeps the index within 0 to
    // 2, so row 1 reads subEquip[0]; a row outside 0 to 3 draws no panel.
    if (m.equipState == kSpSlots || ((opening || m.equipState == kView) && m.equipRow == 0))
        m.itemData->DrawMainWeaponPanel(826, id, member.weaponGrade, c.r, c.g, c.b, hue, 255);
    else if ((opening || m.equipState == kView) && IsSubRow(m.equipRow))
        m.itemData->DrawItemInfo(826, member.subEquip[m.equipRow - 1], c.r, c.g, c.b, hue, 255);
}

void DrawSpSlotRow(CMenu& m, const CCharacter& member, Rgb c, int i) {
    CGameSystem& s = *m.system;
    const TextTable& itemText = m.itemData->text;
    const TextTable& partyText = m.party->text;
    const int y = 120 + 36 * i, ty = y + 2;
    // Slot i opens at weapon grade i + 1: grade 2 opens the first two slots and leaves the other
    // three locked.
    const bool locked = member.weaponGrade < i + 1;
    const int code = member.spSlots[i];
    const int p0 = m.panelFrames[0], c0 = m.cursorFrames[0];
    const int edge26 = s.fonts[FONT_EDGE_26];

    Blend(plat::kBlendAlpha, 170);
    // Each row trails the one above by a frame, so the last of the five runs five frames behind
    // the panel counter. The subtraction is done in 64 bits.
    plat::DrawBox(900, y, 900 + EaseOut(720, 10, 3.0, int64_t{p0} - (i + 1)), y + 32, plat::GetColour(0, 0, 0), true);
    ResetDrawState();

    if (i == m.spSlotCursor) {
        Tint(c);
        Blend(plat::kBlendAdd, 200);
        // The second x lies left of the first, so the gradient is mirrored and runs from the row's
        // left edge off the screen.
        s.DrawImageStretched(900, y, -60, y + 32, s.systemImages[IMG_GRADATION_W_RIGHT], 1, 0);
        // The cursor box closes in from 96 and 2424 to 896 and 1624, four pixels outside the row's
        // 900 to 1620.
        const int wide = EaseOut(800, 8, 4.0, c0), tall = EaseOut(16, 8, 4.0, c0);
        plat::DrawBox(96 + wide, y - 20 + tall, 2424 - wide, y + 52 - tall, Packed(c), true);
        ResetDrawState();
        // Once the item page is open the box stays to show the target slot, but the sparks stop.
        if (m.equipState == kSpSlots) SpawnCursorSparks(s, c, 900, y + 26, c0);
        if (!locked && (code > 1000 || code == 0))
            uidraw::DrawRightAligned(
                884, ty, Line(m.text, code > 1000 ? kMenuLineSlotHintFilled : kMenuLineSlotHintEmpty), kWhite, edge26);
    }
    if (!locked && code > 1000) s.DrawRotatedImage(918, y + 17, 1.0, 0.0, s.systemImages[IMG_RECT_ORNAMENT6], 1, 0, 0);

    TextBuffer<256> line;
    // The three cases are a locked slot with its grade requirement, an empty slot, and a filled
    // slot with effect name and value. Word order differs by language: English puts the number
    // last, the others put it between prefix and word.
    if (locked) {
        if (s.language == LANG_ENGLISH)
            line.Append(Line(itemText, ITEM_TEXT_MAIN_EQUIP + kMainEquipLineSpWord)).AppendInt(i + 1);
        else
            line.Append(Line(itemText, ITEM_TEXT_MAIN_EQUIP + kMainEquipLineSpPrefix))
                .Append(u" ")
                .AppendInt(i + 1)
                .Append(u" ")
                .Append(Line(itemText, ITEM_TEXT_MAIN_EQUIP + kMainEquipLineSpWord));
        Blend(plat::kBlendAlpha, 85);
        plat::DrawString(908, ty, line.View(), plat::GetColour(64, 64, 64), edge26);
        ResetDrawState();
    } else if (code < 1001) {
        plat::DrawString(932, ty, Line(partyText, kPartyLineEmptySpSlot), plat::GetColour(64, 64, 64), edge26);
    } else {
        // The thousands choose the effect name and the remainder is printed as its value.
        line.Append(Line(itemText, ITEM_TEXT_EFFECT_NAME + code / 1000))
            .Append(u" ")
            .Append(Line(partyText, kPartyLineEffectValue))
            .Append(u" ")
            .AppendInt(code % 1000);
        plat::DrawString(932, ty, line.View(), kWhite, edge26);
    }

    TextBuffer<256> label;
    label.Append(Line(itemText, ITEM_TEXT_MAIN_EQUIP + kMainEquipLineSpLabel)).AppendInt(i + 1);
    if (locked) {
        Blend(plat::kBlendAlpha, 85);
        uidraw::DrawRightAligned(1614, y + 9, label.View(), plat::GetColour(c.r / 4, c.g / 4, c.b / 4),
                                 s.fonts[FONT_EDGE_20]);
        ResetDrawState();
    } else {
        uidraw::DrawRightAligned(1614, y + 9, label.View(), Packed(c), s.fonts[FONT_EDGE_20]);
    }

    // This runs once per row, so the white flash is added five times in a frame, and upper rows
    // brighten more than lower ones. Moving it out of the row would weaken it.
    if (m.equipState == kSpSlots && m.effectTimer > 0)
        s.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, kWhite, plat::kBlendAdd, m.effectTimer);
}

// Lays the SP panel over a dimmed view, then the item page and the confirmation as the state
// advances. The later layers rely on the earlier ones being drawn first.
void DrawSpOverlay(CMenu& m, const CCharacter& member, Rgb c, int f) {
    CGameSystem& s = *m.system;
    CParty& p = *m.party;
    const Rgb half{c.r / 2, c.g / 2, c.b / 2};
    const int hue = m.themeColor[3];
    const int p0 = m.panelFrames[0], p1 = m.panelFrames[1];

    // Darkens the view behind the panel, reaching the cap of 150 on frame 10.
    s.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, plat::GetColour(0, 0, 0), plat::kBlendAlpha,
              Ramp(15, f, 150));
    // The frame ends at y 300, just enough for five rows: the last starts at 120 + 36 * 4 = 264
    // and ends at 296. More rows or a larger step need a taller frame.
    s.FillBox(892, 50, 892 + EaseOut(736, 10, 3.0, p0), 300, Packed(half), plat::kBlendAlpha, Ramp(17, f, 170));
    s.FillBox(900, 58, 900 + EaseOut(720, 10, 3.0, p0), 116, Packed(c), plat::kBlendAdd, 170);
    ResetDrawState();
    plat::DrawString(912, 62, Line(m.itemData->text, ITEM_TEXT_MAIN_EQUIP + kMainEquipLineSpTitle), kWhite,
                     s.fonts[FONT_AA_54]);
    for (int i = 0; i < kSpSlotsOffered; ++i)
        DrawSpSlotRow(m, member, c, i);

    // The item page stays visible under the confirmation, so both states draw it.
    if (m.equipState == kSpItems || m.equipState == kSpConfirm) {
        // The page fades in at 25 per frame; at frame 10 that would give 250, and from there the
        // fixed 255 takes over.
        const bool settled = p1 >= 10;
        p.DrawSpItemPage(410, m.spItemPage, m.spItemCursor, m.cursorFrames[1], c.r, c.g, c.b,
                         settled ? 255 : Ramp(25, p1, INT32_MAX), settled ? 1 : 0, p1, 1);
        // SpItem clamps page and cursor, so stray values still give an item of the SP range: page
        // 1, cell 3 is the first SP item plus 23.
        const int item = SpItem(m);
        if (itemSeen[item] >= 1) {
            m.itemData->DrawItemInfo(826, item, c.r, c.g, c.b, hue, 255);
        } else {
            // An item not seen yet is shown as kNoItem in dimmed colours, which keeps its details
            // hidden. The brightness must go back to 255 or the later layers would be dimmed too.
            plat::SetDrawBright(100, 100, 100);
            m.itemData->DrawItemInfo(826, kNoItem, half.r, half.g, half.b, hue, 255);
            plat::SetDrawBright(255, 255, 255);
        }
        // The timer that drives the white flash in kSpSlots drives a red strip here. Four times
        // the timer is the strength, so 60 gives 240; the product is widened and saturated.
        if (m.effectTimer > 0)
            s.FillBox(0, 1004, plat::kScreenWidth, 1033, plat::GetColour(255, 0, 0), plat::kBlendAdd,
                      SaturateInt(int64_t{m.effectTimer} * 4));
    }

    // Repeats the portrait very faintly at its original place, so the member still shows through
    // the panels. It comes before the banner, which stays clear of it.
    Blend(plat::kBlendAlpha, 16);
    p.DrawPortrait(1440, 1080, member.id, 1.0, 0);
    ResetDrawState();

    if (m.equipState == kSpConfirm) {
        // Any nonzero slot code counts as an overwrite, which changes the question and turns the
        // banner and choices reddish.
        const bool overwrite = member.spSlots[std::clamp(m.spSlotCursor, 0, kSpSlotsOffered - 1)] != 0;
        const Rgb q = overwrite ? Rgb{255, 128, 128} : c;
        s.DrawBanner(200, 540, m.panelFrames[2], q.r, q.g, q.b, 255,
                     Line(m.text, overwrite ? kMenuLineOverwrite : kMenuLineInstall));
        s.DrawChoiceMenu(620, 2, q.r, q.g, q.b, {p.text.Get(kPartyLineYes).c_str(), p.text.Get(kPartyLineNo).c_str()});
    }
}

void DrawPicker(CMenu& m, Rgb c, int f) {
    CParty& p = *m.party;
    const int hue = m.themeColor[3];
    // The state difference is 0 while the list opens and 1 once it is open, so the two list states
    // must stay consecutive.
    p.DrawEquipPickerPage(100, m.pickerPage, m.pickerCursor, m.equipCursorFrame, c.r, c.g, c.b, 255,
                          m.equipState - kListOpening, f);
    // Cells 0 and 1 give item 0, the remove row. Otherwise page 2 with cell 5 gives 2 * 20 + 5 - 1
    // = 44. The remove row and unseen items both show kNoItem.
    const int item = PickerItem(m);
    m.itemData->DrawItemInfo(826, item != 0 && itemSeen[item] >= 1 ? item : kNoItem, c.r, c.g, c.b, hue, 255);
}

} // namespace equipment_screen

// Draws one frame of the equipment screen from the current state without changing the state
// itself. Layers go from back to front, and the overlay states are drawn on top of the complete
// member view.
void CMenu::DrawEquipment() {
    using namespace equipment_screen;
    // Choosing a member uses the common screen frame and a slot cursor. Missing party or item data
    // falls back to it as well, so the helpers below can use both pointers unchecked.
    if (equipState == kMemberChoice || !party || !itemData) {
        DrawScreenFrame();
        if (party)
            party->DrawSlotCursor(940, themeColor[0], themeColor[1], themeColor[2], slotCursor, 0, equipFrame, 0);
        ResetDrawState();
        return;
    }
    CGameSystem& s = *system;
    // The slides and fades read this as time since the state began, so it has to restart from zero
    // when a state with an opening animation is entered.
    const int f = s.frameCounter;
    const Rgb c{themeColor[0], themeColor[1], themeColor[2]};
    const CCharacter* member = equipment_screen::Member(*this);

    DrawViewBackdrop(*this, c, equipState == kViewOpening, f);
    if (member) {
        DrawMemberContent(*this, *member, c, f);
    } else {
        // An empty slot has no member to describe, so plain bands fill the stat area and the item
        // panel area.
        DrawDarkBand(s, 614, 814, 822);
        DrawDarkBand(s, 826, 1026, 1034);
    }
    // Drawn before the SP overlay, so the overlay's darkening covers the map too.
    party->DrawFormationMap(1752, 8, slotCursor, c.r, c.g, c.b, 255);

    // The range test needs the three SP states to stay together, with no unrelated state numbered
    // between them.
    if (member && equipState >= kSpSlots && equipState <= kSpConfirm) DrawSpOverlay(*this, *member, c, f);
    if (member && (equipState == kListOpening || equipState == kList)) {
        // The filter panel replaces the picker page rather than lying over it, and the faint
        // portrait below is added in both cases.
        if (party->filterPanelOpen == 1)
            DrawEquipFilter();
        else
            DrawPicker(*this, c, f);
        Blend(plat::kBlendAlpha, 25);
        party->DrawPortrait(1440, 1080, member->id, 1.0, 0);
    }
    ResetDrawState();
}
