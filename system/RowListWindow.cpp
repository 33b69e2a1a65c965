// The row list window: a tall slanted panel whose thin rows slide in one after another when it opens. One widget
// serves the achievement milestones, the options screen and the three kill-collection reward lists.
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"

#include "items/CItemData.h"
#include "menu/CMenu.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"
#include "system/TextTable.h"
#include "town/CTown.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// In degrees, as DrawTextLinesAlongAngle takes it. 90 would be straight down, so 105 leans the
// panel to the left as it descends: about 10 left and 38 down for each row pitch of 39.
constexpr int kSlant = 105;
constexpr int kRowDepth = 36;
constexpr int kRowPitch = kRowDepth + 3;
using uidraw::kWhite;
constexpr int kMilestoneLine = 327;        // Town.tsv
constexpr int kClaimedLine = 342;          // Town.tsv
constexpr int kCollectionLine = 460;       // Town.tsv
constexpr int kOnLine = 38, kOffLine = 39; // Menu.tsv
constexpr char16_t kTimes[] = u"\u00D7";

// Kill-collection lists: the step of kinds per row, by collection.
constexpr int kCollectionStep[3] = {8, 2, 3};

// The counts bound the row index used on the reward and claimed arrays of town and party, so those
// need at least 20 entries per list. An unknown kind gives 0: the panel is drawn without rows.
int RowCount(int kind) {
    switch (kind) {
    case ROW_LIST_MILESTONES:
    case ROW_LIST_KILLS_NORMAL:
    case ROW_LIST_KILLS_6000:
    case ROW_LIST_KILLS_5000:
        return 20;
    case ROW_LIST_OPTIONS:
        return 14;
    default:
        return 0;
    }
}

// A missing table reads as an empty text, so callers may pass null while the menu or the town does
// not exist.
std::u16string_view Line(const TextTable* table, int line) {
    return table ? uidraw::Line(*table, line) : std::u16string_view{};
}

// The text of an option row's value (nothing for the rows without one or for a value off its range).
std::u16string_view OptionValue(const CGameSystem& s, int row, TextBuffer<24>& number) {
    const TextTable* menu = s.menu ? &s.menu->text : nullptr;
    const auto pick = [&](int value, int count, int firstLine) {
        return value >= 0 && value < count ? Line(menu, firstLine + value) : std::u16string_view{};
    };
    // Any value other than 1 reads as off, so these rows always have a value text when the menu
    // exists.
    const auto onOff = [&](int value) { return Line(menu, value == 1 ? kOnLine : kOffLine); };
    switch (row) {
    case 0:
        return pick(s.windowSizeIndex, 6, 130);
    case 1:
        // The view points into the caller's buffer, which therefore has to outlive the returned
        // value. 24 units hold any int with its sign.
        return number.Clear().AppendInt(s.bgmVolume).View();
    case 2:
        return number.Clear().AppendInt(s.seVolume).View();
    case 3:
        return pick(s.dungeonControlMode, 3, 140);
    case 4:
        return pick(s.battleSpeedUp, 2, 150);
    case 5:
        return pick(s.language, 2, 160);
    case 7:
        return s.runInBackground == 0 || s.runInBackground == 1 ? Line(menu, kOffLine - s.runInBackground)
                                                                : std::u16string_view{};
    case 8:
        return onOff(s.hideEnemyDetails);
    case 9:
        return onOff(s.skipHitStop);
    case 10:
        // The sense is reversed here: mode 1 shows the off text, every other mode the on text.
        return Line(menu, s.windowMode == 1 ? kOffLine : kOnLine);
    case 11:
        return onOff(s.waitVSync);
    case 12:
        return onOff(s.autoAdvanceBattle);
    // Rows 6 and 13 end up here. The empty text also keeps the drawing code from putting arrows
    // beside them.
    default:
        return {};
    }
}

} // namespace

