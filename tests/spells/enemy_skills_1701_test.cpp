// The enemy skills no script queues (1701 to 1747): their effect entries, their timelines (impact, end, sounds, shakes,
// waits, files loaded once), how many records they place and when, and a few of their layers.
#include "tests/spells/FirstFrameFiles.h"
#include "tests/spells/SlotFiles.h"
#include "tests/spells/SpellGroupTest.h"
#include "tests/spells/StandInImage.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/Angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using spelltest::Entry;

constexpr const char* kSoundFiles[] = {"00000.ogg",     "charge004_1.mp3", "slash002_1.mp3", "blast002.mp3",
                                       "rush001_1.mp3", "01725.ogg",       "01730.ogg",      "01731.ogg",
                                       "01745.ogg",     "01746.ogg",       "01747.ogg"};

using Waits = std::map<int, std::pair<int64_t, int64_t>>;
Waits Stops(int from, int to, int ms) {
    Waits waits;
    for (int f = from; f <= to; ++f)
        waits[f] = {1, ms};
    return waits;
}
int RockShake(int f) {
    return f >= 8 && f <= 47 ? f : f >= 48 && f <= 67 ? 68 - f : 0;
}
int StrikeShake(int f) {
    return f >= 16 && f < 24 ? (24 - f) * 8 : 0;
}

struct Skill {
    int id, hit, end;
    std::vector<Entry> effects;
    std::function<int(int frame)> shake; // -1: the request is left alone
    std::map<int, std::vector<int>> sounds = {};
    Waits waits = {};
};
const Skill kSkills[] = {
    {1702, 13, 40, {}, StrikeShake},
    {1708, 13, 40, {{40, -18, 0, 66}}, StrikeShake},
    {1718, 10, 50, {}, [](int f) { return f >= 16 && f <= 28 ? 40 - 3 * (f - 16) : 0; }},
    {1725, 10, 54, {}, [](int f) { return f >= 1 && f <= 39 ? 40 - f : 0; }, {}, Stops(10, 14, 35)},
    {1730, 36, 72, {}, RockShake, {}, Stops(40, 44, 50)},
    {1731, 36, 72, {}, RockShake, {}, Stops(40, 44, 50)},
    {1745,
     20,
     75,
     {},
     [](int f) { return f >= 20 && f < 40   ? 32
                        : f >= 40 && f < 64 ? 64 - f
                                            : -1; },
     {},
     Stops(16, 20, 50)},
    {1746,
     24,
     60,
     {},
     [](int f) { return f >= 10 && f < 20   ? 2 * f - 20
                        : f >= 20 && f < 52 ? 20 - (f - 20) / 2
                                            : 0; }},
    {1747, 12, 50, {}, [](int f) { return f >= 4 && f < 24    ? 24
                                          : f >= 24 && f < 36 ? (36 - f) * 2
                                                              : 0; }},
    {1712, 16, 60, {}, [](int f) { return f >= 10 && f <= 19   ? 30
                                          : f >= 20 && f <= 34 ? 70 - 2 * f
                                                               : 0; }, {{1, {0}}}},
    {1727, 16, 50, {}, StrikeShake, {{1, {0}}, {16, {1, 2}}}, Stops(19, 22, 35)},
    {1701, 16, 50, {{44, -16, 0, 50}}, [](int f) { return f >= 1 && f <= 39 ? (40 - f) / 2 : -1; }},
    {1705, 10, 50, {{10, 16000, 0, 66}}, [](int f) { return f >= 14 && f <= 21 ? (22 - f) * 8 : 0; }},
    {1706,
     26,
     80,
     {{11, 10000, 0, 88}},
     [](int f) { return f >= 10 && f <= 69   ? (f - 10) / 2
                        : f >= 70 && f <= 79 ? 5 - (f - 70) / 2
                                             : 0; }},
    {1707, 18, 56, {{10, 10000, 0, 60}}, [](int) { return -1; }},
};

class EnemySkill1701Test : public spelltest::SpellGroupTest {
protected:
    EnemySkill1701Test() : SpellGroupTest("enemy_skills_1701", kSoundFiles) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        for (int slot = 0; slot < 4; ++slot)
            Member(slot, slot + 1);
        system->autoAdvanceBattle = 0;
        battle->SpawnEnemy(14, 101, 1);
        Act(14, 101, 1);
    }
};

TEST_F(EnemySkill1701Test, ConstructorsAddTheirEntriesWithoutACutIn) {
    for (const Skill& k : kSkills) {
        SCOPED_TRACE(k.id);
        ASSERT_EQ(SpellClassOf(k.id), k.id);
        const CSpell& s = Make(k.id);
        EXPECT_EQ(s.cutInLevel, CUTIN_NONE);
        spelltest::ExpectEffects(s, k.effects);
    }
}

// Results follow the hit and end frames; sounds and waits come on their frames only, the files load on frame 1 only,
// and the shake request is written only in the skill's window.
TEST_F(EnemySkill1701Test, TimelinesByFrame) {
    for (const Skill& k : kSkills) {
        SCOPED_TRACE(k.id);
        CSpell& s = Make(k.id);
        int64_t loadedAfterFirst = -1;
        system->shakeRequest = -1;
        const spelltest::FrameLog log = spelltest::RunFrames(s, k.hit, k.end, k.end + 20, [&](int f) {
            EXPECT_EQ(system->shakeRequest, k.shake(f)) << f;
            system->shakeRequest = -1;
            const plat::Stats st = plat::GetStats();
            if (f == 1) loadedAfterFirst = st.liveImages + st.liveSounds;
            EXPECT_EQ(st.liveImages + st.liveSounds, loadedAfterFirst) << f;
        });
        EXPECT_GT(loadedAfterFirst, 0);
        EXPECT_EQ(log.sounds, k.sounds);
        EXPECT_EQ(log.waits, k.waits);
    }
}

