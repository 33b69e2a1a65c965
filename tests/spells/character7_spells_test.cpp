// Character 7's spells 141 to 150: their numbers by the acting character and its wind (buff 308), the rules they
// run at the cast and the impact (readiness buffs 306 and 307, the wind and gale counters 308 and 309, the raises,
// the pushes of the target's gauge), their timelines, spell 148's mist and feathers, spell 150's feathers, and their
// animations running on, defined, long after the end.
#include "spells/SpellRegistry.h"
#include "tests/battle/RulesFixture.h"
#include "tests/spells/FirstFrameFiles.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellFixture.h"
#include "tests/spells/SpellGroupTest.h"
#include "tests/spells/StandInImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kActor = 0, kTarget = 12, kCharacter = 7;

// Character 7 acts from slot 0 on the enemy in slot 12, over a spell table whose row id has action value 4000 + id,
// range id % 7 and attack share 100.
class Character7SpellTest : public rulestest::RulesTest {
protected:
    Character7SpellTest() : dir_("character7_spells") {}

    void SetUp() override {
        testsupport::WriteBytes("Content/txt1/JP/Spell.tsv", spelltest::FullTableBytes());
        RulesTest::SetUp();
        system->skipHitStop = 1;
        plat::SetNoRaster(true);
        NameThings({2413, 2414, 2424, 2427}, {});
        Member(kActor, kCharacter);
        Enemy(kTarget);
        Act(kActor, kCharacter, kTarget);
    }
    void TearDown() override {
        battle->currentSpell.reset();
        plat::SetNoRaster(false);
    }

