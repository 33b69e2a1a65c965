// Story event 07010 of dungeon 7: three figures swept away by a blue and white flash, speaker 225 and character 4
// appear, a slashing blow with blood and a red spray. It arms the dungeon's floor events.
#include "events/d07/StoryEvents_D07.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event07010 {

using namespace storyframe;

// The numbers are the indices into e.images that Layer::image uses: 0 is the slash, 1 the blood.
constexpr ExtraImage kImages[] = {{0, "Content/img1/Spell/Slash01_PH.png"}, {1, "Content/img1/Spell/Blood01_RE.png"}};
constexpr const char* kSounds[] = {"Content/se1/Event/00023.ogg", "Content/se1/Event/00015.ogg"};

// Shared numbers of one spray. SpawnSpray itself reads only tint; the rest is for the callers,
// which add a random part of each range to its base.
struct Spray {
    int count;
    Colour tint;
    int speedRange;
    int speedBase;
    int direction;
    int scaleRange;
};

// One spark of a spray, its numbers drawn by the caller in the order of SpawnSceneParticle's arguments (a braced
// list is evaluated in order).
struct SprayDraw {
    int x, y, speed, speedDivisor, direction, turn, scale, scaleDivisor, alphaStep;
};

// The tint fills both colour triples of the particle. Without a system nothing is spawned, though
// the caller has already drawn its random numbers by then.
void SpawnSpray(CEvent& e, const Spray& s, const SprayDraw& d) {
    if (!e.system) return;
    e.system->SpawnSceneParticle(d.x * 100, d.y * 100, s.tint.r, s.tint.g, s.tint.b, s.tint.r, s.tint.g, s.tint.b,
                                 d.speed, d.speedDivisor, d.direction, d.turn, d.scale, d.scaleDivisor, 1200,
                                 d.alphaStep, 1);
}

// The figures are swept away to the left by a blue spray from the right.
void Sweep(CEvent& e) {
    const int f = e.frame;
    // count is 0 because the loop takes its number from the frame: 9 - f / 7 gives nine sparks up
    // to frame 6, eight from frame 7 and one from frame 56 to 59.
    constexpr Spray kA = {0, {75, 170, 255}, 40000, 1000, 18000, 3200};
    if (f <= 59)
        for (int i = 0; i < 9 - f / 7; ++i)
            SpawnSpray(e, kA,
                       {.x = 2112,
                        .y = plat::Rand(1080),
                        .speed = kA.speedBase + plat::Rand(kA.speedRange),
                        .speedDivisor = 115,
                        .direction = kA.direction,
                        .turn = CGameSystem::RandomSigned(33),
                        .scale = 100 + plat::Rand(kA.scaleRange),
                        .scaleDivisor = 102 + plat::Rand(2),
                        .alphaStep = -40});
    if (f == 1) {
        for (int slot = 0; slot <= 2; ++slot)
            e.SetPortrait(slot, 0);
        if (e.system) e.system->PlaySe(e.sounds[1]);
    }
    // Falls by one every three frames: 19 at frame 1, 1 at frame 57, 0 from frame 58.
    if (e.system) e.system->shakeRequest = f <= 59 ? (60 - f) / 3 : 0;
    e.StepFade(110, 120, static_cast<int>(plat::GetColour(255, 255, 255)), 240, -12);
}

