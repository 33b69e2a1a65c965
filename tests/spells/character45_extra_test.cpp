// Spells 911 and 912: their effect tables and counter spending, their timelines, and the records of the wisps, the
// ring burst and the orb, streak, fog and ember families they share.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/c45_46/Character45Extra.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr const char* kExtraSounds[] = {"00911.ogg", "00912.ogg"};
constexpr int kCharacter = 45;

using spelltest::Entry;

class Character45ExtraTest : public spelltest::SpellGroupTest {
protected:
    Character45ExtraTest() : SpellGroupTest("character45_extra", kExtraSounds) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Member(0, kCharacter);
        Member(1, 46);
        Enemy(12);
        Act(0, kCharacter, 12);
        NameThings({4325, 4326, 4330}, {446, 447, 448, 449, 450});
    }
    // The actor knows exactly these skills and holds the counters 446..450 with these values.
    void Prepare(const std::vector<int>& skills, const std::vector<int>& counters) {
        Teach(kCharacter, skills);
        for (int k = 0; k < 5; ++k)
            SetBuff(0, 446 + k, counters[k]);
    }
    int Held() {
        int n = 0;
        for (int b = 446; b <= 450; ++b)
            n += Buff(0, b).value >= 1 ? 1 : 0;
        return n;
    }
};

std::vector<Entry> Entries911(int amount, int ailment, int sleep, int chance) {
    std::vector<Entry> e;
    for (int b = 40; b <= 44; ++b)
        e.push_back({b, amount, 0, chance});
    for (int b = 10; b <= 15; ++b)
        e.push_back({b, b == 11 ? sleep : ailment, 0, chance});
    return e;
}

