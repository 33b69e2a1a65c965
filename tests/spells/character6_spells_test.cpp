// Character 6's spells 121 to 130: their numbers by the acting character, the heat counter (buff 305) their casts
// and impacts read and change, their timelines (impact, end, sounds, shakes, hit stops), how long their records
// live, and their animations running on, defined, long after the end.
#include "tests/spells/FirstFrameFiles.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundFiles[] = {"water001.mp3",    "zp_ves_001.mp3",   "zp_ves_002.mp3", "zp_ves_003.mp3",
                                       "zp_ves_004.mp3",  "zp_ves_004_1.mp3", "impact005.mp3",  "charge001.mp3",
                                       "charge004_1.mp3", "bash006.mp3",      "bash008.mp3",    "00025_4.mp3",
                                       "ice003.mp3",      "fire001.ogg",      "fire002.ogg",    "fire004.ogg",
                                       "00004.ogg",       "00026_2.ogg",      "buff004.ogg",    "light009.ogg"};

constexpr int kHeat = 305;

// Character 6 acts from slot 0 on the enemy in slot 12, over a complete spell table (row id: range id % 7, damage
// ratio 100 + id % 10, hit bonus id % 5).
class Character6SpellTest : public spelltest::SpellGroupTest {
protected:
    Character6SpellTest() : SpellGroupTest("character6_spells", kSoundFiles) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(6);
        NameThings({2361, 2362}, {});
        Member(0, 6);
        Enemy(12);
        Act(0, 6, 12);
    }
    // Character 6 knows exactly these skills, and no popup is showing.
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(6, skills); }
};

using spelltest::Entry;
using spelltest::ExpectEffects;

std::vector<Entry> Raises(int amount, int heat) {
    std::vector<Entry> entries;
    for (int buff = 40; buff <= 44; ++buff)
        entries.push_back({buff, amount, 0, 10000});
    entries.push_back({kHeat, heat, 0, 10000});
    return entries;
}

// ---- Constructors

TEST_F(Character6SpellTest, ConstructorsTakeTheRowThenTheCastersSkills) {
    struct Case {
        int id;
        std::vector<int> skills;
        int range, damageRatio, hitBonus; // 0 range: the row's
        std::vector<Entry> effects;       // every other entry stays empty
    };
    const std::vector<Entry> evasion128 = {{46, 40, 0, 10000}, {kHeat, 3, 0, 10000}};
    const std::vector<Entry> evasion129 = {{46, 72, 0, 10000}, {90, 50, 1, 10000}, {kHeat, 6, 0, 10000}};
    const Case cases[] = {
        {121, {}, 0, 101, 1, {}},
        {121, {2360}, 0, 101, 1, {{41, -15, 0, 60}}},
        {122, {}, 0, 102, 2, {}},
        {122, {2373}, 10, 102, 2, {}},
        {123, {}, 0, 103, 3, {}},
        {123, {2373, 2370, 2371}, 0, 103, 3, {}},
        {124, {}, 0, 104, 4, {}},
        {124, {2370}, 0, 104 + 15, 4, {}},
        {124, {2371}, 0, 104 + 34, 4, {}},
        {125, {}, 0, 105, 0, {}},
        {125, {2370, 2371}, 0, 105 + 35, 0, {}}, // the third only, never both
        {125, {2370}, 0, 105 + 15, 0, {}},
        {126, {}, 0, 106, 1, {}},
        {126, {2386}, 0, 106, -20, {}},
        {126, {2387}, 0, 106, 0, {}},
        {126, {2386, 2387, 2371}, 0, 106 + 35, 0, {}},
        {126, {2386, 2370}, 0, 106 + 15, -20, {}},
        {127, {}, 0, 107, 2, {}},
        {127, {2370, 2371, 2360}, 0, 107, 2, {}},
        {128, {}, 0, 108, 3, evasion128},
        {128, {2372}, 0, 108, 3, {{46, 40, 0, 10000}, {90, 25, 1, 10000}, {kHeat, 3, 0, 10000}}},
        {129, {}, 0, 109, 4, evasion129},
        {129, {2372}, 0, 109, 4, evasion129},
        {130, {}, 0, 100, 0, Raises(8, 2)},
        {130, {2376}, 0, 100, 0, Raises(12, 2)},
        {130, {2377}, 0, 100, 0, Raises(16, 3)},
        {130, {2376, 2377, 2378}, 100, 100, 0, Raises(20, 3)},
    };
    // Character 6 in battle, character 6 in the menu's preview (no actor slot), and an enemy actor.
    for (int setting : {0, 1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "setting " << setting << " spell " << c.id << " skills " << c.skills.size());
            Teach(c.skills);
            if (setting == 0) Act(0, 6, 12);
            if (setting == 1) Act(-1, 6, 0);
            if (setting == 2) Act(12, 101, 0);
            const bool adjusted = setting != 2 && !c.skills.empty();
            const Case* plain = std::find_if(std::begin(cases), std::end(cases),
                                             [&](const Case& k) { return k.id == c.id && k.skills.empty(); });
            ASSERT_NE(plain, std::end(cases));
            const Case& expected = adjusted ? c : *plain;
            const CSpell& s = Make(c.id);
            EXPECT_EQ(SpellClassOf(c.id), c.id);
            EXPECT_EQ(s.spellId, c.id);
            EXPECT_EQ(s.cutInLevel, c.id == 123 || c.id == 126 ? CUTIN_MEDIUM : CUTIN_SHORT);
            EXPECT_EQ(s.range, expected.range ? expected.range : c.id % 7);
            EXPECT_EQ(s.damageRatio, expected.damageRatio);
            EXPECT_EQ(s.hitBonus, expected.hitBonus);
            EXPECT_EQ(s.actionValue, 4000 + c.id);
            ExpectEffects(s, expected.effects);
        }
    }
}

