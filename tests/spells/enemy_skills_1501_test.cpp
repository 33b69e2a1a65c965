// The enemy skills 1501 to 1518: their construction, their falling-ball timelines (impact, end, sounds, shakes, the
// fixed pause of 1501, the quieter sounds of 1511) and their animations running on long after the end.
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SlotFiles.h"
#include "tests/spells/SpellGroupTest.h"

#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using spelltest::Entry;
using spelltest::ExpectEffects;
using spelltest::RunFrames;

constexpr const char* kSoundFiles[] = {
    "00026_2.ogg",   "ice004.ogg",   "debuff002_1.ogg",    "light007_1.ogg", "curse002_2.ogg",   "fire002.ogg",
    "SS001_1.ogg",   "fire001.ogg",  "magic006_1.ogg",     "bash005.ogg",    "thunder001_2.ogg", "bash002.ogg",
    "magic009.ogg",  "bash004.mp3",  "bash006.mp3",        "bash008.mp3",    "fire002.mp3",      "fire003.mp3",
    "ice001.mp3",    "light005.mp3", "diffusion001_1.mp3", "magic005.mp3",   "wind009.mp3",      "flare001_3.mp3",
    "impact005.mp3", "curse008.mp3"};

constexpr int kFallingBall[] = {1501, 1502, 1503, 1504, 1505, 1506, 1507, 1508,
                                1511, 1512, 1513, 1514, 1515, 1516, 1517, 1518};

class EnemySkill1501Test : public spelltest::SpellGroupTest {
protected:
    EnemySkill1501Test() : SpellGroupTest("enemy_skills_1501", kSoundFiles) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Member(0, 2);
        Enemy(14);
        // The enemy casts on the party, as the skills are cast in the game.
        Act(14, 7003, 0);
    }
};

TEST_F(EnemySkill1501Test, NoCutInAndMostLowerAtkByChance) {
    for (int id : kFallingBall) {
        SCOPED_TRACE(id);
        const CSpell& s = Make(id);
        EXPECT_EQ(SpellClassOf(id), id);
        EXPECT_EQ(s.cutInLevel, CUTIN_NONE);
        EXPECT_EQ(s.actionValue, 4000 + id); // the row's numbers stay
        const bool lowers = id != 1501 && id != 1511 && id != 1518;
        ExpectEffects(s, lowers ? std::vector<Entry>{{40, -12, 0, 50}} : std::vector<Entry>{});
    }
}

struct Timeline {
    int id;
    std::map<int, std::vector<int>> sounds; // frame -> slots started on it
    int shakePeak, shakeTail, shakeStep, shakeTailFrames;
    bool pause;
    int sePercent;
};

const Timeline kTimelines[] = {
    {1501, {{1, {0}}, {20, {1, 2, 3}}}, 40, 30, 6, 5, true, 100},
    {1502, {{1, {0}}, {16, {2}}, {20, {1}}}, 40, 30, 6, 5, false, 100},
    {1503, {{1, {0}}, {20, {1, 2, 3}}}, 40, 30, 6, 5, false, 100},
    {1504, {{1, {0}}, {20, {1, 2}}}, 40, 30, 6, 5, false, 100},
    {1505, {{1, {0}}, {20, {1, 2}}}, 40, 30, 6, 5, false, 100},
    {1506, {{1, {0}}, {20, {1, 2}}}, 40, 30, 6, 5, false, 100},
    {1507, {{1, {0}}, {20, {1, 2}}}, 40, 30, 6, 5, false, 100},
    {1508, {{1, {0}}, {20, {1, 2}}}, 40, 30, 6, 5, false, 100},
    {1511, {{1, {0}}, {6, {4}}, {16, {1}}, {20, {2, 3}}}, 50, 40, 8, 5, false, 90},
    {1512, {{1, {0}}, {16, {1, 2}}, {20, {3, 4}}}, 40, 32, 5, 7, false, 90},
    {1513, {{1, {0}}, {16, {1}}, {20, {2, 3, 4}}}, 40, 32, 5, 7, false, 90},
    {1514, {{1, {0}}, {16, {1}}, {20, {2, 3}}}, 40, 32, 5, 7, false, 90},
    {1515, {{1, {0}}, {16, {1}}, {20, {2, 3}}}, 40, 32, 5, 7, false, 90},
    {1516, {{1, {0}}, {14, {3}}, {16, {1}}, {20, {2}}}, 40, 32, 5, 7, false, 90},
    {1517, {{1, {0}}, {16, {1}}, {20, {2, 3}}}, 40, 32, 5, 7, false, 90},
    {1518, {{1, {0}}, {16, {1}}, {20, {2, 3}}}, 40, 32, 5, 7, false, 90},
};

TEST_F(EnemySkill1501Test, ImpactEndSoundsShakeAndPauseByFrame) {
    // The fixed pause of 1501 does not ask the hit-stop option.
    system->skipHitStop = 1;
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        system->sePercent = 100;
        CSpell& s = Make(t.id);
        // Every frame writes the shake request, 0 outside its window.
        system->shakeRequest = -1;
        const spelltest::FrameLog log = RunFrames(s, 18, 50, 70, [&](int f) {
            const int shake = f >= 20 && f <= 24                      ? t.shakePeak
                              : f >= 25 && f < 25 + t.shakeTailFrames ? t.shakeTail - t.shakeStep * (f - 25)
                                                                      : 0;
            EXPECT_EQ(system->shakeRequest, shake) << f;
            system->shakeRequest = -1;
            if (f == 1) {
                EXPECT_EQ(system->sePercent, t.sePercent);
            }
        });
        EXPECT_EQ(log.sounds, t.sounds);
        using Waits = std::map<int, std::pair<int64_t, int64_t>>;
        EXPECT_EQ(log.waits, t.pause ? (Waits{{22, {1, 35}}}) : (Waits{}));
    }
    system->sePercent = 100;
}

TEST_F(EnemySkill1501Test, FarPastTheEndOnlyLastingRecordsStay) {
    plat::SeedRand(3);
    for (int id : kFallingBall) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        for (int f = 1; f <= 3000; ++f)
            ASSERT_EQ(s.Animate(f), f >= 50 ? ANIMATE_DONE : f >= 18 ? ANIMATE_IMPACT : ANIMATE_RUNNING);
        for (int f : {100000, INT_MAX})
            EXPECT_EQ(s.Animate(f), ANIMATE_DONE);
        int blend = 0, param = 0;
        plat::GetDrawBlendMode(&blend, &param);
        EXPECT_EQ(blend, plat::kBlendNone);
        EXPECT_EQ(param, 255);
        // Only the smoke and the fog stay (8 and 1 a frame on frames 20 to 23); every other kind has run out.
        const auto liveShort = [&s](int first, int end) { return Live(s, first, end, 10); };
        const auto liveLong = [&s](int first, int end) { return Live(s, first, end); };
        EXPECT_EQ(liveShort(1000, 1100), 32);
        EXPECT_EQ(liveShort(1300, 1400), 4);
        EXPECT_EQ(liveShort(1200, 1300) + liveShort(1400, 1500) + liveShort(2000, 2100) + liveShort(2300, 2500) +
                      liveShort(10000, 10600),
                  0);
        // 1514's petals are never freed either; 1516's motes are.
        EXPECT_EQ(liveShort(5000, 5100), id == 1514 ? 64 : 0);
        EXPECT_EQ(liveLong(100, 500) + liveLong(1250, 1500), 0);
    }
}

