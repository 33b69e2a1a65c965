// The spells of character 9 (181 to 187, 199) and character 8's first charge-circle spells (161 to 163): their numbers
// by the acting character (an enemy caster included), the rules they run at the cast and the impact, their timelines
// (impact, end, sounds, hit stops, shakes).
#include "tests/spells/FirstFrameFiles.h"
#include "tests/spells/SpellGroupTest.h"
#include "tests/spells/StandInImage.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using spelltest::Entry;
using spelltest::ExpectEffects;
using spelltest::RunFrames;

constexpr const char* kSoundNames[] = {
    "zp_bel_002_1.mp3", "ice001.mp3",       "zp_bel_002.mp3", "ice005.ogg",    "ice001_1.mp3",     "zp_bel_001.mp3",
    "zp_bel_003.mp3",   "zp_bel_003_1.mp3", "wind010.mp3",    "wind003.mp3",   "zp_bel_001_1.mp3", "zp_sen_001.mp3",
    "charge002.mp3",    "light003.mp3",     "impact005.mp3",  "fire004_1.mp3", "fire001.ogg",      "water002.mp3",
    "water004.mp3",     "water001.mp3",     "wind001_1.mp3",  "wind005.mp3",   "wind010.mp33",
};

constexpr int kCharacter = 9;
constexpr int kBoss = 7001;

class Character9SpellTest : public spelltest::SpellGroupTest {
protected:
    Character9SpellTest() : SpellGroupTest("character9_spells", kSoundNames) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Unlearn(8);
        Member(0, kCharacter);
        Enemy(12);
        Act(0, kCharacter, 12);
    }
    int LivePopups() const { return static_cast<int>(Popups().size()); }
};

// ---- Numbers of the constructors (rows: ATK 100, MAG 50, DEF weight 50, ratio 100 + id % 10, action 4000 + id)

enum class Caster { Party, Preview, Boss, Id100 };

