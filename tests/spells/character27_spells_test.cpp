// Character 27's spell classes 541..546 and 559 as the battle builds them: impact and end frames, hit stops, the
// silence of their sounds, shakes, the dim and flash boxes, the records their animations keep, faded layers still
// drawn, the order of the waves' draws; and the ids of characters 26 to 28 that keep the defend command's class.
#include "battle/CBattle.h"
#include "platform/plat.h"
#include "spells/CSpellData.h"
#include "spells/SpellRegistry.h"
#include "system/CGameSystem.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00541.ogg", "00542.ogg", "00543.ogg", "00559.ogg", "01958.ogg"};

constexpr int kCharacter = 27;

class Character27SpellTest : public spelltest::SpellGroupTest {
protected:
    Character27SpellTest() : SpellGroupTest("character27_spells", kSoundNames) {}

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
    {541, 40, 80, {{36, 40, 50}}}, {542, 30, 70, {{32, 36, 50}}}, {543, 28, 64, {{32, 36, 50}}},
    {544, 20, 64, {{25, 29, 50}}}, {545, 28, 64, {{32, 36, 50}}}, {546, 28, 70, {{32, 36, 50}}},
    {559, 13, 40, {{18, 21, 50}}},
};

TEST_F(Character27SpellTest, ImpactEndHitStopsAndNoSound) {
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

// The rains 543 and 546 load their sound and then their images by slot on the first frame, 546's waves (slots 0 and
// 1) before the shared set.
TEST_F(Character27SpellTest, RainsLoadTheirSoundThenTheirImagesBySlot) {
    const std::vector<std::string> rain = {"40 Blur01_BL",  "41 Spark01_CY",       "42 Spark02_WH", "45 CLine02_BL",
                                           "46 CLine02_CY", "47 Blur01_BL",        "70 CLine01_BL", "80 Blur01_CY",
                                           "81 Ball02_CY",  "90 MagicCircle02_BL", "91 Blur01_CY"};
    struct Case {
        int id;
        std::vector<std::string> images; // "slot name" in load order
    };
    std::vector<std::string> waves = {"0 Wave02_PU", "1 Wave01B_PU"};
    waves.insert(waves.end(), rain.begin(), rain.end());
    for (const Case& c : {Case{543, rain}, Case{546, waves}}) {
        SCOPED_TRACE(c.id);
        std::filesystem::remove("Content/se1/Spell/00543.ogg");
        CSpell& s = Make(c.id);
        std::vector<std::string> want = {"Content/se1/Spell/00543.ogg"};
        std::vector<int> slots;
        for (const std::string& image : c.images) {
            const size_t space = image.find(' ');
            slots.push_back(std::stoi(image.substr(0, space)));
            want.push_back("Content/img1/Spell/" + image.substr(space + 1) + ".png");
        }
        EXPECT_EQ(spelltest::FailedLoads("Content/", [&] { s.Animate(1); }), want);
        std::vector<int> held;
        for (int slot = 0; slot < SPELL_IMAGE_COUNT; ++slot)
            if (s.images[slot] != 0) held.push_back(slot);
        EXPECT_EQ(held, slots);
        EXPECT_NE(s.sounds[0], 0);
    }
}

TEST_F(Character27SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    constexpr int kNone = 12345; // the spell leaves the request alone
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {541, {{39, 0}, {40, 20}, {59, 1}, {60, 0}}},
        {542, {{7, 0}, {8, 8}, {39, 39}, {40, 20}, {59, 1}, {60, 0}}},
        {543, {{7, 0}, {8, 8}, {39, 39}, {40, 20}, {59, 1}, {60, 0}}},
        {544, {{1, 2}, {19, 38}, {20, 60}, {39, 3}, {40, 0}}},
        {545, {{7, 0}, {8, 8}, {40, 20}, {60, 0}}},
        {546, {{7, 0}, {8, 8}, {40, 20}, {60, 0}}},
        {559, {{15, kNone}, {16, 48}, {23, 6}, {24, kNone}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, kNone), want);
    }
}

