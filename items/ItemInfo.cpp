// The item information band: category and icon, number and name, and what the item does (kinds, upgrade bonus,
// stat bonuses and unlocked effects of sub-equipment; the description; the effect and slots of a main SP item).
#include "items/CItemData.h"
#include "items/ItemPanels.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <string_view>

using namespace itempanel;
// Literals of different lengths chosen at run time keep their lengths as views.
using namespace std::string_view_literals;

namespace itempanel {

// Draws the backdrop that DrawItemInfo and DrawMainWeaponPanel lay their texts on: a translucent
// black box 250 pixels high, a 10 pixel shadow under it, then the mark in the theme colour.
// Callers set their own blend before drawing over it, because the modes used here belong to the
// band alone.
void DrawInfoBand(CItemData& items, int y, int r, int g, int b, double a) {
    CGameSystem& s = *items.system;
    SetBright(0, 0, 0);
    SetBlend(plat::kBlendAlpha, Scaled(128, a));
    plat::DrawBox(0, y, plat::kScreenWidth, y + 250, 0x000000, true);
    SetBlend(plat::kBlendAlpha, Scaled(150, a));
    s.DrawImageStretched(0, y + 250, plat::kScreenWidth, y + 260, s.systemImages[IMG_BAND_SHADOW_GRADATION], 1, 0);
    // The black multiplier turned the gradation image into a shadow; it has to go back to white
    // before the mark, or the mark would be drawn under it too.
    SetBright(255, 255, 255);
    s.DrawMessageMark(5, y, r, g, b, Scaled(255, a));
}

} // namespace itempanel

namespace {

// The first of the two category label lines of the party table, by ItemCategory.
constexpr int kCategoryLabel[5] = {122, 124, 126, 128, 120};

// Number of slots drawn for a main SP item; it also bounds the second index into spItemSlots.
constexpr int kSpSlotsShown = 5;

// The grey band behind a line of the panel, multiplied into the screen.
void DrawGreyBand(CItemData& items, int top, int bottom, double a) {
    CGameSystem& s = *items.system;
    // The multiplier is set to white first so that a tint left by an earlier draw does not change
    // the grey of the plate. Blend and multiplier are both reset at the end, so a caller that
    // wants its next text to fade must set the alpha blend again.
    SetBright(255, 255, 255);
    SetBlend(plat::kBlendMul, Scaled(128, a));
    uidraw::DrawThreeSlicePlate(s, top, bottom, s.systemImages[IMG_GRADATION_LEFT], s.systemImages[IMG_GRADATION_RIGHT],
                                0x808080);
    SetBlend(plat::kBlendNone, 0);
    SetBright(255, 255, 255);
}

// Draws the description in the blend the caller has set, so DrawItemInfo sets the alpha blend just
// before each call. Sub-equipment texts start lower than the others because the stat and effect
// lines take up the space above them.
void DrawDescription(CItemData& items, int y, int id, int category) {
    CGameSystem& s = *items.system;
    const std::u16string& text = items.text.Get(ITEM_TEXT_DESCRIPTION + id);
    const int edge20 = s.fonts[FONT_EDGE_20], edge26 = s.fonts[FONT_EDGE_26];
    const bool subEquip = category == ITEM_CATEGORY_SUB_EQUIP;
    // Languages other than English are drawn as lines without a wrap width; the measuring and font
    // switch below apply to English.
    if (s.language != LANG_ENGLISH) {
        s.DrawTextLines(144, subEquip ? y + 118 : y + 64, kWhite, 1, edge26, text);
        return;
    }
    // Long texts switch to the small font; the count is taken at the sub-equipment width for every category.
    const int lines = s.CountWrappedLines(1612, s.fonts[FONT_AA_26], text);
    // Sub-equipment has less height left, so it switches to the small font at 5 lines and other
    // categories at 7. A text counted at 5 lines is therefore small for sub-equipment but keeps
    // the 26 font elsewhere.
    if (subEquip) {
        if (lines >= 5)
            s.DrawWrappedText(144, y + 114, 1612, 1, kWhite, 0, edge20, text);
        else
            s.DrawWrappedText(144, y + 118, 1612, 1, kWhite, 2, edge26, text);
    } else {
        if (lines >= 7)
            s.DrawWrappedText(175, y + 64, 1536, 1, kWhite, 0, edge20, text);
        else
            s.DrawWrappedText(175, y + 64, 1536, 1, kWhite, 1, edge26, text);
    }
}

// Draws the effect line and then the slot line of an SP item, each on its own grey band. An id
// without a table row still gets both lines, with an empty effect name, the value 0 and every slot
// greyed.
void DrawSpItemBlock(CItemData& items, int y, int id, int r, int g, int b, double a) {
    CGameSystem& s = *items.system;
    // SP ids start above 1000, so id 1012 reads row 12 of the SP tables. Row 0 counts as having no
    // data.
    const int p = id - 1000;
    const bool hasRow = p >= 1 && p <= ITEM_SP_LAST - 1000;
    const int edge26 = s.fonts[FONT_EDGE_26], aa26 = s.fonts[FONT_AA_26];

    DrawGreyBand(items, y + 62, y + 122, a);
    // The blend is none here: these texts are opaque whatever the fade.
    DrawText(174, y + 64, PartyText(items, 150), kWhite, edge26);
    // One number packs the effect type and its value: 15020 splits into type 15 and value 20. A
    // code of 0 gives type 0, for which EffectName returns an empty text.
    const int code = hasRow ? spItemEffect[p] : 0;
    LineText t;
    t.Append(EffectName(items, code / 1000))
        .Append(u" ")
        .Append(PartyText(items, 40))
        .Append(u" ")
        .AppendInt(code % 1000);
    DrawText(174, y + 92, t.View(), plat::GetColour(r, g, b), edge26);

    DrawGreyBand(items, y + 138, y + 168, a);
    // cx is the running pen position: the label's start, its measured width and a gap of 40. Each
    // slot below moves it on by its own width, so the slots need no fixed columns.
    int cx = 174 + DrawText(174, y + 140, PartyText(items, 151), kWhite, edge26) + 40;
    const std::u16string& label = items.text.Get(ITEM_TEXT_MAIN_EQUIP + 6);
    for (int slot = 0; slot < kSpSlotsShown; ++slot) {
        // A usable slot is drawn as two glowing pieces, label and number, so cx advances twice.
        // Slots count from 0 in the table and from 1 on screen.
        if (hasRow && spItemSlots[p][slot] != 0) {
            s.DrawGlowText(cx, y + 140, kWhite, r, g, b, 128, 255, 48, aa26, label);
            cx += TextWidth(label, edge26) + 5;
            s.DrawGlowNumber(cx, y + 142, kWhite, r, g, b, 128, 255, 48, aa26, slot + 1);
            t.Clear().AppendInt(slot + 1);
            cx += TextWidth(t.View(), edge26) + 16;
        } else {
            SetBlend(plat::kBlendAlpha, Scaled(100, a));
            t.Clear().Append(label).Append(u" ").AppendInt(slot + 1);
            cx += DrawText(cx, y + 140, t.View(), 0x555555, edge26) + 16;
            // Goes back to full strength so that the faint blend of a greyed slot does not carry
            // over to whatever is drawn next.
            SetBlend(plat::kBlendAlpha, Scaled(255, a));
        }
    }
}

} // namespace

