// The drawing of the enemy skills 1990-1992 and 1994-1999: the records each spawns, what each draws on its first
// drawing frame, no hit stops either way, and long runs past the end with every image loaded.
#include "tests/spells/EnemySkill1970Drawing.h"
#include "tests/spells/LayerDraws.h"

#include "platform/plat.h"
#include "spells/e1970_1999/EnemySkill1970Frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace enemyskill1990test {

using spelltest::Bounds;
using spelltest::ExpectBounds;
using spelltest::Join;
using spelltest::kAnyBound;
using spelltest::Times;

constexpr const char* kSoundFiles[] = {"00000.ogg", "01992.ogg"};
constexpr int kIds[] = {1990, 1991, 1992, 1994, 1995, 1996, 1997, 1998, 1999};

struct Timing {
    int hit, end;
};
const std::map<int, Timing> kTimings = {{1990, {7, 48}},  {1991, {7, 44}},  {1992, {16, 56}},
                                        {1994, {12, 50}}, {1995, {13, 40}}, {1996, {18, 60}},
                                        {1997, {16, 60}}, {1998, {18, 56}}, {1999, {30, 70}}};

class EnemySkill1990Test : public spelltest::EnemySkill1970DrawingTest {
protected:
    EnemySkill1990Test() : EnemySkill1970DrawingTest("enemy_skills_1990", kSoundFiles, kIds) {}
};

TEST_F(EnemySkill1990Test, RecordsSpawnedAsTheirSkillsSay) {
    struct Count {
        int id, frame, first, end, live;
        const char* what;
    };
    const Count counts[] = {
        {1990, 9, 10, 1000, 0, "nothing before frame 10"},
        {1990, 11, 10, 100, 60, "spikes"},
        {1990, 11, 100, 1000, 540, "nine sparks a spike"},
        {1991, 11, 10, 100, 60, "crystals"},
        {1991, 11, 100, 1000, 540, "nine sparks a crystal"},
        {1991, 34, 10, 100, 0, "crystals gone after frame 33"},
        {1992, 1, 0, 10000, 0, "frame 1 draws only the dim"},
        {1992, 30, 0, 100, 14, "an emitter every second frame 2-28"},
        {1992, 30, 100, 200, 14, "one bolt an emitter, never freed"},
        {1994, 22, 9990, 10000, 10, "ten emitters: the spawn of frame 22 finds none free"},
        {1994, 22, 5000, 5100, 30, "three bolts an emitter"},
        {1995, 1, 9990, 10000, 2, "two emitters on frame 1"},
        {1995, 1, 5000, 5100, 6, "three bolts each, waiting"},
        {1995, 1, 10, 100, 5, "five ring lines a frame"},
        {1995, 9, 10, 100, 45, "ring lines of frames 1-9"},
        {1995, 13, 5400, 5700, 300, "the spark range fills from frame 13"},
        {1996, 3, 10, 2500, 0, "nothing before frame 4"},
        {1996, 20, 10, 100, 19, "14 small and 5 large comets"},
        {1996, 49, 10, 100, 0, "the last comet is freed in frame 49"},
        {1997, 24, 10, 100, 11, "a comet every second frame 4-24"},
        {1998, 24, 10, 100, 46, "40 small and 6 large comets"},
        {1999, 29, 500, 600, 66, "three spray records a frame 8-29"},
        {1999, 17, 1, 100, 30, "three bubbles a frame 8-17"},
        {1999, 370, 1, 100, 30, "bubbles are never freed"},
        {1999, 370, 500, 600, 66, "nor is the spray"},
        {1999, 370, 100, 500, 0, "droplets fade out"},
    };
    for (const Count& c : counts) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << ": " << c.what);
        EXPECT_EQ(Live(MakeThrough(c.id, c.frame), c.first, c.end), c.live);
    }
    // Every crystal of 1991 shows the first picture; 1990's spikes lean at most 45 degrees off straight up.
    for (int id : {1990, 1991}) {
        CSpell& s = MakeThrough(id, 11);
        for (int r = 10; r < 70; ++r) {
            EXPECT_EQ(Field(s, r, 9), 0) << id << " record " << r;
            EXPECT_GE(Field(s, r, 7), -13500) << id << " record " << r;
            EXPECT_LE(Field(s, r, 7), -4500) << id << " record " << r;
        }
    }
    // 1998's large comets outlive the end frame; 1997's last comet too.
    EXPECT_GT(Live(MakeThrough(1998, 56), 10, 100), 0);
    EXPECT_GT(Live(MakeThrough(1997, 60), 10, 100), 0);
}

