// The enemy skills 1591 to 1629 that lower or raise the stat modifiers: their effect entries, their timelines
// (impact, end, sounds, sound factor, shakes, hit stops), the entries at impact, the enemies that queue them, the
// draws that set the members of the ball family apart, and their animations running on long after the end.
#include "tests/spells/SlotFiles.h"
#include "tests/spells/SpellGroupTest.h"

#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/GameConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace {

using spelltest::Entry;
using spelltest::ExpectEffects;
using spelltest::ExpectSlotFiles;
using spelltest::RunFrames;
using spelltest::WriteWidthCodedImages;

constexpr const char* kSoundFiles[] = {"magic011_1.ogg", "SS001_1.ogg",    "fire003_1.ogg",  "fire001.ogg",
                                       "fire004.ogg",    "magic006_1.ogg", "magic007_1.ogg", "magic009.ogg",
                                       "magic009_1.ogg", "bash002.ogg",    "bash005.ogg",    "thunder001_2.ogg",
                                       "curse002_2.ogg", "ice002_1.ogg",   "buff004.ogg",    "buff004a.ogg",
                                       "debuff001.mp3",  "ice001.mp3",     "light005.mp3"};

std::vector<int> Ids(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}
const std::vector<int> kAll = [] {
    std::vector<int> ids;
    for (const auto& [first, last] : {std::pair{1591, 1597}, {1601, 1607}, {1611, 1619}, {1621, 1629}})
        for (int id : Ids(first, last))
            ids.push_back(id);
    return ids;
}();

// The impact and end frames of a family's member.
std::pair<int, int> HitAndEnd(int id) {
    return id < 1600   ? std::pair{16, 54}
           : id < 1610 ? std::pair{12, 44}
           : id < 1620 ? std::pair{10, 50}
                       : std::pair{10, 36};
}

class EnemySkill1591Test : public spelltest::SpellGroupTest {
protected:
    EnemySkill1591Test() : SpellGroupTest("enemy_skills_1591", kSoundFiles) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Member(0, 2);
        Enemy(14);
        Act(14, 7005, 0);
    }
    CSpell& MakeWith(int spellId, int param) {
        battle->CreateSpell(spellId, param, battle);
        return *battle->currentSpell;
    }
    // One-pixel images under every name of these stems and codes.
    static void WriteImages(std::initializer_list<const char*> stems, std::initializer_list<const char*> codes) {
        for (const char* stem : stems)
            for (const char* code : codes)
                testsupport::WriteBytes(std::string("Content/img1/Spell/") + stem + "_" + code + ".png",
                                        battletest::OnePixelPng());
    }
    // The draws of frame `last` (after frames 1..last - 1) that use image slot `slot` of the spell, or every draw of
    // that frame without an image for slot -1.
    static std::vector<plat::DrawLogEntry> DrawsOf(CSpell& s, int last, int slot) {
        for (int f = 1; f < last; ++f)
            s.Animate(f);
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(last);
        plat::EnableDrawLog(false);
        std::vector<plat::DrawLogEntry> draws;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (slot < 0 ? e.image == 0 : e.image == s.images[slot]) draws.push_back(e);
        plat::ClearDrawLog();
        return draws;
    }
    // The current spell's entries applied to the unit in `slot` alone.
    void ApplyTo(int slot) {
        std::fill(std::begin(battle->targetFlags), std::end(battle->targetFlags), 0);
        battle->targetFlags[slot] = 100;
        battle->ApplySpellEffects();
    }
};

TEST_F(EnemySkill1591Test, ConstructorsAddTheirEntriesWithoutACutIn) {
    struct Family {
        int first, last;
        std::function<std::vector<Entry>(int id, int param)> entries;
    };
    const auto pairOf = [](int id, int param) {
        const bool attack = id % 10 == 8;
        return std::vector<Entry>{{attack ? 40 : 41, param, 0, 10000}, {attack ? 42 : 43, param, 0, 10000}};
    };
    const Family families[] = {
        {1591, 1597,
         [](int id, int) {
             return std::vector<Entry>{{40 + id - 1591, -20, 0, 60}};
         }},
        {1601, 1607,
         [](int id, int param) {
             return std::vector<Entry>{{40 + id - 1601, -param, 0, 64}};
         }},
        {1611, 1619,
         [&](int id, int param) {
             return id >= 1618 ? pairOf(id, param) : std::vector<Entry>{{40 + id - 1611, param, 0, 10000}};
         }},
        {1621, 1629,
         [&](int id, int param) {
             return id >= 1628 ? pairOf(id, param) : std::vector<Entry>{{40 + id - 1621, param, 0, 10000}};
         }},
    };
    for (const Family& family : families)
        for (int id = family.first; id <= family.last; ++id)
            for (int param : {25, 0, -10}) {
                SCOPED_TRACE(testing::Message() << id << " param " << param);
                ASSERT_EQ(SpellClassOf(id), id);
                const CSpell& s = MakeWith(id, param);
                EXPECT_EQ(s.cutInLevel, CUTIN_NONE);
                EXPECT_EQ(s.param, param);
                ExpectEffects(s, family.entries(id, param));
            }
    // The neighbours without a class are built with the defend command's class, under their own ids and params.
    for (int id : {1590, 1598, 1599, 1600, 1608, 1609, 1610, 1620, 1630}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(SpellClassOf(id), SPELL_DEFEND);
        const CSpell& s = MakeWith(id, 25);
        EXPECT_EQ(s.spellId, id);
        EXPECT_EQ(s.param, 25);
        ExpectEffects(s, {});
    }
}

