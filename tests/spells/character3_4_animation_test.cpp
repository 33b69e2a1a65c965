// The animations of spells 61 to 68 and 81 to 83: impact and end frames, the sounds of each frame, the shake
// requests and hit stops, the fixed layers of 61 to 63, 65 to 67 and 81 to 83 by the frame, a few counts of their
// layers, spell 64's moon, the rising streaks of 67 and 68, the closing bursts of 61 to 67, the orbs and mist of 81
// and 83, and the animations running on, defined, long after the end.
#include "spells/SpellRegistry.h"
#include "tests/battle/RulesFixture.h"
#include "tests/platform/audio_test_util.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellFixture.h"
#include "tests/spells/SpellGroupTest.h"
#include "tests/spells/StandInImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {
    "magic012_2.mp3", "magic003_1.mp3", "debuff002_1.ogg", "magic012_1.mp3", "bubble001_1.ogg", "magic005.mp3",
    "curse002_2.ogg", "dark001.mp3",    "dark002.mp3",     "light007_1.ogg", "light001.ogg",    "magic012.mp3",
    "00025.ogg",      "debuff001.mp3",  "fire002.ogg",     "bash002.mp3",    "00003.ogg",       "light001.mp3",
    "buff002.ogg",    "light006_2.mp3", "light001_2.mp3",  "bash008_1.mp3",  "wind004_1.mp3",   "bomb001_1.mp3",
    "impact006.mp3",  "bash006.mp3",    "wind004_2.mp3",   "bash004.mp3"};

class Character3_4AnimationTest : public rulestest::RulesTest {
protected:
    Character3_4AnimationTest() : dir_("character3_4_animations") {}

    void SetUp() override {
        testsupport::WriteBytes("Content/txt1/JP/Spell.tsv", spelltest::FullTableBytes());
        // One short tone under every name: the sounds load by their content.
        const std::string tone =
            testsupport::ReadBytes(std::string(MIREHOLD_SOURCE_DIR) + "/tests/fixtures/audio/tone.mp3");
        for (const char* name : kSoundNames)
            testsupport::WriteBytes(std::string("Content/se1/Spell/") + name, tone);
        RulesTest::SetUp();
        system->skipHitStop = 0;
        plat::SetNoRaster(true);
        Member(0, 3);
        Enemy(12);
        battle->actorSlot = 0;
        battle->actorUnitId = 3;
        battle->targetSlot = 12;
    }
    void TearDown() override {
        battle->currentSpell.reset();
        plat::SetNoRaster(false);
    }

    CSpell& Make(int spellId) {
        battle->CreateSpell(spellId, 1, battle);
        return *battle->currentSpell;
    }
    static int Live(const CSpell& s, int first, int end, int width) {
        int n = 0;
        for (int i = first; i < end; ++i)
            n += s.particles.Peek(i * width) > 0 ? 1 : 0;
        return n;
    }

    testsupport::ScopedWorkDir dir_;
};

// A piece of the shake: a + b x f on frames from..to.
struct ShakePiece {
    int from, to, a, b;
};
struct Timeline {
    int id, hit, end;
    std::map<int, std::set<int>> sounds; // slots started on each frame
    std::vector<ShakePiece> shake;       // 0 on every other frame
    int stopFirst, stopLast, stopMs;     // stopMs 0: no hit stop
};

const std::set<int> k013 = {0, 1, 3};
const Timeline kTimelines[] = {
    {61,
     12,
     50,
     {{8, {0, 1, 2}}, {14, {0, 1}}, {20, {0, 1}}, {26, {0, 1}}},
     {{4, 23, 24, 0}, {24, 35, 72, -2}},
     0,
     0,
     0},
    {62,
     16,
     56,
     {{1, {4}}, {8, {0, 1, 2, 3}}, {14, k013}, {20, k013}, {26, k013}},
     {{8, 29, 36, 0}, {30, 41, 84, -2}},
     0,
     0,
     0},
    {63,
     36,
     66,
     {{1, {4, 5, 6, 7, 8, 9}}, {8, {0, 1, 2, 3}}, {14, k013}, {20, k013}, {26, k013}, {30, k013}},
     {{8, 39, 24, 0}, {40, 51, 104, -2}},
     40,
     43,
     50},
    {64,
     36,
     66,
     {{1, {4, 5, 6}}, {8, {0, 1, 2, 3}}, {14, k013}, {20, {0, 1, 3, 7, 8}}, {26, k013}, {30, k013}},
     {{8, 39, 36, 0}, {40, 51, 156, -3}},
     40,
     43,
     50},
    {65,
     36,
     80,
     {{1, {12, 16}},
      {9, {11, 13, 14}},
      {12, {0, 10}},
      {18, {0, 10}},
      {24, {1, 10}},
      {30, {1, 10}},
      {36, {1, 10}},
      {39, {2, 10, 15}}},
     {{8, 39, 40, 0}, {40, 51, 156, -3}},
     40,
     43,
     50},
    {66, 18, 50, {{8, {2}}, {20, {0, 1}}}, {{20, 24, 25, -1}}, 22, 24, 36},
    {67, 18, 50, {{1, {3, 4}}, {8, {2}}, {20, {0, 1}}}, {{20, 24, 25, -1}}, 22, 25, 36},
    {68, 20, 58, {{1, {12, 16}}, {9, {11, 13, 14}}}, {{16, 23, 144, -6}}, 0, 0, 0},
    {81, 17, 50, {{1, {0, 3}}, {20, {1, 2}}}, {{20, 34, 72, -2}}, 23, 25, 50},
    {82, 18, 50, {{1, {0, 3}}, {20, {1, 2, 4}}}, {{20, 24, 50, 0}, {25, 29, 240, -8}}, 22, 25, 35},
    {83, 20, 50, {{1, {0, 3}}, {20, {1, 2, 4, 5}}}, {{20, 39, 85, -2}}, 23, 26, 50},
};

int Expected(const Timeline& t, int f) {
    return f >= t.end ? ANIMATE_DONE : f >= t.hit ? ANIMATE_IMPACT : ANIMATE_RUNNING;
}

