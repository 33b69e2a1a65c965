// Scripted buttons and heard sounds for tests that step a scene's update frame by frame.
#pragma once

#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <gtest/gtest.h>

#include <span>

namespace testsupport {

// Makes `button` (0: none) the only triggered button of the next update.
inline void TriggerOnly(CGameSystem& sys, int button) {
    for (int& t : sys.triggered)
        t = 0;
    if (button == 0) return;
    for (int& t : sys.triggered) {
        t = 1;
        if (sys.IsTriggered(button) != 0) return;
        t = 0;
    }
    ADD_FAILURE() << "no slot for button " << button;
}

// Runs `frame` once with only `button` triggered and the frame counter raised first, as the main loop does; the first
// of `sounds` (system sound ids) that played during it, or `silent`.
template <class Frame>
int StepWithButton(CGameSystem& sys, int button, std::span<const int> sounds, Frame&& frame, int silent = -1) {
    TriggerOnly(sys, button);
    for (int id : sounds)
        plat::StopSound(sys.seHandles[id]);
    sys.frameCounter = AddSaturate(sys.frameCounter, 1);
    frame();
    TriggerOnly(sys, 0);
    for (int id : sounds)
        if (plat::IsSoundPlaying(sys.seHandles[id])) return id;
    return silent;
}

} // namespace testsupport
