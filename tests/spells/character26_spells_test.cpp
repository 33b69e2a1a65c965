// Character 26's spell classes 521..527 as the battle builds them: impact and end frames, hit stops, the silence of
// their sounds, shakes, the records their animations keep, and the rules: constructor entries by skill, the cast
// bonuses against lowered MAG and ACC, and the impact rules.
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00521.ogg", "00522.ogg", "00523.ogg", "00524.ogg",
                                       "00525.ogg", "00526.ogg", "00527.ogg"};

constexpr int kCharacter = 26;
constexpr int kMag = 42, kAcc = 45;

using spelltest::Entry;

class Character26SpellTest : public spelltest::SpellGroupTest {
protected:
    Character26SpellTest() : SpellGroupTest("character26_spells", kSoundNames) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Member(0, kCharacter);
        Enemy(12);
        Enemy(13);
        Act(0, kCharacter, 12);
        NameThings({3351, 3353, 3357, 3360, 3361, 3363, 3364, 3365, 3367, 3372, 3374}, {});
    }
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(kCharacter, skills); }
    void Hit(const std::vector<std::pair<int, int64_t>>& slots) {
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
        }
        for (const auto& [slot, damage] : slots) {
            battle->targetFlags[slot] = 100;
            battle->pendingDamage[slot] = damage;
        }
    }
    int PopupCount() { return static_cast<int>(Popups().size()); }
};

struct Timeline {
    int id, hit, end;
    std::vector<std::tuple<int, int, int>> stops; // first..last frames of 1 wait each, of ms
};

const Timeline kTimelines[] = {
    {521, 30, 100, {{32, 36, 50}}},
    {522, 50, 100, {{52, 56, 50}}},
    {523, 20, 56, {{25, 28, 50}}},
    {524, 22, 60, {{25, 29, 67}}},
    {525, 60, 96, {{50, 60, 18}, {62, 66, 50}}},
    {526, 60, 96, {{50, 60, 18}, {62, 66, 50}}},
    {527, 40, 100, {{40, 44, 50}}},
};

TEST_F(Character26SpellTest, ImpactEndHitStopsAndNoSound) {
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

TEST_F(Character26SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    constexpr int kNone = 12345; // the spell leaves the request alone
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {521, {{1, 1}, {59, 59}, {60, 30}, {89, 1}, {90, kNone}}},
        {522, {{19, 19}, {20, 0}, {69, 49}, {70, 40}, {89, 2}, {90, kNone}}},
        {523, {{1, 0}, {29, 14}, {30, 10}, {49, 0}, {50, 0}}},
        {524, {{2, 1}, {30, 10}, {50, 0}}},
        {525, {{9, kNone}, {10, 0}, {56, 9}, {57, 46}, {79, 2}, {80, kNone}}},
        {526, {{9, kNone}, {15, 1}, {57, 46}, {80, kNone}}},
        {527, {{1, 16}, {48, 0}, {50, kNone}, {60, 0}, {89, 14}, {90, kNone}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, kNone), want);
    }
}

// The full-screen boxes of one frame: the dim, the darkening (both alpha) and the white flash (additive), as mode
// and parameter.
TEST_F(Character26SpellTest, DimDarkeningAndFlashByFrame) {
    system->skipHitStop = 1;
    constexpr int A = 1, D = 2; // alpha, additive
    const spelltest::ScreenBoxesCase cases[] = {
        {521, 30, {{A, 220}, {D, 100}}}, {521, 39, {{A, 220}, {D, 10}}}, {521, 40, {{A, 220}}},
        {522, 49, {{A, 220}}},           {522, 51, {{A, 220}, {D, 90}}}, {523, 18, {{A, 210}, {D, 80}}},
        {524, 25, {{A, 220}, {D, 10}}},  {525, 20, {{A, 220}, {A, 95}}}, {525, 60, {{A, 220}}},
        {526, 30, {{A, 220}, {A, 145}}}, {527, 61, {{A, 220}, {D, 10}}}, {527, 99, {{A, 22}, {D, 12}}},
    };
    spelltest::ExpectScreenBoxesByFrame([&](int id) -> CSpell& { return Make(id); }, cases);
}