TEST_F(EnemySkill1701Test, WithHitStopsOffNoFrameWaits) {
    system->skipHitStop = 1;
    EXPECT_TRUE(spelltest::RunFrames(Make(1727), 16, 50, 50).waits.empty());
    EXPECT_TRUE(spelltest::RunFrames(Make(1725), 10, 54, 54).waits.empty());
    EXPECT_TRUE(spelltest::RunFrames(Make(1731), 36, 72, 72).waits.empty());
    EXPECT_TRUE(spelltest::RunFrames(Make(1745), 20, 75, 75).waits.empty());
}

// Live records of a range after running frames 1..lastFrame.
TEST_F(EnemySkill1701Test, RecordsArePlacedInTheirWindowsOnly) {
    struct Case {
        int id, first, end, lastFrame, expected;
        int width = SPELL_PARTICLE_INTS;
    };
    const Case cases[] = {
        // 1701: five petals a frame on frames 1-15, never freed; gust sparks fill their 100 records by frame 20.
        {1701, 10, 500, 1, 5},
        {1701, 10, 500, 15, 75},
        {1701, 10, 500, 200, 75},
        {1701, 500, 600, 19, 95},
        {1701, 500, 600, 23, 100},
        // 1705: one wedge from frame 5 whose afterimages fill their 100 records; 16 bubbles on frames 14-17.
        {1705, 3100, 3200, 4, 0},
        {1705, 3100, 3200, 200, 1},
        {1705, 3200, 3300, 5, 1},
        {1705, 3200, 3300, 104, 100},
        {1705, 9000, 9100, 13, 0},
        {1705, 9000, 9100, 200, 16},
        // 1706: a pillar a frame on frames 8-47 and a ring every second frame 8-58, both kept.
        {1706, 1000, 1100, 7, 0},
        {1706, 1000, 1100, 47, 40},
        {1706, 1000, 1100, 90, 40},
        {1706, 10, 100, 8, 1},
        {1706, 10, 100, 58, 26},
        {1706, 10, 100, 90, 26},
        // The strikes: three streaks placed on frame 1 (six by 1708's two emitters), never freed; two afterimages a
        // streak on each of frames 10-20, kept; converging lines five a frame on frames 0-9, freed at age 20.
        {1702, 5000, 5100, 1, 3},
        {1708, 5000, 5100, 1, 6},
        {1727, 5000, 5100, 200, 3},
        {1702, 5100, 5400, 9, 0},
        {1702, 5100, 5400, 20, 66},
        {1708, 5100, 5400, 60, 132},
        {1702, 10, 100, 9, 45},
        {1702, 10, 100, 28, 0},
        // 1718: one streak, two afterimages a frame on frames 1-20 (kept), seven waves a frame on frames 16-19.
        {1718, 5000, 5100, 100, 1},
        {1718, 5100, 5400, 20, 40},
        {1718, 5100, 5400, 60, 40},
        {1718, 10, 200, 15, 0},
        {1718, 10, 200, 16, 7},
        {1718, 200, 1000, 15, 0},
        // 1725: the blast lives until frame 45; 18 smoke streaks a frame on frames 1-28.
        {1725, 1, 100, 45, 1},
        {1725, 1, 100, 46, 0},
        {1725, 1000, 1500, 1, 8},
        // Rocks: four a frame on frames 8-48, each freed by the update 30 frames after its spawn.
        {1730, 500, 1000, 7, 0},
        {1730, 500, 1000, 8, 4},
        {1731, 500, 1000, 37, 120},
        {1731, 500, 1000, 38, 120},
        {1730, 500, 1000, 77, 4},
        {1730, 500, 1000, 78, 0},
        // 1745: a bubble of each kind a frame; mist streaks, two a frame, are freed by their eleventh draw.
        {1745, 0, 300, 1, 2},
        {1745, 0, 300, 30, 20},
        {1745, 0, 300, 70, 0},
        {1745, 300, 500, 1, 2},
        // 1746: eight shadow lines a frame from frame 12, eighteen light lines from frame 14, all gone by frame 57;
        // its sparks (at most 496) are never freed.
        {1746, 1500, 2000, 11, 0},
        {1746, 1500, 2000, 12, 8},
        {1746, 1, 1000, 14, 18},
        {1746, 1, 1000, 57, 0},
        // 1747: six nodes (frames 9-24) each placing one bolt, all kept.
        {1747, 0, 100, 8, 0},
        {1747, 0, 100, 9, 1},
        {1747, 0, 100, 60, 6},
        {1747, 100, 200, 60, 6},
        // Its balls (one a frame, none freed before its sixth draw) and fog puffs (three a frame on frames 1-23, never
        // freed) are records of 10 ints that share no int with the nodes, bolts and afterimages: no afterimage pass
        // takes them for its own, before the first bolt or after it.
        {1747, 2000, 2100, 1, 1, 10},
        {1747, 2000, 2100, 5, 5, 10},
        {1747, 2300, 2500, 1, 3, 10},
        {1747, 2300, 2500, 8, 24, 10},
        {1747, 2300, 2500, 60, 69, 10},
        {1747, 200, 1000, 8, 0},
        // 1712: three spikes a frame on frames 10-29, each throwing twelve sparks on its first frame.
        {1712, 10, 100, 9, 0},
        {1712, 10, 100, 10, 3},
        {1712, 100, 1000, 10, 36},
        // Splashes and blood spots of 1727, two of each a frame on frames 18-23.
        {1727, 3100, 3200, 17, 0},
        {1727, 3100, 3200, 30, 12},
        {1727, 3200, 3300, 18, 2},
        // 1707: two small drops a frame from frame 4 and a large one every fourth frame; drifting glows from frame 5.
        {1707, 10, 100, 3, 0},
        {1707, 10, 100, 4, 3},
        {1707, 10, 100, 5, 5},
        {1707, 1000, 1500, 4, 0},
        {1707, 1000, 1500, 5, 2},
        // Trails are shed on frames that are multiples of 3, none before the drops.
        {1707, 100, 1000, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " [" << c.first << ", " << c.end << ") of " << c.width
                                        << " ints, frame " << c.lastFrame);
        EXPECT_EQ(Live(MakeThrough(c.id, c.lastFrame), c.first, c.end, c.width), c.expected);
    }
    // Frame 6 sheds one trail from every live drop.
    CSpell& rain = MakeThrough(1707, 6);
    EXPECT_EQ(Live(rain, 100, 1000), Live(rain, 10, 100));
    EXPECT_GT(Live(rain, 100, 1000), 0);
}

