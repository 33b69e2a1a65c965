// Fonts without the GPU: registering files, face lookup, measuring, and rendering into CPU images.
#include "platform/plat.h"
#include "platform/text/font_probe.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kNoto = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// A font's size is its line height. The collection's cell is 1.448 em (ascent 1160 and descent 288 per 1000 units),
// so at size N its em, the advance of a full-width character, is N / 1.448 and its baseline N x 1160 / 1448 down
// (rounded up: the top of the tallest glyphs stays in the box).
int NotoEm(int size) {
    return (size * 1000 * 2 + 1448) / (2 * 1448);
}
int NotoBaseline(int size) {
    return (size * 1160 + 1447) / 1448;
}

struct Box {
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    int64_t lit = 0;      // pixels with any coverage
    int64_t coverage = 0; // sum of alpha
    int64_t notWhite = 0; // lit pixels whose colour is not white
    bool Empty() const { return lit == 0; }
};

Box LitBox(int img, int w, int h) {
    Box b;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t p[4];
            if (plat::GetCpuImagePixel(img, x, y, p) != 0 || p[3] == 0) continue;
            b.minX = std::min(b.minX, x);
            b.maxX = std::max(b.maxX, x);
            b.minY = std::min(b.minY, y);
            b.maxY = std::max(b.maxY, y);
            ++b.lit;
            b.coverage += p[3];
            if (p[0] != 255 || p[1] != 255 || p[2] != 255) ++b.notWhite;
        }
    }
    return b;
}

uint8_t Alpha(int img, int x, int y) {
    uint8_t p[4] = {};
    plat::GetCpuImagePixel(img, x, y, p);
    return p[3];
}

class TextFont : public ::testing::Test {
protected:
    static constexpr int kW = 512, kH = 96;

    static void SetUpTestSuite() {
        testsupport::EnsurePlatform();
        registered_ = plat::AddFontFile(kNoto) == 0;
    }
    void SetUp() override {
        if (!registered_) GTEST_SKIP() << "fonts-noto-cjk is not installed";
        body_ = plat::MakeCpuImage(kW, kH);
        edge_ = plat::MakeCpuImage(kW, kH);
        ASSERT_GT(body_, 0);
        ASSERT_GT(edge_, 0);
    }
    void TearDown() override {
        plat::DeleteCpuImage(body_);
        plat::DeleteCpuImage(edge_);
        for (int f : fonts_)
            plat::DeleteFont(f);
    }
    int Font(int size, int type = plat::kFontTypeAa, int edge = 0, int thickness = 5, bool italic = false,
             std::u16string_view face = u"Noto Sans CJK JP") {
        const int f = plat::CreateFont(face, size, thickness, type, edge, italic);
        EXPECT_GT(f, 0);
        fonts_.push_back(f);
        return f;
    }
    static inline bool registered_ = false;
    int body_ = 0, edge_ = 0;
    std::vector<int> fonts_;
};

TEST_F(TextFont, WidthGrowsWithTextAndFollowsSpacing) {
    const int f = Font(26);
    const int a = plat::GetStringWidth(u"A", f), ab = plat::GetStringWidth(u"AB", f);
    const int abc = plat::GetStringWidth(u"ABC", f);
    EXPECT_GT(a, 0);
    EXPECT_GT(ab, a);
    EXPECT_GT(abc, ab);
    EXPECT_EQ(plat::GetStringWidth(u"", f), 0);
    // Full-width characters advance by exactly one em.
    EXPECT_EQ(plat::GetStringWidth(u"日本語", f), 3 * NotoEm(26));
    // Line breaks take no room; a surrogate pair is one character; a lone surrogate is one replacement character.
    EXPECT_EQ(plat::GetStringWidth(u"A\r\nB", f), ab);
    EXPECT_EQ(plat::GetStringWidth(u"\U000F0000", f), plat::GetStringWidth(u"\uFFFF", f));
    EXPECT_EQ(plat::GetStringWidth(std::u16string(1, char16_t{0xD800}), f), plat::GetStringWidth(u"\uFFFD", f));
    EXPECT_EQ(plat::GetStringWidth(u"%s%d", f), plat::GetStringWidth(u"%", f) * 2 + plat::GetStringWidth(u"sd", f));

    ASSERT_EQ(plat::SetFontSpacing(f, -3), 0);
    EXPECT_EQ(plat::GetStringWidth(u"ABC", f), abc - 9);
    EXPECT_EQ(plat::GetStringWidth(u"A\nB", f), ab - 6);
    ASSERT_EQ(plat::SetFontSpacing(f, 2), 0);
    EXPECT_EQ(plat::GetStringWidth(u"日本語", f), 3 * (NotoEm(26) + 2));
    EXPECT_EQ(plat::GetFontSize(f), 26);
}

