// Comparison panels of the preview copy: the values of record 0 in the stat-table and resistance-table layouts,
// every value that differs from the character's own marked by an overlay, a strip and a bobbing arrow. The rule is
// purely numeric: a higher resistance (more damage taken) is marked as a rise too.
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/StatPanels.h"
#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

using namespace statpanel;

namespace {

constexpr int kPreviewId = 0;
using angles::kQuarterTurn;

enum class Change { None, Rise, Fall };

Change Compare(int64_t preview, int64_t own) {
    if (preview > own) return Change::Rise;
    if (preview < own) return Change::Fall;
    return Change::None;
}

struct ChangeStyle {
    int r, g, b; // value colour, overlay multiplier and strip colour
    int arrowR, arrowG, arrowB;
    int overlayBlend;
};

constexpr ChangeStyle kRise = {50, 255, 255, 0, 255, 255, plat::kBlendAdd};
constexpr ChangeStyle kFall = {180, 0, 0, 180, 0, 0, plat::kBlendAlpha};

// The overlay and the strip of a changed plate; ends with a white multiplier.
void DrawChangeMarks(CParty& party, const PlatePlace& place, Change change, double a) {
    const ChangeStyle& style = change == Change::Rise ? kRise : kFall;
    CGameSystem& sys = *party.system;
    plat::SetDrawBright(style.r, style.g, style.b);
    plat::SetDrawBlendMode(style.overlayBlend, Scaled(255, a));
    sys.DrawImageStretched(place.x, place.y, place.x + place.width, place.y + 36, sys.systemImages[IMG_GRADATION_UP], 1,
                           0);
    // The strip is drawn under the overlay's multiplier, which deepens the falling red.
    const uint32_t strip = change == Change::Rise ? plat::GetColour(0, 255, 255) : plat::GetColour(180, 0, 0);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    plat::DrawBox(place.x + 1, place.y + 28, place.x + place.width - 1, place.y + 36, strip, true);
    plat::SetDrawBright(255, 255, 255);
}

// The value of the preview copy in its change colour, right-aligned at `right`.
void DrawComparedValue(CParty& party, int right, int y, int64_t value, Change change, double a) {
    uint32_t colour = kWhite;
    if (change == Change::Rise) colour = plat::GetColour(kRise.r, kRise.g, kRise.b);
    if (change == Change::Fall) colour = plat::GetColour(kFall.r, kFall.g, kFall.b);
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    LineText text;
    text.AppendInt(value);
    DrawRightAligned(right, y, text.View(), colour, party.system->fonts[FONT_EDGE_26]);
}

// The arrow of a changed plate, bobbing 0..5 pixels twice a second. fallShift moves the falling arrow's body.
void DrawChangeArrow(CParty& party, const PlatePlace& place, Change change, int fallShift, double a) {
    if (change == Change::None) return;
    CGameSystem& sys = *party.system;
    const int d = (sys.frameInSecond % 30) / 5;
    const int x = place.x + place.width - 8;
    const int gauss = sys.systemImages[IMG_TRIANGLE_GAUSS], body = sys.systemImages[IMG_TRIANGLE];
    if (change == Change::Rise) {
        const int y = place.y - d + 30;
        plat::SetDrawBright(kRise.arrowR, kRise.arrowG, kRise.arrowB);
        plat::SetDrawBlendMode(plat::kBlendAdd, Scaled(255, a));
        sys.DrawRotatedImageXY(x, y, 1.0, 1.0, -kQuarterTurn, gauss, 0);
        sys.DrawRotatedImageXY(x, y, 1.0, 1.0, -kQuarterTurn, gauss, 0);
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(220, a));
        sys.DrawRotatedImageXY(x, y, 1.0, 1.0, -kQuarterTurn, body, 0);
        return;
    }
    const int y = place.y + d + 24;
    plat::SetDrawBright(kFall.arrowR, kFall.arrowG, kFall.arrowB);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    sys.DrawRotatedImageXY(x, y, 1.0, 1.0, kQuarterTurn, gauss, 0);
    sys.DrawRotatedImageXY(x, y, 1.0, 1.0, kQuarterTurn, gauss, 0);
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(220, a));
    sys.DrawRotatedImageXY(x + fallShift, y, 1.0, 1.0, kQuarterTurn, body, 0);
}

} // namespace

void CParty::DrawStatComparison(int x, int y, int id, int r, int g, int b, int hue, int alpha) {
    (void)hue;
    const CCharacter* own = Character(id);
    const CCharacter* preview = Character(kPreviewId);
    if (!own || !preview || !system) return;
    const double a = Fade(alpha);
    for (int s = 0; s < kStatRows; ++s) {
        const PlatePlace place = StatGridPlace(x, y, s);
        const Change change = Compare(preview->stats[s], own->stats[s]);
        DrawStatPlate(*system, place, s, r, g, b, alpha);
        if (change != Change::None) DrawChangeMarks(*this, place, change, a);
        // The labels follow the character, so a preview never changes them.
        DrawStatPlateLabel(*this, place, s, *own, r, g, b, a);
        DrawComparedValue(*this, StatValueRight(place), place.y + 5, preview->stats[s], change, a);
        DrawChangeArrow(*this, place, change, 2, a);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

void CParty::DrawResistanceComparison(int x, int y, int id, int r, int g, int b, int alpha) {
    const CCharacter* own = Character(id);
    const CCharacter* preview = Character(kPreviewId);
    if (!own || !preview || !system) return;
    const double a = Fade(alpha);
    for (int table = 0; table < 2; ++table) {
        for (int k = 0; k < kResistRows; ++k) {
            const PlatePlace place = ResistPlace(x + table * kAilmentTableDx, y, k);
            const int s = ResistStat(table, k);
            const Change change = Compare(preview->stats[s], own->stats[s]);
            system->DrawChoiceBase(place.x, place.y, place.width, r, g, b, alpha, 4, 4);
            if (change != Change::None) DrawChangeMarks(*this, place, change, a);
            DrawResistPlateLabel(*this, place, s, ResistNameLine(table, k), plat::kBlendAlpha, a);
            DrawComparedValue(*this, place.x + 158, place.y + 5, preview->stats[s], change, a);
            DrawChangeArrow(*this, place, change, 0, a);
        }
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}
