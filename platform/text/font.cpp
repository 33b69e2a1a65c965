// Fonts: the glyph cache (coverage kept on the CPU, atlas pages on the GPU), layout, drawing and measuring.
//
// Sizing: a font's size is the height of its line box (the face's cell), not its em; see SetCellSize.
// Layout: (x, y) is the top-left of the line box, the baseline lies at y + ascender, and the pen moves by each
// glyph's advance rounded to whole pixels plus the font's spacing. An edged font's glyphs take their edge on both
// sides: the advance grows by twice the edge width and each glyph sits one edge width right of and below the pen, so
// edges never overlap the neighbours and the game's negative spacings for edged fonts close up only the edges.
// Measuring and drawing share those integers, so a drawn line never outgrows its measured width, and glyph bitmaps land
// on whole pixels.
#include "platform/internal/handles.h"
#include "platform/internal/render_api.h"
#include "platform/internal/state.h"
#include "platform/plat.h"
#include "platform/text/text_internal.h"

#include FT_SIZES_H

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <deque>
#include <initializer_list>
#include <type_traits>
#include <unordered_map>

namespace plat {
namespace detail::text {
namespace {

constexpr int kMaxPixelSize = 1024;
constexpr int kMaxEdge = 32;
constexpr int kMaxSpacing = 4096;
// Transparent border around every atlas cell, so bilinear sampling of scaled text never picks up a neighbour.
constexpr int kPad = 1;
constexpr int kFirstPageSide = 128;
constexpr int32_t kNoGlyph = -1;
constexpr int32_t kNotLookedUp = -2;

struct BitmapRef {
    int32_t left = 0, top = 0;
    int32_t width = 0, height = 0;
    size_t offset = 0;            // into Font::coverage_
    int32_t page = -1;            // atlas page once uploaded
    int32_t cellX = 0, cellY = 0; // padded cell in the page
};

struct Glyph {
    FT_UInt index = 0;
    int32_t advance = 0;
    bool rasterised = false;
    bool uploaded = false;
    // The record of the glyph a column draws instead (the face's vertical form): kNotLookedUp until a column first
    // draws it, then kNoGlyph when the face has none.
    int32_t vertical = kNotLookedUp;
    BitmapRef body, edge;
};

struct AtlasPage {
    TextureId texture = 0;
    int width = 0, height = 0;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

struct Scratch {
    Coverage body, edge;
};

struct Module {
    FT_Stroker stroker = nullptr;
    Scratch scratch;
};

Module& M() {
    // Never destroyed: Shutdown may run from an exit handler after function statics are gone.
    static auto* module = new Module;
    return *module;
}

class Font {
public:
    Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font() {
        for (const AtlasPage& p : pages_)
            if (p.texture) DestroyTexture(p.texture);
        if (size_) FT_Done_Size(size_);
    }

    // emboldenSteps grow the strokes by 1/48 em each.
    bool Open(FaceRef source, int pixelSize, const GlyphStyle& style, int emboldenSteps) {
        source_ = std::move(source);
        if (FT_New_Size(source_->face, &size_) != 0) {
            size_ = nullptr;
            return false;
        }
        CellSize cellSize;
        if (FT_Activate_Size(size_) != 0 || !SetCellSize(source_->face, pixelSize, &cellSize)) return false;
        pixelSize_ = pixelSize;
        style_ = style;
        style_.embolden = std::max(emboldenSteps, 0) * cellSize.em / 48;
        ascender_ = cellSize.ascender;
        // Rounded, as a full-width character's advance is; the atlas cell below rounds up, to hold the ink.
        emPixels_ = static_cast<int>((cellSize.em + 32) >> 6);
        const int em = static_cast<int>((cellSize.em + 63) >> 6);
        const int cell = std::max(pixelSize, em) + 2 * style.edgePx + 2 * kPad + static_cast<int>(style_.embolden >> 6);
        pageSide_ = 256;
        while (pageSide_ < cell * 16 && pageSide_ < 1024)
            pageSide_ *= 2;
        return true;
    }