TEST_F(TextFont, FamilyNamesPickFacesOfACollection) {
    // The monospaced face of the collection gives Latin letters one width; the proportional one does not. Names
    // match without regard to case; an unknown name takes the newest registered file's first face.
    const int mono = Font(20, plat::kFontTypeAa, 0, 5, false, u"noto sans MONO cjk jp");
    const int prop = Font(20, plat::kFontTypeAa, 0, 5, false, u"No Such Face");
    EXPECT_EQ(plat::GetStringWidth(u"iiii", mono), plat::GetStringWidth(u"MMMM", mono));
    EXPECT_LT(plat::GetStringWidth(u"iiii", prop), plat::GetStringWidth(u"MMMM", prop));
}

TEST_F(TextFont, CreateRejectsBadSizesAndCountsLiveFonts) {
    for (const int size : {0, -1, 100000})
        EXPECT_EQ(plat::CreateFont(u"x", size, 5, 18, 0), -1) << size;
    const int64_t before = plat::GetStats().liveFonts;
    const int f = plat::CreateFont(u"x", 12, 5, 18, 0);
    ASSERT_GT(f, 0);
    EXPECT_EQ(plat::GetStats().liveFonts, before + 1);
    EXPECT_EQ(plat::DeleteFont(f), 0);
    EXPECT_EQ(plat::GetStats().liveFonts, before);
}

TEST_F(TextFont, InvalidHandlesDoNothing) {
    const int stale = plat::CreateFont(u"x", 12, 5, 18, 0);
    ASSERT_EQ(plat::DeleteFont(stale), 0);
    for (const int h : {-1, 0, stale, body_}) {
        EXPECT_EQ(plat::GetStringWidth(u"abc", h), 0) << h;
        EXPECT_EQ(plat::GetFontSize(h), -1) << h;
        EXPECT_EQ(plat::SetFontSpacing(h, 1), -1) << h;
        EXPECT_EQ(plat::DeleteFont(h), -1) << h;
        EXPECT_EQ(plat::DrawString(0, 0, u"abc", 0xFFFFFF, h), -1) << h;
        EXPECT_EQ(plat::DrawStringVertical(0, 0, u"abc", 0xFFFFFF, h), -1) << h;
        EXPECT_EQ(plat::DrawStringRotated(0, 0, 1.0, u"abc", 0xFFFFFF, h), -1) << h;
        EXPECT_EQ(plat::DrawStringScaled(0, 0, 2.0, 2.0, u"abc", 0xFFFFFF, h), -1) << h;
        EXPECT_EQ(plat::DrawStringToCpuImages(0, 0, u"abc", h, body_, edge_), -1) << h;
    }
    EXPECT_TRUE(LitBox(body_, kW, kH).Empty());
}

