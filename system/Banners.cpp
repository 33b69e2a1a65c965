// Announcement widgets in coloured bands: the full-width banner and the two-line captions that slide out from an
// anchor. Drawn every frame by their callers, so they measure and format on the stack only.
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"

#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <cstdint>

namespace {

using angles::kDegree;
using uidraw::kWhite;

// Nominal line heights of the caption fonts (the two captions disagree on the largest ones).
int CaptionHeight(const CGameSystem& s, int font) {
    // Fonts are told apart by their handles, so a font outside this list, an edge font included,
    // counts as 20 tall whatever its real size.
    if (font == s.fonts[FONT_AA_26]) return 26;
    if (font == s.fonts[FONT_AA_36]) return 36;
    if (font == s.fonts[FONT_AA_54]) return 51;
    if (font == s.fonts[FONT_AA_88]) return 84;
    if (font == s.fonts[FONT_AA_144]) return 138;
    return 20;
}

// Differs from CaptionHeight in taking 54 and 88 at full size and in having no entry for
// FONT_AA_144, which falls to 20 here.
int CharacterCaptionHeight(const CGameSystem& s, int font) {
    if (font == s.fonts[FONT_AA_26]) return 26;
    if (font == s.fonts[FONT_AA_36]) return 36;
    if (font == s.fonts[FONT_AA_54]) return 54;
    if (font == s.fonts[FONT_AA_88]) return 88;
    return 20;
}

} // namespace

// Paints from back to front: screen dimming, band, strip below it, turning ornament, additive
// glow, text. The order matters, as each layer covers or blends with what is already there.
void CGameSystem::DrawBanner(int x, int y, int t, int red, int green, int blue, int alpha, std::u16string_view text) {
    const double a = std::min(alpha, 255) / 255.0;
    const auto scaled = [a](int k) { return TruncSaturate(k * a); };
    const int H = Tween(150, 10, TWEEN_EASE_OUT, 4.0, t);
    const int W = Tween(1920, 10, TWEEN_EASE_OUT, 3.0, t);
    // The top edge is fixed and only the bottom moves, so the band opens downwards. At its full
    // height of 150 it is centred on y: for y = 540 it spans 465 to 615.
    const int top = AddSaturate(y, -75);
    const int bottom = AddSaturate(top, H);
    const uint32_t colour = plat::GetColour(red, green, blue);

    // The dimming grows by 12 a frame at full alpha: 144 at t = 12, then the cap of 150 from t =
    // 13. Both terms carry a, so a falling alpha also lifts the dimming.
    plat::SetDrawBlendMode(plat::kBlendAlpha, std::min(TruncSaturate(12.0 * t * a), scaled(150)));
    plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, 0, true);

    plat::SetDrawBright(red, green, blue);
    plat::SetDrawBlendMode(plat::kBlendAlpha, scaled(200));
    plat::DrawBox(0, top, W, bottom, colour, true);

    // The tint set for the band has to go before the strip is drawn, or it would colour the
    // gradation as well.
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendMul, scaled(255));
    DrawImageStretched(0, bottom, W, AddSaturate(bottom, 7), systemImages[IMG_GRADATION_DOWN], 1, 0);

    const double ringScale = TweenReal(0.9, 10, TWEEN_EASE_OUT, 4.0, t);
    // Turns from -90 degrees at t = 0 through -45 at t = 5 to 0 at t = 10. Without the test on t
    // the ring would go on turning by 9 degrees a frame.
    const double ringAngle = t < 10 ? (9.0 * t - 90) * kDegree : 0.0;
    plat::SetDrawBright(red, green, blue);
    plat::SetDrawBlendMode(plat::kBlendAlpha, scaled(255));
    // Two images at one place, scale and angle: the first takes the banner's colour, the second is
    // drawn over it untinted.
    DrawRotatedImage(x, y, ringScale, ringAngle, systemImages[IMG_RECT_ORNAMENT1], 1, 0, 0);
    plat::SetDrawBright(255, 255, 255);
    DrawRotatedImage(x, y, ringScale, ringAngle, systemImages[IMG_RECT_ORNAMENT2], 1, 0, 0);

    // Same end scale and duration as the ring but exponent 2 instead of 4, so the two grow along
    // different curves.
    const double glowScale = TweenReal(0.9, 10, TWEEN_EASE_OUT, 2.0, t);
    plat::SetDrawBright(red, green, blue);
    plat::SetDrawBlendMode(plat::kBlendAdd, scaled(255));
    DrawRotatedImage(x, y, glowScale, 0.0, systemImages[IMG_ALERT1], 1, 0, 0);
    plat::SetDrawBright(255, 255, 255);
    DrawRotatedImage(x, y, glowScale, 0.0, systemImages[IMG_ALERT2], 1, 0, 0);

    plat::SetDrawBlendMode(plat::kBlendAlpha, scaled(255));
    // Each line lifts the start by 15 pixels, so three lines begin 45 above y and the block stays
    // about centred. The product is taken in 64 bits and saturated afterwards.
    DrawTextLines(AddSaturate(x, 200), SaturateInt(y - int64_t{15} * CountTextLines(text)), kWhite, 1,
                  fonts[FONT_EDGE_26], text);

    plat::SetDrawBlendMode(plat::kBlendNone, 0);
}

