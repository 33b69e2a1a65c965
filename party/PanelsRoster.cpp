// Several characters at once: the eight back-row members as tall slanted cards across the right of the screen, and
// all 48 characters as a grid of portrait cells whose bottom band and greying follow the screen's purpose.
#include "battle/CBattle.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"
#include "town/CTown.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// The formation holds the front row in slots 0 to 3 and the back row in 4 to 11, which gives the
// eight cards.
constexpr int kFormationSlots = 12;
constexpr int kReserveFirst = 4;
// Four more than the card width, which leaves a narrow gap between neighbouring cards.
constexpr int kCardStep = 164;
constexpr int kCardWidth = 160;
constexpr int kSlant = 105; // degrees: down and slightly left
// Twelve columns by at most four rows give the 48 cells.
constexpr int kColumns = 12;
constexpr int kCellWidth = 100;
using uidraw::kWhite;
using uidraw::Line;
using uidraw::Ramp;

// RosterPurpose values beyond 0..6.
constexpr int kPurposeFullReset = 806;
// The ten purposes 807 to 816 index statItemUses after subtracting 807, so 810 reads entry 3.
constexpr int kPurposeStatFirst = 807;
constexpr int kPurposeStatLast = 816;
// Directly follows the stat range, and DrawCellBand relies on that to test both with one
// comparison.
constexpr int kPurposeSkillPoint = 817;
constexpr int kPurposeBond = 818;
// From this many uses on a character no longer qualifies: IsGreyed greys the portrait and
// DrawCellBand tints the count.
constexpr int kItemUseLimit = 10;
// Item text written before a main-weapon grade number.
constexpr int kGradeLabelText = 2411;

struct Point {
    int x, y;
};

// Takes the point by value, so the caller's stays where it was and several positions can be
// measured from one origin. Negative distances go back up the slant. A distance of 560 moves about
// 145 left and 541 down.
Point Moved(Point p, int distance) {
    CGameSystem::MovePolar(p.x, p.y, distance, kSlant);
    return p;
}

std::u16string_view NameOf(const CCharacter& c) {
    return c.name ? TextOf(*c.name) : std::u16string_view();
}

// All bands take the same angle as Moved, which keeps everything placed along a card parallel to
// its edges.
void Band(CGameSystem& s, Point p, int width, int length, int image, int shake) {
    s.DrawSlantedBand(p.x, p.y, width, length, kSlant, image, shake);
}

// The level, resources and maxima a back-row card shows, from the record or from the battle unit.
struct CardValues {
    int level = 0;
    int64_t current[3] = {};
    int64_t maximum[3] = {};
};

// current x 100 / maximum, then x 160 / 100, in whole steps; at most the full 160, and empty without a maximum.
int BarWidth(int64_t current, int64_t maximum) {
    // Rounding to whole percent first makes the bar slightly coarser than a direct ratio: 2 of 3
    // gives 66 percent and then 105 pixels, where the direct way would give 106.
    if (maximum <= 0) return 0;
    const int64_t percent = MulDivSaturate64(current, 100, maximum);
    return SaturateInt(std::min<int64_t>(MulDivSaturate64(percent, kCardWidth, 100), kCardWidth));
}

