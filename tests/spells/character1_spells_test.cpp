// Character 1's spells 21 to 25: their numbers by the acting character, their timelines (impact, end, sounds, hit
// stops; also those of 27 and 28) and their animations running on, defined, long after the end while the battle
// waits for a button; the falling card's random scales and the drifting lights of 27 and 28 by spell; and the
// order of the draws of spell 39's light lines.
#include "spells/SpellRegistry.h"
#include "tests/battle/RulesFixture.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellFixture.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A silent second of 8 kHz mono WAV: long enough to be still playing when a test asks right after a frame.
std::string SilentWav() {
    auto le = [](uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i)
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return s;
    };
    const std::string samples(16000, '\0');
    return "RIFF" + le(36 + 16000, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(16000, 4) +
           le(2, 2) + le(16, 2) + "data" + le(16000, 4) + samples;
}

// The spells' files, as stand-ins: every image one pixel, every sound silent.
constexpr const char* kImages[] = {
    "Blur01_RE",          "Blur01_OR",        "Blur01_YE",        "Blur01_BL",          "Blur01_CY",
    "Blur01_GR",          "Blur01_PH",        "Spark01_YE",       "Spark01_CY",         "Spark01_OL",
    "Spark01_OR",         "Spark01_RE",       "Spark02_WH",       "CLine01_OR",         "CLine01_RE",
    "CLine01_YE",         "CLine02_RE",       "CLine02_YE",       "CLine02_OR",         "Yinyang04_RE",
    "Yinyang01_BL",       "Yinyang01_CY",     "Yinyang01_OR",     "YinyangCircle01_BL", "YinyangCircle01_GR",
    "YinyangCircle01_RE", "MagicCircle02_OR", "MagicCircle03_OR", "Fog01C_OR",          "Card02_BL",
    "Card02_CY",          "Card02_RE",        "CLight01_BL",      "CLight01_GR",        "CLight01_RE",
    "SRing02_PH",         "SRing02_CY",       "SRing02_OR",       "Line02_BL",          "Line02_CY",
    "Line02_OR"};
constexpr const char* kSounds[] = {"00021_0", "00021_1", "00021_2", "00002",   "ss001", "ss002", "00022",
                                   "00023",   "00023_1", "00025",   "00026_1", "00027", "00012"};

class Character1SpellTest : public rulestest::RulesTest {
protected:
    Character1SpellTest() : dir_("character1_spells") {}

    void SetUp() override {
        testsupport::WriteBytes("Content/txt1/JP/Spell.tsv", spelltest::FullTableBytes());
        for (const char* name : kImages)
            testsupport::WriteBytes(std::string("Content/img1/Spell/") + name + ".png", battletest::OnePixelPng());
        for (const char* name : kSounds)
            testsupport::WriteBytes(std::string("Content/se1/Spell/") + name + ".ogg", SilentWav());
        RulesTest::SetUp();
        Unlearn(1);
        system->skipHitStop = 0;
        plat::SetNoRaster(true);
        Member(0, 1);
        Enemy(12);
        Act(0, 1, 12);
    }
    void TearDown() override {
        battle->currentSpell.reset();
        plat::SetNoRaster(false);
    }

    void Act(int slot, int unitId, int target) {
        battle->actorSlot = slot;
        battle->actorUnitId = unitId;
        battle->targetSlot = target;
    }
    CSpell& Make(int spellId) {
        battle->CreateSpell(spellId, 1, battle);
        return *battle->currentSpell;
    }

    testsupport::ScopedWorkDir dir_;
};

// ---- Numbers of the constructors (rows: action value 4000 + id, damage ratio 100 + id % 10, spell CT id % 3,
// power 100 % ATK, defence 50 % DEF)

struct Entry {
    int buffId, amount, turns, chance;
};

