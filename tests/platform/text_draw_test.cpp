// Text drawn on the GPU: placement against the CPU rendering, edge and body colours, blend state, vertical, rotated
// and scaled lines, the glyph atlas growing, and the draw log.
#include "platform/plat.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kNoto = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr double kPi = 3.14159265358979323846;

struct Box {
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    int count = 0;
    void Add(int x, int y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        ++count;
    }
    int Width() const { return count ? maxX - minX + 1 : 0; }
    int Height() const { return count ? maxY - minY + 1 : 0; }
};

// A pixel with ink on it.
bool Lit(const uint8_t* p);

class TextDraw : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::EnsurePlatform();
        registered_ = plat::AddFontFile(kNoto) == 0;
    }

    void SetUp() override {
        if (!registered_) GTEST_SKIP() << "fonts-noto-cjk is not installed";
        if (plat::IsNoRaster()) GTEST_SKIP() << "no pixels in no-raster mode";
        plat::GetDrawBlendMode(&mode_, &param_);
        plat::GetDrawBright(&r_, &g_, &b_);
        Target(kW, kH);
    }

    void TearDown() override {
        plat::SetDrawBlendMode(mode_, param_);
        plat::SetDrawBright(r_, g_, b_);
        plat::SetDrawTarget(plat::kBackScreen);
        plat::EnableDrawLog(false);
        for (int f : fonts_)
            plat::DeleteFont(f);
        if (screen_ > 0) plat::DeleteImage(screen_);
    }

    // An opaque black target, so a channel reads colour x coverage directly.
    void Target(int w, int h) {
        if (screen_ > 0) plat::DeleteImage(screen_);
        w_ = w;
        h_ = h;
        screen_ = plat::MakeScreen(w, h, false);
        ASSERT_GT(screen_, 0);
        ASSERT_EQ(plat::SetDrawTarget(screen_), 0);
        plat::ClearDrawScreen();
        plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
        plat::SetDrawBright(255, 255, 255);
    }

    int Font(int size, int type = plat::kFontTypeAa, int edge = 0) {
        const int f = plat::CreateFont(u"Noto Sans CJK JP", size, 5, type, edge);
        EXPECT_GT(f, 0);
        fonts_.push_back(f);
        return f;
    }

    void Pixel(int x, int y, uint8_t p[4]) const { ASSERT_EQ(plat::ReadPixel(screen_, x, y, p), 0); }

    Box Scan(const std::function<bool(const uint8_t*)>& want, int step = 1) const {
        Box b;
        for (int y = 0; y < h_; y += step)
            for (int x = 0; x < w_; x += step) {
                uint8_t p[4];
                Pixel(x, y, p);
                if (want(p)) b.Add(x, y);
            }
        return b;
    }

    // The ink of a text drawn as a line at (10, 10), then as a column at (100, 10).
    std::pair<Box, Box> LineAndColumn(std::u16string_view text, int font) const {
        plat::ClearDrawScreen();
        plat::DrawString(10, 10, text, 0xFFFFFF, font);
        const Box line = Scan(Lit);
        plat::ClearDrawScreen();
        plat::DrawStringVertical(100, 10, text, 0xFFFFFF, font);
        return {line, Scan(Lit)};
    }

    // Largest difference between the red channel on screen and the CPU rendering's coverage of the same text.
    int CompareWithCpu(int x, int y, std::u16string_view text, int font, int step = 1) const {
        const int cpu = plat::MakeCpuImage(w_, h_);
        plat::DrawStringToCpuImages(x, y, text, font, cpu, 0);
        int worst = 0;
        for (int py = 0; py < h_; py += step)
            for (int px = 0; px < w_; px += step) {
                uint8_t s[4], c[4];
                Pixel(px, py, s);
                plat::GetCpuImagePixel(cpu, px, py, c);
                worst = std::max(worst, std::abs(s[0] - c[3]));
            }
        plat::DeleteCpuImage(cpu);
        return worst;
    }

    static constexpr int kW = 240, kH = 80;
    static inline bool registered_ = false;
    int screen_ = 0, w_ = 0, h_ = 0;
    int mode_ = 0, param_ = 0, r_ = 255, g_ = 255, b_ = 255;
    std::vector<int> fonts_;
};

