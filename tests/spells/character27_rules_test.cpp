// The rules of character 27's spells (541..546, 559): ailment entries by skills, the cast raises that read ailment 14
// and the stacks, the stack rules of the battle's effect application, the spending of both stacks, the damage raises
// by units hit and the counter's impact rules.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kCharacter = 27;

using spelltest::Entry;

class Character27RulesTest : public spelltest::SpellGroupTest {
protected:
    Character27RulesTest() : SpellGroupTest("character27_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Member(0, kCharacter);
        for (int slot : {12, 13, 14})
            Enemy(slot);
        Act(0, kCharacter, 12);
        NameThings({3405, 3406, 3422, 3424, 3425, 3427, 3429, 3431, 3432, 3433, 3434, 3435, 3437, 3440}, {});
    }
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(kCharacter, skills); }
    void ClearAction() {
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
            for (int64_t& applied : battle->appliedBuffs[slot])
                applied = 0;
        }
    }
    // The texts of the live popups and the slot (the actor's 0 or the target's 12) each stands over.
    std::vector<std::string> PopupsAt() {
        std::vector<std::string> out;
        for (const PopupText& p : system->popupTexts) {
            if (p.timer < 1) continue;
            std::string text;
            for (const char16_t* c = p.text; *c; ++c)
                text.push_back(static_cast<char>(*c));
            // A popup lands up to 80 px left, 160 px right, 50 px above and 100 px below its slot's point.
            for (int slot : {0, 12}) {
                const int dx = p.x - CGameSystem::SlotScreenX(slot), dy = p.y - CGameSystem::SlotScreenY(slot);
                if (dx >= -80 && dx <= 160 && dy >= -50 && dy <= 100) text += "@" + std::to_string(slot);
            }
            out.push_back(text);
        }
        return out;
    }
};

TEST_F(Character27RulesTest, EntriesAndCutInsByClass) {
    struct Case {
        int id;
        std::vector<int> skills;
        int actorUnitId;
        std::vector<Entry> effects;
        int cutIn;
    };
    const Case cases[] = {
        {541, {}, kCharacter, {{13, 100, 0, 40}, {14, 6600, 0, 54}}, CUTIN_NONE},
        {541, {3407}, kCharacter, {{13, 100, 0, 40}, {14, 6600, 0, 64}}, CUTIN_NONE},
        {541, {3407}, 101, {{13, 100, 0, 40}, {14, 6600, 0, 54}}, CUTIN_NONE},
        {542, {}, kCharacter, {{14, 20000, 0, 80}, {15, 8000, 0, 44}, {43, -16, 0, 66}}, CUTIN_NONE},
        {542, {3436}, kCharacter, {{14, 20000, 0, 92}, {15, 8000, 0, 44}, {43, -16, 0, 66}}, CUTIN_NONE},
        {542, {3436, 3438}, kCharacter, {{14, 20000, 0, 104}, {15, 8000, 0, 44}, {43, -16, 0, 66}}, CUTIN_NONE},
        {542, {3436, 3438}, 101, {{14, 20000, 0, 80}, {15, 8000, 0, 44}, {43, -16, 0, 66}}, CUTIN_NONE},
        {543, {3422}, kCharacter, {}, CUTIN_NONE},
        {544, {3434, 3435}, kCharacter, {}, CUTIN_NONE},
        {545, {3433}, kCharacter, {}, CUTIN_NONE},
        {546, {3440}, kCharacter, {}, CUTIN_NONE},
        {559, {3431, 3432}, kCharacter, {}, CUTIN_MEDIUM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " skills " << c.skills.size() << " unit "
                                        << c.actorUnitId);
        Teach(c.skills);
        battle->actorUnitId = c.actorUnitId;
        CSpell& s = Make(c.id);
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        EXPECT_EQ(s.images[0], 0); // the preview builds without loading
    }
}

