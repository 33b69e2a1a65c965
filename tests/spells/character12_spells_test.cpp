// The spells of character 12 (241 to 247): their numbers by the acting character (a preview and an enemy caster
// included), the rules they run at the cast and the impact, their timelines (impact, end, sounds, hit stops, shakes), a
// few marks of their animations.
#include "tests/platform/audio_test_util.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"
#include "tests/spells/StandInImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using spelltest::Entry;
using spelltest::ExpectEffects;
using spelltest::RunFrames;

constexpr const char* kSoundNames[] = {
    "magic003_1.mp3", "light005.mp3", "impact007.mp3", "00025_2.ogg",   "debuff001.mp3", "bash002.mp3",
    "fire002.ogg",    "00025_3.mp3",  "ss001.ogg",     "impact006.mp3", "impact005.mp3", "light008.mp3",
    "00026_1.ogg",    "00021_1.ogg",  "00012.ogg",     "light001.mp3",  "light004.mp3",  "light007.mp3",
    "00025.ogg",      "curse002.mp3", "magic008.mp3",  "00026_4.ogg",
};

constexpr int kCharacter = 12;
constexpr int kBoss = 7001;

class Character12SpellTest : public spelltest::SpellGroupTest {
protected:
    Character12SpellTest() : SpellGroupTest("character12_spells", kSoundNames) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        for (int id : {kCharacter, 16, 17})
            Unlearn(id);
        Member(0, kCharacter);
        Enemy(12);
        Act(0, kCharacter, 12);
        NameThings({2663, 2665, 2668, 2669, 2670, 2671, 2672, 2674, 2679}, {});
        battle->texts.Set(95, u"L95");
    }
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(kCharacter, skills); }
    void ClearPopups() {
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
};

// ---- Numbers of the constructors (rows: mp id % 50, range id % 7, DEF weight 50, action value 4000 + id)

enum class Caster { Party, Preview, Boss };

TEST_F(Character12SpellTest, ConstructorsTakeTheRowThenTheCharactersSkills) {
    struct Case {
        int id;
        Caster caster;
        std::vector<int> skills;
        int range, defense, mpCost, castTurnMultiple, actionValue;
        std::vector<Entry> effects; // every other entry stays empty
        int tableMpCost = 0;        // the row's MP cost in place of the table's own when not 0
    };
    const Case cases[] = {
        {241, Caster::Party, {}, 3, 50, 41, 0, 4241, {{11, 5000, 0, 50}, {44, -20, 0, 50}}},
        // A third more strength truncates toward zero: -20 becomes -26.
        {241, Caster::Party, {2664}, 3, 50, 41, 0, 4241, {{11, 6666, 0, 50}, {44, -26, 0, 50}}},
        {241, Caster::Preview, {2664, 2666}, 3, 50, 41, 0, 4241, {{11, 6666, 0, 60}, {44, -26, 0, 60}}},
        {241, Caster::Boss, {2664, 2666}, 3, 50, 41, 0, 4241, {{11, 5000, 0, 50}, {44, -20, 0, 50}}},
        {242, Caster::Party, {}, 4, 50, 42, 0, 4242, {}},
        {242, Caster::Party, {2673, 2675}, 10, 25, 42, 0, 4242, {}},
        {242, Caster::Boss, {2673, 2675}, 4, 50, 42, 0, 4242, {}},
        {243, Caster::Party, {2676, 2677, 2678}, 5, 50, 43, 0, 4243, {}},
        {244, Caster::Party, {}, 6, 50, 44, 0, 4244, {{41, 40, 0, 10000}, {43, 40, 0, 10000}}},
        {244, Caster::Preview, {2667}, 6, 50, 44, 0, 4244, {{41, 50, 0, 10000}, {43, 50, 0, 10000}}},
        {245, Caster::Party, {2659, 2660}, 0, 50, 35, 2, 4245, {{95, 1, 0, 100}}},
        {245, Caster::Party, {2661, 2662}, 0, 50, 45, 0, 4245, {{95, 1, 0, 100}}},
        {246, Caster::Preview, {2661, 2662}, 1, 50, 36, 2, 4246, {{97, 1, 0, 100}}},
        {246, Caster::Boss, {2661, 2662}, 1, 50, 46, 0, 4246, {{97, 1, 0, 100}}},
        // A table's lowest MP cost stays there instead of wrapping round to the highest.
        {245, Caster::Party, {2660}, 0, 50, INT_MIN, 0, 4245, {{95, 1, 0, 100}}, INT_MIN},
        {246, Caster::Party, {2662}, 1, 50, INT_MIN, 0, 4246, {{97, 1, 0, 100}}, INT_MIN + 5},
        // The best of the three gauge skills decides; they never add up.
        {247, Caster::Party, {2680, 2682}, 2, 50, 47, 0, 10000, {}},
        {247, Caster::Party, {2680, 2681}, 2, 50, 47, 0, 6000, {}},
        {247, Caster::Preview, {2680}, 2, 50, 47, 0, 3000, {}},
        {247, Caster::Boss, {2682}, 2, 50, 47, 0, 4247, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " caster " << static_cast<int>(c.caster) << " skills "
                                        << c.skills.size());
        Teach(c.skills);
        if (c.caster == Caster::Party) Act(0, kCharacter, 12);
        if (c.caster == Caster::Preview) Act(-1, kCharacter, 0);
        if (c.caster == Caster::Boss) Act(12, kBoss, 0);
        const spelltest::TableMpCost cost(*battle->spellData, c.id, c.tableMpCost);
        const CSpell& s = Make(c.id);
        EXPECT_EQ(SpellClassOf(c.id), c.id);
        EXPECT_EQ(s.spellId, c.id);
        EXPECT_EQ(s.cutInLevel, c.id == 244 ? CUTIN_MEDIUM : CUTIN_SHORT);
        EXPECT_EQ((std::vector<int>{s.range, s.defense[0], s.mpCost, s.castTurnMultiple, s.actionValue}),
                  (std::vector<int>{c.range, c.defense, c.mpCost, c.castTurnMultiple, c.actionValue}));
        ExpectEffects(s, c.effects);
    }
}

// ---- Rules at the cast and the impact

