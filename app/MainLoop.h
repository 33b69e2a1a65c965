// One frame of the game loop and the start-up decisions, separated from the entry so tests can drive them.
#pragma once

#include <string_view>

namespace app {

struct World;

// The first bytes of the options file as the entry reads them before the platform starts. Each byte is 0..255,
// or -1 where the file ended before it (an empty file gives byte0 = -1); a missing file gives four zeros.
struct OptionsHead {
    int bytes[4] = {0, 0, 0, 0};
    bool opened = false;
    int language = -1; // the fifth big-endian value from offset 100 (-1 when absent or out of range)
};
OptionsHead ReadOptionsHead(std::string_view path);

// Window-size rate for a row of the window table and the monitor size (0 x 0 when unknown).
double ComputeWindowRate(int row, int monitorWidth, int monitorHeight);

// Language at start-up from the options head and the user's interface language identifier: the saved one, else
// (first start, or options without a language they could have saved) the user's.
int ChooseLanguage(const OptionsHead& head, int userLanguageId);

// Whether presentation waits for vertical sync: any byte 3 but 0, so also a file that ends before it.
bool WaitsForVSync(const OptionsHead& head);

// Scene dispatch by scene number (step 4 of the frame). Returns false for SCENE_QUIT (leave the loop).
bool UpdateScene(World& world);
// The current event's frame and the handling of its result (step 5).
void UpdateEvent(World& world);
// Particles, popup texts and the screen transition over everything (steps 6 to 8).
void DrawOverlays(World& world);

} // namespace app
