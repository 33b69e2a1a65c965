// What the files of the GL back end share: its limits, the program and back-end state, and the small GL helpers.
// Included by those files only.
#pragma once

#include "platform/render/render_internal.h"

namespace plat::detail::render {

constexpr int kMaxBatchQuads = 4096; // 16-bit indices with a base vertex
constexpr GLsizeiptr kStreamBytes = GLsizeiptr{1} << 20;
constexpr int kMaxBlurTaps = 16;
constexpr size_t kMaxScratch = 24;
// A software rasteriser keeps a copy of the draw state (tens of kilobytes) for every draw queued and not yet drawn,
// and a frame of many small draws would otherwise queue all of them: every so many draws the queue is sent on, and
// the program waits until the rasteriser has caught up with all but the last few groups (at most
// (kGroupsAhead + 2) * kDrawsPerGroup - 1 draws are queued). Mesa's software rasteriser ends a piece of work at each
// send, which all its threads finish together, the quickest waiting for the slowest: 64 rather than 16 gives them
// enough to share out. Measured in a window on 15 rasteriser threads, that made the battle's command menu and dungeon
// walking about 1.2 to 1.5 times as fast, for about 15 MB more at the peak.
constexpr int kDrawsPerGroup = 64;
constexpr size_t kGroupsAhead = 2;
static_assert(kDrawsPerGroup > 0 && kGroupsAhead > 0);
constexpr int kSpriteVariants = 3 * 3 * 2;
// Batches of up to this many quads are weighed quad by quad (each quad planned over the cells it covers, on the
// calling thread, its plan kept): enough for a spell's hundreds of large fog streaks, whose pictures hold ink in a
// fraction of their rectangles, while bounding that planning and the plans kept.
constexpr size_t kMaxQuadsApart = 1024;

// Uniform locations looked up once at link time (-1 where a program lacks one; GL then ignores the set).
struct Program {
    GLuint id = 0;
    GLint src = -1, src2 = -1, clamp = -1, clamp2 = -1, srcFmt = -1, dstFmt = -1, texel = -1, taps = -1, dir = -1,
          count = -1, offset = -1, weight = -1, baseFmt = -1, layerFmt = -1, ratio = -1, absolute = -1, hue = -1,
          sat = -1, bright = -1, scale = -1, kind = -1;
    GLint Loc(const char* name) const { return glGetUniformLocation(id, name); }
    void Resolve() {
        src = Loc("uSrc");
        src2 = Loc("uSrc2");
        clamp = Loc("uClamp");
        clamp2 = Loc("uClamp2");
        srcFmt = Loc("uSrcFmt");
        dstFmt = Loc("uDstFmt");
        texel = Loc("uTexel");
        taps = Loc("uTaps");
        dir = Loc("uDir");
        count = Loc("uCount");
        offset = Loc("uOffset");
        weight = Loc("uWeight");
        baseFmt = Loc("uBaseFmt");
        layerFmt = Loc("uLayerFmt");
        ratio = Loc("uRatio");
        absolute = Loc("uAbsolute");
        hue = Loc("uHue");
        sat = Loc("uSat");
        bright = Loc("uBright");
        scale = Loc("uScale");
        kind = Loc("uKind");
    }
};

struct Gpu {
    Program sprite, solid, pair, copy, down, blur, alpha, hsb, texels;
    Program pairGeneric; // the pair program for any storage kind, for tests comparing with it; built on use
    // Same-size copies of stored texels drawn by the texels program rather than blitted: where the rasteriser draws
    // on threads of its own (RasterisesOnItsOwnThreads).
    bool copiesDrawn = false;
    int64_t drawnCopies = 0; // made so, for tests
    // By base and layer storage kind, whether the layer is read texel by texel and whether both are opaque at full
    // strength; built on use.
    Program dodge[36];
    // The sprite program for one storage kind, way of shading and whether texel alpha counts, by SpriteVariant();
    // built on use (id 0 and `failed` when it would not build: the generic program draws instead).
    Program variants[kSpriteVariants];
    bool variantFailed[kSpriteVariants] = {};
    bool variantsOn = true;     // off only in tests comparing with the generic program
    int64_t variantBatches = 0; // drawn so, for tests
    GLuint spriteVao = 0, pairVao = 0, passVao = 0, vbo = 0, ibo = 0;
    bool pairs = false; // the pair program linked (dual-source blending)
    GLsizeiptr ring = 0;
    Texture* white = nullptr;
    Texture* black = nullptr;
    std::vector<Texture*> scratch;
    std::vector<uint8_t> convert;    // reused upload conversion buffer
    Plan plan;                       // reused by every batch and pass
    Plan maskPlan;                   // the masked blur's cells
    int64_t solidPixels = 256 * 256; // shapes over this many pixels use the program for large shapes

