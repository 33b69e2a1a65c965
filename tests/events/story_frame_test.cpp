// The shared frame of the first dungeon's story events on the real objects: the battle hand-over (its frame, the
// battle's set-up and the switch to the battle scene), the encounter build-up, the return fade, the endings and the
// script runner's rule that a step change ends the frame's work.
#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/StoryFrame.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <iterator>
#include <span>
#include <tuple>
#include <vector>

namespace {

using namespace storyframe;

class StoryFrameTest : public ::testing::Test {
protected:
    // The raw pointers are taken only after the build calls have filled the world. Number 1026 and
    // parameter 30 are the values the hand-over test later finds as the battle's id and level, and
    // flag 1026 is the one the endings write.
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        sys = world.system.get();
        plat::SetNoRaster(true);
        event.manager = world.eventManager.get();
        event.system = sys;
        event.dungeon = world.dungeon.get();
        event.battle = world.battle.get();
        event.number = 1026;
        event.param = 30;
        sys->scene = SCENE_DUNGEON;
    }
    // The no-raster switch belongs to the platform layer, not to this fixture, so it would stay on
    // for whatever test runs next.
    void TearDown() override { plat::SetNoRaster(false); }

    // Counts pool entries whose alpha is above zero. The result equals the number spawned only if
    // the pool was emptied first and nothing has faded since.
    int LiveSceneParticles() const {
        int n = 0;
        for (const SystemParticle& p : sys->sceneParticles)
            n += p.alpha > 0 ? 1 : 0;
        return n;
    }

    // Members are destroyed in reverse order: the event goes first, while the world it points into
    // still exists, and the working directory goes last.
    testsupport::ScopedWorkDir dir{"story_frame"};
    app::World world;
    CGameSystem* sys = nullptr;
    CEvent event;
};

// Hooks receive only the event, so the count has to live outside the fixture. A test that reads it
// sets it to zero first.
int g_hookCalls = 0;
void CountHook(CEvent&) {
    ++g_hookCalls;
}

// Plays each style up to the frame before its last, checks that the battle is already prepared
// while the scene is still the dungeon, then plays the last frame and checks the switch.
TEST_F(StoryFrameTest, HandOverSetsUpTheBattleAndSwitchesSceneOnItsStylesFrame) {
    // A battleId of 0 stands for the event's own number: the first two cases expect 1026 from it,
    // while the third passes 1025 and expects it unchanged.
    struct Case {
        int style;
        bool turning;
        int battleId;
        int expectedFrames;
        int expectedBattle;
    };
    const Case cases[] = {
        {kIntroQuick, false, 0, 60, 1026},
        {kIntroLong, false, 0, 220, 1026},
        {kIntroLong, true, 1025, 220, 1025},
    };
    for (const Case& c : cases) {
        // Style and ring flag are folded into one number so that the two long cases can be told
        // apart in a failure.
        SCOPED_TRACE(c.style * 10 + (c.turning ? 1 : 0));
        event.step = 42;
        event.frame = 0;
        // A shown line and a portrait in slot 11 are put up beforehand; without them the clearing
        // checked after the switch would prove nothing.
        event.currentLine = 4;
        event.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200);
        sys->scene = SCENE_DUNGEON;
        world.party->formation[0] = 15;
        world.party->formation[5] = 1;
        // Reset to a value no case expects, so that the 30 found later was written in this case
        // and not left by the one before.
        world.battle->eventBattleLevel = -1;
        g_hookCalls = 0;
        const HandOver h = {.colour = {170, 85, 255},
                            .style = c.style,
                            .battleId = c.battleId,
                            .turningRings = c.turning,
                            .beforeSetup = CountHook,
                            .afterSetup = CountHook};
        // For the quick style this plays frames 1 to 59. The routine must neither move the step
        // nor change the scene on any of them.
        for (int f = 1; f < c.expectedFrames; ++f) {
            event.frame = f;
            RunHandOver(event, h);
            ASSERT_EQ(event.step, 42) << f;
            ASSERT_EQ(sys->scene, SCENE_DUNGEON) << f;
        }
        // One call from each of the two hooks over the whole run so far. If both ran on every
        // frame, the quick style alone would count 118.
        EXPECT_EQ(g_hookCalls, 2);
        EXPECT_EQ(world.battle->battleId, c.expectedBattle);
        EXPECT_EQ(world.battle->eventBattleLevel, 30);
        EXPECT_EQ(world.battle->savedFormation[0], 15);
        EXPECT_EQ(world.battle->savedFormation[5], 1);
        // The portrait is still up on the frame before the switch; it is removed together with the
        // text line on the last one.
        EXPECT_EQ(event.portraits[11].id, 200);

        event.frame = c.expectedFrames;
        RunHandOver(event, h);
        EXPECT_EQ(event.step, 43);
        EXPECT_EQ(event.frame, 0);
        EXPECT_EQ(sys->scene, SCENE_BATTLE);
        // Nothing in this test advances the system's counter, so the 60 or 220 found here is
        // written by the hand-over itself.
        EXPECT_EQ(sys->frameCounter, c.expectedFrames);
        EXPECT_EQ(event.currentLine, 0);
        EXPECT_EQ(event.portraits[11].id, 0);
    }
}

