// The spells of character 10 (201 to 212): the rules of the orb spells (the stack of buff 328 feeding the magic, the
// ratio and the heals) and of the emblem spells (buffs 324 to 327), and their timelines: impact and end frames, sounds,
// hit stops.
#include "tests/spells/Character10_11Fixture.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "tests/spells/StandInImage.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using character10_11test::Timeline;
using character10_11test::Waits;

constexpr int kHealer = 10;
constexpr int kFriend = 3;

constexpr const char* kSounds[] = {"zp_tor_001.mp3", "dark002.mp3",   "zp_tor_002.mp3", "light005_1.mp3",
                                   "impact005.mp3",  "charge004.mp3", "light002_1.mp3", "light003.mp3",
                                   "wind004_3.mp3",  "00022.ogg",     "00023.ogg",      "00021_2.ogg",
                                   "00021_1.ogg",    "00023_1.ogg",   "buff004.ogg"};

class Character10SpellTest : public character10_11test::Character10_11Test {
protected:
    Character10SpellTest() : Character10_11Test("character10_spells", kHealer, kSounds) {}

    void SetUp() override {
        Character10_11Test::SetUp();
        NameThings({2565, 2568}, {});
        Member(0, kHealer, 500, 1999);
        Member(1, kFriend, 500, 1000);
        Member(3, 4, 500, 250);
    }
};

// ---- Orb spells 201 and 202: the stack at the cast and the impact

