// The training screens after the count screens: growth allocation, level all, set all and the stat items.
#include "town/FacilityPieces.h"

#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"

#include <algorithm>

namespace training_screens {

using namespace town_pieces;

// The total row's index equals the number of categories, so rows run from 0 to 6 and i <
// kCategories separates the shares from the total. Changing one constant means changing the other.
constexpr int kCategories = 6;
constexpr int kTotalRow = 6;
// The StatId of growth category i.
constexpr int GrowthStat(int i) {
    // Category 0 is stat 0 and the rest skip two ids: category 1 gives 3 and category 5 gives 7.
    // The result indexes the icons and, with 10 added, the names in the party text.
    return i == 0 ? 0 : i + 2;
}
constexpr int kGrowthRed[3] = {255, 85, 85};

struct Band {
    int x1, y1, x2, y2;
};
// The first two bands lie where the count screens have theirs; the third is tall enough to back
// the seven growth rows, which start at y 384 and end with the total at 600.
constexpr Band kGrowthBands[] = {{0, 60, 1920, 160}, {0, 170, 1920, 270}, {0, 360, 1920, 660}};
constexpr Band kGrowthShadows[] = {{0, 160, 1920, 170}, {0, 270, 1920, 280}, {0, 660, 1920, 670}};

// The growth screen's level line: the level, then the number of growth points to divide.
void DrawGrowthLevelLine(CTown& town, const CCharacter& preview, int n) {
    // The level comes from the party's record through DrawLevelLine, but the points come from the
    // preview. There is one point per level, so preview.level is printed directly as the number to
    // divide.
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, town.facility);
    int x = DrawLevelLine(town, n, 20);
    SetBlend(plat::kBlendAdd, 255);
    Tint(c);
    // The tinted glow goes down first and the reset removes its tint, so the sharp triangle on top
    // keeps its own colour.
    s.DrawRotatedImage(x + 20, 248, 1.0, 0.0, s.systemImages[IMG_TRIANGLE_GAUSS], 1, 0, 1);
    ResetDrawState();
    s.DrawRotatedImage(x + 20, 248, 1.0, 0.0, s.systemImages[IMG_TRIANGLE], 1, 0, 1);
    x += 48;
    const uint32_t red = plat::GetColour(255, 100, 100);
    const std::u16string_view label = Line(town.text, 67);
    DrawText(s, x, 234, label, red, FONT_EDGE_26);
    x += Width(s, FONT_EDGE_26, label) + 12;
    s.DrawGlowNumber(x, 229, kWhite, c.r, c.g, c.b, 64, 255, 128, s.fonts[FONT_AA_36], preview.level);
    TextBuffer<32> points;
    points.AppendInt(preview.level);
    x += Width(s, FONT_AA_36, points.View());
    if (town.party) DrawText(s, x, 240, Line(town.party->text, 84), red, FONT_EDGE_20);
}

// The percentage of a category or of the total, right-aligned in its plate.
void DrawPercent(CGameSystem& s, int right, int y, int value) {
    // Sets neither blend nor tint, so the caller's are in force; the total row relies on this for
    // its red glow.
    TextBuffer<32> text;
    text.AppendInt(value).Append(u"%");
    DrawRightAligned(s, right, y, text.View(), kWhite, FONT_EDGE_26);
}

