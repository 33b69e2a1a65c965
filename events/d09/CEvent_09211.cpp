// Story event 09211 of dungeon 9: characters 27 and 48 and speaker 219, the battle in cyan, cyan strikes, speaker
// 148, character 48 joins midway, speakers 201 and 216. It gives item 829.
#include "events/d09/StoryEvents_D09.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/d09/Dungeon9Effects.h"
#include "items/CItemData.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event09211 {

using namespace storyframe;
using namespace dungeon9;

constexpr const char* kSounds[] = {"Content/se1/Spell/00010.wav"};
constexpr Colour kCyan = {100, 255, 255};
constexpr HandOver kBattle = Battle(kCyan);

void Meeting(CEvent& e) {
    if (e.frame == 1) e.SetPortrait(11, 48);
    if (e.frame == 41) e.SetPortrait(0, 219);
    if (e.frame >= 101) {
        e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0);
        GoTo(e, 100);
    }
}

void Crosses(CEvent& e) {
    e.SetPortrait(2, 0);
    e.SetPortrait(0, 219);
}

void FirstStrike(CEvent& e) {
    if (e.frame == 1 && e.system) e.system->PlaySe(e.system->seHandles[SE_BOSS_ENCOUNT]);
    RunCyanStrike(e, 384, 576, 250, 490);
}

void SecondStrike(CEvent& e) {
    if (e.system) {
        e.system->shakeRequest = e.frame <= 15 ? 16 - e.frame : 0;
        if (e.frame == 1) {
            e.system->PlaySe(e.sounds[0]);
            e.system->PlaySe(e.system->seHandles[SE_ENEMY_DOWN]);
        }
    }
    RunCyanStrike(e, 0, 384, 320, 720);
}

void LeavesSlotOne(CEvent& e) {
    e.SetPortrait(1, 0);
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1);
}

void Transforms(CEvent& e) {
    e.SetPortrait(1, 148);
}
constexpr LightBurst kTransform = {
    .colour = kCyan, .atPeak = Transforms, .clearLineAtPeak = true, .end = 160, .next = 580};

void Rejoins(CEvent& e) {
    e.SetPortrait(0, 0);
    e.SetPortrait(1, 48);
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1);
}
void EncounterSound(CEvent& e) {
    if (e.system) e.system->PlaySe(e.system->seHandles[SE_BOSS_ENCOUNT]);
}
constexpr LightBurst kReturn = {.colour = kCyan, .atPeak = Rejoins, .clearLineAtPeak = true, .end = 160, .next = 800};

void JoinLeavesSlotOne(CEvent& e) {
    if (e.frame == 30) e.SetPortrait(1, 0);
}

constexpr Ending kEnding = {.item = 829};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true,
                               .sounds = kSounds};

constexpr ScriptRow kScript[] = {
    {.step = 771, .lastStep = 1030, .kind = Row::Drift, .a = 1},
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 27},
    {.step = 1, .kind = Row::Goto, .frame = 40, .a = 10},
    {.step = 10, .lastStep = 30, .kind = Row::Dialogue, .a = 30, .b = 1},
    {.step = 31, .kind = Row::StepFlash, .a = 120, .b = 32},
    {.step = 32, .kind = Row::Call, .call = Meeting},
    {.step = 100, .lastStep = 290, .kind = Row::Dialogue, .a = 290, .b = 1},
    {.step = 291, .kind = Row::BuildUp, .colour = kCyan, .tint = kCyan},
    {.step = 292, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 293, .kind = Row::Music, .frame = 1, .a = 209},
    {.step = 293, .kind = Row::Goto, .frame = 60, .a = 294},
    {.step = 294, .kind = Row::Portrait, .frame = 1, .a = 1, .b = 48},
    {.step = 294, .kind = Row::SlotMask, .frame = 1, .a = Slots({10, 11})},
    {.step = 294, .kind = Row::Goto, .frame = 60, .a = 370},
    {.step = 370, .lastStep = 380, .kind = Row::Dialogue, .a = 380, .b = 1},
    {.step = 381, .kind = Row::Portrait, .frame = 1, .a = 2, .b = 219},
    {.step = 381, .kind = Row::Goto, .frame = 60, .a = 390},
    {.step = 390, .lastStep = 400, .kind = Row::Dialogue, .a = 400, .b = 1},
    {.step = 401, .kind = Row::Call, .frame = 1, .call = Crosses},
    {.step = 401, .kind = Row::Goto, .frame = 41, .a = 440},
    {.step = 440, .lastStep = 450, .kind = Row::Dialogue, .a = 450, .b = 1},
    {.step = 451, .kind = Row::Call, .call = FirstStrike},
    {.step = 490, .lastStep = 490, .kind = Row::Dialogue, .a = 490, .b = 1},
    {.step = 491, .kind = Row::Call, .frame = 1, .call = LeavesSlotOne},
    {.step = 491, .kind = Row::Goto, .frame = 60, .a = 530},
    {.step = 530, .lastStep = 540, .kind = Row::Dialogue, .a = 540, .b = 1},
    {.step = 541, .kind = Row::LightBurst, .lightBurst = &kTransform},
    {.step = 580, .lastStep = 680, .kind = Row::Dialogue, .a = 680, .b = 1},
    {.step = 681, .kind = Row::Call, .call = SecondStrike},
    {.step = 720, .lastStep = 770, .kind = Row::Dialogue, .a = 770, .b = 1},
    {.step = 771, .kind = Row::Call, .frame = 36, .call = EncounterSound},
    {.step = 771, .kind = Row::BandTimer, .frame = 160},
    {.step = 771, .kind = Row::LightBurst, .lightBurst = &kReturn},
    {.step = 800, .kind = Row::Narration, .a = 800, .b = 10, .c = 1},
    {.step = 810, .lastStep = 1030, .kind = Row::Dialogue, .a = 1030, .b = 1},
    {.step = 1031, .kind = Row::Call, .call = JoinLeavesSlotOne},
    {.step = 1031, .kind = Row::Join, .a = 48, .b = 1, .c = 1},
    {.step = 1032, .kind = Row::StepFlash, .a = 120, .b = 1033},
    {.step = 1033, .kind = Row::Portrait, .frame = 61, .a = 1, .b = 201},
    {.step = 1033, .kind = Row::Goto, .frame = 121, .a = 1100},
    {.step = 1100, .lastStep = 1120, .kind = Row::Dialogue, .a = 1120, .b = 1},
    {.step = 1121, .kind = Row::Portrait, .frame = 1, .a = 2, .b = 216},
    {.step = 1121, .kind = Row::Goto, .frame = 60, .a = 1130},
    {.step = 1130, .lastStep = 1210, .kind = Row::Dialogue, .a = 1210, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
};

class CEvent_09211 final : public CEvent {
public:
    CEvent_09211(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 9211);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event09211

std::unique_ptr<CEvent> MakeEvent_09211(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event09211::CEvent_09211>(manager, x, y, number, param, slot);
}
