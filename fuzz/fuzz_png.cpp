// PNG bytes through the header probe and the full decoder, with a pixel budget small enough for fuzzing speed.
#include "platform/render/png_codec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kBudget = size_t{16} << 20;
    int w = 0, h = 0;
    const bool header = plat::detail::ReadPngSize(data, size, &w, &h);
    plat::detail::DecodedImage img;
    if (plat::detail::DecodePng(data, size, &img, kBudget)) {
        // A decoded image always has the size its header announced and exactly its pixels.
        if (!header || img.width != w || img.height != h) std::abort();
        if (img.rgba.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4) std::abort();
    } else if (!img.rgba.empty()) {
        std::abort();
    }
    return 0;
}
