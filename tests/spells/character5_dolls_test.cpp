// Character 5's doll spells, 101 to 110: the doll stacks (buff 303) spent for magic power or by spell 109, the
// follow-up state of spell 110, and the animations: impact and end frames, sounds, shakes, hit stops, a few layers
// (spell 103's circle, sparks, waves and flash among them), the look of each spell's sparks, the turning circle of
// 103, 104 and 107, the diving dolls' speed, what 102 changes in the thrown doll's numbers, the white flashes, and
// the run long after the end.
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"
#include "tests/spells/StandInImage.h"
#include "tests/spells/character4_5_timeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace tl45 = character45test;

constexpr int kCharacter = 5;

constexpr const char* kSoundNames5[] = {
    "wind004_2.mp3",  "fire001_1.ogg", "fire004.ogg",   "bomb001_2.mp3", "impact005.mp3",  "impact003.mp3",
    "wind006.mp3",    "wind005.mp3",   "ss001_2.ogg",   "wind010.mp3",   "curse002_1.ogg", "laser002_2.mp3",
    "laser002_3.mp3", "magic005.mp3",  "fire003_1.ogg", "curse007.mp3",  "charge004.mp3",  "string001.mp3",
    "00013.ogg",      "charge002.mp3", "light005.mp3",  "00023.ogg",     "buff003.ogg"};

class Character5DollTest : public spelltest::SpellGroupTest {
protected:
    Character5DollTest() : SpellGroupTest("character5_dolls", kSoundNames5) {}

    // Character 5 (slot 0) or an enemy (slot 13, unit id `enemyId`) acts on slot 12 with `dolls` stacks.
    CSpell& Cast(int spellId, int slot, const std::vector<int>& skills, int64_t dolls, int enemyId = 101) {
        for (int s = 0; s < UNIT_SLOT_COUNT; ++s)
            battle->units[s].reset();
        Teach(kCharacter, skills);
        if (slot < 12)
            Member(slot, kCharacter);
        else
            Enemy(slot);
        Enemy(12);
        SetBuff(slot, 303, dolls, dolls > 0 ? 9 : 0);
        Act(slot, slot < 12 ? kCharacter : enemyId, 12);
        CSpell& s = Make(spellId);
        FillPopups();
        return s;
    }
};

TEST_F(Character5DollTest, Spells101And102SpendEveryStackForMagicPower) {
    struct Case {
        const char* what;
        int id, slot;
        std::vector<int> skills;
        int64_t dolls;
        int power1; // set before the cast; 0 keeps the table's
        int power1After;
        int64_t dollsAfter;
    };
    const Case cases[] = {
        {"three stacks: +24 %", 101, 0, {2320}, 3, 150, 186, 0},
        {"one stack", 102, 0, {2320}, 1, 150, 162, 0},
        {"ten stacks", 101, 0, {2320}, 10, 150, 270, 0},
        {"truncated toward zero", 102, 0, {2320}, 2, 99, 114, 0},
        {"no skill: stacks kept, no bonus", 101, 0, {}, 4, 150, 150, 4},
        {"no stacks, no change", 102, 0, {2320}, 0, 150, 150, 0},
        {"a 64-bit product stays in range", 101, 0, {2320}, 5000000000, 150, INT_MAX, 0},
        {"an enemy id as actor: no record, no bonus", 101, 13, {2320}, 3, 150, 150, 3},
        {"an enemy whose id would index past the records", 102, 13, {2320}, 3, 150, 150, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = Cast(c.id, c.slot, c.skills, c.dolls, c.slot < 12 ? 101 : 7001);
        s.power[1] = c.power1;
        s.OnCast();
        EXPECT_EQ(s.power[1], c.power1After);
        EXPECT_EQ(Buff(c.slot, 303).value, c.dollsAfter);
        if (c.dollsAfter == 0) {
            EXPECT_EQ(Buff(c.slot, 303).turns, 0);
        }
        s.OnImpact();
        EXPECT_EQ(s.power[1], c.power1After);
    }
    // The table's own power is what gets scaled when nothing overrides it.
    CSpell& plain = Cast(101, 0, {2320}, 2);
    const int base = plain.power[1];
    plain.OnCast();
    EXPECT_EQ(plain.power[1], base + base * 16 / 100);
}

TEST_F(Character5DollTest, Spell109SpendsThreeStacksAndAlwaysSaysThree) {
    NameThings({}, {303});
    const struct { int64_t dolls, after; } cases[] = {{7, 4}, {3, 0}, {2, 0}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dolls);
        CSpell& s = Cast(109, 0, {}, c.dolls);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
        s.OnCast();
        s.OnImpact();
        EXPECT_EQ(Buff(0, 303).value, c.after);
        EXPECT_EQ(Popups(), std::vector<std::u16string>{u"B303 3 L97"});
    }
}

TEST_F(Character5DollTest, Spell110FollowUpTurnsBySkill) {
    struct Case {
        const char* what;
        int slot;
        std::vector<int> skills;
        std::vector<int> rolls; // the draws of 0..99, in order
        int turns;
    };
    const Case cases[] = {
        {"no skills", 0, {}, {0, 0}, 3},
        {"2307 at 39", 0, {2307}, {39}, 4},
        {"2307 at 40", 0, {2307}, {40}, 3},
        {"2308 at 29", 0, {2308}, {29}, 4},
        {"2308 at 30", 0, {2308}, {30}, 3},
        {"both", 0, {2307, 2308}, {0, 0}, 5},
        {"both, second draw only", 0, {2307, 2308}, {99, 10}, 4},
        {"an enemy", 13, {2307, 2308}, {0, 0}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = Cast(110, c.slot, c.skills, 0);
        ASSERT_EQ(s.effects[302].amount, 1);
        ASSERT_EQ(s.effects[302].turns, 3);
        ASSERT_EQ(s.effects[302].chance, 10000);
        tl45::SeedRolls(c.rolls);
        s.OnCast();
        s.OnImpact();
        EXPECT_EQ(s.effects[302].turns, c.turns);
        EXPECT_EQ(s.effects[302].amount, 1);
    }
    // Both skills over many casts: 3 turns in 42 %, 4 in 46 %, 5 in 12 %.
    std::map<int, int> turns;
    plat::SeedRand(77);
    constexpr int kCasts = 4000;
    for (int i = 0; i < kCasts; ++i) {
        CSpell& s = Cast(110, 0, {2307, 2308}, 0);
        s.OnImpact();
        ++turns[s.effects[302].turns];
    }
    EXPECT_NEAR(turns[3], kCasts * 42 / 100, kCasts / 25);
    EXPECT_NEAR(turns[4], kCasts * 46 / 100, kCasts / 25);
    EXPECT_NEAR(turns[5], kCasts * 12 / 100, kCasts / 25);
}

TEST_F(Character5DollTest, TheOtherDollSpellsChangeNothingAtCastOrImpact) {
    for (int id : {103, 104, 105, 106, 107, 108}) {
        SCOPED_TRACE(id);
        CSpell& s = Cast(id, 0, {2320, 2307, 2308}, 5);
        const std::vector<int> before = {
            s.power[0], s.power[1], s.damageRatio, s.effects[303].amount, s.effects[302].turns, s.effects[12].chance};
        s.OnCast();
        s.OnImpact();
        EXPECT_EQ((std::vector<int>{s.power[0], s.power[1], s.damageRatio, s.effects[303].amount, s.effects[302].turns,
                                    s.effects[12].chance}),
                  before);
        EXPECT_EQ(Buff(0, 303).value, 5);
    }
}

// ---- Animations

struct Timeline {
    int id, hit, end;
    std::map<int, std::set<int>> sounds; // slots started on each frame
    int (*shake)(int frame);
    int stopFirst, stopLast, stopMs; // stopMs 0: no hit stop
};

int ShakeDollThrow(int f) {
    return f >= 32 && f <= 51 ? 104 - 2 * f : 0;
}
int Shake103(int f) {
    return f >= 8 && f <= 15 ? f - 8 : f >= 16 && f <= 39 ? 16 : f >= 40 && f <= 63 ? 12 - (f - 40) / 2 : 0;
}
int Shake104(int f) {
    return f >= 6 && f <= 23 ? f - 6 : f >= 24 && f <= 53 ? 18 : f >= 54 && f <= 71 ? 72 - f : 0;
}
int ShakeDive(int f) {
    return f >= 15 && f <= 29 ? 30 - f : f >= 30 && f <= 44 ? 45 - f : 0;
}
int Shake107(int f) {
    return f >= 40 && f <= 49 ? 150 - 3 * f : 0;
}
int ShakePairs(int f) {
    return f >= 30 && f <= 37 ? 38 - f : 0;
}
int NoShake(int) {
    return 0;
}

const Timeline kTimelines[] = {
    {101, 30, 64, {{1, {0}}, {32, {1, 2, 3}}}, ShakeDollThrow, 32, 35, 35},
    {102, 30, 70, {{1, {0}}, {32, {1, 2, 3, 4, 5}}}, ShakeDollThrow, 32, 37, 35},
    {103, 16, 66, {{1, {0, 1}}, {16, {2}}, {24, {2}}, {32, {2}}, {40, {2}}, {48, {2}}}, Shake103, 0, 0, 0},
    {104,
     20,
     76,
     {{1, {0, 1, 3, 5}},
      {14, {4}},
      {16, {2}},
      {24, {2}},
      {28, {4}},
      {32, {2}},
      {40, {2}},
      {42, {4}},
      {48, {2}},
      {56, {2, 4}}},
     Shake104,
     0,
     0,
     0},
    {105, 28, 64, {{8, {1, 3}}, {12, {0}}, {20, {2}}}, ShakeDive, 20, 24, 35},
    {106, 36, 74, {{1, {6}}, {8, {1, 3}}, {12, {4}}, {20, {2, 5}}, {22, {0}}}, ShakeDive, 20, 24, 35},
    {107, 38, 66, {{1, {0}}, {30, {1}}}, Shake107, 43, 45, 35},
    {108, 30, 70, {{1, {0, 1}}, {24, {2}}}, ShakePairs, 0, 0, 0},
    {109, 30, 80, {{1, {0, 1, 2}}}, ShakePairs, 0, 0, 0},
    {110, 30, 64, {{1, {0, 1}}, {3, {3}}, {24, {2}}}, NoShake, 0, 0, 0},
};

TEST_F(Character5DollTest, ImpactEndSoundsShakeAndHitStopsByFrame) {
    system->skipHitStop = 0;
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Cast(t.id, 0, {}, 5);
        EXPECT_EQ(SpellClassOf(t.id), t.id);
        const int last = t.end + 20;
        const tl45::Observed seen = tl45::Play(s, *system, t.hit, t.end, last);
        std::map<int, int> shakes;
        for (int f = 1; f <= last; ++f)
            if (t.shake(f) != 0) shakes[f] = t.shake(f);
        EXPECT_EQ(seen.sounds, t.sounds);
        EXPECT_EQ(seen.shakes, shakes);
        EXPECT_EQ(seen.waits, tl45::Stops(t.stopFirst, t.stopLast, t.stopMs));
    }
}

