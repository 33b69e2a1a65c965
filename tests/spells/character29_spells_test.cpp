// Character 29's spell classes as the battle builds them: impact and end frames, hit stops and silent sounds, the dim
// and flash boxes, the skull orb's life.
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include "spells/c28_29/Character29.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00581.ogg", "00582.ogg", "00583.ogg", "00584.ogg", "00585.ogg", "00586.ogg",
                                       "00587.ogg", "00588.ogg", "00589.ogg", "00590.ogg", "00599.ogg"};

constexpr int kCharacter = 29;

class Character29SpellTest : public spelltest::SpellGroupTest {
protected:
    Character29SpellTest() : SpellGroupTest("character29_spells", kSoundNames) {}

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
    std::vector<std::tuple<int, int, int>> stops;           // first..last frames of 1 wait each, of ms
    std::map<int, std::pair<int64_t, int64_t>> pauses = {}; // frames with more waits: (calls, total ms)
};

const Timeline kTimelines[] = {
    {581, 44, 68, {{27, 30, 18}, {44, 47, 50}}},
    {582, 44, 74, {{27, 30, 18}, {48, 54, 50}}},
    // The wheels' bursts pause too: 35 ms in 583; none for 584's first two wheels (a wait of 0),
    // 18 ms for its third.
    {583, 24, 60, {{23, 27, 18}}, {{22, {1, 35}}, {24, {2, 53}}, {26, {2, 53}}, {28, {1, 35}}}},
    {584,
     36,
     80,
     {{12, 15, 35}, {42, 46, 50}},
     {{40, {1, 18}}, {42, {2, 68}}, {44, {2, 68}}, {46, {2, 68}}, {48, {1, 18}}, {50, {1, 18}}}},
    {585, 40, 74, {{20, 24, 50}, {42, 46, 50}}},
    {586, 24, 66, {{26, 30, 50}}},
    {587, 24, 64, {{26, 30, 50}}},
    {588, 24, 64, {{26, 29, 50}}},
    {589, 44, 74, {}},
    {590, 44, 74, {}},
    {597, 24, 66, {{26, 30, 50}}},
    {598, 44, 74, {}},
    {599, 30, 64, {{32, 37, 35}}},
};

// The halo pair under the target, on an image 100 px high at a whole target point: 0.8 and 0.4 of the height span 80
// and 40 px, a third of 2.4 and of 1.2 (the chain strikes 586, 587 and 597) a hair less, 79 and 39.
TEST_F(Character29SpellTest, TargetGlowsSpanTheHeightsTheirTimelinesGive) {
    const struct {
        int id, halo, wide, narrow;
    } cases[] = {{581, 31, 80, 40}, {582, 31, 80, 40}, {585, 31, 80, 40}, {586, 31, 79, 39},
                 {587, 31, 79, 39}, {597, 31, 79, 39}, {589, 1, 80, 40},  {590, 1, 80, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        s.Animate(1);
        spelltest::StandInEverySlot(s, 100, 100);
        std::vector<int> heights;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, 2))
            if (d.slot == c.halo && d.e.ints.size() >= 8 && heights.size() < 2) {
                const auto [top, bottom] = std::minmax({d.e.ints[1], d.e.ints[3], d.e.ints[5], d.e.ints[7]});
                heights.push_back(bottom - top);
            }
        EXPECT_EQ(heights, (std::vector<int>{c.wide, c.narrow}));
    }
}