TEST_F(Character1SpellTest, ConstructorsTakeTheRowThenTheActorsSkills) {
    struct Case {
        int id;
        std::vector<int> skills;
        int power0, actionValue, spellCt, damageRatio, drain, defense0;
        std::vector<Entry> effects; // every other entry stays empty
    };
    const std::vector<int> all = {2104, 2105, 2106, 2107, 2108, 2109, 2122, 2127, 2132, 2133, 2134};
    const Case cases[] = {
        {21, {}, 100, 4021, 0, 101, 0, 50, {{15, 8000, 0, 48}}},
        {21, {2105, 2106}, 100, 4021, 0, 101, 0, 50, {{15, 8000, 0, 48}, {11, 4500, 0, 70}}},
        {21, {2104, 2107, 2108, 2109}, 156, 4021 + 1500, 2, 101, 0, 50, {{15, 8000, 0, 48}}},
        {22, {}, 100, 4022, 1, 102, 0, 50, {{41, 24, 0, 10000}, {43, 24, 0, 10000}}},
        {22, {2122}, 100, 4022, 1, 102, 0, 50, {{41, 36, 0, 10000}, {43, 36, 0, 10000}}},
        {23, {}, 100, 4023, 2, 103, 0, 50, {{88, 10, 4, 10000}}},
        {23, {2127}, 100, 4023, 2, 103, 0, 50, {{88, 12, 5, 10000}}},
        {24, {}, 100, 4024, 0, 104, 0, 50, {{88, 10, 4, 10000}, {41, 24, 0, 10000}, {43, 24, 0, 10000}}},
        {24, all, 100, 4024, 0, 104, 0, 50, {{88, 10, 4, 10000}, {41, 24, 0, 10000}, {43, 24, 0, 10000}}},
        {25, {}, 100, 4025, 1, 105, 0, 50, {}},
        {25, {2132, 2133, 2134}, 100, 4025, 1, 135, 8, 15, {}},
        {25, {2134}, 100, 4025, 1, 105, 0, 15, {}},
    };
    for (int actor : {1, 101}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "actor " << actor << " spell " << c.id << " skills " << c.skills.size());
            Unlearn(1);
            for (int skill : c.skills)
                party->characters[1]->AddLearnedSkill(skill);
            // An enemy actor (unit id 101) keeps the row and the unconditional entries, whatever character 1 knows.
            Act(actor == 1 ? 0 : 12, actor, actor == 1 ? 12 : 0);
            const bool adjusted = actor == 1 && !c.skills.empty();
            const Case& expected = adjusted ? c : *std::find_if(std::begin(cases), std::end(cases), [&](const Case& k) {
                return k.id == c.id && k.skills.empty();
            });
            const CSpell& s = Make(c.id);
            EXPECT_EQ(s.spellId, c.id);
            EXPECT_EQ(s.cutInLevel, CUTIN_SHORT);
            EXPECT_EQ(s.power[0], expected.power0);
            EXPECT_EQ(s.power[1], 50);
            EXPECT_EQ(s.actionValue, expected.actionValue);
            EXPECT_EQ(s.spellCt, expected.spellCt);
            EXPECT_EQ(s.damageRatio, expected.damageRatio);
            EXPECT_EQ(s.drainPercent, expected.drain);
            EXPECT_EQ(s.defense[0], expected.defense0);
            std::map<int, Entry> want;
            for (const Entry& e : expected.effects)
                want[e.buffId] = e;
            for (int id = 0; id < SPELL_EFFECT_COUNT; ++id) {
                const SpellEffectEntry& got = s.effects[id];
                const Entry e = want.count(id) ? want[id] : Entry{id, 0, 0, 0};
                EXPECT_EQ((std::vector<int>{got.amount, got.turns, got.chance}),
                          (std::vector<int>{e.amount, e.turns, e.chance}))
                    << "effect " << id;
            }
        }
    }
}

// ---- Timelines

struct Timeline {
    int id, hit, end;
    std::vector<std::pair<int, int>> sounds; // (frame, sound slot), in frame and slot order
    std::vector<int> stopFrames;             // frames of the hit stop
    int stopMs;
};

const Timeline kTimelines[] = {
    {21,
     48,
     76,
     {{1, 2}, {10, 1}, {10, 3}, {16, 0}, {24, 0}, {25, 3}, {32, 0}, {40, 0}, {48, 0}},
     {54, 55, 56, 57, 58},
     67},
    {22, 30, 60, {{1, 0}, {1, 1}}, {32, 33, 34, 35}, 35},
    {23, 30, 60, {{1, 0}, {1, 1}}, {32, 33, 34, 35}, 35},
    {24, 30, 64, {{1, 0}, {1, 2}, {1, 3}, {6, 1}, {15, 2}, {30, 4}}, {32, 33, 34, 35}, 50},
    {25, 16, 60, {{1, 0}, {1, 1}}, {17, 18, 19, 20}, 50},
    // The descending card: at its main frame 28 plays two handles of one sound where 27 plays one.
    {27, 32, 96, {{1, 2}, {30, 0}, {30, 1}, {30, 3}}, {33, 34, 35, 36, 37, 38}, 35},
    {28, 32, 96, {{1, 2}, {30, 0}, {30, 1}, {30, 3}, {30, 4}}, {33, 34, 35, 36, 37, 38}, 35},
};