// The full-screen boxes of one frame: the dim, 542's darkening (alpha) and the white flash (additive), as mode and
// parameter.
TEST_F(Character27SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    using Box = std::pair<int, int>;
    constexpr int A = 1, D = 2; // alpha, additive
    struct Case {
        int id, frame;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {541, 40, {{A, 210}, {D, 100}}}, {541, 49, {{A, 210}, {D, 10}}},
        {541, 50, {{A, 210}}},           {542, 33, {{A, 210}, {A, 255}, {D, 110}}},
        {542, 62, {{A, 168}, {A, 0}}},   {543, 30, {{A, 210}, {D, 80}}},
        {543, 38, {{A, 210}}},           {544, 10, {{A, 220}, {D, 100}}},
        {544, 20, {{A, 220}}},           {545, 32, {{A, 210}, {D, 120}}},
        {546, 43, {{A, 210}, {D, 10}}},  {559, 10, {{A, 180}}},
        {559, 16, {{A, 180}, {D, 50}}},  {559, 25, {{A, 180}, {D, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Make(c.id);
        for (int f = 1; f < c.frame; ++f)
            s.Animate(f);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        s.Animate(c.frame);
        std::vector<Box> boxes;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.op == "DrawBox" && e.ints.size() >= 4 && e.ints[2] == 1920 && e.blendMode != plat::kBlendNone)
                boxes.emplace_back(e.blendMode, e.blendParam);
        plat::EnableDrawLog(false);
        EXPECT_EQ(boxes, c.boxes);
    }
}

// Records that are never freed keep their count: 541's forty strokes, 544's seven points and strokes, 559's spear
// trails; 541's twenty flashes are gone by frame 70.
TEST_F(Character27SpellTest, LastingRecords) {
    system->skipHitStop = 1;
    struct Case {
        int id, through, first, end, live;
    };
    const Case cases[] = {
        {541, 39, 100, 200, 0},  {541, 40, 100, 200, 20},   {541, 70, 0, 100, 40},
        {541, 70, 100, 200, 0},  {544, 64, 0, 100, 7},      {544, 64, 100, 200, 7},
        {544, 64, 200, 1000, 0}, {559, 40, 5000, 5100, 22}, {542, 70, 0, 100, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " through " << c.through << " records " << c.first);
        const CSpell& s = MakeThrough(c.id, c.through);
        EXPECT_EQ(Live(s, c.first, c.end), c.live);
    }
}

// 541's fog streaks: each flash leaves one a frame, flatter the older the flash (y scale 25 + 10 (10 - age)^2 below
// age 10, then 25), each widening by 66 % and fading by 30 a frame. The flashes of frame 40 are already two frames
// old when their first streaks are made, and each streak has been updated once by the end of its frame.
TEST_F(Character27SpellTest, Spell541FogStreaksFlattenWithTheirFlashsAge) {
    system->skipHitStop = 1;
    struct Row {
        int through, record, field, value;
    };
    const Row rows[] = {
        {40, 200, 5, 25 + 10 * 8 * 8},
        {40, 219, 5, 25 + 10 * 8 * 8},
        {41, 220, 5, 25 + 10 * 7 * 7},
        {47, 340, 5, 25 + 10 * 1 * 1},
        {48, 360, 5, 25},
        {48, 379, 5, 25},
        {40, 200, 4, 1000 * 166 / 100},
        {41, 200, 4, 1000 * 166 / 100 * 166 / 100},
        {40, 200, 6, 166},
        {40, 200, 7, 100},
        {40, 200, 8, 300 - 30},
        {41, 200, 8, 300 - 60},
        {40, 200, 9, -30},
        {40, 200, 0, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "through " << r.through << " record " << r.record);
        EXPECT_EQ(Field(MakeThrough(541, r.through), r.record, r.field), r.value) << "field " << r.field;
    }
}

// 559's spear (record 0: x, y, speed, x scale) waits 640 px up and to the right of the target centre until frame 10,
// then drives down through it, losing 10 % of its speed and then 3 % more each frame, passes the centre on frame 13
// and stops about 405 px beyond; its x scale keeps 90 % and 3 % less each frame, 0 from frame 27. Offsets from the
// target centre, 1/100 px.
TEST_F(Character27SpellTest, SpearDrivesThroughTheTargetAndStops) {
    system->skipHitStop = 1;
    struct Case {
        int through, dx, dy, xScale;
    };
    const Case cases[] = {{9, 16564, -61819, 3600}, {10, 11388, -42501, 3240}, {12, 2677, -9989, 2367},
                          {13, -727, 2716, 1917},   {20, -10069, 37591, 138},  {26, -10493, 39183, 1},
                          {27, -10495, 39192, 0},   {40, -10495, 39194, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.through);
        const CSpell& s = MakeThrough(559, c.through);
        EXPECT_NEAR(Field(s, 0, 0) - s.TargetCenterX() * 100, c.dx, 2);
        EXPECT_NEAR(Field(s, 0, 1) - s.TargetCenterY() * 100, c.dy, 2);
        EXPECT_EQ(Field(s, 0, 3), c.xScale);
    }
}

// 546's waves: a large one, then three small ones, each drawing its fields in their order, the distance (field 6) and
// its percent (field 7) among them although no draw reads them. RandomSigned(n) draws R(2n).
TEST_F(Character27SpellTest, WaveFieldsDrawnInOrder) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(546, 9);
    plat::ArmRandLog(400000);
    s.Animate(10);
    plat::DisarmRandLog();
    std::vector<int> bounds;
    for (const plat::RandDraw& d : plat::GetRandLog())
        bounds.push_back(d.bound);
    std::vector<int> want = {35999, 16000, 5, 30000, 4, 2000, 24, 2000, 10, 20};
    for (int i = 0; i < 3; ++i)
        want.insert(want.end(), {20000, 35999, 20, 5, 30000, 4, 800, 10, 15});
    EXPECT_NE(std::search(bounds.begin(), bounds.end(), want.begin(), want.end()), bounds.end());
    struct Field {
        int record, field, low, high;
    };
    // After the frame's update: the distance has grown once by its percent.
    const Field fields[] = {{1500, 6, 20200, 52000}, {1500, 7, 101, 104}, {1501, 6, 10100, 41600}, {1503, 7, 101, 104}};
    for (const Field& f : fields) {
        SCOPED_TRACE(testing::Message() << "record " << f.record << " field " << f.field);
        const int64_t v = s.particles.Peek(f.record * SPELL_PARTICLE_INTS + f.field);
        EXPECT_GE(v, f.low);
        EXPECT_LE(v, f.high);
    }
}
// 545's streaks draw their fields in their order, the size's tripling before the stretch: 6 a frame, one after
// another, before any glow particle.
TEST_F(Character27SpellTest, StreakFieldsDrawnInOrder) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(545, 9);
    const spelltest::Bounds bounds = spelltest::BoundsOf(spelltest::RandDrawsOn(s, 10, 10));
    const spelltest::Bounds want = spelltest::Times(6, {40, 36000, 4, 5, 300, 100, 10});
    ASSERT_GE(bounds.size(), want.size());
    EXPECT_EQ(spelltest::Bounds(bounds.begin(), bounds.begin() + static_cast<std::ptrdiff_t>(want.size())), want);
    const int64_t stretch = s.particles.Peek(500 * SPELL_PARTICLE_INTS + 13);
    EXPECT_GE(stretch, 100);
    EXPECT_LE(stretch, 400);
}
// Streaks that list their stretch after the size's tripling draw it after the spawn's own draw of the tripling:
// each streak of the frame draws its earlier fields, the tripling, then the stretch, and never the stretch first.
TEST_F(Character27SpellTest, StreakStretchDrawnAfterTheTripling) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame;
        spelltest::Bounds first; // the fields before the size: position, speed, factor (and direction and its step)
        int streaks;
    };
    const Case cases[] = {
        {.id = 542, .frame = 10, .first = {224, 32000, 4, 400, 180}, .streaks = 2},
        {.id = 544, .frame = 10, .first = {128, 19200, 4}, .streaks = 2},
        {.id = 545, .frame = 10, .first = {40, 36000, 4}, .streaks = 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, c.frame);
        EXPECT_EQ(spelltest::RunsOf(log, spelltest::Join({c.first, {5, 300}})), c.streaks);
        EXPECT_EQ(spelltest::RunsOf(log, spelltest::Join({c.first, {300, 5}})), 0);
    }
}

