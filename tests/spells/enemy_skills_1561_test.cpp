// The enemy skills 1561 to 1587: their construction (no cut-in, the ailment entries of 1581 to 1587), their
// timelines (impact, end, sounds, shakes, hit stops, loads), the fixed burst point, the ailment landing at the impact
// and their animations running on long after the end.
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using spelltest::Entry;
using spelltest::ExpectEffects;
using spelltest::RunFrames;

constexpr const char* kSoundFiles[] = {
    "00010.ogg",        "00026_1.ogg",      "bash002.ogg",    "bash005.ogg",    "bash005_1.ogg",   "bash007.ogg",
    "bash008.mp3",      "bomb001_1.ogg",    "curse002_2.ogg", "debuff002.ogg",  "debuff002_1.ogg", "fire001.ogg",
    "fire001_1.ogg",    "fire002.ogg",      "fire004.ogg",    "ice002_2.ogg",   "ice004.ogg",      "light005.mp3",
    "light007_1.ogg",   "magic002.ogg",     "magic005.mp3",   "magic006_1.ogg", "magic009.ogg",    "magic009_1.ogg",
    "magic012.ogg",     "poison002.ogg",    "poison003.ogg",  "ss001.ogg",      "ss001_2.ogg",     "thunder001.ogg",
    "thunder001_1.ogg", "thunder001_2.ogg", "thunder007.ogg", "wind010.ogg"};

constexpr int kAll[] = {1561, 1562, 1563, 1564, 1565, 1566, 1567, 1568, 1571, 1572, 1573, 1574,
                        1575, 1576, 1577, 1578, 1581, 1582, 1583, 1584, 1585, 1586, 1587};

class EnemySkill1561Test : public spelltest::SpellGroupTest {
protected:
    EnemySkill1561Test() : SpellGroupTest("enemy_skills_1561", kSoundFiles) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Member(0, 2);
        Enemy(14);
        // The enemy casts on the party, as the skills are cast in the game.
        Act(14, 106, 0);
    }
};

TEST_F(EnemySkill1561Test, NoCutInAndOnlyTheAilmentSkillsAddAnEntry) {
    const std::map<int, std::vector<Entry>> ailments = {
        {1581, {{10, 10000, 0, 60}}}, {1582, {{11, 5000, 0, 60}}},  {1583, {{10, 10000, 0, 60}}},
        {1584, {{13, 10000, 0, 60}}}, {1585, {{14, 10000, 0, 60}}}, {1586, {{15, 10000, 0, 60}}},
        {1587, {{16, 10000, 0, 50}}},
    };
    for (int id : kAll) {
        SCOPED_TRACE(id);
        const CSpell& s = Make(id);
        EXPECT_EQ(SpellClassOf(id), id);
        EXPECT_EQ(s.spellId, id);
        EXPECT_EQ(s.cutInLevel, CUTIN_NONE);
        EXPECT_EQ(s.actionValue, 4000 + id); // the row's numbers stay
        ExpectEffects(s, ailments.count(id) ? ailments.at(id) : std::vector<Entry>{});
    }
    // The neighbours without a class are built with the defend command's class, under their own ids and rows.
    for (int id : {1569, 1570, 1579, 1580, 1588, 1589, 1590}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(SpellClassOf(id), SPELL_DEFEND);
        const CSpell& s = Make(id);
        EXPECT_EQ(s.spellId, id);
        EXPECT_EQ(s.actionValue, 4000 + id);
        ExpectEffects(s, {});
    }
}

using Sounds = std::map<int, std::vector<int>>;
using Waits = std::map<int, std::pair<int64_t, int64_t>>;

int BurstShake(int f) {
    return f >= 10 && f <= 19 ? 2 * f - 20 : f >= 20 && f <= 51 ? 20 - (f - 20) / 2 : 0;
}
int StrikeShake(int f) {
    return f >= 16 && f <= 23 ? (24 - f) * 6 : 0;
}
const Waits kMagicWaits = {{24, {1, 50}}, {25, {1, 50}}, {26, {1, 50}}, {27, {1, 50}}, {28, {1, 50}}};

struct Timeline {
    int id, hit, end;
    Sounds sounds; // frame -> slots started on it
    int (*shake)(int);
    Waits waits;
    int sePercent; // the level left after each frame
};

const Sounds kMagicReplay = {{1, {0}}, {20, {1, 2, 3, 4, 5}}, {40, {5}}};
const Timeline kTimelines[] = {
    {1561, 24, 60, {{1, {0}}, {12, {1, 10, 11}}}, BurstShake, {}, 100},
    // 1562 also starts slot 11 on frame 24, which it never loads.
    {1562, 24, 60, {{1, {0}}, {12, {1, 10}}}, BurstShake, {}, 100},
    {1563, 24, 60, {{1, {0}}, {12, {1, 2, 3}}}, BurstShake, {}, 100},
    {1564, 24, 60, {{1, {0}}, {12, {1, 2, 3}}}, BurstShake, {}, 100},
    {1565, 24, 60, {{1, {0}}, {12, {1, 2}}}, BurstShake, {}, 100},
    {1566, 24, 60, {{1, {0}}, {12, {1, 2}}}, BurstShake, {}, 100},
    {1567, 24, 60, {{1, {0}}, {12, {1, 2}}}, BurstShake, {}, 100},
    {1568, 24, 60, {{1, {0}}, {12, {1, 2}}}, BurstShake, {}, 100},
    {1571, 24, 60, {{1, {0}}, {20, {1, 2, 3, 4, 5}}}, BurstShake, kMagicWaits, 100},
    {1572, 24, 60, kMagicReplay, BurstShake, kMagicWaits, 100},
    {1573, 24, 60, kMagicReplay, BurstShake, kMagicWaits, 100},
    {1574, 24, 60, kMagicReplay, BurstShake, kMagicWaits, 100},
    {1575, 24, 60, kMagicReplay, BurstShake, kMagicWaits, 100},
    {1576, 24, 60, kMagicReplay, BurstShake, kMagicWaits, 100},
    {1577, 24, 60, kMagicReplay, BurstShake, kMagicWaits, 100},
    {1578, 24, 60, kMagicReplay, BurstShake, kMagicWaits, 100},
    {1581, 8, 52, {{1, {0}}, {8, {1, 2}}}, StrikeShake, {}, 100},
    {1582, 8, 48, {{1, {0}}, {8, {1}}}, StrikeShake, {}, 100},
    {1583, 8, 52, {{1, {0}}, {14, {1}}}, StrikeShake, {}, 100},
    {1584, 8, 48, {{1, {0}}, {8, {1}}, {14, {2}}}, StrikeShake, {}, 100},
    {1585, 8, 54, {{1, {0}}, {12, {1}}, {14, {1}}}, StrikeShake, {}, 100},
    {1586, 8, 48, {{1, {0}}, {10, {1}}}, StrikeShake, {}, 100},
    {1587, 8, 48, {{1, {0}}, {10, {1, 2}}}, StrikeShake, {}, 100},
};

