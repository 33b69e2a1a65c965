/*
 * Draws two timed screen effects for event scripts to call once per frame, with their progress
 * kept in e.step and e.frame. The title card dims the screen, waits for OK and fades out, over
 * steps 1 and 2. The orange shock combines a flash, sparks, a white peak and a shake, and runs a
 * callback at the peak. Both leave their last step themselves with GoTo.
 */
#include "events/d06/Dungeon6Effects.h"

#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>

namespace dungeon6 {

namespace dungeon6_detail {

// text may lie outside 0 to 255, such as 300 at the start of the fade-out, so it is clamped before
// it becomes the blend value.
void DrawCard(CEvent& e, int x, int64_t dim, int64_t text) {
    storyframe::FillScreen(e, {0, 0, 0}, plat::kBlendAlpha, dim, 0);
    if (e.system) {
        plat::SetDrawBlendMode(plat::kBlendAlpha, static_cast<int>(std::clamp<int64_t>(text, 0, 255)));
        plat::DrawString(x, 480, e.Line(1), plat::GetColour(255, 255, 255), e.system->fonts[FONT_EDGE_26], 0);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

} // namespace dungeon6_detail

void RunTitleCard(CEvent& e, int x) {
    const int f = e.frame;
    if (e.step == 1) {
        // The card may wait for OK until the frame count saturates, so the fades are computed wide.
        dungeon6_detail::DrawCard(e, x, CGameSystem::Min(SaturateInt(int64_t{5} * f), 150),
                                  CGameSystem::Min(SaturateInt(int64_t{10} * f), 300));
        if (f >= 30 && e.system && e.system->IsTriggered(BUTTON_OK)) storyframe::GoTo(e, 2);
        // Without this return, the frame that accepts OK would run on into the fade-out and jump
        // straight to step 3.
        return;
    }
    dungeon6_detail::DrawCard(e, x, 150 - int64_t{5} * f, 300 - int64_t{10} * f);
    if (f >= 30) storyframe::GoTo(e, 3);
}

void RunOrangeShock(CEvent& e, void (*change)(CEvent&), int end, int next) {
    constexpr storyframe::Colour kOrange = {255, 75, 0};
    const int f = e.frame;
    if (f <= 9) storyframe::FillScreen(e, kOrange, plat::kBlendAdd, 200 - int64_t{20} * f, 0);
    if (f <= 44)
        for (int i = 0; i < 3; ++i)
            storyframe::SpawnSpark(e, kOrange, storyframe::SpeedRangeA(f), storyframe::ScaleA(f));
    storyframe::FillScreen(e, storyframe::kWhite, plat::kBlendAdd, f < 30 ? int64_t{12} * f : 720 - int64_t{12} * f, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (e.system) e.system->shakeRequest = f < 30 ? f : (f < 60 ? 60 - f : 0);
    // The white is at its strongest here, 360, which covers the change. With an `end` below 30 the
    // step would be left before this frame and `change` would not run.
    if (f == 30 && change) change(e);
    if (f == 1 && e.system) e.system->PlaySe(e.sounds[0]);
    if (f >= end) storyframe::GoTo(e, next);
}

} // namespace dungeon6
