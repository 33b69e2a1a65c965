// The later town scenes (129 to 159), each played through with OK held: the steps each visits and how long each
// waits, the lines and pictures shown, the banner timer held before banner lines, and the flags written on the last
// frame; then the joins with their gifts and the guard for members, the formation edit of scene 139, the record
// recomputed by scene 134, and the portrait cues, shakes and particles on the frames the scripts give them.
#include "app/World.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/TownFrame.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "platform/render/png_codec.h"
#include "system/CGameSystem.h"
#include "tests/support/ButtonFrames.h"
#include "tests/support/TestSupport.h"
#include "town/CTown.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// How a step shows when OK is held: dialogue lines last 5 frames, banner lines 10, introductions 120, and the
// fixed steps (pauses, curtains, flashes, spark flashes) their own length.
enum class TownRunKind { Dialogue, Banner, Introduction, Fixed };

// Negative because 0 is a real picture number. In a run it means the step leaves the picture
// alone, and PictureOf returns it when the background image has no readable size.
constexpr int kNoPicture = -1;

// A run covers steps ten apart that behave alike: first 10 and last 170 stand for the 17 steps 10,
// 20 and so on up to 170. Steps that do not sit on a multiple of ten, such as 91 or 341, need a
// run of their own with first equal to last.
struct TownRun {
    TownRunKind kind;
    int first;
    // Inclusive, and it must be first plus a multiple of 10, otherwise the checking loop ends
    // before reaching it.
    int last;
    // Fixed steps: their length.
    int frames = 0;
    // Dialogue runs before a banner hold the banner timer at 0.
    bool holds = false;
    // The picture shown after this step.
    int picture = kNoPicture;
};

// One expected play. The runs stand in the order the scene visits them and leave out the opening
// step 0 and the ending step, which the test checks apart from them.
struct TownCase {
    int number;
    int background;
    int lineCount;
    std::vector<TownRun> runs;
    // Plain 10000 for scenes 129 to 131, and 10000 plus the last step after that: scene 132 leaves
    // step 701 for 10701.
    int endingStep;
    // Written on the last frame besides the own flag (which becomes 2).
    std::vector<std::pair<int, int>> flags = {};
};

using R = TownRunKind;

// The 0 only fills the frames member on the way to holds; RunFrames takes the length of a dialogue
// step from the shared constant instead.
TownRun D(int first, int last, bool holds = false) {
    return {R::Dialogue, first, last, 0, holds};
}
TownRun B(int first, int last) {
    return {R::Banner, first, last};
}
// Takes a single step, so neighbours like 341 and 342 are two calls; a run from 341 to 342 would
// cover 341 alone.
TownRun I(int step) {
    return {R::Introduction, step, step};
}
// The given picture is expected from the following step on, not on this one, because the picture
// is sampled on a step's first frame.
TownRun F(int step, int frames, int picture = kNoPicture) {
    return {R::Fixed, step, step, frames, false, picture};
}

// Built once on the first call and returned by reference. The other tests also look scenes up here
// by number to learn how many lines of text to write.
const std::vector<TownCase>& TownCases() {
    static const std::vector<TownCase> cases = {
        {129, 3, 17, {D(10, 170), I(180)}, 10000},
        {130, 2, 16, {D(10, 160), I(170)}, 10000},
        {131,
         0,
         49,
         {D(10, 90), F(91, 150, 5), D(110, 230), F(231, 60), D(250, 490)},
         10000,
         {{1115, 2}, {1113, 1}, {107, 1}}},
        {132, 0, 70, {D(10, 700), I(701)}, 10701, {{123, 1}}},
        {133, 0, 30, {D(10, 300)}, 10300},
        {134, 0, 24, {D(10, 190), F(191, 60), D(200, 230, true), B(240, 240)}, 10240, {{135, 1}}},
        {135, 0, 28, {D(10, 60), F(61, 60), D(70, 260), F(261, 60), D(270, 280)}, 10280, {{159, 1}}},
        {136, 0, 31, {D(10, 310)}, 10310, {{137, 1}, {140, 1}, {141, 1}}},
        {137, 5, 23, {D(10, 30), F(31, 120, 95), D(40, 220, true), B(230, 230)}, 10230, {{138, 1}}},
        {138, 5, 25, {D(10, 250)}, 10250, {{139, 1}}},
        // The first banner line jumps over lines 24 to 26.
        {139, 0, 37, {D(10, 220, true), B(230, 230), D(270, 360, true), B(370, 370)}, 10370, {{4010, 1}, {4011, 1}}},
        {140, 2, 13, {D(10, 110, true), B(120, 130)}, 10130},
        {141, 6, 17, {D(10, 170)}, 10170},
        {142, 0, 34, {D(10, 340), I(341), I(342)}, 10342},
        {143,
         0,
         30,
         {F(1, 60), D(10, 80), F(81, 150), D(100, 120), F(121, 150), D(140, 280, true), B(290, 300)},
         10300},
        {144,
         0,
         44,
         {D(10, 270), F(271, 60), D(350, 420, true), B(430, 440)},
         10440,
         {{5010, 1}, {5011, 1}, {5012, 1}, {6010, 1}, {7010, 1}, {7011, 1}}},
        {145, 5, 24, {F(1, 60), D(10, 240)}, 10240},
        {148, 5, 41, {F(1, 50), D(10, 400, true), B(410, 410)}, 10410, {{8010, 1}, {8011, 1}}},
        {149, 0, 31, {F(1, 50), D(10, 150), F(151, 60), D(170, 220), F(221, 60), D(280, 310)}, 10310},
        {150, 0, 93, {F(1, 50), D(10, 920, true), B(930, 930)}, 10930, {{9010, 1}}},
        {151, 0, 96, {F(1, 40), D(10, 80), F(81, 120), D(140, 880), F(881, 120), D(920, 960)}, 10960},
        {152, 5, 92, {D(10, 920)}, 10920},
        {153, 0, 19, {D(10, 190)}, 10190},
        {154, 0, 49, {F(1, 50), D(10, 90), F(91, 60), F(92, 50), D(150, 490)}, 10490},
        {155, 0, 19, {D(10, 180, true), B(190, 190)}, 10190, {{10010, 1}}},
        {156,
         5,
         57,
         {D(10, 260), F(261, 90), D(290, 300), F(301, 60), D(310, 330), F(331, 100), D(370, 390), F(391, 40),
          D(430, 430), F(431, 40), D(470, 470), F(471, 30), D(480, 480), F(481, 30), D(490, 490), F(491, 120),
          D(530, 570)},
         10570},
        {157,
         0,
         62,
         {D(10, 10), F(11, 2), D(20, 30), F(31, 2), D(40, 130), F(131, 120), F(132, 60), D(190, 240), F(241, 60),
          D(250, 430), F(431, 100), D(470, 490), F(491, 80), D(500, 620)},
         10620},
        {158,
         0,
         38,
         {F(1, 50), D(10, 150), F(151, 81), D(190, 190), F(191, 90), D(230, 250), F(251, 160), D(290, 380)},
         10380},
        {159, 0, 24, {D(10, 220, true), B(230, 240)}, 10240},
    };
    return cases;
}

