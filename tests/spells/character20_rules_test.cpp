// The numbers and rules of character 20's spells (401 to 409): entries and costs by the acting character, the
// cast rules lent by the actor's stances, the front-row heals paid for by weakened enemies, and the impact rules
// that deepen damage on lowered stats.
#include "spells/c19_20/Character20.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <vector>

namespace {

constexpr int kCharacter = 20;
constexpr int kFriend = 21;

class Character20RulesTest : public spelltest::SpellGroupTest {
protected:
    Character20RulesTest() : SpellGroupTest("character20_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Member(0, kCharacter, 1000, 1000);
        Member(1, kFriend, 500, 2000);
        Member(3, 22, 100, 350);
        for (int slot = 12; slot <= 14; ++slot)
            Enemy(slot);
        Act(0, kCharacter, 12);
        NameThings({3059, 3060, 3064, 3079, 3081, 3084}, {});
    }
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(kCharacter, skills); }
    // A plain spell bound to the row of `id`, then given the class's numbers.
    CSpell& Numbered(int id) {
        battle->currentSpell = std::make_unique<CSpell>();
        CSpell& s = *battle->currentSpell;
        s.Bind(battle, id, 1, CUTIN_NONE);
        character20::SetUpNumbers(s);
        return s;
    }

    void ClearPopups() {
        for (PopupText& popup : system->popupTexts)
            popup = {};
    }
};

using spelltest::Entry;

TEST_F(Character20RulesTest, ConstructorsSetEntriesCostsAndActionValues) {
    struct Case {
        int id;
        std::vector<int> skills;
        int actorUnitId;
        std::vector<Entry> effects; // every other entry stays empty
        int mpDelta, actionValue;   // action value 0: the row's
        int tableMp = 0;            // the table's MP cost for this row when not 0
    };
    const Case cases[] = {
        {401, {}, kCharacter, {{41, -12, 0, 70}}, 0, 0},
        {401, {3061}, kCharacter, {{41, -12, 0, 80}}, 0, 0},
        {401, {3061}, 101, {{41, -12, 0, 70}}, 0, 0}, // an enemy actor has no record
        {402, {3061, 3059}, kCharacter, {{41, -15, 0, 70}}, 0, 0},
        {403, {3062}, kCharacter, {{12, 7200, 0, 54}, {13, 1, 0, 54}}, 0, 0},
        {404, {3064, 3065}, kCharacter, {}, 0, 0},
        {405, {}, kCharacter, {{43, -12, 0, 70}}, 0, 0},
        {405, {3082}, kCharacter, {{43, -12, 0, 80}}, 0, 0},
        {406, {3082}, kCharacter, {{43, -15, 0, 70}}, 0, 0},
        {407, {3075}, kCharacter, {{16, 1, 0, 50}}, 0, 0},
        {408, {3080}, kCharacter, {{16, 1, 0, 88}}, 0, 0},
        {409, {}, kCharacter, {{355, 2, 0, 10000}}, 0, 0},
        {409, {3068}, kCharacter, {{355, 2, 0, 10000}}, 1, 9000},
        {409, {3069}, kCharacter, {{355, 2, 0, 10000}}, 1, 9500},
        {409, {3068, 3069}, kCharacter, {{355, 2, 0, 10000}}, 2, 9500},
        {409, {3068, 3069}, 101, {{355, 2, 0, 10000}}, 0, 0},
        // A table's highest MP cost stays there instead of wrapping round to the lowest.
        {409, {3068, 3069}, kCharacter, {{355, 2, 0, 10000}}, 0, 9500, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " skills " << c.skills.size() << " unit "
                                        << c.actorUnitId);
        Teach(c.skills);
        battle->actorUnitId = c.actorUnitId;
        const spelltest::TableMpCost cost(*battle->spellData, c.id, c.tableMp);
        CSpell row;
        row.Bind(battle, c.id, 1, CUTIN_NONE);
        const CSpell& s = Numbered(c.id);
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.mpCost, row.mpCost + c.mpDelta);
        EXPECT_EQ(s.actionValue, c.actionValue ? c.actionValue : row.actionValue);
    }
}

