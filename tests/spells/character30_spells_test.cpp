// Character 30's spell classes as the battle builds them: impact and end frames, hit stops, silent sounds, shakes, the
// dim and flash boxes, the orbs that are never freed (601's freed on the impact frame, 605's family kept off screen for
// good), and 602's bites with the flashes they make.
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"
#include "tests/spells/StandInImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00601.ogg", "00602.ogg", "00603.ogg", "00604.ogg", "00605.ogg", "00606.ogg",
                                       "00607.ogg", "00608.ogg", "00609.ogg", "00610.ogg", "00611.ogg", "00612.ogg",
                                       "00614.ogg", "00615.ogg", "00616.ogg", "00617.ogg", "00618.ogg", "00619.ogg"};

constexpr int kCharacter = 30;

class Character30SpellTest : public spelltest::SpellGroupTest {
protected:
    Character30SpellTest() : SpellGroupTest("character30_spells", kSoundNames) {}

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
    {601, 44, 80, {}},
    {602, 32, 68, {{36, 40, 50}}},
    {603, 16, 48, {{19, 22, 35}}},
    {604, 44, 80, {}},
    {605, 12, 50, {}},
    {606, 12, 50, {}},
    {607, 22, 64, {{16, 20, 35}, {28, 30, 35}}},
    {608, 22, 64, {{15, 19, 35}, {26, 30, 50}}},
    {609, 20, 58, {}},
    {610, 20, 60, {{24, 28, 35}}},
    {611, 48, 114, {{36, 40, 50}, {50, 55, 50}}},
    {612, 44, 80, {}},
    {614, 22, 60, {{25, 29, 67}}},
    {615, 40, 84, {{25, 29, 67}, {40, 44, 50}}},
    {616, 20, 58, {}},
    {617, 20, 58, {}},
    {618, 13, 40, {}},
    {619, 20, 48, {{22, 26, 50}}},
};

TEST_F(Character30SpellTest, ImpactEndHitStopsAndNoSound) {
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

TEST_F(Character30SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    constexpr int kNone = 12345; // the spell leaves the request alone
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {601, {{1, kNone}, {44, kNone}, {80, kNone}}},
        {602, {{15, 0}, {16, 24}, {27, 2}, {28, 0}, {30, 36}, {47, 2}, {48, 0}}},
        {603, {{15, 0}, {16, 64}, {23, 8}, {24, 0}}},
        {605, {{1, 0}, {29, 14}, {30, 15}, {44, 1}, {45, kNone}}},
        {606, {{2, 1}, {44, 1}, {50, kNone}}},
        {607, {{1, 0}, {21, 20}, {22, 52}, {47, 2}, {48, 0}}},
        {608, {{2, 1}, {22, 52}, {48, 0}}},
        {609, {{15, 0}, {16, 48}, {23, 6}, {24, 0}}},
        {616, {{16, 48}, {24, 0}}},
        {610, {{17, 0}, {18, 36}, {35, 2}, {36, 0}}},
        {611,
         {{15, 0}, {16, 24}, {29, 0}, {30, 36}, {48, 60}, {67, 3}, {68, 10}, {97, 39}, {98, 24}, {109, 2}, {110, 0}}},
        {614, {{29, 14}, {30, 10}, {49, 0}, {50, 0}}},
        {615, {{19, 9}, {20, 48}, {35, 3}, {36, 12}, {55, 50}, {56, 40}, {75, 2}, {76, 0}}},
        {618, {{1, 0}, {16, 64}, {23, 8}, {24, 0}}},
        {619, {{15, 0}, {16, 48}, {27, 4}, {28, 0}, {30, 0}}},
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
TEST_F(Character30SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    constexpr int A = 1, D = 2; // alpha, additive
    const spelltest::ScreenBoxesCase cases[] = {
        {601, 5, {{A, 105}}},
        {601, 33, {{A, 210}}},
        {601, 34, {{A, 210}, {D, 0}}},
        {601, 43, {{A, 210}, {D, 234}}},
        {601, 52, {{A, 210}, {D, 240}}},
        {604, 35, {{A, 210}, {D, 26}}},
        {612, 40, {{A, 210}, {D, 156}}},
        {602, 20, {{A, 220}}},
        {603, 20, {{A, 220}, {D, 42}}},
        {605, 20, {{A, 220}}},
        {614, 20, {{A, 220}, {D, 60}}},
        {615, 18, {{A, 220}, {D, 80}}},
        {619, 20, {{A, 220}}},
        {610, 20, {{A, 220}, {D, 100}}},
        {610, 29, {{A, 220}, {D, 10}}},
        {618, 5, {{A, 100}}},
        {618, 16, {{A, 200}, {D, 80}}},
        {607, 22, {{A, 220}, {D, 100}}},
        {608, 31, {{A, 220}, {D, 10}}},
        {609, 16, {{A, 210}, {D, 50}}},
        {617, 25, {{A, 210}, {D, 5}}},
    };
    spelltest::ExpectScreenBoxesByFrame([&](int id) -> CSpell& { return Make(id); }, cases);
}

// The mandala of 616 (617) 160 (80) px above the target's centre, from frame 16 on: additive 30 a frame from 0,
// brightest (240) on frame 24, then 20 a frame less; its scale 1.2 + 0.005 (0.8 + 0.0033) a frame, unturned.
TEST_F(Character30SpellTest, MandalasOf616And617FadeOverTheTarget) {
    system->skipHitStop = 1;
    struct Look {
        int id, lift;
        double scale, growth;
    };
    struct Case {
        int frame, blend; // blend -1: not drawn
    };
    const Case cases[] = {{15, -1}, {17, 30}, {23, 210}, {24, 240}, {30, 120}, {35, 20}};
    for (const Look& look : {Look{616, 160, 1.2, 0.005}, Look{617, 80, 0.8, 0.0033}})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << look.id << " frame " << c.frame);
            CSpell& s = Make(look.id);
            s.Animate(1);
            spelltest::StandInImage mandala(s, 40);
            for (int f = 2; f < c.frame; ++f)
                s.Animate(f);
            const std::vector<plat::DrawLogEntry> draws = mandala.Draws(c.frame);
            if (c.blend < 0) {
                EXPECT_TRUE(draws.empty());
                continue;
            }
            ASSERT_EQ(draws.size(), 1u);
            const plat::DrawLogEntry& e = draws[0];
            ASSERT_EQ(e.op, "DrawRotaGraph");
            EXPECT_EQ(e.blendMode, plat::kBlendAdd);
            EXPECT_EQ(e.blendParam, c.blend);
            EXPECT_EQ(e.ints[0], s.TargetCenterX());
            EXPECT_EQ(e.ints[1], s.TargetCenterY() - look.lift);
            EXPECT_DOUBLE_EQ(e.reals[0], look.scale + look.growth * c.frame);
            EXPECT_EQ(e.reals[1], 0.0);
        }
}

