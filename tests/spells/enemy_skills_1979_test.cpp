// The drawing of the enemy skills 1979-1989: the records each spawns, what each draws on its first drawing frame,
// the hit stops of strikes, fans and orbs with hit stops on and off, the course of single strikes, fans, orbs and
// the falling streak, and long runs past the end with every image loaded.
#include "tests/spells/EnemySkill1970Drawing.h"
#include "tests/spells/LayerDraws.h"

#include "platform/plat.h"
#include "spells/e1970_1999/EnemySkill1970Frame.h"
#include "spells/e1970_1999/EnemySkill1979Bursts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace enemyskill1979test {

using spelltest::Bounds;
using spelltest::ExpectBounds;
using spelltest::Join;
using spelltest::kAnyBound;
using spelltest::Times;

constexpr const char* kSoundFiles[] = {"00000.ogg", "01988.ogg"};
constexpr int kIds[] = {1979, 1980, 1981, 1982, 1983, 1984, 1985, 1986, 1987, 1988, 1989};

struct Timing {
    int hit, end;
};
const std::map<int, Timing> kTimings = {{1979, {24, 60}}, {1980, {24, 60}}, {1981, {10, 60}}, {1982, {10, 60}},
                                        {1983, {50, 90}}, {1984, {16, 70}}, {1985, {24, 76}}, {1986, {24, 70}},
                                        {1987, {10, 52}}, {1988, {18, 56}}, {1989, {40, 90}}};

class EnemySkill1979Test : public spelltest::EnemySkill1970DrawingTest {
protected:
    EnemySkill1979Test() : EnemySkill1970DrawingTest("enemy_skills_1979", kSoundFiles, kIds) {}
    // Records of [first, end) that frames 1..last spawned: free before a frame and live after it, or younger after
    // it than before (freed and taken again). A record spawned and freed within one frame is not seen, and a record
    // that stays live without ageing counts again, so counts stop before a kind freezes.
    static int Spawned(CSpell& s, int last, int first, int end) {
        std::vector<int> before(static_cast<size_t>(end - first), 0);
        int spawned = 0;
        for (int f = 1; f <= last; ++f) {
            s.Animate(f);
            for (int r = first; r < end; ++r) {
                const int age = Field(s, r, 0), was = before[static_cast<size_t>(r - first)];
                if (age > 0 && (was == 0 || age <= was)) ++spawned;
                before[static_cast<size_t>(r - first)] = age;
            }
        }
        return spawned;
    }
};

TEST_F(EnemySkill1979Test, RecordsSpawnedAsTheirSkillsSay) {
    struct Count {
        int id, last, first, end, spawned;
        const char* what;
    };
    const Count counts[] = {
        {1979, 60, 1, 100, 10, "a strike every third frame 9-36"},
        {1979, 60, 5000, 5100, 8, "a band every third frame 3-24"},
        {1980, 60, 1, 100, 15, "a strike every second frame 8-36"},
        {1981, 60, 1, 100, 3, "strikes on frames 5, 10 and 15"},
        {1981, 60, 100, 200, 54, "an afterimage in each of a strike's 18 frames"},
        {1982, 60, 1, 100, 15, "a strike every second frame 2-30"},
        {1982, 60, 5000, 5100, 0, "no bands"},
        {1983, 90, 1, 100, 4, "three small fans and the large one"},
        {1983, 90, 4000, 4200, 220, "four lines a frame 1-55"},
        {1984, 90, 1, 100, 4, "a fan every eighth frame 8-32"},
        {1984, 90, 4000, 4200, 172, "four lines a frame 1-43"},
        {1985, 76, 1, 100, 14, "an orb every second frame 4-30"},
        {1985, 76, 4000, 4200, 0, "no converging lines"},
        {1986, 70, 1, 100, 10, "an orb every second frame 2-20"},
        {1986, 70, 4000, 4200, 140, "four lines a frame 1-35"},
        {1987, 52, 5000, 5100, 1, "one falling streak"},
        {1987, 52, 5100, 5400, 40, "two afterimages a frame 1-20"},
        {1987, 52, 5400, 5700, 290, "24 down to 5 embers a frame 1-20"},
        {1987, 52, 10, 200, 64, "four free and twelve flat waves a frame 16-19"},
        {1988, 56, 10, 200, 50, "ten waves a frame 10-14"},
        {1989, 90, 10, 200, 135, "fifteen free and twelve flat waves a frame 50-54"},
        {1989, 49, 1000, 1300, 78, "two motes a frame 1-39 (frozen from frame 50 on)"},
    };
    for (const Count& c : counts) {
        SCOPED_TRACE(testing::Message() << c.id << ": " << c.what);
        EXPECT_EQ(Spawned(Make(c.id), c.last, c.first, c.end), c.spawned);
    }
    // Records that are never freed: 1980's strikes, 1985's orbs, 1987's streak and afterimages.
    struct Kept {
        int id, frame, first, end, live;
    };
    const Kept kept[] = {
        {1980, 360, 1, 100, 15},     {1985, 376, 1, 100, 14}, {1986, 370, 1, 100, 10}, {1987, 352, 5000, 5100, 1},
        {1987, 352, 5100, 5400, 40}, {1981, 32, 1, 100, 0},   {1982, 44, 1, 100, 1},   {1982, 45, 1, 100, 0},
        {1989, 360, 1000, 1300, 78}}; // motes live at frame 50 stay, frozen
    for (const Kept& k : kept)
        EXPECT_EQ(Live(MakeThrough(k.id, k.frame), k.first, k.end), k.live) << k.id << " frame " << k.frame;
}

