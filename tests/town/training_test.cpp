// The training's rules through its input: levels bought and given back for exactly their exp, everyone set to one
// level, the stat-item limits, growth allocation, and a whole visit from the hub.
#include "tests/town/TrainingRulesFixture.h"

#include <climits>
#include <vector>

namespace training_test {

using namespace trainingrules;

class TrainingRulesTest : public FacilityRulesTest {
protected:
    void SetUp() override {
        FacilityRulesTest::SetUp();
        town->facility = FACILITY_TRAINING;
        town->trainingState = 0;
    }
    // OK on menu entry `entry` from the training menu.
    int Choose(int entry) {
        town->trainingState = 0;
        town->menuCursor = entry;
        return Step(BUTTON_OK);
    }
};

TEST_F(TrainingRulesTest, LevelUpBuysTheChosenLevelsForTheirExp) {
    // Character 1 cannot pay for a level; character 2 pays for three with a little to spare.
    Trainee(1, 5, Cost(1, 5, 1) - 1);
    const int64_t stored = Cost(2, 5, 3) + 7;
    CCharacter& c = Trainee(2, 5, stored);
    ASSERT_LT(7, Cost(2, 8, 1));

    EXPECT_EQ(Choose(0), SE_DECISION);
    EXPECT_EQ(town->trainingState, 10);
    EXPECT_EQ(town->affordableLevels[1], 0);
    EXPECT_EQ(town->affordableLevels[2], 3);
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(town->trainingState, 10);
    EXPECT_EQ(Step(BUTTON_RIGHT), SE_SELECT);

    // The amount starts at the most the exp pays for and stays within 1..that.
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->trainingState, 11);
    EXPECT_EQ(town->levelChoice, 3);
    EXPECT_EQ(town->levelExpCost, Cost(2, 5, 3));
    EXPECT_EQ(party->Character(0)->level, 8);
    EXPECT_EQ(Step(BUTTON_UP), SE_ERROR);
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    EXPECT_EQ(Step(BUTTON_DOWN), SE_ERROR);
    EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
    EXPECT_EQ(town->levelChoice, 2);
    EXPECT_EQ(town->levelExpCost, Cost(2, 5, 2));
    EXPECT_EQ(party->Character(0)->level, 7);

    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->trainingState, 12);
    EXPECT_EQ(c.level, 7);
    EXPECT_EQ(c.exp, stored - Cost(2, 5, 2));
    EXPECT_EQ(town->affordableLevels[2], 1);
    EXPECT_EQ(town->levelChoice, 0);

    // The celebration bursts on its first frame and closes by itself after 45 frames.
    // The burst's 128 sparks, beside the facility frame's own drifting one.
    sys->ClearOverlayParticles();
    EXPECT_EQ(Step(), SE_FORGE);
    EXPECT_GE(LiveParticles(sys->overlayParticles), 128);
    EXPECT_LE(LiveParticles(sys->overlayParticles), 129);
    Steps(43);
    EXPECT_EQ(town->trainingState, 12);
    Step();
    EXPECT_EQ(town->trainingState, 10);
}

TEST_F(TrainingRulesTest, CelebrationGoesOnToGrowthOnceItsSceneIsDone) {
    Trainee(2, 5, Cost(2, 5, 1));
    em->flags[120] = EVENT_FLAG_DONE;
    town->rosterCursor = 1;
    Choose(0);
    town->rosterCursor = 1;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_FORGE);
    EXPECT_EQ(town->trainingState, 13);
}

