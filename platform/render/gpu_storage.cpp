// Texture storage of the GL back end: textures made on first use (cleared, decoded from their file, or copied from a
// twin), white and grey pictures kept as coverage, uploads, and surfaces given back and restored.
#include "platform/render/gpu_internal.h"
#include "platform/render/png_codec.h"

#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

namespace plat::detail::render {
namespace {

// Packs a picture whose every pixel is white (transparent ones too, so filtering mixes in no other colour) and that
// is not all opaque into its alpha bytes, in place (a decoded full-screen picture is 8 MB: no second buffer); false,
// leaving it as it was, otherwise.
bool PackWhiteCoverage(std::vector<uint8_t>& rgba) {
    bool translucent = false;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        if ((rgba[i] & rgba[i + 1] & rgba[i + 2]) != 255) return false;
        translucent = translucent || rgba[i + 3] != 255;
    }
    if (!translucent) return false;
    const size_t n = rgba.size() / 4;
    for (size_t i = 0; i < n; ++i)
        rgba[i] = rgba[i * 4 + 3];
    rgba.resize(n);
    return true;
}

// Packs a picture whose every pixel is grey and that is not all opaque into its grey level and alpha (two bytes a
// pixel), in place; false, leaving it as it was, otherwise.
bool PackGreyAlpha(std::vector<uint8_t>& rgba) {
    bool translucent = false;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        if (rgba[i] != rgba[i + 1] || rgba[i] != rgba[i + 2]) return false;
        translucent = translucent || rgba[i + 3] != 255;
    }
    if (!translucent) return false;
    const size_t n = rgba.size() / 4;
    for (size_t i = 0; i < n; ++i) {
        rgba[i * 2] = rgba[i * 4];
        rgba[i * 2 + 1] = rgba[i * 4 + 3];
    }
    rgba.resize(n * 2);
    return true;
}

bool AllOpaque(const std::vector<uint8_t>& rgba) {
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

// A pristine texture of the same file version whose pixels are already on the GPU in full (not as coverage).
Texture* DecodedTwin(const Texture* t) {
    if (!t->pristine) return nullptr;
    const auto it = S().pristineByKey.find(t->fileKey);
    if (it == S().pristineByKey.end()) return nullptr;
    for (Texture* other : it->second)
        if (other != t && other->tex && !other->coverage && other->fileStamp == t->fileStamp && other->w == t->w &&
            other->h == t->h)
            return other;
    return nullptr;
}

} // namespace

void ForgetTexture(Texture* t) {
    if (g.batchTex == t || (g.held && g.heldTex == t)) Flush();
    if (t->scratch) g.scratch.erase(std::remove(g.scratch.begin(), g.scratch.end(), t), g.scratch.end());
}

