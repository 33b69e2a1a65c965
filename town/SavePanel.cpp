// The save-slot chooser shared by the archive and the title: slot rows on the left, the heading at the top right,
// the selected slot's lineup and its detail rows. It only draws what the slot headers last read hold.
#include "town/CTown.h"

#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace save_panel {

using uidraw::kWhite;
using uidraw::ResetDrawState;

// Town.tsv lines.
constexpr int kLineAutosave = 317;
// The number is not part of this line: rows and detail heading draw it separately, in the larger
// FONT_AA_88.
constexpr int kLineSlot = 322;
constexpr int kLineAverageLevel = 323;
constexpr int kLineMoney = 324;
constexpr int kLineBattles = 325;
constexpr int kLineMembers = 326;
constexpr int kLineAchievements = 327;
constexpr int kLinePlayTime = 328;

// Both portrait calls in DrawBackdrop take this value, so the large faint figure and the shadowed
// one in front show the same character.
constexpr int kSpeaker = 100;
constexpr uint32_t kBlack = plat::GetColour(0, 0, 0);
// Slot returns a reference to this object, so it has to outlive the draw call; a local would leave
// the caller with a dangling reference.
const SaveSlotInfo kEmptySlot{};

// t may be negative: on frame 3 the fifth slot row passes 3 - 8 = -5, because its turn to open has
// not come yet.
int Tween(int target, int duration, double exponent, int t) {
    return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, exponent, t);
}

// Blend mode and brightness stay in force for later draws until something changes them. That is
// why the steps below sometimes change the mode alone and keep the tint, and why they finish with
// ResetDrawState.
void Set(int mode, int param, int r, int g, int b) {
    plat::SetDrawBlendMode(mode, param);
    plat::SetDrawBright(r, g, b);
}

// `font` is an index into s.fonts, such as FONT_AA_54, not a font handle.
int Width(const CGameSystem& s, int font, std::u16string_view text) {
    return plat::GetStringWidth(text, s.fonts[font]);
}

// A null pointer becomes an empty view. Building a string_view straight from null would be
// undefined behaviour.
std::u16string_view Text(const char16_t* text) {
    return text ? TextOf(std::u16string_view(text)) : std::u16string_view();
}

// Play time as hours (unbounded), minutes and seconds, each at least two digits.
void AppendPlayTime(TextBuffer<96>& out, int64_t seconds) {
    // % and / bind equally and run left to right, so the middle term is the rest of the hour
    // divided into minutes. 3725 seconds gives 1, 2 and 5, shown as 01:02:05; 360000 seconds gives
    // 100:00:00.
    out.AppendInt(seconds / 3600, 2).Append(u":").AppendInt(seconds % 3600 / 60, 2).Append(u":");
    out.AppendInt(seconds % 60, 2);
}

// Slots count from 1. Slot 0 or a number past SAVE_SLOT_COUNT yields the empty record, so callers
// may pass a cursor without checking it first.
const SaveSlotInfo& Slot(const CGameSystem& s, int slot) {
    return slot >= 1 && slot <= CGameSystem::SAVE_SLOT_COUNT ? s.slotSummaries[slot] : kEmptySlot;
}