TEST_F(EnemySkill1990Test, BoltsAfterimagesAndFadesAfterTheirFirstPass) {
    struct Value {
        int id, frame, record, field, value;
        const char* what;
    };
    const Value values[] = {
        {1992, 2, 100, 0, 2, "the bolt is drawn and moved in its emitter's frame"},
        {1992, 2, 100, 3, 21000 * 95 / 100, "speed"},
        {1992, 2, 100, 4, 94, "speed factor"},
        {1992, 2, 100, 7, 4000 * 97 / 100, "x scale"},
        {1992, 2, 100, 8, 1800 * 95 / 100, "y scale"},
        {1992, 2, 100, 11, 36, "blend"},
        {1992, 2, 200, 10, 300 - 13, "afterimage blend after its first pass"},
        {1994, 2, 5000, 4, 89, "speed factor from 90"},
        {1994, 2, 5100, 10, 36 - 30, "afterimage from the bolt's blend, then its pass"},
        {1995, 9, 5000, 0, 1, "bolts wait undrawn before frame 10"},
        {1995, 10, 5000, 11, 61, "blend step 60"},
        {1995, 10, 5100, 9, 9000, "afterimages turned by 90 degrees"},
        {1995, 10, 5100, 10, 500 - 50, "afterimage after its first pass"},
        {1996, 4, 10, 12, 30, "a comet fades in by 30"},
        {1996, 13, 10, 12, 400, "and switches to falling at 300"},
        {1996, 14, 10, 12, 380, "then loses 20 a frame"},
    };
    for (const Value& v : values) {
        SCOPED_TRACE(testing::Message() << v.id << " frame " << v.frame << ": " << v.what);
        EXPECT_EQ(Field(MakeThrough(v.id, v.frame), v.record, v.field), v.value);
    }
    // The bolt of 1992 starts 960 pixels back from its point and covers 210 pixels in its first move.
    CSpell& s = MakeThrough(1992, 2);
    const double back = (Field(s, 0, 3) + 18000) * 0.0001745329, ahead = Field(s, 0, 3) * 0.0001745329;
    const int startX = Field(s, 0, 1) + static_cast<int>(96000 * std::cos(back));
    EXPECT_EQ(Field(s, 100, 1), startX + static_cast<int>(21000 * std::cos(ahead)));
    // 1994's three bolts of a point stand 50 pixels apart, and its afterimages start at the bolt's blend capped at 320:
    // once the first bolt is 11 frames old the newest pass at 290.
    CSpell& march = MakeThrough(1994, 13);
    EXPECT_EQ(Field(march, 5001, 1) - Field(march, 5000, 1), 5000);
    EXPECT_EQ(Field(march, 5002, 1) - Field(march, 5001, 1), 5000);
    int newest = 0;
    for (int r = 5100; r < 5700; ++r)
        if (Field(march, r, 0) > 0) newest = std::max(newest, Field(march, r, 10));
    EXPECT_EQ(newest, 320 - 30);
}

TEST_F(EnemySkill1990Test, FirstDrawingFrame) {
    struct Draws {
        int id, frame;
        int boxes, quads, rotated; // the dim is one of the boxes
    };
    const Draws cases[] = {
        {1990, 9, 1, 0, 0},             // only the dim
        {1990, 10, 2, 30 * 4, 270 * 3}, // spikes, their sparks and the flash
        {1991, 9, 1, 0, 0},
        {1991, 10, 2, 8 + 30 * 4, 270 * 3}, // rings, pillar and glows before the crystals
        {1992, 1, 1, 0, 0},
        {1992, 2, 1, 2 + 2, 4 + 9 * 3}, // rings, bolt fog and line, two afterimages, nine glows
        {1994, 1, 1, 0, 0},
        {1994, 2, 1, 3 + 6 + 5, 3 + 27 * 3}, // three bolts, six afterimages, five ring lines; glow, ring, sparks
        {1995, 1, 1, 5, 3},                  // ring lines and the closing ring; bolts wait undrawn
        {1996, 3, 1, 0, 0},
        {1996, 4, 1, 0, 3 + 3 * 3 + 3 * 5 + 6 * 3}, // shadows, comets, trails with shadows, sparks
        {1997, 4, 1, 0, 4},
        {1998, 4, 1, 0, 3 * 3},
        {1999, 1, 1, 0, 1},         // the dim it fills itself and the ground glow
        {1999, 8, 1, 0, 1 + 9 + 6}, // spray and bubbles join
    };
    for (const Draws& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        std::map<std::string, int> ops = DrawsOn(Make(c.id), c.frame);
        EXPECT_EQ(ops["DrawBox"], c.boxes);
        EXPECT_EQ(ops["DrawModiGraph"], c.quads);
        EXPECT_EQ(ops["DrawRotaGraph"], c.rotated);
    }
}

