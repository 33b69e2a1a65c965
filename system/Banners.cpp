// Announcement widgets in coloured bands: the full-width banner and the two-line captions that slide out from an
// anchor. Drawn every frame by their callers, so they measure and format on the stack only.
#include "system/CGameSystem.h"

#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr double kDegree = 0.01745329;
constexpr uint32_t kWhite = 0xFFFFFF;

int Saturate(int64_t v) {
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
}

// Truncation toward zero, saturated: blend parameters come from products with caller-given frame numbers.
int Trunc(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return static_cast<int>(v);
}

int Add(int a, int64_t b) {
    return Saturate(a + b);
}

// The text up to its end, a zero or a carriage return.
std::u16string_view LineOf(std::u16string_view text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == 0 || text[i] == u'\r') return text.substr(0, i);
    return text;
}

// "%s %d" of a label and a level, cut at the buffer's size.
class LabelAndNumber {
public:
    LabelAndNumber(std::u16string_view label, int value) {
        const size_t n = std::min(label.size(), kCapacity - 16);
        std::copy_n(label.data(), n, buf_);
        len_ = n;
        buf_[len_++] = u' ';
        char16_t digits[16];
        size_t d = 0;
        int64_t v = value;
        const bool negative = v < 0;
        if (negative) v = -v;
        do {
            digits[d++] = static_cast<char16_t>(u'0' + v % 10);
            v /= 10;
        } while (v != 0);
        if (negative) buf_[len_++] = u'-';
        while (d > 0)
            buf_[len_++] = digits[--d];
    }
    std::u16string_view View() const { return {buf_, len_}; }
    // The number alone ("%d").
    std::u16string_view Number(size_t labelLength) const {
        const size_t skip = std::min(labelLength, kCapacity - 16) + 1;
        return View().substr(skip);
    }

private:
    static constexpr size_t kCapacity = 1024;
    char16_t buf_[kCapacity];
    size_t len_ = 0;
};

// Nominal line heights of the caption fonts (the two captions disagree on the largest ones).
int CaptionHeight(const CGameSystem& s, int font) {
    if (font == s.fonts[FONT_AA_26]) return 26;
    if (font == s.fonts[FONT_AA_36]) return 36;
    if (font == s.fonts[FONT_AA_54]) return 51;
    if (font == s.fonts[FONT_AA_88]) return 84;
    if (font == s.fonts[FONT_AA_144]) return 138;
    return 20;
}

int CharacterCaptionHeight(const CGameSystem& s, int font) {
    if (font == s.fonts[FONT_AA_26]) return 26;
    if (font == s.fonts[FONT_AA_36]) return 36;
    if (font == s.fonts[FONT_AA_54]) return 54;
    if (font == s.fonts[FONT_AA_88]) return 88;
    return 20;
}

} // namespace

void CGameSystem::DrawBanner(int x, int y, int t, int red, int green, int blue, int alpha, std::u16string_view text) {
    const double a = std::min(alpha, 255) / 255.0;
    const auto scaled = [a](int k) { return Trunc(k * a); };
    const int H = Tween(150, 10, TWEEN_EASE_OUT, 4.0, t);
    const int W = Tween(1920, 10, TWEEN_EASE_OUT, 3.0, t);
    const int top = Add(y, -75);
    const int bottom = Add(top, H);
    const uint32_t colour = plat::GetColour(red, green, blue);

    plat::SetDrawBlendMode(plat::kBlendAlpha, std::min(Trunc(12.0 * t * a), scaled(150)));
    plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, 0, true);

    plat::SetDrawBright(red, green, blue);
    plat::SetDrawBlendMode(plat::kBlendAlpha, scaled(200));
    plat::DrawBox(0, top, W, bottom, colour, true);

    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendMul, scaled(255));
    DrawImageStretched(0, bottom, W, Add(bottom, 7), systemImages[IMG_GRADATION_DOWN], 1, 0);

    const double ringScale = TweenReal(0.9, 10, TWEEN_EASE_OUT, 4.0, t);
    const double ringAngle = t < 10 ? (9.0 * t - 90) * kDegree : 0.0;
    plat::SetDrawBright(red, green, blue);
    plat::SetDrawBlendMode(plat::kBlendAlpha, scaled(255));
    DrawRotatedImage(x, y, ringScale, ringAngle, systemImages[IMG_RECT_ORNAMENT1], 1, 0, 0);
    plat::SetDrawBright(255, 255, 255);
    DrawRotatedImage(x, y, ringScale, ringAngle, systemImages[IMG_RECT_ORNAMENT2], 1, 0, 0);

    const double glowScale = TweenReal(0.9, 10, TWEEN_EASE_OUT, 2.0, t);
    plat::SetDrawBright(red, green, blue);
    plat::SetDrawBlendMode(plat::kBlendAdd, scaled(255));
    DrawRotatedImage(x, y, glowScale, 0.0, systemImages[IMG_ALERT1], 1, 0, 0);
    plat::SetDrawBright(255, 255, 255);
    DrawRotatedImage(x, y, glowScale, 0.0, systemImages[IMG_ALERT2], 1, 0, 0);

    plat::SetDrawBlendMode(plat::kBlendAlpha, scaled(255));
    DrawTextLines(Add(x, 200), Saturate(y - int64_t{15} * CountTextLines(text)), kWhite, 1, fonts[FONT_EDGE_26], text);

    plat::SetDrawBlendMode(plat::kBlendNone, 0);
}

