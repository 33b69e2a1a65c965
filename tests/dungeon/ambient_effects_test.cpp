// The dungeons' ambient effects on their particle records and through the draw log: dungeons without an effect, the
// overlays' tints, a full record range, the lifetime and fades of a drifting leaf, the bands that the dark stretch
// hides, and the shift of every live record while the party steps.
#include "app/World.h"
#include "dungeon/CDungeon.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace ambient_effects_test {

// Tests step the effects one frame at a time with Draw and then look in two places: the draw log,
// which holds only the latest frame, and ambientParticles, which carries state from frame to
// frame. Records are read by index. Int 0 is the age, with 0 meaning free, and ints 1 and 2 are
// the position in hundredths of a pixel. The meaning of the later ints depends on the dungeon: int
// 3 is the alpha of a mote in dungeon 3 but the speed of a leaf in dungeon 4.
class AmbientEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        plat::SetNoRaster(true);
        // A fixed seed makes the spawns repeat from run to run in the tests that do not reseed for
        // themselves.
        plat::SeedRand(7);
        world.BuildSystem();
        world.BuildObjects();
        sys = world.system.get();
        d = world.dungeon.get();
        // Each tile gets a picture of its own because the log identifies a draw by its image.
        // Leaves use one of 94 to 98, and the overlays use 99 and 100.
        for (int tile = 94; tile <= 100; ++tile)
            d->tileImages[tile] = log.MakeImage(16, 16);
        for (int k = 0; k < 3; ++k)
            sys->versatileImages[k] = log.MakeImage(16, 16);
        d->floorNo = 1;
        // Live records are shifted in the stepping state, so starting idle leaves a record with
        // only its own movement.
        d->state = DUNGEON_IDLE;
        d->facing = FACING_UP;
        std::fill(std::begin(d->ambientParticles), std::end(d->ambientParticles), 0);
        testsupport::DrawLogSession::Start();
    }
    void TearDown() override { log.Finish(); }

    // The log is cleared before the call, so Ops afterwards sees this frame alone. Records are
    // left as they are, which lets a test follow one over many frames but also means that a test
    // changing dungeons must clear them itself if leftovers matter.
    void Draw(int dungeon) {
        d->dungeonNo = dungeon;
        plat::ClearDrawLog();
        d->DrawAmbientEffects(dungeon);
    }
    // The size is counted in ints: 20 for dungeon 2 and 10 for the other dungeons whose records
    // are read here. Both layouts lie over the same array, so Record(20, 1) and Record(10, 2) are
    // the same address.
    int* Record(int size, int i) { return d->ambientParticles + size * i; }
    int Live(int size, int count) {
        int n = 0;
        for (int i = 0; i < count; ++i)
            n += Record(size, i)[0] >= 1 ? 1 : 0;
        return n;
    }
    // Entries are copied in drawing order, so front() is the earliest matching draw of the frame
    // and back() the latest, and the copies survive the next ClearDrawLog.
    std::vector<plat::DrawLogEntry> Ops(const std::string& op, int image) const {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : plat::GetDrawLog())
            if (e.op == op && e.image == image) out.push_back(e);
        return out;
    }

    testsupport::ScopedWorkDir dir{"ambient_effects"};
    app::World world;
    testsupport::DrawLogSession log;
    CGameSystem* sys = nullptr;
    CDungeon* d = nullptr;
};

TEST_F(AmbientEffectsTest, DungeonsWithoutAnEffectDrawAndMoveNothing) {
    // Stepping is the state in which effects move records, so an effect that wrongly ran here
    // would change the planted x of 1000.
    d->state = DUNGEON_STEPPING;
    // A record left in the array would be shifted by an effect that read it.
    Record(10, 0)[0] = 5;
    Record(10, 0)[1] = 1000;
    for (int dungeon : {0, 8, 9, 10, 11, -1}) {
        SCOPED_TRACE(dungeon);
        Draw(dungeon);
        EXPECT_TRUE(plat::GetDrawLog().empty());
        EXPECT_EQ(Record(10, 0)[1], 1000);
    }
}

