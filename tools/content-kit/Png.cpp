/*
 * Converts between images and PNG bytes in memory. Encoding uses libpng's row-by-row interface,
 * with a callback that appends to a vector; decoding uses its simplified interface, which reads
 * the whole picture in one call. Failures come back as an empty vector or an empty optional.
 */
#include "tools/content-kit/Png.h"

#include <png.h>

namespace kit {
namespace {

void WriteToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    try {
        // A C++ exception must not unwind through libpng's C frames, so it becomes a libpng error,
        // which lands at the setjmp in Encode.
        out->insert(out->end(), data, data + length);
    } catch (...) {
        png_error(png, "out of memory");
    }
}

// Given no flush function, libpng would use its default one, which takes the io pointer for a
// FILE*.
void FlushNothing(png_structp) {}

// Kept free of objects with destructors: libpng reports errors by longjmp.
bool Encode(const Image& image, std::vector<uint8_t>* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Must be set before the calls below, any of which may jump back here on an error. By then
    // `out` may hold part of a file; EncodePng discards it.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, WriteToVector, FlushNothing);
    png_set_compression_level(png, 3);
    // Flat placeholder art compresses as well without row filters, and choosing them dominates the kit's run time.
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width()), static_cast<png_uint_32>(image.Height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const uint8_t* pixels = image.Pixels().data();
    const size_t stride = static_cast<size_t>(image.Width()) * 4;
    for (int y = 0; y < image.Height(); ++y)
        png_write_row(png, pixels + stride * y);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::vector<uint8_t> EncodePng(const Image& image) {
    std::vector<uint8_t> out;
    if (!Encode(image, &out)) out.clear();
    return out;
}

std::optional<Image> DecodePng(const std::vector<uint8_t>& bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    // Has to follow the begin call, which fills in the file's own format. Asking for RGBA makes
    // libpng convert grey, palette and 16-bit images.
    png.format = PNG_FORMAT_RGBA;
    // Large enough for any image the kit makes; refuses absurd headers before allocating.
    if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
        png_image_free(&png);
        return std::nullopt;
    }
    // The size depends on the format set above; at the limit it is 16384 x 16384 x 4 bytes, or 1
    // GiB.
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    // A row stride of 0 means tightly packed rows, which the indexing below relies on.
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const uint8_t* p = &pixels[(static_cast<size_t>(y) * image.Width() + x) * 4];
            image.Set(x, y, {p[0], p[1], p[2], p[3]});
        }
    return image;
}

} // namespace kit
