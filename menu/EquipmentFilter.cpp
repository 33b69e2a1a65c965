// The equipment filter: which seen sub-equipment raises every ticked stat and has every ticked kind, ranked by the
// sum of those bonuses, and the panel of criteria and results the equipment screen shows over its list.
#include "menu/CMenu.h"

#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace equipment_filter {

using uidraw::kWhite;
using uidraw::Line;
using uidraw::ResetDrawState;

// Ranks the seen sub-equipment against the ticked criteria and draws the panel that shows
// criteria, results and a comparison. The ranking writes item ids into CParty::filterResults, best
// first with zeros after the last match, and the drawing reads that list together with the tick
// flags and one cursor. That cursor spans three ranges: the StatId itself for stats, 50 + k for
// kinds and 100 + index for results. Drawing never ranks anything, so RunEquipFilter has to run
// again after a flag changes. The comparison in the lower band relies on the preview character
// having been built beforehand.
constexpr int kResultCount = static_cast<int>(sizeof(CParty::filterResults) / sizeof(CParty::filterResults[0]));
constexpr int kKindCount = 15;
constexpr int kFilterCursorResults = 100;

// The stat criteria rows: StatId first..last at y, 116 pixels apart from x 38 (StatId 18 has no entry).
struct CriteriaRow {
    int first, last, y;
};
// Rows of ten, eight and eight stats. The cursor movement on the equipment screen wraps at these
// same ends (9, 17 and 26), so a change here has to be made there too.
constexpr CriteriaRow kStatRows[] = {{0, 9, 37}, {10, 17, 64}, {19, 26, 91}};
constexpr int kKindRowY = 129;

constexpr int kPartyLineStatFirst = 10; // + StatId up to 17, + StatId - 1 from 19
constexpr int kPartyLineKindFirst = 210;
constexpr int kPartyLineTitle = 240;
constexpr int kMenuLineCompareTitle = 25;
constexpr int kMenuLineCompareSubtitle = 26;
// The information band's item for "nothing": outside every item range.
constexpr int kNoItem = 9999;

int StatLabelLine(int stat) {
    return stat <= 17 ? kPartyLineStatFirst + stat : kPartyLineStatFirst + stat + 1;
}

} // namespace equipment_filter

void CParty::RunEquipFilter() {
    using namespace equipment_filter;
    // Cleared first so that a shorter list leaves no old ids behind; a 0 stands for an empty
    // result cell.
    for (int& r : filterResults)
        r = 0;

    // Candidates in id order; an insertion sort that moves only past strictly lower scores keeps equal scores in
    // ascending id order.
    int ids[ITEM_SUB_EQUIP_LAST];
    // Up to LAST - FIRST + 1 candidates are stored, which fits as long as ITEM_SUB_EQUIP_FIRST is
    // at least 1.
    int64_t scores[ITEM_SUB_EQUIP_LAST];
    int count = 0;
    for (int id = ITEM_SUB_EQUIP_FIRST; id <= ITEM_SUB_EQUIP_LAST; ++id) {
        if (itemSeen[id] < 1) continue;
        int64_t score = 0;
        bool passes = true;
        for (int s = 0; s < CHARACTER_STAT_COUNT; ++s) {
            if (filterStatFlags[s] < 1) continue;
            // A ticked stat needs a bonus of 1 or more: bonuses of 30 and 12 score 42, while 30
            // and 0 reject the item however high the first one is. Unticked stats neither add nor
            // reject.
            if (subEquipStats[id][s] >= 1)
                score += subEquipStats[id][s];
            else
                passes = false;
        }
        // Kinds only filter and add nothing to the score; the loop ends at the first ticked kind
        // the item lacks.
        for (int k = 0; k < kKindCount && passes; ++k)
            if (filterKindFlags[k] >= 1 && subEquipFilter[id][k] < 1) passes = false;
        // With no stat ticked the score stays 0, so ticked kinds alone list nothing.
        if (!passes || score < 1) continue;

        int at = count++;
        // With 50 and 30 stored, a new 40 moves the 30 down one place and lands at index 1. A new
        // 30 moves nothing and goes last.
        while (at > 0 && scores[at - 1] < score) {
            ids[at] = ids[at - 1];
            scores[at] = scores[at - 1];
            --at;
        }
        ids[at] = id;
        scores[at] = score;
    }
    // All matches are sorted before the cut, so the cells hold the best scores and not merely the
    // lowest ids.
    for (int i = 0; i < count && i < kResultCount; ++i)
        filterResults[i] = ids[i];
}

