// Sizing a face by its cell, and turning one glyph outline into coverage bitmaps: body, optional edge, emboldening
// and slant.
#include "platform/text/text_internal.h"

#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>

namespace plat::detail::text {
namespace {

// Anything larger is a broken font, not a glyph: refusing it keeps a hostile file from costing gigabytes.
constexpr FT_Pos kMaxGlyphSpan = 2048 * 64;

// A 0.2 slant (x += 0.2 y) in 16.16.
constexpr FT_Fixed kItalicShear = 0x3333;

bool BoxTooLarge(const FT_BBox& box) {
    return box.xMax < box.xMin || box.yMax < box.yMin || box.xMax - box.xMin > kMaxGlyphSpan ||
           box.yMax - box.yMin > kMaxGlyphSpan || box.xMin < -64 * kMaxGlyphSpan || box.xMax > 64 * kMaxGlyphSpan ||
           box.yMin < -64 * kMaxGlyphSpan || box.yMax > 64 * kMaxGlyphSpan;
}

// Renders glyph (left untouched) into out; false when it cannot be rendered.
bool Render(FT_Glyph glyph, bool antialias, Coverage* out) {
    out->Clear();
    FT_BBox box;
    FT_Glyph_Get_CBox(glyph, FT_GLYPH_BBOX_UNSCALED, &box);
    if (BoxTooLarge(box)) return false;
    FT_Glyph rendered = glyph;
    if (FT_Glyph_To_Bitmap(&rendered, antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO, nullptr, 0) != 0)
        return false;
    const auto* bg = reinterpret_cast<FT_BitmapGlyph>(rendered);
    const FT_Bitmap& bm = bg->bitmap;
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    const bool gray = bm.pixel_mode == FT_PIXEL_MODE_GRAY, mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
    if (w > 0 && h > 0 && bm.buffer && (gray || mono)) {
        out->left = bg->left;
        out->top = bg->top;
        out->width = w;
        out->height = h;
        out->data.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        const int pitch = bm.pitch < 0 ? -bm.pitch : bm.pitch;
        const int maxLevel = gray && bm.num_grays > 1 ? bm.num_grays - 1 : 255;
        for (int y = 0; y < h; ++y) {
            const uint8_t* src = bm.buffer + static_cast<size_t>(bm.pitch < 0 ? h - 1 - y : y) * pitch;
            uint8_t* dst = out->data.data() + static_cast<size_t>(y) * w;
            if (mono) {
                for (int x = 0; x < w; ++x)
                    dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            } else if (maxLevel == 255) {
                std::copy(src, src + w, dst);
            } else {
                for (int x = 0; x < w; ++x)
                    dst[x] = static_cast<uint8_t>(std::min(src[x] * 255 / maxLevel, 255));
            }
        }
    }
    FT_Done_Glyph(rendered);
    return true;
}

} // namespace

bool SetCellSize(FT_Face face, int cellPx, CellSize* out) {
    const int64_t em = face->units_per_EM;
    if (em <= 0 || cellPx <= 0) return false;
    int64_t ascent = face->ascender, descent = -static_cast<int64_t>(face->descender);
    // The Windows metrics are the ones the layouts were made against; the header's often differ from them.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        ascent = os2->usWinAscent;
        descent = os2->usWinDescent;
    }
    ascent = std::max<int64_t>(ascent, 0);
    descent = std::max<int64_t>(descent, 0);
    int64_t cell = ascent + descent;
    if (cell == 0) {
        ascent = em * 4 / 5;
        cell = em;
    }
    // A cell far from the em is a broken font; keeping the ratio sane keeps glyphs of sane size.
    const int64_t sane = std::clamp(cell, em / 2, em * 4);
    if (sane != cell) {
        ascent = ascent * sane / cell;
        cell = sane;
    }
    const int64_t em64 = (int64_t{cellPx} * 64 * em * 2 + cell) / (2 * cell);
    if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::max<int64_t>(em64, 1)), 72, 72) != 0) return false;
    out->em = static_cast<FT_F26Dot6>(em64);
    // Rounded up: ink up to the ascent stays below the top of the line box; the descent gives up the fraction.
    out->ascender = static_cast<int>(std::clamp<int64_t>((int64_t{cellPx} * ascent + cell - 1) / cell, 0, cellPx));
    return true;
}

void RasteriseGlyph(FT_Face face, FT_Stroker stroker, FT_UInt glyphIndex, const GlyphStyle& style, Coverage* body,
                    Coverage* edge) {
    body->Clear();
    edge->Clear();
    if (FT_Load_Glyph(face, glyphIndex, kLoadFlags) != 0) return;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    if (slot->outline.n_points > 0 && BoxTooLarge(box)) return;

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0) return;
    FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
    if (style.embolden > 0) FT_Outline_EmboldenXY(&outline, style.embolden, style.embolden);
    if (style.italic) {
        FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
        FT_Outline_Transform(&outline, &shear);
    }
    Render(glyph, style.antialias, body);

    if (style.edgePx > 0 && stroker) {
        FT_Glyph stroked = nullptr;
        if (FT_Glyph_Copy(glyph, &stroked) == 0) {
            FT_Stroker_Set(stroker, static_cast<FT_Fixed>(style.edgePx) * 64, FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // The outside border alone, filled, is the glyph grown by the radius: drawn under the body it leaves no
            // seam at anti-aliased rims.
            if (FT_Glyph_StrokeBorder(&stroked, stroker, 0, 1) == 0) Render(stroked, style.antialias, edge);
            FT_Done_Glyph(stroked);
        }
    }
    FT_Done_Glyph(glyph);
}

int GlyphAdvance(FT_Face face, FT_UInt glyphIndex) {
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face, glyphIndex, kLoadFlags, &advance) != 0) return 0;
    const FT_Fixed px = (advance + 0x8000) >> 16;
    return static_cast<int>(std::clamp<FT_Fixed>(px, 0, 32767));
}

} // namespace plat::detail::text
