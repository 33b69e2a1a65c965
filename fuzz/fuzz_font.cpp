// Font files are outside input: any bytes must be refused or opened and rasterised without harm.
#include "platform/text/font_probe.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::detail::ProbeFontBytes(data, size);
    return 0;
}