// Neither timer is advanced here; the caller owns both, openTimer for the opening and cursorTimer
// for the frame around the chosen row. A cursor outside the rows, such as -1, highlights nothing.
void CGameSystem::DrawRowListWindow(int x, int rowStart, int width, int cursor, int cursorTimer, int openTimer, int red,
                                    int green, int blue, int kind) {
    const int box = systemImages[IMG_BOX_WHITE];
    const int fadeRight = systemImages[IMG_GRADATION_W_RIGHT];
    const int font26 = fonts[FONT_EDGE_26];

    const int length = Tween(1188, 20, TWEEN_EASE_OUT, 3.0, openTimer);
    plat::SetDrawBright(red, green, blue);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 128);
    DrawSlantedBand(x, 0, width, length, kSlant, box, 0);
    plat::SetDrawBright(0, 0, 0);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 100);
    DrawSlantedBand(AddSaturate(x, -4), 0, 4, length, kSlant, systemImages[IMG_GRADATION_W_LEFT], 1);
    DrawSlantedBand(AddSaturate(x, width), 0, 12, length, kSlant, fadeRight, 1);

    const int rows = RowCount(kind);
    const bool collection = kind >= ROW_LIST_KILLS_NORMAL && kind <= ROW_LIST_KILLS_5000;
    // Other kinds get 0 so that c is always a valid index into the collection tables.
    const int c = collection ? kind - ROW_LIST_KILLS_NORMAL : 0;
    // Reached counts, once per call: the kill counts are thousands of entries.
    int reached = 0;
    if (party) {
        if (kind == ROW_LIST_MILESTONES) reached = party->CountAchievements();
        if (kind == ROW_LIST_KILLS_NORMAL) reached = party->CountKindsKilledNormal();
        if (kind == ROW_LIST_KILLS_6000) reached = party->CountKindsKilled6000();
        if (kind == ROW_LIST_KILLS_5000) reached = party->CountKindsKilled5000();
    }
    // Row i asks for step * (i + 1): row 2 of the normal kill list needs 24 kinds. Step 0, for the
    // options, switches the dimming off.
    const int step = kind == ROW_LIST_MILESTONES ? 5 : (collection ? kCollectionStep[c] : 0);
    const TextTable* townText = town ? &town->text : nullptr;

    int rewardColumn = 0;
    if (kind == ROW_LIST_MILESTONES) {
        // Rewards start in one column whatever the digits of each row's number. The milestones run
        // from 5 to 100, so a three-digit sample stands for the widest, and 24 is the gap after
        // it.
        TextBuffer<256> probe;
        probe.Append(Line(townText, kMilestoneLine)).Append(u" ").AppendInt(888);
        rewardColumn = plat::GetStringWidth(probe.View(), font26) + 24;
    }

    int rx = AddSaturate(x, 20), ry = 0;
    MovePolar(rx, ry, rowStart, kSlant);
    const int rw = AddSaturate(width, -40);
    // The highlight of the chosen row widens with frameInSecond while its strength falls by 4 a
    // frame, from 240 to 120 at frame 30, so it sweeps and fades each time the counter restarts.
    const int tw = Tween(rw, 60, TWEEN_EASE_OUT, 4.0, frameInSecond);

    for (int i = 0; i < rows; ++i) {
        // Each row runs one frame behind the row above it; rows whose turn has not come have a
        // negative age.
        const int age = AddSaturate(openTimer, -int64_t{i});
        // The offset stays in rx and is carried on to the next row, so offsets add up while the
        // list opens: with -40 on row 0 and -100 on row 1, row 1 stands 140 to the left. Once a
        // tween has reached 320 its row adds nothing.
        rx = AddSaturate(rx, Tween(320, 8, TWEEN_EASE_OUT, 3.0, age) - 320);
        // d divides the colours of a row not yet reached. With 12 achievements, the rows for 5 and
        // 10 are at full strength and the row for 15 is halved. Without a party, reached is 0 and
        // every stepped row is dimmed.
        const int d = step > 0 && reached < step * (i + 1) ? 2 : 1;
        const int dim = 255 / d;

        plat::SetDrawBright(0, 0, 0);
        plat::SetDrawBlendMode(plat::kBlendAlpha, SaturateInt(std::min<int64_t>(170, int64_t{17} * age)));
        DrawSlantedBand(rx, ry, rw, kRowDepth, kSlant, box, 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(dim, dim, dim);

        if (i == cursor) {
            plat::SetDrawBright(red, green, blue);
            plat::SetDrawBlendMode(plat::kBlendAdd, SaturateInt(240 - int64_t{4} * frameInSecond));
            DrawSlantedBand(rx, ry, tw, kRowDepth, kSlant, fadeRight, 0);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            plat::SetDrawBright(255, 255, 255);
        }

        // Contents reach full strength at age 11, one frame after the row's dark backing reaches
        // its limit of 170. The product is 64-bit because age may be as large as an int.
        const int fade = SaturateInt(std::min<int64_t>(255, int64_t{25} * age));
        const int textX = AddSaturate(rx, 28), textY = AddSaturate(ry, 3);
        if (kind == ROW_LIST_OPTIONS) {
            plat::SetDrawBright(red, green, blue);
            plat::SetDrawBlendMode(plat::kBlendAlpha, fade);
            DrawRotatedImage(AddSaturate(rx, 14), AddSaturate(ry, 18), 0.8, 0.0, systemImages[IMG_RECT_ORNAMENT6], 1, 0,
                             0);
            plat::SetDrawBright(255, 255, 255);
            const TextTable* menuText = menu ? &menu->text : nullptr;
            plat::DrawString(textX, textY, Line(menuText, 90 + i), plat::GetColour(red, green, blue), font26);
            TextBuffer<24> number;
            const std::u16string_view value = OptionValue(*this, i, number);
            if (!value.empty()) {
                // Values are right-aligned to this edge. The arrows stand 18 outside the text on
                // the left and 22 on the right, and bob moves them in opposite directions.
                const int right = SaturateInt(int64_t{rx} + width - 60);
                const int valueWidth = plat::GetStringWidth(value, font26);
                plat::DrawString(AddSaturate(right, -int64_t{valueWidth}), textY, value, kWhite, font26);
                if (i == cursor) {
                    const int bob = AnimPhase(30) / 5;
                    const int arrow = systemImages[IMG_TRIANGLE_M];
                    const int arrowY = AddSaturate(ry, 17);
                    DrawRotatedImage(SaturateInt(int64_t{right} - valueWidth - 18 - bob), arrowY, 0.24,
                                     angles::kHalfTurn, arrow, 1, 0, 0);
                    DrawRotatedImage(SaturateInt(int64_t{rx} + width - 38 + bob), arrowY, 0.24, 0.0, arrow, 1, 0, 0);
                }
            }
            // The description of the chosen option follows the slant below the last row.
            if (i == rows - 1 && cursor >= 0 && cursor < rows)
                DrawTextLinesAlongAngle(AddSaturate(rx, -14), AddSaturate(ry, 48), kWhite, kSlant, 5,
                                        fonts[FONT_EDGE_20], Line(menuText, 110 + cursor));
        } else if (kind == ROW_LIST_MILESTONES || collection) {
            // A reward packs item and amount into one number: 1203 is item 12, three times.
            // Without a town it is 0.
            const int code = kind == ROW_LIST_MILESTONES ? (town ? town->milestoneRewards[i] : 0)
                                                         : (town ? town->collectionRewards[c][i] : 0);
            const int claimed = !party                        ? 0
                                : kind == ROW_LIST_MILESTONES ? party->milestoneClaimed[i]
                                                              : party->collectionClaimed[c][i];
            TextBuffer<256> heading;
            int rewardX = 0;
            if (kind == ROW_LIST_MILESTONES) {
                plat::SetDrawBlendMode(plat::kBlendAlpha, fade);
                DrawRotatedImage(AddSaturate(rx, 14), AddSaturate(ry, 18), 0.66, 0.0,
                                 systemImages[IMG_RECT_ORNAMENT6_G], 1, 0, 0);
                // The number leads in English and trails in Japanese.
                if (language == LANG_ENGLISH)
                    heading.AppendInt(step * (i + 1)).Append(u" ").Append(Line(townText, kMilestoneLine));
                else
                    heading.Append(Line(townText, kMilestoneLine)).Append(u" ").AppendInt(step * (i + 1));
                plat::DrawString(textX, textY, heading.View(), plat::GetColour(red / d, green / d, blue / d), font26);
                rewardX = SaturateInt(int64_t{rx} + 28 + rewardColumn);
            } else {
                plat::SetDrawBright(red, green, blue);
                plat::SetDrawBlendMode(plat::kBlendAlpha, fade);
                DrawRotatedImage(AddSaturate(rx, 14), AddSaturate(ry, 18), 0.8, 0.0, systemImages[IMG_RECT_ORNAMENT6_G],
                                 1, 0, 0);
                // Brightness goes back to full even for a dimmed row, as the heading's colour
                // carries the dimming: a red of 200 is passed as 400 when reached and as 200 when
                // not.
                plat::SetDrawBright(255, 255, 255);
                heading.Append(Line(townText, kCollectionLine)).Append(u" ").AppendInt(step * (i + 1));
                // Twice the dimmed colour: full-strength rows saturate, dimmed ones come back to the theme colour.
                plat::DrawString(textX, textY, heading.View(),
                                 plat::GetColour(2 * (red / d), 2 * (green / d), 2 * (blue / d)), font26);
                rewardX = AddSaturate(rx, 228);
            }
            // Stays 0 without item data, so the amount is then drawn where the item would have
            // started.
            int itemWidth = 0;
            if (itemData)
                itemWidth = itemData->DrawItemLine(rewardX, textY, code / 100, dim, dim, dim, red / d, green / d,
                                                   blue / d, SaturateInt(int64_t{25} * age), 10);
            TextBuffer<24> count;
            count.Append(kTimes).AppendInt(code % 100);
            plat::DrawString(AddSaturate(rewardX, itemWidth), textY, count.View(), plat::GetColour(dim, dim, dim),
                             font26);
            // Drawn after the reward, so the added glow lies over the whole row, and the mark ends
            // 12 short of the row's right end.
            if (claimed >= 1) {
                plat::SetDrawBright(red / d, green / d, blue / d);
                plat::SetDrawBlendMode(plat::kBlendAdd, fade);
                DrawSlantedBand(rx, ry, rw, kRowDepth, kSlant, fadeRight, 0);
                plat::SetDrawBlendMode(plat::kBlendNone, 255);
                plat::SetDrawBright(dim, dim, dim);
                const std::u16string_view mark = Line(townText, kClaimedLine);
                const int markFont = fonts[FONT_AA_20];
                plat::DrawString(SaturateInt(int64_t{rx} + rw - 12 - plat::GetStringWidth(mark, markFont)),
                                 AddSaturate(ry, 12), mark, plat::GetColour(red, green, blue), markFont);
            }
        }

        if (i == cursor) {
            // The frame closes in on the row as cursorTimer runs. At t(k) = 0 it reaches 730 past
            // both ends and is 68 deep; at t(k) = k it settles 10 past both ends and 44 deep, 4
            // over each long edge.
            const auto t = [&](int k) { return Tween(k, 8, TWEEN_EASE_OUT, 3.0, cursorTimer); };
            plat::SetDrawBright(red, green, blue);
            plat::SetDrawBlendMode(plat::kBlendAdd, 100);
            DrawSlantedBand(SaturateInt(int64_t{rx} - 730 + t(720)), SaturateInt(int64_t{ry} - 16 + t(12)),
                            SaturateInt(int64_t{rw} + 1460 - t(1440)), 68 - t(24), kSlant, box, 0);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            plat::SetDrawBright(dim, dim, dim);
        }
        // This has to come last, since everything in the row is placed from rx and ry.
        MovePolar(rx, ry, kRowPitch, kSlant);
    }

    // Needed even for a list without rows: the edge shadows above leave the brightness black and
    // the blend at 100.
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}
