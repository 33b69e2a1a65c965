// Character 19's spell classes 381 to 389 as the battle builds them: their timelines (impact, end, sounds, hit stops,
// shakes), a few counts of the records their animations keep.
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {
    "wind003.mp3",      "impact005.mp3",    "bash007.ogg", "light001_2.mp3",   "00381.ogg",      "light006_1.mp3",
    "charge001.mp3",    "impact001.mp3",    "buff006.mp3", "water002.mp3",     "water004_1.mp3", "water004.mp3",
    "light008_2.mp3",   "diffusion002.mp3", "bash001.mp3", "diffusion001.mp3", "ice002_3.mp3",   "wind001_1.mp3",
    "zp_hol_001_2.mp3", "00022.ogg",        "00023.ogg",   "00021_2.ogg",      "00021_1.ogg",    "00023_1.ogg",
};

constexpr int kBinder = 19;

class Character19SpellTest : public spelltest::SpellGroupTest {
protected:
    Character19SpellTest() : SpellGroupTest("character19_spells", kSoundNames) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kBinder);
        Member(0, kBinder);
        Enemy(12);
        Act(0, kBinder, 12);
    }
};

struct Timeline {
    int id, hit, end;
    std::map<int, std::vector<int>> sounds;       // frame: slots played
    std::vector<std::tuple<int, int, int>> stops; // first..last frames of 1 wait each, of ms
};

const Timeline kTimelines[] = {
    {381, 22, 54, {{1, {3}}, {24, {11, 12, 13}}}, {{16, 20, 35}, {28, 30, 35}}},
    {382,
     22,
     78,
     {{1, {3}}, {20, {12}}, {25, {12}}, {30, {12}}, {35, {12}}, {40, {12}}, {45, {11, 12, 13}}},
     {{16, 20, 35}, {28, 30, 35}, {50, 54, 80}}},
    {383, 22, 64, {{1, {1, 2, 3}}, {24, {11, 12, 13, 14}}}, {{12, 20, 35}, {28, 34, 55}}},
    {384, 20, 60, {{1, {1}}, {20, {11, 12, 13, 14}}}, {{22, 25, 50}}},
    {385, 40, 84, {{1, {1}}, {2, {1}}, {40, {11, 12, 13, 14, 15, 16, 17}}}, {{42, 46, 50}}},
    {386, 48, 94, {{1, {2}}, {10, {1}}, {18, {1}}, {26, {1}}, {48, {11, 12, 13, 14}}}, {{50, 54, 50}}},
    {387, 48, 90, {{1, {1}}, {12, {2}}, {40, {11, 12}}}, {{50, 54, 50}}},
    {388, 20, 58, {{1, {0, 2, 3}}, {6, {1}}, {15, {2}}, {30, {4}}}, {{16, 18, 35}}},
    {389, 20, 60, {{1, {1}}, {20, {2}}}, {{22, 24, 35}}},
};

TEST_F(Character19SpellTest, ImpactEndSoundsAndHitStopsByFrame) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        const spelltest::FrameLog log = spelltest::RunFrames(s, t.hit, t.end, t.end + 10);
        EXPECT_EQ(log.sounds, t.sounds);
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (const auto& [first, last, ms] : t.stops)
            for (int f = first; f <= last; ++f)
                stops[f] = {1, ms};
        EXPECT_EQ(log.waits, stops);
    }
    // No hit stop at all when they are switched off.
    system->skipHitStop = 1;
    CSpell& s = Make(382);
    const plat::Stats before = plat::GetStats();
    for (int f = 1; f <= 80; ++f)
        s.Animate(f);
    EXPECT_EQ(plat::GetStats().waitCalls, before.waitCalls);
}

