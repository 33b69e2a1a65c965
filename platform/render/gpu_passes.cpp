// Copies, reads and the filter passes. Filters are full-rectangle passes that never read pixels back; in-place ones
// write the image's texture where it stands when each fragment may read the texel it writes, else render into a
// scratch texture of the same size and then swap the GL names with the image's texture (or copy back the rectangle
// of a derived image).
#include "platform/render/gpu_internal.h"
#include "platform/render/gpu_shaders.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace plat::detail::render {
namespace {

bool RawCompatible(Fmt src, Fmt dst) {
    return src == dst || src == Fmt::Opaque;
}

// Where an in-place pass writes: the texture itself when every fragment may read the texel it writes (no second
// texture of its size is then kept), else a same-size scratch. `other` is what else the pass samples.
Texture* InPlaceOutput(Texture* t, const Texture* other) {
    if (g.texelBarrier && S().shortcuts && other != t) return t;
    return AcquireScratch(t->w, t->h);
}

// Before a pass that writes the texture it samples: earlier writes become visible to its reads.
void BeforeInPlaceDraw(const Texture* t, const Texture* out) {
    if (out == t) glTextureBarrier();
}

// Output of an in-place pass made in a scratch is swapped in (or copied back for a sub-rectangle).
void FinishInPlace(Texture* t, Rect r, Texture* out, bool keepsAlpha) {
    const bool opaque = t->opaqueAlpha && keepsAlpha;
    if (out == t) {
        // Written where it stands.
    } else if (r.x == 0 && r.y == 0 && r.w == t->w && r.h == t->h) {
        std::swap(t->tex, out->tex);
        std::swap(t->fbo, out->fbo);
        std::swap(t->glFilter, out->glFilter);
    } else {
        RawBlit(out, r, t, r);
    }
    if (out != t) ReleaseScratch(out);
    MarkWritten(t);
    t->opaqueAlpha = t->opaqueAlpha || opaque;
}

} // namespace

Texture* AcquireScratch(int w, int h) {
    for (Texture* t : g.scratch)
        if (!t->scratchBusy && t->w == w && t->h == h) {
            t->scratchBusy = true;
            t->opaqueAlpha = false;
            t->usedFrame = S().frame;
            InkForget(t); // passes write scratches without telling
            return t;
        }
    if (g.scratch.size() >= kMaxScratch) {
        // Make room by dropping an idle scratch of another size.
        for (Texture* t : g.scratch)
            if (!t->scratchBusy) {
                DestroyTexture(t);
                break;
            }
    }
    Texture* t = NewTexture(w, h, Fmt::Premul, true);
    if (!t) return nullptr;
    t->scratch = true;
    t->users = 1;
    if (!EnsureFbo(t)) {
        DestroyTexture(t);
        return nullptr;
    }
    t->scratchBusy = true;
    t->usedFrame = S().frame;
    InkForget(t);
    g.scratch.push_back(t);
    return t;
}

void ReleaseScratch(Texture* t) {
    t->scratchBusy = false;
}

void ReleaseIdleScratch(uint64_t unusedFrames) {
    const uint64_t now = S().frame;
    for (size_t i = g.scratch.size(); i-- > 0;) {
        Texture* t = g.scratch[i];
        if (!t->scratchBusy && now - t->usedFrame >= unusedFrames) DestroyTexture(t); // leaves g.scratch too
    }
}

