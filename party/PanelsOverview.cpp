// Stat overview, base-value bars and boost band: a character's strength and growth outside the plate layout, as a
// dark box of small icons and numbers, six slanted bars filling up to a base of 250, and a column of bought boosts.
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/StatPanels.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <cstdint>

using namespace statpanel;

namespace {

constexpr int kBaseBarFull = 250;
constexpr int kBaseBarLength = 500;

// The six growth bases of the bars and the boost band; GROWTH_STATS gives their StatIds.
constexpr int kGrowthRows = 6;

void DrawTitle(CParty& party, int x, int y, int r, int g, int b, int line, bool rightAligned) {
    CGameSystem& sys = *party.system;
    const std::u16string_view title = PartyLine(party, line);
    const int font = sys.fonts[FONT_AA_36];
    const int left = rightAligned ? x - plat::GetStringWidth(title, font) : x;
    sys.DrawGlowText(left, y, kWhite, Half(r), Half(g), Half(b), 128, 255, 64, font, title);
}

// One icon of the overview, tinted and then brightened; ends with blending off.
void DrawOverviewIcon(CParty& party, int x, int y, double scale, int s, int r, int g, int b) {
    CGameSystem& sys = *party.system;
    plat::SetDrawBright(r, g, b);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    sys.DrawRotatedImage(x, y, scale, 0.0, party.elemIconsG[s], 1, 0, 0);
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAdd, 128);
    sys.DrawRotatedImage(x, y, scale, 0.0, party.elemIconsG[s], 1, 0, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// The ten main stats: max HP alone, MP and TP small on one line, ATK..SPD, then ACC and EVA small on one line.
// Returns the y below them.
int DrawOverviewStats(CParty& party, const CCharacter& c, int x, int y, int r, int g, int b) {
    CGameSystem& sys = *party.system;
    int cx = x, cy = y + 4;
    for (int s = 0; s < kStatRows; ++s) {
        const bool small = IsNarrowStat(s);
        if (s == 1 || s == 8) cx = x + 16;
        if (!small) cx = x;
        if (small)
            DrawOverviewIcon(party, cx + 12, cy + 11, 0.45, s, r, g, b);
        else
            DrawOverviewIcon(party, cx + 16, cy + 14, 0.6, s, r, g, b);
        cx += small ? 18 : 26;
        const int font = sys.fonts[small ? FONT_EDGE_20 : FONT_EDGE_26];
        cx += DrawText(cx, cy, PartyLine(party, 10 + s), plat::GetColour(r, g, b), font) + (small ? 2 : 10);
        LineText value;
        value.AppendInt(c.stats[s]);
        DrawText(cx, cy, value.View(), kWhite, font);
        if (s == 1 || s == 8)
            cx += 48;
        else if (s == 2 || s == 9)
            cy += 46;
        else
            cy += 28;
    }
    return cy;
}

// One resistance of the overview in column col: small icon, coloured name, value after it.
void DrawOverviewResist(CParty& party, const CCharacter& c, int col, int cy, int s, int line) {
    CGameSystem& sys = *party.system;
    const int font = sys.fonts[FONT_EDGE_20];
    sys.DrawRotatedImage(col + 12, cy + 11, 0.45, 0.0, party.elemIcons[s], 1, 0, 0);
    const AttributeColor& colour = sys.attributeColors[s];
    const int nameWidth =
        DrawText(col + 19, cy, PartyLine(party, line), plat::GetColour(colour.red, colour.green, colour.blue), font);
    LineText value;
    value.AppendInt(c.stats[s]);
    DrawText(col + 21 + nameWidth, cy, value.View(), kWhite, font);
}

} // namespace

void CParty::DrawStatOverview(int x, int y, int id, int r, int g, int b, int hue, int alpha, int layout) {
    // Every caller shows the boxed form, which neither hue nor alpha changes.
    (void)hue;
    (void)alpha;
    (void)layout;
    const CCharacter* c = Character(id);
    if (!c || !system || joined[id] < 1) return;

    plat::SetDrawBright(0, 0, 0);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 200);
    system->DrawImageStretched(x, y, x + 320, y + 470, system->systemImages[IMG_GRADATION_W_RIGHT], 1, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);

    int cy = DrawOverviewStats(*this, *c, x, y, r, g, b);
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    // Elements pair even and odd ids on a line, ailments odd and even.
    for (int s = STAT_ELEMENT_RESIST_FIRST; s <= 17; ++s) {
        DrawOverviewResist(*this, *c, s % 2 == 0 ? x : x + 124, cy, s, 10 + s);
        if (s % 2 == 1) cy += 22;
    }
    cy += 24;
    for (int s = STAT_AILMENT_RESIST_FIRST; s <= 26; ++s) {
        DrawOverviewResist(*this, *c, s % 2 == 1 ? x : x + 124, cy, s, 11 + s);
        if (s % 2 == 0) cy += 22;
    }
}

