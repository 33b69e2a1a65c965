// Character 15's spells 301 to 312 and 319: their numbers by the acting character, the marks, charges and area
// rules they run at the cast and the impact, and their timelines (impact, end, sounds, shakes, hit stops) with
// their animations running on, defined, long after the end.
#include "tests/spells/FirstFrameFiles.h"
#include "tests/spells/SpellGroupTest.h"
#include "tests/spells/StandInImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using spelltest::Entry;
using spelltest::ExpectEffects;
using spelltest::RunFrames;

constexpr int kCharacter = 15;
constexpr int kIds[] = {301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 319};

constexpr const char* kSounds[] = {
    "slash002_1.mp3", "slash002.mp3",     "wind010.mp3",    "ss001_1.ogg",   "charge002.mp3",    "curse001.mp3.mp3",
    "light003.mp3",   "bomb001_1.ogg",    "impact005.mp3",  "flare001.mp3",  "debuff001.mp3",    "magic009_2.mp3",
    "buff004.ogg",    "magic006.mp3",     "thunder008.mp3", "hl002.ogg",     "shout002_1.mp3",   "fire003.mp3",
    "magic007_1.ogg", "light006_1.mp3",   "water004.mp3",   "fire005.mp3",   "diffusion001.mp3", "ice002_3.mp3",
    "thunder001.ogg", "thunder001_1.ogg", "thunder003.mp3", "thunder002.ogg"};

class Character15SpellTest : public spelltest::SpellGroupTest {
protected:
    Character15SpellTest() : SpellGroupTest("character15_spells", kSounds) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Member(0, kCharacter);
        Enemy(12);
        Act(0, kCharacter, 12);
    }
    // Character 15 knows exactly these skills.
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(kCharacter, skills); }
};

std::vector<int> Flags(const CSpell& s) {
    return std::vector<int>(std::begin(s.elementFlags), std::end(s.elementFlags));
}

// ---- Constructors (rows: action value 4000 + id, cast-turn multiple 0)

TEST_F(Character15SpellTest, ConstructorsTakeTheRowThenTheCastersSkills) {
    struct Case {
        int id;
        std::vector<int> skills;
        int cutIn, actionValue, castTurnMultiple;
        std::vector<Entry> effects; // every other entry stays empty
    };
    const std::vector<Entry> weaken = {{40, -20, 0, 77}, {41, -20, 0, 77},   {42, -20, 0, 77},
                                       {43, -20, 0, 77}, {89, 20, 1, 10000}, {90, -20, 1, 10000}};
    const Case cases[] = {
        {301, {}, CUTIN_SHORT, 4301, 0, {}},
        {301, {2835}, CUTIN_SHORT, 4801, 0, {}},
        {302, {2835, 2814}, CUTIN_MEDIUM, 4802, 0, {}},
        {303, {2835}, CUTIN_MEDIUM, 4303, 0, {}},
        {304, {}, CUTIN_SHORT, 4304, 0, {{337, 1, 0, 10000}}},
        {305, {}, CUTIN_SHORT, 4305, 0, {{338, 1, 0, 10000}}},
        {306, {}, CUTIN_SHORT, 4306, 0, {{339, 3, 0, 10000}}},
        {307, {}, CUTIN_SHORT, 4307, 0, {{340, 1, 0, 10000}}},
        {308, {2805}, CUTIN_SHORT, 4308, 0, {{341, 1, 0, 10000}}},
        {309, {}, CUTIN_SHORT, 4309, 0, {{342, 1, 0, 10000}}},
        {310, {}, CUTIN_SHORT, 4310, 0, {{343, 1, 0, 10000}}},
        {311, {2803}, CUTIN_MEDIUM, 4311, 0, weaken},
        {312, {}, CUTIN_MEDIUM, 4312, 0, {{345, 1, 0, 10000}}},
        {312, {2814}, CUTIN_MEDIUM, 4312, 4, {{345, 1, 0, 10000}}},
        {312, {2815}, CUTIN_MEDIUM, 4312, 3, {{345, 1, 0, 10000}}},
        {312, {2814, 2815}, CUTIN_MEDIUM, 4312, 3, {{345, 1, 0, 10000}}},
        {319, {2803}, CUTIN_MEDIUM, 4319, 0, {}},
    };
    // Character 15 in battle, in the menu's skill screen (no actor slot), and an enemy actor (no skills count).
    for (int setting : {0, 1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "setting " << setting << " spell " << c.id << " skills " << c.skills.size());
            Teach(c.skills);
            if (setting == 0) Act(0, kCharacter, 12);
            if (setting == 1) Act(-1, kCharacter, 0);
            if (setting == 2) Act(12, 101, 0);
            const CSpell& s = Make(c.id);
            EXPECT_EQ(SpellClassOf(c.id), c.id);
            EXPECT_EQ(s.spellId, c.id);
            EXPECT_EQ(s.cutInLevel, c.cutIn);
            EXPECT_EQ(s.actionValue, setting == 2 ? 4000 + c.id : c.actionValue);
            EXPECT_EQ(s.castTurnMultiple, setting == 2 ? 0 : c.castTurnMultiple);
            ExpectEffects(s, c.effects);
        }
    }
}