TEST_F(TextFont, CpuImagesGetBodyAndEdgeWhereTheTextIs) {
    struct Case {
        int type, edge;
        bool wantsEdge;
    };
    const Case cases[] = {
        {plat::kFontTypeAaEdge, 2, true}, {plat::kFontTypeAa, 2, false}, {plat::kFontTypeEdge, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        plat::FillCpuImage(body_, 0, 0, 0, 0);
        // A font without edge must leave the edge image alone.
        if (c.wantsEdge)
            plat::FillCpuImage(edge_, 0, 0, 0, 0);
        else
            plat::FillCpuImage(edge_, 1, 2, 3, 4);
        const int f = Font(26, c.type, c.edge);
        const std::u16string text = u"日本語テキスト";
        const int x = 40, y = 20, width = plat::GetStringWidth(text, f);
        ASSERT_EQ(plat::DrawStringToCpuImages(x, y, text, f, body_, edge_), 0);

        const Box body = LitBox(body_, kW, kH);
        ASSERT_FALSE(body.Empty());
        // Drawing and measuring agree: the ink stays inside the measured box and reaches near its end.
        EXPECT_GE(body.minX, x);
        EXPECT_LT(body.maxX, x + width);
        EXPECT_GT(body.maxX, x + width - 26);
        EXPECT_GE(body.minY, y);
        EXPECT_LT(body.maxY, y + 26 * 3 / 2);
        EXPECT_EQ(body.notWhite, 0); // coverage lives in alpha only
        uint8_t p[4];

        if (!c.wantsEdge) {
            for (int yy = 0; yy < kH; yy += 7)
                for (int xx = 0; xx < kW; xx += 5) {
                    plat::GetCpuImagePixel(edge_, xx, yy, p);
                    ASSERT_EQ(p[0] + p[1] * 10 + p[2] * 100 + p[3] * 1000, 1 + 20 + 300 + 4000);
                }
            continue;
        }
        const Box edge = LitBox(edge_, kW, kH);
        // The edge grows the glyphs by its width on every side and has ink where the body has none.
        EXPECT_NEAR(edge.minX, body.minX - c.edge, 1);
        EXPECT_NEAR(edge.maxX, body.maxX + c.edge, 1);
        EXPECT_NEAR(edge.minY, body.minY - c.edge, 1);
        EXPECT_NEAR(edge.maxY, body.maxY + c.edge, 1);
        int ringOnly = 0;
        for (int yy = edge.minY; yy <= edge.maxY; ++yy)
            for (int xx = edge.minX; xx <= edge.maxX; ++xx)
                if (Alpha(edge_, xx, yy) == 255 && Alpha(body_, xx, yy) == 0) ++ringOnly;
        EXPECT_GT(ringOnly, body.lit / 4);
    }
}

TEST_F(TextFont, LinesOfSizeNFitNPixels) {
    // Lines laid N pixels apart neither overlap nor leave the box half empty: the tallest glyphs stay below its top,
    // the deepest reach at most a faint pixel row past its bottom (the cell's rounding and the emboldening), they fill
    // most of it, and letters sit on the baseline. An edge of e lies around the body, which sits e right of and below
    // the pen.
    struct Case {
        int size, type, edge;
    };
    const Case cases[] = {{14, plat::kFontTypeAaEdge, 1}, {20, plat::kFontTypeAa, 0},
                          {26, plat::kFontTypeAaEdge, 2}, {36, plat::kFontTypeNormal, 0},
                          {54, plat::kFontTypeAaEdge, 4}, {88, plat::kFontTypeAa, 0}};
    constexpr int kImgW = 1200, kImgH = 128, x = 4, y = 10;
    const int body = plat::MakeCpuImage(kImgW, kImgH), edge = plat::MakeCpuImage(kImgW, kImgH);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const int f = Font(c.size, c.type, c.edge, 7);
        plat::FillCpuImage(body, 0, 0, 0, 0);
        plat::FillCpuImage(edge, 0, 0, 0, 0);
        ASSERT_EQ(plat::DrawStringToCpuImages(x, y, u"ÅÉ|gjpqy()[]{}漢字あ「」", f, body, edge), 0);
        const Box ink = LitBox(body, kImgW, kImgH);
        EXPECT_GE(ink.minY, y + c.edge);
        EXPECT_LE(ink.maxY, y + c.edge + c.size);
        EXPECT_GE(ink.maxY - ink.minY + 1, c.size * 3 / 4);
        if (c.edge > 0) {
            const Box ring = LitBox(edge, kImgW, kImgH);
            EXPECT_GE(ring.minY, y);
            EXPECT_LE(ring.maxY, y + c.size + 2 * c.edge);
        }

        plat::FillCpuImage(body, 0, 0, 0, 0);
        ASSERT_EQ(plat::DrawStringToCpuImages(x, y, u"HHH", f, body, 0), 0);
        EXPECT_NEAR(LitBox(body, kImgW, kImgH).maxY + 1, y + c.edge + NotoBaseline(c.size), 1);
    }
    plat::DeleteCpuImage(body);
    plat::DeleteCpuImage(edge);
}

TEST_F(TextFont, WithoutAntiAliasingCoverageIsAllOrNothing) {
    const int f = Font(20, plat::kFontTypeNormal);
    plat::FillCpuImage(body_, 0, 0, 0, 0);
    plat::DrawStringToCpuImages(0, 0, u"Aa漢字", f, body_, 0);
    const Box b = LitBox(body_, kW, kH);
    ASSERT_FALSE(b.Empty());
    EXPECT_EQ(b.coverage, b.lit * 255);
}

