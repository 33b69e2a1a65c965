// Character 43's spell classes as the battle builds them: impact and end frames, hit stops, silent sounds, shakes, the
// records that place the orbs, mandalas, streaks, emblems and pillars.
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00861.ogg", "00862.ogg", "00863.ogg", "00864.ogg", "00865.ogg", "00866.ogg"};

constexpr int kCharacter = 43;

class Character43SpellTest : public spelltest::SpellGroupTest {
protected:
    Character43SpellTest() : SpellGroupTest("character43_spells", kSoundNames) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Member(0, kCharacter);
        Member(2, 44);
        Enemy(12);
        Act(0, kCharacter, 12);
    }
};

struct Timeline {
    int id, hit, end;
    std::vector<std::tuple<int, int, int>> stops; // first..last frames of 1 wait each, of ms
};

const Timeline kTimelines[] = {
    {861, 24, 62, {{26, 30, 50}}},
    {862, 24, 70, {{26, 30, 50}}},
    {863, 70, 100, {{56, 67, 18}, {68, 73, 50}}},
    {864, 20, 58, {}},
    {865, 20, 58, {}},
    {866, 12, 56, {{10, 14, 35}}},
    {867, 12, 56, {{10, 14, 35}}},
};

TEST_F(Character43SpellTest, ImpactEndHitStopsAndNoSound) {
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

TEST_F(Character43SpellTest, ShakesByFrame) {
    system->skipHitStop = 1;
    constexpr int kUntouched = -7;
    const std::map<int, std::map<int, int>> cases = {
        {861, {{1, 8}, {19, 8}, {20, 32}, {47, 32}, {48, 30}, {57, 3}, {58, 0}}},
        {862, {{1, 8}, {20, 32}, {50, 24}, {58, 0}}},
        // 863 leaves the request alone outside its two ramps.
        {863, {{39, kUntouched}, {40, 0}, {41, 2}, {74, 68}, {75, 30}, {89, 2}, {90, kUntouched}}},
        {864, {{15, 0}, {16, 48}, {23, 6}, {24, 0}}},
        {865, {{16, 48}, {24, 0}}},
        {866, {{9, 0}, {10, 15}, {24, 1}, {25, 0}}},
        {867, {{9, 0}, {10, 15}, {24, 1}, {25, 0}}},
    };
    for (const auto& [id, want] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ShakesByFrame(Make(id), want, kUntouched), want);
    }
}

// The whole-screen boxes of a frame: the dim (alpha blended) and the white flash (additive), as blend and parameter.
TEST_F(Character43SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    constexpr int A = plat::kBlendAlpha, D = plat::kBlendAdd;
    const spelltest::ScreenBoxesCase cases[] = {
        {861, 23, {{A, 220}}},          {861, 24, {{A, 220}, {D, 100}}}, {861, 33, {{A, 220}, {D, 10}}},
        {862, 34, {{A, 220}}},          {863, 61, {{A, 210}, {D, 6}}},   {863, 70, {{A, 210}, {D, 120}}},
        {863, 75, {{A, 210}, {D, 20}}}, {863, 78, {{A, 210}}},           {864, 16, {{A, 210}, {D, 50}}},
        {865, 25, {{A, 210}, {D, 5}}},  {865, 26, {{A, 210}}},           {866, 10, {{A, 220}, {D, 60}}},
        {867, 17, {{A, 220}, {D, 4}}},  {867, 18, {{A, 220}}},
    };
    spelltest::ExpectScreenBoxesByFrame([&](int id) -> CSpell& { return Make(id); }, cases);
}

