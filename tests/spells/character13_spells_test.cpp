// The spells of character 13 (261 to 272): their numbers by the acting character and the scene, the gauge (buff 331)
// they fill and spend, their cast and impact rules, their timelines (impact, end, sounds, pauses, shakes), the slide of
// 265's circle, 268's fog records, and their animations running on, defined, long after their end.
#include "spells/c12_14/Character13.h"
#include "spells/effects/strikes/ArcStreak.h"
#include "system/GameConstants.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using spelltest::Entry;
using spelltest::ExpectEffects;
using spelltest::RunFrames;

constexpr int kCharacter = 13;
constexpr int kGauge = 331;
constexpr int kOverflow = 332;

constexpr const char* kSoundNames[] = {
    "zp_qui_001.mp3",   "zp_qui_001_1.mp3", "zp_qui_002.mp3", "zp_ask_001.mp3", "wind010.ogg",    "light009_1w.mp3",
    "wind010.mp3",      "light007_1.ogg",   "impact005.mp3",  "bomb001_2.mp3",  "bash004.mp3",    "bash008.mp3",
    "bash001.mp3",      "wind006.mp3",      "light007_2.mp3", "bash006.mp3",    "bomb001_1.mp3",  "buff004.ogg",
    "00022.ogg",        "00023.ogg",        "00021_2.ogg",    "00021_1.ogg",    "00023_1.ogg",    "curse004.mp3",
    "zp_qui_002_1.mp3", "zp_ask_001_1.mp3", "magic012.ogg",   "laser002_2.mp3", "ice003.mp3",     "ice002_1.ogg",
    "charge001.mp3",    "thunder006.mp3",   "laser001.mp3",   "wind003.mp3",    "thunder009.mp3", "light006_1.mp3",
    "light006_3.mp3"};

class Character13SpellTest : public spelltest::SpellGroupTest {
protected:
    Character13SpellTest() : SpellGroupTest("character13_spells", kSoundNames) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        system->scene = SCENE_BATTLE;
        Member(0, kCharacter);
        Enemy(12);
        Act(0, kCharacter, 12);
        NameThings({2703}, {kGauge});
    }
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(kCharacter, skills); }
    static void Cast(CSpell& s) { s.OnCast(); }
    static void Impact(CSpell& s) { s.OnImpact(); }
    void ClearPopups() {
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
    // The live popups as "text r,g,b".
    std::vector<std::string> PopupLines() const {
        std::vector<std::string> lines;
        for (const PopupText& p : system->popupTexts) {
            if (p.timer < 1) continue;
            std::string text;
            for (const char16_t* c = p.text; *c; ++c)
                text.push_back(static_cast<char>(*c));
            lines.push_back(text + " " + std::to_string(p.red) + "," + std::to_string(p.green) + "," +
                            std::to_string(p.blue));
        }
        return lines;
    }
};

// ---- Constructors (rows: MP id % 50, MAG 50, damage ratio 100 + id % 10, action value 4000 + id)

enum class Caster { Party, Preview, Id100 };

TEST_F(Character13SpellTest, ConstructorsTakeTheRowThenSkillsSceneAndBuff332) {
    struct Case {
        int id;
        Caster caster;
        std::vector<int> skills;
        int scene;
        int overflow; // buff 332 of the actor
        int mp, mag, ratio, actionValue;
        std::vector<Entry> effects;
    };
    const Entry damageTaken{89, 20, 1, 10000}, accLow{45, -15, 0, 66}, evaLow{46, -15, 0, 99};
    const Case cases[] = {
        {261, Caster::Party, {}, SCENE_BATTLE, 0, 11, 50, 101, 4261, {}},
        {261, Caster::Party, {2728}, SCENE_BATTLE, 0, 16, 66, 101, 4261, {}},
        {261, Caster::Party, {2727}, SCENE_BATTLE, 0, 13, 56, 101, 4261, {}},
        {261, Caster::Party, {2727, 2728}, SCENE_BATTLE, 0, 16, 66, 101, 4261, {}},
        {261, Caster::Id100, {2728}, SCENE_BATTLE, 0, 11, 50, 101, 4261, {}},
        {262, Caster::Preview, {2727}, SCENE_TITLE, 0, 14, 56, 102, 4262, {}},
        {264, Caster::Party, {2707}, SCENE_BATTLE, 0, 14, 50, 104, 4264, {{kGauge, 32, 0, 10000}}},
        {264, Caster::Preview, {2707, 2727}, SCENE_TITLE, 0, 16, 56, 104, 4264, {{kGauge, 32, 0, 10000}}},
        {264, Caster::Id100, {2707}, SCENE_BATTLE, 0, 14, 50, 104, 4264, {}},
        {265, Caster::Party, {2732}, SCENE_BATTLE, 0, 15, 50, 97, 8800, {}},
        {265, Caster::Party, {2732, 2727}, SCENE_BATTLE, 0, 18, 56, 105, 4265, {}},
        // The cost is halved in battle scenes while buff 332 is not held, after the skill raise.
        {266, Caster::Party, {2728}, SCENE_BATTLE, 0, 12, 66, 106, 4266, {}},
        {266, Caster::Party, {2728}, SCENE_BATTLE, 1, 24, 66, 106, 4266, {}},
        {266, Caster::Preview, {2728}, SCENE_TITLE, 0, 24, 66, 106, 4266, {}},
        {266, Caster::Id100, {2728}, SCENE_BATTLE, 0, 8, 50, 106, 4266, {}},
        {267, Caster::Party, {}, SCENE_BATTLE, 0, 8, 50, 107, 4267, {damageTaken}},
        {267, Caster::Preview, {}, SCENE_TITLE, 0, 17, 50, 107, 4267, {damageTaken}},
        {268, Caster::Party, {2727}, SCENE_BATTLE, 0, 10, 56, 108, 4268, {accLow, evaLow}},
        {269, Caster::Party, {}, SCENE_TOWN_BATTLE, 0, 9, 50, 109, 4269, {}},
        {270, Caster::Party, {2728}, SCENE_BATTLE, 0, 15, 66, 100, 4270, {}},
        {270, Caster::Party, {2728}, SCENE_BATTLE, 5, 30, 66, 100, 4270, {}},
        {271, Caster::Party, {2728}, SCENE_BATTLE, 0, 21, 50, 101, 4271, {{42, 20, 0, 10000}}},
        {272, Caster::Party, {2728}, SCENE_BATTLE, 0, 22, 50, 102, 4272, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " caster " << static_cast<int>(c.caster) << " skills "
                                        << c.skills.size() << " scene " << c.scene << " overflow " << c.overflow);
        Teach(c.skills);
        system->scene = c.scene;
        SetBuff(0, kOverflow, c.overflow);
        if (c.caster == Caster::Party) Act(0, kCharacter, 12);
        if (c.caster == Caster::Preview) Act(0, kCharacter, 0);
        if (c.caster == Caster::Id100) Act(0, 100, 12);
        const CSpell& s = Make(c.id);
        EXPECT_EQ(s.spellId, c.id);
        EXPECT_EQ((std::vector<int>{s.mpCost, s.power[1], s.damageRatio, s.actionValue}),
                  (std::vector<int>{c.mp, c.mag, c.ratio, c.actionValue}));
        ExpectEffects(s, c.effects);
    }
    // Every id builds its own class, with its cut-in level.
    for (const auto& [id, level] : std::vector<std::pair<int, int>>{{261, CUTIN_SHORT},
                                                                    {262, CUTIN_MEDIUM},
                                                                    {263, CUTIN_MEDIUM},
                                                                    {264, CUTIN_SHORT},
                                                                    {265, CUTIN_MEDIUM},
                                                                    {266, CUTIN_SHORT},
                                                                    {267, CUTIN_MEDIUM},
                                                                    {268, CUTIN_MEDIUM},
                                                                    {269, CUTIN_MEDIUM},
                                                                    {270, CUTIN_LONG},
                                                                    {271, CUTIN_SHORT},
                                                                    {272, CUTIN_MEDIUM}}) {
        EXPECT_EQ(SpellClassOf(id), id);
        EXPECT_EQ(Make(id).cutInLevel, level);
    }
}

// ---- The gauge: gains of 261..265, spends of 266..270, each with skill 2707 and only while buff 332 is not held