TEST_F(Character3_4AnimationTest, ImpactEndSoundsShakeAndHitStopsByFrame) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        EXPECT_EQ(SpellClassOf(t.id), t.id);
        std::map<int, std::set<int>> played;
        std::map<int, std::pair<int64_t, int64_t>> waits;
        for (int f = 1; f <= t.end + 20; ++f) {
            system->shakeRequest = 0; // as the clock update leaves it
            const plat::Stats before = plat::GetStats();
            ASSERT_EQ(s.Animate(f), Expected(t, f)) << "frame " << f;
            ASSERT_EQ(s.hitFrame, t.hit);
            ASSERT_EQ(s.endFrame, t.end);
            const plat::Stats after = plat::GetStats();
            if (after.waitCalls != before.waitCalls)
                waits[f] = {after.waitCalls - before.waitCalls, after.waitMsTotal - before.waitMsTotal};
            for (int slot = 0; slot < SPELL_SOUND_COUNT; ++slot)
                if (s.sounds[slot] > 0 && plat::IsSoundPlaying(s.sounds[slot]) == 1) {
                    played[f].insert(slot);
                    plat::StopSound(s.sounds[slot]);
                }
            int shake = 0;
            for (const ShakePiece& p : t.shake)
                if (f >= p.from && f <= p.to) shake = p.a + p.b * f;
            EXPECT_EQ(system->shakeRequest, shake) << "frame " << f;
        }
        EXPECT_EQ(played, t.sounds);
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (int f = t.stopFirst; t.stopMs > 0 && f <= t.stopLast; ++f)
            stops[f] = {1, t.stopMs};
        EXPECT_EQ(waits, stops);
    }
}

// 65 loads three of its sounds a tone or two octaves down and leaves the load pitch at 0 behind it: each sound is a
// 4800-frame constant tone, heard as long as its pitch makes it, and a sound loaded afterwards plays at its own pitch.
TEST_F(Character3_4AnimationTest, Spell65LowersThreeSoundsAndRestoresThePitch) {
    const std::string dc = audiotest::MakeDcWav(4800, 1000);
    for (const char* name : {"magic012_2.mp3", "magic012_1.mp3", "magic012.mp3", "magic003_1.mp3", "00025.ogg",
                             "debuff001.mp3", "fire002.ogg", "bash002.mp3", "00003.ogg", "after.wav"})
        testsupport::WriteBytes(std::string("Content/se1/Spell/") + name, dc);
    // The frames a sound is heard for when played alone.
    auto heard = [](int sound) {
        plat::PlaySound(sound, plat::kPlayOnce);
        std::vector<int16_t> out(2 * 25000);
        EXPECT_EQ(plat::MixAudioForTest(out.data(), 25000), 0);
        plat::StopSound(sound);
        int last = -1;
        for (size_t i = 0; i < out.size(); i += 2)
            if (out[i] != 0) last = static_cast<int>(i / 2);
        return last + 1;
    };
    CSpell& s = Make(65);
    s.Animate(1);
    for (int slot = 0; slot < SPELL_SOUND_COUNT; ++slot)
        if (s.sounds[slot] > 0) plat::StopSound(s.sounds[slot]);
    const std::map<int, int> frames = {{0, 4800},  {1, 4800},  {2, 4800},  {10, 4800}, {11, 19200},
                                       {12, 9600}, {13, 4800}, {14, 4800}, {15, 9600}, {16, 4800}};
    for (const auto& [slot, length] : frames) {
        ASSERT_GT(s.sounds[slot], 0) << "sounds[" << slot << "]";
        EXPECT_NEAR(heard(s.sounds[slot]), length, 2) << "sounds[" << slot << "]";
    }
    const int after = plat::LoadSound("Content/se1/Spell/after.wav", 1);
    ASSERT_GT(after, 0);
    EXPECT_NEAR(heard(after), 4800, 2);
    plat::DeleteSound(after);
}

TEST_F(Character3_4AnimationTest, FarPastTheEndOnlyLastingRecordsStay) {
    system->skipHitStop = 1;
    plat::SeedRand(7);
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        for (int f = 1; f <= 3000; ++f)
            ASSERT_EQ(s.Animate(f), Expected(t, f));
        for (int f : {100000, INT_MAX - 1, INT_MAX})
            EXPECT_EQ(s.Animate(f), ANIMATE_DONE);
        int blend = 0, param = 0;
        plat::GetDrawBlendMode(&blend, &param);
        EXPECT_EQ(blend, plat::kBlendNone);
        EXPECT_EQ(param, 255);
        // Glows, trails and smoke have all run out; only the layers that are never freed keep records.
        EXPECT_EQ(Live(s, 5000, 10000, SPELL_PARTICLE_INTS), 0);
    }
}

// ---- The fixed layers, drawn by the frame