// ---- The element rule of 301 and 302, and the charge bonus of 301

TEST_F(Character15SpellTest, MarksOnTheFieldLendElementsAndMoveCharges) {
    struct Mark {
        int slot, buff;
    };
    struct Case {
        const char* what;
        int id;
        std::vector<int> skills;
        std::vector<Mark> marks;
        int64_t charges;
        int ratioRaise;
        std::vector<int> flags; // the eight element flags afterwards (the row's attribute gives flag 0 for 301, 1..)
        int64_t chargesAfter;
        std::vector<std::u16string> popups;
    };
    constexpr int kToTheTop = INT_MAX; // ratioRaise: the ratio ends at the int maximum
    constexpr int64_t kPastInt = int64_t{1} << 32;
    const std::vector<int> newGame = {2826, 2829, 2830, 2832, 2833};
    // Row 301's attribute 1 sets flag 0; row 302's attribute 2 sets flag 1.
    const Case cases[] = {
        {"the new game",
         301,
         newGame,
         {{13, 339}, {1, 340}},
         4,
         20,
         {1, 1, 1, 0, 0, 0, 0, 0},
         7,
         {u"S2832 L99", u"S2833 L99"}},
        {"no mark anywhere", 301, newGame, {}, 4, 20, {1, 0, 0, 0, 0, 0, 0, 0}, 4, {u"S2832 L99"}},
        {"no charges, no bonus", 301, newGame, {{12, 337}}, 0, 0, {1, 0, 0, 1, 0, 0, 0, 0}, 2, {u"S2833 L99"}},
        {"one mark on two enemies counts once",
         301,
         {2833},
         {{12, 342}, {13, 342}},
         4,
         0,
         {1, 0, 0, 0, 0, 0, 0, 0},
         6,
         {u"S2833 L99"}},
        {"a mark in the reserve counts for nothing",
         301,
         {2833, 2832},
         {{5, 338}},
         1,
         5,
         {1, 0, 0, 0, 0, 0, 0, 0},
         1,
         {u"S2832 L99"}},
        {"with skill 2834 no extra charge",
         301,
         {2833, 2834},
         {{2, 343}, {12, 341}},
         0,
         0,
         {1, 0, 0, 0, 0, 1, 1, 0},
         2,
         {u"S2833 L99"}},
        {"without skill 2833 nothing", 301, {2832}, {{12, 337}}, 3, 15, {1, 0, 0, 0, 0, 0, 0, 0}, 3, {u"S2832 L99"}},
        // The charges are read whole: past the 32-bit range they count though their low 32 bits are 0.
        {"charges past the 32-bit range",
         301,
         {2832},
         {},
         kPastInt,
         kToTheTop,
         {1, 0, 0, 0, 0, 0, 0, 0},
         kPastInt,
         {u"S2832 L99"}},
        {"302 spends three kinds plus one",
         302,
         {2833},
         {{12, 337}, {13, 341}, {1, 338}},
         9,
         0,
         {0, 1, 0, 1, 1, 0, 1, 0},
         5,
         {u"S2833 L99"}},
        {"302 with skill 2834",
         302,
         {2833, 2834},
         {{12, 337}, {13, 341}, {1, 338}},
         9,
         0,
         {0, 1, 0, 1, 1, 0, 1, 0},
         6,
         {u"S2833 L99"}},
    };
    NameThings({2832, 2833}, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
            battle->units[slot].reset();
        Member(0, kCharacter);
        Member(1, 3);
        Member(2, 4);
        Member(5, 5);
        Enemy(12);
        Enemy(13);
        for (const Mark& m : c.marks)
            SetBuff(m.slot, m.buff, m.buff == 339 ? 3 : 1);
        SetBuff(0, 344, c.charges);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
        Act(0, kCharacter, 12);
        CSpell& s = Make(c.id);
        const int ratio = s.damageRatio;
        s.OnCast();
        EXPECT_EQ(c.ratioRaise == kToTheTop ? s.damageRatio : s.damageRatio - ratio, c.ratioRaise);
        EXPECT_EQ(Flags(s), c.flags);
        EXPECT_EQ(Buff(0, 344).value, c.chargesAfter);
        EXPECT_EQ(Popups(), c.popups);
    }
}

