// Textures and quads for the text module.
#include "platform/render/png_codec.h"
#include "platform/render/render_internal.h"
#include "platform/render/render_probe.h"

#include <algorithm>

namespace plat::detail {

using namespace render;

namespace {
// Maps an id to its texture only when MakeExternal made it. TextureById compares the whole id,
// generation bits included, so 0, a stale id or the id of a loaded image's texture gives null, and
// the callers below then do nothing.
Texture* External(TextureId id) {
    Texture* t = TextureById(id);
    return t && t->external ? t : nullptr;
}
} // namespace

namespace {
TextureId MakeExternal(int width, int height, const uint8_t* rgba, bool coverage) {
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) return 0;
    Texture* t = NewTexture(width, height, Fmt::Straight, false);
    if (!t) return 0;
    t->external = true;
    t->coverage = coverage;
    t->users = 1;
    // Without a live raster context the texture is still registered and gets an id, just no GL
    // storage. When storage was wanted and fails, the slot is freed again and the caller sees 0.
    if (Raster() && !EnsureStorage(t, rgba)) {
        render::DestroyTexture(t);
        return 0;
    }
    return t->id;
}

// Clips a write of width x height at (x, y) to the texture, moving the source (bytesPerTexel a texel) along.
bool ClipWrite(const Texture* t, int* x, int* y, int* width, int* height, const uint8_t** src, int bytesPerTexel,
               int strideBytes) {
    // Clipping at the left or top must skip the source texels that fall outside. With x = -3,
    // width 10 and 4 bytes a texel, the source moves on 12 bytes, width becomes 7 and x 0. The
    // stride stays as it was, so later rows still line up.
    if (*x < 0) {
        *src += static_cast<size_t>(-*x) * static_cast<size_t>(bytesPerTexel);
        *width += *x;
        *x = 0;
    }
    if (*y < 0) {
        *src += static_cast<size_t>(-*y) * static_cast<size_t>(strideBytes);
        *height += *y;
        *y = 0;
    }
    *width = std::min(*width, t->w - *x);
    *height = std::min(*height, t->h - *y);
    // A rectangle wholly outside ends with a zero or negative size, and the caller must then not
    // use the moved source pointer.
    return *width > 0 && *height > 0;
}
} // namespace

TextureId CreateTexture(int width, int height, const uint8_t* rgba) {
    return MakeExternal(width, height, rgba, false);
}

TextureId CreateCoverageTexture(int width, int height) {
    return MakeExternal(width, height, nullptr, true);
}

void UpdateTexture(TextureId tex, int x, int y, int width, int height, const uint8_t* rgba, int strideBytes) {
    Texture* t = External(tex);
    if (!t || t->coverage || !rgba || strideBytes <= 0) return;
    if (ClipWrite(t, &x, &y, &width, &height, &rgba, 4, strideBytes))
        UploadPixels(t, x, y, width, height, rgba, strideBytes);
}

void UpdateCoverage(TextureId tex, int x, int y, int width, int height, const uint8_t* coverage, int strideBytes) {
    Texture* t = External(tex);
    if (!t || !t->coverage || !coverage || strideBytes <= 0) return;
    // The source has one byte a texel here, although the atlas itself counts two.
    if (ClipWrite(t, &x, &y, &width, &height, &coverage, 1, strideBytes))
        UploadCoverage(t, x, y, width, height, coverage, strideBytes);
}

void DestroyTexture(TextureId tex) {
    if (Texture* t = External(tex)) render::DestroyTexture(t);
}

void SubmitTexturedQuad(TextureId tex, const QuadVertex corners[4], uint32_t colour, bool trans) {
    Texture* t = External(tex);
    if (!t || !corners || !Raster() || CurrentBlendParam() == 0) return;
    uint8_t r, g, b;
    MultiplierTimes(colour, &r, &g, &b);
    const uint8_t opaque = trans ? 0 : 255;
    Vertex v[4];
    // The clamp rectangle 0..65535 spans the whole texture. The last two values are placeholders,
    // as SubmitQuad sets strength and storage kind for each quad.
    for (int i = 0; i < 4; ++i)
        v[i] = Vertex{corners[i].x, corners[i].y, corners[i].u, corners[i].v, 0, 0, 65535, 65535, r, g, b,
                      opaque,       1.0f,         0.0f};
    SubmitQuad(t, v, Fmt::Straight, false);
}

namespace {
// Draw state set aside while a coverage mask is drawn. There is one slot, so BeginCoverageMask
// refuses to nest.
struct SavedDrawState {
    Target target;
    int brightR = 255, brightG = 255, brightB = 255;
    bool bilinear = true;
};
SavedDrawState g_beforeMask;
} // namespace