// A flying blur (records 100..199) that takes the record of a spent one starts its fade-in from alpha 0 in the
// rising phase toward its peak of 400, whatever the spent blur left there.
TEST_F(Character29SpellTest, AFlyingBlurInAReusedRecordFadesInAfresh) {
    constexpr int kBlur = 100, kAlpha = 9, kAlphaStep = 10, kFalling = 11, kPeak = 12;
    struct Case {
        int id, spawnFrame;
    };
    system->skipHitStop = 1;
    for (const Case& c : {Case{583, 4}, Case{584, 20}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        SpellInt* spent = s.Particle(kBlur);
        spent[0] = 0;
        spent[kAlpha] = 300;
        spent[kFalling] = 1;
        spent[kPeak] = 100;
        s.Animate(c.spawnFrame);
        const SpellInt* r = s.Particle(kBlur);
        EXPECT_EQ(r[kFalling], 0);
        EXPECT_EQ(r[kPeak], 400);
        EXPECT_EQ(r[kAlpha], r[kAlphaStep]) << "one step up from 0";
    }
}

TEST_F(Character29SpellTest, ImpactEndHitStopsAndNoSound) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        EXPECT_EQ(s.spellId, t.id);
        EXPECT_EQ(s.cutInLevel, t.id == 584 ? CUTIN_SHORT : CUTIN_NONE);
        const spelltest::FrameLog log = spelltest::RunFrames(s, t.hit, t.end, t.end + 10);
        EXPECT_TRUE(log.sounds.empty());
        EXPECT_GT(s.sounds[0], 0); // loaded, never played
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (const auto& [first, last, ms] : t.stops)
            for (int f = first; f <= last; ++f)
                stops[f] = {1, ms};
        for (const auto& [f, wait] : t.pauses)
            stops[f] = wait;
        EXPECT_EQ(log.waits, stops);
    }
}

