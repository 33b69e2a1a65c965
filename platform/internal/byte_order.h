// Fixed-order integer reads from file bytes, shared by the platform's decoders.
#pragma once

#include <cstdint>

namespace plat::detail {

// The big-endian 32-bit value of the four bytes at p.
inline uint32_t ReadBe32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

} // namespace plat::detail
