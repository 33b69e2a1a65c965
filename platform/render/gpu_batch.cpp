// Sprite batching: one streaming vertex buffer feeds every sprite, text and shape draw; a batch is flushed only when
// the sampled texture, its filtering, the blend equation or the target changes, or before a copy, filter, read or
// present, and draws only over the cells where its quads read ink.
#include "platform/render/gpu_internal.h"
#include "platform/render/render_probe.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace plat::detail::render {

namespace {

bool SameCorners(const Vertex* a, const Vertex* b) {
    for (int i = 0; i < 4; ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    return true;
}

bool Empty(const Plan& plan) {
    return !plan.whole && plan.rects.empty();
}

// Only the cells where the quads read ink: elsewhere they would leave every pixel as it is.
void PlanQuads(Plan& plan, const Vertex* verts, size_t quads, const Texture* tex, BlendKind kind) {
    const Rect& r = S().target.r;
    if (S().shortcuts) {
        PlanBatch(plan, verts, quads, tex, r.w, r.h, kind, S().target.tex->fmt == Fmt::Opaque);
    } else {
        plan.box = Rect{0, 0, r.w, r.h};
        plan.whole = true;
    }
}

// Streams the vertices into the ring buffer and draws the first quadCount quads over the plan.
void DrawStreamed(const Vertex* verts, size_t count, size_t quadCount, const Plan& plan) {
    const auto bytes = static_cast<GLsizeiptr>(count * sizeof(Vertex));
    if (g.ring + bytes > kStreamBytes) {
        glBufferData(GL_ARRAY_BUFFER, kStreamBytes, nullptr, GL_STREAM_DRAW); // orphan: no wait on the GPU
        g.ring = 0;
    }
    void* dst = glMapBufferRange(GL_ARRAY_BUFFER, g.ring, bytes,
                                 GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
    if (dst) {
        std::memcpy(dst, verts, static_cast<size_t>(bytes));
        glUnmapBuffer(GL_ARRAY_BUFFER);
        const auto quads = static_cast<GLsizei>(quadCount);
        const auto baseVertex = static_cast<GLint>(g.ring / static_cast<GLsizeiptr>(sizeof(Vertex)));
        auto draw = [&] { glDrawElementsBaseVertex(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr, baseVertex); };
        const Rect& r = S().target.r;
        if (plan.whole) {
            draw();
            CountDraw();
        } else {
            DrawPlanned(plan, r.x, r.y, draw);
        }
    }
    g.ring += bytes;
}

// Whether normal blending of the quads is a plain write: each at full strength and opaque wherever it samples (its
// texels' alpha ignored, or all 255), so that its output alpha is 1 and the target's share nothing.
bool Replaces(const Vertex* verts, size_t quads, const Texture* tex, BlendKind kind) {
    if (!g.variantsOn || kind != BlendKind::Normal) return false;
    const bool opaqueTexels = tex == g.white || tex->opaqueAlpha || tex->fmt == Fmt::Opaque;
    for (size_t q = 0; q < quads; ++q) {
        const Vertex& v = verts[q * 4];
        if (v.param != 1.0f || (v.opaque != 255 && !opaqueTexels && v.fmt != 2.0f)) return false;
    }
    return true;
}

// Draws the quads of one batch into the current target (its framebuffer made) over the plan with one program: the
// sprite program, or the program for large shapes.
void DrawWith(const Vertex* verts, size_t count, Texture* tex, GLint filter, BlendKind kind, const Plan& plan,
              bool solid) {
    Texture* tt = S().target.tex;
    const Rect& r = S().target.r;
    if (g.dirty || g.boundFbo != tt->fbo) {
        BindFbo(tt->fbo);
        glViewport(r.x, r.y, r.w, r.h);
        glDisable(GL_SCISSOR_TEST);
        const GLboolean alpha = tt->fmt == Fmt::Opaque ? GL_FALSE : GL_TRUE;
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, alpha);
        glEnable(GL_BLEND);
        glBindVertexArray(g.spriteVao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        g.curSprite = 0;
        g.blendOff = false;
        g.dirty = false;
    }
    // Without blending where it would give back what the program writes: the target is not read.
    const bool replace = Replaces(verts, count / 4, tex, kind);
    if (replace != g.blendOff) {
        g.blendOff = replace;
        if (replace)
            glDisable(GL_BLEND);
        else
            glEnable(GL_BLEND);
    }
    const Program* variant = solid ? nullptr : SpriteVariant(verts, count / 4, kind);
    const Program& program = solid ? g.solid : variant ? *variant : g.sprite;
    if (g.curSprite != program.id) {
        g.curSprite = program.id;
        glUseProgram(program.id);
        glUniform2f(program.scale, 2.0f / static_cast<float>(r.w), 2.0f / static_cast<float>(r.h));
        g.curKind = -1;
    }
    if (g.curKind != static_cast<int>(kind)) {
        g.curKind = static_cast<int>(kind);
        glUniform1i(program.kind, g.curKind); // no such uniform in a variant: GL ignores it
        glBlendEquation(kind == BlendKind::Max ? GL_MAX : GL_FUNC_ADD);
        switch (kind) {
        case BlendKind::Add:
        case BlendKind::AddBright:
        case BlendKind::Max:
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE);
            break;
        case BlendKind::Mul:
            glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
            break;
        case BlendKind::Normal:
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        }
    }
    BindSampler(0, tex, filter);
    DrawStreamed(verts, count, count / 4, plan);
    if (variant) ++g.variantBatches;
}

// The plan's rectangles (or its box) less the rectangle cut out, as disjoint rectangles.
void PlanWithout(Plan& out, const Plan& plan, Rect cut) {
    out.box = plan.box;
    out.whole = false;
    out.rects.clear();
    auto add = [&](int x0, int y0, int x1, int y1) {
        if (x1 > x0 && y1 > y0) out.rects.push_back(Rect{x0, y0, x1 - x0, y1 - y0});
    };
    const auto split = [&](const Rect& rc) {
        const int x0 = rc.x, y0 = rc.y, x1 = rc.x + rc.w, y1 = rc.y + rc.h;
        const int cx0 = std::clamp(cut.x, x0, x1), cx1 = std::clamp(cut.x + cut.w, x0, x1);
        const int cy0 = std::clamp(cut.y, y0, y1), cy1 = std::clamp(cut.y + cut.h, y0, y1);
        if (cx1 <= cx0 || cy1 <= cy0) {
            out.rects.push_back(rc);
            return;
        }
        add(x0, y0, x1, cy0);   // above
        add(x0, cy1, x1, y1);   // below
        add(x0, cy0, cx0, cy1); // left
        add(cx1, cy0, x1, cy1); // right
    };
    if (plan.whole)
        split(plan.box);
    else
        for (const Rect& rc : plan.rects)
            split(rc);
}

// Draws quads into the current target (its framebuffer made) over the plan.
void DrawOver(const Vertex* verts, size_t count, Texture* tex, GLint filter, BlendKind kind, const Plan& plan) {
    if (Empty(plan)) return;
    Texture* tt = S().target.tex;
    const Rect& r = S().target.r;
    // Large shapes are filled by the program that reads the white texel from a uniform (small ones are not worth the
    // rasteriser's code for another program in every blend state).
    int64_t area = static_cast<int64_t>(plan.box.w) * plan.box.h;
    if (!plan.whole) {
        area = 0;
        for (const Rect& rc : plan.rects)
            area += static_cast<int64_t>(rc.w) * rc.h;
    }
    const bool solid = tex == g.white && S().shortcuts && area >= g.solidPixels;
    Rect white;
    // So are large parts where a picture's quads sample only opaque white texels: there they draw what the white
    // texel would.
    if (!solid && S().shortcuts && tex != g.white && !tex->external && area >= g.solidPixels &&
        PlanWhiteRect(g.whiteWork, verts, count / 4, tex, r.w, r.h, kind, tt->fmt == Fmt::Opaque, g.solidPixels,
                      &white)) {
        PlanWithout(g.restPlan, plan, white);
        g.whitePlan.box = white;
        g.whitePlan.whole = false;
        g.whitePlan.rects.assign(1, white);
        if (!Empty(g.restPlan)) DrawWith(verts, count, tex, filter, kind, g.restPlan, false);
        DrawWith(verts, count, tex, filter, kind, g.whitePlan, true);
        g.whitePixels += int64_t{white.w} * white.h;
    } else {
        DrawWith(verts, count, tex, filter, kind, plan, solid);
    }
}

// The plan less the rectangle a later opaque quad covers, when that costs less to draw (`out` is where it is made).
const Plan& Uncovered(const Plan& plan, const Rect* cover, Plan& out, const Vertex* verts, size_t quads) {
    if (!cover) return plan;
    PlanWithout(out, plan, *cover);
    return PlanCost(out, verts, quads) < PlanCost(plan, verts, quads) ? out : plan;
}

// Draws the quads of one batch into the current target (its framebuffer made) over their plan, less what `cover`
// holds (a rectangle the next quad covers opaquely): quad by quad, each over its own cells, when they lie apart or
// differ in size, so that none is drawn where only another changes pixels.
void DrawQuads(const Vertex* verts, size_t count, Texture* tex, GLint filter, BlendKind kind, const Plan& plan,
               const Rect* cover = nullptr) {
    if (Empty(plan)) return;
    Texture* tt = S().target.tex;
    const Rect& r = S().target.r;
    const size_t quads = count / 4;
    const Plan& drawn = Uncovered(plan, cover, g.coverPlan, verts, quads);
    if (&drawn != &plan) ++g.batchesCovered;
    bool apart = false;
    if (S().shortcuts && tex != g.white && quads >= 2 && quads <= kMaxQuadsApart) {
        if (g.quadPlans.size() < quads) {
            g.quadPlans.resize(quads);
            g.quadCovers.resize(quads);
            g.quadEach.resize(quads);
        }
        // Planning stops as soon as the quads cost more apart than together.
        const int64_t together = PlanCost(drawn, verts, quads);
        int64_t cost = 0;
        for (size_t q = 0; q < quads && cost < together; ++q) {
            PlanQuads(g.quadPlans[q], verts + q * 4, 1, tex, kind);
            g.quadEach[q] = &Uncovered(g.quadPlans[q], cover, g.quadCovers[q], verts + q * 4, 1);
            cost += PlanCost(*g.quadEach[q], verts + q * 4, 1);
        }
        apart = cost < together;
    }
    if (apart) {
        for (size_t q = 0; q < quads; ++q)
            DrawOver(verts + q * 4, 4, tex, filter, kind, *g.quadEach[q]);
        ++g.batchesApart;
    } else {
        DrawOver(verts, count, tex, filter, kind, drawn);
    }
    MarkDrawn(tt);
    // The covered part too: the quad over it marks it anyway.
    InkMarkPlan(tt, plan, r.x, r.y);
}

// Where the quad about to be queued after the open batch covers the target opaquely: drawn with normal blending at
// full strength, its output alpha is 1 there, so the blend gives its colour whatever the target held, and nothing can
// read the target between the two (whatever reads it draws the queued quad first).
void NoteCover(const Texture* sampled, const Vertex corners[4], Fmt fmt, BlendKind kind, int param) {
    g.coverSet = false;
    if (!S().shortcuts || kind != BlendKind::Normal || param != 255 || g.held || !S().target.tex) return;
    Vertex q[4];
    for (int i = 0; i < 4; ++i) {
        q[i] = corners[i];
        q[i].param = 1.0f;
        q[i].fmt = static_cast<float>(static_cast<int>(fmt));
    }
    const Rect& r = S().target.r;
    g.coverSet = PlanOpaqueRect(g.coverWork, q, sampled, r.w, r.h, &g.cover);
}

// The held multiplied quad and the batch's lone added quad in one pass over both plans: the target times the first
// quad's output plus the second's, each rounded as its own draw's would be. The alpha channel keeps the added
// quad's sum (the multiplied draw keeps the target's alpha).
void DrawPair() {
    Texture* tt = S().target.tex;
    const Rect& r = S().target.r;
    UnitePlans(g.pairPlan, g.heldPlan, g.plan, r.w, r.h);
    Vertex both[8];
    std::copy(g.heldQuad, g.heldQuad + 4, both);
    std::copy(g.verts.begin(), g.verts.begin() + 4, both + 4);
    BindFbo(tt->fbo);
    glViewport(r.x, r.y, r.w, r.h);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, tt->fmt == Fmt::Opaque ? GL_FALSE : GL_TRUE);
    glEnable(GL_BLEND);
    glBindVertexArray(g.pairVao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    const Program& pair = PairProgram();
    glUseProgram(pair.id);
    glUniform2f(pair.scale, 2.0f / static_cast<float>(r.w), 2.0f / static_cast<float>(r.h));
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(GL_ONE, GL_SRC1_COLOR, GL_ONE, GL_ONE);
    BindSampler(1, g.batchTex, g.batchFilter);
    BindSampler(0, g.heldTex, g.heldFilter);
    // The second quad's attributes are read four vertices on; only the first quad's indices are drawn.
    DrawStreamed(both, 8, 1, g.pairPlan);
    g.dirty = true; // the next batch sets its program, blending and vertex layout again
    MarkDrawn(tt);
    InkMarkPlan(tt, g.pairPlan, r.x, r.y);
}

// A white picture kept as its alpha, drawn with its alpha: what the pair program is shown to draw exactly (the veils'
// gradations).
bool PairsWith(const Texture* t, const Vertex& v, Fmt fmt) {
    return t != g.white && t->coverage && !t->greyAlpha && !t->external && fmt == Fmt::Straight && v.opaque == 0;
}

// Holds the open batch back when it is a lone multiplied quad and the quad that ends it an added one over the same
// corners (one texture is sampled with one filter at a time).
bool HoldForPair(BlendKind kind, const Texture* sampled, GLint filter, const Vertex corners[4], Fmt fmt) {
    if (!g.pairs || !S().shortcuts || g.held || g.verts.size() != 4 || g.batchKind != BlendKind::Mul ||
        kind != BlendKind::Add || !PairsWith(sampled, corners[0], fmt) ||
        !PairsWith(g.batchTex, g.verts[0], static_cast<Fmt>(static_cast<int>(g.verts[0].fmt))) ||
        (sampled == g.batchTex && filter != g.batchFilter && !g.batchOnCentres) ||
        !SameCorners(g.verts.data(), corners))
        return false;
    std::copy(g.verts.begin(), g.verts.end(), g.heldQuad);
    g.heldTex = g.batchTex;
    // A held quad on texel centres takes the other's filter: one texture is bound with one.
    g.heldFilter = sampled == g.batchTex && g.batchOnCentres ? filter : g.batchFilter;
    g.held = true;
    g.verts.clear();
    return true;
}

} // namespace

void SetTarget(const Target& t) {
    Flush();
    S().target = t;
    g.dirty = true;
}

void ResetTargetToBackScreen() {
    SetTarget(Target{kBackScreen, S().backScreen, Rect{0, 0, kScreenWidth, kScreenHeight}});
}

void DiscardBatch() {
    g.verts.clear();
    g.held = false;
    g.batchTex = nullptr;
}

void ClearTarget() {
    // Everything queued lands on the target that is about to be cleared.
    DiscardBatch();
    const Target& tg = S().target;
    // A never-used surface is already clear.
    if (!Raster() || !tg.tex || (!tg.tex->tex && tg.tex->evicted.empty())) return;
    EnsureFbo(tg.tex);
    BindFbo(tg.tex->fbo);
    g.dirty = true;
    glEnable(GL_SCISSOR_TEST);
    glScissor(tg.r.x, tg.r.y, tg.r.w, tg.r.h);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, tg.tex->fmt == Fmt::Opaque ? 1.0f : 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    MarkDrawn(tg.tex);
    InkClearRect(tg.tex, tg.r, tg.tex->fmt == Fmt::Opaque);
}

void FillTarget(uint8_t r, uint8_t gg, uint8_t b) {
    // Everything queued lands on the target that is about to be covered.
    DiscardBatch();
    const Target& tg = S().target;
    if (!Raster() || !tg.tex || !EnsureFbo(tg.tex)) return;
    BindFbo(tg.tex->fbo);
    g.dirty = true;
    glEnable(GL_SCISSOR_TEST);
    glScissor(tg.r.x, tg.r.y, tg.r.w, tg.r.h);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(static_cast<float>(r) / 255.0f, static_cast<float>(gg) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    const bool opaque = tg.tex->opaqueAlpha || tg.r == Rect{0, 0, tg.tex->w, tg.tex->h};
    MarkDrawn(tg.tex);
    if (r == 0 && gg == 0 && b == 0)
        InkClearRect(tg.tex, tg.r, true);
    else
        InkMark(tg.tex, tg.r);
    tg.tex->opaqueAlpha = opaque;
}

void SubmitQuad(Texture* tex, const Vertex corners[4], Fmt fmt, bool onTexelCentres) {
    if (!Raster()) return;
    if (tex == S().target.tex) {
        // Drawing a surface into itself: sample a copy of it as it is once the queued draws are done.
        Flush();
        if (!EnsureFbo(tex)) return;
        Texture* copy = AcquireScratch(tex->w, tex->h);
        if (!copy) return;
        RawBlit(tex, {0, 0, tex->w, tex->h}, copy, {0, 0, tex->w, tex->h});
        SubmitQuad(copy, corners, fmt, onTexelCentres);
        Flush();
        ReleaseScratch(copy);
        return;
    }
    // Storage is made before quads are queued rather than while they are drawn, so a large texture can make room.
    if (!tex->tex && !g.verts.empty()) Flush(); // a texture without storage starts a batch anyway
    if (g.verts.empty() && S().target.tex && !S().target.tex->tex) EnsureFbo(S().target.tex);
    Texture* sampled = Sampled(tex);
    GLint filter = S().bilinear ? GL_LINEAR : GL_NEAREST;
    const BlendKind kind = CurrentBlendKind();
    const int param = CurrentBlendParam();
    // On texel centres either filter gives the texels, and a software rasteriser samples nearest a third faster. Such
    // a quad takes the filter of the open batch's texture when it is the same (to join the batch, or pair with it),
    // else nearest; a batch of only such quads takes the filter of a quad of its kind that needs one and joins it.
    const bool onCentres = onTexelCentres && S().shortcuts && g.centresNearest;
    const bool sameTex = !g.verts.empty() && g.batchTex == sampled;
    if (onCentres)
        filter = sameTex ? g.batchFilter : GL_NEAREST;
    else if (sameTex && g.batchKind == kind && g.batchOnCentres)
        g.batchFilter = filter;
    if (!g.verts.empty() &&
        (g.batchTex != sampled || g.batchFilter != filter || g.batchKind != kind ||
         g.verts.size() >= static_cast<size_t>(kMaxBatchQuads) * 4) &&
        !HoldForPair(kind, sampled, filter, corners, fmt)) {
        NoteCover(sampled, corners, fmt, kind, param);
        Flush();
        if (onCentres) filter = GL_NEAREST;
    }
    g.batchOnCentres = (g.verts.empty() || g.batchOnCentres) && onCentres;
    g.batchTex = sampled;
    g.batchFilter = filter;
    g.batchKind = kind;
    g.verts.insert(g.verts.end(), corners, corners + 4);
    for (auto v = g.verts.end() - 4; v != g.verts.end(); ++v) {
        v->param = static_cast<float>(param) / 255.0f;
        v->fmt = static_cast<float>(static_cast<int>(fmt));
    }
}

void SubmitShapeQuad(const float xy[8], uint32_t colour) {
    if (!Raster()) return;
    Vertex v[4];
    uint8_t r, gg, b;
    MultiplierTimes(colour, &r, &gg, &b);
    for (int i = 0; i < 4; ++i)
        v[i] = Vertex{xy[i * 2], xy[i * 2 + 1], 0.5f, 0.5f, 0, 0, 65535, 65535, r, gg, b, 0, 1.0f, 0.0f};
    // Every sample of the one white texel is that texel, whatever the filter.
    SubmitQuad(g.white, v, Fmt::Straight, true);
}

void Flush() {
    // A cover holds only for the flush it was noted for.
    const bool covered = g.coverSet;
    g.coverSet = false;
    if (g.verts.empty()) return;
    const bool held = g.held;
    g.held = false;
    if (!Raster() || !S().target.tex) {
        g.verts.clear();
        return;
    }
    Texture* tt = S().target.tex;
    if (!EnsureFbo(tt)) {
        g.verts.clear();
        return;
    }
    const size_t quadCount = g.verts.size() / 4;
    PlanQuads(g.plan, g.verts.data(), quadCount, g.batchTex, g.batchKind);
    if (held) {
        PlanQuads(g.heldPlan, g.heldQuad, 1, g.heldTex, BlendKind::Mul);
        // A pair where either draw would change nothing is cheaper drawn as the other alone.
        if (quadCount == 1 && !Empty(g.heldPlan) && !Empty(g.plan)) {
            DrawPair();
            g.verts.clear();
            return;
        }
        DrawQuads(g.heldQuad, 4, g.heldTex, g.heldFilter, BlendKind::Mul, g.heldPlan);
    }
    if (g.batchOnCentres && g.batchFilter == GL_NEAREST) ++g.nearestCentredBatches;
    DrawQuads(g.verts.data(), g.verts.size(), g.batchTex, g.batchFilter, g.batchKind, g.plan,
              covered && !held ? &g.cover : nullptr);
    g.verts.clear();
}

} // namespace plat::detail::render

namespace plat::detail {

void SetLargeShapePixels(int64_t pixels) {
    render::g.solidPixels = pixels;
}

void SetSpriteVariants(bool on) {
    render::Flush();
    render::g.variantsOn = on;
}

void DropBuiltPrograms() {
    render::Flush();
    for (render::Program* list : {render::g.variants, render::g.dodge}) {
        const size_t n = list == render::g.variants ? std::size(render::g.variants) : std::size(render::g.dodge);
        for (size_t i = 0; i < n; ++i) {
            if (list[i].id) glDeleteProgram(list[i].id);
            list[i] = render::Program{};
        }
    }
    render::g.dirty = true;
}

bool CopiesDrawn() {
    return render::g.copiesDrawn;
}

void SetCopiesDrawn(bool on) {
    render::Flush();
    render::g.copiesDrawn = on;
}

int64_t DrawnCopies() {
    return render::g.drawnCopies;
}

int64_t SpriteVariantBatches() {
    return render::g.variantBatches;
}

int64_t WhiteTexelPixels() {
    return render::g.whitePixels;
}

int64_t BatchesDrawnQuadByQuad() {
    return render::g.batchesApart;
}

int64_t BatchesSampledNearestOnTexelCentres() {
    return render::g.nearestCentredBatches;
}

void SetTexelCentresSampledNearest(bool on) {
    render::Flush();
    render::g.centresNearest = on;
}

int64_t BatchesLeftUnderOpaqueQuads() {
    return render::g.batchesCovered;
}

} // namespace plat::detail
