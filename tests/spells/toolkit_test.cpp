// The animation toolkit: anchor positions, screen dim, hit stops and the four particle kinds, including the
// saturation of records that live for as long as the battle keeps animating.
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/SpellToolkit.h"
#include "spells/TrailDivisors.h"
#include "tests/spells/SpellFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

namespace {

using spelltest::SpellWorldTest;

// One random draw of a spawned record: the field it fills, the draw's bound, and how the field comes of the draw's
// result r: base + r x scale, or base - r for a signed draw (RandomSigned(n) is n - R(2n)).
struct FieldDraw {
    // A signed draw with bound 192000 and base 192000 that returns 42000 must leave 150000 in the
    // field. A plain draw with bound 1920, base 0 and scale 100 that returns 7 must leave 700.
    int field, bound;
    int64_t base;
    bool signedDraw = false;
    int64_t scale = 1;
};

// The record's drawn fields against the random log, draw by draw in order.
void ExpectFieldDraws(const SpellInt* r, const std::vector<plat::RandDraw>& log, std::span<const FieldDraw> draws) {
    // The counts have to agree before the loop, which indexes the log by the expected draws.
    // ASSERT_EQ returns from this helper only, so the calling test goes on after a mismatch found
    // here.
    ASSERT_EQ(log.size(), draws.size());
    for (size_t k = 0; k < draws.size(); ++k) {
        const FieldDraw& d = draws[k];
        SCOPED_TRACE(testing::Message() << "draw " << k << ", field " << d.field);
        // The bound is compared as well as the value, because a draw with a wrong bound would
        // still agree with the field made from its own result.
        EXPECT_EQ(log[k].bound, d.bound);
        EXPECT_EQ(r[d.field], d.signedDraw ? d.base - log[k].result : d.base + log[k].result * d.scale);
    }
}

// Adds to the spell world one spell with images in its first twelve slots, and switches rastering
// off. The tests then read what was drawn from the draw log, where the image handle tells which
// part of an effect an entry belongs to.
class ToolkitTest : public SpellWorldTest {
protected:
    void SetUp() override {
        SpellWorldTest::SetUp();
        plat::SetNoRaster(true);
        spell = &Make(40);
        for (int i = 0; i < 12; ++i)
            spell->images[i] = MakeImage();
    }
    void TearDown() override {
        // The slots are emptied before the base class tears down, so the spell no longer holds
        // handles that are released there.
        for (int& image : spell->images)
            image = 0; // the fixture releases them
        plat::SetNoRaster(false);
        SpellWorldTest::TearDown();
    }
    // Draws of an op with one image since the last ClearDrawLog.
    std::vector<plat::DrawLogEntry> DrawsOf(const char* op, int image) const {
        // The matching entries are copied in log order, so the result stays valid after a later
        // ClearDrawLog.
        std::vector<plat::DrawLogEntry> out;
        for (const plat::DrawLogEntry& e : testsupport::LoggedOps(op))
            if (e.image == image) out.push_back(e);
        return out;
    }
    // Spawns into records 0 to 9 at 1000 by 500 pixels, given in hundredths, and returns the index
    // or -1 when the ten are taken. A divisor of 100 keeps its value as it is, so with the
    // defaults the glow stands still, keeps its alpha and loses 2 of its scale per update. A test
    // passes just the values it is about.
    int Spawn(int scale = 1000, int scaleDivisor = 100, int alpha = 255, int alphaStep = 0, int speed = 0,
              int speedDivisor = 100, int direction = 0) {
        return spell->SpawnParticle(0, 10, 100000, 50000, speed, speedDivisor, direction, 0, 0, 0, scale, scaleDivisor,
                                    alpha, alphaStep, 0);
    }
    // Updates of a record until it is freed (at most `limit`).
    int UpdatesUntilFreed(int index, int limit) {
        // The count includes the update that frees the record. The range of one record keeps its
        // neighbours from being updated along with it.
        for (int n = 1; n <= limit; ++n) {
            spell->UpdateGlowParticles(index, index + 1, 100, 100);
            if (spell->Particle(index)[PARTICLE_AGE] == 0) return n;
        }
        return -1;
    }