void CParty::DrawBaseStats(int x, int y, int id, int r, int g, int b, int alpha, int frame, int layout) {
    const CCharacter* c = Character(id);
    if (!c || !system || (layout != 0 && layout != 1)) return;
    CGameSystem& sys = *system;
    const double a = Fade(alpha);
    const bool band = layout == 0;

    // The background and the title's halo are drawn under whatever multiplier the caller left.
    if (band) {
        plat::SetDrawBlendMode(plat::kBlendMul, Scaled(211, a));
        sys.DrawImageStretched(1152, y, 1920, y + 40, sys.systemImages[IMG_GRADATION_LEFT], 1, 0);
        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(210, a));
        sys.DrawImageStretched(1920, y + 40, 1152, y + 50, sys.systemImages[IMG_BAND_SHADOW_GRADATION], 1, 0);
        DrawTitle(*this, 1905, y + 2, r, g, b, 47, true);
    } else {
        plat::SetDrawBright(Half(r), Half(g), Half(b));
        plat::SetDrawBlendMode(plat::kBlendMul, Scaled(255, a));
        for (int pass = 0; pass < 2; ++pass)
            sys.DrawImageStretched(x, y, x + 900, y + 254, sys.systemImages[IMG_GRADATION_W_RIGHT], 1, 1);
        // The title's halo is built under the box's tint.
        DrawTitle(*this, x + 4, y + 10, r, g, b, 47, false);
    }

    const int bar = sys.systemImages[IMG_BAR_H18];
    const int p = sys.AnimPhase(120);
    // Bars grow by 10 units of their base per frame from the panel's first frame.
    const int64_t grown = std::max<int64_t>(0, int64_t{10} * frame);
    for (int i = 0; i < kGrowthRows; ++i) {
        const int s = GROWTH_STATS[i];
        const int bx = band ? 1456 - 10 * i : x + 72;
        const int by = band ? y + 52 + 32 * i : y + 58 + 32 * i;
        // Bases are shown as 32-bit values; a negative one draws an empty bar.
        const int v = static_cast<int32_t>(c->bases[i]);
        const double f = std::clamp(static_cast<double>(std::min<int64_t>(v, grown)) / kBaseBarFull, 0.0, 1.0);
        const int length = static_cast<int>(kBaseBarLength * f);
        auto quad = [&](int top, int len) {
            sys.DrawQuadImage(bx, top, bx + len, top, bx + len + 16, top + 16, bx + 16, top + 16, bar, 1, 1);
        };

        plat::SetDrawBright(0, 0, 0);
        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(128, a));
        quad(by + 5, length);
        plat::SetDrawBright(r, g, b);
        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
        quad(by, length);
        plat::SetDrawBlendMode(plat::kBlendAdd, Scaled(85, a));
        quad(by, length);
        // A bright copy runs along the filled part once every 120 frames, each bar 5 frames after the one above.
        // Only the sweep turns the tint back to white: outside it the number, underline and label keep the bar's tint.
        const int t = p - 5 * i;
        if (t >= 0 && t < 60) {
            plat::SetDrawBright(255, 255, 255);
            plat::SetDrawBlendMode(plat::kBlendAdd, static_cast<int>((240 - 4 * t) * a));
            quad(by, static_cast<int>(kBaseBarLength * (t / 60.0 * f)));
        }

        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
        LineText value;
        value.AppendInt(v);
        DrawText(bx + 15 + length, by, value.View(), kWhite, sys.fonts[FONT_EDGE_20]);

        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(180, a));
        if (band)
            sys.DrawImage(bx - 145, by + 21, growLine, 1, 0);
        else
            sys.DrawImageStretched(bx - 56, by + 21, bx + 604, by + 23, sys.systemImages[IMG_GRADATION_W_RIGHT], 1, 1);

        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
        DrawRightAligned(bx - 8, by - 7, PartyLine(*this, 10 + s), kWhite, sys.fonts[FONT_EDGE_26]);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

void CParty::DrawBoostCounts(int y, int id, int r, int g, int b, int hue, int alpha, int settled, int frame) {
    (void)hue;
    const CCharacter* c = Character(id);
    if (!c || !system) return;
    CGameSystem& sys = *system;
    const double a = Fade(alpha);

    // The background is drawn under whatever multiplier the caller left.
    plat::SetDrawBlendMode(plat::kBlendMul, Scaled(128, a));
    sys.DrawImageStretched(1776, y + 40, 1920, y + 493, sys.systemImages[IMG_GRADATION_LEFT], 1, 0);
    plat::SetDrawBlendMode(plat::kBlendMul, Scaled(255, a));
    sys.DrawImageStretched(1632, y, 1920, y + 40, sys.systemImages[IMG_GRADATION_LEFT], 1, 0);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(200, a));
    sys.DrawImageStretched(1920, y + 40, 1632, y + 50, sys.systemImages[IMG_BAND_SHADOW_GRADATION], 1, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    DrawTitle(*this, 1909, y + 2, r, g, b, 42, true);

    const int font20 = sys.fonts[FONT_EDGE_20], font26 = sys.fonts[FONT_EDGE_26];
    // The band is as wide as its widest row, so every row moves when one count gains a digit.
    int widest = 0;
    for (int i = 0; i < kGrowthRows; ++i) {
        LineText row;
        row.Append(PartyLine(*this, 10 + GROWTH_STATS[i])).AppendInt(c->boosts[i]);
        widest = std::max(widest, plat::GetStringWidth(row.View(), font26));
    }
    const int W = 24 + widest;

    for (int i = 0; i < kGrowthRows; ++i) {
        const int s = GROWTH_STATS[i];
        int rx = 1910 - W;
        // Each row slides in from 240 pixels to the right over 6 frames, one frame after the row above.
        if (settled == 0) rx += 240 - CGameSystem::Tween(240, 6, TWEEN_EASE_OUT, 3.0, AddSaturate(frame, -int64_t{i}));
        const int ry = y + 48 + 32 * i;

        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(170, a));
        sys.DrawImage(rx - 100, ry + 28, growLine, 1, 0);
        plat::SetDrawBright(r, g, b);
        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
        sys.DrawImage(rx - 32, ry - 12, elemIconsG[s], 1, 0);
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendAdd, Scaled(128, a));
        sys.DrawImage(rx - 32, ry - 12, elemIconsG[s], 1, 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);

        DrawText(rx, ry + 6, PartyLine(*this, 10 + s), plat::GetColour(r, g, b), font20);
        LineText count;
        count.AppendInt(c->boosts[i]);
        DrawRightAligned(1910, ry, count.View(), kWhite, font26);
    }
}