struct Timeline {
    std::vector<int> ids;
    int hit, end;
    std::map<int, std::vector<int>> sounds;
    int sePercentAfter;                  // -1: the factor in force (70) stays
    std::function<int(int frame)> shake; // -1: the request is left alone
    std::map<int, std::pair<int64_t, int64_t>> waits;
};

std::map<int, std::pair<int64_t, int64_t>> Stops(int from, int to, int ms) {
    std::map<int, std::pair<int64_t, int64_t>> stops;
    for (int f = from; f <= to; ++f)
        stops[f] = {1, ms};
    return stops;
}

TEST_F(EnemySkill1591Test, ImpactEndSoundsShakesAndStopsByFrame) {
    const auto ballShake = [](int f) { return f >= 16 && f <= 23 ? 144 - 6 * f : 0; };
    const auto rainShake = [](int f) { return f >= 14 && f <= 29 ? 30 - f : 0; };
    const Timeline timelines[] = {
        {{1591}, 16, 54, {{1, {0, 10}}, {16, {2, 3}}, {20, {1}}}, 100, ballShake, {}},
        {{1592, 1594, 1596}, 16, 54, {{1, {0, 10}}, {16, {2}}, {20, {1}}}, -1, ballShake, {}},
        {{1593, 1597}, 16, 54, {{1, {0, 10}}, {20, {1, 2}}}, -1, ballShake, {}},
        {{1595}, 16, 54, {{1, {0, 10}}, {16, {2}}, {20, {1, 3}}}, -1, ballShake, {}},
        {{1601, 1605}, 12, 44, {{1, {0, 1, 2}}, {12, {3, 4}}}, 100, rainShake, Stops(16, 18, 20)},
        {{1602, 1603, 1604, 1606, 1607}, 12, 44, {{1, {0, 1, 2}}, {12, {3}}}, 100, rainShake, Stops(16, 18, 20)},
        {Ids(1611, 1619), 10, 50, {{1, {0}}}, -1, [](int f) { return f <= 11 ? f : -1; }, Stops(7, 10, 35)},
        {Ids(1621, 1629), 10, 36, {{1, {0, 1}}}, -1, [](int f) { return f <= 15 ? f : -1; }, Stops(6, 10, 50)},
    };
    for (const Timeline& t : timelines)
        for (int id : t.ids) {
            SCOPED_TRACE(id);
            system->sePercent = 70;
            CSpell& s = Make(id);
            system->shakeRequest = -1;
            const spelltest::FrameLog log = RunFrames(s, t.hit, t.end, t.end + 20, [&](int f) {
                EXPECT_EQ(system->shakeRequest, t.shake(f)) << f;
                EXPECT_EQ(system->sePercent, t.sePercentAfter < 0 ? 70 : t.sePercentAfter) << f;
                system->shakeRequest = -1;
                system->sePercent = 70;
                int r = 0, g = 0, b = 0;
                plat::GetDrawBright(&r, &g, &b);
                EXPECT_EQ(r + g + b, 3 * 255) << f;
            });
            EXPECT_EQ(log.sounds, t.sounds);
            EXPECT_EQ(log.waits, t.waits);
        }
    system->sePercent = 100;
}

TEST_F(EnemySkill1591Test, WithHitStopsOffNoFrameWaits) {
    system->skipHitStop = 1;
    for (int id : {1601, 1611, 1621}) {
        SCOPED_TRACE(id);
        const auto [hit, end] = HitAndEnd(id);
        const spelltest::FrameLog log = RunFrames(Make(id), hit, end, 60);
        EXPECT_TRUE(log.waits.empty());
    }
}

