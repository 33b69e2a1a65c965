// Character 48's spell classes as the battle builds them: impact and end frames, hit stops, silent sounds, shakes, the
// records the timelines fill.
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SlotFiles.h"
#include "tests/spells/SpellGroupTest.h"

#include "system/Angles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames48[] = {"00961.ogg", "00962.ogg", "00963.ogg", "00964.ogg", "00965.ogg",
                                         "00966.ogg", "00967.ogg", "00968.ogg", "00969.ogg", "00970.ogg",
                                         "00971.ogg", "00972.ogg", "00974.ogg"};

constexpr int kCharacter48 = 48;

class Character48SpellTest : public spelltest::SpellGroupTest {
protected:
    Character48SpellTest() : SpellGroupTest("character48_spells", kSoundNames48) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter48);
        Member(0, kCharacter48);
        Enemy(12);
        Act(0, kCharacter48, 12);
    }
};

struct Timeline48 {
    int id, hit, end;
    std::vector<std::tuple<int, int, int>> stops; // first..last frames of one wait each, of ms
};

const Timeline48 kTimelines48[] = {
    {961, 28, 60, {{27, 30, 50}}}, {962, 7, 44, {{13, 15, 50}}},
    {963, 12, 72, {{12, 15, 50}}}, {964, 30, 100, {{33, 36, 50}}},
    {965, 12, 48, {{14, 17, 35}}}, {966, 14, 54, {{17, 20, 50}}},
    {967, 14, 60, {{20, 24, 50}}}, {968, 30, 76, {{34, 38, 50}}},
    {969, 16, 60, {{15, 18, 35}}}, {970, 14, 54, {{17, 20, 50}}},
    {971, 14, 54, {{17, 20, 50}}}, {972, 10, 44, {{8, 11, 35}}},
    {973, 10, 44, {{8, 11, 35}}},  {974, 12, 44, {}},
};

