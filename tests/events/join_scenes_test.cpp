// The town scenes in which characters join, each played through with OK held: the steps it visits and how long each
// waits, the lines shown, the pictures behind its curtains, and on its last frame the joins (level set before the
// join, so the stored exp is that of the join level), the skill gifts and the flags.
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
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

// How a step shape shows when OK is held: the frames it lasts.
enum class JoinStepKind { Dialogue, Banner, Introduction, Curtain };

int JoinStepFrames(JoinStepKind kind) {
    switch (kind) {
    case JoinStepKind::Dialogue:
        return 5;
    case JoinStepKind::Banner:
        return 10;
    case JoinStepKind::Introduction:
        return 120;
    case JoinStepKind::Curtain:
        return 150;
    }
    return 0;
}

constexpr int kNoPicture = -1;

// Steps first..last by 10 of one kind; a curtain may bring a new picture.
struct JoinRun {
    JoinStepKind kind;
    int first;
    int last;
    int picture = kNoPicture;
};

struct JoinNode {
    int row;
    int column;
};

struct Joiner {
    int character;
    int level;
    // Tree-M points its levels grant less the gifts' cost.
    int pointsGained;
    std::vector<JoinNode> gifts = {};
};

struct JoinFlag {
    int flag;
    int value;
};

struct JoinCase {
    int number;
    int background;
    int lineCount;
    std::vector<JoinRun> runs;
    int endingStep;
    std::vector<Joiner> joiners;
    std::vector<JoinFlag> flags;
    // The banner timer is held at 0 through the conversation.
    bool holdsBannerTimer = false;
};

using K = JoinStepKind;

const std::vector<JoinCase>& JoinCases() {
    static const std::vector<JoinCase> cases = {
        {108,
         4,
         25,
         {{K::Dialogue, 10, 220}, {K::Banner, 230, 250}, {K::Introduction, 260, 260}},
         10000,
         {{5, 1, 0}},
         {{108, 2}, {1040, 1}}},
        {111,
         5,
         28,
         {{K::Dialogue, 10, 250}, {K::Banner, 260, 280}, {K::Introduction, 290, 290}},
         10000,
         {{4, 1, 0}},
         {{111, 2}}},
        {121,
         3,
         21,
         {{K::Dialogue, 10, 200}, {K::Banner, 210, 210}, {K::Introduction, 211, 211}},
         10211,
         {{10, 1, 0}},
         {{121, 2}},
         true},
        {128, 4, 12, {{K::Dialogue, 10, 120}, {K::Introduction, 130, 130}}, 10000, {{6, 1, 0}}, {{128, 2}}},
        {109,
         0,
         190,
         {{K::Dialogue, 10, 270},
          {K::Curtain, 271, 271},
          {K::Dialogue, 410, 490},
          {K::Curtain, 491, 491, 5},
          {K::Dialogue, 510, 850},
          {K::Curtain, 851, 851},
          {K::Dialogue, 910, 1150},
          {K::Curtain, 1151, 1151, 0},
          {K::Dialogue, 1210, 1360},
          {K::Curtain, 1361, 1361, 6},
          {K::Dialogue, 1510, 1900},
          {K::Introduction, 1901, 1901}},
         10000,
         {{9, 1, 0}},
         {{109, 2}, {1038, 2}, {113, 1}, {127, 1}, {115, 1}}},
        // Levels 2..23 grant 24 points and 2..24 grant 25; five and seven gifts of 3.
        {123,
         5,
         122,
         {{K::Dialogue, 10, 1220}, {K::Introduction, 1221, 1221}, {K::Introduction, 1222, 1222}},
         11222,
         {{13, 23, 24 - 15, {{1, 2}, {2, 0}, {2, 2}, {1, 4}, {1, 7}}},
          {21, 24, 25 - 21, {{1, 2}, {3, 3}, {1, 8}, {3, 7}, {1, 5}, {2, 5}, {2, 6}}}},
         {{123, 2}, {125, 1}, {126, 1}, {2010, 1}}},
    };
    return cases;
}

// UTF-16LE bytes of an ASCII text.
std::string JoinUtf16(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}

// The town pictures 0..7, told apart by their widths.
constexpr int kPictureBaseWidth = 16;

class JoinScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        sys = world.system.get();
        events = world.eventManager.get();
        // The frames are stepped for their logic; drawing them whole would only cost time.
        plat::SetNoRaster(true);
        for (int k = 0; k <= 7; ++k) {
            const int w = kPictureBaseWidth + k;
            const std::vector<uint8_t> pixels(static_cast<size_t>(w) * 4, 200);
            std::vector<uint8_t> png;
            ASSERT_TRUE(plat::detail::EncodePng(pixels.data(), w, 1, w * 4, true, true, &png));
            char path[64];
            std::snprintf(path, sizeof path, "Content/img1/Town/BackGround%d.png", k);
            testsupport::WriteBytes(path, std::string(png.begin(), png.end()));
        }
    }

    void TearDown() override { plat::SetNoRaster(false); }

    void WriteText(int number, int lineCount) {
        std::string text;
        for (int n = 1; n <= lineCount; ++n)
            text += "Line " + std::to_string(n) + (n % 2 ? "\ttavel\t\r\n" : "\t0\t\r\n");
        char path[64];
        std::snprintf(path, sizeof path, "Content/txt1/JP/Event/%05d.tsv", number);
        testsupport::WriteBytes(path, JoinUtf16(text));
    }

    // The town picture in the scene's band, or kNoPicture.
    static int PictureOf(const CEvent& e) {
        int w = 0, h = 0;
        if (plat::GetImageSize(e.images[EVENT_IMAGE_BACKGROUND], &w, &h) != 0) return kNoPicture;
        return w - kPictureBaseWidth;
    }

    // Characters that are not members yet, at a level the join must reset.
    void SeedJoiners(const JoinCase& c) {
        for (const Joiner& j : c.joiners) {
            CCharacter& ch = *world.party->Character(j.character);
            ch.level = 7;
            ch.rewardedLevel = 7;
        }
    }

    testsupport::ScopedWorkDir dir{"join_scenes"};
    app::World world;
    CGameSystem* sys = nullptr;
    CEventManager* events = nullptr;
};

// What one step of a played scene showed.
struct VisitedStep {
    int step = 0;
    int frames = 0;
    int line = 0;
    int picture = kNoPicture;
    // Text and portraits were gone when the step ended.
    bool clearedAtEnd = false;
};

TEST_F(JoinScenesTest, EachScenePlaysItsStepsAndJoinsItsCharacters) {
    constexpr int64_t kPartyExp = 5'000'000;
    for (const JoinCase& c : JoinCases()) {
        SCOPED_TRACE(c.number);
        WriteText(c.number, c.lineCount);
        world.party->totalExp = kPartyExp;
        events->flags[c.number] = EVENT_FLAG_ARMED;
        for (const JoinFlag& f : c.flags)
            if (f.flag != c.number) events->flags[f.flag] = 0;
        SeedJoiners(c);
        std::vector<int> pointsBefore;
        for (const Joiner& j : c.joiners)
            pointsBefore.push_back(world.party->Character(j.character)->treeMPoints);

        std::unique_ptr<CEvent> event = events->CreateEvent(0, 0, c.number, 0, -1);
        ASSERT_NE(event, nullptr);
        std::vector<VisitedStep> visited;
        int result = EVENT_CONTINUE, frames = 0;
        while (result != EVENT_FINISHED) {
            ASSERT_LT(++frames, 5000);
            // Nothing is written before the ending's last frame.
            ASSERT_EQ(events->flags[c.number], EVENT_FLAG_ARMED);
            for (const Joiner& j : c.joiners)
                ASSERT_EQ(world.party->joined[j.character], 0);
            const int stepBefore = event->step;
            sys->secondaryFrameCounter = 50;
            testsupport::StepWithButton(*sys, BUTTON_OK, std::span<const int>{}, [&] { result = event->Update(); });
            if (visited.empty() || visited.back().step != stepBefore) visited.push_back({.step = stepBefore});
            VisitedStep& v = visited.back();
            if (++v.frames == 1) {
                v.line = event->currentLine;
                v.picture = PictureOf(*event);
            }
            if (event->step != stepBefore) {
                v.clearedAtEnd = event->currentLine == 0;
                for (const PortraitSlot& p : event->portraits)
                    v.clearedAtEnd = v.clearedAtEnd && p.id == 0;
            } else if (c.holdsBannerTimer && stepBefore >= 10 && stepBefore <= 200) {
                ASSERT_EQ(sys->secondaryFrameCounter, 0) << stepBefore;
            } else if (stepBefore > 0 && stepBefore < EVENT_STEP_ENDING) {
                ASSERT_EQ(sys->secondaryFrameCounter, 50) << stepBefore;
            }
        }

        // The opening, every run's steps in order with the frames its shape waits, then the ending.
        size_t i = 0;
        ASSERT_FALSE(visited.empty());
        EXPECT_EQ(visited[i].step, 0);
        EXPECT_EQ(visited[i++].frames, townframe::kOpeningFrames);
        int picture = c.background;
        for (const JoinRun& run : c.runs) {
            for (int step = run.first; step <= run.last; step += 10, ++i) {
                ASSERT_LT(i, visited.size());
                const VisitedStep& v = visited[i];
                ASSERT_EQ(v.step, step);
                EXPECT_EQ(v.frames, JoinStepFrames(run.kind)) << step;
                EXPECT_EQ(v.picture, picture) << step;
                if (run.kind == K::Dialogue) {
                    EXPECT_EQ(v.line, step / 10);
                }
                if (run.kind == K::Curtain) {
                    EXPECT_TRUE(v.clearedAtEnd) << step;
                    if (run.picture != kNoPicture) picture = run.picture;
                }
            }
        }
        ASSERT_EQ(i + 1, visited.size());
        EXPECT_EQ(visited[i].step, c.endingStep);
        EXPECT_EQ(visited[i].frames, townframe::kEndingFrames);

        for (size_t n = 0; n < c.joiners.size(); ++n) {
            const Joiner& j = c.joiners[n];
            SCOPED_TRACE(j.character);
            const CCharacter& ch = *world.party->Character(j.character);
            EXPECT_EQ(world.party->joined[j.character], 1);
            EXPECT_EQ(ch.level, j.level);
            EXPECT_EQ(ch.rewardedLevel, j.level);
            const int64_t levelsExp = j.level > 1 ? world.party->GetExpForLevels(1, j.level - 1, ch.expRate) : 0;
            EXPECT_EQ(ch.exp, kPartyExp - levelsExp);
            EXPECT_EQ(ch.treeMPoints, pointsBefore[n] + j.pointsGained);
            for (size_t g = 0; g < j.gifts.size(); ++g) {
                EXPECT_EQ(ch.treeMLearned[j.gifts[g].row][j.gifts[g].column], 1) << g;
                EXPECT_EQ(ch.learnedSkills[g], ch.treeM[j.gifts[g].row][j.gifts[g].column]) << g;
            }
        }
        for (const JoinFlag& f : c.flags)
            EXPECT_EQ(events->flags[f.flag], f.value) << f.flag;
    }
}

