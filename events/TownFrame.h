// The frame every town scene plays over the town: set-up, the opening that copies and blurs the town, a table of
// script steps in a few shapes (dialogue, banner, curtain, flash, introduction, pause, spark flash), and the 30-frame
// ending that applies the scene's effects and writes its flags. A town scene's Update is PlayTownScene over its
// TownScene table. Any step may carry portrait cues on set frames, a glow, a screen shake and a sound.
#pragma once

#include "events/CEvent.h"
#include "events/SceneScript.h"
#include "events/SkillGifts.h"

#include <span>

namespace townframe {

// The opening lasts this long and copies the town on its frame 30; OK is not read during it.
constexpr int kOpeningFrames = scenescript::kOpeningFrames;
constexpr int kCaptureFrame = scenescript::kCaptureFrame;
constexpr int kFirstStep = 10;
// OK is read from these frames of a step on.
constexpr int kDialogueWaitFrames = 5;
constexpr int kBannerWaitFrames = 10;
constexpr int kIntroductionWaitFrames = 120;
// The ending applies the effects and finishes on this frame.
constexpr int kEndingFrames = 30;
// Portrait slots 7 to 11: the five unmirrored places, filled from the right.
constexpr int kTownPortraitSlots = 0xF80;
// No new picture behind a curtain.
constexpr int kKeepPicture = -1;
// A spark flash spawns on its frames 1 to 99 and changes the scene on its frame 60, under the full white.
constexpr int kSparkSpawnFrames = 99;
constexpr int kSparkChangeFrame = 60;

// Portrait slot masks: bit i enables slot i.
constexpr int SlotMask(int first, int last) {
    int mask = 0;
    for (int i = first; i <= last && i < EVENT_PORTRAIT_SLOTS; ++i)
        if (i >= 0) mask |= 1 << i;
    return mask;
}

enum class Shape {
    // Steps first..last by 10, one line each; OK from frame 5.
    Dialogue,
    // Steps first..last by 10, one banner line each in the town colour `colour`; OK from frame 10.
    Banner,
    // Steps 10..9999: the line after the current one until a terminator line, which ends the scene.
    OpenDialogue,
    // A black rise and fall that clears the scene (and may change the picture) on its change frame.
    Curtain,
    // CEvent::StepFlash, black with alpha blend.
    Flash,
    // The full-screen introduction of `character`; OK from frame 120.
    Introduction,
    // A fixed wait of `end` frames; `hook` and the cues act on its frames.
    Pause,
    // Violet sparks rising from below under a white glow that peaks at frame 60; `end` frames; with
    // `overlayCopies` each frame also spawns a copy over the text window.
    Spark,
};

enum class CueKind {
    // CEvent::SetPortrait(a, b): slot a shows speaker b (0 empties it).
    SetPortrait,
    // CEvent::ReplacePortrait(a, b) in every slot that shows a.
    ReplacePortrait,
    // CEvent::EnablePortraitSlots with the slots of mask a.
    EnableSlots,
    // The text window hidden until the next line.
    HideText,
};

// A change made on one frame of a step, before the step's own logic.
struct Cue {
    int frame = 1;
    CueKind kind = CueKind::SetPortrait;
    int a = 0;
    int b = 0;
};

// Slot `slot` shows `speaker` (0 empties it).
constexpr Cue PortraitCue(int frame, int slot, int speaker) {
    return {.frame = frame, .kind = CueKind::SetPortrait, .a = slot, .b = speaker};
}
// Every slot that shows `shown` shows `replacement` instead (0 empties them).
constexpr Cue ReplaceCue(int frame, int shown, int replacement) {
    return {.frame = frame, .kind = CueKind::ReplacePortrait, .a = shown, .b = replacement};
}
// The slots of `mask` enabled, all others disabled.
constexpr Cue SlotsCue(int frame, int mask) {
    return {.frame = frame, .kind = CueKind::EnableSlots, .a = mask};
}
constexpr Cue HideTextCue(int frame) {
    return {.frame = frame, .kind = CueKind::HideText};
}

// A full-screen box of colour (red, green, blue) in additive blend at base + slope x frame (clamped to 0..255), on
// frames 1 to lastFrame of a step.
struct Glow {
    int red = 0;
    int green = 0;
    int blue = 0;
    int base = 0;
    int slope = 0;
    int lastFrame = 0;
};

// CGameSystem::shakeRequest = (top - frame) / divisor on frames 1 to lastFrame of a step, 0 on its other frames; a
// divisor of 0 leaves the request alone.
struct Shake {
    int top = 0;
    int divisor = 0;
    int lastFrame = 0;
};

// Which line a dialogue step shows.
enum class LineRule {
    // Line step / 10.
    StepTens,
    // The line after the current one (a terminator is skipped and the line before stays).
    Next,
};

struct Step {
    Shape shape = Shape::Dialogue;
    // The steps of the run (a single step: first == last).
    int first = 0;
    int last = 0;
    // Where the run's last step goes.
    int next = EVENT_STEP_ENDING;
    // Dialogue.
    LineRule line = LineRule::StepTens;
    // Banner: the CTown::facilityColors entry.
    int colour = 0;
    // Curtain: opacity rate x frame before the pivot, peak - fall x (frame - pivot) from it on (fall 0: the rate);
    // the scene is cleared on frame `change` (and the picture replaced unless kKeepPicture); the step ends on frame
    // `end`. Pause and Spark: `end`.
    int rate = 0;
    int pivot = 0;
    int change = 0;
    int end = 0;
    int picture = kKeepPicture;
    int peak = 300;
    int fall = 0;
    // Spark.
    bool overlayCopies = false;
    // Flash.
    int frames = 0;
    // Introduction.
    int character = 0;
    // Called on every frame of the step before its own logic (a pause's portraits leaving, an overlay).
    void (*hook)(CEvent& e) = nullptr;
    // Dialogue: leaving the run from its last step also hides the text window at once.
    bool hideText = false;
    // Any shape.
    std::span<const Cue> cues = {};
    Glow glow = {};
    Shake shake = {};
    // CEvent::sounds entry played on frame 1; 0 none.
    int sound = 0;
};

// A sound the scene loads into CEvent::sounds[slot] on its first call.
struct SoundFile {
    int slot = 0;
    const char* path = nullptr;
};

struct FlagWrite {
    int flag = 0;
    int value = 0;
    // A flag already done keeps its value: for a scene that another event can have closed before this arms it.
    bool keepDone = false;
};

struct TownScene {
    // The town picture behind the scene (0 hub .. 7 gate).
    int background = 0;
    std::span<const Step> steps;
    // Applied in order on the ending's last frame, before the flags.
    std::span<const Effect> effects = {};
    // The scene's own flag, written first after the effects.
    int finalFlag = EVENT_FLAG_DONE;
    // Written after the own flag, in order.
    std::span<const FlagWrite> flags = {};
    int firstStep = kFirstStep;
    int portraitSlots = kTownPortraitSlots;
    // Drawn between the portraits and the text window.
    void (*overlay)(CEvent& e) = nullptr;
    // Scenes that hold the town still leave its animation counter alone.
    bool advanceTown = true;
    // The scene particle pool, cleared on the first call and drawn between the portraits and the text window.
    bool sceneParticles = false;
    std::span<const SoundFile> sounds = {};
    // On the ending's first frame, before the text window is hidden.
    void (*endingStart)(CEvent& e) = nullptr;
    // On the ending's last frame, after the flags.
    void (*finish)(CEvent& e) = nullptr;
};

// A step hook for a dialogue run that leads into a banner: the banner timer stands at 0 throughout, so the banner
// always starts its entry from the beginning.
void HoldBannerTimer(CEvent& e);

// One frame of a town scene: EVENT_FINISHED on the ending's 30th frame, EVENT_CONTINUE before.
int PlayTownScene(CEvent& e, const TownScene& scene);

// The ending's effects, in order. A character who has already joined is left as it is: no level reset, no levels
// and none of its gifts.
void ApplyEffects(CEvent& e, std::span<const Effect> effects);

} // namespace townframe
