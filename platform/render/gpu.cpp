// The GL 3.3 back end: programs, the shared GL helpers, start-up and shutdown, frame ends and presenting. Sprite
// batching is in gpu_batch.cpp, texture storage in gpu_storage.cpp, copies, reads and filters in gpu_passes.cpp.
#include "platform/render/gpu_internal.h"
#include "platform/render/gpu_shaders.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace plat::detail::render {

// One instance holds everything the back end shares: programs, buffers, fences and the remembered
// bindings. GpuInit fills it and GpuShutdown puts ids and pointers back to zero, so a later
// GpuInit starts afresh. Code here that changes GL state outside the sprite path raises g.dirty.
Gpu g;

// Joins up to three pieces of source into one shader. The pieces are counted from the last one
// given, so c may only be passed together with b. GLSL wants its version line first, so the piece
// that holds it must be a. Returns 0, with nothing left to delete, when compiling fails.
GLuint Compile(GLenum type, const char* a, const char* b, const char* c) {
    const GLuint s = glCreateShader(type);
    const char* parts[3] = {a, b, c};
    glShaderSource(s, c ? 3 : b ? 2 : 1, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Builds p from source pieces; vsCommon is used only together with vsDefines. When a shader fails
// to compile p is untouched, but when linking fails p->id already names the failed program, and
// deleting it is left to the caller, as SpriteVariant does.
bool Link(Program* p, const char* fsCommon, const char* fs, const char* vs, const char* fsDefines,
          const char* vsDefines, const char* vsCommon) {
    const GLuint v = vsDefines ? (vsCommon ? Compile(GL_VERTEX_SHADER, vsDefines, vsCommon, vs)
                                           : Compile(GL_VERTEX_SHADER, vsDefines, vs))
                               : Compile(GL_VERTEX_SHADER, vs);
    const GLuint f =
        fsDefines ? Compile(GL_FRAGMENT_SHADER, fsDefines, fsCommon, fs) : Compile(GL_FRAGMENT_SHADER, fsCommon, fs);
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return false;
    }
    p->id = glCreateProgram();
    glAttachShader(p->id, v);
    glAttachShader(p->id, f);
    glLinkProgram(p->id);
    // An attached shader is only marked for deletion here and goes away with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p->id, GL_LINK_STATUS, &ok);
    if (ok) p->Resolve();
    return ok != 0;
}

// Filtering is part of the texture object, so the last value set is remembered in t and repeated
// calls cost nothing. A real change binds t on whichever unit is active; an unchanged filter binds
// nothing, so callers must not rely on this to bind t.
void SetFilter(Texture* t, GLint filter) {
    if (t->glFilter == filter) return;
    glBindTexture(GL_TEXTURE_2D, t->tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    t->glFilter = filter;
}

void BindSampler(int unit, Texture* t, GLint filter) {
    // The unit has to be selected first: both the bind and SetFilter act on the active one. It
    // stays active afterwards.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, t->tex);
    SetFilter(t, filter);
}

// Texture that stands for t when sampled; never-used surfaces read as the black stand-in.
Texture* Sampled(Texture* t) {
    // Storage is made for a picture still waiting in its file, for any texture that is not a
    // surface, and for pixels that were evicted. A surface nobody has drawn on matches none of
    // these, so it gets no memory and the caller receives g.black.
    if (!t->tex && (t->pendingFile || !t->surface || !t->evicted.empty())) EnsureStorage(t);
    t->usedFrame = S().frame;
    return t->tex ? t : g.black;
}

// g.boundFbo mirrors the GL binding. Code that binds a framebuffer without this function must set
// it as well, as RawBlit and PresentBackScreen do, or the record would no longer match.
void BindFbo(GLuint fbo) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    g.boundFbo = fbo;
}

// Prepares a full-rectangle pass writing dst's rectangle r.
void BeginPass(const Program& p, Texture* dst, Rect r) {
    g.dirty = true;
    EnsureFbo(dst);
    BindFbo(dst->fbo);
    glViewport(r.x, r.y, r.w, r.h);
    // A pass replaces the pixels in r, so blending or a colour mask left by earlier draws must not
    // reach it.
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glUseProgram(p.id);
    // This vertex array has no attributes enabled; a core profile still needs one bound for a
    // draw.
    glBindVertexArray(g.passVao);
}

void CountDraw() {
    ++MutableStats().batches;
    QueueDraw();
}

// Keeps the program from running far ahead of the GPU. Each kDrawsPerGroup draws end with a fence
// in a ring of kGroupsAhead + 1 slots, and reusing a slot first waits for the fence in it. Were
// kGroupsAhead 2, closing group 4 would wait for group 1, leaving at most groups 2 to 4
// unfinished.
void QueueDraw() {
    if (++g.drawsInGroup < kDrawsPerGroup) return;
    g.drawsInGroup = 0;
    GLsync& slot = g.groupFences[g.groupNext];
    g.groupNext = (g.groupNext + 1) % (kGroupsAhead + 1);
    if (slot) {
        glClientWaitSync(slot, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(slot);
    }
    slot = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Without the flush the group and its fence could sit in the driver's queue, and the GPU would
    // not start on them yet.
    glFlush();
}

void DrawPass() {
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    CountDraw();
}

// Sets left, top, right and bottom of r as fractions of t. In a 64x32 texture the rectangle at
// (16,8) sized 32x16 gives 0.25, 0.25, 0.75, 0.75. The uniform goes to the program in use, so that
// must be the one loc came from.
void Uv(GLint loc, const Texture* t, Rect r) {
    glUniform4f(loc, static_cast<float>(r.x) / t->w, static_cast<float>(r.y) / t->h,
                static_cast<float>(r.x + r.w) / t->w, static_cast<float>(r.y + r.h) / t->h);
}

// Clamp rectangle at the outermost texel centres of r.
void ClampUv(GLint loc, const Texture* t, Rect r) {
    // With r.x = 16 and r.w = 32 in a texture 64 wide, u stays within 16.5/64 and 47.5/64.
    // Bilinear filtering at those limits takes only texels 16 and 47, so nothing beside r bleeds
    // in.
    glUniform4f(loc, (r.x + 0.5f) / t->w, (r.y + 0.5f) / t->h, (r.x + r.w - 0.5f) / t->w, (r.y + r.h - 0.5f) / t->h);
}

// With variants on, the pair program linked at start-up serves. Otherwise the generic one is built
// on first use, and g.pair stands in if that fails.
const Program& PairProgram() {
    if (g.variantsOn) return g.pair;
    if (!g.pairGeneric.id) {
        if (!Link(&g.pairGeneric, kSpriteShade, kSpriteFs, kSpriteVs, kPairVersion, kPairVersion)) return g.pair;
        glUseProgram(g.pairGeneric.id);
        glUniform1i(g.pairGeneric.Loc("uTex"), 0);
        glUniform1i(g.pairGeneric.Loc("uTex2"), 1);
    }
    return g.pairGeneric;
}

// Finds or builds the sprite program specialised for a batch. nullptr means that the batch has no
// such program: variants are off, the batch is empty or mixed, or building failed. Only the first
// vertex of each quad is compared, so a quad's four vertices must agree in fmt and opaque.
const Program* SpriteVariant(const Vertex* verts, size_t quads, BlendKind kind) {
    if (!g.variantsOn || quads == 0) return nullptr;
    const float fmt = verts[0].fmt;
    const uint8_t opaque = verts[0].opaque;
    for (size_t q = 1; q < quads; ++q)
        if (verts[q * 4].fmt != fmt || verts[q * 4].opaque != opaque) return nullptr;
    // The generic program shades add and max like normal: all three only differ in their blending.
    const int shade = kind == BlendKind::Mul ? 2 : kind == BlendKind::AddBright ? 3 : 0;
    const int f = static_cast<int>(fmt);
    const bool clear = opaque == 0;
    // Three formats, three shades and the clear flag give 18 slots. Format 1 with Mul and clear is
    // (1*3 + 1)*2 + 1 = 9; format 2 with AddBright and clear is the last, 17.
    const int index = (f * 3 + (shade == 0 ? 0 : shade - 1)) * 2 + (clear ? 1 : 0);
    // The range test must stay in front: it keeps an index made from an unknown format from
    // reaching the array.
    if (f < 0 || f > 2 || g.variantFailed[index]) return nullptr;
    Program& p = g.variants[index];
    if (!p.id) {
        const std::string defines = std::string(kVariantVersion) + "#define FMT " + std::to_string(f) +
                                    "\n#define KIND " + std::to_string(shade) + "\n" + (clear ? "#define CLEAR\n" : "");
        if (!Link(&p, kSpriteShade, kSpriteFs, kSpriteVs, defines.c_str(), defines.c_str())) {
            if (p.id) glDeleteProgram(p.id);
            p = Program{};
            // Remembered so that a variant that cannot be built is not compiled again for every
            // batch.
            g.variantFailed[index] = true;
            return nullptr;
        }
        glUseProgram(p.id);
        glUniform1i(p.Loc("uTex"), 0);
        // Setting the sampler changed the program in use, so the remembered sprite program no
        // longer holds.
        g.curSprite = 0;
    }
    return &p;
}

void RawBlit(Texture* src, Rect sr, Texture* dst, Rect dr) {
    g.dirty = true;
    // Only copies of equal size are drawn; stretched ones are left to the blit. Copies within one
    // texture are too, because a texture must not be sampled while it is being drawn into.
    if (g.copiesDrawn && sr.w == dr.w && sr.h == dr.h && src != dst) {
        BeginPass(g.texels, dst, dr);
        BindSampler(0, src, GL_NEAREST);
        Uv(g.texels.src, src, sr);
        DrawPass();
        ++g.drawnCopies;
        return;
    }
    EnsureFbo(src);
    EnsureFbo(dst);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, src->fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, dst->fbo);
    glBlitFramebuffer(sr.x, sr.y, sr.x + sr.w, sr.y + sr.h, dr.x, dr.y, dr.x + dr.w, dr.y + dr.h, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // The blit had split the read and draw bindings; this joins them again and keeps g.boundFbo
    // true to GL.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    g.boundFbo = 0;
    ++MutableStats().batches;
}

namespace {

// Mesa's software rasteriser draws on threads of its own unless told to draw on the calling one. There a blit is a
// copy made on the calling thread once everything queued before it has been drawn: the program waits on the
// rasteriser and the rasteriser on the program at every one, while a drawn copy is queued like any other draw. On the
// calling thread a blit is the cheaper of the two.
bool RasterisesOnItsOwnThreads() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer || !std::strstr(renderer, "llvmpipe")) return false;
    const char* threads = std::getenv("LP_NUM_THREADS");
    if (!threads) return true;
    char* end = nullptr;
    const long n = std::strtol(threads, &end, 10);
    // A setting of "0" means the calling thread and gives false; "4" gives true, and so does text
    // that is no number, such as "abc".
    return end == threads || n != 0;
}

} // namespace