// 1712's spikes, three a frame on frames 10-29, each drawing its distance (once more when the first is inside half the
// reach), its bearing, then its width and height: it stands on the flattened ellipse of that distance and bearing,
// leans outward by its bearing's quarter, is drawn and grown once in its own frame and then throws eight narrow
// sparks and four wide ones, each drawing its numbers in field order from the grown width.
TEST_F(EnemySkill1701Test, SpikesStandLeanAndThrowSparksByTheirDraws) {
    constexpr int64_t kReach = 64000;
    const auto tilt = [](int64_t b, int64_t c) {
        if (c < 9000) return (9000 - c) / 2 * b / kReach - 9000;
        if (c < 18000) return -9000 - (c - 9000) / 2 * b / kReach;
        if (c < 27000) return -9000 - (27000 - c) / 2 * b / kReach;
        return (c - 27000) / 2 * b / kReach - 9000;
    };
    std::map<int, int> quarters;
    CSpell& s = MakeThrough(1712, 9);
    const int64_t tx = s.TargetX(), ty = s.TargetY();
    for (int f = 10; f <= 29; ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        plat::ArmRandLog(2000);
        s.Animate(f);
        plat::DisarmRandLog();
        const std::vector<plat::RandDraw> log = plat::GetRandLog();
        size_t at = 0;
        const auto next = [&](int64_t bound) {
            if (at >= log.size()) {
                ADD_FAILURE() << "draw " << at << " of bound " << bound << " missing";
                return int64_t{0};
            }
            EXPECT_EQ(log[at].bound, bound) << "draw " << at;
            return int64_t{log[at++].result};
        };
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            int64_t b = next(kReach);
            const int64_t c = next(35999);
            if (b < kReach / 2) b = next(kReach);
            const int64_t near = kReach - b, w = near / 96 + 200 + next(200), h = near / 727 + 100 + next(100);
            const int record = 10 + 3 * (f - 10) + k;
            const double a = static_cast<double>(c) * 0.0001745329;
            EXPECT_EQ(Field(s, record, 1), tx * 100 + static_cast<int64_t>(static_cast<double>(b) * std::cos(a)));
            EXPECT_EQ(Field(s, record, 2), ty * 100 + static_cast<int64_t>(static_cast<double>(b) * std::sin(a)) / 3);
            const int64_t growth = near / 3200 + 100; // both the width's and the height's
            EXPECT_EQ(Field(s, record, 3), w * growth / 100);
            EXPECT_EQ(Field(s, record, 5), h * growth / 100);
            EXPECT_EQ(Field(s, record, 7), tilt(b, c));
            EXPECT_EQ(Field(s, record, 10), w / 3 + 400 - 25);
            ++quarters[static_cast<int>(c / 9000)];
        }
        // Then the spike pass: the three new spikes throw their sparks, in record order.
        for (int k = 0; k < 3; ++k) {
            const int64_t width = Field(s, 10 + 3 * (f - 10) + k, 3);
            for (int n = 0; n < 12; ++n) {
                SCOPED_TRACE(testing::Message() << "spike " << k << " spark " << n);
                const std::vector<int64_t> bounds =
                    n < 8 ? std::vector<int64_t>{6400, 6400, 20 * width, 15, 40, 3599, 480, 30, 10, 72}
                          : std::vector<int64_t>{6400, 6400, 12 * width, 20, 400, 3599, 10 * width, 30, 8, 20, 600};
                for (int64_t bound : bounds)
                    next(bound);
            }
        }
        EXPECT_EQ(at, log.size());
    }
    // Every quarter of the bearing was met.
    EXPECT_EQ(quarters.size(), 4u);
}