// Random draws of a whole action, each value drawn once. Per record: crescent 2, line burst 7 (3 more a group),
// spark, orb and shard 9 (a shard 2 more: image, alpha), smoke 8, streak 4, fog 5 (6 with a direction), petal 9,
// mote 7. Every member: 32 smoke, 8 streaks, 4 fog. 1501: 24 crescents (two a frame), 144 lines, 60 sparks, 24 orbs;
// the seal members: 12 crescents, 144 lines, 60 sparks, 20 orbs, 30 shards, fog without a direction; 1511: 12
// crescents, 192 lines, 108 sparks, 42 orbs; the high members: 12 crescents, 192 lines, 90 sparks, 30 shards, 25 orbs
// (30 with two wide ones a frame, 40 in 1517), and 64 petals in 1514, 40 motes in 1516.
struct DrawCount {
    int id;
    int64_t draws;
};
const DrawCount kDrawCounts[] = {
    {1501, 2178}, {1502, 2444}, {1503, 2444}, {1504, 2444}, {1505, 2444}, {1506, 2444}, {1507, 2444}, {1508, 2444},
    {1511, 3102}, {1512, 3162}, {1513, 3117}, {1514, 3693}, {1515, 3117}, {1516, 3397}, {1517, 3252}, {1518, 3162},
};

TEST_F(EnemySkill1501Test, EachRandomValueIsDrawnOnce) {
    for (const DrawCount& row : kDrawCounts) {
        SCOPED_TRACE(row.id);
        CSpell& s = Make(row.id);
        plat::ArmRandLog(0);
        for (int f = 1; f <= 60; ++f)
            s.Animate(f);
        plat::DisarmRandLog();
        EXPECT_EQ(plat::RandDrawCount(), row.draws);
    }
}

TEST_F(EnemySkill1501Test, HighMembersDrawInFieldOrder) {
    // Frame 24 spawns only sparks (three groups), shards (four near, then one or two wide), glints and, in 1516,
    // motes; each record's draws come in the order of its fields.
    using Bounds = std::vector<int>;
    const auto repeat = [](Bounds& out, int times, const Bounds& fields) {
        for (int i = 0; i < times; ++i)
            out.insert(out.end(), fields.begin(), fields.end());
    };
    const auto shard = [](int xRange, int yRange) { return Bounds{xRange, yRange, 1200, 15, 600, 3599, 4000, 4, 20}; };
    for (int id : {1512, 1513, 1514, 1515, 1516, 1517, 1518}) {
        SCOPED_TRACE(id);
        Bounds expected;
        repeat(expected, 6, {240, 80, 12000, 15, 3599, 1200, 100, 10, 48});
        repeat(expected, 6, {560, 80, 1600, 15, 3599, 1200, 100, 10, 48});
        repeat(expected, 6, {880, 160, 1000, 15, 3599, 800, 100, 6, 48});
        repeat(expected, 4, shard(640, 120));
        repeat(expected, id == 1512 || id == 1518 ? 2 : 1, shard(1280, 640));
        repeat(expected, 6, {240, 80, 12000, 15, 3599, 2000, 48, 10, 24, 2, 600});
        if (id == 1516) repeat(expected, 8, {640, 120, 7500, 15, 3599, 3200, 4});

        CSpell& s = Make(id);
        for (int f = 1; f <= 23; ++f)
            s.Animate(f);
        plat::ArmRandLog(expected.size() + 1);
        s.Animate(24);
        plat::DisarmRandLog();
        Bounds bounds;
        for (const plat::RandDraw& d : plat::GetRandLog())
            bounds.push_back(d.bound);
        EXPECT_EQ(bounds, expected);
    }
}

// 1514's petals (records 5000-5099 of 10 ints), after their first frame: each drawn at its centre plus its orbit
// radius along its orbit angle, the height of the orbit a third of its width, as a halo (image 3) at half its alpha
// under the petal (image 20) at its alpha; then risen, widened, swung, grown, turned by its alpha and faded.
TEST_F(EnemySkill1501Test, PetalsCircleAFlatOrbitAndRiseWhileTheyFade) {
    for (const char* name : {"Blur01_OL", "Petal01_GR"})
        testsupport::WriteBytes(std::string("Content/img1/Spell/") + name + ".png", battletest::OnePixelPng());
    CSpell& s = MakeThrough(1514, 20);
    ASSERT_EQ(Live(s, 5000, 5100, 10), 16);
    std::vector<std::vector<int>> before;
    for (int r = 5000; r < 5016; ++r) {
        std::vector<int> f;
        for (int k = 0; k < 10; ++k)
            f.push_back(Field(s, r, k, 10));
        before.push_back(f);
    }
    system->shakeX = system->shakeY = 0;
    plat::ClearDrawLog();
    plat::EnableDrawLog(true);
    s.Animate(21);
    plat::EnableDrawLog(false);
    std::vector<plat::DrawLogEntry> drawn;
    for (const plat::DrawLogEntry& e : plat::GetDrawLog())
        if (e.op == "DrawModiGraph" && (e.image == s.images[3] || e.image == s.images[20])) drawn.push_back(e);
    plat::ClearDrawLog();
    // The petals are the last to draw these images on the frame, a halo and a petal each: the sixteen of frame 20,
    // then the sixteen born on this frame.
    ASSERT_GE(drawn.size(), 64u);
    drawn.erase(drawn.begin(), drawn.end() - 64);
    constexpr double kTenth = 0.001745329;
    const auto param = spelltest::ClampedParam;
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        const std::vector<int>& f = before[i];
        const double orbit = f[4] * kTenth;
        const int x = (f[1] + static_cast<int>(f[3] * std::cos(orbit))) / 100;
        const int y = (f[2] + static_cast<int>(f[3] * std::sin(orbit)) / 3) / 100;
        const plat::DrawLogEntry &halo = drawn[2 * i], &petal = drawn[2 * i + 1];
        EXPECT_EQ(halo.image, s.images[3]);
        EXPECT_EQ(petal.image, s.images[20]);
        for (const plat::DrawLogEntry* e : {&halo, &petal}) {
            EXPECT_EQ(e->blendMode, plat::kBlendAdd);
            EXPECT_NEAR(e->ints[0], x, 1);
            EXPECT_NEAR(e->ints[1], y, 1);
        }
        EXPECT_EQ(halo.blendParam, param(f[7] / 2));
        EXPECT_EQ(petal.blendParam, param(f[7]));
        const int r = 5000 + static_cast<int>(i);
        EXPECT_EQ(Field(s, r, 0, 10), f[0] + 1);
        EXPECT_EQ(Field(s, r, 1, 10), f[1]);
        EXPECT_EQ(Field(s, r, 2, 10), f[2] + f[8]);
        EXPECT_EQ(Field(s, r, 3, 10), f[3] * 101 / 100);
        EXPECT_EQ(Field(s, r, 4, 10), f[4] + f[9]);
        EXPECT_EQ(Field(s, r, 5, 10), f[5] * 102 / 100);
        EXPECT_EQ(Field(s, r, 6, 10), f[6] + f[7]);
        EXPECT_EQ(Field(s, r, 7, 10), f[7] - 20);
        EXPECT_EQ(Field(s, r, 8, 10), f[8]);
        EXPECT_EQ(Field(s, r, 9, 10), f[9] - 1);
    }
}