TEST_F(EnemySkill1561Test, ImpactEndSoundsShakesHitStopsAndLoadsByFrame) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        system->sePercent = 100;
        CSpell& s = Make(t.id);
        int64_t imagesAfterFrame1 = 0, soundsAfterFrame1 = 0;
        // Every frame writes the shake request, 0 outside its window.
        system->shakeRequest = -1;
        const spelltest::FrameLog log = RunFrames(s, t.hit, t.end, 70, [&](int f) {
            EXPECT_EQ(system->shakeRequest, t.shake(f)) << f;
            system->shakeRequest = -1;
            EXPECT_EQ(system->sePercent, t.sePercent) << f;
            const plat::Stats stats = plat::GetStats();
            if (f == 1) {
                imagesAfterFrame1 = stats.liveImages;
                soundsAfterFrame1 = stats.liveSounds;
            }
            // Everything is loaded on frame 1 and nothing after.
            EXPECT_EQ(stats.liveImages, imagesAfterFrame1) << f;
            EXPECT_EQ(stats.liveSounds, soundsAfterFrame1) << f;
        });
        EXPECT_EQ(log.sounds, t.sounds);
        EXPECT_EQ(log.waits, t.waits);
    }
}

TEST_F(EnemySkill1561Test, HitStopsFollowTheOption) {
    system->skipHitStop = 1;
    for (int id : {1571, 1578}) {
        CSpell& s = Make(id);
        EXPECT_EQ(RunFrames(s, 24, 60, 40).waits, Waits{}) << id;
    }
}

TEST_F(EnemySkill1561Test, BurstsCentreOnTheFixedPointWhoeverTheTargetIs) {
    Enemy(12);
    for (int id : {1561, 1567, 1571, 1578})
        for (const auto& [actor, target] : {std::pair{14, 0}, std::pair{0, 12}}) {
            SCOPED_TRACE(testing::Message() << id << " on slot " << target);
            Act(actor, actor == 0 ? 2 : 106, target);
            const CSpell& s = MakeThrough(id, 14);
            // Broad and thin streaks keep their origin; the first thin streak of 1571 and 1578 is spawned on frame 14.
            for (int record : {1, 1500}) {
                EXPECT_EQ(Field(s, record, 1), 96000) << record;
                EXPECT_EQ(Field(s, record, 2), 43200) << record;
            }
        }
}

TEST_F(EnemySkill1561Test, ThinStreaksOfTheMagicMembersStartLaterAndEndWide) {
    struct Case {
        int id, firstFrame, perFrame, wideMax; // wideMax 0: no wide streaks
    };
    const Case cases[] = {{1571, 14, 18, 1200}, {1574, 14, 18, 1600}, {1578, 12, 12, 0}, {1561, 12, 12, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Live(MakeThrough(c.id, c.firstFrame - 1), 1, 1000), 0);
        const CSpell& s = MakeThrough(c.id, c.firstFrame);
        ASSERT_EQ(Live(s, 1, 1000), c.perFrame);
        // One update has grown every width by 118 to 138 percent.
        for (int record = 1; record <= c.perFrame; ++record) {
            const bool wide = c.wideMax > 0 && record > c.perFrame - 2;
            const int width = Field(s, record, 5);
            EXPECT_GE(width, (wide ? 800 : 50) * 118 / 100) << record;
            EXPECT_LE(width, (wide ? c.wideMax : 400) * 138 / 100) << record;
        }
    }
}

TEST_F(EnemySkill1561Test, SparksFadeInThenOutAndAreNeverFreed) {
    for (int id : {1561, 1578}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, 40);
        int live = 0;
        for (int record = 1000; record < 1500; ++record) {
            const int age = Field(s, record, 0);
            if (age == 0) continue;
            ++live;
            // -160 at spawn, 32 more a frame up to 320 at age 16, then 12 less a frame.
            EXPECT_EQ(Field(s, record, 11), age <= 16 ? -160 + 32 * (age - 1) : 320 - 12 * (age - 16)) << record;
            EXPECT_EQ(Field(s, record, 12), age >= 16 ? 1 : 0) << record;
        }
        // Emitter B alone gives 56 sparks over frames 10 to 23; emitter A keeps some of its attempts.
        EXPECT_GT(live, 56);
        for (int f = 41; f <= 400; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 1000, 1500), live);
    }
}