// The layers drawn whole at the target each frame, before any record: the backdrop glow and the circles of 61, 62, 63
// and 65 at the target centre; the gathering light and the layered circle of 81 and 83 at the target centre; the
// falling orb and the burst rings of 82 at the target's foot; and, after the records, 63's eye. Each draw's blend,
// clamped parameter, kind, scales and angle, in call order among the slots of its case (82's slot 3 and the slot 1 of
// 61, 62, 63 and 65 are drawn again later by their records).
TEST_F(Character3_4AnimationTest, FixedLayersByFrame) {
    system->skipHitStop = 1;
    constexpr int kSize = 200;
    constexpr double kDeg = 0.01745329;
    constexpr int A = plat::kBlendAdd, L = plat::kBlendAlpha, M = plat::kBlendMul;
    using spelltest::LayerRow;
    constexpr spelltest::LayerKind R = spelltest::kRotated, Q = spelltest::kQuad, T = spelltest::kTransformed;
    const auto p = spelltest::ClampedParam;
    const auto ramp = [](int f, int64_t rise, int64_t base, int64_t fall) {
        return f < 10 ? rise * f : base - fall * f;
    };
    const auto easeOut = [](double target, int duration, double e, int t) {
        return t <= 0 ? 0.0 : target - target / std::pow(duration, e) * std::pow(std::max(duration - t, 0), e);
    };
    using Rows = std::function<std::vector<LayerRow>(int f, double x, double y)>;
    // 61, 62 and 63: the backdrop glow, then inside the screen blend the yin-yang circle and (62, 63) the flat magic
    // circle.
    const auto yinyang = [&](int64_t backdrop, int64_t circle, double scale, double perFrame, bool magic) {
        return Rows([=](int f, double x, double y) {
            const double s = scale + perFrame * f, turn = easeOut(1200.0, 50, 4.0, f) * kDeg;
            const int a = p(ramp(f, 24, circle, 8));
            std::vector<LayerRow> rows = {{1, false, A, p(ramp(f, 10, backdrop, 2)), R, x, y, 4.0, 0, 0},
                                          {0, true, A, a, R, x, y, s, 0, turn}};
            if (magic) rows.push_back({6, true, A, a, T, x, y, s, s / 3, 10.0 * f * kDeg});
            return rows;
        });
    };
    // 65: 63's backdrop glow and yin-yang circle, with the magic circle at full height, larger and growing faster.
    const Rows fullCircle = [&](int f, double x, double y) {
        std::vector<LayerRow> rows = yinyang(160, 480, 1.6, 0.016, false)(f, x, y);
        const double m = 2.4 + 0.03 * f;
        rows.push_back({6, true, A, p(ramp(f, 24, 480, 8)), T, x, y, m, m, 10.0 * f * kDeg});
        return rows;
    };
    // 63's eye over the target, after its records and under its target glow, growing by 0.016 a frame.
    const Rows eye = [&](int f, double x, double y) {
        return std::vector<LayerRow>{{28, false, A, p(ramp(f, 30, 500, 10)), R, x, y, 1.0 + 0.016 * f, 0, 0}};
    };
    // 81 and 83: the light gathering until frame 19, then the layered circle.
    const Rows burst = [&](int f, double x, double y) {
        std::vector<LayerRow> rows;
        if (f <= 19) {
            rows = {{1, false, A, p(12 * f), R, x, y, 10 - 0.5 * f, 0, 0},
                    {1, false, A, p(12 * f), R, x, y, 0.1 * f, 0, 0},
                    {2, false, A, p(400 - 20 * f), R, x, y, 13.3 - 0.66 * f, 0, 0}};
            return rows;
        }
        const double d = f - 20, spin = easeOut(3600.0, 40, 4.0, f - 20) * kDeg;
        const int ring = p(1200 - 30 * f);
        if (f <= 49) rows.push_back({1, false, A, p(415 - 8 * f), R, x, y, 2.5, 0, 0});
        const std::vector<LayerRow> rest = {{7, false, M, p(500 - 10 * f), R, x, y, 4.0, 0, 0},
                                            {9, false, L, p(1200 - 40 * f), R, x, y, 3.0, 0, 0},
                                            {12, false, A, p(780 - 24 * f), R, x, y, 9 + 0.2 * d, 0, 0},
                                            {5, false, A, ring, R, x, y, 2 + 0.0033 * d, 0, -2.0 * f * kDeg},
                                            {5, false, A, ring, R, x, y, 2 + 0.0033 * d, 0, 2.0 * f * kDeg},
                                            {10, false, A, ring, R, x, y, 1.5 + 0.0016 * d, 0, -1.0 * f * kDeg},
                                            {10, false, A, ring, R, x, y, 1.5 + 0.0016 * d, 0, 1.0 * f * kDeg},
                                            {13, false, L, p(280 - 6 * f), R, x, y, 1.25 + 0.012 * d, 0, spin},
                                            {13, false, A, ring, R, x, y, 1 + 0.01 * d, 0, spin},
                                            {11, false, A, ring, R, x, y, 1.6 + 0.01 * d, 0, 0},
                                            {11, false, A, p(300 - 6 * f), R, x, y, 6.0, 0, 0}};
        rows.insert(rows.end(), rest.begin(), rest.end());
        return rows;
    };
    // 66 and 67: the yin-yang circle in its screen blend (67's after its flat circle), the backdrop glow and, until
    // frame 19, the light gathering with its ring of images[6].
    const Rows gathering = [&](int f, double x, double y) {
        return std::vector<LayerRow>{
            {0, true, A, p(ramp(f, 20, 270, 7)), R, x, y, 1.5 + 0.01 * f, 0, easeOut(1200.0, 50, 4.0, f) * kDeg},
            {1, false, A, p(ramp(f, 10, 120, 2)), R, x, y, 4.0, 0, 0},
            {1, false, A, p(12 * f), R, x, y, 10 - 0.5 * f, 0, 0},
            {1, false, A, p(12 * f), R, x, y, 0.1 * f, 0, 0},
            {6, false, A, p(300 - 15 * f), R, x, y, 13.3 - 0.66 * f, 0, 0}};
    };
    // 82: the orb falling 800 px with a cubic ease-in until frame 19 (drops of frames 10 and 19 given), then the rings.
    const Rows fall = [&](int f, double x, double y) {
        if (f <= 19) {
            const int drop = f == 10 ? 100 : f == 19 ? 685 : -1;
            return std::vector<LayerRow>{{0, false, A, p(12 * f), R, x, y + drop - 800, 1.5, 0, 0}};
        }
        const double near = 4.5 + 0.15 * (f - 20), far = 8 + 0.04 * (f - 20);
        return std::vector<LayerRow>{{1, true, L, p(500 - 10 * f), T, x, y, 1.5, 0.5, 0},
                                     {2, false, A, p(900 - 30 * f), Q, x, y, near, near / 3, 0},
                                     {2, false, A, p(600 - 15 * f), Q, x, y, far, far / 3, 0},
                                     {0, false, A, p(1200 - 35 * f), Q, x, y, 1.5, 0.5, 0},
                                     {3, false, A, p(600 - 12 * f), Q, x, y, 3.0, 1.0, 0},
                                     {3, false, A, p(200 - 4 * f), Q, x, y, 6.0, 2.0, 0}};
    };
    struct Case {
        int id;
        std::vector<int> frames;
        std::set<int> slots;
        bool exact; // no other draw of these slots follows
        Rows rows;
    };
    const std::set<int> burstSlots = {1, 2, 5, 7, 9, 10, 11, 12, 13};
    const Case cases[] = {
        {61, {5, 20, 30}, {0, 1}, false, yinyang(120, 320, 1.5, 0.01, false)},
        {62, {5, 20, 30, 50}, {0, 1, 6}, false, yinyang(140, 400, 1.6, 0.016, true)},
        {63, {5, 20, 30, 50}, {0, 1, 6}, false, yinyang(160, 480, 1.6, 0.016, true)},
        {63, {5, 20, 30}, {28}, true, eye},
        {65, {5, 20, 30, 50}, {0, 1, 6}, false, fullCircle},
        {66, {5, 19}, {0, 1, 6}, false, gathering},
        {67, {5, 19}, {0, 1, 6}, false, gathering},
        {81, {10, 19, 20, 28, 36, 49, 50}, burstSlots, true, burst},
        {83, {10, 19, 20, 28, 36, 49, 50}, burstSlots, true, burst},
        {82, {10, 19, 20, 28, 36}, {0, 1, 2, 3}, false, fall},
    };
    for (const Case& c : cases)
        for (int f : c.frames) {
            SCOPED_TRACE(testing::Message() << "spell " << c.id << " frame " << f);
            CSpell& s = Make(c.id);
            s.Animate(1);
            spelltest::StandInEverySlot(s, kSize, kSize);
            for (int g = 2; g < f; ++g)
                s.Animate(g);
            // 82 stands on the target's point, 67 on the middle of the screen at the target side's base line.
            const bool foot = c.id == 82, middle = c.id == 67;
            const double x = foot ? s.TargetX() : middle ? s.ScreenCenterX() : s.TargetCenterX();
            const double y = foot ? s.TargetY() : middle ? s.TargetBaseY() : s.TargetCenterY();
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                if (c.slots.count(d.slot)) got.push_back(d);
            const std::vector<LayerRow> want = c.rows(f, x, y);
            if (c.exact) {
                ASSERT_EQ(got.size(), want.size());
            } else {
                ASSERT_GE(got.size(), want.size());
            }
            for (size_t i = 0; i < want.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "draw " << i);
                spelltest::ExpectLayerDraw(got[i], want[i], kSize, kSize);
            }
        }
}