// Paints from back to front, and the order matters because the multiply and add passes work on
// what already lies beneath them. Leaves the plain draw state behind.
void DrawBackdrop(CTown& town, int t, int r, int g, int b) {
    CGameSystem& s = *town.system;
    const uint32_t c = plat::GetColour(r, g, b);
    // Three draws share this bottom edge, so the coloured band, its gradient and the shadow on its
    // right side unroll downwards together over 30 frames.
    const int band = Tween(1080, 30, 3.0, t);
    Set(plat::kBlendAdd, 100, r, g, b);
    s.DrawImage(960, 0, s.systemImages[IMG_HALF_TONE_W2], 1, 0);
    // Just the mode changes here; the tint set two lines above still applies to this second pass.
    plat::SetDrawBlendMode(plat::kBlendMul, 200);
    s.DrawImage(960, 0, s.systemImages[IMG_HALF_TONE_W2], 1, 0);

    Set(plat::kBlendAlpha, 200, 255, 255, 255);
    plat::DrawBox(908, 0, 1454, band, c, true);
    plat::SetDrawBlendMode(plat::kBlendMul, 255);
    s.DrawImageStretched(908, 0, 1454, band, s.systemImages[IMG_GRADATION_DOWN], 1, 0);
    Set(plat::kBlendAlpha, 128, 0, 0, 0);
    s.DrawImageStretched(1454, 0, 1462, band, s.systemImages[IMG_GRADATION_W_RIGHT], 1, 0);

    Set(plat::kBlendMul, 255, r, g, b);
    s.DrawImageStretched(0, 0, 1920, 1080, s.systemImages[IMG_GRADATION_W_UP], 1, 0);
    plat::SetDrawBlendMode(plat::kBlendAdd, 255);
    s.DrawImageStretched(0, 0, 1920, 1080, s.systemImages[IMG_GRADATION_W_UP], 1, 0);

    Set(plat::kBlendMul, 85, 255, 255, 255);
    // Moves 60 pixels to the left, from x 1140 to 1080, during the first 10 frames. Without a
    // party both portraits are left out and the rest of the backdrop still appears.
    if (town.party) town.party->DrawPortrait(1140 - Tween(60, 10, 3.0, t), 1640, kSpeaker, 2.0, 0);

    Set(plat::kBlendAlpha, 200, 255, 255, 255);
    // The tween is subtracted from the bottom edge, so this panel grows upwards while the band on
    // the right grows downwards.
    plat::DrawBox(12, 1080 - Tween(1080, 20, 3.0, t), 892, 1080, kBlack, true);
    plat::SetDrawBright(r, g, b);
    // The same gradient is laid down three times, in this order: alpha at 128, then multiply and
    // add at 255. The brightness set just before the loop tints the three passes alike.
    for (const int mode : {plat::kBlendAlpha, plat::kBlendMul, plat::kBlendAdd}) {
        plat::SetDrawBlendMode(mode, mode == plat::kBlendAlpha ? 128 : 255);
        s.DrawImageStretched(12, 360, 892, 1080, s.systemImages[IMG_GRADATION_W_UP], 1, 0);
    }
    Set(plat::kBlendAlpha, uidraw::Ramp(3, t, 128), 0, 0, 0);
    s.DrawImageStretched(892, 0, 900, 1080, s.systemImages[IMG_GRADATION_W_RIGHT], 1, 0);
    ResetDrawState();

    // Comes last so that the figure stands in front of the band and its shadow.
    if (town.party) town.party->DrawPortraitWithShadow(1600, 1080, kSpeaker, 1.0, t, 0);
    ResetDrawState();
}