TEST_F(TrainingRulesTest, GivingLevelsBackRefundsTheirCostAndStopsAtLevelOne) {
    struct Case {
        int level, morePresses, level_after;
        int lastSound;
    };
    const Case cases[] = {
        {7, 1, 5, SE_SELECT},
        {3, 3, 1, SE_ERROR},
        {2, 1, 1, SE_ERROR},
        {1, 0, 1, SE_ERROR},
    };
    constexpr int kId = 4;
    constexpr int64_t kStored = 100;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level);
        CCharacter& c = Trainee(kId, k.level, kStored);
        Choose(2);
        town->rosterCursor = kId - 1;
        if (k.level < 2) {
            EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
            EXPECT_EQ(town->trainingState, 30);
            continue;
        }
        EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
        EXPECT_EQ(town->levelChoice, 1);
        EXPECT_EQ(town->levelExpCost, Cost(kId, k.level - 1, 1));
        EXPECT_EQ(Step(BUTTON_UP), SE_ERROR);
        int sound = kNoSound;
        for (int i = 0; i < k.morePresses; ++i)
            sound = Step(BUTTON_DOWN);
        EXPECT_EQ(sound, k.lastSound);
        const int given = k.level - k.level_after;
        EXPECT_EQ(town->levelExpCost, Cost(kId, k.level_after, given));
        EXPECT_EQ(party->Character(0)->level, k.level_after);
        EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
        EXPECT_EQ(town->trainingState, 32);
        EXPECT_EQ(c.level, k.level_after);
        EXPECT_EQ(c.exp, kStored + Cost(kId, k.level_after, given));
        // The celebration always returns to the choice.
        Step();
        EXPECT_EQ(Step(BUTTON_OK), kNoSound);
        EXPECT_EQ(town->trainingState, 30);
    }
}

TEST_F(TrainingRulesTest, SetLevelGivesBackAboveAndBuysBelowUntilTheExpRunsOut) {
    // A stands at 10 without exp; B reaches 5 with 1 to spare; C reaches 24 exactly.
    constexpr int A = 1, B = 2, C = 3;
    Trainee(A, 10, 0);
    Trainee(B, 2, Cost(B, 2, 3) + 1);
    ASSERT_LT(1, Cost(B, 5, 1));
    Trainee(C, 4, Cost(C, 4, 20));
    struct Case {
        int presses;
        int target;
        int lastSound;
        int levels[3];
        int64_t exps[3];
    };
    const Case cases[] = {
        {2, 12, SE_SELECT, {10, 5, 12}, {0, 1, Cost(C, 12, 12)}},
        {-2, 8, SE_SELECT, {8, 5, 8}, {Cost(A, 8, 2), 1, Cost(C, 8, 16)}},
        {20, 24, SE_ERROR, {10, 5, 24}, {0, 1, 0}},
        {-12, 1, SE_ERROR, {1, 1, 1}, {Cost(A, 1, 9), Cost(B, 1, 4) + 1, Cost(C, 1, 23)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.target);
        Trainee(A, 10, 0);
        Trainee(B, 2, Cost(B, 2, 3) + 1);
        Trainee(C, 4, Cost(C, 4, 20));
        EXPECT_EQ(Choose(3), SE_DECISION);
        // The first frame measures the range and takes no input.
        EXPECT_EQ(Step(BUTTON_RIGHT), kNoSound);
        EXPECT_EQ(town->levelChoice, 10);
        EXPECT_EQ(town->maxReachableLevel, 24);
        int sound = kNoSound;
        for (int i = 0; i < (k.presses < 0 ? -k.presses : k.presses); ++i)
            sound = Step(k.presses < 0 ? BUTTON_LEFT : BUTTON_RIGHT);
        EXPECT_EQ(sound, k.lastSound);
        EXPECT_EQ(town->levelChoice, k.target);
        EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
        EXPECT_EQ(town->trainingState, 41);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(party->Character(i + 1)->level, k.levels[i]) << i;
            EXPECT_EQ(party->Character(i + 1)->exp, k.exps[i]) << i;
        }
    }
}

// The frame counter keeps running from the choice into the result, which closes once it reaches 30: a quick choice
// holds the result until then, a slow one lets it close on its first frame.
TEST_F(TrainingRulesTest, SetLevelResultClosesFromTheThirtiethFrameOfTheChoice) {
    Trainee(1, 10, 0);
    struct Case {
        int choiceFrames;
        int firstClosingFrame;
    };
    const Case cases[] = {{5, 30}, {29, 30}, {30, 31}, {60, 61}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.choiceFrames);
        // Away from the menu's first frame, which may start a town scene instead.
        sys->frameCounter = 10;
        EXPECT_EQ(Choose(3), SE_DECISION);
        Steps(k.choiceFrames - 1);
        EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
        ASSERT_EQ(town->trainingState, 41);
        for (int f = k.choiceFrames + 1; f < k.firstClosingFrame; ++f)
            ASSERT_EQ(Step(BUTTON_OK), kNoSound) << f;
        EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
        EXPECT_EQ(town->trainingState, 0);
    }
}

