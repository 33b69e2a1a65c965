// What an event draws behind and below its portraits: the dimmed, blurred screen copy with the background band, and
// the text window with the speaker's name plate and icon.
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventText.h"

#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace event_dialogue_window {

constexpr int kScreenW = 1920, kScreenH = 1080;
// The opening copies the screen on this frame of step 0.
constexpr int kCaptureFrame = 30;
// The band covers y 100 to 740 when fully open.
constexpr int kBandTop = 100, kBandHeight = 640, kBandFrames = 20;
constexpr int kShadowHeight = 12;
constexpr int kDim = 128;

constexpr int kWindowY = 760;
constexpr int kWindowAlpha = 230;
constexpr int kNarrationShade = 128;
constexpr int kTextTop = 916, kTextBottom = 1072, kScreenBottom = 1080;
constexpr int kTextGap = 8;
constexpr int kWrapWidth = 1440;
constexpr int kFirstSpeakerId = 100;
constexpr int kFullNameBase = 10000;
constexpr int kPlateAlpha = 128;
constexpr int kNameX = 178, kIconX = 64, kIconY = 756;
constexpr int kTextX = 405, kTextSlide = 192;
constexpr int kSlideIn = 80, kSlideFrames = 10;
constexpr int kTextFadeStep = 25;

// Saturating 64-bit products keep a very large frame count from overflowing; callers narrow the
// result with SaturateInt.
int64_t Mul(int64_t a, int64_t b) {
    return MulSaturate64(a, b);
}

} // namespace event_dialogue_window

namespace event_dialogue_window {

// How strongly the blurred screen copy shows at `step` and `f`, and whether there is one yet.
struct BackdropPhase {
    bool opening, ending, captured;
    int alpha;
};

// The opening alpha is 8 * f - 240, which is 0 on capture frame 30 and passes 255 on frame 62
// (256). The ending alpha is 255 - 10 * f, so it drops below 0 on frame 26. The value isn't
// clamped to 0..255, so callers must compare with >= 255, not with equality.
BackdropPhase PhaseOf(int step, int f) {
    BackdropPhase p{};
    p.opening = step == 0;
    p.ending = step >= EVENT_STEP_ENDING;
    p.alpha = p.opening ? SaturateInt(Mul(8, f) - 240) : (p.ending ? SaturateInt(255 - Mul(10, f)) : 255);
    p.captured = !p.opening || f >= kCaptureFrame;
    return p;
}

} // namespace event_dialogue_window

bool CEvent::BackdropCoversNextFrame() const {
    using namespace event_dialogue_window;
    if (!framedByBackdrop || !system) return false;
    // Asks about the frame after this one, hence frame + 1: in the opening the answer can turn
    // true from frame 61 on, and in the ending frame 0 already gives 245 and a no.
    const BackdropPhase p = PhaseOf(step, AddSaturate(frame, 1));
    const int copy = images[EVENT_IMAGE_CAPTURE_BLUR];
    int w = 0, h = 0;
    // Drawn opaque at full strength, a screen-sized copy leaves nothing of what was drawn before it.
    return p.captured && p.alpha >= 255 && copy > 0 && plat::GetImageSize(copy, &w, &h) == 0 && w >= kScreenW &&
           h >= kScreenH;
}

bool CEvent::CoversNextFrame() const {
    return BackdropCoversNextFrame();
}

bool CEvent::CaptureIsOpaqueScreen() const {
    using namespace event_dialogue_window;
    const int copy = images[EVENT_IMAGE_CAPTURE];
    int w = 0, h = 0;
    // The capture counts only while its version equals the recorded one; a recorded 0 means no.
    // The size is read last, after GetImageSize has returned 0 and filled w and h.
    return opaqueCaptureVersion != 0 && copy > 0 && plat::GetImageVersion(copy) == opaqueCaptureVersion &&
           plat::GetImageSize(copy, &w, &h) == 0 && w >= kScreenW && h >= kScreenH;
}

