// The GL 3.3 back end: sprite batching, storage, copies and the filter passes.
//
// One streaming vertex buffer feeds every sprite, text and shape draw; a batch is flushed only when the sampled
// texture, its filtering, the blend equation or the target changes, or before a copy, filter, read or present.
// Filters are full-rectangle passes that never read pixels back; in-place ones write the image's texture where it
// stands when each fragment may read the texel it writes, else render into a scratch texture of the same size and
// then swap the GL names with the image's texture (or copy back the rectangle of a derived image).
#include "platform/render/png_codec.h"
#include "platform/render/render_internal.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace plat::detail::render {
namespace {

constexpr int kMaxBatchQuads = 16384; // 16-bit indices with a base vertex
constexpr int64_t kSolidPixels = 256 * 256;
constexpr GLsizeiptr kStreamBytes = GLsizeiptr{4} << 20;
constexpr int kMaxBlurTaps = 16;
constexpr size_t kMaxScratch = 24;
// A software rasteriser keeps a copy of the draw state (tens of kilobytes) for every draw queued and not yet drawn,
// and a frame of many small draws would otherwise queue all of them: every so many draws the queue is sent on, and
// the program waits until the rasteriser has caught up with all but the last few groups.
constexpr int kDrawsPerGroup = 16;
constexpr size_t kGroupsAhead = 2;

// ---- shaders ----

const char* kSpriteVs = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aClamp;
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec2 aParamFmt;
uniform vec2 uScale;
out vec2 vUv;
out vec4 vClamp;
out vec4 vColour;
flat out float vParam;
flat out float vFmt;
void main() {
    vUv = aUv;
    vClamp = aClamp;
    vColour = aColour;
    vParam = aParamFmt.x;
    vFmt = aParamFmt.y;
    gl_Position = vec4(aPos * uScale - 1.0, 0.0, 1.0);
}
)";

// Selects rather than branches: software rasterisers run both sides of a branch on a varying anyway. Large shapes use
// it with SOLID defined: they read their one white texel from a uniform instead of sampling it, every other step the
// same, so they come out exactly as when sampled and skip the texture unit's work for every pixel.
const char* kSpriteFsVersion = "#version 330 core\n";
const char* kSolidFsVersion = "#version 330 core\n#define SOLID\n";
const char* kSpriteFs = R"(
in vec2 vUv;
in vec4 vClamp;
in vec4 vColour;
flat in float vParam; // blend strength 0..1
flat in float vFmt;   // 0 straight, 1 premultiplied, 2 opaque
#ifdef SOLID
uniform vec4 uTexel;
#else
uniform sampler2D uTex;
#endif
uniform int uKind; // 0 normal, 1 add, 2 multiply, 3 bright add
out vec4 oColour;
void main() {
    int fmt = int(vFmt);
#ifdef SOLID
    vec4 t = uTexel;
#else
    vec4 t = texture(uTex, clamp(vUv, vClamp.xy, vClamp.zw));
#endif
    float a = fmt == 2 ? 1.0 : t.a;
    vec3 pm = fmt == 1 ? t.rgb : t.rgb * a;
    // Drawn opaque (alpha a = 1): the straight colour.
    vec3 straight = fmt == 1 ? min(t.rgb / max(t.a, 1.0 / 512.0), vec3(1.0)) : t.rgb;
    pm = mix(pm, straight, vColour.a);
    a = mix(a, 1.0, vColour.a);
    pm *= vColour.rgb * vParam;
    a *= vParam;
    vec4 normal = vec4(pm, a);
    vec4 bright = vec4(min(pm * 2.0, vec3(1.0)), a);
    vec4 mul = vec4(vec3(1.0 - a) + pm, 0.0);
    oColour = uKind == 2 ? mul : (uKind == 3 ? bright : normal);
}
)";