    void Act(int slot, int unitId, int target) {
        battle->actorSlot = slot;
        battle->actorUnitId = unitId;
        battle->targetSlot = target;
    }
    // Character 7 knows exactly these skills, and no popup is showing.
    void Teach(const std::vector<int>& skills) {
        Unlearn(kCharacter);
        for (int skill : skills)
            party->characters[kCharacter]->AddLearnedSkill(skill);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
    CSpell& Make(int spellId) {
        battle->CreateSpell(spellId, 1, battle);
        return *battle->currentSpell;
    }
    static int Field(const CSpell& s, int record, int field) {
        return s.particles.Peek(record * SPELL_PARTICLE_INTS + field);
    }
    static int Live(const CSpell& s, int first, int end) {
        int n = 0;
        for (int i = first; i < end; ++i)
            n += Field(s, i, 0) > 0 ? 1 : 0;
        return n;
    }

    testsupport::ScopedWorkDir dir_;
};

struct Raise {
    int buffId, amount, chance;
};

// ---- Constructors

TEST_F(Character7SpellTest, ConstructorsTakeTheRowThenSkillsAndWind) {
    enum Setting { InBattle, Preview, EnemyActor };
    struct Case {
        const char* what;
        int id;
        Setting setting;
        std::vector<int> skills;
        int wind; // buff 308 of the unit in the actor's slot
        int actionValue, attackShare, range;
        std::vector<Raise> raises; // entries 44 and 46
    };
    const Case cases[] = {
        {"144 three points", 144, InBattle, {2411}, 3, 4144 + 600, 115, 144 % 7, {}},
        {"145 three points", 145, InBattle, {2411}, 3, 4145 + 600, 115, 145 % 7, {}},
        {"145 five points", 145, InBattle, {2411}, 5, 4145 + 1000, 125, 145 % 7, {}},
        {"144 no wind", 144, InBattle, {2411}, 0, 4144, 100, 144 % 7, {}},
        {"144 no skill", 144, InBattle, {2407, 2408}, 3, 4144, 100, 144 % 7, {}},
        {"144 enemy actor", 144, EnemyActor, {2411}, 3, 4144, 100, 144 % 7, {}},
        // The preview names the character but reads the actor slot: here empty, so no wind.
        {"144 preview", 144, Preview, {2411}, 3, 4144, 100, 144 % 7, {}},
        {"146 whole side", 146, InBattle, {2413}, 0, 4146, 100, 30, {}},
        {"146 whole side in preview", 146, Preview, {2413}, 0, 4146, 100, 30, {}},
        {"146 row range", 146, InBattle, {2411, 2414}, 3, 4146, 100, 146 % 7, {}},
        {"147", 147, InBattle, {2411, 2415}, 3, 4147, 100, 147 % 7, {}},
        {"148", 148, InBattle, {2424}, 3, 4148, 100, 148 % 7, {}},
        {"149 speed only", 149, InBattle, {}, 0, 4149, 100, 149 % 7, {{44, 48, 10000}}},
        {"149 with evasion", 149, InBattle, {2425}, 0, 4149, 100, 149 % 7, {{44, 48, 10000}, {46, 12, 10000}}},
        {"149 enemy actor", 149, EnemyActor, {2425}, 0, 4149, 100, 149 % 7, {{44, 48, 10000}}},
        {"149 preview reads the empty slot", 149, Preview, {2425}, 0, 4149, 100, 149 % 7, {{44, 48, 10000}}},
        {"150", 150, InBattle, {2425}, 0, 4150, 100, 150 % 7, {}},
        {"141", 141, InBattle, {2411, 2404}, 3, 4141, 100, 141 % 7, {}},
        {"142", 142, InBattle, {2405}, 3, 4142, 100, 142 % 7, {}},
        {"143", 143, InBattle, {2406}, 3, 4143, 100, 143 % 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        battle->units[kActor].reset();
        battle->units[kTarget].reset();
        if (c.setting == InBattle) {
            Member(kActor, kCharacter);
            Act(kActor, kCharacter, kTarget);
        } else if (c.setting == EnemyActor) {
            Enemy(kTarget);
            Act(kTarget, 101, kActor);
        } else {
            Act(kActor, kCharacter, 0);
        }
        if (battle->units[battle->actorSlot]) SetBuff(battle->actorSlot, 308, c.wind);
        const CSpell& s = Make(c.id);
        EXPECT_EQ(SpellClassOf(c.id), c.id);
        EXPECT_EQ(s.spellId, c.id);
        EXPECT_EQ(s.cutInLevel, CUTIN_SHORT);
        EXPECT_EQ(s.actionValue, c.actionValue);
        EXPECT_EQ(s.power[0], c.attackShare);
        EXPECT_EQ(s.range, c.range);
        for (int buffId = 40; buffId <= 46; ++buffId) {
            Raise want{buffId, 0, 0};
            for (const Raise& r : c.raises)
                if (r.buffId == buffId) want = r;
            EXPECT_EQ(s.effects[buffId].amount, want.amount) << "effect " << buffId;
            EXPECT_EQ(s.effects[buffId].turns, 0) << "effect " << buffId;
            EXPECT_EQ(s.effects[buffId].chance, want.chance) << "effect " << buffId;
        }
        for (int slot = 0; slot < SPELL_IMAGE_COUNT; ++slot)
            ASSERT_EQ(s.images[slot], 0) << "a constructor loads nothing";
    }
}

// ---- Cast and impact rules

TEST_F(Character7SpellTest, ImpactsSetSpendAndGatherTheCounters) {
    struct Buffs {
        int ready142, ready143, wind, gale, speed, evasion;
    };
    struct Case {
        const char* what;
        int id;
        std::vector<int> skills;
        Buffs before, after;
        int gaugeRaise;
        std::vector<Raise> raises; // entries 40 to 43 after the impact
        std::vector<std::u16string> popups;
    };
    const Buffs none{0, 0, 0, 0, 0, 0};
    const std::vector<Raise> four = {{40, 12, 10000}, {41, 12, 10000}, {42, 12, 10000}, {43, 12, 10000}};
    const Case cases[] = {
        {"141 readies 142", 141, {142}, none, {2, 0, 0, 0, 0, 0}, 0, {}, {}},
        {"141 with 2404", 141, {142, 2404}, none, {4, 0, 0, 0, 0, 0}, 0, {}, {}},
        {"141 again sets, not adds", 141, {142, 2404}, {4, 0, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0}, 0, {}, {}},
        {"141 without spell 142", 141, {2404}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, 0, {}, {}},
        {"142 readies 143", 142, {143}, none, {0, 2, 0, 0, 0, 0}, 0, {}, {}},
        {"142 with 2405", 142, {143, 2405}, {3, 0, 0, 0, 0, 0}, {3, 4, 0, 0, 0, 0}, 0, {}, {}},
        {"143 does nothing", 143, {142, 143, 2404, 2405}, {1, 1, 1, 1, 0, 0}, {1, 1, 1, 1, 0, 0}, 0, {}, {}},
        {"144 all skills", 144, {2407, 2408, 2411}, {0, 0, 2, 0, 5, 95}, {0, 0, 3, 0, 15, 100}, 0, {}, {}},
        {"144 wind capped", 144, {2411}, {0, 0, 5, 0, 0, 0}, {0, 0, 5, 0, 0, 0}, 0, {}, {}},
        {"144 no skills", 144, {2409, 2410}, none, none, 0, {}, {}},
        {"145 all skills", 145, {2409, 2410, 2411}, none, {0, 0, 1, 0, 16, 16}, 0, {}, {}},
        {"145 not 144's skills", 145, {2407, 2408}, none, none, 0, {}, {}},
        {"146 spends and halves", 146, {}, {0, 0, 2, 3, 75, -9}, {0, 0, 1, 2, 37, -4}, 0, {}, {}},
        {"146 floors at 0", 146, {}, {0, 0, 0, 0, 1, 0}, none, 0, {}, {}},
        {"147 plain", 147, {}, none, none, 3000, {}, {}},
        {"147 with 2415", 147, {2415}, none, none, 3600, {}, {}},
        {"148 spends two", 148, {}, {0, 0, 0, 5, 0, 0}, {0, 0, 0, 3, 0, 0}, 10000, {}, {}},
        {"148 never below 0", 148, {}, {0, 0, 0, 1, 0, 0}, none, 10000, {}, {}},
        {"149 three points", 149, {2427}, {0, 0, 0, 3, 0, 0}, {0, 0, 0, 3, 0, 0}, 0, {}, {}},
        {"149 four points", 149, {2427}, {0, 0, 0, 4, 0, 0}, {0, 0, 0, 4, 0, 0}, 0, four, {u"S2427L99"}},
        {"149 gains after the test", 149, {2427, 2426}, {0, 0, 0, 3, 0, 0}, {0, 0, 0, 4, 0, 0}, 0, {}, {}},
        {"149 gain only", 149, {2426}, none, {0, 0, 0, 1, 0, 0}, 0, {}, {}},
        {"149 gain capped", 149, {2426, 2427}, {0, 0, 0, 5, 0, 0}, {0, 0, 0, 5, 0, 0}, 0, four, {u"S2427L99"}},
        {"150 spends all", 150, {}, {1, 1, 1, 7, 0, 0}, {1, 1, 1, 0, 0, 0}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        Member(kActor, kCharacter);
        Enemy(kTarget);
        const int buffIds[] = {306, 307, 308, 309, 44, 46};
        const int before[] = {c.before.ready142, c.before.ready143, c.before.wind,
                              c.before.gale,     c.before.speed,    c.before.evasion};
        const int after[] = {c.after.ready142, c.after.ready143, c.after.wind,
                             c.after.gale,     c.after.speed,    c.after.evasion};
        for (int i = 0; i < 6; ++i)
            SetBuff(kActor, buffIds[i], before[i], 3);
        battle->gauges[kTarget] = 9500;
        battle->gauges[kActor] = 100;
        CSpell& s = Make(c.id);
        s.OnCast();
        s.OnImpact();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Buff(kActor, buffIds[i]).value, after[i]) << "buff " << buffIds[i];
        EXPECT_EQ(battle->gauges[kTarget], 9500 + c.gaugeRaise);
        EXPECT_EQ(battle->gauges[kActor], 100);
        for (int buffId = 40; buffId <= 43; ++buffId) {
            Raise want{buffId, 0, 0};
            for (const Raise& r : c.raises)
                if (r.buffId == buffId) want = r;
            EXPECT_EQ(s.effects[buffId].amount, want.amount) << "effect " << buffId;
            EXPECT_EQ(s.effects[buffId].chance, want.chance) << "effect " << buffId;
        }
        EXPECT_EQ(Popups(), c.popups);
    }
}

TEST_F(Character7SpellTest, EnemiesAndEmptySlotsGainNothing) {
    // An enemy casting the chain gains no readiness; a push into an empty slot changes no gauge.
    Enemy(13);
    Act(13, 101, kActor);
    for (int id : {141, 142}) {
        CSpell& s = Make(id);
        s.OnImpact();
        EXPECT_EQ(battle->units[13]->buffs[306].value + battle->units[13]->buffs[307].value, 0);
    }
    Teach({2415});
    Act(kActor, kCharacter, 14);
    for (int id : {147, 148}) {
        battle->gauges[14] = 0;
        Make(id).OnImpact();
        EXPECT_EQ(battle->gauges[14], 0) << id;
    }
}

TEST_F(Character7SpellTest, Spell148KeepsTheGaleByChanceWithItsSkill) {
    struct Case {
        const char* what;
        bool skill;
        bool low; // the keep roll below 60
        int galeAfter;
        std::vector<std::u16string> popups;
        int roll = -1; // the keep roll itself (-1: any on its side of 60)
    };
    const Case cases[] = {
        {"no skill, a high roll still spends", false, false, 2, {}},
        {"no skill, a roll of 99 still spends", false, false, 2, {}, 99},
        {"skill, roll below 60 spends", true, true, 2, {}},
        {"skill, a roll of 59 spends", true, true, 2, {}, 59},
        {"skill, roll of 60 or more keeps", true, false, 4, {u"S2424 L99"}},
        {"skill, a roll of 60 keeps", true, false, 4, {u"S2424 L99"}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skill ? std::vector<int>{2424} : std::vector<int>{});
        SetBuff(kActor, 309, 4);
        battle->gauges[kTarget] = 0;
        CSpell& s = Make(148);
        SeedWhere({99}, [&](const std::vector<int>& d) {
            return c.roll >= 0 ? d[0] == c.roll : c.low ? d[0] < 60 : d[0] >= 60;
        });
        s.OnImpact();
        EXPECT_EQ(Buff(kActor, 309).value, c.galeAfter);
        EXPECT_EQ(battle->gauges[kTarget], 10000);
        EXPECT_EQ(Popups(), c.popups);
    }
}

TEST_F(Character7SpellTest, Spell146BoostsItsAttackAtTheCast) {
    struct Case {
        const char* what;
        std::vector<int> skills;
        int turnCount, gale, speed, evasion;
        int attackShare;
        std::vector<std::u16string> popups;
    };
    const Case cases[] = {
        {"every eighth turn", {2413}, 16, 0, 0, 0, 130, {u"S2413L99"}},
        {"turn plus gale", {2413}, 13, 3, 0, 0, 130, {u"S2413L99"}},
        {"off the eighth turn", {2413}, 13, 1, 0, 0, 100, {}},
        {"turn 0 counts", {2413}, 0, 5, 0, 0, 130, {u"S2413L99"}},
        {"negative sum divides evenly", {2413}, 3, -11, 0, 0, 130, {u"S2413L99"}},
        {"both raises high, one popup", {2414}, 1, 0, 66, 66, 169, {u"S2414L99"}},
        {"one raise high", {2414}, 1, 0, 65, 100, 130, {u"S2414L99"}},
        {"no raise high", {2414}, 1, 0, 65, 65, 100, {}},
        {"all three boosts", {2413, 2414}, 8, 0, 70, 80, 219, {u"S2413L99", u"S2414L99"}},
        {"no skills", {}, 16, 0, 100, 100, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        battle->units[kActor]->turnCount = c.turnCount;
        SetBuff(kActor, 309, c.gale);
        SetBuff(kActor, 44, c.speed);
        SetBuff(kActor, 46, c.evasion);
        CSpell& s = Make(146);
        s.OnCast();
        EXPECT_EQ(s.power[0], c.attackShare);
        EXPECT_EQ(Popups(), c.popups);
        EXPECT_EQ(Buff(kActor, 309).value, c.gale) << "the cast spends nothing";
    }
}

// ---- Timelines

TEST_F(Character7SpellTest, TimelinesHitEndAndRunOnDefined) {
    struct Case {
        int id, hit, end;
        int shakeFrame, shake; // the request written on that frame (-7: not written)
        int lastFrame;         // well past the frame where every growing value has reached its bound
    };
    // The comets and the crossing blades are never freed and keep their pools full, so they run on for fewer frames.
    const Case cases[] = {
        {141, 20, 56, 20, 30, 1200}, {142, 22, 60, 25, 60, 1200}, {143, 22, 60, 25, 72, 1200},
        {144, 32, 64, 45, 15, 1200}, {145, 50, 82, 45, -7, 1200}, {146, 56, 94, 40, 14, 3000},
        {147, 12, 50, 28, 4, 3000},  {148, 12, 50, 60, 0, 3000},  {149, 20, 58, 16, 48, 3000},
        {150, 24, 72, 23, 8, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id);
        Teach({142, 143, 2404, 2405, 2407, 2408, 2409, 2410, 2411, 2413, 2414, 2415, 2424, 2425, 2426, 2427});
        CSpell& s = Make(c.id);
        for (int f = 1; f <= c.lastFrame; ++f) {
            system->shakeRequest = -7;
            const int result = s.Animate(f);
            const int want = f >= c.end ? ANIMATE_DONE : (f >= c.hit ? ANIMATE_IMPACT : ANIMATE_RUNNING);
            ASSERT_EQ(result, want) << "frame " << f;
            if (f == c.shakeFrame) {
                EXPECT_EQ(system->shakeRequest, c.shake);
            }
        }
        EXPECT_EQ(s.hitFrame, c.hit);
        EXPECT_EQ(s.endFrame, c.end);
    }
}

// The slashing comets by frame: the wind sounds on frame 1 (143's own first), the impact sounds on frame 20 (143 one
// more) and the short hit every 4 frames from 20 to 36; the shake rising as f / 2 to frame 19, held at 60 (143: 72)
// on 20 to 29, then falling by 2 a frame from 40 on 30 to 49; 67 ms stops on 24 to 27.
TEST_F(Character7SpellTest, SlashingCometsSoundShakeAndStopByFrame) {
    const std::string tone =
        testsupport::ReadBytes(std::string(MIREHOLD_SOURCE_DIR) + "/tests/fixtures/audio/tone.mp3");
    for (const char* name :
         {"wind004.mp3", "hit001_1.mp3", "bash006.mp3", "impact005.mp3", "wind004_1.mp3", "wind010.mp3", "00026_1.ogg"})
        testsupport::WriteBytes(std::string("Content/se1/Spell/") + name, tone);
    system->skipHitStop = 0;
    struct Case {
        int id;
        std::map<int, std::vector<int>> sounds;
        int held; // the shake of frames 20 to 29
    };
    const Case cases[] = {
        {142, {{1, {0, 4}}, {20, {1, 2, 3}}, {24, {1}}, {28, {1}}, {32, {1}}, {36, {1}}}, 60},
        {143, {{1, {0, 4, 5}}, {20, {1, 2, 3, 6}}, {24, {1}}, {28, {1}}, {32, {1}}, {36, {1}}}, 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        std::map<int, int> shakes, wantShakes;
        system->shakeRequest = 0;
        const spelltest::FrameLog log = spelltest::RunFrames(s, 22, 60, 70, [&](int f) {
            if (system->shakeRequest != 0) shakes[f] = system->shakeRequest;
            system->shakeRequest = 0;
        });
        EXPECT_EQ(log.sounds, c.sounds);
        for (int f = 1; f <= 70; ++f) {
            const int shake = f <= 19 ? f / 2 : f <= 29 ? c.held : f <= 49 ? (50 - f) * 2 : 0;
            if (shake != 0) wantShakes[f] = shake;
        }
        EXPECT_EQ(shakes, wantShakes);
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (int f = 24; f <= 27; ++f)
            stops[f] = {1, 67};
        EXPECT_EQ(log.waits, stops);
    }
}

// Spells 144 and 149 by frame: the sounds that start, the shake each frame writes (-7: left alone) and the hit stops.
// 144 rises to a shake of 9 by frame 19, holds 50 on 20 to 39 and eases from 20 to 1 on 40 to 59, with 18 ms stops on
// 21 to 24 and 67 ms on 37 to 39; 149 shakes from 48 down by 6 a frame on 16 to 23, writes 0 on every other frame and
// never stops.
TEST_F(Character7SpellTest, Spells144And149SoundShakeAndStopByFrame) {
    const std::string tone =
        testsupport::ReadBytes(std::string(MIREHOLD_SOURCE_DIR) + "/tests/fixtures/audio/tone.mp3");
    for (const char* name : {"wind002.ogg", "wind004.mp3", "bash004.mp3", "wind010.mp3", "buff004.ogg"})
        testsupport::WriteBytes(std::string("Content/se1/Spell/") + name, tone);
    system->skipHitStop = 0;
    struct Case {
        int id, hit, end;
        std::map<int, std::vector<int>> sounds;
        int (*shake)(int f);
        std::map<int, std::pair<int64_t, int64_t>> stops;
    };
    const Case cases[] = {
        {144,
         32,
         64,
         {{1, {0, 3}}, {10, {2}}, {15, {2}}, {20, {1, 2}}, {25, {2}}, {30, {2}}},
         [](int f) {
             return f <= 19 ? f / 2 : f <= 39 ? 50 : f <= 59 ? 60 - f : -7;
         },
         {{21, {1, 18}}, {22, {1, 18}}, {23, {1, 18}}, {24, {1, 18}}, {37, {1, 67}}, {38, {1, 67}}, {39, {1, 67}}}},
        {149, 20, 58, {{1, {0}}}, [](int f) { return f >= 16 && f <= 23 ? 6 * (24 - f) : 0; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        std::map<int, int> shakes, wantShakes;
        system->shakeRequest = -7;
        const spelltest::FrameLog log = spelltest::RunFrames(s, c.hit, c.end, 70, [&](int f) {
            shakes[f] = system->shakeRequest;
            wantShakes[f] = c.shake(f);
            system->shakeRequest = -7;
        });
        EXPECT_EQ(log.sounds, c.sounds);
        EXPECT_EQ(shakes, wantShakes);
        EXPECT_EQ(log.waits, c.stops);
    }
}

// What the slashing comet sheds on frame 1, in draw order: 20 sparkles about it (within 200 px, up to its speed, 12
// degrees either side of its heading) and 3 feathers (143: 6) in its own pools, then one sparkle off each feather;
// each seen after the glow update that moves it once. The feathers start at 900 and fade by 30 to 40 a frame.
TEST_F(Character7SpellTest, SlashingCometShedsSparklesAndFeathersByTheirNumbers) {
    struct Case {
        int id, feathers, featherFirst, sparkFirst;
    };
    const Case cases[] = {{142, 3, 4500, 7000}, {143, 6, 2500, 5000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        spelltest::RandDrawsOn(s, 1);
        spelltest::RandWalk w;
        const int64_t cx = -64000, cy = (int64_t{s.TargetCenterY()} - 160) * 100, speed = 360, heading = 3000;
        struct Glow {
            int64_t x, y, speed, speedDivisor, direction, directionStep, rotation, rotationStep, scale, scaleDivisor,
                alpha, alphaStep, image;
        };
        const auto expectMoved = [&](int record, const Glow& g) {
            SCOPED_TRACE(testing::Message() << "record " << record);
            const double d = static_cast<double>(g.direction) * 0.0001745329;
            const std::vector<int64_t> want = {2,
                                               g.x + static_cast<int64_t>(static_cast<double>(g.speed) * std::cos(d)),
                                               g.y + static_cast<int64_t>(static_cast<double>(g.speed) * std::sin(d)),
                                               g.speed * 100 / g.speedDivisor,
                                               g.speedDivisor,
                                               g.direction + g.directionStep,
                                               g.rotation + g.rotationStep,
                                               g.scale * 100 / g.scaleDivisor - 2,
                                               g.rotationStep,
                                               g.scaleDivisor,
                                               g.directionStep,
                                               g.alpha + g.alphaStep,
                                               g.alphaStep,
                                               g.image};
            for (int field = 0; field < static_cast<int>(want.size()); ++field)
                EXPECT_EQ(Field(s, record, field), want[static_cast<size_t>(field)]) << "field " << field;
        };
        for (int i = 0; i < 20; ++i) {
            Glow g{};
            g.x = cx + 20000 - w.Next(40000);
            g.y = cy + 20000 - w.Next(40000);
            g.speed = w.Next(speed);
            g.speedDivisor = w.Next(16) + 104;
            g.direction = heading + 1200 - w.Next(2400);
            g.directionStep = 120 - w.Next(240);
            g.rotation = w.Next(35999);
            g.rotationStep = w.Next(400) + 100;
            g.scale = w.Next(5000) + 100;
            g.scaleDivisor = w.Next(10) + 110;
            g.alpha = 255;
            expectMoved(c.sparkFirst + i, g);
        }
        std::vector<Glow> feathers;
        for (int i = 0; i < c.feathers; ++i) {
            Glow g{};
            g.x = cx + 12000 - w.Next(24000);
            g.y = cy + 24000 - w.Next(48000);
            g.speed = w.Next(speed);
            g.speedDivisor = w.Next(10) + 105;
            g.direction = heading + 1200 - w.Next(2400) - 600;
            g.directionStep = 120 - w.Next(240);
            g.rotation = w.Next(35999);
            g.rotationStep = w.Next(1200) + 100;
            g.scale = w.Next(2000) + 100;
            g.scaleDivisor = w.Next(5) + 100;
            g.alpha = 900;
            g.alphaStep = -(w.Next(10) + 30);
            g.image = 40;
            expectMoved(c.featherFirst + i, g);
            feathers.push_back(g);
        }
        for (int i = 0; i < c.feathers; ++i) {
            const Glow& f = feathers[static_cast<size_t>(i)];
            Glow g{};
            g.x = f.x + 1000 - w.Next(2000);
            g.y = f.y + 1000 - w.Next(2000);
            g.speed = w.Next(static_cast<int>(f.speed));
            g.speedDivisor = w.Next(10) + 105;
            g.direction = f.direction + 1200 - w.Next(2400);
            g.directionStep = 120 - w.Next(240);
            g.rotation = w.Next(35999);
            g.rotationStep = w.Next(400) + 100;
            g.scale = w.Next(1000) + 100;
            g.scaleDivisor = w.Next(10) + 115;
            g.alpha = 255;
            expectMoved(c.sparkFirst + 20 + i, g);
        }
        w.ExpectEnd();
    }
}

// The slashing comets' first slash mark, made on frame 20 near the comet (within 120 px across and 60 up or down,
// turned up to 75 degrees, its reach 360 px; 143's larger, with the flourish), and the cut line it fires on its first
// frame from twice its reach behind it, seen after its first update with its two afterimages and its 14 sparkles. On
// the mark's fourth frame 143's flourish brings 30 smoke puffs, a burst of 15 groups of 9 sparks and 6 of 4 debris
// with its ring, and 16 and 12 sparkles all about; 142's marks bring none.
TEST_F(Character7SpellTest, SlashMarksFireCutLinesAndFlourishByTheirNumbers) {
    struct Case {
        int id, size, large, sparkFirst, smokeFirst, burstFirst;
    };
    const Case cases[] = {{142, 500, 0, 7000, 3500, 5000}, {143, 1200, 1, 5000, 1500, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        for (int f = 1; f < 20; ++f)
            s.Animate(f);
        const int64_t cx = Field(s, 0, 1), cy = Field(s, 0, 2);
        const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 20, 20);
        ASSERT_GE(log.size(), 3u + 140u);
        const spelltest::Bounds markBounds = {24000, 12000, 15000};
        for (size_t i = 0; i < markBounds.size(); ++i)
            ASSERT_EQ(log[i].bound, markBounds[i]) << "the mark's draws open the frame";
        const int64_t mx = cx + 12000 - log[0].result, my = cy + 6000 - log[1].result, angle = 7500 - log[2].result;
        const std::vector<int64_t> mark = {2, mx, my, angle, 36000, c.size, 20, c.large};
        for (int field = 0; field < static_cast<int>(mark.size()); ++field)
            EXPECT_EQ(Field(s, 100, field), mark[static_cast<size_t>(field)]) << "mark field " << field;
        const double back = static_cast<double>(angle + 18000) * 0.0001745329, on = angle * 0.0001745329;
        const int64_t lx =
            mx + static_cast<int64_t>(72000 * std::cos(back)) + static_cast<int64_t>(36000 * std::cos(on));
        const int64_t ly =
            my + static_cast<int64_t>(72000 * std::sin(back)) + static_cast<int64_t>(36000 * std::sin(on));
        const int64_t width = c.size * 97 / 100, height = c.size / 2 * 90 / 100;
        const std::vector<int64_t> line = {2, lx, ly, 28800, 79, angle, 100, width, height, 94, 89, 36};
        for (int field = 0; field < static_cast<int>(line.size()); ++field)
            EXPECT_EQ(Field(s, 200, field), line[static_cast<size_t>(field)]) << "cut line field " << field;
        EXPECT_EQ(Field(s, 200, 18), 20) << "the cut line keeps the mark's image base";
        for (int r : {300, 301}) {
            const std::vector<int64_t> after = {2, lx, ly, 0, width, height, 0, 0, 0, angle, 270};
            for (int field = 0; field < static_cast<int>(after.size()); ++field)
                EXPECT_EQ(Field(s, r, field), after[static_cast<size_t>(field)])
                    << "afterimage " << r << " field " << field;
            EXPECT_EQ(Field(s, r, 18), 20);
        }
        // The cut line's sparkles are the frame's last 14 spawns and its last 140 draws.
        std::vector<int> fresh;
        for (int r = c.sparkFirst; r < 10000; ++r)
            if (Field(s, r, 0) == 2) fresh.push_back(r);
        ASSERT_GE(fresh.size(), 14u);
        const plat::RandDraw* d = &log[log.size() - 140];
        for (int k = 0; k < 14; ++k, d += 10) {
            SCOPED_TRACE(testing::Message() << "sparkle " << k);
            const bool large = k >= 10;
            const spelltest::Bounds bounds = {large ? 9600 : 4800,
                                              large ? 9600 : 4800,
                                              large ? 25600 : 6400,
                                              15,
                                              200,
                                              200,
                                              35999,
                                              400,
                                              large ? 7200 : 640,
                                              10};
            for (size_t i = 0; i < bounds.size(); ++i)
                ASSERT_EQ(d[i].bound, bounds[i]) << "draw " << i;
            const int64_t spread = large ? 4800 : 2400;
            const int64_t x = lx + spread - d[0].result, y = ly + spread - d[1].result, speed = d[2].result + 100;
            const int64_t divisor = d[3].result + 110, direction = angle + 100 - d[4].result, turn = 100 - d[5].result;
            const int64_t rotation = d[6].result, rotationStep = d[7].result + 100;
            const int64_t scale = d[8].result + (large ? 2400 : 160), scaleDivisor = d[9].result + 106;
            const double h = static_cast<double>(direction) * 0.0001745329;
            const std::vector<int64_t> want = {2,
                                               x + static_cast<int64_t>(static_cast<double>(speed) * std::cos(h)),
                                               y + static_cast<int64_t>(static_cast<double>(speed) * std::sin(h)),
                                               speed * 100 / divisor,
                                               divisor,
                                               direction + turn,
                                               rotation + rotationStep,
                                               scale * 100 / scaleDivisor - 2,
                                               rotationStep,
                                               scaleDivisor,
                                               turn,
                                               255,
                                               0,
                                               0};
            const int r = fresh[fresh.size() - 14 + static_cast<size_t>(k)];
            for (int field = 0; field < static_cast<int>(want.size()); ++field)
                EXPECT_EQ(Field(s, r, field), want[static_cast<size_t>(field)]) << "record " << r << " field " << field;
        }
        // The mark's fourth frame.
        for (int f = 21; f < 23; ++f)
            s.Animate(f);
        const std::vector<plat::RandDraw> fourth = spelltest::RandDrawsOn(s, 23, 23);
        const int64_t size = c.size;
        const int flourish = c.large;
        EXPECT_EQ(spelltest::RunsOf(fourth, {10 * static_cast<int>(size / 60 + 30),
                                             20 * static_cast<int>(size / 60 + 30), 120, 100, 5}),
                  30 * flourish);
        EXPECT_EQ(spelltest::RunsOf(fourth, {4000, 4000, static_cast<int>(size), 15, 35999, 200, 35999, 400,
                                             static_cast<int>(size / 3), 10}),
                  16 * flourish);
        EXPECT_EQ(spelltest::RunsOf(fourth, {4000, 4000, static_cast<int>(size * 4), 15, 35999, 200, 35999, 400,
                                             static_cast<int>(size * 2), 10}),
                  12 * flourish);
        EXPECT_EQ(Live(s, c.smokeFirst, c.smokeFirst + 1000), 30 * flourish);
        EXPECT_EQ(Live(s, c.burstFirst, c.burstFirst + 2000), (1 + 15 * 9 + 6 * 4) * flourish);
        for (int r = c.smokeFirst; r < c.smokeFirst + 1000; ++r) {
            if (Field(s, r, 0) == 0) continue;
            SCOPED_TRACE(testing::Message() << "smoke " << r);
            EXPECT_EQ((std::vector<int>{Field(s, r, 1), Field(s, r, 2), Field(s, r, 4), Field(s, r, 6), Field(s, r, 9),
                                        Field(s, r, 10), Field(s, r, 19)}),
                      (std::vector<int>{Field(s, 100, 1), Field(s, 100, 2), 108, 85, -28, 6, 0}));
        }
        // The first mark's layers on its frames 1 to 8, upright at its point: its glow (slot 21) at 1/5000 and
        // 1/10000 of its size, additive 50 a frame of age, and 143's ring (slot 20) shrinking from 4.8, additive 30
        // a frame; from age 6 its large glow (22) at 1/1600 and its glow at 1/4000, fading from 300 by 15 a frame.
        CSpell& t = Make(c.id);
        t.Animate(1);
        spelltest::StandInEverySlot(t);
        for (int f = 2; f < 20; ++f)
            t.Animate(f);
        plat::EnableDrawLog(true);
        for (int f = 20; f <= 27; ++f) {
            SCOPED_TRACE(testing::Message() << "frame " << f);
            plat::ClearDrawLog();
            t.Animate(f);
            const int x = Field(t, 100, 1) / 100, y = Field(t, 100, 2) / 100;
            const int64_t age = f - 19;
            struct Layer {
                int slot, param;
                double scale;
            };
            const auto clamp = spelltest::ClampedParam;
            std::vector<Layer> want;
            if (age <= 5) {
                want = {{21, clamp(50 * age), size / 5000.0}, {21, clamp(50 * age), size / 10000.0}};
                if (c.large) want.push_back({20, clamp(30 * age), 6.0 - 1.2 * static_cast<double>(age)});
            } else {
                want = {{22, clamp(300 - 15 * (age - 6)), size / 1600.0},
                        {21, clamp(300 - 15 * (age - 6)), size / 4000.0}};
            }
            std::vector<plat::DrawLogEntry> seen;
            for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
                const int slot = spelltest::SlotOf(t, e.image);
                if (slot >= 20 && slot <= 22 && e.op == "DrawRotaGraph" && e.ints.size() >= 2 && e.ints[0] == x &&
                    e.ints[1] == y)
                    seen.push_back(e);
            }
            ASSERT_EQ(seen.size(), want.size());
            for (size_t k = 0; k < want.size(); ++k) {
                EXPECT_EQ(spelltest::SlotOf(t, seen[k].image), want[k].slot) << "layer " << k;
                EXPECT_EQ(std::pair(seen[k].blendMode, seen[k].blendParam),
                          std::pair(int{plat::kBlendAdd}, want[k].param))
                    << "layer " << k;
                EXPECT_NEAR(seen[k].reals[0], want[k].scale, 1e-9) << "layer " << k;
                EXPECT_EQ(seen[k].reals[1], 0.0) << "layer " << k;
            }
        }
        plat::EnableDrawLog(false);
    }
}

// The crossing blades share one file table: 145 loads the hanging streaks' image into slot 50, 144 draws no streak
// and leaves it empty.
TEST_F(Character7SpellTest, CrossingBladesLoadTheirOwnImages) {
    struct Case {
        int id;
        std::vector<int> slots;
    };
    const Case cases[] = {{144, {0, 1, 2, 10, 11, 30, 31, 40, 41}}, {145, {0, 1, 2, 10, 11, 30, 31, 40, 41, 50}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        s.Animate(1);
        std::vector<int> loaded;
        for (int slot = 0; slot < SPELL_IMAGE_COUNT; ++slot)
            if (s.images[slot] != 0) loaded.push_back(slot);
        EXPECT_EQ(loaded, c.slots);
    }
}

// The files 144 and 149 load on frame 1, images then sounds, each in the order of its list (no file is there, so each
// load reports its path and slot).
TEST_F(Character7SpellTest, Spells144And149LoadTheirFilesIntoTheirSlots) {
    struct Case {
        int id;
        std::vector<spelltest::ImageFile> images;
        std::vector<std::pair<int, std::string>> sounds;
    };
    const Case cases[] = {
        {144,
         {{0, "Blur01_CY"},
          {1, "Spark01_YE"},
          {2, "Spark02_WH"},
          {10, "Ball02_PU"},
          {11, "Blur01_BL"},
          {30, "CLine02_BL"},
          {31, "CLine02_YE"},
          {40, "Blur01_CY"},
          {41, "Feather01_YE"}},
         {{0, "wind002.ogg"}, {1, "wind004.mp3"}, {2, "bash004.mp3"}, {3, "wind010.mp3"}}},
        {149,
         {{1, "Blur01_CY"},
          {2, "Line01_CY"},
          {10, "Blur01_CY"},
          {11, "Spark01_YE"},
          {12, "Spark02_WH"},
          {30, "CLine01_CY"},
          {31, "IconAgl01_WH"},
          {32, "MagicCircle03_YE"},
          {33, "Ball02_YE"}},
         {{0, "buff004.ogg"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<std::string> want = spelltest::ImageLines(c.images);
        for (const auto& [slot, name] : c.sounds)
            want.push_back("sounds[" + std::to_string(slot) + "] = Content/se1/Spell/" + name);
        EXPECT_EQ(spelltest::FilesOfFrame1(Make(c.id)), want);
    }
}

// ---- What the animations keep in their records

TEST_F(Character7SpellTest, FliersStartWhereTheirSpellsSay) {
    // The comet starts 640 px left of the screen, 160 px above the target's centre, and takes its first step of
    // 360 at 30 degrees down on frame 1.
    {
        CSpell& s = Make(141);
        s.Animate(1);
        const double heading = 3000 * 0.0001745329;
        EXPECT_EQ(Field(s, 0, 1), -64000 + static_cast<int>(360 * std::cos(heading)));
        EXPECT_EQ(Field(s, 0, 2), (s.TargetCenterY() - 160) * 100 + static_cast<int>(360 * std::sin(heading)));
        EXPECT_EQ(Field(s, 0, 3), 432) << "speed x 1.2";
        EXPECT_EQ(Field(s, 0, 6), -44) << "turn x 1.1";
        EXPECT_EQ(Live(s, 1000, 1200), 0);
        for (int f = 2; f <= 19; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 1000, 1200), 0) << "no wave ring before frame 20";
        s.Animate(20);
        EXPECT_EQ(Live(s, 1000, 1200), 1);
    }
    // Spell 144's blades alternate sides; spell 145's great blade takes record 6 and falls straight down.
    {
        CSpell& s = Make(144);
        for (int f = 1; f <= 16; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 0, 100), 4);
        for (int j = 0; j < 4; ++j) {
            const int direction = Field(s, j, 5);
            EXPECT_LE(std::abs(direction - j * 18000), 3000) << "blade " << j;
        }
    }
    {
        CSpell& s = Make(145);
        for (int f = 1; f <= 36; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 0, 100), 7);
        EXPECT_EQ(Field(s, 6, 5), 9000);
        EXPECT_EQ(Field(s, 6, 1), s.TargetCenterX() * 100);
        EXPECT_EQ(Field(s, 6, 11), 1);
    }
    // Spell 146's eight blades strike the ellipse and are gone by frame 51; the great blade lives 29 frames.
    {
        CSpell& s = Make(146);
        for (int f = 1; f <= 22; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 0, 90), 8);
        EXPECT_EQ(Field(s, 0, 12), s.TargetCenterX() * 100 + 64000);
        EXPECT_EQ(Field(s, 2, 13), s.TargetCenterY() * 100 + 64000 / 3);
        // The great blade starts 1200 px above the centre at a quarter turn of 1.5707961, short of a full -120000
        // (trunc(120000 sin) is -119999), and takes its first step of 360 down, 359 once truncated, on frame 32.
        for (int f = 23; f <= 32; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 90, 100), 1);
        EXPECT_EQ(Field(s, 90, 1), s.TargetCenterX() * 100);
        EXPECT_EQ(Field(s, 90, 2), s.TargetCenterY() * 100 - 119999 + 359);
        EXPECT_EQ(Field(s, 90, 3), 432) << "speed x 1.2";
        for (int f = 33; f <= 51; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 0, 90), 0);
        EXPECT_EQ(Live(s, 90, 100), 1);
        for (int f = 52; f <= 61; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 90, 100), 0);
    }
}

// The comet of 141 sheds, every frame and in argument order, 12 sparks around it (their speed up to its own) and one
// feather, and each live feather one spark; from its age 20 one wave ring a frame; on frames 22 to 29 two sparks race
// in from the left edge; a burst, when its one-in-two roll comes, brings 20 sparks of its own.
TEST_F(Character7SpellTest, Spell141SheddingByFrame) {
    using spelltest::kAnyBound;
    const spelltest::Bounds shedSpark = {40000, 40000, kAnyBound, 10, 2400, 240, 35999, 400, 5000, 10};
    const spelltest::Bounds feather = {20000, 20000, kAnyBound, 10, 2400, 240, 35999, 1200, 2000, 5, 20};
    const spelltest::Bounds featherSpark = {2000, 2000, kAnyBound, 10, 2400, 240, 35999, 400, 1000, 10};
    const spelltest::Bounds ring = {24000, 12000, 35999, 1200, 2, 400, 10, 24};
    const spelltest::Bounds edgeSpark = {1188, 50000, 15, 1000, 200, 35999, 400, 10000, 10};
    const spelltest::Bounds burstSpark = {4800, 4800, 3200, 15, 35999, 200, 35999, 400, 3200, 10};
    struct Case {
        int frame, rings, edgeSparks;
    };
    const Case cases[] = {{1, 0, 0},  {2, 0, 0},  {19, 0, 0}, {20, 1, 0}, {21, 1, 0},
                          {22, 1, 2}, {29, 1, 2}, {30, 1, 0}, {56, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        CSpell& s = Make(141);
        for (int f = 1; f < c.frame; ++f)
            s.Animate(f);
        const int feathers = Live(s, 4500, 5000) + 1; // the comet's new one sparks on its first frame too
        const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, c.frame, c.frame);
        EXPECT_EQ(spelltest::RunsOf(log, shedSpark), 12);
        EXPECT_EQ(spelltest::RunsOf(log, feather), 1);
        EXPECT_EQ(spelltest::RunsOf(log, featherSpark), feathers);
        EXPECT_EQ(spelltest::RunsOf(log, ring), c.rings);
        EXPECT_EQ(spelltest::RunsOf(log, edgeSpark), c.edgeSparks);
        EXPECT_EQ(spelltest::RunsOf(log, burstSpark) % 20, 0);
    }
}

// Spell 144's first blade passes the target at about age 19: on its new ages 20 to 24 (frames 19 to 23) it crawls
// a fifth of each truncated step, before and after it takes the whole step.
TEST_F(Character7SpellTest, Spell144BladesCrawlWhilePassingTheTarget) {
    struct Case {
        int frame, slow;
    };
    const Case cases[] = {{18, 1}, {19, 5}, {23, 5}, {24, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        CSpell& s = Make(144);
        for (int f = 1; f < c.frame; ++f)
            s.Animate(f);
        const int x = Field(s, 0, 1), y = Field(s, 0, 2), speed = Field(s, 0, 3);
        const double heading = Field(s, 0, 5) * 0.0001745329;
        s.Animate(c.frame);
        EXPECT_EQ(Field(s, 0, 1) - x, static_cast<int>(speed * std::cos(heading)) / c.slow);
        EXPECT_EQ(Field(s, 0, 2) - y, static_cast<int>(speed * std::sin(heading)) / c.slow);
    }
}

// Spell 144's blade, 145's too: it starts 1500 px behind the target centre along its heading, 200 px of scatter on
// each axis, at speed 1200 growing by a fifth a frame, scale 600 and core alpha 500; drawn and moved once on frame 1.
TEST_F(Character7SpellTest, Spell144BladeTakesItsNumbers) {
    CSpell& s = Make(144);
    spelltest::RandDrawsOn(s, 1);
    spelltest::RandWalk w;
    const int direction = 3000 - w.Next(6000);
    const double back = Hundredths(direction + 18000), heading = Hundredths(direction);
    const int64_t x = s.TargetCenterX() * int64_t{100} + PolarX(150000, back) + 20000 - w.Next(40000);
    const int64_t y = s.TargetCenterY() * int64_t{100} + PolarY(150000, back) + 20000 - w.Next(40000);
    spelltest::ExpectRecordFields(
        s, 0, {2, x + PolarX(1200, heading), y + PolarY(1200, heading), 1440, 120, direction, 0, 100, 600, 100, 500, 0},
        "blade", true);
}

// Spell 144's blades are the first images of a frame, in record order, each as two additive halos of slot 11 at
// 128 (scale / 1000 and scale / 200) under its core, slot 10 at its alpha (500, drawn at 255), turned to its heading.
TEST_F(Character7SpellTest, Spell144BladesDrawFirstByTheirRecords) {
    constexpr int A = plat::kBlendAdd;
    using spelltest::kRotated;
    for (int f : {2, 7, 17, 30}) { // no blade is spawned on these frames
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = Make(144);
        s.Animate(1);
        spelltest::StandInEverySlot(s, 300, 300);
        for (int g = 2; g < f; ++g)
            s.Animate(g);
        std::vector<spelltest::LayerRow> want;
        for (int r = 0; r < 100; ++r) {
            if (Field(s, r, 0) <= 0) continue;
            const double x = Field(s, r, 1) / 100, y = Field(s, r, 2) / 100, scale = Field(s, r, 8);
            const double heading = Field(s, r, 5) * 0.0001745329;
            want.push_back({11, false, A, 128, kRotated, x, y, scale / 1000, 0, heading});
            want.push_back({11, false, A, 128, kRotated, x, y, scale / 200, 0, heading});
            want.push_back(
                {10, false, A, spelltest::ClampedParam(Field(s, r, 10)), kRotated, x, y, scale / 1000, 0, heading});
        }
        std::vector<spelltest::LayerDraw> got = spelltest::LayerDrawsOfFrame(s, f);
        ASSERT_GE(got.size(), want.size());
        got.resize(want.size());
        spelltest::ExpectLayerDraws(got, want, 300, 300);
    }
}

// Spell 149's fixed layers, the first images of a frame: from frame 8 the ground glow (slot 1, three flat quads at
// the target's feet) and the upper glow (slot 10 twice, 280 px higher), both rising to frame 17 and fading from 18;
// from frame 16 the ball (slot 33 twice) and the small circle (slot 32) rising 240 px by an ease-out over 30 frames,
// then the two flat circles spinning about the feet.
TEST_F(Character7SpellTest, Spell149FixedLayersByFrame) {
    constexpr int A = plat::kBlendAdd, kSize = 300;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    using spelltest::kQuad;
    using spelltest::kRotated;
    using spelltest::kTransformed;
    for (int f : {8, 12, 17, 18, 20, 34, 46, 60}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = Make(149);
        s.Animate(1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        for (int g = 2; g < f; ++g)
            s.Animate(g);
        const double tx = s.TargetX(), ty = s.TargetY();
        std::vector<spelltest::LayerRow> want;
        const int ground = p(f <= 17 ? 25 * (f - 8) : 600 - 20 * (f - 18));
        for (double k : {1.0, 2.0, 8.0})
            want.push_back({1, false, A, ground, kQuad, tx, ty, k, k / 3, 0});
        const int upper = p(f <= 17 ? 20 * (f - 8) : 300 - 12 * (f - 18));
        for (double k : {4.0, 2.0})
            want.push_back({10, false, A, upper, kRotated, tx, ty - 280, k, 0, 0});
        if (f >= 16) {
            const int t = f - 16;
            const double left = std::max(0, 30 - t);
            const int h = t <= 0 ? 0 : static_cast<int>(240 - 240 / std::pow(30.0, 3.0) * std::pow(left, 3.0));
            const int ball = p(600 - 20 * t), circles = p(400 - 20 * t);
            const double turn = 12.0 * f * kDeg;
            for (int i = 0; i < 2; ++i)
                want.push_back({33, false, A, ball, kRotated, tx, ty + 30 - h, 1.33, 0, 0});
            want.push_back({32, false, A, ball, kTransformed, tx, ty + 30 - h, 0.75, 0.25, turn});
            const double s1 = 1.2 + 0.012 * t, s2 = 1.6 + 0.018 * t;
            want.push_back({32, false, A, circles, kTransformed, tx, ty - 20, s1, s1 / 3, turn});
            want.push_back({32, false, A, circles, kTransformed, tx, ty - 40, s2, s2 / 3, turn});
        }
        std::vector<spelltest::LayerDraw> got = spelltest::LayerDrawsOfFrame(s, f);
        ASSERT_GE(got.size(), want.size());
        got.resize(want.size());
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
}

// Spell 149's records by the draws that made them, in field order: on frame 1 the first rising glow and eight
// sparkles over the whole screen (spawned after the sparkles' update, so as made); on frame 16 eight sparkles after
// the rising ball (updated once), six light columns round the target (drawn and moved once), a rising glow, eight
// more whole-screen sparkles and three sparkles rising from the bottom edge; nothing else draws.
TEST_F(Character7SpellTest, Spell149ColumnsGlowsAndSparklesByTheirNumbers) {
    CSpell& s = Make(149);
    const int64_t tx = s.TargetX(), ty = s.TargetY(), tcx = s.TargetCenterX();
    auto glow = [](spelltest::RandWalk& w, int64_t x, int64_t y, std::initializer_list<int> bounds) {
        // Speed, speed divisor, direction, direction step, rotation, rotation step, scale and scale divisor, each
        // as a bound and a base: R(bound) + base, or for the base INT_MIN RandomSigned(bound / 2), drawn as R(bound).
        std::vector<int64_t> g = {1, x, y};
        const std::vector<int> b(bounds);
        for (size_t i = 0; i + 1 < b.size(); i += 2)
            g.push_back(b[i + 1] == INT_MIN ? b[i] / 2 - w.Next(b[i]) : w.Next(b[i]) + b[i + 1]);
        return g;
    };
    // Fields in spawn order: 3 speed, 4 speed divisor, 5 direction, 10 direction step, 6 rotation, 8 rotation step,
    // 7 scale, 9 scale divisor; then alpha, alpha step, image.
    auto asRecord = [](std::vector<int64_t> g, int64_t alpha, int64_t alphaStep) {
        return std::vector<int64_t>{g[0], g[1], g[2],  g[3], g[4],  g[5],      g[7],
                                    g[9], g[8], g[10], g[6], alpha, alphaStep, 10};
    };
    auto wholeScreen = [&](spelltest::RandWalk& w, int f) {
        const int bound = 2 * (5000 * f - 280000);
        const int64_t x = 96000 + bound / 2 - w.Next(bound), y = 54000 + bound / 2 - w.Next(bound);
        return asRecord(
            glow(w, x, y, {1200, 100, 10, 110, 71998, INT_MIN, 200, INT_MIN, 35999, 0, 400, 100, 800, 10, 8, 102}),
            3000, -100);
    };
    auto find = [&](const std::vector<int64_t>& want) {
        for (int r = 8000; r < 10000; ++r)
            if (Field(s, r, 6) == want[6] && Field(s, r, 8) == want[8] && Field(s, r, 0) == want[0]) return r;
        return -1;
    };
    spelltest::RandDrawsOn(s, 1);
    {
        spelltest::RandWalk w;
        const int64_t x = (tcx + w.Next(400) - 200) * 100, scaleX = w.Next(360) + 120, scaleY = w.Next(240) + 120;
        const int64_t alpha = w.Next(200) + 100, growth = w.Next(15) + 115;
        spelltest::ExpectRecordFields(
            s, 100, {2, x, 116800, -2000, scaleX * growth / 100, scaleY * 100 / 105 - 4, alpha - 5, growth, -9000},
            "rising glow", true);
        for (int k = 0; k < 8; ++k)
            spelltest::ExpectRecordFields(s, 8000 + k, wholeScreen(w, 1), "whole-screen sparkle", true);
        w.ExpectEnd();
    }
    spelltest::RandDrawsOn(s, 16, 2);
    spelltest::RandWalk w;
    const int64_t lift = CGameSystem::Tween(24000, 30, TWEEN_EASE_OUT, 3.0, 0); // the ball starts its rise
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(testing::Message() << "ball sparkle " << k);
        const int64_t x = tx * 100 + 3000 - w.Next(6000), y = ty * 100 - 3000 - lift + 3000 - w.Next(6000);
        const std::vector<int64_t> made = asRecord(
            glow(w, x, y, {2000, 100, 10, 125, 35999, 0, 80, INT_MIN, 35999, 0, 400, 100, 2000, 100, 5, 110}), 255, 0);
        std::vector<int64_t> want = spelltest::GlowAfter(1, made);
        want[1] += PolarX(made[3], Hundredths(static_cast<double>(made[5])));
        want[2] += PolarY(made[3], Hundredths(static_cast<double>(made[5])));
        const int r = find(want);
        ASSERT_GE(r, 0);
        spelltest::ExpectRecordFields(s, r, want, "ball sparkle", true);
    }
    const double up = Hundredths(-9000);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(testing::Message() << "column " << k);
        const int64_t radius = w.Next(1200) + 12000, place = 2000 - w.Next(4000) + (k % 2 == 1 ? 18000 : 0);
        const int64_t speed = w.Next(1200) + 4800, kept = 80 - w.Next(5);
        const int64_t scaleX = w.Next(1200) + 600, scaleY = w.Next(800) + 200, scaleYKept = 95 - w.Next(5);
        spelltest::ExpectRecordFields(s, 7800 + k,
                                      {2, tx * 100 + PolarX(speed, up), (ty - 40) * 100 + PolarY(speed, up), radius,
                                       place, speed * kept / 100, kept, -9000, 9000, scaleX * 90 / 100,
                                       scaleY * scaleYKept / 100 - 3, 1600 - 40 * 16 - 16, 90, scaleYKept, 30},
                                      "column", true);
    }
    w.Each({400, 360, 240, 200, 15});
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(testing::Message() << "whole-screen sparkle " << k);
        const std::vector<int64_t> want = wholeScreen(w, 16);
        const int r = find(want);
        ASSERT_GE(r, 0);
        spelltest::ExpectRecordFields(s, r, want, "whole-screen sparkle", true);
    }
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(testing::Message() << "rising sparkle " << k);
        const int64_t x = tcx * 100 + 32000 - w.Next(64000);
        const std::vector<int64_t> want =
            asRecord(glow(w, x, 118800,
                          {50000, 4000, 15, 110, 1000, INT_MIN, 200, INT_MIN, 35999, 0, 400, 100, 10000, 100, 10, 110}),
                     2000, -100);
        std::vector<int64_t> fixed = want;
        fixed[5] = want[5] - 9000; // the heading is straight up, give or take 5 degrees
        const int r = find(fixed);
        ASSERT_GE(r, 0);
        spelltest::ExpectRecordFields(s, r, fixed, "rising sparkle", true);
    }
    w.ExpectEnd();
}

// Spell 145 hangs five streaks from the top edge on each of frames 48, 50, 52 and 54, over the target's x and spread
// (frame - 40) x 50 px to either side; each has taken one step (lengthened, thinned, faded) by the end of its frame.
TEST_F(Character7SpellTest, Spell145HangsStreaksFromTheTopEdge) {
    struct Case {
        int frame, live; // streaks live after the frame
        int spread;      // pixels either side of the target for those spawned on it (0: none spawned)
    };
    const Case cases[] = {{47, 0, 0},    {48, 5, 400},  {49, 5, 0}, {50, 10, 500},
                          {52, 15, 600}, {54, 20, 700}, {55, 20, 0}};
    CSpell& s = Make(145);
    int f = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        while (f < c.frame)
            s.Animate(++f);
        EXPECT_EQ(Live(s, 100, 300), c.live);
        if (c.spread == 0) continue;
        for (int r = 100 + c.live - 5; r < 100 + c.live; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(Field(s, r, 0), 2);
            EXPECT_EQ(Field(s, r, 1) % 100, 0);
            EXPECT_LE(std::abs(Field(s, r, 1) / 100 - s.TargetCenterX()), c.spread);
            EXPECT_EQ(Field(s, r, 2), 0) << "at the top edge, not falling";
            EXPECT_EQ(Field(s, r, 3), 0);
            const int growth = Field(s, r, 7);
            EXPECT_GE(growth, 150);
            EXPECT_LE(growth, 200);
            EXPECT_GE(Field(s, r, 4), 360 * growth / 100);
            EXPECT_LE(Field(s, r, 4), 720 * growth / 100);
            EXPECT_GE(Field(s, r, 5), 120 * 100 / 105 - 4);
            EXPECT_LE(Field(s, r, 5), 360 * 100 / 105 - 4);
            EXPECT_GE(Field(s, r, 6), 495);
            EXPECT_LE(Field(s, r, 6), 695);
            EXPECT_EQ(Field(s, r, 8), 9000);
        }
    }
}

// Spell 146's ring closes onto the target mirrored, passes through zero on the impact frame and opens again as it
// fades. It sets no blend of its own before frame 56: it draws unblended under the dim's reset, then under the first
// magic circle's fade, then under the second circle's (not the first's, long faded out by frame 53).
TEST_F(Character7SpellTest, Spell146RingDrawsUnderTheBlendLeftBeforeItUntilTheImpact) {
    struct Case {
        int frame, blendMode, blendParam; // blendParam -1: not checked
    };
    const Case cases[] = {
        {5, plat::kBlendNone, -1},  {29, plat::kBlendAdd, 255}, {47, plat::kBlendAdd, 60},  {53, plat::kBlendAdd, 255},
        {56, plat::kBlendAdd, 255}, {62, plat::kBlendAdd, 208}, {65, plat::kBlendAdd, 112},
    };
    CSpell& s = Make(146);
    s.Animate(1);
    spelltest::StandInImage ring(s, 4, 60, 60);
    int f = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        for (; f < c.frame; ++f)
            s.Animate(f);
        const std::vector<plat::DrawLogEntry> draws = ring.Draws(f++);
        ASSERT_EQ(draws.size(), 1u);
        const plat::DrawLogEntry& e = draws[0];
        EXPECT_EQ(e.blendMode, c.blendMode);
        if (c.blendParam >= 0) {
            EXPECT_EQ(e.blendParam, c.blendParam);
        }
        // Scale 5 x (frame - 56) x 0.8 wide, a third of it high, on a 60-pixel image.
        const double scale = std::abs(4.0 * (c.frame - 56));
        const spelltest::HalfExtent half = spelltest::HalfExtentOf(e);
        EXPECT_NEAR(half.x, scale * 30, 1);
        EXPECT_NEAR(half.y, scale / 3 * 30, 1);
    }
}

