// The content kit: framing of its writers and of the tree it generates, as the game's readers rely on it.
#include "tools/content-kit/Kit.h"
#include "app/World.h"
#include "events/EventText.h"
#include "events/SkillGifts.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CSkillData.h"
#include "save/NewGameSkills.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Pictogram.h"
#include "tools/content-kit/Png.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/TextTable.h"

#include "tests/kit/KitFiles.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}
using kittest::DecodeFile;
using kittest::ReadFileBytes;

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | b.at(at + i);
    return v;
}

// A UTF-16LE table split into lines; fails the test on a missing BOM or a line end other than the one expected.
std::vector<std::u16string> ReadTable(const fs::path& p, bool bom, bool crlf = true) {
    const std::vector<uint8_t> b = ReadFileBytes(p);
    EXPECT_EQ(b.size() % 2, 0u) << p;
    std::u16string text;
    for (size_t i = 0; i + 1 < b.size(); i += 2)
        text.push_back(static_cast<char16_t>(b[i] | (b[i + 1] << 8)));
    EXPECT_EQ(!text.empty() && text[0] == u'\uFEFF', bom) << p;
    if (bom && !text.empty()) text.erase(0, 1);
    std::vector<std::u16string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t lf = text.find(u'\n', start);
        EXPECT_NE(lf, std::u16string::npos) << p << ": last line without line end";
        if (lf == std::u16string::npos) break;
        if (crlf) {
            EXPECT_TRUE(lf > start && text[lf - 1] == u'\r') << p << ": bare LF after line " << lines.size() + 1;
        }
        const std::u16string line = text.substr(start, lf - start - (crlf ? 1 : 0));
        EXPECT_EQ(line.find(u'\r'), std::u16string::npos) << p << ": stray CR in line " << lines.size() + 1;
        lines.push_back(line);
        start = lf + 1;
    }
    return lines;
}

// ---------------------------------------------------------------------------------------------------------------

TEST(KitTextTable, FramingFollowsTheFormat) {
    struct Case {
        kit::TableFormat format;
        std::vector<uint8_t> expected;
    };
    // Lines "A" and "日" (U+65E5).
    const Case cases[] = {
        {{.bom = true, .crlf = true}, {0xFF, 0xFE, 'A', 0, '\r', 0, '\n', 0, 0xE5, 0x65, '\r', 0, '\n', 0}},
        {{.bom = false, .crlf = true}, {'A', 0, '\r', 0, '\n', 0, 0xE5, 0x65, '\r', 0, '\n', 0}},
        {{.bom = true, .crlf = false}, {0xFF, 0xFE, 'A', 0, '\n', 0, 0xE5, 0x65, '\n', 0}},
        {{.bom = false, .crlf = true, .finalLineEnd = false}, {'A', 0, '\r', 0, '\n', 0, 0xE5, 0x65}},
    };
    for (const Case& c : cases) {
        kit::TextTable table(c.format);
        table.Add("A");
        table.Add("日");
        EXPECT_EQ(table.Encode(), c.expected) << "bom " << c.format.bom << " crlf " << c.format.crlf;
    }
}

TEST(KitTextTable, SetAddressesOneBasedLinesAndGrowsTheTable) {
    kit::TextTable table(kit::TableFormat{.bom = false, .crlf = false});
    table.Add("a");
    table.Set(3, "c");
    table.Set(0, "ignored");
    EXPECT_EQ(table.LineCount(), 3);
    EXPECT_EQ(table.Encode(), Bytes(std::string("a\0\n\0\n\0c\0\n\0", 10)));
}

TEST(KitTextTable, Utf8DecodesToUtf16) {
    EXPECT_EQ(kit::Utf8ToUtf16("Num 0"), u"Num 0");
    EXPECT_EQ(kit::Utf8ToUtf16("メニュー190"), u"メニュー190");
    EXPECT_EQ(kit::Utf8ToUtf16("\xF0\x9F\x98\x80"), std::u16string({0xD83D, 0xDE00})); // surrogate pair
    // Broken sequences become U+FFFD (one per maximal invalid part) without swallowing what follows.
    EXPECT_EQ(kit::Utf8ToUtf16("a\xE3\x83"), u"a\uFFFD");
    EXPECT_EQ(kit::Utf8ToUtf16("\xE3\x83z"), u"\uFFFDz");
    EXPECT_EQ(kit::Utf8ToUtf16("\xFF"
                               "b"),
              u"\uFFFDb");
}

TEST(KitPng, RoundTripKeepsSizeAndPixels) {
    kit::Image image(37, 5); // odd width: rows are not a multiple of 8 bytes
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 37; ++x)
            image.Set(x, y,
                      {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 50), 200, static_cast<uint8_t>(x * 6)});
    const std::vector<uint8_t> png = kit::EncodePng(image);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(0, std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8));
    const auto back = kit::DecodePng(png);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Width(), 37);
    EXPECT_EQ(back->Height(), 5);
    EXPECT_EQ(back->Pixels(), image.Pixels());

    EXPECT_FALSE(kit::DecodePng(std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2)).has_value());
    EXPECT_FALSE(kit::DecodePng(Bytes("not a png")).has_value());
    EXPECT_FALSE(kit::DecodePng({}).has_value());
}

TEST(KitImage, SoftShapesStayWhiteWhereTheyFade) {
    // Straight alpha: a fading white shape must not darken toward its edge, or tinted glows turn grey.
    kit::Image glow(64, 64);
    glow.Glow(32, 32, 30, kit::kWhite);
    kit::Image blurred(64, 64);
    blurred.Disc(32, 32, 12, kit::kWhite);
    blurred.Blur(4, 3);
    for (const kit::Image* image : {&glow, &blurred}) {
        const kit::Rgba centre = image->Get(32, 32), edge = image->Get(32, 32 + 20);
        EXPECT_GE(centre.a, 240);
        EXPECT_GT(edge.a, 0);
        EXPECT_LT(edge.a, 200);
        EXPECT_EQ(edge.r, 255);
        EXPECT_EQ(edge.g, 255);
        EXPECT_EQ(image->Get(0, 0).a, 0);
    }
}

TEST(KitImage, CellSheetLaysCellsOutRowByRow) {
    const kit::Image sheet = kit::MakeCellSheet(7, 3, 20, 10);
    EXPECT_EQ(sheet.Width(), 60);
    EXPECT_EQ(sheet.Height(), 30);
    // Each cell has its own colour; the last row's unused cells stay clear.
    const kit::Rgba c0 = sheet.Get(5, 5), c1 = sheet.Get(25, 5), c3 = sheet.Get(5, 15);
    EXPECT_EQ(c0.a, 255);
    EXPECT_NE(std::memcmp(&c0, &c1, sizeof c0), 0);
    EXPECT_NE(std::memcmp(&c0, &c3, sizeof c0), 0);
    EXPECT_EQ(sheet.Get(45, 25).a, 0);
}

TEST(KitSound, WavHeaderDescribesThePcmData) {
    struct Case {
        int rate, channels;
    };
    for (const Case c : {Case{22050, 1}, Case{44100, 2}}) {
        const kit::SoundRecipe recipe{c.rate, c.channels, {kit::Note{.seconds = 0.1}}};
        const std::vector<int16_t> samples = kit::Synthesize(recipe);
        ASSERT_EQ(samples.size(), static_cast<size_t>(c.rate / 10 * c.channels));
        const std::vector<uint8_t> wav = kit::EncodeWav(samples, c.rate, c.channels);
        ASSERT_EQ(wav.size(), 44 + samples.size() * 2);
        EXPECT_EQ(0, std::memcmp(wav.data(), "RIFF", 4));
        EXPECT_EQ(Le(wav, 4, 4), wav.size() - 8);
        EXPECT_EQ(0, std::memcmp(&wav[8], "WAVEfmt ", 8));
        EXPECT_EQ(Le(wav, 20, 2), 1u); // PCM
        EXPECT_EQ(Le(wav, 22, 2), static_cast<uint32_t>(c.channels));
        EXPECT_EQ(Le(wav, 24, 4), static_cast<uint32_t>(c.rate));
        EXPECT_EQ(Le(wav, 28, 4), static_cast<uint32_t>(c.rate * c.channels * 2));
        EXPECT_EQ(Le(wav, 32, 2), static_cast<uint32_t>(c.channels * 2));
        EXPECT_EQ(Le(wav, 34, 2), 16u);
        EXPECT_EQ(0, std::memcmp(&wav[36], "data", 4));
        EXPECT_EQ(Le(wav, 40, 4), samples.size() * 2);
    }
}

// Length in seconds of an Ogg Vorbis file: the granule position of its last page over the rate.
double OggSeconds(const std::vector<uint8_t>& ogg, int rate) {
    const char magic[] = "OggS";
    size_t last = std::string::npos;
    for (size_t i = 0; i + 27 <= ogg.size(); ++i)
        if (std::memcmp(&ogg[i], magic, 4) == 0) last = i;
    if (last == std::string::npos) return -1;
    uint64_t granule = 0;
    for (int i = 7; i >= 0; --i)
        granule = (granule << 8) | ogg[last + 6 + i];
    return static_cast<double>(granule) / rate;
}

TEST(KitSound, OggHoldsEverySample) {
    const kit::SoundRecipe recipe{22050, 2, {kit::Note{.seconds = 0.25}, kit::Note{.startHz = 880, .seconds = 0.25}}};
    const std::vector<int16_t> samples = kit::Synthesize(recipe);
    const std::vector<uint8_t> ogg = kit::EncodeOgg(samples, 22050, 2, 0.1f, 77);
    ASSERT_GT(ogg.size(), 58u);
    EXPECT_EQ(0, std::memcmp(ogg.data(), "OggS", 4));
    EXPECT_EQ(Le(ogg, 14, 4), 77u); // stream serial
    EXPECT_EQ(0, std::memcmp(&ogg[29], "vorbis", 6));
    EXPECT_DOUBLE_EQ(OggSeconds(ogg, 22050), samples.size() / 2 / 22050.0);
    EXPECT_TRUE(kit::EncodeOgg({}, 22050, 3, 0.1f, 1).empty());
}

// ---------------------------------------------------------------------------------------------------------------
// The generated tree: two runs of the kit, one with a font to copy and one without, shared by the tests of the suite
// (a run takes a while). Every file but the font comes out the same in both.

class KitTree : public ::testing::Test {
protected:
    struct Run {
        fs::path content;
        bool ok = false;
        std::string error;
        // The paths two of the kit's writers drew with differing bytes (the last one is on disk).
        std::vector<std::string> rewrites;
    };

    static void SetUpTestSuite() { work_ = new testsupport::ScopedWorkDir("kit-tree"); }
    static void TearDownTestSuite() {
        withFont_.reset();
        withoutFont_.reset();
        delete work_;
        work_ = nullptr;
    }

    static const Run& WithFont() {
        if (!withFont_) {
            testsupport::WriteBytes(work_->Path() + "/font.ttc", "font bytes");
            kit::KitOptions options;
            options.fontSource = work_->Path() + "/font.ttc";
            withFont_ = Generate("with-font", options);
        }
        return *withFont_;
    }
    static const Run& WithoutFont() {
        if (!withoutFont_) {
            kit::KitOptions options;
            options.fontSource = work_->Path() + "/no-such-font.ttc";
            withoutFont_ = Generate("without-font", options);
        }
        return *withoutFont_;
    }

    static testsupport::ScopedWorkDir* work_;

private:
    static Run Generate(const std::string& name, const kit::KitOptions& options) {
        const fs::path out = fs::path(work_->Path()) / name;
        Run run;
        kit::KitOptions recorded = options;
        recorded.rewrites = &run.rewrites;
        run.ok = kit::GenerateContent(out.string(), recorded, &run.error);
        run.content = out / "Content";
        return run;
    }