// Texts are placed by distance along the slant from o. Even and odd slots use different distances,
// so the texts of neighbouring cards stand at different heights.
void DrawFullCard(CParty& party, Point o, int slot, const CCharacter& c, const CardValues& v, int r, int g, int b) {
    CGameSystem& s = *party.system;
    const int* img = s.systemImages;
    const bool even = slot % 2 == 0;

    // The halftone patch is 200 long and lies clear of the text start: for even slots it spans 630
    // to 830 with the text starting above it at 480, for odd slots 430 to 630 with the text
    // starting where it ends.
    const Point shade = Moved(o, even ? 630 : 430);
    plat::SetDrawBright(r, g, b);
    plat::SetDrawBlendMode(plat::kBlendAdd, 100);
    Band(s, shade, kCardWidth, 200, even ? party.halfToneDown : party.halfToneUp, 1);
    Band(s, shade, kCardWidth, 200, img[even ? IMG_GRADATION_W_DOWN : IMG_GRADATION_W_UP], 1);

    // The level, the name band and the name glow in the halftone's tinted additive blend.
    Point q = Moved(o, even ? 480 : 630);
    TextBuffer<1024> level;
    level.Append(Line(party.text, 40)).Append(u" ").AppendInt(v.level);
    plat::DrawString(q.x, q.y, level.View(), kWhite, s.fonts[FONT_EDGE_26]);

    // The name starts 32 further along and the bars follow. In an even slot that puts the level at
    // 480, the name at 512 and the three value rows at 560, 584 and 608.
    q = Moved(q, 32);
    Band(s, {q.x, q.y - 2}, kCardWidth, 45, img[IMG_GRADATION_W_RIGHT], 0);
    plat::DrawString(q.x, q.y, NameOf(c), kWhite, s.fonts[FONT_EDGE_36]);

    static constexpr int kBarColour[3][3] = {{255, 85, 85}, {85, 255, 200}, {128, 128, 128}};
    static constexpr int kTextColour[3][3] = {{255, 128, 128}, {128, 255, 220}, {170, 170, 170}};
    static constexpr int kValueInset[3] = {0, 2, 3};
    q = Moved(q, 24);
    // q carries over from row to row, while bar is a separate point measured from it, so moving
    // the bar does not disturb the spacing of the rows.
    for (int k = 0; k < 3; ++k) {
        q = Moved(q, 24);
        Point bar = Moved(q, 10);
        const int w = BarWidth(v.current[k], v.maximum[k]);
        plat::SetDrawBright(kBarColour[k][0], kBarColour[k][1], kBarColour[k][2]);
        plat::SetDrawBlendMode(plat::kBlendAdd, 255);
        Band(s, bar, w, 15, img[IMG_GRADATION_W_LEFT], 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        // A thin solid line under the gradated bar, of the same width, marks where the value ends.
        bar = Moved(bar, 14);
        Band(s, bar, w, 2, img[IMG_BOX_WHITE], 0);

        // Label and value stay under the bar's tint. The value is right-aligned by its width in the larger font, so
        // it ends short of the bar's end.
        const uint32_t colour = plat::GetColour(kTextColour[k][0], kTextColour[k][1], kTextColour[k][2]);
        plat::DrawString(q.x, q.y, Line(party.text, 10 + k), colour, s.fonts[FONT_EDGE_20]);
        TextBuffer<32> value;
        value.AppendInt(v.current[k]);
        const int vw = plat::GetStringWidth(value.View(), s.fonts[FONT_EDGE_26]);
        plat::DrawString(q.x + kCardWidth - vw - kValueInset[k], q.y, value.View(), colour, s.fonts[FONT_EDGE_20]);
    }
}

// The short form: level at 4 along the slant, the name band at 26 and the name at 28. It takes the
// level apart from the record because in battle the unit's level is shown.
void DrawCompactCard(CParty& party, Point o, const CCharacter& c, int level) {
    CGameSystem& s = *party.system;
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAdd, 100);
    Band(s, Moved(o, 26), kCardWidth, 34, s.systemImages[IMG_GRADATION_W_RIGHT], 1);
    // The texts keep the band's additive blend.
    TextBuffer<1024> text;
    text.Append(Line(party.text, 40)).Append(u" ").AppendInt(level);
    const Point q = Moved(o, 4);
    plat::DrawString(q.x, q.y, text.View(), kWhite, s.fonts[FONT_EDGE_20]);
    const Point n = Moved(o, 28);
    plat::DrawString(n.x, n.y, NameOf(c), kWhite, s.fonts[FONT_EDGE_26]);
}

// Whether a joined character's cell is greyed for the purpose: it does not qualify.
bool IsGreyed(const CParty& party, const CCharacter& c, int purpose) {
    // When the data a purpose depends on is absent, the cell is greyed rather than shown as
    // qualifying. Purposes not listed here grey nobody.
    switch (purpose) {
    case 1:
        return !party.town || party.town->affordableLevels[c.id] == 0;
    case 3:
        // A character still at level 1 does not qualify.
        return c.level < 2;
    case 6:
        // Asks about the next grade; the saturating add keeps the highest possible grade from
        // wrapping to a negative one.
        return !party.itemData || party.itemData->CanGradeUpMainWeapon(c.id, AddSaturate(c.weaponGrade, 1)) == 0;
    case kPurposeSkillPoint:
        return c.skillItemUses >= kItemUseLimit;
    default:
        // The range test comes before the subtraction, so the index stays within 0 to 9.
        if (purpose >= kPurposeStatFirst && purpose <= kPurposeStatLast)
            return c.statItemUses[purpose - kPurposeStatFirst] >= kItemUseLimit;
        return false;
    }
}