TEST_F(EnemySkill1979Test, FirstDrawingFrame) {
    struct Draws {
        int id, frame;
        int boxes, quads, rotated; // the dim is one of the boxes; stretched draws are quads
    };
    const Draws cases[] = {
        {1979, 1, 1, 0, 1},                        // the glow at the left edge
        {1980, 1, 1, 0, 1},                        //
        {1981, 4, 1, 0, 0},                        // only the dim
        {1981, 5, 1, 2 + 1, 8 * 3},                // the strike and its dark copy, its afterimage, eight trail sparks
        {1982, 1, 1, 0, 0},                        //
        {1982, 2, 1, 2 + 1, 8 * 3},                //
        {1983, 1, 1, 4, 3},                        // centre glow and two rings, four lines
        {1984, 1, 1, 4, 3},                        //
        {1985, 3, 1, 0, 0},                        //
        {1985, 4, 1, 0, 1 + 3 * 3},                // the orb and three trail sparks; its puffs wait for the next frame
        {1986, 1, 1, 4, 3},                        //
        {1987, 1, 1, 2 + 1 + 2, 24 * 3},           // gathering glow, streak, two afterimages; 24 embers
        {1988, 1, 1, 2, 3 + 2},                    // flattened glow and orb
        {1989, 1, 1, 1 + 2, 2 + 2 * 3},            // glow, two rings; orb twice and two motes
        {1989, 50, 1, 3 + 27 * 2, 2 + 27 * 4 * 3}, // the burst: glows, 27 waves twice, four sparks each; motes frozen
    };
    for (const Draws& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        std::map<std::string, int> ops = DrawsOn(Make(c.id), c.frame);
        EXPECT_EQ(ops["DrawBox"], c.boxes);
        EXPECT_EQ(ops["DrawModiGraph"], c.quads);
        EXPECT_EQ(ops["DrawRotaGraph"], c.rotated);
    }
}

