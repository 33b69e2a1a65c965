// Character 46's spells 923..928 and 939 (and the timelines of all eleven classes of 911..939): the widened damage
// range, the front-gauge cut, the front-row damage, the buff-90 gamble, the countdown buff 451 and the strike it
// leads to; the timelines, shakes and hit stops; and the records of the crystal, sweep, beam-wave and rise families.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/c45_46/Character45Streaks.h"
#include "spells/c45_46/Character46.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSounds[] = {"00911.ogg", "00912.ogg", "00921.ogg", "00922.ogg", "00923.ogg", "00924.ogg",
                                   "00925.ogg", "00926.ogg", "00927.ogg", "00928.ogg", "00939.ogg"};
constexpr int kCharacter = 46;

using spelltest::Entry;

class Character46SpellsTest : public spelltest::SpellGroupTest {
protected:
    Character46SpellsTest() : SpellGroupTest("character46_spells", kSounds) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        actor_ = Member(0, kCharacter);
        Member(1, 45);
        Member(3, 44);
        Enemy(12);
        Act(0, kCharacter, 12);
        NameThings({4351, 4367, 4380, 4381, 4388, 4389, 4391}, {451});
    }
    void Prepare(const std::vector<int>& skills) {
        Teach(kCharacter, skills);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
        }
    }
    int CountPopups(const std::u16string& text) {
        int n = 0;
        for (const std::u16string& p : Popups())
            n += p == text ? 1 : 0;
        return n;
    }
    void ClearPopups() {
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }

    CUnit* actor_ = nullptr;
};

// Every class of the group: its hit and end frames, no sound started, its hit stops, and 300 frames past the end.
TEST_F(Character46SpellsTest, Timelines) {
    const struct {
        int id, hit, end;
        std::vector<std::tuple<int, int, int>> stops; // from, to, ms
    } cases[] = {
        {911, 36, 66, {}},
        {912, 40, 72, {}},
        {921, 26, 66, {{30, 35, 50}}},
        {922, 32, 76, {{33, 36, 50}}},
        {923, 40, 80, {{46, 48, 50}}},
        {924, 50, 94, {{58, 62, 50}}},
        {925, 70, 100, {{14, 17, 67}, {73, 77, 50}}},
        {926, 40, 80, {{20, 23, 35}, {44, 48, 50}}},
        {927, 22, 56, {{24, 28, 35}}},
        {928, 22, 56, {{24, 28, 35}}},
        {939, 8, 36, {{12, 15, 35}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        EXPECT_NE(std::string(typeid(s).name()).find("CSpell_00" + std::to_string(c.id)), std::string::npos);
        const spelltest::FrameLog log = spelltest::RunFrames(s, c.hit, c.end, c.end + 300);
        EXPECT_TRUE(log.sounds.empty());
        EXPECT_GT(s.sounds[0], 0);
        if (c.id < 923) continue; // their own tests check the earlier classes' stops
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (const auto& [from, to, ms] : c.stops)
            for (int f = from; f <= to; ++f)
                stops[f] = {1, ms};
        EXPECT_EQ(log.waits, stops);
    }
}

TEST_F(Character46SpellsTest, Shakes) {
    const struct {
        int id;
        std::map<int, int> want; // -1: the frame leaves the request alone
    } cases[] = {
        {923, {{7, 0}, {8, 16}, {15, 2}, {16, 16}, {24, 16}, {31, 2}, {32, 0}, {43, 0}, {44, 32}, {59, 2}, {60, 0}}},
        {924, {{34, -1}, {35, 0}, {45, 10}, {46, 78}, {84, 2}, {85, -1}}},
        {925, {{9, -1}, {10, 44}, {29, 6}, {30, 0}, {69, 78}, {70, 80}, {89, 4}, {90, -1}}},
        {926, {{1, 40}, {47, 40}, {48, 36}, {59, 3}, {60, -1}}},
        {927, {{23, 0}, {24, 22}, {43, 12}, {44, 0}}},
        {928, {{1, 0}, {24, 22}, {44, 0}}},
        {939, {{1, 20}, {11, 20}, {12, 12}, {23, 1}, {24, -1}}},
    };
    system->skipHitStop = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ShakesByFrame(Make(c.id), c.want, -1), c.want);
    }
}

// The constructors: damage range, cut-in and effect table, with the menu's preview reading the character's record.
TEST_F(Character46SpellsTest, Constructors) {
    const struct {
        int id;
        std::vector<int> skills;
        int cutIn, rateMin, rateMax, powerRaise;
        std::vector<Entry> effects;
    } cases[] = {
        {923, {}, CUTIN_NONE, 95, 105, 0, {}},
        {923, {4355}, CUTIN_NONE, 75, 140, 0, {}},
        {923, {4356}, CUTIN_NONE, 33, 200, 0, {}},
        {923, {4355, 4356}, CUTIN_NONE, 33, 200, 0, {}},
        {924, {}, CUTIN_SHORT, 95, 105, 0, {}},
        {925, {}, CUTIN_MEDIUM, 95, 105, 0, {}},
        {926, {}, CUTIN_MEDIUM, 95, 105, 0, {{451, 3, 0, 10000}}},
        {926, {4387}, CUTIN_MEDIUM, 95, 105, 0, {{451, 3, 0, 10000}}}, // tested twice, no net change
        {927, {}, CUTIN_MEDIUM, 95, 105, 0, {}},
        {928, {}, CUTIN_MEDIUM, 95, 105, 0, {{90, 10, 10, 10000}, {453, 1, 0, 10000}}},
        {939, {}, CUTIN_SHORT, 95, 105, 0, {}},
        {939, {4390}, CUTIN_SHORT, 95, 105, 24, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " skills " << c.skills.size());
        Teach(kCharacter, {});
        const int basePower = Make(c.id).power[0];
        Teach(kCharacter, c.skills);
        CSpell& s = Make(c.id);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        EXPECT_EQ(s.damageRateMin, c.rateMin);
        EXPECT_EQ(s.damageRateMax, c.rateMax);
        EXPECT_EQ(s.power[0] - basePower, c.powerRaise);
        spelltest::ExpectEffects(s, c.effects);
    }
    // An enemy actor has no record: the range stays at the base.
    Teach(kCharacter, {4356});
    battle->actorUnitId = 101;
    EXPECT_EQ(Make(923).damageRateMin, 95);
}

