// The GLSL sources of the GL back end: the sprite program (with its uniform-texel twin for large shapes and its
// twin drawing a multiplied and an added quad at once) and the full-rectangle passes with the storage-kind
// conversions they share.
#pragma once

namespace plat::detail::render {

// One quad's premultiplied output from its texel, storage kind, colour, strength and blend kind: shared by the
// sprite programs, and by the vertex stage of the one for large shapes.
inline constexpr const char* kSpriteShade = R"(
vec4 Shade(vec4 t, int fmt, vec4 colour, float param, int kind) {
    float a = fmt == 2 ? 1.0 : t.a;
    vec3 pm = fmt == 1 ? t.rgb : t.rgb * a;
    // Drawn opaque (alpha a = 1): the straight colour.
    vec3 straight = fmt == 1 ? min(t.rgb / max(t.a, 1.0 / 512.0), vec3(1.0)) : t.rgb;
    pm = mix(pm, straight, colour.a);
    a = mix(a, 1.0, colour.a);
    pm *= colour.rgb * param;
    a *= param;
    vec4 normal = vec4(pm, a);
    vec4 bright = vec4(min(pm * 2.0, vec3(1.0)), a);
    vec4 mul = vec4(vec3(1.0 - a) + pm, 0.0);
    return kind == 2 ? mul : (kind == 3 ? bright : normal);
}
)";

inline constexpr const char* kSpriteVs = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aClamp;
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec2 aParamFmt;
uniform vec2 uScale;
out vec2 vUv;
QUAD out vec4 vClamp;
QUAD out vec4 vColour;
flat out float vParam;
flat out float vFmt;
#ifdef SOLID
uniform vec4 uTexel;
uniform int uKind;
flat out vec4 vShade;
#endif
#ifdef PAIR
// The second quad's corners, four vertices on: the same positions, so its attributes interpolate as when drawn alone.
layout(location = 5) in vec2 aUv2;
layout(location = 6) in vec4 aClamp2;
layout(location = 7) in vec4 aColour2;
layout(location = 8) in vec2 aParamFmt2;
out vec2 vUv2;
QUAD out vec4 vClamp2;
QUAD out vec4 vColour2;
flat out float vParam2;
flat out float vFmt2;
#endif
void main() {
    vUv = aUv;
    vClamp = aClamp;
    vColour = aColour;
    vParam = aParamFmt.x;
    vFmt = aParamFmt.y;
    gl_Position = vec4(aPos * uScale - 1.0, 0.0, 1.0);
#ifdef SOLID
    vShade = Shade(uTexel, int(aParamFmt.y), aColour, aParamFmt.x, uKind);
#endif
#ifdef PAIR
    vUv2 = aUv2;
    vClamp2 = aClamp2;
    vColour2 = aColour2;
    vParam2 = aParamFmt2.x;
    vFmt2 = aParamFmt2.y;
#endif
}
)";

// Selects rather than branches: software rasterisers run both sides of a branch on a varying anyway. Large shapes use
// it with SOLID defined: every corner of a shape's quad has one colour, strength and kind and it reads one white
// texel, so its output is one value a quad, worked out in the vertex stage by the same steps from that texel (held
// in a uniform) and handed on unchanged: they come out exactly as when sampled, without any per-pixel work.
//
// A batch whose quads share one storage kind and one way of treating texel alpha has a program of its own, built with
// FMT and KIND (0 normal, 2 multiply, 3 bright add) defined and CLEAR where texel alpha counts: the selects fold away
// and what is left runs the generic program's steps in its order on the same values. Every corner of a quad has the
// same clamp rectangle and colour, so these reach each pixel unchanged as flat inputs instead of interpolated ones.
inline constexpr const char* kSpriteVersion = "#version 330 core\n#define QUAD\n";
inline constexpr const char* kSolidVersion = "#version 330 core\n#define QUAD\n#define SOLID\n";
inline constexpr const char* kPairVersion = "#version 330 core\n#define QUAD\n#define PAIR\n";
// The pair program for what it is given: straight pictures whose texel alpha counts.
inline constexpr const char* kPairVariantVersion =
    "#version 330 core\n#define QUAD flat\n#define PAIR\n#define FMT 0\n#define CLEAR\n";