    // Open batch.
    std::vector<Vertex> verts;
    Texture* batchTex = nullptr;
    GLint batchFilter = GL_LINEAR;
    bool batchOnCentres = false;       // every quad of the open batch samples texel centres only
    int64_t nearestCentredBatches = 0; // such batches drawn sampling nearest, for tests
    bool centresNearest = true;        // off only where a benchmark keeps its unit's work as it was
    BlendKind batchKind = BlendKind::Normal;
    // A lone multiplied quad held back while the open batch starts with an added quad: drawn with it in one pass
    // when that quad stays alone and has the same corners, else on its own just before the batch. Only while a
    // batch is open.
    bool held = false;
    Vertex heldQuad[4] = {};
    Texture* heldTex = nullptr;
    GLint heldFilter = GL_LINEAR;
    Plan heldPlan, pairPlan;
    // A batch's part where it samples only opaque white, drawn by the program for large shapes, and the rest.
    Plan whiteWork, whitePlan, restPlan;
    int64_t whitePixels = 0; // drawn so, for tests
    // A batch drawn quad by quad, each over its own plan, when that is cheaper than all of them over every rectangle
    // of the batch's plan: one plan a quad (kept with their storage, as the others are).
    std::vector<Plan> quadPlans, quadCovers;
    std::vector<const Plan*> quadEach;
    int64_t batchesApart = 0; // drawn so, for tests
    // The part of the target the quad after the open batch covers opaquely: the batch is not drawn there.
    bool coverSet = false;
    Rect cover;
    Plan coverWork, coverPlan;
    int64_t batchesCovered = 0; // drawn less for it, for tests

    bool fromFileOnly = false;   // decode without copying a twin (one may be half made)
    bool fullDecode = false;     // decode white pictures in full too
    bool texelBarrier = false;   // a pass may read the texel it writes (each fragment its own, once)
    GLsync frameFence = nullptr; // set when the last frame's commands were sent
    GLsync groupFences[kGroupsAhead + 1] = {};
    size_t groupNext = 0;
    int drawsInGroup = 0;

    // What the GL currently has, so flushes skip redundant calls.
    bool dirty = true; // another path changed program, framebuffer, blending or viewport
    GLuint boundFbo = 0;
    int curKind = -1;
    bool blendOff = false; // the sprite batches' blending switched off (plain writes)
    GLuint curSprite = 0;  // which sprite program is in use (0: none set since the last change)
};

extern Gpu g;

GLuint Compile(GLenum type, const char* a, const char* b = nullptr, const char* c = nullptr);
bool Link(Program* p, const char* fsCommon, const char* fs, const char* vs, const char* fsDefines = nullptr,
          const char* vsDefines = nullptr, const char* vsCommon = nullptr);
void SetFilter(Texture* t, GLint filter);
void BindSampler(int unit, Texture* t, GLint filter);
Texture* Sampled(Texture* t);
void BindFbo(GLuint fbo);
void BeginPass(const Program& p, Texture* dst, Rect r);
// One draw call handed to the rasteriser: every kDrawsPerGroup of them the queue is sent on (see there).
void QueueDraw();
// One batch or pass drawn (counted in the stats), as its last or only draw call.
void CountDraw();
void DrawPass();
void Uv(GLint loc, const Texture* t, Rect r);
void ClampUv(GLint loc, const Texture* t, Rect r);
void RawBlit(Texture* src, Rect sr, Texture* dst, Rect dr);
// The pair program (the generic one while tests compare with it).
const Program& PairProgram();
// The sprite program specialised for a batch of quads (corners as SubmitQuad queues them) drawn with `kind`, built on
// first use; null when its quads differ in storage kind or in whether texel alpha counts, or it cannot be built.
const Program* SpriteVariant(const Vertex* verts, size_t quads, BlendKind kind);

// Draws `draw` once over each rectangle of the plan (pixels of the target from (ox, oy)), scissored to it. Each
// rectangle is a draw call of its own, whose state the rasteriser keeps until drawn: all of them count toward the
// group, so that batches drawn quad by quad over many rectangles do not queue thousands.
template <typename F> void DrawPlanned(const Plan& plan, int ox, int oy, F&& draw) {
    glEnable(GL_SCISSOR_TEST);
    for (size_t i = 0; i < plan.rects.size(); ++i) {
        const Rect& r = plan.rects[i];
        glScissor(ox + r.x, oy + r.y, r.w, r.h);
        draw();
        if (i + 1 < plan.rects.size()) QueueDraw();
    }
    glDisable(GL_SCISSOR_TEST);
    CountDraw();
}

} // namespace plat::detail::render