// Five particles a frame on frames 1 to 19 and none on frame 20 give 5 * 19 = 95.
TEST_F(StoryFrameTest, BuildUpSpawnsRisingParticlesForNineteenFramesAndMovesOnAtTwenty) {
    // The final count covers the whole pool, so leftovers would be added to it.
    sys->ClearSceneParticles();
    event.step = 41;
    for (int f = 1; f <= kBuildUpFrames; ++f) {
        event.frame = f;
        RunBuildUp(event, {0, 255, 150}, {0, 255, 150});
        // The last frame is left out because that is where the step goes from 41 to 42.
        if (f < kBuildUpFrames) {
            ASSERT_EQ(event.step, 41) << f;
        }
    }
    EXPECT_EQ(event.step, 42);
    EXPECT_EQ(event.frame, 0);
    EXPECT_EQ(LiveSceneParticles(), 5 * (kBuildUpFrames - 1));
    // One live particle stands for the rest: the loop skips empty entries and leaves after the
    // first match. Green 255 comes from the colour passed in.
    for (const SystemParticle& p : sys->sceneParticles) {
        if (p.alpha <= 0) continue;
        EXPECT_EQ(p.bodyGreen, 255);
        EXPECT_EQ(p.direction, -9000);
        break;
    }
}

// The five rings close from their outer scales by a tween of exactly the distance each names (the fifth grows),
// turning by their degrees a frame.
TEST_F(StoryFrameTest, BuildUpRingsCloseByTheirOwnTweenDistances) {
    // The travel is signed and added to the starting scale: the first ring ends at 6.4 - 6.3 =
    // 0.1, the fifth at 0.4 + 3.6 = 4.
    struct Ring {
        double from, travel, turn;
    };
    const Ring rings[] = {{6.4, -6.3, 16}, {10, -9.8, -16}, {16.4, -16, 32}, {24, -22, -32}, {0.4, 3.6, -16}};
    // A handle made just for this test lets the ring draws be picked out of the log by image,
    // apart from anything else the build-up draws.
    const int ornament = plat::MakeScreen(8, 8, true);
    ASSERT_GT(ornament, 0);
    // The system's own handle is put back before the temporary image is deleted, so the table
    // never keeps a handle to a deleted image.
    const int kept = sys->systemImages[IMG_RECT_ORNAMENT3];
    sys->systemImages[IMG_RECT_ORNAMENT3] = ornament;
    event.step = 41;
    // Frame 20 has to come last, since it moves the step on and the step is set only once. The
    // rings must still be drawn on that frame.
    for (int f : {1, 7, 13, 20}) {
        SCOPED_TRACE(f);
        event.frame = f;
        // Emptied for each frame, otherwise the draws of earlier frames would be counted again.
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        RunBuildUp(event, {0, 255, 150}, {0, 255, 150});
        plat::EnableDrawLog(false);
        std::vector<plat::DrawLogEntry> draws;
        for (const plat::DrawLogEntry& d : plat::GetDrawLog())
            if (d.op == "DrawRotaGraph" && d.image == ornament) draws.push_back(d);
        // Has to stop the test on a mismatch, because the loop below uses the draw's index to look
        // up its ring. The draw order must therefore match the table's.
        ASSERT_EQ(draws.size(), std::size(rings));
        for (size_t i = 0; i < draws.size(); ++i) {
            const Ring& r = rings[i];
            // The tween is asked for the distance without its sign; the sign is applied
            // afterwards, subtracting for a closing ring and adding for the growing one.
            const double t = CGameSystem::TweenReal(std::abs(r.travel), kBuildUpFrames, TWEEN_EASE_OUT, 3.0, f);
            EXPECT_EQ(draws[i].reals[0], r.from + (r.travel < 0 ? -t : t)) << i;
            // Compared exactly, so the shortened degree-to-radian factor matters: ring one on
            // frame 1 is 16 * 1 * 0.01745329 = 0.27925264, and a more precise factor would not
            // match.
            EXPECT_EQ(draws[i].reals[1], r.turn * f * 0.01745329) << i;
        }
    }
    plat::ClearDrawLog();
    sys->systemImages[IMG_RECT_ORNAMENT3] = kept;
    plat::DeleteImage(ornament);
}