// 924 takes a tenth of every occupied front gauge, truncating; empty, reserve and enemy slots keep theirs.
TEST_F(Character46SpellsTest, FrontGauges924) {
    Member(4, 43);
    const struct {
        int slot, before, after;
    } cases[] = {{0, 5000, 4500}, {1, 9999, 9000}, {2, 7777, 7777}, {3, 9, 9}, {4, 5000, 5000}, {12, 5000, 5000}};
    for (const auto& c : cases)
        battle->gauges[c.slot] = c.before;
    Make(924).OnImpact();
    for (const auto& c : cases)
        EXPECT_EQ(battle->gauges[c.slot], c.after) << "slot " << c.slot;
}

// 925's element roll below 7 x turn count: its popup whenever the turn count is 1 or more; nothing added when every
// flag is already set.
TEST_F(Character46SpellsTest, ElementRoll925) {
    const struct {
        std::vector<int> skills;
        int turns;
        bool pass, allSet;
        int added, popups;
    } cases[] = {
        {{4380}, 0, false, false, 0, 0}, {{4380}, 1, true, false, 1, 1}, {{4380}, 1, false, false, 0, 1},
        {{4380}, 15, true, false, 1, 1}, {{4380}, 15, true, true, 0, 1}, {{}, 15, true, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turns << " " << c.pass << " " << c.allSet);
        Prepare(c.skills);
        actor_->turnCount = c.turns;
        CSpell& s = Make(925);
        for (int& flag : s.elementFlags)
            flag = c.allSet ? 1 : 0;
        SeedWhere({99}, [&](const std::vector<int>& d) { return (d[0] < 7 * c.turns) == c.pass; });
        s.OnCast();
        int set = 0;
        for (int flag : s.elementFlags)
            set += flag;
        EXPECT_EQ(set - (c.allSet ? SPELL_ELEMENT_COUNT : 0), c.added);
        EXPECT_EQ(CountPopups(u"S4380 L99"), c.popups);
        ClearPopups();
    }
}

// 925's impact: buff-33 holders with pending damage of 1 or more take half again under skill 4381 (with a popup at
// their slot); then every occupied front slot takes 40 % of the actor's ATK through its resistance stat 10.
TEST_F(Character46SpellsTest, Impact925) {
    Enemy(13);
    Enemy(14);
    const struct {
        int slot;
        int64_t resist, hp, pending;
        int buff33;
        int64_t want;
        int flag;
    } cases[] = {
        {0, 100, 1000, 0, 0, 400, 1}, // the actor takes it too
        {1, 50, 1000, 70, 1, 800, 1}, // raised by rule 1, then replaced
        {2, 0, 0, 55, 0, 55, 0},      // empty slot
        {3, 0, 1000, 0, 0, 0, 1},     // no resistance: no damage
        {12, 100, 1000, 100, 1, 150, 0}, {13, 100, 1000, 1, 1, 1, 0}, {14, 100, 1000, 0, 1, 0, 0},
    };
    for (bool skill : {true, false}) {
        SCOPED_TRACE(skill);
        Prepare(skill ? std::vector<int>{4381} : std::vector<int>{});
        actor_->stats[STAT_ATK] = 1000;
        for (const auto& c : cases) {
            battle->pendingDamage[c.slot] = c.pending;
            if (!battle->units[c.slot]) continue;
            battle->units[c.slot]->stats[10] = c.resist;
            battle->units[c.slot]->hp = c.hp;
            SetBuff(c.slot, 33, c.buff33);
        }
        Make(925).OnImpact();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.slot);
            const int64_t want = !skill && c.slot >= 12 ? c.pending : c.want;
            EXPECT_EQ(battle->pendingDamage[c.slot], want);
            EXPECT_EQ(battle->targetFlags[c.slot], c.flag);
        }
        EXPECT_EQ(CountPopups(u"S4381 L99"), skill ? 3 : 0); // slots 1, 12 and 13
        ClearPopups();
    }
    // Never knocked out: 1 HP takes 0, 300 HP takes 299; an enemy actor still deals it.
    Prepare({});
    battle->units[1]->stats[10] = 100;
    battle->units[1]->hp = 1;
    battle->units[3]->stats[10] = 100;
    battle->units[3]->hp = 300;
    battle->units[12]->stats[STAT_ATK] = 1000;
    Act(12, 101, 0);
    Make(925).OnImpact();
    EXPECT_EQ(battle->pendingDamage[1], 0);
    EXPECT_EQ(battle->pendingDamage[3], 299);
}