TEST_F(Character1SpellTest, ImpactEndSoundsAndHitStopsByFrame) {
    for (int skip : {0, 1}) {
        system->skipHitStop = skip;
        for (const Timeline& t : kTimelines) {
            SCOPED_TRACE(testing::Message() << "spell " << t.id << " skip " << skip);
            CSpell& s = Make(t.id);
            std::vector<std::pair<int, int>> played;
            std::map<int, std::pair<int64_t, int64_t>> waits; // frame -> (calls, ms)
            for (int f = 1; f <= t.end + 40; ++f) {
                const plat::Stats before = plat::GetStats();
                const int expected = f >= t.end ? ANIMATE_DONE : f >= t.hit ? ANIMATE_IMPACT : ANIMATE_RUNNING;
                ASSERT_EQ(s.Animate(f), expected) << "frame " << f;
                ASSERT_EQ(s.hitFrame, t.hit);
                ASSERT_EQ(s.endFrame, t.end);
                const plat::Stats after = plat::GetStats();
                if (after.waitCalls != before.waitCalls)
                    waits[f] = {after.waitCalls - before.waitCalls, after.waitMsTotal - before.waitMsTotal};
                for (int slot = 0; slot < 5; ++slot)
                    if (s.sounds[slot] > 0 && plat::IsSoundPlaying(s.sounds[slot]) == 1) {
                        played.emplace_back(f, slot);
                        plat::StopSound(s.sounds[slot]);
                    }
            }
            EXPECT_EQ(played, t.sounds);
            if (skip) {
                EXPECT_TRUE(waits.empty());
                continue;
            }
            // The hit stop waits once on each of its frames. Spell 25's six streak heads also pause 35 ms each,
            // once, on their eighth frame after arriving (the first ones inside the hit stop's frames).
            const int heads = t.id == 25 ? 6 : 0;
            int64_t calls = 0, ms = 0;
            for (const auto& [f, w] : waits) {
                const bool stop = std::find(t.stopFrames.begin(), t.stopFrames.end(), f) != t.stopFrames.end();
                EXPECT_TRUE(stop || heads) << "a wait on frame " << f;
                EXPECT_EQ(w.second, (stop ? t.stopMs : 0) + 35 * (w.first - (stop ? 1 : 0))) << "frame " << f;
                calls += w.first;
                ms += w.second;
            }
            for (int f : t.stopFrames)
                EXPECT_TRUE(waits.count(f)) << "no hit stop on frame " << f;
            EXPECT_EQ(calls, static_cast<int64_t>(t.stopFrames.size()) + heads);
            EXPECT_EQ(ms, static_cast<int64_t>(t.stopFrames.size()) * t.stopMs + 35 * heads);
        }
    }
}

// Spell 26 keeps eight sounds (two handles of one file) and waits differently long in its two hit stops.
TEST_F(Character1SpellTest, Spell26CuesItsSoundsAndTwoHitStops) {
    for (const char* name : {"00026", "00026_2", "00026_3"})
        testsupport::WriteBytes(std::string("Content/se1/Spell/") + name + ".ogg", SilentWav());
    CSpell& s = Make(26);
    std::vector<std::pair<int, int>> played, waits; // (frame, sound slot), (frame, milliseconds)
    for (int f = 1; f <= 140; ++f) {
        const plat::Stats before = plat::GetStats();
        s.Animate(f);
        const plat::Stats after = plat::GetStats();
        if (after.waitCalls != before.waitCalls)
            waits.emplace_back(f, static_cast<int>(after.waitMsTotal - before.waitMsTotal));
        for (int slot = 0; slot < 8; ++slot)
            if (s.sounds[slot] > 0 && plat::IsSoundPlaying(s.sounds[slot]) == 1) {
                played.emplace_back(f, slot);
                plat::StopSound(s.sounds[slot]);
            }
    }
    const std::vector<std::pair<int, int>> cues = {{1, 1},  {1, 5},  {31, 2}, {31, 4}, {31, 6}, {31, 7}, {76, 3},
                                                   {76, 4}, {78, 0}, {84, 0}, {90, 0}, {96, 0}, {102, 0}};
    EXPECT_EQ(played, cues);
    std::vector<std::pair<int, int>> stops;
    for (int f = 35; f <= 39; ++f)
        stops.emplace_back(f, 50);
    for (int f = 78; f <= 82; ++f)
        stops.emplace_back(f, 77);
    EXPECT_EQ(waits, stops);
}

