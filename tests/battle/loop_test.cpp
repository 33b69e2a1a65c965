// The battle loop: intro timing, the action step's impact and closing, the knock-out step, command input, victory
// and game over, driven frame by frame through CBattle::Update with pressed buttons.
#include "tests/battle/RulesFixture.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"

#include "items/CItemData.h"
#include "menu/CMenu.h"
#include "system/SafeMath.h"
#include "town/CTown.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Returns 1 from `hit` on and 2 from `end` on.
class ScriptedSpell final : public CSpell {
public:
    ScriptedSpell(int hit_, int end_) : hit(hit_), end(end_) {}
    int Animate(int frame) override { return frame >= end ? ANIMATE_DONE : frame >= hit ? ANIMATE_IMPACT : 0; }
    void OnImpact() override {
        ++impacts;
        // As the party's escape does: the battle is left from the impact.
        if (leaves) leaves->state = BATTLE_INTRO;
    }
    int hit, end;
    int impacts = 0;
    CBattle* leaves = nullptr;
};

// Index of each button in CGameSystem::triggered / held.
int Counter(int button) {
    switch (button) {
    case BUTTON_OK:
        return 0;
    case BUTTON_CANCEL:
        return 1;
    case BUTTON_EXTRA1:
        return 2;
    case BUTTON_EXTRA2:
        return 3;
    case BUTTON_UP:
        return 4;
    case BUTTON_DOWN:
        return 5;
    case BUTTON_RIGHT:
        return 6;
    default:
        return 7;
    }
}

class LoopTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        plat::SetNoRaster(true);
        sys = world.system.get();
        sys->skipHitStop = 1;
        sys->autoAdvanceBattle = 0;
        sys->battleSpeedUp = 0;
        sys->scene = SCENE_BATTLE;
        Clear();
    }
    void TearDown() override { plat::SetNoRaster(false); }

    // One frame as the main loop runs it, with these buttons newly pressed (and held).
    void Frame(std::initializer_list<int> pressed = {}) {
        std::fill(std::begin(sys->triggered), std::end(sys->triggered), 0);
        std::fill(std::begin(sys->held), std::end(sys->held), 0);
        for (int b : pressed) {
            sys->triggered[Counter(b)] = 1;
            sys->held[Counter(b)] = 1;
        }
        sys->frameCounter = AddSaturate(sys->frameCounter, 1);
        battle->Update();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    // An action in progress: actor slot 0 against enemy slot 12, the spell's frames given.
    ScriptedSpell* StartAction(int hit, int end) {
        if (!battle->units[0]) Member(0, 1);
        if (!battle->units[12]) Enemy(12);
        auto spell = std::make_unique<ScriptedSpell>(hit, end);
        ScriptedSpell* raw = spell.get();
        battle->currentSpell = std::move(spell);
        battle->actorSlot = 0;
        battle->state = BATTLE_ACTION;
        battle->impactFrames = 0;
        battle->animateResult = 0;
        sys->frameCounter = 0;
        return raw;
    }

    CGameSystem* sys = nullptr;
};

TEST_F(LoopTest, IntroSetsUpAndStartsWaitingByBattleId) {
    party->JoinCharacter(1);
    party->formation[0] = 1;
    const int dungeonImage = plat::MakeScreen(64, 36, false);
    dungeon->dungeonImage = dungeonImage;
    const struct {
        int battleId, startCounter, setUpFrame, waitFrame;
    } cases[] = {{0, 60, 61, 81}, {0, 10, 61, 81}, {1025, 60, 61, 81}, {1027, 220, 221, 241}, {5, 0, 221, 241}};
    for (const auto& c : cases) {
        Clear();
        battle->Reset(0);
        battle->battleId = c.battleId;
        Enemy(14);
        sys->frameCounter = c.startCounter;
        while (sys->frameCounter + 1 < c.setUpFrame) {
            Frame();
            ASSERT_EQ(battle->units[0], nullptr) << c.battleId;
        }
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        Frame();
        plat::EnableDrawLog(false);
        EXPECT_NE(battle->units[0], nullptr) << c.battleId;
        EXPECT_NE(battle->units[14], nullptr) << "the prepared enemies stay";
        // The dungeon's picture, blurred with pixel width 16 and parameter 2400, becomes the background.
        std::vector<plat::DrawLogEntry> blurs;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.op == "FilterGauss" && e.image == dungeon->dungeonImage) blurs.push_back(e);
        ASSERT_EQ(blurs.size(), 1u) << c.battleId;
        EXPECT_EQ(blurs[0].ints, (std::vector<int>{battle->workScreen, 16, 2400})) << c.battleId;
        while (sys->frameCounter + 1 < c.waitFrame) {
            Frame();
            ASSERT_EQ(battle->state, BATTLE_INTRO) << c.battleId;
        }
        Frame();
        EXPECT_EQ(battle->state, BATTLE_WAIT) << c.battleId;
        EXPECT_EQ(sys->frameCounter, 0);
    }
    dungeon->dungeonImage = 0;
    plat::DeleteImage(dungeonImage);
}