// 927's gamble: the actor gains 20, 30 or 45 below the threshold (66 with skill 4351, else 50), with a share of 10
// for the other occupied front slots under skill 4367; else a random enemy gains 20.
TEST_F(Character46SpellsTest, Gamble927) {
    Member(4, 43);
    const struct {
        std::vector<int> skills;
        int prime, roll;
        int actor, front, reserve, enemy, popups;
    } cases[] = {
        {{}, 0, 49, 20, 0, 0, 0, 0},     {{}, 0, 50, 0, 0, 0, 20, 0},           {{4351}, 0, 65, 30, 0, 0, 0, 0},
        {{4351}, 1, 0, 45, 0, 0, 0, 0},  {{}, 1, 10, 30, 0, 0, 0, 0},           {{4351}, 1, 66, 0, 0, 0, 20, 0},
        {{4367}, 0, 0, 20, 10, 0, 0, 1}, {{4367, 4351}, 1, 99, 0, 0, 0, 20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skills.size() << " 454 " << c.prime << " roll " << c.roll);
        Prepare(c.skills);
        for (int slot : {0, 1, 3, 4, 12})
            SetBuff(slot, 90, 0);
        SetBuff(0, 454, c.prime);
        CSpell& s = Make(927);
        SeedWhere({99}, [&](const std::vector<int>& d) { return d[0] == c.roll; });
        s.OnImpact();
        EXPECT_EQ(Buff(0, 90).value, c.actor);
        EXPECT_EQ(Buff(1, 90).value, c.front);
        EXPECT_EQ(Buff(3, 90).value, c.front);
        EXPECT_EQ(Buff(4, 90).value, c.reserve);
        EXPECT_EQ(Buff(12, 90).value, c.enemy);
        EXPECT_EQ(CountPopups(u"S4367 L99"), c.popups);
        ClearPopups();
    }
}

// 939's cast: ailments with buffs 454 and 453, the remaining countdown as power (which ends buff 451), popups in
// the order of the rules.
TEST_F(Character46SpellsTest, Cast939) {
    const struct {
        std::vector<int> skills;
        int prime, charge, countdown;
        int power, stun, stunChance, poison, poisonChance, countdownAfter;
        std::vector<std::u16string> popups;
    } cases[] = {
        {{}, 1, 1, 3, 0, 0, 0, 0, 0, 3, {}},
        {{4388}, 1, 0, 0, 0, 16000, 128, 0, 0, 0, {u"S4388 L99"}},
        {{4388}, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}},
        {{4391}, 0, 2, 0, 0, 0, 0, 100, 256, 0, {u"S4391 L99"}},
        {{4389}, 0, 0, 3, 36, 0, 0, 0, 0, 0, {u"S4389 L99"}},
        {{4389}, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}},
        {{4388, 4389, 4391}, 1, 1, 2, 24, 16000, 128, 100, 256, 0, {u"S4388 L99", u"S4391 L99", u"S4389 L99"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skills.size() << " 454 " << c.prime << " 453 " << c.charge << " 451 "
                                        << c.countdown);
        Prepare(c.skills);
        SetBuff(0, 454, c.prime);
        SetBuff(0, 453, c.charge);
        SetBuff(0, 451, c.countdown, 5);
        CSpell& s = Make(939);
        const SpellEffectEntry stun = s.effects[15], poison = s.effects[13];
        const int power = s.power[0];
        s.OnCast();
        EXPECT_EQ(s.power[0] - power, c.power);
        EXPECT_EQ(s.effects[15].amount - stun.amount, c.stun);
        EXPECT_EQ(s.effects[15].chance - stun.chance, c.stunChance);
        EXPECT_EQ(s.effects[13].amount - poison.amount, c.poison);
        EXPECT_EQ(s.effects[13].chance - poison.chance, c.poisonChance);
        EXPECT_EQ(Buff(0, 451).value, c.countdownAfter);
        if (c.countdownAfter == 0 && c.power > 0) {
            EXPECT_EQ(Buff(0, 451).turns, 0);
        }
        EXPECT_EQ(Popups(), c.popups);
        ClearPopups();
    }
}

// 926 marks with 451 = 3; the battle counts it down at each turn start, clears it and queues 939 on the last; that
// 939, whose actor no longer holds 451, gets no power from skill 4389.
TEST_F(Character46SpellsTest, CountdownLeadsTo939) {
    EXPECT_EQ(Make(926).effects[451].amount, 3);
    Prepare({4389});
    SetBuff(0, 451, 3);
    for (int turn = 1; turn <= 3; ++turn) {
        battle->BeginUnitTurn(0);
        EXPECT_EQ(Buff(0, 451).value, 3 - turn);
    }
    const BattleAction& queued = battle->actionQueue[0];
    EXPECT_EQ(queued.spellId, 939);
    EXPECT_EQ(queued.actorSlot, 0);
    EXPECT_EQ(queued.targetSlot, 12);
    EXPECT_EQ(queued.param, 1);
    ClearPopups();
    CSpell& s = Make(939);
    const int power = s.power[0];
    s.OnCast();
    EXPECT_EQ(s.power[0], power);
    EXPECT_EQ(CountPopups(u"S4389 L99"), 0);
}