// 1705's wedge, made on frame 5 only: its apex lies 11999 left of and 20784 below the target's centre (1/100 px), it
// spans 45 degrees either side of its axis turned half a turn, shrinks to 66 % each frame and leaves the quad it drew
// as an afterimage at alpha 300 that loses 20 a frame.
TEST_F(EnemySkill1701Test, WedgeSweepsInFromTheUpperRightLeavingAfterimages) {
    CSpell& s = MakeThrough(1705, 4);
    EXPECT_EQ(Live(s, 3100, 3200), 0);
    // The wedge's length is a share of the width of images[0]: one of 40 pixels, which the spell releases.
    plat::DeleteImage(s.images[0]);
    s.images[0] = plat::MakeScreen(40, 8, true);
    s.Animate(5);
    const int apexX = s.TargetCenterX() * 100 - 11999, apexY = s.TargetCenterY() * 100 + 20784;
    EXPECT_EQ(Live(s, 3100, 3200), 1);
    EXPECT_EQ(Field(s, 3100, 3), apexX);
    EXPECT_EQ(Field(s, 3100, 4), apexY);
    EXPECT_EQ(Field(s, 3100, 5), 158400);
    EXPECT_EQ(Field(s, 3100, 7), 21120);
    int w = 0, h = 0;
    ASSERT_EQ(plat::GetImageSize(s.images[0], &w, &h), 0);
    ASSERT_EQ(w, 40);
    const int64_t inner = 240000, outer = inner + int64_t{w} * 100 * 32000 / 1000;
    const struct {
        int64_t distance;
        int angle; // 1/100 degree
    } corners[] = {{inner, 25500}, {outer, 25500}, {outer, 34500}, {inner, 34500}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const double radians = corners[k].angle * 0.0001745329;
        EXPECT_EQ(Field(s, 3200, 1 + 2 * k),
                  apexX + static_cast<int64_t>(static_cast<double>(corners[k].distance) * std::cos(radians)));
        EXPECT_EQ(Field(s, 3200, 2 + 2 * k),
                  apexY + static_cast<int64_t>(static_cast<double>(corners[k].distance) * std::sin(radians)));
    }
    EXPECT_EQ(Field(s, 3200, 9), 300);
    s.Animate(6);
    EXPECT_EQ(Live(s, 3100, 3200), 1);
    EXPECT_EQ(Field(s, 3200, 9), 280);
    EXPECT_EQ(Field(s, 3201, 9), 300);
}

// 1705's base glow under the target, the only draw of slot 33: once a frame at (TargetX, TargetY - 60), scale 3,
// unturned, additive at 12 f below frame 20 and at 240 - 6 (f - 20) from there, so nothing shows from frame 60.
TEST_F(EnemySkill1701Test, BaseGlowUnderTheTargetByFrame) {
    const struct {
        int frame, param;
    } cases[] = {{2, 24}, {19, 228}, {20, 240}, {21, 234}, {45, 90}, {59, 6}, {60, 0}, {70, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        CSpell& s = MakeThrough(1705, c.frame - 1);
        spelltest::StandInImage glow(s, 33);
        const std::vector<plat::DrawLogEntry> draws = glow.Draws(c.frame);
        ASSERT_EQ(draws.size(), 1u);
        const plat::DrawLogEntry& e = draws[0];
        ASSERT_EQ(e.op, "DrawRotaGraph");
        EXPECT_EQ(e.ints, (std::vector<int>{s.TargetX(), s.TargetY() - 60, 1, 0}));
        EXPECT_EQ(e.reals, (std::vector<double>{3.0, 0.0}));
        EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, c.param));
    }
}

// A bubble of 1705 ends in a ring when its size is 540 or more. Frame 14's first bubble makes the frame's first draws
// (x, y, speed, its percent, turn, size, rise): the seeds give it the sizes either side of the threshold.
TEST_F(EnemySkill1701Test, BubblesOfSize540AndMoreEndInARing) {
    const struct {
        uint32_t seed;
        int size, ring;
    } cases[] = {{394, 539, 0}, {225, 540, 1}, {1082, 539, 0}, {616, 540, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed);
        CSpell& s = MakeThrough(1705, 13);
        ASSERT_EQ(Live(s, 9000, 9100), 0);
        plat::SeedRand(c.seed);
        s.Animate(14);
        ASSERT_EQ(Field(s, 9000, 7), c.size);
        EXPECT_EQ(Field(s, 9000, 9), c.ring);
        EXPECT_EQ(Field(s, 9000, 10), 300);
    }
}

// The 1701 petals and sparks start on a line that moves right each frame, at the target's height.
TEST_F(EnemySkill1701Test, GustSweepsFromTheLeftAtTheTargetsHeight) {
    CSpell& s = Make(1701);
    const int cy = s.TargetCenterY();
    for (int f = 1; f <= 3; ++f) {
        s.Animate(f);
        // The records made this frame were placed and then moved once.
        for (int i = 10 + (f - 1) * 5; i < 10 + f * 5; ++i) {
            const int x = Field(s, i, 1) / 100, y = Field(s, i, 2) / 100;
            EXPECT_LE(x, (f - 3) * 160 + 48 + 20) << f;
            EXPECT_GE(x, (f - 3) * 160 + 48 - 480) << f;
            EXPECT_LE(y, cy + 180) << f;
            EXPECT_GE(y, cy + 180 - 240 - 20) << f;
        }
    }
}