TEST_F(EnemySkill1591Test, EntriesAtImpactLowerByChanceAndRaiseToTheCap) {
    struct Case {
        const char* what;
        int spellId, param, actorId, slot, buff;
        int64_t resist, before;
        bool lands;
        int64_t after; // when it lands: -1 for the lowering's 90..110 % of the amount
    };
    const Case cases[] = {
        {"7015's ATK lowering at chance 64", 1601, 50, 7015, 0, 40, 0, 0, true, -1},
        {"a resistance of 64 leaves no chance", 1601, 50, 7015, 0, 40, 64, 0, false, 0},
        {"7005's ACC lowering", 1606, 16, 7005, 0, 45, 0, 0, true, -1},
        {"a negative parameter raises", 1601, -10, 7015, 0, 40, 64, 5, true, 15},
        {"param 0 changes nothing", 1601, 0, 7015, 0, 40, 0, 7, false, 7},
        {"5014 raises DEF from 0", 1629, 100, 5014, 14, 41, 0, 0, true, 100},
        {"5014 raises MND from 60", 1629, 100, 5014, 14, 43, 0, 60, true, 100},
        {"5014 raises DEF from -50", 1629, 100, 5014, 14, 41, 0, -50, true, 50},
        {"the fixed lowering of 1591", 1591, 1, 7005, 0, 40, 0, 0, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(2, {});
        Act(14, c.actorId, c.slot);
        MakeWith(c.spellId, c.param);
        for (int b = 40; b <= 46; ++b) {
            SetBuff(c.slot, b, b == c.buff ? c.before : 0);
            battle->units[c.slot]->stats[b - 14] = b == c.buff ? c.resist : 0;
        }
        const int chance = c.spellId == 1591 ? 60 : 64;
        const std::vector<int> r = c.lands && c.after < 0
                                       ? SeedWhere({99, 20}, [&](const std::vector<int>& d) { return d[0] < chance; })
                                       : Peek(1, {99, 20});
        ApplyTo(c.slot);
        const int amount = c.spellId == 1591 ? 20 : c.param;
        const int64_t after =
            c.after >= 0 || !c.lands ? c.after : std::max<int64_t>(-50, -(int64_t{amount} * (r[1] + 90) / 100));
        EXPECT_EQ(Buff(c.slot, c.buff).value, after);
        for (int b = 40; b <= 46; ++b)
            if (b != c.buff && !(c.spellId == 1629 && b == (c.buff == 41 ? 43 : 41))) {
                EXPECT_EQ(Buff(c.slot, b).value, 0) << b;
            }
        if (!c.lands && c.param != 0) {
            EXPECT_EQ(battle->buffRolls[c.slot][c.buff], -1);
        }
    }
}

// The enemies that queue the skills, each on a turn (and a seed) that picks them, and what the action then does to
// its target.
TEST_F(EnemySkill1591Test, RosterEnemiesQueueThemAndTheirActionsChangeTheModifiers) {
    struct Case {
        int enemyId, turnCount, spellId, param;
        bool self;
        std::vector<int> buffs;
    };
    const Case cases[] = {
        {7015, 3, 1601, 50, false, {40}},     {7015, 8, 1603, 50, false, {42}}, {7005, 4, 1606, 16, false, {45}},
        {7005, 2, 1629, 36, true, {41, 43}},  {7005, 6, 1596, 1, false, {45}},  {5014, 1, 1628, 50, true, {40, 42}},
        {5014, 1, 1629, 100, true, {41, 43}}, {107, 1, 1593, 1, false, {42}},   {6012, 1, 1593, 1, false, {42}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enemyId << " -> " << c.spellId);
        for (int slot = 0; slot < 4; ++slot)
            Member(slot, slot + 1);
        battle->SpawnEnemy(14, c.enemyId, 1);
        CUnit& enemy = *battle->units[14];
        if (c.enemyId == 7005) // no HP threshold left to fire
            std::fill(enemy.aiCounters, enemy.aiCounters + 9, 1);
        BattleAction found{};
        for (uint32_t seed = 1; seed <= 200 && found.spellId != c.spellId; ++seed) {
            for (BattleAction& a : battle->actionQueue)
                a = {};
            enemy.turnCount = c.turnCount;
            plat::SeedRand(seed);
            enemy.DecideAction();
            for (const BattleAction& a : battle->actionQueue)
                if (a.spellId == c.spellId) found = a;
        }
        ASSERT_EQ(found.spellId, c.spellId);
        EXPECT_EQ(found.param, c.param);
        EXPECT_EQ(found.actorSlot, 14);
        if (c.self) {
            EXPECT_EQ(found.targetSlot, 14);
        }
        if (!c.self) {
            EXPECT_LT(found.targetSlot, 4);
        }

        Act(found.actorSlot, c.enemyId, found.targetSlot);
        MakeWith(found.spellId, found.param);
        CUnit& target = *battle->units[found.targetSlot];
        for (int b = 40; b <= 46; ++b) {
            target.buffs[b].value = 0;
            target.stats[b - 14] = 0;
        }
        if (c.self) target.buffs[c.buffs[0]].value = 80; // capped at 100
        for (int character = 1; character <= 4; ++character)
            Teach(character, {});
        const std::vector<int> r = SeedWhere({99, 20}, [](const std::vector<int>& d) { return d[0] < 60; });
        ApplyTo(found.targetSlot);
        if (c.self) {
            EXPECT_EQ(target.buffs[c.buffs[0]].value, std::min(100, 80 + c.param));
            EXPECT_EQ(target.buffs[c.buffs[1]].value, c.param);
        } else {
            const int amount = c.spellId < 1600 ? 20 : c.param;
            // 90..110 % of the amount, no lower than -50.
            EXPECT_EQ(target.buffs[c.buffs[0]].value, std::max<int64_t>(-50, -(int64_t{amount} * (r[1] + 90) / 100)));
        }
        battle->units[14].reset();
    }
}

// The ball family on one seed: 1592 and 1593 draw what 1591 draws with other images; 1594 leaves out the glow of the
// impact; 1596 lays dark copies under its glows and sparks and draws the sparks first.
TEST_F(EnemySkill1591Test, BallMembersDrawWhatTheFirstDrawsApartFromTheirDifferences) {
    struct Draw {
        std::string op;
        int blendMode, blendParam, r;
        std::vector<int> ints;
        std::vector<double> reals;
        bool operator==(const Draw&) const = default;
    };
    const auto run = [&](int id, int frame) {
        plat::SeedRand(9);
        CSpell& s = Make(id);
        std::vector<Draw> draws;
        for (int f = 1; f <= frame; ++f) {
            plat::ClearDrawLog();
            plat::EnableDrawLog(true);
            s.Animate(f);
            plat::EnableDrawLog(false);
        }
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            draws.push_back({e.op, e.blendMode, e.blendParam, e.r, e.ints, e.reals});
        plat::ClearDrawLog();
        return draws;
    };
    WriteImages({"SRing01", "SRing01B", "Blur01", "Ball01", "Ball02", "CLine01", "CLine02", "Spark01", "Spark02",
                 "MagicCircle03"},
                {"OR", "RE", "CY", "BL", "PI", "PU", "OL", "GR", "WH"});
    for (const char* icon : {"IconAtk01", "IconDef01", "IconMag01", "IconWil01", "IconHit01"})
        testsupport::WriteBytes(std::string("Content/img1/Spell/") + icon + "_WH.png", battletest::OnePixelPng());
    for (int frame : {5, 17, 22}) {
        SCOPED_TRACE(frame);
        const std::vector<Draw> first = run(1591, frame);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(run(1592, frame), first);
        EXPECT_EQ(run(1593, frame), first);
        const std::vector<Draw> noGlow = run(1594, frame);
        EXPECT_EQ(noGlow.size() + (frame >= 16 ? 1 : 0), first.size());
        const std::vector<Draw> dark = run(1596, frame);
        std::vector<Draw> lit;
        std::copy_if(dark.begin(), dark.end(), std::back_inserter(lit), [](const Draw& d) { return d.r != 0; });
        EXPECT_GT(dark.size(), lit.size());
        // Before the impact only the ball's sparks are there: the same draws over their dark copies.
        if (frame < 16) {
            EXPECT_EQ(lit, first);
        }
        EXPECT_EQ(std::count_if(first.begin(), first.end(), [](const Draw& d) { return d.r == 0; }), 0);
    }
}

// 1596 draws the sparks of 3000-3099 first in the frame, each as a black and then an additive copy of its halo, so
// the sparks born on the impact frame wait for the next one; over the target the impact glow is laid twice in black at
// its full scale under an additive copy at half that scale (target centre 300, 880).
TEST_F(EnemySkill1591Test, DarkMemberDrawsItsSparksFirstAndTheImpactGlowOverBlackCopies) {
    WriteImages({"Blur01"}, {"PU"});
    struct Halo {
        int mode, param, r, x, y;
        double scale;
        bool operator==(const Halo&) const = default;
    };
    for (const auto& [frame, sparks] : {std::pair{16, 0}, std::pair{17, 9}}) {
        SCOPED_TRACE(frame);
        CSpell& s = Make(1596);
        for (int f = 1; f < frame; ++f)
            s.Animate(f);
        std::vector<Halo> want;
        for (int r = 3000; r < 3100; ++r) {
            if (Field(s, r, PARTICLE_AGE) <= 0) continue;
            const int x = Field(s, r, PARTICLE_X) / 100, y = Field(s, r, PARTICLE_Y) / 100;
            const double scale = Field(s, r, 7) / 2000.0;
            want.push_back({plat::kBlendAlpha, 255, 0, x, y, scale});
            want.push_back({plat::kBlendAdd, 128, 255, x, y, scale});
        }
        ASSERT_EQ(want.size(), static_cast<size_t>(2 * sparks));
        const double g = frame - 16;
        want.push_back({plat::kBlendAlpha, 255, 0, 300, 880, 4.0 + 0.1 * g});
        want.push_back({plat::kBlendAlpha, 255, 0, 300, 880, 4.0 + 0.1 * g});
        want.push_back({plat::kBlendAdd, 255, 255, 300, 880, 2.0 + 0.05 * g});
        system->shakeX = system->shakeY = 0;
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(frame);
        plat::EnableDrawLog(false);
        std::vector<Halo> got;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.image == s.images[7])
                got.push_back({e.blendMode, e.blendParam, e.r, e.ints[0], e.ints[1], e.reals[0]});
        plat::ClearDrawLog();
        EXPECT_EQ(got, want);
    }
}

