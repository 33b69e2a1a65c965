// Multi-line text: "@"-separated lines drawn plainly, centred, slanted or along a direction, colon fields, word wrap,
// and the measurements panels size themselves with before drawing.
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include "platform/plat.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

// Callers keep texts under these sizes; anything longer is cut, never read or copied past the cut.
constexpr size_t kShortLimit = 995; // the plain "@" and colon forms
constexpr size_t kLongLimit = 9995; // every other form
constexpr size_t kWrapCapacity = 9999;

constexpr char16_t kLineMark = u'@';
constexpr char16_t kColon = u':';

// The text up to its end, a zero, a carriage return (when it ends the text) or the limit; a cut at the limit never
// keeps half of a surrogate pair.
std::u16string_view Clip(std::u16string_view text, size_t limit, bool stopAtReturn = true) {
    const size_t n = std::min(text.size(), limit);
    for (size_t i = 0; i < n; ++i)
        if (text[i] == 0 || (stopAtReturn && text[i] == u'\r')) return text.substr(0, i);
    return SafePrefix(text, n);
}

// A zero-terminated text as a view (measured up to the limit only).
std::u16string_view ClipCString(const char16_t* text, size_t limit) {
    size_t n = 0;
    while (n < limit && text[n] != 0 && text[n] != u'\r')
        ++n;
    return {text, n};
}

// Calls line(k, part) for each part of the text between marks; returns the number of parts (an empty text and a
// trailing mark still give a part).
template <typename F> int ForEachLine(std::u16string_view text, char16_t mark, F&& line) {
    int k = 0;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != mark) continue;
        line(k++, text.substr(start, i - start));
        start = i + 1;
    }
    line(k++, text.substr(start));
    return k;
}

int CountMarks(std::u16string_view text, char16_t mark) {
    // Counting goes past a carriage return, up to the terminating zero.
    const std::u16string_view t = Clip(text, kLongLimit, false);
    return 1 + static_cast<int>(std::count(t.begin(), t.end(), mark));
}

bool IsWrapBreak(char16_t c) {
    return c == u'\u3001' || c == u'\u3002' || c == u',' || c == u'.' || c == u' ' || c == u'\u3000';
}

struct WrapResult {
    int lines = 1;
    int lastWidth = 0;
    int widest = 0;
};

// The word wrap shared by drawing and measuring, so a panel sized by the measurements draws exactly the measured
// lines. Draws only when draw is set; measures every drawn part only when widest is wanted.
WrapResult Wrap(std::u16string_view text, int maxWidth, int breakFlag, int font, bool draw, int x, int y, int pitch,
                uint32_t colour, bool wantWidest) {
    // The line is copied: after a wrap at a break mark followed by "@" it is not one piece of the text.
    char16_t line[kWrapCapacity];
    size_t len = 0;
    size_t breakAt = 0;
    WrapResult r;
    auto view = [&](size_t n) { return std::u16string_view(line, n); };
    auto put = [&](size_t n) {
        if (draw) plat::DrawString(x, y, view(n), colour, font);
        if (wantWidest) r.widest = std::max(r.widest, plat::GetStringWidth(view(n), font));
    };
    auto wrap = [&] {
        ++r.lines;
        put(breakAt);
        std::memmove(line, line + breakAt, (len - breakAt) * sizeof(char16_t));
        len -= breakAt;
        breakAt = len;
        y += pitch;
    };
    auto finish = [&] {
        const int width = plat::GetStringWidth(view(len), font);
        if (draw) plat::DrawString(x, y, view(len), colour, font);
        r.lastWidth = width;
        r.widest = std::max(r.widest, width);
    };

    const std::u16string_view t = Clip(text, kWrapCapacity);
    for (size_t i = 0;; ++i) {
        if (i >= t.size()) {
            if (plat::GetStringWidth(view(len), font) > maxWidth) wrap();
            finish();
            return r;
        }
        const char16_t c = t[i];
        line[len++] = c;
        if (breakFlag >= 1 && IsWrapBreak(c)) {
            if (plat::GetStringWidth(view(len), font) > maxWidth) {
                wrap();
                if (i + 1 < t.size() && t[i + 1] == kLineMark) ++i;
            } else {
                breakAt = len;
            }
            continue;
        }
        if (c == kLineMark) {
            ++r.lines;
            put(len - 1);
            len = 0;
            breakAt = 0;
            y += pitch;
            continue;
        }
        if (i >= kLongLimit) {
            finish();
            return r;
        }
    }
}

} // namespace

int CGameSystem::FontLineHeight(int font) const {
    static constexpr struct {
        int slot, height;
    } kHeights[] = {{FONT_AA_14, 14},   {FONT_AA_20, 20},    {FONT_AA_26, 26},   {FONT_AA_36, 36},   {FONT_AA_54, 54},
                    {FONT_AA_88, 88},   {FONT_AA_100, 100},  {FONT_AA_120, 120}, {FONT_AA_144, 144}, {FONT_EDGE_14, 15},
                    {FONT_EDGE_12, 13}, {FONT_EDGE_20, 22},  {FONT_EDGE_26, 28}, {FONT_EDGE_36, 39}, {FONT_EDGE_54, 58},
                    {FONT_EDGE_88, 93}, {FONT_EDGE_144, 150}};
    for (const auto& h : kHeights)
        if (fonts[h.slot] == font) return h.height;
    return 28;
}

