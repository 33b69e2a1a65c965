// The workshop's order and dealer panels: the price limit for new orders, the pending orders and the dealer's offers.
// Item ids outside the item tables (a damaged save) are shown as empty rows; prices are reckoned in 64 bits.
#include "town/FacilityPieces.h"

#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"

#include <algorithm>

namespace workshop_panels {

using namespace town_pieces;

constexpr int kDealerRows = DEALER_LISTED_OFFERS;
// The panel goes over three slots, while the workshop's rules place and clear orders in slot 0.
constexpr int kOrderCount = 3;
// A band is 100 high with a shadow of 10 below it, which leaves a gap of 2 to the next.
constexpr int kOrderBandPitch = 112;
// The character whose picture stands in the order bands.
constexpr int kOrderPortrait = 5;
// Minus 90 degrees in radians; it turns the portrait to lie along the wide band.
constexpr double kQuarterTurn = -1.5707961;

// The panel's columns: item plate, held-count plate and price plate.
constexpr int kPanelWidth = 1112;

bool IsItem(int id) {
    return id >= 1 && id < ITEM_ID_COUNT;
}

// t counts frames since the panel opened. Row i works with t - i, so the rows come in one after
// another, a frame apart.
void DrawDealerRow(CTown& town, int i, int x, int t) {
    CGameSystem& s = *town.system;
    const Colour c = FacilityColour(town, town.facility);
    const DealerOffer& offer = dealerOffers[i];
    const bool empty = !IsItem(offer.itemId);
    const int d = empty ? 0 : offer.itemId;
    const int q = offer.pricePercent;
    // Once Ease has reached its 240, a row rests at x + 20, and the row under the cursor 16
    // further right.
    const int rx = x + Ease(240, 10, 4.0, t - i) - 220 + (i == town.rowCursor ? 16 : 0);
    // DrawDealerList works out its cursor band with the same 48 and 36; change them together or
    // the band slips off its row.
    const int ry = 48 + 36 * i;
    const int64_t price = CTown::DealerPrice(offer);
    const int64_t money = town.party ? town.party->money : 0;
    // A divisor for the colours: empty rows and offers the party can't pay for are drawn at half
    // brightness.
    const int l = empty || price > money ? 2 : 1;

    if (!empty && q < 100) {
        Tint(c);
        SetBlend(plat::kBlendMul, 255);
        // Multiplied over the background twice, which makes the strip behind the discount mark
        // stronger than one pass would.
        for (int k = 0; k < 2; ++k)
            s.DrawImageStretched(rx + 1060, ry + 4, rx + 1260, ry + 32, s.systemImages[IMG_GRADATION_RIGHT], 1, 1);
        ResetDrawState();
    }
    const int a = Linear(0, 50, int64_t{t} - i);
    const Colour plate = c.Half().DividedBy(l);
    s.DrawChoiceBase(rx + 832, ry, 240, plate.r, plate.g, plate.b, a, 5, 5);
    s.DrawChoiceBase(rx + 702, ry, 118, plate.r, plate.g, plate.b, a, 5, 5);
    const Colour item = c.DividedBy(l);
    s.DrawChoiceBase(rx, ry, 732, item.r, item.g, item.b, a, 5, 5);
    // An empty row keeps its plates and shows only a faint line of text; leaving here also keeps
    // id 0 away from the catalogue and the held counts.
    if (empty) {
        SetBlend(plat::kBlendAlpha, 50);
        DrawText(s, rx + 12, ry + 6, Line(town.text, 194), plat::GetColour(100, 100, 100), FONT_EDGE_26);
        ResetDrawState();
        return;
    }
    // 255 for an offer that can be paid, 127 for one that can't.
    const int text = 255 / l;
    if (town.itemData)
        town.itemData->DrawCatalogLine(rx + 6, ry + 5, d, text, text, text, item.r, item.g, item.b, a, 0);
    SetBlend(plat::kBlendAlpha, a);
    TextBuffer<32> held;
    held.Append(u"x").AppendInt(itemCount[d]);
    DrawText(s, rx + 738, ry + 6, held.View(), plat::GetColour(text, text, text), FONT_EDGE_26);
    TextBuffer<32> cost;
    cost.AppendInt(price);
    DrawRightAligned(s, rx + 1060, ry + 4, cost.View(), plat::GetColour(text, text, text), FONT_EDGE_26);
    SetBlend(plat::kBlendNone, 255);
    if (q < 100) {
        const int line = q < 50 ? 191 : 190;
        Glow(s, rx + 1076, ry + 10, c, 100, 255, 128, FONT_AA_20, Line(town.text, line));
    }
    ResetDrawState();
}

} // namespace workshop_panels