// The glow layers of the seal members 1503, 1504 and 1507, in order: long after the burst, when only smoke and fog are
// left, one spark, one orb and one shard of size 2000, rotation 90 degrees and (the shard) alpha 240 and image 12 are
// put in their first records; the frame's DrawRotatedImage calls on images 3 and 10 to 13 are then theirs alone. The
// orb of 1516 passes twice: its grey shadow, which moves it (size 2000 to 1980), then the shadow again under its glow.
TEST_F(EnemySkill1501Test, SealMembersDrawTheirSparkOrbAndShardLayers) {
    struct Layer {
        int slot, param;
        double scale;
        bool rotated;
    };
    struct Member {
        int id;
        const char* codes[3]; // the colour codes of the files it draws them with
        std::vector<Layer> spark, orb, shard;
    };
    const std::vector<Layer> plainOrb = {{3, 100, 2.0, true}, {10, 255, 2.0, true}};
    const Member members[] = {
        {1503,
         {"YE", "PU", "WH"},
         {{3, 40, 2000 / 1500.0, false}, {13, 100, 1.0, false}, {12, 200, 2.0, false}, {11, 255, 2.0, true}},
         {{13, 12, 2.5, true}, {3, 20, 2.0, true}, {10, 255, 2.0, true}},
         {{13, 30, 2.0, false}, {3, 60, 2.0, false}, {12, 120, 1.0, true}}},
        {1504,
         {"OL", "GR", "WH"},
         {{13, 100, 1.0, false}, {12, 170, 2.0, false}, {11, 255, 2.0, true}},
         plainOrb,
         {{13, 120, 2.0, false}, {12, 240, 2.0, false}, {12, 120, 1.0, true}}},
        {1507,
         {"PU", "PU", "WH"},
         {{13, 255, 1.0, false}, {12, 255, 2.0, false}, {11, 255, 2.0, true}},
         plainOrb,
         {{13, 240, 2.0, false}, {12, 240, 2.0, false}, {12, 120, 1.0, true}}},
        {1516,
         {"CY", "OL", "WH"},
         {{3, 10, 1.0, false}, {13, 50, 1.0, false}, {12, 170, 2.0, false}, {11, 255, 2.0, true}},
         {{3, 255, 2000 / 800.0, true},
          {3, 255, 2000 / 660.0, true},
          {3, 255, 1980 / 800.0, true},
          {3, 255, 1980 / 660.0, true},
          {13, 50, 1980 / 800.0, true},
          {3, 100, 1980 / 1000.0, true},
          {10, 255, 1980 / 1000.0, true},
          {10, 255, 1980 / 1000.0, true}},
         {{13, 30, 2.0, false}, {3, 60, 2.0, false}, {12, 120, 2.0, false}, {12, 120, 1.0, true}}},
    };
    for (const Member& m : members)
        for (const char* code : m.codes)
            for (const char* stem : {"Ball02", "Blur01", "Spark01", "Spark02"})
                testsupport::WriteBytes(std::string("Content/img1/Spell/") + stem + "_" + code + ".png",
                                        battletest::OnePixelPng());
    for (const Member& m : members) {
        SCOPED_TRACE(m.id);
        CSpell& s = MakeThrough(m.id, 200);
        ASSERT_EQ(Live(s, 100, 500) + Live(s, 1250, 1500) + Live(s, 2400, 2500, 10), 0);
        // Speed, direction and the steps stay 0; both divisors are 100.
        const auto place = [](SpellInt* r) {
            r[PARTICLE_AGE] = 1;
            r[PARTICLE_X] = 50000;
            r[PARTICLE_Y] = 40000;
            r[4] = 100;
            r[6] = 900;
            r[7] = 2000;
            r[8] = 0;
            r[9] = 100;
        };
        place(s.particles.Record(100));
        place(s.particles.Record(2400, 10));
        SpellInt* shard = s.particles.Record(1250);
        place(shard);
        shard[11] = 12;
        shard[12] = 240;
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(201);
        plat::EnableDrawLog(false);
        std::vector<Layer> got;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            for (int slot : {3, 10, 11, 12, 13})
                if (e.op == "DrawRotaGraph" && e.image == s.images[slot]) {
                    got.push_back({slot, e.blendParam, e.reals[0], e.reals[1] != 0.0});
                    EXPECT_DOUBLE_EQ(e.reals[1], e.reals[1] != 0.0 ? 900 * 0.001745329 : 0.0);
                    break;
                }
        plat::ClearDrawLog();
        std::vector<Layer> want = m.spark;
        want.insert(want.end(), m.orb.begin(), m.orb.end());
        want.insert(want.end(), m.shard.begin(), m.shard.end());
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].slot, want[i].slot);
            EXPECT_EQ(got[i].param, want[i].param);
            EXPECT_DOUBLE_EQ(got[i].scale, want[i].scale);
            EXPECT_EQ(got[i].rotated, want[i].rotated);
        }
    }
}

TEST_F(EnemySkill1501Test, SpecialSpellInflictsAilmentsAndImplodesOnItsFrames) {
    Act(0, 2, 14);
    CSpell& s = Make(1301);
    EXPECT_EQ(SpellClassOf(1301), 1301);
    EXPECT_EQ(s.cutInLevel, CUTIN_NONE);
    ExpectEffects(s, {{11, 12000, 0, 60}, {14, 6000, 0, 60}, {15, 12000, 0, 60}});

    std::vector<int> shakes;
    system->shakeRequest = -1;
    const spelltest::FrameLog log = RunFrames(s, 10, 48, 60, [&](int) {
        shakes.push_back(system->shakeRequest);
        system->shakeRequest = -1;
    });
    EXPECT_EQ(log.sounds, (std::map<int, std::vector<int>>{{1, {0}}, {10, {1, 2, 3, 4}}}));
    using Waits = std::map<int, std::pair<int64_t, int64_t>>;
    EXPECT_EQ(log.waits, (Waits{{15, {1, 35}}, {16, {1, 35}}, {17, {1, 35}}, {18, {1, 35}}}));
    // Written on frames 10 to 29 only: 10, 9, 9, 8, 8 ... 1, 1, 0.
    for (int f = 1; f <= 60; ++f)
        EXPECT_EQ(shakes[static_cast<size_t>(f - 1)], f >= 10 && f <= 29 ? (30 - f) / 2 : -1) << f;

    // Run on far past the end: the lines and orbs run out, the glows fade.
    for (int f = 61; f <= 3000; ++f)
        ASSERT_EQ(s.Animate(f), ANIMATE_DONE);
    EXPECT_EQ(s.Animate(INT_MAX), ANIMATE_DONE);
    EXPECT_EQ(Live(s, 200, 10000), 0);
}