// Against the front slot 0 (target centre 300, 880): the ball's arc, the white flash of the impact, the icon and glow
// of 1597.
TEST_F(EnemySkill1591Test, TheBallArcsOntoTheTargetAndTheImpactFlashes) {
    WriteImages({"Ball02", "Blur01"}, {"OR", "YE", "CY"});
    WriteImages({"IconAtk01", "IconEva01"}, {"WH"});
    struct BallAt {
        int frame, x, y;
        double scale;
    };
    for (const BallAt& b : {BallAt{1, 680, 780, 6.0}, {9, 696, 647, -1}, {19, 356, 877, -1}}) {
        SCOPED_TRACE(b.frame);
        const std::vector<plat::DrawLogEntry> ball = DrawsOf(Make(1591), b.frame, 20);
        ASSERT_EQ(ball.size(), 1u);
        EXPECT_EQ(ball[0].ints[0], b.x);
        EXPECT_EQ(ball[0].ints[1], b.y);
        if (b.scale > 0) {
            EXPECT_DOUBLE_EQ(ball[0].reals[0], b.scale);
        }
    }
    EXPECT_TRUE(DrawsOf(Make(1591), 20, 20).empty());
    // The flash: additive white at 130 - 5f on frames 16 to 25.
    for (int frame : {15, 16, 25, 26}) {
        SCOPED_TRACE(frame);
        int flashes = 0;
        for (const plat::DrawLogEntry& e : DrawsOf(Make(1591), frame, -1))
            if (e.op == "DrawBox" && e.ints[4] == 0xFFFFFF) {
                ++flashes;
                EXPECT_EQ(e.blendMode, plat::kBlendAdd);
                EXPECT_EQ(e.blendParam, 130 - 5 * frame);
            }
        EXPECT_EQ(flashes, frame >= 16 && frame <= 25 ? 1 : 0);
    }
    // 1597's icon sinks 70 pixels instead of 100, fading from 300 by 18 a frame: TY - 13 at parameter 120 on frame 26.
    const std::vector<plat::DrawLogEntry> icon = DrawsOf(Make(1597), 26, 31);
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_EQ(icon[0].ints[1], 880 - 13);
    EXPECT_EQ(icon[0].blendParam, 120);
    EXPECT_EQ(DrawsOf(Make(1591), 36, 31)[0].ints[1], 880 + 40);
    // 1597's glow over the target opens at 120 and fades by 3 a frame (90 on frame 26), under the afterglow of the same
    // size at 600 - 15f.
    std::vector<int> glows;
    for (const plat::DrawLogEntry& e : DrawsOf(Make(1597), 26, 7))
        if (e.reals[0] == 5.0) glows.push_back(e.blendParam);
    EXPECT_EQ(glows, (std::vector<int>{90, 210}));
}

