#include "app/Game.h"

namespace app {
namespace {
int g_frame = 0;
}
int CurrentFrame() { return g_frame; }
int RunGame(FrameHooks* hooks) {
    (void)hooks;
    return 0;
}
} // namespace app
