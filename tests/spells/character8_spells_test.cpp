// Character 8's spell classes: their numbers by the acting character's skills, their timelines (impact, end, the
// sounds of frames 1 and 60) and their animations running on, defined, long after the end; the layers that 164 and
// 165 add under the charge circle, and 172's sigil and ground circles.
#include "spells/SpellRegistry.h"
#include "tests/battle/RulesFixture.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellFixture.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kCharacter = 8;

class Character8SpellTest : public rulestest::RulesTest {
protected:
    Character8SpellTest() : dir_("character8_spells") {}

    void SetUp() override {
        testsupport::WriteBytes("Content/txt1/JP/Spell.tsv", spelltest::FullTableBytes());
        const std::string mp3 =
            testsupport::ReadBytes(std::string(MIREHOLD_SOURCE_DIR) + "/tests/fixtures/audio/tone.mp3");
        for (const char* name :
             {"zp_sen_001.mp3",  "charge002.mp3",   "light003.mp3",   "impact005.mp3",  "fire004_1.mp3",
              "fire001.ogg",     "water001.mp3",    "water002.mp3",   "water004.mp3",   "wind001_1.mp3",
              "wind005.mp3",     "wind010.mp33",    "magic008_1.mp3", "magic008_2.mp3", "00026_2.ogg",
              "bomb001_1.ogg",   "poison001_1.ogg", "poison002.ogg",  "poison003.ogg",  "fire001_1.ogg",
              "charge002_1.mp3", "magic007.ogg",    "thunder003.mp3", "light004.mp3",   "light007.mp3",
              "light009_1.ogg",  "zp_sen_002.mp3",  "light009.ogg",   "light007_1.ogg"})
            testsupport::WriteBytes(std::string("Content/se1/Spell/") + name, mp3);
        RulesTest::SetUp();
        Unlearn(kCharacter);
        system->skipHitStop = 1;
        plat::SetNoRaster(true);
        Member(0, kCharacter);
        Enemy(12);
        battle->actorSlot = 0;
        battle->actorUnitId = kCharacter;
        battle->targetSlot = 12;
    }
    void TearDown() override {
        battle->currentSpell.reset();
        plat::SetNoRaster(false);
        plat::EnableDrawLog(false);
    }
    CSpell& Make(int id) {
        battle->CreateSpell(id, 1, battle);
        return *battle->currentSpell;
    }

    testsupport::ScopedWorkDir dir_;
};

// Rows of the test table: MAG weighting 50, damage ratio 100 + id % 10.
TEST_F(Character8SpellTest, ConstructorsRaiseMagAndRatioBySkill) {
    struct Case {
        int id;
        std::vector<int> skills;
        int actorUnitId;
        int mag, ratio;
    };
    const Case cases[] = {
        {164, {}, kCharacter, 50, 104},
        {164, {2473, 2485}, kCharacter, 62, 124},
        {164, {2475}, kCharacter, 50, 104},
        {165, {2475}, kCharacter, 62, 105},
        {165, {2473, 2485}, kCharacter, 50, 126},
        {165, {2475, 2485}, 7001, 50, 105}, // an enemy actor
        {166, {2477, 2485}, kCharacter, 70, 127},
        {167, {2478}, kCharacter, 70, 107},
        {168, {2479, 2478}, kCharacter, 70, 108},
        {169, {2480}, 7001, 50, 109},
        {170, {2481, 2485}, kCharacter, 70, 120},
        {170, {2477}, kCharacter, 50, 100},
        {173, {2462, 2466, 2485}, kCharacter, 50, 103}, // no skill changes 173
    };
    for (const Case& c : cases) {
        if (SpellClassOf(c.id) != c.id) continue;
        SCOPED_TRACE(testing::Message() << c.id << " with " << c.skills.size() << " skills");
        Unlearn(kCharacter);
        for (int skill : c.skills)
            party->characters[kCharacter]->AddLearnedSkill(skill);
        battle->actorUnitId = c.actorUnitId;
        const CSpell& s = Make(c.id);
        EXPECT_EQ(s.cutInLevel, c.id == 173 ? CUTIN_SHORT : CUTIN_MEDIUM);
        EXPECT_EQ((std::vector<int>{s.power[1], s.damageRatio}), (std::vector<int>{c.mag, c.ratio}));
        for (const SpellEffectEntry& e : s.effects)
            ASSERT_EQ(e.amount, 0);
    }
    // 171 and 172 change no numbers; with skill 2463 (2464) every unit hit gains buff 318 (319), never for an enemy
    // actor.
    struct Grant {
        int id, skill, buff, actorUnitId;
    };
    for (const Grant g :
         {Grant{171, 2463, 318, kCharacter}, Grant{172, 2464, 319, kCharacter}, Grant{172, 2464, 319, 7001}}) {
        if (SpellClassOf(g.id) != g.id) continue;
        for (const bool skill : {false, true}) {
            SCOPED_TRACE(testing::Message() << g.id << " skill " << skill << " actor " << g.actorUnitId);
            Unlearn(kCharacter);
            if (skill) party->characters[kCharacter]->AddLearnedSkill(g.skill);
            battle->actorUnitId = g.actorUnitId;
            const CSpell& s = Make(g.id);
            EXPECT_EQ(s.cutInLevel, CUTIN_MEDIUM);
            EXPECT_EQ((std::vector<int>{s.power[1], s.damageRatio}), (std::vector<int>{50, 100 + g.id % 10}));
            const SpellEffectEntry& e = s.effects[g.buff];
            const bool granted = skill && g.actorUnitId == kCharacter;
            EXPECT_EQ((std::vector<int>{e.amount, e.turns, e.chance}),
                      (granted ? std::vector<int>{1, 0, 10000} : std::vector<int>{0, 0, 0}));
        }
    }
    // 174 takes no skill into account and comes with the long cut-in.
    if (SpellClassOf(174) == 174) {
        Unlearn(kCharacter);
        for (int skill : {2462, 2464, 2466, 2485, 2488})
            party->characters[kCharacter]->AddLearnedSkill(skill);
        battle->actorUnitId = kCharacter;
        const CSpell& s = Make(174);
        EXPECT_EQ(s.cutInLevel, CUTIN_LONG);
        EXPECT_EQ((std::vector<int>{s.power[1], s.damageRatio}), (std::vector<int>{50, 104}));
        for (const SpellEffectEntry& e : s.effects)
            ASSERT_EQ(e.amount, 0);
    }
}

TEST_F(Character8SpellTest, EveryClassHitsOn70EndsOn120AndRunsOnLongAfter) {
    const std::map<int, std::map<int, std::vector<int>>> sounds = {
        {161, {{1, {0, 1, 2}}, {60, {3, 4, 5}}}},
        {162, {{1, {0, 1, 2}}, {60, {4, 5, 6}}}},
        {163, {{1, {0, 1, 2}}, {60, {4, 5, 6}}}},
        {164, {{1, {0, 1, 2}}, {60, {3, 4, 5, 6}}}},
        {165, {{1, {0, 1, 2}}, {60, {3, 4}}}},
        {166, {{1, {0, 1, 2}}, {60, {4, 5, 6, 7, 8}}}},
        {167, {{1, {0, 1, 2}}, {60, {4, 5, 6, 7, 8, 9}}}},
        {168, {{1, {0, 1, 2}}, {60, {3, 4, 5, 6, 7, 8}}}},
        {171, {{1, {0, 1, 2}}, {44, {3}}, {60, {4}}}},
        {172, {{1, {0, 1, 2}}, {44, {3}}, {60, {4, 5, 6}}}},
        {173, {{1, {0, 1, 2, 3, 4, 5}}, {60, {6}}}},
        {174, {{1, {0, 1, 2, 4, 5, 7}}, {60, {6}}}},
        {169, {{1, {0, 1, 2}}, {60, {4, 5, 6, 7}}}},
        {170, {{1, {0, 1, 2}}, {60, {3, 4, 5, 6, 7}}}},
    };
    int built = 0;
    for (int id = 161; id <= 174; ++id) {
        if (SpellClassOf(id) != id) continue;
        ++built;
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        const int hit = id >= 171 ? 64 : 70;
        std::map<int, std::vector<int>> played;
        for (int f = 1; f <= 3000; ++f) {
            const int expected = f >= 120 ? ANIMATE_DONE : f >= hit ? ANIMATE_IMPACT : ANIMATE_RUNNING;
            ASSERT_EQ(s.Animate(f), expected) << "frame " << f;
            ASSERT_EQ(s.hitFrame, hit);
            ASSERT_EQ(s.endFrame, 120);
            if (f > 130) continue;
            for (int slot = 0; slot < 10; ++slot)
                if (s.sounds[slot] > 0 && plat::IsSoundPlaying(s.sounds[slot]) == 1) {
                    played[f].push_back(slot);
                    plat::StopSound(s.sounds[slot]);
                }
        }
        if (sounds.count(id)) {
            EXPECT_EQ(played, sounds.at(id));
        }
    }
    EXPECT_GE(built, 5);
}