TEST_F(Character13SpellTest, TheGaugeGainsAndSpendsOutsideTheBuffCaps) {
    struct Case {
        int id;
        std::vector<int> skills;
        int64_t gauge;
        int overflow;
        int64_t gaugeAfter;
        std::vector<std::string> popups;
    };
    const std::string cyan = " 175,255,255", red = " 255,150,150";
    const Case cases[] = {
        {261, {2707}, 100, 0, 112, {"B331 12L98" + cyan}}, // no cap
        {261, {}, 5, 0, 5, {}},
        {261, {2707}, 5, 1, 5, {}},
        {262, {2707}, 0, 0, 24, {"B331 24L98" + cyan}},
        {263, {2707}, 0, 0, 16, {"B331 16L98" + cyan}},
        {264, {2707}, 90, 0, 122, {"B331 32L98" + cyan}},
        {265, {2707}, 0, 0, 64, {"B331 64L98" + cyan}},
        {265, {2707}, 0, 3, 0, {}},
        {266, {2707}, 0, 0, -12, {"L96 40 50,255,200", "B331 12L97" + red}}, // no floor
        {266, {2707}, 0, 1, 0, {"L96 40 50,255,200"}},
        {267, {2707}, 10, 0, -10, {"B331 20L97" + red}},
        {268, {2707}, 30, 0, 0, {"B331 30L97" + red}},
        {269, {2707}, 40, 0, 0, {"B331 40L97" + red}}, // spent at the cast
        {270, {2707}, 64, 0, -64, {"B331 128L97" + red}},
        {270, {}, 64, 0, 64, {}},
        {270, {2707}, 64, 2, 64, {}},
        {271, {2707}, 64, 0, 64, {}},
        {272, {2707}, 70, 0, 70, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " gauge " << c.gauge << " overflow " << c.overflow);
        Teach(c.skills);
        Member(0, kCharacter)->mp = 10;
        SetBuff(0, kGauge, c.gauge, 4);
        SetBuff(0, kOverflow, c.overflow);
        CSpell& s = Make(c.id);
        Cast(s);
        Impact(s);
        EXPECT_EQ(Buff(0, kGauge).value, c.gaugeAfter);
        EXPECT_EQ(Buff(0, kGauge).turns, 4);
        EXPECT_EQ(PopupLines(), c.popups);
        ClearPopups();
    }
    // An enemy actor has no skills: nothing moves.
    SetBuff(0, kGauge, 7);
    Enemy(13);
    SetBuff(13, kGauge, 7);
    Act(13, 7001, 0);
    for (int id : {261, 266, 270}) {
        CSpell& s = Make(id);
        Cast(s);
        Impact(s);
    }
    EXPECT_EQ(Buff(13, kGauge).value, 7);
}

TEST_F(Character13SpellTest, Spell266RestoresMpAndMagicAndIsRefusedBelowAnEmptyGauge) {
    Teach({2707});
    CUnit* actor = Member(0, kCharacter);
    actor->mp = 70;
    actor->tp = 10;       // the row asks for TP
    actor->turnCount = 4; // and a few turns first
    SetBuff(0, kGauge, 0);
    CSpell& s = Make(266);
    EXPECT_EQ(battle->CheckSpellUsable(), 0);
    s.OnImpact();
    EXPECT_EQ(actor->mp, 100); // capped at max MP
    EXPECT_EQ(Buff(0, 42).value, 10);
    EXPECT_EQ(battle->appliedBuffs[0][42], 10);
    EXPECT_EQ(Buff(0, kGauge).value, -12);
    // Below an empty gauge the battle refuses it, unless buff 332 is held.
    Make(266);
    EXPECT_EQ(battle->CheckSpellUsable(), -1);
    SetBuff(0, kOverflow, 1);
    Make(266);
    EXPECT_EQ(battle->CheckSpellUsable(), 0);
}

// ---- Cast rules