    // Borrowed from Make, which returns a reference; nothing in this class deletes it.
    CSpell* spell = nullptr;
};

// ---- Positions and screen effects

TEST_F(ToolkitTest, AnchorPositionsBySlot) {
    // The third number is the image height. Heights 300 and 305 both put the centre 120 above the
    // enemy's y, so a part of a step is truncated, while 400 puts it 160 above.
    Put(12, 101, 300);
    Put(13, 102, 305);
    Put(14, 103, 400, UNIT_CLASS_BOSS);
    struct Case {
        int slot, x, y, centerY;
    };
    // The x values of slots 0 to 3 fit a step of 450 from 300, and those of slots 4 to 11 a step
    // of 164 from 580: slot 11 is at 580 + 7 x 164 = 1728. Slots 12 to 16 have separate places,
    // and a slot outside 0 to 16 gives 0 for every coordinate.
    const Case cases[] = {
        {0, 300, 940, 880},   {1, 750, 940, 880},   {3, 1650, 940, 880}, {4, 580, 607, 547},
        {11, 1728, 607, 547}, {12, 396, 760, 640},  {13, 696, 600, 480}, {14, 956, 760, 600},
        {15, 1216, 600, 600}, {16, 1516, 760, 760}, {-1, 0, 0, 0},       {17, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(spell->UnitX(c.slot), c.x);
        EXPECT_EQ(spell->UnitCenterX(c.slot), c.x);
        EXPECT_EQ(spell->UnitY(c.slot), c.y);
        EXPECT_EQ(spell->UnitCenterY(c.slot), c.centerY); // an empty enemy slot counts as height 0
    }
    struct Target {
        int slot, baseY, centerY;
    };
    const Target targets[] = {{2, 880, 880},  {7, 547, 547}, {12, 594, 640}, {14, 594, 520},
                              {15, 594, 600}, {-1, 0, 0},    {40, 0, 0}};
    for (const Target& t : targets) {
        SCOPED_TRACE(t.slot);
        // The Target functions take their slot from the battle, so changing this one field moves
        // all four results.
        battle->targetSlot = t.slot;
        EXPECT_EQ(spell->TargetBaseY(), t.baseY);
        EXPECT_EQ(spell->TargetCenterY(), t.centerY); // a boss ignores its image height
        EXPECT_EQ(spell->TargetX(), spell->UnitX(t.slot));
        EXPECT_EQ(spell->TargetY(), spell->UnitY(t.slot));
    }
    EXPECT_EQ(spell->ScreenCenterX(), 960);
}

TEST_F(ToolkitTest, UnitLookupsGiveNullWithoutABattleASlotOrAUnit) {
    // The slots are emptied first; otherwise slots 0 and 12 could hold a unit of the fixture and
    // would not be known to give null.
    for (auto& unit : battle->units)
        unit.reset();
    const CUnit* front = Put(2, 1);
    const CUnit* enemy = Put(16, 101);
    struct Case {
        int slot;
        const CUnit* unit;
    };
    const Case cases[] = {{2, front},    {16, enemy},   {0, nullptr},       {12, nullptr},
                          {-1, nullptr}, {17, nullptr}, {INT_MIN, nullptr}, {INT_MAX, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(spell->UnitAt(c.slot), c.unit);
        battle->actorSlot = c.slot;
        EXPECT_EQ(spell->ActorUnit(), c.unit);
    }
    battle->actorSlot = 2;
    // Without a battle both lookups give null for a slot that had a unit a moment ago. The pointer
    // is put back at the end, before the fixture tears down.
    spell->battle = nullptr;
    EXPECT_EQ(spell->UnitAt(2), nullptr);
    EXPECT_EQ(spell->ActorUnit(), nullptr);
    spell->battle = battle;
}

TEST_F(ToolkitTest, ScreenDimOpacityByFrame) {
    struct Case {
        int frame, length, alpha, opacity;
    };
    // The dim moves in steps of a tenth of its alpha, truncated. With 220 the step is 22: frame 5
    // gives 110, and frame 55 of 60, five steps into the last ten frames, gives 220 - 110. With
    // 215 the step is 21, so ten steps take off 210 and frame 40 of 40 still shows 5. A frame
    // before 0 is expected at 255, and the extreme frames must reach their end value without
    // wrapping round.
    const Case cases[] = {
        {0, 60, 220, 0},    {5, 60, 220, 110}, {9, 60, 220, 198},  {10, 60, 220, 220},    {49, 60, 220, 220},
        {55, 60, 220, 110}, {60, 60, 220, 0},  {70, 60, 220, 0},   {40, 40, 215, 5},      {41, 40, 215, 0},
        {5, 15, 200, 100},  {12, 15, 200, 60}, {-3, 60, 220, 255}, {INT_MAX, 60, 220, 0}, {INT_MIN, INT_MAX, 220, 255},
    };
    for (const Case& c : cases) {
        plat::ClearDrawLog();
        spell->DrawScreenDim(c.frame, c.length, c.alpha);
        const auto boxes = testsupport::LoggedOps("DrawBox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].blendMode, plat::kBlendAlpha);
        EXPECT_EQ(boxes[0].blendParam, c.opacity) << c.frame << " " << c.length << " " << c.alpha;
        // One filled box in colour 0 over the whole screen of 1920 by 1080 pixels.
        EXPECT_EQ(boxes[0].ints, (std::vector<int>{0, 0, 1920, 1080, 0, 1}));
        int mode = 0, param = 0;
        // The call has to leave blending off and the parameter at 255, or whatever is drawn next
        // would be dimmed too.
        plat::GetDrawBlendMode(&mode, &param);
        EXPECT_EQ(mode, plat::kBlendNone);
        EXPECT_EQ(param, 255);
    }
}

TEST_F(ToolkitTest, HitStopWaitsOnlyInsideItsWindow) {
    struct Case {
        int frame, skip, waits;
    };
    // Both ends belong to the window: frames 16 and 20 wait, 15 and 21 do not. Inside the window
    // the skip flag alone suppresses the wait.
    const Case cases[] = {{15, 0, 0}, {16, 0, 1}, {20, 0, 1}, {21, 0, 0}, {18, 1, 0}};
    for (const Case& c : cases) {
        system->skipHitStop = c.skip;
        // The counters run on from one call to the next, so the test compares the difference
        // across this call.
        const plat::Stats before = plat::GetStats();
        spell->HitStop(c.frame, 16, 20, 35);
        const plat::Stats after = plat::GetStats();
        EXPECT_EQ(after.waitCalls - before.waitCalls, c.waits) << c.frame;
        EXPECT_EQ(after.waitMsTotal - before.waitMsTotal, 35 * c.waits);
    }
}

// ---- Glows

TEST_F(ToolkitTest, GlowDeathByScaleAndByAlpha) {
    // Scale 1000 loses 2 per update: freed on the update that takes it below 10.
    ASSERT_EQ(Spawn(1000, 100, 255, 0), 0);
    // After 495 updates the scale is 1000 - 990 = 10, which still lives; the 496th takes it to 8.
    EXPECT_EQ(UpdatesUntilFreed(0, 1000), 496);
    // Alpha 255 falling by 10 is drawn 26 times, 255 down to 5.
    ASSERT_EQ(Spawn(100000, 100, 255, -10), 0);
    plat::ClearDrawLog();
    EXPECT_EQ(UpdatesUntilFreed(0, 1000), 26);
    const auto cores = DrawsOf("DrawRotaGraph", spell->images[1]);
    ASSERT_EQ(cores.size(), 26u);
    EXPECT_EQ(cores.front().blendParam, 255);
    EXPECT_EQ(cores.back().blendParam, 5);
}

TEST_F(ToolkitTest, GlowMotionTruncatesEachStep) {
    struct Case {
        int speed, speedDivisor, direction, dx, dy, nextSpeed;
    };
    // Directions are in hundredths of a degree. The factor that turns them into radians is cut off
    // slightly short, so a quarter or half turn gives a sine or cosine just under 1 and 500
    // truncates to 499. The next speed is speed x 100 / divisor: 125 slows 500 to 400, 80 raises
    // it to 625.
    const Case cases[] = {
        {500, 100, 0, 500, 0, 500},
        {500, 100, 9000, 0, 499, 500},
        {500, 125, 18000, -499, 0, 400},
        {500, 80, -9000, 0, -499, 625},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        const int i = Spawn(100000, 100, 255, 0, c.speed, c.speedDivisor, c.direction);
        ASSERT_GE(i, 0);
        spell->UpdateGlowParticles(i, i + 1, 100, 100);
        const SpellInt* p = spell->Particle(i);
        EXPECT_EQ(p[PARTICLE_X], 100000 + c.dx);
        EXPECT_EQ(p[PARTICLE_Y], 50000 + c.dy);
        EXPECT_EQ(p[3], c.nextSpeed);
        EXPECT_EQ(p[PARTICLE_AGE], 2);
        spell->Particle(i)[PARTICLE_AGE] = 0;
    }
}

TEST_F(ToolkitTest, HaloShareOfAlphaAndScale) {
    struct Case {
        int haloAlpha, haloScale, haloParam;
        double haloScaleValue;
    };
    // The halo's alpha follows a whole-number quotient and not the exact percentage: 100 / 33 is
    // 3, and 255 / 3 is 85. From 51 on the quotient is 1 or less and the halo gets the full 255. A
    // share of 0 or below gives 0. The scale share is a plain percentage, so 50 halves the scale
    // of 1.0.
    const Case cases[] = {{33, 100, 85, 1.0},   {50, 50, 127, 0.5}, {51, 100, 255, 1.0}, {100, 100, 255, 1.0},
                          {150, 150, 255, 1.0}, {10, 100, 25, 1.0}, {0, 0, 0, 0.0},      {-5, 100, 0, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.haloAlpha);
        ASSERT_EQ(Spawn(1000, 100, 255, 0), 0);
        plat::ClearDrawLog();
        spell->UpdateGlowParticles(0, 10, c.haloAlpha, c.haloScale);
        const auto halo = DrawsOf("DrawRotaGraph", spell->images[0]);
        ASSERT_EQ(halo.size(), 1u);
        EXPECT_EQ(halo[0].blendMode, plat::kBlendAdd);
        EXPECT_EQ(halo[0].blendParam, c.haloParam);
        EXPECT_NEAR(halo[0].reals[0], c.haloScaleValue, 1e-12);
        ASSERT_EQ(DrawsOf("DrawRotaGraph", spell->images[2]).size(), 1u);
        // Freed by hand, so that the next case finds record 0 free and its Spawn returns 0 again.
        spell->Particle(0)[PARTICLE_AGE] = 0;
    }
}

TEST_F(ToolkitTest, GlowVariantsAndFullRanges) {
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(Spawn(), i);
    EXPECT_EQ(Spawn(), -1); // full: nothing written
    spell->Particle(3)[PARTICLE_AGE] = 0;
    EXPECT_EQ(Spawn(), 3);

    // Alpha blending with an unrotated halo; the cores still turn.
    spell->Particle(0)[6] = 9000;
    plat::ClearDrawLog();
    spell->UpdateGlowParticlesAlpha(0, 1, 100, 100);
    const auto halo = DrawsOf("DrawRotaGraph", spell->images[0]);
    ASSERT_EQ(halo.size(), 1u);
    EXPECT_EQ(halo[0].blendMode, plat::kBlendAlpha);
    EXPECT_EQ(halo[0].reals[1], 0.0);
    EXPECT_NEAR(DrawsOf("DrawRotaGraph", spell->images[1])[0].reals[1], 9000 * 0.0001745329, 1e-12);

    // One record at a time: -1 for a free record, 0 for a live one (also when it dies), no blend reset.
    spell->Particle(20)[PARTICLE_AGE] = 0;
    plat::ClearDrawLog();
    EXPECT_EQ(spell->UpdateGlowParticle(20, 100, 100), -1);
    EXPECT_EQ(spell->UpdateGlowParticle(-1, 100, 100), -1);
    EXPECT_TRUE(plat::GetDrawLog().empty());
    // A scale of 11 loses 2 and becomes 9, under the limit of 10.
    spell->Particle(1)[7] = 11; // dies in this update
    EXPECT_EQ(spell->UpdateGlowParticle(1, 100, 100), 0);
    EXPECT_EQ(spell->Particle(1)[PARTICLE_AGE], 0);
    int mode = 0, param = 0;
    plat::GetDrawBlendMode(&mode, &param);
    // The mode of the last draw is still set here, so a caller that updates records one at a time
    // has to restore the blend mode afterwards.
    EXPECT_EQ(mode, plat::kBlendAdd);
}

// ---- Glows the animations spawn over the screen

TEST_F(ToolkitTest, ScreenWideGlowsDrawTheirNumbersInFieldOrder) {
    struct Fixed {
        int field;
        int64_t value;
    };
    // spawn is a plain function pointer, so the lambdas below capture nothing and get the spell
    // and the range as arguments. The draws stand in the order in which the random numbers are
    // taken, which need not include each field; those set without a draw are listed in fixed.
    struct Case {
        const char* name;
        int (*spawn)(CSpell&, int first, int end);
        std::vector<FieldDraw> draws;
        std::vector<Fixed> fixed;
    };
    using namespace glow;
    // Places are in hundredths of a pixel. The screen glow draws its x from 192000 directly, while
    // the glitter draws a whole pixel up to 1920 and multiplies by 100. A rising spark's direction
    // is -8500 - R(1000), up to five degrees either side of straight up, and it starts at y 1188,
    // below the 1080 of the screen.
    const Case cases[] = {
        {"screen glow",
         [](CSpell& s, int first, int end) { return SpawnScreenGlow(s, first, end, 7, 43200); },
         {{PARTICLE_X, 192000, 192000, true},
          {PARTICLE_Y, 108000, 43200 + 54000, true},
          {kSpeed, 2500, 500},
          {kSpeedDivisor, 10, 110},
          {kDirection, 71998, 35999, true},
          {kDirectionStep, 200, 100, true},
          {kRotation, 35999, 0},
          {kRotationStep, 400, 100},
          {kScale, 500, 10},
          {kScaleDivisor, 8, 104}},
         {{kAlpha, 3000}, {kAlphaStep, -100}, {kImage, 7}}},
        {"screen glitter",
         [](CSpell& s, int first, int end) { return SpawnScreenGlitter(s, first, end, 4, 2000, -100); },
         {{PARTICLE_X, 1920, 0, false, 100},
          {PARTICLE_Y, 1080, 0, false, 100},
          {kSpeed, 800, 100},
          {kSpeedDivisor, 3, 105},
          {kDirection, 35999, 0},
          {kDirectionStep, 400, 200, true},
          {kRotation, 35999, 0},
          {kRotationStep, 400, 100},
          {kScale, 2000, 100},
          {kScaleDivisor, 4, 104}},
         {{kAlpha, 2000}, {kAlphaStep, -100}, {kImage, 4}}},
        {"rising spark",
         [](CSpell& s, int first, int end) { return SpawnRisingSpark(s, first, end, 10); },
         {{PARTICLE_X, 1920, 0, false, 100},
          {kSpeed, 50000, 4000},
          {kSpeedDivisor, 15, 110},
          {kDirection, 1000, -9000 + 500, true},
          {kDirectionStep, 200, 100, true},
          {kRotation, 35999, 0},
          {kRotationStep, 400, 100},
          {kScale, 10000, 100},
          {kScaleDivisor, 10, 110}},
         {{PARTICLE_Y, 118800}, {kAlpha, 2000}, {kAlphaStep, -100}, {kImage, 10}}},
        {"rising spark from a point of its own, in ranges of its own",
         [](CSpell& s, int first, int end) {
             // The place and the alpha come from the caller and take no random number, so the log
             // begins with the speed. A direction range of 300 becomes a signed draw with bound
             // 600, three degrees either side of straight up.
             return SpawnRisingSparkAt(s, first, end, 123400, 42, 255, 0, 60000,
                                       {.speed = 64000, .direction = 300, .scale = 5000});
         },
         {{kSpeed, 64000, 4000},
          {kSpeedDivisor, 15, 110},
          {kDirection, 600, -9000 + 300, true},
          {kDirectionStep, 200, 100, true},
          {kRotation, 35999, 0},
          {kRotationStep, 400, 100},
          {kScale, 5000, 100},
          {kScaleDivisor, 10, 110}},
         {{PARTICLE_X, 123400}, {PARTICLE_Y, 60000}, {kAlpha, 255}, {kAlphaStep, 0}, {kImage, 42}}},
    };
    // Each case gets ten fresh records, so the lowest free one is the first of its range.
    int first = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::ArmRandLog(32);
        const int index = c.spawn(*spell, first, first + 10);
        plat::DisarmRandLog();
        ASSERT_EQ(index, first);
        const SpellInt* p = spell->Particle(index);
        EXPECT_EQ(p[PARTICLE_AGE], 1);
        ExpectFieldDraws(p, plat::GetRandLog(), c.draws);
        for (const Fixed& f : c.fixed)
            EXPECT_EQ(p[f.field], f.value) << f.field;
        first += 10;
    }
}

// ---- Cards and fog puffs

TEST_F(ToolkitTest, CardWidthSwingsBetweenItsFacesAndReflectsPastThem) {
    struct Case {
        int width, phase, step, nextWidth, nextPhase;
    };
    // Phase 0 subtracts the step and phase 1 adds it, between -1000 and 1000. From -551 a step of
    // 1474 leads to -2025, which is 1025 past the face; reflected, that is 25, and the phase
    // changes to 1. From 25 a step of 1399 leads to 1424, reflected to 576, and the phase returns
    // to 0.
    const Case cases[] = {
        // The first frames of a card that spins fast and slows down: steps (40 - f)^2 + 30 for f = 1..4.
        {1000, 0, 1551, -551, 0},
        {-551, 0, 1474, 25, 1},
        {25, 1, 1399, 576, 0},
        {576, 0, 1326, -750, 0},
        // Either face reached exactly is kept; only past it does the card turn back.
        {0, 0, 1000, -1000, 0},
        {0, 1, 1000, 1000, 1},
        {-1000, 1, 30, -970, 1},
        {990, 1, 30, 980, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " phase " << c.phase << " step " << c.step);
        SpellInt width = c.width, phase = c.phase;
        SwingCardWidth(width, phase, c.step);
        EXPECT_EQ(width, c.nextWidth);
        EXPECT_EQ(phase, c.nextPhase);
    }
}

TEST_F(ToolkitTest, FogPuffsDrawAlongTheirAngleAndGrowUntilTheirLife) {
    using namespace fogpuff;
    // The spawned record starts at age 1. The test sets the rest itself, so the expected numbers
    // depend on no random draw.
    SpellInt* p = spell->SpawnRecord(50, 60);
    ASSERT_NE(p, nullptr);
    const int fields[][2] = {{PARTICLE_X, 96000},    {PARTICLE_Y, 54000}, {kDistance, 10000},
                             {kWidth, 2000},         {kHeight, 6600},     {kAngle, 1234},
                             {kDistanceFactor, 120}, {kWidthFactor, 110}, {kHeightFactor, 105}};
    for (const auto& [field, value] : fields)
        p[field] = value;
    // Life 3: drawn at ages 1 and 2, freed by the update that takes its age to 3.
    int64_t distance = 10000, width = 2000, height = 6600;
    for (int age = 1; age <= 2; ++age) {
        SCOPED_TRACE(age);
        // This angle is in tenths of a degree, unlike the hundredths of the glows: 1234 is 123.4
        // degrees.
        const double angle = 1234 * 0.001745329;
        // The offset is truncated to a whole hundredth before it is added, and the sum is
        // truncated again to a pixel. Another order of these steps could be a pixel off.
        const int x = static_cast<int>((96000 + static_cast<int64_t>(distance * std::cos(angle))) / 100);
        const int y = static_cast<int>((54000 + static_cast<int64_t>(distance * std::sin(angle))) / 100);
        plat::ClearDrawLog();
        // The expected quad is made by the same drawing call, with the place and scales worked out
        // above, and its log entry is kept. The log is then cleared, so that the update's own draw
        // is found alone.
        system->DrawRotatedImageXY(x, y, width / 1000.0, height / 3300.0, angle, spell->images[5], 1);
        const plat::DrawLogEntry expected = plat::GetDrawLog().at(0);
        plat::ClearDrawLog();
        UpdateFogPuffs(*spell, 50, 60, 10, 30, 5, 3);
        const auto drawn = DrawsOf("DrawModiGraph", spell->images[5]);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].blendMode, plat::kBlendAdd);
        // The alpha rises with the age: 40 at age 1 and 70 at age 2.
        EXPECT_EQ(drawn[0].blendParam, 10 + 30 * age);
        EXPECT_EQ(drawn[0].ints, expected.ints);
        EXPECT_EQ(drawn[0].reals, expected.reals);
        // The fields grow after the draw, truncated at each step: the distance goes from 10000 to
        // 12000 and 14400, the height from 6600 to 6930 and 7276. The update that frees the puff
        // still applies its growth.
        distance = distance * 120 / 100;
        width = width * 110 / 100;
        height = height * 105 / 100;
        EXPECT_EQ(p[PARTICLE_AGE], age == 2 ? 0 : age + 1);
        EXPECT_EQ(p[kDistance], distance);
        EXPECT_EQ(p[kWidth], width);
        EXPECT_EQ(p[kHeight], height);
    }
    int mode = 0, param = 0;
    plat::GetDrawBlendMode(&mode, &param);
    EXPECT_EQ(mode, plat::kBlendNone);
    plat::ClearDrawLog();
    UpdateFogPuffs(*spell, 50, 60, 10, 30, 5, 3);
    EXPECT_TRUE(DrawsOf("DrawModiGraph", spell->images[5]).empty());
}

// ---- Trails

TEST_F(ToolkitTest, TrailsLiveAtMost31DrawsAndLeaveAtTheWidenedScreen) {
    // At speed 100 and heading 0 the trail moves one pixel per update. In 31 updates it comes
    // nowhere near an edge, so its age is what frees it.
    const int i = spell->SpawnTrailParticle(100, 200, 96000, 54000, 100, 100, 0, 0, 20, 100, 255, 4, 6, 0);
    ASSERT_EQ(i, 100);
    EXPECT_EQ(spell->Particle(i)[7], 15); // speed / divisor, tripled for a triple chance of 0
    EXPECT_EQ(spell->Particle(i)[9], 0);
    plat::ClearDrawLog();
    int draws = 0;
    // The limit of 100 ends the loop if the trail is not freed, and the count below then fails.
    while (spell->Particle(i)[PARTICLE_AGE] > 0 && draws < 100) {
        spell->UpdateTrailParticles(100, 200, 0, 10, 0, 2, 1, 130, 12, 110);
        ++draws;
    }
    EXPECT_EQ(draws, 31);
    EXPECT_EQ(DrawsOf("DrawModiGraph", spell->images[4]).size(), 31u);

    // Reaching x = 288000 frees it in the same update.
    const int j = spell->SpawnTrailParticle(100, 200, 287900, 54000, 100, 100, 0, 0, 20, 100, 255, 4, 6, 0);
    spell->UpdateTrailParticles(100, 200, 0, 10, 0, 2, 1, 130, 12, 110);
    EXPECT_EQ(spell->Particle(j)[PARTICLE_AGE], 0);
}

// A trail leaves by any edge of the screen widened by half its size (-960..2880 by -540..1620 pixels) in the update
// that takes it there, also one that lands right on it; short of an edge it lives on (off heading 0 a step of 200
// moves 199).
TEST_F(ToolkitTest, TrailsLeaveByEveryEdgeOfTheWidenedScreen) {
    // Leftwards a step of 200 moves 199. From -95801 it lands on -96000, the edge itself, and the
    // trail is freed; from -95700 it gets to -95899 and lives. At heading 0 the full 200 is moved,
    // so 287800 lands on 288000.
    const struct {
        const char* edge;
        int x, y, direction;
        bool freed;
    } cases[] = {
        {"right", 287900, 54000, 0, true},        {"short of right", 287700, 54000, 0, false},
        {"left", -95900, 54000, 18000, true},     {"short of left", -95700, 54000, 18000, false},
        {"top", 96000, -53900, -9000, true},      {"short of top", 96000, -53700, -9000, false},
        {"bottom", 96000, 161900, 9000, true},    {"short of bottom", 96000, 161700, 9000, false},
        {"onto right", 287800, 54000, 0, true},   {"onto left", -95801, 54000, 18000, true},
        {"onto top", 96000, -53801, -9000, true}, {"onto bottom", 96000, 161801, 9000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        const int i = spell->SpawnTrailParticle(100, 200, c.x, c.y, 200, 100, c.direction, 0, 20, 100, 255, 4, 6, 0);
        ASSERT_EQ(i, 100);
        spell->UpdateTrailParticles(100, 200, 0, 10, 0, 2, 1, 130, 12, 110);
        EXPECT_EQ(spell->Particle(i)[PARTICLE_AGE], c.freed ? 0 : 2);
        // The trails that lived on are freed by hand; the next case relies on record 100 being
        // free.
        spell->Particle(i)[PARTICLE_AGE] = 0;
    }
}

TEST_F(ToolkitTest, TrailChildrenAreGlowsOfTheChildImage) {
    spell->SpawnTrailParticle(100, 200, 96000, 54000, 5200, 95, -9000, 10, 200, 150, 200, 4, 6, 3);
    // The fifth argument is the number of glows spawned per trail, here 2, taken from records 0 to
    // 9. They land in records 0 and 1, and record 2 must stay free.
    spell->UpdateTrailParticlesAlpha(100, 200, 0, 10, 2, 2, 1, 130, 12, 110);
    for (int k : {0, 1}) {
        const SpellInt* c = spell->Particle(k);
        EXPECT_EQ(c[PARTICLE_AGE], 1);
        EXPECT_EQ(c[13], 6);
        EXPECT_EQ(c[11], 255);
        EXPECT_EQ(c[4], 130);
        EXPECT_LE(std::abs(c[PARTICLE_X] - 96000), 2);
    }
    EXPECT_EQ(spell->Particle(2)[PARTICLE_AGE], 0);
    const SpellInt* t = spell->Particle(100);
    // A trail multiplies by its second speed number, 5200 x 95 / 100 = 4940, where a glow divides
    // by its own. The move still uses the old speed and heading, so y falls by 5199 and not by
    // 4940.
    EXPECT_EQ(t[3], 5200 * 95 / 100);
    EXPECT_EQ(t[5], -8990);
    EXPECT_EQ(t[PARTICLE_Y], 54000 - 5199);
}

TEST_F(ToolkitTest, TrailChildrenDrawTheirValuesScaleFirstAndXLast) {
    const int trail = spell->SpawnTrailParticle(100, 200, 96000, 54000, 5200, 95, -9000, 10, 200, 150, 200, 4, 6, 0);
    // Read before the update, as the bound of the first draw is built from it. The size is 5200 /
    // 200 = 26, tripled to 78 because the triple chance is 0, so the scale draw has the bound 78 x
    // 12 = 936.
    const int64_t size = spell->Particle(trail)[trail::kSize];
    // Logging starts after the trail has been spawned, so that the trail's own draws stay out of
    // the list.
    plat::ArmRandLog(100);
    spell->UpdateTrailParticles(100, 200, 0, 10, 1, 2, 1, 130, 12, 110);
    plat::DisarmRandLog();
    // The glow's draws in order.
    const FieldDraw draws[] = {
        {glow::kScale, static_cast<int>(size * 12), 100, false},
        {glow::kRotationStep, 400, 100, false},
        {glow::kRotation, 35999, 0, false},
        {glow::kDirectionStep, 200, 100, true},
        {glow::kDirection, 1600, -9000 + 800, true},
        {glow::kSpeed, 5200, 100, false},
        {PARTICLE_Y, 4, 54000 + 2, true},
        {PARTICLE_X, 4, 96000 + 2, true},
    };
    const SpellInt* c = spell->Particle(0);
    ExpectFieldDraws(c, plat::GetRandLog(), draws);
    EXPECT_EQ(c[glow::kSpeedDivisor], 130);
    EXPECT_EQ(c[glow::kScaleDivisor], 110);
}

TEST_F(ToolkitTest, StreaksDrawTheirStretchAfterTheSizesTripling) {
    plat::ArmRandLog(8);
    // The last argument is the triple chance, 5, and spawning the trail draws one number with that
    // bound. The stretch then takes the second number of the log.
    const int index = spell->SpawnTrailParticle(100, 200, 96000, 54000, 5200, 95, -9000, 10, 200, 0, 255, 4, 6, 5);
    const SpellInt* r = StretchSpawnedTrail(*spell, index, 100, 300);
    plat::DisarmRandLog();
    ASSERT_EQ(r, spell->Particle(index));
    const std::vector<plat::RandDraw>& log = plat::GetRandLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].bound, 5);
    EXPECT_EQ(log[1].bound, 300);
    EXPECT_EQ(r[trail::kStretch], 100 + log[1].result);
    // A full range: nothing to stretch and nothing drawn.
    plat::ArmRandLog(8);
    // The index -1 is what a spawn gives when its range is full, so the result of a spawn can be
    // passed on unchecked. No number may be drawn then, or the random sequence would depend on how
    // full the range was.
    EXPECT_EQ(StretchSpawnedTrail(*spell, -1, 100, 300), nullptr);
    plat::DisarmRandLog();
    EXPECT_TRUE(plat::GetRandLog().empty());
}