TEST_F(EnemySkill1990Test, NoHitStopsAndLongRunsWithEveryImage) {
    for (int skip : {0, 1}) {
        system->skipHitStop = skip;
        for (int id : kIds) {
            SCOPED_TRACE(testing::Message() << id << " skipHitStop " << skip);
            const Timing t = kTimings.at(id);
            CSpell& s = Make(id);
            const spelltest::FrameLog log = spelltest::RunFrames(s, t.hit, t.end, t.end + 300);
            EXPECT_TRUE(log.waits.empty());
        }
    }
    for (int id : kIds) {
        SCOPED_TRACE(id);
        const Timing t = kTimings.at(id);
        spelltest::ExpectRunsFarPastTheEnd(Make(id), t.hit, t.end);
    }
}

TEST_F(EnemySkill1990Test, GlintsThatFindTheirRangeFullDrawNothing) {
    // Frame 12 of 1994: the emitters of frames 2 and 4 (ages 12 and 10) each scatter eight glints, whose starting
    // offsets are the frame's only draws of a signed 2000 (bound 4000). With the glint records 3000-3099 all taken,
    // none is spawned and none draws.
    struct Case {
        bool full;
        int offsets;
    };
    const Case cases[] = {{false, 2 * 8 * 2}, {true, 0}};
    system->skipHitStop = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.full);
        CSpell& s = MakeThrough(1994, 11);
        if (c.full)
            for (int i = 3000; i < 3100; ++i) {
                SpellInt* g = s.Particle(i);
                g[0] = 1;
                g[4] = 110;
                g[7] = 1000000;
                g[9] = 101;
            }
        plat::ArmRandLog(100000);
        s.Animate(12);
        plat::DisarmRandLog();
        int offsets = 0;
        for (const plat::RandDraw& d : plat::GetRandLog())
            offsets += d.bound == 4000 ? 1 : 0;
        EXPECT_EQ(offsets, c.offsets);
        if (c.full) {
            EXPECT_EQ(Live(s, 3000, 3100), 100);
        }
    }
}

// The fixed numbers a record of 1996 holds after the frame that spawned it (drawn and updated once already): the
// size divisors of the two comet kinds, their first fade step, a trail's size divisor and its blend (twenty times
// the comet's age, faded in once), and one trail and two sparks a comet; 1999's droplet pull and bubble slowing;
// 1990's first spike fading by 25, the first of its nine sparks (a smaller one) kept whole, the last (a larger one)
// fading by 30.
TEST_F(EnemySkill1990Test, FixedFieldsAfterTheSpawningFrame) {
    struct Row {
        int id, frame, record, field, value;
    };
    const Row rows[] = {
        {1996, 4, 10, 9, 104},    {1996, 4, 11, 9, 104},   {1996, 4, 12, 9, 101},    {1996, 4, 10, 12, 30},
        {1996, 4, 12, 13, 0},     {1996, 4, 100, 9, 101},  {1996, 4, 100, 12, 70},   {1996, 4, 100, 13, 0},
        {1996, 4, 103, 0, 0},     {1996, 4, 1500, 0, 2},   {1996, 4, 1506, 0, 0},    {1999, 60, 100, 6, 128},
        {1999, 8, 1, 4, 95},      {1990, 10, 10, 11, -25}, {1990, 10, 100, 11, 255}, {1990, 10, 100, 12, 0},
        {1990, 10, 108, 12, -30},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " frame " << r.frame << " record " << r.record);
        EXPECT_EQ(Field(MakeThrough(r.id, r.frame), r.record, r.field), r.value) << "field " << r.field;
    }
}