bool BeginCoverageMask(int image) {
    State& s = S();
    const Image* im = s.images.Get(image);
    if (!Raster() || s.coverageMask || !im || !im->tex->surface || im->tex->fmt != Fmt::Premul) return false;
    g_beforeMask = {s.target, s.brightR, s.brightG, s.brightB, s.bilinear};
    // The target changes before the clear because ClearTarget acts on the current one.
    SetTarget(Target{image, im->tex, im->r});
    ClearTarget();
    s.coverageMask = true;
    s.brightR = s.brightG = s.brightB = 255;
    // Quads of masks sit on whole pixels, sampled at texel centres.
    s.bilinear = false;
    return true;
}

void EndCoverageMask() {
    State& s = S();
    // Without a matching begin the saved state is stale or default, so nothing is restored.
    if (!s.coverageMask) return;
    SetTarget(g_beforeMask.target); // flushes the mask's quads
    s.coverageMask = false;
    s.brightR = g_beforeMask.brightR;
    s.brightG = g_beforeMask.brightG;
    s.brightB = g_beforeMask.brightB;
    s.bilinear = g_beforeMask.bilinear;
}

void SetRenderShortcuts(bool on) {
    S().shortcuts = on;
}

render::TextureRegion render::ImageRegion(int image) {
    if (image == kBackScreen) return {S().backScreen, Rect{0, 0, kScreenWidth, kScreenHeight}};
    if (const Image* im = S().images.Get(image)) return {im->tex, im->r};
    return {};
}

bool ReadImagePixels(int image, std::vector<uint8_t>* rgba) {
    const auto [t, r] = ImageRegion(image);
    if (!t) return false;
    rgba->resize(static_cast<size_t>(r.w) * static_cast<size_t>(r.h) * 4);
    return ReadRect(t, r, rgba->data());
}

bool InkMaskHolds(int image) {
    // Takes the whole texture, not the image's rectangle, because the mask describes all of it.
    Texture* t = image == kBackScreen ? S().backScreen : nullptr;
    if (const Image* im = S().images.Get(image)) t = im->tex;
    if (!t || !Raster()) return false;
    // Queued quads must land before the mask is copied and the pixels are read, or the two could
    // disagree.
    Flush();
    const Ink k = t->ink; // reading may decode the texture again, which makes its mask anew
    if (!k.known) return true;
    std::vector<uint8_t> raw(static_cast<size_t>(t->w) * static_cast<size_t>(t->h) * 4);
    if (!ReadRawRect(t, Rect{0, 0, t->w, t->h}, raw.data())) return false;
    for (int y = 0; y < t->h; ++y)
        for (int x = 0; x < t->w; ++x) {
            // Each row of cells takes words * 64 bits. With shift 4 and words 2, texel (70, 20) is
            // in cell 1 * 128 + 4 = 132, which is bit 4 of bits[2].
            const size_t cell = static_cast<size_t>(y >> k.shift) * static_cast<size_t>(k.words) * 64 +
                                static_cast<size_t>(x >> k.shift);
            // An inked cell may still hold clear texels, so only cells called clear are checked.
            if ((k.bits[cell / 64] >> (cell % 64)) & 1) continue;
            const uint8_t* p = &raw[(static_cast<size_t>(y) * static_cast<size_t>(t->w) + static_cast<size_t>(x)) * 4];
            // Straight texels are clear at zero alpha whatever their colour. Premultiplied colour
            // can add light even at zero alpha, so there all four bytes must be zero.
            const bool clear = k.onBlack                 ? p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 255
                               : t->fmt == Fmt::Straight ? p[3] == 0
                                                         : p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 0;
            if (!clear) return false;
        }
    return true;
}

bool ImagesShareTexture(int a, int b) {
    const Image* x = S().images.Get(a);
    const Image* y = S().images.Get(b);
    return x && y && x->tex == y->tex;
}

int LiveFramebuffers() {
    if (!S().gl) return 0;
    int n = 0;
    // A name counts only once it has been bound, as glIsFramebuffer is false for names merely
    // generated.
    for (GLuint name = 1; name < 65536; ++name)
        if (glIsFramebuffer(name)) ++n;
    return n;
}

bool ImageHasStorage(int image) {
    const Image* im = S().images.Get(image);
    return im && im->tex->tex != 0;
}

bool WriteImagePixels(int image, const uint8_t* rgba, int width, int height, int strideBytes) {
    Image* im = S().images.Get(image);
    if (!im) return false;
    // This may point im at a different texture, so im->tex is read only afterwards; writing to the
    // old one would change what other loads of the file see.
    Unshare(im);
    if (!rgba || width <= 0 || height <= 0 || strideBytes < width * 4) return true;
    // The size is capped to the image's rectangle, so a write through a derived image does not
    // spill onto its neighbours in the sheet.
    UploadPixels(im->tex, im->r.x, im->r.y, std::min(width, im->r.w), std::min(height, im->r.h), rgba, strideBytes);
    return true;
}

} // namespace plat::detail
