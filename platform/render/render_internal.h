// Internal state of the render module: textures, images, draw target, blend state and the GPU back end.
//
// Storage convention (one blend pipeline for every target):
//  - Loaded images and text textures hold straight alpha.
//  - Drawable surfaces with alpha hold premultiplied colour, so blending into them stays right when they are
//    drawn again (a glow copied into a transparent surface keeps its light).
//  - Surfaces without alpha (and the back screen) hold straight colour with alpha fixed at 255: draws mask the
//    alpha channel and every other write forces it.
// The sprite shader turns whatever it samples into premultiplied colour, so each blend mode is one fixed-function
// blend equation whatever the source or target kind.
//
// Row 0 of every texture is the image's top row; the projection maps y downwards onto rising texture rows, and
// only the final present to the window flips.
#pragma once

#include "platform/internal/handles.h"
#include "platform/internal/render_api.h"
#include "platform/internal/state.h"
#include "platform/render/ink.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct SDL_Window;

namespace plat::detail::render {

enum class Fmt : uint8_t { Straight = 0, Premul = 1, Opaque = 2 };

struct Texture {
    GLuint tex = 0, fbo = 0;
    int w = 0, h = 0;
    Fmt fmt = Fmt::Straight;
    bool surface = false; // may be a draw target
    bool scratch = false; // owned by the filter scratch pool
    bool scratchBusy = false;
    bool external = false; // made by the text module through CreateTexture
    // Kept without colour: a loaded white picture as its alpha alone (one byte a texel), a glyph atlas as coverage
    // and whether the texel lies in a glyph's cell (white) or around it (black), two bytes a texel.
    bool coverage = false;
    bool greyAlpha = false;   // with coverage: a loaded grey picture as its grey level and alpha, two bytes a texel
    bool keepsColour = false; // a white picture once made full again for a write or read-back stays full
    GLint glFilter = 0;       // min/mag filter last set on tex
    int users = 0;            // images and text-module references
    // Loads of one file share its texture while it equals the file: each load with how many images it has here.
    // A write through one of them moves that load to a texture of its own first.
    std::vector<std::pair<uint32_t, int>> loads;
    uint64_t version = 0; // bumped by every write into the texture
    uint32_t id = 0;      // TextureId given to the text module (0 = none)

    // File origin: the load pool reuses textures whose pixels still equal the file.
    std::string fileKey;
    FileStamp fileStamp;
    bool pristine = false;
    bool pendingFile = false; // sized from the header only; decoded on first use
    bool blurredOnce = false; // storage already given back once after a blur of it
    bool opaqueAlpha = false; // every pixel's alpha is known to be 255 (always so for Fmt::Opaque)
    uint64_t idleTick = 0;    // non-zero while parked in the idle pool
    uint64_t usedFrame = 0;   // frame of the last draw from, into or read of it
    // A surface nothing has used for a while gives its storage back and keeps its exact pixels here, compressed,
    // until it is used again.
    std::vector<uint8_t> evicted;
    Ink ink;

    // Last in-place absolute-hue filter, so a repeat on unchanged pixels is skipped.
    bool hsbValid = false;
    uint64_t hsbVersion = 0;
    Rect hsbRect;
    int hsbHue = 0;

    size_t Bytes() const {
        return static_cast<size_t>(w) * static_cast<size_t>(h) * (coverage ? (external || greyAlpha ? 2 : 1) : 4);
    }
};

struct Image {
    Texture* tex = nullptr;
    Rect r;
    uint32_t load = 0; // the load (or surface) it comes from; derived images share their source's
};

struct Vertex {
    float x, y, u, v;
    uint16_t c0, c1, c2, c3; // clamp rectangle u0 v0 u1 v1 (normalised)
    uint8_t r, g, b, opaque; // colour multiplier; opaque 255 = ignore texel alpha
    // Blend strength 0..1 and storage kind of the texture: per quad, so quads of different strengths or kinds share
    // a draw call (set by SubmitQuad).
    float param, fmt;
};
static_assert(sizeof(Vertex) == 36);

// Blend equations the sprite batch can run.
// Max keeps the larger of source and target in every channel (glyph coverage masks).
enum class BlendKind : uint8_t { Normal = 0, Add = 1, Mul = 2, AddBright = 3, Max = 4 };

struct Target {
    int handle = kBackScreen;
    Texture* tex = nullptr;
    Rect r;
};

struct State {
    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool videoSubsystem = false; // we hold a reference on SDL's video subsystem
    bool gl = false;             // GL context live and the back end built

    HandleTable<Image> images{HandleKind::Image};
    std::vector<std::unique_ptr<Texture>> textures; // every texture we own; index = (id & 0xFFFFF) - 1
    std::vector<uint32_t> textureGen;
    std::vector<uint32_t> freeTextureSlots;
    std::unordered_map<std::string, std::vector<Texture*>> pristineByKey;
    size_t idleBytes = 0;
    uint64_t tick = 0;
    uint64_t frame = 0;      // frames ended
    uint64_t sceneFrame = 0; // first frame of the current scene

