// Character 46's spell 921: its cast rules (ATK raise, element roll, drain, widened range), its impact (buff 453 and
// the self-damage that never knocks the actor out), its timeline and its comets.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

// Runs spells 921 and 922 through OnCast, OnImpact and Animate and compares what they leave
// behind: spell fields, battle arrays, buffs, popups and particle records. The fixture puts the
// caster in slot 0 and the target in slot 12. The rule tests loop over tables whose rows share one
// battle, system and actor, so a row first sets its skills through Prepare, then the stats or
// buffs it depends on, then makes a new spell. The frame tests step the animation upward from
// frame 1 and read record fields by number.
constexpr const char* kCharacter46Sounds[] = {"00921.ogg", "00922.ogg"};
constexpr int kCharacter = 46;

class Character46RulesTest : public spelltest::SpellGroupTest {
protected:
    Character46RulesTest() : SpellGroupTest("character46_rules", kCharacter46Sounds) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        actor_ = Member(0, kCharacter);
        Enemy(12);
        Act(0, kCharacter, 12);
        // Gives the skills and buffs names to announce: the popup tests look for texts built on
        // them, such as "S4374 L99" for skill 4374.
        NameThings({4364, 4365, 4368, 4369, 4370, 4371, 4372, 4373, 4374, 4377, 4378}, {453, 454});
    }
    // Starts a table row with exactly these skills, so a row must not see those of the row before.
    // The flags and damage of all slots go back to 0, so what a test reads there afterwards was
    // written by the spell or by the test itself.
    void Prepare(const std::vector<int>& skills) {
        Teach(kCharacter, skills);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
        }
    }
    // Counts exact matches and keeps duplicates, because skill 4374 is expected to show the same
    // text twice.
    int CountPopups(const std::u16string& text) {
        int n = 0;
        for (const std::u16string& p : Popups())
            n += p == text ? 1 : 0;
        return n;
    }

    // The unit in slot 0. SetUp fills it before each test body runs, and the tests change its turn
    // count, stats, HP and MP directly.
    CUnit* actor_ = nullptr;
};

