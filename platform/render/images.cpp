// Image handles, loading, blend state and the draw operations.
#include "platform/render/png_codec.h"
#include "platform/render/render_internal.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <unistd.h>

namespace plat {
namespace detail::render {

void MultiplierTimes(uint32_t colour, uint8_t* r, uint8_t* g, uint8_t* b) {
    const State& s = S();
    *r = static_cast<uint8_t>((((colour >> 16) & 0xFF) * static_cast<unsigned>(s.brightR) + 127) / 255);
    *g = static_cast<uint8_t>((((colour >> 8) & 0xFF) * static_cast<unsigned>(s.brightG) + 127) / 255);
    *b = static_cast<uint8_t>(((colour & 0xFF) * static_cast<unsigned>(s.brightB) + 127) / 255);
}

BlendKind CurrentBlendKind() {
    if (S().coverageMask) return BlendKind::Max;
    switch (S().blendMode) {
    case kBlendAdd:
        return BlendKind::Add;
    case kBlendMul:
        return BlendKind::Mul;
    case kBlendAddBright:
        return BlendKind::AddBright;
    default:
        return BlendKind::Normal; // none, alpha and every unknown mode
    }
}

int CurrentBlendParam() {
    return S().blendMode == kBlendNone || S().coverageMask ? 255 : S().blendParam;
}

} // namespace detail::render

using namespace detail;
using namespace detail::render;

namespace {

Image* GetImage(int handle) {
    return S().images.Get(handle);
}

void SyncLive() {
    MutableStats().liveImages = S().images.Live();
}

int Clamp255(int v) {
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

void Log(const char* op, int image, std::initializer_list<int> ints, std::initializer_list<double> reals = {}) {
    if (!DrawLogOn()) return;
    const State& s = S();
    DrawLogEntry e;
    e.op = op;
    e.target = s.target.handle;
    e.image = image;
    e.blendMode = s.blendMode;
    e.blendParam = s.blendParam;
    e.r = s.brightR;
    e.g = s.brightG;
    e.b = s.brightB;
    e.ints = ints;
    e.reals = reals;
    AppendDrawLog(std::move(e));
}

// Counts an accepted draw and logs it through writeLog (a call of Log) when the log is on; true when it should also be
// rasterised. The log's lists are built only when they are written: most draws run with the log off.
template <typename WriteLog> bool AcceptDraw(WriteLog&& writeLog) {
    ++MutableStats().drawCalls;
    if (DrawLogOn()) writeLog();
    // With a zero strength every mode but none leaves the target as it was.
    return Raster() && CurrentBlendParam() > 0;
}

uint32_t g_lastLoad = 0;

uint32_t NewLoad() {
    if (++g_lastLoad == 0) ++g_lastLoad;
    return g_lastLoad;
}

int AddImage(Texture* t, Rect r, uint32_t load) {
    AddUser(t);
    const int handle = S().images.Add(std::make_unique<Image>(Image{t, r, load}));
    if (handle == -1)
        ReleaseUser(t);
    else
        JoinLoad(t, load);
    SyncLive();
    return handle;
}

// The image about to be written, with a texture no other load sees.
Image* GetWritten(int handle) {
    Image* im = GetImage(handle);
    if (im) Unshare(im);
    return im;
}

uint16_t Norm(double v, bool up) {
    const double n = std::clamp(v, 0.0, 1.0) * 65535.0;
    return static_cast<uint16_t>(up ? std::ceil(n) : std::floor(n));
}

// Clips (x1,y1)-(x2,y2) given in any corner order to w x h; false when nothing is left.
bool ClipRect(long long x1, long long y1, long long x2, long long y2, int w, int h, Rect* out) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    x1 = std::max(x1, 0LL);
    y1 = std::max(y1, 0LL);
    x2 = std::min(x2, static_cast<long long>(w));
    y2 = std::min(y2, static_cast<long long>(h));
    if (x2 <= x1 || y2 <= y1) return false;
    *out = Rect{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1), static_cast<int>(y2 - y1)};
    return true;
}

// True when what is drawn now replaces the target's pixels with its own colour: no blending (or alpha at full
// strength) and no tint.
bool Replaces() {
    const State& s = S();
    return CurrentBlendKind() == BlendKind::Normal && CurrentBlendParam() == 255 && s.brightR == 255 &&
           s.brightG == 255 && s.brightB == 255;
}

// Whether corners xy (TL, TR, BR, BL) put the texels src 1:1 on whole pixels (mirrored or not): every pixel centre
// then falls on a texel centre.
bool OnWholePixels(Rect src, const float xy[8]) {
    const float x0 = xy[0], y0 = xy[1], x1 = xy[4], y1 = xy[5];
    return xy[2] == x1 && xy[3] == y0 && xy[6] == x0 && xy[7] == y1 && x1 - x0 == static_cast<float>(src.w) &&
           y1 - y0 == static_cast<float>(src.h) && std::floor(x0) == x0 && std::floor(y0) == y0 &&
           std::abs(x0) <= 1e7f && std::abs(y0) <= 1e7f;
}

// A 1:1 draw of opaque pixels on whole pixels that replaces what is under it is a copy of the same bytes: made as
// one, without the sprite shader's work for every pixel.
bool DrawAsCopy(const Image& im, Rect src, const float xy[8], bool onWholePixels, bool mirror) {
    const Target& tg = S().target;
    if (!S().shortcuts || !onWholePixels || mirror || !tg.tex || im.tex == tg.tex || !Replaces()) return false;
    const float x0 = xy[0], y0 = xy[1];
    // Whether a loaded image is opaque is known once it is decoded, which drawing it needs anyway.
    if (im.tex->pendingFile) EnsureStorage(im.tex);
    if (!im.tex->opaqueAlpha || !im.tex->tex) return false;
    Rect dst;
    const long long dx = static_cast<long long>(x0), dy = static_cast<long long>(y0);
    if (ClipRect(dx, dy, dx + src.w, dy + src.h, tg.r.w, tg.r.h, &dst)) {
        const Rect from{src.x + static_cast<int>(dst.x - dx), src.y + static_cast<int>(dst.y - dy), dst.w, dst.h};
        CopyRect(im.tex, from, tg.tex, Rect{tg.r.x + dst.x, tg.r.y + dst.y, dst.w, dst.h}, false);
    }
    return true;
}

// Quad over corners xy (TL, TR, BR, BL) showing the texels src of the image's texture.
void ImageQuad(const Image& im, Rect src, const float xy[8], bool trans, bool mirror) {
    const bool onWholePixels = OnWholePixels(src, xy);
    if (DrawAsCopy(im, src, xy, onWholePixels, mirror)) return;
    const Texture* t = im.tex;
    const float W = static_cast<float>(t->w), H = static_cast<float>(t->h);
    float u0 = static_cast<float>(src.x) / W, u1 = static_cast<float>(src.x + src.w) / W;
    const float v0 = static_cast<float>(src.y) / H, v1 = static_cast<float>(src.y + src.h) / H;
    if (mirror) std::swap(u0, u1);
    // Filtering never reaches past the outer texel centres, so cells of one sheet do not bleed into each other.
    const uint16_t c0 = Norm((src.x + 0.5) / t->w, false), c1 = Norm((src.y + 0.5) / t->h, false);
    const uint16_t c2 = Norm((src.x + src.w - 0.5) / t->w, true), c3 = Norm((src.y + src.h - 0.5) / t->h, true);
    const State& s = S();
    const auto r = static_cast<uint8_t>(s.brightR), g = static_cast<uint8_t>(s.brightG),
               b = static_cast<uint8_t>(s.brightB);
    const uint8_t opaque = trans ? 0 : 255;
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = Vertex{xy[i * 2], xy[i * 2 + 1], us[i], vs[i], c0, c1, c2, c3, r, g, b, opaque, 1.0f, 0.0f};
    SubmitQuad(im.tex, v, t->fmt, onWholePixels);
}

void RectCorners(float x0, float y0, float x1, float y1, float xy[8]) {
    xy[0] = x0;
    xy[1] = y0;
    xy[2] = x1;
    xy[3] = y0;
    xy[4] = x1;
    xy[5] = y1;
    xy[6] = x0;
    xy[7] = y1;
}

void ShapeRect(float x0, float y0, float x1, float y1, uint32_t colour) {
    float xy[8];
    RectCorners(x0, y0, x1, y1, xy);
    SubmitShapeQuad(xy, colour);
}

std::string AbsolutePath(const std::string& p) {
    if (!p.empty() && p[0] == '/') return p;
    char buf[4096];
    if (!::getcwd(buf, sizeof buf)) return p;
    return std::string(buf) + "/" + p;
}

GLint MaxTextureSize() {
    static GLint size = 0;
    if (!size && S().gl) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size > 0 ? size : kMaxImageSide;
}

// Loads keep only the size (from the file's header) and where the pixels are: they are decoded and uploaded on first
// draw or first pixel access, so a scene that loads many images and shows a few pays for those few.
Texture* LoadTexture(std::string_view path) {
    const std::string key = AbsolutePath(ResolvePath(path));
    FileStamp stamp;
    if (!StampRegularFile(key.c_str(), &stamp)) {
        detail::ReportLoadFailure(path, LoadFailure::Missing);
        return nullptr;
    }
    bool idle = false;
    int w = 0, h = 0;
    // An idle texture of the file is taken back; one another load holds is shared until either writes into it.
    if (Texture* pooled = FindPooled(key, stamp, &idle)) return pooled;
    // When drawing, a broken file fails here as a decode would; without rasterising the header is enough.
    if (!CheckPngFile(key.c_str(), Raster(), &w, &h) || w > MaxTextureSize() || h > MaxTextureSize()) {
        detail::ReportLoadFailure(path, LoadFailure::Undecodable);
        return nullptr;
    }
    Texture* t = NewTexture(w, h, Fmt::Straight, false);
    if (!t) return nullptr;
    t->fileKey = key;
    t->fileStamp = stamp;
    t->pendingFile = true;
    if (!S().shortcuts) EnsureStorage(t);
    AddToPool(t);
    return t;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Handles.

int LoadImage(std::string_view path) {
    Texture* t = LoadTexture(path);
    if (!t) return kFail;
    const int handle = AddImage(t, Rect{0, 0, t->w, t->h}, NewLoad());
    return handle > 0 ? handle : kFail;
}

int LoadDivImage(std::string_view path, int count, int cols, int rows, int cellW, int cellH, int* handles) {
    if (!handles || count <= 0) return kFail;
    auto fail = [&] {
        for (int i = 0; i < count; ++i)
            handles[i] = kFail;
        return kFail;
    };
    if (cols <= 0 || rows <= 0 || cellW <= 0 || cellH <= 0 ||
        static_cast<long long>(cols) * rows < static_cast<long long>(count))
        return fail();
    Texture* t = LoadTexture(path);
    if (!t) return fail();
    if (static_cast<long long>(cols) * cellW > t->w || static_cast<long long>(rows) * cellH > t->h) {
        AddUser(t);
        ReleaseUser(t); // parks or frees the texture nobody holds
        detail::ReportLoadFailure(path, LoadFailure::SmallerThanCells);
        return fail();
    }
    const uint32_t load = NewLoad();
    for (int i = 0; i < count; ++i) {
        handles[i] = AddImage(t, Rect{(i % cols) * cellW, (i / cols) * cellH, cellW, cellH}, load);
        if (handles[i] <= 0) {
            for (int k = 0; k < i; ++k)
                DeleteImage(handles[k]);
            return fail();
        }
    }
    return 0;
}

int DerivedImage(int x, int y, int width, int height, int src) {
    const Image* s = GetImage(src);
    if (!s || width <= 0 || height <= 0) return kFail;
    Rect r;
    if (!ClipRect(x, y, static_cast<long long>(x) + width, static_cast<long long>(y) + height, s->r.w, s->r.h, &r))
        return kFail;
    r.x += s->r.x;
    r.y += s->r.y;
    const int handle = AddImage(s->tex, r, s->load);
    return handle > 0 ? handle : kFail;
}

int GetImageSize(int image, int* width, int* height) {
    const Image* im = GetImage(image);
    if (!im) return kFail;
    if (width) *width = im->r.w;
    if (height) *height = im->r.h;
    return 0;
}

int DeleteImage(int image) {
    std::unique_ptr<Image> im = S().images.Remove(image);
    if (!im) return kFail;
    if (S().target.handle == image) ResetTargetToBackScreen();
    LeaveLoad(im->tex, im->load);
    ReleaseUser(im->tex);
    SyncLive();
    return 0;
}

int MakeScreen(int width, int height, bool alpha) {
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide ||
        static_cast<size_t>(width) * static_cast<size_t>(height) * 4 > kMaxImageBytes)
        return kFail;
    if (S().gl && (width > MaxTextureSize() || height > MaxTextureSize())) return kFail;
    // No GL storage yet: it is made on the first draw into it or capture into it.
    Texture* t = NewTexture(width, height, alpha ? Fmt::Premul : Fmt::Opaque, true);
    if (!t) return kFail;
    const int handle = AddImage(t, Rect{0, 0, width, height}, NewLoad());
    return handle > 0 ? handle : kFail;
}

int SetDrawTarget(int image) {
    State& s = S();
    if (image == kBackScreen) {
        if (s.target.handle != kBackScreen) ResetTargetToBackScreen();
        return 0;
    }
    const Image* im = GetImage(image);
    if (!im || !im->tex->surface) return kFail;
    if (s.target.handle != image) SetTarget(Target{image, im->tex, im->r});
    return 0;
}

int GetDrawTarget() {
    return S().target.handle;
}

bool IsDrawTargetClear() {
    if (!Raster()) return false;
    Flush(); // queued draws count
    const Target& tg = S().target;
    return tg.tex && tg.tex->ink.known && tg.r.w > 0 && tg.r.h > 0 &&
           !InkAny(tg.tex, tg.r.x, tg.r.y, tg.r.x + tg.r.w - 1, tg.r.y + tg.r.h - 1);
}

uint64_t GetImageVersion(int image) {
    const Image* im = GetImage(image);
    if (!im) return 0;
    if (S().target.tex == im->tex) Flush(); // queued draws into it count
    return im->tex->version;
}

namespace detail {
int CurrentDrawTarget() {
    return render::S().target.handle;
}
} // namespace detail

void BeginScene() {
    NoteSceneBegins();
}

void SetDrawFilterBilinear(bool bilinear) {
    S().bilinear = bilinear;
}

void SetDrawBlendMode(int mode, int param) {
    S().blendMode = mode;
    S().blendParam = Clamp255(param);
}

void GetDrawBlendMode(int* mode, int* param) {
    if (mode) *mode = S().blendMode;
    if (param) *param = S().blendParam;
}

void SetDrawBright(int r, int g, int b) {
    S().brightR = Clamp255(r);
    S().brightG = Clamp255(g);
    S().brightB = Clamp255(b);
}

void GetDrawBright(int* r, int* g, int* b) {
    if (r) *r = S().brightR;
    if (g) *g = S().brightG;
    if (b) *b = S().brightB;
}

void ClearDrawScreen() {
    Log("ClearDrawScreen", 0, {});
    ClearTarget();
}

// ---------------------------------------------------------------------------------------------------------------
// Draws.

int DrawGraph(int x, int y, int image, bool trans) {
    const Image* im = GetImage(image);
    if (!im) return kFail;
    if (!AcceptDraw([&] { Log("DrawGraph", image, {x, y, trans ? 1 : 0}); })) return 0;
    // In 64 bits: the far corner of an image drawn near the end of the int range lies past it.
    const long long right = static_cast<long long>(x) + im->r.w, bottom = static_cast<long long>(y) + im->r.h;
    float xy[8];
    RectCorners(static_cast<float>(x), static_cast<float>(y), static_cast<float>(right), static_cast<float>(bottom),
                xy);
    ImageQuad(*im, im->r, xy, trans, false);
    return 0;
}

int DrawExtendGraph(int x1, int y1, int x2, int y2, int image, bool trans) {
    const Image* im = GetImage(image);
    if (!im) return kFail;
    if (!AcceptDraw([&] { Log("DrawExtendGraph", image, {x1, y1, x2, y2, trans ? 1 : 0}); })) return 0;
    if (x1 == x2 || y1 == y2) return 0;
    float xy[8];
    RectCorners(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2), xy);
    ImageQuad(*im, im->r, xy, trans, false);
    return 0;
}