// Draws the band, then the header, then a body chosen by category. Helpers that take the factor a
// get it directly, while methods that take an alpha get Scaled(255, a), because they apply Fade to
// it themselves. On the paths that reach the end, the blend mode is left at none.
void CItemData::DrawItemInfo(int y, int id, int r, int g, int b, int spare, int alpha) {
    const double a = Fade(alpha);
    DrawInfoBand(*this, y, r, g, b, a);

    // The tinted plate behind the category label, which starts above the band at y - 12. Id 0 and
    // negative ids get no plate.
    if (id >= 1) {
        SetBlend(plat::kBlendMul, Scaled(128, a));
        SetBright(r / 2, g / 2, b / 2);
        system->DrawImageStretched(124, y - 12, 288, y + 9, system->systemImages[IMG_GRADATION_W_RIGHT], 1, 1);
        SetBlend(plat::kBlendNone, 0);
        SetBright(255, 255, 255);
    }
    const int category = CategoryOf(id);
    // An id without a category leaves just the band, and the plate if the id is positive. The
    // return must come before kCategoryLabel is indexed, since a negative category would read
    // outside it.
    if (category < 0) return;

    // Header: icon, category label, number and name.
    const bool subEquip = category == ITEM_CATEGORY_SUB_EQUIP;
    DrawIcon(*this, 164, subEquip ? y + 28 : y + 30, 1.5, category, r, g, b, a);
    SetBlend(plat::kBlendAlpha, Scaled(255, a));
    // The label is split over two consecutive text rows: category 0 joins rows 122 and 123,
    // category 4 rows 120 and 121.
    const int label = kCategoryLabel[category];
    LineText t;
    t.Append(PartyText(*this, label)).Append(u" ").Append(PartyText(*this, label + 1));
    DrawText(subEquip ? 124 : 126, y - 11, t.View(), plat::GetColour((r + 255) / 2, (g + 255) / 2, (b + 255) / 2),
             system->fonts[FONT_AA_20]);
    // DrawNumberedName returns a width, so adding its start x of 150 gives the right edge of the
    // name, from which the kinds and the upgrade bonus are placed.
    const int nameEnd = 150 + DrawNumberedName(150, y + 16, id, r, g, b, spare, Scaled(255, a), 0);

    if (subEquip) {
        const bool hasRow = id <= ITEM_SUB_EQUIP_LAST;
        const int edge20 = system->fonts[FONT_EDGE_20];
        // Kinds, then the closing text when there was any.
        int cx = nameEnd + 24;
        bool anyKind = false;
        // Filter column k is named by party text 210 + k. With columns 2 and 5 set, the line reads
        // text 212, " / ", text 215 and then the closing text 209. Without a table row the loop
        // does not start, so the filter table is not read.
        for (int k = 0; k <= 13 && hasRow; ++k) {
            if (subEquipFilter[id][k] < 1) continue;
            t.Clear().Append(anyKind ? u" / "sv : u""sv).Append(PartyText(*this, 210 + k));
            cx += DrawText(cx, y + 33, t.View(), plat::GetColour(r / 2, g / 2, b / 2), edge20);
            anyKind = true;
        }
        if (anyKind) DrawText(cx, y + 33, PartyText(*this, 209), plat::GetColour(r / 2, g / 2, b / 2), edge20);

        SetBlend(plat::kBlendAlpha, Scaled(100, a));
        const int level = SubEquipLevelOf(id);
        if (level >= 1) {
            t.Clear().Append(PartyText(*this, 60)).Append(u" ");
            // The bonus is the level times the item's percentage per level: level 5 at 10 gives
            // 50%. Widening before the multiplication keeps the product from overflowing an int.
            t.AppendInt(static_cast<int64_t>(level) * subEquipLevelPercent[id]).Append(u"%");
            DrawText(nameEnd + 24, y + 12, t.View(), plat::GetColour(r, g, b), edge20);
        }

        DrawGreyBand(*this, y + 54, y + 110, a);
        // The stats take a colour one third theme and two thirds white, the effects one half of
        // each: a component of 60 becomes 190 here and 157 on the next line.
        DrawSubEquipStats(174, y + 54, id, (r + 510) / 3, (g + 510) / 3, (b + 510) / 3, spare, Scaled(255, a));
        DrawSubEquipEffects(174, y + 81, id, level, (r + 255) / 2, (g + 255) / 2, (b + 255) / 2, spare, Scaled(255, a));
        // The stat and effect lines change the blend mode, so it is set again for the description,
        // which draws in whatever mode it finds.
        SetBlend(plat::kBlendAlpha, Scaled(255, a));
        DrawDescription(*this, y, id, category);
    } else if (category == ITEM_CATEGORY_SP) {
        DrawSpItemBlock(*this, y, id, r, g, b, a);
    } else {
        SetBlend(plat::kBlendAlpha, Scaled(255, a));
        DrawDescription(*this, y, id, category);
    }
    SetBlend(plat::kBlendNone, 0);
}