void CTown::DrawOrderLimitPanel(int y, int alpha) {
    using namespace town_pieces;
    if (!system) return;
    CGameSystem& s = *system;
    const Colour c = FacilityColour(*this, facility);
    // The panel's alpha as a factor. Each layer below scales its own strength by it (255 or 180),
    // so the whole panel fades as one.
    const double k = uidraw::FadeCapped(alpha);
    const int gradation = s.systemImages[IMG_GRADATION_RIGHT];
    const int shadow = s.systemImages[IMG_BAND_SHADOW_GRADATION];
    Tint(c);
    SetBlend(plat::kBlendAdd, uidraw::Scaled(k, 255));
    s.DrawImageStretched(0, y, 960, y + 94, gradation, 1, 1);
    // The tint stays set until it is changed, so it goes to black for each shadow and back to the
    // colour for the next gradation.
    Tint(0, 0, 0);
    SetBlend(plat::kBlendAlpha, uidraw::Scaled(k, 180));
    s.DrawImageStretched(0, y + 94, 960, y + 104, shadow, 1, 1);
    Tint(c);
    SetBlend(plat::kBlendMul, uidraw::Scaled(k, 255));
    s.DrawImageStretched(0, y + 8, 960, y + 44, gradation, 1, 1);
    Tint(0, 0, 0);
    SetBlend(plat::kBlendAlpha, uidraw::Scaled(k, 180));
    s.DrawImageStretched(0, y + 44, 960, y + 52, shadow, 1, 1);
    Tint(255, 255, 255);
    SetBlend(plat::kBlendAlpha, uidraw::Scaled(k, 255));
    DrawText(s, 24, y + 14, Line(text, 180), c.Value(), FONT_EDGE_26);
    SetBlend(plat::kBlendAdd, uidraw::Scaled(k, 255));
    s.DrawImageStretched(0, y + 86, 960, y + 87, gradation, 1, 1);
    SetBlend(plat::kBlendAlpha, uidraw::Scaled(k, 255));
    TextBuffer<32> limit;
    // The same limit the order list compares prices with; 0 is shown without item data.
    limit.AppendInt(itemData ? itemData->GetPriceLimit() : 0);
    DrawText(s, 48, y + 48, limit.View(), kWhite, FONT_EDGE_36);
    ResetDrawState();
}

void CTown::DrawOrderList(int x, int y) {
    using namespace town_pieces;
    namespace wp = workshop_panels;
    if (!system) return;
    CGameSystem& s = *system;
    const Colour c = FacilityColour(*this, facility);
    const CCharacter* keeper = party ? party->Character(wp::kOrderPortrait) : nullptr;
    // Without a party or a record the picture is 0, and the band is still drawn with its texts.
    const int picture = keeper ? keeper->portraits[PORTRAIT_RECT_L] : 0;
    const int gradation = s.systemImages[IMG_GRADATION_RIGHT];
    // Counts bands, not slots: with y at 800 and slots 0 and 2 filled, the bands stand at 800 and
    // 688, with no hole for slot 1.
    int drawn = 0;
    for (int i = 0; i < wp::kOrderCount; ++i) {
        const WorkshopOrder& order = workshopOrders[i];
        if (!wp::IsItem(order.itemId)) continue;
        // Only drawn bands move the next one up.
        const int top = SaturateInt(int64_t{y} - int64_t{wp::kOrderBandPitch} * drawn);
        ++drawn;
        Tint(c);
        SetBlend(plat::kBlendAdd, 255);
        s.DrawImageStretched(x, top, x + 480, top + 100, gradation, 1, 1);
        // Clears the tint and the additive blend, or the portrait would be drawn with them.
        ResetDrawState();
        s.DrawRotatedImage(x + 240, top + 50, 1.0, wp::kQuarterTurn, picture, 1, 0, 1);
        Tint(0, 0, 0);
        SetBlend(plat::kBlendMul, 255);
        s.DrawImageStretched(x, top + 100, x + 480, top + 110, s.systemImages[IMG_GRADATION_DOWN], 1, 1);
        Tint(c);
        SetBlend(plat::kBlendAdd, 255);
        s.DrawImageStretched(x, top + 70, x + 480, top + 100, gradation, 1, 1);
        ResetDrawState();
        TextBuffer<2048> line;
        if (itemData) line.Append(Line(itemData->text, order.itemId));
        // workLeft starts as the item's price and is shown as the plain number left.
        line.Append(u"    ").Append(Line(text, 184)).Append(u" ").AppendInt(order.workLeft);
        DrawText(s, x + 8, top + 72, line.View(), kWhite, FONT_EDGE_26);
        DrawText(s, x - 16, top - 6, Line(text, 183), c.Value(), FONT_EDGE_20);
    }
    ResetDrawState();
}

