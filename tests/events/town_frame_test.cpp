// The frame of the town scenes, stepped frame by frame on the real objects: the opening that ignores OK, dialogue
// lines that wait five frames, banners, curtains and introductions, the ending's effects and flags on its 30th frame,
// the join that leaves a member alone, scene 101 played through, two due scenes back to back, and the writes that
// leave a flag another event has closed as it is.
#include "app/MainLoop.h"
#include "app/World.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/TownFrame.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/ButtonFrames.h"
#include "tests/support/TestSupport.h"
#include "town/CTown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

namespace {

using townframe::Shape;

// UTF-16LE bytes of an ASCII text.
std::string TownFrameUtf16(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}

// A scene of its own for the frame: two dialogue lines, a banner line, then the ending with a join, a gift and flags.
constexpr int kOwnNumber = 150;
constexpr townframe::Step kOwnSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 20, .next = 30},
    {.shape = Shape::Banner, .first = 30, .last = 30, .next = EVENT_STEP_ENDING, .colour = 2},
};
constexpr townframe::Effect kOwnEffects[] = {
    {.kind = townframe::EffectKind::Join, .character = 5, .level = 4},
    {.kind = townframe::EffectKind::Gift, .character = 5, .row = 1, .column = 2, .skill = 777},
};
constexpr townframe::FlagWrite kOwnFlags[] = {{.flag = 1040, .value = 1}, {.flag = kOwnNumber, .value = 100}};
constexpr townframe::TownScene kOwnScene{
    .background = 2, .steps = kOwnSteps, .effects = kOwnEffects, .flags = kOwnFlags};

class OwnScene final : public CEvent {
public:
    explicit OwnScene(CEventManager* events) {
        manager = events;
        system = events->system;
        number = kOwnNumber;
    }
    int Update() override { return townframe::PlayTownScene(*this, kOwnScene); }
};

class TownFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        sys = world.system.get();
        events = world.eventManager.get();
        plat::SetNoRaster(true);
        testsupport::WriteBytes("town_frame_se.wav", audiotest::MakeDcWav(48000, 1000));
        sys->seHandles[SE_SELECT] = plat::LoadSound("town_frame_se.wav", 1);
    }
    void TearDown() override {
        plat::DeleteSound(sys->seHandles[SE_SELECT]);
        sys->seHandles[SE_SELECT] = 0;
        plat::SetNoRaster(false);
    }

    void WriteText(int number, int lineCount) {
        std::string text;
        for (int n = 1; n <= lineCount; ++n)
            text += "Line " + std::to_string(n) + (n % 2 ? "\ttavel\t\r\n" : "\t0\t\r\n");
        char path[64];
        std::snprintf(path, sizeof path, "Content/txt1/JP/Event/%05d.tsv", number);
        testsupport::WriteBytes(path, TownFrameUtf16(text));
    }
    // One frame with OK triggered or not; the sound heard (SE_SELECT or -1).
    int Frame(CEvent& event, bool ok, int* result = nullptr) {
        static constexpr int kSounds[] = {SE_SELECT};
        int r = EVENT_CONTINUE;
        const int heard = testsupport::StepWithButton(*sys, ok ? BUTTON_OK : 0, kSounds, [&] { r = event.Update(); });
        if (result) *result = r;
        return heard;
    }
    void RunOpening(CEvent& event) {
        for (int f = 1; f <= townframe::kOpeningFrames; ++f)
            Frame(event, false);
        ASSERT_EQ(event.step, townframe::kFirstStep);
    }

    testsupport::ScopedWorkDir dir{"town_frame"};
    app::World world;
    CGameSystem* sys = nullptr;
    CEventManager* events = nullptr;
};

