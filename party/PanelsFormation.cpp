// The formation shown three ways: a small map of the twelve slots, the lineup of portrait strips with a per-member
// line, and the animated ring cursor of one slot over the party bar or the reserve column.
#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

using angles::kDegree;
// Draws the twelve-slot party formation, where slots 0 to 3 are the front and 4 to 11 the reserve.
// The map reads the formation array itself, while the lineup takes ids from its caller and turns
// each slot into a Strip that carries position and timing down to the strip and text helpers. Both
// cursor entry points check the slot and then share one routine, differing in scale and ring
// angles. Nothing is stored between calls, so movement comes from the frame argument and the
// system's animation phase.
constexpr int kFormationSlots = 12;
constexpr int kFrontSlots = 4;
constexpr int kStripWidth = 100;
using uidraw::FadeCapped;
using uidraw::kWhite;
using uidraw::Line;
using uidraw::Ramp;
using uidraw::Scaled;

struct Strip {
    int x, y, height;
    int slot;
    // The timers are 64-bit because the lineup subtracts a stagger from frame, which could
    // overflow an int. They may be negative while a strip waits for its turn.
    int64_t body; // timing of backing, shadow and portrait
    int64_t text; // timing of overlay and texts
    bool front;
};

void DrawStripTexts(CParty& party, const Strip& st, const CCharacter& c, int type, int r, int g, int b) {
    CGameSystem& s = *party.system;
    const int fade = Ramp(25, st.text, 255);
    const int bottom = st.y + st.height;
    if (type == 1) {
        TextBuffer<1024> level;
        level.Append(Line(party.text, 40)).Append(u" ").AppendInt(c.level);
        // The vertical text starts its own length above the bottom, so it ends 6 pixels from the
        // edge however many digits the level has.
        const int w = plat::GetStringWidth(level.View(), s.fonts[FONT_EDGE_26]);
        plat::SetDrawBlendMode(plat::kBlendAlpha, fade);
        plat::DrawStringVertical(st.x - 3, bottom - 6 - w, level.View(), kWhite, s.fonts[FONT_EDGE_26]);
    } else if (type == 2) {
        // What the write-back after the victory takes: the upkeep of the slot the member's unit stands in (a
        // returning member may stand in another), or for a member knocked out and removed the flat charge, which no
        // provision lowers; the upkeep of its empty slot would promise less. Without a battle every member counts
        // as absent.
        int cost = CBattle::kAbsentUpkeep;
        bool front = st.front;
        if (party.battle) {
            // A negative result means the member has no unit in the battle; the flat charge and
            // the strip's own row then stay in force.
            const int unitSlot = party.battle->FindPartyUnit(c.id);
            if (unitSlot >= 0) {
                cost = party.battle->GetUpkeepCost(unitSlot);
                front = unitSlot < kFrontSlots;
            }
        }
        // A front member is shown paying at least 1, even when the upkeep comes to 0. The row
        // tested is the unit's, which can differ from the strip's.
        if (front && cost == 0) cost = 1;
        plat::SetDrawBlendMode(plat::kBlendAlpha, fade);
        plat::DrawString(st.x, bottom - 42, Line(party.text, 12), plat::GetColour(170, 170, 170),
                         s.fonts[FONT_EDGE_14]);
        TextBuffer<64> tp;
        tp.AppendInt(c.tp);
        // A reserve member with no cost shows the current value alone. The result stops at zero: 3
        // tp with a cost of 5 reads "3 → 0".
        if (cost >= 1) tp.Append(u" \u2192 ").AppendInt(std::max<int64_t>(c.tp - cost, 0));
        plat::DrawString(st.x, bottom - 28, tp.View(), plat::GetColour(200, 200, 200), s.fonts[FONT_EDGE_26]);

        // The gain is capped at 99 to keep the text short, and nothing is written when no level
        // can be afforded.
        const int levels = std::min(party.CountAffordableLevels(c.id), 99);
        if (levels >= 1) {
            TextBuffer<1024> up;
            up.Append(u"+").AppendInt(levels).Append(Line(party.text, 40));
            // The text is white, so the multiplier gives it the theme colour. It has to return to
            // white before the name is drawn.
            plat::SetDrawBright(r, g, b);
            plat::DrawString(st.x + 2, st.y + 2, up.View(), kWhite, s.fonts[FONT_EDGE_20]);
            plat::SetDrawBright(255, 255, 255);
        }
    }
    plat::SetDrawBlendMode(plat::kBlendAlpha, fade);
    const std::u16string_view name = c.name ? TextOf(*c.name) : std::u16string_view();
    plat::DrawStringVertical(st.x + 68, st.y + 2, name, kWhite, s.fonts[FONT_EDGE_26]);
}