TEST_F(AmbientEffectsTest, OverlaysTakeTheirBlendAndTint) {
    // The quarter tint of this theme is 200/4, 120/4, 40/4 = 50, 30, 10. The three channels
    // differ, so a swapped channel shows up.
    d->themeColor[0] = 200;
    d->themeColor[1] = 120;
    d->themeColor[2] = 40;
    const int tile99 = d->tileImages[99], tile100 = d->tileImages[100];
    const struct {
        int dungeon, image;
        std::vector<int> first; // blend mode, parameter, multiplier of the image's first overlay draw
    } cases[] = {
        {1, tile99, {plat::kBlendMul, 150, 50, 30, 10}},      {1, tile100, {plat::kBlendMul, 200, 50, 30, 10}},
        {2, tile100, {plat::kBlendMul, 170, 50, 30, 10}},     {2, tile99, {plat::kBlendAdd, 255, 50, 30, 10}},
        {3, tile100, {plat::kBlendAlpha, 200, 64, 0, 64}},    {5, tile99, {plat::kBlendAlpha, 200, 0, 0, 0}},
        {6, tile99, {plat::kBlendAlpha, 200, 0, 0, 0}},       {7, tile100, {plat::kBlendAlpha, 128, 0, 0, 0}},
        {4, tile100, {plat::kBlendAlpha, 85, 255, 255, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dungeon);
        Draw(c.dungeon);
        const auto draws = Ops("DrawGraph", c.image);
        ASSERT_FALSE(draws.empty());
        const auto& e = draws.front();
        EXPECT_EQ(std::vector<int>({e.blendMode, e.blendParam, e.r, e.g, e.b}), c.first);
        EXPECT_EQ(std::vector<int>(e.ints.begin(), e.ints.begin() + 2), std::vector<int>({0, 0}));
        // Every effect leaves the plain drawing state behind.
        int mode = -1, param = -1, r = -1, g = -1, b = -1;
        plat::GetDrawBlendMode(&mode, &param);
        plat::GetDrawBright(&r, &g, &b);
        // The blend parameter is fetched because the getter returns it too, but only the mode and
        // the three colour factors are compared.
        EXPECT_EQ(std::vector<int>({mode, r, g, b}), std::vector<int>({plat::kBlendNone, 255, 255, 255}));
    }
}

// Every overlay of each dungeon in drawing order: the picture, its blend and parameter and its colour multiplier
// (the theme colour whole, a quarter or a third, or fixed), and where the glows stand and how large.
TEST_F(AmbientEffectsTest, EachDungeonsOverlaysRunInTheirOrder) {
    // The same theme yields three tints below: whole 200, 120, 40; a quarter 50, 30, 10; and a
    // third, truncated, 66, 40, 13. Dungeons 5 and 7 show how it mixes with fixed values: dungeon
    // 5's glow takes red and green from the theme with a fixed blue of 255.
    d->themeColor[0] = 200;
    d->themeColor[1] = 120;
    d->themeColor[2] = 40;
    const int up = log.MakeImage(16, 16), down = log.MakeImage(16, 16);
    sys->systemImages[IMG_GRADATION_W_UP] = up;
    sys->systemImages[IMG_GRADATION_W_DOWN] = down;
    constexpr int kGlow = 1, kUp = 2, kDown = 3;
    constexpr int kMul = plat::kBlendMul, kAdd = plat::kBlendAdd, kAlpha = plat::kBlendAlpha;
    // picture, blend, parameter, multiplier; glows also x, y and ten times the scale.
    using Step = std::vector<int>;
    const struct {
        int dungeon;
        std::vector<Step> steps;
    } cases[] = {
        {1, {{99, kMul, 150, 50, 30, 10}, {100, kMul, 200, 50, 30, 10}, {100, kMul, 85, 0, 0, 0}}},
        {2, {{100, kMul, 170, 50, 30, 10}, {100, kMul, 85, 0, 0, 0}, {99, kAdd, 255, 50, 30, 10}}},
        {3,
         {{100, kAlpha, 200, 64, 0, 64},
          {99, kAlpha, 255, 0, 0, 0},
          {99, kAlpha, 255, 0, 0, 0},
          {100, kAlpha, 150, 100, 0, 128},
          {kGlow, kAlpha, 220, 255, 200, 255, 960, 398, 150}}},
        {4, {{100, kAlpha, 85, 255, 255, 255}, {99, kAlpha, 200, 255, 255, 255}}},
        {5,
         {{100, kAlpha, 220, 0, 0, 0},
          {99, kAlpha, 200, 0, 0, 0},
          {kGlow, kAdd, 25, 200, 120, 255, 960, 399, 240},
          {kGlow, kAlpha, 128, 200, 120, 255, 960, 399, 240}}},
        {6,
         {{99, kAlpha, 200, 0, 0, 0},
          {kDown, kMul, 128, 66, 40, 13},
          {kUp, kAlpha, 170, 200, 120, 40},
          {kGlow, kAdd, 25, 200, 120, 40, 960, 399, 240},
          {kGlow, kAlpha, 128, 200, 120, 40, 960, 399, 240}}},
        {7,
         {{100, kAlpha, 128, 0, 0, 0}, {99, kAlpha, 128, 0, 0, 0}, {kGlow, kAlpha, 50, 200, 120, 40, 960, 399, 240}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dungeon);
        // Records are emptied for each case because the next dungeon would otherwise read the
        // previous one's particles, possibly with another record size.
        std::fill(std::begin(d->ambientParticles), std::end(d->ambientParticles), 0);
        Draw(c.dungeon);
        std::vector<Step> got;
        for (const auto& e : plat::GetDrawLog()) {
            const Step look = {e.blendMode, e.blendParam, e.r, e.g, e.b};
            // Builds one step as the picture, the five state values and then any extra numbers, in
            // the same layout as the table, so that whole vectors can be compared.
            const auto add = [&](int picture, Step more) {
                Step step = {picture};
                step.insert(step.end(), look.begin(), look.end());
                step.insert(step.end(), more.begin(), more.end());
                got.push_back(step);
            };
            if (e.image == d->tileImages[99] || e.image == d->tileImages[100]) {
                EXPECT_EQ(e.op, "DrawGraph");
                EXPECT_EQ(Step(e.ints.begin(), e.ints.begin() + 2), (Step{0, 0}));
                add(e.image == d->tileImages[99] ? 99 : 100, {});
            } else if (e.image == up || e.image == down) {
                EXPECT_EQ(e.op, "DrawExtendGraph");
                EXPECT_EQ(Step(e.ints.begin(), e.ints.begin() + 4), (Step{0, 0, 1920, 1080}));
                add(e.image == up ? kUp : kDown, {});
            } else if (e.image == sys->versatileImages[0] && e.op == "DrawRotaGraph" && e.reals[0] >= 10.0) {
                // The glow shares its picture with small particles, so the scale tells them apart:
                // dungeon 3's motes reach at most (180 + 20) / 100 = 2.0, while the glows are 15
                // or 24. Rounding ten times the scale gives an exact integer, 150 or 240, for the
                // table.
                add(kGlow, {e.ints[0], e.ints[1], static_cast<int>(std::lround(e.reals[0] * 10))});
            }
        }
        // Comparing the whole list checks the order and the number of overlays as well as their
        // look, so a missing or additional overlay fails too.
        EXPECT_EQ(got, c.steps);
    }
}

// The dark stretch's two kinds of mote, each spawned when its Rand(99) falls below 15, replayed draw by draw into
// the scene pool (whose own rotation and spin follow).
TEST_F(AmbientEffectsTest, DarkStretchMotesReplayTheirDraws) {
    // The two kinds draw the same sequence of values and differ only in these numbers. A range and
    // its base give Rand(range) + base, so the first kind's speed runs from 100 to 600.
    struct Mote {
        int tint1[3], tint2[3];
        int speedRange, speedBase, scaleRange, scaleBase, additive;
    };
    const Mote kMotes[] = {{{64, 0, 255}, {128, 0, 255}, 500, 100, 2000, 100, 0},
                           {{50, 0, 255}, {75, 0, 255}, 2000, 200, 1000, 50, 1}};
    // Row 120 is the first row of the dark stretch. There the first mote's gate is the frame's
    // first random draw, which the replay below relies on.
    d->y = 120;
    // The first seed whose two gates open (true) or stay shut (false) as asked; an open first gate spends the first
    // mote's draws before the second gate.
    const auto seedFor = [](bool first, bool second) {
        for (uint32_t seed = 1;; ++seed) {
            plat::SeedRand(seed);
            const bool a = plat::Rand(99) < 15;
            if (a != first) continue;
            // These are the draws of one whole first mote, in order. RandomSigned(n) spends a
            // single Rand(2n), hence 71998 for 35999 and 640 for 320. The last two, 35999 and 400,
            // are the pool's own rotation and spin. Leaving one out would put the second gate at
            // the wrong place in the sequence.
            if (a)
                for (int bound : {192000, 108000, 500, 3, 71998, 640, 2000, 3, 9600, 35999, 400})
                    plat::Rand(bound);
            if ((plat::Rand(99) < 15) == second) return seed;
        }
    };
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind);
        // Just one of the two gates opens, so the mote under test lands in scene record 0
        // whichever kind it is.
        const uint32_t seed = seedFor(kind == 0, kind == 1);
        sys->ClearSceneParticles();
        plat::SeedRand(seed);
        Draw(1);
        plat::SeedRand(seed);
        // For the second kind the first gate was shut and cost one draw, which has to be spent
        // before its own gate is replayed.
        if (kind == 1) plat::Rand(99);
        ASSERT_LT(plat::Rand(99), 15);
        const Mote& m = kMotes[kind];
        std::vector<int> expected;
        expected.push_back(plat::Rand(192000));
        expected.push_back(plat::Rand(108000));
        expected.push_back(plat::Rand(m.speedRange) + m.speedBase);
        expected.push_back(plat::Rand(3) + 101);
        expected.push_back(CGameSystem::RandomSigned(35999));
        expected.push_back(CGameSystem::RandomSigned(320));
        expected.push_back(plat::Rand(m.scaleRange) + m.scaleBase);
        expected.push_back(plat::Rand(3) + 102);
        expected.push_back(plat::Rand(9600) + 2400);
        // The stored values equal the drawn ones although alphaStep is -40: drawing the ambient
        // effects only adds the mote to the pool and does not advance it.
        const SystemParticle& p = sys->sceneParticles[0];
        EXPECT_EQ((std::vector<int>{p.x, p.y, p.speed, p.speedDivisor, p.direction, p.directionStep, p.scale,
                                    p.scaleDivisor, p.alpha}),
                  expected);
        EXPECT_EQ((std::vector<int>{p.alphaStep, p.additive, p.haloRed, p.haloGreen, p.haloBlue, p.bodyRed, p.bodyGreen,
                                    p.bodyBlue}),
                  (std::vector<int>{-40, m.additive, m.tint1[0], m.tint1[1], m.tint1[2], m.tint2[0], m.tint2[1],
                                    m.tint2[2]}));
        // An age of 0 in the next record shows that the shut gate added no second mote.
        EXPECT_EQ(sys->sceneParticles[1].age, 0);
    }
}

