// The slanted side list of the base and the archive: formation presets, held chests, recruits or tips, each row a
// choice plate sliding in after the one above, with a cursor box that settles on its row.
#include "town/CTown.h"

#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace side_list {

using uidraw::kWhite;
using uidraw::ResetDrawState;

// Callers pass these numbers as DrawSideList's `type`; a value outside them gives an empty list.
enum SideListType : int {
    kPresets = 1,
    kChests = 2,
    kRecruits = 3,
    kTips = 4,
};

// Town.tsv lines.
constexpr int kLinePresetRows = 234;
constexpr int kLineChest = 280;
// Party.tsv line of the tip number label.
constexpr int kLineTipNumber = 52;
constexpr int kPresetRows = 10;
constexpr int kMaxTipRows = 20;
// The tip label column is as wide as the label of this number.
constexpr int kTipColumnNumber = 88;
constexpr int kRowPitch = 36;

int Tween(int target, int duration, double exponent, int t) {
    return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, exponent, t);
}

// The result is used directly as an index limit, so it is clamped to the array behind each list.
// For chests, counting also sorts: SortChests runs on every draw, before DrawRowText reads the
// entries.
int RowCount(CTown& town, int type) {
    switch (type) {
    case kPresets:
        return kPresetRows;
    case kChests:
        return town.party ? std::clamp(town.party->SortChests(), 0, static_cast<int>(std::size(town.party->chests)))
                          : 0;
    case kRecruits:
        return std::clamp(town.CountRecruits(), 0, static_cast<int>(std::size(town.recruitList)));
    case kTips:
        return std::clamp(town.tipsUnlocked, 0, kMaxTipRows);
    default:
        return 0;
    }
}

void DrawPanel(CGameSystem& s, int x, int width, int frame, const AttributeColor& c) {
    // The panel reaches 20 pixels past the rows on both sides. With width 300 it opens to 340,
    // from x - 20 to x + 320.
    const int pw = Tween(SaturateInt(int64_t{width} + 40), 12, 3.0, frame);
    const int left = x - 20;
    const int right = SaturateInt(int64_t{left} + pw);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 150);
    plat::DrawBox(left, 0, right, 1080, plat::GetColour(0, 0, 0), true);
    plat::SetDrawBright(c.red, c.green, c.blue);
    s.DrawImageStretched(left, 720, right, 1080, s.systemImages[IMG_GRADATION_W_UP], 1, 1);
    plat::SetDrawBlendMode(plat::kBlendMul, 180);
    plat::SetDrawBright(0, 0, 0);
    s.DrawImageStretched(right, 0, right + 10, 1080, s.systemImages[IMG_GRADATION_RIGHT], 1, 0);
    s.DrawImageStretched(x - 30, 0, left, 1080, s.systemImages[IMG_GRADATION_LEFT], 1, 0);
    ResetDrawState();
}

