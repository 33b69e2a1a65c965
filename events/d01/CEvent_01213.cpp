// Story event 01213 of dungeon 1, floor 3: character 14 joins. A long talk in four parts between black curtains,
// the third against a picture of its own, ends with the character's introduction; the ending makes it join at level
// 1 and arms town event 00122.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01213 {

using namespace storyframe;

constexpr int kJoining = 14;
constexpr int kThirdPartPicture = 99;

// The scene plays over the town's clock as the town scenes do.
constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kFirstDungeonPicture, .advanceTownCounter = true};

void ShowThirdPartPicture(CEvent& e) {
    e.LoadBackground(kThirdPartPicture);
}
void ShowDungeonPictureAgain(CEvent& e) {
    e.LoadBackground(kFirstDungeonPicture);
}

// Level 1 before the join; a character who has joined already is left as it is.
constexpr townframe::Effect kJoin[] = {{.kind = townframe::EffectKind::Join, .character = kJoining, .level = 1}};
void JoinTheCharacter(CEvent& e) {
    townframe::ApplyEffects(e, kJoin);
}

constexpr Curtain kFirstCurtain = {.rate = 15, .pivot = 60, .change = 60, .end = 120, .next = 110};
constexpr Curtain kSecondCurtain = {
    .rate = 15, .pivot = 60, .change = 60, .end = 120, .next = 410, .atChange = ShowThirdPartPicture};
constexpr Curtain kThirdCurtain = {
    .rate = 15, .pivot = 60, .change = 60, .end = 120, .next = 610, .atChange = ShowDungeonPictureAgain};
constexpr FlagWrite kWrites[] = {{122, 122, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites, .effects = JoinTheCharacter};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 40, 1),
    CurtainRow(41, &kFirstCurtain),
    Dialogue(110, 350, 1),
    CurtainRow(351, &kSecondCurtain),
    Dialogue(410, 510, 1),
    CurtainRow(511, &kThirdCurtain),
    Dialogue(610, 660, 1),
    Introduction(661, kJoining, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01213 final : public CEvent {
public:
    CEvent_01213(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1213);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event01213

std::unique_ptr<CEvent> MakeEvent_01213(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01213::CEvent_01213>(manager, x, y, number, param, slot);
}