TEST_F(Character48SpellTest, ImpactEndHitStopsAndNoSound) {
    for (const Timeline48& t : kTimelines48) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        EXPECT_EQ(s.spellId, t.id);
        EXPECT_EQ(SpellClassOf(t.id), t.id);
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

TEST_F(Character48SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    const struct {
        int id;
        std::map<int, int> shakes; // frame, request (-1: left alone)
    } cases[] = {
        {961, {{23, -1}, {24, 20}, {43, 1}, {44, -1}}},
        {962, {{6, -1}, {7, 46}, {29, 2}, {30, -1}}},
        {963, {{8, -1}, {9, 50}, {58, 1}, {59, -1}}},
        {964, {{25, -1}, {26, 40}, {61, 40}, {62, 20}, {81, 1}, {82, -1}}},
        {965, {{1, 8}, {23, 8}, {24, 8}, {31, 1}, {32, 0}}},
        {966, {{11, -1}, {12, 24}, {35, 1}, {36, -1}}},
        {967, {{15, -1}, {16, 40}, {35, 2}, {36, -1}}},
        {968, {{29, -1}, {30, 60}, {59, 2}, {60, -1}}},
        {969, {{9, -1}, {10, 10}, {29, 0}, {30, -1}}},
        {972, {{9, 0}, {10, 10}, {29, 0}, {30, 0}}},
        {974, {{1, 8}, {24, 8}, {31, 1}, {32, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ShakesByFrame(Make(c.id), c.shakes, -1), c.shakes);
    }
}

// How many records of a stretch are live after a frame.
TEST_F(Character48SpellTest, LiveRecordsByFrame) {
    system->skipHitStop = 1;
    const struct {
        int id, first, end;
        std::map<int, int> live; // frame -> live records of [first, end)
    } cases[] = {
        // Cuts are never freed: ten for 963 (frames 9..36 by threes), thirteen for 964 (30..66).
        {963, 0, 100, {{8, 0}, {9, 1}, {36, 10}, {72, 10}}},
        {964, 0, 100, {{29, 0}, {30, 1}, {66, 13}, {100, 13}}},
        // One slash per cut.
        {963, 100, 200, {{9, 1}, {72, 10}}},
        // Four feathers from frame 1, freed together on frame 32.
        {965, 500, 600, {{1, 4}, {31, 4}, {32, 0}}},
        // The mist takes its 199 records during frame 17 and keeps them.
        {965, 1, 200, {{16, 192}, {17, 199}, {48, 199}}},
        // One core and one blade from frame 10, never freed; the fan of ten strokes, each living 41 frames.
        {966, 0, 100, {{9, 0}, {10, 1}, {54, 1}}},
        {966, 100, 200, {{10, 1}, {54, 1}}},
        {966, 1000, 1200, {{7, 0}, {8, 1}, {17, 10}, {47, 10}, {48, 9}, {56, 1}, {57, 0}}},
        {970, 0, 100, {{10, 1}}},
        // Only 966 throws smoke (thirty puffs at its core's age 4); only 970 and 971 shed falling light streaks.
        {966, 5000, 6000, {{12, 0}, {13, 30}}},
        {970, 5000, 6000, {{13, 0}, {54, 0}}},
        {971, 5000, 6000, {{13, 0}}},
        {966, 4000, 5000, {{1, 0}, {31, 0}}},
        {970, 4000, 5000, {{1, 11}}},
        {971, 4000, 5000, {{1, 11}}},
        // 967: one stroke a frame 16..31; 968: 36 at once on frame 30; both live 41 frames.
        {967, 0, 200, {{15, 0}, {16, 1}, {31, 16}, {55, 16}, {56, 15}, {70, 1}, {71, 0}}},
        {968, 0, 200, {{29, 0}, {30, 36}, {69, 36}, {70, 0}}},
        // Converging lines live 19 frames: frames 1..3 make one each, 4..7 two each.
        {967, 200, 400, {{1, 1}, {3, 3}, {4, 5}}},
        // Eight crescents of the first wave (records 1..8), freed at age 20; six of the second.
        {972, 1, 100, {{7, 0}, {8, 1}, {15, 8}, {25, 8}, {26, 7}, {32, 1}, {33, 0}}},
        {973, 1000, 1100, {{13, 0}, {14, 1}, {19, 6}, {31, 6}, {32, 5}, {36, 1}, {37, 0}}},
        // 974: one spark a frame to 23, three fog puffs a frame to 23 (never freed).
        {974, 1, 200, {{1, 3}, {23, 69}, {44, 69}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " records " << c.first);
        CSpell& s = Make(c.id);
        int frame = 0;
        for (const auto& [until, want] : c.live) {
            while (frame < until)
                s.Animate(++frame);
            EXPECT_EQ(Live(s, c.first, c.end), want) << "frame " << frame;
        }
    }
}

// The first cuts alternate red and blue with their directions turning by the frame; 966 sweeps from the upper right
// at the target, 970 and 971 straight down the screen's centre at the target's centre height.
TEST_F(Character48SpellTest, CutAndCoreFields) {
    system->skipHitStop = 1;
    CSpell& cuts = MakeThrough(963, 12);
    EXPECT_EQ(Field(cuts, 0, 18), 0);
    EXPECT_EQ(Field(cuts, 0, 3), 10800 + 150 * 9);
    EXPECT_EQ(Field(cuts, 1, 18), 20);
    EXPECT_EQ(Field(cuts, 1, 3), 7200 - 150 * 12);
    EXPECT_EQ(Field(cuts, 100, 18), 0);
    EXPECT_EQ(Field(cuts, 101, 18), 20);
    // 961's comet leaves two streaks a frame, the thicker the younger it is: (12 - age)^2 x 33 + 66 below age 12.
    const CSpell& comet = MakeThrough(961, 25);
    for (const auto& [record, thickness] : {std::pair{10, 10 * 10 * 33 + 66}, {13, 9 * 9 * 33 + 66}}) {
        SCOPED_TRACE(record);
        EXPECT_EQ(Field(comet, record, 5), thickness);
        EXPECT_EQ(Field(comet, record, 6), 166);
    }
    EXPECT_EQ(Field(comet, 10, 4), 1000 * 166 / 100 * 166 / 100);
    const struct { int id, x, direction; } cores[] = {{966, 0, 14400}, {970, 96000, 9600}, {971, 96000, 9600}};
    for (const auto& c : cores) {
        SCOPED_TRACE(c.id);
        CSpell& s = MakeThrough(c.id, 10);
        EXPECT_EQ(Field(s, 0, 3), c.direction);
        EXPECT_EQ(Field(s, 0, 1), c.x ? c.x : s.TargetX() * 100);
        EXPECT_EQ(Field(s, 0, 2), (c.x ? s.TargetCenterY() : s.TargetY()) * 100);
        // The blade starts twice its speed (36000) behind the core.
        EXPECT_GT(Field(s, 100, 0), 0);
        // The fan's first stroke (frame 8) above the target, three updates on: 1 px further out each, 20 % longer,
        // thinner by 110 percent and 10 fainter.
        std::vector<int> stroke;
        for (int field : {0, 1, 2, 3, 4, 5, 6, 7})
            stroke.push_back(Field(s, 1000, field));
        EXPECT_EQ(stroke,
                  (std::vector<int>{4, s.TargetX() * 100, (s.TargetY() - 80) * 100, 12300, -6300, 1036, 7511, 370}));
    }
    // The falling streaks of 970 and 971 head straight down in images[7], their glows in image 0.
    for (int id : {970, 971}) {
        SCOPED_TRACE(id);
        const CSpell& s = MakeThrough(id, 1);
        EXPECT_EQ(Field(s, 4000, trail::kDirection), 9000);
        EXPECT_EQ(Field(s, 4000, trail::kImage), 7);
        EXPECT_EQ(Field(s, 4000, trail::kChildImage), 0);
    }
}

// 966, 970 and 971 load the same pictures in their own colours, slot by slot: every file is written with a width of
// its own, so the width a slot's handle reports tells which file went into it. Only 970 and 971 load the streaks'
// image into slot 7.
TEST_F(Character48SpellTest, BladeMembersLoadTheirOwnFileIntoEachSlot) {
    using spelltest::SlotFile;
    const std::vector<SlotFile> files966 = {
        {0, "Blur01_CY"},   {1, "Spark01_YE"}, {2, "Spark02_WH"},  {3, "CLine02_PH"},     {4, "CLine02_YE"},
        {5, "Blur01_PH"},   {6, "Slash01_YE"}, {10, "SRing01_YE"}, {11, "Blur01_BL"},     {12, "Blur01_PH"},
        {13, "CLine01_PH"}, {14, "Fog01_BL"},  {15, "Blur01_PH"},  {16, "SRing02Big_YE"}, {20, "CLine01C_YE"}};
    const std::vector<SlotFile> files970 = {
        {0, "Blur01_CY"},   {1, "Spark01_YE"}, {2, "Spark02_WH"},     {3, "CLine02_PH"},
        {4, "CLine02_YE"},  {5, "Blur01_PH"},  {6, "Slash01_YE"},     {7, "CLine01_BL"},
        {10, "SRing01_YE"}, {11, "Blur01_BL"}, {12, "Blur01_PH"},     {13, "CLine01_PH"},
        {14, "Fog01_BL"},   {15, "Blur01_PH"}, {16, "SRing02Big_YE"}, {20, "CLine01C_YE"}};
    const std::vector<SlotFile> files971 = {
        {0, "Blur01_PU"},   {1, "Spark01_RE"}, {2, "Spark02_WH"},     {3, "CLine02_RE"},
        {4, "CLine02_PU"},  {5, "Blur01_PU"},  {6, "Slash01_PU"},     {7, "CLine01_PU"},
        {10, "SRing01_PI"}, {11, "Blur01_RE"}, {12, "Blur01_PI"},     {13, "CLine01_PI"},
        {14, "Fog01_PU"},   {15, "Blur01_PI"}, {16, "SRing02Big_PU"}, {20, "CLine01C_PU"}};
    const struct {
        int id;
        const std::vector<SlotFile>& files;
    } members[] = {{966, files966}, {970, files970}, {971, files971}};
    const std::vector<std::vector<SlotFile>> lists = {files966, files970, files971};
    const std::map<std::string, int> widths = spelltest::WriteWidthCodedImages(spelltest::Stems(lists));
    for (const auto& m : members) {
        SCOPED_TRACE(m.id);
        spelltest::ExpectOnlySlotFiles(MakeThrough(m.id, 1), m.files, widths);
    }
}

// The glows of 966 draw their halo (images[0]) at a fifth of their alpha, those of 970 and 971 at a third: every glow
// of these timelines keeps alpha 255, so each halo of a frame takes 51 or 85.
TEST_F(Character48SpellTest, BladeGlowHalosByMember) {
    system->skipHitStop = 1;
    for (const auto& [id, halo] : {std::pair{966, 255 / 5}, {970, 255 / 3}, {971, 255 / 3}}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < 16; ++f)
            s.Animate(f);
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(16);
        plat::EnableDrawLog(false);
        std::set<int> params;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.image == s.images[0]) params.insert(e.blendParam);
        plat::ClearDrawLog();
        EXPECT_EQ(params, std::set<int>{halo});
    }
}

// The fan swords of 962 lean outward by at most 45 degrees; the three great ones stand at -90, -130 and -50 degrees.
TEST_F(Character48SpellTest, SwordAngles) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(962, 10);
    EXPECT_EQ(Live(s, 10, 100), 33);
    for (int r = 10; r < 40; ++r) {
        EXPECT_GE(Field(s, r, 7), -13500);
        EXPECT_LE(Field(s, r, 7), -4500);
    }
    EXPECT_EQ(Field(s, 40, 7), -9000);
    EXPECT_EQ(Field(s, 41, 7), -13000);
    EXPECT_EQ(Field(s, 42, 7), -5000);
}

// Every draw of a frame of the cuts, in order. 963, frame 12: the two streams (four glows a side), the second cut's
// place, the glow bursts of the cut of frame 9 (age 4, size 1000), then the glows of its slash (age 5: 7 and 1) and
// of the new cut's (age 2: 10 and 4). 964, frame 31: the two streams (six a side), then the cut of frame 30 at age
// 2: three blood records and thirty smoke puffs (size 1440 / 30 + 30), and its slash at age 3: 9 and 3 glows.
TEST_F(Character48SpellTest, CutsDrawInStepAndFieldOrder) {
    using spelltest::Bounds;
    using spelltest::Join;
    using spelltest::Times;
    system->skipHitStop = 1;
    const Bounds near = {4800, 4800, 6400, 15, 200, 200, 35999, 400, 640, 10};
    const Bounds wide = {9600, 9600, 25600, 15, 200, 200, 35999, 400, 7200, 10};
    const Bounds cuts963 = Join({Times(8, {40000, 15, 35999, 400, 8000, 10}),
                                 {40000, 40000},
                                 Times(16, {4000, 4000, 1000, 15, 35999, 200, 35999, 400, 333, 10}),
                                 Times(12, {4000, 4000, 4000, 15, 35999, 200, 35999, 400, 2000, 10}),
                                 Times(7, near),
                                 wide,
                                 Times(10, near),
                                 Times(4, wide)});
    const Bounds cuts964 =
        Join({Times(12, {40000, 15, 240, 35999, 400, 12800, 10}), Times(3, {64000, 64000, 7198, 1200, 300, 6}),
              Times(30, {780, 1560, 120, 100, 5}), Times(9, near), Times(3, wide)});
    const struct {
        int id, frame;
        const Bounds& draws;
    } cases[] = {{963, 12, cuts963}, {964, 31, cuts964}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        spelltest::ExpectBounds(spelltest::BoundsOf(spelltest::RandDrawsOn(Make(c.id), c.frame)), c.draws);
    }
}

// The circle spells' fixed layers at (960, 432), in draw order: 968's mandala from frame 30 (slot 33: half a turn at
// scale 0.5 under 50 (f - 30), then 400 - 16 (f - 40); unturned at 1.88, fading by 20 from frame 40); the magic
// circle (slot 30: 50 f to frame 9, then 480 - 12 f, shrinking from 3 by an ease-out of 2.5 over 27 frames, turned
// 10 degrees a frame), from frame 30 with its flat copy opening to 2.5 by a third of that within 10 frames (50 (f -
// 30), then 300 - 50 (f - 40)); and from frame 15 the ring pulse (slots 31, 31, 32, 32: 15 (f - 15), then 300 - 20
// (f - 25), at 0.5 plus an ease-in of 8 over 20 frames, exponent 4).
TEST_F(Character48SpellTest, CircleSpellsLayTheirMandalaCircleAndRings) {
    using spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int A = plat::kBlendAdd;
    constexpr double kDegree = 0.01745329;
    system->skipHitStop = 1;
    const auto p = spelltest::ClampedParam;
    const auto easeOut = [](double target, double d, double e, double t) {
        return t <= 0 ? 0.0 : target - target / std::pow(d, e) * std::pow(std::max(0.0, d - t), e);
    };
    const auto easeIn = [](double target, double d, double e, double t) {
        return t <= 0 ? 0.0 : std::min(target, target / std::pow(d, e) * std::pow(t, e));
    };
    for (const auto& [id, f] : {std::pair{967, 5}, std::pair{967, 20}, std::pair{967, 33}, std::pair{968, 36},
                                std::pair{968, 47}, std::pair{968, 58}}) {
        SCOPED_TRACE(testing::Message() << id << " frame " << f);
        CSpell& s = MakeThrough(id, f - 1);
        spelltest::StandInEverySlot(s, 100, 100);
        std::vector<LayerRow> want;
        if (id == 968 && f >= 30) {
            want.push_back({33, false, A, p(f <= 39 ? 50 * (f - 30) : 400 - 16 * (f - 40)), kRotated, 960, 432, 0.5, 0,
                            3.1415922});
            want.push_back(
                {33, false, A, p(f <= 39 ? 50 * (f - 30) : 400 - 20 * (f - 40)), kRotated, 960, 432, 1.88, 0, 0});
        }
        const double turn = f * 10 * kDegree;
        want.push_back(
            {30, false, A, p(f <= 9 ? 50 * f : 480 - 12 * f), kRotated, 960, 432, 3 - easeOut(2.5, 27, 3, f), 0, turn});
        if (f >= 30) {
            const double t = easeOut(2.5, 10, 3, f - 30);
            want.push_back({30, false, A, p(f <= 39 ? 50 * (f - 30) : 300 - 50 * (f - 40)), kTransformed, 960, 432, t,
                            t / 3, turn});
        }
        if (f >= 15)
            for (int slot : {31, 31, 32, 32})
                want.push_back({slot, false, A, p(f <= 24 ? 15 * (f - 15) : 300 - 20 * (f - 25)), kRotated, 960, 432,
                                0.5 + easeIn(8, 20, 4, f - 15), 0, 0});
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot >= 30 && d.slot <= 33) got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, 100, 100);
    }
}