TEST_F(AmbientEffectsTest, FullRangeWaitsForAFreedRecord) {
    // Dungeon 3 spawns every frame; with every record rising slowly nothing is free.
    for (int i = 0; i < 500; ++i) {
        // Each record starts at alpha 0 and rises by 1 a frame, so none comes near its end during
        // the three frames of this test.
        int* rec = Record(10, i);
        rec[0] = 1;
        rec[1] = 100 * i;
        rec[4] = 1;
        rec[6] = 50;
    }
    Draw(3);
    EXPECT_EQ(Live(10, 500), 500);
    EXPECT_EQ(Record(10, 0)[1], 0);
    EXPECT_EQ(Record(10, 0)[3], 1);
    // A record whose alpha falls below 0 is freed and refilled on the next frame.
    Record(10, 7)[3] = 0;
    // With the falling flag set and a step of 1, alpha goes from 0 to -1 and the record is freed.
    // Spawning comes before this update within a frame, so the gap remains until the next Draw and
    // the live count drops to 499.
    Record(10, 7)[5] = 1;
    Draw(3);
    EXPECT_EQ(Record(10, 7)[0], 0);
    EXPECT_EQ(Live(10, 500), 499);
    Draw(3);
    EXPECT_EQ(Live(10, 500), 500);
    // The new record was born at age 1 and aged once in the same frame. Its step of 10 to 100
    // comes from Rand(90) + 10, which tells it from the old record, whose step was 1.
    EXPECT_EQ(Record(10, 7)[0], 2);
    EXPECT_EQ(Record(10, 7)[4] >= 10 && Record(10, 7)[4] <= 100, true);
}