TEST_F(TextFont, ThicknessAndItalicChangeTheInk) {
    auto render = [&](int font) {
        plat::FillCpuImage(body_, 0, 0, 0, 0);
        plat::DrawStringToCpuImages(10, 10, u"I", font, body_, 0);
        return LitBox(body_, kW, kH);
    };
    const Box regular = render(Font(40, plat::kFontTypeAa, 0, 5));
    const Box heavy = render(Font(40, plat::kFontTypeAa, 0, 9));
    EXPECT_GT(heavy.coverage, regular.coverage * 11 / 10);

    // A slanted 'I' has its top to the right of its bottom.
    auto centreOfRow = [&](int y) {
        int64_t sum = 0, n = 0;
        for (int x = 0; x < kW; ++x)
            if (const uint8_t a = Alpha(body_, x, y)) {
                sum += int64_t{x} * a;
                n += a;
            }
        return n ? static_cast<double>(sum) / static_cast<double>(n) : 0.0;
    };
    // Size 58 has an em of 40 pixels.
    const Box upright = render(Font(58, plat::kFontTypeAa, 0, 5, false));
    const double uprightLean = centreOfRow(upright.minY + 2) - centreOfRow(upright.maxY - 2);
    const Box slanted = render(Font(58, plat::kFontTypeAa, 0, 5, true));
    const double slantedLean = centreOfRow(slanted.minY + 2) - centreOfRow(slanted.maxY - 2);
    EXPECT_NEAR(uprightLean, 0.0, 1.0);
    EXPECT_GT(slantedLean, 4.0);
}

TEST_F(TextFont, CpuRenderingClipsAtTheBorders) {
    const int f = Font(40, plat::kFontTypeAaEdge, 3);
    const int small = plat::MakeCpuImage(30, 20);
    const int positions[][2] = {{-20, -20}, {15, 5}, {-1000, 0}, {INT_MAX - 5, INT_MIN + 5}, {25, -30}};
    for (const auto& p : positions)
        EXPECT_EQ(plat::DrawStringToCpuImages(p[0], p[1], u"日本", f, small, small), 0);
    EXPECT_FALSE(LitBox(small, 30, 20).Empty());
    EXPECT_EQ(plat::DrawStringToCpuImages(0, 0, u"日本", f, 0, 0), 0);
    plat::DeleteCpuImage(small);
}

// The seed of the font fuzzer: a hand-made TrueType file with the family "Seed Sans", 'A' and U+3042 as
// 600-unit-wide boxes.
const std::string kSeedFont = std::string(MIREHOLD_SOURCE_DIR) + "/fuzz/corpus/fuzz_font/seed.ttf";

std::string ReadPrefix(const std::string& path, size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

// Leaves the registry as the other suites expect it: the CJK collection as the only (and newest) file.
void RestoreRegisteredFonts() {
    plat::detail::ForgetFontFilesForTest();
    plat::AddFontFile(kNoto);
}

TEST(TextFontFiles, MalformedFilesAreRefused) {
    testsupport::EnsurePlatform();
    testsupport::ScopedWorkDir dir("text_malformed_fonts");
    const std::string real = ReadPrefix(kNoto, 3u << 20);
    uint32_t seed = 12345;
    std::string noise(4096, '\0');
    for (char& c : noise) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    // A collection header claiming a million faces at offsets past the end.
    std::string ttc = std::string("ttcf") + std::string("\x00\x01\x00\x00\x00\x0F\x42\x40", 8);
    for (int i = 0; i < 64; ++i)
        ttc += std::string("\x7F\xFF\xFF\xF0", 4);
    const std::string small = testsupport::ReadBytes(kSeedFont);
    ASSERT_FALSE(small.empty());
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty.otf", ""},
        {"noise.ttf", noise},
        {"header.ttc", ttc},
        {"truncated.ttc", real.substr(0, 2000)},
        {"truncated_body.ttc", real},
        {"truncated_small.ttf", small.substr(0, small.size() / 2)},
    };
    // Each refusal reaches the load-failure hook once: an undecodable file, or a missing one.
    std::vector<std::pair<std::string, plat::LoadFailure>> failures;
    plat::SetLoadFailureHook([](std::string_view path, plat::LoadFailure why,
                                void* context) { static_cast<decltype(failures)*>(context)->emplace_back(path, why); },
                             &failures);
    decltype(failures) expected;
    for (const Case& c : cases) {
        testsupport::WriteBytes(c.name, c.bytes);
        EXPECT_EQ(plat::AddFontFile(c.name), -1) << c.name;
        EXPECT_EQ(plat::detail::ProbeFontBytes(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()), -1)
            << c.name;
        expected.emplace_back(c.name, plat::LoadFailure::Undecodable);
    }
    EXPECT_EQ(plat::AddFontFile("missing.otf"), -1);
    expected.emplace_back("missing.otf", plat::LoadFailure::Missing);
    plat::SetLoadFailureHook(nullptr, nullptr);
    EXPECT_EQ(failures, expected);
    EXPECT_EQ(plat::detail::ProbeFontBytes(reinterpret_cast<const uint8_t*>(small.data()), small.size()), 1);
}