// Live records of a range after a frame: sweeps fade out, spiral points end on their final age, the projectile
// and the orbs are never freed. 525's rays come f / 8 + 1 a frame on frames 1..57 and are each drawn on 19 frames.
TEST_F(Character26SpellTest, RecordsLiveByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, first, end, live;
    };
    const Case cases[] = {
        {521, 9, 0, 100, 0},     {521, 10, 0, 100, 2},     {521, 69, 0, 100, 2},   {521, 70, 0, 100, 0},
        {522, 1, 0, 100, 2},     {522, 20, 0, 100, 4},     {522, 56, 0, 100, 2},   {522, 76, 0, 100, 0},
        {523, 200, 0, 100, 1},   {524, 200, 0, 100, 1},    {525, 58, 0, 10, 2},    {525, 59, 0, 10, 0},
        {525, 19, 300, 600, 34}, {525, 57, 300, 600, 120}, {525, 74, 300, 600, 8}, {525, 75, 300, 600, 0},
        {526, 14, 0, 10, 3},     {526, 36, 0, 10, 9},      {526, 59, 0, 10, 0},    {526, 60, 800, 1000, 2},
        {527, 9, 0, 10, 0},      {527, 10, 0, 10, 3},      {527, 300, 0, 10, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        const CSpell& s = MakeThrough(c.id, c.frame);
        EXPECT_EQ(Live(s, c.first, c.end), c.live);
    }
}

// The fog each live sweep of 521 and 522 leaves a frame, read after that frame's first fog update (age 2): 1000 wide
// grown by 66 percent, 100 high plus 10 x (20 - a)^2 for a sweep of age a below 20, alpha 300 less 30, image 20.
// 522's second pair of sweeps comes on frame 20, when its first pair is 20 frames old.
TEST_F(Character26SpellTest, SweepsLeaveFogByTheirAge) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame;
        std::vector<int> heights;
    };
    const Case cases[] = {
        {521, 10, {3710, 3710}},
        {521, 15, {2060, 2060}},
        {521, 28, {110, 110}},
        {521, 29, {100, 100}},
        {522, 1, {3710, 3710}},
        {522, 19, {110, 110}},
        {522, 20, {100, 100, 3710, 3710}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        const CSpell& s = MakeThrough(c.id, c.frame);
        std::vector<int> heights;
        for (int r = 100; r < 1000; ++r) {
            if (Field(s, r, 0) != 2) continue;
            heights.push_back(Field(s, r, 5));
            EXPECT_EQ(Field(s, r, 4), 1660);
            EXPECT_EQ(Field(s, r, 8), 270);
            EXPECT_EQ(Field(s, r, 10), 20);
        }
        std::sort(heights.begin(), heights.end());
        EXPECT_EQ(heights, c.heights);
    }
}

// 521's ambient sparkles, ten a frame on frames 1 to 60, each in argument order: x within 200 + 20 x frame pixels of
// the target, y within |50 x frame - 2800| pixels (the band narrows to the target's row by frame 56, then widens).
TEST_F(Character26SpellTest, AmbientSparklesOf521NarrowToTheTargetRow) {
    system->skipHitStop = 1;
    const auto sparkle = [](int f) {
        const int band = 5000 * f - 280000;
        return spelltest::Bounds{
            2 * (2000 * f + 20000), 2 * (band < 0 ? -band : band), 4500, 10, 71998, 200, 35999, 400, 660, 8};
    };
    struct Case {
        int frame, sparkles;
    };
    for (const Case& c : {Case{1, 10}, Case{30, 10}, Case{56, 10}, Case{60, 10}, Case{61, 0}}) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        CSpell& s = Make(521);
        EXPECT_EQ(spelltest::RunsOf(spelltest::RandDrawsOn(s, c.frame), sparkle(c.frame)), c.sparkles);
    }
}

