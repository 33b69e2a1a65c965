// Character 39's spells as the battle builds them: the reserve (782) and countdown (784) with their follow-ups 798 and
// 799, the mark (783) and its finisher (785). Frames, waits and shakes, the constructor and impact rules on a small
// party.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "system/CGameSystem.h"
#include "tests/spells/FirstFrameFiles.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames39[] = {"00763.ogg", "00764.ogg", "00781.ogg", "00782.ogg", "00783.ogg", "00784.ogg",
                                         "00785.ogg", "00786.ogg", "00787.ogg", "00489.ogg", "00798.ogg", "00799.ogg"};

constexpr int kCharacter39 = 39;

class Character39SpellTest : public spelltest::SpellGroupTest {
protected:
    Character39SpellTest() : SpellGroupTest("character39_spells", kSoundNames39) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter39);
        Member(0, kCharacter39);
        Enemy(12);
        Act(0, kCharacter39, 12);
        NameThings({4005, 4006, 4007, 4013, 4014, 4022}, {});
    }
};

struct Timeline39 {
    int id, hit, end;
    std::map<int, std::pair<int64_t, int64_t>> waits; // frame: calls, milliseconds
};

std::map<int, std::pair<int64_t, int64_t>> Waits(int from, int to, int ms) {
    std::map<int, std::pair<int64_t, int64_t>> w;
    for (int f = from; f <= to; ++f)
        w[f] = {1, ms};
    return w;
}

std::map<int, std::pair<int64_t, int64_t>> Merge(std::vector<std::map<int, std::pair<int64_t, int64_t>>> parts) {
    std::map<int, std::pair<int64_t, int64_t>> all;
    for (const auto& part : parts)
        all.insert(part.begin(), part.end());
    return all;
}

const Timeline39 kTimelines39[] = {
    {763, 18, 62, Waits(22, 25, 50)},
    {764, 18, 74, Waits(20, 23, 50)},
    {765, 48, 84, Waits(52, 56, 50)},
    {781, 22, 60, Merge({Waits(16, 20, 35), Waits(23, 26, 35)})},
    {782, 20, 58, Waits(16, 18, 35)},
    {783, 16, 52, Waits(14, 18, 50)},
    {784, 20, 58, Waits(16, 18, 35)},
    {785, 12, 60, Waits(10, 14, 50)},
    {786, 16, 50, Waits(19, 22, 35)},
    {787, 20, 58, {}},
    {788, 12, 60, Waits(13, 18, 35)},
    {798, 56, 90, Merge({Waits(16, 20, 35), Waits(23, 26, 35), Waits(48, 53, 35), Waits(58, 60, 50)})},
    {799, 32, 72, Merge({Waits(20, 23, 35), Waits(33, 38, 50)})},
};

// The image files of frame 1, each in its slot (the sounds are in the test folder): 765 loads 763's in order and then
// its blood; 788 leaves the order open.
TEST_F(Character39SpellTest, ImageFilesOfTheFrenzyAndTheShield) {
    EXPECT_EQ(spelltest::FilesOfFrame1(Make(765)), spelltest::ImageLines({{0, "SRing01_PH"},
                                                                          {1, "Blur01_BL"},
                                                                          {2, "Blur01_PH"},
                                                                          {3, "CLine01_PH"},
                                                                          {4, "Fog01_BL"},
                                                                          {5, "Blur01_PH"},
                                                                          {6, "SRing02Big_PH"},
                                                                          {10, "Blur01_OR"},
                                                                          {11, "Spark01_RE"},
                                                                          {12, "Spark02_WH"},
                                                                          {13, "CLine02_OR"},
                                                                          {14, "CLine02_RE"},
                                                                          {15, "Blur01_OR"},
                                                                          {16, "Slash01_OR"},
                                                                          {20, "Bite01_OR"},
                                                                          {21, "Blur01_RE"},
                                                                          {30, "Blood01_RE"}}));
    std::vector<std::string> shield = spelltest::FilesOfFrame1(Make(788));
    std::vector<std::string> want = spelltest::ImageLines({{0, "Magatama01_DA"},
                                                           {2, "Blur01_CY"},
                                                           {3, "SRing02_CY"},
                                                           {4, "Ze_MagicCircle01_01"},
                                                           {5, "Line02_CY"},
                                                           {6, "Earth01_BL"},
                                                           {9, "Line02_CY"},
                                                           {10, "Blur01_BL"},
                                                           {11, "Spark01_CY"},
                                                           {12, "Spark02_WH"},
                                                           {13, "Mandara_19Irvel_01C_BR"}});
    std::sort(shield.begin(), shield.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(shield, want);
}

TEST_F(Character39SpellTest, ImpactEndWaitsAndNoSound) {
    for (const Timeline39& t : kTimelines39) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        EXPECT_EQ(s.spellId, t.id);
        const spelltest::FrameLog log = spelltest::RunFrames(s, t.hit, t.end, t.end + 10);
        EXPECT_TRUE(log.sounds.empty());
        EXPECT_GT(s.sounds[0], 0);
        EXPECT_EQ(log.waits, t.waits);
    }
}

TEST_F(Character39SpellTest, NoWaitsWhenHitStopsAreOff) {
    system->skipHitStop = 1;
    for (const Timeline39& t : kTimelines39) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        EXPECT_TRUE(spelltest::RunFrames(s, t.hit, t.end, t.end).waits.empty());
    }
}