// The random draws of the early frames of 544 and 546, walked in order (RandomSigned(n) draws R(2n)). 544: a slash
// point on the even frames, the glows of each stroke (12 - h and 6 - h of them at its new age h), two streaks from the
// left edge (the tripling before the stretch), one glow from each live streak and five glows from the left edge. 546:
// twenty streaks a frame with their stretch as the spawn's argument before its tripling, two glows from each live
// streak, and from frame 10 six orbs rising from the target and the waves.
TEST_F(Character27SpellTest, EarlyFramesDrawTheirNumbersInOrder) {
    system->skipHitStop = 1;
    for (const auto& [id, frame] : {std::pair(544, 8), {544, 9}, {544, 10}, {546, 8}, {546, 9}, {546, 10}}) {
        SCOPED_TRACE(testing::Message() << id << " frame " << frame);
        CSpell& s = MakeThrough(id, frame - 1);
        std::vector<int> strokeAges;
        for (int r = 100; r < 200; ++r)
            if (Field(s, r, 0) > 0) strokeAges.push_back(Field(s, r, 0));
        const int streaksBefore = id == 544 ? Live(s, 1000, 1500) : Live(s, 500, 1000);
        plat::ArmRandLog(100000);
        s.Animate(frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        const int g = frame - 8;
        if (id == 544) {
            if (frame % 2 == 0) {
                w.Each({10000, 30000});
                strokeAges.push_back(1);
            }
            for (int age : strokeAges) {
                for (int i = 0; i < 12 - (age + 1); ++i)
                    w.Each({4800, 4800, 6400, 15, 200, 200, 35999, 400, 640, 10});
                for (int i = 0; i < 6 - (age + 1); ++i)
                    w.Each({9600, 9600, 25600, 15, 200, 200, 35999, 400, 7200, 10});
            }
            for (int i = 0; i < 2; ++i)
                w.Each({64 * g, 16000 + 320 * frame, 4, 5, 300});
            for (int i = 0; i < streaksBefore + 2; ++i)
                w.Each({400, 400, -1, 10, 35999, 400, -1, 5});
            for (int i = 0; i < 5; ++i)
                w.Each({1080, 80000, 15, 200, 200, 35999, 400, 10000, 15});
        } else {
            for (int i = 0; i < 20; ++i)
                w.Each({64 * g, 800 * frame + 24000, 4, 400, 180, 300, 5});
            for (int i = 0; i < 2 * (streaksBefore + 20); ++i)
                w.Each({400, 400, -1, 10, 1600, 200, 35999, 400, -1, 5});
            for (int i = 0; frame >= 10 && i < 6; ++i)
                w.Each({64 * g, 320, 1200, 15, 600, 3599, 1500, 4, 20});
            if (frame >= 10) {
                w.Each({35999, 16000, 5, 30000, 4, 2000, 24, 2000, 10, 20});
                for (int i = 0; i < 3; ++i)
                    w.Each({20000, 35999, 20, 5, 30000, 4, 800, 10, 15});
            }
        }
        w.ExpectEnd();
    }
}

// 543's first rising orb (record 1000, the first of frame 10's six) rebuilt from that frame's draws and moved once:
// within 64 px of the screen's centre and 160 px of the target's row, its speed, heading, angle, scale and their
// divisors and step from their own bases and ranges.
TEST_F(Character27SpellTest, Spell543OrbStandsOnItsSpawnNumbers) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(543, 9);
    const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, 10, 10);
    const spelltest::Bounds orb = {128, 320, 1200, 15, 600, 3599, 1500, 4, 20};
    const std::vector<size_t> starts = spelltest::RunStarts(draws, orb);
    ASSERT_EQ(starts.size(), 6u);
    std::vector<int64_t> v;
    for (size_t i = 0; i < orb.size(); ++i)
        v.push_back(draws[starts[0] + i].result);
    const int64_t speed = 400 + v[2], divisor = 110 + v[3], heading = -600 - v[4], step = 20 + v[7];
    const int64_t scaleDivisor = 130 + v[8], scale = (10 + v[6]) * 100 / scaleDivisor - 20;
    const double a = static_cast<double>(heading) * 0.001745329;
    const std::vector<int64_t> want = {scale < 10 ? 0 : 2,
                                       (960 + 64 - v[0]) * 100 + static_cast<int64_t>(std::trunc(speed * std::cos(a))),
                                       (s.TargetY() + 160 - v[1]) * 100 +
                                           static_cast<int64_t>(std::trunc(speed * std::sin(a))),
                                       speed * 100 / divisor,
                                       divisor,
                                       heading,
                                       v[5] + step,
                                       scale,
                                       step,
                                       scaleDivisor};
    for (int field = 0; field < static_cast<int>(want.size()); ++field)
        EXPECT_EQ(Field(s, 1000, field), want[static_cast<size_t>(field)]) << "orb field " << field;
}

