// Menu screen 1: the member list, the character detail page in the character's own colour and the full-screen
// profile over it. The detail draws over two captures of the member list, taken once when it opens.
#include "menu/CMenu.h"

#include "dungeon/CDungeon.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"
#include "town/CTown.h"

#include <algorithm>
#include <cstdint>

namespace status_screen {

using uidraw::kWhite;
using uidraw::Line;
using uidraw::ResetDrawState;

// StatusScreenState
constexpr int kList = 0;
constexpr int kOpening = 10;
constexpr int kDetail = 11;
// The three detail states have to stay consecutive: DrawCharacter hands their distance from
// kOpening, 0 to 2, to DrawBoostCounts.
constexpr int kProfile = 12;

constexpr int kSlotCount = 12;
constexpr int kLastSlot = kSlotCount - 1;
// Frames of the detail's opening (the blurred capture fades in over them).
constexpr int kOpeningFrames = 20;

constexpr int kLineExp = 21;
constexpr int kLineExpToNext = 22;
constexpr int kLinePanelTitles = 23; // title and subtitle pairs of the first three panels
constexpr int kLineBarText = 41;
constexpr int kLineScreenTitle = 42;
// These two index the party's text table, not the menu's, unlike the line numbers above.
constexpr int kPartyLineLevel = 40;
constexpr int kPartyLineBond = 49;

struct Colour {
    int r, g, b, hue;
};

// Darkens the three channels with integer division, so 255 becomes 127; the hue is kept as it is.
Colour Half(Colour c) {
    return {c.r / 2, c.g / 2, c.b / 2, c.hue};
}
uint32_t Packed(Colour c) {
    return plat::GetColour(c.r, c.g, c.b);
}
// Sets mode and tint together, so neither is left over from an earlier draw. The parameter is 64
// bits wide so callers can pass products that would overflow an int.
void Blend(int mode, int64_t param, Colour tint) {
    plat::SetDrawBlendMode(mode, SaturateInt(param));
    plat::SetDrawBright(tint.r, tint.g, tint.b);
}
constexpr Colour kWhiteTint{255, 255, 255, 0};

// Time is taken in 64 bits because callers subtract a start delay from the frame counter.
int EaseOut(int target, int duration, double exponent, int64_t t) {
    return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, exponent, SaturateInt(t));
}

// The opening's amount k * f capped, or the settled amount.
int Opening(bool opening, int f, int k, int cap, int settled) {
    return opening ? uidraw::Ramp(k, f, cap) : settled;
}

// Separate positions for the two layouts: the English titles sit a little lower and further left,
// as they have no subtitle beneath.
struct PanelTitle {
    int jpX, jpY, enX, enY;
};
constexpr PanelTitle kPanelTitles[] = {{28, 406, 6, 419}, {28, 616, 6, 629}, {28, 828, 20, 841}};

// Each shadow begins exactly where its panel ends, so moving one means moving the other.
struct BandRow {
    int shadowTop, shadowBottom, panelTop, panelBottom, delay;
};
// The delay is the frame at which a band starts to widen. Widening takes 10 frames, so the last
// band, delayed by 10, is done at frame 20, just as the opening ends and the fixed width takes
// over.
constexpr BandRow kBandRows[] = {
    {544, 554, 344, 544, 4}, {756, 766, 556, 756, 6}, {968, 978, 768, 968, 8}, {1034, 1044, 980, 1034, 10}};