// Separates what happens during the fade from what happens at its end by checking both values once
// before the last frame and the counter again after it.
TEST_F(StoryFrameTest, ReturnFadePlaysItsMusicFirstAndRunsItsEndWorkOnFrameSixty) {
    event.step = 43;
    // Any value other than 0 would do: it has to survive frames 1 to 59 and be cleared by the end
    // work on frame 60.
    sys->secondaryFrameCounter = 77;
    const ReturnFade fade = {.music = 502, .atEnd = ResetSecondaryCounter};
    for (int f = 1; f < kReturnFadeFrames; ++f) {
        event.frame = f;
        RunReturnFade(event, fade);
        ASSERT_EQ(event.step, 43);
    }
    // Read before the last frame is played, which shows that the music does not wait for the end
    // work.
    EXPECT_EQ(sys->bgmId, 502);
    EXPECT_EQ(sys->secondaryFrameCounter, 77);
    event.frame = kReturnFadeFrames;
    RunReturnFade(event, fade);
    EXPECT_EQ(event.step, 44);
    EXPECT_EQ(sys->secondaryFrameCounter, 0);
}

TEST_F(StoryFrameTest, EndingsWriteTheirFlagsOrMoveThePartyAndFinishOnTheirFrame) {
    CEventManager& m = *world.eventManager;
    CDungeon& d = *world.dungeon;
    // Flag 1028, the second number of the row, is the one the test watches, because it starts
    // locked.
    const FlagWrite writes[] = {{1027, 1028, EVENT_FLAG_ARMED}};
    // The expected offsets are in map cells from the start, with y growing downwards and x growing
    // to the right.
    struct Case {
        EndingKind kind;
        int facing;
        int finishFrame;
        int ownFlag; // after the ending
        int dx, dy;
    };
    // The downward push is given a party facing left: if it followed the facing it would move x by
    // 1 instead of y. Against the facing, a party looking right goes from x 40 to 39.
    const Case cases[] = {
        {EndingKind::Ordinary, FACING_UP, 30, EVENT_FLAG_DONE, 0, 0},
        {EndingKind::Replay, FACING_UP, 30, EVENT_FLAG_ARMED, 0, 0},
        {EndingKind::PushBackDown, FACING_LEFT, 90, EVENT_FLAG_ARMED, 0, 1},
        {EndingKind::PushBackAgainstFacing, FACING_UP, 90, EVENT_FLAG_ARMED, 0, 1},
        {EndingKind::PushBackAgainstFacing, FACING_RIGHT, 90, EVENT_FLAG_ARMED, -1, 0},
        {EndingKind::PushBackAgainstFacing, FACING_DOWN, 90, EVENT_FLAG_ARMED, 0, -1},
        {EndingKind::PushBackAgainstFacing, FACING_LEFT, 90, EVENT_FLAG_ARMED, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.facing);
        m.flags[1026] = m.flags[1027] = m.flags[1028] = EVENT_FLAG_ARMED;
        // Must follow the line above, which arms all three flags; 1028 has to start locked for a
        // write to it to show.
        m.flags[1028] = EVENT_FLAG_LOCKED;
        // Put back for each case, since a push in the case before has moved the party.
        d.x = 40;
        d.y = 40;
        d.facing = c.facing;
        event.step = EVENT_STEP_ENDING + 30;
        event.currentLine = 9;
        const Ending ending = {.kind = c.kind, .writes = writes};
        // For an ending that moves nobody the position must match on every frame. For a push it
        // must differ up to frame 59 and match from frame 60 to 89, so a move made early fails as
        // well as one made late.
        for (int f = 1; f < c.finishFrame; ++f) {
            event.frame = f;
            ASSERT_EQ(RunEnding(event, ending), EVENT_CONTINUE) << f;
            // The party moves while the screen is black, on frame 60 exactly.
            ASSERT_EQ(d.y - 40 == c.dy && d.x - 40 == c.dx, c.dx == 0 && c.dy == 0 ? true : f >= 60) << f;
        }
        // The text line is already gone before the finishing frame.
        EXPECT_EQ(event.currentLine, 0);
        event.frame = c.finishFrame;
        EXPECT_EQ(RunEnding(event, ending), EVENT_FINISHED);
        EXPECT_EQ(m.flags[1026], c.ownFlag);
        // Only the ordinary ending carries out the write list. The others are given the same list
        // and must leave 1028 locked.
        const bool ordinary = c.kind == EndingKind::Ordinary;
        EXPECT_EQ(m.flags[1028], ordinary ? EVENT_FLAG_ARMED : EVENT_FLAG_LOCKED);
        EXPECT_EQ(d.x - 40, c.dx);
        EXPECT_EQ(d.y - 40, c.dy);
    }
}