// A glyph substitution table in the layout fonts use: a decoy feature and a 'vert' feature under the kana script's
// Japanese language system, another 'vert' under the default script, and the lookups the vertical forms come from
// last, so that any cut into the table reaches them.
struct SubstitutionTable {
    std::string bytes;
    // Fields the damaged copies change.
    size_t lookupListOffset = 0, janFeature = 0, vertLookup = 0, lookupCount = 0, extension = 0, range = 0,
           substituteCount = 0, coverageFormat = 0;

    size_t Here() const { return bytes.size(); }
    void U16(uint32_t v) {
        bytes += static_cast<char>(v >> 8 & 0xFF);
        bytes += static_cast<char>(v & 0xFF);
    }
    void U32(uint32_t v) {
        U16(v >> 16);
        U16(v & 0xFFFF);
    }
    void Tag(const char* t) { bytes.append(t, 4); }
    void Put16(size_t at, uint32_t v) {
        bytes[at] = static_cast<char>(v >> 8 & 0xFF);
        bytes[at + 1] = static_cast<char>(v & 0xFF);
    }
    void Put32(size_t at, uint32_t v) {
        Put16(at, v >> 16);
        Put16(at + 2, v & 0xFFFF);
    }
    // A single substitution by delta of one glyph, its coverage following it.
    void DeltaSubtable(uint16_t glyph, uint16_t delta) {
        U16(1);
        U16(6);
        U16(delta);
        U16(1);
        U16(1);
        U16(glyph);
    }
    // A lookup of one subtable at the given offset from the lookup.
    void Lookup(uint16_t type, uint16_t subtableOffset) {
        U16(type);
        U16(0);
        U16(1);
        U16(subtableOffset);
    }

    // Lookups: 0 maps 5 to 8 (the decoy's), 3 maps 5 to 12 (the default script's), 1 (an extension) maps 5 to 9 and
    // 6 to 10, 2 maps 9 to 11; the Japanese 'vert' lists 2 before 1, but lookups apply in the list's order. A
    // hostile lookup 1 instead has 64 subtables that are one, its coverage every glyph: more work than any font asks.
    explicit SubstitutionTable(bool hostile = false) {
        U16(1);
        U16(0);
        U16(10);
        U16(0);
        U16(0);
        U16(2);
        Tag("DFLT");
        U16(14);
        Tag("kana");
        U16(26);
        U16(4); // DFLT: default language system only
        U16(0);
        U16(0);
        U16(0xFFFF);
        U16(1);
        U16(2);
        U16(10); // kana: a default language system and Japanese
        U16(1);
        Tag("JAN ");
        U16(18);
        U16(0);
        U16(0xFFFF);
        U16(1);
        U16(0);
        U16(0);
        U16(0xFFFF);
        U16(2);
        U16(0);
        janFeature = Here();
        U16(1);
        const size_t features = Here();
        Put16(6, static_cast<uint32_t>(features));
        U16(3);
        Tag("liga");
        U16(20);
        Tag("vert");
        U16(26);
        Tag("vert");
        U16(34);
        U16(0); // liga: lookup 0
        U16(1);
        U16(0);
        U16(0); // vert: lookups 2 and 1
        U16(2);
        vertLookup = Here();
        U16(2);
        U16(1);
        U16(0); // the default script's vert: lookup 3
        U16(1);
        U16(3);
        const size_t lookups = Here();
        lookupListOffset = 8;
        Put16(8, static_cast<uint32_t>(lookups));
        lookupCount = Here();
        U16(4);
        const size_t offsets = Here();
        for (int i = 0; i < 4; ++i)
            U16(0);
        auto lookupAt = [&](int i) {
            Put16(offsets + 2 * static_cast<size_t>(i), static_cast<uint32_t>(Here() - lookups));
        };
        lookupAt(0);
        Lookup(1, 8);
        DeltaSubtable(5, 3);
        lookupAt(3);
        Lookup(1, 8);
        DeltaSubtable(5, 7);
        lookupAt(1);
        if (hostile) {
            U16(1);
            U16(0);
            U16(64);
            for (int i = 0; i < 64; ++i)
                U16(6 + 2 * 64);
            U16(1);
            U16(6);
            U16(1);
            U16(2);
            U16(1);
            U16(0);
            U16(0xFFFF);
            U16(0);
        } else {
            Lookup(7, 8);
            U16(1); // the extension, its subtable 8 bytes on
            U16(1);
            extension = Here();
            U32(8);
            U16(2); // substitutes listed, coverage by range
            U16(10);
            substituteCount = Here();
            U16(2);
            U16(9);
            U16(10);
            coverageFormat = Here();
            U16(2);
            U16(1);
            range = Here();
            U16(5);
            U16(6);
            U16(0);
        }
        lookupAt(2);
        Lookup(1, 8);
        DeltaSubtable(9, 2);
    }