// The raise and lower arrows of the cursor row; each bobs away from the percentage.
void DrawGrowthArrows(CGameSystem& s, const CCharacter& preview, int i, int x, int y) {
    // Called for the category rows alone, since i indexes growthAlloc and the total row's 6 lies
    // past the last category. The offset grows to the right for the raising arrow and to the left
    // for the lowering one.
    const int bob = s.AnimPhase(30) / 5;
    const int gauss = s.systemImages[IMG_TRIANGLE_GAUSS], triangle = s.systemImages[IMG_TRIANGLE];
    // The raising arrow needs room for 5 more percent: a total of 95 can still become 100, while
    // 96 would pass it.
    if (preview.GetGrowthTotal() <= 95) {
        const int u = x + bob + 368;
        SetBlend(plat::kBlendAlpha, 255);
        Tint(0, 255, 255);
        s.DrawRotatedImage(u, y + 18, 1.1, 0.0, gauss, 1, 0, 1);
        SetBlend(plat::kBlendAdd, 255);
        s.DrawRotatedImage(u, y + 18, 1.1, 0.0, gauss, 1, 0, 1);
        Tint(255, 255, 255);
        s.DrawRotatedImage(u, y + 18, 1.0, 0.0, triangle, 1, 0, 1);
        SetBlend(plat::kBlendAlpha, 200);
        Tint(0, 255, 255);
        DrawText(s, u - 10, y + 8, u"+", kWhite, FONT_AA_20);
        Tint(255, 255, 255);
    }
    const int share = preview.growthAlloc[i];
    // The lowering arrow needs at least 5 to take away, so a share never appears reducible below
    // 0.
    if (share >= 5) {
        TextBuffer<32> text;
        text.AppendInt(share);
        // The arrow's place depends on the width of the number, so it keeps its distance as digits
        // are added: width 30 and bob 2 put it at x + 278.
        const int u = x + 310 - Width(s, FONT_EDGE_26, text.View()) - bob;
        SetBlend(plat::kBlendAlpha, 255);
        Tint(128, 0, 0);
        s.DrawRotatedImage(u, y + 18, 1.1, kHalfTurnAngle, gauss, 1, 0, 1);
        SetBlend(plat::kBlendAdd, 255);
        s.DrawRotatedImage(u, y + 18, 1.1, kHalfTurnAngle, gauss, 1, 0, 1);
        Tint(255, 255, 255);
        s.DrawRotatedImage(u, y + 18, 1.0, kHalfTurnAngle, triangle, 1, 0, 1);
        SetBlend(plat::kBlendAlpha, 128);
        Tint(128, 0, 0);
        DrawText(s, u - 4, y + 8, u"-", kWhite, FONT_AA_20);
        Tint(255, 255, 255);
    }
}