const char* kPassVs = R"(#version 330 core
uniform vec4 uSrc;
uniform vec4 uSrc2;
out vec2 vUv;
out vec2 vUv2;
void main() {
    vec2 p = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    vUv = mix(uSrc.xy, uSrc.zw, p);
    vUv2 = mix(uSrc2.xy, uSrc2.zw, p);
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Conversions between the storage kinds, shared by the pass shaders.
const char* kPassVersion = "#version 330 core\n";
const char* kPassCommon = R"(
in vec2 vUv;
in vec2 vUv2;
out vec4 oColour;
vec4 ToPremul(vec4 t, int fmt) {
    if (fmt == 1) return t;
    if (fmt == 2) return vec4(t.rgb, 1.0);
    return vec4(t.rgb * t.a, t.a);
}
vec4 ToStraight(vec4 t, int fmt) {
    if (fmt == 1) return vec4(t.a > 0.0 ? min(t.rgb / t.a, vec3(1.0)) : vec3(0.0), t.a);
    if (fmt == 2) return vec4(t.rgb, 1.0);
    return t;
}
vec4 StoreStraight(vec4 s, int fmt) {
    if (fmt == 1) return vec4(s.rgb * s.a, s.a);
    if (fmt == 2) return vec4(s.rgb, 1.0);
    return s;
}
vec4 StorePremul(vec4 p, int fmt) {
    if (fmt == 1) return p;
    return StoreStraight(ToStraight(p, 1), fmt);
}
)";

const char* kCopyFs = R"(
uniform sampler2D uTex;
uniform int uSrcFmt;
uniform int uDstFmt;
uniform vec4 uClamp;
void main() {
    oColour = StorePremul(ToPremul(texture(uTex, clamp(vUv, uClamp.xy, uClamp.zw)), uSrcFmt), uDstFmt);
}
)";

// Box average of an f x f block with (f/2)^2 bilinear taps, into premultiplied colour.
const char* kDownFs = R"(
uniform sampler2D uTex;
uniform int uSrcFmt;
uniform vec4 uClamp;
uniform vec2 uTexel;
uniform int uTaps;
void main() {
    vec4 sum = vec4(0.0);
    vec2 start = vUv - uTexel * float(uTaps - 1);
    for (int j = 0; j < uTaps; ++j)
        for (int i = 0; i < uTaps; ++i)
            sum += ToPremul(texture(uTex, clamp(start + uTexel * vec2(2 * i, 2 * j), uClamp.xy, uClamp.zw)), uSrcFmt);
    oColour = sum / float(uTaps * uTaps);
}
)";

const char* kBlurFs = R"(
uniform sampler2D uTex;
uniform vec2 uDir;
uniform int uCount;
uniform float uOffset[16];
uniform float uWeight[16];
void main() {
    vec4 sum = texture(uTex, vUv) * uWeight[0];
    for (int i = 1; i < uCount; ++i) {
        vec2 d = uDir * uOffset[i];
        sum += (texture(uTex, vUv + d) + texture(uTex, vUv - d)) * uWeight[i];
    }
    oColour = sum;
}
)";