// 1999's droplets take their speeds from their own draws: sideways 1120 - rand(1600), upward -rand(2000), the latter
// already pulled down once (128) by the end of the frame they burst out on. The k-th droplet of that frame lands in
// record 100 + k.
TEST_F(EnemySkill1990Test, DropletSpeedsComeFromTheirDraws) {
    system->skipHitStop = 1;
    CSpell& s = Make(1999);
    for (int f = 1; f <= 60 && Field(s, 100, 0) == 0; ++f) {
        plat::ArmRandLog(100000);
        s.Animate(f);
        plat::DisarmRandLog();
    }
    ASSERT_GE(Field(s, 100, 0), 1);
    const std::vector<plat::RandDraw>& log = plat::GetRandLog();
    int k = 0;
    for (size_t i = 0; i + 1 < log.size(); ++i) {
        if (log[i].bound != 1600) continue;
        SCOPED_TRACE(testing::Message() << "droplet " << k);
        ASSERT_EQ(log[i + 1].bound, 2000);
        EXPECT_EQ(Field(s, 100 + k, 3), 1120 - log[i].result);
        EXPECT_EQ(Field(s, 100 + k, 5), 128 - log[i + 1].result);
        ++k;
    }
    EXPECT_GE(k, 8);
    EXPECT_EQ(k % 8, 0);
}

TEST_F(EnemySkill1990Test, SpawnsDrawInTheOrderOfTheirFields) {
    // Glows shed by a bolt of 1992 (x, y, speed, divisor, direction, its step, rotation, its step, scale, divisor) and
    // made at an emitter; an emitter's burst (a group's distance, width and direction, then each spark's or debris
    // record's own distance, width, thickness, direction, slowing, blend, speed and narrowing).
    const Bounds boltGlow = {2000, 8000, 6400, 15, 200, 200, 35999, 400, 640, 10};
    const Bounds emitterGlow = {4000, 4000, 4500, 15, 35999, 200, 35999, 400, 1500, 10};
    const Bounds burst = Join({Times(15, Join({{40, 4, 35999}, Times(9, {24, 16, 120, 640, 10, 420, 800, 12})})),
                               Times(6, Join({{60, 8, 35999}, Times(4, {24, 32, 1200, 640, 20, 560, 1600, 12})}))});
    // 1995: a bolt's spark, a ring line.
    const Bounds boltSpark = {2000, 8000, 3200, 15, 200, 3599, 480, 30, 10, 4};
    const Bounds ringLine = {2000, 1200, 3599, 20};
    // 1996: small and large comets, a comet's trail and spark, dust.
    const Bounds smallComet96 = {1920, 540, 3000, 4, 200, 3599, 20, 24};
    const Bounds largeComet96 = {1152, 720, 8000, 4, 200, 3599, 20, 24};
    const Bounds shed96 = Join({{3, 3599, 3599, 10, 40}, Times(2, {4800, 4800, 9600, 600, 3599, 1000, 10, 8, 120})});
    const Bounds dust96 = {1920, 1080, 1600, 3, 3599, 4000, 4, 80};
    // 1997: a comet, its large trail and three small ones; 1998: comets and a trail; their dust.
    const Bounds comet97 = {48000, 240, 1000, 7, 3599, 5000, 20, 2, 960, 10};
    const Bounds shed97 = Join({{3, 30, 3599, 50, 4, 40}, Times(3, {8000, 8000, 3, 30, 3599, 50, 4, 40})});
    const Bounds smallComet98 = {1920, 540, 2000, 7, 300, 3599, 20, 96, 1};
    const Bounds largeComet98 = {1152, 720, 2000, 7, 300, 3599, 20, 96, 1};
    const Bounds trail98 = {3, 3599, 3599, 50, 4, 40};
    const Bounds dust = {1920, 1080, 800, 3, 3599, 2000, 4, 40};
    // 1999: a spray record, a bubble.
    const Bounds spray = {480, 240, 80, 4, 800, 2200, 200, 7};
    const Bounds bubble = {480, 240, 32, 1200, 2200, 30};
    const struct {
        int id, frame;
        Bounds bounds;
    } cases[] = {
        // The first emitter (x, y, direction); its bolt, drawn and moved in the same frame, sheds nine glows.
        {1992, 2, Join({{1536, 108000, 35999}, Times(9, boltGlow)})},
        // A new emitter; the first bursts at age 6 and makes eight glows; the bolts of frames 2, 4 and 6 shed 7, 8
        // and 9 glows.
        {1992, 6, Join({{1536, 108000, 35999}, burst, Times(8, emitterGlow), Times(7 + 8 + 9, boltGlow)})},
        // Two emitters (x, y); their bolts wait; five ring lines.
        {1995, 1, Join({{200, 200, 200, 200}, Times(5, ringLine)})},
        // Six bolts, fifteen sparks each.
        {1995, 10, Times(6 * 15, boltSpark)},
        // Two small comets and a large one, each shedding a trail and two sparks.
        {1996, 4, Join({smallComet96, smallComet96, largeComet96, Times(3, shed96)})},
        {1996, 5, Join({Times(3, shed96), Times(2, dust96)})},
        // The second comet; both shed on a multiple of 3; two dust records.
        {1997, 6, Join({comet97, Times(2, shed97), Times(2, dust)})},
        // Two small comets, then the large one; no trails on frame 4, no dust before frame 5.
        {1998, 4, Join({smallComet98, smallComet98, largeComet98})},
        // Two more small comets; all seven shed a trail; two dust records.
        {1998, 6, Join({smallComet98, smallComet98, Times(7, trail98), Times(2, dust)})},
        // Three spray records, then three bubbles.
        {1999, 8, Join({Times(3, spray), Times(3, bubble)})},
    };
    system->skipHitStop = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        ExpectBounds(BoundsOn(Make(c.id), c.frame), c.bounds);
    }
    // 1995, frame 18: the bolts' seven sparks each find what the full spark range has freed; then twenty groups of
    // eight shock lines, eight groups of three streaks and eight glints.
    CSpell& s = MakeThrough(1995, 17);
    const int sparks = std::min(6 * 7, 300 - Live(s, 5400, 5700));
    ExpectBounds(BoundsOn(s, 18, 18),
                 Join({Times(sparks, boltSpark),
                       Times(20, Join({{40, 4, 3599}, Times(8, {20, 24, 120, 60, 10, 300, 1200, 12})})),
                       Times(8, Join({{50, 6, 3599}, Times(3, {20, 44, 1500, 60, 20, 300, 2400, 12})})),
                       Times(8, {40, 40, 4500, 15, 3599, 3599, 1500, 100, 8, 40})}));
}