// Gives the expected length of one step of the run, not of the whole run.
int RunFrames(const TownRun& run) {
    switch (run.kind) {
    case R::Dialogue:
        return townframe::kDialogueWaitFrames;
    case R::Banner:
        return townframe::kBannerWaitFrames;
    case R::Introduction:
        return townframe::kIntroductionWaitFrames;
    case R::Fixed:
        return run.frames;
    }
    // Reached only by a value outside the enum. A visited step has at least one frame, so 0 can
    // never match by accident.
    return 0;
}

// UTF-16LE bytes of an ASCII text.
std::string TownEventsUtf16(const std::string& text) {
    std::string out;
    // Widening by a zero byte is right for ASCII only: "A" becomes 41 00. A character above 127
    // would come out as a different one.
    for (char c : text) {
        out += c;
        // Appended as a char on purpose; the string literal "\0" would count as empty and append
        // nothing.
        out += '\0';
    }
    return out;
}

// The town pictures, told apart by their widths.
constexpr int kPictureBaseWidth = 16;
// Must hold each background and each picture named in the scene table, since PictureOf can only
// recognise a picture that SetUp wrote. The widths run from 16 to 23, and picture 95 is 111 wide.
constexpr int kPictures[] = {0, 1, 2, 3, 4, 5, 6, 7, 95};

// Tree-M points that levels 2 to L grant (one a level to 20, one every even level from 21, two more at 10 and 20).
constexpr int kPointsTo25 = 25, kPointsTo26 = 26, kPointsTo28 = 27;

// What one gift leaves behind: a learned mark at this row and column of treeMLearned, and the
// skill number in the character's learned list.
struct Gift {
    int row;
    int column;
    int skill;
};

// The state expected of one character after the join. Character 12 reaches level 25 for 25 points
// and spends 8 x 3 = 24 on gifts, so its points rise by 1.
struct Joiner {
    int character;
    int level;
    // Points of its levels less the gifts' cost.
    int pointsGained;
    // In the order they are learned: gift g is looked for in learned slot g, so reordering the
    // list breaks the check.
    std::vector<Gift> gifts = {};
};

// GoogleTest builds a new fixture for each test, so flags, party and particles start afresh
// between tests, but they carry over between the scenes played inside one test.
class TownEventsTest : public ::testing::Test {
protected:
    // The order matters: the platform comes before the world, the system before the objects, and
    // the borrowed pointers are read only once the things they point to exist.
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        sys = world.system.get();
        events = world.eventManager.get();
        // The frames are stepped for their logic; drawing them whole would only cost time.
        plat::SetNoRaster(true);
        // Each picture is a single row of pixels whose width encodes its number, so the tests can
        // tell which file was loaded without comparing pixels.
        for (int k : kPictures) {
            const int w = kPictureBaseWidth + k;
            // Four bytes a pixel for one row. The value is arbitrary, because only the width is
            // read back.
            const std::vector<uint8_t> pixels(static_cast<size_t>(w) * 4, 200);
            std::vector<uint8_t> png;
            // A fatal failure in SetUp keeps the test body from running, so no scene is played
            // against missing pictures.
            ASSERT_TRUE(plat::detail::EncodePng(pixels.data(), w, 1, w * 4, true, true, &png));
            char path[64];
            std::snprintf(path, sizeof path, "Content/img1/Town/BackGround%d.png", k);
            testsupport::WriteBytes(path, std::string(png.begin(), png.end()));
        }
    }

    // The raster switch belongs to the platform and not to the fixture, so it would otherwise stay
    // on for whatever test runs next.
    void TearDown() override { plat::SetNoRaster(false); }

    // Odd lines spoken by character 1, even lines narration.
    void WriteText(int number, int lineCount) {
        // Each row is the text, a tab, the speaker, a tab and CRLF. Alternating the speaker takes
        // both spoken and narrated lines through every scene.
        std::string text;
        for (int n = 1; n <= lineCount; ++n)
            text += "Line " + std::to_string(n) + (n % 2 ? "\ttavel\t\r\n" : "\t0\t\r\n");
        // The number is padded to five digits, so scene 129 is written to 00129.tsv. Writing a
        // scene again replaces its earlier text.
        char path[64];
        std::snprintf(path, sizeof path, "Content/txt1/JP/Event/%05d.tsv", number);
        testsupport::WriteBytes(path, TownEventsUtf16(text));
    }

    // Turns the loaded background back into its number: width 16 is picture 0, width 111 is
    // picture 95.
    static int PictureOf(const CEvent& e) {
        int w = 0, h = 0;
        if (plat::GetImageSize(e.images[EVENT_IMAGE_BACKGROUND], &w, &h) != 0) return kNoPicture;
        return w - kPictureBaseWidth;
    }

    // Plays scene `number` with OK held to its end; `each` runs after every frame. False when it does not end.
    bool Play(int number, const std::function<void(const CEvent&, int stepBefore)>& each = nullptr) {
        // The event is owned here and destroyed on return, so callers can look at it only inside
        // the callback; flags, party and particles remain readable afterwards.
        std::unique_ptr<CEvent> event = events->CreateEvent(0, 0, number, 0, -1);
        if (!event) return false;
        int result = EVENT_CONTINUE;
        for (int frames = 0; result != EVENT_FINISHED; ++frames) {
            // Stops a scene that never finishes: after 8001 updates the play counts as failed
            // instead of hanging the test run.
            if (frames > 8000) return false;
            // Taken before the update because the update may already move on. The last frame of a
            // step then still counts for that step and not for the next one.
            const int stepBefore = event->step;
            testsupport::StepWithButton(*sys, BUTTON_OK, std::span<const int>{}, [&] { result = event->Update(); });
            // Also called after the update that finishes the scene, while the event is still
            // alive. The checks on the last frame's flags rely on this.
            if (each) each(*event, stepBefore);
        }
        return true;
    }

    // Declared before the world, so it is set up first and destroyed last, after the world that
    // uses its files.
    testsupport::ScopedWorkDir dir{"town_events"};
    app::World world;
    // Borrowed from the world, which owns both objects; never deleted here.
    CGameSystem* sys = nullptr;
    CEventManager* events = nullptr;
};