// The first circle of 1601 fades in by 16 a frame and out from frame 30 at the target's base line, x 960; the
// crescents of 1611 stack 30 pixels apart over the target, those of 1621 up the screen's middle from its base line.
TEST_F(EnemySkill1591Test, CirclesAndCrescentsStandWhereTheyShould) {
    WriteImages({"MagicCircle02"}, {"RE"});
    for (const auto& [frame, param] : {std::pair{1, 16}, {15, 240}, {31, 235}, {42, 15}}) {
        SCOPED_TRACE(frame);
        const std::vector<plat::DrawLogEntry> circle = DrawsOf(Make(1601), frame, 0);
        ASSERT_EQ(circle.size(), 1u);
        EXPECT_EQ(circle[0].blendParam, param);
        // The corners of a one-pixel image turned about (960, 880) stay within a pixel or so of it.
        EXPECT_NEAR(circle[0].ints[0], 960, 3);
        EXPECT_NEAR(circle[0].ints[1], 880, 3);
    }
    system->skipHitStop = 1;
    CSpell& over = MakeThrough(1611, 11);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(Field(over, n, PARTICLE_X, 10), 300 * 100) << n;
        EXPECT_EQ(Field(over, n, PARTICLE_Y, 10), (880 + 100 - 30 * (n - 1)) * 100) << n;
    }
    EXPECT_EQ(Live(over, 1, 100, 10), 8);
    Act(14, 5014, 14); // on itself: an enemy's base line is 594
    CSpell& middle = MakeThrough(1629, 15);
    // The small crescents grow by 12 a frame from 2500, the large ones shrink by 8 from 5600 (one update in the
    // frame each was born in).
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(Field(middle, n, PARTICLE_Y, 10), (694 - 64 * (n - 1)) * 100) << n;
        EXPECT_EQ(Field(middle, n, 5, 10), 2500 + 12 * (13 - n)) << n;
    }
    for (int n = 1000; n <= 1005; ++n) {
        EXPECT_EQ(Field(middle, n, PARTICLE_X, 10), 96000) << n;
        EXPECT_EQ(Field(middle, n, PARTICLE_Y, 10), (644 - 120 * (n - 1000)) * 100) << n;
        EXPECT_EQ(Field(middle, n, 5, 10), 5600 - 8 * (1006 - n)) << n;
    }
    EXPECT_EQ(Live(middle, 1000, 1100, 10), 6);
}

// 1626 to 1629 play 1621's timeline with files of their own, slot by slot. Every file of the four is written with a
// width of its own, so the width a slot's handle reports tells which file went into it.
TEST_F(EnemySkill1591Test, RaisingMembersLoadTheirOwnFileIntoEachSlot) {
    static constexpr int kSlots[] = {0, 1, 2, 3, 4, 5, 10, 11, 12};
    struct Member {
        int id;
        const char* files[9];
    };
    const Member members[] = {
        {1626,
         {"SlashMoon01_YE", "Line02_CY", "Blur01_CY", "CLight01_CY", "SlashMoon01_CY", "CLight01_YE", "Blur01_CY",
          "Spark01_YE", "Spark02_WH"}},
        {1627,
         {"SlashMoon01_PU", "Line02_PU", "Blur01_PU", "CLight01_PU", "SlashMoon01_PU", "CLight01_PU", "Blur01_PU",
          "Spark01_BL", "Spark02_WH"}},
        {1628,
         {"SlashMoon01_PI", "Line02_OR", "Blur01_OR", "CLight01_OR", "SlashMoon01_OR", "CLight01_PI", "Blur01_OR",
          "Spark01_PI", "Spark02_WH"}},
        {1629,
         {"SlashMoon01_OL", "Line02_CY", "Blur01_CY", "CLight01_CU", "SlashMoon01_CY", "CLight01_OL", "Blur01_CY",
          "Spark01_OL", "Spark02_WH"}},
    };
    std::vector<const char*> names;
    for (const Member& m : members)
        names.insert(names.end(), std::begin(m.files), std::end(m.files));
    const std::map<std::string, int> widths = WriteWidthCodedImages(names);
    for (const Member& m : members) {
        SCOPED_TRACE(m.id);
        const CSpell& s = MakeThrough(m.id, 1);
        ExpectSlotFiles(s, kSlots, m.files, widths);
        // The wide glow and the glows' halo are one file under two handles.
        EXPECT_NE(s.images[2], s.images[10]);
    }
}