void CMenu::DrawEquipFilter() {
    using namespace equipment_filter;
    if (!party || !itemData) return;
    CGameSystem& s = *system;
    CParty& p = *party;
    const int* img = s.systemImages;
    const int r = themeColor[0], g = themeColor[1], b = themeColor[2], hue = themeColor[3];
    const uint32_t theme = plat::GetColour(r, g, b);
    const bool english = s.language == LANG_ENGLISH;
    // An out-of-range slot cursor falls back to member 0 instead of reading past the formation.
    const int member = slotCursor >= 0 && slotCursor < 12 ? p.formation[slotCursor] : 0;
    const int cursor = p.filterCursor;

    // Cover and the criteria band.
    s.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, plat::GetColour(0, 0, 0), plat::kBlendAlpha, 200);
    s.FillBox(0, 36, plat::kScreenWidth, 152, plat::GetColour(r / 7, g / 7, b / 7), plat::kBlendAlpha, 200);
    plat::SetDrawBright(0, 0, 0);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 150);
    s.DrawImageStretched(0, 152, plat::kScreenWidth, 162, img[IMG_BAND_SHADOW_GRADATION], 1, 0);
    ResetDrawState();

    s.DrawGlowText(4, 0, kWhite, r, g, b, 128, 255, 64, s.fonts[FONT_AA_36], Line(p.text, kPartyLineTitle));

    // Stat criteria.
    for (const CriteriaRow& row : kStatRows) {
        for (int stat = row.first; stat <= row.last; ++stat) {
            // Columns count from the row's first stat: stat 12 is the third of its row, at x 38 +
            // 116 * 2 = 270.
            const int x = 38 + 116 * (stat - row.first), y = row.y;
            const bool ticked = p.filterStatFlags[stat] != 0;
            if (cursor == stat) plat::DrawBox(x - 6, y - 2, x + 94, y + 29, theme, true);
            if (ticked)
                plat::SetDrawBright(255, 255, 255);
            else
                plat::SetDrawBright(100, 100, 100);
            s.DrawRotatedImage(x + 12, y + 12, 0.8, 0.0, p.elemIcons[stat], 1, 0, 1);
            plat::SetDrawBright(255, 255, 255);
            const std::u16string_view label = Line(p.text, StatLabelLine(stat));
            if (ticked)
                plat::DrawString(x + 24, y, label, kWhite, s.fonts[FONT_EDGE_26]);
            else
                plat::DrawString(x + 26, y + 2, label, plat::GetColour(100, 100, 100), s.fonts[FONT_AA_26]);
        }
    }

    // Kind criteria: packed by width in English, on a fixed pitch otherwise.
    int x = 38;
    for (int k = 0; k < kKindCount; ++k) {
        const std::u16string_view label = Line(p.text, kPartyLineKindFirst + k);
        // Measured in the ticked font even for an unticked label, so ticking a kind does not shift
        // the ones after it.
        const int w = plat::GetStringWidth(label, s.fonts[FONT_EDGE_20]);
        const bool ticked = p.filterKindFlags[k] != 0;
        if (cursor == 50 + k)
            plat::DrawBox(x, kKindRowY, english ? AddSaturate(x, AddSaturate(w, 28)) : x + 69, 154, theme, true);
        if (ticked)
            plat::SetDrawBright(255, 255, 255);
        else
            plat::SetDrawBright(100, 100, 100);
        s.DrawRotatedImage(x + 12, 141, 0.04, 0.0, img[IMG_RECT_ORNAMENT5], 1, 0, 1);
        s.DrawRotatedImage(x + 12, 141, 0.04, 0.0, img[IMG_RECT_ORNAMENT4], 1, 0, 1);
        plat::SetDrawBright(255, 255, 255);
        if (ticked)
            plat::DrawString(x + 18, kKindRowY, label, kWhite, s.fonts[FONT_EDGE_20]);
        else
            plat::DrawString(x + 20, kKindRowY + 2, label, plat::GetColour(100, 100, 100), s.fonts[FONT_AA_20]);
        // In English a label 52 pixels wide moves the next one 82 to the right; other languages
        // step by 79. The saturating additions stop at the int limit instead of overflowing.
        x = english ? AddSaturate(x, AddSaturate(w, 30)) : x + 79;
    }

    // The cursor becomes a result index here, and is negative while it stands on a stat or a kind.
    p.DrawFilterResults(162, cursor - kFilterCursorResults, 99, 99, r, g, b, hue, 255, 0);

    // Lower band: the member against the preview copy.
    plat::SetDrawBright(0, 0, 0);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 100);
    plat::DrawBox(0, 614, plat::kScreenWidth, 814, plat::GetColour(0, 0, 0), true);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 150);
    s.DrawImageStretched(0, 814, plat::kScreenWidth, 822, img[IMG_BAND_SHADOW_GRADATION], 1, 0);
    ResetDrawState();
    const std::u16string_view title = Line(text, kMenuLineCompareTitle);
    if (english) {
        s.DrawGlowText(16, 690, kWhite, r / 2, g / 2, b / 2, 128, 255, 64, s.fonts[FONT_AA_54], title);
    } else {
        s.DrawGlowText(32, 678, kWhite, r / 2, g / 2, b / 2, 128, 255, 64, s.fonts[FONT_AA_54], title);
        const std::u16string_view subtitle = Line(text, kMenuLineCompareSubtitle);
        // Centres the subtitle under the title: widths of 200 and 80 give 32 + 100 - 40 = 92.
        const int sx = 32 + plat::GetStringWidth(title, s.fonts[FONT_AA_54]) / 2 -
                       plat::GetStringWidth(subtitle, s.fonts[FONT_AA_26]) / 2;
        s.DrawGlowText(sx, 732, kWhite, r / 2, g / 2, b / 2, 128, 255, 64, s.fonts[FONT_AA_26], subtitle);
    }
    p.DrawStatComparison(170, 636, member, r, g, b, hue, 255);
    p.DrawResistanceComparison(1010, 636, member, r, g, b, 255);

    // Only a cursor on a result cell reads the list. A criterion and an empty cell both give 0,
    // which the next call turns into kNoItem.
    const int result = cursor >= kFilterCursorResults && cursor < kFilterCursorResults + kResultCount
                           ? p.filterResults[cursor - kFilterCursorResults]
                           : 0;
    itemData->DrawItemInfo(826, result >= 1 ? result : kNoItem, r, g, b, hue, 255);
    ResetDrawState();
}
