// Names of keyboard keys and joypad buttons on the key-configuration rows: lines of the menu's text table.
#include "menu/CMenu.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <array>
#include <cstdint>

namespace {

// Shared fallback for unlisted scan codes, codes outside 0 to 255 and pad masks that are not
// exactly one bit.
constexpr int kUnnamedLine = 189;
constexpr int kFirstKeyLine = 190;

// Scan codes in the order of their name lines 190..289.
constexpr uint8_t kNamedKeys[100] = {
    0x0E, 0x0F, 0x1C, 0x2A, 0x36, 0x1D, 0x9D, 0x01, 0x39,                                     // 190: editing, Esc
    0xC9, 0xD1, 0xCF, 0xC7, 0xCB, 0xC8, 0xCD, 0xD0, 0xD2, 0xD3,                               // 199: navigation
    0x0C, 0x7D, 0x90, 0x34, 0x35, 0x38, 0xB8, 0x46, 0x27, 0x92, 0x1A, 0x1B, 0x91, 0x2B, 0x33, // 209: symbols
    0x3A, 0xC5,                                                                               // Caps Lock, Pause
    0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49,                               // 226: keypad 0-9
    0x37, 0x4E, 0x4A, 0x53, 0xB5, 0x9C,                                                       // 236: keypad signs
    0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x57, 0x58,                   // 242: F1-F12
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,             // 254: A-M
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,             // N-Z
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,                               // 280: digits 0-9
};

constexpr std::array<int16_t, 256> MakeKeyLines() {
    std::array<int16_t, 256> lines{};
    // Filled first, so codes absent from the list keep the fallback line instead of 0.
    for (auto& line : lines)
        line = kUnnamedLine;
    for (int i = 0; i < 100; ++i)
        lines[kNamedKeys[i]] = static_cast<int16_t>(kFirstKeyLine + i);
    return lines;
}
constexpr std::array<int16_t, 256> kKeyLines = MakeKeyLines();

// A repeated code keeps only its later position. Listed at 5 and 9, it would hold 199, and the
// check at 5 expects 195, so the build stops.
constexpr bool EveryKeyNamedOnce() {
    for (int i = 0; i < 100; ++i)
        if (kKeyLines[kNamedKeys[i]] != kFirstKeyLine + i) return false;
    return true;
}
static_assert(EveryKeyNamedOnce(), "a scan code is listed twice");

} // namespace

int CGameSystem::KeyNameLine(int scanCode) {
    // Guards the lookup below, which has exactly 256 entries.
    if (scanCode < 0 || scanCode > 255) return kUnnamedLine;
    return kKeyLines[static_cast<size_t>(scanCode)];
}

int CGameSystem::PadButtonNameLine(int mask) {
    const auto bits = static_cast<uint32_t>(mask);
    // The four directions come first, in the order up, down, right, left.
    switch (bits) {
    case 8:
        return 300;
    case 1:
        return 301;
    case 4:
        return 302;
    case 2:
        return 303;
    default:
        break;
    }
    // Bits 0 to 3 were handled above. Mask 0x10 gives 304; zero or several bits at once match
    // nothing and fall through.
    for (int k = 4; k < 32; ++k)
        if (bits == (uint32_t{1} << k)) return 300 + k;
    return kUnnamedLine;
}

// Draws nothing while there is no menu, whose text table holds the names. The result is 0 either
// way, not a text width.
int CGameSystem::DrawKeyName(int x, int y, uint32_t colour, int font, int scanCode) {
    if (menu) plat::DrawString(x, y, menu->text.Get(KeyNameLine(scanCode)), colour, font);
    return 0;
}

int CGameSystem::DrawPadButtonName(int x, int y, uint32_t colour, int font, int mask) {
    if (menu) plat::DrawString(x, y, menu->text.Get(PadButtonNameLine(mask)), colour, font);
    return 0;
}