// Works on a local copy of the 27 scaled stats and 2 regen values, and writes them from left to
// right as entries 24 pixels apart. Zero and negative values are left out, so an item without
// bonuses shows the title alone.
void CItemData::DrawSubEquipStats(int x, int y, int id, int r, int g, int b, int spare, int alpha) {
    (void)spare;
    // An id without a table row has no bonus (the scratch row may hold another item's).
    int v[27] = {};
    int regen[2] = {};
    if (id >= ITEM_SUB_EQUIP_FIRST && id <= ITEM_SUB_EQUIP_LAST) {
        // The scaled values are read from row 0 of the stat and regen tables, which serves as
        // scratch space. They are copied straight away, because the next scaled row would replace
        // them.
        MakeScaledSubEquipRow(id, subEquipLevel[id]);
        for (int s = 0; s < 27; ++s)
            v[s] = subEquipStats[0][s];
        regen[0] = subEquipRegen[0][0];
        regen[1] = subEquipRegen[0][1];
    }
    const int entryBlend = Scaled(255, Fade(alpha));
    const int font = system->fonts[FONT_EDGE_26];
    const uint32_t colour = plat::GetColour(r, g, b);
    const bool english = system->language == LANG_ENGLISH;

    const std::u16string& title = PartyText(*this, 65);
    system->DrawGlowText(x, y, kWhite, r / 2, g / 2, b / 2, 64, 255, 100, system->fonts[FONT_AA_26], title);
    int cx = x + TextWidth(title, font) + 24;

    bool shown[27] = {};
    LineText t;
    // Stat names skip one party text: stat 17 is row 27, stat 18 is row 29.
    const auto statName = [&](int s) -> const std::u16string& { return PartyText(*this, s <= 17 ? 10 + s : 11 + s); };
    // The blend is set for each entry because the glowing title before the first one leaves the
    // mode at none.
    const auto entry = [&](std::u16string_view text) {
        SetBlend(plat::kBlendAlpha, entryBlend);
        cx += DrawText(cx, y, text, colour, font) + 24;
    };
    // Stats of one range with the same value share an entry: their names, then the value once.
    const auto groups = [&](int first, int last, bool percent) {
        // Takes the first stat not yet shown and pulls in every later one of equal value. Values
        // 10, 0, 10, 5, 0 give two entries: the first and third names with +10, then the fourth
        // with +5. The shown flags stop a stat that was pulled in from starting an entry of its
        // own.
        for (int s = first; s <= last; ++s) {
            if (shown[s] || v[s] < 1) continue;
            shown[s] = true;
            SetBlend(plat::kBlendAlpha, entryBlend);
            cx += DrawText(cx, y, statName(s), colour, font);
            for (int u = s + 1; u <= last; ++u) {
                if (shown[u] || v[u] != v[s]) continue;
                shown[u] = true;
                t.Clear().Append(english ? u", "sv : u","sv).Append(statName(u));
                cx += DrawText(cx, y, t.View(), colour, font);
            }
            t.Clear().Append(u"+").AppendInt(v[s]).Append(percent ? u"%" : u"");
            cx += DrawText(cx, y, t.View(), colour, font) + 24;
        }
    };
    // True when the whole range has one positive value, which lets a single collective name
    // replace the list. The test on the first value stops an all-zero range from being shown as
    // +0.
    const auto allEqual = [&](int first, int last) {
        for (int s = first; s <= last; ++s)
            if (v[s] != v[first]) return false;
        return v[first] >= 1;
    };

    if (v[0] >= 1) entry(t.Clear().Append(statName(0)).Append(u" +").AppendInt(v[0]).Append(u"%").View());
    groups(1, 2, false);
    if (allEqual(3, 7))
        entry(t.Clear().Append(PartyText(*this, 55)).Append(u" +").AppendInt(v[3]).Append(u"%").View());
    else
        groups(3, 7, true);
    groups(8, 9, false);
    if (allEqual(10, 17))
        entry(t.Clear().Append(PartyText(*this, 56)).Append(u" +").AppendInt(v[10]).View());
    else
        groups(10, 17, false);
    if (allEqual(19, 26))
        entry(t.Clear().Append(PartyText(*this, 57)).Append(u" +").AppendInt(v[19]).View());
    else
        groups(19, 26, false);

    // Two equal regen values share one entry, so 3 and 3 give a single +3. With 3 and 5 both are
    // listed, and with 0 and 5 just the second.
    if (regen[0] >= 1 && regen[0] == regen[1]) {
        t.Clear().Append(PartyText(*this, 10)).Append(english ? u"/" : u"").Append(PartyText(*this, 46));
        entry(t.Append(u" +").AppendInt(regen[0]).View());
    } else {
        for (int u = 0; u < 2; ++u)
            if (regen[u] >= 1)
                entry(t.Clear().Append(PartyText(*this, 45 + u)).Append(u" +").AppendInt(regen[u]).View());
    }
}

