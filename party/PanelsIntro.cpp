// The character introduction: a full-screen page about one character in its theme colour (portraits, name caption,
// scrollable commentary, base-value bars), preceded in join mode by a spinning ornament and overlaid by the join
// announcement. Drawn every frame by its caller; only the commentary's scroll offset persists (in the town).
#include "party/CParty.h"

#include "dungeon/CDungeon.h"
#include "party/CCharacter.h"
#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"
#include "town/CTown.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// Redraws a character's introduction page from scratch on each call, with its timing taken from
// the frame argument and the system's own counter. Input is handled first, moving the scroll
// offset within the limit stored by an earlier draw. The page is then painted back to front, and
// painting order does the clipping: commentary goes down before the opaque bands that hide its
// overflow, and captions and bars go on top of those bands. In join mode the page waits 30 frames
// behind the spinning ornament, then appears under the announcement and a white flash.
constexpr int kFullNameBase = 10000;
constexpr int kClassNameBase = 11100;
// Character ids are added to these bases. Class names have 100 lines before the commentary block
// begins, so an id of 100 or more would read into it.
constexpr int kCommentaryBase = 11200;
constexpr int kJoinTitleLine = 112, kJoinSubLine = 113;       // Party.tsv
constexpr int kProfileTitleLine = 107, kProfileSubLine = 108; // Party.tsv
// Counters of CGameSystem::held, which are not in button order.
constexpr int kHeldUp = 4, kHeldDown = 5;

using angles::kDegree;
using angles::kHalfTurn;
using uidraw::kWhite;
constexpr int kCommentaryTop = 156;
constexpr int kCommentaryWidth = 1104;
// The commentary shows through the window y 149..777.
constexpr int kWindowHeight = 594;

// k x t for blend amounts: any value is fine, the platform clamps it.
int Times(int k, int t) {
    // The product is formed in 64 bits first, because a long-running frame count could overflow an
    // int.
    return SaturateInt(int64_t{k} * t);
}
int Minus(int base, int k, int t) {
    // The result goes below zero once a fade is over: Minus(255, 5, 60) is -45.
    return SaturateInt(base - int64_t{k} * t);
}

} // namespace

