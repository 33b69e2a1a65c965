// The gate's screen: the highlighted dungeon's picture under turning ornaments and drifting sparks, its name, the
// dungeon list, and the entry-point panel while an entry is chosen. It only draws; the sparks feed the scene pool.
#include "dungeon/CDungeon.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/TextBuffer.h"
#include "town/CTown.h"
#include "town/ScreenEffects.h"

#include <algorithm>

namespace gate_screen {

// DrawGate draws the entry-point panel in these two values of gateState; in other states the
// screen stops at the dungeon list.
constexpr int kEntries = 10;
constexpr int kEntering = 11;

// Slant of the panel and its rows in degrees, with y growing downward. A step of 39 along it goes
// about 38 pixels down and 10 left.
constexpr int kAngle = 105;
constexpr uint32_t kBlack = plat::GetColour(0, 0, 0);
// Upper bound on the rows DrawEntryPoints reads from entryCodes, so the index stays at or below 19
// whatever entryLast holds.
constexpr int kEntryCapacity = 20;

// Town.tsv lines of the list window.
constexpr int kLineNames = 10;
constexpr int kLineDescriptions = 20;

// Town.tsv lines naming an entry point: its floor and the point on it.
struct EntryLabel {
    int code;
    int floorLine;
    int pointLine;
};
constexpr int kStartFloorLine = 401;
constexpr int kStartPointLine = 410;
// Codes 1 to 19 share one label, so LabelOf handles them by range and they need no rows in the
// table.
constexpr int kLastStartCode = 19;
constexpr EntryLabel kEntryLabels[] = {
    {.code = 2000, .floorLine = 401, .pointLine = 412}, {.code = 1100, .floorLine = 402, .pointLine = 410},
    {.code = 2100, .floorLine = 402, .pointLine = 410}, {.code = 4100, .floorLine = 402, .pointLine = 410},
    {.code = 5100, .floorLine = 402, .pointLine = 410}, {.code = 6100, .floorLine = 402, .pointLine = 410},
    {.code = 7100, .floorLine = 402, .pointLine = 410}, {.code = 8100, .floorLine = 402, .pointLine = 410},
    {.code = 4101, .floorLine = 402, .pointLine = 411}, {.code = 5101, .floorLine = 402, .pointLine = 411},
    {.code = 6101, .floorLine = 402, .pointLine = 411}, {.code = 7101, .floorLine = 402, .pointLine = 411},
    {.code = 1101, .floorLine = 402, .pointLine = 412}, {.code = 2101, .floorLine = 402, .pointLine = 412},
    {.code = 1200, .floorLine = 403, .pointLine = 410}, {.code = 4200, .floorLine = 403, .pointLine = 410},
    {.code = 5200, .floorLine = 403, .pointLine = 410}, {.code = 6200, .floorLine = 403, .pointLine = 410},
    {.code = 7200, .floorLine = 403, .pointLine = 410}, {.code = 8200, .floorLine = 403, .pointLine = 410},
    {.code = 5201, .floorLine = 403, .pointLine = 415}, {.code = 5202, .floorLine = 403, .pointLine = 417},
    {.code = 8201, .floorLine = 403, .pointLine = 411}, {.code = 4201, .floorLine = 403, .pointLine = 412},
    {.code = 5203, .floorLine = 403, .pointLine = 412}, {.code = 6201, .floorLine = 403, .pointLine = 412},
    {.code = 7201, .floorLine = 403, .pointLine = 412}, {.code = 8202, .floorLine = 403, .pointLine = 412},
};

// The label lines of an entry code; false for a code without a label.
bool LabelOf(int code, EntryLabel& out) {
    if (code >= 1 && code <= kLastStartCode) {
        out = {code, kStartFloorLine, kStartPointLine};
        return true;
    }
    for (const EntryLabel& e : kEntryLabels)
        if (e.code == code) {
            out = e;
            return true;
        }
    // The output is left untouched here, so a caller may rely on it only after a true result.
    return false;
}

// Blend mode and brightness stay in force for later draws, so a caller must set them again or
// finish with ResetDrawState.
void Set(int mode, int param, int r, int g, int b) {
    plat::SetDrawBlendMode(mode, param);
    plat::SetDrawBright(r, g, b);
}

int Tween(int target, int duration, double exponent, int t) {
    return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, exponent, t);
}