TEST_F(AmbientEffectsTest, LeafLivesTwoHundredThirtyNineFramesAndFades) {
    // Every other record is taken, so record 0 is the only one drawn and new leaves find no room.
    for (int i = 1; i < 500; ++i) {
        Record(10, i)[0] = 1;
        // Tile 0 keeps these records out of the count below, which looks for the picture of tile
        // 96.
        Record(10, i)[9] = 0;
    }
    int* leaf = Record(10, 0);
    leaf[0] = 1;
    leaf[1] = 50000;
    leaf[2] = 50000;
    leaf[3] = 0;
    leaf[5] = 10;
    leaf[6] = 100;
    leaf[9] = 96;
    // Alpha is ten times the age up to 255, then ten times the frames left before 240: age 25
    // gives 250, age 215 gives (240 - 215) * 10 = 250 and age 239 gives 10. The turn shrinks on
    // every 40th frame to four fifths, truncated: 10, 8, 6, 4, 3, 2. A turnAfter of -1 marks the
    // frame that frees the leaf.
    const struct {
        int age, blend, turnAfter;
    } checks[] = {{1, 10, 10},   {25, 250, 10}, {26, 255, 10}, {39, 255, 10}, {40, 255, 8},  {80, 255, 6},
                  {119, 255, 6}, {120, 255, 4}, {160, 255, 3}, {200, 255, 2}, {215, 250, 2}, {239, 10, -1}};
    // This is the age the leaf will have in the next Draw. It carries on from one check to the
    // next, so the checks must be in ascending order of age.
    int age = 1;
    for (const auto& c : checks) {
        SCOPED_TRACE(c.age);
        // The other records must not age out: keep them young.
        while (age <= c.age) {
            // An aged-out neighbour would free its place, and a new leaf could then appear with
            // tile 96 and spoil the count of one.
            for (int i = 1; i < 500; ++i)
                Record(10, i)[0] = 1;
            Draw(4);
            ++age;
        }
        const auto draws = Ops("DrawRotaGraph", d->tileImages[96]);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].blendParam, c.blend);
        if (c.turnAfter >= 0) {
            EXPECT_EQ(leaf[0], c.age + 1);
            EXPECT_EQ(leaf[5], c.turnAfter);
            // Speed 0: only the rise of one hundredth of a pixel a frame.
            EXPECT_EQ(leaf[2], 50000 - c.age);
        } else {
            EXPECT_EQ(leaf[0], 0);
        }
    }
}