TEST_F(Character43SpellTest, OrbsTurnIntoBoltsAtAge24UnlessNoBoltIsFree) {
    system->skipHitStop = 1;
    // The first orb (record 200) reaches age 24 on frame 23 and becomes the only bolt.
    CSpell& s = MakeThrough(861, 23);
    EXPECT_EQ(Field(s, 200, 0), 0);
    EXPECT_EQ(Live(s, 500, 800), 1);
    EXPECT_GT(Field(s, 500, 7), 0);
    // With every bolt record taken it flies on and never becomes a bolt later, while the next orb takes a freed one.
    CSpell& full = MakeThrough(861, 22);
    for (int i = 500; i < 800; ++i)
        full.particles.Record(i)[PARTICLE_AGE] = 1;
    full.Animate(23);
    EXPECT_EQ(Field(full, 200, 0), 24);
    EXPECT_EQ(Live(full, 500, 800), 0);
    full.Animate(24);
    EXPECT_EQ((std::vector<int>{Field(full, 200, 0), Field(full, 201, 0), Live(full, 500, 800)}),
              (std::vector<int>{25, 0, 1}));
    // 862's orbs (records 500..599) close in on a point 100 pixels above the target; its first bolt takes record 600.
    CSpell& bouquet = MakeThrough(862, 23);
    EXPECT_EQ((std::vector<int>{Field(bouquet, 500, 0), Field(bouquet, 500, 1), Field(bouquet, 500, 2),
                                Live(bouquet, 600, 601)}),
              (std::vector<int>{0, bouquet.TargetX() * 100, (bouquet.TargetY() - 100) * 100, 1}));
}

TEST_F(Character43SpellTest, MandalasLandOnTheirPointsInSpawnOrder) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(863, 24);
    const int tx = s.TargetX() * 100, ty = s.TargetY() * 100;
    // Small mandala n on the 600 x 200 ellipse at n x 90 - 84 degrees, then the large one on the target.
    const std::vector<std::vector<int>> want = {
        {tx + 6271, ty - 19890, 51},
        {tx + 59671, ty + 2090, 52},
        {tx - 6271, ty + 19890, 53},
        {tx - 59671, ty - 2090, 54},
        {tx, ty, 0},
    };
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ((std::vector<int>{Field(s, n, 1), Field(s, n, 2), Field(s, n, 18)}), want[static_cast<size_t>(n)]);
    }
    EXPECT_EQ(Live(s, 0, 100), 5);
    // Heights fall 120 px a frame: the first small one has landed after 20 frames and stays down, the last is 9
    // frames in, the large one one step.
    EXPECT_EQ((std::vector<int>{Field(s, 0, 3), Field(s, 3, 3), Field(s, 4, 3)}), (std::vector<int>{0, 13200, 58800}));
}

TEST_F(Character43SpellTest, BlessingStreaksAlternateSides) {
    system->skipHitStop = 1;
    for (int id : {864, 865}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, 16);
        ASSERT_EQ(Live(s, 7800, 8000), 6);
        for (int i = 0; i < 6; ++i) {
            const int angle = Field(s, 7800 + i, 4);
            const int side = i % 2 == 0 ? 0 : 18000;
            EXPECT_GE(angle, side - 2000) << i;
            EXPECT_LE(angle, side + 2000) << i;
        }
    }
}

TEST_F(Character43SpellTest, LinkStandsAtTheActorAndTheTarget) {
    system->skipHitStop = 1;
    Act(0, kCharacter, 2);
    CSpell& s = MakeThrough(867, 3);
    const int ax = s.UnitCenterX(0) * 100, ay = s.UnitCenterY(0) * 100;
    const int tx = s.TargetCenterX() * 100, ty = s.TargetCenterY() * 100;
    // Emblems alternate actor, target; the two pillars stand at both.
    EXPECT_EQ((std::vector<int>{Field(s, 0, 1), Field(s, 0, 2), Field(s, 1, 1), Field(s, 1, 2)}),
              (std::vector<int>{ax, ay, tx, ty}));
    EXPECT_EQ((std::vector<int>{Field(s, 1500, 1), Field(s, 1500, 2), Field(s, 1501, 1), Field(s, 1501, 2)}),
              (std::vector<int>{ax, ay, tx, ty}));
    EXPECT_EQ(Live(s, 1500, 1600), 2);
    // 866 has neither pillars nor a second emblem per frame.
    CSpell& hold = MakeThrough(866, 3);
    EXPECT_EQ(Live(hold, 1500, 2000), 0);
    EXPECT_EQ(Live(hold, 0, 100), 1);
}

