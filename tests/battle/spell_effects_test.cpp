// The effect table at impact: rolls against resistance, strength and the stronger ailment, the stat floor and cap,
// cures and raises without rolls, immunity and blocking charges, the party-sparing spells, the passives that change
// the rolls or react to them, and the action-wide rules.
#include "tests/battle/RulesFixture.h"

#include <algorithm>

namespace {

class SpellEffects : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        Member(0, 1); // the actor unless a test says otherwise
        Enemy(12);
        battle->actorSlot = 0;
        spell = &Spell(500);
    }
    void Effect(int id, int amount, int turns, int chance) { spell->effects[id] = {amount, turns, chance}; }
    void Hit(std::initializer_list<int> slots) {
        for (int slot : slots)
            battle->targetFlags[slot] = 100;
    }
    void Resist(int slot, int statId, int64_t value) { battle->units[slot]->stats[statId] = value; }
    int Roll(int slot, int id) const { return battle->buffRolls[slot][id]; }
    int64_t Applied(int slot, int id) const { return battle->appliedBuffs[slot][id]; }

    CSpell* spell = nullptr;
};

TEST_F(SpellEffects, HarmfulEntriesRollAgainstResistance) {
    struct Case {
        const char* what;
        int id, amount, chance;
        int64_t resist, before;
    };
    const Case cases[] = {
        {"a sure effect beats a high resistance", 12, 100, 10000, 500, 0},
        {"chance equal to resistance never lands", 12, 100, 30, 30, 0},
        {"chance above resistance by 30", 12, 100, 50, 20, 0},
        {"the stronger ailment stays", 12, 100, 10000, 0, 150},
        {"a weaker ailment is replaced", 12, 100, 10000, 0, 50},
        {"death rolls against stat 25", 16, 1, 70, 10, 0},
        {"stat lowering stops at -50", 41, -30, 10000, 0, -40},
        {"stat lowering from a raise", 44, -10, 10000, 0, 90},
        {"stat lowering against stat 26", 40, -20, 80, 30, 0},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << c.what << " / seed " << seed);
            const bool ailment = c.id < 40;
            Resist(12, ailment ? c.id + 9 : c.id - 14, c.resist);
            SetBuff(12, c.id, c.before, 4);
            std::fill(std::begin(battle->targetFlags), std::end(battle->targetFlags), 0);
            battle->appliedBuffs[12][c.id] = 0;
            std::fill(std::begin(spell->effects), std::end(spell->effects), SpellEffectEntry{});
            Effect(c.id, c.amount, 0, c.chance);
            Hit({12});
            const std::vector<int> r = Peek(seed, {99, 20});
            battle->ApplySpellEffects();

            const int chance = std::max(0, c.chance - static_cast<int>(c.resist));
            if (r[0] < chance) {
                const int64_t strength = int64_t{c.amount} * (r[1] + 90) / 100;
                const int64_t expected =
                    ailment ? std::max(c.before, strength) : std::clamp<int64_t>(c.before + strength, -50, 100);
                EXPECT_EQ(Buff(12, c.id).value, expected);
                EXPECT_EQ(Applied(12, c.id), strength);
                EXPECT_EQ(Roll(12, c.id), 0);
            } else {
                EXPECT_EQ(Buff(12, c.id).value, c.before);
                EXPECT_EQ(Applied(12, c.id), 0);
                EXPECT_EQ(Roll(12, c.id), chance != 0 ? chance : -1);
            }
            EXPECT_EQ(Buff(12, c.id).turns, 4);
            // The cases named for it: a sure effect always lands, a chance equal to resistance never does.
            EXPECT_TRUE(c.chance < 10000 || r[0] < chance);
            EXPECT_TRUE(c.chance != 30 || Roll(12, c.id) == -1);
        }
    }
}

