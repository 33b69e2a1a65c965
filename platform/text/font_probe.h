// Entry points of the text module for fuzzing and tests. Light: no FreeType types.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::detail {

// Opens every face of a font file held in memory, the way AddFontFile does, and rasterises a few glyphs of each
// with and without edge, emboldening and slant. The number of usable faces, or -1. Needs no started platform.
int ProbeFontBytes(const uint8_t* data, size_t size);

// Reads a glyph substitution table held in memory the way a face's is read when it is opened: the glyph a column
// draws for `glyph` in a face of glyphCount glyphs, `glyph` itself when the table gives it no vertical form or is
// damaged.
int ProbeVerticalForm(const uint8_t* table, size_t size, int glyphCount, int glyph);

// Forgets the registered font files so that face lookup falls through to the system fonts. Live fonts keep their
// faces.
void ForgetFontFilesForTest();

} // namespace plat::detail