// Scene 109's curtains rise by 6 a frame to their pivot (60, or 50 for the one into the base) and fall from 300 by 6 a
// frame after it; the box is the frame's last draw, over the text window. The scene is cleared on frame 50 in each.
TEST_F(JoinScenesTest, Scene109CurtainsRiseToTheirPivotAndClearOnFrame50) {
    WriteText(109, 190);
    events->flags[109] = EVENT_FLAG_ARMED;
    struct Case {
        int step, frame, opacity;
        bool cleared;
    };
    const Case cases[] = {
        {271, 30, 180, false}, {271, 49, 255, false}, {271, 50, 255, true}, {271, 80, 180, true},
        {271, 100, 60, true},  {491, 49, 255, false}, {491, 80, 120, true}, {491, 99, 6, true},
        {1151, 80, 180, true}, {1361, 100, 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " frame " << c.frame);
        std::unique_ptr<CEvent> event = events->CreateEvent(0, 0, 109, 0, -1);
        ASSERT_NE(event, nullptr);
        event->Update();
        event->step = c.step;
        event->frame = 0;
        event->currentLine = 3;
        for (int f = 1; f < c.frame; ++f)
            event->Update();
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        event->Update();
        plat::EnableDrawLog(false);
        const std::vector<plat::DrawLogEntry>& log = plat::GetDrawLog();
        ASSERT_FALSE(log.empty());
        const plat::DrawLogEntry& box = log.back();
        EXPECT_EQ(box.op, "DrawBox");
        EXPECT_EQ(box.blendMode, plat::kBlendAlpha);
        EXPECT_EQ(box.blendParam, c.opacity);
        EXPECT_EQ(event->currentLine == 0, c.cleared);
        plat::ClearDrawLog();
    }
}

// A character who is already a member keeps level, exp, points and skills; the scene's other joiner and its flags are
// still handled.
TEST_F(JoinScenesTest, AMemberAlreadyJoinedIsLeftAsItIs) {
    struct Case {
        int number;
        int member;
        int lineCount;
    };
    for (const Case& k : {Case{108, 5, 25}, Case{123, 13, 122}}) {
        SCOPED_TRACE(k.number);
        WriteText(k.number, k.lineCount);
        events->flags[k.number] = EVENT_FLAG_ARMED;
        world.party->totalExp = 1'000'000;
        world.party->GainLevels(k.member, 4);
        world.party->JoinCharacter(k.member);
        CCharacter& m = *world.party->Character(k.member);
        const int level = m.level, rewarded = m.rewardedLevel, points = m.treeMPoints, learned = m.learnedSkills[0];
        const int64_t exp = m.exp;

        std::unique_ptr<CEvent> event = events->CreateEvent(0, 0, k.number, 0, -1);
        ASSERT_NE(event, nullptr);
        int result = EVENT_CONTINUE;
        for (int frames = 0; result != EVENT_FINISHED; ++frames) {
            ASSERT_LT(frames, 5000);
            testsupport::TriggerOnly(*sys, BUTTON_OK);
            result = event->Update();
        }
        EXPECT_EQ(m.level, level);
        EXPECT_EQ(m.rewardedLevel, rewarded);
        EXPECT_EQ(m.exp, exp);
        EXPECT_EQ(m.treeMPoints, points);
        EXPECT_EQ(m.learnedSkills[0], learned);
        EXPECT_EQ(events->flags[k.number], EVENT_FLAG_DONE);
        if (k.number == 123) {
            EXPECT_EQ(world.party->joined[21], 1);
            EXPECT_EQ(world.party->Character(21)->level, 24);
            EXPECT_EQ(events->flags[2010], 1);
        }
    }
}

} // namespace
