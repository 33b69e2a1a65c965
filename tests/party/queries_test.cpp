// Read-only questions about the roster, the formation, effects, kills and display constants.
#include "tests/party/PartyTestWorld.h"

#include <gtest/gtest.h>

namespace {

class Queries : public ::testing::Test {
protected:
    // Only sets flags and never clears them, so repeated calls within a test add up.
    void Join(std::initializer_list<int> ids) {
        for (int id : ids)
            party_.joined[id] = 1;
    }
    void Form(std::initializer_list<int> members) {
        // Empties every slot first, so members of an earlier call cannot linger. The new ones fill
        // the slots from 0 on, and the list must not be longer than the formation.
        std::fill(std::begin(party_.formation), std::end(party_.formation), 0);
        std::copy(members.begin(), members.end(), party_.formation);
    }

    // Must stand before the reference below, which is bound to the party inside it.
    partytest::PartyWorld w_{"party-queries"};
    CParty& party_ = w_.Party();
};

TEST_F(Queries, AverageLevelDividesTheFormationByTheJoinedCountUpToTwelve) {
    EXPECT_EQ(party_.GetAverageLevel(), 1); // nobody joined

    Join({1, 2, 3});
    w_.Record(1).level = 10;
    w_.Record(2).level = 20;
    w_.Record(3).level = 31;
    Form({1, 2, 3});
    // (10 + 20 + 31) / 3 = 61 / 3, cut down to 20.
    EXPECT_EQ(party_.GetAverageLevel(), 20);

    // Twenty have joined now, but the divisor stops at 12. The three members still add up to 61,
    // so the result is 5.
    for (int id = 4; id <= 20; ++id)
        party_.joined[id] = 1;
    EXPECT_EQ(party_.GetAverageLevel(), 61 / 12);

    // A sum of 0 would give level 0; the result is never below 1 here.
    Form({});
    EXPECT_EQ(party_.GetAverageLevel(), 1);
    // Only character 1 counts, and 10 / 12 is 0, which is raised to 1 again.
    Form({0, 200, -3, 1}); // entries without a record are skipped
    EXPECT_EQ(party_.GetAverageLevel(), 1);
}

TEST_F(Queries, RosterCounts) {
    EXPECT_EQ(party_.GetHighestJoinedId(), 0);
    EXPECT_EQ(party_.CountJoined(), 0);
    Join({3, 17, 48, 60});
    // A flag of 2 still counts as one character, and ids past the playable range are counted too:
    // 3, 17, 48, 60 and 99 make five.
    party_.joined[99] = 2;
    EXPECT_EQ(party_.GetHighestJoinedId(), 48); // only playable characters
    EXPECT_EQ(party_.CountJoined(), 5);
}

TEST_F(Queries, FormationSlots) {
    for (int i = 0; i < 12; ++i)
        party_.formation[i] = i + 1;
    // Looking for 0 means looking for a free slot, and a full formation has none.
    EXPECT_EQ(party_.FindFormationSlot(0), -1);
    EXPECT_EQ(party_.FindFormationSlot(6), 5);
    party_.formation[5] = 0;
    party_.formation[9] = 0;
    // Of the two free slots, 5 and 9, the lower one is returned.
    EXPECT_EQ(party_.FindFormationSlot(0), 5);
    EXPECT_EQ(party_.FindFormationSlot(40), -1);

    Form({0, 7, 2});
    EXPECT_EQ(party_.GetFirstFrontMember(), 7);
    Form({0, 0, 0, 0, 9});
    EXPECT_EQ(party_.GetFirstFrontMember(), 0); // reserve members do not count

    Form({1, 0, 2, 3});
    w_.Record(1).tp = 5;
    w_.Record(2).tp = 3;
    w_.Record(3).tp = 0;
    // A member is exhausted at 0 tp; a single point is enough to clear it. The empty slot between
    // the members is not taken for an exhausted one.
    EXPECT_EQ(party_.FindExhaustedMember(), 3);
    w_.Record(3).tp = 1;
    EXPECT_EQ(party_.FindExhaustedMember(), -1);
}

TEST_F(Queries, FormationSkillsAndEffectsSkipEmptySlotsAndNonPositiveTotals) {
    Form({0, 4, 5, 0, 6});
    // Stored in the fourth place, so the search has to go on past empty skill entries.
    w_.Record(5).learnedSkills[3] = 2401;
    w_.Record(0).learnedSkills[0] = 2402; // the preview copy is never a member
    EXPECT_EQ(party_.FormationHasSkill(2401), 1);
    EXPECT_EQ(party_.FormationHasSkill(2402), 0);

    w_.Record(4).specialEffects[30] = 12;
    w_.Record(5).specialEffects[30] = -40;
    w_.Record(6).specialEffects[30] = 7;
    w_.Record(0).specialEffects[30] = 99;
    // 12 + 7 = 19. The -40 of member 5 is left out instead of being subtracted.
    EXPECT_EQ(party_.SumFormationEffect(30, 0), 19);
    // With mode 1 the largest single value counts, not the sum.
    EXPECT_EQ(party_.SumFormationEffect(30, 1), 12);
    EXPECT_EQ(party_.SumFormationEffect(31, 1), 0);

    EXPECT_EQ(party_.GetSpecialEffect(4, 30), 12);
    // Record 0 does hold 99 for this effect, so the 0 shows that the id is refused and not that
    // nothing is stored.
    for (int id : {0, 49, -1})
        EXPECT_EQ(party_.GetSpecialEffect(id, 30), 0) << id;
    for (int type : {-1, 201})
        EXPECT_EQ(party_.GetSpecialEffect(4, type), 0) << type;
}

TEST_F(Queries, LowestBoostNeedsAJoinedCharacter) {
    CCharacter& r = w_.Record(9);
    const int boosts[6] = {4, 6, 2, 9, 3, 5};
    std::copy(std::begin(boosts), std::end(boosts), r.boosts);
    // The record already has its boosts, but until the character joins the answer is 0 and not the
    // smallest of them, 2.
    EXPECT_EQ(party_.GetLowestBoost(9), 0);
    Join({9});
    EXPECT_EQ(party_.GetLowestBoost(9), 2);
    EXPECT_EQ(party_.GetLowestBoost(100), 0);
    EXPECT_EQ(party_.GetLowestBoost(-1), 0);
}

TEST_F(Queries, RecruitCostIsPaidWhenEveryItemIsHeld) {
    CCharacter& r = w_.Record(11);
    std::fill(std::begin(r.recruitCost), std::end(r.recruitCost), 0);
    // A cost without entries asks for nothing and so counts as payable.
    EXPECT_EQ(party_.CanPayRecruitCost(11), 1);

    r.recruitCost[1] = 50103; // three of item 501
    // An entry is the item id times 100 plus the number of pieces, so this is one of item 802. The
    // zero entries around it are passed over.
    r.recruitCost[4] = 80201;
    itemCount[501] = 2;
    itemCount[802] = 1;
    EXPECT_EQ(party_.CanPayRecruitCost(11), 0);
    itemCount[501] = 3;
    EXPECT_EQ(party_.CanPayRecruitCost(11), 1);

    // Everything else is still held, so this entry alone turns the answer to 0.
    r.recruitCost[2] = 999999; // an item id past the tables is never held
    EXPECT_EQ(party_.CanPayRecruitCost(11), 0);
    EXPECT_EQ(party_.CanPayRecruitCost(100), 0);
}

TEST_F(Queries, KindsKilledCountEachRange) {
    // Each kind counts once however often it was killed: the counts of 3 add one apiece, and the
    // total of 11 is no multiple of 3. The ids sit at and beside the ends of the ranges.
    for (int id : {0, 100, 101, 4999, 5000, 5001, 5999, 6001, 6999, 7000, 9949, 9950, 9999})
        party_.killCounts[id] = 3;
    party_.killCounts[102] = -2;
    EXPECT_EQ(party_.CountKindsKilled(), 11);
    EXPECT_EQ(party_.CountKindsKilledNormal(), 2);
    EXPECT_EQ(party_.CountKindsKilled5000(), 2);
    EXPECT_EQ(party_.CountKindsKilled6000(), 2);
}

TEST_F(Queries, AutoUsableProvisions) {
    for (int id = 690; id <= 810; ++id) {
        // Both ranges include their ends, and the loop runs past them on either side to catch a
        // limit that is off by one.
        const int expected = (id >= 703 && id <= 708) || (id >= 727 && id <= 800) ? 1 : 0;
        EXPECT_EQ(CParty::IsAutoUsableProvision(id), expected) << id;
    }
}

TEST_F(Queries, CharacterColourOnlyForPlayableRecords) {
    CCharacter& r = w_.Record(12);
    const int colour[4] = {10, 20, 30, 200};
    std::copy(std::begin(colour), std::end(colour), r.color);
    AttributeColor out{1, 2, 3, 4};
    EXPECT_EQ(party_.GetCharacterColor(out, 12), 0);
    EXPECT_EQ((std::vector<int>{out.red, out.green, out.blue, out.hue}), (std::vector<int>{10, 20, 30, 200}));
    for (int id : {0, 49}) {
        AttributeColor untouched{1, 2, 3, 4};
        EXPECT_EQ(party_.GetCharacterColor(untouched, id), -1);
        // 1 + 2 + 3 + 4 = 10, so a refused id leaves the caller's colour as it was.
        EXPECT_EQ(untouched.red + untouched.green + untouched.blue + untouched.hue, 10);
    }
}

TEST_F(Queries, PortraitOffsets) {
    const struct {
        int id, offset;
    } cases[] = {{3, 140},   {4, -102}, {5, -140}, {6, 80},   {7, -172}, {8, 96},   {10, -18}, {11, 72},  {12, 32},
                 {13, -114}, {14, 60},  {16, -88}, {17, 100}, {18, -88}, {19, -36}, {21, 88},  {27, -60}, {32, 108},
                 {33, -64},  {37, 110}, {43, 64},  {45, -27}, {46, -28}, {47, -90}, {48, 128}};
    // One place more than the highest playable id, as ids start at 1 and index the array directly.
    int listed[CHARACTER_COUNT + 1] = {};
    for (const auto& c : cases) {
        EXPECT_EQ(CParty::GetPortraitOffsetX(c.id), c.offset) << c.id;
        listed[c.id] = 1;
    }
    // Every id not in the table, playable or not, stands unshifted.
    for (int id = -1; id <= CHARACTER_COUNT; ++id)
        if (id < 0 || !listed[id]) EXPECT_EQ(CParty::GetPortraitOffsetX(id), 0) << id;
    EXPECT_EQ(CParty::GetPortraitOffsetX(150), 0);
}

} // namespace