// 1730 gives every rock colour set 30 or 40; 1731 each of its seven sets 0, 10, ..., 60 about equally.
TEST_F(EnemySkill1701Test, RockColourSets) {
    for (int id : {1730, 1731}) {
        SCOPED_TRACE(id);
        std::map<int, int> sets;
        CSpell& s = Make(id);
        for (int f = 1; f <= 48; ++f) {
            s.Animate(f);
            // Rocks placed this frame have been drawn and aged once.
            for (int i = 500; i < 1000; ++i)
                if (Field(s, i, 0) == 2) ++sets[Field(s, i, 15)];
        }
        int total = 0;
        for (const auto& [set, count] : sets)
            total += count;
        EXPECT_EQ(total, 41 * 4);
        const std::vector<int> expected =
            id == 1730 ? std::vector<int>{30, 40} : std::vector<int>{0, 10, 20, 30, 40, 50, 60};
        ASSERT_EQ(sets.size(), expected.size());
        for (int set : expected)
            EXPECT_GT(sets[set], total / static_cast<int>(expected.size()) / 3) << set;
    }
}

// The rock storm's first frame (8): four rocks from 480 pixels left of the screen at a random height, speed 200 f +
// R(800 f + 24000) + 6000, speed and size factor 100 + R(4), direction RandomSigned(200), turn RandomSigned(90), size
// speed / 200 (tripled when R(5) is 0), stretch 100 + R(300), the angle the direction; then each rock in turn sheds two
// sparks about itself (speed 100 + R(its speed), divisor 125 + R(10), its direction + RandomSigned(800), swerve
// RandomSigned(100), any rotation, spin 100 + R(400), scale 100 + R(12 x its size), shrink 110 + R(5), of its colour
// set) and moves. Rocks and sparks as one update leaves them (1/100 degree headings); nothing else draws on that frame.
TEST_F(EnemySkill1701Test, RockStormThrowsItsRocksAndSparksFromTheirRanges) {
    constexpr int kFrame = 8;
    CSpell& s = MakeThrough(1730, kFrame - 1);
    const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, kFrame, kFrame);
    size_t at = 0;
    const auto next = [&](int bound) {
        if (at >= log.size()) {
            ADD_FAILURE() << "wanted R(" << bound << ") after the last draw";
            return 0;
        }
        EXPECT_EQ(log[at].bound, bound) << "draw " << at;
        return log[at++].result;
    };
    const auto signedNext = [&](int a) { return a - next(2 * a); };
    const auto polar = [](int64_t v, int64_t hundredths, bool y) {
        const double a = static_cast<double>(hundredths) * 0.0001745329;
        return static_cast<int64_t>(std::trunc(static_cast<double>(v) * (y ? angles::SinOf(a) : angles::CosOf(a))));
    };
    struct Rock {
        int64_t y, speed, factor, direction, turn, size, image, stretch, set;
    };
    std::vector<Rock> rocks;
    for (int i = 0; i < 4; ++i) {
        Rock r{};
        r.y = int64_t{next(1080)} * 100;
        r.speed = 200 * kFrame + next(800 * kFrame + 24000) + 6000;
        r.factor = 100 + next(4);
        r.direction = signedNext(200);
        r.turn = signedNext(90);
        r.size = r.speed / 200;
        r.image = 70 + next(2);
        r.stretch = 100 + next(300);
        r.set = 30 + 10 * next(1);
        if (next(5) == 0) r.size *= 3;
        rocks.push_back(r);
    }
    for (int i = 0; i < 4; ++i) {
        const Rock& r = rocks[i];
        SCOPED_TRACE(testing::Message() << "rock " << i);
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(testing::Message() << "spark " << k);
            const int spark = 4000 + 2 * i + k;
            const int64_t x = -48000 + signedNext(200), y = r.y + signedNext(200);
            const int64_t speed = 100 + next(static_cast<int>(r.speed)), divisor = 125 + next(10);
            const int64_t direction = r.direction + signedNext(800), swerve = signedNext(100);
            const int64_t rotation = next(35999), spin = 100 + next(400);
            const int64_t scale = 100 + next(static_cast<int>(12 * r.size)), shrink = 110 + next(5);
            EXPECT_EQ(Field(s, spark, 0), 2);
            EXPECT_EQ(Field(s, spark, 1), x + polar(speed, direction, false));
            EXPECT_EQ(Field(s, spark, 2), y + polar(speed, direction, true));
            EXPECT_EQ(Field(s, spark, 3), speed * 100 / divisor);
            EXPECT_EQ(Field(s, spark, 4), divisor);
            EXPECT_EQ(Field(s, spark, 5), direction + swerve);
            EXPECT_EQ(Field(s, spark, 6), rotation + spin);
            EXPECT_EQ(Field(s, spark, 7), scale * 100 / shrink - 2);
            EXPECT_EQ(Field(s, spark, 8), spin);
            EXPECT_EQ(Field(s, spark, 9), shrink);
            EXPECT_EQ(Field(s, spark, 10), swerve);
            EXPECT_EQ(Field(s, spark, 11), 255);
            EXPECT_EQ(Field(s, spark, 13), r.set);
        }
        const int rock = 500 + i;
        EXPECT_EQ(Field(s, rock, 0), 2);
        EXPECT_EQ(Field(s, rock, 1), -48000 + polar(r.speed, r.direction, false));
        EXPECT_EQ(Field(s, rock, 2), r.y + polar(r.speed, r.direction, true));
        EXPECT_EQ(Field(s, rock, 3), r.speed * r.factor / 100);
        EXPECT_EQ(Field(s, rock, 4), r.factor);
        EXPECT_EQ(Field(s, rock, 5), r.direction + r.turn);
        EXPECT_EQ(Field(s, rock, 6), r.turn);
        EXPECT_EQ(Field(s, rock, 7), r.size * r.factor / 100);
        EXPECT_EQ(Field(s, rock, 8), r.factor);
        EXPECT_EQ(Field(s, rock, 9), r.direction);
        EXPECT_EQ(Field(s, rock, 11), 255);
        EXPECT_EQ(Field(s, rock, 12), r.image);
        EXPECT_EQ(Field(s, rock, 13), r.stretch);
        EXPECT_EQ(Field(s, rock, 15), r.set);
    }
    EXPECT_EQ(at, log.size()) << "draws left after the walk";
}

