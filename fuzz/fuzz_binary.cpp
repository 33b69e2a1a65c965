// Big-endian reads of arbitrary widths over arbitrary bytes, and the writer's round trip.
#include "system/io/Binary.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The first byte says how many of the following bytes are widths; the rest is the file.
    const size_t nWidths = std::min<size_t>(data[0] % 32, size - 1);
    const uint8_t* widths = data + 1;
    io::BinaryReader reader(std::vector<uint8_t>(data + 1 + nWidths, data + size));
    for (size_t k = 0; k < nWidths; ++k) {
        const int width = static_cast<int8_t>(widths[k]) % 12; // negatives, zero and past 8 included
        const size_t before = reader.Position();
        if (width == 11) {
            reader.Skip(widths[k] % 5);
            continue;
        }
        const int64_t value = reader.ReadBE(width);
        if (reader.Position() > reader.Size() || reader.Position() < before) std::abort();

        // Writing the value back gives the bytes it was read from (zeros where the file was short).
        const int n = width <= 0 ? 0 : std::min(width, 8);
        io::BinaryWriter writer;
        writer.WriteBE(value, width);
        if (writer.Size() != static_cast<size_t>(n)) std::abort();
        io::BinaryReader again(writer.Bytes());
        if (again.ReadBE(width) != value || again.Short()) std::abort();
    }
    return 0;
}