// Widths are measured first, then the bands and texts are laid out from them. Only the bands
// follow t: the texts stand at their final place from the first frame, and the result is the full
// width even while the bands still slide.
int CGameSystem::DrawCaptionPair(int x, int y, int side, int t, int red, int green, int blue, int alpha, int shade,
                                 int font1, std::u16string_view text1, int font2, std::u16string_view text2) {
    const double a = std::min(alpha, 255) / 255.0;
    const int opaque = TruncSaturate(255 * a);
    const std::u16string_view line1 = TextOf(text1), line2 = TextOf(text2);
    const int w1 = plat::GetStringWidth(line1, font1);
    const int w2 = plat::GetStringWidth(line2, font2);
    const int B = AddSaturate(std::max(w1, w2), 8);
    const int h1 = CaptionHeight(*this, font1), h2 = CaptionHeight(*this, font2);
    const int L = Tween(B, 10, TWEEN_EASE_OUT, 3.0, t);
    const bool left = side == 3;
    // The edge at x never moves; the other one travels away from it by L. Widening L before
    // negating it keeps the sign change from overflowing.
    const int bandLeft = left ? AddSaturate(x, -int64_t{L}) : x;
    const int bandRight = left ? x : AddSaturate(x, L);
    // With heights 26 and 36 the first band ends at y + 28 and the second at y + 66, two pixels of
    // margin for each row.
    const int row1 = AddSaturate(y, int64_t{h1} + 2);
    const int row2 = AddSaturate(y, int64_t{h1} + h2 + 4);

    // The upper band multiplies at half the colour, and shade scales its strength: opaque 200 with
    // shade 128 gives 100.
    FillBox(bandLeft, y, bandRight, row1, plat::GetColour(red / 2, green / 2, blue / 2), plat::kBlendMul,
            SaturateInt(int64_t{opaque} * shade / 255));
    DrawGlowText(left ? AddSaturate(x, -int64_t{w1} - 4) : x, AddSaturate(y, 1), kWhite, red, green, blue, 256, opaque,
                 TruncSaturate(48 * a), font1, line1);
    FillBox(bandLeft, row1, bandRight, row2, plat::GetColour(red, green, blue), plat::kBlendAlpha, opaque);
    // Set again for DrawString, which takes no blend arguments of its own.
    plat::SetDrawBlendMode(plat::kBlendAlpha, opaque);
    plat::DrawString(left ? AddSaturate(x, -int64_t{w2} - 4) : AddSaturate(x, 4), AddSaturate(y, int64_t{h1} + 4),
                     line2, kWhite, font2);

    plat::SetDrawBlendMode(plat::kBlendNone, 0);
    plat::SetDrawBright(255, 255, 255);
    return B;
}

