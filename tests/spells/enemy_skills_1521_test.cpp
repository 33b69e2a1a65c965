// The enemy skills 1521 to 1558: their construction, their timelines by frame (impact, end, sounds, sound percentage,
// shake, loads), the orb's landing, what stays live when held open, the enemies that queue them, and the ATK lowering
// of 1555.
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SlotFiles.h"
#include "tests/spells/SpellGroupTest.h"

#include "system/Angles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using spelltest::Entry;
using spelltest::ExpectEffects;
using spelltest::RunFrames;

constexpr const char* kSoundFiles[] = {
    "00000.ogg",     "SS001_1.ogg",    "magic011_1.ogg", "fire001.ogg",    "fire001_1.ogg",    "fire002.ogg",
    "fire003_1.ogg", "fire004.ogg",    "ice004.ogg",     "ice005.ogg",     "thunder001_2.ogg", "thunder007.ogg",
    "bash002.ogg",   "bash005.ogg",    "bash007.ogg",    "debuff002.ogg",  "debuff002_1.ogg",  "magic006_1.ogg",
    "magic009.ogg",  "magic009_1.ogg", "light007_1.ogg", "curse002_2.ogg", "bash005.mp3",      "bash006.mp3",
    "bash008.mp3",   "fire002.mp3",    "fire003.mp3",    "ice001.mp3",     "light005.mp3",     "magic005.mp3",
    "magic006.mp3",  "wind009.mp3",    "water002_1.mp3"};

constexpr int kIds[] = {1521, 1522, 1523, 1524, 1525, 1526, 1527, 1528, 1531, 1541, 1542, 1543, 1544,
                        1545, 1546, 1547, 1548, 1551, 1552, 1553, 1554, 1555, 1556, 1557, 1558};

class EnemySkill1521Test : public spelltest::SpellGroupTest {
protected:
    EnemySkill1521Test() : SpellGroupTest("enemy_skills_1521", kSoundFiles) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Member(0, 2);
        Enemy(14);
        Act(14, 7003, 0);
    }
};

TEST_F(EnemySkill1521Test, EachIdHasItsClassWithoutCutInAnd1555And1556LowerAtk) {
    for (int id : kIds) {
        SCOPED_TRACE(id);
        const CSpell& s = Make(id);
        EXPECT_EQ(SpellClassOf(id), id);
        EXPECT_EQ(s.cutInLevel, CUTIN_NONE);
        EXPECT_EQ(s.actionValue, 4000 + id); // the row's numbers stay
        EXPECT_EQ(s.endFrame, 60);
        EXPECT_EQ(s.hitFrame, 40);
        const bool lowers = id == 1555 || id == 1556;
        ExpectEffects(s, lowers ? std::vector<Entry>{{40, -12, 0, 50}} : std::vector<Entry>{});
    }
    for (int id : {1529, 1530, 1532, 1535, 1540, 1549, 1550})
        EXPECT_EQ(SpellClassOf(id), SPELL_DEFEND) << id;
}

enum class Shake { None, Sweep, Short, Long };
int ShakeOf(Shake kind, int f) {
    switch (kind) {
    case Shake::None:
        return -1; // never written
    case Shake::Sweep:
        return f >= 6 && f <= 23 ? 36 - 6 * (f % 6) : 0;
    case Shake::Short:
        return f >= 20 && f <= 24 ? 40 : f >= 25 && f <= 29 ? 30 - 6 * (f - 25) : 0;
    case Shake::Long:
        return f >= 20 && f <= 24 ? 40 : f >= 25 && f <= 31 ? 32 - 5 * (f - 25) : 0;
    }
    return 0;
}

struct Timeline {
    int id, hit, end;
    std::map<int, std::vector<int>> sounds; // frame -> slots started on it
    int sePercentAfterFrame1;               // -1: left as it was
    bool resetsSePercent;                   // 100 after every call
    Shake shake;
};

using Cues = std::map<int, std::vector<int>>;
const Cues kSweepTwo = {{1, {0, 1}}};
const Cues kSweepThree = {{1, {0, 1, 2}}};
const Cues kLowAt20 = {{1, {0, 1}}, {20, {2}}};