// ---- The heat counter at the cast and at the impact

TEST_F(Character6SpellTest, CastsAndImpactsReadAndChangeTheHeat) {
    struct Case {
        const char* what;
        int id;
        std::vector<int> skills;
        int64_t heatAtCast, heatAtImpact;
        int power0;               // after the cast (the row's is 100)
        int defAmount, defChance; // effect 41 after the impact
        int64_t heatAfter;
        std::vector<std::u16string> popups;
    };
    const Case cases[] = {
        {"121 heat into attack", 121, {2361}, 3, 3, 112, 0, 0, 3, {u"S2361L99"}},
        {"121 no heat, no attack", 121, {2361, 2362}, 0, 0, 100, 0, 0, 0, {}},
        {"121 heat without the skills", 121, {2360}, 5, 5, 100, -15, 60, 5, {}},
        {"121 a sharper DEF cut", 121, {2362}, 4, 4, 100, -12, 24, 4, {u"S2362L99"}},
        {"121 on top of 2360", 121, {2360, 2362}, 4, 4, 100, -27, 84, 4, {u"S2362L99"}},
        {"121 one point for two skills", 121, {2363, 2365}, 2, 2, 100, 0, 0, 1, {}},
        {"121 the cut reads the heat before it is spent", 121, {2362, 2364}, 1, 1, 100, -3, 6, 0, {u"S2362L99"}},
        {"121 each rule reads its own moment", 121, {2361, 2362}, 2, 5, 108, -15, 30, 5, {u"S2361L99", u"S2362L99"}},
        {"121 a heat at the top of its range",
         121,
         {2360, 2361, 2362},
         INT64_MAX,
         INT64_MAX,
         INT_MAX,
         INT_MIN,
         INT_MAX,
         INT64_MAX,
         {u"S2361L99", u"S2362L99"}},
        {"122 cools by 2 whatever the skills", 122, {2370, 2371, 2363}, 10, 10, 100, 0, 0, 8, {}},
        {"123 cools by 3", 123, {}, 10, 10, 100, 0, 0, 7, {}},
        {"124 plain", 124, {}, 0, 0, 100, 0, 0, 2, {}},
        {"124 with 2370", 124, {2370}, 1, 1, 100, 0, 0, 4, {}},
        {"124 with 2371", 124, {2371}, 0, 0, 100, 0, 0, 4, {}},
        {"124 with both", 124, {2370, 2371}, 0, 0, 100, 0, 0, 5, {}},
        {"125 with both", 125, {2370, 2371}, 0, 0, 100, 0, 0, 6, {}},
        {"126 plain", 126, {}, 2, 2, 100, 0, 0, 9, {}},
        {"126 with both", 126, {2371, 2370}, 0, 0, 100, 0, 0, 10, {}},
        {"127 leaves it", 127, {2370, 2371, 2363}, 3, 3, 100, 0, 0, 3, {}},
        {"128 gives it to the units hit only", 128, {2372}, 1, 1, 100, 0, 0, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        SetBuff(0, kHeat, c.heatAtCast);
        CSpell& s = Make(c.id);
        s.OnCast();
        EXPECT_EQ(s.power[0], c.power0);
        SetBuff(0, kHeat, c.heatAtImpact);
        s.OnImpact();
        EXPECT_EQ(s.effects[41].amount, c.defAmount);
        EXPECT_EQ(s.effects[41].chance, c.defChance);
        EXPECT_EQ(Buff(0, kHeat).value, c.heatAfter);
        EXPECT_EQ(Popups(), c.popups);
    }
}

TEST_F(Character6SpellTest, AnEnemyCasterOrAGoneActorHasNoSkills) {
    for (auto& record : party->characters)
        for (int skill : {2361, 2362, 2363, 2370, 2371})
            if (record) record->AddLearnedSkill(skill);
    SetBuff(12, kHeat, 4);
    Act(12, 101, 0);
    CSpell& s = Make(121);
    s.OnCast();
    s.OnImpact();
    EXPECT_EQ(s.power[0], 100);
    EXPECT_EQ(s.effects[41].amount, 0);
    EXPECT_EQ(Buff(12, kHeat).value, 4);
    Make(124).OnImpact(); // an enemy heats up by the plain amount
    EXPECT_EQ(Buff(12, kHeat).value, 6);

    Act(3, 6, 12); // character 6's slot is empty
    for (int id = 121; id <= 130; ++id) {
        CSpell& gone = Make(id);
        gone.OnCast();
        gone.OnImpact();
        EXPECT_EQ(gone.power[0], 100) << id;
    }
    EXPECT_TRUE(Popups().empty());
}

// ---- Timelines

struct Timeline {
    int id, hit, end;
    std::map<int, std::vector<int>> sounds;  // frame: the slots that start playing
    std::vector<std::pair<int, int>> shakes; // frame, request (-1: the frame leaves the request alone)
    std::vector<std::vector<int>> stops;     // first frame, last frame, milliseconds
};

const Timeline kTimelines[] = {
    {121, 16, 60, {{1, {0}}}, {{3, 0}, {4, 40}, {43, 1}, {44, 0}}, {{4, 10, 35}}},
    {122, 16, 60, {{8, {0, 1, 2}}}, {{8, 0}, {17, 18}, {18, 20}, {29, 20}, {30, 20}, {49, 1}, {50, 0}}, {{16, 20, 35}}},
    {123, 28, 74, {{8, {0, 1, 2, 3}}}, {{17, 27}, {18, 30}, {59, 1}, {60, 0}}, {{20, 24, 35}}},
    {124, 40, 72, {{1, {0}}}, {{39, 0}, {40, 20}, {59, 1}, {60, 0}}, {{34, 38, 35}}},
    {125,
     56,
     100,
     {{1, {0, 1}}, {48, {2}}, {54, {3}}},
     {{44, -1}, {45, 15}, {59, 1}, {60, 45}, {89, 1}, {90, -1}},
     {{50, 56, 35}}},
    {126,
     80,
     110,
     {{1, {0, 5}}, {20, {4}}, {40, {3}}, {80, {1, 2}}},
     {{29, -1}, {30, 10}, {39, 1}, {40, -1}, {48, 60}, {79, 60}, {80, 88}, {89, 88}, {90, 28}, {103, 2}, {104, -1}},
     {{52, 55, 50}, {84, 88, 80}}},
    {127, 15, 46, {{1, {0, 1, 2, 3}}}, {{13, 0}, {14, 20}, {21, 20}, {22, 40}, {31, 4}, {32, 0}}, {{15, 18, 50}}},
    {128, 20, 58, {{1, {0, 1}}}, {{15, 0}, {16, 48}, {23, 6}, {24, 0}}, {}},
    {129, 20, 58, {{1, {0, 1, 2}}}, {{16, 48}, {24, 0}}, {}},
    {130, 20, 58, {{1, {0}}}, {{16, 48}, {24, 0}}, {}},
};

TEST_F(Character6SpellTest, ImpactEndSoundsShakesAndHitStopsByFrame) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        std::map<int, std::vector<int>> played;
        std::map<int, std::pair<int64_t, int64_t>> waits;
        std::map<int, int> shakes;
        for (int f = 1; f <= t.end + 20; ++f) {
            const plat::Stats before = plat::GetStats();
            system->shakeRequest = -1;
            const int expected = f >= t.end ? ANIMATE_DONE : f >= t.hit ? ANIMATE_IMPACT : ANIMATE_RUNNING;
            ASSERT_EQ(s.Animate(f), expected) << "frame " << f;
            ASSERT_EQ(s.hitFrame, t.hit);
            ASSERT_EQ(s.endFrame, t.end);
            shakes[f] = system->shakeRequest;
            const plat::Stats after = plat::GetStats();
            if (after.waitCalls != before.waitCalls)
                waits[f] = {after.waitCalls - before.waitCalls, after.waitMsTotal - before.waitMsTotal};
            for (int slot = 0; slot < 10; ++slot)
                if (s.sounds[slot] > 0 && plat::IsSoundPlaying(s.sounds[slot]) == 1) {
                    played[f].push_back(slot);
                    plat::StopSound(s.sounds[slot]);
                }
        }
        EXPECT_EQ(played, t.sounds);
        for (const auto& [frame, shake] : t.shakes)
            EXPECT_EQ(shakes[frame], shake) << "frame " << frame;
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (const std::vector<int>& stop : t.stops)
            for (int f = stop[0]; f <= stop[1]; ++f)
                stops[f] = {1, stop[2]};
        EXPECT_EQ(waits, stops);
    }
}