// The doll spells load their images on the first frame by slot: spell 102's ball and ring and spell 109's line and
// light (slots 4 and 5) before the spark images; no image file is there, so every load reports its path in turn.
TEST_F(Character5DollTest, DollSpellsLoadTheirImagesBySlot) {
    struct Case {
        int id;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {101,
         {"Doll02_CY", "Blur01_OR", "Fog01_YE", "Blur01_RE", "Blur01_OR", "Spark01_RE", "Spark02_WH", "Blur01_YE",
          "Ball02_RE"}},
        {102,
         {"Doll02_CY", "Blur01_OR", "Fog01_YE", "Blur01_RE", "Ball02_OR", "SRing02Big_OR", "Blur01_OR", "Spark01_RE",
          "Spark02_WH", "Blur01_YE", "Ball02_RE"}},
        {108,
         {"IconDef01_PH", "Blur01_CY", "CLight01_CY", "Ring01_PH", "Blur01_BL", "Spark01_CY", "Spark02_WH", "Doll02_CY",
          "Blur01_CY", "MagicCircle02_CY", "Blur01_PH", "SRing01_PH", "SRing02_PH"}},
        // Spell 109's own slots 4 and 5 load in their place, before slot 10.
        {109,
         {"IconDef01_PH", "Blur01_CY", "CLight01_CY", "Ring01_PH", "CLine01_PH", "HLight01_CY", "Blur01_BL",
          "Spark01_CY", "Spark02_WH", "Doll02_CY", "Blur01_CY", "MagicCircle02_CY", "Blur01_PH", "SRing01_PH",
          "SRing02_PH"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Cast(c.id, 0, {}, 5);
        const std::vector<std::string> failed = spelltest::FailedLoads("", [&] { s.Animate(1); });
        std::vector<std::string> expected;
        for (const std::string& name : c.names)
            expected.push_back("Content/img1/Spell/" + name + ".png");
        EXPECT_EQ(failed, expected);
    }
}

TEST_F(Character5DollTest, FarPastTheEndOnlyLastingRecordsStay) {
    system->skipHitStop = 1;
    plat::SeedRand(5);
    for (const Timeline& t : kTimelines)
        for (int target : {12, 2}) { // an enemy target and a party one
            SCOPED_TRACE(testing::Message() << t.id << " on " << target);
            CSpell& s = Cast(t.id, 0, {}, 5);
            Member(2, 4);
            battle->targetSlot = target;
            tl45::ExpectRunsOnDefined(s, t.hit, t.end);
            EXPECT_EQ(Live(s, 8000, 10000), 0);
        }
}

TEST_F(Character5DollTest, LayersSpawnOnTheirFramesAndLiveTheirSpan) {
    system->skipHitStop = 1;
    struct Case {
        const char* what;
        int id;
        int first, end, width;                      // the record range counted
        std::vector<std::pair<int, int>> liveAfter; // {frame, live records after it}
    };
    const Case cases[] = {
        {"101 one thrown doll, never freed", 101, 1, 100, 20, {{7, 0}, {8, 1}, {500, 1}}},
        {"103 dolls on 8, 16, 24, 32, each for 29 frames",
         103,
         1,
         100,
         20,
         {{8, 1}, {32, 4}, {35, 4}, {36, 3}, {59, 1}, {60, 0}}},
        {"104 six dolls mark six strikes, never freed",
         104,
         100,
         200,
         20,
         {{21, 0}, {22, 1}, {51, 5}, {52, 6}, {400, 6}}},
        {"104 a beam from each strike a frame after it is marked, never freed",
         104,
         200,
         300,
         20,
         {{22, 0}, {23, 1}, {52, 5}, {53, 6}, {400, 6}}},
        {"104 eighty ring lines on a strike's ages 6 and 7, each drawn on 9 frames",
         104,
         5000,
         6000,
         20,
         {{26, 0}, {27, 80}, {28, 160}, {32, 160}, {33, 240}, {34, 320}, {35, 240}, {36, 160}}},
        {"104 twenty-four long ring lines on a strike's ages 6 and 7",
         104,
         6000,
         7000,
         20,
         {{26, 0}, {27, 24}, {28, 48}}},
        {"105 one doll drawn on 8..53", 105, 1, 100, 20, {{7, 0}, {8, 1}, {52, 1}, {53, 0}}},
        {"105 a fog a frame on 8..35, each drawn on 11 frames",
         105,
         100,
         500,
         20,
         {{7, 0}, {8, 1}, {17, 10}, {18, 10}, {35, 10}, {36, 9}, {44, 1}, {45, 0}}},
        {"105 two rings a frame on 11..35, each drawn on 31 frames",
         105,
         500,
         1000,
         20,
         {{10, 0}, {11, 2}, {35, 50}, {40, 50}, {41, 48}, {64, 2}, {65, 0}}},
        {"106 three dolls", 106, 1, 100, 20, {{20, 3}, {53, 2}, {65, 0}}},
        {"107 twelve dolls on 1..12", 107, 1, 100, 20, {{12, 12}, {28, 12}, {29, 11}}},
        {"107 24 marks on 36..39, kept once faded", 107, 3200, 3300, 20, {{35, 0}, {39, 24}, {300, 24}}},
        {"107 twelve lines on 36", 107, 100, 200, 20, {{36, 12}}},
        {"108 four dolls from record 0", 108, 0, 100, 20, {{1, 1}, {18, 4}}},
        {"108 each doll on 45 frames", 108, 0, 100, 20, {{44, 4}, {45, 3}, {50, 2}, {55, 2}, {56, 1}, {61, 1}, {62, 0}}},
        {"109 six dolls", 109, 0, 100, 20, {{25, 6}}},
        {"109 each doll on 45 frames", 109, 0, 100, 20, {{44, 6}, {45, 5}, {49, 4}, {64, 1}, {68, 1}, {69, 0}}},
        {"110 three dolls", 110, 7900, 8000, 20, {{16, 3}}},
        {"110 a ball a frame on 1..39, never freed", 110, 200, 300, 10, {{39, 39}, {300, 39}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = Cast(c.id, 0, {}, 5);
        int f = 0;
        for (const auto& [frame, live] : c.liveAfter) {
            while (f < frame)
                s.Animate(++f);
            EXPECT_EQ(Live(s, c.first, c.end, c.width), live) << "after frame " << frame;
        }
    }
}

// Spell 104's first beam on frame 23, a frame after its strike was marked: it starts 960 px back along the strike's
// angle and has taken one step of 16000 along it, its speed, width and height slowed by their factors and the factors
// lowered, 35 more alpha; its two trails lie where it now stands and have faded by 20 once.
TEST_F(Character5DollTest, Spell104BeamSweepsInFromBehindItsStrike) {
    system->skipHitStop = 1;
    plat::SeedRand(4);
    CSpell& s = Cast(104, 0, {}, 5);
    for (int f = 1; f <= 23; ++f)
        s.Animate(f);
    ASSERT_EQ(Field(s, 100, 0), 2);
    const int64_t sx = Field(s, 100, 1), sy = Field(s, 100, 2), a = Field(s, 100, 3);
    const double back = static_cast<double>(a + 18000) * 0.0001745329, ahead = static_cast<double>(a) * 0.0001745329;
    const int64_t x = sx + static_cast<int64_t>(std::trunc(std::cos(back) * 96000)) +
                      static_cast<int64_t>(std::trunc(16000 * std::cos(ahead)));
    const int64_t y = sy + static_cast<int64_t>(std::trunc(std::sin(back) * 96000)) +
                      static_cast<int64_t>(std::trunc(16000 * std::sin(ahead)));
    std::vector<int64_t> beam;
    for (int n = 0; n < 12; ++n)
        beam.push_back(Field(s, 200, n));
    EXPECT_EQ(beam, (std::vector<int64_t>{2, x, y, 15200, 94, a, 100, 2760, 1080, 89, 89, 36}));
    for (int t : {4000, 4001}) {
        SCOPED_TRACE(t);
        EXPECT_EQ((std::vector<int64_t>{Field(s, t, 0), Field(s, t, 1), Field(s, t, 2), Field(s, t, 4), Field(s, t, 5),
                                        Field(s, t, 9), Field(s, t, 10)}),
                  (std::vector<int64_t>{2, x, y, 2760, 1080, a, 280}));
    }
    EXPECT_EQ(Live(s, 4000, 5000), 2);
}

// The diving doll of 105 and the first of 106 after their first update on frame 8: one step straight down at 80 px
// (cos 90 degrees truncates to 0), the aim one step along its own direction, both slowed, the doll turned by -3.2
// degrees and faded by 20. 105 starts above the target's centre; 106 starts at a random x whatever the target, its
// aim further left, and only its aim's y follows the target, by the target's base (an enemy and a party target).
TEST_F(Character5DollTest, DivingDollsStartWhereTheirSpellSendsThem) {
    system->skipHitStop = 1;
    enum { kX = 1, kY, kSpeed, kDirection, kAimX, kAimY, kAimSpeed, kFactor, kAimDirection, kAimStep, kAlpha, kFade };
    std::vector<std::vector<int64_t>> seen106;
    for (int target : {12, 2}) {
        SCOPED_TRACE(target);
        for (int id : {105, 106}) {
            SCOPED_TRACE(id);
            plat::SeedRand(9);
            CSpell& s = Cast(id, 0, {}, 5);
            Member(2, 4);
            battle->targetSlot = target;
            spelltest::RandDrawsOn(s, 8);
            ASSERT_EQ(s.particles.Peek(20), 2);
            std::vector<int64_t> r(13);
            for (int k = kX; k <= kFade; ++k)
                r[k] = s.particles.Peek(20 + k);
            const int64_t tcx = s.TargetCenterX(), tcy = s.TargetCenterY(), ty = s.TargetY();
            if (id == 105) {
                EXPECT_EQ(r, (std::vector<int64_t>{0, (tcx - 640) * 100, -27000 + 7999, 7200, 9000 - 320,
                                                   (tcx - 440) * 100 + 8000, (tcy + 120) * 100, 7040, 88, -240, -240,
                                                   880, -20}));
                // Its first drift spark (record 1000, the frame's first draws) after its first step: within 36 px of
                // the moved doll, heading back along its path give or take 20 degrees, at its alpha.
                spelltest::RandWalk w;
                const int64_t x = r[kX] + 3600 - w.Next(7200), y = r[kY] + 3600 - w.Next(7200);
                const int64_t speed = w.Next(2400) + 100, divisor = w.Next(15) + 110;
                const int64_t direction = r[kDirection] + 18000 + 2000 - w.Next(4000);
                const int64_t rotation = w.Next(3599), scale = w.Next(1200) + 240, spin = w.Next(30) + 10;
                const int64_t shrink = w.Next(10) + 106, turn = 240 - w.Next(480);
                const double heading = static_cast<double>(direction) * 0.0001745329;
                std::vector<int64_t> spark(12);
                for (int k = 0; k < 12; ++k)
                    spark[static_cast<size_t>(k)] = s.particles.Peek(1000 * 20 + k);
                EXPECT_EQ(spark,
                          (std::vector<int64_t>{2, x + static_cast<int64_t>(std::trunc(speed * std::cos(heading))),
                                                y + static_cast<int64_t>(std::trunc(speed * std::sin(heading))),
                                                speed * 100 / divisor, divisor, direction + turn, rotation + spin,
                                                scale * 100 / shrink - 3, spin, shrink, turn, 880}));
                continue;
            }
            EXPECT_EQ(
                (std::vector<int64_t>{r[kY], r[kSpeed], r[kDirection], r[kFactor], r[kAimStep], r[kAlpha], r[kFade]}),
                (std::vector<int64_t>{-27000 + 7999, 7200, 9000 - 320, 90, -120, 880, -20}));
            EXPECT_EQ(r[kX] % 100, 0);
            EXPECT_TRUE(r[kX] >= -19200 && r[kX] <= 57600) << r[kX];
            EXPECT_TRUE(r[kAimSpeed] >= 16200 && r[kAimSpeed] <= 21600) << r[kAimSpeed];
            EXPECT_TRUE(r[kAimDirection] >= 1000 - 120 && r[kAimDirection] <= 2000 - 120) << r[kAimDirection];
            // 0..960 px left of the doll, then one step of 180..240 px at 10..20 degrees.
            EXPECT_TRUE(r[kAimX] >= r[kX] - 96000 + 16900 && r[kAimX] <= r[kX] + 23640) << r[kAimX];
            r[kAimY] -= ty * 100;
            EXPECT_TRUE(r[kAimY] >= -34000 + 3125 && r[kAimY] <= -10000 + 8208) << r[kAimY];
            seen106.push_back(r);
        }
    }
    ASSERT_EQ(seen106.size(), 2u);
    EXPECT_EQ(seen106[0], seen106[1]);
}

// What spell 105's doll throws on frame 12 (its age 6), after the first step of each: its fog (record 104), its
// first ring (record 502, the rings of frame 11 before it) at the aim point, and its first stream and splash sparks,
// which take the free spark records in turn after its five drift sparks. The frame's draws: five drift sparks, two
// rings, fifteen stream sparks, eight splash sparks.
TEST_F(Character5DollTest, DivingDollThrowsFogRingsAndSparksByTheirNumbers) {
    system->skipHitStop = 1;
    CSpell& s = Cast(105, 0, {}, 5);
    for (int f = 1; f < 12; ++f)
        s.Animate(f);
    std::vector<int> freeSparks;
    for (int r = 1000; r < 3000 && freeSparks.size() < 28; ++r)
        if (Field(s, r, 0) == 0) freeSparks.push_back(r);
    ASSERT_EQ(freeSparks.size(), 28u);
    ASSERT_EQ(Live(s, 100, 500), 4);
    ASSERT_EQ(Live(s, 500, 1000), 2);
    ASSERT_EQ(Field(s, 104, 0), 0);
    ASSERT_EQ(Field(s, 502, 0), 0);
    spelltest::RandDrawsOn(s, 12, 12);
    const int64_t x = Field(s, 1, 1), y = Field(s, 1, 2), aimX = Field(s, 1, 5), aimY = Field(s, 1, 6);
    const int64_t toAim = CGameSystem::AngleHundredths(static_cast<int>(x), static_cast<int>(y), static_cast<int>(aimX),
                                                       static_cast<int>(aimY));
    const auto read = [&](int record, int fields) {
        std::vector<int64_t> v(static_cast<size_t>(fields));
        for (int k = 0; k < fields; ++k)
            v[static_cast<size_t>(k)] = Field(s, record, k);
        return v;
    };
    // A spark's first step: along its direction in hundredths of a degree, slowed by its divisor, shrunk by its
    // scale divisor less 3 (freed below 10), turned and spun.
    const auto stepped = [](int64_t px, int64_t py, int64_t speed, int64_t divisor, int64_t direction, int64_t rotation,
                            int64_t scale, int64_t spin, int64_t shrink, int64_t turn) {
        const double heading = static_cast<double>(direction) * 0.0001745329;
        const int64_t size = scale * 100 / shrink - 3;
        return std::vector<int64_t>{
            size < 10 ? 0 : 2,
            px + static_cast<int64_t>(std::trunc(static_cast<double>(speed) * std::cos(heading))),
            py + static_cast<int64_t>(std::trunc(static_cast<double>(speed) * std::sin(heading))),
            speed * 100 / divisor,
            divisor,
            direction + turn,
            rotation + spin,
            size,
            spin,
            shrink,
            turn,
            255};
    };
    EXPECT_EQ(read(104, 10), (std::vector<int64_t>{2, x, y, toAim, 1660, 100 + 8 * 8 * 30, 166, 100, 270, -30}));
    spelltest::RandWalk w;
    for (int i = 0; i < 5; ++i)
        w.Each({7200, 7200, 2400, 15, 4000, 3599, 1200, 30, 10, 480});
    const int64_t ringX = aimX + 1200 - w.Next(2400), ringY = aimY + 1200 - w.Next(2400);
    const int64_t ringScale = w.Next(400) + 200;
    w.Each({2400, 2400, 400});
    EXPECT_EQ(read(502, 13),
              (std::vector<int64_t>{2, ringX, ringY, 0, 100, 0, 0, ringScale * 100 / 98 - 3, 0, 98, 0, 435, -15}));
    {
        const int64_t px = x + 1200 - w.Next(2400), py = y + 1200 - w.Next(2400);
        const int64_t speed = w.Next(50000) + 10000, divisor = w.Next(15) + 120, rotation = w.Next(3599);
        const int64_t scale = w.Next(3000) + 10, spin = w.Next(100) + 20, shrink = w.Next(8) + 125;
        EXPECT_EQ(read(freeSparks[5], 12), stepped(px, py, speed, divisor, toAim, rotation, scale, spin, shrink, 0));
    }
    for (int i = 1; i < 15; ++i)
        w.Each({2400, 2400, 50000, 15, 3599, 3000, 100, 8});
    const bool fast = w.Next(3) == 0;
    const int64_t px = aimX + 5000 - w.Next(10000), py = aimY + 5000 - w.Next(10000);
    const int64_t speed = (w.Next(5000) + 100) * (fast ? 3 : 1), divisor = w.Next(15) + 125;
    const int64_t direction = fast ? 2400 - w.Next(4800) - 4500 : w.Next(35999);
    const int64_t rotation = w.Next(3599), scale = w.Next(2000) + 10, spin = w.Next(100) + 20;
    const int64_t shrink = w.Next(8) + 112, turn = 32 - w.Next(64);
    EXPECT_EQ(read(freeSparks[20], 12),
              stepped(px, py, speed, divisor, direction, rotation, scale, spin, shrink, turn));
}

// Spell 107's first red mark and first thread line, both spawned on frame 36 (the frame's first draws: six marks,
// then twelve lines), after their first step. A mark stands still, grows 10 % less 2 each frame and fades; a line
// keeps its place and angle, its scales times their factors.
TEST_F(Character5DollTest, Spell107MarksAndLinesByTheirNumbers) {
    system->skipHitStop = 1;
    CSpell& s = Cast(107, 0, {}, 5);
    spelltest::RandDrawsOn(s, 36);
    spelltest::RandWalk w;
    const int64_t markX = w.Next(1920) * int64_t{100}, markY = w.Next(1080) * int64_t{100};
    const int64_t markDivisor = w.Next(15) + 115, markDirection = 3599 - w.Next(7198);
    const int64_t markRotation = 3599 - w.Next(7198), markScale = w.Next(720) + 30;
    const int64_t markAlpha = w.Next(300) + 300, markFade = -30 - w.Next(6);
    for (int i = 1; i < 6; ++i)
        w.Each({1920, 1080, 15, 7198, 7198, 720, 300, 6});
    const int64_t lineX = (w.Next(1152) + 384) * int64_t{100}, lineY = (w.Next(648) + 216) * int64_t{100};
    const int64_t lineHeight = w.Next(3000) + 1000, lineAngle = w.Next(3599), lineFade = -15 - w.Next(30);
    const int64_t fogHeight = w.Next(1000) + 1000;
    const auto read = [&](int record, int fields) {
        std::vector<int64_t> v(static_cast<size_t>(fields));
        for (int k = 0; k < fields; ++k)
            v[static_cast<size_t>(k)] = Field(s, record, k);
        return v;
    };
    EXPECT_EQ(read(3200, 13), (std::vector<int64_t>{2, markX, markY, 0, markDivisor, markDirection, markRotation,
                                                    markScale * 110 / 100, 0, 108, 0, markAlpha + markFade, markFade}));
    EXPECT_EQ(read(100, 14), (std::vector<int64_t>{2, lineX, lineY, 15000, 100, lineHeight * 95 / 100, 95, lineAngle,
                                                   600 + lineFade, lineFade, 5500, 110, fogHeight * 70 / 100, 70}));
}

TEST_F(Character5DollTest, TheThrownDollLandsOnFrame30WhateverTheTarget) {
    system->skipHitStop = 1;
    for (int target : {12, 14, 16, 1, 3}) {
        SCOPED_TRACE(target);
        CSpell& s = Cast(101, 0, {}, 0);
        Member(1, 4);
        Member(3, 6);
        Enemy(14);
        Enemy(16);
        battle->targetSlot = target;
        for (int f = 1; f <= 29; ++f)
            s.Animate(f);
        EXPECT_EQ(s.particles.Peek(20 + 13), 0);
        s.Animate(30);
        EXPECT_EQ(s.particles.Peek(20 + 13), 1);
    }
}

// The two glow flares of 101's impact frame rise from the band above the target: each draws nine numbers and lands
// in records 7500 and 7501 as that frame's pass leaves it (one step along its heading, slowed and shrunk once).
TEST_F(Character5DollTest, Spell101ImpactFlaresLandInTheirFields) {
    system->skipHitStop = 1;
    CSpell& s = Cast(101, 0, {}, 0);
    const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 30);
    const std::vector<size_t> starts = spelltest::RunStarts(log, {640, 240, 800, 15, 600, 3599, 4000, 4, 20});
    ASSERT_EQ(starts.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const plat::RandDraw* d = &log[starts[static_cast<size_t>(i)]];
        const int64_t x = (s.TargetX() + 320 - int64_t{d[0].result}) * 100;
        const int64_t y = (s.TargetY() - 240 + int64_t{d[1].result}) * 100;
        const int64_t speed = d[2].result + 400, divisor = d[3].result + 110, direction = -600 - int64_t{d[4].result};
        const int64_t scaleDivisor = d[8].result + 120, spin = d[7].result + 20;
        const double a = static_cast<double>(direction) * 0.001745329;
        const std::vector<int64_t> want = {2,
                                           x + static_cast<int64_t>(static_cast<double>(speed) * std::cos(a)),
                                           y + static_cast<int64_t>(static_cast<double>(speed) * std::sin(a)),
                                           speed * 100 / divisor,
                                           divisor,
                                           direction,
                                           d[5].result + spin,
                                           (d[6].result + 100) * 100 / scaleDivisor - 20,
                                           spin,
                                           scaleDivisor};
        for (size_t n = 0; n < want.size(); ++n)
            EXPECT_EQ(s.particles.Peek((7500 + i) * SPELL_PARTICLE_INTS + static_cast<int>(n)), want[n])
                << "field " << n;
    }
}

TEST_F(Character5DollTest, PairedDollsStandOnOppositeSides) {
    system->skipHitStop = 1;
    // Spell 109's pairs: radii 160, 160, 240, 240, 440, 440 px at 180, 360, 150, 330, 120, 300 degrees, every
    // second one mirrored.
    CSpell& s = Cast(109, 0, {}, 0);
    for (int f = 1; f <= 25; ++f)
        s.Animate(f);
    const int radius[] = {16000, 16000, 24000, 24000, 44000, 44000};
    for (int j = 0; j < 6; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(s.particles.Peek(20 * j + 12), j % 2);
        EXPECT_EQ(s.particles.Peek(20 * j + 3), radius[j]); // a radius factor of 100 keeps it
    }
    // The newest, spawned on frame 25 at 300 degrees, has turned once by its orbit speed of 30 degrees.
    EXPECT_EQ(s.particles.Peek(20 * 5 + 5), 30000 + 3000);
    // The oldest, from frame 1, after 25 steps: its orbit speed kept at 92 % a step and added to its angle first, its
    // scale cut by a factor from 85 % rising by 1 a step to 100, its alpha up 40 while its age (1 at its spawn, 2
    // after its first step) is below 24, so on its first 22 steps, and down 40 after.
    int64_t angle = 18000, speed = 3000, scale = 4000, factor = 85;
    for (int k = 0; k < 25; ++k) {
        angle += speed;
        speed = speed * 92 / 100;
        scale = scale * factor / 100;
        if (factor < 100) ++factor;
    }
    const auto doll0 = [&s](int k) { return int64_t{s.particles.Peek(k)}; };
    EXPECT_EQ(std::vector<int64_t>({doll0(0), doll0(5), doll0(6), doll0(7), doll0(8), doll0(9), doll0(11), doll0(13)}),
              std::vector<int64_t>({26, angle, speed, 92, scale, factor, 0, 22 * 40 - 3 * 40}));
    EXPECT_GE(doll0(10), -1200);
    EXPECT_LE(doll0(10), 1200);
}

// The layers of 108, 109 and 110 drawn with one image each, on chosen frames and in draw order: the slot, the offset
// from the target's centre, scale, angle, mirror turn and blend. Stand-ins take the slots after frame 1, so every
// draw names its slot; sparks, streaks and balls use other slots. 108 keeps its own glow rise, icon and flare.
TEST_F(Character5DollTest, FixedLayersAtTheTargetByFrame) {
    system->skipHitStop = 1;
    constexpr int A = plat::kBlendAdd;
    struct Layer {
        int slot, dx, dy;
        double scale, angle;
        int turn, mode, param;
    };
    struct Case {
        int id, frame;
        std::vector<int> slots;
        std::vector<Layer> layers;
    };
    const std::vector<int> target108 = {0, 1, 2, 3, 40, 41, 42};
    const std::vector<int> target109 = {0, 1, 3, 5, 40, 41, 42};
    const Case cases[] = {
        {108,
         25,
         target108,
         {{40, 0, 0, 2.5, 0, 0, A, 180},
          {40, 0, 0, 1.5, 0, 0, A, 180},
          {41, 0, 0, 3.4, 0, 0, A, 75},
          {1, 0, 0, 3.0, 0, 0, A, 50}}},
        {108,
         30,
         target108,
         {{40, 0, 0, 2.5, 0, 0, A, 255},
          {42, 0, 0, 3.0, 0, 0, A, 255},
          {1, 0, 0, 3.0, 0, 0, A, 255},
          {0, 0, 16, 1.0, 0, 0, A, 255},
          {2, 12, 0, 15.0, 0, 0, A, 255},
          {3, 0, 0, 0.8, 0, 0, A, 255},
          {3, 0, 0, 1.2, 0, 0, A, 255}}},
        {108,
         44,
         target108,
         {{40, 0, 0, 2.5, 0, 0, A, 143},
          {42, 0, 0, 4.4, 0, 0, A, 0},
          {1, 0, 0, 3.0, 0, 0, A, 160},
          {0, 0, 16, 1.14, 0, 0, A, 90},
          {2, 12, 0, 15.0, 0, 0, A, 180},
          {3, 0, 0, 0.8, 0, 0, A, 160},
          {3, 0, 0, 1.2, 0, 0, A, 160}}},
        {109,
         20,
         target109,
         {{40, 0, 0, 5.0, 0, 0, A, 120},
          {40, 0, 0, 1.0, 0, 0, A, 120},
          {41, 0, 0, 6.7, 0, 0, A, 150},
          {1, 0, 0, 3.0, 0, 0, A, 60},
          {1, 0, 0, 6.0, 0, 0, A, 60}}},
        {109,
         30,
         target109,
         {{40, 0, 0, 2.5, 0, 0, A, 255},
          {42, 0, 0, 3.0, 0, 0, A, 255},
          {1, 0, 0, 3.0, 0, 0, A, 255},
          {1, 0, 0, 6.0, 0, 0, A, 255},
          {1, 0, 0, 6.0, 0, 0, A, 255},
          {0, 0, 16, 2.0, 0, 0, A, 255},
          {5, 0, 0, 2.66, 0, 0, A, 255},
          {3, 0, 0, 0.8, 0, 0, A, 255},
          {3, 0, 0, 1.2, 0, 0, A, 255},
          {3, 0, 0, 2.2, 0, 0, A, 255}}},
        {109,
         40,
         target109,
         {{40, 0, 0, 2.5, 0, 0, A, 175},
          {42, 0, 0, 4.0, 0, 0, A, 0},
          {1, 0, 0, 3.0, 0, 0, A, 200},
          {1, 0, 0, 6.0, 0, 0, A, 200},
          {1, 0, 0, 6.0, 0, 0, A, 200},
          {0, 0, 16, 2.1, 0, 0, A, 180},
          {5, 0, 0, 2.66, 0, 0, A, 230},
          {3, 0, 0, 0.8, 0, 0, A, 200},
          {3, 0, 0, 1.2, 0, 0, A, 200},
          {3, 0, 0, 2.2, 0, 0, A, 200}}},
        {110,
         20,
         {40, 41, 42},
         {{40, 0, 0, 5.0, 0, 0, A, 120}, {40, 0, 0, 1.0, 0, 0, A, 120}, {41, 0, 0, 6.7, 0, 0, A, 150}}},
        {110, 30, {40, 41, 42}, {{40, 0, 0, 2.5, 0, 0, A, 255}, {42, 0, 0, 3.0, 0, 0, A, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Cast(c.id, 0, {}, 5);
        for (int f = 1; f < c.frame; ++f)
            s.Animate(f);
        std::vector<std::unique_ptr<spelltest::StandInImage>> standIns;
        std::map<int, int> slotOf;
        for (int slot : c.slots) {
            standIns.push_back(std::make_unique<spelltest::StandInImage>(s, slot));
            slotOf[s.images[slot]] = slot;
        }
        const int tx = s.TargetCenterX(), ty = s.TargetCenterY();
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(c.frame);
        plat::EnableDrawLog(false);
        std::vector<std::pair<plat::DrawLogEntry, int>> seen;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (slotOf.contains(e.image)) seen.emplace_back(e, slotOf[e.image]);
        plat::ClearDrawLog();
        ASSERT_EQ(seen.size(), c.layers.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& [e, slot] = seen[i];
            const Layer& want = c.layers[i];
            ASSERT_EQ(e.op, "DrawRotaGraph");
            EXPECT_EQ(slot, want.slot);
            EXPECT_EQ(e.ints, (std::vector<int>{tx + want.dx, ty + want.dy, 1, want.turn}));
            EXPECT_NEAR(e.reals[0], want.scale, 1e-9);
            EXPECT_NEAR(e.reals[1], want.angle, 1e-9);
            EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(want.mode, want.param));
            EXPECT_EQ(std::tuple(e.r, e.g, e.b), std::tuple(255, 255, 255));
        }
    }
}

// The thrown doll's explosion at the target, c frames after the impact (frame 30 + c): the fog at 400 - 20 c, then
// for spell 102 alone its ball 60 px higher at 500 - 20 c and its widening flat ring at 480 - 40 c, then the three
// rings at 400 - 12 c (the ring is still drawn once its blend is 0). Stand-ins of 100 x 100 pixels: a draw's half
// extent is 50 times its scales.
TEST_F(Character5DollTest, Spell102AddsABallAndAWideningRingToTheExplosion) {
    system->skipHitStop = 1;
    struct Layer {
        int slot, dy, param;
        spelltest::HalfExtent half;
    };
    const std::vector<Layer> rings = {{3, 0, 255, {50, 25}}, {3, 0, 255, {100, 50}}, {3, 0, 255, {200, 100}}};
    const struct {
        int id, frame;
        std::vector<Layer> layers;
    } cases[] = {
        {101, 40, {{2, 0, 200, {100, 50}}}},
        {102, 40, {{2, 0, 200, {100, 50}}, {4, -60, 255, {200, 200}}, {5, 0, 80, {950, 316}}}},
        {102, 41, {{2, 0, 180, {100, 50}}, {4, -60, 255, {200, 200}}, {5, 0, 40, {1025, 341}}}},
        {101, 45, {{2, 0, 100, {100, 50}}, {3, 0, 220, {50, 25}}, {3, 0, 220, {100, 50}}, {3, 0, 220, {200, 100}}}},
        {102, 45, {{2, 0, 100, {100, 50}}, {4, -60, 200, {200, 200}}, {5, 0, 0, {1325, 441}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Cast(c.id, 0, {}, 5);
        for (int f = 1; f < c.frame; ++f)
            s.Animate(f);
        std::vector<std::unique_ptr<spelltest::StandInImage>> standIns;
        std::map<int, int> slotOf;
        for (int slot : {2, 3, 4, 5}) {
            standIns.push_back(std::make_unique<spelltest::StandInImage>(s, slot, 100, 100));
            slotOf[s.images[slot]] = slot;
        }
        std::vector<Layer> want = c.layers;
        if (c.frame < 45) want.insert(want.end(), rings.begin(), rings.end());
        if (c.id == 102 && c.frame == 45)
            for (Layer ring : rings) {
                ring.param = 220;
                want.push_back(ring);
            }
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(c.frame);
        plat::EnableDrawLog(false);
        std::vector<std::pair<plat::DrawLogEntry, int>> seen;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (slotOf.contains(e.image)) seen.emplace_back(e, slotOf[e.image]);
        plat::ClearDrawLog();
        ASSERT_EQ(seen.size(), want.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& [e, slot] = seen[i];
            ASSERT_GE(e.ints.size(), 8u);
            const int x = (e.ints[0] + e.ints[2] + e.ints[4] + e.ints[6]) / 4;
            const int y = (e.ints[1] + e.ints[3] + e.ints[5] + e.ints[7]) / 4;
            EXPECT_EQ(slot, want[i].slot);
            EXPECT_EQ(x, s.TargetX());
            EXPECT_NEAR(y, s.TargetY() + want[i].dy, 1); // a flat quad's corners truncate downwards
            EXPECT_EQ(spelltest::HalfExtentOf(e), want[i].half);
            EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(int{plat::kBlendAdd}, want[i].param));
        }
    }
}

// Spell 103 frame by frame, in draw order: the magic circle at (screen centre, 432), additive at 25 f below frame 10
// and 650 - 15 f from there, easing out to 1.0 over 20 frames plus 0.01 a frame and turned 12 degrees a frame; the
// halos at 1.5, 0.75 and 0.33 plus 0.01 a frame in its blend; each spark live before the frame, its halo, core and
// star at 1/1500, 1/500 and 1/1000 of its scale; each wave (as it stands once the dolls have spawned theirs: from
// frame 61 no doll is left to spawn one), its two rings at 1/960 and 1/1000 of its size, turned flat, white, in its
// alpha; and the white pulse every 8 frames from 16 to 47.
TEST_F(Character5DollTest, Spell103CircleSparksWavesAndFlashByFrame) {
    system->skipHitStop = 1;
    constexpr int A = plat::kBlendAdd, kSize = 300;
    const auto p = spelltest::ClampedParam;
    const auto easeOut = [](double target, int duration, double e, int t) {
        return t <= 0 ? 0.0 : target - target / std::pow(duration, e) * std::pow(std::max(duration - t, 0), e);
    };
    struct Rota {
        int slot, param, x, y;
        double scale, radians;
    };
    for (int f : {5, 10, 16, 20, 23, 27, 43, 48, 50, 61, 62}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = Cast(103, 0, {}, 5);
        s.Animate(1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        for (int g = 2; g < f; ++g)
            s.Animate(g);
        const int circle = p(f < 10 ? 25 * f : 650 - 15 * f);
        std::vector<Rota> rotas = {{0, circle, 960, 432, 0.01 * f + easeOut(1.0, 20, 2.0, f), f * 12 * 0.01745329}};
        for (double k : {1.5, 0.75, 0.33})
            rotas.push_back({1, circle, 960, 432, 0.01 * f + k, 0});
        for (int r = 8000; r < 10000; ++r) {
            if (Field(s, r, 0) <= 0) continue;
            const int x = Field(s, r, 1) / 100, y = Field(s, r, 2) / 100;
            const double scale = Field(s, r, 7), turn = Field(s, r, 6) * 0.001745329;
            rotas.push_back({20, 255, x, y, scale / 1500, 0});
            rotas.push_back({21, 255, x, y, scale / 500, turn});
            rotas.push_back({22, 255, x, y, scale / 1000, turn});
        }
        const int flash = f >= 16 && f <= 47 ? 60 - ((f - 16) % 8) * 8 : -1;
        std::vector<int> waves;
        for (int r = 7000; f >= 61 && r < 8000; ++r)
            if (Field(s, r, 0) > 0) waves.push_back(r);
        std::vector<std::tuple<int, int, int, int, int, int>> waveBefore; // x, y, angle, width, height, alpha
        for (int r : waves)
            waveBefore.emplace_back(Field(s, r, 1), Field(s, r, 2), Field(s, r, 3), Field(s, r, 8), Field(s, r, 10),
                                    Field(s, r, 12));
        plat::SetDrawBright(10, 10, 10);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        s.Animate(f);
        plat::EnableDrawLog(false);
        plat::SetDrawBright(255, 255, 255);
        std::vector<std::pair<int, plat::DrawLogEntry>> rotaSeen, waveSeen;
        int flashSeen = -1;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
            const int slot = spelltest::SlotOf(s, e.image);
            if (slot == 0 || slot == 1 || (slot >= 20 && slot <= 22)) rotaSeen.emplace_back(slot, e);
            if (slot == 30 || slot == 31) waveSeen.emplace_back(slot, e);
            if (e.op == "DrawBox" && e.ints.size() >= 5 && e.ints[2] == 1920 && e.blendMode == A &&
                e.ints[4] == 0xFFFFFF)
                flashSeen = e.blendParam;
        }
        plat::ClearDrawLog();
        EXPECT_EQ(flashSeen, flash);
        ASSERT_EQ(rotaSeen.size(), rotas.size());
        for (size_t i = 0; i < rotas.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "draw " << i);
            const auto& [slot, e] = rotaSeen[i];
            const Rota& want = rotas[i];
            EXPECT_EQ(slot, want.slot);
            ASSERT_EQ(e.op, "DrawRotaGraph");
            EXPECT_EQ(e.ints, (std::vector<int>{want.x, want.y, 1, 0}));
            EXPECT_NEAR(e.reals[0], want.scale, 1e-9);
            EXPECT_NEAR(e.reals[1], want.radians, 1e-5);
            EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(A, want.param));
        }
        if (f >= 61) {
            EXPECT_FALSE(waves.empty());
        }
        if (f < 61) continue;
        ASSERT_EQ(waveSeen.size(), 2 * waves.size());
        for (size_t i = 0; i < waveSeen.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "wave draw " << i);
            const auto& [slot, e] = waveSeen[i];
            const auto& [x, y, angle, width, height, alpha] = waveBefore[i / 2];
            const double divisor = i % 2 == 0 ? 960 : 1000;
            EXPECT_EQ(slot, i % 2 == 0 ? 31 : 30);
            spelltest::ExpectCorners(
                e, {double(x / 100), double(y / 100), width / divisor, height / divisor, angle * 0.0001745329, true},
                kSize, kSize);
            EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(A, p(alpha)));
            EXPECT_EQ(std::tuple(e.r, e.g, e.b), std::tuple(255, 255, 255));
        }
    }
}

// Spell 103's dolls by their numbers. On frame 8 the first is spawned at the circle's centre (radius, its factor,
// angle, its step, scale, rotation, its step, in that order); on frame 19 the two live ones are read as they stand
// before it. Each live doll, newest first, is drawn at its point (alpha blended at its alpha, its halo additive at
// the halo alpha, both at 1/1000 of its scale), with its ring at the centre (additive 170, easing in from age 6);
// then, after its step, it sheds 8 sparks about that point, sized by its new scale, on frames with f mod 3 = 1 one
// wave of kind A, and two of kind B widening with its new age, the waves seen after their first update. The sparks
// live before the frame take their step: their speed and size each slowed by their divisor, the size less 3.
TEST_F(Character5DollTest, Spell103DollsShedSparksAndWavesByTheirNumbers) {
    system->skipHitStop = 1;
    using Record = std::vector<int64_t>;
    struct Case {
        const char* what;
        int frame;
        bool spawns, waveA;
    };
    const Case cases[] = {{"frame 8: the first doll spawned, two waves B", 8, true, false},
                          {"frame 19: two dolls, a wave A first", 19, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = Cast(103, 0, {}, 5);
        s.Animate(1);
        spelltest::StandInEverySlot(s, 300, 300);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        const auto read = [&](int r, int fields) {
            Record v(static_cast<size_t>(fields));
            for (int field = 0; field < fields; ++field)
                v[static_cast<size_t>(field)] = Field(s, r, field);
            return v;
        };
        std::vector<std::pair<int, Record>> dolls, oldSparks;
        for (int r = 99; r >= 1; --r)
            if (Field(s, r, 0) > 0) dolls.emplace_back(r, read(r, 14));
        for (int r = 8000; r < 10000; ++r)
            if (Field(s, r, 0) > 0) oldSparks.emplace_back(r, read(r, 11));
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        spelltest::RandDrawsOn(s, c.frame, c.frame);
        plat::EnableDrawLog(false);
        spelltest::RandWalk w;
        if (c.spawns) {
            Record doll = {1, 96000, 43200, 0, 0, 0, 0, 0, 0, 0, 0, 30, 20, 400};
            const struct {
                size_t field;
                int bound, base;
            } drawn[] = {{3, 600, 1800}, {4, 2, 118},   {5, 35999, 0}, {6, 640, 640},
                         {7, 200, 100},  {9, 35999, 0}, {10, 800, 640}};
            for (const auto& d : drawn)
                doll[d.field] = d.base + w.Next(d.bound);
            doll[8] = doll[4];
            dolls.emplace_back(1, doll);
        }
        ASSERT_EQ(dolls.size(), c.spawns ? 1u : 2u);
        std::vector<plat::DrawLogEntry> dollDraws;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
            const int slot = spelltest::SlotOf(s, e.image);
            if (slot >= 10 && slot <= 12) dollDraws.push_back(e);
        }
        plat::ClearDrawLog();
        ASSERT_EQ(dollDraws.size(), 3 * dolls.size());
        std::vector<int> sparks, waves;
        for (int r = 8000; r < 10000; ++r)
            if (Field(s, r, 0) == 1) sparks.push_back(r);
        for (int r = 7000; r < 8000; ++r)
            if (Field(s, r, 0) == 2) waves.push_back(r);
        ASSERT_EQ(sparks.size(), 8 * dolls.size());
        ASSERT_EQ(waves.size(), (c.waveA ? 3 : 2) * dolls.size());
        size_t nextSpark = 0, nextWave = 0;
        for (size_t i = 0; i < dolls.size(); ++i) {
            const auto& [record, doll] = dolls[i];
            SCOPED_TRACE(testing::Message() << "doll " << record);
            const double a = static_cast<double>(doll[5]) * 0.0001745329;
            const int64_t px = static_cast<int64_t>(static_cast<double>(doll[3]) * std::cos(a)) + doll[1];
            const int64_t py = static_cast<int64_t>(static_cast<double>(doll[3]) * std::sin(a)) + doll[2];
            const double turn = static_cast<double>(doll[9]) * 0.0001745329;
            const double ring = doll[0] - 6 <= 0 ? 0.0 : 12.0 / 400 * std::pow(std::min<int64_t>(doll[0] - 6, 20), 2);
            const struct {
                int x, y, blendMode, blendParam;
                double scale;
            } looks[] = {{static_cast<int>(px / 100), static_cast<int>(py / 100), plat::kBlendAlpha,
                          static_cast<int>(std::clamp<int64_t>(doll[11], 0, 255)), static_cast<double>(doll[7]) / 1000},
                         {static_cast<int>(px / 100), static_cast<int>(py / 100), plat::kBlendAdd,
                          static_cast<int>(std::clamp<int64_t>(doll[13], 0, 255)), static_cast<double>(doll[7]) / 1000},
                         {960, 432, plat::kBlendAdd, 170, ring}};
            for (size_t k = 0; k < 3; ++k) {
                SCOPED_TRACE(testing::Message() << "draw " << k);
                const plat::DrawLogEntry& e = dollDraws[3 * i + k];
                EXPECT_EQ(spelltest::SlotOf(s, e.image), 10 + static_cast<int>(k));
                ASSERT_EQ(e.op, "DrawRotaGraph");
                EXPECT_EQ(e.ints, (std::vector<int>{looks[k].x, looks[k].y, 1, 0}));
                EXPECT_NEAR(e.reals[0], looks[k].scale, 1e-9);
                EXPECT_NEAR(e.reals[1], turn, 1e-9);
                EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(looks[k].blendMode, looks[k].blendParam));
            }
            const Record stepped = {doll[0] + 1, doll[1],
                                    doll[2],     doll[3] * doll[4] / 100,
                                    doll[4],     doll[5] + doll[6],
                                    doll[6],     doll[7] * doll[8] / 100,
                                    doll[8],     doll[9] + doll[10],
                                    doll[10],    doll[11] + doll[12],
                                    doll[12],    doll[13] - doll[12]};
            for (int field = 0; field < 14; ++field)
                EXPECT_EQ(Field(s, record, field), stepped[static_cast<size_t>(field)]) << "doll field " << field;
            const int64_t scale = stepped[7], age = stepped[0];
            for (int n = 0; n < 8; ++n) {
                const int r = sparks[nextSpark++];
                SCOPED_TRACE(testing::Message() << "spark " << r);
                const int64_t x = px + 2400 - w.Next(4800), y = py + 2400 - w.Next(4800);
                const int64_t speed = w.Next(4500) + 500, divisor = w.Next(15) + 115, direction = w.Next(3599);
                const int64_t rotation = w.Next(3599);
                const int64_t size = scale / 8 + w.Next(static_cast<int>(scale / 8 + 500));
                const int64_t rotationStep = w.Next(100) + 20, sizeDivisor = w.Next(8) + 112, bend = 20 - w.Next(40);
                const Record want = {1,           x,   y, speed, divisor, direction, rotation, size, rotationStep,
                                     sizeDivisor, bend};
                for (int field = 0; field < static_cast<int>(want.size()); ++field)
                    EXPECT_EQ(Field(s, r, field), want[static_cast<size_t>(field)]) << "field " << field;
            }
            for (int n = 0; n < (c.waveA ? 3 : 2); ++n) {
                const int r = waves[nextWave++];
                SCOPED_TRACE(testing::Message() << "wave " << r);
                const bool kindA = c.waveA && n == 0;
                int64_t x = px, y = py, angle = 0, spin = 0, spinFactor = 0, width = 0, widthFactor = 0, height = 0;
                int64_t heightFactor = 0, alpha = 0, fade = 0;
                if (kindA) {
                    angle = w.Next(35999);
                    spin = 8000 - w.Next(16000) + 1200;
                    spinFactor = 90 - w.Next(5);
                    width = w.Next(2000) + 400;
                    widthFactor = 12 - w.Next(24) + 100;
                    height = w.Next(2000) + 200;
                    heightFactor = 5 - w.Next(10) + 100;
                    alpha = 400;
                    fade = w.Next(20) + 60;
                } else {
                    y += 10000 - w.Next(20000);
                    angle = w.Next(35999);
                    spin = int64_t{w.Next(20)} * 1000;
                    spinFactor = 92 - w.Next(4);
                    width = 15 * age + 50 + w.Next(static_cast<int>(40 * age));
                    widthFactor = heightFactor = 5 - w.Next(10) + 101;
                    height = width / 3;
                    alpha = 500;
                    fade = w.Next(20) + 80;
                }
                const Record want = {2,
                                     x,
                                     y,
                                     angle + spin,
                                     spin * spinFactor / 100,
                                     spinFactor,
                                     0,
                                     0,
                                     width * widthFactor / 100,
                                     widthFactor,
                                     height * heightFactor / 100,
                                     heightFactor,
                                     alpha - fade,
                                     fade};
                for (int field = 0; field < static_cast<int>(want.size()); ++field)
                    EXPECT_EQ(Field(s, r, field), want[static_cast<size_t>(field)]) << "field " << field;
            }
        }
        w.ExpectEnd();
        EXPECT_EQ(oldSparks.empty(), c.spawns);
        for (const auto& [r, v] : oldSparks) {
            const int64_t size = v[7] * 100 / v[9] - 3;
            if (size < 10) continue; // freed, and perhaps taken again by a new spark
            SCOPED_TRACE(testing::Message() << "old spark " << r);
            const double d = static_cast<double>(v[5]) * 0.001745329;
            const Record want = {v[0] + 1,
                                 v[1] + static_cast<int64_t>(static_cast<double>(v[3]) * std::cos(d)),
                                 v[2] + static_cast<int64_t>(static_cast<double>(v[3]) * std::sin(d)),
                                 v[3] * 100 / v[4],
                                 v[4],
                                 v[5] + v[10],
                                 v[6] + v[8],
                                 size,
                                 v[8],
                                 v[9],
                                 v[10]};
            for (int field = 0; field < static_cast<int>(want.size()); ++field)
                EXPECT_EQ(Field(s, r, field), want[static_cast<size_t>(field)]) << "field " << field;
        }
    }
}

// Spell 110's first thin streak and first ball, spawned on frame 1 and updated once: the streak from below the bottom
// edge within 250 px of the target's centre, 20 px up, longer by its factor, thinner (x 100 / 105 - 4), 5 alpha less;
// the ball within 120 px across and 200 px up or down of the centre, risen once, its rise and scale slowed by 10 %.
TEST_F(Character5DollTest, Spell110FirstStreakAndBallLandInTheirFields) {
    system->skipHitStop = 1;
    CSpell& s = Cast(110, 0, {}, 5);
    const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 1);
    const spelltest::Bounds streakBounds = {500, 360, 240, 200, 15}, ballBounds = {240, 400, 1600, 300};
    const std::vector<size_t> streaks = spelltest::RunStarts(log, streakBounds);
    const std::vector<size_t> balls = spelltest::RunStarts(log, ballBounds);
    ASSERT_EQ(streaks.size(), 1u);
    ASSERT_EQ(balls.size(), 1u);
    const int64_t tcx = s.TargetCenterX(), tcy = s.TargetCenterY();
    const plat::RandDraw* d = &log[streaks.front()];
    const int64_t growth = d[4].result + 115;
    std::vector<int64_t> streak, ball;
    for (int n = 0; n < 8; ++n)
        streak.push_back(Field(s, 100, n, 10));
    EXPECT_EQ(streak, (std::vector<int64_t>{2, (tcx + d[0].result - 250) * 100, 118800 - 2000, -2000,
                                            (d[1].result + 120) * growth / 100, (d[2].result + 120) * 100 / 105 - 4,
                                            d[3].result + 100 - 5, growth}));
    d = &log[balls.front()];
    const int64_t rise = -800 - int64_t{d[2].result};
    for (int n = 0; n < 5; ++n)
        ball.push_back(Field(s, 200, n, 10));
    EXPECT_EQ(ball, (std::vector<int64_t>{2, (tcx + d[0].result - 120) * 100, (tcy - d[1].result + 200) * 100 + rise,
                                          rise * 100 / 110, (d[3].result + 100) * 100 / 110}));
}

// Spell 110's diving doll: its image 40 px left of its glows, turned (age - 36) degrees; the glows at 1.0 and
// 0.25, additive at the doll's alpha; then the broad glow under the target and the white flash by frame.
TEST_F(Character5DollTest, DivingDollGroundGlowAndFlashOf110) {
    system->skipHitStop = 1;
    CSpell& s = Cast(110, 0, {}, 5);
    s.Animate(1);
    spelltest::StandInImage doll(s, 20), glow(s, 21), ground(s, 32, 16, 16);
    plat::ClearDrawLog();
    plat::EnableDrawLog(true);
    s.Animate(2);
    plat::EnableDrawLog(false);
    std::vector<plat::DrawLogEntry> dolls, glows;
    for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
        if (e.image == s.images[20]) dolls.push_back(e);
        if (e.image == s.images[21]) glows.push_back(e);
    }
    ASSERT_EQ(dolls.size(), 1u);
    ASSERT_EQ(glows.size(), 2u);
    EXPECT_NEAR(dolls[0].reals[0], 1.0, 1e-9);
    EXPECT_NEAR(dolls[0].reals[1], (2 - 36) * 0.01745329, 1e-9);
    EXPECT_EQ(std::pair(dolls[0].blendMode, dolls[0].blendParam), std::pair(plat::kBlendAlpha, 255));
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(glows[i].ints[0], dolls[0].ints[0] + 40);
        EXPECT_EQ(glows[i].ints[1], dolls[0].ints[1]);
        EXPECT_NEAR(glows[i].reals[0], i == 0 ? 1.0 : 0.25, 1e-9);
        EXPECT_NEAR(glows[i].reals[1], -0.43633225, 1e-9);
        EXPECT_EQ(std::pair(glows[i].blendMode, glows[i].blendParam), std::pair(plat::kBlendAdd, 255));
    }
    // Ground glow (a two-scale draw of slot 32 at the target's foot) and flash parameters by frame.
    struct Row {
        int frame, groundParam, flash; // -1: not drawn
    };
    const Row rows[] = {{5, 250, -1}, {6, 247, -1}, {29, 63, -1}, {30, 55, 60},
                        {35, 15, 20}, {36, -1, 12}, {37, -1, 4},  {38, -1, -1}};
    int f = 2;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.frame);
        while (f < r.frame - 1)
            s.Animate(++f);
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(++f);
        plat::EnableDrawLog(false);
        int groundParam = -1, flash = -1;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
            if (e.op == "DrawModiGraph" && e.image == s.images[32]) groundParam = e.blendParam;
            if (e.op == "DrawBox" && e.ints.size() >= 4 && e.ints[2] == 1920 && e.blendMode == plat::kBlendAdd)
                flash = e.blendParam;
        }
        plat::ClearDrawLog();
        EXPECT_EQ(groundParam, r.groundParam);
        EXPECT_EQ(flash, r.flash);
    }
}