// How many times each layer image of 164, 165 and 171 to 174 is drawn on a frame, and at which blend parameter first;
// and 167's glow halos at a fifth of their alpha (the first glow on frame 61 is the small bubble's of frame 56, 130).
TEST_F(Character8SpellTest, PetalsFlaresMoonAndOrbsDrawOnTheirFrames) {
    struct Case {
        int id, frame, slot;
        int minDraws, maxDraws, firstParam; // firstParam -1: not checked
    };
    const Case cases[] = {
        {164, 53, 30, 0, 0, -1},                               // no petal before frame 54
        {164, 54, 30, 6, 6, -1},                               // six petals spawned and drawn
        {164, 55, 30, 12, 12, -1},                             // six more
        {164, 54, 31, 6, 6, -1},                               // each over its glow
        {165, 59, 30, 0, 0, -1},   {165, 60, 30, 1, 1, 30},    // a flare at age 1: 30 x age
        {165, 61, 30, 1, 1, 60},   {165, 62, 30, 2, 2, 90},    // odd frames spawn none
        {165, 60, 31, 1, 1, 50},   {165, 70, 31, 6, 6, 255},   // the gear at 50 x age; at most six alive
        {165, 88, 31, 1, 1, 255},  {165, 89, 31, 0, 0, -1},    // the last flare's eleventh and last frame is 88
        {171, 60, 30, 1, 1, 60},   {171, 59, 15, 0, 0, -1},    // 171's fog flare at 60 x age; no moon before 60
        {171, 60, 15, 3, 3, 255},  {171, 100, 15, 3, 3, 0},    // the moon: 800 - 8 f
        {171, 63, 50, 0, 0, -1},   {171, 64, 50, 18, 18, 255}, // six orbs, each shadowed twice and lit once
        {173, 6, 70, 7, 7, 200},   {173, 60, 15, 5, 5, 255},   // 173's streaks; its moon and the afterglow's two
        {173, 6, 71, 7, 7, 100},                               // each streak over its glow at 100
        {172, 59, 17, 0, 0, -1},   {172, 60, 17, 1, 1, 255},   // 172's first pillar source sheds its first beam
        {172, 61, 17, 3, 3, -1},   {172, 60, 15, 1, 1, 255},   // two sources, three beams; the moon from 60
        {174, 59, 40, 0, 0, -1},   {174, 60, 40, 1, 1, 255},   // 174's first jewel from frame 60
        {174, 105, 40, 1, 1, 0},   {174, 106, 40, 0, 0, -1},   // its last draw at alpha 0 on frame 105
        {174, 60, 31, 4, 4, 50},                               // two dark flares, each gear twice at 50 x age
        {167, 61, 3, 1, 4000, 26},
    };
    for (const Case& c : cases) {
        if (SpellClassOf(c.id) != c.id) continue;
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << " image " << c.slot);
        CSpell& s = Make(c.id);
        s.Animate(1);
        const int stand = plat::MakeScreen(8, 8, true);
        const int saved = s.images[c.slot];
        s.images[c.slot] = stand;
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        s.Animate(c.frame);
        std::vector<int> params;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.image == stand) params.push_back(e.blendParam);
        plat::EnableDrawLog(false);
        s.images[c.slot] = saved;
        plat::DeleteImage(stand);
        EXPECT_GE(static_cast<int>(params.size()), c.minDraws);
        EXPECT_LE(static_cast<int>(params.size()), c.maxDraws);
        if (c.firstParam >= 0 && !params.empty()) {
            EXPECT_EQ(params[0], c.firstParam);
        }
    }
}

// 174's five jewels, each seen after its first update on frame 60: from the centre, 120 px out at -90 + 72 k
// degrees, the radius grown by 124 % plus 4 px, the factor down by 2, the turn of 36.5 degrees slowed to 90 %, the
// scale kept, the alpha down by 10, and each jewel's own five image slots from 40.
TEST_F(Character8SpellTest, Spell174JewelsTakeTheirNumbers) {
    if (SpellClassOf(174) != 174) GTEST_SKIP();
    CSpell& s = Make(174);
    for (int f = 1; f <= 60; ++f)
        s.Animate(f);
    for (int k = 0; k <= 5; ++k) {
        SCOPED_TRACE(testing::Message() << "jewel " << k);
        const std::vector<int64_t> want =
            k == 5 ? std::vector<int64_t>{0}
                   : std::vector<int64_t>{2,    96000, 43200, 15280, 122, 400,       7200 * k - 5350,
                                          3285, 90,    330,   100,   440, 40 + 5 * k};
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(s.particles.Peek((1200 + k) * SPELL_PARTICLE_INTS + static_cast<int>(i)), want[i])
                << "field " << i;
    }
}

// 173's twinkles in nine colours show their additive layer alone before frame 60 and lie over a soft alpha underlay
// at half their alpha from frame 60 on. The first of them, still live, is put on a stand-in slot.
TEST_F(Character8SpellTest, Spell173ColourTwinklesTakeTheirUnderlayFromFrame60) {
    if (SpellClassOf(173) != 173) GTEST_SKIP();
    struct Case {
        int frame;
        std::vector<int> modes; // of the first twinkle's draws
    };
    const Case cases[] = {{59, {plat::kBlendAdd}}, {60, {plat::kBlendAlpha, plat::kBlendAdd}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        CSpell& s = Make(173);
        for (int f = 1; f < c.frame; ++f)
            s.Animate(f);
        ASSERT_GT(s.particles.Peek(1400 * SPELL_PARTICLE_INTS), 0);
        for (int r = 1401; r < 1800; ++r)
            if (s.particles.Peek(r * SPELL_PARTICLE_INTS) > 0) s.particles[r * SPELL_PARTICLE_INTS + 7] = 61;
        s.particles[1400 * SPELL_PARTICLE_INTS + 7] = 60;
        const int alpha = s.particles.Peek(1400 * SPELL_PARTICLE_INTS + 8);
        const int stand = plat::MakeScreen(8, 8, true);
        const int saved = s.images[60];
        s.images[60] = stand;
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        s.Animate(c.frame);
        std::vector<plat::DrawLogEntry> draws;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.image == stand) draws.push_back(e);
        plat::EnableDrawLog(false);
        s.images[60] = saved;
        plat::DeleteImage(stand);
        ASSERT_GE(draws.size(), c.modes.size());
        for (size_t k = 0; k < c.modes.size(); ++k) {
            EXPECT_EQ(draws[k].blendMode, c.modes[k]) << "draw " << k;
            EXPECT_EQ(draws[k].blendParam, std::min(255, c.modes[k] == plat::kBlendAlpha ? alpha / 2 : alpha));
        }
    }
}

// The embers of the impact, in their spell's size: 800 + 40 t + random 0..(2000 + 100 t) for 161, 166 and 169, and
// 167's smaller 200 + 20 t + random 0..(500 + 10 t), t frames into the burst. On frame 70 each spawn's draws are
// found in the random log (position, speed, its divisor, direction, rotation, size, spin, shrink); each ember, drawn
// and shrunk once by the end of that frame, holds (spawn size x 100 / shrink - 33).
TEST_F(Character8SpellTest, ImpactEmbersSpawnInTheirSpellsSizes) {
    constexpr int kAge = 0, kSize = 7, kShrink = 9, kT = 10;
    struct Case {
        int id, first, end, count, base, perFrame, randomBase, randomPerFrame;
    };
    const Case cases[] = {
        {161, 1000, 1500, 1, 800, 40, 2000, 100},
        {166, 1000, 1500, 4, 800, 40, 2000, 100},
        {167, 800, 1500, 2, 200, 20, 500, 10},
        {169, 1300, 1600, 4, 800, 40, 2000, 100},
    };
    for (const Case& c : cases) {
        if (SpellClassOf(c.id) != c.id) continue;
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        for (int f = 1; f < 60 + kT; ++f)
            s.Animate(f);
        plat::ArmRandLog(100000);
        s.Animate(60 + kT);
        plat::DisarmRandLog();
        const std::vector<int> spawn = {
            2 * (50 * kT + 120), 2 * (50 * kT + 80), 400, 15, 3599, 3599, c.randomBase + c.randomPerFrame * kT, 4, 18};
        const std::vector<plat::RandDraw>& log = plat::GetRandLog();
        std::vector<int64_t> sizes;
        for (size_t i = 0; i + spawn.size() <= log.size(); ++i) {
            size_t k = 0;
            while (k < spawn.size() && log[i + k].bound == spawn[k])
                ++k;
            if (k == spawn.size()) sizes.push_back(c.base + c.perFrame * kT + log[i + 6].result);
        }
        ASSERT_EQ(sizes.size(), static_cast<size_t>(c.count));
        size_t n = 0;
        for (int r = c.first; r < c.end; ++r) {
            const auto field = [&](int k) { return int64_t{s.particles.Peek(r * SPELL_PARTICLE_INTS + k)}; };
            if (field(kAge) != 2) continue;
            ASSERT_LT(n, sizes.size());
            EXPECT_EQ(field(kSize), sizes[n] * 100 / field(kShrink) - 33) << r;
            ++n;
        }
        EXPECT_EQ(n, sizes.size());
    }
}

// The full-screen glow of each spell (its colour and blend parameter on a frame) and where its shake ends; 187
// charges on its target with the same glow, earlier and shorter, and asks for no shake.
TEST_F(Character8SpellTest, GlowFillAndShakeBySpell) {
    constexpr int kNone = -1;
    struct Case {
        int id, frame;
        int colour, param; // kNone: no full-screen box on that frame
        int shake;         // kNone: the request is left alone
    };
    const Case cases[] = {
        {164, 45, 0xFFC880, 45, 7},    {164, 70, 0xFFC880, 190, 60},   {164, 90, kNone, 0, 20},
        {166, 70, 0xFFC880, 80, 60},   {166, 80, kNone, 0, 40},        {166, 100, kNone, 0, kNone},
        {167, 70, 0x6496FF, 90, 60},   {167, 99, kNone, 0, 2},         {168, 70, 0xDCDC46, 80, 80},
        {168, 109, kNone, 0, 2},       {169, 60, 0xFFC880, 160, 100},  {169, 110, kNone, 0, kNone},
        {170, 45, 0x9B32FF, 45, 7},    {170, 79, 0x9B32FF, 8, 62},     {171, 70, 0x9B32FF, 80, 80},
        {171, 109, kNone, 0, 2},       {173, 60, 0x9B32FF, 160, 100},  {163, 70, 0xFFC880, 100, 80},
        {163, 79, 0xFFC880, 10, 62},   {163, 80, kNone, 0, 60},        {163, 109, kNone, 0, 2},
        {187, 21, 0xFFC880, 3, kNone}, {187, 49, 0xFFC880, 87, kNone}, {187, 50, 0xFFC880, 180, kNone},
        {187, 79, 0xFFC880, 6, kNone}, {187, 80, kNone, 0, kNone},
    };
    for (const Case& c : cases) {
        if (SpellClassOf(c.id) != c.id) continue;
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Make(c.id);
        for (int f = 1; f < c.frame; ++f)
            s.Animate(f);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        system->shakeRequest = kNone;
        s.Animate(c.frame);
        std::vector<int> boxes; // colour, parameter of each full-screen box
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.op == "DrawBox" && e.ints.size() >= 5 && e.ints[2] == 1920 && e.blendMode == plat::kBlendAdd) {
                boxes.push_back(e.ints[4]);
                boxes.push_back(e.blendParam);
            }
        plat::EnableDrawLog(false);
        EXPECT_EQ(boxes, c.colour == kNone ? std::vector<int>{} : (std::vector<int>{c.colour, c.param}));
        EXPECT_EQ(system->shakeRequest, c.shake);
    }
}

