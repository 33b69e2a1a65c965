// The two system particle pools: spawning into the first free entry, the three-layer draw, advancing and freeing.
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::LoggedOps;

// Checks the scene and overlay pools by spawning entries with fixed arguments, drawing them, and
// reading back the pool fields and the logged draw calls. An entry is live while its age is
// nonzero, and a draw both renders the live entries and advances them one frame, so frame counts
// here are draw counts. Positions, speeds and angles are in hundredths and scales in thousandths:
// the default spawn sits at 960, 540 with scale 1.0. The random generator and the draw log are
// shared platform state, so tests reseed or clear them before comparing.
struct Spawn {
    int x = 96000, y = 54000;
    int halo[3] = {10, 20, 30};
    int body[3] = {40, 50, 60};
    int speed = 0, speedDivisor = 100, direction = 0, directionStep = 0;
    int scale = 1000, scaleDivisor = 100, alpha = 255, alphaStep = 0, additive = 0;
};

class ParticlesTest : public ::testing::Test {
protected:
    // The images go into slots 1 to 3, which the layer test expects for halo, body and core in
    // that order.
    void SetUp() override {
        sys = testsupport::MakeGameSystem();
        for (int i = 1; i <= 3; ++i)
            sys->versatileImages[i] = plat::MakeScreen(16 * i, 16 * i, true);
        plat::SeedRand(7);
    }
    void TearDown() override {
        plat::EnableDrawLog(false);
        for (int i = 1; i <= 3; ++i)
            plat::DeleteImage(sys->versatileImages[i]);
    }

    // Both spawn methods share one signature, so a member pointer picks the pool. The result is
    // the index of the entry used, or -1 when the pool is full.
    int SpawnInto(bool overlay, const Spawn& s) {
        auto fn = overlay ? &CGameSystem::SpawnOverlayParticle : &CGameSystem::SpawnSceneParticle;
        return (sys.get()->*fn)(s.x, s.y, s.halo[0], s.halo[1], s.halo[2], s.body[0], s.body[1], s.body[2], s.speed,
                                s.speedDivisor, s.direction, s.directionStep, s.scale, s.scaleDivisor, s.alpha,
                                s.alphaStep, s.additive);
    }
    int SpawnScene(const Spawn& s) { return SpawnInto(false, s); }
    // Draws the scene pool n times; the number of draws after which entry 0 was freed, or 0 if it still lives.
    int DrawUntilFreed(int n) {
        // Only entry 0 is watched, so the particle under test must have been spawned into an empty
        // pool.
        for (int i = 1; i <= n; ++i) {
            sys->DrawSceneParticles(50, 50);
            if (sys->sceneParticles[0].age == 0) return i;
        }
        return 0;
    }

    std::unique_ptr<CGameSystem> sys;
};

TEST_F(ParticlesTest, SpawnTakesFirstFreeEntryAndDropsWhenFull) {
    for (bool overlay : {true, false}) {
        SCOPED_TRACE(overlay ? "overlay" : "scene");
        SystemParticle* pool = overlay ? sys->overlayParticles : sys->sceneParticles;
        // The overlay count is used for both pools, so this also requires the scene pool to hold
        // the same number: the next spawn after the loop has to fail.
        for (int i = 0; i < CGameSystem::OVERLAY_PARTICLE_COUNT; ++i)
            ASSERT_EQ(SpawnInto(overlay, Spawn{}), i);

        SystemParticle before[CGameSystem::OVERLAY_PARTICLE_COUNT];
        std::memcpy(before, pool, sizeof(before));
        plat::SeedRand(99);
        EXPECT_EQ(SpawnInto(overlay, Spawn{}), -1);
        EXPECT_EQ(std::memcmp(before, pool, sizeof(before)), 0);
        // A dropped spawn draws no random numbers.
        const int next = plat::Rand(1000000);
        // Seeding with 99 again must give the same first number as the draw made after the failed
        // spawn; had that spawn drawn a rotation, the two would be out of step.
        plat::SeedRand(99);
        EXPECT_EQ(plat::Rand(1000000), next);

        pool[137].age = 0;
        EXPECT_EQ(SpawnInto(overlay, Spawn{}), 137);
    }
}