// The special spell's frame 8, the first with shadow orbs: three inward lines (radius 320 + R(3200) pixels, width
// factor 200 + R(1200), angle, shrink 130 + R(20)), then two orbs within 120 x 90 pixels of the target's centre (speed
// R(400), divisor 110 + R(15), direction, rotation, size 400 + R(1200), turn 20 + R(4), shrink 112 + R(18)), each
// shedding one glow while its size is above 330; the records as one update leaves them. From frame 10 the centre
// sprays (36 - f) / 4 + 1 glows a frame.
TEST_F(EnemySkill1501Test, SpecialSpellSpawnsItsLinesOrbsAndSprayFromTheirRanges) {
    Act(0, 2, 14);
    CSpell& s = MakeThrough(1301, 7);
    const int cx = s.TargetCenterX(), cy = s.TargetCenterY();
    const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 8, 8);
    size_t at = 0;
    const auto next = [&](int bound) {
        if (at >= log.size()) {
            ADD_FAILURE() << "wanted R(" << bound << ") after the last draw";
            return 0;
        }
        EXPECT_EQ(log[at].bound, bound) << "draw " << at;
        return log[at++].result;
    };
    const auto polar = [](int64_t v, double tenths, bool y) {
        const double a = tenths * 0.001745329;
        return static_cast<int64_t>(std::trunc(static_cast<double>(v) * (y ? angles::SinOf(a) : angles::CosOf(a))));
    };
    // Frames 1 to 7 spawned 1, 1, 1, 2, 2, 2, 2 lines: frame 8's three take records 211 to 213.
    for (int record = 211; record <= 213; ++record) {
        SCOPED_TRACE(testing::Message() << "line " << record);
        const int64_t radius = (320 + int64_t{next(3200)}) * 100;
        const int64_t width = radius * 100 / 100000 * (200 + next(1200)) / 100, length = radius * 100 / 100000;
        const int angle = next(3599), shrink = 130 + next(20);
        EXPECT_EQ(Field(s, record, 0), 2);
        EXPECT_EQ(Field(s, record, 3), radius * 100 / shrink);
        EXPECT_EQ(Field(s, record, 4), width * 100 / shrink);
        EXPECT_EQ(Field(s, record, 5), length * 100 / shrink);
        EXPECT_EQ(Field(s, record, 6), angle);
        EXPECT_EQ(Field(s, record, 7), shrink);
    }
    int sizes[2] = {};
    for (int record = 400; record <= 401; ++record) {
        SCOPED_TRACE(testing::Message() << "orb " << record);
        const int64_t x = (cx + 120 - int64_t{next(240)}) * 100, y = (cy + 90 - int64_t{next(180)}) * 100;
        const int speed = next(400), speedDivisor = 110 + next(15), direction = next(3599), rotation = next(3599);
        const int size = 400 + next(1200), turn = 20 + next(4), sizeDivisor = 112 + next(18);
        sizes[record - 400] = size;
        EXPECT_EQ(Field(s, record, 0), 2);
        EXPECT_EQ(Field(s, record, 1), x + polar(speed, direction, false));
        EXPECT_EQ(Field(s, record, 2), y + polar(speed, direction, true));
        EXPECT_EQ(Field(s, record, 3), int64_t{speed} * 100 / speedDivisor);
        EXPECT_EQ(Field(s, record, 4), speedDivisor);
        EXPECT_EQ(Field(s, record, 5), direction);
        EXPECT_EQ(Field(s, record, 6), rotation + turn);
        EXPECT_EQ(Field(s, record, 7), int64_t{size} * 100 / sizeDivisor - 33);
        EXPECT_EQ(Field(s, record, 8), turn);
        EXPECT_EQ(Field(s, record, 9), sizeDivisor);
    }
    // The glow pass: one shed glow per orb, its ranges from the orb's size before it shrinks.
    for (int size : sizes)
        for (int bound : {4 * size, 4 * size, 3 * size, 15, 35999, 35999, 400, size, 8})
            next(bound);
    EXPECT_EQ(at, log.size()) << "draws left after the walk";

    const spelltest::Bounds spray = {12000, 10, 71998, 200, 35999, 900, 400, 10};
    for (int f : {10, 31, 32, 35, 36}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& t = MakeThrough(1301, f - 1);
        EXPECT_EQ(spelltest::RunsOf(spelltest::RandDrawsOn(t, f, f), spray), f <= 35 ? (36 - f) / 4 + 1 : 0);
    }
}

// One additive layer of a seal member's particle: the blend is `alpha`, or the record's own alpha / divisor when the
// divisor is not 0; slot -1 is the shard's own image; the scale is size / sizeDivisor, turned by the rotation or not.
struct SealLayer {
    int alpha, divisor, slot, sizeDivisor;
    bool turned;
};
struct RotatedDraw {
    int slot, mode, param, x, y;
    double scale, angle;
    bool operator==(const RotatedDraw&) const = default;
};
std::ostream& operator<<(std::ostream& out, const RotatedDraw& d) {
    return out << "{slot " << d.slot << ", blend " << d.mode << " " << d.param << ", at " << d.x << " " << d.y
               << ", scale " << d.scale << ", angle " << d.angle << "}";
}

// The members that share 1502's timeline layer their sparks, orbs and shards each in their own way, and 1506 dims the
// glow over the target: frame 25, after the last spawns, against the records each layer draws.
TEST_F(EnemySkill1501Test, SealMembersLayerTheirSparksOrbsAndShards) {
    using Layers = std::vector<SealLayer>;
    const Layers sparks1502 = {{255, 0, 13, 2000, false}, {255, 0, 12, 1000, false}, {255, 0, 11, 1000, true}};
    const Layers sparks1506 = {
        {10, 0, 3, 2000, false}, {50, 0, 13, 2000, false}, {170, 0, 12, 1000, false}, {255, 0, 11, 1000, true}};
    const Layers orbs1502 = {{100, 0, 3, 1000, true}, {255, 0, 10, 1000, true}};
    const Layers orbs1506 = {{12, 0, 13, 800, true}, {20, 0, 3, 1000, true}, {255, 0, 10, 1000, true}};
    const Layers orbs1508 = {{33, 0, 13, 660, true}, {66, 0, 3, 800, true}, {255, 0, 10, 1000, true}};
    const Layers shards1502 = {{0, 1, 13, 1000, false}, {0, 1, 12, 1000, false}, {0, 2, -1, 2000, true}};
    const Layers shards1506 = {
        {0, 8, 13, 1000, false}, {0, 4, 3, 1000, false}, {0, 2, 12, 1000, false}, {0, 2, -1, 2000, true}};
    const Layers shards1508 = {
        {0, 8, 13, 1000, false}, {0, 4, 3, 1000, false}, {0, 1, 12, 1000, false}, {0, 2, -1, 2000, true}};
    const Layers shards1514 = {{0, 2, 13, 1000, false}, {0, 1, 12, 1000, false}, {0, 2, -1, 2000, true}};
    const Layers sparks1503 = {
        {40, 0, 3, 1500, false}, {100, 0, 13, 2000, false}, {200, 0, 12, 1000, false}, {255, 0, 11, 1000, true}};
    const Layers sparks1504 = {{100, 0, 13, 2000, false}, {170, 0, 12, 1000, false}, {255, 0, 11, 1000, true}};
    const Layers shards1503 = {{0, 8, 13, 1000, false}, {0, 4, 3, 1000, false}, {0, 2, -1, 2000, true}};
    const struct {
        int id;
        const Layers &sparks, &orbs, &shards;
        int glow; // the glow over the target on frame 25
    } cases[] = {{1502, sparks1502, orbs1502, shards1502, 210 - 7 * 5},
                 {1503, sparks1503, orbs1506, shards1503, 210 - 7 * 5},
                 {1504, sparks1504, orbs1502, shards1514, 210 - 7 * 5},
                 {1505, sparks1502, orbs1502, shards1502, 210 - 7 * 5},
                 {1506, sparks1506, orbs1506, shards1506, 120 - 4 * 5},
                 {1507, sparks1502, orbs1502, shards1502, 210 - 7 * 5},
                 {1508, sparks1506, orbs1508, shards1508, 210 - 7 * 5},
                 // A high member: its orbs glow as 1502's after their shadow pass.
                 {1514, sparks1506, orbs1502, shards1514, 210 - 7 * 5}};
    constexpr int kFrame = 25;
    constexpr double kTenth = 0.001745329;
    const auto param = spelltest::ClampedParam;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        plat::SeedRand(5);
        CSpell& s = MakeThrough(c.id, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < kFrame; ++f)
            s.Animate(f);
        // Each live record of [first, end) drawn in its layers.
        const auto expect = [&](int first, int end, int width, const Layers& layers) {
            std::vector<RotatedDraw> out;
            for (int r = first; r < end; ++r) {
                if (Field(s, r, 0, width) <= 0) continue;
                const int x = Field(s, r, 1, width) / 100, y = Field(s, r, 2, width) / 100;
                const double size = Field(s, r, 7, width), turn = Field(s, r, 6, width) * kTenth;
                for (const SealLayer& l : layers) {
                    const int alpha = l.divisor ? param(Field(s, r, 12, width) / l.divisor) : l.alpha;
                    const int slot = l.slot >= 0 ? l.slot : Field(s, r, 11, width);
                    out.push_back({slot, plat::kBlendAdd, alpha, x, y, size / l.sizeDivisor, l.turned ? turn : 0});
                }
            }
            return out;
        };
        const std::vector<RotatedDraw> sparks = expect(100, 500, SPELL_PARTICLE_INTS, c.sparks);
        const std::vector<RotatedDraw> orbs = expect(2400, 2500, 10, c.orbs);
        const std::vector<RotatedDraw> shards = expect(1250, 1500, SPELL_PARTICLE_INTS, c.shards);
        ASSERT_FALSE(sparks.empty());
        ASSERT_FALSE(orbs.empty());
        ASSERT_FALSE(shards.empty());
        system->shakeX = system->shakeY = 0;
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(kFrame);
        plat::EnableDrawLog(false);
        std::vector<RotatedDraw> drawn;
        std::vector<int> glows;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
            const int slot = spelltest::SlotOf(s, e.image);
            if (e.op == "DrawRotaGraph")
                drawn.push_back({slot, e.blendMode, e.blendParam, e.ints[0], e.ints[1], e.reals[0], e.reals[1]});
            else if (slot == 13)
                glows.push_back(e.blendParam);
        }
        plat::ClearDrawLog();
        for (const auto* block : {&sparks, &orbs, &shards})
            EXPECT_NE(std::search(drawn.begin(), drawn.end(), block->begin(), block->end()), drawn.end())
                << testing::PrintToString(*block);
        EXPECT_EQ(glows, std::vector<int>{c.glow});
    }
}