TEST_F(TownFrameTest, OpeningIgnoresOkAndCopiesTheTownOnFrame30) {
    WriteText(101, 31);
    const std::unique_ptr<CEvent> event = events->CreateEvent(0, 0, 101, 0, -1);
    ASSERT_NE(event, nullptr);
    // Played at a facility, the scene still counts on the hub's counter; the facility's own stays.
    world.town->facility = FACILITY_TRAINING;
    world.town->facilityTimer = 7;
    const int timer = world.town->hubTimer;
    for (int f = 1; f < townframe::kOpeningFrames; ++f) {
        ASSERT_EQ(Frame(*event, true), -1) << f;
        ASSERT_EQ(event->step, 0);
        ASSERT_EQ(event->currentLine, 0);
        ASSERT_EQ(event->images[EVENT_IMAGE_CAPTURE_BLUR] != 0, f >= townframe::kCaptureFrame) << f;
    }
    EXPECT_EQ(Frame(*event, true), -1);
    EXPECT_EQ(event->step, 10);
    EXPECT_EQ(event->frame, 0);
    // The first line comes on frame 1 of step 10; the hub's counter kept going under the scene.
    Frame(*event, true);
    EXPECT_EQ(event->currentLine, 1);
    EXPECT_EQ(event->portraits[11].id, 1);
    EXPECT_EQ(world.town->hubTimer, timer + townframe::kOpeningFrames + 1);
    EXPECT_EQ(world.town->facilityTimer, 7);
    EXPECT_NE(event->images[EVENT_IMAGE_BACKGROUND], 0);
}

// Dialogue lines take OK from their 5th frame, banner lines from their 10th, introductions from their 120th; each
// dialogue and banner advance is heard, an introduction's is silent.
TEST_F(TownFrameTest, EachShapeTakesOkFromItsOwnFrame) {
    static constexpr townframe::Step kSteps[] = {
        {.shape = Shape::Dialogue, .first = 10, .last = 10, .next = 20},
        {.shape = Shape::Banner, .first = 20, .last = 20, .next = 21, .colour = 1},
        {.shape = Shape::Introduction, .first = 21, .last = 21, .next = 30, .character = 1},
    };
    static constexpr townframe::TownScene kScene{.background = 1, .steps = kSteps};
    struct Case {
        int step;
        int waitFrames;
        int next;
        int sound;
    };
    for (const Case& c : {Case{10, 5, 20, SE_SELECT}, Case{20, 10, 21, SE_SELECT}, Case{21, 120, 30, -1}}) {
        SCOPED_TRACE(c.step);
        OwnScene event(events);
        event.LoadText(101);
        event.step = c.step;
        world.town->textScroll = world.town->textScrollMax = 7;
        const auto play = [&] { townframe::PlayTownScene(event, kScene); };
        static constexpr int kSounds[] = {SE_SELECT};
        for (int f = 1; f < c.waitFrames; ++f) {
            ASSERT_EQ(testsupport::StepWithButton(*sys, BUTTON_OK, kSounds, play), -1) << f;
            ASSERT_EQ(event.step, c.step) << f;
            ASSERT_EQ(event.frame, f);
        }
        // On the waiting frame the key moves the scene on.
        EXPECT_EQ(testsupport::StepWithButton(*sys, BUTTON_OK, kSounds, play), c.sound);
        EXPECT_EQ(event.step, c.next);
        EXPECT_EQ(event.frame, 0);
        if (c.step == 21) {
            EXPECT_EQ(world.town->textScroll + world.town->textScrollMax, 0);
        }
    }
}

// A curtain clears the scene on its change frame and ends on its last.
TEST_F(TownFrameTest, CurtainClearsTheSceneOnItsChangeFrame) {
    static constexpr townframe::Step kSteps[] = {
        {.shape = Shape::Curtain,
         .first = 21,
         .last = 21,
         .next = 110,
         .rate = 6,
         .pivot = 60,
         .change = 50,
         .end = 150,
         .picture = 5},
    };
    static constexpr townframe::TownScene kScene{.background = 1, .steps = kSteps};
    OwnScene event(events);
    event.LoadText(101);
    event.LoadBackground(1);
    event.step = 21;
    event.currentLine = 3;
    event.SetPortrait(11, 1);
    int frames = 0;
    while (event.step == 21) {
        ASSERT_LT(frames, 150);
        townframe::PlayTownScene(event, kScene);
        ++frames;
        if (event.step != 21) break;
        ASSERT_EQ(event.currentLine == 0, frames >= 50) << frames;
        ASSERT_EQ(event.portraits[11].id == 0, frames >= 50) << frames;
    }
    EXPECT_EQ(frames, 150);
    EXPECT_EQ(event.step, 110);
    EXPECT_EQ(event.frame, 0);
}