TEST_F(SpellEffects, CuresAndRaisesNeedNoRoll) {
    SetBuff(12, 11, 300, 3);
    SetBuff(12, 42, 90);
    Effect(10, -1, 0, 0);  // not afflicted: nothing recorded
    Effect(11, -5, 0, 0);  // cured, turns kept
    Effect(42, 30, 0, 0);  // raised, capped at 100
    Effect(43, 200, 0, 0); // a large raise stops at 100
    Hit({12});
    const int next = Peek(3, {1000})[0];
    battle->ApplySpellEffects();
    EXPECT_EQ(plat::Rand(1000), next);
    EXPECT_EQ(Applied(12, 10), 0);
    EXPECT_EQ(Buff(12, 11).value, 0);
    EXPECT_EQ(Buff(12, 11).turns, 3);
    EXPECT_EQ(Applied(12, 11), -5);
    EXPECT_EQ(Buff(12, 42).value, 100);
    EXPECT_EQ(Applied(12, 42), 30);
    EXPECT_EQ(Buff(12, 43).value, 100);

    // The actor's special effect 65 strengthens raises.
    party->characters[1]->specialEffects[65] = 50;
    SetBuff(12, 42, -20);
    battle->ApplySpellEffects();
    EXPECT_EQ(Applied(12, 42), 45);
    EXPECT_EQ(Buff(12, 42).value, 25);
}

TEST_F(SpellEffects, OtherIdsGoThroughAddBuffOnTheirChance) {
    Effect(300, 3, 2, 100);   // capped counter: 3, turns ignored
    Effect(150, 5, 2, 0);     // chance 0: never
    Effect(100, 1, 2, 10000); // plain: value and turns
    Hit({12});
    battle->ApplySpellEffects();
    EXPECT_EQ(Buff(12, 300).value, 3);
    EXPECT_EQ(Applied(12, 300), 3);
    EXPECT_EQ(Buff(12, 150).value, 0);
    EXPECT_EQ(Buff(12, 100).value, 1);
    EXPECT_EQ(Buff(12, 100).turns, 2);
}

TEST_F(SpellEffects, ImmuneTargetStillRecordsItsFailedRolls) {
    SetBuff(12, 93, 1);
    Effect(10, 100, 0, 10000);
    Effect(11, 100, 0, 0);
    Hit({12});
    battle->ApplySpellEffects();
    EXPECT_EQ(Buff(12, 10).value, 0);
    EXPECT_EQ(Applied(12, 10), 0);
    EXPECT_EQ(Roll(12, 10), 0);
    EXPECT_EQ(Roll(12, 11), -1);
}

TEST_F(SpellEffects, BlockingBuffSpendsOneChargePerAction) {
    NameThings({}, {97, 343});
    SetBuff(12, 97, 2);
    Effect(10, 100, 0, 10000);
    Effect(12, 100, 0, 10000);
    Effect(41, -10, 0, 10000);
    Effect(300, 2, 0, 100); // not harmful: not blocked
    Hit({12});
    battle->ApplySpellEffects();
    EXPECT_EQ(Buff(12, 97).value, 1);
    for (int id : {10, 12, 41}) {
        EXPECT_EQ(Buff(12, id).value, 0) << id;
        EXPECT_EQ(Applied(12, id), 0) << id;
    }
    EXPECT_EQ(Buff(12, 300).value, 2);
    EXPECT_EQ(Popups(), std::vector<std::u16string>{u"B97 L99"});

    // Mark 343 blocks too; on a party member of a party with skill 2807 it is spent on 25 % only.
    Learn(2, {2807});
    Member(4, 2);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        std::fill(std::begin(battle->targetFlags), std::end(battle->targetFlags), 0);
        SetBuff(4, 343, 1);
        SetBuff(12, 343, 1);
        SetBuff(12, 97, 0);
        Hit({4});
        FillPopups();
        // Three harmful rolls and the roll of entry 300 come first.
        const int roll = Peek(seed, {99, 99, 99, 99, 99})[4];
        battle->ApplySpellEffects();
        EXPECT_EQ(Buff(4, 343).value, roll < 25 ? 0 : 1) << seed;
        EXPECT_EQ(Buff(4, 10).value, 0);
    }
    std::fill(std::begin(battle->targetFlags), std::end(battle->targetFlags), 0);
    Hit({12});
    battle->ApplySpellEffects();
    EXPECT_EQ(Buff(12, 343).value, 0);
}