// ---- Long after the end: the battle calls on until the player closes the action

TEST_F(Character1SpellTest, FarPastTheEndOnlyLastingRecordsStay) {
    system->skipHitStop = 1;
    plat::SeedRand(1);
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        bool bandSaturated = false;
        for (int f = 1; f <= 5000; ++f) {
            ASSERT_EQ(s.Animate(f), f >= t.end ? ANIMATE_DONE : f >= t.hit ? ANIMATE_IMPACT : ANIMATE_RUNNING);
            // Spell 25's bands more than double their width every frame: it saturates instead of wrapping.
            if (t.id == 25)
                for (int r = 5000; r < 5100; ++r)
                    if (s.particles.Peek(r * SPELL_PARTICLE_INTS) > 0) {
                        const int width = s.particles.Peek(r * SPELL_PARTICLE_INTS + 4);
                        ASSERT_GT(width, 0);
                        bandSaturated = bandSaturated || width == INT_MAX;
                    }
        }
        for (int f : {100000, INT_MAX - 1, INT_MAX})
            EXPECT_EQ(s.Animate(f), ANIMATE_DONE);
        int blend = 0, param = 0, r = 0, g = 0, b = 0;
        plat::GetDrawBlendMode(&blend, &param);
        plat::GetDrawBright(&r, &g, &b);
        EXPECT_EQ(blend, plat::kBlendNone);
        EXPECT_EQ(param, 255);
        EXPECT_EQ(r + g + b, 3 * 255);
        if (t.id == 25) {
            EXPECT_TRUE(bandSaturated);
        }
        // Nothing is spawned any more, and every particle that frees itself has: only the streak records of
        // spell 21 and the four rune rings of 27 and 28 (never freed) remain.
        int live = 0;
        for (int rec = 0; rec < SPELL_PARTICLE_COUNT; ++rec)
            live += s.particles.Peek(rec * SPELL_PARTICLE_INTS) > 0 ? 1 : 0;
        EXPECT_EQ(live, t.id == 21 ? 9 : t.id == 27 || t.id == 28 ? 4 : 0);
    }
}

// ---- A few marks of the timelines

TEST_F(Character1SpellTest, StreakNineAimsAtTheCentreAndTheCardFlips) {
    CSpell& streaks = Make(21);
    for (int f = 1; f <= 40; ++f)
        streaks.Animate(f);
    EXPECT_EQ(streaks.particles.Peek(9 * SPELL_PARTICLE_INTS + 1), streaks.TargetCenterX() * 100);
    EXPECT_EQ(streaks.particles.Peek(9 * SPELL_PARTICLE_INTS + 2), streaks.TargetCenterY() * 100);
    EXPECT_EQ(streaks.particles.Peek(10 * SPELL_PARTICLE_INTS), 0); // nine streaks, records 1-9

    // Width factor and flip phase after frames 1 to 5.
    for (int id : {22, 23, 24}) {
        CSpell& card = Make(id);
        const int width[] = {-551, 25, 576, -750, 5}, phase[] = {0, 1, 0, 0, 1};
        for (int f = 1; f <= 5; ++f) {
            card.Animate(f);
            EXPECT_EQ(card.particles.Peek(99999), width[f - 1]) << id << " frame " << f;
            EXPECT_EQ(card.particles.Peek(99998), phase[f - 1]) << id << " frame " << f;
        }
        // The burst of frame 30: exactly 30 records of 10 ints in 200..299.
        for (int f = 6; f <= 30; ++f)
            card.Animate(f);
        int burst = 0;
        for (int rec = 200; rec < 300; ++rec)
            burst += card.particles.Peek(rec * 10) > 0 ? 1 : 0;
        EXPECT_EQ(burst, 30) << id;
    }
}