// What was observed during one unbroken stay in a step. Line and picture come from the first
// frame, while the frame count and the timer marks build up over the stay.
struct VisitedStep {
    int step = 0;
    int frames = 0;
    int line = 0;
    int picture = kNoPicture;
    // The banner timer stayed at 0 / stayed at its preset on the frames that did not leave the step.
    bool timerHeld = true;
    // Both marks start true and are only ever cleared, so one deviating frame is enough to fail a
    // step.
    bool timerUntouched = true;
};

TEST_F(TownEventsTest, EachScenePlaysItsStepsAndWritesItsFlagsOnItsLastFrame) {
    // Any value but 0 would do: it has to differ from a held timer, so that held and untouched
    // cannot both be true of the same frame.
    constexpr int kPresetTimer = 50;
    for (const TownCase& c : TownCases()) {
        SCOPED_TRACE(c.number);
        WriteText(c.number, c.lineCount);
        events->flags[c.number] = EVENT_FLAG_ARMED;
        // The table expects 1 or 2 for these flags, so starting from 0 proves that the scene
        // itself wrote them. It also wipes values left by scenes played earlier in the loop.
        for (const auto& [flag, value] : c.flags)
            events->flags[flag] = 0;

        std::vector<VisitedStep> visited;
        bool early = false;
        // Covers the first update only; from then on the callback puts the preset back after each
        // frame.
        sys->secondaryFrameCounter = kPresetTimer;
        ASSERT_TRUE(Play(c.number, [&](const CEvent& e, int stepBefore) {
            // Compared with the latest entry only. A scene that came back to an earlier step would
            // get a second entry for it and fail the match below.
            if (visited.empty() || visited.back().step != stepBefore) visited.push_back({.step = stepBefore});
            VisitedStep& v = visited.back();
            // Only the first frame is sampled, so a picture or line that changes in the middle of
            // a step does not disturb that step's expectation.
            if (++v.frames == 1) {
                v.line = e.currentLine;
                v.picture = PictureOf(e);
            }
            if (e.step == stepBefore) {
                v.timerHeld = v.timerHeld && sys->secondaryFrameCounter == 0;
                v.timerUntouched = v.timerUntouched && sys->secondaryFrameCounter == kPresetTimer;
            }
            // Lets each frame be judged alone: a timer set to 0 on one frame would otherwise still
            // read 0 on the next, even if nothing held it.
            sys->secondaryFrameCounter = kPresetTimer;
            // Lets only the last ending frame through; on all frames before it the scene's own
            // flag must still be armed. The other flags are compared after the play.
            if (e.step < EVENT_STEP_ENDING || e.frame < townframe::kEndingFrames)
                early = early || events->flags[c.number] != EVENT_FLAG_ARMED;
        }));
        EXPECT_FALSE(early) << "a flag was written before the last frame";

        // Runs on through all the runs without being reset, so a step too many or too few shows up
        // as a mismatch at the place where it happened.
        size_t i = 0;
        ASSERT_FALSE(visited.empty());
        EXPECT_EQ(visited[i].step, 0);
        EXPECT_EQ(visited[i++].frames, townframe::kOpeningFrames);
        // The picture expected at this point of the walk; it starts as the scene's background and
        // changes after a run that names another one.
        int picture = c.background;
        for (const TownRun& run : c.runs) {
            // The step and the index advance together: D(10, 170) uses up 17 entries, a
            // single-step run just one.
            for (int step = run.first; step <= run.last; step += 10, ++i) {
                // Fatal, because the next line indexes the vector; a scene that ends too soon
                // would otherwise be read past its end.
                ASSERT_LT(i, visited.size());
                const VisitedStep& v = visited[i];
                // Fatal as well: once the steps are out of line, each later comparison would only
                // repeat the same failure.
                ASSERT_EQ(v.step, step);
                EXPECT_EQ(v.frames, RunFrames(run)) << step;
                EXPECT_EQ(v.picture, picture) << step;
                if (run.kind == R::Dialogue) {
                    EXPECT_EQ(v.line, step / 10);
                    // A dialogue run not marked as holding must leave the timer alone, so a hold
                    // in the wrong place fails too. The timer is not checked for the other kinds
                    // of step.
                    if (run.holds)
                        EXPECT_TRUE(v.timerHeld) << step;
                    else
                        EXPECT_TRUE(v.timerUntouched) << step;
                }
            }
            // Applied after the run's own steps: in scene 137 step 31 still begins on picture 5,
            // and step 40 is the first to expect 95.
            if (run.picture != kNoPicture) picture = run.picture;
        }
        // Exactly one entry may be left over, the ending step; more would mean steps the table
        // does not list.
        ASSERT_EQ(i + 1, visited.size());
        EXPECT_EQ(visited[i].step, c.endingStep);
        EXPECT_EQ(visited[i].frames, townframe::kEndingFrames);

        EXPECT_EQ(events->flags[c.number], EVENT_FLAG_DONE);
        for (const auto& [flag, value] : c.flags)
            EXPECT_EQ(events->flags[flag], value) << flag;
    }
}