// The strokes of 967 (one a frame from frame 16, 22.5 degrees apart from -60) and 968 (36 on frame 30, 10 degrees
// apart from -90), in record order: each at its radius from (960, 432) along its angle (1/100 degree), additive at its
// alpha, its length and thickness / 1000 (968 draws it twice); at ages 3 to 8 two glows from about the centre along
// it (RandomSigned(2400) either way, speed 2000 + R(40000), divisor 105 + R(25), its angle + RandomSigned(100), any
// rotation, spin 100 + R(400), scale 160 + R(1600), shrink 106 + R(10), alpha 255, image 0); then out by 1 pixel,
// 20 % longer, thinner by 110 (105) percent and fainter by 10 (15). The glows as one glow update leaves them.
TEST_F(Character48SpellTest, StrokesOpenFromTheCircleAndShedGlowsAlongThemselves) {
    using spelltest::kQuad, spelltest::LayerRow;
    constexpr double kHundredth = 0.0001745329;
    system->skipHitStop = 1;
    const auto polar = [](int64_t v, double radians, bool y) {
        return static_cast<int64_t>(
            std::trunc(static_cast<double>(v) * (y ? angles::SinOf(radians) : angles::CosOf(radians))));
    };
    const struct {
        int id, frame, newFirst, newCount, angleBase, angleStep, alpha, draws, thin, fade;
    } cases[] = {{967, 20, 4, 1, -6000, 2250, 400, 1, 110, 10},
                 {968, 30, 0, 36, -9000, 1000, 600, 2, 105, 15},
                 {968, 33, 0, 0, 0, 0, 0, 2, 105, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        spelltest::StandInEverySlot(s, 100, 100);
        struct Stroke {
            int record;
            int64_t age, radius, angle, length, thickness, alpha;
        };
        std::vector<Stroke> strokes;
        for (int r = 0; r < 200; ++r) {
            if (r >= c.newFirst && r < c.newFirst + c.newCount)
                strokes.push_back({r, 1, 12000, c.angleBase + c.angleStep * r, 600, 10000, c.alpha});
            else if (Field(s, r, 0) > 0)
                strokes.push_back({r, Field(s, r, 0), Field(s, r, 3), Field(s, r, 4), Field(s, r, 5), Field(s, r, 6),
                                   Field(s, r, 7)});
        }
        ASSERT_FALSE(strokes.empty());
        std::vector<LayerRow> want;
        for (const Stroke& k : strokes) {
            const double phi = k.angle * kHundredth;
            for (int i = 0; i < c.draws; ++i)
                want.push_back({20, false, plat::kBlendAdd, static_cast<int>(std::clamp<int64_t>(k.alpha, 0, 255)),
                                kQuad, double((96000 + polar(k.radius, phi, false)) / 100),
                                double((43200 + polar(k.radius, phi, true)) / 100), k.length / 1000.0,
                                k.thickness / 1000.0, phi});
        }
        std::vector<int> freeGlows;
        for (int r = 6000; r < 10000; ++r)
            if (Field(s, r, 0) == 0) freeGlows.push_back(r);
        plat::ArmRandLog(100000);
        const std::vector<spelltest::LayerDraw> drawn = spelltest::LayerDrawsOfFrame(s, c.frame);
        plat::DisarmRandLog();
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : drawn)
            if (d.slot == 20) got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, 100, 100);
        // The strokes' glows are the frame's first draws and take the first free glow records in turn.
        spelltest::RandWalk w;
        size_t glow = 0;
        for (const Stroke& k : strokes) {
            if (k.age < 3 || k.age > 8) continue;
            for (int i = 0; i < 2; ++i, ++glow) {
                SCOPED_TRACE(testing::Message() << "glow " << glow);
                ASSERT_LT(glow, freeGlows.size());
                const int64_t x = 96000 + 2400 - w.Next(4800), y = 43200 + 2400 - w.Next(4800);
                const int64_t speed = 2000 + w.Next(40000), divisor = 105 + w.Next(25);
                const int64_t direction = k.angle + 100 - w.Next(200), rotation = w.Next(35999);
                const int64_t spin = 100 + w.Next(400), scale = 160 + w.Next(1600), shrink = 106 + w.Next(10);
                const int r = freeGlows[glow];
                const std::vector<int64_t> fields = {2,
                                                     x + polar(speed, direction * kHundredth, false),
                                                     y + polar(speed, direction * kHundredth, true),
                                                     speed * 100 / divisor,
                                                     divisor,
                                                     direction,
                                                     rotation + spin,
                                                     scale * 100 / shrink - 2,
                                                     spin,
                                                     shrink,
                                                     0,
                                                     255,
                                                     0,
                                                     0};
                for (size_t f = 0; f < fields.size(); ++f)
                    EXPECT_EQ(Field(s, r, static_cast<int>(f)), fields[f]) << "field " << f;
            }
        }
        for (const Stroke& k : strokes) {
            SCOPED_TRACE(testing::Message() << "stroke " << k.record);
            const int64_t alpha = k.alpha - c.fade;
            EXPECT_EQ(std::vector<int64_t>({Field(s, k.record, 0), Field(s, k.record, 3), Field(s, k.record, 4),
                                            Field(s, k.record, 5), Field(s, k.record, 6), Field(s, k.record, 7)}),
                      std::vector<int64_t>({alpha < 0 ? 0 : k.age + 1, k.radius + 100, k.angle, k.length * 120 / 100,
                                            k.thickness * 100 / c.thin, alpha}));
        }
    }
}