// The full-screen boxes of one frame: the dim (alpha) and the white flash (additive), as mode and parameter.
TEST_F(Character29SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    using Box = std::pair<int, int>;
    constexpr int A = 1, D = 2; // alpha, additive
    struct Case {
        int id, frame;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {589, 12, {{A, 210}}},           {589, 44, {{A, 210}}},           {590, 33, {{A, 210}}},
        {590, 35, {{A, 210}, {D, 26}}},  {590, 60, {{A, 210}, {D, 210}}}, {598, 44, {{A, 210}, {D, 255}}},
        {598, 62, {{A, 210}, {D, 180}}}, {581, 18, {{A, 210}, {D, 60}}},  {581, 24, {{A, 210}}},
        {581, 44, {{A, 210}, {D, 90}}},  {588, 24, {{A, 210}, {D, 160}}}, {588, 36, {{A, 210}}},
        {599, 32, {{A, 210}, {D, 80}}},  {586, 24, {{A, 210}, {D, 100}}}, {582, 14, {{A, 210}, {D, 80}}},
        {585, 20, {{A, 210}, {D, 80}}},  {583, 24, {{A, 210}, {D, 80}}},  {584, 49, {{A, 210}, {D, 8}}},
        {585, 43, {{A, 210}, {D, 108}}}, {582, 50, {{A, 210}, {D, 90}}},  {597, 33, {{A, 210}, {D, 10}}},
        {587, 34, {{A, 210}}},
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

TEST_F(Character29SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    constexpr int kNone = 12345; // the spell leaves the request alone
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {581, {{25, 0}, {26, 24}, {27, 20}, {31, 4}, {32, 24}, {49, 4}, {50, 0}}},
        {588, {{11, kNone}, {12, 12}, {23, 12}, {24, 48}, {47, 2}, {48, kNone}}},
        {582, {{9, 0}, {10, 32}, {34, 32}, {35, 30}, {45, 0}, {46, 46}, {69, 0}, {70, 0}}},
        {583, {{17, 0}, {18, 0}, {23, 20}, {24, 36}, {33, 36}, {34, 36}, {45, 3}, {46, 0}}},
        {584, {{11, 0}, {12, 32}, {24, 32}, {35, 10}, {36, 60}, {75, 1}, {76, 0}}},
        {585, {{15, 0}, {16, 40}, {35, 40}, {36, 20}, {56, 10}, {57, 0}}},
        {586, {{23, 0}, {24, 24}, {47, 1}, {48, 0}}},
        {587, {{24, 24}, {40, 8}}},
        {589, {{20, kNone}, {44, kNone}}},
        {599, {{31, 0}, {32, 40}, {51, 2}, {52, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, kNone), want);
    }
}

// The skull orb of frame 8: 589 keeps it (fading after its descent), 590 and 598 free it at the impact, where its
// last sparks and motes still start.
TEST_F(Character29SpellTest, SkullOrbLife) {
    system->skipHitStop = 1;
    struct Case {
        int id, through, skullFirst, skulls;
    };
    const Case cases[] = {
        {589, 7, 10, 0},  {589, 8, 10, 1},  {589, 80, 10, 1},  {590, 43, 10, 1},
        {590, 44, 10, 0}, {598, 44, 10, 0}, {598, 120, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " through " << c.through);
        const CSpell& s = MakeThrough(c.id, c.through);
        EXPECT_EQ(Live(s, c.skullFirst, c.skullFirst + 90), c.skulls);
    }
    // Frame 44 of 590: the orb's last burst of three sparks beside those still alive.
    CSpell& s = MakeThrough(590, 43);
    const int sparksBefore = Live(s, 3000, 5000);
    s.Animate(44);
    EXPECT_GE(Live(s, 3000, 5000), 3);
    EXPECT_LE(Live(s, 3000, 5000), sparksBefore + 3);
    // 589's orb brightens by 20 a frame for 23 frames, then dims again.
    const CSpell& raise = MakeThrough(589, 31);
    EXPECT_EQ(Field(raise, 10, 9), 23 * 20 - 20);
}

// The skull orb's emitters, draw by draw, with a the orb's age after its update (the frame less 6): sparks while a is
// below 20, motes while below 20 (589) or 36 (590), then motes spreading and growing with a (589: 3 on ages 16 to 32,
// 600 a + 14400 wide, sizes to 80 a + 720; 590: 4 from age 16, 800 a + 11200 wide, sizes to 160 a - 160, alpha steps
// from 24); 589's embers on frames 24 to 47 and the streaks of even frames (589: 20 to 40, 590: 10 to 30). On frame
// 44 the freed orb of 590 sheds as at age 0.
TEST_F(Character29SpellTest, SkullEmittersDrawInStepOrder) {
    system->skipHitStop = 1;
    const std::initializer_list<int> spark = {16000, 16000, 800, 15, 7198, 3599, 1600, 30, 10, 48};
    const std::initializer_list<int> mote = {24000, 18000, 1600, 15, 200, 3599, 1200, 30, 10, 48, 12};
    const std::initializer_list<int> ember = {400, 400, 800, 15, 240, 3599, 2400, 30, 10, 48};
    const std::initializer_list<int> streak = {480, 600, 240, 80, 150};
    struct Case {
        int id, frame, sparks, motes, wideMotes, wideSpread, wideSize, wideAlpha, embers, streaks;
    };
    for (const Case& c : {Case{589, 20, 3, 4, 0, 0, 0, 0, 0, 1}, Case{589, 24, 3, 4, 3, 25200, 2160, 12, 3, 1},
                          Case{589, 26, 0, 0, 3, 26400, 2320, 12, 3, 1}, Case{589, 38, 0, 0, 3, 33600, 3280, 12, 3, 1},
                          Case{589, 39, 0, 0, 0, 0, 0, 0, 3, 0}, Case{590, 22, 3, 4, 4, 24000, 2400, 24, 0, 1},
                          Case{590, 30, 0, 4, 4, 30400, 3680, 24, 0, 1}, Case{590, 44, 3, 4, 0, 0, 0, 0, 0, 0},
                          Case{598, 43, 0, 0, 4, 40800, 5760, 24, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        plat::ArmRandLog(20000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        const int a = c.frame - 6;
        for (int i = 0; i < c.sparks; ++i)
            w.Each(spark);
        for (int i = 0; i < c.motes; ++i)
            w.Each(mote);
        for (int i = 0; i < c.wideMotes; ++i)
            w.Each({2 * c.wideSpread, 2 * c.wideSpread, 100 * a + 400, 15, 200, 3599, c.wideSize, 30, 10, 48,
                    c.wideAlpha});
        for (int i = 0; i < c.embers; ++i)
            w.Each(ember);
        for (int i = 0; i < c.streaks; ++i)
            w.Each(streak);
        w.ExpectEnd();
    }
}

// The record lives that the frames of the impact and the fades hang on: 581's orb is freed on its impact frame;
// 588's orb brightens until frame 30 and then fades out by frame 54, and its circles (even frames 10 to 40) widen by
// 0.2 a record and fade by 20 a frame from 400; 585's first spear (frame 16) closes in by a third a frame, arrives
// on its sixth update and is freed on its 46th, when its glow has faded too.
TEST_F(Character29SpellTest, OrbAndSpearLives) {
    system->skipHitStop = 1;
    constexpr int kAge = 0;
    struct Case {
        int id, through, record, field, value;
    };
    const Case cases[] = {
        {581, 43, 6700, kAge, 37}, {581, 44, 6700, kAge, 0}, {588, 30, 6700, 9, 460}, {588, 31, 6700, 9, 440},
        {588, 53, 6700, kAge, 47}, {588, 54, 6700, kAge, 0}, {585, 20, 500, 15, 0},   {585, 21, 500, 5, 24795},
        {585, 21, 500, 15, 1},     {585, 60, 500, kAge, 46}, {585, 60, 500, 13, 0},   {585, 61, 500, kAge, 0},
        {588, 9, 8000, kAge, 0},   {588, 10, 8000, 3, 1000}, {588, 10, 8000, 6, 380}, {588, 12, 8001, 3, 1200},
        {588, 13, 8000, 6, 320},   {588, 13, 8002, kAge, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " through " << c.through << " field " << c.field);
        const CSpell& s = MakeThrough(c.id, c.through);
        EXPECT_EQ(Field(s, c.record, c.field), c.value);
    }
}

// Each id of the range gets its own class or, without one, the class of spell 13 with its own id.
TEST_F(Character29SpellTest, IdsWithoutAClassOfTheirOwnGetTheClassOfSpell13) {
    const std::set<int> fallback = {591, 592, 593, 594, 595, 596, 600};
    for (int id = 581; id <= 600; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(SpellClassOf(id), fallback.count(id) != 0 ? SPELL_DEFEND : id);
        EXPECT_EQ(Make(id).spellId, id);
    }
}

// Spawns draw their random numbers in the order their spell lists them (RandomSigned(n) draws with bound 2n; -1:
// a bound that varies). The skull's glow particles, then the rising wisps, which have no spin of their own.
const std::initializer_list<int> kSkullGlow = {16000, 16000, 800, 15, 4000, 200, 35999, 400, 1600, 10};
// A wisp's draws: position, speed, its divisor, direction, size, its divisor, direction step, alpha step (582 and
// 585); 586, 587 and 597 draw the direction step right after the direction.
const std::initializer_list<int> kWisp = {24000, 18000, 1600, 15, 200, 1200, 10, 48, 12};
const std::initializer_list<int> kChainWisp = {24000, 18000, 1600, 15, 200, 48, 1200, 10, 12};

TEST_F(Character29SpellTest, SkullWispsDrawNoSpin) {
    system->skipHitStop = 1;
    for (int id : {582, 585, 586, 587, 597}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, 7);
        plat::ArmRandLog(4000);
        s.Animate(8);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        for (int i = 0; i < 3; ++i)
            w.Each(kSkullGlow);
        for (int i = 0; i < 4; ++i)
            w.Each(id == 582 || id == 585 ? kWisp : kChainWisp);
        w.ExpectEnd();
    }
}

// 586 and 597 on frame 22: the skull's glows and wisps, then eight glows rising anywhere across the screen, each
// drawing its spin between its direction step and its scale.
TEST_F(Character29SpellTest, ChainGlowsDrawTheirSpinBeforeTheirScale) {
    system->skipHitStop = 1;
    for (int id : {586, 597}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, 21);
        plat::ArmRandLog(4000);
        s.Animate(22);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        for (int i = 0; i < 3; ++i)
            w.Each(kSkullGlow);
        for (int i = 0; i < 4; ++i)
            w.Each(kChainWisp);
        for (int i = 0; i < 8; ++i)
            w.Each({2112, 50000, 15, 1000, 200, 35999, 400, 10000, 10});
        w.ExpectEnd();
    }
}

// A flying blur draws position, speed, its percent, direction, turn, scale, its percent and alpha step, in that order:
// 583's first (frame 4) and a frame of 584 (32) whose first draws are its blur's.
TEST_F(Character29SpellTest, FlyingBlursDrawInFieldOrder) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame;
        std::vector<int> bounds;
    };
    const Case cases[] = {
        {583, 4, {57600, 108000, 8000, 16, 6400, 9, 4800, 20, 10}},
        {584, 32, {192000, 32400, 8000, 16, 6400, 480, 4800, 20, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        plat::ArmRandLog(4000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        for (int bound : c.bounds)
            w.Next(bound);
        EXPECT_TRUE(w.ok());
    }
}

// The wheels' speed and heading after a frame: 583's wheel (record 1, frame 20) slows to 94 percent a frame while it
// turns 3.6 degrees up; 584's first wheel turns by its step of -3.6 degrees; its third (record 3, frame 36) speeds
// up by 8 percent a frame, loses all but a twentieth of its speed at age 5 and gains 15 pixels a frame from age 12,
// without turning.
TEST_F(Character29SpellTest, WheelsSlowTurnAndSpeedUpByAge) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, record, speed, direction;
    };
    const Case cases[] = {
        {583, 20, 1, 26320, 1440},  {583, 21, 1, 24740, 1080},  {584, 8, 1, 26320, 3640},
        {584, 36, 3, 15120, -9000}, {584, 38, 3, 17635, -9000}, {584, 39, 3, 952, -9000},
        {584, 45, 3, 1507, -9000},  {584, 46, 3, 3127, -9000},  {584, 47, 3, 4877, -9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        const CSpell& s = MakeThrough(c.id, c.frame);
        EXPECT_EQ(Field(s, c.record, 3), c.speed);
        EXPECT_EQ(Field(s, c.record, 7), c.direction);
    }
}

// 584's first wheel on frame 9 with every trail-glow record taken: its offsets, no trail glow (none is free, so
// none draws its scatter), then its 36 sparks and 3 fog puffs.
TEST_F(Character29SpellTest, TrailGlowsDrawOnlyIntoAFreeRecord) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(584, 8);
    for (int record = 5000; record < 5100; ++record)
        s.particles.Record(record)[0] = 1;
    plat::ArmRandLog(4000);
    s.Animate(9);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    w.Each({32000, 32000});
    for (int i = 0; i < 36; ++i)
        w.Each({20000, 20000, 10000, 15, 300, 3599, 1800, 30, 10, 48});
    for (int i = 0; i < 3; ++i)
        w.Each({20000, 20000, 3200, 15, 200, 3599, 1600, 16, 2, 48, 50});
    w.ExpectEnd();
}

// A spawn into a full range draws nothing for its record. 583's first blur sheds its sparks on frame 5: with every
// spark record taken that frame draws nothing at all. Its wheel's first burst (frame 22) with every ring-line record
// taken draws none of its 24 ring-line groups' bases (R(40), R(32), R(3599)) and still all 10 ring-streak groups'.
TEST_F(Character29SpellTest, FullRangesDrawNothingForTheirRecords) {
    system->skipHitStop = 1;
    {
        CSpell& s = MakeThrough(583, 4);
        for (int record = 3000; record < 5000; ++record)
            s.particles.Record(record)[0] = 1;
        plat::ArmRandLog(4000);
        s.Animate(5);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        w.ExpectEnd();
    }
    CSpell& s = MakeThrough(583, 21);
    for (int record = 1000; record < 2000; ++record)
        s.particles.Record(record)[0] = 1;
    plat::ArmRandLog(20000);
    s.Animate(22);
    plat::DisarmRandLog();
    const std::vector<plat::RandDraw>& log = plat::GetRandLog();
    const auto groups = [&](int base, int width) {
        int n = 0;
        for (size_t i = 0; i + 2 < log.size(); ++i)
            n += log[i].bound == base && log[i + 1].bound == width && log[i + 2].bound == 3599;
        return n;
    };
    EXPECT_EQ(groups(40, 32), 0);
    EXPECT_EQ(groups(50, 48), 10);
}

// A ring-line or ring-streak group draws its three bases only once it has its first record: 584's second wheel
// bursts into a ring-line range its first burst has nearly filled, and the groups that cannot be made must not shift
// the draws after them.
TEST_F(Character29SpellTest, RingGroupsDrawNothingOnceTheirRangeIsFull) {
    struct Row {
        bool lines;
        int free; // records left free at the end of the range
        int groups, perGroup;
        int64_t draws; // 3 bases per group that finds a record, 8 per record
    };
    const Row rows[] = {
        {true, 0, 24, 8, 0},
        {false, 0, 10, 4, 0},
        {true, 5, 24, 8, 3 + 5 * 8},
        {false, 6, 10, 4, 2 * 3 + 6 * 8},
        {true, 16, 24, 8, 2 * (3 + 8 * 8)},
        {true, 1000, 24, 8, 24 * (3 + 8 * 8)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.lines ? "ring lines" : "ring streaks") << ", free " << row.free);
        CSpell& s = Make(584);
        const int first = row.lines ? 1000 : 2000;
        for (int i = first; i < first + 1000 - row.free; ++i)
            s.particles.Record(i)[0] = 1;
        plat::ArmRandLog(0);
        if (row.lines)
            character29::SpawnShortRays(s, first, first + 1000, 96000, 54000,
                                        {.groups = row.groups,
                                         .perGroup = row.perGroup,
                                         .widthSpread = 32,
                                         .divisorBase = 106,
                                         .widthPercentBase = 76});
        else
            character29::SpawnLongRays(s, first, first + 1000, 96000, 54000, row.groups, row.perGroup, 48);
        plat::DisarmRandLog();
        EXPECT_EQ(plat::RandDrawCount(), row.draws);
        int live = 0;
        for (int i = first; i < first + 1000; ++i)
            live += s.particles.Record(i)[0] != 0;
        EXPECT_EQ(live, std::min(1000, 1000 - row.free + row.groups * row.perGroup));
    }
}

// The chain strikes from their hit frame on, every draw in step order: the skull's glows and wisps; the burst centre's
// wide puffs (speed, turn, width, height, one factor for both, rotation, spin, alpha, fade, style) and narrow puffs,
// then from its fifth frame its glows toward the aim point and around the aim point (a kind drawn first; kind 0 flies
// off faster with a new heading); 586's and 597's ghosts on even frames and their light columns, each live column
// shedding two glows of its own speed and scale; the glows rising under the target and across the screen.
TEST_F(Character29SpellTest, ChainStrikesDrawInStepOrderFromTheirHit) {
    system->skipHitStop = 1;
    const std::initializer_list<int> wide = {8000, 400, 600, 1000, 4, 35999, 1600, 64, 8, 1};
    const std::initializer_list<int> narrow = {12000, 200, 300, 500, 35999, 200, 48, 8};
    const std::initializer_list<int> towardAim = {25600, 25600, 60000, 15, 35999, 400, 5000, 8};
    const std::initializer_list<int> columnGlow = {400, 400, -1, 10, 1600, 200, 35999, 400, -1, 5};
    const std::initializer_list<int> rising = {50000, 15, 1000, 200, 35999, 400, 10000, 10};
    struct Case {
        int id, frame;
    };
    for (const Case& c : {Case{586, 24}, Case{597, 24}, Case{586, 27}, Case{597, 28}, Case{587, 24}, Case{587, 27}}) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        const bool ghosts = c.id != 587;
        const int f = c.frame;
        CSpell& s = MakeThrough(c.id, f - 1);
        plat::ArmRandLog(20000);
        s.Animate(f);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        const int skullAge = f - 6, centreAge = f - 22;
        if (skullAge < 20)
            for (int i = 0; i < 3; ++i)
                w.Each(kSkullGlow);
        if (skullAge < 36)
            for (int i = 0; i < 4; ++i)
                w.Each(kChainWisp);
        for (int i = 0; i < 10; ++i)
            w.Each(wide);
        for (int i = 0; i < 8; ++i)
            w.Each(narrow);
        if (centreAge >= 5) {
            for (int i = 0; i < 10; ++i)
                w.Each(towardAim);
            for (int i = 0; i < 15; ++i) {
                const int kind = w.Next(3);
                w.Each({10000, 10000, 16000, 15, 35999, 200, 35999, 400, 8000, 8});
                if (kind == 0) w.Next(4800);
            }
        }
        if (ghosts) {
            if (f % 2 == 0) w.Each({24 * (f - 24), 8 * (f - 24), 2400, 1920, 1000, 1200});
            for (int i = 0; i < 4; ++i)
                w.Each({240 * (f - 24), 800 * f + 24000, 4, 5, 300});
            for (int i = 0; i < 2 * 4 * (f - 23); ++i)
                w.Each(columnGlow);
        }
        for (int i = 0; i < 4; ++i) {
            w.Next(480);
            w.Each(rising);
        }
        for (int i = 0; i < (ghosts ? 8 : 3); ++i) {
            w.Next(2112);
            w.Each(rising);
        }
        w.ExpectEnd();
    }
}