int DrawRotaGraph(int x, int y, double scale, double angle, int image, bool trans, bool turn) {
    const Image* im = GetImage(image);
    if (!im) return kFail;
    if (!AcceptDraw([&] { Log("DrawRotaGraph", image, {x, y, trans ? 1 : 0, turn ? 1 : 0}, {scale, angle}); }))
        return 0;
    if (!std::isfinite(scale) || !std::isfinite(angle) || scale == 0.0) return 0;
    float xy[8];
    if (scale == 1.0 && angle == 0.0) {
        // Whole-pixel placement keeps plain draws pixel-exact whatever the filtering.
        const long long left = static_cast<long long>(x) - im->r.w / 2, top = static_cast<long long>(y) - im->r.h / 2;
        RectCorners(static_cast<float>(left), static_cast<float>(top), static_cast<float>(left + im->r.w),
                    static_cast<float>(top + im->r.h), xy);
    } else {
        const double hw = im->r.w * scale / 2.0, hh = im->r.h * scale / 2.0;
        const double c = std::cos(angle), s = std::sin(angle);
        const double dx[4] = {-hw, hw, hw, -hw}, dy[4] = {-hh, -hh, hh, hh};
        for (int i = 0; i < 4; ++i) {
            xy[i * 2] = static_cast<float>(x + dx[i] * c - dy[i] * s);
            xy[i * 2 + 1] = static_cast<float>(y + dx[i] * s + dy[i] * c);
        }
    }
    ImageQuad(*im, im->r, xy, trans, turn);
    return 0;
}