// 968's first orbs (frame 24): two about (960, 432) within 120 by 80 pixels (wider by 60 and 40 a frame later), speed
// R(400), divisor 110 + R(15), heading and rotation (1/10 degree), size 400 + R(2000) (growing with the frame), turn
// 20 + R(4), shrink 112 + R(18); each, still large, sheds a glow about itself (RandomSigned(2 size) either way, speed
// 100 + R(3 size), divisor 120 + R(15), any heading and rotation, spin 100 + R(400), scale 100 + R(size), shrink
// 116 + R(8), alpha 3000 falling by 100, image 0). Orbs and glows as one update leaves them.
TEST_F(Character48SpellTest, OrbsOf968DriftFromTheirRangesAndShedGlows) {
    system->skipHitStop = 1;
    const auto polar = [](int64_t v, double radians, bool y) {
        return static_cast<int64_t>(
            std::trunc(static_cast<double>(v) * (y ? angles::SinOf(radians) : angles::CosOf(radians))));
    };
    for (int f : {24, 26}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        const int64_t n = f - 24;
        CSpell& s = MakeThrough(968, f - 1);
        EXPECT_EQ(Live(s, 400, 600), 2 * n);
        plat::ArmRandLog(100000);
        s.Animate(f);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        struct Orb {
            int64_t x, y, size;
        };
        std::vector<Orb> orbs;
        for (int i = 0; i < 2; ++i) {
            const int r = 400 + static_cast<int>(2 * n) + i;
            SCOPED_TRACE(testing::Message() << "orb " << r);
            const int64_t x = (960 + 60 * n + 120 - int64_t{w.Next(static_cast<int>(120 * n + 240))}) * 100;
            const int64_t y = (432 + 40 * n + 80 - int64_t{w.Next(static_cast<int>(80 * n + 160))}) * 100;
            const int64_t speed = w.Next(400), divisor = 110 + w.Next(15), heading = w.Next(3599);
            const int64_t rotation = w.Next(3599), size = 40 * n + 400 + w.Next(static_cast<int>(100 * n + 2000));
            const int64_t turn = 20 + w.Next(4), shrink = 112 + w.Next(18);
            orbs.push_back({x, y, size});
            const double a = heading * 0.001745329;
            std::vector<int64_t> fields;
            for (int k = 0; k <= 9; ++k)
                fields.push_back(Field(s, r, k));
            EXPECT_EQ(fields, (std::vector<int64_t>{2, x + polar(speed, a, false), y + polar(speed, a, true),
                                                    speed * 100 / divisor, divisor, heading, rotation + turn,
                                                    size * 100 / shrink - 33, turn, shrink}));
        }
        if (n > 0) continue;
        // Frame 24's orbs are the only ones: each sheds its glow into the first free glow record.
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(testing::Message() << "glow " << i);
            const Orb& o = orbs[i];
            const int64_t x = o.x + 2 * o.size - w.Next(static_cast<int>(4 * o.size));
            const int64_t y = o.y + 2 * o.size - w.Next(static_cast<int>(4 * o.size));
            const int64_t speed = 100 + w.Next(static_cast<int>(3 * o.size)), divisor = 120 + w.Next(15);
            const int64_t heading = w.Next(35999), rotation = w.Next(35999), spin = 100 + w.Next(400);
            const int64_t scale = 100 + w.Next(static_cast<int>(o.size)), shrink = 116 + w.Next(8);
            const double a = heading * 0.0001745329;
            std::vector<int64_t> fields;
            for (int k = 0; k <= 13; ++k)
                fields.push_back(Field(s, 6000 + i, k));
            EXPECT_EQ(fields, (std::vector<int64_t>{2, x + polar(speed, a, false), y + polar(speed, a, true),
                                                    speed * 100 / divisor, divisor, heading, rotation + spin,
                                                    scale * 100 / shrink - 2, spin, shrink, 0, 3000 - 100, -100, 0}));
        }
        w.ExpectEnd();
    }
}

