// Equipment and effect panels: the weapon grade and sub-equipment rows, the small sub-equipment list, the list of
// special effects in columns of ten, the equipment filter's results with their cursor, and the key band.
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/StatPanels.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <iterator>

using namespace statpanel;

namespace {

// Draws one character's gear, active special effects and the equipment filter's hits directly to
// the screen on every call. The methods keep no state: fades and fly-ins are computed from the
// alpha and time arguments, while contents come from the character record and the party's arrays.
// Item names and effect texts go through itemData, and when that is null the plates still appear
// without the item text. Draw brightness and blend mode are state shared by these calls, which is
// why they are set again between rows and put back to neutral before a panel that has drawn
// returns.
constexpr int kSubEquipSlots = 3;
constexpr int kSpecialEffectTypes = 201;
constexpr int kEffectsPerColumn = 10;
constexpr int kFilterResults = 20;

// Gives ItemText a string that outlives the call, since it returns a reference even when there is
// no item data.
const std::u16string kNoText;

const std::u16string& ItemText(const CParty& party, int line) {
    return party.itemData ? party.itemData->text.Get(line) : kNoText;
}

// "name level-label value" of special effect type j.
void ComposeEffect(LineText& text, const CParty& party, int type, int value) {
    // Clearing first lets one buffer serve a whole loop. DrawSpecialEffects measures and draws
    // with this same composition, so the measured width fits the drawn text.
    text.Clear()
        .Append(TextOf(ItemText(party, ITEM_TEXT_EFFECT_NAME + type)))
        .Append(u" ")
        .Append(PartyLine(party, 40))
        .Append(u" ")
        .AppendInt(value);
}

} // namespace