TEST_F(Character20RulesTest, CastRulesFollowTheActorsStances) {
    struct Case {
        int id;
        std::vector<int> skills;
        std::vector<int> actorBuffs; // value `held` each
        bool actorPresent;
        int element7, element6, rangeOpposing, ratioDelta, magDelta;
        int64_t held = 1;
    };
    constexpr int64_t kBeyondInt = int64_t{1} << 32; // held, though its low 32 bits are 0
    const Case cases[] = {
        {403, {3062}, {355}, true, 1, 0, 0, 0, 0},
        {403, {3062}, {121}, true, 1, 0, 0, 0, 0},
        {403, {3062}, {118}, true, 0, 0, 0, 0, 0},
        {403, {}, {355, 121}, true, 0, 0, 0, 0, 0},
        {407, {3075}, {123}, true, 0, 1, 0, 0, 0},
        {407, {3075}, {355}, true, 0, 1, 0, 0, 0},
        {407, {3075}, {121}, true, 0, 0, 0, 0, 0},
        {404, {3065}, {118, 121}, true, 0, 0, 1, 60, 0},
        {404, {3065}, {118}, true, 0, 0, 0, 0, 0},
        {404, {3064}, {118, 121}, true, 0, 0, 0, 0, 0},
        {408, {3080}, {119, 123}, true, 0, 0, 0, 40, 40},
        {408, {3080}, {123}, true, 0, 0, 0, 0, 0},
        {408, {3080}, {119, 123}, false, 0, 0, 0, 0, 0}, // the actor slot is empty
        {403, {3062}, {121}, true, 1, 0, 0, 0, 0, kBeyondInt},
        {404, {3065}, {118, 121}, true, 0, 0, 1, 60, 0, kBeyondInt},
        {408, {3080}, {119, 123}, true, 0, 0, 0, 40, 40, kBeyondInt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " buffs " << c.actorBuffs.size() << " present "
                                        << c.actorPresent << " held " << c.held);
        Teach(c.skills);
        Member(0, kCharacter);
        for (int buff : c.actorBuffs)
            SetBuff(0, buff, c.held, 3);
        if (!c.actorPresent) battle->units[0].reset();
        CSpell& s = Numbered(c.id);
        const int range = s.range, ratio = s.damageRatio, mag = s.power[1], e7 = s.elementFlags[7],
                  e6 = s.elementFlags[6];
        character20::CastRule(s);
        EXPECT_EQ(s.elementFlags[7], c.element7 ? 1 : e7);
        EXPECT_EQ(s.elementFlags[6], c.element6 ? 1 : e6);
        EXPECT_EQ(s.range, c.rangeOpposing ? 30 : range);
        EXPECT_EQ(s.damageRatio, ratio + c.ratioDelta);
        EXPECT_EQ(s.power[1], mag + c.magDelta);
        Member(0, kCharacter);
    }
}

