// The automap working file byte by byte: rows of y, x first within a row, one byte per cell holding its hundreds.
// Every cell checked here differs from its mirror image, so a writer or reader that swaps x and y fails.
#include "app/World.h"
#include "dungeon/CDungeon.h"
#include "system/io/Files.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

namespace {

constexpr const char* kFile = "Content/data1/Dungeon/OD/0302_OD.txt";
constexpr int kSize = DUNGEON_MAP_SIZE;

// A cell and the byte that stands for it.
struct Cell {
    int x, y;
    int value; // in memory
    int byte;  // in the file
};
// Mirrors (y, x) of these cells stay unseen.
constexpr Cell kCells[] = {
    {1, 0, 100, 1}, {0, 2, 200, 2},     {149, 0, 215, 2},   {0, 148, 120, 1},
    {7, 3, 200, 2}, {148, 149, 100, 1}, {149, 147, 200, 2}, {60, 5, 299, 2},
};

class AutomapBytesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        d = world.dungeon.get();
        std::filesystem::create_directories("Content/data1/Dungeon/OD");
        for (auto& column : d->automap)
            std::fill(std::begin(column), std::end(column), 0);
    }

    testsupport::ScopedWorkDir dir{"automap_bytes"};
    app::World world;
    CDungeon* d = nullptr;
};

TEST_F(AutomapBytesTest, WriterPutsCellXYAtOffsetYTimes150PlusX) {
    for (const Cell& c : kCells)
        d->automap[c.x][c.y] = c.value;
    ASSERT_TRUE(d->SaveAutomap(3, 2));
    const std::string bytes = testsupport::ReadBytes(kFile);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(kSize * kSize));
    std::string expected(static_cast<size_t>(kSize * kSize), '\0');
    for (const Cell& c : kCells)
        expected[static_cast<size_t>(c.y * kSize + c.x)] = static_cast<char>(c.byte);
    for (const Cell& c : kCells) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(bytes[static_cast<size_t>(c.y * kSize + c.x)], static_cast<char>(c.byte));
        EXPECT_EQ(bytes[static_cast<size_t>(c.x * kSize + c.y)], '\0');
    }
    EXPECT_EQ(bytes, expected);
}

TEST_F(AutomapBytesTest, ReaderTakesByteYTimes150PlusXAsCellXY) {
    std::string bytes(static_cast<size_t>(kSize * kSize), '\0');
    for (const Cell& c : kCells)
        bytes[static_cast<size_t>(c.y * kSize + c.x)] = static_cast<char>(c.byte);
    testsupport::WriteBytes(kFile, bytes);
    d->LoadAutomap(3, 2);
    for (const Cell& c : kCells) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(d->automap[c.x][c.y], c.byte * 100);
        EXPECT_EQ(d->automap[c.y][c.x], 0);
    }
    int mapped = 0;
    for (const Cell& c : kCells)
        mapped += c.byte == 2 ? 1 : 0;
    EXPECT_EQ(d->CountExploredCells(), mapped);
    EXPECT_EQ(d->CountMappedCells(3, 2), mapped);
}

// Only the first 22,500 bytes count, however long the file; missing bytes are unseen cells. The game writes these
// files whole, so one of another length is damaged and reported, once however often it is read; a missing one is a
// floor never entered.
TEST_F(AutomapBytesTest, AFileOfAnyLengthGivesItsFirst22500Bytes) {
    const size_t cells = static_cast<size_t>(kSize * kSize);
    std::string whole(cells, '\x01');
    whole[0] = '\x02';
    struct Case {
        const char* name;
        bool present;
        std::string bytes;
        int first, second, last; // cells (0, 0), (1, 0) and (149, 149) in memory
        int mapped;
        bool reported;
    };
    const Case cases[] = {
        {"missing", false, "", 0, 0, 0, 0, false},
        {"empty", true, "", 0, 0, 0, 0, true},
        {"short", true, std::string("\x02\x01", 2), 200, 100, 0, 1, true},
        {"one byte short", true, whole.substr(0, cells - 1), 200, 100, 0, 1, true},
        {"exact", true, whole, 200, 100, 100, 1, false},
        {"one byte more", true, whole + '\x02', 200, 100, 100, 1, true},
        {"two megabytes", true, whole + std::string((size_t{2} << 20) - cells, '\x02'), 200, 100, 100, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(kFile);
        if (c.present) testsupport::WriteBytes(kFile, c.bytes);
        d->automap[0][0] = d->automap[1][0] = d->automap[kSize - 1][kSize - 1] = 299;
        io::ForgetReports();
        testing::internal::CaptureStderr();
        d->LoadAutomap(3, 2);
        const int mapped = d->CountMappedCells(3, 2);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  c.reported ? std::string("mirehold: cannot read ") + kFile + " (damaged); using defaults\n" : "");
        EXPECT_EQ(d->automap[0][0], c.first);
        EXPECT_EQ(d->automap[1][0], c.second);
        EXPECT_EQ(d->automap[kSize - 1][kSize - 1], c.last);
        EXPECT_EQ(mapped, c.mapped);
    }
}

} // namespace