// 172 frame by frame: the hit stops (67 ms on frames 64 to 68), the shake it writes, the violet glow over the screen,
// and the pillar sources stepping round their ellipse about (960, 756), one new beam a frame from 60 to 74.
TEST_F(Character8SpellTest, Spell172HoldsShakesGlowsAndRaisesItsPillarsRoundTheEllipse) {
    if (SpellClassOf(172) != 172) GTEST_SKIP();
    constexpr int kUntouched = -999;
    // Where the source spawned on frame 60 + i stands.
    const int pillars[15][2] = {{960, 576},  {1252, 591}, {1495, 635}, {1644, 700}, {1676, 774},
                                {1583, 846}, {1383, 901}, {1109, 932}, {810, 932},  {536, 901},
                                {336, 845},  {243, 774},  {275, 700},  {424, 635},  {667, 591}};
    system->skipHitStop = 0;
    CSpell& s = Make(172);
    s.Animate(1);
    const int stand = plat::MakeScreen(8, 8, true);
    const int saved = s.images[17];
    s.images[17] = stand;
    plat::EnableDrawLog(true);
    for (int f = 2; f <= 120; ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        plat::ClearDrawLog();
        system->shakeRequest = kUntouched;
        const int64_t waits = plat::GetStats().waitMsTotal;
        s.Animate(f);
        EXPECT_EQ(plat::GetStats().waitMsTotal - waits, f >= 64 && f <= 68 ? 67 : 0);
        const int shake = f >= 20 && f < 60 ? (f - 30) / 2 : f >= 60 && f < 110 ? 2 * (110 - f) : kUntouched;
        EXPECT_EQ(system->shakeRequest, shake);
        std::vector<int> fills; // colour, parameter of each full-screen additive box
        std::vector<std::pair<int, int>> beams;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
            if (e.op == "DrawBox" && e.ints.size() >= 5 && e.ints[2] == 1920 && e.blendMode == plat::kBlendAdd) {
                fills.push_back(e.ints[4]);
                fills.push_back(e.blendParam);
            }
            if (e.image == stand && e.op == "DrawModiGraph")
                beams.emplace_back((e.ints[0] + e.ints[2] + e.ints[4] + e.ints[6]) / 4,
                                   (e.ints[1] + e.ints[3] + e.ints[5] + e.ints[7]) / 4);
        }
        const int glow = f >= 30 && f < 60 ? 3 * (f - 30) : f >= 60 && f < 80 ? 160 - 8 * (f - 60) : -1;
        EXPECT_EQ(fills, glow < 0 ? std::vector<int>{} : (std::vector<int>{0x9B32FF, glow}));
        if (f < 60 || f > 74) continue;
        const int* want = pillars[f - 60];
        bool found = false;
        for (const auto& [x, y] : beams)
            found = found || (std::abs(x - want[0]) <= 2 && std::abs(y - want[1]) <= 2);
        EXPECT_TRUE(found) << "no beam at (" << want[0] << ", " << want[1] << ")";
    }
    plat::EnableDrawLog(false);
    s.images[17] = saved;
    plat::DeleteImage(stand);
}

// 172's first pillar source by its numbers on frame 60, where it is spawned at the top of its ellipse and takes its
// first update: straight up, alpha 660 falling by 30. It sheds 4 glows drifting down at its new alpha, then 20 fast
// ones shooting up, each seen after its first update, and one beam, 1.33 image heights wide, lengthened by 166 % on
// its first update and faded by 30. The beams it sheds later thin as it ages, to 0.05 from its tenth frame, and stop
// after its nineteenth.
TEST_F(Character8SpellTest, Spell172PillarSourceShedsGlowsAndBeamsByItsNumbers) {
    if (SpellClassOf(172) != 172) GTEST_SKIP();
    const auto field = [](const CSpell& s, int record, int f) { return s.particles.Peek(record * 20 + f); };
    CSpell& s = Make(172);
    spelltest::RandDrawsOn(s, 60);
    spelltest::RandWalk w;
    const double a = (2400.0 * (60 - 75) - 9000) * 0.0001745329;
    const int64_t x = static_cast<int64_t>(72000 * std::cos(a)) + 96000;
    const int64_t y = static_cast<int64_t>(72000 * std::sin(a)) / 4 + 75600;
    const std::vector<int64_t> source = {2, x, y, -9000, 0, 0, 0, 0, 0, 630, -30, 0, 17, 3};
    for (int f = 0; f < static_cast<int>(source.size()); ++f)
        EXPECT_EQ(field(s, 1000, f), source[static_cast<size_t>(f)]) << "source field " << f;
    for (int k = 0; k < 24; ++k) {
        SCOPED_TRACE(testing::Message() << "glow " << k);
        const bool drifts = k < 4;
        const int spread = drifts ? 3600 : 1600;
        const int64_t gx = x + spread - w.Next(2 * spread), gy = y + spread - w.Next(2 * spread);
        const int64_t speed = drifts ? w.Next(2400) + 100 : w.Next(30000) + 10000;
        const int64_t divisor = drifts ? w.Next(15) + 110 : w.Next(15) + 120;
        const int64_t direction = drifts ? -9000 + 4500 - w.Next(9000) + 18000 : -9000;
        const int64_t turn = drifts ? 240 - w.Next(480) : 0;
        const int64_t rotation = w.Next(35999), rotationStep = w.Next(400) + 100;
        const int64_t scale = drifts ? w.Next(1200) + 240 : w.Next(3000) + 10;
        const int64_t scaleDivisor = drifts ? w.Next(10) + 106 : w.Next(8) + 116;
        const int64_t alpha = drifts ? 630 : 255;
        const double d = static_cast<double>(direction) * 0.0001745329;
        const int64_t shrunk = scale * 100 / scaleDivisor - 2;
        const std::vector<int64_t> want = {shrunk < 10 ? 0 : 2,
                                           gx + static_cast<int64_t>(static_cast<double>(speed) * std::cos(d)),
                                           gy + static_cast<int64_t>(static_cast<double>(speed) * std::sin(d)),
                                           speed * 100 / divisor,
                                           divisor,
                                           direction + turn,
                                           rotation + rotationStep,
                                           shrunk,
                                           rotationStep,
                                           scaleDivisor,
                                           turn,
                                           alpha,
                                           0,
                                           3};
        for (int f = 0; f < static_cast<int>(want.size()); ++f)
            EXPECT_EQ(field(s, 6000 + k, f), want[static_cast<size_t>(f)]) << "glow field " << f;
    }
    w.Next(300); // the beam's flicker
    const std::vector<int64_t> beam = {2, x, y, -9000, 1660, 1330, 166, 100, 270, -30, 17};
    for (int f = 0; f < static_cast<int>(beam.size()); ++f)
        EXPECT_EQ(field(s, 1100, f), beam[static_cast<size_t>(f)]) << "beam field " << f;
    // The width of the beam the first source sheds on a later frame, seen after its first update (0: none).
    const std::map<int, int> widths = {{61, 1030}, {67, 70}, {68, 50}, {77, 50}, {78, 0}};
    for (int f = 61; f <= 78; ++f) {
        s.Animate(f);
        if (!widths.count(f)) continue;
        SCOPED_TRACE(testing::Message() << "frame " << f);
        std::vector<int> seen;
        for (int r = 1100; r < 2000; ++r)
            if (field(s, r, 0) == 2 && field(s, r, 1) == x && field(s, r, 2) == y) seen.push_back(field(s, r, 5));
        EXPECT_EQ(seen, widths.at(f) > 0 ? std::vector<int>{widths.at(f)} : std::vector<int>{});
    }
}