TEST_F(ToolkitTest, TrailsWhoseGlowsDrawTheirOwnDivisorsDrawXFirst) {
    const int trail = spell->SpawnTrailParticle(100, 200, 96000, 54000, 5200, 95, -9000, 10, 200, 150, 200, 4, 6, 0);
    const int64_t size = spell->Particle(trail)[trail::kSize];
    plat::ArmRandLog(100);
    // 125 with 10 and 110 with 5 are a base and a range: the glow's speed divisor is 125 + R(10)
    // and its scale divisor 110 + R(5), two draws that UpdateTrailParticles does not make.
    UpdateTrailParticlesEachDivisor(*spell, 100, 200, 0, 10, 1, 2, 1, 125, 10, 12, 110, 5, TrailExit::Bottom);
    plat::DisarmRandLog();
    const FieldDraw draws[] = {
        {PARTICLE_X, 4, 96000 + 2, true},
        {PARTICLE_Y, 4, 54000 + 2, true},
        {glow::kSpeed, 5200, 100, false},
        {glow::kSpeedDivisor, 10, 125, false},
        {glow::kDirection, 1600, -9000 + 800, true},
        {glow::kDirectionStep, 200, 100, true},
        {glow::kRotation, 35999, 0, false},
        {glow::kRotationStep, 400, 100, false},
        {glow::kScale, static_cast<int>(size * 12), 100, false},
        {glow::kScaleDivisor, 5, 110, false},
    };
    const SpellInt* c = spell->Particle(0);
    ExpectFieldDraws(c, plat::GetRandLog(), draws);
    EXPECT_EQ(c[glow::kAlpha], 255);
    EXPECT_EQ(c[glow::kImage], 6);
}