const Timeline kTimelines[] = {
    {1521, 16, 40, {{1, {0, 1, 2, 3}}}, 100, true, Shake::Sweep},
    {1522, 16, 40, kSweepTwo, 100, true, Shake::Sweep},
    {1523, 16, 40, kSweepTwo, 100, true, Shake::Sweep},
    {1524, 16, 40, kSweepThree, 100, true, Shake::Sweep},
    {1525, 16, 40, kSweepTwo, 100, true, Shake::Sweep},
    {1526, 16, 40, kSweepTwo, 100, true, Shake::Sweep},
    {1527, 16, 40, kSweepTwo, 100, true, Shake::Sweep},
    {1528, 16, 40, kSweepTwo, 100, true, Shake::Sweep},
    {1531, 30, 60, {{1, {0}}}, -1, false, Shake::None},
    {1541, 18, 50, {{1, {0, 1}}, {20, {2, 3, 4}}}, 90, false, Shake::Short},
    {1542, 18, 50, {{1, {0, 1}}, {16, {2}}}, -1, false, Shake::Short},
    {1543, 18, 50, {{1, {0, 1}}, {20, {2, 3}}}, -1, false, Shake::Short},
    {1544, 18, 50, kLowAt20, -1, false, Shake::Short},
    {1545, 18, 50, kLowAt20, -1, false, Shake::Short},
    {1546, 18, 50, kLowAt20, -1, false, Shake::Short},
    {1547, 18, 50, kLowAt20, -1, false, Shake::Short},
    {1548, 18, 50, kLowAt20, -1, false, Shake::Short},
    {1551, 18, 50, {{1, {0, 1}}, {6, {4}}, {20, {2, 3, 5}}}, 90, false, Shake::Short},
    {1552, 18, 50, {{1, {0, 1}}, {16, {2}}, {20, {3, 4, 5}}}, 90, false, Shake::Short},
    {1553, 18, 50, {{1, {0, 1}}, {20, {2, 3, 4, 5}}}, 90, false, Shake::Long},
    {1554, 18, 50, {{1, {0, 1}}, {20, {2, 3, 4}}}, 90, false, Shake::Long},
    {1555, 18, 50, {{1, {0, 1}}, {20, {2, 3, 5}}}, 90, false, Shake::Long},
    {1556, 18, 50, {{1, {0, 1}}, {14, {3}}, {20, {2, 5}}}, 90, false, Shake::Long},
    {1557, 18, 50, {{1, {0, 1}}, {20, {2, 3, 5}}}, 90, false, Shake::Long},
    {1558, 18, 50, {{1, {0, 1}}, {20, {2, 3, 5}}}, 90, false, Shake::Long},
};

TEST_F(EnemySkill1521Test, ImpactEndSoundsSoundPercentShakeAndLoadsByFrame) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        int64_t loadedAfterFrame1 = 0;
        system->sePercent = 77;
        system->shakeRequest = -1;
        const spelltest::FrameLog log = RunFrames(s, t.hit, t.end, 70, [&](int f) {
            EXPECT_EQ(system->shakeRequest, ShakeOf(t.shake, f)) << f;
            system->shakeRequest = -1;
            const int want = t.resetsSePercent                      ? 100
                             : f == 1 && t.sePercentAfterFrame1 > 0 ? t.sePercentAfterFrame1
                                                                    : 77;
            EXPECT_EQ(system->sePercent, want) << f;
            system->sePercent = 77;
            const plat::Stats stats = plat::GetStats();
            if (f == 1) loadedAfterFrame1 = stats.liveImages + stats.liveSounds;
            EXPECT_EQ(stats.liveImages + stats.liveSounds, loadedAfterFrame1) << f;
        });
        EXPECT_EQ(log.sounds, t.sounds);
    }
    system->sePercent = 100;
}