void DrawStrip(CParty& party, const Strip& st, int id, int type, int r, int g, int b) {
    CGameSystem& s = *party.system;
    const int* img = s.systemImages;
    const int bottom = st.y + st.height;
    plat::SetDrawBright(255, 255, 255);
    s.FillBox(st.x, st.y, st.x + kStripWidth, bottom, plat::GetColour(0, 0, 0), plat::kBlendAlpha,
              Ramp(12, st.body, 128));
    plat::SetDrawBright(0, 0, 0);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Ramp(16, st.body, 160));
    // The shadow is 8 wide and fills the gap between neighbours, as DrawLineup spaces the 100 wide
    // strips 108 apart.
    s.DrawImageStretched(st.x + kStripWidth, st.y, st.x + kStripWidth + 8, bottom, img[IMG_GRADATION_W_RIGHT], 1, 1);
    plat::SetDrawBright(255, 255, 255);

    const CCharacter* c = id >= 1 ? party.Character(id) : nullptr;
    // An empty slot, or an id without a record, keeps its backing and shadow but gets no portrait
    // or text.
    if (!c) return;
    plat::SetDrawBlendMode(plat::kBlendAlpha, Ramp(25, st.body, 255));
    s.DrawImage(st.x, st.y, c->portraits[st.front ? PORTRAIT_RECT_L : PORTRAIT_RECT_L_CUT], 1, 1);

    if (st.front || type == 1) {
        // Front strips are tinted at the top and bottom; reserve strips only in the level lineup.
        const int band = st.front ? 120 : 80;
        plat::SetDrawBright(r, g, b);
        plat::SetDrawBlendMode(plat::kBlendAdd, Ramp(25, st.text, 128));
        s.DrawImageStretched(st.x, st.y, st.x + kStripWidth, st.y + band, img[IMG_GRADATION_W_DOWN], 1, 1);
        s.DrawImageStretched(st.x, bottom - band, st.x + kStripWidth, bottom, img[IMG_GRADATION_W_UP], 1, 1);
        plat::SetDrawBright(255, 255, 255);
    }
    DrawStripTexts(party, st, *c, type, r, g, b);
}

// The cursor's glow and its three rings (inner growing, outer two shrinking and spinning apart).
void DrawCursor(CParty& party, int y, int r, int g, int b, int slot, double k, int angle1, int angle2, int frame,
                int layout) {
    CGameSystem& s = *party.system;
    const int* img = s.systemImages;
    const int phase = s.AnimPhase(60);
    // A triangle wave: phase 15 gives 135, phase 30 the peak of 270, and phase 45 is back at 135.
    const int pulse = phase < 30 ? 9 * phase : 540 - 9 * phase;
    plat::SetDrawBright(r, g, b);
    plat::SetDrawBlendMode(plat::kBlendAdd, pulse);

    int cx = 0, cy = 0;
    if (slot < kFrontSlots) {
        // Three additive passes at the same place make the glow stronger than a single one could.
        for (int n = 0; n < 3; ++n)
            s.DrawImage(32 + 450 * slot, 940, party.charaSDataBase, 1, 0);
        cx = 300 + 450 * slot;
        cy = 940;
    } else {
        const int top = AddSaturate(y, -940);
        s.DrawSlantedBand(4 + 164 * slot, AddSaturate(top, 360 * static_cast<int64_t>(layout)), 160, 1120, 105,
                          img[IMG_BOX_WHITE], 1);
        // The centre starts at the middle of the 160 wide band: for slot 4 the band begins at 660
        // and cx is 740. MovePolar then changes cx and cy in place, using the same 105 as the
        // band's slant.
        cx = 84 + 164 * slot;
        cy = top;
        CGameSystem::MovePolar(cx, cy, 630, 105);
        if (layout == 1) cx += 96;
        // Reserve rings are two thirds of the front size. This must precede the scale products
        // below.
        k /= 1.5;
    }

    const double s1 = CGameSystem::TweenReal(1.0, 12, TWEEN_EASE_OUT, 3.0, frame);
    // Shrinks towards 3 - 1.75 = 1.25. The outermost ring multiplies that by 1.25 again and
    // settles at 1.5625, both before k.
    const double s2 = 3 - CGameSystem::TweenReal(1.75, 12, TWEEN_EASE_OUT, 3.0, frame);
    // Phase and angle are added in degrees and then converted. A phase of 360 steps is one full
    // turn, so the spin wraps without a jump.
    const double spin = (s.AnimPhase(360) + static_cast<double>(angle2)) * kDegree;
    const int ring = img[IMG_RECT_ORNAMENT2];
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    s.DrawRotatedImage(cx, cy, s1 * k, angle1 * kDegree, ring, 1, 0, 0);
    plat::SetDrawBlendMode(plat::kBlendAdd, Ramp(32, frame, 128));
    s.DrawRotatedImage(cx, cy, s2 * k, spin, ring, 1, 0, 0);
    plat::SetDrawBlendMode(plat::kBlendAdd, Ramp(24, frame, 85));
    s.DrawRotatedImage(cx, cy, 1.25 * s2 * k, -spin, ring, 1, 0, 0);

    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

} // namespace