// The two ornaments turning against each other about the list's right side.
void DrawOrnamentPair(CGameSystem& s, const int* colour) {
    // The factor 0.001745329 is a tenth of a degree in radians, so a phase of 400 gives 400 x 0.1
    // x 2.5 = 100 degrees. The second ornament takes the negated angle.
    const double phi = s.AnimPhase(1440) * 0.001745329 * 2.5;
    Set(plat::kBlendAdd, 170, colour[0], colour[1], colour[2]);
    const int image = s.systemImages[IMG_RECT_ORNAMENT3];
    s.DrawRotatedImage(1440, 540, 3.0, phi, image, 1, 0, 1);
    s.DrawRotatedImage(1440, 540, 4.0, -phi, image, 1, 0, 1);
    uidraw::ResetDrawState();
}

// The highlighted dungeon's name, right-aligned over a dark band with the box ornaments.
void DrawNameBlock(CGameSystem& s, const CDungeon& dungeon, int d, const int* c) {
    const std::u16string* full = dungeon.GetPlaceName(d, 3);
    const std::u16string_view title = full ? TextOf(*full) : std::u16string_view();
    // The wrapped height moves the band's upper edge: at a height of 100 the band spans y 682 to
    // 798, and a taller title pushes it further up.
    const int h = s.WrappedTextHeight(3840, s.fonts[FONT_AA_88], 1, title);
    Set(plat::kBlendAlpha, 200, 0, 0, 0);
    s.DrawImageStretched(640, 798, 1920, 782 - h, s.systemImages[IMG_GRADATION_W_LEFT], 1, 0);
    uidraw::ResetDrawState();
    const uint32_t colour = plat::GetColour(c[0], c[1], c[2]);
    s.DrawBoxGrid(1848, 730, 20, 20, 3, 3, 4, c[0], c[1], c[2]);
    plat::DrawBox(1912, 0, 1916, 727, colour, true);
    plat::DrawBox(944, 794, 1843, 798, colour, true);
    // English draws the wrapped title with its right edge at 1840 and its top at 803 minus the
    // height, so extra lines grow upward. Other languages draw name form 0 on a fixed line, ending
    // at 1904.
    if (s.language == LANG_ENGLISH) {
        const int width = s.MeasureWrappedWidth(3840, 1, uidraw::kWhite, 1, s.fonts[FONT_AA_88], title);
        s.DrawWrappedText(1840 - width, 803 - h, 3840, 1, uidraw::kWhite, 1, s.fonts[FONT_AA_88], title);
    } else {
        const std::u16string* name = dungeon.GetPlaceName(d, 0);
        const std::u16string_view text = name ? TextOf(*name) : std::u16string_view();
        const int width = plat::GetStringWidth(text, s.fonts[FONT_AA_100]);
        s.DrawTextLines(1904 - width, 700, uidraw::kWhite, 2, s.fonts[FONT_AA_100], text);
    }
}

} // namespace gate_screen

// Layers are painted back to front, so the order of calls decides what covers what. The ornament
// pair is drawn once under the sparks and half-tone band and again over the thumbnail.
void CTown::DrawGate() {
    using namespace gate_screen;
    // The system must be set before this call. A null party or dungeon merely leaves out the party
    // bar or the name block.
    CGameSystem& s = *system;
    const int* c = gateColor;
    uidraw::ResetDrawState();
    s.DrawImage(0, 0, backgroundImages[FACILITY_GATE], 0, 1);

    // The tint is half the gate colour, and the gradient is multiplied in twice to deepen the
    // shade on the right.
    Set(plat::kBlendMul, 200, c[0] / 2, c[1] / 2, c[2] / 2);
    for (int k = 0; k < 2; ++k)
        s.DrawImageStretched(1440, 0, 1920, 1080, s.systemImages[IMG_GRADATION_W_LEFT], 1, 0);
    DrawOrnamentPair(s, c);

    // Spawning happens while drawing, one spark on every fourth frame count, so drawing the screen
    // twice in such a frame would add two.
    if (s.frameCounter % 4 == 0) town_effects::SpawnDriftingSpark(s, c[0], c[1], c[2]);
    s.DrawSceneParticles(50, 50);

    town_effects::DrawBandAndHalfTone(s, c[0], c[1], c[2], 1);
    s.DrawRotatedImage(1360, 479, 1.0, 0.0, dungeonThumbnail, 1, 0, 1);
    DrawOrnamentPair(s, c);

    if (party) party->DrawPartyBar(940, c[0], c[1], c[2], 255, 0);
    // Dungeons are numbered from 1 and row 0 of the list is not one of them, so it gets no name
    // block.
    if (menuCursor >= 1 && dungeon) DrawNameBlock(s, *dungeon, menuCursor, c);
    uidraw::ResetDrawState();

    // The extra row is row 0: with three open dungeons the list has four rows, 0 to 3.
    s.DrawListWindow(200, 30, 480, c[0], c[1], c[2], menuCursor, menuTimer, s.frameCounter, CountOpenDungeons() + 1, 11,
                     text, kLineNames, text, kLineDescriptions, 4);
    uidraw::ResetDrawState();

    // Drawn last so that the dimming covers the finished screen and the panel lies on top of it.
    if (gateState == kEntries || gateState == kEntering) {
        s.FillBox(0, 0, 1920, 1080, kBlack, plat::kBlendAlpha, uidraw::Ramp(12, stageTimer, 128));
        DrawEntryPoints(704, rowCursor, subTimer, stageTimer, c[0], c[1], c[2]);
    }
}