TEST_F(Character45ExtraTest, EffectTablesAndCutIn) {
    const struct {
        int id;
        std::vector<int> skills;
        std::vector<Entry> effects;
    } cases[] = {
        {911, {}, Entries911(-10, 5000, 8000, 60)},
        {911, {4330}, Entries911(-12, 6000, 9600, 72)},
        {911, {4325, 4326}, Entries911(-10, 5000, 8000, 60)},
        {912, {4330, 4326}, {{412, 2, 0, 10000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Teach(kCharacter, c.skills);
        CSpell& s = Make(c.id);
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.cutInLevel, CUTIN_MEDIUM);
    }
    // The skill screen's preview reads the previewed character's record.
    Teach(kCharacter, {4330});
    battle->actorSlot = -1;
    battle->actorUnitId = kCharacter;
    EXPECT_EQ(Make(911).effects[11].amount, 9600);
    battle->actorUnitId = 101; // no character record: no raise
    EXPECT_EQ(Make(911).effects[11].amount, 8000);
}

// 911 spends one counter unless skill 4325's roll (0..99 at 60 or more) keeps them all with a popup; 912 spends two,
// one when skill 4326's roll is below 50, and draws nothing without the skill.
TEST_F(Character45ExtraTest, ImpactSpendsCounters) {
    const struct {
        int id;
        std::vector<int> skills;
        std::vector<int> counters;
        bool lowRoll; // the skill's roll falls on the low side
        int heldAfter;
        bool skillPopup; // "S4325 L99" besides one removal popup per counter spent
    } cases[] = {
        {911, {}, {1, 1, 1, 0, 0}, false, 2, false},    {911, {4325}, {1, 1, 1, 0, 0}, true, 2, false},
        {911, {4325}, {1, 1, 1, 0, 0}, false, 3, true}, {911, {}, {0, 0, 0, 0, 0}, false, 0, false},
        {912, {}, {1, 1, 1, 1, 0}, false, 2, false},    {912, {}, {0, 0, 1, 0, 0}, false, 0, false},
        {912, {4326}, {1, 1, 1, 1, 0}, true, 3, false}, {912, {4326}, {1, 1, 1, 1, 0}, false, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " skills " << c.skills.size() << " low " << c.lowRoll);
        Prepare(c.skills, c.counters);
        const int heldBefore = Held();
        CSpell& s = Make(c.id);
        const int cut = c.id == 911 ? 60 : 50;
        if (!c.skills.empty()) SeedWhere({99}, [&](const std::vector<int>& d) { return (d[0] < cut) == c.lowRoll; });
        s.OnCast();
        s.OnImpact();
        EXPECT_EQ(Held(), c.heldAfter);
        std::vector<std::u16string> want(static_cast<size_t>(heldBefore - c.heldAfter), u"B");
        if (c.skillPopup) want.push_back(u"S4325 L99");
        std::vector<std::u16string> got;
        for (const std::u16string& p : Popups())
            got.push_back(p[0] == u'B' ? u"B" : p);
        EXPECT_EQ(got, want);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
}

// An enemy actor has no skills: 911 always spends one counter.
TEST_F(Character45ExtraTest, EnemyActorAlwaysSpends) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        plat::SeedRand(seed);
        SetBuff(12, 446, 1);
        SetBuff(12, 447, 1);
        Act(12, 101, 0);
        CSpell& s = Make(911);
        s.OnImpact();
        EXPECT_EQ(Buff(12, 446).value + Buff(12, 447).value, 1) << seed;
    }
}

TEST_F(Character45ExtraTest, TimelinesShakesAndNoSound) {
    const struct { int id, hit, end; } cases[] = {{911, 36, 66}, {912, 40, 72}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const spelltest::FrameLog log = spelltest::RunFrames(s, c.hit, c.end, c.end + 10);
        EXPECT_TRUE(log.sounds.empty());
        EXPECT_GT(s.sounds[0], 0);
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (int f = 40; f <= 44; ++f)
            stops[f] = {1, 67};
        EXPECT_EQ(log.waits, stops);
        CSpell& again = Make(c.id);
        const std::map<int, int> want = {{1, 0},   {7, 0},  {8, 72}, {39, 10}, {40, 60},
                                         {50, 30}, {59, 3}, {60, 0}, {80, 0}};
        EXPECT_EQ(ShakesByFrame(again, want, -1), want);
    }
}

// Wisps (911) in records 500..999, ring lines (912) in 0..199; neither spell uses the other's stretch.
TEST_F(Character45ExtraTest, WispsAndRingBurst) {
    system->skipHitStop = 1;
    CSpell& w = MakeThrough(911, 1);
    EXPECT_EQ(Live(w, 500, 1000), 6);
    const int cy = w.TargetBaseY();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Field(w, 500 + i, 2), (cy - 80) * 100);
        EXPECT_EQ(Field(w, 500 + i, 5), 6000 * i - 600); // turned once
        EXPECT_EQ(Field(w, 500 + i, 19), 33);
        EXPECT_EQ(Field(w, 500 + i, 3), 24480); // 24000 x 102 / 100
        EXPECT_EQ(Field(w, 500 + i, 14), 1000);
    }
    for (int f = 2; f <= 6; ++f)
        w.Animate(f);
    EXPECT_EQ(Live(w, 500, 1000), 42); // frames 1..5 upper, frame 6 upper and lower
    EXPECT_EQ(Field(w, 536, 5), -3000 + 600);
    EXPECT_EQ(Field(w, 536, 19), 36);
    EXPECT_EQ(Field(w, 536, 3), 25440); // 24000 x 106 / 100
    EXPECT_EQ(Field(w, 536, 14), 240);
    EXPECT_EQ(Live(w, 0, 200), 0);

    CSpell& r = MakeThrough(912, 23);
    EXPECT_EQ(Live(r, 0, 200), 0);
    EXPECT_EQ(Live(r, 500, 1000), 0);
    r.Animate(24);
    EXPECT_EQ(Live(r, 0, 200), 36);
    for (int k = 0; k < 36; ++k) {
        EXPECT_EQ(Field(r, k, 4), 1000 * k - 9000);
        EXPECT_EQ(Field(r, k, 3), 12100);
        EXPECT_EQ(Field(r, k, 7), 585);
        EXPECT_EQ(Field(r, k, 5), 720);  // x 120 / 100
        EXPECT_EQ(Field(r, k, 6), 9523); // x 100 / 105
    }
    // Each line sheds two sparks from record 5000 on at its ages 3..8: none on frame 25, 72 on frame 26.
    r.Animate(25);
    EXPECT_EQ(Live(r, 5000, 8000), 0);
    r.Animate(26);
    EXPECT_EQ(Live(r, 5000, 8000), 72);
    for (int k = 5000; k < 5072; ++k)
        EXPECT_EQ(Field(r, k, 13), 41) << k;
    for (int f = 27; f <= 63; ++f)
        r.Animate(f);
    EXPECT_EQ(Live(r, 0, 200), 36);
    r.Animate(64); // the 41st draw
    EXPECT_EQ(Live(r, 0, 200), 0);
}

