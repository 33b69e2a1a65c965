// The enemy skills 1501 to 1518: their construction, their falling-ball timelines (impact, end, sounds, shakes, the
// fixed pause of 1501, the quieter sounds of 1511) and their animations running on long after the end.
#include "spells/SpellRegistry.h"
#include "tests/battle/RulesFixture.h"
#include "tests/spells/SpellFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* kOggSounds[] = {"00026_2",      "ice004",  "debuff002_1", "light007_1", "curse002_2",
                                      "fire002",      "SS001_1", "fire001",     "magic006_1", "bash005",
                                      "thunder001_2", "bash002", "magic009"};
constexpr const char* kMp3Sounds[] = {"bash004",    "bash006",   "bash008",        "fire002",  "fire003",
                                      "ice001",     "light005",  "diffusion001_1", "magic005", "wind009",
                                      "flare001_3", "impact005", "curse008"};

constexpr int kFallingBall[] = {1501, 1502, 1503, 1504, 1505, 1506, 1507, 1508,
                                1511, 1512, 1513, 1514, 1515, 1516, 1517, 1518};

class EnemySkill1501Test : public rulestest::RulesTest {
protected:
    EnemySkill1501Test() : dir_("enemy_skills_1501") {}

    void SetUp() override {
        testsupport::WriteBytes("Content/txt1/JP/Spell.tsv", spelltest::Utf16le(spelltest::FullTable()));
        // One short MP3 tone under every name: the sounds load by their content.
        const std::string mp3 =
            testsupport::ReadBytes(std::string(MIREHOLD_SOURCE_DIR) + "/tests/fixtures/audio/tone.mp3");
        for (const char* name : kOggSounds)
            testsupport::WriteBytes(std::string("Content/se1/Spell/") + name + ".ogg", mp3);
        for (const char* name : kMp3Sounds)
            testsupport::WriteBytes(std::string("Content/se1/Spell/") + name + ".mp3", mp3);
        RulesTest::SetUp();
        system->skipHitStop = 0;
        plat::SetNoRaster(true);
        Member(0, 2);
        Enemy(14);
        // The enemy casts on the party, as the skills are cast in the game.
        battle->actorSlot = 14;
        battle->actorUnitId = 7003;
        battle->targetSlot = 0;
    }
    void TearDown() override {
        battle->currentSpell.reset();
        plat::SetNoRaster(false);
    }

    CSpell& Make(int spellId) {
        battle->CreateSpell(spellId, 1, battle);
        return *battle->currentSpell;
    }

    testsupport::ScopedWorkDir dir_;
};

TEST_F(EnemySkill1501Test, NoCutInAndMostLowerAtkByChance) {
    for (int id : kFallingBall) {
        SCOPED_TRACE(id);
        const CSpell& s = Make(id);
        EXPECT_EQ(SpellClassOf(id), id);
        EXPECT_EQ(s.cutInLevel, CUTIN_NONE);
        EXPECT_EQ(s.actionValue, 4000 + id); // the row's numbers stay
        const bool lowers = id != 1501 && id != 1511 && id != 1518;
        for (int buff = 0; buff < SPELL_EFFECT_COUNT; ++buff) {
            const SpellEffectEntry& e = s.effects[buff];
            if (buff == 40 && lowers) {
                EXPECT_EQ((std::vector<int>{e.amount, e.turns, e.chance}), (std::vector<int>{-12, 0, 50}));
            } else {
                EXPECT_EQ((std::vector<int>{e.amount, e.turns, e.chance}), (std::vector<int>{0, 0, 0})) << buff;
            }
        }
    }
}

struct Timeline {
    int id;
    std::map<int, std::vector<int>> sounds; // frame -> slots started on it
    int shakePeak, shakeTail, shakeStep, shakeTailFrames;
    bool pause;
    int sePercent;
};