// Paints back to front, each layer blending with what is already there, so the order of the draws
// decides the look. Before the opening ends most layers fade in by frame; afterwards they use
// their settled amounts.
void DrawBackground(CMenu& m, Colour c, bool opening, int f) {
    CGameSystem& s = *m.system;
    const int* img = s.systemImages;
    const Colour half = Half(c);
    constexpr int W = plat::kScreenWidth, H = plat::kScreenHeight;

    // The sharp capture is drawn opaque as the base, and the blurred one fades in over it by 13 a
    // frame. That passes 255 at frame 20, so the switch to full strength is not visible.
    Blend(plat::kBlendAlpha, 255, kWhiteTint);
    s.DrawImage(0, 0, s.workScreens[SCREEN_CAPTURE2], 0, 0);
    Blend(plat::kBlendAlpha, Opening(opening, f, 13, INT32_MAX, 255), kWhiteTint);
    s.DrawImage(0, 0, s.workScreens[SCREEN_CAPTURE2_BLUR], 0, 0);
    Blend(plat::kBlendAdd, Opening(opening, f, 6, 128, 128), c);
    s.DrawImage(960, 0, img[IMG_HALF_TONE_W2], 1, 0);
    Blend(plat::kBlendMul, Opening(opening, f, 12, 255, 255), half);
    s.DrawImage(960, 0, img[IMG_HALF_TONE_W2], 1, 0);

    // The two trapezoids close in from opposite sides by the same distance: one goes from -1620 to
    // 300, the other, turned by half a circle, from 4320 to 2400.
    const int slide = opening ? EaseOut(1920, kOpeningFrames, 3, f) : 1920;
    Blend(plat::kBlendAlpha, 220, kWhiteTint);
    s.DrawRotatedImage(slide - 1620, 540, 1.0, 0.0, img[IMG_TRAPEZOID], 1, 0, 1);
    s.DrawRotatedImage(4320 - slide, 540, 1.0, 3.1415922, img[IMG_TRAPEZOID], 1, 0, 1);

    Blend(plat::kBlendMul, Opening(opening, f, 25, 255, 255), half);
    s.DrawImageStretched(0, 0, W, H, img[IMG_GRADATION_W_DOWN], 1, 0);
    Blend(plat::kBlendMul, 128, half);
    s.DrawImageStretched(0, 0, W, H, img[IMG_GRADATION_W_DOWN], 1, 0);
    Blend(plat::kBlendMul, Opening(opening, f, 12, 128, 128), half);
    plat::DrawBox(0, 0, W, 129, plat::GetColour(0, 0, 0), true);
    if (m.dungeon) {
        Blend(plat::kBlendAdd, Opening(opening, f, 12, 128, 128), half);
        s.DrawRotatedImage(1274, 71, 0.8, 0.0, m.dungeon->titleNameImage, 1, 0, 1);
    }
    Blend(plat::kBlendAdd, Opening(opening, f, 20, 220, 220), c);
    s.DrawImageStretched(0, 0, W, H, img[IMG_GRADATION_W_UP], 1, 0);
    ResetDrawState();
}

// One rising spark every second frame; the random values are drawn in this order.
void DrawRisingSparks(CGameSystem& s, Colour c) {
    if (s.frameCounter % 2 == 0) {
        // Drawn one per statement to keep the random sequence fixed, as argument evaluation order
        // is not.
        const int x = plat::Rand(1920) * 100;
        const int y = plat::Rand(1080) * 100;
        const int speed = plat::Rand(1000) + 200;
        const int speedDivisor = plat::Rand(3) + 100;
        const int turn = CGameSystem::RandomSigned(100);
        const int scale = plat::Rand(500) + 100;
        const int scaleDivisor = plat::Rand(2) + 102;
        s.SpawnSceneParticle(x, y, c.r, c.g, c.b, c.r, c.g, c.b, speed, speedDivisor, -9000, turn, scale, scaleDivisor,
                             12000, -100, 1);
    }
    s.DrawSceneParticles(50, 50);
}

void DrawRingsAndBands(CGameSystem& s, Colour c, bool opening, int f) {
    const int* img = s.systemImages;
    // A quarter degree per frame of play time.
    const double a = s.AnimPhase(1440) * 0.001745329 * 2.5;
    // The two ornaments share a centre and turn in opposite directions. A phase of 1440 quarter
    // degrees is one full turn, so the angle wraps without a jump.
    Blend(plat::kBlendAdd, 50, c);
    s.DrawRotatedImage(1320, 650, 3.0, a, img[IMG_RECT_ORNAMENT3], 1, 0, 1);
    s.DrawRotatedImage(1320, 650, 4.0, -a, img[IMG_RECT_ORNAMENT3], 1, 0, 1);

    // Worked out once, so that a band and its shadow always have the same width. The subtraction
    // is done in 64 bits.
    int widths[4];
    for (int i = 0; i < 4; ++i)
        widths[i] = opening ? EaseOut(1440, 10, 4, int64_t{f} - kBandRows[i].delay) : 1440;
    // The shadows are all drawn before the panels, which lets each group share one blend setting.
    Blend(plat::kBlendAlpha, 180, kWhiteTint);
    for (int i = 0; i < 4; ++i)
        s.DrawImageStretched(0, kBandRows[i].shadowTop, widths[i], kBandRows[i].shadowBottom,
                             img[IMG_BAND_SHADOW_GRADATION], 1, 0);
    Blend(plat::kBlendMul, 128, Half(c));
    for (int i = 0; i < 4; ++i)
        s.DrawImageStretched(0, kBandRows[i].panelTop, widths[i], kBandRows[i].panelBottom, img[IMG_GRADATION_RIGHT], 1,
                             0);
    ResetDrawState();
}