// 923's beams reflect off the edge they reach, top and bottom before the sides.
TEST_F(Character46SpellsTest, CrystalBeamBounce) {
    const struct {
        int x, y, direction, want;
    } cases[] = {
        {192000, 50000, 4500, 13500}, // right edge, moving right and down
        {50000, 0, 27000, 9000},      // top edge, moving up
        {50000, 108000, 9000, 27000}, // bottom edge
        {0, 50000, 18000, 36000},     // left edge
        {-10, -10, 22500, 13500},     // a corner: the top edge's rule only
        {50000, 50000, 4500, 4500},   // inside: unchanged
    };
    CSpell& s = Make(923);
    for (const auto& c : cases) {
        SpellInt* b = s.Particle(100);
        b[1] = c.x;
        b[2] = c.y;
        b[5] = c.direction;
        character46::BounceCrystalBeam(b);
        EXPECT_EQ(b[5].Get(), c.want) << c.x << "," << c.y << " " << c.direction;
    }
}

// 923: one crystal from frame 1 to 44 throwing twelve beams on frames 7, 15 and 23 and twenty on frame 44; five
// streaks a frame on frames 20..31; two rays a frame from frame 25, their lines only from frame 40.
TEST_F(Character46SpellsTest, Crystal923) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(923, 6);
    EXPECT_EQ(Live(s, 0, 100), 1);
    EXPECT_EQ(Live(s, 100, 1000), 0);
    s.Animate(7);
    EXPECT_EQ(Live(s, 100, 1000), 12);
    for (int f = 8; f <= 20; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 1000, 1100), 5);
    for (int f = 21; f <= 25; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 1100, 1200), 2);
    for (int f = 26; f <= 43; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 0, 100), 1);
    const int before = Live(s, 100, 1000);
    s.Animate(44);
    EXPECT_EQ(Live(s, 0, 100), 0);
    EXPECT_GE(Live(s, 100, 1000), 20);
    EXPECT_LE(Live(s, 100, 1000), before + 20);
    for (int f = 45; f <= 120; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 100, 1000), 0);
    EXPECT_EQ(Live(s, 1000, 1100), 0);
    EXPECT_EQ(Live(s, 1100, 1200), 0);
}

// 923's centre: four glows (slot 0) growing from frame 24 until the burst, then one large glow fading by 12 a frame,
// and from the burst the flare (slot 42) tinted (128, 150, 255), growing by 0.2 and fading by 24 a frame. The glows
// come first in the frame, before the glow particles that share their image.
TEST_F(Character46SpellsTest, CentreGlowAndFlare923) {
    system->skipHitStop = 1;
    struct Draw {
        int slot, param;
        double scale;
        int g, b;
    };
    const double s30 = 2 + 0.05 * 6;
    const struct {
        int frame;
        std::vector<Draw> want;
    } cases[] = {
        {23, {}},
        {24, {{0, 0, 1, 255, 255}, {0, 0, 1, 255, 255}, {0, 0, 2, 255, 255}, {0, 0, 4, 255, 255}}},
        {30,
         {{0, 60, s30 / 2, 255, 255}, {0, 60, s30 / 2, 255, 255}, {0, 60, s30, 255, 255}, {0, 60, 2 * s30, 255, 255}}},
        {55, {{0, 360 - 12 * 11, 2 * (6 + 0.05 * 11), 255, 255}, {42, 300 - 24 * 11, 5 + 0.2 * 11, 150, 255}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        CSpell& s = MakeThrough(923, c.frame - 1);
        spelltest::StandInEverySlot(s);
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, c.frame))
            if ((d.slot == 0 || d.slot == 42) && got.size() < c.want.size()) got.push_back(d);
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            const plat::DrawLogEntry& e = got[i].e;
            EXPECT_EQ(got[i].slot, c.want[i].slot) << i;
            EXPECT_EQ(e.op, "DrawRotaGraph") << i;
            EXPECT_EQ(e.ints, (std::vector<int>{960, 540, 1, 0})) << i;
            EXPECT_EQ(e.blendMode, plat::kBlendAdd) << i;
            EXPECT_EQ(e.blendParam, c.want[i].param) << i;
            ASSERT_EQ(e.reals.size(), 2u);
            EXPECT_NEAR(e.reals[0], c.want[i].scale, 1e-9) << i;
            const int red = c.want[i].slot == 42 ? 128 : 255;
            EXPECT_EQ(std::make_tuple(e.r, e.g, e.b), std::make_tuple(red, c.want[i].g, c.want[i].b)) << i;
        }
    }
}

// 923's crystal after its first update (frame 1): at the centre, its radius, turn, scale and spin each by their rate;
// and the twelve beams it throws on frame 7, after their first update: the burst's direction c + 3000 j, speed
// 6000 x 95 %, scales d + 200 and 10 d + 2000 each x 96 %, alpha 500 less 15 + rand(10), read from the burst's draws (a
// beam starting above the top edge is reflected at once).
TEST_F(Character46SpellsTest, CrystalAndBeamNumbers923) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(923, 1);
    const std::map<int, int64_t> crystal = {
        {1, 96000}, {2, 54000}, {3, 160000 * 85 / 100}, {4, 85}, {6, 1260}, {7, 105}, {8, 960}, {9, 96},
        {11, 176},  {12, 110}};
    for (const auto& [field, value] : crystal)
        EXPECT_EQ(Field(s, 0, field), value) << "crystal field " << field;
    for (int f = 2; f <= 6; ++f)
        s.Animate(f);
    plat::ArmRandLog(100000);
    s.Animate(7);
    plat::DisarmRandLog();
    const std::vector<plat::RandDraw>& log = plat::GetRandLog();
    size_t at = 0;
    while (at < log.size() && log[at].bound != 2999)
        ++at;
    ASSERT_LE(at + 1 + 24, log.size());
    const int64_t c = log[at].result;
    for (int j = 0; j < 12; ++j) {
        SCOPED_TRACE(j);
        const int64_t d = log[at + 1 + 2 * j].result, fade = 15 + log[at + 2 + 2 * j].result;
        ASSERT_EQ(log[at + 1 + 2 * j].bound, 200);
        ASSERT_EQ(log[at + 2 + 2 * j].bound, 10);
        const int r = 100 + j;
        EXPECT_EQ(Field(s, r, 3), 6000 * 95 / 100);
        // The burst's direction, reflected off the edge the beam's first move may have reached.
        SpellInt* scratch = s.Particle(999);
        scratch[1] = Field(s, r, 1);
        scratch[2] = Field(s, r, 2);
        scratch[5] = c + 3000 * j;
        character46::BounceCrystalBeam(scratch);
        EXPECT_EQ(Field(s, r, 5), scratch[5].Get());
        scratch[1] = scratch[2] = scratch[5] = 0;
        EXPECT_EQ(Field(s, r, 7), (d + 200) * 96 / 100);
        EXPECT_EQ(Field(s, r, 9), (10 * d + 2000) * 96 / 100);
        EXPECT_EQ(Field(s, r, 11), 500 - fade);
        EXPECT_EQ(Field(s, r, 12), -fade);
    }
}

