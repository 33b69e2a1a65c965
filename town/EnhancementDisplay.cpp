// The enhancement facility's screen: the facility frame, then the layer of the current state (menu, character
// choice, boost purchase, reset with its refund).
#include "town/FacilityPieces.h"

#include "items/CItemData.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"

#include <algorithm>

namespace enhancement_display {

using namespace town_pieces;

// The enhancement keeper, the flag that sends it away and the item a full reset takes.
constexpr int kKeeper = 8;
// The keeper is drawn while this flag is below 2, and also at higher values once character kKeeper
// has joined.
constexpr int kKeeperAwayFlag = 136;
// Must stay equal to ITEM_FULL_RESET in Enhancement.cpp: the count shown beside the third option
// is the stock that Reset takes from.
constexpr int kFullResetItem = 806;
// Has to match kBoostRows in Enhancement.cpp, where the cursor wraps; a row without a cursor
// position could never be highlighted or bought.
constexpr int kBoostRows = 6;
constexpr int kResetOptions = 3;

struct Band {
    int x1, y1, x2, y2;
};
// The colour bands of the purchase screen: multiplied bands with their strength, then the additive ones.
struct StrengthBand {
    Band band;
    int strength;
};
// The middle band lies behind the boost rows: the last row starts at y = 200 + 36 * 5 = 380 and
// its cursor box ends at 420, inside the 430 edge. Moving or adding rows means resizing this band
// and its shadow.
constexpr StrengthBand kPurchaseMulBands[] = {
    {{0, 60, 1920, 160}, 255}, {{0, 176, 960, 430}, 200}, {{0, 784, 1920, 840}, 255}};
constexpr Band kPurchaseAddBands[] = {{0, 60, 1920, 160}, {0, 784, 1920, 840}};
// Each shadow starts at the lower edge of one multiplied band (160, 430, 840) and is 10 high, so
// the two tables change together.
constexpr Band kPurchaseShadows[] = {{0, 160, 1920, 170}, {0, 430, 960, 440}, {0, 840, 1920, 850}};
// The second and third bands carry the held money and the refund, whose lines DrawReset puts 16
// below the band tops, at y = 716 and 800.
constexpr Band kResetBands[] = {{0, 60, 1920, 160}, {0, 700, 1920, 756}, {0, 784, 1920, 840}};
constexpr Band kResetShadows[] = {{0, 160, 1920, 170}, {0, 756, 1920, 766}, {0, 840, 1920, 850}};

// The column headers of the purchase rows: Town.tsv line and x.
struct Header {
    int line, x;
};
constexpr Header kPurchaseHeaders[] = {{110, 48}, {111, 368}, {112, 608}};

// Sets neither blend nor tint, so the caller's current ones apply. The count is passed by hand and
// must not exceed the table's length.
void DrawBands(CGameSystem& s, const Band* bands, int count, int image) {
    for (int i = 0; i < count; ++i)
        s.DrawImageStretched(bands[i].x1, bands[i].y1, bands[i].x2, bands[i].y2, s.systemImages[image], 1, 0);
}

// The stat name of boost row i: max HP, then ATK, DEF, MAG, MND and SPD.
std::u16string_view BoostStatName(const CTown& town, int i) {
    return town.party ? Line(town.party->text, i == 0 ? 10 : 12 + i) : std::u16string_view();
}

// The slide follows s.frameCounter, which UpdatePick zeroes when a character is confirmed.
// Confirming a reset leaves the counter alone, so the portrait does not slide in again when the
// refund starts.
void DrawPortraitAndHeader(CTown& town, int n, int headerY) {
    CGameSystem& s = *town.system;
    const CCharacter* record = Record(town, n);
    SetBlend(plat::kBlendNone, 255);
    // The code below uses town.party unchecked and relies on Record giving null when there is no
    // party.
    if (!record) return;
    town.party->DrawPortraitWithShadow(1640 - Ease(200, 16, 3.0, s.frameCounter), 1080, n, 1.0, 100, 0);
    TextBuffer<1024> header;
    header.Append(Line(town.party->text, 40)).AppendInt(record->level).Append(u"  ");
    if (record->fullName) header.Append(TextOf(*record->fullName));
    DrawText(s, 24, headerY, header.View(), kWhite, FONT_EDGE_88);
}

// A labelled money figure at height y; `marker` draws the marker at (m, y + 18).
template <typename Marker>
void DrawMoneyLine(CTown& town, int y, std::u16string_view label, int64_t value, Marker marker) {
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, town.facility);
    // What DrawText returns is taken as the label's width, so marker and number shift with the
    // text: a width of 100 gives m = 172 and a number starting at x = 200.
    const int m = 48 + DrawText(s, 48, y, label, kWhite, FONT_EDGE_36) + 24;
    marker(m, y + 18);
    s.DrawGlowNumber64(m + 28, y - 10, kWhite, c.r, c.g, c.b, 128, 255, 128, s.fonts[FONT_AA_54], value);
}