TEST_F(SpellEffects, PartySparingSpellsFailOnThePartyOnly) {
    for (int id : {401, 405, 402}) {
        SCOPED_TRACE(id);
        Clear();
        Member(0, 1);
        Member(1, 2);
        Enemy(12);
        battle->actorSlot = 0;
        spell->spellId = id;
        Effect(13, 50, 0, 10000);
        Hit({0, 1, 12});
        battle->ApplySpellEffects();
        const bool spares = id != 402;
        for (int slot : {0, 1}) {
            EXPECT_EQ(Roll(slot, 13), spares ? -1 : 0);
            EXPECT_EQ(Buff(slot, 13).value >= 1, !spares);
        }
        EXPECT_GE(Buff(12, 13).value, 45);
    }
    // Cast from the reserve, nobody is spared.
    spell->spellId = 401;
    Member(5, 3);
    battle->actorSlot = 5;
    SetBuff(1, 13, 0);
    battle->ApplySpellEffects();
    EXPECT_GE(Buff(1, 13).value, 45);
}

TEST_F(SpellEffects, ChancesAndStrengthsChangedByThePartyAndTheActor) {
    // Each case fails its roll on purpose, so the roll records the final chance.
    struct Case {
        const char* what;
        int memberSlot; // slot of character 2, who holds the skills below
        std::vector<int> skills;
        int special, specialValue; // actor special effect
        int target, id, chance;
        int64_t resist;
        int expected;
    };
    const Case cases[] = {
        {"no modifier", 1, {}, 0, 0, 12, 10, 90, 0, 90},
        {"front protection: -20 %", 1, {3701}, 0, 0, 12, 10, 90, 0, 72},
        {"front protection, second tier: -33 %", 1, {3701, 3702}, 0, 0, 12, 10, 90, 0, 61},
        {"reserve protection only through the third tier", 6, {3701}, 0, 0, 12, 10, 90, 0, 90},
        {"party third tier: -20 %", 6, {3703}, 0, 0, 12, 10, 90, 0, 72},
        {"stat protection 4435", 1, {4435}, 0, 0, 12, 44, 90, 0, 72},
        {"actor 2193 is character 1: not learned", 1, {2193}, 0, 0, 12, 10, 50, 0, 50},
        {"special effect 45 on ailment 10", 1, {}, 45, 50, 12, 10, 40, 0, 60},
        {"special effect 45 not on ailment 11", 1, {}, 45, 50, 12, 11, 40, 0, 40},
        {"special effect 54 on stat lowering", 1, {}, 54, 25, 12, 46, 40, 0, 50},
        {"front 2167 raises a front target's resistance 20 %", 1, {2167}, 0, 0, 0, 12, 100, 50, 40},
        {"party 2167 in the reserve: 10 %", 6, {2167}, 0, 0, 0, 12, 100, 50, 45},
        {"2168 covers stat lowering", 1, {2168}, 0, 0, 0, 42, 100, 50, 40},
        {"enemy targets get no raise", 1, {2167}, 0, 0, 12, 12, 100, 50, 50},
        {"resistance above the chance: -1", 1, {}, 0, 0, 12, 12, 40, 60, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        Unlearn(2);
        for (int skill : c.skills)
            party->characters[2]->AddLearnedSkill(skill);
        std::fill(std::begin(party->characters[1]->specialEffects), std::end(party->characters[1]->specialEffects), 0);
        if (c.special) party->characters[1]->specialEffects[c.special] = c.specialValue;
        Member(0, 1);
        Member(c.memberSlot, 2);
        Enemy(12);
        battle->actorSlot = 0;
        spell->effects[10] = spell->effects[11] = spell->effects[12] = {};
        spell->effects[42] = spell->effects[44] = spell->effects[46] = {};
        const bool ailment = c.id < 40;
        Effect(c.id, ailment ? 100 : -10, 0, c.chance);
        Resist(c.target, ailment ? c.id + 9 : c.id - 14, c.resist);
        std::fill(std::begin(battle->targetFlags), std::end(battle->targetFlags), 0);
        Hit({c.target});
        SeedWhere({99}, [&](const std::vector<int>& r) { return r[0] >= c.expected; });
        battle->ApplySpellEffects();
        EXPECT_EQ(Roll(c.target, c.id), c.expected);
    }
}

// Two protection skills carry a rider inside their condition, whatever the roll then does: 3620 beside 3617
// raises the target's stat percents 40..45, 4061 beside 4058 restores 5 % of its holder's max HP and MP.
TEST_F(SpellEffects, ProtectionRidersRaiseTheTargetAndRestoreTheirHolder) {
    NameThings({3620}, {});
    Member(1, 2, 400);
    battle->units[1]->mp = 10;
    Learn(2, {3617, 3620, 4058, 4061});
    Effect(14, 100, 0, 0);
    Effect(16, 1, 0, 0);
    Hit({12});
    battle->ApplySpellEffects();
    for (int b = 40; b <= 46; ++b)
        EXPECT_EQ(Buff(12, b).value, b <= 45 ? 6 : 0) << b;
    EXPECT_EQ(battle->units[1]->hp, 450);
    EXPECT_EQ(battle->units[1]->mp, 15);
    EXPECT_EQ(Popups(), std::vector<std::u16string>{u"S3620 L99"});
}

TEST_F(SpellEffects, ActorSkillsStrengthenTheEffect) {
    Learn(1, {2193, 2194});
    party->characters[1]->specialEffects[63] = 10;
    SetBuff(12, 12, 0);
    Effect(12, 100, 0, 10000); // 100 + 12 % = 112, + 10 % = 123
    Effect(40, -50, 0, 10000); // -50 - 12 % = -56; 63 is for ailments only
    Hit({12});
    FillPopups();
    const std::vector<int> r = Peek(9, {99, 20, 99, 20});
    battle->ApplySpellEffects();
    EXPECT_EQ(Applied(12, 12), 123 * (r[1] + 90) / 100);
    EXPECT_EQ(Applied(12, 40), -56 * (r[3] + 90) / 100);
}

TEST_F(SpellEffects, DeathThatDoesNotTake) {
    Member(2, 3, 400);
    Member(1, 2);
    Enemy(13);
    battle->actorSlot = 12;
    Effect(16, 1, 0, 10000);
    Hit({2});

    Learn(3, {3234});
    battle->ApplySpellEffects();
    EXPECT_EQ(Buff(2, 16).value, 0);
    EXPECT_EQ(Applied(2, 16), 0);
    EXPECT_EQ(battle->units[2]->hp, 1000);
    EXPECT_EQ(battle->pendingDamage[2], -1000);
    EXPECT_EQ(Buff(12, 81).value, 20);
    EXPECT_EQ(Buff(13, 81).value, 20);
    EXPECT_EQ(Buff(1, 80).value, 0);

    // With 3235 and 3236: enemies +30, the front +15.
    Learn(3, {3235, 3236});
    battle->ApplySpellEffects();
    EXPECT_EQ(Buff(12, 81).value, 50);
    for (int slot : {0, 1, 2})
        EXPECT_EQ(Buff(slot, 80).value, 15) << slot;

    // 3237: a failed death roll rebounds on half the stored chance (all of it with 3238).
    Clear();
    Unlearn(3);
    Learn(3, {3237});
    Member(2, 3, 400);
    Enemy(12);
    Resist(2, 25, 100);
    Effect(16, 1, 0, 60);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        battle->units[2]->hp = 400;
        const int rebound = Peek(seed, {99, 99})[1];
        FillPopups();
        battle->ApplySpellEffects();
        EXPECT_EQ(Roll(2, 16), -1);
        EXPECT_EQ(battle->units[2]->hp, rebound < 30 ? 1000 : 400) << seed;
    }
}