void CGameSystem::DrawTextLines(int x, int y, uint32_t colour, int gap, int font, std::u16string_view text) {
    const int pitch = FontLineHeight(font) + gap;
    ForEachLine(Clip(text, kShortLimit), kLineMark,
                [&](int k, std::u16string_view line) { plat::DrawString(x, y + k * pitch, line, colour, font); });
}

int CGameSystem::DrawTextLinesCounted(int x, int y, uint32_t colour, int gap, int font, std::u16string_view text) {
    const int pitch = FontLineHeight(font) + gap;
    return ForEachLine(Clip(text, kLongLimit), kLineMark, [&](int k, std::u16string_view line) {
        plat::DrawString(x, y + k * pitch, line, colour, font);
    });
}

void CGameSystem::DrawTextLinesCentred(int x, int y, uint32_t colour, int gap, int font, std::u16string_view text) {
    const int pitch = FontLineHeight(font) + gap;
    ForEachLine(Clip(text, kShortLimit), kLineMark, [&](int k, std::u16string_view line) {
        plat::DrawString(x - plat::GetStringWidth(line, font) / 2, y + k * pitch, line, colour, font);
    });
}

int CGameSystem::DrawSlantedTextLines(int x, int y, uint32_t colour, int step, int gap, int font,
                                      std::u16string_view text) {
    const int pitch = FontLineHeight(font) + gap;
    return ForEachLine(Clip(text, kLongLimit), kLineMark, [&](int k, std::u16string_view line) {
        plat::DrawString(x + k * step, y + k * pitch, line, colour, font);
    });
}

void CGameSystem::DrawTextLinesAlongAngle(int x, int y, uint32_t colour, int angle, int gap, int font,
                                          std::u16string_view text) {
    const int pitch = FontLineHeight(font) + gap;
    const double a = angle * angles::kDegree;
    const int dx = static_cast<int>(pitch * std::cos(a));
    const int dy = static_cast<int>(pitch * std::sin(a));
    ForEachLine(Clip(text, kShortLimit), kLineMark, [&](int, std::u16string_view line) {
        plat::DrawString(x, y, line, colour, font);
        x += dx;
        y += dy;
    });
}

int CGameSystem::DrawColonLines(int x, int y, uint32_t colour, int gap, int font, std::u16string_view text) {
    const int pitch = FontLineHeight(font) + gap;
    return ForEachLine(Clip(text, kShortLimit), kColon, [&](int k, std::u16string_view line) {
        plat::DrawString(x, y + k * pitch, line, colour, font);
    });
}

int CGameSystem::DrawWrappedText(int x, int y, int maxWidth, int breakFlag, uint32_t colour, int gap, int font,
                                 std::u16string_view text) {
    return Wrap(text, maxWidth, breakFlag, font, true, x, y, FontLineHeight(font) + gap, colour, false).lastWidth;
}

int CGameSystem::CountWrappedLines(int maxWidth, int font, std::u16string_view text) {
    return Wrap(text, maxWidth, 1, font, false, 0, 0, 0, 0, false).lines;
}

int CGameSystem::WrappedTextHeight(int maxWidth, int font, int gap, std::u16string_view text) {
    const int n = CountWrappedLines(maxWidth, font, text);
    return n * FontLineHeight(font) + gap * (n - 1);
}

int CGameSystem::MeasureWrappedLastLine(int maxWidth, int breakFlag, uint32_t, int, int font,
                                        std::u16string_view text) {
    return Wrap(text, maxWidth, breakFlag, font, false, 0, 0, 0, 0, false).lastWidth;
}

int CGameSystem::MeasureWrappedWidth(int maxWidth, int breakFlag, uint32_t, int, int font, std::u16string_view text) {
    return Wrap(text, maxWidth, breakFlag, font, false, 0, 0, 0, 0, true).widest;
}

int CGameSystem::CountTextLines(std::u16string_view text) {
    return CountMarks(text, kLineMark);
}

int CGameSystem::TextLinesHeight(int font, int gap, std::u16string_view text) const {
    const int n = CountTextLines(text);
    return n * FontLineHeight(font) + gap * (n - 1);
}

int CGameSystem::CountColonFields(std::u16string_view text) {
    return CountMarks(text, kColon);
}

int CGameSystem::MaxTextWidth(int font, std::initializer_list<const char16_t*> texts) {
    int widest = 0;
    int read = 0;
    for (const char16_t* text : texts) {
        if (read++ == 10) break;
        if (text) widest = std::max(widest, plat::GetStringWidth(ClipCString(text, kLongLimit), font));
    }
    return widest;
}