// Colour dodge of the layer into the base with integer results; base alpha kept. Quotients are floored in float
// (exact here: a non-integer quotient below 256 sits at least 1/255 from the next integer), as software
// rasterisers run integer division one lane at a time.
// Built once per pair of storage kinds (BASE_FMT, LAYER_FMT) so that the conversions fold away; FETCH reads a layer
// of the base's size texel by texel. OPAQUE serves two opaque images at full strength (the screen-blend group's
// captures): their stored colours are the straight ones, and the dodged value is the result, (d - b) * 255 / 255
// being d - b exactly.
const char* kDodgeFs = R"(
uniform sampler2D uBase;
uniform sampler2D uLayer;
uniform vec4 uClamp2;
uniform float uRatio;
vec3 FloorDiv(vec3 n, vec3 d) { return floor(n / d + 1e-3); }
#ifdef OPAQUE
#define STRAIGHT(t, fmt) (t)
#else
#define STRAIGHT(t, fmt) ToStraight(t, fmt)
#endif
void main() {
    vec4 b = STRAIGHT(texelFetch(uBase, ivec2(gl_FragCoord.xy), 0), BASE_FMT);
#ifdef FETCH
    vec4 l = STRAIGHT(texelFetch(uLayer, ivec2(vUv2 * vec2(textureSize(uLayer, 0))), 0), LAYER_FMT);
#else
    vec4 l = STRAIGHT(texture(uLayer, clamp(vUv2, uClamp2.xy, uClamp2.zw)), LAYER_FMT);
#endif
    vec3 bi = round(b.rgb * 255.0);
    vec3 li = round(l.rgb * 255.0);
    vec3 d = mix(min(FloorDiv(bi * 256.0, max(255.0 - li, vec3(1.0))), vec3(255.0)), vec3(255.0),
                 step(vec3(254.5), li));
#ifdef OPAQUE
    oColour = StoreStraight(vec4(d / 255.0, b.a), BASE_FMT);
#else
    float la = round(l.a * 255.0);
    vec3 t = FloorDiv((d - bi) * la, vec3(255.0));
    t = FloorDiv(t * uRatio, vec3(255.0));
    oColour = StoreStraight(vec4((bi + t) / 255.0, b.a), BASE_FMT);
#endif
}
)";

const char* kAlphaFs = R"(
uniform sampler2D uBase;
uniform sampler2D uLayer;
uniform int uBaseFmt;
uniform int uLayerFmt;
uniform vec4 uClamp2;
uniform float uRatio;
void main() {
    vec4 d = ToStraight(texelFetch(uBase, ivec2(gl_FragCoord.xy), 0), uBaseFmt);
    float a = ToPremul(texture(uLayer, clamp(vUv2, uClamp2.xy, uClamp2.zw)), uLayerFmt).a;
    oColour = StoreStraight(vec4(d.rgb, mix(d.a, a, uRatio)), uBaseFmt);
}
)";

const char* kHsbFs = R"(
uniform sampler2D uBase;
uniform int uBaseFmt;
uniform int uAbsolute;
uniform float uHue;
uniform float uSat;
uniform float uBright;
vec3 RgbToHsv(vec3 c) {
    float mx = max(c.r, max(c.g, c.b));
    float mn = min(c.r, min(c.g, c.b));
    float d = mx - mn;
    float h = 0.0;
    if (d > 0.0) {
        if (mx == c.r) h = mod((c.g - c.b) / d, 6.0);
        else if (mx == c.g) h = (c.b - c.r) / d + 2.0;
        else h = (c.r - c.g) / d + 4.0;
    }
    return vec3(h / 6.0, mx > 0.0 ? d / mx : 0.0, mx);
}
vec3 HsvToRgb(vec3 c) {
    vec3 k = mod(vec3(5.0, 3.0, 1.0) + c.x * 6.0, 6.0);
    return c.z - c.z * c.y * clamp(min(k, 4.0 - k), 0.0, 1.0);
}
void main() {
    vec4 s = ToStraight(texelFetch(uBase, ivec2(gl_FragCoord.xy), 0), uBaseFmt);
    vec3 hsv = RgbToHsv(s.rgb);
    hsv.x = uAbsolute != 0 ? uHue : fract(hsv.x + uHue);
    hsv.y = clamp(hsv.y + uSat, 0.0, 1.0);
    hsv.z = clamp(hsv.z + uBright, 0.0, 1.0);
    oColour = StoreStraight(vec4(HsvToRgb(hsv), s.a), uBaseFmt);
}
)";

// Uniform locations looked up once at link time (-1 where a program lacks one; GL then ignores the set).
struct Program {
    GLuint id = 0;
    GLint src = -1, src2 = -1, clamp = -1, clamp2 = -1, srcFmt = -1, dstFmt = -1, texel = -1, taps = -1, dir = -1,
          count = -1, offset = -1, weight = -1, baseFmt = -1, layerFmt = -1, ratio = -1, absolute = -1, hue = -1,
          sat = -1, bright = -1;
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
    }
};