// ---- Charges spent at the impact, marks widened by the area state, the magic mark's value

TEST_F(Character15SpellTest, ImpactsSpendChargesThroughTheBuffRules) {
    struct Case {
        int id;
        int charges, after;
    };
    const Case cases[] = {{301, 5, 5}, {302, 5, 2}, {303, 9, 1}, {303, 5, 0}, {304, 5, 5},
                          {310, 5, 3}, {311, 5, 5}, {312, 3, 0}, {319, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SetBuff(0, 344, c.charges);
        Make(c.id).OnImpact();
        EXPECT_EQ(Buff(0, 344).value, c.after);
    }
    // An actor gone from its slot spends nothing.
    battle->actorSlot = 3;
    Make(302).OnImpact();
    EXPECT_EQ(Buff(0, 344).value, 5);
}

TEST_F(Character15SpellTest, TheAreaStateWidensTheMarkSpells) {
    const std::map<int, int> area = {{304, 30}, {305, 130}, {306, 30}, {307, 130}, {308, 30}, {309, 30}, {310, 130}};
    for (int areaState : {0, 1}) {
        SetBuff(0, 345, areaState);
        for (int id : kIds) {
            SCOPED_TRACE(testing::Message() << "spell " << id << " area " << areaState);
            CSpell& s = Make(id);
            const int rowRange = s.range;
            s.OnCast();
            EXPECT_EQ(s.range, areaState && area.count(id) ? area.at(id) : rowRange);
        }
    }
}

TEST_F(Character15SpellTest, Spell308MarksWithHalfTheCastersMagic) {
    struct Case {
        int mag;
        std::vector<int> skills;
        int actor; // slot; 12 is an enemy
        int amount;
    };
    const Case cases[] = {{301, {}, 0, 150}, {301, {2805}, 0, 200}, {1, {2805}, 0, 0}, {301, {2805}, 12, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mag << " actor " << c.actor);
        Teach(c.skills);
        battle->units[c.actor]->stats[STAT_MAG] = c.mag;
        ASSERT_EQ(battle->GetStat(c.actor, STAT_MAG, 1, 1, 1), c.mag);
        Act(c.actor, c.actor == 0 ? kCharacter : 101, 13);
        CSpell& s = Make(308);
        s.OnCast();
        EXPECT_EQ(s.effects[341].amount, c.amount);
        EXPECT_EQ(s.effects[341].chance, 10000);
    }
}

// ---- 311 hits only marked units; 319 may renew the countdown mark

TEST_F(Character15SpellTest, Spell311TurnsUnmarkedTargetsIntoMisses) {
    Enemy(13);
    Enemy(14);
    Enemy(15);
    SetBuff(12, 341, 150);
    SetBuff(13, 338, 1); // an ally mark does not count
    SetBuff(14, 339, 2);
    const int before[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 100, 100, -1};
    std::copy(std::begin(before), std::end(before), battle->targetFlags);
    battle->pendingDamage[13] = 77;
    Make(311).OnImpact();
    const std::vector<int> after(std::begin(battle->targetFlags), std::end(battle->targetFlags));
    EXPECT_EQ(after, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, -1, 100, -1, -1}));
    EXPECT_EQ(battle->pendingDamage[13], 77);

    // A mark is told by its whole value: half of a MAG past the 32-bit range is still a mark.
    Enemy(16);
    SetBuff(16, 341, int64_t{1} << 32);
    battle->targetFlags[16] = 100;
    Make(311).OnImpact();
    EXPECT_EQ(battle->targetFlags[16], 100);
}

TEST_F(Character15SpellTest, Spell319RenewsTheCountdownByChance) {
    struct Case {
        std::vector<int> skills;
        int actor;
        int roll;
        int amount;
    };
    const Case cases[] = {{{2803}, 0, 39, 3}, {{2803}, 0, 40, 0}, {{}, 0, 0, 0}, {{2803}, 12, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "roll " << c.roll << " actor " << c.actor);
        Teach(c.skills);
        Act(c.actor, c.actor == 0 ? kCharacter : 101, c.actor);
        CSpell& s = Make(319);
        SeedWhere({99}, [&](const std::vector<int>& d) { return d[0] == c.roll; });
        s.OnCast();
        EXPECT_EQ(s.effects[339].amount, c.amount);
        EXPECT_EQ(s.effects[339].chance, c.amount ? 10000 : 0);
    }
}

// ---- Timelines

struct Timeline {
    int id, hit, end;
    std::map<int, std::vector<int>> sounds; // frame -> slots played
    struct Stop {
        int first, last, ms;
    };
    std::vector<Stop> stops;
    std::function<int(int)> shake; // the request written on a frame, -1 when left alone
};