// The sweeping members load their images on the first frame by slot, the white spark of slots 4 and 12 among their
// own colours; no image file is there, so every load reports its path in turn.
TEST_F(EnemySkill1521Test, SweepMembersLoadTheirImagesBySlot) {
    struct Case {
        int id;
        const char* own[9]; // slots 0, 1, 2, 3, 5, 6, 10, 11, 13
    };
    const Case cases[] = {
        {1521,
         {"CLine01_OR", "Blur01_OR", "Blur01_RE", "Spark01_OR", "Ball01_RE", "Fog02_OR", "Blur01_RE", "Spark01_OR",
          "CLine01_RE"}},
        {1525,
         {"CLine01_PI", "Blur01_PI", "Blur01_PU", "Spark01_PI", "Ball01_PU", "Fog02_PI", "Blur01_PU", "Spark01_PU",
          "CLine01_PU"}},
        {1528,
         {"CLine01_PH", "Blur01_PH", "Blur01_PU", "Spark01_PH", "Ball01_PH", "Fog02_PH", "Blur01_PU", "Spark01_PH",
          "CLine01_PH"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::vector<std::string> failed = spelltest::FailedLoads("Content/img1/", [&] { s.Animate(1); });
        const char* const* own = c.own;
        std::vector<std::string> expected;
        for (const char* name :
             {own[0], own[1], own[2], own[3], "Spark02_WH", own[4], own[5], own[6], own[7], "Spark02_WH", own[8]})
            expected.push_back(std::string("Content/img1/Spell/") + name + ".png");
        EXPECT_EQ(failed, expected);
    }
}

// 1553 throws 1551's fireball in its own colours, slot by slot (every file written with a width of its own, so the
// width a slot's handle reports tells its file); neither loads slot 14.
TEST_F(EnemySkill1521Test, FireballMembersLoadTheirOwnFileIntoEachSlot) {
    using spelltest::SlotFile;
    const struct {
        int id;
        std::vector<SlotFile> files;
    } members[] = {
        {1551,
         {{0, "Ball02_OR"},
          {1, "YinyangCircle01_OR"},
          {2, "SRing02Big_OR"},
          {3, "Blur01_YE"},
          {5, "Fog01_RE"},
          {6, "Line02_OR"},
          {7, "Fog01_RE"},
          {10, "Ball02_RE"},
          {11, "Spark02_WH"},
          {12, "Spark01_YE"},
          {13, "Blur01_RE"},
          {31, "LINE03_OR"},
          {32, "CLine02_OR"},
          {33, "LINE03_WH"}}},
        {1553,
         {{0, "Ball02_YE"},
          {1, "YinyangCircle01_YE"},
          {2, "SRing02Big_YE"},
          {3, "Blur01_YE"},
          {5, "Fog01_PU"},
          {6, "Line02_YE"},
          {7, "Fog01_PU"},
          {10, "Ball02_YE"},
          {11, "Spark02_WH"},
          {12, "Spark01_YE"},
          {13, "Blur01_PU"},
          {31, "LINE03_PU"},
          {32, "CLine02_PU"},
          {33, "LINE03_WH"}}},
    };
    std::vector<std::vector<SlotFile>> lists;
    for (const auto& m : members)
        lists.push_back(m.files);
    const std::map<std::string, int> widths = spelltest::WriteWidthCodedImages(spelltest::Stems(lists));
    for (const auto& m : members) {
        SCOPED_TRACE(m.id);
        spelltest::ExpectOnlySlotFiles(MakeThrough(m.id, 1), m.files, widths);
    }
}

// The full-screen boxes of 1556's frames, as mode and parameter: the dim (alpha 210, ramped by 21 over the first and
// last ten frames), then the white additive flash of frames 20 to 24 (50 - 10 (f - 20)).
TEST_F(EnemySkill1521Test, DimAndFlashOf1556ByFrame) {
    using Boxes = std::vector<std::pair<int, int>>;
    constexpr int kAlpha = plat::kBlendAlpha, kAdd = plat::kBlendAdd;
    const std::map<int, Boxes> want = {{1, {{kAlpha, 21}}},
                                       {9, {{kAlpha, 189}}},
                                       {19, {{kAlpha, 210}}},
                                       {20, {{kAlpha, 210}, {kAdd, 50}}},
                                       {24, {{kAlpha, 210}, {kAdd, 10}}},
                                       {25, {{kAlpha, 210}}},
                                       {40, {{kAlpha, 210}}},
                                       {41, {{kAlpha, 189}}},
                                       {49, {{kAlpha, 21}}}};
    CSpell& s = Make(1556);
    for (int f = 1; f <= want.rbegin()->first; ++f) {
        const Boxes got = spelltest::ScreenBoxesOfFrame(s, f);
        if (want.count(f)) EXPECT_EQ(got, want.at(f)) << f;
    }
}

// 1531 draws only its dim: alpha 170, ramped by 17 over the first and last ten of its 60 frames, nothing past them.
TEST_F(EnemySkill1521Test, DimOf1531ByFrame) {
    const std::map<int, int> want = {{1, 17},   {9, 153}, {10, 170}, {49, 170}, {50, 170},
                                     {51, 153}, {59, 17}, {60, 0},   {61, 0}};
    CSpell& s = Make(1531);
    for (int f = 1; f <= want.rbegin()->first; ++f) {
        const std::vector<std::pair<int, int>> got = spelltest::ScreenBoxesOfFrame(s, f);
        if (want.count(f)) EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{plat::kBlendAlpha, want.at(f)}})) << f;
    }
}

