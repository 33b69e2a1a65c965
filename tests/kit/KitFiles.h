// Reading the kit's written files back in its tests.
#pragma once

#include "tools/content-kit/Image.h"
#include "tools/content-kit/Png.h"

#include "tests/support/TestSupport.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kittest {

inline std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    const std::string s = testsupport::ReadBytes(path.string());
    return std::vector<uint8_t>(s.begin(), s.end());
}

// A PNG file decoded, or nothing when it is missing or not a PNG.
inline std::optional<kit::Image> DecodeFile(const std::filesystem::path& path) {
    return kit::DecodePng(ReadFileBytes(path));
}

} // namespace kittest