TEST_F(EnemySkill1561Test, StrikesStartTheStreakUpAndRightOfTheTarget) {
    for (int id : {1581, 1582, 1583, 1584, 1585, 1586, 1587}) {
        SCOPED_TRACE(id);
        const CSpell& s = MakeThrough(id, 1);
        const int cx = s.TargetCenterX(), cy = s.TargetCenterY();
        // 640 pixels along -75 degrees, in 1/100 pixel.
        EXPECT_EQ(Field(s, 0, 0), cx * 100 + 16564);
        EXPECT_EQ(Field(s, 0, 1), cy * 100 - 61819);
        EXPECT_EQ((std::vector<int>{Field(s, 0, 2), Field(s, 0, 3), Field(s, 0, 4), Field(s, 0, 5), Field(s, 0, 6),
                                    Field(s, 0, 7)}),
                  (std::vector<int>{20000, 3600, 10000, 90, 90, 100}));
        // Five converging lines on frame 1.
        EXPECT_EQ(Live(s, 10, 100), 5);
    }
}

TEST_F(EnemySkill1561Test, OwnLayersOfTheStrikes) {
    struct Case {
        int id, frames;
        int first, end, width;
        int live;
    };
    const Case cases[] = {
        // 16 bubbles on frames 14 to 17, never freed.
        {1581, 200, 9000, 9100, 20, 16},
        // At most 9 heads, gone by frame 31; their sprites fade out.
        {1582, 40, 9000, 9100, 20, 0},
        {1584, 60, 9100, 9500, 20, 0},
        // The falling lines run out; 96 were asked for.
        {1583, 80, 9000, 9100, 20, 0},
        // Orbs shrink away, two orb steps a frame; the core orb is freed on frame 35.
        {1586, 80, 9000, 9100, 10, 0},
        {1586, 35, 9100, 9101, 10, 0},
        {1587, 80, 9000, 9100, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " records " << c.first);
        EXPECT_EQ(Live(MakeThrough(c.id, c.frames), c.first, c.end, c.width), c.live);
    }
    // The core orb exists from frame 16 and is still there on frame 34.
    EXPECT_EQ(Live(MakeThrough(1586, 15), 9100, 9101, 10), 0);
    EXPECT_EQ(Live(MakeThrough(1586, 34), 9100, 9101, 10), 1);
    // The trail is never freed: 22 records from frames 10 to 20.
    EXPECT_EQ(Live(MakeThrough(1585, 300), 5000, 5100), 22);
}

TEST_F(EnemySkill1561Test, StrikesLoadTheirRingGlowFromTheirOwnColour) {
    // The shrinking ring of the target glow (slot 10), by member; no other colour of it exists here.
    const std::pair<int, const char*> rows[] = {{1581, "PU"}, {1582, "YE"}, {1583, "BL"}, {1584, "YE"},
                                                {1585, "PI"}, {1586, "PU"}, {1587, "PU"}};
    for (const char* code : {"PU", "YE", "BL", "PI"})
        testsupport::WriteBytes(std::string("Content/img1/Spell/SRing01B_") + code + ".png", battletest::OnePixelPng());
    for (const auto& [id, code] : rows) {
        SCOPED_TRACE(id);
        EXPECT_GT(MakeThrough(id, 1).images[10], 0) << "SRing01B_" << code;
    }
}

TEST_F(EnemySkill1561Test, BoltHeadsDrawNothingForSparksTheFullRangeDrops) {
    for (int id : {1582, 1584}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, 15);
        // Sparks that neither move nor fade keep every spark record taken.
        for (int record = 3000; record < 3100; ++record) {
            SpellInt* r = s.particles.Record(record);
            r[0] = 1;
            r[4] = 100;
            r[7] = 1000000;
            r[9] = 100;
        }
        plat::ArmRandLog(20000);
        for (int f = 16; f <= 40; ++f)
            s.Animate(f);
        plat::DisarmRandLog();
        const std::vector<plat::RandDraw>& log = plat::GetRandLog();
        // The heads ran (their sprites draw R(600) scales), and no spark speed R(4500) was drawn.
        EXPECT_GT(std::count_if(log.begin(), log.end(), [](const plat::RandDraw& d) { return d.bound == 600; }), 0);
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const plat::RandDraw& d) { return d.bound == 4500; }), 0);
    }
}

// The random draws of a whole burst, walked in order against the emitters' fields: each frame broad streaks, thin
// streaks, sparks (an attempt of emitter A draws one more R(1) when its growth is 103 or less) and fog wisps.
TEST_F(EnemySkill1561Test, BurstsDrawEachFieldOnceInFieldOrder) {
    struct Row {
        int id, thinFirst, thinPerFrame, wideRand, attempts; // wideRand 0: no wide thin streaks
        bool fog;
    };
    const Row rows[] = {
        {1561, 12, 12, 0, 30, false},  {1562, 12, 12, 0, 30, false},  {1563, 12, 12, 0, 30, false},
        {1564, 12, 12, 0, 30, false},  {1565, 12, 12, 0, 30, false},  {1566, 12, 12, 0, 30, false},
        {1567, 12, 12, 0, 30, false},  {1568, 12, 12, 0, 30, false},  {1571, 14, 18, 400, 40, true},
        {1572, 14, 18, 400, 40, true}, {1573, 14, 18, 400, 40, true}, {1574, 14, 18, 800, 40, true},
        {1575, 14, 18, 800, 40, true}, {1576, 14, 18, 800, 40, true}, {1577, 14, 18, 800, 40, true},
        {1578, 12, 12, 0, 30, true},
    };
    system->skipHitStop = 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        CSpell& s = Make(row.id);
        plat::ArmRandLog(40000);
        for (int f = 1; f <= 60; ++f)
            s.Animate(f);
        plat::DisarmRandLog();
        spelltest::RandWalk walk;
        for (int f = 1; f <= 60 && walk.ok(); ++f) {
            if (f >= 12 && f <= 29)
                for (int i = 0; i < 8; ++i)
                    walk.Each({40, 3300, 350, 3599, 20});
            if (f >= row.thinFirst && f <= 37)
                for (int i = 0; i < row.thinPerFrame; ++i) {
                    const bool wide = row.wideRand > 0 && i >= row.thinPerFrame - 2;
                    walk.Each({40, 3300, wide ? row.wideRand : 350, 3599, 20});
                }
            if (f >= 10 && f <= 20)
                for (int i = 0; i < row.attempts; ++i) {
                    walk.Next(160);
                    const int acceleration = 110 + walk.Next(30);
                    walk.Each({3599, 3599, 200, 120});
                    if (105 - (acceleration - 100) / 7 + walk.Next(1) <= 103) walk.Next(1);
                    walk.Next(100);
                }
            if (f >= 10 && f <= 23)
                for (int i = 0; i < 4; ++i)
                    walk.Each({50, 10, 3599, 3599, 100, 120, 5, 100});
            if (row.fog && f >= 20 && f <= 39)
                for (int i = 0; i < 8; ++i) {
                    const int distance = 100 * (20 + walk.Next(200));
                    walk.Each({distance / 5, 30 * (f - 1), 3599, (f - 1) / 2 + 20, 10, 60});
                }
        }
        walk.ExpectEnd();
    }
}