TEST_F(EnemySkill1521Test, TheOrbIsLastDrawnOnFrame20AtItsLandingPointAndScale) {
    const struct {
        int id, dx, dy;
    } cases[] = {{1541, 17, -98},  {1542, 17, -98},  {1548, 17, -98},  {1551, -20, -22},
                 {1552, -20, -22}, {1553, -20, -22}, {1554, -20, -22}, {1558, -20, -22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = MakeThrough(c.id, 19);
        // The record holds the place frame 20 draws it at.
        EXPECT_EQ(Field(s, 1050, 0), 20);
        EXPECT_EQ(Field(s, 1050, 1) / 100, s.TargetX() + c.dx);
        EXPECT_EQ(Field(s, 1050, 2) / 100, s.TargetY() + c.dy);
        EXPECT_EQ(Field(s, 1050, 7), 580);
        s.Animate(20);
        EXPECT_EQ(Live(s, 1050, 1100), 0);
    }
}

// The low throw's trail on frame 5, c = 15 frames before the landing: three sparks about the orb where it has just
// moved to, spread (1000 - R(2000)) x c either way, speed R(100) x c + 10, divisor 110 + R(15), any direction and
// rotation (1/10 degree), scale (R(600) + 10) x c, turn 5 + R(50), shrink 110 + R(6) and a swerve of 24 - R(48), each
// drawn in that order; the records as one spark update leaves them. Nothing else draws on that frame.
TEST_F(EnemySkill1521Test, TheLowThrowShedsThreeTrailSparksAFrameAboutTheOrb) {
    constexpr int kFrame = 5;
    constexpr int64_t c = 20 - kFrame;
    CSpell& s = MakeThrough(1541, kFrame - 1);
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
    const auto polar = [](int64_t v, int64_t tenths, bool y) {
        const double a = static_cast<double>(tenths) * 0.001745329;
        return static_cast<int64_t>(std::trunc(static_cast<double>(v) * (y ? angles::SinOf(a) : angles::CosOf(a))));
    };
    const int64_t orbX = Field(s, 1050, 1), orbY = Field(s, 1050, 2);
    std::vector<int> born;
    for (int r = 100; r < 500; ++r)
        if (Field(s, r, 0) == 2) born.push_back(r);
    ASSERT_EQ(born.size(), 3u);
    for (int r : born) {
        SCOPED_TRACE(testing::Message() << "spark " << r);
        const int64_t x = orbX + (1000 - int64_t{next(2000)}) * c, y = orbY + (1000 - int64_t{next(2000)}) * c;
        const int64_t speed = next(100) * c + 10, speedDivisor = 110 + next(15), direction = next(3599);
        const int64_t rotation = next(3599), scale = (next(600) + 10) * c, turn = 5 + next(50);
        const int64_t scaleDivisor = 110 + next(6), swerve = 24 - next(48);
        EXPECT_EQ(Field(s, r, 1), x + polar(speed, direction, false));
        EXPECT_EQ(Field(s, r, 2), y + polar(speed, direction, true));
        EXPECT_EQ(Field(s, r, 3), speed * 100 / speedDivisor);
        EXPECT_EQ(Field(s, r, 4), speedDivisor);
        EXPECT_EQ(Field(s, r, 5), direction + swerve);
        EXPECT_EQ(Field(s, r, 6), rotation + turn);
        EXPECT_EQ(Field(s, r, 7), scale * 100 / scaleDivisor - 3);
        EXPECT_EQ(Field(s, r, 8), turn);
        EXPECT_EQ(Field(s, r, 9), scaleDivisor);
        EXPECT_EQ(Field(s, r, 10), swerve);
    }
    EXPECT_EQ(at, log.size()) << "draws left after the walk";
}

TEST_F(EnemySkill1521Test, SmokeSpawnsFiveAFrameUntilItsLastFrameAndAdvancesOnceOrTwice) {
    // After a frame, a smoke record born on it has age 2 when it advances once a frame (1555), 3 when twice (1557).
    const struct {
        int id, frame, newborn, count;
    } cases[] = {{1555, 20, 2, 5}, {1555, 24, 2, 5}, {1555, 25, 2, 0}, {1557, 20, 3, 5}, {1557, 27, 3, 5},
                 {1557, 28, 3, 0}, {1554, 24, 2, 5}, {1558, 24, 3, 6}, {1553, 24, 3, 5}, {1553, 25, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        const CSpell& s = MakeThrough(c.id, c.frame);
        int newborn = 0;
        for (int r = 2400; r < 2500; ++r)
            newborn += Field(s, r, 0, 10) == c.newborn ? 1 : 0;
        EXPECT_EQ(newborn, c.count);
    }
}

TEST_F(EnemySkill1521Test, HeldOpenOnlyTheNeverFreedRecordsStayAndTheStreaksNeverTurnNegative) {
    plat::SeedRand(3);
    for (int id : kIds) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        for (int f = 1; f <= 3000; ++f) {
            ASSERT_EQ(s.Animate(f), s.FrameResult(f));
            if (id <= 1528 && f <= 60)
                for (int r = 100; r < 200; ++r)
                    if (Field(s, r, 0, 10) > 0) {
                        ASSERT_GE(Field(s, r, 4, 10), 0) << "frame " << f;
                    }
        }
        for (int f : {100000, INT_MAX})
            EXPECT_EQ(s.Animate(f), ANIMATE_DONE);
        int blend = 0, param = 0;
        plat::GetDrawBlendMode(&blend, &param);
        EXPECT_EQ(blend, plat::kBlendNone);
        const auto liveShort = [&s](int first, int end) { return Live(s, first, end, 10); };
        if (id <= 1528) {
            // Afterimages and mist stand until the spell object goes; everything else has run out.
            EXPECT_EQ(Live(s, 5000, 5050), 30);
            EXPECT_EQ(Live(s, 5050, 5100), 45);
            EXPECT_EQ(Live(s, 5100, 5600) + liveShort(100, 200) + Live(s, 7000, 10000), 0);
        } else if (id > 1531) {
            EXPECT_EQ(liveShort(1000, 1100), 32);
            EXPECT_EQ(liveShort(1300, 1400), 4);
            EXPECT_EQ(liveShort(5000, 5100), id == 1554 ? 64 : 0);
            EXPECT_EQ(Live(s, 100, 500) + Live(s, 1050, 1100) + Live(s, 1250, 1500) + liveShort(1200, 1300) +
                          liveShort(2000, 2100) + liveShort(2300, 2500),
                      0);
        }
    }
}

TEST_F(EnemySkill1521Test, EnemiesQueueTheirSkillsAsTheirOwnClasses) {
    const struct {
        int enemyId;
        std::set<int> skills;
    } cases[] = {{113, {1524}}, {104, {1544}}, {203, {1545, 1555}}, {5014, {1554, 1555}}, {7008, {1547}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enemyId);
        plat::SeedRand(11);
        battle->SpawnEnemy(12, c.enemyId, 1);
        CUnit& enemy = *battle->units[12];
        std::set<int> seen;
        for (int turn = 1; turn <= 40; ++turn) {
            enemy.turnCount = turn;
            enemy.DecideAction();
            for (BattleAction& a : battle->actionQueue) {
                if (c.skills.count(a.spellId)) {
                    seen.insert(a.spellId);
                    EXPECT_EQ(a.param, 1);
                    battle->CreateSpell(a.spellId, a.param, battle);
                    EXPECT_EQ(battle->currentSpell->spellId, a.spellId);
                    EXPECT_EQ(SpellClassOf(a.spellId), a.spellId);
                }
                a = BattleAction{};
            }
        }
        EXPECT_EQ(seen, c.skills);
    }
}

TEST_F(EnemySkill1521Test, A1555HitLowersAtkByAbout12OnARollThatSucceeds) {
    int landed = 0;
    for (int seed = 1; seed <= 8; ++seed) {
        plat::SeedRand(static_cast<uint32_t>(seed));
        SetBuff(0, 40, 0);
        battle->appliedBuffs[0][40] = 0;
        CSpell& s = Make(1555);
        int frame = 1;
        while (s.Animate(frame) == ANIMATE_RUNNING)
            ++frame;
        EXPECT_EQ(frame, 18);
        battle->targetFlags[0] = 100;
        battle->ApplySpellEffects();
        const int64_t value = Buff(0, 40).value;
        if (value != 0) {
            ++landed;
            // The battle spreads an amount by 10 % either way.
            EXPECT_LE(value, -10);
            EXPECT_GE(value, -13);
        }
    }
    // A chance of 50 lands on some seeds and misses on others.
    EXPECT_GT(landed, 0);
    EXPECT_LT(landed, 8);
}

// Random draws of a whole thrown-orb action, each value drawn once. Per record: trail and burst spark 10 and 9,
// fog 8, rising line 4, haze 6, shard or ember 9, big spark 11, petal 9, rising light 7. Every member: 32 fog, 8
// lines, 4 haze. Thrown low: 60 trail sparks, 60 burst sparks, 20 shards (1543: 10), 30 big sparks (1541: 24 embers,
// no big sparks). Thrown high: 200 trail sparks, 90 burst sparks (1551: 110, 1552: 100), 25 shards (30 with two wide
// ones a frame, 36 in 1552, 40 in 1557), 30 big sparks (1552: 40); 1551: 48 embers and no big sparks; 64 petals in
// 1554, 40 rising lights in 1556. 1531 draws nothing.
TEST_F(EnemySkill1521Test, EachRandomValueIsDrawnOnce) {
    const std::pair<int, int64_t> rows[] = {
        {1531, 0},    {1541, 1668}, {1542, 1962}, {1543, 1872}, {1544, 1962}, {1545, 1962},
        {1546, 1962}, {1547, 1962}, {1548, 1962}, {1551, 3734}, {1552, 3976}, {1553, 3677},
        {1554, 4253}, {1555, 3677}, {1556, 3957}, {1557, 3812}, {1558, 3722},
    };
    for (const auto& [id, draws] : rows) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        plat::ArmRandLog(0);
        for (int f = 1; f <= 60; ++f)
            s.Animate(f);
        plat::DisarmRandLog();
        EXPECT_EQ(plat::RandDrawCount(), draws);
    }
}