TEST_F(Character5DollTest, AQueuedFollowUpPlaysItsOwnAnimationInTheBattle) {
    system->skipHitStop = 1;
    system->autoAdvanceBattle = 0;
    system->battleSpeedUp = 0;
    const struct {
        int spellId, hit, end;
        std::vector<int> rolls; // the follow-up rule's draws for 105, 106 and 107
    } cases[] = {{105, 28, 64, {0, 99, 99}}, {106, 36, 74, {99, 0, 99}}, {107, 38, 66, {99, 99, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spellId);
        Cast(110, 0, {2302, 105, 2303, 106, 2304, 107}, 0);
        battle->currentSpell.reset();
        for (auto& action : battle->actionQueue)
            action = {};
        Buff(0, 302).value = 1;
        Buff(0, 302).turns = 3;
        const std::vector<int> draws = SeedWhere({99, 99, 99}, [&](const std::vector<int>& d) {
            return (d[0] < 20) == (c.rolls[0] < 20) && (d[1] < 15) == (c.rolls[1] < 15) &&
                   (d[2] < 10) == (c.rolls[2] < 10);
        });
        ASSERT_EQ(draws.size(), 3u);
        battle->QueueFollowUp(0);
        ASSERT_EQ(battle->actionQueue[0].spellId, c.spellId);
        ASSERT_EQ(battle->UpdateWait(), CBattle::WAIT_ACTION_STARTED);
        ASSERT_EQ(battle->state, BATTLE_ACTION);
        ASSERT_NE(battle->currentSpell, nullptr);
        EXPECT_EQ(battle->currentSpell->spellId, c.spellId);
        // Frame by frame as the main loop runs it: the spell's own impact and end frames.
        int impactAt = 0, doneAt = 0;
        for (int f = 1; f <= c.end + 5 && battle->state == BATTLE_ACTION; ++f) {
            ++system->frameCounter;
            battle->Update();
            if (!impactAt && battle->animateResult >= ANIMATE_IMPACT) impactAt = f;
            if (!doneAt && battle->animateResult == ANIMATE_DONE) doneAt = f;
        }
        EXPECT_EQ(impactAt, c.hit);
        EXPECT_EQ(doneAt, c.end);
        EXPECT_EQ(battle->currentSpell->hitFrame, c.hit);
        EXPECT_EQ(battle->currentSpell->endFrame, c.end);
    }
}

// One spark record planted at the end of each spell's spark range on frame 2, away from everything else, and seen
// through that frame: its halo and its two cores, and its step, by the look of the spell that draws it. The thrown
// doll's sparks: halo at half alpha and 1/2000, directions in tenths, shrinking by 2 down to 5; the circle's of 103,
// 104 and 107: all three additive 255 at 1/1500, 1/500 and 1/1000, tenths, less 3 down to 10; the diving dolls' of
// 105 and 106: halo at the full alpha and 1/1600, hundredths, less 3; the white sparks of 109 and 110: halo at half
// alpha and 1/1600, hundredths, less 3.
TEST_F(Character5DollTest, EachSpellDrawsAndStepsItsSparksByItsOwnLook) {
    system->skipHitStop = 1;
    constexpr int A = plat::kBlendAdd, kSize = 200;
    constexpr int64_t kX = 12345, kY = 7788, kSpeed = 1000, kDivisor = 125, kDirection = 4500, kRotation = 900;
    constexpr int64_t kScale = 3200, kSpin = 11, kShrink = 110, kTurn = 7, kAlpha = 200;
    struct Look {
        int slots[3], params[3];
        double scaleDivisors[3];
        double radiansPerUnit;
        int64_t less;
    };
    const Look thrown{{10, 11, 12}, {100, 200, 200}, {2000, 1000, 1000}, 0.001745329, 2};
    const Look circle{{20, 21, 22}, {255, 255, 255}, {1500, 500, 1000}, 0.001745329, 3};
    const Look diving{{10, 11, 12}, {200, 200, 200}, {1600, 1000, 1000}, 0.0001745329, 3};
    const Look white{{10, 11, 12}, {100, 200, 200}, {1600, 1000, 1000}, 0.0001745329, 3};
    const struct {
        int id, record;
        const Look& look;
    } cases[] = {{101, 9999, thrown}, {102, 9999, thrown}, {103, 9999, circle},
                 {104, 9999, circle}, {107, 9999, circle}, {105, 2999, diving},
                 {106, 2999, diving}, {109, 9999, white},  {110, 9999, white}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id);
        CSpell& s = Cast(c.id, 0, {}, 5);
        s.Animate(1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        ASSERT_EQ(Field(s, c.record, 0), 0);
        SpellInt* r = s.particles.Record(c.record);
        const int64_t planted[] = {1,         kX,     kY,    kSpeed,  kDivisor, kDirection,
                                   kRotation, kScale, kSpin, kShrink, kTurn,    kAlpha};
        for (int k = 0; k < 12; ++k)
            r[k] = planted[k];
        std::vector<spelltest::LayerDraw> mine;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, 2))
            if (d.e.ints.size() >= 2 && d.e.ints[0] == kX / 100 && d.e.ints[1] == kY / 100) mine.push_back(d);
        ASSERT_EQ(mine.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "draw " << i);
            spelltest::ExpectLayerDraw(mine[i],
                                       {c.look.slots[i], false, A, c.look.params[i], spelltest::kRotated, kX / 100.0,
                                        kY / 100.0, kScale / c.look.scaleDivisors[i], 0,
                                        i == 0 ? 0.0 : kRotation * 0.001745329},
                                       kSize, kSize);
        }
        const double heading = static_cast<double>(kDirection) * c.look.radiansPerUnit;
        std::vector<int64_t> after(12);
        for (int k = 0; k < 12; ++k)
            after[static_cast<size_t>(k)] = Field(s, c.record, k);
        EXPECT_EQ(after, (std::vector<int64_t>{2, kX + static_cast<int64_t>(std::trunc(kSpeed * std::cos(heading))),
                                               kY + static_cast<int64_t>(std::trunc(kSpeed * std::sin(heading))),
                                               kSpeed * 100 / kDivisor, kDivisor, kDirection + kTurn, kRotation + kSpin,
                                               kScale * 100 / kShrink - c.look.less, kSpin, kShrink, kTurn, kAlpha}));
    }
}