std::vector<Timeline> Timelines() {
    auto mark = [](int id) { return Timeline{id, 16, 48, {{1, {0}}, {20, {1}}}, {}, [](int) { return -1; }}; };
    std::map<int, std::vector<int>> sounds302 = {{1, {2}}, {40, {1, 4}}};
    for (int f = 3; f <= 39; f += 6)
        sounds302[f].push_back(3);
    for (int f = 6; f <= 42; f += 6)
        sounds302[f].insert(sounds302[f].begin(), 0);
    return {
        {301,
         32,
         60,
         {{1, {2}}, {6, {3}}, {12, {0, 3}}, {18, {0}}, {24, {3}}, {32, {1}}},
         {{35, 38, 50}},
         [](int f) {
             return f >= 12 && f <= 17   ? 20
                    : f >= 18 && f <= 27 ? 2 * (28 - f)
                    : f >= 32 && f <= 51 ? 2 * (52 - f)
                                         : -1;
         }},
        {302,
         40,
         80,
         sounds302,
         {{40, 45, 50}},
         [](int f) { return f >= 4 && f <= 43    ? 48
                            : f >= 44 && f <= 59 ? 2 * (60 - f)
                                                 : -1; }},
        {303,
         50,
         92,
         {{1, {1, 2, 3}}, {50, {11, 12}}, {60, {13}}},
         {{40, 44, 35}, {54, 58, 50}},
         [](int f) { return f >= 20 && f <= 49   ? (f - 20) / 2
                            : f >= 50 && f <= 79 ? (80 - f) * 3 / 2
                                                 : -1; }},
        mark(304),
        mark(305),
        mark(306),
        mark(307),
        mark(308),
        mark(309),
        mark(310),
        {311,
         30,
         72,
         {{1, {1, 2, 3, 4}}, {30, {11, 12, 13}}, {38, {21, 22}}},
         {{22, 27, 18}, {34, 37, 67}},
         [](int f) { return f >= 30 && f <= 59   ? 40
                            : f >= 60 && f <= 79 ? (80 - f) / 2
                                                 : -1; }},
        {312, 16, 60, {{1, {1}}, {20, {2}}}, {{22, 24, 35}}, [](int f) { return f >= 20 && f <= 34 ? 35 - f : 0; }},
        {319,
         30,
         70,
         {{1, {1, 2, 3}}, {30, {11, 12, 13}}},
         {{20, 24, 35}, {34, 37, 67}},
         [](int f) {
             return f <= 26 ? (f - 1) / 2 : f <= 46 ? 60 : f <= 66 ? 67 - f : -1;
         }},
    };
}

TEST_F(Character15SpellTest, ImpactEndSoundsShakesAndHitStopsByFrame) {
    for (const Timeline& t : Timelines()) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        system->shakeRequest = -1;
        const spelltest::FrameLog log = RunFrames(s, t.hit, t.end, t.end + 20, [&](int f) {
            EXPECT_EQ(system->shakeRequest, t.shake(f)) << "frame " << f;
            system->shakeRequest = -1;
        });
        EXPECT_EQ(log.sounds, t.sounds);
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (const Timeline::Stop& stop : t.stops)
            for (int f = stop.first; f <= stop.last; ++f)
                stops[f] = {1, stop.ms};
        EXPECT_EQ(log.waits, stops);
    }
}

// ---- Long after the end: the battle calls on until the player closes the action

TEST_F(Character15SpellTest, FarPastTheEndOnlyLastingRecordsStay) {
    system->skipHitStop = 1;
    plat::SeedRand(1);
    // Kinds that are never freed: 301/302's cards and slashes, the mark spells' balls, 311's orbiters.
    const std::map<int, std::vector<std::pair<int, int>>> kept = {{301, {{0, 3}, {100, 3}}}, {302, {{0, 9}, {100, 9}}},
                                                                  {304, {{100, 30}}},        {305, {{100, 30}}},
                                                                  {306, {{100, 30}}},        {307, {{100, 30}}},
                                                                  {308, {{100, 30}}},        {309, {{100, 30}}},
                                                                  {310, {{100, 30}}},        {311, {{0, 7}}}};
    for (int id : kIds) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        for (int f = 1; f <= 3000; ++f)
            ASSERT_EQ(s.Animate(f) == ANIMATE_DONE, f >= s.endFrame) << "frame " << f;
        for (int f : {100000, INT_MAX - 1, INT_MAX})
            EXPECT_EQ(s.Animate(f), ANIMATE_DONE);
        int blend = 0, param = 0;
        plat::GetDrawBlendMode(&blend, &param);
        EXPECT_EQ(blend, plat::kBlendNone);
        EXPECT_EQ(param, 255);
        int keptCount = 0;
        if (kept.count(id))
            for (const auto& [first, count] : kept.at(id)) {
                EXPECT_EQ(Live(s, first, first + 100), count) << "from " << first;
                keptCount += count;
            }
        EXPECT_EQ(Live(s, 0, 10000), keptCount);
    }
}