// 924: the red streaks are twice as wide; two wisps a frame; four slashes a frame from frame 20; two flashes on frame
// 54 (red rising, blue going right) whose beams start 720 px behind them. Unlike 926's, its beams draw their fog
// alpha-blended at 300 - 30 x age and leave afterimages that fade by 10 a frame.
TEST_F(Character46SpellsTest, Sweep924) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(924, 1);
    EXPECT_EQ(Live(s, 300, 400), 2);
    s.Animate(2);
    EXPECT_EQ(Live(s, 0, 300), 4);
    for (int r = 0; r < 4; ++r) // radius and width shrink alike: still radius / 800, not the usual radius / 1600
        EXPECT_NEAR(Field(s, r, 5), Field(s, r, 3) / 800, 1);
    for (int f = 3; f <= 20; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 400, 800), 4);
    for (int f = 21; f <= 54; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 800, 900), 2);
    EXPECT_EQ(Field(s, 800, 3), 27000);
    EXPECT_EQ(Field(s, 800, 18), 50);
    EXPECT_EQ(Field(s, 801, 3), 0);
    EXPECT_EQ(Field(s, 801, 18), 70);
    EXPECT_EQ(Live(s, 900, 1000), 2);
    EXPECT_EQ(Field(s, 900, 18), 50);
    EXPECT_EQ(Field(s, 901, 18), 70);
    EXPECT_EQ(Live(s, 1000, 2000), 4);
    for (int r = 1000; r < 1004; ++r) // 300 - 5 x 2 from the beam's first update, less this frame's fade
        EXPECT_EQ(Field(s, r, 10), 280) << r;
    spelltest::StandInEverySlot(s);
    std::vector<std::pair<int, int>> fog;
    for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, 55))
        if (d.slot == 54 || d.slot == 74) fog.emplace_back(d.e.blendMode, d.e.blendParam);
    EXPECT_EQ(fog, (std::vector<std::pair<int, int>>(2, {plat::kBlendAlpha, 240})));
    for (int f = 56; f <= 200; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 800, 900), 2); // flashes and beams are never freed
    EXPECT_EQ(Live(s, 900, 1000), 2);
    EXPECT_EQ(Live(s, 1000, 2000), 0);
}

// 924's red streaks are made twice as wide, and a streak's length follows its width: with square stand-in images
// of 100 px, the line of each red streak of frame 2 is drawn width px across and width x (200..1400) / 100 px long,
// the width being radius x 100 / 80000, from the streak's own draws (radius, length factor, angle, divisor).
TEST_F(Character46SpellsTest, Sweep924RedStreakLengthFollowsItsWidth) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(924, 1);
    spelltest::StandInEverySlot(s, 100, 100);
    plat::ArmRandLog(4096);
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    s.Animate(2);
    plat::DisarmRandLog();
    std::vector<std::vector<int>> lines;
    for (const plat::DrawLogEntry& e : plat::GetDrawLog())
        if (e.op == "DrawModiGraph" && spelltest::SlotOf(s, e.image) == 10) lines.push_back(e.ints);
    plat::ClearDrawLog();
    plat::EnableDrawLog(false);
    const std::vector<plat::RandDraw>& log = plat::GetRandLog();
    ASSERT_EQ(lines.size(), 4u);
    ASSERT_GE(log.size(), 16u);
    auto side = [](const std::vector<int>& v, int a, int b) {
        return std::hypot(v[2 * b] - v[2 * a], v[2 * b + 1] - v[2 * a + 1]);
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const plat::RandDraw* d = &log[4 * static_cast<size_t>(i)]; // the streaks are the frame's first draws
        ASSERT_EQ((std::vector<int>{d[0].bound, d[1].bound, d[2].bound, d[3].bound}),
                  (std::vector<int>{2000, 1200, 3599, 20}));
        const int64_t radius = (int64_t{d[0].result} + 320) * 100;
        const int64_t width = radius * 100 / 80000, length = width * (d[1].result + 200) / 100;
        ASSERT_GE(lines[i].size(), 8u);
        EXPECT_NEAR(side(lines[i], 0, 1), static_cast<double>(length), 2.0);
        EXPECT_NEAR(side(lines[i], 0, 3), static_cast<double>(width), 2.0);
    }
}