TEST_F(Character7SpellTest, OrbitsAndMistKeepToTheirPools) {
    struct Case {
        int id;
        int first, end; // the pool
        int peakFrame;  // the last frame that spawns
        int peak;       // records live after it
        int goneAfter;  // all freed by the end of this frame (0: never freed)
    };
    const Case cases[] = {
        {148, 1, 200, 23, 69, 0},     // mist, never freed
        {148, 500, 600, 1, 4, 32},    // feathers, freed by frame 32's update
        {150, 500, 1000, 20, 120, 0}, // feathers; checked for their count only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " pool " << c.first);
        CSpell& s = Make(c.id);
        int f = 1;
        for (; f <= c.peakFrame; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, c.first, c.end), c.peak);
        for (; f <= 120; ++f) {
            s.Animate(f);
            ASSERT_LE(Live(s, c.first, c.end), c.peak) << "frame " << f;
            if (c.goneAfter && f >= c.goneAfter) {
                ASSERT_EQ(Live(s, c.first, c.end), 0) << "frame " << f;
            }
        }
        if (!c.goneAfter && c.id == 148) {
            EXPECT_EQ(Live(s, c.first, c.end), c.peak);
        }
    }
}

// Spell 150's feathers: six a frame on frames 1 to 20 about a point up to 80 px either side of (960, base y - 80),
// each orbiting 240 to 480 px out and growing 2-3 % a frame, turning 3 to 12 degrees a frame, with x and y scales of
// 50 to 600 growing 2-3 %, a rotation step of up to 10 degrees and an alpha of 250 to 500 (a new feather is seen
// after its first step). From frame 32 a feather loses 12 alpha a frame, and frame 32 halves its orbit step once.
TEST_F(Character7SpellTest, Spell150FeathersByTheirFields) {
    struct Range {
        const char* what;
        int field;
        int64_t low, high;
    };
    CSpell& s = Make(150);
    const int64_t cx = 960, by = s.TargetBaseY();
    const Range ranges[] = {
        {"centre x", 1, (cx - 80) * 100, (cx + 80) * 100},
        {"centre y", 2, (by - 160) * 100, by * 100},
        {"radius", 3, 24000 * 102 / 100, 48000 * 104 / 100},
        {"radius growth", 4, 102, 104},
        {"orbit step", 6, 300, 1200},
        {"scale x", 7, 50 * 102 / 100, 600 * 104 / 100},
        {"scale y", 8, 50 * 102 / 100, 600 * 104 / 100},
        {"scale growth", 9, 102, 104},
        {"rotation step", 11, 0, 1000},
        {"alpha", 12, 250, 500},
    };
    int made = 0;
    for (int f = 1; f <= 20; ++f) {
        s.Animate(f);
        for (int r = 500; r < 1000; ++r) {
            if (Field(s, r, 0) != 2) continue; // made on this frame and stepped once
            ++made;
            for (const Range& c : ranges) {
                SCOPED_TRACE(testing::Message() << "frame " << f << " record " << r << " " << c.what);
                EXPECT_GE(Field(s, r, c.field), c.low);
                EXPECT_LE(Field(s, r, c.field), c.high);
            }
        }
    }
    EXPECT_EQ(made, 120);

    struct Step {
        int frame;
        bool halved, fading;
    };
    const Step steps[] = {{21, false, false}, {31, false, false}, {32, true, true}, {33, false, true}};
    int f = 21;
    for (const Step& c : steps) {
        for (; f < c.frame; ++f)
            s.Animate(f);
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        std::vector<std::vector<int>> before;
        for (int r = 500; r < 1000; ++r) {
            std::vector<int> fields;
            for (int i = 0; i < 13; ++i)
                fields.push_back(Field(s, r, i));
            before.push_back(fields);
        }
        s.Animate(f++);
        int stepped = 0;
        for (int r = 500; r < 1000; ++r) {
            const std::vector<int>& b = before[static_cast<size_t>(r - 500)];
            if (b[0] == 0) continue;
            ++stepped;
            EXPECT_EQ(Field(s, r, 0), b[0] + 1);
            EXPECT_EQ(Field(s, r, 3), int64_t{b[3]} * b[4] / 100);
            EXPECT_EQ(Field(s, r, 5), b[5] + b[6]);
            EXPECT_EQ(Field(s, r, 6), c.halved ? b[6] / 2 : b[6]);
            EXPECT_EQ(Field(s, r, 7), int64_t{b[7]} * b[9] / 100);
            EXPECT_EQ(Field(s, r, 10), b[10] + b[11]);
            EXPECT_EQ(Field(s, r, 12), c.fading ? b[12] - 12 : b[12]);
        }
        EXPECT_EQ(stepped, 120);
    }
}