// 974's first frame: its spark, drawn in field order and shedding a glow toward the centre once it has moved; then
// three fog puffs and six lines, each drawn in field order.
TEST_F(Character48SpellTest, SealOf974DrawsItsPartsInFieldOrder) {
    system->skipHitStop = 1;
    CSpell& s = Make(974);
    plat::ArmRandLog(100000);
    s.Animate(1);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    const int radius = w.Next(24000), angle = w.Next(3599), size = w.Next(1200), rotation = w.Next(3599),
              spin = w.Next(48), kept = w.Next(6), shrink = w.Next(10);
    const int grown = (600 + size) * (88 - shrink) / 100 - 10;
    w.Each({1600, 1600, 800, 10, 1200, 200, 35999, 400, 10 * grown, 10});
    for (int k = 0; k < 3; ++k)
        w.Each({160, 160, 359, 2400, 500, 3599, 70, 40});
    for (int k = 0; k < 6; ++k)
        w.Each({2000, 1200, 3599, 20});
    w.ExpectEnd();
    std::vector<int> spark;
    for (int field = 0; field <= 9; ++field)
        spark.push_back(Field(s, 200, field));
    EXPECT_EQ(spark, (std::vector<int>{2, s.TargetCenterX() * 100, s.TargetCenterY() * 100,
                                       (24000 + radius) * (96 - kept) / 100, angle, grown, rotation + spin - 24,
                                       spin - 24, 96 - kept, 88 - shrink}));
}