// 925: the flash of frame 8 (record 0, no extras), of frame 12 (record 1), nine more on frames 42..66 and the
// large one of frame 70: twelve flashes and twelve beams, never freed.
TEST_F(Character46SpellsTest, Flashes925) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(925, 12);
    EXPECT_EQ(Live(s, 0, 100), 2);
    EXPECT_EQ(Field(s, 0, 19), 0);
    EXPECT_EQ(Field(s, 0, 5), 3600);
    EXPECT_EQ(Field(s, 1, 19), 1);
    EXPECT_EQ(Field(s, 1, 5), 4800);
    for (int f = 13; f <= 70; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 0, 100), 12);
    EXPECT_EQ(Field(s, 11, 5), 8000);
    EXPECT_EQ(Field(s, 11, 1), 96000);
    EXPECT_EQ(Live(s, 100, 200), 12);
    for (int f = 71; f <= 200; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 100, 200), 12);
    EXPECT_EQ(Live(s, 200, 1000), 0);
}

// 926: fifteen pillars (records 0..14) and fifteen beams (100..114); the first seven of the first set, the rest of
// the second; a beam's direction never changes.
TEST_F(Character46SpellsTest, Pillars926) {
    system->skipHitStop = 1;
    {
        // Frame 3: the first pillar starts its beam 720 px behind it; the beam moves and shrinks once and leaves two
        // afterimages of its new state, which fade once on the same frame.
        CSpell& first = MakeThrough(926, 3);
        const int x = Field(first, 0, 1), y = Field(first, 0, 2), dir = Field(first, 0, 3);
        const double a = dir * 0.0001745329, back = (dir + 18000) * 0.0001745329;
        EXPECT_NEAR(Field(first, 100, 1), x + std::trunc(72000 * std::cos(back)) + std::trunc(36000 * std::cos(a)), 1);
        EXPECT_NEAR(Field(first, 100, 2), y + std::trunc(72000 * std::sin(back)) + std::trunc(36000 * std::sin(a)), 1);
        std::vector<int> beam;
        for (int field : {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18})
            beam.push_back(Field(first, 100, field));
        EXPECT_EQ(beam, (std::vector<int>{2, 28800, 79, dir, 100, 1164, 540, 94, 89, 36, 0}));
        EXPECT_EQ(Live(first, 200, 1000), 2);
        for (int r : {200, 201}) {
            std::vector<int> after;
            for (int field : {0, 1, 2, 4, 5, 9, 10, 18})
                after.push_back(Field(first, r, field));
            EXPECT_EQ(after, (std::vector<int>{2, Field(first, 100, 1), Field(first, 100, 2), 1164, 540, dir, 270, 0}));
        }
    }
    CSpell& s = MakeThrough(926, 48);
    EXPECT_EQ(Live(s, 0, 100), 15);
    EXPECT_EQ(Live(s, 100, 200), 15);
    for (int r = 0; r < 15; ++r) {
        EXPECT_EQ(Field(s, r, 18), r < 7 ? 0 : 30);
        EXPECT_EQ(Field(s, 100 + r, 5), Field(s, r, 3));
    }
    for (int f = 49; f <= 200; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 0, 100), 15);
    EXPECT_EQ(Live(s, 200, 1000), 0);
    // 939: no pillar ever, streams on frames 1..11 only.
    CSpell& strike = MakeThrough(939, 11);
    EXPECT_GT(Live(strike, 3000, 5000), 0);
    for (int f = 12; f <= 120; ++f)
        strike.Animate(f);
    EXPECT_EQ(Live(strike, 0, 1000), 0);
    EXPECT_EQ(Live(strike, 3000, 5000), 0);
}

// 926's flash, beam and afterimage layers (slots 1 to 5 of the first set), with 400 px stand-ins: on frame 3 the first
// flash (age 1), its new beam at its spawn point and the beam's two afterimages where it stands after its first
// step; on frame 14 the same flash at age 12. Parameters above 255 draw as 255.
TEST_F(Character46SpellsTest, BeamLayers926) {
    system->skipHitStop = 1;
    using spelltest::kQuad;
    using spelltest::kRotated;
    constexpr int A = plat::kBlendAdd;
    CSpell& s = MakeThrough(926, 2);
    spelltest::StandInEverySlot(s, 400, 400);
    const auto layers = [&s](int frame) {
        std::vector<spelltest::LayerDraw> kept;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, frame))
            if (d.slot >= 1 && d.slot <= 5) kept.push_back(d);
        return kept;
    };
    const std::vector<spelltest::LayerDraw> first = layers(3);
    const double px = Field(s, 0, 1) / 100, py = Field(s, 0, 2) / 100;
    const int dir = Field(s, 0, 3);
    const double a = dir * 0.0001745329, back = (dir + 18000) * 0.0001745329;
    const double bx = std::trunc((Field(s, 0, 1) + std::trunc(72000 * std::cos(back))) / 100);
    const double by = std::trunc((Field(s, 0, 2) + std::trunc(72000 * std::sin(back))) / 100);
    const double ax = Field(s, 100, 1) / 100, ay = Field(s, 100, 2) / 100;
    const std::vector<spelltest::LayerRow> frame3 = {
        {1, false, A, 50, kRotated, px, py, 0.24, 0.24, 0},
        {1, false, A, 50, kRotated, px, py, 0.12, 0.12, 0},
        {4, false, A, 255, kQuad, bx, by, 13.0, 1.4, a},
        {5, false, A, 255, kQuad, bx, by, 4.5, 3.9, a},
        {5, false, A, 255, kQuad, bx, by, 1.8, 1.2, a},
        {3, false, A, 1, kQuad, bx, by, 1.2, 0.6, a},
        {3, false, A, 255, kQuad, ax, ay, 1.164 + 0.12, 0.54, a},
        {3, false, A, 255, kQuad, ax, ay, 1.164 + 0.12, 0.54, a},
    };
    spelltest::ExpectLayerDraws(first, frame3, 400, 400);
    for (int f = 4; f < 14; ++f)
        s.Animate(f);
    const std::vector<spelltest::LayerDraw> later = layers(14);
    ASSERT_GE(later.size(), 2u);
    const spelltest::LayerRow age12[] = {{2, false, A, 390 - 15 * 12, kRotated, px, py, 0.75, 0.75, 0},
                                         {1, false, A, 390 - 15 * 12, kRotated, px, py, 0.3, 0.3, 0}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        spelltest::ExpectLayerDraw(later[i], age12[i], 400, 400);
    }
}