// Draws one row from the preview, so an edited share and its points show before they reach the
// character. The highlight at the end applies to the total row too, but the arrows do not.
void DrawGrowthRow(CTown& town, const CCharacter& preview, int i, int x, int y) {
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, town.facility);
    if (i < kCategories) {
        const int stat = GrowthStat(i);
        // A red streak marks a category that has a share. It is drawn before the plates, which
        // then cover its left end, and it runs on behind the points.
        if (preview.growthAlloc[i] != 0) {
            SetBlend(plat::kBlendNone, 255);
            Tint(200, 0, 0);
            s.DrawImageStretched(x + 340, y + 4, x + 540, y + 32, s.systemImages[IMG_GRADATION_RIGHT], 1, 1);
            Tint(255, 255, 255);
        }
        s.DrawChoiceBase(x, y, 180, c.r, c.g, c.b, 255, 5, 5);
        const int icon = town.party ? town.party->elemIconsG[stat] : 0;
        // The icon is drawn twice: tinted red first, then untinted and additive at half strength
        // to brighten it.
        SetBlend(plat::kBlendAlpha, 255);
        Tint(255, 64, 64);
        s.DrawImage(x + 4, y - 8, icon, 1, 1);
        SetBlend(plat::kBlendAdd, 128);
        Tint(255, 255, 255);
        s.DrawImage(x + 4, y - 8, icon, 1, 1);
        SetBlend(plat::kBlendAlpha, 255);
        Tint(255, 64, 64);
        if (town.party) DrawText(s, x + 48, y + 4, Line(town.party->text, 10 + stat), kWhite, FONT_EDGE_26);
        ResetDrawState();
        s.DrawChoiceBase(x + 180, y, 180, c.r, c.g, c.b, 255, 5, 5);
        DrawPercent(s, x + 348, y + 4, preview.growthAlloc[i]);
        // The points come from the preview's level and its whole allocation, not from this share
        // alone, so the split is left to the character class and not worked out again here.
        const int points = preview.SplitGrowthPoints(i, preview.level, preview.growthAlloc);
        TextBuffer<32> text;
        text.AppendInt(points);
        const uint32_t red = plat::GetColour(kGrowthRed[0], kGrowthRed[1], kGrowthRed[2]);
        // DrawText returns the width it used, which places the small unit text directly after the
        // number.
        const int width = DrawText(s, x + 392, y + 4, text.View(), red, FONT_EDGE_26);
        if (town.party) DrawText(s, x + 394 + width, y + 16, Line(town.party->text, 84), red, FONT_EDGE_14);
    } else {
        // The total has a single plate 360 wide in place of the two of 180, in half colour to set
        // it apart from the rows that can be edited.
        const Colour half = c.Half();
        s.DrawChoiceBase(x, y, 360, half.r, half.g, half.b, 255, 5, 5);
        DrawText(s, x + 16, y + 4, Line(town.text, 68), kWhite, FONT_EDGE_26);
        SetBlend(plat::kBlendAdd, 170);
        Tint(255, 128, 128);
        DrawPercent(s, x + 348, y + 4, preview.GetGrowthTotal());
        ResetDrawState();
    }
    if (i != town.growthCursor) return;
    const int g = town.growthTimer;
    // The highlight closes in on the row. With both values at 0 the box runs from x - 364 to x +
    // 724; at their full 12 and 360 it fits from x - 4, y - 4 to x + 364, y + 40. It restarts when
    // growthTimer does.
    const int t1 = Ease(12, 8, 3.0, g), t2 = Ease(360, 8, 3.0, g);
    SetBlend(plat::kBlendAdd, 128);
    plat::DrawBox(x + t2 - 364, y + t1 - 16, x + 724 - t2, y + 52 - t1, c.Value(), true);
    SetBlend(plat::kBlendNone, 255);
    if (i < kCategories) DrawGrowthArrows(s, preview, i, x, y);
}

// Centred on half the screen height. Blend and tint are the caller's, which lets the same wing be
// laid down in several passes.
void DrawTrapezoid(CGameSystem& s, int x, double angle) {
    s.DrawRotatedImage(x, 540, 1.0, angle, s.systemImages[IMG_TRAPEZOID], 1, 0, 1);
}

} // namespace training_screens

namespace town_pieces {

// Works with two characters: the preview holds the allocation being edited and feeds the rows,
// while the record is the party's own character and feeds the name, level, portrait and stat
// panels.
void DrawGrowthScreen(CTown& town) {
    using namespace training_screens;
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, town.facility);
    const int f = s.frameCounter;
    const int n = town.rosterCursor + 1;
    CCharacter* preview = Preview(town);
    CCharacter* record = Record(town, n) ? town.party->Character(n) : nullptr;
    // Leaves before anything is drawn or recalculated, so the record's stats are untouched when
    // either character is missing.
    if (!preview || !record) return;
    const bool afterLevelUp = town.trainingState == 13;

