// Which menu line names a key or a joypad button, and drawing that line as plain text.
#include "menu/CMenu.h"
#include "system/CGameSystem.h"
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

namespace {

using S = CGameSystem;

TEST(KeyNames, ScanCodesMapToTheirLines) {
    struct Case {
        int scanCode, line;
    };
    const Case cases[] = {
        {0x0E, 190}, {0x1C, 192}, {0x9D, 196},    {0x01, 197}, {0x39, 198}, // Backspace, Enter, right Ctrl, Esc, Space
        {0xC9, 199}, {0xCB, 203}, {0xC8, 204},    {0xD3, 208},              // Page Up, arrows, Delete
        {0x0C, 209}, {0x7D, 210}, {0xB8, 215},    {0xC5, 225},              // minus, yen, right Alt, Pause
        {0x52, 226}, {0x49, 235}, {0x37, 236},    {0x9C, 241},              // keypad 0, 9, multiply, Enter
        {0x3B, 242}, {0x44, 251}, {0x57, 252},    {0x58, 253},              // F1, F10, F11, F12
        {0x1E, 254}, {0x2C, 279}, {0x11, 276},    {0x0B, 280}, {0x0A, 289}, // A, Z, W, 0, 9
        {0x0F, 191}, {0x2A, 193}, {0x36, 194},    {0x1D, 195},              // Tab, Shifts, left Ctrl
        {0xD1, 200}, {0xCF, 201}, {0xC7, 202},    {0xCD, 205}, {0xD0, 206}, // Page Down, End, Home, arrows
        {0xD2, 207}, {0x90, 211}, {0x34, 212},    {0x35, 213}, {0x38, 214}, // Insert, circumflex, stop, slash, Alt
        {0x46, 216}, {0x27, 217}, {0x92, 218},    {0x1A, 219}, {0x1B, 220}, // Scroll Lock, semicolon, colon, brackets
        {0x91, 221}, {0x2B, 222}, {0x33, 223},    {0x3A, 224},              // at sign, backslash, comma, Caps Lock
        {0x4F, 227}, {0x50, 228}, {0x51, 229},    {0x4B, 230}, {0x4C, 231}, // keypad 1-5
        {0x4D, 232}, {0x47, 233}, {0x48, 234},    {0x4E, 237}, {0x4A, 238}, // keypad 6-8, plus, minus
        {0x53, 239}, {0xB5, 240},                                           // keypad point, divide
        {0x00, 189}, {0x5B, 189}, {0x45, 189},    {0x79, 189}, {0xFF, 189}, // unnamed: Windows, Num Lock, convert
        {256, 189},  {-1, 189},   {INT_MIN, 189},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S::KeyNameLine(c.scanCode), c.line) << c.scanCode;

    // Lines 190..289 each name exactly one scan code.
    std::multiset<int> lines;
    for (int code = 0; code < 256; ++code)
        if (S::KeyNameLine(code) != 189) lines.insert(S::KeyNameLine(code));
    EXPECT_EQ(lines.size(), 100u);
    for (int line = 190; line <= 289; ++line)
        EXPECT_EQ(lines.count(line), 1u) << line;
}

TEST(KeyNames, SingleBitMasksMapToTheirLines) {
    struct Case {
        int mask, line;
    };
    const Case cases[] = {
        {8, 300},  {1, 301},       {4, 302},       {2, 303},
        {16, 304}, {1 << 20, 320}, {INT_MIN, 331}, // bit 31 held in a signed integer
        {0, 189},  {3, 189},       {16 | 32, 189}, {-1, 189},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S::PadButtonNameLine(c.mask), c.line) << c.mask;
}

TEST(KeyNames, DrawsTheNameLineAsPlainTextWithoutTouchingTheBlendState) {
    auto system = testsupport::MakeGameSystem();
    plat::AddFontFile("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc");
    const int font = plat::CreateFont(u"Noto Sans CJK JP", 20, 5, plat::kFontTypeAa, 0);
    ASSERT_GT(font, 0);
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();

    // No menu linked: nothing to name the keys with.
    EXPECT_EQ(system->DrawKeyName(10, 20, 0xFFFFFF, font, 0x1C), 0);
    EXPECT_TRUE(plat::GetDrawLog().empty());

    CMenu menu(system.get());
    system->menu = &menu;
    menu.text.Set(189, u"?");
    menu.text.Set(192, u"Enter");
    menu.text.Set(241, u"%d%s"); // drawn literally, never as a format
    menu.text.Set(304, u"Button 1");
    menu.text.Set(331, u"Button 28");
    plat::SetDrawBlendMode(plat::kBlendAlpha, 77);
    plat::SetDrawBright(10, 20, 30);

    struct Case {
        bool pad;
        int code;
        const char16_t* text;
    };
    const Case cases[] = {{false, 0x1C, u"Enter"}, {false, 0x9C, u"%d%s"}, {false, 0, u"?"},
                          {true, 16, u"Button 1"}, {true, 3, u"?"},        {true, INT_MIN, u"Button 28"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        plat::ClearDrawLog();
        const int result = c.pad ? system->DrawPadButtonName(40, 50, 0x123456, font, c.code)
                                 : system->DrawKeyName(40, 50, 0x123456, font, c.code);
        EXPECT_EQ(result, 0);
        const auto drawn = testsupport::LoggedOps("DrawString");
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(plat::GetDrawLog().size(), 1u);
        EXPECT_EQ(drawn[0].text, c.text);
        EXPECT_EQ(drawn[0].image, font);
        ASSERT_GE(drawn[0].ints.size(), 3u);
        EXPECT_EQ(drawn[0].ints[0], 40);
        EXPECT_EQ(drawn[0].ints[1], 50);
        EXPECT_EQ(drawn[0].ints[2], 0x123456);
        EXPECT_EQ(drawn[0].blendMode, plat::kBlendAlpha);
        EXPECT_EQ(drawn[0].blendParam, 77);
        EXPECT_EQ(drawn[0].r, 10);
    }
    int mode = 0, param = 0, r = 0, g = 0, b = 0;
    plat::GetDrawBlendMode(&mode, &param);
    plat::GetDrawBright(&r, &g, &b);
    EXPECT_EQ(mode, plat::kBlendAlpha);
    EXPECT_EQ(param, 77);
    EXPECT_EQ(g, 20);

    system->menu = nullptr;
    plat::EnableDrawLog(false);
    plat::DeleteFont(font);
}

} // namespace