// One grid cell's place and its own fade clock. t is scaled and delayed per column by
// DrawRosterGrid, and the fades inside the cell are derived from it.
struct Cell {
    int index;
    int x, y, height;
    int64_t t;
};

// Draws what the purpose adds over the portrait, anchored to the cell's bottom edge so that it
// suits both cell heights. The caller has already set full brightness again, so a case that wants
// dim text must darken it itself.
void DrawCellBand(CParty& party, const Cell& cell, const CCharacter& c, int purpose, int cursor, int r, int g, int b) {
    CGameSystem& s = *party.system;
    const int x = cell.x, h = cell.height, bottom = cell.y + h;
    const int quick = Ramp(2, cell.t, 255), slow = Ramp(1, cell.t, 128);
    const uint32_t theme = plat::GetColour(r, g, b);
    // The band's backing, n pixels high measured up from the bottom edge. Each case passes the
    // height its own texts need.
    auto box = [&](int n) { s.FillBox(x, bottom - n, x + kCellWidth, bottom, theme, plat::kBlendAlpha, slow); };
    const int f14 = s.fonts[FONT_EDGE_14], f20 = s.fonts[FONT_EDGE_20], f26 = s.fonts[FONT_EDGE_26];
    TextBuffer<1024> text;

    switch (purpose) {
    case 1: {
        box(36);
        const int levels = party.town ? party.town->affordableLevels[c.id] : 0;
        // No affordable level shows as a dim +0 instead of being left out.
        if (levels == 0) plat::SetDrawBright(128, 128, 128);
        plat::SetDrawBlendMode(plat::kBlendAlpha, levels == 0 ? slow : quick);
        text.Append(u"+").AppendInt(levels).Append(Line(party.text, 40));
        plat::DrawString(x + 2, bottom - 32, text.View(), kWhite, f26);
        break;
    }
    case 2:
        box(90);
        plat::SetDrawBlendMode(plat::kBlendAlpha, quick);
        for (int j = 0; j < 6; ++j) {
            const uint32_t colour = c.growthAlloc[j] == 0 ? plat::GetColour(128, 128, 128) : kWhite;
            const int ty = bottom - 88 + 14 * j;
            plat::DrawString(x + 2, ty, Line(party.text, j == 0 ? 10 : 12 + j), colour, f14);
            text.Clear().AppendInt(c.growthAlloc[j]).Append(u"%");
            plat::DrawString(x + 42, ty, text.View(), colour, f14);
        }
        break;
    case 3:
    case 4:
    case kPurposeFullReset: {
        box(36);
        // Purpose 4 shows the level of everyone at full strength, as being at level 1 does not
        // matter there.
        const bool dim = purpose != 4 && c.level < 2;
        if (dim) plat::SetDrawBright(128, 128, 128);
        plat::SetDrawBlendMode(plat::kBlendAlpha, dim ? slow : quick);
        text.Append(Line(party.text, 40)).Append(u" ").AppendInt(c.level);
        plat::DrawString(x + 2, bottom - 32, text.View(), kWhite, f26);
        break;
    }
    case 5: {
        // Characters outside the formation get neither glow nor mark.
        if (party.FindFormationSlot(c.id) < 0) break;
        plat::SetDrawBright(r, g, b);
        plat::SetDrawBlendMode(plat::kBlendAdd, Ramp(1, cell.t, 255));
        s.DrawImageStretched(x, cell.y, x + kCellWidth, bottom, s.systemImages[IMG_GRADATION_W_UP], 1, 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        // The member the base is placing gets the other mark, in the complementary colour; both marks stay under
        // the glow's tint.
        const int filling = party.town ? party.town->rosterCursor : -1;
        const bool placing =
            cursor == cell.index && filling >= 0 && filling < kFormationSlots && party.formation[filling] == c.id;
        const std::u16string_view mark = Line(party.text, placing ? 109 : 110);
        // The text runs vertically, so its measured width serves as its height and is subtracted
        // from the bottom edge.
        const int w = plat::GetStringWidth(mark, f26);
        if (placing)
            plat::DrawStringVertical(x + 2, bottom - w - 8, mark, plat::GetColour(255 - r, 255 - g, 255 - b), f26);
        else
            plat::DrawStringVertical(x - 2, bottom - w - 4, mark, theme, f26);
        break;
    }
    case 6: {
        plat::SetDrawBlendMode(plat::kBlendAlpha, quick);
        const bool english = s.language == LANG_ENGLISH;
        // Uses the same test that greys the portrait, so the warning text appears on exactly the
        // greyed cells.
        if (IsGreyed(party, c, 6))
            plat::DrawStringVertical(x, cell.y + 4, Line(party.text, 97), plat::GetColour(150, 0, 0),
                                     english ? f20 : f26);
        const std::u16string_view label =
            party.itemData ? Line(party.itemData->text, kGradeLabelText) : std::u16string_view();
        text.AppendInt(c.weaponGrade);
        // In English the label is set in the smaller font and the number placed after it by
        // measured width; in other languages both form one string in a single font.
        if (english) {
            plat::DrawString(x, bottom - 24, label, kWhite, f20);
            plat::DrawString(x + plat::GetStringWidth(label, f20), bottom - 29, text.View(), kWhite, f26);
        } else {
            TextBuffer<1024> grade;
            grade.Append(label).Append(u" ").Append(text.View());
            plat::DrawString(x - 2, bottom - 30, grade.View(), kWhite, f26);
        }
        break;
    }
    case kPurposeBond: {
        box(58);
        plat::DrawString(x, bottom - 52, Line(party.text, 49), kWhite, f20);
        text.AppendInt(c.bond);
        plat::DrawString(x + 8, bottom - 32, text.View(), kWhite, f26);
        break;
    }
    default: {
        // Only 807 to 817 reach the count below. Other values, such as 0, leave the cell without a
        // band.
        if (purpose < kPurposeStatFirst || purpose > kPurposeSkillPoint) break;
        box(36);
        const int count = purpose == kPurposeSkillPoint ? c.skillItemUses : c.statItemUses[purpose - kPurposeStatFirst];
        if (count >= kItemUseLimit) plat::SetDrawBright(r, g, b);
        const std::u16string_view label = party.town ? Line(party.town->text, 77) : std::u16string_view();
        plat::DrawString(x, bottom - 26, label, kWhite, f20);
        text.AppendInt(count);
        plat::DrawString(x + plat::GetStringWidth(label, f20) + 2, bottom - 30, text.View(), kWhite, f26);
        break;
    }
    }
    // Several cases leave the brightness tinted or dimmed, which would carry over to the next
    // cell.
    plat::SetDrawBright(255, 255, 255);
}

} // namespace