// 172's sigil (slot 24) and its circles of slot 22, low on the screen about (960, 756), in draw order by the frame.
// Until frame 59 the sigil and its copy flattened to a quarter stand at (960, 788) in a screen-blend pass, additive at
// 5 f, turning to rest by frame 56; from 60 it is drawn twice enlarged at (948, 820), its flat copy too. From 60 the
// two ground circles, flattened to a quarter and turning back 8 degrees a frame, at (960, 756) and (960, 724) in the
// moon's additive 720 - 6 f; the burst circle twice and flat at (960, 756); and from 40 the summon circle there.
TEST_F(Character8SpellTest, Spell172SigilAndGroundCirclesByFrame) {
    if (SpellClassOf(172) != 172) GTEST_SKIP();
    constexpr int A = plat::kBlendAdd, kSize = 300;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    const auto easeOut = [](double target, int duration, double e, int t) {
        return t <= 0 ? 0.0 : target - target / std::pow(duration, e) * std::pow(std::max(duration - t, 0), e);
    };
    using spelltest::kRotated, spelltest::kTransformed;
    for (int f : {10, 40, 56, 59, 60, 61, 75, 90, 100}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = Make(172);
        s.Animate(1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        for (int g = 2; g < f; ++g)
            s.Animate(g);
        const double turn = easeOut(18.0, 56, 2.0, f) - 18;
        std::vector<spelltest::LayerRow> want;
        if (f >= 60) {
            const int ground = p(720 - 6 * f);
            const double s1 = easeOut(1.8, 30, 3.0, f - 60) + 0.006 * (f - 60);
            const double s2 = easeOut(4.2, 30, 3.0, f - 60) + 0.01 * (f - 60);
            want.push_back({22, false, A, ground, kTransformed, 960, 756, s1, s1 / 4, -8.0 * f * kDeg});
            want.push_back({22, false, A, ground, kTransformed, 960, 724, s2, s2 / 4, -8.0 * f * kDeg});
        }
        if (f < 60) {
            const double flat = 2 + 0.01 * f;
            want.push_back({24, true, A, p(5 * f), kRotated, 960, 788, 1 + 0.005 * f, 0, turn});
            want.push_back({24, true, A, p(5 * f), kTransformed, 960, 788, flat, flat / 4, turn});
        } else {
            const int a = p(180 - 3 * (f - 60));
            const double flat = 3 + 0.05 * f;
            want.push_back({24, true, A, a, kRotated, 948, 820, 3 + 0.005 * f, 0, turn});
            want.push_back({24, true, A, a, kRotated, 948, 820, 3 + 0.005 * f, 0, turn});
            want.push_back({24, true, A, a, kTransformed, 948, 820, flat, flat / 4, turn});
            const int burst = p(500 - 10 * (f - 60));
            const double b = easeOut(6.0, 30, 3.0, f - 60), t = easeOut(10.0, 30, 3.0, f - 60);
            want.push_back({22, false, A, burst, kRotated, 960, 756, b, 0, 8.0 * f * kDeg});
            want.push_back({22, false, A, burst, kRotated, 960, 756, b, 0, 8.0 * f * kDeg});
            want.push_back({22, false, A, burst, kTransformed, 960, 756, t, t / 4, 8.0 * f * kDeg});
        }
        if (f >= 40)
            want.push_back(
                {22, false, A, p(300 - 6 * (f - 40)), kRotated, 960, 756, 0.66 + 0.02 * (f - 40), 0, 8.0 * f * kDeg});
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 22 || d.slot == 24) got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
}

// 164's centre stack at (960, 432), in draw order by the frame. The core: the ring (slot 2) at 1 + 0.0066 f plus a
// random thousandth up to 0.1, and from 60 easing in by 20 over 20 frames, turned 12 degrees a frame; the blur (1) at
// 1; the ball (0) at 0.5 + 0.02 f plus up to 0.2, and again at 0.75 plus up to 0.1, growing 0.04 a frame from 40; all
// additive 25 f up to frame 39, 820 - 8 f from 40. From 60 the flash: the blur at 8 (1000 down by 20 a frame) and the
// white blur (7) at 2 (500 down by 10). From 40 the summon circle (22), from 50 the trio (23) and the blur pair (20),
// from 48 the shock ring (21) twice, easing in to 40 over 20 frames.
TEST_F(Character8SpellTest, Spell164CentreStackByFrame) {
    if (SpellClassOf(164) != 164) GTEST_SKIP();
    constexpr int A = plat::kBlendAdd, kSize = 300;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    const auto easeIn = [](double target, int duration, double e, int t) {
        return t <= 0 ? 0.0 : std::min(target, target / std::pow(duration, e) * std::pow(t, e));
    };
    using spelltest::kRotated;
    for (int f : {5, 39, 40, 48, 50, 60, 64, 65, 70, 90}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = Make(164);
        s.Animate(1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        for (int g = 2; g < f; ++g)
            s.Animate(g);
        plat::ArmRandLog(100000);
        const std::vector<spelltest::LayerDraw> draws = spelltest::LayerDrawsOfFrame(s, f);
        plat::DisarmRandLog();
        const std::vector<plat::RandDraw>& log = plat::GetRandLog();
        size_t at = 0;
        while (at + 3 <= log.size() && !(log[at].bound == 100 && log[at + 1].bound == 200 && log[at + 2].bound == 100))
            ++at;
        ASSERT_LE(at + 3, log.size()) << "the core's three draws";
        const double j1 = log[at].result / 1000.0, j2 = log[at + 1].result / 1000.0, j3 = log[at + 2].result / 1000.0;
        const int core = p(f < 40 ? 25 * f : 820 - 8 * f);
        std::vector<spelltest::LayerRow> want = {
            {2, false, A, core, kRotated, 960, 432, 1 + 0.0066 * f + j1 + (f >= 60 ? easeIn(20.0, 20, 3.0, f - 60) : 0),
             0, 12.0 * f * kDeg},
            {1, false, A, core, kRotated, 960, 432, 1, 0, 0},
            {0, false, A, core, kRotated, 960, 432, 0.5 + 0.02 * f + j2, 0, 0},
            {0, false, A, core, kRotated, 960, 432, 0.75 + j3 + (f >= 40 ? 0.04 * (f - 40) : 0), 0, 0}};
        if (f >= 60) {
            want.push_back({1, false, A, p(1000 - 20 * (f - 60)), kRotated, 960, 432, 8, 0, 0});
            want.push_back({7, false, A, p(500 - 10 * (f - 60)), kRotated, 960, 432, 2, 0, 0});
        }
        if (f >= 40)
            want.push_back(
                {22, false, A, p(300 - 6 * (f - 40)), kRotated, 960, 432, 0.66 + 0.02 * (f - 40), 0, 8.0 * f * kDeg});
        if (f >= 50)
            for (double k : {0.05, 0.066, 0.08})
                want.push_back(
                    {23, false, A, p(480 - 12 * (f - 40)), kRotated, 960, 432, 0.1 + k * (f - 50), 0, 12.0 * f * kDeg});
        if (f >= 50)
            for (int i = 0; i < 2; ++i)
                want.push_back(
                    {20, false, A, p(f < 65 ? 20 * (f - 50) : 300 - 10 * (f - 65)), kRotated, 960, 432, 1, 0, 0});
        if (f >= 48)
            for (int i = 0; i < 2; ++i)
                want.push_back({21, false, A, p(f < 65 ? 80 * (f - 48) : 300 - 10 * (f - 65)), kRotated, 960, 432,
                                easeIn(40.0, 20, 6.6, f - 48), 0, 0});
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : draws)
            if (d.slot <= 2 || d.slot == 7 || (d.slot >= 20 && d.slot <= 23)) got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
}

// 164's charge particles by their numbers, each seen after its first update. On frame 10, the first ten twinkles at
// the centre (size, stretch, angle, spin, peak, fade step, growth) and the frame's two converging sparks (their start
// distance, radius factor, angle, angular speed, size, its factor, spin, its speed, and last the share of the start
// distance that is the radius). On frame 60, the twenty scattered glows about the centre, then the ten shot from it.
TEST_F(Character8SpellTest, Spell164TwinklesSparksAndBurstsTakeTheirNumbers) {
    if (SpellClassOf(164) != 164) GTEST_SKIP();
    using Record = std::vector<int64_t>;
    const auto field = [](const CSpell& s, int record, int f) { return s.particles.Peek(record * 20 + f); };
    const auto expect = [&](const CSpell& s, int record, const Record& want) {
        for (int f = 0; f < static_cast<int>(want.size()); ++f)
            EXPECT_EQ(field(s, record, f), want[static_cast<size_t>(f)]) << "record " << record << " field " << f;
    };
    CSpell& s = Make(164);
    {
        spelltest::RandDrawsOn(s, 10);
        spelltest::RandWalk w;
        w.Each({100, 200, 100}); // the core
        for (int k = 0; k < 10; ++k) {
            const int64_t size = w.Next(800) + 20 * 10 - 600, stretch = w.Next(200) + 1, angle = w.Next(35999);
            const int64_t spin = 8 - w.Next(16), peak = w.Next(100) + 50, fade = w.Next(1) + 8,
                          growth = 20 - w.Next(40);
            expect(s, k,
                   {2, 96000, 43200, size + growth, stretch, angle + spin, spin, 0, 20 + fade, peak, 0, fade, growth});
        }
        std::vector<int> fresh;
        for (int r = 300; r < 600; ++r)
            if (field(s, r, 0) == 2) fresh.push_back(r);
        ASSERT_EQ(fresh.size(), 2u);
        for (int r : fresh) {
            const int64_t b = 120000 - 1500 * 10, r0 = b + w.Next(static_cast<int>(b));
            const int64_t radiusFactor = 94 - 10 / 3 - w.Next(2), angle = w.Next(35999), speed = w.Next(540) + 60;
            const int64_t size = r0 / 15 * (100 - w.Next(80)) / 100, sizeFactor = 92 - w.Next(4);
            const int64_t spin = w.Next(35999), spinSpeed = w.Next(360) + 60;
            const int64_t radius = r0 / 100 * (w.Next(75) + 25);
            expect(s, r,
                   {2, 96000, 43200, radius * radiusFactor / 100 - 1330, radiusFactor, -1330, angle + speed, speed + 10,
                    size * sizeFactor / 100 - 4, sizeFactor, -4, spin + spinSpeed, spinSpeed, 500 + 2 * (10 / 3 + 10),
                    1, 10 / 3 + 10});
        }
        w.ExpectEnd();
    }
    const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 60, 11);
    ASSERT_GE(log.size(), 270u);
    const plat::RandDraw* d = &log[log.size() - 270];
    for (int k = 0; k < 30; ++k) {
        SCOPED_TRACE(testing::Message() << "glow " << k);
        const bool scattered = k < 20;
        const spelltest::Bounds bounds = scattered
                                             ? spelltest::Bounds{400, 400, 4500, 10, 71998, 200, 35999, 400, 1000, 8}
                                             : spelltest::Bounds{12000, 15, 35999, 35999, 400, 2000, 8};
        for (size_t i = 0; i < bounds.size(); ++i)
            ASSERT_EQ(d[i].bound, bounds[i]) << "draw " << i;
        Record g(14);
        if (scattered) {
            g = {1,
                 (960 + 200 - int64_t{d[0].result}) * 100,
                 (432 + 200 - int64_t{d[1].result}) * 100,
                 d[2].result + 500,
                 d[3].result + 110,
                 35999 - int64_t{d[4].result},
                 d[6].result,
                 d[8].result + 10,
                 d[7].result + 100,
                 d[9].result + 102,
                 100 - int64_t{d[5].result},
                 3000,
                 -100,
                 3};
        } else {
            g = {1,
                 96000,
                 43200,
                 d[0].result + 2000,
                 d[1].result + 120,
                 d[2].result,
                 d[3].result,
                 d[5].result + 2000,
                 d[4].result + 100,
                 d[6].result + 116,
                 0,
                 255,
                 0,
                 3};
        }
        d += bounds.size();
        const double h = static_cast<double>(g[5]) * 0.0001745329;
        const int64_t shrunk = g[7] * 100 / g[9] - 2;
        expect(s, 6000 + k,
               {shrunk < 10 ? 0 : 2, g[1] + static_cast<int64_t>(static_cast<double>(g[3]) * std::cos(h)),
                g[2] + static_cast<int64_t>(static_cast<double>(g[3]) * std::sin(h)), g[3] * 100 / g[4], g[4],
                g[5] + g[10], g[6] + g[8], shrunk, g[8], g[9], g[10], g[11] + g[12], g[12], g[13]});
    }
}

// 171's layers at the centre (960, 432), in draw order by the frame: until frame 59 its sigil and the copy flattened
// to a quarter 32 px below, in a screen-blend pass at 5 f, turning to rest by frame 56; from 60 the sigil twice
// enlarged at (948, 496) with its flat copy; from 40 the summon circle; from 60 the burst circle twice and flat, the
// moon three times at 0.66 growing 0.003 a frame and its blur at 4.8 growing 0.033, both additive 800 - 8 f, and
// the ground circle flattened to a quarter, turning back 8 degrees a frame, additive 360 - 6 (f - 60).
TEST_F(Character8SpellTest, Spell171SigilMoonAndGroundCircleByFrame) {
    if (SpellClassOf(171) != 171) GTEST_SKIP();
    constexpr int A = plat::kBlendAdd, kSize = 300;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    const auto easeOut = [](double target, int duration, double e, int t) {
        return t <= 0 ? 0.0 : target - target / std::pow(duration, e) * std::pow(std::max(duration - t, 0), e);
    };
    using spelltest::kRotated, spelltest::kTransformed;
    for (int f : {30, 59, 60, 61, 75, 90, 100}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = Make(171);
        s.Animate(1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        for (int g = 2; g < f; ++g)
            s.Animate(g);
        const double turn = easeOut(18.0, 56, 2.0, f) - 18;
        std::vector<spelltest::LayerRow> want;
        if (f < 60) {
            const double flat = 2 + 0.01 * f;
            want.push_back({24, true, A, p(5 * f), kRotated, 960, 464, 1 + 0.005 * f, 0, turn});
            want.push_back({24, true, A, p(5 * f), kTransformed, 960, 464, flat, flat / 4, turn});
        } else {
            const int a = p(180 - 3 * (f - 60));
            const double flat = 3 + 0.05 * f;
            want.push_back({24, true, A, a, kRotated, 948, 496, 3 + 0.005 * f, 0, turn});
            want.push_back({24, true, A, a, kRotated, 948, 496, 3 + 0.005 * f, 0, turn});
            want.push_back({24, true, A, a, kTransformed, 948, 496, flat, flat / 4, turn});
        }
        if (f >= 40)
            want.push_back(
                {22, false, A, p(300 - 6 * (f - 40)), kRotated, 960, 432, 0.66 + 0.02 * (f - 40), 0, 8.0 * f * kDeg});
        if (f >= 60) {
            const int burst = p(500 - 10 * (f - 60));
            const double b = easeOut(6.0, 30, 3.0, f - 60), t = easeOut(10.0, 30, 3.0, f - 60);
            want.push_back({22, false, A, burst, kRotated, 960, 432, b, 0, 8.0 * f * kDeg});
            want.push_back({22, false, A, burst, kRotated, 960, 432, b, 0, 8.0 * f * kDeg});
            want.push_back({22, false, A, burst, kTransformed, 960, 432, t, t / 4, 8.0 * f * kDeg});
            const int moon = p(800 - 8 * f);
            for (int i = 0; i < 3; ++i)
                want.push_back({15, false, A, moon, kRotated, 960, 432, 0.66 + 0.003 * (f - 60), 0, 0});
            want.push_back({16, false, A, moon, kRotated, 960, 432, 4.8 + 0.033 * (f - 60), 0, 0});
            const double g = easeOut(1.8, 30, 3.0, f - 60) + 0.006 * (f - 60);
            want.push_back({22, false, A, p(360 - 6 * (f - 60)), kTransformed, 960, 432, g, g / 4, -8.0 * f * kDeg});
        }
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 15 || d.slot == 16 || d.slot == 22 || d.slot == 24) got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
}

// 171's orbs by their numbers. On frame 64, two of kind A over a square 480 px about the centre and four of kind B
// over a band 960 px across and 160 up or down (speed, its divisor, direction, rotation, size, rotation step, size
// divisor, then the roll for a tripled A with a halo or a doubled B), each seen after its first update. On frame 97,
// with no new orb, each live one is drawn in the shadow pass (alpha 255 darkened to 25, its glow twice at 1/800 of its
// size, then its ball at 1/1000 additive) and then in the light pass (glow and ball at 1/1000, and a halo when it has
// one), turned by its rotation in tenths of a degree, and takes its step: slowed by its divisor, shrunk by its own
// and by 20, its halo 33 larger and 30 fainter.
TEST_F(Character8SpellTest, Spell171OrbsTakeTheirNumbersAndDrawShadowedThenLit) {
    if (SpellClassOf(171) != 171) GTEST_SKIP();
    using Record = std::vector<int64_t>;
    const auto field = [](const CSpell& s, int record, int f) { return s.particles.Peek(record * 20 + f); };
    const auto stepped = [](const Record& v) {
        const double d = static_cast<double>(v[5]) * 0.001745329;
        return Record{v[0] + 1,
                      v[1] + static_cast<int64_t>(static_cast<double>(v[3]) * std::cos(d)),
                      v[2] + static_cast<int64_t>(static_cast<double>(v[3]) * std::sin(d)),
                      v[3] * 100 / v[4],
                      v[4],
                      v[5],
                      v[6] + v[8],
                      v[7] * 100 / v[9] - 20,
                      v[8],
                      v[9],
                      v[10],
                      v[11] + 33,
                      v[12] - 30};
    };
    CSpell& s = Make(171);
    s.Animate(1);
    spelltest::StandInEverySlot(s);
    const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 64, 2);
    const spelltest::Bounds kindA = {960, 960, 800, 15, 3599, 3599, 1200 - 40 * 4, 4, 20, 5};
    const spelltest::Bounds kindB = {1920, 320, 800, 15, 3599, 3599, 800 - 10 * 4, 4, 20, 10};
    size_t at = 0;
    const auto runAt = [&](size_t i, const spelltest::Bounds& b) {
        if (i + b.size() > log.size()) return false;
        for (size_t k = 0; k < b.size(); ++k)
            if (log[i + k].bound != b[k]) return false;
        return true;
    };
    while (at < log.size() && !runAt(at, kindA))
        ++at;
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(testing::Message() << "orb " << k);
        const bool wide = k >= 2;
        ASSERT_TRUE(runAt(at, wide ? kindB : kindA));
        const plat::RandDraw* d = &log[at];
        at += kindA.size();
        Record v = {1,
                    (960 + (wide ? 960 : 480) - int64_t{d[0].result}) * 100,
                    (432 + (wide ? 160 : 480) - int64_t{d[1].result}) * 100,
                    d[2].result,
                    d[3].result + 110,
                    d[4].result,
                    d[5].result,
                    d[6].result + (wide ? 100 : 400),
                    d[7].result + 20,
                    d[8].result + 125,
                    0,
                    0,
                    300};
        v[11] = v[7];
        if (!wide && d[9].result == 0) {
            v[7] *= 3;
            v[11] *= 3;
            v[10] = 1;
        }
        if (wide && d[9].result == 0) v[7] *= 2;
        const Record want = stepped(v);
        for (int f = 0; f < 13; ++f)
            EXPECT_EQ(field(s, 1800 + k, f), want[static_cast<size_t>(f)]) << "field " << f;
    }
    for (int f = 65; f < 97; ++f)
        s.Animate(f);
    std::vector<std::pair<int, Record>> orbs;
    for (int r = 1800; r < 2200; ++r)
        if (field(s, r, 0) > 0) {
            Record v(13);
            for (int f = 0; f < 13; ++f)
                v[static_cast<size_t>(f)] = field(s, r, f);
            orbs.emplace_back(r, v);
        }
    ASSERT_FALSE(orbs.empty());
    struct Look {
        int slot, blendMode, blendParam, bright;
        double divisor;
        bool halo;
    };
    std::vector<std::pair<const Record*, Look>> want;
    for (const auto& [r, v] : orbs)
        if (v[7] > 0) {
            want.push_back({&v, {50, plat::kBlendAlpha, 255, 25, 800, false}});
            want.push_back({&v, {50, plat::kBlendAlpha, 255, 25, 800, false}});
            want.push_back({&v, {51, plat::kBlendAdd, 255, 255, 1000, false}});
        }
    for (const auto& [r, v] : orbs) {
        if (v[7] > 0) {
            want.push_back({&v, {50, plat::kBlendAdd, 255, 255, 1000, false}});
            want.push_back({&v, {51, plat::kBlendAdd, 255, 255, 1000, false}});
        }
        if (v[10] >= 1)
            want.push_back(
                {&v, {52, plat::kBlendAdd, static_cast<int>(std::clamp<int64_t>(v[12], 0, 255)), 255, 1000, true}});
    }
    std::vector<plat::DrawLogEntry> got;
    for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, 97))
        if (d.slot >= 50 && d.slot <= 52) got.push_back(d.e);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "draw " << i);
        const Record& v = *want[i].first;
        const Look& l = want[i].second;
        EXPECT_EQ(spelltest::SlotOf(s, got[i].image), l.slot);
        EXPECT_EQ(std::pair(got[i].blendMode, got[i].blendParam), std::pair(l.blendMode, l.blendParam));
        EXPECT_EQ(got[i].r, l.bright);
        ASSERT_EQ(got[i].op, "DrawRotaGraph");
        EXPECT_EQ(got[i].ints, (std::vector<int>{static_cast<int>(v[1] / 100), static_cast<int>(v[2] / 100), 1, 0}));
        EXPECT_NEAR(got[i].reals[0], static_cast<double>(l.halo ? v[11] : v[7]) / l.divisor, 1e-9);
        EXPECT_NEAR(got[i].reals[1], static_cast<double>(v[6]) * 0.001745329, 1e-9);
    }
    for (const auto& [r, v] : orbs) {
        SCOPED_TRACE(testing::Message() << "orb " << r);
        Record want = stepped(v);
        if (want[7] < 0 && want[12] < 0) want[0] = 0;
        for (int f = 0; f < 13; ++f)
            EXPECT_EQ(field(s, r, f), want[static_cast<size_t>(f)]) << "field " << f;
    }
}

