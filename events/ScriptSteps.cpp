// The step kinds that recur in the event scripts: dialogue and narration lines that wait for OK, a caption that
// fades in and out, a flash that changes the scene under cover, and an additive fade.
#include "events/CEvent.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>

namespace event_script_steps {

constexpr int kScreenW = 1920, kScreenH = 1080;
constexpr int kDialogueWaitFrames = 5;
constexpr int kNarrationWaitFrames = 10;
constexpr int kBannerX = 180, kBannerY = 480;
constexpr int kCaptionPeak = 300;
constexpr int kFlashPeak = 360;
constexpr int kTextGap = 8;

// Moves a dialogue range on: by 10 inside it, by the increment at its last step (or beyond).
int NextStep(int step, int last, int increment) {
    return AddSaturate(step, step < last ? 10 : int64_t{increment});
}

// Half of a caption's or flash's duration; at least 1, so that a too short duration cannot divide by zero.
int HalfOf(int duration) {
    return std::max(1, duration / 2);
}

} // namespace event_script_steps

void CEvent::StepDialogue(int last, int increment) {
    using namespace event_script_steps;
    if (frame == 1) ShowLine(step / 10);
    if (frame >= kDialogueWaitFrames && system && system->IsTriggered(BUTTON_OK)) {
        step = NextStep(step, last, increment);
        frame = 0;
        system->PlaySystemSe(SE_SELECT);
    }
}

void CEvent::StepNarration(int last, int increment, int r, int g, int b) {
    using namespace event_script_steps;
    if (!system) return;
    system->DrawBanner(kBannerX, kBannerY, system->secondaryFrameCounter, r, g, b, 255, Line(step / 10));
    if (frame >= kNarrationWaitFrames && system->IsTriggered(BUTTON_OK)) {
        step = NextStep(step, last, increment);
        frame = 0;
        system->secondaryFrameCounter = 0;
        system->PlaySystemSe(SE_SELECT);
    }
}

void CEvent::StepCaption(int x, int y, int colour, int font, int last, int duration, int increment) {
    using namespace event_script_steps;
    if (!system) return;
    const int half = HalfOf(duration);
    const int q = kCaptionPeak / half;
    if (frame >= 1) {
        const int64_t alpha = frame < half ? int64_t{q} * frame : kCaptionPeak - (int64_t{frame} - half) * q;
        plat::SetDrawBlendMode(plat::kBlendAlpha, SaturateInt(alpha));
        system->DrawTextLinesCentred(x, y, static_cast<uint32_t>(colour), kTextGap, font, Line(step / 10));
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    // The caption holds at its midpoint, fully shown, until OK.
    if (frame == half && system->IsTriggered(BUTTON_OK)) ++frame;
    if (frame == half) --frame;
    if (frame == duration) {
        step = NextStep(step, last, increment);
        frame = 0;
    }
}

void CEvent::StepFlash(int duration, int next, int colour, int mode) {
    using namespace event_script_steps;
    const int half = HalfOf(duration);
    const int q = kFlashPeak / half;
    if (system) {
        const int64_t param = frame < half ? int64_t{q} * frame : kFlashPeak - (int64_t{frame} - half) * q;
        plat::SetDrawBright(255, 255, 255);
        system->FillBox(0, 0, kScreenW, kScreenH, static_cast<uint32_t>(colour), mode, SaturateInt(param));
    }
    // Under full cover the scene behind may change.
    if (frame == half) {
        SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        currentLine = 0;
    }
    if (frame >= duration) {
        step = next;
        frame = 0;
    }
}

void CEvent::StepFade(int next, int duration, int colour, int base, int slope) {
    using namespace event_script_steps;
    if (system) {
        const int64_t param = std::clamp<int64_t>(int64_t{base} + int64_t{slope} * frame, 0, 255);
        system->FillBox(0, 0, kScreenW, kScreenH, static_cast<uint32_t>(colour), plat::kBlendAdd,
                        static_cast<int>(param));
    }
    if (frame >= duration) {
        step = next;
        frame = 0;
    }
}
