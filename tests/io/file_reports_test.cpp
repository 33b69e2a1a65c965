// What a user sees on stderr when content cannot be read or the save folder cannot be written: one line per path and
// run, a missing folder standing for everything beneath it, and the game's defaults kept.
#include "system/CGameSystem.h"
#include "system/TextTable.h"
#include "system/io/Binary.h"
#include "system/io/Files.h"
#include "system/io/Scanner.h"
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// A fresh run in an empty folder, prepared by `setup`; returns what `load` printed on stderr.
std::string Utf16le(std::u16string_view text) {
    std::string bytes;
    for (char16_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

std::string StderrOf(const std::string& name, const std::function<void()>& setup, const std::function<void()>& load) {
    testsupport::ScopedWorkDir dir(name);
    io::ForgetReports();
    setup();
    testing::internal::CaptureStderr();
    load();
    return testing::internal::GetCapturedStderr();
}

TEST(FileReports, MissingTableIsReportedOnceAndKeepsTheDefault) {
    const std::u16string kDefault = u"default";
    const struct Case {
        const char* name;
        std::function<void()> setup;
        std::string expected;
    } cases[] = {
        {"file", [] { fs::create_directories("Content/txt1/EN"); },
         "mirehold: cannot read Content/txt1/EN/Menu.tsv (missing); using defaults\n"},
        {"no content", [] {}, "mirehold: cannot read Content (missing); using defaults\n"},
        {"no language folder", [] { fs::create_directories("Content/txt1/JP"); },
         "mirehold: cannot read Content/txt1/EN (missing); using defaults\n"},
        {"file for folder", [] { testsupport::WriteBytes("Content/txt1", "x"); },
         "mirehold: cannot read Content/txt1 (a file, not a folder); using defaults\n"},
        {"folder for file", [] { fs::create_directories("Content/txt1/EN/Menu.tsv"); },
         "mirehold: cannot read Content/txt1/EN/Menu.tsv (a folder, not a file); using defaults\n"},
        {"pipe for file",
         [] {
             fs::create_directories("Content/txt1/EN");
             ASSERT_EQ(::mkfifo("Content/txt1/EN/Menu.tsv", 0644), 0);
         },
         "mirehold: cannot read Content/txt1/EN/Menu.tsv (not a file); using defaults\n"},
        {"pipe for folder",
         [] {
             fs::create_directories("Content/txt1");
             ASSERT_EQ(::mkfifo("Content/txt1/EN", 0644), 0);
         },
         "mirehold: cannot read Content/txt1/EN (not a folder); using defaults\n"},
    };
    for (const Case& c : cases) {
        TextTable table;
        table.Set(2, kDefault);
        const std::string err = StderrOf("io_file_reports", c.setup, [&] {
            // Loaded twice: the second load of the same file says nothing more.
            for (int k = 0; k < 2; ++k)
                table.LoadLines("Content/txt1/EN/Menu.tsv", 1, 100, 2);
        });
        EXPECT_EQ(err, c.expected) << c.name;
        EXPECT_EQ(table.Get(2), kDefault) << c.name;
    }
}

TEST(FileReports, EachPathOnceAndAMissingFolderForItsFiles) {
    const std::string err = StderrOf(
        "io_file_reports_paths", [] { testsupport::WriteBytes("Content/data1/Big.csv", std::string(64, 'x')); },
        [] {
            io::NarrowScanner narrow;
            for (int k = 0; k < 2; ++k) {
                EXPECT_FALSE(io::OpenNarrow("Content/data1/Big.csv", narrow, 16)); // oversized
                EXPECT_FALSE(io::OpenNarrow("Content/data1/None.csv", narrow));
                EXPECT_TRUE(io::ReadLineTable("Content/txt1/EN/A.tsv", 0, 10).empty());
                // Beneath the folder already reported; the other spelling of the separator is the same path.
                EXPECT_TRUE(io::ReadLineTable("Content/txt1/JP/B.tsv", 0, 10).empty());
                EXPECT_TRUE(io::ReadLineTable("Content\\txt1\\EN\\A.tsv", 0, 10).empty());
            }
            // Outside Content a missing file is a normal first start.
            io::BinaryReader binary;
            EXPECT_FALSE(io::OpenBinary("SaveData/opt.vqx", binary, 1100));
        });
    EXPECT_EQ(err, "mirehold: cannot read Content/data1/Big.csv (unreadable or too large); using defaults\n"
                   "mirehold: cannot read Content/data1/None.csv (missing); using defaults\n"
                   "mirehold: cannot read Content/txt1 (missing); using defaults\n");
}

TEST(FileReports, SaveFolderAndOptionsFileThatCannotBeWritten) {
    const struct Case {
        const char* name;
        std::function<void()> setup;
        std::string expected;
        bool saved;
    } cases[] = {
        // A file in the way of the save folder: the folders and the options file beneath it go unreported.
        {"save folder", [] { testsupport::WriteBytes("SaveData", "x"); },
         "mirehold: cannot create SaveData; nothing is saved there\n", false},
        {"slot folder", [] { testsupport::WriteBytes("SaveData/Save03", "x"); },
         "mirehold: cannot create SaveData/Save03; nothing is saved there\n", true},
        {"options file", [] { fs::create_directories("SaveData/opt.vqx/in-the-way"); },
         "mirehold: cannot write SaveData/opt.vqx; it is not saved\n", false},
    };
    for (const Case& c : cases) {
        auto system = testsupport::MakeGameSystem();
        bool saved = true; // every save of the run succeeded
        const std::string err = StderrOf("io_file_reports_save", c.setup, [&] {
            for (int k = 0; k < 2; ++k) {
                system->CreateSaveFolders();
                saved = system->SaveOptions(0) && saved;
            }
        });
        EXPECT_EQ(err, c.expected) << c.name;
        EXPECT_EQ(saved, c.saved) << c.name;
    }
}

TEST(FileReports, DamagedOptionsFileIsReportedOnceAndLoadsDefaults) {
    const struct Case {
        const char* name;
        std::function<void(std::string&)> damage; // of the bytes a save wrote; erased: no file
        bool reported;
        int windowSize; // saved as 2 over 3 in memory: a field read whole keeps 2, one that fell back is 0
    } cases[] = {
        {"intact", [](std::string&) {}, false, 2},
        {"missing", [](std::string& b) { b.clear(); }, false, 3},
        {"cut short", [](std::string& b) { b.resize(50); }, true, 2},
        // Every field is there, but not the whole of what a save writes.
        {"half", [](std::string& b) { b.resize(550); }, true, 2},
        {"window size out of range", [](std::string& b) { b[1] = 9; }, true, 0},
        {"volume out of range", [](std::string& b) { b[100] = 1; }, true, 2},
        {"too large to be ours", [](std::string& b) { b.resize(70000); }, true, 3},
    };
    for (const Case& c : cases) {
        auto system = testsupport::MakeGameSystem();
        const std::string err = StderrOf(
            "io_file_reports_options",
            [&] {
                fs::create_directories("SaveData");
                system->windowSizeIndex = 2;
                ASSERT_TRUE(system->SaveOptions(0));
                std::string bytes = testsupport::ReadBytes("SaveData/opt.vqx");
                c.damage(bytes);
                fs::remove("SaveData/opt.vqx");
                if (!bytes.empty()) testsupport::WriteBytes("SaveData/opt.vqx", bytes);
                system->windowSizeIndex = 3;
            },
            [&] {
                for (int k = 0; k < 2; ++k)
                    system->LoadOptions();
            });
        EXPECT_EQ(err, c.reported ? "mirehold: cannot read SaveData/opt.vqx (damaged); using defaults\n" : "")
            << c.name;
        EXPECT_EQ(system->windowSizeIndex, c.windowSize) << c.name;
    }
}

TEST(FileReports, DamagedKeyFileIsReportedOnceAndLoadsDefaults) {
    const struct Case {
        const char* name;
        bool present;
        std::function<void(std::string&)> damage; // of the bytes a save wrote
        bool reported;
        int upKey; // saved as 200 over 100 in memory: read whole keeps 200, fallen back is the default 17
    } cases[] = {
        {"intact", true, [](std::string&) {}, false, 200},
        {"missing", false, [](std::string&) {}, false, 100},
        {"empty", true, [](std::string& b) { b.clear(); }, true, 17},
        {"half: every binding, not the whole file", true, [](std::string& b) { b.resize(200); }, true, 200},
        {"a code beyond one byte", true, [](std::string& b) { b[2] = 1; }, true, 17},
        {"a mask of two buttons", true, [](std::string& b) { b[64 + 3] = 3; }, true, 200},
        {"too large to be ours", true, [](std::string& b) { b.resize(70000); }, true, 100},
    };
    for (const Case& c : cases) {
        auto system = testsupport::MakeGameSystem();
        const std::string err = StderrOf(
            "io_file_reports_keys",
            [&] {
                fs::create_directories("SaveData");
                system->keyBindings[0].scanCode = 200;
                ASSERT_TRUE(system->SaveKeyConfig(0));
                std::string bytes = testsupport::ReadBytes("SaveData/key.vqx");
                c.damage(bytes);
                fs::remove("SaveData/key.vqx");
                if (c.present) testsupport::WriteBytes("SaveData/key.vqx", bytes);
                system->keyBindings[0].scanCode = 100;
            },
            [&] {
                for (int k = 0; k < 2; ++k)
                    system->LoadKeyConfig();
            });
        EXPECT_EQ(err, c.reported ? "mirehold: cannot read SaveData/key.vqx (damaged); using defaults\n" : "")
            << c.name;
        EXPECT_EQ(system->keyBindings[0].scanCode, c.upKey) << c.name;
    }
}

TEST(FileReports, DamagedTableIsReportedOnceAndReadAsItIs) {
    const std::u16string kRows = u"\uFEFF#header\r\nfirst\r\nsecond\r\n";
    const struct Case {
        const char* name;
        std::string bytes;
        io::TableMark mark;
        bool reported;
    } cases[] = {
        {"marked", Utf16le(kRows), io::TableMark::Required, false},
        {"without its mark", Utf16le(kRows.substr(1)), io::TableMark::Required, true},
        {"without a mark it need not have", Utf16le(kRows.substr(1)), io::TableMark::Optional, false},
        {"a pair of surrogates", Utf16le(kRows + u"\U0001F600\r\n"), io::TableMark::Required, false},
        {"empty", "", io::TableMark::Optional, true},
        // A mark, or a mark and white space, holds no more table than an empty file.
        {"only its mark", Utf16le(u"\uFEFF"), io::TableMark::Required, true},
        {"its mark and line ends", Utf16le(u"\uFEFF\r\n\t \r\n"), io::TableMark::Optional, true},
        {"one character", Utf16le(u"x"), io::TableMark::Optional, false},
        {"cut inside a character", Utf16le(kRows).substr(0, 11), io::TableMark::Required, true},
        {"a control character", Utf16le(kRows + u"x\x01y"), io::TableMark::Optional, true},
        {"a lone high surrogate", Utf16le(kRows + u"\xD800x"), io::TableMark::Optional, true},
        {"a lone low surrogate", Utf16le(kRows + u"\xDC00"), io::TableMark::Optional, true},
        {"a noncharacter", Utf16le(kRows + u"\xFFFE"), io::TableMark::Optional, true},
        // Eight-bit text read as UTF-16 shows no mark.
        {"eight-bit text", "#header\r\nfirst\r\n", io::TableMark::Required, true},
    };
    const std::string kPath = "Content/txt1/EN/T.tsv";
    for (const Case& c : cases) {
        io::WideScanner scanner;
        const std::string err = StderrOf(
            "io_file_reports_tables", [&] { testsupport::WriteBytes(kPath, c.bytes); },
            [&] {
                for (int k = 0; k < 2; ++k)
                    EXPECT_TRUE(io::OpenWide(kPath, scanner, c.mark)) << c.name;
            });
        EXPECT_EQ(err, c.reported ? "mirehold: cannot read " + kPath + " (damaged); using defaults\n" : "") << c.name;
        // What the readers take from it is what they took before: the text as it stands.
        io::WideScanner asItStands(io::DecodeUtf16le({c.bytes.begin(), c.bytes.end()}));
        EXPECT_EQ(io::ReadLineTableFrom(scanner, 0, 10), io::ReadLineTableFrom(asItStands, 0, 10)) << c.name;
    }

    // A line table with nothing after its header lines.
    const std::string err = StderrOf(
        "io_file_reports_tables", [&] { testsupport::WriteBytes(kPath, Utf16le(u"\uFEFF#header\r\n")); },
        [&] { EXPECT_TRUE(io::ReadLineTable(kPath, 1, 10).empty()); });
    EXPECT_EQ(err, "mirehold: cannot read " + kPath + " (damaged); using defaults\n");
}

} // namespace