    int PixelSize() const { return pixelSize_; }
    int Ascender() const { return ascender_; }
    // The em in whole pixels, the width a full-width character fills.
    int EmPixels() const { return emPixels_; }
    int Spacing() const { return spacing_; }
    void SetSpacing(int px) { spacing_ = std::clamp(px, -kMaxSpacing, kMaxSpacing); }
    bool Edged() const { return style_.edgePx > 0; }
    int EdgePx() const { return style_.edgePx; }
    const AtlasPage& Page(int32_t page) const { return pages_[static_cast<size_t>(page)]; }
    const uint8_t* CoverageAt(const BitmapRef& b) const { return coverage_.data() + b.offset; }

    // The cache record of a character, made (with its advance) on first sight.
    Glyph& GlyphFor(char32_t c) {
        int32_t* slot;
        if (c < 0x10000) {
            auto& page = bmp_[c >> 8];
            if (!page) {
                page = std::make_unique<int32_t[]>(256);
                std::fill(page.get(), page.get() + 256, kNoGlyph);
            }
            slot = &page[c & 0xFF];
        } else {
            slot = &astral_.try_emplace(c, kNoGlyph).first->second;
        }
        if (*slot == kNoGlyph) *slot = RecordOf(FT_Get_Char_Index(source_->face, c));
        return glyphs_[static_cast<size_t>(*slot)];
    }

    // The record a column draws for g: the face's vertical form of its glyph, looked up on first sight; g itself
    // when the face has none.
    Glyph& VerticalForm(Glyph& g) {
        if (g.vertical == kNotLookedUp) {
            const FT_UInt form = source_->vertical.Of(g.index);
            g.vertical = form != g.index ? RecordOf(form) : kNoGlyph;
        }
        return g.vertical == kNoGlyph ? g : glyphs_[static_cast<size_t>(g.vertical)];
    }

    void EnsureRasterised(Glyph& g) {
        if (g.rasterised) return;
        g.rasterised = true;
        Activate();
        Scratch& s = M().scratch;
        RasteriseGlyph(source_->face, M().stroker, g.index, style_, &s.body, &s.edge);
        Keep(s.body, &g.body);
        Keep(s.edge, &g.edge);
    }

    void EnsureUploaded(Glyph& g) {
        EnsureRasterised(g);
        if (g.uploaded) return;
        // A texture that cannot be made stays missing: retrying every frame would not help.
        g.uploaded = true;
        Upload(&g.body);
        Upload(&g.edge);
    }

private:
    void Activate() { FT_Activate_Size(size_); }

    // Characters sharing a glyph (every missing one shows .notdef) share one record.
    int32_t RecordOf(FT_UInt index) {
        auto [it, fresh] = byIndex_.try_emplace(index, static_cast<int32_t>(glyphs_.size()));
        if (fresh) {
            Activate();
            Glyph g;
            g.index = index;
            g.advance = GlyphAdvance(source_->face, index) + 2 * style_.edgePx;
            glyphs_.push_back(g);
        }
        return it->second;
    }

    void Keep(const Coverage& c, BitmapRef* ref) {
        *ref = BitmapRef{};
        if (c.width <= 0 || c.height <= 0) return;
        ref->left = c.left;
        ref->top = c.top;
        ref->width = c.width;
        ref->height = c.height;
        ref->offset = coverage_.size();
        coverage_.insert(coverage_.end(), c.data.begin(), c.data.end());
    }