// Plays each joining scene from a fixed party total, then compares level, exp, points and skills
// with values worked out here, so that a join made before the level was set shows up in the exp.
TEST_F(TownEventsTest, JoinsSetTheLevelBeforeTheJoinThenGiveTheSkills) {
    struct JoinCase {
        int number;
        int lineCount;
        std::vector<Joiner> joiners;
    };
    const std::vector<JoinCase> cases = {
        {129, 17, {{7, 1, 0}}},
        {130, 16, {{8, 1, 0}}},
        {132,
         70,
         {{12,
           25,
           kPointsTo25 - 8 * 3,
           {{1, 4, 241},
            {2, 4, 2666},
            {1, 6, 242},
            {2, 7, 2674},
            {3, 3, 2657},
            {3, 7, 2683},
            {4, 2, 2651},
            {4, 8, 2688}}}}},
        // Eight gifts of 3 and a last one of 2 each.
        {142,
         34,
         {{19,
           28,
           kPointsTo28 - 26,
           {{1, 1, 381},
            {3, 0, 3001},
            {3, 2, 3003},
            {3, 1, 3004},
            {2, 4, 389},
            {3, 4, 3037},
            {2, 7, 384},
            {1, 6, 3016},
            {2, 10, 2992}}},
          {20,
           26,
           kPointsTo26 - 26,
           {{1, 3, 401},
            {2, 3, 3060},
            {3, 3, 403},
            {1, 5, 405},
            {2, 6, 3081},
            {3, 5, 407},
            {2, 2, 3051},
            {2, 7, 3054},
            {2, 11, 2992}}}}},
    };
    // The joiner's exp is expected to be this total less the exp of the levels below its own. A
    // level 1 joiner therefore has the full 9,000,000.
    constexpr int64_t kPartyExp = 9'000'000;
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.number);
        WriteText(c.number, c.lineCount);
        world.party->totalExp = kPartyExp;
        std::vector<int> pointsBefore;
        for (const Joiner& j : c.joiners) {
            CCharacter& ch = *world.party->Character(j.character);
            // A level the join must reset before raising it.
            ch.level = ch.rewardedLevel = 7;
            // Kept as a baseline, since only the gain is checked: character 20 earns 26 points and
            // spends 26, so it must end where it began.
            pointsBefore.push_back(ch.treeMPoints);
        }
        ASSERT_TRUE(Play(c.number, [&](const CEvent&, int) {
            // The flag turns to done on the last frame, so before that nobody may have joined. A
            // failed ASSERT in here leaves the callback only; the play itself goes on.
            if (events->flags[c.number] == EVENT_FLAG_DONE) return;
            for (const Joiner& j : c.joiners)
                ASSERT_EQ(world.party->joined[j.character], 0);
        }));
        for (size_t n = 0; n < c.joiners.size(); ++n) {
            const Joiner& j = c.joiners[n];
            SCOPED_TRACE(j.character);
            const CCharacter& ch = *world.party->Character(j.character);
            EXPECT_EQ(world.party->joined[j.character], 1);
            EXPECT_EQ(ch.level, j.level);
            // Both levels were set to 7 beforehand, so characters 7 and 8 have to come down to 1;
            // a join that only raised levels would fail here.
            EXPECT_EQ(ch.rewardedLevel, j.level);
            // Reaching level 25 costs the exp of levels 1 to 24. Level 1 costs nothing and skips
            // the call, whose range would otherwise end at 0.
            const int64_t levelsExp = j.level > 1 ? world.party->GetExpForLevels(1, j.level - 1, ch.expRate) : 0;
            EXPECT_EQ(ch.exp, kPartyExp - levelsExp);
            EXPECT_EQ(ch.treeMPoints, pointsBefore[n] + j.pointsGained);
            // Index g serves as the learned slot too, so the gifts must fill the list from slot 0
            // without gaps.
            for (size_t g = 0; g < j.gifts.size(); ++g) {
                EXPECT_EQ(ch.treeMLearned[j.gifts[g].row][j.gifts[g].column], 1) << g;
                EXPECT_EQ(ch.learnedSkills[g], j.gifts[g].skill) << g;
            }
        }
    }
}