// 1708's streaks come in from the upper left and the upper right, 960 pixels back along their headings.
TEST_F(EnemySkill1701Test, DiagonalStrikeStartsUpLeftAndUpRight) {
    CSpell& s = MakeThrough(1708, 1);
    const int cx = s.TargetCenterX(), cy = s.TargetCenterY();
    int left = 0, right = 0;
    for (int i = 5000; i < 5006; ++i) {
        const int x = Field(s, i, 1) / 100, y = Field(s, i, 2) / 100, heading = Field(s, i, 5);
        EXPECT_NEAR(y, cy - 831, 3) << i;
        if (heading == 6000) left += x < cx - 400 ? 1 : 0;
        if (heading == 12000) right += x > cx + 400 ? 1 : 0;
    }
    EXPECT_EQ(left, 3);
    EXPECT_EQ(right, 3);
}

// A battle that queues a skill by id at a party unit leaves the unit alone until the impact frame, then rolls the
// entry on it: ATK about -18 (resistance moves it a little) when the roll succeeds.
TEST_F(EnemySkill1701Test, QueuedByIdTheEntryIsRolledAtImpact) {
    constexpr int kAtk = 40, kHit = 13;
    int landed = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        plat::SeedRand(seed);
        Buff(1, kAtk) = {};
        battle->units[1]->hp = 100000;
        battle->QueueAction(1708, 14, 1, 1);
        ASSERT_EQ(battle->UpdateWait(), CBattle::WAIT_ACTION_STARTED);
        for (int f = 1; f <= 200 && battle->animateResult != ANIMATE_DONE; ++f) {
            battle->animateResult = battle->currentSpell->Animate(f);
            battle->UpdateAction();
            if (f == kHit - 1) {
                EXPECT_EQ(Buff(1, kAtk).value, 0);
            }
        }
        battle->EndAction();
        const int64_t value = Buff(1, kAtk).value;
        if (value != 0) ++landed;
        EXPECT_TRUE(value == 0 || (value <= -10 && value >= -25)) << value;
    }
    EXPECT_GT(landed, 0);
}

// 1742's sparks (records 3000..3099) take their position first: each draws rand(40) for x and y and 20 - rand(40) for
// its turn, the only draws of bound 40 on frame 16; with every spark record taken, none draws anything.
TEST_F(EnemySkill1701Test, SparksIntoAFullRangeDrawNothing) {
    constexpr int kSparkFirst = 3000, kSparkEnd = 3100, kFrame = 16;
    system->skipHitStop = 1;
    spelltest::ExpectDrawsOnlyInFreeRecords({"sparks", kFrame, kSparkFirst, kSparkEnd, {40}, 8 * 3},
                                            [&](int last) -> CSpell& { return MakeThrough(1742, last); });
}

// 1746's sparks draw their numbers in the order of their record's fields: speed, its percent, direction, rotation,
// scale, rotation step, scale percent, direction step. Frame 10's draws open with its first spark.
TEST_F(EnemySkill1701Test, SealSparksDrawInFieldOrder) {
    CSpell& s = Make(1746);
    for (int f = 1; f <= 9; ++f)
        s.Animate(f);
    plat::ArmRandLog(8);
    s.Animate(10);
    plat::DisarmRandLog();
    std::vector<int> bounds;
    for (const plat::RandDraw& d : plat::GetRandLog())
        bounds.push_back(d.bound);
    EXPECT_EQ(bounds, (std::vector<int>{160, 30, 3599, 3599, 200, 120, 1, 100}));
}

// The spell image files that one frame opens, in order, and whether the sound of slot 0 was already loaded when the
// first of them was opened. No image file is there, so every image load reports its path in turn.
struct FirstFrameLoads {
    bool soundFirst = false;
    std::vector<std::string> paths;
};
FirstFrameLoads RecordLoads(CSpell& s, int frame) {
    struct Record {
        const CSpell* spell;
        FirstFrameLoads loads;
    } record{&s, {}};
    plat::SetLoadFailureHook(
        [](std::string_view path, plat::LoadFailure, void* context) {
            Record& r = *static_cast<Record*>(context);
            if (!path.starts_with("Content/img1/")) return;
            if (r.loads.paths.empty()) r.loads.soundFirst = r.spell->sounds[0] != 0;
            r.loads.paths.emplace_back(path);
        },
        &record);
    s.Animate(frame);
    plat::SetLoadFailureHook(nullptr, nullptr);
    return record.loads;
}
std::vector<std::string> SpellImagePaths(std::initializer_list<const char*> names) {
    std::vector<std::string> paths;
    for (const char* name : names)
        paths.push_back(std::string("Content/img1/Spell/") + name + ".png");
    return paths;
}