    static std::optional<Run> withFont_, withoutFont_;
};
testsupport::ScopedWorkDir* KitTree::work_ = nullptr;
std::optional<KitTree::Run> KitTree::withFont_, KitTree::withoutFont_;

TEST_F(KitTree, TablesImagesAndSoundsHaveTheFramingReadersRelyOn) {
    const Run& run = WithFont();
    EXPECT_TRUE(run.ok) << run.error;
    const fs::path& content = run.content;

    // Menu.tsv: header + lines 2..400, with key and pad names at the lines the options screen reads.
    for (const char* lang : {"EN", "JP"}) {
        SCOPED_TRACE(lang);
        const std::vector<std::u16string> menu = ReadTable(content / "txt1" / lang / "Menu.tsv", true);
        ASSERT_EQ(menu.size(), 400u);
        const bool en = std::string(lang) == "EN";
        const std::map<int, std::u16string> expected = {
            {2, en ? u"Menu 2" : u"メニュー2"},
            {188, en ? u"Press a key (Esc cancels)" : u"キーを押してください（Escでキャンセル）"},
            {189, u"---"},
            {190, u"Backspace"},
            {192, u"Enter"},
            {222, u"\\"},
            {241, u"Num Enter"},
            {242, u"F1"},
            {254, u"A"},
            {289, u"9"},
            {290, en ? u"Menu 290" : u"メニュー290"},
            {300, en ? u"Up" : u"上"},
            {303, en ? u"Left" : u"左"},
            {304, en ? u"Button 1" : u"ボタン1"},
            {331, en ? u"Button 28" : u"ボタン28"},
            {332, en ? u"Menu 332" : u"メニュー332"},
        };
        for (const auto& [line, text] : expected)
            EXPECT_TRUE(menu[line - 1] == text) << "line " << line;
    }

    // Line counts of the plain tables (header lines included) and their byte-order marks.
    struct TableCase {
        const char* file;
        size_t lines;
        bool bom;
        int probeLine;
        const char16_t* probe;
    };
    const TableCase tables[] = {
        {"Title.tsv", 200, true, 200, u"Title 200"},           {"Battle.tsv", 999, true, 100, u"Turn"},
        {"Enemy.tsv", 9999, true, 150, u"Enemy 150"},          {"FullName.tsv", 1009, true, 10, u"Full name 10"},
        {"Commentary.tsv", 109, true, 109, u"Commentary 109"}, {"OnePointTitle.tsv", 99, true, 1, u"Tip 1"},
        {"Buff.tsv", 999, true, 3, u"[Buff 3]\tAbout 3\t"},
    };
    for (const TableCase& t : tables) {
        const std::vector<std::u16string> en = ReadTable(content / "txt1" / "EN" / t.file, t.bom);
        const std::vector<std::u16string> jp = ReadTable(content / "txt1" / "JP" / t.file, t.bom);
        EXPECT_EQ(en.size(), t.lines) << t.file;
        EXPECT_EQ(jp.size(), t.lines) << t.file;
        ASSERT_GE(en.size(), static_cast<size_t>(t.probeLine)) << t.file;
        EXPECT_TRUE(en[t.probeLine - 1] == t.probe) << t.file;
    }

    // Images decode at the sizes the drawing code assumes.
    struct ImageCase {
        const char* path;
        int w, h;
    };
    const ImageCase images[] = {
        {"img1/System/BoxWhite.png", 32, 32},
        {"img1/System/Bar_H18.png", 256, 18},
        {"img1/System/ChoiceBase1_1.png", 80, 36},
        {"img1/System/ChoiceBaseShadow1_1.png", 86, 48},
        {"img1/System/Trapezoid2Shadow.png", 800, 1080},
        {"img1/System/Versatile/00.png", 64, 64},
        {"img1/System/Versatile/03.png", 16, 16},
        {"img1/System/Versatile/21.png", 512, 512},
    };
    for (const ImageCase& i : images) {
        const auto image = DecodeFile(content / i.path);
        ASSERT_TRUE(image.has_value()) << i.path;
        EXPECT_EQ(image->Width(), i.w) << i.path;
        EXPECT_EQ(image->Height(), i.h) << i.path;
    }
    // Gradations fade toward the side they are named after.
    const auto up = DecodeFile(content / "img1/System/GradationW_Up.png");
    const auto left = DecodeFile(content / "img1/System/Gradation_Left.png");
    ASSERT_TRUE(up && left);
    EXPECT_EQ(up->Get(0, 0).a, 0);
    EXPECT_EQ(up->Get(0, up->Height() - 1).a, 255);
    EXPECT_EQ(left->Get(0, 0).a, 0);
    EXPECT_EQ(left->Get(left->Width() - 1, 0).a, 255);

    int systemImages = 0;
    for (const auto& entry : fs::directory_iterator(content / "img1" / "System"))
        systemImages += entry.path().extension() == ".png";
    EXPECT_EQ(systemImages, 60);

    // Effects are short, music loops a few seconds.
    const std::vector<uint8_t> decision = ReadFileBytes(content / "se1" / "Decision.wav");
    ASSERT_GT(decision.size(), 44u);
    const double seconds = static_cast<double>(Le(decision, 40, 4)) / Le(decision, 28, 4);
    EXPECT_GE(seconds, 0.1);
    EXPECT_LE(seconds, 0.5);
    for (const char* ogg : {"se1/Win.ogg", "se1/Title/00001.ogg"}) {
        const double s = OggSeconds(ReadFileBytes(content / ogg), 22050);
        EXPECT_GE(s, 0.1) << ogg;
        EXPECT_LE(s, 0.5) << ogg;
    }
    for (const char* ogg : {"bgm1/001.ogg", "bgm1/210.ogg", "bgm1/502.ogg"}) {
        const double s = OggSeconds(ReadFileBytes(content / ogg), 22050);
        EXPECT_GE(s, 2.0) << ogg;
        EXPECT_LE(s, 4.0) << ogg;
    }

    EXPECT_TRUE(fs::is_directory(content / "data1" / "Dungeon" / "OD"));
    EXPECT_FALSE(fs::exists(content / ".." / "SaveData"));
    EXPECT_EQ(testsupport::ReadBytes((content / "img1" / "System" / "GenEiGothicP-Heavy.otf").string()), "font bytes");
}

// A numbered filler of the tables ("Town 113", "ダンジョン999") anywhere in the line.
bool HasFiller(const std::u16string& line, const std::u16string& word) {
    for (size_t at = line.find(word); at != std::u16string::npos; at = line.find(word, at + 1)) {
        size_t next = at + word.size();
        if (next < line.size() && line[next] == u' ') ++next;
        if (next < line.size() && line[next] >= u'0' && line[next] <= u'9') return true;
    }
    return false;
}

// How well the opaque white pixels of `cell` (a region of an icon strip) trace pictogram `p` drawn at (cx, cy) in a
// square of `size`: the share of the pictogram's pixels that are opaque white, less the share of the rest of its
// square that is.
double Trace(const kit::Image& strip, int left, int top, kit::Pictogram p, double cx, double cy, double size) {
    kit::Image reference(strip.Width(), strip.Height());
    kit::DrawPictogram(reference, p, left + cx, top + cy, size, kit::kWhite);
    int inside = 0, inked = 0, outside = 0, stray = 0;
    for (int y = static_cast<int>(top + cy - size / 2); y < top + cy + size / 2; ++y)
        for (int x = static_cast<int>(left + cx - size / 2); x < left + cx + size / 2; ++x) {
            const kit::Rgba c = strip.Get(x, y);
            const bool white = c.a >= 250 && c.r >= 245 && c.g >= 245 && c.b >= 245;
            const uint8_t ink = reference.Get(x, y).a;
            if (ink >= 250) ++inside, inked += white;
            if (ink == 0) ++outside, stray += white;
        }
    return (inside ? static_cast<double>(inked) / inside : 0) - (outside ? static_cast<double>(stray) / outside : 1);
}