    // Right after a level-up the screen opens settled; from the menu its wings and portrait slide in.
    if (afterLevelUp) {
        SetBlend(plat::kBlendAdd, 85);
        DrawTrapezoid(s, 400, 0.0);
        DrawTrapezoid(s, 2400, kHalfTurnAngle);
        SetBlend(plat::kBlendMul, 255);
        DrawTrapezoid(s, 400, 0.0);
        DrawTrapezoid(s, 2400, kHalfTurnAngle);
        ResetDrawState();
    } else {
        DrawWings(town, 85);
    }
    Tint(c);
    for (const int mode : {plat::kBlendMul, plat::kBlendAdd}) {
        SetBlend(mode, 255);
        for (const Band& band : kGrowthBands)
            s.DrawImageStretched(band.x1, band.y1, band.x2, band.y2, s.systemImages[IMG_GRADATION_RIGHT], 1, 0);
    }
    Tint(255, 255, 255);
    SetBlend(plat::kBlendMul, 255);
    for (const Band& band : kGrowthShadows)
        s.DrawImageStretched(band.x1, band.y1, band.x2, band.y2, s.systemImages[IMG_BAND_SHADOW_GRADATION], 1, 0);
    SetBlend(plat::kBlendNone, 255);
    // Both branches end at 1440; only the way in from the menu moves.
    town.party->DrawPortraitWithShadow(afterLevelUp ? 1440 : 1640 - Ease(200, 16, 3.0, f), 1080, n, 1.0, 100, 0);
    DrawNameHeader(town, n);
    DrawGrowthLevelLine(town, *preview, n);
    DrawBottomBand(town);

    DrawText(s, 8, 338, Line(town.text, 81), kWhite, FONT_EDGE_20);
    const Colour glow = c.Half();
    const std::u16string_view l64 = Line(town.text, 64), l65 = Line(town.text, 65), l66 = Line(town.text, 66);
    const int w64 = Width(s, FONT_AA_54, l64), w65 = Width(s, FONT_AA_54, l65), w66 = Width(s, FONT_AA_26, l66);
    Glow(s, 8, 448, glow, 150, 255, 128, FONT_AA_54, l64);
    // Each caption is centred under the one above it by half widths: w64 = 200 and w65 = 120 give
    // 8 + 100 - 60 = 48.
    const int x65 = 8 + w64 / 2 - w65 / 2;
    Glow(s, x65, 498, glow, 150, 255, 128, FONT_AA_54, l65);
    Glow(s, x65 + w65 / 2 - w66 / 2, 550, glow, 150, 255, 128, FONT_AA_26, l66);
    DrawKeyHelp(town);

    // The rows start to the right of the widest caption, so longer text pushes them along instead
    // of running under them: widths 200, 120 and 90 give 232.
    const int x = std::max({w64, w65, w66}) + 32;
    SetBlend(plat::kBlendNone, 255);
    // The loop includes kTotalRow, which makes seven rows, 36 apart.
    for (int i = 0; i <= kTotalRow; ++i)
        DrawGrowthRow(town, *preview, i, x, 384 + 36 * i);

    // The comparison shows the edited allocation against the character without any growth points; afterwards the
    // character has its own stats again.
    record->RecalcStats(1, 0, 0, 0, -1);
    // Must stay between the two recalculations: the panels read the party's character, which for
    // this moment has its stats without growth points.
    DrawStatPanels(town, n);
    // The recalculation before the panels changed the live character, not a copy. A return added
    // between the two would leave the character without its growth stats after the screen is
    // drawn.
    record->RecalcStats(1, 0, 0, 0, 0);

    // The caption begins at 156, the x at which the stat table comes to rest.
    DrawText(s, 156, 861, Line(town.text, 79), kWhite, FONT_EDGE_20);
    DrawRightAligned(s, 1764, 861, Line(town.text, 80), kWhite, FONT_EDGE_20);
    SetBlend(plat::kBlendAdd, 128);
    s.DrawRotatedImage(afterLevelUp ? 986 : Ease(300, 14, 3.0, f) + 686, 960, 0.66, 0.0, s.systemImages[IMG_TRIANGLE_M],
                       1, 0, 0);
    ResetDrawState();
}