int DrawModiGraph(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image, bool trans) {
    const Image* im = GetImage(image);
    if (!im) return kFail;
    if (!AcceptDraw([&] { Log("DrawModiGraph", image, {x1, y1, x2, y2, x3, y3, x4, y4, trans ? 1 : 0}); })) return 0;
    const float xy[8] = {static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                         static_cast<float>(y2), static_cast<float>(x3), static_cast<float>(y3),
                         static_cast<float>(x4), static_cast<float>(y4)};
    ImageQuad(*im, im->r, xy, trans, false);
    return 0;
}

int DrawRectGraph(int x, int y, int srcX, int srcY, int width, int height, int image, bool trans, bool turn) {
    const Image* im = GetImage(image);
    if (!im) return kFail;
    if (!AcceptDraw([&] {
            Log("DrawRectGraph", image, {x, y, srcX, srcY, width, height, trans ? 1 : 0, turn ? 1 : 0});
        }))
        return 0;
    if (width <= 0 || height <= 0) return 0;
    Rect c;
    const long long sx1 = static_cast<long long>(srcX) + width, sy1 = static_cast<long long>(srcY) + height;
    if (!ClipRect(srcX, srcY, sx1, sy1, im->r.w, im->r.h, &c)) return 0;
    // Parts of the rectangle outside the image are left out without moving the rest.
    const long long dx = turn ? x + (sx1 - (c.x + c.w)) : x + (c.x - static_cast<long long>(srcX));
    const long long dy = y + (c.y - static_cast<long long>(srcY));
    float xy[8];
    RectCorners(static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(dx + c.w),
                static_cast<float>(dy + c.h), xy);
    ImageQuad(*im, Rect{im->r.x + c.x, im->r.y + c.y, c.w, c.h}, xy, trans, turn);
    return 0;
}