void CParty::DrawCharacterIntro(int id, int frame, int mode) {
    // The range test comes before the lookup, so ids outside the playable characters draw nothing
    // and leave the scroll offset alone.
    const CCharacter* character = id >= 1 && id <= PLAYABLE_CHARACTER_COUNT ? Character(id) : nullptr;
    if (!system || !character) return;
    CGameSystem& s = *system;
    const int r = character->color[0], g = character->color[1], b = character->color[2];
    const uint32_t colour = plat::GetColour(r, g, b);
    const uint32_t half = plat::GetColour(r / 2, g / 2, b / 2);
    const bool join = mode == 1;
    // In join mode t is negative for the first 30 frames, which holds the page back; frame 30
    // gives t = 0.
    const int t = join ? AddSaturate(frame, -30) : frame;
    // This counter is independent of the frame argument. The sliding trapezoids and the title
    // image follow it, so a restarted frame does not by itself restart them.
    const int F = s.frameCounter;

    if (town) {
        // Moves 10 pixels per drawn frame, and Up wins when both are held. The lower limit for
        // Down is the one the previous draw stored, since the text height is measured further
        // below.
        if (s.held[kHeldUp] >= 1)
            town->textScroll = std::max(0, AddSaturate(town->textScroll, -10));
        else if (s.held[kHeldDown] >= 1)
            town->textScroll = std::min(AddSaturate(town->textScroll, 10), town->textScrollMax);
    }
    const int scroll = town ? town->textScroll : 0;

    if (t >= 0) {
        // The fade reaches full strength at t = 11, while shade stops at 150 from t = 10.
        const int fadeIn = Times(25, t);
        const int shade = std::min(Times(15, t), 150);
        plat::SetDrawBright(255, 255, 255);
        s.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, half, plat::kBlendAlpha, fadeIn);
        plat::SetDrawBright(r, g, b);
        plat::SetDrawBlendMode(plat::kBlendAlpha, fadeIn);
        s.DrawRotatedImage(1440, 540, 1.0, 0.0, s.systemImages[IMG_HALF_TONE_W1], 1, 0, 0);

        const int slide = CGameSystem::Tween(1920, 20, TWEEN_EASE_OUT, 3.0, F);
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendAlpha, 220);
        // The two trapezoids enter from opposite sides and come to rest centred at x = 2400 and x
        // = 300, both partly beyond the screen.
        s.DrawRotatedImage(4320 - slide, 540, 1.0, kHalfTurn, s.systemImages[IMG_TRAPEZOID], 1, 0, 1);
        s.DrawRotatedImage(slide - 1620, 540, 1.0, 0.0, s.systemImages[IMG_TRAPEZOID], 1, 0, 1);

        // A black multiplier reduces the enlarged portrait to a translucent silhouette behind the
        // real one.
        plat::SetDrawBright(0, 0, 0);
        plat::SetDrawBlendMode(plat::kBlendAlpha, shade);
        DrawPortrait(960, 1080, id, 1.5, 0);

        plat::SetDrawBright(r / 2, g / 2, b / 2);
        plat::SetDrawBlendMode(plat::kBlendMul, fadeIn);
        s.DrawImageStretched(0, 0, plat::kScreenWidth, plat::kScreenHeight, s.systemImages[IMG_GRADATION_W_DOWN], 1, 0);
        // The gradation has to be drawn between this call and its matching end call; later drawing
        // relies on the screen blend being closed again.
        s.BeginScreenBlend();
        plat::SetDrawBright(r, g, b);
        plat::SetDrawBlendMode(plat::kBlendAlpha, fadeIn);
        s.DrawImageStretched(0, 0, plat::kScreenWidth, plat::kScreenHeight, s.systemImages[IMG_GRADATION_W_UP], 1, 0);
        s.EndScreenBlend();

        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        s.DrawBoxGrid(12, 136, 12, 12, 3, 3, 3, r, g, b);
        plat::DrawBox(12, 184, 18, 1040, colour, true);
        plat::DrawBox(60, 136, 1908, 142, colour, true);

        DrawPortraitWithShadow(1440, 1080, id, 1.0, t, 0);

        // The commentary, then its window's frame drawn over whatever scrolled outside it.
        const std::u16string_view commentary = TextOf(text.Get(kCommentaryBase + id));
        const int font26 = s.fonts[FONT_EDGE_26];
        // Scrolling moves the text's start upwards: an offset of 40 places it at 116, partly
        // behind the upper band.
        const int top = AddSaturate(kCommentaryTop, -int64_t{scroll});
        int height = 0;
        // English is wrapped to the given width, other languages are drawn by their own lines.
        // Each branch must measure with the same font and spacing it draws with, or the scroll
        // limit no longer matches the text.
        if (s.language == LANG_ENGLISH) {
            s.DrawWrappedText(24, top, kCommentaryWidth, 1, kWhite, 4, font26, commentary);
            height = s.WrappedTextHeight(kCommentaryWidth, font26, 4, commentary);
        } else {
            s.DrawTextLines(24, top, kWhite, 1, font26, commentary);
            height = s.TextLinesHeight(font26, 1, commentary);
        }
        // A text 800 high can scroll by 206; one of 594 or less gives 0 and cannot scroll.
        const int scrollMax = std::max(0, height - kWindowHeight);
        if (town) town->textScrollMax = scrollMax;

        // These two fills must be opaque and come after the commentary, because nothing else cuts
        // it off at 149 and 777.
        s.FillBox(0, 0, 1920, 149, colour, plat::kBlendAlpha, 255);
        s.FillBox(0, 777, 1920, 1080, colour, plat::kBlendAlpha, 255);
        plat::SetDrawBright(r, g, b);
        plat::SetDrawBlendMode(plat::kBlendAdd, 255);
        s.DrawImageStretched(0, 0, 1920, 149, s.systemImages[IMG_GRADATION_W_LEFT], 1, 0);
        s.DrawImageStretched(0, 777, 1920, 1080, s.systemImages[IMG_GRADATION_W_LEFT], 1, 0);
        plat::SetDrawBright(255, 255, 255);
        s.FillBox(0, 0, 1920, 132, 0, plat::kBlendAlpha, shade);
        s.FillBox(0, 960, 1920, 1080, 0, plat::kBlendAlpha, shade);

        const int bob = s.AnimPhase(30) / 5;
        // An arrow shows where text remains: the upper one after leaving the start, the lower one
        // until the limit is reached.
        if (scroll != 0) s.DrawStatArrow(960, 155 - bob, 0, 0, 0.5, 0);
        if (scroll != scrollMax) s.DrawStatArrow(960, 768 + bob, 0, 2, 0.5, 0);

        // Caption and bars lie on the bands, so drawing them any earlier would let the fills cover
        // them.
        s.DrawCaptionPair(12, 12, 1, t, r, g, b, 255, 0, s.fonts[FONT_AA_88], TextOf(text.Get(kFullNameBase + id)),
                          s.fonts[FONT_AA_26], TextOf(text.Get(kClassNameBase + id)));
        DrawBaseStats(24, 786, id, r, g, b, 255, t, 1);

        plat::SetDrawBright(r, g, b);
        plat::SetDrawBlendMode(plat::kBlendAdd, std::min(Times(4, F), 48));
        s.DrawRotatedImage(1274, 71, 0.8, 0.0, s.dungeon ? s.dungeon->titleNameImage : 0, 1, 0, 1);
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendAlpha, std::min(Times(3, t), 100));
        // Repeats the main portrait at the same place and scale, faintly, over the bands that were
        // painted across it.
        DrawPortrait(1440, 1080, id, 1.0, 0);

        // The right edge stays at 1912 while the left one runs out to 12 within ten frames.
        s.FillBox(1912 - CGameSystem::Tween(1900, 10, TWEEN_EASE_OUT, 3.0, t), 1046, 1912, 1074, colour,
                  plat::kBlendNone, 255);
        s.DrawCaptionPair(1912, 960, 3, t, r, g, b, 255, 0, s.fonts[FONT_AA_88],
                          TextOf(text.Get(join ? kJoinTitleLine : kProfileTitleLine)), s.fonts[FONT_AA_26],
                          TextOf(text.Get(join ? kJoinSubLine : kProfileSubLine)));
    }

    if (join) {
        const int ring = s.systemImages[IMG_RECT_ORNAMENT1];
        plat::SetDrawBright(r, g, b);
        if (t < 0) {
            plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
            // The ornament turns 24 degrees per frame, from -720 at t = -30 to 0 at t = 0. Two
            // full turns thus end upright, at the scale of 2.5 where the still ring takes over and
            // fades.
            s.DrawRotatedImage(960, 540, CGameSystem::TweenReal(2.5, 30, TWEEN_EASE_IN, 4.0, AddSaturate(t, 30)),
                               static_cast<double>(t) * 24 * kDegree, ring, 1, 0, 1);
        } else {
            plat::SetDrawBlendMode(plat::kBlendAlpha, Minus(255, 5, t));
            s.DrawRotatedImage(960, 540, 2.5, 0.0, ring, 1, 0, 1);
        }

        // The announcement lasts 85 frames; by then the fades inside have reached zero, the latest
        // of them at t = 75.
        if (t >= 0 && t < 85) {
            const int burst = s.systemImages[IMG_RECT_ORNAMENT3];
            const int fading = Minus(255, 4, t);
            plat::SetDrawBright(255, 255, 255);
            plat::SetDrawBlendMode(plat::kBlendAdd, fading);
            s.DrawRotatedImage(960, 540, 3 + CGameSystem::TweenReal(1.0, 60, TWEEN_EASE_OUT, 2.0, t), 0.0, burst, 1, 0,
                               1);
            plat::SetDrawBright(r, g, b);
            plat::SetDrawBlendMode(plat::kBlendAdd, fading);
            s.DrawRotatedImage(960, 540, 3 + CGameSystem::TweenReal(3.6, 15, TWEEN_EASE_OUT, 3.0, t), 0.0, burst, 1, 0,
                               1);

            plat::SetDrawBright(255, 255, 255);
            // Starting at 500 holds the band at full strength until about t = 30, before it fades
            // out near t = 62.
            s.FillBox(0, 428, 1920, 636, plat::GetColour(r / 4, g / 4, b / 4), plat::kBlendAlpha, 500 - 8 * t);
            s.FillBox(128, 588, 1792, 594, colour, plat::kBlendAlpha, 500 - 8 * t);

            const std::u16string_view title = TextOf(text.Get(kJoinTitleLine));
            const int bigFont = s.fonts[FONT_AA_144];
            s.DrawGlowText(960 - plat::GetStringWidth(title, bigFont) / 2, 452, kWhite, r, g, b, 128, 450 - 6 * t,
                           150 - 2 * t, bigFont, title);
            const std::u16string_view sub = TextOf(text.Get(kJoinSubLine));
            const int subFont = s.fonts[FONT_AA_36];
            plat::SetDrawBright(255, 255, 255);
            plat::SetDrawBlendMode(plat::kBlendAlpha, 360 - 6 * t);
            plat::DrawString(960 - plat::GetStringWidth(sub, subFont) / 2, 596, sub, colour, subFont);
        }

        if (t >= 0) {
            plat::SetDrawBright(255, 255, 255);
            // The flash goes over page and announcement alike, and has faded by t = 60.
            s.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, kWhite, plat::kBlendAdd, Minus(180, 3, t));
        }
        // Testing for one exact value plays the sound once, provided the caller advances frame by
        // one per draw and does not skip 31.
        if (t == 1) s.PlaySystemSe(SE_FRIEND_JOIN);
    }

    // Runs even when neither the page nor the ornament was drawn, so the caller gets neutral
    // drawing state back.
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}
