// The driver's autoplay prepares the party in the town before it takes the gate: the base puts every joined
// character into the formation (the highest levels in the front row), the money buys the front row's cheapest boost
// steps, and the town's menu spends unspent skill points on the spells of the members' own trees. With enough
// achievements the archive's milestone rewards are claimed, and the recruit they pay for joins at the base; the
// workshop grades up the weapons the stock of materials pays for and upgrades the front row's sub-equipment by spare
// copies.
#include "tests/support/SampleGameTest.h"
#include "tests/tools/AutoplayHooks.h"

#include "app/Game.h"
#include "app/World.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CSkillData.h"
#include "system/CGameSystem.h"
#include "title/SampleBattle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr int kFrameBudget = 20000;

struct ChoreSetup {
    std::array<int, 12> formation;
    std::array<int, 3> levels; // of characters 4, 5 and 6, joined for the run
    int64_t money;
    int treePoints; // given to character 2
    // Unlocked achievements; with any, character 4 has not joined yet (the base's recruit list is open).
    int achievements = 0;
    // Whether the stock holds the materials of character 1's next two weapon grades (and no others').
    bool gradeMaterials = false;
    // Whether character 1 wears a sub-equipment of which the stock holds a spare copy.
    bool spareCopy = false;
};

class ChoreHooks : public testsupport::AutoplayHooks {
public:
    explicit ChoreHooks(const ChoreSetup& setup) : setup_(setup) {}

    void AfterSetup(app::World& world) override {
        sample::StartTown(*world.system);
        // No town scene due.
        for (int n = 101; n <= 159; ++n)
            world.eventManager->flags[n] = 100;
        // The default party: characters 1..12; only 1..6 stay.
        CParty& party = *world.party;
        for (int id = 7; id <= 12; ++id)
            party.joined[id] = 0;
        for (int i = 0; i < 3; ++i) {
            const int id = 4 + i;
            party.joined[id] = 1;
            CCharacter& c = *party.Character(id);
            c.level = setup_.levels[static_cast<size_t>(i)];
            c.exp = 0;
            c.RecalcStats(1, 0, 0, 0, 0);
        }
        // Only character 2 has skill points to spend.
        for (int id = 1; id <= 6; ++id) {
            party.Character(id)->exp = 0;
            party.Character(id)->treeMPoints = 0;
        }
        for (int slot = 0; slot < 12; ++slot)
            party.formation[slot] = setup_.formation[static_cast<size_t>(slot)];
        party.money = setup_.money;
        if (setup_.achievements > 0) {
            party.joined[4] = 0;
            for (int id = 1; id <= setup_.achievements; ++id)
                party.achievements[id] = ACHIEVEMENT_SEEN;
            itemCount[kRecruitItem] = 0;
        }
        std::fill(std::begin(itemCount), std::end(itemCount), 0);
        if (setup_.gradeMaterials)
            for (int grade = 1; grade <= 2; ++grade)
                for (const int code : mainEquipRecipe[10 + grade])
                    if (code >= 1) itemCount[code / 100] += code % 100;
        gradeBefore = party.Character(1)->weaponGrade;
        if (setup_.spareCopy) {
            // One without an extra material: a spare copy alone pays its first upgrade.
            for (int id = ITEM_SUB_EQUIP_FIRST; id <= ITEM_SUB_EQUIP_LAST && subEquip == 0; ++id)
                if (subEquipRecipe[id][4] == 0) subEquip = id;
            ASSERT_NE(subEquip, 0);
            party.Character(1)->subEquip[0] = subEquip;
            itemSeen[subEquip] = 1;
            subEquipLevel[subEquip] = 0;
            itemCount[subEquip] = 1;
        }
        CCharacter& second = *party.Character(2);
        second.treeMPoints = setup_.treePoints;
        learnedBefore = CountLearnedSpells(second);
    }
    bool StopAfter(int frame) override {
        const app::World* world = app::CurrentWorld();
        if (!world) return true;
        lastFrame = frame;
        const CParty& party = *world->party;
        for (int slot = 0; slot < 12; ++slot)
            formation[static_cast<size_t>(slot)] = party.formation[slot];
        money = party.money;
        boosts = 0;
        for (int slot = 0; slot < 4; ++slot)
            if (const CCharacter* c = party.formation[slot] >= 1 ? party.Character(party.formation[slot]) : nullptr)
                for (int b : c->boosts)
                    boosts += b;
        learnedAfter = CountLearnedSpells(*party.Character(2));
        gradeAfter = party.Character(1)->weaponGrade;
        if (subEquip != 0) subEquipLevelAfter = subEquipLevel[subEquip];
        pointsAfter = party.Character(2)->treeMPoints;
        inDungeon = world->system->scene == SCENE_DUNGEON;
        fourJoined = party.joined[4] >= 1;
        recruitItems = itemCount[kRecruitItem];
        claimed = 0;
        for (int row = 0; row < 20; ++row)
            claimed += party.milestoneClaimed[row] >= 1 ? 1 : 0;
        return inDungeon || frame >= kFrameBudget;
    }