// The pillar of light over the target from frame 20 (images[52], 60 pixels above it, at 360 - 24 (f - 20) and scale
// 4.0 + 0.1 (f - 20)) takes each high member's own tint: green for 1516, pale blue for 1518; the tint is white again
// for the next draw.
TEST_F(EnemySkill1501Test, HighMembersTintTheirPillarOfLight) {
    const struct { int id, r, g, b; } members[] = {{1516, 25, 255, 200}, {1518, 128, 150, 255}};
    for (const auto& m : members) {
        SCOPED_TRACE(m.id);
        CSpell& s = MakeThrough(m.id, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < 27; ++f)
            s.Animate(f);
        system->shakeX = system->shakeY = 0;
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(27);
        plat::EnableDrawLog(false);
        const std::vector<plat::DrawLogEntry> log = plat::GetDrawLog();
        plat::ClearDrawLog();
        const auto pillar =
            std::find_if(log.begin(), log.end(), [&](const auto& e) { return e.image == s.images[52]; });
        ASSERT_NE(pillar, log.end());
        EXPECT_EQ(std::vector<int>({pillar->r, pillar->g, pillar->b}), std::vector<int>({m.r, m.g, m.b}));
        EXPECT_EQ(pillar->blendMode, plat::kBlendAdd);
        EXPECT_EQ(pillar->blendParam, 360 - 24 * 7);
        EXPECT_EQ(pillar->ints[1], s.TargetY() - 60);
        EXPECT_DOUBLE_EQ(pillar->reals[0], 4.0 + 0.1 * 7);
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [&](const auto& e) { return e.image == s.images[52]; }), 1);
        ASSERT_NE(pillar + 1, log.end());
        EXPECT_EQ(std::vector<int>({pillar[1].r, pillar[1].g, pillar[1].b}), std::vector<int>({255, 255, 255}));
    }
}

// The burst on the target's foot, g frames after frame 20: the ring members spread a fast ring (slot 2, x scale
// 4 + 0.14 g, a third as tall, additive 300 - 30 g) where the seal members lay their seal flat through a screen blend
// (slot 1, 1.5 by 0.5, alpha 300 - 10 g); then the slow ring (slot 2, additive 300 - 15 g, x scale base + step x g, a
// third as tall), the ball's glow (slot 0, 1.5 by 0.5, 500 - 35 g) and two flat blurs (slot 3: 3 by 1 at 360 - 12 g,
// 6 by 2 at 120 - 4 g). 1511's slow ring starts wider and swells faster.
TEST_F(EnemySkill1501Test, BurstLayersSpreadFlatOnTheTarget) {
    using spelltest::kQuad, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int A = plat::kBlendAdd, kSize = 128;
    const auto p = spelltest::ClampedParam;
    const struct {
        int id;
        bool seal;
        double slowBase, slowStep;
    } cases[] = {
        {1501, false, 5.0, 0.025}, {1511, false, 6.0, 0.03}, {1502, true, 5.0, 0.025}, {1512, true, 5.0, 0.025}};
    for (const auto& c : cases)
        for (int g : {0, 10}) {
            SCOPED_TRACE(testing::Message() << c.id << " g " << g);
            CSpell& s = MakeThrough(c.id, 19 + g);
            spelltest::StandInEverySlot(s, kSize, kSize);
            system->shakeX = system->shakeY = 0;
            const double x = s.TargetX(), y = s.TargetY(), fast = 4 + 0.14 * g, slow = c.slowBase + c.slowStep * g;
            std::vector<LayerRow> want;
            if (c.seal)
                want.push_back({1, true, plat::kBlendAlpha, p(300 - 10 * g), kTransformed, x, y, 1.5, 0.5, 0});
            else
                want.push_back({2, false, A, p(300 - 30 * g), kQuad, x, y, fast, fast / 3, 0});
            want.push_back({2, false, A, p(300 - 15 * g), kQuad, x, y, slow, slow / 3, 0});
            want.push_back({0, false, A, p(500 - 35 * g), kQuad, x, y, 1.5, 0.5, 0});
            want.push_back({3, false, A, p(360 - 12 * g), kQuad, x, y, 3.0, 1.0, 0});
            want.push_back({3, false, A, p(120 - 4 * g), kQuad, x, y, 6.0, 2.0, 0});
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, 20 + g))
                if (d.slot <= 3 && d.e.op == "DrawModiGraph") got.push_back(d);
            spelltest::ExpectLayerDraws(got, want, kSize, kSize);
        }
}

// 1515's magic circle (slot 20) from frame 20: laid flat 60 pixels above the target, 3.6 by 1.2 and unturned, additive
// 300 - 20 (f - 20).
TEST_F(EnemySkill1501Test, MagicCircleOf1515LiesFlatOverTheTarget) {
    using spelltest::kTransformed, spelltest::LayerRow;
    for (int f : {19, 22, 30}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(1515, f - 1);
        spelltest::StandInEverySlot(s, 100, 100);
        system->shakeX = system->shakeY = 0;
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 20) got.push_back(d);
        if (f < 20) {
            EXPECT_TRUE(got.empty());
            continue;
        }
        ASSERT_EQ(got.size(), 1u);
        const LayerRow want = {20,
                               false,
                               plat::kBlendAdd,
                               std::clamp(300 - 20 * (f - 20), 0, 255),
                               kTransformed,
                               double(s.TargetX()),
                               double(s.TargetY() - 60),
                               3.6,
                               1.2,
                               0};
        spelltest::ExpectLayerDraw(got[0], want, 100, 100);
    }
}