std::u16string_view MoneyLabel(const CTown& town) {
    return town.party ? Line(town.party->text, 43) : std::u16string_view();
}
int64_t Money(const CTown& town) {
    return town.party ? town.party->money : 0;
}

void DrawPurchaseEffect(CTown& town, int x, int y, std::u16string_view statName, std::u16string_view rowLabel) {
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, town.facility);
    const int e = town.effectTimer;
    const int nameWidth = Width(s, FONT_EDGE_26, statName);
    // UpdateBuy sets the timer to 30 on a purchase and lowers it on its next run, so the burst
    // belongs to the first frame of the effect. The 30 here and in u below must follow
    // kPurchaseEffectFrames.
    if (e == 30) {
        for (int k = 0; k < 15; ++k) {
            // In this order so that the random sequence does not depend on the compiler.
            const int speed = 500 + plat::Rand(2500);
            const int speedDivisor = 115 + plat::Rand(15);
            const int direction = CGameSystem::RandomSigned(35999);
            const int turn = CGameSystem::RandomSigned(100);
            const int size = 100 + plat::Rand(800);
            const int sizeDivisor = 102 + plat::Rand(3);
            const int alpha = 500 + plat::Rand(2500);
            s.SpawnOverlayParticle((x + nameWidth) * 100, (y + 27) * 100, c.r, c.g, c.b, c.r, c.g, c.b, speed,
                                   speedDivisor, direction, turn, size, sizeDivisor, alpha, -100, 1);
        }
    }
    const int a = x + Width(s, FONT_EDGE_26, rowLabel) + 32;
    // Frames since the purchase, while e is the frames left: the movements run on u and the blend
    // strength on e.
    const int u = 30 - e;
    const int strength = Linear(0, 10, e);
    const int squeeze = Ease(8, 10, 3.0, u);
    SetBlend(plat::kBlendAdd, strength);
    plat::DrawBox(x, y - 8 + squeeze, x + 1920 - Ease(1920, 20, 3.0, u), y + 44 - squeeze, c.Value(), true);
    Glow(s, a + 800 - Ease(800, 10, 4.0, u), y + 4, c, 128, strength, 128, FONT_AA_26, Line(town.text, 114));
    // Set again after Glow, so the images below do not depend on the blend state it leaves behind.
    SetBlend(plat::kBlendAdd, strength);
    Tint(c);
    for (int k = 0; k < 4; ++k)
        s.DrawRotatedImageXY(x + nameWidth + 24, y + 21, 3.0, 1.0, 0.0, s.versatileImages[0], 0);
    ResetDrawState();
}