// ---- How long the records live

TEST_F(Character6SpellTest, RecordsLiveTheirSpans) {
    system->skipHitStop = 1;
    struct Case {
        const char* what;
        int id, first, end;                    // a record range of 20 ints
        std::vector<std::pair<int, int>> live; // after frame: live records
    };
    const Case cases[] = {
        {"121 bubbles: one a frame from 4 to 26, 31 draws each",
         121,
         0,
         100,
         {{3, 0}, {4, 1}, {26, 23}, {33, 23}, {34, 22}, {55, 1}, {56, 0}}},
        {"122 one fireball from 8, freed on its 46th frame", 122, 1, 100, {{7, 0}, {8, 1}, {52, 1}, {53, 0}}},
        {"123 three fireballs, the last freed on 65",
         123,
         1,
         100,
         {{13, 1}, {14, 2}, {20, 3}, {53, 2}, {64, 1}, {65, 0}}},
        {"124 a ring of 20 glows from 40 to 60", 124, 200, 300, {{39, 0}, {40, 20}, {59, 20}, {60, 0}}},
        {"125 a ring of 32 glows from 56 to 96", 125, 200, 300, {{55, 0}, {56, 32}, {95, 32}, {96, 0}}},
        {"126 seven meteors, none on 54 and 58, the last freed on 105",
         126,
         0,
         100,
         {{29, 0}, {30, 1}, {50, 6}, {62, 7}, {72, 7}, {73, 6}, {104, 1}, {105, 0}}},
        {"127 three rings, never freed", 127, 0, 100, {{11, 0}, {12, 1}, {18, 3}, {3000, 3}}},
        {"127 afterimages: two a frame from each streak up to its age 14, 16 draws each",
         127,
         200,
         1000,
         {{11, 0}, {12, 2}, {24, 60}, {44, 2}, {45, 0}}},
        {"127 shards: 10 a frame from the drill's spawn on 8, 14 on 13..23, each drawn once",
         127,
         1100,
         1500,
         {{7, 0}, {8, 10}, {12, 10}, {13, 14}, {23, 14}, {24, 10}, {400, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = Make(c.id);
        int f = 0;
        for (const auto& [frame, live] : c.live) {
            while (f < frame)
                s.Animate(++f);
            EXPECT_EQ(Live(s, c.first, c.end), live) << "after frame " << frame;
        }
    }
}

TEST_F(Character6SpellTest, MarksOfTheAnimations) {
    system->skipHitStop = 1;
    // Spell 121's small bubbles are updated twice a frame. The first are shed on frame 8 (by the bubbles of frames 4
    // and 5, aged 4 to 12 on an even frame): two frames old at once, four the frame after.
    plat::SeedRand(7);
    CSpell& rain = Make(121);
    auto ages = [&] {
        std::vector<int> found;
        for (int i = 100; i < 500; ++i)
            if (Field(rain, i, 0) > 0) found.push_back(Field(rain, i, 0));
        return found;
    };
    for (int f = 1; f <= 7; ++f)
        rain.Animate(f);
    EXPECT_TRUE(ages().empty());
    rain.Animate(8);
    const size_t shed = ages().size();
    EXPECT_GE(shed, 1u);
    EXPECT_LE(shed, 8u);
    EXPECT_EQ(ages(), std::vector<int>(shed, 3));
    rain.Animate(9); // an odd frame sheds none
    EXPECT_EQ(ages(), std::vector<int>(ages().size(), 5));

    CSpell& meteors = Make(126);
    for (int f = 1; f <= 62; ++f)
        meteors.Animate(f);
    // Record 6, spawned on frame 62: exactly at the target's feet, larger than the others.
    EXPECT_EQ(Field(meteors, 6, 1), meteors.TargetX() * 100);
    EXPECT_EQ(Field(meteors, 6, 2), meteors.TargetY() * 100);
    EXPECT_EQ(Field(meteors, 6, 8), 720);
    EXPECT_EQ(Field(meteors, 0, 8), 300);

    // The drill falls 160 px a frame from 1200 px above the target centre, hovers at 16 px a frame from frame 14
    // to 21, then plunges on; every step (and its start) truncates a 1/100 px below the full length.
    CSpell& drill = Make(127);
    const struct {
        int frame, offset; // from the target centre after the frame, in 1/100 px
    } path[] = {{8, -119999 + 15999}, {13, -119999 + 6 * 15999}, {21, -24005 + 8 * 1599}, {22, -11213 + 15999}};
    int f = 0;
    for (const auto& p : path) {
        while (f < p.frame)
            drill.Animate(++f);
        EXPECT_EQ(Field(drill, 1000, 1), drill.TargetCenterX() * 100) << p.frame;
        EXPECT_EQ(Field(drill, 1000, 2), drill.TargetCenterY() * 100 + p.offset) << p.frame;
    }

    // The shards the drill throws on frame 22 (its age 16 after the step): ten small ones within 160 px above or
    // below it, then four large ones 128 to 160 px below it, nine steps of 330 wider than the first large ones of
    // frame 13; each draws an unused roll, then r, then its rotation.
    CSpell& shards = Make(127);
    const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(shards, 22);
    std::vector<std::pair<int, int>> rolls; // r and the rotation of each shard, in spawn order
    for (size_t i = 0; i + 2 < log.size(); ++i)
        if ((log[i].bound == 2 || log[i].bound == 5) && log[i + 1].bound == 32000 && log[i + 2].bound == 35999)
            rolls.push_back({log[i + 1].result, log[i + 2].result});
    ASSERT_EQ(rolls.size(), 14u);
    for (int k = 0; k < 14; ++k) {
        SCOPED_TRACE(testing::Message() << "shard " << k);
        const bool large = k >= 10;
        const int r = rolls[static_cast<size_t>(k)].first;
        const int width = large ? (r / 30 + 100 + 9 * 330) * 2 : r / 30 + 330;
        const std::vector<int> want = {1,
                                       Field(shards, 1000, 1),
                                       Field(shards, 1000, 2) + 16000 - (large ? r / 10 : r),
                                       width,
                                       width / 3,
                                       rolls[static_cast<size_t>(k)].second,
                                       500};
        for (int i = 0; i < static_cast<int>(want.size()); ++i)
            EXPECT_EQ(Field(shards, 1100 + k, i), want[static_cast<size_t>(i)]) << "field " << i;
    }
}

// ---- Long after the end: the battle calls on until the player closes the action

TEST_F(Character6SpellTest, FarPastTheEndOnlyLastingRecordsStay) {
    system->skipHitStop = 1;
    plat::SeedRand(1);
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        for (int f = 1; f <= 3000; ++f)
            ASSERT_EQ(s.Animate(f), f >= t.end ? ANIMATE_DONE : f >= t.hit ? ANIMATE_IMPACT : ANIMATE_RUNNING);
        for (int f : {100000, INT_MAX - 1, INT_MAX})
            EXPECT_EQ(s.Animate(f), ANIMATE_DONE);
        if (t.id != 127) {
            EXPECT_EQ(Live(s, 0, 10000), 0); // every record has run out
            continue;
        }
        // Spell 127's rings, streaks and drill are never freed, and the drill sheds its ten shards a frame on.
        EXPECT_EQ(Live(s, 0, 100), 3);
        EXPECT_EQ(Live(s, 100, 200), 3);
        EXPECT_EQ(Live(s, 200, 1000), 0);
        EXPECT_EQ(Live(s, 1000, 1100), 1);
        EXPECT_EQ(Live(s, 1100, 1500), 10);
        EXPECT_EQ(Live(s, 6000, 8000), 0);
    }
}

// ---- The bubble rain of 121: its first bubble and the sparks it throws, and the first small bubbles it sheds

TEST_F(Character6SpellTest, BubbleRainRecordsTakeTheirNumbers) {
    system->skipHitStop = 1;
    auto expectRecord = [](const CSpell& s, int record, const std::vector<int64_t>& want, const char* what) {
        spelltest::ExpectRecordFields(s, record, want, what, false);
    };
    // Frame 4: the first bubble draws x, speed, speed factor, direction, turn and rotation; drawn at once, it throws
    // three sparks along its fall and six all around, each drawing in argument order; nothing else draws.
    CSpell& s = Make(121);
    spelltest::RandDrawsOn(s, 4);
    spelltest::RandWalk w;
    const int64_t x = int64_t{w.Next(1920)} * 100, speed = w.Next(24000) + 3000, factor = 98 - w.Next(4);
    const int64_t direction = 900 - w.Next(1800) + 9000, turn = 90 - w.Next(180), rotation = w.Next(35999);
    const int64_t scale = speed / 6;
    EXPECT_EQ(x, Field(s, 0, 1) - PolarX(speed, Hundredths(direction)));
    expectRecord(
        s, 0,
        {2, 0, 0, speed * factor / 100, factor, direction + turn, turn, scale * factor / 100, factor, rotation, 0, 255},
        "bubble");
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(testing::Message() << "spark " << k);
        w.Each({4000, 4000});
        const bool along = k < 3;
        const int64_t sparkSpeed = w.Next(static_cast<int>(speed)) + 100, speedDivisor = w.Next(15) + 115;
        const int64_t sparkDirection = along ? direction + 800 - w.Next(1600) : w.Next(35999);
        const int64_t directionStep = 100 - w.Next(200), spin = w.Next(35999), spinStep = w.Next(400) + 100;
        const int64_t sparkScale = w.Next(static_cast<int>(scale * 3)) + 100;
        const int64_t scaleDivisor = along ? w.Next(5) + 110 : w.Next(10) + 115;
        expectRecord(s, 5000 + k,
                     spelltest::GlowAfter(1, {1, 0, 0, sparkSpeed, speedDivisor, sparkDirection, spin, sparkScale,
                                              spinStep, scaleDivisor, directionStep, 255, 0, 10}),
                     "spark");
    }
    w.ExpectEnd();
    // Frame 8: bubble 0 (age 5) sheds four small bubbles into 100.. after its nine sparks (the frame's new bubble
    // drawn first); they are updated twice in the frame.
    for (int f = 5; f <= 7; ++f)
        s.Animate(f);
    const int64_t fall = Field(s, 0, 3);
    spelltest::RandDrawsOn(s, 8, 8);
    spelltest::RandWalk v;
    for (int i = 0; i < 6 + 9 * 10; ++i)
        v.Next(-1);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(testing::Message() << "small bubble " << k);
        v.Each({20000, 20000});
        const int64_t smallSpeed = v.Next(static_cast<int>(fall)) + 100, speedDivisor = v.Next(10) + 110;
        const int64_t smallDirection = 1200 - v.Next(2400) + 9000, directionStep = 240 - v.Next(480);
        const int64_t smallScale = v.Next(static_cast<int>(fall)) / 15, scaleDivisor = 98 - v.Next(2);
        const int64_t alpha = v.Next(300) + 200;
        expectRecord(s, 100 + k,
                     spelltest::GlowAfter(2, {1, 0, 0, smallSpeed, speedDivisor, smallDirection, 0, smallScale, 0,
                                              scaleDivisor, directionStep, alpha, -10, 20}),
                     "small bubble");
    }
}