// Spell 148's mist and feathers, in draw order on chosen frames. Each mist puff live before the frame (slot 3): at its
// point, 1/1000 of its scale, turned by its angle in tenths of a degree, additive at half its alpha; then, on frames 1
// to 23, the three new puffs, 80 px either side of the target's point and 20 to 180 px above it, at 0.5 to 1.0,
// additive at 35 to 70. Each feather at its point on its orbit flattened to a third: its halo (slot 21) upright, its
// image (slot 20) twice turned by its rotation in hundredths of a degree, all at 1/500 of its size, additive at its
// alpha.
// Spell 148's three puffs of mist of frame 1 (the frame's first draws) after their first step: each drifts along its
// direction in whole degrees, a third as far down as across, slowing to 100/122, growing 2 % and fading by 7.
TEST_F(Character7SpellTest, Spell148MistDriftsByItsNumbers) {
    CSpell& s = Make(148);
    spelltest::RandDrawsOn(s, 1);
    spelltest::RandWalk w;
    for (int record = 1; record <= 3; ++record) {
        SCOPED_TRACE(record);
        const int64_t x = (int64_t{s.TargetX()} + 80 - w.Next(160)) * 100;
        const int64_t y = (int64_t{s.TargetY()} - 20 - w.Next(160)) * 100;
        const int64_t direction = w.Next(359), speed = w.Next(2400) + 1000, scale = w.Next(500) + 500;
        const int64_t angle = w.Next(3599), alpha = w.Next(70) + 70, turn = 20 - w.Next(40);
        const double heading = static_cast<double>(direction) * 0.01745329;
        const int64_t across = static_cast<int64_t>(std::trunc(static_cast<double>(speed) * std::cos(heading)));
        const int64_t down = static_cast<int64_t>(std::trunc(static_cast<double>(speed) * std::sin(heading)));
        std::vector<int64_t> got(9);
        for (int k = 0; k < 9; ++k)
            got[static_cast<size_t>(k)] = Field(s, record, k);
        EXPECT_EQ(got, (std::vector<int64_t>{2, x + across, y + down / 3, direction, speed * 100 / 122,
                                             scale * 102 / 100, angle + turn, alpha - 7, turn}));
    }
}