// Skill 4374 moves the damage range by -4 and +6 per turn: 3 turns give -12 and +18, and 12 turns
// count as ten, giving -40 and +60. Skill 4364 drains 2 percent while buff 454 is up, and 4365
// doubles that but does nothing alone.
TEST_F(Character46RulesTest, CastRules921) {
    const struct {
        std::vector<int> skills;
        int turns, prime;
        int power, drain, rateMin, rateMax;
        int turnPopups, drainPopups;
    } cases[] = {
        {{}, 5, 1, 0, 0, 0, 0, 0, 0},           {{4372}, 0, 0, 24, 0, 0, 0, 0, 0},
        {{4374}, 0, 0, 0, 0, 0, 0, 0, 0},     // turn count 0: nothing, no popup
        {{4374}, 3, 0, 0, 0, -12, 18, 2, 0},  // two identical popups
        {{4374}, 12, 0, 0, 0, -40, 60, 2, 0}, // capped at ten turns
        {{4364}, 0, 1, 0, 2, 0, 0, 0, 1},     // drain needs buff 454
        {{4364, 4365}, 0, 3, 0, 4, 0, 0, 0, 1}, {{4364}, 0, 0, 0, 0, 0, 0, 0, 0},
        {{4365}, 0, 1, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "skills " << c.skills.size() << " turns " << c.turns << " 454 " << c.prime);
        Prepare(c.skills);
        actor_->turnCount = c.turns;
        SetBuff(0, 454, c.prime);
        CSpell& s = Make(921);
        // Power and rates are compared as differences, so the table holds only what OnCast adds to
        // the spell's own numbers. The drain is compared as it stands, since a new spell starts
        // without one.
        const int power = s.power[0], rateMin = s.damageRateMin, rateMax = s.damageRateMax;
        s.OnCast();
        EXPECT_EQ(s.power[0] - power, c.power);
        EXPECT_EQ(s.drainPercent, c.drain);
        EXPECT_EQ(s.damageRateMin - rateMin, c.rateMin);
        EXPECT_EQ(s.damageRateMax - rateMax, c.rateMax);
        EXPECT_EQ(CountPopups(u"S4374 L99"), c.turnPopups);
        EXPECT_EQ(CountPopups(u"S4364 L99"), c.drainPopups);
        // Ends the popups of this row, or the next row would count them again.
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
}

// The element roll succeeds below 12 x turn count; it adds one flag among those still 0, none when all are set.
TEST_F(Character46RulesTest, ElementRoll921) {
    // At 1 turn the roll must be below 12, so both outcomes can be seeded. At 9 turns the limit is
    // 108, above any draw of 0..99, so there is no failing row to test.
    const struct {
        int turns;
        bool pass, allSet;
        int added;
    } cases[] = {{1, true, false, 1}, {1, false, false, 0}, {9, true, false, 1}, {9, true, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.turns << " " << c.pass << " " << c.allSet);
        Prepare({4374});
        actor_->turnCount = c.turns;
        CSpell& s = Make(921);
        // Overwrites the spell's own elements, so that the sum below counts just what the cast
        // adds.
        for (int& flag : s.elementFlags)
            flag = c.allSet ? 1 : 0;
        // Seeded after Make and right before OnCast, so that the first draw of the cast is the
        // roll under test.
        SeedWhere({99}, [&](const std::vector<int>& d) { return (d[0] < 12 * c.turns) == c.pass; });
        s.OnCast();
        int set = 0;
        for (int flag : s.elementFlags)
            set += flag;
        EXPECT_EQ(set - (c.allSet ? SPELL_ELEMENT_COUNT : 0), c.added);
    }
}

// The damage is half the ATK, scaled by 100 / resist: 400 ATK gives 200 at resist 100 and 400 at
// resist 50. A resist of 0 or less gives 0 instead of a division. Skill 4372 raises the half to 70
// percent (280), 4373 halves the result (100), and both together give 140. The cap is HP - 1, so
// 150 HP takes 149, and an actor at 0 HP takes 0, not -1.
TEST_F(Character46RulesTest, SelfDamage921) {
    const struct {
        std::vector<int> skills;
        int64_t atk, resist, hp, want;
    } cases[] = {
        {{}, 400, 100, 1000, 200},
        {{}, 400, 50, 1000, 400},
        {{}, 400, 200, 1000, 100},
        {{}, 400, 0, 1000, 0},
        {{}, 400, -50, 1000, 0},
        {{}, 400, 100, 150, 149},
        {{}, 400, 100, 1, 0},
        {{}, 1, 100, 1000, 0},
        {{4372}, 400, 100, 1000, 280},
        {{4373}, 400, 100, 1000, 100},
        {{4372, 4373}, 400, 100, 1000, 140},
        {{}, 400, 100, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skills.size() << " atk " << c.atk << " res " << c.resist << " hp "
                                        << c.hp);
        Prepare(c.skills);
        actor_->stats[STAT_ATK] = c.atk;
        // Stat 16 is the divisor here, a percentage where 100 leaves the damage unchanged.
        actor_->stats[16] = c.resist;
        actor_->hp = c.hp;
        // A leftover amount shows that the impact replaces the pending damage: the first row must
        // give 200, not 277.
        battle->pendingDamage[0] = 77;
        CSpell& s = Make(921);
        s.OnImpact();
        EXPECT_EQ(battle->pendingDamage[0], c.want);
        // The actor is marked as hit even in the rows where the damage comes to 0.
        EXPECT_EQ(battle->targetFlags[0], 1);
    }
}

// The impact gives buff 453 with value 1 when a draw of 0..99 is below 20, or below 33 once 4378
// joins 4377. The popup comes only with the buff.
TEST_F(Character46RulesTest, Charge921) {
    const struct {
        std::vector<int> skills;
        int chance;
        bool pass;
    } cases[] = {{{4377}, 20, true}, {{4377}, 20, false}, {{4377, 4378}, 33, true}, {{4377, 4378}, 33, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chance << " " << c.pass);
        Prepare(c.skills);
        SetBuff(0, 453, 0);
        CSpell& s = Make(921);
        SeedWhere({99}, [&](const std::vector<int>& d) { return (d[0] < c.chance) == c.pass; });
        s.OnImpact();
        EXPECT_EQ(Buff(0, 453).value, c.pass ? 1 : 0);
        EXPECT_EQ(CountPopups(u"S4377 L99"), c.pass ? 1 : 0);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
    // Without the skill no roll is made and no buff given.
    Prepare({});
    SetBuff(0, 453, 0);
    Make(921).OnImpact();
    EXPECT_EQ(Buff(0, 453).value, 0);
}

TEST_F(Character46RulesTest, Timeline921) {
    CSpell& s = Make(921);
    const spelltest::FrameLog log = spelltest::RunFrames(s, 26, 66, 76);
    EXPECT_TRUE(log.sounds.empty());
    EXPECT_GT(s.sounds[0], 0);
    std::map<int, std::pair<int64_t, int64_t>> stops;
    for (int f = 30; f <= 35; ++f)
        stops[f] = {1, 50};
    EXPECT_EQ(log.waits, stops);
    // A second spell, because the first has already been run past its end and the shakes are read
    // from the start again.
    CSpell& again = Make(921);
    // -1 is the value handed to ShakesByFrame as the mark of no request, so frames 3 and 44 lie
    // just outside the shaking.
    const std::map<int, int> want = {{3, -1}, {4, 20}, {29, 20}, {30, 34}, {43, 8}, {44, -1}};
    EXPECT_EQ(ShakesByFrame(again, want, -1), want);
    // Set only now, since the waits compared above need the hit stops to run.
    system->skipHitStop = 1;
    spelltest::ExpectRunsFarPastTheEnd(Make(921), 26, 66);
}

// Seven comets, one every four frames from frame 4, taking records 1000..1006 and the colour sets in order; the
// seventh throws beams three times as thick; comets live 81 updates.
TEST_F(Character46RulesTest, Comets921) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(921, 4);
    EXPECT_EQ(Live(s, 1000, 1100), 1);
    EXPECT_EQ(Field(s, 1000, 13), 0);
    EXPECT_EQ(Live(s, 1100, 1500), 2);
    // A beam's thickness on the same formula as the seventh comet's below, without the tripling:
    // 3^2 x 10 + 33 = 123.
    EXPECT_EQ(Field(s, 1100, 5), 123);
    // Made and updated once on frame 4: 960 px left of the target, turned 3 degrees, its aim slowed to 90 %; its
    // first beam drawn once.
    std::vector<int> comet, beam;
    for (int field : {0, 1, 3, 4, 7, 8, 10, 11, 12})
        comet.push_back(Field(s, 1000, field));
    // Positions are in hundredths of a pixel and angles in hundredths of a degree: 8700 is 9000
    // less 3 degrees, and 2700 is 3000 x 90 / 100.
    EXPECT_EQ(comet, (std::vector<int>{2, (s.TargetCenterX() - 960) * 100, 4000, 8700, 2700, 90, 0, 1580, -20}));
    for (int field : {0, 4, 6, 7, 8, 9, 10})
        beam.push_back(Field(s, 1100, field));
    EXPECT_EQ(beam, (std::vector<int>{2, 2490, 166, 100, 270, -30, 0}));
    for (int f = 5; f <= 8; ++f)
        s.Animate(f);
    // Comet k starts 1920 x k / 7 px to the right of the first. For k = 1 the integer division
    // gives 274 px, so it lies 686 px left of the target.
    EXPECT_EQ(Field(s, 1001, 1), (s.TargetCenterX() + 1920 / 7 - 960) * 100);
    for (int f = 9; f <= 28; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 1000, 1100), 7);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(Field(s, 1000 + k, 13), 10 * k);
    // The seventh comet's first beams, made on frame 28: (5 - 2)^2 x 10 + 33, tripled.
    int thickest = 0;
    // The whole beam stretch is searched, since the seventh comet's beams have no record number of
    // their own to look up.
    for (int r = 1100; r < 1500; ++r)
        if (Field(s, r, 0) > 0) thickest = std::max(thickest, Field(s, r, 5));
    EXPECT_EQ(thickest, 369);
    // A comet still stands at its starting x after its first update, as the first one did on frame
    // 4, so movement is looked for one frame later.
    const int cometX = Field(s, 1006, 1);
    s.Animate(29);
    EXPECT_NE(Field(s, 1006, 1), cometX);
    for (int f = 30; f <= 83; ++f)
        s.Animate(f);
    // Only record 1000 is counted, because the six later comets are still flying.
    EXPECT_EQ(Live(s, 1000, 1001), 1); // the first comet is freed on its 81st update, frame 84
    s.Animate(84);
    EXPECT_EQ(Live(s, 1000, 1001), 0);
}