TEST_F(Character9SpellTest, ConstructorsTakeTheRowThenSkillsOrTheEnemyVariant) {
    struct Case {
        int id;
        Caster caster;
        std::vector<int> skills; // of the acting character (character 9, or 8 for 161..163)
        int atk, mag, ratio, actionValue, defense;
        std::vector<Entry> effects; // every other entry stays empty
    };
    const Entry shield321{321, 16, 5, 10000}, shield322{322, 14, 5, 10000};
    const Case cases[] = {
        {181, Caster::Party, {}, 100, 50, 101, 4181, 50, {}},
        {181, Caster::Party, {2501, 2502, 2503, 2504}, 120, 50, 101, 4181, 50, {{44, -40, 0, 108}}},
        {181, Caster::Preview, {2501}, 100, 50, 101, 4181, 50, {{44, -20, 0, 88}}},
        {181, Caster::Boss, {2501, 2504}, 144, 50, 72, 4181, 50, {{44, -24, 0, 88}}},
        {181, Caster::Id100, {2501}, 100, 50, 101, 4181, 50, {}}, // neither a character nor an enemy
        {182, Caster::Party, {}, 100, 50, 102, 4182, 50, {}},
        {182, Caster::Party, {2516}, 100, 50, 102, 4182, 25, {}},
        {182, Caster::Boss, {2516}, 100, 50, 102, 4182, 50, {}},
        {183, Caster::Party, {}, 100, 50, 103, 4183, 50, {{11, 6000, 0, 60}}},
        {183, Caster::Party, {2515}, 100, 50, 103, 4183, 50, {{11, 6000, 0, 70}}},
        {183, Caster::Boss, {2515}, 56, 50, 400, 2400, 50, {{11, 6000, 0, 60}}},
        {184, Caster::Party, {}, 100, 50, 104, 4184, 50, {{44, -24, 0, 70}, {11, 4800, 0, 60}}},
        // Skill 2525 drives both of its rules (see the class).
        {184, Caster::Party, {2525}, 110, 60, 104, 4184, 50, {{44, -24, 0, 86}, {11, 4800, 0, 60}}},
        {184, Caster::Boss, {2525}, 70, 70, 132, 0, 50, {{44, -24, 0, 70}, {11, 4800, 0, 60}}},
        {185, Caster::Party, {}, 100, 50, 105, 4185, 50, {shield321}},
        {185, Caster::Preview, {2507}, 100, 50, 105, 4185, 50, {{321, 8, 100, 10000}}},
        {185, Caster::Boss, {2507}, 100, 50, 105, 8000, 50, {{41, 100, 0, 10000}}},
        {186, Caster::Party, {2508}, 100, 50, 106, 4186, 50, {{322, 7, 100, 10000}}},
        {186, Caster::Boss, {2508}, 100, 50, 106, 4186, 50, {shield322}},
        {187, Caster::Party, {2501, 2525}, 100, 50, 107, 4187, 50, {{121, 30, 1, 10000}}},
        {187, Caster::Boss, {}, 100, 50, 107, 4187, 50, {{121, 30, 1, 10000}}},
        {199, Caster::Party, {}, 100, 50, 109, 4199, 50, {{44, -33, 0, 1000}}},
        {199, Caster::Party, {2520}, 100, 50, 109, 4199, 50, {{44, -66, 0, 1000}}},
        {199, Caster::Party, {2521}, 100, 50, 109, 4199, 50, {{44, -27, 0, 1000}, {54, -6, 0, 1000}}},
        {199, Caster::Party, {2520, 2521}, 100, 50, 109, 4199, 50, {{44, -60, 0, 1000}, {54, -6, 0, 1000}}},
        {161, Caster::Party, {}, 100, 50, 101, 4161, 50, {}},
        {161, Caster::Party, {2467, 2485}, 100, 62, 121, 4161, 50, {}},
        {161, Caster::Boss, {2467, 2485}, 100, 50, 101, 4161, 50, {}},
        {162, Caster::Preview, {2469}, 100, 62, 102, 4162, 50, {}},
        {162, Caster::Party, {2467, 2485}, 100, 50, 122, 4162, 50, {}}, // 2467 is 161's skill
        {163, Caster::Party, {2471, 2485}, 100, 62, 123, 4163, 50, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " caster " << static_cast<int>(c.caster) << " skills "
                                        << c.skills.size());
        const int character = c.id < 180 ? 8 : kCharacter;
        Teach(character, c.skills);
        if (c.caster == Caster::Party) Act(0, character, 12);
        if (c.caster == Caster::Preview) Act(-1, character, 0);
        if (c.caster == Caster::Boss) Act(12, kBoss, 0);
        if (c.caster == Caster::Id100) Act(12, 100, 0);
        const CSpell& s = Make(c.id);
        EXPECT_EQ(SpellClassOf(c.id), c.id);
        EXPECT_EQ(s.spellId, c.id);
        EXPECT_EQ(s.cutInLevel, c.id == 199 ? CUTIN_NONE : c.id < 180 ? CUTIN_MEDIUM : CUTIN_SHORT);
        EXPECT_EQ((std::vector<int>{s.power[0], s.power[1], s.damageRatio, s.actionValue, s.defense[0]}),
                  (std::vector<int>{c.atk, c.mag, c.ratio, c.actionValue, c.defense}));
        ExpectEffects(s, c.effects);
    }
}

// ---- Rules at the cast and the impact