bool GpuInit() {
    if (!Link(&g.sprite, kSpriteShade, kSpriteFs, kSpriteVs, kSpriteVersion, kSpriteVersion) ||
        !Link(&g.solid, kSpriteShade, kSpriteFs, kSpriteVs, kSolidVersion, kSolidVersion, kSpriteShade))
        return false;
    if (!Link(&g.copy, kPassCommon, kCopyFs, kPassVs, kPassVersion) ||
        !Link(&g.down, kPassCommon, kDownFs, kPassVs, kPassVersion) ||
        !Link(&g.blur, kPassCommon, kBlurFs, kPassVs, kPassVersion) ||
        !Link(&g.alpha, kPassCommon, kAlphaFs, kPassVs, kPassVersion) ||
        !Link(&g.hsb, kPassCommon, kHsbFs, kPassVs, kPassVersion) ||
        !Link(&g.texels, kPassCommon, kTexelsFs, kPassVs, kPassVersion))
        return false;
    g.copiesDrawn = RasterisesOnItsOwnThreads();
    // Without it, multiplied and added quads are drawn one after the other as ever.
    g.pairs = Link(&g.pair, kSpriteShade, kSpriteFs, kSpriteVs, kPairVariantVersion, kPairVariantVersion);
    g.texelBarrier = epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_texture_barrier");
    // Sampler units and constant uniforms are stored in the program object, so setting them once
    // here lasts until the program is deleted.
    glUseProgram(g.sprite.id);
    glUniform1i(g.sprite.Loc("uTex"), 0);
    glUseProgram(g.solid.id);
    glUniform4f(g.solid.Loc("uTexel"), 1.0f, 1.0f, 1.0f, 1.0f); // the white texel shapes are drawn with
    if (g.pairs) {
        glUseProgram(g.pair.id);
        glUniform1i(g.pair.Loc("uTex"), 0);
        glUniform1i(g.pair.Loc("uTex2"), 1);
    }
    for (Program* p : {&g.alpha, &g.hsb}) {
        glUseProgram(p->id);
        glUniform1i(p->Loc("uBase"), 0);
        glUniform1i(p->Loc("uLayer"), 1);
    }
    for (Program* p : {&g.copy, &g.down, &g.blur, &g.texels}) {
        glUseProgram(p->id);
        glUniform1i(p->Loc("uTex"), 0);
    }

    glGenVertexArrays(1, &g.passVao);
    glGenVertexArrays(1, &g.spriteVao);
    glBindVertexArray(g.spriteVao);
    glGenBuffers(1, &g.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    // Only room is reserved; g.ring starts at its beginning. The buffer must be bound before the
    // attribute pointers below, since each pointer records the buffer bound at that moment.
    glBufferData(GL_ARRAY_BUFFER, kStreamBytes, nullptr, GL_STREAM_DRAW);
    g.ring = 0;
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_SHORT, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, c0)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, param)));
    // The pair program's layout: the first quad's attributes, then the second's four vertices on.
    glGenVertexArrays(1, &g.pairVao);
    glBindVertexArray(g.pairVao);
    // Set 0 fills locations 0 to 4 and set 1 fills 5 to 8, read four vertices further on, so
    // vertex i of the drawn quad also sees vertex i + 4. Position comes from the first quad alone:
    // two quads drawn as a pair must therefore share their corners.
    for (GLuint set = 0; set < 2; ++set) {
        const size_t on = set * 4 * sizeof(Vertex);
        const GLuint at = set * 4;
        if (set == 0) {
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
        }
        glEnableVertexAttribArray(at + 1);
        glVertexAttribPointer(at + 1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(on + offsetof(Vertex, u)));
        glEnableVertexAttribArray(at + 2);
        glVertexAttribPointer(at + 2, 4, GL_UNSIGNED_SHORT, GL_TRUE, stride,
                              reinterpret_cast<void*>(on + offsetof(Vertex, c0)));
        glEnableVertexAttribArray(at + 3);
        glVertexAttribPointer(at + 3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(on + offsetof(Vertex, r)));
        glEnableVertexAttribArray(at + 4);
        glVertexAttribPointer(at + 4, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(on + offsetof(Vertex, param)));
    }
    // Two triangles for each quad: quad 0 is 0,1,2 and 0,2,3, quad 1 is 4,5,6 and 4,6,7. Indices
    // are 16 bits wide, so kMaxBatchQuads must not exceed 16384.
    std::vector<uint16_t> indices(static_cast<size_t>(kMaxBatchQuads) * 6);
    for (int q = 0; q < kMaxBatchQuads; ++q) {
        const auto base = static_cast<uint16_t>(q * 4);
        uint16_t* p = &indices[static_cast<size_t>(q) * 6];
        p[0] = base;
        p[1] = static_cast<uint16_t>(base + 1);
        p[2] = static_cast<uint16_t>(base + 2);
        p[3] = base;
        p[4] = static_cast<uint16_t>(base + 2);
        p[5] = static_cast<uint16_t>(base + 3);
    }
    glGenBuffers(1, &g.ibo);
    // The index buffer binding belongs to the vertex array. The pair array is still bound here and
    // records it; the sprite array is bound below to record it too.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(g.spriteVao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBindVertexArray(0);
    // Room for a full batch, so that filling one never reallocates.
    g.verts.reserve(static_cast<size_t>(kMaxBatchQuads) * 4);

    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    const uint8_t whitePixel[4] = {255, 255, 255, 255}, blackPixel[4] = {0, 0, 0, 0};
    g.white = NewTexture(1, 1, Fmt::Straight, false);
    g.black = NewTexture(1, 1, Fmt::Straight, false);
    if (!g.white || !g.black) return false;
    g.white->users = g.black->users = 1;
    EnsureStorage(g.white, whitePixel);
    EnsureStorage(g.black, blackPixel);
    InkClearAll(g.black, false); // never-used surfaces read as it: clear everywhere
    g.dirty = true;
    return true;
}