// 619 bites once (records 0 and 1) under its mandala, 80 px above the target's centre from frame 1: additive 30 a
// frame, brightest (240) on frame 8, then 20 a frame less; its scale 0.8 + 0.0033 a frame, unturned. Its flashes, made
// on frame 19, are twice the bite's scale (1470) with divisor 8; its 24 splashes come on frames 24-29, within 240 px
// of the centre.
TEST_F(Character30SpellTest, Spell619BitesOnceUnderItsMandala) {
    system->skipHitStop = 1;
    struct Case {
        int frame, blend;
    };
    for (const Case& c : {Case{2, 60}, Case{7, 210}, Case{8, 240}, Case{19, 20}}) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        CSpell& s = Make(619);
        s.Animate(1);
        spelltest::StandInImage mandala(s, 40);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        const std::vector<plat::DrawLogEntry> draws = mandala.Draws(c.frame);
        ASSERT_EQ(draws.size(), 1u);
        const plat::DrawLogEntry& e = draws[0];
        ASSERT_EQ(e.op, "DrawRotaGraph");
        EXPECT_EQ(e.blendMode, plat::kBlendAdd);
        EXPECT_EQ(e.blendParam, c.blend);
        EXPECT_EQ(e.ints[0], s.TargetCenterX());
        EXPECT_EQ(e.ints[1], s.TargetCenterY() - 80);
        EXPECT_DOUBLE_EQ(e.reals[0], 0.8 + 0.0033 * c.frame);
        EXPECT_EQ(e.reals[1], 0.0);
    }
    CSpell& s = Make(619);
    for (int f = 1; f <= 19; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 0, 50), 2);
    EXPECT_EQ(Live(s, 50, 100), 2);
    for (int record : {50, 51}) {
        EXPECT_EQ(Field(s, record, 5), 2940) << record;
        EXPECT_EQ(Field(s, record, 18), 8) << record;
    }
    for (int f = 20; f <= 23; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 1000, 1100), 0);
    for (int f = 24; f <= 48; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 0, 50), 2);
    EXPECT_EQ(Live(s, 1000, 1100), 24);
    const int cx = s.TargetCenterX() * 100, cy = s.TargetCenterY() * 100;
    for (int record = 1000; record < 1024; ++record) {
        EXPECT_LE(std::abs(Field(s, record, 1) - cx), 24000) << record;
        EXPECT_LE(std::abs(Field(s, record, 2) - cy), 24000) << record;
    }
}

// The blood splashes of 602 and 619 draw their position, angle, scale and alpha (RandomSigned(a) draws R(2a)): 602
// five a frame within 400 px and with scales 200 + R(1000), 619 four a frame within 240 px and 160 + R(660); nothing
// for a full range.
TEST_F(Character30SpellTest, BloodSplashesDrawTheirSpreadAndScales) {
    system->skipHitStop = 1;
    const struct {
        int id;
        spelltest::SpawnDraws draws;
    } cases[] = {
        {602, {"602's blood", 40, 1000, 1100, {80000, 80000, 7198, 1000, 300, 6}, 5}},
        {619, {"619's blood", 24, 1000, 1100, {48000, 48000, 7198, 660, 300, 6}, 4}},
    };
    for (const auto& c : cases)
        spelltest::ExpectDrawsOnlyInFreeRecords(c.draws, [&](int last) -> CSpell& { return MakeThrough(c.id, last); });
}

