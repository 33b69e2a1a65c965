// A font's glyph substitution table is outside input: any bytes must be read without harm.
#include "platform/text/font_probe.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const int glyph : {0, 5, 1000, 65535})
        plat::detail::ProbeVerticalForm(data, size, 65535, glyph);
    return 0;
}