// Frame 20's smoke, fog and orbs, the same in the falling ball 1501 and the thrown orb 1541 (after their line bursts
// or trail, and their sparks): eight smoke puffs within 150 by 50 pixels of the target (direction in degrees, speed
// 1000 + R(5000), size 500 + R(500), rotation, strength 60 + R(60), turn 20 - R(40)), drifting a third as far down,
// slowing to 100 / 122, growing 2 % and fading by 7; two rising lines; one flat fog (strength 120 + R(200), size
// 1000 + R(1000), still) fading by 10; four orbs within 320 pixels across and 120 above (speed 400 + R(1200), divisor
// 110 + R(15), heading -600 - R(600), rotation, size 100 + R(4000), turn 20 + R(4), shrink 120 + R(20)) shrinking by
// their divisor less 20. The records as one update leaves them.
TEST_F(EnemySkill1501Test, SmokeFogAndOrbsOfTheBurstFrameComeFromTheirRanges) {
    const struct {
        int id;
        size_t before; // the frame's draws before the smoke
    } cases[] = {{1501, 6 * (3 + 8 * 7) + 12 * 9}, {1541, 3 * 10 + 12 * 9}};
    const auto polar = [](int64_t v, double radians, bool y) {
        return static_cast<int64_t>(
            std::trunc(static_cast<double>(v) * (y ? angles::SinOf(radians) : angles::CosOf(radians))));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        system->skipHitStop = 1;
        CSpell& s = MakeThrough(c.id, 19);
        plat::ArmRandLog(100000);
        s.Animate(20);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        for (size_t i = 0; i < c.before; ++i)
            w.Next(-1);
        const int64_t tx = s.TargetX(), ty = s.TargetY();
        const auto fields = [&](int record, int last) {
            std::vector<int64_t> out;
            for (int k = 0; k <= last; ++k)
                out.push_back(Field(s, record, k, 10));
            return out;
        };
        for (int r = 1000; r < 1008; ++r) {
            SCOPED_TRACE(testing::Message() << "smoke " << r);
            const int64_t x = (tx + 150 - w.Next(300)) * 100, y = (ty + 50 - w.Next(100)) * 100;
            const int64_t direction = w.Next(359), speed = 1000 + w.Next(5000), size = 500 + w.Next(500);
            const int64_t rotation = w.Next(3599), alpha = 60 + w.Next(60), turn = 20 - w.Next(40);
            const double d = direction * 0.01745329;
            EXPECT_EQ(fields(r, 8),
                      (std::vector<int64_t>{2, x + polar(speed, d, false), y + polar(speed, d, true) / 3, direction,
                                            speed * 100 / 122, size * 102 / 100, rotation + turn, alpha - 7, turn}));
        }
        w.Each({480, 160, 500, 200, 480, 160, 500, 200});
        {
            SCOPED_TRACE("fog");
            const int64_t x = (tx + 150 - w.Next(300)) * 100, y = (ty + 50 - w.Next(100)) * 100;
            const int64_t direction = w.Next(359), size = 1000 + w.Next(1000), rotation = w.Next(3599);
            const int64_t alpha = 120 + w.Next(200);
            EXPECT_EQ(fields(1300, 8), (std::vector<int64_t>{2, x, y, direction, 0, size, rotation, alpha - 10, 0}));
        }
        for (int r = 2000; r < 2004; ++r) {
            SCOPED_TRACE(testing::Message() << "orb " << r);
            const int64_t x = (tx + w.Next(640) - 320) * 100, y = (ty + w.Next(120) - 120) * 100;
            const int64_t speed = 400 + w.Next(1200), divisor = 110 + w.Next(15), heading = -600 - w.Next(600);
            const int64_t rotation = w.Next(3599), size = 100 + w.Next(4000), turn = 20 + w.Next(4);
            const int64_t shrink = 120 + w.Next(20), grown = size * 100 / shrink - 20;
            const double a = heading * 0.001745329;
            EXPECT_EQ(fields(r, 9), (std::vector<int64_t>{grown < 10 ? 0 : 2, x + polar(speed, a, false),
                                                          y + polar(speed, a, true), speed * 100 / divisor, divisor,
                                                          heading, rotation + turn, grown, turn, shrink}));
        }
        w.ExpectEnd();
    }
}

// 1502's falling ball and what flies from its burst, the records as one update leaves them, from the frame's draws:
// on frame 19 the last crescent (at the ball's height, size 200 + R(400), angle, growing by 240 and turning by 480) and
// the ball's glow at (19 x 19 / 3) x 2; on frame 20 the line bursts (six groups of a radius, width and angle, eight
// lines each), the near and the wide sparks, the two rising streaks and the six shards (flying as sparks, then fading
// by 50), the smoke, fog and orbs passed over.
TEST_F(EnemySkill1501Test, SealMemberBallLinesSparksStreaksAndShardsComeFromTheirDraws) {
    system->skipHitStop = 1;
    const auto polar = [](int64_t v, double radians, bool y) {
        return static_cast<int64_t>(
            std::trunc(static_cast<double>(v) * (y ? angles::SinOf(radians) : angles::CosOf(radians))));
    };
    CSpell& s = MakeThrough(1502, 18);
    const int64_t tx = s.TargetX(), ty = s.TargetY();
    {
        SCOPED_TRACE("frame 19");
        spelltest::StandInEverySlot(s, 100, 100);
        system->shakeX = system->shakeY = 0;
        plat::ArmRandLog(100000);
        std::vector<spelltest::LayerDraw> ball;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, 19))
            if (d.slot == 0) ball.push_back(d);
        plat::DisarmRandLog();
        const int64_t height = ty - 800 + CGameSystem::Tween(800, 20, TWEEN_EASE_IN, 3.0, 19);
        EXPECT_EQ(height, ty - 115);
        ASSERT_EQ(ball.size(), 1u);
        spelltest::ExpectLayerDraw(ball[0],
                                   {0, false, plat::kBlendAdd, 19 * 19 / 3 * 2, spelltest::kRotated, double(tx),
                                    double(height), 1.5, 1.5, 0},
                                   100, 100);
        spelltest::RandWalk w;
        const int64_t size = 200 + w.Next(400), angle = w.Next(3599);
        w.ExpectEnd();
        std::vector<int64_t> crescent;
        for (int k : {0, 1, 2, 5, 6})
            crescent.push_back(Field(s, 1411, k, 10));
        EXPECT_EQ(crescent, (std::vector<int64_t>{2, tx * 100, height * 100, size + 240, angle + 480}));
        EXPECT_EQ(Field(s, 1412, 0, 10), 0);
    }
    plat::ArmRandLog(100000);
    s.Animate(20);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    const int64_t cx = s.TargetCenterX(), cy = s.TargetCenterY();
    int line = 10000;
    for (int group = 0; group < 6; ++group) {
        const int64_t radius = 240 + w.Next(100), width = 12 + w.Next(12), angle = w.Next(3599);
        for (int i = 0; i < 8; ++i, ++line) {
            SCOPED_TRACE(testing::Message() << "line " << line);
            const int64_t r = (radius + w.Next(100) - 50) * 100, wd = width + w.Next(24), length = 5 + w.Next(140);
            const int64_t a = angle + w.Next(60) - 30, shrink = 115 + w.Next(10), alpha = 300 + w.Next(300);
            const int64_t speed = 600 + w.Next(2400);
            std::vector<int64_t> got;
            for (int k = 0; k <= 9; ++k)
                got.push_back(Field(s, line, k, 10));
            EXPECT_EQ(got, (std::vector<int64_t>{2, cx * 100, (cy + 80) * 100, r + speed, wd * 100 / (shrink - 6),
                                                 length * 100 / shrink, a, shrink, alpha - 50, speed}));
        }
    }
    // A spark or shard: fields 0 to 10 after its first flight step (freed, age 0, when its size runs out).
    const auto flown = [&](int record, int64_t x, int64_t y, int64_t speed, int64_t divisor, int64_t direction,
                           int64_t rotation, int64_t size, int64_t turn, int64_t shrink, int64_t steer) {
        SCOPED_TRACE(testing::Message() << "record " << record);
        const int64_t grown = size * 100 / shrink - 3;
        const double heading = direction * 0.001745329;
        std::vector<int64_t> got;
        for (int k = 0; k <= 10; ++k)
            got.push_back(Field(s, record, k));
        EXPECT_EQ(got, (std::vector<int64_t>{grown < 10 ? 0 : 2, x + polar(speed, heading, false),
                                             y + polar(speed, heading, true), speed * 100 / divisor, divisor,
                                             direction + steer, rotation + turn, grown, turn, shrink, steer}));
        return grown >= 10;
    };
    const struct {
        int xRange, xOffset, yOffset, speedBase, speedRange, divisorBase;
    } kinds[] = {{240, 120, 40, 400, 12000, 115}, {560, 280, 80, 100, 1600, 110}};
    int spark = 100;
    for (const auto& k : kinds)
        for (int i = 0; i < 6; ++i, ++spark) {
            const int64_t x = (tx + w.Next(k.xRange) - k.xOffset) * 100, y = (ty + w.Next(80) - k.yOffset) * 100;
            const int64_t speed = k.speedBase + w.Next(k.speedRange), divisor = k.divisorBase + w.Next(15);
            const int64_t rotation = w.Next(3599), size = 10 + w.Next(1200), turn = 20 + w.Next(100);
            const int64_t shrink = 106 + w.Next(10), steer = 24 - w.Next(48);
            flown(spark, x, y, speed, divisor, -1050, rotation, size, turn, shrink, steer);
        }
    for (int i = 0; i < 8; ++i)
        w.Each({300, 100, 359, 5000, 500, 3599, 60, 40});
    for (int r = 1200; r < 1202; ++r) {
        SCOPED_TRACE(testing::Message() << "streak " << r);
        const int64_t x = (tx + w.Next(480) - 240) * 100, y = (ty + w.Next(160) - 80) * 100;
        const int64_t length = 100 + w.Next(500), alpha = 100 + w.Next(200);
        std::vector<int64_t> got;
        for (int k = 0; k <= 6; ++k)
            got.push_back(Field(s, r, k, 10));
        EXPECT_EQ(got, (std::vector<int64_t>{2, x, y - 500, -500, 3000, length * 100 / 106 - 5, alpha - 5}));
    }
    w.Each({300, 100, 1000, 3599, 200});
    for (int i = 0; i < 4; ++i)
        w.Each({640, 120, 1200, 15, 600, 3599, 4000, 4, 20});
    for (int r = 1250; r < 1256; ++r) {
        const int64_t x = (tx + w.Next(240) - 120) * 100, y = (ty + w.Next(80) - 40) * 100;
        const int64_t speed = 400 + w.Next(12000), divisor = 115 + w.Next(15);
        const int64_t rotation = w.Next(3599), size = 10 + w.Next(2000), turn = 16 + w.Next(48);
        const int64_t shrink = 106 + w.Next(10), steer = 12 - w.Next(24);
        const int64_t image = 14 - w.Next(2), alpha = 400 + w.Next(600);
        if (!flown(r, x, y, speed, divisor, -1200, rotation, size, turn, shrink, steer)) continue;
        EXPECT_EQ((std::vector<int64_t>{Field(s, r, 11), Field(s, r, 12)}), (std::vector<int64_t>{image, alpha - 50}));
    }
    w.ExpectEnd();
}