// Cast rules that raise numbers: the change to power[0], the damage ratio and the chances of ailments 13 and 14,
// and the popups with the slot they stand over.
TEST_F(Character27RulesTest, CastRaises) {
    struct Case {
        int id;
        std::vector<int> skills;
        int enemyCurse; // buff 14 on enemy 13
        int actorCurse; // buff 14 on the actor
        int missed;     // buff 373 on the actor
        int landed;     // buff 372 on the actor
        int targetSeal; // buff 15 on the target
        int targetMnd;  // buff 43 on the target
        int power, ratio, chance13, chance14;
        std::vector<std::string> popups;
    };
    const Case cases[] = {
        // 541: the enemy rules need a cursed enemy; 3425 reads the missed stack alone.
        {541, {3405, 3406}, 0, 0, 0, 0, 0, 0, 0, 0, 40, 54, {}},
        {541, {3405, 3406}, 1, 0, 0, 0, 0, 0, 30, 0, 64, 54, {"S3405 L99@0", "S3406 L99@0"}},
        {541, {3406}, 2, 0, 0, 0, 0, 0, 0, 0, 64, 54, {"S3406 L99@0"}},
        {541, {3425}, 0, 0, 0, 0, 0, 0, 0, 0, 40, 54, {}},
        {541, {3425}, 0, 0, 5, 0, 0, 0, 0, 0, 40, 69, {"S3425 L99@0"}},
        {541, {3407, 3425}, 0, 0, 5, 0, 0, 0, 0, 0, 40, 79, {"S3425 L99@0"}},
        // 542: a sealed target or one with lowered MND; one popup over the target.
        {542, {3437}, 0, 0, 0, 0, 1, -20, 0, 60, 0, 80, {"S3437 L99@12"}},
        {542, {3437}, 0, 0, 0, 0, 0, -16, 0, 16, 0, 80, {"S3437 L99@12"}},
        {542, {3437}, 0, 0, 0, 0, 0, 20, 0, 0, 0, 80, {}},
        {542, {}, 0, 0, 0, 0, 1, -20, 0, 0, 0, 80, {}},
        // 543: the actor itself under ailment 14.
        {543, {3422}, 0, 1, 0, 0, 0, 0, 33, 0, 0, 0, {"S3422 L99@0"}},
        {543, {3422}, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}},
        {543, {}, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, {}},
        // 544: 30 a stack, 60 with 3434, whose popup shows even without stacks.
        {544, {}, 0, 0, 0, 1, 0, 0, 0, 30, 0, 0, {}},
        {544, {}, 0, 0, 0, 5, 0, 0, 0, 150, 0, 0, {}},
        {544, {3434}, 0, 0, 0, 5, 0, 0, 0, 300, 0, 0, {"S3434 L99@0"}},
        {544, {3434}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {"S3434 L99@0"}},
        // 545: 10 a stack on the ATK share.
        {545, {}, 0, 0, 1, 0, 0, 0, 10, 0, 0, 0, {}},
        {545, {}, 0, 0, 5, 0, 0, 0, 50, 0, 0, 0, {}},
        {545, {3433}, 0, 0, 1, 0, 0, 0, 10, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " enemy curse " << c.enemyCurse << " missed " << c.missed
                                        << " landed " << c.landed << " mnd " << c.targetMnd);
        Teach(c.skills);
        SetBuff(13, 14, c.enemyCurse);
        SetBuff(0, 14, c.actorCurse);
        SetBuff(0, 373, c.missed);
        SetBuff(0, 372, c.landed);
        SetBuff(12, 15, c.targetSeal);
        SetBuff(12, 43, c.targetMnd);
        CSpell& s = Make(c.id);
        const int power = s.power[0], ratio = s.damageRatio;
        const int chance13 = s.effects[13].chance, chance14 = s.effects[14].chance;
        s.OnCast();
        EXPECT_EQ(s.power[0] - power, c.power);
        EXPECT_EQ(s.damageRatio - ratio, c.ratio);
        EXPECT_EQ(s.effects[13].chance, c.chance13 == 0 ? chance13 : c.chance13);
        EXPECT_EQ(s.effects[14].chance, c.chance14 == 0 ? chance14 : c.chance14);
        EXPECT_EQ(PopupsAt(), c.popups);
    }
}