// The falling streaks of the light strikes after their first move (frame 10): one set of three (1702, 1727) or one
// set from each of two emitters (1708), a set's streaks a spacing apart, each with its own speed, length, width and
// their percents (the speed and length percents applied and stepped once); 1727's start 1200 pixels above the target.
TEST_F(EnemySkill1701Test, StrikeMembersStartTheirStreaksWithTheirOwnNumbers) {
    struct Strike {
        int id, streaks, spacing, speed, speedPercent, length, width, lengthPercent, widthPercent;
        int rise; // y above the target's centre after the first move, 1/100 pixel; 0: diagonal
    };
    const Strike strikes[] = {
        {1702, 3, 5000, 20000 * 90 / 100, 87, 3600 * 90 / 100, 2500, 87, 98, 96000 - 20000},
        {1708, 6, 5000, 21000 * 90 / 100, 89, 4000 * 95 / 100, 1800 * 95 / 100, 92, 94, 0},
        {1727, 3, 6600, 24000 * 90 / 100, 89, 4400 * 90 / 100, 3200, 87, 98, 120000 - 24000},
    };
    for (const Strike& c : strikes) {
        SCOPED_TRACE(c.id);
        system->skipHitStop = 1;
        const CSpell& s = MakeThrough(c.id, 10);
        EXPECT_EQ(Live(s, 5000, 5100), c.streaks);
        for (int r = 5000; r < 5000 + c.streaks; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(Field(s, r, 3), c.speed);
            EXPECT_EQ(Field(s, r, 4), c.speedPercent);
            EXPECT_EQ(Field(s, r, 5), c.streaks == 6 ? (r < 5003 ? 6000 : 12000) : 9000);
            EXPECT_EQ(Field(s, r, 7), c.length);
            EXPECT_EQ(Field(s, r, 8), c.width);
            EXPECT_EQ(Field(s, r, 9), c.lengthPercent);
            EXPECT_EQ(Field(s, r, 10), c.widthPercent);
            if ((r - 5000) % 3 != 0) EXPECT_EQ(Field(s, r, 1) - Field(s, r - 1, 1), c.spacing);
            if (c.rise) EXPECT_NEAR(Field(s, r, 2), s.TargetCenterY() * 100 - c.rise, 1);
        }
    }
    // 1727's blood spots grow by a percent that starts at 110 and falls by 2 each frame down to 100.
    for (const auto& [frame, growth] : {std::pair{18, 108}, {20, 104}, {22, 100}, {40, 100}}) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(Field(MakeThrough(1727, frame), 3200, 9), growth);
    }
}

// The light strikes 1708 and 1727 load 1702's files with their own differences, slot by slot (every file written with
// a width of its own, so the width a slot's handle reports tells its file): 1708 swaps the two line variants of
// slots 6, 20 and 21, 1727 adds its splashes and blood in slots 30 to 32.
TEST_F(EnemySkill1701Test, StrikeMembersLoadTheirOwnFileIntoEachSlot) {
    using spelltest::SlotFile;
    const std::vector<SlotFile> files1702 = {
        {0, "SRing01_PH"},   {1, "Blur01_PH"},      {2, "CLine01_PH"},  {3, "CLine02_PH"}, {4, "SRing02_PH"},
        {5, "Ball01_PH"},    {6, "CLine02_PU"},     {7, "Blur01_PU"},   {8, "Spark01_PH"}, {9, "Spark02_WH"},
        {10, "SRing01B_PH"}, {20, "CLine01_PH"},    {21, "CLine01_PU"}, {22, "Blur01_PU"}, {23, "Spark01_PH"},
        {24, "Spark02_WH"},  {25, "Koukasen02_SP1"}};
    std::vector<SlotFile> files1708 = files1702;
    for (SlotFile& f : files1708)
        if (f.slot == 6)
            f.stem = "CLine02_PH";
        else if (f.slot == 20)
            f.stem = "CLine01_PU";
        else if (f.slot == 21)
            f.stem = "CLine01_PH";
    std::vector<SlotFile> files1727 = files1702;
    files1727.insert(files1727.end(), {{30, "Splash01_RE"}, {31, "Splash02_RE"}, {32, "Blood01_RE"}});
    const struct {
        int id;
        const std::vector<SlotFile>& files;
    } members[] = {{1702, files1702}, {1708, files1708}, {1727, files1727}};
    std::vector<std::vector<SlotFile>> lists;
    for (const auto& m : members)
        lists.push_back(m.files);
    const std::map<std::string, int> widths = spelltest::WriteWidthCodedImages(spelltest::Stems(lists));
    for (const auto& m : members) {
        SCOPED_TRACE(m.id);
        spelltest::ExpectOnlySlotFiles(MakeThrough(m.id, 1), m.files, widths);
    }
}

