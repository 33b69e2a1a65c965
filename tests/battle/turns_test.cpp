// The wait state (queued actions first, reserve rest, the highest full gauge, else a tick), the gauge increment and
// speed factor, the turn start of a unit and the damage over time of every tick.
#include "tests/battle/TurnsFixture.h"

#include "spells/CSpell.h"

#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using turnstest::TurnsTest;

// ---- Gauge increment and speed factor

TEST_F(TurnsTest, GaugeIncrementFollowsTheRootOfSpeedTimesFactor) {
    // The increment is the root of SPD times the speed factor, cut to a whole number. The expected
    // values fit a factor of 100: SPD 100 gives the root of 10000, so 100, and SPD 400 gives the
    // root of 40000, so 200. For the slowed enemy, 75 times 100 has a root of 86.6, and three
    // quarters of that is 64.95, so 64.
    struct Case {
        const char* what;
        int slot;
        int64_t spd;
        bool slowed; // buff 12
        int expected;
    };
    const Case cases[] = {
        {"average speed gains 100", 0, 100, false, 100},
        {"four times the speed gains twice", 0, 400, false, 200},
        {"speed 0 still gains 1", 0, 0, false, 1},
        {"a negative speed gains 1", 0, -100, false, 1},
        // Its SPD already counts three quarters (75), and the increment takes three quarters of the root again.
        {"a slowed enemy gains three quarters twice", 13, 100, true, 64},
        {"a slowed party member is not slowed", 0, 100, true, 100},
        {"a huge speed saturates", 14, INT64_MAX, false, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // The slot picks the helper: from SLOT_ENEMY_FIRST on an enemy is placed, below it
        // character 1. Buff 12 slows only on the enemy side, so the two slowed cases differ by
        // their side alone.
        CUnit* unit = c.slot >= SLOT_ENEMY_FIRST ? Foe(c.slot, c.spd) : Front(c.slot, 1, c.spd);
        unit->buffs[12].value = c.slowed ? 1 : 0;
        EXPECT_EQ(battle->GetGaugeIncrement(c.slot), c.expected);
    }
    // An empty slot returns 0, which sets it apart from a very slow unit with its minimum of 1.
    // The indices -1 and UNIT_SLOT_COUNT lie just outside the slot array and must be turned away
    // before the array is read.
    Clear();
    EXPECT_EQ(battle->GetGaugeIncrement(0), 0);
    EXPECT_EQ(battle->GetGaugeIncrement(-1), 0);
    EXPECT_EQ(battle->GetGaugeIncrement(UNIT_SLOT_COUNT), 0);
}

// The factor is 10000 divided by the average SPD, so a unit of exactly average speed gains the
// root of 10000, which is 100 a tick. The average is held at 1 or more; that is what keeps the
// division defined when there are no units or their speeds sum to zero or less.
TEST_F(TurnsTest, SpeedFactorNeverDividesByZero) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int64_t>> units; // slot, SPD
        int64_t average;
        double factor;
    };
    // Front, reserve and enemies count alike: 100, 200 and 300 average 200, which gives 50.0. In
    // the truncating case 201 / 2 becomes 100. In the last case -50 and 20 average -15, which is
    // raised to 1.
    const Case cases[] = {
        {"average of all sides", {{0, 100}, {5, 200}, {12, 300}}, 200, 50.0},
        {"the average truncates", {{0, 100}, {12, 101}}, 100, 100.0},
        {"no units", {}, 1, 10000.0},
        {"all speeds 0", {{0, 0}, {12, 0}}, 1, 10000.0},
        {"negative speeds", {{0, -50}, {12, 20}}, 1, 10000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // Party members take character slot + 1, so no two slots of a case share a character.
        for (auto [slot, spd] : c.units)
            slot >= SLOT_ENEMY_FIRST ? Foe(slot, spd) : Front(slot, slot + 1, spd);
        battle->UpdateSpeedFactor();
        EXPECT_EQ(battle->averageSpd, c.average);
        EXPECT_DOUBLE_EQ(battle->speedFactor, c.factor);
        // Even with the factor built from a raised average, a unit whose own SPD is 0 or negative
        // must gain at least 1, or its gauge would stand still for good.
        for (auto [slot, spd] : c.units)
            EXPECT_GE(battle->GetGaugeIncrement(slot), 1);
    }
}

// ---- The wait state

TEST_F(TurnsTest, AverageUnitWaitsFiftyTicksThenTakesItsTurn) {
    // The front member gains 100 a tick and needs 50 ticks from 5000 to 10000. The enemy with SPD
    // 50 gains the root of 5000, about 70, and is still near 8500 by then, so it cannot act first.
    Front(0, 1);
    Foe(12, 50);
    int ticks = 0;
    // The call that opens the command ends the loop without being counted, so the turn comes on
    // the 51st call. The limit of 100 stops the loop if no gauge ever fills.
    while (battle->UpdateWait() == CBattle::WAIT_TICK && ticks < 100)
        ++ticks;
    EXPECT_EQ(ticks, 50);
    EXPECT_EQ(battle->gauges[0], GAUGE_ACT);
    EXPECT_EQ(battle->tickCount, 50);
    EXPECT_EQ(battle->actorSlot, 0);
    EXPECT_EQ(battle->state, BATTLE_COMMAND);
}