// Records of [first, end) whose age is `age`.
int Aged(const CSpell& s, int first, int end, int age) {
    int n = 0;
    for (int i = first; i < end; ++i)
        n += s.particles.Peek(i * SPELL_PARTICLE_INTS) == age ? 1 : 0;
    return n;
}

// The character image of 601, 604 and 612 shows on frames 20-43 only, above the target's ground point at additive
// 10 a frame: 601 300 px up, 612 360 px up, and 604's sinking from 480 px up on frame 20 to 360 px on frames 42 and
// 43, each growing by its own rate.
TEST_F(Character30SpellTest, MarkerCharacterImageByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, lift; // lift -1: not drawn
        double scale;
    };
    const Case cases[] = {
        {601, 19, -1, 0},
        {601, 20, 300, 0.66 + 0.0025 * 20},
        {601, 43, 300, 0.66 + 0.0025 * 43},
        {601, 44, -1, 0},
        {604, 19, -1, 0},
        {604, 20, 480, 1.0 + 0.0033 * 20},
        {604, 42, 360, 1.0 + 0.0033 * 42},
        {604, 43, 360, 1.0 + 0.0033 * 43},
        {604, 44, -1, 0},
        {612, 20, 360, 0.72 + 0.0033 * 20},
        {612, 43, 360, 0.72 + 0.0033 * 43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Make(c.id);
        s.Animate(1);
        spelltest::StandInImage image(s, 20);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        const std::vector<plat::DrawLogEntry> draws = image.Draws(c.frame);
        if (c.lift < 0) {
            EXPECT_TRUE(draws.empty());
            continue;
        }
        ASSERT_EQ(draws.size(), 1u);
        const plat::DrawLogEntry& e = draws[0];
        ASSERT_EQ(e.op, "DrawRotaGraph");
        EXPECT_EQ(e.blendMode, plat::kBlendAdd);
        EXPECT_EQ(e.blendParam, std::min(10 * c.frame, 255));
        EXPECT_EQ(e.ints[0], s.TargetX());
        EXPECT_EQ(e.ints[1], s.TargetY() - c.lift);
        EXPECT_DOUBLE_EQ(e.reals[0], c.scale);
        EXPECT_EQ(e.reals[1], 0.0);
    }
}

// The sparks the marker's orb sheds (records 5100-5999) are drawn, each in record order, as images[3] and then
// images[1] at their own alpha divided by 2, and by 4 in 604's dimmer form. After the impact frame the orb is gone
// and sheds no more, so the live records before a frame are the sparks it draws.
TEST_F(Character30SpellTest, MarkerSparksDrawAtTheirShareOfTheirAlpha) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, divisor;
    };
    for (const Case& c : {Case{601, 46, 2}, Case{604, 45, 4}, Case{604, 46, 4}, Case{612, 46, 2}}) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Make(c.id);
        s.Animate(1);
        spelltest::StandInImage glow(s, 3);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        std::vector<int> expected;
        for (int record = 5100; record < 6000; ++record)
            if (Field(s, record, 0) > 0) expected.push_back(std::clamp(Field(s, record, 11) / c.divisor, 0, 255));
        ASSERT_FALSE(expected.empty());
        ASSERT_TRUE(std::any_of(expected.begin(), expected.end(), [](int p) { return p > 0 && p < 255; }));
        std::vector<int> params;
        for (const plat::DrawLogEntry& e : glow.Draws(c.frame)) {
            EXPECT_EQ(e.op, "DrawRotaGraph");
            EXPECT_EQ(e.blendMode, plat::kBlendAdd);
            params.push_back(e.blendParam);
        }
        EXPECT_EQ(params, expected);
    }
}

// The marker's glow particles (records 8000-9999, image 10) draw their halo at a share of their alpha and scale: a
// third and scale / 3030.3 for 601 (halo 33), a quarter and scale / 4000 for 604 (halo 25).
TEST_F(Character30SpellTest, MarkerGlowHalosByTheirShare) {
    system->skipHitStop = 1;
    struct Case {
        int id, divisor;
        double scaleDivisor;
    };
    for (const Case& c : {Case{601, 3, 100.0 / 33 * 1000}, Case{604, 4, 4000.0}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        s.Animate(1);
        spelltest::StandInImage halo(s, 10);
        for (int f = 2; f < 40; ++f)
            s.Animate(f);
        std::vector<std::pair<int, double>> expected;
        for (int record = 8000; record < 10000; ++record)
            if (Field(s, record, 0) > 0 && Field(s, record, 13) == 10)
                expected.emplace_back(std::clamp(Field(s, record, 11) / c.divisor, 0, 255),
                                      Field(s, record, 7) / c.scaleDivisor);
        ASSERT_FALSE(expected.empty());
        std::vector<plat::DrawLogEntry> draws = halo.Draws(40);
        ASSERT_EQ(draws.size(), expected.size());
        for (size_t i = 0; i < draws.size(); ++i) {
            EXPECT_EQ(draws[i].blendMode, plat::kBlendAdd) << i;
            EXPECT_EQ(draws[i].blendParam, expected[i].first) << i;
            ASSERT_EQ(draws[i].reals.size(), 2u);
            EXPECT_NEAR(draws[i].reals[0], expected[i].second, 1e-9) << i;
        }
    }
}

// 601's orb (and its siblings') lives from frame 8 and is freed by the impact frame's update.
TEST_F(Character30SpellTest, MarkerOrbEndsOnTheImpactFrame) {
    system->skipHitStop = 1;
    for (int id : {601, 604, 612}) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        for (int f = 1; f <= 7; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 10, 100), 0);
        for (int f = 8; f <= 43; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 10, 100), 1);
        EXPECT_EQ(Field(s, 10, 0), 37); // age f - 6
        s.Animate(44);
        EXPECT_EQ(Live(s, 10, 100), 0);
        // Freed, it still throws its last 4 sparks and 3 glows (with the 5 from the bottom edge); each has been
        // drawn once since.
        EXPECT_EQ(Aged(s, 5100, 6000, 2), 4);
        EXPECT_EQ(Aged(s, 8000, 10000, 2), 3 + 5);
    }
}