// The rock storms load their sound first and then their images by slot: each colour set c in c, c + 1, c + 2, c + 5,
// c + 6, c + 7 (1730 sets 30 and 40, 1731 all seven), then the rocks.
TEST_F(EnemySkill1701Test, RockStormsLoadTheirSoundThenTheirImagesBySlot) {
    struct Set {
        const char *blur, *spark, *line, *lineShadow;
    };
    const Set kSets[] = {{"Blur01_RE", "Spark01_OR", "CLine02_RE", "CLine02_OR"},
                         {"Blur01_YE", "Spark01_OR", "CLine02_YE", "CLine02_OR"},
                         {"Blur01_GR", "Spark01_OL", "CLine02_GR", "CLine02_OL"},
                         {"Blur01_CY", "Spark01_BL", "CLine02_CY", "CLine02_BL"},
                         {"Blur01_BL", "Spark01_CY", "CLine02_BL", "CLine02_CY"},
                         {"Blur01_PU", "Spark01_BL", "CLine02_PU", "CLine02_BL"},
                         {"Blur01_PI", "Spark01_RE", "CLine02_PI", "CLine02_RE"}};
    const struct { int id, firstSet, lastSet; } cases[] = {{1730, 3, 4}, {1731, 0, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const FirstFrameLoads loads = RecordLoads(Make(c.id), 1);
        std::vector<std::string> want;
        for (int i = c.firstSet; i <= c.lastSet; ++i)
            for (const char* name :
                 {kSets[i].blur, kSets[i].spark, "Spark02_WH", kSets[i].line, kSets[i].lineShadow, kSets[i].blur})
                want.push_back(std::string("Content/img1/Spell/") + name + ".png");
        for (const char* name : {"Rock01_BR", "Rock02_BR", "Rock03_BR"})
            want.push_back(std::string("Content/img1/Spell/") + name + ".png");
        EXPECT_EQ(loads.paths, want);
        EXPECT_TRUE(loads.soundFirst);
    }
}

// The spikes and the falling streak load their images by slot; 1718's slot 20 is never drawn, so
// it is left out.
TEST_F(EnemySkill1701Test, SpikesAndStreakLoadTheirImagesBySlot) {
    const struct {
        int id;
        std::vector<spelltest::ImageFile> files;
        int undrawn;
    } cases[] = {
        {1712,
         {{0, "Spike01C_OL"},
          {3, "Blur01C_OL"},
          {5, "Blur01_GR"},
          {6, "Blur01_WH"},
          {7, "Blur01_PI"},
          {8, "Spark01_RE"},
          {9, "Spark02_WH"}},
         -1},
        {1718,
         {{0, "Wave02_OL"},
          {1, "Wave01B_OL"},
          {2, "Blur01_OL"},
          {4, "Blur01_OL"},
          {5, "Spark01_OL"},
          {6, "Spark02_WH"},
          {21, "CLine01_OL"},
          {22, "Blur01_GR"},
          {23, "Spark01_OL"},
          {24, "Spark02_WH"}},
         20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<std::string> images;
        for (const std::string& line : spelltest::FilesOfFrame1(Make(c.id)))
            if (line.starts_with("images[") && std::stoi(line.substr(7)) != c.undrawn) images.push_back(line);
        EXPECT_EQ(images, spelltest::ImageLines(c.files));
    }
}

// The petals, the seal and the drops load their images in the order of their lists: an entry naming several slots
// of one file loads them together, in its place.
TEST_F(EnemySkill1701Test, ImagesLoadInTheirListedOrder) {
    const struct {
        int id;
        std::vector<spelltest::ImageFile> files;
    } cases[] = {
        {1701,
         {{0, "Blur01_OL"},
          {3, "Blur01_OL"},
          {1, "Ball01_GR"},
          {2, "Petal02_GR"},
          {4, "Spark01_OL"},
          {5, "Spark02_WH"}}},
        {1706,
         {{0, "YinyangCircle01_CY"},
          {1, "MagicCircle03_CY"},
          {2, "SRing01B_BL"},
          {3, "Ball02_BL"},
          {5, "Blur01_BL"},
          {10, "Blur01_BL"},
          {6, "Spark01_CY"},
          {7, "Spark02_WH"},
          {11, "Line02_CY"},
          {12, "Line02_WH"},
          {13, "Ball02_CY"}}},
        {1707,
         {{0, "Blur01_PU"},
          {3, "Blur01_PU"},
          {6, "Blur01_PU"},
          {1, "Spark01_PI"},
          {4, "Spark01_PI"},
          {2, "Spark02_WH"},
          {5, "Spark02_PU"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(spelltest::ImagesOfFrame1(Make(c.id)), spelltest::ImageLines(c.files));
    }
}

// The blast, the whirlpool, the seal and the violet bolts load their sound first and then their images by slot.
TEST_F(EnemySkill1701Test, SkillsLoadTheirSoundThenTheirImagesBySlot) {
    const struct {
        int id;
        std::vector<std::string> images;
    } cases[] = {
        {1725,
         SpellImagePaths({"Line01_RE", "Line02_WH", "Ball01_RE", "Fog01C_PU", "Blur01_RE", "Spark01_YE", "Spark02_WH",
                          "Vajra01_YE", "Blur01_OR", "MagicCircle02_OR", "Fog03_OR", "Fog03_RE", "Fog03_YE"})},
        {1745, SpellImagePaths({"Blur01_CY", "Spark01_BL", "Spark02_WH", "CLine01_BL", "Fog01C_BL", "Blur01_BL",
                                "Bubble02_SP1", "Bubble03_SP1", "MagicCircle02_CY"})},
        {1746, SpellImagePaths({"CLine01_OR", "Blur01_RE", "Spark01_YE", "Spark02_WH", "CLine01_RE", "Blur01_OR",
                                "SRing02Big_OR", "MagicCircle02_OR", "MagicCircle03_OR", "CLine01_OR", "Fog01C_OR"})},
        {1747, SpellImagePaths({"YinyangCircle01_PU", "Blur01_PU", "Ball01_PU", "Fog01_PU", "CLine01_PU", "Slash01_PU",
                                "Blur01_PU", "Spark01_PI", "Spark02_WH", "SRing01_PH", "Blur01_BL", "Blur01_PH",
                                "CLine01_PH", "Fog01_BL", "Blur01_PH", "SRing02Big_PH", "Slash01_PH"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const FirstFrameLoads loads = RecordLoads(Make(c.id), 1);
        EXPECT_EQ(loads.paths, c.images);
        EXPECT_TRUE(loads.soundFirst);
    }
}

} // namespace