TEST_F(SpellEffects, ReactionsOfFailedRolls) {
    NameThings({}, {403});
    spell->spellId = 743;
    Effect(11, 100, 0, 0);
    Hit({12});
    battle->ApplySpellEffects();
    EXPECT_EQ(Buff(0, 403).value, 1);
    EXPECT_EQ(Popups(), std::vector<std::u16string>{u"B4031 L98"});
    // With 3911 a quarter of the failures give two stacks: the second draw decides.
    Learn(1, {3911});
    FillPopups();
    bool seen[3] = {};
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        SetBuff(0, 403, 0);
        const int64_t stacks = Peek(seed, {99, 99})[1] < 25 ? 2 : 1;
        battle->ApplySpellEffects();
        EXPECT_EQ(Buff(0, 403).value, stacks) << seed;
        seen[stacks] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2]);
    // Spell 661 with 3712: a failed poison raises the actor's next damage.
    spell->spellId = 661;
    Learn(1, {3712});
    Effect(10, 100, 0, 0);
    battle->ApplySpellEffects();
    EXPECT_EQ(Buff(0, 90).value, 30);
    EXPECT_EQ(Buff(0, 90).turns, 1);
}

TEST_F(SpellEffects, ActionWideRules) {
    // 3424: an inflicting entry of 14 that reached nobody; nothing hit at all counts too.
    Learn(1, {3424, 3427, 3429});
    Effect(14, 100, 0, 10000);
    battle->ApplySpellEffects();
    EXPECT_EQ(Buff(0, 373).value, 1);
    EXPECT_EQ(Buff(0, 372).value, 0);

    // 3427 with 3429: one stack per slot that took it.
    Enemy(13);
    Hit({12, 13});
    battle->ApplySpellEffects();
    EXPECT_EQ(Buff(0, 372).value, 2);
    EXPECT_EQ(Buff(0, 373).value, 1);

    // 3476 on spell 564: a slowed target speeds the actor's next turn.
    Learn(1, {3476});
    spell->spellId = 564;
    spell->actionValue = 5000;
    Effect(13, 100, 0, 10000);
    battle->ApplySpellEffects();
    EXPECT_EQ(spell->actionValue, 8000);

    // 3473 on spell 563: an ailment 13 that lands lowers the damage the actor takes, under 3474's name (not learned).
    NameThings({3473, 3474}, {});
    Unlearn(1);
    Learn(1, {3473});
    spell->spellId = 563;
    std::fill(std::begin(spell->effects), std::end(spell->effects), SpellEffectEntry{});
    Effect(13, 100, 0, 10000);
    SetBuff(12, 13, 0);
    for (PopupText& popup : system->popupTexts)
        popup.timer = 0;
    battle->ApplySpellEffects();
    EXPECT_EQ(Buff(0, 89).value, -15);
    EXPECT_EQ(Buff(0, 89).turns, 1);
    EXPECT_EQ(Popups(), std::vector<std::u16string>{u"S3474 L99"});
}

TEST_F(SpellEffects, RollsAreClearedAndMissingUnitsOrSpellAreSkipped) {
    battle->buffRolls[3][10] = 77;
    Effect(10, 100, 0, 10000);
    battle->targetFlags[7] = 100; // flagged, but empty
    battle->targetFlags[12] = -1; // missed
    battle->ApplySpellEffects();
    EXPECT_EQ(battle->buffRolls[3][10], 0);
    EXPECT_EQ(Buff(12, 10).value, 0);

    battle->buffRolls[3][10] = 77;
    battle->currentSpell.reset();
    battle->ApplySpellEffects();
    EXPECT_EQ(battle->buffRolls[3][10], 0);
}

} // namespace