bool EnsureStorage(Texture* t, const uint8_t* initial) {
    if (t->tex) return true;
    if (!Raster()) return false;
    // Only with no batch queued: giving a surface back reads it, which would draw the batch first (perhaps into
    // this very texture, were it the target).
    if (g.verts.empty()) MakeRoomFor(t);
    // An evicted surface comes back with its pixels (uploaded below, a strip at a time).
    std::vector<uint8_t> packed;
    packed.swap(t->evicted);
    if (initial) packed.clear();
    DecodedImage decoded;
    Texture* twin = nullptr;
    if (!initial && t->pendingFile) {
        // Loaded from the header only; the pixels are wanted now. A twin of the same file that has them is copied.
        t->pendingFile = false;
        twin = S().shortcuts && !g.fromFileOnly ? DecodedTwin(t) : nullptr;
        std::vector<uint8_t> bytes;
        if (!twin && ReadFile(t->fileKey, bytes, kMaxImageBytes) && DecodePng(bytes.data(), bytes.size(), &decoded) &&
            decoded.width == t->w && decoded.height == t->h) {
            initial = decoded.rgba.data();
            InkFromAlpha(t, initial);
        } else if (!twin) {
            // The header looked right when it was loaded; the picture stays transparent.
            detail::ReportLoadFailure(t->fileKey, LoadFailure::Undecodable);
        }
        // White pictures with alpha (glows, gradations, masks) are kept as their alpha alone: a quarter of the memory;
        // other grey ones (half tones, masks) as grey and alpha: half of it.
        if (initial && S().shortcuts && !t->surface && !t->external && !t->keepsColour && !g.fullDecode) {
            if (PackWhiteCoverage(decoded.rgba))
                t->coverage = true;
            else if (PackGreyAlpha(decoded.rgba))
                t->coverage = t->greyAlpha = true;
        }
    }
    g.dirty = true;
    glGenTextures(1, &t->tex);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t->tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    t->glFilter = GL_LINEAR;
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    if (t->coverage && t->external) {
        // Sampled as the RGBA texel (white, white, white, coverage): white where the glyph's cell is, black around.
        const GLint swizzle[4] = {GL_GREEN, GL_GREEN, GL_GREEN, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, t->w, t->h, 0, GL_RG, GL_UNSIGNED_BYTE, nullptr);
        initial = nullptr;
    } else if (t->coverage && t->greyAlpha) {
        // Sampled as the RGBA texel (grey, grey, grey, alpha).
        const GLint swizzle[4] = {GL_RED, GL_RED, GL_RED, GL_GREEN};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, t->w, t->h, 0, GL_RG, GL_UNSIGNED_BYTE, decoded.rgba.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    } else if (t->coverage) {
        // Sampled as the RGBA texel (1, 1, 1, alpha).
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, t->w, t->h, 0, GL_RED, GL_UNSIGNED_BYTE, decoded.rgba.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->w, t->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, initial);
    }
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &t->tex);
        t->tex = 0;
        if (!t->external) t->coverage = t->greyAlpha = false;
        return false;
    }
    if (initial && initial == decoded.rgba.data() && !t->coverage) t->opaqueAlpha = AllOpaque(decoded.rgba);
    if (initial && initial != decoded.rgba.data()) InkForget(t);
    if (twin) {
        const Rect all{0, 0, t->w, t->h};
        CopyRect(twin, all, t, all, false);
        AddToPool(t); // the copy counts as a write, but the pixels still equal the file
    } else if (!initial && !(!packed.empty() && RestoreEvicted(t, packed))) {
        // GL leaves new storage undefined; were an evicted surface's pixels lost, it comes back clear.
        InkClearAll(t, t->fmt == Fmt::Opaque);
        EnsureFbo(t);
        BindFbo(t->fbo);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, t->fmt == Fmt::Opaque ? 1.0f : 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    return true;
}

bool EnsureFbo(Texture* t) {
    if (t->fbo) return true;
    // Rendered into, read back or copied as bytes: a white picture is kept in full.
    g.fullDecode = true;
    const bool stored = EnsureStorage(t);
    g.fullDecode = false;
    if (!stored) return false;
    if (t->coverage && !t->external) ExpandCoverage(t);
    if (!t->tex) return false;
    // New storage is cleared through a framebuffer made on the way: a second one would keep the texture alive in the
    // driver after the texture is deleted.
    if (t->fbo) return true;
    g.dirty = true;
    glGenFramebuffers(1, &t->fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->tex, 0);
    g.boundFbo = t->fbo;
    return true;
}

void UploadPixels(Texture* t, int x, int y, int w, int h, const uint8_t* rgba, int strideBytes) {
    if (!Raster() || w <= 0 || h <= 0 || (t->coverage && t->external)) return;
    Flush();
    if (!EnsureStorage(t)) return;
    if (t->coverage) ExpandCoverage(t);
    const uint8_t* src = rgba;
    int rowPixels = strideBytes / 4;
    if (t->fmt != Fmt::Straight || strideBytes % 4 != 0) {
        g.convert.resize(static_cast<size_t>(w) * h * 4);
        for (int row = 0; row < h; ++row) {
            const uint8_t* s = rgba + static_cast<size_t>(row) * strideBytes;
            uint8_t* d = g.convert.data() + static_cast<size_t>(row) * w * 4;
            for (int i = 0; i < w; ++i, s += 4, d += 4) {
                const unsigned a = t->fmt == Fmt::Opaque ? 255u : s[3];
                if (t->fmt == Fmt::Premul) {
                    d[0] = static_cast<uint8_t>((s[0] * a + 127) / 255);
                    d[1] = static_cast<uint8_t>((s[1] * a + 127) / 255);
                    d[2] = static_cast<uint8_t>((s[2] * a + 127) / 255);
                } else {
                    d[0] = s[0];
                    d[1] = s[1];
                    d[2] = s[2];
                }
                d[3] = static_cast<uint8_t>(a);
            }
        }
        src = g.convert.data();
        rowPixels = w;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t->tex);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, src);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    g.dirty = true;
    MarkWritten(t);
}