// 965's mist fills its 199 records during frame 17: the seven puffs that still find a record draw their numbers in
// field order, and the attempts that find none draw nothing, so the feathers' glows come next; then the lines.
TEST_F(Character48SpellTest, MistDrawsOnlyForTheRecordsItTakes) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(965, 16);
    ASSERT_EQ(Live(s, 1, 200), 192);
    ASSERT_EQ(Live(s, 500, 600), 4);
    const int spread = 30 * (Field(s, 500, 4) - 100);
    plat::ArmRandLog(100000);
    s.Animate(17);
    plat::DisarmRandLog();
    EXPECT_EQ(Live(s, 1, 200), 199);
    spelltest::RandWalk w;
    for (int i = 0; i < 7; ++i)
        w.Each({400, 400, 359, 2400, 600, 3599, 70, 40});
    for (int i = 0; i < 4 * 4; ++i)
        w.Each({2000, 2000, spread, 10, 72000, 200, 35999, 400, 2400, 5});
    for (int i = 0; i < (40 - 17) / 4; ++i)
        w.Each({2 * 20 * (17 - 12), 800 * (17 - 12) + 24000, 4, 300, 5});
    w.Each({10, 5});
}

// 965's layers at the target, each parameter clamped to 0..255 by the platform: the wide purple glow (slot 1 at 6.0),
// the yin-yang circle (0) flat under the target in its own pass, turning by its tween, and the inner glow (1 at 4.0),
// all fading in to frame 9 and out from frame 10.
TEST_F(Character48SpellTest, LayersOf965ByFrame) {
    system->skipHitStop = 1;
    using spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 300;
    constexpr int D = plat::kBlendAdd;
    const auto p = spelltest::ClampedParam;
    for (int f : {2, 9, 10, 20, 30, 40, 52, 53}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(965, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        const double x = s.TargetX(), y = s.TargetY();
        const double circle = 1.5 + 0.01 * f;
        const double turn = CGameSystem::TweenReal(1200.0, 40, TWEEN_EASE_OUT, 4.0, f) * 0.01745329;
        const std::vector<LayerRow> want = {
            {1, false, D, p(f < 10 ? 12 * f : 180 - 6 * f), kRotated, x, y - 100, 6.0, 0, 0},
            {0, true, D, p(f < 10 ? 30 * f : 400 - 10 * f), kTransformed, x, y + 60, circle, circle / 3, turn},
            {1, false, D, p(f < 10 ? 25 * f : 315 - 6 * f), kRotated, x, y - 100, 4.0, 0, 0}};
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 0 || d.slot == 1) got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
}

// The layers of 974's seal and of 964's circle at the target, each parameter clamped to 0..255 by the platform: 974's
// back glow (slot 1 at 6), the three circles (0, 20, 20) in their own pass turning by the tween, the front glow (1 at
// 4); 964's glow under the circle (41) and, in its own pass, the yin-yang circle (40) and the flat magic circle (42).
TEST_F(Character48SpellTest, SealAndCircleLayersByFrame) {
    system->skipHitStop = 1;
    using spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 300;
    constexpr int D = plat::kBlendAdd;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    const auto rows = [&](int id, int f, double x, double y) {
        if (id == 974) {
            const double t = CGameSystem::TweenReal(1200, 40, TWEEN_EASE_OUT, 4.0, f) * kDeg;
            const int seal = p(f <= 9 ? 20 * f : 280 - 8 * f);
            return std::vector<LayerRow>{{1, false, D, p(f <= 9 ? 12 * f : 180 - 6 * f), kRotated, x, y, 6, 0, 0},
                                         {0, true, D, seal, kRotated, x, y, 1.5 + 0.01 * f, 0, t},
                                         {20, true, D, seal, kRotated, x, y, 0.9 + 0.02 * f, 0, -t},
                                         {20, true, D, seal, kRotated, x, y, 1 + 0.04 * f, 0, t},
                                         {1, false, D, p(f <= 9 ? 25 * f : 315 - 6 * f), kRotated, x, y, 4, 0, 0}};
        }
        const double t = CGameSystem::TweenReal(1200.0, 50, TWEEN_EASE_OUT, 4.0, f) * kDeg;
        const double flat = 1.6 + 0.032 * f;
        return std::vector<LayerRow>{
            {41, false, D, p(f < 30 ? 8 * f : 350 - 5 * f), kRotated, x, y, 3 + 0.05 * f, 0, 0},
            {40, true, D, p(f < 10 ? 24 * f : 400 - 8 * f), kRotated, x, y, 1.6 + 0.016 * f, 0, t},
            {42, true, D, p(f < 10 ? 24 * f : 400 - 8 * f), kTransformed, x, y, flat, flat / 3, 10 * f * kDeg}};
    };
    const std::pair<int, int> cases[] = {{974, 2}, {974, 9},  {974, 10}, {974, 24}, {974, 40}, {974, 43}, {964, 2},
                                         {964, 9}, {964, 10}, {964, 29}, {964, 30}, {964, 50}, {964, 69}, {964, 70}};
    for (const auto& [id, f] : cases) {
        SCOPED_TRACE(testing::Message() << id << " frame " << f);
        CSpell& s = MakeThrough(id, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        const std::vector<LayerRow> want = rows(id, f, s.TargetCenterX(), s.TargetCenterY());
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f)) {
            const bool layer = id == 974 ? d.slot == 0 || d.slot == 1 || d.slot == 20 : d.slot >= 40 && d.slot <= 42;
            if (layer && got.size() < want.size()) got.push_back(d);
        }
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
}

// The cuts' white-blue flash (an additive full-screen box after the dim; none: -1) and 964's blood, drawn the frame
// it falls (three a frame from each cut at ages 2 to 6, red from the even records, blue from the odd ones), before any
// of it has faded out.
TEST_F(Character48SpellTest, CutFlashesAndBloodByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame;
        int flash, redBlood, blueBlood;
    };
    const Case cases[] = {
        {963, 8, -1, 0, 0},   {963, 9, 160, 0, 0},  {963, 18, 16, 0, 0},  {963, 19, -1, 0, 0},   {964, 29, -1, 0, 0},
        {964, 30, 160, 0, 0}, {964, 31, 144, 3, 0}, {964, 34, 96, 12, 3}, {964, 39, 16, 24, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        spelltest::StandInEverySlot(s);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        s.Animate(c.frame);
        int flash = -1, red = 0, blue = 0;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
            if (e.op == "DrawBox" && e.blendMode == plat::kBlendAdd) flash = e.blendParam;
            if (e.image > 0 && e.image == s.images[8]) ++red;
            if (e.image > 0 && e.image == s.images[28]) ++blue;
        }
        plat::ClearDrawLog();
        plat::EnableDrawLog(false);
        EXPECT_EQ((std::vector<int>{flash, red, blue}), (std::vector<int>{c.flash, c.redBlood, c.blueBlood}));
    }
}