TEST_F(TurnsTest, HighestFullGaugeActsTiesToTheLowestSlotReserveRests) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> gauges; // occupied slot, gauge
        CBattle::WaitResult result;
        int actor; // -1 when nobody acts
        // Cases that leave these two out expect the count to go from 0 to 1. The cases with
        // INT_MAX expect it to stay there, since one more would overflow a signed int.
        int turnCount = 0, turnCountAfter = 1;
    };
    const Case cases[] = {
        {"tie between front and enemy", {{2, 10000}, {13, 10000}}, CBattle::WAIT_COMMAND_OPENED, 2},
        {"the higher gauge first", {{0, 10500}, {14, 12000}}, CBattle::WAIT_ENEMY_TURN, 14},
        {"tie among enemies", {{16, 10000}, {12, 10000}}, CBattle::WAIT_ENEMY_TURN, 12},
        {"a full reserve gauge never acts", {{5, 20000}, {1, 10000}}, CBattle::WAIT_COMMAND_OPENED, 1},
        {"nobody full: a tick", {{0, 9999}, {12, 9999}}, CBattle::WAIT_TICK, -1},
        {"a turn count at the top stays there", {{3, 10000}}, CBattle::WAIT_COMMAND_OPENED, 3, INT_MAX, INT_MAX},
        {"an enemy's too", {{15, 10000}}, CBattle::WAIT_ENEMY_TURN, 15, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // Starting from -1 shows that a plain tick leaves the actor slot alone; a slot left over
        // from the previous case would hide that.
        battle->actorSlot = -1;
        for (auto [slot, gauge] : c.gauges) {
            slot >= SLOT_ENEMY_FIRST ? Foe(slot) : Front(slot, slot + 1);
            battle->gauges[slot] = gauge;
            battle->units[slot]->turnCount = c.turnCount;
        }
        EXPECT_EQ(battle->UpdateWait(), c.result);
        EXPECT_EQ(battle->actorSlot, c.actor);
        if (c.actor >= 0) {
            EXPECT_EQ(battle->units[c.actor]->turnCount, c.turnCountAfter);
            // The turn does not lower the gauge: the action sets it.
            EXPECT_GE(battle->gauges[c.actor], GAUGE_ACT);
        }
    }
    // The reserve member rested back to the start.
    Clear();
    // Both things happen in one call: slot 5 drops from 20000 back to the start and slot 1 still
    // gets its turn. The reserve gauge therefore neither acts nor holds up the front row.
    Front(5, 6);
    Front(1, 2);
    battle->gauges[5] = 20000;
    battle->gauges[1] = 10000;
    battle->UpdateWait();
    EXPECT_EQ(battle->gauges[5], GAUGE_START);
}

TEST_F(TurnsTest, QueuedActionsStartInOrderBeforeAnyGaugeAndDropLostActors) {
    // Slot 0 has a full gauge at 12000 and would open its command at once if the queue were not
    // looked at first. Its turn count is still 0 at the end of this part, which proves it was
    // passed over.
    Front(0, 1);
    Foe(12);
    battle->gauges[0] = 12000;
    battle->QueueAction(10, 3, 12, 1); // its actor has left
    battle->QueueAction(13, 12, 0, 7); // starts now
    battle->QueueAction(11, 0, 12, 1); // waits
    // These three are given values other than 0 so that the reset at the start of an action can be
    // seen. A leftover frame counter or impact count would let the new action begin in the middle.
    battle->system->frameCounter = 40;
    battle->impactFrames = 5;
    battle->animateResult = 2;

    EXPECT_EQ(battle->UpdateWait(), CBattle::WAIT_ACTION_STARTED);
    ASSERT_TRUE(battle->currentSpell);
    EXPECT_EQ(battle->currentSpell->spellId, 13);
    EXPECT_EQ(battle->currentSpell->param, 7);
    EXPECT_EQ(battle->actorSlot, 12);
    EXPECT_EQ(battle->actorUnitId, 101);
    EXPECT_EQ(battle->targetSlot, 0);
    EXPECT_EQ(battle->state, BATTLE_ACTION);
    EXPECT_EQ(battle->system->frameCounter, 0);
    EXPECT_EQ(battle->impactFrames, 0);
    EXPECT_EQ(battle->animateResult, 0);
    // One call removes the lost action and the started one, and leaves the third for a later call.
    // Only one action starts per call.
    EXPECT_EQ(SpellIds(Queue()), std::vector<int>{11});
    EXPECT_EQ(battle->units[0]->turnCount, 0);

    // A queue of lost actors only is emptied and the frame goes on to a tick.
    Clear();
    // The action of spell 11 still waits from the part above, and its actor slot 0 is filled again
    // below. Left in the queue it would start and the call would not end in a tick.
    for (auto& a : battle->actionQueue)
        a = {};
    Front(0, 1);
    battle->QueueAction(10, 2, 12, 1);
    battle->QueueAction(10, 15, 0, 1);
    // The gauge was at 12000. Without this reset the member would take its turn once the queue is
    // empty, and no tick would follow.
    battle->gauges[0] = GAUGE_START;
    battle->state = BATTLE_WAIT;
    EXPECT_EQ(battle->UpdateWait(), CBattle::WAIT_TICK);
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(battle->gauges[0], GAUGE_START + 100);
}