    // Finds room for a w x h cell: shelves on the current page, a new page when full, a page of its own for a cell
    // larger than a page.
    bool Allocate(int w, int h, int32_t* page, int* x, int* y) {
        if (w > pageSide_ || h > pageSide_) {
            const TextureId tex = CreateCoverageTexture(w, h);
            if (!tex) return false;
            pages_.push_back({tex, w, h, w, h, 0});
            *page = static_cast<int32_t>(pages_.size() - 1);
            *x = *y = 0;
            return true;
        }
        AtlasPage* p = current_ >= 0 ? &pages_[static_cast<size_t>(current_)] : nullptr;
        // A page starts small and doubles while it is below the full side: most fonts show a few dozen glyphs.
        while (p && !Fits(*p, w, h) && p->width < pageSide_ && Grow(current_))
            p = &pages_[static_cast<size_t>(current_)];
        if (p && p->shelfX + w > p->width) {
            p->shelfY += p->shelfHeight;
            p->shelfX = 0;
            p->shelfHeight = 0;
        }
        if (!p || p->shelfY + h > p->height) {
            int side = kFirstPageSide;
            while (side < pageSide_ && (side < w || side < h))
                side *= 2;
            const TextureId tex = CreateCoverageTexture(side, side);
            if (!tex) return false;
            pages_.push_back({tex, side, side, 0, 0, 0});
            current_ = static_cast<int32_t>(pages_.size() - 1);
            p = &pages_.back();
        }
        *page = current_;
        *x = p->shelfX;
        *y = p->shelfY;
        p->shelfX += w;
        p->shelfHeight = std::max(p->shelfHeight, h);
        return true;
    }

    // Whether a w x h cell fits on the page's current shelf or on a new one below it.
    static bool Fits(const AtlasPage& p, int w, int h) {
        if (p.shelfX + w <= p.width && p.shelfY + h <= p.height) return true;
        return w <= p.width && p.shelfY + p.shelfHeight + h <= p.height;
    }

    // Doubles a page: its cells keep their places, uploaded again from the kept coverage.
    bool Grow(int32_t index) {
        AtlasPage& page = pages_[static_cast<size_t>(index)];
        const int side = page.width * 2;
        const TextureId tex = CreateCoverageTexture(side, side);
        if (!tex) return false;
        for (Glyph& g : glyphs_)
            for (const BitmapRef* b : {&g.body, &g.edge})
                if (b->page == index)
                    UpdateCoverage(tex, b->cellX + kPad, b->cellY + kPad, b->width, b->height, CoverageAt(*b),
                                   b->width);
        DestroyTexture(page.texture);
        page.texture = tex;
        page.width = page.height = side;
        return true;
    }

    void Upload(BitmapRef* b) {
        if (b->width <= 0 || b->height <= 0) return;
        const int w = b->width + 2 * kPad, h = b->height + 2 * kPad;
        int32_t page = -1;
        int x = 0, y = 0;
        if (!Allocate(w, h, &page, &x, &y)) return;
        // Pages start transparent black and cells never overlap, so the padding is already clear. The cell draws
        // white with the coverage as alpha, so the quad colour tints it.
        UpdateCoverage(pages_[static_cast<size_t>(page)].texture, x + kPad, y + kPad, b->width, b->height,
                       CoverageAt(*b), b->width);
        b->page = page;
        b->cellX = x;
        b->cellY = y;
    }

    FaceRef source_;
    FT_Size size_ = nullptr;
    int pixelSize_ = 0;
    int ascender_ = 0;
    int emPixels_ = 0;
    int spacing_ = 0;
    GlyphStyle style_;
    int pageSide_ = 256;