void CTown::DrawDealerList(int x, int frame) {
    using namespace town_pieces;
    namespace wp = workshop_panels;
    if (!system) return;
    CGameSystem& s = *system;
    const Colour c = FacilityColour(*this, facility);
    const int t = frame;
    // The width the background has grown to. The right-hand shadow is placed by it as well, so it
    // travels with the edge.
    const int grown = Ease(wp::kPanelWidth, 20, 3.0, t);
    SetBlend(plat::kBlendAlpha, 128);
    plat::DrawBox(x, 0, x + grown, 1080, plat::GetColour(0, 0, 0), true);
    Tint(c);
    s.DrawImageStretched(x, 720, x + wp::kPanelWidth, 1080, s.systemImages[IMG_GRADATION_UP], 1, 1);
    SetBlend(plat::kBlendMul, std::min(Linear(0, 4, t), 170));
    Tint(0, 0, 0);
    s.DrawImageStretched(x - 10, 0, x, 1080, s.systemImages[IMG_GRADATION_LEFT], 1, 1);
    s.DrawImageStretched(x + grown, 0, x + grown + 10, 1080, s.systemImages[IMG_GRADATION_RIGHT], 1, 1);
    ResetDrawState();

    // The row under the cursor: row 3 gives 48 + 108 = 156. The band is drawn before the rows, so
    // it lies behind them.
    const int yc = 48 + 36 * rowCursor;
    Tint(c);
    s.DrawImageStretched(0, yc, 1920, yc + 36, s.systemImages[IMG_GRADATION_RIGHT], 1, 1);
    const int sweep = s.AnimPhase(60);
    // The sweep widens while it fades: the strength is 240 at phase 0, 120 at phase 30 and 4 at
    // phase 59.
    SetBlend(plat::kBlendAdd, 240 - 4 * sweep);
    s.DrawImageStretched(0, yc, Ease(1920, 60, 2.0, sweep), yc + 36, s.systemImages[IMG_GRADATION_RIGHT], 1, 1);
    ResetDrawState();
    if (party) party->DrawMoneyBand(1860, 740, c.r, c.g, c.b, 255);

    for (int i = 0; i < wp::kDealerRows; ++i)
        wp::DrawDealerRow(*this, i, x, t);

    // x + 36 is where the selected row comes to rest: 20 for any row plus 16 for the cursor.
    const int bx = x + 36;
    // The box closes in on the row as rowTimer runs, and starts again when UpdateDealer sets the
    // timer to 0 on a move. With the full 820 and 8 it spans bx - 4 to bx + 824 across and yc - 4
    // to yc + 40 down.
    const int grow = Ease(820, 10, 4.0, rowTimer), squeeze = Ease(8, 6, 4.0, rowTimer);
    SetBlend(plat::kBlendAdd, 85);
    plat::DrawBox(bx - 824 + grow, yc - 12 + squeeze, bx + 1644 - grow, yc + 48 - squeeze, c.Value(), true);
    ResetDrawState();
    // Headings over the columns; the middle one comes from the party's text and is left out
    // without a party.
    DrawText(s, x + 20, 26, Line(text, 192), c.Value(), FONT_EDGE_20);
    if (party) DrawText(s, x + 752, 26, Line(party->text, 92), c.Value(), FONT_EDGE_20);
    DrawText(s, x + 852, 26, Line(text, 193), c.Value(), FONT_EDGE_20);
    ResetDrawState();
}
