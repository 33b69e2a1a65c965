// Glowing text: the text over a soft halo made from a blurred copy of its own silhouette.
//
// Building a halo (glyph masks, silhouette, half-size copy, blur) is by far the costly part, and it depends only on
// the text, the font, the blur and the silhouette strength. Screens redraw the same few headings every frame, so
// finished halos are kept by those arguments, by the colour multiplier the silhouette is laid on black under and by
// whether drawing was rasterised (a halo built without it holds no pixels), and only the two screen draws run again.
#include "system/CGameSystem.h"

#include "platform/plat.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <cstdint>
#include <string>

namespace {

constexpr int kGlowWidth = 1024, kGlowHeight = 160;
constexpr int kHalfWidth = 512, kHalfHeight = 80;
constexpr int kGlyphOrigin = 16;

} // namespace

struct CGameSystem::GlowCache {
    static constexpr int kEntries = 48;
    // Longer texts (never seen in practice) bypass the cache, so a stored text never grows past its reservation.
    static constexpr size_t kMaxText = 96;

    struct Entry {
        std::u16string text;
        int font = 0, blur = 0, silhouette = 0;
        int tintR = 0, tintG = 0, tintB = 0; // the multiplier in effect when the silhouette was built
        bool rasterised = false;             // built with pixels, not only logged
        int image = 0;                       // the blurred silhouette, made on first use
        uint64_t lastUse = 0;
        bool valid = false;
    };
    Entry entries[kEntries];
    uint64_t clock = 0;

    GlowCache() {
        for (Entry& e : entries)
            e.text.reserve(kMaxText);
    }

    Entry* Find(std::u16string_view text, int font, int blur, int silhouette, const int (&tint)[3], bool rasterised) {
        for (Entry& e : entries)
            if (e.valid && e.font == font && e.blur == blur && e.silhouette == silhouette && e.tintR == tint[0] &&
                e.tintG == tint[1] && e.tintB == tint[2] && e.rasterised == rasterised && e.text == text)
                return &e;
        return nullptr;
    }

    // A free entry, else the least recently used one.
    Entry& Victim() {
        Entry* best = &entries[0];
        for (Entry& e : entries) {
            if (!e.valid) return e;
            if (e.lastUse < best->lastUse) best = &e;
        }
        return *best;
    }
};

void CGameSystem::ReleaseGlowCache() {
    if (!glowCache_) return;
    for (GlowCache::Entry& e : glowCache_->entries)
        if (e.image > 0) plat::DeleteImage(e.image);
    delete glowCache_;
    glowCache_ = nullptr;
}

