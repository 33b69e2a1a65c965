// Character 33's spell classes as the battle builds them: impact and end frames, hit stops, silent sounds, shakes, the
// dim and flash boxes, the bubbles that burst by size.
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00661.ogg", "00662.ogg", "00663.ogg", "00664.ogg", "00665.ogg", "00666.ogg"};

constexpr int kCharacter = 33;

class Character33SpellTest : public spelltest::SpellGroupTest {
protected:
    Character33SpellTest() : SpellGroupTest("character33_spells", kSoundNames) {}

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
    {661, 21, 59, {{30, 34, 35}}}, {662, 24, 60, {{30, 34, 35}}}, {663, 46, 80, {{49, 52, 50}}},
    {664, 44, 80, {{34, 38, 35}}}, {665, 44, 80, {{38, 42, 35}}},
};

TEST_F(Character33SpellTest, ImpactEndHitStopsAndNoSound) {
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

TEST_F(Character33SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {661, {{1, 0}, {25, 0}, {26, 20}, {45, 1}, {46, 0}, {59, 0}}},
        {662, {{25, 0}, {26, 20}, {46, 0}}},
        {663, {{1, 0}, {45, 0}, {46, 20}, {65, 1}, {66, 0}}},
        {664, {{1, 0}, {30, 0}, {31, 1}, {59, 29}, {60, 15}, {74, 1}, {75, 0}}},
        {665, {{29, 0}, {59, 29}, {75, 0}}},
        {666, {{30, 0}, {31, 1}, {59, 29}, {60, 15}, {75, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, 12345), want);
    }
}

// The full-screen boxes of one frame: the dim (alpha) and the white flash (additive), as mode and parameter.
TEST_F(Character33SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    using Box = std::pair<int, int>;
    constexpr int A = 1, D = 2; // alpha, additive
    struct Case {
        int id, frame;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {661, 27, {{A, 220}}}, {661, 28, {{A, 220}, {D, 70}}}, {661, 35, {{A, 220}, {D, 7}}},
        {661, 36, {{A, 220}}}, {664, 30, {{A, 220}, {D, 80}}}, {664, 39, {{A, 220}, {D, 8}}},
        {665, 40, {{A, 220}}}, {666, 35, {{A, 220}, {D, 40}}},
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

// 661: eight orbs on frames 4 to 11, never freed; six bubbles a frame on frames 22 to 25, bursting only from size 540.
TEST_F(Character33SpellTest, OrbsAndBubblesOf661) {
    system->skipHitStop = 1;
    CSpell& s = Make(661);
    for (int f = 1; f <= 25; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 1, 100), 8);
    EXPECT_EQ(Live(s, 9000, 9100), 24);
    for (int r = 9000; r < 9024; ++r)
        EXPECT_EQ(Field(s, r, 9), Field(s, r, 7) >= 540 ? 1 : 0) << r;
    for (int f = 26; f <= 600; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 1, 100), 8);
}

// The big orb of 662 and 663 reaches its centre on frame 25 (45) and bursts into 80 streaks and 12 long streaks;
// the next frame adds as many again.
TEST_F(Character33SpellTest, BigOrbBurstsIntoStreaksAtItsCentre) {
    system->skipHitStop = 1;
    struct Case {
        int id, centreFrame, orbs;
    };
    for (const Case& c : {Case{662, 25, 4}, Case{663, 45, 14}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        for (int f = 1; f < c.centreFrame; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 2000, 4000), 0);
        s.Animate(c.centreFrame);
        EXPECT_EQ(Live(s, 2000, 3000), 80);
        EXPECT_EQ(Live(s, 3000, 4000), 12);
        s.Animate(c.centreFrame + 1);
        EXPECT_EQ(Live(s, 2000, 3000), 160);
        EXPECT_EQ(Live(s, 3000, 4000), 24);
        s.Animate(c.centreFrame + 2);
        EXPECT_EQ(Live(s, 2000, 3000), 160);
        EXPECT_EQ(Live(s, 1, 100), c.orbs);
    }
}

// 662's big orb after its first frame (spawned and moved once on frame 10), and one frame of motion of every streak
// and long streak its burst made on frame 25.
TEST_F(Character33SpellTest, BigOrbOf662AndItsStreaksMoveByTheirRules) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(662, 10);
    int big = 0;
    for (int record = 1; record < 100; ++record)
        if (Field(s, record, 0) >= 1 && Field(s, record, 13) == 1) big = record;
    ASSERT_GE(big, 1);
    std::vector<int64_t> orb;
    for (int i = 3; i <= 13; ++i)
        orb.push_back(Field(s, big, i));
    EXPECT_EQ(orb, (std::vector<int64_t>{90000, 8000, -2000, -1900, -290, 10, 12600, 84, 25, 0, 1}));

    for (int f = 11; f <= 25; ++f)
        s.Animate(f);
    // Fields 0 and 3 to 10 of each live record, and what one frame makes of them.
    using Fields = std::vector<int64_t>;
    std::map<int, Fields> expected;
    for (int record = 2000; record < 4000; ++record) {
        if (Field(s, record, 0) < 1) continue;
        Fields v;
        for (int i : {0, 3, 4, 5, 6, 7, 8, 9, 10})
            v.push_back(Field(s, record, i));
        const int64_t age = v[0] + 1, distance = v[1], x = v[2], y = v[3], angle = v[4], k7 = v[5], alpha = v[6],
                      step = v[7], xFactor = v[8];
        if (record < 3000) {
            expected[record] = {age >= 10 ? 0 : age, distance + step, x * xFactor / 100, y * 100 / k7,
                                angle,           k7,                alpha - 50,          step * 100 / k7, xFactor};
        } else {
            const int64_t y2 = y * k7 / 100 - 15;
            expected[record] = {age >= 20 || y2 <= 0 ? 0 : age, distance + step, x * xFactor / 100, y2,
                                angle, k7, alpha - 30, step, xFactor};
        }
    }
    ASSERT_EQ(expected.size(), 80u + 12u);
    s.Animate(26);
    for (const auto& [record, want] : expected) {
        SCOPED_TRACE(record);
        Fields got;
        for (int i : {0, 3, 4, 5, 6, 7, 8, 9, 10})
            got.push_back(Field(s, record, i));
        EXPECT_EQ(got, want);
    }
}