// The turning magic circle at (960, 432) of 103, 104 and 107 and its three halos: the circle additive 25 f, then its
// spell's base less 15 f; the halos in the blend then set, which in 104 is that of its two extra circles (25 f, then
// 380 - 8 f).
TEST_F(Character5DollTest, TheTurningCircleFadesByItsSpell) {
    system->skipHitStop = 1;
    constexpr int A = plat::kBlendAdd, kSize = 200;
    const auto p = spelltest::ClampedParam;
    const auto easeOut = [](double target, int duration, double e, int t) {
        return t <= 0 ? 0.0 : target - target / std::pow(duration, e) * std::pow(std::max(duration - t, 0), e);
    };
    const struct {
        int id;
        int64_t base, haloBase, haloFall;
    } cases[] = {{103, 650, 650, 15}, {104, 950, 380, 8}, {107, 650, 650, 15}};
    for (const auto& c : cases)
        for (int f : {5, 16, 30, 40}) {
            SCOPED_TRACE(testing::Message() << "spell " << c.id << " frame " << f);
            CSpell& s = Cast(c.id, 0, {}, 5);
            s.Animate(1);
            spelltest::StandInEverySlot(s, kSize, kSize);
            for (int g = 2; g < f; ++g)
                s.Animate(g);
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                if (d.slot == 0 || d.slot == 1) got.push_back(d);
            ASSERT_GE(got.size(), 4u);
            const int halo = p(f < 10 ? 25 * f : c.haloBase - c.haloFall * f);
            const std::vector<spelltest::LayerRow> want = {
                {0, false, A, p(f < 10 ? 25 * f : c.base - 15 * f), spelltest::kRotated, 960, 432,
                 0.01 * f + easeOut(1.0, 20, 2.0, f), 0, f * 12 * 0.01745329},
                {1, false, A, halo, spelltest::kRotated, 960, 432, 0.01 * f + 1.5, 0, 0},
                {1, false, A, halo, spelltest::kRotated, 960, 432, 0.01 * f + 0.75, 0, 0},
                {1, false, A, halo, spelltest::kRotated, 960, 432, 0.01 * f + 0.33, 0, 0}};
            for (size_t i = 0; i < want.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "draw " << i);
                spelltest::ExpectLayerDraw(got[i], want[i], kSize, kSize);
            }
        }
}

