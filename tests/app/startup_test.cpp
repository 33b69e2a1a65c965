/*
 * Checks how the game starts: the scale of its window, the choices taken from the first bytes of
 * the options file, and whole runs beginning in an empty folder. The options tests put a small
 * file in a scratch folder, read it with ReadOptionsHead and hand the result to the language or
 * vertical sync rule. The last test runs the game itself twice, and its second run depends on the
 * options file that the first one left behind.
 */
#include "app/Game.h"
#include "app/MainLoop.h"
#include "platform/plat.h"
#include "system/GameConstants.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The tolerance of 1e-9 ties the expected rates to the four-digit factors: row 4 gives 1.3333 *
// 0.75 = 0.999975, and writing 4/3 instead would miss by 0.000025. In the last case 1000 / 1280 =
// 0.78125 lies below 0.9, so the scale shrinks.
TEST(WindowRate, RowsAndMonitorFit) {
    const struct {
        int row, w, h;
        double rate;
    } cases[] = {
        {4, 1920, 1080, 1.3333 * 0.75}, // shrunk to fit: about 1.0
        {0, 1920, 1200, 1.0},           // ratio 1.0 keeps the scale
        {5, 3840, 2000, 2.0},           // 0.926 >= 0.9 keeps the scale although the window is taller
        {9, 1920, 1080, 1.0},           // unknown row: fallback
        {-1, 1920, 1080, 1.0},
        {1, 0, 0, 1.0},                 // unreadable monitor
        {2, 1000, 1000, 0.6666 * (1000.0 / 1280)},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(app::ComputeWindowRate(c.row, c.w, c.h), c.rate, 1e-9) << c.row << " " << c.w << "x" << c.h;
}

// Byte 119 is set only from size 120 on, so size 110 gives a file that ends before its language.
std::string OptionsBytes(int byte0, int language, size_t size = 1100) {
    std::string b(size, '\0');
    if (size > 0) b[0] = static_cast<char>(byte0);
    if (size >= 120) b[119] = static_cast<char>(language);
    return b;
}

TEST(OptionsHead, StartDecisionAndLanguage) {
    testsupport::ScopedWorkDir work("options-head");
    const struct {
        const char* name;
        bool write;
        std::string bytes;
        int userLanguage;
        // A byte0 of -1 is what an existing file too short to hold the byte reads as; a missing
        // file reads as 0.
        int byte0, language;
    } cases[] = {
        {"missing file", false, "", 0x409, 0, LANG_ENGLISH},
        {"missing file, Japanese user", false, "", 0x411, 0, LANG_JAPANESE},
        {"empty file: the user's language", true, "", 0x409, -1, LANG_ENGLISH},
        {"empty file, Japanese user", true, "", 0x411, -1, LANG_JAPANESE},
        {"byte 0 = 0 asks the user's language", true, OptionsBytes(0, 1), 0x409, 0, LANG_ENGLISH},
        {"saved, language 1", true, OptionsBytes(1, 1), 0x411, 1, LANG_ENGLISH},
        {"saved, language 0", true, OptionsBytes(1, 0), 0x409, 1, LANG_JAPANESE},
        // Damaged options take the user's language as a first start does.
        {"saved, out-of-range language", true, OptionsBytes(1, 7), 0x409, 1, LANG_ENGLISH},
        {"saved, out-of-range language, Japanese user", true, OptionsBytes(1, 7), 0x411, 1, LANG_JAPANESE},
        {"saved, file ends before the language", true, OptionsBytes(1, 1, 110), 0x409, 1, LANG_ENGLISH},
    };
    for (const auto& c : cases) {
        // Removed first so that a case which writes nothing can't pick up the file of an earlier
        // case.
        fs::remove("opt.vqx");
        if (c.write) testsupport::WriteBytes("opt.vqx", c.bytes);
        const app::OptionsHead head = app::ReadOptionsHead("opt.vqx");
        EXPECT_EQ(head.bytes[0], c.byte0) << c.name;
        EXPECT_EQ(app::ChooseLanguage(head, c.userLanguage), c.language) << c.name;
    }
}

// Any value but 0 turns waiting on, and so does a byte beyond the end of the file. The strings
// need explicit lengths because a plain literal would be cut at its first zero byte.
TEST(OptionsHead, VerticalSyncFollowsByteThree) {
    testsupport::ScopedWorkDir work("options-vsync");
    const struct {
        const char* name;
        bool write;
        std::string bytes;
        bool vsync;
    } cases[] = {
        {"missing file", false, "", false},
        {"byte 3 = 0", true, std::string("\x01\x00\x00\x00", 4), false},
        {"byte 3 = 1", true, std::string("\x01\x00\x00\x01", 4), true},
        {"byte 3 = 255", true, std::string("\x01\x00\x00\xff", 4), true},
        {"file ends before byte 3", true, std::string("\x01\x00\x00", 3), true},
    };
    for (const auto& c : cases) {
        fs::remove("opt.vqx");
        if (c.write) testsupport::WriteBytes("opt.vqx", c.bytes);
        EXPECT_EQ(app::WaitsForVSync(app::ReadOptionsHead("opt.vqx")), c.vsync) << c.name;
    }
}

// Ends a run once the frame number reaches `last`. Nothing in it changes during a run, so one
// object serves both starts.
class StopAt : public app::FrameHooks {
public:
    explicit StopAt(int last) : last_(last) {}
    bool StopAfter(int frame) override { return frame >= last_; }

private:
    int last_;
};

// First start in an empty folder writes the options file (and no key file); the second start reads it.
TEST(Startup, FirstAndSecondStart) {
    testsupport::ScopedWorkDir work("startup");
    plat::SetHeadless(true);
    plat::SetVirtualClock(true);
    StopAt hooks(2);
    ASSERT_EQ(app::RunGame(&hooks), 0);

    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_TRUE(fs::is_directory("SaveData/Save0" + std::to_string(slot))) << slot;
    EXPECT_FALSE(fs::exists("SaveData/key.vqx"));
    const std::string opt = testsupport::ReadBytes("SaveData/opt.vqx");
    // Fatal on a mismatch, because substr(136) below throws on a shorter string.
    ASSERT_EQ(opt.size(), 1100u);
    EXPECT_EQ(opt[0], 1);                         // options saved
    EXPECT_EQ(opt.substr(1, 99), std::string(99, '\0'));
    EXPECT_EQ(opt.substr(100, 8), std::string("\0\0\0\x64\0\0\0\x64", 8)); // volumes 100
    // Either language is accepted, as the test doesn't set the user's language.
    const char language = opt[119];
    EXPECT_TRUE(language == 0 || language == 1);
    EXPECT_EQ(opt.substr(136), std::string(964, '\0'));

    // A second start loads the stored options: the file stays as it was.
    ASSERT_EQ(app::RunGame(&hooks), 0);
    EXPECT_EQ(testsupport::ReadBytes("SaveData/opt.vqx"), opt);
    EXPECT_FALSE(fs::exists("SaveData/key.vqx"));
}

} // namespace