// ---- A few counts of the layers

TEST_F(Character3_4AnimationTest, LayersSpawnOnTheirFramesAndLiveTheirSpan) {
    system->skipHitStop = 1;
    struct Case {
        const char* what;
        int id;
        int first, end, width;                      // the record range counted
        std::vector<std::pair<int, int>> liveAfter; // {frame, live records after it}
    };
    const Case cases[] = {
        // Spell 61's closing burst: none on frames 1-3, then f / 4 a frame (its only glows).
        {"61 closing burst", 61, 8000, 10000, 20, {{3, 0}, {4, 1}, {7, 4}, {8, 6}}},
        // Spells 66 and 67: six a frame from frame 1 instead (their only glows until 67's streaks from frame 18).
        {"66 closing burst", 66, 8000, 10000, 20, {{1, 6}, {2, 12}}},
        {"67 closing burst", 67, 8000, 10000, 20, {{1, 6}, {2, 12}}},
        // 25 shards around a new point on frames 9, 12, ...; none on frame 8; each lives at least 3 frames.
        {"61 shards", 61, 500, 1000, 10, {{8, 0}, {9, 25}, {11, 25}}},
        // Ten lines a frame, each drawn on 19 frames.
        {"64 lines", 64, 1100, 1300, 10, {{1, 10}, {18, 180}, {19, 180}, {30, 180}}},
        // One orb every third frame from 9 to 39, never freed; one streak each.
        {"63 orbs", 63, 0, 100, 20, {{8, 0}, {9, 1}, {11, 1}, {39, 11}, {60, 11}}},
        {"63 streaks", 63, 100, 200, 20, {{9, 1}, {39, 11}}},
        // Spell 62's orbs stop after frame 30: eight.
        {"62 orbs", 62, 0, 100, 20, {{30, 8}, {39, 8}}},
        // Three fog puffs a frame, never freed: 62's on frames 1 to 29, 63's on 1 to 39.
        {"62 fog", 62, 1300, 1500, 10, {{29, 87}, {30, 87}, {39, 87}}},
        {"63 fog", 63, 1300, 1500, 10, {{39, 117}, {40, 117}}},
        // A bubble lives at most ten frames: 61's stop after frame 27, 62's after 35.
        {"61 bubbles", 61, 200, 300, 10, {{40, 0}}},
        {"62 bubbles", 62, 1000, 1100, 10, {{48, 0}}},
        // Three paralysis marks a frame on frames 1 to 39, never freed.
        {"65 marks", 65, 1800, 2000, 20, {{1, 3}, {39, 117}, {50, 117}}},
        // Five lights a frame on frames 20 to 23.
        {"66 lights", 66, 300, 500, 10, {{19, 0}, {20, 5}}},
        // Spell 68: one rising glow a frame from frame 1 (each lives well past frame 8), six still sparks a frame on
        // frames 1 to 23 that are never freed, two orbs and six fanning lines a frame from frame 16.
        {"68 rising glows", 68, 100, 200, 20, {{1, 1}, {8, 8}}},
        {"68 still sparks", 68, 200, 500, 20, {{1, 6}, {23, 138}, {50, 138}}},
        {"68 orbs", 68, 7500, 7800, 10, {{15, 0}, {16, 2}, {17, 4}}},
        {"68 fanning lines", 68, 7800, 8000, 20, {{15, 0}, {16, 6}, {17, 12}}},
        // Spell 82's crescents follow the orb on frames 8 to 19 and are freed on the update that makes them 20.
        {"82 crescents", 82, 1400, 1500, 10, {{7, 0}, {8, 1}, {19, 12}, {25, 12}, {26, 11}, {37, 0}}},
        // Spell 83's crescents: three a frame on frames 1 to 5, kept (hidden) from frame 20.
        {"83 crescents", 83, 500, 600, 20, {{5, 15}, {40, 15}}},
        // Spells 81 and 83: eight (twelve) converging streaks a frame on frames 1 to 11, each drawn on 19 frames.
        {"81 converging streaks", 81, 0, 200, 20, {{1, 8}, {11, 88}, {18, 88}, {19, 80}, {28, 8}, {29, 0}}},
        {"83 converging streaks", 83, 0, 200, 20, {{1, 12}, {11, 132}, {19, 120}, {29, 0}}},
        // Eight bundles of six (nine) burst streaks a frame on frames 20 to 28, each freed at age 50.
        {"81 burst streaks", 81, 600, 2000, 20, {{19, 0}, {20, 48}, {28, 432}, {67, 432}, {68, 384}, {76, 0}}},
        {"83 burst streaks", 83, 600, 2000, 20, {{19, 0}, {20, 72}, {28, 648}, {68, 576}, {76, 0}}},
        // Five (four) mist puffs a frame on frames 20 to 31, never freed.
        {"81 mist", 81, 3000, 3100, 20, {{19, 0}, {20, 5}, {31, 60}, {100, 60}}},
        {"83 mist", 83, 2200, 2300, 20, {{19, 0}, {20, 4}, {31, 48}, {100, 48}}},
        // Spell 83's gear shadows: one on each even frame from 18 to 26, each freed at age 12.
        {"83 gear shadows", 83, 2000, 2200, 20, {{17, 0}, {18, 1}, {19, 1}, {26, 5}, {27, 5}, {28, 4}, {36, 0}}},
        // The sparks of the first frame of orbs: one from each new orb, then twelve (eight) of the spell's own.
        {"81 first sparks", 81, 6000, 10000, 20, {{17, 0}, {18, 13}}},
        {"83 first sparks", 83, 6000, 10000, 20, {{17, 0}, {18, 10}}},
        // Spell 82 on frames 20 to 23: eight mist puffs, sixteen blobs, two rising lines and one haze a frame, and on
        // frames 20 to 24 thirty-two sparks.
        {"82 mist", 82, 1000, 1100, 10, {{19, 0}, {20, 8}, {23, 32}, {60, 32}}},
        {"82 blobs", 82, 1100, 1200, 10, {{19, 0}, {20, 16}, {23, 64}, {60, 64}}},
        {"82 rising lines", 82, 1200, 1300, 10, {{19, 0}, {20, 2}, {23, 8}}},
        {"82 haze", 82, 1300, 1400, 10, {{19, 0}, {20, 1}, {23, 4}, {60, 4}}},
        {"82 sparks", 82, 8000, 10000, 20, {{19, 0}, {20, 32}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::SeedRand(3);
        CSpell& s = Make(c.id);
        int f = 0;
        for (const auto& [frame, live] : c.liveAfter) {
            while (f < frame)
                s.Animate(++f);
            EXPECT_EQ(Live(s, c.first, c.end, c.width), live) << "after frame " << frame;
        }
    }
}

// Frame 1 of spell 83 draws twelve converging streaks (five numbers each), then two crescents and a third, larger
// one in the colour series; each crescent's numbers land in its fields as that frame's turn and growth leave them.
TEST_F(Character3_4AnimationTest, Spell83FirstCrescentsLandInTheirFields) {
    CSpell& s = Make(83);
    plat::ArmRandLog(128);
    s.Animate(1);
    plat::DisarmRandLog();
    const std::vector<plat::RandDraw> log = plat::GetRandLog();
    ASSERT_EQ(log.size(), 12u * 5 + 3 * 4);
    struct Crescent {
        int record, firstDraw;
        int scaleRange, scaleBase, stepRange, stepBase;
    };
    const Crescent crescents[] = {
        {500, 60, 60000, 30000, 240, 120}, {501, 64, 60000, 30000, 240, 120}, {502, 68, 80000, 120000, 160, 80}};
    for (const Crescent& c : crescents) {
        SCOPED_TRACE(c.record);
        const int k = c.firstDraw;
        EXPECT_EQ((std::vector<int>{log[k].bound, log[k + 1].bound, log[k + 2].bound, log[k + 3].bound}),
                  (std::vector<int>{3599, c.scaleRange, c.stepRange, 8}));
        const int64_t step = int64_t{log[k + 2].result} + c.stepBase;
        const auto field = [&](int n) { return s.particles.Peek(c.record * SPELL_PARTICLE_INTS + n); };
        EXPECT_EQ(field(PARTICLE_AGE), 2);
        EXPECT_EQ(field(3), log[k].result + step);                                          // rotation after one turn
        EXPECT_EQ(field(4), (int64_t{log[k + 1].result} + c.scaleBase) * 100 / 123 + 2500); // scale after one growth
        EXPECT_EQ(field(5), step);
        EXPECT_EQ(field(6), log[k + 3].result + 20); // one of the nine crescent colours
    }
}

// Frame 18 of spell 83 throws its first gear shadow: a distance, a height from it and from the frame, an angle and
// the three growths (the distance's range widening with the frame); the record holds them as that frame's update
// leaves them (distance, width and height grown once).
TEST_F(Character3_4AnimationTest, Spell83FirstGearShadowLandsInItsFields) {
    system->skipHitStop = 1;
    CSpell& s = Make(83);
    for (int f = 1; f <= 17; ++f)
        s.Animate(f);
    plat::ArmRandLog(4096);
    s.Animate(18);
    plat::DisarmRandLog();
    const std::vector<plat::RandDraw> log = plat::GetRandLog();
    size_t k = 0;
    while (k + 6 < log.size() && !(log[k].bound == 200 && log[k + 2].bound == 30 * 17 && log[k + 3].bound == 3599))
        ++k;
    ASSERT_LT(k + 6, log.size());
    const int64_t distance = (int64_t{log[k].result} + 20) * 100;
    EXPECT_EQ((std::vector<int>{log[k + 1].bound, log[k + 4].bound, log[k + 5].bound, log[k + 6].bound}),
              (std::vector<int>{static_cast<int>(distance / 5), 17 / 2 + 10, 10, 60}));
    const int64_t height = distance / 100 + log[k + 1].result + log[k + 2].result;
    const int64_t growth = log[k + 4].result + 110, widthGrowth = log[k + 5].result + 120,
                  heightGrowth = log[k + 6].result + 100;
    const auto field = [&](int n) { return s.particles.Peek(2000 * SPELL_PARTICLE_INTS + n); };
    EXPECT_EQ((std::vector<int64_t>{field(PARTICLE_AGE), field(3), field(4), field(5), field(6), field(7), field(8),
                                    field(9)}),
              (std::vector<int64_t>{2, distance * growth / 100, distance / 2 * widthGrowth / 100,
                                    height * heightGrowth / 100, log[k + 3].result, growth, widthGrowth,
                                    heightGrowth}));
}

// Frame 18 of spell 83 lights its first glows: each of the two orbs sheds one in the orbs' blue image, then the
// sparks come in four of the nine colour triples and four more in the blue.
TEST_F(Character3_4AnimationTest, Spell83FirstGlowsTakeTheirImages) {
    system->skipHitStop = 1;
    CSpell& s = Make(83);
    for (int f = 1; f <= 18; ++f)
        s.Animate(f);
    const auto image = [&](int record) { return s.particles.Peek(record * SPELL_PARTICLE_INTS + glow::kImage); };
    for (int record : {6000, 6001, 6006, 6007, 6008, 6009})
        EXPECT_EQ(image(record), 68) << record;
    for (int record = 6002; record <= 6005; ++record) {
        const int k = image(record) - 50;
        EXPECT_TRUE(k >= 0 && k <= 24 && k % 3 == 0) << record << ": " << image(record);
    }
    EXPECT_EQ(s.particles.Peek(6010 * SPELL_PARTICLE_INTS + PARTICLE_AGE), 0);
}

// Frame 20 of spells 81 and 83 throws their first burst streaks: each bundle draws its distance, width and angle,
// then each streak (six of 81, nine of 83) draws seven numbers; the first bundle's streaks land in records 600 on as
// that frame's update leaves them (pushed out by one radius step, shrunk once, 30 alpha less). 83's streaks are five
// times longer, pick one of nine colours and all shrink by 120.
TEST_F(Character3_4AnimationTest, FirstBurstStreaksLandInTheirFields) {
    system->skipHitStop = 1;
    struct Case {
        int id;
        spelltest::Bounds bounds;
        int streaks, lengthFactor, widthBase, alphaBase, stepBase;
        bool colours; // 83: the fifth draw picks the colour, the shrink is fixed
    };
    const Case cases[] = {
        {81, {50, 6, 3599, 20, 44, 70, 60, 10, 300, 1200}, 6, 1, 5, 300, 800, false},
        {83, {50, 6, 3599, 20, 44, 100, 60, 8, 500, 2400}, 9, 5, 5, 330, 400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 20);
        const std::vector<size_t> bundles = spelltest::RunStarts(log, c.bounds);
        ASSERT_FALSE(bundles.empty());
        const size_t k = bundles.front();
        ASSERT_LE(k + 3 + 7 * static_cast<size_t>(c.streaks), log.size());
        const int64_t b = log[k].result + 200, w = log[k + 1].result + 24, g = log[k + 2].result;
        for (int i = 0; i < c.streaks; ++i) {
            SCOPED_TRACE(i);
            const plat::RandDraw* d = &log[k + 3 + 7 * static_cast<size_t>(i)];
            for (int n = 0; n < 7; ++n)
                ASSERT_EQ(d[n].bound, c.bounds[3 + static_cast<size_t>(n)]);
            const int64_t shrink = c.colours ? 120 : d[4].result + 120, step = d[6].result + c.stepBase;
            const auto field = [&](int n) { return s.particles.Peek((600 + i) * SPELL_PARTICLE_INTS + n); };
            EXPECT_EQ(field(PARTICLE_AGE), 2);
            EXPECT_EQ(field(PARTICLE_X), s.TargetCenterX() * 100);
            EXPECT_EQ(field(PARTICLE_Y), s.TargetCenterY() * 100);
            EXPECT_EQ(field(3), (b + d[0].result - 10) * 100 + step);
            EXPECT_EQ(field(4), (w + d[1].result - 22) * c.lengthFactor * 100 / shrink);
            EXPECT_EQ(field(5), (d[2].result + c.widthBase) * 100 / shrink);
            EXPECT_EQ(field(6), g + d[3].result - 30);
            EXPECT_EQ(field(7), shrink);
            EXPECT_EQ(field(8), d[5].result + c.alphaBase - 30);
            EXPECT_EQ(field(9), step);
            EXPECT_EQ(field(10), c.colours ? d[4].result + 30 : 6);
        }
    }
}

// Frame 20 of spell 66 lights its first five flashes near the target: each draws six numbers and lands in records
// 300 to 304 of 10 ints as that frame's pass leaves it (drawn in once, shrunk once, its rotation kept).
TEST_F(Character3_4AnimationTest, Spell66FirstLightsLandInTheirFields) {
    system->skipHitStop = 1;
    CSpell& s = Make(66);
    const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 20);
    const spelltest::Bounds bounds = {300, 300, 3599, 800, 600, 3599};
    const std::vector<size_t> lights = spelltest::RunStarts(log, spelltest::Times(5, bounds));
    ASSERT_FALSE(lights.empty());
    const size_t k = lights.front();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const plat::RandDraw* d = &log[k + bounds.size() * static_cast<size_t>(i)];
        const std::vector<int64_t> want = {2,
                                           (s.TargetCenterX() + 150 - int64_t{d[0].result}) * 100,
                                           (s.TargetCenterY() + 150 - int64_t{d[1].result}) * 100,
                                           d[2].result,
                                           (d[3].result + 200) * 100 / 110,
                                           (d[4].result + 100) * 100 / 118 - 12,
                                           d[5].result};
        for (size_t n = 0; n < want.size(); ++n)
            EXPECT_EQ(s.particles.Peek((300 + i) * 10 + static_cast<int>(n)), want[n]) << "field " << n;
    }
}