TEST_F(EnemySkill1979Test, HitStopsOfStrikesFansAndOrbs) {
    // Fixed frames, milliseconds in total.
    const std::map<int, std::map<int, int64_t>> fixed = {
        {1983, {{20, 35}, {27, 35}, {34, 35}, {52, 18}, {53, 18}, {54, 18}, {55, 18}, {56, 18}, {57, 53}, {58, 18}}},
        {1984, {{21, 35}, {29, 35}, {37, 35}, {45, 35}}},
    };
    // One stop per strike or orb, in a window of frames: count, ms each, window.
    struct Spread {
        int count, ms, from, to, firstBy, lastFrom;
    };
    const std::map<int, Spread> spread = {
        {1979, {10, 18, 19, 47, 20, 46}}, // F + 10 or F + 11 of each launch frame F
        {1985, {14, 18, 26, 57, 31, 52}}, // first orb 26-31, last 52-57
        {1986, {10, 18, 23, 47, 29, 41}}, // first orb 23-29, last 41-47
    };
    for (int skip : {0, 1}) {
        system->skipHitStop = skip;
        for (int id : kIds) {
            SCOPED_TRACE(testing::Message() << id << " skipHitStop " << skip);
            const Timing t = kTimings.at(id);
            const spelltest::FrameLog log = spelltest::RunFrames(Make(id), t.hit, t.end, t.end + 300);
            if (skip == 1 || (!fixed.count(id) && !spread.count(id))) {
                EXPECT_TRUE(log.waits.empty());
                continue;
            }
            if (fixed.count(id)) {
                std::map<int, int64_t> ms;
                for (const auto& [frame, wait] : log.waits)
                    ms[frame] = wait.second;
                EXPECT_EQ(ms, fixed.at(id));
                continue;
            }
            const Spread& w = spread.at(id);
            int64_t calls = 0;
            for (const auto& [frame, wait] : log.waits) {
                EXPECT_GE(frame, w.from);
                EXPECT_LE(frame, w.to);
                EXPECT_EQ(wait.second, w.ms * wait.first) << "frame " << frame;
                calls += wait.first;
            }
            EXPECT_EQ(calls, w.count);
            ASSERT_FALSE(log.waits.empty());
            EXPECT_LE(log.waits.begin()->first, w.firstBy);
            EXPECT_GE(log.waits.rbegin()->first, w.lastFrom);
        }
    }
}

TEST_F(EnemySkill1979Test, CourseOfStrikes) {
    // 1979: the first strike (frame 9) passes its point at its 4th or 5th update and is freed at its 16th.
    {
        CSpell& s = MakeThrough(1979, 12);
        EXPECT_LE(Field(s, 1, 15), 1);
        s.Animate(13);
        EXPECT_GE(Field(s, 1, 15), 1);
        for (int f = 14; f <= 23; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 1, 2), 1);
        s.Animate(24);
        EXPECT_EQ(Live(s, 1, 2), 0);
    }
    // 1980: the end point is the strike's point itself, so it never passes it and lives on.
    {
        CSpell& s = MakeThrough(1980, 200);
        for (int r = 1; r <= 15; ++r) {
            EXPECT_EQ(Field(s, r, 3), Field(s, r, 9)) << r;
            EXPECT_EQ(Field(s, r, 4), Field(s, r, 10)) << r;
            EXPECT_EQ(Field(s, r, 15), 0) << r;
            EXPECT_EQ(Field(s, r, 13), 300) << r;
        }
    }
    // 1981: the strike of frame 5 is drawn in frames 5-22 and freed in frame 22.
    {
        CSpell& s = MakeThrough(1981, 21);
        EXPECT_EQ(Field(s, 1, 0), 18);
        s.Animate(22);
        EXPECT_EQ(Live(s, 1, 2), 0);
    }
    // 1982: whatever its distance, the first strike (frame 2) passes its point at its 7th update, in frame 8.
    for (int run = 0; run < 4; ++run) {
        CSpell& s = MakeThrough(1982, 7);
        EXPECT_EQ(Field(s, 1, 15), 0);
        s.Animate(8);
        EXPECT_EQ(Field(s, 1, 15), 1);
        EXPECT_GE(Field(s, 1, 1), -13500);
        EXPECT_LE(Field(s, 1, 1), -4500);
    }
}

