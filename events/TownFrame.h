// The frame every town scene plays over the town: set-up, the opening that copies and blurs the town, a table of
// script steps in a few shapes (dialogue, banner, curtain, flash, introduction, pause), and the 30-frame ending that
// applies the scene's effects and writes its flags. A town scene's Update is PlayTownScene over its TownScene table.
#pragma once

#include "events/CEvent.h"
#include "events/SceneScript.h"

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
    // A fixed wait of `end` frames; `hook` acts on its frames.
    Pause,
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
    // Curtain: opacity rate x frame up to the pivot, 300 - rate x (frame - pivot) after; the scene is cleared on
    // frame `change` (and the picture replaced unless kKeepPicture); the step ends on frame `end`. Pause: `end`.
    int rate = 0;
    int pivot = 0;
    int change = 0;
    int end = 0;
    int picture = kKeepPicture;
    // Flash.
    int frames = 0;
    // Introduction.
    int character = 0;
    // Called on every frame of the step before its own logic (a pause's portraits leaving, an overlay).
    void (*hook)(CEvent& e) = nullptr;
    // Dialogue: leaving the run from its last step also hides the text window at once.
    bool hideText = false;
};

enum class EffectKind { Join, Gift };

// A join at `level`, or a gift of tree-M node (row, column) costing `cost` points and recorded as `skill` (0: the
// node's own skill).
struct Effect {
    EffectKind kind = EffectKind::Join;
    int character = 0;
    int level = 1;
    int row = 0;
    int column = 0;
    int cost = 3;
    int skill = 0;
};

struct FlagWrite {
    int flag = 0;
    int value = 0;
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
};

// One frame of a town scene: EVENT_FINISHED on the ending's 30th frame, EVENT_CONTINUE before.
int PlayTownScene(CEvent& e, const TownScene& scene);

// The ending's effects, in order. A character who has already joined is left as it is: no level reset, no levels and
// none of its gifts.
void ApplyEffects(CEvent& e, std::span<const Effect> effects);

} // namespace townframe