// 926's streams: eight trails a frame, each wave's from the edge opposite its beams, in its set's trail image and
// glow set. The first of a frame, after its first step, against what it drew: its spread coordinate (the other one
// fixed at the edge), its speed, speed factor and stretch.
TEST_F(Character46SpellsTest, Streams926) {
    system->skipHitStop = 1;
    const struct {
        int frame, direction, image, child;
        bool vertical;
        int spread, edge; // RandomSigned range of the spread coordinate in pixels; the edge in 1/100 pixel
    } cases[] = {{1, -9000, 17, 10, true, 240 + 88, 135000},
                 {11, -9000, 17, 10, true, 240 + 88 * 11, 135000},
                 {12, 9000, 17, 10, true, 240, -27000},
                 {23, 9000, 17, 10, true, 240 + 88 * 11, -27000},
                 {24, 0, 47, 40, false, 120, -48000},
                 {36, 18000, 47, 40, false, 120, 240000},
                 {47, 18000, 47, 40, false, 120 + 48 * 11, 240000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        CSpell& s = c.frame > 1 ? MakeThrough(926, c.frame - 1) : Make(926);
        std::vector<bool> before;
        for (int r = 3000; r < 5000; ++r)
            before.push_back(Field(s, r, 0) > 0);
        plat::ArmRandLog(100000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        const spelltest::Bounds trail = {2 * c.spread, 24000 + 800 * c.frame, 4, 300, 5};
        EXPECT_EQ(spelltest::RunsOf(plat::GetRandLog(), trail), 8);
        const std::vector<int64_t> d = spelltest::DrawsOfFirstRun(plat::GetRandLog(), trail);
        int made = 0;
        for (int r = 3000; r < 5000; ++r) {
            if (before[static_cast<size_t>(r - 3000)] || Field(s, r, 0) == 0) continue;
            if (made++ == 0) {
                const int64_t speed = 6000 + 200 * c.frame + d[1];
                const double a = c.direction * 0.0001745329;
                const int64_t spread = ((c.vertical ? 960 : 540) + c.spread - d[0]) * 100;
                const int64_t x = (c.vertical ? spread : c.edge) + static_cast<int64_t>(std::trunc(speed * std::cos(a)));
                const int64_t y = (c.vertical ? c.edge : spread) + static_cast<int64_t>(std::trunc(speed * std::sin(a)));
                EXPECT_NEAR(Field(s, r, 1), x, 1);
                EXPECT_NEAR(Field(s, r, 2), y, 1);
                EXPECT_EQ((std::vector<int64_t>{Field(s, r, 3), Field(s, r, 4), Field(s, r, 13)}),
                          (std::vector<int64_t>{speed * (100 + d[2]) / 100, 100 + d[2], 100 + d[3]}));
            }
            EXPECT_EQ((std::vector<int>{Field(s, r, 5), Field(s, r, 12), Field(s, r, 15)}),
                      (std::vector<int>{c.direction, c.image, c.child}))
                << r;
        }
        EXPECT_EQ(made, 8);
    }
}

// 927 and 928: one or four streaks a frame on frames 1..39, two shards a frame from frame 23; all gone in time.
TEST_F(Character46SpellsTest, RiseBursts) {
    system->skipHitStop = 1;
    for (const auto& [id, streaks] : {std::pair{927, 1}, std::pair{928, 4}}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, 1);
        EXPECT_EQ(Live(s, 500, 1000), streaks);
        EXPECT_EQ(Field(s, 500, 2), 116800); // made at 118800, risen once
        for (int f = 2; f <= 23; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 100, 500), 2);
        for (int f = 24; f <= 200; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 100, 1000), 0);
    }
}