// ---- A few marks of the animations

TEST_F(Character15SpellTest, CardsStrikeOnTheirFramesAndTheLastLandsOnTheTarget) {
    system->skipHitStop = 1;
    struct Case {
        int id;
        std::vector<int> cardFrames;
        int size; // of the last card
    };
    const Case cases[] = {{301, {6, 10, 24}, 3200}, {302, {4, 8, 12, 16, 20, 24, 28, 32, 36}, 1600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        for (int f = 1; f <= 44; ++f) {
            s.Animate(f);
            const auto cards = std::count_if(c.cardFrames.begin(), c.cardFrames.end(), [f](int k) { return k <= f; });
            // A card's slash follows seven frames after it.
            const auto slashes =
                std::count_if(c.cardFrames.begin(), c.cardFrames.end(), [f](int k) { return k + 7 <= f; });
            ASSERT_EQ(Live(s, 0, 100), cards) << "frame " << f;
            ASSERT_EQ(Live(s, 100, 200), slashes) << "frame " << f;
        }
        const int last = static_cast<int>(c.cardFrames.size()) - 1;
        EXPECT_EQ(s.particles.Peek(last * SPELL_PARTICLE_INTS + 5), c.size);
        if (c.id == 301) {
            EXPECT_EQ(s.particles.Peek(last * SPELL_PARTICLE_INTS + 1), s.TargetCenterX() * 100);
            EXPECT_EQ(s.particles.Peek(last * SPELL_PARTICLE_INTS + 2), s.TargetCenterY() * 100);
        }
    }
}

// The layers of 301's cards by age, on a stand-in image in each slot: the first card's glows and ring on its spawn
// frame (6) and its approach draws, then its flare from age 10 (frame 15) where the card itself stands at its record's
// point, and the last card's doubled glow on frame 24. Card images from base 10: 10 ring, 11 glow, 12 large glow,
// 16 large ring, 17 the card.
TEST_F(Character15SpellTest, Spell301CardLayersByAge) {
    system->skipHitStop = 1;
    constexpr int A = plat::kBlendAdd, L = plat::kBlendAlpha;
    constexpr double kDeg = 0.01745329;
    struct Case {
        int frame, slot, nth;
        int blend, param;
        double scale, angle;
        bool atRecord; // drawn at the first card's record point
    };
    const Case cases[] = {
        {6, 11, 0, A, 50, 0.32, 0, true},
        {6, 11, 1, A, 50, 0.16, 0, true},
        {6, 10, 0, A, 30, 4.8, 0, true},
        {6, 17, 0, A, 255, 1600.0 / 1400, 48 * kDeg, false},
        {6, 17, 1, L, 255, 1600.0 / 1500, 48 * kDeg, false},
        {10, 10, 0, A, 150, 6 - 1.2 * 5, 0, true},
        {14, 10, 0, A, 255, 6 - 1.2 * 9, 0, true},
        {15, 12, 0, A, 255, 1.0, 0, true},
        {15, 11, 0, A, 255, 0.4, 0, true},
        {15, 16, 0, A, 255, 1.6, 0, true},
        {15, 17, 0, A, 255, 1.6, 120 * kDeg, true},
        {19, 12, 0, A, 240, 1.0, 0, true},
        {24, 11, 2, A, 50, 0.64, 0, false},
        {24, 11, 3, A, 50, 0.32, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << " slot " << c.slot << " draw " << c.nth);
        CSpell& s = MakeThrough(301, c.frame - 1);
        spelltest::StandInImage image(s, c.slot);
        const std::vector<plat::DrawLogEntry> draws = image.Draws(c.frame);
        ASSERT_GT(draws.size(), static_cast<size_t>(c.nth));
        const plat::DrawLogEntry& e = draws[static_cast<size_t>(c.nth)];
        ASSERT_EQ(e.op, "DrawRotaGraph");
        EXPECT_NEAR(e.reals[0], c.scale, 1e-9);
        EXPECT_NEAR(e.reals[1], c.angle, 1e-9);
        EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(c.blend, c.param));
        if (c.atRecord) {
            const std::vector<int> at = {static_cast<int>(s.particles.Peek(1) / 100),
                                         static_cast<int>(s.particles.Peek(2) / 100), 1, 0};
            EXPECT_EQ(e.ints, at);
        }
    }
}

