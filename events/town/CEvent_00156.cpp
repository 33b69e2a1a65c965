// Town scene 156, at the base: a talk broken by an impact (white flash and a hard shake), a violet wave that sweeps in
// from the left, portraits leaving one by one and a last quake. Only the three rightmost places take the text's
// speakers between the impact and the quake; the two others are kept for characters 9 and 13.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00156 {

using townframe::PortraitCue;
using townframe::ReplaceCue;
using townframe::Shape;
using townframe::SlotsCue;

constexpr int kBase = 5;
constexpr int kImpactSound = 1, kQuakeSound = 2, kWaveSound = 3;

constexpr townframe::SoundFile kSounds[] = {
    {.slot = kImpactSound, .path = "Content/se1/Event/00006.ogg"},
    {.slot = kQuakeSound, .path = "Content/se1/Event/00007.ogg"},
    {.slot = kWaveSound, .path = "Content/se1/Spell/00011.ogg"},
};

// The violet of the wave: its particles and its glow.
constexpr int kVioletR = 200, kVioletG = 100, kVioletB = 255;
constexpr int kWaveSpawnFrames = 49;

// Each frame of the wave's first 49 spawns 7 - frame / 7 particles that enter from the left edge at any height.
void SpawnWave(CEvent& e) {
    if (!e.system || e.frame < 1 || e.frame > kWaveSpawnFrames) return;
    const int count = 7 - e.frame / 7;
    for (int i = 0; i < count; ++i) {
        const int y = plat::Rand(1080) * 100;
        const int speed = plat::Rand(40000) + 1000;
        const int turn = CGameSystem::RandomSigned(33);
        const int scale = plat::Rand(3200) + 100;
        const int scaleDivisor = plat::Rand(2) + 102;
        e.system->SpawnSceneParticle(-19200, y, kVioletR, kVioletG, kVioletB, kVioletR, kVioletG, kVioletB, speed, 115,
                                     0, turn, scale, scaleDivisor, 1200, -40, 1);
    }
}

constexpr townframe::Cue kImpactCues[] = {SlotsCue(90, townframe::SlotMask(9, 11))};
constexpr townframe::Cue kCues301[] = {PortraitCue(1, 8, 9), PortraitCue(11, 7, 13)};
constexpr townframe::Cue kCues391[] = {PortraitCue(1, 8, 0)};
constexpr townframe::Cue kCues431[] = {PortraitCue(1, 7, 0)};
constexpr townframe::Cue kCues471[] = {ReplaceCue(1, 12, 0)};
constexpr townframe::Cue kCues481[] = {ReplaceCue(1, 21, 0)};
constexpr townframe::Cue kQuakeCues[] = {ReplaceCue(15, 36, 0), SlotsCue(120, townframe::kTownPortraitSlots)};

// Impact: a white flash fading over 10 frames and a shake dying out over 44.
constexpr townframe::Glow kImpactFlash{
    .red = 255, .green = 255, .blue = 255, .base = 150, .slope = -12, .lastFrame = 10};
constexpr townframe::Shake kImpactShake{.top = 45, .divisor = 4, .lastFrame = 44};
// Wave and quake: a shorter shake; the wave's violet glow is gone from frame 44.
constexpr townframe::Glow kWaveGlow{
    .red = kVioletR, .green = kVioletG, .blue = kVioletB, .base = 260, .slope = -6, .lastFrame = 100};
constexpr townframe::Shake kShortShake{.top = 20, .divisor = 2, .lastFrame = 19};

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 260, .next = 261},
    {.shape = Shape::Pause,
     .first = 261,
     .last = 261,
     .next = 290,
     .end = 90,
     .cues = kImpactCues,
     .glow = kImpactFlash,
     .shake = kImpactShake,
     .sound = kImpactSound},
    {.shape = Shape::Dialogue, .first = 290, .last = 300, .next = 301},
    {.shape = Shape::Pause, .first = 301, .last = 301, .next = 310, .end = 60, .cues = kCues301},
    {.shape = Shape::Dialogue, .first = 310, .last = 330, .next = 331},
    {.shape = Shape::Pause,
     .first = 331,
     .last = 331,
     .next = 370,
     .end = 100,
     .hook = SpawnWave,
     .glow = kWaveGlow,
     .shake = kShortShake,
     .sound = kWaveSound},
    {.shape = Shape::Dialogue, .first = 370, .last = 390, .next = 391},
    {.shape = Shape::Pause, .first = 391, .last = 391, .next = 430, .end = 40, .cues = kCues391},
    {.shape = Shape::Dialogue, .first = 430, .last = 430, .next = 431},
    {.shape = Shape::Pause, .first = 431, .last = 431, .next = 470, .end = 40, .cues = kCues431},
    {.shape = Shape::Dialogue, .first = 470, .last = 470, .next = 471},
    {.shape = Shape::Pause, .first = 471, .last = 471, .next = 480, .end = 30, .cues = kCues471},
    {.shape = Shape::Dialogue, .first = 480, .last = 480, .next = 481},
    {.shape = Shape::Pause, .first = 481, .last = 481, .next = 490, .end = 30, .cues = kCues481},
    {.shape = Shape::Dialogue, .first = 490, .last = 490, .next = 491},
    {.shape = Shape::Pause,
     .first = 491,
     .last = 491,
     .next = 530,
     .end = 120,
     .cues = kQuakeCues,
     .shake = kShortShake,
     .sound = kQuakeSound},
    {.shape = Shape::Dialogue, .first = 530, .last = 570, .next = EVENT_STEP_ENDING + 570},
};

constexpr townframe::TownScene kScene{.background = kBase, .steps = kSteps, .sceneParticles = true, .sounds = kSounds};

class CEvent_00156 final : public CEvent {
public:
    CEvent_00156(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 156);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00156

std::unique_ptr<CEvent> MakeEvent_00156(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00156::CEvent_00156>(manager, x, y, number, param, slot);
}