// Spell 61's shards: a burst of 25 around a new point within 200 px of the target centre on frames 9, 12, ..., 24 and
// on no other frame; each shard's numbers land in its fields, as that frame's update leaves them (widened and
// shortened by one step, 14 alpha less).
TEST_F(Character3_4AnimationTest, Spell61ShardsBurstOnTheirFramesAndLandInTheirFields) {
    system->skipHitStop = 1;
    CSpell& s = Make(61);
    constexpr int kFirst = 500, kEnd = 1000, kInts = 10;
    const auto field = [&](int record, int n) { return s.particles.Peek(record * kInts + n); };
    // Shards made on the frame just played: one update has made them 2.
    const auto made = [&] {
        int n = 0;
        for (int r = kFirst; r < kEnd; ++r)
            n += field(r, PARTICLE_AGE) == 2 ? 1 : 0;
        return n;
    };
    const struct {
        int frame, made;
    } bursts[] = {{8, 0}, {9, 25}, {10, 0}, {11, 0}, {12, 25}, {21, 25}, {24, 25}, {25, 0}, {27, 0}, {30, 0}};
    int f = 0;
    for (const auto& c : bursts) {
        while (f < c.frame - 1)
            s.Animate(++f);
        plat::ArmRandLog(4096);
        s.Animate(++f);
        plat::DisarmRandLog();
        EXPECT_EQ(made(), c.made) << "frame " << c.frame;
        if (c.frame != 9) continue;
        // The burst's draws: its point, then six numbers a shard.
        const std::vector<plat::RandDraw> log = plat::GetRandLog();
        const std::vector<int> shard = {400, 10, 1200, 10, 359, 200};
        size_t k = 0;
        while (k + 2 + 6 * 25 <= log.size() &&
               !(log[k].bound == 400 && log[k + 1].bound == 400 && log[k + 2].bound == 400 && log[k + 3].bound == 10))
            ++k;
        ASSERT_LE(k + 2 + 6 * 25, log.size());
        const int64_t cx = s.TargetCenterX() + log[k].result - 200, cy = s.TargetCenterY() + log[k + 1].result - 200;
        for (int i = 0; i < 25; ++i) {
            SCOPED_TRACE(i);
            const plat::RandDraw* d = &log[k + 2 + 6 * i];
            for (int n = 0; n < 6; ++n)
                ASSERT_EQ(d[n].bound, shard[n]);
            const int r = kFirst + i;
            const int64_t widthStep = d[1].result + 2, lengthStep = -100 - int64_t{d[3].result};
            EXPECT_EQ(field(r, PARTICLE_X), cx * 100);
            EXPECT_EQ(field(r, PARTICLE_Y), cy * 100);
            EXPECT_EQ(field(r, 3), d[0].result + 40 + widthStep);
            EXPECT_EQ(field(r, 4), widthStep);
            EXPECT_EQ(field(r, 5), d[2].result + 400 + lengthStep);
            EXPECT_EQ(field(r, 6), lengthStep);
            EXPECT_EQ(field(r, 7), d[4].result);
            EXPECT_EQ(field(r, 8), d[5].result + 400 - 14);
        }
    }
}