// Needs the GL context still current. Quads waiting in the batch are dropped, not drawn.
void GpuShutdown() {
    if (g.frameFence) glDeleteSync(g.frameFence);
    g.frameFence = nullptr;
    for (GLsync& fence : g.groupFences) {
        if (fence) glDeleteSync(fence);
        fence = nullptr;
    }
    g.groupNext = 0;
    g.drawsInGroup = 0;
    g.verts.clear();
    g.batchTex = nullptr;
    for (Program& p : g.variants) {
        if (p.id) glDeleteProgram(p.id);
        p = Program{};
    }
    // The next start may run on another context, so variants that failed get a fresh try.
    std::fill(std::begin(g.variantFailed), std::end(g.variantFailed), false);
    for (Program& p : g.dodge) {
        if (p.id) glDeleteProgram(p.id);
        p = Program{};
    }
    for (Program* p :
         {&g.sprite, &g.solid, &g.pair, &g.pairGeneric, &g.copy, &g.down, &g.blur, &g.alpha, &g.hsb, &g.texels}) {
        if (p->id) glDeleteProgram(p->id);
        p->id = 0;
    }
    if (g.vbo) glDeleteBuffers(1, &g.vbo);
    if (g.ibo) glDeleteBuffers(1, &g.ibo);
    if (g.spriteVao) glDeleteVertexArrays(1, &g.spriteVao);
    if (g.pairVao) glDeleteVertexArrays(1, &g.pairVao);
    if (g.passVao) glDeleteVertexArrays(1, &g.passVao);
    g.vbo = g.ibo = g.spriteVao = g.pairVao = g.passVao = 0;
    g.pairs = false;
    g.held = false;
    g.scratch.clear(); // the textures themselves go with DestroyAllTextures
    g.white = g.black = nullptr;
    g.convert = {};
    g.dirty = true;
    g.boundFbo = 0;
}