// Returns the result of the draw, which callers use as the text's width to place whatever follows
// it.
int GlowText(CGameSystem& s, int x, int y, Colour glow, int alpha, int strength, int font, std::u16string_view text) {
    return s.DrawGlowText(x, y, kWhite, glow.r, glow.g, glow.b, 128, alpha, strength, s.fonts[font], text);
}

// Experience, name block, panel titles, portrait, panels, bond and boosts of character `id`.
void DrawCharacter(CMenu& m, int id, const CCharacter& ch, Colour c, bool opening, int f) {
    CGameSystem& s = *m.system;
    CParty& p = *m.party;
    const int* img = s.systemImages;
    const Colour half = Half(c);
    // Widened before multiplying, since statusFrame keeps counting up to the int limit. At 50 a
    // frame the name block is opaque from frame 6, where the product is 300.
    const int64_t tmpAlpha = int64_t{m.statusFrame} * 50;
    const int nameAlpha = SaturateInt(tmpAlpha);

    // Experience line.
    int x = 80;
    x += GlowText(s, x, 144, half, 255, 64, FONT_AA_36, Line(m.text, kLineExp)) + 8;
    x += s.DrawGlowNumber64(x, 132, kWhite, half.r, half.g, half.b, 128, 255, 64, s.fonts[FONT_AA_54], ch.exp) + 48;
    x += GlowText(s, x, 144, half, 255, 64, FONT_AA_36, Line(m.text, kLineExpToNext)) + 8;
    x += s.DrawGlowNumber64(x, 132, kWhite, half.r, half.g, half.b, 128, 255, 64, s.fonts[FONT_AA_54],
                            p.GetExpToNext(ch.level, ch.expRate)) +
         8;
    s.DrawBoxGrid(8, 124, 20, 20, 3, 3, 4, c.r, c.g, c.b);

    // The header underline and the name block's bar are each at least as long as the other.
    const std::u16string_view fullName = ch.fullName ? TextOf(*ch.fullName) : std::u16string_view();
    const std::u16string_view levelWord = Line(p.text, kPartyLineLevel);
    // Built only to measure the level text. The word and the number are drawn separately further
    // down.
    TextBuffer<256> levelLine;
    levelLine.Append(levelWord).AppendInt(ch.level);
    // The width the name block needs, from the name and level in their own fonts plus the gaps
    // between them.
    int n = plat::GetStringWidth(fullName, s.fonts[FONT_AA_88]) + 8 +
            plat::GetStringWidth(levelLine.View(), s.fonts[FONT_AA_54]) + 32;
    // Together with the adjustment of n below, this ties the two lengths as x = n + 8. With x 700
    // and n 900, x grows to 908; with x 1000 and n 600, n grows to 992 instead.
    if (x < n + 8) x = n + 8;
    plat::DrawBox(80, 124, x, 128, Packed(c), true);
    Blend(plat::kBlendAlpha, 128, kWhiteTint);
    s.DrawImageStretched(80, 132, x, 180, img[IMG_GRADATION_W_LEFT], 1, 1);
    ResetDrawState();
    s.DrawBoxGrid(8, 124, 20, 20, 3, 3, 4, c.r, c.g, c.b);
    if (n < x - 8) n = x - 8;

    // Name block: slides in from the right and fades in after each slot change.
    const int slide = 200 - EaseOut(200, 10, 3, m.statusFrame);
    plat::SetDrawBlendMode(plat::kBlendAlpha, nameAlpha);
    plat::DrawBox(8, 90, AddSaturate(8, EaseOut(n, 10, 3, m.statusFrame)), 120, Packed(c), true);
    if (ch.className) plat::DrawString(12, 94, TextOf(*ch.className), kWhite, s.fonts[FONT_AA_26]);
    ResetDrawState();
    // The slide is added only when drawing and stays out of nx, so the spacing between the pieces
    // is the same throughout the movement.
    int nx = 8;
    nx += GlowText(s, nx + slide - 6, 38, c, nameAlpha, 32, FONT_AA_54, levelWord) + 4;
    nx +=
        s.DrawGlowNumber(nx + slide - 6, 42, kWhite, c.r, c.g, c.b, 128, nameAlpha, 32, s.fonts[FONT_AA_54], ch.level) +
        32;
    GlowText(s, nx + slide - 6, 4, c, nameAlpha, 32, FONT_AA_88, fullName);

    // Panel titles; the Japanese layout adds a subtitle under each.
    const bool english = s.language == LANG_ENGLISH;
    for (int i = 0; i < 3; ++i) {
        const PanelTitle& t = kPanelTitles[i];
        const std::u16string_view title = Line(m.text, kLinePanelTitles + 2 * i);
        const int tx = english ? t.enX : t.jpX, ty = english ? t.enY : t.jpY;
        const int width = GlowText(s, tx, ty, half, 255, 64, FONT_AA_54, title);
        if (english) continue;
        const std::u16string_view subtitle = Line(m.text, kLinePanelTitles + 2 * i + 1);
        // Centres the subtitle under the title, using the width the title's draw returned: a title
        // 200 wide and a subtitle 120 wide give 28 + 100 - 60 = 68. The 28 matches jpX in the
        // table.
        const int sx = 28 + width / 2 - plat::GetStringWidth(subtitle, s.fonts[FONT_AA_26]) / 2;
        GlowText(s, sx, ty + 54, half, 255, 64, FONT_AA_26, subtitle);
    }

    // Timed by statusFrame, so the portrait's entrance plays again for each newly chosen slot,
    // while the panels below move only during the opening.
    p.DrawPortraitWithShadow(1344, 1080, id, 1.0, m.statusFrame, 0);

    // The four panels slide in one after another during the opening.
    const auto panelX = [&](int d, int shift, int fixed) {
        // The eased distance less the shift has to end at the fixed position, or the panel would
        // jump: 640 - 484 = 156 and 640 - 436 = 204. The latest panels start at 4 and take 16
        // frames, which again ends at frame 20.
        return opening ? EaseOut(640, 16, 4, int64_t{f} - d) - shift : fixed;
    };
    // Each panel gains 25 a frame after its delay. With a delay of 4, frame 10 gives 150 and frame
    // 15 is clamped to 255; before the delay the negative product is clamped to 0.
    const auto panelAlpha = [&](int d) { return opening ? std::clamp((f - d) * 25, 0, 255) : 255; };
    p.DrawEquipmentSlots(panelX(0, 484, 156), 366, id, c.r, c.g, c.b, c.hue, panelAlpha(0));
    p.DrawStatTable(panelX(2, 484, 156), 578, id, c.r, c.g, c.b, c.hue, panelAlpha(2));
    p.DrawResistances(panelX(4, 484, 156), 790, id, c.r, c.g, c.b, panelAlpha(4));
    p.DrawRegenRates(panelX(4, 436, 204), 990, id, c.r, c.g, c.b, panelAlpha(4));

    // Bond block at the right edge.
    Blend(plat::kBlendMul, 128 * tmpAlpha, kWhiteTint);
    s.DrawImageStretched(1640, 360, 1920, 400, img[IMG_GRADATION_LEFT], 1, 0);
    Blend(plat::kBlendAlpha, 200 * tmpAlpha, kWhiteTint);
    s.DrawImageStretched(1920, 400, 1640, 410, img[IMG_BAND_SHADOW_GRADATION], 1, 0);
    ResetDrawState();
    const std::u16string_view bondWord = Line(p.text, kPartyLineBond);
    // Right-aligned by taking the measured width off the right edge, so the word and the number
    // below grow leftwards.
    GlowText(s, 1908 - plat::GetStringWidth(bondWord, s.fonts[FONT_AA_36]), 362, half, 255, 64, FONT_AA_36, bondWord);
    TextBuffer<32> bond;
    bond.AppendInt(ch.bond);
    GlowText(s, 1914 - plat::GetStringWidth(bond.View(), s.fonts[FONT_AA_36]), 408, half, 255, 64, FONT_AA_36,
             bond.View());

    p.DrawBoostCounts(460, id, c.r, c.g, c.b, c.hue, 255, m.statusState - kOpening, f);
    p.DrawBaseStats(0, 710, id, c.r, c.g, c.b, 255, m.statusFrame, 0);
}