    Texture* backScreen = nullptr;
    Target target;

    int blendMode = kBlendNone, blendParam = 255;
    int brightR = 255, brightG = 255, brightB = 255;
    bool bilinear = true;
    bool coverageMask = false; // between BeginCoverageMask and EndCoverageMask
    bool shortcuts = true;     // off only in tests comparing with the plain path
};

// Inline: every draw asks for it several times.
inline State& S() {
    static State state;
    return state;
}

// True when draws must reach the GPU (context live, raster mode).
inline bool Raster() {
    return S().gl && !GetSettings().noRaster;
}

// ---- textures (textures.cpp) ----
Texture* NewTexture(int w, int h, Fmt fmt, bool surface);
Texture* TextureById(TextureId id);
void AddUser(Texture* t);
// Drops one user; a texture nobody uses is parked in the idle pool (pristine file images) or destroyed.
void ReleaseUser(Texture* t);
void DestroyTexture(Texture* t);
void DestroyAllTextures();
// Marks the texture written: no longer equal to its file, cached filter results void, its ink unknown.
void MarkWritten(Texture* t);
// The same for writers that keep the texture's ink mask themselves.
void MarkDrawn(Texture* t);
// Gives back the GPU storage of file images whose pixels still equal their file and that nothing has drawn from for
// a while; they are decoded again when next used. Called once a frame.
void ReleaseUnusedFileImages();
// Before texture t gets its storage: when t is large, the surfaces and file images nothing has used for a second
// (or, the first time in a scene, the large ones the scene has not used) give theirs back first (at most once a
// frame).
void MakeRoomFor(const Texture* t);
// A new scene begins at the next frame: the next MakeRoomFor also takes the large textures it has not used.
void NoteSceneBegins();
// Deletes the GL objects of a texture, which then has no storage (gpu_storage.cpp).
void ReleaseStorage(Texture* t);
// Gives a surface's storage back, keeping its pixels compressed until it is used again.
void EvictSurface(Texture* t);
// Uploads an evicted surface's pixels into its new storage; false when they cannot be read.
bool RestoreEvicted(Texture* t, const std::vector<uint8_t>& packed);
// A loaded white picture kept as coverage becomes a full RGBA texture, before anything renders into it, reads it
// back or copies it as bytes (gpu_storage.cpp).
void ExpandCoverage(Texture* t);
// Pool lookup for a file: a live texture to share, else an idle one to take back, else null.
Texture* FindPooled(const std::string& key, const FileStamp& stamp, bool* idle);
void AddToPool(Texture* t);
// Counts an image of the given load on t, or takes one away.
void JoinLoad(Texture* t, uint32_t load);
void LeaveLoad(Texture* t, uint32_t load);
// Before a write through the image: when other loads share its texture, the image's load gets a texture of its own
// (the same pixels, made when first needed), so that the others still see the file.
void Unshare(Image* im);

// ---- GPU back end (gpu*.cpp); every function is a no-op unless Raster() ----
bool GpuInit();
void GpuShutdown();
// Called before a texture is destroyed: flushes a batch that still samples it.
void ForgetTexture(Texture* t);
// Creates the GL texture when missing: cleared (transparent, or opaque black), or decoded from its file.
bool EnsureStorage(Texture* t, const uint8_t* initial = nullptr);
bool EnsureFbo(Texture* t);
void UploadPixels(Texture* t, int x, int y, int w, int h, const uint8_t* rgba, int strideBytes);
// Coverage bytes into a glyph atlas (one byte a texel, rows strideBytes apart); the rectangle becomes the cell.
void UploadCoverage(Texture* t, int x, int y, int w, int h, const uint8_t* coverage, int strideBytes);
void SetTarget(const Target& t);
void ResetTargetToBackScreen();
// Drops queued quads without drawing them.
void DiscardBatch();
// Blits the back screen, letterboxed, to the window's framebuffer (drawable size dw x dh).
void PresentBackScreen(int dw, int dh);
// Ends a frame's GPU work: it is sent on, and the frame before it must have finished, so the program never runs more
// than one frame ahead of the GPU (a software rasteriser would otherwise queue frame after frame in memory).
void EndFrame();
void ClearTarget();
// Fills the current target with an opaque colour (a filled box over all of it, without the per-pixel work).
void FillTarget(uint8_t r, uint8_t g, uint8_t b);
// Queues a quad (corners TL, TR, BR, BL) sampling tex over the clamp rectangle (texels). `onTexelCentres`: every
// pixel centre of the quad samples a texel centre, where either filter gives that texel.
void SubmitQuad(Texture* tex, const Vertex corners[4], Fmt fmt, bool onTexelCentres);
void SubmitShapeQuad(const float xy[8], uint32_t colour);
void Flush();
// GPU copy of src rect into dst rect (same size: exact; otherwise stretched), converting storage kinds.
void CopyRect(Texture* src, Rect sr, Texture* dst, Rect dr, bool linear);
Texture* AcquireScratch(int w, int h);
void ReleaseScratch(Texture* t);
// Destroys scratch textures no filter has taken for a while (their pixels mean nothing between uses).
void ReleaseIdleScratch(uint64_t unusedFrames);
// Reads back rows top first, 4 bytes a pixel, converted to straight alpha (255 on opaque kinds).
bool ReadRect(Texture* t, Rect r, uint8_t* out);
bool ReadRawRect(Texture* t, Rect r, uint8_t* out);
// The texture of an image handle or of the back screen, and the image's rectangle (texels) on it; no texture for a
// handle that names neither.
struct TextureRegion {
    Texture* tex = nullptr;
    Rect r;
};
TextureRegion ImageRegion(int image);

// Ink masks and plans (ink.cpp).
void InkForget(Texture* t);
// Every cell clear (of zero alpha, or of opaque black).
void InkClearAll(Texture* t, bool onBlack);
// The rectangle (texels) now holds the clear value given.
void InkClearRect(Texture* t, Rect r, bool onBlack);
// The rectangle (texels) may now hold ink.
void InkMark(Texture* t, Rect r);
// Whether texels x0..x1, y0..y1 (inclusive) may hold ink.
bool InkAny(const Texture* t, int x0, int y0, int x1, int y1);
// The mask of a picture from its decoded pixels (straight RGBA): ink where alpha is not zero.
void InkFromAlpha(Texture* t, const uint8_t* rgba);
// dst's rectangle dr received src's rectangle sr (stretched when sizes differ).
void InkCopy(const Texture* src, Rect sr, Texture* dst, Rect dr);
// Marks where the plan drew (cell by cell) as ink of t, the plan's pixel (0, 0) at texel (ox, oy).
void InkMarkPlan(Texture* t, const Plan& p, int ox, int oy);
// Whether a quad drawn with these states leaves the target as it is, whatever it samples.
bool QuadAddsNothing(const Vertex& v, BlendKind kind, bool opaqueTarget);
// Whether a quad drawn with these states leaves the target as it is wherever it samples only clear texels.
bool QuadLeavesClearAlone(const Vertex& v, const Texture* sampled, BlendKind kind, bool opaqueTarget);
// Plan of a batch of quads sampling `sampled` on a w x h target: the cells their inked texels reach.
void PlanBatch(Plan& p, const Vertex* verts, size_t quads, const Texture* sampled, int w, int h, BlendKind kind,
               bool opaqueTarget);
// The largest rectangle (target pixels, on the plan's cells) where every quad of the batch that reaches it samples only
// opaque white texels, so that the program for large shapes draws it as the sprite program would; false when it is
// smaller than minPixels. Needs every quad's corners of one colour. `work` is working storage.
bool PlanWhiteRect(Plan& work, const Vertex* verts, size_t quads, const Texture* sampled, int w, int h, BlendKind kind,
                   bool opaqueTarget, int64_t minPixels, Rect* out);
// The largest rectangle (target pixels) that quad q, drawn with normal blending at full strength, covers with output
// alpha 1 (opaque texels, or texel alpha ignored): there it leaves what it samples whatever the target held, so draws
// before it are not seen. Only for upright rectangles. `work` is working storage.
bool PlanOpaqueRect(Plan& work, const Vertex* q, const Texture* sampled, int w, int h, Rect* out);
// What drawing the quads over the plan costs the rasteriser, in pixels: what each quad's box covers of each of the
// plan's rectangles (or of its box), and what each rectangle's draw costs besides.
int64_t PlanCost(const Plan& p, const Vertex* verts, size_t quads);
// Plan of drawing both a's and b's draws at once on a w x h target: the cells either may change.
void UnitePlans(Plan& out, const Plan& a, const Plan& b, int w, int h);
// Plan of a pass over base rectangle br (base-local pixels) that leaves the base as it is wherever the layer,
// stretched from lr over it, is clear.
void PlanLayerPass(Plan& p, Rect br, const Texture* layer, Rect lr);

// Filters (gpu_passes.cpp).
void GaussPass(Texture* src, Rect sr, Texture* dst, Rect dr, double sigma);
// The blur, then dst's alpha replaced by the mask's (stretched from mr over dr when sizes differ), both over the
// cells where the mask holds ink alone, dst cleared elsewhere. False, with nothing done, where that cannot give the
// same pixels as the two passes.
bool GaussMaskedPass(Texture* src, Rect sr, Texture* dst, Rect dr, double sigma, Texture* mask, Rect mr);
void DodgePass(Texture* base, Rect br, Texture* layer, Rect lr, int ratio);
void ReplaceAlphaPass(Texture* dst, Rect dr, Texture* src, Rect sr, int ratio);
void HsbPass(Texture* t, Rect r, bool absolute, int hue, int sat, int bright);

// Colour multiplier of the global state times an 0xRRGGBB colour.
void MultiplierTimes(uint32_t colour, uint8_t* r, uint8_t* g, uint8_t* b);
BlendKind CurrentBlendKind();
// Effective 0..255 strength of the current blend state (the none mode always 255).
int CurrentBlendParam();

} // namespace plat::detail::render