    std::deque<Glyph> glyphs_;                        // records stay in place while new ones are made
    std::array<std::unique_ptr<int32_t[]>, 256> bmp_; // code point -> glyph record, Basic Multilingual Plane
    std::unordered_map<char32_t, int32_t> astral_;
    std::unordered_map<FT_UInt, int32_t> byIndex_;
    std::vector<uint8_t> coverage_;
    std::vector<AtlasPage> pages_;
    int32_t current_ = -1;
};

HandleTable<Font>& Fonts() {
    static auto* table = new HandleTable<Font>(HandleKind::Font); // outlives exit handlers, as above
    return *table;
}

void CountLiveFonts() {
    MutableStats().liveFonts = Fonts().Live();
}

// Line breaks take no room: callers strip them, but stray ones must not show as boxes.
bool Invisible(char32_t c) {
    return c == U'\r' || c == U'\n';
}

// Calls f(glyph, pen) or f(glyph, pen, character) for every visible character; pen is the distance from the start
// along the line.
template <typename F> int64_t Walk(Font& font, std::u16string_view text, F&& f) {
    int64_t pen = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char32_t c = NextCodePoint(text, &i);
        if (Invisible(c)) continue;
        Glyph& g = font.GlyphFor(c);
        if constexpr (std::is_invocable_v<F&, Glyph&, int64_t, char32_t>)
            f(g, pen, c);
        else
            f(g, pen);
        pen += g.advance + font.Spacing();
    }
    return pen;
}

// In a column of text the full-width characters (kana, kanji, hangul, full-width forms and symbols) stand upright;
// every other character lies on its side, turned a quarter clockwise, so that a Latin name reads down the column
// instead of its letters piling onto each other. The full-width marks drawn along a line (the long vowel mark,
// dashes, ellipses, waves, the equals sign and double hyphen, colons, bars, brackets) turn as well, in the square an
// upright character fills, as in any column of Japanese. Either way the pen moves down by the characters' widths, so
// the column is as long as the line is wide.
enum class InColumn { Upright, TurnedInSquare, TurnedInLine };

InColumn Orientation(char32_t c) {
    const bool turnedMark = c == 0x30FC || c == 0x30A0 || c == 0x2014 || c == 0x2015 || c == 0x2025 || c == 0x2026 ||
                            c == 0x301C || c == 0x3030 || c == 0xFF5E || c == 0xFF0D || c == 0xFF1D || c == 0xFF1A ||
                            c == 0xFF1B || c == 0xFF1C || c == 0xFF1E || c == 0xFF5C || c == 0xFF3F || c == 0xFFE3 ||
                            (c >= 0x3008 && c <= 0x3011) || (c >= 0x3014 && c <= 0x301B) || c == 0xFF08 ||
                            c == 0xFF09 || c == 0xFF3B || c == 0xFF3D || c == 0xFF5B || c == 0xFF5D || c == 0xFF5F ||
                            c == 0xFF60;
    if (turnedMark) return InColumn::TurnedInSquare;
    const bool upright = c == 0x203B || (c >= 0x1100 && c <= 0x115F) || (c >= 0x2160 && c <= 0x217F) ||
                         (c >= 0x2460 && c <= 0x24FF) || (c >= 0x25A0 && c <= 0x27BF) || (c >= 0x2E80 && c <= 0xA4CF) ||
                         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
                         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    return upright ? InColumn::Upright : InColumn::TurnedInLine;
}

// The top of a full-width character's square above the baseline, in ems: the fonts' ideographs are drawn in a
// square from 0.88 em above the baseline to 0.12 em below it.
constexpr double kSquareTop = 0.88;

// Local line coordinates (x along the line, y down from the top of the box) to target pixels.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    QuadVertex Map(double x, double y, float u, float v) const {
        return {static_cast<float>(tx + a * x + b * y), static_cast<float>(ty + c * x + d * y), u, v};
    }
};

void SubmitBitmap(const Font& font, const BitmapRef& bm, double ox, double oy, const Affine& m, uint32_t colour) {
    if (bm.page < 0) return;
    const AtlasPage& page = font.Page(bm.page);
    const double x0 = ox + font.EdgePx() + bm.left - kPad, y0 = oy + font.EdgePx() + font.Ascender() - bm.top - kPad;
    const int w = bm.width + 2 * kPad, h = bm.height + 2 * kPad;
    const float u0 = static_cast<float>(bm.cellX) / static_cast<float>(page.width);
    const float v0 = static_cast<float>(bm.cellY) / static_cast<float>(page.height);
    const float u1 = static_cast<float>(bm.cellX + w) / static_cast<float>(page.width);
    const float v1 = static_cast<float>(bm.cellY + h) / static_cast<float>(page.height);
    const QuadVertex q[4] = {m.Map(x0, y0, u0, v0), m.Map(x0 + w, y0, u1, v0), m.Map(x0 + w, y0 + h, u1, v1),
                             m.Map(x0, y0 + h, u0, v1)};
    SubmitTexturedQuad(page.texture, q, colour & 0xFFFFFF, true);
}

void LogText(const char* op, int font, int x, int y, uint32_t colour, uint32_t edgeColour,
             std::initializer_list<double> reals, std::u16string_view text) {
    ++MutableStats().drawCalls;
    if (!DrawLogOn()) return;
    DrawLogEntry e;
    e.op = op;
    e.target = CurrentDrawTarget();
    e.image = font;
    GetDrawBlendMode(&e.blendMode, &e.blendParam);
    GetDrawBright(&e.r, &e.g, &e.b);
    e.ints = {x, y, static_cast<int>(colour), static_cast<int>(edgeColour)};
    e.reals = reals;
    e.text = std::u16string(text);
    AppendDrawLog(std::move(e));
}

// Every glyph is made ready before the first quad: an atlas upload flushes the render batch, so uploads in between
// would split the line into several batches.
int DrawLine(const char* op, int x, int y, std::u16string_view text, uint32_t colour, int fontHandle,
             uint32_t edgeColour, bool vertical, const Affine& m, std::initializer_list<double> reals) {
    Font* font = Fonts().Get(fontHandle);
    if (!font) return kFail;
    LogText(op, fontHandle, x, y, colour, edgeColour, reals, text);
    // Without rasterising there is nothing to upload or submit; glyphs are prepared when drawing resumes.
    if (text.empty() || IsNoRaster()) return 0;
    // Upright characters in a column draw the face's vertical forms where it has them, in place of the plain glyph
    // and within its advance: there small kana and the comma and full stop sit toward the upper right of the square.
    const auto drawn = [&](Glyph& g, char32_t c) -> Glyph& {
        return vertical && Orientation(c) == InColumn::Upright ? font->VerticalForm(g) : g;
    };
    Walk(*font, text, [&](Glyph& g, int64_t, char32_t c) { font->EnsureUploaded(drawn(g, c)); });
    // A glyph on its side is its line box turned a quarter clockwise, the box's top left corner placed at the top
    // right of a band `height` wide at x: the box's top edge runs down the band's right side.
    const auto turnedIn = [&m](double height) {
        Affine t = m;
        t.a = m.b;
        t.b = -m.a;
        t.c = m.d;
        t.d = -m.c;
        t.tx = m.tx + m.a * height;
        t.ty = m.ty + m.c * height;
        return t;
    };
    // Latin letters turn in the line's whole box, so their baseline runs down the column.
    const Affine turnedLine = turnedIn(font->PixelSize() + 2.0 * font->EdgePx());
    // Marks turn about the centre of the square an upright character would fill at their pen. The square is an em
    // whatever the mark's own advance: a narrow mark of a proportional face hangs from the square's top and fills its
    // own advance down the column, on the ideographs' centre line, instead of running into the next character.
    const int squareTop = static_cast<int>(std::lround(kSquareTop * font->EmPixels()));
    const double squareDrop = font->Ascender() - squareTop;
    const Affine turnedSquare = turnedIn(squareDrop + font->EmPixels() + 2.0 * font->EdgePx());
    auto pass = [&](bool edge, uint32_t colour) {
        Walk(*font, text, [&](Glyph& g, int64_t pen, char32_t c) {
            const double along = static_cast<double>(pen);
            const Glyph& form = drawn(g, c);
            const BitmapRef& bm = edge ? form.edge : form.body;
            if (!vertical) {
                SubmitBitmap(*font, bm, along, 0.0, m, colour);
                return;
            }
            switch (Orientation(c)) {
            case InColumn::Upright:
                SubmitBitmap(*font, bm, 0.0, along, m, colour);
                break;
            case InColumn::TurnedInLine:
                SubmitBitmap(*font, bm, along, 0.0, turnedLine, colour);
                break;
            case InColumn::TurnedInSquare:
                SubmitBitmap(*font, bm, along + squareDrop, 0.0, turnedSquare, colour);
                break;
            }
        });
    };
    if (font->Edged()) pass(true, edgeColour);
    pass(false, colour);
    return 0;
}

Affine Translate(int x, int y) {
    Affine m;
    m.tx = x;
    m.ty = y;
    return m;
}

// Max-combines one glyph bitmap into a CPU image as white with coverage in alpha, clipped to the image.
void Composite(const Font& font, const BitmapRef& bm, int64_t left, int64_t top, CpuImage* img) {
    if (!img || bm.width <= 0 || bm.height <= 0) return;
    const int64_t x0 = std::max<int64_t>(left, 0), y0 = std::max<int64_t>(top, 0);
    const int64_t x1 = std::min<int64_t>(left + bm.width, img->width);
    const int64_t y1 = std::min<int64_t>(top + bm.height, img->height);
    if (x0 >= x1 || y0 >= y1) return;
    const uint8_t* cov = font.CoverageAt(bm);
    for (int64_t y = y0; y < y1; ++y) {
        const uint8_t* src = cov + (y - top) * bm.width + (x0 - left);
        uint8_t* dst = img->rgba.data() + (y * img->width + x0) * 4;
        for (int64_t x = x0; x < x1; ++x, ++src, dst += 4) {
            if (!*src) continue;
            dst[0] = dst[1] = dst[2] = 255;
            dst[3] = std::max(dst[3], *src);
        }
    }
}

} // namespace
} // namespace detail::text