// The ending writes nothing before its 30th frame; then the effects, the own flag and the other writes in order.
TEST_F(TownFrameTest, EndingWritesEffectsAndFlagsOnItsThirtiethFrame) {
    WriteText(kOwnNumber, 3);
    events->flags[kOwnNumber] = EVENT_FLAG_ARMED;
    OwnScene event(events);
    RunOpening(event);
    for (int frames = 0; event.step < EVENT_STEP_ENDING; ++frames) {
        ASSERT_LT(frames, 200);
        Frame(event, true);
    }
    CCharacter& c = *world.party->Character(5);
    const int points = c.treeMPoints;
    for (int f = 1; f < townframe::kEndingFrames; ++f) {
        int result = -1;
        Frame(event, true, &result);
        ASSERT_EQ(result, EVENT_CONTINUE) << f;
        ASSERT_EQ(event.currentLine, 0);
        ASSERT_EQ(events->flags[kOwnNumber], EVENT_FLAG_ARMED);
        ASSERT_EQ(events->flags[1040], 0);
        ASSERT_EQ(world.party->joined[5], 0);
    }
    int result = -1;
    Frame(event, false, &result);
    EXPECT_EQ(result, EVENT_FINISHED);
    // The own flag first, then the table's writes: a later write of the same flag wins.
    EXPECT_EQ(events->flags[kOwnNumber], 100);
    EXPECT_EQ(events->flags[1040], 1);
    EXPECT_EQ(world.party->joined[5], 1);
    EXPECT_EQ(c.level, 4);
    EXPECT_EQ(c.treeMLearned[1][2], 1);
    EXPECT_EQ(c.learnedSkills[0], 777);
    // Levels 2 to 4 grant a point each; the gift costs 3.
    EXPECT_EQ(c.treeMPoints, points + 3 - 3);
}

// A join levels a newcomer from level 1; a member who has already joined keeps level, points and skills.
TEST_F(TownFrameTest, JoinLeavesAJoinedMemberAsItIs) {
    static constexpr townframe::Effect kEffects[] = {
        {.kind = townframe::EffectKind::Join, .character = 13, .level = 23},
        {.kind = townframe::EffectKind::Gift, .character = 13, .row = 1, .column = 2},
        {.kind = townframe::EffectKind::Gift, .character = 13, .row = 2, .column = 0, .skill = 55},
    };
    struct Case {
        int character;
        bool alreadyJoined;
    };
    for (const Case& k : {Case{13, false}, Case{21, true}}) {
        SCOPED_TRACE(k.character);
        std::array<townframe::Effect, 3> effects{kEffects[0], kEffects[1], kEffects[2]};
        for (townframe::Effect& e : effects)
            e.character = k.character;
        CCharacter& c = *world.party->Character(k.character);
        if (k.alreadyJoined) {
            world.party->GainLevels(k.character, 6);
            world.party->JoinCharacter(k.character);
        }
        const int level = c.level, rewarded = c.rewardedLevel, points = c.treeMPoints, learned = c.learnedSkills[0],
                  node = c.treeMLearned[1][2];
        const int64_t exp = c.exp;
        OwnScene event(events);
        townframe::ApplyEffects(event, effects);
        EXPECT_EQ(world.party->joined[k.character], 1);
        if (k.alreadyJoined) {
            EXPECT_EQ(c.level, level);
            EXPECT_EQ(c.rewardedLevel, rewarded);
            EXPECT_EQ(c.exp, exp);
            EXPECT_EQ(c.treeMPoints, points);
            EXPECT_EQ(c.treeMLearned[1][2], node);
            EXPECT_EQ(c.learnedSkills[0], learned);
            continue;
        }
        EXPECT_EQ(c.level, 23);
        EXPECT_EQ(c.rewardedLevel, 23);
        EXPECT_EQ(c.treeMLearned[1][2], 1);
        EXPECT_EQ(c.treeMLearned[2][0], 1);
        EXPECT_EQ(c.learnedSkills[0], c.treeM[1][2]);
        EXPECT_EQ(c.learnedSkills[1], 55);
        // Levels 2..20 one point each, 22 one more, 10 and 20 two more: 24, less two gifts of 3.
        EXPECT_EQ(c.treeMPoints, points + 24 - 6);
    }
}