// Frame 1 of step 5 sets the portrait and calls the hook once. Frame 2 changes to step 6 and calls
// nothing, and the next frame calls the hook from the row for steps 6 to 8, making two.
TEST_F(StoryFrameTest, ScriptRunsTheRowsOfTheFramesStepOnlyAndStopsAtAStepChange) {
    g_hookCalls = 0;
    // A row without a frame runs on every frame of its steps, so the first call row would fire on
    // frame 2 if the step change did not stop it.
    const ScriptRow rows[] = {
        {.step = 5, .kind = Row::Portrait, .frame = 1, .a = 3, .b = 200},
        {.step = 5, .kind = Row::Goto, .frame = 2, .a = 6},
        // Same step, after the change: must not run on the frame the step changed.
        {.step = 5, .kind = Row::Call, .call = CountHook},
        // Every frame of step 6: must not run on the change frame either.
        {.step = 6, .lastStep = 8, .kind = Row::Call, .call = CountHook},
        {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
    };
    event.step = 5;
    event.frame = 1;
    EXPECT_EQ(RunScript(event, rows), EVENT_CONTINUE);
    EXPECT_EQ(event.portraits[3].id, 200);
    EXPECT_EQ(g_hookCalls, 1);
    event.frame = 2;
    RunScript(event, rows);
    EXPECT_EQ(event.step, 6);
    EXPECT_EQ(g_hookCalls, 1);
    event.frame = 1;
    RunScript(event, rows);
    EXPECT_EQ(g_hookCalls, 2);

    // Step 70 past the start of the endings still falls in the open-ended last row. That row names
    // no ending, and the result is the ordinary one: finished on frame 30 with the event's flag
    // done.
    event.step = EVENT_STEP_ENDING + 70;
    event.frame = 30;
    EXPECT_EQ(RunScript(event, rows), EVENT_FINISHED);
    EXPECT_EQ(world.eventManager->flags[1026], EVENT_FLAG_DONE);
}

// Two violet sparks a frame on each of the row's steps, from the bottom edge, with the variant's speed divisors.
TEST_F(StoryFrameTest, DriftingSparksSpawnTwoAFrameWithTheVariantsDivisors) {
    constexpr int kFrames = 10;
    const struct {
        // Both divisor limits are inclusive. The variants differ in the lower one, 110 against
        // 108.
        char variant;
        int lowDivisor, highDivisor;
        Colour colour;
    } cases[] = {{'a', 110, 115, kViolet}, {'b', 108, 115, {100, 255, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        sys->ClearSceneParticles();
        const ScriptRow rows[] = {Drift(263, 840, c.variant, c.colour)};
        event.step = 300;
        for (int f = 1; f <= kFrames; ++f) {
            event.frame = f;
            RunScript(event, rows);
        }
        // One step past the row's last, 840. A spark spawned here would make the count 21 or more
        // instead of 20.
        event.step = 841;
        RunScript(event, rows);
        EXPECT_EQ(LiveSceneParticles(), 2 * kFrames);
        for (const SystemParticle& p : sys->sceneParticles) {
            if (p.alpha <= 0) continue;
            // The particles are never advanced in this test, so each still has the height at which
            // it was spawned.
            EXPECT_EQ(p.y, 118800);
            EXPECT_EQ(std::tie(p.bodyRed, p.bodyGreen, p.bodyBlue), std::tie(c.colour.r, c.colour.g, c.colour.b));
            EXPECT_GE(p.speedDivisor, c.lowDivisor);
            EXPECT_LE(p.speedDivisor, c.highDivisor);
        }
    }
}

// The spark routines the scripts share spawn in the colour their caller gives, in both tints, into the pool each
// one names: a routine that keeps a colour of its own paints every other event's sparks violet.
TEST_F(StoryFrameTest, SharedSparkRoutinesSpawnInTheirCallersColour) {
    // Static, so that the lambdas below can use the colour without capturing it; a lambda with a
    // capture would not convert to the plain function pointer in the table.
    static constexpr Colour kGreen = {0, 255, 175};
    static constexpr LightBurst kBurst = {.colour = kGreen, .end = 160, .next = 20};
    const ScriptRow sparkRows[] = {Sparks(11, 2, 99, kGreen)};
    // A null spawn function means the case goes through the script row instead. The count is what
    // a single call on frame 5 adds.
    const struct {
        const char* name;
        void (*spawn)(CEvent&);
        bool overlay;
        int count;
    } cases[] = {
        {"light burst", [](CEvent& e) { RunLightBurst(e, kBurst); }, false, 2},
        {"rising sparks", [](CEvent& e) { SpawnRisingSparks(e, kGreen, 3, e.frame); }, false, 3},
        {"drift", [](CEvent& e) { SpawnRisingDrift(e, kGreen, 'a'); }, false, 1},
        {"overlay spark",
         [](CEvent& e) { SpawnOverlaySpark(e, {.colour = kGreen, .x = 96000, .y = 118800, .speed = 1000}); }, true, 1},
        {"sparks row", nullptr, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sys->ClearSceneParticles();
        // The overlay pool is emptied by hand, entry by entry, so that neither pool carries sparks
        // over from the previous case.
        for (SystemParticle& p : sys->overlayParticles)
            p = {};
        event.step = 11;
        event.frame = 5;
        if (c.spawn)
            c.spawn(event);
        else
            RunScript(event, sparkRows);
        int spawned = 0;
        // Both pools are viewed as spans so that the two branches of the choice have one type.
        // Only the pool named by the case is searched.
        for (const SystemParticle& p : c.overlay ? std::span<const SystemParticle>(sys->overlayParticles)
                                                 : std::span<const SystemParticle>(sys->sceneParticles)) {
            if (p.alpha <= 0) continue;
            ++spawned;
            EXPECT_EQ(std::tie(p.bodyRed, p.bodyGreen, p.bodyBlue), std::tie(kGreen.r, kGreen.g, kGreen.b));
            // The halo is checked apart from the body, since a routine could pass the caller's
            // colour to one and keep its own for the other.
            EXPECT_EQ(std::tie(p.haloRed, p.haloGreen, p.haloBlue), std::tie(kGreen.r, kGreen.g, kGreen.b));
        }
        // Without this count, a routine that spawned nothing, or spawned into the other pool,
        // would pass, because the loop would have nothing to compare.
        EXPECT_EQ(spawned, c.count);
    }
}

// Does nothing: only its address is used, to see whether the builder stores the function it was
// given.
void Other(CEvent&) {}
// Rows refer to hand-overs and endings by pointer, so these two need a fixed address that the
// built and the written row can share.
constexpr HandOver kTestHandOver{};
constexpr Ending kTestEnding{};

// Each builder against the row it stands for, written field by field: a builder that swaps two arguments or drops a
// flag (the banner timer, the theme colour, the cleared text window) changes what RunScript reads.
TEST(StoryRowBuilders, FillTheFieldsTheirKindReads) {
    const struct {
        const char* name;
        ScriptRow built;
        ScriptRow written;
    } cases[] = {
        {"opening", Opening(0, 10, 90), {.step = 0, .kind = Row::Opening, .a = 10, .b = 90}},
        {"opening until", Opening(0, 10, 60), {.step = 0, .kind = Row::Opening, .a = 10, .b = 60}},
        {"dialogue",
         Dialogue(10, 160, EVENT_STEP_ENDING - 160),
         {.step = 10, .lastStep = 160, .kind = Row::Dialogue, .a = 160, .b = EVENT_STEP_ENDING - 160}},
        {"next line", NextLine(10, 40, 1), {.step = 10, .lastStep = 40, .kind = Row::NextLine, .a = 40, .b = 1}},
        {"next line into banner",
         NextLineIntoBanner(10, 90, 10),
         {.step = 10, .lastStep = 90, .kind = Row::NextLine, .a = 90, .b = 10, .c = 1}},
        {"theme banner", ThemeBanner(100, 120), {.step = 100, .lastStep = 120, .kind = Row::ThemeBanner, .a = 120}},
        {"theme narration", ThemeNarration(370, 10), {.step = 370, .kind = Row::Narration, .a = 370, .b = 10, .c = 1}},
        {"step flash", StepFlash(191, 120, 192), {.step = 191, .kind = Row::StepFlash, .a = 120, .b = 192}},
        {"step fade",
         StepFade(5, 6, 40, kWhite, 255, -6),
         {.step = 5, .kind = Row::StepFade, .a = 6, .b = 40, .colour = kWhite, .c = 255, .d = -6}},
        {"join", Join(661, 47, EVENT_STEP_ENDING), {.step = 661, .kind = Row::Join, .a = 47, .b = EVENT_STEP_ENDING}},
        {"join clearing text",
         JoinClearingText(1031, 48, 1),
         {.step = 1031, .kind = Row::Join, .a = 48, .b = 1, .c = 1}},
        {"introduction", Introduction(651, 3, 652), {.step = 651, .kind = Row::Introduction, .a = 3, .b = 652}},
        {"drift a",
         Drift(263, 840, 'a', kViolet),
         {.step = 263, .lastStep = 840, .kind = Row::Drift, .a = 0, .colour = kViolet}},
        {"drift b",
         Drift(213, 830, 'b', {100, 255, 255}),
         {.step = 213, .lastStep = 830, .kind = Row::Drift, .a = 1, .colour = {100, 255, 255}}},
        {"sparks",
         Sparks(521, 2, 179, {0, 255, 175}),
         {.step = 521, .kind = Row::Sparks, .a = 2, .b = 179, .colour = {0, 255, 175}}},
        {"colour sparks",
         ColourSparks(211, 2, 179, kViolet),
         {.step = 211, .kind = Row::ColourSparks, .a = 2, .b = 179, .colour = kViolet}},
        {"music fade", MusicFade(31, 2, 59), {.step = 31, .kind = Row::MusicFade, .a = 2, .b = 59}},
        {"portrait", Portrait(40, 1, 9, 200), {.step = 40, .kind = Row::Portrait, .frame = 1, .a = 9, .b = 200}},
        {"slots",
         EnableSlots(1121, 300, kSlots7To11),
         {.step = 1121, .kind = Row::SlotMask, .frame = 300, .a = kSlots7To11}},
        {"goto", GotoAt(1, 90, 10), {.step = 1, .kind = Row::Goto, .frame = 90, .a = 10}},
        {"build-up",
         BuildUp(101, kViolet, kWhite),
         {.step = 101, .kind = Row::BuildUp, .colour = kViolet, .tint = kWhite}},
        {"hand-over",
         HandOverRow(102, &kTestHandOver),
         {.step = 102, .kind = Row::HandOver, .handOver = &kTestHandOver}},
        {"ending",
         EndingRow(&kTestEnding, EVENT_STEP_ENDING),
         {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kTestEnding}},
        {"ending from", EndingRow(nullptr, 540), {.step = 540, .lastStep = INT_MAX, .kind = Row::Ending}},
        {"call through at",
         CallThroughAt(EVENT_STEP_ENDING, INT_MAX, 1, Other),
         {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Call, .frame = 1, .call = Other}},
        {"band timer at", BandTimerAt(341, 160), {.step = 341, .kind = Row::BandTimer, .frame = 160}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScriptRow& x = c.built;
        const ScriptRow& y = c.written;
        EXPECT_EQ(x.step, y.step);
        // A last step below the first counts as a row of one step, so both sides are raised to the
        // first step before comparing. With step 31, a last step of 0 and one of 31 are equal; 10
        // to 40 stays 40.
        EXPECT_EQ(x.lastStep < x.step ? x.step : x.lastStep, y.lastStep < y.step ? y.step : y.lastStep);
        EXPECT_EQ(x.kind, y.kind);
        EXPECT_EQ(x.frame, y.frame);
        EXPECT_EQ(x.a, y.a);
        EXPECT_EQ(x.b, y.b);
        EXPECT_EQ(x.c, y.c);
        EXPECT_EQ(x.d, y.d);
        // Compared channel by channel, also for kinds that use no colour, where both rows must
        // hold the default.
        EXPECT_EQ(std::tie(x.colour.r, x.colour.g, x.colour.b), std::tie(y.colour.r, y.colour.g, y.colour.b));
        EXPECT_EQ(std::tie(x.tint.r, x.tint.g, x.tint.b), std::tie(y.tint.r, y.tint.g, y.tint.b));
        // The pointers themselves are compared, so a row pointing at an equal copy would fail.
        EXPECT_EQ(x.handOver, y.handOver);
        EXPECT_EQ(x.ending, y.ending);
        EXPECT_EQ(x.call, y.call);
    }
}

} // namespace