// 928's denser motes and wider streaks, read from the draws: on frame 23 emissions C, D, E and F make 5, 2, 12 and 12
// motes (927: 2, 1, 4 and 4), each drawing its place, speed, divisor, direction and its step, rotation and its step,
// scale and divisor; its four streaks a frame spread over 960 +- (40 f + 240) px (927's one over the target's
// centre +- (10 f + 40)).
TEST_F(Character46SpellsTest, RiseBurstMotesAndStreaksByFrame) {
    using spelltest::RandDrawsOn;
    using spelltest::RunsOf;
    system->skipHitStop = 1;
    const struct {
        int id, c, d, e, f, streaks, spread;
    } cases[] = {{927, 2, 1, 4, 4, 1, 10 * 23 + 40}, {928, 5, 2, 12, 12, 4, 40 * 23 + 240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::vector<plat::RandDraw> draws = RandDrawsOn(Make(c.id), 23);
        EXPECT_EQ(RunsOf(draws, {2112, 30000, 15, 600, 200, 35999, 400, 10000, 10}), c.c);
        EXPECT_EQ(RunsOf(draws, {160, 80, 24000, 15, 600, 200, 35999, 400, 6000, 10}), c.d);
        EXPECT_EQ(RunsOf(draws, {480, 80, 8000, 15, 600, 200, 35999, 400, 3600, 10}), c.e);
        EXPECT_EQ(RunsOf(draws, {1000, 240, 1600, 15, 600, 200, 35999, 400, 1200, 5}), c.f);
        EXPECT_EQ(RunsOf(draws, {2 * c.spread, 360, 240, 200, 15}), c.streaks);
    }
}

// 927 bursts on the target, 928 on the screen's middle at the target row's height (594 for an enemy): the fog, the
// magic circle and the three glows of frame 24 are all centred there.
TEST_F(Character46SpellsTest, RiseBurstsCentreTheirBurst) {
    system->skipHitStop = 1;
    const struct {
        int id, target, x, y;
    } cases[] = {{927, 12, 396, 760}, {928, 12, 960, 594}, {927, 1, 750, 940}, {928, 1, 960, 880}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " on slot " << c.target);
        Act(0, kCharacter, c.target);
        CSpell& s = MakeThrough(c.id, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f <= 23; ++f)
            s.Animate(f);
        int burst = 0;
        for (const spelltest::SlotDraw& d : spelltest::SlotDrawsOfFrame(s, 24)) {
            if (d.slot != 2 && d.slot != 3 && d.slot != 6) continue;
            ++burst;
            EXPECT_NEAR(d.x, c.x, 1) << "slot " << d.slot;
            EXPECT_NEAR(d.y, c.y, 1) << "slot " << d.slot;
        }
        EXPECT_EQ(burst, 5);
    }
}

// The magic circles, flattened and turning 8 (925) or 10 (928) degrees a frame, drawn turned first and then scaled
// along the screen's axes. 925: the first circle slides from x 720 to 1200 while it grows, then the five waves roll
// from x -192 to 1728 (their start frames and sliding frames 24/24, 36/20, 48/16, 60/16, 72/16), each fading over
// 20 frames. 927: its burst circle on the target, growing by 0.066 a frame from 1.5; 928: on the screen's middle at the
// target row's height, growing by 0.1 a frame from 3.
TEST_F(Character46SpellsTest, MagicCirclesByFrame) {
    system->skipHitStop = 1;
    using spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 300, A = plat::kBlendAdd;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    const auto out = [](int target, int duration, int t) {
        return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, 4.0, t);
    };
    const auto rows = [&](int id, int f, const CSpell& s) {
        std::vector<LayerRow> r;
        if (id == 925) {
            if (f >= 12) {
                const double sc = 2 + 0.12 * (f - 12);
                r.push_back({33, false, A, p(360 - 10 * f), kTransformed, double(720 + out(480, 24, f - 12)), 540,
                             sc / 3, sc, 8 * f * kDeg});
            }
            for (const auto& [start, duration] : {std::pair{24, 24}, {36, 20}, {48, 16}, {60, 16}, {72, 16}})
                if (f >= start)
                    r.push_back({33, false, A, p(200 - 10 * (f - start)), kTransformed,
                                 double(out(1920, duration, f - start) - 192), 540, 1.0, 3.0, 8 * f * kDeg});
        }
        if (id == 927 && f >= 24) {
            const int k = f - 23;
            const double sc = 1.5 + 0.066 * k;
            r.push_back({6, false, A, p(480 - 40 * k), kTransformed, double(s.TargetX()), double(s.TargetY()), sc,
                         sc / 3, f * 10 * kDeg});
        }
        if (id == 928 && f >= 24) {
            const int k = f - 23;
            const double sc = 3 + 0.1 * k;
            r.push_back(
                {6, false, A, p(480 - 40 * k), kTransformed, 960, double(s.TargetBaseY()), sc, sc / 3, f * 10 * kDeg});
        }
        return r;
    };
    const struct {
        int id, slot;
        std::vector<int> frames;
    } cases[] = {{925, 33, {11, 12, 20, 30, 40, 46, 55, 70, 90}},
                 {927, 6, {23, 24, 30, 35, 40}},
                 {928, 6, {23, 24, 30, 35, 40}}};
    for (const auto& c : cases)
        for (int f : c.frames) {
            SCOPED_TRACE(testing::Message() << c.id << " frame " << f);
            CSpell& s = MakeThrough(c.id, f - 1);
            spelltest::StandInEverySlot(s, kSize, kSize);
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                if (d.slot == c.slot) got.push_back(d);
            spelltest::ExpectLayerDraws(got, rows(c.id, f, s), kSize, kSize);
        }
}

// The converging streaks' image field: 923's draw one fixed image and carry none; 924's carry their red (10) or blue
// (12) line.
TEST_F(Character46SpellsTest, StreaksCarryAnImageOnlyWhereTheyDrawTheirOwn) {
    const struct {
        int id, frames, first, end;
        std::set<int> images;
    } cases[] = {{923, 25, 1000, 1100, {0}}, {924, 40, 0, 300, {10, 12}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = MakeThrough(c.id, c.frames);
        std::set<int> seen;
        for (int i = c.first; i < c.end; ++i)
            if (Field(s, i, PARTICLE_AGE) > 0) seen.insert(Field(s, i, character45::streak::kImage));
        EXPECT_EQ(seen, c.images);
    }
}

} // namespace