// A gift's cost comes off whatever points a loaded slot left: at the far ends of what loads they stop there instead
// of wrapping.
TEST_F(TownFrameTest, GiftsTakeTheirCostFromPointsAtTheEndsOfTheirRange) {
    static constexpr townframe::Effect kEffects[] = {
        {.kind = townframe::EffectKind::Join, .character = 13, .level = 1},
        {.kind = townframe::EffectKind::Gift, .character = 13, .row = 1, .column = 2},
        {.kind = townframe::EffectKind::Gift, .character = 13, .row = 2, .column = 0, .cost = INT_MAX},
    };
    struct Case {
        int points, expected;
    };
    for (const Case& k : {Case{INT_MIN, INT_MIN}, Case{INT_MIN + 2, INT_MIN}, Case{INT_MAX, INT_MAX - 3 - INT_MAX}}) {
        SCOPED_TRACE(k.points);
        CCharacter& c = *world.party->Character(13);
        world.party->joined[13] = 0;
        c.treeMPoints = k.points;
        OwnScene event(events);
        townframe::ApplyEffects(event, kEffects);
        EXPECT_EQ(c.treeMLearned[2][0], 1);
        EXPECT_EQ(c.treeMPoints, k.expected);
    }
}

// Scene 101 through the keys alone: 29 lines, two banner lines in the training colour, the flag done at the end; then
// the next due scene of the training ground starts at once.
TEST_F(TownFrameTest, Scene101PlaysThroughAndTheNextDueSceneFollows) {
    WriteText(101, 31);
    sys->scene = SCENE_TOWN;
    world.town->facility = FACILITY_TRAINING;
    events->flags[101] = EVENT_FLAG_ARMED;
    events->flags[120] = EVENT_FLAG_ARMED;
    events->current = events->CreateEvent(0, 0, 101, 0, -1);
    ASSERT_NE(events->current, nullptr);
    std::array<int, 32> shownOn{};
    int frames = 0, lastStep = 0, banners = 0;
    while (events->current && events->current->number == 101) {
        ASSERT_LT(frames, 2000);
        const CEvent& e = *events->current;
        if (e.step >= 300 && e.step < EVENT_STEP_ENDING && e.step != lastStep) ++banners;
        lastStep = e.step;
        ASSERT_EQ(events->flags[101], EVENT_FLAG_ARMED);
        testsupport::TriggerOnly(*sys, ++frames % 3 == 0 ? BUTTON_OK : 0);
        app::UpdateEvent(world);
        if (events->current && events->current->number == 101) {
            const int line = events->current->currentLine;
            if (line > 0 && line < 32 && shownOn[line] == 0) shownOn[line] = frames;
        }
    }
    EXPECT_EQ(events->flags[101], EVENT_FLAG_DONE);
    for (int line = 1; line <= 29; ++line)
        EXPECT_GT(shownOn[line], 0) << line;
    EXPECT_EQ(shownOn[30], 0);
    EXPECT_EQ(banners, 2);
    ASSERT_NE(events->current, nullptr);
    EXPECT_EQ(events->current->number, 120);
    EXPECT_EQ(events->current->step, 0);
}