// In front of the portraits: the slash's dark veil, then the particles.
void ParticlesInFront(CEvent& e) {
    // Step 262 is the step of Slash. The veil holds 120 up to frame 60 and then loses 2 per frame,
    // starting at 118, so there is no jump. It has to come before the particles, or it would
    // darken them as well.
    if (e.step == 262) {
        FillScreen(e, {0, 0, 0}, plat::kBlendAlpha, e.frame <= 60 ? 120 : 240 - int64_t{2} * e.frame, 100);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    if (e.system) e.system->DrawSceneParticles(50, 50);
}

// Opacity is base - perFrame * f, size is scale + growth * f, and times repeats the draw.
struct Layer {
    int blend;
    int base;
    int perFrame;
    int image;
    int x, y;
    double scale, growth;
    double angle;
    int times;
};
// Rows are drawn from top to bottom, so the added slash lies over the blood. A base above 255
// holds a layer at full strength first: the first row, 600 - 15 * f, is still 255 at frame 23 and
// reaches 0 at frame 40.
constexpr Layer kSlashLayers[] = {
    {plat::kBlendAlpha, 600, 15, 1, 1376, 648, 3.2, 0.01, 0, 1},
    {plat::kBlendAlpha, 600, 13, 1, 1088, 405, 2, 0.0066, 1.0471974, 1},
    {plat::kBlendAlpha, 600, 11, 1, 1320, 270, 1.2, 0.001, 1.0471974, 1},
    {plat::kBlendAlpha, 600, 9, 1, 1040, 675, 2.2, 0.001, 3.1415922, 1},
    {plat::kBlendAdd, 600, 20, 0, 1280, 540, 1.66, 0, -1.2217303, 2},
    {plat::kBlendAdd, 400, 15, 0, 1280, 540, 1, 0, -0.61086515, 2},
};

void Slash(CEvent& e) {
    const int f = e.frame;
    if (e.system) {
        for (const Layer& l : kSlashLayers) {
            plat::SetDrawBlendMode(l.blend,
                                   static_cast<int>(std::clamp<int64_t>(l.base - int64_t{l.perFrame} * f, 0, 255)));
            // With additive blending, a second pass of the same image adds its light again.
            for (int i = 0; i < l.times; ++i)
                e.system->DrawRotatedImage(l.x, l.y, l.scale + l.growth * f, l.angle, e.images[l.image], 1, 0, 1);
        }
        // Ends the last layer's additive mode so that later drawing does not inherit it.
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    // Three sprays with different sources: kB from above the screen up to frame 9, then kC from
    // beyond the right edge and the red kD from around the slash's centre at (1280, 540), both up
    // to frame 29. Each spark of kD draws a direction of its own.
    constexpr Spray kB = {10, {100, 200, 255}, 32000, 1000, 12000, 2000};
    constexpr Spray kC = {2, {100, 200, 255}, 48000, 1000, 18000, 2400};
    constexpr Spray kD = {3, {255, 0, 0}, 24000, 1000, 0, 2400};
    if (f <= 9)
        for (int i = 0; i < kB.count; ++i)
            SpawnSpray(e, kB,
                       {.x = 1728 + CGameSystem::RandomSigned(96),
                        .y = -108,
                        .speed = kB.speedBase + plat::Rand(kB.speedRange),
                        .speedDivisor = 108 + plat::Rand(7),
                        .direction = kB.direction,
                        .turn = CGameSystem::RandomSigned(33),
                        .scale = 100 + plat::Rand(kB.scaleRange),
                        .scaleDivisor = 102 + plat::Rand(2),
                        .alphaStep = -20 - plat::Rand(20)});
    if (f <= 29) {
        for (int i = 0; i < kC.count; ++i)
            SpawnSpray(e, kC,
                       {.x = 2112,
                        .y = plat::Rand(1080),
                        .speed = kC.speedBase + plat::Rand(kC.speedRange),
                        .speedDivisor = 108 + plat::Rand(7),
                        .direction = kC.direction,
                        .turn = CGameSystem::RandomSigned(33),
                        .scale = 100 + plat::Rand(kC.scaleRange),
                        .scaleDivisor = 102 + plat::Rand(2),
                        .alphaStep = -40});
        for (int i = 0; i < kD.count; ++i)
            SpawnSpray(e, kD,
                       {.x = 1280 + CGameSystem::RandomSigned(80),
                        .y = 540 + CGameSystem::RandomSigned(80),
                        .speed = kD.speedBase + plat::Rand(kD.speedRange),
                        .speedDivisor = 110 + plat::Rand(15),
                        .direction = CGameSystem::RandomSigned(35999),
                        .turn = CGameSystem::RandomSigned(33),
                        .scale = 100 + plat::Rand(kD.scaleRange),
                        .scaleDivisor = 102 + plat::Rand(4),
                        .alphaStep = -20 - plat::Rand(20)});
    }
    if (e.system) {
        e.system->shakeRequest = f <= 29 ? (30 - f) / 2 : 0;
        if (f == 1) e.system->PlaySe(e.sounds[0]);
    }
    e.StepFade(280, 100, static_cast<int>(plat::GetColour(255, 255, 255)), 250, -10);
}

// Makes the swap once and moves on: speaker 225 goes from slot 11, where step 221 put it, to slot
// 0, and character 4 takes slot 11. The new portraits are first drawn on step 262, together with
// the slash.
void Blow(CEvent& e) {
    e.SetPortrait(8, 0);
    e.SetPortrait(11, 4);
    e.SetPortrait(0, 225);
    GoTo(e, 262);
}

// Each entry is a first and a last flag, both included: 7110 to 7111 and 7210 to 7212, five flags
// in all.
constexpr FlagWrite kWrites[] = {{7110, 7111, EVENT_FLAG_ARMED}, {7210, 7212, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr FrameSetup kSetup = {.slotMask = Slots({8, 9, 10}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .images = kImages,
                               .sounds = kSounds,
                               .inFront = ParticlesInFront};

// The three figures 227 enter ten frames apart, at frames 1, 11 and 21 of step 1, and GotoAt waits
// until frame 101. Steps 21 and 262 have no row that leaves them; Sweep and Slash do so through
// StepFade, to 110 and 280.
constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 0, 227),
    Portrait(1, 11, 1, 227),
    Portrait(1, 21, 2, 227),
    Portrait(1, 61, 11, 22),
    GotoAt(1, 101, 10),
    Dialogue(10, 20, 1),
    Call(21, Sweep),
    Dialogue(110, 220, 1),
    Portrait(221, 1, 11, 225),
    GotoAt(221, 60, 240),
    Dialogue(240, 260, 1),
    CallAt(261, 1, Blow),
    Call(262, Slash),
    Dialogue(280, 380, 1),
    Portrait(381, 1, 0, 0),
    GotoAt(381, 60, 420),
    Dialogue(420, 650, 1),
    Portrait(651, 1, 10, 0),
    Portrait(651, 20, 9, 0),
    GotoAt(651, 100, 690),
    Dialogue(690, 690, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_07010 final : public CEvent {
public:
    CEvent_07010(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 7010);
    }

    // DrawFrame runs ParticlesInFront and RunScript runs Slash after it, so the slash images lie
    // over the veil and the particles.
    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event07010

std::unique_ptr<CEvent> MakeEvent_07010(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event07010::CEvent_07010>(manager, x, y, number, param, slot);
}