// A fog record's column spread (RandomSigned(19200), a draw of bound 38400 that nothing else of these frames makes) is
// its first field: with every fog record taken, no fog draws anything.
TEST_F(Character43SpellTest, FogIntoFullRangesDrawsNothing) {
    system->skipHitStop = 1;
    constexpr int kFogFirst = 100, kFogEnd = 1500, kColumnSpread = 38400, kFrame = 5;
    struct Case {
        int id;
        int spreads; // fog records made on the frame with room: kinds A and B
    };
    const Case cases[] = {{866, 10 + 8}, {867, 20 + 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        spelltest::ExpectDrawsOnlyInFreeRecords({"fog", kFrame, kFogFirst, kFogEnd, {kColumnSpread}, c.spreads},
                                                [&](int last) -> CSpell& { return MakeThrough(c.id, last); });
    }
}

// Records keep their places in hundredths of a pixel and are drawn at a hundredth of them: on a sample frame the
// draws of each layer centre round the point the layer gathers at, not in the screen's top-left corner.
TEST_F(Character43SpellTest, LayersAreDrawnWhereTheirRecordsStand) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, slot;
        bool screenCentre; // gathers at the screen's centre, else at the target's base point
        int dy;            // added to the target's base point
        int minDraws;
    };
    const Case cases[] = {
        {861, 24, 1, true, 0, 10},     // orbs closing in
        {862, 24, 1, false, -100, 10}, // orbs closing in above the target
        {862, 24, 11, false, 0, 10},   // petals
        {863, 24, 0, false, 0, 5},     // mandalas
        {863, 44, 20, false, 0, 4},    // ripples
        {864, 24, 30, false, 0, 20},   // spiralling streaks
        {865, 24, 30, false, 0, 20},   // the same in other colours
        {864, 12, 1, false, 250, 10},  // beams rising from below the screen, with the ellipses
        {867, 12, 25, false, 0, 2},    // pillars at the actor and the target
        {867, 24, 26, false, 0, 20},   // their wisps
    };
    constexpr double kNear = 250;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << " images[" << c.slot << "]");
        CSpell& s = MakeThrough(c.id, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        const double ax = c.screenCentre ? 960 : s.TargetX(), ay = c.screenCentre ? 540 : s.TargetY() + c.dy;
        double sx = 0, sy = 0;
        int n = 0;
        for (const spelltest::SlotDraw& d : spelltest::SlotDrawsOfFrame(s, c.frame))
            if (d.slot == c.slot) {
                sx += d.x;
                sy += d.y;
                ++n;
            }
        ASSERT_GE(n, c.minDraws);
        EXPECT_LE(std::hypot(sx / n - ax, sy / n - ay), kNear) << "centred at " << sx / n << ", " << sy / n;
    }
}

// Every random draw of a sample frame, step by step and each record's in the order of its fields.
TEST_F(Character43SpellTest, SampleFramesDrawInStepAndFieldOrder) {
    using spelltest::Bounds;
    using spelltest::Join;
    using spelltest::Times;
    constexpr int kAny = spelltest::kAnyBound;
    system->skipHitStop = 1;
    // 864 and 865, frame 16: eight glows about the rising orb, six streaks (radius, angle, rise and its factor,
    // scales, y-scale factor), a beam, eight glows of the burst (spread 280000 - 5000 x 16), three rising sparks.
    const Bounds blessing16 = Join({Times(8, {6000, 6000, 2000, 10, 35999, 80, 35999, 400, 2000, 5}),
                                    Times(6, {1200, 4000, 1200, 5, 1200, 800, 5}),
                                    {400, 360, 240, 200, 15},
                                    Times(8, {400000, 400000, 1200, 10, 71998, 200, 35999, 400, 800, 8}),
                                    Times(3, {1920, 50000, 15, 1000, 200, 35999, 400, 10000, 10})});
    // 866, frame 1: ten fog records of kind A and eight of kind B; two sinking glows; one spark from below the
    // target; twelve screen sparks (spread 275000); the emblem and its three glows; one trail (spread 112), then the
    // trail update's two divisors and the trail's two children (scale first).
    const Bounds hold1 = Join({Times(10, {38400, 8000, 400, 600, 4, 1000, 35999, 1600, 64, 8, 1}),
                               Times(8, {38400, 12000, 200, 300, 500, 35999, 200, 48, 8, 2}),
                               Times(2, {32000, 64000, 4000, 15, 1000, 240, 35999, 400, 3600, 10}),
                               {768, 50000, 15, 1000, 200, 35999, 400, 10000, 10},
                               Times(12, {550000, 550000, 4500, 10, 71998, 200, 35999, 400, 1000, 8}),
                               {2400},
                               Times(3, {7200, 7200, 2400, 15, 4000, 480, 35999, 400, 1200, 10}),
                               {224, 24800, 4, 300, 5},
                               {10, 5},
                               Times(2, {kAny, 400, 35999, 200, 1600, kAny, 400, 400})});
    const struct {
        int id, frame;
        const Bounds& draws;
    } cases[] = {{864, 16, blessing16}, {865, 16, blessing16}, {866, 1, hold1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        spelltest::ExpectBounds(spelltest::BoundsOf(spelltest::RandDrawsOn(Make(c.id), c.frame)), c.draws);
    }
}

// 863's ripples draw the factor shared by both scales once, ahead of their fields, then fill the fields in order.
// Frame 40 with every earlier record cleared: one ripple, then three rising sparks.
TEST_F(Character43SpellTest, RippleDrawsItsScaleFactorFirst) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(863, 39);
    for (int record = 0; record < 10000; ++record)
        s.particles.Record(record)[PARTICLE_AGE] = 0;
    plat::ArmRandLog(4000);
    s.Animate(40);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    w.Each({10, 24000, 35999, 4000, 5, 40 * 30 + 100, 150, 16});
    for (int i = 0; i < 3; ++i)
        w.Each({2112, 50000, 15, 1000, 200, 35999, 400, 10000, 10});
    w.ExpectEnd();
}

