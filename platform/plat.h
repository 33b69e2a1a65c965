// The platform layer: window, drawing, text, sound, input, time, random and files.
//
// Free functions on integer handles. Conventions every caller relies on:
//  - A failed load returns -1 (kFail); 0 (kNone) means "not loaded". A live resource never gets either.
//  - Drawing, playing, sizing or releasing -1, 0, a handle of another kind or a released (stale) handle does
//    nothing; a size query on such a handle writes nothing.
//  - Blend mode, blend parameter and colour multiplier are global state, clamped to 0..255 by their setters.
//  - Game code never includes SDL, OpenGL, FreeType or codec headers: everything goes through this file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

constexpr int kFail = -1;
constexpr int kNone = 0;
// Draw target meaning "the 1920x1080 back screen".
constexpr int kBackScreen = -2;

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// ---------------------------------------------------------------------------------------------------------------
// Start-up settings. Call before Init(); later calls are stored but have no effect unless noted.

void SetWindowTitle(std::string_view utf8);
void SetWindowClassName(std::string_view utf8);
void SetWindowed(bool windowed);
void SetScreenMode(int width, int height, int colourBits, int refreshRate);
// Window size = logical screen x rate; a rate <= 0 means 1.0.
void SetWindowRate(double rate);
void SetUseDirectInput(bool on);
void SetRunInBackground(bool on);
void SetFontCreationParam(int value);
// Key of the original content archives. Only loose files are read; the key is kept as a setting.
void SetArchiveKey(std::string_view key);
void SetWaitVSync(bool on);
void SetRendererFlag(int value);
// Number of displays (initialises the video subsystem on first use); 0 when unknown.
int GetDisplayCount();
// Negative index: the display under the mouse cursor.
void SetDisplayIndex(int index);
void SetLogFile(bool on);

// 0 on success, -1 on failure (nothing else works then).
int Init();
// Releases every resource. Harmless to call twice; releases made afterwards do nothing.
void Shutdown();
bool IsInitialised();
// Pumps window events. 0 to go on, -1 when the window was closed.
int ProcessMessages();
// At run time: true for a window, false for full screen.
void SetWindowMode(bool windowed);

// ---------------------------------------------------------------------------------------------------------------
// Operating-system queries.

// Size of the monitor the window opens on; false (and nothing written) when unknown.
bool GetMonitorSize(int* width, int* height);
// Windows-style language identifier of the user's interface language taken from the locale:
// 0x409 for en_US and for the C locale (C, POSIX, or no locale set), 0x411 for ja_JP, other languages an approximate
// identifier, 0 when unknown.
int GetUserLanguageId();

// ---------------------------------------------------------------------------------------------------------------
// Time. Under the virtual clock (test mode) waits advance time instantly and are counted.

int64_t GetMicroTime();
int GetMilliTime();
// Blocks the program for ms milliseconds (0 or less returns at once).
void WaitMs(int ms);
// Holds the frame: returns once periodMicro microseconds have passed since frameStartMicro.
void WaitFrameEnd(int64_t frameStartMicro, int periodMicro);

// ---------------------------------------------------------------------------------------------------------------
// Random integers: floor(u * (n + 1) / 2^32) as a signed 64-bit product for a uniform 32-bit u, so 0..n for
// n >= 0, 0 for n == 0 or -1, n+1..0 for negative n. Every call consumes one draw.

int Rand(int n);
void SeedRand(uint32_t seed);

// Draw log for tests: while armed, every Rand call is counted and the first `capacity` of them are recorded as
// (bound, result) in draw order. Arming clears the count and the log and reserves the log's room, so recording never
// allocates; unarmed, a draw pays one branch. Disarming keeps the count and the log for reading.
struct RandDraw {
    int bound;
    int result;
    bool operator==(const RandDraw&) const = default;
};
void ArmRandLog(size_t capacity);
void DisarmRandLog();
int64_t RandDrawCount();
const std::vector<RandDraw>& GetRandLog();

// ---------------------------------------------------------------------------------------------------------------
// Images. Formats are detected from the file's bytes. Paths: see ResolvePath. A load reads the file's header (and
// checks the rest of the file when rasterising); the pixels are decoded on the first draw or pixel access.