// The random draws of one frame, walked in order (RandomSigned(n) draws R(2n)). 523 and 524 spawn from the
// projectile's speed after the frame's move: twelve sparks, then its feathers (one for 523, three for 524), then one
// spark from each live feather (from its own speed); 524 hangs one streak from the top edge on frame 2. Each of 527's
// orbs sprays four near and four wide glows, one rising glow per ten frames of age, all from its size before the
// frame's growth; from frame 40 one stream and (f - 40) / 20 + 1 bright streams rise from below the screen.
TEST_F(Character26SpellTest, ProjectileAndOrbitDrawTheirNumbersInOrder) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame;
    };
    const Case cases[] = {{523, 1}, {523, 2}, {524, 1}, {524, 2}, {527, 10}, {527, 20}, {527, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        std::vector<int> oldFeathers, orbSizes, orbAges;
        for (int r = 4500; r < 5000; ++r)
            if (Field(s, r, 0) > 0) oldFeathers.push_back(Field(s, r, 3));
        for (int r = 0; r < 10; ++r)
            if (Field(s, r, 0) > 0) {
                orbSizes.push_back(Field(s, r, 8));
                orbAges.push_back(Field(s, r, 0));
            }
        plat::ArmRandLog(100000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        if (c.id == 527) {
            if (orbSizes.empty()) { // spawned this frame
                orbSizes = {480, 480, 480};
                orbAges = {1, 1, 1};
            }
            for (size_t k = 0; k < orbSizes.size(); ++k) {
                const int z = orbSizes[k], a = orbAges[k];
                for (int i = 0; i < 4; ++i)
                    w.Each({4 * z, 4 * z, 3 * z, 10, 71998, 200, 35999, 400, 5 * z, 10});
                for (int i = 0; i < 4; ++i)
                    w.Each({120 * z, 40 * z, 3 * z, 10, 71998, 200, 35999, 400, 5 * z, 10});
                for (int i = 0; i < a / 10; ++i)
                    w.Each({10 * z, 10 * z, 2000 * a, 10, 200, 35999, 400, 100 * a + 1000, 10});
            }
            if (c.frame >= 40) {
                w.Each({1920, 20000, 15, 1000, 200, 35999, 400, 10000, 10, 2});
                for (int i = 0; i < (c.frame - 40) / 20 + 1; ++i)
                    w.Each({1920, 50000, 15, 1000, 200, 35999, 400, 10000, 10, 2});
            }
        } else {
            const int speed = Field(s, 0, 3); // after the frame's move
            for (int i = 0; i < 12; ++i)
                w.Each({40000, 40000, speed, 10, 2400, 240, 35999, 400, 5000, 10});
            std::vector<int> feathers = oldFeathers;
            for (int i = 0; i < (c.id == 523 ? 1 : 3); ++i) {
                w.Each({20000, 20000});
                feathers.push_back(w.Next(speed));
                w.Each({10, 2400, 240, 35999, 1200, c.id == 523 ? 2000 : 1200, 5, 20});
            }
            for (int featherSpeed : feathers)
                w.Each({2000, 2000, featherSpeed, 10, 2400, 240, 35999, 400, 1000, 10});
            if (c.id == 524 && c.frame == 2) w.Each({200, 360, 240, 200, 50});
        }
        w.ExpectEnd();
    }
}

// The projectile of 523 and 524 slows to a fifth of its step from frame 23 and passes the target centre on frame 27;
// the burst at the target comes on frames 23, 24 and 25 (one ring each, in the last 100 records of its range).
TEST_F(Character26SpellTest, ProjectilePassesTheTargetAfterThreeBursts) {
    system->skipHitStop = 1;
    for (int id : {523, 524}) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        const int64_t cx = int64_t{s.TargetCenterX()} * 100, cy = int64_t{s.TargetCenterY()} * 100;
        for (int f = 1; f <= 27; ++f) {
            s.Animate(f);
            const bool past = f >= 27;
            EXPECT_EQ(Field(s, 0, 1) > cx, past) << "frame " << f;
            EXPECT_EQ(Field(s, 0, 2) > cy, past) << "frame " << f;
            EXPECT_EQ(Live(s, 6900, 7000), std::clamp(f - 22, 0, 3)) << "frame " << f;
        }
    }
}

