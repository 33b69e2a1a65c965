// Window, GL context, presentation, monitor queries and pixel read-back.
#include "platform/render/png_codec.h"
#include "platform/render/render_internal.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
namespace detail {
namespace {

using namespace render;

// Why the window could not be opened, on stderr; the first reason only, since a start asks more than once.
void ReportNoWindow(const char* why) {
    static bool reported = false;
    if (reported) return;
    reported = true;
    std::fprintf(stderr, "mirehold: cannot open the window: %s\n", why);
}

bool AcquireVideo() {
    State& s = S();
    // A refusal stands for the process: probing again would only repeat the connection attempts.
    static bool refused = false;
    if (s.videoSubsystem) return true;
    if (refused) return false;
    const Settings& cfg = GetSettings();
    // SDL takes an empty value as none.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool driverAsked = asked && *asked;
    // An explicit driver in the environment (e.g. for debugging) wins over the headless default.
    if (cfg.headless && !driverAsked) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Older SDL releases read the class name from the environment only; a value already there wins.
    SDL_SetHint("SDL_VIDEO_X11_WMCLASS", cfg.windowClassName.c_str());
    ::setenv("SDL_VIDEO_X11_WMCLASS", cfg.windowClassName.c_str(), 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // Counting draws goes on without video; the report waits until rasterising asks for it.
        if (!cfg.noRaster) ReportNoWindow(SDL_GetError());
        return false;
    }
    // Without a display SDL falls back to a driver that shows nothing: the game would run on unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!cfg.headless && !driverAsked && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        refused = true;
        ReportNoWindow("no display (neither DISPLAY nor WAYLAND_DISPLAY names one that answers)");
        return false;
    }
    s.videoSubsystem = true;
    return true;
}

void ReleaseVideo() {
    State& s = S();
    if (!s.videoSubsystem) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    s.videoSubsystem = false;
}

int ChooseDisplay() {
    const int n = SDL_GetNumVideoDisplays();
    if (n <= 0) return 0;
    const int wanted = GetSettings().displayIndex;
    if (wanted >= 0) return wanted < n ? wanted : 0;
    int mx = 0, my = 0;
    SDL_GetGlobalMouseState(&mx, &my);
    const SDL_Point p{mx, my};
    for (int i = 0; i < n; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(i, &r) == 0 && SDL_PointInRect(&p, &r)) return i;
    }
    return 0;
}

// Keeps the GL driver libraries resident after shutdown. Unloaded, their small one-off allocations lose their
// module names, and the leak checker's suppressions for system libraries no longer match them.
void PinGlLibraries() {
    std::vector<std::string> names;
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            for (const char* part : {"_dri.so", "libEGL", "libGLX", "libgallium"})
                if (name.find(part) != std::string_view::npos) {
                    static_cast<std::vector<std::string>*>(out)->emplace_back(name);
                    break;
                }
            return 0;
        },
        &names);
    for (const std::string& name : names)
        if (void* lib = ::dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) ::dlclose(lib);
}

// With MIREHOLD_SWAP_STATS set, every second of presented frames is reported on stderr: the swaps in it and the
// longest time between two of them. Read once; without the variable a swap costs one test.
class SwapStats {
public:
    SwapStats() : on_(std::getenv("MIREHOLD_SWAP_STATS") != nullptr) {}

    void Swapped() {
        if (!on_) return;
        const uint64_t now = SDL_GetPerformanceCounter();
        const uint64_t freq = SDL_GetPerformanceFrequency();
        if (last_ != 0) worst_ = std::max(worst_, now - last_);
        last_ = now;
        if (start_ == 0) start_ = now;
        ++swaps_;
        if (now - start_ < freq) return;
        const double seconds = static_cast<double>(now - start_) / static_cast<double>(freq);
        std::fprintf(stderr, "swaps: %.1f/s, longest gap %.1f ms\n", static_cast<double>(swaps_ - 1) / seconds,
                     static_cast<double>(worst_) * 1000.0 / static_cast<double>(freq));
        start_ = now;
        swaps_ = 1;
        worst_ = 0;
    }

private:
    bool on_;
    uint64_t start_ = 0, last_ = 0, worst_ = 0;
    uint64_t swaps_ = 0;
};

void WindowSize(int* w, int* h) {
    const double rate = GetSettings().windowRate > 0 ? GetSettings().windowRate : 1.0;
    *w = std::max(1, static_cast<int>(std::lround(kScreenWidth * rate)));
    *h = std::max(1, static_cast<int>(std::lround(kScreenHeight * rate)));
}

bool OpenWindow() {
    State& s = S();
    const Settings& cfg = GetSettings();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    int w = 0, h = 0;
    WindowSize(&w, &h);
    // Nothing is ever presented without a window to show, and the frame is drawn into the back screen's own
    // storage: the hidden window's buffers would only hold memory.
    if (cfg.headless) w = h = 16;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (cfg.headless)
        flags |= SDL_WINDOW_HIDDEN;
    else if (!cfg.windowed)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int display = ChooseDisplay();
    s.window = SDL_CreateWindow(cfg.windowTitle.c_str(), static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display)),
                                static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display)), w, h, flags);
    if (!s.window) {
        ReportNoWindow(SDL_GetError());
        return false;
    }
    s.context = SDL_GL_CreateContext(s.window);
    // The GL driver came with the window: kept resident on a failure too (see PinGlLibraries).
    if (!s.context || SDL_GL_MakeCurrent(s.window, static_cast<SDL_GLContext>(s.context)) != 0) {
        ReportNoWindow(SDL_GetError());
        PinGlLibraries();
        return false;
    }
    if (const int version = epoxy_gl_version(); version < 33) {
        char why[96];
        std::snprintf(why, sizeof why, "OpenGL 3.3 or later is needed, the driver gives %d.%d", version / 10,
                      version % 10);
        ReportNoWindow(why);
        PinGlLibraries();
        return false;
    }
    PinGlLibraries();
    SDL_GL_SetSwapInterval(cfg.waitVSync ? 1 : 0);
    return true;
}