TEST_F(KitTree, ScreensShowWordsAndIconsThatFitTheirRows) {
    const Run& run = WithFont();
    ASSERT_TRUE(run.ok) << run.error;
    const fs::path& content = run.content;
    const auto table = [&](const char* lang, const char* file, bool crlf = true) {
        return ReadTable(content / "txt1" / lang / file, true, crlf);
    };

    // The lines the dungeon's titles, provision counts and objectives, the enhancement screens and the event speakers
    // read are words: no numbered filler, no file name.
    std::vector<int> dungeonLines, townLines, speakerLines;
    for (int line = 10; line <= 53; ++line)
        dungeonLines.push_back(line);
    for (int line = 501; line <= 580; ++line)
        dungeonLines.push_back(line);
    for (int line : {975, 976, 977, 988, 989, 990, 991, 992, 993, 994, 995, 996, 997, 998, 999})
        dungeonLines.push_back(line);
    for (int line = 110; line <= 121; ++line)
        townLines.push_back(line);
    for (int line = 600; line <= 607; ++line)
        townLines.push_back(line);
    for (int line : {60, 64, 65, 66, 67, 68, 71, 73, 75, 76, 77, 79, 80, 81, 285, 287})
        townLines.push_back(line);
    for (int speaker = 100; speaker <= 230; ++speaker)
        speakerLines.push_back(10 + speaker);
    // The buff words; the item pages' titles, remove entry and bonus line; every kind name with the text closing
    // their list, and the filter's title.
    const std::vector<int> buffWordLines = {4, 5, 6, 7, 8, 9};
    std::vector<int> itemPageLines = {50, 65, 71, 72, 73, 74, 75, 240};
    for (int line = 209; line <= 224; ++line)
        itemPageLines.push_back(line);
    // The SP slot panel's hints and questions; the action gauge's popup word and the special range's panel text.
    const std::vector<int> spSlotLines = {43, 44, 45, 46};
    const std::vector<int> battleWordLines = {95, 231};
    struct LineCase {
        const char* file;
        bool crlf;
        const std::vector<int>& lines;
        const char16_t* fillerEn;
        const char16_t* fillerJp;
    };
    const LineCase lineCases[] = {
        {"Dungeon.tsv", true, dungeonLines, u"Dungeon", u"ダンジョン"},
        {"Town.tsv", false, townLines, u"Town", u"タウン"},
        {"FullName.tsv", true, speakerLines, u"Full name", u"フルネーム"},
        {"Buff.tsv", true, buffWordLines, u"Buff", u"バフ"},
        {"Party.tsv", true, itemPageLines, u"Party", u"パーティ"},
        {"Menu.tsv", true, spSlotLines, u"Menu", u"メニュー"},
        {"Battle.tsv", true, battleWordLines, u"Battle", u"バトル"},
    };
    for (const LineCase& c : lineCases)
        for (const char* lang : {"EN", "JP"}) {
            const std::vector<std::u16string> lines = table(lang, c.file, c.crlf);
            const std::u16string filler = std::string(lang) == "EN" ? c.fillerEn : c.fillerJp;
            for (int n : c.lines) {
                ASSERT_LE(static_cast<size_t>(n), lines.size()) << c.file;
                const std::u16string& line = lines[n - 1];
                EXPECT_FALSE(line.empty()) << lang << " " << c.file << " line " << n;
                EXPECT_FALSE(HasFiller(line, filler) || HasFiller(line, u"Area") || HasFiller(line, u"Speaker") ||
                             line.find(u"Unknown") != std::u16string::npos || line.find(u'_') != std::u16string::npos)
                    << lang << " " << c.file << " line " << n;
                for (const event_text::SpeakerKeyword& k : event_text::kSpeakerKeywords)
                    EXPECT_FALSE(line == std::u16string(k.keyword.begin(), k.keyword.end()))
                        << lang << " " << c.file << " line " << n;
            }
        }

    // Japanese lines a Japanese screen shows where an English word would stand out: no Latin letter. The floor title
    // card's large title (the fourth text of each place, Dungeon.tsv 13, 17, .. 53); the arrow keys' names (Menu.tsv
    // 203..206), which the key grid's fixed-key column shows beside the pad's directions. Each fits its place with
    // every character as wide as a full glyph: the title's 120-pixel font from x 24 to the screen's edge, the key's
    // 26-pixel font in the 192 pixels its cell leaves.
    std::vector<int> floorTitleLines;
    for (int line = 13; line <= 53; line += 4)
        floorTitleLines.push_back(line);
    const std::vector<int> arrowKeyLines = {203, 204, 205, 206};
    struct JapaneseCase {
        const char* file;
        const std::vector<int>& lines;
        size_t maxChars;
    };
    for (const JapaneseCase& c : {JapaneseCase{"Dungeon.tsv", floorTitleLines, (1920 - 24) / 120},
                                  JapaneseCase{"Menu.tsv", arrowKeyLines, 192 / 26}}) {
        const std::vector<std::u16string> lines = table("JP", c.file);
        for (int n : c.lines) {
            ASSERT_LE(static_cast<size_t>(n), lines.size()) << c.file;
            const std::u16string& line = lines[n - 1];
            EXPECT_FALSE(line.empty()) << c.file << " line " << n;
            EXPECT_TRUE(
                std::none_of(line.begin(), line.end(),
                             [](char16_t ch) { return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z'); }))
                << "JP " << c.file << " line " << n;
            EXPECT_LE(line.size(), c.maxChars) << "JP " << c.file << " line " << n;
        }
    }
    // The card's large title is the place's own name, its first text.
    const std::vector<std::u16string> dungeonJp = table("JP", "Dungeon.tsv");
    for (int n : floorTitleLines)
        EXPECT_EQ(dungeonJp[n - 1], dungeonJp[n - 4]) << "JP Dungeon.tsv line " << n;

    // The level counts follow their number directly ("%d%s"), so the English words start with a space; the action
    // gauge's word comes right before its number ("%s%d"), so it ends with one.
    {
        const std::vector<std::u16string> town = table("EN", "Town.tsv", false);
        for (int n : {60, 71}) {
            ASSERT_LE(static_cast<size_t>(n), town.size());
            EXPECT_EQ(town[n - 1].substr(0, 1), u" ") << "Town.tsv line " << n;
        }
        const std::vector<std::u16string> battle = table("EN", "Battle.tsv");
        ASSERT_GE(battle.size(), 95u);
        ASSERT_FALSE(battle[94].empty());
        EXPECT_EQ(battle[94].back(), u' ') << "Battle.tsv line 95";
    }

    // The workshop's upgrade help (Town.tsv 167) has one row above the upgrade box: no line break.
    for (const char* lang : {"EN", "JP"}) {
        const std::vector<std::u16string> town = table(lang, "Town.tsv", false);
        ASSERT_GE(town.size(), 167u);
        EXPECT_EQ(town[166].find(u'@'), std::u16string::npos) << lang << " Town.tsv line 167";
    }

    // The level count screens' labels of the stored EXP and the levels' cost or refund (Town.tsv 62, 63, 72) stand
    // before their numbers: short labels, not sentences.
    for (const char* lang : {"EN", "JP"}) {
        const std::vector<std::u16string> town = table(lang, "Town.tsv", false);
        for (int n : {62, 63, 72}) {
            ASSERT_LE(static_cast<size_t>(n), town.size());
            const std::u16string& label = town[n - 1];
            EXPECT_FALSE(label.empty()) << lang << " Town.tsv line " << n;
            EXPECT_LE(label.size(), 12u) << lang << " Town.tsv line " << n;
            EXPECT_EQ(label.find_first_of(u".。!！"), std::u16string::npos) << lang << " Town.tsv line " << n;
        }
    }

    // Lines a number follows say what it counts: the guild's cooldown counts seconds, the save slot's battles only the
    // won ones.
    struct CountWord {
        int line;
        const char16_t* en;
        const char16_t* jp;
    };
    for (const CountWord& c : {CountWord{359, u"Seconds", u"秒"}, CountWord{325, u"won", u"勝"}}) {
        for (const char* lang : {"EN", "JP"}) {
            const std::vector<std::u16string> town = table(lang, "Town.tsv", false);
            ASSERT_LE(static_cast<size_t>(c.line), town.size());
            const char16_t* word = std::string_view(lang) == "EN" ? c.en : c.jp;
            EXPECT_NE(town[c.line - 1].find(word), std::u16string::npos) << lang << " Town.tsv line " << c.line;
        }
    }

    // The training's stat items (SpecialItem.tsv 7..18, items 807..818) tell what they raise: no filler names, no two
    // alike, and each of the ten stat items' descriptions names its own stat as the status screens label it (Party.tsv
    // 10 + k for item 807 + k) and no other, nor does its name name another; the bond item's names the bond (Party.tsv
    // 49).
    for (const char* lang : {"EN", "JP"}) {
        const std::vector<std::u16string> items = ReadTable(content / "txt1" / lang / "SpecialItem.tsv", false);
        const std::vector<std::u16string> party = table(lang, "Party.tsv");
        ASSERT_GE(items.size(), 18u);
        ASSERT_GE(party.size(), 49u);
        const auto field = [&](int n, int k) {
            std::u16string rest = items[n - 1];
            for (int i = 0; i < k; ++i)
                rest = rest.substr(std::min(rest.size(), rest.find(u'\t') + 1));
            return rest.substr(0, rest.find(u'\t'));
        };
        std::set<std::u16string> names;
        for (int n = 7; n <= 18; ++n) {
            const std::u16string name = field(n, 0);
            EXPECT_FALSE(name.empty() || HasFiller(name, u"Relic") || HasFiller(name, u"秘宝"))
                << lang << " SpecialItem.tsv line " << n;
            names.insert(name);
        }
        EXPECT_EQ(names.size(), 12u) << lang;
        for (int k = 0; k < 10; ++k) {
            const std::u16string name = field(7 + k, 0), about = field(7 + k, 1);
            for (int other = 0; other < 10; ++other) {
                const std::u16string& label = party[10 + other - 1];
                EXPECT_EQ(about.find(label) != std::u16string::npos, other == k)
                    << lang << " item " << 807 + k << " and the label of stat " << other;
                if (other != k)
                    EXPECT_EQ(name.find(label), std::u16string::npos)
                        << lang << " item " << 807 + k << "'s name and the label of stat " << other;
            }
        }
        EXPECT_NE(field(18, 1).find(party[49 - 1]), std::u16string::npos) << lang << " item 818";
    }

    // The English weapon labels before a number: "%s%d" needs the label's own space, the workshop's "%s %d" for the
    // grade (row 4) must not get a second one.
    {
        const std::vector<std::u16string> equip = table("EN", "MainEquip.tsv");
        struct SpaceCase {
            int row;
            bool endsWithSpace;
        };
        for (const SpaceCase c : {SpaceCase{4, false}, SpaceCase{5, true}, SpaceCase{9, true}}) {
            ASSERT_LE(static_cast<size_t>(c.row), equip.size());
            const std::u16string label = equip[c.row - 1].substr(0, equip[c.row - 1].find(u'\t'));
            ASSERT_FALSE(label.empty()) << "MainEquip.tsv row " << c.row;
            EXPECT_EQ(label.back() == u' ', c.endsWithSpace) << "MainEquip.tsv row " << c.row;
        }
    }

    // The equipment filter's kinds, Party.tsv 210..224, in one row of its 20-pixel font: in Japanese each kind gets
    // 79 pixels, its label starting 18 in and its highlight ending at 69, so two glyphs; in English each takes its
    // label's width and 30 pixels from x 38, and the row must end inside the screen (at a generous 14 pixels a
    // character).
    {
        const std::vector<std::u16string> jp = table("JP", "Party.tsv"), en = table("EN", "Party.tsv");
        ASSERT_GE(jp.size(), 224u);
        ASSERT_GE(en.size(), 224u);
        size_t right = 38;
        for (int line = 210; line <= 224; ++line) {
            EXPECT_LE(jp[line - 1].size(), 2u) << "JP Party.tsv line " << line;
            right += 14 * en[line - 1].size() + 30;
        }
        EXPECT_LE(right, 1920u);
    }

    // Each icon strip shows, cell by cell, the pictogram of the row it stands beside: the battle commands at
    // Battle.tsv 10, 20, .. 70 and the hub's destinations at Town.tsv 11..17.
    using P = kit::Pictogram;
    const std::map<std::u16string, P> commands = {{u"Spells", P::Star},   {u"Attack", P::Sword}, {u"Charge", P::Bolt},
                                                  {u"Defend", P::Shield}, {u"Escape", P::Exit},  {u"Swap", P::Swap},
                                                  {u"Inspect", P::Lens}};
    const std::map<std::u16string, P> places = {
        {u"Training Hall", P::Sword}, {u"Enhancement", P::ArrowUp}, {u"Guild", P::Banner},     {u"Workshop", P::Hammer},
        {u"Base", P::House},          {u"Archive", P::Book},        {u"Dungeon Gate", P::Gate}};
    const auto bestTrace = [](const std::map<std::u16string, P>& rows, const auto& trace) {
        std::u16string best;
        double score = -2;
        for (const auto& [name, p] : rows)
            if (const double s = trace(p); s > score) {
                score = s;
                best = name;
            }
        return best;
    };
    const std::vector<std::u16string> battle = table("EN", "Battle.tsv");
    const auto icons = DecodeFile(content / "img1/Battle/CommandIcon300.png");
    ASSERT_TRUE(icons.has_value());
    for (int i = 0; i < 7; ++i) {
        const std::u16string& row = battle.at(10 * (i + 1) - 1);
        EXPECT_TRUE(bestTrace(commands, [&](P p) { return Trace(*icons, 300 * i, 0, p, 150, 150, 150); }) == row)
            << "command icon " << i;
    }
    const std::vector<std::u16string> town = table("EN", "Town.tsv", false);
    for (int i = 0; i < 7; ++i) {
        const auto icon = DecodeFile(content / ("img1/Town/Base_SelectSmall0" + std::to_string(i + 1) + ".png"));
        ASSERT_TRUE(icon.has_value());
        const std::u16string& row = town.at(11 + i - 1);
        EXPECT_TRUE(bestTrace(places, [&](P p) { return Trace(*icon, 0, 0, p, 26, 47, 22); }) == row)
            << "destination icon " << i;
    }

    // The walking sheets are drawn mirrored for the other facing: what tells their cells apart (the band above the
    // figure) reads the same both ways.
    struct SheetCase {
        const char* path;
        int cellW, cellH;
    };
    for (const SheetCase& c :
         {SheetCase{"img1/Dungeon/CharaDot00.png", 96, 128}, SheetCase{"img1/Dungeon/CharaDot01.png", 108, 144},
          SheetCase{"img1/Dungeon/CharaDot02.png", 108, 144}}) {
        const auto sheet = DecodeFile(content / c.path);
        ASSERT_TRUE(sheet.has_value()) << c.path;
        int asymmetric = 0;
        for (int top = 0; top < sheet->Height(); top += c.cellH)
            for (int left = 0; left < sheet->Width(); left += c.cellW)
                for (int y = top; y < top + 16; ++y)
                    for (int x = 0; x < c.cellW / 2; ++x) {
                        const kit::Rgba a = sheet->Get(left + x, y), b = sheet->Get(left + c.cellW - 1 - x, y);
                        asymmetric += std::abs(a.a - b.a) > 8 || std::abs(a.r - b.r) > 8;
                    }
        EXPECT_EQ(asymmetric, 0) << c.path;
    }
}

// Whether `text` holds one of `cues`, ASCII letters compared without case.
bool HasCue(const std::u16string& text, std::initializer_list<const char16_t*> cues) {
    std::u16string lower = text;
    for (char16_t& c : lower)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    for (const char16_t* cue : cues)
        if (lower.find(cue) != std::u16string::npos) return true;
    return false;
}

// The first tab-separated field of a table line.
std::u16string FirstField(const std::u16string& line) {
    return line.substr(0, line.find(u'\t'));
}

TEST_F(KitTree, WordsSayWhatTheyLabel) {
    const Run& run = WithFont();
    ASSERT_TRUE(run.ok) << run.error;
    for (const char* lang : {"EN", "JP"}) {
        SCOPED_TRACE(lang);
        const bool en = std::string(lang) == "EN";
        const std::vector<std::u16string> battle = ReadTable(run.content / "txt1" / lang / "Battle.tsv", true);
        const std::vector<std::u16string> party = ReadTable(run.content / "txt1" / lang / "Party.tsv", true);
        const std::vector<std::u16string> buffs = ReadTable(run.content / "txt1" / lang / "Buff.tsv", true);
        const std::vector<std::u16string> spells = ReadTable(run.content / "txt1" / lang / "Spell.tsv", true);
        const std::vector<std::u16string> town = ReadTable(run.content / "txt1" / lang / "Town.tsv", true, false);
        ASSERT_GE(battle.size(), 999u);
        ASSERT_GE(party.size(), 134u);
        ASSERT_GE(buffs.size(), 999u);
        ASSERT_GE(spells.size(), 18u);
        const auto line = [&](int n) -> const std::u16string& { return battle[n - 1]; };

        // The effectiveness word of each resistance band: the damage is divided by the resistance, so below 100 the
        // word must tell of a weakness and above it of a resistance (129 also follows the share of the attack the
        // target's defence cancelled, "100%Cut"); the neutral band's word tells of neither.
        struct Band {
            int line;
            int resistance; // one value of the band
        };
        const Band bands[] = {{120, 20},  {121, 50},  {122, 75},  {123, 100}, {125, 130},
                              {126, 170}, {127, 250}, {128, 400}, {129, 600}};
        for (const Band& b : bands) {
            const std::u16string& word = line(b.line);
            const bool weak = en ? HasCue(word, {u"weak", u"effective"}) : HasCue(word, {u"弱", u"有効"});
            const bool resists = en ? HasCue(word, {u"resist", u"reduc", u"halv", u"cut", u"null"})
                                    : HasCue(word, {u"耐", u"減", u"カット", u"無効"});
            EXPECT_EQ(weak, b.resistance < 100) << "Battle.tsv line " << b.line;
            EXPECT_EQ(resists, b.resistance > 100) << "Battle.tsv line " << b.line;
        }

        // The victory's rows: the win streak, then the experience, money and drop bonuses; each label names its own
        // value and no other's, and ends before the value at x 400 (from x 32, in the 26-pixel font: a full glyph a
        // Japanese character, a generous 18 pixels an English one).
        const char16_t* const rowCues[4][2] = {
            {u"streak", u"連勝"}, {u"exp", u"経験値"}, {u"money", u"お金"}, {u"drop", u"ドロップ"}};
        for (int row = 0; row < 4; ++row) {
            const std::u16string& label = line(144 + row);
            for (int other = 0; other < 4; ++other)
                EXPECT_EQ(HasCue(label, {rowCues[other][en ? 0 : 1]}), other == row)
                    << "Battle.tsv line " << 144 + row << " and the value of row " << other;
            EXPECT_LE(32 + label.size() * (en ? 18 : 26), 400u) << "Battle.tsv line " << 144 + row;
        }

        // The spell panel's turn cost, "%s %d %s" with the turns the action takes off the actor's turn count: in
        // Japanese the words come first and name the turn as the panel's other limits do.
        if (!en) EXPECT_EQ(line(182).find(line(179)), 0u) << "Battle.tsv line 182";

        // Buff names are followed by a count or a percent without a space in many formats: none may end in a digit
        // (lines 4 to 9 are words).
        for (int n = 3; n <= 999; ++n) {
            if (n >= 4 && n <= 9) continue;
            const std::u16string name = FirstField(buffs[n - 1]);
            ASSERT_FALSE(name.empty()) << "Buff.tsv line " << n;
            EXPECT_FALSE(name.back() >= u'0' && name.back() <= u'9') << "Buff.tsv line " << n;
        }

        // The buffs whose rule every battle shows (the cut-in's effect rows, the buff lists, the popups) are named by
        // what they touch, not numbered: an ailment 10..16 as the status screen names the resistance to it (Party.tsv
        // 30..36), 16 being the death ailment; a stat percent 40..46 by the stat's short name (Party.tsv 13..19); an
        // element resistance 60..68 with its element's name (Party.tsv 20..28); the damage taken and dealt percents
        // 89 and 90 each by its own word. Their descriptions are no filler either.
        struct NamedBuffs {
            int first, last, partyLine; // partyLine: the Party.tsv line of the first, or 0 for none
            bool exact;
        };
        const NamedBuffs namedBuffs[] = {
            {10, 16, 30, true}, {40, 46, 13, true}, {60, 68, 20, false}, {89, 90, 0, false}};
        for (const NamedBuffs& g : namedBuffs)
            for (int k = g.first; k <= g.last; ++k) {
                const std::u16string& record = buffs[k - 1];
                const std::u16string name = FirstField(record);
                const std::u16string about = record.substr(std::min(record.size(), name.size() + 1));
                EXPECT_FALSE(HasFiller(name, en ? u"Buff" : u"バフ")) << "Buff.tsv line " << k;
                EXPECT_FALSE(HasFiller(about, en ? u"About" : u"説明")) << "Buff.tsv line " << k;
                if (g.partyLine == 0) continue;
                const std::u16string& stat = party[g.partyLine + k - g.first - 1];
                if (g.exact)
                    EXPECT_EQ(name, stat) << "Buff.tsv line " << k;
                else
                    EXPECT_NE(name.find(stat), std::u16string::npos) << "Buff.tsv line " << k;
            }
        EXPECT_TRUE(HasCue(FirstField(buffs[16 - 1]), {en ? u"death" : u"死"})) << "Buff.tsv line 16";
        EXPECT_NE(FirstField(buffs[89 - 1]), FirstField(buffs[90 - 1]));

        // The common commands' spells (Spell.tsv line = spell id) show in their cut-ins under the command bar's
        // names: the attacks 10, 11 and 17 as the attack entry (Battle.tsv 20), charge, defend and escape as theirs;
        // the pursuits 15 and 16 and the follow-up 18 are named, not numbered.
        const std::map<int, int> commandLines = {{10, 20}, {11, 20}, {12, 30}, {13, 40}, {14, 50}, {17, 20}};
        for (int id = 10; id <= 18; ++id) {
            const std::u16string name = FirstField(spells[id - 1]);
            EXPECT_FALSE(name.empty() || HasFiller(name, en ? u"Spell" : u"スペル")) << "spell " << id;
            if (const auto c = commandLines.find(id); c != commandLines.end())
                EXPECT_EQ(name, line(c->second)) << "spell " << id;
        }

        // The item band's category label ("%s %s" of Party.tsv 120 + 2i and 121 + 2i): its two words differ, and in
        // Japanese, without the space between, it starts with the tab's title (Party.tsv 130 + i).
        for (int i = 0; i < 5; ++i) {
            const std::u16string& first = party[120 + 2 * i - 1];
            const std::u16string& second = party[121 + 2 * i - 1];
            EXPECT_NE(first, second) << "Party.tsv lines " << 120 + 2 * i << " and " << 121 + 2 * i;
            if (!en)
                EXPECT_EQ((first + second).find(party[130 + i - 1]), 0u)
                    << "Party.tsv lines " << 120 + 2 * i << " and " << 121 + 2 * i;
        }

        // Each skill tree's points label names the tree of its title: the title less its last word ("tree") starts
        // the label (tree M: title 81, points 80; tree T: title 82, points 79).
        const std::u16string treeWord = en ? u" tree" : u"ツリー";
        for (const auto& [title, points] : {std::pair{81, 80}, std::pair{82, 79}}) {
            const std::u16string& name = party[title - 1];
            ASSERT_GT(name.size(), treeWord.size()) << "Party.tsv line " << title;
            ASSERT_EQ(name.substr(name.size() - treeWord.size()), treeWord) << "Party.tsv line " << title;
            EXPECT_EQ(party[points - 1].find(name.substr(0, name.size() - treeWord.size())), 0u)
                << "Party.tsv lines " << title << " and " << points;
        }

        // The map's objectives that wait on a town scene (Dungeon.tsv 990: the guild's scene 121; 992..994: the
        // enhancement's, the guild's and the workshop's) name the place and the count that bring the scene about, not
        // something to find on a floor.
        const std::vector<std::u16string> dungeon = ReadTable(run.content / "txt1" / lang / "Dungeon.tsv", true);
        ASSERT_GE(dungeon.size(), 994u);
        struct TownStep {
            int line;
            const char16_t* place[2];
            const char16_t* count;
        };
        const TownStep steps[] = {{990, {u"guild", u"ギルド"}, nullptr},
                                  {992, {u"boost", u"強化"}, u"8"},
                                  {993, {u"guild", u"ギルド"}, u"12"},
                                  {994, {u"workshop", u"工房"}, u"3"}};
        for (const TownStep& step : steps) {
            const std::u16string& objective = dungeon[step.line - 1];
            EXPECT_TRUE(HasCue(objective, {step.place[en ? 0 : 1]})) << "Dungeon.tsv line " << step.line;
            if (step.count) EXPECT_TRUE(HasCue(objective, {step.count})) << "Dungeon.tsv line " << step.line;
            EXPECT_FALSE(HasCue(objective, {u"stone", u"石", u"halls", u"回廊"})) << "Dungeon.tsv line " << step.line;
        }

        // The objectives that lead to a dungeon's scenes name that dungeon (its place name, Dungeon.tsv 4d + 10):
        // 989 is shown from the town's scene 123, which opens the second dungeon's story, until 02112 there; 975 from
        // 02112, which carries the party into the third dungeon, until that dungeon's 03011.
        const auto lower = [](std::u16string text) {
            for (char16_t& c : text)
                if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
            return text;
        };
        for (const auto& [objectiveLine, dungeonNo] : {std::pair{989, 2}, std::pair{975, 3}}) {
            const std::u16string place = lower(dungeon[4 * dungeonNo + 10 - 1]);
            ASSERT_FALSE(place.empty());
            EXPECT_NE(lower(dungeon[objectiveLine - 1]).find(place), std::u16string::npos)
                << "Dungeon.tsv line " << objectiveLine << " and dungeon " << dungeonNo;
        }

        // The base's craft question (Town.tsv 186) is asked about the one provision under the cursor.
        ASSERT_GE(town.size(), 186u);
        if (en) {
            EXPECT_TRUE(HasCue(town[186 - 1], {u"this"})) << "Town.tsv line 186";
            EXPECT_FALSE(HasCue(town[186 - 1], {u"these"})) << "Town.tsv line 186";
        }

        // The menu frame shows Party.tsv 200 over the front-row bar and 201 over the reserve cards on every menu
        // screen, and the base's formation view in the same places: they head the two rows, and name no button,
        // since most of those screens give Extra and OK other uses.
        const char16_t* const headerCues[2][2] = {{u"front", u"前衛"}, {u"reserve", u"後衛"}};
        for (int row = 0; row < 2; ++row) {
            const std::u16string& label = party[200 + row - 1];
            EXPECT_TRUE(HasCue(label, {headerCues[row][en ? 0 : 1]})) << "Party.tsv line " << 200 + row;
            EXPECT_FALSE(HasCue(label, {u"ok", u"extra", u"決定", u"サブ", u"："})) << "Party.tsv line " << 200 + row;
        }
    }
}

// Copies these folders of the kit's content into the working folder's Content, for the game's own readers.
void CopyKitContent(const fs::path& content, std::initializer_list<const char*> folders) {
    for (const char* folder : folders) {
        fs::create_directories(fs::path("Content") / folder);
        fs::copy(content / folder, fs::path("Content") / folder, fs::copy_options::recursive);
    }
}

// A world whose character records have read their trees from the working folder's Content.
void BuildCharacters(app::World& world) {
    world.BuildSystem();
    world.BuildObjects();
    world.party->CreateCharacters();
}

// How many cells of the character's tree M hold node `id`.
int CellsHolding(const CCharacter& c, int id) {
    int count = 0;
    for (const auto& row : c.treeM)
        count += static_cast<int>(std::count(std::begin(row), std::end(row), id));
    return count;
}

// The nodes a new game marks learned stand in the kit's trees at their cells, once each, with nothing unlearned
// before them: the first recomputation keeps them all and gives back no point.
TEST_F(KitTree, NewGameSkillsStandOnTheirTreeNodes) {
    const Run& run = WithFont();
    ASSERT_TRUE(run.ok) << run.error;
    testsupport::ScopedWorkDir dir("kit-new-game-trees");
    CopyKitContent(run.content, {"data1/SkillTree"});
    app::World world;
    BuildCharacters(world);
    struct Start {
        int id, level;
        std::span<const new_game::StartingSkill> skills;
    };
    for (const Start& start : {Start{new_game::kLeader, 40, new_game::kLeaderSkills},
                               Start{new_game::kTrainee, 6, new_game::kTraineeSkills}}) {
        SCOPED_TRACE(start.id);
        CCharacter& c = *world.party->Character(start.id);
        c.level = start.level;
        for (const new_game::StartingSkill& s : start.skills) {
            SCOPED_TRACE(s.skill);
            EXPECT_EQ(c.treeM[s.row][s.column], s.skill);
            EXPECT_EQ(CellsHolding(c, s.skill), 1);
            c.treeMLearned[s.row][s.column] = 1;
        }
        const int points = c.treeMPoints;
        c.ValidateTrees();
        for (const new_game::StartingSkill& s : start.skills)
            EXPECT_EQ(c.treeMLearned[s.row][s.column], 1) << s.skill;
        EXPECT_EQ(c.treeMPoints, points);
    }
}

// Unlearning a node gives back its cost in the skill table: the nodes a new game teaches cost in both languages'
// tables what the new game took for them, or unlearning them (or a tree reset) loses or makes points.
TEST_F(KitTree, NewGameSkillsCostWhatTheNewGameTook) {
    const Run& run = WithFont();
    ASSERT_TRUE(run.ok) << run.error;
    testsupport::ScopedWorkDir dir("kit-new-game-costs");
    CopyKitContent(run.content, {"txt1"});
    app::World world;
    world.BuildSystem();
    for (const int language : {LANG_JAPANESE, LANG_ENGLISH}) {
        SCOPED_TRACE(language);
        world.system->language = language;
        const CSkillData table(world.system.get());
        for (const std::span<const new_game::StartingSkill> skills :
             {std::span<const new_game::StartingSkill>(new_game::kLeaderSkills),
              std::span<const new_game::StartingSkill>(new_game::kTraineeSkills)})
            for (const new_game::StartingSkill& s : skills)
                EXPECT_EQ(SkillCost(s.skill), new_game::kSkillPrice) << s.skill;
    }
}

// The nodes the story gives as gifts stand in the kit's trees at their cells, once each, needing only what the same
// gifts teach: the recomputation at the level the character has when it gets them keeps them all but those of a row
// that level does not reach yet (which it takes back by the row's level whatever the tree holds), and in both
// languages' tables each costs what the gift took, so what it gives back is what was paid.
TEST_F(KitTree, StoryGiftsStandOnTheirTreeNodesAndCostWhatTheyTook) {
    const Run& run = WithFont();
    ASSERT_TRUE(run.ok) << run.error;
    testsupport::ScopedWorkDir dir("kit-story-gifts");
    CopyKitContent(run.content, {"data1/SkillTree", "txt1"});
    app::World world;
    BuildCharacters(world);
    struct Gift {
        int row, column, skill, price;
    };
    struct Taught {
        int character, level;
        std::vector<Gift> gifts;
    };
    std::vector<Taught> taught;
    for (const std::span<const townframe::Effect> effects :
         {std::span<const townframe::Effect>(townframe::scene123::kEffects),
          std::span<const townframe::Effect>(townframe::scene132::kEffects),
          std::span<const townframe::Effect>(townframe::scene142::kEffects)}) {
        for (const townframe::Effect& e : effects) {
            if (e.kind == townframe::EffectKind::Join)
                taught.push_back({e.character, e.level, {}});
            else
                taught.back().gifts.push_back({e.row, e.column, e.skill, e.cost});
        }
    }
    // 03011 raises character 11 from level 1 by 29 levels, 23 and 24 from their current level by 29 and 31: the
    // least they can then have.
    struct Finale {
        int character, level;
        std::span<const finale_gifts::Gift> gifts;
    };
    for (const Finale& f : {Finale{11, 30, finale_gifts::kGifts11}, Finale{23, 30, finale_gifts::kGifts23},
                            Finale{24, 32, finale_gifts::kGifts24}}) {
        taught.push_back({f.character, f.level, {}});
        for (const finale_gifts::Gift& g : f.gifts)
            taught.back().gifts.push_back({g.row, g.column, g.skill, finale_gifts::kGiftPrice});
    }
    ASSERT_EQ(taught.size(), 8u);
    for (const int language : {LANG_JAPANESE, LANG_ENGLISH}) {
        SCOPED_TRACE(language);
        world.system->language = language;
        const CSkillData table(world.system.get());
        for (const Taught& t : taught) {
            SCOPED_TRACE(t.character);
            CCharacter& c = *world.party->Character(t.character);
            c.level = t.level;
            for (auto& row : c.treeMLearned)
                std::fill(std::begin(row), std::end(row), 0);
            int reachable = 0;
            for (const Gift& g : t.gifts) {
                SCOPED_TRACE(testing::Message() << "(" << g.row << ", " << g.column << ")");
                const int id = c.treeM[g.row][g.column];
                if (id == 0) {
                    ADD_FAILURE() << "no node";
                    continue;
                }
                if (g.skill != 0) EXPECT_EQ(id, g.skill);
                EXPECT_EQ(CellsHolding(c, id), 1);
                EXPECT_EQ(SkillCost(id), g.price);
                c.treeMLearned[g.row][g.column] = 1;
                if (world.party->GetRowLevel(g.row, c.treeKind) <= t.level) ++reachable;
            }
            const int points = c.treeMPoints;
            c.ValidateTrees();
            int kept = 0, refund = 0;
            for (const Gift& g : t.gifts) {
                const bool rowReached = world.party->GetRowLevel(g.row, c.treeKind) <= t.level;
                EXPECT_EQ(c.treeMLearned[g.row][g.column], rowReached ? 1 : 0) << g.row << ", " << g.column;
                kept += c.treeMLearned[g.row][g.column];
                if (!rowReached) refund += g.price;
            }
            EXPECT_EQ(kept, reachable);
            EXPECT_EQ(c.treeMPoints - points, refund);
        }
    }
}

TEST_F(KitTree, TwoRunsWriteTheSameBytes) {
    const Run& first = WithFont();
    const Run& second = WithoutFont();
    EXPECT_TRUE(first.ok) << first.error;
    EXPECT_TRUE(second.ok) << second.error;
    const fs::path& a = first.content;
    const fs::path& b = second.content;
    const fs::path font = fs::path("img1") / "System" / "GenEiGothicP-Heavy.otf";
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(a)) {
        const fs::path rel = fs::relative(entry.path(), a);
        if (rel == font) continue;
        ASSERT_TRUE(fs::exists(b / rel)) << rel;
        if (!entry.is_regular_file()) continue;
        ++files;
        EXPECT_TRUE(testsupport::ReadBytes(entry.path().string()) == testsupport::ReadBytes((b / rel).string())) << rel;
    }
    EXPECT_GT(files, 100u);
    for (const auto& entry : fs::recursive_directory_iterator(b))
        EXPECT_TRUE(fs::exists(a / fs::relative(entry.path(), b))) << entry.path();
    // Without a font to copy, none is written: the game then falls back to a system font.
    EXPECT_TRUE(fs::exists(a / font));
    EXPECT_FALSE(fs::exists(b / font));
}

TEST_F(KitTree, UnwritableOutputIsReported) {
    testsupport::WriteBytes(work_->Path() + "/file", "x");
    std::string error;
    EXPECT_FALSE(kit::GenerateContent(work_->Path() + "/file/out", kit::KitOptions{}, &error));
    EXPECT_NE(error.find("file/out"), std::string::npos) << error;
}

// A path written again with the same bytes is no conflict; with other bytes it is, once however often it recurs.
TEST_F(KitTree, RewritesNameOnlyPathsWrittenWithOtherBytes) {
    kit::Output out(work_->Path() + "/rewrites");
    out.RecordRewrites();
    const std::vector<uint8_t> a = {1, 2, 3}, b = {1, 2, 4};
    for (const auto* bytes : {&a, &a, &b, &a})
        out.Write("same-then-other.bin", *bytes);
    out.Write("alike.bin", a);
    out.Write("alike.bin", a);
    out.Write("once.bin", b);
    EXPECT_EQ(out.Rewrites(), std::vector<std::string>{"same-then-other.bin"});

    // The fixture's run records them too, or the checks built on it would pass on an empty list: the story's writers
    // write their events' tables over the generic ones on purpose.
    const std::vector<std::string>& kit = WithFont().rewrites;
    EXPECT_NE(std::find(kit.begin(), kit.end(), "Content/txt1/EN/Event/01025.tsv"), kit.end());
}

TEST_F(KitTree, BattleWordsFitTheirPlaces) {
    const Run& run = WithFont();
    ASSERT_TRUE(run.ok) << run.error;
    for (const char* lang : {"EN", "JP"}) {
        SCOPED_TRACE(lang);
        const bool en = std::string(lang) == "EN";
        const std::vector<std::u16string> battle = ReadTable(run.content / "txt1" / lang / "Battle.tsv", true);
        ASSERT_GE(battle.size(), 999u);
        const auto line = [&](int n) -> const std::u16string& { return battle[n - 1]; };

        // The swap command exchanges a front slot with any other slot, another front slot included, but refuses two
        // reserve slots: the description names the front row and neither promises any two places nor limits the
        // other place to the reserve.
        EXPECT_TRUE(HasCue(line(62), {en ? u"front" : u"前衛"})) << "Battle.tsv line 62";
        EXPECT_FALSE(HasCue(line(62), {u"any two", u"reserve", u"任意の二", u"後衛"})) << "Battle.tsv line 62";

        // The stat window's sections after the main stats list resistances, and their headings say so.
        for (int n : {111, 112, 113})
            EXPECT_TRUE(HasCue(line(n), {en ? u"resist" : u"耐性"})) << "Battle.tsv line " << n;

        // The spell panel's "%s :%d" with the gauge the actor is left with names it as the gauge popup does (95,
        // which the English format runs into its number, hence its trailing space).
        std::u16string gauge = line(95);
        while (!gauge.empty() && gauge.back() == u' ')
            gauge.pop_back();
        EXPECT_EQ(line(176), gauge) << "Battle.tsv line 176";

        // "%s %d %s" of 179, the multiple and 180: the words after the number say the turn counts are its multiples.
        EXPECT_TRUE(HasCue(line(180), {en ? u"multiples" : u"倍数"})) << "Battle.tsv line 180";
        if (en) EXPECT_EQ(line(180).rfind(u"and ", 0), 0u) << "Battle.tsv line 180";

        // The turn cost lowers the actor's turn count by a number of turns (to 0 from 100 on), as the name plate
        // counts them (100): no percent, and the full cost does not end the turn.
        for (int n : {182, 184})
            EXPECT_TRUE(HasCue(line(n), {en ? u"turn count" : u"ターン数"})) << "Battle.tsv line " << n;
        EXPECT_EQ(line(182).find(line(100)), 0u) << "Battle.tsv line 182";
        EXPECT_EQ(line(183).find(u'%'), std::u16string::npos) << "Battle.tsv line 183";
        EXPECT_FALSE(HasCue(line(184), {u"end", u"終了"})) << "Battle.tsv line 184";

        // The defeat menu's menu and formation entries both come back to the menu: neither fights again by itself.
        for (int n : {267, 268})
            EXPECT_TRUE(HasCue(line(n), {en ? u"before" : u"てから"})) << "Battle.tsv line " << n;
    }
}

TEST_F(KitTree, TownWordsFitTheirPlaces) {
    const Run& run = WithFont();
    ASSERT_TRUE(run.ok) << run.error;
    for (const char* lang : {"EN", "JP"}) {
        SCOPED_TRACE(lang);
        const bool en = std::string(lang) == "EN";
        const std::vector<std::u16string> town = ReadTable(run.content / "txt1" / lang / "Town.tsv", true, false);
        ASSERT_GE(town.size(), 999u);
        const auto line = [&](int n) -> const std::u16string& { return town[n - 1]; };

        // A facility's large name (English lines 482..495, two a facility; Japanese 11..17) is right-aligned to x
        // 1940, 20 pixels past the screen's edge: it ends in a space, so that its last letter stops on screen.
        for (int n = en ? 482 : 11; n <= (en ? 495 : 17); ++n)
            EXPECT_TRUE(line(n).size() > 1 && line(n).back() == u' ' && line(n)[line(n).size() - 2] != u' ')
                << "Town.tsv line " << n;

        // The key hint over the roster grids, whose cursor moves in all four directions.
        EXPECT_TRUE(HasCue(line(9), {en ? u"arrow" : u"方向"})) << "Town.tsv line 9";
        EXPECT_FALSE(HasCue(line(9), {u"up/down", u"上下"})) << "Town.tsv line 9";

        // The reset options' descriptions: the half and full refunds also give the used stat items back, the
        // two-thirds refund leaves them used.
        for (int mode = 0; mode < 3; ++mode)
            EXPECT_EQ(HasCue(line(118 + mode), {en ? u"stat item" : u"能力アイテム"}), mode > 0)
                << "Town.tsv line " << 118 + mode;

        // The order panel's number is the price limit the held credits give, and the over-the-limit label and
        // message speak of that limit, not of the credit item.
        for (int n : {178, 179, 180}) {
            EXPECT_TRUE(HasCue(line(n), {en ? u"limit" : u"上限"})) << "Town.tsv line " << n;
            EXPECT_FALSE(HasCue(line(n), {en ? u"credit" : u"注文証"})) << "Town.tsv line " << n;
        }

        // The chest word is followed by its number with a space in the list ("%s %d") and without one in the
        // heading ("%s%d"): it may not end in a letter or digit that the number would run into.
        const char16_t chestEnd = line(280).back();
        EXPECT_FALSE((chestEnd >= u'a' && chestEnd <= u'z') || (chestEnd >= u'A' && chestEnd <= u'Z') ||
                     (chestEnd >= u'0' && chestEnd <= u'9'))
            << "Town.tsv line 280";

        // The count beside the chest's rewards is the keys that chest needs; the held keys have their own band.
        EXPECT_TRUE(HasCue(line(287), {en ? u"need" : u"必要"})) << "Town.tsv line 287";

        // An empty catalog category shows line 449 in the 88-pixel font, rotated to read upwards from y 680 at
        // 75 degrees: it ends on screen while no longer than 704 pixels (a full glyph a Japanese character, a
        // generous 48 pixels an English one).
        EXPECT_LE(line(449).size() * (en ? 48 : 88), 704u) << "Town.tsv line 449";

        // A kill-collection row is headed by line 460 and the number of enemy kinds it asks for.
        EXPECT_TRUE(HasCue(line(460), {en ? u"kind" : u"種類"})) << "Town.tsv line 460";

        // The hub's collection tags 551..553 stand for the ranges 0..2 that the guild's range picker names in
        // lines 462..464: each tag names its own range and no other.
        for (int range = 0; range < 3; ++range)
            for (int other = 0; other < 3; ++other)
                EXPECT_EQ(line(551 + range).find(line(462 + other)) != std::u16string::npos, other == range)
                    << "Town.tsv line " << 551 + range << " and the range of line " << 462 + other;
    }
}

TEST_F(KitTree, MenuAndPartyWordsFitTheirPlaces) {
    const Run& run = WithFont();
    ASSERT_TRUE(run.ok) << run.error;
    for (const char* lang : {"EN", "JP"}) {
        SCOPED_TRACE(lang);
        const bool en = std::string(lang) == "EN";
        const std::vector<std::u16string> party = ReadTable(run.content / "txt1" / lang / "Party.tsv", true);
        const std::vector<std::u16string> dungeon = ReadTable(run.content / "txt1" / lang / "Dungeon.tsv", true);
        const std::vector<std::u16string> town = ReadTable(run.content / "txt1" / lang / "Town.tsv", true, false);
        ASSERT_GE(party.size(), 240u);
        ASSERT_GE(dungeon.size(), 999u);
        ASSERT_GE(town.size(), 193u);
        const auto p = [&](int n) -> const std::u16string& { return party[n - 1]; };

        // The sub-equipment stat line names a group of stats that share one bonus with one word ("%s +%d%%"): ATK to
        // SPD (55), the eight elements (56), the ailments (57). Each names its group, no single stat, and is not the
        // line's own title (65).
        struct Group {
            int line;
            const char16_t* cue[2];
        };
        for (const Group& g :
             {Group{55, {u"stat", u"能力"}}, Group{56, {u"element", u"属性"}}, Group{57, {u"ailment", u"状態異常"}}}) {
            const std::u16string& name = p(g.line);
            EXPECT_TRUE(HasCue(name, {g.cue[en ? 0 : 1]})) << "Party.tsv line " << g.line;
            EXPECT_NE(name, p(65)) << "Party.tsv line " << g.line;
            for (int s = 10; s <= 37; ++s)
                EXPECT_NE(name, p(s)) << "Party.tsv line " << g.line << " and the name at line " << s;
        }

        // The upgrade bonus ("%s %d%%", the level times the item's percent) and the title of a box with no further
        // upgrade, which tops both a weapon's last grade and an item's last level: both tell of the upgrade and name
        // neither a grade nor a level.
        for (int n : {60, 93}) {
            EXPECT_TRUE(HasCue(p(n), {en ? u"upgrade" : u"強化"})) << "Party.tsv line " << n;
            std::u16string rest = p(n);
            for (char16_t& c : rest)
                if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
            for (size_t at = rest.find(u"upgrade"); at != std::u16string::npos; at = rest.find(u"upgrade"))
                rest.erase(at, 7);
            EXPECT_FALSE(HasCue(rest, {u"grade", u"level", u"グレード", u"段階", u"レベル"})) << "Party.tsv line " << n;
        }

        // A main SP item's band labels the effect it installs (150) and the SP slots it fits (151), not an item or a
        // kind.
        EXPECT_TRUE(HasCue(p(150), {en ? u"effect" : u"効果"})) << "Party.tsv line 150";
        EXPECT_TRUE(HasCue(p(151), {en ? u"fit" : u"装着"})) << "Party.tsv line 151";
        for (int n : {150, 151})
            EXPECT_FALSE(HasCue(p(n), {u"item", u"kind", u"アイテム", u"種類"})) << "Party.tsv line " << n;

        // The held-count label heads the dealer's held column between the item and price headers (Town.tsv 192 and
        // 193): capitalised as they are.
        if (en) {
            const std::pair<const char*, const std::u16string*> headers[] = {{"Party.tsv line 92", &p(92)},
                                                                             {"Town.tsv line 192", &town[192 - 1]},
                                                                             {"Town.tsv line 193", &town[193 - 1]}};
            for (const auto& [where, header] : headers) {
                ASSERT_FALSE(header->empty()) << where;
                EXPECT_TRUE((*header)[0] >= u'A' && (*header)[0] <= u'Z') << where;
            }
        }

        // Under the name of a member whose TP ran out (Dungeon.tsv 122): what befell that member, in the status
        // screens' word for TP, not the party. The map's objective 974 is listed once a workshop order is finished.
        EXPECT_NE(dungeon[122 - 1].find(p(12)), std::u16string::npos) << "Dungeon.tsv line 122";
        EXPECT_FALSE(HasCue(dungeon[122 - 1], {u"party", u"一行", u"パーティ"})) << "Dungeon.tsv line 122";
        EXPECT_TRUE(HasCue(dungeon[974 - 1], {u"ready", u"finished", u"完成"})) << "Dungeon.tsv line 974";
        EXPECT_FALSE(HasCue(dungeon[974 - 1], {u"still", u"作業中"})) << "Dungeon.tsv line 974";

        // The profile's commentary names the class with its article: "an Archer", never "a Archer".
        if (en) {
            const std::vector<std::u16string> commentary =
                ReadTable(run.content / "txt1" / lang / "Commentary.tsv", true);
            ASSERT_GE(commentary.size(), 58u);
            for (int k = 1; k <= 48; ++k) {
                const std::u16string& text = commentary[10 + k - 1];
                const size_t at = text.find(u", a ");
                if (at != std::u16string::npos)
                    EXPECT_EQ(std::u16string(u"AEIOU").find(text[at + 4]), std::u16string::npos)
                        << "Commentary.tsv line " << 10 + k;
            }
        }
    }
}

TEST_F(KitTree, SpellAndSkillWordsFitTheirPlaces) {
    const Run& run = WithFont();
    ASSERT_TRUE(run.ok) << run.error;
    // A line's tab-terminated fields.
    const auto fields = [](const std::u16string& line) {
        std::vector<std::u16string> out;
        for (size_t start = 0, tab = line.find(u'\t'); tab != std::u16string::npos;
             start = tab + 1, tab = line.find(u'\t', start))
            out.push_back(line.substr(start, tab - start));
        return out;
    };
    const auto number = [](const std::u16string& text) { return std::stoi(std::string(text.begin(), text.end())); };
    const auto has = [](const std::u16string& text, const std::u16string& word) {
        return text.find(word) != std::u16string::npos;
    };
    for (const char* lang : {"EN", "JP"}) {
        SCOPED_TRACE(lang);
        const bool en = std::string(lang) == "EN";
        const std::vector<std::u16string> skills = ReadTable(run.content / "txt1" / lang / "Skill.tsv", false);
        const std::vector<std::u16string> spells = ReadTable(run.content / "txt1" / lang / "Spell.tsv", true);
        const std::vector<std::u16string> party = ReadTable(run.content / "txt1" / lang / "Party.tsv", true);
        const std::vector<std::u16string> effects =
            ReadTable(run.content / "txt1" / lang / "SpecialEffect.csv", true, false);
        ASSERT_GE(skills.size(), 7048u);
        ASSERT_GE(spells.size(), 1999u);
        ASSERT_GE(party.size(), 37u);
        ASSERT_GE(effects.size(), 62u);
        // The status screens' word for StatId s (Party.tsv 10 + s, the ailments and the lowering one line further).
        const auto stat = [&](int s) -> const std::u16string& { return party[(s < 19 ? 10 + s : 11 + s) - 1]; };

        // The stat passives 7001..7048, four levels of one stat each: the tree's info band tells which stat the
        // skill raises (the Japanese name too, in the status screens' word), and no other main stat.
        for (int group = 0; group < 12; ++group) {
            for (int id = 7001 + 4 * group; id <= 7004 + 4 * group; ++id) {
                const std::vector<std::u16string> f = fields(skills[id - 1]);
                ASSERT_EQ(f.size(), 4u) << "Skill.tsv line " << id;
                const std::u16string& name = f[0];
                const std::u16string& about = f[3];
                if (group < 10) {
                    EXPECT_TRUE(has(about, stat(group))) << "Skill.tsv line " << id;
                    if (!en) EXPECT_TRUE(has(name, stat(group))) << "Skill.tsv line " << id;
                    for (int other = 0; other < 10; ++other)
                        if (other != group) {
                            EXPECT_FALSE(has(about, stat(other))) << "Skill.tsv line " << id << ", stat " << other;
                            EXPECT_FALSE(has(name, stat(other))) << "Skill.tsv line " << id << ", stat " << other;
                        }
                } else {
                    const bool elements = group == 10;
                    EXPECT_TRUE(elements ? HasCue(about, {u"element", u"属性"})
                                         : HasCue(about, {u"ailment", u"状態異常"}))
                        << "Skill.tsv line " << id;
                    if (!elements) EXPECT_TRUE(HasCue(about, {u"lower", u"弱体"})) << "Skill.tsv line " << id;
                }
            }
        }

        // Skill ids below 2000 are spell ids: a tree node shows the spell under its spell-table name, and the spell
        // panel shows the description under the row's numbers, so it says what the row does: damage (in the row's
        // elements, or none) or healing or neither, and the costs the row has.
        for (int id = 2; id <= 1999; ++id) {
            const std::vector<std::u16string> row = fields(spells[id - 1]);
            const std::vector<std::u16string> skill = fields(skills[id - 1]);
            ASSERT_EQ(row.size(), 17u) << "Spell.tsv line " << id;
            ASSERT_EQ(skill.size(), 4u) << "Skill.tsv line " << id;
            EXPECT_EQ(skill[0], row[0]) << "Skill.tsv and Spell.tsv line " << id;
            const std::u16string& about = skill[3];
            const std::u16string& power = row[4];
            int sum = 0;
            for (size_t at = power.find(u','); at != std::u16string::npos; at = power.find(u',', at + 1))
                sum += number(power.substr(at + 1, 3));
            const bool heals = power.size() >= 22 && sum > 0;
            const bool damages = power.size() < 22 && sum > 0 && number(row[6]) >= 1;
            EXPECT_EQ(HasCue(about, {u"restores hp", u"回復"}), heals) << "Skill.tsv line " << id;
            const bool saysNone = HasCue(about, {u"no damage", u"ダメージは与えない"});
            EXPECT_EQ(saysNone, !heals && !damages) << "Skill.tsv line " << id;
            const size_t open = en ? about.find(u"Deals ") : about.rfind(u'。', about.find(u"属性のダメージ"));
            const size_t close = en ? about.find(u" damage.") : about.find(u"属性のダメージ");
            const bool saysDamage = !saysNone && close != std::u16string::npos && open != std::u16string::npos;
            EXPECT_EQ(saysDamage, damages) << "Skill.tsv line " << id;
            if (damages && saysDamage) {
                const std::u16string named = about.substr(open, close - open);
                bool flags[8] = {};
                for (int a = number(row[3]); a > 0; a /= 10)
                    flags[a % 10 >= 1 && a % 10 <= 7 ? a % 10 - 1 : 7] = true;
                bool any = false;
                for (int flag = 0; flag < 8; ++flag) {
                    EXPECT_EQ(has(named, stat(10 + flag)), flags[flag])
                        << "Skill.tsv line " << id << ", element " << flag;
                    any = any || flags[flag];
                }
                EXPECT_EQ(has(named, stat(18)), !any) << "Skill.tsv line " << id;
            }
            const std::u16string costs = about.substr(about.rfind(u'@') + 1);
            EXPECT_EQ(has(costs, u"MP"), number(row[1]) > 0) << "Skill.tsv line " << id;
            EXPECT_EQ(has(costs, u"TP"), number(row[13]) > 0) << "Skill.tsv line " << id;
        }

        // SpecialEffect.csv names the resistance types by their StatIds, in the status screens' words, and with no
        // number of their own, which the lists follow with a level ("%s Lv%d"): one element each (34..41), element
        // runs (42, 43; 44 all eight) and ailment runs with the lowering resistance last (56..62), by their ends.
        struct Span {
            int type, first, last;
        };
        const Span spans[] = {{34, 10, 10}, {35, 11, 11}, {36, 12, 12}, {37, 13, 13}, {38, 14, 14}, {39, 15, 15},
                              {40, 16, 16}, {41, 17, 17}, {42, 10, 13}, {43, 14, 17}, {44, 10, 17}, {56, 19, 20},
                              {57, 21, 22}, {58, 23, 24}, {59, 25, 26}, {60, 19, 22}, {61, 23, 26}, {62, 19, 26}};
        for (const Span& r : spans) {
            const std::u16string& name = effects[r.type - 1];
            EXPECT_TRUE(HasCue(name, {u"resist", u"耐性"})) << "SpecialEffect.csv line " << r.type;
            EXPECT_EQ(std::find_if(name.begin(), name.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }),
                      name.end())
                << "SpecialEffect.csv line " << r.type;
            if (r.type == 44) {
                EXPECT_TRUE(HasCue(name, {u"all element", u"全属性"})) << "SpecialEffect.csv line 44";
                continue;
            }
            // A word held inside an end's own ("闇" in "暗闇") proves nothing either way.
            for (int s = 10; s <= 26; ++s)
                if (s == r.first || s == r.last || !(has(stat(r.first), stat(s)) || has(stat(r.last), stat(s))))
                    EXPECT_EQ(has(name, stat(s)), s == r.first || s == r.last)
                        << "SpecialEffect.csv line " << r.type << ", StatId " << s;
        }
    }
}

TEST_F(KitTree, ItemEnemyAndStoryWordsFitTheirPlaces) {
    const Run& run = WithFont();
    ASSERT_TRUE(run.ok) << run.error;
    const auto lower = [](std::u16string text) {
        for (char16_t& c : text)
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        return text;
    };
    const auto field = [](const std::u16string& line, int k) {
        std::u16string rest = line;
        for (int i = 0; i < k; ++i)
            rest = rest.substr(std::min(rest.size(), rest.find(u'\t') + 1));
        return rest.substr(0, rest.find(u'\t'));
    };
    std::vector<std::u16string> enemyAbout[2];
    for (const char* lang : {"EN", "JP"}) {
        SCOPED_TRACE(lang);
        const bool en = std::string(lang) == "EN";
        const fs::path dir = run.content / "txt1" / lang;
        const std::vector<std::u16string> items = ReadTable(dir / "SpecialItem.tsv", false);
        const std::vector<std::u16string> battle = ReadTable(dir / "Battle.tsv", true);
        const std::vector<std::u16string> town = ReadTable(dir / "Town.tsv", true, false);
        const std::vector<std::u16string> party = ReadTable(dir / "Party.tsv", true);
        ASSERT_GE(items.size(), 21u);
        ASSERT_GE(battle.size(), 147u);
        ASSERT_GE(town.size(), 120u);
        ASSERT_GE(party.size(), 74u);
        const auto item = [&](int id, int k) { return field(items[id - 800 - 1], k); };

        // The special items the game gives a use say it, not a keepsake's filler: each held bonus item (803..805)
        // names the victory's bonus row it raises (Battle.tsv 145..147) and no other; the full refund (806) that the
        // enhancement's last reset option uses (Town.tsv 120, "the item below") names that facility (Town.tsv 12)
        // and a full refund; the extra provision slot (819) names the provisions (Party.tsv 74).
        for (int id : {803, 804, 805, 806, 819})
            EXPECT_FALSE(HasFiller(item(id, 0), en ? u"Relic" : u"秘宝")) << "item " << id;
        for (int k = 0; k < 3; ++k)
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(lower(item(803 + k, 1)).find(lower(battle[145 + row - 1])) != std::u16string::npos, row == k)
                    << "item " << 803 + k << " and Battle.tsv line " << 145 + row;
        std::u16string enhancement = town[12 - 1]; // without the closing space its large name carries
        while (!enhancement.empty() && enhancement.back() == u' ')
            enhancement.pop_back();
        EXPECT_NE(item(806, 1).find(enhancement), std::u16string::npos) << "item 806";
        EXPECT_TRUE(HasCue(item(806, 1), {en ? u"in full" : u"全額"})) << "item 806";
        EXPECT_NE(lower(item(819, 1)).find(lower(party[74 - 1]).substr(0, en ? 9 : 2)), std::u16string::npos)
            << "item 819";

        // The special enemy of the deeper dungeons' random encounters (601) is met there, not in story battles.
        const std::vector<std::u16string> about = ReadTable(dir / "EnemyDesc.tsv", true);
        ASSERT_GE(about.size(), 9999u);
        EXPECT_FALSE(HasCue(about[601 - 1], {u"story", u"event", u"物語"})) << "EnemyDesc.tsv line 601";
        enemyAbout[en ? 0 : 1] = about;

        // A title card draws line 1 alone, in one row, before the talk begins: a title, with no line break.
        for (int scene : {6010, 6212}) {
            char name[16];
            std::snprintf(name, sizeof name, "%05d.tsv", scene);
            const std::vector<std::u16string> lines = ReadTable(dir / "Event" / name, true);
            ASSERT_FALSE(lines.empty()) << name;
            const std::u16string text = field(lines[0], 0);
            EXPECT_TRUE(HasCue(text, {en ? u"title" : u"タイトル"})) << name << " line 1";
            EXPECT_EQ(text.find(u'@'), std::u16string::npos) << name << " line 1";
        }
    }

    // An achievement's condition text follows "Condition:" on the board and stands beside its name when it unlocks:
    // it names the threshold of the party's check for that id as a whole number (events in five digits). Only the ids
    // whose counters play never changes keep the plain words.
    struct Threshold {
        int id;
        const char16_t* value;
    };
    const Threshold thresholds[] = {
        {1, u"01030"},   {9, u"09311"}, {10, u"10313"}, {11, u"5"},       {13, u"30"},    {14, u"12"},
        {17, u"48"},     {19, u"2000"}, {20, u"5"},     {25, u"200"},     {28, u"50"},    {29, u"4"},
        {38, u"138"},    {42, u"75"},   {46, u"77"},    {49, u"50"},      {52, u"5000"},  {55, u"6"},
        {57, u"1"},      {60, u"10"},   {61, u"9"},     {66, u"100"},     {72, u"200"},   {75, u"50"},
        {77, u"100000"}, {79, u"300"},  {81, u"30"},    {84, u"1000000"}, {85, u"1"},     {86, u"8"},
        {88, u"36"},     {90, u"50"},   {95, u"180"},   {98, u"52"},      {99, u"10000"}, {100, u"100"}};
    const auto wholeNumber = [](const std::u16string& text, const std::u16string& number) {
        const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
        for (size_t at = text.find(number); at != std::u16string::npos; at = text.find(number, at + 1))
            if ((at == 0 || !digit(text[at - 1])) &&
                (at + number.size() == text.size() || !digit(text[at + number.size()])))
                return true;
        return false;
    };
    for (const char* lang : {"EN", "JP"}) {
        const std::vector<std::u16string> rows = ReadTable(run.content / "txt1" / lang / "Achievement1.tsv", false);
        ASSERT_GE(rows.size(), 100u) << lang;
        const std::set<int> tallies = {32, 33, 34, 67, 68, 69, 91, 92};
        for (int id = 1; id <= 100; ++id) {
            const std::u16string condition = field(rows[id - 1], 1);
            EXPECT_EQ(HasFiller(condition, u"condition") || HasFiller(condition, u"条件"), tallies.count(id) > 0)
                << lang << " Achievement1.tsv row " << id;
        }
        for (const Threshold& t : thresholds)
            EXPECT_TRUE(wholeNumber(field(rows[t.id - 1], 1), t.value)) << lang << " Achievement1.tsv row " << t.id;
    }

    // The inspect screen opens an enemy's long description only when it has 20 characters or more: an enemy has one
    // in both languages or in neither.
    for (size_t n = 101; n <= 9999; ++n) {
        std::u16string texts[2];
        for (int l = 0; l < 2; ++l) {
            texts[l] = enemyAbout[l][n - 1];
            if (!texts[l].empty() && texts[l].back() == u'\r') texts[l].pop_back();
        }
        EXPECT_EQ(texts[0].size() >= 20, texts[1].size() >= 20) << "EnemyDesc.tsv line " << n;
    }
}

// Every spell that loads a stock picture from Paralys to the yin-yang discs sees the one drawing that suits them all:
// none is drawn by two writers with other bytes, the last one silently replacing what the first one's spells need.
TEST_F(KitTree, NToZSpellPicturesAreDrawnOnce) {
    const Run& run = WithFont();
    ASSERT_TRUE(run.ok) << run.error;
    const std::string folder = "Content/img1/Spell/";
    for (const std::string& path : run.rewrites) {
        if (!path.starts_with(folder) || path.size() == folder.size()) continue;
        const char first = path[folder.size()];
        EXPECT_FALSE((first >= 'N' && first <= 'Z') || first == '_') << path << " is drawn by more than one writer";
    }
}

// A spell's row reaches the side its own rules act on: its strikes, ailments and lowerings reach foes and strike
// them, and its raises, cures, MP, turns, guards and ally marks reach the party and strike no one.
TEST_F(KitTree, SpellRowsReachTheSideTheirSpellsActOn) {
    const Run& run = WithFont();
    ASSERT_TRUE(run.ok) << run.error;
    enum class Side { Foes, OneAlly, HealOneAlly, FrontRow, Caster, Everyone };
    struct Case {
        Side side;
        std::vector<int> ids;
    };
    const Case cases[] = {
        // Strikes, ailments, lowerings and enemy marks; 813 mends the front row from the damage it deals.
        {Side::Foes, {49,  63,  64,  83,  84,  89,  103, 104, 123, 124, 143, 144, 163, 164, 168, 169, 173, 174, 199,
                      203, 204, 223, 224, 243, 263, 264, 268, 269, 283, 284, 303, 304, 308, 309, 319, 323, 324, 343,
                      344, 363, 364, 383, 384, 403, 404, 408, 423, 424, 443, 444, 463, 464, 468, 483, 484, 488, 503,
                      504, 523, 524, 543, 544, 559, 563, 564, 583, 584, 588, 589, 603, 608, 614, 618, 619, 623, 624,
                      628, 629, 643, 644, 663, 668, 679, 683, 684, 699, 703, 704, 709, 723, 724, 728, 743, 744, 763,
                      764, 779, 783, 798, 799, 803, 804, 808, 813, 823, 824, 828, 843, 844, 849, 853, 854, 859, 863,
                      883, 884, 888, 903, 904, 908, 909, 913, 923, 924, 939, 943, 944, 948, 958, 959, 963, 964, 968}},
        // MP, turns, raises, shields, cures and ally marks on the target.
        {Side::OneAlly, {41,  66,  130, 147, 148, 206, 207, 245, 246, 271, 305, 307, 310, 330,
                         331, 347, 445, 470, 570, 729, 750, 782, 825, 890, 901, 906, 965, 973}},
        {Side::HealOneAlly, {42, 367, 368, 706}},
        // Raises, guards, cures and gauges for every unit of the party's side; 48 and 68 cost the front row HP, 329
        // shares its raise with the reserve, and 379, a fallen member's last act, gives its raises to itself only
        // when it is saved.
        {Side::FrontRow, {22,  44,  45,  46,  47,  48,  67,  68,  186, 209, 210, 247, 326, 327, 328,
                          329, 379, 446, 449, 467, 489, 569, 685, 766, 767, 851, 852, 891, 950}},
        // The counter only its caster spends, an area state, summons and the turn-start self tending; the enemies'
        // raises of their own stats (1611 to 1627 as their siblings 1628 and 1629), summons and changes of form,
        // which they cast on themselves.
        {Side::Caster, {90,   312,  332,  333,  508,  598,  616,  617,  833,  1611, 1612, 1613, 1614, 1615, 1616,
                        1617, 1618, 1619, 1621, 1622, 1623, 1624, 1625, 1626, 1627, 1628, 1629, 1750, 1754, 1755}},
        // The binding ailment leaves every enemy and the front row.
        {Side::Everyone, {387}},
    };
    const auto fields = [](const std::u16string& line) {
        std::vector<std::u16string> out;
        for (size_t start = 0, tab = line.find(u'\t'); tab != std::u16string::npos;
             start = tab + 1, tab = line.find(u'\t', start))
            out.push_back(line.substr(start, tab - start));
        return out;
    };
    const auto number = [](const std::u16string& text) { return std::stoi(std::string(text.begin(), text.end())); };
    for (const char* lang : {"EN", "JP"}) {
        const std::vector<std::u16string> spells = ReadTable(run.content / "txt1" / lang / "Spell.tsv", true);
        ASSERT_GE(spells.size(), 1999u) << lang;
        for (const Case& c : cases) {
            for (int id : c.ids) {
                const std::vector<std::u16string> row = fields(spells[id - 1]);
                ASSERT_EQ(row.size(), 17u) << lang << " Spell.tsv line " << id;
                const int range = number(row[2]);
                const std::u16string& power = row[4];
                int sum = 0;
                for (size_t at = power.find(u','); at != std::u16string::npos; at = power.find(u',', at + 1))
                    sum += number(power.substr(at + 1, 3));
                const bool heals = power.size() >= 22 && sum > 0;
                const bool damages = power.size() < 22 && sum > 0 && number(row[6]) >= 1;
                SCOPED_TRACE(std::string(lang) + " spell " + std::to_string(id));
                switch (c.side) {
                case Side::Foes:
                    EXPECT_TRUE(range / 10 >= 0 && range / 10 <= 3) << range;
                    EXPECT_TRUE(damages);
                    break;
                case Side::OneAlly:
                case Side::HealOneAlly:
                    EXPECT_EQ(range, 100);
                    EXPECT_FALSE(damages);
                    EXPECT_EQ(heals, c.side == Side::HealOneAlly);
                    break;
                case Side::FrontRow:
                    EXPECT_TRUE(range / 10 >= 11 && range / 10 <= 13) << range;
                    EXPECT_FALSE(damages || heals);
                    break;
                case Side::Caster:
                    EXPECT_EQ(range, 200);
                    EXPECT_FALSE(damages || heals);
                    break;
                case Side::Everyone:
                    EXPECT_EQ(range, 300);
                    EXPECT_FALSE(damages || heals);
                    break;
                }
            }
        }
    }
}

// The spell pictures from Gear01 to Moon01 are shared by many spells: each is drawn by one writer, so no spell sees
// another writer's version of its picture.
TEST_F(KitTree, GToMSpellPicturesAreDrawnOnce) {
    const Run& run = WithFont();
    ASSERT_TRUE(run.ok) << run.error;
    const std::string folder = "Content/img1/Spell/";
    for (const std::string& path : run.rewrites) {
        if (path.rfind(folder, 0) != 0 || path.size() <= folder.size()) continue;
        const char first = path[folder.size()];
        EXPECT_FALSE((first >= 'G' && first <= 'M') || (first >= 'g' && first <= 'm')) << path;
    }
}

// The stock spell pictures many spell areas load (glows, balls, blood, feathers, shards) have one drawing each, or
// the spells of every writer but the last see a picture at another size or softness than the one drawn for them.
// The command spells still draw their own few glows.
TEST_F(KitTree, AToFSpellPicturesAreDrawnOnce) {
    const Run& run = WithFont();
    ASSERT_TRUE(run.ok) << run.error;
    const std::string folder = "Content/img1/Spell/";
    const std::vector<std::string> stems = {"Ball01",    "Ball02",   "Ball03",   "Ball05",   "Blur01",     "Blur01C",
                                            "Blood01",   "CLight01", "CLine01",  "CLine01C", "CLine02",    "Feather01",
                                            "Fog01",     "Fog01C",   "Fog02",    "Fog03",    "Fragment01", "Bite01",
                                            "Bouquet01", "Bubble01", "Bubble02", "Bubble03", "Card01",     "Card02",
                                            "Circle01",  "Drill01",  "Earth01",  "Exp01",    "Eye02",      "Face01"};
    for (const std::string& path : run.rewrites) {
        if (!path.starts_with(folder) || !path.ends_with(".png")) continue;
        const std::string name = path.substr(folder.size(), path.size() - folder.size() - 4);
        const std::string stem = name.substr(0, name.find('_'));
        EXPECT_EQ(std::find(stems.begin(), stems.end(), stem), stems.end()) << path << " has two drawings";
    }
}

// Every sound the spells and events load under one name is one recording: several writers with their own recipes (or
// their own stream serials) would leave the last one's on disk for every other writer's spells.
TEST_F(KitTree, EverySoundIsWrittenOnce) {
    const Run& run = WithFont();
    ASSERT_TRUE(run.ok) << run.error;
    for (const std::string& path : run.rewrites)
        EXPECT_FALSE(path.starts_with("Content/se1/")) << path << " is written by more than one writer";
}

// The events start these sounds with a flash or glow that keeps brightening for half a second to a second or more: a
// short blip would be over before the screen is white.
TEST_F(KitTree, FlashSoundsLastThroughTheirBrightening) {
    const Run& run = WithFont();
    ASSERT_TRUE(run.ok) << run.error;
    const struct {
        const char* ogg;
        double minSeconds;
    } cases[] = {
        {"se1/Event/00010.ogg", 0.8}, // seal's flash, the story's light bursts and long glows
        {"se1/Event/00016.ogg", 1.0}, // a light's two-second glow
        {"se1/Event/00017.ogg", 1.0}, // white-outs of several seconds
    };
    for (const auto& c : cases)
        EXPECT_GE(OggSeconds(ReadFileBytes(run.content / c.ogg), 22050), c.minSeconds) << c.ogg;
}

} // namespace