void UploadCoverage(Texture* t, int x, int y, int w, int h, const uint8_t* coverage, int strideBytes) {
    if (!Raster() || w <= 0 || h <= 0 || !t->coverage) return;
    Flush();
    if (!EnsureStorage(t)) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t->tex);
    // Coverage with the cell's white beside it.
    g.convert.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 2);
    for (int row = 0; row < h; ++row) {
        const uint8_t* s = coverage + static_cast<size_t>(row) * static_cast<size_t>(strideBytes);
        uint8_t* d = g.convert.data() + static_cast<size_t>(row) * static_cast<size_t>(w) * 2;
        for (int i = 0; i < w; ++i) {
            d[i * 2] = s[i];
            d[i * 2 + 1] = 255;
        }
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RG, GL_UNSIGNED_BYTE, g.convert.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    g.dirty = true;
    MarkWritten(t);
}

// Surfaces go out and come back a strip of rows at a time: neither way holds a second full-screen buffer.
constexpr int kEvictStripRows = 64;

void EvictSurface(Texture* t) {
    Flush();
    const uint64_t used = t->usedFrame;
    const size_t rowBytes = static_cast<size_t>(t->w) * 4;
    std::vector<uint8_t> strip(rowBytes * kEvictStripRows), packed;
    z_stream z{};
    if (deflateInit(&z, 1) != Z_OK) return;
    bool ok = true;
    for (int y = 0; ok && y < t->h; y += kEvictStripRows) {
        const int rows = std::min(kEvictStripRows, t->h - y);
        ok = ReadRawRect(t, Rect{0, y, t->w, rows}, strip.data());
        z.next_in = strip.data();
        z.avail_in = static_cast<uInt>(rowBytes * static_cast<size_t>(rows));
        const int flush = y + rows >= t->h ? Z_FINISH : Z_NO_FLUSH;
        for (int result = Z_OK; ok;) {
            constexpr size_t kChunk = size_t{64} << 10;
            const size_t before = packed.size();
            packed.resize(before + kChunk);
            z.next_out = packed.data() + before;
            z.avail_out = static_cast<uInt>(kChunk);
            result = deflate(&z, flush);
            packed.resize(before + kChunk - z.avail_out);
            ok = result == Z_OK || result == Z_STREAM_END || result == Z_BUF_ERROR;
            if (flush == Z_FINISH ? result == Z_STREAM_END : z.avail_in == 0 && z.avail_out != 0) break;
        }
    }
    deflateEnd(&z);
    t->usedFrame = used;
    if (!ok) return;
    packed.shrink_to_fit();
    ReleaseStorage(t);
    t->evicted = std::move(packed);
}

bool RestoreEvicted(Texture* t, const std::vector<uint8_t>& packed) {
    const size_t rowBytes = static_cast<size_t>(t->w) * 4;
    std::vector<uint8_t> strip(rowBytes * kEvictStripRows);
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    z.next_in = const_cast<Bytef*>(packed.data());
    z.avail_in = static_cast<uInt>(packed.size());
    bool ok = true;
    glBindTexture(GL_TEXTURE_2D, t->tex);
    for (int y = 0; ok && y < t->h; y += kEvictStripRows) {
        const int rows = std::min(kEvictStripRows, t->h - y);
        z.next_out = strip.data();
        z.avail_out = static_cast<uInt>(rowBytes * static_cast<size_t>(rows));
        const int result = inflate(&z, Z_SYNC_FLUSH);
        ok = (result == Z_OK || result == Z_STREAM_END) && z.avail_out == 0;
        if (ok) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, t->w, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    }
    inflateEnd(&z);
    return ok;
}

void ReleaseStorage(Texture* t) {
    ForgetTexture(t);
    if (t->fbo) glDeleteFramebuffers(1, &t->fbo);
    if (t->tex) glDeleteTextures(1, &t->tex);
    t->fbo = t->tex = 0;
    t->glFilter = 0;
    if (!t->external) t->coverage = t->greyAlpha = false;
}

void ExpandCoverage(Texture* t) {
    if (!t->coverage || t->external) return;
    // Its pixels still equal its file (nothing renders into a coverage texture), so it is decoded again in full.
    const size_t idleBefore = t->idleTick && t->tex ? t->Bytes() : 0;
    ReleaseStorage(t);
    t->keepsColour = true;
    t->pendingFile = true;
    // A twin may be the texture being made from this one.
    g.fromFileOnly = true;
    EnsureStorage(t);
    g.fromFileOnly = false;
    if (t->idleTick) S().idleBytes = S().idleBytes - idleBefore + (t->tex ? t->Bytes() : 0);
}

} // namespace plat::detail::render