// The random draws of the strikes walked in order against their emitters' fields. The streak sparks ask for more
// records than their range holds, and the bolts' sparks share a range with the burst sparks, so those emitters may
// drop spawns: a dropped spawn draws nothing, a kept one draws all its fields.
TEST_F(EnemySkill1561Test, StrikesDrawEachFieldOnceInFieldOrder) {
    system->skipHitStop = 1;
    for (int id : {1581, 1582, 1583, 1584, 1585, 1586, 1587}) {
        SCOPED_TRACE(id);
        const bool bolts = id == 1582 || id == 1584, circles = id == 1583 || id == 1585;
        CSpell& s = Make(id);
        plat::ArmRandLog(40000);
        for (int f = 1; f <= 60; ++f)
            s.Animate(f);
        plat::DisarmRandLog();
        spelltest::RandWalk walk;
        // A spark: position, speed, speed divisor, direction, rotation, scale, spin, scale divisor, turn.
        const auto spark = [&](int spreadX, int spreadY, int speed, int speedDivisor) {
            walk.Each({spreadX, spreadY, speed, speedDivisor, 3599, 3599, 1500, 100, 8, 40});
        };
        int keptStreakSparks = 0;
        for (int f = 1; f <= 60 && walk.ok(); ++f) {
            if (id == 1581 && f >= 14 && f <= 17)
                for (int i = 0; i < 4; ++i)
                    walk.Each({280, 80, 20, 6, 400, 660, 20});
            if (bolts) {
                if (f >= 16 && f <= 24) walk.Each({40, 40, 2000, 10, 3599, 3599, 1500, 100, 20, 480});
                // Each live head leaves a sprite, then may throw sparks; heads live from frame 16 to 31 at most.
                while (f >= 16 && walk.ok() && walk.PeekBound() == 2000) {
                    walk.Each({2000, 2000, 3599, 600, 200, 1});
                    for (int n = 0; n < 8 && walk.PeekBound() == 4500; ++n)
                        walk.Each({4500, 25, 3599, 3599, 1500, 100, 8, 40});
                }
            }
            if (circles && f >= 16) {
                if (f <= 36) spark(100, 40, 800, 15);
                if (f <= 39)
                    for (int i = 0; i < 4; ++i)
                        walk.Each({1200, 6000, 2000, 5, 1200, 800, 200, 5});
            }
            if (id == 1586 && f == 16) walk.Each({3599, 3599, 4});
            if (f >= 10 && f <= 20)
                for (int n = 0; n < 25 - f && walk.PeekBound() == 4000; ++n, ++keptStreakSparks)
                    walk.Each({4000, 8000, 1600, 15, 200, 3599, 480, 30, id == 1583 ? 8 : 10, 48});
            if (f <= 9)
                for (int i = 0; i < 5; ++i)
                    walk.Each({2000, 1200, 3599, 20});
            if (f >= 18 && f <= 20) {
                for (int g = 0; g < 20; ++g) {
                    walk.Each({40, 4, 3599});
                    for (int i = 0; i < 8; ++i)
                        walk.Each({20, 24, 120, 60, 10, 300, 1200, 12});
                }
                for (int g = 0; g < 8; ++g) {
                    walk.Each({50, 6, 3599});
                    for (int i = 0; i < 3; ++i)
                        walk.Each({20, 44, 1500, 60, 20, 300, 2400, 12});
                }
            }
            if (f >= 16 && f <= 20)
                for (int n = 0; n < 8; ++n) {
                    if (bolts && !(walk.PeekBound() == 40 && walk.PeekBound(2) == 4500)) break;
                    spark(40, 40, 4500, 15);
                }
            if ((id == 1586 && f >= 16 && f <= 22) || (id == 1587 && f >= 16 && f <= 24))
                for (int i = id == 1586 ? 3 : 2; i > 0; --i)
                    walk.Each({600, 600, 400, 15, 3599, 3599, 2000, 4, id == 1586 ? 18 : 20});
        }
        walk.ExpectEnd();
        // The streak sparks' range of 100 holds most of the 110 asked for.
        EXPECT_GE(keptStreakSparks, 100);
        EXPECT_LE(keptStreakSparks, 110);
    }
}