const Timeline kTimelines[] = {
    {1501, {{1, {0}}, {20, {1, 2, 3}}}, 40, 30, 6, 5, true, 100},
    {1502, {{1, {0}}, {16, {2}}, {20, {1}}}, 40, 30, 6, 5, false, 100},
    {1503, {{1, {0}}, {20, {1, 2, 3}}}, 40, 30, 6, 5, false, 100},
    {1504, {{1, {0}}, {20, {1, 2}}}, 40, 30, 6, 5, false, 100},
    {1505, {{1, {0}}, {20, {1, 2}}}, 40, 30, 6, 5, false, 100},
    {1506, {{1, {0}}, {20, {1, 2}}}, 40, 30, 6, 5, false, 100},
    {1507, {{1, {0}}, {20, {1, 2}}}, 40, 30, 6, 5, false, 100},
    {1508, {{1, {0}}, {20, {1, 2}}}, 40, 30, 6, 5, false, 100},
    {1511, {{1, {0}}, {6, {4}}, {16, {1}}, {20, {2, 3}}}, 50, 40, 8, 5, false, 90},
    {1512, {{1, {0}}, {16, {1, 2}}, {20, {3, 4}}}, 40, 32, 5, 7, false, 90},
    {1513, {{1, {0}}, {16, {1}}, {20, {2, 3, 4}}}, 40, 32, 5, 7, false, 90},
    {1514, {{1, {0}}, {16, {1}}, {20, {2, 3}}}, 40, 32, 5, 7, false, 90},
    {1515, {{1, {0}}, {16, {1}}, {20, {2, 3}}}, 40, 32, 5, 7, false, 90},
    {1516, {{1, {0}}, {14, {3}}, {16, {1}}, {20, {2}}}, 40, 32, 5, 7, false, 90},
    {1517, {{1, {0}}, {16, {1}}, {20, {2, 3}}}, 40, 32, 5, 7, false, 90},
    {1518, {{1, {0}}, {16, {1}}, {20, {2, 3}}}, 40, 32, 5, 7, false, 90},
};

TEST_F(EnemySkill1501Test, ImpactEndSoundsShakeAndPauseByFrame) {
    // The fixed pause of 1501 does not ask the hit-stop option.
    system->skipHitStop = 1;
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        system->sePercent = 100;
        CSpell& s = Make(t.id);
        std::map<int, std::vector<int>> played;
        std::map<int, int64_t> waits;
        for (int f = 1; f <= 70; ++f) {
            const plat::Stats before = plat::GetStats();
            system->shakeRequest = -1;
            ASSERT_EQ(s.Animate(f), f >= 50 ? ANIMATE_DONE : f >= 18 ? ANIMATE_IMPACT : ANIMATE_RUNNING) << f;
            ASSERT_EQ(s.hitFrame, 18);
            ASSERT_EQ(s.endFrame, 50);
            const int shake = f >= 20 && f <= 24                      ? t.shakePeak
                              : f >= 25 && f < 25 + t.shakeTailFrames ? t.shakeTail - t.shakeStep * (f - 25)
                                                                      : 0;
            ASSERT_EQ(system->shakeRequest, shake) << f;
            const plat::Stats after = plat::GetStats();
            if (after.waitMsTotal != before.waitMsTotal) waits[f] = after.waitMsTotal - before.waitMsTotal;
            for (int slot = 0; slot < 10; ++slot)
                if (s.sounds[slot] > 0 && plat::IsSoundPlaying(s.sounds[slot]) == 1) {
                    played[f].push_back(slot);
                    plat::StopSound(s.sounds[slot]);
                }
            if (f == 1) EXPECT_EQ(system->sePercent, t.sePercent);
        }
        EXPECT_EQ(played, t.sounds);
        EXPECT_EQ(waits, t.pause ? (std::map<int, int64_t>{{22, 35}}) : (std::map<int, int64_t>{}));
    }
    system->sePercent = 100;
}