// 862's bouquet over the target from the hit: additive 1080 - 20 x frame (full through frame 41, nothing from 54), the
// bouquet at scale 0.6 + frame / 100, then its wide glow (6 by 3), both 160 pixels above the target.
TEST_F(Character43SpellTest, BouquetOf862GrowsAndFades) {
    system->skipHitStop = 1;
    struct Draw {
        int slot, param;
        double scale;
    };
    struct Case {
        int frame;
        std::vector<Draw> draws;
    };
    const Case cases[] = {
        {23, {}},
        {24, {{10, 255, 0.84}, {0, 255, 6.0}}},
        {42, {{10, 240, 1.02}, {0, 240, 6.0}}},
        {53, {{10, 20, 1.13}, {0, 20, 6.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        CSpell& s = MakeThrough(862, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        std::vector<Draw> draws;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, c.frame)) {
            const plat::DrawLogEntry& e = d.e;
            const int slot = d.slot;
            // The petals' glows draw slot 0 too, unstretched.
            if (slot != 10 && !(slot == 0 && e.op == "DrawModiGraph")) continue;
            if (slot == 10) {
                EXPECT_EQ((std::vector<int>(e.ints.begin(), e.ints.begin() + 2)),
                          (std::vector<int>{s.TargetX(), s.TargetY() - 160}));
            }
            draws.push_back({slot, e.blendParam, slot == 10 ? e.reals.at(0) : 6.0});
        }
        ASSERT_EQ(draws.size(), c.draws.size());
        for (size_t i = 0; i < draws.size(); ++i) {
            EXPECT_EQ(draws[i].slot, c.draws[i].slot) << i;
            EXPECT_EQ(draws[i].param, c.draws[i].param) << i;
            EXPECT_DOUBLE_EQ(draws[i].scale, c.draws[i].scale) << i;
        }
    }
}

// 862's petals circle on at their own pace until frame 31; on frame 32 their orbit step is halved and from then on
// they fade by 12 a frame.
TEST_F(Character43SpellTest, PetalsOf862SlowAndFadeFromFrame32) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(862, 31);
    EXPECT_EQ(Live(s, 0, 500), 60);
    const int alpha = Field(s, 0, 12), step = Field(s, 0, 6), angle = Field(s, 0, 5);
    s.Animate(32);
    EXPECT_EQ(Field(s, 0, 5), angle + step);
    EXPECT_EQ(Field(s, 0, 6), step / 2);
    EXPECT_EQ(Field(s, 0, 12), alpha - 12);
    s.Animate(33);
    EXPECT_EQ(Field(s, 0, 5), angle + step + step / 2);
    EXPECT_EQ(Field(s, 0, 12), alpha - 24);
}

// Spells 866 and 867 load their images on the first frame by slot: 867's pillar line and wisp fog (slots 25 and 26)
// between the emblem's slots and the fog of slots 30 to 32; no image file is there, so every load reports its path in
// turn.
TEST_F(Character43SpellTest, HoldAndLinkLoadTheirImagesBySlot) {
    const std::vector<std::string> head = {"Blur01_PU", "Spark01_BL", "Spark02_WH", "Yinyang01_PU", "Blur01_PU"};
    const std::vector<std::string> tail = {"Fog03_PU",   "Fog03_PU",   "Fog03_PU",  "Blur01_PU",
                                           "SRing01_PU", "SRing02_PU", "CLine01_PU"};
    const std::pair<int, std::vector<std::string>> cases[] = {{866, {}}, {867, {"Line02_BL", "Fog01C_BL"}}};
    for (const auto& [id, own] : cases) {
        SCOPED_TRACE(id);
        Act(0, kCharacter, 2);
        const std::vector<std::string> loaded =
            spelltest::FailedLoads("Content/img1/", [&, id = id] { MakeThrough(id, 1); });
        std::vector<std::string> want;
        for (const std::vector<std::string>* part : {&head, &own, &tail})
            for (const std::string& name : *part)
                want.push_back("Content/img1/Spell/" + name + ".png");
        EXPECT_EQ(loaded, want);
    }
}

// The layers drawn whole every frame, each parameter clamped to 0..255 by the platform; they are the frame's first
// draws of their slots. 863, flat at the target's base point and turning 12 degrees a frame: the magic circle (50)
// from frame 22, the large ring (2) from frame 24, and the small ring (2) on every frame, unblended until frame 22 and
// under the circle's blend until frame 24. 864 and 865, from frame 8: the flattened glows (1) at the target's base
// point and the two glows (10) 280 px above it.
TEST_F(Character43SpellTest, WholeLayersDrawByFrame) {
    system->skipHitStop = 1;
    using spelltest::kQuad, spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 300;
    constexpr double kDeg = 0.01745329;
    constexpr int A = plat::kBlendAdd;
    const auto p = spelltest::ClampedParam;
    const auto rows = [&](int id, int f, const CSpell& s) {
        const double x = s.TargetX(), y = s.TargetY(), t = f - 22.0, turn = 12 * f * kDeg;
        std::vector<LayerRow> r;
        if (id == 863) {
            if (f >= 22) r.push_back({50, false, A, p(1020 - 10 * f), kTransformed, x, y, 3 + t * 0.01, 0, turn});
            if (f >= 24) r.push_back({2, false, A, p(1380 - 45 * f), kTransformed, x, y, 8 + t * 1.5, 0, turn});
            const int blend = f >= 22 ? A : plat::kBlendNone;
            const int param = f >= 24 ? p(660 - 15 * f) : f >= 22 ? p(1020 - 10 * f) : 255;
            r.push_back({2, false, blend, param, kTransformed, x, y, 5 + t * 0.12, 0, turn});
            for (LayerRow& row : r)
                row.scaleY = row.scaleX / 3;
            return r;
        }
        if (f < 8) return r;
        const bool rising = f <= 17;
        for (double k : {1.0, 2.0, 8.0})
            r.push_back({1, false, A, p(rising ? (f - 8) * 25 : 960 - 20 * f), kQuad, x, y, k, k / 3, 0});
        for (double scale : {4.0, 2.0})
            r.push_back({10, false, A, p(rising ? (f - 8) * 20 : 516 - 12 * f), kRotated, x, y - 280, scale, 0, 0});
        return r;
    };
    const struct {
        int id, slotA, slotB;
        std::vector<int> frames;
    } cases[] = {{863, 2, 50, {2, 21, 22, 23, 24, 25, 30, 44, 76, 77}},
                 {864, 1, 10, {2, 8, 9, 17, 18, 30, 48}},
                 {865, 1, 10, {8, 18, 43}}};
    for (const auto& c : cases)
        for (int f : c.frames) {
            SCOPED_TRACE(testing::Message() << c.id << " frame " << f);
            CSpell& s = MakeThrough(c.id, f - 1);
            spelltest::StandInEverySlot(s, kSize, kSize);
            const std::vector<LayerRow> want = rows(c.id, f, s);
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                if ((d.slot == c.slotA || d.slot == c.slotB) && got.size() < want.size()) got.push_back(d);
            spelltest::ExpectLayerDraws(got, want, kSize, kSize);
        }
}

} // namespace