// The fixed numbers a record holds after the frame that spawned it (drawn and updated once already, where its
// skill updates it in the same frame): what no draw count or random bound shows.
TEST_F(EnemySkill1979Test, FixedFieldsAfterTheSpawningFrame) {
    struct Row {
        int id, frame, record, field, value;
    };
    const Row rows[] = {
        // 1981's broad wedge: head 240 px out, shrinking to 66 %, a quarter circle wide; its afterimage at twice
        // the blend, less 20 a frame.
        {1981, 5, 1, 5, 240000 * 66 / 100},
        {1981, 5, 1, 7, 16000 * 66 / 100},
        {1981, 5, 1, 8, 4500},
        {1981, 5, 100, 9, 300 - 20},
        // 1979's strike: a narrow wedge with an 18 ms stop; 1980's lands on its own point and shares the wedge.
        {1979, 9, 1, 8, 600},
        {1979, 9, 1, 16, 18},
        {1980, 8, 1, 8, 600},
        {1980, 8, 1, 14, 0},
        // 1982's strike: head 360 px out, narrow, fading by 40, no pause; its afterimage at half the blend, -12.
        {1982, 2, 1, 5, 360000 * 66 / 100},
        {1982, 2, 1, 8, 1200},
        {1982, 2, 1, 11, 600 - 40},
        {1982, 2, 1, 13, 300},
        {1982, 2, 1, 16, 0},
        {1982, 2, 100, 9, 150 - 12},
        {1982, 2, 100, 10, -12},
        // 1986's orb and its three puffs (at the orb, then at a third and two thirds of its step back).
        {1986, 2, 1, 10, 87},
        {1986, 2, 1, 11, 25},
        {1986, 2, 100, 4, 96},
        {1986, 2, 100, 5, 25 / 4},
        {1986, 2, 101, 5, 25 / 2},
        {1986, 2, 102, 5, 25 / 2},
        {1986, 2, 103, 0, 0},
        // 1987's falling streak after its first update (its shrinking scales and their factors, its rising blend),
        // and its two afterimages.
        {1987, 1, 5000, 7, 3600 * 90 / 100},
        {1987, 1, 5000, 8, 10000 * 80 / 100},
        {1987, 1, 5000, 9, 87},
        {1987, 1, 5000, 10, 78},
        {1987, 1, 5000, 11, 61},
        {1987, 1, 5101, 4, 3600 * 90 / 100},
        {1987, 1, 5101, 5, 10000 * 80 / 100},
        {1987, 1, 5101, 9, 9000},
        {1987, 1, 5101, 10, 500 - 50},
        // 1989's first mote: its inward pull and shrink, and its blend already past the turn to fading.
        {1989, 1, 1000, 5, -133},
        {1989, 1, 1000, 10, -4},
        {1989, 1, 1000, 13, 500 + 2 * 10},
        {1989, 1, 1000, 14, 1},
        {1989, 1, 1000, 15, 10},
        // 1983's first glows, made as its first fan arrives: unturned, fading by 20 a frame.
        {1983, 13, 4200, 6, 0},
        {1983, 13, 4200, 12, -20},
        // 1983's large fan, in the record the first small fan left on frame 43: fixed angle, wide, long.
        {1983, 44, 1, 1, 10500},
        {1983, 44, 1, 5, 400000 * 70 / 100},
        {1983, 44, 1, 7, 72000 * 70 / 100},
        {1983, 44, 1, 8, 6600},
        {1983, 44, 1, 11, 800 - 40},
        {1983, 44, 1, 14, 40000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " frame " << r.frame << " record " << r.record);
        EXPECT_EQ(Field(MakeThrough(r.id, r.frame), r.record, r.field), r.value) << "field " << r.field;
    }
}