// 544's slash points throw their small and large glows (16 and 12 a frame, in any direction, each in argument order)
// on their ages 4 to 9: the point of frame 8 alone on frame 11, three points on frames 16 and 17, the last two on
// frame 26 and none once the point of frame 20 is ten frames old.
TEST_F(Character27SpellTest, Spell544PointGlowsByAge) {
    system->skipHitStop = 1;
    const spelltest::Bounds small = {4000, 4000, 2400, 15, 35999, 200, 35999, 400, 800, 10};
    const spelltest::Bounds large = {4000, 4000, 9600, 15, 35999, 200, 35999, 400, 4800, 10};
    struct Case {
        int frame, small, large;
    };
    for (const Case& c :
         {Case{10, 0, 0}, Case{11, 16, 12}, Case{16, 48, 36}, Case{17, 48, 36}, Case{26, 32, 24}, Case{29, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        CSpell& s = Make(544);
        const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, c.frame);
        EXPECT_EQ(spelltest::RunsOf(log, small), c.small);
        EXPECT_EQ(spelltest::RunsOf(log, large), c.large);
    }
}

// Layers that have faded out go on being drawn at a parameter of 0 or below, every frame from their first: 541's
// rings (slots 42 and 43), 542's eye and ring above the target (slots 10 and 11) and 559's last glow (slot 1).
TEST_F(Character27SpellTest, FadedLayersGoOnBeingDrawn) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, slot, draws;
    };
    const Case cases[] = {
        {541, 49, 42, 2}, {541, 50, 42, 2},  {541, 50, 43, 2}, {541, 200, 43, 2}, {542, 58, 10, 1}, {542, 59, 10, 1},
        {542, 59, 11, 1}, {542, 300, 11, 1}, {559, 45, 1, 1},  {559, 46, 1, 1},   {559, 300, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << " slot " << c.slot);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        spelltest::StandInEverySlot(s);
        int draws = 0;
        for (const spelltest::SlotDraw& d : spelltest::SlotDrawsOfFrame(s, c.frame))
            draws += d.slot == c.slot ? 1 : 0;
        EXPECT_EQ(draws, c.draws);
    }
}

