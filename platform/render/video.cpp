// Window, GL context, presentation, monitor queries and pixel read-back.
#include "platform/render/png_codec.h"
#include "platform/render/render_internal.h"
#include "platform/render/render_probe.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <link.h>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace plat {
namespace detail {
namespace {

using namespace render;

bool AcquireVideo() {
    State& s = S();
    if (s.videoSubsystem) return true;
    const Settings& cfg = GetSettings();
    // An explicit driver in the environment (e.g. for debugging) wins over the headless default.
    if (cfg.headless && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Older SDL releases read the class name from the environment only; a value already there wins.
    SDL_SetHint("SDL_VIDEO_X11_WMCLASS", cfg.windowClassName.c_str());
    ::setenv("SDL_VIDEO_X11_WMCLASS", cfg.windowClassName.c_str(), 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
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

// Shows finished frames from a thread of its own, with a context of its own on the window: the swap waits for the
// rasteriser and then copies the picture into the window system, and meanwhile the next frame is drawn. The drawing
// context moves to a hidden window of its own. Each frame is copied out of the back screen on the GPU first, so the
// next frame may draw into it at once; the copy is written again only once the last one has been read.
class Presenter {
public:
    // On failure nothing is left and the drawing context is current on the window as before.
    bool Start(SDL_Window* window, SDL_GLContext drawContext, bool vsync) {
        window_ = window;
        drawContext_ = drawContext;
        vsync_ = vsync;
        drawWindow_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (drawWindow_) {
            SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
            context_ = SDL_GL_CreateContext(window_);
            SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
        }
        if (!context_ || SDL_GL_MakeCurrent(drawWindow_, drawContext_) != 0) {
            Discard();
            return false;
        }
        thread_ = std::thread([this] { Run(); });
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return started_; });
        if (running_) return true;
        lock.unlock();
        thread_.join();
        Discard();
        return false;
    }

    bool Running() const { return running_; }

    // Hands the finished back screen over; waits only while the presenting thread still reads the last copy.
    void Present(int dw, int dh) {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return !reading_; });
        lock.unlock();
        GLuint tex = 0;
        int w = 0, h = 0;
        GLsync copied = CopyBackScreenForPresent(&tex, &w, &h);
        if (!copied) return;
        lock.lock();
        job_ = Job{copied, tex, w, h, dw, dh};
        reading_ = true;
        ++posted_;
        lock.unlock();
        wake_.notify_all();
    }

    void Stop() {
        if (!thread_.joinable()) return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        thread_.join();
        running_ = false;
        Discard();
    }

    // For tests: from now on every frame shown is also read back whole.
    void KeepShown() {
        std::lock_guard<std::mutex> lock(mutex_);
        keepShown_ = true;
    }

    // For tests: once every frame handed over is shown, a pixel of the last (rows bottom up).
    bool ShownPixel(int x, int y, uint8_t rgba[4]) {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return shown_ == posted_; });
        if (x < 0 || y < 0 || x >= shownW_ || y >= shownH_) return false;
        const uint8_t* p = &shownPixels_[(static_cast<size_t>(y) * shownW_ + x) * 4];
        std::copy(p, p + 4, rgba);
        return true;
    }