TEST_F(EnemySkill1561Test, TheAilmentLandsAtTheImpactOnARollThatSucceeds) {
    const struct {
        int id, ailment, amount;
    } cases[] = {{1581, 10, 10000}, {1582, 11, 5000},  {1583, 10, 10000}, {1584, 13, 10000},
                 {1585, 14, 10000}, {1586, 15, 10000}, {1587, 16, 10000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        int landed = 0;
        for (int seed = 1; seed <= 8; ++seed) {
            plat::SeedRand(static_cast<uint32_t>(seed));
            SetBuff(0, c.ailment, 0);
            battle->appliedBuffs[0][c.ailment] = 0;
            CSpell& s = Make(c.id);
            int frame = 1;
            while (s.Animate(frame) == ANIMATE_RUNNING)
                ++frame;
            EXPECT_EQ(frame, 8);
            battle->targetFlags[0] = 100;
            battle->ApplySpellEffects();
            const int64_t applied = battle->appliedBuffs[0][c.ailment];
            if (applied != 0) {
                ++landed;
                EXPECT_GE(applied, c.amount * 90 / 100);
                EXPECT_LE(applied, c.amount * 110 / 100);
                EXPECT_EQ(Buff(0, c.ailment).value, applied);
            }
        }
        // A chance of 50 or 60 lands on some of eight seeds and misses on others.
        EXPECT_GT(landed, 0);
        EXPECT_LT(landed, 8);
    }
}

TEST_F(EnemySkill1561Test, FarPastTheEndOnlyLastingRecordsStay) {
    system->skipHitStop = 1;
    plat::SeedRand(5);
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        spelltest::ExpectRunsFarPastTheEnd(s, t.hit, t.end);
        EXPECT_EQ(system->shakeRequest, 0);
        // Streaks, fog, lines and bursts have all been freed; only sparks, bubbles and trails stay.
        EXPECT_EQ(Live(s, 1, 1000) + Live(s, 1500, 3000), 0);
    }
}

// One draw of a burst: its slot, blend, colour multiplier (0xRRGGBB), and for a rotated image its scale and angle.
struct BurstDraw {
    int slot, mode, param, rgb;
    double scale, angle;
    bool operator==(const BurstDraw&) const = default;
    auto operator<=>(const BurstDraw&) const = default;
};
std::ostream& operator<<(std::ostream& out, const BurstDraw& d) {
    return out << "{slot " << d.slot << ", blend " << d.mode << " " << d.param << ", rgb " << std::hex << d.rgb
               << std::dec << ", scale " << d.scale << ", angle " << d.angle << "}";
}

// On frame 25 of each burst member: the broad streaks' image, blend and tint beside the thin streaks (additive 200,
// white), and each spark's layers against its record (share of its alpha, image, size divisor, upright or turned by
// its rotation, tint), with the dark halos under the sparks of 1567 and 1577.
TEST_F(EnemySkill1561Test, BurstMembersTintTheirBroadStreaksAndLayerTheirSparks) {
    enum Share { kWhole, kTwoThirds, kHalf };
    struct Layer {
        Share share;
        int slot, divisor;
        bool turned;
        int rgb;
    };
    constexpr int kWhite = 0xFFFFFF;
    using Layers = std::vector<Layer>;
    const Layers plain = {{kWhole, 1, 1500, false, kWhite},
                          {kWhole, 2, 1000, false, kWhite},
                          {kWhole, 3, 1000, true, kWhite},
                          {kWhole, 3, 1000, true, kWhite}};
    const Layers warm = {{kTwoThirds, 1, 1500, false, 0xFFAA80},
                         {kTwoThirds, 2, 1000, false, kWhite},
                         {kTwoThirds, 3, 1000, true, kWhite},
                         {kTwoThirds, 3, 1000, true, kWhite}};
    const Layers doubled = {{kHalf, 1, 1500, false, kWhite},
                            {kWhole, 2, 660, true, kWhite},
                            {kWhole, 2, 1000, true, kWhite},
                            {kWhole, 3, 1000, true, kWhite},
                            {kWhole, 3, 1000, true, kWhite}};
    const Layers wideHalo = {{kTwoThirds, 1, 2000, false, kWhite},
                             {kWhole, 2, 1000, false, kWhite},
                             {kWhole, 3, 1000, true, kWhite},
                             {kWhole, 3, 1000, true, kWhite}};
    Layers shadowed = {{kWhole, 1, 3000, false, kWhite},
                       {kWhole, 2, 800, true, kWhite},
                       {kWhole, 2, 800, true, kWhite},
                       {kWhole, 3, 1000, true, kWhite}};
    const Layers shadowedOneStar = shadowed;
    shadowed.push_back({kWhole, 3, 1000, true, kWhite});
    const Layers oneStar = {
        {kWhole, 1, 1500, false, kWhite}, {kWhole, 2, 1000, true, kWhite}, {kWhole, 3, 1000, true, kWhite}};
    const Layers faint = {{kTwoThirds, 1, 1500, false, kWhite},
                          {kTwoThirds, 2, 600, true, kWhite},
                          {kTwoThirds, 2, 1000, true, kWhite},
                          {kTwoThirds, 3, 1000, true, kWhite},
                          {kTwoThirds, 3, 1000, true, kWhite}};
    constexpr int kAlpha = plat::kBlendAlpha, kAdd = plat::kBlendAdd;
    const struct {
        int id;
        BurstDraw broad; // scale and angle unused
        const Layers& layers;
        bool darkHalos;
    } cases[] = {
        {1561, {4, kAlpha, 50, 0xC86464, 0, 0}, plain, false},
        {1562, {4, kAlpha, 64, 0x6464C8, 0, 0}, plain, false},
        {1563, {0, kAlpha, 50, 0x9664C8, 0, 0}, warm, false},
        {1564, {4, kAlpha, 50, 0x46C88C, 0, 0}, doubled, false},
        {1565, {4, kAlpha, 50, 0xA046A0, 0, 0}, plain, false},
        {1566, {4, kAlpha, 50, 0x468C8C, 0, 0}, wideHalo, false},
        {1567, {4, kAdd, 128, 0x8C46D2, 0, 0}, shadowed, true},
        {1568, {4, kAlpha, 50, 0x468CA0, 0, 0}, faint, false},
        {1571, {4, kAlpha, 50, 0xC86464, 0, 0}, plain, false},
        {1572, {4, kAlpha, 64, 0x6464C8, 0, 0}, plain, false},
        {1573, {0, kAlpha, 50, 0x9664C8, 0, 0}, warm, false},
        {1574, {4, kAlpha, 50, 0x46C88C, 0, 0}, doubled, false},
        {1575, {4, kAlpha, 50, 0xA046A0, 0, 0}, oneStar, false},
        {1576, {4, kAlpha, 50, 0x468C8C, 0, 0}, wideHalo, false},
        {1577, {4, kAdd, 128, 0x8C46D2, 0, 0}, shadowedOneStar, true},
        {1578, {4, kAlpha, 50, 0x468CA0, 0, 0}, faint, false},
    };
    constexpr double kTenth = 0.001745329;
    const auto clamp = spelltest::ClampedParam;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        plat::SeedRand(7);
        CSpell& s = MakeThrough(c.id, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < 25; ++f)
            s.Animate(f);
        // Each visible spark's draws in its turn, and the dark halos of all of them before.
        std::vector<std::vector<BurstDraw>> sparks;
        std::vector<BurstDraw> halos;
        for (int r = 1000; r < 1500; ++r) {
            const int alpha = Field(s, r, 11);
            if (Field(s, r, 0) <= 0 || alpha <= 0) continue;
            const double size = Field(s, r, 7), angle = Field(s, r, 6) * kTenth;
            std::vector<BurstDraw>& draws = sparks.emplace_back();
            for (const Layer& l : c.layers) {
                const int64_t share = l.share == kWhole ? alpha : l.share == kTwoThirds ? 2 * alpha / 3 : alpha / 2;
                draws.push_back({l.slot, kAdd, clamp(share), l.rgb, size / l.divisor, l.turned ? angle : 0});
            }
            if (c.darkHalos)
                for (double divisor : {2400.0, 3000.0})
                    halos.push_back({1, kAlpha, clamp(alpha), 0, size / divisor, 0});
        }
        ASSERT_GT(sparks.size(), 20u);
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(25);
        plat::EnableDrawLog(false);
        std::vector<BurstDraw> rotated, dark;
        std::set<BurstDraw> streaks;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
            const int slot = spelltest::SlotOf(s, e.image);
            const BurstDraw d{slot, e.blendMode, e.blendParam, (e.r << 16) | (e.g << 8) | e.b, 0, 0};
            if (e.op == "DrawModiGraph" && slot != 13) streaks.insert(d);
            if (e.op != "DrawRotaGraph") continue;
            const BurstDraw full{d.slot, d.mode, d.param, d.rgb, e.reals[0], e.reals[1]};
            rotated.push_back(full);
            if (d.rgb == 0 && d.param > 0) dark.push_back(full); // a halo at 0 or below shows nothing
        }
        plat::ClearDrawLog();
        EXPECT_EQ(streaks, (std::set<BurstDraw>{c.broad, {0, kAdd, 200, kWhite, 0, 0}}));
        EXPECT_EQ(dark, halos);
        // Every visible spark draws its layers in a row; the first that does not is shown.
        const auto missing = std::find_if(sparks.begin(), sparks.end(), [&](const std::vector<BurstDraw>& draws) {
            return std::search(rotated.begin(), rotated.end(), draws.begin(), draws.end()) == rotated.end();
        });
        EXPECT_TRUE(missing == sparks.end()) << (missing == sparks.end() ? BurstDraw{} : missing->front());
    }
}