// The marker's light pillars (records 5000-5099): one on every even frame from 2 to 30, none on odd frames or later;
// a pillar made this frame has been drawn once (age 2).
TEST_F(Character30SpellTest, MarkerPillarsOnEvenFramesTwoToThirty) {
    system->skipHitStop = 1;
    const std::map<int, int> want = {{1, 0}, {2, 1}, {3, 0}, {28, 1}, {29, 0}, {30, 1}, {31, 0}, {32, 0}};
    for (int id : {601, 604, 612}) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        std::map<int, int> got;
        for (int f = 1; f <= 32; ++f) {
            s.Animate(f);
            if (want.count(f)) got[f] = Aged(s, 5000, 5100, 2);
        }
        EXPECT_EQ(got, want);
    }
}

// 603's row burst keeps its splashes (3200..3299, (f - 18) / 3 + 1 a frame on frames 18..27) until the spell ends;
// its streaks (2100..2999, twenty bursts of eight a frame on frames 18..22) are drawn on 49 frames, its converging
// lines (10..99, five a frame on frames 1..9) on 19.
TEST_F(Character30SpellTest, RowBurstRecordsByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int frame, first, end, live;
    };
    const Case cases[] = {{17, 3200, 3300, 0},   {18, 3200, 3300, 1},   {27, 3200, 3300, 22},  {100, 3200, 3300, 22},
                          {22, 2100, 3000, 800}, {66, 2100, 3000, 640}, {69, 2100, 3000, 160}, {70, 2100, 3000, 0},
                          {9, 10, 100, 45},      {20, 10, 100, 35},     {26, 10, 100, 5},      {27, 10, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << " records " << c.first);
        const CSpell& s = MakeThrough(603, c.frame);
        EXPECT_EQ(Live(s, c.first, c.end), c.live);
    }
}