void CEvent::DrawBackdrop(int mode) {
    using namespace event_dialogue_window;
    if (!system) return;
    CGameSystem& s = *system;
    const int f = frame;
    const BackdropPhase phase = PhaseOf(step, f);
    const bool opening = phase.opening;
    const bool ending = phase.ending;
    const int alpha = phase.alpha;
    const bool captured = phase.captured;

    // Layers go from back to front: blurred copy, dimming, band, band shadow. The dimming is drawn
    // in every mode, the rest only in mode 1 once captured. The band comes after the dimming so
    // that it isn't darkened by it.
    if (mode == 1 && captured) {
        plat::SetDrawBlendMode(plat::kBlendAlpha, alpha);
        // Before any capture the copy is still the blank opaque surface it was made as, and hides the screen all
        // the same.
        s.DrawImage(0, 0, CaptureBlurSurface(), 0, 0);
    }
    // The opening darkens by 3 a frame and holds 128 from frame 43; the ending starts at 120 and
    // reaches 0 on frame 30.
    const int dim =
        opening ? SaturateInt(std::min<int64_t>(kDim, Mul(3, f))) : (ending ? SaturateInt(120 - Mul(4, f)) : kDim);
    s.FillBox(0, 0, kScreenW, kScreenH, 0, plat::kBlendAlpha, dim);

    if (mode == 1 && captured) {
        int top = kBandTop;
        int height = kBandHeight;
        if (opening) {
            height = CGameSystem::Tween(kBandHeight, kBandFrames, TWEEN_EASE_OUT, 3.0, f - kCaptureFrame);
        } else if (ending) {
            // Top and height change by the same amount, so the lower edge stays at 740 while the
            // band closes downward: with closed = 240 it runs from 340 to 740. That is why the
            // ending can draw its shadow at a fixed place.
            const int closed = CGameSystem::Tween(kBandHeight, kBandFrames, TWEEN_EASE_IN, 3.0, f);
            top += closed;
            height -= closed;
        }
        plat::SetDrawBlendMode(plat::kBlendAlpha, alpha);
        if (height > 0)
            plat::DrawRectGraph(s.shakeX, AddSaturate(top, s.shakeY), s.shakeX, AddSaturate(top, s.shakeY), kScreenW,
                                height, images[EVENT_IMAGE_BACKGROUND], true, false);

        // Brightness 0 turns the gradation image into a black shadow; it must be set back to 255
        // or later drawing would come out black too.
        plat::SetDrawBright(0, 0, 0);
        const int image = s.systemImages[IMG_GRADATION_W_DOWN];
        if (opening)
            s.DrawImageStretched(s.shakeX, AddSaturate(s.shakeY, int64_t{kBandTop} + height), kScreenW,
                                 height + kBandTop + kShadowHeight, image, 1, 0);
        else
            s.DrawImageStretched(s.shakeX, AddSaturate(s.shakeY, kBandTop + kBandHeight), kScreenW,
                                 kBandTop + kBandHeight + kShadowHeight, image, 1, 0);
        plat::SetDrawBright(255, 255, 255);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void CEvent::DrawTextWindow(int line, int unused1, int unused2) {
    using namespace event_dialogue_window;
    (void)unused1;
    (void)unused2;
    // Counted before the early return, so the frame advances even when there is no line to draw.
    textFrame = AddSaturate(textFrame, 1);
    if (line <= 0 || line >= EVENT_LINE_COUNT || !system) return;
    CGameSystem& s = *system;
    CParty* party = s.party;
    const std::u16string_view text = Line(line);
    const int speaker = event_text::SpeakerOf(speakers, line);
    const int font = s.fonts[FONT_EDGE_26];
    const bool english = s.language == LANG_ENGLISH;

    plat::SetDrawBlendMode(plat::kBlendAlpha, kWindowAlpha);
    if (speaker == 0) plat::SetDrawBright(kNarrationShade, kNarrationShade, kNarrationShade);
    s.DrawImage(0, kWindowY, manager ? manager->textWindowImage : 0, 1, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);

    // Long texts grow upward so that their last line stays on the screen.
    const int height =
        english ? s.WrappedTextHeight(kWrapWidth, font, kTextGap, text) : s.TextLinesHeight(font, kTextGap, text);
    int y = kTextTop;
    // Applies once the height exceeds 156: a text 200 high starts at 872 instead of 916. At
    // exactly 156 both formulas give 916, so the position doesn't jump.
    if (int64_t{kTextTop} + height + kTextGap > kScreenBottom) y = SaturateInt(int64_t{kTextBottom} - height);

    const int slide = CGameSystem::Tween(kSlideIn, kSlideFrames, TWEEN_EASE_OUT, 4.0, textFrame);
    // Speaker 0 is narration and gets no plate or icon. Numbers 1 to 99 are party characters; from
    // 100 on, the name is text 10000 + speaker (105 reads text 10105) and the icon comes from
    // speakerPortraits. Without a party only the text is drawn.
    if (speaker >= 1 && party) {
        const CCharacter* character = speaker < kFirstSpeakerId ? party->Character(speaker) : nullptr;
        std::u16string_view name;
        int icon = 0;
        if (speaker < kFirstSpeakerId) {
            if (character && character->fullName) name = *character->fullName;
            if (character) icon = character->portraits[PORTRAIT_RECT_L];
        } else {
            name = party->text.Get(kFullNameBase + speaker);
            icon = party->speakerPortraits[speaker].rectL;
        }
        const int nameWidth = plat::GetStringWidth(name, font);
        plat::SetDrawBlendMode(plat::kBlendAlpha, kPlateAlpha);
        plat::SetDrawBright(0, 0, 0);
        s.DrawImageStretched(160, AddSaturate(y, -48), AddSaturate(320, nameWidth), AddSaturate(y, -10),
                             s.systemImages[IMG_GRADATION_W_RIGHT], 1, 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);

        // A speaker who goes on talking keeps name and icon at rest. A new one slides in, and with
        // slide at 80 the name stands at 178 and the icon at 64, the same resting places.
        const bool same = speaker == previousSpeaker;
        plat::DrawString(same ? kNameX : kNameX + kSlideIn - slide, AddSaturate(y, -43), name,
                         plat::GetColour(255, 255, 255), font);
        s.DrawImage(same ? kIconX : slide - 16, kIconY, icon, 1, 0);
    }

    const uint32_t colour = speaker == 0 ? plat::GetColour(200, 200, 200) : plat::GetColour(255, 255, 255);
    // The text gains 25 alpha a frame and passes 255 on frame 11, about when its 10-frame slide
    // from x 405 to 213 ends.
    plat::SetDrawBlendMode(plat::kBlendAlpha, SaturateInt(Mul(kTextFadeStep, textFrame)));
    const int x = kTextX - CGameSystem::Tween(kTextSlide, kSlideFrames, TWEEN_EASE_OUT, 3.0, textFrame);
    if (english)
        s.DrawWrappedText(x, y, kWrapWidth, 1, colour, kTextGap, font, text);
    else
        s.DrawTextLines(x, y, colour, kTextGap, font, text);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}