// A diving doll's speed each frame of its life: times 90 % while its new age is below 24, then times its spell's
// late percent (105 and 106: 107; 110: 102); its direction turns by -3.2 degrees a frame all along.
TEST_F(Character5DollTest, DivingDollsSpeedUpLateByTheirSpell) {
    system->skipHitStop = 1;
    constexpr int kSpeed = 3, kDirection = 4;
    const struct {
        int id, record, spawn;
        int64_t late;
    } cases[] = {{105, 1, 8, 107}, {106, 1, 8, 107}, {110, 7900, 1, 102}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id);
        CSpell& s = Cast(c.id, 0, {}, 5);
        for (int f = 1; f <= c.spawn; ++f)
            s.Animate(f);
        int slow = 0, fast = 0;
        for (int f = c.spawn + 1; f <= c.spawn + 36; ++f) {
            const int64_t age = Field(s, c.record, 0), speed = Field(s, c.record, kSpeed);
            const int64_t direction = Field(s, c.record, kDirection);
            ASSERT_GE(age, 1) << "frame " << f;
            s.Animate(f);
            if (Field(s, c.record, 0) == 0) break;
            SCOPED_TRACE(testing::Message() << "frame " << f);
            ASSERT_EQ(Field(s, c.record, 0), age + 1);
            const int64_t percent = age + 1 < 24 ? 90 : c.late;
            ++(percent == 90 ? slow : fast);
            EXPECT_EQ(Field(s, c.record, kSpeed), speed * percent / 100);
            EXPECT_EQ(Field(s, c.record, kDirection), direction - 320);
        }
        // The step of the spawn frame itself is not seen: ages 3 to 23 slow, the later ones speed up.
        EXPECT_EQ(slow, 21);
        EXPECT_GE(fast, 10);
    }
}