// The card spells' two glow emitters spawn 38 - f particles each per frame (spell 24: 40 - f, both up to frame 39);
// spell 24's six new trails of the frame shed 2 glows each into the same range.
TEST_F(Character1SpellTest, CardGlowEmittersSpawnTheirCountsPerFrame) {
    struct Case {
        int id, frame, glows;
    };
    const Case cases[] = {
        {22, 28, 10 + 10}, {23, 28, 10 + 10}, {22, 36, 2}, {22, 38, 0}, {24, 28, 12 + 12 + 6 * 2}, {24, 39, 1 + 1},
    };
    const auto liveGlows = [](const CSpell& s) {
        int n = 0;
        for (int rec = 8000; rec < 10000; ++rec)
            n += s.particles.Peek(rec * SPELL_PARTICLE_INTS) > 0 ? 1 : 0;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " frame " << c.frame);
        CSpell& s = Make(c.id);
        for (int f = 1; f < c.frame; ++f)
            s.Animate(f);
        // Earlier trails and glows cleared: the live glows after the frame are its own (none dies on its first).
        for (int rec = 7000; rec < 10000; ++rec)
            s.particles[rec * SPELL_PARTICLE_INTS] = 0;
        s.Animate(c.frame);
        EXPECT_EQ(liveGlows(s), c.glows);
    }
}

// Spell 21 draws untinted, whatever colour multiplier an earlier draw left set: its first central layer (frame 2,
// frame 30) and, once the central layers are gone, the streak heads that still draw ahead of the particles (frame 72).
TEST_F(Character1SpellTest, Spell21DrawsUntintedWhateverTintWasLeftSet) {
    system->skipHitStop = 1;
    for (int frame : {2, 30, 72}) {
        SCOPED_TRACE(frame);
        CSpell& s = Make(21);
        s.Animate(1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < frame; ++f)
            s.Animate(f);
        const spelltest::SlotTints t = spelltest::SlotTintsOfFrameUnderLeftTint(s, frame);
        EXPECT_FALSE(t.drawn.empty());
        EXPECT_EQ(t.tinted, std::set<int>{});
    }
}

// Spell 21's nine streaks arrive on frames 18, 21, 26, 30, 35, 39, 44, 49 and 53; each asks for a shake of
// 32 - 4 x (frames since arriving + 1) for eight frames, and where two overlap the later streak (the higher record)
// is the one asked for. No other frame asks for any.
TEST_F(Character1SpellTest, Spell21ShakesAfterEachArrivalTheLatestStreakWinning) {
    system->skipHitStop = 1;
    const int arrivals[] = {18, 21, 26, 30, 35, 39, 44, 49, 53};
    CSpell& s = Make(21);
    for (int f = 1; f <= 80; ++f) {
        int expected = -1;
        for (int a : arrivals)
            if (f >= a && f - a + 1 <= 8) expected = 32 - 4 * (f - a + 1);
        system->shakeRequest = -1;
        s.Animate(f);
        EXPECT_EQ(system->shakeRequest, expected) << "frame " << f;
    }
}

// Spell 21's swirling glows: each an orange halo (image 40) at a fifth of its alpha and half its cores' scale, then
// its two cores (images 41 and 42) at full alpha.
TEST_F(Character1SpellTest, Spell21GlowsDrawTheirHaloAtAFifthAndHalfTheScale) {
    system->skipHitStop = 1;
    CSpell& s = Make(21);
    for (int f = 1; f < 14; ++f)
        s.Animate(f);
    spelltest::StandInEverySlot(s);
    std::vector<spelltest::LayerDraw> glows;
    for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, 14))
        if (d.slot >= 40 && d.slot <= 42) glows.push_back(d);
    ASSERT_FALSE(glows.empty());
    ASSERT_EQ(glows.size() % 3, 0u);
    for (size_t k = 0; k < glows.size(); k += 3) {
        SCOPED_TRACE(k / 3);
        EXPECT_EQ(glows[k].slot, 40);
        EXPECT_EQ(glows[k + 1].slot, 41);
        EXPECT_EQ(glows[k + 2].slot, 42);
        EXPECT_EQ(glows[k].e.blendParam, 255 / 5);
        EXPECT_EQ(glows[k + 1].e.blendParam, 255);
        EXPECT_DOUBLE_EQ(glows[k].e.reals[0] * 2, glows[k + 1].e.reals[0]);
    }
}