TEST_F(EnemySkill1521Test, ThrownOrbsDrawInFieldOrder) {
    // Frame 24 spawns only burst sparks, shards or embers and big sparks; each record's draws come in field order.
    using Bounds = std::vector<int>;
    struct Group {
        int count;
        Bounds fields;
    };
    const auto spark = [](int x, int y, int speed, int scale, int scaleDivisor) {
        return Bounds{x, y, speed, 15, 3599, scale, 100, scaleDivisor, 48};
    };
    const auto shard = [](int x, int y) { return Bounds{x, y, 1200, 15, 600, 3599, 4000, 4, 20}; };
    const auto big = [](int speed, int divisor, int scale, int turn) {
        return Bounds{240, 80, speed, divisor, 3599, scale, 48, 10, turn, 2, 600};
    };
    const Group low[] = {{6, spark(240, 80, 12000, 1200, 10)},
                         {6, spark(560, 80, 1600, 1200, 10)},
                         {4, shard(640, 120)},
                         {6, big(12000, 15, 2000, 24)}};
    const std::pair<int, std::vector<Group>> rows[] = {
        {1541, {{6, spark(240, 80, 8000, 1200, 10)}, {6, spark(560, 80, 1600, 1200, 10)}, {4, shard(640, 120)}}},
        {1542, {std::begin(low), std::end(low)}},
        {1543, {low[0], low[1], {2, shard(960, 160)}, low[3]}},
        {1548, {std::begin(low), std::end(low)}},
        {1551,
         {{8, spark(240, 80, 10000, 1500, 10)},
          {8, spark(560, 80, 1600, 1200, 10)},
          {6, spark(880, 160, 1000, 800, 6)},
          {4, shard(640, 120)},
          {2, shard(1280, 640)}}},
        {1552,
         {low[0],
          {8, spark(560, 80, 1600, 1200, 10)},
          {6, spark(880, 160, 1000, 800, 6)},
          {4, shard(640, 120)},
          {2, shard(1280, 640)},
          {8, big(14400, 20, 2500, 48)}}},
        {1553,
         {low[0], low[1], {6, spark(880, 160, 1000, 800, 6)}, {4, shard(640, 120)}, {1, shard(1280, 640)}, low[3]}},
    };
    for (const auto& [id, groups] : rows) {
        SCOPED_TRACE(id);
        Bounds expected;
        for (const Group& g : groups)
            for (int i = 0; i < g.count; ++i)
                expected.insert(expected.end(), g.fields.begin(), g.fields.end());
        CSpell& s = Make(id);
        for (int f = 1; f <= 23; ++f)
            s.Animate(f);
        plat::ArmRandLog(expected.size() + 1);
        s.Animate(24);
        plat::DisarmRandLog();
        Bounds bounds;
        for (const plat::RandDraw& d : plat::GetRandLog())
            bounds.push_back(d.bound);
        EXPECT_EQ(bounds, expected);
    }
}