int CGameSystem::DrawGlow(int x, int y, uint32_t colour, int glowRed, int glowGreen, int glowBlue, int blur, int alpha,
                          int silhouette, int font, std::u16string_view text, int offset) {
    if (!glowCache_) glowCache_ = new GlowCache();
    GlowCache& cache = *glowCache_;
    const bool cacheable = text.size() <= GlowCache::kMaxText;
    // The silhouette is drawn under the caller's multiplier, so a halo built under another one is not this halo.
    int tint[3] = {255, 255, 255};
    plat::GetDrawBright(&tint[0], &tint[1], &tint[2]);
    const bool rasterised = !plat::IsNoRaster();
    GlowCache::Entry* entry = cacheable ? cache.Find(text, font, blur, silhouette, tint, rasterised) : nullptr;

    int halo = glowBlurred;
    if (entry) {
        halo = entry->image;
        plat::SetDrawFilterBilinear(true);
    } else {
        plat::SetDrawBlendMode(plat::kBlendNone, 0);
        // The glyphs come from the font's cache on the GPU: a text never seen before (a changing number) costs no
        // glyph rendering once its characters have been drawn, and no work on the CPU's side.
        plat::DrawStringToImages(kGlyphOrigin, kGlyphOrigin, text, font, glowBodyImage, glowEdgeImage);

        plat::SetDrawTarget(glowCanvas);
        plat::DrawBox(0, 0, kGlowWidth, kGlowHeight, plat::GetColour(0, 0, 0), true);
        plat::SetDrawBlendMode(plat::kBlendAdd, silhouette);
        plat::DrawGraph(0, 0, glowEdgeImage, true);
        plat::DrawGraph(0, 0, glowBodyImage, true);

        plat::SetDrawTarget(glowHalf);
        plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
        plat::SetDrawFilterBilinear(true);
        plat::DrawExtendGraph(0, 0, kHalfWidth, kHalfHeight, glowCanvas, false);
        plat::FilterGauss(glowHalf, glowBlurred, 8, blur);

        if (cacheable) {
            GlowCache::Entry& slot = cache.Victim();
            slot.valid = false;
            if (slot.image <= 0) slot.image = plat::MakeScreen(kHalfWidth, kHalfHeight, true);
            // A zero strength copies: the entry holds exactly the halo just blurred.
            if (slot.image > 0 && plat::FilterGauss(glowBlurred, slot.image, 8, 0) == 0) {
                slot.text.assign(text);
                slot.font = font;
                slot.blur = blur;
                slot.silhouette = silhouette;
                slot.tintR = tint[0];
                slot.tintG = tint[1];
                slot.tintB = tint[2];
                slot.rasterised = rasterised;
                slot.valid = true;
                entry = &slot;
            }
        }
    }
    if (entry) entry->lastUse = ++cache.clock;

    plat::SetDrawTarget(plat::kBackScreen);
    plat::SetDrawBlendMode(plat::kBlendAddBright, alpha);
    plat::SetDrawBright(glowRed, glowGreen, glowBlue);
    // The halo at twice its stored size, aligned with the glyphs rendered at (16, 16). Callers hand on saturated
    // positions, so the corners saturate too.
    const int tx = AddSaturate(x, offset), ty = AddSaturate(y, offset);
    plat::DrawExtendGraph(AddSaturate(tx, -kGlyphOrigin), AddSaturate(ty, -kGlyphOrigin),
                          AddSaturate(tx, kGlowWidth - kGlyphOrigin), AddSaturate(ty, kGlowHeight - kGlyphOrigin), halo,
                          true);
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, alpha);
    plat::DrawString(tx, ty, text, colour, font);
    plat::SetDrawBlendMode(plat::kBlendNone, 0);
    return plat::GetStringWidth(text, font);
}

int CGameSystem::DrawGlowText(int x, int y, uint32_t colour, int glowRed, int glowGreen, int glowBlue, int blur,
                              int alpha, int silhouette, int font, std::u16string_view text) {
    // The plain fonts sit where the edged fonts of the same size put their glyph bodies.
    int offset = 0;
    if (font == fonts[FONT_AA_26])
        offset = fontEdgeSizes[2];
    else if (font == fonts[FONT_AA_36])
        offset = fontEdgeSizes[3];
    else if (font == fonts[FONT_AA_54])
        offset = fontEdgeSizes[4];
    else if (font == fonts[FONT_AA_88])
        offset = fontEdgeSizes[5];
    return DrawGlow(x, y, colour, glowRed, glowGreen, glowBlue, blur, alpha, silhouette, font, TextOf(text), offset);
}

int CGameSystem::DrawGlowNumber(int x, int y, uint32_t colour, int glowRed, int glowGreen, int glowBlue, int blur,
                                int alpha, int silhouette, int font, int value) {
    TextBuffer<24> digits;
    digits.AppendInt(value);
    return DrawGlow(x, y, colour, glowRed, glowGreen, glowBlue, blur, alpha, silhouette, font, digits.View(), 0);
}

int CGameSystem::DrawGlowNumber64(int x, int y, uint32_t colour, int glowRed, int glowGreen, int glowBlue, int blur,
                                  int alpha, int silhouette, int font, int64_t value) {
    // A negative value reads as unsigned.
    TextBuffer<24> digits;
    digits.AppendUnsigned(static_cast<uint64_t>(value));
    return DrawGlow(x, y, colour, glowRed, glowGreen, glowBlue, blur, alpha, silhouette, font, digits.View(), 0);
}
