// Scripted buttons and heard sounds for tests that step a scene's update frame by frame.
#pragma once

#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <utility>

namespace testsupport {

// Makes `buttons` (0 entries ignored) the only triggered buttons of the next update.
inline void TriggerOnly(CGameSystem& sys, std::initializer_list<int> buttons) {
    for (int& t : sys.triggered)
        t = 0;
    for (int button : buttons) {
        if (button == 0 || sys.IsTriggered(button) != 0) continue;
        bool found = false;
        for (int& t : sys.triggered) {
            if (t != 0) continue;
            t = 1;
            if ((found = sys.IsTriggered(button) != 0)) break;
            t = 0;
        }
        if (!found) ADD_FAILURE() << "no slot for button " << button;
    }
}
inline void TriggerOnly(CGameSystem& sys, int button) {
    TriggerOnly(sys, {button});
}

// Runs `frame` once with only `buttons` triggered and the frame counter raised first, as the main loop does; the first
// of `sounds` (system sound ids) that played during it, or `silent`.
template <class Frame>
int StepWithButtons(CGameSystem& sys, std::initializer_list<int> buttons, std::span<const int> sounds, Frame&& frame,
                    int silent = -1) {
    TriggerOnly(sys, buttons);
    for (int id : sounds)
        plat::StopSound(sys.seHandles[id]);
    sys.frameCounter = AddSaturate(sys.frameCounter, 1);
    frame();
    TriggerOnly(sys, 0);
    for (int id : sounds)
        if (plat::IsSoundPlaying(sys.seHandles[id])) return id;
    return silent;
}
template <class Frame>
int StepWithButton(CGameSystem& sys, int button, std::span<const int> sounds, Frame&& frame, int silent = -1) {
    return StepWithButtons(sys, {button}, sounds, std::forward<Frame>(frame), silent);
}

} // namespace testsupport
