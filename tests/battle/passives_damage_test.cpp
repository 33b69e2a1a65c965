// The passive rules of the damage pass: attack and defence value rules, element, tag and ailment modifiers, the
// later modifiers, shields, caps and reactions, the actor's effects after the pass and the on-hit weak-point mark.
#include "tests/battle/ActionFixture.h"

#include "party/CSkillData.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using actiontest::ActionTest;

struct BuffSet {
    int slot, buffId;
    int64_t value, turns = 0, aux = 0;
};

class PassivesTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        world.skillData->names.Set(2456, u"Guard");
        battle->texts.Set(97, u"lost");
        battle->texts.Set(99, u"acts");
        battle->texts.Set(BATTLE_TEXT_BUFF_NAME + 17, u"Mark");
    }

    // A front member (character 1, slot 0) and an enemy (slot 12) with stats 100 and no defence weight; the spell
    // weighs the attacker's ATK by `power`, so a hit deals attack x power / 100 before the passives.
    CSpell& Duel(int attacker, int target, int power = 1000) {
        Clear();
        ClearPending();
        Member(0, 1);
        Enemy(12);
        CSpell& spell = Spell();
        spell.power[0] = power;
        Act(attacker, target);
        Hit({target});
        return spell;
    }
    // The actor (character 1, slot 0) hits slot 12, which resists element 3 by half, with spell `spellId` of
    // `element`; character 2 stands in slot 1, and each of the two has learnt only the skills given.
    void OnHitDuel(int element, int spellId, const std::vector<int>& skills, const std::vector<int>& frontSkills) {
        CSpell& spell = Duel(0, 12, 100);
        spell.noElement = 0;
        spell.elementFlags[element] = 1;
        spell.spellId = spellId;
        battle->units[12]->stats[STAT_ELEMENT_RESIST_FIRST + 3] = 50;
        Member(1, 2);
        Unlearn(1);
        Unlearn(2);
        for (int skill : skills)
            party->characters[1]->AddLearnedSkill(skill);
        for (int skill : frontSkills)
            party->characters[2]->AddLearnedSkill(skill);
    }
    void ClearPending() {
        std::fill(std::begin(battle->pendingDamage), std::end(battle->pendingDamage), 0);
        std::fill(std::begin(battle->targetFlags), std::end(battle->targetFlags), 0);
        for (PopupText& popup : world.system->popupTexts)
            popup.timer = 0;
    }
    void Set(const std::vector<BuffSet>& buffs) {
        for (const BuffSet& s : buffs)
            Buff(s.slot, s.buffId) = {s.value, s.turns, s.aux};
    }
    // Occupies every popup record, so that popups draw no random numbers.
    void FillPopups() {
        for (PopupText& popup : world.system->popupTexts)
            popup.timer = 1;
    }
    int& Effect(int characterId, int type) { return party->characters[characterId]->specialEffects[type]; }
    std::vector<std::u16string> Popups() const {
        std::vector<std::u16string> texts;
        for (const PopupText& popup : world.system->popupTexts)
            if (popup.timer >= 1) texts.emplace_back(popup.text);
        return texts;
    }
    int64_t Pending(int slot) const { return battle->pendingDamage[slot]; }
};

// ---- Shields, percent buffs, guard, thresholds: one enemy hit on the front member.