// The members of 1591's ball play it with files of their own, slot by slot, as 1626 to 1629 do above; only 1591 and
// 1595 load a sound into slot 3.
TEST_F(EnemySkill1591Test, BallMembersLoadTheirOwnFileIntoEachSlot) {
    static constexpr int kSlots[] = {0, 1, 2, 3, 6, 7, 8, 9, 10, 20, 21, 22, 23, 24, 30, 31, 32};
    struct Member {
        int id;
        const char* files[17];
        bool sound3;
    };
    const Member members[] = {
        {1591,
         {"SRing01_OR", "Blur01_OR", "CLine01_OR", "CLine02_OR", "CLine02_RE", "Blur01_RE", "Spark01_RE", "Spark02_WH",
          "SRing01B_OR", "Ball02_OR", "Ball01_RE", "Blur01_RE", "Spark01_OR", "Spark02_WH", "CLine01_OR",
          "IconAtk01_WH", "MagicCircle03_RE"},
         true},
        {1592,
         {"SRing01_CY", "Blur01_CY", "CLine01_CY", "CLine02_CY", "CLine02_BL", "Blur01_BL", "Spark01_BL", "Spark02_WH",
          "SRing01B_CY", "Ball02_CY", "Ball01_BL", "Blur01_BL", "Spark01_CY", "Spark02_WH", "CLine01_CY",
          "IconDef01_WH", "MagicCircle03_BL"},
         false},
        {1593,
         {"SRing01_PI", "Blur01_PI", "CLine01_PI", "CLine02_PI", "CLine02_PU", "Blur01_PU", "Spark01_PU", "Spark02_WH",
          "SRing01B_PI", "Ball02_PI", "Ball01_PU", "Blur01_PU", "Spark01_PI", "Spark02_WH", "CLine01_PI",
          "IconMag01_WH", "MagicCircle03_PU"},
         false},
        {1597,
         {"SRing01_YE", "Blur01_YE", "CLine01_YE", "CLine02_YE", "CLine02_CY", "Blur01_CY", "Spark01_CY", "Spark02_WH",
          "SRing01B_YE", "Ball02_YE", "Ball01_CY", "Blur01_CY", "Spark01_YE", "Spark02_WH", "CLine01_YE",
          "IconEva01_WH", "MagicCircle03_CY"},
         false},
        {1594,
         {"SRing01_OL", "Blur01_OL", "CLine01_OL", "CLine02_OL", "CLine02_GR", "Blur01_GR", "Spark01_GR", "Spark02_WH",
          "SRing01B_OL", "Ball02_OL", "Ball01_GR", "Blur01_GR", "Spark01_OL", "Spark02_WH", "CLine01_OL",
          "IconWil01_WH", "MagicCircle03_GR"},
         false},
        {1595,
         {"SRing01_YE", "Blur01_YE", "CLine01_YE", "CLine02_YE", "CLine02_OR", "Blur01_OR", "Spark01_OR", "Spark02_WH",
          "SRing01B_YE", "Ball02_YE", "Ball01_OR", "Blur01_OR", "Spark01_YE", "Spark02_WH", "CLine01_YE",
          "IconAgl01_WH", "MagicCircle03_OR"},
         true},
    };
    std::vector<const char*> names;
    for (const Member& m : members)
        names.insert(names.end(), std::begin(m.files), std::end(m.files));
    const std::map<std::string, int> widths = WriteWidthCodedImages(names);
    for (const Member& m : members) {
        SCOPED_TRACE(m.id);
        const CSpell& s = MakeThrough(m.id, 1);
        ExpectSlotFiles(s, kSlots, m.files, widths);
        EXPECT_EQ(s.sounds[3] != 0, m.sound3);
        EXPECT_NE(s.sounds[2], 0);
    }
}

