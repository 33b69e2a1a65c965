// CPU-side images: plain RGBA buffers the text module renders glyphs into before they are uploaded.
#include "platform/internal/handles.h"
#include "platform/internal/render_api.h"
#include "platform/plat.h"
#include "platform/text/text_internal.h"

#include <algorithm>

namespace plat {
namespace detail::text {
namespace {

// Keeps RGBA buffers in one handle table that owns them, four bytes a pixel and rows packed
// without padding. MakeCpuImage adds a cleared buffer, DrawStringToCpuImages composites glyph
// coverage into it through FindCpuImage, and UploadCpuImage hands the pixels to an image. A buffer
// lives until DeleteCpuImage removes it or TextShutdown calls ReleaseCpuImages.
constexpr int kMaxSide = 8192;

HandleTable<CpuImage>& Table() {
    // Never destroyed: Shutdown may run from an exit handler after function statics are gone.
    static auto* table = new HandleTable<CpuImage>(HandleKind::CpuImage);
    return *table;
}

uint8_t Clamp255(int v) {
    // Clamped before narrowing, as a bare cast would wrap: 300 would become 44 instead of 255.
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

} // namespace

CpuImage* FindCpuImage(int handle) {
    return Table().Get(handle);
}

void ReleaseCpuImages() {
    Table().Clear();
}

} // namespace detail::text

using detail::text::CpuImage;
using detail::text::FindCpuImage;

int MakeCpuImage(int width, int height) {
    // Bounding both sides first keeps the byte count below at 8192 * 8192 * 4 = 268435456 or less.
    if (width < 1 || height < 1 || width > detail::text::kMaxSide || height > detail::text::kMaxSide) return kFail;
    auto img = std::make_unique<CpuImage>();
    img->width = width;
    img->height = height;
    img->rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    return detail::text::Table().Add(std::move(img));
}

int DeleteCpuImage(int cpuImage) {
    return detail::text::Table().Remove(cpuImage) ? 0 : kFail;
}

int FillCpuImage(int cpuImage, int r, int g, int b, int a) {
    CpuImage* img = FindCpuImage(cpuImage);
    if (!img) return kFail;
    const uint8_t px[4] = {detail::text::Clamp255(r), detail::text::Clamp255(g), detail::text::Clamp255(b),
                           detail::text::Clamp255(a)};
    uint8_t* p = img->rgba.data();
    uint8_t* end = p + img->rgba.size();
    // Four equal channels, such as 0, 0, 0, 0 when clearing, let one byte value fill the whole
    // buffer.
    if (px[0] == px[1] && px[1] == px[2] && px[2] == px[3]) {
        std::fill(p, end, px[0]);
    } else {
        // The size is a multiple of 4, so p lands exactly on end.
        for (; p != end; p += 4)
            std::copy(px, px + 4, p);
    }
    return 0;
}

int UploadCpuImage(int cpuImage, int image) {
    const CpuImage* img = FindCpuImage(cpuImage);
    if (!img) return kFail;
    return detail::WriteImagePixels(image, img->rgba.data(), img->width, img->height, img->width * 4) ? 0 : kFail;
}

int GetCpuImagePixel(int cpuImage, int x, int y, uint8_t rgba[4]) {
    const CpuImage* img = FindCpuImage(cpuImage);
    if (!img || x < 0 || y < 0 || x >= img->width || y >= img->height) return kFail;
    // At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = img->rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(img->width) + x) * 4;
    std::copy(p, p + 4, rgba);
    return 0;
}

} // namespace plat