TEST_F(EnemySkill1979Test, FansOrbsAndTheFallingStreak) {
    // 1984's fans take records 1-4 in turn; odd records point right of their aim, even ones left.
    {
        CSpell& s = MakeThrough(1984, 32);
        for (int r = 1; r <= 4; ++r) {
            const int low = r % 2 == 1 ? 27000 : 9000;
            EXPECT_GE(Field(s, r, 1), low) << r;
            EXPECT_LE(Field(s, r, 1), low + 18000) << r;
        }
    }
    // 1983: a small fan arrives in frame F + 6 (field 15 is 1), the large one in frame 50.
    {
        CSpell& s = MakeThrough(1983, 12);
        EXPECT_EQ(Field(s, 1, 15), 0);
        s.Animate(13);
        EXPECT_EQ(Field(s, 1, 15), 1);
        for (int f = 14; f <= 50; ++f)
            s.Animate(f);
        int large = 0;
        for (int r = 1; r < 100; ++r)
            if (Field(s, r, 0) > 0 && Field(s, r, 1) == 10500) large = r;
        ASSERT_GT(large, 0);
        EXPECT_EQ(Field(s, large, 15), 1);
    }
    // 1985: an orb starts above its landing point on the target's row, moving right with the frame.
    {
        CSpell& s = MakeThrough(1985, 4);
        EXPECT_GE(Field(s, 1, 1), 4 * 6000 - 40000);
        EXPECT_LE(Field(s, 1, 1), 4 * 6000 + 40000);
        // Up to 60 degrees either side of straight up, turned once by up to 8 degrees.
        EXPECT_GE(Field(s, 1, 6), -15000 - 800);
        EXPECT_LE(Field(s, 1, 6), -3000 + 800);
        EXPECT_EQ(Field(s, 1, 12), 0);
    }
    // 1987: the streak comes to rest about 20 px above the target's centre and stays.
    {
        CSpell& s = MakeThrough(1987, 20);
        const int cy = s.TargetCenterY() * 100;
        EXPECT_EQ(Field(s, 5000, 1), s.TargetCenterX() * 100);
        EXPECT_GE(Field(s, 5000, 2), cy - 2200);
        EXPECT_LE(Field(s, 5000, 2), cy - 1800);
    }
}

// 1987's glows (images[2]) and rings (images[3]) at the target's centre: the gathering glow at 15 a frame in two sizes
// up to frame 15, then the impact glow in three sizes fading by 9 a frame and two flattened rings widening by 0.15 and
// 0.3 while they fade by 30 and 45, all at full brightness. Stand-ins of 400 px show the scales.
TEST_F(EnemySkill1979Test, Skill1987GlowsAndRings) {
    using spelltest::kQuad;
    constexpr int kSize = 400;
    const int add = plat::kBlendAdd;
    struct Case {
        int frame;
        std::vector<spelltest::LayerRow> want; // centred on the target
    };
    const auto row = [&](int slot, int param, double sx, double sy) {
        return spelltest::LayerRow{slot, false, add, param, kQuad, 0, 0, sx, sy, 0};
    };
    const Case cases[] = {
        {10, {row(2, 150, 1.0, 1.0), row(2, 150, 0.33, 0.33)}},
        {16, {row(2, 255, 4, 4), row(2, 255, 2, 2), row(2, 255, 1, 1), row(3, 255, 3, 1), row(3, 255, 6, 2)}},
        {22,
         {row(2, 300 - 9 * 6, 4, 4), row(2, 300 - 9 * 6, 2, 2), row(2, 300 - 9 * 6, 1, 1),
          row(3, 400 - 30 * 6, 3 + 0.15 * 6, (3 + 0.15 * 6) / 3),
          row(3, 400 - 45 * 6, 6 + 0.3 * 6, (6 + 0.3 * 6) / 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        CSpell& s = MakeThrough(1987, c.frame - 1);
        for (int slot : {2, 3}) {
            plat::DeleteImage(s.images[slot]);
            s.images[slot] = plat::MakeScreen(kSize, kSize, true);
        }
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, c.frame))
            if (d.slot == 2 || d.slot == 3) got.push_back(d);
        std::vector<spelltest::LayerRow> want = c.want;
        for (spelltest::LayerRow& r : want) {
            r.x = s.TargetCenterX();
            r.y = s.TargetCenterY();
        }
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
        for (const spelltest::LayerDraw& d : got)
            EXPECT_EQ(std::make_tuple(d.e.r, d.e.g, d.e.b), std::make_tuple(255, 255, 255));
    }
}

// 1987's flat waves (the twelve after each frame's four free ones, records 14-25 on frame 16) grow both their scales
// by 101 + e percent a frame, e = RandomSigned(5) drawn once per wave, and fade by 18 + rand(15) from 500: read from
// the draws of each wave (y, turn, step, factor, width, e, fade).
TEST_F(EnemySkill1979Test, Skill1987FlatWavesGrowAlike) {
    CSpell& s = MakeThrough(1987, 15);
    plat::ArmRandLog(100000);
    s.Animate(16);
    plat::DisarmRandLog();
    const std::vector<plat::RandDraw>& log = plat::GetRandLog();
    const int pattern[] = {20000, 35999, 20, 5, 800, 10, 15};
    std::vector<std::pair<int, int>> waves; // e, fade
    for (size_t i = 0; i + std::size(pattern) <= log.size(); ++i) {
        bool match = true;
        for (size_t k = 0; k < std::size(pattern) && match; ++k)
            match = log[i + k].bound == pattern[k];
        if (match) waves.emplace_back(5 - log[i + 5].result, 18 + log[i + 6].result);
    }
    ASSERT_EQ(waves.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const int record = 14 + k;
        EXPECT_EQ(Field(s, record, 9), 101 + waves[k].first);
        EXPECT_EQ(Field(s, record, 11), 101 + waves[k].first);
        EXPECT_EQ(Field(s, record, 12), 500 - waves[k].second);
    }
}

// A landed orb flashes twice at its point (images[25]): at 160 - 10 k and size / 100, then at 400 - 10 k and size / 300
// for 1985, 320 - 10 k and size / 400 for 1986 (k its frames since landing). Every pair of the run whose parameters
// both lie inside 1..254 shows the member's difference, and every pair its scale ratio.
TEST_F(EnemySkill1979Test, OrbMembersFlashTheirOwnSecondLanding) {
    system->skipHitStop = 1;
    for (const auto& [id, gap, ratio] : {std::tuple{1985, 240, 3.0}, {1986, 160, 4.0}}) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        int pairs = 0, unclamped = 0;
        plat::EnableDrawLog(true);
        for (int f = 1; f <= 60; ++f) {
            plat::ClearDrawLog();
            s.Animate(f);
            std::vector<plat::DrawLogEntry> flashes;
            for (const plat::DrawLogEntry& e : plat::GetDrawLog())
                if (e.image == s.images[25]) flashes.push_back(e);
            ASSERT_EQ(flashes.size() % 2, 0u) << f;
            for (size_t i = 0; i < flashes.size(); i += 2) {
                const plat::DrawLogEntry &large = flashes[i], &small = flashes[i + 1];
                ++pairs;
                EXPECT_NEAR(large.reals[0], small.reals[0] * ratio, 1e-9) << f;
                if (large.blendParam > 0 && small.blendParam < 255) {
                    ++unclamped;
                    EXPECT_EQ(small.blendParam - large.blendParam, gap) << f;
                }
            }
        }
        plat::EnableDrawLog(false);
        plat::ClearDrawLog();
        EXPECT_GT(pairs, 0);
        EXPECT_GT(unclamped, 0);
    }
}