// The fog puffs of 63 and 65 darken with their alpha and then lay a second, smaller copy at half of it: additive for
// 63, alpha blended for 65. Frame 2 draws the six puffs of frames 1 and 2.
TEST_F(Character3_4AnimationTest, Spell65LaysItsSecondFogDrawInAlphaBlending) {
    system->skipHitStop = 1;
    for (const auto& [id, second] : {std::pair{63, int{plat::kBlendAdd}}, std::pair{65, int{plat::kBlendAlpha}}}) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        s.Animate(1);
        spelltest::StandInEverySlot(s, 200, 200);
        std::vector<std::pair<int, int>> modes;
        std::vector<int> halves;
        int first = 0;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, 2)) {
            if (d.slot != 3) continue;
            modes.emplace_back(static_cast<int>(modes.size() % 2), d.e.blendMode);
            if (modes.size() % 2 == 1)
                first = d.e.blendParam;
            else
                halves.push_back(d.e.blendParam - first / 2);
        }
        std::vector<std::pair<int, int>> want;
        for (int k = 0; k < 6; ++k) {
            want.emplace_back(0, int{plat::kBlendMul});
            want.emplace_back(1, second);
        }
        EXPECT_EQ(modes, want);
        EXPECT_EQ(halves, std::vector<int>(6, 0));
    }
}