TEST_F(Character10SpellTest, OrbSpellsTurnTheStackIntoPowerBuffsAndHeals) {
    struct Case {
        const char* what;
        int id;
        std::vector<int> skills;
        int64_t stack;  // buff 328 of the actor
        bool enemyCast; // cast by the enemy in slot 12 (no skill ever counts)
        int magGain, ratioGain;
        std::vector<int64_t> pending; // slots 0..3 after the impact
        std::vector<int64_t> raised;  // actor's buffs 40..43
        std::vector<std::u16string> popups;
    };
    const std::vector<int64_t> none{0, 0, 0, 0};
    constexpr int kToTheTop = INT_MAX; // magGain or ratioGain: the value ends at the int maximum
    constexpr int64_t kPastInt = int64_t{1} << 32;
    const Case cases[] = {
        {"plain 201", 201, {}, 5, false, 0, 0, none, none, {}},
        {"2566 adds 4 MAG a point", 201, {2566}, 7, false, 28, 0, none, none, {}},
        {"2566 without a stack", 201, {2566}, 0, false, 0, 0, none, none, {}},
        {"2564 raises DEF and MND", 201, {2564}, 3, false, 0, 0, none, {0, 12, 0, 12}, {}},
        {"2565 heals 5 % without a stack", 201, {2565}, 0, false, 0, 0, {-95, 0, 0, 0}, none, {u"S2565L99"}},
        {"2565 heals 25 % at ten", 201, {2565}, 10, false, 0, 0, {-475, 0, 0, 0}, none, {u"S2565L99"}},
        {"202's skills do nothing on 201", 201, {2567, 2568, 2569}, 4, false, 0, 0, none, none, {}},
        {"plain 202", 202, {}, 5, false, 0, 0, none, none, {}},
        {"2569 adds 6 ratio a point", 202, {2569}, 4, false, 0, 24, none, none, {}},
        {"2567 raises ATK and MAG", 202, {2567}, 0, false, 0, 0, none, {8, 0, 8, 0}, {}},
        {"2568 without a stack heals nobody", 202, {2568}, 0, false, 0, 0, none, none, {}},
        {"2568 heals the front row a %", 202, {2568}, 3, false, 0, 0, {-57, -30, 0, -6}, none, {u"S2568L99"}},
        {"an enemy caster gets no rule", 201, {2564, 2565, 2566}, 5, true, 0, 0, none, none, {}},
        // The stack is read whole: past the 32-bit range it counts though its low 32 bits are 0.
        {"2566 past the 32-bit range", 201, {2566}, kPastInt, false, kToTheTop, 0, none, none, {}},
        {"2565 past the 32-bit range",
         201,
         {2565},
         kPastInt,
         false,
         0,
         0,
         {-19 * (2 * kPastInt + 5), 0, 0, 0},
         none,
         {u"S2565L99"}},
        {"2569 past the 32-bit range", 202, {2569}, kPastInt, false, 0, kToTheTop, none, none, {}},
        {"2568 past the 32-bit range",
         202,
         {2568},
         kPastInt,
         false,
         0,
         0,
         {-19 * kPastInt, -10 * kPastInt, 0, -2 * kPastInt},
         none,
         {u"S2568L99"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearAction();
        Teach(c.skills);
        for (int id = 40; id <= 43; ++id)
            SetBuff(0, id, 0);
        SetBuff(0, 328, c.stack);
        Enemy(12)->buffs[328].value = c.stack;
        if (c.enemyCast)
            Act(12, 7001, 0);
        else
            Act(0, kHealer, 12);
        CSpell& s = Make(c.id);
        const int mag = s.power[1], ratio = s.damageRatio;
        s.OnCast();
        EXPECT_EQ(c.magGain == kToTheTop ? s.power[1] : s.power[1] - mag, c.magGain);
        EXPECT_EQ(c.ratioGain == kToTheTop ? s.damageRatio : s.damageRatio - ratio, c.ratioGain);
        s.OnImpact();
        EXPECT_EQ((std::vector<int64_t>(battle->pendingDamage, battle->pendingDamage + 4)), c.pending);
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(battle->targetFlags[slot], c.pending[slot] != 0 ? 1 : 0) << "slot " << slot;
        std::vector<int64_t> raised;
        for (int id = 40; id <= 43; ++id)
            raised.push_back(Buff(0, id).value);
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(Popups(), c.popups);
        EXPECT_EQ(Buff(0, 328).value, c.stack) << "the stack is read, never spent";
    }
}

// ---- Emblem spells 206 to 211: the buffs they hand out

TEST_F(Character10SpellTest, EmblemSpellsGiveTheirBuffsAndTheCasterItsStack) {
    struct Case {
        const char* what;
        int id;
        std::vector<int> skills;
        bool selfCast;
        int buffId, amount; // the effect entry after the cast (chance 10000 when amount > 0)
        int stackBuff;      // the actor's buff raised by one at the impact (0: none)
    };
    const Case cases[] = {
        {"206 on another", 206, {2551}, false, 324, 4, 0},
        {"206 on itself with 2551", 206, {2551}, true, 324, 6, 0},
        {"206 on itself without 2551", 206, {2555}, true, 324, 4, 0},
        {"207 on itself with 2555", 207, {2555}, true, 325, 6, 0},
        {"207 on another with 2555", 207, {2555}, false, 325, 4, 0},
        {"208 carries no entry", 208, {2551, 2555}, true, 324, 0, 0},
        {"209 has no self bonus", 209, {2551}, true, 324, 4, 0},
        {"209 with 2559 stacks 326", 209, {2559}, false, 324, 4, 326},
        {"210 with 2561 stacks 327", 210, {2561}, false, 325, 4, 327},
        {"210 without 2561", 210, {2559}, false, 325, 4, 0},
        {"211 carries no entry", 211, {2559, 2561}, false, 325, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearAction();
        Teach(c.skills);
        SetBuff(0, 326, 0);
        SetBuff(0, 327, 0);
        Act(0, kHealer, c.selfCast ? 0 : 1);
        CSpell& s = Make(c.id);
        s.OnCast();
        s.OnImpact();
        int entries = 0;
        for (const SpellEffectEntry& e : s.effects)
            entries += e.amount != 0 ? 1 : 0;
        EXPECT_EQ(entries, c.amount > 0 ? 1 : 0);
        EXPECT_EQ((std::vector<int>{s.effects[c.buffId].amount, s.effects[c.buffId].turns, s.effects[c.buffId].chance}),
                  (std::vector<int>{c.amount, 0, c.amount > 0 ? 10000 : 0}));
        EXPECT_EQ(Buff(0, 326).value, c.stackBuff == 326 ? 1 : 0);
        EXPECT_EQ(Buff(0, 327).value, c.stackBuff == 327 ? 1 : 0);
        EXPECT_EQ(s.cutInLevel, CUTIN_SHORT);
    }
}

// The orb spells load their images on the first frame by slot: 203's collapsing circle (slot 14) before the
// streaks, 204's (slot 15) before the rings of slot 30, and 205 as 203 with its cyan half after. No image file is
// there, so every load reports its path in turn.
TEST_F(Character10SpellTest, CircleAndTwinOrbSpellsLoadTheirImagesBySlot) {
    const std::vector<std::string> purple = {
        "Blur01_PU",        "Spark01_PI", "Spark02_WH", "MagicCircle05_PU", "Blur01_PU", "Ball01_PU", "SRing02Big_PU",
        "MagicCircle03_PU", "CLine01_PU", "Fog01C_PU",  "SRing02_PU",       "Blur01_PI", "Ball01_PU"};
    std::vector<std::string> twin = purple;
    for (const char* name : {"Blur01_CY", "Spark01_YE", "Spark02_WH", "Ball01_CY", "MagicCircle03_CY", "CLine01_OR",
                             "Fog01C_OR", "SRing02_CY", "Blur01_YE"})
        twin.emplace_back(name);
    const struct {
        int id;
        std::vector<std::string> names;
    } cases[] = {
        {203, purple},
        {204,
         {"Blur01_CY", "Spark01_YE", "Spark02_WH", "MagicCircle05_BL", "Blur01_CY", "Ball01_CY", "SRing02Big_CY",
          "Ball01_WH", "MagicCircle03_CY", "SRing02_CY", "Blur01_YE", "CLine01_OR", "Fog01C_OR"}},
        {205, twin}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::vector<std::string> failed = spelltest::FailedLoads("Content/img1/Spell/", [&] { s.Animate(1); });
        std::vector<std::string> expected;
        for (const std::string& name : c.names)
            expected.push_back("Content/img1/Spell/" + name + ".png");
        EXPECT_EQ(failed, expected);
    }
}

// The emblem spells load their images by slot, the large forms' ring (slot 4) and stream line (slot 70) among the
// shared ones, and then their sounds by slot, the first sound included.
TEST_F(Character10SpellTest, EmblemSpellsLoadTheirImagesAndSoundsBySlot) {
    const std::vector<std::pair<int, std::string>> sounds = {
        {1, "00023.ogg"}, {2, "00021_2.ogg"}, {3, "00021_1.ogg"}, {4, "00023_1.ogg"}};
    const struct {
        int id;
        std::vector<std::pair<int, std::string>> images;
        const char* firstSound;
    } cases[] = {{206,
                  {{1, "Blur01_OR"},
                   {10, "Blur01_OR"},
                   {11, "Spark01_YE"},
                   {12, "Spark02_WH"},
                   {32, "MagicCircle03_OR"},
                   {90, "SpearL01_YE"}},
                  "00022.ogg"},
                 {208,
                  {{1, "Blur01_PU"},
                   {10, "Blur01_PH"},
                   {11, "Spark01_PU"},
                   {12, "Spark02_WH"},
                   {32, "MagicCircle03_PH"},
                   {90, "Mirrir01_PH"},
                   {91, "Blur01_PU"}},
                  "00022.ogg"},
                 {209,
                  {{1, "Blur01_OR"},
                   {4, "Ring01_OR"},
                   {10, "Blur01_OR"},
                   {11, "Spark01_YE"},
                   {12, "Spark02_WH"},
                   {32, "MagicCircle03_OR"},
                   {70, "CLine01_OR"},
                   {90, "SpearL01_YE"}},
                  "buff004.ogg"},
                 {210,
                  {{1, "Blur01_PU"},
                   {4, "Ring01_PU"},
                   {10, "Blur01_PU"},
                   {11, "Spark01_BL"},
                   {12, "Spark02_WH"},
                   {32, "MagicCircle03_PU"},
                   {70, "CLine01_PU"},
                   {90, "Magatama01_DA"},
                   {91, "Blur01_PU"}},
                  "buff004.ogg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<std::pair<int, std::string>> sound = {{0, c.firstSound}};
        sound.insert(sound.end(), sounds.begin(), sounds.end());
        spelltest::ExpectFirstFrameLoads(Make(c.id), c.images, sound);
    }
}

// ---- Records of the timelines

TEST_F(Character10SpellTest, OrbitingCopiesAndTwinOrbsLiveTheirSpans) {
    system->skipHitStop = 1;
    // 209-211: four copies from frame 1, fading in to 255 and out from frame 40, gone after frame 51.
    for (int id : {209, 210, 211}) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        std::map<int, int> copies;
        for (int f = 1; f <= 58; ++f) {
            s.Animate(f);
            copies[f] = Live(s, 0, 100);
        }
        EXPECT_EQ(copies[1], 4);
        EXPECT_EQ(copies[51], 4);
        EXPECT_EQ(copies[52], 0);
        EXPECT_LT(s.particles.Peek(11), 0) << "freed when its alpha fell below 0";
    }
    // 205: the cyan streaks and orbs keep to their own ranges; the orbs live 29 frames, so the last, spawned on
    // frame 71, is gone after frame 99.
    CSpell& s = Make(205);
    for (int f = 1; f <= 99; ++f) {
        s.Animate(f);
        if (f == 60) {
            EXPECT_GT(Live(s, 2000, 2500), 0);
            EXPECT_GT(Live(s, 2500, 2800), 0);
        }
    }
    EXPECT_EQ(Live(s, 2500, 2800), 0);
}

// The records of the orb spells 201 and 202 draw their numbers in field order, so many a frame: 201's converging
// streaks (radius, length, angle, shrink; one a frame on frames 10 to 65), 202's expanding streaks (radius, angle and
// the three growths, the first two by the frame; (f - 10) / 4 + 1 a frame), the spiral orbs (f / 16 a frame from
// frame 24: 201's far out and shrinking, 202's near and growing by one shared factor), the sparks over the screen
// (two a frame to frame 30) and those bursting from the orb (12 - (f - 30) / 3, spread 50 (f - 30) + 200).
TEST_F(Character10SpellTest, OrbSpellsDrawTheirRecordsInFieldOrder) {
    system->skipHitStop = 1;
    const spelltest::Bounds converging = {2000, 1200, 3599, 20};
    const auto expanding = [](int f) { return spelltest::Bounds{100, 3599, (f - 10) / 10 + 10, 10, f}; };
    const spelltest::Bounds gathering = {320000, 3599, 3000, 3599, 48, 16, 16, 30, 120};
    const spelltest::Bounds bursting = {1600, 3599, 30, 3599, 48, 15, 30, 120};
    const spelltest::Bounds screenSpark = {1920, 1080, 800, 10, 71998, 200, 35999, 400, 1000, 8};
    const auto orbSpark = [](int f) {
        const int spread = 2 * (50 * (f - 30) + 200);
        return spelltest::Bounds{spread, spread, 4500, 10, 71998, 200, 35999, 400, 1000, 8};
    };
    struct Case {
        int id, frame;
        spelltest::Bounds bounds;
        int runs;
    };
    const Case cases[] = {
        {201, 9, converging, 0},      {201, 10, converging, 1},    {201, 65, converging, 1},
        {201, 66, converging, 0},     {202, 10, expanding(10), 1}, {202, 30, expanding(30), 6},
        {202, 65, expanding(65), 14}, {202, 66, expanding(66), 0}, {201, 23, gathering, 0},
        {201, 24, gathering, 1},      {201, 32, gathering, 2},     {201, 49, gathering, 3},
        {201, 50, gathering, 0},      {202, 24, bursting, 1},      {202, 47, bursting, 2},
        {202, 48, bursting, 0},       {201, 1, screenSpark, 2},    {202, 30, screenSpark, 2},
        {201, 31, screenSpark, 0},    {201, 29, orbSpark(29), 0},  {201, 30, orbSpark(30), 12},
        {202, 35, orbSpark(35), 11},  {201, 65, orbSpark(65), 1},  {201, 66, orbSpark(66), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Make(c.id);
        EXPECT_EQ(spelltest::RunsOf(spelltest::RandDrawsOn(s, c.frame), c.bounds), c.runs);
    }
    // 202's first expanding streak (record 100) keeps its growths: 130, 120 and 130 percent plus their draws.
    CSpell& s = Make(202);
    const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 10);
    const spelltest::Bounds first = expanding(10);
    const spelltest::Bounds bounds = spelltest::BoundsOf(log);
    const auto run = std::search(bounds.begin(), bounds.end(), first.begin(), first.end());
    ASSERT_NE(run, bounds.end());
    const size_t at = static_cast<size_t>(run - bounds.begin());
    EXPECT_EQ(Field(s, 100, 7), log[at + 2].result + 130);
    EXPECT_EQ(Field(s, 100, 8), log[at + 3].result + 120);
    EXPECT_EQ(Field(s, 100, 9), log[at + 4].result + 130);
}

// The floor glow lies flat under the orb: each draw's height is a third of its scale, in whole numbers (16 -> 5,
// 8 -> 2, 2 -> 0); a 300-pixel stand-in shows each draw's half extents about (960, 648).
TEST_F(Character10SpellTest, FloorGlowDrawsFlattenedByWholeThirds) {
    system->skipHitStop = 1;
    using spelltest::HalfExtent;
    const std::vector<HalfExtent> three = {{2400, 750}, {1200, 300}, {300, 0}}, two = {{2400, 750}, {300, 0}};
    struct Case {
        int id, frame, blend;
        std::vector<HalfExtent> draws;
    };
    const Case cases[] = {
        {201, 10, 100, three}, {202, 25, 250, two}, {203, 20, 200, three}, {204, 60, 200, two}, {205, 70, 100, three},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Make(c.id);
        s.Animate(1);
        spelltest::StandInImage glow(s, 11, 300, 300);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        std::vector<HalfExtent> got;
        for (const plat::DrawLogEntry& e : glow.Draws(c.frame)) {
            if (e.op != "DrawModiGraph") continue;
            got.push_back(spelltest::HalfExtentOf(e));
            EXPECT_EQ((e.ints[0] + e.ints[4]) / 2, 960);
            EXPECT_EQ((e.ints[1] + e.ints[5]) / 2, 648);
            EXPECT_EQ(e.blendMode, plat::kBlendAdd);
            EXPECT_EQ(e.blendParam, c.blend);
        }
        EXPECT_EQ(got, c.draws);
    }
}

// The six magic circles over the orb at (960, 408), one every ten frames from frame 20, alpha blended and turning 12
// degrees a frame (the first clockwise): 203's collapse from scale 8 to 0 at 600 - m (f - start), 204's open from 0
// to 8 at m (f - start), both eased out over their durations. Each row reads the `index`-th draw of its frame.
TEST_F(Character10SpellTest, MagicCirclesCollapseOrOpenOneAfterAnother) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, index;
        int start, duration;
        double exponent;
        int param, turn;
    };
    const Case cases[] = {
        // 203: whole on its first frame (600 clamped), gone on frame 80; the last one gone on frame 90.
        {203, 20, 0, 20, 60, 2.0, 255, 1},
        {203, 78, 0, 20, 60, 2.0, 20, 1},
        {203, 78, 1, 30, 50, 3.0, 120, -1},
        {203, 78, 2, 40, 40, 4.0, 144, -1},
        {203, 78, 3, 50, 30, 5.0, 180, -1},
        {203, 78, 4, 60, 20, 6.0, 240, -1},
        {203, 78, 5, 70, 20, 6.0, 255, -1},
        {203, 80, 0, 20, 60, 2.0, 0, 1},
        {203, 90, 5, 70, 20, 6.0, 0, -1},
        // 204: nothing on its first frame, whole on frame 80 (1200 clamped); the turns alternate.
        {204, 20, 0, 20, 60, 2.0, 0, 1},
        {204, 25, 0, 20, 60, 2.0, 100, 1},
        {204, 35, 1, 30, 50, 3.0, 100, -1},
        {204, 45, 2, 40, 40, 4.0, 120, 1},
        {204, 55, 3, 50, 30, 5.0, 150, -1},
        {204, 65, 4, 60, 20, 6.0, 200, 1},
        {204, 73, 5, 70, 20, 6.0, 180, -1},
        {204, 80, 0, 20, 60, 2.0, 255, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << " draw " << c.index);
        CSpell& s = Make(c.id);
        s.Animate(1);
        spelltest::StandInImage circle(s, c.id == 203 ? 14 : 15, 30, 30);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        const std::vector<plat::DrawLogEntry> draws = circle.Draws(c.frame);
        ASSERT_EQ(draws.size(), static_cast<size_t>(std::min(6, (c.frame - 20) / 10 + 1)));
        const plat::DrawLogEntry& e = draws[c.index];
        ASSERT_EQ(e.op, "DrawRotaGraph");
        EXPECT_EQ(e.ints, (std::vector<int>{960, 408, 1, 0}));
        const double eased = CGameSystem::TweenReal(8.0, c.duration, TWEEN_EASE_OUT, c.exponent, c.frame - c.start);
        EXPECT_NEAR(e.reals[0], c.id == 203 ? 8 - eased : eased, 1e-9);
        EXPECT_NEAR(e.reals[1], 12.0 * c.turn * c.frame * 0.01745329, 1e-6);
        EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAlpha, c.param));
    }
}