// Hit enemies 12..14 (target flag 100); front row: the actor (max HP 1000), slot 1 (2000), slot 2 empty, slot 3
// (350).
TEST_F(Character20RulesTest, WeakenedHitsHealTheFrontRow) {
    struct Case {
        int id;
        std::vector<int> skills;
        std::vector<int> lowered; // the stat buff before the hit, for enemies 12, 13, 14
        bool actorInFront;
        int percent;              // of each front unit's max HP
        int markBuff, markAmount; // on every counted enemy (0: none)
        // Slot 1's max HP, and its pending damage when that is not 2000: at the top of the 64-bit range the heal is
        // the whole share, not a wrapped product.
        int64_t friendMaxHp = 2000;
        int64_t friendPending = 0;
    };
    const Case cases[] = {
        {401, {3060}, {-12, 0, 0}, true, 10, 0, 0},
        {401, {3060}, {-12, -5, 0}, true, 15, 0, 0},
        {401, {3060}, {-12, -5, -30}, true, 20, 0, 0},
        {401, {3060}, {0, 0, 12}, true, 0, 0, 0},   // raised, not lowered
        {401, {}, {-12, -5, -30}, true, 0, 0, 0},   // without the skill: nothing
        {401, {3060}, {-12, 0, 0}, false, 0, 0, 0}, // the actor is gone
        {402, {3059}, {-12, 0, 0}, true, 6, 0, 0},
        {402, {3059, 3058}, {-1, -1, -1}, true, 12, 90, -10},
        {402, {3058}, {-1, 0, -1}, true, 0, 90, -10},
        {405, {3081}, {-12, -12, 0}, true, 15, 0, 0},
        {405, {3060}, {-12, -12, 0}, true, 0, 0, 0}, // another spell's skill
        {406, {3084}, {-1, -1, -1}, true, 12, 0, 0},
        {406, {3083}, {-1, 0, -1}, true, 0, 89, 12},
        {405, {3081}, {-12, -12, 0}, true, 15, 0, 0, INT64_MAX, -1383505805528216371},
        {402, {3059}, {-12, 0, 0}, true, 6, 0, 0, INT64_MAX, -553402322211286548},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " skills " << c.skills.size() << " first lowered "
                                        << c.lowered[0] << " percent " << c.percent);
        Teach(c.skills);
        Member(0, kCharacter);
        battle->units[1]->stats[STAT_MAX_HP] = c.friendMaxHp;
        ClearPopups();
        const int stat = c.id == 401 || c.id == 402 ? 41 : 43;
        for (int i = 0; i < 3; ++i) {
            Enemy(12 + i);
            SetBuff(12 + i, stat, c.lowered[static_cast<size_t>(i)], 3);
        }
        if (!c.actorInFront) battle->units[0].reset();
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = slot >= 12 && slot <= 14 ? 100 : 0;
            battle->pendingDamage[slot] = slot >= 12 ? 50 : 0;
        }
        CSpell& s = Numbered(c.id);
        character20::ImpactRule(s);
        const int64_t maxHp[4] = {1000, 2000, 0, 350};
        for (int slot = 0; slot < 4; ++slot) {
            const bool healed = c.percent > 0 && battle->units[static_cast<size_t>(slot)];
            EXPECT_EQ(battle->targetFlags[slot], healed ? 1 : 0) << "slot " << slot;
            const int64_t want = slot == 1 && c.friendMaxHp != 2000 ? c.friendPending : -maxHp[slot] * c.percent / 100;
            EXPECT_EQ(battle->pendingDamage[slot], healed ? want : 0) << "slot " << slot;
        }
        for (int slot = 12; slot <= 14; ++slot) {
            EXPECT_EQ(battle->targetFlags[slot], 100);
            EXPECT_EQ(battle->pendingDamage[slot], 50);
            if (c.markBuff == 0) continue;
            const bool counted = c.lowered[static_cast<size_t>(slot - 12)] < 0;
            EXPECT_EQ(battle->GetBuff(slot, c.markBuff), counted ? c.markAmount : 0) << "slot " << slot;
        }
        EXPECT_EQ(Popups().size(), c.percent > 0 ? 1u : 0u);
        Member(0, kCharacter);
    }
}

