// Pieces shared by the files of the text module: CPU images, the face registry and the glyph rasteriser.
// FreeType types appear here, so only platform/text includes this header.
#pragma once

#include "platform/utf.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat::detail::text {

// ---- CPU images

struct CpuImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba; // straight alpha, rows of width * 4 bytes
};

CpuImage* FindCpuImage(int handle);
void ReleaseCpuImages();

// ---- UTF helpers

// Code point at text[*i], advancing *i; an unpaired surrogate reads as U+FFFD.
inline char32_t NextCodePoint(std::u16string_view text, size_t* i) {
    const char32_t c = text[(*i)++];
    if (c >= 0xD800 && c <= 0xDBFF) {
        if (*i < text.size()) {
            const char32_t low = text[*i];
            if (low >= 0xDC00 && low <= 0xDFFF) {
                ++*i;
                return 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            }
        }
        return 0xFFFD;
    }
    if (c >= 0xDC00 && c <= 0xDFFF) return 0xFFFD;
    return c;
}

using plat::Utf16ToUtf8;
using plat::Utf8ToUtf16;

// ---- Faces

// The bytes of a font: a file read on demand (large content fonts run to 20 MB and more, and glyphs are read from
// all over them; a mapping would keep every page it touched, and the pages around it, resident), or a copy of bytes
// given in memory.
struct FontBytes {
    const uint8_t* data = nullptr; // the copy; null for a file
    size_t size = 0;
    std::vector<uint8_t> copy;
    int fd = -1;
    FontBytes() = default;
    FontBytes(const FontBytes&) = delete;
    FontBytes& operator=(const FontBytes&) = delete;
    ~FontBytes();
};

// ---- Vertical forms

// The glyphs a face draws in place of others in a column of Japanese text, sorted by the glyph they replace.
struct VerticalForms {
    std::vector<std::pair<uint16_t, uint16_t>> map;
    // The glyph drawn for `glyph` in a column: its vertical form, else itself.
    FT_UInt Of(FT_UInt glyph) const;
};

// Reads them from the bytes of a glyph substitution table; none when the table is damaged or any substitute lies
// beyond the face's glyphCount glyphs.
VerticalForms ReadVerticalForms(const uint8_t* table, size_t size, long glyphCount);
// Reads them from the face's own table, if it has one.
VerticalForms LoadVerticalForms(FT_Face face);

// One opened face; faces keep their font's bytes alive (faces of one collection share them). A face of a file reads
// it through a stream of its own (a stream keeps a position, so faces cannot share one).
struct FaceSource {
    FT_Face face = nullptr;
    std::shared_ptr<const FontBytes> bytes;
    FT_StreamRec stream{};
    VerticalForms vertical; // read once, when the face is opened to draw with
    FaceSource() = default;
    FaceSource(const FaceSource&) = delete;
    FaceSource& operator=(const FaceSource&) = delete;
    ~FaceSource() {
        if (face) FT_Done_Face(face);
    }
};
using FaceRef = std::shared_ptr<FaceSource>;

bool RegistryInit();
void RegistryShutdown();
FT_Library Library();
// The face for a requested name: a registered family name or file stem, else the newest registered file, else the
// system's best match for the name with Japanese coverage. nullptr when none can be had.
FaceRef FindFace(std::u16string_view name);

// ---- Sizing

// A font's size is the height of its line box: the face is scaled so that its cell (the Windows ascent plus descent
// when the face has them, else the horizontal header's) spans that many pixels, so lines of size N sit N apart.
struct CellSize {
    FT_F26Dot6 em = 0; // the resulting em, 26.6 pixels
    int ascender = 0;  // whole pixels from the top of the line box down to the baseline, 0..cell
};

// Makes the face's active size the one whose cell spans cellPx pixels. False when the face cannot be sized.
bool SetCellSize(FT_Face face, int cellPx, CellSize* out);

// ---- Glyph rasterising

struct GlyphStyle {
    bool antialias = true;
    int edgePx = 0;      // 0: no edge bitmap
    FT_Pos embolden = 0; // 26.6, added to the outline's width and height
    bool italic = false;
};

struct Coverage {
    int left = 0, top = 0; // bitmap origin relative to the pen on the baseline (top is up)
    int width = 0, height = 0;
    std::vector<uint8_t> data; // width * height bytes, 0..255; reused between glyphs
    void Clear() {
        left = top = width = height = 0;
        data.clear();
    }
};

// The active size of face must be the wanted one. Fills body (and edge when style.edgePx > 0; the edge covers the
// body plus a ring of edgePx pixels). A glyph that cannot be loaded or is absurdly large leaves both empty.
void RasteriseGlyph(FT_Face face, FT_Stroker stroker, FT_UInt glyphIndex, const GlyphStyle& style, Coverage* body,
                    Coverage* edge);

// Integer pixel advance, the same for measuring and drawing.
int GlyphAdvance(FT_Face face, FT_UInt glyphIndex);

constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

} // namespace plat::detail::text