// 1986's glow and rings on the target's centre, frames 1 to 31: the glow (images[11]) at scale 1 under additive
// 15 f, at full strength from frame 17; the two rings (images[12], then [10]) under 480 - 12 f, at 255 up to frame 18
// and 108 on frame 31, their scale falling from 11.62 to 0.22. From frame 32 on none is drawn.
TEST_F(EnemySkill1979Test, Skill1986GlowAndRingsByFrame) {
    system->skipHitStop = 1;
    using spelltest::kRotated, spelltest::LayerRow;
    constexpr int kSize = 64, A = plat::kBlendAdd;
    const auto p = spelltest::ClampedParam;
    for (int f : {1, 2, 16, 17, 18, 19, 30, 31, 32, 40}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(1986, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        const double x = s.TargetCenterX(), y = s.TargetCenterY(), ring = 12 - 0.38 * f;
        std::vector<LayerRow> want;
        if (f <= 31)
            want = {{11, false, A, p(15 * f), kRotated, x, y, 1.0, 1.0, 0.0},
                    {12, false, A, p(480 - 12 * f), kRotated, x, y, ring, ring, 0.0},
                    {10, false, A, p(480 - 12 * f), kRotated, x, y, ring, ring, 0.0}};
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot >= 10 && d.slot <= 12) got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
}

// 1986's converging lines of frame 1, rebuilt from their four draws each (r of 2000, then the x scale's 1200, the
// direction's 3599, the divisor's 20): each is drawn at additive 200 with images[13], (320 + r) px from the target's
// centre, scaled (320 + r) / 16 percent across and that times (200 + 0..1200) / 100 along, turned by its direction;
// then it ages and divides its distance and both scales by its divisor.
TEST_F(EnemySkill1979Test, Skill1986ConvergingLinesOfTheFirstFrame) {
    system->skipHitStop = 1;
    constexpr double kTenth = 0.001745329;
    CSpell& s = MakeThrough(1986, 0);
    plat::ArmRandLog(100000);
    std::vector<spelltest::LayerDraw> got;
    for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, 1))
        if (d.slot == 13) got.push_back(d);
    plat::DisarmRandLog();
    const std::vector<plat::RandDraw> rand = plat::GetRandLog();
    ASSERT_GE(rand.size(), 16u);
    ASSERT_EQ(got.size(), 4u);
    // Frame 1 loads the skill's own images: the line is drawn at its file's size.
    int width = 0, height = 0;
    ASSERT_EQ(plat::GetImageSize(s.images[13], &width, &height), 0);
    const int64_t cx = int64_t{s.TargetCenterX()} * 100, cy = int64_t{s.TargetCenterY()} * 100;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const plat::RandDraw* r = &rand[static_cast<size_t>(4 * k)];
        EXPECT_EQ((std::vector<int>{r[0].bound, r[1].bound, r[2].bound, r[3].bound}),
                  (std::vector<int>{2000, 1200, 3599, 20}));
        const int64_t distance = (320 + int64_t{r[0].result}) * 100, across = distance * 100 / 160000;
        const int64_t along = across * (200 + r[1].result) / 100, turn = r[2].result, divisor = 120 + r[3].result;
        const double a = turn * kTenth;
        const double x = double((cx + int64_t(distance * std::cos(a))) / 100);
        const double y = double((cy + int64_t(distance * std::sin(a))) / 100);
        spelltest::ExpectLayerDraw(
            got[static_cast<size_t>(k)],
            {13, false, plat::kBlendAdd, 200, spelltest::kQuad, x, y, along / 100.0, across / 100.0, a}, width, height);
        const int record = 4000 + k;
        EXPECT_EQ(Field(s, record, 0), 2);
        EXPECT_EQ(Field(s, record, 3), distance * 100 / divisor);
        EXPECT_EQ(Field(s, record, 4), along * 100 / divisor);
        EXPECT_EQ(Field(s, record, 5), across * 100 / divisor);
        EXPECT_EQ(Field(s, record, 6), turn);
        EXPECT_EQ(Field(s, record, 7), divisor);
    }
}