struct Gpu {
    Program sprite, solid, copy, down, blur, alpha, hsb;
    // By base and layer storage kind, whether the layer is read texel by texel and whether both are opaque at full
    // strength; built on use.
    Program dodge[36];
    GLint spriteScale = -1, spriteKind = -1, solidScale = -1, solidKind = -1;
    GLuint spriteVao = 0, passVao = 0, vbo = 0, ibo = 0;
    GLsizeiptr ring = 0;
    Texture* white = nullptr;
    Texture* black = nullptr;
    std::vector<Texture*> scratch;
    std::vector<uint8_t> convert; // reused upload conversion buffer
    Plan plan;                    // reused by every batch and pass

    // Open batch.
    std::vector<Vertex> verts;
    Texture* batchTex = nullptr;
    GLint batchFilter = GL_LINEAR;
    BlendKind batchKind = BlendKind::Normal;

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
    int curSolid = -1; // which sprite program is in use (-1: none set since the last change)
};

Gpu g;

GLuint Compile(GLenum type, const char* a, const char* b = nullptr, const char* c = nullptr) {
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

bool Link(Program* p, const char* fsCommon, const char* fs, const char* vs, const char* fsDefines = nullptr) {
    const GLuint v = Compile(GL_VERTEX_SHADER, vs);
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
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p->id, GL_LINK_STATUS, &ok);
    if (ok) p->Resolve();
    return ok != 0;
}

void SetFilter(Texture* t, GLint filter) {
    if (t->glFilter == filter) return;
    glBindTexture(GL_TEXTURE_2D, t->tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    t->glFilter = filter;
}

void BindSampler(int unit, Texture* t, GLint filter) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, t->tex);
    SetFilter(t, filter);
}

// Texture that stands for t when sampled; never-used surfaces read as the black stand-in.
Texture* Sampled(Texture* t) {
    if (!t->tex && (t->pendingFile || !t->surface || !t->evicted.empty())) EnsureStorage(t);
    t->usedFrame = S().frame;
    return t->tex ? t : g.black;
}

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
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glUseProgram(p.id);
    glBindVertexArray(g.passVao);
}

void CountDraw() {
    ++MutableStats().batches;
    if (++g.drawsInGroup < kDrawsPerGroup) return;
    g.drawsInGroup = 0;
    GLsync& slot = g.groupFences[g.groupNext];
    g.groupNext = (g.groupNext + 1) % (kGroupsAhead + 1);
    if (slot) {
        glClientWaitSync(slot, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(slot);
    }
    slot = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

void DrawPass() {
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    CountDraw();
}

// Draws `draw` once over each rectangle of the plan (pixels of the target from (ox, oy)), scissored to it.
template <typename F> void DrawPlanned(const Plan& plan, int ox, int oy, F&& draw) {
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& r : plan.rects) {
        glScissor(ox + r.x, oy + r.y, r.w, r.h);
        draw();
    }
    glDisable(GL_SCISSOR_TEST);
    CountDraw();
}

void Uv(GLint loc, const Texture* t, Rect r) {
    glUniform4f(loc, static_cast<float>(r.x) / t->w, static_cast<float>(r.y) / t->h,
                static_cast<float>(r.x + r.w) / t->w, static_cast<float>(r.y + r.h) / t->h);
}

// Clamp rectangle at the outermost texel centres of r.
void ClampUv(GLint loc, const Texture* t, Rect r) {
    glUniform4f(loc, (r.x + 0.5f) / t->w, (r.y + 0.5f) / t->h, (r.x + r.w - 0.5f) / t->w, (r.y + r.h - 0.5f) / t->h);
}

void RawBlit(Texture* src, Rect sr, Texture* dst, Rect dr) {
    g.dirty = true;
    EnsureFbo(src);
    EnsureFbo(dst);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, src->fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, dst->fbo);
    glBlitFramebuffer(sr.x, sr.y, sr.x + sr.w, sr.y + sr.h, dr.x, dr.y, dr.x + dr.w, dr.y + dr.h, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    g.boundFbo = 0;
    ++MutableStats().batches;
}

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
        if (other != t && other->tex && !other->coverage && other->fileSize == t->fileSize &&
            other->fileMtime == t->fileMtime && other->w == t->w && other->h == t->h)
            return other;
    return nullptr;
}

} // namespace

