// Character 36's spell classes as the battle builds them: impact and end frames, hit stops, silent sounds, shakes, the
// dim and flash boxes, the scroll comets (heads, stamps, tints), the vajra's fall, 722's rising circles and its image
// files.
#include "spells/c36_37/Character36.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "tests/spells/FirstFrameFiles.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SlotFiles.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00721.ogg", "00722.ogg", "00723.ogg", "00724.ogg", "00725.ogg", "00726.ogg",
                                       "00727.ogg", "00728.ogg", "00729.ogg", "00731.ogg", "00000.ogg"};

constexpr int kCharacter = 36;

class Character36SpellTest : public spelltest::SpellGroupTest {
protected:
    Character36SpellTest() : SpellGroupTest("character36_spells", kSoundNames) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Member(0, kCharacter);
        Enemy(12);
        Act(0, kCharacter, 12);
    }

    // A head of the given alpha, alpha step, fading flag and colour cycle, standing still in the middle of the
    // screen, in record 1 of a fresh 721 (which the test then steps by hand).
    CSpell& HeadSpell(int alpha, int alphaStep, int fading, int firstColour, int lastColour, int speed = 0) {
        CSpell& s = Make(721);
        character36::SpawnScrollHead(s, 1, 2,
                                     {96000, 54000, speed, 100, 0, 0, 100, 3000, 100, 900, 100, alpha, alphaStep,
                                      firstColour, 1, fading, firstColour, lastColour});
        return s;
    }
    static void StepHeads(CSpell& s, int stampEnd = 1000, int glowEnd = 8000) {
        character36::UpdateScrollHeads(s, 1, 2, 100, stampEnd, -10, 11, 6000, glowEnd, 0);
    }
};

struct Timeline {
    int id, hit, end;
    std::vector<std::tuple<int, int, int>> stops; // first..last frames of 1 wait each, of ms
};

const Timeline kTimelines[] = {
    {721, 12, 50, {{15, 18, 50}}},
    {722, 24, 64, {{28, 32, 50}}},
    {723, 24, 54, {{30, 34, 35}}},
    {724, 40, 70, {{40, 44, 50}}},
    {725, 24, 60, {{30, 34, 35}}},
    {726, 24, 70, {{30, 34, 35}}},
    {727, 24, 70, {{30, 34, 35}}},
    // Each falling vajra pauses once at its age 5, then the strike's own stops.
    {728, 56, 100, {{7, 7, 50}, {15, 15, 50}, {23, 23, 50}, {31, 31, 50}, {62, 66, 50}}},
    {729, 20, 58, {}},
    {730, 20, 58, {}},
    {731, 20, 58, {}},
};

TEST_F(Character36SpellTest, ImpactEndHitStopsAndNoSound) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        EXPECT_EQ(s.spellId, t.id);
        const spelltest::FrameLog log = spelltest::RunFrames(s, t.hit, t.end, t.end + 10);
        EXPECT_TRUE(log.sounds.empty());
        EXPECT_GT(s.sounds[0], 0); // loaded, never played
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (const auto& [first, last, ms] : t.stops)
            for (int f = first; f <= last; ++f)
                stops[f] = {1, ms};
        EXPECT_EQ(log.waits, stops);
    }
}

TEST_F(Character36SpellTest, HitStopsOffMeansNoWait) {
    system->skipHitStop = 1;
    for (int id : {721, 728}) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        EXPECT_TRUE(spelltest::RunFrames(s, id == 721 ? 12 : 56, id == 721 ? 50 : 100, 80).waits.empty());
    }
}

TEST_F(Character36SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {721, {{13, 0}, {14, 20}, {21, 20}, {22, 40}, {31, 4}, {32, 0}}},
        {722, {{13, 0}, {14, 20}, {31, 20}, {32, 60}, {51, 3}, {52, 0}}},
        {723, {{9, 0}, {10, 15}, {29, 15}, {30, 20}, {49, 1}, {50, 0}}},
        {724, {{5, 0}, {6, 12}, {19, 12}, {20, 10}, {29, 1}, {30, 0}, {40, 40}, {59, 2}, {60, 0}}},
        {725, {{29, 0}, {30, 20}, {49, 1}, {50, 0}}},
        {726, {{29, 0}, {30, 30}, {59, 1}, {60, 0}}},
        {727, {{29, 0}, {30, 25}, {54, 1}, {55, 0}}},
        {728, {{3, 0}, {4, 24}, {11, 3}, {12, 24}, {35, 3}, {36, 0}, {60, 25}, {84, 1}, {85, 0}}},
        {729, {{15, 0}, {16, 48}, {23, 6}, {24, 0}}},
        {731, {{15, 0}, {16, 48}, {23, 6}, {24, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, 12345), want);
    }
}