    // A table whose kana script's 'vert' lists a lookup of every glyph, then `repeats` more lookups that are all one
    // small lookup: cheap to read, but each of them composes with the whole map the first one made.
    static SubstitutionTable Repeated(int repeats) {
        SubstitutionTable t;
        t.bytes.clear();
        const auto count = static_cast<uint32_t>(repeats + 1);
        t.U16(1);
        t.U16(0);
        t.U16(10); // scripts
        t.U16(30); // features
        t.U16(0);  // lookups, set below
        t.U16(1);  // kana, its default language system using feature 0
        t.Tag("kana");
        t.U16(8);
        t.U16(4);
        t.U16(0);
        t.U16(0);
        t.U16(0xFFFF);
        t.U16(1);
        t.U16(0);
        t.U16(1); // vert: lookups 0..repeats
        t.Tag("vert");
        t.U16(8);
        t.U16(0);
        t.U16(count);
        for (uint32_t i = 0; i < count; ++i)
            t.U16(i);
        const size_t lookups = t.Here();
        t.Put16(8, static_cast<uint32_t>(lookups));
        t.U16(count);
        const size_t offsets = t.Here();
        for (uint32_t i = 0; i < count; ++i)
            t.U16(0);
        t.Put16(offsets, static_cast<uint32_t>(t.Here() - lookups));
        t.Lookup(1, 8); // every glyph one on, its coverage one range
        t.U16(1);
        t.U16(6);
        t.U16(1);
        t.U16(2);
        t.U16(1);
        t.U16(0);
        t.U16(0xFFFF);
        t.U16(0);
        const auto small = static_cast<uint32_t>(t.Here() - lookups);
        for (uint32_t i = 1; i < count; ++i)
            t.Put16(offsets + 2 * i, small);
        t.Lookup(1, 8); // 6 ten on
        t.DeltaSubtable(6, 10);
        return t;
    }

    // The glyph each of 5..9 becomes in a column of a face of `glyphs` glyphs.
    std::vector<int> Forms(int glyphs = 20) const {
        std::vector<int> out;
        for (int g = 5; g <= 9; ++g)
            out.push_back(plat::detail::ProbeVerticalForm(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                                          glyphs, g));
        return out;
    }
};

