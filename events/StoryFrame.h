// The frame of the first dungeon's story events and the phases around their battles: the set-up and drawing of
// every frame, the encounter build-up, the hand-over to the battle scene, the return fade, the after-battle pause,
// sparks and flashes, and the endings. A story event is a table of script rows run by RunScript; a step that no
// row can express calls a function of its own through a Call row.
//
// A script's Update, in order:
//   storyframe::BeginFrame(e, setup);      // set-up on the first call, then frame + 1
//   storyframe::DrawFrame(e, setup);       // backdrop, portraits, scene particles, text window
//   return storyframe::RunScript(e, rows); // the rows of the current step
#pragma once

#include "events/CEvent.h"

#include <cstdint>
#include <initializer_list>
#include <span>

namespace storyframe {

struct Colour {
    int r = 0;
    int g = 0;
    int b = 0;
};

// The battle-intro styles and the frame on which each hands over to the battle scene.
constexpr int kIntroQuick = 0;
constexpr int kIntroLong = 1;
constexpr int kQuickHandOverFrames = 60;
constexpr int kLongHandOverFrames = 220;
// The standard opening's length in frames, the end frame most openings give.
constexpr int kOpeningFrames = 90;
// Frames of the build-up, the return fade and the after-battle pause.
constexpr int kBuildUpFrames = 20;
constexpr int kReturnFadeFrames = 60;
constexpr int kPauseFrames = 60;
// A Drift row's sparks on each frame of its steps.
constexpr int kDriftSparksPerFrame = 2;

// Portrait slot masks: bit i enables slot i.
constexpr int Slots(std::initializer_list<int> slots) {
    int mask = 0;
    for (int s : slots)
        if (s >= 0 && s < EVENT_PORTRAIT_SLOTS) mask |= 1 << s;
    return mask;
}
constexpr int kSlots7To11 = (1 << 7) | (1 << 8) | (1 << 9) | (1 << 10) | (1 << 11);

// The first dungeon's picture, whatever the floor (CEvent::LoadBackground's fixed-dungeon range).
constexpr int kFirstDungeonPicture = 101;
// The picture of the dungeon the party is in.
constexpr int kCurrentDungeonPicture = 100;
constexpr Colour kViolet = {150, 0, 255};
constexpr Colour kWhite = {255, 255, 255};

struct ExtraImage {
    int slot = 0;
    const char* path = nullptr;
};

// A set-up value each event takes from its own table: it has no default, so a set-up that leaves it out does not
// compile.
class EventValue {
public:
    constexpr EventValue(int value) : value_(value) {}
    constexpr operator int() const { return value_; }

private:
    int value_;
};

// A colour each caller takes from its own table, with no default for the same reason.
class EventColour {
public:
    constexpr EventColour(Colour colour) : colour_(colour) {}
    constexpr EventColour(int r, int g, int b) : colour_{r, g, b} {}
    constexpr operator Colour() const { return colour_; }

private:
    Colour colour_;
};

// What the first call loads and what every frame draws.
struct FrameSetup {
    EventValue slotMask;
    // CEvent::LoadBackground number.
    EventValue background;
    bool clearParticles = false;
    bool drawParticles = false;
    // The town hub's animation counter goes on while the event runs.
    bool advanceTownCounter = false;
    // The script's own images, loaded after the background; the first dungeon's story frame loads them before it.
    std::span<const ExtraImage> images = {};
    std::span<const ExtraImage> imagesBeforeBackground = {};
    // Loaded into CEvent::sounds[0..] with 3 playback buffers each.
    std::span<const char* const> sounds = {};
    // The images of a script that loads its sounds before them.
    std::span<const ExtraImage> imagesAfterSounds = {};
    // The script's own layers, drawn in DrawFrame's order: behind the portraits (after the backdrop), in front of
    // them (after the scene particles), and over the text window (before the step logic).
    void (*behindPortraits)(CEvent&) = nullptr;
    void (*inFront)(CEvent&) = nullptr;
    void (*overText)(CEvent&) = nullptr;
};

// On the first call (step 0, frame 0): the event's text file, particles cleared, portrait slots, the images
// before the background, the background, the other images, sounds, the images after the sounds. Then, on every
// call, frame + 1 (and the town counter when asked).
void BeginFrame(CEvent& e, const FrameSetup& setup);
// Backdrop with the blurred copy, portraits, scene particles (when drawn), text window. Marks the event as framed by
// the backdrop (the scene beneath may leave out what it would cover), so it must be the Update's first drawing.
void DrawFrame(CEvent& e, const FrameSetup& setup);

// The screen copied into EVENT_IMAGE_CAPTURE and blurred into EVENT_IMAGE_CAPTURE_BLUR.
void CaptureAndBlur(CEvent& e);
// The screen copied into EVENT_IMAGE_CAPTURE only.
void CaptureScreen(CEvent& e);
// Goes to `next` with frame 0.
void GoTo(CEvent& e, int next);

// A dialogue step that shows the line after the current one (not line step / 10) and waits for OK as
// CEvent::StepDialogue does.
void StepNextLineDialogue(CEvent& e, int last, int increment);

// A banner line (line step / 10) on a band of the dungeon's theme colour; the text window keeps its line beneath.
// From frame 10, OK moves on by 10 up to `last` and to the ending from there, with SE_SELECT; the banner timer
// restarts only for a next banner line.
void RunThemeBanner(CEvent& e, int last);

// ---- Battle phases, run on every frame of their step

// 20 frames: boss encounter sound, rising particles of tint P, the flash of colour C and five closing rings; then
// step + 1.
void RunBuildUp(CEvent& e, Colour flash, Colour tint);

struct HandOver {
    Colour colour = {};
    int style = kIntroQuick;
    // 0: the event's number.
    int battleId = 0;
    // Turning rings keep spinning at their still scales; still rings stand.
    bool turningRings = false;
    // Frame 1, before the battle is set up (refills, the prologue's screen copy) and after it.
    void (*beforeSetup)(CEvent&) = nullptr;
    void (*afterSetup)(CEvent&) = nullptr;
    // On the hand-over frame, before the scene switches.
    void (*atHandOver)(CEvent&) = nullptr;
    // Slots enabled on the hand-over frame; 0 leaves them.
    int slotMaskAtHandOver = 0;
    // Off: no coloured flash and no rings, only the battle intro.
    bool flash = true;
    // Off: CBattle::eventBattleLevel keeps what it holds.
    bool writeLevel = true;
    // On: the battle intro in this colour and hue instead of the battle's own tint.
    bool ownIntroTint = false;
    Colour introColour = {};
    int introHue = 0;
};
int HandOverFrames(int style);
// The fading flash with the rings, the battle set-up on frame 1, the battle intro, and on the style's hand-over
// frame: step + 1, portraits emptied, text window cleared, scene SCENE_BATTLE, frame counter at the hand-over
// frame. The event resumes in the next step after a won battle.
void RunHandOver(CEvent& e, const HandOver& h);
// The battle set-up of frame 1: formation saved, battle id and level (the event's param, unless writeLevel is
// false), SetupEventBattle.
void SetUpEventBattle(CEvent& e, int battleId, bool writeLevel);

struct ReturnFade {
    // Music played on frame 1; below 1 none.
    int music = 0;
    void (*atStart)(CEvent&) = nullptr;
    void (*atEnd)(CEvent&) = nullptr;
};
// A black cover fading out over 60 frames; then step + 1.
void RunReturnFade(CEvent& e, const ReturnFade& fade);
// Ready-made extra work of the fades.
void ResetSecondaryCounter(CEvent& e);

struct Pause {
    // Music on frame 1 and at the end; below 1 none.
    int musicAtStart = 0;
    int musicAtEnd = 0;
    // Slots enabled at the end; 0 leaves them.
    int slotMaskAtEnd = 0;
    // The step after the pause; 0: step + 1.
    int next = 0;
};
// After a battle: nothing drawn of the event's own for 60 frames; then the pause's next step.
void RunAfterBattlePause(CEvent& e, const Pause& pause);

// One rising particle from below the screen (frame f of its step scales it); speed 1000 + random 0..speedSpread.
void SpawnRisingParticle(CEvent& e, Colour tint, int speedSpread, int f);
// `count` sparks of the tint whose speed spread grows with the frame.
void SpawnRisingSparks(CEvent& e, Colour tint, int count, int f);
// A full-screen additive white box at `strength`.
void DrawWhiteFlash(CEvent& e, int strength);
// One spark drifting upwards from anywhere over the middle of the screen, wavering as it goes.
// overlay: into the pool drawn over the text window instead of the scene's.
void SpawnDriftingSpark(CEvent& e, Colour tint, bool overlay);

// The rising spark's ranges: speed 1000 + random 0..speed range, scale 100 + the scale range. Variant A grows with
// the step's frame, variant B does not.
int SpeedRangeA(int f);
constexpr int kSpeedRangeB = 20000;
int ScaleRangeA(int f);
// A scale range not yet drawn: fixed + random 0..spread, drawn by the spark in its place among the fields.
struct SparkScale {
    int fixed = 0;
    int spread = 0;
};
SparkScale ScaleA(int f);
constexpr SparkScale kScaleB = {0, 2400};
// One rising spark from below the bottom edge (x anywhere unless given, in 1/100 px); x, speed, turn, scale and
// scale divisor are drawn in this order.
void SpawnSpark(CEvent& e, Colour tint, int speedRange, SparkScale scale);
void SpawnSparkAt(CEvent& e, int x, Colour tint, int speedRange, SparkScale scale);
// The same with the speed and the scale given whole, from (x, y).
void SpawnSparkWith(CEvent& e, int x, int y, Colour tint, int speed, int scale);
// The same from (x, y) with x drawn by the caller; then speedBase + random 0..speedRange, the turn, scaleBase + random
// 0..scaleRange and the scale divisor are drawn in this order, the order of the particle's arguments.
void SpawnSparkRanged(CEvent& e, int x, int y, Colour tint, int speedBase, int speedRange, int scaleBase,
                      int scaleRange, int speedDivisor);
// One slow spark of the tint drifting up through the scene; variant 'a' or 'b' (its speed divisor).
void SpawnRisingDrift(CEvent& e, Colour tint, char variant);
// One spark handed to the overlay pool, drawn above the whole screen (positions in 1/100 px). The turn, the scale
// (100 + fixed + random 0..spread) and the scale divisor are drawn in this order, the order of the particle's
// arguments.
struct OverlaySpark {
    EventColour colour;
    int x = 0;
    int y = 0;
    int speed = 0;
    int direction = -9000;
    SparkScale scale = kScaleB;
    int additive = 1;
};
void SpawnOverlaySpark(CEvent& e, const OverlaySpark& spark);
// A full-screen box of the colour in the blend at the strength (clamped to 0..255); the box may be widened by
// `margin` on every side.
void FillScreen(CEvent& e, Colour colour, int blend, int64_t strength, int margin);

// The black curtain: an opaque box between the backdrop and the portraits, from frame 60 of step `first`, through
// steps first + 1 .. last, and in step last + 1 before `endFrame` (the midpoints of the flashes around it).
void DrawBlackCurtain(CEvent& e, int first, int last, int endFrame);

// The light burst: sparks rising up to lastSparkFrame, a white box that peaks at frame 360 / rate, the peak's
// action, a sound, and step `next` at frame `end`. The white flash is the same with the text window cleared at
// the peak.
struct LightBurst {
    EventColour colour;
    bool speedB = false;
    bool scaleB = false;
    // Other ranges than A and B, by frame.
    int (*speedRange)(int f) = nullptr;
    SparkScale (*scaleRange)(int f) = nullptr;
    int sparksPerFrame = 2;
    int lastSparkFrame = 99;
    int rate = 6;
    void (*atPeak)(CEvent&) = nullptr;
    bool clearLineAtPeak = false;
    // CEvent::sounds index; below 0 none.
    int sound = -1;
    int soundFrame = 1;
    EventValue end;
    EventValue next;
    // The box reaches 100 px past every edge.
    bool wideBox = false;
};
void RunLightBurst(CEvent& e, const LightBurst& burst);

// A character's join: the introduction drawn every frame, the story slots 11..7 emptied on frame 30 (and the text
// window too when asked), and from frame 120 on OK adds `increment` to the step with the character joined.
void RunJoin(CEvent& e, int character, int increment, bool clearLine);

// The event battle of the later dungeons: 220 frames of the battle intro in the fixed violet tint.
constexpr HandOver kVioletBattle = {
    .style = kIntroLong, .flash = false, .ownIntroTint = true, .introColour = {170, 0, 255}, .introHue = 280};
// The same after the encounter flare: the ornament rings fade over the intro in the battle's own tint.
constexpr HandOver OrnamentBattle(Colour colour, bool still) {
    return {.colour = colour, .style = kIntroLong, .turningRings = !still};
}

// A full-screen additive box whose strength rises by `rise` per frame below `pivot` and is base - fall x frame from
// the pivot on (pivot 0: the falling formula from the first frame). White unless coloured.
struct Flash {
    int rise = 0;
    int pivot = 0;
    int base = 0;
    int fall = 0;
    Colour colour = {255, 255, 255};
};
int FlashStrength(const Flash& flash, int f);
void DrawFlash(CEvent& e, const Flash& flash);

// A black box rising and falling: opacity rate x frame below the pivot, 300 - rate x (frame - pivot) from it. On
// `change` the portraits and the text window are cleared and atChange runs (a new picture under full cover); on
// `end` the step is `next`.
struct Curtain {
    int rate = 0;
    int pivot = 0;
    int change = 0;
    int end = 0;
    int next = 0;
    void (*atChange)(CEvent&) = nullptr;
};
void RunCurtain(CEvent& e, const Curtain& curtain);

// A character's introduction: drawn every frame; from frame 120 on OK goes to `next` and resets the commentary's
// scroll (no sound).
void RunIntroduction(CEvent& e, int character, int next);

// The music fade factor lowered by `by`, not below 0.
void LowerMusic(CEvent& e, int by);
// The fade factor back to full and `music` started.
void StartMusic(CEvent& e, int music);

// ---- Endings, run from EVENT_STEP_ENDING

struct FlagWrite {
    int first = 0;
    int last = 0;
    int value = EVENT_FLAG_ARMED;
    // A flag already done keeps its value: for a scene that can have played before this arms it.
    bool keepDone = false;
};

enum class EndingKind {
    // The event's own flag done, then the writes.
    Ordinary,
    // No flag write: the event plays again each time it is triggered.
    Replay,
    // A black cover; on frame 60 the party one cell down (y + 1), finished on frame 90 without a flag write.
    PushBackDown,
    // As PushBackDown, against the party's facing.
    PushBackAgainstFacing,
};

struct Ending {
    EndingKind kind = EndingKind::Ordinary;
    std::span<const FlagWrite> writes = {};
    // Music played with the flag writes; below 1 none.
    int music = 0;
    // Ordinary endings: the music fade factor lowered by this on each frame before the last, and back to full
    // with the flag writes.
    int musicFade = 0;
    // Ordinary endings: the event's effects on the last frame, before its own flag.
    void (*effects)(CEvent&) = nullptr;
    // Ordinary endings: one of this item given on the last frame (0: none).
    int item = 0;
};
// EVENT_CONTINUE until the ending's last frame, then EVENT_FINISHED.
int RunEnding(CEvent& e, const Ending& ending);

// ---- Script tables

enum class Row {
    // Every frame of steps step..lastStep.
    Opening,      // a = next step, b = end frame
    Dialogue,     // CEvent::StepDialogue(a, b)
    NextLine,     // dialogue showing currentLine + 1: a = last step, b = increment; c 1: the banner timer back to 0
                  // on each advance, so that a banner after the dialogue enters from its start
    ThemeBanner,  // RunThemeBanner(a)
    BuildUp,      // colour = flash, tint = particles
    HandOver,     // handOver
    ReturnFade,   // fade
    Pause,        // pause
    Ending,       // ending
    Curtain,      // curtain
    Flash,        // flash, drawn every frame of the step
    Sparks,       // a rising sparks of `colour` on each frame 1..b
    MusicFade,    // music fade factor - a on each frame 1..b (b 0: every frame)
    Introduction, // character a, then step b
    Narration,    // CEvent::StepNarration(a, b, colour); c 1: the dungeon's theme colour instead
    StepFlash,    // CEvent::StepFlash(a frames, step b, black, alpha)
    StepFade,     // CEvent::StepFade(step a, b frames, colour, base c, rate d)
    LightBurst,   // lightBurst
    Join,         // character a joins, then step + b (0: the ending); c 1: the text window empties on frame 30
    ColourSparks, // a rising sparks of `colour` on each frame 1..b, speed and scale variant A
    Drift,        // two drifting sparks of `colour` per frame, variant 'a' (a 0) or 'b' (a 1)
    // Once, on `frame` of the step.
    Portrait,   // CEvent::SetPortrait(a, b)
    Background, // CEvent::LoadBackground(a)
    Capture,    // CaptureAndBlur
    Music,      // PlayBgm(a)
    FullMusic,  // fade factor back to full, PlayBgm(a)
    SlotMask,   // portrait slots of mask a enabled, all others disabled
    Sound,      // PlaySe(CEvent::sounds[a])
    Goto,       // step a (on `frame` and later)
    // On `frame` of the step, or every frame when frame is 0.
    Call,      // call(e)
    BandTimer, // the band's animation counter back to 0, for the narration band that follows
};

struct ScriptRow {
    int step = 0;
    // Last step the row covers; below `step`: `step` alone.
    int lastStep = -1;
    Row kind = Row::Call;
    int frame = 0;
    int a = 0;
    int b = 0;
    Colour colour = {};
    Colour tint = {};
    const HandOver* handOver = nullptr;
    const ReturnFade* fade = nullptr;
    const Pause* pause = nullptr;
    const Ending* ending = nullptr;
    void (*call)(CEvent&) = nullptr;
    const Curtain* curtain = nullptr;
    const Flash* flash = nullptr;
    int c = 0;
    int d = 0;
    const LightBurst* lightBurst = nullptr;
};

// ---- Row builders: one per kind, its parameters named for what the kind reads. A run's `first`..`last` are the
// steps the row covers; `step` alone covers one step.

// From step `step`: the screen copied on frame 30 and step `next` on `endFrame`.
constexpr ScriptRow Opening(int step, int next, int endFrame) {
    return {.step = step, .kind = Row::Opening, .a = next, .b = endFrame};
}
// Steps first..last by 10, one line each; from `last` OK adds `increment`.
constexpr ScriptRow Dialogue(int first, int last, int increment) {
    return {.step = first, .lastStep = last, .kind = Row::Dialogue, .a = last, .b = increment};
}
// As Dialogue with the line after the current one.
constexpr ScriptRow NextLine(int first, int last, int increment) {
    return {.step = first, .lastStep = last, .kind = Row::NextLine, .a = last, .b = increment};
}
// As NextLine, with the banner timer back to 0 on each advance for the banner that follows.
constexpr ScriptRow NextLineIntoBanner(int first, int last, int increment) {
    return {.step = first, .lastStep = last, .kind = Row::NextLine, .a = last, .b = increment, .c = 1};
}
constexpr ScriptRow ThemeBanner(int first, int last) {
    return {.step = first, .lastStep = last, .kind = Row::ThemeBanner, .a = last};
}
constexpr ScriptRow BuildUp(int step, Colour flash, Colour tint) {
    return {.step = step, .kind = Row::BuildUp, .colour = flash, .tint = tint};
}
constexpr ScriptRow HandOverRow(int step, const HandOver* handOver) {
    return {.step = step, .kind = Row::HandOver, .handOver = handOver};
}
constexpr ScriptRow ReturnFadeRow(int step, const ReturnFade* fade) {
    return {.step = step, .kind = Row::ReturnFade, .fade = fade};
}
constexpr ScriptRow PauseRow(int step, const Pause* pause) {
    return {.step = step, .kind = Row::Pause, .pause = pause};
}
// Every step from `first` on; no ending: the ordinary one with no writes.
constexpr ScriptRow EndingRow(const Ending* ending, int first) {
    return {.step = first, .lastStep = INT32_MAX, .kind = Row::Ending, .ending = ending};
}
constexpr ScriptRow CurtainRow(int step, const Curtain* curtain) {
    return {.step = step, .kind = Row::Curtain, .curtain = curtain};
}
constexpr ScriptRow FlashRow(int step, const Flash* flash) {
    return {.step = step, .kind = Row::Flash, .flash = flash};
}
constexpr ScriptRow LightBurstRow(int step, const LightBurst* burst) {
    return {.step = step, .kind = Row::LightBurst, .lightBurst = burst};
}
// `perFrame` sparks of `colour` on each frame 1..lastFrame.
constexpr ScriptRow Sparks(int step, int perFrame, int lastFrame, Colour colour) {
    return {.step = step, .kind = Row::Sparks, .a = perFrame, .b = lastFrame, .colour = colour};
}
// The same in `colour`.
constexpr ScriptRow ColourSparks(int step, int perFrame, int lastFrame, Colour colour) {
    return {.step = step, .kind = Row::ColourSparks, .a = perFrame, .b = lastFrame, .colour = colour};
}
// The fade factor lowered by `by` on each frame 1..lastFrame (kEveryFrame: every frame of the step).
constexpr int kEveryFrame = 0;
constexpr ScriptRow MusicFade(int step, int by, int lastFrame) {
    return {.step = step, .kind = Row::MusicFade, .a = by, .b = lastFrame};
}
constexpr ScriptRow Introduction(int step, int character, int next) {
    return {.step = step, .kind = Row::Introduction, .a = character, .b = next};
}
// A banner line of `step` in `colour`; OK adds `increment`.
constexpr ScriptRow Narration(int step, int increment, Colour colour) {
    return {.step = step, .kind = Row::Narration, .a = step, .b = increment, .colour = colour};
}
// The same in the dungeon's theme colour.
constexpr ScriptRow ThemeNarration(int step, int increment) {
    return {.step = step, .kind = Row::Narration, .a = step, .b = increment, .c = 1};
}
// A black flash of `frames`, then step `next`.
constexpr ScriptRow StepFlash(int step, int frames, int next) {
    return {.step = step, .kind = Row::StepFlash, .a = frames, .b = next};
}
constexpr ScriptRow StepFade(int step, int next, int frames, Colour colour, int base, int rate) {
    return {.step = step, .kind = Row::StepFade, .a = next, .b = frames, .colour = colour, .c = base, .d = rate};
}
// `character` joins; then step + increment.
constexpr ScriptRow Join(int step, int character, int increment) {
    return {.step = step, .kind = Row::Join, .a = character, .b = increment};
}
// As Join, the text window emptied on frame 30 as well.
constexpr ScriptRow JoinClearingText(int step, int character, int increment) {
    return {.step = step, .kind = Row::Join, .a = character, .b = increment, .c = 1};
}
// Variant 'a' or 'b'.
constexpr ScriptRow Drift(int first, int last, char variant, Colour colour) {
    return {.step = first, .lastStep = last, .kind = Row::Drift, .a = variant == 'b' ? 1 : 0, .colour = colour};
}
// Slot `slot` shows `speaker` (0 empties it).
constexpr ScriptRow Portrait(int step, int frame, int slot, int speaker) {
    return {.step = step, .kind = Row::Portrait, .frame = frame, .a = slot, .b = speaker};
}
// A CEvent::LoadBackground number.
constexpr ScriptRow Background(int step, int frame, int picture) {
    return {.step = step, .kind = Row::Background, .frame = frame, .a = picture};
}
constexpr ScriptRow Capture(int step, int frame) {
    return {.step = step, .kind = Row::Capture, .frame = frame};
}
constexpr ScriptRow Music(int step, int frame, int music) {
    return {.step = step, .kind = Row::Music, .frame = frame, .a = music};
}
constexpr ScriptRow FullMusic(int step, int frame, int music) {
    return {.step = step, .kind = Row::FullMusic, .frame = frame, .a = music};
}
constexpr ScriptRow EnableSlots(int step, int frame, int mask) {
    return {.step = step, .kind = Row::SlotMask, .frame = frame, .a = mask};
}
// A CEvent::sounds index.
constexpr ScriptRow Sound(int step, int frame, int sound) {
    return {.step = step, .kind = Row::Sound, .frame = frame, .a = sound};
}
constexpr ScriptRow GotoAt(int step, int frame, int next) {
    return {.step = step, .kind = Row::Goto, .frame = frame, .a = next};
}
// `call` on every frame of the step, of steps first..last, or once on `frame`.
constexpr ScriptRow Call(int step, void (*call)(CEvent&)) {
    return {.step = step, .kind = Row::Call, .call = call};
}
constexpr ScriptRow CallThrough(int first, int last, void (*call)(CEvent&)) {
    return {.step = first, .lastStep = last, .kind = Row::Call, .call = call};
}
constexpr ScriptRow CallAt(int step, int frame, void (*call)(CEvent&)) {
    return {.step = step, .kind = Row::Call, .frame = frame, .call = call};
}
constexpr ScriptRow CallThroughAt(int first, int last, int frame, void (*call)(CEvent&)) {
    return {.step = first, .lastStep = last, .kind = Row::Call, .frame = frame, .call = call};
}
constexpr ScriptRow BandTimerThrough(int first, int last) {
    return {.step = first, .lastStep = last, .kind = Row::BandTimer};
}
constexpr ScriptRow BandTimerAt(int step, int frame) {
    return {.step = step, .kind = Row::BandTimer, .frame = frame};
}

// Runs, in table order, the rows of the step the frame began in; a row that changes the step ends the frame's
// work. Returns the ending's result, EVENT_CONTINUE otherwise.
int RunScript(CEvent& e, std::span<const ScriptRow> rows);

} // namespace storyframe