// The projectile of 523 and 524 draws two halos (slot 11, additive 128) and its ball (slot 10, additive 500 as 255)
// at whole scales of its scale (1000 or 1500) / 100 and / 500, turned along its heading of 45 degrees. 524's ring
// (slot 51) is drawn in no blend mode before frame 24, then additive 400 - 32 (f - 24).
TEST_F(Character26SpellTest, ProjectileLayersByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame;
        double halo, ball;
        int ringBlend, ringParam; // ringBlend < 0: no ring
    };
    constexpr int N = plat::kBlendNone, A = plat::kBlendAdd;
    const Case cases[] = {{523, 2, 10, 2, -1, 0},   {523, 30, 10, 2, -1, 0},  {524, 2, 15, 3, N, 255},
                          {524, 23, 15, 3, N, 255}, {524, 24, 15, 3, A, 255}, {524, 30, 15, 3, A, 208},
                          {524, 37, 15, 3, A, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        std::map<int, std::vector<plat::DrawLogEntry>> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, c.frame))
            got[d.slot].push_back(d.e);
        ASSERT_EQ(got[11].size(), 2u);
        ASSERT_EQ(got[10].size(), 1u);
        const auto expectDraw = [](const plat::DrawLogEntry& e, double scale, int param) {
            ASSERT_EQ(e.op, "DrawRotaGraph");
            EXPECT_EQ(e.reals[0], scale);
            EXPECT_NEAR(e.reals[1], 4500 * 0.0001745329, 1e-9);
            EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, param));
        };
        expectDraw(got[11][0], c.halo, 128);
        expectDraw(got[11][1], c.halo, 128);
        expectDraw(got[10][0], c.ball, 255);
        if (c.ringBlend < 0) {
            EXPECT_TRUE(got[51].empty());
            continue;
        }
        ASSERT_EQ(got[51].size(), 1u);
        EXPECT_EQ(std::pair(got[51][0].blendMode, got[51][0].blendParam), std::pair(c.ringBlend, c.ringParam));
    }
}

// 527's three orbs circle an ellipse about (960, the target's base height), 500 px to each side and a third as high:
// from 32, 152 and 272 degrees on frame 10, turning 48 degrees on their first frame and a tenth less each frame after.
// Each ball (slots 0, 10 and 20) is drawn at its size / 100 wide and a third of that high, under additive 3f + 128.
TEST_F(Character26SpellTest, OrbsCircleAFlatEllipse) {
    system->skipHitStop = 1;
    constexpr double kPi = 3.14159265358979;
    for (int frame : {10, 11, 12, 30}) {
        SCOPED_TRACE(frame);
        CSpell& s = MakeThrough(527, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < frame; ++f)
            s.Animate(f);
        double turned = 0, turn = 48, size = 480;
        for (int f = 10; f < frame; ++f) {
            turned += turn;
            turn = std::trunc(turn * 100 * 90 / 100) / 100;
            size = std::trunc(size * 101 / 100);
        }
        std::map<int, std::vector<plat::DrawLogEntry>> balls;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, frame))
            if (d.slot % 10 == 0 && d.slot <= 20) balls[d.slot].push_back(d.e);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            ASSERT_EQ(balls[10 * k].size(), 1u);
            const plat::DrawLogEntry& e = balls[10 * k][0];
            ASSERT_EQ(e.op, "DrawModiGraph");
            ASSERT_GE(e.ints.size(), 8u);
            const double a = (32 + 120 * k + turned) * kPi / 180;
            EXPECT_NEAR((e.ints[0] + e.ints[2] + e.ints[4] + e.ints[6]) / 4.0, 960 + 500 * std::cos(a), 1.5);
            EXPECT_NEAR((e.ints[1] + e.ints[3] + e.ints[5] + e.ints[7]) / 4.0, s.TargetBaseY() + 500 * std::sin(a) / 3,
                        1.5);
            EXPECT_NEAR(e.ints[2] - e.ints[0], 8 * size / 100, 1.5); // stand-ins are 8 px square
            EXPECT_NEAR(e.ints[7] - e.ints[1], 8 * size / 300, 1.5);
            EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, std::min(255, 3 * frame + 128)));
        }
    }
}