// Shows the result of levelling the whole roster. It levels nobody itself, and it chooses between
// its two messages afresh on each draw.
void DrawLevelAllScreen(CTown& town) {
    using namespace training_screens;
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, town.facility);
    const int f = s.frameCounter;
    bool any = false;
    // Once one character can afford a level, the || stops calling Affordable for the remaining
    // slots. If none can, the loop goes through the full 100.
    for (int i = 0; i < 100; ++i)
        any = any || Affordable(town, i) > 0;

    SetBlend(plat::kBlendAdd, Ramp(7, f, 50));
    Tint(c);
    // The two positions add up to 1920 at any frame, so the wings stay mirrored about the middle
    // as they come in; they rest at -320 and 2240.
    const int left = Ease(640, 12, 3.0, f) - 960, right = 2880 - Ease(640, 12, 3.0, f);
    DrawTrapezoid(s, left, 0.0);
    DrawTrapezoid(s, right, kHalfTurnAngle);
    Tint(255, 255, 255);
    SetBlend(plat::kBlendMul, Ramp(20, f, 128));
    DrawTrapezoid(s, left, 0.0);
    DrawTrapezoid(s, right, kHalfTurnAngle);
    ResetDrawState();
    // The third argument is where the stat item screen passes rosterCursor; -10 is no roster
    // position.
    if (town.party) town.party->DrawRosterGrid(280, 0, -10, town.rosterTimer, c.r, c.g, c.b, f, 1);
    SetBlend(plat::kBlendAlpha, 128);
    // The right edge is fixed and the left one travels from 1920 to 0, so the strip unrolls
    // leftwards behind the message.
    plat::DrawBox(1920 - Ease(1920, 16, 3.0, f), 8, 1920, 44, c.Value(), true);
    SetBlend(plat::kBlendNone, 255);
    if (any) {
        const std::u16string_view done = Line(town.text, 69);
        Glow(s, 960 - Width(s, FONT_AA_36, done) / 2, 8, c, 128, 255, 128, FONT_AA_36, done);
        // This flash runs on the frame counter, not on effectTimer as on the count and set-all
        // screens, so it begins with the screen itself.
        SetBlend(plat::kBlendAdd, Linear(180, -6, f));
        plat::DrawBox(0, 0, 1920, 1080, kWhite, true);
        SetBlend(plat::kBlendNone, 255);
    } else {
        const std::u16string_view none = Line(town.text, 70);
        DrawText(s, 960 - Width(s, FONT_EDGE_26, none) / 2, 12, none, plat::GetColour(128, 128, 128), FONT_EDGE_26);
    }
    ResetDrawState();
}

