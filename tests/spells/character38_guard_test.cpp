// Character 38's guards 766 and 767: the guard and lock entries for every unit hit, the lock gate, frames and waits,
// the converging lines (their range never runs short) and 767's slot list for a party or an enemy actor.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "tests/spells/FirstFrameFiles.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kGuardSounds[] = {"00766.ogg", "00767.ogg"};

constexpr int kGuardCharacter = 38;

class Character38GuardTest : public spelltest::SpellGroupTest {
protected:
    Character38GuardTest() : SpellGroupTest("character38_guard", kGuardSounds) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kGuardCharacter);
        CUnit* actor = Member(0, kGuardCharacter);
        actor->mp = 9999;
        actor->tp = 9999;
        Enemy(12);
        Act(0, kGuardCharacter, 0);
    }
};

TEST_F(Character38GuardTest, EntriesFramesAndWaits) {
    struct Case {
        int id, cutIn, guard, end;
    };
    for (const Case& c : {Case{766, CUTIN_SHORT, 406, 40}, Case{767, CUTIN_MEDIUM, 407, 64}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        spelltest::ExpectEffects(s, {{405, 2, 0, 10000}, {c.guard, 1, 0, 10000}});
        const spelltest::FrameLog log = spelltest::RunFrames(s, 16, c.end, c.end + 10);
        EXPECT_TRUE(log.sounds.empty());
        EXPECT_GT(s.sounds[0], 0);
        const std::map<int, std::pair<int64_t, int64_t>> waits = {
            {23, {1, 50}}, {24, {1, 50}}, {25, {1, 50}}, {26, {1, 50}}};
        EXPECT_EQ(log.waits, waits);
        // The guard never shakes the screen.
        EXPECT_EQ(system->shakeRequest, 0);
    }
}

// The image files 766 loads on frame 1, in order, each in its slot (its sound is in the test folder).
TEST_F(Character38GuardTest, GuardImageFilesInOrder) {
    EXPECT_EQ(spelltest::FilesOfFrame1(Make(766)), spelltest::ImageLines({{0, "CLine01_PH"},
                                                                          {1, "Blur01_PH"},
                                                                          {2, "SRing01_PH"},
                                                                          {3, "Ball01_PH"},
                                                                          {4, "IconDef01_PH"},
                                                                          {5, "SRing02_PH"},
                                                                          {6, "YinyangCircle01_PU"},
                                                                          {7, "Ring01_PH"},
                                                                          {10, "Blur01_PH"},
                                                                          {11, "Spark01_PU"},
                                                                          {12, "Spark02_WH"}}));
}

// The guards close while locked; the frenzy 765 opens only then.
TEST_F(Character38GuardTest, LockGatesTheGuardsAndTheFrenzy) {
    for (int lock = -1; lock <= 2; ++lock)
        for (int id : {765, 766, 767}) {
            SCOPED_TRACE(testing::Message() << id << " lock " << lock);
            SetBuff(0, 405, lock);
            battle->units[0]->turnCount = 60; // meets every turn rule of the rows
            Make(id);
            EXPECT_EQ(battle->CheckSpellUsable() == 0, id == 765 ? lock >= 1 : lock <= 0);
        }
}

// Every unit hit gets the guard and the lock, whatever it held: the values are set, not added.
TEST_F(Character38GuardTest, ImpactSetsGuardAndLock) {
    Member(1, 7);
    for (int id : {766, 767}) {
        SCOPED_TRACE(id);
        const int guard = id == 766 ? 406 : 407;
        SetBuff(1, guard, 1);
        SetBuff(1, 405, 1);
        CSpell& s = Make(id);
        std::fill(std::begin(battle->targetFlags), std::end(battle->targetFlags), 0);
        battle->targetFlags[1] = 100;
        s.OnImpact();
        battle->ApplySpellEffects();
        EXPECT_EQ(Buff(1, guard).value, 1);
        EXPECT_EQ(Buff(1, 405).value, 2);
        EXPECT_EQ(Buff(0, 405).value, 0);
    }
}

TEST_F(Character38GuardTest, LinesAndSlotList) {
    system->skipHitStop = 1;
    struct Case {
        int id, actor, frames, live;
        std::vector<int> slots; // 767's list
    };
    const Case cases[] = {
        {766, 0, 11, 66, {}},
        {766, 0, 18, 66, {}},
        {766, 0, 19, 60, {}},
        {766, 0, 40, 0, {}},
        {767, 0, 60, 0, {0, 1, 2, 3, -1}},
        {767, 12, 80, 0, {12, 13, 14, 15, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " actor " << c.actor << " through " << c.frames);
        Act(c.actor, c.actor == 0 ? kGuardCharacter : 120, 0);
        CSpell& s = MakeThrough(c.id, c.frames);
        EXPECT_EQ(Live(s, 0, 500), c.live);
        for (size_t i = 0; i < c.slots.size(); ++i)
            EXPECT_EQ(s.particles.Peek(199999 - static_cast<int>(i)), c.slots[i]);
    }
    // 767 keeps every line of a frame within the range: the largest count stays well below 500.
    Act(12, 120, 0);
    CSpell& s = Make(767);
    int most = 0;
    for (int f = 1; f <= 64; ++f) {
        s.Animate(f);
        most = std::max(most, Live(s, 0, 500));
    }
    EXPECT_GT(most, 0);
    EXPECT_LT(most, 500);
}

// The layers of each guard on its own frame d, each parameter clamped to 0..255 by the platform: the gathering glow
// and ring through d 19; from d 20 the emblem, the seal and the glow behind them through d 49 and from then on the
// yin-yang disc in the screen blend and the two rings. 766 draws them large at the actor's centre, 767 smaller at each
// front slot in turn, five frames apart.
TEST_F(Character38GuardTest, GuardLayersByFrame) {
    system->skipHitStop = 1;
    using spelltest::kRotated, spelltest::LayerRow;
    constexpr int kSize = 100;
    constexpr int D = plat::kBlendAdd;
    const auto p = spelltest::ClampedParam;
    struct Size {
        double emblem, seal, yinyang, inner, outer;
    };
    struct Case {
        int id, entries;
        Size size;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {766, 1, {1.5, 5, 1.5, 1.1, 2}, {2, 10, 19, 20, 21, 30, 49, 50}},
        {767, 4, {1, 4, 1, 0.7, 1.4}, {2, 5, 19, 20, 24, 25, 35, 40, 55}},
    };
    for (const Case& c : cases)
        for (int f : c.frames) {
            SCOPED_TRACE(testing::Message() << c.id << " frame " << f);
            CSpell& s = MakeThrough(c.id, f - 1);
            spelltest::StandInEverySlot(s, kSize, kSize);
            std::vector<LayerRow> want;
            for (int i = 0; i < c.entries; ++i) {
                const int d = f - 5 * i;
                const double x = s.UnitCenterX(i), y = s.UnitCenterY(i);
                const auto at = [&](int slot, bool pass, int param, double scale) {
                    want.push_back({slot, pass, D, p(param), kRotated, x, y, scale, 0, 0});
                };
                if (d >= 0 && d <= 19) {
                    at(1, false, 12 * d, 10 - 0.5 * d);
                    at(1, false, 12 * d, 0.1 * d);
                    at(2, false, 300 - 15 * d, 13.3 - 0.66 * d);
                }
                if (d >= 20 && d <= 49) {
                    at(1, false, 415 - 8 * d, 2.5);
                    at(4, false, 620 - 16 * d, c.size.emblem + 0.02 * (d - 20));
                    at(5, false, 1400 - 50 * d, c.size.seal + 0.2 * (d - 20));
                }
                if (d >= 20) {
                    at(6, true, 480 - 14 * d, c.size.yinyang);
                    at(7, false, 600 - 15 * d, c.size.inner + 0.012 * (d - 20));
                    at(7, false, 600 - 15 * d, c.size.outer + 0.012 * (d - 20));
                }
            }
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                if (d.slot >= 1 && d.slot <= 7) got.push_back(d);
            spelltest::ExpectLayerDraws(got, want, kSize, kSize);
        }
}

// The guards cast by an enemy actor (the character's own casts run with every other id).
TEST_F(Character38GuardTest, AnEnemyActorsGuardsRunFarPastTheEnd) {
    system->skipHitStop = 1;
    plat::SeedRand(38);
    Act(12, 120, 0);
    spelltest::ExpectRunsFarPastTheEnd(Make(766), 16, 40);
    spelltest::ExpectRunsFarPastTheEnd(Make(767), 16, 64);
}

// The sparks each guard spawns on a frame (the records its update has aged to 2): 15 a frame at d 20 to 23 and
// 30 - d at d 20 to 29; 767's entries five frames apart add up.
TEST_F(Character38GuardTest, GuardSparksSpawnedByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id;
        std::map<int, int> fresh;
    };
    const Case cases[] = {
        {766, {{19, 0}, {20, 25}, {23, 22}, {24, 6}, {29, 1}, {30, 0}}},
        {767, {{19, 0}, {20, 25}, {24, 6}, {25, 30}, {29, 7}, {30, 30}, {35, 30}, {44, 1}, {45, 0}}},
    };
    for (const Case& c : cases) {
        CSpell& s = Make(c.id);
        for (int f = 1; f <= 45; ++f) {
            s.Animate(f);
            if (!c.fresh.contains(f)) continue;
            int fresh = 0;
            for (int r = 6000; r < 10000; ++r)
                fresh += Field(s, r, 0) == 2 ? 1 : 0;
            EXPECT_EQ(fresh, c.fresh.at(f)) << c.id << " frame " << f;
        }
    }
}

} // namespace