// The ids of characters 26 to 28 without a class of their own (528..540, 547..558, 560, 572..580) are built with
// the defend command's class, under their own id and with their own row of the spell table.
TEST_F(Character27SpellTest, IdsWithoutAClassBuildTheDefendClassUnderTheirOwnRow) {
    const CSpell& defendSpell = Make(SPELL_DEFEND);
    const std::string defend = typeid(defendSpell).name();
    std::vector<int> without, want;
    for (int id = 521; id <= 580; ++id)
        if (!HasOwnSpellClass(id)) without.push_back(id);
    for (const auto& [first, last] :
         {std::pair{528, 540}, std::pair{547, 558}, std::pair{560, 560}, std::pair{572, 580}})
        for (int id = first; id <= last; ++id)
            want.push_back(id);
    EXPECT_EQ(without, want);
    for (int id : without) {
        SCOPED_TRACE(id);
        EXPECT_EQ(SpellClassOf(id), SPELL_DEFEND);
        const CSpell& s = Make(id);
        EXPECT_EQ(typeid(s).name(), defend);
        EXPECT_EQ(s.spellId, id);
        EXPECT_EQ(s.mpCost, battle->spellData->mpCost[id]);
        EXPECT_EQ(s.Name(), std::u16string_view(battle->spellData->name.Get(id)));
    }
}

// 542's splashes of frame 30 (records 1500 on), read back after that frame's update: six of the first kind 120 pixels
// above the target's base point, fading from 800 by 40 + R(40), then eighteen of the second kind within 100 pixels of
// it, fading from 1000 by 36 + R(30), their width and height kept by one and the same percent.
TEST_F(Character27SpellTest, Spell542SplashesStartAtTheTarget) {
    system->skipHitStop = 1;
    const CSpell& s = MakeThrough(542, 30);
    ASSERT_EQ(Live(s, 1500, 2000), 24);
    const int64_t x = int64_t{s.TargetX()} * 100, y = int64_t{s.TargetY()} * 100;
    for (int r = 1500; r < 1524; ++r) {
        SCOPED_TRACE(r);
        const bool first = r < 1506;
        const auto field = [&](int k) { return int64_t{Field(s, r, k)}; };
        EXPECT_EQ(field(1), x);
        if (first)
            EXPECT_EQ(field(2), y - 12000);
        else
            EXPECT_LE(std::abs(field(2) - y), 10000);
        EXPECT_EQ(field(12) + field(13), first ? 800 : 1000);
        EXPECT_GE(field(13), first ? 40 : 36);
        EXPECT_LE(field(13), first ? 80 : 66);
        if (!first) EXPECT_EQ(field(9), field(11));
    }
}

} // namespace