// 1601 to 1607 play one timeline with three files of their own (the first circle, the streaks and the glows' halo);
// the second circle and the glows' cores are the same for all seven. Only 1601 and 1605 load a second impact sound.
TEST_F(EnemySkill1591Test, CircleMembersLoadTheirOwnFileIntoEachSlot) {
    static constexpr int kSlots[] = {0, 1, 22, 90, 91, 92};
    struct Member {
        int id;
        const char* files[6];
        bool sound4;
    };
    const Member members[] = {
        {1601, {"MagicCircle02_RE", "MagicCircle03_PU", "CLine01_YE", "Blur01_RE", "Spark01_PU", "Spark02_WH"}, true},
        {1602, {"MagicCircle02_BL", "MagicCircle03_PU", "CLine01_CY", "Blur01_BL", "Spark01_PU", "Spark02_WH"}, false},
        {1603, {"MagicCircle02_PI", "MagicCircle03_PU", "CLine01_PI", "Blur01_PI", "Spark01_PU", "Spark02_WH"}, false},
        {1604, {"MagicCircle02_GR", "MagicCircle03_PU", "CLine01_OL", "Blur01_GR", "Spark01_PU", "Spark02_WH"}, false},
        {1605, {"MagicCircle02_YE", "MagicCircle03_PU", "CLine01_YE", "Blur01_OR", "Spark01_PU", "Spark02_WH"}, true},
        {1606, {"MagicCircle02_PU", "MagicCircle03_PU", "CLine01_PU", "Blur01_PU", "Spark01_PU", "Spark02_WH"}, false},
        {1607, {"MagicCircle02_CY", "MagicCircle03_PU", "CLine01_YE", "Blur01_CY", "Spark01_PU", "Spark02_WH"}, false},
    };
    std::vector<const char*> names;
    for (const Member& m : members)
        names.insert(names.end(), std::begin(m.files), std::end(m.files));
    const std::map<std::string, int> widths = WriteWidthCodedImages(names);
    for (const Member& m : members) {
        SCOPED_TRACE(m.id);
        const CSpell& s = MakeThrough(m.id, 1);
        ExpectSlotFiles(s, kSlots, m.files, widths);
        for (int slot = 0; slot <= 3; ++slot)
            EXPECT_NE(s.sounds[slot], 0) << slot;
        EXPECT_EQ(s.sounds[4] != 0, m.sound4);
    }
}

// The random draws of each timeline over its whole action, walked in order against the emitters' fields (each
// RandomSigned(n) is one draw of R(2n)). No range fills in one action, so every spawn draws all its fields.
TEST_F(EnemySkill1591Test, EachTimelineDrawsItsFieldsOnceInOrder) {
    system->skipHitStop = 1;
    const auto walkOf = [&](int id, int frames) {
        CSpell& s = Make(id);
        plat::ArmRandLog(100000);
        for (int f = 1; f <= frames; ++f)
            s.Animate(f);
        plat::DisarmRandLog();
        return spelltest::RandWalk();
    };
    // A rising glow: scale divisor, scale, rotation step, rotation, turn, direction, speed divisor, speed, x offset.
    const auto risingGlow = [](spelltest::RandWalk& walk, int spread) {
        walk.Each({10, 10000, 400, 35999, 200, 1000, 15, 50000, 2 * spread});
    };
    for (int id : Ids(1591, 1597)) {
        SCOPED_TRACE(id);
        spelltest::RandWalk walk = walkOf(id, 60);
        for (int f = 1; f <= 60 && walk.ok(); ++f) {
            // A spark: position, speed, speed divisor, direction, rotation, size, spin, size divisor, turn.
            if (f >= 16 && f <= 36) walk.Each({100, 40, 800, 15, 3599, 3599, 1500, 100, 8, 40});
            if (f >= 16 && f <= 39)
                for (int i = 0; i < 5; ++i)
                    walk.Each({1200, 6000, 2000, 5, 1200, 800, 200, 5});
            if (f <= 19)
                for (int i = 0; i < 5; ++i)
                    walk.Each({4000, 4000, 1600, 15, 200, 3599, 480, 30, 10, 48});
            if (f <= 9)
                for (int i = 0; i < 5; ++i)
                    walk.Each({2000, 1200, 3599, 20});
            if (f >= 21 && f <= 23) {
                for (int g = 0; g < 20; ++g) {
                    walk.Each({40, 4, 3599});
                    for (int i = 0; i < 8; ++i)
                        walk.Each({20, 24, 120, 60, 10, 300, 1200, 12});
                }
                for (int g = 0; g < 8; ++g) {
                    walk.Each({50, 6, 3599});
                    for (int i = 0; i < 3; ++i)
                        walk.Each({20, 44, 1500, 60, 20, 300, 2400, 12});
                }
            }
            if (f >= 16 && f <= 20)
                for (int i = 0; i < 8; ++i)
                    walk.Each({40, 40, 4500, 15, 2000, 3599, 1500, 100, 8, 40});
        }
        walk.ExpectEnd();
    }
    for (int id : Ids(1601, 1607)) {
        SCOPED_TRACE(id);
        spelltest::RandWalk walk = walkOf(id, 60);
        for (int f = 1; f <= 60 && walk.ok(); ++f) {
            if (f >= 12 && f <= 23) {
                const int g = f - 12;
                // Streaks: x, speed, factor, stretch, then the tripling draw of the spawn.
                for (int i = 0; i < 6; ++i)
                    walk.Each({960 + 160 * g, 36000 + 1800 * g, 4, 300, 5});
                for (int i = 0; i < 40 - f; ++i)
                    walk.Each({1920, 24000, 32000, 15, 1000, 200, 35999, 400, 1200, 10});
            }
            if (f >= 14 && f <= 23)
                for (int i = 0; i < 40 - f; ++i)
                    walk.Each({8800, 10, 71998, 200, 35999, 400, 4800, 10});
            walk.Each({10, 5});
            // Two glows shed by each live streak, drawn scale first: scale (its own bound), spin, rotation, turn,
            // direction, speed (its own bound), y, x.
            int shed = 0;
            for (; walk.ok() && walk.PeekBound(1) == 400 && walk.PeekBound(2) == 35999; ++shed)
                walk.Each({-1, 400, 35999, 200, 1600, -1, 400, 400});
            EXPECT_EQ(shed % 2, 0) << f;
        }
        walk.ExpectEnd();
    }
    for (int id : Ids(1611, 1619)) {
        SCOPED_TRACE(id);
        spelltest::RandWalk walk = walkOf(id, 60);
        for (int f = 1; f <= 60 && walk.ok(); ++f) {
            if (f <= 19) walk.Each({400, 360, 240, 200, 15});
            if (f <= 23) walk.Each({240, 400, 1600, 300});
            if (f <= 21)
                for (int i = 0; i < 2; ++i)
                    risingGlow(walk, 384);
        }
        walk.ExpectEnd();
    }
    for (int id : Ids(1621, 1629)) {
        SCOPED_TRACE(id);
        spelltest::RandWalk walk = walkOf(id, 60);
        for (int f = 1; f <= 60 && walk.ok(); ++f) {
            if (f <= 19) {
                walk.Each({400, 360, 240, 200, 15});
                for (int i = 0; i < 2; ++i)
                    walk.Each({1920, 360, 240, 200, 15});
            }
            if (f <= 27)
                for (int i = 0; i < 2; ++i)
                    walk.Each({480, 640, 800, 500, 3599});
            if (f >= 10 && f <= 29) walk.Each({400, 600, 800, 400, 3599});
            if (f <= 23)
                for (int i = 0; i < 3; ++i)
                    risingGlow(walk, 480);
        }
        walk.ExpectEnd();
    }
}