namespace detail {

bool TextInit() {
    if (!text::RegistryInit()) return false;
    auto& m = text::M();
    if (!m.stroker && FT_Stroker_New(text::Library(), &m.stroker) != 0) {
        m.stroker = nullptr;
        return false;
    }
    return true;
}

void TextShutdown() {
    text::Fonts().Clear();
    text::CountLiveFonts();
    text::ReleaseCpuImages();
    auto& m = text::M();
    if (m.stroker) FT_Stroker_Done(m.stroker);
    m.stroker = nullptr;
    m.scratch = text::Scratch{};
    text::RegistryShutdown();
}

} // namespace detail

using detail::text::Font;
using detail::text::Fonts;

int CreateFont(std::u16string_view face, int size, int thickness, int fontType, int edgeSize, bool italic) {
    using namespace detail::text;
    if (!Library() || size < 1 || size > kMaxPixelSize) return kFail;
    FaceRef source = FindFace(face);
    if (!source) return kFail;
    GlyphStyle style;
    style.antialias = (fontType & 0x12) != 0;
    style.edgePx = (fontType & 1) ? std::clamp(edgeSize, 0, kMaxEdge) : 0;
    // Thickness runs 0..9 with regular weight in the middle; heavier settings grow the strokes by about 1/48 em a
    // step, which keeps a replacement regular face close to the heavy one the game was drawn with.
    const int steps = std::clamp(thickness, 0, 9) - 5;
    style.italic = italic;
    auto font = std::make_unique<Font>();
    if (!font->Open(std::move(source), size, style, steps)) return kFail;
    const int handle = Fonts().Add(std::move(font));
    CountLiveFonts();
    return handle;
}