// The row bursts load their images on the first frame by slot: 603's mandala glow (slot 22) between the light
// line's ring (slot 10) and the burst (slot 25), its mandala (slot 50) last; 629 has no mandala.
TEST_F(Character30SpellTest, RowBurstsLoadTheirImagesBySlot) {
    const struct {
        int id;
        std::vector<std::string> names;
    } cases[] = {{603,
                  {"SRing01_PH", "Blur01_PH", "CLine01_PH", "CLine02_PH", "CLine02_PU", "Blur01_PU", "Spark01_PH",
                   "Spark02_WH", "SRing01B_PH", "Blur01_PU", "Koukasen02_SP1", "Blood01_RE", "SRing01B_PU",
                   "SRing04_WH", "Mandara_30Dulva_01_YE"}},
                 {629,
                  {"SRing01_PH", "Blur01_PH", "CLine01_PH", "CLine02_PH", "CLine02_PU", "Blur01_PU", "Spark01_PH",
                   "Spark02_WH", "SRing01B_PH", "Koukasen02_SP1", "Blood01_RE", "SRing01B_PU", "SRing04_WH"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        std::vector<std::string> expected;
        for (const std::string& name : c.names)
            expected.push_back("Content/img1/Spell/" + name + ".png");
        EXPECT_EQ(spelltest::FailedLoads("Content/img1/", [&] { s.Animate(1); }), expected);
    }
}

// The flying orb is never freed: once it has left the screen it stays off it, however long the action runs on.
TEST_F(Character30SpellTest, FlyingOrbStaysOffScreen) {
    system->skipHitStop = 1;
    struct Case {
        int id, leftBy;
    };
    for (const Case& c : {Case{605, 40}, Case{606, 40}, Case{614, 45}, Case{615, 60}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        for (int f = 1; f <= 3000; ++f) {
            s.Animate(f);
            if (f < c.leftBy) continue;
            const int x = Field(s, 0, 1) / 100, y = Field(s, 0, 2) / 100;
            ASSERT_TRUE(x < -200 || x > 2120 || y < -200 || y > 1280) << "frame " << f << " at " << x << "," << y;
        }
        EXPECT_GE(Field(s, 0, 0), 1);
    }
}

// 615's orb falls from 600 px above the screen centre at 3.6 px and 20 % more a frame, moves a fifth of its step on
// new ages 24..28, loses a sixth of its speed and 400 on each frame of new ages 24..43 (it settles near y 725 and
// turns back up), then speeds up by a fifth a frame less 400 and leaves the top edge. Its y after the frame, 1/100 px.
TEST_F(Character30SpellTest, Spell615OrbBrakesOverTheDiscsAndRisesAway) {
    system->skipHitStop = 1;
    struct Case {
        int frame, y;
    };
    const Case cases[] = {{20, 6927},  {21, 20667}, {22, 37155}, {23, 41112}, {25, 46930}, {29, 62218},
                          {35, 72509}, {37, 71508}, {43, 62862}, {44, 60279}, {50, 17673}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const CSpell& s = MakeThrough(615, c.frame);
        EXPECT_EQ(Field(s, 0, 1), 96000);
        EXPECT_NEAR(Field(s, 0, 2), c.y, 2);
    }
}

// 608's converging streaks: 6 a frame on frames 1-9 and 7 on frames 10-19 (124 in all) in records 100-499, each drawn
// on 19 frames and freed by the update that brings its age to 20, so the last go after frame 37.
TEST_F(Character30SpellTest, Spell608StreaksLiveNineteenFrames) {
    system->skipHitStop = 1;
    const std::map<int, int> want = {{1, 6}, {9, 54}, {10, 61}, {18, 117}, {19, 118}, {20, 112}, {36, 7}, {37, 0}};
    CSpell& s = Make(608);
    std::map<int, int> live;
    for (int f = 1; f <= 37; ++f) {
        s.Animate(f);
        if (want.contains(f)) live[f] = Live(s, 100, 500);
    }
    EXPECT_EQ(live, want);
}

// The comet's sideways emitters D and E draw x S(4000), y, speed, its divisor and a turn of S(1000) in that order, all
// of D's emits before E's. 608 widens D's y spread to S(4500) and leaves E's at S(4000), on comet ages 20 to 32 with 15
// emits each; 607 has S(4000) for both, on ages 20 to 28 with 12 each. The comet's age is the frame less one.
TEST_F(Character30SpellTest, SidewaysEmittersDrawTheirOwnYSpread) {
    system->skipHitStop = 1;
    struct Case {
        int id, speedRange, lastFrame, calls, dYBound, eYBound;
    };
    for (const Case& c : {Case{607, 20000, 29, 12, 8000, 8000}, Case{608, 24000, 33, 15, 9000, 8000}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        for (int f = 1; f <= 40; ++f) {
            SCOPED_TRACE(f);
            plat::ArmRandLog(20000);
            s.Animate(f);
            plat::DisarmRandLog();
            const auto& log = plat::GetRandLog();
            ASSERT_EQ(plat::RandDrawCount(), static_cast<int64_t>(log.size()));
            std::vector<int> yBounds;
            for (size_t i = 0; i + 5 <= log.size(); ++i)
                if (log[i].bound == 8000 && log[i + 2].bound == c.speedRange && log[i + 3].bound == 15 &&
                    log[i + 4].bound == 2000)
                    yBounds.push_back(log[i + 1].bound);
            std::vector<int> want;
            if (f >= 21 && f <= c.lastFrame) {
                want.assign(c.calls, c.dYBound);
                want.insert(want.end(), c.calls, c.eYBound);
            }
            EXPECT_EQ(yBounds, want);
        }
    }
}

// What the comet leaves over the target from the frame after the hit: two glows and the mandala 40 px left of and
// 120 px above its centre, tilted 6 degrees, then from frame 24 the flat ring turning 12 degrees a frame and widening
// by 1.5 a frame; each parameter clamped to 0..255 by the platform. Every record is emptied first, so only these
// layers draw slots 3, 10 and 50.
TEST_F(Character30SpellTest, CometHitLayersDrawByFrame) {
    system->skipHitStop = 1;
    using spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 100;
    constexpr int D = plat::kBlendAdd;
    const auto p = spelltest::ClampedParam;
    struct Look {
        int id, mandalaBase, mandalaStep;
        double mandalaScale;
    };
    for (const Look& look : {Look{607, 846, 18, 0.5}, Look{608, 780, 15, 0.65}})
        for (int f : {22, 23, 24, 28, 40, 47, 52, 60}) {
            SCOPED_TRACE(testing::Message() << look.id << " frame " << f);
            CSpell& s = MakeThrough(look.id, f - 1);
            spelltest::StandInEverySlot(s, kSize, kSize);
            for (int record = 0; record < 10000; ++record)
                s.particles.Record(record)[0] = 0;
            const double cx = s.TargetCenterX(), cy = s.TargetCenterY(), tilt = 6 * 0.01745329;
            std::vector<LayerRow> want;
            if (f >= 23) {
                want.push_back({10, false, D, p(780 - 15 * f), kRotated, cx - 40, cy - 120, 1.6, 0, tilt});
                want.push_back({10, false, D, p(780 - 15 * f), kRotated, cx - 40, cy - 120, 6.6, 0, tilt});
                want.push_back({50, false, D, p(look.mandalaBase - look.mandalaStep * f), kRotated, cx - 40, cy - 120,
                                look.mandalaScale, 0, tilt});
            }
            if (f >= 24) {
                const double ring = 8 + 1.5 * (f - 22);
                want.push_back(
                    {3, false, D, p(1380 - 45 * f), kTransformed, cx, cy, ring, ring / 3, f * 1200 * 0.0001745329});
            }
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                if (d.slot == 3 || d.slot == 10 || d.slot == 50) got.push_back(d);
            spelltest::ExpectLayerDraws(got, want, kSize, kSize);
        }
}

// 611's layers over the target: the first mandala zooming in 160 px above its centre from frame 8, the flat ring
// mirrored and closing under the mandala's blend before frame 44 and widening after it, the yin-yang disc and the two
// magic circles at its feet turning 8 degrees a frame against each other, and from frame 70 the column of light rising
// 240 px a frame from y 1620; each parameter clamped to 0..255 by the platform. Every record is emptied first and the
// orb's own frame 24 is left out, so no orb draws slots 40 and 41.
TEST_F(Character30SpellTest, UnionLayersOf611DrawByFrame) {
    system->skipHitStop = 1;
    using spelltest::kQuad, spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 100;
    constexpr int D = plat::kBlendAdd, L = plat::kBlendAlpha;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    for (int f : {7, 8, 15, 16, 20, 23, 25, 43, 44, 45, 46, 56, 69, 70, 76, 80, 93}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(611, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        for (int record = 0; record < 10000; ++record)
            s.particles.Record(record)[0] = 0;
        const double x = s.TargetCenterX(), y = s.TargetCenterY(), ty = s.TargetY();
        const int mandala = p(f <= 15 ? 30 * (f - 8) : 270 - 30 * (f - 16));
        std::vector<LayerRow> want;
        if (f >= 8)
            want.push_back({23, false, D, mandala, kRotated, x, y - 160,
                            0.5 + CGameSystem::TweenReal(1.0, 20, TWEEN_EASE_OUT, 4, f - 5), 0, 0});
        if (f >= 20)
            want.push_back({81, false, D, f >= 44 ? p(400 - 32 * (f - 44)) : mandala, kQuad, x, y, 4.0 * (f - 44),
                            4.0 * (f - 44) / 3, 0});
        const int feet = p(500 - 10 * (f - 44));
        if (f >= 44) {
            const double disc = 5 + 0.01 * (f - 44);
            want.push_back({91, false, D, feet, kTransformed, x, ty, disc, disc / 3, 8 * f * kDeg});
        }
        if (f >= 46)
            for (double grow : {0.1, 0.3}) {
                const double circle = 3 + grow * (f - 56);
                want.push_back({92, false, D, feet, kTransformed, x, ty, circle, circle / 3, -8 * f * kDeg});
            }
        if (f >= 70) {
            const double column = 1620 - 240 * (f - 70);
            want.push_back({41, false, D, 255, kRotated, x, column, 18, 0, 0});
            want.push_back({41, false, D, 255, kRotated, x, column, 9, 0, 0});
            want.push_back({40, false, L, 255, kRotated, x, column, 4.5, 0, 0});
            want.push_back({41, false, D, 170, kRotated, x, column, 9, 0, 0});
        }
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 23 || d.slot == 40 || d.slot == 41 || d.slot == 81 || d.slot == 91 || d.slot == 92)
                got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
}

// Every draw of a frame in step order (-1: a bound that varies). 605's orb sheds four sparks and a soft glow a
// frame, each soft glow in its first 19 frames a spark of its own, and even frames add light columns. 606 spreads
// its columns by 20 f + 80, one more every 12 frames, and on frames 1 to 23 adds f / 8 + 1 sparks rising from the
// bottom edge; 615's orb sheds eight sparks and three soft glows, its columns spread 50 f. 611 on frame 56, its bites
// quiet: the orb's eight sparks and three feathers, a spark from each feather in its first 19 frames, then eight
// light lines hanging from the top edge.
TEST_F(Character30SpellTest, FlyingOrbFramesDrawInStepOrder) {
    system->skipHitStop = 1;
    const std::initializer_list<int> orbSpark = {60000, 40000, -1, 10, 2400, 240, 35999, 400, 5000, 10};
    const std::initializer_list<int> softGlow = {20000, 20000, -1, 10, 2400, 240, 35999, 1200, 1200, 5, 20};
    const std::initializer_list<int> glowSpark = {2000, 2000, -1, 10, 2400, 240, 35999, 400, 1000, 10};
    const std::initializer_list<int> risingSpark = {1920, 50000, 15, 1000, 200, 35999, 400, 10000, 10};
    struct Case {
        int id, frame, sparks, softGlows, columns, columnSpread, rising;
    };
    for (const Case& c : {Case{605, 1, 4, 1, 0, 0, 0}, Case{605, 2, 4, 1, 1, 90, 0}, Case{605, 16, 4, 1, 2, 300, 0},
                          Case{606, 1, 4, 1, 0, 0, 1}, Case{606, 10, 4, 1, 1, 280, 2}, Case{606, 16, 4, 1, 2, 400, 3},
                          Case{606, 24, 4, 1, 3, 560, 0}, Case{615, 2, 8, 3, 1, 100, 0}, Case{615, 16, 8, 3, 3, 800, 0},
                          Case{611, 56, 8, 3, 8, 1300, 0}}) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        const int softFirst = c.id == 611 ? 3500 : 4500;
        // Glows aged 1 to 19 when this frame's sparks are shed, the new ones included.
        int young = c.softGlows;
        for (int record = softFirst; record < softFirst + 500; ++record)
            young += Field(s, record, 0) >= 1 && Field(s, record, 0) <= 19 ? 1 : 0;
        plat::ArmRandLog(20000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        for (int i = 0; i < c.sparks; ++i)
            w.Each(orbSpark);
        for (int i = 0; i < c.softGlows; ++i)
            w.Each(softGlow);
        for (int i = 0; i < young; ++i)
            w.Each(glowSpark);
        for (int i = 0; i < c.columns; ++i)
            w.Each({2 * c.columnSpread, 360, 240, 200, 50});
        for (int i = 0; i < c.rising; ++i)
            w.Each(risingSpark);
        w.ExpectEnd();
    }
}

// 614's frames before its bursts, every draw in step order: the orb sheds twelve sparks within 200 px across and up
// or down and three soft glows; every live soft glow, whatever its age, sheds a spark; even frames add f / 8 + 1
// light columns spread 50 f about a point 480 px left of the target; frames 22 to 29 add two sparks from the left
// edge at any height.
TEST_F(Character30SpellTest, DivingOrbFramesDrawInStepOrder) {
    system->skipHitStop = 1;
    const std::initializer_list<int> orbSpark = {40000, 40000, -1, 10, 2400, 240, 35999, 400, 5000, 10};
    const std::initializer_list<int> softGlow = {20000, 20000, -1, 10, 2400, 240, 35999, 1200, 1200, 5, 20};
    const std::initializer_list<int> glowSpark = {2000, 2000, -1, 10, 2400, 240, 35999, 400, 1000, 10};
    const std::initializer_list<int> edgeSpark = {1188, 50000, 15, 1000, 200, 35999, 400, 10000, 10};
    struct Case {
        int frame, columns, edgeSparks;
    };
    for (const Case& c : {Case{1, 0, 0}, Case{2, 1, 0}, Case{21, 0, 0}, Case{22, 3, 2}}) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        CSpell& s = MakeThrough(614, c.frame - 1);
        const int glows = Live(s, 4500, 5000) + 3;
        plat::ArmRandLog(20000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        for (int i = 0; i < 12; ++i)
            w.Each(orbSpark);
        for (int i = 0; i < 3; ++i)
            w.Each(softGlow);
        for (int i = 0; i < glows; ++i)
            w.Each(glowSpark);
        for (int i = 0; i < c.columns; ++i)
            w.Each({100 * c.frame, 360, 240, 200, 50});
        for (int i = 0; i < c.edgeSparks; ++i)
            w.Each(edgeSpark);
        w.ExpectEnd();
    }
}

// The raising animation of 609, 616 and 617, every draw of a frame in step order: on frames 16 to 34 eight sparks
// follow the ball up, on frames 16 to 39 six swirl streaks climb from the target, on frames 1 to 19 one pillar rises
// from the bottom edge. The swirls as the end of their first frame leaves them: a radius of 120 px and more, the
// base angle 20 degrees turning 12 a frame less up to 40, half a turn more in odd records, the blend 1600 - 40 f,
// already lowered by 16.
TEST_F(Character30SpellTest, AscentFramesDrawInStepOrder) {
    system->skipHitStop = 1;
    const std::initializer_list<int> spark = {6000, 6000, 2000, 10, 35999, 80, 35999, 400, 2000, 5};
    const std::initializer_list<int> pillar = {400, 360, 240, 200, 15};
    struct Case {
        int id, frame, sparks, swirls, pillars;
    };
    for (const Case& c : {Case{609, 1, 0, 0, 1}, Case{609, 15, 0, 0, 1}, Case{609, 16, 8, 6, 1}, Case{609, 20, 8, 6, 0},
                          Case{609, 34, 8, 6, 0}, Case{609, 35, 0, 6, 0}, Case{609, 40, 0, 0, 0},
                          Case{616, 16, 8, 6, 1}, Case{617, 19, 8, 6, 1}}) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        std::vector<int> freeSwirls;
        for (int record = 7800; record < 8000 && freeSwirls.size() < static_cast<size_t>(c.swirls); ++record)
            if (Field(s, record, 0) == 0) freeSwirls.push_back(record);
        plat::ArmRandLog(20000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        for (int i = 0; i < c.sparks; ++i)
            w.Each(spark);
        for (int record : freeSwirls) {
            SCOPED_TRACE(record);
            const int radius = w.Next(1200), turn = w.Next(4000), speed = w.Next(1200), slowing = w.Next(5);
            const int wide = w.Next(1200), high = w.Next(800), flattening = w.Next(5);
            if (!w.ok()) break;
            EXPECT_EQ(Field(s, record, 0), 2);
            EXPECT_EQ(Field(s, record, 3), 12000 + radius);
            EXPECT_EQ(Field(s, record, 4), 2000 + 1200 * (c.frame - 16) - turn + (record % 2 != 0 ? 18000 : 0));
            EXPECT_EQ(Field(s, record, 5), (4800 + speed) * (80 - slowing) / 100);
            EXPECT_EQ(Field(s, record, 6), 80 - slowing);
            EXPECT_EQ(Field(s, record, 7), -9000);
            EXPECT_EQ(Field(s, record, 8), 9000);
            EXPECT_EQ(Field(s, record, 9), (600 + wide) * 90 / 100);
            EXPECT_EQ(Field(s, record, 10), (200 + high) * (95 - flattening) / 100 - 3);
            EXPECT_EQ(Field(s, record, 11), 1600 - 40 * c.frame - 16);
            EXPECT_EQ(Field(s, record, 12), 90);
            EXPECT_EQ(Field(s, record, 13), 95 - flattening);
            EXPECT_EQ(Field(s, record, 14), 30);
        }
        for (int i = 0; i < c.pillars; ++i)
            w.Each(pillar);
        w.ExpectEnd();
    }
}

// The numbers records keep from their spawn: 601's first light pillar on frame 2 and the orb's first spark on frame 8
// (after its three glows); 606's first light column on frame 2 (after the orb's four sparks and soft glow and the
// sparks of two soft glows); 610's first glow on frame 1, and on frame 20 the first of the scattering glows, after
// eight lines and ten bursting glows.
TEST_F(Character30SpellTest, RecordsKeepTheirSpawnNumbers) {
    system->skipHitStop = 1;
    const KeptCase cases[] = {
        {601, 2, 5000, 5100, 0, 0, {{5, 80, 1, 3, -4}, {6, 100, 1, 4, 0}, {7, -9000, 0, -1, 0}}},
        {601,
         8,
         5100,
         6000,
         0,
         30,
         {{4, 110, 1, 5, 0}, {9, 108, 1, 8, 0}, {10, 24, -1, 7, 0}, {11, 12, 1, 4, 0}, {12, 12, 1, 4, 0}}},
        {606, 2, 100, 300, 0, 71, {{6, 500, 1, 3, -5}, {7, 150, 1, 4, 0}, {8, -9000, 0, -1, 0}}},
        {610,
         1,
         6000,
         10000,
         0,
         0,
         {{4, 115, 1, 3, 0}, {8, 100, 1, 7, 0}, {9, 115, 1, 9, 0}, {10, 100, -1, 5, 0}, {11, 1900, 0, -1, 0}}},
        {610, 20, 6000, 10000, 10, 132, {{4, 110, 1, 3, 0}, {9, 102, 1, 9, 0}, {11, 2900, 0, -1, 0}}},
    };
    ExpectSpawnNumbersKept(cases);
}

// 602's bites, as the next frame draws them: a pair starts three speed steps behind the target centre, opens outward
// for 8 frames, turns and closes on it while slowing (the speed cut to a third at age 18, then by 10 % a frame); the
// alpha rises by 15 until age 17 and falls by 10 after, the scale grows by its step until age 17. At age 15 a bite
// makes a flash of three times its scale with its wave's divisor (records 50 and 51 for wave 1, 52 and 53 for wave 2).
TEST_F(Character30SpellTest, Spell602BitesOpenAndCloseOnTheTarget) {
    system->skipHitStop = 1;
    struct Bite {
        int frame, record, dx, dy, alpha, scale; // the offset from the target centre in 1/100 px
    };
    const Bite bites[] = {
        {6, 0, 2777, 15756, 15, 1360},    {13, 0, 5204, 29540, 120, 1570},  {13, 1, -5204, -29540, 120, 1570},
        {14, 0, 5204, 29540, 135, 1600},  {16, 2, -2924, 23820, 15, 1636},  {21, 0, 2777, 15756, 240, 1810},
        {23, 2, -5480, 44660, 120, 1888}, {24, 2, -5480, 44660, 135, 1924}, {45, 0, 53, 252, 0, 1810},
    };
    struct Flash {
        int frame, record, size, divisor;
    };
    const Flash flashes[] = {{20, 50, 5250, 8}, {20, 51, 5250, 8}, {30, 52, 6312, 2}, {30, 53, 6312, 2}};
    // Frames 1 to frame - 1 of `s`, of which `done` have run.
    auto drawnOn = [](CSpell& s, int& done, int frame) {
        for (; done < frame - 1; ++done)
            s.Animate(done + 1);
    };
    CSpell& bitten = Make(602);
    int done = 0;
    for (const Bite& b : bites) {
        SCOPED_TRACE(testing::Message() << "frame " << b.frame << " record " << b.record);
        drawnOn(bitten, done, b.frame);
        EXPECT_EQ(Field(bitten, b.record, 1) - Field(bitten, b.record, 9), b.dx);
        EXPECT_EQ(Field(bitten, b.record, 2) - Field(bitten, b.record, 10), b.dy);
        EXPECT_EQ(Field(bitten, b.record, 8), b.alpha);
        EXPECT_EQ(Field(bitten, b.record, 6), b.scale);
    }
    CSpell& flashed = Make(602);
    done = 0;
    for (const Flash& f : flashes) {
        SCOPED_TRACE(testing::Message() << "frame " << f.frame << " record " << f.record);
        drawnOn(flashed, done, f.frame);
        EXPECT_EQ(Field(flashed, f.record, 5), f.size);
        EXPECT_EQ(Field(flashed, f.record, 18), f.divisor);
    }
}

} // namespace