// The six mark spells 304 to 309 share one animation and differ only in their files and in the scale of their own
// mandala (slot 6), base + rate x (frame - 20): the images each loads on frame 1, in slot order, and that mandala on
// frame 30, drawn at the target's centre under the layer's additive 300 - 15 x 10.
TEST_F(Character15SpellTest, MarkSpellsLoadTheirOwnFilesAndScaleTheirOwnMandala) {
    system->skipHitStop = 1;
    struct Case {
        int id;
        const char* mandala; // slot 6
        const char* blur;    // slot 7
        const char* circle;  // slot 8
        const char* halo;    // slot 10
        const char* spark;   // slot 11
        double scale;        // of slot 6 on frame 30
    };
    const Case cases[] = {
        {304, "Mandara_15Jadrine_02", "Blur01_OL", "MagicCircle02_OL", "Blur01_OL", "Spark01_YE", 0.6 + 0.005 * 10},
        {305, "Mandara_15Jadrine_03", "Blur01_PI", "MagicCircle02_CH", "Blur01_PI", "Spark01_PI", 0.6 + 0.005 * 10},
        {306, "Mandara_15Jadrine_04", "Blur01_OR", "MagicCircle02_YE", "Blur01_PU", "Spark01_YE", 0.8 + 0.005 * 10},
        {307, "Mandara_15Jadrine_05", "Blur01_CY", "MagicCircle02_CY", "Blur01_BL", "Spark01_CY", 0.9 + 0.005 * 10},
        {308, "Mandara_15Jadrine_06", "Blur01_BL", "MagicCircle02_PU", "Blur01_PU", "Spark01_BL", 0.9 + 0.005 * 10},
        {309, "Mandara_15Jadrine_07", "Blur01_OR", "MagicCircle02_RE", "Blur01_RE", "Spark01_YE", 0.9 + 0.001 * 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::vector<std::string> loaded =
            spelltest::FailedLoads("Content/img1/Spell/", [&] { MakeThrough(c.id, 1); });
        std::vector<std::string> expected;
        for (const char* name : {"CLine01_PU", "Blur01_PU", "SRing01_PU", "Ball01_PU", "Mandara_15Jadrine_01",
                                 "SRing02_PU", c.mandala, c.blur, c.circle, c.halo, c.spark, "Spark02_WH"})
            expected.push_back(std::string("Content/img1/Spell/") + name + ".png");
        EXPECT_EQ(loaded, expected);

        CSpell& s = MakeThrough(c.id, 29);
        spelltest::StandInImage image(s, 6);
        const std::vector<plat::DrawLogEntry> draws = image.Draws(30);
        ASSERT_EQ(draws.size(), 1u);
        const plat::DrawLogEntry& e = draws[0];
        ASSERT_EQ(e.op, "DrawRotaGraph");
        EXPECT_NEAR(e.reals[0], c.scale, 1e-9);
        EXPECT_NEAR(e.reals[1], 0.0, 1e-9);
        EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(int{plat::kBlendAdd}, 150));
        const std::vector<int> at = {s.TargetCenterX(), s.TargetCenterY(), 1, 0};
        EXPECT_EQ(e.ints, at);
    }
}