// Spell 25's streak heads after their first update (spawned and updated on frames 8 and 12, records 1 and 2): reach
// and length factor cut to 66 %, life down by 40, linger kept, and the pivot above the target's height for the odd
// record, below it for the even one, marching right by 64 pixels a frame.
TEST_F(Character1SpellTest, Spell25HeadsKeepTheirNumbersByRecord) {
    system->skipHitStop = 1;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        plat::SeedRand(seed);
        CSpell& s = Make(25);
        const int64_t ty = int64_t{s.TargetCenterY()} * 100;
        const auto field = [&s](int record, int k) {
            return int64_t{s.particles.Peek(record * SPELL_PARTICLE_INTS + k)};
        };
        struct Head {
            int record, frame;
            int64_t pivotYLow, pivotYHigh;
        };
        const Head heads[] = {{1, 8, ty - 30000, ty + 6000}, {2, 12, ty - 6000, ty + 30000}};
        for (const Head& h : heads) {
            SCOPED_TRACE(h.record);
            for (int f = h.frame == 8 ? 1 : 9; f <= h.frame; ++f)
                s.Animate(f);
            const int r = h.record;
            EXPECT_EQ(field(r, 0), 2);
            EXPECT_GE(field(r, 1), -600);
            EXPECT_LE(field(r, 1), 600);
            EXPECT_EQ(field(r, 2), 0);
            EXPECT_EQ(field(r, 5), 158400);
            EXPECT_EQ(field(r, 6), 66);
            EXPECT_EQ(field(r, 7), 10560);
            EXPECT_EQ(field(r, 8), 600);
            EXPECT_GE(field(r, 9), 6400 * h.frame - 20000);
            EXPECT_LE(field(r, 9), 6400 * h.frame);
            EXPECT_GE(field(r, 10), h.pivotYLow);
            EXPECT_LE(field(r, 10), h.pivotYHigh);
            EXPECT_EQ(std::vector<int64_t>({field(r, 11), field(r, 12), field(r, 13)}),
                      std::vector<int64_t>({560, -40, 300}));
            EXPECT_GE(field(r, 14), 36000);
            EXPECT_LE(field(r, 14), 48000);
            EXPECT_EQ(field(r, 15), 0);
            EXPECT_EQ(field(r, 16), 35);
            const double a = static_cast<double>(field(r, 1)) * 0.0001745329;
            EXPECT_NEAR(field(r, 3), field(r, 9) + std::trunc(field(r, 14) * std::cos(a)), 1);
            EXPECT_NEAR(field(r, 4), field(r, 10) + std::trunc(field(r, 14) * std::sin(a)), 1);
        }
    }
}