TEST(TextFontFiles, VerticalFormsComeFromTheJapaneseVertFeatureAndADamagedTableGivesNone) {
    const SubstitutionTable good;
    EXPECT_EQ(good.Forms(), (std::vector<int>{11, 10, 7, 8, 11}));
    const std::vector<int> none{5, 6, 7, 8, 9};
    // A substitute the face lacks.
    EXPECT_EQ(good.Forms(11), none);
    for (size_t cut = 0; cut < good.bytes.size(); ++cut) {
        SubstitutionTable t = good;
        t.bytes.resize(cut);
        ASSERT_EQ(t.Forms(), none) << "cut at " << cut;
    }
    struct Damage {
        const char* name;
        std::function<void(SubstitutionTable&)> apply;
    };
    const Damage damages[] = {
        {"unknown version", [](SubstitutionTable& t) { t.Put16(0, 2); }},
        {"lookup list past the end", [](SubstitutionTable& t) { t.Put16(t.lookupListOffset, 0xFFF0); }},
        {"feature index past the list", [](SubstitutionTable& t) { t.Put16(t.janFeature, 3); }},
        {"lookup index past the list", [](SubstitutionTable& t) { t.Put16(t.vertLookup, 4); }},
        {"fewer lookups than listed", [](SubstitutionTable& t) { t.Put16(t.lookupCount, 2); }},
        {"extension past the end", [](SubstitutionTable& t) { t.Put32(t.extension, 0x7FFFFFF0); }},
        {"extension of an extension", [](SubstitutionTable& t) { t.Put16(t.extension - 2, 7); }},
        {"range ending before it starts", [](SubstitutionTable& t) { t.Put16(t.range, 7); }},
        {"fewer substitutes than covered glyphs", [](SubstitutionTable& t) { t.Put16(t.substituteCount, 1); }},
        {"unknown coverage format", [](SubstitutionTable& t) { t.Put16(t.coverageFormat, 3); }},
    };
    for (const Damage& d : damages) {
        SubstitutionTable t = good;
        d.apply(t);
        EXPECT_EQ(t.Forms(), none) << d.name;
    }
    EXPECT_EQ(SubstitutionTable(true).Forms(0x10000), none);
    // Composing counts as work too: a few lookups after one of every glyph still read, many do not.
    EXPECT_EQ(SubstitutionTable::Repeated(2).Forms(0x10000), (std::vector<int>{16, 7, 8, 9, 10}));
    EXPECT_EQ(SubstitutionTable::Repeated(40).Forms(0x10000), none);
}

TEST(TextFontFiles, NamesAndFileStemsFindOlderFiles) {
    testsupport::EnsurePlatform();
    testsupport::ScopedWorkDir dir("text_font_names");
    if (!plat::FileExists(kNoto)) GTEST_SKIP() << "fonts-noto-cjk is not installed";
    // The extension lies: faces are found by content.
    testsupport::WriteBytes("Fonts/MyFace-Heavy.otf", testsupport::ReadBytes(kSeedFont));
    plat::detail::ForgetFontFilesForTest();
    ASSERT_EQ(plat::AddFontFile("fonts\\myface-heavy.otf"), 0);
    ASSERT_EQ(plat::AddFontFile(kNoto), 0); // newest: takes the unknown names
    struct Case {
        std::u16string face;
        bool seed;
    };
    const Case cases[] = {{u"MyFace-Heavy", true}, {u"SEED SANS", true}, {u"Seed Sans Regular", true},
                          {u"Seed", false},        {u"MyFace", false},   {u"", false}};
    for (const Case& c : cases) {
        const int f = plat::CreateFont(c.face, 50, 5, plat::kFontTypeAa, 0);
        ASSERT_GT(f, 0);
        // The seed's boxes are 0.6 em wide and its cell is one em; the collection's full-width kana one em.
        EXPECT_EQ(plat::GetStringWidth(u"\u3042", f), c.seed ? 30 : NotoEm(50))
            << std::string(c.face.begin(), c.face.end());
        plat::DeleteFont(f);
    }
    RestoreRegisteredFonts();
}

TEST(TextFontFiles, UnregisteredFaceFallsBackToASystemFont) {
    testsupport::EnsurePlatform();
    plat::detail::ForgetFontFilesForTest();
    const int f = plat::CreateFont(u"Surely No Such Face 7f3a", 24, 7, plat::kFontTypeAaEdge, 2);
    RestoreRegisteredFonts();
    ASSERT_GT(f, 0) << "needs a system font with Japanese coverage (fonts-noto-cjk)";
    EXPECT_GT(plat::GetStringWidth(u"日本語", f), 24 * 2);
    const int img = plat::MakeCpuImage(128, 40);
    plat::DrawStringToCpuImages(2, 2, u"漢字", f, img, 0);
    EXPECT_GT(LitBox(img, 128, 40).lit, 50);
    plat::DeleteCpuImage(img);
    plat::DeleteFont(f);
}

} // namespace