bool Lit(const uint8_t* p) {
    return p[0] > 24 || p[1] > 24 || p[2] > 24;
}

TEST_F(TextDraw, InkMatchesTheCpuRenderingAndTheMeasuredWidth) {
    const int f = Font(26);
    const std::u16string text = u"日本語テキスト";
    ASSERT_EQ(plat::DrawString(12, 10, text, 0xFFFFFF, f), 0);
    EXPECT_LE(CompareWithCpu(12, 10, text, f), 2);
    const Box ink = Scan(Lit);
    ASSERT_GT(ink.count, 100);
    EXPECT_GE(ink.minX, 12);
    EXPECT_LT(ink.maxX, 12 + plat::GetStringWidth(text, f));
}

TEST_F(TextDraw, EdgeIsDrawnFirstInItsColourAroundTheBody) {
    const int f = Font(26, plat::kFontTypeAaEdge, 2);
    ASSERT_EQ(plat::DrawString(12, 10, u"日本", 0xFFFFFF, f, 0x0000FF), 0);
    const Box body = Scan([](const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; });
    const Box edge = Scan([](const uint8_t* p) { return p[2] > 200 && p[0] < 30 && p[1] < 30; });
    ASSERT_GT(body.count, 50);
    ASSERT_GT(edge.count, body.count / 4);
    EXPECT_NEAR(edge.minX, body.minX - 2, 1);
    EXPECT_NEAR(edge.maxX, body.maxX + 2, 1);
    EXPECT_NEAR(edge.minY, body.minY - 2, 1);
    EXPECT_NEAR(edge.maxY, body.maxY + 2, 1);
}

TEST_F(TextDraw, ColourMultiplierAndBlendParameterApply) {
    struct Case {
        int r, g, b, param;
        int want[3];
    };
    const Case cases[] = {
        {255, 0, 0, 255, {255, 0, 0}}, {0, 255, 128, 255, {0, 255, 128}}, {255, 255, 255, 128, {128, 128, 128}}};
    const int f = Font(40);
    for (const Case& c : cases) {
        plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
        plat::SetDrawBright(255, 255, 255);
        plat::ClearDrawScreen();
        plat::SetDrawBright(c.r, c.g, c.b);
        plat::SetDrawBlendMode(plat::kBlendAlpha, c.param);
        plat::DrawString(10, 10, u"■", 0xFFFFFF, f);
        int brightest[3] = {0, 0, 0};
        Scan([&](const uint8_t* p) {
            for (int i = 0; i < 3; ++i)
                brightest[i] = std::max(brightest[i], int{p[i]});
            return false;
        });
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(brightest[i], c.want[i], 3) << c.r << "," << c.g << "," << c.b << "/" << c.param;
    }
}

TEST_F(TextDraw, VerticalRotatedAndScaledLinesExtendAsMeasured) {
    Target(200, 200);
    const int f = Font(20);
    const std::u16string text = u"日本語の字";
    const int width = plat::GetStringWidth(text, f);
    ASSERT_EQ(width, 5 * 14); // full-width, each one em: 20 / 1.448, the collection's cell in ems

    plat::DrawStringVertical(100, 10, text, 0xFFFFFF, f);
    Box b = Scan(Lit);
    EXPECT_NEAR(b.Height(), width, 10);
    EXPECT_LE(b.Width(), 22);
    EXPECT_GE(b.minX, 100);
    EXPECT_GE(b.minY, 10);

    // Clockwise by a quarter turn about the start: the line runs down, its glyphs hang to the left.
    plat::ClearDrawScreen();
    plat::DrawStringRotated(100, 10, kPi / 2, text, 0xFFFFFF, f);
    b = Scan(Lit);
    EXPECT_GE(b.minY, 9);
    EXPECT_NEAR(b.maxY, 10 + width, 10);
    EXPECT_LE(b.maxX, 101);
    EXPECT_GE(b.minX, 100 - 30);

    plat::ClearDrawScreen();
    plat::DrawString(10, 10, text, 0xFFFFFF, f);
    const Box plain = Scan(Lit);
    plat::ClearDrawScreen();
    plat::DrawStringScaled(10, 10, 1.8, 3.0, text, 0xFFFFFF, f);
    b = Scan(Lit);
    EXPECT_NEAR(b.Width(), plain.Width() * 1.8, 4);
    EXPECT_NEAR(b.Height(), plain.Height() * 3.0, 5);
    EXPECT_NEAR(b.minX - 10, (plain.minX - 10) * 1.8, 2);
}