// A member already in the party keeps level, exp, points and skills; a second joiner of the same scene still joins.
TEST_F(TownEventsTest, AMemberAlreadyJoinedIsLeftAsItIs) {
    // The member is made to join before the scene starts; the other is a joiner of the same scene
    // who must still be taken in as usual.
    struct GuardCase {
        int number;
        int lineCount;
        int member;
        // The scene's other joiner and its level, 0 for none.
        int other;
        int otherLevel;
    };
    // Scene 142 appears twice with characters 19 and 20 swapped, so that each one's guard is tried
    // while the other really joins.
    for (const GuardCase& k : {GuardCase{129, 17, 7, 0, 0}, GuardCase{132, 70, 12, 0, 0},
                               GuardCase{142, 34, 19, 20, 26}, GuardCase{142, 34, 20, 19, 28}}) {
        SCOPED_TRACE(::testing::Message() << k.number << " member " << k.member);
        WriteText(k.number, k.lineCount);
        // A fresh party per case: an earlier case's joins must not hide this one's.
        world.party->CreateCharacters();
        // Clears all four joiners by hand, because the loop reuses one party and the member of one
        // case is the newcomer of another.
        for (int id : {7, 12, 19, 20})
            world.party->joined[id] = 0;
        world.party->totalExp = 2'000'000;
        // The levels come before the join, so the party total set above and the member's own
        // progress are both in place when the member joins.
        world.party->GainLevels(k.member, 4);
        world.party->JoinCharacter(k.member);
        const CCharacter& m = *world.party->Character(k.member);
        // Copied after the levels and the join have settled. They must be plain values: m is a
        // reference and would show the scene's changes on both sides of the comparison.
        const int level = m.level, rewarded = m.rewardedLevel, points = m.treeMPoints, learned = m.learnedSkills[0];
        const int64_t exp = m.exp;

        ASSERT_TRUE(Play(k.number));
        EXPECT_EQ(m.level, level);
        EXPECT_EQ(m.rewardedLevel, rewarded);
        EXPECT_EQ(m.exp, exp);
        EXPECT_EQ(m.treeMPoints, points);
        EXPECT_EQ(m.learnedSkills[0], learned);
        // The guard holds back the join only; the scene must still finish and mark itself done.
        EXPECT_EQ(events->flags[k.number], EVENT_FLAG_DONE);
        if (k.other != 0) {
            EXPECT_EQ(world.party->joined[k.other], 1);
            EXPECT_EQ(world.party->Character(k.other)->level, k.otherLevel);
        }
    }
}

// Characters 11, 23 and 24 leave their formation slots in place on the ending's first frame; they stay members.
TEST_F(TownEventsTest, Scene139EmptiesTheSlotsOfThreeCharactersInPlace) {
    using Formation = std::vector<int>;
    // Twelve slots each, with 0 for an empty one. The first case has all three characters, the
    // second only one in the last slot, and the third none of them, so its gaps must come back
    // unchanged instead of being closed up.
    const std::vector<std::pair<Formation, Formation>> cases = {
        {{11, 1, 2, 23, 3, 4, 24, 0, 0, 0, 0, 0}, {0, 1, 2, 0, 3, 4, 0, 0, 0, 0, 0, 0}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 24}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 0}},
        {{1, 2, 3, 0, 0, 0, 5, 6, 0, 0, 0, 0}, {1, 2, 3, 0, 0, 0, 5, 6, 0, 0, 0, 0}},
    };
    WriteText(139, 37);
    for (const auto& c : cases) {
        const Formation& before = c.first;
        const Formation& after = c.second;
        SCOPED_TRACE(testing::PrintToString(before));
        // Set for all three even when a formation lacks them, so that a scene which also removed
        // the membership would be caught.
        for (int id : {11, 23, 24})
            world.party->joined[id] = 1;
        for (int i = 0; i < 12; ++i)
            world.party->formation[i] = before[static_cast<size_t>(i)];
        bool changedEarly = false, changedOnFirst = false;
        ASSERT_TRUE(Play(139, [&](const CEvent& e, int) {
            // Compares the whole formation with its starting state, so any slot that moves counts,
            // not just those of the three characters.
            const bool changed = Formation(world.party->formation, world.party->formation + 12) != before;
            if (e.step < EVENT_STEP_ENDING)
                changedEarly = changedEarly || changed;
            else if (e.frame == 1)
                changedOnFirst = changed;
        }));
        EXPECT_FALSE(changedEarly);
        // In the third case before and after are equal, so here no change at all is the expected
        // result.
        EXPECT_EQ(changedOnFirst, before != after);
        EXPECT_EQ(Formation(world.party->formation, world.party->formation + 12), after);
        for (int id : {11, 23, 24})
            EXPECT_EQ(world.party->joined[id], 1) << id;
    }
}

// Character 3's record is recomputed and refilled at the end of scene 134, a member or not.
TEST_F(TownEventsTest, Scene134RefillsCharacter3WhetherOrNotAMember) {
    WriteText(134, 24);
    // The first pass as a non-member is the telling one: a refill that looped over the members
    // only would miss the character.
    for (int member : {0, 1}) {
        SCOPED_TRACE(member);
        world.party->joined[3] = member;
        CCharacter& c = *world.party->Character(3);
        // Emptied first, so that any value above 0 at the end can only come from the scene.
        c.hp = c.mp = 0;
        ASSERT_TRUE(Play(134, [&](const CEvent&, int) {
            // HP has to stay at 0 until the update that marks the scene done, which ties the
            // refill to the last frame.
            if (events->flags[134] != EVENT_FLAG_DONE) {
                ASSERT_EQ(c.hp, 0);
            }
        }));
        EXPECT_GT(c.hp, 0);
        // The refill must not bring a non-member into the party or drop a member.
        EXPECT_EQ(world.party->joined[3], member);
    }
}

// Sets bit i for an enabled slot i, so that a whole layout compares as one number: slots 10 and 11
// alone give 1024 + 2048 = 3072.
int EnabledSlots(const CEvent& e) {
    int mask = 0;
    for (int i = 0; i < EVENT_PORTRAIT_SLOTS; ++i)
        if (e.portraits[i].enabled != 0) mask |= 1 << i;
    return mask;
}

// An age of 0 marks a free entry. The same OVERLAY_PARTICLE_COUNT entries are walked whichever
// pool is passed in.
int LiveParticles(const SystemParticle* pool) {
    int n = 0;
    for (int i = 0; i < CGameSystem::OVERLAY_PARTICLE_COUNT; ++i)
        n += pool[i].age != 0 ? 1 : 0;
    return n;
}