// The random numbers of the sparks a spiralling doll sheds about its point after its step (the point give or take
// 24 px, speed, its divisor, direction, rotation, a scale by the doll's, spin, shrink, turn): 103 and 104 eight a doll
// with speed 500 + random 0..4500 (one doll live on the frames checked), 107 one a doll with speed 200 + random
// 0..800 (three dolls live).
TEST_F(Character5DollTest, SpirallingDollsShedSparksByTheirSpell) {
    system->skipHitStop = 1;
    using spelltest::kAnyBound;
    const auto shed = [](int speedRange) {
        return spelltest::Bounds{4800, 4800, speedRange, 15, 3599, 3599, kAnyBound, 100, 8, 40};
    };
    const struct {
        int id, frame;
        spelltest::Bounds bounds;
        int runs;
    } cases[] = {{103, 9, shed(4500), 8}, {104, 7, shed(4500), 8}, {107, 3, shed(800), 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " frame " << c.frame);
        CSpell& s = Cast(c.id, 0, {}, 5);
        EXPECT_EQ(spelltest::RunsOf(spelltest::RandDrawsOn(s, c.frame), c.bounds), c.runs);
    }
}

// What spell 102 changes in the thrown doll's numbers, by the random numbers each part draws: in flight (frame 29)
// the trail sparks (101: two a frame, 102: five); from the impact (frame 30) the rain (102 only, five a frame), the
// three bursts (burst 1 speed up to 12000 or 24000, burst 2 ten or twelve sparks, burst 3 within 480 or 500 px) until
// frame 35 or 41, and two flares a frame (within 320 or 600 px, up to 240 or 440 px above) until 37 or 39.
TEST_F(Character5DollTest, ThrownDollPartsDrawTheirSpellsNumbers) {
    system->skipHitStop = 1;
    using spelltest::kAnyBound;
    const spelltest::Bounds trail = {kAnyBound, kAnyBound, 1000, 15, 3599, 3599, kAnyBound, 100, 8, 40};
    const spelltest::Bounds rain = {2112, 30000, 15, 3599, 10000, 100, 10, 48};
    const auto burst1 = [](int speed) { return spelltest::Bounds{160, 80, speed, 15, 3599, 7200, 100, 10, 48}; };
    const spelltest::Bounds burst2 = {480, 80, 8000, 15, 3599, 3600, 100, 10, 48};
    const auto burst3 = [](int spread) { return spelltest::Bounds{2 * spread, 240, 1600, 15, 3599, 1200, 40, 5, 48}; };
    const auto flare = [](int spread, int rise) {
        return spelltest::Bounds{2 * spread, rise, 800, 15, 600, 3599, 4000, 4, 20};
    };
    const struct {
        const char* what;
        int id, frame;
        spelltest::Bounds bounds;
        int runs;
    } cases[] = {
        {"trail", 101, 29, trail, 2},
        {"trail", 102, 29, trail, 5},
        {"rain", 101, 30, rain, 0},
        {"rain", 102, 30, rain, 5},
        {"burst 1", 101, 30, burst1(12000), 2},
        {"burst 1", 102, 30, burst1(24000), 2},
        {"burst 2", 101, 30, burst2, 10},
        {"burst 2", 102, 30, burst2, 12},
        {"burst 3", 101, 30, burst3(480), 12},
        {"burst 3", 102, 30, burst3(500), 12},
        {"last burst", 101, 35, burst1(12000), 2},
        {"no burst", 101, 36, burst1(12000), 0},
        {"last burst", 102, 41, burst1(24000), 2},
        {"no burst", 102, 42, burst1(24000), 0},
        {"flares", 101, 30, flare(320, 240), 2},
        {"flares", 102, 30, flare(600, 440), 2},
        {"last flares", 101, 37, flare(320, 240), 2},
        {"no flares", 101, 38, flare(320, 240), 0},
        {"last flares", 102, 39, flare(600, 440), 2},
        {"no flares", 102, 40, flare(600, 440), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " of " << c.id << " frame " << c.frame);
        CSpell& s = Cast(c.id, 0, {}, 5);
        EXPECT_EQ(spelltest::RunsOf(spelltest::RandDrawsOn(s, c.frame), c.bounds), c.runs);
    }
}