TEST_F(TextDraw, ColumnsTurnLatinLettersAndLineMarksAndKeepFullWidthCharactersUpright) {
    // A Latin column is its line's box turned a quarter clockwise, the box's top left corner at the top right of a
    // band one line height (the font's size plus both edges) wide at x: its ink is the line's ink transposed, and
    // nothing hangs below the measured width.
    Target(200, 200);
    struct Case {
        const char16_t* text;
        int edge;
    };
    for (const Case& c : {Case{u"iiiiii", 0}, Case{u"Orin", 0}, Case{u"Aster 12", 2}}) {
        const int f = c.edge ? Font(20, plat::kFontTypeAaEdge, c.edge) : Font(20);
        const int lineHeight = 20 + 2 * c.edge;
        const auto [line, column] = LineAndColumn(c.text, f);
        const std::u16string text = c.text;
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        EXPECT_EQ(column.count, line.count);
        EXPECT_EQ(column.minY - 10, line.minX - 10);
        EXPECT_EQ(column.maxY - 10, line.maxX - 10);
        EXPECT_EQ(column.maxX - 100, lineHeight - 1 - (line.minY - 10));
        EXPECT_EQ(column.minX - 100, lineHeight - 1 - (line.maxY - 10));
        EXPECT_LE(column.maxY - 10, plat::GetStringWidth(c.text, f));
    }

    // Ideographs, the iteration mark, full-width letters, Roman numerals and the reference mark stand upright, drawn
    // as in a line; half-width digits turn in the line's box; the long vowel mark, waves, the equals sign, the double
    // hyphen, ellipses and brackets turn clockwise in the square an upright character fills: a symmetric mark keeps
    // an ideograph's centre at the same pen, an opening bracket hangs below it and a closing one above. With and
    // without edges.
    enum Kind { kUpright, kInLine, kInSquare, kInSquareCentred, kBelowCentre, kAboveCentre };
    struct One {
        const char16_t* text;
        Kind kind;
    };
    const auto centre2 = [](const Box& b) { return std::pair{b.minX + b.maxX, b.minY + b.maxY}; };
    for (const int edge : {0, 2}) {
        const int size = edge ? 26 : 20;
        const int f = edge ? Font(size, plat::kFontTypeAaEdge, edge) : Font(size);
        plat::ClearDrawScreen();
        plat::DrawStringVertical(100, 10, u"字", 0xFFFFFF, f);
        const auto [ix, iy] = centre2(Scan(Lit));
        // Every mark turned in the square drops the same distance below its pen, a narrow one (the dash) included.
        std::optional<int> squareDrop;
        for (const One& c :
             {One{u"字", kUpright}, One{u"々", kUpright}, One{u"Ａ", kUpright}, One{u"Ⅲ", kUpright},
              One{u"※", kUpright}, One{u"1", kInLine}, One{u"ー", kInSquareCentred}, One{u"～", kInSquareCentred},
              One{u"＝", kInSquareCentred}, One{u"゠", kInSquareCentred}, One{u"…", kInSquareCentred},
              One{u"—", kInSquare}, One{u"「", kInSquare}, One{u"（", kBelowCentre}, One{u"）", kAboveCentre}}) {
            const std::u16string text = c.text;
            SCOPED_TRACE(testing::Message() << "edge " << edge << " U+" << std::hex << static_cast<int>(text[0]));
            const auto [line, column] = LineAndColumn(c.text, f);
            EXPECT_EQ(column.count, line.count);
            if (c.kind == kUpright) {
                EXPECT_EQ(column.minX - 100, line.minX - 10);
                EXPECT_EQ(column.minY, line.minY);
                EXPECT_EQ(column.Width(), line.Width());
                continue;
            }
            EXPECT_EQ(column.Width(), line.Height());
            EXPECT_EQ(column.Height(), line.Width());
            const auto [cx, cy] = centre2(column);
            if (c.kind != kInLine) {
                if (!squareDrop) squareDrop = column.minY - line.minX;
                EXPECT_EQ(column.minY - line.minX, *squareDrop);
            }
            switch (c.kind) {
            case kInLine:
                EXPECT_EQ(column.minY - 10, line.minX - 10);
                EXPECT_EQ(column.maxX - 100, size + 2 * edge - 1 - (line.minY - 10));
                break;
            case kInSquareCentred:
                EXPECT_NEAR(cx, ix, 3);
                EXPECT_NEAR(cy, iy, 3);
                break;
            case kBelowCentre:
                EXPECT_GT(column.minY * 2, iy);
                break;
            case kAboveCentre:
                EXPECT_LT(column.maxY * 2, iy);
                break;
            default:
                break;
            }
        }
        // Small kana and the comma and full stop take the font's own vertical forms in a column: the kana move up and
        // to the right of where a line has them, low in the square, and the marks from its lower left to its upper
        // right quarter. The line keeps the plain forms the CPU rendering draws. Kana of full size take the font's
        // vertical designs too: still upright, their ink within a pixel or two of the line's.
        struct Small {
            const char16_t* text;
            bool mark; // wholly in the square's upper right quarter
        };
        for (const Small& c :
             {Small{u"ァ", false}, Small{u"ょ", false}, Small{u"ッ", false}, Small{u"ゎ", false}, Small{u"ヶ", false},
              Small{u"、", true}, Small{u"。", true}, Small{u"，", true}, Small{u"．", true}}) {
            const char16_t* text = c.text;
            SCOPED_TRACE(testing::Message() << "edge " << edge << " U+" << std::hex << static_cast<int>(text[0]));
            const auto [line, column] = LineAndColumn(text, f);
            const auto [lx, ly] = centre2(line);
            EXPECT_GT(ly, iy);
            const auto [cx, cy] = centre2(column);
            EXPECT_GT(cx, ix);
            EXPECT_GE(cx, lx + 2 * 90 + 2);
            EXPECT_LE(cy, ly - 2);
            if (c.mark) {
                EXPECT_GT(column.minX * 2, ix);
                EXPECT_LT(column.maxY * 2, iy);
            }
            EXPECT_NEAR(column.Width(), line.Width(), 2);
            EXPECT_NEAR(column.Height(), line.Height(), 2);
            plat::ClearDrawScreen();
            plat::DrawString(10, 10, text, 0xFFFFFF, f);
            if (!edge) EXPECT_LE(CompareWithCpu(10, 10, text, f), 2);
        }
        for (const char16_t* text : {u"ア", u"ジ", u"ら"}) {
            SCOPED_TRACE(testing::Message() << "edge " << edge << " U+" << std::hex << static_cast<int>(text[0]));
            const auto [line, column] = LineAndColumn(text, f);
            EXPECT_NEAR(column.minX - 100, line.minX - 10, 2);
            EXPECT_NEAR(column.maxX - 100, line.maxX - 10, 2);
            EXPECT_NEAR(column.minY, line.minY, 2);
            EXPECT_NEAR(column.maxY, line.maxY, 2);
        }
    }
    const int f = Font(20);
    // In a mixed column each character starts where the widths before it end.
    plat::ClearDrawScreen();
    plat::DrawString(10, 10, u"字", 0xFFFFFF, f);
    const Box upright = Scan(Lit);
    plat::ClearDrawScreen();
    plat::DrawStringVertical(100, 10, u"A字", 0xFFFFFF, f);
    EXPECT_EQ(Scan(Lit).maxY, plat::GetStringWidth(u"A", f) + upright.maxY);
}