TEST_F(Character9SpellTest, Spell181StrengthensItsSpdEntryFromTheNinthTurn) {
    struct Case {
        const char* what;
        bool boss;
        std::vector<int> skills;
        int turn;
        int amount, chance, popups;
    };
    const Case cases[] = {
        {"turn 8", false, {2501, 2505}, 8, -20, 88, 0},
        {"turn 9 doubles", false, {2501, 2505}, 9, -40, 176, 1},
        {"turn 10 adds a tenth", false, {2501, 2505}, 10, -22, 96, 1},
        {"turn 12 adds a tenth", false, {2501, 2505}, 12, -22, 96, 1},
        {"without skill 2505", false, {2501}, 9, -20, 88, 0},
        {"an enemy runs no skill test", true, {2501, 2505}, 9, -24, 88, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(kCharacter, c.skills);
        Member(0, kCharacter)->turnCount = c.turn;
        Enemy(12)->turnCount = c.turn;
        if (c.boss)
            Act(12, kBoss, 0);
        else
            Act(0, kCharacter, 12);
        CSpell& s = Make(181);
        s.OnCast();
        s.OnImpact();
        EXPECT_EQ((std::vector<int>{s.effects[44].amount, s.effects[44].turns, s.effects[44].chance}),
                  (std::vector<int>{c.amount, 0, c.chance}));
        EXPECT_EQ(LivePopups(), c.popups);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
}

TEST_F(Character9SpellTest, Spell182WeighsTheChosenTargetsState) {
    struct Case {
        const char* what;
        std::vector<int> skills;
        int64_t ailment, spd; // buffs 11 and 44 of the target
        int64_t pending;
        int64_t pendingAfter, ailmentAfter, spdAfter;
        int popups;
    };
    const Case cases[] = {
        {"untouched target, halved toward zero", {}, 0, 0, 7, 3, 0, 0, 0},
        {"untouched target, a heal", {}, 0, 0, -7, -3, 0, 0, 0},
        {"raised SPD counts as untouched", {2517}, 0, 10, 7, 3, 0, 10, 0},
        {"SPD lowered only", {}, 0, -10, 7, 7, 0, -10, 0},
        {"ailment only", {2517, 2518}, 100, 0, 7, 7, 100, 0, 0},
        {"weakened, no skills", {}, 100, -10, 7, 7, 100, -10, 0},
        {"weakened, 2517 adds half", {2517}, 100, -10, 7, 10, 100, -10, 1},
        {"weakened, 2517 on a heal", {2517}, 100, -10, -7, -10, 100, -10, 1},
        {"weakened, 2518 passes the SPD floor", {2518}, 100, -50, 7, 7, 120, -60, 1},
        {"weakened, both", {2517, 2518}, 100, -50, 8, 12, 120, -60, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(kCharacter, c.skills);
        Member(0, kCharacter);
        Enemy(12);
        SetBuff(12, 11, c.ailment, 3);
        SetBuff(12, 44, c.spd, 3);
        Act(0, kCharacter, 12);
        battle->pendingDamage[12] = c.pending;
        battle->pendingDamage[13] = 9; // another unit hit is never looked at
        CSpell& s = Make(182);
        s.OnCast();
        s.OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], c.pendingAfter);
        EXPECT_EQ(battle->pendingDamage[13], 9);
        EXPECT_EQ(Buff(12, 11).value, c.ailmentAfter);
        EXPECT_EQ(Buff(12, 44).value, c.spdAfter);
        EXPECT_EQ(LivePopups(), c.popups);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
    // An empty target slot skips the rules.
    battle->units[12].reset();
    battle->pendingDamage[12] = 7;
    Make(182).OnImpact();
    EXPECT_EQ(battle->pendingDamage[12], 7);
}

TEST_F(Character9SpellTest, Spells183And184RaiseTheirChancesAtTheCast) {
    struct Case {
        const char* what;
        int id;
        bool boss;
        std::vector<int> skills;
        int64_t stock;     // buff 323 of the actor
        bool enemyAilment; // an enemy in slot 14 holds buff 11
        int turn;
        int ailmentChance, spdChance, popups;
    };
    const Case cases[] = {
        {"183 plain", 183, false, {}, 5, false, 1, 60, 0, 0},
        {"183 stock", 183, false, {2512}, 5, false, 1, 70, 0, 0},
        {"183 no stock", 183, false, {2512}, 0, false, 1, 60, 0, 0},
        {"183 enemy with stock", 183, true, {2512}, 5, false, 1, 60, 0, 0},
        {"184 stock", 184, false, {2512}, 7, false, 1, 74, 70, 0},
        // The stock is read whole: past the 32-bit range it raises the chance to the top, though its low bits are 0.
        {"183 stock past the 32-bit range", 183, false, {2512}, int64_t{1} << 32, false, 1, INT_MAX, 0, 0},
        {"184 2528 without an ailing enemy", 184, false, {2528}, 0, false, 1, 60, 70, 0},
        {"184 2528 with an ailing enemy", 184, false, {2528}, 0, true, 1, 60, 86, 1},
        {"184 2529 on turn 9", 184, false, {2529}, 0, false, 9, 360, 70, 0},
        {"184 2529 on turn 10", 184, false, {2529}, 0, false, 10, 60, 70, 0},
        {"184 enemy", 184, true, {2512, 2528, 2529}, 5, true, 9, 60, 70, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(kCharacter, c.skills);
        const int actor = c.boss ? 12 : 0;
        CUnit* unit = c.boss ? Enemy(12) : Member(0, kCharacter);
        unit->turnCount = c.turn;
        SetBuff(actor, 323, c.stock);
        Enemy(14);
        SetBuff(14, 11, c.enemyAilment ? 600 : 0);
        Act(actor, c.boss ? kBoss : kCharacter, 14);
        CSpell& s = Make(c.id);
        s.OnCast();
        s.OnImpact();
        EXPECT_EQ(s.effects[11].chance, c.ailmentChance);
        EXPECT_EQ(s.effects[44].chance, c.spdChance);
        EXPECT_EQ(LivePopups(), c.popups);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
        battle->units[14].reset();
    }
    // An empty actor slot skips every rule.
    Teach(kCharacter, {2512, 2528, 2529});
    Act(5, kCharacter, 12);
    CSpell& s = Make(184);
    s.OnCast();
    EXPECT_EQ(s.effects[11].chance, 60);
    EXPECT_EQ(s.effects[44].chance, 70);
}

TEST_F(Character9SpellTest, Spell199KnocksItsCasterOutAgain) {
    Member(2, kCharacter);
    Act(2, kCharacter, 12);
    CSpell& s = Make(199);
    s.OnCast();
    EXPECT_EQ(battle->koFlags[2], 0);
    s.OnImpact();
    EXPECT_EQ((std::vector<int>(battle->koFlags, battle->koFlags + 4)), (std::vector<int>{0, 0, 1, 0}));
    // A spell of 185..187 changes nothing at its cast or impact.
    for (int id : {185, 186, 187}) {
        battle->koFlags[2] = 0;
        battle->pendingDamage[12] = 7;
        CSpell& other = Make(id);
        other.OnCast();
        other.OnImpact();
        EXPECT_EQ(battle->koFlags[2], 0);
        EXPECT_EQ(battle->pendingDamage[12], 7);
    }
}

// 199's gust: on frames 10 to 39 its 40 glows a frame are the only random numbers it draws, each in argument order
// (within 800 px of the top left corner, heading 24 degrees down within 8); before and after it draws none.
TEST_F(Character9SpellTest, Spell199GustDrawsFortyGlowsAFrame) {
    system->skipHitStop = 1;
    const spelltest::Bounds glow = {160000, 160000, 50000, 15, 1600, 200, 35999, 400, 6600, 8};
    struct Case {
        int frame, glows;
    };
    const Case cases[] = {{1, 0}, {9, 0}, {10, 40}, {25, 40}, {39, 40}, {40, 0}, {64, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        CSpell& s = Make(199);
        spelltest::ExpectBounds(spelltest::BoundsOf(spelltest::RandDrawsOn(s, c.frame)),
                                spelltest::Times(c.glows, glow));
    }
}

// ---- Timelines

struct Timeline {
    int id, hit, end;
    std::map<int, std::vector<int>> sounds;     // frame: slots played
    std::vector<std::pair<int, int>> stopSpans; // first..last frames of 1 wait each
    int stopMs;
};

const Timeline kTimelines[] = {
    {161, 70, 120, {{1, {0, 1, 2}}, {60, {3, 4, 5}}}, {{66, 70}}, 50},
    {162, 70, 120, {{1, {0, 1, 2}}, {60, {4, 5, 6}}}, {{66, 70}}, 50},
    {163, 70, 120, {{1, {0, 1, 2}}, {60, {4, 5, 6}}}, {{66, 70}}, 50},
    {181, 22, 54, {{1, {0}}, {20, {1}}}, {{16, 20}, {28, 30}}, 35},
    {182, 26, 48, {{1, {0}}, {16, {1}}}, {{22, 26}}, 35},
    {183, 26, 72, {{1, {0}}}, {{16, 20}, {26, 30}}, 35},
    {184, 60, 112, {{1, {0}}}, {{59, 62}}, 67},
    {185, 24, 56, {{1, {0}}}, {{26, 28}}, 35},
    {186, 24, 56, {{1, {0}}}, {{26, 28}}, 35},
    {187, 50, 100, {{1, {0}}}, {}, 0},
    {199, 24, 64, {{1, {0, 1, 2}}}, {}, 0},
};

TEST_F(Character9SpellTest, ImpactEndSoundsAndHitStopsByFrame) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        const spelltest::FrameLog log = RunFrames(s, t.hit, t.end, t.end + 10);
        EXPECT_EQ(log.sounds, t.sounds);
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (const auto& [first, last] : t.stopSpans)
            for (int f = first; f <= last; ++f)
                stops[f] = {1, t.stopMs};
        EXPECT_EQ(log.waits, stops);
    }
    // No hit stop at all when they are switched off.
    system->skipHitStop = 1;
    CSpell& s = Make(161);
    const plat::Stats before = plat::GetStats();
    for (int f = 1; f <= 80; ++f)
        s.Animate(f);
    EXPECT_EQ(plat::GetStats().waitCalls, before.waitCalls);
}

TEST_F(Character9SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    constexpr int kNone = 12345; // the spell leaves the request alone
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {161, {{19, kNone}, {20, -5}, {28, -1}, {30, 0}, {58, 14}, {60, 80}, {99, 2}, {100, kNone}}},
        {162, {{25, -2}, {60, 80}, {99, 2}, {100, kNone}}},
        {163, {{25, -2}, {60, 100}, {109, 2}, {110, kNone}}},
        {181, {{1, 0}, {21, 20}, {22, 52}, {47, 2}, {48, 0}}},
        {182, {{9, kNone}, {10, 28}, {15, 18}, {16, 80}, {35, 4}, {36, kNone}}},
        {183, {{3, 1}, {23, 11}, {24, 40}, {48, 32}, {63, 2}, {64, 0}}},
        {184, {{56, kNone}, {57, 80}, {60, 40}, {99, 1}, {100, kNone}}},
        {185, {{1, 8}, {23, 8}, {24, 24}, {35, 2}, {36, 0}}},
        {186, {{24, 24}, {36, 0}}},
        {187, {{1, kNone}, {50, kNone}, {99, kNone}}},
        {199, {{9, 0}, {10, 0}, {15, 10}, {20, 20}, {45, 10}, {50, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, kNone), want);
    }
}

// ---- Long after the end: the battle calls on until the player closes the action

// ---- A few marks of the animations

TEST_F(Character9SpellTest, RecordCountsOfTheSpawns) {
    system->skipHitStop = 1;
    struct Case {
        const char* what;
        int id, frames, first, end, live;
    };
    const Case cases[] = {
        {"181: one icicle from frame 7", 181, 6, 0, 100, 0},
        {"181: one icicle from frame 7", 181, 7, 0, 100, 1},
        {"183: six icicles by frame 24", 183, 3, 0, 100, 0},
        {"183: six icicles by frame 24", 183, 60, 0, 100, 6},
        {"182: two bursts, kept", 182, 40, 0, 100, 2},
        {"182: two spikes, kept", 182, 40, 100, 200, 2},
        // Two after-images a frame at 300 - 5 x the spike's age, fading by 20: of the main spike's (ages 2 to 20 on
        // frames 14 to 32) those of ages 14 to 20 are left after frame 36, of the first spike's none.
        {"182: the spikes' after-images", 182, 36, 200, 1000, 14},
        {"184: every shard still swirls before the hit", 184, 59, 0, 1000, 864},
        // Streaks on even frames from 2, f / 8 + 1 a frame; none thins out within 16 frames.
        {"181: streaks on frames 2 to 16", 181, 16, 100, 300, 3 * 1 + 4 * 2 + 3},
        {"183: streaks on frames 2 to 16", 183, 16, 100, 300, 3 * 1 + 4 * 2 + 3},
        // Rays 10 - f / 5 a frame, each freed on its 19th frame: those of frames 2 to 19 are left.
        {"184: rays of frames 2 to 19", 184, 19, 1000, 1500, 3 * 10 + 5 * 9 + 5 * 8 + 5 * 7},
        {"187: twinkles stay out of records 0..9", 187, 31, 0, 10, 0},
        // Two converging sparks a frame on frames 1 to 43, none of them fading out so soon.
        {"187: sparks spawn to frame 43", 187, 44, 300, 1000, 86},
        {"185: no mist record 0", 185, 31, 0, 1, 0},
        {"185: forty mist records", 185, 31, 1, 200, 3 * 23 + 5 * 8},
        {"199: only glows", 199, 39, 0, 8000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = MakeThrough(c.id, c.frames);
        EXPECT_EQ(Live(s, c.first, c.end), c.live);
    }
    // The main burst of 182 lies exactly at the target's centre; its icicle lands exactly on 181's hit frame.
    CSpell& spikes = MakeThrough(182, 14);
    EXPECT_EQ(spikes.particles.Peek(SPELL_PARTICLE_INTS + 1), spikes.TargetCenterX() * 100);
    EXPECT_EQ(spikes.particles.Peek(SPELL_PARTICLE_INTS + 2), spikes.TargetCenterY() * 100);
    CSpell& icicle = MakeThrough(181, 21);
    EXPECT_EQ(icicle.particles.Peek(3), 0);
    EXPECT_EQ(icicle.particles.Peek(0), 16);
    // 184's shards slow while they swirl; on the hit frame each flies on at half its launch speed, and keeps it.
    CSpell& shards = MakeThrough(184, 59);
    EXPECT_LT(Field(shards, 0, 4), Field(shards, 0, 3) / 2);
    for (int f = 60; f <= 61; ++f) {
        shards.Animate(f);
        for (int r = 0; r < 864; ++r)
            ASSERT_EQ(Field(shards, r, 4), Field(shards, r, 3) / 2) << "frame " << f << " shard " << r;
    }
}

// The circles that the shield spells draw between the screen blends: the first fades from frame 10 (400 - 10 (f - 10));
// 185 adds its second from the hit frame (300 - 15 (f - 24)) over it, 186 never draws one.
TEST_F(Character9SpellTest, ShieldSpellsDrawTheirCircles) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame;
        std::vector<int> blends; // of each draw of the circle, in order
    };
    const Case cases[] = {
        {185, 23, {255}}, {185, 30, {200, 210}}, {185, 40, {100, 60}},
        {186, 23, {255}}, {186, 30, {200}},      {186, 40, {100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Make(c.id);
        s.Animate(1);
        spelltest::StandInImage circle(s, 0, 30, 30);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        std::vector<int> blends;
        for (const plat::DrawLogEntry& e : circle.Draws(c.frame)) {
            EXPECT_EQ(e.blendMode, plat::kBlendAdd);
            blends.push_back(e.blendParam);
        }
        EXPECT_EQ(blends, c.blends);
    }
}

// The rings of the icicle spells. 181 draws its floor circle and both rings at the target; 183 its larger floor
// circle at the screen's centre and, for each icicle, a small ring at its anchor (under the icicle's own alpha until
// age 20), with a landing ring before it from age 20. Their sizes are read on frame 30, where the turn of 12 degrees
// a frame comes full circle.
TEST_F(Character9SpellTest, IcicleRingsLieWhereTheyLand) {
    system->skipHitStop = 1;
    struct Ring {
        int slot;
        int record; // the icicle whose anchor is the centre; -1: the target (TX, TY); -2: (960, TY)
        int blend;
        double scale; // below 0: not read (a turned draw)
    };
    struct Case {
        int id, frame;
        std::vector<Ring> rings;
    };
    const Case cases[] = {
        {181, 30, {{2, -1, 180, 1.6}, {3, -1, 30, 20}, {3, -1, 210, 5.96}}},
        {183,
         23,
         {{2, -2, 255, -1},
          {3, 0, 255, -1},
          {3, 0, 255, -1},
          {3, 1, 255, -1},
          {3, 2, 255, -1},
          {3, 3, 255, -1},
          {3, 4, 255, -1}}},
        {183,
         30,
         {{2, -2, 180, 1.9},
          {3, 0, 0, 11},
          {3, 0, 195, 2.84},
          {3, 1, 165, 7},
          {3, 1, 255, 2.36},
          {3, 2, 255, 1.88},
          {3, 3, 255, 1.4},
          {3, 4, 255, 0.92},
          {3, 5, 255, 0.44}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Make(c.id);
        s.Animate(1);
        spelltest::StandInImage circle(s, 2, 30, 30), rings(s, 3, 30, 30);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(c.frame);
        plat::EnableDrawLog(false);
        std::vector<plat::DrawLogEntry> draws;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.image == s.images[2] || e.image == s.images[3]) draws.push_back(e);
        plat::ClearDrawLog();
        ASSERT_EQ(draws.size(), c.rings.size());
        for (size_t k = 0; k < draws.size(); ++k) {
            SCOPED_TRACE(k);
            const Ring& want = c.rings[k];
            const plat::DrawLogEntry& e = draws[k];
            EXPECT_EQ(e.image, s.images[want.slot]);
            EXPECT_EQ(e.blendMode, plat::kBlendAdd);
            EXPECT_EQ(e.blendParam, want.blend);
            const int x = want.record >= 0 ? Field(s, want.record, 1) / 100 : want.record == -1 ? s.TargetX() : 960;
            const int y = want.record >= 0 ? Field(s, want.record, 2) / 100 : s.TargetY();
            EXPECT_NEAR((e.ints[0] + e.ints[4]) / 2, x, 1);
            EXPECT_NEAR((e.ints[1] + e.ints[5]) / 2, y, 1);
            if (want.scale < 0) continue;
            const spelltest::HalfExtent half = spelltest::HalfExtentOf(e);
            EXPECT_NEAR(half.x, want.scale * 15, 1);
            EXPECT_NEAR(half.y, want.scale / 3 * 15, 1);
        }
    }
}

// The glows of 181's icicle at P, by its age (frame - 6), each call's draws in argument order: its trail (12 a frame
// below age 22), three splashes (32 - age on ages 20 to 30), two kinds of shards (25 - age on 20 to 24, 23 - age on
// 20 to 22); and the glow rising over the whole width, (32 - f) / 4 + 1 a frame on frames 20 to 31.
TEST_F(Character9SpellTest, Spell181GlowsComeByTheIciclesAgeAndTheFrame) {
    system->skipHitStop = 1;
    const spelltest::Bounds kinds[] = {
        {32000, 32000, 10000, 15, 1000, 200, 35999, 400, 4000, 10}, // trail
        {16000, 8000, 13200, 15, 3000, 200, 35999, 400, 6600, 10},  // splash up-right
        {8000, 8000, 6600, 15, 18000, 200, 35999, 400, 4400, 10},   // splash upward
        {8000, 8000, 6600, 15, 71998, 200, 35999, 400, 3300, 10},   // splash in all directions
        {16000, 8000, 17600, 15, 6000, 200, 35999, 900, 1500, 5},   // shards up-right
        {16000, 8000, 8800, 15, 18000, 200, 35999, 900, 1200, 5},   // shards upward
        {2112, 50000, 15, 1000, 200, 35999, 400, 10000, 10},        // rising glow
    };
    struct Case {
        int frame;
        int counts[7]; // of each kind above
    };
    const Case cases[] = {
        {6, {0, 0, 0, 0, 0, 0, 0}},      {7, {12, 0, 0, 0, 0, 0, 0}},     {19, {12, 0, 0, 0, 0, 0, 0}},
        {20, {12, 0, 0, 0, 0, 0, 4}},    {21, {12, 0, 0, 0, 0, 0, 3}},    {25, {12, 0, 0, 0, 0, 0, 2}},
        {26, {12, 12, 12, 12, 5, 3, 2}}, {27, {12, 11, 11, 11, 4, 2, 2}}, {28, {0, 10, 10, 10, 3, 1, 2}},
        {29, {0, 9, 9, 9, 2, 0, 1}},     {31, {0, 7, 7, 7, 0, 0, 1}},     {32, {0, 6, 6, 6, 0, 0, 0}},
        {36, {0, 2, 2, 2, 0, 0, 0}},     {37, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        CSpell& s = Make(181);
        const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, c.frame);
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(spelltest::RunsOf(log, kinds[k]), c.counts[k]) << "kind " << k;
    }
}

// The images a spell loads on frame 1, in the order of its list: a row that names several slots of one file loads
// them in its place, in the row's order (182's ice glows: the halos 50, 53 and 56 before the cores 52, 55 and 58).
TEST_F(Character9SpellTest, AnimationsLoadTheirImagesInListedOrder) {
    struct Case {
        int id;
        std::vector<spelltest::ImageFile> images;
    };
    const Case cases[] = {
        {182, {{0, "SRing01_PH"},  {1, "Blur01_BL"},     {2, "Blur01_PH"},   {3, "CLine01_PH"},  {4, "Fog01_BL"},
               {5, "Blur01_PH"},   {6, "SRing02Big_PH"}, {20, "CLine02_PH"}, {21, "CLine02_BL"}, {22, "Blur01_PH"},
               {30, "Slash01_PH"}, {40, "Blur01_BL"},    {41, "Spark01_PH"}, {42, "Spark02_WH"}, {50, "Blur01_BL"},
               {53, "Blur01_BL"},  {56, "Blur01_BL"},    {52, "Ice05_BL"},   {55, "Ice06_BL"},   {58, "Ice07_BL"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(spelltest::ImagesOfFrame1(Make(c.id)), spelltest::ImageLines(c.images));
    }
}

} // namespace
