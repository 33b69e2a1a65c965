// Stat plates: the ten main stats on a slanted grid, the element and ailment resistance tables and the two
// regeneration plates, each a row of tinted choice plates with an icon, a label and a right-aligned number.
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/StatPanels.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>

namespace statpanel {

std::u16string_view PartyLine(const CParty& party, int line) {
    return uidraw::Line(party.text, line);
}

// Stats up to STAT_MAX_TP get a darkened theme colour, which sets their plates apart from the rest
// of the grid.
void DrawStatPlate(CGameSystem& sys, const PlatePlace& place, int s, int r, int g, int b, int alpha) {
    if (s <= STAT_MAX_TP)
        sys.DrawChoiceBase(place.x, place.y, place.width, TwoThirds(r), TwoThirds(g), TwoThirds(b), alpha, 4, 4);
    else
        sys.DrawChoiceBase(place.x, place.y, place.width, r, g, b, alpha, 4, 4);
}

// The icon is drawn twice, first tinted with the theme colour and then in white as a half-strength
// additive pass that brightens it.
void DrawStatPlateLabel(CParty& party, const PlatePlace& place, int s, const CCharacter& labels, int r, int g, int b,
                        double a) {
    CGameSystem& sys = *party.system;
    plat::SetDrawBright(r, g, b);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    sys.DrawImage(place.x + 2, place.y - 8, party.elemIconsG[s], 1, 0);
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAdd, Scaled(128, a));
    sys.DrawImage(place.x + 2, place.y - 8, party.elemIconsG[s], 1, 0);

    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    const int uses = labels.statItemUses[s];
    // A negative count suppresses only the label: the icon is already drawn, and DrawStatTable
    // still adds the number.
    if (uses < 0) return;
    LineText label;
    label.Append(PartyLine(party, 10 + s));
    int dx = 30;
    if (uses >= 1) {
        // All three conditions must hold: with 12 uses and a stat of 100 on a plate of span 1 the
        // label starts at 15 instead of 30, while 9 uses leave it at 30.
        label.Append(u"+").AppendInt(uses);
        // A long label on a narrow plate with a three-digit value would run into the number.
        if (uses >= 10 && labels.stats[s] >= 100 && place.span == 1) dx = 15;
    }
    DrawText(place.x + dx, place.y + 13, label.View(), plat::GetColour(r, g, b), sys.fonts[FONT_EDGE_20]);
}

// Here s indexes both the icon and the attribute colour, so the two arrays must keep the same
// order. Unlike the stat icons, these carry their own colours and are drawn in plain white. The
// blend mode is left at alpha for the caller's number.
void DrawResistPlateLabel(CParty& party, const PlatePlace& place, int s, int nameLine, int iconBlend, double a) {
    CGameSystem& sys = *party.system;
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(iconBlend, Scaled(255, a));
    sys.DrawImage(place.x + 2, place.y - 8, party.elemIcons[s], 1, 0);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    const AttributeColor& colour = sys.attributeColors[s];
    DrawText(place.x + 32, place.y + 13, PartyLine(party, nameLine),
             plat::GetColour(colour.red, colour.green, colour.blue), sys.fonts[FONT_EDGE_20]);
}

} // namespace statpanel

using namespace statpanel;

// Each row goes plate, label, number, since each covers part of the one before. An unknown id
// draws nothing.
void CParty::DrawStatTable(int x, int y, int id, int r, int g, int b, int hue, int alpha) {
    (void)hue;
    const CCharacter* c = Character(id);
    if (!c || !system) return;
    const double a = Fade(alpha);
    const int font = system->fonts[FONT_EDGE_26];
    for (int s = 0; s < kStatRows; ++s) {
        const PlatePlace place = StatGridPlace(x, y, s);
        DrawStatPlate(*system, place, s, r, g, b, alpha);
        DrawStatPlateLabel(*this, place, s, *c, r, g, b, a);
        // Set again so that the number's fading does not depend on the mode the label helper
        // leaves behind.
        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
        LineText value;
        value.AppendInt(c->stats[s]);
        // The right edge is derived from the plate rather than fixed, because plates in this grid
        // can differ in span.
        DrawRightAligned(StatValueRight(place), place.y + 5, value.View(), kWhite, font);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
}

void CParty::DrawResistances(int x, int y, int id, int r, int g, int b, int alpha) {
    const CCharacter* c = Character(id);
    if (!c || !system) return;
    const double a = Fade(alpha);
    const int font = system->fonts[FONT_EDGE_26];
    // Table 0 starts at x and table 1 is shifted right by kAilmentTableDx; ResistStat and
    // ResistNameLine turn table and row into the stat and its text line, and must agree with each
    // other.
    for (int table = 0; table < 2; ++table) {
        for (int k = 0; k < kResistRows; ++k) {
            const PlatePlace place = ResistPlace(x + table * kAilmentTableDx, y, k);
            const int s = ResistStat(table, k);
            system->DrawChoiceBase(place.x, place.y, place.width, r, g, b, alpha, 4, 4);
            // With blending off, the icon does not fade with alpha as the name and number do.
            DrawResistPlateLabel(*this, place, s, ResistNameLine(table, k), plat::kBlendNone, a);
            LineText value;
            value.AppendInt(c->stats[s]);
            // Relies on DrawResistPlateLabel having left alpha blending on; no mode is set in
            // between.
            DrawRightAligned(place.x + 158, place.y + 5, value.View(), kWhite, font);
        }
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// Two plates 360 wide with a gap of 12, so the second starts at x + 372. Both numbers end 16
// pixels inside their plate: 360 - 16 = 344, and 372 + 344 = 716.
void CParty::DrawRegenRates(int x, int y, int id, int r, int g, int b, int alpha) {
    const CCharacter* c = Character(id);
    if (!c || !system) return;
    const double a = Fade(alpha);
    const int font = system->fonts[FONT_EDGE_26];

    system->DrawChoiceBase(x, y, 360, r, g, b, alpha, 4, 4);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    DrawText(x + 16, y + 4, PartyLine(*this, 45), kWhite, font);
    LineText value;
    // HP regeneration is a share of max HP, MP regeneration a flat amount.
    value.AppendInt(c->hpRegen).Append(u"%");
    DrawRightAligned(x + 344, y + 4, value.View(), kWhite, font);

    system->DrawChoiceBase(x + 372, y, 360, r, g, b, alpha, 4, 4);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    DrawText(x + 388, y + 4, PartyLine(*this, 46), kWhite, font);
    // The buffer still holds the first plate's text, so it must be cleared before reuse.
    value.Clear().AppendInt(c->mpRegen);
    DrawRightAligned(x + 716, y + 4, value.View(), kWhite, font);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}