// 664 raises one orb on frame 10, 665 four on frames 10 to 16 in records 1 to 4, 666 seven on frames 10 to 20 in
// records 1 to 7; each is freed on reaching age 42.
TEST_F(Character33SpellTest, OrbsOfTheMarkCircles) {
    system->skipHitStop = 1;
    struct Case {
        int id, orbs, lastLive;
    };
    for (const Case& c : {Case{664, 1, 49}, Case{665, 4, 55}, Case{666, 7, 59}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        for (int f = 1; f <= 20; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 1, 1 + c.orbs), c.orbs);
        EXPECT_EQ(Live(s, 1, 100), c.orbs);
        for (int f = 21; f <= c.lastLive; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 1, 100), 1);
        s.Animate(c.lastLive + 1);
        EXPECT_EQ(Live(s, 1, 100), 0);
    }
}

// The poison orbs draw their numbers in step order (-1: a bound that varies with the orb's scale): 661's frame 22 and
// 662's frame 25 spawn their bubbles, then every orb throws ten glows; on 662's frame 25 the big orb (record 4) has
// just reached its centre and adds its two glow sets, ten groups of streaks and four of long streaks.
TEST_F(Character33SpellTest, PoisonOrbFramesDrawInStepOrder) {
    system->skipHitStop = 1;
    const auto glows = [](spelltest::RandWalk& w, int n) {
        for (int i = 0; i < n; ++i)
            w.Each({4000, 4000, -1, 10, 35999, 240, 35999, 400, -1, 10});
    };
    struct Case {
        int id, frame, bubbles, smallOrbs;
        std::vector<int> bubble;
        bool burst;
    };
    const Case cases[] = {
        {661, 22, 6, 8, {400, 80, 20, 6, 600, 800, 20}, false},
        {662, 25, 5, 3, {360, 100, 24, 6, 400, 880, 20}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        plat::ArmRandLog(8000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        for (int i = 0; i < c.bubbles; ++i)
            for (int bound : c.bubble)
                w.Next(bound);
        glows(w, 10 * c.smallOrbs);
        if (c.burst) {
            glows(w, 10);
            for (int i = 0; i < 8; ++i)
                w.Each({4000, 4000, 4500, 10, 35999, 240, 35999, 400, 2500, 10});
            for (int i = 0; i < 20; ++i)
                w.Each({4000, 4000, 16000, 10, 35999, 240, 35999, 400, 6000, 10});
            for (int g = 0; g < 10; ++g) {
                w.Each({40, 4, 3599});
                for (int i = 0; i < 8; ++i)
                    w.Each({20, 24, 120, 60, 10, 300, 1200, 12});
            }
            for (int g = 0; g < 4; ++g) {
                w.Each({50, 6, 3599});
                for (int i = 0; i < 3; ++i)
                    w.Each({20, 44, 1500, 60, 20, 300, 2400, 12});
            }
        }
        w.ExpectEnd();
    }
}

// 665's four orbs start on a flattened ring round (960, 648) and 666's large orb rises from the middle (record 1) and
// its six small orbs from the corners of a flattened hexagon round (960, 568), each by its record's index; the home
// point of the glow stays where the orb started.
TEST_F(Character33SpellTest, OrbsStartOnTheirShapeByRecord) {
    system->skipHitStop = 1;
    struct Case {
        int id, through;
        std::vector<std::pair<int, int>> homes;
    };
    const Case cases[] = {
        {665, 16, {{928, 747}, {661, 637}, {991, 548}, {1258, 658}}},
        {666, 20, {{960, 648}, {677, 697}, {482, 551}, {764, 421}, {1242, 438}, {1437, 584}, {1155, 714}}},
    };
    for (const Case& c : cases) {
        CSpell& s = MakeThrough(c.id, c.through);
        for (int r = 1; r <= static_cast<int>(c.homes.size()); ++r) {
            SCOPED_TRACE(testing::Message() << c.id << " record " << r);
            EXPECT_GE(Field(s, r, 0), 1);
            EXPECT_EQ(std::make_pair(Field(s, r, 11) / 100, Field(s, r, 12) / 100), c.homes[r - 1]);
        }
    }
}

// Frame 30 of 663: the big orb sits exactly on the target's centre (no jitter drawn), so the frame's first draws are
// the small orb's centre offsets and angular speed (RandomSigned(n) draws with bound 2n).
TEST_F(Character33SpellTest, BigOrbOf663DrawsNoJitter) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(663, 29);
    plat::ArmRandLog(4000);
    s.Animate(30);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    w.Each({120000, 120000, 800});
    EXPECT_TRUE(w.ok());
    for (int record = 1; record < 100; ++record)
        if (Field(s, record, 13) == 1) {
            EXPECT_EQ(Field(s, record, 1), s.TargetCenterX() * 100);
            EXPECT_EQ(Field(s, record, 2), s.TargetCenterY() * 100);
        }
}

// Spells 661 to 663 load their images on the first frame by slot, each one's own ring (slot 10) after the two
// streaks; no image file is there, so every load reports its path in turn.
TEST_F(Character33SpellTest, PoisonSpellsLoadTheirImagesBySlot) {
    const char* const rest[] = {"Blur01_GR",  "SRing01B_GR", "Ball02_OL",  "Ball01_GR",   "Blur01_CY",
                                "Spark01_GR", "Spark02_WH",  "Blur01_GR",  "Bubble01_DA", "Blur01_PI",
                                "Ball01_PU",  "Blur01_PU",   "Spark01_PI", "Spark02_WH"};
    const std::pair<int, const char*> cases[] = {{661, "SRing01_GR"}, {662, "SRing01_OL"}, {663, "SRing01_OL"}};
    for (const auto& [id, ring] : cases) {
        SCOPED_TRACE(id);
        const std::vector<std::string> loaded =
            spelltest::FailedLoads("Content/img1/", [&, id = id] { MakeThrough(id, 1); });
        std::vector<std::string> want;
        for (const char* name : {"CLine02_OL", "CLine02_CY", ring})
            want.push_back(std::string("Content/img1/Spell/") + name + ".png");
        for (const char* name : rest)
            want.push_back(std::string("Content/img1/Spell/") + name + ".png");
        EXPECT_EQ(loaded, want);
    }
}

// 664 and 665 draw their numbers in the order of the particles' arguments and fields (RandomSigned(n) draws R(2n)).
// 664, frame 10: its orb's speed factor, then the orb's four glows. 665, frame 18: its first orb, ten frames old,
// throws four glows, its burst of twenty and a flat spark; the three younger orbs four glows each; the new flat spark
// one glow. 666, frame 20: the new small orb's speed factor; the large orb and the first small one (twelve frames old)
// throw five glows about their spreads, twenty and a flat spark, the next (ten frames old) the same with slower burst
// glows, the four younger five glows each; then the seven flat sparks one glow each.
TEST_F(Character33SpellTest, MarkCirclesDrawTheirNumbersInFieldOrder) {
    system->skipHitStop = 1;
    const auto glows = [](spelltest::RandWalk& w, int n) {
        for (int i = 0; i < n; ++i)
            w.Each({2400, 2400, 100, 10, 36000, 200, 35999, 400, 2000, 5});
    };
    struct Case {
        int id, frame;
        std::function<void(spelltest::RandWalk&)> walk;
    };
    const Case cases[] = {
        {664, 10,
         [&](spelltest::RandWalk& w) {
             w.Next(4);
             glows(w, 4);
         }},
        {665, 18,
         [&](spelltest::RandWalk& w) {
             glows(w, 4);
             for (int i = 0; i < 20; ++i)
                 w.Each({2400, 2400, 7000, 10, 36000, 200, 35999, 400, 2000, 5});
             w.Each({2400, 2400, 50, 10, 36000, 4000, 35999, 800, 100, 5, 800});
             glows(w, 12);
             w.Each({2400, 2400, 100, 10, 1000, 200, 35999, 400, 300, 5});
         }},
        {666, 20,
         [&](spelltest::RandWalk& w) {
             w.Next(4);
             // Record by record: the spread of its glows (the large orb's, then the small ones') and its age.
             const std::pair<int, int> orbs[] = {{4800, 12}, {400, 12}, {400, 10}, {400, 8},
                                                 {400, 6},   {400, 4},  {400, 2}};
             for (const auto& [spread, age] : orbs) {
                 for (int i = 0; i < 5; ++i)
                     w.Each({2 * spread, 2 * spread, 100, 10, 36000, 200, 35999, 400, 2000, 5});
                 if (age < 10) continue;
                 for (int i = 0; i < 20; ++i)
                     w.Each({2400, 2400, 300 * age + 4000, 10, 36000, 200, 35999, 400, 2000, 5});
                 w.Each({2400, 2400, 50, 10, 36000, 4000, 35999, 800, 100, 5, 900});
             }
             for (int i = 0; i < 7; ++i)
                 w.Each({2400, 2400, 100, 10, 1000, 200, 35999, 400, 300, 5});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        plat::ArmRandLog(4000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        c.walk(w);
        w.ExpectEnd();
    }
}

// Spells 664 and 665 load the same images on the first frame by slot; no image file is there, so every load reports
// its path in turn.
TEST_F(Character33SpellTest, MarkCirclesLoadTheirImagesBySlot) {
    const char* const names[] = {"MagicCircle02_GR", "MagicCircle03_GR", "SRing01B_GR", "SRing04_GR", "Ball02_GR",
                                 "Blur01_GR",        "Blur01_GR",        "Spark01_OL",  "Spark02_WH"};
    for (int id : {664, 665}) {
        SCOPED_TRACE(id);
        const std::vector<std::string> loaded = spelltest::FailedLoads("Content/img1/", [&] { MakeThrough(id, 1); });
        std::vector<std::string> want;
        for (const char* name : names)
            want.push_back(std::string("Content/img1/Spell/") + name + ".png");
        EXPECT_EQ(loaded, want);
    }
}

} // namespace