TEST_F(Character12SpellTest, Spells241And242RaiseDamageByHalfOnThirdTurnsAndWeakenedTargets) {
    struct Case {
        const char* what;
        int id;
        std::vector<int> skills;
        int turn;
        int64_t ailment, spd; // buffs 11 and 44 of the enemy in slot 12
        int tag5;             // of the enemy in slot 12
        int64_t pending12, pending13, pending1;
        int64_t after12, after13, after1;
        int popups;
    };
    const Case cases[] = {
        {"241 without skills", 241, {}, 3, 100, -5, 1, 100, 7, -10, 100, 7, -10, 0},
        {"241 turn 3 raises every positive damage", 241, {2663}, 3, 0, 0, 0, 100, 7, -10, 150, 10, -10, 1},
        {"241 turn 0 counts", 241, {2663}, 0, 0, 0, 0, 100, 7, 0, 150, 10, 0, 1},
        {"241 turn 4 does not", 241, {2663}, 4, 0, 0, 0, 100, 7, 0, 100, 7, 0, 0},
        {"241 popup even with nothing raised", 241, {2663}, 6, 0, 0, 0, 0, -3, 0, 0, -3, 0, 1},
        {"241 ailment 11 qualifies", 241, {2665}, 1, 100, 0, 0, 100, 7, 0, 150, 7, 0, 1},
        {"241 lowered SPD qualifies", 241, {2665}, 1, 0, -5, 0, 100, 7, 0, 150, 7, 0, 1},
        {"241 raised SPD does not", 241, {2665}, 1, 0, 5, 0, 100, 7, 0, 100, 7, 0, 0},
        {"241 a weakened heal is left", 241, {2665}, 1, 100, 0, 0, -100, 7, 0, -100, 7, 0, 0},
        // The buff values are read whole, past their low 32 bits.
        {"241 ailment 11 of 2^32 qualifies", 241, {2665}, 1, int64_t{1} << 32, 0, 0, 100, 7, 0, 150, 7, 0, 1},
        {"241 SPD raised by 2^31 does not", 241, {2665}, 1, 0, int64_t{1} << 31, 0, 100, 7, 0, 100, 7, 0, 0},
        {"241 both rules", 241, {2663, 2665}, 3, 100, -5, 0, 100, 7, 0, 225, 10, 0, 2},
        {"242 turn 3", 242, {2672}, 3, 100, -5, 1, 100, 7, -10, 150, 10, -10, 1},
        {"242 turn 5", 242, {2672}, 5, 0, 0, 0, 100, 7, 0, 100, 7, 0, 0},
        {"242 tag 5 qualifies", 242, {2674}, 1, 0, 0, 1, 100, 7, 0, 150, 7, 0, 1},
        {"242 weakness is not a tag", 242, {2674}, 1, 100, -5, 0, 100, 7, 0, 100, 7, 0, 0},
        {"242 both rules", 242, {2672, 2674}, 6, 0, 0, 1, 100, 7, 0, 225, 10, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        Member(0, kCharacter)->turnCount = c.turn;
        Member(1, 3);
        Enemy(12)->tags[5] = c.tag5;
        Enemy(13);
        SetBuff(12, 11, c.ailment);
        SetBuff(12, 44, c.spd);
        Act(0, kCharacter, 12);
        CSpell& s = Make(c.id);
        s.OnCast();
        battle->pendingDamage[12] = c.pending12;
        battle->pendingDamage[13] = c.pending13;
        battle->pendingDamage[1] = c.pending1;
        battle->pendingDamage[14] = 50; // an empty slot is never raised
        s.OnImpact();
        EXPECT_EQ((std::vector<int64_t>{battle->pendingDamage[12], battle->pendingDamage[13], battle->pendingDamage[1],
                                        battle->pendingDamage[14]}),
                  (std::vector<int64_t>{c.after12, c.after13, c.after1, 50}));
        EXPECT_EQ(static_cast<int>(Popups().size()), c.popups);
        ClearPopups();
    }
    // An enemy caster holds no skills: nothing changes.
    Teach({2663, 2665});
    Enemy(14)->turnCount = 3;
    Act(14, kBoss, 12);
    battle->pendingDamage[12] = 100;
    Make(241).OnImpact();
    EXPECT_EQ(battle->pendingDamage[12], 100);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(Character12SpellTest, Spell243GrowsWithCharacters16And17) {
    struct Case {
        const char* what;
        int slot16, slot17; // -1: not in the party
        std::vector<int> skills;
        int ratio, mag;
    };
    const Case cases[] = {
        {"neither", -1, -1, {}, 103, 50},
        {"16 in front", 1, -1, {}, 183, 50},
        {"16 in the reserve counts the same", 5, -1, {}, 183, 50},
        {"17 in front", -1, 2, {}, 103, 110},
        {"17 in the reserve", -1, 6, {2676}, 103, 122},
        {"both, with their skills", 1, 6, {2676, 2677}, 207, 122},
        {"2678 counts both as present", -1, -1, {2678}, 183, 110},
        {"2678 with 2677", -1, -1, {2677, 2678}, 207, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        for (int slot = 1; slot < 12; ++slot)
            battle->units[slot].reset();
        if (c.slot16 >= 0) Member(c.slot16, 16);
        if (c.slot17 >= 0) Member(c.slot17, 17);
        Act(0, kCharacter, 12);
        CSpell& s = Make(243);
        s.OnCast();
        EXPECT_EQ((std::vector<int>{s.damageRatio, s.power[1]}), (std::vector<int>{c.ratio, c.mag}));
        s.OnImpact();
        EXPECT_EQ(s.damageRatio, c.ratio);
    }
}

TEST_F(Character12SpellTest, Spell244RaisesOnOddTurnsAndCutsDamageTakenOnEvenTurns) {
    struct Case {
        const char* what;
        std::vector<int> skills;
        int turn;
        bool boss;
        int raise, raiseChance, cut, cutChance, popups;
    };
    const std::vector<int> all{2668, 2669, 2670, 2671};
    const Case cases[] = {
        {"turn 0 is even: both cuts", all, 0, false, 0, 0, -28, 20000, 2},
        {"turn 1: 2669 wins over 2668", all, 1, false, 13, 10000, 0, 0, 1},
        {"turn 1, 2668 alone", {2668}, 1, false, 8, 10000, 0, 0, 1},
        {"turn 3, 2668 with 2667", {2667, 2668}, 3, false, 10, 10000, 0, 0, 1},
        {"turn 5, 2669 with 2667", {2667, 2669}, 5, false, 16, 10000, 0, 0, 1},
        {"turn 2, 2670 alone", {2670}, 2, false, 0, 0, -10, 10000, 1},
        {"turn 4, 2671 alone", {2671}, 4, false, 0, 0, -18, 10000, 1},
        {"turn 2, odd-turn skills only", {2668, 2669}, 2, false, 0, 0, 0, 0, 0},
        {"an enemy caster", all, 1, true, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        Member(0, kCharacter)->turnCount = c.turn;
        Enemy(14)->turnCount = c.turn;
        if (c.boss)
            Act(14, kBoss, 0);
        else
            Act(0, kCharacter, 0);
        CSpell& s = Make(244);
        s.OnCast();
        for (int id : {40, 42, 44})
            EXPECT_EQ((std::vector<int>{s.effects[id].amount, s.effects[id].turns, s.effects[id].chance}),
                      (std::vector<int>{c.raise, 0, c.raiseChance}))
                << "effect " << id;
        EXPECT_EQ((std::vector<int>{s.effects[89].amount, s.effects[89].turns, s.effects[89].chance}),
                  (std::vector<int>{c.cut, 0, c.cutChance}));
        EXPECT_EQ(static_cast<int>(Popups().size()), c.popups);
        ClearPopups();
    }
}

TEST_F(Character12SpellTest, Spell247FillsTheOtherFrontGaugesAndCutsItsCostFromTheFourthTurn) {
    // Front: the actor in 0, slot 1 empty, members in 2 and 3; a reserve member and an enemy.
    Member(2, 3);
    Member(3, 4);
    Member(5, 5);
    Enemy(13);
    Act(0, kCharacter, 0);
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
        battle->gauges[slot] = 100 * slot;
    CSpell& s = Make(247);
    s.OnCast();
    s.OnImpact();
    std::vector<int> want(UNIT_SLOT_COUNT);
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
        want[slot] = 100 * slot + (slot == 2 || slot == 3 ? 10000 : 0);
    EXPECT_EQ(std::vector<int>(battle->gauges, battle->gauges + UNIT_SLOT_COUNT), want);
    EXPECT_EQ(Popups(), (std::vector<std::u16string>{u"L95+10000", u"L95+10000"}));
    EXPECT_EQ(s.mpCost, 47);
    ClearPopups();

    struct Case {
        std::vector<int> skills;
        int turn, mpBefore, mpAfter, skillPopups;
    };
    const Case cases[] = {
        {{2679}, 3, 47, 47, 0},  {{2679}, 4, 47, 43, 1}, {{2679}, 5, 47, 39, 1},
        {{2679}, 10, 47, 19, 1}, {{2679}, 10, 20, 0, 1}, {{}, 10, 47, 47, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turn << " cost " << c.mpBefore);
        Teach(c.skills);
        for (int slot = 1; slot < 12; ++slot)
            battle->units[slot].reset();
        Member(0, kCharacter)->turnCount = c.turn;
        CSpell& spell = Make(247);
        spell.mpCost = c.mpBefore;
        spell.OnImpact();
        EXPECT_EQ(spell.mpCost, c.mpAfter);
        EXPECT_EQ(static_cast<int>(Popups().size()), c.skillPopups);
        ClearPopups();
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
    {241,
     26,
     68,
     {{1, {12, 14}}, {8, {0, 1}}, {9, {11, 13}}, {14, {0, 1}}, {20, {0, 1}}, {26, {0, 1, 2}}},
     {{28, 33}},
     50},
    {242, 18, 60, {{1, {0, 1, 12, 14}}, {9, {11, 13}}}, {{17, 21}}, 35},
    {243,
     48,
     76,
     {{12, {1}}, {18, {1}}, {24, {1}}, {30, {1}}, {36, {1}}, {42, {1}}, {48, {1}}, {54, {0, 1, 2, 14}}, {60, {11, 13}}},
     {{54, 58}},
     67},
    {244, 32, 96, {{1, {2}}, {30, {1, 3, 4, 12, 14}}, {36, {11, 13}}}, {{33, 38}}, 35},
    {245, 30, 70, {{1, {12, 16}}, {9, {11, 13, 14}}, {24, {0}}}, {{30, 34}}, 35},
    {246, 30, 70, {{1, {1, 12, 16}}, {9, {11, 13, 14}}, {24, {0}}}, {{30, 34}}, 35},
    {247, 24, 72, {{1, {0, 1, 2, 3}}}, {}, 0},
};

// Frames of waits that are not the spell's hit stop: each wedge of 242 pauses once for 35 ms on a frame of its own.
int WedgeFrames(int id) {
    return id == 242 ? 8 : 0;
}

TEST_F(Character12SpellTest, ImpactEndSoundsAndHitStopsByFrame) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        const spelltest::FrameLog log = RunFrames(s, t.hit, t.end, t.end + 10);
        EXPECT_EQ(log.sounds, t.sounds);
        int64_t calls = 0, ms = 0;
        for (const auto& [first, last] : t.stopSpans)
            for (int f = first; f <= last; ++f) {
                ASSERT_TRUE(log.waits.count(f)) << "frame " << f;
                calls += 1;
                ms += t.stopMs;
            }
        int64_t allCalls = 0, allMs = 0;
        for (const auto& [f, w] : log.waits) {
            allCalls += w.first;
            allMs += w.second;
        }
        EXPECT_EQ(allCalls, calls + WedgeFrames(t.id));
        EXPECT_EQ(allMs, ms + 35 * WedgeFrames(t.id));
    }
    // No hit stop at all, the wedges' pauses included, when they are switched off.
    system->skipHitStop = 1;
    CSpell& s = Make(242);
    const plat::Stats before = plat::GetStats();
    for (int f = 1; f <= 80; ++f)
        s.Animate(f);
    EXPECT_EQ(plat::GetStats().waitCalls, before.waitCalls);
}

TEST_F(Character12SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    constexpr int kNone = 12345; // the spell leaves the request alone
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {241, {{7, 0}, {8, 16}, {19, 16}, {20, 36}, {55, 1}, {56, 0}}},
        {242, {{7, 0}, {8, 30}, {37, 30}, {38, 30}, {47, 3}, {48, 0}}},
        {244, {{29, kNone}, {30, 0}, {33, 1}, {79, 16}, {80, kNone}}},
        {245, {{29, 0}, {30, 15}, {44, 1}, {45, 0}}},
        {246, {{30, 15}, {45, 0}}},
        {247, {{1, 8}, {23, 8}, {24, 8}, {31, 1}, {32, 0}}},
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

TEST_F(Character12SpellTest, RecordsOfTheSpawns) {
    system->skipHitStop = 1;
    struct Case {
        const char* what;
        int id, frames, first, end, live;
    };
    const Case cases[] = {
        {"241: an orb lives 19 frames", 241, 25, 0, 100, 3},
        {"241: an orb lives 19 frames", 241, 26, 0, 100, 3},
        {"241: an orb lives 19 frames", 241, 45, 0, 100, 0},
        {"242: orbs on f 4..32, kept", 242, 40, 5100, 5200, 8},
        {"242: one beam line per orb, kept", 242, 40, 5200, 5300, 8},
        {"242: wedges from f 8 on", 242, 7, 1, 100, 0},
        {"243: nine lances, kept", 243, 60, 1, 100, 9},
        {"244: four marks at f 30", 244, 30, 200, 300, 4},
        {"244: 39 motes, none left at f 70", 244, 70, 1, 200, 0},
        {"245: the four marks take records 0..3", 245, 18, 0, 4, 4},
        {"247: mist records are never freed", 247, 60, 1, 200, 117},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = MakeThrough(c.id, c.frames);
        EXPECT_EQ(Live(s, c.first, c.end), c.live);
    }
    // The ninth lance aims at the target's centre itself.
    CSpell& lances = MakeThrough(243, 40);
    EXPECT_EQ(Field(lances, 9, 1), lances.TargetCenterX() * 100);
    EXPECT_EQ(Field(lances, 9, 2), lances.TargetCenterY() * 100);
    // A lance waits eight updates, then closes in by 300 f + 20000 a frame (f its spawn frame) and starts its flash
    // count on arrival: the first after ten moves on frame 18, the ninth after six on frame 53.
    struct Arrival {
        int frame, first, ninth; // the flash counts of lances 1 and 9 after the frame
    };
    for (const Arrival& a : {Arrival{17, 0, 0}, Arrival{18, 1, 0}, Arrival{52, 35, 0}, Arrival{53, 36, 1}}) {
        SCOPED_TRACE(a.frame);
        CSpell& s = MakeThrough(243, a.frame);
        EXPECT_EQ((std::vector<int>{Field(s, 1, 16), Field(s, 9, 16)}), (std::vector<int>{a.first, a.ninth}));
    }
    // The first wedge takes record 1 (odd): its strike point lies from 240 pixels above to 60 below the centre.
    CSpell& wedges = MakeThrough(242, 8);
    const int centre = wedges.TargetCenterY() * 100;
    EXPECT_GE(Field(wedges, 1, 10), centre - 24000);
    EXPECT_LE(Field(wedges, 1, 10), centre + 6000);
    // Each flash of a trail of 241 is flatter than the one before: 50 + 10 (10 - a)^2 high for the trail's age a (690
    // for the first trail's first flash on frame 9, 540 for its second), and 166 % wider after each update.
    CSpell& flashes = MakeThrough(241, 10);
    EXPECT_EQ(Live(flashes, 200, 1000), 2);
    EXPECT_EQ(Field(flashes, 200, 5), 690);
    EXPECT_EQ(Field(flashes, 201, 5), 540);
    EXPECT_EQ(Field(flashes, 200, 4), 2755);
    EXPECT_EQ(Field(flashes, 201, 4), 1660);
    // The four glows each update of a trail of 241 sheds fly backward, along its angle + RandomSigned(4500) + 18000.
    // The first trail's first four follow the first orb's twenty in records 6000..6019; each has moved once, turning
    // by its own step.
    CSpell& shed = Make(241);
    const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(shed, 9);
    ASSERT_EQ(Live(shed, 6000, 10000), 44);
    const spelltest::Bounds trailGlow = {7200, 7200, 2400, 15, 9000, 480, 35999, 400, 1200, 10};
    const auto runAt = [&](size_t i) {
        for (size_t k = 0; k < trailGlow.size(); ++k)
            if (draws[i + k].bound != trailGlow[k]) return false;
        return true;
    };
    size_t at = 0;
    while (at + trailGlow.size() <= draws.size() && !runAt(at))
        ++at;
    ASSERT_LE(at + 4 * trailGlow.size(), draws.size());
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const size_t run = at + static_cast<size_t>(k) * trailGlow.size();
        ASSERT_TRUE(runAt(run));
        const plat::RandDraw* d = &draws[run];
        const int step = 240 - d[5].result;
        EXPECT_EQ(Field(shed, 6020 + k, 10), step);
        EXPECT_EQ(Field(shed, 6020 + k, 5), Field(shed, 100, 3) + 4500 - d[4].result + 18000 + step);
    }
    // The falling card's width swings: 1000 -> -551 on frame 1, then past -1000 back to 25 on frame 2.
    CSpell& card = Make(244);
    card.Animate(1);
    EXPECT_EQ(card.particles.Peek(99999), -551);
    card.Animate(2);
    EXPECT_EQ((std::vector<int>{card.particles.Peek(99999), card.particles.Peek(99998)}), (std::vector<int>{25, 1}));
}

// Records after their first step, from the numbers their spawn drew (found in the frame's draws by their bounds, in
// field order). 244's first mark (record 200, frame 30) flies out 2 % a frame and up 2 px, its orbit turning back by
// trunc(age^1.08) and its glow fading by 20; its first whirling card (300, frame 30) rises, turns back, spreads 2 % and
// shrinks to 100 / 110 less 5; its first light line (1000) grows by its percent and thins to 100 / 105 less 4, fading
// by 5. 247's first mist (record 1, frame 1) slows to 100 / 122, grows 2 % and fades by 7; its first petal (500)
// spreads and grows by its percents and turns by its steps.
TEST_F(Character12SpellTest, RecordsAfterTheirFirstStepFromTheirDraws) {
    system->skipHitStop = 1;
    struct Case {
        const char* what;
        int id, frame, record;
        spelltest::Bounds bounds;
        std::function<std::map<int, int64_t>(const CSpell&, const std::vector<int>&)> want;
    };
    const Case cases[] = {
        {"244 mark",
         244,
         30,
         200,
         {},
         [](const CSpell& s, const std::vector<int>&) {
             const int64_t y = int64_t{s.TargetBaseY()} - 400 + CGameSystem::Tween(400, 44, TWEEN_EASE_OUT, 3.0, 30);
             return std::map<int, int64_t>{{0, 2},    {1, 96000}, {2, y * 100 - 200}, {3, 30600},
                                           {4, -752}, {6, 510},   {7, 1180}};
         }},
        {"244 card",
         244,
         30,
         300,
         {3599, 36000, 33, 4000, 240},
         [](const CSpell& s, const std::vector<int>& d) {
             return std::map<int, int64_t>{{0, 2},
                                           {2, int64_t{s.TargetBaseY()} * 100 - 120 - d[4]},
                                           {3, d[0] - 10 - d[2]},
                                           {4, (int64_t{d[1]} + 3000) * 102 / 100},
                                           {5, -10 - d[2]},
                                           {6, (int64_t{d[3]} + 400) * 100 / 110 - 5},
                                           {7, -120 - d[4]}};
         }},
        {"244 line",
         244,
         30,
         1000,
         {1920, 360, 240, 100, 15},
         [](const CSpell&, const std::vector<int>& d) {
             return std::map<int, int64_t>{{0, 2},
                                           {1, int64_t{d[0]} * 100},
                                           {2, 118800},
                                           {4, (int64_t{d[1]} + 120) * (d[4] + 115) / 100},
                                           {5, (int64_t{d[2]} + 120) * 100 / 105 - 4},
                                           {6, d[3] + 95},
                                           {7, d[4] + 115}};
         }},
        {"247 mist",
         247,
         1,
         1,
         {160, 160, 359, 2400, 500, 3599, 70, 40},
         [](const CSpell&, const std::vector<int>& d) {
             return std::map<int, int64_t>{{0, 2},
                                           {3, d[2]},
                                           {4, (int64_t{d[3]} + 1000) * 100 / 122},
                                           {5, (int64_t{d[4]} + 500) * 102 / 100},
                                           {6, d[5] + 20 - d[7]},
                                           {7, d[6] + 63},
                                           {8, 20 - d[7]}};
         }},
        {"247 petal",
         247,
         1,
         500,
         {160, 160, 24000, 2, 35999, 900, 550, 550, 2, 35999, 1000, 250},
         [](const CSpell&, const std::vector<int>& d) {
             return std::map<int, int64_t>{{0, 2},
                                           {3, (int64_t{d[2]} + 12000) * (d[3] + 102) / 100},
                                           {4, d[3] + 102},
                                           {5, d[4] + d[5] + 300},
                                           {6, d[5] + 300},
                                           {7, (int64_t{d[6]} + 50) * (d[8] + 102) / 100},
                                           {8, (int64_t{d[7]} + 50) * (d[8] + 102) / 100},
                                           {9, d[8] + 102},
                                           {10, d[9] + d[10]},
                                           {11, d[10]},
                                           {12, d[11] + 250}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = Make(c.id);
        const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, c.frame);
        std::vector<int> d;
        if (!c.bounds.empty()) {
            const std::vector<size_t> starts = spelltest::RunStarts(draws, c.bounds);
            ASSERT_FALSE(starts.empty());
            for (size_t k = 0; k < c.bounds.size(); ++k)
                d.push_back(draws[starts.front() + k].result);
        }
        for (const auto& [field, value] : c.want(s, d))
            EXPECT_EQ(Field(s, c.record, field), value) << "field " << field;
    }
}

// The four yin-yang marks of 245 and 246 come on frames 1, 6, 12 and 18 into records 0..3, whose index sets the place:
// the first pair 160 px out at 180 and 360 degrees, the second 240 px out at 135 and 315, odd ones mirrored. Seen
// after the spawn frame's update: the swing has moved on by 30 degrees and slowed to 92 %, the mark has shrunk to
// 85 % and faded in by 40, and the shrink eases by one percent a frame.
TEST_F(Character12SpellTest, YinYangMarksTakeTheirPlacesByRecord) {
    system->skipHitStop = 1;
    struct Case {
        int record, frame, radius, orbit, flip;
    };
    const Case cases[] = {
        {0, 1, 16000, 18000, 0}, {1, 6, 16000, 36000, 1}, {2, 12, 24000, 13500, 0}, {3, 18, 24000, 31500, 1}};
    for (int id : {245, 246})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << id << " record " << c.record);
            const CSpell& s = MakeThrough(id, c.frame);
            ASSERT_EQ(Live(s, 0, 100), c.record + 1);
            EXPECT_EQ(Field(s, c.record, 0), 2);
            EXPECT_EQ(Field(s, c.record, 1), s.TargetCenterX() * 100);
            EXPECT_EQ(Field(s, c.record, 2), s.TargetCenterY() * 100);
            EXPECT_EQ(Field(s, c.record, 3), c.radius);
            EXPECT_EQ(Field(s, c.record, 4), 100);
            EXPECT_EQ(Field(s, c.record, 5), c.orbit + 3000);
            EXPECT_EQ(Field(s, c.record, 6), 2760);
            EXPECT_EQ(Field(s, c.record, 8), 3400);
            EXPECT_EQ(Field(s, c.record, 9), 86);
            EXPECT_GE(Field(s, c.record, 10), -1200);
            EXPECT_LE(Field(s, c.record, 10), 1200);
            EXPECT_EQ(Field(s, c.record, 12), c.flip);
            EXPECT_EQ(Field(s, c.record, 13), 40);
        }
}

// At its ages 10 and 11 each orb of 242 also fills two kept bursts at its place: 10 groups of 8 records in 5400-5999
// and 8 groups of 3 in 6000-6999, after its eight sparks; nothing draws, moves or frees them, and the first range is
// full once seven and a half orbs have filled it.
TEST_F(Character12SpellTest, Spell242OrbsFillTheirKeptBurstsAtAges10And11) {
    system->skipHitStop = 1;
    const int cases[][3] = {{11, 0, 0}, {12, 80, 24}, {13, 160, 48}, {16, 240, 72}, {17, 320, 96}, {45, 600, 384}};
    for (const auto& [frame, first, second] : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        const CSpell& s = MakeThrough(242, frame);
        EXPECT_EQ(Live(s, 5400, 6000), first);
        EXPECT_EQ(Live(s, 6000, 7000), second);
    }
    // The first orb's records: its place, and the first burst's own divisor and scale percent terms.
    const CSpell& s = MakeThrough(242, 12);
    for (int record : {5400, 5479, 6000, 6023}) {
        SCOPED_TRACE(record);
        EXPECT_EQ(Field(s, record, 1), Field(s, 5100, 1));
        EXPECT_EQ(Field(s, record, 2), Field(s, 5100, 2));
        const bool a = record < 6000;
        EXPECT_GE(Field(s, record, 7), a ? 110 : 60);
        EXPECT_LE(Field(s, record, 7), a ? 120 : 80);
        EXPECT_GE(Field(s, record, 10), a ? 70 : 90);
        EXPECT_LE(Field(s, record, 10), a ? 82 : 102);
    }
    // Their draws on frame 12 follow the first orb's eight sparks: a group's three bases, then each record's eight.
    CSpell& t = MakeThrough(242, 11);
    plat::ArmRandLog(100000);
    t.Animate(12);
    plat::DisarmRandLog();
    std::vector<int> bounds;
    for (const plat::RandDraw& d : plat::GetRandLog())
        bounds.push_back(d.bound);
    const std::vector<int> spark = {4000, 4000, 4500, 15, 3599, 3599, 1500, 100, 8, 40};
    std::vector<int> sparks;
    for (int i = 0; i < 8; ++i)
        sparks.insert(sparks.end(), spark.begin(), spark.end());
    const auto at = std::search(bounds.begin(), bounds.end(), sparks.begin(), sparks.end());
    ASSERT_NE(at, bounds.end());
    const size_t after = static_cast<size_t>(at - bounds.begin()) + sparks.size();
    const std::vector<int> burstA = {40, 4, 3599, 20, 24, 120, 60, 10, 300, 1200, 12};
    const std::vector<int> burstB = {50, 6, 3599, 20, 44, 1500, 60, 20, 300, 2400, 12};
    const size_t b = after + 10 * (3 + 8 * 8);
    ASSERT_GE(bounds.size(), b + burstB.size());
    EXPECT_EQ(std::vector<int>(bounds.begin() + static_cast<ptrdiff_t>(after),
                               bounds.begin() + static_cast<ptrdiff_t>(after + burstA.size())),
              burstA);
    EXPECT_EQ(std::vector<int>(bounds.begin() + static_cast<ptrdiff_t>(b),
                               bounds.begin() + static_cast<ptrdiff_t>(b + burstB.size())),
              burstB);
}

// 242's first wedge by its numbers on frame 8, where it is spawned (angle, strike x, strike y, reach, in that order)
// and takes its first update: 240000 out at 66 % a frame, its length factor 16000 likewise, opening 6 degrees either
// side, the fade from 600 by 40, the landing timer 300 and the 35 ms pause; its tip the reach from its strike point.
// Its first afterimage keeps the corners it was drawn with, and its 8 trailing sparks start between its two far
// corners within a tenth of its new distance, seen after their own first update.
TEST_F(Character12SpellTest, Spell242WedgeAndItsTrailingSparksTakeTheirNumbers) {
    system->skipHitStop = 1;
    CSpell& s = Make(242);
    const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 8);
    const spelltest::Bounds spawn = {400, 20000, 30000, 36000};
    size_t at = 0;
    while (at + spawn.size() <= log.size() && !(log[at].bound == 400 && log[at + 1].bound == 20000 &&
                                                log[at + 2].bound == 30000 && log[at + 3].bound == 36000))
        ++at;
    ASSERT_EQ(log.size(), at + spawn.size() + 8 * 8) << "the wedge's draws, then its sparks', end the frame";
    const plat::RandDraw* d = &log[at];
    const int64_t angle = 200 - d[0].result, strikeX = 10000 + 10000 - d[1].result;
    const int64_t strikeY = int64_t{s.TargetCenterY()} * 100 + 6000 - d[2].result, reach = d[3].result + 72000;
    const double a = static_cast<double>(angle) * 0.0001745329;
    const int64_t tipX = strikeX + static_cast<int64_t>(static_cast<double>(reach) * std::cos(a));
    const int64_t tipY = strikeY + static_cast<int64_t>(static_cast<double>(reach) * std::sin(a));
    const std::vector<int64_t> wedge = {2,       angle,   0,   tipX, tipY, 158400, 66, 10560, 600,
                                        strikeX, strikeY, 560, -40,  300,  reach,  0,  35};
    for (int field = 0; field < static_cast<int>(wedge.size()); ++field)
        EXPECT_EQ(Field(s, 1, field), wedge[static_cast<size_t>(field)]) << "wedge field " << field;
    int width = 0, height = 0;
    plat::GetImageSize(s.images[0], &width, &height);
    const int64_t near = 240000, far = near + int64_t{width} * 100 * 16000 / 1000;
    const auto along = [&](int64_t length, int64_t opening, bool y) {
        const double r = static_cast<double>(angle + 18000 + opening) * 0.0001745329;
        return (y ? tipY : tipX) + static_cast<int64_t>(static_cast<double>(length) * (y ? std::sin(r) : std::cos(r)));
    };
    const std::vector<int64_t> corners = {along(near, -600, false), along(near, -600, true), along(far, -600, false),
                                          along(far, -600, true),   along(far, 600, false),  along(far, 600, true),
                                          along(near, 600, false),  along(near, 600, true)};
    const std::vector<int64_t> afterimage = {1,          corners[0], corners[1], corners[2], corners[3], corners[4],
                                             corners[5], corners[6], corners[7], 150,        -12};
    for (int field = 0; field < static_cast<int>(afterimage.size()); ++field)
        EXPECT_EQ(Field(s, 100, field), afterimage[static_cast<size_t>(field)]) << "afterimage field " << field;
    const int64_t mx = (corners[2] + corners[4]) / 2, my = (corners[3] + corners[5]) / 2, distance = 158400;
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(testing::Message() << "spark " << k);
        const plat::RandDraw* g = &log[at + spawn.size() + 8 * static_cast<size_t>(k)];
        const spelltest::Bounds bounds = {31680, 31680, 100, 12, 3599, 100, 30, 2};
        for (size_t i = 0; i < bounds.size(); ++i)
            ASSERT_EQ(g[i].bound, bounds[i]) << "draw " << i;
        const int64_t x = mx + distance / 10 - g[0].result, y = my + distance / 10 - g[1].result;
        const int64_t speed = distance / 5 * g[2].result / 100, divisor = g[3].result + 112, direction = angle / 10;
        const int64_t rotation = g[4].result, size = distance / 10 * g[5].result / 100 + 160;
        const int64_t rotationStep = g[6].result + 10, sizeDivisor = g[7].result + 104 + 8 / 5;
        const double h = static_cast<double>(direction) * 0.001745329;
        const std::vector<int64_t> want = {2,
                                           x + static_cast<int64_t>(static_cast<double>(speed) * std::cos(h)),
                                           y + static_cast<int64_t>(static_cast<double>(speed) * std::sin(h)),
                                           speed * 100 / divisor,
                                           divisor,
                                           direction,
                                           rotation + rotationStep,
                                           size * 100 / sizeDivisor - 10,
                                           rotationStep,
                                           sizeDivisor,
                                           0};
        for (int field = 0; field < static_cast<int>(want.size()); ++field)
            EXPECT_EQ(Field(s, 1000 + k, field), want[static_cast<size_t>(field)]) << "field " << field;
    }
    // The sparks' shrink slows with the frame: on frame 20 the four wedges' 32 new trailing sparks keep 104 + f / 5 +
    // random 0..2 percent (the landing sparks 112 and more).
    for (int f = 9; f <= 20; ++f)
        s.Animate(f);
    std::vector<int> divisors;
    for (int r = 1000; r < 3000; ++r)
        if (Field(s, r, 0) == 2 && Field(s, r, 9) < 112) divisors.push_back(Field(s, r, 9));
    ASSERT_EQ(divisors.size(), 32u);
    EXPECT_GE(*std::min_element(divisors.begin(), divisors.end()), 108);
    EXPECT_LE(*std::max_element(divisors.begin(), divisors.end()), 110);
}

// The afterimages of 242's wedges: a dark copy (alpha twice the afterimage's own, brightness 100) whose first two
// corners are divided by 90, then the bright one (additive) with all corners divided by 100. The first wedge's first
// afterimage, its corners set to 9000, shows on frame 9 before any wedge is drawn.
TEST_F(Character12SpellTest, Spell242AfterimagesDrawADarkCopyFurtherOut) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(242, 8);
    ASSERT_EQ(Live(s, 100, 1000), 1);
    SpellInt* r = s.particles.Record(100);
    for (int i = 1; i <= 8; ++i)
        r[i] = 9000;
    r[9] = 100;
    spelltest::StandInImage wedge(s, 30);
    const std::vector<plat::DrawLogEntry> draws = wedge.Draws(9);
    ASSERT_GE(draws.size(), 2u);
    struct Want {
        std::vector<int> corners;
        int blendMode, blendParam, bright;
    };
    const Want wants[] = {{{100, 100, 100, 100, 90, 90, 90, 90}, plat::kBlendAlpha, 200, 100},
                          {{90, 90, 90, 90, 90, 90, 90, 90}, plat::kBlendAdd, 100, 255}};
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const plat::DrawLogEntry& e = draws[k];
        ASSERT_GE(e.ints.size(), 8u);
        EXPECT_EQ(std::vector<int>(e.ints.begin(), e.ints.begin() + 8), wants[k].corners);
        EXPECT_EQ(e.blendMode, wants[k].blendMode);
        EXPECT_EQ(e.blendParam, wants[k].blendParam);
        EXPECT_EQ((std::vector<int>{e.r, e.g, e.b}), std::vector<int>(3, wants[k].bright));
    }
}