TEST_F(PassivesTest, ShieldsAndThresholdsOfTheTarget) {
    struct Case {
        const char* name;
        int power; // the hit is 100 x power / 100
        std::vector<BuffSet> buffs;
        int64_t pending;
        BuffSet after; // the target's buff as the hit leaves it
    };
    const Case cases[] = {
        {"barrier stops a smaller hit", 300, {{0, 91, 500}}, 0, {0, 91, 200}},
        {"barrier breaks on a larger hit", 800, {{0, 91, 500}}, 300, {0, 91, 0}},
        {"ward floors at 0", 30, {{0, 92, 50}}, 0, {0, 92, 50}},
        {"lasting nullifier spends no use", 1000, {{0, 93, 1}, {0, 96, 2}}, 0, {0, 96, 2}},
        {"lasting nullifier past the 32-bit range", 1000, {{0, 93, int64_t{1} << 32}, {0, 96, 2}}, 0, {0, 96, 2}},
        {"one-hit nullifier spends a use", 1000, {{0, 96, 2}}, 0, {0, 96, 1}},
        {"damage taken -60 %", 1000, {{0, 89, -60, 2}}, 400, {0, 89, -60, 1}},
        {"damage taken -100 % floors at 1 and ends", 1000, {{0, 89, -100, 1}}, 1, {0, 89, 0, 0}},
        {"guard's second step spends its last hit", 1000, {{0, 100, 1, 3, 1}}, 765, {0, 100, 0, 0, 0}},
        {"threshold soaks a smaller hit", 200, {{0, 82, 300}}, 200, {0, 82, 100}},
        {"threshold breaks to 1", 500, {{0, 82, 300}}, 200, {0, 82, 1}},
        {"threshold at 1 stops", 500, {{0, 82, 1}}, 0, {0, 82, 1}},
        {"small hit becomes half the buff", 10, {{0, 83, 1000}}, 500, {0, 83, 1000}},
        {"larger hit untouched", 1001, {{0, 83, 1000}}, 1001, {0, 83, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Duel(12, 0, c.power);
        Set(c.buffs);
        battle->ComputeDamage();
        EXPECT_EQ(Pending(0), c.pending);
        const UnitBuff& after = Buff(0, c.after.buffId);
        EXPECT_EQ(after.value, c.after.value);
        EXPECT_EQ(after.turns, c.after.turns);
    }
}

TEST_F(PassivesTest, NullifiersByWeightAndTheCap) {
    // Buff 94 stops ATK-weighted hits only, buff 95 MAG-weighted ones.
    CSpell& spell = Duel(12, 0);
    Set({{0, 95, 1}});
    battle->ComputeDamage();
    EXPECT_EQ(Pending(0), 1000);
    spell.power[1] = 100;
    ClearPending();
    Hit({0});
    battle->ComputeDamage();
    EXPECT_EQ(Pending(0), 0);
    EXPECT_EQ(Buff(0, 95).value, 0);

    // The cap bounds a huge hit, and healing alike.
    CSpell& huge = Duel(0, 12, 30000);
    huge.damageRatio = 30000;
    battle->units[0]->stats[STAT_ATK] = INT64_MAX / 4;
    battle->ComputeDamage();
    EXPECT_EQ(Pending(12), 9'999'999'999'999'999);
}

// ---- The weak-point mark

TEST_F(PassivesTest, WeakPointMarkSetClearedAndLost) {
    // Element 3 is the enemy's lowest stored resistance.
    auto strike = [&](int element) {
        CSpell& spell = Duel(0, 12, 100);
        spell.noElement = 0;
        spell.elementFlags[element] = 1;
        battle->units[12]->stats[STAT_ELEMENT_RESIST_FIRST + 3] = 50;
        return &spell;
    };
    strike(3);
    battle->ApplySpellEffects();
    EXPECT_EQ(Buff(12, 17).value, 1);

    // Off the weak point without a chance passive: the mark goes, with its popup.
    strike(2);
    Buff(12, 17).value = 1;
    battle->ApplySpellEffects();
    EXPECT_EQ(Buff(12, 17).value, 0);
    EXPECT_EQ(Popups(), std::vector<std::u16string>{u"Mark lost"});

    // ... and without a mark there is nothing to announce.
    strike(2);
    battle->ApplySpellEffects();
    EXPECT_TRUE(Popups().empty());

    // A spell without ATK or MAG weight leaves the mark alone.
    CSpell* spell = strike(2);
    spell->power[0] = 0;
    spell->power[3] = 100;
    Buff(12, 17).value = 1;
    battle->ApplySpellEffects();
    EXPECT_EQ(Buff(12, 17).value, 1);

    // Skill 3029 with a barrier of twice the max HP always marks; the marked actor loses its own mark.
    strike(2);
    Learn(1, {3029});
    Buff(0, 91).value = 2000;
    Buff(0, 17).value = 1;
    battle->ApplySpellEffects();
    EXPECT_EQ(Buff(12, 17).value, 1);
    EXPECT_EQ(Buff(0, 17).value, 0);
}

TEST_F(PassivesTest, WeakPointHitFeedsTheActorPerEnemy) {
    CSpell& spell = Duel(0, 12, 100);
    spell.noElement = 0;
    spell.elementFlags[3] = 1;
    spell.spellId = 441;
    Enemy(13);
    for (int slot : {12, 13})
        battle->units[slot]->stats[STAT_ELEMENT_RESIST_FIRST + 3] = 50;
    Hit({12, 13});
    Learn(1, {2624, 3184, 4227});
    battle->units[0]->mp = 0;
    battle->ApplySpellEffects();
    EXPECT_EQ(Buff(12, 17).value, 1);
    EXPECT_EQ(Buff(13, 17).value, 1);
    EXPECT_EQ(Buff(0, 330).value, 4);             // 2 per enemy
    EXPECT_EQ(battle->units[0]->mp, 2 * (3 + 4)); // 3 for spell 441, 4 for skill 4227, per enemy
}

// Each weak-point passive of the actor on its own: what it gives, and the chance it rolls (a roll on 0..99 below the
// chance succeeds), over many seeds.
TEST_F(PassivesTest, WeakPointRowsGiveTheirAmountsOnTheirChances) {
    struct Case {
        const char* what;
        std::vector<int> skills;      // of character 1, the actor in slot 0
        std::vector<int> frontSkills; // of character 2 in slot 1
        int spellId;
        int chance; // -1: no roll
        int buffSlot, buffId;
        int64_t value, turns;
        int gaugeGain;
        int turnsBefore, turnsAfter;
        int64_t mpGain;
        int queued;
    };
    const Case cases[] = {
        {"2623", {2623}, {}, 10, -1, 0, 330, 1, 0, 0, 3, 3, 0, 0},
        {"2624 over 2623", {2623, 2624}, {}, 10, -1, 0, 330, 2, 0, 0, 3, 3, 0, 0},
        {"front 2601: its holder", {}, {2601}, 10, -1, 1, 330, 1, 0, 0, 3, 3, 0, 0},
        {"2934", {2934}, {}, 10, 50, 0, 90, 40, 0, 0, 3, 3, 0, 0},
        {"2934 with 2935", {2934, 2935}, {}, 10, 50, 0, 90, 66, 0, 0, 3, 3, 0, 0},
        {"3154", {3154}, {}, 10, 20, 0, 0, 0, 0, 10000, 3, 3, 0, 0},
        {"3154 with 3155", {3154, 3155}, {}, 10, 30, 0, 0, 0, 0, 10000, 3, 3, 0, 0},
        {"3154 with 3156", {3154, 3156}, {}, 10, 40, 0, 0, 0, 0, 10000, 3, 3, 0, 0},
        {"3154: 3156 decides over 3155", {3154, 3155, 3156}, {}, 10, 40, 0, 0, 0, 0, 10000, 3, 3, 0, 0},
        {"3163", {3163}, {}, 10, 25, 0, 0, 0, 0, 0, 3, 9, 0, 0},
        {"3163 with 3164", {3163, 3164}, {}, 10, 50, 0, 0, 0, 0, 0, 8, 9, 0, 0},
        {"3163 at nine turns", {3163, 3164}, {}, 10, -1, 0, 0, 0, 0, 0, 9, 9, 0, 0},
        {"3184 on spell 441", {3184}, {}, 441, -1, 0, 0, 0, 0, 0, 3, 3, 3, 0},
        {"3184 on spell 442", {3184}, {}, 442, -1, 0, 0, 0, 0, 0, 3, 3, 6, 0},
        {"3184 on another spell", {3184}, {}, 10, -1, 0, 0, 0, 0, 0, 3, 3, 0, 0},
        {"3537", {3537}, {}, 10, 10, 0, 0, 0, 0, 0, 3, 3, 0, 598},
        {"4151", {4151}, {}, 10, -1, 0, 425, 1, 0, 0, 3, 3, 0, 0},
        {"4227", {4227}, {}, 10, -1, 0, 0, 0, 0, 0, 3, 3, 4, 0},
        {"4229 with 4223", {4229, 4223}, {}, 10, -1, 0, 431, 10, 3, 0, 3, 3, 0, 0},
        {"4229 alone", {4229}, {}, 10, -1, 0, 430, 10, 3, 0, 3, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int succeeded = 0;
        bool ok = true;
        for (uint32_t seed = 1; seed <= 200 && ok; ++seed) {
            OnHitDuel(3, c.spellId, c.skills, c.frontSkills);
            battle->units[0]->mp = 0;
            battle->units[0]->turnCount = c.turnsBefore;
            battle->gauges[0] = 100;
            for (BattleAction& a : battle->actionQueue)
                a = {};
            FillPopups();
            plat::SeedRand(seed);
            plat::ArmRandLog(16);
            battle->ApplyOnHitPassives();
            plat::DisarmRandLog();
            const std::vector<plat::RandDraw>& log = plat::GetRandLog();
            const bool rolled = c.chance >= 0;
            const bool success = !rolled || (!log.empty() && log[0].result < c.chance);
            succeeded += success ? 1 : 0;
            // Draws (count, bound), the mark, the buff given, gauge, turn count, MP, and the queued action.
            const BattleAction& q = battle->actionQueue[0];
            const UnitBuff none{};
            const UnitBuff& b = c.buffId != 0 ? Buff(c.buffSlot, c.buffId) : none;
            const std::vector<int64_t> actual{static_cast<int64_t>(log.size()),
                                              log.empty() ? -1 : log[0].bound,
                                              Buff(12, 17).value,
                                              b.value,
                                              b.turns,
                                              battle->gauges[0],
                                              battle->units[0]->turnCount,
                                              battle->units[0]->mp,
                                              q.spellId,
                                              q.actorSlot,
                                              q.targetSlot,
                                              q.param};
            const bool queued = success && c.queued != 0;
            const std::vector<int64_t> expected{rolled ? 1 : 0,
                                                rolled ? 99 : -1,
                                                1,
                                                success ? c.value : 0,
                                                success ? c.turns : 0,
                                                100 + (success ? c.gaugeGain : 0),
                                                success ? c.turnsAfter : c.turnsBefore,
                                                c.mpGain,
                                                queued ? c.queued : 0,
                                                0,
                                                0,
                                                queued ? 1 : 0};
            // The first seed that goes wrong is enough.
            ok = actual == expected;
            EXPECT_EQ(actual, expected) << "seed " << seed;
        }
        if (ok && c.chance > 0) EXPECT_GT(succeeded, 0);
    }
}

// ---- Attack and defence value rules

TEST_F(PassivesTest, AttackAndDefenceValueRules) {
    struct Case {
        const char* name;
        std::vector<int> skills;
        std::vector<BuffSet> buffs;
        int spellId;
        int64_t pending;
    };
    // ATK 1000 x 100 % against DEF 400 x 100 %.
    const Case cases[] = {
        {"plain", {}, {}, 10, 600},
        {"one piercing skill: the strongest", {3486, 3484}, {}, 10, 1000 - 100},
        {"mark on the target: defence x 67 %", {}, {{12, 17, 1}}, 10, 1000 - 268},
        {"mark on the actor: attack x 90 %", {}, {{0, 17, 1}}, 10, 900 - 400},
        {"2603's holder at buff 330 of 5: defence x 50 %", {2603}, {{12, 17, 1}, {0, 330, 5}}, 10, 1000 - 200},
        // Buff values read whole, whatever their low 32 bits say.
        {"2603's holder past the 32-bit range", {2603}, {{12, 17, 1}, {0, 330, int64_t{1} << 32}}, 10, 1000 - 200},
        {"2603's holder at a deep negative", {2603}, {{12, 17, 1}, {0, 330, -(int64_t{1} << 32) + 5}}, 10, 1000 - 268},
        {"966 on a deep negative buff 458", {4475}, {{0, 458, -(int64_t{1} << 32) + 3}, {12, 42, -1}}, 966, 600},
        {"flat points: the lowered MND's magnitude", {4279}, {{12, 43, -30}}, 886, 1030 - 400},
        {"flat points need their condition", {4279}, {}, 886, 600},
        // A lowered stat at the bottom of its range counts as the largest magnitude.
        {"flat points: MND at the bottom of its range", {4279}, {{12, 43, INT64_MIN}}, 886, 9999999999999999},
        // A raised DEF counts for nothing but its own defence x 130 %.
        {"63: a quarter of the lowered sum", {2214}, {{12, 40, -20}, {12, 46, -20}, {12, 41, 30}}, 63, 1100 - 520},
        {"63 on a stat at the bottom of its range", {2214}, {{12, 40, INT64_MIN}}, 63, 9999999999999999},
        {"ATK skill +4 %", {2191}, {}, 10, 1040 - 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpell& spell = Duel(0, 12, 100);
        spell.spellId = c.spellId;
        spell.defense[0] = 100;
        battle->units[0]->stats[STAT_ATK] = 1000;
        battle->units[12]->stats[STAT_DEF] = 400;
        Unlearn(1);
        for (int skill : c.skills)
            party->characters[1]->AddLearnedSkill(skill);
        Set(c.buffs);
        battle->ComputeDamage();
        EXPECT_EQ(Pending(12), c.pending);
    }
}

// Rules whose skill is not the actor's own skill, or whose upgrade is optional, each name one skill in their popup,
// not always the one that fired: the buff-14 rules name 3414, the weak-point rules 4218, 921's rule its upgrade 4376.
TEST_F(PassivesTest, RulesNameTheirPopupSkill) {
    for (int skill : {3414, 3417, 3452, 3455, 4218, 4220, 4375, 4376}) {
        std::u16string name = u"S";
        for (char c : std::to_string(skill))
            name.push_back(static_cast<char16_t>(c));
        world.skillData->names.Set(skill, name);
    }
    battle->texts.Set(BATTLE_TEXT_BUFF_NAME + 89, u"Taken");
    struct Case {
        const char* name;
        int spellId;
        std::vector<int> skills;
        std::vector<BuffSet> buffs;
        int element; // a spell element the target resists at 80, or -1
        int64_t pending;
        std::vector<std::u16string> popups;
    };
    const Case cases[] = {
        {"own skill on a buff-14 target", 10, {3414}, {{12, 14, 1}}, -1, 1160, {u"S3414acts"}},
        {"front skill on a buff-14 target", 10, {3417}, {{12, 14, 1}}, -1, 1060, {u"S3414acts"}},
        // The target's buff 89 at -10 also takes 10 % off the damage.
        {"921 on a lowered target", 921, {4375}, {{12, 89, -10}}, -1, 954, {u"S4376acts", u"Taken acts"}},
        {"921 upgraded", 921, {4375, 4376}, {{12, 89, -10}}, -1, 990, {u"S4376acts", u"Taken acts"}},
        {"921 upgrade alone", 921, {4376}, {{12, 89, -10}}, -1, 900, {u"Taken acts"}},
        {"562 on ailments 14 and 15", 562, {3455}, {{12, 14, 1}, {12, 15, 1}}, -1, 1060, {u"S3455acts"}},
        {"562 with spell 561's skill", 562, {3452}, {{12, 14, 1}}, -1, 1000, {}},
        {"front weak-point skill", 10, {4218}, {}, 5, 1400, {u"S4218 acts"}},
        {"party weak-point skill", 10, {4220}, {}, 5, 1350, {u"S4218 acts"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpell& spell = Duel(0, 12, 100);
        spell.spellId = c.spellId;
        if (c.element >= 0) {
            spell.noElement = 0;
            spell.elementFlags[c.element] = 1;
            battle->units[12]->stats[STAT_ELEMENT_RESIST_FIRST + c.element] = 80;
        }
        battle->units[0]->stats[STAT_ATK] = 1000;
        Unlearn(1);
        for (int skill : c.skills)
            Learn(1, {skill});
        Set(c.buffs);
        battle->ComputeDamage();
        EXPECT_EQ(Pending(12), c.pending);
        EXPECT_EQ(Popups(), c.popups);
    }
}

TEST_F(PassivesTest, SpellDefenceCutActsAgainForEveryTarget) {
    CSpell& spell = Duel(0, 12, 100);
    spell.defense[0] = 100;
    spell.defense[1] = 5;
    Enemy(13);
    Hit({12, 13});
    Learn(1, {2232});
    battle->ComputeDamage();
    EXPECT_EQ(spell.defense[0], 80);
    EXPECT_EQ(spell.defense[1], 5);
    // DEF and MND 100: the MND share (5) stays.
    EXPECT_EQ(Pending(12), 100 - 90 - 5);
    EXPECT_EQ(Pending(13), 100 - 80 - 5);
}

// ---- Element, tag and ailment modifiers, later modifiers

TEST_F(PassivesTest, DamageModifiersCompoundInTableOrder) {
    struct Case {
        const char* name;
        int attacker, target;
        int power;
        std::vector<int> elements;
        std::vector<int> skills; // of character 1, the front member
        std::vector<BuffSet> buffs;
        std::vector<std::pair<int, int>> effects; // special effects of character 1
        int spellId;
        int64_t pending;
        int64_t targetEva = 200;
    };
    const Case cases[] = {
        {"front element skills, twice", 0, 12, 1000, {0, 2}, {4101, 3917}, {}, {}, 10, 1254},
        {"weak resistance effect at 80", 0, 12, 1000, {5}, {}, {}, {{74, 10}}, 10, 1375},
        {"damage buffs compound", 0, 12, 1000, {2}, {}, {{0, 118, 20}, {0, 122, 10}}, {}, 10, 1320},
        {"protective effect over 100 heals", 12, 0, 1000, {}, {}, {{0, 11, 1}}, {{132, 150}}, 10, -500},
        {"two and a half times at turn 0", 0, 12, 7, {}, {2963}, {}, {}, 363, 17},
        {"evasion guard capped at a third", 12, 0, 1000, {}, {2791}, {}, {}, 10, 670},
        // A share of a hugely negative evasion raises the hit past the int64 range: it saturates (and is capped).
        {"evasion far below zero", 12, 0, 1000000000, {}, {2791}, {}, {}, 10, 9999999999999999, INT64_MIN / 10},
        {"stacks of 347 in thousandths", 12, 0, 1000, {}, {}, {{0, 349, 1}, {0, 347, 4}}, {}, 10, 900},
        {"2877 raises the thousandths", 12, 0, 1000, {}, {2877}, {{0, 349, 1}, {0, 347, 4}}, {}, 10, 840},
        {"evasion guard upgraded, capped at a half", 12, 0, 1000, {}, {2791, 2792}, {}, {}, 10, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpell& spell = Duel(c.attacker, c.target, c.power);
        spell.spellId = c.spellId;
        if (!c.elements.empty()) spell.noElement = 0;
        for (int k : c.elements) {
            spell.elementFlags[k] = 1;
            battle->units[c.target]->stats[STAT_ELEMENT_RESIST_FIRST + k] = 100;
        }
        // The weak-resistance case: the enemy resists element 5 at 80.
        if (c.effects.size() == 1 && c.effects[0].first == 74)
            battle->units[12]->stats[STAT_ELEMENT_RESIST_FIRST + 5] = 80;
        battle->units[0]->stats[STAT_EVA] = c.targetEva;
        Unlearn(1);
        for (int skill : c.skills)
            party->characters[1]->AddLearnedSkill(skill);
        std::fill(std::begin(party->characters[1]->specialEffects), std::end(party->characters[1]->specialEffects), 0);
        for (const auto& [type, total] : c.effects)
            Effect(1, type) = total;
        Set(c.buffs);
        battle->ComputeDamage();
        EXPECT_EQ(Pending(c.target), c.pending);
    }
}

// The element, tag and ailment rows one at a time on a hit of 1000: which element, tag or buff each row looks at,
// whose skill or special effect it reads, its percent and its popup. Character 1 (slot 0) holds the skills and the
// special effects; it strikes the enemy in slot 12 or is struck by it.
TEST_F(PassivesTest, ElementTagAndAilmentRowsOneByOne) {
    struct Case {
        const char* name;
        int attacker, target;
        std::vector<int> elements;
        std::vector<int> skills;
        std::vector<BuffSet> buffs;
        std::vector<std::pair<int, int>> effects; // special effects of character 1
        std::vector<std::pair<int, int>> tags;    // slot, tag
        int64_t pending;
        std::vector<std::u16string> popups;
    };
    const Case cases[] = {
        {"actor's pair skill, second element", 0, 12, {1}, {2183}, {}, {}, {}, 1080, {u"S2183 acts"}},
        {"actor's pair skill upgraded", 0, 12, {6}, {2189, 2190}, {}, {}, {}, 1160, {u"S2189 acts"}},
        {"actor's pair skill, other pair", 0, 12, {2}, {2183}, {}, {}, {}, 1000, {}},
        {"effect of element 5", 0, 12, {5}, {}, {}, {{28, 10}}, {}, 1100, {}},
        {"effect of elements 0..3", 0, 12, {3}, {}, {}, {{31, 10}}, {}, 1100, {}},
        {"effect of elements 4..7 on element 3", 0, 12, {3}, {}, {}, {{32, 10}}, {}, 1000, {}},
        {"effect of any spell", 0, 12, {}, {}, {}, {{33, 10}}, {}, 1100, {}},
        {"front guard by element", 12, 0, {5}, {2101}, {}, {}, {}, 880, {u"S2101 acts"}},
        {"front guard upgraded", 12, 0, {5}, {2101, 2102}, {}, {}, {}, 820, {u"S2101 acts"}},
        {"front guard of another element", 12, 0, {4}, {2101}, {}, {}, {}, 1000, {}},
        {"tag skill", 0, 12, {}, {3339}, {}, {}, {{12, 3}}, 1120, {u"S3339 acts"}},
        {"tag skill upgraded", 0, 12, {}, {3339, 3340}, {}, {}, {{12, 3}}, 1200, {u"S3339 acts"}},
        {"tag extra's popup", 0, 12, {}, {3339, 3341}, {}, {}, {{12, 3}}, 1120, {u"S3339 acts", u"S3341 acts"}},
        {"element skill's extra shows nothing", 0, 12, {0}, {4101, 4103}, {}, {}, {}, 1120, {u"S4101 acts"}},
        {"element guard's extra shows nothing", 12, 0, {0}, {3631, 3633}, {}, {}, {}, 880, {u"S3631 acts"}},
        {"tag 13 has two rows", 0, 12, {}, {2172, 2938}, {}, {}, {{12, 13}}, 1254, {u"S2172 acts", u"S2938 acts"}},
        {"tag 10 has no skill row", 0, 12, {}, {3669, 3085}, {}, {}, {{12, 10}}, 1000, {}},
        {"tag 10 through its effect", 0, 12, {}, {}, {}, {{105, 10}}, {{12, 10}}, 1100, {}},
        {"actor's fourth ailment is buff 33, negative counts", 0, 12, {}, {}, {{0, 33, -1}}, {{126, 10}}, {}, 1100, {}},
        {"actor's buff 13 is not in its series", 0, 12, {}, {}, {{0, 13, 1}}, {{126, 10}}, {}, 1000, {}},
        {"target's fourth ailment is buff 13", 0, 12, {}, {}, {{12, 13, 1}}, {{142, 10}}, {}, 1100, {}},
        {"target's buff 33 is not in its series", 0, 12, {}, {}, {{12, 33, 1}}, {{142, 10}}, {}, 1000, {}},
        {"actor's lowered stat", 0, 12, {}, {}, {{0, 45, -5}}, {{130, 10}}, {}, 1100, {}},
        {"target's lowered stat", 0, 12, {}, {}, {{12, 45, -5}}, {{146, 10}}, {}, 1100, {}},
        {"protection by the enemy's tag", 12, 0, {}, {}, {}, {{111, 10}}, {{12, 2}}, 900, {}},
        {"protection needs an active ailment", 12, 0, {}, {}, {{0, 33, -1}}, {{134, 10}}, {}, 1000, {}},
        {"protection by the own ailment 33", 12, 0, {}, {}, {{0, 33, 1}}, {{134, 10}}, {}, 900, {}},
        {"protection by the enemy's ailment", 12, 0, {}, {}, {{12, 16, 1}}, {{153, 10}}, {}, 900, {}},
        {"protection by the enemy's lowered stat", 12, 0, {}, {}, {{12, 45, -5}}, {{154, 10}}, {}, 900, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpell& spell = Duel(c.attacker, c.target);
        if (!c.elements.empty()) spell.noElement = 0;
        for (int k : c.elements)
            spell.elementFlags[k] = 1;
        battle->units[0]->stats[STAT_EVA] = 200;
        Unlearn(1);
        for (int skill : c.skills) {
            world.skillData->names.Set(skill, SkillLabel(skill));
            Learn(1, {skill});
        }
        std::fill(std::begin(party->characters[1]->specialEffects), std::end(party->characters[1]->specialEffects), 0);
        for (const auto& [type, total] : c.effects)
            Effect(1, type) = total;
        for (const auto& [slot, tag] : c.tags)
            battle->units[slot]->tags[tag] = 1;
        Set(c.buffs);
        battle->ComputeDamage();
        EXPECT_EQ(Pending(c.target), c.pending);
        EXPECT_EQ(Popups(), c.popups);
    }

    // The actor's pair skill takes its upgrade from any front member.
    CSpell& spell = Duel(0, 12);
    spell.noElement = 0;
    spell.elementFlags[7] = 1;
    Member(1, 2);
    Unlearn(1);
    Unlearn(2);
    std::fill(std::begin(party->characters[1]->specialEffects), std::end(party->characters[1]->specialEffects), 0);
    Learn(1, {2189});
    Learn(2, {2190});
    battle->ComputeDamage();
    EXPECT_EQ(Pending(12), 1160);
}

// Every row of the front row's element skills, element guards and tag skills with its own three skills, on a hit of
// 1000: the skill alone gives 12 % (its popup at the target), with its upgrade 18 % (20 % for the tag rows), and with
// its extra skill a buff (89 at -8 on the actor, 90 at 16 on the guarded member, 89 at -10 on the actor).
TEST_F(PassivesTest, EveryElementAndTagSkillRowReadsItsOwnSkills) {
    enum Key { kElement, kGuard, kTag };
    struct Row {
        Key key;
        int k;
        int skill, upgrade, extra;
    };
    // clang-format off
    const Row rows[] = {
        {kElement, 0, 4101, 4102, 4103}, {kElement, 1, 2366, 2367, 0}, {kElement, 2, 3917, 3918, 3919},
        {kElement, 3, 4036, 4037, 4038}, {kElement, 4, 2713, 2714, 0}, {kElement, 5, 2987, 2988, 0},
        {kElement, 6, 3368, 3369, 0}, {kElement, 7, 3185, 3186, 3187},
        {kGuard, 0, 3631, 3632, 3633}, {kGuard, 1, 2530, 2531, 2532}, {kGuard, 2, 2401, 2402, 2403},
        {kGuard, 3, 3088, 3089, 3090}, {kGuard, 4, 3478, 3479, 3480}, {kGuard, 5, 2101, 2102, 2103},
        {kGuard, 6, 3785, 3786, 3787}, {kGuard, 7, 3031, 3032, 3033},
        {kTag, 0, 3381, 3382, 3383}, {kTag, 1, 2114, 2115, 2116}, {kTag, 2, 4051, 4052, 4053},
        {kTag, 3, 3339, 3340, 3341}, {kTag, 4, 3570, 3571, 3572}, {kTag, 5, 3980, 3981, 3982},
        {kTag, 6, 3734, 3735, 3736}, {kTag, 7, 2354, 2355, 2356}, {kTag, 8, 2329, 2330, 2331},
        {kTag, 9, 3669, 3670, 3671}, {kTag, 11, 3085, 3086, 3087}, {kTag, 12, 2638, 2639, 2640},
        {kTag, 13, 2172, 2173, 2174}, {kTag, 13, 2938, 2939, 2940},
    };
    // clang-format on
    for (const Row& row : rows) {
        const bool guard = row.key == kGuard;
        const int64_t upgraded = row.key == kTag ? 1200 : guard ? 820 : 1180;
        struct Try {
            std::vector<int> skills;
            int64_t pending;
            int64_t buff;
        };
        std::vector<Try> tries = {
            {{row.skill}, guard ? 880 : 1120, 0}, {{row.skill, row.upgrade}, upgraded, 0}, {{row.upgrade}, 1000, 0}};
        const int64_t extraBuff = row.key == kElement ? -8 : guard ? 16 : -10;
        if (row.extra != 0) {
            tries.push_back({{row.skill, row.extra}, guard ? 880 : 1120, extraBuff});
            tries.push_back({{row.extra}, 1000, 0});
        }
        for (const Try& t : tries) {
            SCOPED_TRACE(testing::Message() << "row " << row.skill << " with " << t.skills.size() << " skills, first "
                                            << t.skills.front());
            CSpell& spell = Duel(guard ? 12 : 0, guard ? 0 : 12);
            if (row.key == kTag) {
                battle->units[12]->tags[row.k] = 1;
            } else {
                spell.noElement = 0;
                spell.elementFlags[row.k] = 1;
            }
            battle->units[0]->stats[STAT_EVA] = 200;
            Unlearn(1);
            for (int skill : t.skills) {
                world.skillData->names.Set(skill, SkillLabel(skill));
                Learn(1, {skill});
            }
            battle->ComputeDamage();
            EXPECT_EQ(Pending(guard ? 0 : 12), t.pending);
            EXPECT_EQ(Buff(0, guard ? 90 : 89).value, t.buff);
            const std::vector<std::u16string> popups = Popups();
            EXPECT_EQ(!popups.empty() && popups.front() == SkillLabel(row.skill) + u" acts", t.pending != 1000);
        }
    }
}

// Every special-effect row of character 1 at a total of 10, on a hit of 1000, with its condition (+10 % when it
// strikes, -10 % when struck) and without it (no change).
TEST_F(PassivesTest, EveryEffectRowReadsItsOwnCondition) {
    enum Cond { kElement, kTargetTag, kActorTag, kActorBuff, kTargetBuff, kActorDown, kTargetDown, kNone };
    struct Row {
        int type;
        Cond cond;
        int arg;
        bool struck; // the enemy in slot 12 strikes character 1
    };
    std::vector<Row> rows;
    for (int k = 0; k < 8; ++k)
        rows.push_back({23 + k, kElement, k, false});
    rows.push_back({31, kElement, 2, false});
    rows.push_back({32, kElement, 6, false});
    rows.push_back({33, kNone, 0, false});
    for (int j = 0; j < 14; ++j)
        rows.push_back({95 + j, kTargetTag, j, false});
    const int actorSeries[] = {10, 11, 12, 33, 14, 15, 16};
    const int targetSeries[] = {10, 11, 12, 13, 14, 15, 16};
    for (int i = 0; i < 7; ++i) {
        rows.push_back({123 + i, kActorBuff, actorSeries[i], false});
        rows.push_back({139 + i, kTargetBuff, targetSeries[i], false});
        rows.push_back({131 + i, kTargetBuff, actorSeries[i], true});
        rows.push_back({147 + i, kActorBuff, actorSeries[i], true});
    }
    rows.push_back({130, kActorDown, 0, false});
    rows.push_back({146, kTargetDown, 0, false});
    rows.push_back({138, kTargetDown, 0, true});
    rows.push_back({154, kActorDown, 0, true});
    for (int j = 0; j < 14; ++j)
        rows.push_back({109 + j, kActorTag, j, true});

    for (const Row& row : rows)
        for (bool holds : {true, false}) {
            if (row.cond == kNone && !holds) continue;
            SCOPED_TRACE(testing::Message()
                         << "effect " << row.type << (holds ? " with" : " without") << " its condition");
            const int actor = row.struck ? 12 : 0, target = row.struck ? 0 : 12;
            // The same hit without the effect is the base: other rules may read the buffs set for the condition.
            auto hit = [&](int total) {
                CSpell& spell = Duel(actor, target);
                battle->units[0]->stats[STAT_EVA] = 200;
                Unlearn(1);
                std::fill(std::begin(party->characters[1]->specialEffects),
                          std::end(party->characters[1]->specialEffects), 0);
                Effect(1, row.type) = total;
                // Without its condition a row meets another element, no tag, no buff or no lowered stat.
                switch (row.cond) {
                case kElement:
                    spell.noElement = 0;
                    spell.elementFlags[holds ? row.arg : (row.arg + 4) % 8] = 1;
                    break;
                case kTargetTag:
                case kActorTag:
                    if (holds) battle->units[row.cond == kTargetTag ? target : actor]->tags[row.arg] = 1;
                    break;
                case kActorBuff:
                case kTargetBuff:
                    // Read as active when the party member is struck, as not 0 otherwise: a negative value tells
                    // the two apart, so it is used where it counts.
                    if (holds) Buff(row.cond == kActorBuff ? actor : target, row.arg).value = row.struck ? 1 : -1;
                    break;
                case kActorDown:
                case kTargetDown:
                    if (holds) Buff(row.cond == kActorDown ? actor : target, 45).value = -5;
                    break;
                case kNone:
                    break;
                }
                battle->ComputeDamage();
                return Pending(target);
            };
            const int64_t base = hit(0);
            EXPECT_GE(base, 100);
            const int64_t change = holds ? base * 10 / 100 : 0;
            EXPECT_EQ(hit(10), row.struck ? base - change : base + change);
        }
}

// The extra skills of the front row's element and tag rows and the guard of skill 4382 give buffs: to the actor,
// to the guarded member, or the five stat percents of a member hit through an element it resists poorly.
TEST_F(PassivesTest, ElementAndTagRowsGiveTheirBuffs) {
    struct Case {
        const char* name;
        int attacker, target;
        int element, resistance; // element -1: none
        int tag;                 // of the enemy, -1: none
        std::vector<int> skills;
        int buffSlot, buffId;
        int64_t value, turns;
    };
    const Case cases[] = {
        {"element skill's extra on the actor", 0, 12, 0, 100, -1, {4101, 4103}, 0, 89, -8, 1},
        {"element guard's extra on the guarded", 12, 0, 0, 100, -1, {3631, 3633}, 0, 90, 16, 1},
        {"tag skill's extra on the actor", 0, 12, -1, 100, 3, {3339, 3341}, 0, 89, -10, 1},
        {"extra skill alone gives nothing", 0, 12, 0, 100, -1, {4103}, 0, 89, 0, 0},
        {"4382 below 66", 12, 0, 0, 65, -1, {4382}, 0, 40, 10, 0},
        {"4382 at 66", 12, 0, 0, 66, -1, {4382}, 0, 40, 0, 0},
        {"4383 below 90", 12, 0, 0, 89, -1, {4382, 4383}, 0, 44, 10, 0},
        {"4383 at 90", 12, 0, 0, 90, -1, {4382, 4383}, 0, 44, 0, 0},
        {"4384 below 120", 12, 0, 0, 119, -1, {4382, 4384}, 0, 42, 10, 0},
        {"4384 at 120", 12, 0, 0, 120, -1, {4382, 4384}, 0, 42, 0, 0},
        {"4384 wins over 4383", 12, 0, 0, 119, -1, {4382, 4384, 4383}, 0, 41, 10, 0},
        {"4384 without 4382", 12, 0, 0, 65, -1, {4384}, 0, 40, 0, 0},
        {"4382 leaves SPD's neighbour alone", 12, 0, 0, 65, -1, {4382}, 0, 45, 0, 0},
        {"4382 only against an enemy", 1, 0, 0, 65, -1, {4382}, 0, 40, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpell& spell = Duel(c.attacker, c.target);
        if (c.attacker == 1) {
            Member(1, 2);
            Act(1, c.target);
        }
        if (c.element >= 0) {
            spell.noElement = 0;
            spell.elementFlags[c.element] = 1;
            battle->units[c.target]->stats[STAT_ELEMENT_RESIST_FIRST + c.element] = c.resistance;
        }
        if (c.tag >= 0) battle->units[12]->tags[c.tag] = 1;
        battle->units[0]->stats[STAT_EVA] = 200;
        Unlearn(1);
        for (int skill : c.skills)
            Learn(1, {skill});
        const int64_t base = 1000 * 100 / c.resistance;
        battle->ComputeDamage();
        EXPECT_EQ(Buff(c.buffSlot, c.buffId).value, c.value);
        EXPECT_EQ(Buff(c.buffSlot, c.buffId).turns, c.turns);
        // The guard of 4382 leaves the damage as it is.
        if (c.skills.front() == 4382 || c.skills.front() == 4384) EXPECT_EQ(Pending(c.target), base);
    }
}

TEST_F(PassivesTest, DecoysShareAndElementGuardsBreak) {
    // Two decoys of id 9996 take 8 % each and get a pass of their own; the target keeps the rest.
    Duel(12, 0);
    Enemy(14, 100, 9996);
    Enemy(15, 100, 9996);
    Learn(1, {3509});
    battle->ComputeDamage();
    EXPECT_EQ(Pending(0), 1000 - 1000 * 16 / 100);
    EXPECT_EQ(battle->targetFlags[14], 1);
    EXPECT_EQ(Pending(14), 80 + 1000); // the share, then the decoy's own hit
    EXPECT_EQ(Pending(15), 80 + 1000);

    // Every matching element guard cuts 20 % and breaks on its own roll.
    CSpell& spell = Duel(12, 0);
    spell.noElement = 0;
    spell.elementFlags[0] = spell.elementFlags[1] = 1;
    Unlearn(1);
    Learn(1, {2456});
    Set({{0, 310, 1}, {0, 311, 1}});
    FillPopups();
    // The random factor's draw, then one roll per guard.
    const std::vector<int> draws = Peek(7, {0, 99, 99});
    battle->ComputeDamage();
    EXPECT_EQ(Pending(0), 640);
    EXPECT_EQ(Buff(0, 310).value, draws[1] < 20 ? 0 : 1);
    EXPECT_EQ(Buff(0, 311).value, draws[2] < 20 ? 0 : 1);
}

// The later modifiers one row at a time, on a hit of 1000: a front member (character 1, slot 0, holding the skills)
// against the enemy in slot 12 or struck by it. Each row's change, its popups (the skill or buff name, over the slot
// it names) in the row's colour, and the stacks a row spends.
TEST_F(PassivesTest, LaterModifiersRowByRow) {
    struct PopupAt {
        std::u16string text;
        int slot;
    };
    struct Case {
        const char* name;
        int attacker, target;
        std::vector<int> skills;
        std::vector<BuffSet> buffs;
        int64_t pending;
        std::vector<PopupAt> popups;
        char colour = 'w'; // of every popup: white, cyan or rose
        std::vector<BuffSet> after = {};
        int64_t actorHp = 1000, targetHp = 1000; // of 1000
        std::vector<int> elements = {};
        int range = 0;
        int weaponGrade = 0; // of character 1's main weapon
    };
    const std::u16string acts = u" acts";
    const auto skill = [&](int id) { return SkillLabel(id) + acts; };
    const auto buff = [&](int id) { return u"B" + SkillLabel(id).substr(1) + acts; };
    const std::u16string g = SkillLabel(4204) + u"acts"; // its popup has no space
    constexpr int64_t kBeyondInt = int64_t{1} << 32;     // held, though its low 32 bits are 0
    const Case cases[] = {
        {"2280 on buff 11", 0, 12, {2280}, {{12, 11, 1}}, 1500, {{skill(2280), 12}}},
        {"2280 with 2281", 0, 12, {2280, 2281}, {{12, 11, 1}}, 1800, {{skill(2280), 12}}},
        {"3624 on buff 14", 0, 12, {3624}, {{12, 14, 1}}, 1120, {{skill(3624), 12}}},
        {"3624 with 3625", 0, 12, {3624, 3625}, {{12, 14, 1}}, 1200, {{skill(3624), 12}}},
        {"3626 of the front row", 0, 12, {3626}, {{12, 14, 1}}, 1100, {{skill(3626), 0}, {skill(3624), 12}}},
        {"2309 on buff 10", 0, 12, {2309}, {{12, 10, 1}}, 1160, {{skill(2309), 12}}},
        {"2310 lowers 2309", 0, 12, {2309, 2310}, {{12, 15, 1}}, 1080, {{skill(2309), 12}}},
        {"2309 not on buff 13", 0, 12, {2309}, {{12, 13, 1}}, 1000, {}},
        {"weapon grade 3 striking", 0, 12, {}, {}, 1060, {}, 'w', {}, 1000, 1000, {}, 0, 3},
        {"4454 doubles the grade's share", 0, 12, {4454}, {}, 1120, {}, 'w', {}, 1000, 1000, {}, 0, 3},
        {"weapon grade 3 struck", 12, 0, {}, {}, 940, {}, 'w', {}, 1000, 1000, {}, 0, 3},
        {"4454 struck", 12, 0, {4454}, {}, 880, {}, 'w', {}, 1000, 1000, {}, 0, 3},
        {"4392 on half HP", 0, 12, {4392}, {}, 1120, {}, 'w', {}, 500},
        {"4393 on half HP", 0, 12, {4392, 4393}, {}, 1180, {}, 'w', {}, 500},
        {"4324 with three of 446..450", 0, 12, {4324}, {{0, 446, 1}, {0, 447, 1}, {0, 450, 1}}, 1080, {}},
        {"4324 with one of them", 0, 12, {4324}, {{0, 448, 1}}, 1000, {}},
        {"4324 struck with two", 12, 0, {4324}, {{0, 446, 1}, {0, 449, 1}}, 960, {{skill(4324), 0}}, 'c'},
        {"4271 striking on buff 445", 0, 12, {4271}, {{0, 445, 5}}, 1200, {{skill(4271), 0}}, 'c'},
        {"4271 struck on buff 445", 12, 0, {4271}, {{0, 445, 5}}, 1300, {{skill(4271), 0}}, 'r'},
        {"4272 halves it", 12, 0, {4271, 4272}, {{0, 445, 5}}, 1150, {{skill(4271), 0}}, 'r'},
        {"4273 removes it", 12, 0, {4271, 4272, 4273}, {{0, 445, 5}}, 1000, {}},
        {"4204 twice", 12, 0, {4204}, {{0, 436, 1}, {0, 437, 1}}, 640, {{g, 0}, {g, 0}}, 'c', {}, 1000, 1000, {0, 1}},
        {"4205 on one", 12, 0, {4204, 4205}, {{0, 437, 1}}, 700, {{g, 0}}, 'c', {}, 1000, 1000, {1}},
        {"4174 by buff 426", 12, 0, {4174}, {{0, 429, 1}, {0, 426, 4}}, 800, {}},
        {"buff 428 striking", 0, 12, {}, {{0, 428, 5}}, 1200, {}},
        {"buff 428 struck", 12, 0, {}, {{0, 428, 5}}, 800, {}},
        {"4017 struck under buff 11", 12, 0, {4017}, {{0, 11, 1}}, 880, {{skill(4017), 0}}, 'c'},
        {"4018", 12, 0, {4017, 4018}, {{0, 11, 1}}, 800, {{skill(4017), 0}}, 'c'},
        {"4019 under buff 12", 0, 12, {4019}, {{0, 12, 1}}, 1200, {{skill(4019), 0}}, 'c'},
        {"4003 on a marked enemy", 0, 12, {4003, 4004}, {{12, 17, 1}}, 1240, {{skill(4003), 12}}, 'c'},
        // The mark also takes 10 % off its holder's attack value.
        {"4003 struck by a marked enemy", 12, 0, {4003}, {{12, 17, 1}}, 810, {{skill(4003), 0}}, 'c'},
        {"3763 on buff 15", 0, 12, {3763}, {{0, 396, 2}, {12, 15, 1}}, 1120, {{skill(3763), 12}}, 'c'},
        {"3681 on a target at half HP", 0, 12, {3681}, {}, 1100, {{skill(3681), 12}}, 'c', {}, 1000, 500},
        {"3682", 0, 12, {3681, 3682}, {}, 1150, {{skill(3681), 12}}, 'c', {}, 1000, 500},
        {"3683", 0, 12, {3681, 3682, 3683}, {}, 1200, {{skill(3681), 12}}, 'c', {}, 1000, 500},
        {"3629 at half HP", 0, 12, {3629}, {}, 1160, {{skill(3629), 12}}, 'c', {}, 500},
        {"3630", 0, 12, {3629, 3630}, {}, 1250, {{skill(3629), 12}}, 'c', {}, 500},
        {"3612 on a lowered DEF", 0, 12, {3612}, {{12, 41, -30}}, 1100, {{skill(3612), 12}}, 'c'},
        {"3613", 0, 12, {3612, 3613}, {{12, 41, -30}}, 1150, {{skill(3612), 12}}, 'c'},
        {"3428 on buff 372", 0, 12, {3428}, {{0, 372, 5}}, 1300, {{skill(3428), 0}}, 'c'},
        {"3426 on buff 373", 12, 0, {3426}, {{0, 373, 4}}, 800, {{skill(3426), 0}}, 'c'},
        {"3408 against buff 14", 12, 0, {3408, 3409, 3410}, {{12, 14, 1}}, 680, {{skill(3408), 0}}, 'c'},
        {"3411 of the front row", 12, 0, {3411, 3412}, {{12, 14, 1}}, 880, {{skill(3411), 0}}, 'c'},
        {"3129 striking with an ailment", 0, 12, {3129, 3130}, {{0, 10, 1}}, 1180, {{skill(3129), 0}}, 'c'},
        {"3129 struck with an ailment", 12, 0, {3129, 3130, 3140}, {{0, 10, 1}}, 840, {{skill(3129), 0}}, 'c'},
        {"2953 on buff 352", 0, 12, {2953}, {{0, 352, 30}}, 1100, {{skill(2953), 0}}, 'c'},
        {"2955", 0, 12, {2953, 2955}, {{0, 352, 30}}, 1150, {{skill(2953), 0}}, 'c'},
        {"2953 below 3", 0, 12, {2953}, {{0, 352, 2}}, 1000, {}},
        {"2954 in thousandths", 12, 0, {2954}, {{0, 353, 90}}, 990, {{skill(2954), 0}}, 'c'},
        {"2956", 12, 0, {2954, 2956}, {{0, 353, 90}}, 985, {{skill(2954), 0}}, 'c'},
        {"2926 on one target", 0, 12, {2926}, {}, 1200, {{skill(2926), 12}}, 'c'},
        {"2926 on a range", 0, 12, {2926}, {}, 900, {{skill(2926), 12}}, 'r', {}, 1000, 1000, {}, 1},
        {"buff 348 spends 347", 0, 12, {}, {{0, 348, 1}, {0, 347, 3}}, 1120, {{buff(348), 0}}, 'c', {{0, 347, 2}}},
        {"2871", 0, 12, {2870, 2871}, {{0, 348, 1}, {0, 347, 3}}, 1180, {{buff(348), 0}}, 'c', {{0, 347, 2}}},
        {"2836 spends 344", 12, 0, {2836}, {{0, 344, 5}}, 900, {{skill(2836), 0}}, 'c', {{0, 344, 2}}},
        {"2808 on mark 339", 0, 12, {2808}, {{12, 339, 1}}, 1120, {{skill(2808), 12}}},
        {"2810 of the party", 0, 12, {2810}, {{12, 342, 1}}, 1060, {{skill(2810), 12}}},
        {"2811 on mark 340", 12, 0, {2811}, {{0, 340, 1}}, 920, {{skill(2811), 0}}},
        {"2813 of the party", 12, 0, {2813}, {{0, 343, 1}}, 920, {{skill(2813), 0}}},
        {"2628 on buff 330", 0, 12, {2628}, {{0, 330, 10}}, 1200, {{skill(2628), 0}}},
        {"2629 against buff 330", 12, 0, {2629}, {{12, 330, 10}}, 900, {{skill(2629), 0}}},
        // Stacks of 327 (not of 326, which raise the ATK).
        {"2563 striking", 0, 12, {2563}, {{0, 327, 5}}, 1200, {{skill(2563), 0}}},
        {"2563 struck", 12, 0, {2563}, {{0, 326, 2}, {0, 327, 3}}, 900, {{skill(2563), 0}}},
        {"2563 short of 5", 0, 12, {2563}, {{0, 327, 4}}, 1000, {}},
        {"2218 striking", 0, 12, {2218}, {}, 1100, {{skill(2218), 12}}},
        {"2220 striking", 0, 12, {2218, 2220}, {}, 1160, {{skill(2220), 12}}},
        {"2220 struck", 12, 0, {2220}, {}, 840, {{skill(2220), 0}}},
        // Buffs 997 and 996 also raise the actor's ATK, by 10 and 15 %.
        {"buff 997", 0, 12, {}, {{0, 997, 1}}, 1100 * 116 / 100, {{buff(997), 12}}},
        {"buff 996", 0, 12, {}, {{0, 996, 1}}, 1150 * 124 / 100, {{buff(996), 12}}},
        {"buff 999", 12, 0, {}, {{0, 999, 1}}, 880, {{buff(999), 0}}},
        {"buff 998", 12, 0, {}, {{0, 998, 1}}, 800, {{buff(998), 0}}},
        // Last, so that the rows before it draw as they did: the whole 64-bit value is held.
        {"2309 on poison past the 32-bit range", 0, 12, {2309}, {{12, 10, kBeyondInt}}, 1160, {{skill(2309), 12}}},
        // Another spell ends the run of 682 with a rose popup of the buff's name and line 97.
        {"buff 397 ends off spell 682", 0, 12, {}, {{0, 397, 2}}, 1000, {{u"B397 lost", 0}}, 'r', {{0, 397, 0}}},
        // A lowered DEF at the bottom of its range still raises the hit, up to the cap.
        {"3613 at the bottom", 0, 12, {3612, 3613}, {{12, 41, INT64_MIN}}, 9999999999999999, {{skill(3612), 12}}, 'c'},
    };
    for (const Case& c : cases) {
        for (int id : c.skills)
            world.skillData->names.Set(id, SkillLabel(id));
        for (const BuffSet& s : c.buffs)
            battle->texts.Set(BATTLE_TEXT_BUFF_NAME + s.buffId, u"B" + SkillLabel(s.buffId).substr(1));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpell& spell = Duel(c.attacker, c.target);
        spell.range = c.range;
        if (!c.elements.empty()) spell.noElement = 0;
        for (int k : c.elements)
            spell.elementFlags[k] = 1;
        Unlearn(1);
        for (int id : c.skills)
            Learn(1, {id});
        Set(c.buffs);
        battle->units[c.attacker]->hp = c.actorHp;
        battle->units[c.target]->hp = c.targetHp;
        party->characters[1]->weaponGrade = c.weaponGrade;
        battle->ComputeDamage();
        EXPECT_EQ(Pending(c.target), c.pending);
        std::vector<const PopupText*> shown;
        for (const PopupText& popup : world.system->popupTexts)
            if (popup.timer >= 1) shown.push_back(&popup);
        EXPECT_EQ(shown.size(), c.popups.size());
        const int red = c.colour == 'c' ? 175 : c.colour == 'r' ? 200 : 255;
        const int green = c.colour == 'r' ? 150 : 255;
        for (size_t i = 0; i < std::min(shown.size(), c.popups.size()); ++i) {
            EXPECT_EQ(std::u16string(shown[i]->text), c.popups[i].text) << "popup " << i;
            EXPECT_EQ(shown[i]->red, red) << "popup " << i;
            EXPECT_EQ(shown[i]->green, green) << "popup " << i;
            // Over its slot, within the popup's random offset of -50..+100 pixels in y.
            const int y = CGameSystem::SlotScreenY(c.popups[i].slot);
            EXPECT_TRUE(shown[i]->y >= y - 50 && shown[i]->y <= y + 100) << "popup " << i << " at y " << shown[i]->y;
        }
        for (const BuffSet& a : c.after)
            EXPECT_EQ(Buff(a.slot, a.buffId).value, a.value) << "buff " << a.buffId;
    }
}

// ---- The actor's effects after the pass

TEST_F(PassivesTest, ActorEffectsSpendBuffsAndSpread) {
    Duel(0, 12);
    Enemy(13);
    Enemy(14);
    Set({{0, 99, 1}, {0, 101, 2}, {0, 453, 1}, {0, 454, 1}, {0, 118, 10, 1}, {12, 342, 1}});
    battle->ComputeDamage();
    // Charges spend a use; only the upper rate buff ends; the served damage buff loses its last turn.
    EXPECT_EQ(Buff(0, 99).value, 0);
    EXPECT_EQ(Buff(0, 101).value, 1);
    EXPECT_EQ(Buff(0, 453).value, 0);
    EXPECT_EQ(Buff(0, 454).value, 1);
    EXPECT_EQ(Buff(0, 118).value, 0);
    // Buff 342 on the aimed-at enemy spreads 50 % per stack to the rest of its side.
    const int64_t hit = Pending(12);
    EXPECT_EQ(Pending(13), hit / 100 * 50);
    EXPECT_EQ(battle->targetFlags[14], 1);
}

// The actor block's two rolls (skill 2412 keeps buff 308 one time in four, buff 342 is taken one time in four), the
// share of the target's HP that skill 2806 adds to the spread, and skill 2385's reset of the turn count.
TEST_F(PassivesTest, ActorEffectsRollTheirChancesAndResetTheTurnCount) {
    struct Case {
        const char* name;
        std::vector<int> skills; // of character 1 (slot 0)
        std::vector<BuffSet> before;
        int chance;   // of the one roll the block draws
        bool rollLow; // a seed whose roll falls under the chance
        std::vector<BuffSet> after;
    };
    const Case cases[] = {
        {"2412 spends one point of 308 under 75", {2412}, {{0, 308, 3, 3}}, 75, true, {{0, 308, 2}}},
        {"2412 keeps 308 from 75 on", {2412}, {{0, 308, 3, 3}}, 75, false, {{0, 308, 3}}},
        {"342 is taken under 25", {}, {{12, 342, 1, 3}}, 25, true, {{12, 342, 0}}},
        {"342 stays from 25 on", {}, {{12, 342, 1, 3}}, 25, false, {{12, 342, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Duel(0, 12);
        Enemy(13);
        Unlearn(1);
        for (int skill : c.skills)
            party->characters[1]->AddLearnedSkill(skill);
        Set(c.before);
        FillPopups();
        uint32_t seed = 1;
        while ((Peek(seed, {0, 99})[1] < c.chance) != c.rollLow)
            ++seed;
        Peek(seed, {});
        battle->ComputeDamage();
        for (const BuffSet& a : c.after)
            EXPECT_EQ(Buff(a.slot, a.buffId).value, a.value) << "buff " << a.buffId;
        if (c.before[0].buffId == 342) EXPECT_EQ(Buff(12, 342).turns, 3); // taking the buff leaves its turns
    }

    // Skill 2806 adds a hundredth of the target's current HP to every share.
    Duel(0, 12);
    Enemy(13);
    Unlearn(1);
    Learn(1, {2806});
    battle->units[12]->hp = 12345;
    Set({{12, 342, 1, 3}});
    battle->ComputeDamage();
    EXPECT_EQ(Pending(13), Pending(12) / 100 * 50 + 123);

    // An attack spell resets the turn count under buff 305 at exactly 1 with skill 2385.
    for (int64_t stacks : {1, 2}) {
        SCOPED_TRACE(stacks);
        Duel(0, 12);
        Unlearn(1);
        Learn(1, {2385});
        Set({{0, 305, stacks, 3}});
        battle->units[0]->turnCount = 7;
        battle->ComputeDamage();
        EXPECT_EQ(battle->units[0]->turnCount, stacks == 1 ? 0 : 7);
    }
}

// Buffs the action earns or ends for its actor, and the front guard that an enemy's attack ends with its raise
// (406 for a single target, 407 for a spread attack; the raise reaches buffs 40..44 only).
TEST_F(PassivesTest, ActorEffectsEarnAndEndBuffs) {
    struct Case {
        const char* name;
        int attacker, target;
        int power0, power1, spellId, range;
        std::vector<int> elements, skills; // of character 1 (slot 0)
        std::vector<BuffSet> before, after;
    };
    const std::vector<BuffSet> statsBy8 = {{0, 40, 8}, {0, 41, 8}, {0, 42, 8}, {0, 43, 8}, {0, 44, 8}, {0, 45, 0}};
    const std::vector<BuffSet> bothGuards = {{0, 406, 1, 3}, {0, 407, 1, 3}};
    const std::vector<BuffSet> only407Ends = {{0, 406, 1}, {0, 407, 0}, {0, 40, 8}, {0, 44, 8}};
    const std::vector<BuffSet> statsBy12 = {{0, 40, 12}, {0, 41, 12}, {0, 42, 12}, {0, 43, 12}, {0, 44, 12}};
    const Case cases[] = {
        {"3066 on element 1", 0, 12, 1000, 0, 10, 0, {1}, {3066}, {}, {{0, 123, 20}, {0, 121, 0}}},
        {"3066 on element 3", 0, 12, 1000, 0, 10, 0, {3}, {3066}, {}, {{0, 123, 0}, {0, 121, 20}}},
        {"3067 raises both", 0, 12, 1000, 0, 10, 0, {1, 3}, {3066, 3067}, {}, {{0, 123, 30}, {0, 121, 30}}},
        {"3077 on ATK", 0, 12, 1000, 0, 10, 0, {}, {3077}, {}, {{0, 119, 20}, {0, 118, 0}}},
        {"3078 on MAG", 0, 12, 0, 1000, 10, 0, {}, {3077, 3078}, {}, {{0, 119, 0}, {0, 118, 30}}},
        {"364 ends off spell 463", 0, 12, 1000, 0, 10, 0, {}, {}, {{0, 364, 2, 3}}, {{0, 364, 0}}},
        {"364 stays on spell 463", 0, 12, 1000, 0, 463, 0, {}, {}, {{0, 364, 2, 3}}, {{0, 364, 2}}},
        {"397 ends off spell 682", 0, 12, 1000, 0, 10, 0, {}, {}, {{0, 397, 1, 3}}, {{0, 397, 0}}},
        {"397 stays on spell 682", 0, 12, 1000, 0, 682, 0, {}, {}, {{0, 397, 2, 3}}, {{0, 397, 2}}},
        {"2406 cuts ATK by a third on 143", 0, 12, 1000, 0, 143, 0, {}, {2406}, {{0, 40, 30}}, {{0, 40, 20}}},
        {"2406 only on 143", 0, 12, 1000, 0, 10, 0, {}, {2406}, {{0, 40, 30}}, {{0, 40, 30}}},
        {"3964 halves 408", 0, 12, 1000, 0, 10, 0, {}, {3964}, {{0, 408, 5}}, {{0, 408, 2}}},
        {"406 ends with 3951's raise", 12, 0, 1000, 0, 10, 0, {}, {3951}, {{0, 406, 1, 3}}, statsBy8},
        {"3952 raises by 12", 12, 0, 1000, 0, 10, 0, {}, {3951, 3952}, {{0, 406, 1, 3}}, statsBy12},
        {"407 ends on a spread attack", 12, 0, 1000, 0, 10, 1, {}, {3956}, bothGuards, only407Ends},
        {"3957 raises by 12", 12, 0, 1000, 0, 10, 1, {}, {3956, 3957}, {{0, 407, 1, 3}}, statsBy12},
        {"90 spends a turn on a damaging action", 0, 12, 1000, 0, 12, 0, {}, {}, {{0, 90, 20, 1}}, {{0, 90, 0}}},
        {"110 spends a turn on the attack", 0, 12, 1000, 0, 11, 0, {}, {}, {{0, 110, 20, 1}}, {{0, 110, 0}}},
        {"110 keeps its turn off the attacks", 0, 12, 1000, 0, 12, 0, {}, {}, {{0, 110, 20, 1}}, {{0, 110, 20}}},
        {"119 serves a MAG-weighted spell",
         0,
         12,
         0,
         1000,
         10,
         0,
         {},
         {},
         {{0, 118, 10, 1}, {0, 119, 10, 1}},
         {{0, 118, 10}, {0, 119, 0}}},
        {"120 + k serves element k",
         0,
         12,
         1000,
         0,
         10,
         0,
         {2},
         {},
         {{0, 121, 10, 1}, {0, 122, 10, 1}},
         {{0, 121, 10}, {0, 122, 0}}},
        {"the strongest charge spends a use", 0, 12, 1000, 0, 10, 0, {}, {}, {{0, 103, 2, 3}}, {{0, 103, 1}}},
        {"454 ends while 453 is not held", 0, 12, 1000, 0, 10, 0, {}, {}, {{0, 454, 1, 3}}, {{0, 454, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpell& spell = Duel(c.attacker, c.target);
        spell.power[0] = c.power0;
        spell.power[1] = c.power1;
        spell.spellId = c.spellId;
        spell.range = c.range;
        if (!c.elements.empty()) spell.noElement = 0;
        for (int k : c.elements)
            spell.elementFlags[k] = 1;
        Unlearn(1);
        for (int skill : c.skills)
            party->characters[1]->AddLearnedSkill(skill);
        Set(c.before);
        battle->ComputeDamage();
        for (const BuffSet& a : c.after)
            EXPECT_EQ(Buff(a.slot, a.buffId).value, a.value) << "buff " << a.buffId;
    }
}

// ---- Defence percents of the spell, DEF and MND balancing

TEST_F(PassivesTest, DefencePercentCutsAndBalancing) {
    struct Case {
        const char* name;
        int attacker, target;
        int defence0, defence1;
        std::vector<int> skills1, skills2; // of characters 1 (slot 0) and 2 (slot 1)
        int effect66;                      // of character 1
        int64_t pending;
        int after0, after1; // the spell's defence percents after the pass
        int64_t atk = 1000, def = 80, mnd = 40;
    };
    // ATK 1000 x 100 % against DEF 80 and MND 40, unless a case sets them far up.
    constexpr int64_t kE15 = 1000000000000000;
    const Case cases[] = {
        {"effect 66 floors a percent at 1", 0, 12, 20, 100, {}, {}, 30, 1000 - 0 - 28, 1, 70},
        {"effect 66 leaves 0 alone", 0, 12, 0, 0, {}, {}, 30, 1000, 0, 0},
        {"2232 spares a percent below 10", 0, 12, 5, 0, {2232}, {}, 0, 1000 - 4, 5, 0},
        {"2657 averages the lower stat", 12, 0, 100, 0, {2657}, {}, 0, 1000 - 140, 100, 0},
        {"2658 raises it to the higher", 12, 0, 100, 0, {2657, 2658}, {}, 0, 1000 - 160, 100, 0},
        {"balancing weighs by the DEF percent only", 12, 0, 0, 100, {2657}, {}, 0, 1000 - 40, 0, 100},
        {"front 2654 balances an enemy too", 0, 12, 100, 0, {2654}, {}, 0, 1000 - 125, 100, 0},
        {"the target's own 2657 wins over 2654", 12, 0, 100, 0, {2657}, {2654}, 0, 1000 - 140, 100, 0},
        // The weighted sum passes the 64-bit range, the stat it gives does not: DEF (7 x 2e18 + 3e18) / 8 and MND
        // 3e18 leave 1e15 of an attack of 5.126e18.
        {"2654 on stats set far up", 0, 12, 100, 0, {2654}, {}, 0, kE15, 100, 0, 5126 * kE15, 2000 * kE15, 3000 * kE15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpell& spell = Duel(c.attacker, c.target, 100);
        Member(1, 2);
        spell.defense[0] = c.defence0;
        spell.defense[1] = c.defence1;
        battle->units[c.attacker]->stats[STAT_ATK] = c.atk;
        battle->units[c.target]->stats[STAT_DEF] = c.def;
        battle->units[c.target]->stats[STAT_MND] = c.mnd;
        Unlearn(1);
        Unlearn(2);
        for (int skill : c.skills1)
            party->characters[1]->AddLearnedSkill(skill);
        for (int skill : c.skills2)
            party->characters[2]->AddLearnedSkill(skill);
        Effect(1, 66) = c.effect66;
        battle->ComputeDamage();
        EXPECT_EQ(Pending(c.target), c.pending);
        EXPECT_EQ(spell.defense[0], c.after0);
        EXPECT_EQ(spell.defense[1], c.after1);
    }
}

TEST_F(PassivesTest, SpellSpecificAttackRules) {
    // Spell 785 doubles the attack of a front actor against buff 411 or 412 and takes away only the first of them,
    // naming it.
    battle->texts.Set(BATTLE_TEXT_BUFF_NAME + 411, u"Mark");
    battle->texts.Set(BATTLE_TEXT_BUFF_NAME + 412, u"Brand");
    struct Case {
        const char* name;
        bool keeps; // skill 4023
        std::vector<BuffSet> buffs;
        int64_t pending, after411, after412;
        std::vector<std::u16string> popups;
        int actor = 0;
    };
    const Case cases[] = {
        {"both marks: 411 goes", false, {{12, 411, 1, 3}, {12, 412, 1, 3}}, 2000, 0, 1, {u"Mark lost"}},
        {"4023 keeps the mark", true, {{12, 411, 1, 3}, {12, 412, 1, 3}}, 2000, 1, 1, {}},
        {"412 alone goes", false, {{12, 412, 1, 3}}, 2000, 0, 0, {u"Brand lost"}},
        {"no mark", false, {}, 1000, 0, 0, {}},
        {"a reserve actor", false, {{12, 411, 1, 3}, {12, 412, 1, 3}}, 1000, 1, 1, {}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Duel(0, 12, 100).spellId = 785;
        if (c.actor != 0) {
            Member(c.actor, 1);
            Act(c.actor, 12);
        }
        battle->units[c.actor]->stats[STAT_ATK] = 1000;
        Unlearn(1);
        if (c.keeps) Learn(1, {4023});
        Set(c.buffs);
        battle->ComputeDamage();
        EXPECT_EQ(Pending(12), c.pending);
        EXPECT_EQ(Buff(12, 411).value, c.after411);
        EXPECT_EQ(Buff(12, 412).value, c.after412);
        EXPECT_EQ(Popups(), c.popups);
    }

    // Skill 4202 compounds once per matching element guard, with a popup each.
    CSpell& spell = Duel(0, 12, 100);
    spell.noElement = 0;
    spell.elementFlags[0] = spell.elementFlags[1] = 1;
    battle->units[0]->stats[STAT_ATK] = 1000;
    Learn(1, {4202});
    Set({{0, 436, 1}, {0, 437, 1}});
    battle->ComputeDamage();
    EXPECT_EQ(Pending(12), 1160 + 185);
    EXPECT_EQ(Popups().size(), 2u);

    // Flat points come after the spread of the range: 1000 x 70 % + 80.
    CSpell& spread = Duel(0, 12, 100);
    spread.spellId = 745;
    spread.range = 21;
    Enemy(13);
    Enemy(14);
    battle->units[0]->stats[STAT_ATK] = 1000;
    Unlearn(1);
    Learn(1, {3916});
    Set({{12, 11, 1}});
    battle->ComputeDamage();
    EXPECT_EQ(Pending(12), 780);
}

// Flat points of spells 625, 663, 681, 683, 764 and 924 from the target's lowered DEF or EVA or its ailments, each
// with its popup (663's names 3708, though 3707 raises it); 625's, 764's and 924's need a front actor.
TEST_F(PassivesTest, AilmentPointsOfCharacterSpellsAndTheirPopups) {
    for (int skill : {3606, 3707, 3708, 3761, 3776, 3777, 3979, 4366})
        world.skillData->names.Set(skill, SkillLabel(skill));
    struct Case {
        const char* name;
        int spellId;
        std::vector<int> skills;
        std::vector<BuffSet> buffs;
        int64_t pending;
        std::vector<std::u16string> popups;
        int actor = 0;
    };
    const Case cases[] = {
        {"625 on lowered DEF", 625, {3606}, {{12, 41, -5}}, 1020, {u"S3606acts"}},
        {"625 on DEF at 0", 625, {3606}, {}, 1000, {}},
        {"625 on raised DEF", 625, {3606}, {{12, 41, 5}}, 1000, {}},
        {"625 without the skill", 625, {3607}, {{12, 41, -5}}, 1000, {}},
        {"625 from the last front slot", 625, {3606}, {{12, 41, -1}}, 1020, {u"S3606acts"}, 3},
        {"625 from the back row", 625, {3606}, {{12, 41, -5}}, 1000, {}, 4},
        {"663 on a poisoned target", 663, {3707}, {{12, 10, 1}}, 1040, {u"S3708acts"}},
        {"663 on a clean target", 663, {3707}, {}, 1000, {}},
        {"663 without the skill", 663, {3708}, {{12, 10, 1}}, 1000, {}},
        {"681 on buff 15", 681, {3761}, {{12, 15, 1}}, 1030, {u"S3761acts"}},
        {"683 on buff 15", 683, {3776}, {{12, 15, 1}}, 1020, {u"S3776acts"}},
        {"683 on a lowered buff 15", 683, {3776}, {{12, 15, -5}}, 1000, {}},
        {"683 on all three", 683, {3776}, {{12, 10, 1}, {12, 11, 1}, {12, 15, 1}}, 1060, {u"S3776acts"}},
        {"683 on all three, upgraded",
         683,
         {3776, 3777},
         {{12, 10, 1}, {12, 11, 2}, {12, 15, 3}},
         1090,
         {u"S3776acts"}},
        // 764 adds 12 and the size of the EVA lowering.
        {"764 on EVA lowered by 30", 764, {3979}, {{12, 46, -30}}, 1042, {u"S3979acts"}},
        {"764 on EVA lowered by 1", 764, {3979}, {{12, 46, -1}}, 1013, {u"S3979acts"}},
        {"764 on EVA at the bottom of its range", 764, {3979}, {{12, 46, INT64_MIN}}, 9999999999999999, {u"S3979acts"}},
        {"764 on EVA at 0", 764, {3979}, {}, 1000, {}},
        {"764 on raised EVA", 764, {3979}, {{12, 46, 5}}, 1000, {}},
        {"764 without the skill", 764, {3978}, {{12, 46, -30}}, 1000, {}},
        {"764 from the back row", 764, {3979}, {{12, 46, -30}}, 1000, {}, 4},
        {"924 on buff 15", 924, {4366}, {{12, 15, 1}}, 1066, {u"S4366acts"}},
        {"924 on a lowered buff 15", 924, {4366}, {{12, 15, -5}}, 1000, {}},
        {"924 without the skill", 924, {4365}, {{12, 15, 1}}, 1000, {}},
        {"924 from the back row", 924, {4366}, {{12, 15, 1}}, 1000, {}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Duel(0, 12, 100).spellId = c.spellId;
        if (c.actor != 0) {
            battle->units[0].reset();
            Member(c.actor, 1);
            Act(c.actor, 12);
        }
        battle->units[c.actor]->stats[STAT_ATK] = 1000;
        Unlearn(1);
        for (int skill : c.skills)
            Learn(1, {skill});
        Set(c.buffs);
        battle->ComputeDamage();
        EXPECT_EQ(Pending(12), c.pending);
        EXPECT_EQ(Popups(), c.popups);
    }
}

// Skill 4217 raises spell 861 against an enemy by two thirds of the enemy's stored evasion in percent (at most 66),
// from a front actor only, with a popup at the target.
TEST_F(PassivesTest, Skill4217Raises861ByTheTargetsStoredEvasion) {
    world.skillData->names.Set(4217, SkillLabel(4217));
    struct Case {
        const char* name;
        int spellId;
        std::vector<int> skills;
        int64_t evasion;
        std::vector<BuffSet> buffs;
        int64_t pending;
        std::vector<std::u16string> popups;
        int actor = 0;
    };
    const Case cases[] = {
        {"evasion 30", 861, {4217}, 30, {}, 1200, {u"S4217acts"}},
        {"evasion 150 counts as 100", 861, {4217}, 150, {}, 1660, {u"S4217acts"}},
        {"evasion 2", 861, {4217}, 2, {}, 1010, {u"S4217acts"}},
        {"evasion 1", 861, {4217}, 1, {}, 1000, {}},
        {"a raised evasion is not stored", 861, {4217}, 1, {{12, 46, 100}}, 1000, {}},
        {"without the skill", 861, {4216}, 30, {}, 1000, {}},
        {"another spell", 862, {4217}, 30, {}, 1000, {}},
        {"from the back row", 861, {4217}, 30, {}, 1000, {}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Duel(0, 12, 100).spellId = c.spellId;
        if (c.actor != 0) {
            battle->units[0].reset();
            Member(c.actor, 1);
            Act(c.actor, 12);
        }
        battle->units[c.actor]->stats[STAT_ATK] = 1000;
        battle->units[12]->stats[STAT_EVA] = c.evasion;
        Unlearn(1);
        for (int skill : c.skills)
            Learn(1, {skill});
        Set(c.buffs);
        battle->ComputeDamage();
        EXPECT_EQ(Pending(12), c.pending);
        EXPECT_EQ(Popups(), c.popups);
    }
}

// ---- Reactions, thresholds and the striker's effects

TEST_F(PassivesTest, ReactionsAndStrikerEffects) {
    battle->texts.Set(BATTLE_TEXT_BUFF_NAME + 83, u"Half");
    battle->texts.Set(BATTLE_TEXT_BUFF_NAME + 409, u"React");

    // The threshold and the reaction popups show the numbers.
    Duel(12, 0, 10);
    Set({{0, 83, 1000}});
    battle->ComputeDamage();
    EXPECT_EQ(Pending(0), 500);
    EXPECT_EQ(Popups(), std::vector<std::u16string>{u"1000 Half acts"});
    Duel(12, 0, 300);
    Set({{0, 409, 40}});
    battle->ComputeDamage();
    EXPECT_EQ(Buff(0, 409).value, 10);
    EXPECT_EQ(Popups(), std::vector<std::u16string>{u"React 30 lost"});

    // The share for the unit of id 9997 needs a hit of at least 7.
    for (const auto& [hit, share] : {std::pair{6, 0}, std::pair{7, 1}, std::pair{100, 16}}) {
        SCOPED_TRACE(hit);
        Duel(12, 0, hit);
        Enemy(13, 100, 9997);
        Learn(1, {3335});
        battle->ComputeDamage();
        EXPECT_EQ(Pending(13), share);
        EXPECT_EQ(Pending(0), hit == 6 ? 6 : hit - share);
    }

    // The striker's HP effect looks at the attack value, not the damage a nullifier stopped.
    CSpell& spell = Duel(0, 12, 100);
    spell.noElement = 0;
    spell.elementFlags[0] = 1;
    battle->units[12]->stats[STAT_ELEMENT_RESIST_FIRST] = 80;
    Unlearn(1);
    Effect(1, 165) = 100;
    battle->units[0]->hp = 500;
    Set({{12, 93, 1}});
    battle->ComputeDamage();
    EXPECT_EQ(Pending(12), 0);
    EXPECT_EQ(battle->units[0]->hp, 500 + 120);
}

// One hit per row with its skills (of character 1 in slot 0), buffs and special-effect totals: the damage the slot
// keeps, and the buffs and the gauge gain the hit leaves. Rows without a roll: the percent upgrades, the threshold of
// buff 84, the reactions of a struck member and the special effects of the struck and of the striking member.
TEST_F(PassivesTest, PercentStepsReactionsAndEffects) {
    struct Case {
        const char* name;
        int attacker, target, power, spellId;
        std::vector<int> skills;
        std::vector<BuffSet> buffs;
        std::vector<std::pair<int, int>> effects; // special-effect type and total of character 1
        bool weakElement;                         // the hit lands on a resistance of 80
        int64_t pending;
        std::vector<BuffSet> after; // buff values as the hit leaves them
        int gaugeSlot = -1;
        int gaugeGain = 0;
    };
    const Case cases[] = {
        {"damage taken raised by 4353", 0, 12, 1000, 10, {4353}, {{12, 89, 50, 2}}, {}, false, 1740, {}},
        {"damage taken raised by 4354", 0, 12, 1000, 10, {4353, 4354}, {{12, 89, 50, 2}}, {}, false, 1860, {}},
        {"no raise on a lowered damage taken", 0, 12, 1000, 10, {4353}, {{12, 89, -50, 2}}, {}, false, 500, {}},
        {"damage dealt", 0, 12, 1000, 10, {}, {{0, 90, 20, 2}}, {}, false, 1200, {}},
        {"damage dealt of spell 26 with 2136", 0, 12, 1000, 26, {2136}, {{0, 90, 20, 2}}, {}, false, 1300, {}},
        {"damage dealt of spell 63 with 2213", 0, 12, 1000, 63, {2213}, {{0, 90, 20, 2}}, {}, false, 1400, {}},
        {"2136 only for spell 26", 0, 12, 1000, 63, {2136}, {{0, 90, 20, 2}}, {}, false, 1200, {}},
        {"basic-attack dealt percent", 0, 12, 1000, 11, {}, {{0, 110, 20, 2}}, {}, false, 1200, {}},
        {"basic-attack dealt percent, other spell", 0, 12, 1000, 12, {}, {{0, 110, 20, 2}}, {}, false, 1000, {}},
        {"threshold 84 stops a larger hit", 12, 0, 1000, 10, {}, {{0, 84, 500}}, {}, false, 0, {}},
        {"threshold 84 lets a smaller hit pass", 12, 0, 400, 10, {}, {{0, 84, 500}}, {}, false, 400, {}},
        {"3001: buff 354 into damage dealt", 12, 0, 1000, 10, {3001}, {{0, 354, 5}}, {}, false, 1000, {{0, 90, 15}}},
        {"3002: buff 354 into damage taken", 12, 0, 1000, 10, {3002}, {{0, 354, 5}}, {}, false, 1000, {{0, 89, -10}}},
        {"3115 charges the share of max HP", 12, 0, 500, 10, {3115}, {}, {}, false, 500, {{0, 358, 50}}},
        {"3131 raises the charge by 12 %", 12, 0, 500, 10, {3115, 3131}, {}, {}, false, 500, {{0, 358, 56}}},
        {"3132 raises it by 20 %", 12, 0, 500, 10, {3115, 3131, 3132}, {}, {}, false, 500, {{0, 358, 60}}},
        {"3132 alone, on a larger share", 12, 0, 1000, 10, {3115, 3132}, {}, {}, false, 1000, {{0, 358, 120}}},
        {"3875 and 3878 stack", 12, 0, 500, 10, {3875, 3878}, {}, {}, false, 500, {{0, 401, 1}, {0, 402, 1}}},
        {"struck: 155 raises 40..46", 12, 0, 500, 10, {}, {}, {{155, 5}}, false, 500, {{0, 40, 5}, {0, 46, 5}}},
        {"struck: 156 fills the gauge", 12, 0, 500, 10, {}, {}, {{156, 3}}, false, 500, {}, 0, 90},
        {"struck: 168 on a weak element", 12, 0, 400, 10, {}, {}, {{168, 2}}, true, 500, {}, 0, 100},
        {"struck: 168 not on a neutral one", 12, 0, 500, 10, {}, {}, {{168, 2}}, false, 500, {}, 0, 0},
        {"struck: 167 on a weak element", 12, 0, 400, 10, {}, {}, {{167, 4}}, true, 500, {{0, 41, 4}}},
        {"striker: 163 raises its stats", 0, 12, 400, 10, {}, {}, {{163, 6}}, true, 500, {{0, 42, 6}}},
        {"striker: 164 fills its gauge", 0, 12, 400, 10, {}, {}, {{164, 3}}, true, 500, {}, 0, 60},
        {"striker: 164 needs a weak element", 0, 12, 500, 10, {}, {}, {{164, 3}}, false, 500, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpell& spell = Duel(c.attacker, c.target, c.power);
        spell.spellId = c.spellId;
        if (c.weakElement) {
            spell.noElement = 0;
            spell.elementFlags[0] = 1;
            battle->units[c.target]->stats[STAT_ELEMENT_RESIST_FIRST] = 80;
        }
        Unlearn(1);
        for (int skill : c.skills)
            Learn(1, {skill});
        auto& totals = party->characters[1]->specialEffects;
        std::fill(std::begin(totals), std::end(totals), 0);
        for (const auto& [type, total] : c.effects)
            Effect(1, type) = total;
        Set(c.buffs);
        std::fill(std::begin(battle->gauges), std::end(battle->gauges), 0);
        battle->ComputeDamage();
        EXPECT_EQ(Pending(c.target), c.pending);
        for (const BuffSet& a : c.after)
            EXPECT_EQ(Buff(a.slot, a.buffId).value, a.value) << "buff " << a.buffId;
        if (c.gaugeSlot >= 0) EXPECT_EQ(battle->gauges[c.gaugeSlot], c.gaugeGain);
    }
}

// ---- The actor's effects after the pass

TEST_F(PassivesTest, FrontGuardCutsTheHitThenEnds) {
    // The holder with skills 3954 and 3955 takes 40 % less, the others 30 %; the guard ends and counters.
    for (int target : {0, 1}) {
        SCOPED_TRACE(target);
        Duel(12, target);
        Member(1, 2);
        Learn(1, {3954, 3955, 3961});
        Set({{0, 406, 1, 3}});
        battle->ComputeDamage();
        EXPECT_EQ(Pending(target), target == 0 ? 600 : 700);
        EXPECT_EQ(Buff(0, 406).value, 0);
        const std::vector<BattleAction> queued = Queue();
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].spellId, 779);
        EXPECT_EQ(queued[0].actorSlot, 0);
        EXPECT_EQ(queued[0].targetSlot, 12);
        battle->actionQueue[0] = {};
    }
}

// The front guards' cut by the front row's upgrades, the extra on the guard's holder alone, and the stacks of buff
// 408 that skill 3963 gives its holder (two for 406, one for 407). Character 1 (slot 0) holds the guard; character 2
// (slot 1) stands beside it.
TEST_F(PassivesTest, FrontGuardCutsByTheUpgradesAndGivesStacks) {
    struct Case {
        const char* name;
        int guard, range, target;
        std::vector<int> skills; // of character 1
        int64_t pending;
        int64_t stacks; // of buff 408 on slot 0
    };
    const Case cases[] = {
        {"406 with 3953 and 3963", 406, 0, 0, {3953, 3963}, 750, 2},
        {"407 on its holder", 407, 1, 0, {3958, 3959, 3963}, 680, 1},
        {"407 beside its holder", 407, 1, 1, {3958, 3959}, 800, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpell& spell = Duel(12, c.target);
        spell.range = c.range;
        Member(1, 2);
        Unlearn(1);
        Unlearn(2);
        for (int skill : c.skills)
            party->characters[1]->AddLearnedSkill(skill);
        Set({{0, c.guard, 1, 3}});
        battle->ComputeDamage();
        EXPECT_EQ(Pending(c.target), c.pending);
        EXPECT_EQ(Buff(0, 408).value, c.stacks);
    }
}

// Which guard an attack ends and who counters: only an enemy's damaging attack on the front row, on the first front
// holder of the guard its range names (406 single target, 407 otherwise), answered when that holder knows 3961.
TEST_F(PassivesTest, FrontGuardEndsOnTheFirstHolderWhoCounters) {
    struct Case {
        const char* name;
        int attacker, target, damageRatio, range;
        std::vector<BuffSet> guards;
        std::vector<int> counterSlots;   // front slots whose character knows 3961
        std::vector<int64_t> valuesLeft; // of the guards, in order; an ended guard has no turns left either
        std::vector<int> queued;         // {spell, actor, target}, or none
    };
    const Case cases[] = {
        // Slot 1 answers an attack on slot 3; slot 3 keeps its guard.
        {"first holder", 12, 3, 100, 0, {{1, 406, 1, 3}, {3, 406, 1, 3}}, {1, 3}, {0, 1}, {779, 1, 12}},
        {"holder without 3961", 12, 0, 100, 0, {{2, 406, 1, 3}}, {}, {0}, {}},
        {"damage ratio 0", 12, 0, 0, 0, {{2, 406, 1, 3}}, {2}, {1}, {}},
        {"reserve target", 12, 4, 100, 0, {{1, 406, 1, 3}}, {1}, {1}, {}},
        {"party actor", 0, 1, 100, 0, {{1, 406, 1, 3}}, {1}, {1}, {}},
        {"spread attack", 14, 0, 100, 1, {{1, 406, 1, 3}, {2, 407, 1, 3}}, {1, 2}, {1, 0}, {779, 2, 14}},
        {"single target", 12, 0, 100, 0, {{2, 407, 1, 3}}, {2}, {1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        ClearPending();
        for (int slot = 0; slot <= 4; ++slot) {
            Member(slot, slot + 1);
            Unlearn(slot + 1);
        }
        Enemy(12);
        Enemy(14);
        for (BattleAction& a : battle->actionQueue)
            a = {};
        CSpell& spell = Spell();
        spell.power[0] = 1000;
        spell.damageRatio = c.damageRatio;
        spell.range = c.range;
        Act(c.attacker, c.target);
        Hit({c.target});
        for (int slot : c.counterSlots)
            Learn(slot + 1, {3961});
        Set(c.guards);
        battle->ComputeDamage();
        for (size_t i = 0; i < c.guards.size(); ++i) {
            const UnitBuff& guard = Buff(c.guards[i].slot, c.guards[i].buffId);
            EXPECT_EQ(guard.value, c.valuesLeft[i]) << "guard " << i;
            EXPECT_EQ(guard.turns, c.valuesLeft[i] == 0 ? 0 : c.guards[i].turns) << "guard " << i;
        }
        std::vector<int> queued;
        for (const BattleAction& a : Queue())
            queued.insert(queued.end(), {a.spellId, a.actorSlot, a.targetSlot});
        EXPECT_EQ(queued, c.queued);
    }
}

TEST_F(PassivesTest, HurtChargesByUnitClassAndCertainRollsDraw) {
    // A boss that takes 10 % of its max HP counts 60, a normal enemy at 30 % counts 30; skill 3104 adds 20 %.
    for (bool upgraded : {false, true}) {
        SCOPED_TRACE(upgraded);
        CSpell& spell = Duel(0, 12, 300);
        spell.noElement = 0;
        spell.elementFlags[7] = 1;
        spell.defense[0] = 100;
        Enemy(13);
        battle->units[12]->unitClass = UNIT_CLASS_BOSS;
        battle->units[12]->stats[STAT_DEF] = 200;
        battle->units[13]->stats[STAT_DEF] = 0;
        Hit({12, 13});
        Learn(1, {3115});
        if (upgraded) Learn(1, {3104});
        battle->ComputeDamage();
        EXPECT_EQ(Pending(12), 100);
        EXPECT_EQ(Pending(13), 300);
        EXPECT_EQ(Buff(0, 357).value, upgraded ? 108 : 90);
    }

    // Buff 308 without skill 2412 always ends, and its roll is drawn all the same.
    Duel(0, 12);
    Unlearn(1);
    Set({{0, 308, 1, 3}});
    FillPopups();
    const std::vector<int> draws = Peek(11, {0, 99, 99}); // the random factor, the roll, the next draw
    battle->ComputeDamage();
    EXPECT_EQ(Buff(0, 308).value, 0);
    EXPECT_EQ(plat::Rand(99), draws[2]);
}

// ---- The chance rows of a hit off the weak point: tried in their order, each rolling 0..99 only when its skill (and
// spell, and stacks of buff 458) are there and every row before it failed; the first roll under its chance marks.

// A row's skill counts for any front member (front) or for the actor alone.
struct ChanceRow {
    bool front;
    int skill, spellId, chance; // spell 0: any; chance -1: buff 91 of the actor x 50 / its max HP
    int min458;
};
constexpr ChanceRow kChanceRows[] = {
    {true, 2604, 0, 12, 0},    {true, 2605, 0, 6, 0},     {false, 2607, 221, 25, 0}, {false, 2608, 221, 20, 0},
    {false, 2908, 0, 8, 0},    {false, 2909, 0, 5, 0},    {false, 3029, 0, -1, 0},   {false, 3030, 0, -1, 0},
    {false, 3182, 441, 20, 0}, {false, 3183, 441, 12, 0}, {false, 3457, 566, 24, 0}, {false, 3885, 725, 20, 0},
    {false, 3886, 726, 50, 0}, {false, 4474, 966, 16, 2},
};

TEST_F(PassivesTest, ChanceRowsRollInOrderUntilOneMarks) {
    std::vector<int> all;
    for (const ChanceRow& row : kChanceRows)
        all.push_back(row.skill);
    const struct {
        const char* what;
        std::vector<int> skills;      // of character 1, the actor in slot 0
        std::vector<int> frontSkills; // of character 2 in slot 1
        int spellId;
        int64_t buff458, barrier; // of the actor; the barrier against a max HP of 1000
    } cases[] = {
        {"spell 221", all, {}, 221, 0, 0},
        {"spell 441", all, {}, 441, 0, 0},
        {"spell 566", all, {}, 566, 0, 0},
        {"spell 725", all, {}, 725, 0, 0},
        {"spell 726", all, {}, 726, 0, 0},
        {"spell 966 with two stacks", all, {}, 966, 2, 0},
        {"spell 966 with one stack", all, {}, 966, 1, 0},
        {"the barrier's share, 45 %", {3029, 3030}, {}, 10, 0, 900},
        {"a front holder who does not act", {2908}, {2605, 2604}, 10, 0, 0},
        {"no chance passive", {}, {}, 10, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OnHitDuel(2, c.spellId, c.skills, c.frontSkills);
        battle->units[0]->stats[STAT_MAX_HP] = 1000;
        Buff(0, 458).value = c.buff458;
        Buff(0, 91).value = c.barrier;
        std::vector<int64_t> chances; // of the rows that roll, in order
        for (const ChanceRow& row : kChanceRows) {
            const auto has = [&](const std::vector<int>& skills) {
                return std::find(skills.begin(), skills.end(), row.skill) != skills.end();
            };
            if (!has(c.skills) && !(row.front && has(c.frontSkills))) continue;
            if (row.spellId != 0 && row.spellId != c.spellId) continue;
            if (c.buff458 < row.min458) continue;
            chances.push_back(row.chance < 0 ? c.barrier * 50 / 1000 : row.chance);
        }
        int marked = 0;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            plat::SeedRand(seed);
            Buff(12, 17).value = 0;
            FillPopups();
            plat::ArmRandLog(1000);
            battle->ApplyOnHitPassives();
            plat::DisarmRandLog();
            const std::vector<plat::RandDraw>& log = plat::GetRandLog();
            size_t rolls = 0;
            bool success = false;
            while (!success && rolls < chances.size() && rolls < log.size()) {
                EXPECT_EQ(log[rolls].bound, 99);
                success = log[rolls].result < chances[rolls];
                ++rolls;
            }
            // The first seed that goes wrong is enough.
            const bool ok = log.size() == (success ? rolls : chances.size()) && Buff(12, 17).value == (success ? 1 : 0);
            EXPECT_TRUE(ok) << "seed " << seed << ": " << log.size() << " rolls, mark " << Buff(12, 17).value;
            if (!ok) break;
            marked += success ? 1 : 0;
        }
        if (chances.empty()) {
            EXPECT_EQ(marked, 0);
        }
    }
}

} // namespace