// Lays out like DrawCaptionPair, but the upper row has three separately drawn pieces: label,
// number and name. The checks come before any drawing call, so a return of 0 leaves the draw state
// as it was.
int CGameSystem::DrawCharacterCaption(int x, int y, int side, int t, int character, int red, int green, int blue,
                                      int alpha, int shade, int fontLevel, int fontName, int fontClass) {
    if (!party || character < 0 || character >= CHARACTER_COUNT || !party->characters[character]) return 0;
    const CCharacter& c = *party->characters[character];
    const double a = std::min(alpha, 255) / 255.0;
    const int opaque = TruncSaturate(255 * a);
    const int silhouette = TruncSaturate(48 * a);

    const std::u16string_view label = TextOf(party->text.Get(40));
    // A record without a full name or class name gives an empty text; its band is still drawn.
    const std::u16string_view fullName = c.fullName ? TextOf(*c.fullName) : std::u16string_view();
    const std::u16string_view className = c.className ? TextOf(*c.className) : std::u16string_view();
    // "%s %d" of the label and the level; the label is cut first so that the number always fits.
    TextBuffer<1024> head;
    // The 16 characters held back cover the space and the longest 32-bit number, -2147483648,
    // which takes 11.
    head.Append(SafePrefix(label, head.kCapacity - 16)).Append(u" ");
    // Remembers where the digits begin, so that they can be measured alone without being formatted
    // again.
    const size_t numberStart = head.View().size();
    head.AppendInt(c.level);
    const int wHead = plat::GetStringWidth(head.View(), fontLevel);
    const int wLabel = plat::GetStringWidth(label, fontLevel);
    const int wNum = plat::GetStringWidth(head.View().substr(numberStart), fontLevel);
    const int wName = plat::GetStringWidth(fullName, fontName);
    const int wClass = plat::GetStringWidth(className, fontClass);
    const int line1 = SaturateInt(int64_t{wHead} + wName + 16);
    const int B = AddSaturate(std::max(line1, wClass), 8);

    const int hLv = CharacterCaptionHeight(*this, fontLevel);
    const int hName = CharacterCaptionHeight(*this, fontName);
    const int hClass = CharacterCaptionHeight(*this, fontClass);
    const int L = Tween(B, 10, TWEEN_EASE_OUT, 3.0, t);
    const bool left = side == 3;
    const int bandLeft = left ? AddSaturate(x, -int64_t{L}) : x;
    const int bandRight = left ? x : AddSaturate(x, L);
    // On the left side the whole row is shifted back by its width, so the pieces run from s to the
    // right on both sides.
    const int s = left ? SaturateInt(int64_t{x} - line1 - 4) : AddSaturate(x, 4);
    // Lines up the bottoms of level and name: with heights 26 and 54 the level starts at y + 29,
    // and both end at y + 55.
    const int levelY = SaturateInt(int64_t{y} + 1 + hName - hLv);
    const int row1 = AddSaturate(y, int64_t{hName} + 2);

    FillBox(bandLeft, y, bandRight, row1, plat::GetColour(red / 2, green / 2, blue / 2), plat::kBlendMul,
            SaturateInt(int64_t{opaque} * shade / 255));
    DrawGlowText(s, levelY, kWhite, red, green, blue, 128, opaque, silhouette, fontLevel, label);
    // The pieces are chained by their widths: s = 100, label 30 and number 20 put the number at
    // 138 and the name at 172.
    const int numberX = SaturateInt(int64_t{s} + wLabel + 8);
    DrawGlowNumber(numberX, levelY, kWhite, red, green, blue, 128, opaque, silhouette, fontLevel, c.level);
    DrawGlowText(SaturateInt(int64_t{numberX} + wNum + 16 - 2), AddSaturate(y, 1), kWhite, red, green, blue, 256,
                 opaque, silhouette, fontName, fullName);
    // Starts exactly where the upper band ends, so the two neither overlap nor leave a gap.
    FillBox(bandLeft, row1, bandRight, AddSaturate(y, int64_t{hName} + hClass + 4), plat::GetColour(red, green, blue),
            plat::kBlendAlpha, opaque);
    plat::SetDrawBlendMode(plat::kBlendAlpha, opaque);
    plat::DrawString(left ? AddSaturate(x, -int64_t{wClass} - 4) : AddSaturate(x, 4),
                     AddSaturate(y, int64_t{hName} + 4), className, kWhite, fontClass);

    plat::SetDrawBlendMode(plat::kBlendNone, 0);
    plat::SetDrawBright(255, 255, 255);
    return B;
}