// The falling image's spells share its files: 381 loads eleven images by slot and then its four sounds; 382 loads the
// same eleven, then its symbols (slots 40 and 41), then the same sounds.
TEST_F(Character19SpellTest, FallingImageSpellsLoadTheirFilesBySlot) {
    using Files = std::vector<std::pair<int, std::string>>;
    const Files fall = {{0, "Mandara_19Irvel_01C_BR"},
                        {1, "Blur01_BR"},
                        {3, "SRing02Big_OR"},
                        {10, "Blur01_BR"},
                        {11, "Spark01_OR"},
                        {12, "Spark02_WH"},
                        {20, "CLine02_RE"},
                        {21, "CLine02_OR"},
                        {22, "Blur01_RE"},
                        {30, "SRing01_PI"},
                        {31, "SRing01B_PI"}};
    const Files sounds = {{3, "wind003.mp3"}, {11, "impact005.mp3"}, {12, "bash007.ogg"}, {13, "light001_2.mp3"}};
    Files rising = fall;
    rising.insert(rising.end(), {{40, "Mantra01_OR"}, {41, "YinyangCircle01_OR"}});
    struct Case {
        int id;
        const Files* images;
    };
    for (const Case& c : {Case{381, &fall}, Case{382, &rising}}) {
        SCOPED_TRACE(c.id);
        spelltest::ExpectFirstFrameLoads(Make(c.id), *c.images, sounds);
    }
}

TEST_F(Character19SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {381, {{1, 0}, {21, 20}, {22, 52}, {47, 2}, {48, 0}}},
        {382, {{3, 0}, {4, 0}, {23, 9}, {24, 24}, {51, 24}, {52, 20}, {71, 1}, {72, 0}}},
        {383, {{1, 8}, {21, 28}, {22, 78}, {47, 3}, {48, 0}}},
        {384, {{19, 0}, {20, 40}, {39, 2}, {40, 0}}},
        {385, {{39, 0}, {40, 50}, {64, 2}, {65, 0}}},
        {386, {{47, 0}, {48, 60}, {77, 2}, {78, 0}}},
        {387, {{1, 10}, {73, 34}, {74, 16}, {89, 1}, {90, 0}}},
        {388, {{15, 0}, {16, 16}, {23, 2}, {24, 0}}},
        {389, {{19, 0}, {20, 15}, {34, 1}, {35, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, 12345), want);
    }
}