// The large emblem spells play the small ones' drop centred on the screen instead of on the target's x, and add the
// widening ring about (960, ty - 80). On frame 20: the three ellipses about ty, the three magic circles (the first
// risen an eased 83 px from 30 px below ty), the emblem 240 px above ty (for the large forms followed by its four
// orbiting copies), and the ring under additive 12 f at scale 1.875 (the eased part) + 0.6, a third of it high.
TEST_F(Character10SpellTest, LargeEmblemsCentreOnTheScreenWithTheirRing) {
    system->skipHitStop = 1;
    struct Layer {
        int slot, draws; // the first of them read
        int yOffset;     // from ty
    };
    const Layer layers[] = {{1, 3, 0}, {32, 3, 30 - 83}, {90, 1, -240}};
    struct Case {
        int id;
        bool large;
    };
    for (const Case c : {Case{206, false}, Case{209, true}, Case{208, false}, Case{211, true}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        s.Animate(1);
        ASSERT_NE(s.TargetX(), 960) << "a target off the screen's centre";
        spelltest::StandInImage ellipse(s, 1, 30, 30), circle(s, 32, 30, 30), emblem(s, 90, 30, 30), ring(s, 4, 30, 30);
        for (int f = 2; f < 20; ++f)
            s.Animate(f);
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(20);
        plat::EnableDrawLog(false);
        const std::vector<plat::DrawLogEntry> log = plat::GetDrawLog();
        plat::ClearDrawLog();
        auto drawsOf = [&](int slot) {
            std::vector<plat::DrawLogEntry> out;
            for (const plat::DrawLogEntry& e : log)
                if (e.image == s.images[slot]) out.push_back(e);
            return out;
        };
        // A rotated draw names its centre, a four-corner draw its corners.
        auto centre = [](const plat::DrawLogEntry& e) {
            const std::vector<int>& v = e.ints;
            if (e.op == "DrawModiGraph" && v.size() >= 8) return std::pair{(v[0] + v[4]) / 2, (v[1] + v[5]) / 2};
            return v.size() >= 2 ? std::pair{v[0], v[1]} : std::pair{-1, -1};
        };
        const int x = c.large ? 960 : s.TargetX();
        for (const Layer& l : layers) {
            SCOPED_TRACE(l.slot);
            const std::vector<plat::DrawLogEntry> draws = drawsOf(l.slot);
            ASSERT_EQ(draws.size(), static_cast<size_t>(l.draws + (c.large && l.slot == 90 ? 4 : 0)));
            EXPECT_NEAR(centre(draws[0]).first, x, 1);
            EXPECT_NEAR(centre(draws[0]).second, s.TargetY() + l.yOffset, 1);
        }
        const std::vector<plat::DrawLogEntry> rings = drawsOf(4);
        ASSERT_EQ(rings.size(), c.large ? 1u : 0u);
        if (!c.large) continue;
        const plat::DrawLogEntry& e = rings[0];
        EXPECT_EQ(e.blendMode, plat::kBlendAdd);
        EXPECT_EQ(e.blendParam, 240);
        EXPECT_NEAR(centre(e).first, 960, 1);
        EXPECT_NEAR(centre(e).second, s.TargetY() - 80, 1);
        const spelltest::HalfExtent half = spelltest::HalfExtentOf(e);
        EXPECT_NEAR(half.x, 2.475 * 15, 1);
        EXPECT_NEAR(half.y, 2.475 / 3 * 15, 1);
    }
}

// The small emblems share one drop and differ in their own looks. On frame 30 (the circle has turned a whole turn, so
// its four corners show its two scales): the first magic circle's flat ellipse, the emblem's blend, scale and angle
// under the parameter 250, and the halo that 207 and 208 draw twice over it.
TEST_F(Character10SpellTest, SmallEmblemsDrawTheirOwnLooks) {
    system->skipHitStop = 1;
    struct Case {
        int id;
        double circleScale;
        int emblemBlend;
        double emblemScale, emblemAngle;
        double haloScale; // 0: no halo
    };
    const Case cases[] = {
        {206, 0.75, plat::kBlendAdd, 0.7 + 0.001 * 30, 1.5707961, 0},
        {207, 1.0, plat::kBlendAlpha, 1.5 + 0.0025 * 30, 0, 3.0 + 0.005 * 30},
        {208, 1.1, plat::kBlendAlpha, 0.66 + 0.0025 * 30, 0, 1.5 + 0.005 * 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        s.Animate(1);
        spelltest::StandInImage circle(s, 32, 30, 30), emblem(s, 90, 30, 30), halo(s, 91, 30, 30);
        for (int f = 2; f < 30; ++f)
            s.Animate(f);
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(30);
        plat::EnableDrawLog(false);
        const std::vector<plat::DrawLogEntry> log = plat::GetDrawLog();
        plat::ClearDrawLog();
        auto drawsOf = [&](int slot) {
            std::vector<plat::DrawLogEntry> out;
            for (const plat::DrawLogEntry& e : log)
                if (e.image == s.images[slot]) out.push_back(e);
            return out;
        };
        const std::vector<plat::DrawLogEntry> circles = drawsOf(32);
        ASSERT_EQ(circles.size(), 3u);
        const spelltest::HalfExtent ellipse = spelltest::HalfExtentOf(circles[0]);
        EXPECT_NEAR(ellipse.x, 15 * c.circleScale, 1);
        EXPECT_NEAR(ellipse.y, 15 * c.circleScale / 3, 1);
        const std::vector<plat::DrawLogEntry> emblems = drawsOf(90);
        ASSERT_EQ(emblems.size(), 1u);
        const plat::DrawLogEntry& e = emblems[0];
        ASSERT_EQ(e.op, "DrawRotaGraph");
        EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(c.emblemBlend, 250));
        ASSERT_GE(e.reals.size(), 2u);
        EXPECT_NEAR(e.reals[0], c.emblemScale, 1e-9);
        EXPECT_NEAR(e.reals[1], c.emblemAngle, 1e-9);
        const std::vector<plat::DrawLogEntry> halos = drawsOf(91);
        ASSERT_EQ(halos.size(), c.haloScale > 0 ? 2u : 0u);
        for (const plat::DrawLogEntry& h : halos) {
            EXPECT_EQ(std::pair(h.blendMode, h.blendParam), std::pair(plat::kBlendAdd, 250));
            ASSERT_GE(h.reals.size(), 2u);
            EXPECT_NEAR(h.reals[0], c.haloScale, 1e-9);
            EXPECT_NEAR(h.reals[1], 0, 1e-9);
            EXPECT_EQ(std::pair(h.ints[0], h.ints[1]), std::pair(e.ints[0], e.ints[1]));
        }
    }
}

// Each light stream of 209-211 sheds two glows a frame, each of 212's trails one: 209 and 211 spawn eight streams on
// frame 16, 210 has sixteen live on frame 17, 212 eight trails on frame 8.
TEST_F(Character10SpellTest, LightStreamsShedTheirGlowsEachFrame) {
    const int cases[][3] = {{209, 16, 16}, {210, 17, 32}, {211, 16, 16}, {212, 8, 8}, {212, 9, 16}};
    for (const auto& [id, frame, glows] : cases)
        EXPECT_EQ(StreamGlowsOn(id, frame), glows) << id << " frame " << frame;
}

// ---- Timelines

std::map<int, std::pair<int, int>> Join(std::map<int, std::pair<int, int>> a,
                                        const std::map<int, std::pair<int, int>>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

const Timeline kTimelines[] = {
    {201, 30, 88, {{1, {0, 1}}}, Waits(32, 36, 35)},
    {202, 30, 88, {{1, {0}}, {24, {1}}}, Waits(32, 36, 35)},
    {203, 36, 88, {{1, {0, 1, 3}}, {24, {2}}}, Waits(32, 36, 35)},
    {204, 36, 88, {{1, {0, 3, 4}}, {24, {1, 2}}}, Waits(32, 36, 35)},
    {205,
     60,
     112,
     {{1, {0, 1, 3}}, {24, {2}}, {41, {10, 13, 14}}, {64, {11, 12}}},
     Join(Waits(32, 36, 35), Waits(62, 66, 50))},
    {206, 20, 58, {{1, {0, 2, 3}}, {6, {1}}, {15, {2}}, {30, {4}}}, Waits(16, 19, 35)},
    {207, 20, 58, {{1, {0, 2, 3}}, {6, {1}}, {15, {2}}, {30, {4}}}, Waits(16, 19, 35)},
    {208, 20, 58, {{1, {0, 2, 3}}, {6, {1}}, {15, {2}}, {30, {4}}}, Waits(16, 19, 35)},
    {209, 20, 58, {{1, {2, 3}}, {6, {1}}, {15, {2}}, {16, {0}}, {30, {4}}}, Waits(16, 19, 50)},
    {210, 20, 58, {{1, {2, 3}}, {6, {1}}, {15, {2}}, {16, {0}}, {30, {4}}}, Waits(16, 19, 50)},
    {211, 20, 58, {{1, {2, 3}}, {6, {1}}, {15, {2}}, {16, {0}}, {30, {4}}}, Waits(16, 19, 50)},
    {212, 10, 44, {{1, {2, 3}}, {6, {1}}, {15, {2}}, {30, {4}}}, Waits(8, 11, 35)},
};

TEST_F(Character10SpellTest, ImpactEndSoundsAndHitStopsByFrame) {
    for (const Timeline& t : kTimelines)
        ExpectTimeline(t);
}

TEST_F(Character10SpellTest, ShakeRequestsByFrame) {
    ExpectShakes(201, {{9, kUntouched}, {10, 0}, {29, 3}, {30, 36}, {65, 1}, {66, 20}, {85, 1}, {86, kUntouched}});
    ExpectShakes(202, {{29, 3}, {30, 0}, {65, 35}, {66, 20}});
    ExpectShakes(203, {{30, 12}, {75, 57}, {76, 30}, {85, 3}, {86, kUntouched}});
    ExpectShakes(204, {{65, 47}, {66, 40}, {85, 2}});
    ExpectShakes(205,
                 {{10, 0}, {49, 39}, {50, 12}, {59, 12}, {60, 80}, {99, 2}, {100, 24}, {111, 2}, {112, kUntouched}});
    ExpectShakes(206, {{15, 0}, {16, 16}, {23, 2}, {24, 0}});
    ExpectShakes(211, {{1, 0}, {16, 16}, {23, 2}, {40, 0}});
    ExpectShakes(212, {{9, 0}, {10, 10}, {27, 1}, {28, 1}, {29, 0}});
}

} // namespace