// mode packs two settings. Its last digit is the movement: 0 slides the cards in, 2 slides them
// out, others leave them standing. Below 10 the cards carry the full texts, from 10 to 19 the
// compact ones, and from 20 on none. source 1 takes the members from the battle, other values from
// the formation.
void CParty::DrawBackRowCards(int x, int y, int r, int g, int b, int mode, int frame, int source) {
    if (!system) return;
    CGameSystem& s = *system;
    const int* img = s.systemImages;
    const int anim = mode % 10;
    for (int slot = kReserveFirst; slot < kFormationSlots; ++slot) {
        const int k = slot - kReserveFirst;
        const Point o{x + kCardStep * k, y};
        // Each card runs one frame behind its left neighbour, so the row moves as a wave.
        const int64_t t = int64_t{frame} - k;
        Point p = o;
        // Coming in, the distance runs from -1160 to 0. As 1160 is longer than the card's 1120,
        // the card starts wholly above its resting place.
        if (anim == 0)
            p = Moved(o, CGameSystem::Tween(1160, 10, TWEEN_EASE_OUT, 3.0, SaturateInt(t)) - 1160);
        else if (anim == 2)
            p = Moved(o, -CGameSystem::Tween(1160, 10, TWEEN_EASE_IN, 3.0, SaturateInt(t)));

        const int box = img[IMG_BOX_WHITE];
        plat::SetDrawBright(r, g, b);
        // The backing is drawn before the member is looked up, so an empty slot still shows its
        // slanted panel.
        if (mode < 10 && source == 0) {
            plat::SetDrawBlendMode(plat::kBlendAdd, 32);
            Band(s, p, kCardWidth, 1120, box, 1);
        } else if (source == 1) {
            plat::SetDrawBlendMode(plat::kBlendAlpha, 100);
            Band(s, p, kCardWidth, 1120, img[IMG_GRADATION_W_UP], 1);
            plat::SetDrawBlendMode(plat::kBlendAdd, 32);
            Band(s, p, kCardWidth, 1120, box, 1);
        } else {
            plat::SetDrawBlendMode(plat::kBlendAlpha, 100);
            Band(s, p, kCardWidth, 1120, box, 1);
            plat::SetDrawBlendMode(plat::kBlendAdd, 50);
            Band(s, p, kCardWidth, 1120, box, 1);
        }
        // Set back before the lookup because the continue statements below skip the rest of the
        // card.
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);

        // The card's character and the values it shows.
        const CUnit* unit = nullptr;
        int id = 0;
        if (source == 1) {
            unit = battle ? battle->units[slot].get() : nullptr;
            if (!unit) continue;
            id = unit->unitId;
        } else {
            id = formation[slot];
            if (id == 0) continue;
        }
        // Also needed in battle: portrait and name come from the record, while the unit supplies
        // only the numbers.
        const CCharacter* c = Character(id);
        if (!c) continue;
        CardValues v;
        v.level = unit ? unit->level : c->level;
        for (int n = 0; n < 3; ++n) {
            v.current[n] = unit ? (n == 0   ? unit->hp
                                   : n == 1 ? unit->mp
                                            : unit->tp)
                                : (n == 0   ? c->hp
                                   : n == 1 ? c->mp
                                            : c->tp);
            // Relies on the first three stats being the maxima in the order HP, MP, TP.
            v.maximum[n] = unit ? unit->stats[n] : c->stats[n];
        }

        // Over its 1120 length the card drifts about 290 pixels left (1120 * cos 105 degrees), so
        // the image starts that far left of the card's top corner.
        s.DrawImage(p.x - 289, p.y, c->portraits[PORTRAIT_TRAPEZ], 1, 0);

        const int shade = anim == 0 ? Ramp(18, t, 255) : 255;
        // Halfway down the card; the lower half is darkened, then tinted, which gives the texts a
        // calm ground. The shade fades in only while the card slides in.
        const Point low = Moved(p, 560);
        plat::SetDrawBright(0, 0, 0);
        plat::SetDrawBlendMode(plat::kBlendAlpha, shade);
        Band(s, low, kCardWidth, 560, img[IMG_GRADATION_W_UP], 1);
        plat::SetDrawBright(r / 2, g / 2, b / 2);
        plat::SetDrawBlendMode(plat::kBlendMul, shade);
        Band(s, low, kCardWidth, 560, img[IMG_GRADATION_W_UP], 1);
        plat::SetDrawBright(r, g, b);
        plat::SetDrawBlendMode(plat::kBlendAdd, 64);
        Band(s, p, kCardWidth, 560, img[IMG_GRADATION_W_DOWN], 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);

        // Texts stand at the card's resting place while the card slides.
        if (mode < 10)
            DrawFullCard(*this, o, slot, *c, v, r, g, b);
        else if (mode < 20)
            DrawCompactCard(*this, o, *c, v.level);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

// Draws the backdrop, then each cell with portrait, purpose band and cursor. Rows and cell sizes
// depend on the highest joined id, so the layout changes as characters join.
void CParty::DrawRosterGrid(int x, int y, int cursor, int cursorFrame, int r, int g, int b, int frame, int purpose) {
    if (!system) return;
    CGameSystem& s = *system;
    const int* img = s.systemImages;

    // The rows follow the highest joined id, so ids not joined below it show as empty cells.
    const int highest = GetHighestJoinedId();
    // Never fewer than two rows: a highest id of 24 fits in two, 25 to 36 take three, and anything
    // above takes four.
    const int rows = highest < 25 ? 2 : (highest < 37 ? 3 : 4);
    // Two rows have room for tall cells with the uncut portrait; three or four use half the height
    // and the cut one. The total stays close: two rows end at y + 1024, four at y + 1032.
    const int cellHeight = rows == 2 ? 480 : 240;
    const int rowGap = rows == 2 ? 16 : (rows == 3 ? 32 : 8);
    const int firstTop = y + (rows == 3 ? 148 : 48);

    // The last column's cell ends at x + 1304 and its edge shadow at x + 1312, so the full width
    // of 1320 covers the grid.
    const int width = CGameSystem::Tween(1320, 16, TWEEN_EASE_OUT, 3.0, frame);
    // In the caller's brightness: the training darkens it while its stat-item list has the focus.
    s.FillBox(x, 0, x + width, plat::kScreenHeight, kWhite, plat::kBlendAlpha, 128);
    plat::SetDrawBright(0, 0, 0);
    plat::SetDrawBlendMode(plat::kBlendMul, 80);
    s.DrawImageStretched(x - 12, 0, x, plat::kScreenHeight, img[IMG_GRADATION_LEFT], 1, 1);
    s.DrawImageStretched(x + width, 0, x + width + 12, plat::kScreenHeight, img[IMG_GRADATION_RIGHT], 1, 1);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);

    const uint32_t theme = plat::GetColour(r, g, b);
    // Halfway between the theme colour and white, so a component of 85 becomes 170 and the name
    // stays readable over the portrait.
    const uint32_t nameColour = plat::GetColour((r + 255) / 2, (g + 255) / 2, (b + 255) / 2);
    for (int i = 0; i < kColumns * rows; ++i) {
        const int column = i % kColumns;
        // With two rows, cell 13 is column 1 of row 1: x + 124 and firstTop + 496.
        const Cell cell{i, x + 108 * column + 16, firstTop + (i / kColumns) * (cellHeight + rowGap), cellHeight,
                        MulSaturate64(10, int64_t{frame} - column)};
        const int slow = Ramp(1, cell.t, 128);
        const int bottom = cell.y + cellHeight;

        s.FillBox(cell.x, cell.y, cell.x + kCellWidth, bottom, kWhite, plat::kBlendAlpha, slow);
        plat::SetDrawBlendMode(plat::kBlendAlpha, slow);
        s.DrawImageStretched(cell.x + kCellWidth, cell.y, cell.x + kCellWidth + 8, bottom, img[IMG_GRADATION_RIGHT], 1,
                             1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);

        // Cells count from 0 and character ids from 1.
        const int id = i + 1;
        const CCharacter* c = Character(id);
        if (c && joined[id] >= 1) {
            // The darkening applies to the portrait and the name, and is lifted before the band,
            // which does its own dimming.
            if (IsGreyed(*this, *c, purpose)) plat::SetDrawBright(85, 85, 85);
            plat::SetDrawBlendMode(plat::kBlendAlpha, Ramp(2, cell.t, 255));
            s.DrawImage(cell.x, cell.y, c->portraits[rows == 2 ? PORTRAIT_RECT_L : PORTRAIT_RECT_L_CUT], 1, 1);
            plat::DrawStringVertical(cell.x + 66, cell.y + 4, NameOf(*c), nameColour, s.fonts[FONT_EDGE_26]);
            plat::SetDrawBright(255, 255, 255);
            DrawCellBand(*this, cell, *c, purpose, cursor, r, g, b);
        }

        // The cursor is drawn for empty cells too, and after the portrait so that it lies on top.
        if (cursor == i) {
            plat::SetDrawBright(255, 255, 255);
            plat::SetDrawBlendMode(plat::kBlendAlpha, Ramp(1, cell.t, 255));
            // Four one-pixel outlines, each a pixel further in, make a frame four pixels thick.
            for (int inset = 0; inset < 4; ++inset)
                plat::DrawBox(cell.x + inset, cell.y + inset, cell.x + kCellWidth - inset, bottom - inset, theme,
                              false);
            // The glow opens from the cell's centre as cursorFrame advances. At its end it is 54
            // to each side of the centre, 4 beyond the cell's half width of 50, and likewise 4
            // beyond its top and bottom.
            const int hw = CGameSystem::Tween(54, 10, TWEEN_EASE_OUT, 4.0, cursorFrame);
            const int hh = CGameSystem::Tween(cellHeight / 2 + 4, 10, TWEEN_EASE_OUT, 4.0, cursorFrame);
            const int cx = cell.x + 50, cy = cell.y + cellHeight / 2;
            s.FillBox(cx - hw, cy - hh, cx + hw, cy + hh, theme, plat::kBlendAdd, slow);
        }
    }
    // The state is reset after the loop, since a cell with a band or the cursor leaves its own
    // blend mode set.
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}