// One image draw: its slot, blend, grey of the colour multiplier, place, scale and angle.
struct LayerDraw {
    int slot, mode, param, grey, x, y;
    double scale, angle;
    bool operator==(const LayerDraw&) const = default;
};
std::ostream& operator<<(std::ostream& out, const LayerDraw& d) {
    return out << "{slot " << d.slot << ", blend " << d.mode << " " << d.param << ", grey " << d.grey << ", at " << d.x
               << " " << d.y << ", scale " << d.scale << ", angle " << d.angle << "}";
}

// The shadows under the blobs and the layers of the big sparks, against the records they draw, on a frame after the
// last blob spawn: each live blob's two shadows (image 3 under alpha 255 at a grey multiplier, size / 800 then / 660,
// turned by its rotation), and each big spark's upright layers at size / 1000 (a share of its alpha each: halo 13 at
// alpha or alpha / 2, core 12; 1558 halo 13 at alpha / 8, glow 3 at alpha / 4, core 12) and its own image (alpha / 2,
// size / 2000, turned).
TEST_F(EnemySkill1521Test, HighMembersShadeTheirBlobsAndLayerTheirBigSparks) {
    using Draw = LayerDraw;
    // The upright layers of a big spark: {slot, divisor of its alpha}.
    using Upright = std::vector<std::pair<int, int>>;
    const Upright plain = {{13, 1}, {12, 1}};
    const struct {
        int id, frame, grey;
        Upright upright;
    } cases[] = {{1553, 25, 100, plain},
                 {1554, 25, 100, {{13, 2}, {12, 1}}},
                 {1555, 25, 100, plain},
                 {1557, 28, 0, plain},
                 {1558, 25, 100, {{13, 8}, {3, 4}, {12, 1}}}};
    constexpr double kTenth = 0.001745329;
    const auto param = spelltest::ClampedParam;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        plat::SeedRand(5);
        CSpell& s = MakeThrough(c.id, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        std::vector<Draw> shadows, bigSparks;
        for (int r = 2400; r < 2500; ++r) {
            if (Field(s, r, 0, 10) <= 0) continue;
            const int x = Field(s, r, 1, 10) / 100, y = Field(s, r, 2, 10) / 100;
            const double size = Field(s, r, 7, 10), angle = Field(s, r, 6, 10) * kTenth;
            for (double divisor : {800.0, 660.0})
                shadows.push_back({3, plat::kBlendAlpha, 255, c.grey, x, y, size / divisor, angle});
        }
        for (int r = 1250; r < 1500; ++r) {
            if (Field(s, r, 0) <= 0) continue;
            const int x = Field(s, r, 1) / 100, y = Field(s, r, 2) / 100, alpha = Field(s, r, 12);
            const double size = Field(s, r, 7);
            for (const auto& [slot, divisor] : c.upright)
                bigSparks.push_back({slot, plat::kBlendAdd, param(alpha / divisor), 255, x, y, size / 1000, 0});
            bigSparks.push_back(
                {Field(s, r, 11), plat::kBlendAdd, param(alpha / 2), 255, x, y, size / 2000, Field(s, r, 6) * kTenth});
        }
        ASSERT_FALSE(shadows.empty());
        ASSERT_FALSE(bigSparks.empty());
        system->shakeX = system->shakeY = 0;
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(c.frame);
        plat::EnableDrawLog(false);
        std::vector<Draw> drawn, tinted;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.op == "DrawRotaGraph") {
                const Draw d{spelltest::SlotOf(s, e.image),
                             e.blendMode,
                             e.blendParam,
                             e.r,
                             e.ints[0],
                             e.ints[1],
                             e.reals[0],
                             e.reals[1]};
                drawn.push_back(d);
                if (e.r != 255 || e.g != 255 || e.b != 255) tinted.push_back(d);
            }
        plat::ClearDrawLog();
        EXPECT_EQ(tinted, shadows);
        EXPECT_NE(std::search(drawn.begin(), drawn.end(), bigSparks.begin(), bigSparks.end()), drawn.end());
    }
}