// Spell 121's first images of a frame: the top glow (slot 20 at 10 times its size, 216 px above the screen's middle
// top, rising by 30 a frame to 270 on frame 9, then 400 - 10 f), then each live bubble in record order (slot 0,
// additive 255, at its point, scale and rotation before the frame moves it).
TEST_F(Character6SpellTest, BubbleRainGlowAndBubblesDrawFirst) {
    system->skipHitStop = 1;
    constexpr int A = plat::kBlendAdd;
    using spelltest::kRotated;
    for (int f : {2, 9, 10, 15, 27, 40, 45}) { // a bubble spawned on the frame draws after the others
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = Make(121);
        s.Animate(1);
        spelltest::StandInEverySlot(s, 300, 300);
        for (int g = 2; g < f; ++g)
            s.Animate(g);
        std::vector<spelltest::LayerRow> want = {
            {20, false, A, spelltest::ClampedParam(f < 10 ? 30 * f : 400 - 10 * f), kRotated, 960, -216, 10.0, 0, 0}};
        for (int r = 0; r < 100; ++r)
            if (Field(s, r, 0) > 0)
                want.push_back({0, false, A, 255, kRotated, double(Field(s, r, 1) / 100), double(Field(s, r, 2) / 100),
                                Field(s, r, 7) / 1000.0, 0, Field(s, r, 9) * 0.0001745329});
        std::vector<spelltest::LayerDraw> got = spelltest::LayerDrawsOfFrame(s, f);
        ASSERT_GE(got.size(), want.size());
        got.resize(want.size());
        spelltest::ExpectLayerDraws(got, want, 300, 300);
    }
}