// Draws slots 1 to slotCount from top to bottom. `t` drives the opening of the rows and `timer`
// the moving light on the selected one; a `selected` outside the range simply highlights no row.
void DrawSlotRows(CTown& town, int selected, int timer, int slotCount, int t, int r, int g, int b) {
    CGameSystem& s = *town.system;
    const uint32_t c = plat::GetColour(r, g, b);
    const std::u16string_view slotWord = uidraw::Line(town.text, kLineSlot);
    // Measured once before the loop, as the word is the same in each numbered row; the slot number
    // is placed after it.
    const int slotWordWidth = Width(s, FONT_AA_54, slotWord);
    // Brings the timer into 0..59 even when it is negative, since % keeps the sign in C++: -1
    // gives -1, then 59. Sixty frames make one pass of the light.
    const int sweep = (timer % 60 + 60) % 60;
    TextBuffer<96> line;
    for (int i = 1; i <= slotCount; ++i) {
        const SaveSlotInfo& info = Slot(s, i);
        const bool used = info.used >= 1;
        const uint32_t fill = used ? c : kBlack;
        // Rows repeat every 90 pixels: slot 1 starts at y 6, slot 2 at 96. The row body takes 84
        // of them and the shadow strip the other 6.
        const int y = (i - 1) * 90 + 6;
        // Rows open one after another, two frames apart.
        Set(plat::kBlendAlpha, 150, 255, 255, 255);
        // Slot 4 gets t - 6, so it begins to widen at frame 6 and is fully open 12 frames later.
        plat::DrawBox(24, y, 24 + Tween(856, 12, 2.0, t - (2 * i - 2)), y + 84, fill, true);
        ResetDrawState();
        // The left mark and the bottom line have their full size from the first frame; the
        // translucent body above is the part that opens.
        plat::DrawBox(24, y, 44, y + 84, fill, true);
        plat::DrawBox(24, y + 80, 880, y + 84, fill, true);
        Set(plat::kBlendAlpha, 120, 0, 0, 0);
        s.DrawImageStretched(24, y + 84, 880, y + 90, s.systemImages[IMG_GRADATION_W_DOWN], 1, 0);
        if (i == selected) {
            Set(plat::kBlendAdd, 170, r, g, b);
            s.DrawImageStretched(24, y, 880, y + 84, s.systemImages[IMG_GRADATION_W_RIGHT], 1, 0);
            // The light fades while it widens: strength 240 at sweep 0 and 240 - 59 * 4 = 4 at
            // sweep 59, so the jump back to the start is barely visible.
            plat::SetDrawBlendMode(plat::kBlendAdd, 240 - sweep * 4);
            s.DrawImageStretched(24, y, 24 + Tween(856, 60, 2.5, sweep), y + 84, s.systemImages[IMG_GRADATION_W_LEFT],
                                 1, 0);
        }
        ResetDrawState();

        const uint32_t nameColour = used ? kWhite : kBlack;
        const int blur = used ? 128 : 100;
        const int glow = used ? 80 : 32;
        if (i == CGameSystem::AUTOSAVE_SLOT) {
            s.DrawGlowText(48, y + 28, nameColour, r, g, b, blur, 255, glow, s.fonts[FONT_AA_54],
                           uidraw::Line(town.text, kLineAutosave));
        } else {
            s.DrawGlowText(48, y + 28, nameColour, r, g, b, blur, 255, glow, s.fonts[FONT_AA_54], slotWord);
            // The word starts at x 48, so the number follows 12 pixels after its end, however long
            // the translated word is.
            s.DrawGlowNumber(60 + slotWordWidth, y + 1, nameColour, r, g, b, blur, 255, glow, s.fonts[FONT_AA_88], i);
        }
        ResetDrawState();
        // An empty slot has no figures to show. The draw state is already plain at this point, so
        // leaving early does not affect the next row.
        if (!used) continue;
        line.Clear().Append(uidraw::Line(town.text, kLinePlayTime)).Append(u"     ");
        AppendPlayTime(line, info.playSeconds);
        uidraw::DrawRightAligned(872, y + 28, line.View(), kWhite, s.fonts[FONT_AA_26]);
        line.Clear().Append(uidraw::Line(town.text, kLineAverageLevel)).Append(u"     ").AppendInt(info.averageLevel);
        uidraw::DrawRightAligned(872, y + 54, line.View(), kWhite, s.fonts[FONT_AA_26]);
    }
}

// Everything here is anchored to the right edge at x 1896. A longer title reaches further left,
// and the two bars under it follow its width.
void DrawTitleBlock(CGameSystem& s, std::u16string_view title, std::u16string_view subtitle, int t, int r, int g,
                    int b) {
    const uint32_t c = plat::GetColour(r, g, b);
    const int left = 1896 - Width(s, FONT_AA_88, title);
    s.DrawGlowText(left - 8, 4, kWhite, r, g, b, 128, 255, 64, s.fonts[FONT_AA_88], title);
    ResetDrawState();
    // The target is the title's own width, so the bar grows leftwards from 1896 and stops exactly
    // under the title's first letter.
    plat::DrawBox(1896 - Tween(1896 - left, 20, 3.0, t), 92, 1896, 118, c, true);
    uidraw::DrawRightAligned(1888, 92, subtitle, kWhite, s.fonts[FONT_AA_26]);
    s.DrawBoxGrid(1828, 122, 20, 20, 3, 3, 4, r, g, b);
    plat::DrawBox(left, 122, 1824, 126, c, true);
    // Ends at y 194 + 1080 = 1274, below the 1080-pixel screen, so the line runs off the bottom
    // edge.
    plat::DrawBox(1892, 194, 1896, 194 + Tween(1080, 30, 2.0, t), c, true);
}