// Lists the effects unlocked at the given level, or one fixed text below level 3, where none is
// unlocked yet. The caller passes the level in; it is not looked up from the id here.
void CItemData::DrawSubEquipEffects(int x, int y, int id, int level, int r, int g, int b, int spare, int alpha) {
    (void)spare;
    (void)alpha; // the glow leaves the blend mode none, so the effect texts are opaque whatever the fade
    const int aa26 = system->fonts[FONT_AA_26], edge26 = system->fonts[FONT_EDGE_26];
    if (level < 3) {
        system->DrawGlowText(x, y, kWhite, r / 2, g / 2, b / 2, 64, 96, 24, aa26, PartyText(*this, 64));
        return;
    }
    const std::u16string& title = PartyText(*this, 62);
    system->DrawGlowText(x, y, kWhite, r / 2, g / 2, b / 2, 64, 255, 100, aa26, title);
    int cx = x + TextWidth(title, edge26) + 24;

    // The levels at which the three effects unlock.
    constexpr int kUnlock[3] = {3, 6, 10};
    const bool hasRow = id >= ITEM_SUB_EQUIP_FIRST && id <= ITEM_SUB_EQUIP_LAST;
    LineText t;
    // The thresholds rise, so the loop can stop at the first one not reached: level 7 shows the
    // effects for 3 and 6. A code of 12015 then reads as effect type 12 at Lv15.
    for (int k = 0; k < 3 && level >= kUnlock[k]; ++k) {
        const int code = hasRow ? subEquipEffects[id][k] : 0;
        t.Clear().Append(EffectName(*this, code / 1000)).Append(u" Lv").AppendInt(code % 1000);
        cx += DrawText(cx, y, t.View(), plat::GetColour(r, g, b), edge26) + 24;
    }
}