// What spell 25 sheds and stretches, each record checked after its first step against the random values it drew:
// a band (frame 3), the first head's afterimage and embers (frame 8), its sparks on its first frame after arriving
// and its short and long rays on its fifth. The stand-in image 0 is one pixel wide.
TEST_F(Character1SpellTest, Spell25RecordsTakeTheirDrawsAndFirstStep) {
    using spelltest::Bounds;
    using spelltest::DrawsOfFirstRun;
    using spelltest::Join;
    using spelltest::Times;
    system->skipHitStop = 1;
    for (const uint32_t seed : {3u, 8u, 21u}) {
        SCOPED_TRACE(seed);
        plat::SeedRand(seed);
        CSpell& s = Make(25);
        const auto field = [&s](int record, int k) {
            return int64_t{s.particles.Peek(record * SPELL_PARTICLE_INTS + k)};
        };
        // Fields 3 to 10 of a record, and its age.
        const auto body = [&field](int record) {
            std::vector<int64_t> v{field(record, 0)};
            for (int k = 3; k <= 10; ++k)
                v.push_back(field(record, k));
            return v;
        };
        std::vector<plat::RandDraw> log;
        int f = 0;
        const auto next = [&] {
            plat::ArmRandLog(100000);
            s.Animate(++f);
            plat::DisarmRandLog();
            log = plat::GetRandLog();
        };
        const auto polar = [](int64_t length, double radians, bool sine) {
            return static_cast<int64_t>(std::trunc(static_cast<double>(length) *
                                                   (sine ? std::sin(radians) : std::cos(radians))));
        };
        const int64_t ty = s.TargetCenterY();

        while (f < 3)
            next();
        {
            SCOPED_TRACE("band");
            const std::vector<int64_t> d = DrawsOfFirstRun(log, {600, 360, 80, 150});
            const int64_t width = d[1] + 120;
            EXPECT_EQ(std::vector<int64_t>({field(5000, 0), field(5000, 1), field(5000, 2), field(5000, 3),
                                            field(5000, 4), field(5000, 5), field(5000, 6)}),
                      std::vector<int64_t>(
                          {2, -10000, (ty + 300 - d[0]) * 100, 0, width + width * 100 / 94, d[2] + 56, d[3] + 100}));
        }

        while (f < 8)
            next();
        const int64_t angle = field(1, 1), cx = field(1, 3), cy = field(1, 4);
        const double minus = static_cast<double>(angle + 18000 - 600) * 0.0001745329;
        const double plus = static_cast<double>(angle + 18000 + 600) * 0.0001745329;
        {
            SCOPED_TRACE("afterimage");
            const int64_t near = 240000, far = 240000 + 100 * 16000 / 1000;
            const int64_t corners[8] = {cx + polar(near, minus, false), cy + polar(near, minus, true),
                                        cx + polar(far, minus, false),  cy + polar(far, minus, true),
                                        cx + polar(far, plus, false),   cy + polar(far, plus, true),
                                        cx + polar(near, plus, false),  cy + polar(near, plus, true)};
            EXPECT_EQ(field(100, 0), 2);
            for (int k = 0; k < 8; ++k)
                EXPECT_NEAR(field(100, 1 + k), corners[k], 1) << "corner value " << k;
            EXPECT_EQ(field(100, 9), 138);
            EXPECT_EQ(field(100, 10), -12);
            EXPECT_EQ(field(101, 0), 0);
        }
        {
            SCOPED_TRACE("ember");
            // R after the frame's shrink: 158400.
            const Bounds ember = {31680, 31680, 100, 12, 3599, 100, 30, 2};
            EXPECT_EQ(spelltest::RunsOf(log, ember), 8);
            const std::vector<int64_t> d = DrawsOfFirstRun(log, ember);
            const int64_t speed = 31680 * d[2] / 100, scale = 15840 * d[5] / 100 + 160;
            const int64_t x = (cx + polar(240000 + 1600, minus, false) + cx + polar(241600, plus, false)) / 2;
            const double heading = static_cast<double>(angle / 10) * 0.001745329;
            EXPECT_NEAR(field(1000, 1), x + 15840 - d[0] + polar(speed, heading, false), 2);
            EXPECT_EQ(body(1000), std::vector<int64_t>({2, speed * 100 / (d[3] + 112), d[3] + 112, angle / 10,
                                                        d[4] + d[6] + 10, scale * 100 / (d[7] + 105) - 10, d[6] + 10,
                                                        d[7] + 105, 0}));
        }

        while (field(1, 15) < 1 && f < 14)
            next();
        ASSERT_EQ(field(1, 15), 1);
        {
            SCOPED_TRACE("spark");
            // After this frame's embers of the first head, 8 a frame from frame 8 on.
            const int record = 1000 + 8 * (f - 7);
            const std::vector<int64_t> d = DrawsOfFirstRun(log, {4000, 4000, 8000, 15, 300, 3599, 5000, 100, 8, 40});
            const int64_t speed = d[2] + 500, direction = angle / 10 + 150 - d[4];
            const double heading = static_cast<double>(direction) * 0.001745329;
            EXPECT_NEAR(field(record, 1), field(1, 9) + 2000 - d[0] + polar(speed, heading, false), 1);
            EXPECT_NEAR(field(record, 2), field(1, 10) + 2000 - d[1] + polar(speed, heading, true), 1);
            EXPECT_EQ(body(record),
                      std::vector<int64_t>({2, speed * 100 / (d[3] + 115), d[3] + 115, direction + 20 - d[9],
                                            d[5] + d[7] + 20, (d[6] + 100) * 100 / (d[8] + 112) - 10, d[7] + 20,
                                            d[8] + 112, 20 - d[9]}));
        }

        while (field(1, 15) < 5 && f < 20)
            next();
        ASSERT_EQ(field(1, 15), 5);
        {
            SCOPED_TRACE("short ray");
            const Bounds group = Join({{40, 4, 3599}, Times(8, {20, 24, 120, 60, 10, 300, 1200, 12})});
            EXPECT_EQ(spelltest::RunsOf(log, group), 10);
            const std::vector<int64_t> d = DrawsOfFirstRun(log, group);
            const int64_t divisor = d[7] + 106;
            EXPECT_EQ(std::vector<int64_t>({field(3000, 1), field(3000, 2)}),
                      std::vector<int64_t>({field(1, 9), field(1, 10)}));
            EXPECT_EQ(body(3000),
                      std::vector<int64_t>({2, (d[3] + d[0] + 110) * 100 + d[9] + 1200,
                                            (d[4] + d[1] + 4) * (d[10] + 76) / 100, (d[5] + 5) * 100 / divisor,
                                            d[6] + d[2] - 30, divisor, d[8] + 250, (d[9] + 1200) * 100 / divisor,
                                            d[10] + 76}));
        }
        {
            SCOPED_TRACE("long ray");
            const Bounds group = Join({{50, 6, 3599}, Times(3, {20, 44, 1500, 60, 20, 300, 2400, 12})});
            EXPECT_EQ(spelltest::RunsOf(log, group), 4);
            const std::vector<int64_t> d = DrawsOfFirstRun(log, group);
            const int64_t heightFactor = 80 - d[7];
            EXPECT_EQ(std::vector<int64_t>({field(4000, 1), field(4000, 2)}),
                      std::vector<int64_t>({field(1, 9), field(1, 10)}));
            EXPECT_EQ(body(4000), std::vector<int64_t>({2, (d[3] + d[0] + 190) * 100 + d[9] + 1200,
                                                        (d[4] + d[1] + 2) * (d[10] + 90) / 100,
                                                        (d[5] + 100) * heightFactor / 100 - 15, d[6] + d[2] - 30,
                                                        heightFactor, d[8] + 270, d[9] + 1200, d[10] + 90}));
        }
    }
}