// Both rises are measured upwards from the bottom of the row. valueGap counts from the row's left
// edge plus the label width; as the label itself starts 6 pixels in, a gap of 46 leaves 40 pixels
// between them.
struct DetailRow {
    int top, height;
    int labelLine, labelFont, labelRise;
    bool labelInColour;
    int valueFont, valueRise, valueGap;
    bool shaded;
};
// The position in this table is also the case number in AppendDetailValue, so reordering rows here
// means reordering the cases there. Tops are absolute: 869 + 64 = 933 is the next top, and the
// last row ends at 1061, level with the side bar in DrawDetail.
constexpr DetailRow kDetailRows[6] = {
    {580, 92, kLinePlayTime, FONT_AA_54, 54, false, FONT_AA_88, 80, 46, true},
    {672, 92, kLineAverageLevel, FONT_AA_54, 54, true, FONT_AA_88, 80, 46, false},
    {805, 64, kLineMoney, FONT_AA_36, 36, false, FONT_AA_54, 50, 36, true},
    {869, 64, kLineBattles, FONT_AA_36, 36, true, FONT_AA_54, 50, 36, false},
    {933, 64, kLineMembers, FONT_AA_36, 36, true, FONT_AA_54, 50, 36, false},
    {997, 64, kLineAchievements, FONT_AA_36, 36, true, FONT_AA_54, 50, 36, false},
};

// `row` is an index into kDetailRows, not a text line. The default case serves row 5, and would
// also serve a row added after it.
void AppendDetailValue(TextBuffer<96>& out, const SaveSlotInfo& info, int row) {
    switch (row) {
    case 0:
        AppendPlayTime(out, info.playSeconds);
        break;
    case 1:
        out.AppendInt(info.averageLevel);
        break;
    case 2:
        out.AppendInt(info.money);
        break;
    case 3:
        out.AppendInt(info.battlesWon);
        break;
    case 4:
        out.AppendInt(info.memberCount);
        break;
    default:
        out.AppendInt(info.achievementCount);
        break;
    }
}