TEST_F(ToolkitTest, TrailsWhoseGlowsDrawTheirOwnDivisorsLeaveByTheirOneEdge) {
    struct Case {
        TrailExit exit;
        int x, y, age;
        bool freed;
    };
    // Each exit watches one edge and lets the trail pass the others: Bottom frees it from y 162000
    // on, Right from x 288000 on. The age limit holds for both. An update at age 31 frees the
    // trail, and one at age 30 takes it to 31.
    const Case cases[] = {
        {TrailExit::Bottom, 96000, 162000, 1, true},  {TrailExit::Bottom, 96000, 161999, 1, false},
        {TrailExit::Bottom, 288000, 54000, 1, false}, {TrailExit::Bottom, -96000, -54000, 1, false},
        {TrailExit::Right, 288000, 54000, 1, true},   {TrailExit::Right, 287999, 54000, 1, false},
        {TrailExit::Right, 96000, 162000, 1, false},  {TrailExit::Right, -96000, -54000, 1, false},
        {TrailExit::Bottom, 96000, 54000, 31, true},  {TrailExit::Right, 96000, 54000, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.exit == TrailExit::Right ? "right " : "bottom ") << c.x << ", " << c.y
                                        << " at age " << c.age);
        // Speed 0: the trail stays where it is put.
        const int index = spell->SpawnTrailParticle(100, 200, c.x, c.y, 0, 100, 0, 0, 200, 100, 255, 4, 6, 1);
        ASSERT_EQ(index, 100);
        SpellInt* r = spell->Particle(index);
        // The age is written directly, so a single update shows what happens at the limit.
        r[PARTICLE_AGE] = c.age;
        UpdateTrailParticlesEachDivisor(*spell, 100, 200, 0, 10, 0, 2, 1, 125, 10, 12, 110, 5, c.exit);
        EXPECT_EQ(r[PARTICLE_AGE], c.freed ? 0 : c.age + 1);
        r[PARTICLE_AGE] = 0;
    }
}