// Spell 64's moon: the target glow and the moon's halo at the target centre, the bright moon drawn twice half a pixel
// a frame up and to the right of it, then its dark copy at the centre, each in its own blend by the frame.
TEST_F(Character3_4AnimationTest, Spell64MoonSlidesOutOfItsShadow) {
    system->skipHitStop = 1;
    struct Draw {
        int blend, param, dx, dy;
        double scale;
        int bright;
    };
    const auto ramp = [](int f, int rise, int base, int fall) {
        return std::clamp(f < 10 ? rise * f : base - fall * f, 0, 255);
    };
    constexpr int A = plat::kBlendAdd, L = plat::kBlendAlpha;
    for (int f : {5, 40, 55}) {
        const std::map<int, std::vector<Draw>> bySlot = {
            {28, {{A, ramp(f, 25, 360, 6), 0, 0, 4.0, 255}, {A, ramp(f, 24, 480, 8), 0, 0, 5.0 + 0.01 * f, 255}}},
            {29,
             {{A, ramp(f, 24, 480, 8), f / 2, -(f / 2), 1.0 + 0.001 * f, 255},
              {A, ramp(f, 24, 480, 8), f / 2, -(f / 2), 1.0 + 0.001 * f, 255},
              {L, ramp(f, 24, 960, 16), 0, 0, 1.0, 25}}},
        };
        for (const auto& [slot, expected] : bySlot) {
            SCOPED_TRACE(testing::Message() << "frame " << f << " slot " << slot);
            CSpell& s = Make(64);
            for (int g = 1; g < f; ++g)
                s.Animate(g);
            spelltest::StandInImage image(s, slot);
            const std::vector<plat::DrawLogEntry> draws = image.Draws(f);
            ASSERT_EQ(draws.size(), expected.size());
            for (size_t i = 0; i < draws.size(); ++i) {
                const plat::DrawLogEntry& e = draws[i];
                const Draw& d = expected[i];
                ASSERT_EQ(e.op, "DrawRotaGraph") << i;
                EXPECT_EQ(e.ints, (std::vector<int>{s.TargetCenterX() + d.dx, s.TargetCenterY() + d.dy, 1, 0})) << i;
                EXPECT_NEAR(e.reals[0], d.scale, 1e-9) << i;
                EXPECT_EQ(e.reals[1], 0.0) << i;
                EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(d.blend, d.param)) << i;
                EXPECT_EQ((std::vector<int>{e.r, e.g, e.b}), (std::vector<int>(3, d.bright))) << i;
            }
        }
    }
}

// Spell 64's first five sparks, spawned on frame 10 around the target's centre (within 300 px across and 200 px up or
// down), each drawing nine numbers, as that frame's update leaves them in records 1500 to 1504: one step along their
// heading in tenths of a degree, slowed and shrunk by their divisors (33 less), turned by their step; a spark that
// shrinks below 10 is freed with its numbers left.
TEST_F(Character3_4AnimationTest, Spell64FirstSparksLandInTheirFields) {
    system->skipHitStop = 1;
    CSpell& s = Make(64);
    const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 10);
    const spelltest::Bounds bounds = {600, 400, 400, 15, 3599, 3599, 2000, 4, 18};
    const std::vector<size_t> sparks = spelltest::RunStarts(log, spelltest::Times(5, bounds));
    ASSERT_EQ(sparks.size(), 1u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const plat::RandDraw* d = &log[sparks.front() + bounds.size() * static_cast<size_t>(i)];
        const int64_t x = (s.TargetCenterX() + 300 - int64_t{d[0].result}) * 100;
        const int64_t y = (s.TargetCenterY() + 200 - int64_t{d[1].result}) * 100;
        const int64_t speed = d[2].result, divisor = d[3].result + 110, direction = d[4].result;
        const int64_t size = 40 * 10 - 1600 + int64_t{d[6].result}, spin = d[7].result + 20;
        const int64_t shrink = d[8].result + 112, shrunk = size * 100 / shrink - 33;
        const double heading = static_cast<double>(direction) * 0.001745329;
        const std::vector<int64_t> want = {shrunk < 10 ? 0 : 2,
                                           x + static_cast<int64_t>(std::trunc(speed * std::cos(heading))),
                                           y + static_cast<int64_t>(std::trunc(speed * std::sin(heading))),
                                           speed * 100 / divisor,
                                           divisor,
                                           direction,
                                           d[5].result + spin,
                                           shrunk,
                                           spin,
                                           shrink};
        for (size_t n = 0; n < want.size(); ++n)
            EXPECT_EQ(s.particles.Peek((1500 + i) * SPELL_PARTICLE_INTS + static_cast<int>(n)), want[n])
                << "field " << n;
    }
}