// The burst at the target from frame 20 (g = f - 20): the flattened circle inside a screen-blend pass, the ring
// widening 0.025 a frame, the ball glow and two flat blurs, each fading by its own step, and for 1551 the glow 240
// pixels above; 1551's slanted line, its white core (frames 20-39) and the streak sliding down the line from frame 10;
// 1555 throws as 1551 and lays its flat magic circle 60 pixels above the target last (300 - 20 g).
TEST_F(EnemySkill1521Test, ThrownOrbsBurstOnTheTargetAndSlideTheirStreakDownTheLine) {
    using spelltest::kQuad, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int A = plat::kBlendAdd;
    constexpr double kTheta = -75 * 0.01745329;
    const auto p = spelltest::ClampedParam;
    for (int id : {1541, 1551, 1555})
        for (int f : {12, 21, 25, 38, 45}) {
            SCOPED_TRACE(testing::Message() << id << " frame " << f);
            CSpell& s = MakeThrough(id, f - 1);
            spelltest::StandInEverySlot(s, 64, 64);
            system->shakeX = system->shakeY = 0;
            const double x = s.TargetX(), y = s.TargetY();
            const int g = f - 20;
            std::vector<LayerRow> want;
            if (f >= 20) {
                const double ring = 5 + g * 0.025;
                want = {{1, true, plat::kBlendAlpha, p(300 - 10 * g), kTransformed, x, y, 1.5, 0.5, 0},
                        {2, false, A, p(300 - 15 * g), kQuad, x, y, ring, ring / 3, 0},
                        {0, false, A, p(500 - 35 * g), kQuad, x, y, 1.5, 0.5, 0},
                        {3, false, A, p(360 - 12 * g), kQuad, x, y, 3.0, 1.0, 0},
                        {3, false, A, p(120 - 4 * g), kQuad, x, y, 6.0, 2.0, 0}};
                if (id != 1541) want.push_back({13, false, A, p(210 - 7 * g), kQuad, x, y - 240, 4.0, 4.0, 0});
            }
            if (id != 1541) {
                want.push_back(
                    {31, false, A, p(f < 20 ? 8 * (f - 10) : 440 - 20 * g), kQuad, x, y, 4.0, 1.8 - f * 0.04, kTheta});
                if (f >= 20 && f < 40)
                    want.push_back({33, false, A, p(300 - 15 * g), kQuad, x, y, 4.0, 0.25 - f * 0.00667, kTheta});
                const double d = 3300 - 300 * (f - 10);
                want.push_back({32, false, A, p(400 - 20 * (f - 10)), kQuad, x + std::trunc(d * std::cos(kTheta)),
                                y + std::trunc(d * std::sin(kTheta)), 2.0, 5.0, kTheta});
            }
            if (id == 1555 && f >= 20)
                want.push_back({20, false, A, p(300 - 20 * g), kTransformed, x, y - 60, 3.6, 1.2, 0});
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                if (d.e.op == "DrawModiGraph" && std::set<int>{0, 1, 2, 3, 13, 20, 31, 32, 33}.count(d.slot))
                    got.push_back(d);
            spelltest::ExpectLayerDraws(got, want, 64, 64);
        }
}