TEST_F(EnemySkill1979Test, BandsNeverTurnOverAndLongRuns) {
    // A band's width keeps growing: drawn left edge to right edge in every frame of a long run.
    for (int id : {1979, 1980}) {
        CSpell& s = Make(id);
        s.Animate(1);
        const int glow = s.images[1];
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        for (int f = 2; f <= 360; ++f)
            s.Animate(f);
        plat::EnableDrawLog(false);
        int bands = 0;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.op == "DrawModiGraph" && e.image == glow) {
                ++bands;
                EXPECT_GE(e.ints[2], e.ints[0]) << id;
            }
        plat::ClearDrawLog();
        EXPECT_GE(bands, 8 * 16) << id;
    }
    for (int id : kIds) {
        SCOPED_TRACE(id);
        const Timing t = kTimings.at(id);
        spelltest::ExpectRunsFarPastTheEnd(Make(id), t.hit, t.end);
    }
}

TEST_F(EnemySkill1979Test, Skill1989DrawsInTheOrderOfItsFields) {
    // Two orbs, two rings of two scales each, then two motes: distance, radius factor's shrink, angle, its step,
    // size factor, its shrink, rotation, its step, and last the orbit radius.
    const Bounds mote = {118500, 2, 35999, 540, 80, 4, 35999, 360, 75};
    ExpectBounds(BoundsOn(Make(1989), 1), Join({{180, 180, 200, 200, 200, 200}, Times(2, mote)}));
    // Frame 50: the orbs; fifteen free waves (turn, its step, its factor, rim distance, its factor, x scale, its
    // factor, y scale, its factor, fade), then twelve flat ones (y, turn, step, factor, rim distance, its factor,
    // width, one growth for both, fade); then four sparks from each wave's rim in wave order (the speed bound is
    // twice the wave's updated turning step).
    const Bounds freeWave = {35999, 16000, 5, 30000, 4, 2000, 24, 2000, 10, 20};
    const Bounds flatWave = {20000, 35999, 20, 5, 30000, 4, 800, 10, 15};
    const Bounds spark = {6400, 6400, kAnyBound, 15, 7198, 3599, 20 * 2 + 480, 30, 10, 72};
    ExpectBounds(BoundsOn(Make(1989), 50),
                 Join({{180, 180}, Times(15, freeWave), Times(12, flatWave), Times(27 * 4, spark)}));
}

