// Big-endian records: exact bytes out, the same values back, truncated input flagged.
#include "system/io/Binary.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(Binary, RoundTripsExactBytes) {
    struct Case {
        int64_t value;
        int width;
        std::vector<uint8_t> bytes;
        // Differs from value when the width drops high bytes or the sign: 300 is 0x012C, so one
        // byte keeps 0x2C, while -2 in eight bytes comes back as -2.
        int64_t readBack;
    };
    const Case cases[] = {
        {0, 4, {0, 0, 0, 0}, 0},
        {111, 4, {0, 0, 0, 0x6F}, 111},
        {4294967295LL, 4, {0xFF, 0xFF, 0xFF, 0xFF}, 4294967295LL},
        {-1, 4, {0xFF, 0xFF, 0xFF, 0xFF}, 4294967295LL}, // unsigned on the way back
        {300, 1, {0x2C}, 0x2C},
        {99999999999999999LL, 8, {0x01, 0x63, 0x45, 0x78, 0x5D, 0x89, 0xFF, 0xFF}, 99999999999999999LL},
        {-2, 8, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}, -2},
        {0x0102030405060708LL, 12, {1, 2, 3, 4, 5, 6, 7, 8}, 0x0102030405060708LL}, // wider than 8 is 8
        {5, 0, {}, 0},
        {5, -3, {}, 0},
    };
    for (const Case& c : cases) {
        io::BinaryWriter w;
        w.WriteBE(c.value, c.width);
        EXPECT_EQ(w.Bytes(), c.bytes) << c.value << " in " << c.width;
        io::BinaryReader r(w.Bytes());
        EXPECT_EQ(r.ReadBE(c.width), c.readBack) << c.value << " in " << c.width;
        EXPECT_FALSE(r.Short());
        // Ties the bytes consumed to the bytes written: width 12 moves the reader by 8, and widths
        // 0 and -3 leave it at 0 without flagging a short read.
        EXPECT_EQ(r.Position(), c.bytes.size());
    }
}

TEST(Binary, ShortReadsGiveZerosAndAreFlagged) {
    io::BinaryReader r({0x12, 0x34, 0x56});
    EXPECT_EQ(r.ReadBE(2), 0x1234);
    EXPECT_FALSE(r.Short());
    // The one byte left fills the highest place of the four, so 0x56 becomes 0x56000000 rather
    // than 0x56.
    EXPECT_EQ(r.ReadBE(4), 0x56000000); // missing bytes read as 0
    EXPECT_TRUE(r.Short());
    EXPECT_EQ(r.Position(), 3u);
    EXPECT_EQ(r.ReadBE(4), 0);

    io::BinaryReader s({1, 2, 3, 4});
    s.Skip(3);
    EXPECT_FALSE(s.Short());
    // One byte remains after the first skip, so skipping 5 stops at the end, position 4, instead
    // of running past it.
    s.Skip(5);
    EXPECT_TRUE(s.Short());
    EXPECT_EQ(s.Position(), 4u);
}

TEST(Binary, FileRoundTripAndLimits) {
    testsupport::ScopedWorkDir dir("io_binary");
    io::BinaryWriter w;
    w.WriteBE(7, 4);
    w.WriteZeros(3);
    w.WriteBE(-1, 2);
    ASSERT_TRUE(w.Commit("SaveData/opt.vqx") == false); // no folder yet: refused, nothing half-written
    std::filesystem::create_directories("SaveData");
    ASSERT_TRUE(w.Commit("SaveData/opt.vqx"));
    // The explicit length 9 (4 + 3 + 2 bytes written) is needed because the literal starts with a
    // NUL, where a plain C string would end.
    EXPECT_EQ(testsupport::ReadBytes("SaveData/opt.vqx"), std::string("\0\0\0\x07\0\0\0\xFF\xFF", 9));

    io::BinaryReader r;
    // The limit is inclusive: a 9-byte file opens with limit 9 and is refused below with limit 8.
    ASSERT_TRUE(io::OpenBinary("SaveData/opt.vqx", r, 9));
    EXPECT_EQ(r.ReadBE(4), 7);
    r.Skip(3);
    EXPECT_EQ(r.ReadBE(2), 0xFFFF);
    EXPECT_FALSE(r.Short());

    // Starts with three bytes so that a size of 0 afterwards proves the failed open discarded
    // them.
    io::BinaryReader big({1, 2, 3});
    EXPECT_FALSE(io::OpenBinary("SaveData/opt.vqx", big, 8)); // oversized: refused and emptied
    EXPECT_EQ(big.Size(), 0u);
    EXPECT_FALSE(io::OpenBinary("SaveData/none.vqx", big, 100));
}

} // namespace
