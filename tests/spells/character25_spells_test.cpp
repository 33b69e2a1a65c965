// Character 25's spell classes 501..509 and 519 as the battle builds them: impact and end frames, hit stops, the
// silence of their sounds, shakes, the dim and flash boxes, the records their strokes keep.
#include "spells/SpellToolkit.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"
#include "tests/spells/StandInImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00501.ogg", "00502.ogg", "00503.ogg", "00504.ogg", "00505.ogg",
                                       "00506.ogg", "00508.ogg", "00519.ogg", "00622.ogg"};

constexpr int kCharacter = 25;

class Character25SpellTest : public spelltest::SpellGroupTest {
protected:
    Character25SpellTest() : SpellGroupTest("character25_spells", kSoundNames) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Member(0, kCharacter);
        Enemy(12);
        Act(0, kCharacter, 12);
    }
};

struct Timeline {
    int id, hit, end;
    std::vector<std::tuple<int, int, int>> stops; // first..last frames of 1 wait each, of ms
};

const Timeline kTimelines[] = {
    {501, 12, 42, {{14, 16, 18}}},
    {502, 26, 56, {{27, 30, 35}}},
    {503, 48, 80, {{55, 57, 67}}},
    {504, 68, 104, {{77, 80, 67}}},
    {505, 14, 56, {{10, 14, 35}}},
    {506, 48, 80, {{21, 24, 67}, {50, 52, 67}}},
    {507, 32, 70, {{23, 28, 35}, {32, 36, 50}}},
    {508, 44, 80, {}},
    {509, 44, 80, {}},
    {519, 12, 48, {{12, 15, 35}}},
};

TEST_F(Character25SpellTest, ImpactEndHitStopsAndNoSound) {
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

TEST_F(Character25SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    constexpr int kNone = 12345; // the spell leaves the request alone
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {501, {{12, 0}, {13, 51}, {29, 3}, {30, 0}}},
        {502, {{19, 0}, {20, 20}, {24, 12}, {25, 60}, {39, 4}, {40, 0}}},
        {503, {{11, 0}, {12, 24}, {33, 24}, {45, 0}, {46, 88}, {67, 4}, {68, 0}}},
        {504, {{11, 0}, {12, 15}, {41, 29}, {42, 30}, {57, 0}, {58, -2}, {69, -24}, {70, 100}, {94, 4}, {95, 0}}},
        {505, {{5, 0}, {6, 24}, {28, 24}, {39, 2}, {40, 0}}},
        {506, {{7, 0}, {8, 16}, {26, 40}, {46, 72}, {69, 3}, {70, 0}}},
        {507, {{1, 0}, {3, 1}, {29, 14}, {30, 90}, {59, 3}, {60, 0}}},
        {508, {{1, kNone}, {44, kNone}, {60, kNone}, {80, kNone}}},
        {509, {{1, kNone}, {44, kNone}, {80, kNone}}},
        {519, {{3, kNone}, {4, 16}, {19, 16}, {20, 16}, {35, 1}, {36, kNone}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, kNone), want);
    }
}

// The full-screen boxes of one frame: the dim (alpha) and the white flash (additive), as mode and parameter (the
// screen blend's plain black fill left out).
TEST_F(Character25SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    constexpr int A = 1, D = 2; // alpha, additive
    const spelltest::ScreenBoxesCase cases[] = {
        {501, 12, {{A, 220}}},          {501, 13, {{A, 220}, {D, 100}}}, {501, 22, {{A, 220}, {D, 10}}},
        {501, 25, {{A, 220}}},          {506, 15, {{A, 220}, {D, 50}}},  {506, 50, {{A, 220}, {D, 76}}},
        {507, 21, {{A, 210}}},          {507, 31, {{A, 210}, {D, 90}}},  {507, 32, {{A, 210}}},
        {508, 35, {{A, 210}, {D, 26}}}, {509, 60, {{A, 210}, {D, 120}}}, {519, 20, {{A, 220}}},
    };
    spelltest::ExpectScreenBoxesByFrame([&](int id) -> CSpell& { return Make(id); }, cases);
}

