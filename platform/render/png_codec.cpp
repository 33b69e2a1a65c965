// libpng's simplified API does its own setjmp error handling, so no longjmp ever crosses our frames.
#include "platform/render/png_codec.h"

#include "platform/internal/byte_order.h"
#include "platform/internal/state.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <png.h>
#include <unistd.h>
#include <utility>
#include <zlib.h>

namespace plat::detail {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Both sides are bounded first, so the byte count at four bytes a pixel stays within 64 bits and
// the later casts to int lose nothing. The limit is inclusive: with 256 MiB, 16384 x 4096 is
// exactly the limit and passes, while 16384 x 4097 fails.
bool AcceptableSize(uint32_t w, uint32_t h, size_t maxBytes) {
    if (w == 0 || h == 0 || w > static_cast<uint32_t>(kMaxImageSide) || h > static_cast<uint32_t>(kMaxImageSide))
        return false;
    return static_cast<uint64_t>(w) * h * 4 <= maxBytes;
}

} // namespace

bool ReadPngSize(const uint8_t* data, size_t size, int* width, int* height) {
    // Signature, IHDR length (13) and type, then width and height.
    if (!data || size < 24 || std::memcmp(data, kSignature, 8) != 0) return false;
    if (ReadBe32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    const uint32_t w = ReadBe32(data + 16), h = ReadBe32(data + 20);
    // The probe applies the default byte limit; a caller of DecodePng with a smaller maxBytes is
    // held to it there. The outputs are written only after every test has passed.
    if (!AcceptableSize(w, h, kMaxImageBytes)) return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

namespace {

// Reads exactly n bytes (fewer only at the end of the file).
bool ReadExactly(int fd, uint8_t* out, size_t n) {
    size_t got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd, out + got, n - got);
        // A signal may interrupt the read before any byte arrives, so that case is retried. A
        // return of zero is the end of the file and has to fail, or the loop would never finish.
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        got += static_cast<size_t>(r);
    }
    return true;
}

// Expects the descriptor to stand at the length field of the first chunk. It returns at IEND, so
// bytes after that chunk are not looked at; a file without one runs out of bytes and fails in
// ReadExactly.
bool CheckChunks(int fd) {
    uint8_t buf[16384];
    bool imageData = false;
    for (;;) {
        uint8_t head[8];
        if (!ReadExactly(fd, head, sizeof head)) return false;
        const uint32_t length = ReadBe32(head);
        if (length > 0x7FFFFFFFu) return false;
        // A chunk's checksum covers its type and data but not its length, so it starts from the
        // last four bytes of head.
        uLong crc = crc32(0L, head + 4, 4);
        // The data passes through the fixed buffer in pieces, so a large declared length reserves
        // no memory: 40000 bytes are read as 16384, 16384 and 7232. A chunk of length zero skips
        // the loop.
        for (uint32_t left = length; left > 0;) {
            const uint32_t n = left < sizeof buf ? left : static_cast<uint32_t>(sizeof buf);
            if (!ReadExactly(fd, buf, n)) return false;
            crc = crc32(crc, buf, n);
            left -= n;
        }
        uint8_t stored[4];
        if (!ReadExactly(fd, stored, sizeof stored) || ReadBe32(stored) != static_cast<uint32_t>(crc)) return false;
        if (std::memcmp(head + 4, "IDAT", 4) == 0) imageData = true;
        if (std::memcmp(head + 4, "IEND", 4) == 0) return imageData;
    }
}

} // namespace

bool CheckPngFile(const char* path, bool chunks, int* width, int* height) {
    const int fd = plat::detail::OpenRegularFile(path, nullptr);
    if (fd < 0) return false;
    uint8_t head[24];
    int w = 0, h = 0;
    // The sizes go into locals first, so the caller's values stay untouched if the chunk walk
    // fails later.
    bool ok = ReadExactly(fd, head, sizeof head) && ReadPngSize(head, sizeof head, &w, &h);
    // The chunk walk starts again at the IHDR chunk, just after the signature.
    if (ok && chunks) ok = ::lseek(fd, 8, SEEK_SET) == 8 && CheckChunks(fd);
    ::close(fd);
    if (!ok) return false;
    *width = w;
    *height = h;
    return true;
}

bool DecodePng(const uint8_t* data, size_t size, DecodedImage* out, size_t maxBytes) {
    out->width = out->height = 0;
    out->rgba.clear();
    // A well-formed file starts with its IHDR chunk; refusing anything else keeps the decoder and the size probe
    // (which no-raster mode relies on) in agreement.
    int probeW = 0, probeH = 0;
    if (!ReadPngSize(data, size, &probeW, &probeH)) return false;

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    // Checked before the pixel buffer is sized. From here on the image holds libpng's read state,
    // so each early return has to free it.
    if (!AcceptableSize(image.width, image.height, maxBytes)) {
        png_image_free(&image);
        return false;
    }
    // Must be set before PNG_IMAGE_SIZE, which works out the buffer size from the format as well
    // as the width and height.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels;
    pixels.resize(PNG_IMAGE_SIZE(image));
    // A row stride of zero means tightly packed rows, top first. No background is given because
    // alpha is kept.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    png_image_free(&image);
    out->width = static_cast<int>(image.width);
    out->height = static_cast<int>(image.height);
    out->rgba = std::move(pixels);
    return true;
}

bool EncodePng(const uint8_t* rgba, int width, int height, int strideBytes, bool keepAlpha, bool fast,
               std::vector<uint8_t>* out) {
    out->clear();
    // The width is bounded before it is multiplied, so width * 4 cannot overflow.
    if (!rgba || width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide ||
        strideBytes < width * 4)
        return false;
    std::vector<uint8_t> packed;
    const uint8_t* rows = rgba;
    int rowStride = strideBytes;
    if (!keepAlpha) {
        // The simplified writer takes the layout it writes, so drop alpha first.
        packed.resize(static_cast<size_t>(width) * height * 3);
        for (int y = 0; y < height; ++y) {
            // Each row starts afresh from its stride, which skips any padding: with width 3 and
            // stride 16, row 1 is read from byte 16 and written at byte 9.
            const uint8_t* s = rgba + static_cast<size_t>(y) * strideBytes;
            uint8_t* d = packed.data() + static_cast<size_t>(y) * width * 3;
            for (int x = 0; x < width; ++x, s += 4, d += 3) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            }
        }
        rows = packed.data();
        rowStride = width * 3;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = keepAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    if (fast) image.flags |= PNG_IMAGE_FLAG_FAST;
    // An upper bound for the encoded size, computed from the dimensions and format set above. The
    // write takes it as the buffer's capacity and replaces it with the length used, to which the
    // vector is then cut.
    png_alloc_size_t bytes = PNG_IMAGE_PNG_SIZE_MAX(image);
    out->resize(bytes);
    // Stride counts components, which are bytes at 8 bits.
    if (!png_image_write_to_memory(&image, out->data(), &bytes, 0, rows, rowStride, nullptr)) {
        png_image_free(&image);
        out->clear();
        return false;
    }
    out->resize(bytes);
    return true;
}

} // namespace plat::detail