// Spell 121's images on frame 1, in the order of its list (no image file is there, so each load reports its path and
// slot); slot 22, the small bubbles' second core, stays empty.
TEST_F(Character6SpellTest, BubbleRainLoadsItsImagesIntoTheirSlots) {
    EXPECT_EQ(spelltest::ImagesOfFrame1(Make(121)), spelltest::ImageLines({{0, "Ball02_BL"},
                                                                           {10, "Blur01_BL"},
                                                                           {11, "Spark01_CY"},
                                                                           {12, "Spark02_WH"},
                                                                           {20, "Blur01_CY"},
                                                                           {21, "Bubble01_CY"}}));
}

// ---- The gear ring of 124 and 125: each record's numbers after its first frame (spawned and updated once)

TEST_F(Character6SpellTest, GearRingRecordsTakeTheirNumbers) {
    system->skipHitStop = 1;
    auto drawsOn = [&](CSpell& s, int frame) {
        for (int f = 1; f < frame; ++f)
            s.Animate(f);
        plat::ArmRandLog(100000);
        s.Animate(frame);
        plat::DisarmRandLog();
    };
    // The first gear of frame 1 draws radius, radius factor, angle, angle step, height, rotation, rotation step and
    // alpha step, in this order, before anything else of the frame.
    for (const auto& [id, factorBase] : {std::pair{124, 90}, std::pair{125, 91}}) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        drawsOn(s, 1);
        spelltest::RandWalk w;
        const int64_t radius = int64_t{w.Next(1920)} * 100 + 40000, factor = factorBase - w.Next(10);
        const int64_t angle = w.Next(35999), angleStep = 800 - w.Next(1600);
        const int64_t width = (100000 - radius) / 6, height = (w.Next(50) + 50) * width / 100;
        const int64_t rotation = w.Next(35999), rotationStep = 1600 - w.Next(3200), alphaStep = w.Next(8) + 12;
        const std::vector<int64_t> want = {2,
                                           s.TargetCenterX() * 100,
                                           s.TargetCenterY() * 100,
                                           radius * factor / 100 - 400,
                                           factor,
                                           angle + angleStep,
                                           angleStep,
                                           width * factor / 100,
                                           factor,
                                           height * factor / 100,
                                           factor,
                                           rotation + rotationStep,
                                           rotationStep,
                                           alphaStep,
                                           alphaStep};
        for (int field = 0; field < static_cast<int>(want.size()); ++field)
            EXPECT_EQ(Field(s, 100, field), want[static_cast<size_t>(field)]) << "gear field " << field;
    }
    // The first speed line of frame 6 draws radius, length, angle and shrink divisor before anything else.
    {
        CSpell& s = Make(124);
        drawsOn(s, 6);
        spelltest::RandWalk w;
        const int64_t radius = (int64_t{w.Next(2000)} + 320) * 100, thickness = radius * 100 / 160000;
        const int64_t length = (w.Next(1200) + 200) * thickness / 100, angle = w.Next(3599), shrink = w.Next(20) + 120;
        const std::vector<int64_t> want = {2,
                                           s.TargetCenterX() * 100,
                                           s.TargetCenterY() * 100,
                                           radius * 100 / shrink,
                                           length * 100 / 120,
                                           thickness * 100 / shrink,
                                           angle,
                                           shrink};
        for (int field = 0; field < static_cast<int>(want.size()); ++field)
            EXPECT_EQ(Field(s, 0, field), want[static_cast<size_t>(field)]) << "line field " << field;
    }
    // Ring glow i on a circle of 160 px around the target centre, i and i + count / 2 on one point facing and
    // turning opposite ways; its fog trail of the same frame (its glow's age 2: height 33 + 10 x 10 x 10). A full
    // turn in the angle's factor falls just short of 2 pi, so its cosine truncates to 15999.
    const struct {
        int id, frame, glow;
        int dx, dy, rotation, rotationStep, alpha;
    } glows[] = {
        {124, 40, 0, 16000, 0, 9100, 100, 380},        {124, 40, 9, 12944, -9404, 41500, 100, 380},
        {124, 40, 10, 15999, 0, 26900, -100, 380},     {124, 40, 11, 12944, 9404, 30500, -100, 380},
        {124, 40, 19, 12944, -9404, 59300, -100, 380}, {125, 56, 0, 16000, 0, 9050, 50, 780},
        {125, 56, 1, 14782, 6122, 11300, 50, 780},     {125, 56, 16, 15999, 0, 26950, -50, 780},
        {125, 56, 17, 14782, 6122, 29200, -50, 780},   {125, 56, 31, 14782, -6122, 60700, -50, 780},
    };
    for (const auto& c : glows) {
        SCOPED_TRACE(testing::Message() << c.id << " glow " << c.glow);
        CSpell& s = MakeThrough(c.id, c.frame);
        const int64_t x = s.TargetCenterX() * 100 + c.dx, y = s.TargetCenterY() * 100 + c.dy;
        const std::vector<int64_t> glow = {2, x, y, c.rotation, c.rotationStep, 500, 100, 500, 100, c.alpha, -20};
        for (int field = 0; field < static_cast<int>(glow.size()); ++field)
            EXPECT_EQ(Field(s, 200 + c.glow, field), glow[static_cast<size_t>(field)]) << "glow field " << field;
        const std::vector<int64_t> fog = {2, x, y, c.rotation, 1660, 1033, 166, 100, 270, -30};
        for (int field = 0; field < static_cast<int>(fog.size()); ++field)
            EXPECT_EQ(Field(s, 300 + c.glow, field), fog[static_cast<size_t>(field)]) << "fog field " << field;
    }
    // Each glow sheds its embers on every frame it is drawn, the frame it is freed included, and its sparks while its
    // new age is 1 to 20 (124) or 30 (125); the burst from the target centre draws four a frame with ranges that
    // grow from frame 40 on (negative before 38). Each spark draws its numbers in the order of its arguments
    // (RandomSigned(n) draws R(2n)).
    {
        const spelltest::Bounds embers = {7200, 7200, 2400, 15, 9000, 480, 35999, 400, 1200, 10};
        const spelltest::Bounds sparks = {4800, 4800, 30000, 15, 35999, 400, 5000, 8};
        auto burst = [](int f) {
            return spelltest::Bounds{(f - 40) * 1200 + 3000, 15, 35999, 35999, 400, (f - 40) * 500 + 1000, 8};
        };
        const struct {
            int id, frame, embers, sparks, bursts;
        } frames[] = {
            {124, 29, 0, 0, 0},    {124, 30, 0, 0, 4},   {124, 38, 0, 0, 4},     {124, 40, 40, 100, 4},
            {124, 58, 40, 100, 0}, {124, 59, 40, 0, 0},  {124, 60, 40, 0, 0},    {124, 61, 0, 0, 0},
            {125, 39, 0, 0, 0},    {125, 40, 0, 0, 4},   {125, 56, 128, 320, 4}, {125, 84, 128, 320, 0},
            {125, 85, 128, 0, 0},  {125, 96, 128, 0, 0}, {125, 97, 0, 0, 0},
        };
        for (const auto& c : frames) {
            SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
            CSpell& s = Make(c.id);
            const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, c.frame);
            EXPECT_EQ(spelltest::RunsOf(draws, embers), c.embers);
            EXPECT_EQ(spelltest::RunsOf(draws, sparks), c.sparks);
            EXPECT_EQ(spelltest::RunsOf(draws, burst(c.frame)), c.bursts);
        }
    }
    // Nine frames on, the glow's age is 11: its new trail is 33 + 10 x 1 x 1 high.
    {
        CSpell& s = MakeThrough(124, 49);
        EXPECT_EQ(Field(s, 300 + 9 * 20, 0), 2);
        EXPECT_EQ(Field(s, 300 + 9 * 20, 3), 9000 + 10 * 100);
        EXPECT_EQ(Field(s, 300 + 9 * 20, 5), 43);
    }
}