// What a checkpoint reads after the update that leaves the scene at (step, frame).
enum class Probe { Portrait, Slots, Line, Picture, Shake, SceneParticles, OverlayParticles };

// One reading at one moment of a scene. Step and frame are the event's values after the update, so
// frame 1 is the state once a step's first update has run.
struct Checkpoint {
    int number;
    int step;
    int frame;
    Probe probe;
    // The portrait slot read by Probe::Portrait.
    int slot;
    // Its meaning follows the probe: a portrait id with 0 for none, a slot mask, a line or picture
    // number, a shake strength or a count of live particles.
    int expected;
};

TEST_F(TownEventsTest, CuesShakesAndParticlesComeOnTheirFrames) {
    using P = Probe;
    const int k7To11 = townframe::SlotMask(7, 11);
    // Rows of one scene must stay together, because each unbroken group is played once. Within a
    // group the order is free, since rows are matched by step and frame.
    const std::vector<Checkpoint> checks = {
        {134, 191, 1, P::Portrait, 11, 0},
        {135, 61, 1, P::Portrait, 9, 11},
        {135, 261, 1, P::Portrait, 9, 0},
        // 137: the picture changes under the black on frame 20, with the portraits and text gone.
        {137, 31, 19, P::Picture, 0, 5},
        {137, 31, 20, P::Picture, 0, 95},
        {137, 31, 20, P::Line, 0, 0},
        {143, 1, 1, P::Portrait, 0, 10},
        {143, 10, 1, P::Slots, 0, townframe::SlotMask(9, 11)},
        {143, 81, 59, P::Portrait, 1, 0},
        {143, 81, 60, P::Portrait, 1, 203},
        {143, 121, 60, P::Portrait, 1, 0},
        // A spark flash spawns two scene particles and one overlay copy a frame.
        {143, 81, 1, P::SceneParticles, 0, 2},
        {143, 81, 1, P::OverlayParticles, 0, 1},
        {143, 81, 10, P::SceneParticles, 0, 20},
        {143, 81, 10, P::OverlayParticles, 0, 10},
        {149, 10, 1, P::Slots, 0, townframe::SlotMask(10, 11)},
        {149, 151, 1, P::Portrait, 0, 212},
        {149, 151, 11, P::Portrait, 1, 214},
        {149, 221, 10, P::Slots, 0, townframe::SlotMask(10, 11)},
        {149, 221, 11, P::Slots, 0, k7To11},
        {149, 221, 11, P::Portrait, 9, 0},
        {151, 81, 9, P::Portrait, 11, 24},
        {151, 81, 10, P::Portrait, 11, 0},
        {154, 10, 1, P::Portrait, 1, 210},
        {154, 91, 30, P::Portrait, 1, 0},
        {154, 92, 1, P::Portrait, 11, 14},
        // 156: the impact's shake falls from 11 to 0 over 44 frames; the wave's and quake's from 9 over 19.
        {156, 261, 1, P::Shake, 0, 11},
        {156, 261, 40, P::Shake, 0, 1},
        {156, 261, 44, P::Shake, 0, 0},
        {156, 290, 1, P::Slots, 0, townframe::SlotMask(9, 11)},
        {156, 301, 1, P::Portrait, 8, 9},
        {156, 301, 11, P::Portrait, 7, 13},
        {156, 331, 1, P::Shake, 0, 9},
        {156, 331, 18, P::Shake, 0, 1},
        {156, 331, 20, P::Shake, 0, 0},
        // Seven particles a frame on frames 1 to 6, six on frame 7.
        {156, 331, 1, P::SceneParticles, 0, 7},
        {156, 331, 7, P::SceneParticles, 0, 48},
        {156, 391, 1, P::Portrait, 8, 0},
        {156, 431, 1, P::Portrait, 7, 0},
        {156, 491, 1, P::Shake, 0, 9},
        {156, 491, 119, P::Shake, 0, 0},
        {156, 530, 1, P::Slots, 0, k7To11},
        // 157's pauses each put one speaker in a slot of its own, or empty it.
        {157, 11, 1, P::Portrait, 3, 214},
        {157, 31, 1, P::Portrait, 2, 215},
        {157, 132, 1, P::Portrait, 11, 47},
        {157, 241, 1, P::Portrait, 8, 23},
        {157, 431, 1, P::Portrait, 8, 0},
        {157, 491, 1, P::Portrait, 10, 35},
        {158, 1, 1, P::Portrait, 11, 201},
        {158, 191, 1, P::Portrait, 11, 224},
        {158, 251, 59, P::Portrait, 11, 224},
        {158, 251, 60, P::Portrait, 11, 201},
        {158, 251, 60, P::Line, 0, 0},
        {158, 251, 1, P::OverlayParticles, 0, 0},
    };
    // 0 means that no group has been gathered yet, which makes the first call of play return at
    // once.
    int number = 0;
    // Points into the table above, which is const and outlives the vector, so the addresses stay
    // valid.
    std::vector<const Checkpoint*> pending;
    // Captures by reference, so each call works on the scene number and rows gathered at that
    // moment.
    const auto play = [&] {
        if (number == 0) return;
        SCOPED_TRACE(number);
        std::vector<bool> seen(pending.size(), false);
        // The overlay pool belongs to the system and outlives an event. Sparks left by an earlier
        // scene would spoil the exact counts, such as the 0 expected in scene 158.
        sys->ClearOverlayParticles();
        ASSERT_TRUE(Play(number, [&](const CEvent& e, int) {
            for (size_t i = 0; i < pending.size(); ++i) {
                const Checkpoint& k = *pending[i];
                // Several rows may match the same frame, as the three for scene 143, step 81,
                // frame 1 do, so the loop goes on after a hit.
                if (e.step != k.step || e.frame != k.frame) continue;
                seen[i] = true;
                int got = 0;
                switch (k.probe) {
                case P::Portrait:
                    got = e.portraits[k.slot].id;
                    break;
                case P::Slots:
                    got = EnabledSlots(e);
                    break;
                case P::Line:
                    got = e.currentLine;
                    break;
                case P::Picture:
                    got = PictureOf(e);
                    break;
                case P::Shake:
                    got = sys->shakeRequest;
                    break;
                case P::SceneParticles:
                    got = LiveParticles(sys->sceneParticles);
                    break;
                case P::OverlayParticles:
                    got = LiveParticles(sys->overlayParticles);
                    break;
                }
                EXPECT_EQ(got, k.expected)
                    << "step " << k.step << " frame " << k.frame << " probe " << static_cast<int>(k.probe);
            }
        }));
        // Without this a row whose step or frame never comes up would pass unread.
        for (size_t i = 0; i < pending.size(); ++i)
            EXPECT_TRUE(seen[i]) << "step " << pending[i]->step << " frame " << pending[i]->frame << " never seen";
    };
    for (const Checkpoint& k : checks) {
        if (k.number != number) {
            // Has to run before number and pending change, because it reads both to play the group
            // just completed.
            play();
            number = k.number;
            pending.clear();
            for (const TownCase& c : TownCases())
                if (c.number == number) WriteText(number, c.lineCount);
        }
        pending.push_back(&k);
    }
    // No later row follows to set off the last group, so it is played here.
    play();
}