void CopyRect(Texture* src, Rect sr, Texture* dst, Rect dr, bool linear) {
    if (!Raster() || sr.w <= 0 || sr.h <= 0 || dr.w <= 0 || dr.h <= 0) return;
    Flush();
    Texture* from = Sampled(src);
    // An idle surface about to be overwritten whole need not come back first.
    if (!dst->tex && dst != src && dr == Rect{0, 0, dst->w, dst->h}) std::vector<uint8_t>().swap(dst->evicted);
    if (!EnsureFbo(dst)) return;
    if (from == dst) {
        // Overlap within one texture: go through a scratch copy.
        Texture* tmp = AcquireScratch(src->w, src->h);
        if (!tmp) return;
        RawBlit(src, {0, 0, src->w, src->h}, tmp, {0, 0, src->w, src->h});
        tmp->fmt = src->fmt;
        tmp->opaqueAlpha = src->opaqueAlpha;
        CopyRect(tmp, sr, dst, dr, linear);
        tmp->fmt = Fmt::Premul;
        tmp->opaqueAlpha = false;
        ReleaseScratch(tmp);
        return;
    }
    // Opaque pixels are the same bytes in every storage kind.
    const bool opaque = src->opaqueAlpha && (dst->opaqueAlpha || (dr == Rect{0, 0, dst->w, dst->h}));
    const Rect inkFrom = from == g.black ? Rect{0, 0, 1, 1} : sr;
    if (from != g.black && sr.w == dr.w && sr.h == dr.h &&
        (RawCompatible(src->fmt, dst->fmt) || (src->opaqueAlpha && S().shortcuts))) {
        RawBlit(from, sr, dst, dr);
    } else {
        BeginPass(g.copy, dst, dr);
        Program& p = g.copy;
        if (from == g.black) sr = {0, 0, 1, 1};
        BindSampler(0, from, linear && (sr.w != dr.w || sr.h != dr.h) ? GL_LINEAR : GL_NEAREST);
        Uv(p.src, from, sr);
        ClampUv(p.clamp, from, sr);
        glUniform1i(p.srcFmt, static_cast<int>(src->fmt));
        glUniform1i(p.dstFmt, static_cast<int>(dst->fmt));
        DrawPass();
    }
    MarkDrawn(dst);
    // A surface without alpha that has no storage yet reads as opaque black, not as the stand-in's transparent black.
    if (from == g.black && src->fmt == Fmt::Opaque)
        InkClearRect(dst, dr, true);
    else
        InkCopy(from, inkFrom, dst, dr);
    dst->opaqueAlpha = dst->opaqueAlpha || opaque;
}

// The texels as stored, rows in storage order.
bool ReadRawRect(Texture* t, Rect r, uint8_t* out) {
    if (!EnsureFbo(t)) return false;
    g.dirty = true;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t->fbo);
    glReadPixels(r.x, r.y, r.w, r.h, GL_RGBA, GL_UNSIGNED_BYTE, out);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    g.boundFbo = 0;
    return true;
}

bool ReadRect(Texture* t, Rect r, uint8_t* out) {
    if (!Raster()) return false;
    Flush();
    t->usedFrame = S().frame;
    const size_t n = static_cast<size_t>(r.w) * r.h;
    if (!t->tex && t->surface && t->evicted.empty()) {
        for (size_t i = 0; i < n; ++i) {
            out[i * 4] = out[i * 4 + 1] = out[i * 4 + 2] = 0;
            out[i * 4 + 3] = t->fmt == Fmt::Opaque ? 255 : 0;
        }
        return true;
    }
    if (!ReadRawRect(t, r, out)) return false;
    for (size_t i = 0; i < n; ++i) {
        uint8_t* p = out + i * 4;
        if (t->fmt == Fmt::Opaque) {
            p[3] = 255;
        } else if (t->fmt == Fmt::Premul) {
            const unsigned a = p[3];
            for (int c = 0; c < 3; ++c)
                p[c] = a ? static_cast<uint8_t>(std::min(255u, (p[c] * 255u + a / 2) / a)) : 0;
        }
    }
    return true;
}

