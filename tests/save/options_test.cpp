// The options and key-binding files: exact bytes written, damaged or foreign files loaded without ever leaving a
// value out of its range, and the save folders.
#include "system/CGameSystem.h"
#include "system/io/Binary.h"
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The thirteen option fields in file order.
struct Options {
    // These four take one byte each at the start of the file; the nine below take four bytes each
    // from offset 100. The tests fill this struct by position, so the declaration order must stay
    // the file order.
    int optionsSaved, windowSizeIndex, runInBackground, waitVSync;
    int bgmVolume, seVolume, dungeonControlMode, battleSpeedUp, language, hideEnemyDetails, skipHitStop, windowMode,
        autoAdvanceBattle;
    // Compares all thirteen fields, so one EXPECT_EQ covers a whole load.
    bool operator==(const Options&) const = default;
};

// Lets GoogleTest print a readable value when a comparison fails. The bar separates the one-byte
// fields from the four-byte ones.
std::ostream& operator<<(std::ostream& os, const Options& o) {
    return os << o.optionsSaved << " " << o.windowSizeIndex << " " << o.runInBackground << " " << o.waitVSync << " | "
              << o.bgmVolume << " " << o.seVolume << " " << o.dungeonControlMode << " " << o.battleSpeedUp << " "
              << o.language << " " << o.hideEnemyDetails << " " << o.skipHitStop << " " << o.windowMode << " "
              << o.autoAdvanceBattle;
}

// The values are matched to Options by position. All are ints, so two swapped entries would still
// compile and compare the wrong fields.
Options Get(const CGameSystem& s) {
    return {s.optionsSaved, s.windowSizeIndex,    s.runInBackground,  s.waitVSync, s.bgmVolume,
            s.seVolume,     s.dungeonControlMode, s.battleSpeedUp,    s.language,  s.hideEnemyDetails,
            s.skipHitStop,  s.windowMode,         s.autoAdvanceBattle};
}

// Changes memory alone; a test must call SaveOptions for the values to reach the file.
void Put(CGameSystem& s, const Options& o) {
    s.optionsSaved = o.optionsSaved;
    s.windowSizeIndex = o.windowSizeIndex;
    s.runInBackground = o.runInBackground;
    s.waitVSync = o.waitVSync;
    s.bgmVolume = o.bgmVolume;
    s.seVolume = o.seVolume;
    s.dungeonControlMode = o.dungeonControlMode;
    s.battleSpeedUp = o.battleSpeedUp;
    s.language = o.language;
    s.hideEnemyDetails = o.hideEnemyDetails;
    s.skipHitStop = o.skipHitStop;
    s.windowMode = o.windowMode;
    s.autoAdvanceBattle = o.autoAdvanceBattle;
}

// The options file of these values, with optional garbage in the reserved areas.
std::string OptionsBytes(const std::vector<uint32_t>& bytes4, const std::vector<uint32_t>& ints9,
                         uint8_t reserved = 0) {
    std::string s;
    // Keeps the low byte, so 255 becomes the single byte FF.
    for (uint32_t b : bytes4)
        s.push_back(static_cast<char>(b));
    // Fills bytes 4 to 99, which puts the first four-byte field at offset 100.
    s.append(96, static_cast<char>(reserved));
    // Highest byte first: 255 is written as 00 00 00 FF.
    for (uint32_t v : ints9)
        for (int k = 3; k >= 0; --k)
            s.push_back(static_cast<char>(v >> (8 * k)));
    // The nine fields end at 100 + 9 * 4 = 136, and 964 more bytes bring the file to 1100.
    s.append(964, static_cast<char>(reserved));
    return s;
}

// Writes each value as four bytes, highest first, with no padding of its own. The caller supplies
// the reserved entries too, so 100 values make a 400-byte file.
std::string KeyBytes(const std::vector<uint32_t>& ints) {
    std::string s;
    for (uint32_t v : ints)
        for (int k = 3; k >= 0; --k)
            s.push_back(static_cast<char>(v >> (8 * k)));
    return s;
}

// Gives each test its own game system and a scratch folder holding fresh save folders. The tests
// name their files relative to that folder, so it must be set up before CreateSaveFolders runs.
class OptionsFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        system_ = testsupport::MakeGameSystem();
        dir_ = std::make_unique<testsupport::ScopedWorkDir>("save_options");
        system_->CreateSaveFolders();
    }
    // Drops the scratch folder while system_ is still alive, so no test sees files from another.
    void TearDown() override { dir_.reset(); }

    std::unique_ptr<CGameSystem> system_;
    std::unique_ptr<testsupport::ScopedWorkDir> dir_;
};

