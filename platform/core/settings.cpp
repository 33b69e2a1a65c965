// Start-up settings, test modes, draw log and statistics.
#include "platform/internal/state.h"

#include <malloc.h>

#include <utility>

namespace plat {
namespace detail {

namespace {
std::vector<DrawLogEntry>& Log() {
    static std::vector<DrawLogEntry> log;
    return log;
}
} // namespace

Settings::Settings() = default;

void AppendDrawLog(DrawLogEntry&& entry) {
    Log().push_back(std::move(entry));
}

} // namespace detail

using detail::GetSettings;

void SetWindowTitle(std::string_view utf8) {
    GetSettings().windowTitle = std::string(utf8);
}
void SetWindowClassName(std::string_view utf8) {
    GetSettings().windowClassName = std::string(utf8);
}
void SetWindowed(bool windowed) {
    GetSettings().windowed = windowed;
}
void SetScreenMode(int width, int height, int colourBits, int refreshRate) {
    auto& s = GetSettings();
    s.screenWidth = width;
    s.screenHeight = height;
    s.colourBits = colourBits;
    s.refreshRate = refreshRate;
}
void SetWindowRate(double rate) {
    GetSettings().windowRate = rate > 0 ? rate : 1.0;
}
void SetUseDirectInput(bool on) {
    GetSettings().useDirectInput = on;
}
void SetRunInBackground(bool on) {
    GetSettings().runInBackground = on;
}
void SetFontCreationParam(int value) {
    GetSettings().fontCreationParam = value;
}
void SetArchiveKey(std::string_view key) {
    GetSettings().archiveKey = std::string(key);
}
void SetWaitVSync(bool on) {
    GetSettings().waitVSync = on;
}
void SetRendererFlag(int value) {
    GetSettings().rendererFlag = value;
}
void SetDisplayIndex(int index) {
    GetSettings().displayIndex = index;
}
void SetLogFile(bool on) {
    GetSettings().logFile = on;
}

void SetSoundStreamFromFile(bool on) {
    GetSettings().soundStreamFromFile = on;
}
void SetCreateSoundPitch(int cents) {
    GetSettings().createSoundPitchCents = cents;
}

void SetHeadless(bool on) {
    GetSettings().headless = on;
}
bool IsHeadless() {
    return GetSettings().headless;
}
void SetNoRaster(bool on) {
    GetSettings().noRaster = on;
    if (!on && GetSettings().initialised) detail::VideoStartRaster();
}
bool IsNoRaster() {
    return GetSettings().noRaster;
}

void EnableDrawLog(bool on) {
    GetSettings().drawLog = on;
}
const std::vector<DrawLogEntry>& GetDrawLog() {
    return detail::Log();
}
void ClearDrawLog() {
    detail::Log().clear();
}

Stats GetStats() {
    return detail::MutableStats();
}

bool IsInitialised() {
    return GetSettings().initialised;
}

int Init() {
    auto& s = GetSettings();
    if (s.initialised) return 0;
    // Pixel storage of the software renderer and decoded images come and go in blocks of megabytes; served from
    // their own mappings, their memory goes back to the system when freed instead of staying in a fragmented heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // The software rasteriser takes and frees a few megabytes of smaller blocks on every batch it draws. A fixed mmap
    // threshold also fixes the trim threshold at its 128 KB default, so each batch gave its heap top back to the
    // system and the next faulted it in again; frames of many draws (a spell's particles) lost up to two thirds of
    // their time to it. 4 MB covered the largest batches seen; twice that leaves room.
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    if (!detail::VideoInit()) {
        detail::VideoShutdown();
        return -1;
    }
    if (!detail::TextInit()) {
        detail::TextShutdown();
        detail::VideoShutdown();
        return -1;
    }
    if (!detail::RandomSeeded()) detail::SeedRandomFromClock();
    // Sound is optional: a machine without an audio device still runs the game silently.
    detail::AudioInit();
    s.initialised = true;
    return 0;
}

void Shutdown() {
    auto& s = GetSettings();
    if (!s.initialised) return;
    detail::InputShutdown();
    detail::AudioShutdown();
    detail::TextShutdown();
    detail::VideoShutdown();
    s.initialised = false;
}

void SetWindowMode(bool windowed) {
    GetSettings().windowed = windowed;
    if (GetSettings().initialised) detail::VideoSetWindowMode(windowed);
}

} // namespace plat
