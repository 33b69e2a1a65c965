// PNG through libpng: encoding of 8-bit RGBA images, and decoding for checks.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/content-kit/Image.h"

namespace kit {

// The PNG bytes of the image; empty on failure. No time or text chunks, so the same image gives the same bytes.
std::vector<uint8_t> EncodePng(const Image& image);
// Any PNG as RGBA; nothing when the bytes are not a PNG libpng can read.
std::optional<Image> DecodePng(const std::vector<uint8_t>& bytes);

} // namespace kit