TEST_F(ParticlesTest, SpawnStoresArgumentsAndDrawsRotationThenRotationStep) {
    // Replays the generator to predict the spawn. Bounds are inclusive, so the rotation lies in
    // 0..35999 and the step in 100..500; swapping the two draws would give other values from the
    // same seed.
    plat::SeedRand(5);
    const int rotation = plat::Rand(35999);
    const int rotationStep = 100 + plat::Rand(400);
    plat::SeedRand(5);
    Spawn s;
    // Every argument has a different value, so two swapped ones show up. The alpha of 600 must be
    // stored uncut.
    s.speed = 321, s.speedDivisor = 115, s.direction = 4500, s.directionStep = -7;
    s.scale = 800, s.scaleDivisor = 103, s.alpha = 600, s.alphaStep = -9, s.additive = 1;
    ASSERT_EQ(SpawnScene(s), 0);

    const SystemParticle& p = sys->sceneParticles[0];
    EXPECT_EQ(p.age, 1);
    EXPECT_EQ(p.rotation, rotation);
    EXPECT_EQ(p.rotationStep, rotationStep);
    const int got[] = {p.x,        p.y,         p.haloRed,      p.haloGreen, p.haloBlue,      p.bodyRed, p.bodyGreen,
                       p.bodyBlue, p.speed,     p.speedDivisor, p.direction, p.directionStep, p.scale,   p.scaleDivisor,
                       p.alpha,    p.alphaStep, p.additive};
    const int want[] = {96000, 54000, 10, 20, 30, 40, 50, 60, 321, 115, 4500, -7, 800, 103, 600, -9, 1};
    for (size_t i = 0; i < std::size(want); ++i)
        EXPECT_EQ(got[i], want[i]) << "argument " << i;
}

struct LayerCase {
    const char* name;
    int additive, haloAlphaPercent, haloScalePercent;
    int haloMode, haloParam;
    double haloScale;
};

class ParticleLayersTest : public ParticlesTest, public ::testing::WithParamInterface<LayerCase> {};

// Halo, body and core of one particle: images, blend, multipliers, position and scales.
TEST_P(ParticleLayersTest, DrawsHaloBodyCoreThenRestoresState) {
    const LayerCase& c = GetParam();
    sys->shakeX = 4;
    sys->shakeY = -6;
    Spawn s;
    s.x = -150; // the centre truncates toward zero: -1, not -2
    s.y = 54099;
    s.scale = 800;
    s.alpha = 200;
    s.additive = c.additive;
    ASSERT_EQ(SpawnScene(s), 0);
    const double angle = sys->sceneParticles[0].rotation * 0.0001745329;
    // These values differ from the defaults checked at the end, so a draw that left the state
    // alone would fail there.
    plat::SetDrawBlendMode(plat::kBlendAlpha, 77);
    plat::SetDrawBright(1, 2, 3);

    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    sys->DrawSceneParticles(c.haloAlphaPercent, c.haloScalePercent);
    const auto ops = LoggedOps("DrawRotaGraph");
    ASSERT_EQ(ops.size(), 3u);

    // The halo and body follow the additive flag; the core is expected to add in plain white
    // whatever the flag and colours are.
    const int bodyMode = c.additive == 1 ? plat::kBlendAdd : plat::kBlendAlpha;
    const struct {
        int image, mode, param, r, g, b;
        double scale;
    } want[3] = {{sys->versatileImages[1], c.haloMode, c.haloParam, 10, 20, 30, c.haloScale},
                 {sys->versatileImages[2], bodyMode, 200, 40, 50, 60, 0.8},
                 {sys->versatileImages[3], plat::kBlendAdd, 200, 255, 255, 255, 0.8}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& e = ops[i];
        EXPECT_EQ(e.image, want[i].image);
        EXPECT_EQ(e.blendMode, want[i].mode);
        EXPECT_EQ(e.blendParam, want[i].param);
        EXPECT_EQ((std::vector<int>{e.r, e.g, e.b}), (std::vector<int>{want[i].r, want[i].g, want[i].b}));
        // Shake is added in whole pixels after the division by 100: -150 gives -1, then 3, and
        // 54099 gives 540, then 534.
        EXPECT_EQ(e.ints, (std::vector<int>{-1 + 4, 540 - 6, 1, 0}));
        ASSERT_EQ(e.reals.size(), 2u);
        EXPECT_DOUBLE_EQ(e.reals[0], want[i].scale);
        EXPECT_DOUBLE_EQ(e.reals[1], angle);
    }
    int mode = -1, param = -1, r = 0, g = 0, b = 0;
    plat::GetDrawBlendMode(&mode, &param);
    plat::GetDrawBright(&r, &g, &b);
    EXPECT_EQ(mode, plat::kBlendNone);
    EXPECT_EQ(param, 255);
    EXPECT_EQ(r + g + b, 3 * 255);
}