int DrawRectExtendGraph(int x1, int y1, int x2, int y2, int srcX, int srcY, int srcW, int srcH, int image, bool trans) {
    const Image* im = GetImage(image);
    if (!im) return kFail;
    if (!AcceptDraw([&] {
            Log("DrawRectExtendGraph", image, {x1, y1, x2, y2, srcX, srcY, srcW, srcH, trans ? 1 : 0});
        }))
        return 0;
    if (x1 == x2 || y1 == y2 || srcW <= 0 || srcH <= 0) return 0;
    Rect c;
    if (!ClipRect(srcX, srcY, static_cast<long long>(srcX) + srcW, static_cast<long long>(srcY) + srcH, im->r.w,
                  im->r.h, &c))
        return 0;
    float xy[8];
    RectCorners(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2), xy);
    ImageQuad(*im, Rect{im->r.x + c.x, im->r.y + c.y, c.w, c.h}, xy, trans, false);
    return 0;
}

int DrawBox(int x1, int y1, int x2, int y2, uint32_t colour, bool fill) {
    if (!AcceptDraw([&] { Log("DrawBox", 0, {x1, y1, x2, y2, static_cast<int>(colour), fill ? 1 : 0}); })) return 0;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return 0;
    const auto fx1 = static_cast<float>(x1), fy1 = static_cast<float>(y1), fx2 = static_cast<float>(x2),
               fy2 = static_cast<float>(y2);
    const Rect& tr = S().target.r;
    if (fill && x1 <= 0 && y1 <= 0 && x2 >= tr.w && y2 >= tr.h && Replaces() && S().shortcuts) {
        // A box over the whole target that replaces it is a clear to its colour.
        uint8_t r, g, b;
        MultiplierTimes(colour, &r, &g, &b);
        FillTarget(r, g, b);
        return 0;
    }
    if (fill || static_cast<long long>(x2) - x1 <= 2 || static_cast<long long>(y2) - y1 <= 2) {
        ShapeRect(fx1, fy1, fx2, fy2, colour);
        return 0;
    }
    // Four edges that never overlap, so a translucent outline has even corners.
    ShapeRect(fx1, fy1, fx2, fy1 + 1, colour);
    ShapeRect(fx1, fy2 - 1, fx2, fy2, colour);
    ShapeRect(fx1, fy1 + 1, fx1 + 1, fy2 - 1, colour);
    ShapeRect(fx2 - 1, fy1 + 1, fx2, fy2 - 1, colour);
    return 0;
}