TEST_F(TurnsTest, EmptyTargetIsReplacedOnItsSide) {
    struct Case {
        int target;
        int expected;
    };
    // One unit on each side, so the random pick is certain.
    const Case cases[] = {{2, 1}, {13, 14}, {5, 14}, {-3, 1}, {40, 14}, {14, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Clear();
        Front(1, 1);
        Foe(14);
        battle->QueueAction(13, 1, c.target, 1);
        EXPECT_EQ(battle->UpdateWait(), CBattle::WAIT_ACTION_STARTED);
        EXPECT_EQ(battle->targetSlot, c.expected);
    }
    // A side without any unit: the pick would never end; the target stays a slot the spell can index.
    struct Lone {
        int actor;
        int target;
        int expected;
    };
    // An empty target that is still a real slot is kept, as 13 and 2 are. One outside the slots,
    // 40 or -3, becomes the actor's own slot, the one slot certain to hold a unit.
    for (const Lone& c : {Lone{1, 13, 13}, Lone{1, 40, 1}, Lone{14, 2, 2}, Lone{14, -3, 14}}) {
        SCOPED_TRACE(c.target);
        Clear();
        c.actor >= SLOT_ENEMY_FIRST ? Foe(c.actor) : Front(c.actor, 1);
        battle->QueueAction(13, c.actor, c.target, 1);
        EXPECT_EQ(battle->UpdateWait(), CBattle::WAIT_ACTION_STARTED);
        EXPECT_EQ(battle->targetSlot, c.expected);
    }
}

TEST_F(TurnsTest, EnemyOfTheFallbackClassQueuesAnActionEveryTurn) {
    Front(2, 1);
    battle->SpawnEnemy(12, 601, 1);
    ASSERT_TRUE(battle->units[12]);
    for (int turn = 1; turn <= 3; ++turn) {
        SCOPED_TRACE(turn);
        // Starting the action left the battle in the action state, so each round is put back to
        // waiting by hand. The gauge is filled again for the same reason: nothing in this test
        // plays the action to its end.
        battle->state = BATTLE_WAIT;
        battle->gauges[12] = GAUGE_ACT;
        EXPECT_EQ(battle->UpdateWait(), CBattle::WAIT_ENEMY_TURN);
        ASSERT_EQ(Queue().size(), 1u);
        EXPECT_EQ(Queue()[0].actorSlot, 12);
        // The second call finds the queued action before it looks at gauges, so the enemy's gauge,
        // still full, does not earn it a second decision. The target is slot 2 because it holds
        // the only party member.
        EXPECT_EQ(battle->UpdateWait(), CBattle::WAIT_ACTION_STARTED);
        EXPECT_EQ(battle->actorSlot, 12);
        EXPECT_EQ(battle->targetSlot, 2);
        EXPECT_TRUE(Queue().empty());
    }
    EXPECT_EQ(battle->units[12]->turnCount, 3);
}

TEST_F(TurnsTest, ChargeOfBuff370QueuesSpell509InPlaceOfTheTurn) {
    struct Case {
        const char* what;
        std::vector<int> enemyIds;
        bool charged;
        int64_t charges = 2;
    };
    // A charge is spent with up to three enemies and none of them 9997. The second refusal has
    // only two enemies, so it is the id and not the number that stops it. In the last case the low
    // 32 bits of the count are all 0, and a narrowed copy would read as no charge.
    const Case cases[] = {
        {"three enemies", {101, 101, 101}, true},
        {"four enemies", {101, 101, 101, 101}, false},
        {"enemy 9997 present", {101, 9997}, false},
        // The whole 64-bit value counts, not its low 32 bits.
        {"a charge count past the 32-bit range", {101}, true, int64_t{1} << 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // The charged cases leave spell 509 waiting with slot 0 as its actor. Without this the
        // next case would start that action instead of looking at the gauge.
        for (auto& a : battle->actionQueue)
            a = {};
        Front(0, 1);
        battle->gauges[0] = GAUGE_ACT;
        SetBuff(0, 370, c.charges);
        for (size_t i = 0; i < c.enemyIds.size(); ++i)
            Foe(SLOT_ENEMY_FIRST + static_cast<int>(i), 100, c.enemyIds[i]);
        battle->actorSlot = -1;
        const CBattle::WaitResult result = battle->UpdateWait();
        if (c.charged) {
            EXPECT_EQ(result, CBattle::WAIT_CHARGE_QUEUED);
            EXPECT_EQ(Buff(0, 370).value, c.charges - 1);
            ASSERT_EQ(Queue().size(), 1u);
            EXPECT_EQ(Queue()[0].spellId, 509);
            EXPECT_EQ(Queue()[0].actorSlot, 0);
            EXPECT_EQ(Queue()[0].targetSlot, 0);
            // The charge is not a turn: no actor is set, no turn is counted and the gauge stays
            // full. The member can therefore still take its real turn after spell 509 is done.
            EXPECT_EQ(battle->actorSlot, -1);
            EXPECT_EQ(battle->units[0]->turnCount, 0);
            EXPECT_EQ(battle->gauges[0], GAUGE_ACT);
        } else {
            EXPECT_EQ(result, CBattle::WAIT_COMMAND_OPENED);
            EXPECT_EQ(Buff(0, 370).value, c.charges);
        }
    }
}

TEST_F(TurnsTest, FrontMemberCastsSpell831ByItselfOrLosesBuff423) {
    struct Case {
        const char* what;
        int64_t stacks; // buff 420
        int64_t hp;     // of 1000
        int64_t mp;
        bool automatic;
    };
    // The first case sits exactly on the limits: buff 420 at 12, HP at 300 of 1000, which is 30 %,
    // and MP at 16. Each other case falls one short in a single value and has plenty in the
    // others, so it shows which condition failed.
    const Case cases[] = {
        {"all conditions met", 12, 300, 16, true},
        {"buff 420 at 11", 11, 1000, 100, false},
        {"HP at 29 %", 12, 299, 100, false},
        {"MP 15", 12, 1000, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        for (auto& a : battle->actionQueue)
            a = {};
        battle->state = BATTLE_WAIT;
        CUnit* unit = Front(0, 1);
        unit->hp = c.hp;
        unit->mp = c.mp;
        Foe(13);
        battle->gauges[0] = GAUGE_ACT;
        SetBuff(0, 423, 1, 3);
        SetBuff(0, 420, c.stacks);
        if (c.automatic) {
            EXPECT_EQ(battle->UpdateWait(), CBattle::WAIT_AUTO_ACTION);
            ASSERT_EQ(Queue().size(), 1u);
            EXPECT_EQ(Queue()[0].spellId, 831);
            // Slot 13 holds the only enemy, so the target is certain. Buff 423 survives because
            // the cast went ahead, and the battle goes on waiting so that the next call can start
            // the queued action.
            EXPECT_EQ(Queue()[0].targetSlot, 13);
            EXPECT_EQ(Buff(0, 423).value, 1);
            EXPECT_EQ(battle->state, BATTLE_WAIT);
        } else {
            // When a condition fails the member gets an ordinary command, and buff 423 is removed
            // at once with its value and its turns, though 3 turns were left.
            EXPECT_EQ(battle->UpdateWait(), CBattle::WAIT_COMMAND_OPENED);
            EXPECT_TRUE(Queue().empty());
            EXPECT_EQ(Buff(0, 423).value, 0);
            EXPECT_EQ(Buff(0, 423).turns, 0);
        }
    }
}

TEST_F(TurnsTest, CommandOpensWithTheTurnsBookkeepingAndAFlourish) {
    CUnit* unit = Front(0, 1);
    battle->gauges[0] = GAUGE_ACT;
    // Of the buffs 30, 31, 36 and 39 only those above 0 are cleared when the command opens: 5, 1
    // and 2 go to 0, while the -3 of buff 31 stays.
    SetBuff(0, 30, 5);
    SetBuff(0, 31, -3);
    SetBuff(0, 36, 1);
    SetBuff(0, 39, 2);
    SetBuff(0, 37, 4); // not cleared
    unit->cooldowns[0] = {20, 2};
    system->frameCounter = 77;
    battle->okArmed = 1;
    battle->menuCursor = 3;
    battle->stepFrames = 9;
    // The three parts of the tint differ, so a swapped red, green or blue in the streaks below
    // would be noticed.
    battle->tintColor[0] = 10;
    battle->tintColor[1] = 20;
    battle->tintColor[2] = 30;

    // The log covers just this one call, so the draws replayed further down come from the same run
    // that made the particles.
    plat::ArmRandLog(1000);
    EXPECT_EQ(battle->UpdateWait(), CBattle::WAIT_COMMAND_OPENED);
    plat::DisarmRandLog();
    EXPECT_EQ(battle->state, BATTLE_COMMAND);
    EXPECT_EQ(battle->actorSlot, 0);
    EXPECT_EQ(battle->actorUnitId, 1);
    EXPECT_EQ(battle->okArmed, 0);
    EXPECT_EQ(system->frameCounter, 0);
    EXPECT_EQ(battle->menuCursor, 0);
    EXPECT_EQ(battle->stepFrames, 0);
    EXPECT_EQ(unit->turnCount, 1);
    EXPECT_EQ(unit->cooldowns[0].turns, 1);
    EXPECT_EQ(Buff(0, 30).value, 0);
    EXPECT_EQ(Buff(0, 31).value, -3);
    EXPECT_EQ(Buff(0, 36).value, 0);
    EXPECT_EQ(Buff(0, 39).value, 0);
    EXPECT_EQ(Buff(0, 37).value, 4);

    int streaks = 0;
    for (const SystemParticle& p : system->overlayParticles) {
        // A record with an age below 1 is not in use. The loop counts the live ones and checks
        // what all streaks share: they start at x 0, fade by 30 a step, and take the battle's tint
        // for both halo and body.
        if (p.age < 1) continue;
        ++streaks;
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y % 100, 0);
        EXPECT_EQ(p.direction, 0);
        EXPECT_EQ(p.alphaStep, -30);
        EXPECT_EQ(p.additive, 1);
        EXPECT_EQ(std::vector<int>({p.haloRed, p.haloGreen, p.haloBlue, p.bodyRed, p.bodyGreen, p.bodyBlue}),
                  std::vector<int>({10, 20, 30, 10, 20, 30}));
    }
    EXPECT_EQ(streaks, 36);

    // Each streak's numbers replayed from the last draws: y 0..1080 (x 100), speed 4000 + 0..60000, speed divisor
    // 115 + 0..15, direction step -33..33, size 250 + 0..5000, size divisor 104 + 0..16, alpha 400 + 0..800, then
    // the particle's own spin and spin step.
    const std::vector<plat::RandDraw>& log = plat::GetRandLog();
    constexpr int kDraws = 9;
    ASSERT_GE(log.size(), size_t{36 * kDraws});
    // Other draws may come earlier in the call, so the replay starts 324 entries, 36 times 9,
    // before the end of the log. This holds only while the streaks are the last thing in the call
    // to draw.
    size_t next = log.size() - 36 * kDraws;
    // Each use checks the bound of the next logged draw and then moves on. If a draw is added,
    // dropped or moved, the bounds stop matching and the message names the first place where they
    // part.
    auto draw = [&](int bound) {
        EXPECT_EQ(log[next].bound, bound) << "draw " << next;
        return log[next++].result;
    };
    for (int i = 0; i < 36; ++i) {
        SCOPED_TRACE(i);
        // Streak i is expected in record i, so the overlay records must be free when the command
        // opens. The checks below stand in the order of the draws and cannot be rearranged.
        const SystemParticle& p = system->overlayParticles[i];
        EXPECT_EQ(p.y, draw(1080) * 100);
        EXPECT_EQ(p.speed, 4000 + draw(60000));
        EXPECT_EQ(p.speedDivisor, 115 + draw(15));
        // The draw is subtracted from the middle value: 0 gives 33, 33 gives 0 and 66 gives -33.
        EXPECT_EQ(p.directionStep, 33 - draw(66));
        EXPECT_EQ(p.scale, 250 + draw(5000));
        EXPECT_EQ(p.scaleDivisor, 104 + draw(16));
        EXPECT_EQ(p.alpha, 400 + draw(800));
        EXPECT_EQ(p.rotation, draw(35999));
        EXPECT_EQ(p.rotationStep, 100 + draw(400));
    }
}

TEST_F(TurnsTest, EnemyTurnPreparesAndDecidesThenItsActionStartsNextFrame) {
    NameThings({}, {362});
    Front(0, 1);
    // The buff has 2 turns left, so its end here comes from the enemy's turn and not from a
    // countdown.
    SetBuff(0, 362, 1, 2);
    turnstest::DecidingEnemy* enemy = Decider(13, 11);
    battle->gauges[13] = GAUGE_ACT;

    EXPECT_EQ(battle->UpdateWait(), CBattle::WAIT_ENEMY_TURN);
    EXPECT_EQ(enemy->decisions, 1);
    EXPECT_EQ(enemy->turnCount, 1);
    EXPECT_EQ(Buff(0, 362).value, 0);
    EXPECT_EQ(battle->state, BATTLE_WAIT);
    // The enemy's gauge is still full here, yet the decision count stays at 1 afterwards, because
    // the queued action goes before the gauges.
    EXPECT_EQ(battle->UpdateWait(), CBattle::WAIT_ACTION_STARTED);
    EXPECT_EQ(battle->actorSlot, 13);
    EXPECT_EQ(battle->currentSpell->spellId, 11);
    EXPECT_EQ(enemy->decisions, 1);
}

TEST_F(TurnsTest, RestingReserveMemberRegainsHpAndFlatMp) {
    CUnit* unit = Front(5, 6);
    unit->hp = 500;
    unit->mp = 10;
    // HP regeneration is a percentage of max HP, MP regeneration a plain number: 5 % of 1000
    // brings 500 to 550, while 3 brings 10 to 13. Resting also counts the cooldown down, and a
    // cooldown that reaches 0 turns frees its record by setting the spell to 0.
    unit->hpRegen = 5;
    unit->mpRegen = 3;
    unit->cooldowns[0] = {20, 1};
    battle->gauges[5] = 12345;
    battle->RestReserveUnit(5);
    EXPECT_EQ(unit->hp, 550);
    EXPECT_EQ(unit->mp, 13);
    EXPECT_EQ(battle->gauges[5], GAUGE_START);
    EXPECT_EQ(unit->cooldowns[0].spellId, 0);
    battle->RestReserveUnit(6); // empty: nothing
    EXPECT_EQ(battle->gauges[6], GAUGE_START);

    // Skill 2374 may add a stack of buff 305: 20 %, 33 % with skill 2375.
    struct Case {
        int draw;
        bool withSkill2375;
        int64_t stacks;
    };
    // A draw below the chance adds the stack. Draws 19 and 20 lie on either side of 20 %, 32 and
    // 33 on either side of 33 %, and 25 changes its result with skill 2375 alone.
    for (const Case& c : {Case{25, false, 1}, Case{25, true, 2}, Case{19, false, 2}, Case{20, false, 1},
                          Case{32, true, 2}, Case{33, true, 1}}) {
        SCOPED_TRACE(c.draw);
        Unlearn(6);
        Learn(6, {2374});
        if (c.withSkill2375) Learn(6, {2375});
        SetBuff(5, 305, 1);
        // The condition looks at the first draw only, so the stack's roll has to be the first one
        // resting makes.
        SeedWhere({99}, [&](const std::vector<int>& d) { return d[0] == c.draw; });
        battle->RestReserveUnit(5);
        EXPECT_EQ(Buff(5, 305).value, c.stacks);
    }
}

TEST_F(TurnsTest, TickCountsAilmentDurationsDownByTheIncrement) {
    struct Case {
        int characterId;
        std::vector<int> skills;
        int64_t after300, after50;
    };
    // One step equals the increment of 100. Skill 2725 makes it 200 and both skills make it 300,
    // so 300 falls to 200, 100 and 0. The 50 of buff 14 ends at 0 and does not go below. Buff 12
    // is among them, but it does not slow party members, so the steps stay even.
    const Case cases[] = {{1, {}, 200, 0}, {2, {2725}, 100, 0}, {3, {2725, 2726}, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        Front(i, cases[i].characterId);
        LearnAll(cases[i].characterId, cases[i].skills);
        for (int b : {11, 12, 15})
            SetBuff(i, b, 300);
        SetBuff(i, 14, 50);
    }
    // A unit whose buff 19 is above 0 gains nothing but still counts down.
    SetBuff(2, 19, 1);
    EXPECT_EQ(battle->UpdateWait(), CBattle::WAIT_TICK);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        for (int b : {11, 12, 15})
            EXPECT_EQ(Buff(i, b).value, cases[i].after300);
        EXPECT_EQ(Buff(i, 14).value, cases[i].after50);
    }
    EXPECT_EQ(battle->tickCount, 1);
    EXPECT_EQ(battle->gauges[0], GAUGE_START + 100);
    EXPECT_EQ(battle->gauges[2], GAUGE_START);
    // The forecast was rebuilt from the new gauges (ties to the later slot).
    EXPECT_EQ(std::vector<int>(battle->turnForecast, battle->turnForecast + 4), (std::vector<int>{1, 0, 2, -1}));
}

// ---- Turn start

TEST_F(TurnsTest, ModifierBuffsDecayTowardZero) {
    struct Case {
        int buffId;
        int64_t value;
        bool skill2219;
        int64_t expected;
    };
    // A decaying buff keeps 80 %, or 85 % with skill 2219, and the rest is cut toward zero: 6
    // gives 4.8 and so 4, -50 with the skill gives -42.5 and so -42, and -1 gives 0. Small values
    // therefore do run out. Buffs 30 and 39 keep their value here; it is the opening of the
    // command that clears them.
    const Case cases[] = {
        {40, 6, false, 4},
        {40, -6, false, -4},
        {40, 100, false, 80},
        {40, 100, true, 85},
        {40, -50, false, -40},
        {40, -50, true, -42},
        {40, 5, false, 4},
        {40, -1, false, 0},
        {40, 0, false, 0},
        {20, 10, false, 8},
        {29, 10, false, 8},
        {69, -10, false, -8},
        {81, 10, false, 8},
        {47, 10, false, 10},
        {30, 10, false, 10},
        // The ends of each decaying range, and the ids just outside them.
        {19, 10, false, 10},
        {26, 10, false, 8},
        {27, 10, false, 10},
        {28, 10, false, 10},
        {39, 10, false, 10},
        {46, 10, false, 8},
        {48, 10, false, 10},
        {49, -10, false, -8},
        {50, 10, false, 10},
        {59, 10, false, 10},
        {60, 10, false, 8},
        {68, 10, false, 8},
        {70, 10, false, 10},
        {79, 10, false, 10},
        {80, -10, false, -8},
        {82, 10, false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "buff " << c.buffId << " value " << c.value << " skill " << c.skill2219);
        Clear();
        Unlearn(1);
        if (c.skill2219) Learn(1, {2219});
        Front(0, 1);
        SetBuff(0, c.buffId, c.value);
        battle->BeginUnitTurn(0);
        EXPECT_EQ(Buff(0, c.buffId).value, c.expected);
    }
}

TEST_F(TurnsTest, BuffsGivenByTheTurnEffectsDecayOnlyFromTheNextTurn) {
    Front(0, 1);
    // The order shows in the result. If the effect of buff 166 came first, 6 plus 6 would decay
    // from 12 to 9, and buff 42 would end at 4 instead of 6.
    SetBuff(0, 40, 6);
    SetBuff(0, 166, 1);
    battle->BeginUnitTurn(0);
    EXPECT_EQ(Buff(0, 40).value, 10); // 6 decays to 4, then 6 more
    EXPECT_EQ(Buff(0, 42).value, 6);
    // An enemy's buffs age at its own turn start too.
    Foe(12);
    SetBuff(12, 40, 100);
    battle->BeginUnitTurn(12);
    EXPECT_EQ(Buff(12, 40).value, 80);
}

TEST_F(TurnsTest, TurnEffectsRaiseTheirModifiers) {
    struct Case {
        int buffId;
        int64_t value;
        int64_t raised[5]; // buffs 40..44 after the turn start
    };
    // Buffs 166 and 167 raise their modifiers by 6. Buffs 321 and 322 raise theirs by their own
    // value, 4 and 3 here. Buff 324 at 2 gives 12 and buff 325 at 2 gives 16. The modifiers start
    // at 0, so what is read is the raise alone, without any decay.
    const Case cases[] = {
        {166, 1, {6, 0, 6, 0, 0}}, {167, 1, {0, 6, 0, 6, 6}},   {321, 4, {0, 4, 0, 4, 0}},
        {322, 3, {0, 3, 0, 0, 0}}, {324, 2, {12, 0, 12, 0, 0}}, {325, 2, {0, 16, 0, 16, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buffId);
        Clear();
        Front(0, 1);
        SetBuff(0, c.buffId, c.value, 50);
        battle->BeginUnitTurn(0);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(Buff(0, 40 + k).value, c.raised[k]) << "buff " << 40 + k;
        EXPECT_EQ(Buff(0, 45).value, 0);
        EXPECT_EQ(Buff(0, 46).value, 0);
    }
}

TEST_F(TurnsTest, HpTurnEffectsAddUpInTheClosingPopup) {
    NameThings({}, {9});
    party->text.Set(10, u"P10");
    struct Case {
        const char* what;
        std::vector<std::pair<int, int64_t>> buffs;
        bool skill2804;
        int64_t hp;
        const char16_t* popup; // null: none
    };
    // The popup text is party text 10, the name of buff 9 and then the sum, so P10B960 reads as
    // 60. Flat 100 and 10 % of 1000 are shown together as 200 in a single popup. A negative flat
    // value neither hurts nor announces anything.
    const Case cases[] = {
        {"flat regeneration", {{87, 100}}, false, 600, u"P10B9100"},
        {"percent regeneration", {{88, 10}}, false, 600, u"P10B9100"},
        {"both", {{87, 100}, {88, 10}}, false, 700, u"P10B9200"},
        {"negative flat: no change, no popup", {{87, -100}}, false, 500, nullptr},
        {"buff 340", {{340, 1}}, false, 560, u"P10B960"},
        {"buff 340 with skill 2804", {{340, 1}}, true, 580, u"P10B980"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // The popup of the previous case would otherwise still be listed and break the comparison
        // of the whole list.
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
        Unlearn(1);
        if (c.skill2804) Learn(1, {2804});
        Front(0, 1)->hp = 500;
        for (auto [b, v] : c.buffs)
            SetBuff(0, b, v, 50);
        battle->BeginUnitTurn(0);
        EXPECT_EQ(battle->units[0]->hp, c.hp);
        if (c.popup) {
            EXPECT_EQ(Popups(), std::vector<std::u16string>{c.popup});
            EXPECT_EQ(Colour(FindPopup(c.popup)), (std::vector<int>{128, 255, 128}));
        } else {
            EXPECT_TRUE(Popups().empty());
        }
        if (c.skill2804) {
            EXPECT_EQ(Buff(0, 40).value, 3);
            EXPECT_EQ(Buff(0, 42).value, 3);
        }
    }
}

TEST_F(TurnsTest, TimedBuffsCountDownByTurnsOrByValue) {
    Front(0, 1);
    Foe(13);
    // The value of buff 321 stays at 4 while its turns go from 5 to 1, and only the fifth turn
    // start, which brings the turns to 0, clears it. The effect keeps its full strength to the
    // end.
    SetBuff(0, 321, 4, 5);
    SetBuff(0, 70, 1, 100); // 100 turns and more last
    SetBuff(0, 71, 1, 0);   // so do 0 turns
    SetBuff(0, 305, 3);     // value-timed, no trigger
    for (int turn = 1; turn <= 4; ++turn)
        battle->BeginUnitTurn(0);
    EXPECT_EQ(Buff(0, 321).turns, 1);
    EXPECT_EQ(Buff(0, 321).value, 4);
    battle->BeginUnitTurn(0);
    EXPECT_EQ(Buff(0, 321).turns, 0);
    EXPECT_EQ(Buff(0, 321).value, 0);
    EXPECT_EQ(Buff(0, 70).turns, 100);
    EXPECT_EQ(Buff(0, 71).value, 1);
    EXPECT_EQ(Buff(0, 305).value, 0);
    EXPECT_TRUE(Queue().empty());

    // Value-timed buffs that run out queue their action at once, in ascending order.
    for (int b : {339, 382, 383, 410, 451})
        SetBuff(0, b, 1, 7);
    // Buff 461 goes from 2 to 1 and has not run out, so it adds nothing to the queue.
    SetBuff(0, 461, 2);
    battle->BeginUnitTurn(0);
    const std::vector<BattleAction> queued = Queue();
    // In order, buff 339 queues 319, 382 queues 614, 383 queues 615, 410 queues 799 and 451 queues
    // 939. The first is aimed at the unit itself, the second at the only enemy.
    EXPECT_EQ(SpellIds(queued), (std::vector<int>{319, 614, 615, 799, 939}));
    ASSERT_EQ(queued.size(), 5u);
    EXPECT_EQ(queued[0].targetSlot, 0);
    for (const BattleAction& a : queued)
        EXPECT_EQ(a.actorSlot, 0);
    EXPECT_EQ(queued[1].targetSlot, 13);
    EXPECT_EQ(Buff(0, 339).turns, 0);
    EXPECT_EQ(Buff(0, 461).value, 1);
}

// Every buff timed by its turns counts them down, every buff timed by its value counts that down, and the ids beside
// them keep what they hold.
TEST_F(TurnsTest, EveryTimedBuffCountsDownAndItsNeighboursDoNot) {
    const int turnTimed[] = {70, 71, 72,  73,  74,  75,  76,  77,  78,  79,  85,  86,  87,
                             88, 93, 112, 113, 114, 302, 304, 321, 322, 430, 431, 432, 433};
    const int valueTimed[] = {301, 305, 306, 307, 320, 324, 325, 329, 332, 335, 339, 346, 351,
                              355, 356, 359, 360, 363, 368, 369, 371, 379, 381, 382, 383, 400,
                              405, 410, 411, 412, 413, 435, 451, 456, 457, 461, 462};
    const int untimed[] = {84,  89,  92,  111, 115, 300, 303, 308, 323, 326, 334, 352, 361, 370,
                           380, 384, 399, 401, 409, 414, 429, 436, 450, 452, 455, 460, 463};
    struct Case {
        int buffId;
        int64_t turnsAfter, valueAfter;
    };
    std::vector<Case> cases;
    for (int b : turnTimed)
        cases.push_back({b, 2, 3});
    for (int b : valueTimed)
        cases.push_back({b, 3, 2});
    for (int b : untimed)
        cases.push_back({b, 3, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buffId);
        Clear();
        Front(0, 1);
        Foe(13);
        // Turns and value both start at 3, so the pair afterwards tells which of them was counted:
        // 2 and 3 for turns, 3 and 2 for value, 3 and 3 for neither. At 3 nothing runs out, so no
        // ending mixes into the result.
        SetBuff(0, c.buffId, 3, 3);
        battle->BeginUnitTurn(0);
        EXPECT_EQ((std::vector<int64_t>{Buff(0, c.buffId).turns, Buff(0, c.buffId).value}),
                  (std::vector<int64_t>{c.turnsAfter, c.valueAfter}));
    }
}

TEST_F(TurnsTest, EndOfBuff360GivesCharacter21ItsReward) {
    struct Case {
        const char* what;
        int slot21; // -1: character 21 not in the party
        int64_t tp, tpAfter;
    };
    // The reward goes to character 21 wherever it stands, front or reserve, and not to the unit
    // that held buff 360. It adds 6 TP, so 2 becomes 8, and stops at the maximum of 10. When the
    // character is absent the buff must still end without trouble.
    const Case cases[] = {{"not in the party", -1, 0, 0}, {"in reserve at max TP", 6, 10, 10}, {"in front", 2, 2, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        Front(0, 1);
        SetBuff(0, 360, 1, 3);
        if (c.slot21 >= 0) Front(c.slot21, 21)->tp = c.tp;
        battle->BeginUnitTurn(0);
        EXPECT_EQ(Buff(0, 360).value, 0);
        EXPECT_EQ(Buff(0, 360).turns, 0);
        if (c.slot21 < 0) continue;
        EXPECT_EQ(battle->units[c.slot21]->tp, c.tpAfter);
        EXPECT_EQ(Buff(c.slot21, 357).value, 60);
        EXPECT_EQ(Buff(c.slot21, 358).value, 60);
    }
}

TEST_F(TurnsTest, MpDrainTakesAQuarterAtLeastOne) {
    // A quarter of 3 is cut to 0 and raised to 1, which leaves 2; the same minimum takes the last
    // point from 1. At 0 MP the minimum must not push the value below zero.
    const std::pair<int64_t, int64_t> cases[] = {{3, 2}, {0, 0}, {100, 75}, {1, 0}};
    for (auto [mp, after] : cases) {
        SCOPED_TRACE(mp);
        Clear();
        Front(0, 1)->mp = mp;
        SetBuff(0, 14, 500);
        battle->BeginUnitTurn(0);
        EXPECT_EQ(battle->units[0]->mp, after);
    }
}

TEST_F(TurnsTest, RandomCountersLoseOnePointOnASuccessfulRoll) {
    NameThings({}, {97});
    Front(0, 1);
    for (int b = 94; b <= 97; ++b)
        SetBuff(0, b, 3);
    // Chances 20, 20, 30, 50; occupied popup records draw nothing.
    FillPopups();
    // The four counters roll in the order of their ids, one draw each. The seed is chosen so that
    // 94 and 96 succeed and 95 and 97 fail; a counter that used its neighbour's draw would show
    // up.
    SeedWhere({99, 99, 99, 99},
              [](const std::vector<int>& d) { return d[0] < 20 && d[1] >= 20 && d[2] < 30 && d[3] >= 50; });
    battle->BeginUnitTurn(0);
    EXPECT_EQ(std::vector<int64_t>({Buff(0, 94).value, Buff(0, 95).value, Buff(0, 96).value, Buff(0, 97).value}),
              std::vector<int64_t>({2, 3, 2, 3}));

    for (PopupText& popup : system->popupTexts)
        popup.timer = 0;
    // A counter at 0 does not roll, so with these three cleared the first draw belongs to buff 97.
    // The popup records were freed just before, so this time its loss of 1 is also announced.
    for (int b = 94; b <= 96; ++b)
        SetBuff(0, b, 0);
    SeedWhere({99}, [](const std::vector<int>& d) { return d[0] < 50; });
    battle->BeginUnitTurn(0);
    EXPECT_EQ(Buff(0, 97).value, 2);
    EXPECT_EQ(Colour(FindPopup(u"B97 1L97")), (std::vector<int>{255, 255, 255}));
}

TEST_F(TurnsTest, EmptySlotHasNoTurnStart) {
    // Slot 3 is a real slot without a unit; the other two lie outside the slots and must not be
    // used as an index.
    battle->BeginUnitTurn(3);
    battle->BeginUnitTurn(-1);
    battle->BeginUnitTurn(UNIT_SLOT_COUNT);
    EXPECT_TRUE(Popups().empty());
}

// ---- Damage over time

TEST_F(TurnsTest, PoisonTakesAShareOfCurrentHpNeverTheLastPoint) {
    struct Case {
        const char* what;
        int slot;
        int unitClass;
        int64_t hp, spd;
        std::vector<int> skills;
        int64_t hpAfter;
    };
    // An increment of 100 takes half a percent: 50 of 10000. A fifth of that is 10, a third is cut
    // to 16. SPD 225 gives an increment of 150 and so 0.75 %, which is 75. With 100 HP the share
    // is cut to 0 and raised to 1.
    const Case cases[] = {
        {"party: 0 raised to 1", 0, UNIT_CLASS_NORMAL, 100, 100, {}, 99},
        {"party: half a percent", 0, UNIT_CLASS_NORMAL, 10000, 100, {}, 9950},
        {"reserve counts as party", 5, UNIT_CLASS_NORMAL, 10000, 100, {}, 9950},
        {"skill 3723: a fifth", 0, UNIT_CLASS_NORMAL, 10000, 100, {3723}, 9990},
        {"skill 3722: a third", 0, UNIT_CLASS_NORMAL, 10000, 100, {3722}, 9984},
        {"skill 3724: the minimum", 0, UNIT_CLASS_NORMAL, 10000, 100, {3724}, 9999},
        {"increment 150 raises the percent", 0, UNIT_CLASS_NORMAL, 10000, 225, {}, 9925},
        {"normal enemy: twice", 12, UNIT_CLASS_NORMAL, 10000, 100, {}, 9900},
        {"elite enemy: a fifth", 13, UNIT_CLASS_ELITE, 10000, 100, {}, 9990},
        {"boss enemy: a fifth", 14, UNIT_CLASS_BOSS, 10000, 100, {}, 9990},
        {"1 HP stays 1", 0, UNIT_CLASS_NORMAL, 1, 100, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        Unlearn(1);
        LearnAll(1, c.skills);
        CUnit* unit = c.slot >= SLOT_ENEMY_FIRST ? Foe(c.slot, c.spd) : Front(c.slot, 1, c.spd);
        unit->unitClass = c.unitClass;
        unit->hp = c.hp;
        // Max HP is 10000 in all cases. The case with 100 HP loses 1 and not 50, so the share is
        // taken from current HP.
        unit->stats[STAT_MAX_HP] = 10000;
        SetBuff(c.slot, 10, 100000);
        battle->TickDamageOverTime();
        EXPECT_EQ(unit->hp, c.hpAfter);
    }
}

TEST_F(TurnsTest, DamageOverTimeDurationsRunDownByTheIncrement) {
    struct Case {
        int buffId;
        int64_t value;
        std::vector<int> skills;
        int64_t after;
        int64_t hpAfter; // of 10000
    };
    // Buff 392 lowers SPD by 8 % while it lasts: its steps are 95.
    const Case cases[] = {
        {10, 300, {}, 200, 9950},      {10, 300, {2725}, 100, 9950}, {10, 300, {2725, 2726}, 0, 9950},
        {10, 300, {2726}, 100, 9950},  {10, 50, {}, 0, 9950},        {391, 300, {2725}, 100, 9975},
        {391, 300, {3724}, 200, 9975}, {392, 1, {}, 0, 10000},       {392, 300, {2726}, 110, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "buff " << c.buffId << " value " << c.value);
        Clear();
        Unlearn(1);
        LearnAll(1, c.skills);
        CUnit* unit = Front(0, 1);
        unit->hp = unit->stats[STAT_MAX_HP] = 10000;
        SetBuff(0, c.buffId, c.value);
        battle->TickDamageOverTime();
        EXPECT_EQ(Buff(0, c.buffId).value, c.after);
        EXPECT_EQ(unit->hp, c.hpAfter);
    }
    // Buff 391 on enemies: 50 % of a party member's share for a normal one, a fifth of that for an elite.
    Clear();
    Foe(12)->hp = 10000;
    Foe(13)->hp = 10000;
    battle->units[13]->unitClass = UNIT_CLASS_ELITE;
    // The enemies lose half of what buff 10 takes from the same classes: 50 instead of 100 for the
    // normal one, 5 instead of 10 for the elite one.
    SetBuff(12, 391, 100);
    SetBuff(13, 391, 100);
    battle->TickDamageOverTime();
    EXPECT_EQ(battle->units[12]->hp, 9950);
    EXPECT_EQ(battle->units[13]->hp, 9995);
}

TEST_F(TurnsTest, EnemyTurnPreparationEndsBuff362AndFeedsEnemy7015) {
    NameThings({}, {168, 362});
    Front(0, 1);
    Front(6, 7);
    Foe(14);
    for (int slot : {0, 6, 14})
        SetBuff(slot, 362, 1, 4);
    // The preparation finds the acting enemy through the actor slot, so this has to be set before
    // the call. Buff 362 ends in the front row, in the reserve and on the enemy itself, though 4
    // turns were left.
    battle->actorSlot = 14;
    battle->PrepareEnemyTurn();
    for (int slot : {0, 6, 14})
        EXPECT_EQ(Buff(slot, 362).value, 0);
    // Only the front row is told.
    EXPECT_EQ(Popups(), std::vector<std::u16string>{u"B362 L97"});
    EXPECT_EQ(Colour(FindPopup(u"B362 L97")), (std::vector<int>{200, 150, 150}));

    Clear();
    // The popup about buff 362 would otherwise still be listed beside the one for buff 168.
    for (PopupText& popup : system->popupTexts)
        popup.timer = 0;
    for (int slot = 0; slot < 4; ++slot)
        Front(slot, slot + 1);
    Front(5, 6);
    SetBuff(0, 166, 1);
    SetBuff(1, 166, 1);
    SetBuff(1, 167, 1); // counted once
    SetBuff(2, 167, 1);
    SetBuff(5, 166, 1); // reserve: not counted
    Foe(13, 100, 7015);
    SetBuff(13, 168, 2);
    battle->actorSlot = 13;
    // Members 0, 1 and 2 hold buff 166 or 167, so 3 is added to the 2 that enemy 7015 already has.
    // Member 3 holds neither.
    battle->PrepareEnemyTurn();
    EXPECT_EQ(Buff(13, 168).value, 5);
    EXPECT_EQ(Popups(), std::vector<std::u16string>{u"B168 3 L98"});
    // Another enemy gathers nothing.
    battle->units[13]->unitId = 101;
    // The slot and the members' buffs are unchanged and only the unit id differs, so the gain
    // depends on the id.
    battle->PrepareEnemyTurn();
    EXPECT_EQ(Buff(13, 168).value, 5);
}

} // namespace