TEST_F(EnemySkill1591Test, FarPastTheEndOnlyLastingRecordsStay) {
    plat::SeedRand(5);
    system->skipHitStop = 1;
    for (int id : kAll) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        const auto [hit, end] = HitAndEnd(id);
        spelltest::ExpectRunsFarPastTheEnd(s, hit, end);
        int r = 0, g = 0, b = 0;
        plat::GetDrawBright(&r, &g, &b);
        EXPECT_EQ(r + g + b, 3 * 255);
        // Afterimages and orbs are never freed; every other kind has run out.
        const auto live10 = [&s](int first, int end) { return Live(s, first, end, 10); };
        if (id < 1600) {
            EXPECT_EQ(Live(s, 5000, 5100), 38);
            EXPECT_EQ(Live(s, 1, 5000) + Live(s, 5100, 10000), 0);
        } else if (id < 1610) {
            EXPECT_EQ(Live(s, 0, 10000), 0);
        } else if (id < 1620) {
            EXPECT_EQ(live10(200, 300), 23);
            EXPECT_EQ(live10(1, 200) + Live(s, 150, 10000), 0);
        } else {
            EXPECT_EQ(live10(1, 1300) + Live(s, 650, 10000), 0);
        }
    }
}

// A ring streak spawned on frame 17 (the second spawn frame, after the five of frame 16), as its first update leaves
// it: where it stands on the ring is kept, its centre rises by its speed and the rest shrinks and fades.
TEST_F(EnemySkill1591Test, RingStreaksStandOnTheRingAndRiseFromTheirSpawnValues) {
    for (int id : {1591, 1592}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, 16);
        plat::ArmRandLog(1000);
        s.Animate(17);
        plat::DisarmRandLog();
        const std::vector<plat::RandDraw>& log = plat::GetRandLog();
        // The impact spark below the icon draws ten values first, then each streak eight.
        ASSERT_GE(log.size(), 18u);
        const int bounds[] = {1200, 6000, 2000, 5, 1200, 800, 200, 5};
        int d[8];
        for (int i = 0; i < 8; ++i) {
            ASSERT_EQ(log[10 + i].bound, bounds[i]) << i;
            d[i] = log[10 + i].result;
        }
        const SpellInt* r = s.Particle(9005);
        const int64_t speed = 3600 + d[2];
        const double up = 9000 * 0.0001745329;
        EXPECT_EQ(r[PARTICLE_AGE], 2);
        EXPECT_EQ(r[PARTICLE_X], int64_t{s.TargetCenterX()} * 100 + static_cast<int64_t>(speed * std::cos(up)));
        EXPECT_EQ(r[PARTICLE_Y], (int64_t{s.TargetCenterY()} - 80) * 100 + static_cast<int64_t>(speed * std::sin(up)));
        const int64_t want[] = {12000 + d[0],
                                1500 + 3000 - d[1],
                                speed * (80 - d[3]) / 100,
                                80 - d[3],
                                9000,
                                9000,
                                (600 + d[4]) * 90 / 100,
                                (200 + d[5]) * (95 - d[7]) / 100 - 3,
                                300 + d[6] - 16,
                                90,
                                95 - d[7],
                                30};
        for (int field = 3; field <= 14; ++field)
            EXPECT_EQ(r[field], want[field - 3]) << "field " << field;
        EXPECT_EQ(s.Particle(9010)[PARTICLE_AGE], 0);
    }
}

} // namespace
