// State shared by the platform modules (core, render, text, audio). Not for game code.
#pragma once

#include "platform/plat.h"

#include <cstdint>
#include <string>

namespace plat::detail {

struct Settings {
    // Out of line, so that GetSettings, which builds the one instance on first use, is small enough to inline.
    Settings();

    // Start-up settings.
    std::string windowTitle = "Mirehold";
    std::string windowClassName = "Mirehold";
    bool windowed = true;
    int screenWidth = kScreenWidth, screenHeight = kScreenHeight, colourBits = 32, refreshRate = 60;
    double windowRate = 1.0;
    bool useDirectInput = false;
    bool runInBackground = false;
    int fontCreationParam = 0;
    std::string archiveKey;
    bool waitVSync = false;
    int rendererFlag = 0;
    int displayIndex = -1;
    bool logFile = false;

    // Sound creation settings.
    bool soundStreamFromFile = false;
    int createSoundPitchCents = 0;

    // Test modes.
    bool headless = false;
    bool virtualClock = false;
    bool noRaster = false;
    bool scriptedInput = false;
    bool drawLog = false;

    bool initialised = false;
};

// Inline, as MutableStats: every draw asks for both.
inline Settings& GetSettings() {
    static Settings settings;
    return settings;
}

// Module hooks, called by Init()/Shutdown() in core, in this order: video, text, audio (shutdown reversed).
bool VideoInit(); // render module: window, GL context, back screen
void VideoShutdown();
bool TextInit(); // text module: FreeType, fontconfig
void TextShutdown();
bool AudioInit(); // audio module: mixer and device (no device when headless)
void AudioShutdown();
// Render module: rasterising was switched on after a start without it; makes the window and the GL context.
void VideoStartRaster();
// Core input: close joypads (called by Shutdown before the modules).
void InputShutdown();
// Render module: switch window/full screen at run time.
void VideoSetWindowMode(bool windowed);

// Random module: true once SeedRand was called (Init seeds from the clock otherwise).
bool RandomSeeded();
void SeedRandomFromClock();

// Draw log and statistics (core module stores them).
inline bool DrawLogOn() {
    return GetSettings().drawLog;
}
void AppendDrawLog(DrawLogEntry&& entry);
// Hands a failed load to the armed load-failure hook; an absolute path under the working directory is made relative.
void ReportLoadFailure(std::string_view path, LoadFailure why);
// A read-only descriptor of a regular file, its size in *size when asked; -1 for anything else: a pipe or a device
// in the file's place is refused without waiting for it.
int OpenRegularFile(const char* path, int64_t* size);
// What tells a file's contents apart on disk for the caches of loaded files. Its modification time can be set back
// (a copy or an unpacked archive keeps the original's), so the file itself (device and inode) and its status change
// time, which no one can set, are compared as well.
struct FileStamp {
    int64_t size = 0, timeNs = 0, changeNs = 0;
    uint64_t device = 0, inode = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of a regular file; false for anything else or nothing.
bool StampRegularFile(const char* path, FileStamp* stamp);
inline Stats& MutableStats() {
    static Stats stats;
    return stats;
}

} // namespace plat::detail