void DrawBoostRow(CTown& town, const CCharacter& record, int i) {
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, town.facility);
    const Colour half = c.Half();
    const int f = s.frameCounter;
    // Using f - i starts each row one frame after the row above it, and 6 * i steps the rows to
    // the right. With Ease at its full 200, row 0 rests at x = 48, under the first column header,
    // and row 5 at 78.
    const int x = Ease(200, 12, 4.0, f - i) + 6 * i - 152;
    const int y = 200 + 36 * i;
    // Drawn from right to left: the 320 wide label box reaches 20 past the start of the count box
    // at x + 300 and has to lie on top of it.
    s.DrawChoiceBase(x + 560, y, 240, half.r, half.g, half.b, 255, 5, 5);
    s.DrawChoiceBase(x + 300, y, 240, half.r, half.g, half.b, 255, 5, 5);
    s.DrawChoiceBase(x, y, 320, c.r, c.g, c.b, 255, 5, 5);

    const std::u16string_view statName = BoostStatName(town, i);
    TextBuffer<1024> label;
    label.Append(statName).Append(u" ").Append(Line(town.text, 113));
    DrawText(s, x + 16, y + 4, label.View(), kWhite, FONT_EDGE_26);

    TextBuffer<32> count;
    count.AppendInt(record.boosts[i]);
    const int countWidth = Width(s, FONT_EDGE_26, count.View());
    DrawText(s, x + 532 - countWidth, y + 4, count.View(), kWhite, FONT_EDGE_26);
    const std::u16string_view levelLabel = Line(town.party->text, 40);
    // Placed from the measured count, so it moves left as the number grows: a count 30 wide starts
    // at x + 502 and the label ends at x + 498.
    DrawText(s, x + 532 - countWidth - 4 - Width(s, FONT_EDGE_26, levelLabel), y + 4, levelLabel, c.Value(),
             FONT_EDGE_26);
    TextBuffer<32> price;
    // The count already bought selects the next step's price. UpdateBuy charges with the same
    // call, so both must change together for the shown price to be the one paid.
    price.AppendInt(town.party->GetBoostCost(record.boosts[i], record.boostCostRate));
    DrawRightAligned(s, x + 784, y + 4, price.View(), kWhite, FONT_EDGE_26);

    if (i != town.enhanceCursor) return;
    // UpdateBuy zeroes the cursor timer on a move, so the box closes in anew on each chosen row:
    // from x - 244 to x + 564 at t = 0, down to x - 4 to x + 324 at t = 240, a margin of 4 around
    // the label box.
    const int t = Ease(240, 10, 4.0, town.enhanceCursorTimer);
    Tint(c);
    SetBlend(plat::kBlendAdd, 255);
    plat::DrawBox(x + t - 244, y - 4, x + 564 - t, y + 40, c.Value(), true);
    ResetDrawState();
    // Moving the cursor clears effectTimer in UpdateBuy, so the effect does not jump to a row that
    // was not bought.
    if (town.effectTimer > 0) DrawPurchaseEffect(town, x, y, statName, label.View());
}

void DrawPurchase(CTown& town) {
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, town.facility);
    const int n = town.rosterCursor + 1;
    DrawWings(town, 85);
    Tint(c);
    for (const StrengthBand& band : kPurchaseMulBands) {
        SetBlend(plat::kBlendMul, band.strength);
        DrawBands(s, &band.band, 1, IMG_GRADATION_RIGHT);
    }
    SetBlend(plat::kBlendAdd, 255);
    DrawBands(s, kPurchaseAddBands, 2, IMG_GRADATION_RIGHT);
    // The facility colour is still set from the bands and would otherwise tint the shadows.
    Tint(255, 255, 255);
    SetBlend(plat::kBlendMul, 255);
    DrawBands(s, kPurchaseShadows, 3, IMG_BAND_SHADOW_GRADATION);
    DrawPortraitAndHeader(town, n, 66);
    const CCharacter* record = Record(town, n);
    if (record)
        for (int i = 0; i < kBoostRows; ++i)
            DrawBoostRow(town, *record, i);
    for (const Header& header : kPurchaseHeaders)
        DrawText(s, header.x, 180, Line(town.text, header.line), c.Value(), FONT_EDGE_20);
    DrawMoneyLine(town, 800, MoneyLabel(town), Money(town), [&](int m, int y) {
        s.DrawRotatedImage(m, y, 0.25, 0.0, s.systemImages[IMG_TRIANGLE_M_GAUSS], 1, 0, 1);
        s.DrawRotatedImage(m, y, 0.25, 0.0, s.systemImages[IMG_TRIANGLE_M], 1, 0, 1);
    });
    DrawBottomBand(town);
    DrawKeyHelp(town);
    // n counts from 1 while the roster cursor counts from 0, hence the lower bound.
    if (town.party && n >= 1 && n < CHARACTER_COUNT) {
        town.party->DrawStatComparison(170, 884, n, c.r, c.g, c.b, c.hue, 255);
        town.party->DrawResistanceComparison(1010, 884, n, c.r, c.g, c.b, 255);
    }
    ResetDrawState();
}

