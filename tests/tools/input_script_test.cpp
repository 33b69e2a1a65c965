/*
 * Checks the input script from text to key state: Parse or Load takes the script in, StateAt gives
 * the keys and pad mask of one frame, and KeyCode turns a button or key name into its code.
 * Refused scripts must also say why.
 */
#include "tools/headless/InputScript.h"

#include <gtest/gtest.h>

namespace {

using headless::InputScript;

TEST(InputScript, ButtonsRangesAndRawKeys) {
    InputScript s;
    std::string error;
    ASSERT_TRUE(s.Parse("# comment\n3 ok\n5-7 down key:F1  # held three frames\n6 pad:0x10 key:28\n", "t", &error))
        << error;
    // Left uninitialised and reused, so the checks for 0 hold only if StateAt also writes the keys
    // that are up.
    uint8_t keys[256];
    uint32_t pad = 0;

    s.StateAt(3, keys, &pad);
    EXPECT_EQ(keys[28], 1); // ok presses Return
    EXPECT_EQ(pad, 0u);

    s.StateAt(4, keys, &pad);
    EXPECT_EQ(keys[28], 0);

    // Two script lines cover frame 6 and their keys add up: 208 and 0x3B from the range 5-7, 28
    // and the pad mask from the line for 6.
    s.StateAt(6, keys, &pad);
    EXPECT_EQ(keys[208], 1);
    EXPECT_EQ(keys[0x3B], 1);
    EXPECT_EQ(keys[28], 1);
    EXPECT_EQ(pad, 0x10u);

    s.StateAt(8, keys, &pad);
    EXPECT_EQ(keys[208], 0);
}

// Messages start with the name given to Parse and a line number counted from 1, blank lines
// included: "\n0 ok" fails as t:2.
TEST(InputScript, MalformedLinesNameTheLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"x ok\n", "t:1: bad frame"},
        {"\n0 ok\n", "t:2: bad frame"},
        {"5-3 ok\n", "t:1: bad frame range"},
        {"1 jump\n", "t:1: unknown button"},
        {"1 key:NOPE\n", "t:1: unknown button"},
        {"1 pad:zz\n", "t:1: bad pad mask"},
    };
    for (const auto& c : cases) {
        InputScript s;
        std::string error;
        EXPECT_FALSE(s.Parse(c.text, "t", &error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(InputScript, FilesThatCannotBeReadAreRefused) {
    const std::string folder = testing::TempDir();
    // The second path is the folder itself, which exists but is no file.
    for (const std::string& path : {folder + "no-such-input.txt", folder}) {
        InputScript s;
        std::string error;
        EXPECT_FALSE(s.Load(path, &error)) << path;
        EXPECT_NE(error.find("cannot read the input file"), std::string::npos) << error;
    }
}

TEST(InputScript, KeyNames) {
    EXPECT_EQ(InputScript::KeyCode("cancel"), 1);
    EXPECT_EQ(InputScript::KeyCode("key:z"), 0x2C);
    EXPECT_EQ(InputScript::KeyCode("key:1"), 0x02); // the digit key, not code 1
    EXPECT_EQ(InputScript::KeyCode("key:156"), 156);
    // One past the last index of a 256-key state.
    EXPECT_EQ(InputScript::KeyCode("key:256"), -1);
}

} // namespace
