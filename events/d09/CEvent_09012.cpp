// Story event 09012 of dungeon 9: characters 14 and 19 and speaker 221, the music changes under a violet burst, the
// battle, speaker 217 leaves in a white flash, a band of text, and character 19 joins. It gives item 827 and arms town
// event 00152.
#include "events/d09/StoryEvents_D09.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/d09/Dungeon9Effects.h"
#include "items/CItemData.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <climits>
#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event09012 {

using namespace storyframe;
using namespace dungeon9;

constexpr const char* kSounds[] = {"Content/se1/Spell/00011.wav", "Content/se1/Spell/00005.ogg"};
constexpr HandOver kBattle = Battle(kViolet);

void MusicChange(CEvent& e) {
    FadeMusicInto(e, 2, 60, 502);
    if (e.frame >= 60) GoTo(e, 33);
}

void VioletBurst(CEvent& e) {
    const int f = e.frame;
    FillScreen(e, kViolet, plat::kBlendAdd, f <= 12 ? int64_t{6} * f : 354 - int64_t{8} * f);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (f >= 10 && f <= 59)
        for (int i = 0; i < 4; ++i)
            SpawnSpark(e, kViolet, SpeedRangeC(f), ScaleA(f));
    if (f == 1 && e.system) e.system->PlaySe(e.sounds[0]);
    if (f >= 90) GoTo(e, 34);
}

void Leave(CEvent& e) {
    e.SetPortrait(11, 0);
    e.SetPortrait(0, 0);
}
constexpr LightBurst kFlash = {.scaleRange = ScaleRangeC,
                               .atPeak = Leave,
                               .clearLineAtPeak = true,
                               .sound = 1,
                               .soundFrame = 48,
                               .end = 160,
                               .next = 370};

constexpr FlagWrite kWrites[] = {{152, 152, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites, .item = 827};

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true,
                               .sounds = kSounds};

constexpr ScriptRow kScript[] = {
    {.step = 263, .lastStep = 840, .kind = Row::Drift, .a = 0},
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 14},
    {.step = 1, .kind = Row::Goto, .frame = 40, .a = 10},
    {.step = 10, .lastStep = 30, .kind = Row::Dialogue, .a = 30, .b = 1},
    {.step = 31, .kind = Row::StepFlash, .a = 120, .b = 32},
    {.step = 32, .kind = Row::Call, .call = MusicChange},
    {.step = 33, .kind = Row::Call, .call = VioletBurst},
    {.step = 34, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 19},
    {.step = 34, .kind = Row::SlotMask, .frame = 1, .a = Slots({9, 10})},
    {.step = 34, .kind = Row::Goto, .frame = 50, .a = 110},
    {.step = 110, .lastStep = 120, .kind = Row::Dialogue, .a = 120, .b = 1},
    {.step = 121, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 221},
    {.step = 121, .kind = Row::Goto, .frame = 50, .a = 130},
    {.step = 130, .lastStep = 260, .kind = Row::Dialogue, .a = 260, .b = 1},
    {.step = 261, .kind = Row::BuildUp, .colour = kViolet, .tint = kViolet},
    {.step = 262, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 263, .kind = Row::Music, .frame = 1, .a = 209},
    {.step = 263, .kind = Row::Goto, .frame = 60, .a = 264},
    {.step = 264, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 217},
    {.step = 264, .kind = Row::SlotMask, .frame = 1, .a = Slots({8, 9, 10, 11})},
    {.step = 264, .kind = Row::Goto, .frame = 60, .a = 340},
    {.step = 340, .lastStep = 340, .kind = Row::Dialogue, .a = 340, .b = 1},
    {.step = 341, .kind = Row::BandTimer, .frame = 160},
    {.step = 341, .kind = Row::LightBurst, .lightBurst = &kFlash},
    {.step = 370, .kind = Row::Narration, .a = 370, .b = 10, .c = 1},
    {.step = 380, .lastStep = 550, .kind = Row::Dialogue, .a = 550, .b = 1},
    {.step = 551, .kind = Row::Portrait, .frame = 1, .a = 7, .b = 19},
    {.step = 551, .kind = Row::Goto, .frame = 60, .a = 560},
    {.step = 560, .lastStep = 840, .kind = Row::Dialogue, .a = 840, .b = 1},
    {.step = 841, .kind = Row::Join, .a = 19, .c = 1},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
};

class CEvent_09012 final : public CEvent {
public:
    CEvent_09012(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 9012);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event09012

std::unique_ptr<CEvent> MakeEvent_09012(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event09012::CEvent_09012>(manager, x, y, number, param, slot);
}