// Serves states 40 and 41, which differ in the flash and banner at the end. The level shown is
// levelChoice, the same field the count screens use for a number of levels.
void DrawSetAllScreen(CTown& town) {
    using namespace training_screens;
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, town.facility);
    const int f = s.frameCounter;
    // One wing on the right, which comes to rest at 1920 with its centre on the screen's edge.
    const int wing = 2880 - Ease(960, 12, 3.0, f);
    SetBlend(plat::kBlendAdd, Ramp(7, f, 50));
    Tint(c);
    DrawTrapezoid(s, wing, kHalfTurnAngle);
    Tint(255, 255, 255);
    SetBlend(plat::kBlendMul, Ramp(20, f, 128));
    DrawTrapezoid(s, wing, kHalfTurnAngle);
    ResetDrawState();
    if (town.party) town.party->DrawRosterGrid(48, 0, -10, town.rosterTimer, c.r, c.g, c.b, f, 3);

    TextBuffer<32> number;
    number.AppendInt(town.levelChoice);
    const std::u16string_view label = Line(town.text, 73);
    // The block is laid out leftwards from x 1870, the number's right edge, so more digits push
    // the label and the box to the left. With v = 100 and m = 200 the number starts at 1770, the
    // label at 1514 and the box at 1500.
    const int v = Width(s, FONT_AA_88, number.View()), m = Width(s, FONT_AA_54, label);
    SetBlend(plat::kBlendMul, 128);
    plat::DrawBox(1800 - v - m, 932, 1920, 992, c.Half().Value(), true);
    SetBlend(plat::kBlendMul, 255);
    s.DrawImageStretched(1800 - v - m, 992, 1920, 1002, s.systemImages[IMG_GRADATION_DOWN], 1, 0);
    SetBlend(plat::kBlendNone, 255);
    s.DrawGlowNumber(1870 - v, 912, kWhite, c.r, c.g, c.b, 128, 255, 128, s.fonts[FONT_AA_88], town.levelChoice);
    Glow(s, 1870 - v - (m + 56), 934, c, 128, 255, 128, FONT_AA_54, label);
    const int centre = 1870 - v / 2;
    SetBlend(plat::kBlendAdd, 128);
    s.DrawRotatedImage(centre, 956, 5.45 - EaseReal(5.0, 16, 4.0, f), s.AnimPhase(360) * kRadiansPerDegree,
                       s.systemImages[IMG_RECT_ORNAMENT3], 1, 0, 1);
    SetBlend(plat::kBlendNone, 255);
    const int bob = s.AnimPhase(30) / 5;
    // The arrows sit 20 outside the number's edges, and bob moves both outwards, away from the
    // digits.
    s.DrawStatArrow(centre + v / 2 + 20 + bob, 956, 1, 1, 0.33, s.fonts[FONT_AA_26]);
    s.DrawStatArrow(centre - 20 - v / 2 - bob, 956, 2, 3, 0.33, s.fonts[FONT_AA_26]);
    ResetDrawState();

    TextBuffer<256> reach;
    reach.Append(Line(town.text, 74)).Append(u"  ").AppendInt(town.maxReachableLevel);
    DrawRightAligned(s, 1870, 998, reach.View(), c.Value(), FONT_EDGE_26);

    if (town.trainingState == 41) {
        const int e = town.effectTimer;
        SetBlend(plat::kBlendAdd, Linear(180, -6, e));
        plat::DrawBox(0, 0, 1920, 1080, kWhite, true);
        SetBlend(plat::kBlendNone, 255);
        // The banner waits 20 steps and gets its own clock starting at 0, so its opening is not
        // cut short. By then the flash is down to 60, and the banner is drawn over it.
        if (e >= 20) s.DrawBanner(180, 540, e - 20, c.r, c.g, c.b, 255, Line(town.text, 75));
    }
    ResetDrawState();
}