// The numbers 586's records keep from their spawn on its hit frame: the first wide and narrow fog puffs (after the
// skull's three glows and four wisps), the ghosts of both forms and the first light column.
TEST_F(Character29SpellTest, ChainStrikeRecordsKeepTheirSpawnNumbers) {
    system->skipHitStop = 1;
    const KeptCase cases[] = {
        {586,
         24,
         300,
         1000,
         0,
         66,
         {{4, 94, 0, -1, 0},
          {6, 200, -1, 1, 0},
          {8, 102, 1, 4, 0},
          {10, 102, 1, 4, 0},
          {13, 95, 0, -1, 0},
          {15, -4, -1, 8, 0},
          {16, 50, 0, -1, 0},
          {17, 0, 1, 9, 0}}},
        {586, 24, 1000, 1500, 0, 166, {{6, 100, -1, 1, 0}, {8, 100, 0, -1, 0}, {15, -4, -1, 7, 0}, {17, 0, 0, -1, 0}}},
        {586, 24, 10, 100, 0, 230, {{4, 112, 0, -1, 0}, {7, 90, 0, -1, 0}, {10, 282, 0, -1, 0}, {11, -18, 0, -1, 0}}},
        {586, 24, 10, 100, 1, 233, {{4, 115, 0, -1, 0}, {7, 90, 0, -1, 0}, {10, 77, 0, -1, 0}, {11, -3, 0, -1, 0}}},
        {586, 24, 1500, 2000, 0, 236, {{4, 100, 1, 2, 0}, {8, 100, 1, 2, 0}, {11, 255, 0, -1, 0}, {13, 100, 1, 4, 0}}},
    };
    ExpectSpawnNumbersKept(cases);
}