// ---- Bursts and smoke

TEST_F(ToolkitTest, BurstBands) {
    auto liveIn = [&](int first, int end) {
        int n = 0;
        for (int i = first; i < end; ++i)
            n += spell->Particle(i)[PARTICLE_AGE] > 0 ? 1 : 0;
        return n;
    };
    // 15 groups of 9 sparks make 135 records, and 6 groups of 4 debris make 24. Sparks, debris and
    // the ring each have a band of the range for themselves, so a crowd of one kind cannot take
    // the records of another.
    spell->SpawnBurst(5000, 7000, 96000, 54000, 120, 16, 800, 15, 9, 6, 4, 420, -30, 560, -30, 8);
    EXPECT_EQ(liveIn(5000, 6500), 135);
    EXPECT_EQ(liveIn(6500, 6900), 24);
    EXPECT_EQ(liveIn(6900, 7000), 1);
    const SpellInt* ring = spell->Particle(6900);
    // The ring comes from the burst's other values: its scale is twice 800, and its alpha and
    // alpha step are half of the debris values, 560 / 2 = 280 and -30 / 2 = -15.
    EXPECT_EQ(ring[3], 1600);
    EXPECT_EQ(ring[4], 280);
    EXPECT_EQ(ring[5], -15);
    // A second burst: its ring in the next ring record, and debris that does not fit is dropped.
    spell->SpawnBurst(5000, 7000, 96000, 54000, 120, 16, 800, 1, 9, 200, 4, 420, -30, 560, -30, 8);
    EXPECT_EQ(liveIn(6900, 7000), 2);
    EXPECT_EQ(liveIn(6500, 6900), 400);
    EXPECT_EQ(liveIn(4000, 5000) + liveIn(7000, 8000), 0);
    // A short range keeps its bands apart: sparks [0, 150), no debris, rings [150, 200).
    spell->SpawnBurst(0, 200, 0, 0, 120, 16, 800, 20, 9, 5, 4, 420, -30, 560, -30, 8);
    EXPECT_EQ(liveIn(0, 150), 150);
    EXPECT_EQ(liveIn(150, 200), 1);
}

TEST_F(ToolkitTest, SparkSpeedAndWidthDecay) {
    spell->SpawnBurst(5000, 7000, 96000, 54000, 120, 16, 800, 1, 1, 0, 0, 420, 0, 560, 0, 8);
    SpellInt* s = spell->Particle(5000);
    // The spawned values are random, so the test puts known ones in their place before it follows
    // the decay.
    s[3] = 0;
    s[9] = 800;
    s[7] = 110;
    s[5] = 100;
    s[4] = 100;
    s[10] = 90;
    // Field 3 grows by field 9, and field 9 is then divided: 800, then 800 x 100 / 110 = 727, then
    // 660, which adds up to 800, 1527 and 2187. Field 5 shrinks by the same divisor, 100 to 90, 81
    // and 73, while field 4 is multiplied by field 10 in percent and ends at 72.
    const int radius[] = {800, 1527, 2187};
    const int width[] = {90, 81, 73};
    plat::ClearDrawLog();
    for (int k = 0; k < 3; ++k) {
        spell->UpdateBurstParticles(5000, 7000);
        EXPECT_EQ(s[3], radius[k]);
        EXPECT_EQ(s[5], width[k]);
    }
    EXPECT_EQ(s[4], 72); // 100 x 0.9 x 0.9 x 0.9, truncated each time
    // Each frame draws the spark's shadow (image), its body (image + 1) and the ring (image + 2).
    EXPECT_EQ(DrawsOf("DrawModiGraph", spell->images[8]).size(), 3u);
    EXPECT_EQ(DrawsOf("DrawModiGraph", spell->images[9]).size(), 3u);
    EXPECT_EQ(DrawsOf("DrawRotaGraph", spell->images[10]).size(), 3u);
}

// One spark and one debris: the group's draws, then the record's in field order (RandomSigned(n) is n - R(2n)); each
// field is written from its draws as the burst lays it out. Then one update draws the ring, the spark's shadow and
// body and the debris with their blends.
TEST_F(ToolkitTest, BurstDrawsItsGroupsAndRecordsInOrder) {
    plat::ArmRandLog(100);
    spell->SpawnBurst(5000, 7000, 96000, 54000, 120, 16, 800, 1, 1, 1, 1, 420, -30, 560, -20, 8);
    plat::DisarmRandLog();
    const std::vector<plat::RandDraw>& log = plat::GetRandLog();
    // Each row holds three numbers for the group and then eight for its one record, the spark's
    // above and the debris's below. If the first draw gives 30 and the fourth gives 4, the spark's
    // field 3 is (120 + 30 + 12 - 4) x 100 = 15800.
    const int bounds[] = {40, 4, 35999, 24, 16, 120,  640, 10, 420, 800,  12,
                          60, 8, 35999, 24, 32, 1200, 640, 20, 560, 1600, 12};
    ASSERT_EQ(log.size(), std::size(bounds));
    std::vector<int64_t> r;
    for (size_t k = 0; k < std::size(bounds); ++k) {
        EXPECT_EQ(log[k].bound, bounds[k]) << k;
        r.push_back(log[k].result);
    }
    const SpellInt* ring = spell->Particle(6900);
    EXPECT_EQ(ring[3], 1600);
    EXPECT_EQ(ring[4], 280);
    // Half of the debris step of -20; the spark step is -30, so this shows which of the two the
    // ring follows.
    EXPECT_EQ(ring[5], -10);
    EXPECT_EQ(ring[12], 8);
    const SpellInt* spark = spell->Particle(5000);
    const int64_t sparkFields[][2] = {{3, (120 + r[0] + 12 - r[3]) * 100},
                                      {4, 16 + r[1] + 8 - r[4]},
                                      {5, r[5] + 20},
                                      {6, r[2] + 320 - r[6]},
                                      {7, r[7] + 106},
                                      {8, 420 + r[8]},
                                      {9, 800 + r[9]},
                                      {10, r[10] + 80},
                                      {11, -30},
                                      {12, 8}};
    for (const auto& [field, value] : sparkFields)
        EXPECT_EQ(spark[field], value) << "spark field " << field;
    const SpellInt* debris = spell->Particle(6500);
    const int64_t debrisFields[][2] = {{3, (240 + r[11] + 12 - r[14]) * 100},
                                       {4, 16 + 8 + r[12] + 16 - r[15]},
                                       {5, r[16] + 100},
                                       {6, r[13] + 320 - r[17]},
                                       {7, 80 - r[18]},
                                       {8, 560 + r[19]},
                                       {9, 800 + r[20]},
                                       {10, r[21] + 90},
                                       {11, -20},
                                       {12, 8}};
    for (const auto& [field, value] : debrisFields)
        EXPECT_EQ(debris[field], value) << "debris field " << field;
    for (const SpellInt* p : {spark, debris, ring}) {
        EXPECT_EQ(p[PARTICLE_AGE], 1);
        EXPECT_EQ(p[PARTICLE_X], 96000);
        EXPECT_EQ(p[PARTICLE_Y], 54000);
    }

    // The update draws first and then applies the alpha step, so the alphas that were drawn have
    // to be noted before it runs.
    const int64_t sparkAlpha = spark[8], debrisAlpha = debris[8];
    plat::ClearDrawLog();
    spell->UpdateBurstParticles(5000, 7000);
    const auto rings = DrawsOf("DrawRotaGraph", spell->images[10]);
    const auto shadows = DrawsOf("DrawModiGraph", spell->images[8]);
    const auto bodies = DrawsOf("DrawModiGraph", spell->images[9]);
    ASSERT_EQ(rings.size(), 1u);
    ASSERT_EQ(shadows.size(), 1u);
    ASSERT_EQ(bodies.size(), 2u); // the spark's body, then the debris
    EXPECT_EQ(rings[0].blendMode, plat::kBlendAdd);
    EXPECT_EQ(rings[0].blendParam, 255); // 280, clamped
    EXPECT_EQ(shadows[0].blendMode, plat::kBlendAlpha);
    // A spark is drawn at a quarter of its alpha, shadow and body alike. Debris is drawn at its
    // whole alpha, which starts at 560 or more, so it shows at the full 255.
    EXPECT_EQ(shadows[0].blendParam, std::min<int64_t>(sparkAlpha / 4, 255));
    EXPECT_EQ(bodies[0].blendMode, plat::kBlendAdd);
    EXPECT_EQ(bodies[0].blendParam, std::min<int64_t>(sparkAlpha / 4, 255));
    EXPECT_EQ(bodies[1].blendMode, plat::kBlendAdd);
    EXPECT_EQ(bodies[1].blendParam, std::min<int64_t>(debrisAlpha, 255));
    EXPECT_EQ(ring[4], 270);
    EXPECT_EQ(spark[8], sparkAlpha - 30);
    EXPECT_EQ(debris[8], debrisAlpha - 20);
}