// Skill 3433 with v stacks sets v - 1 more element flags, each picked by R(7) drawn again on a set flag; when fewer
// flags are clear than that, all of them are set at once, without a draw.
TEST_F(Character27RulesTest, ElementsFromMissedStacks) {
    struct Case {
        int stacks;
        int preset; // flags already set, from the first
        int expectedSet;
        int picked; // flags picked by a draw
    };
    const Case cases[] = {{2, 0, 1, 1}, {5, 0, 4, 4}, {5, 2, 6, 4}, {5, 4, 8, 4},
                          {5, 6, 8, 0}, {5, 8, 8, 0}, {1, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stacks << " stacks, " << c.preset << " preset");
        Teach({3433});
        SetBuff(0, 373, c.stacks);
        CSpell& s = Make(545);
        for (int i = 0; i < SPELL_ELEMENT_COUNT; ++i)
            s.elementFlags[i] = i < c.preset ? 1 : 0;
        const int noElement = s.noElement;
        plat::ArmRandLog(1000);
        s.OnCast();
        plat::DisarmRandLog();
        int set = 0;
        for (int flag : s.elementFlags)
            set += flag;
        EXPECT_EQ(set, c.expectedSet);
        EXPECT_EQ(s.noElement, noElement);
        EXPECT_EQ(Popups().size(), c.stacks >= 2 ? 1u : 0u);
        int picks = 0; // draws of R(7); the popup draws its place with other bounds
        for (const plat::RandDraw& d : plat::GetRandLog())
            picks += d.bound == SPELL_ELEMENT_COUNT - 1 ? 1 : 0;
        EXPECT_GE(picks, c.picked);
        EXPECT_EQ(picks > 0, c.picked > 0);
    }
}