// Frame 1 of spell 63 throws its first four ring lines out from the target centre: each draws seven numbers (its
// width's second range is a fifth of its radius, its third 30 x (frame - 1)) and lands in records 1500 to 1503 as that
// frame's update leaves them (radius, length and width grown once by their factors).
TEST_F(Character3_4AnimationTest, Spell63FirstRingLinesLandInTheirFields) {
    system->skipHitStop = 1;
    CSpell& s = Make(63);
    const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 1);
    const spelltest::Bounds bounds = {200, spelltest::kAnyBound, 0, 3599, 20, 10, 60};
    const std::vector<size_t> lines = spelltest::RunStarts(log, bounds);
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const plat::RandDraw* d = &log[lines[static_cast<size_t>(i)]];
        const int64_t radius = (int64_t{d[0].result} + 20) * 100;
        EXPECT_EQ(d[1].bound, radius / 5);
        const int64_t width = radius / 100 + d[1].result + d[2].result;
        const int64_t radiusFactor = d[4].result + 120, lengthFactor = d[5].result + 120,
                      widthFactor = d[6].result + 100;
        const std::vector<int64_t> want = {2,
                                           int64_t{s.TargetCenterX()} * 100,
                                           int64_t{s.TargetCenterY()} * 100,
                                           radius * radiusFactor / 100,
                                           radius / 2 * lengthFactor / 100,
                                           width * widthFactor / 100,
                                           d[3].result,
                                           radiusFactor,
                                           lengthFactor,
                                           widthFactor,
                                           1};
        for (size_t n = 0; n < want.size(); ++n)
            EXPECT_EQ(s.particles.Peek((1500 + i) * SPELL_PARTICLE_INTS + static_cast<int>(n)), want[n])
                << "field " << n;
    }
}

TEST_F(Character3_4AnimationTest, Spell67CirclesTheMiddleOfTheTargetSide) {
    // Its orbiting orbs and mist (within 80 px, and one step of at most 18 px) centre on the middle of the screen at
    // the target side's base line.
    CSpell& s = Make(67);
    s.Animate(1);
    EXPECT_EQ(s.particles.Peek(200 * 10 + 1), 96000);
    EXPECT_EQ(s.particles.Peek(200 * 10 + 2), s.TargetBaseY() * 100);
    const int64_t mistX = s.particles.Peek(1 * 10 + 1), mistY = s.particles.Peek(1 * 10 + 2);
    EXPECT_LE(std::abs(mistX - 96000), 9800);
    EXPECT_LE(std::abs(mistY - s.TargetBaseY() * 100), 9800);
}

// The streaks rising from below the screen that spells 67 and 68 share: 67's sixteen a frame from frame 18 spread
// 160 x f - 2496 px about the middle of the screen, 68's two a frame from frame 10 spread 16 x f px about the target's
// centre (each: x, speed, its factor, stretch, the triple chance), drawn with their spell's image (67: slot 13, 68:
// slot 50) and shedding glows of slot 10.
TEST_F(Character3_4AnimationTest, RisingStreaksBySpell) {
    system->skipHitStop = 1;
    const struct {
        int id, frame, spread, count, image;
    } cases[] = {{67, 18, 160 * 18 - 2496, 16, 13}, {68, 10, 16 * 10, 2, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id);
        CSpell& s = Make(c.id);
        const spelltest::Bounds streak = {2 * c.spread, 800 * c.frame + 24000, 4, 300, 5};
        EXPECT_EQ(spelltest::RunsOf(spelltest::RandDrawsOn(s, c.frame), streak), c.count);
        ASSERT_GE(s.particles.Peek(5000 * SPELL_PARTICLE_INTS), 1);
        EXPECT_EQ(s.particles.Peek(5000 * SPELL_PARTICLE_INTS + trail::kImage), c.image);
        EXPECT_EQ(s.particles.Peek(5000 * SPELL_PARTICLE_INTS + trail::kChildImage), 10);
    }
}

// The closing burst's glows (speed, its divisor, heading, turn, rotation, spin, scale, its divisor) by spell on a
// frame of it and on the frames that end it: 61 to 64 f / 4 a frame with speed up to 400 x f and scale up to
// 100 x f + 1200, 65 the same count with 800 x f and 240 x f + 1200, 66 and 67 six a frame with 500 x f and
// 120 x f + 1200; 62 through frame 29, 61, 66 and 67 through 23, 63 and 64 through 39, 65 through 47.
TEST_F(Character3_4AnimationTest, ClosingBurstsDrawTheirSpellsRanges) {
    system->skipHitStop = 1;
    const struct {
        int id, speed, scale, count, last;
    } cases[] = {{61, 400, 100, 0, 23}, {62, 400, 100, 0, 29}, {63, 400, 100, 0, 39}, {64, 400, 100, 0, 39},
                 {65, 800, 240, 0, 47}, {66, 500, 120, 6, 23}, {67, 500, 120, 6, 23}};
    for (const auto& c : cases)
        for (const int f : {8, c.last, c.last + 1}) {
            SCOPED_TRACE(testing::Message() << "spell " << c.id << " frame " << f);
            CSpell& s = Make(c.id);
            const spelltest::Bounds glow = {c.speed * f, 10, 71998, 200, 35999, 400, c.scale * f + 1200, 10};
            const int want = f > c.last ? 0 : c.count > 0 ? c.count : f / 4;
            EXPECT_EQ(spelltest::RunsOf(spelltest::RandDrawsOn(s, f), glow), want);
        }
}

// Random numbers spells 81 and 83 draw by their own rows: the shadowed orbs (x and y spreads widening by the frame,
// speed, its divisor, direction, rotation, size by the frame, spin, size divisor), 81 one a frame within
// 60 d + 120 and 40 d + 80 px, 83 two within 40 d + 240 and 28 d + 160 px (d = f - 18); the mist (x, y, direction,
// speed, scale, rotation, alpha, spin), 81 five a frame with alpha up to 40 more, 83 four with up to 80.
TEST_F(Character3_4AnimationTest, BurstSpellsDrawTheirOwnRanges) {
    system->skipHitStop = 1;
    const auto orb = [](int d, int spreadX, int perFrameX, int spreadY, int perFrameY) {
        return spelltest::Bounds{
            2 * (perFrameX * d + spreadX), 2 * (perFrameY * d + spreadY), 200, 15, 3599, 3599, 100 * d + 2000, 4, 18};
    };
    const auto mist = [](int alphaRange) { return spelltest::Bounds{80, 80, 359, 6000, 500, 3599, alphaRange, 40}; };
    const struct {
        const char* what;
        int id, frame;
        spelltest::Bounds bounds;
        int runs;
    } cases[] = {
        {"orbs", 81, 18, orb(0, 120, 60, 80, 40), 1},
        {"orbs", 81, 22, orb(4, 120, 60, 80, 40), 1},
        {"orbs", 83, 18, orb(0, 240, 40, 160, 28), 2},
        {"orbs", 83, 22, orb(4, 240, 40, 160, 28), 2},
        {"mist", 81, 20, mist(40), 5},
        {"mist", 83, 20, mist(80), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " of " << c.id << " frame " << c.frame);
        CSpell& s = Make(c.id);
        EXPECT_EQ(spelltest::RunsOf(spelltest::RandDrawsOn(s, c.frame), c.bounds), c.runs);
    }
}

} // namespace