// The halo alpha is 200 divided by the truncated ratio, so 50 percent gives 200 / 2 = 100 and 30
// percent gives 200 / 3 = 66. The halo scale divides 0.8 by the real ratio, giving 0.4 and 0.24.
const LayerCase kLayerCases[] = {
    {"AlphaBlendHalfHalo", 0, 50, 50, plat::kBlendAlpha, 100, 0.4},
    {"AdditiveHalfHalo", 1, 50, 50, plat::kBlendAdd, 100, 0.4},
    // Only 1 counts as additive.
    {"FlagTwoIsAlpha", 2, 50, 50, plat::kBlendAlpha, 100, 0.4},
    // 100 / 30 truncates to 3 before dividing the alpha; the scale keeps the real ratio.
    {"ThirtyPercent", 0, 30, 30, plat::kBlendAlpha, 66, 800 / ((100.0 / 30) * 1000)},
    {"PercentAbove100ActsAs100", 0, 250, 400, plat::kBlendAlpha, 200, 0.8},
};
INSTANTIATE_TEST_SUITE_P(Layers, ParticleLayersTest, ::testing::ValuesIn(kLayerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A draw sets scale to scale * 100 / scaleDivisor - 2 and adds alphaStep to alpha, then frees the
// entry once scale is below 10 or alpha is below 0. Fading from 2000 by 100 reaches 0 after 20
// draws, which still counts as live, so the 21st frees it.
TEST_F(ParticlesTest, LifetimeEndsByShrinkingOrFading) {
    struct Case {
        const char* name;
        int scale, scaleDivisor, alpha, alphaStep;
        int freedAfter;
    } cases[] = {
        {"Shrinks2PerFrame", 400, 100, 255, 0, 196}, // 400 - 2 x 196 = 8 < 10
        {"FadesBelowZero", 100000, 100, 2000, -100, 21},
        {"DivisorShrinksFaster", 1000, 200, 255, 0, 7}, // 498, 247, 121, 58, 27, 11, 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys->ClearSceneParticles();
        Spawn s;
        s.scale = c.scale, s.scaleDivisor = c.scaleDivisor, s.alpha = c.alpha, s.alphaStep = c.alphaStep;
        ASSERT_EQ(SpawnScene(s), 0);
        EXPECT_EQ(DrawUntilFreed(1000), c.freedAfter);
    }
}

TEST_F(ParticlesTest, AlphaAbove255HoldsFullStrengthUntilItFalls) {
    Spawn s;
    s.scale = 100000;
    s.alpha = 2000;
    s.alphaStep = -100;
    ASSERT_EQ(SpawnScene(s), 0);
    plat::EnableDrawLog(true);
    for (int frame = 0; frame < 21; ++frame) {
        plat::ClearDrawLog();
        sys->DrawSceneParticles(50, 50);
        const auto ops = LoggedOps("DrawRotaGraph");
        ASSERT_EQ(ops.size(), 3u) << "frame " << frame;
        const int alpha = 2000 - 100 * frame;
        EXPECT_EQ(ops[1].blendParam, std::min(alpha, 255)) << "frame " << frame;
        // The halo alpha is halved first and limited afterwards: at frame 16 the alpha of 400
        // gives the body 255 and the halo 200.
        EXPECT_EQ(ops[0].blendParam, std::min(alpha / 2, 255)) << "frame " << frame;
    }
    EXPECT_EQ(sys->sceneParticles[0].age, 0);
    plat::ClearDrawLog();
    sys->DrawSceneParticles(50, 50);
    EXPECT_TRUE(LoggedOps("DrawRotaGraph").empty());
}

TEST_F(ParticlesTest, MotionIsStraightOrTurnsByDirectionStep) {
    Spawn straight;
    straight.x = 1000, straight.y = 2000, straight.speed = 1000, straight.direction = 9000;
    Spawn turning = straight;
    turning.direction = 0;
    turning.directionStep = 100;
    Spawn slowing = straight;
    slowing.speedDivisor = 125;
    ASSERT_EQ(SpawnScene(straight), 0);
    ASSERT_EQ(SpawnScene(turning), 1);
    ASSERT_EQ(SpawnScene(slowing), 2);

    for (int i = 0; i < 5; ++i)
        sys->DrawSceneParticles(50, 50);
    const SystemParticle* p = sys->sceneParticles;
    // 90.00 degrees with the rounded constant: cos gives a hair above 0, sin a hair below 1.
    EXPECT_EQ(p[0].x, 1000);
    EXPECT_EQ(p[0].y, 2000 + 5 * 999);
    EXPECT_EQ(p[0].speed, 1000);
    EXPECT_EQ(p[1].direction, 500);
    // Headings 0, 1, 2, 3, 4 degrees.
    int x = 1000, y = 2000;
    // The move uses the heading before directionStep is added, so the first step goes along 0
    // degrees and the stored 500 is the heading for a sixth draw.
    for (int k = 0; k < 5; ++k) {
        x += static_cast<int>(1000 * std::cos(k * 100 * 0.0001745329));
        y += static_cast<int>(1000 * std::sin(k * 100 * 0.0001745329));
    }
    EXPECT_EQ(p[1].x, x);
    EXPECT_EQ(p[1].y, y);
    EXPECT_EQ(p[1].x, 1000 + 1000 + 999 + 999 + 998 + 997);
    EXPECT_EQ(p[2].speed, 327); // 1000, 800, 640, 512, 409, 327
    // Speed becomes speed * 100 / 125, truncated, after the move, so the first step still uses
    // 1000 and the final 327 has not moved anything yet.
    EXPECT_EQ(p[2].y, 2000 + 999 + 799 + 639 + 511 + 408);
}

TEST_F(ParticlesTest, ClearAndTintTouchOnlyTheirPool) {
    Spawn s;
    ASSERT_EQ(SpawnInto(true, s), 0);
    ASSERT_EQ(SpawnInto(false, s), 0);
    ASSERT_EQ(SpawnInto(false, s), 1);
    sys->sceneParticles[1].age = 0; // a freed entry keeps its old fields but is not live

    sys->TintSceneParticles(1, 2, 3, 4, 5, 6);
    const SystemParticle& live = sys->sceneParticles[0];
    EXPECT_EQ(
        (std::vector<int>{live.haloRed, live.haloGreen, live.haloBlue, live.bodyRed, live.bodyGreen, live.bodyBlue}),
        (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(sys->sceneParticles[1].haloRed, 10);
    EXPECT_EQ(sys->overlayParticles[0].haloRed, 10);

    sys->ClearSceneParticles();
    EXPECT_EQ(sys->overlayParticles[0].age, 1);
    const SystemParticle zero{};
    // Clearing zeroes whole entries, including the stale fields of one that was already free,
    // whereas freeing by a draw leaves the other fields in place.
    EXPECT_EQ(std::memcmp(&sys->sceneParticles[0], &zero, sizeof(zero)), 0);
    EXPECT_EQ(std::memcmp(&sys->sceneParticles[1], &zero, sizeof(zero)), 0);
    ASSERT_EQ(SpawnInto(false, s), 0);
    sys->ClearOverlayParticles();
    EXPECT_EQ(sys->sceneParticles[0].age, 1);
    EXPECT_EQ(sys->overlayParticles[0].age, 0);

    // Drawing one pool leaves the other frozen.
    sys->DrawOverlayParticles(50, 50);
    EXPECT_EQ(sys->sceneParticles[0].age, 1);
}

// Values no caller passes must still advance without overflow (the sanitizer build aborts on any).
TEST_F(ParticlesTest, ExtremeValuesStayDefined) {
    Spawn grow;
    grow.x = INT_MAX - 5, grow.y = INT_MIN + 5, grow.speed = INT_MAX, grow.speedDivisor = 1;
    grow.direction = INT_MAX - 1, grow.directionStep = INT_MAX;
    grow.scale = INT_MAX / 2, grow.scaleDivisor = 1, grow.alpha = INT_MAX, grow.alphaStep = INT_MAX;
    Spawn zeroDivisors;
    zeroDivisors.speed = 500, zeroDivisors.speedDivisor = 0, zeroDivisors.scale = 40, zeroDivisors.scaleDivisor = 0;
    ASSERT_EQ(SpawnScene(grow), 0);
    ASSERT_EQ(SpawnScene(zeroDivisors), 1);
    sys->sceneParticles[0].rotationStep = INT_MAX;

    for (int i = 0; i < 50; ++i)
        sys->DrawSceneParticles(50, 50);
    EXPECT_GE(sys->sceneParticles[0].age, 1);
    // INT_MAX / 2 times 100 with divisor 1 is held at INT_MAX, then loses 2. The next draw hits
    // the same limit, so the value stays there.
    EXPECT_EQ(sys->sceneParticles[0].scale, INT_MAX - 2);
    // A zero divisor acts as 100: constant speed, shrinking by 2 a frame until freed.
    EXPECT_EQ(sys->sceneParticles[1].age, 0);
    // From 40 the scale falls to 8 on the 16th draw, well within the 50, and the speed can still
    // be read from the freed entry.
    EXPECT_EQ(sys->sceneParticles[1].speed, 500);
    // Halo percentages of 0 or less hide the halo rather than divide by zero.
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    sys->DrawSceneParticles(0, -5);
    const auto ops = LoggedOps("DrawRotaGraph");
    // All three calls come from entry 0, as entry 1 is already free: a hidden halo is still drawn,
    // with alpha 0 and scale 0.
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].blendParam, 0);
    EXPECT_EQ(ops[0].reals[0], 0.0);
}

} // namespace