// The two bursts of radial lines after their last spawn (frame 20), each parameter clamped to 0..255 by the platform:
// every inner line drawn twice, first alpha-blended at half its alpha and a 92nd of its scales, then additive at a
// quarter and a hundredth, at its radius from the centre along its angle (tenths of a degree); then every outer line
// additive at its alpha, its height in thousandths. Then each inner line moves out by its speed, which with its
// height falls by its divisor, its width by its factor and its alpha by 60; each outer line's height keeps its factor
// less 15 and its alpha loses 30.
TEST_F(EnemySkill1561Test, BurstsOfTheStrikeDrawAndSpreadTheirLines) {
    system->skipHitStop = 1;
    using spelltest::kQuad, spelltest::LayerRow;
    constexpr int kSize = 1000;
    constexpr double kTenth = 0.001745329;
    const auto p = spelltest::ClampedParam;
    for (int f : {21, 23, 26}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(1586, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        struct Line {
            int record, radius, width, height, angle, factor, alpha, speed, widthFactor;
        };
        std::vector<Line> inner, outer;
        for (int r = 100; r < 3000; ++r)
            if (Field(s, r, 0) >= 1 && (r < 2000 || r >= 2100))
                (r < 2000 ? outer : inner)
                    .push_back({r, Field(s, r, 3), Field(s, r, 4), Field(s, r, 5), Field(s, r, 6), Field(s, r, 7),
                                Field(s, r, 8), Field(s, r, 9), Field(s, r, 10)});
        ASSERT_FALSE(inner.empty());
        ASSERT_FALSE(outer.empty());
        const auto at = [&](const Line& l, bool y) {
            const double a = l.angle * kTenth;
            const int centre = y ? s.TargetCenterY() * 100 : s.TargetCenterX() * 100;
            return double((centre + int(l.radius * (y ? std::sin(a) : std::cos(a)))) / 100);
        };
        std::vector<LayerRow> want;
        for (const Line& l : inner)
            want.push_back({3, false, plat::kBlendAlpha, p(l.alpha / 2), kQuad, at(l, false), at(l, true),
                            l.width / 92.0, l.height / 92.0, l.angle * kTenth});
        for (const Line& l : inner)
            want.push_back({6, false, plat::kBlendAdd, p(l.alpha / 4), kQuad, at(l, false), at(l, true),
                            l.width / 100.0, l.height / 100.0, l.angle * kTenth});
        for (const Line& l : outer)
            want.push_back({3, false, plat::kBlendAdd, p(l.alpha), kQuad, at(l, false), at(l, true), l.width / 100.0,
                            l.height / 1000.0, l.angle * kTenth});
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 3 || d.slot == 6) got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
        for (const Line& l : inner) {
            SCOPED_TRACE(testing::Message() << "inner " << l.record);
            if (Field(s, l.record, 0) == 0) continue;
            EXPECT_EQ((std::vector<int>{Field(s, l.record, 3), Field(s, l.record, 4), Field(s, l.record, 5),
                                        Field(s, l.record, 8), Field(s, l.record, 9)}),
                      (std::vector<int>{l.radius + l.speed, l.width * l.widthFactor / 100, l.height * 100 / l.factor,
                                        l.alpha - 60, l.speed * 100 / l.factor}));
        }
        for (const Line& l : outer) {
            SCOPED_TRACE(testing::Message() << "outer " << l.record);
            if (Field(s, l.record, 0) == 0) continue;
            EXPECT_EQ((std::vector<int>{Field(s, l.record, 3), Field(s, l.record, 4), Field(s, l.record, 5),
                                        Field(s, l.record, 8)}),
                      (std::vector<int>{l.radius + l.speed, l.width * l.widthFactor / 100,
                                        l.height * l.factor / 100 - 15, l.alpha - 30}));
        }
    }
}