// The battle's stack rules after the effect table: 373 when ailment 14 lands on none of the units hit, 372 by the
// number it landed on (all of them with 3429), each capped at 5.
TEST_F(Character27RulesTest, StacksFromAilmentRolls) {
    struct Case {
        std::vector<int> skills;
        int hits;   // enemies 12.. hit
        bool lands; // ailment 14 certain or impossible
        int landed0, missed0;
        int landed, missed;
    };
    const Case cases[] = {
        {{3424}, 2, false, 0, 0, 0, 1},      {{3424}, 2, true, 0, 0, 0, 0},        {{3424}, 1, false, 0, 5, 0, 5},
        {{3427}, 3, true, 0, 0, 1, 0},       {{3427, 3429}, 3, true, 0, 0, 3, 0},  {{3427, 3429}, 1, true, 0, 0, 1, 0},
        {{3427, 3429}, 3, true, 4, 0, 5, 0}, {{3427, 3429}, 2, false, 2, 0, 2, 0}, {{}, 3, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skills " << c.skills.size() << " hits " << c.hits << " lands " << c.lands);
        Teach(c.skills);
        ClearAction();
        for (int slot : {12, 13, 14})
            SetBuff(slot, 14, 0);
        SetBuff(0, 372, c.landed0);
        SetBuff(0, 373, c.missed0);
        CSpell& s = Make(542);
        for (SpellEffectEntry& e : s.effects)
            e = {};
        s.effects[14] = {20000, 0, c.lands ? 10000 : -10000};
        for (int i = 0; i < c.hits; ++i)
            battle->targetFlags[12 + i] = 1;
        battle->ApplySpellEffects();
        EXPECT_EQ(battle->GetBuff(0, 372), c.landed);
        EXPECT_EQ(battle->GetBuff(0, 373), c.missed);
    }
}

// Impact rules: 544's share of maximum HP and spend, 545's spend, 546's raise by units hit, 559's late raises.
TEST_F(Character27RulesTest, ImpactRules) {
    struct Case {
        int id;
        std::vector<int> skills;
        int landed, missed;
        std::vector<int> flags;       // slots 12, 13, 14
        std::vector<int64_t> pending; // slots 12, 13, 14
        std::vector<int64_t> after;   // slots 12, 13, 14
        int landedAfter, missedAfter;
        int power, ratio;
        std::vector<std::string> popups;
    };
    const Case cases[] = {
        // 544: (n - 1) % of the maximum HP (1000) on each unit hit; the stacks always go.
        {544, {3435}, 5, 0, {1, 1, -1}, {100, 200, 300}, {140, 240, 300}, 0, 0, 0, 0, {"S3435 L99@0"}},
        {544, {3435}, 1, 0, {1, 1, 1}, {100, 200, 300}, {100, 200, 300}, 0, 0, 0, 0, {}},
        {544, {}, 5, 0, {1, 1, 1}, {100, 200, 300}, {100, 200, 300}, 0, 0, 0, 0, {}},
        // 545: one missed stack spent.
        {545, {}, 0, 1, {1, 0, 0}, {10, 0, 0}, {10, 0, 0}, 0, 0, 0, 0, {}},
        {545, {}, 0, 5, {1, 0, 0}, {10, 0, 0}, {10, 0, 0}, 0, 4, 0, 0, {}},
        // 546: +10 % per unit hit beyond the first on every positive damage.
        {546, {3440}, 0, 0, {1, 1, 1}, {1234, 1000, -50}, {1480, 1200, -50}, 0, 0, 0, 0, {"S3440 L99@0"}},
        {546, {3440}, 0, 0, {1, -1, -1}, {1234, 0, 0}, {1234, 0, 0}, 0, 0, 0, 0, {}},
        {546, {}, 0, 0, {1, 1, 1}, {1234, 1000, 10}, {1234, 1000, 10}, 0, 0, 0, 0, {}},
        // 559: both stacks needed; 3432 also needs four together. Stacks and damage stay.
        {559, {3431, 3432}, 3, 1, {1, 0, 0}, {500, 0, 0}, {500, 0, 0}, 3, 1, 20, 30, {"S3431 L99@0", "S3432 L99@0"}},
        {559, {3431, 3432}, 2, 1, {1, 0, 0}, {500, 0, 0}, {500, 0, 0}, 2, 1, 0, 30, {"S3431 L99@0"}},
        {559, {3431, 3432}, 5, 0, {1, 0, 0}, {500, 0, 0}, {500, 0, 0}, 5, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " landed " << c.landed << " missed " << c.missed);
        Teach(c.skills);
        ClearAction();
        SetBuff(0, 372, c.landed);
        SetBuff(0, 373, c.missed);
        CSpell& s = Make(c.id);
        for (int i = 0; i < 3; ++i) {
            battle->targetFlags[12 + i] = c.flags[i];
            battle->pendingDamage[12 + i] = c.pending[i];
        }
        const int power = s.power[0], ratio = s.damageRatio;
        s.OnImpact();
        EXPECT_EQ(
            (std::vector<int64_t>{battle->pendingDamage[12], battle->pendingDamage[13], battle->pendingDamage[14]}),
            c.after);
        EXPECT_EQ(battle->GetBuff(0, 372), c.landedAfter);
        EXPECT_EQ(battle->GetBuff(0, 373), c.missedAfter);
        EXPECT_EQ(s.power[0] - power, c.power);
        EXPECT_EQ(s.damageRatio - ratio, c.ratio);
        EXPECT_EQ(PopupsAt(), c.popups);
    }
}

// Only party units have skills: an enemy actor gets none of the cast or impact rules.
TEST_F(Character27RulesTest, EnemyActorGetsNoSkillRules) {
    Teach({3405, 3406, 3422, 3425, 3433, 3434, 3440});
    SetBuff(13, 14, 1);
    SetBuff(13, 373, 5);
    Act(13, 101, 0);
    for (int id : {541, 543, 545}) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        const int power = s.power[0], chance13 = s.effects[13].chance;
        s.OnCast();
        EXPECT_EQ(s.power[0] - power, id == 545 ? 50 : 0); // the stack share is for every actor
        EXPECT_EQ(s.effects[13].chance, chance13);
    }
    EXPECT_TRUE(Popups().empty());
}

// 544 and 545 are chosen only with a stack of their own; 541 asks for none.
TEST_F(Character27RulesTest, UsabilityFollowsTheStacks) {
    struct Case {
        int id, landed, missed, usable;
    };
    const Case cases[] = {
        {544, 0, 5, -1}, {544, 1, 0, 0}, {545, 5, 0, -1}, {545, 0, 1, 0}, {541, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " landed " << c.landed << " missed " << c.missed);
        CUnit& u = *battle->units[0];
        u.mp = 1000;
        u.tp = 1000;
        SetBuff(0, 372, c.landed);
        SetBuff(0, 373, c.missed);
        Make(c.id);
        EXPECT_EQ(battle->CheckSpellUsable(), c.usable);
    }
}

} // namespace