// The image files 506, 507 and 508 load on frame 1, one load per slot, a file named twice loaded twice: no image
// files stand in the test folder, so every load reports its path as missing.
TEST_F(Character25SpellTest, SpellsLoadTheirOwnImageFiles) {
    struct Case {
        int id;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {506,
         {"SRing01_OR", "Blur01_OR", "Blur01_RE", "CLine01_OR", "Fog01_RE", "Blur01_OR", "SRing02Big_OR", "CLine02_OR",
          "CLine02_RE", "Slash01_RE", "Blur01_YE", "Spark01_OR", "Spark02_WH", "CLine01_OR"}},
        {507, {"Press01_RE",  "Blur01_PI",     "YinyangCircle01_OR", "SRing02Big_RE", "Blur01_PI",  "Spark01_RE",
               "Spark02_WH",  "CLine02_RE",    "CLine02_PI",         "Blur01_RE",     "SRing01_PI", "SRing01B_PI",
               "CLine01_PI",  "Fog01C_PI",     "SRing03_PI",         "Petal04_PI",    "Petal05_PI", "Blur01_PI",
               "Petal05C_PI", "SRing01_PH",    "Blur01_BL",          "Blur01_PH",     "CLine01_PH", "Fog01_BL",
               "Blur01_PH",   "SRing02Big_PH", "CLine02_RE",         "CLine02_RE",    "Blur01_RE",  "Slash01_RE"}},
        {508, {"Ball02_PH", "Blur01_PU", "MagicCircle03_PH", "Blur01_PH", "Blur01_BL", "Spark01_PH", "Spark02_WH"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<std::string> loaded = spelltest::FailedLoads("Content/img1/", [&] { MakeThrough(c.id, 1); });
        std::vector<std::string> want;
        for (const std::string& name : c.files)
            want.push_back("Content/img1/Spell/" + name + ".png");
        std::sort(loaded.begin(), loaded.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(loaded, want);
    }
}

// Points and strokes are never freed: each cast keeps exactly its points and one stroke per point.
TEST_F(Character25SpellTest, PointsAndStrokesStayInTheirRecords) {
    system->skipHitStop = 1;
    struct Case {
        int id, through, pointFirst, points;
    };
    const Case cases[] = {
        {501, 60, 0, 1}, {502, 60, 0, 2}, {503, 90, 0, 9},    {504, 110, 0, 17},
        {505, 60, 0, 5}, {506, 90, 0, 9}, {507, 80, 1000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CSpell& s = MakeThrough(c.id, c.through);
        EXPECT_EQ(Live(s, c.pointFirst, c.pointFirst + 100), c.points);
        EXPECT_EQ(Live(s, c.pointFirst + 100, c.pointFirst + 200), c.points);
        EXPECT_EQ(Live(s, c.pointFirst + 200, c.pointFirst + 1000), 0); // every afterimage has faded
    }
}

// 502's first point (frame 14, record 0) is the small one 240 pixels left of the target, stroking toward the lower
// left; the second (frame 20, record 1) the large one on the target, stroking toward the upper right. Only the large
// point draws its ring (slot 10) and throws smoke (5000..) and bursts (6000..).
TEST_F(Character25SpellTest, SecondStrikeSmallPointThenLargePoint) {
    system->skipHitStop = 1;
    struct Point {
        int record, dx, direction, scale, large;
    };
    const CSpell& points = MakeThrough(502, 20);
    const int cx = points.TargetCenterX() * 100, cy = points.TargetCenterY() * 100;
    for (const Point& c : {Point{0, -24000, 12000, 3600, 0}, Point{1, 0, 33000, 4800, 1}}) {
        SCOPED_TRACE(c.record);
        const int at = c.record * SPELL_PARTICLE_INTS;
        const std::vector<int> fields = {points.particles.Peek(at + 1), points.particles.Peek(at + 2),
                                         points.particles.Peek(at + 3), points.particles.Peek(at + 4),
                                         points.particles.Peek(at + 5), points.particles.Peek(at + 18),
                                         points.particles.Peek(at + 19)};
        EXPECT_EQ(fields, (std::vector<int>{cx + c.dx, cy, c.direction, 36000, c.scale, 10, c.large}));
    }
    struct Case {
        int frame; // the point's age on it: 2 draws the young flare, 4 throws
        bool ring, thrown;
        int smoke;
    };
    const Case cases[] = {{15, false, false, 0}, {17, false, false, 0}, {21, true, false, 0}, {23, true, true, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        CSpell& s = MakeThrough(502, c.frame - 1);
        spelltest::StandInEverySlot(s);
        const std::vector<spelltest::SlotDraw> draws = spelltest::SlotDrawsOfFrame(s, c.frame);
        EXPECT_EQ(std::any_of(draws.begin(), draws.end(), [](const spelltest::SlotDraw& d) { return d.slot == 10; }),
                  c.ring);
        EXPECT_EQ(Live(s, 5000, 6000), c.smoke);
        EXPECT_EQ(Live(s, 6000, 8000) > 0, c.thrown);
    }
}

// Each stroke draws its haze, its two glows and its core, then the afterimages follow: 507's core is the soft glow
// images[10] while its afterimages draw the line images[80]; 501 and 505 draw both with images[10].
TEST_F(Character25SpellTest, StrokeCoreAndAfterimageImages) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame;                     // the stroke's first frame
        std::vector<int> strokeThenTrails; // slots from the haze on
    };
    const Case cases[] = {
        {501, 9, {11, 12, 12, 10, 10, 10}},
        {505, 9, {11, 12, 12, 10, 10, 10}},
        {507, 27, {81, 82, 82, 10, 80, 80}},
        {507, 40, {81, 82, 82, 10, 80, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        std::vector<int> slots;
        for (const spelltest::SlotDraw& d : spelltest::SlotDrawsOfFrame(s, c.frame))
            if (!slots.empty() || d.slot == c.strokeThenTrails[0]) slots.push_back(d.slot);
        slots.resize(std::min(slots.size(), c.strokeThenTrails.size()));
        EXPECT_EQ(slots, c.strokeThenTrails);
    }
}

// 506's streaks shed two glows each a frame, every glow drawing its own divisors (speed's after its speed, scale's
// after its scale). Frame 8: three streaks (y spread 0, speed 30400 + R(30400), factor, the tripling, then the
// stretch, in the order of their record's fields), then the six glows of the three.
TEST_F(Character25SpellTest, StreakGlowsDrawTheirOwnDivisors) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(506, 7);
    plat::ArmRandLog(10000);
    s.Animate(8);
    plat::DisarmRandLog();
    spelltest::RandWalk walk;
    for (int i = 0; i < 3; ++i)
        walk.Each({0, 30400, 4, 5, 400});
    for (int i = 0; i < 6; ++i)
        walk.Each({400, 400, -1, 10, 1600, 200, 35999, 400, -1, 5});
    walk.ExpectEnd();
}

// 519's streaks, four a frame from frame 4: spread, speed, factor and stretch as the spawn's arguments, then the
// spawn's own draw of the tripling; the frame's two child divisors once, then two glows from each live streak (the
// toolkit's children draw from the scale back to the position).
TEST_F(Character25SpellTest, GuardStreaksDrawTheirNumbersInOrder) {
    system->skipHitStop = 1;
    for (int frame : {3, 4, 5, 19, 20}) {
        SCOPED_TRACE(frame);
        CSpell& s = MakeThrough(519, frame - 1);
        const int live = Live(s, 5000, 6000);
        plat::ArmRandLog(100000);
        s.Animate(frame);
        plat::DisarmRandLog();
        spelltest::RandWalk walk;
        const int spawned = frame >= 4 && frame <= 19 ? 4 : 0;
        for (int i = 0; i < spawned; ++i)
            walk.Each({32 * frame + 32, 800 * frame + 20800, 4, 300, 5});
        walk.Each({10, 5});
        for (int i = 0; i < 2 * (live + spawned); ++i)
            walk.Each({-1, 400, 35999, 200, 1600, -1, 400, 400});
        walk.ExpectEnd();
    }
}

// A streak of 506 leaves only by its age (32) or past the right edge (x 288000); above, below or left of the screen
// it lives on and is drawn on the next frame.
TEST_F(Character25SpellTest, StreaksLeaveByAgeOrTheRightEdge) {
    system->skipHitStop = 1;
    struct Case {
        int age, x, y;
        int ageAfter; // 0: freed
    };
    const Case cases[] = {
        {1, 0, 170000, 2},     {1, 0, -60000, 2},  {1, -100000, 50000, 2},
        {1, 287500, 50000, 0}, {30, 0, 50000, 31}, {31, 0, 50000, 0},
    };
    constexpr int kStreak = 1000, kImage = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << " at " << c.x << ", " << c.y);
        CSpell& s = MakeThrough(506, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f <= 90; ++f)
            s.Animate(f);
        ASSERT_EQ(Live(s, 1000, 1500), 0);
        SpellInt* r = s.Particle(kStreak);
        r[PARTICLE_AGE] = c.age;
        r[PARTICLE_X] = c.x;
        r[PARTICLE_Y] = c.y;
        r[trail::kSpeed] = 1000;
        r[trail::kSpeedFactor] = 100;
        r[trail::kSize] = 100;
        r[trail::kSizeFactor] = 100;
        r[trail::kAlpha] = 255;
        r[trail::kImage] = kImage;
        r[trail::kStretch] = 200;
        r[trail::kChildImage] = 40;
        s.Animate(91);
        EXPECT_EQ(r[PARTICLE_AGE], c.ageAfter);
        int drawn = 0;
        for (const spelltest::SlotDraw& d : spelltest::SlotDrawsOfFrame(s, 92))
            drawn += d.slot == kImage ? 1 : 0;
        EXPECT_EQ(drawn, c.ageAfter > 0 ? 1 : 0);
    }
}

// The impact points of 501, 505 and 507 on the frame each is made, with the stroke it makes read back after that
// frame's update: 501's one point on the target centre strokes toward 120 degrees at 36000 with scale 4800; 505's five
// points (frames 8 to 24, one every 4) lie across the screen at (f - 6) x 10000 + S(12000), the target centre's
// height + S(20000), stroking to the right within 20 degrees at 48000 with scale 2400; 507's one point of frame 26
// (records 1000 on) lies 80 pixels above the target's base point and strokes toward 105 degrees at 36000 with scale
// 8800. The stroke starts twice its speed behind the point and has moved once: speed and scales by their keeps (80,
// 97, 90), each keep one step down, line alpha 1 + 35.
TEST_F(Character25SpellTest, StrikePointsAndTheirFirstStroke) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, first, record;   // points in [first, first + 100), their strokes 100 records on
        int64_t x, xSpread, y, ySpread; // point position from the target centre (x of 505: from the screen's left;
                                        // y of 507: from the target's base point)
        int direction, directionSpread, speed, scale;
    };
    const Case cases[] = {
        {501, 8, 0, 0, 0, 0, 0, 0, 12000, 0, 36000, 4800},
        {505, 8, 0, 0, 20000, 12000, 0, 20000, 0, 2000, 48000, 2400},
        {505, 12, 0, 1, 60000, 12000, 0, 20000, 0, 2000, 48000, 2400},
        {505, 24, 0, 4, 180000, 12000, 0, 20000, 0, 2000, 48000, 2400},
        {507, 26, 1000, 0, 0, 0, -8000, 0, 10500, 0, 36000, 8800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        const CSpell& s = MakeThrough(c.id, c.frame);
        EXPECT_EQ(Live(s, c.first, c.first + 100), c.record + 1);
        const auto point = [&](int k) { return int64_t{Field(s, c.first + c.record, k)}; };
        const int64_t cx = c.id == 505 ? 0 : int64_t{s.TargetCenterX()} * 100;
        const int64_t cy = int64_t{c.id == 507 ? s.TargetY() : s.TargetCenterY()} * 100;
        EXPECT_EQ(point(0), 2);
        EXPECT_LE(std::abs(point(1) - cx - c.x), c.xSpread);
        EXPECT_LE(std::abs(point(2) - cy - c.y), c.ySpread);
        EXPECT_LE(std::abs(point(3) - c.direction), c.directionSpread);
        EXPECT_EQ(point(4), c.speed);
        EXPECT_EQ(point(5), c.scale);
        const auto stroke = [&](int k) { return int64_t{Field(s, c.first + 100 + c.record, k)}; };
        const int64_t d = point(3);
        const double back = Hundredths(static_cast<double>(d + 18000)), ahead = Hundredths(static_cast<double>(d));
        EXPECT_EQ(stroke(0), 2);
        EXPECT_EQ(stroke(1), point(1) + PolarX(2 * c.speed, back) + PolarX(c.speed, ahead));
        EXPECT_EQ(stroke(2), point(2) + PolarY(2 * c.speed, back) + PolarY(c.speed, ahead));
        EXPECT_EQ(stroke(3), c.speed * 80 / 100);
        EXPECT_EQ(stroke(4), 79);
        EXPECT_EQ(stroke(5), d);
        EXPECT_EQ(stroke(6), 100);
        EXPECT_EQ(stroke(7), c.scale * 97 / 100);
        EXPECT_EQ(stroke(8), c.scale / 2 * 90 / 100);
        EXPECT_EQ(stroke(9), 94);
        EXPECT_EQ(stroke(10), 89);
        EXPECT_EQ(stroke(11), 36);
    }
}

// 505's glow at the screen's left edge, at the target centre's height: slot 1 drawn twice at (-384, centre y), scale
// 12, under additive 20 f before frame 10 (frames 5 and 7: before the first point of frame 8, which also draws slot 1).
TEST_F(Character25SpellTest, EdgeGlowOf505) {
    system->skipHitStop = 1;
    for (const int frame : {5, 7}) {
        SCOPED_TRACE(frame);
        CSpell& s = MakeThrough(505, frame - 1);
        spelltest::StandInImage image(s, 1);
        const std::vector<plat::DrawLogEntry> draws = image.Draws(frame);
        ASSERT_EQ(draws.size(), 2u);
        for (const plat::DrawLogEntry& e : draws) {
            ASSERT_EQ(e.op, "DrawRotaGraph");
            EXPECT_EQ(e.ints, (std::vector<int>{-384, s.TargetCenterY(), 1, 0}));
            EXPECT_NEAR(e.reals[0], 12.0, 1e-9);
            EXPECT_EQ(e.reals[1], 0.0);
            EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, 20 * frame));
        }
    }
}