TEST_F(TextDraw, GlyphsBeyondTheFirstAtlasPageStillDraw) {
    // 600 distinct ideographs at 64 px fill several atlas pages; a glyph larger than a page gets one of its own.
    Target(256, 128);
    const int f = Font(64, plat::kFontTypeAaEdge, 3);
    std::u16string many;
    for (char16_t c = 0x4E00; c < 0x4E00 + 600; ++c)
        many.push_back(c);
    for (size_t i = 0; i < many.size(); i += 30)
        plat::DrawString(0, 0, many.substr(i, 30), 0xFFFFFF, f);
    const std::u16string probe = {many.front(), many.back()};
    plat::ClearDrawScreen();
    plat::DrawString(4, 4, probe, 0xFFFFFF, f, 0x000000);
    EXPECT_LE(CompareWithCpu(4, 4, probe, f), 2);

    Target(1400, 1400);
    const int huge = plat::CreateFont(u"", 1024, 9, plat::kFontTypeAaEdge, 32, true);
    ASSERT_GT(huge, 0);
    fonts_.push_back(huge);
    plat::DrawString(0, 0, u"■", 0xFFFFFF, huge);
    EXPECT_LE(CompareWithCpu(0, 0, u"■", huge, 13), 2);
}

TEST_F(TextDraw, EachCallLogsOnceWithItsArguments) {
    const int f = Font(20, plat::kFontTypeAaEdge, 2);
    plat::SetDrawBlendMode(plat::kBlendAdd, 77);
    plat::SetDrawBright(10, 20, 30);
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    const int64_t calls = plat::GetStats().drawCalls;
    plat::DrawString(1, 2, u"abc", 0x112233, f, 0x445566);
    plat::DrawStringVertical(3, 4, u"縦書き", 0x010203, f);
    plat::DrawStringRotated(5, 6, 0.5, u"回転", 0x0A0B0C, f, 0x0D0E0F);
    plat::DrawStringScaled(7, 8, 1.5, 2.5, u"拡大", 0xFFFFFF, f);
    plat::DrawString(9, 9, u"x", 0xFFFFFF, -1);
    const int cpu = plat::MakeCpuImage(8, 8);
    plat::DrawStringToCpuImages(0, 0, u"x", f, cpu, cpu);
    plat::DeleteCpuImage(cpu);

    EXPECT_EQ(plat::GetStats().drawCalls, calls + 4);
    const auto& log = plat::GetDrawLog();
    ASSERT_EQ(log.size(), 4u);
    struct Want {
        const char* op;
        std::vector<int> ints;
        std::vector<double> reals;
        std::u16string text;
    };
    const Want want[] = {{"DrawString", {1, 2, 0x112233, 0x445566}, {}, u"abc"},
                         {"DrawStringVertical", {3, 4, 0x010203, 0}, {}, u"縦書き"},
                         {"DrawStringRotated", {5, 6, 0x0A0B0C, 0x0D0E0F}, {0.5}, u"回転"},
                         {"DrawStringScaled", {7, 8, 0xFFFFFF, 0}, {1.5, 2.5}, u"拡大"}};
    for (size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(want[i].op);
        EXPECT_EQ(log[i].op, want[i].op);
        EXPECT_EQ(log[i].target, screen_);
        EXPECT_EQ(log[i].image, f);
        EXPECT_EQ(log[i].blendMode, plat::kBlendAdd);
        EXPECT_EQ(log[i].blendParam, 77);
        EXPECT_EQ((std::vector<int>{log[i].r, log[i].g, log[i].b}), (std::vector<int>{10, 20, 30}));
        EXPECT_EQ(log[i].ints, want[i].ints);
        EXPECT_EQ(log[i].reals, want[i].reals);
        EXPECT_EQ(log[i].text, want[i].text);
    }
    plat::ClearDrawLog();
}

} // namespace