// ---- 164's petals and their glows, 170's wind waves and flares: the draws of each spawn, in order, and the numbers
// they leave in their records

// A petal: its orbit centre within 80 px of the screen centre, radius, its factor, angle, angular speed, both scales,
// their factor, rotation, its step, alpha, and the one-in-five roll for a fast, large petal (RandomSigned(n) draws
// R(2n)). The glow each drawn petal sheds: speed divisor, direction, its step, rotation, its step, a scale up to the
// petal's width, scale divisor.
const spelltest::Bounds kPetal = {160, 160, 36000, 4, 35999, 900, 550, 550, 2, 35999, 1000, 250, 4};
const spelltest::Bounds kPetalGlow = {10, 35999, 200, 35999, 400, spelltest::kAnyBound, 10};
// The charge core's three draws, which follow the petals on every frame.
const spelltest::Bounds kCoreDraws = {100, 200, 100};

TEST_F(Character8SpellTest, Spell164PetalsAndTheirGlowsDrawInOrder) {
    if (SpellClassOf(164) != 164) GTEST_SKIP();
    const struct {
        const char* what;
        int frame, spawns;
        int fullFirst, fullEnd; // records taken before the frame
    } cases[] = {
        {"none before 54", 53, 0, 0, 0},
        {"six on 54", 54, 6, 0, 0},
        {"six more on 55", 55, 6, 0, 0},
        {"and on 59", 59, 6, 0, 0},
        {"the last six on 80", 80, 6, 0, 0},
        {"none on 81", 81, 0, 0, 0},
        {"a full petal range spawns none", 55, 0, 600, 1000},
        {"a full glow range still draws each glow's numbers", 55, 6, 5000, 6000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = Make(164);
        for (int f = 1; f < c.frame; ++f)
            s.Animate(f);
        // Taken glows are large enough to outlive the glow update that runs before the petals.
        const bool glows = c.fullFirst == 5000;
        for (int record = c.fullFirst; record < c.fullEnd; ++record) {
            SpellInt* r = s.particles.Record(record);
            r[0] = 1;
            if (glows) {
                r[4] = r[9] = 100;
                r[7] = 1000000;
                r[11] = 255;
            }
        }
        int drawn = c.spawns;
        for (int record = 600; record < 1000; ++record)
            drawn += s.particles.Peek(record * SPELL_PARTICLE_INTS) > 0 ? 1 : 0;
        const spelltest::Bounds want =
            spelltest::Join({spelltest::Times(c.spawns, kPetal), spelltest::Times(drawn, kPetalGlow), kCoreDraws});
        spelltest::Bounds got = spelltest::BoundsOf(spelltest::RandDrawsOn(s, c.frame, c.frame));
        // From frame 60 the impact bursts draw after the core.
        if (c.frame >= 60 && got.size() > want.size()) got.resize(want.size());
        spelltest::ExpectBounds(got, want);
        if (glows) {
            int kept = 0;
            for (int record = 5000; record < 6000; ++record)
                kept += s.particles.Peek(record * SPELL_PARTICLE_INTS + 7) > 900000 ? 1 : 0;
            EXPECT_EQ(kept, 1000);
        }
    }
}

TEST_F(Character8SpellTest, Spell164PetalAndGlowTakeTheirNumbers) {
    if (SpellClassOf(164) != 164) GTEST_SKIP();
    CSpell& s = Make(164);
    spelltest::RandDrawsOn(s, 54);
    spelltest::RandWalk w;
    // The first petal of frame 54, drawn and moved once.
    const int64_t x = (960 + 80 - w.Next(160)) * int64_t{100}, y = (432 + 80 - w.Next(160)) * int64_t{100};
    const int64_t radius = 12000 + w.Next(36000);
    int64_t radiusFactor = 102 + w.Next(4);
    const int64_t angle = w.Next(35999), angularSpeed = 300 + w.Next(900);
    int64_t scaleX = 50 + w.Next(550), scaleY = 50 + w.Next(550);
    const int64_t scaleFactor = 102 + w.Next(2), rotation = w.Next(35999), rotationStep = w.Next(1000);
    const int64_t alpha = 250 + w.Next(250);
    if (w.Next(4) == 0) {
        radiusFactor = 2 * radiusFactor - 100;
        scaleX *= 2;
        scaleY *= 2;
    }
    const std::vector<int64_t> petal = {2,
                                        x,
                                        y,
                                        radius * radiusFactor / 100,
                                        radiusFactor,
                                        angle + angularSpeed,
                                        angularSpeed,
                                        scaleX * scaleFactor / 100,
                                        scaleY * scaleFactor / 100,
                                        scaleFactor,
                                        rotation + rotationStep,
                                        rotationStep,
                                        alpha - 12,
                                        30};
    for (int field = 0; field < static_cast<int>(petal.size()); ++field)
        EXPECT_EQ(s.particles.Peek(600 * SPELL_PARTICLE_INTS + field), petal[static_cast<size_t>(field)])
            << "petal field " << field;
    // Its glow, shed where the petal stood before it moved and not yet moved itself (the glows move first).
    for (int i = 1; i < 6; ++i)
        for (int bound : kPetal)
            w.Next(bound);
    const double radians = static_cast<double>(angle) * 0.0001745329;
    const int64_t px = x + static_cast<int64_t>(static_cast<double>(radius) * std::cos(radians));
    const int64_t py = y + static_cast<int64_t>(static_cast<double>(radius) * std::sin(radians));
    const int64_t speedDivisor = 115 + w.Next(10), direction = w.Next(35999), directionStep = 100 - w.Next(200);
    const int64_t glowRotation = w.Next(35999), glowRotationStep = 100 + w.Next(400);
    const int64_t scale = 100 + w.Next(static_cast<int>(scaleX)), scaleDivisor = 115 + w.Next(10);
    const std::vector<int64_t> glow = {
        1,     px, py, 100, speedDivisor, direction, glowRotation, scale, glowRotationStep, scaleDivisor, directionStep,
        alpha, 0,  3};
    for (int field = 0; field < static_cast<int>(glow.size()); ++field)
        EXPECT_EQ(s.particles.Peek(5000 * SPELL_PARTICLE_INTS + field), glow[static_cast<size_t>(field)])
            << "glow field " << field;
}

// 170's waves: two on every even frame from 58 to 86 (first of kind A, then B), a flare on the even frames 60 to 78;
// they draw before anything else of their frame. Kind A: angle, spin, spin factor, width, its factor, height, its
// factor, alpha step; kind B the same without the height and its factor and with smaller factor and step ranges.
const spelltest::Bounds kWaveA = {35999, 1200, 4, 1200, 10, 1200, 10, 32};
const spelltest::Bounds kWaveB = {35999, 1200, 2, 1200, 10, 24};
// A flare on frame f: distance, the two parts of its width, direction, distance factor, length and width factors.
spelltest::Bounds Flare170(int f) {
    return {200, spelltest::kAnyBound, 30 * (f - 1), 3599, (f - 1) / 2 + 10, 10, 60};
}

TEST_F(Character8SpellTest, Spell170WavesAndFlaresDrawFirstInTheirFrames) {
    if (SpellClassOf(170) != 170) GTEST_SKIP();
    const struct {
        int frame;
        bool waves, flare;
    } cases[] = {{57, false, false}, {58, true, false}, {59, false, false}, {60, true, true},  {61, false, false},
                 {78, true, true},   {80, true, false}, {86, true, false},  {88, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        CSpell& s = Make(170);
        const spelltest::Bounds want =
            spelltest::Join({c.waves ? spelltest::Join({kWaveA, kWaveB}) : spelltest::Bounds{},
                             c.flare ? Flare170(c.frame) : spelltest::Bounds{}, kCoreDraws});
        spelltest::Bounds got = spelltest::BoundsOf(spelltest::RandDrawsOn(s, c.frame));
        if (got.size() > want.size()) got.resize(want.size());
        spelltest::ExpectBounds(got, want);
    }
}

TEST_F(Character8SpellTest, Spell170WavesAndFlareTakeTheirNumbers) {
    if (SpellClassOf(170) != 170) GTEST_SKIP();
    CSpell& s = Make(170);
    spelltest::RandDrawsOn(s, 60);
    spelltest::RandWalk w;
    auto expectFields = [&](int record, const std::vector<int64_t>& want, const char* what) {
        for (int field = 0; field < static_cast<int>(want.size()); ++field)
            EXPECT_EQ(s.particles.Peek(record * SPELL_PARTICLE_INTS + field), want[static_cast<size_t>(field)])
                << what << " field " << field;
    };
    // The waves of frame 60 follow the two of frame 58 (records 1000 and 1001); each drawn and moved once.
    for (const bool flat : {false, true}) {
        const int64_t angle = w.Next(35999), spin = 600 - w.Next(1200) + 100, spinFactor = w.Next(flat ? 2 : 4) + 103;
        const int64_t width = w.Next(1200) + 300, widthFactor = 5 - w.Next(10) + 100;
        const int64_t height = flat ? width / 3 : w.Next(1200) + 300;
        const int64_t heightFactor = flat ? widthFactor : 5 - w.Next(10) + 100;
        const int64_t alphaStep = flat ? w.Next(24) + 24 : w.Next(32) + 32;
        expectFields(flat ? 1003 : 1002,
                     {2, 96000, 43200, angle + spin, spin * spinFactor / 100, spinFactor, 0, 0,
                      width * widthFactor / 100, widthFactor, height * heightFactor / 100, heightFactor, alphaStep,
                      alphaStep, 0, 300},
                     flat ? "wave B" : "wave A");
    }
    // The first flare, from the screen centre.
    const int64_t distance = (w.Next(200) + 20) * int64_t{100};
    const int64_t width = distance / 100 + w.Next(static_cast<int>(distance / 5)) + w.Next(30 * 59);
    const int64_t direction = w.Next(3599), distanceFactor = w.Next(59 / 2 + 10) + 110;
    const int64_t lengthFactor = w.Next(10) + 120, widthFactor = w.Next(60) + 100;
    expectFields(600,
                 {2, 96000, 43200, distance * distanceFactor / 100, distance / 2 * lengthFactor / 100,
                  width * widthFactor / 100, direction, distanceFactor, lengthFactor, widthFactor, 1, 30},
                 "flare");
}

// Spell 162's (and 167's) bubbles of frame 56, a small one and a large one from the screen centre, each drawn at once
// and shedding two glows, one where it is and one at the centre (twice as bright), and the core's three flickers;
// nothing else draws. Every record is drawn and moved once on the frame.
TEST_F(Character8SpellTest, Spell162BubblesAndTheirGlowsTakeTheirNumbers) {
    if (SpellClassOf(162) != 162) GTEST_SKIP();
    CSpell& s = Make(162);
    spelltest::RandDrawsOn(s, 56);
    spelltest::RandWalk w;
    struct Bubble {
        int64_t distance, factor, direction, turn, width, height, growth, rotation, spin, alpha, alphaStep, image;
    };
    std::vector<Bubble> bubbles;
    for (const bool large : {false, true}) {
        Bubble b{};
        b.distance = (w.Next(100) + 100) * int64_t{100};
        b.factor = w.Next(4) + 104;
        b.direction = w.Next(35999);
        b.turn = 800 - w.Next(1600);
        b.width = w.Next(40) + (large ? 60 : 20);
        b.height = w.Next(40) + (large ? 60 : 20);
        b.growth = large ? w.Next(10) + 105 : w.Next(40) + 110;
        b.rotation = w.Next(35999);
        b.spin = 400 - w.Next(800);
        b.alpha = large ? 300 : 130;
        b.alphaStep = large ? -(w.Next(4) + 8) : -(w.Next(3) + 4);
        b.image = w.Next(1) + 41;
        bubbles.push_back(b);
    }
    int glowRecord = 6000;
    for (size_t k = 0; k < bubbles.size(); ++k) {
        SCOPED_TRACE(testing::Message() << (k == 0 ? "small" : "large") << " bubble");
        const Bubble& b = bubbles[k];
        spelltest::ExpectRecordFields(s, 600 + static_cast<int>(k),
                                      {2, 96000, 43200, b.distance * b.factor / 100, b.factor, b.direction + b.turn,
                                       b.turn, b.width * b.growth / 100, b.height * b.growth / 100, b.growth,
                                       b.rotation + b.spin, b.spin, b.alpha + b.alphaStep, b.alphaStep, b.image},
                                      "bubble", true);
        const int64_t sum = b.width + b.height;
        const int64_t px = 96000 + PolarX(b.distance, Hundredths(static_cast<double>(b.direction)));
        const int64_t py = 43200 + PolarY(b.distance, Hundredths(static_cast<double>(b.direction)));
        for (const auto& [x, y, alpha] :
             {std::tuple{px, py, b.alpha}, std::tuple{int64_t{96000}, int64_t{43200}, 2 * b.alpha}}) {
            const int bound = static_cast<int>(20 * sum);
            const int64_t gx = x + bound / 2 - w.Next(bound), gy = y + bound / 2 - w.Next(bound);
            const int64_t speed = w.Next(static_cast<int>(10 * sum)) + 100, speedDivisor = w.Next(10) + 115;
            const int64_t direction = 35999 - w.Next(71998), directionStep = 100 - w.Next(200);
            const int64_t rotation = w.Next(35999), rotationStep = w.Next(400) + 100;
            const int64_t scale = w.Next(static_cast<int>(3 * sum)) + 100, scaleDivisor = w.Next(10) + 115;
            std::vector<int64_t> want =
                spelltest::GlowAfter(1, {1, gx, gy, speed, speedDivisor, direction, rotation, scale, rotationStep,
                                         scaleDivisor, directionStep, alpha, 0, 3});
            want[1] += PolarX(speed, Hundredths(static_cast<double>(direction)));
            want[2] += PolarY(speed, Hundredths(static_cast<double>(direction)));
            spelltest::ExpectRecordFields(s, glowRecord++, want, "glow", true);
        }
    }
    w.Each({100, 200, 100});
    w.ExpectEnd();
}

// Spell 163's wind waves are the first images of a frame, in record order: each turned by its angle, then stretched
// along the screen's axes, slot 41 at width and height / 960 under slot 40 at / 1000, additive at its alpha; a wave
// spawned on the frame draws after those before it.
TEST_F(Character8SpellTest, Spell163WavesDrawFirstByTheirRecords) {
    if (SpellClassOf(163) != 163) GTEST_SKIP();
    constexpr int A = plat::kBlendAdd;
    using spelltest::kTransformed;
    for (int f : {59, 64, 95, 100}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = Make(163);
        s.Animate(1);
        spelltest::StandInEverySlot(s, 300, 300);
        for (int g = 2; g < f; ++g)
            s.Animate(g);
        std::vector<spelltest::LayerRow> want;
        for (int r = 600; r < 1000; ++r) {
            const auto field = [&](int i) { return s.particles.Peek(r * SPELL_PARTICLE_INTS + i); };
            if (field(0) <= 0) continue;
            const double width = field(8), height = field(10), angle = field(3) * 0.0001745329;
            const int alpha = spelltest::ClampedParam(field(12));
            want.push_back({41, false, A, alpha, kTransformed, 960, 432, width / 960, height / 960, angle});
            want.push_back({40, false, A, alpha, kTransformed, 960, 432, width / 1000, height / 1000, angle});
        }
        ASSERT_FALSE(want.empty());
        std::vector<spelltest::LayerDraw> got = spelltest::LayerDrawsOfFrame(s, f);
        ASSERT_GE(got.size(), want.size());
        got.resize(want.size());
        spelltest::ExpectLayerDraws(got, want, 300, 300);
    }
}

// Spell 167's embers after their last spawn: first a shadow pass over all of them (slot 60 at size / 800 and / 660
// with alpha blending at 255), then the lights of each (slot 62 at / 660 additive 33, slot 60 at / 800 additive 66,
// slot 61 at / 1000 additive 255), at the ember's point, turned by its rotation in tenths of a degree.
TEST_F(Character8SpellTest, Spell167EmbersDrawShadowsThenLights) {
    if (SpellClassOf(167) != 167) GTEST_SKIP();
    using spelltest::kRotated;
    for (int f : {86, 90}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = Make(167);
        s.Animate(1);
        spelltest::StandInEverySlot(s, 300, 300);
        for (int g = 2; g < f; ++g)
            s.Animate(g);
        std::vector<spelltest::LayerRow> shadows, lights;
        for (int r = 800; r < 1500; ++r) {
            const auto field = [&](int i) { return s.particles.Peek(r * SPELL_PARTICLE_INTS + i); };
            if (field(0) <= 0) continue;
            const double x = field(1) / 100, y = field(2) / 100, size = field(7), turn = field(6) * 0.001745329;
            for (double d : {800.0, 660.0})
                shadows.push_back({60, false, plat::kBlendAlpha, 255, kRotated, x, y, size / d, 0, turn});
            lights.push_back({62, false, plat::kBlendAdd, 33, kRotated, x, y, size / 660, 0, turn});
            lights.push_back({60, false, plat::kBlendAdd, 66, kRotated, x, y, size / 800, 0, turn});
            lights.push_back({61, false, plat::kBlendAdd, 255, kRotated, x, y, size / 1000, 0, turn});
        }
        ASSERT_FALSE(lights.empty());
        shadows.insert(shadows.end(), lights.begin(), lights.end());
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot >= 60 && d.slot <= 62) got.push_back(d);
        spelltest::ExpectLayerDraws(got, shadows, 300, 300);
    }
}

// The emitters of 163, 166, 167 and 171 on their first and last frames, found by the bounds of their random draws:
// the wind waves (both kinds; 171's on even frames only), 166's impact twinkles and fog puffs, 167's bubbles, 171's
// shaded twinkles and flares, and the two impact bursts, whose last frames differ by spell (171's centre burst
// reaching less far as its frames pass: its ranges run with 92 - f).
spelltest::Bounds ScatterGlow(int f) {
    const int spread = 2 * (50 * (f - 60) + 200);
    return {spread, spread, 4500, 10, 71998, 200, 35999, 400, 1000, 8};
}
spelltest::Bounds CentreGlow(int k) {
    return {2000 * k + 12000, 15, 35999, 35999, 400, 400 * k + 2000, 8};
}
spelltest::Bounds FogPuff(int f) {
    return {80000, 80000, 500 * (f - 60) + 2000, 15, 35999, 35999, 400, 40 * (f - 60) + 500, 3};
}
// A twinkle with its one-in-eleven tripling; a shaded one from frame 60 first rolls its image.
const spelltest::Bounds kTripledTwinkle = {800, 200, 35999, 16, 100, 1, 40, 10};
const spelltest::Bounds kShadedTwinkle = {800, 200, 35999, 16, 1, 100, 1, 40, 10};
// Distance, its factor, direction, turn, width, height, growth, rotation, spin, alpha step, image.
const spelltest::Bounds kSmallBubble = {100, 4, 35999, 1600, 40, 40, 40, 35999, 800, 3, 1};
const spelltest::Bounds kLargeBubble = {100, 4, 35999, 1600, 40, 40, 10, 35999, 800, 4, 1};

TEST_F(Character8SpellTest, EmittersRunFromTheirFirstToTheirLastFrameBySpell) {
    const spelltest::Bounds waves = spelltest::Join({kWaveA, kWaveB});
    struct Case {
        int id, frame;
        const char* what;
        spelltest::Bounds bounds;
        int runs;
    };
    const Case cases[] = {
        {163, 57, "waves", waves, 0},
        {163, 58, "waves", waves, 1},
        {163, 59, "waves on odd frames too", waves, 1},
        {163, 88, "scatter", ScatterGlow(88), 20},
        {163, 89, "scatter", ScatterGlow(89), 0},
        {163, 91, "waves", waves, 1},
        {163, 91, "centre burst", CentreGlow(31), 10},
        {163, 92, "waves", waves, 0},
        {163, 92, "centre burst", CentreGlow(32), 0},
        {166, 55, "impact twinkles", kTripledTwinkle, 0},
        {166, 56, "impact twinkles", kTripledTwinkle, 10},
        {166, 60, "fog puffs", FogPuff(60), 4},
        {166, 79, "impact twinkles", kTripledTwinkle, 10},
        {166, 80, "impact twinkles", kTripledTwinkle, 0},
        {166, 84, "centre burst", CentreGlow(24), 10},
        {166, 85, "centre burst", CentreGlow(25), 0},
        {166, 89, "fog puffs", FogPuff(89), 4},
        {166, 90, "fog puffs", FogPuff(90), 0},
        {167, 55, "small bubble", kSmallBubble, 0},
        {167, 56, "small bubble", kSmallBubble, 1},
        {167, 56, "large bubble", kLargeBubble, 1},
        {167, 76, "small bubble", kSmallBubble, 1},
        {167, 77, "small bubble", kSmallBubble, 0},
        {167, 84, "centre burst", CentreGlow(24), 10},
        {167, 85, "centre burst", CentreGlow(25), 0},
        {167, 85, "large bubble", kLargeBubble, 1},
        {167, 86, "large bubble", kLargeBubble, 0},
        {171, 45, "shaded twinkles", kTripledTwinkle, 0},
        {171, 46, "shaded twinkles", kTripledTwinkle, 10},
        {171, 58, "waves", waves, 1},
        {171, 59, "no waves on odd frames", waves, 0},
        {171, 60, "shaded twinkles", kShadedTwinkle, 10},
        {171, 60, "centre burst", CentreGlow(32), 10},
        {171, 75, "shaded twinkles", kShadedTwinkle, 10},
        {171, 76, "waves", waves, 1},
        {171, 76, "shaded twinkles", kShadedTwinkle, 0},
        {171, 78, "waves", waves, 0},
        {171, 84, "flare", Flare170(84), 1},
        {171, 86, "flare", Flare170(86), 0},
        {171, 92, "scatter", ScatterGlow(92), 20},
        {171, 93, "scatter", ScatterGlow(93), 0},
        {171, 93, "centre burst", CentreGlow(-1), 10},
        {171, 94, "centre burst", CentreGlow(-2), 0},
    };
    for (const int id : {163, 166, 167, 171}) {
        if (SpellClassOf(id) != id) continue;
        CSpell& s = Make(id);
        for (int f = 1; f <= 94; ++f) {
            plat::ArmRandLog(100000);
            s.Animate(f);
            plat::DisarmRandLog();
            for (const Case& c : cases)
                if (c.id == id && c.frame == f) {
                    SCOPED_TRACE(testing::Message() << id << " frame " << f << " " << c.what);
                    EXPECT_EQ(spelltest::RunsOf(plat::GetRandLog(), c.bounds), c.runs);
                }
        }
    }
}

// The hit stops by spell: 50 ms on each of frames 66 to 70, the spenders' 67 ms on 64 to 68.
TEST_F(Character8SpellTest, HitStopsBySpell) {
    system->skipHitStop = 0;
    struct Case {
        int id, first, last, ms;
    };
    for (const Case c : {Case{163, 66, 70, 50}, Case{166, 66, 70, 50}, Case{167, 66, 70, 50}, Case{171, 64, 68, 67}}) {
        if (SpellClassOf(c.id) != c.id) continue;
        CSpell& s = Make(c.id);
        for (int f = 1; f <= 72; ++f) {
            const int64_t waits = plat::GetStats().waitMsTotal;
            s.Animate(f);
            EXPECT_EQ(plat::GetStats().waitMsTotal - waits, f >= c.first && f <= c.last ? c.ms : 0)
                << c.id << " frame " << f;
        }
    }
}

// The files 162, 163, 165, 166, 167, 170 and 171 load on frame 1, by slot. With no image and no sound file in the
// folder every load reports its path, images then sounds, each in slot order; the slots named, and only those, hold a
// handle.
TEST_F(Character8SpellTest, FilesLoadIntoTheirSlots) {
    std::filesystem::remove_all("Content/se1");
    using Files = std::vector<std::pair<int, std::string>>;
    const Files chargeSounds = {{0, "zp_sen_001.mp3"}, {1, "charge002.mp3"}, {2, "light003.mp3"}};
    const auto join = [](Files a, const Files& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        int id;
        Files images, sounds;
    } cases[] = {
        {162,
         {{0, "Ball02_CY"},
          {1, "Blur01_BL"},
          {2, "Ring02_CY"},
          {3, "Blur01_BL"},
          {4, "Spark01_CY"},
          {5, "Spark02_WH"},
          {7, "Blur01_WH"},
          {10, "Shine01_CY"},
          {20, "Blur01_CY"},
          {21, "SRing02Big_CY"},
          {22, "MagicCircle02_CY"},
          {23, "MagicCircle03_CY"},
          {40, "Blur01_BL"},
          {41, "Bubble02_SP1"},
          {42, "Bubble03_SP1"}},
         join(chargeSounds, {{4, "water002.mp3"}, {5, "water004.mp3"}, {6, "water001.mp3"}})},
        {163,
         {{0, "Ball02_OR"},
          {1, "Blur01_OR"},
          {2, "Ring02_OR"},
          {3, "Blur01_PU"},
          {4, "Spark01_OR"},
          {5, "Spark02_WH"},
          {7, "Blur01_WH"},
          {10, "Shine01_OR"},
          {20, "Blur01_OR"},
          {21, "SRing02Big_OR"},
          {22, "MagicCircle02_OR"},
          {23, "MagicCircle03_OR"},
          {40, "Wave02_PU"},
          {41, "Wave01B_OR"}},
         join(chargeSounds, {{4, "wind001_1.mp3"}, {5, "wind005.mp3"}, {6, "wind010.mp33"}})},
        {165,
         {{0, "Ball02_PH"},
          {1, "Blur01_PU"},
          {2, "Ring02_PH"},
          {3, "Blur01_PU"},
          {4, "Spark01_PH"},
          {5, "Spark02_WH"},
          {7, "Blur01_WH"},
          {10, "Shine01_PH"},
          {20, "Blur01_PU"},
          {21, "SRing02Big_PH"},
          {22, "MagicCircle02_PH"},
          {23, "MagicCircle03_PH"},
          {30, "Fog01C_PH"},
          {31, "Gear01_PH"}},
         join(chargeSounds, {{3, "00026_2.ogg"}, {4, "bomb001_1.ogg"}})},
        {166,
         {{0, "Ball02_CY"},
          {1, "Blur01_BL"},
          {2, "Ring02_CY"},
          {3, "Blur01_BL"},
          {4, "Spark01_CY"},
          {5, "Spark02_WH"},
          {7, "Blur01_WH"},
          {10, "Shine01_RE"},
          {20, "Blur01_OR"},
          {21, "SRing02Big_OR"},
          {22, "MagicCircle02_OR"},
          {23, "MagicCircle03_OR"},
          {24, "MagicCircle06_SP1"},
          {30, "Blur01_BL"},
          {31, "Ball02_CY"},
          {32, "Blur01_BL"},
          {43, "Fog01_RE"}},
         join(chargeSounds, {{4, "water002.mp3"},
                             {5, "water004.mp3"},
                             {6, "water001.mp3"},
                             {7, "fire004_1.mp3"},
                             {8, "fire001.ogg"}})},
        {167,
         {{0, "Ball02_CY"},
          {1, "Blur01_BL"},
          {2, "Ring02_CY"},
          {3, "Blur01_PH"},
          {4, "Spark01_PU"},
          {5, "Spark02_WH"},
          {7, "Blur01_WH"},
          {10, "Shine01_PU"},
          {20, "Blur01_PU"},
          {21, "SRing02Big_BL"},
          {22, "MagicCircle02_PH"},
          {23, "MagicCircle03_BL"},
          {24, "MagicCircle06_SP1"},
          {40, "Blur01_PU"},
          {41, "Bubble02_SP1"},
          {42, "Bubble03_SP1"},
          {60, "Blur01_PU"},
          {61, "Ball02_PU"},
          {62, "Blur01_PH"}},
         join(chargeSounds, {{4, "water002.mp3"},
                             {5, "water004.mp3"},
                             {6, "water001.mp3"},
                             {7, "poison001_1.ogg"},
                             {8, "poison002.ogg"},
                             {9, "poison003.ogg"}})},
        {170,
         {{0, "Ball02_PH"},
          {1, "Blur01_PU"},
          {2, "Ring02_PH"},
          {3, "Blur01_PU"},
          {4, "Spark01_PH"},
          {5, "Spark02_WH"},
          {7, "Blur01_WH"},
          {10, "Shine01_PH"},
          {20, "Blur01_PU"},
          {21, "SRing02Big_PH"},
          {22, "MagicCircle02_PH"},
          {23, "MagicCircle03_PH"},
          {24, "MagicCircle06_SP1"},
          {30, "Fog01C_PH"},
          {31, "Gear01_PH"},
          {40, "Wave02_PU"},
          {41, "Wave01B_OR"}},
         join(chargeSounds, {{3, "00026_2.ogg"},
                             {4, "bomb001_1.ogg"},
                             {5, "wind001_1.mp3"},
                             {6, "wind005.mp3"},
                             {7, "wind010.mp33"}})},
        {171,
         {{1, "Blur01_OR"},         {2, "Ring02_CY"},          {3, "Blur01_RE"},      {4, "Spark01_YE"},
          {5, "Spark02_WH"},        {10, "Shine01_OR"},        {14, "Shine01_RE2"},   {15, "Moon01_OR"},
          {16, "Blur01_OR"},        {20, "Blur01_PU"},         {21, "SRing02Big_CY"}, {22, "MagicCircle02_OR"},
          {23, "MagicCircle03_OR"}, {24, "MagicCircle06_SP1"}, {30, "Fog01C_CY"},     {31, "Gear01_CY"},
          {40, "Wave02_CY"},        {41, "Wave01B_CY"},        {50, "Blur01_PU"},     {51, "Ball02_OR"}},
         {{0, "zp_sen_001.mp3"},
          {1, "charge002_1.mp3"},
          {2, "light003.mp3"},
          {3, "magic007.ogg"},
          {4, "thunder003.mp3"}}},
    };
    for (const auto& c : cases) {
        if (SpellClassOf(c.id) != c.id) continue;
        SCOPED_TRACE(c.id);
        spelltest::ExpectFirstFrameLoads(Make(c.id), c.images, c.sounds);
    }
}

} // namespace
