// The program's life: start-up, the frame loop and exit, shared by the game executable and the headless driver.
#pragma once

#include <string>

namespace app {

struct World;

// Hooks through which the headless driver watches and steers a run. The game itself passes none.
class FrameHooks {
public:
    virtual ~FrameHooks() = default;
    // Once the game objects exist and the options are loaded, before the first frame (test scenarios).
    virtual void AfterSetup(World& world) { (void)world; }
    // Before the frame's updates (scripted input for this frame).
    virtual void BeforeFrame(int frame) { (void)frame; }
    // After everything of the frame is drawn, before it is presented (screenshots).
    virtual void AfterDraw(int frame) { (void)frame; }
    // True to end the run after this frame.
    virtual bool StopAfter(int frame) {
        (void)frame;
        return false;
    }
    // After the last frame, while the game objects still exist (state dumps).
    virtual void BeforeExit() {}
    // Drawn instead of the game's scenes (galleries); false leaves the game running.
    virtual bool DrawOverride(int frame) {
        (void)frame;
        return false;
    }
};

// Runs the program. Returns 0 after a normal exit, -1 when the platform fails to start.
int RunGame(FrameHooks* hooks);

// The game objects of the running loop; null outside it.
const World* CurrentWorld();

// The frame number of the running loop (1 on the first frame); 0 before the loop starts.
int CurrentFrame();

} // namespace app