TEST_F(Character13SpellTest, CastRulesReadTheGaugeAsAPercentChance) {
    struct Case {
        const char* what;
        int id;
        std::vector<int> skills;
        int64_t gauge;
        int overflow;
        int range, hitBonus, mndDefense; // row: range id % 7, hit bonus id % 5, MND defence 100
    };
    const Case cases[] = {
        {"261 2702 on an empty gauge adds 5", 261, {2702}, 0, 0, 2, 6, 100},
        {"261 2702 adds a fifth of the gauge", 261, {2702}, 100, 0, 2, 26, 100},
        {"261 2702 on a negative gauge", 261, {2702}, -10, 0, 2, 4, 100},
        {"261 2701 at 100 always widens", 261, {2701}, 100, 0, 21, 1, 100},
        {"261 2701 at 0 never widens", 261, {2701}, 0, 0, 2, 1, 100},
        {"264 2706 at 100 always pierces", 264, {2706}, 100, 0, 5, 4, 80},
        {"264 2706 at 0 never pierces", 264, {2706}, 0, 0, 5, 4, 100},
        {"264 without 2706", 264, {}, 100, 0, 5, 4, 100},
        {"269 spends before the roll", 269, {2706, 2707}, 40, 0, 3, 4, 100},
        {"269 keeps the gauge with 332", 269, {2706, 2707}, 100, 1, 3, 4, 60},
        {"269 2706 alone", 269, {2706}, 140, 0, 3, 4, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        SetBuff(0, kGauge, c.gauge);
        SetBuff(0, kOverflow, c.overflow);
        for (int round = 0; round < 8; ++round) { // the rolls are certain at these gauges
            CSpell& s = Make(c.id);
            Cast(s);
            EXPECT_EQ((std::vector<int>{s.range, s.hitBonus, s.defense[1]}),
                      (std::vector<int>{c.range, c.hitBonus, c.mndDefense}));
            SetBuff(0, kGauge, c.gauge);
        }
    }
}

// ---- Impact rules on the damage about to be dealt

TEST_F(Character13SpellTest, WeakenedUnitsTakeMoreAndMayBeWeakenedFurther) {
    struct Case {
        const char* what;
        int id;
        std::vector<int> skills;
        int64_t lowered, ailment, ailment16, ownGauge; // buffs 42, 11, 16 and 331 of the unit hit
        int64_t pending;
        int64_t pendingAfter, loweredAfter, ailmentAfter;
        int popups;
    };
    const Case cases[] = {
        {"one lowered stat and one ailment", 262, {2703}, -10, 5, 0, 0, 95, 131, -10, 5, 1},
        {"one of them only", 262, {2703}, -10, 0, 0, 0, 95, 95, -10, 0, 0},
        {"buff 16 is not counted", 262, {2703}, -10, 0, 9, 0, 95, 95, -10, 0, 0},
        {"without skill 2703", 262, {2704}, -10, 5, 0, 100, 95, 95, -10, 5, 0},
        {"missed", 267, {2703}, -10, 5, 0, 0, 0, 0, -10, 5, 0},
        {"healed", 267, {2703}, -10, 5, 0, 0, -50, -50, -10, 5, 0},
        {"9 damage gains nothing", 267, {2703}, -10, 5, 0, 0, 9, 9, -10, 5, 1},
        {"19 damage gains 4", 267, {2703}, -10, 5, 0, 0, 19, 23, -10, 5, 1},
        {"2704 deepens on the unit's own full gauge", 262, {2703, 2704}, -20, 100, 0, 100, 95, 131, -22, 110, 1},
        {"a tenth of -5 is nothing", 267, {2703, 2704}, -5, 100, 0, 100, 95, 131, -5, 110, 1},
        {"2704 on an empty gauge", 262, {2703, 2704}, -20, 100, 0, 0, 95, 131, -20, 100, 1},
        {"ends of the range hold", 267, {2703, 2704}, INT64_MIN, INT64_MAX, 0, 100, 95, 131, INT64_MIN, INT64_MAX, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        CUnit* target = Enemy(12);
        target->buffs[42].value = c.lowered;
        target->buffs[11].value = c.ailment;
        target->buffs[16].value = c.ailment16;
        target->buffs[kGauge].value = c.ownGauge;
        SetBuff(0, kGauge, 100); // the actor's own gauge is never the one rolled against
        battle->pendingDamage[12] = c.pending;
        CSpell& s = Make(c.id);
        Impact(s);
        EXPECT_EQ(battle->pendingDamage[12], c.pendingAfter);
        EXPECT_EQ(target->buffs[42].value, c.loweredAfter);
        EXPECT_EQ(target->buffs[11].value, c.ailmentAfter);
        std::vector<std::string> rule;
        for (const std::string& line : PopupLines())
            if (line == "S2703 L99 255,255,255") rule.push_back(line);
        EXPECT_EQ(static_cast<int>(rule.size()), c.popups);
        ClearPopups();
    }
}

TEST_F(Character13SpellTest, WoundedUnitsTakeMoreTheLowerTheirHp) {
    struct Case {
        int id;
        bool skill;
        int64_t hp; // of 1000
        int64_t pending, pendingAfter;
    };
    const Case cases[] = {
        {263, true, 1000, 1000, 1005}, {263, true, 10, 1000, 1500}, {263, true, 10, 99, 99},
        {263, false, 10, 1000, 1000},  {268, true, 10, 250, 450},   {268, true, 1000, 1000, 1010},
        {268, true, 10, 0, 0},         {268, true, 10, -250, -250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " hp " << c.hp << " pending " << c.pending);
        Teach(c.skill ? std::vector<int>{2705} : std::vector<int>{});
        Enemy(12, c.hp);
        battle->pendingDamage[12] = c.pending;
        battle->pendingDamage[14] = 500; // an empty slot is skipped
        Impact(Make(c.id));
        EXPECT_EQ(battle->pendingDamage[12], c.pendingAfter);
        EXPECT_EQ(battle->pendingDamage[14], 500);
    }
}

TEST_F(Character13SpellTest, Spells271And272FillTheirEffectEntriesAtTheImpact) {
    struct Case {
        const char* what;
        int id;
        std::vector<int> skills;
        int turn;
        int64_t overflow;
        std::vector<Entry> effects;
    };
    const Entry mag{42, 20, 0, 10000};
    const Case cases[] = {
        {"271 turn 0", 271, {2731}, 0, 0, {mag, {90, 20, 1, 10000}}},
        {"271 turn 6", 271, {2731}, 6, 0, {mag, {90, 20, 1, 10000}}},
        {"271 turn 4", 271, {2731}, 4, 0, {mag}},
        {"271 without the skill", 271, {}, 3, 0, {mag}},
        {"272 passes buff 332 on", 272, {}, 1, 7, {{kOverflow, 7, 0, 10000}}},
        {"272 without buff 332", 272, {}, 1, 0, {{kOverflow, 0, 0, 10000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        Member(0, kCharacter)->turnCount = c.turn;
        SetBuff(0, kOverflow, c.overflow);
        CSpell& s = Make(c.id);
        Cast(s);
        Impact(s);
        ExpectEffects(s, c.effects);
    }
}

// ---- Images

// Spells 262 to 267 load their images and sounds on the first frame, slot by slot. No image file is there, and the
// sound files are taken away, so every load reports its path in turn and leaves the failure handle in its slot; the
// slots not listed stay 0.
TEST_F(Character13SpellTest, SpellsLoadTheirImagesAndSoundsBySlot) {
    using Files = std::vector<std::pair<int, std::string>>;
    struct Case {
        int id;
        Files images, sounds;
    };
    const Case cases[] = {
        {262,
         {{0, "Blur01_PI"},
          {1, "Spark01_BL"},
          {2, "Spark02_WH"},
          {3, "CLine02_CY"},
          {4, "CLine02_YE"},
          {6, "Slash01_CY"},
          {10, "SRing01_PH"},
          {11, "Blur01_BL"},
          {12, "Blur01_PH"},
          {13, "CLine01_PH"},
          {14, "Fog01_BL"},
          {15, "Blur01_PH"},
          {16, "SRing02Big_PH"},
          {20, "Earth01_BL"},
          {30, "MagicCircle02_PI"},
          {35, "CLine01_PI"}},
         {{0, "zp_qui_002.mp3"}, {1, "zp_ask_001.mp3"}, {2, "wind010.ogg"}}},
        {263,
         {{0, "Blur01_PI"},
          {1, "Spark01_YE"},
          {2, "Spark02_WH"},
          {3, "CLine02_RE"},
          {4, "CLine02_PI"},
          {5, "Blur01_PI"},
          {10, "MagicCircle02_PI"},
          {11, "Blur01_PI"},
          {12, "SRing01B_PI"},
          {13, "SRing04_PI"},
          {20, "CLine01_OR"},
          {21, "Fog01C_OR"},
          {30, "SRing02_PI"},
          {31, "Blur01_YE"}},
         {{0, "zp_qui_002.mp3"}, {1, "light009_1w.mp3"}, {2, "wind010.mp3"}, {3, "light007_1.ogg"}}},
        {264,
         {{0, "Rock04_BR"},
          {1, "Blur01_BR"},
          {2, "Blur01_PI"},
          {3, "SRing02Big_OR"},
          {4, "Exp02_PI"},
          {5, "Exp01_RE"},
          {10, "Blur01_RE"},
          {11, "Spark01_OR"},
          {12, "Spark02_WH"},
          {20, "CLine02_RE"},
          {21, "CLine02_OR"},
          {22, "Blur01_RE"},
          {30, "SRing01_PI"},
          {31, "SRing01B_PI"},
          {40, "Mantra01_OR"},
          {41, "YinyangCircle01_OR"}},
         {{0, "impact005.mp3"},
          {1, "bomb001_2.mp3"},
          {2, "bash004.mp3"},
          {3, "bash008.mp3"},
          {4, "bash001.mp3"},
          {5, "wind006.mp3"},
          {6, "light007_2.mp3"}}},
        {266,
         {{0, "CLine01_GR"},
          {1, "Blur01_GR"},
          {2, "Spark01_GR"},
          {3, "Spark02_WH"},
          {4, "Blur01_GR"},
          {10, "SRing01_GR"},
          {11, "Blur01_GR"},
          {12, "SRing01B_GR"},
          {13, "CLine01_GR"},
          {20, "CLine02_PI"},
          {21, "CLine02_PU"},
          {30, "Star01_PU"},
          {31, "Blur01_PI"},
          {40, "Blur01_PU"},
          {41, "Ball02_PU"}},
         {{0, "zp_qui_001_1.mp3"}}},
        {267,
         {{0, "Blur01_CY"},
          {1, "Spark01_YE"},
          {2, "Spark02_WH"},
          {3, "CLine02_CY"},
          {4, "CLine02_YE"},
          {6, "Slash01_CY"},
          {10, "SRing01_PH"},
          {11, "Blur01_BL"},
          {12, "Blur01_PH"},
          {13, "CLine01_PH"},
          {14, "Fog01_BL"},
          {15, "Blur01_PH"},
          {16, "SRing02Big_PH"},
          {20, "Earth01_BL"},
          {21, "Moon01_OR"},
          {30, "MagicCircle02_OL"},
          {35, "CLine01_CY"}},
         {{0, "zp_qui_002_1.mp3"},
          {1, "zp_ask_001_1.mp3"},
          {2, "wind010.ogg"},
          {3, "magic012.ogg"},
          {4, "laser002_2.mp3"},
          {5, "ice003.mp3"},
          {6, "ice002_1.ogg"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        spelltest::ExpectFirstFrameLoads(Make(c.id), c.images, c.sounds);
    }
}

// ---- Timelines

constexpr int kNone = 12345; // the spell leaves the shake request alone

struct Timeline {
    int id, hit, end;
    std::map<int, std::vector<int>> sounds;           // frame: slots played
    std::map<int, std::pair<int64_t, int64_t>> waits; // frame: waits, total ms
    std::vector<std::pair<int, int>> shakes;          // frame, request
};

const Timeline kTimelines[] = {
    // Hit stops of 18 ms on 18..22 and 50 ms on 30..34; each streak pauses 35 ms eight frames after arriving.
    {261,
     26,
     56,
     {{1, {0}}},
     {{18, {1, 18}},
      {19, {1, 18}},
      {20, {1, 18}},
      {21, {2, 53}},
      {22, {1, 18}},
      {27, {1, 35}},
      {30, {1, 50}},
      {31, {1, 50}},
      {32, {1, 50}},
      {33, {2, 85}},
      {34, {1, 50}}},
     {{1, 0}, {17, 0}, {18, 30}, {19, 24}, {23, 0}, {24, 30}, {29, 0}, {30, 30}, {39, 3}, {40, 0}}},
    {262,
     18,
     80,
     {{1, {2}}, {20, {0, 1}}},
     {{26, {1, 50}}, {27, {1, 50}}, {28, {1, 50}}, {29, {1, 50}}, {30, {1, 50}}},
     {{16, kNone}, {17, 63}, {79, 1}, {80, kNone}}},
    {263,
     36,
     92,
     {{1, {2, 3}}, {16, {1}}, {20, {0}}, {36, {1}}},
     {{32, {1, 35}}, {33, {1, 35}}, {34, {1, 35}}, {35, {1, 35}}, {36, {1, 35}}},
     {{9, kNone}, {10, 0}, {29, 3}, {30, 0}, {65, 70}, {66, 20}, {85, 1}, {86, kNone}}},
    {264,
     22,
     80,
     {{1, {4, 5, 6}}, {20, {0, 1}}, {25, {2}}, {30, {2}}, {35, {2}}, {40, {2, 3}}},
     {{27, {1, 50}}, {28, {1, 50}}, {29, {1, 50}}, {30, {1, 50}}},
     {{1, 0}, {23, 22}, {24, 50}, {49, 50}, {50, 50}, {74, 2}, {75, kNone}}},
    {265,
     64,
     148,
     {{1, {0, 1, 2}}, {60, {1, 3, 4}}},
     {{64, {1, 50}}, {65, {1, 50}}, {66, {1, 50}}, {67, {1, 50}}, {68, {1, 50}}},
     {{1, 0}, {55, 27}, {56, 80}, {119, 80}, {120, 36}, {131, 3}, {132, kNone}}},
    {266,
     32,
     64,
     {{1, {0}}},
     {{18, {1, 18}},
      {19, {1, 18}},
      {20, {1, 18}},
      {21, {2, 53}},
      {22, {1, 18}},
      {27, {1, 35}},
      {33, {1, 35}},
      {36, {1, 50}},
      {37, {1, 50}},
      {38, {1, 50}},
      {39, {2, 85}},
      {40, {1, 50}}},
     {{17, 0}, {18, 30}, {35, 0}, {36, 30}, {45, 3}, {46, 0}, {64, 0}}},
    {267,
     48,
     110,
     {{1, {2}}, {10, {3, 5}}, {15, {3, 5}}, {20, {3, 5}}, {25, {3, 5}}, {30, {3, 5, 6}}, {50, {0, 1, 4}}},
     {{12, {1, 35}},
      {13, {1, 35}},
      {14, {1, 35}},
      {15, {1, 35}},
      {16, {1, 35}},
      {56, {1, 50}},
      {57, {1, 50}},
      {58, {1, 50}},
      {59, {1, 50}},
      {60, {1, 50}}},
     {{9, kNone}, {10, 24}, {27, 24}, {28, 20}, {46, 2}, {47, 63}, {109, 1}, {110, kNone}}},
    {268,
     36,
     92,
     {{1, {2, 3, 5}}, {16, {1}}, {20, {0, 4}}, {36, {1}}},
     {{32, {1, 35}}, {33, {1, 35}}, {34, {1, 35}}, {35, {1, 35}}, {36, {1, 35}}},
     {{9, kNone}, {10, 0}, {29, 3}, {30, 0}, {65, 70}, {66, 20}, {85, 1}, {86, kNone}}},
    {269,
     64,
     100,
     {{1, {4, 5, 6}}, {24, {2, 8}}, {30, {2}}, {36, {2}}, {42, {2}}, {48, {2}}, {60, {0, 1, 3, 7}}},
     {{26, {1, 50}},
      {27, {1, 50}},
      {28, {1, 50}},
      {29, {1, 50}},
      {64, {1, 75}},
      {65, {1, 75}},
      {66, {1, 75}},
      {67, {1, 75}}},
     {{1, 0}, {23, 22}, {24, 50}, {53, 50}, {54, 50}, {63, 23}, {64, 90}, {93, 3}, {94, kNone}}},
    {270,
     104,
     148,
     {{1, {0, 1, 2, 6, 8}}, {60, {1, 3, 4, 5, 7}}},
     {{64, {1, 50}},
      {65, {1, 50}},
      {66, {1, 50}},
      {67, {1, 50}},
      {68, {1, 50}},
      {100, {1, 80}},
      {101, {1, 80}},
      {102, {1, 80}},
      {103, {1, 80}},
      {104, {1, 80}}},
     {{1, 0}, {55, 27}, {56, 80}, {119, 80}, {120, 36}, {131, 3}, {132, kNone}}},
    {271, 20, 58, {{1, {0}}}, {}, {{1, 0}, {15, 0}, {16, 48}, {23, 6}, {24, 0}}},
    {272,
     22,
     56,
     {{1, {0, 2, 3}}, {6, {1}}, {15, {2}}, {30, {4}}},
     {{24, {1, 35}}, {25, {1, 35}}, {26, {1, 35}}, {27, {1, 35}}, {28, {1, 35}}},
     {{23, 0}, {24, 22}, {43, 12}, {44, 0}}},
};

// The images 269 and 272 load on frame 1 (in any order: the slots are what the frames draw).
TEST_F(Character13SpellTest, AnimationsLoadTheirImagesOnFrame1) {
    struct Case {
        int id;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {269,
         {"Rock04_BR", "Blur01_BR", "Blur01_PI", "SRing02Big_OR", "Exp02_PI", "Exp01_RE", "Blur01_RE", "Spark01_OR",
          "Spark02_WH", "CLine02_RE", "CLine02_PI", "Blur01_RE"}},
        {272,
         {"Fog01_PI", "Blur01_PU", "Blur01_PU", "Blur01_PU", "Ball02_OR", "SRing02Big_OR", "MagicCircle02_PI",
          "Line02_PI", "Spark01_OR", "Spark02_WH", "CLight01_PI", "Blood01_RE", "CLine01_PU"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<std::string> loaded = spelltest::FailedLoads("Content/img1/Spell/", [&] { MakeThrough(c.id, 1); });
        std::vector<std::string> expected;
        for (const std::string& name : c.names)
            expected.push_back("Content/img1/Spell/" + name + ".png");
        std::sort(loaded.begin(), loaded.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(loaded, expected);
    }
}

TEST_F(Character13SpellTest, ImpactEndSoundsPausesAndShakesByFrame) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        std::map<int, int> shakes;
        system->shakeRequest = kNone;
        const spelltest::FrameLog log = RunFrames(s, t.hit, t.end, t.end + 10, [&](int f) {
            shakes[f] = system->shakeRequest;
            system->shakeRequest = kNone;
        });
        EXPECT_EQ(log.sounds, t.sounds);
        EXPECT_EQ(log.waits, t.waits);
        for (const auto& [frame, request] : t.shakes)
            EXPECT_EQ(shakes[frame], request) << "frame " << frame;
    }
    // No pause at all when hit stops are switched off.
    system->skipHitStop = 1;
    for (const Timeline& t : kTimelines) {
        CSpell& s = Make(t.id);
        const plat::Stats before = plat::GetStats();
        for (int f = 1; f <= t.end; ++f)
            s.Animate(f);
        EXPECT_EQ(plat::GetStats().waitCalls, before.waitCalls) << t.id;
    }
}

TEST_F(Character13SpellTest, FarPastTheEndOnlyLastingRecordsStay) {
    system->skipHitStop = 1;
    plat::SeedRand(5);
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        spelltest::ExpectRunsFarPastTheEnd(s, t.hit, t.end);
        // Every record has run out, except 267's six seals and their comets, which are kept on purpose.
        EXPECT_EQ(Live(s, 0, SPELL_PARTICLE_COUNT), t.id == 267 ? 12 : 0);
    }
}

// The rising sparks of 262 and 267 draw their fields in order, the turn and its step among them: radius, its
// percent, angle, its step, size, its percent, turn, its step, alpha, rise ((f - 50) / 3 + 3 sparks a frame from
// frame 50 in 267, (f - 20) / 3 + 3 from frame 20 in 262, where both bounds are negative). 264's falling rocks shed
// twelve rising glows a frame each while younger than 30, in argument order (x, the rise above the rock, speed and
// its divisor, heading and its step, rotation and its step, scale and its divisor): all four rocks on frame 20, only
// the three later ones on frame 32, when the first is 31 frames old.
TEST_F(Character13SpellTest, RisingSparksDrawEachFieldInOrder) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, sparks;
        std::vector<int> bounds;
    };
    const Case cases[] = {
        {267, 50, 3, {24000, 2, 35999, 900, 600, 4, 35999, 1000, 250, 2400}},
        {267, 56, 5, {36000, 2, 35999, 900, 900, 4, 35999, 1000, 250, 2400}},
        {262, 20, 3, {-36000, 2, 35999, 900, -900, 4, 35999, 1000, 250, 2400}},
        {264, 20, 48, {24000, 24000, 10000, 15, 1000, 200, 35999, 400, 4000, 10}},
        {264, 32, 36, {24000, 24000, 10000, 15, 1000, 200, 35999, 400, 4000, 10}},
        // 269's great rock (size 800, age f - 39): 16 falling sparks while its age is below 30, 6 blast sparks on
        // its ages 22 to 30.
        {269, 62, 16, {32000, 24000, 8000, 15, 1000, 200, 35999, 400, 4000, 10}},
        {269, 62, 6, {12800, 12800, 9600, 15, 71998, 200, 35999, 400, 4000, 10}},
        {269, 69, 0, {32000, 24000, 8000, 15, 1000, 200, 35999, 400, 4000, 10}},
        {269, 69, 6, {12800, 12800, 9600, 15, 71998, 200, 35999, 400, 4000, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        plat::ArmRandLog(100000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        std::vector<int> bounds;
        for (const plat::RandDraw& d : plat::GetRandLog())
            bounds.push_back(d.bound);
        int found = 0;
        for (auto at = bounds.begin();
             (at = std::search(at, bounds.end(), c.bounds.begin(), c.bounds.end())) != bounds.end();
             at += static_cast<ptrdiff_t>(c.bounds.size()))
            ++found;
        EXPECT_EQ(found, c.sparks);
    }
}

// The glows around 267's seals and comets, each in argument order: a comet throws 12 - a small and 6 - a large ones
// at its new age a (a comet is made with its seal and reaches age 2 on its first frame), a seal 16 small and 12 large
// ones, scaled by its size, on its ages 4 to 9. The first small seal comes on frame 12 and the next on frame 16;
// the great one on frame 50.
TEST_F(Character13SpellTest, Spell267SealAndCometGlowsByAge) {
    system->skipHitStop = 1;
    const spelltest::Bounds cometSmall = {4800, 4800, 6400, 15, 200, 200, 35999, 400, 640, 10};
    const spelltest::Bounds cometLarge = {9600, 9600, 25600, 15, 200, 200, 35999, 400, 7200, 10};
    const spelltest::Bounds sealSmall = {4000, 4000, 3600, 15, 35999, 200, 35999, 400, 1200, 10};
    const spelltest::Bounds sealLarge = {4000, 4000, 14400, 15, 35999, 200, 35999, 400, 7200, 10};
    const spelltest::Bounds greatSmall = {4000, 4000, 8800, 15, 35999, 200, 35999, 400, 2933, 10};
    const spelltest::Bounds greatLarge = {4000, 4000, 35200, 15, 35999, 200, 35999, 400, 17600, 10};
    struct Case {
        int frame, cometSmall, cometLarge, sealSmall, sealLarge, greatSmall, greatLarge;
    };
    const Case cases[] = {
        {11, 0, 0, 0, 0, 0, 0},   {12, 10, 4, 0, 0, 0, 0},       {13, 9, 3, 0, 0, 0, 0},
        {15, 7, 1, 16, 12, 0, 0}, {16, 6 + 10, 4, 16, 12, 0, 0}, {50, 10, 4, 0, 0, 0, 0},
        {53, 7, 1, 0, 0, 16, 12}, {58, 2, 0, 0, 0, 16, 12},      {59, 1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        CSpell& s = Make(267);
        const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, c.frame);
        EXPECT_EQ(spelltest::RunsOf(log, cometSmall), c.cometSmall);
        EXPECT_EQ(spelltest::RunsOf(log, cometLarge), c.cometLarge);
        EXPECT_EQ(spelltest::RunsOf(log, sealSmall), c.sealSmall);
        EXPECT_EQ(spelltest::RunsOf(log, sealLarge), c.sealLarge);
        EXPECT_EQ(spelltest::RunsOf(log, greatSmall), c.greatSmall);
        EXPECT_EQ(spelltest::RunsOf(log, greatLarge), c.greatLarge);
    }
}

// The burst sparks a streak throws on arrival: 261's are drawn as they are (white multiplier), 266's in (255, 0, 255).
// Arc sparks of 261 are white too; 266's cool with the streak's age, so only its magenta sparks are counted.
TEST_F(Character13SpellTest, BurstSparksTakeTheirSpellsColour) {
    system->skipHitStop = 1;
    constexpr int kRed = 11, kGreen = 12, kBlue = 13;
    struct Case {
        int id, first, end;
        bool magenta;
    };
    for (const Case& c : {Case{261, 200, 1000, false}, Case{266, 5100, 7000, true}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        int magenta = 0, other = 0;
        for (int f = 1; f <= 40; ++f) {
            s.Animate(f);
            for (int r = c.first; r < c.end; ++r) {
                if (Field(s, r, PARTICLE_AGE) < 1) continue;
                const std::vector<int> colour = {Field(s, r, kRed), Field(s, r, kGreen), Field(s, r, kBlue)};
                if (colour == std::vector<int>{255, 0, 255})
                    ++magenta;
                else if (colour != std::vector<int>{255, 255, 255})
                    ++other;
            }
        }
        if (c.magenta) {
            EXPECT_GT(magenta, 0);
        } else {
            EXPECT_EQ(magenta, 0);
            EXPECT_EQ(other, 0);
        }
    }
}

// 266's arc sparks take their colour from the heat 30 x the blade's age after its step: from (0, 255, 170) blue rises
// by up to 85, green falls by up to 255 and red rises by what is left (the heat of 15 steps never reaches the fall of
// blue that follows). The blades of frames 1, 7 and 13 shed them on their first 15 steps; the sparks of a frame are
// those of age 2 after it.
TEST_F(Character13SpellTest, Spell266ArcSparksCoolWithTheirBladesAge) {
    system->skipHitStop = 1;
    using Colour = std::vector<int>;
    struct Case {
        int frame;
        std::set<Colour> colours;
    };
    const Case cases[] = {
        {1, {{0, 255, 230}}},
        {3, {{0, 220, 255}}},
        {9, {{0, 40, 255}, {0, 220, 255}}},
        {11, {{20, 0, 255}, {0, 160, 255}}},
        {14, {{110, 0, 255}, {0, 70, 255}, {0, 250, 255}}},
        {15, {{140, 0, 255}, {0, 40, 255}, {0, 220, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        CSpell& s = MakeThrough(266, c.frame);
        std::set<Colour> colours;
        for (int r = 5100; r < 7000; ++r)
            if (Field(s, r, PARTICLE_AGE) == 2) colours.insert({Field(s, r, 11), Field(s, r, 12), Field(s, r, 13)});
        EXPECT_EQ(colours, c.colours);
    }
}

// The sweeps draw their fog, bands and strokes untinted even when an earlier draw left a colour multiplier set
// (frame 71: fog image 23 in 265; in 270 the fog of the red group, image 13, drawn first of all, and the bands of the
// orange group, image 14; strokes 21 and 22 in both; frame 30 has strokes but no fog yet, so nothing drawn before
// them resets the multiplier).
TEST_F(Character13SpellTest, SweepFogBandsAndStrokesDrawUntinted) {
    system->skipHitStop = 1;
    struct Case {
        int id;
        int frame;
        std::set<int> slots;
    };
    for (const Case& c : {Case{265, 71, {21, 22, 23}}, Case{270, 71, {13, 14, 21, 22}}, Case{265, 30, {21, 22}},
                          Case{270, 30, {21, 22}}}) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        spelltest::StandInEverySlot(s);
        const spelltest::SlotTints t = spelltest::SlotTintsOfFrameUnderLeftTint(s, c.frame);
        EXPECT_FALSE(spelltest::SlotsAmong(t.drawn, c.slots).empty());
        EXPECT_EQ(spelltest::SlotsAmong(t.tinted, c.slots), std::set<int>{});
    }
}

// 265's magic circle stands at x 480 until frame 59, then slides 384 px left easing out over 30 frames and drifts 2 px
// a frame more; the bands of the release start 96 px right of it. Each frame the circle (slot 10) and its glow (slot
// 11) are drawn flattened to a third across, the glow twice as large, at (C, 540), turning 4 degrees a frame and 12
// from frame 60, additive at 25 f and 800 - 10 (f - 60).
TEST_F(Character13SpellTest, Spell265CircleSlidesLeftFromFrame60) {
    system->skipHitStop = 1;
    constexpr int kSize = 300;
    const auto p = spelltest::ClampedParam;
    const auto easeOut = [](double target, int duration, double e, int t) {
        return t <= 0 ? 0.0 : target - target / std::pow(duration, e) * std::pow(std::max(duration - t, 0), e);
    };
    for (int f : {30, 59, 60, 61, 62, 75, 89, 90, 100, 130}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(265, 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        for (int g = 2; g < f; ++g)
            s.Animate(g);
        std::vector<int> freeBands;
        for (int r = 300; r < 600; ++r)
            if (Field(s, r, 0) == 0) freeBands.push_back(r);
        const int c = f < 60 ? 480 : 480 - static_cast<int>(easeOut(384, 30, 2.0, f - 60)) - (2 * f - 120);
        const double scale = 2.4 + 0.008 * f, turn = (f < 60 ? 4.0 : 12.0) * f * 0.01745329;
        const int a = p(f < 60 ? 25 * f : 800 - 10 * (f - 60));
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 10 || d.slot == 11) got.push_back(d);
        const std::vector<spelltest::LayerRow> want = {
            {10, false, plat::kBlendAdd, a, spelltest::kTransformed, double(c), 540, scale / 3, scale, turn},
            {11, false, plat::kBlendAdd, a, spelltest::kTransformed, double(c), 540, 2 * scale / 3, 2 * scale, turn},
        };
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
        if (f < 60) continue;
        ASSERT_FALSE(freeBands.empty());
        EXPECT_EQ(Field(s, freeBands.front(), 1), (c + 96) * 100);
    }
}

// The sweeps' records after the release frame 60 (drift 0, so the source stands at x 576), each spawned into the first
// free record of its range and stepped once, their numbers drawn in field order: the fog (600..) and the band (300..)
// at the source, tall until frame 85 (6000 + 7 x 25^2 and 2000 or 2400 + 10 x 25^2), widening by 166 % and fading by
// 30, each draw with a jitter of its own; the strokes, 265's one at the source and one flying from x 576, 270's two
// narrow ones at the source and two flying (spin step x 1000 slowing to 85..90 %, width frame + 25 + random
// 0..5 (frame + 25) or 50 + random 0..600, height three times it, both by 96..106 %, alpha 500 falling by 18..33,
// speed 8000..88000 slowing to 80..94 %); 270's first orb from the left two thirds of the screen, flying right and
// shrinking by 100 / (112..130) and 33.
TEST_F(Character13SpellTest, SweepRecordsAfterTheReleaseFrame) {
    system->skipHitStop = 1;
    for (int id : {265, 270}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, 59);
        std::vector<int> freeStrokes;
        for (int r = 0; r < 300; ++r)
            if (Field(s, r, 0) == 0) freeStrokes.push_back(r);
        ASSERT_GE(freeStrokes.size(), size_t(4));
        plat::ArmRandLog(100000);
        s.Animate(60);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        const int image = id == 265 ? 23 : 13;
        // The fog: y, then width.
        const int fogY = 64000 - w.Next(20000), fogWidth = w.Next(900) + 300;
        w.Next(-1);
        const std::map<int, int64_t> fog = {{0, 2},     {1, 57600}, {2, fogY}, {4, int64_t{fogWidth} * 166 / 100},
                                            {5, 10375}, {6, 166},   {7, 100},  {8, 270},
                                            {9, -30},   {19, image}};
        for (const auto& [field, value] : fog)
            EXPECT_EQ(Field(s, 600, field), value) << "fog field " << field;
        // The strokes, in spawn order.
        const std::vector<bool> flying =
            id == 265 ? std::vector<bool>{false, true} : std::vector<bool>{false, false, true, true};
        for (size_t k = 0; k < flying.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "stroke " << k);
            const bool narrow = id == 270 && !flying[k];
            const int y = 64000 - w.Next(20000), angle = w.Next(35999), step = 1000 * w.Next(20);
            const int stepFactor = 90 - w.Next(5);
            const int64_t width = narrow ? 50 + w.Next(600) : 85 + w.Next(425);
            const int factor = 106 - w.Next(10), fall = 18 + w.Next(15);
            const int64_t speed = flying[k] ? 8000 + w.Next(80000) : 0;
            const int64_t speedFactor = flying[k] ? 94 - w.Next(14) : 0;
            const std::map<int, int64_t> want = {
                {0, 2},
                {1, 57600 + speed},
                {2, y},
                {3, angle + step},
                {4, int64_t{step} * stepFactor / 100},
                {5, stepFactor},
                {8, width * factor / 100},
                {9, factor},
                {10, 3 * width * factor / 100},
                {11, factor},
                {12, 500 - fall},
                {13, fall},
                {17, speed * speedFactor / 100},
                {18, speedFactor},
                {19, 21},
            };
            for (const auto& [field, value] : want)
                EXPECT_EQ(Field(s, freeStrokes[k], field), value) << "field " << field;
        }
        // The band, then the jitters of its two passes.
        const int bandY = 64000 - w.Next(20000), bandWidth = w.Next(1500) + 500;
        w.Next(-1);
        w.Next(-1);
        const std::map<int, int64_t> band = {{0, 2},
                                             {1, 57600},
                                             {2, bandY},
                                             {4, int64_t{bandWidth} * 166 / 100},
                                             {5, (id == 265 ? 2000 : 2400) + 6250},
                                             {8, 270},
                                             {19, image}};
        for (const auto& [field, value] : band)
            EXPECT_EQ(Field(s, 300, field), value) << "band field " << field;
        if (id == 265) continue;
        const int64_t x = 100 * int64_t{w.Next(1152)};
        w.Next(1080);
        const int64_t speed = 10000 + w.Next(32000);
        const int divisor = 105 + w.Next(5), rotation = w.Next(3599);
        const int64_t size = 1000 + w.Next(2330);
        const int rotationStep = 20 + w.Next(4), sizeDivisor = 112 + w.Next(18);
        const std::map<int, int64_t> orb = {{0, 2},
                                            {1, x + speed},
                                            {3, speed * 100 / divisor},
                                            {4, divisor},
                                            {5, 0},
                                            {6, rotation + rotationStep},
                                            {7, size * 100 / sizeDivisor - 33},
                                            {8, rotationStep},
                                            {9, sizeDivisor},
                                            {18, 0},
                                            {19, 23}};
        for (const auto& [field, value] : orb)
            EXPECT_EQ(Field(s, 700, field), value) << "orb field " << field;
    }
}

// The layers drawn whole every frame, additive, each parameter clamped to 0..255 by the platform: 262's flat magic
// circle (slot 30) at the target's row and its earth (20) below the screen from frame 20; 263's circle (10) and its
// three halos (11) at (960, 432), and its shock rings (12 twice, then 13) from frame 20; 267's two flat circles (30)
// turning against each other, its moon (21, three times) above the screen and its earth (20, the second time fainter)
// from frame 50.
TEST_F(Character13SpellTest, WholeLayersDrawByFrame) {
    system->skipHitStop = 1;
    using spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 300;
    constexpr double kDeg = 0.01745329;
    constexpr int A = plat::kBlendAdd;
    const auto p = spelltest::ClampedParam;
    const auto ease = [](double target, int duration, double e, int t, bool out) {
        if (t <= 0) return 0.0;
        const double v = out ? target - target / std::pow(duration, e) * std::pow(std::max(duration - t, 0), e)
                             : target / std::pow(duration, e) * std::pow(t, e);
        return std::clamp(v, 0.0, target);
    };
    const auto rows = [&](int id, int f, double ty) {
        std::vector<LayerRow> r;
        if (id == 262 && f >= 20) {
            const double s = 4 + (f - 20) * 0.03;
            r.push_back({30, false, A, p(700 - 10 * f), kTransformed, 960, ty - 24, s, s / 3, -8 * f * kDeg});
            r.push_back({20, false, A, p(650 - 10 * f), kRotated, 960, 1296, 2.5 + (f - 20) * 0.01, 0, 0});
        }
        if (id == 263) {
            const int a = p(f < 10 ? 25 * f : 650 - 15 * f);
            r.push_back(
                {10, false, A, a, kRotated, 960, 432, ease(1.0, 20, 2.0, f, true) + 0.01 * f, 0, 12 * f * kDeg});
            for (double halo : {1.5, 0.75, 0.33})
                r.push_back({11, false, A, a, kRotated, 960, 432, halo + 0.01 * f, 0, 0});
            if (f >= 20) {
                const int b = p(f < 30 ? (f - 20) * 15 : 900 - 20 * f);
                const double s = 0.5 + ease(8.0, 20, 4.0, f - 20, false);
                for (int slot : {12, 12, 13})
                    r.push_back({slot, false, A, b, kRotated, 960, 432, s, 0, 0});
            }
        }
        if (id == 267 && f >= 50) {
            const double inner = 1.5 + (f - 50) * 0.01, outer = 4 + (f - 50) * 0.03, disc = 2.5 + (f - 50) * 0.01;
            r.push_back({30, false, A, p(900 - 10 * f), kTransformed, 960, ty - 24, inner, inner / 3, 8 * f * kDeg});
            r.push_back({30, false, A, p(1000 - 10 * f), kTransformed, 960, ty - 24, outer, outer / 3, -8 * f * kDeg});
            for (int i = 0; i < 3; ++i)
                r.push_back({21, false, A, p(950 - 10 * f), kRotated, 960, -216, disc, 0, 0});
            r.push_back({20, false, A, p(950 - 10 * f), kRotated, 960, 1296, disc, 0, 0});
            r.push_back({20, false, A, p(320 - 4 * f), kRotated, 960, 1296, disc, 0, 0});
        }
        return r;
    };
    struct Case {
        int id;
        std::set<int> slots;
        std::vector<int> frames;
    };
    const Case cases[] = {{262, {20, 30}, {19, 20, 50, 60}},
                          {263, {10, 11, 12, 13}, {5, 19, 25, 40}},
                          {267, {20, 21, 30}, {49, 50, 70, 78}}};
    for (const Case& c : cases)
        for (int f : c.frames) {
            SCOPED_TRACE(testing::Message() << c.id << " frame " << f);
            CSpell& s = MakeThrough(c.id, f - 1);
            spelltest::StandInEverySlot(s, kSize, kSize);
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                if (c.slots.count(d.slot) > 0) got.push_back(d);
            const std::vector<LayerRow> want = rows(c.id, f, s.TargetY());
            spelltest::ExpectLayerDraws(got, want, kSize, kSize);
        }
}

// 264's rocks in record order, read from their records at the start of the frame: every landed rock (age 22 on) first
// lays its flat ring (slot 3) on its landing point, growing by a fifth of its size a frame and fading by 45; then each
// rock in turn: once landed, its flattened blast (1) at the drawn point 100 px above the landing point, its flash (4,
// alpha blending, fading by 20) and its explosion (5, fading by 50), both growing by a tenth of the size a frame; and
// always, inside a screen-blend pass of its own, four times its glow column (1) 1200 px above the landing point,
// brightening by 10 a frame of age up to age 19 and then fading as 300 - 10 x age. The first rock is 600 in size,
// the other three 360.
TEST_F(Character13SpellTest, Spell264RocksLandWithRingFlashBlastAndColumn) {
    system->skipHitStop = 1;
    using spelltest::kQuad, spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 100;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    for (int f : {23, 26, 30, 35}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(264, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        struct Rock {
            int age, x, y;
            double size;
            int alpha;
        };
        std::vector<Rock> rocks;
        for (int r = 0; r < 100; ++r)
            if (Field(s, r, 0) >= 1)
                rocks.push_back({Field(s, r, 0), Field(s, r, 1) / 100, Field(s, r, 2) / 100, double(Field(s, r, 8)),
                                 Field(s, r, 12)});
        ASSERT_EQ(rocks.size(), 4u);
        for (size_t i = 0; i < rocks.size(); ++i)
            EXPECT_EQ(rocks[i].size, i == 0 ? 600 : 360) << "rock " << i;
        std::vector<LayerRow> want;
        for (const Rock& k : rocks)
            if (k.age >= 22) {
                const double ring = k.size / 50 + (k.age - 22) * k.size / 250;
                want.push_back({3, false, plat::kBlendAdd, p(300 - 45 * (k.age - 22)), kTransformed, double(k.x),
                                double(k.y), ring, ring / 3, f * 12 * kDeg});
            }
        for (const Rock& k : rocks) {
            if (k.age >= 22) {
                const double blast = k.size / 100 + (k.age - 22) * k.size / 1000;
                want.push_back({1, false, plat::kBlendAdd, p(k.alpha * 5), kQuad, double(k.x), k.y - 100.0,
                                k.size / 500, k.size / 500 / 3, 0});
                want.push_back({4, false, plat::kBlendAlpha, p(400 - 20 * (k.age - 22)), kRotated, double(k.x),
                                k.y - 100.0, blast, 0, 0});
                want.push_back({5, false, plat::kBlendAdd, p(400 - 50 * (k.age - 22)), kRotated, double(k.x),
                                k.y - 100.0, blast, 0, 0});
            }
            for (int i = 0; i < 4; ++i)
                want.push_back({1, true, plat::kBlendAdd, p(k.age < 20 ? 10 * k.age : 300 - 10 * k.age), kRotated,
                                double(k.x), k.y - 1200.0, k.size / 50, 0, 0});
        }
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 1 || d.slot == 3 || d.slot == 4 || d.slot == 5) got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
}

// 269's first rock (record 0, spawned on frame 3) on frame 29, at age 27 with its height spent: the flat shock ring at
// its landing point L turning 12 degrees a frame, the flash and the explosion 100 px above L, and the light column
// 1200 px above L inside its screen-blend pass; each layer's first draw of the frame is the first rock's.
TEST_F(Character13SpellTest, Spell269RockLayersAtAge27) {
    system->skipHitStop = 1;
    constexpr int kSize = 300;
    constexpr int kAge = 27;
    CSpell& s = MakeThrough(269, 1);
    spelltest::StandInEverySlot(s, kSize, kSize);
    for (int f = 2; f < 29; ++f)
        s.Animate(f);
    ASSERT_EQ(Field(s, 0, PARTICLE_AGE), kAge);
    ASSERT_EQ(Field(s, 0, 3), 0);
    const double size = Field(s, 0, 8);
    const double lx = Field(s, 0, 1) / 100, ly = Field(s, 0, 2) / 100;
    const double ring = size / 50 + (kAge - 22) * size / 250;
    const double flash = size / 100 + (kAge - 22) * size / 1000;
    const std::vector<spelltest::LayerRow> want = {
        {3, false, plat::kBlendAdd, 1290 - 45 * kAge, spelltest::kTransformed, lx, ly, ring, ring / 3,
         12 * 29 * 0.01745329},
        {4, false, plat::kBlendAlpha, 1060 - 30 * kAge, spelltest::kRotated, lx, ly - 100, flash, flash, 0},
        {5, false, plat::kBlendAdd, 860 - 30 * kAge, spelltest::kRotated, lx, ly - 100, flash, flash, 0},
        {1, true, plat::kBlendAdd, 300 - 10 * kAge, spelltest::kRotated, lx, ly - 1200, size / 50, size / 50, 0},
    };
    const std::vector<spelltest::LayerDraw> draws = spelltest::LayerDrawsOfFrame(s, 29);
    for (const spelltest::LayerRow& w : want) {
        SCOPED_TRACE(testing::Message() << "slot " << w.slot);
        const auto first = std::find_if(draws.begin(), draws.end(), [&](const spelltest::LayerDraw& d) {
            return d.slot == w.slot && d.pass == w.pass;
        });
        ASSERT_NE(first, draws.end());
        spelltest::ExpectLayerDraw(*first, w, kSize, kSize);
    }
}

// 268's fog records about (960, 432), (f - 10) / 3 + 1 a frame from frame 10, first of the frame's draws: radius,
// angle and the three factors drawn in field order, the factors' bounds (f - 10) / 10 + 10, 10 and f. Frame 10 draws
// only its one record and two screen glows (RandomSigned(n) draws R(2n)). After its first step a record's radius,
// width and height have grown by their factors.
TEST_F(Character13SpellTest, Spell268FogRecordsDrawInFieldOrder) {
    system->skipHitStop = 1;
    for (int f : {10, 25, 45}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(268, f - 1);
        std::vector<int> free;
        for (int r = 100; r < 500; ++r)
            if (Field(s, r, 0) == 0) free.push_back(r);
        const int count = (f - 10) / 3 + 1;
        ASSERT_GE(free.size(), size_t(count));
        plat::ArmRandLog(100000);
        s.Animate(f);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        for (int k = 0; k < count; ++k) {
            SCOPED_TRACE(testing::Message() << "record " << k);
            const int64_t radius = (int64_t{w.Next(100)} + 20) * 100;
            const int angle = w.Next(3599), radiusFactor = w.Next((f - 10) / 10 + 10) + 130;
            const int widthFactor = w.Next(10) + 120, heightFactor = w.Next(f) + 130;
            const std::map<int, int64_t> want = {
                {0, 2},
                {1, 96000},
                {2, 43200},
                {3, radius * radiusFactor / 100},
                {4, radius / 2 * widthFactor / 100},
                {5, (radius / 25 + 100) * heightFactor / 100},
                {6, angle},
                {7, radiusFactor},
                {8, widthFactor},
                {9, heightFactor},
            };
            for (const auto& [field, value] : want)
                EXPECT_EQ(Field(s, free[k], field), value) << "field " << field;
        }
        if (f > 10) continue;
        for (int g = 0; g < 2; ++g)
            w.Each({1920, 1080, 800, 10, 71998, 200, 35999, 400, 1000, 8});
        w.ExpectEnd();
    }
}

// Records from the numbers their spawn drew (found in the frame's draws by their bounds, in field order). 266's first
// orb (record 5000), spawned by the first blade's burst on frame 18 and stepped on frame 19, when orbs are drawn
// first: speed 400..1600 slowing to 100 / (110..125), heading -600 - random 0..600, size shrinking to 100 / (130..150)
// less 20. 268's first slash (800, frame 32), stepped at once: length and width 800 + random 0..(f - 30) x 80 + 500,
// the width thinning to 100 / 103, turning by 16 - random 0..32, alpha 400 less 10. 268's first ring (500, group A
// on frame 24): its radius grows by its percent and its offset (10..40), its size by that percent less 3.
TEST_F(Character13SpellTest, RecordsAfterTheirFirstStepFromTheirDraws) {
    system->skipHitStop = 1;
    struct Case {
        const char* what;
        int id, frame, after, record;
        spelltest::Bounds bounds;
        std::map<int, int64_t> (*want)(const std::vector<int>&);
    };
    const Case cases[] = {
        {"266 orb",
         266,
         18,
         1,
         5000,
         {64000, 64000, 1200, 15, 600, 3599, 5000, 4, 20},
         [](const std::vector<int>& d) {
             return std::map<int, int64_t>{{0, 2},
                                           {3, (int64_t{d[2]} + 400) * 100 / (d[3] + 110)},
                                           {4, d[3] + 110},
                                           {5, -600 - d[4]},
                                           {6, d[5] + d[7] + 20},
                                           {7, (int64_t{d[6]} + 100) * 100 / (d[8] + 130) - 20},
                                           {8, d[7] + 20},
                                           {9, d[8] + 130}};
         }},
        {"268 slash",
         268,
         32,
         0,
         800,
         {660, 660, 3599, 32},
         [](const std::vector<int>& d) {
             return std::map<int, int64_t>{{0, 2},
                                           {1, 96000},
                                           {2, 43200},
                                           {3, d[0] + 800},
                                           {4, (int64_t{d[1]} + 800) * 100 / 103},
                                           {5, d[2] + 16 - d[3]},
                                           {6, 16 - d[3]},
                                           {7, 390}};
         }},
        {"268 ring",
         268,
         24,
         0,
         500,
         {320, 3599, 30, 3599, 48, 20, 30, 120},
         [](const std::vector<int>& d) {
             return std::map<int, int64_t>{{0, 2},
                                           {3, (int64_t{d[0]} + 160) * (d[5] + 110) / 100 + 10 + d[6]},
                                           {4, d[1] + d[7]},
                                           {5, (int64_t{d[2]} + 10) * (d[5] + 107) / 100},
                                           {6, d[3] + d[4] - 24},
                                           {7, d[4] - 24},
                                           {8, d[5] + 110},
                                           {9, d[5] + 107},
                                           {10, -10 - d[6]},
                                           {11, d[7]}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = Make(c.id);
        const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, c.frame);
        const std::vector<size_t> starts = spelltest::RunStarts(draws, c.bounds);
        ASSERT_FALSE(starts.empty());
        std::vector<int> d;
        for (size_t k = 0; k < c.bounds.size(); ++k)
            d.push_back(draws[starts.front() + k].result);
        for (int f = c.frame + 1; f <= c.frame + c.after; ++f)
            s.Animate(f);
        for (const auto& [field, value] : c.want(d))
            EXPECT_EQ(Field(s, c.record, field), value) << "field " << field;
    }
}

// 271's records after their first step. Swirls (7800..7999, six a frame from frame 16) keep their place on the
// ellipse, half a turn on for odd records, and lose 16 of the alpha 1600 - 40 x frame they start with; the rising
// lines (100..199, one a frame from frame 1) start under the bottom edge within 200 px of the target's centre and
// climb 20 px a frame, fading by 5.
TEST_F(Character13SpellTest, Spell271SwirlsAndLinesAfterTheirFirstStep) {
    system->skipHitStop = 1;
    struct Case {
        const char* what;
        int frames, record, field;
        int64_t lo, hi; // relative to the target's centre x (x 100) for field 1 of a line
    };
    const Case cases[] = {
        {"swirl age", 16, 7800, 0, 2, 2},
        {"swirl radius", 16, 7800, 3, 12000, 13200},
        {"even swirl place", 16, 7800, 4, -2000, 2000},
        {"odd swirl place", 16, 7801, 4, 16000, 20000},
        {"next frame's even place", 17, 7806, 4, -800, 3200},
        {"next frame's odd place", 17, 7807, 4, 17200, 21200},
        {"swirl speed factor", 16, 7800, 6, 75, 80},
        {"swirl heading", 16, 7803, 7, -9000, -9000},
        {"swirl drawing angle", 16, 7803, 8, 9000, 9000},
        {"swirl x scale", 16, 7802, 9, 540, 1620},
        {"swirl alpha", 16, 7800, 11, 944, 944},
        {"next frame's alpha", 17, 7806, 11, 904, 904},
        {"swirl x factor", 16, 7805, 12, 90, 90},
        {"swirl y factor", 16, 7805, 13, 90, 95},
        {"swirl image", 16, 7804, 14, 30, 30},
        {"line age", 1, 100, 0, 2, 2},
        {"line x", 1, 100, 1, -20000, 20000},
        {"line y", 1, 100, 2, 116800, 116800},
        {"line step", 1, 100, 3, -2000, -2000},
        {"line alpha", 1, 100, 6, 95, 295},
        {"line x factor", 1, 100, 7, 115, 130},
        {"three lines by frame 3", 3, 102, 0, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = MakeThrough(271, c.frames);
        const int64_t base = c.record < 200 && c.field == 1 ? int64_t{s.TargetCenterX()} * 100 : 0;
        const int64_t v = Field(s, c.record, c.field) - base;
        EXPECT_GE(v, c.lo);
        EXPECT_LE(v, c.hi);
    }
}

// ---- The arc streak: a wide image times the length scale leaves the int range before the division

TEST_F(Character13SpellTest, ArcStreakOuterRadiusIsFormedInSixtyFourBits) {
    CSpell s;
    s.Bind(battle, 261, 1, CUTIN_NONE);
    s.images[0] = plat::MakeScreen(2000, 4, true);
    arcstreak::Start start{.x = 100000,
                           .y = 50000,
                           .angle = 0,
                           .angleStep = 0,
                           .pivotDistance = 0,
                           .innerRadius = 320000,
                           .shrink = 70,
                           .lengthScale = 30000,
                           .halfWidth = 0,
                           .alpha = 600,
                           .alphaStep = -40,
                           .glowAlpha = 300,
                           .arrivalRadius = 2500,
                           .pauseMs = 35};
    const SpellInt* r = arcstreak::Spawn(s, 1, 100, start);
    ASSERT_NE(r, nullptr);
    const arcstreak::Corners c = arcstreak::ArcOf(s, r, 0);
    // The arc opens backwards (angle + 180 degrees): inner corner at 320000, outer at 320000 + 200000 x 30.
    EXPECT_NEAR(static_cast<double>(c.x[0]), 100000 - 320000, 2);
    EXPECT_NEAR(static_cast<double>(c.x[1]), 100000 - 6320000, 2);
    EXPECT_NEAR(static_cast<double>(c.y[1]), 50000, 5);
    plat::DeleteImage(s.images[0]);
    s.images[0] = 0;
}

} // namespace