TEST_F(AmbientEffectsTest, DarkStretchHidesTheLightBands) {
    d->dungeonNo = 1;
    // A band partway through its life, 3 frames old with alpha 500 and a step of 20. The same
    // record runs through all the rows below, so the order of the cases matters.
    int* band = Record(10, 0);
    band[0] = 3;
    band[1] = 30000;
    band[2] = -27000;
    band[3] = 500;
    band[4] = 20;
    band[6] = band[7] = 100;
    band[8] = 98;
    band[9] = 110;
    // In the dark rows the band is frozen as well as hidden. Row 119 takes it to age 4 and alpha
    // 520, rows 120 and 149 leave it there, and row 60 resumes with age 5 and alpha 540.
    const struct {
        int row, age, alpha;
        bool drawn, haze;
    } cases[] = {
        {119, 4, 520, true, false}, {120, 4, 520, false, true}, {149, 4, 520, false, true}, {60, 5, 540, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        d->y = c.row;
        Draw(1);
        EXPECT_EQ(!Ops("DrawModiGraph", d->tileImages[98]).empty(), c.drawn);
        EXPECT_EQ(!Ops("DrawModiGraph", sys->versatileImages[1]).empty(), c.haze);
        EXPECT_EQ(band[0], c.age);
        EXPECT_EQ(band[3], c.alpha);
    }
}

// The spawn rules draw their random values one by one in the order below. A frame later the new record holds them,
// aged and moved once, and was drawn where it was born.
TEST_F(AmbientEffectsTest, SpawnsDrawTheirRandomValuesInOrder) {
    // A seed whose first Rand(n) is 0, so that the frame's first spawn goes ahead.
    const auto opening = [](int n) {
        uint32_t seed = 1;
        for (;; ++seed) {
            plat::SeedRand(seed);
            if (plat::Rand(n) == 0) break;
        }
        return seed;
    };
    // Runs one frame of the dungeon from that seed, then replays the seed up to the spawn's first value.
    const auto frame = [&](int dungeon, int gate) {
        // The records are cleared so that the spawn takes record 0. Seeding again after the frame
        // and spending the gate leaves the generator where the spawn began, so the caller's Rand
        // calls must repeat the spawn's draws with the same bounds and in the same order.
        // Reordering the declarations in a block below would change their values.
        std::fill(std::begin(d->ambientParticles), std::end(d->ambientParticles), 0);
        const uint32_t seed = opening(gate);
        plat::SeedRand(seed);
        Draw(dungeon);
        plat::SeedRand(seed);
        plat::Rand(gate);
    };
    const auto point = [](const plat::DrawLogEntry& e) { return std::vector<int>(e.ints.begin(), e.ints.begin() + 2); };
    d->y = 0;

    {
        SCOPED_TRACE("dungeon 1, light band");
        frame(1, 18);
        const int x = (plat::Rand(3200) - 640) * 100;
        const int step = plat::Rand(20) + 10;
        const int xScale = plat::Rand(270) + 30;
        const int yScale = plat::Rand(120) + 15;
        const int* rec = Record(10, 0);
        // The band was born at age 1 with alpha 0, so after one frame int 3 holds exactly one
        // step.
        EXPECT_EQ(std::vector<int>(rec, rec + 10),
                  (std::vector<int>{2, x, -27000, step, step, 0, xScale, yScale, 98, 110}));
    }
    {
        SCOPED_TRACE("dungeon 2, spark of the first kind");
        frame(2, 2);
        const int x = plat::Rand(1920);
        const int y = plat::Rand(270) + 1080;
        int speed = plat::Rand(16000) + 2000;
        const int speedDivisor = plat::Rand(15) + 110;
        const int direction = CGameSystem::RandomSigned(300) - 9000;
        const int rotation = plat::Rand(35999);
        int scale = plat::Rand(2000) + 100;
        const int spin = plat::Rand(400) + 100;
        const int scaleDivisor = plat::Rand(10) + 110;
        const int turn = CGameSystem::RandomSigned(100);
        const int alpha = plat::Rand(300) + 300;
        // The rare tripling is decided after all other values are drawn, and it applies before the
        // first draw and the first slowdown.
        if (plat::Rand(19) == 0) {
            speed *= 3;
            scale *= 3;
        }
        const auto drawn = Ops("DrawRotaGraph", sys->versatileImages[1]);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(point(drawn[0]), (std::vector<int>{x, y}));
        EXPECT_DOUBLE_EQ(drawn[0].reals[0], scale / 1000.0);
        // Ints 1 and 2 are skipped because the position has already moved along the direction; the
        // birth point is checked through the draw call instead. Speed and scale shrink by their
        // divisors: a speed of 11000 with divisor 110 becomes 10000, and a scale of 1100 becomes
        // 1000 - 2 = 998. Directions here are in hundredths of a degree, so -9000 is straight up.
        const int* rec = Record(20, 0);
        EXPECT_EQ(std::vector<int>(rec + 3, rec + 20),
                  (std::vector<int>{speed * 100 / speedDivisor, speedDivisor, direction + turn, rotation + spin,
                                    scale * 100 / scaleDivisor - 2, spin, scaleDivisor, turn, alpha - 20, -20, 255, 0,
                                    255, 255, 0, 255, 1}));
    }
    {
        SCOPED_TRACE("dungeon 4, leaf");
        frame(4, 3);
        // This draw chooses between a leaf falling from above the screen and one rising from
        // below. Each later value costs one draw in either case, but the bounds differ. Directions
        // are in tenths of a degree: 450 to 1350 points downwards, 2250 to 3150 upwards.
        const bool falling = plat::Rand(1) == 0;
        const int x = plat::Rand(3840) - 960;
        const int speed = falling ? plat::Rand(500) + 100 : plat::Rand(166) + 33;
        const int direction = plat::Rand(900) + (falling ? 450 : 2250);
        const int turn = falling ? 12 - plat::Rand(24) : 15 - plat::Rand(30);
        const int scale = plat::Rand(130) + 20;
        const int rotation = plat::Rand(3599);
        const int spin = falling ? 90 - plat::Rand(180) : 45 - plat::Rand(90);
        const int tile = 98 - plat::Rand(4);
        const auto drawn = Ops("DrawRotaGraph", d->tileImages[tile]);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(point(drawn[0]), (std::vector<int>{x, falling ? -108 : 1188}));
        EXPECT_DOUBLE_EQ(drawn[0].reals[0], scale / 100.0);
        const int* rec = Record(10, 0);
        EXPECT_EQ((std::vector<int>{rec[0], rec[3], rec[4], rec[5], rec[6], rec[7], rec[8], rec[9]}),
                  (std::vector<int>{2, speed, direction + turn, turn, scale, rotation + spin, spin, tile}));
    }
    {
        SCOPED_TRACE("dungeon 3, mote");
        std::fill(std::begin(d->ambientParticles), std::end(d->ambientParticles), 0);
        // Dungeon 3 spawns without a gate, so no seed has to be searched for and the first draw is
        // already x.
        plat::SeedRand(3);
        Draw(3);
        plat::SeedRand(3);
        const int x = plat::Rand(2560);
        const int y = plat::Rand(1440);
        const int step = plat::Rand(90) + 10;
        const int scale = plat::Rand(180) + 20;
        const auto drawn = Ops("DrawRotaGraph", sys->versatileImages[0]);
        ASSERT_FALSE(drawn.empty());
        // The large glow uses the same picture and is drawn earlier in the frame, so the mote is
        // the last match and not the first.
        EXPECT_EQ(point(drawn.back()), (std::vector<int>{x, y}));
        EXPECT_DOUBLE_EQ(drawn.back().reals[0], scale / 100.0);
        const int* rec = Record(10, 0);
        EXPECT_EQ(std::vector<int>(rec, rec + 7), (std::vector<int>{2, x * 100, y * 100, step, step, 0, scale}));
    }
    {
        SCOPED_TRACE("dungeon 5, speck");
        // Both of its gates, Rand(1) twice, must open.
        uint32_t seed = 1;
        for (;; ++seed) {
            // The short-circuit does no harm: a seed whose first gate is shut is rejected, and the
            // next one reseeds the generator.
            plat::SeedRand(seed);
            if (plat::Rand(1) == 0 && plat::Rand(1) == 0) break;
        }
        std::fill(std::begin(d->ambientParticles), std::end(d->ambientParticles), 0);
        plat::SeedRand(seed);
        Draw(5);
        plat::SeedRand(seed);
        plat::Rand(1);
        plat::Rand(1);
        const int x = plat::Rand(3840) - 960;
        const int y = plat::Rand(2160) - 540;
        const int speed = plat::Rand(320) + 80;
        const int direction = plat::Rand(3599);
        const int turn = 12 - plat::Rand(24);
        const int scale = plat::Rand(120) + 10;
        const int step = plat::Rand(80) + 20;
        const auto drawn = Ops("DrawRotaGraph", d->tileImages[98]);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(point(drawn[0]), (std::vector<int>{x, y}));
        EXPECT_DOUBLE_EQ(drawn[0].reals[0], scale / 100.0);
        const int* rec = Record(10, 0);
        // Ints 7 and 8 are equal because alpha started at 0 and has gained one step; int 9 is
        // still 0 while it rises.
        EXPECT_EQ(std::vector<int>(rec + 3, rec + 10),
                  (std::vector<int>{speed, direction + turn, turn, scale, step, step, 0}));
    }
    {
        SCOPED_TRACE("dungeon 7, falling streak");
        frame(7, 1);
        const int x = plat::Rand(3840) - 960;
        const int speed = plat::Rand(880) + 440;
        const int direction = plat::Rand(300) + 900;
        // The turn bends the streak towards 1050, the middle of its 900 to 1200 range: a direction
        // of 950 gets 0 to 3 and one of 1100 gets 0 to -3. Dungeon 6 does the same around 2850.
        const int turn = direction < 1050 ? plat::Rand(3) : -plat::Rand(3);
        const int scale = plat::Rand(33) + 6;
        const int alpha = plat::Rand(5000) + 5000;
        const int step = plat::Rand(80) + 20;
        const auto drawn = Ops("DrawRotaGraph", d->tileImages[98]);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(point(drawn[0]), (std::vector<int>{x, -540}));
        EXPECT_DOUBLE_EQ(drawn[0].reals[0], scale / 100.0);
        const int* rec = Record(10, 0);
        EXPECT_EQ((std::vector<int>{rec[0], rec[3], rec[4], rec[5], rec[6], rec[7], rec[8]}),
                  (std::vector<int>{2, speed, direction + turn, turn, scale, alpha - step, step}));
    }
    {
        SCOPED_TRACE("dungeon 6, rising streak");
        frame(6, 1);
        const int x = plat::Rand(3840) - 960;
        const int speed = plat::Rand(880) + 440;
        const int direction = plat::Rand(300) + 2700;
        const int turn = direction < 2850 ? plat::Rand(3) : -plat::Rand(3);
        const int scale = plat::Rand(88) + 6;
        const int alpha = plat::Rand(16000) + 8000;
        const int rotation = plat::Rand(359);
        const int speedDivisor = plat::Rand(26) + 1004;
        const auto drawn = Ops("DrawRotaGraph", d->tileImages[98]);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(point(drawn[0]), (std::vector<int>{x, 1620}));
        EXPECT_DOUBLE_EQ(drawn[0].reals[0], scale / 100.0);
        // The rotation is kept in whole degrees. The factor must have exactly these digits, since
        // EXPECT_DOUBLE_EQ allows only a few units in the last place and a more precise pi/180
        // would fail.
        EXPECT_DOUBLE_EQ(drawn[0].reals[1], rotation * 0.01745329);
        const int* rec = Record(10, 0);
        // Unlike dungeon 7, the alpha drop is a fixed 100 and int 8 holds the rotation. The speed
        // is slowed by a divisor of 1004 to 1030 per thousand.
        EXPECT_EQ((std::vector<int>{rec[0], rec[3], rec[4], rec[5], rec[6], rec[7], rec[8], rec[9]}),
                  (std::vector<int>{2, speed * 1000 / speedDivisor, direction + turn, turn, scale, alpha - 100,
                                    rotation, speedDivisor}));
    }
}

TEST_F(AmbientEffectsTest, LiveRecordsSlideWithTheStep) {
    // Shifts are in hundredths of a pixel, so -600, 300 is 6 pixels left and 3 down per frame.
    // Opposite facings give opposite shifts, and a facing of 5 gives none.
    const struct {
        int dungeon, size, facing, dx, dy;
    } cases[] = {
        {3, 10, FACING_UP, -600, 300},
        {3, 10, FACING_RIGHT, -600, -300},
        {3, 10, FACING_DOWN, 600, -300},
        {3, 10, FACING_LEFT, 600, 300},
        {3, 10, 5, 0, 0},
        {2, 20, FACING_DOWN, 600, -300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dungeon) + " facing " + std::to_string(c.facing));
        std::fill(std::begin(d->ambientParticles), std::end(d->ambientParticles), 0);
        // A still record near its peak (dungeon 3), or a slow spark (dungeon 2) with no speed.
        int* rec = Record(c.size, 0);
        rec[0] = 1;
        rec[1] = 40000;
        rec[2] = 30000;
        if (c.dungeon == 3) {
            rec[3] = 1000;
            rec[4] = 1;
            rec[6] = 50;
        } else {
            // Both divisors are 100, so speed * 100 / 100 changes nothing, whereas the cleared
            // value 0 would divide by zero. The large scale and alpha keep the spark alive for
            // both frames.
            rec[4] = rec[9] = 100;
            rec[7] = 5000;
            rec[11] = 1000;
        }
        d->facing = c.facing;
        // The idle frame shows that the record does not move by itself, so the difference in the
        // stepping frame is the shift alone.
        for (int state : {DUNGEON_IDLE, DUNGEON_STEPPING}) {
            d->state = state;
            const int x0 = rec[1], y0 = rec[2];
            Draw(c.dungeon);
            const bool stepping = state == DUNGEON_STEPPING;
            EXPECT_EQ(rec[1] - x0, stepping ? c.dx : 0);
            EXPECT_EQ(rec[2] - y0, stepping ? c.dy : 0);
        }
    }
}

} // namespace ambient_effects_test