// Scene 143's spark flashes: the white glow at 6 x frame up to frame 60 and 360 - 6 x (frame - 60) after it, the last
// draw of the frame; and the rising violet sparks of both pools with their fixed values, the overlay copy without
// additive blend.
TEST_F(TownEventsTest, Scene143SparkFlashGlowsAndSparksCarryTheirValues) {
    WriteText(143, 30);
    // By the formula frame 42 gives 6 x 42 = 252 and frame 59 gives 354, capped at 255. On the way
    // down frame 78 gives 360 - 108 = 252, frame 99 gives 360 - 234 = 126 and frame 100 gives 120.
    const struct { int frame, glow; } glows[] = {{1, 6}, {42, 252}, {59, 255}, {78, 252}, {99, 126}, {100, 120}};
    for (const auto& c : glows) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        std::unique_ptr<CEvent> event = events->CreateEvent(0, 0, 143, 0, -1);
        ASSERT_NE(event, nullptr);
        // The opening gets one real update before the event is moved by hand to the flash.
        event->Update();
        event->step = 81;
        // The update raises the frame before using it, so starting from 0 makes the next update
        // frame 1 of the flash.
        event->frame = 0;
        // Plays the frames before the wanted one, leaving that one for the logged update below.
        for (int f = 1; f < c.frame; ++f)
            event->Update();
        // Both pools are emptied just before the measured frame, so what they hold afterwards was
        // spawned by that frame alone.
        sys->ClearSceneParticles();
        sys->ClearOverlayParticles();
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        event->Update();
        plat::EnableDrawLog(false);
        const std::vector<plat::DrawLogEntry>& log = plat::GetDrawLog();
        ASSERT_FALSE(log.empty());
        // Being last in the log means that the glow is drawn over everything else in the frame.
        EXPECT_EQ(log.back().op, "DrawBox");
        EXPECT_EQ(log.back().blendMode, plat::kBlendAdd);
        EXPECT_EQ(log.back().blendParam, c.glow);
        plat::ClearDrawLog();
        const auto check = [&](const SystemParticle& p, int additive) {
            if (p.age == 0) return;
            EXPECT_EQ(p.y, 118800);
            EXPECT_EQ(std::vector<int>({p.haloRed, p.haloGreen, p.haloBlue, p.bodyRed, p.bodyGreen, p.bodyBlue}),
                      std::vector<int>({150, 0, 255, 150, 0, 255}));
            EXPECT_EQ(p.speedDivisor, 115);
            EXPECT_EQ(p.direction, -9000);
            EXPECT_EQ(p.alpha, 1200);
            EXPECT_EQ(p.alphaStep, -40);
            EXPECT_EQ(p.additive, additive);
            EXPECT_GE(p.speed, 1000);
            // Speed and scale vary from spark to spark, so they are checked by ranges that widen
            // or shift with the frame: at frame 42 speed lies in 1000 to 22000 and scale in 310 to
            // 2710.
            EXPECT_LE(p.speed, 1000 + 500 * c.frame);
            EXPECT_GE(p.scale, 5 * c.frame + 100);
            EXPECT_LE(p.scale, 5 * c.frame + 2500);
            EXPECT_GE(p.scaleDivisor, 102);
            EXPECT_LE(p.scaleDivisor, 104);
        };
        for (const SystemParticle& p : sys->sceneParticles)
            check(p, 1);
        for (const SystemParticle& p : sys->overlayParticles)
            check(p, 0);
        // Sparks rise from frames 1 to 99 only.
        const bool spawning = c.frame <= townframe::kSparkSpawnFrames;
        // Frame 100 still glows but spawns nothing, so after the clearing both pools must be empty
        // there.
        EXPECT_EQ(LiveParticles(sys->sceneParticles), spawning ? 2 : 0);
        EXPECT_EQ(LiveParticles(sys->overlayParticles), spawning ? 1 : 0);
    }
}

