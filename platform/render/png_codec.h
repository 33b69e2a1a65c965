// PNG decoding and encoding over libpng, for image loading, screenshots, tests and the fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat::detail {

// Sizes past these are refused before any pixel memory is reserved.
constexpr int kMaxImageSide = 16384;
constexpr size_t kMaxImageBytes = size_t{256} << 20;

struct DecodedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba; // straight alpha, rows top first, no padding
};

// Reads only the header: true and the size when the bytes start like a PNG of an acceptable size.
bool ReadPngSize(const uint8_t* data, size_t size, int* width, int* height);

// Checks a PNG file without decoding it: the header (true and the size when acceptable) and, when `chunks` is set,
// that every chunk is whole with its checksum right up to an IEND after some image data. A file that passes can
// still hold a broken image stream; that shows only when it is decoded.
bool CheckPngFile(const char* path, bool chunks, int* width, int* height);

// Whole decode to 8-bit RGBA. False (out cleared) for anything malformed, truncated or larger than maxBytes of
// decoded pixels.
bool DecodePng(const uint8_t* data, size_t size, DecodedImage* out, size_t maxBytes = kMaxImageBytes);

// Encodes width x height pixels (4 bytes each, rows top first, strideBytes apart) as RGBA or, when keepAlpha is
// false, RGB. False on failure.
bool EncodePng(const uint8_t* rgba, int width, int height, int strideBytes, bool keepAlpha, bool fast,
               std::vector<uint8_t>* out);

} // namespace plat::detail