    static int CountLearnedSpells(const CCharacter& c) {
        int n = 0;
        for (int row = 1; row <= 8; ++row)
            for (int column = 0; column < TREE_COLUMNS; ++column)
                if (c.treeMLearned[row][column] != 0 && c.treeM[row][column] > 20 && c.treeM[row][column] <= 1500) ++n;
        return n;
    }

    std::array<int, 12> formation{};
    int64_t money = 0;
    int boosts = 0, learnedBefore = 0, learnedAfter = 0, pointsAfter = 0, lastFrame = 0;
    bool inDungeon = false, fourJoined = false;
    int recruitItems = 0, claimed = 0, gradeBefore = 0, gradeAfter = 0, subEquip = 0, subEquipLevelAfter = 0;
    // What the base asks to recruit character 4, paid by the third milestone.
    static constexpr int kRecruitItem = 822;

private:
    ChoreSetup setup_;
};

class AutoplayChoresTest : public testsupport::SampleGameTest {};

TEST_F(AutoplayChoresTest, FillsTheFormationBuysBoostsAndLearnsSpellsBeforeTheGate) {
    struct Case {
        ChoreSetup setup;
        std::array<int, 12> wanted;
    };
    const Case cases[] = {
        // Newcomers of lower levels fill the free front slot, then the reserve; the members keep their slots.
        {{{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1}, 0, 0}, {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0}},
        // Newcomers of higher levels take the free front slot and the lowest member's, who goes to the reserve.
        {{{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {60, 16, 1}, 1000, 0}, {4, 2, 3, 5, 1, 6, 0, 0, 0, 0, 0, 0}},
        // Money and skill points are spent; a formation already in order is left alone.
        {{{1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0}, {1, 1, 1}, 500, 30}, {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0}},
        // Fifteen achievements: three milestones paid, the third one's item recruits character 4, who then joins
        // the formation.
        {{{1, 2, 3, 5, 6, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1}, 0, 0, 15}, {1, 2, 3, 5, 6, 4, 0, 0, 0, 0, 0, 0}},
        // The materials of two grades of character 1's weapon: the workshop forges both.
        {{{1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0}, {1, 1, 1}, 0, 0, 0, true}, {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0}},
        // A spare copy of the sub-equipment character 1 wears: the workshop upgrades it once.
        {{{1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0}, {1, 1, 1}, 0, 0, 0, false, true}, {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "money " << c.setup.money << ", points " << c.setup.treePoints
                                        << ", achievements " << c.setup.achievements << ", grade materials "
                                        << c.setup.gradeMaterials << ", spare copy " << c.setup.spareCopy);
        ChoreHooks hooks(c.setup);
        ASSERT_EQ(app::RunGame(&hooks), 0);
        EXPECT_TRUE(hooks.inDungeon) << "still in the town after " << hooks.lastFrame << " frames";
        EXPECT_EQ(hooks.formation, c.wanted);
        if (c.setup.money > 0) {
            EXPECT_GT(hooks.boosts, 0);
            EXPECT_LT(hooks.money, c.setup.money);
        }
        if (c.setup.achievements > 0) {
            EXPECT_EQ(hooks.claimed, c.setup.achievements / 5);
            EXPECT_TRUE(hooks.fourJoined);
            EXPECT_EQ(hooks.recruitItems, 0);
        }
        EXPECT_EQ(hooks.gradeAfter, hooks.gradeBefore + (c.setup.gradeMaterials ? 2 : 0));
        if (c.setup.spareCopy) {
            EXPECT_EQ(hooks.subEquipLevelAfter, 1);
        }
        if (c.setup.treePoints > 0) {
            EXPECT_GT(hooks.learnedAfter, hooks.learnedBefore);
            EXPECT_LT(hooks.pointsAfter, c.setup.treePoints);
        }
    }
}

} // namespace