TEST_F(TrainingRulesTest, StatItemsStopAtTenUsesExceptTheBondItem) {
    constexpr int kId = 6;
    for (int item : {807, 812, 817, 818})
        itemSeen[item] = 1;
    constexpr int kAsBuilt = INT_MIN;
    struct Case {
        int item, listIndex, usesBefore, held;
        int sound, usesAfter;
        // Tree-M points before, when not those of the new record. A reset takes back one point per use of 817, so a
        // point the balance cannot hold is refused with the use.
        int points = kAsBuilt;
    };
    const Case cases[] = {
        {807, 0, 9, 2, SE_DECISION, 10},
        {807, 0, 10, 2, SE_ERROR, 10},
        {812, 1, 0, 1, SE_DECISION, 1},
        {817, 2, 10, 1, SE_ERROR, 10},
        {817, 2, 3, 1, SE_DECISION, 4},
        {818, 3, 0, 1, SE_DECISION, 0},
        {817, 2, 3, 1, SE_DECISION, 4, INT_MAX - 1},
        {817, 2, 3, 1, SE_ERROR, 3, INT_MAX},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.item << " points " << k.points);
        CCharacter& c = Trainee(kId, 10, 0);
        if (k.points != kAsBuilt) c.treeMPoints = k.points;
        int bondUses = 0;
        int& uses = k.item == 817 ? c.skillItemUses : (k.item == 818 ? bondUses : c.statItemUses[k.item - 807]);
        uses = k.usesBefore;
        c.bond = 5000;
        const int points = c.treeMPoints;
        itemCount[k.item] = k.held;
        EXPECT_EQ(Choose(4), SE_DECISION);
        EXPECT_EQ(town->statItemLast, 3);
        EXPECT_EQ(std::vector<int>(town->statItemList, town->statItemList + 5),
                  (std::vector<int>{807, 812, 817, 818, 0}));
        for (int i = 0; i < k.listIndex; ++i)
            Step(BUTTON_DOWN);
        EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
        EXPECT_EQ(town->trainingState, 51);
        town->rosterCursor = kId - 1;
        EXPECT_EQ(Step(BUTTON_OK), k.sound);
        const bool used = k.sound == SE_DECISION;
        EXPECT_EQ(itemCount[k.item], k.held - (used ? 1 : 0));
        EXPECT_EQ(uses, k.usesAfter);
        EXPECT_EQ(c.treeMPoints, points + (k.item == 817 && used ? 1 : 0));
        EXPECT_EQ(c.bond, 5000 + (k.item == 818 ? 100 : 0));
        EXPECT_EQ(town->effectTimer, used ? 30 : 0);
        itemCount[k.item] = 0;
    }
    // An item none of which is held cannot be chosen.
    Choose(4);
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(town->trainingState, 50);
}

TEST_F(TrainingRulesTest, WithoutSeenStatItemsTheMessageStaysTenFrames) {
    itemCount[807] = 3;
    EXPECT_EQ(Choose(4), SE_ERROR);
    EXPECT_EQ(town->trainingState, 59);
    Steps(8);
    EXPECT_EQ(Step(BUTTON_OK), kNoSound);
    EXPECT_EQ(town->trainingState, 59);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->trainingState, 0);
}