// State 50 has the focus on the item list, 51 on the roster. Focus decides the panel colour,
// whether the grid is dark, and whether the item info is drawn before the grid or after the list.
void DrawStatItemScreen(CTown& town) {
    using namespace training_screens;
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, town.facility);
    const int f = s.frameCounter;
    const bool choosingTarget = town.trainingState == 51;
    const int cursor = town.statItemCursor;
    // The cursor is checked before it indexes the 20 entries; outside them the chosen item is 0,
    // the value that marks an empty entry.
    const int chosen = cursor >= 0 && cursor < 20 ? town.statItemList[cursor] : 0;

    // While a target is chosen the info goes beneath the roster grid; with the list in focus it is
    // drawn near the end, over the darkened grid, and fades in.
    if (choosingTarget && town.itemData) town.itemData->DrawItemInfo(826, chosen, c.r, c.g, c.b, 0, 100);
    // While the list has the focus the roster grid is drawn dark.
    if (!choosingTarget) Tint(0, 0, 0);
    // The grid is given the chosen item along with the cursor, so a change of item reaches it on
    // the next draw.
    if (town.party) town.party->DrawRosterGrid(540, 0, town.rosterCursor, town.rosterTimer, c.r, c.g, c.b, f, chosen);
    ResetDrawState();
    plat::SetDrawBlendMode(plat::kBlendAlpha, 150);
    plat::DrawBox(32, 0, 500, 1080, choosingTarget ? plat::GetColour(0, 0, 0) : kWhite, true);
    SetBlend(plat::kBlendMul, 180);
    s.DrawImageStretched(22, 0, 32, 1080, s.systemImages[IMG_GRADATION_LEFT], 1, 1);
    s.DrawImageStretched(500, 0, 510, 1080, s.systemImages[IMG_GRADATION_RIGHT], 1, 1);
    ResetDrawState();

    for (int i = 0; i < 20; ++i) {
        const int item = town.statItemList[i];
        // An empty entry is skipped, not taken as the end of the list, and its row stays blank
        // because y depends on i.
        if (item == 0) continue;
        // Each row runs one frame behind the one above: at frame 3, row 5 is still at -2. Rows
        // come to rest at x 56, the cursor row at 80.
        const int x = Ease(48, 10, 3.0, f - i) + 8 + (i == cursor ? 24 : 0);
        const int y = 100 + 36 * i;
        const int a = Linear(0, 25, int64_t{f} - i);
        s.DrawGradationPlate(x, y, 400, c.r, c.g, c.b, a);
        SetBlend(plat::kBlendAlpha, a);
        const int held = HeldCount(item);
        // An item that is not held stays in the list, with grey text and its icon at a third of
        // the colour.
        const int text = held >= 1 ? 255 : 100;
        const Colour icon = held >= 1 ? c : c.Third();
        // The count is placed by the width the item line reports. Without item data that is 0, and
        // the count moves to the row's start.
        const int width = town.itemData ? town.itemData->DrawItemLine(x + 8, y + 4, item, text, text, text, icon.r,
                                                                      icon.g, icon.b, a, 0)
                                        : 0;
        TextBuffer<32> count;
        count.Append(u"\u00d7").AppendInt(held);
        DrawText(s, x + width + 12, y + 4, count.View(), plat::GetColour(text, text, text), FONT_EDGE_26);
        SetBlend(plat::kBlendNone, 255);
        if (i == cursor) {
            SetBlend(plat::kBlendAdd, 255);
            Tint(c);
            // The bar grows to x + 484 on statItemTimer, separately from the rows' entrance. Two
            // additive passes make it brighter than one would.
            const int right = x + Ease(480, 10, 3.0, town.statItemTimer) + 4;
            for (int k = 0; k < 2; ++k)
                s.DrawImageStretched(x - 4, y - 4, right, y + 40, s.systemImages[IMG_GRADATION_RIGHT], 1, 1);
            ResetDrawState();
        }
    }

    // The header band with a light sweep running across it.
    SetBlend(plat::kBlendAlpha, 200);
    Tint(c);
    s.DrawImageStretched(0, 12, 1280, 88, s.systemImages[IMG_GRADATION_RIGHT], 1, 1);
    const int sweep = s.AnimPhase(120);
    // The sweep fades as it widens: strength 240 at phase 0, 120 at phase 60 and 2 at phase 119,
    // so its return to the left is hardly seen.
    SetBlend(plat::kBlendAdd, 240 - 2 * sweep);
    s.DrawImageStretched(0, 12, Ease(1920, 120, 2.0, sweep), 88, s.systemImages[IMG_GRADATION_RIGHT], 1, 1);
    Tint(255, 255, 255);
    s.DrawImageStretched(0, 88, 1280, 98, s.systemImages[IMG_BAND_SHADOW_GRADATION], 1, 1);
    SetBlend(plat::kBlendNone, 255);
    Glow(s, 24, 24, c, 128, 255, 128, FONT_AA_54, Line(town.text, 76));

    if (!choosingTarget && town.itemData) town.itemData->DrawItemInfo(826, chosen, c.r, c.g, c.b, 0, Linear(0, 20, f));
    // Here the white grows with the timer, 5 a step, instead of fading from a flash: step 10 gives
    // 50 and step 51 full white. At timer 0 nothing is drawn.
    if (town.effectTimer >= 1) {
        SetBlend(plat::kBlendAdd, Linear(0, 5, town.effectTimer));
        plat::DrawBox(0, 0, 1920, 1080, kWhite, true);
        SetBlend(plat::kBlendNone, 255);
    }
    ResetDrawState();
}

} // namespace town_pieces