// The fixed layers of the poison and ailment strikes by member: the backdrop glow of 1581 (12 f, then 240 - 6 (f - 20))
// and the sinking circle, orb and spinning circles of 1583 and 1585 (t = f - 16, the circle and orb easing down 160
// pixels over 30 frames), the core orb of 1586 (a grey shadow, then its glow, one orb step after each) and the skull of
// 1587 (450 - 30 t) from frame 16, the target glow of frames 1-15 and the afterglow from frame 16 (drawn twice by the
// members that say so); the converging lines' and the streak sparks' additive parameters, which the bright and the
// soft members set apart.
TEST_F(EnemySkill1561Test, StrikesLayerTheirGlowsCirclesLinesAndStreakSparksByMember) {
    using spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int A = plat::kBlendAdd;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    enum Own { kBackdrop, kCircles, kCoreOrb, kSkull };
    const struct {
        int id;
        Own own;
        int rise, ringBase, ringFall, line, halo, spark, afterglows;
    } rows[] = {{1581, kBackdrop, 12, 480, 20, 200, 128, 255, 1},
                {1583, kCircles, 12, 480, 20, 200, 128, 255, 1},
                {1585, kCircles, 8, 240, 5, 128, 80, 200, 1},
                {1586, kCoreOrb, 8, 240, 5, 128, 80, 200, 2},
                {1587, kSkull, 8, 240, 5, 128, 200, 255, 2}};
    for (const auto& c : rows)
        for (int f : {5, 12, 16, 30}) {
            SCOPED_TRACE(testing::Message() << c.id << " frame " << f);
            CSpell& s = MakeThrough(c.id, f - 1);
            spelltest::StandInEverySlot(s, 64, 64);
            system->shakeX = system->shakeY = 0;
            const double x = s.TargetCenterX(), y = s.TargetCenterY();
            const int t = f - 16;
            const bool circles = c.own == kCircles;
            const auto sink = [t](double e) { return CGameSystem::Tween(160, 30, TWEEN_EASE_OUT, e, t); };
            // The core orb (10-int record 9100) starts at scale 8800; its rotation is read back after the frame.
            const int orbScale = f == 16 ? 8800 : Field(s, 9100, 7, 10);
            std::vector<LayerRow> want;
            if (c.own == kBackdrop)
                want.push_back({33, false, A, p(f < 20 ? 12 * f : 240 - 6 * (f - 20)), kRotated, double(s.TargetX()),
                                double(s.TargetY() - 60), 3.0, 0, 0});
            if (c.own == kSkull && f >= 16) want.push_back({33, false, A, p(450 - 30 * t), kRotated, x, y, 0.7, 0, 0});
            if (circles && f >= 16) {
                const double sinking = 1.5 + 0.012 * t, upper = 1.2 + 0.012 * t, lower = 1.6 + 0.018 * t;
                const double turn = f * 12 * kDeg, orbY = y - 60 + sink(4.0);
                want.push_back({7, false, A, p(600 - 20 * t), kRotated, x, y, 4 + 0.1 * t, 0, 0});
                want.push_back(
                    {31, false, A, p(600 - 20 * t), kTransformed, x, y - 20 + sink(1.66), sinking, sinking / 3, turn});
                want.push_back({33, false, A, p(600 - 20 * t), kRotated, x, orbY, 1.5, 0, 0});
                want.push_back({33, false, A, p(600 - 20 * t), kRotated, x, orbY, 1.5, 0, 0});
                want.push_back({32, false, A, p(400 - 20 * t), kTransformed, x, y + 60, upper, upper / 3, turn});
                want.push_back({32, false, A, p(400 - 20 * t), kTransformed, x, y + 80, lower, lower / 3, turn});
            }
            if (f <= 15) {
                want.push_back({1, false, A, p(c.rise * f), kRotated, x, y, 10 - 0.55 * f, 0, 0});
                want.push_back({10, false, A, p(c.ringBase - c.ringFall * f), kRotated, x, y, 13.3 - 0.7 * f, 0, 0});
                want.push_back({0, false, A, p(c.ringBase - c.ringFall * f), kRotated, x, y, 13.3 - 0.7 * f, 0, 0});
            } else {
                for (int i = 0; i < c.afterglows; ++i)
                    want.push_back({7, false, A, p(300 - 15 * t), kRotated, x, y, 4 + 0.1 * t, 0, 0});
                want.push_back({1, false, A, p(300 - 10 * t), kRotated, x, y, 0.5 + 0.01 * t, 0, 0});
            }
            std::vector<spelltest::LayerDraw> got;
            int lines = 0;
            bool streakDrawn = false;
            std::map<int, std::set<int>> streakSparkParams;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f)) {
                // What the frame draws of slots 30 to 32 before the streak is the core orb's.
                streakDrawn = streakDrawn || d.slot == 20;
                if (c.own == kCoreOrb && !streakDrawn && d.slot >= 30 && d.slot <= 32) got.push_back(d);
                if (d.slot == 2) {
                    ++lines;
                    EXPECT_EQ(d.e.blendParam, c.line);
                }
                // Additive layers only: 1587 lays a dark shadow under each streak spark's halo.
                if (d.slot >= 22 && d.slot <= 24 && d.e.blendMode == A)
                    streakSparkParams[d.slot].insert(d.e.blendParam);
                // The sparks draw slot 7 too, at most a little over full size (the dark shadow of 1587).
                const bool large = d.e.op == "DrawRotaGraph" && !d.e.reals.empty() && d.e.reals[0] >= 2.0;
                if (d.slot == 0 || d.slot == 1 || d.slot == 10 || d.slot == 33 || (d.slot == 7 && large) ||
                    (circles && (d.slot == 31 || d.slot == 32)))
                    got.push_back(d);
            }
            if (c.own == kCoreOrb && f >= 16) {
                const int step = Field(s, 9100, 8, 10), turned = Field(s, 9100, 6, 10);
                const double before = (turned - 2 * step) * 0.001745329, after = (turned - step) * 0.001745329;
                const int glowScale = orbScale * 100 / 110 - 20;
                const std::vector<LayerRow> orb = {
                    {30, false, plat::kBlendAlpha, 255, kRotated, x, y, orbScale / 660.0, 0, before},
                    {30, false, plat::kBlendAlpha, 255, kRotated, x, y, orbScale / 400.0, 0, before},
                    {32, false, A, 33, kRotated, x, y, glowScale / 660.0, 0, after},
                    {30, false, A, 66, kRotated, x, y, glowScale / 800.0, 0, after},
                    {31, false, A, 200, kRotated, x, y, glowScale / 1000.0, 0, after}};
                want.insert(want.begin(), orb.begin(), orb.end());
            }
            spelltest::ExpectLayerDraws(got, want, 64, 64);
            // Five lines a frame on frames 1 to 9, each drawn on its ages 1 to 19.
            if (f == 5) EXPECT_EQ(lines, 25);
            if (f == 12)
                EXPECT_EQ(streakSparkParams,
                          (std::map<int, std::set<int>>{{22, {c.halo}}, {23, {c.spark}}, {24, {255}}}));
        }
}

