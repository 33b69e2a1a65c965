// The slanted list window of the in-game menu bar and the town facilities: a translucent panel leaning left, rows
// along its slant, and a cursor row that opens its description (pushing later rows down) and emits light.
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"

#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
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

// Degrees, as MovePolar takes them: a step of 100 along this slant goes 25 left and 96 down.
constexpr int kSlant = 105;
constexpr int kPanelLength = 1280;
using uidraw::kWhite;
constexpr int kLockedNameLine = 51;  // Party.tsv
constexpr int kLockedDescLine = 380; // Town.tsv

// pitch and extraRoom are distances along the slant, while highlight, otherDy and descDy are plain
// vertical pixels. Both tables below fill the fields by position, so a new or moved field must be
// changed in both.
struct RowMetrics {
    int pitch, extraRoom, highlight, cursorFont, otherFont, otherDx, otherDy, descDy, barBlend;
};
constexpr RowMetrics kTallRows{70, 60, 106, FONT_AA_88, FONT_AA_54, 18, 0, 86, 128};
constexpr RowMetrics kStandardRows{50, 56, 74, FONT_AA_54, FONT_AA_36, 18, 10, 66, 255};

// Without a party or event manager a flag reads as 0, so the "< 2" tests in IsLocked then report a
// locked row.
int Flag(const CParty* party, int number) {
    return party && party->eventManager ? party->eventManager->flags[number] : 0;
}

bool Joined(const CParty* party, int id) {
    return party && party->joined[id] != 0;
}

// Town menu rows that stay closed until the story (or a recruit) opens them, by their name line.
bool IsLocked(const CParty* party, int line) {
    // Rows 150, 151, 152 and 155 consult this: while flag 2112 is below 2 they are open to
    // everyone, and from 2 on they need a recruit.
    const bool storyDone = Flag(party, 2112) >= 2;
    switch (line) {
    case 45:
        return Flag(party, 120) < 2;
    case 92:
        return Flag(party, 140) < 2;
    case 132:
        return !Joined(party, 10);
    case 133:
        return !Joined(party, 10) || Flag(party, 143) < 2;
    case 150:
    case 152:
        return !Joined(party, 6) && storyDone;
    case 151:
        return !Joined(party, 5) && storyDone;
    case 153:
        return !Joined(party, 5);
    case 154:
        return !Joined(party, 9);
    case 155:
        // Any one of the three recruits is enough to keep this row open.
        return !Joined(party, 6) && !Joined(party, 5) && !Joined(party, 9) && storyDone;
    case 216:
        return Flag(party, 137) < 2;
    default:
        return false;
    }
}

// Part 0 serves as the row name and part 2 as its description. A missing dungeon or text gives an
// empty view, which the callers draw or count like any other text.
std::u16string_view PlaceText(const CDungeon* dungeon, int place, int part) {
    const std::u16string* text = dungeon ? dungeon->GetPlaceName(place, part) : nullptr;
    return text ? TextOf(*text) : std::u16string_view{};
}

// Centre of an image drawn at `scalePercent` whose scaled top-left lies at (left, top).
void ScaledTopLeftCentre(int image, int scalePercent, int left, int top, int& cx, int& cy) {
    // DrawRotatedImage is placed by its centre, hence the conversion. An image 64 wide at 66
    // percent is 42 wide, so the centre lies 21 right of `left`.
    int w = 0, h = 0;
    plat::GetImageSize(image, &w, &h);
    cx = AddSaturate(left, w * scalePercent / 100 / 2);
    cy = AddSaturate(top, h * scalePercent / 100 / 2);
}

} // namespace