// ---- The orb rise of 128 to 130: which numbers each frame draws, in order, and the records they fill

// The draws of one part, in the order the frame makes them (RandomSigned(n) draws R(2n)).
const spelltest::Bounds kOrbGlow = {6000, 6000, 2000, 10, 35999, 80, 35999, 400, 2000, 5};
const spelltest::Bounds kBubble = {480, 400, 400, 15, 3599, 3599, 2000, 4, 18};
const spelltest::Bounds kLargeSparkle = {600, 500, 400, 160, 3599, 10};
const spelltest::Bounds kSparkle = {200, 400, 400, 160, 3599, 10};
const spelltest::Bounds kRibbon = {1200, 4000, 1200, 5, 1200, 800, 5};
const spelltest::Bounds kStreak = {400, 360, 240, 200, 15};
// Each live trail sheds two glows as it is drawn, each drawing its scale first and its position last; their scale
// and speed ranges follow the trail's own.
const spelltest::Bounds kTrailChild = {spelltest::kAnyBound, 400, 35999, 200, 1600, spelltest::kAnyBound, 400, 400};
spelltest::Bounds TrailSpawn(int f) {
    return {32 * f, 800 * f + 24000, 4, 300, 5};
}

TEST_F(Character6SpellTest, OrbRiseDrawsEachPartInItsOrder) {
    system->skipHitStop = 1;
    const struct {
        int id, frame;
        int glows, bubbles, sparkleGroups, ribbons, streaks, trails; // made on the frame
    } cases[] = {
        {128, 1, 0, 0, 0, 0, 1, 0},  {128, 15, 0, 0, 0, 0, 1, 0}, {128, 16, 8, 2, 1, 6, 1, 0},
        {128, 20, 8, 2, 1, 6, 0, 0}, {128, 27, 8, 2, 1, 6, 0, 0}, {128, 28, 8, 0, 1, 6, 0, 0},
        {128, 29, 8, 0, 1, 6, 0, 0}, {128, 30, 8, 0, 0, 6, 0, 0}, {128, 34, 8, 0, 0, 6, 0, 0},
        {128, 35, 0, 0, 0, 6, 0, 0}, {128, 39, 0, 0, 0, 6, 0, 0}, {128, 40, 0, 0, 0, 0, 0, 0},
        {129, 16, 8, 2, 1, 6, 1, 0}, {129, 29, 8, 0, 1, 6, 0, 0}, {130, 1, 0, 0, 0, 0, 1, 0},
        {130, 9, 0, 0, 0, 0, 1, 0},  {130, 10, 0, 0, 0, 0, 1, 2}, {130, 16, 8, 2, 0, 6, 1, 2},
        {130, 19, 8, 2, 0, 6, 1, 2}, {130, 23, 8, 2, 0, 6, 0, 2}, {130, 24, 8, 2, 0, 6, 0, 0},
        {130, 29, 8, 0, 0, 6, 0, 0}, {130, 40, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        const int trailsBefore = Live(s, 5000, 6000);
        const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, c.frame, c.frame);
        spelltest::Bounds want =
            spelltest::Join({spelltest::Times(c.glows, kOrbGlow), spelltest::Times(c.bubbles, kBubble),
                             spelltest::Times(c.sparkleGroups, kLargeSparkle),
                             spelltest::Times(4 * c.sparkleGroups, kSparkle), spelltest::Times(c.ribbons, kRibbon),
                             spelltest::Times(c.streaks, kStreak), spelltest::Times(c.trails, TrailSpawn(c.frame))});
        if (c.id == 130) {
            // The trail update's speed and scale divisors, then the glows of every trail it draws.
            want = spelltest::Join({want, {10, 5}, spelltest::Times(2 * (trailsBefore + c.trails), kTrailChild)});
        }
        spelltest::ExpectBounds(spelltest::BoundsOf(draws), want);
    }
}