// A battle is lost as soon as no front slot holds a unit, and one that starts so (a town scene can empty the front
// row before a rematch) is lost as its intro ends, rather than running with nobody the enemies can reach.
TEST_F(LoopTest, AnIntroWithNobodyInFrontEndsInDefeat) {
    for (int id : {1, 5})
        party->JoinCharacter(id);
    const struct {
        const char* name;
        int formation[12];
        int state;
    } cases[] = {
        {"a front member", {1, 0, 0, 0, 5}, BATTLE_WAIT},
        {"the reserve only", {0, 0, 0, 0, 5, 1}, BATTLE_GAME_OVER},
        {"nobody", {}, BATTLE_GAME_OVER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        battle->Reset(0);
        battle->battleId = 1036;
        std::copy(std::begin(c.formation), std::end(c.formation), std::begin(party->formation));
        Enemy(14);
        sys->frameCounter = 220;
        Frames(21);
        EXPECT_EQ(battle->state, c.state);
        EXPECT_EQ(sys->frameCounter, 0);
        EXPECT_EQ(battle->menuCursor, GAME_OVER_SHOWING);
    }
}

// Every frame advances the idle animation of the enemy slots only; a battle left running for over a year stops the
// counter at the top of its range.
TEST_F(LoopTest, EachFrameAdvancesTheEnemiesIdleCounter) {
    const struct {
        int slot, counter, advanced;
    } cases[] = {{12, 0, 1}, {16, 998, 999}, {14, INT_MAX - 1, INT_MAX}, {13, INT_MAX, INT_MAX}, {0, 5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slot << " " << c.counter);
        Clear();
        battle->Reset(0);
        CUnit* unit = c.slot < SLOT_ENEMY_FIRST ? Member(c.slot, 1) : Enemy(c.slot);
        unit->animCounter = c.counter;
        Frame();
        EXPECT_EQ(unit->animCounter, c.advanced);
    }
}

TEST_F(LoopTest, ActionImpactsOnceAndClosesByButtonFromItsTenthFrame) {
    ScriptedSpell* spell = StartAction(40, 60);
    Frames(39);
    EXPECT_EQ(battle->impactFrames, 0);
    Frame();
    EXPECT_EQ(spell->impacts, 1);
    EXPECT_EQ(battle->impactFrames, 1);
    Frames(7);
    Frame({BUTTON_OK}); // impactFrames 9
    EXPECT_EQ(battle->state, BATTLE_ACTION);
    Frame({BUTTON_OK}); // impactFrames 10
    EXPECT_EQ(battle->state, BATTLE_WAIT);
    EXPECT_EQ(spell->impacts, 1);
    EXPECT_EQ(battle->impactFrames, 0);
    EXPECT_EQ(sys->frameCounter, 0);
}

TEST_F(LoopTest, AutoAdvanceClosesAFinishedActionOnItsThirtiethImpactFrame) {
    sys->autoAdvanceBattle = 1;
    StartAction(40, 60);
    Frames(68);
    EXPECT_EQ(battle->state, BATTLE_ACTION);
    Frame();
    EXPECT_EQ(battle->state, BATTLE_WAIT);

    // The speed-up option plays two animation frames per displayed frame: impact after 20 frames.
    sys->autoAdvanceBattle = 0;
    sys->battleSpeedUp = 1;
    ScriptedSpell* spell = StartAction(40, 60);
    Frames(19);
    EXPECT_EQ(spell->impacts, 0);
    Frame();
    EXPECT_EQ(spell->impacts, 1);
}

// A finished action waits for a button without end: its impact count and the clock, raised twice a frame under the
// speed-up option, stop at the top.
TEST_F(LoopTest, AnActionWaitingForItsButtonStopsItsCountersAtTheTop) {
    constexpr int kTop = std::numeric_limits<int>::max();
    struct Case {
        int speedUp, frame, impactFrames;
    };
    const Case cases[] = {{0, kTop, kTop}, {1, kTop, kTop}, {1, kTop - 2, 40}, {0, kTop - 1, kTop - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed-up " << c.speedUp << " frame " << c.frame);
        sys->battleSpeedUp = c.speedUp;
        StartAction(1, 2);
        Frames(3);
        ASSERT_EQ(battle->animateResult, ANIMATE_DONE);
        sys->frameCounter = c.frame;
        battle->impactFrames = c.impactFrames;
        Frame();
        EXPECT_EQ(battle->state, BATTLE_ACTION);
        EXPECT_EQ(sys->frameCounter, c.speedUp == 1 || c.frame == kTop ? kTop : c.frame + 1);
        EXPECT_EQ(battle->impactFrames, c.impactFrames == kTop ? kTop : c.impactFrames + 1);
    }
}

TEST_F(LoopTest, ImpactSetsTheActorsGaugeAndPaysMp) {
    // Buff 336 keeps the gauge for a stack, buff 368 at exactly 2 adds a whole turn; both read by their whole value.
    constexpr int64_t kBeyondInt = int64_t{1} << 32;
    const struct {
        int actionValue, unitClass, buff404, expected;
        int64_t keep336 = 0, again368 = 0, keepAfter = 0;
    } cases[] = {{5000, UNIT_CLASS_NORMAL, 0, 5000},
                 {-1, UNIT_CLASS_NORMAL, 0, 7777},
                 {5000, UNIT_CLASS_NORMAL, 1, 6200},
                 {5000, UNIT_CLASS_ELITE, 0, 0},
                 {5000, UNIT_CLASS_NORMAL, 0, 7777, 2, 0, 1},
                 {5000, UNIT_CLASS_NORMAL, 0, 7777, kBeyondInt, 0, 10}, // spent, then held to its cap of 10
                 {5000, UNIT_CLASS_ELITE, 0, 0, 2, 0, 2},
                 {5000, UNIT_CLASS_NORMAL, 0, 15000, 0, 2},
                 {-1, UNIT_CLASS_NORMAL, 0, 17777, 0, 2},
                 {5000, UNIT_CLASS_NORMAL, 0, 5000, 0, kBeyondInt + 2}};
    for (const auto& c : cases) {
        Clear();
        ScriptedSpell* spell = StartAction(1, 2);
        spell->actionValue = c.actionValue;
        battle->units[0]->unitClass = c.unitClass;
        SetBuff(0, 404, c.buff404, 5);
        SetBuff(0, 336, c.keep336, 5);
        SetBuff(0, 368, c.again368, 5);
        battle->gauges[0] = 7777;
        Frame();
        EXPECT_EQ(battle->gauges[0], c.expected)
            << c.actionValue << " " << c.unitClass << " " << c.keep336 << " " << c.again368;
        EXPECT_EQ(Buff(0, 336).value, c.keepAfter) << c.keep336;
    }

    // Buff 111 at 50 halves the cost and uses one of its turns, also when the cost rounds to 0; a huge saving turns
    // the cost into a gain (saturated, not overflowed) that stops at max MP. Turns at the bottom of their range end
    // the saving.
    const struct {
        int cost;
        int64_t saving, mpBefore, mpAfter;
        int64_t turns = 3, turnsAfter = 2, savingAfter = -1; // -1: kept
    } savings[] = {{30, 50, 100, 85},         {1, 50, 100, 100},         {30, (int64_t{1} << 62) + 1, 40, 100},
                   {30, kBeyondInt, 40, 100}, {300, INT64_MAX, 40, 100}, {30, 50, 100, 85, INT64_MIN, 0, 0}};
    for (const auto& c : savings) {
        Clear();
        ScriptedSpell* spell = StartAction(1, 2);
        CUnit* actor = battle->units[0].get();
        actor->stats[STAT_MAX_MP] = 100;
        actor->mp = c.mpBefore;
        spell->mpCost = c.cost;
        SetBuff(0, 111, c.saving, c.turns);
        Frame();
        EXPECT_EQ(actor->mp, c.mpAfter) << c.cost << " " << c.saving;
        EXPECT_EQ(actor->buffs[111].turns, c.turnsAfter) << c.cost << " " << c.saving;
        EXPECT_EQ(actor->buffs[111].value, c.savingAfter < 0 ? c.saving : c.savingAfter) << c.cost << " " << c.saving;
    }
}

TEST_F(LoopTest, AnImpactThatLeavesTheBattleStillRunsTheRestOfTheImpact) {
    ScriptedSpell* spell = StartAction(1, 2);
    spell->leaves = battle;
    spell->spellId = 14;
    spell->mpCost = 10;
    spell->spellCt = 2;
    spell->actionValue = 5000;
    CUnit* actor = battle->units[0].get();
    actor->mp = 100;
    battle->gauges[0] = 7777;
    battle->pendingDamage[12] = 5;
    Frame();
    EXPECT_EQ(battle->state, BATTLE_INTRO);
    EXPECT_EQ(battle->units[12]->hp, 995) << "the pending damage is applied";
    EXPECT_EQ(battle->GetCooldown(0, 14), 2);
    EXPECT_EQ(battle->gauges[0], 5000);
    EXPECT_EQ(actor->mp, 90) << "the MP cost is paid";
    EXPECT_EQ(battle->impactFrames, 1);
}

TEST_F(LoopTest, ClosingPicksVictoryKnockoutOrWait) {
    // The last real enemy falls while a placeholder remains: victory, even with a member down.
    StartAction(1, 2);
    Put(13, ENEMY_PLACEHOLDER_FIRST);
    battle->units[12]->hp = 1;
    battle->pendingDamage[12] = 5;
    Member(1, 2)->hp = 1;
    battle->pendingDamage[1] = 5;
    Frame();
    Frames(9);
    Frame({BUTTON_OK});
    EXPECT_EQ(battle->state, BATTLE_VICTORY);
    EXPECT_EQ(battle->units[12], nullptr);
    EXPECT_EQ(battle->koFlags[1], 0);

    // A member down and enemies left: the knock-out step, koFlags kept for it.
    Clear();
    StartAction(1, 2);
    Enemy(13);
    Member(1, 2)->hp = 1;
    battle->pendingDamage[1] = 5;
    Frame();
    Frames(9);
    Frame({BUTTON_CANCEL});
    EXPECT_EQ(battle->state, BATTLE_KNOCKOUT);
    EXPECT_EQ(battle->koFlags[1], 1);
}

// Closing an action ends ailment 13: the gauge halves toward zero and the unit's resistance to it grows by its
// stat 22, as buff 33 for party members and elites and buff 23 for bosses; ordinary enemies gain nothing.
TEST_F(LoopTest, ClosingEndsAilment13AndRaisesTheResistanceByClass) {
    constexpr int64_t kBeyondInt = int64_t{1} << 32; // held, though its low 32 bits are 0
    const struct {
        const char* what;
        int slot, unitClass;
        int64_t ailment;
        int gauge, gaugeAfter;
        int grown; // the buff raised by stat 22, or 0
    } cases[] = {
        {"member", 1, UNIT_CLASS_NORMAL, 1, 7001, 3500, 33},
        {"member, the ailment past 32 bits", 1, UNIT_CLASS_NORMAL, kBeyondInt, 7001, 3500, 33},
        {"member, a negative gauge", 1, UNIT_CLASS_NORMAL, 3, -7001, -3500, 33},
        {"member without the ailment", 1, UNIT_CLASS_NORMAL, 0, 7001, 7001, 0},
        {"ordinary enemy", 13, UNIT_CLASS_NORMAL, 1, 7001, 3500, 0},
        {"elite", 13, UNIT_CLASS_ELITE, 1, 7001, 3500, 33},
        {"boss", 13, UNIT_CLASS_BOSS, 1, 7001, 3500, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        for (PopupText& popup : sys->popupTexts)
            popup.timer = 0;
        NameThings({}, {23, 33});
        StartAction(1, 2);
        CUnit* unit = c.slot < SLOT_ENEMY_FIRST ? Member(c.slot, 2) : Enemy(c.slot);
        unit->unitClass = c.unitClass;
        unit->stats[22] = 7;
        SetBuff(c.slot, 13, c.ailment, 4);
        SetBuff(c.slot, 23, 10);
        SetBuff(c.slot, 33, 10);
        battle->gauges[c.slot] = c.gauge;
        Frame();
        Frames(9);
        Frame({BUTTON_OK});
        ASSERT_EQ(battle->state, BATTLE_WAIT);
        EXPECT_EQ(battle->gauges[c.slot], c.gaugeAfter);
        EXPECT_EQ(Buff(c.slot, 13).value, 0);
        EXPECT_EQ(Buff(c.slot, 13).turns, c.ailment == 0 ? 4 : 0);
        EXPECT_EQ(Buff(c.slot, 23).value, c.grown == 23 ? 17 : 10);
        EXPECT_EQ(Buff(c.slot, 33).value, c.grown == 33 ? 17 : 10);
        const std::vector<std::u16string> shown = Popups();
        if (c.grown == 0)
            EXPECT_TRUE(shown.empty());
        else
            EXPECT_EQ(shown, std::vector<std::u16string>{u"B" + Digits(c.grown) + u"7 L98"});
    }
}

TEST_F(LoopTest, KnockoutAcceptsAButtonFromItsThirtiethFrameAndMayEndTheBattle) {
    Member(0, 1);
    Member(1, 2);
    Enemy(12);
    battle->state = BATTLE_KNOCKOUT;
    battle->stepFrames = 0;
    battle->koFlags[1] = 1;
    Frames(28);
    Frame({BUTTON_OK}); // 29th frame
    EXPECT_NE(battle->units[1], nullptr);
    Frame({BUTTON_OK}); // 30th
    EXPECT_EQ(battle->units[1], nullptr);
    EXPECT_EQ(battle->state, BATTLE_WAIT);

    // Only reserve members left: game over.
    Clear();
    Member(0, 1);
    Member(5, 6);
    Enemy(12);
    battle->state = BATTLE_KNOCKOUT;
    battle->stepFrames = 40;
    battle->koFlags[0] = 1;
    Frame({BUTTON_EXTRA2});
    EXPECT_EQ(battle->state, BATTLE_GAME_OVER);

    // Character 43 knocked out breaks the link: the first party unit holding buff 434 loses it; another knocked-out
    // member leaves it alone.
    for (int fallen : {43, 7}) {
        SCOPED_TRACE(fallen);
        Clear();
        Member(0, 1);
        Member(1, fallen);
        Member(5, 6);
        Member(6, 8);
        Enemy(12);
        Buff(5, 434) = {3, 2, 0};
        Buff(6, 434) = {1, 4, 0};
        battle->state = BATTLE_KNOCKOUT;
        battle->stepFrames = 40;
        battle->koFlags[1] = 1;
        Frame({BUTTON_OK});
        EXPECT_EQ(battle->units[1], nullptr);
        EXPECT_EQ(Buff(5, 434).value, fallen == 43 ? 0 : 3);
        EXPECT_EQ(Buff(5, 434).turns, fallen == 43 ? 0 : 2);
        EXPECT_EQ(Buff(6, 434).value, 1);
    }
}

TEST_F(LoopTest, GiveUpNeedsTwoYesAnswers) {
    StartAction(1, 2);
    Frames(10);
    Frame({BUTTON_EXTRA1});
    EXPECT_EQ(battle->giveUpStep, 1);
    EXPECT_EQ(sys->choiceCursor, 1);
    Frame({BUTTON_OK}); // "no"
    EXPECT_EQ(battle->giveUpStep, 0);
    EXPECT_EQ(battle->state, BATTLE_ACTION);
    Frame({BUTTON_EXTRA1});
    sys->choiceCursor = 0;
    Frame({BUTTON_OK});
    EXPECT_EQ(battle->giveUpStep, 2);
    EXPECT_EQ(sys->choiceCursor, 1);
    sys->choiceCursor = 0;
    Frame({BUTTON_OK});
    EXPECT_EQ(battle->state, BATTLE_GAME_OVER);
    EXPECT_EQ(sys->frameCounter, 0);
}

// A spell may lower the sound-effect level for its own action; however the action is left, the level is full again
// for the game-over screen, the menus and the town that follow.
TEST_F(LoopTest, LeavingAnActionRestoresTheSoundEffectLevel) {
    const struct {
        const char* name;
        bool giveUp;
        int state;
    } cases[] = {{"closed by a button", false, BATTLE_WAIT}, {"given up", true, BATTLE_GAME_OVER}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartAction(1, 2);
        Frames(10);
        sys->sePercent = 90;
        if (c.giveUp) {
            Frame({BUTTON_EXTRA1});
            for (int answer = 0; answer < 2; ++answer) {
                sys->choiceCursor = 0;
                Frame({BUTTON_OK});
            }
        } else {
            Frame({BUTTON_OK});
        }
        EXPECT_EQ(battle->state, c.state);
        EXPECT_EQ(sys->sePercent, 100);
    }
}

// Eight frames into the impact the knock-out sound plays with its pause, a fallen member's before a fallen enemy's;
// on the thirtieth the select sound. Skipping hit stops drops the pauses, not the sounds.
TEST_F(LoopTest, KnockoutSoundOnTheEighthImpactFrameAndSelectSoundOnTheThirtieth) {
    constexpr int kSounds[] = {SE_SELECT, SE_ENEMY_DOWN, SE_FRIEND_DOWN};
    testsupport::WriteBytes("battle_loop_se.wav", audiotest::MakeDcWav(48000, 1000));
    for (int id : kSounds)
        sys->seHandles[id] = plat::LoadSound("battle_loop_se.wav", 1);
    const struct {
        const char* what;
        int memberSlot; // of the fallen member; -1 none
        bool enemyFalls;
        int skipHitStop;
        int sound; // of the eighth impact frame; -1 none
        int64_t pause;
    } cases[] = {
        {"a front member falls", 3, false, 0, SE_FRIEND_DOWN, 200},
        {"an enemy falls", -1, true, 0, SE_ENEMY_DOWN, 100},
        {"both fall: the member's sound", 1, true, 0, SE_FRIEND_DOWN, 200},
        {"a reserve member falls", 4, false, 0, -1, 0},
        {"nobody falls", -1, false, 0, -1, 0},
        {"without hit stops", 1, false, 1, SE_FRIEND_DOWN, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        std::fill(std::begin(battle->pendingDamage), std::end(battle->pendingDamage), 0);
        sys->skipHitStop = c.skipHitStop;
        StartAction(1, 100);
        Enemy(13);
        if (c.memberSlot >= 0) {
            Member(c.memberSlot, 2)->hp = 1;
            battle->pendingDamage[c.memberSlot] = 5;
        }
        if (c.enemyFalls) {
            battle->units[12]->hp = 1;
            battle->pendingDamage[12] = 5;
        }
        for (int impact = 1; impact <= 31; ++impact) {
            for (int id : kSounds)
                plat::StopSound(sys->seHandles[id]);
            const int64_t before = plat::GetStats().waitMsTotal;
            Frame();
            ASSERT_EQ(battle->impactFrames, impact);
            int heard = -1;
            for (int id : kSounds)
                if (plat::IsSoundPlaying(sys->seHandles[id]) == 1) heard = id;
            const int expected = impact == 8 ? c.sound : impact == 30 ? SE_SELECT : -1;
            EXPECT_EQ(heard, expected) << "impact frame " << impact;
            EXPECT_EQ(plat::GetStats().waitMsTotal - before, impact == 8 ? c.pause : 0) << "impact frame " << impact;
        }
    }
    for (int id : kSounds) {
        plat::DeleteSound(sys->seHandles[id]);
        sys->seHandles[id] = 0;
    }
}

// Every defeated enemy advances each running workshop order by its level + 5 points of work, 3.63 times as much
// while the effect of provision 708 lasts; an order runs out at 0 and a finished one is left alone.
TEST_F(LoopTest, DefeatedEnemiesAdvanceTheRunningWorkshopOrders) {
    WorkshopOrder saved[3];
    std::copy(std::begin(workshopOrders), std::end(workshopOrders), saved);
    const struct {
        const char* what;
        int level, provision708, fallen;
        int before[3], after[3];
    } cases[] = {
        {"level 20", 20, 0, 1, {100, 0, 30}, {75, 0, 5}},
        {"level 20 under provision 708", 20, 1, 1, {100, 0, 200}, {10, 0, 110}}, // 25 x 363 / 100 = 90
        {"two fallen enemies", 20, 0, 2, {100, 0, 40}, {50, 0, 0}},
        {"orders run out", 95, 0, 1, {99, 1, 101}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        std::fill(std::begin(battle->pendingDamage), std::end(battle->pendingDamage), 0);
        dungeon->provisionEffects[8] = c.provision708;
        for (int i = 0; i < 3; ++i)
            workshopOrders[i] = {.itemId = 1, .workLeft = c.before[i]};
        StartAction(1, 2);
        Enemy(14); // still standing
        for (int k = 0; k < c.fallen; ++k) {
            const int slot = SLOT_ENEMY_FIRST + k;
            if (!battle->units[slot]) Enemy(slot);
            battle->units[slot]->level = c.level;
            battle->units[slot]->hp = 1;
            battle->pendingDamage[slot] = 5;
        }
        Frame();
        Frames(9);
        Frame({BUTTON_OK});
        ASSERT_EQ(battle->state, BATTLE_WAIT);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(workshopOrders[i].workLeft, c.after[i]) << "order " << i;
    }
    dungeon->provisionEffects[8] = 0;
    std::copy(std::begin(saved), std::end(saved), workshopOrders);
}

// Special effect 76 of a front member may make its cast free: one draw 0..99 that must be below the effect, made
// only for a cost still above 0 after buff 111's saving, and announced with the effect's name and line 99.
TEST_F(LoopTest, SpecialEffect76MayMakeACastFree) {
    NameThings({}, {});
    world.itemData->text.Set(ITEM_TEXT_EFFECT_NAME + 76, u"E76");
    const struct {
        const char* what;
        int effect, cost;
        int64_t saving111, mpAfter;
        int draws;
    } cases[] = {
        {"no effect", 0, 30, 0, 70, 0},
        {"a draw of 40 is not below 40", 40, 30, 0, 70, 1},
        {"a draw of 40 is below 41", 41, 30, 0, 100, 1},
        {"a saving that leaves a cost", 41, 30, 50, 100, 1},
        {"nothing left to save", 100, 1, 50, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        std::fill(std::begin(battle->pendingDamage), std::end(battle->pendingDamage), 0);
        for (PopupText& popup : system->popupTexts)
            popup = {};
        CSpell* spell = StartAction(1, 2);
        spell->mpCost = c.cost;
        party->characters[1]->specialEffects[76] = c.effect;
        SetBuff(0, 111, c.saving111, 3);
        battle->units[0]->mp = 100;
        // The impact alone, without the screen's drawing and its draws.
        battle->animateResult = ANIMATE_IMPACT;
        SeedWhere({99}, [](const std::vector<int>& d) { return d[0] == 40; });
        plat::ArmRandLog(1);
        battle->UpdateAction();
        plat::DisarmRandLog();
        EXPECT_EQ(battle->units[0]->mp, c.mpAfter);
        // The effect's draw comes first; only the popup draws after it.
        if (c.draws == 1)
            EXPECT_EQ(plat::GetRandLog(), (std::vector<plat::RandDraw>{{99, 40}}));
        else
            EXPECT_EQ(plat::RandDrawCount(), 0);
        const bool free = c.mpAfter == 100 && c.cost > 1;
        EXPECT_EQ(Popups(), free ? std::vector<std::u16string>{u"E76 L99"} : std::vector<std::u16string>{});
    }
    party->characters[1]->specialEffects[76] = 0;
}

class CommandTest : public LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        Member(0, 1)->stats[STAT_ATK] = 50;
        Enemy(13);
        battle->state = BATTLE_COMMAND;
        battle->actorSlot = 0;
        battle->commandMode = COMMAND_BAR;
        battle->okArmed = 0;
        battle->ClearCommandCounters();
        sys->frameCounter = 0;
    }
    BattleAction Queued() const { return battle->actionQueue[0]; }
};

TEST_F(CommandTest, OkHeldFromBeforeTheTurnDoesNothingUntilReleased) {
    battle->menuCursor = COMMAND_ENTRY_DEFEND;
    Frame({BUTTON_OK});
    EXPECT_EQ(battle->state, BATTLE_COMMAND);
    Frame();
    Frame({BUTTON_OK});
    EXPECT_EQ(battle->state, BATTLE_WAIT);
    EXPECT_EQ(Queued().spellId, SPELL_DEFEND);
    EXPECT_EQ(Queued().targetSlot, 0);
}

TEST_F(CommandTest, SilenceKeepsTheSpellListShutUnlessTheSkillAllowsIt) {
    const struct {
        const char* what;
        int64_t silence;
        bool skill, opens;
    } cases[] = {
        {"not silenced", 0, false, true},
        {"silenced", 1, false, false},
        {"silenced past the 32-bit range", int64_t{1} << 32, false, false},
        {"silenced, with skill 3783", 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Unlearn(1);
        Learn(1, {21});
        if (c.skill) Learn(1, {3783});
        SetBuff(0, 15, c.silence);
        battle->commandMode = COMMAND_BAR;
        battle->menuCursor = COMMAND_ENTRY_SPELLS;
        battle->okArmed = 1;
        Frame({BUTTON_OK});
        EXPECT_EQ(battle->commandMode, c.opens ? COMMAND_SPELL_LIST : COMMAND_BAR);
    }
}

TEST_F(CommandTest, EscapeOnlyInRandomEncounters) {
    battle->menuCursor = COMMAND_ENTRY_ESCAPE;
    battle->battleId = 1025;
    Frame();
    Frame({BUTTON_OK});
    EXPECT_EQ(battle->state, BATTLE_COMMAND);
    EXPECT_EQ(Queued().spellId, 0);
    battle->battleId = 0;
    Frame({BUTTON_OK});
    EXPECT_EQ(Queued().spellId, SPELL_ESCAPE);
}

TEST_F(CommandTest, AttackShortcutAimsAtTheFirstEnemyAndCancelKeepsTheEntry) {
    Frame({BUTTON_EXTRA2});
    EXPECT_EQ(battle->commandMode, COMMAND_ATTACK_TARGET);
    EXPECT_EQ(battle->targetCursor, 13);
    Frame({BUTTON_CANCEL});
    EXPECT_EQ(battle->commandMode, COMMAND_BAR);
    EXPECT_EQ(battle->menuCursor, COMMAND_ENTRY_ATTACK);
    Frame({BUTTON_EXTRA2});
    Frame({BUTTON_EXTRA2});
    EXPECT_EQ(battle->state, BATTLE_WAIT);
    EXPECT_EQ(Queued().spellId, SPELL_ATTACK);
    EXPECT_EQ(Queued().targetSlot, 13);
}

TEST_F(CommandTest, InspectCursorMovesBetweenRows) {
    const struct {
        int from, button, to;
    } cases[] = {{12, BUTTON_LEFT, 16},  {3, BUTTON_RIGHT, 0}, {14, BUTTON_DOWN, 1}, {2, BUTTON_UP, 15},
                 {16, BUTTON_RIGHT, 12}, {0, BUTTON_LEFT, 3},  {13, BUTTON_UP, 1}};
    for (const auto& c : cases) {
        battle->commandMode = COMMAND_INSPECT;
        battle->listCursor = c.from;
        Frame({c.button});
        EXPECT_EQ(battle->listCursor, c.to) << c.from;
    }
    // OK on a party member does nothing; Cancel returns to the bar.
    battle->listCursor = 0;
    Frame({BUTTON_OK});
    EXPECT_EQ(battle->commandMode, COMMAND_INSPECT);
    Frame({BUTTON_CANCEL});
    EXPECT_EQ(battle->commandMode, COMMAND_BAR);
}

TEST_F(CommandTest, SpellTargetStartsOnTheSideItsRangeAimsAtAndCancelKeepsTheListEntry) {
    // The actor stands in slot 1, so the first front slot (0) and the actor's own slot tell apart.
    Member(1, 2);
    const struct {
        const char* what;
        int range, target;
    } cases[] = {
        {"one foe", 5, 13},     {"all foes", 35, 13},     {"one ally", 105, 0},
        {"all allies", 135, 0}, {"past the foes", 40, 1}, {"everyone", 200, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        battle->state = BATTLE_COMMAND;
        battle->actorSlot = 1;
        battle->commandMode = COMMAND_SPELL_LIST;
        battle->actionQueue[0] = {};
        battle->spellList[0] = {.spellId = 501, .mpCost = 0, .usability = USABILITY_USABLE};
        battle->spellList[1] = {.spellId = 502, .mpCost = 0, .usability = USABILITY_USABLE};
        battle->spellListLast = 1;
        battle->listCursor = 1;
        Spell(502).range = c.range;
        Frame({BUTTON_OK});
        EXPECT_EQ(battle->commandMode, COMMAND_SPELL_TARGET);
        EXPECT_EQ(battle->targetCursor, c.target);
        Frame({BUTTON_CANCEL});
        EXPECT_EQ(battle->commandMode, COMMAND_SPELL_LIST);
        EXPECT_EQ(battle->listCursor, 1);
        Frame({BUTTON_OK});
        Frame({BUTTON_OK});
        EXPECT_EQ(battle->state, BATTLE_WAIT);
        EXPECT_EQ(Queued().spellId, 502);
        EXPECT_EQ(Queued().actorSlot, 1);
        EXPECT_EQ(Queued().targetSlot, c.target);
    }
    // An entry that cannot be used keeps the list open.
    battle->state = BATTLE_COMMAND;
    battle->commandMode = COMMAND_SPELL_LIST;
    battle->spellListLast = 1;
    battle->listCursor = 1;
    battle->spellList[1].usability = USABILITY_BLOCKED;
    Frame({BUTTON_OK});
    EXPECT_EQ(battle->commandMode, COMMAND_SPELL_LIST);
}

class EndTest : public LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        for (int id = 1; id <= 4; ++id) {
            party->JoinCharacter(id);
            party->formation[id - 1] = id;
            battle->savedFormation[id - 1] = id;
            Member(id - 1, id);
        }
        party->money = 0;
        sys->frameCounter = 0;
    }
};

TEST_F(EndTest, VictoryPaysOnceAndHandsBackAfterTheTransition) {
    battle->state = BATTLE_VICTORY;
    battle->expTotal = 10;
    battle->moneyTotal = 123;
    battle->battleStreak = 4;
    dungeon->provisionEffects[7] = 5; // provision 707: a streak extra that must stop at 5
    Frame();
    EXPECT_EQ(party->money, 123);
    Frames(60);
    Frame({BUTTON_OK}); // frame 62: too early
    EXPECT_EQ(sys->transitionCounter, 0);
    Frames(3);
    Frame({BUTTON_OK}); // frame 66
    EXPECT_EQ(sys->transitionCounter, 100);
    EXPECT_EQ(party->money, 123);
    sys->transitionCounter = 32;
    Frame();
    EXPECT_EQ(sys->scene, SCENE_DUNGEON);
    EXPECT_EQ(dungeon->state, DUNGEON_AFTER_BATTLE);
    EXPECT_EQ(battle->battleStreak, 5);
    EXPECT_EQ(battle->state, BATTLE_INTRO);
}

// A streak at the top of its range stays there, whichever of the three streak extras (provisions 707, 757 and 758)
// come up on the way out.
TEST_F(EndTest, AStreakAtTheTopOfItsRangeStaysThereWhateverTheExtrasDraw) {
    const int scene = sys->scene;
    for (int provision : {7, 57, 58})
        dungeon->provisionEffects[provision] = 1;
    for (int start : {INT_MAX - 1, INT_MAX})
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "streak " << start << " seed " << seed);
            sys->scene = scene;
            sys->transitionCounter = 0;
            battle->state = BATTLE_VICTORY;
            battle->stepFrames = 0;
            battle->battleStreak = start;
            plat::SeedRand(seed);
            Frame();
            sys->transitionCounter = 32;
            Frame();
            ASSERT_EQ(sys->scene, SCENE_DUNGEON);
            EXPECT_EQ(battle->battleStreak, INT_MAX);
        }
}

// Bonds: the front row twice (its own point and the whole party's), the reserve once. The MP regain reaches the
// front row and the first four reserve slots only.
TEST_F(EndTest, LeavingRaisesBondsByRowAndRegainsMpOfFrontAndFirstReserves) {
    Member(4, 5);
    Member(8, 9);
    battle->state = BATTLE_VICTORY;
    Frame();
    sys->transitionCounter = 32;
    Frame();
    ASSERT_EQ(sys->scene, SCENE_DUNGEON);
    const struct { int character, bond; } bonds[] = {{1, 2}, {4, 2}, {5, 1}, {9, 1}, {6, 0}};
    for (const auto& b : bonds)
        EXPECT_EQ(party->characters[b.character]->bond, b.bond) << b.character;

    const struct {
        std::initializer_list<int> skills;
        int frontMax, reserveMax;
    } regains[] = {{{2110}, 3, 0}, {{2110, 2111}, 5, 0}, {{2110, 2112, 2113}, 7, 2}, {{2113}, 0, 0}};
    for (const auto& c : regains) {
        Unlearn(1);
        Learn(1, c.skills);
        // Every draw within 1..n, and n itself drawn in some round.
        int64_t front = 0, reserve = 0;
        for (int round = 0; round < 20; ++round) {
            for (int slot : {0, 1, 2, 3})
                Member(slot, slot + 1)->mp = 0;
            Member(4, 5)->mp = 0;
            Member(8, 9)->mp = 0;
            battle->RegainMpAfterBattle();
            for (int slot : {0, 1, 2, 3}) {
                EXPECT_GE(battle->units[slot]->mp, c.frontMax > 0 ? 1 : 0);
                front = std::max(front, battle->units[slot]->mp);
            }
            EXPECT_GE(battle->units[4]->mp, c.reserveMax > 0 ? 1 : 0);
            reserve = std::max(reserve, battle->units[4]->mp);
            EXPECT_EQ(battle->units[8]->mp, 0);
        }
        EXPECT_EQ(front, c.frontMax);
        EXPECT_EQ(reserve, c.reserveMax);
    }
}

// The first frame's extra drops, replayed from the draws: the bonus item by a roll of 0..99 (806, 817, 818 at 33 and
// 66), provisions 775 to 778 each by a roll of 0..10000 below 120, 250, 80 and 166 (the last two a stat item
// 807 + 0..9), then the stat item of an event battle whose level the party has not outgrown. The battles the events
// keep their music in do not start the victory's.
TEST_F(EndTest, FirstFrameDropsByProvisionAndEventLevelAndTheMusicItKeeps) {
    struct Case {
        int battleId;
        int levelOffset; // eventBattleLevel = the party's average level + this; no level when below -50
        bool keepsMusic, levelDrop;
    };
    const Case cases[] = {
        {0, -99, false, false},    {1025, 0, true, false},    {1027, 0, true, false},   {1028, 0, false, false},
        {121502, 0, false, false}, {301101, 0, true, false},  {301102, 0, true, false}, {301103, 0, false, false},
        {8011, 0, false, false},   {99, 0, false, false},     {1036, 0, false, true},   {1036, 5, false, true},
        {1036, -1, false, false},  {1036, -99, false, false},
    };
    // The payment fills the inventory and the offers; all come back at the end.
    const testsupport::ItemTablesRestore restore;
    // Every offer is taken on its first draw, so the roll stays short.
    std::fill(std::begin(itemValue), std::end(itemValue), 0);
    std::fill(std::begin(itemOfferable), std::end(itemOfferable), 1);
    for (int provision : {775, 776, 777, 778})
        dungeon->provisionEffects[provision - 700] = 1;
    const int average = party->GetAverageLevel();
    constexpr int kEventMusic = 502;
    const int thresholds[4] = {120, 250, 80, 166};

    // Besides plain seeds, for each provision the seeds whose roll lands just below and on its threshold.
    std::vector<uint32_t> seeds;
    for (uint32_t seed = 1; seed <= 200; ++seed)
        seeds.push_back(seed);
    for (int k = 0; k < 4; ++k)
        for (int offset : {-1, 0}) {
            uint32_t seed = 1;
            for (;; ++seed) {
                plat::SeedRand(seed);
                plat::Rand(99);
                int roll = 0;
                for (int j = 0; j <= k; ++j) {
                    roll = plat::Rand(10000);
                    if (j < k && j >= 2 && roll < thresholds[j]) plat::Rand(9);
                }
                if (roll == thresholds[k] + offset) break;
            }
            seeds.push_back(seed);
        }

    for (const Case& c : cases) {
        bool sawExtra[4] = {};
        for (uint32_t seed : seeds) {
            SCOPED_TRACE(testing::Message() << "battle " << c.battleId << " seed " << seed);
            battle->Reset(0);
            battle->battleId = c.battleId;
            battle->eventBattleLevel = c.levelOffset < -50 ? 0 : average + c.levelOffset;
            battle->state = BATTLE_VICTORY;
            sys->bgmId = kEventMusic;
            plat::SeedRand(seed);
            plat::ArmRandLog(64);
            battle->UpdateVictory();
            plat::DisarmRandLog();
            ASSERT_EQ(sys->bgmId, c.keepsMusic ? kEventMusic : BGM_VICTORY);

            const std::vector<plat::RandDraw>& log = plat::GetRandLog();
            size_t next = 0;
            auto draw = [&](int bound) {
                EXPECT_LT(next, log.size());
                if (next >= log.size()) return 0;
                EXPECT_EQ(log[next].bound, bound) << "draw " << next;
                return log[next++].result;
            };
            std::vector<int> expected;
            const int r = draw(99);
            const int bonus = r < 33 ? 806 : r < 66 ? 817 : 818;
            for (int k = 0; k < 4; ++k) {
                if (draw(10000) >= thresholds[k]) continue;
                sawExtra[k] = true;
                expected.push_back(k < 2 ? bonus : 807 + draw(9));
            }
            if (c.levelDrop) expected.push_back(807 + draw(9));
            expected.resize(DROPPED_ITEM_COUNT, 0);
            ASSERT_EQ(std::vector<int>(std::begin(battle->droppedItems), std::end(battle->droppedItems)), expected);
            // What follows is the offer roll: its first draw is the chance of an offer.
            ASSERT_LT(next, log.size());
            EXPECT_EQ(log[next].bound, 99);
        }
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(sawExtra[k]) << "battle " << c.battleId << " provision " << 775 + k;
    }
}

TEST_F(EndTest, UnpaidRematchPaysNothing) {
    sys->scene = SCENE_TOWN_BATTLE;
    world.town->rematchPays = 0;
    battle->state = BATTLE_VICTORY;
    battle->moneyTotal = 500;
    battle->droppedItems[0] = 701;
    Frame();
    EXPECT_EQ(party->money, 0);
    EXPECT_EQ(battle->victoryOffer, 0);
    sys->transitionCounter = 32;
    Frames(70);
    EXPECT_EQ(sys->scene, SCENE_TOWN);
    EXPECT_EQ(world.town->guildState, 40);
}

// The victory screen draws the totals and the drop list as what the party receives: a rematch that pays nothing
// shows nothing won, one that pays shows what it pays.
TEST_F(EndTest, RematchVictoryShowsOnlyWhatItPays) {
    struct Case {
        int pays;
        int64_t exp, money;
        int firstDrop;
        int64_t partyMoney;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0},
        {1, 300, 500, 701, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pays);
        party->money = 0;
        itemCount[701] = 0;
        sys->scene = SCENE_TOWN_BATTLE;
        sys->transitionCounter = 0;
        world.town->rematchPays = c.pays;
        battle->Reset(0);
        battle->state = BATTLE_VICTORY;
        battle->expTotal = 300;
        battle->moneyTotal = 500;
        battle->droppedItems[0] = 701;
        Frame();
        EXPECT_EQ(battle->expTotal, c.exp);
        EXPECT_EQ(battle->moneyTotal, c.money);
        EXPECT_EQ(battle->droppedItems[0], c.firstDrop);
        EXPECT_EQ(party->money, c.partyMoney);
        EXPECT_EQ(itemCount[701], c.firstDrop != 0 ? 1 : 0);
        // Nothing to browse when nothing is received.
        Frames(65);
        Frame({BUTTON_DOWN});
        EXPECT_EQ(battle->victoryReview, c.firstDrop != 0 ? 1 : 0);
    }
    itemCount[701] = 0;
}

// The field outlives the battle that rolled it; the record it names stays at the dealer.
TEST_F(EndTest, UnpaidRematchAnnouncesNoOfferOfAnEarlierVictory) {
    dealerOffers[5] = {501, 100};
    battle->victoryOffer = 501 * 100 + 5;
    sys->scene = SCENE_TOWN_BATTLE;
    world.town->rematchPays = 0;
    battle->state = BATTLE_VICTORY;
    Frame();
    EXPECT_EQ(battle->victoryOffer, 0);
    EXPECT_EQ(dealerOffers[5].itemId, 501);
    EXPECT_EQ(dealerOffers[5].pricePercent, 100);
    dealerOffers[5] = {};
}

TEST_F(EndTest, EventDefeatWaitsForItsMenuAndRetriesWithTheEditedFormation) {
    battle->battleId = 1036;
    battle->state = BATTLE_GAME_OVER;
    Frames(68);
    Frame({BUTTON_OK});
    EXPECT_EQ(battle->menuCursor, GAME_OVER_SHOWING);
    Frame();
    EXPECT_EQ(battle->menuCursor, GAME_OVER_MENU);
    EXPECT_EQ(battle->listCursor, GAME_OVER_RETRY);
    EXPECT_EQ(party->gameOvers, 1);

    // Leave is refused before its event is done.
    battle->listCursor = GAME_OVER_LEAVE;
    Frame({BUTTON_OK});
    EXPECT_EQ(battle->menuCursor, GAME_OVER_MENU);

    // The menu hands back to the battle.
    battle->listCursor = GAME_OVER_OPEN_MENU;
    Frame({BUTTON_OK});
    EXPECT_EQ(sys->scene, SCENE_BATTLE_MENU);
    world.menu->Close();
    EXPECT_EQ(sys->scene, SCENE_BATTLE);

    // The formation editor: character 1 leaves slot 0.
    battle->listCursor = GAME_OVER_FORMATION;
    Frame({BUTTON_OK});
    Frame({BUTTON_OK});
    EXPECT_EQ(battle->targetCursor, FORMATION_PICK_CHARACTER);
    EXPECT_EQ(battle->rosterCursor, 0);
    Frame({BUTTON_OK});
    EXPECT_EQ(party->formation[0], 0);
    Frame({BUTTON_CANCEL});
    EXPECT_EQ(battle->menuCursor, GAME_OVER_MENU);

    battle->listCursor = GAME_OVER_RETRY;
    Frame({BUTTON_OK});
    Frames(69);
    EXPECT_EQ(battle->state, BATTLE_GAME_OVER);
    Frame(); // the 70th frame of the retry
    EXPECT_EQ(battle->state, BATTLE_INTRO);
    EXPECT_EQ(sys->frameCounter, 60);
    EXPECT_EQ(battle->savedFormation[0], 0);
    EXPECT_EQ(battle->savedFormation[1], 2);
}

// The picker opens on the chosen slot's character wherever it stands in the roster (it shows the whole roster).
TEST_F(EndTest, FormationPickerOpensOnTheSlotsCharacter) {
    battle->battleId = 1036;
    for (const int c : {0, 1, 24, 25, 30, 36, 37, 48}) {
        SCOPED_TRACE(c);
        battle->state = BATTLE_GAME_OVER;
        battle->menuCursor = GAME_OVER_CHOSEN;
        battle->listCursor = GAME_OVER_FORMATION;
        battle->targetCursor = FORMATION_PICK_SLOT;
        battle->formationCursor = 5;
        battle->rosterCursor = 7;
        party->formation[5] = c;
        Frame({BUTTON_OK});
        ASSERT_EQ(battle->targetCursor, FORMATION_PICK_CHARACTER);
        EXPECT_EQ(battle->rosterCursor, c == 0 ? 0 : c - 1);
    }
}

// A random encounter lost in dungeon 3 before its event 3016 is done restarts the party inside the dungeon: five
// fixed members at full HP, MP and TP at (75, 41), event flag 3017 armed unless already done; once 3016 is done,
// and in any other dungeon, the party goes back to the town instead.
TEST_F(EndTest, RandomEncounterDefeatInDungeon3RestartsInsideUntilItsEventIsDone) {
    const int kRestarted[5] = {2, 11, 23, 24, 3};
    const struct {
        const char* what;
        int dungeonNo, flag3016, flag3017;
        bool restarts;
        int flag3017After;
    } cases[] = {
        {"dungeon 3, event not begun", 3, 0, 0, true, 1},
        {"dungeon 3, event armed", 3, 1, 0, true, 1},
        {"dungeon 3, the restart already seen", 3, 1, 2, true, 2},
        {"dungeon 3, event done", 3, 2, 0, false, 0},
        {"dungeon 4", 4, 0, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sys->scene = SCENE_BATTLE;
        sys->frameCounter = 0;
        sys->transitionCounter = 0;
        battle->battleId = 0;
        battle->battleStreak = 3;
        battle->levelCap = 10;
        battle->menuCursor = GAME_OVER_SHOWING;
        battle->state = BATTLE_GAME_OVER;
        dungeon->dungeonNo = c.dungeonNo;
        dungeon->x = dungeon->y = 5;
        dungeon->encounterGauge = 40;
        events->flags[3016] = c.flag3016;
        events->flags[3017] = c.flag3017;
        for (int id : kRestarted) {
            CCharacter& record = *party->characters[id];
            record.stats[STAT_MAX_HP] = 500;
            record.stats[STAT_MAX_MP] = 60;
            record.stats[STAT_MAX_TP] = 30;
            record.hp = record.mp = record.tp = 1;
        }
        Frames(169);
        EXPECT_EQ(sys->transitionCounter, 0);
        Frame();
        EXPECT_EQ(sys->transitionCounter, 100);
        EXPECT_EQ(battle->listCursor, c.restarts ? GAME_OVER_SCRIPTED_RESTART : GAME_OVER_LEAVE);
        EXPECT_EQ(battle->levelCap, 0);
        sys->transitionCounter = 33;
        Frame();
        EXPECT_EQ(sys->scene, SCENE_BATTLE) << "waits for the transition to cover the screen";
        sys->transitionCounter = 32;
        Frame();
        EXPECT_EQ(battle->battleStreak, 0);
        EXPECT_EQ(events->flags[3017], c.flag3017After);
        if (!c.restarts) {
            EXPECT_EQ(sys->scene, SCENE_TOWN);
            continue;
        }
        EXPECT_EQ(sys->scene, SCENE_DUNGEON);
        EXPECT_EQ(sys->frameCounter, 0);
        EXPECT_EQ(dungeon->state, DUNGEON_AFTER_BATTLE);
        EXPECT_EQ(dungeon->encounterGauge, 0);
        EXPECT_EQ(dungeon->x, 75);
        EXPECT_EQ(dungeon->y, 41);
        EXPECT_EQ(battle->state, BATTLE_INTRO);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(party->formation[i], i < 5 ? kRestarted[i] : 0) << i;
        for (int id : kRestarted) {
            const CCharacter& record = *party->characters[id];
            EXPECT_EQ(record.hp, 500) << id;
            EXPECT_EQ(record.mp, 60) << id;
            EXPECT_EQ(record.tp, 30) << id;
        }
    }
}

// Battles 301101 to 301103 allow only a retry: the menu, the formation editor and leaving are refused, even once
// leaving is allowed elsewhere; the battles around them allow all three.
TEST_F(EndTest, RetryOnlyBattlesRefuseTheMenuTheEditorAndLeaving) {
    events->flags[1030] = 2;
    const struct {
        int battleId;
        bool retryOnly;
    } cases[] = {{301100, false}, {301101, true}, {301102, true}, {301103, true}, {301104, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.battleId);
        battle->battleId = c.battleId;
        const auto choose = [&](int choice) {
            sys->scene = SCENE_BATTLE;
            sys->transitionCounter = 0;
            battle->state = BATTLE_GAME_OVER;
            battle->menuCursor = GAME_OVER_MENU;
            battle->listCursor = choice;
            Frame({BUTTON_OK});
        };
        choose(GAME_OVER_OPEN_MENU);
        EXPECT_EQ(sys->scene, c.retryOnly ? SCENE_BATTLE : SCENE_BATTLE_MENU);
        if (!c.retryOnly) world.menu->Close();
        choose(GAME_OVER_FORMATION);
        EXPECT_EQ(battle->menuCursor, c.retryOnly ? GAME_OVER_MENU : GAME_OVER_CHOSEN);
        choose(GAME_OVER_LEAVE);
        EXPECT_EQ(battle->menuCursor, c.retryOnly ? GAME_OVER_MENU : GAME_OVER_CHOSEN);
        EXPECT_EQ(sys->transitionCounter, c.retryOnly ? 0 : 100);
        choose(GAME_OVER_RETRY);
        EXPECT_EQ(battle->menuCursor, GAME_OVER_CHOSEN);
    }
}

TEST_F(EndTest, RandomEncounterDefeatReturnsToTownByItself) {
    battle->battleId = 0;
    battle->battleStreak = 3;
    dungeon->dungeonNo = 2;
    battle->state = BATTLE_GAME_OVER;
    Frames(169);
    EXPECT_EQ(sys->transitionCounter, 0);
    Frame();
    EXPECT_EQ(sys->transitionCounter, 100);
    sys->transitionCounter = 32;
    Frame();
    EXPECT_EQ(sys->scene, SCENE_TOWN);
    EXPECT_EQ(battle->battleStreak, 0);
}

// The command input, give-up question, knockout and victory review wait for a button without end: their step, menu,
// list, target, swap and roster counters stop at the top, and so does the idle animation of the enemies.
TEST_F(CommandTest, WaitingScreensStopTheirCountersAtTheTop) {
    constexpr int kTop = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        int state, commandMode, giveUpStep, victoryReview;
        int gameOverStep = 0, gameOverChoice = 0, formationStep = 0; // menuCursor, listCursor, targetCursor
    };
    const Case cases[] = {
        {"CommandBar", BATTLE_COMMAND, COMMAND_BAR, 0, 0},
        {"SpellList", BATTLE_COMMAND, COMMAND_SPELL_LIST, 0, 0},
        {"AttackTarget", BATTLE_COMMAND, COMMAND_ATTACK_TARGET, 0, 0},
        {"SwapFirst", BATTLE_COMMAND, COMMAND_SWAP_FIRST, 0, 0},
        {"SwapSecond", BATTLE_COMMAND, COMMAND_SWAP_SECOND, 0, 0},
        {"Inspect", BATTLE_COMMAND, COMMAND_INSPECT, 0, 0},
        {"GiveUpQuestion", BATTLE_COMMAND, COMMAND_BAR, 1, 0},
        {"Knockout", BATTLE_KNOCKOUT, COMMAND_BAR, 0, 0},
        {"VictoryReview", BATTLE_VICTORY, COMMAND_BAR, 0, 1},
        {"GameOverMenu", BATTLE_GAME_OVER, COMMAND_BAR, 0, 0, GAME_OVER_MENU, GAME_OVER_RETRY},
        {"GameOverSlot", BATTLE_GAME_OVER, COMMAND_BAR, 0, 0, GAME_OVER_CHOSEN, GAME_OVER_FORMATION,
         FORMATION_PICK_SLOT},
        {"GameOverMember", BATTLE_GAME_OVER, COMMAND_BAR, 0, 0, GAME_OVER_CHOSEN, GAME_OVER_FORMATION,
         FORMATION_PICK_CHARACTER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle->state = c.state;
        battle->commandMode = c.commandMode;
        battle->giveUpStep = c.giveUpStep;
        battle->victoryReview = c.victoryReview;
        battle->menuCursor = c.gameOverStep;
        battle->listCursor = c.gameOverChoice;
        battle->targetCursor = c.formationStep;
        int* const counters[] = {&battle->stepFrames,   &battle->menuTimer,   &battle->listFrames,  &battle->listTimer,
                                 &battle->targetFrames, &battle->targetTimer, &battle->swapFrames,  &battle->swapTimer,
                                 &battle->rosterFrames, &battle->rosterTimer, &battle->giveUpFrames};
        for (int* counter : counters)
            *counter = kTop;
        battle->units[13]->animCounter = kTop;
        sys->frameCounter = sys->secondaryFrameCounter = sys->choiceTimer = kTop;
        Frame();
        EXPECT_EQ(battle->state, c.state);
        for (int* counter : counters)
            EXPECT_EQ(*counter, kTop);
        EXPECT_EQ(battle->units[13]->animCounter, kTop) << "the enemy's idle animation";
    }
}

} // namespace