// The constructor's numbers by the caster's skills; an enemy caster and the preview (constructor only) included.
TEST_F(Character26SpellTest, ConstructorEntriesBySkill) {
    struct Case {
        int id;
        std::vector<int> skills;
        int actorUnitId;
        std::vector<Entry> effects;
        int hitBonus, defenseMnd, powerMag, drain; // changes from the plain build
        int cutIn;
    };
    const Case cases[] = {
        {521, {}, kCharacter, {}, 0, 0, 0, 0, CUTIN_NONE},
        {521, {3362}, kCharacter, {}, 30, 0, 0, 0, CUTIN_NONE},
        {521, {3362}, 101, {}, 0, 0, 0, 0, CUTIN_NONE},
        {522, {}, kCharacter, {}, 0, 0, 0, 0, CUTIN_SHORT},
        {523, {}, kCharacter, {{kMag, -8, 0, 70}}, 0, 0, 0, 0, CUTIN_NONE},
        {523, {3355, 3356}, kCharacter, {{kMag, -8, 0, 82}}, 0, -25, 0, 0, CUTIN_NONE},
        {523, {3355, 3356}, 101, {{kMag, -8, 0, 70}}, 0, 0, 0, 0, CUTIN_NONE},
        {524, {}, kCharacter, {{kMag, -10, 0, 80}}, 0, 0, 0, 0, CUTIN_SHORT},
        {524, {3352}, kCharacter, {{kMag, -10, 0, 92}}, 0, 0, 0, 0, CUTIN_SHORT},
        {525, {3370}, kCharacter, {{kAcc, -10, 0, 50}}, 0, 0, 0, 0, CUTIN_MEDIUM},
        {525, {3371}, kCharacter, {{kAcc, -5, 0, 15}}, 0, 0, 0, 0, CUTIN_MEDIUM},
        {525, {3370, 3371}, kCharacter, {{kAcc, -15, 0, 65}}, 0, 0, 0, 0, CUTIN_MEDIUM},
        {526, {3384}, kCharacter, {}, 0, 0, 0, 12, CUTIN_MEDIUM},
        {526, {3384}, 101, {}, 0, 0, 0, 0, CUTIN_MEDIUM},
        {527, {3366}, kCharacter, {}, 0, 0, -10, 0, CUTIN_MEDIUM},
        {527, {3366, 3367}, kCharacter, {}, 0, 0, -16, 0, CUTIN_MEDIUM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " unit " << c.actorUnitId);
        Teach({});
        battle->actorUnitId = kCharacter;
        const CSpell& plain = Make(c.id);
        const int hit = plain.hitBonus, mnd = plain.defense[1], mag = plain.power[1], drain = plain.drainPercent;
        Teach(c.skills);
        battle->actorUnitId = c.actorUnitId;
        const CSpell& s = Make(c.id);
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.hitBonus - hit, c.hitBonus);
        EXPECT_EQ(s.defense[1] - mnd, c.defenseMnd);
        EXPECT_EQ(s.power[1] - mag, c.powerMag);
        EXPECT_EQ(s.drainPercent - drain, c.drain);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
    }
    // 525 with skill 3373 ignores the target's MND altogether.
    Teach({3373});
    battle->actorUnitId = kCharacter;
    EXPECT_EQ(Make(525).defense[1], 0);
}

