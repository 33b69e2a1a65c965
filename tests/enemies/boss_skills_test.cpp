// Whole battles against the bosses whose skills change the enemy side, through the real frame loop on the sample
// content with the driver's autoplay: 7005 summons a 7006 that destroys itself, 7008 calls four 7009, 107 turns into
// 112 on its third turn, and 5998, once felled, plays its last gasp once and is removed and rewarded once.
#include "tests/battle/BattleFixture.h"
#include "tests/support/SampleGameTest.h"

#include "app/Game.h"
#include "party/CParty.h"
#include "spells/CSpell.h"
#include "title/SampleBattle.h"
#include "tools/headless/Autoplay.h"

#include <cstdint>
#include <map>
#include <vector>

namespace {

constexpr int kFrameBudget = 30000;

struct Roster {
    std::vector<std::pair<int, int>> enemies; // {slot, enemy id}, variant 1
    uint32_t seed;
    int64_t hpFactor = 1; // tougher enemies, so that the skills come before the party wins
};

// What the battle showed, frame by frame.
struct Seen {
    std::map<int, int> maxOfId;        // the most units of an id on the field at once
    std::map<int, int> actionsBySpell; // actions started, by spell id
    std::map<int, int> actorIdBySpell; // the unit id of the last actor of each spell
    int turnOf107 = 0;                 // 107's turn count when it was last seen
    bool sawFallen1765Actor = false;   // a 7006 at 0 HP after its own 1765
    bool over = false;
    int kills5998 = 0;
};

class RosterHooks : public app::FrameHooks {
public:
    explicit RosterHooks(const Roster& roster) : roster_(roster) {}

    void AfterSetup(app::World& world) override {
        sample::StartEventBattle(*world.system, 1028);
        CBattle& battle = *world.battle;
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
            battle.units[slot].reset();
        for (const auto& [slot, id] : roster_.enemies) {
            battle.SpawnEnemy(slot, id, 1);
            CUnit& unit = *battle.units[slot];
            unit.hp = unit.stats[STAT_MAX_HP] = unit.stats[STAT_MAX_HP] * roster_.hpFactor;
        }
        killsBefore_ = world.party->killCounts[5998];
        plat::SeedRand(roster_.seed);
    }
    void BeforeFrame(int) override {
        uint8_t keys[256] = {};
        if (const app::World* world = app::CurrentWorld()) autoplay_.Decide(*world, keys);
        plat::SetScriptedKeys(keys, 0);
    }
    bool StopAfter(int frame) override {
        const app::World* world = app::CurrentWorld();
        if (!world) return true;
        const CBattle& battle = *world->battle;
        std::map<int, int> count;
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
            if (const CUnit* unit = battle.units[slot].get()) {
                ++count[unit->unitId];
                if (unit->unitId == 107) seen.turnOf107 = unit->turnCount;
            }
        for (const auto& [id, n] : count)
            seen.maxOfId[id] = std::max(seen.maxOfId[id], n);
        const CSpell* spell = battle.currentSpell.get();
        if (battle.state == BATTLE_ACTION && spell && spell != lastSpell_) {
            lastSpell_ = spell;
            ++seen.actionsBySpell[spell->spellId];
            seen.actorIdBySpell[spell->spellId] = battle.actorUnitId;
        }
        if (spell && spell->spellId == 1765 && battle.actorSlot >= SLOT_ENEMY_FIRST &&
            battle.actorSlot < UNIT_SLOT_COUNT) {
            const CUnit* actor = battle.units[battle.actorSlot].get();
            if (!actor || (actor->unitId == 7006 && actor->hp == 0)) seen.sawFallen1765Actor = true;
        }
        seen.kills5998 = world->party->killCounts[5998] - killsBefore_;
        seen.over = world->system->scene != SCENE_BATTLE || battle.state == BATTLE_GAME_OVER;
        return seen.over || frame >= kFrameBudget;
    }

    Seen seen;

private:
    const Roster& roster_;
    headless::Autoplay autoplay_;
    const CSpell* lastSpell_ = nullptr;
    int killsBefore_ = 0;
};

class BossSkillBattleTest : public testsupport::SampleGameTest {
protected:
    Seen Play(const Roster& roster) {
        RosterHooks hooks(roster);
        EXPECT_EQ(app::RunGame(&hooks), 0);
        EXPECT_TRUE(hooks.seen.over) << "the battle did not end within its budget";
        return hooks.seen;
    }
};

TEST_F(BossSkillBattleTest, SummonerCallsAnAllyThatDestroysItself) {
    Seen seen = Play({{{12, 7005}}, 31, 4});
    EXPECT_GE(seen.actionsBySpell.count(1764), 1u);
    EXPECT_GE(seen.maxOfId.count(7006), 1u);
    EXPECT_GE(seen.actionsBySpell.count(1765), 1u);
    EXPECT_EQ(seen.actorIdBySpell[1765], 7006);
    EXPECT_TRUE(seen.sawFallen1765Actor);
}

TEST_F(BossSkillBattleTest, BossCallsFourAllies) {
    Seen seen = Play({{{14, 7008}}, 32, 20});
    EXPECT_GE(seen.actionsBySpell.count(1768), 1u);
    EXPECT_EQ(seen.maxOfId[7009], 4);
}

TEST_F(BossSkillBattleTest, EnemyTurnsIntoAnotherOnItsThirdTurn) {
    Seen seen = Play({{{13, 107}}, 33, 50});
    EXPECT_EQ(seen.actionsBySpell[1769], 1);
    EXPECT_EQ(seen.turnOf107, 3);
    EXPECT_EQ(seen.maxOfId[112], 1);
}

TEST_F(BossSkillBattleTest, RareEnemyGaspsOnceAndIsRewardedOnce) {
    Seen seen = Play({{{12, 101}, {14, 5998}}, 34, 1});
    EXPECT_EQ(seen.actionsBySpell[1784], 1);
    EXPECT_EQ(seen.actorIdBySpell[1784], 5998);
    EXPECT_EQ(seen.kills5998, 1);
}

} // namespace