// Each burst particle and smoke puff is drawn as the same platform call that its place, scales and angle give
// (the ring at its scale, a spark's shadow 100/92 larger than its body, debris thin in 1/1000, smoke turned in whole
// degrees), so the quads and their arguments must match draw for draw.
TEST_F(ToolkitTest, BurstAndSmokeDrawAtTheirPlaceScalesAndAngle) {
    spell->SpawnBurst(5000, 7000, 96000, 54000, 120, 16, 800, 1, 1, 1, 1, 420, -30, 560, -20, 8);
    spell->SpawnSmokeParticle(300, 400, 96000, 54000, 30, 108, 85, 5, 400, 0, 2, 0);
    SpellInt* spark = spell->Particle(5000);
    SpellInt* debris = spell->Particle(6500);
    SpellInt* ring = spell->Particle(6900);
    SpellInt* puff = spell->Particle(300);
    // The random fields of all four records are replaced, so the quads can be worked out by hand;
    // 2400 becomes the ring's scale of 2.4.
    ring[3] = 2400;
    const int sparkFields[][2] = {{3, 12345}, {4, 250}, {5, 130}, {6, 3000}};
    const int debrisFields[][2] = {{3, 25000}, {4, 300}, {5, 900}, {6, 12000}};
    const int puffFields[][2] = {{3, 1500}, {5, 700}, {7, 30}};
    for (const auto& [field, value] : sparkFields)
        spark[field] = value;
    for (const auto& [field, value] : debrisFields)
        debris[field] = value;
    for (const auto& [field, value] : puffFields)
        puff[field] = value;
    struct Expected {
        int x, y;
        double scaleX, scaleY, angle;
        int image;
    };
    // Gives the pixel for a distance and a heading, both in hundredths. The product is truncated
    // before it is added to the centre, and the sum is truncated again by the division; rounding
    // at another point could move a quad by a pixel.
    auto at = [](int radius, int hundredths) {
        const double angle = hundredths * 0.0001745329;
        return std::pair<int, int>{(96000 + static_cast<int>(std::cos(angle) * radius)) / 100,
                                   (54000 + static_cast<int>(std::sin(angle) * radius)) / 100};
    };
    const auto [sx, sy] = at(12345, 3000);
    const auto [dx, dy] = at(25000, 12000);
    // The rows stand in the order in which the updates draw: after the ring come the spark's
    // shadow, its body, the debris and last the smoke. The order matters on screen, since a shadow
    // drawn later would cover its body.
    const Expected quads[] = {
        {sx, sy, 250 / 92.0, 130 / 92.0, 3000 * 0.0001745329, spell->images[8]},     // spark shadow
        {sx, sy, 250 / 100.0, 130 / 100.0, 3000 * 0.0001745329, spell->images[9]},   // spark body
        {dx, dy, 300 / 100.0, 900 / 1000.0, 12000 * 0.0001745329, spell->images[9]}, // debris
        {960, 540, 1500 / 1000.0, 700 / 1000.0, 30 * 0.01745329, spell->images[2]},  // smoke
    };
    plat::ClearDrawLog();
    system->DrawRotatedImage(960, 540, 2.4, 0.0, spell->images[10], 1, 0, 1);
    for (const Expected& q : quads)
        system->DrawRotatedImageXY(q.x, q.y, q.scaleX, q.scaleY, q.angle, q.image, 1);
    const std::vector<plat::DrawLogEntry> expected = plat::GetDrawLog();
    ASSERT_EQ(expected.size(), 5u);

    plat::ClearDrawLog();
    spell->UpdateBurstParticles(5000, 7000);
    spell->UpdateSmokeParticles(300, 400);
    std::vector<plat::DrawLogEntry> drawn;
    // Keeps the two calls that put an image on the screen, in their order, and drops other
    // entries, so that the lists can be compared index by index.
    for (const plat::DrawLogEntry& e : plat::GetDrawLog())
        if (e.op == "DrawRotaGraph" || e.op == "DrawModiGraph") drawn.push_back(e);
    ASSERT_EQ(drawn.size(), expected.size());
    const char* names[] = {"ring", "spark shadow", "spark body", "debris", "smoke"};
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(drawn[k].op, expected[k].op) << names[k];
        EXPECT_EQ(drawn[k].image, expected[k].image) << names[k];
        EXPECT_EQ(drawn[k].ints, expected[k].ints) << names[k];
        EXPECT_EQ(drawn[k].reals, expected[k].reals) << names[k];
    }
}

TEST_F(ToolkitTest, SmokeSinksAndDoubles) {
    spell->SpawnSmokeParticle(300, 400, 96000, 54000, 30, 108, 85, 5, 400, 0, 2, 0);
    SpellInt* p = spell->Particle(300);
    p[5] = 150;
    p[8] = 400;
    plat::ClearDrawLog();
    // Field 5 is the puff's height. It goes from 150 to 102, 61, 26 and then below zero without a
    // stop at 0, and the puff is still drawn in all four updates.
    for (int expected : {102, 61, 26, -3}) {
        spell->UpdateSmokeParticles(300, 400);
        EXPECT_EQ(p[5], expected);
    }
    const auto draws = DrawsOf("DrawModiGraph", spell->images[2]);
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].blendParam, 255); // alpha 400 draws at full strength
    EXPECT_EQ(draws[0].blendMode, plat::kBlendAdd);

    // The same draws with a double chance of 0 give twice the width and height.
    plat::SeedRand(5);
    spell->SpawnSmokeParticle(400, 401, 0, 0, 30, 108, 85, 1000000000, 400, -28, 2, 1);
    plat::SeedRand(5);
    spell->SpawnSmokeParticle(401, 402, 0, 0, 30, 108, 85, 0, 400, -28, 2, 1);
    EXPECT_EQ(spell->Particle(401)[3], 2 * spell->Particle(400)[3]);
    EXPECT_EQ(spell->Particle(401)[5], 2 * spell->Particle(400)[5]);
    EXPECT_EQ(spell->Particle(401)[19], 1);
}

// ---- Saturation