// Some scenes arm a flag that a story event can have closed first on another route: the party can beat 01037 before
// coming home to scene 109, 01215 before coming home to scene 131 from the second floor's light, or 01215 before
// 01113, which arms scene 117. The closed value stays, and the closed scene never becomes due; a flag not yet closed
// is written as before.
TEST_F(TownFrameTest, ArmingWritesLeaveAFlagAnotherEventClosed) {
    struct Case {
        int scene;
        int lines;
        int flag;
        int before;
        int after;
        // Where the flag's own scene is offered, and whether it is due there after two returns home.
        int facility;
        bool due;
    };
    const Case cases[] = {
        // 109 starts the return counter of 115, which 01037 stops for good with 100.
        {109, 190, 115, 0, 1, FACILITY_HUB, true},
        {109, 190, 115, 100, 100, FACILITY_HUB, false},
        // 131 arms 107, which 01215 closes.
        {131, 49, 107, 0, EVENT_FLAG_ARMED, FACILITY_GUILD, true},
        {131, 49, 107, EVENT_FLAG_DONE, EVENT_FLAG_DONE, FACILITY_GUILD, false},
        // 117 arms 116, which 01215 closes too.
        {117, 42, 116, 0, EVENT_FLAG_ARMED, FACILITY_BASE, true},
        {117, 42, 116, EVENT_FLAG_ARMED, EVENT_FLAG_ARMED, FACILITY_BASE, true},
        {117, 42, 116, EVENT_FLAG_DONE, EVENT_FLAG_DONE, FACILITY_BASE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << ", flag " << c.flag << " at " << c.before);
        std::fill(std::begin(events->flags), std::end(events->flags), 0);
        WriteText(c.scene, c.lines);
        events->flags[c.scene] = EVENT_FLAG_ARMED;
        events->flags[c.flag] = c.before;
        std::unique_ptr<CEvent> event = events->CreateEvent(0, 0, c.scene, 0, -1);
        ASSERT_NE(event, nullptr);
        int result = EVENT_CONTINUE;
        for (int frames = 0; result != EVENT_FINISHED; ++frames) {
            ASSERT_LT(frames, 10000);
            Frame(*event, frames % 2 == 0, &result);
        }
        EXPECT_EQ(events->flags[c.scene], EVENT_FLAG_DONE);
        EXPECT_EQ(events->flags[c.flag], c.after);
        events->AdvanceReturnCounters();
        events->AdvanceReturnCounters();
        EXPECT_EQ(events->DueTownEvent(c.facility) == c.flag, c.due);
    }
}

// Each cue builder against the cue it stands for: which of the two numbers is the slot, the shown speaker or the
// replacement is what the cue's kind reads.
TEST(TownCueBuilders, FillTheFieldsTheirKindReads) {
    using townframe::Cue;
    using townframe::CueKind;
    const struct {
        const char* name;
        Cue built;
        Cue written;
    } cases[] = {
        {"portrait", townframe::PortraitCue(11, 8, 23), {.frame = 11, .kind = CueKind::SetPortrait, .a = 8, .b = 23}},
        {"replace", townframe::ReplaceCue(20, 23, 0), {.frame = 20, .kind = CueKind::ReplacePortrait, .a = 23, .b = 0}},
        {"slots",
         townframe::SlotsCue(90, townframe::SlotMask(9, 11)),
         {.frame = 90, .kind = CueKind::EnableSlots, .a = townframe::SlotMask(9, 11)}},
        {"hide text", townframe::HideTextCue(60), {.frame = 60, .kind = CueKind::HideText}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.built.frame, c.written.frame);
        EXPECT_EQ(c.built.kind, c.written.kind);
        EXPECT_EQ(c.built.a, c.written.a);
        EXPECT_EQ(c.built.b, c.written.b);
    }
}

} // namespace