// The refund each reset option pays: two thirds, half or all of the cost of the bought boosts.
int64_t OptionRefund(int64_t refund, int option) {
    // Must give the same amounts as ModeRefund in Enhancement.cpp, or the figure would jump at the
    // moment the reset is confirmed.
    switch (option) {
    case 0:
        // Dividing first keeps large totals from overflowing and rounds down to whole thirds: 100
        // gives 33 * 2 = 66.
        return refund / 3 * 2;
    case 1:
        return refund / 2;
    default:
        return refund;
    }
}

void DrawResetOption(CTown& town, int i, int width) {
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, town.facility);
    const bool cursor = i == town.enhanceCursor;
    const int x = Ease(200, 12, 4.0, s.frameCounter - i) - 130 + (cursor ? 32 : 0);
    const int y = 200 + 36 * i;
    if (cursor) {
        SetBlend(plat::kBlendAdd, 255);
        plat::DrawBox(0, y, 1920, y + 36, c.Value(), true);
        ResetDrawState();
    }
    s.DrawChoiceBase(x, y, width, c.r, c.g, c.b, 255, 5, 5);
    DrawText(s, x + 16, y + 4, Line(town.text, 115 + i), kWhite, FONT_EDGE_26);
    // The full reset is the one option that uses up an item, and UpdateResetMode refuses it when
    // none is held. Without item data the count is still drawn, just without a name.
    if (i == 2) {
        TextBuffer<1024> held;
        if (town.itemData) held.Append(Line(town.itemData->text, kFullResetItem));
        held.Append(u" \u00d7 ").AppendInt(HeldCount(kFullResetItem));
        DrawText(s, x + 32, y + 28, held.View(), c.Light().Value(), FONT_EDGE_20);
    }
    if (!cursor) return;
    // The option's explanation is table text: drawn as it stands, never as a pattern.
    s.DrawTextLines(x + width + 24, y + 4, c.Light().Value(), 1, s.fonts[FONT_EDGE_26], Line(town.text, 118 + i));
    const int t = Ease(width, 10, 4.0, town.enhanceCursorTimer);
    Tint(c);
    SetBlend(plat::kBlendAdd, 255);
    // Closes in on the option's box as t grows to width: for a width of 480, from x - 484 to x +
    // 964 down to x - 4 to x + 484.
    plat::DrawBox(x - 4 - width + t, y - 4, x + 2 * width + 4 - t, y + 40, c.Value(), true);
    ResetDrawState();
}