int DeleteFont(int font) {
    const bool ok = Fonts().Remove(font) != nullptr;
    detail::text::CountLiveFonts();
    return ok ? 0 : kFail;
}

int SetFontSpacing(int font, int pixels) {
    Font* f = Fonts().Get(font);
    if (!f) return kFail;
    f->SetSpacing(pixels);
    return 0;
}

int GetFontSize(int font) {
    const Font* f = Fonts().Get(font);
    return f ? f->PixelSize() : kFail;
}

int DrawString(int x, int y, std::u16string_view text, uint32_t colour, int font, uint32_t edgeColour) {
    return detail::text::DrawLine("DrawString", x, y, text, colour, font, edgeColour, false,
                                  detail::text::Translate(x, y), {});
}

int DrawStringVertical(int x, int y, std::u16string_view text, uint32_t colour, int font, uint32_t edgeColour) {
    return detail::text::DrawLine("DrawStringVertical", x, y, text, colour, font, edgeColour, true,
                                  detail::text::Translate(x, y), {});
}

int DrawStringRotated(int x, int y, double angle, std::u16string_view text, uint32_t colour, int font,
                      uint32_t edgeColour) {
    detail::text::Affine m = detail::text::Translate(x, y);
    const double c = std::cos(angle), s = std::sin(angle);
    m.a = c;
    m.b = -s;
    m.c = s;
    m.d = c;
    return detail::text::DrawLine("DrawStringRotated", x, y, text, colour, font, edgeColour, false, m, {angle});
}