TEST_F(EnemySkill1501Test, AnimatingFarPastTheEndStaysDefined) {
    plat::SeedRand(3);
    for (int id : kFallingBall) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        for (int f = 1; f <= 3000; ++f)
            ASSERT_EQ(s.Animate(f), f >= 50 ? ANIMATE_DONE : f >= 18 ? ANIMATE_IMPACT : ANIMATE_RUNNING);
        for (int f : {100000, INT_MAX})
            EXPECT_EQ(s.Animate(f), ANIMATE_DONE);
        int blend = 0, param = 0;
        plat::GetDrawBlendMode(&blend, &param);
        EXPECT_EQ(blend, plat::kBlendNone);
        EXPECT_EQ(param, 255);
        // Only the smoke and the fog stay (8 and 1 a frame on frames 20 to 23); every other kind has run out.
        const auto liveShort = [&s](int first, int end) {
            int n = 0;
            for (int i = first; i < end; ++i)
                n += s.particles.Peek(i * 10) > 0 ? 1 : 0;
            return n;
        };
        const auto liveLong = [&s](int first, int end) {
            int n = 0;
            for (int i = first; i < end; ++i)
                n += s.particles.Peek(i * SPELL_PARTICLE_INTS) > 0 ? 1 : 0;
            return n;
        };
        EXPECT_EQ(liveShort(1000, 1100), 32);
        EXPECT_EQ(liveShort(1300, 1400), 4);
        EXPECT_EQ(liveShort(1200, 1300) + liveShort(1400, 1500) + liveShort(2000, 2100) + liveShort(2300, 2500) +
                      liveShort(10000, 10600),
                  0);
        // 1514's petals are never freed either; 1516's motes are.
        EXPECT_EQ(liveShort(5000, 5100), id == 1514 ? 64 : 0);
        EXPECT_EQ(liveLong(100, 500) + liveLong(1250, 1500), 0);
    }
}

TEST_F(EnemySkill1501Test, SpecialSpellInflictsAilmentsAndImplodesOnItsFrames) {
    battle->actorSlot = 0;
    battle->actorUnitId = 2;
    battle->targetSlot = 14;
    CSpell& s = Make(1301);
    EXPECT_EQ(SpellClassOf(1301), 1301);
    EXPECT_EQ(s.cutInLevel, CUTIN_NONE);
    std::map<int, std::vector<int>> effects;
    for (int buff = 0; buff < SPELL_EFFECT_COUNT; ++buff)
        if (s.effects[buff].amount || s.effects[buff].turns || s.effects[buff].chance)
            effects[buff] = {s.effects[buff].amount, s.effects[buff].turns, s.effects[buff].chance};
    EXPECT_EQ(effects,
              (std::map<int, std::vector<int>>{{11, {12000, 0, 60}}, {14, {6000, 0, 60}}, {15, {12000, 0, 60}}}));

    std::map<int, std::vector<int>> played;
    std::map<int, int64_t> waits;
    std::vector<int> shakes;
    for (int f = 1; f <= 60; ++f) {
        const plat::Stats before = plat::GetStats();
        system->shakeRequest = -1;
        ASSERT_EQ(s.Animate(f), f >= 48 ? ANIMATE_DONE : f >= 10 ? ANIMATE_IMPACT : ANIMATE_RUNNING) << f;
        shakes.push_back(system->shakeRequest);
        const plat::Stats after = plat::GetStats();
        if (after.waitMsTotal != before.waitMsTotal) waits[f] = after.waitMsTotal - before.waitMsTotal;
        for (int slot = 0; slot < 10; ++slot)
            if (s.sounds[slot] > 0 && plat::IsSoundPlaying(s.sounds[slot]) == 1) {
                played[f].push_back(slot);
                plat::StopSound(s.sounds[slot]);
            }
    }
    EXPECT_EQ(played, (std::map<int, std::vector<int>>{{1, {0}}, {10, {1, 2, 3, 4}}}));
    EXPECT_EQ(waits, (std::map<int, int64_t>{{15, 35}, {16, 35}, {17, 35}, {18, 35}}));
    // Written on frames 10 to 29 only: 10, 9, 9, 8, 8 ... 1, 1, 0.
    for (int f = 1; f <= 60; ++f)
        EXPECT_EQ(shakes[static_cast<size_t>(f - 1)], f >= 10 && f <= 29 ? (30 - f) / 2 : -1) << f;

    // Run on far past the end: the lines and orbs run out, the glows fade.
    for (int f = 61; f <= 3000; ++f)
        ASSERT_EQ(s.Animate(f), ANIMATE_DONE);
    EXPECT_EQ(s.Animate(INT_MAX), ANIMATE_DONE);
    int live = 0;
    for (int i = 200; i < 10000; ++i)
        live += s.particles.Peek(i * SPELL_PARTICLE_INTS) > 0 ? 1 : 0;
    EXPECT_EQ(live, 0);
}

} // namespace