// 1512's seven ice crystals, placed on frame 20 in records 2300 to 2306 about the target (TX + dx, TY + dy) with
// their x and y scales, tilt (1/10 degree), strength and image, drawn and faded once by 25; they stand where they are.
TEST_F(EnemySkill1501Test, IceCrystalsStandAroundTheTargetAndFade) {
    const struct {
        int dx, dy, scaleX, scaleY, tilt, alpha, image;
    } crystals[] = {{0, -156, 1400, 1400, -60, 450, 14},  {-110, -110, 1240, 1000, -180, 500, 15},
                    {-160, -50, 660, 800, -450, 475, 15}, {144, -56, 660, 770, 400, 500, 15},
                    {108, -108, 960, 1000, 120, 450, 15}, {-50, -24, 900, 500, 0, 450, 16},
                    {20, -48, 1000, 900, 60, 500, 16}};
    CSpell& s = MakeThrough(1512, 20);
    EXPECT_EQ(Live(s, 2300, 2400, 10), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(testing::Message() << "crystal " << i + 1);
        const auto& c = crystals[i];
        std::vector<int> fields;
        for (int f = 0; f <= 7; ++f)
            fields.push_back(Field(s, 2300 + i, f, 10));
        EXPECT_EQ(fields, (std::vector<int>{2, (s.TargetX() + c.dx) * 100, (s.TargetY() + c.dy) * 100, c.scaleX,
                                            c.scaleY, c.tilt, c.alpha - 25, c.image}));
    }
}

// The rising lines of the falling balls and thrown orbs (records 1200 to 1299 of 10 ints), on frame 24 after their
// last spawns: each drawn upright (a quarter turn back) at its place, additive at its strength, 3 wide and its
// length / 1000 long (slot 6); then 5 pixels up, its length x 100 / 106 - 5 (freed below 0) and its strength less 5.
TEST_F(EnemySkill1501Test, RisingLinesStandUprightAndClimbWhileTheyShorten) {
    using spelltest::kQuad, spelltest::LayerRow;
    for (int id : {1501, 1512, 1541}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, 23);
        spelltest::StandInEverySlot(s, 100, 100);
        system->shakeX = system->shakeY = 0;
        struct Line {
            int record, age, x, y, length, alpha;
        };
        std::vector<Line> lines;
        std::vector<LayerRow> want;
        for (int r = 1200; r < 1300; ++r) {
            if (Field(s, r, 0, 10) <= 0) continue;
            EXPECT_EQ(Field(s, r, 3, 10), -500);
            EXPECT_EQ(Field(s, r, 4, 10), 3000);
            const Line l = {
                r, Field(s, r, 0, 10), Field(s, r, 1, 10), Field(s, r, 2, 10), Field(s, r, 5, 10), Field(s, r, 6, 10)};
            lines.push_back(l);
            want.push_back({6, false, plat::kBlendAdd, std::clamp(l.alpha, 0, 255), kQuad, double(l.x / 100),
                            double(l.y / 100), 3.0, l.length / 1000.0, -1.5707961});
        }
        ASSERT_EQ(lines.size(), 8u);
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, 24))
            if (d.slot == 6) got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, 100, 100);
        for (const Line& l : lines) {
            SCOPED_TRACE(testing::Message() << "line " << l.record);
            const int length = l.length * 100 / 106 - 5;
            EXPECT_EQ(Field(s, l.record, 0, 10), length < 0 ? 0 : l.age + 1);
            EXPECT_EQ(Field(s, l.record, 2, 10), l.y - 500);
            EXPECT_EQ(Field(s, l.record, 5, 10), length);
            EXPECT_EQ(Field(s, l.record, 6, 10), l.alpha - 5);
        }
    }
}