int DrawLine(int x1, int y1, int x2, int y2, uint32_t colour, int thickness) {
    if (!AcceptDraw([&] { Log("DrawLine", 0, {x1, y1, x2, y2, static_cast<int>(colour), thickness}); })) return 0;
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) return 0;
    // Through the pixel centres, the end pixel left out.
    const double half = std::max(1, thickness) / 2.0;
    const double nx = -dy / len * half, ny = dx / len * half;
    const double ax = x1 + 0.5, ay = y1 + 0.5, bx = x2 + 0.5, by = y2 + 0.5;
    const float xy[8] = {static_cast<float>(ax + nx), static_cast<float>(ay + ny), static_cast<float>(bx + nx),
                         static_cast<float>(by + ny), static_cast<float>(bx - nx), static_cast<float>(by - ny),
                         static_cast<float>(ax - nx), static_cast<float>(ay - ny)};
    SubmitShapeQuad(xy, colour);
    return 0;
}

int DrawCircle(int x, int y, int radius, uint32_t colour, bool fill) {
    if (!AcceptDraw([&] { Log("DrawCircle", 0, {x, y, radius, static_cast<int>(colour), fill ? 1 : 0}); })) return 0;
    if (radius <= 0) return 0;
    const int segments = static_cast<int>(std::clamp(2LL * radius, 12LL, 256LL));
    const double cx = x + 0.5, cy = y + 0.5;
    const double step = 2.0 * std::numbers::pi / segments;
    const double outer = radius + (fill ? 0.0 : 0.5), inner = fill ? 0.0 : radius - 0.5;
    for (int i = 0; i < segments; ++i) {
        const double a0 = i * step, a1 = (i + 1) * step;
        const double c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
        const float xy[8] = {static_cast<float>(cx + c0 * inner), static_cast<float>(cy + s0 * inner),
                             static_cast<float>(cx + c0 * outer), static_cast<float>(cy + s0 * outer),
                             static_cast<float>(cx + c1 * outer), static_cast<float>(cy + s1 * outer),
                             static_cast<float>(cx + c1 * inner), static_cast<float>(cy + s1 * inner)};
        SubmitShapeQuad(xy, colour);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Captures and filters.

int GetDrawScreenGraph(int x1, int y1, int x2, int y2, int image) {
    const Image* im = GetWritten(image);
    if (!im) return kFail;
    Log("GetDrawScreenGraph", image, {x1, y1, x2, y2});
    const Target& tg = S().target;
    if (!Raster() || !tg.tex) return 0;
    Rect c;
    if (!ClipRect(x1, y1, x2, y2, tg.r.w, tg.r.h, &c)) return 0;
    // Where the rectangle starts off the target, the copy keeps its offset in the image.
    const long long ox = c.x - static_cast<long long>(std::min(x1, x2)),
                    oy = c.y - static_cast<long long>(std::min(y1, y2));
    const long long w = std::min<long long>(c.w, im->r.w - ox), h = std::min<long long>(c.h, im->r.h - oy);
    if (w <= 0 || h <= 0) return 0;
    // Inside the image from here on, so every value fits an int.
    const int iw = static_cast<int>(w), ih = static_cast<int>(h);
    CopyRect(tg.tex, Rect{tg.r.x + c.x, tg.r.y + c.y, iw, ih}, im->tex,
             Rect{im->r.x + static_cast<int>(ox), im->r.y + static_cast<int>(oy), iw, ih}, false);
    return 0;
}

int FilterGauss(int src, int dst, int pixelWidth, int strength) {
    const Image* s = GetImage(src);
    const Image* d = GetWritten(dst);
    if (!s || !d) return kFail;
    Log("FilterGauss", src, {dst, pixelWidth, strength});
    if (!Raster()) return 0;
    const double product = static_cast<double>(pixelWidth) * strength;
    if (strength <= 0 || product <= 0) {
        if (s->tex != d->tex || s->r != d->r) CopyRect(s->tex, s->r, d->tex, d->r, true);
        return 0;
    }
    GaussPass(s->tex, s->r, d->tex, d->r, std::min(64.0, std::sqrt(product) / 8.0));
    return 0;
}

int FilterGaussMasked(int src, int dst, int pixelWidth, int strength, int alphaMask) {
    const Image* s = GetImage(src);
    const Image* d = GetWritten(dst);
    const Image* m = GetImage(alphaMask);
    if (!s || !d || !m) return kFail;
    const double product = static_cast<double>(pixelWidth) * strength;
    if (!Raster() || strength <= 0 || product <= 0 || d->tex->fmt == Fmt::Opaque) {
        FilterGauss(src, dst, pixelWidth, strength);
        return BlendReplaceAlpha(dst, alphaMask, 255);
    }
    Log("FilterGauss", src, {dst, pixelWidth, strength});
    Log("BlendReplaceAlpha", dst, {alphaMask, 255});
    const double sigma = std::min(64.0, std::sqrt(product) / 8.0);
    if (GaussMaskedPass(s->tex, s->r, d->tex, d->r, sigma, m->tex, m->r)) return 0;
    GaussPass(s->tex, s->r, d->tex, d->r, sigma);
    ReplaceAlphaPass(d->tex, d->r, m->tex, m->r, 255);
    return 0;
}

int FilterHsb(int image, bool absoluteHue, int hue, int saturation, int bright) {
    const Image* im = GetWritten(image);
    if (!im) return kFail;
    Log("FilterHsb", image, {absoluteHue ? 1 : 0, hue, saturation, bright});
    if (!Raster()) return 0;
    if (!absoluteHue && hue % 360 == 0 && saturation == 0 && bright == 0) return 0;
    Flush(); // queued draws into the image count as changes
    Texture* t = im->tex;
    // Setting an absolute hue twice gives the same pixels, so a repeat on unchanged pixels is skipped.
    const bool idempotent = absoluteHue && saturation == 0 && bright == 0;
    if (idempotent && t->hsbValid && t->hsbVersion == t->version && t->hsbRect == im->r && t->hsbHue == hue) return 0;
    HsbPass(t, im->r, absoluteHue, hue, saturation, bright);
    t->hsbValid = idempotent;
    t->hsbVersion = t->version;
    t->hsbRect = im->r;
    t->hsbHue = hue;
    return 0;
}

int BlendDodge(int base, int layer, int ratio) {
    const Image* b = base == kBackScreen ? nullptr : GetWritten(base);
    const Image* l = GetImage(layer);
    if ((!b && base != kBackScreen) || (!l && layer != kBackScreen)) return kFail;
    Log("BlendDodge", base, {layer, ratio});
    ratio = Clamp255(ratio);
    if (!Raster() || ratio == 0) return 0;
    const Rect screen{0, 0, kScreenWidth, kScreenHeight};
    Texture* bt = b ? b->tex : S().backScreen;
    Texture* lt = l ? l->tex : S().backScreen;
    if (bt && lt) DodgePass(bt, b ? b->r : screen, lt, l ? l->r : screen, ratio);
    return 0;
}

int BlendReplaceAlpha(int dst, int alphaSrc, int ratio) {
    const Image* d = GetWritten(dst);
    const Image* a = GetImage(alphaSrc);
    if (!d || !a) return kFail;
    Log("BlendReplaceAlpha", dst, {alphaSrc, ratio});
    ratio = Clamp255(ratio);
    // Surfaces without alpha always read opaque.
    if (!Raster() || ratio == 0 || d->tex->fmt == Fmt::Opaque) return 0;
    ReplaceAlphaPass(d->tex, d->r, a->tex, a->r, ratio);
    return 0;
}

} // namespace plat