// 508 and 509 drop one orb on frame 8 (records 10 on) from 240 pixels above the target centre: it sinks 18 pixels
// on its first frame and 8 % less on each further one while its blend parameter rises by 20, and it is freed on the
// impact frame 44.
TEST_F(Character25SpellTest, SummonOrbSinksOntoTheTargetCentre) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, live;
        // age, x and y from the spawn point, x speed and keep, y speed and keep, size and keep, blend parameter
        std::vector<int> orb;
    };
    const Case cases[] = {
        {508, 8, 1, {2, 0, 1800, 0, 100, 1656, 92, 400, 100, 20}},
        {509, 9, 1, {3, 0, 3456, 0, 100, 1523, 92, 400, 100, 40}},
        {508, 44, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        const CSpell& s = MakeThrough(c.id, c.frame);
        EXPECT_EQ(Live(s, 10, 100), c.live);
        if (c.live == 0) continue;
        const int spawn[] = {0, s.TargetCenterX() * 100, (s.TargetCenterY() - 240) * 100};
        std::vector<int> orb;
        for (int k = 0; k <= 9; ++k)
            orb.push_back(Field(s, 10, k) - (k <= 2 ? spawn[k] : 0));
        EXPECT_EQ(orb, c.orb);
    }
}

// The fixed layers of the ring strikes 503 and 504 around the target centre: the glow at the top edge above it (slot
// 12 at height -108, inside one screen-blend pass: five draws for 503, four for 504) from frame 8, and the rings
// (slot 13, additive 128, before the centre point's own) from frame 12; 504 adds its outer ring from frame 28.
TEST_F(Character25SpellTest, RingStrikeGlowAndRingsByFrame) {
    system->skipHitStop = 1;
    const auto p = spelltest::ClampedParam;
    struct Case {
        int id, frame;
    };
    const Case cases[] = {{503, 7},  {503, 8},  {503, 11}, {503, 12}, {503, 31}, {503, 49}, {503, 50},
                          {503, 53}, {503, 59}, {503, 60}, {504, 8},  {504, 12}, {504, 27}, {504, 28},
                          {504, 69}, {504, 70}, {504, 74}, {504, 79}, {504, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        const bool wide = c.id == 504;
        const int f = c.frame, peak = wide ? 70 : 50, last = wide ? 79 : 59, ringTo = wide ? 74 : 53;
        CSpell& s = MakeThrough(c.id, 1);
        spelltest::StandInEverySlot(s);
        for (int k = 2; k < f; ++k)
            s.Animate(k);
        const int cx = s.TargetCenterX(), cy = s.TargetCenterY();
        std::vector<spelltest::LayerDraw> glow, rings;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f)) {
            if (d.slot == 12 && d.e.ints.size() >= 2 && d.e.ints[1] == -108) glow.push_back(d);
            if (d.slot == 13) rings.push_back(d);
        }
        std::vector<double> glowScales;
        if (f >= 8 && f <= last)
            glowScales = wide ? std::vector<double>{10, 15, 20, 25} : std::vector<double>{10, 15, 20, 25, 25};
        const int glowParam = p(f < peak ? (f - 30) * (wide ? 5 : 7) : 255 - (f - peak) * 25);
        ASSERT_EQ(glow.size(), glowScales.size());
        for (size_t i = 0; i < glow.size(); ++i) {
            const plat::DrawLogEntry& e = glow[i].e;
            EXPECT_TRUE(glow[i].pass) << i;
            EXPECT_EQ(e.ints, (std::vector<int>{cx, -108, 1, 0})) << i;
            EXPECT_NEAR(e.reals[0], glowScales[i], 1e-9) << i;
            EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, glowParam)) << i;
        }
        std::vector<double> ringScales;
        if (f >= 12 && f <= ringTo) ringScales.push_back(wide ? 5.1 : 7.0);
        if (wide && f >= 28 && f <= ringTo) ringScales.push_back(9.1);
        if (f < 12) ASSERT_TRUE(rings.empty());
        ASSERT_GE(rings.size(), ringScales.size());
        for (size_t i = 0; i < ringScales.size(); ++i) {
            const plat::DrawLogEntry& e = rings[i].e;
            EXPECT_EQ(e.ints, (std::vector<int>{cx, cy, 1, 0})) << i;
            EXPECT_NEAR(e.reals[0], ringScales[i], 1e-9) << i;
            EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, 128)) << i;
        }
    }
}

} // namespace