bool GpuInit() {
    if (!Link(&g.sprite, kSpriteFsVersion, kSpriteFs, kSpriteVs) ||
        !Link(&g.solid, kSolidFsVersion, kSpriteFs, kSpriteVs))
        return false;
    if (!Link(&g.copy, kPassCommon, kCopyFs, kPassVs, kPassVersion) ||
        !Link(&g.down, kPassCommon, kDownFs, kPassVs, kPassVersion) ||
        !Link(&g.blur, kPassCommon, kBlurFs, kPassVs, kPassVersion) ||
        !Link(&g.alpha, kPassCommon, kAlphaFs, kPassVs, kPassVersion) ||
        !Link(&g.hsb, kPassCommon, kHsbFs, kPassVs, kPassVersion))
        return false;
    g.texelBarrier = epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_texture_barrier");
    g.spriteScale = g.sprite.Loc("uScale");
    g.spriteKind = g.sprite.Loc("uKind");
    glUseProgram(g.sprite.id);
    glUniform1i(g.sprite.Loc("uTex"), 0);
    g.solidScale = g.solid.Loc("uScale");
    g.solidKind = g.solid.Loc("uKind");
    glUseProgram(g.solid.id);
    glUniform4f(g.solid.Loc("uTexel"), 1.0f, 1.0f, 1.0f, 1.0f); // the white texel shapes are drawn with
    for (Program* p : {&g.alpha, &g.hsb}) {
        glUseProgram(p->id);
        glUniform1i(p->Loc("uBase"), 0);
        glUniform1i(p->Loc("uLayer"), 1);
    }
    for (Program* p : {&g.copy, &g.down, &g.blur}) {
        glUseProgram(p->id);
        glUniform1i(p->Loc("uTex"), 0);
    }

    glGenVertexArrays(1, &g.passVao);
    glGenVertexArrays(1, &g.spriteVao);
    glBindVertexArray(g.spriteVao);
    glGenBuffers(1, &g.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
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
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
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
    for (Program& p : g.dodge) {
        if (p.id) glDeleteProgram(p.id);
        p = Program{};
    }
    for (Program* p : {&g.sprite, &g.solid, &g.copy, &g.down, &g.blur, &g.alpha, &g.hsb}) {
        if (p->id) glDeleteProgram(p->id);
        p->id = 0;
    }
    if (g.vbo) glDeleteBuffers(1, &g.vbo);
    if (g.ibo) glDeleteBuffers(1, &g.ibo);
    if (g.spriteVao) glDeleteVertexArrays(1, &g.spriteVao);
    if (g.passVao) glDeleteVertexArrays(1, &g.passVao);
    g.vbo = g.ibo = g.spriteVao = g.passVao = 0;
    g.scratch.clear(); // the textures themselves go with DestroyAllTextures
    g.white = g.black = nullptr;
    g.convert = {};
    g.dirty = true;
    g.boundFbo = 0;
}

void ForgetTexture(Texture* t) {
    if (g.batchTex == t) Flush();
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

void SubmitQuad(Texture* tex, const Vertex corners[4], Fmt fmt) {
    if (!Raster()) return;
    if (tex == S().target.tex) {
        // Drawing a surface into itself: sample a copy of it as it is once the queued draws are done.
        Flush();
        if (!EnsureFbo(tex)) return;
        Texture* copy = AcquireScratch(tex->w, tex->h);
        if (!copy) return;
        RawBlit(tex, {0, 0, tex->w, tex->h}, copy, {0, 0, tex->w, tex->h});
        SubmitQuad(copy, corners, fmt);
        Flush();
        ReleaseScratch(copy);
        return;
    }
    // Storage is made before quads are queued rather than while they are drawn, so a large texture can make room.
    if (!tex->tex && !g.verts.empty()) Flush(); // a texture without storage starts a batch anyway
    if (g.verts.empty() && S().target.tex && !S().target.tex->tex) EnsureFbo(S().target.tex);
    Texture* sampled = Sampled(tex);
    const GLint filter = S().bilinear ? GL_LINEAR : GL_NEAREST;
    const BlendKind kind = CurrentBlendKind();
    const int param = CurrentBlendParam();
    if (!g.verts.empty() && (g.batchTex != sampled || g.batchFilter != filter || g.batchKind != kind ||
                             g.verts.size() >= static_cast<size_t>(kMaxBatchQuads) * 4))
        Flush();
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
    SubmitQuad(g.white, v, Fmt::Straight);
}

void Flush() {
    if (g.verts.empty()) return;
    if (!Raster() || !S().target.tex) {
        g.verts.clear();
        return;
    }
    Texture* tt = S().target.tex;
    if (!EnsureFbo(tt)) {
        g.verts.clear();
        return;
    }
    const Rect& r = S().target.r;
    // Only the cells where the quads read ink: elsewhere they would leave every pixel as it is.
    const size_t quadCount = g.verts.size() / 4;
    Plan& plan = g.plan;
    if (S().shortcuts) {
        PlanBatch(plan, g.verts.data(), quadCount, g.batchTex, r.w, r.h, g.batchKind, tt->fmt == Fmt::Opaque);
    } else {
        plan.box = Rect{0, 0, r.w, r.h};
        plan.whole = true;
    }
    if (!plan.whole && plan.rects.empty()) {
        g.verts.clear();
        return;
    }
    // Large shapes are filled by the program that reads the white texel from a uniform (small ones are not worth the
    // rasteriser's code for another program in every blend state).
    int64_t area = static_cast<int64_t>(plan.box.w) * plan.box.h;
    if (!plan.whole) {
        area = 0;
        for (const Rect& rc : plan.rects)
            area += static_cast<int64_t>(rc.w) * rc.h;
    }
    const bool solid = g.batchTex == g.white && S().shortcuts && area >= kSolidPixels;
    if (g.dirty || g.boundFbo != tt->fbo) {
        BindFbo(tt->fbo);
        glViewport(r.x, r.y, r.w, r.h);
        glDisable(GL_SCISSOR_TEST);
        const GLboolean alpha = tt->fmt == Fmt::Opaque ? GL_FALSE : GL_TRUE;
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, alpha);
        glEnable(GL_BLEND);
        glBindVertexArray(g.spriteVao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        g.curSolid = -1;
        g.dirty = false;
    }
    if (g.curSolid != (solid ? 1 : 0)) {
        g.curSolid = solid ? 1 : 0;
        glUseProgram(solid ? g.solid.id : g.sprite.id);
        glUniform2f(solid ? g.solidScale : g.spriteScale, 2.0f / static_cast<float>(r.w),
                    2.0f / static_cast<float>(r.h));
        g.curKind = -1;
    }
    if (g.curKind != static_cast<int>(g.batchKind)) {
        g.curKind = static_cast<int>(g.batchKind);
        glUniform1i(solid ? g.solidKind : g.spriteKind, g.curKind);
        glBlendEquation(g.batchKind == BlendKind::Max ? GL_MAX : GL_FUNC_ADD);
        switch (g.batchKind) {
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
    BindSampler(0, g.batchTex, g.batchFilter);

    const auto bytes = static_cast<GLsizeiptr>(g.verts.size() * sizeof(Vertex));
    if (g.ring + bytes > kStreamBytes) {
        glBufferData(GL_ARRAY_BUFFER, kStreamBytes, nullptr, GL_STREAM_DRAW); // orphan: no wait on the GPU
        g.ring = 0;
    }
    void* dst = glMapBufferRange(GL_ARRAY_BUFFER, g.ring, bytes,
                                 GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
    if (dst) {
        std::memcpy(dst, g.verts.data(), static_cast<size_t>(bytes));
        glUnmapBuffer(GL_ARRAY_BUFFER);
        const auto quads = static_cast<GLsizei>(quadCount);
        const auto baseVertex = static_cast<GLint>(g.ring / static_cast<GLsizeiptr>(sizeof(Vertex)));
        auto draw = [&] { glDrawElementsBaseVertex(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr, baseVertex); };
        if (plan.whole) {
            draw();
            CountDraw();
        } else {
            DrawPlanned(plan, r.x, r.y, draw);
        }
    }
    g.ring += bytes;
    g.verts.clear();
    MarkDrawn(tt);
    InkMarkPlan(tt, plan, r.x, r.y);
}

void EndFrame() {
    if (!Raster()) return;
    Flush();
    if (g.frameFence) {
        glClientWaitSync(g.frameFence, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(g.frameFence);
    }
    g.frameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    ++S().frame;
    ReleaseUnusedFileImages();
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

void PresentBackScreen(int dw, int dh) {
    Texture* back = S().backScreen;
    if (!Raster() || !back || dw <= 0 || dh <= 0) return;
    Flush();
    if (!EnsureFbo(back)) return;
    g.dirty = true;
    const double scale = std::min(static_cast<double>(dw) / back->w, static_cast<double>(dh) / back->h);
    const int vw = static_cast<int>(std::lround(back->w * scale)), vh = static_cast<int>(std::lround(back->h * scale));
    const int x0 = (dw - vw) / 2, y0 = (dh - vh) / 2;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, dw, dh);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, back->fbo);
    // Texture rows run top down; the window's run bottom up.
    glBlitFramebuffer(0, 0, back->w, back->h, x0, y0 + vh, x0 + vw, y0, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    g.boundFbo = 0;
}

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

void GaussPass(Texture* src, Rect sr, Texture* dst, Rect dr, double sigma) {
    if (!Raster()) return;
    Flush();
    // A file image decoded only to be blurred (a backdrop made from a scene's picture) gives its storage back once
    // blurred; should it be drawn after all, it is decoded again, and from then on kept.
    const bool decodedForBlur = src->pendingFile && !src->tex && !src->blurredOnce && src != dst;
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
        return;
    }
    const Rect work{0, 0, ww, wh};

    BeginPass(g.down, a, work);
    BindSampler(0, from, f > 1 ? GL_LINEAR : GL_NEAREST);
    Uv(g.down.src, from, sr);
    ClampUv(g.down.clamp, from, sr);
    glUniform1i(g.down.srcFmt, static_cast<int>(src->fmt));
    glUniform2f(g.down.texel, 1.0f / from->w, 1.0f / from->h);
    glUniform1i(g.down.taps, std::max(1, f / 2));
    DrawPass();

    // Separable kernel; neighbouring taps share one bilinear fetch.
    const double s = sigma / f;
    const int radius = std::min(2 * kMaxBlurTaps - 2, static_cast<int>(std::ceil(3.0 * s)));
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
        BeginPass(g.blur, out, work);
        BindSampler(0, in, GL_LINEAR);
        glUniform4f(g.blur.src, 0, 0, 1, 1);
        glUniform2f(g.blur.dir, pass == 0 ? 1.0f / ww : 0.0f, pass == 0 ? 0.0f : 1.0f / wh);
        glUniform1i(g.blur.count, count);
        glUniform1fv(g.blur.offset, kMaxBlurTaps, offsets);
        glUniform1fv(g.blur.weight, kMaxBlurTaps, weights);
        DrawPass();
    }
    ReleaseScratch(b);
    CopyRect(a, work, dst, dr, true);
    ReleaseScratch(a);
    if (decodedForBlur && src->tex && src->pristine && !src->idleTick) {
        Flush();
        ReleaseStorage(src);
        src->pendingFile = true;
        src->blurredOnce = true;
    }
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