// Counts of live records after a frame: the falling image, the row of rising copies, the jewels and the wave rings.
TEST_F(Character19SpellTest, RecordCountsOfTheSpawns) {
    system->skipHitStop = 1;
    struct Case {
        int id, first, end;
        std::map<int, int> live; // frame: live records of [first, end) after it
    };
    const Case cases[] = {
        {381, 0, 100, {{1, 0}, {2, 1}, {60, 1}}},
        {382, 0, 100, {{1, 0}, {2, 1}, {3, 1}, {28, 14}, {30, 14}}},
        {383, 0, 100, {{1, 0}, {2, 1}, {60, 1}}},
        {383, 100, 200, {{21, 0}, {22, 8}}},
        {385, 500, 600, {{1, 4}, {51, 4}, {52, 0}}},
        // 386: six rings on each small-burst frame, none freed before its twelfth update; the last main ones are
        // freed by frame 93. Its streaks (12 a frame on 48-56, 6 more on 48-54) rise and are freed at age 32.
        {386, 10, 200, {{9, 0}, {10, 6}, {13, 24}, {93, 0}}},
        {386, 200, 500, {{47, 0}, {48, 18}, {56, 150}, {77, 150}, {78, 132}, {85, 12}, {86, 0}}},
        {389, 10, 200, {{19, 0}, {20, 10}, {24, 50}, {57, 0}}},
        {389, 200, 300, {{1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        for (int f = 1; f <= c.live.rbegin()->first; ++f) {
            s.Animate(f);
            if (c.live.count(f)) {
                EXPECT_EQ(Live(s, c.first, c.end), c.live.at(f)) << "frame " << f;
            }
        }
    }
    // The falling image reaches its anchor on frame 21's update and stays there; 383's is larger, brighter and
    // falls from further up, faster, and fades more slowly (8 a frame, not 12) once its age reaches 24.
    struct Fall {
        int id;
        std::map<int, int> distance; // frame: distance after it
        int scale, alpha;
        std::map<int, int> alphaAfter; // frame: alpha after it
    };
    const Fall falls[] = {
        {381, {{2, 304000}, {20, 16000}, {21, 0}, {40, 0}}, 660, 255, {{23, 255}, {24, 243}, {40, 51}}},
        {383, {{2, 380000}, {20, 20000}, {21, 0}, {40, 0}}, 1440, 300, {{23, 300}, {24, 292}, {40, 164}}},
    };
    for (const Fall& c : falls) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        for (int f = 1; f <= 40; ++f) {
            s.Animate(f);
            if (c.distance.count(f)) {
                EXPECT_EQ(s.particles.Peek(3), c.distance.at(f)) << "frame " << f;
            }
            if (c.alphaAfter.count(f)) {
                EXPECT_EQ(s.particles.Peek(12), c.alphaAfter.at(f)) << "frame " << f;
            }
            if (f == 2) {
                EXPECT_EQ(s.particles.Peek(8), c.scale);
                EXPECT_EQ(s.particles.Peek(10), c.scale);
                EXPECT_EQ(s.particles.Peek(12), c.alpha);
            }
        }
    }
}

// Every glow 384 sheds, its light streaks' and wave rings' among them, is of slot 10.
TEST_F(Character19SpellTest, GlowsAreOfSlotTen) {
    system->skipHitStop = 1;
    constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
    CSpell& s = Make(384);
    int glows = 0;
    for (int f = 1; f <= 40; ++f) {
        s.Animate(f);
        for (int i = kGlowFirst; i < kGlowEnd; ++i) {
            if (Field(s, i, PARTICLE_AGE) <= 0) continue;
            ++glows;
            ASSERT_EQ(Field(s, i, glow::kImage), 10) << "frame " << f << " glow " << i;
        }
    }
    EXPECT_GT(glows, 0);
}

// ---- Long after the end: the battle calls on until the player closes the action

// 385 rains its light streaks as 384 does with its own numbers: two a frame until frame 50 (384: 28), spread
// 160 + 12 (16) px a frame about the target, and 12 a frame within 80 px on frames 34-42 (15-22); its four jewels
// shed four glows each a frame at up to 30 x (radius factor - 100) speed, the factor falling from 124 by 2 a frame.
// The runs of each part's draws on one frame (RandomSigned(n) draws R(2n)).
TEST_F(Character19SpellTest, WaveBurstsRainByTheirOwnNumbers) {
    system->skipHitStop = 1;
    const auto spread = [](int f, int perFrame) {
        return spelltest::Bounds{2 * (160 + perFrame * (f - 1)), 24000 + 800 * f};
    };
    const auto volley = [](int f) { return spelltest::Bounds{160, 24000 + 800 * f}; };
    const auto jewelGlow = [](int f) {
        return spelltest::Bounds{2000, 2000, 30 * (124 - 2 * (f - 1) - 100), 10, 72000, 200, 35999, 400, 2400, 5};
    };
    struct Row {
        int id, frame;
        std::vector<std::pair<spelltest::Bounds, int>> runs;
    };
    const Row rows[] = {
        {384, 20, {{spread(20, 16), 2}, {spread(20, 12), 0}, {volley(20), 12}}},
        {384, 23, {{spread(23, 16), 2}, {volley(23), 0}}},
        {384, 29, {{spread(29, 16), 0}}},
        {385, 5, {{spread(5, 12), 2}, {spread(5, 16), 0}, {jewelGlow(5), 16}}},
        {385, 33, {{spread(33, 12), 2}, {volley(33), 0}}},
        {385, 34, {{spread(34, 12), 2}, {volley(34), 12}}},
        {385, 42, {{volley(42), 12}}},
        {385, 43, {{volley(43), 0}}},
        {385, 50, {{spread(50, 12), 2}}},
        {385, 51, {{spread(51, 12), 0}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " frame " << r.frame);
        CSpell& s = Make(r.id);
        const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, r.frame);
        for (size_t k = 0; k < r.runs.size(); ++k)
            EXPECT_EQ(spelltest::RunsOf(draws, r.runs[k].first), r.runs[k].second) << "part " << k;
    }
}

} // namespace