// The wide additive glows of scenes 156 and 158 (the impact's white flash, the violet wave's wash, the white fade),
// read from the draw log on the frames of their steps, and the values every particle of 156's violet wave starts with.
TEST_F(TownEventsTest, Scene156And158GlowsAndTheVioletWaveParticles) {
    constexpr uint32_t kWhite = plat::GetColour(255, 255, 255), kViolet = plat::GetColour(200, 100, 255);
    // Separate from strength 0, which means that the box is still drawn but adds nothing, as on
    // frame 44 of the violet wash.
    constexpr int kNone = -1;
    struct Glow {
        int number, step, frame;
        uint32_t colour;
        int strength; // kNone: no additive full-screen box on that frame
    };
    // The violet rows fit 260 - 6 x frame held at 0 from below: 254, 248, then 2 on frame 43 and 0
    // on frame 44. The rows of scene 158 fit 300 - 10 x frame capped at 255: 255 up to frame 4,
    // 250 on frame 5, 10 on frame 29 and 0 on frame 30.
    const Glow glows[] = {
        {156, 261, 1, kWhite, 138},    {156, 261, 10, kWhite, 30},  {156, 261, 11, kWhite, kNone},
        {156, 261, 89, kWhite, kNone}, {156, 331, 1, kViolet, 254}, {156, 331, 2, kViolet, 248},
        {156, 331, 43, kViolet, 2},    {156, 331, 44, kViolet, 0},  {156, 331, 99, kViolet, 0},
        {156, 491, 1, kWhite, kNone},  {158, 191, 1, kWhite, 255},  {158, 191, 4, kWhite, 255},
        {158, 191, 5, kWhite, 250},    {158, 191, 29, kWhite, 10},  {158, 191, 30, kWhite, 0},
    };
    plat::EnableDrawLog(true);
    for (int number : {156, 158}) {
        SCOPED_TRACE(number);
        for (const TownCase& c : TownCases())
            if (c.number == number) WriteText(number, c.lineCount);
        // Sized for the rows of both scenes so that it shares their index; only those of the scene
        // being played are checked at the end.
        std::vector<bool> seen(std::size(glows), false);
        int waveFrames = 0, waveParticles = 0;
        plat::ClearDrawLog();
        ASSERT_TRUE(Play(number, [&](const CEvent& e, int) {
            std::vector<std::pair<uint32_t, int>> boxes;
            // Keeps only additive boxes over the full 1920 x 1080 screen. The size test must come
            // first, as the fifth value, the colour, is read right after.
            for (const plat::DrawLogEntry& d : plat::GetDrawLog())
                if (d.op == "DrawBox" && d.blendMode == plat::kBlendAdd && d.ints.size() >= 5 && d.ints[0] == 0 &&
                    d.ints[1] == 0 && d.ints[2] == 1920 && d.ints[3] == 1080)
                    boxes.emplace_back(static_cast<uint32_t>(d.ints[4]), d.blendParam);
            // Emptied after every frame, so each reading covers one frame only, and done before
            // the early return below so that no frame is left out.
            plat::ClearDrawLog();
            for (size_t i = 0; i < std::size(glows); ++i) {
                const Glow& g = glows[i];
                if (g.number != number || g.step != e.step || g.frame != e.frame) continue;
                seen[i] = true;
                // The whole list is compared, so a second full-screen glow on the same frame fails
                // just as a missing one does.
                const std::vector<std::pair<uint32_t, int>> expected =
                    g.strength == kNone ? std::vector<std::pair<uint32_t, int>>{}
                                        : std::vector<std::pair<uint32_t, int>>{{g.colour, g.strength}};
                EXPECT_EQ(boxes, expected) << "step " << g.step << " frame " << g.frame;
            }
            // Spawned after the pool was drawn and moved this frame: a particle of age 1 shows its start values.
            if (number != 156 || e.step != 331 || e.frame < 1 || e.frame > 49) return;
            ++waveFrames;
            for (const SystemParticle& p : sys->sceneParticles) {
                // Older particles have already moved. Skipping them also counts each particle just
                // once, on the frame it appears.
                if (p.age != 1) continue;
                ++waveParticles;
                EXPECT_EQ(p.x, -19200);
                // 108000 is 100 times the screen height of 1080, and the multiple of 100 means
                // that a particle starts on a whole line.
                EXPECT_TRUE(p.y >= 0 && p.y <= 108000 && p.y % 100 == 0) << p.y;
                EXPECT_TRUE(p.speed >= 1000 && p.speed <= 41000) << p.speed;
                EXPECT_EQ(p.speedDivisor, 115);
                EXPECT_EQ(p.direction, 0);
                EXPECT_TRUE(p.directionStep >= -33 && p.directionStep <= 33) << p.directionStep;
                EXPECT_TRUE(p.scale >= 100 && p.scale <= 3300) << p.scale;
                EXPECT_TRUE(p.scaleDivisor >= 102 && p.scaleDivisor <= 104) << p.scaleDivisor;
                EXPECT_EQ(p.alpha, 1200);
                EXPECT_EQ(p.alphaStep, -40);
                EXPECT_EQ(std::make_tuple(p.haloRed, p.haloGreen, p.haloBlue), std::make_tuple(200, 100, 255));
                EXPECT_EQ(std::make_tuple(p.bodyRed, p.bodyGreen, p.bodyBlue), std::make_tuple(200, 100, 255));
                EXPECT_EQ(p.additive, 1);
            }
        }));
        for (size_t i = 0; i < std::size(glows); ++i)
            if (glows[i].number == number)
                EXPECT_TRUE(seen[i]) << "step " << glows[i].step << " frame " << glows[i].frame;
        // Both counters stay at 0 in scene 158, so the totals are meaningful for scene 156 only.
        if (number == 156) {
            // 7 - frame / 7 on frames 1 to 49: 7 on frames 1 to 6, then seven frames each of 6 down to 1, none on
            // frame 49.
            EXPECT_EQ(waveFrames, 49);
            // 42 + 7 x 21 = 189 in all. The first seven frames give 42 + 6 = 48, the count the
            // checkpoint for frame 7 expects.
            EXPECT_EQ(waveParticles, 6 * 7 + 7 * (6 + 5 + 4 + 3 + 2 + 1));
        }
    }
    // The log is a platform setting that outlives the fixture, so it is turned off for the tests
    // that follow.
    plat::EnableDrawLog(false);
}

} // namespace