// An empty or invalid slot gives id 0 and a null character. The background, sparks, bands, title
// and formation map are still drawn then, in the menu's colour, and the character's block and
// profile are left out.
void DrawDetail(CMenu& m) {
    CGameSystem& s = *m.system;
    const int f = s.frameCounter;
    const bool opening = m.statusState == kOpening;
    // The slot is checked against the range before it indexes the formation, and zero stands for
    // nobody.
    const int id = m.party && m.slotCursor >= 0 && m.slotCursor < kSlotCount ? m.party->formation[m.slotCursor] : 0;
    const CCharacter* ch = id >= 1 && m.party ? m.party->Character(id) : nullptr;

    // The menu's own colour unless the slot's character has one (the lookup leaves it untouched otherwise).
    AttributeColor colour{m.themeColor[0], m.themeColor[1], m.themeColor[2], m.themeColor[3]};
    if (ch) m.party->GetCharacterColor(colour, id);
    const Colour c{colour.red, colour.green, colour.blue, colour.hue};

    DrawBackground(m, c, opening, f);
    DrawRisingSparks(s, c);
    DrawRingsAndBands(s, c, opening, f);
    if (ch) DrawCharacter(m, id, *ch, c, opening, f);

    // Screen title and bar, drawn for an empty slot too.
    const std::u16string_view title = Line(m.text, kLineScreenTitle);
    GlowText(s, 1912 - plat::GetStringWidth(title, s.fonts[FONT_AA_88]), 964, c, 255, 64, FONT_AA_88, title);
    // The bar's right edge is fixed and its left edge runs from 1912 to 8 during the opening: 1912
    // - 1904 = 8, the settled value.
    const int barLeft = opening ? 1912 - EaseOut(1904, kOpeningFrames, 3, f) : 8;
    plat::DrawBox(barLeft, 1048, 1912, 1072, Packed(c), true);
    uidraw::DrawRightAligned(1908, 1048, Line(m.text, kLineBarText), kWhite, s.fonts[FONT_AA_26]);

    if (m.party) m.party->DrawFormationMap(1752, 8, m.slotCursor, c.r, c.g, c.b, 255);
    // Drawn last so that it covers the whole detail page, which is still painted beneath it each
    // frame.
    if (m.statusState == kProfile && ch) {
        m.party->DrawCharacterIntro(id, m.panelFrames[0], 0);
        // The sparks stay in front of the profile.
        s.DrawSceneParticles(50, 50);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// Asked on opening the detail and again before the profile, because Left and Right on the detail
// page also stop at empty slots.
bool HoldsCharacter(const CMenu& m, int slot) {
    return m.party && slot >= 0 && slot < kSlotCount && m.party->formation[slot] >= 1;
}

} // namespace status_screen

void CMenu::DrawStatus() {
    using namespace status_screen;
    if (statusState == kList) {
        DrawScreenFrame();
        if (party)
            party->DrawSlotCursor(940, themeColor[0], themeColor[1], themeColor[2], slotCursor, 0, statusFrame, 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    } else if (statusState == kOpening || statusState == kDetail || statusState == kProfile) {
        DrawDetail(*this);
    }
}

void CMenu::UpdateStatus() {
    using namespace status_screen;
    CGameSystem& s = *system;
    // Counts frames since the last reset, which comes with a change of slot on the detail page or
    // on moving between it and the list. It saturates, so a screen left open does not wrap to a
    // negative time.
    statusFrame = AddSaturate(statusFrame, 1);

    if (statusState == kList) {
        cursorFrame = AddSaturate(cursorFrame, 1);
        if (s.IsTriggered(BUTTON_OK)) {
            if (!HoldsCharacter(*this, slotCursor)) {
                s.PlaySystemSe(SE_ERROR);
                return;
            }
            // Has to restart here: the opening's animations are timed by it, and its end is
            // recognised by the counter reaching exactly kOpeningFrames.
            s.frameCounter = 0;
            statusState = kOpening;
            statusFrame = 0;
            s.ClearOverlayParticles();
            s.ClearSceneParticles();
            // The detail draws over the list as it looks now: captured and blurred once, here.
            const int capture = s.workScreens[SCREEN_CAPTURE2];
            plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, capture);
            // The blur reads the capture, so it has to follow the copy above. The sharp copy is
            // kept, as the opening shows it beneath the blurred one.
            plat::FilterGauss(capture, s.workScreens[SCREEN_CAPTURE2_BLUR], 32, 4800);
            s.PlaySystemSe(SE_DECISION);
        } else if (s.IsTriggered(BUTTON_CANCEL)) {
            screen = MENU_BAR;
            s.frameCounter = 0;
            statusFrame = 0;
            slotCursor = 0;
            s.PlaySystemSe(SE_CANCEL);
        } else {
            s.MoveFormationCursor(slotCursor, statusFrame);
        }
        return;
    }

    if (statusState == kOpening || statusState == kDetail) {
        // Input is already accepted while the opening runs. OK then leads to the profile, which
        // returns to kDetail, so an opening cut short this way is not resumed.
        if (statusState == kOpening && s.frameCounter == kOpeningFrames) {
            statusState = kDetail;
            s.frameCounter = 0;
        }
        if (s.IsTriggered(BUTTON_RIGHT)) {
            // Wraps from slot 11 to 0, and a cursor outside the range also comes back to 0. Empty
            // slots are not skipped.
            slotCursor = slotCursor >= kLastSlot || slotCursor < 0 ? 0 : slotCursor + 1;
            // Restarting the frame count makes the name block and portrait enter again for the new
            // slot.
            statusFrame = 0;
            s.PlaySystemSe(SE_SELECT);
        } else if (s.IsTriggered(BUTTON_LEFT)) {
            // The mirror case: from slot 0, or from outside the range, Left goes to slot 11.
            slotCursor = slotCursor <= 0 || slotCursor > kLastSlot ? kLastSlot : slotCursor - 1;
            statusFrame = 0;
            s.PlaySystemSe(SE_SELECT);
        } else if (s.IsTriggered(BUTTON_CANCEL)) {
            // The slot cursor is left alone, so the list comes back with the last viewed slot
            // selected.
            statusState = kList;
            s.frameCounter = 0;
            statusFrame = 0;
            s.ClearSceneParticles();
            s.PlaySystemSe(SE_CANCEL);
        } else if (s.IsTriggered(BUTTON_OK)) {
            if (!HoldsCharacter(*this, slotCursor)) {
                s.PlaySystemSe(SE_ERROR);
                return;
            }
            statusState = kProfile;
            // The profile has its own frame count, passed to DrawCharacterIntro, so that it starts
            // from zero at each opening.
            panelFrames[0] = 0;
            s.PlaySystemSe(SE_DECISION);
        }
        return;
    }

    if (statusState == kProfile) {
        panelFrames[0] = AddSaturate(panelFrames[0], 1);
        // Both buttons close the profile, and back to the settled detail page, so the opening does
        // not play again.
        if (s.IsTriggered(BUTTON_OK) || s.IsTriggered(BUTTON_CANCEL)) {
            statusState = kDetail;
            panelFrames[0] = 0;
            // The next profile starts at the top of its commentary.
            if (town) {
                town->textScrollMax = 0;
                town->textScroll = 0;
            }
            s.PlaySystemSe(SE_CANCEL);
        }
    }
}