TEST_F(Character7SpellTest, Spell148MistAndFeathersByFrame) {
    const auto p = spelltest::ClampedParam;
    struct Draw {
        int slot, param, x, y;
        double scale, radians;
    };
    for (int f : {2, 12, 20, 23, 24, 30, 32, 33, 40}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = Make(148);
        s.Animate(1);
        spelltest::StandInEverySlot(s);
        for (int g = 2; g < f; ++g)
            s.Animate(g);
        std::vector<Draw> mist, feathers;
        for (int r = 1; r < 200; ++r)
            if (Field(s, r, 0) > 0)
                mist.push_back({3, p(Field(s, r, 7) / 2), Field(s, r, 1) / 100, Field(s, r, 2) / 100,
                                Field(s, r, 5) / 1000.0, Field(s, r, 6) * 0.001745329});
        for (int r = 500; r < 600; ++r) {
            if (Field(s, r, 0) <= 0) continue;
            const double orbit = Field(s, r, 6) * 0.0001745329, radius = Field(s, r, 3);
            const int64_t x = Field(s, r, 1) + static_cast<int64_t>(std::trunc(radius * std::cos(orbit)));
            const int64_t y = Field(s, r, 2) + static_cast<int64_t>(std::trunc(radius * std::sin(orbit))) / 3;
            const int alpha = p(Field(s, r, 11));
            const double size = Field(s, r, 9) / 500.0, turn = Field(s, r, 12) * 0.0001745329;
            feathers.push_back({21, alpha, int(x / 100), int(y / 100), size, -1.5707961});
            feathers.push_back({20, alpha, int(x / 100), int(y / 100), size, turn});
            feathers.push_back({20, alpha, int(x / 100), int(y / 100), size, turn});
        }
        EXPECT_EQ(feathers.empty(), f > 32);
        const size_t spawned = f <= 23 ? 3 : 0;
        const std::vector<spelltest::LayerDraw> got = spelltest::LayerDrawsOfFrame(s, f);
        std::vector<plat::DrawLogEntry> mistSeen, featherSeen;
        std::vector<int> featherSlots;
        for (const spelltest::LayerDraw& d : got) {
            if (d.slot == 3) mistSeen.push_back(d.e);
            if (d.slot == 20 || d.slot == 21) {
                featherSeen.push_back(d.e);
                featherSlots.push_back(d.slot);
            }
        }
        ASSERT_EQ(mistSeen.size(), mist.size() + spawned);
        ASSERT_EQ(featherSeen.size(), feathers.size());
        const auto expect = [](const plat::DrawLogEntry& e, const Draw& d) {
            ASSERT_EQ(e.op, "DrawRotaGraph");
            EXPECT_EQ(e.ints, (std::vector<int>{d.x, d.y, 1, 0}));
            EXPECT_NEAR(e.reals[0], d.scale, 1e-9);
            EXPECT_NEAR(e.reals[1], d.radians, 1e-5);
            EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, d.param));
        };
        for (size_t i = 0; i < mist.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "mist " << i);
            expect(mistSeen[i], mist[i]);
        }
        for (size_t i = mist.size(); i < mistSeen.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "new mist " << i);
            const plat::DrawLogEntry& e = mistSeen[i];
            EXPECT_LE(std::abs(e.ints[0] - s.TargetX()), 80);
            EXPECT_GE(s.TargetY() - e.ints[1], 20);
            EXPECT_LE(s.TargetY() - e.ints[1], 180);
            EXPECT_GE(e.reals[0], 0.5);
            EXPECT_LE(e.reals[0], 1.0);
            EXPECT_GE(e.blendParam, 35);
            EXPECT_LE(e.blendParam, 70);
        }
        for (size_t i = 0; i < feathers.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "feather draw " << i);
            EXPECT_EQ(featherSlots[i], feathers[i].slot);
            expect(featherSeen[i], feathers[i]);
        }
    }
}

} // namespace