TEST_F(Character39SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id;
        std::map<int, int> shakes;
    };
    const Case cases[] = {
        // 764 writes a request on every frame: 0 from frame 70 on.
        {764, {{1, 0}, {2, 2}, {19, 36}, {20, 40}, {49, 40}, {50, 20}, {69, 1}, {70, 0}, {74, 0}}},
        {782, {{15, 0}, {16, 16}, {23, 2}, {24, 0}}},
        {783, {{12, 0}, {13, 51}, {29, 3}, {30, 0}}},
        {785, {{7, 0}, {8, 40}, {19, 40}, {20, 40}, {21, 38}, {39, 2}, {40, 0}}},
        {798, {{1, 0}, {3, 1}, {11, 5}, {12, 24}, {31, 24}, {32, 24}, {55, 1}, {56, 30}, {85, 1}, {86, 0}}},
        {799, {{11, 0}, {12, 0}, {29, 8}, {30, 50}, {49, 50}, {50, 30}, {64, 2}, {65, 0}}},
        {765, {{13, 0}, {14, 32}, {25, 32}, {26, 24}, {37, 2}, {38, 0}, {44, 0}, {45, 81}, {71, 3}, {72, 0}}},
        // 788 writes its request on frames 10..49 only.
        {788, {{9, -1}, {10, 3}, {11, 3}, {12, 4}, {49, 16}, {50, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        EXPECT_EQ(ShakesByFrame(s, c.shakes, -1), c.shakes);
    }
}

// The dim of one frame (alpha, easing in over the first ten frames and out over the last ten); neither spell flashes.
TEST_F(Character39SpellTest, ScreenDimByFrame) {
    system->skipHitStop = 1;
    constexpr int A = 1; // alpha
    struct Case {
        int id, frame;
        std::vector<std::pair<int, int>> boxes;
    };
    const Case cases[] = {
        {765, 9, {{A, 189}}}, {765, 48, {{A, 210}}}, {765, 74, {{A, 210}}}, {765, 75, {{A, 189}}},
        {788, 9, {{A, 198}}}, {788, 12, {{A, 220}}}, {788, 50, {{A, 220}}}, {788, 51, {{A, 198}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Make(c.id);
        for (int f = 1; f < c.frame; ++f)
            s.Animate(f);
        EXPECT_EQ(spelltest::ScreenBoxesOfFrame(s, c.frame), c.boxes);
    }
}

// 798 takes pillar records 0..4 on frames 4..20 and record 5 on frame 36; 799's single spear, press and rising point;
// 764's orbit record, kept when it stops at frame 48, and its lines, four a frame to frame 49, each freed after its
// eleventh draw; 783's impact and slash records, never freed, and the slash's two afterimages a frame at its new
// ages 2..20 (frames 10..28), drawn from their spawn frame on at 300 - 6 x age and 15 less a draw, so that the pairs
// of frames 10 and 11 go on frame 29.
TEST_F(Character39SpellTest, OwnRecordsOfTheFollowUps) {
    system->skipHitStop = 1;
    struct Case {
        int id, frames, first, end, live;
    };
    const Case cases[] = {
        {798, 20, 0, 100, 5},       {798, 36, 0, 100, 6},     {798, 400, 0, 100, 6}, // pillars stay
        {799, 1, 1, 50, 1},         {799, 400, 1, 50, 1},     {799, 11, 50, 100, 1},    {799, 30, 300, 400, 1},
        {799, 400, 300, 400, 0},    // the rising point fades after 46 updates
        {799, 400, 1500, 1700, 48}, // four fogs a frame on 32..43, never freed
        {763, 17, 5000, 6000, 0},   // 763: no burst before the impacts' age 4,
        {763, 18, 5000, 6000, 320}, // a burst of 160 records from each impact at age 4
        {763, 19, 5000, 6000, 640}, // and again at age 5,
        {763, 19, 4000, 5000, 20},  // ten puffs from each at age 4 only
        {783, 10, 100, 200, 1},     {783, 400, 0, 100, 1},    {783, 400, 100, 200, 1},  {783, 10, 200, 1000, 2},
        {783, 27, 200, 1000, 36},   {783, 28, 200, 1000, 38}, {783, 29, 200, 1000, 34}, {783, 30, 200, 1000, 32},
        {764, 1, 0, 10, 1},         {764, 400, 0, 10, 1},     {764, 1, 500, 800, 4},    {764, 11, 500, 800, 40},
        {764, 49, 500, 800, 40},    {764, 60, 500, 800, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " through " << c.frames << " in " << c.first);
        CSpell& s = MakeThrough(c.id, c.frames);
        EXPECT_EQ(Live(s, c.first, c.end), c.live);
    }
    // The five small pillars stand on an ellipse of 360 by 120 pixels round the target's base point.
    CSpell& s = MakeThrough(798, 20);
    const int tx = s.TargetX() * 100, ty = s.TargetY() * 100;
    const std::vector<std::pair<int, int>> offsets = {
        {0, -12000}, {34237, -3708}, {21160, 9708}, {-21160, 9708}, {-34237, -3708}};
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_NEAR(Field(s, r, 1) - tx, offsets[r].first, 2);
        EXPECT_NEAR(Field(s, r, 2) - ty, offsets[r].second, 2);
    }
}

TEST_F(Character39SpellTest, ConstructorRows) {
    struct Case {
        int id;
        std::vector<int> skills;
        int actorUnitId;
        std::vector<spelltest::Entry> effects;
        int cutIn;
    };
    const Case cases[] = {
        {782, {4009, 4010}, kCharacter39, {}, CUTIN_MEDIUM},
        {783, {}, kCharacter39, {{411, 2, 0, 10000}}, CUTIN_SHORT},
        {783, {4021}, kCharacter39, {{412, 2, 0, 10000}}, CUTIN_SHORT},
        {783, {4021}, 120, {{411, 2, 0, 10000}}, CUTIN_SHORT}, // an enemy actor reads no record
        {784, {}, kCharacter39, {{410, 3, 0, 10000}}, CUTIN_MEDIUM},
        {784, {4008}, kCharacter39, {{410, 2, 0, 10000}}, CUTIN_MEDIUM},
        {785, {4023}, kCharacter39, {}, CUTIN_SHORT},
        {786, {}, kCharacter39, {{413, 4, 0, 10000}}, CUTIN_SHORT},
        {787,
         {},
         kCharacter39,
         {{11, 6600, 0, 100}, {12, 13200, 0, 100}, {41, 60, 0, 10000}, {43, 60, 0, 10000}},
         CUTIN_SHORT},
        {765, {3977, 3978}, kCharacter39, {}, CUTIN_SHORT},
        {788, {4016}, kCharacter39, {{93, 1, 1, 10000}}, CUTIN_SHORT},
        {798, {4013, 4014, 4015}, kCharacter39, {{13, 100, 0, 70}}, CUTIN_SHORT},
        {799, {4006, 4007}, kCharacter39, {}, CUTIN_SHORT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " unit " << c.actorUnitId);
        Teach(kCharacter39, c.skills);
        battle->actorUnitId = c.actorUnitId;
        CSpell& s = Make(c.id);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        spelltest::ExpectEffects(s, c.effects);
    }
}

// 782 writes the reserve directly; the battle then wears it down and, when it is spent, queues 798 at the attacker.
TEST_F(Character39SpellTest, ReserveWrittenAndSpent) {
    struct Case {
        std::vector<int> skills;
        int64_t held, heldTurns;
        int64_t reserve;
    };
    const Case cases[] = {
        {{}, 0, 0, 40},           {{4009}, 0, 0, 32},  {{4010}, 0, 0, 25},
        {{4009, 4010}, 0, 0, 25}, {{4010}, 40, 3, 25}, // a larger reserve is replaced; its turns stay
        {{}, 10, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skills.size() << " skills, held " << c.held);
        Teach(kCharacter39, c.skills);
        Member(1, 7);
        SetBuff(1, 409, c.held, c.heldTurns);
        Act(0, kCharacter39, 1);
        Make(782).OnImpact();
        EXPECT_EQ(Buff(1, 409).value, c.reserve);
        EXPECT_EQ(Buff(1, 409).turns, c.heldTurns);
        EXPECT_TRUE(Popups().empty());
    }
    // Worn by the battle: a 12 % hit takes 12, a 0.5 % hit nothing, and the last points queue the counter.
    battle->actorSlot = 12;
    battle->AddBuff(1, 409, -12, 0, 1);
    EXPECT_EQ(Buff(1, 409).value, 28);
    battle->AddBuff(1, 409, 0, 0, 1);
    EXPECT_EQ(battle->actionQueue[0].spellId, 0);
    battle->AddBuff(1, 409, -28, 0, 1);
    EXPECT_EQ(Buff(1, 409).value, 0);
    EXPECT_EQ(battle->actionQueue[0].spellId, 798);
    EXPECT_EQ(battle->actionQueue[0].actorSlot, 1);
    EXPECT_EQ(battle->actionQueue[0].targetSlot, 12);
}

// The countdown 784 gives runs out at the holder's turn start and queues 799 against an enemy.
TEST_F(Character39SpellTest, CountdownReleasesTheStrike) {
    SetBuff(0, 410, 2);
    battle->BeginUnitTurn(0);
    EXPECT_EQ(Buff(0, 410).value, 1);
    EXPECT_EQ(battle->actionQueue[0].spellId, 0);
    battle->BeginUnitTurn(0);
    EXPECT_EQ(Buff(0, 410).value, 0);
    EXPECT_EQ(battle->actionQueue[0].spellId, 799);
    EXPECT_EQ(battle->actionQueue[0].actorSlot, 0);
    EXPECT_EQ(battle->actionQueue[0].targetSlot, 12);
}

TEST_F(Character39SpellTest, ImpactRules) {
    struct Case {
        int id;
        std::vector<int> skills;
        std::vector<int64_t> pending; // slots 0..3
        std::vector<int> flags;       // slots 0..3
        std::vector<int64_t> defUp;   // buff 41 of slots 0..3 (MND 43 the same)
        int popups;
    };
    const Case cases[] = {
        {784, {}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
        {784, {4005}, {0, 0, 0, 0}, {0, 0, 0, 0}, {12, 0, 0, 0}, 1},
        {798, {4014}, {-119, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 1},
        {798, {4015}, {0, -11, 0, -60}, {0, 1, 0, 1}, {0, 0, 0, 0}, 0},
        {798, {4014, 4015}, {-119, -11, 0, -60}, {0, 1, 0, 1}, {0, 0, 0, 0}, 1},
        {781, {}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
        {781, {4001}, {0, 0, 0, 0}, {0, 0, 0, 0}, {10, 0, 0, 0}, 1},
        {799, {4006}, {0, 0, 0, 0}, {0, 0, 0, 0}, {12, 12, 0, 12}, 1},
        {799, {4007}, {-119, -11, 0, -60}, {1, 1, 0, 1}, {0, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " with " << c.skills.size() << " skills");
        Teach(kCharacter39, c.skills);
        Member(0, kCharacter39, 1000, 999);
        Member(1, 7, 50, 99); // 12 % of 99 is 11
        battle->units[2].reset();
        Member(3, 8, 500, 500);
        for (int slot = 0; slot < 4; ++slot) {
            battle->pendingDamage[slot] = 0;
            battle->targetFlags[slot] = 0;
        }
        Act(0, kCharacter39, 12);
        Make(c.id).OnImpact();
        for (int slot = 0; slot < 4; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(battle->pendingDamage[slot], c.pending[slot]);
            EXPECT_EQ(battle->targetFlags[slot], c.flags[slot]);
            if (battle->units[slot]) {
                EXPECT_EQ(Buff(slot, 41).value, c.defUp[slot]);
                EXPECT_EQ(Buff(slot, 43).value, c.defUp[slot]);
            }
        }
        EXPECT_EQ(static_cast<int>(Popups().size()), c.popups);
    }
}

// The cast rules that read the battle: buff 33 on an enemy (763, 764), the actor's raised defences (781) and the
// roll of skill 4016 (788).
TEST_F(Character39SpellTest, CastRules) {
    struct Case {
        int id;
        std::vector<int> skills;
        int64_t enemy33, def, mnd;
        int powerUp, ratioUp, drainUp, popups;
    };
    const Case cases[] = {
        {763, {3977, 3978}, 1, 0, 0, 50, 0, 3, 2}, {763, {3977, 3978}, 0, 0, 0, 0, 0, 0, 0},
        {763, {3977, 3978}, -5, 0, 0, 0, 0, 0, 0}, {764, {3977}, 2, 0, 0, 50, 0, 0, 1},
        {764, {3978}, 2, 0, 0, 0, 0, 3, 1},        {765, {3977, 3978}, 2, 0, 0, 0, 0, 0, 0},
        {781, {4002}, 0, 30, 0, 20, 45, 0, 1},     {781, {4002}, 0, 0, 10, 0, 0, 0, 1},
        {781, {4002}, 0, -20, 10, -13, -30, 0, 1}, {781, {4002}, 0, 1, 0, 0, 1, 0, 1},
        {781, {4002}, 0, -20, 0, 0, 0, 0, 0},      {781, {}, 0, 30, 30, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " buff 33 " << c.enemy33 << " def " << c.def << " mnd " << c.mnd);
        Teach(kCharacter39, c.skills);
        Member(0, kCharacter39);
        Enemy(12);
        Enemy(13);
        SetBuff(13, 33, c.enemy33);
        SetBuff(0, 41, c.def);
        SetBuff(0, 43, c.mnd);
        CSpell base;
        base.Bind(battle, c.id, 1, CUTIN_SHORT);
        CSpell& s = Make(c.id);
        s.OnCast();
        EXPECT_EQ(s.power[0] - base.power[0], c.powerUp);
        EXPECT_EQ(s.damageRatio - base.damageRatio, c.ratioUp);
        EXPECT_EQ(s.drainPercent - (c.id == 765 ? 20 : base.drainPercent), c.drainUp);
        EXPECT_EQ(static_cast<int>(Popups().size()), c.popups);
    }
}

TEST_F(Character39SpellTest, ShieldTurnsByChance) {
    struct Case {
        std::vector<int> skills;
        bool below25;
        int turns, popups;
        int exact = -1; // when set, the roll is exactly this
    };
    const Case cases[] = {{{4016}, true, 2, 1},
                          {{4016}, false, 1, 0},
                          {{}, true, 1, 0},
                          {{4016}, true, 2, 1, 24},
                          {{4016}, false, 1, 0, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skills.size() << " below 25: " << c.below25);
        Teach(kCharacter39, c.skills);
        CSpell& s = Make(788);
        SeedWhere({99},
                  [&](const std::vector<int>& d) { return c.exact >= 0 ? d[0] == c.exact : (d[0] < 25) == c.below25; });
        s.OnCast();
        EXPECT_EQ(s.effects[93].turns, c.turns);
        EXPECT_EQ(static_cast<int>(Popups().size()), c.popups);
    }
}

TEST_F(Character39SpellTest, CastRaisesTheAilmentChance) {
    for (bool skill : {false, true}) {
        SCOPED_TRACE(skill);
        Teach(kCharacter39, skill ? std::vector<int>{4013} : std::vector<int>{});
        CSpell& s = Make(798);
        s.OnCast();
        EXPECT_EQ(s.effects[13].chance, skill ? 90 : 70);
        EXPECT_EQ(Popups(), skill ? std::vector<std::u16string>{u"S4013 L99"} : std::vector<std::u16string>{});
    }
}

// 783 with 4022 robs the target slot of a quarter (at least 1) of its raised modifiers, and of buffs 50..56 while
// the actor holds fewer than 10.
TEST_F(Character39SpellTest, MarkStealsRaisedBuffs) {
    struct Case {
        std::vector<int> skills;
        int buffId;
        int64_t target, actor;
        int64_t targetAfter, actorAfter;
        int popups;
    };
    const Case cases[] = {
        {{4022}, 40, 3, 0, 2, 1, 1},  {{4022}, 40, 40, 0, 30, 10, 1}, {{4022}, 46, 40, 50, 30, 60, 1},
        {{4022}, 50, 8, 9, 6, 11, 1}, {{4022}, 56, 8, 10, 8, 10, 0},  {{4022}, 41, -5, 0, -5, 0, 0},
        {{}, 40, 40, 0, 40, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "buff " << c.buffId << " target " << c.target << " actor " << c.actor);
        Teach(kCharacter39, c.skills);
        Enemy(12);
        Member(0, kCharacter39);
        SetBuff(12, c.buffId, c.target);
        SetBuff(0, c.buffId, c.actor);
        Make(783).OnImpact();
        EXPECT_EQ(Buff(12, c.buffId).value, c.targetAfter);
        EXPECT_EQ(Buff(0, c.buffId).value, c.actorAfter);
        EXPECT_EQ(static_cast<int>(Popups().size()), c.popups);
    }
}

// 782 plays at its target, 784 at its actor: the three flattened glows of the base point and the falling body
// (the rock pillar at the target's centre, the spear at the actor) follow that anchor, wherever the other stands.
TEST_F(Character39SpellTest, ReserveTimelineFollowsItsAnchor) {
    system->skipHitStop = 1;
    const struct Case {
        int id;
        bool atActor;
    } cases[] = {{782, false}, {784, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = MakeThrough(c.id, 19);
        const int saved[2] = {s.images[1], s.images[90]};
        const int glow = plat::MakeScreen(8, 8, true), body = plat::MakeScreen(8, 8, true);
        s.images[1] = glow;
        s.images[90] = body;
        system->shakeX = system->shakeY = 0;
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(20);
        plat::EnableDrawLog(false);
        const int actor = battle->actorSlot;
        const int x = c.atActor ? s.UnitX(actor) : s.TargetX(), y = c.atActor ? s.UnitY(actor) : s.TargetY();
        ASSERT_NE(s.UnitX(actor), s.TargetX());
        const int bodyY = c.atActor ? y - 560 + CGameSystem::Tween(280, 40, TWEEN_EASE_OUT, 2.0, 20)
                                    : s.TargetCenterY() - 300 + CGameSystem::Tween(320, 40, TWEEN_EASE_OUT, 2.0, 20);
        std::vector<std::pair<int, int>> glows, bodies;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
            // A flattened glow is a quad at angle 0: its centre is halfway between two opposite corners.
            if (e.image == glow) glows.emplace_back((e.ints[0] + e.ints[4]) / 2, (e.ints[1] + e.ints[5]) / 2);
            if (e.image == body) bodies.emplace_back(e.ints[0], e.ints[1]);
        }
        plat::ClearDrawLog();
        ASSERT_EQ(glows.size(), 3u);
        for (const auto& [gx, gy] : glows) {
            EXPECT_NEAR(gx, x, 1);
            EXPECT_NEAR(gy, y, 1);
        }
        EXPECT_EQ(bodies, (std::vector<std::pair<int, int>>{{c.atActor ? x : s.TargetCenterX(), bodyY}}));
        s.images[1] = saved[0];
        s.images[90] = saved[1];
        plat::DeleteImage(glow);
        plat::DeleteImage(body);
    }
}

// 798's pillars, each live record in record order, by the age it is drawn at: a small one's line from age 10 and its
// ring from age 20, the large one's wide ring and seal from age 20, the rock drawn twice at the record's alpha, the
// three base glows, and the large one's light column four times; as image slot, blend mode and parameter.
TEST_F(Character39SpellTest, PillarsOf798DrawTheirLayersByAge) {
    system->skipHitStop = 1;
    const auto clamp = [](int64_t v) { return static_cast<int>(v < 0 ? 0 : v > 255 ? 255 : v); };
    constexpr int A = plat::kBlendAlpha, D = plat::kBlendAdd;
    for (int frame : {24, 60}) {
        SCOPED_TRACE(frame);
        CSpell& s = MakeThrough(798, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < frame; ++f)
            s.Animate(f);
        std::vector<std::tuple<int, int, int>> want;
        for (int r = 0; r < 100; ++r) {
            const int64_t age = Field(s, r, 0);
            if (age <= 0) continue;
            const bool large = r == 5;
            if (!large && age >= 10) want.emplace_back(8, D, clamp(400 - 10 * age));
            if (large && age >= 20) want.emplace_back(9, D, clamp(1200 - 45 * age));
            if (!large && age >= 20) want.emplace_back(9, D, clamp(500 - 20 * age));
            if (large && age >= 20) want.emplace_back(2, D, clamp(540 - 12 * age));
            for (int i = 0; i < 2; ++i)
                want.emplace_back(0, A, clamp(Field(s, r, 12)));
            for (int i = 0; i < 3; ++i)
                want.emplace_back(3, D, clamp(age < 20 ? 10 * age : 500 - 10 * age));
            for (int i = 0; large && i < 4; ++i)
                want.emplace_back(1, D, clamp(age < 20 ? 10 * age : 400 - 10 * age));
        }
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        s.Animate(frame);
        plat::EnableDrawLog(false);
        std::vector<std::tuple<int, int, int>> drawn;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (const int slot = spelltest::SlotOf(s, e.image);
                slot == 0 || slot == 1 || slot == 2 || slot == 3 || slot == 8 || slot == 9)
                drawn.emplace_back(slot, e.blendMode, e.blendParam);
        plat::ClearDrawLog();
        EXPECT_EQ(drawn, want);
    }
}

// 781's pillar, frame by frame from its landing: the three glows at the base go under the seal, and the seal under
// the pillar drawn twice (798's pillars put the glows over them instead). With a the pillar's age (frame - 1), the
// glows fade at 500 - 10 a and the seal, at width / 250, at 600 - 15 a, both additive.
TEST_F(Character39SpellTest, DropLaysItsGlowsUnderTheSealAndThePillar) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(781, 21);
    const int saved[3] = {s.images[0], s.images[2], s.images[3]};
    const int pillar = plat::MakeScreen(8, 8, true), seal = plat::MakeScreen(8, 8, true),
              glow = plat::MakeScreen(8, 8, true);
    s.images[0] = pillar;
    s.images[2] = seal;
    s.images[3] = glow;
    plat::EnableDrawLog(true);
    for (int f = 22; f <= 30; ++f) {
        plat::ClearDrawLog();
        s.Animate(f);
        std::vector<int> order; // the first six draws of the three images, as 0 (pillar), 2 (seal) and 3 (glow)
        std::vector<std::pair<int, int>> layers; // blend and parameter of the glows and the seal
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (order.size() < 6 && (e.image == pillar || e.image == seal || e.image == glow)) {
                order.push_back(e.image == pillar ? 0 : e.image == seal ? 2 : 3);
                if (e.image != pillar) layers.emplace_back(e.blendMode, e.blendParam);
                if (e.image == seal && e.ints.size() >= 8) {
                    // 660 / 250 times the 8-pixel stand-in's width
                    const auto [left, right] = std::minmax({e.ints[0], e.ints[2], e.ints[4], e.ints[6]});
                    EXPECT_NEAR(right - left, 8 * 660 / 250.0, 1.5) << "frame " << f;
                }
            }
        EXPECT_EQ(order, (std::vector<int>{3, 3, 3, 2, 0, 0})) << "frame " << f;
        const auto add = [](int v) { return std::pair{int{plat::kBlendAdd}, std::clamp(v, 0, 255)}; };
        const int a = f - 1;
        EXPECT_EQ(layers, (std::vector<std::pair<int, int>>{add(500 - 10 * a), add(500 - 10 * a), add(500 - 10 * a),
                                                            add(600 - 15 * a)}))
            << "frame " << f;
    }
    plat::EnableDrawLog(false);
    s.images[0] = saved[0];
    s.images[2] = saved[1];
    s.images[3] = saved[2];
    for (int image : {pillar, seal, glow})
        plat::DeleteImage(image);
}

// 788's magatama stand at trunc(sin(angle) x radius / 3) below their centre: the third is taken in the real product.
// With the angle 90 degrees (the sine just below 1) and the radius 302, the offset is 100, one pixel lower than a
// third taken first (100 x 0.99.. truncates to 99).
TEST_F(Character39SpellTest, MagatamaTakesTheThirdInTheRealProduct) {
    system->skipHitStop = 1;
    system->shakeX = system->shakeY = 0;
    CSpell& s = MakeThrough(788, 10);
    const int stand = plat::MakeScreen(8, 8, true);
    const int saved = s.images[0];
    s.images[0] = stand;
    ASSERT_GE(Field(s, 300, PARTICLE_AGE), 1);
    SpellInt* r = s.Particle(300);
    r[PARTICLE_Y] = 49900;
    r[3] = 900;   // angle, tenths of a degree
    r[4] = 302;   // radius
    r[8] = -6400; // rise per frame of age
    const int age = Field(s, 300, PARTICLE_AGE);
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    s.Animate(11);
    std::vector<int> ys;
    for (const plat::DrawLogEntry& e : plat::GetDrawLog())
        if (e.image == stand && e.op == "DrawRotaGraph" && ys.size() < 2) ys.push_back(e.ints[1]);
    EXPECT_EQ(ys, (std::vector<int>{500 - 64 * age, 500 - 64 * age}));
    plat::EnableDrawLog(false);
    s.images[0] = saved;
    plat::DeleteImage(stand);
}

// Converging lines shrink distance and height by their own divisor; 786's lines shrink their width by it too, the
// guards' (766) by a fixed 120.
TEST_F(Character39SpellTest, LureLinesShrinkTheirWidthByTheirOwnDivisor) {
    constexpr int kDistance = 3, kScaleX = 4, kScaleY = 5, kShrink = 7;
    struct Case {
        int id, first, frames, widthDivisor;
    };
    for (const Case& c : {Case{786, 10, 2, 140}, Case{766, 0, 2, 120}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = MakeThrough(c.id, c.frames);
        int line = -1;
        for (int i = c.first; i < 100 && line < 0; ++i)
            if (Field(s, i, PARTICLE_AGE) >= 1) line = i;
        ASSERT_GE(line, 0);
        SpellInt* r = s.Particle(line);
        r[kDistance] = 100000;
        r[kScaleX] = 10000;
        r[kScaleY] = 10000;
        r[kShrink] = 140;
        s.Animate(c.frames + 1);
        EXPECT_EQ(Field(s, line, kDistance), 100000 * 100 / 140);
        EXPECT_EQ(Field(s, line, kScaleX), 10000 * 100 / c.widthDivisor);
        EXPECT_EQ(Field(s, line, kScaleY), 10000 * 100 / 140);
    }
}

// 786's light round the actor's centre: the closing glow and rings of frames 1 to 15, the burst glows from the
// impact, the rings from frame 12 in three sizes (each image twice) and from frame 18 the blue-tinted glow 60 px
// higher; each parameter clamped to 0..255 by the platform. Every record is emptied first and the frames of the
// sparks (16 to 20), which share slot 7, are left out.
TEST_F(Character39SpellTest, LureLayersOf786DrawByFrame) {
    system->skipHitStop = 1;
    using spelltest::kRotated, spelltest::LayerRow;
    constexpr int kSize = 100;
    constexpr int D = plat::kBlendAdd;
    const auto p = spelltest::ClampedParam;
    for (int f : {2, 11, 12, 15, 21, 22, 24, 30, 34, 40}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(786, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        for (int record = 0; record < 10000; ++record)
            s.particles.Record(record)[0] = 0;
        const double x = s.UnitCenterX(0), y = s.UnitCenterY(0);
        std::vector<LayerRow> want;
        if (f >= 12) {
            const int t = f - 12;
            const int param = p(f <= 21 ? 10 * t : 276 - 8 * f);
            for (double scale : {0.5 + 0.05 * t + CGameSystem::TweenReal(4.0, 12, TWEEN_EASE_IN, 2.0, t),
                                 0.5 + 0.1 * t + CGameSystem::TweenReal(8.0, 12, TWEEN_EASE_IN, 4.0, t),
                                 0.5 + 0.1 * t + CGameSystem::TweenReal(12.0, 12, TWEEN_EASE_IN, 4.0, t)})
                for (int slot : {40, 40, 41, 41})
                    want.push_back({slot, false, D, param, kRotated, x, y, scale, 0, 0});
        }
        if (f >= 18) want.push_back({25, false, D, p(732 - 24 * f), kRotated, x, y - 60, 5 + 0.2 * (f - 18), 0, 0});
        if (f <= 15) {
            want.push_back({1, false, D, p(12 * f), kRotated, x, y, 10 - 0.55 * f, 0, 0});
            want.push_back({10, false, D, p(480 - 20 * f), kRotated, x, y, 13.3 - 0.7 * f, 0, 0});
            want.push_back({0, false, D, p(480 - 20 * f), kRotated, x, y, 13.3 - 0.7 * f, 0, 0});
        } else {
            want.push_back({7, false, D, p(540 - 15 * f), kRotated, x, y, 4 + 0.1 * (f - 16), 0, 0});
            want.push_back({1, false, D, p(460 - 10 * f), kRotated, x, y, 0.5 + 0.01 * (f - 16), 0, 0});
        }
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot <= 1 || d.slot == 7 || d.slot == 10 || d.slot == 25 || d.slot == 40 || d.slot == 41)
                got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
        for (const spelltest::LayerDraw& d : got) {
            const bool tinted = d.slot == 25;
            EXPECT_EQ((std::vector<int>{d.e.r, d.e.g, d.e.b}),
                      (tinted ? std::vector<int>{128, 150, 255} : std::vector<int>{255, 255, 255}))
                << "slot " << d.slot;
        }
    }
}

// 763's double bite, layer by layer, each parameter clamped to 0..255 by the platform: the two fangs at their alpha,
// scale and direction; from frame 15 the impacts at the target's centre (divisor 3: flash and shrinking ring to age 5,
// then glows and the widening ring) and the slashes they launch that same frame, 720 px behind the centre: the band
// (150 - 10 a, its height the width / 500 + 0.2), the two hazes (150 - 5 a) and the core at half its alpha; then the
// two afterimages each slash leaves while its new age is 20 or less. The afterimages are emptied before the frame.
TEST_F(Character39SpellTest, BiteOf763DrawsItsLayersByFrame) {
    system->skipHitStop = 1;
    using spelltest::kQuad, spelltest::kRotated, spelltest::LayerRow;
    constexpr int kSize = 100;
    constexpr int D = plat::kBlendAdd;
    constexpr double kRad = 0.0001745329;
    const auto p = spelltest::ClampedParam;
    for (int f : {2, 15, 16, 20, 27, 40}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(763, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        for (int record = 200; record < 1000; ++record)
            s.particles.Record(record)[0] = 0;
        const int cx = s.TargetCenterX(), cy = s.TargetCenterY();
        std::vector<LayerRow> want;
        for (int b = 0; b < 2; ++b)
            for (int slot : {21, 20})
                want.push_back({slot, false, D, p(Field(s, b, 8)), kRotated, double(Field(s, b, 1) / 100),
                                double(Field(s, b, 2) / 100), Field(s, b, 6) / 1000.0, 0, Field(s, b, 3) * kRad});
        struct Slash {
            int age, x, y, direction, length, width, core;
        };
        std::vector<Slash> slashes;
        for (int k = 0; f >= 15 && k < 2; ++k) {
            const int a = f == 15 ? 1 : Field(s, 50 + k, 0);
            const double size = f == 15 ? 3 * Field(s, k, 6) : Field(s, 50 + k, 5);
            if (a <= 5) {
                want.push_back({1, false, D, p(a * 50 / 3), kRotated, double(cx), double(cy), size / 5000, 0, 0});
                want.push_back({1, false, D, p(a * 50 / 3), kRotated, double(cx), double(cy), size / 10000, 0, 0});
                want.push_back({0, false, D, p(a * 30 / 3), kRotated, double(cx), double(cy), 6 - 1.2 * a, 0, 0});
            } else {
                const int glow = p((200 - 10 * (a - 6)) / 3), ring = p((300 - 15 * (a - 6)) / 3);
                want.push_back({2, false, D, glow, kRotated, double(cx), double(cy), size / 1600, 0, 0});
                want.push_back({1, false, D, glow, kRotated, double(cx), double(cy), size / 4000, 0, 0});
                want.push_back({6, false, D, ring, kRotated, double(cx), double(cy), size / 1000, 0, 0});
            }
            if (f == 15) {
                const int direction = Field(s, k, 3) + 9000;
                const double back = (direction + 18000) * kRad;
                slashes.push_back({1, cx * 100 + int(72000 * std::cos(back)), cy * 100 + int(72000 * std::sin(back)),
                                   direction, int(size), int(size) / 2, 1});
            } else {
                const int r = 100 + k;
                slashes.push_back({Field(s, r, 0), Field(s, r, 1), Field(s, r, 2), Field(s, r, 5), Field(s, r, 7),
                                   Field(s, r, 8), Field(s, r, 11)});
            }
        }
        for (const Slash& l : slashes) {
            const double x = l.x / 100, y = l.y / 100, a = l.direction * kRad, len = l.length, wid = l.width;
            want.push_back({4, false, D, p(150 - 10 * l.age), kQuad, x, y, len / 100 + 1.0, wid / 500 + 0.2, a});
            want.push_back({5, false, D, p(150 - 5 * l.age), kQuad, x, y, len / 1000 + 3.3, wid / 1000 + 3.3, a});
            want.push_back({5, false, D, p(150 - 5 * l.age), kQuad, x, y, len / 1000 + 0.6, wid / 1000 + 0.6, a});
            want.push_back({3, false, D, p(l.core / 2), kQuad, x, y, len / 1000, wid / 1000, a});
        }
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot <= 6 || d.slot == 20 || d.slot == 21) got.push_back(d);
        // The afterimages, read after the frame: aged once and 20 fainter since they were drawn.
        const int afterimages = f >= 15 && slashes[0].age + 1 <= 20 ? 4 : 0;
        EXPECT_EQ(Live(s, 200, 1000), afterimages);
        for (int r = 200; r < 200 + afterimages; ++r) {
            const int slash = 100 + (r - 200) / 2;
            EXPECT_EQ(Field(s, r, 10) + 20, 300 - 5 * Field(s, slash, 0)) << r;
            EXPECT_EQ(Field(s, r, 4), Field(s, slash, 7)) << r;
            EXPECT_EQ(Field(s, r, 5), Field(s, slash, 8)) << r;
            want.push_back({3, false, D, p(Field(s, r, 10) + 20), kQuad, double(Field(s, r, 1) / 100),
                            double(Field(s, r, 2) / 100), Field(s, r, 4) / 1000.0 + 0.12, Field(s, r, 5) / 1000.0,
                            Field(s, r, 9) * kRad});
        }
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
    // The fangs, drawn 150 px behind the centre on frame 1, lie 200 px behind it on frame 2, draw back to 375 px on
    // frames 9 and 10 and are back at 150 px on frame 18, their scale grown by 34 on each of the 17 frames before it.
    const struct { int frame, distance; } fangs[] = {{2, -200}, {9, -375}, {10, -375}, {18, -150}};
    for (const auto& c : fangs) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        CSpell& s = MakeThrough(763, c.frame - 1);
        for (int b = 0; b < 2; ++b) {
            const double a = Field(s, b, 3) * kRad;
            const double along =
                ((Field(s, b, 1) - Field(s, b, 9)) * std::cos(a) + (Field(s, b, 2) - Field(s, b, 10)) * std::sin(a)) /
                100;
            EXPECT_NEAR(along, c.distance, 1.0) << b;
        }
    }
    CSpell& s = MakeThrough(763, 17);
    EXPECT_EQ(Field(s, 0, 6), 2078);
    EXPECT_EQ(Field(s, 1, 3), 43000);
}

// 788's layers over the target, each parameter clamped to 0..255 by the platform: the mandala rising 3 px a frame,
// fading in to frame 9 and out from 10; from frame 10 three screen-blend passes (the large flat ring 96 px below the
// base, the magic circle lying flat and turning 8 degrees a frame back with its two flat copies, the upright beam),
// then the glow, the turning earth 200 px above the base and the small flat ring. Every record is emptied first and
// frame 10, when the discs come, is left out. The discs start a quarter turn apart from -75 degrees (in tenths).
TEST_F(Character39SpellTest, ShieldLayersOf788DrawByFrame) {
    system->skipHitStop = 1;
    using spelltest::kQuad, spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 100;
    constexpr int A = plat::kBlendAlpha, D = plat::kBlendAdd;
    constexpr double kUp = -1.5707961, kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    for (int f : {2, 9, 11, 12, 20, 30, 40, 50, 60}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(788, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        for (int record = 0; record < 10000; ++record)
            s.particles.Record(record)[0] = 0;
        const double x = s.TargetCenterX(), ty = s.TargetY();
        std::vector<LayerRow> want;
        want.push_back({13, false, D, p(f <= 9 ? 10 * f : 500 - 10 * f), kRotated, x, ty - 3 * f, 0.5, 0, kUp});
        if (f >= 10) {
            const double circle = 2 + 0.01 * (f - 10);
            want.push_back(
                {3, true, D, p(400 - 10 * f), kQuad, x, ty + 96, 12 + 0.2 * (f - 30), (12 + 0.2 * (f - 10)) / 3, 0});
            want.push_back({4, true, A, p(std::min(200, 400 - 8 * f)), kTransformed, x, ty + 96, circle, circle / 3,
                            -8 * f * kDeg});
            want.push_back({4, true, A, p(340 - 10 * f), kQuad, x, ty + 72, 1.2, 0.4, 0});
            want.push_back({4, true, A, p(340 - 10 * f), kQuad, x, ty + 72, 1.2, 0.4, 0});
            want.push_back({5, true, A, p(400 - 10 * f), kQuad, x, ty, 2, 2, kUp});
            want.push_back({2, false, D, p(400 - 10 * f), kQuad, x, ty + 60, 3, 1, 0});
            want.push_back({6, false, D, p(600 - 30 * f), kRotated, x, ty - 200, 1.2, 0, 8 * f * kDeg});
            want.push_back({3, false, D, p(400 - 10 * f), kQuad, x, ty + 60, 3.5 + 0.02 * (f - 30),
                            (3.5 + 0.02 * (f - 10)) / 3, 0});
        }
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if ((d.slot >= 2 && d.slot <= 6) || d.slot == 13) got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
    // Frame 10's update has aged each disc to 2 and turned it back by trunc(2^1.64) = 3.
    CSpell& s = MakeThrough(788, 10);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Field(s, 200 + k, 4), 900 * k - 750 - 3) << "disc " << k;
}

// What 788 spawns on a frame (the records its update has aged to 2): glows, 25 from each disc on frame 10 and three a
// disc every frame at the disc's alpha (so none is kept from frame 35, when that falls below 0), and (frame - 10) / 2
// rising from below on frames 10 to 39; three magatama a frame on frames 10 to 29; two columns on the even ones.
TEST_F(Character39SpellTest, ShieldSpawnsByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int frame, glows, magatama, columns;
    };
    const Case cases[] = {{9, 0, 0, 0},   {10, 112, 3, 2}, {11, 12, 3, 0}, {12, 13, 3, 2}, {29, 21, 3, 0},
                          {30, 22, 0, 0}, {34, 24, 0, 0},  {35, 12, 0, 0}, {39, 14, 0, 0}, {40, 0, 0, 0}};
    CSpell& s = Make(788);
    int f = 0;
    const auto fresh = [&](int first, int end) {
        int n = 0;
        for (int r = first; r < end; ++r)
            n += Field(s, r, 0) == 2 ? 1 : 0;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        while (f < c.frame)
            s.Animate(++f);
        EXPECT_EQ(fresh(6000, 10000), c.glows);
        EXPECT_EQ(fresh(300, 1000), c.magatama);
        EXPECT_EQ(fresh(1000, 1200), c.columns);
    }
}

} // namespace