// 1984's fans burst with ranges of their own: the burst sparks' speed and size and the ray and streak groups' widths
// are fixed, and the size divisors of the trail sparks and glows grow with the frame (104 + frame / 10 and
// 110 + frame / 10), the burst sparks' starting at 112.
TEST_F(EnemySkill1979Test, Skill1984BurstRangesAndGrowingDivisors) {
    // The first fan (frame 8) arrives on frame 14: eight burst sparks (position, speed, its divisor, direction,
    // rotation, size, spin, size divisor, turn), four glows (position, speed, its divisor, direction, the roll for a
    // random one); on frame 18 ten ray groups of eight and four streak groups of three (distance, width, direction).
    struct Run {
        int frame;
        Bounds part;
        int count;
    };
    const Run runs[] = {
        {14, {4000, 4000, 10000, 15, 900, 3599, 3500, 100, 8, 40}, 8},
        {14, {4000, 4000, 10000, 15, 1200, 4}, 4},
        {18, Join({{40, 4, 3599}, Times(8, {20, 24, 120, 60, 10, 300, 1200, 12})}), 10},
        {18, Join({{50, 6, 3599}, Times(3, {20, 44, 1500, 60, 20, 300, 2400, 12})}), 4},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.frame);
        EXPECT_EQ(spelltest::RunsOf(spelltest::RandDrawsOn(Make(1984), r.frame), r.part), r.count);
    }
    // Size divisors (field 9) after frame `last`: the first fan's trail sparks of frame 8 (records 200-207), its
    // burst sparks of frame 14 after the 56 trail sparks of frames 8-14, and its first glows.
    struct Divisors {
        int last, first, end, low, high;
    };
    const Divisors divisors[] = {
        {8, 200, 208, 104, 108},
        {14, 256, 264, 112, 120},
        {14, 4200, 4204, 111, 116},
    };
    for (const Divisors& d : divisors)
        for (int seed : {3, 8}) {
            SCOPED_TRACE(testing::Message() << "frame " << d.last << " seed " << seed);
            plat::SeedRand(seed);
            const CSpell& s = MakeThrough(1984, d.last);
            for (int record = d.first; record < d.end; ++record) {
                ASSERT_GT(Field(s, record, 0), 0) << record;
                EXPECT_GE(Field(s, record, 9), d.low) << record;
                EXPECT_LE(Field(s, record, 9), d.high) << record;
            }
        }
}

// Rays and streaks come in groups that draw their base distance, width and direction once, when the group has found
// its first record: a full range draws nothing, so the groups that cannot be made shift no later draw.
TEST_F(EnemySkill1979Test, AFullRangeDrawsNoGroupsBase) {
    CSpell& s = Make(1979);
    for (int i = 1000; i < 3000; ++i)
        s.Particle(i)[PARTICLE_AGE] = 1;
    plat::ArmRandLog(1000);
    enemyskill1970::bursts::SpawnRays(s, {1000, 2000}, 0, 0, 10, 8, 4);
    enemyskill1970::bursts::SpawnStreaks(s, {2000, 3000}, 0, 0, 4, 3, 6);
    plat::DisarmRandLog();
    EXPECT_TRUE(plat::GetRandLog().empty());
}

} // namespace enemyskill1979test