// Serves both the choice of a mode (state 21) and the running refund (state 22), so what is drawn
// here must suit pendingRefund before and after Reset has changed it.
void DrawReset(CTown& town) {
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, town.facility);
    const int f = s.frameCounter;
    const int n = town.rosterCursor + 1;
    DrawWings(town, 170);
    int widest = 0;
    for (int i = 0; i < kResetOptions; ++i)
        widest = std::max(widest, Width(s, FONT_EDGE_26, Line(town.text, 115 + i)));
    // One width for all options, taken from the longest label: a widest text of 500 gives 524, and
    // anything up to 456 gives 480.
    const int width = std::max(480, widest + 24);

    SetBlend(plat::kBlendMul, 150);
    // The dark panel and its two 10 wide soft edges follow the option width: at 480 the panel
    // spans x = 50 to 570 and the right edge ends at 580.
    plat::DrawBox(50, 0, width + 90, 1080, plat::GetColour(0, 0, 0), true);
    SetBlend(plat::kBlendMul, 200);
    Tint(0, 0, 0);
    s.DrawImageStretched(40, 0, 50, 1080, s.systemImages[IMG_GRADATION_LEFT], 1, 0);
    s.DrawImageStretched(width + 90, 0, width + 100, 1080, s.systemImages[IMG_GRADATION_RIGHT], 1, 0);
    Tint(c);
    for (const int mode : {plat::kBlendMul, plat::kBlendAdd}) {
        SetBlend(mode, 255);
        DrawBands(s, kResetBands, 3, IMG_GRADATION_RIGHT);
    }
    Tint(255, 255, 255);
    SetBlend(plat::kBlendMul, 255);
    DrawBands(s, kResetShadows, 3, IMG_BAND_SHADOW_GRADATION);
    DrawPortraitAndHeader(town, n, 68);
    if (town.party && n >= 1 && n < CHARACTER_COUNT)
        town.party->DrawBoostCounts(612, n, c.r, c.g, c.b, c.hue, 255, 0, f);
    ResetDrawState();

    const auto arrow = [&](int m, int y) { s.DrawStatArrow(m, y, 0, 1, 0.25, 0); };
    DrawMoneyLine(town, 716, MoneyLabel(town), Money(town), arrow);
    // In state 21 pendingRefund is still the full price of the boosts, so the option's share is
    // worked out here. Reset then stores the reduced amount, and reducing it again in state 22
    // would show too little. With a total of 900 and option 0, state 21 shows 600; the refund then
    // starts from 600 and its first frame pays 111, leaving 489.
    const int64_t refund =
        town.enhanceState == 21 ? OptionRefund(town.pendingRefund, town.enhanceCursor) : town.pendingRefund;
    DrawMoneyLine(town, 800, Line(town.text, 121), refund, arrow);
    for (int i = 0; i < kResetOptions; ++i)
        DrawResetOption(town, i, width);
    DrawBottomBand(town);
    DrawKeyHelp(town);

    const int x = Ease(300, 16, 3.0, f);
    if (town.party && n >= 1 && n < CHARACTER_COUNT) {
        town.party->DrawStatTable(x - 130, 884, n, c.r, c.g, c.b, c.hue, 255);
        town.party->DrawStatComparison(x + 750, 884, n, c.r, c.g, c.b, c.hue, 255);
    }
    s.DrawStatArrow(x + s.AnimPhase(30) / 5 + 700, 960, 0, 1, 0.66, 0);

    const int e = town.effectTimer;
    // The flash comes last so that it covers the whole screen. Its timer starts at 60 when a reset
    // is confirmed; a large refund can go on counting after it has run out.
    if (e >= 1) {
        SetBlend(plat::kBlendAdd, Linear(-225, 8, e));
        Tint(c);
        plat::DrawBox(0, 0, 1920, 1080, kWhite, true);
        Tint(255, 255, 255);
        SetBlend(plat::kBlendAdd, Linear(-140, 4, e));
        plat::DrawBox(0, 0, 1920, 1080, kWhite, true);
    }
    ResetDrawState();
}

} // namespace enhancement_display

void CTown::DrawEnhancement() {
    using namespace town_pieces;
    namespace ed = enhancement_display;
    if (!system) return;
    // The bare numbers below are the EnhanceState values of Enhancement.cpp and must follow them.
    // The range 0 to 9 takes in ENHANCE_LEAVING (2), which keeps the menu on screen while leaving;
    // state 30 matches no branch and shows the frame alone.
    const int state = enhanceState;
    DrawFacilityFrame(*this, kEnhancementLayout, false);
    if (state >= 0 && state <= 9) {
        const bool keeper = Flag(*this, ed::kKeeperAwayFlag) < 2 || Joined(*this, ed::kKeeper);
        DrawFacilityMenu(*this, kEnhancementLayout, keeper);
    } else if (state == 10 || state == 20) {
        DrawRosterChoice(*this, 0, state == 10 ? 90 : 91);
    } else if (state == 11) {
        ed::DrawPurchase(*this);
    } else if (state == 21 || state == 22) {
        ed::DrawReset(*this);
    }
    ResetDrawState();
}