// The image files 723 and 724 load on frame 1, each in its slot; the order of the loads is left open.
TEST_F(Character36SpellTest, SweepImageFilesBySlot) {
    const std::vector<spelltest::ImageFile> sweep = {
        {0, "Blur01_WH"},    {1, "Spark01_WH"},   {2, "Spark02_WH"},   {10, "Blur01_WH"},   {11, "Scroll01_WH"},
        {12, "Scroll02_WH"}, {13, "Scroll03_WH"}, {14, "Scroll04_WH"}, {15, "Scroll05_WH"}, {16, "Scroll06_WH"},
        {17, "Scroll07_WH"}, {18, "Scroll08_WH"}, {20, "SRing01_PH"},  {21, "Blur01_PH"},   {22, "CLine01_PH"},
        {23, "CLine02_PH"},  {24, "SRing02_PH"},  {25, "Ball01_PH"},   {26, "CLine02_PH"},  {27, "Blur01_PU"},
        {28, "Spark01_PH"},  {29, "Spark02_WH"},  {30, "SRing01B_PH"}, {40, "CLine01_PU"},  {41, "CLine01_PH"},
        {42, "Blur01_OL"},   {43, "Spark01_YE"},  {44, "Spark02_WH"},
    };
    for (int id : {723, 724}) {
        SCOPED_TRACE(id);
        std::vector<std::string> got = spelltest::FilesOfFrame1(Make(id));
        std::vector<std::string> want = spelltest::ImageLines(sweep);
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
}

// Every spell of character 36 loads its images in slot order, the eight scroll stamps (and 725's eye, 728's charge
// images, 729's second core) in their places among the others.
TEST_F(Character36SpellTest, ImagesLoadInSlotOrder) {
    const auto scrolls = [](int first) {
        std::vector<spelltest::ImageFile> files;
        static const char* const kNames[] = {"Scroll01_WH", "Scroll02_WH", "Scroll03_WH", "Scroll04_WH",
                                             "Scroll05_WH", "Scroll06_WH", "Scroll07_WH", "Scroll08_WH"};
        for (int i = 0; i < 8; ++i)
            files.push_back({first + i, kNames[i]});
        return files;
    };
    const auto join = [](std::vector<std::vector<spelltest::ImageFile>> parts) {
        std::vector<spelltest::ImageFile> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const std::vector<spelltest::ImageFile> glow = {
        {0, "Blur01_WH"}, {1, "Spark01_WH"}, {2, "Spark02_WH"}, {10, "Blur01_WH"}};
    const std::vector<spelltest::ImageFile> sweepTail = {
        {20, "SRing01_PH"}, {21, "Blur01_PH"},  {22, "CLine01_PH"},  {23, "CLine02_PH"},
        {24, "SRing02_PH"}, {25, "Ball01_PH"},  {26, "CLine02_PH"},  {27, "Blur01_PU"},
        {28, "Spark01_PH"}, {29, "Spark02_WH"}, {30, "SRing01B_PH"}, {40, "CLine01_PU"},
        {41, "CLine01_PH"}, {42, "Blur01_OL"},  {43, "Spark01_YE"},  {44, "Spark02_WH"}};
    const struct {
        int id;
        std::vector<spelltest::ImageFile> images;
    } cases[] = {
        {721, join({glow,
                    scrolls(11),
                    {{20, "Vajra01_YE"},
                     {21, "Blur01_OR"},
                     {22, "Shine02_OR"},
                     {30, "Blur01_OR"},
                     {31, "Spark01_YE"},
                     {32, "Spark02_WH"}}})},
        {722, join({glow,
                    scrolls(11),
                    {{20, "Vajra01_YE"},
                     {21, "Blur01_OR"},
                     {22, "Shine02_OR"},
                     {23, "MagicCircle03_OR"},
                     {30, "Blur01_OR"},
                     {31, "Spark01_YE"},
                     {32, "Spark02_WH"},
                     {40, "Blur01_CY"},
                     {41, "Ball02_CY"}}})},
        {723, join({glow, scrolls(11), sweepTail})},
        {725, join({glow, scrolls(11), {{20, "Eye02_CY"}, {30, "SRing01B_PH"}, {31, "SRing04_PH"}}})},
        {726, join({glow, scrolls(11), {{20, "Eye02_RA"}, {30, "SRing01B_PH"}, {31, "SRing04_PH"}}})},
        {727, join({glow,
                    scrolls(11),
                    {{20, "Vajra01_YE"},
                     {30, "Blur01_YE"},
                     {31, "Spark01_OR"},
                     {32, "Spark02_WH"},
                     {40, "Thunder01_YE"},
                     {50, "Blur01_OR"},
                     {51, "SRing02Big_OR"}}})},
        {728, join({glow,
                    scrolls(11),
                    {{20, "Vajra01_YE"},
                     {21, "Blur01_OR"},
                     {22, "MagicCircle02_OR"},
                     {30, "Blur01_YE"},
                     {31, "Spark01_OR"},
                     {32, "Spark02_WH"},
                     {40, "Thunder01_YE"},
                     {50, "Blur01_OR"},
                     {51, "SRing02Big_OR"},
                     {52, "MagicCircle02_OR"},
                     {60, "Fog01C_OR"},
                     {61, "Blur01_RE"}}})},
        {729, join({{{0, "Mandara_36galvessa_01_GL"},
                     {1, "Blur01_CY"},
                     {2, "Line01_OR"},
                     {30, "CLine01_OR"},
                     {31, "IconAtk01_WH"},
                     {32, "MagicCircle03_OR"},
                     {40, "Blur01_WH"}},
                    scrolls(41),
                    {{50, "Blur01_WH"}, {51, "Spark01_WH"}, {52, "Spark02_WH"}}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(spelltest::ImagesOfFrame1(Make(c.id)), spelltest::ImageLines(c.images));
    }
}

// The full-screen boxes of one frame: the dim (alpha) and the white flash (additive), as mode and parameter.
TEST_F(Character36SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    using Box = std::pair<int, int>;
    constexpr int A = 1, D = 2; // alpha, additive
    struct Case {
        int id, frame;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {721, 21, {{A, 210}}},          {721, 22, {{A, 210}, {D, 60}}},  {721, 29, {{A, 210}, {D, 4}}},
        {721, 30, {{A, 210}}},          {722, 32, {{A, 210}, {D, 100}}}, {722, 41, {{A, 210}, {D, 10}}},
        {723, 30, {{A, 210}, {D, 80}}}, {723, 37, {{A, 210}, {D, 10}}},  {724, 30, {{A, 210}}},
        {724, 40, {{A, 210}, {D, 80}}}, {724, 47, {{A, 210}, {D, 10}}},  {726, 30, {{A, 210}, {D, 80}}},
        {727, 37, {{A, 210}, {D, 10}}}, {728, 60, {{A, 210}, {D, 80}}},  {729, 16, {{A, 210}, {D, 50}}},
        {730, 25, {{A, 210}, {D, 5}}},  {730, 26, {{A, 210}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Make(c.id);
        for (int f = 1; f < c.frame; ++f)
            s.Animate(f);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        s.Animate(c.frame);
        std::vector<Box> boxes;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.op == "DrawBox" && e.ints.size() >= 4 && e.ints[2] == 1920 && e.blendMode != plat::kBlendNone)
                boxes.emplace_back(e.blendMode, e.blendParam);
        plat::EnableDrawLog(false);
        EXPECT_EQ(boxes, c.boxes);
    }
}

// A head leaves one stamp a frame with its alpha capped at 255, fades by its step and is freed in the step its
// alpha drops below 0, after leaving that step's stamp.
TEST_F(Character36SpellTest, ScrollHeadFadesOutAfterItsLastStamp) {
    CSpell& s = HeadSpell(300, 30, 1, 0, 3);
    for (int step = 1; step <= 10; ++step)
        StepHeads(s);
    EXPECT_EQ(Live(s, 1, 2), 1);
    StepHeads(s);
    EXPECT_EQ(Live(s, 1, 2), 0);
    EXPECT_EQ(Live(s, 100, 1000), 11);
    const std::vector<int> alphas = {Field(s, 100, 12), Field(s, 101, 12), Field(s, 102, 12), Field(s, 110, 12)};
    EXPECT_EQ(alphas, (std::vector<int>{255, 255, 240, 0}));
    EXPECT_EQ(Field(s, 100, 13), -10);
    const int image = Field(s, 100, 17);
    EXPECT_TRUE(image >= 11 && image <= 18) << image;
    // Stamps only age and fade by their own step; they are never freed.
    character36::UpdateScrollStamps(s, 100, 1000, 10);
    EXPECT_EQ(Field(s, 100, 12), 245);
    EXPECT_EQ(Live(s, 100, 1000), 11);
}

// Colour codes run through the head's cycle, one a frame; the tint of each stamp and of its glows is the code
// before the step.
TEST_F(Character36SpellTest, ScrollHeadTintsFollowTheWheel) {
    struct Case {
        int first, last;
        std::vector<int> codes; // of the first stamps
    };
    const Case cases[] = {
        {0, 3, {0, 1, 2, 3, 0, 1}},
        {3, 8, {3, 4, 5, 6, 7, 8, 3}},
        {0, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
        CSpell& s = HeadSpell(40, 40, 0, c.first, c.last, 3000);
        for (size_t i = 0; i < c.codes.size(); ++i)
            StepHeads(s);
        for (size_t i = 0; i < c.codes.size(); ++i) {
            const int* tint = character36::SCROLL_COLOUR_WHEEL[c.codes[i]];
            const int stamp = 100 + static_cast<int>(i);
            EXPECT_EQ((std::vector<int>{Field(s, stamp, 14), Field(s, stamp, 15), Field(s, stamp, 16)}),
                      (std::vector<int>{tint[0], tint[1], tint[2]}))
                << "stamp " << i;
        }
        // The four glows of the first step carry the first tint.
        const int* first = character36::SCROLL_COLOUR_WHEEL[c.codes[0]];
        for (int g = 6000; g < 6004; ++g)
            EXPECT_EQ((std::vector<int>{Field(s, g, 14), Field(s, g, 15), Field(s, g, 16)}),
                      (std::vector<int>{first[0], first[1], first[2]}))
                << "glow " << g;
    }
}

// At age 20 a head still alive is set to ten times its step and fades, whatever its flag said.
TEST_F(Character36SpellTest, ScrollHeadTurnsToFadingAtAge20) {
    CSpell& s = HeadSpell(40, 40, 0, 0, 3);
    for (int step = 1; step <= 18; ++step)
        StepHeads(s);
    EXPECT_EQ(Field(s, 1, 12), 760);
    EXPECT_EQ(Field(s, 1, 16), 0);
    StepHeads(s);
    EXPECT_EQ(Field(s, 1, 0), 20);
    EXPECT_EQ(Field(s, 1, 12), 400);
    EXPECT_EQ(Field(s, 1, 16), 1);
    StepHeads(s);
    EXPECT_EQ(Field(s, 1, 12), 360);
}

// 726's heads fade at the age their int 17 holds, give their stamps the alpha step of their int 18 and run through
// all twelve colours of the wheel.
TEST_F(Character36SpellTest, WheelHeadsFadeAtTheirOwnAgeAndRunTheWholeWheel) {
    CSpell& s = Make(726);
    character36::SpawnScrollHead(s, 1, 2,
                                 {96000, 54000, 0, 100, 0, 0, 100, 3000, 100, 900, 100, 40, 40, 10, 1, 0, 7, -30});
    const auto step = [&] { character36::UpdateWheelHeads(s, 1, 2, 100, 1000, 11, 6000, 8000, 0); };
    for (int k = 1; k <= 5; ++k)
        step();
    EXPECT_EQ((std::vector<int>{Field(s, 1, 0), Field(s, 1, 12), Field(s, 1, 16)}), (std::vector<int>{6, 240, 0}));
    step();
    EXPECT_EQ((std::vector<int>{Field(s, 1, 0), Field(s, 1, 12), Field(s, 1, 16)}), (std::vector<int>{7, 400, 1}));
    step();
    EXPECT_EQ(Field(s, 1, 12), 360);
    const int codes[] = {10, 11, 0, 1, 2, 3, 4};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(testing::Message() << "stamp " << i);
        const int* tint = character36::SCROLL_COLOUR_WHEEL[codes[i]];
        const int stamp = 100 + i;
        EXPECT_EQ(Field(s, stamp, 13), -30);
        EXPECT_EQ((std::vector<int>{Field(s, stamp, 14), Field(s, stamp, 15), Field(s, stamp, 16)}),
                  (std::vector<int>{tint[0], tint[1], tint[2]}));
    }
}

// 726's timeline: on frames 1 to 11 a wide head 1200 px out and then a near head 300 px out, each drawing only its
// angle; on frames 28 to 43 three bursting heads 200 px out, each drawing its angle and then its speed. Each kind
// moves, fades and leaves stamps by numbers of its own.
TEST_F(Character36SpellTest, HeadsOf726ByKind) {
    system->skipHitStop = 1;
    CSpell& s = Make(726);
    const int cx = s.TargetCenterX() * 100, cy = s.TargetCenterY() * 100;
    const auto within1 = [](int got, int64_t want) { return got >= want - 1 && got <= want + 1; };
    const auto at = [](int distance, int theta, bool sine) {
        const double a = theta * 0.0001745329;
        return static_cast<int64_t>(distance * (sine ? std::sin(a) : std::cos(a)));
    };
    plat::ArmRandLog(100000);
    s.Animate(1);
    plat::DisarmRandLog();
    int wide = 0, close = 0;
    {
        spelltest::RandWalk w;
        wide = w.Next(35999);
        close = w.Next(35999);
        // Each head's stamp image, then its four glows, from its speed and stamp width.
        for (const auto& [speed, width] : {std::pair{30000, 10000}, std::pair{6000, 2000}}) {
            w.Next(7);
            for (int g = 0; g < 4; ++g)
                w.Each({2 * speed, 2 * speed, speed, 10, 80, 35999, 400, width, 5});
        }
        for (int k = 0; k < 3; ++k) // the target sparks, each tinted
            w.Each({2400, 2400, 20, 10, 35999, 80, 35999, 400, 520, 5, 11});
        w.ExpectEnd();
    }
    // After one step: age, speed and its percent, direction, step and its percent, width, height and their percents,
    // alpha and its step, colour, counter, fading flag, fading age, stamp alpha step.
    const auto head = [&](int r) {
        std::vector<int> v;
        for (int field : {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})
            v.push_back(Field(s, r, field));
        return v;
    };
    EXPECT_EQ(head(1), (std::vector<int>{2, 28500, 95, wide + 9000 + 1714, 1679, 98, 9500, 95, 760, 95, 80, 40, 1, 2, 0,
                                         10, -30}));
    EXPECT_EQ(head(2), (std::vector<int>{2, 6000, 100, close + 9000 + 1500, 1500, 100, 2000, 100, 800, 100, 80, 40, 1,
                                         2, 0, 20, -6}));
    // Their stamps stand where the heads were made, one frame of fading spent.
    for (const auto& [stamp, distance, theta, width, fade] :
         {std::tuple{100, 120000, wide, 10000, -30}, std::tuple{101, 30000, close, 2000, -6}}) {
        SCOPED_TRACE(stamp);
        EXPECT_TRUE(within1(Field(s, stamp, 1), cx + at(distance, theta, false))) << Field(s, stamp, 1);
        EXPECT_TRUE(within1(Field(s, stamp, 2), cy + at(distance, theta, true))) << Field(s, stamp, 2);
        EXPECT_EQ((std::vector<int>{Field(s, stamp, 8), Field(s, stamp, 10), Field(s, stamp, 12), Field(s, stamp, 13)}),
                  (std::vector<int>{width, 800, 40 + fade, fade}));
    }

    // The near head fades from its age 20 and has run through the whole wheel by then.
    std::map<int, std::vector<int>> nearHead;
    for (int f = 2; f <= 27; ++f) {
        s.Animate(f);
        if (f == 11 || f == 12 || f == 18 || f == 19) nearHead[f] = {Field(s, 2, 14), Field(s, 2, 12), Field(s, 2, 16)};
    }
    EXPECT_EQ(nearHead, (std::map<int, std::vector<int>>{
                            {11, {11, 480, 0}}, {12, {0, 520, 0}}, {18, {6, 760, 0}}, {19, {7, 400, 1}}}));

    ASSERT_LT(Live(s, 100, 1000), 850);
    plat::ArmRandLog(100000);
    s.Animate(28);
    plat::DisarmRandLog();
    int theta[3] = {}, speed[3] = {};
    {
        spelltest::RandWalk w;
        for (int k = 0; k < 3; ++k) {
            theta[k] = w.Next(35999);
            speed[k] = 10000 + w.Next(5000);
        }
    }
    std::vector<int> burst, stamps;
    for (int r = 1; r < 100; ++r)
        if (Field(s, r, 0) >= 1 && Field(s, r, 18) == -40) burst.push_back(r);
    for (int r = 100; r < 1000; ++r)
        if (Field(s, r, 0) >= 1 && Field(s, r, 13) == -40) stamps.push_back(r);
    ASSERT_EQ(burst.size(), 3u);
    ASSERT_EQ(stamps.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const int v = speed[k];
        EXPECT_EQ(head(burst[k]), (std::vector<int>{2, v * 110 / 100, 110, theta[k] + 9000 + 200, 200, 100,
                                                    v / 3 * 110 / 100, 110, 1120, 140, 80, 40, 1, 2, 0, 10, -40}));
        EXPECT_TRUE(within1(Field(s, stamps[k], 1), cx + at(20000, theta[k], false))) << Field(s, stamps[k], 1);
        EXPECT_TRUE(within1(Field(s, stamps[k], 2), cy + at(20000, theta[k], true))) << Field(s, stamps[k], 2);
        EXPECT_EQ(Field(s, stamps[k], 8), v / 3);
    }
}

// A full stamp range makes no stamp and a full glow range no glow, but the head moves on either way.
TEST_F(Character36SpellTest, FullRangesStopOnlyTheirOwnParts) {
    struct Case {
        int stampEnd, glowEnd, stamps, glows;
    };
    for (const Case& c : {Case{100, 8000, 0, 4}, Case{1000, 6000, 1, 0}, Case{1000, 8000, 1, 4}}) {
        SCOPED_TRACE(testing::Message() << c.stampEnd << " " << c.glowEnd);
        CSpell& s = HeadSpell(300, 30, 1, 0, 3, 5000);
        StepHeads(s, c.stampEnd, c.glowEnd);
        EXPECT_EQ(Live(s, 100, 1000), c.stamps);
        EXPECT_EQ(Live(s, 6000, 8000), c.glows);
        EXPECT_EQ(Field(s, 1, 1), 96000 + 5000);
    }
}

// A spark that finds its range full draws nothing: 723's and 724's flashes and beams shed sparks on these frames (the
// range does fill in a whole cast), and with every spark record taken no spark's numbers are drawn.
TEST_F(Character36SpellTest, SweepSparksIntoAFullRangeDrawNothing) {
    system->skipHitStop = 1;
    // The bounds a flash's spark and a beam's spark draw, in field order (RandomSigned(a) draws R(2a)).
    const spelltest::Bounds flashSpark = {4000, 4000, 4500, 15, 3599, 3599, 1500, 100, 8, 40};
    const spelltest::Bounds beamSpark = {2000, 8000, 3200, 15, 200, 3599, 480, 30, 10, 4};
    const auto count = [](const std::vector<plat::RandDraw>& log, const spelltest::Bounds& part) {
        int n = 0;
        for (size_t i = 0; i + part.size() <= log.size(); ++i) {
            size_t k = 0;
            while (k < part.size() && log[i + k].bound == part[k])
                ++k;
            n += k == part.size() ? 1 : 0;
        }
        return n;
    };
    struct Case {
        int id, frame;
    };
    for (const Case& c : {Case{723, 18}, Case{724, 12}}) {
        for (const bool full : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << (full ? " full" : " free"));
            CSpell& s = MakeThrough(c.id, c.frame - 1);
            if (full)
                for (int record = 4000; record < 5000; ++record)
                    s.particles.Record(record)[0] = 1;
            const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, c.frame, c.frame);
            if (full) {
                EXPECT_EQ(count(log, flashSpark), 0);
                EXPECT_EQ(count(log, beamSpark), 0);
            } else {
                EXPECT_EQ(count(log, flashSpark), 8);
                EXPECT_GE(count(log, beamSpark), 1);
            }
        }
    }
}

// Leaving: from the tenth counted frame a head is freed only when it is off the band both ways at once.
TEST_F(Character36SpellTest, ScrollHeadLeavesOnlyOffBothWays) {
    struct Case {
        int x, y, counter;
        bool freed;
    };
    const Case cases[] = {
        {220000, 54000, 20, false}, {96000, -20000, 20, false}, {220000, -20000, 20, true},
        {-20000, 130000, 20, true}, {220000, -20000, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        CSpell& s = Make(721);
        character36::SpawnScrollHead(s, 1, 2,
                                     {c.x, c.y, 0, 100, 0, 0, 100, 3000, 100, 900, 100, 300, 1, 0, c.counter, 1, 0, 3});
        StepHeads(s);
        EXPECT_EQ(Live(s, 1, 2), c.freed ? 0 : 1);
    }
}

// The image file of every slot 722 fills on frame 1, the eight scrolls in slots 11 to 18, and no other slot.
TEST_F(Character36SpellTest, VajraCircleLoadsEachSlotsOwnImageFile) {
    using spelltest::SlotFile;
    const std::vector<SlotFile> files = {
        {0, "Blur01_WH"},         {1, "Spark01_WH"},   {2, "Spark02_WH"},   {10, "Blur01_WH"},   {11, "Scroll01_WH"},
        {12, "Scroll02_WH"},      {13, "Scroll03_WH"}, {14, "Scroll04_WH"}, {15, "Scroll05_WH"}, {16, "Scroll06_WH"},
        {17, "Scroll07_WH"},      {18, "Scroll08_WH"}, {20, "Vajra01_YE"},  {21, "Blur01_OR"},   {22, "Shine02_OR"},
        {23, "MagicCircle03_OR"}, {30, "Blur01_OR"},   {31, "Spark01_YE"},  {32, "Spark02_WH"},  {40, "Blur01_CY"},
        {41, "Ball02_CY"}};
    const std::vector<std::vector<SlotFile>> lists = {files};
    const std::map<std::string, int> widths = spelltest::WriteWidthCodedImages(spelltest::Stems(lists));
    spelltest::ExpectOnlySlotFiles(MakeThrough(722, 1), files, widths);
}

// 722's vajra falls fast to frame 13, creeps 1/20 of its speed on frames 14..29 and plunges again from frame 30;
// 721's creeps 1/10 on frames 14..19.
TEST_F(Character36SpellTest, VajraFallsFastSlowFast) {
    system->skipHitStop = 1;
    struct Case {
        int id, fullStep, slowStep, slowFirst, slowLast;
    };
    for (const Case& c : {Case{722, 16000, 800, 14, 29}, Case{721, 14488, 1448, 14, 19}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = MakeThrough(c.id, 8);
        ASSERT_EQ(Live(s, 1, 10), 1);
        for (int f = 9; f <= 32; ++f) {
            const int before = Field(s, 1, PARTICLE_Y);
            s.Animate(f);
            const int step = Field(s, 1, PARTICLE_Y) - before;
            const int want = f >= c.slowFirst && f <= c.slowLast ? c.slowStep : c.fullStep;
            EXPECT_NEAR(step, want, 2) << "frame " << f;
        }
        // Twenty shines a frame cling to the vajra's own position ints.
        EXPECT_EQ(Field(s, 10, 1), 20 + PARTICLE_X);
        EXPECT_EQ(Field(s, 10, 2), 20 + PARTICLE_Y);
    }
}

// The vajra's spark groups of 721 and 722, each spark drawing its numbers in argument order (RandomSigned(a) draws
// R(2a)): the trail from age 2, the sideways sprays, the ring or scatter and 722's upward sparks while it hovers, the
// burst as it plunges, and 722's rising orbs; the vajra has age frame - 7.
TEST_F(Character36SpellTest, VajraSparkGroupsByFrame) {
    system->skipHitStop = 1;
    using spelltest::Bounds;
    const Bounds trail = {4800, 19200, 2000, 10, 400, 35999, 400, 800, 5};
    const Bounds sideways = {10000, 10, 3200, 400, 35999, 400, 4000, 5};
    const Bounds around = {10000, 10, 71998, 400, 35999, 400, 2000, 5};
    const Bounds burst = {4800, 4800, 20000, 10, 9000, 400, 35999, 400, 3000, 5};
    const auto up = [](int a) {
        return Bounds{2000 * a, 10000 + 1000 * (a - 7), a + 10, 1600, 400, 35999, 400, 4000 + 200 * (a - 7), 5};
    };
    const auto orb = [](int a) { return Bounds{48 * a, 16 * a + 160, 800, 15, 600, 3599, 1600, 4, 20}; };
    struct Case {
        int id, frame;
        Bounds bounds;
        int runs;
    };
    const Case cases[] = {
        {721, 8, trail, 0},      {721, 9, trail, 10},    {721, 13, sideways, 0},  {721, 14, sideways, 20},
        {721, 20, sideways, 20}, {721, 21, sideways, 0}, {721, 14, around, 10},   {721, 20, around, 10},
        {721, 21, around, 0},    {721, 20, burst, 0},    {721, 21, burst, 50},    {721, 22, burst, 0},
        {722, 9, trail, 10},     {722, 13, sideways, 0}, {722, 14, sideways, 20}, {722, 30, sideways, 20},
        {722, 31, sideways, 0},  {722, 14, around, 10},  {722, 30, around, 10},   {722, 31, around, 0},
        {722, 13, up(6), 0},     {722, 14, up(7), 10},   {722, 39, up(32), 10},   {722, 40, up(33), 0},
        {722, 30, burst, 0},     {722, 31, burst, 50},   {722, 32, burst, 0},     {722, 23, orb(16), 0},
        {722, 24, orb(17), 4},   {722, 39, orb(32), 4},  {722, 40, orb(33), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << " case " << (&c - cases));
        CSpell& s = Make(c.id);
        EXPECT_EQ(spelltest::RunsOf(spelltest::RandDrawsOn(s, c.frame), c.bounds), c.runs);
    }

    // The numbers of one spark of each group, from its draws: with the spark records cleared before the frame, the
    // k-th spark of the frame lands in record 8000 + k; after the frame's glow step its speed has been divided once,
    // its scale shrunk once and its direction and rotation stepped once.
    struct Spark {
        int id, frame;
        Bounds bounds;
        int run, record;
        int speedBase, divisorBase, direction, half, scaleBase, scaleDivisorBase;
    };
    const Spark sparks[] = {
        {721, 14, trail, 0, 8000, 200, 120, 7500, 0, 100, 115},
        {721, 14, sideways, 0, 8010, 2000, 120, 7500 - 9000, 1600, 500, 125},
        {721, 14, sideways, 10, 8020, 2000, 120, 7500 + 9000, 1600, 500, 125},
        {721, 14, around, 0, 8030, 500, 125, 0, 35999, 100, 115},
        {721, 21, burst, 0, 8010, 500, 125, 7500, 4500, 500, 120},
        {722, 14, trail, 0, 8000, 200, 120, 9000, 0, 100, 115},
        {722, 14, sideways, 0, 8010, 2000, 120, 0, 1600, 500, 120},
        {722, 14, sideways, 10, 8020, 2000, 120, 18000, 1600, 500, 120},
        {722, 14, up(7), 0, 8030, 2000, 110, 27000, 800, 500, 125},
        {722, 14, around, 0, 8040, 500, 125, 0, 35999, 100, 110},
        {722, 31, up(24), 0, 8010, 2000, 110, 27000, 800, 500, 125},
        {722, 31, burst, 0, 8020, 500, 125, 9000, 4500, 500, 115},
    };
    for (const Spark& k : sparks) {
        SCOPED_TRACE(testing::Message() << k.id << " frame " << k.frame << " spark " << (&k - sparks));
        CSpell& s = MakeThrough(k.id, k.frame - 1);
        for (int record = 8000; record < 10000; ++record)
            s.particles.Record(record)[0] = 0;
        const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, k.frame, k.frame);
        const Bounds bounds = spelltest::BoundsOf(log);
        auto run = bounds.begin();
        for (int n = 0; n <= k.run; ++n) {
            if (n > 0) ++run;
            run = std::search(run, bounds.end(), k.bounds.begin(), k.bounds.end());
            ASSERT_NE(run, bounds.end());
        }
        const size_t n = k.bounds.size(), at = static_cast<size_t>(run - bounds.begin());
        const auto r = [&](size_t i) { return log[at + i].result; };
        const int divisor = k.divisorBase + r(k.half > 0 ? n - 7 : n - 6);
        const int speed = k.speedBase + r(k.half > 0 ? n - 8 : n - 7);
        const int direction = k.direction + (k.half > 0 ? k.half - r(n - 6) : 0);
        const int directionStep = 200 - r(n - 5);
        const int scaleDivisor = k.scaleDivisorBase + r(n - 1);
        const int scale = k.scaleBase + r(n - 2);
        EXPECT_EQ((std::vector<int>{Field(s, k.record, 0), Field(s, k.record, 3), Field(s, k.record, 4),
                                    Field(s, k.record, 5), Field(s, k.record, 7), Field(s, k.record, 8),
                                    Field(s, k.record, 9), Field(s, k.record, 10), Field(s, k.record, 11),
                                    Field(s, k.record, 12), Field(s, k.record, 13)}),
                  (std::vector<int>{2, speed * 100 / divisor, divisor, direction + directionStep,
                                    scale * 100 / scaleDivisor - 2, 100 + r(n - 3), scaleDivisor, directionStep, 255, 0,
                                    30}));
    }
}

// The strikes of 727 and 728 draw their parts' numbers in argument order (RandomSigned(a) draws R(2a)), so many a
// frame: the five spark bursts from the strike (frame 30 or 60), the sparks of the vajra over the target from the
// frame it is made (10 or 30) while its alpha lasts, the rising heads of the strike frame, and 728's four falling
// vajras (made on frames 4, 12, 20 and 28), each throwing four sparks back every frame, and twenty toward its aim
// point and fifteen at the aim point at its ages 5 to 14 and on frames 62 to 71.
TEST_F(Character36SpellTest, ThunderPartsByFrame) {
    system->skipHitStop = 1;
    using spelltest::Bounds;
    const Bounds bursts[] = {
        {12000, 15000, 20000, 10, 3000, 200, 35999, 400, 5000, 5},
        {30000, 5000, 8000, 10, 1000, 240, 35999, 400, 2000, 5},
        {10000, 5000, 12000, 10, 18000, 240, 35999, 400, 3000, 5},
        {10000, 5000, 4000, 10, 71998, 240, 35999, 400, 2500, 5},
        {64000, 12000, 3000, 10, 2000, 480, 35999, 400, 1500, 5},
    };
    const Bounds vajraSpark = {9600, 19200, 2000, 10, 400, 35999, 400, 800, 5};
    const auto heads = [](int heightRange) { return Bounds{35999, 8000, 5, heightRange, 600}; };
    const Bounds falling = {768, 320, 48000, 16000};
    const Bounds thrownBack = {7200, 7200, 2400, 15, 4000, 480, 35999, 400, 1200, 10};
    const Bounds towardAim = {3200, 3200, 20000, 15, 35999, 400, 3000, 8};
    const Bounds atAim = {3, 10000, 10000, 8000, 15, 35999, 200, 35999, 400, 3000, 8};
    struct Case {
        int id, frame;
        Bounds bounds;
        int runs;
    };
    const Case cases[] = {
        {727, 29, bursts[0], 0},   {727, 30, bursts[0], 16}, {727, 38, bursts[0], 16}, {727, 39, bursts[0], 0},
        {727, 30, bursts[1], 20},  {727, 36, bursts[1], 20}, {727, 37, bursts[1], 0},  {727, 30, bursts[2], 10},
        {727, 34, bursts[2], 10},  {727, 35, bursts[2], 0},  {727, 34, bursts[3], 10}, {727, 35, bursts[3], 0},
        {727, 30, bursts[4], 40},  {727, 32, bursts[4], 40}, {727, 33, bursts[4], 0},  {728, 59, bursts[0], 0},
        {728, 60, bursts[0], 16},  {728, 68, bursts[0], 16}, {728, 69, bursts[0], 0},  {728, 66, bursts[1], 20},
        {728, 67, bursts[1], 0},   {728, 64, bursts[3], 10}, {728, 65, bursts[2], 0},  {728, 62, bursts[4], 40},
        {728, 63, bursts[4], 0},   {727, 9, vajraSpark, 0},  {727, 10, vajraSpark, 1}, {727, 63, vajraSpark, 1},
        {727, 64, vajraSpark, 0},  {728, 29, vajraSpark, 0}, {728, 30, vajraSpark, 1}, {728, 83, vajraSpark, 1},
        {728, 84, vajraSpark, 0},  {727, 30, heads(800), 6}, {727, 31, heads(800), 0}, {728, 60, heads(2000), 10},
        {728, 61, heads(2000), 0}, {728, 3, falling, 0},     {728, 4, falling, 1},     {728, 5, falling, 0},
        {728, 28, falling, 1},     {728, 3, thrownBack, 0},  {728, 4, thrownBack, 4},  {728, 12, thrownBack, 8},
        {728, 28, thrownBack, 16}, {728, 6, towardAim, 0},   {728, 7, towardAim, 20},  {728, 16, towardAim, 40},
        {728, 61, towardAim, 0},   {728, 62, towardAim, 80}, {728, 71, towardAim, 80}, {728, 72, towardAim, 0},
        {728, 6, atAim, 0},        {728, 7, atAim, 15},      {728, 62, atAim, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << " case " << (&c - cases));
        CSpell& s = Make(c.id);
        EXPECT_EQ(spelltest::RunsOf(spelltest::RandDrawsOn(s, c.frame), c.bounds), c.runs);
    }
}

// 722's rising circles: one a frame on 15..33, never freed; their speed runs out of the int range and is held at
// its top while they stay far above the screen.
TEST_F(Character36SpellTest, RisingCirclesOf722SaturateOffScreen) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(722, 33);
    EXPECT_EQ(Live(s, 1000, 1100), 19);
    for (int f = 34; f <= 200; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 1000, 1100), 19);
    for (int k = 1000; k < 1019; ++k) {
        EXPECT_EQ(Field(s, k, 3), INT_MAX) << k;
        EXPECT_EQ(Field(s, k, PARTICLE_Y), INT_MIN) << k;
    }
}

// 729's light streaks stand in opposite pairs on their ellipse: the odd records of a frame's six lie half a turn
// from the even ones, and each frame's pairs turn 12 degrees on from the last.
// 730's and 731's ball (slot 33), drawn twice a frame from frame 16, rises from 30 to 270 pixels above the target
// point over 30 frames, fast at first, at the icon's strength.
TEST_F(Character36SpellTest, BallOf730And731RisesOverTheTarget) {
    using spelltest::kRotated;
    using spelltest::LayerRow;
    system->skipHitStop = 1;
    for (const int id : {730, 731})
        for (const int f : {16, 20, 31, 46, 50}) {
            SCOPED_TRACE(testing::Message() << id << " frame " << f);
            CSpell& s = MakeThrough(id, f - 1);
            spelltest::StandInEverySlot(s, 64, 64);
            const double x = s.TargetX();
            const double y = s.TargetY() - 30 - CGameSystem::Tween(240, 30, TWEEN_EASE_OUT, 3.0, f - 16);
            const int strength = std::clamp(920 - 20 * f, 0, 255);
            const LayerRow ball = {33, false, plat::kBlendAdd, strength, kRotated, x, y, 1.33, 0, 0};
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                if (d.slot == 33) got.push_back(d);
            spelltest::ExpectLayerDraws(got, std::vector<LayerRow>{ball, ball}, 64, 64);
        }
}

TEST_F(Character36SpellTest, LightStreaksOf729StandInOppositePairs) {
    system->skipHitStop = 1;
    constexpr int kPlace = 4; // 1/100 degree
    const CSpell& s = MakeThrough(729, 17);
    EXPECT_EQ(Live(s, 0, 100), 12);
    for (int j = 0; j < 12; ++j) {
        SCOPED_TRACE(j);
        const int centre = 1200 * (j / 6) + 2000 + (j % 2 == 1 ? 18000 : 0);
        EXPECT_GE(Field(s, j, kPlace), centre - 4000);
        EXPECT_LE(Field(s, j, kPlace), centre);
    }
}

// Every head a timeline makes is still flying after the frame of its last batch.
TEST_F(Character36SpellTest, HeadsMadeByTheTimelines) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, first, end, heads;
    };
    const Case cases[] = {
        {721, 10, 300, 400, 3}, {722, 10, 300, 400, 9},  {723, 15, 1, 100, 4},
        {724, 12, 1, 100, 4},   {725, 11, 1, 100, 11},   {726, 11, 1, 100, 22},
        {727, 30, 100, 200, 6}, {728, 60, 100, 200, 10}, {729, 20, 200, 300, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CSpell& s = MakeThrough(c.id, c.frame);
        EXPECT_EQ(Live(s, c.first, c.end), c.heads);
    }
}

// The flashes of the sweeps and the three beams each makes at its age 2 (its spawn frame), once advanced: 723's fixed
// beams; 724's from the flash's own size S (speed 5 S, x scale S / 10 x 12, y scale S / 2), and its last flash in the
// screen's middle on frame 36 (direction 1200, size 12000). The lines and rays of a flash come at 723's flash age 10,
// 724's flash age 6.
TEST_F(Character36SpellTest, SweepFlashesAndTheirBeams) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, flash, centreX; // a flash made on `frame` in record `flash`; centreX -1: the middle flash
    };
    const Case cases[] = {{723, 10, 1000, 20000},
                          {723, 25, 1003, 170000},
                          {724, 4, 1000, 0},
                          {724, 16, 1003, 144000},
                          {724, 36, 1004, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        const CSpell& s = MakeThrough(c.id, c.frame);
        const int f = c.flash;
        EXPECT_EQ(Field(s, f, 0), 2);
        if (c.centreX < 0) {
            EXPECT_EQ(Field(s, f, 1), 96000);
            EXPECT_EQ(Field(s, f, 2), s.TargetCenterY() * 100);
            EXPECT_EQ(Field(s, f, 3), 1200);
            EXPECT_EQ(Field(s, f, 4), 12000);
        } else {
            EXPECT_GE(Field(s, f, 1), c.centreX - 20000);
            EXPECT_LE(Field(s, f, 1), c.centreX + 20000);
            EXPECT_GE(Field(s, f, 4), c.id == 724 ? 2000 : 0);
            EXPECT_LE(Field(s, f, 4), c.id == 724 ? 6000 : 0);
        }
        const int64_t size = Field(s, f, 4);
        const int64_t speed = c.id == 724 ? 5 * size : 21000, wide = c.id == 724 ? size / 10 * 12 : 6000,
                      high = c.id == 724 ? size / 2 : 2400;
        for (int j = 0; j < 3; ++j) {
            const int b = 1100 + 3 * (f - 1000) + j;
            SCOPED_TRACE(b);
            EXPECT_EQ(Field(s, b, 0), 2);
            EXPECT_EQ(Field(s, b, 3), speed * 90 / 100);
            EXPECT_EQ(Field(s, b, 5), Field(s, f, 3));
            EXPECT_EQ(Field(s, b, 7), wide * 97 / 100);
            EXPECT_EQ(Field(s, b, 8), high * 95 / 100);
            EXPECT_EQ(Field(s, b, 11), 36);
        }
    }
    for (const auto& [id, burst] : {std::pair{723, 18}, std::pair{724, 8}}) {
        SCOPED_TRACE(id);
        const CSpell& before = MakeThrough(id, burst - 1);
        EXPECT_EQ(Live(before, 2000, 4000), 0);
        const CSpell& s = MakeThrough(id, burst);
        EXPECT_EQ(Live(s, 2000, 3000), 80);
        EXPECT_EQ(Live(s, 3000, 4000), 24);
    }
}

// 724's second sweep, on the even frames 34..40, runs its heads through the whole wheel; the first sweep's heads of
// both spells cycle from code 1 to code 4.
TEST_F(Character36SpellTest, SweepHeadsColourCycles) {
    system->skipHitStop = 1;
    constexpr int kFirstColour = 17, kLastColour = 18;
    struct Case {
        int id, frame, first, last, heads; // heads of that cycle alive after the frame
    };
    const Case cases[] = {{723, 15, 1, 4, 4}, {724, 12, 1, 4, 4}, {724, 33, 0, 11, 0}, {724, 40, 0, 11, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        const CSpell& s = MakeThrough(c.id, c.frame);
        int heads = 0;
        for (int r = 1; r < 100; ++r)
            if (Field(s, r, 0) >= 1 && Field(s, r, kFirstColour) == c.first && Field(s, r, kLastColour) == c.last)
                ++heads;
        EXPECT_EQ(heads, c.heads);
    }
}

} // namespace