// Enemies 12..14 with pending damage 1000 (or `start`), 0 and 1000; the stat lowering and its second modifier before
// the hit. A deepened damage past the 64-bit range stops at its top.
TEST_F(Character20RulesTest, LoweredStatsDeepenTheFinishers) {
    struct Case {
        int id;
        std::vector<int> skills;
        std::vector<int> actorBuffs;
        std::vector<int> lowered, second; // for enemies 12, 13, 14
        std::vector<int64_t> damage;      // expected pending damage of 12, 13, 14
        std::vector<int> secondAfter;
        size_t popups;
        int64_t start = 1000; // pending damage of 12 and 14
    };
    constexpr int64_t kHuge = INT64_MAX - 10;
    const Case cases[] = {
        {404, {3064}, {}, {-30, -30, 0}, {0, 0, 0}, {1300, 0, 1000}, {0, 0, 0}, 1},
        {404, {3064}, {118, 121}, {-45, -50, -40}, {0, 0, -15}, {1450, 0, 1400}, {0, 0, -15}, 2},
        {404, {3065}, {118, 121}, {-45, -50, -39}, {0, -14, 0}, {1000, 0, 1000}, {-4, -19, 0}, 0},
        {404, {3065}, {121}, {-45, -50, -40}, {0, 0, 0}, {1000, 0, 1000}, {0, 0, 0}, 0},
        {404, {3064, 3065}, {118, 121}, {-50, 0, -20}, {0, 0, 0}, {1500, 0, 1200}, {-5, 0, 0}, 2},
        {408, {3079}, {}, {-24, -30, -1}, {0, 0, 0}, {1240, 0, 1010}, {0, 0, 0}, 2},
        {408, {3080}, {119, 123}, {-45, -50, -40}, {0, 0, -15}, {1000, 0, 1000}, {-4, -5, -15}, 0},
        {408, {3080}, {119}, {-45, -50, -40}, {0, 0, 0}, {1000, 0, 1000}, {0, 0, 0}, 0},
        {408, {3064, 3065}, {118, 121}, {-45, -50, -40}, {0, 0, 0}, {1000, 0, 1000}, {0, 0, 0}, 0}, // 404's skills
        {404, {3064}, {}, {-30, -30, 0}, {0, 0, 0}, {INT64_MAX, 0, kHuge}, {0, 0, 0}, 1, kHuge},
        {408, {3079}, {}, {-24, -30, 0}, {0, 0, 0}, {INT64_MAX, 0, kHuge}, {0, 0, 0}, 1, kHuge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " skills " << c.skills.size() << " buffs "
                                        << c.actorBuffs.size() << " first lowered " << c.lowered[0]);
        Teach(c.skills);
        Member(0, kCharacter);
        for (int buff : c.actorBuffs)
            SetBuff(0, buff, 1, 3);
        ClearPopups();
        const int stat = c.id == 404 ? 41 : 43;
        const int second = stat + 10;
        for (int i = 0; i < 3; ++i) {
            Enemy(12 + i);
            SetBuff(12 + i, stat, c.lowered[static_cast<size_t>(i)], 3);
            SetBuff(12 + i, second, c.second[static_cast<size_t>(i)], 0);
        }
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = slot == 12 ? 100 : 0; // the stance rule looks past the marking
            battle->pendingDamage[slot] = slot == 12 || slot == 14 ? c.start : 0;
        }
        CSpell& s = Numbered(c.id);
        character20::ImpactRule(s);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(battle->pendingDamage[12 + i], c.damage[static_cast<size_t>(i)]) << "enemy " << 12 + i;
            EXPECT_EQ(battle->GetBuff(12 + i, second), c.secondAfter[static_cast<size_t>(i)]) << "enemy " << 12 + i;
        }
        EXPECT_EQ(Popups().size(), c.popups);
    }
}

// The finishers ask for one of their stances of the actor; an enemy actor is never refused.
TEST_F(Character20RulesTest, FinishersNeedOneOfTheirStances) {
    struct Case {
        int id;
        std::vector<int> actorBuffs;
        int actorSlot, usable;
    };
    const Case cases[] = {
        {404, {}, 0, -1},   {404, {118}, 0, 0}, {404, {121}, 0, 0},       {404, {119, 123}, 0, -1}, {408, {}, 0, -1},
        {408, {119}, 0, 0}, {408, {123}, 0, 0}, {408, {118, 121}, 0, -1}, {408, {}, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " buffs " << c.actorBuffs.size() << " slot "
                                        << c.actorSlot);
        Member(0, kCharacter);
        Enemy(12);
        for (int buff : c.actorBuffs)
            SetBuff(c.actorSlot, buff, 1, 3);
        battle->actorSlot = c.actorSlot;
        Spell(c.id);
        EXPECT_EQ(battle->CheckSpellUsable(), c.usable);
    }
}

} // namespace