// The images 310, 311, 312 and 319 load on frame 1, in the order of their lists: a row that names several slots of
// one file loads them in its place, in the row's order (312's slots 51, 60 and 70 before 61 and 71).
TEST_F(Character15SpellTest, AnimationsLoadTheirImagesInListedOrder) {
    struct Case {
        int id;
        std::vector<spelltest::ImageFile> images;
    };
    const Case cases[] = {
        {310,
         {{0, "CLine01_PU"},
          {1, "Blur01_PU"},
          {2, "SRing01_PU"},
          {3, "Ball01_PU"},
          {4, "Mandara_15Jadrine_01"},
          {5, "SRing02_PU"},
          {6, "Mandara_15Jadrine_08"},
          {7, "Blur01_YE"},
          {8, "MagicCircle02_CY"},
          {10, "Blur01_CY"},
          {11, "Spark01_YE"},
          {12, "Spark02_WH"}}},
        {311,
         {{0, "Blur01_PU"},
          {1, "Spark01_PU"},
          {2, "Spark02_WH"},
          {3, "Mandara_15Jadrine_01"},
          {4, "MagicCircle02_PU"},
          {5, "CLine01_PU"},
          {10, "Mandara_15Jadrine_02"},
          {11, "Blur01_OL"},
          {12, "Mandara_15Jadrine_03"},
          {13, "Blur01_PI"},
          {14, "Mandara_15Jadrine_04"},
          {15, "Blur01_YE"},
          {16, "Mandara_15Jadrine_05"},
          {17, "Blur01_BL"},
          {18, "Mandara_15Jadrine_06"},
          {19, "Blur01_PU"},
          {20, "Mandara_15Jadrine_07"},
          {21, "Blur01_RE"},
          {22, "Mandara_15Jadrine_08"},
          {23, "Blur01_CY"},
          {30, "Ball01_NA"},
          {31, "Ball01_PU"},
          {32, "CLine01_PU"},
          {33, "Fog01C_PU"},
          {40, "SRing01B_PU"},
          {41, "SRing04_WH"},
          {50, "Blur01_PI"},
          {51, "Ball02_PI"},
          {52, "Blur01_PU"}}},
        {312,
         {{1, "Wave01B_PU"},
          {2, "Blur01_PU"},
          {3, "Ball02_PU"},
          {10, "Blur01_PU"},
          {11, "Spark01_BL"},
          {12, "Spark02_WH"},
          {20, "Blur01_PU"},
          {21, "SRing01_PI"},
          {30, "YinyangCircle01_PU"},
          {40, "Ring01_CPU"},
          {50, "Mandara_15Jadrine_01"},
          {51, "Blur01_PU"},
          {60, "Blur01_PU"},
          {70, "Blur01_PU"},
          {61, "Ball01_PU"},
          {71, "CLight01_PI"}}},
        {319,
         {{2, "Blur01_BL"},
          {3, "Spark01_PU"},
          {4, "Spark02_WH"},
          {5, "CLine02_PU"},
          {6, "CLine02_YE"},
          {10, "Blur01_YE"},
          {11, "Ball02_PU"},
          {12, "Blur01_YE"},
          {30, "Wave02_YE"},
          {31, "Wave01B_PU"},
          {40, "SRing02Big_PU"},
          {41, "YinyangCircle01_YE"},
          {42, "Blur01_PU"},
          {50, "LightningBlur01_PU"},
          {51, "Lightning01A_YE"},
          {52, "Lightning01B_YE"},
          {53, "Lightning01C_YE"},
          {54, "Lightning01D_YE"},
          {60, "Mandara_15Jadrine_04"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(spelltest::ImagesOfFrame1(Make(c.id)), spelltest::ImageLines(c.images));
    }
}

// Records after their first step. 301's first slash (record 100, from the card of frame 6 on frame 13) starts at the
// card's distance as its speed (slowing to 80 %, the percent itself falling by 1), the card's size as its width and
// half as its height (97 % and 90 %, those falling by 3 and 1), its core line at alpha 1 rising by 35. 302's first
// ray (record 1000, frame 4) is centred on the screen and narrows to 72 % less 2. 311's first ray (record 200, frame
// 28) draws the glow of image 32; 312's first spiral emitter (record 10, frame 20) only fades; 319's first falling
// bolt (record 600, frame 4) starts 108 px above the screen, 2.5 wide, at alpha 400 fading by 40.
TEST_F(Character15SpellTest, SlashAndRayRecordsAfterTheirFirstStep) {
    system->skipHitStop = 1;
    struct Case {
        const char* what;
        int id, frames, record, field;
        int64_t lo, hi;
    };
    const Case cases[] = {
        {"slash age", 301, 13, 100, 0, 2, 2},
        {"slash speed", 301, 13, 100, 3, 28800, 28800},
        {"slash speed percent", 301, 13, 100, 4, 79, 79},
        {"slash direction percent", 301, 13, 100, 6, 100, 100},
        {"slash width", 301, 13, 100, 7, 1552, 1552},
        {"slash height", 301, 13, 100, 8, 720, 720},
        {"slash width percent", 301, 13, 100, 9, 94, 94},
        {"slash height percent", 301, 13, 100, 10, 89, 89},
        {"slash line alpha", 301, 13, 100, 11, 36, 36},
        {"slash image base", 301, 13, 100, 18, 10, 10},
        {"ray age", 302, 4, 1000, 0, 2, 2},
        {"ray centre x", 302, 4, 1000, 1, 96000, 96000},
        {"ray centre y", 302, 4, 1000, 2, 54000, 54000},
        {"ray radius", 302, 4, 1000, 3, 40000, 80000},
        {"ray width", 302, 4, 1000, 6, 574, 1438},
        {"ray width percent", 302, 4, 1000, 7, 72, 72},
        {"ray length", 302, 4, 1000, 8, 24000, 24000},
        {"311 ray glow switch", 311, 28, 200, 10, 1, 1},
        {"311 ray image", 311, 28, 200, 11, 32, 32},
        {"312 emitter alpha step", 312, 20, 10, 13, 15, 30},
        {"312 emitter fading", 312, 20, 10, 14, 1, 1},
        {"319 falling bolt y", 319, 4, 600, 2, -10800, -10800},
        {"319 falling bolt width", 319, 4, 600, 4, 2500, 2500},
        {"319 falling bolt alpha", 319, 4, 600, 8, 360, 360},
        {"319 falling bolt alpha step", 319, 4, 600, 9, -40, -40},
        {"319 falling bolt glow image", 319, 4, 600, 18, 50, 50},
        {"319 falling bolt image", 319, 4, 600, 19, 51, 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = MakeThrough(c.id, c.frames);
        const int64_t v = s.particles.Peek(c.record * SPELL_PARTICLE_INTS + c.field);
        EXPECT_GE(v, c.lo);
        EXPECT_LE(v, c.hi);
    }
    // 312's first spiral emitter (frame 20) starts at alpha 500 and has lost one step of it.
    CSpell& spiral = MakeThrough(312, 20);
    EXPECT_EQ(spiral.particles.Peek(10 * SPELL_PARTICLE_INTS + 12),
              500 - spiral.particles.Peek(10 * SPELL_PARTICLE_INTS + 13));
    // A ray narrows to 72 % less 2 on every step, its length kept.
    CSpell& rays = MakeThrough(302, 4);
    const int64_t width = rays.particles.Peek(1000 * SPELL_PARTICLE_INTS + 6);
    rays.Animate(5);
    EXPECT_EQ(rays.particles.Peek(1000 * SPELL_PARTICLE_INTS + 6), width * 72 / 100 - 2);
    EXPECT_EQ(rays.particles.Peek(1000 * SPELL_PARTICLE_INTS + 8), 24000);
    // The slash keeps its card's line and starts twice the card's distance behind it.
    CSpell& s = MakeThrough(301, 12);
    const int64_t cardX = s.particles.Peek(1), cardY = s.particles.Peek(2);
    const int64_t direction = s.particles.Peek(3);
    s.Animate(13);
    const double d = static_cast<double>(direction) * 0.0001745329, back = (direction + 18000) * 0.0001745329;
    const auto trunc = [](double v) { return static_cast<int64_t>(std::trunc(v)); };
    EXPECT_EQ(s.particles.Peek(100 * SPELL_PARTICLE_INTS + 5), direction);
    EXPECT_EQ(s.particles.Peek(100 * SPELL_PARTICLE_INTS + 1),
              cardX + trunc(72000 * std::cos(back)) + trunc(36000 * std::cos(d)));
    EXPECT_EQ(s.particles.Peek(100 * SPELL_PARTICLE_INTS + 2),
              cardY + trunc(72000 * std::sin(back)) + trunc(36000 * std::sin(d)));
}

TEST_F(Character15SpellTest, RecordsFillAndFreeAsPlanned) {
    system->skipHitStop = 1;
    struct Case {
        const char* what;
        int id, first, end;
        std::map<int, int> live; // frame -> live records of [first, end) after it
    };
    const Case cases[] = {
        // Six streaks a frame on frames 1 to 11, each drawn on 19 frames.
        {"mark streaks", 307, 0, 100, {{1, 6}, {11, 66}, {18, 66}, {19, 60}, {29, 0}}},
        {"mark balls", 309, 100, 500, {{19, 0}, {20, 30}, {200, 30}}},
        // 302's rays: one on each even frame 4 to 38, each lasting 12 to 15 steps as its width shrinks.
        {"302 rays", 302, 1000, 1100, {{3, 0}, {4, 1}, {5, 1}, {14, 6}, {52, 0}}},
        // Fog: frame / 4 + 1 puffs a frame, each drawn on 19 frames.
        {"303 fog", 303, 600, 1000, {{3, 3}, {7, 11}, {18, 54}, {19, 58}}},
        {"303 orbs", 303, 10, 500, {{49, 0}, {50, 10}}},
        {"311 orbiters", 311, 0, 10, {{1, 7}, {400, 7}}},
        {"319 orbits", 319, 0, 10, {{1, 3}, {43, 3}, {44, 0}}},
        {"319 falling bolts", 319, 600, 800, {{3, 0}, {4, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = Make(c.id);
        const int last = c.live.rbegin()->first;
        for (int f = 1; f <= last; ++f) {
            s.Animate(f);
            if (c.live.count(f)) {
                EXPECT_EQ(Live(s, c.first, c.end), c.live.at(f)) << "frame " << f;
            }
        }
    }
    // The seven orbiters of 311 start 51.43 degrees apart and turn 32 degrees on their first frame.
    CSpell& s = Make(311);
    s.Animate(1);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(s.particles.Peek(k * SPELL_PARTICLE_INTS + 6), k * 5143 + 3200) << k;
}

} // namespace
