// Big-endian integers over whole-file buffers; a truncated file reads as zeros and says so.
#include "system/io/Binary.h"

#include "system/io/Files.h"

#include <algorithm>

namespace io {

int64_t BinaryReader::ReadBE(int width) {
    if (width <= 0) return 0;
    const int n = std::min(width, 8);
    uint64_t value = 0;
    // The first byte read ends up on top: 0x01 then 0x02 gives 258. A missing byte still shifts in
    // a zero, so a lone 0x01 read at width 2 gives 256 and sets the flag.
    for (int i = 0; i < n; ++i) {
        uint8_t b = 0;
        if (pos_ < bytes_.size())
            b = bytes_[pos_++];
        else
            short_ = true;
        value = (value << 8) | b;
    }
    // Below 8 bytes nothing is sign-extended: four bytes of 0xFF give 4294967295, not -1.
    return static_cast<int64_t>(value);
}

void BinaryReader::Skip(size_t n) {
    // pos_ stays at or below the size, so this cannot wrap, and comparing n with it avoids an
    // overflow in pos_ + n.
    const size_t left = bytes_.size() - pos_;
    if (n > left) {
        short_ = true;
        n = left;
    }
    pos_ += n;
}

bool OpenBinary(std::string_view path, BinaryReader& reader, size_t maxBytes) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes, maxBytes)) {
        reader = BinaryReader();
        return false;
    }
    reader = BinaryReader(std::move(bytes));
    return true;
}

void BinaryWriter::WriteBE(int64_t value, int width) {
    if (width <= 0) return;
    const int n = std::min(width, 8);
    const auto bits = static_cast<uint64_t>(value);
    // Width 2 shifts by 8, then by 0: 258 goes out as 0x01, 0x02, the order ReadBE expects.
    for (int i = n - 1; i >= 0; --i)
        bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void BinaryWriter::WriteZeros(size_t n) {
    bytes_.insert(bytes_.end(), n, uint8_t{0});
}

bool BinaryWriter::Commit(std::string_view path) const {
    return WriteFile(path, bytes_.data(), bytes_.size());
}

} // namespace io
