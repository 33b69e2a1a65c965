// Big-endian fixed-width unsigned integers, the encoding of every file the program writes for itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace io {

class BinaryReader {
public:
    BinaryReader() = default;
    explicit BinaryReader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

    // Reads `width` bytes (above 8 reads 8, 0 or less reads nothing and gives 0) as a big-endian value; 8-byte
    // reads wrap to the exact 64-bit pattern. Bytes past the end read as 0 and mark the reader short.
    int64_t ReadBE(int width);
    // Skipping past the end stops at the end and marks the reader short, like a read there.
    void Skip(size_t n);
    size_t Position() const { return pos_; }
    size_t Size() const { return bytes_.size(); }
    // True once a read or skip went past the end of the data.
    bool Short() const { return short_; }

private:
    std::vector<uint8_t> bytes_;
    size_t pos_ = 0;
    bool short_ = false;
};

// Opens a file whole; false (empty reader) when missing or larger than maxBytes.
bool OpenBinary(std::string_view path, BinaryReader& reader, size_t maxBytes);

class BinaryWriter {
public:
    // Writes the low `width` bytes of value, most significant first (above 8 writes 8, 0 or less nothing).
    void WriteBE(int64_t value, int width);
    void WriteZeros(size_t n);
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    size_t Size() const { return bytes_.size(); }

    // Writes the bytes atomically (temporary file, then rename). False on failure; the old file is kept.
    bool Commit(std::string_view path) const;

private:
    std::vector<uint8_t> bytes_;
};

} // namespace io