void EndFrame() {
    if (!Raster()) return;
    Flush();
    // Waits for the previous frame, not the one just queued, so the program runs at most one frame
    // ahead of the GPU. The first frame has no fence to wait for.
    if (g.frameFence) {
        glClientWaitSync(g.frameFence, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(g.frameFence);
    }
    g.frameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    // Advanced before the release below, so textures that Sampled stamped during the frame just
    // ended are by then one frame old.
    ++S().frame;
    ReleaseUnusedFileImages();
}

// Copies the back screen into the window's framebuffer, centred with its proportions kept.
// Swapping the window's buffers is left to the caller. A window without area is skipped.
void PresentBackScreen(int dw, int dh) {
    Texture* back = S().backScreen;
    if (!Raster() || !back || dw <= 0 || dh <= 0) return;
    // Quads still waiting in the batch belong to the picture and must be drawn before it is
    // copied.
    Flush();
    if (!EnsureFbo(back)) return;
    g.dirty = true;
    // The smaller ratio makes the whole picture fit. For 1920x1080 in a 1280x1024 window it is
    // 2/3, giving 1280x720 with x0 = 0 and y0 = 152, so bars appear above and below.
    const double scale = std::min(static_cast<double>(dw) / back->w, static_cast<double>(dh) / back->h);
    const int vw = static_cast<int>(std::lround(back->w * scale)), vh = static_cast<int>(std::lround(back->h * scale));
    const int x0 = (dw - vw) / 2, y0 = (dh - vh) / 2;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A scissor rectangle left on would cut both the clear and the blit, and a colour mask would
    // spoil the clear.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, dw, dh);
    // Bars only where the picture leaves room for them: a software rasteriser clears every pixel of the window.
    if (vw < dw || vh < dh) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, back->fbo);
    // Texture rows run top down; the window's run bottom up.
    // At the screen's own size every pixel lands on a texel centre, where filtering gives that texel: nearest is the
    // same picture for less work.
    const GLenum filter = vw == back->w && vh == back->h ? GL_NEAREST : GL_LINEAR;
    // The target's y limits are swapped to turn the picture over: in the 1280x1024 example the top
    // edge goes to y 872 and the bottom edge to 152.
    glBlitFramebuffer(0, 0, back->w, back->h, x0, y0 + vh, x0 + vw, y0, GL_COLOR_BUFFER_BIT, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    g.boundFbo = 0;
}

} // namespace plat::detail::render