// 588's magic circle (slot 51) at the target's centre, turning 12 degrees a frame: scale 0 up to frame 10, then
// opening to 3.0 by 1.0 on frame 40; additive 250 through frame 19, then fading to 0 by frame 50.
TEST_F(Character29SpellTest, MagicCircleOf588OpensAndFades) {
    system->skipHitStop = 1;
    using spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 300;
    for (int f : {2, 10, 11, 19, 20, 25, 40, 41, 49, 50, 64}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(588, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 51) got.push_back(d);
        const double scale = CGameSystem::TweenReal(3.0, 30, TWEEN_EASE_OUT, 3.0, f - 10);
        const int param = std::clamp(f <= 19 ? 250 : 1250 - 25 * f, 0, 255);
        ASSERT_EQ(got.size(), 1u);
        spelltest::ExpectLayerDraw(got[0],
                                   LayerRow{51, false, plat::kBlendAdd, param, kTransformed, double(s.TargetCenterX()),
                                            double(s.TargetCenterY()), scale, scale / 3, 12 * f * 0.01745329},
                                   kSize, kSize);
    }
}

// 599's explosion at its actor's slot, frames 31 to 64 with k = frame - 30, each parameter clamped to 0..255 by the
// platform: the fog (slot 2), the ball 60 pixels higher (4), the flat ring widening by 1.5 a frame (5) and three
// red glows (3), all additive.
TEST_F(Character29SpellTest, ExplosionOf599ByFrame) {
    system->skipHitStop = 1;
    using spelltest::kQuad, spelltest::LayerRow;
    constexpr int kSize = 300;
    constexpr int D = plat::kBlendAdd;
    const auto p = spelltest::ClampedParam;
    for (int f : {30, 31, 32, 36, 40, 45, 64, 65}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(599, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        const double x = s.UnitX(battle->actorSlot), y = s.UnitY(battle->actorSlot);
        const int k = f - 30;
        const double ring = 4 + 1.5 * k;
        std::vector<LayerRow> want;
        if (f >= 31 && f <= 64)
            want = {{2, false, D, p(400 - 20 * k), kQuad, x, y, 2.0, 1.0, 0},
                    {4, false, D, p(500 - 20 * k), kQuad, x, y - 60, 4.0, 4.0, 0},
                    {5, false, D, p(480 - 40 * k), kQuad, x, y, ring, ring / 3, 0},
                    {3, false, D, p(400 - 12 * k), kQuad, x, y, 1.0, 0.5, 0},
                    {3, false, D, p(400 - 12 * k), kQuad, x, y, 2.0, 1.0, 0},
                    {3, false, D, p(400 - 12 * k), kQuad, x, y, 4.0, 2.0, 0}};
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot >= 2 && d.slot <= 5) got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
}

} // namespace