inline constexpr const char* kVariantVersion = "#version 330 core\n#define QUAD flat\n";
inline constexpr const char* kSpriteFs = R"(
in vec2 vUv;
QUAD in vec4 vClamp;
QUAD in vec4 vColour;
flat in float vParam; // blend strength 0..1
flat in float vFmt;   // 0 straight, 1 premultiplied, 2 opaque
#ifdef SOLID
flat in vec4 vShade;
#else
uniform sampler2D uTex;
#ifndef FMT
uniform int uKind; // 0 normal, 1 add, 2 multiply, 3 bright add
#endif
#endif
#ifdef PAIR
in vec2 vUv2;
QUAD in vec4 vClamp2;
QUAD in vec4 vColour2;
flat in float vParam2;
flat in float vFmt2;
uniform sampler2D uTex2;
layout(location = 0, index = 0) out vec4 oColour;
layout(location = 0, index = 1) out vec4 oFactor;
#else
out vec4 oColour;
#endif
void main() {
#ifdef SOLID
    oColour = vShade;
#else
    vec4 t = texture(uTex, clamp(vUv, vClamp.xy, vClamp.zw));
#endif
#ifdef PAIR
    // A multiplied quad and an added one over the same corners in one draw: the blend unit multiplies the target by
    // the first quad's factor and adds the second's colour, as the two draws would one after the other.
#ifdef FMT
    oFactor = Shade(t, FMT, vec4(vColour.rgb, 0.0), vParam, 2);
    oColour = Shade(texture(uTex2, clamp(vUv2, vClamp2.xy, vClamp2.zw)), FMT, vec4(vColour2.rgb, 0.0), vParam2, 1);
#else
    oFactor = Shade(t, int(vFmt), vColour, vParam, 2);
    oColour = Shade(texture(uTex2, clamp(vUv2, vClamp2.xy, vClamp2.zw)), int(vFmt2), vColour2, vParam2, 1);
#endif
#elif defined(FMT) && defined(CLEAR)
    oColour = Shade(t, FMT, vec4(vColour.rgb, 0.0), vParam, KIND);
#elif defined(FMT)
    oColour = Shade(t, FMT, vColour, vParam, KIND);
#elif !defined(SOLID)
    oColour = Shade(t, int(vFmt), vColour, vParam, uKind);
#endif
}
)";

inline constexpr const char* kPassVs = R"(#version 330 core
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
inline constexpr const char* kPassVersion = "#version 330 core\n";
inline constexpr const char* kPassCommon = R"(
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

// The stored texels of a same-size rectangle, byte for byte: sampled nearest at their centres, which a software
// rasteriser draws faster than texels fetched by index.
inline constexpr const char* kTexelsFs = R"(
uniform sampler2D uTex;
void main() {
    oColour = texture(uTex, vUv);
}
)";
inline constexpr const char* kCopyFs = R"(
uniform sampler2D uTex;
uniform int uSrcFmt;
uniform int uDstFmt;
uniform vec4 uClamp;
void main() {
    oColour = StorePremul(ToPremul(texture(uTex, clamp(vUv, uClamp.xy, uClamp.zw)), uSrcFmt), uDstFmt);
}
)";

// Box average of an f x f block with (f/2)^2 bilinear taps, into premultiplied colour.
inline constexpr const char* kDownFs = R"(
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

inline constexpr const char* kBlurFs = R"(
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
// of the base's size texel by texel. Texels are read by unfiltered sampling at their centres, which a software
// rasteriser runs faster than fetches by index. OPAQUE serves two opaque images at full strength (the screen-blend
// group's captures): their stored colours are the straight ones, and the dodged value is the result,
// (d - b) * 255 / 255 being d - b exactly.
inline constexpr const char* kDodgeFs = R"(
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
    vec4 b = STRAIGHT(texture(uBase, vUv), BASE_FMT);
#ifdef FETCH
    vec4 l = STRAIGHT(texture(uLayer, vUv2), LAYER_FMT);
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

inline constexpr const char* kAlphaFs = R"(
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

inline constexpr const char* kHsbFs = R"(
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

} // namespace plat::detail::render