void CloseWindow() {
    State& s = S();
    if (s.context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(s.context));
    if (s.window) SDL_DestroyWindow(s.window);
    s.context = nullptr;
    s.window = nullptr;
}

// The window, the GL context and the back end; on failure nothing of them is left.
bool StartGl() {
    State& s = S();
    bool ok = OpenWindow();
    if (ok) {
        s.gl = true;
        ok = GpuInit();
    }
    if (!ok) {
        if (s.gl) GpuShutdown();
        s.gl = false;
        CloseWindow();
    }
    return ok;
}

} // namespace

bool VideoInit() {
    State& s = S();
    s.blendMode = kBlendNone;
    s.blendParam = 255;
    s.brightR = s.brightG = s.brightB = 255;
    s.bilinear = true;
    // Counting draws needs no display either: without one, input simply stays idle.
    if (!AcquireVideo() && !GetSettings().noRaster) return false;
    // Counting draws needs no GPU: the no-raster mode starts without a window or context (and so still runs on a
    // machine without a GPU); they are made when rasterising is switched on.
    if (!GetSettings().noRaster && !StartGl()) return false;
    s.backScreen = NewTexture(kScreenWidth, kScreenHeight, Fmt::Opaque, true);
    if (!s.backScreen) return false;
    s.backScreen->users = 1;
    s.target = Target{kBackScreen, s.backScreen, Rect{0, 0, kScreenWidth, kScreenHeight}};
    return true;
}

void VideoStartRaster() {
    State& s = S();
    if (s.gl || !AcquireVideo()) return;
    // Textures made so far have no storage yet: each is made when first used.
    StartGl();
}

void VideoShutdown() {
    State& s = S();
    DiscardBatch();
    s.images.Clear();
    MutableStats().liveImages = 0;
    DestroyAllTextures();
    if (s.gl) GpuShutdown();
    s.gl = false;
    s.backScreen = nullptr;
    s.target = Target{};
    CloseWindow();
    ReleaseVideo();
}

void VideoSetWindowMode(bool windowed) {
    State& s = S();
    if (!s.window || GetSettings().headless) return;
    SDL_SetWindowFullscreen(s.window, windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (windowed) {
        int w = 0, h = 0;
        WindowSize(&w, &h);
        SDL_SetWindowSize(s.window, w, h);
    }
}

} // namespace detail

using namespace detail;
using namespace detail::render;

int GetDisplayCount() {
    if (!AcquireVideo()) return 0;
    return std::max(0, SDL_GetNumVideoDisplays());
}

bool GetMonitorSize(int* width, int* height) {
    if (!AcquireVideo()) return false;
    const State& s = S();
    const int display = s.window ? SDL_GetWindowDisplayIndex(s.window) : ChooseDisplay();
    SDL_DisplayMode mode;
    if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return false;
    if (width) *width = mode.w;
    if (height) *height = mode.h;
    return true;
}

void ScreenFlip() {
    ++MutableStats().frames;
    if (DrawLogOn()) {
        DrawLogEntry e;
        e.op = "ScreenFlip";
        e.target = S().target.handle;
        GetDrawBlendMode(&e.blendMode, &e.blendParam);
        GetDrawBright(&e.r, &e.g, &e.b);
        AppendDrawLog(std::move(e));
    }
    if (!Raster()) return;
    Flush();
    State& s = S();
    // Without a window nobody sees the frame, but the rasteriser works through it.
    if (!GetSettings().headless && s.window) {
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(s.window, &dw, &dh);
        PresentBackScreen(dw, dh);
        SDL_GL_SwapWindow(s.window);
        static SwapStats stats;
        stats.Swapped();
    }
    EndFrame();
}

int ReadPixel(int image, int x, int y, uint8_t rgba[4]) {
    if (!rgba || !Raster()) return kFail;
    const auto [t, r] = ImageRegion(image);
    if (!t || x < 0 || y < 0 || x >= r.w || y >= r.h) return kFail;
    uint8_t px[4];
    if (!ReadRect(t, Rect{r.x + x, r.y + y, 1, 1}, px)) return kFail;
    for (int i = 0; i < 4; ++i)
        rgba[i] = px[i];
    return 0;
}

bool SaveScreenshot(std::string_view path) {
    if (!Raster() || !S().backScreen) return false;
    std::vector<uint8_t> pixels(static_cast<size_t>(kScreenWidth) * kScreenHeight * 4);
    if (!ReadRect(S().backScreen, Rect{0, 0, kScreenWidth, kScreenHeight}, pixels.data())) return false;
    std::vector<uint8_t> png;
    if (!EncodePng(pixels.data(), kScreenWidth, kScreenHeight, kScreenWidth * 4, false, true, &png)) return false;
    return WriteFileAtomic(path, png.data(), png.size());
}

} // namespace plat