// 521 and 522 at cast, against the target's MAG and ACC modifiers.
TEST_F(Character26SpellTest, CastBonusesAgainstLoweredModifiers) {
    struct Case {
        int id;
        std::vector<int> skills;
        int64_t mag, acc;
        int ratio, power, drain, popups;
    };
    const Case cases[] = {
        {521, {3360}, -20, 0, 20, 0, 0, 1},
        {521, {3360}, 0, -20, 0, 0, 0, 0},
        {521, {3361, 3363}, 0, -15, 0, 15, 3, 2},
        {521, {3360, 3361, 3363}, -5, -15, 5, 15, 3, 3},
        {521, {3360, 3361, 3363}, 10, 10, 0, 0, 0, 0},
        {522, {3357}, -20, -15, 20, 15, 0, 1},
        {522, {3357}, 0, -15, 0, 15, 0, 1},
        {522, {3357}, 0, 0, 0, 0, 0, 0},
        {522, {}, -20, -15, 0, 0, 0, 0},
        {521, {3360, 3361}, INT64_MIN, INT64_MIN, INT_MAX - 101, INT_MAX - 50, 0, 2},
        {522, {3357}, INT64_MIN, INT64_MIN, INT_MAX - 102, INT_MAX - 50, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " mag " << c.mag << " acc " << c.acc);
        Teach(c.skills);
        SetBuff(12, kMag, c.mag);
        SetBuff(12, kAcc, c.acc);
        CSpell& s = Make(c.id);
        const int ratio = s.damageRatio, power = s.power[1], drain = s.drainPercent;
        s.OnCast();
        EXPECT_EQ(s.damageRatio - ratio, c.ratio);
        EXPECT_EQ(s.power[1] - power, c.power);
        EXPECT_EQ(s.drainPercent - drain, c.drain);
        EXPECT_EQ(PopupCount(), c.popups);
    }
}

// 522 at impact: halved unless two of (skill 3358, MAG lowered, ACC lowered) hold; a hit still doing damage eases
// the lowered modifiers to 80 %, or deepens them to 110 % with skill 3359.
TEST_F(Character26SpellTest, FocusedImpactHalvesAndMovesModifiers) {
    struct Case {
        std::vector<int> skills;
        int64_t mag, acc, pending;
        int64_t wantPending, wantMag, wantAcc;
    };
    const Case cases[] = {
        {{}, -20, -7, 300, 300, -16, -5},
        {{}, -20, 0, 300, 150, -16, 0},
        {{}, 0, 0, 3, 1, 0, 0},
        {{}, 0, 0, 1, 1, 0, 0},
        {{3358}, 0, -20, 300, 300, 0, -16},
        {{3358}, 0, 0, 300, 150, 0, 0},
        {{3359}, -20, -7, 300, 300, -22, -7},
        {{3359}, -20, -7, 0, 0, -20, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mag " << c.mag << " acc " << c.acc << " pending " << c.pending);
        Teach(c.skills);
        SetBuff(12, kMag, c.mag);
        SetBuff(12, kAcc, c.acc);
        CSpell& s = Make(522);
        Hit({{12, c.pending}, {13, 300}});
        s.OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], c.wantPending);
        EXPECT_EQ(battle->pendingDamage[13], 300); // only the target is concerned
        EXPECT_EQ(Buff(12, kMag).value, c.wantMag);
        EXPECT_EQ(Buff(12, kAcc).value, c.wantAcc);
    }
}