// 1996's layers of one planted comet (record 10) or trail (record 100) on a frame that spawns nothing (stand-ins 100
// pixels wide): the comet's shadow and its three layers at its parameter, the trail's shadow (6) at its parameter, its
// glows (3, 3) and sparkle (4) at a fifth and its second sparkle (5) at half; then its size and fade after the frame.
TEST_F(EnemySkill1990Test, FallingCometAndTrailLayers) {
    using spelltest::kRotated, spelltest::LayerRow;
    constexpr int D = plat::kBlendAdd, A = plat::kBlendAlpha;
    constexpr double kTurn = 900 * 0.001745329;
    struct Case {
        int record, size, param;
        std::vector<int> slots;
        std::vector<LayerRow> draws;
        int sizeAfter, paramAfter;
    };
    const Case cases[] = {
        {10,
         4000,
         100,
         {0, 1, 2},
         {{0, false, A, 100, kRotated, 960, 540, 1.0, 0, 0},
          {0, false, D, 100, kRotated, 960, 540, 1.0, 0, 0},
          {1, false, D, 100, kRotated, 960, 540, 4000 / 1500.0, 0, kTurn},
          {2, false, D, 100, kRotated, 960, 540, 4.0, 0, kTurn}},
         3997,
         130},
        {100,
         12000,
         200,
         {3, 4, 5, 6},
         {{6, false, A, 200, kRotated, 960, 540, 1.2, 0, 0},
          {3, false, D, 40, kRotated, 960, 540, 1.0, 0, 0},
          {3, false, D, 40, kRotated, 960, 540, 2.0, 0, 0},
          {4, false, D, 40, kRotated, 960, 540, 12.0, 0, kTurn},
          {5, false, D, 100, kRotated, 960, 540, 12.0, 0, kTurn}},
         11997,
         230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "record " << c.record);
        CSpell& s = Make(1996);
        spelltest::StandInEverySlot(s, 100, 100);
        SpellInt* r = s.Particle(c.record);
        const int fields[] = {1, 96000, 54000, 0, 100, 0, 900, c.size, 0, 100, 0, 0, c.param, 0};
        for (int k = 0; k < 14; ++k)
            r[k] = fields[k];
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, 40))
            if (std::find(c.slots.begin(), c.slots.end(), d.slot) != c.slots.end() && got.size() < c.draws.size())
                got.push_back(d);
        ASSERT_EQ(got.size(), c.draws.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "draw " << i);
            spelltest::ExpectLayerDraw(got[i], c.draws[i], 100, 100);
        }
        EXPECT_EQ((std::vector<int>{r[7].Get(), r[12].Get()}), (std::vector<int>{c.sizeAfter, c.paramAfter}));
    }
}

} // namespace enemyskill1990test