// One planted cut of 963 on a frame that spawns nothing (stand-ins 100 pixels wide): growing at ages 1 to 5 in its
// image base, fading from age 6 in base + 2 and base; at age 1 it throws its slash from twice its reach behind it,
// drawn at once in base + 3 (length / 100 + 1, width / 500 + 0.2; 280 acts as 255), then slowed and shrunk by its
// factors.
TEST_F(Character48SpellTest, CutAndSlashLayersByAge) {
    using spelltest::kQuad, spelltest::kRotated, spelltest::LayerRow;
    constexpr int D = plat::kBlendAdd;
    struct Case {
        int age, size, base, direction;
        std::vector<std::pair<int, double>> cut; // slot, scale
        int cutParam;
    };
    const Case cases[] = {
        {1, 1000, 0, 9000, {{0, 0.2}, {0, 0.1}}, 50},
        {3, 1000, 20, 0, {{20, 0.2}, {20, 0.1}}, 150},
        {10, 1440, 20, 0, {{22, 0.9}, {20, 0.36}}, 240},
        {25, 1600, 0, 4500, {{2, 1.0}, {0, 0.4}}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << " base " << c.base);
        CSpell& s = Make(963);
        spelltest::StandInEverySlot(s, 100, 100);
        SpellInt* r = s.Particle(0);
        const int fields[] = {c.age, 96000, 54000, c.direction, 36000, c.size};
        for (int k = 0; k < 6; ++k)
            r[k] = fields[k];
        r[18] = c.base;
        const std::vector<spelltest::LayerDraw> draws = spelltest::LayerDrawsOfFrame(s, 40);
        std::vector<spelltest::LayerDraw> cut, slash;
        for (const spelltest::LayerDraw& d : draws) {
            if (d.slot == c.base + 3) slash.push_back(d);
            if ((d.slot == c.base || d.slot == c.base + 2) && cut.size() < c.cut.size()) cut.push_back(d);
        }
        ASSERT_EQ(cut.size(), c.cut.size());
        for (size_t i = 0; i < cut.size(); ++i)
            spelltest::ExpectLayerDraw(
                cut[i], {c.cut[i].first, false, D, c.cutParam, kRotated, 960, 540, c.cut[i].second, 0, 0}, 100, 100);
        ASSERT_EQ(slash.size(), c.age == 1 ? 1u : 0u);
        if (c.age != 1) continue;
        const double back = (c.direction + 18000) * 0.0001745329;
        const int x = (96000 + static_cast<int>(std::trunc(72000 * std::cos(back)))) / 100;
        const int y = (54000 + static_cast<int>(std::trunc(72000 * std::sin(back)))) / 100;
        spelltest::ExpectLayerDraw(slash[0],
                                   {c.base + 3, false, D, 255, kQuad, double(x), double(y), c.size / 100.0 + 1.0,
                                    c.size / 2 / 500.0 + 0.2, c.direction * 0.0001745329},
                                   100, 100);
        std::vector<int> after;
        for (int field : {0, 3, 4, 7, 8, 9, 10, 18})
            after.push_back(s.Particle(100)[field].Get());
        EXPECT_EQ(after, (std::vector<int>{2, 28800, 79, c.size * 97 / 100, c.size / 2 * 90 / 100, 94, 89, c.base}));
    }
}

} // namespace