void CParty::DrawFormationMap(int x, int y, int cursor, int r, int g, int b, int alpha) {
    if (!system) return;
    CGameSystem& s = *system;
    const double a = FadeCapped(alpha);
    // Drawn under whatever multiplier the caller left.
    s.FillBox(x, y, x + 161, y + 70, plat::GetColour(0, 0, 0), plat::kBlendAlpha, Scaled(128, a));
    for (int i = 0; i < kFormationSlots; ++i) {
        const bool front = i < kFrontSlots;
        // Front cells are wide and stand below the narrow reserve cells. Both rows end at x + 155,
        // leaving the same 6 pixel margin in the 161 wide panel: 6 + 38 * 3 + 35 and 6 + 19 * 7 +
        // 16.
        const int cx = front ? x + 6 + 38 * i : x + 6 + 19 * (i - 4);
        const int cy = front ? y + 42 : y + 6;
        const int w = front ? 35 : 16, h = front ? 22 : 33;
        s.FillBox(cx, cy, cx + w, cy + h, kWhite, plat::kBlendAlpha, Scaled(formation[i] != 0 ? 255 : 85, a));
        // A cursor outside 0 to 11 matches no cell, so no outline appears.
        if (i != cursor) continue;
        plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
        // Three nested unfilled boxes make an outline 3 pixels thick, growing inwards.
        for (int inset = 0; inset < 3; ++inset)
            plat::DrawBox(cx + inset, cy + inset, cx + w - inset, cy + h - inset, plat::GetColour(r, g, b), false);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void CParty::DrawLineup(int x, int y, const int ids[12], int r, int g, int b, int frame, int type) {
    // The array parameter is really a pointer; the caller must supply twelve readable ids, front
    // slots first.
    if (!system || !ids) return;
    for (int i = 0; i < kFrontSlots; ++i) {
        // Each front strip starts one frame after its left neighbour and slides 240 pixels to rest
        // at x + 108 * i.
        const int64_t t = int64_t{frame} - i;
        const int sx = x + 108 * i - 240 + CGameSystem::Tween(240, 12, TWEEN_EASE_OUT, 3.0, SaturateInt(t));
        DrawStrip(*this, {sx, y, 480, i, t, t, true}, ids[i], type, r, g, b);
    }
    for (int j = 0; j < kFormationSlots - kFrontSlots; ++j) {
        // Reserve bodies are staggered by column and begin after the four front strips, whereas
        // texts are staggered by index. For j = 2 the body lags 6 frames and the text 2; for j = 5
        // both lag 5.
        const int64_t tb = int64_t{frame} - j % 4 - 4;
        const int64_t tt = int64_t{frame} - j;
        // Once the slide ends, the first column rests at x + 192 + 240 = x + 432, directly after
        // the four front strips.
        const int sx = x + 192 + 108 * (j % 4) + CGameSystem::Tween(240, 12, TWEEN_EASE_OUT, 3.0, SaturateInt(tb));
        // Two rows of 240 with a 2 pixel gap stand beside the 480 high front strips, reaching one
        // pixel past them at top and bottom.
        DrawStrip(*this, {sx, y - 1 + 242 * (j / 4), 240, kFrontSlots + j, tb, tt, false}, ids[kFrontSlots + j], type,
                  r, g, b);
    }
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void CParty::DrawSlotCursor(int y, int r, int g, int b, int slot, int angle, int frame, int layout) {
    if (!system || slot < 0 || slot >= kFormationSlots) return;
    // The one angle turns the inner ring and also offsets the spin of the outer two.
    DrawCursor(*this, y, r, g, b, slot, 1.0, angle, angle, frame, layout);
}

void CParty::DrawSlotCursorScaled(int y, int r, int g, int b, int slot, double scale, int frame, int layout) {
    if (!system || slot < 0 || slot >= kFormationSlots) return;
    DrawCursor(*this, y, r, g, b, slot, scale, 0, 0, frame, layout);
}
