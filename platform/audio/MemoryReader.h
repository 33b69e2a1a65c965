// A seekable read cursor over bytes in memory, for the codecs' I/O callbacks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace plat::audio {

struct MemoryReader {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;

    size_t Read(void* out, size_t bytes) {
        const size_t left = size - pos;
        if (bytes > left) bytes = left;
        if (bytes > 0) std::memcpy(out, data + pos, bytes);
        pos += bytes;
        return bytes;
    }

    // fseek semantics; false (position unchanged) when the target falls outside the bytes.
    bool Seek(int64_t offset, int whence) {
        int64_t base;
        switch (whence) {
        case SEEK_SET:
            base = 0;
            break;
        case SEEK_CUR:
            base = static_cast<int64_t>(pos);
            break;
        case SEEK_END:
            base = static_cast<int64_t>(size);
            break;
        default:
            return false;
        }
        if ((offset > 0 && base > INT64_MAX - offset)) return false;
        const int64_t target = base + offset;
        if (target < 0 || static_cast<uint64_t>(target) > size) return false;
        pos = static_cast<size_t>(target);
        return true;
    }
};

} // namespace plat::audio