// The white additive flash over the whole screen, by spell and frame (-1: none): 101 and 102 400 - 10 f on frames 32
// to 39; 103 pulsing from 60 by 8 every 8 frames on 16 to 47, 104 from 60 by 10 every 6 frames on 24 to 53; 105 and
// 106 220 - 10 f on 15 to 20; 107 400 - 8 f on 40 to 49; 108 to 110 300 - 8 f on 30 to 37.
TEST_F(Character5DollTest, WhiteFlashesBySpell) {
    system->skipHitStop = 1;
    const struct {
        int id;
        std::map<int, int> flash;
    } cases[] = {
        {101, {{31, -1}, {32, 80}, {39, 10}, {40, -1}}},
        {102, {{31, -1}, {32, 80}, {39, 10}, {40, -1}}},
        {103, {{15, -1}, {16, 60}, {23, 4}, {24, 60}, {47, 4}, {48, -1}}},
        {104, {{23, -1}, {24, 60}, {29, 10}, {30, 60}, {53, 10}, {54, -1}}},
        {105, {{14, -1}, {15, 70}, {20, 20}, {21, -1}}},
        {106, {{14, -1}, {15, 70}, {20, 20}, {21, -1}}},
        {107, {{39, -1}, {40, 80}, {49, 8}, {50, -1}}},
        {108, {{29, -1}, {30, 60}, {37, 4}, {38, -1}}},
        {109, {{29, -1}, {30, 60}, {37, 4}, {38, -1}}},
        {110, {{29, -1}, {30, 60}, {37, 4}, {38, -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id);
        CSpell& s = Cast(c.id, 0, {}, 5);
        std::map<int, int> got;
        for (int f = 1; f <= c.flash.rbegin()->first; ++f) {
            plat::EnableDrawLog(true);
            plat::ClearDrawLog();
            s.Animate(f);
            plat::EnableDrawLog(false);
            if (!c.flash.count(f)) continue;
            int flash = -1;
            for (const plat::DrawLogEntry& e : plat::GetDrawLog())
                if (e.op == "DrawBox" && e.ints.size() >= 5 && e.ints[2] == 1920 && e.blendMode == plat::kBlendAdd &&
                    e.ints[4] == 0xFFFFFF)
                    flash = e.blendParam;
            got[f] = flash;
        }
        plat::ClearDrawLog();
        EXPECT_EQ(got, c.flash);
    }
}

} // namespace