void CParty::DrawEquipmentSlots(int x, int y, int id, int r, int g, int b, int hue, int alpha) {
    const CCharacter* c = Character(id);
    if (!c || !system) return;
    const double a = Fade(alpha);
    for (int i = 0; i < 1 + kSubEquipSlots; ++i) {
        // Rows step 12 to the right and 40 down, giving a slanted stack: row 3 starts at x + 36, y
        // + 120.
        const int xi = x + 12 * i, yi = y + 40 * i;
        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
        // The weapon's plate is darker than the three sub-equipment plates.
        if (i == 0)
            system->DrawChoiceBase(xi, yi, 732, TwoThirds(r), TwoThirds(g), TwoThirds(b), alpha, 4, 4);
        else
            system->DrawChoiceBase(xi, yi, 732, r, g, b, alpha, 4, 4);
        if (i == 0) {
            // Row 0 has no item id; its text comes from the character id and weaponGrade.
            if (itemData) itemData->DrawGradeName(xi + 4, yi + 5, id, c->weaponGrade, r, g, b, hue, alpha);
            continue;
        }
        // Row 0 is the weapon, so rows 1 to 3 read subEquip[0] to subEquip[2]. A value below 1
        // means an empty slot.
        const int item = c->subEquip[i - 1];
        if (item >= 1) {
            if (itemData) itemData->DrawItemLine(xi + 4, yi + 5, item, r, g, b, r, g, b, alpha, 0);
            continue;
        }
        plat::SetDrawBright(255, 255, 255);
        // An empty slot gets a dimmed label with its number, 1 to 3. This changes the blend
        // amount, which is why the loop sets it afresh at the top of the next row.
        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(100, a));
        LineText label;
        label.Append(PartyLine(*this, 54)).Append(u" ").AppendInt(i);
        DrawText(xi + 20, yi + 5, label.View(), plat::GetColour(Half(r), Half(g), Half(b)),
                 system->fonts[FONT_EDGE_26]);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

void CParty::DrawSubEquipList(int x, int y, int id, int r, int g, int b, int hue, int alpha) {
    const CCharacter* c = Character(id);
    // The joined test stands last because id indexes that array; the Character lookup has to
    // succeed first.
    if (!c || !system || joined[id] < 1) return;
    const double a = Fade(alpha);

    // A black multiplier turns the gradation image into a dark backing for the white and coloured
    // text above it.
    plat::SetDrawBright(0, 0, 0);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(200, a));
    system->DrawImageStretched(x, y, x + 320, y + 75, system->systemImages[IMG_GRADATION_W_RIGHT], 1, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);

    for (int k = 1; k <= kSubEquipSlots; ++k) {
        // Lines are 22 apart: y + 4, y + 26 and y + 48, inside the 75 pixel backing.
        const int yk = y + 4 + 22 * (k - 1);
        const int item = c->subEquip[k - 1];
        if (item >= 1) {
            if (itemData) itemData->DrawItemName(x + 4, yk, item, r, g, b, hue, alpha, 0);
            // Whatever multiplier the item drawing left must not tint the placeholder of a
            // following empty slot.
            plat::SetDrawBright(255, 255, 255);
            continue;
        }
        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(100, a));
        DrawText(x + 4, yk, PartyLine(*this, 69), kWhite, system->fonts[FONT_EDGE_20]);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void CParty::DrawSpecialEffects(int x, int y, int id, int unused1, int unused2, int r, int g, int b, int hue,
                                int alpha) {
    (void)unused1;
    (void)unused2;
    (void)hue;
    const CCharacter* c = Character(id);
    if (!c || !system) return;
    const double a = Fade(alpha);
    const int font = system->fonts[FONT_EDGE_26];

    LineText text;
    int count = 0, widest = 0;
    // First pass: finds the widest text, because column width and header width depend on it before
    // anything can be drawn.
    for (int j = 0; j < kSpecialEffectTypes; ++j) {
        if (c->specialEffects[j] < 1) continue;
        ComposeEffect(text, *this, j, c->specialEffects[j]);
        widest = std::max(widest, plat::GetStringWidth(text.View(), font));
        ++count;
    }
    // With no active effect nothing is drawn, not even the header.
    if (count == 0) return;
    const int M = widest;
    const uint32_t theme = plat::GetColour(r, g, b);

    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    plat::DrawBox(x, y, x + M + 24, y + 24, theme, true);
    DrawText(x + 2, y + 2, PartyLine(*this, 89), kWhite, system->fonts[FONT_AA_20]);

    // Columns continue to the right, each (M + 30) wide, so a long list never draws over itself.
    int entry = 0;
    for (int j = 0; j < kSpecialEffectTypes; ++j) {
        if (c->specialEffects[j] < 1) continue;
        // Entry counts drawn effects, not types, so inactive types leave no gaps. Entry 13 falls
        // in column 1, row 3: cx = x + M + 30 and cy = y + 28 + 102 = y + 130.
        const int column = entry / kEffectsPerColumn;
        const int cx = x + column * (M + 30);
        const int cy = y + 28 + 34 * (entry % kEffectsPerColumn);
        // The first entry of a further column extends the header band. Starting at cx - 6 joins it
        // exactly to the previous column's right end, x + M + 24 in the case of column 1.
        if (column > 0 && entry % kEffectsPerColumn == 0) {
            plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
            plat::DrawBox(cx - 6, y, cx + M + 24, y + 24, theme, true);
        }
        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(85, a));
        plat::DrawBox(cx, cy, cx + M + 24, cy + 32, 0, true);
        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
        ComposeEffect(text, *this, j, c->specialEffects[j]);
        DrawText(cx + 6, cy + 2, text.View(), kWhite, font);
        ++entry;
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void CParty::DrawFilterResults(int y, int cursor, int cursorTime, int listTime, int r, int g, int b, int hue, int alpha,
                               int unused) {
    (void)hue;
    (void)unused;
    if (!system) return;
    const double a = Fade(alpha);

    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(200, a));
    plat::DrawBox(0, y, plat::kScreenWidth, y + CGameSystem::Tween(444, 20, TWEEN_EASE_OUT, 4.0, listTime), 0, true);

    const int font = system->fonts[FONT_EDGE_26];
    for (int i = 0; i < kFilterResults; ++i) {
        const int e = filterResults[i];
        // Entries outside the item table are skipped before e indexes itemCount and itemSeen.
        // Entry 0 passes, draws its plates and stops there.
        if (e < 0 || e >= ITEM_ID_COUNT) continue;
        // Row pairs fly in from the right, one frame after the pair above.
        const int xi = CGameSystem::Tween(1920, 10, TWEEN_EASE_OUT, 4.0, AddSaturate(listTime, -int64_t{i / 2})) +
                       820 * (i % 2) - 1780;
        const int yi = y + 44 + 36 * (i / 2);
        // Items not held or never seen are drawn at a third of the colour.
        const int q = itemCount[e] == 0 || itemSeen[e] == 0 ? 3 : 1;
        // The count plate covers xi + 702 to xi + 820 and is drawn first, letting the 732 wide
        // name plate overlap its left 30 pixels. The count text at xi + 738 lies clear of that
        // overlap.
        system->DrawChoiceBase(xi + 702, yi, 118, r / 2 / q, g / 2 / q, b / 2 / q, alpha, 4, 4);
        system->DrawChoiceBase(xi, yi, 732, r / q, g / q, b / q, alpha, 4, 4);
        if (e < 1) continue;
        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
        LineText held;
        held.Append(u"x").AppendInt(itemCount[e]);
        DrawText(xi + 738, yi + 6, held.View(), plat::GetColour(255 / q, 255 / q, 255 / q), font);
        if (itemData) itemData->DrawItemLine(xi + 6, yi + 5, e, 255, 255, 255, r, g, b, alpha, 1);
        plat::SetDrawBright(255, 255, 255);
    }

    // A cursor outside 0 to 19 draws no box, so a caller can pass -1 to show the list without a
    // highlight.
    if (cursor >= 0 && cursor < kFilterResults) {
        // Uses the rows' resting positions: once the fly-in ends, xi is 1920 - 1780 = 140 for the
        // left column and 960 for the right.
        const int cx = 140 + 820 * (cursor % 2), cy = y + 44 + 36 * (cursor / 2);
        // The box closes in from a wide flash onto the highlighted result.
        const int u = CGameSystem::Tween(500, 10, TWEEN_EASE_OUT, 4.0, cursorTime);
        // With u at 500 and v at 8 the box rests 4 pixels outside the result: cx - 4 to cx + 824
        // and cy - 4 to cy + 40.
        const int v = CGameSystem::Tween(8, 6, TWEEN_EASE_OUT, 4.0, cursorTime);
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendAdd, Scaled(128, a));
        plat::DrawBox(cx + u - 504, cy + v - 12, cx + 1324 - u, cy + 48 - v, plat::GetColour(r, g, b), true);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

void CParty::DrawKeyCount(int y, int count, int r, int g, int b) {
    if (!system) return;
    // Drawn in whatever blend its caller left; its callers leave none.
    plat::SetDrawBright(r, g, b);
    system->DrawImageStretched(960, y, 1920, y + 60, system->systemImages[IMG_GRADATION_W_LEFT], 1, 1);
    plat::SetDrawBright(255, 255, 255);
    system->DrawImageStretched(1920, y + 60, 960, y + 70, system->systemImages[IMG_BAND_SHADOW_GRADATION], 1, 1);

    LineText text;
    text.AppendInt(count);
    // The number is drawn first because its width places the label 24 pixels to its left. A count
    // 60 wide puts the label's right edge at 1864 - 60 - 24 = 1780.
    const int countWidth =
        DrawRightAligned(1864, y + 2, text.View(), plat::GetColour(r, g, b), system->fonts[FONT_EDGE_54]);
    text.Clear().Append(TextOf(ItemText(*this, ITEM_KEY))).Append(u" ").Append(PartyLine(*this, 111));
    DrawRightAligned(1864 - countWidth - 24, y + 18, text.View(), kWhite, system->fonts[FONT_EDGE_36]);
}