// 524: the third-turn bonus at cast and the second MAG modifier at impact.
TEST_F(Character26SpellTest, ThirdTurnAndSecondMagModifier) {
    for (int turn : {0, 1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(turn);
        Teach({3351});
        battle->units[0]->turnCount = turn;
        CSpell& s = Make(524);
        s.damageRatio = 103;
        s.defense[1] = 40;
        s.OnCast();
        const bool fires = turn % 3 == 0;
        EXPECT_EQ(s.damageRatio, fires ? 128 : 103);
        EXPECT_EQ(s.defense[1], fires ? 15 : 40);
        EXPECT_EQ(PopupCount(), fires ? 1 : 0);
    }
    struct Case {
        std::vector<int> skills;
        int flag;
        int64_t mag, second;
        int64_t wantSecond;
    };
    const Case cases[] = {
        {{3353}, 100, -32, 0, -2},
        {{3353}, 100, -31, 0, 0},
        {{3353}, 100, -40, -6, -8},
        {{3353}, 100, -40, -8, -8},
        {{3353}, -1, -40, 0, 0},
        {{}, 100, -40, 0, 0},
        // A second modifier below the 32-bit range is already past the floor by its whole value.
        {{3353}, 100, -40, -(int64_t{1} << 32), -(int64_t{1} << 32)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mag " << c.mag << " second " << c.second << " flag " << c.flag);
        Teach(c.skills);
        SetBuff(12, kMag, c.mag);
        SetBuff(12, 52, c.second);
        CSpell& s = Make(524);
        Hit({{12, 100}});
        battle->targetFlags[12] = c.flag;
        s.OnImpact();
        EXPECT_EQ(Buff(12, 52).value, c.wantSecond);
        EXPECT_EQ(PopupCount(), c.wantSecond != c.second ? 1 : 0);
    }
}

// 525 at impact: one turn step however many units hit have lowered ACC, and the EVA raise without a target.
TEST_F(Character26SpellTest, BlindingImpactStepsTurnAndRaisesEvasion) {
    struct Case {
        std::vector<int> skills;
        int64_t acc12, acc13;
        int flag12;
        int turnStep, eva, popups;
    };
    const Case cases[] = {
        {{3372}, -10, -10, 100, 1, 0, 1}, {{3372}, 0, 0, 100, 0, 0, 0},         {{3372}, -10, 0, -1, 0, 0, 0},
        {{3374}, 0, 0, 0, 0, 16, 1},      {{3372, 3374}, 0, -5, 100, 1, 16, 2}, {{}, -10, -10, 100, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "acc " << c.acc12 << "/" << c.acc13 << " flag " << c.flag12);
        Teach(c.skills);
        SetBuff(12, kAcc, c.acc12);
        SetBuff(13, kAcc, c.acc13);
        SetBuff(0, 46, 0);
        battle->units[0]->turnCount = 4;
        CSpell& s = Make(525);
        Hit({{12, 100}, {13, 100}});
        battle->targetFlags[12] = c.flag12;
        s.OnImpact();
        EXPECT_EQ(battle->units[0]->turnCount, 4 + c.turnStep);
        EXPECT_EQ(Buff(0, 46).value, c.eva);
        EXPECT_EQ(PopupCount(), c.popups);
    }
}

// 526 at impact, as written: every slot with positive pending damage and a negative ACC modifier gets 0 first, so
// the count of such slots that would raise the others is always 0 and no damage is ever raised.
TEST_F(Character26SpellTest, BlindedUnitsTakeNothingAndNoRaise) {
    struct Case {
        int64_t acc12, acc13;
        int64_t pending12, pending13;
        int64_t want12, want13;
    };
    const Case cases[] = {
        {-10, 0, 300, 300, 0, 300},     {0, 0, 300, 300, 300, 300}, {-10, -5, 300, 200, 0, 0},
        {-10, 0, -300, 300, -300, 300}, {5, -1, 300, 0, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "acc " << c.acc12 << "/" << c.acc13);
        Teach({});
        SetBuff(12, kAcc, c.acc12);
        SetBuff(13, kAcc, c.acc13);
        CSpell& s = Make(526);
        Hit({{12, c.pending12}, {13, c.pending13}});
        s.OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], c.want12);
        EXPECT_EQ(battle->pendingDamage[13], c.want13);
    }
}

// 527 at impact: lowered modifiers halved toward 0 on the units hit; only a relieved unit gets the skill bonuses.
TEST_F(Character26SpellTest, ReliefHalvesLoweredStatsAndRewardsTheRelieved) {
    struct Case {
        std::vector<int> skills;
        int actorUnitId;
        int flag;
        int64_t atk, eva, pending;
        int64_t wantAtk, wantEva, wantPending;
        int dealt, taken, popups;
    };
    const Case cases[] = {
        {{}, kCharacter, 100, -1, -7, 301, 0, -3, 301, 0, 0, 0},
        {{}, kCharacter, 100, -50, 10, 301, -25, 10, 301, 0, 0, 0},
        {{3364, 3365, 3367}, kCharacter, 100, -50, 0, 301, -25, 0, 451, 33, -25, 3},
        {{3364, 3365, 3367}, kCharacter, 100, -50, 0, -301, -25, 0, -451, 33, -25, 3},
        {{3364, 3365, 3367}, kCharacter, 100, 5, 0, 301, 5, 0, 301, 0, 0, 0},
        {{3364, 3365, 3367}, kCharacter, -1, -50, 0, 301, -50, 0, 301, 0, 0, 0},
        {{3364, 3365, 3367}, 101, 100, -50, 0, 301, -25, 0, 301, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "atk " << c.atk << " eva " << c.eva << " flag " << c.flag);
        Teach(c.skills);
        SetBuff(12, 40, c.atk);
        SetBuff(12, 46, c.eva);
        SetBuff(12, 89, 0);
        SetBuff(12, 90, 0);
        battle->actorUnitId = c.actorUnitId;
        CSpell& s = Make(527);
        Hit({{12, c.pending}});
        battle->targetFlags[12] = c.flag;
        s.OnImpact();
        EXPECT_EQ(Buff(12, 40).value, c.wantAtk);
        EXPECT_EQ(Buff(12, 46).value, c.wantEva);
        EXPECT_EQ(battle->pendingDamage[12], c.wantPending);
        EXPECT_EQ(Buff(12, 90).value, c.dealt);
        EXPECT_EQ(Buff(12, 89).value, c.taken);
        EXPECT_EQ(PopupCount(), c.popups);
    }
}