namespace {

// Rows of a pass's output, [y0, y1), to which it is scissored; none: all of it.
struct RowSpans {
    static constexpr int kMax = 8;
    int y0[kMax] = {}, y1[kMax] = {};
    int count = 0;
};

// Draws the pass's quad over the rows given (every row when null).
void DrawPassRows(const RowSpans* rows, int w) {
    if (!rows) {
        DrawPass();
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    for (int i = 0; i < rows->count; ++i) {
        glScissor(0, rows->y0[i], w, rows->y1[i] - rows->y0[i]);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        // Each row is a draw the rasteriser keeps until drawn, as a planned draw's rectangles are.
        if (i + 1 < rows->count) QueueDraw();
    }
    glDisable(GL_SCISSOR_TEST);
    CountDraw();
}

// The rows `spans` (output rows of the last pass), each widened by `margin` on either side, clipped to 0..h, merged.
RowSpans Widened(const RowSpans& spans, int margin, int h) {
    RowSpans out;
    for (int i = 0; i < spans.count; ++i) {
        const int y0 = std::max(0, spans.y0[i] - margin), y1 = std::min(h, spans.y1[i] + margin);
        if (y0 >= y1) continue;
        if (out.count > 0 && y0 <= out.y1[out.count - 1]) {
            out.y1[out.count - 1] = std::max(out.y1[out.count - 1], y1);
        } else {
            out.y0[out.count] = y0;
            out.y1[out.count] = y1;
            ++out.count;
        }
    }
    return out;
}

// The blur of src's rectangle at its reduced size, in a scratch (work: its rectangle); null when no scratch is free.
// With `needed` (rows of dst's rectangle dr, top to bottom), only the work rows that the stretch onto those rows reads
// are made: each pass's fragment depends on its own inputs alone, so these rows hold what the whole passes give.
Texture* BlurToScratch(Texture* src, Rect sr, double sigma, Rect* work, const RowSpans* needed = nullptr,
                       int dstHeight = 0) {
    Texture* from = Sampled(src);
    if (from == g.black) sr = {0, 0, 1, 1};
    // Blur at a reduced size where the blur hides it: the work copy keeps sigma at most 4 of its pixels.
    int f = 1;
    while (sigma / f > 4.0 && f < 16)
        f *= 2;
    const int ww = std::max(1, (sr.w + f - 1) / f), wh = std::max(1, (sr.h + f - 1) / f);
    Texture* a = AcquireScratch(ww, wh);
    Texture* b = AcquireScratch(ww, wh);
    if (!a || !b) {
        if (a) ReleaseScratch(a);
        if (b) ReleaseScratch(b);
        return nullptr;
    }
    *work = Rect{0, 0, ww, wh};

    // Separable kernel; neighbouring taps share one bilinear fetch.
    const double s = sigma / f;
    const int radius = std::min(2 * kMaxBlurTaps - 2, static_cast<int>(std::ceil(3.0 * s)));
    // The rows each pass makes: the last pass those the stretch reads (a row more on either side for its filter),
    // the passes before also those the vertical taps reach.
    RowSpans lastRows, firstRows;
    if (needed) {
        RowSpans scaled;
        for (int i = 0; i < needed->count; ++i) {
            scaled.y0[i] = static_cast<int>(int64_t{needed->y0[i]} * wh / dstHeight);
            scaled.y1[i] = static_cast<int>((int64_t{needed->y1[i]} * wh + dstHeight - 1) / dstHeight);
        }
        scaled.count = needed->count;
        lastRows = Widened(scaled, 2, wh);
        firstRows = Widened(lastRows, radius + 2, wh);
    }
    const RowSpans* first = needed ? &firstRows : nullptr;
    const RowSpans* last = needed ? &lastRows : nullptr;

    BeginPass(g.down, a, *work);
    BindSampler(0, from, f > 1 ? GL_LINEAR : GL_NEAREST);
    Uv(g.down.src, from, sr);
    ClampUv(g.down.clamp, from, sr);
    glUniform1i(g.down.srcFmt, static_cast<int>(src->fmt));
    glUniform2f(g.down.texel, 1.0f / from->w, 1.0f / from->h);
    glUniform1i(g.down.taps, std::max(1, f / 2));
    DrawPassRows(first, ww);

    float weight[2 * kMaxBlurTaps + 1] = {};
    double total = 0;
    for (int i = 0; i <= radius; ++i) {
        weight[i] = static_cast<float>(std::exp(-(i * i) / (2.0 * s * s)));
        total += i == 0 ? weight[i] : 2.0 * weight[i];
    }
    float offsets[kMaxBlurTaps] = {}, weights[kMaxBlurTaps] = {};
    weights[0] = static_cast<float>(weight[0] / total);
    int count = 1;
    for (int i = 1; i <= radius && count < kMaxBlurTaps; i += 2, ++count) {
        const double w1 = weight[i], w2 = weight[i + 1];
        weights[count] = static_cast<float>((w1 + w2) / total);
        offsets[count] = static_cast<float>((i * w1 + (i + 1) * w2) / (w1 + w2));
    }
    for (int pass = 0; pass < 2; ++pass) {
        Texture* in = pass == 0 ? a : b;
        Texture* out = pass == 0 ? b : a;
        BeginPass(g.blur, out, *work);
        BindSampler(0, in, GL_LINEAR);
        glUniform4f(g.blur.src, 0, 0, 1, 1);
        glUniform2f(g.blur.dir, pass == 0 ? 1.0f / ww : 0.0f, pass == 0 ? 0.0f : 1.0f / wh);
        glUniform1i(g.blur.count, count);
        glUniform1fv(g.blur.offset, kMaxBlurTaps, offsets);
        glUniform1fv(g.blur.weight, kMaxBlurTaps, weights);
        DrawPassRows(pass == 0 ? first : last, ww);
    }
    ReleaseScratch(b);
    return a;
}

// Clears rectangle r of t to its clear value (transparent black, or opaque black without alpha).
void ClearRect(Texture* t, Rect r) {
    EnsureFbo(t);
    BindFbo(t->fbo);
    g.dirty = true;
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.w, r.h);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, t->fmt == Fmt::Opaque ? 1.0f : 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

void GaussPass(Texture* src, Rect sr, Texture* dst, Rect dr, double sigma) {
    if (!Raster()) return;
    Flush();
    // A file image decoded only to be blurred (a backdrop made from a scene's picture) gives its storage back once
    // blurred; should it be drawn after all, it is decoded again, and from then on kept.
    const bool decodedForBlur = src->pendingFile && !src->tex && !src->blurredOnce && src != dst;
    Rect work;
    Texture* a = BlurToScratch(src, sr, sigma, &work);
    if (!a) return;
    CopyRect(a, work, dst, dr, true);
    ReleaseScratch(a);
    if (decodedForBlur && src->tex && src->pristine && !src->idleTick) {
        Flush();
        ReleaseStorage(src);
        src->pendingFile = true;
        src->blurredOnce = true;
    }
}

bool GaussMaskedPass(Texture* src, Rect sr, Texture* dst, Rect dr, double sigma, Texture* mask, Rect mr) {
    if (!Raster()) return true;
    if (!S().shortcuts || dst->fmt != Fmt::Premul || mask == dst || mr.w != dr.w || mr.h != dr.h) return false;
    Flush();
    Texture* layer = Sampled(mask);
    // A mask whose clear value is opaque black gives its alpha of 255 where it is clear: only a mask clear as zero
    // alpha leaves nothing of the blur there.
    if (layer == g.black || !layer->ink.known || layer->ink.onBlack || mask->fmt == Fmt::Opaque || !EnsureFbo(dst))
        return false;
    // The replaced alpha is the mask's, so a pixel where the mask is clear ends transparent black whatever the blur
    // gave it: the blur is spread and its alpha replaced only over the cells where the mask holds ink.
    Plan& plan = g.maskPlan;
    PlanLayerPass(plan, dr, layer, mr);
    if (plan.whole) plan.rects.assign(1, plan.box);
    // The rows of dst the plan's rectangles cover, top to bottom, as far as a few spans tell them.
    RowSpans rows;
    for (const Rect& r : plan.rects) {
        if (rows.count == RowSpans::kMax) {
            rows.count = 0;
            break;
        }
        rows.y0[rows.count] = r.y;
        rows.y1[rows.count] = r.y + r.h;
        ++rows.count;
    }
    std::sort(rows.y0, rows.y0 + rows.count);
    std::sort(rows.y1, rows.y1 + rows.count);
    Rect work;
    Texture* a =
        plan.box.w == 0 ? nullptr : BlurToScratch(src, sr, sigma, &work, rows.count > 0 ? &rows : nullptr, dr.h);
    if (plan.box.w != 0 && !a) return false;
    ClearRect(dst, dr);
    if (a) {
        // The blur's spread onto dst as CopyRect makes it, over the planned cells alone.
        if (work.w == dr.w && work.h == dr.h) {
            for (const Rect& r : plan.rects)
                RawBlit(a, {work.x + r.x, work.y + r.y, r.w, r.h}, dst, {dr.x + r.x, dr.y + r.y, r.w, r.h});
        } else {
            BeginPass(g.copy, dst, dr);
            BindSampler(0, a, GL_LINEAR);
            Uv(g.copy.src, a, work);
            ClampUv(g.copy.clamp, a, work);
            glUniform1i(g.copy.srcFmt, static_cast<int>(a->fmt));
            glUniform1i(g.copy.dstFmt, static_cast<int>(dst->fmt));
            DrawPlanned(plan, dr.x, dr.y, [] { glDrawArrays(GL_TRIANGLE_STRIP, 0, 4); });
        }
        ReleaseScratch(a);
        MarkDrawn(dst);
        // The alpha replaced as the two-image pass replaces it, over the same cells.
        Texture* out = InPlaceOutput(dst, layer);
        if (!out) return true;
        if (out != dst) ClearRect(out, dr);
        BeginPass(g.alpha, out, dr);
        BindSampler(0, dst, GL_NEAREST);
        BindSampler(1, layer, GL_NEAREST);
        glActiveTexture(GL_TEXTURE0);
        Uv(g.alpha.src, dst, dr);
        Uv(g.alpha.src2, layer, mr);
        ClampUv(g.alpha.clamp2, layer, mr);
        glUniform1i(g.alpha.baseFmt, static_cast<int>(dst->fmt));
        glUniform1i(g.alpha.layerFmt, static_cast<int>(mask->fmt));
        glUniform1f(g.alpha.ratio, 1.0f);
        BeforeInPlaceDraw(dst, out);
        DrawPlanned(plan, dr.x, dr.y, [] { glDrawArrays(GL_TRIANGLE_STRIP, 0, 4); });
        FinishInPlace(dst, dr, out, false);
    } else {
        MarkWritten(dst);
    }
    dst->opaqueAlpha = false;
    // Ink where the mask has it.
    InkCopy(layer, mr, dst, dr);
    return true;
}

namespace {

// The two-image passes: `prog` combines the base with the layer (stretched over it) into the base. With
// `clearLayerKeeps`, the pass gives a base pixel back unchanged wherever the layer is clear, provided it keeps the
// pixel's colour exactly through the straight colour, as it does when the base is not premultiplied or is opaque.
void TwoImagePass(const Program& prog, Texture* base, Rect br, Texture* layer, Rect lr, float ratio, bool keepsAlpha,
                  bool clearLayerKeeps) {
    if (!Raster()) return;
    Flush();
    if (!EnsureFbo(base)) return;
    Texture* from = Sampled(layer);
    if (from == g.black) lr = {0, 0, 1, 1};
    Texture* out = InPlaceOutput(base, from);
    if (!out) return;
    const Plan* plan = nullptr;
    if (clearLayerKeeps && out == base && S().shortcuts && (base->fmt != Fmt::Premul || base->opaqueAlpha)) {
        PlanLayerPass(g.plan, br, from, lr);
        if (g.plan.box.w == 0) return; // the layer is clear: the base stays as it is
        if (!g.plan.whole) plan = &g.plan;
    }
    BeginPass(prog, out, br);
    BindSampler(0, base, GL_NEAREST);
    BindSampler(1, from, lr.w == br.w && lr.h == br.h ? GL_NEAREST : GL_LINEAR);
    glActiveTexture(GL_TEXTURE0);
    Uv(prog.src, base, br);
    Uv(prog.src2, from, lr);
    ClampUv(prog.clamp2, from, lr);
    glUniform1i(prog.baseFmt, static_cast<int>(base->fmt));
    glUniform1i(prog.layerFmt, static_cast<int>(layer->fmt));
    glUniform1f(prog.ratio, ratio);
    BeforeInPlaceDraw(base, out);
    if (plan)
        DrawPlanned(*plan, br.x, br.y, [] { glDrawArrays(GL_TRIANGLE_STRIP, 0, 4); });
    else
        DrawPass();
    FinishInPlace(base, br, out, keepsAlpha);
}

} // namespace

void DodgePass(Texture* base, Rect br, Texture* layer, Rect lr, int ratio) {
    if (!Raster()) return;
    const bool fetch = lr.w == br.w && lr.h == br.h;
    // A layer that reads as the clear stand-in is black, which the opaque program leaves alone as the other does.
    const bool opaque = S().shortcuts && ratio == 255 && base->opaqueAlpha && layer->opaqueAlpha;
    const int key =
        ((static_cast<int>(base->fmt) * 3 + static_cast<int>(layer->fmt)) * 2 + (fetch ? 1 : 0)) * 2 + (opaque ? 1 : 0);
    Program& p = g.dodge[key];
    if (!p.id) {
        // Quads still queued are drawn before the new program is made current for its uniforms.
        Flush();
        g.dirty = true;
        char defines[128];
        std::snprintf(defines, sizeof defines, "#version 330 core\n#define BASE_FMT %d\n#define LAYER_FMT %d\n%s%s",
                      static_cast<int>(base->fmt), static_cast<int>(layer->fmt), fetch ? "#define FETCH\n" : "",
                      opaque ? "#define OPAQUE\n" : "");
        if (!Link(&p, kPassCommon, kDodgeFs, kPassVs, defines)) {
            if (p.id) glDeleteProgram(p.id);
            p = Program{};
            return;
        }
        glUseProgram(p.id);
        glUniform1i(p.Loc("uBase"), 0);
        glUniform1i(p.Loc("uLayer"), 1);
    }
    TwoImagePass(p, base, br, layer, lr, static_cast<float>(ratio), true, true);
}

void ReplaceAlphaPass(Texture* dst, Rect dr, Texture* src, Rect sr, int ratio) {
    TwoImagePass(g.alpha, dst, dr, src, sr, static_cast<float>(ratio) / 255.0f, false, false);
}

void HsbPass(Texture* t, Rect r, bool absolute, int hue, int sat, int bright) {
    if (!Raster()) return;
    Flush();
    if (!EnsureFbo(t)) return;
    Texture* out = InPlaceOutput(t, nullptr);
    if (!out) return;
    BeginPass(g.hsb, out, r);
    BindSampler(0, t, GL_NEAREST);
    double h = std::fmod(static_cast<double>(hue), 360.0);
    if (h < 0) h += 360.0;
    glUniform1i(g.hsb.baseFmt, static_cast<int>(t->fmt));
    glUniform1i(g.hsb.absolute, absolute ? 1 : 0);
    glUniform1f(g.hsb.hue, static_cast<float>(h / 360.0));
    glUniform1f(g.hsb.sat, static_cast<float>(sat) / 255.0f);
    glUniform1f(g.hsb.bright, static_cast<float>(bright) / 255.0f);
    BeforeInPlaceDraw(t, out);
    DrawPass();
    // Alpha is kept, so zero-alpha cells stay clear (black ones may not).
    const bool keepInk = t->ink.known && !t->ink.onBlack;
    FinishInPlace(t, r, out, true);
    t->ink.known = keepInk;
}

} // namespace plat::detail::render