// Spell 39's light lines list the size's tripling before the length: each of the frame's eight lines draws its x,
// speed, factor, direction and direction step (RandomSigned), the tripling, then the length, never the length first.
TEST_F(Character1SpellTest, LightLinesOf39DrawTheLengthAfterTheTripling) {
    system->skipHitStop = 1;
    CSpell& s = Make(39);
    const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 9);
    EXPECT_EQ(spelltest::RunsOf(log, {900, 31200, 4, 400, 180, 5, 300}), 8);
    EXPECT_EQ(spelltest::RunsOf(log, {900, 31200, 4, 400, 180, 300, 5}), 0);
}

// The falling card's two random scales by spell: on frame 30 one sparkle (x, y, direction, speed, its scale, rotation)
// and the thirty sparks of the burst (direction, speed, its scale, rotation, speed divisor); 22's scales reach 166 and
// 250, 23's and 24's 100 and 150.
TEST_F(Character1SpellTest, CardSparklesAndBurstScaleBySpell) {
    system->skipHitStop = 1;
    const struct { int id, sparkle, burst; } cases[] = {{22, 166, 250}, {23, 100, 150}, {24, 100, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id);
        CSpell& s = Make(c.id);
        const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 30);
        EXPECT_EQ(spelltest::RunsOf(log, {100, 100, 359, 800, c.sparkle, 359}), 1);
        EXPECT_EQ(spelltest::RunsOf(log, {359, 3000, c.burst, 359, 10}), 30);
    }
}

// The descending card's drifting lights by spell: 27 draws each as a light of image 1 at full additive strength;
// 28 as a small card, image 0 (after its glow, image 10), fading in as 15 x age up to 100. A frame draws the lights
// live before it at their age and its ten new ones at age 1; no flake is left by frame 70.
TEST_F(Character1SpellTest, DescentLightsDrawBySpell) {
    system->skipHitStop = 1;
    const struct {
        int id, frame, slot;
        bool fadesIn;
    } cases[] = {{27, 70, 1, false}, {28, 31, 0, true}, {28, 40, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " frame " << c.frame);
        CSpell& s = Make(c.id);
        s.Animate(1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        const auto param = [&](int64_t age) {
            return c.fadesIn ? static_cast<int>(std::min<int64_t>(15 * age, 100)) : 255;
        };
        std::multiset<int> want;
        for (int r = 300; r < 1000; ++r)
            if (const int age = s.particles.Peek(r * SPELL_PARTICLE_INTS); age > 0) want.insert(param(age));
        for (int i = 0; i < 10; ++i)
            want.insert(param(1));
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        s.Animate(c.frame);
        std::multiset<int> got;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.op == "DrawRotaGraph" && e.image == s.images[c.slot]) got.insert(e.blendParam);
        plat::ClearDrawLog();
        plat::EnableDrawLog(false);
        EXPECT_EQ(got, want);
    }
}

} // namespace