int LoadImage(std::string_view path);
// Cuts the file into count cells of cellW x cellH, cols across, rows down, row by row. Writes count handles into
// handles (all -1 on failure). Returns 0 or -1.
int LoadDivImage(std::string_view path, int count, int cols, int rows, int cellW, int cellH, int* handles);
// A new handle for a rectangle of src that shares its pixels.
int DerivedImage(int x, int y, int width, int height, int src);
// 0 and the size, or -1 with nothing written.
int GetImageSize(int image, int* width, int* height);
int DeleteImage(int image);
// A drawable image (draw target / capture surface). Storage is made on first use, so creating one is cheap.
int MakeScreen(int width, int height, bool alpha);
// kBackScreen or a MakeScreen image. An invalid target selects nothing (returns -1).
int SetDrawTarget(int image);
int GetDrawTarget();
// Whether every pixel of the current draw target is known to hold its clear value (opaque black on the back screen
// and surfaces without alpha, transparent black on the others), as after a clear with nothing drawn since; false when
// not rasterising or not known.
bool IsDrawTargetClear();
// A number that changes whenever the image's pixels may have changed (0 for a bad handle), so that what was drawn
// from them can be kept until they change.
uint64_t GetImageVersion(int image);
// Scaled and rotated draws use bilinear (true) or nearest (false) filtering.
void SetDrawFilterBilinear(bool bilinear);
// Runs the blur once on small surfaces of its own, so that the renderer has prepared it before the first scene that
// blurs. Nothing drawn, logged or counted elsewhere changes; nothing happens when not rasterising.
void WarmUpDrawing();
// Drops this process's resident pages of read-only mappings of regular files that hold nothing but the files'
// bytes (code that start-up ran once, such as the shader compiler's, and any other library's); they come back from
// the page cache when touched again. For start-up, while no other thread loads or unloads libraries (a range
// unmapped and reused between reading the mapping list and dropping it would lose its contents). Returns the bytes
// of mappings released.
size_t ReleaseCodePages();
// A new scene begins: the first large picture or surface it makes storage for has every picture and surface that the
// new scene has not used yet give its storage back first (they come back, pixels and all, when next used), so that
// the scene left behind and the one entered do not fill memory together.
void BeginScene();

// Blend modes.
constexpr int kBlendNone = 0;       // param ignored; with trans the image's alpha still applies
constexpr int kBlendAlpha = 1;      // dst = src*a + dst*(1-a), a = pixel alpha * param/255
constexpr int kBlendAdd = 2;        // dst = dst + src*a
constexpr int kBlendMul = 11;       // dst = dst * lerp(1, src, a)
constexpr int kBlendAddBright = 13; // dst = dst + 2*src*a (additive at double strength)

void SetDrawBlendMode(int mode, int param);
void GetDrawBlendMode(int* mode, int* param);
// Colour multiplier for everything drawn later (images, text, boxes, lines); alpha unchanged.
void SetDrawBright(int r, int g, int b);
void GetDrawBright(int* r, int* g, int* b);