private:
    struct Job {
        GLsync copied = nullptr;
        GLuint tex = 0;
        int w = 0, h = 0, dw = 0, dh = 0;
    };

    void Run() {
        const bool current = SDL_GL_MakeCurrent(window_, context_) == 0;
        if (current) SDL_GL_SetSwapInterval(vsync_ ? 1 : 0);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            started_ = true;
            running_ = current;
        }
        wake_.notify_all();
        if (!current) return;
        GLuint fbo = 0;
        SwapStats stats;
        for (;;) {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || job_.copied; });
            if (!job_.copied) break;
            const Job job = job_;
            const bool keep = keepShown_;
            job_ = Job{};
            lock.unlock();
            glClientWaitSync(job.copied, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
            glDeleteSync(job.copied);
            PresentCopied(job.tex, job.w, job.h, job.dw, job.dh, &fbo);
            std::vector<uint8_t> kept;
            if (keep) {
                kept.resize(static_cast<size_t>(job.dw) * job.dh * 4);
                glReadPixels(0, 0, job.dw, job.dh, GL_RGBA, GL_UNSIGNED_BYTE, kept.data());
            }
            // Read once this context's own work is done; the swap then only shows the window's buffer.
            glFinish();
            lock.lock();
            reading_ = false;
            lock.unlock();
            wake_.notify_all();
            SDL_GL_SwapWindow(window_);
            stats.Swapped();
            lock.lock();
            if (keep) {
                shownPixels_.swap(kept);
                shownW_ = job.dw;
                shownH_ = job.dh;
            }
            ++shown_;
            lock.unlock();
            wake_.notify_all();
        }
        if (fbo) glDeleteFramebuffers(1, &fbo);
        SDL_GL_MakeCurrent(window_, nullptr);
    }

    void Discard() {
        if (context_) SDL_GL_DeleteContext(context_);
        context_ = nullptr;
        SDL_GL_MakeCurrent(window_, drawContext_);
        if (drawWindow_) SDL_DestroyWindow(drawWindow_);
        drawWindow_ = nullptr;
        std::lock_guard<std::mutex> lock(mutex_);
        if (job_.copied) glDeleteSync(job_.copied);
        job_ = Job{};
        reading_ = quit_ = started_ = keepShown_ = false;
        posted_ = shown_ = 0;
        std::vector<uint8_t>().swap(shownPixels_);
        shownW_ = shownH_ = 0;
    }

    SDL_Window* window_ = nullptr;
    SDL_Window* drawWindow_ = nullptr;
    SDL_GLContext drawContext_ = nullptr, context_ = nullptr;
    bool vsync_ = false;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    Job job_;
    bool reading_ = false, quit_ = false, started_ = false, running_ = false, keepShown_ = false;
    uint64_t posted_ = 0, shown_ = 0;
    std::vector<uint8_t> shownPixels_;
    int shownW_ = 0, shownH_ = 0;
};

Presenter presenter;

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
    if (!s.window) return false;
    s.context = SDL_GL_CreateContext(s.window);
    if (!s.context || SDL_GL_MakeCurrent(s.window, static_cast<SDL_GLContext>(s.context)) != 0) return false;
    if (epoxy_gl_version() < 33) return false;
    PinGlLibraries();
    SDL_GL_SetSwapInterval(cfg.waitVSync ? 1 : 0);
    return true;
}

void CloseWindow() {
    State& s = S();
    presenter.Stop();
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
    // Without a presenting thread the frame is shown from this one, as it is drawn.
    if (ok && !GetSettings().headless)
        presenter.Start(s.window, static_cast<SDL_GLContext>(s.context), GetSettings().waitVSync);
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
    // The presenting thread reads the frame's copy until it has stopped.
    presenter.Stop();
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
    if ((!GetSettings().headless && s.window) || presenter.Running()) {
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(s.window, &dw, &dh);
        if (presenter.Running()) {
            presenter.Present(dw, dh);
        } else {
            PresentBackScreen(dw, dh);
            SDL_GL_SwapWindow(s.window);
            static SwapStats stats;
            stats.Swapped();
        }
    }
    EndFrame();
}

int ReadPixel(int image, int x, int y, uint8_t rgba[4]) {
    if (!rgba || !Raster()) return kFail;
    Texture* t = nullptr;
    Rect r;
    if (image == kBackScreen) {
        t = S().backScreen;
        r = Rect{0, 0, kScreenWidth, kScreenHeight};
    } else if (const Image* im = S().images.Get(image)) {
        t = im->tex;
        r = im->r;
    }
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

namespace detail {

bool SetPresentingThread(bool on) {
    State& s = S();
    if (!on) {
        presenter.Stop();
        return true;
    }
    if (!s.gl || !s.window) return false;
    if (!presenter.Running() && !presenter.Start(s.window, static_cast<SDL_GLContext>(s.context), false)) return false;
    presenter.KeepShown();
    return true;
}

bool ReadShownPixel(int x, int y, uint8_t rgba[4]) {
    return presenter.Running() && presenter.ShownPixel(x, y, rgba);
}

} // namespace detail

} // namespace plat