void Skip(spelltest::RandWalk& w, const spelltest::Bounds& bounds) {
    for (int bound : bounds)
        w.Next(bound);
}

// A record's motion for one step: each product truncated toward zero.
int64_t StepX(int64_t speed, double radians) {
    return static_cast<int64_t>(static_cast<double>(speed) * std::cos(radians));
}
int64_t StepY(int64_t speed, double radians) {
    return static_cast<int64_t>(static_cast<double>(speed) * std::sin(radians));
}

TEST_F(Character6SpellTest, OrbRiseRecordsTakeTheirNumbers) {
    system->skipHitStop = 1;
    auto expectFields = [&](const CSpell& s, int record, const std::vector<int64_t>& want, int width,
                            const char* what) {
        for (int field = 0; field < static_cast<int>(want.size()); ++field)
            EXPECT_EQ(Field(s, record, field, width), want[static_cast<size_t>(field)]) << what << " field " << field;
    };
    // Frame 1: one rising streak from below the screen, drawn and advanced once.
    for (int id : {128, 129, 130}) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        spelltest::RandDrawsOn(s, 1);
        spelltest::RandWalk w;
        const int64_t x = (int64_t{s.TargetCenterX()} + w.Next(400) - 200) * 100;
        const int64_t width = w.Next(360) + 120, height = w.Next(240) + 120, alpha = w.Next(200) + 100;
        const int64_t widthFactor = w.Next(15) + 115;
        expectFields(s, 100,
                     {2, x, 118800 - 2000, -2000, width * widthFactor / 100, height * 100 / 105 - 4, alpha - 5,
                      widthFactor, -9000},
                     SPELL_PARTICLE_INTS, "streak");
    }
    // Frame 16 of spell 128: the first glow, bubble, both kinds of sparkle and two neighbouring ribbons.
    {
        CSpell& s = Make(128);
        spelltest::RandDrawsOn(s, 16);
        spelltest::RandWalk w;
        const int64_t tx = s.TargetX(), ty = s.TargetY();
        {
            const int64_t x = tx * 100 + 3000 - w.Next(6000), y = ty * 100 - 3000 + 3000 - w.Next(6000);
            const int64_t speed = w.Next(2000) + 100, speedDivisor = w.Next(10) + 125, direction = w.Next(35999);
            const int64_t directionStep = 40 - w.Next(80), rotation = w.Next(35999), rotationStep = w.Next(400) + 100;
            const int64_t scale = w.Next(2000) + 100, scaleDivisor = w.Next(5) + 110;
            const double radians = static_cast<double>(direction) * 0.0001745329;
            expectFields(s, 8000,
                         {2, x + StepX(speed, radians), y + StepY(speed, radians), speed * 100 / speedDivisor,
                          speedDivisor, direction + directionStep, rotation + rotationStep,
                          scale * 100 / scaleDivisor - 2, rotationStep, scaleDivisor, directionStep, 255, 0, 10},
                         SPELL_PARTICLE_INTS, "glow");
            Skip(w, spelltest::Times(7, kOrbGlow));
        }
        {
            const int64_t x = (tx + 240 - w.Next(480)) * 100, y = (ty - w.Next(400)) * 100;
            const int64_t speed = w.Next(400), speedDivisor = w.Next(15) + 110, direction = w.Next(3599);
            const int64_t rotation = w.Next(3599), scale = w.Next(2000) + 100, rotationStep = w.Next(4) + 20;
            const int64_t scaleDivisor = w.Next(18) + 112;
            const double radians = static_cast<double>(direction) * 0.001745329;
            expectFields(s, 7500,
                         {2, x + StepX(speed, radians), y + StepY(speed, radians), speed * 100 / speedDivisor,
                          speedDivisor, direction, rotation + rotationStep, scale * 100 / scaleDivisor - 33,
                          rotationStep, scaleDivisor},
                         10, "bubble");
            Skip(w, kBubble);
        }
        for (int i = 0; i < 2; ++i) {
            const int grow = i == 0 ? 5 : 1;
            const int64_t x = (tx + (i == 0 ? 300 - w.Next(600) : 100 - w.Next(200))) * 100;
            const int64_t y = (ty + 40 - w.Next(i == 0 ? 500 : 400)) * 100;
            const int64_t speed = (-50 - w.Next(400)) * grow, scale = (w.Next(160) + 10) * grow;
            const int64_t angle = w.Next(3599), speedFactor = 85 - w.Next(10);
            expectFields(s, 7000 + i,
                         {2, x, y + speed, speed * speedFactor / 100, scale * 85 / 100 - 5, angle, speedFactor, 85},
                         SPELL_PARTICLE_INTS, i == 0 ? "large sparkle" : "sparkle");
        }
        Skip(w, spelltest::Times(3, kSparkle));
        for (int i = 0; i < 2; ++i) {
            const int64_t radius = w.Next(1200) + 12000, phase = 2000 - w.Next(4000) + 18000 * i;
            const int64_t speed = w.Next(1200) + 4800, speedFactor = 80 - w.Next(5);
            const int64_t width = w.Next(1200) + 600, height = w.Next(800) + 200, heightFactor = 95 - w.Next(5);
            const double up = -9000 * 0.0001745329;
            expectFields(s, 7800 + i,
                         {2, tx * 100 + StepX(speed, up), (ty - 120) * 100 + StepY(speed, up), radius, phase,
                          speed * speedFactor / 100, speedFactor, -9000, 9000, width * 90 / 100,
                          height * heightFactor / 100 - 3, 90, heightFactor, 1600 - 40 * 16 - 16, 30},
                         SPELL_PARTICLE_INTS, "ribbon");
        }
    }
    // Frame 10 of spell 130: the first light trail, shot straight up from 1350 px with its size drawn once.
    {
        CSpell& s = Make(130);
        spelltest::RandDrawsOn(s, 10);
        spelltest::RandWalk w;
        Skip(w, kStreak);
        const int64_t x = (int64_t{s.TargetCenterX()} + 160 - w.Next(320)) * 100;
        const int64_t speed = 6000 + 2000 + w.Next(32000), factor = w.Next(4) + 100, stretch = w.Next(300) + 100;
        const int64_t size = speed / 200 * (w.Next(5) == 0 ? 3 : 1);
        EXPECT_EQ(Field(s, 5000, 1), x);
        EXPECT_EQ(Field(s, 5000, 3), speed * factor / 100);
        EXPECT_EQ(Field(s, 5000, 4), factor);
        EXPECT_EQ(Field(s, 5000, 5), -9000);
        EXPECT_EQ(Field(s, 5000, 6), 0);
        EXPECT_EQ(Field(s, 5000, 7), size * factor / 100);
        EXPECT_EQ(Field(s, 5000, 11), 255);
        EXPECT_EQ(Field(s, 5000, 12), 50);
        EXPECT_EQ(Field(s, 5000, 13), stretch);
        EXPECT_EQ(Field(s, 5000, 15), 10);
    }
}

} // namespace
