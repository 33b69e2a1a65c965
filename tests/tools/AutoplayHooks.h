// Frame hooks that press, before every frame, the buttons the driver's autoplay chooses; a test adds its own set-up
// and stop condition.
#pragma once

#include "app/Game.h"
#include "app/World.h"
#include "platform/plat.h"
#include "tools/headless/Autoplay.h"

#include <cstdint>

namespace testsupport {

class AutoplayHooks : public app::FrameHooks {
public:
    void BeforeFrame(int frame) override {
        (void)frame;
        uint8_t keys[256] = {};
        if (const app::World* world = app::CurrentWorld()) autoplay_.Decide(*world, keys);
        plat::SetScriptedKeys(keys, 0);
    }

private:
    headless::Autoplay autoplay_;
};

} // namespace testsupport
