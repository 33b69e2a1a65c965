// The classes of character 20's spells: their cut-ins and numbers, their timelines (impact, end, shakes) and their
// animations running on, defined, long after the end.
#include "spells/c19_20/Character20.h"
#include "tests/battle/RulesFixture.h"
#include "tests/spells/SpellFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr int kCharacter = 20;

class Character20SpellTest : public rulestest::RulesTest {
protected:
    Character20SpellTest() : dir_("character20_spells") {}

    void SetUp() override {
        testsupport::WriteBytes("Content/txt1/JP/Spell.tsv", spelltest::Utf16le(spelltest::FullTable()));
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
    }
    CSpell& Make(int spellId) {
        battle->CreateSpell(spellId, 1, battle);
        return *battle->currentSpell;
    }

    testsupport::ScopedWorkDir dir_;
};

struct Timeline {
    int id, hit, end, cutIn;
};
constexpr Timeline kTimelines[] = {
    {401, 24, 60, CUTIN_SHORT}, {402, 24, 80, CUTIN_SHORT},  {403, 18, 56, CUTIN_SHORT},
    {404, 20, 64, CUTIN_SHORT}, {405, 20, 60, CUTIN_MEDIUM}, {406, 24, 80, CUTIN_MEDIUM},
    {407, 28, 60, CUTIN_SHORT}, {408, 60, 96, CUTIN_MEDIUM}, {409, 12, 44, CUTIN_NONE},
};

TEST_F(Character20SpellTest, ClassesTakeTheirCutInAndTheSharedNumbers) {
    party->characters[kCharacter]->AddLearnedSkill(3068);
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        EXPECT_EQ(s.spellId, t.id);
        EXPECT_EQ(s.cutInLevel, t.cutIn);
        CSpell plain;
        plain.Bind(battle, t.id, 1, t.cutIn);
        character20::SetUpNumbers(plain);
        EXPECT_EQ(s.mpCost, plain.mpCost);
        EXPECT_EQ(s.actionValue, plain.actionValue);
        for (int id = 0; id < SPELL_EFFECT_COUNT; ++id)
            EXPECT_EQ((std::vector<int>{s.effects[id].amount, s.effects[id].turns, s.effects[id].chance}),
                      (std::vector<int>{plain.effects[id].amount, plain.effects[id].turns, plain.effects[id].chance}))
                << "effect " << id;
    }
}

TEST_F(Character20SpellTest, AnimatingFarPastTheEndStaysDefined) {
    plat::SeedRand(5);
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        for (int f = 1; f <= 3000; ++f)
            ASSERT_EQ(s.Animate(f), f >= t.end   ? ANIMATE_DONE
                                    : f >= t.hit ? ANIMATE_IMPACT
                                                 : ANIMATE_RUNNING)
                << "frame " << f;
        for (int f : {100000, INT_MAX - 1, INT_MAX})
            EXPECT_EQ(s.Animate(f), ANIMATE_DONE);
        EXPECT_EQ(s.hitFrame, t.hit);
        EXPECT_EQ(s.endFrame, t.end);
    }
}

TEST_F(Character20SpellTest, ShakeRequestsByFrame) {
    constexpr int kNone = 12345; // the spell leaves the request alone
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {401, {{1, 0}, {2, 1}, {35, 17}, {36, 10}, {45, 1}, {46, kNone}, {60, kNone}}},
        {402, {{3, 1}, {35, 17}, {36, 10}, {45, 1}, {46, kNone}, {80, kNone}}},
        {403, {{1, 5}, {5, 25}, {6, 40}, {23, 40}, {24, 32}, {39, 2}, {40, kNone}}},
        {404, {{1, 1}, {19, 19}, {20, 50}, {44, 2}, {45, kNone}}},
        {405, {{1, 0}, {3, 1}, {19, 6}, {20, 25}, {44, 1}, {45, kNone}, {60, kNone}}},
        {406, {{1, 0}, {29, 9}, {30, 24}, {53, 1}, {54, kNone}, {80, kNone}}},
        {407, {{7, 0}, {8, 32}, {35, 32}, {36, 24}, {47, 2}, {48, 0}}},
        {408, {{7, 0}, {8, 32}, {36, 24}, {47, 2}, {48, 0}, {57, 0}, {58, 60}, {63, 60}, {64, 48}, {79, 3}, {80, 0}}},
        {409, {{1, 8}, {23, 8}, {24, 8}, {31, 1}, {32, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        for (int f = 1; f <= want.rbegin()->first; ++f) {
            system->shakeRequest = kNone;
            s.Animate(f);
            if (want.count(f)) EXPECT_EQ(system->shakeRequest, want[f]) << "frame " << f;
        }
    }
}

} // namespace