int DrawStringScaled(int x, int y, double scaleX, double scaleY, std::u16string_view text, uint32_t colour, int font,
                     uint32_t edgeColour) {
    detail::text::Affine m = detail::text::Translate(x, y);
    m.a = scaleX;
    m.d = scaleY;
    return detail::text::DrawLine("DrawStringScaled", x, y, text, colour, font, edgeColour, false, m, {scaleX, scaleY});
}

int GetStringWidth(std::u16string_view text, int font) {
    Font* f = Fonts().Get(font);
    if (!f) return 0;
    const int64_t width = detail::text::Walk(*f, text, [](const detail::text::Glyph&, int64_t) {});
    return static_cast<int>(std::clamp<int64_t>(width, 0, INT_MAX));
}

int DrawStringToImages(int x, int y, std::u16string_view text, int font, int bodyImage, int edgeImage) {
    using namespace detail::text;
    Font* f = Fonts().Get(font);
    if (!f) return kFail;
    if (IsNoRaster()) return 0;
    // Glyphs are made ready first: an atlas upload flushes the render batch.
    Walk(*f, text, [&](Glyph& g, int64_t) { f->EnsureUploaded(g); });
    const Affine at = Translate(x, y);
    auto mask = [&](int image, bool edge) {
        if (!image || !detail::BeginCoverageMask(image)) return;
        if (!edge || f->Edged())
            Walk(*f, text, [&](const Glyph& g, int64_t pen) {
                SubmitBitmap(*f, edge ? g.edge : g.body, static_cast<double>(pen), 0.0, at, 0xFFFFFF);
            });
        detail::EndCoverageMask();
    };
    mask(bodyImage, false);
    mask(edgeImage, true);
    return 0;
}

int DrawStringToCpuImages(int x, int y, std::u16string_view text, int font, int bodyImage, int edgeImage) {
    using namespace detail::text;
    Font* f = Fonts().Get(font);
    if (!f) return kFail;
    CpuImage* body = bodyImage ? FindCpuImage(bodyImage) : nullptr;
    CpuImage* edge = edgeImage && f->Edged() ? FindCpuImage(edgeImage) : nullptr;
    if (!body && !edge) return 0;
    const int64_t baseline = static_cast<int64_t>(y) + f->EdgePx() + f->Ascender();
    Walk(*f, text, [&](Glyph& g, int64_t pen) {
        f->EnsureRasterised(g);
        const int64_t origin = static_cast<int64_t>(x) + f->EdgePx() + pen;
        Composite(*f, g.body, origin + g.body.left, baseline - g.body.top, body);
        Composite(*f, g.edge, origin + g.edge.left, baseline - g.edge.top, edge);
    });
    return 0;
}

} // namespace plat