TEST(SpellInt, StoresSaturateAndReadsAre64Bit) {
    SpellInt v = INT_MAX;
    v += 1;
    EXPECT_EQ(v, INT_MAX);
    ++v;
    EXPECT_EQ(v, INT_MAX);
    v = INT_MIN;
    v -= 1;
    EXPECT_EQ(v, INT_MIN);
    // The difference is close to the top of the 64-bit range and does fit there; it is clamped
    // when it is stored.
    v -= int64_t{INT64_MIN};
    EXPECT_EQ(v, INT_MAX);
    v = 1 << 30;
    v *= 8;
    EXPECT_EQ(v, INT_MAX);
    // Dividing by 0 leaves the value as it was and does not trap, which matters for records whose
    // divisor field is still 0.
    v /= 0;
    EXPECT_EQ(v, INT_MAX);
    v = 1e20;
    EXPECT_EQ(v, INT_MAX);
    v = -2.9;
    EXPECT_EQ(v, -2);
    v = std::nan("");
    EXPECT_EQ(v, 0);
    // The low 32 bits of this number are all zero, so a store that cut it down to an int would
    // give 0 and not the maximum.
    v = int64_t{5} << 40;
    EXPECT_EQ(v, INT_MAX);
    const SpellInt big = INT_MAX, divisor = 1000;
    // A read gives 64 bits, so the product 214748364700 exists in full before the division brings
    // it to 214748364.
    EXPECT_EQ(big * 100 / divisor, int64_t{INT_MAX} * 100 / 1000);
    // ScaleDiv is value x factor / divisor with the result clamped. A divisor of 0 gives the value
    // back, and INT_MIN divided by -1, which has no int result, gives INT_MAX.
    EXPECT_EQ(ScaleDiv(INT_MAX, 300, 100), INT_MAX);
    EXPECT_EQ(ScaleDiv(77, 300, 0), 77);
    EXPECT_EQ(ScaleDiv(INT_MIN, 1, -1), INT_MAX);
    EXPECT_EQ(ScaleDiv(-801, 100, 110), -728); // truncated toward zero
}

TEST_F(ToolkitTest, RecordsSaturateOverAVeryLongAnimation) {
    // A glow growing without bound, debris flying out for ever, smoke widening, a spell's own never-freed record.
    spell->SpawnParticle(0, 10, 0, 0, 1000, 50, 0, 2000000000, 0, 2000000000, 1000, 50, 255, 1000000000, 0);
    plat::EnableDrawLog(false);
    spell->SpawnBurst(1000, 1600, 96000, 54000, 120, 16, 2000000000, 0, 0, 1, 4, 420, 0, 560, 1, 8);
    // The ring of a burst lands in the last part of its range, here from record 1500 on. The
    // debris lies before it, from 1450, after the three quarters kept for sparks.
    for (int i = 1500; i < 1600; ++i)
        spell->Particle(i)[PARTICLE_AGE] = 0; // no ring
    for (int i = 1450; i < 1454; ++i) {
        spell->Particle(i)[7] = 250; // width grows instead of shrinking
        spell->Particle(i)[10] = 250;
    }
    spell->SpawnSmokeParticle(2000, 2001, 0, 0, 30, 300, 300, 5, 400, 1, 2, 0);
    // A record of 10 ints with index 5000 starts at int 50000, which is Particle(2500), clear of
    // the other effects in this test.
    SpellInt* own = spell->SpawnRecord(5000, 5001, 10);
    ASSERT_NE(own, nullptr);
    own[7] = 300;

    for (int f = 1; f <= 20000; ++f) {
        spell->UpdateGlowParticles(0, 10, 50, 50);
        spell->UpdateBurstParticles(1000, 1600);
        spell->UpdateSmokeParticles(2000, 2001);
        // The clamp at INT_MIN is reached after about 2150 of the 20000 frames. Without it the
        // brightness would wrap to a large positive number.
        own[7] -= 1000000; // a brightness that falls every frame
        ++own[PARTICLE_AGE];
    }
    const SpellInt* g = spell->Particle(0);
    EXPECT_EQ(g[PARTICLE_AGE], 20001);
    EXPECT_EQ(g[3], INT_MAX);
    // The doubled scale is clamped first and then loses its 2, so it comes back to this value in
    // every update.
    EXPECT_EQ(g[7], INT_MAX - 2);
    EXPECT_EQ(g[11], INT_MAX);
    EXPECT_EQ(g[5], INT_MAX);
    const SpellInt* d = spell->Particle(1450);
    EXPECT_GT(d[PARTICLE_AGE], 0);
    EXPECT_EQ(d[3], INT_MAX);
    EXPECT_EQ(d[4], INT_MAX);
    const SpellInt* s = spell->Particle(2000);
    EXPECT_EQ(s[3], INT_MAX);
    EXPECT_GE(s[8], 400); // alive: its alpha only grew
    EXPECT_GT(s[PARTICLE_AGE], 0);
    EXPECT_EQ(own[7], INT_MIN);
    EXPECT_EQ(own[PARTICLE_AGE], 20001);
}