// The circles, rings, glow and shock ring of the magic-circle members at the fixed point, by frame: the large circle
// from frame 20 (900 - 15 f, growing 0.015 a frame plus an ease-out to 5 over 40 frames, turning -8 degrees a frame),
// the first circle (its base - step x f, easing out to 0.66 over 10 frames, then 0.02 a frame, turning 8 degrees a
// frame), the three opening rings from frame 10 (drawn twice each by 1578), the glow (20 (f - 10), then 600 - 10 f)
// and the shock ring from frame 8 (80 (f - 8), then 600 - 10 f, easing in to 40 over 20 frames), each drawn twice.
TEST_F(EnemySkill1561Test, MagicMembersSpinTheirCirclesAndOpenTheirRingsByFrame) {
    using spelltest::kRotated, spelltest::LayerRow;
    constexpr int A = plat::kBlendAdd;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    const auto easeOut = [](double target, int duration, double e, int t) {
        if (t <= 0) return 0.0;
        const double left = std::max(0, duration - t);
        return std::clamp(target - target / std::pow(duration, e) * std::pow(left, e), 0.0, target);
    };
    const auto easeIn = [](double target, int duration, double e, int t) {
        if (t <= 0) return 0.0;
        return std::clamp(target / std::pow(duration, e) * std::pow(t, e), 0.0, target);
    };
    const struct {
        int id, circleBase, circleStep, ringsBase, ringDraws;
    } rows[] = {{1571, 300, 6, 480, 1}, {1573, 300, 6, 480, 1}, {1577, 300, 6, 500, 1}, {1578, 320, 8, 500, 2}};
    constexpr double x = 960, y = 432;
    for (const auto& c : rows)
        for (int f : {2, 5, 9, 12, 20, 25, 45}) {
            SCOPED_TRACE(testing::Message() << c.id << " frame " << f);
            CSpell& s = MakeThrough(c.id, f - 1);
            spelltest::StandInEverySlot(s, 64, 64);
            system->shakeX = system->shakeY = 0;
            std::vector<LayerRow> want;
            if (f >= 20)
                want.push_back({14, false, A, p(900 - 15 * f), kRotated, x, y,
                                0.015 * f + easeOut(5.0, 40, 3.0, f - 20), 0, -8.0 * f * kDeg});
            const double first = f <= 9 ? easeOut(0.66, 10, 3.0, f) : 0.66 + 0.02 * (f - 10);
            want.push_back(
                {10, false, A, p(c.circleBase - c.circleStep * f), kRotated, x, y, first, 0, 8.0 * f * kDeg});
            if (f >= 10)
                for (double step : {0.05, 0.066, 0.08})
                    for (int n = 0; n < c.ringDraws; ++n)
                        want.push_back({11, false, A, p(c.ringsBase - 12 * f), kRotated, x, y, 0.1 + step * (f - 10), 0,
                                        12.0 * f * kDeg});
            if (f >= 10)
                for (int n = 0; n < 2; ++n)
                    want.push_back({5, false, A, p(f <= 24 ? 20 * (f - 10) : 600 - 10 * f), kRotated, x, y, 1.0, 0, 0});
            if (f >= 8)
                for (int n = 0; n < 2; ++n)
                    want.push_back({6, false, A, p(f <= 24 ? 80 * (f - 8) : 600 - 10 * f), kRotated, x, y,
                                    easeIn(40.0, 20, 6.6, f - 8), 0, 0});
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                if (d.e.op == "DrawRotaGraph" && std::set<int>{5, 6, 10, 11, 14}.count(d.slot)) got.push_back(d);
            spelltest::ExpectLayerDraws(got, want, 64, 64);
        }
}

} // namespace