void DrawDetail(CTown& town, int selected, int t, int r, int g, int b) {
    CGameSystem& s = *town.system;
    const uint32_t c = plat::GetColour(r, g, b);
    const SaveSlotInfo& info = Slot(s, selected);
    plat::DrawBox(916, 1080 - Tween(1080, 20, 2.0, t), 920, 1080, c, true);
    // Brightness goes back to white because the box colour `c` already carries the tint.
    Set(plat::kBlendAdd, 170, 255, 255, 255);
    plat::DrawBox(926, 580, 938, 1061, c, true);

    plat::SetDrawBlendMode(plat::kBlendAdd, 128);
    if (selected == CGameSystem::AUTOSAVE_SLOT) {
        plat::DrawString(922, 530, uidraw::Line(town.text, kLineAutosave), kWhite, s.fonts[FONT_AA_54]);
    } else {
        // DrawText hands back the width it drew, which puts the slot number directly behind the
        // word.
        const int w = uidraw::DrawText(922, 530, uidraw::Line(town.text, kLineSlot), kWhite, s.fonts[FONT_AA_54]);
        TextBuffer<16> number;
        number.AppendInt(selected);
        plat::DrawString(922 + w, 500, number.View(), kWhite, s.fonts[FONT_AA_88]);
    }
    ResetDrawState();

    // An empty slot shows its rows at half brightness.
    const int dim = info.used >= 1 ? 1 : 2;
    // Integer division: an empty slot gets 255 / 2 = 127 for white.
    const uint32_t white = plat::GetColour(255 / dim, 255 / dim, 255 / dim);
    const uint32_t colour = plat::GetColour(r / dim, g / dim, b / dim);
    TextBuffer<96> value;
    // Row k starts fading in k frames after the first and gains 10 strength a frame: row 2 on
    // frame 7 is at (7 - 2) * 10 = 50, and it reaches 100 on frame 12.
    for (int k = 0; k < 6; ++k) {
        const DetailRow& row = kDetailRows[k];
        const int bottom = row.top + row.height;
        // Negative strengths draw nothing, as 0 does.
        const int a = std::clamp(SaturateInt(MulSaturate64(AddSaturate64(t, -k), 10)), 0, 100);
        // Rows slide in from the left at 16 pixels a frame, and lower rows start further out. Row
        // 0 begins 64 pixels left of 938 and arrives on frame 4; row 5 begins 224 pixels left and
        // arrives on frame 14. std::max stops a row from moving past 938.
        const int x = 938 - std::max(0, SaturateInt(MulSaturate64(16, AddSaturate64(2 * k + 4, -int64_t{t}))));
        // `a` is a percentage here, scaled to the wanted peak: 50 gives 85, and 42 for an empty
        // slot.
        Set(plat::kBlendAlpha, a * 170 / 100 / dim, 255, 255, 255);
        plat::DrawBox(x, row.top, 1886, bottom, kBlack, true);
        if (row.shaded) {
            Set(plat::kBlendAlpha, a * 128 / 100 / dim, r, g, b);
            s.DrawImageStretched(x, row.top, 1886, bottom, s.systemImages[IMG_GRADATION_W_RIGHT], 1, 0);
            plat::SetDrawBlendMode(plat::kBlendAdd, 200 / dim);
            s.DrawImageStretched(x, row.top, 1886, bottom, s.systemImages[IMG_GRADATION_W_RIGHT], 1, 0);
        }
        Set(plat::kBlendAdd, a * 255 / 100, r, g, b);
        s.DrawImageStretched(x, bottom - 2, 1886, bottom, s.systemImages[IMG_GRADATION_W_RIGHT], 1, 0);
        // The text fades in at the same strength for used and empty slots; the halved colours
        // chosen before the loop make the difference.
        Set(plat::kBlendAlpha, a * 255 / 100, 255, 255, 255);
        const int labelWidth = uidraw::DrawText(x + 6, bottom - row.labelRise, uidraw::Line(town.text, row.labelLine),
                                                row.labelInColour ? colour : white, s.fonts[row.labelFont]);
        // The buffer is shared by the six rows, so without this each value would be appended to
        // the one before.
        value.Clear();
        AppendDetailValue(value, info, k);
        plat::DrawString(x + labelWidth + row.valueGap, bottom - row.valueRise, value.View(), white,
                         s.fonts[row.valueFont]);
        ResetDrawState();
    }
}

} // namespace save_panel

// Runs two clocks: the system's frame counter opens the panel, while `timer` moves the highlight
// and the lineup. The backdrop has to come first because it covers the whole screen.
void CTown::DrawSavePanel(int selected, int timer, int slotCount, const char16_t* title, const char16_t* subtitle,
                          int red, int green, int blue, int hue) {
    using namespace save_panel;
    (void)hue;
    if (!system) return;
    CGameSystem& s = *system;
    const int t = s.frameCounter;
    // A negative count draws no rows, and a count above SAVE_SLOT_COUNT would otherwise add rows
    // for slots that do not exist.
    const int count = std::clamp(slotCount, 0, CGameSystem::SAVE_SLOT_COUNT);
    ResetDrawState();
    DrawBackdrop(*this, t, red, green, blue);
    DrawSlotRows(*this, selected, timer, count, t, red, green, blue);
    ResetDrawState();
    DrawTitleBlock(s, Text(title), Text(subtitle), t, red, green, blue);
    if (party) {
        int lineup[12];
        // std::copy does not check the destination, so `lineup` must stay at least as long as the
        // header's formation array.
        std::copy(std::begin(Slot(s, selected).formation), std::end(Slot(s, selected).formation), lineup);
        party->DrawLineup(24, 580, lineup, red, green, blue, timer, 0);
    }
    ResetDrawState();
    DrawDetail(*this, selected, t, red, green, blue);
    ResetDrawState();
}