// Every spawner takes its record through the one search: the lowest free record of its range, freed ones reused.
TEST_F(ToolkitTest, SpawnersShareTheLowestFreeRecordSearch) {
    // The starting value 7 lies outside the range, so the test sees that the search writes the
    // index.
    int index = 7;
    SpellInt* first = spell->SpawnRecord(30, 36, SPELL_PARTICLE_INTS, &index);
    EXPECT_EQ(index, 30);
    EXPECT_EQ(first, spell->Particle(30));
    EXPECT_EQ(first[PARTICLE_AGE], 1);
    // Written directly, with no spawn: an age above 0 is what makes a record taken, so the next
    // spawn passes over 31 and gives 32.
    spell->Particle(31)[PARTICLE_AGE] = 5;
    EXPECT_EQ(spell->SpawnParticle(30, 36, 0, 0, 0, 100, 0, 0, 0, 0, 1000, 100, 255, 0, 0), 32);
    EXPECT_EQ(spell->SpawnTrailParticle(30, 36, 0, 0, 100, 90, 0, 0, 10, 100, 255, 0, 0, 1), 33);
    spell->SpawnSmokeParticle(30, 36, 0, 0, 10, 100, 100, 1, 255, 0, 0, 0);
    EXPECT_GT(spell->Particle(34)[PARTICLE_AGE], 0);
    first[PARTICLE_AGE] = 0; // freed: the next spawn takes it again
    EXPECT_EQ(spell->SpawnParticle(30, 36, 0, 0, 0, 100, 0, 0, 0, 0, 1000, 100, 255, 0, 0), 30);
    EXPECT_NE(spell->SpawnRecord(30, 36, SPELL_PARTICLE_INTS, &index), nullptr);
    EXPECT_EQ(index, 35);
    // A full range, or records of no width, give nothing and index -1; records of 10 ints are indexed by their own
    // width.
    EXPECT_EQ(spell->SpawnRecord(30, 36, SPELL_PARTICLE_INTS, &index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(spell->SpawnParticle(30, 36, 0, 0, 0, 100, 0, 0, 0, 0, 1000, 100, 255, 0, 0), -1);
    // The records 0 to 9 are free here; the width of 0 alone makes the search give up.
    EXPECT_EQ(spell->SpawnRecord(0, 10, 0, &index), nullptr);
    EXPECT_EQ(index, -1);
    // Record 200 of 10 ints starts at int 2000, the same place as record 100 of 20 ints. Both
    // widths share one area, so callers must keep their ranges apart by ints and not by index.
    EXPECT_EQ(spell->SpawnRecord(200, 210, 10, &index), spell->Particle(100));
    EXPECT_EQ(index, 200);
}

// The search skips what it found taken before and what was never handed out; whichever way a record of the range is
// freed in between, the next search still takes the lowest free one.
TEST_F(ToolkitTest, SearchFindsARecordFreedAnyWay) {
    struct Case {
        const char* how;
        // taken holds the pointers to records 0 to 5 in the order of the spawns. The records from
        // 6 on are free as well, so a search that went on from where it last stopped would miss
        // the freed one and give a higher index than expected.
        void (*free)(CSpell& spell, SpellInt* const* taken); // records 0..5, as the search handed them out
        int expected;
    };
    const Case cases[] = {
        {"through Particle", [](CSpell& s, SpellInt* const*) { s.Particle(3)[PARTICLE_AGE] = 0; }, 3},
        {"through the area's ints", [](CSpell& s, SpellInt* const*) { s.particles[2 * SPELL_PARTICLE_INTS] = 0; }, 2},
        {"through the area's data",
         [](CSpell& s, SpellInt* const*) { s.particles.Data()[1 * SPELL_PARTICLE_INTS + PARTICLE_AGE] = 0; }, 1},
        {"through the record the search handed out last",
         [](CSpell&, SpellInt* const* taken) { taken[5][PARTICLE_AGE] = 0; }, 5},
        {"through a pointer kept from an earlier search",
         [](CSpell&, SpellInt* const* taken) { taken[1][PARTICLE_AGE] = 0; }, 1},
        {"through a kept pointer after a later spawn",
         [](CSpell& s, SpellInt* const*) {
             // This takes record 6 and the next line takes 7. Freeing 6 through the older pointer
             // must bring the search back to it and not on to 8.
             SpellInt* kept = s.SpawnRecord(0, 10);
             s.SpawnRecord(0, 10);
             kept[PARTICLE_AGE] = 0;
         },
         6},
        {"freed, taken again and freed again",
         [](CSpell& s, SpellInt* const* taken) {
             taken[1][PARTICLE_AGE] = 0;
             s.SpawnRecord(0, 10);
             taken[1][PARTICLE_AGE] = 0;
         },
         1},
        {"while another spell searched its own area",
         [](CSpell&, SpellInt* const* taken) {
             // The search of another spell must not disturb what is known of this one's area, nor
             // hide the record freed after it.
             CSpell other;
             other.SpawnRecord(0, 10);
             taken[1][PARTICLE_AGE] = 0;
         },
         1},
        {"by counting the age down", [](CSpell&, SpellInt* const* taken) { --taken[4][PARTICLE_AGE]; }, 4},
        {"by copying a free record's age",
         [](CSpell& s, SpellInt* const* taken) { taken[3][PARTICLE_AGE] = s.Particle(9)[PARTICLE_AGE]; }, 3},
        {"the whole range cleared",
         [](CSpell&, SpellInt* const* taken) { std::fill(taken[0], taken[0] + 6 * SPELL_PARTICLE_INTS, SpellInt()); },
         0},
        {"in a walk over the live records",
         [](CSpell& s, SpellInt* const*) {
             // The walk hands out each live record, and the callback frees the one whose X was set
             // to 4 below.
             s.ForEachLive(0, 10, SPELL_PARTICLE_INTS, [](SpellInt* r) {
                 if (r[PARTICLE_X] == 4) r[PARTICLE_AGE] = 0;
             });
         },
         4},
        {"by an update pass", [](CSpell& s, SpellInt* const*) { s.UpdateGlowParticles(0, 10, 100, 100); }, 2},
        // A record of 10 ints reaches into the next one: its fields 10..19 are the next record's first ten.
        {"through a record of 10 ints", [](CSpell& s, SpellInt* const*) { s.SpawnRecord(7, 8, 10)[10] = 0; }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        SpellInt* area = spell->particles.Data();
        // Clears the first 20 records, which covers what the cases touch, so each case starts with
        // records 0 to 5 taken and the rest free.
        std::fill(area, area + 20 * SPELL_PARTICLE_INTS, SpellInt());
        SpellInt* taken[6] = {};
        for (int i = 0; i < 6; ++i) {
            SpellInt* r = taken[i] = spell->SpawnRecord(0, 10);
            r[PARTICLE_X] = i;
            // These values keep a glow alive through one update pass: the scale goes from 1000 to
            // 998 and the alpha stays at 255. Record 2 alone gets a step of -1000, which takes its
            // alpha below 0.
            r[glow::kScale] = 1000;
            r[glow::kScaleDivisor] = 100;
            r[glow::kAlpha] = 255;
            r[glow::kAlphaStep] = i == 2 ? -1000 : 0; // the update pass frees record 2
            // Record 7 of 10 ints starts at int 70, which is field 10 of record 3. It has to be 0
            // there, or the search in the last case would find that record taken and return null.
            r[glow::kDirectionStep] = i == 3 ? 0 : 1; // record 3's field 10 is the age of the 10-int record 7
        }
        c.free(*spell, taken);
        int index = -1;
        spell->SpawnRecord(0, 10, SPELL_PARTICLE_INTS, &index);
        EXPECT_EQ(index, c.expected);
    }
}

// A spell's area is handed to the next spell when it ends: whichever way the first wrote it, to the last int of the
// last record, the next one starts from an area of zeros.
TEST(SpellParticleArea, TheNextSpellsAreaIsZeroWhereverTheLastWroteIt) {
    struct Case {
        const char* how;
        void (*write)(CSpell& spell);
    };
    const Case cases[] = {
        {"a spawned record's fields",
         [](CSpell& s) {
             // The last record of the area; each of its fields gets a value other than 0, so that
             // a field left uncleared is seen.
             SpellInt* r = s.SpawnRecord(SPELL_PARTICLE_COUNT - 1, SPELL_PARTICLE_COUNT);
             for (int i = 0; i < SPELL_PARTICLE_INTS; ++i)
                 r[i] = i + 1;
         }},
        {"the last record of 10 ints, into the room past the area",
         [](CSpell& s) {
             // This record starts 10 ints before the end of the area, and its fields 10 to 19 lie
             // in the room behind it. The clearing has to reach there too.
             SpellInt* r = s.SpawnRecord(2 * SPELL_PARTICLE_COUNT - 1, 2 * SPELL_PARTICLE_COUNT, 10);
             for (int i = 0; i < SPELL_PARTICLE_INTS; ++i)
                 r[i] = -1;
         }},
        {"one int by its index", [](CSpell& s) { s.particles[123456] = 7; }},
        {"a record by its index", [](CSpell& s) { s.Particle(5000)[SPELL_PARTICLE_INTS - 1] = 3; }},
        {"the area's data", [](CSpell& s) { s.particles.Data()[SPELL_PARTICLE_AREA_INTS + 19] = 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        {
            // The inner block ends the first spell before the next is made; with both alive at
            // once the area could not be handed on.
            CSpell first;
            c.write(first);
        }
        CSpell next;
        // Read with a width of 10, the record covers the last ten ints of the area and the ten
        // behind it, which the loop over the area's own ints does not reach.
        const SpellInt* last = next.particles.Record(2 * SPELL_PARTICLE_COUNT - 1, 10);
        for (int i = 0; i < SPELL_PARTICLE_INTS; ++i)
            ASSERT_EQ(last[i].Get(), 0) << "last record's field " << i;
        for (int i = 0; i < SPELL_PARTICLE_AREA_INTS; ++i)
            ASSERT_EQ(next.particles.Peek(i), 0) << "int " << i;
    }
}

// Records far past anything spawned are found free at once, and still seen when written: by a search, and by a walk
// over the live records that spawns past where the area was used so far, as a walk visits what it spawns after it.
TEST_F(ToolkitTest, RecordsPastTheUsedPartOfTheAreaAreFreeUntilWritten) {
    int index = -1;
    spell->SpawnRecord(9000, 9100, SPELL_PARTICLE_INTS, &index)[PARTICLE_X] = 9000;
    EXPECT_EQ(index, 9000);
    // Taken by writing its age, with no search involved, in a part of the area where nothing has
    // been spawned. The search below has to see it and give 9501.
    SpellInt* written = spell->Particle(9500);
    written[PARTICLE_AGE] = 3;
    written[PARTICLE_X] = 9500;
    spell->SpawnRecord(9500, 9600, SPELL_PARTICLE_INTS, &index)[PARTICLE_X] = 9501;
    EXPECT_EQ(index, 9501);
    std::vector<int64_t> visited;
    spell->ForEachLive(9000, 9800, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        visited.push_back(r[PARTICLE_X]);
        // Spawns during the first visit, at record 9700, beyond the last record in use until then.
        // A walk that fixed its end when it started would miss it.
        if (visited.size() == 1) spell->SpawnRecord(9700, 9800)[PARTICLE_X] = 9700;
    });
    EXPECT_EQ(visited, (std::vector<int64_t>{9000, 9500, 9501, 9700}));
}

TEST_F(ToolkitTest, AreaIndicesOutsideTheAreaNeverTouchIt) {
    // An index outside the area gives a pointer to a scratch record and not null, so a caller may
    // write through it; the values are gone at the next such call.
    SpellInt* outside = spell->particles.Record(SPELL_PARTICLE_COUNT);
    outside[PARTICLE_AGE] = 7;
    EXPECT_EQ(spell->particles.Record(-1)[PARTICLE_AGE], 0); // scratch, cleared each time it is handed out
    // The write goes nowhere in the area, and reading the same index gives 0.
    spell->particles[SPELL_PARTICLE_AREA_INTS] = 5;
    EXPECT_EQ(spell->particles.Peek(SPELL_PARTICLE_AREA_INTS), 0);
    // The last 10-int record keeps fields 10..19 inside the allocation.
    SpellInt* last = spell->particles.Record(SPELL_PARTICLE_AREA_INTS / 10 - 1, 10);
    // The last 10-int record has 20 usable fields like the others. Its age is still 0, so the
    // search below hands out this same record.
    last[19] = 3;
    EXPECT_EQ(spell->SpawnRecord(19999, 20000, 10), last);
    EXPECT_EQ(spell->SpawnRecord(20000, 20010, 10), nullptr);
    // The range goes far past the area and is cut to the one record that lies inside, 9999. The
    // 10-int record taken above starts at that record's field 10, so its age is still 0 and it
    // counts as free.
    EXPECT_EQ(spell->SpawnParticle(9999, 20000, 0, 0, 0, 100, 0, 0, 0, 0, 1000, 100, 255, 0, 0), 9999);
    // No index from -50 to -1 lies in the area, so the result is the same as for a full range.
    EXPECT_EQ(spell->SpawnParticle(-50, 0, 0, 0, 0, 100, 0, 0, 0, 0, 1000, 100, 255, 0, 0), -1);
}

} // namespace
