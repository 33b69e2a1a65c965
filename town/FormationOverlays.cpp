// The two full-screen formation overlays: the slot detail (one formation slot with its character, the back row, the
// party bar and the slot cursor) and the roster picker (every character, the highlighted one in detail). The base and
// the battle's game-over editor both draw them, so everything they show comes in as arguments, except the slot the
// picker is filling, which only the base's cursor knows.
#include "town/CTown.h"

#include "party/CParty.h"
#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <cstdint>

namespace {

// Town.tsv lines: the formation entry name and the captions of the two overlays.
constexpr int kLineFormation = 210;
constexpr int kLineSlotCaption = 247;
constexpr int kLinePickerCaption = 248;

constexpr int kSlotCount = 12;
constexpr int kBandAngle = 105;
// Turns the half-tone pattern upside down on the left half.
using angles::kHalfTurn;

void SetDrawState(int mode, int param, int r, int g, int b) {
    plat::SetDrawBlendMode(mode, param);
    plat::SetDrawBright(r, g, b);
}

using uidraw::ResetDrawState;

// The veil, the glowing half-tone pattern and the slanted band that frame one half of the screen; a second, bright
// band stands behind a character shown there.
void DrawBackdrop(CGameSystem& s, int toneX, double toneAngle, int bandX, bool character, int r, int g, int b) {
    s.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, plat::GetColour(0, 0, 0), plat::kBlendAlpha, 220);
    // The colour multiplier saturates, so the red part may ask for more than 255.
    SetDrawState(plat::kBlendAdd, 100, SaturateInt(int64_t{r} * 3 / 2), g / 2, b / 2);
    s.DrawRotatedImage(toneX, 540, 1.0, toneAngle, s.systemImages[IMG_HALF_TONE_W2], 1, 0, 1);
    ResetDrawState();
    const int band = s.systemImages[IMG_BOX_WHITE];
    SetDrawState(plat::kBlendAdd, 48, r, g, b);
    s.DrawSlantedBand(bandX, 0, 400, 1180, kBandAngle, band, 0);
    ResetDrawState();
    if (!character) return;
    plat::SetDrawBlendMode(plat::kBlendAdd, 128);
    s.DrawSlantedBand(bandX, 0, 400, 1180, kBandAngle, band, 0);
    ResetDrawState();
}

} // namespace

void CTown::DrawSlotDetail(int slot, int slotFrame, int frame, int r, int g, int b, int hue, int mode) {
    if (!system || !party) return;
    CGameSystem& s = *system;
    CParty& p = *party;
    const int ch = slot >= 0 && slot < kSlotCount ? p.formation[slot] : 0;
    const bool shown = ch >= 1 && ch < CHARACTER_COUNT;

    DrawBackdrop(s, 320, kHalfTurn, 350, shown, r, g, b);
    if (shown) {
        p.DrawPortraitWithShadow(440, plat::kScreenHeight, ch, 1.0, slotFrame, 0);
        s.DrawCharacterCaption(8, 8, 1, slotFrame, ch, r, g, b, 255, 128, s.fonts[FONT_AA_54], s.fonts[FONT_AA_88],
                               s.fonts[FONT_AA_26]);
        p.DrawStatOverview(8, 130, ch, r, g, b, hue, 255, 3);
        p.DrawSubEquipList(8, 608, ch, r, g, b, hue, 255);
    }
    // Phase 10: the compact cards of this overlay, sliding in.
    p.DrawBackRowCards(660, 360, r, g, b, 10, frame, mode);
    p.DrawPartyBar(940, r, g, b, 255, mode);
    p.DrawSlotCursor(940, r, g, b, slot, 0, slotFrame, 1);
    s.DrawCaptionPair(1912, 269, 3, frame, r, g, b, 255, 50, s.fonts[FONT_AA_54], TextOf(text.Get(kLineFormation)),
                      s.fonts[FONT_AA_26], TextOf(text.Get(kLineSlotCaption)));
    p.DrawFormationMap(1752, 8, slot, r, g, b, 255);
    ResetDrawState();
}

void CTown::DrawRosterPicker(int pickCursor, int cursorFrame, int frame, int r, int g, int b, int hue) {
    if (!system || !party) return;
    CGameSystem& s = *system;
    CParty& p = *party;
    const int c = pickCursor >= 0 && pickCursor < CHARACTER_COUNT - 1 ? pickCursor + 1 : 0;
    const bool shown = c != 0 && p.joined[c] != 0;

    DrawBackdrop(s, 1600, 0.0, 1570, shown, r, g, b);
    if (shown) p.DrawPortraitWithShadow(1640, plat::kScreenHeight, c, 1.0, cursorFrame, 0);
    // Purpose 5 marks the formation members.
    p.DrawRosterGrid(16, 44, pickCursor, cursorFrame, r, g, b, frame, 5);
    s.DrawCaptionPair(20, 4, 1, frame, r, g, b, 255, 50, s.fonts[FONT_AA_54], TextOf(text.Get(kLineFormation)),
                      s.fonts[FONT_AA_26], TextOf(text.Get(kLinePickerCaption)));
    p.DrawFormationMap(1752, 8, rosterCursor, r, g, b, 255);
    if (shown) {
        s.DrawCharacterCaption(1912, 956, 3, cursorFrame, c, r, g, b, 255, 128, s.fonts[FONT_AA_54],
                               s.fonts[FONT_AA_88], s.fonts[FONT_AA_26]);
        p.DrawStatOverview(1344, 395, c, r, g, b, hue, 255, 3);
        p.DrawSubEquipList(1344, 873, c, r, g, b, hue, 255);
    }
    ResetDrawState();
}