// openFrame drives the panel's growth and the rows sliding in, while cursorFrame drives the box
// closing on the chosen row, so a cursor move replays the box alone.
void CTown::DrawEntryPoints(int x0, int cursor, int cursorFrame, int openFrame, int r, int g, int b) {
    using namespace gate_screen;
    CGameSystem& s = *system;
    // A length of 1188 along the slant reaches about 1147 pixels down, enough to cross the
    // 1080-pixel screen.
    const int length = Tween(1188, 20, 3, openFrame);
    Set(plat::kBlendAlpha, 128, r, g, b);
    s.DrawSlantedBand(x0, 0, 1000, length, kAngle, s.systemImages[IMG_BOX_WHITE], 0);
    Set(plat::kBlendAlpha, 100, 0, 0, 0);
    s.DrawSlantedBand(x0 - 4, 0, 4, length, kAngle, s.systemImages[IMG_GRADATION_W_LEFT], 1);
    s.DrawSlantedBand(x0 + 1000, 0, 12, length, kAngle, s.systemImages[IMG_GRADATION_W_RIGHT], 1);
    uidraw::ResetDrawState();

    int x = x0 + 20, y = 0;
    CGameSystem::MovePolar(x, y, 32, kAngle);
    // entryLast is the index of the last entry, not a count; a negative value skips the loop and
    // leaves an empty panel.
    const int last = std::min(entryLast, kEntryCapacity - 1);
    for (int i = 0; i <= last; ++i) {
        // Every row starts one frame after the row above, so this is negative for rows whose turn
        // has not come.
        const int since = openFrame - i;
        // The offset is added to the running x, so a row also carries the remaining offsets of the
        // rows above it. Once the tween reaches 320 it adds nothing.
        x += Tween(320, 8, 3, since) - 320;
        Set(plat::kBlendAlpha, uidraw::Ramp(17, since, 170), 0, 0, 0);
        s.DrawSlantedBand(x, y, 960, 36, kAngle, s.systemImages[IMG_BOX_WHITE], 0);
        if (i == cursor) {
            // The sweep dims as it widens: strength 240 at frame 0, 120 at frame 30.
            Set(plat::kBlendAdd, 240 - 4 * s.frameInSecond, r, g, b);
            s.DrawSlantedBand(x, y, Tween(960, 60, 4, s.frameInSecond), 36, kAngle,
                              s.systemImages[IMG_GRADATION_W_RIGHT], 0);
        }
        Set(plat::kBlendAlpha, uidraw::Ramp(25, since, 255), r, g, b);
        s.DrawRotatedImage(x + 14, y + 18, 0.8, 0.0, s.systemImages[IMG_RECT_ORNAMENT6_G], 1, 0, 0);
        // The tint returns to white for the text, but the alpha set above stays, so the label
        // fades in with its ornament.
        plat::SetDrawBright(255, 255, 255);
        EntryLabel label{};
        // A code without a label keeps its row and ornament and simply shows no text.
        if (LabelOf(entryCodes[i], label)) {
            TextBuffer<256> line;
            line.Append(uidraw::Line(text, label.floorLine)).Append(u"  ").Append(uidraw::Line(text, label.pointLine));
            plat::DrawString(x + 28, y + 3, line.View(), uidraw::kWhite, s.fonts[FONT_EDGE_26]);
        }
        if (i == cursor) {
            Set(plat::kBlendAdd, 100, r, g, b);
            // The box starts at 2420 by 68 and settles at 980 by 44, which leaves a margin of 10
            // pixels at the sides and 4 above and below the 960 by 36 row.
            s.DrawSlantedBand(x + Tween(720, 8, 3, cursorFrame) - 730, y + Tween(12, 8, 3, cursorFrame) - 16,
                              2420 - Tween(1440, 8, 3, cursorFrame), 68 - Tween(24, 8, 3, cursorFrame), kAngle,
                              s.systemImages[IMG_BOX_WHITE], 0);
        }
        // Rows are 36 high, so a step of 39 leaves a gap of 3. It must follow all drawing of the
        // row, which uses the same pen.
        CGameSystem::MovePolar(x, y, 39, kAngle);
    }
    uidraw::ResetDrawState();
}