// Values held before loading: none is a default, so a kept value and a default are told apart.
constexpr Options kBefore = {1, 4, 1, 1, 7, 8, 2, 1, 1, 1, 1, 1, 1};
// Defaults, with the language that was set at start-up.
constexpr Options kDefaults = {0, 0, 0, 0, 100, 100, 0, 0, 1, 0, 0, 0, 0};

// A missing or oversized file leaves the held values alone. Any other file is judged field by
// field: a value that is cut off or out of range takes its default without spoiling its
// neighbours.
TEST_F(OptionsFilesTest, LoadOptionsTakesValidValuesAndDefaultsForTheRest) {
    const std::string full = OptionsBytes({1, 5, 1, 0}, {255, 0, 2, 1, 1, 1, 0, 1, 1});
    struct Case {
        const char* name;
        // Tells a missing file from an empty one: the first keeps the held values, the second
        // gives defaults.
        bool present;
        std::string bytes;
        Options expected;
    };
    const Case cases[] = {
        {"missing", false, "", kBefore},
        {"empty", true, "", kDefaults},
        {"first bytes only", true, full.substr(0, 3), {1, 5, 1, 0, 100, 100, 0, 0, 1, 0, 0, 0, 0}},
        // Cut inside dungeonControlMode: the volumes are whole, the rest defaults.
        {"short", true, full.substr(0, 110), {1, 5, 1, 0, 255, 0, 0, 0, 1, 0, 0, 0, 0}},
        {"whole but the last field", true, full.substr(0, 135), {1, 5, 1, 0, 255, 0, 2, 1, 1, 1, 0, 1, 0}},
        {"byte 0 = 0",
         true,
         OptionsBytes({0, 2, 0, 1}, {50, 60, 1, 0, 0, 0, 1, 0, 0}),
         {0, 2, 0, 1, 50, 60, 1, 0, 0, 0, 1, 0, 0}},
        {"byte 0 = 1, English", true, full, {1, 5, 1, 0, 255, 0, 2, 1, 1, 1, 0, 1, 1}},
        {"Japanese",
         true,
         OptionsBytes({1, 0, 0, 0}, {100, 100, 0, 0, 0, 0, 0, 0, 0}),
         {1, 0, 0, 0, 100, 100, 0, 0, 0, 0, 0, 0, 0}},
        // Any byte 0 above 0 means saved options and is kept as read; the other fields take their defaults.
        {"out of range",
         true,
         OptionsBytes({2, 6, 2, 255}, {256, 0xFFFFFFFF, 3, 2, 2, 0x80000000, 7, 2, 0x10001}),
         {2, 0, 0, 0, 100, 100, 0, 0, 1, 0, 0, 0, 0}},
        {"byte 0 = 255",
         true,
         OptionsBytes({255, 2, 0, 1}, {50, 60, 1, 0, 0, 0, 1, 0, 0}),
         {255, 2, 0, 1, 50, 60, 1, 0, 0, 0, 1, 0, 0}},
        {"reserved garbage",
         true,
         OptionsBytes({1, 3, 0, 1}, {10, 20, 1, 0, 1, 0, 1, 0, 1}, 0xAB),
         {1, 3, 0, 1, 10, 20, 1, 0, 1, 0, 1, 0, 1}},
        {"longer than written", true, full + std::string(3000, '\x7F'), {1, 5, 1, 0, 255, 0, 2, 1, 1, 1, 0, 1, 1}},
        {"oversized", true, full + std::string(70000, '\0'), kBefore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the file of the case before, so that a case with no file really runs without one.
        fs::remove("SaveData/opt.vqx");
        if (c.present) testsupport::WriteBytes("SaveData/opt.vqx", c.bytes);
        // Reset for each case, otherwise a value kept by mistake could come from the previous load
        // and look right.
        Put(*system_, kBefore);
        system_->LoadOptions();
        EXPECT_EQ(Get(*system_), c.expected);
    }
}

TEST_F(OptionsFilesTest, SaveOptionsWritesTheExactLayoutAndZerosTheReservedAreas) {
    // Starts from a file with AB in its reserved areas, loaded first, to show that neither the
    // load nor the old file carries those bytes into the new one.
    testsupport::WriteBytes("SaveData/opt.vqx", OptionsBytes({1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 0xAB));
    system_->LoadOptions();
    Put(*system_, {1, 5, 1, 0, 255, 3, 2, 1, 1, 0, 1, 1, 0});
    ASSERT_TRUE(system_->SaveOptions(0));
    const std::string written = testsupport::ReadBytes("SaveData/opt.vqx");
    EXPECT_EQ(written, OptionsBytes({1, 5, 1, 0}, {255, 3, 2, 1, 1, 0, 1, 1, 0}));
    // 4 single bytes + 96 reserved + 36 for the nine fields + 964 reserved = 1100.
    EXPECT_EQ(written.size(), 1100u);

    // A first start's file: volumes 100 at offsets 100 and 104, language at 116, zeros elsewhere.
    auto fresh = testsupport::MakeGameSystem();
    fresh->optionsSaved = 1;
    fresh->language = 1;
    ASSERT_TRUE(fresh->SaveOptions(0));
    EXPECT_EQ(testsupport::ReadBytes("SaveData/opt.vqx"), OptionsBytes({1, 0, 0, 0}, {100, 100, 0, 0, 1, 0, 0, 0, 0}));

    // Round trip.
    Put(*system_, kDefaults);
    // Memory holds optionsSaved 0 before this load and the file holds 1, so the 1 expected below
    // can come from the file alone.
    system_->LoadOptions();
    EXPECT_EQ(Get(*system_), (Options{1, 0, 0, 0, 100, 100, 0, 0, 1, 0, 0, 0, 0}));

    // A file that says saved with a byte 0 of 2 still says so once saved again, so the next start keeps its options.
    testsupport::WriteBytes("SaveData/opt.vqx", OptionsBytes({2, 3, 0, 0}, {10, 20, 1, 0, 1, 0, 1, 0, 1}));
    system_->LoadOptions();
    ASSERT_TRUE(system_->SaveOptions(0));
    EXPECT_EQ(testsupport::ReadBytes("SaveData/opt.vqx"), OptionsBytes({2, 3, 0, 0}, {10, 20, 1, 0, 1, 0, 1, 0, 1}));

    // Without its folder the save fails and leaves nothing behind.
    fs::remove_all("SaveData");
    // Saving does not create the folder itself; CreateSaveFolders has to run first.
    EXPECT_FALSE(system_->SaveOptions(0));
    EXPECT_FALSE(system_->SaveKeyConfig(0));
    EXPECT_FALSE(fs::exists("SaveData"));
}

// Each binding is a scan code and a pad mask stored in separate parts of the file, and each half
// is accepted or replaced by its default on its own.
TEST_F(OptionsFilesTest, LoadKeyConfigTakesValidBindingsAndDefaultsForTheRest) {
    const KeyBinding custom[8] = {{30, 1 << 8},  {48, 1 << 9},  {46, 1 << 10}, {32, 1 << 11},
                                  {18, 1 << 16}, {33, 1 << 13}, {57, 1 << 14}, {15, 1 << 15}};
    // The file is 100 four-byte entries: 8 scan codes, 8 reserved, 8 masks, 76 reserved. Entry i
    // has its code at index i and its mask at 16 + i.
    std::vector<uint32_t> good;
    for (const KeyBinding& b : custom)
        good.push_back(static_cast<uint32_t>(b.scanCode));
    for (int i = 0; i < 8; ++i)
        good.push_back(0xDEADBEEF); // reserved: never a binding
    for (const KeyBinding& b : custom)
        good.push_back(static_cast<uint32_t>(b.padMask));
    for (int i = 0; i < 76; ++i)
        good.push_back(0xFFFFFFFF);
    const std::string full = KeyBytes(good);
    ASSERT_EQ(full.size(), 400u);

    std::vector<uint32_t> bad = good;
    // Only 0 (no key) and codes beyond one byte are refused: the arrow Up and Return load like 34 and 35.
    const uint32_t badCodes[8] = {0, 256, 0xFFFFFFFF, 0x80000000, 200, 28, 34, 35};
    // A mask must have exactly one bit set: 1 and 2 load, 3 does not. Entry 4 pairs the good code
    // 200 with the bad mask 0x80000001, so it ends as 200 with its default mask 16.
    const uint32_t badMasks[8] = {0, 3, 0xFFFFFFFF, 0x80000000, 0x80000001, 1, 2, 0x00010100};
    for (int i = 0; i < 8; ++i) {
        bad[static_cast<size_t>(i)] = badCodes[i];
        bad[static_cast<size_t>(16 + i)] = badMasks[i];
    }

    using Bindings = std::vector<std::pair<int, int>>;
    Bindings before, defaults, customs;
    for (int i = 0; i < 8; ++i) {
        // Codes 100 to 107 and bits 20 to 27 differ from the custom bindings, so values kept from
        // memory cannot pass for values read from the file.
        before.push_back({100 + i, 1 << (20 + i)});
        defaults.push_back({CGameSystem::kDefaultKeyBindings[i].scanCode, CGameSystem::kDefaultKeyBindings[i].padMask});
        customs.push_back({custom[i].scanCode, custom[i].padMask});
    }
    // Sixteen bytes hold four codes and no mask, so every mask and the last four codes stay at
    // their defaults.
    Bindings firstFour = defaults; // a file cut after the fourth scan code
    for (int i = 0; i < 4; ++i)
        firstFour[static_cast<size_t>(i)].first = custom[i].scanCode;
    // Codes 0, 256, 2^32-1, 2^31 and masks 0, 3, 2^32-1, 2^31+1 and 0x10100 take the defaults; 2^31 is a button.
    const Bindings mixed = {{17, 8}, {31, 1}, {32, 4}, {30, INT_MIN}, {200, 16}, {28, 1}, {34, 2}, {35, 128}};
    // The four arrows bound to Up, Down, Right and Left.
    std::vector<uint32_t> arrowInts(100, 0);
    const int arrows[4] = {200, 208, 205, 203};
    // Codes 4 to 7 stay 0 in the file, which means no key, so those entries fall back to their
    // default codes.
    Bindings arrowBindings = defaults;
    for (int i = 0; i < 4; ++i) {
        arrowInts[static_cast<size_t>(i)] = static_cast<uint32_t>(arrows[i]);
        arrowBindings[static_cast<size_t>(i)].first = arrows[i];
    }
    for (int i = 0; i < 8; ++i) {
        // 57 is a valid scan code, so reading this area by mistake would show up as a wrong
        // binding.
        arrowInts[static_cast<size_t>(8 + i)] = 57; // reserved: never a binding
        arrowInts[static_cast<size_t>(16 + i)] = static_cast<uint32_t>(defaults[static_cast<size_t>(i)].second);
    }

    struct Case {
        const char* name;
        bool present;
        std::string bytes;
        Bindings expected;
    };
    const Case cases[] = {
        {"missing", false, "", before},
        {"empty", true, "", defaults},
        {"short", true, full.substr(0, 16), firstFour},
        // The fifth mask (bit 16) is cut after its first two bytes, which alone would read as a valid bit.
        {"cut inside the masks", true, full.substr(0, 64 + 4 * 4 + 2),
         [&] {
             Bindings b = customs;
             // The file ends at byte 82. All eight codes and the masks up to byte 80 are whole,
             // which leaves masks 4 to 7 to the defaults.
             for (int i = 4; i < 8; ++i)
                 b[static_cast<size_t>(i)].second = defaults[static_cast<size_t>(i)].second;
             return b;
         }()},
        {"whole, reserved garbage", true, full, customs},
        {"out of range", true, KeyBytes(bad), mixed},
        {"arrows", true, KeyBytes(arrowInts), arrowBindings},
        {"oversized", true, full + std::string(70000, '\0'), before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove("SaveData/key.vqx");
        if (c.present) testsupport::WriteBytes("SaveData/key.vqx", c.bytes);
        // Sets the held bindings anew for each case, as the missing and oversized files must leave
        // exactly these.
        for (int i = 0; i < 8; ++i)
            system_->keyBindings[i] = {before[static_cast<size_t>(i)].first, before[static_cast<size_t>(i)].second};
        system_->LoadKeyConfig();
        Bindings got;
        for (const KeyBinding& b : system_->keyBindings)
            got.push_back({b.scanCode, b.padMask});
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(OptionsFilesTest, SaveKeyConfigWritesCodesMasksAndZeros) {
    // The old file is 55 throughout, so any byte the save failed to write over would show.
    testsupport::WriteBytes("SaveData/key.vqx", std::string(400, '\x55'));
    // INT_MIN is the top bit alone. It must be written as 80 00 00 00 and come back as the same
    // negative int.
    const KeyBinding bindings[8] = {{30, 8},  {48, 1},  {46, 4},       {32, 2},
                                    {18, 16}, {33, 32}, {57, 1 << 30}, {15, INT_MIN}};
    for (int i = 0; i < 8; ++i)
        system_->keyBindings[i] = bindings[i];
    ASSERT_TRUE(system_->SaveKeyConfig(0));
    std::vector<uint32_t> ints;
    for (const KeyBinding& b : bindings)
        ints.push_back(static_cast<uint32_t>(b.scanCode));
    // Pads indexes 8 to 15 with zeros, so the masks start at index 16, byte 64.
    ints.resize(16, 0);
    for (const KeyBinding& b : bindings)
        ints.push_back(static_cast<uint32_t>(b.padMask));
    // The masks end at index 23; zeros fill the rest up to 400 bytes.
    ints.resize(100, 0);
    EXPECT_EQ(testsupport::ReadBytes("SaveData/key.vqx"), KeyBytes(ints));

    // Empties the bindings first, so a load that did nothing could not pass.
    for (KeyBinding& b : system_->keyBindings)
        b = {};
    system_->LoadKeyConfig();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(system_->keyBindings[i].scanCode, bindings[i].scanCode) << i;
        EXPECT_EQ(system_->keyBindings[i].padMask, bindings[i].padMask) << i;
    }
}

TEST_F(OptionsFilesTest, BigEndianFieldsKeepTheirLowBytes) {
    struct Case {
        int64_t value;
        int width;
        std::string bytes;
        // Differs from value when the width is too small for it: 300 is 0x12C, one byte keeps 2C,
        // and 44 is read back. Four FF bytes read back as 4294967295, not as -1.
        int64_t readBack;
    };
    const Case cases[] = {
        {0, 4, std::string(4, '\0'), 0},
        {111, 4, std::string("\0\0\0\x6F", 4), 111},
        {4294967295LL, 4, "\xFF\xFF\xFF\xFF", 4294967295LL},
        {300, 1, "\x2C", 0x2C},
        {99999999999999999LL, 8, "\x01\x63\x45\x78\x5D\x89\xFF\xFF", 99999999999999999LL},
        {7, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        io::BinaryWriter w;
        CGameSystem::WriteBigEndian(c.value, c.width, w);
        EXPECT_EQ(std::string(w.Bytes().begin(), w.Bytes().end()), c.bytes);
        // Reads the very bytes just written. With width 0 nothing is written, and the read gives
        // 0.
        io::BinaryReader r(w.Bytes());
        EXPECT_EQ(CGameSystem::ReadBigEndian(c.width, r), c.readBack);
    }
}

TEST_F(OptionsFilesTest, SaveFoldersAreCreatedWhenMissingAndLeftAloneOtherwise) {
    const char* folders[] = {"SaveData",        "SaveData/Save01", "SaveData/Save02", "SaveData/Save03",
                             "SaveData/Save04", "SaveData/Save05", "SaveData/Save06"};
    for (const char* f : folders)
        EXPECT_TRUE(fs::is_directory(f)) << f;
    // The slots run from 1 to 6, so neither neighbour may appear.
    EXPECT_FALSE(fs::exists("SaveData/Save07"));
    EXPECT_FALSE(fs::exists("SaveData/Save00"));

    testsupport::WriteBytes("SaveData/Save02/SHD01.vqx", "kept");
    testsupport::WriteBytes("SaveData/opt.vqx", "kept too");
    // Removes two folders with an existing one between them, so creation has to carry on past a
    // folder that is already there.
    fs::remove_all("SaveData/Save04");
    fs::remove_all("SaveData/Save06");
    system_->CreateSaveFolders();
    for (const char* f : folders)
        EXPECT_TRUE(fs::is_directory(f)) << f;
    // Running the creation again must not empty a folder that already exists, since it may hold a
    // saved game.
    EXPECT_EQ(testsupport::ReadBytes("SaveData/Save02/SHD01.vqx"), "kept");
    EXPECT_EQ(testsupport::ReadBytes("SaveData/opt.vqx"), "kept too");
}

} // namespace