TEST_F(TrainingRulesTest, GrowthAllocationMovesInFivesUpToOneHundredAndCancelKeepsIt) {
    constexpr int kId = 5;
    CCharacter& c = Trainee(kId, 30, 0);
    const int start[6] = {50, 45, 0, 0, 0, 0};
    std::copy(std::begin(start), std::end(start), std::begin(c.growthAlloc));
    // Locked until its scene is done.
    EXPECT_EQ(Choose(5), SE_ERROR);
    EXPECT_EQ(town->trainingState, 0);
    em->flags[120] = EVENT_FLAG_DONE;
    EXPECT_EQ(Choose(5), SE_DECISION);
    town->rosterCursor = kId - 1;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->trainingState, 61);
    struct Press {
        int button, sound;
    };
    const Press presses[] = {
        {BUTTON_RIGHT, SE_SELECT},
        {BUTTON_RIGHT, SE_ERROR},
        {BUTTON_LEFT, SE_SELECT},
        {BUTTON_LEFT, SE_SELECT},
        {BUTTON_DOWN, SE_SELECT},
        {BUTTON_DOWN, SE_SELECT},
        {BUTTON_LEFT, SE_ERROR},
        {BUTTON_RIGHT, SE_SELECT},
        // OK on a share row does nothing; on the last row (above the first) it would finish.
        {BUTTON_UP, SE_SELECT},
        {BUTTON_UP, SE_SELECT},
        {BUTTON_OK, kNoSound},
        {BUTTON_UP, SE_SELECT},
    };
    for (const Press& p : presses)
        EXPECT_EQ(Step(p.button), p.sound);
    EXPECT_EQ(town->growthCursor, 6);
    // The edits reach the character only when the screen is left.
    EXPECT_EQ(c.growthAlloc[0], 50);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(town->trainingState, 60);
    EXPECT_EQ(std::vector<int>(c.growthAlloc, c.growthAlloc + 6), (std::vector<int>{45, 45, 5, 0, 0, 0}));

    // OK and Cancel on one frame: on a share row the Cancel leaves; on the last row the OK finishes, with its sound.
    for (const bool lastRow : {false, true}) {
        EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
        EXPECT_EQ(town->trainingState, 61);
        if (lastRow) EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
        EXPECT_EQ(Step({BUTTON_OK, BUTTON_CANCEL}), lastRow ? SE_DECISION : SE_CANCEL) << lastRow;
        EXPECT_EQ(town->trainingState, 60);
    }
}

TEST_F(TrainingRulesTest, LevellingEveryoneFromTheHubAndBack) {
    Trainee(1, 3, Cost(1, 3, 4) + 2);
    Trainee(2, 9, Cost(2, 9, 1) - 1);
    Trainee(7, 1, Cost(7, 1, 2));
    // Two who have left keep the counts of an earlier visit: each buys what both its count and its exp allow.
    CCharacter& shortOfExp = Trainee(10, 4, Cost(10, 4, 1));
    CCharacter& shortOfCount = Trainee(11, 4, Cost(11, 4, 3));
    party->joined[10] = party->joined[11] = 0;
    town->affordableLevels[10] = 2;
    town->affordableLevels[11] = 1;
    OpenFromHub(FACILITY_TRAINING);
    EXPECT_EQ(town->trainingState, 0);
    Step();
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->trainingState, 20);
    EXPECT_EQ(Step(), SE_FORGE);
    const int levels[] = {7, 9, 3};
    const int64_t exps[] = {2, Cost(2, 9, 1) - 1, 0};
    const int ids[] = {1, 2, 7};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(party->Character(ids[i])->level, levels[i]) << ids[i];
        EXPECT_EQ(party->Character(ids[i])->exp, exps[i]) << ids[i];
    }
    EXPECT_EQ(shortOfExp.level, 5);
    EXPECT_EQ(shortOfExp.exp, 0);
    EXPECT_EQ(shortOfCount.level, 5);
    EXPECT_EQ(shortOfCount.exp, Cost(11, 4, 3) - Cost(11, 4, 1));
    // The counts are not recomputed: 11 would buy one more each time. Out of the counts from here on.
    town->affordableLevels[10] = town->affordableLevels[11] = 0;
    // It can be closed from its 20th frame.
    Steps(17);
    EXPECT_EQ(Step(BUTTON_OK), kNoSound);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->trainingState, 0);

    // Again with nothing left to buy: no celebration. A character who has left keeps the count of an earlier
    // visit, which its exp no longer pays for: nothing is bought and its exp stays whole.
    CCharacter& left = Trainee(9, 4, Cost(9, 4, 1) - 1);
    party->joined[9] = 0;
    town->affordableLevels[9] = 2;
    EXPECT_EQ(Choose(1), SE_DECISION);
    EXPECT_EQ(Step(), kNoSound);
    EXPECT_EQ(party->Character(1)->level, 7);
    EXPECT_EQ(left.level, 4);
    EXPECT_EQ(left.exp, Cost(9, 4, 1) - 1);
    Steps(18);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_TRUE(LeaveToHub());
    EXPECT_EQ(town->trainingState, 2);
}

} // namespace training_test