// 0x00RRGGBB.
constexpr uint32_t GetColour(int r, int g, int b) {
    auto c = [](int v) { return static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

// Clears the current draw target (black; transparent black on surfaces with alpha).
void ClearDrawScreen();
// Presents the back screen scaled to the window (waits for vertical sync when set).
void ScreenFlip();

// trans: draw with the image's alpha (true) or opaque (false).
int DrawGraph(int x, int y, int image, bool trans);
// Stretched to (x1,y1)-(x2,y2); mirrored when x2 < x1 (and flipped when y2 < y1).
int DrawExtendGraph(int x1, int y1, int x2, int y2, int image, bool trans);
// Centred on (x,y), scaled, rotated clockwise by angle radians, mirrored left-right when turn.
int DrawRotaGraph(int x, int y, double scale, double angle, int image, bool trans, bool turn);
// On a free quadrilateral: corners top-left, top-right, bottom-right, bottom-left of the image.
int DrawModiGraph(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image, bool trans);
// The (srcX,srcY,w,h) part of the image at (x,y).
int DrawRectGraph(int x, int y, int srcX, int srcY, int width, int height, int image, bool trans, bool turn);
// The (srcX,srcY,srcW,srcH) part of the image stretched to (x1,y1)-(x2,y2).
int DrawRectExtendGraph(int x1, int y1, int x2, int y2, int srcX, int srcY, int srcW, int srcH, int image, bool trans);
// Rectangle with corners (x1,y1) and (x2,y2), x2/y2 exclusive.
int DrawBox(int x1, int y1, int x2, int y2, uint32_t colour, bool fill);
int DrawLine(int x1, int y1, int x2, int y2, uint32_t colour, int thickness = 1);
int DrawCircle(int x, int y, int radius, uint32_t colour, bool fill);

// Copies (x1,y1)-(x2,y2) of the current draw target into image at (0,0). Surfaces without alpha get opaque alpha.
int GetDrawScreenGraph(int x1, int y1, int x2, int y2, int image);

// Image filters, on the GPU. Both images may be the same handle.
// Gauss blur of src into dst (stretched when sizes differ). The standard deviation is
// sqrt(pixelWidth * strength) / 8 pixels, at most 64 (so (8,128) ~ 4 px, (8,1600) ~ 14 px, (32,8000) ~ 63 px);
// strength <= 0 copies.
int FilterGauss(int src, int dst, int pixelWidth, int strength);
// Hue/saturation/brightness in place. absoluteHue: every pixel takes the hue (degrees); otherwise the hue is
// rotated by it. saturation and bright are -255..255 offsets (0 = unchanged).
int FilterHsb(int image, bool absoluteHue, int hue, int saturation, int bright);
// base := colour dodge of layer into base, mixed by the layer's alpha x ratio/255; base alpha kept. Either may be
// kBackScreen.
int BlendDodge(int base, int layer, int ratio);
// dst alpha := mix(dst alpha, alphaSrc alpha, ratio/255); rgb of dst kept. alphaSrc is stretched over dst.
int BlendReplaceAlpha(int dst, int alphaSrc, int ratio);
// FilterGauss(src, dst, pixelWidth, strength), then BlendReplaceAlpha(dst, alphaMask, 255), with the same pixels and
// log entries; where the mask is clear nothing is blurred (it ends transparent there anyway).
int FilterGaussMasked(int src, int dst, int pixelWidth, int strength, int alphaMask);

// ---------------------------------------------------------------------------------------------------------------
// CPU-side images (RGBA, straight alpha).

int MakeCpuImage(int width, int height);
int DeleteCpuImage(int cpuImage);
int FillCpuImage(int cpuImage, int r, int g, int b, int a);
// Copies a CPU image into an image of at least its size (top-left aligned).
int UploadCpuImage(int cpuImage, int image);
// Reads pixel (x,y): 0 and rgba, or -1.
int GetCpuImagePixel(int cpuImage, int x, int y, uint8_t rgba[4]);

// ---------------------------------------------------------------------------------------------------------------
// Fonts and text. Text is UTF-16; texts are always drawn literally (never as a format).

// Registers a font file; its family name (and file name stem) can then be passed to CreateFont. 0 or -1.
int AddFontFile(std::string_view path);
constexpr int kFontTypeNormal = 0;
constexpr int kFontTypeEdge = 1;    // hard edge, no anti-aliasing
constexpr int kFontTypeAa = 18;     // anti-aliased
constexpr int kFontTypeAaEdge = 19; // anti-aliased with edge
// A face that is neither registered nor installed falls back to a CJK-capable system font, so text always shows.
int CreateFont(std::u16string_view face, int size, int thickness, int fontType, int edgeSize, bool italic = false);
int DeleteFont(int font);
// Extra pixels between letters (negative = tighter).
int SetFontSpacing(int font, int pixels);
int GetFontSize(int font);

constexpr uint32_t kDefaultEdgeColour = 0x000000;
int DrawString(int x, int y, std::u16string_view text, uint32_t colour, int font,
               uint32_t edgeColour = kDefaultEdgeColour);
// Characters advance downward from (x,y) by their widths. Full-width characters stand upright; Latin letters and
// digits lie turned a quarter clockwise in a band from x to x plus the font's line height; full-width marks drawn
// along a line (the long vowel mark, brackets, ...) turn in the square an upright character fills.
int DrawStringVertical(int x, int y, std::u16string_view text, uint32_t colour, int font,
                       uint32_t edgeColour = kDefaultEdgeColour);
// Rotated clockwise by angle radians about the start point (x,y), scale 1.
int DrawStringRotated(int x, int y, double angle, std::u16string_view text, uint32_t colour, int font,
                      uint32_t edgeColour = kDefaultEdgeColour);
// Scaled about (x,y).
int DrawStringScaled(int x, int y, double scaleX, double scaleY, std::u16string_view text, uint32_t colour, int font,
                     uint32_t edgeColour = kDefaultEdgeColour);
// Width in pixels (letter spacing included); 0 for an invalid font.
int GetStringWidth(std::u16string_view text, int font);
// Renders the text at (x,y) of the CPU images: glyph bodies into bodyImage (white x coverage), glyph edges into
// edgeImage (white x coverage; stays untouched for fonts without edge). Either image may be 0.
int DrawStringToCpuImages(int x, int y, std::u16string_view text, int font, int bodyImage, int edgeImage);
// The same on the GPU, into drawable images with alpha (MakeScreen): each image is cleared to transparent and takes
// the glyph bodies (or edges) as white x coverage, larger value where glyphs overlap: the pixels that uploading
// cleared CPU images after DrawStringToCpuImages gives, without their CPU work. The edge image stays clear for fonts
// without edge. Not a draw: not logged, and the draw target and blend state stay as they are. Either image may be 0.
int DrawStringToImages(int x, int y, std::u16string_view text, int font, int bodyImage, int edgeImage);

// ---------------------------------------------------------------------------------------------------------------
// Sound. WAV, Ogg Vorbis and MP3, detected from the file's bytes.

// Sounds created from now on stream from their files (long ones; short ones may be decoded whole).
void SetSoundStreamFromFile(bool on);
// Pitch in cents for sounds created from now on (0 = natural).
void SetCreateSoundPitch(int cents);
// buffers: how many plays of the handle may overlap (each play takes the next buffer and restarts it).
int LoadSound(std::string_view path, int buffers);
int DeleteSound(int sound);
// 0..255 (clamped).
int SetSoundVolume(int sound, int volume);
constexpr int kPlayOnce = 1;
constexpr int kPlayLoop = 3;
int PlaySound(int sound, int playType, bool fromStart = true);
int StopSound(int sound);
// 1 playing, 0 not, -1 invalid.
int IsSoundPlaying(int sound);

// ---------------------------------------------------------------------------------------------------------------
// Input. Keys are PC set-1 scan codes with 0x80 added for extended keys (arrows 200/208/203/205, Return 28,
// keypad Enter 156, Escape 1, ...).

int KeyDown(int scanCode);
// 256 bytes, 1 where the key is down.
void GetKeyStates(uint8_t states[256]);
// Joypad state word: 1 down, 2 left, 4 right, 8 up, bit 4+k = button k+1.
uint32_t GetJoypadState(int pad);
int GetJoypadCount();

// ---------------------------------------------------------------------------------------------------------------
// Files. Paths are relative to the working directory. '\' reads as '/'; doubled slashes are kept harmless; when
// the exact path is missing, a case-insensitive match in the same folder is used.

std::string ResolvePath(std::string_view path);
bool FileExists(std::string_view path);
bool IsDirectory(std::string_view path);
// Whether path is a folder with nothing in it.
bool IsEmptyDirectory(std::string_view path);
// Whether anything is at path: a file, a folder, a pipe, a device.
bool PathExists(std::string_view path);
// Whole file into out. False (out empty) when missing, unreadable or larger than maxBytes.
bool ReadFile(std::string_view path, std::vector<uint8_t>& out, size_t maxBytes);
// The first maxBytes bytes of a file, all of a shorter one. False (out empty) when missing or unreadable.
bool ReadFileHead(std::string_view path, std::vector<uint8_t>& out, size_t maxBytes);
// Writes a temporary file beside the target, flushes it and renames it over the target. False on any failure
// (the old file then stays as it was).
bool WriteFileAtomic(std::string_view path, const void* data, size_t size);
// Creates or truncates a file and writes it whole, without a temporary and without flushing: for files in a folder
// that is swapped in by rename once all of them are written and flushed. False on any failure (the file may then be
// partial).
bool WriteNewFile(std::string_view path, const void* data, size_t size);
// Flushes every file written so far on the working directory's filesystem (one sync for a set of files).
bool SyncWrites();
// Flushes a folder's entries (after renames in it).
bool SyncFolder(std::string_view path);
// rename(2) of a file or a folder; an existing file or empty folder at `to` is replaced. `to` keeps its name as
// written (in its folder as found): an entry spelled otherwise beside it is not replaced.
bool RenamePath(std::string_view from, std::string_view to);
// Removes a file, or a folder with everything beneath it; true when nothing is left at path (missing included).
bool RemovePath(std::string_view path);
// Creates one directory; true when it exists afterwards.
bool MakeDirectory(std::string_view path);

// Test tooling: called before every operation above that changes the disk (opening a file for writing or making a
// folder, each write, each rename, each flush) with the path it concerns. A positive result fails the operation
// with that errno (a failed write stores half its bytes first, as a full disk does); a negative one skips a flush as
// if it had succeeded (tests need no durability). Null (the default) disarms it.
enum class FileOp { Open, Write, Rename, Flush };
using FileOpHook = int (*)(FileOp op, std::string_view path, void* context);
void SetFileOpHook(FileOpHook hook, void* context);

// Called when LoadImage, LoadDivImage, LoadSound or AddFontFile fails on its file, and when an image's pixels fail to
// decode on first use: the path as the caller gave it (relative to the working directory for a deferred decode), and
// whether no readable file was there, the file could not be decoded, (LoadDivImage) the image is smaller than the
// cells asked of it, or (LoadSound) the file ends inside the samples its header announces, which then play as far as
// they go. Null (the default) disarms it.
enum class LoadFailure { Missing, Undecodable, SmallerThanCells, CutShort };
using LoadFailureHook = void (*)(std::string_view path, LoadFailure why, void* context);
void SetLoadFailureHook(LoadFailureHook hook, void* context);

// ---------------------------------------------------------------------------------------------------------------
// Test and benchmark modes. Chosen by the driver or a test fixture, never by the game.

// No window (offscreen video) and dummy audio. Before Init().
void SetHeadless(bool on);
bool IsHeadless();
// Time advances only through waits and frame ends; GetMicroTime starts at 0.
void SetVirtualClock(bool on);
// Draw calls are validated, logged and counted but not rasterised. Started in this mode, the platform makes no
// window or GL context until rasterising is switched on.
void SetNoRaster(bool on);
bool IsNoRaster();

// Scripted input replaces the keyboard and joypad: the state stays until the next call.
void SetScriptedInput(bool on);
void SetScriptedKeys(const uint8_t states[256], uint32_t joypad);

struct DrawLogEntry {
    std::string op; // "DrawGraph", "DrawBox", "DrawString", "GetDrawScreenGraph", "FilterGauss", ...
    int target = 0; // draw target at the time of the call (kBackScreen or an image)
    int image = 0;  // image or font handle used
    int blendMode = 0, blendParam = 0;
    int r = 255, g = 255, b = 255;
    std::vector<int> ints; // the call's integer arguments in order
    std::vector<double> reals;
    std::u16string text;
};
void EnableDrawLog(bool on);
const std::vector<DrawLogEntry>& GetDrawLog();
void ClearDrawLog();

struct Stats {
    int64_t drawCalls = 0;   // draw operations accepted
    int64_t batches = 0;     // GPU batches flushed
    int64_t waitMsTotal = 0; // milliseconds requested through WaitMs
    int64_t waitCalls = 0;
    int64_t frames = 0; // ScreenFlip calls
    int64_t liveImages = 0, liveSounds = 0, liveFonts = 0;
};
Stats GetStats();

// Back screen to a PNG file (1920x1080). False on failure or in no-raster mode.
bool SaveScreenshot(std::string_view path);
// Reads one pixel of an image or of kBackScreen (for tests). 0 and rgba, or -1.
int ReadPixel(int image, int x, int y, uint8_t rgba[4]);

// Sound mixer pump for tests: mixes frames of output into out (interleaved stereo int16) as the device would.
int MixAudioForTest(int16_t* out, int frames);

} // namespace plat