// The members of the seal timelines load the same pictures in their own colour codes, slot by slot: every file is
// written with a width of its own, so the width a slot's handle reports tells which file went into it. 1503 leaves
// slot 14 empty, 1518 slot 20 (no motes).
TEST_F(EnemySkill1501Test, SealMembersLoadTheirOwnFileIntoEachSlot) {
    using spelltest::SlotFile;
    // The files of slots 0 to 3, 5 to 10, 12, 13 and 50; slot 11 holds the white spark and slot 14 the ice.
    using Codes = std::array<const char*, 13>;
    const auto seal = [](const Codes& c) {
        const std::vector<SlotFile> files = {{0, c[0]},   {1, c[1]},        {2, c[2]},          {3, c[3]},
                                             {5, c[4]},   {6, c[5]},        {7, c[6]},          {8, c[7]},
                                             {9, c[8]},   {10, c[9]},       {11, "Spark02_WH"}, {12, c[10]},
                                             {13, c[11]}, {14, "Ice01_CY"}, {50, c[12]}};
        return files;
    };
    const auto without = [](std::vector<SlotFile> files, int slot) {
        std::erase_if(files, [slot](const SlotFile& f) { return f.slot == slot; });
        return files;
    };
    const auto with = [](std::vector<SlotFile> files, const std::vector<SlotFile>& more) {
        files.insert(files.end(), more.begin(), more.end());
        return files;
    };
    const std::vector<SlotFile> cyan =
        seal({"Ball02_CY", "YinyangCircle01_CY", "SRing02Big_CY", "Blur01_CY", "Fog01_CY", "Line02_CY", "Fog01_CY",
              "SlashMoon02_CY", "SlashMoon02_CY", "Ball02_CY", "Spark01_CY", "Blur01_OL", "CLine02_CY"});
    const std::vector<SlotFile> pink =
        seal({"Ball02_PH", "YinyangCircle01_CY", "SRing02Big_PH", "Blur01_PH", "Fog01_PH", "Line02_PH", "Fog01_PH",
              "SlashMoon02_PH", "SlashMoon02_PH", "Ball02_PH", "Spark01_CY", "Blur01_PU", "CLine02_PH"});
    const struct {
        int id;
        std::vector<SlotFile> files;
    } members[] = {
        {1502,
         seal({"Ball02_CY", "YinyangCircle01_CY", "SRing02Big_CY", "Blur01_CY", "Fog01_BL", "Line02_CY", "Fog01_CY",
               "SlashMoon02_CY", "SlashMoon02_BL", "Ball02_BL", "Spark01_CY", "Blur01_BL", "CLine02_CY"})},
        {1503, without(seal({"Ball02_YE", "YinyangCircle01_YE", "SRing02Big_YE", "Blur01_YE", "Fog01_PU", "Line02_YE",
                             "Fog01_PU", "SlashMoon02_YE", "SlashMoon02_YE", "Ball02_YE", "Spark01_YE", "Blur01_PU",
                             "CLine02_YE"}),
                       14)},
        {1504,
         seal({"Ball02_OL", "YinyangCircle01_OL", "SRing02Big_OL", "Blur01_OL", "Fog01_GR", "Line02_OL", "Fog01_OL",
               "SlashMoon02_OL", "SlashMoon02_GR", "Ball02_GR", "Spark01_OL", "Blur01_GR", "CLine02_OL"})},
        {1505,
         seal({"Ball02_PI", "YinyangCircle01_PI", "SRing02Big_PI", "Blur01_PI", "Fog01_PI", "Line02_PI", "Fog01_PI",
               "SlashMoon02_PI", "SlashMoon02_PI", "Ball02_PI", "Spark01_PI", "Blur01_PI", "CLine02_PI"})},
        {1506, cyan},
        {1507,
         seal({"Ball02_PU", "YinyangCircle01_PU", "SRing02Big_PU", "Blur01_PU", "Fog01_PU", "Line02_PU", "Fog01_PU",
               "SlashMoon02_PU", "SlashMoon02_PU", "Ball02_PU", "Spark01_PU", "Blur01_PU", "CLine02_PU"})},
        {1508, pink},
        {1516, with(cyan, {{20, "CLight01_CY"}, {52, "Koukasen02_SP1"}})},
        {1518, with(pink, {{52, "Koukasen02_SP1"}})},
    };
    std::vector<std::vector<SlotFile>> lists;
    for (const auto& m : members)
        lists.push_back(m.files);
    const std::map<std::string, int> widths = spelltest::WriteWidthCodedImages(spelltest::Stems(lists));
    for (const auto& m : members) {
        SCOPED_TRACE(m.id);
        spelltest::ExpectOnlySlotFiles(MakeThrough(m.id, 1), m.files, widths);
    }
}

// The special spell's rings, lines and flash by frame: from frame 10 three groups of swelling rings (slots 40, 40, 41,
// 41 each) under additive 15 (f - 10), then 300 - 20 (f - 20); from frame 15 the late rings (31, 31, 32, 32) under
// 15 (f - 15), then 300 - 20 (f - 25); each live inward line as its fog glow (slot 4, additive 100, width and length /
// 16) and its line (slot 3, additive 200, / 100) at its point on its angle; the white flash 200 - 8 f on frames 10-24.
TEST_F(EnemySkill1501Test, SpecialSpellSwellsItsRingsClosesItsLinesAndFlashes) {
    using spelltest::kQuad, spelltest::kRotated, spelltest::LayerRow;
    constexpr int A = plat::kBlendAdd;
    constexpr double kTenth = 0.001745329;
    const auto p = spelltest::ClampedParam;
    Act(0, 2, 14);
    system->skipHitStop = 1;
    for (int f : {9, 14, 17, 24, 30}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(1301, f - 1);
        spelltest::StandInEverySlot(s, 64, 64);
        system->shakeX = system->shakeY = 0;
        const double x = s.TargetCenterX(), y = s.TargetCenterY();
        std::vector<LayerRow> want;
        if (f >= 10) {
            const int t = f - 10;
            const int param = p(f <= 19 ? 15 * t : 300 - 20 * (f - 20));
            const double scales[] = {
                0.5 + 0.05 * t + CGameSystem::TweenReal(4.0, 12, TWEEN_EASE_IN, 2.0, t),
                0.5 + 0.1 * t + CGameSystem::TweenReal(8.0, 12, TWEEN_EASE_IN, 4.0, t),
                0.5 + 0.1 * t + CGameSystem::TweenReal(12.0, 12, TWEEN_EASE_IN, 4.0, t),
            };
            for (double scale : scales)
                for (int slot : {40, 40, 41, 41})
                    want.push_back({slot, false, A, param, kRotated, x, y, scale, 0, 0});
        }
        if (f >= 15) {
            const int param = p(f <= 24 ? 15 * (f - 15) : 300 - 20 * (f - 25));
            const double scale = 0.5 + CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 4.0, f - 15);
            for (int slot : {31, 31, 32, 32})
                want.push_back({slot, false, A, param, kRotated, x, y, scale, 0, 0});
        }
        // Frames 24 and later spawn no line: the records before the frame are the ones it draws.
        if (f >= 24)
            for (int r = 200; r < 400; ++r) {
                if (Field(s, r, 0) <= 0) continue;
                const double angle = Field(s, r, 6) * kTenth;
                const double px = (Field(s, r, 1) + int64_t(std::trunc(Field(s, r, 3) * std::cos(angle)))) / 100;
                const double py = (Field(s, r, 2) + int64_t(std::trunc(Field(s, r, 3) * std::sin(angle)))) / 100;
                const double sx = Field(s, r, 4), sy = Field(s, r, 5);
                want.push_back({4, false, A, 100, kQuad, px, py, sx / 16, sy / 16, angle});
                want.push_back({3, false, A, 200, kQuad, px, py, sx / 100, sy / 100, angle});
            }
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 31 || d.slot == 32 || d.slot == 40 || d.slot == 41 ||
                (f >= 24 && (d.slot == 3 || d.slot == 4)))
                got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, 64, 64);
    }
    for (int f : {9, 10, 24, 25}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(1301, f - 1);
        std::vector<std::pair<int, int>> want = {{plat::kBlendAlpha, f < 10 ? 22 * f : 220}};
        if (f >= 10 && f <= 24) want.push_back({plat::kBlendAdd, 200 - 8 * f});
        EXPECT_EQ(spelltest::ScreenBoxesOfFrame(s, f), want);
    }
}

} // namespace