int CGameSystem::DrawCaptionPair(int x, int y, int side, int t, int red, int green, int blue, int alpha, int shade,
                                 int font1, std::u16string_view text1, int font2, std::u16string_view text2) {
    const double a = std::min(alpha, 255) / 255.0;
    const int opaque = Trunc(255 * a);
    const std::u16string_view line1 = LineOf(text1), line2 = LineOf(text2);
    const int w1 = plat::GetStringWidth(line1, font1);
    const int w2 = plat::GetStringWidth(line2, font2);
    const int B = Add(std::max(w1, w2), 8);
    const int h1 = CaptionHeight(*this, font1), h2 = CaptionHeight(*this, font2);
    const int L = Tween(B, 10, TWEEN_EASE_OUT, 3.0, t);
    const bool left = side == 3;
    const int bandLeft = left ? Add(x, -int64_t{L}) : x;
    const int bandRight = left ? x : Add(x, L);
    const int row1 = Add(y, int64_t{h1} + 2);
    const int row2 = Add(y, int64_t{h1} + h2 + 4);

    FillBox(bandLeft, y, bandRight, row1, plat::GetColour(red / 2, green / 2, blue / 2), plat::kBlendMul,
            Saturate(int64_t{opaque} * shade / 255));
    DrawGlowText(left ? Add(x, -int64_t{w1} - 4) : x, Add(y, 1), kWhite, red, green, blue, 256, opaque, Trunc(48 * a),
                 font1, line1);
    FillBox(bandLeft, row1, bandRight, row2, plat::GetColour(red, green, blue), plat::kBlendAlpha, opaque);
    plat::SetDrawBlendMode(plat::kBlendAlpha, opaque);
    plat::DrawString(left ? Add(x, -int64_t{w2} - 4) : Add(x, 4), Add(y, int64_t{h1} + 4), line2, kWhite, font2);

    plat::SetDrawBlendMode(plat::kBlendNone, 0);
    plat::SetDrawBright(255, 255, 255);
    return B;
}

int CGameSystem::DrawCharacterCaption(int x, int y, int side, int t, int character, int red, int green, int blue,
                                      int alpha, int shade, int fontLevel, int fontName, int fontClass) {
    if (!party || character < 0 || character >= CHARACTER_COUNT || !party->characters[character]) return 0;
    const CCharacter& c = *party->characters[character];
    const double a = std::min(alpha, 255) / 255.0;
    const int opaque = Trunc(255 * a);
    const int silhouette = Trunc(48 * a);

    const std::u16string_view label = LineOf(party->text.Get(40));
    const std::u16string_view fullName = c.fullName ? LineOf(*c.fullName) : std::u16string_view();
    const std::u16string_view className = c.className ? LineOf(*c.className) : std::u16string_view();
    const LabelAndNumber head(label, c.level);
    const int wHead = plat::GetStringWidth(head.View(), fontLevel);
    const int wLabel = plat::GetStringWidth(label, fontLevel);
    const int wNum = plat::GetStringWidth(head.Number(label.size()), fontLevel);
    const int wName = plat::GetStringWidth(fullName, fontName);
    const int wClass = plat::GetStringWidth(className, fontClass);
    const int line1 = Saturate(int64_t{wHead} + wName + 16);
    const int B = Add(std::max(line1, wClass), 8);

    const int hLv = CharacterCaptionHeight(*this, fontLevel);
    const int hName = CharacterCaptionHeight(*this, fontName);
    const int hClass = CharacterCaptionHeight(*this, fontClass);
    const int L = Tween(B, 10, TWEEN_EASE_OUT, 3.0, t);
    const bool left = side == 3;
    const int bandLeft = left ? Add(x, -int64_t{L}) : x;
    const int bandRight = left ? x : Add(x, L);
    const int s = left ? Saturate(int64_t{x} - line1 - 4) : Add(x, 4);
    const int levelY = Saturate(int64_t{y} + 1 + hName - hLv);
    const int row1 = Add(y, int64_t{hName} + 2);

    FillBox(bandLeft, y, bandRight, row1, plat::GetColour(red / 2, green / 2, blue / 2), plat::kBlendMul,
            Saturate(int64_t{opaque} * shade / 255));
    DrawGlowText(s, levelY, kWhite, red, green, blue, 128, opaque, silhouette, fontLevel, label);
    const int numberX = Saturate(int64_t{s} + wLabel + 8);
    DrawGlowNumber(numberX, levelY, kWhite, red, green, blue, 128, opaque, silhouette, fontLevel, c.level);
    DrawGlowText(Saturate(int64_t{numberX} + wNum + 16 - 2), Add(y, 1), kWhite, red, green, blue, 256, opaque,
                 silhouette, fontName, fullName);
    FillBox(bandLeft, row1, bandRight, Add(y, int64_t{hName} + hClass + 4), plat::GetColour(red, green, blue),
            plat::kBlendAlpha, opaque);
    plat::SetDrawBlendMode(plat::kBlendAlpha, opaque);
    plat::DrawString(left ? Add(x, -int64_t{wClass} - 4) : Add(x, 4), Add(y, int64_t{hName} + 4), className, kWhite,
                     fontClass);

    plat::SetDrawBlendMode(plat::kBlendNone, 0);
    plat::SetDrawBright(255, 255, 255);
    return B;
}