// Draws the panel first, then each row at its own distance along the slant, with the cursor row
// taking a separate branch that also spawns overlay particles. The units digit of `style` picks
// the fading and the tens digit the source of the texts. `openTimer` matters only when the units
// digit is 2. A rowCount of 0 still draws the panel.
void CGameSystem::DrawListWindow(int x, int rowStart, int width, int red, int green, int blue, int cursor,
                                 int cursorTimer, int openTimer, int rowCount, int style, const TextTable& names,
                                 int nameBase, const TextTable& descs, int descBase, int rowLayout) {
    // Only style 3 itself darkens the panel; style 13 shares its faint names through `units` but
    // keeps the bright panel.
    const bool dark = style == 3;
    const int units = style % 10;
    const bool dungeonRows = style / 10 % 10 == 1;
    // Style 12 splits into units 2 and tens 1, so it shows dungeon rows, fades its highlight with
    // openTimer and also leaves out row 0.
    const bool fromRowOne = style == 12;
    const RowMetrics& m = rowLayout == 5 ? kTallRows : kStandardRows;
    const bool tall = rowLayout == 5;

    // Panel.
    const int box = systemImages[IMG_BOX_WHITE];
    if (dark)
        plat::SetDrawBright(red / 4, green / 4, blue / 4);
    else
        plat::SetDrawBright(red / 2, green / 2, blue / 2);
    plat::SetDrawBlendMode(dark ? plat::kBlendMul : plat::kBlendAlpha, dark ? 180 : 128);
    DrawSlantedBand(x, 0, width, kPanelLength, kSlant, box, 1);
    // The second pass over the same band adds light in the colour still set from the first, which
    // tinted or darkened the background.
    plat::SetDrawBlendMode(plat::kBlendAdd, 128);
    DrawSlantedBand(x, 0, width, kPanelLength, kSlant, box, 1);
    if (dark)
        plat::SetDrawBright(red / 2, green / 2, blue / 2);
    else
        plat::SetDrawBright(red, green, blue);
    plat::SetDrawBlendMode(dark ? plat::kBlendMul : plat::kBlendAdd, dark ? 75 : 50);
    DrawImage(AddSaturate(x, -290), 0, systemImages[IMG_TRAPEZOID2_HALF_TONE], 1, 0);
    // Zero brightness turns the two gradations black, giving a thin shade along the left edge and
    // a wider one along the right.
    plat::SetDrawBright(0, 0, 0);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 100);
    DrawSlantedBand(AddSaturate(x, -4), 0, 4, kPanelLength, kSlant, systemImages[IMG_GRADATION_W_LEFT], 1);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 128);
    DrawSlantedBand(AddSaturate(x, width), 0, 12, kPanelLength, kSlant, systemImages[IMG_GRADATION_W_RIGHT], 1);

    const bool inTown = scene == SCENE_TOWN;
    // Locks apply only in town and only to table rows. They are looked up by name line, so rowDesc
    // must use nameBase as well for a row's name and description to lock together.
    const auto rowName = [&](int i) -> std::u16string_view {
        if (dungeonRows) return PlaceText(dungeon, i, 0);
        const int line = AddSaturate(nameBase, i);
        if (inTown && IsLocked(party, line))
            return party ? TextOf(party->text.Get(kLockedNameLine)) : std::u16string_view{};
        return TextOf(names.Get(line));
    };
    const auto rowDesc = [&](int i) -> std::u16string_view {
        if (dungeonRows) return PlaceText(dungeon, i, 2);
        if (inTown && IsLocked(party, AddSaturate(nameBase, i)))
            return town ? TextOf(town->text.Get(kLockedDescLine)) : std::u16string_view{};
        return TextOf(descs.Get(AddSaturate(descBase, i)));
    };

    // A cursor off the list has no row to highlight and opens no description.
    const bool hasCursor = cursor >= 0 && cursor < rowCount;
    int64_t pushed = 0;
    if (hasCursor) {
        // Counted on the row's own description, also when a locked text stands in for it.
        const int lines = CountTextLines(dungeonRows ? PlaceText(dungeon, cursor, 2)
                                                     : TextOf(descs.Get(AddSaturate(descBase, cursor))));
        // Room for the first line is always included, even for an empty description. With standard
        // rows, three lines give 56 + 30 * 2 = 116.
        pushed = m.extraRoom + (lines >= 2 ? int64_t{30} * (lines - 1) : 0);
    }
    // A missing town or event manager counts as no event. This holds back only the particles; the
    // rows are drawn either way.
    const bool noEvent = !town || !town->eventManager || !town->eventManager->current;

    for (int i = fromRowOne ? 1 : 0; i < rowCount; ++i) {
        // Each row is measured from the start of the list, so MovePolar's truncation does not add
        // up from row to row. With standard rows, cursor 2 and a one-line description, rows 0 to 2
        // sit at 0, 50 and 100 and row 3 at 150 + 56 = 206.
        int64_t off = int64_t{i} * m.pitch;
        if (hasCursor && i > cursor) off += pushed;
        // Closes the gap left by the skipped row 0: with the standard pitch of 50, row 1 starts at
        // offset 0.
        if (fromRowOne) off -= 50;
        int rx = AddSaturate(x, 8), ry = 0;
        MovePolar(rx, ry, SaturateInt(rowStart + off), kSlant);
        const std::u16string_view name = rowName(i);

        if (i == cursor) {
            // Layout 4 nudges the cursor row alone; the rows after it keep their places because
            // each starts again from x.
            if (rowLayout == 4) MovePolar(rx, ry, 8, kSlant);
            const int h = m.highlight;
            // Half the bar's height, opening from the middle line. For standard rows it grows from
            // 0 to 37 in 8 frames and is already 34 at cursorTimer 4.
            const int th = Tween(h / 2, 8, TWEEN_EASE_OUT, 4.0, cursorTimer);
            const int mid = AddSaturate(ry, h / 2 + 2);
            const int64_t fading = 255 - int64_t{16} * openTimer;
            // The sweep starts at 180 and loses 3 a frame, so at frame 59 only 3 is left before
            // the next second restarts it. The 64-bit products here keep large timers from
            // overflowing.
            const int sweep = SaturateInt(180 - int64_t{3} * frameInSecond);

            plat::SetDrawBright(red, green, blue);
            plat::SetDrawBlendMode(plat::kBlendAdd, units == 2 ? SaturateInt(fading) : m.barBlend);
            DrawImageStretched(0, AddSaturate(mid, -th), 960, AddSaturate(mid, th), systemImages[IMG_GRADATION_W_RIGHT],
                               1, 0);
            const int64_t sweepFading = 180 - int64_t{12} * openTimer;
            // With units 2 the weaker of the two fades wins, so the sweep dies away with openTimer
            // (0 at 15) whatever the point in the second.
            plat::SetDrawBlendMode(plat::kBlendAdd, units == 2 ? SaturateInt(std::min<int64_t>(sweepFading, sweep))
                                                               : std::min(180, sweep));
            // Runs on the same counter as the fade, so the sweep widens while it dims: its right
            // edge is at 1680 by frame 30.
            const int sweepRight = Tween(1920, 60, TWEEN_EASE_OUT, 3.0, frameInSecond);
            for (int k = 0; k < 2; ++k)
                DrawImageStretched(0, AddSaturate(ry, 2), sweepRight, AddSaturate(ry, h + 2),
                                   systemImages[IMG_GRADATION_W_RIGHT], 1, 0);

            plat::SetDrawBright(255, 255, 255);
            plat::SetDrawBlendMode(plat::kBlendAlpha, 170);
            const int mark = systemImages[IMG_SELECT02];
            if (tall) {
                DrawImage(AddSaturate(rx, -24), AddSaturate(ry, 8), mark, 1, 0);
            } else {
                int cx = 0, cy = 0;
                ScaledTopLeftCentre(mark, 66, AddSaturate(rx, -18), AddSaturate(ry, 8), cx, cy);
                DrawRotatedImage(cx, cy, 0.66, 0.0, mark, 1, 0, 0);
            }

            int font = m.cursorFont;
            int descTop = AddSaturate(ry, m.descDy);
            // Dungeon rows replace the font and description offset chosen from the metrics, so
            // they look the same in the tall layout.
            if (dungeonRows) {
                plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
                DrawRotatedImage(AddSaturate(rx, 32), AddSaturate(ry, 8), 0.5, 0.0, town ? town->dungeonGridIcon : 0, 1,
                                 0, 1);
                plat::SetDrawBright(0, 0, 0);
                plat::SetDrawBlendMode(plat::kBlendAlpha, 200);
                // The name's glow text follows under the smear's black multiplier.
                DrawRotatedImageXY(AddSaturate(rx, 320), AddSaturate(ry, 36), 12.0, 1.2, 0.0, versatileImages[0], 1);
                font = FONT_AA_54;
                descTop = AddSaturate(ry, 66);
            }
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            // The name slides in from rx - 88 to rx + 12 within 8 frames; at cursorTimer 4 the
            // tween gives 93, so it stands at rx + 5.
            DrawGlowText(AddSaturate(rx, -88 + Tween(100, 8, TWEEN_EASE_OUT, 4.0, cursorTimer)), AddSaturate(ry, 10),
                         kWhite, red, green, blue, 160, 255, 64, fonts[font], name);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            plat::SetDrawBright(255, 255, 255);
            DrawTextLines(AddSaturate(rx, 50), descTop, kWhite, 1, fonts[FONT_EDGE_26], rowDesc(i));

            if (noEvent) {
                // Particle positions are hundredths of a pixel; DrawParticles divides them by 100
                // again.
                const int sx = SaturateInt(int64_t{rx} * 100);
                // Every draw with the timer still below 2 spawns ten particles: five flying in
                // random directions and five shooting right along the row. When the pool is full
                // the extra ones are simply dropped.
                if (cursorTimer < 2) {
                    const int sy = SaturateInt((int64_t{ry} + 54) * 100);
                    for (int k = 0; k < 5; ++k) {
                        const int speed = 100 + plat::Rand(800);
                        const int speedDiv = 115 + plat::Rand(10);
                        const int direction = RandomSigned(35999);
                        const int turn = RandomSigned(100);
                        const int scale = 100 + plat::Rand(2000);
                        const int scaleDiv = 115 + plat::Rand(10);
                        // Alpha 1200 falling by 100 a frame allows at most 13 draws, the last one
                        // at alpha 0. Small particles end sooner, when their scale drops below 10.
                        SpawnOverlayParticle(sx, sy, red, green, blue, red, green, blue, speed, speedDiv, direction,
                                             turn, scale, scaleDiv, 1200, -100, 1);
                    }
                    for (int k = 0; k < 5; ++k) {
                        const int sy2 = SaturateInt((int64_t{ry} + plat::Rand(54)) * 100);
                        const int speed = 1000 + plat::Rand(40000);
                        const int speedDiv = 115 + plat::Rand(10);
                        const int turn = RandomSigned(100);
                        const int scale = 100 + plat::Rand(2000);
                        const int scaleDiv = 115 + plat::Rand(10);
                        SpawnOverlayParticle(sx, sy2, red, green, blue, red, green, blue, speed, speedDiv, 0, turn,
                                             scale, scaleDiv, 2000, -100, 1);
                    }
                }
                // An occasional spark from the left screen edge, independent of cursorTimer, keeps
                // the row alive after the opening burst.
                if (plat::Rand(10) == 0) {
                    const int sy3 = SaturateInt((int64_t{ry} + plat::Rand(54)) * 100);
                    const int speed = 1000 + plat::Rand(10000);
                    const int speedDiv = 105 + plat::Rand(5);
                    const int scale = 100 + plat::Rand(1000);
                    const int scaleDiv = 105 + plat::Rand(5);
                    SpawnOverlayParticle(0, sy3, red, green, blue, red, green, blue, speed, speedDiv, 0, 0, scale,
                                         scaleDiv, 3000, -100, 1);
                }
            }
            continue;
        }

        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendAlpha, 225);
        const int mark = systemImages[IMG_SELECT01];
        if (tall) {
            DrawImage(AddSaturate(rx, -16), AddSaturate(ry, -2), mark, 1, 0);
        } else {
            int cx = 0, cy = 0;
            ScaledTopLeftCentre(mark, 72, AddSaturate(rx, -18), AddSaturate(ry, 8), cx, cy);
            DrawRotatedImage(cx, cy, 0.72, 0.0, mark, 1, 0, 0);
        }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        const bool faint = units == 3;
        // Dungeon rows use the standard row values here too, even when the layout is tall.
        const int font = dungeonRows ? FONT_AA_36 : m.otherFont;
        const int dx = dungeonRows ? 18 : m.otherDx, dy = dungeonRows ? 10 : m.otherDy;
        DrawGlowText(AddSaturate(rx, dx), AddSaturate(ry, dy), 0, red, green, blue, 80, faint ? 170 : 255,
                     faint ? 42 : 64, fonts[font], name);
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendAdd, 255);
        DrawRotatedImage(AddSaturate(rx, 8), AddSaturate(ry, 30), 0.8, 0.0, systemImages[IMG_RECT_ORNAMENT6_G], 1, 0,
                         0);
    }

    // Blend mode and brightness persist between draw calls, so they are put back for whatever is
    // drawn next.
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}
