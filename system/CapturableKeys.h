// The keys the options page may capture for a button.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>

namespace capturable_keys {

// In the order a capture tests them (the first one held wins).
inline constexpr uint8_t kKeys[] = {
    14,  15, 42, 54,  29, 157, 57, 201, 209, 207, 199, 210, 12, 125, 144, 52, 53, 70, 39,  146, 26, 27,
    145, 43, 51, 197, 82, 79,  80, 81,  75,  76,  77,  71,  72, 73,  55,  78, 74, 83, 181, 59,  60, 61,
    62,  63, 64, 65,  66, 67,  87, 30,  48,  46,  32,  18,  33, 34,  35,  23, 36, 37, 38,  50,  49, 24,
    25,  16, 19, 31,  20, 22,  47, 17,  45,  21,  44,  11,  2,  3,   4,   5,  6,  7,  8,   9,   10,
};
static_assert(std::size(kKeys) == 87);

constexpr std::array<bool, 256> MakeTable() {
    std::array<bool, 256> table{};
    for (uint8_t code : kKeys)
        table[code] = true;
    return table;
}
inline constexpr std::array<bool, 256> kTable = MakeTable();

constexpr bool IsCapturable(int64_t scanCode) {
    return scanCode >= 0 && scanCode < 256 && kTable[static_cast<size_t>(scanCode)];
}

} // namespace capturable_keys