// 922: skill 4368 always announces itself; its bonus comes on turn counts divisible by 4 or with buff 453, once.
TEST_F(Character46RulesTest, CastRules922) {
    // Turn count 0 counts as divisible by 4. With 4 turns and buff 453 both conditions hold, yet
    // the power rises by 24, not 48. The 4369 popup marks the bonus and appears although no row
    // teaches 4369. The drain follows the same rule as in 921.
    const struct {
        std::vector<int> skills;
        int turns, charge, prime;
        int power, poison, chance, drain;
        int popups4368, popups4369;
    } cases[] = {
        {{}, 0, 1, 1, 0, 0, 0, 0, 0, 0},           {{4368}, 0, 0, 0, 24, 100, 66, 0, 1, 1},
        {{4368}, 3, 0, 0, 0, 0, 0, 0, 1, 0},       {{4368}, 3, 1, 0, 24, 100, 66, 0, 1, 1},
        {{4368}, 4, 2, 0, 24, 100, 66, 0, 1, 1},   {{4368, 4364}, 5, 0, 1, 0, 0, 0, 2, 1, 0},
        {{4364, 4365}, 5, 0, 2, 0, 0, 0, 4, 0, 0}, {{4365}, 5, 0, 2, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skills.size() << " turns " << c.turns << " 453 " << c.charge);
        Prepare(c.skills);
        actor_->turnCount = c.turns;
        SetBuff(0, 453, c.charge);
        SetBuff(0, 454, c.prime);
        CSpell& s = Make(922);
        EXPECT_EQ(s.cutInLevel, CUTIN_MEDIUM);
        const int power = s.power[0], poison = s.effects[13].amount, chance = s.effects[13].chance;
        s.OnCast();
        EXPECT_EQ(s.power[0] - power, c.power);
        EXPECT_EQ(s.effects[13].amount - poison, c.poison);
        EXPECT_EQ(s.effects[13].chance - chance, c.chance);
        EXPECT_EQ(s.drainPercent, c.drain);
        EXPECT_EQ(CountPopups(u"S4368 L99"), c.popups4368);
        EXPECT_EQ(CountPopups(u"S4369 L99"), c.popups4369);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
}

// Skill 4370 restores 10 MP while buff 454 is up, and 16 with 4371, which does nothing alone. The
// gain stops at 100, so 95 MP ends at 100.
TEST_F(Character46RulesTest, MpRestore922) {
    const struct {
        std::vector<int> skills;
        int prime;
        int64_t mp, wantMp;
        bool popups;
    } cases[] = {
        {{4370}, 1, 20, 30, true},  {{4370, 4371}, 1, 20, 36, true}, {{4370, 4371}, 1, 95, 100, true},
        {{4370}, 0, 20, 20, false}, {{4371}, 1, 20, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skills.size() << " 454 " << c.prime << " mp " << c.mp);
        Prepare(c.skills);
        SetBuff(0, 454, c.prime);
        actor_->mp = c.mp;
        CSpell& s = Make(922);
        s.OnImpact();
        EXPECT_EQ(actor_->mp, c.wantMp);
        // The popup shows the full amount, 16, even in the row where only 5 MP fit.
        const int m = c.skills.size() == 2 ? 16 : 10;
        EXPECT_EQ(CountPopups(u"S4370 L99"), c.popups ? 1 : 0);
        EXPECT_EQ(CountPopups(u"L96 " + Digits(m)), c.popups ? 1 : 0);
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
}

TEST_F(Character46RulesTest, Timeline922) {
    CSpell& s = Make(922);
    const spelltest::FrameLog log = spelltest::RunFrames(s, 32, 76, 86);
    EXPECT_TRUE(log.sounds.empty());
    EXPECT_GT(s.sounds[0], 0);
    std::map<int, std::pair<int64_t, int64_t>> stops;
    for (int f = 33; f <= 36; ++f)
        stops[f] = {1, 50};
    EXPECT_EQ(log.waits, stops);
    CSpell& again = Make(922);
    // As for 921, -1 means no request: the shaking covers frames 30 to 59.
    const std::map<int, int> want = {{29, -1}, {30, 10}, {59, 68}, {60, -1}};
    EXPECT_EQ(ShakesByFrame(again, want, -1), want);
    system->skipHitStop = 1;
    spelltest::ExpectRunsFarPastTheEnd(Make(922), 32, 76);
}

// Four orbs on frames 4..16 in records 0..3 with colour sets 10, 13, 16, 19, leaving within 15 degrees of their
// diagonal; three rays a frame from frame 25, each freed at age 12.
TEST_F(Character46RulesTest, OrbsAndRays922) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(922, 16);
    EXPECT_EQ(Live(s, 0, 10), 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Field(s, k, 18), 3 * k + 10);
        // In hundredths of a degree the diagonals are -45, 45, 135 and 225 degrees, each give or
        // take 15.
        EXPECT_NEAR(Field(s, k, 5), 9000 * k - 4500, 1500);
    }
    // Record 3 is the orb made on frame 16, the last frame run, so its fields show the state after
    // exactly one update.
    EXPECT_EQ(Field(s, 3, 8), 590);
    // The last orb's first update: 6000 a frame, kept at 84 percent.
    EXPECT_EQ(Field(s, 3, 4), 84);
    EXPECT_EQ(Field(s, 3, 3), 6000 * 84 / 100);
    for (int f = 17; f <= 25; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 10, 300), 3);
    for (int f = 26; f <= 35; ++f)
        s.Animate(f);
    // Eleven frames of three rays make 33, less the three of frame 25 that have just been freed.
    EXPECT_EQ(Live(s, 10, 300), 30); // frame 25's rays drew 11 times and went on frame 35
    for (int f = 36; f <= 63; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 0, 1), 1); // the first orb is freed on its 61st update, frame 64
    s.Animate(64);
    EXPECT_EQ(Live(s, 0, 1), 0);
    // A ray is freed ten frames after the one it appears on, so an empty stretch here also means
    // that none was made after frame 54.
    EXPECT_EQ(Live(s, 10, 300), 0);
}

} // namespace