// The sweep's head and afterimages on the frames after it appears: the head starts 192 pixels left of the screen and
// 200 above the target, is drawn twice at (f - 5) x 60 with its x and y scales / 1000, then moves along its heading
// (1/100 degree) and slows, thins and turns by its percentages; each frame to 20 it leaves two afterimages where it
// moved to, as wide and tall as its x scale / 1500, turned -75 degrees, fading from 500 by 50 a frame.
TEST_F(EnemySkill1521Test, TheSweepHeadDivesThenCurvesLeavingAfterimages) {
    using spelltest::kQuad, spelltest::LayerRow;
    constexpr int A = plat::kBlendAdd;
    const auto p = spelltest::ClampedParam;
    for (int id : {1521, 1528})
        for (int f : {6, 7, 9, 12}) {
            SCOPED_TRACE(testing::Message() << id << " frame " << f);
            CSpell& s = MakeThrough(id, f - 1);
            spelltest::StandInEverySlot(s, 64, 64);
            system->shakeX = system->shakeY = 0;
            int64_t x = -19200, y = int64_t{s.TargetY()} * 100 - 20000, speed = 30000, wide = 4000, tall = 12000;
            int64_t speedPercent = 94, widePercent = 90, tallPercent = 100, heading = 1200;
            std::vector<LayerRow> head, afterimages;
            for (int g = 6; g <= f; ++g) {
                if (g == f)
                    for (int n = 0; n < 2; ++n)
                        head.push_back({0, false, A, p((g - 5) * 60), kQuad, double(x / 100), double(y / 100),
                                        wide / 1000.0, tall / 1000.0, 0});
                x += static_cast<int64_t>(std::trunc(speed * std::cos(heading * 0.0001745329)));
                y += static_cast<int64_t>(std::trunc(speed * std::sin(heading * 0.0001745329)));
                speed = speed * speedPercent / 100;
                wide = wide * widePercent / 100;
                tall = tall * tallPercent / 100;
                speedPercent -= 2;
                widePercent -= 3;
                tallPercent -= 1;
                heading -= 300;
                for (int n = 0; n < 2; ++n)
                    afterimages.push_back({1, false, A, p(500 - 50 * (f - g)), kQuad, double(x / 100), double(y / 100),
                                           wide / 1500.0, wide / 1500.0, -750 * 0.001745329});
            }
            std::vector<LayerRow> want = head;
            want.insert(want.end(), afterimages.begin(), afterimages.end());
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                if (d.e.op == "DrawModiGraph" && (d.slot == 0 || d.slot == 1)) got.push_back(d);
            spelltest::ExpectLayerDraws(got, want, 64, 64);
        }
}

// The seven ice crystals of 1552, placed around the target on frame 20 with their own images, scales and angles (1/10
// degree), standing still and fading by 25 a frame from their alphas; a crystal is gone once its alpha reaches 0.
TEST_F(EnemySkill1521Test, IceCrystalsStandAroundTheTargetAndFade) {
    using spelltest::kQuad, spelltest::LayerRow;
    const auto p = spelltest::ClampedParam;
    const struct {
        int dx, dy, scaleX, scaleY, angle, alpha, slot;
    } crystals[] = {{0, -156, 1400, 1400, -60, 450, 14},  {-110, -110, 1240, 1000, -180, 500, 15},
                    {-160, -50, 660, 800, -450, 475, 15}, {144, -56, 660, 770, 400, 500, 15},
                    {108, -108, 960, 1000, 120, 450, 15}, {-50, -24, 900, 500, 0, 450, 16},
                    {20, -48, 1000, 900, 60, 500, 16}};
    for (int f : {20, 30, 38}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(1552, f - 1);
        spelltest::StandInEverySlot(s, 64, 64);
        system->shakeX = system->shakeY = 0;
        std::vector<LayerRow> want;
        for (const auto& c : crystals) {
            const int alpha = c.alpha - 25 * (f - 20);
            if (alpha > 0)
                want.push_back({c.slot, false, plat::kBlendAdd, p(alpha), kQuad, double(s.TargetX() + c.dx),
                                double(s.TargetY() + c.dy), c.scaleX / 1000.0, c.scaleY / 1000.0,
                                c.angle * 0.001745329});
        }
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.e.op == "DrawModiGraph" && d.slot >= 14 && d.slot <= 16) got.push_back(d);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "crystal draw " << i);
            spelltest::ExpectLayerDraw(got[i], want[i], 64, 64);
        }
    }
}

} // namespace