// The families' windows: orbs through frame 45, streaks 44, fog 39 (three a frame, never freed), embers 10..46.
TEST_F(Character45ExtraTest, FamilyWindows) {
    system->skipHitStop = 1;
    for (int id : {911, 912}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, 1);
        EXPECT_EQ(Live(s, 1000, 1100), 1);
        EXPECT_EQ(Live(s, 1100, 1300), 10);
        // The streaks all draw images[4]: they carry no image of their own.
        for (int k = 1100; k < 1110; ++k)
            EXPECT_EQ(Field(s, k, 8), 0) << k;
        EXPECT_EQ(Live(s, 1300, 1500), 3);
        EXPECT_EQ(Live(s, 1500, 1800), 0);
        for (int f = 2; f <= 10; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 1500, 1800), 3);
        for (int f = 11; f <= 39; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 1300, 1500), 117);
        for (int f = 40; f <= 300; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 1300, 1500), 117);
        EXPECT_EQ(Live(s, 1000, 1100), 0);
        EXPECT_EQ(Live(s, 1100, 1300), 0);
        EXPECT_EQ(Live(s, 1500, 1800), 0);
        EXPECT_EQ(Live(s, 5000, 10000), 0);
    }
}

// An ember larger than 330 sheds one spark in its glow pass: 2 x size either side of it, speed 100 + 0..3 x size,
// divisor 120 + 0..15, any heading, rotation and step, scale 100 + 0..size, divisor 116 + 0..8; then it drifts and
// shrinks to size x 100 / divisor - 33. Read on an emptied area after the families' last spawns.
TEST_F(Character45ExtraTest, EmberSparks) {
    system->skipHitStop = 1;
    struct Case {
        int size, sizeDivisor;
        bool spark;
    };
    const Case cases[] = {{400, 125, true}, {331, 112, true}, {330, 112, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        CSpell& s = MakeThrough(911, 46);
        for (int record = 0; record < 10000; ++record)
            s.particles.Record(record)[0] = 0;
        SpellInt* ember = s.particles.Record(1500);
        ember[0] = 5;
        ember[1] = 96000;
        ember[2] = 60000;
        ember[3] = 0;
        ember[4] = 110;
        ember[7] = c.size;
        ember[9] = c.sizeDivisor;
        plat::ArmRandLog(100);
        character45::RunMoonFamilies(s, 47, 960, 600);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        if (c.spark) {
            w.Each({4 * c.size, 4 * c.size});
            const int speed = w.Next(3 * c.size), speedDivisor = w.Next(15), direction = w.Next(35999);
            const int rotation = w.Next(35999), rotationStep = w.Next(400), scale = w.Next(c.size);
            const int scaleDivisor = w.Next(8);
            const std::vector<int> want = {100 + speed, 120 + speedDivisor, direction,          rotation,
                                           100 + scale, 100 + rotationStep, 116 + scaleDivisor, 0};
            std::vector<int> got;
            for (int field = glow::kSpeed; field <= glow::kDirectionStep; ++field)
                got.push_back(Field(s, 8000, field));
            EXPECT_EQ(got, want);
        }
        w.ExpectEnd();
        EXPECT_EQ(Live(s, 8000, 10000), c.spark ? 1 : 0);
        EXPECT_EQ(Field(s, 1500, 7), c.size * 100 / c.sizeDivisor - 33);
        EXPECT_EQ(Field(s, 1500, 0), 6);
    }
}

// 911's layers drawn whole every frame round the target's base line below the screen centre, each parameter clamped to
// 0..255 by the platform: the gears (39) in a screen-blend pass, the rings (40) winding up from frame 21, the central
// glow (1), the yin-yang circle (0) and the flat circle (6) in a second pass, the veil (1 twice, alpha), the yellow
// glow (28), the bright moons (29 twice) drifting up to the right and the dark moon (29, alpha, darkened to 25) before
// frame 40. 912 draws the same layers with its own gears (33) and rings (34). With `cleared` every record is emptied
// first, so that only these layers draw slot 1, which the orbs share.
TEST_F(Character45ExtraTest, WholeLayersOf911And912DrawByFrame) {
    system->skipHitStop = 1;
    using spelltest::kQuad, spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 300;
    constexpr double kDeg = 0.01745329;
    constexpr int A = plat::kBlendAdd, L = plat::kBlendAlpha;
    const auto p = spelltest::ClampedParam;
    struct Row {
        LayerRow layer;
        int bright;
    };
    const auto rows = [&](int id, int f, double cy) {
        std::vector<Row> r;
        const double cx = 960;
        const int gear = id == 912 ? 33 : 39, ring = id == 912 ? 34 : 40;
        const double inner = 2 + 0.06 * f, outer = 2.4 + 0.08 * f;
        for (int i = 0; i < 2; ++i)
            r.push_back({{gear, true, A, p(f < 20 ? 20 * f : 700 - 15 * f), kTransformed, cx, cy, inner, inner / 3,
                          6 * f * kDeg},
                         255});
        for (int i = 0; i < 2; ++i)
            r.push_back({{gear, true, A, p(f < 20 ? 20 * f : 700 - 15 * f), kTransformed, cx, cy, outer, outer / 3,
                          -6 * f * kDeg},
                         255});
        if (f >= 10) {
            const struct {
                double base, growth, turn;
            } rings[3] = {{1.5, 0.04, -360}, {1.8, 0.06, 300}, {2.4, 0.08, -200}};
            for (const auto& g : rings) {
                const double s = g.base + g.growth * (f - 10);
                const double turn = g.turn < 0 ? -CGameSystem::TweenReal(-g.turn, 50, TWEEN_EASE_OUT, 2, f - 20)
                                               : CGameSystem::TweenReal(g.turn, 50, TWEEN_EASE_OUT, 2, f - 20);
                r.push_back(
                    {{ring, false, A, p(f < 20 ? 30 * (f - 10) : 880 - 14 * f), kQuad, cx, cy, s, s / 3, turn * kDeg},
                     255});
            }
        }
        r.push_back({{1, false, A, p(f < 10 ? 10 * f : 160 - 2 * f), kRotated, cx, cy, 4.0, 0, 0}, 255});
        const double circle = 1.6 + 0.016 * f;
        const int c = p(f < 10 ? 24 * f : 480 - 8 * f);
        r.push_back({{0, true, A, c, kRotated, cx, cy, circle, 0,
                      CGameSystem::TweenReal(1200, 50, TWEEN_EASE_OUT, 4, f) * kDeg},
                     255});
        r.push_back({{6, true, A, c, kTransformed, cx, cy, circle, circle / 3, 10 * f * kDeg}, 255});
        for (int i = 0; i < 2; ++i)
            r.push_back({{1, false, L, p(f < 10 ? 25 * f : 360 - 6 * f), kRotated, cx, cy, 5.0, 0, 0}, 255});
        const int y = p(f < 10 ? 24 * f : 720 - 12 * f);
        r.push_back({{28, false, A, y, kRotated, cx, cy, 5 + 0.01 * f, 0, 0}, 255});
        for (int i = 0; i < 2; ++i)
            r.push_back({{29, false, A, y, kRotated, cx + 2 * f / 3, cy - 2 * f / 3, 1 + 0.001 * f, 0, 0}, 255});
        if (f < 40) r.push_back({{29, false, L, p(f < 10 ? 24 * f : 960 - 16 * f), kRotated, cx, cy, 1.0, 0, 0}, 25});
        return r;
    };
    struct Case {
        int id;
        std::set<int> slots;
        std::vector<int> frames;
        bool cleared;
    };
    const Case cases[] = {{911, {0, 6, 28, 29, 39, 40}, {5, 10, 15, 19, 20, 21, 30, 39, 40}, false},
                          {911, {0, 1, 6, 28, 29, 39, 40}, {50, 60}, true},
                          {912, {0, 6, 28, 29, 33, 34}, {5, 19, 21, 40}, false}};
    for (const Case& c : cases)
        for (int f : c.frames) {
            SCOPED_TRACE(testing::Message() << c.id << " frame " << f);
            CSpell& s = MakeThrough(c.id, f - 1);
            spelltest::StandInEverySlot(s, kSize, kSize);
            if (c.cleared)
                for (int record = 0; record < 10000; ++record)
                    s.particles.Record(record)[0] = 0;
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                if (c.slots.count(d.slot) > 0) got.push_back(d);
            std::vector<Row> want;
            for (const Row& row : rows(c.id, f, s.TargetBaseY()))
                if (c.slots.count(row.layer.slot) > 0) want.push_back(row);
            ASSERT_EQ(got.size(), want.size());
            for (size_t i = 0; i < got.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "draw " << i);
                spelltest::ExpectLayerDraw(got[i], want[i].layer, kSize, kSize);
                EXPECT_EQ((std::vector<int>{got[i].e.r, got[i].e.g, got[i].e.b}),
                          (std::vector<int>(3, want[i].bright)));
            }
        }
}

} // namespace