// The usability gate of 524: buff 371, or skill 3354 on an even turn count.
TEST_F(Character26SpellTest, UsableWithStateOrOnEvenTurns) {
    struct Case {
        std::vector<int> skills;
        int64_t buff371;
        int turn;
        bool usable;
    };
    const Case cases[] = {
        {{}, 0, 0, false}, {{}, 1, 3, true}, {{3354}, 0, 0, true}, {{3354}, 0, 2, true}, {{3354}, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "371 " << c.buff371 << " turn " << c.turn);
        Teach(c.skills);
        SetBuff(0, 371, c.buff371);
        battle->units[0]->turnCount = c.turn;
        battle->units[0]->mp = 999;
        battle->units[0]->tp = 999;
        Make(524);
        EXPECT_EQ(battle->CheckSpellUsable() == -1, !c.usable);
    }
}

// 522's ring and crescents on the target centre: the ring (slot 31) growing from 3.6 and fading from frame 9; the two
// crescents (slot 30) at 1.5 and 2.5, turned by the sweep angle and against it 210 degrees on, fading from frame 39;
// the sweep angle starts at 100 degrees and turns 10 x (40 - frame) tenths a frame, then 2 degrees a frame.
TEST_F(Character26SpellTest, RingAndCrescentsOf522ByFrame) {
    system->skipHitStop = 1;
    constexpr double kRadiansPerTenth = 0.001745329;
    const auto p = spelltest::ClampedParam;
    for (int frame : {2, 9, 10, 39, 40, 41, 60, 89, 90}) {
        SCOPED_TRACE(frame);
        CSpell& s = MakeThrough(522, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < frame; ++f)
            s.Animate(f);
        std::map<int, std::vector<plat::DrawLogEntry>> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, frame))
            got[d.slot].push_back(d.e);
        int sweep = 1000;
        for (int f = 1; f < frame; ++f)
            sweep += f < 40 ? 10 * (40 - f) : 20;
        const int cx = s.TargetCenterX(), cy = s.TargetCenterY();
        const struct {
            int slot, param;
            double scale, angle;
        } want[] = {{31, p(300 - 5 * frame), 3.6 + 0.04 * frame, 0},
                    {30, p(450 - 5 * frame), 1.5, sweep * kRadiansPerTenth},
                    {30, p(450 - 5 * frame), 2.5, -(sweep + 2100) * kRadiansPerTenth}};
        ASSERT_EQ(got[31].size(), 1u);
        ASSERT_EQ(got[30].size(), 2u);
        for (size_t i = 0; i < std::size(want); ++i) {
            const plat::DrawLogEntry& e = got[want[i].slot][i == 2 ? 1 : 0];
            ASSERT_EQ(e.op, "DrawRotaGraph") << i;
            EXPECT_EQ(e.ints, (std::vector<int>{cx, cy, 1, 0})) << i;
            EXPECT_NEAR(e.reals[0], want[i].scale, 1e-9) << i;
            EXPECT_NEAR(e.reals[1], want[i].angle, 1e-6) << i;
            EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, want[i].param)) << i;
        }
    }
}

} // namespace