// Sets no blend mode of its own: the caller sets the row's fade beforehand and resets it
// afterwards.
void DrawRowText(CTown& town, int type, int i, int rx, int ry, int width, const AttributeColor& c) {
    CGameSystem& s = *town.system;
    const uint32_t colour = plat::GetColour(c.red, c.green, c.blue);
    TextBuffer<256> line;
    switch (type) {
    case kPresets:
        plat::DrawString(rx + 12, ry + 4, uidraw::Line(town.text, kLinePresetRows + i), kWhite, s.fonts[FONT_EDGE_26]);
        break;
    case kChests: {
        line.Append(uidraw::Line(town.text, kLineChest)).Append(u" ").AppendInt(i + 1);
        plat::DrawString(rx + 12, ry + 4, line.View(), kWhite, s.fonts[FONT_EDGE_26]);
        s.DrawRotatedImage(rx + width - 40, ry + 18, 0.22, 0.0, town.chestKeyImage, 1, 0, 1);
        // The key count is the last two decimal digits of the chest's value, so 1203 shows 3.
        const int keys = town.party ? town.party->chests[i] % 100 : 0;
        line.Clear().AppendInt(keys);
        plat::DrawString(rx + width - 32, ry + 10, line.View(), colour, s.fonts[FONT_EDGE_20]);
        break;
    }
    case kRecruits: {
        // Without a record or a name the row keeps its plate and stays blank, so the rows below do
        // not shift.
        const CCharacter* record = town.party ? town.party->Character(town.recruitList[i]) : nullptr;
        if (record && record->fullName)
            plat::DrawString(rx + 12, ry + 4, TextOf(*record->fullName), kWhite, s.fonts[FONT_EDGE_26]);
        break;
    }
    case kTips: {
        const std::u16string_view label = town.party ? uidraw::Line(town.party->text, kLineTipNumber) : u"";
        // Measures a label with a fixed number in the same font as the real one, so the titles
        // line up whether the tip number has one digit or two.
        line.Append(label).Append(u" ").AppendInt(kTipColumnNumber).Append(u"  ");
        const int column = plat::GetStringWidth(line.View(), s.fonts[FONT_EDGE_20]);
        // rowPage is an offset in rows and tips count from 1: row 2 with an offset of 20 is tip
        // 23.
        const int k = SaturateInt(int64_t{i} + town.rowPage + 1);
        line.Clear().Append(label).Append(u" ").AppendInt(k);
        plat::DrawString(rx + 12, ry + 10, line.View(), colour, s.fonts[FONT_EDGE_20]);
        // Titles occupy the lines from TOWN_TIP_TITLE_BASE up to TOWN_TIP_TEXT_BASE. A larger
        // number would run into the lines that follow, so it gets a label without a title.
        if (k >= 1 && k < TOWN_TIP_TEXT_BASE - TOWN_TIP_TITLE_BASE)
            plat::DrawString(rx + 12 + column, ry + 4, uidraw::Line(town.text, TOWN_TIP_TITLE_BASE + k), kWhite,
                             s.fonts[FONT_EDGE_26]);
        break;
    }
    default:
        break;
    }
}

} // namespace side_list

// `frame` drives the panel and the rows, `cursorFrame` just the cursor box, so moving the cursor
// can restart the box without replaying the slide.
void CTown::DrawSideList(int x, int y, int width, int cursor, int cursorFrame, int frame, int type) {
    using namespace side_list;
    if (!system) return;
    CGameSystem& s = *system;
    // facility is checked before it is used as an index; outside the table a default colour is
    // used.
    const AttributeColor c =
        facility >= 0 && facility < TOWN_FACILITY_COUNT ? facilityColors[facility] : AttributeColor{};
    const int count = RowCount(*this, type);
    ResetDrawState();
    if (type != kTips) DrawPanel(s, x, width, frame, c);

    for (int i = 0; i < count; ++i) {
        // Row i starts i frames late, so this is negative for rows still waiting.
        const int since = SaturateInt(int64_t{frame} - i);
        // A row starts 240 pixels to the left and arrives after 10 frames; the cursor row stands
        // 32 pixels further right than the others.
        const int rx = x + Tween(240, 10, 3.0, since) - 240 + (i == cursor ? 32 : 0);
        const int ry = y + kRowPitch * i;
        // Gains 25 a frame, so a row is at 250 when its slide ends.
        const int alpha = SaturateInt(MulSaturate64(since, 25));
        s.DrawChoiceBase(rx, ry, width, c.red, c.green, c.blue, alpha, 4, 4);
        plat::SetDrawBlendMode(plat::kBlendAlpha, alpha);
        DrawRowText(*this, type, i, rx, ry, width, c);
        ResetDrawState();
    }

    // The box starts wide and tall and settles on the cursor row.
    if (type == kRecruits && count == 0) return;
    // Computed in 64 bits and then saturated, because the cursor is not limited here.
    const int cy = SaturateInt(int64_t{y} + int64_t{kRowPitch} * cursor);
    const int a = Tween(8, 6, 4.0, cursorFrame);
    const int b = Tween(width, 10, 4.0, cursorFrame);
    plat::SetDrawBlendMode(plat::kBlendAdd, 128);
    // With width 300 the box shrinks from x - 272..x + 636 to x + 28..x + 336. That is 4 pixels
    // beyond the cursor row on both sides, since that row is shifted by 32.
    plat::DrawBox(x + 28 - width + b, cy - 12 + a, x + 36 + 2 * width - b, cy + 48 - a,
                  plat::GetColour(c.red, c.green, c.blue), true);
    ResetDrawState();
}

// The list ends at the first entry that is zero or negative, so entries after a gap are not
// counted. A completely full list has no such end mark and gives the array size.
int CTown::CountRecruits() const {
    for (int i = 0; i < static_cast<int>(std::size(recruitList)); ++i)
        if (recruitList[i] <= 0) return i;
    return static_cast<int>(std::size(recruitList));
}