// The spells load their images and sounds on the first frame, slot by slot. No image file is there, and the sound
// files are taken away, so every load reports its path in turn and leaves the failure handle in its slot; the slots
// not listed stay 0.
TEST_F(Character12SpellTest, SpellsLoadTheirImagesAndSoundsBySlot) {
    using Files = std::vector<std::pair<int, std::string>>;
    struct Case {
        int id;
        Files images, sounds;
    };
    const Case cases[] = {
        {243,
         {{0, "Blur01_BL"},
          {1, "Spark01_CY"},
          {2, "Spark02_WH"},
          {10, "CLine01_CY"},
          {11, "Blur01_BL"},
          {20, "CLine02_BL"},
          {21, "CLine02_CY"},
          {22, "Blur01_BL"},
          {30, "_Foxtail01_YE"},
          {32, "MagicCircle03_BL"},
          {33, "Blur01_CY"},
          {40, "Blur01_YE"},
          {41, "Spark01_OR"},
          {42, "Spark02_WH"}},
         {{0, "impact006.mp3"},
          {1, "impact005.mp3"},
          {2, "light008.mp3"},
          {11, "00025_2.ogg"},
          {13, "bash002.mp3"},
          {14, "fire002.ogg"}}},
        // 246 keeps 245's slots in cyan and yellow, without the purple glows of slots 1 and 40, and adds a sound.
        {245,
         {{0, "Eye02_PU"},
          {1, "Blur01_PU"},
          {2, "CLight01_PU"},
          {3, "Ring02_PU"},
          {10, "Blur01_PU"},
          {11, "Spark01_BL"},
          {12, "Spark02_WH"},
          {20, "Yinyang01_PU"},
          {21, "Blur01_PU"},
          {30, "Fog03_PU"},
          {31, "Fog03_PU"},
          {32, "Fog03_PU"},
          {40, "Blur01_PU"},
          {41, "SRing01_PU"},
          {42, "SRing02_PU"},
          {70, "CLine01_PU"}},
         {{0, "light001.mp3"},
          {11, "00025_2.ogg"},
          {12, "debuff001.mp3"},
          {13, "fire002.ogg"},
          {14, "bash002.mp3"},
          {16, "fire002.ogg"}}},
        {246,
         {{0, "Eye02_CY"},
          {2, "CLight01_YE"},
          {3, "Ring02_YE"},
          {10, "Blur01_CY"},
          {11, "Spark01_YE"},
          {12, "Spark02_WH"},
          {20, "Yinyang01_CY"},
          {21, "Blur01_YE"},
          {30, "Fog03_CY"},
          {31, "Fog03_YE"},
          {32, "Fog03_CY"},
          {41, "SRing01_CY"},
          {42, "SRing02_CY"},
          {70, "CLine01_CY"}},
         {{0, "light004.mp3"},
          {1, "light007.mp3"},
          {11, "00025.ogg"},
          {12, "debuff001.mp3"},
          {13, "fire002.ogg"},
          {14, "bash002.mp3"},
          {16, "fire002.ogg"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        spelltest::ExpectFirstFrameLoads(Make(c.id), c.images, c.sounds);
    }
}

// 246 loads its deep chime (slot 11) two octaves down and leaves the load pitch at 0 behind it: each sound is a
// 4800-frame constant tone, heard as long as its pitch makes it; 245 loads its own chime at its natural pitch.
TEST_F(Character12SpellTest, Spell246LowersItsChimeTwoOctavesAndRestoresThePitch) {
    const std::string dc = audiotest::MakeDcWav(4800, 1000);
    for (const char* name : {"light001.mp3", "00025_2.ogg", "debuff001.mp3", "fire002.ogg", "bash002.mp3",
                             "light004.mp3", "light007.mp3", "00025.ogg"})
        testsupport::WriteBytes(std::string("Content/se1/Spell/") + name, dc);
    // The frames a sound is heard for when played alone.
    auto heard = [](int sound) {
        plat::PlaySound(sound, plat::kPlayOnce);
        std::vector<int16_t> out(2 * 25000);
        EXPECT_EQ(plat::MixAudioForTest(out.data(), 25000), 0);
        plat::StopSound(sound);
        int last = -1;
        for (size_t i = 0; i < out.size(); i += 2)
            if (out[i] != 0) last = static_cast<int>(i / 2);
        return last + 1;
    };
    struct Case {
        int id;
        std::map<int, int> frames; // slot -> frames heard
    };
    const Case cases[] = {
        {245, {{0, 4800}, {11, 4800}, {12, 4800}, {16, 4800}}},
        {246, {{0, 4800}, {1, 4800}, {11, 19200}, {12, 4800}, {16, 4800}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        s.Animate(1);
        for (int slot = 0; slot < SPELL_SOUND_COUNT; ++slot)
            if (s.sounds[slot] > 0) plat::StopSound(s.sounds[slot]);
        for (const auto& [slot, length] : c.frames) {
            ASSERT_GT(s.sounds[slot], 0) << "sounds[" << slot << "]";
            EXPECT_NEAR(heard(s.sounds[slot]), length, 2) << "sounds[" << slot << "]";
        }
    }
}

// 243's layers on the target's centre, all at E = 10 f up to frame 23 and 700 - 10 f from 24 (clamped by the
// platform): a large blue glow (slot 33), the magic circle (32) inside a screen-blend pass easing out to 2.66 over 30
// frames, the circle again easing out to 1, both turning back 24 degrees a frame and growing 0.01 a frame, the foxtail
// emblem (30) with alpha blending turning the other way, and the glow once more at scales 1 and 4.
TEST_F(Character12SpellTest, Spell243CirclesAndEmblemTurnOnTheTarget) {
    system->skipHitStop = 1;
    using spelltest::kRotated, spelltest::LayerRow;
    constexpr double kDeg = 0.01745329;
    constexpr int A = plat::kBlendAdd;
    const auto easeOut = [](double target, int duration, double e, int t) {
        const double v = target - target / std::pow(duration, e) * std::pow(std::max(duration - t, 0), e);
        return std::clamp(v, 0.0, target);
    };
    for (int f : {5, 23, 24, 40, 65}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(243, f - 1);
        spelltest::StandInEverySlot(s, 64, 64);
        const int e = std::clamp(f < 24 ? 10 * f : 700 - 10 * f, 0, 255);
        const double x = s.TargetCenterX(), y = s.TargetCenterY(), turn = -24 * f * kDeg;
        const std::vector<LayerRow> want = {
            {33, false, A, e, kRotated, x, y, 4.0, 0, 0},
            {32, true, A, e, kRotated, x, y, easeOut(2.66, 30, 3.0, f) + 0.01 * f, 0, turn},
            {32, false, A, e, kRotated, x, y, easeOut(1.0, 30, 3.0, f) + 0.01 * f, 0, turn},
            {30, false, plat::kBlendAlpha, e, kRotated, x, y, 0.8 + 0.005 * f, 0, -turn},
            {33, false, A, e, kRotated, x, y, 1.0, 0, 0},
            {33, false, A, e, kRotated, x, y, 4.0, 0, 0},
        };
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 30 || d.slot == 32 || d.slot == 33) got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, 64, 64);
    }
}

// 243's lances in record order, read from their records at the start of the frame, P being the aim point moved by the
// distance along the direction: the streak (slot 10) at P along the heading, fading in by 30 a frame of age up to age
// 9 and then out while it narrows from 15 by one a frame of age, a third as tall; the aim marks (11) up to age 14,
// turned by the direction; the flash (11) on the aim point for 12 flash updates and its core for as long as the lance
// lives; and the lance itself (10) at P at its own scales. The frames spawn no lance.
TEST_F(Character12SpellTest, Spell243LancesDrawTheirStreakMarksFlashAndBody) {
    system->skipHitStop = 1;
    using spelltest::kQuad, spelltest::kRotated, spelltest::LayerRow;
    constexpr double kHundredth = 0.0001745329;
    constexpr int A = plat::kBlendAdd, kSize = 64;
    const auto p = spelltest::ClampedParam;
    for (int f : {12, 22, 31, 44, 60}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(243, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        std::vector<LayerRow> want;
        for (int r = 1; r < 100; ++r) {
            const int age = Field(s, r, 0);
            if (age < 1) continue;
            const int64_t aimX = Field(s, r, 1), aimY = Field(s, r, 2), distance = Field(s, r, 3);
            const double direction = Field(s, r, 6) * kHundredth, heading = Field(s, r, 12) * kHundredth;
            const int flash = Field(s, r, 16);
            const double px = double((aimX + int64_t(distance * std::cos(direction))) / 100);
            const double py = double((aimY + int64_t(distance * std::sin(direction))) / 100);
            const double ax = double(aimX / 100), ay = double(aimY / 100);
            const double sx = age < 10 ? 15.0 : 15.0 - (age - 10);
            want.push_back({10, false, A, p(age < 10 ? 30 * age : 300 - 30 * (age - 10)), kQuad, px, py, sx,
                            age < 10 ? 5.0 : sx / 3, heading});
            if (age < 15) {
                want.push_back({11, false, A, p(20 * age - 100), kQuad, ax, ay, 0.5, 1.5, direction});
                for (int k = 0; k < 2; ++k)
                    want.push_back({11, false, A, p(60 * age - 300), kQuad, ax, ay, 0.2, 0.6, direction});
            }
            if (flash >= 1 && flash <= 12)
                want.push_back({11, false, A, p(200 - 16 * flash), kRotated, ax, ay, 4.0, 0, 0});
            if (flash >= 1) want.push_back({11, false, A, p(240 - 8 * flash), kRotated, ax, ay, 1.0, 0, 0});
            want.push_back({10, false, A, p(Field(s, r, 14)), kQuad, px, py, Field(s, r, 8) / 1000.0,
                            Field(s, r, 10) / 1000.0, heading});
        }
        ASSERT_FALSE(want.empty());
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 10 || d.slot == 11) got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
}

// A line spark of 245 and 246 is drawn size x length percent / 100 / 200 wide, the product in whole numbers and the
// divisions real: a record set to lie flat at (500, 500) shows it on a 1000-pixel stand-in.
TEST_F(Character12SpellTest, LineSparksTakeTheirLengthInRealDivisions) {
    system->skipHitStop = 1;
    struct Case {
        int id, size, lengthPercent, halfWidth;
    };
    const Case cases[] = {{245, 3, 150, 11}, {246, 7, 250, 43}, {245, 2, 100, 5}, {246, 40, 399, 399}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << ": size " << c.size << ", length " << c.lengthPercent);
        CSpell& s = Make(c.id);
        s.Animate(1);
        ASSERT_EQ(Live(s, 1500, 1501), 1);
        SpellInt* r = s.particles.Record(1500);
        r[1] = 50000;
        r[2] = 50000;
        r[7] = c.size;
        r[9] = 0;
        r[13] = c.lengthPercent;
        spelltest::StandInImage line(s, 70, 1000, 8);
        bool found = false;
        for (const plat::DrawLogEntry& e : line.Draws(2)) {
            if (std::abs((e.ints[0] + e.ints[4]) / 2 - 500) > 2 || std::abs((e.ints[1] + e.ints[5]) / 2 - 500) > 2)
                continue;
            found = true;
            EXPECT_EQ(spelltest::HalfExtentOf(e).x, c.halfWidth);
            EXPECT_EQ(e.blendMode, plat::kBlendAdd);
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(Character12SpellTest, StreakWidthsDoubleAndHoldAtTheTopInsteadOfWrapping) {
    system->skipHitStop = 1;
    CSpell& s = Make(242);
    for (int f = 1; f <= 3; ++f)
        s.Animate(f); // the first streak: spawned and updated once
    ASSERT_EQ(Live(s, 5000, 5001), 1);
    s.particles[5000 * SPELL_PARTICLE_INTS + 5] = 140; // the longest life: 36 updates
    int64_t width = Field(s, 5000, 4);
    int64_t widest = width;
    for (int f = 4; f < 60 && Field(s, 5000, 0) > 0; ++f) {
        const int64_t previous = width;
        s.Animate(f);
        width = Field(s, 5000, 4);
        ASSERT_GE(width, previous) << "frame " << f;
        if (previous < INT_MAX / 3) {
            EXPECT_EQ(width, previous + previous * 100 / 94) << "frame " << f;
        }
        widest = width;
    }
    EXPECT_EQ(Field(s, 5000, 0), 0);
    EXPECT_EQ(widest, INT_MAX);
}

// Spell 242's sparks, line sparks and line bursts (the orbs' kept ones and the wedges') draw their numbers only in a
// free record: with every record of their range taken, none of them is drawn (some of those ranges do fill during a
// cast).
TEST_F(Character12SpellTest, Spell242SparksIntoAFullRangeDrawNothing) {
    // RandomSigned(a) draws R(2a).
    const spelltest::SpawnDraws cases[] = {
        {"sparks", 12, 7000, 7100, {4000, 4000, 4500, 15, 3599, 3599, 1500, 100, 8, 40}, 8},
        {"line sparks", 8, 7500, 8000, {8000, 8000, 3600, 15, 200, 3599, 600, 30, 8, 4}, 16},
        // The first orb's five rays on its age 2: radius, length, angle and shrink.
        {"rays", 4, 5300, 5400, {2000, 1200, 3599, 20}, 5},
        {"trailing glow sparks",
         9,
         1000,
         3000,
         {spelltest::kAnyBound, spelltest::kAnyBound, 100, 12, 3599, 100, 30, 2},
         8},
        // A group's three bases: the first orb's kept bursts, whose first range is full from its eighth burst on.
        {"kept orb bursts", 12, 5400, 6000, {40, 4, 3599}, 10},
        {"kept small orb bursts", 12, 6000, 7000, {50, 6, 3599}, 8},
        // The same groups from the first wedge, whose landing counter reaches 5 or 6 on frame 14 whatever its reach.
        {"wedge line bursts", 14, 3000, 4000, {40, 4, 3599}, 10},
        {"wedge small line bursts", 14, 4000, 5000, {50, 6, 3599}, 4},
    };
    for (const spelltest::SpawnDraws& c : cases)
        spelltest::ExpectDrawsOnlyInFreeRecords(c, [&](int last) -> CSpell& { return MakeThrough(242, last); });
}

} // namespace
