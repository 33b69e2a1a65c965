// The party write-back after a won or escaped battle: MP and TP back to the records, the TP upkeep by how hurt a
// member is, the provisions and skills that change it, and the members knocked out and removed.
#include "tests/battle/TurnsFixture.h"

namespace {

// The table tests run all their cases on one fixture, so each loop first undoes what the case
// before it left in the battle, the dungeon or the skills.
class WriteBackTest : public turnstest::TurnsTest {
protected:
    // Provision effects are flags indexed from item 700, so item 730 sets entry 30.
    void Provision(int itemId) { dungeon->provisionEffects[itemId - 700] = 1; }
    CCharacter& Record(int id) { return *party->characters[id]; }
};

// A front member pays 1 at full HP or above, 2 from 75 %, 3 from 50 %, 4 from 25 % and 5 below
// that. Knocked out or absent costs 10, while a living reserve pays nothing however hurt.
TEST_F(WriteBackTest, UpkeepCostByHowHurtTheMemberIs) {
    struct Case {
        const char* what;
        int slot;
        int64_t hp; // of 1000; -1: the slot is empty
        bool skill2522;
        std::vector<int> provisions;
        int expected;
    };
    // Skill 2522 halves the cost, rounding down but never below 1: 5 gives 2, 10 gives 5, and a
    // resting reserve's 0 becomes 1. It applies after the provision, so 730 lowers 10 to 4 and the
    // skill then makes it 2.
    const Case cases[] = {
        {"full HP", 0, 1000, false, {}, 1},
        {"above full", 0, 1400, false, {}, 1},
        {"99 %", 1, 999, false, {}, 2},
        {"75 %", 2, 750, false, {}, 2},
        {"74 %", 3, 749, false, {}, 3},
        {"50 %", 0, 500, false, {}, 3},
        {"49 %", 0, 499, false, {}, 4},
        {"25 %", 0, 250, false, {}, 4},
        {"24 %", 0, 249, false, {}, 5},
        {"1 HP", 0, 1, false, {}, 5},
        {"knocked out", 0, 0, false, {}, 10},
        {"absent", 2, -1, false, {}, 10},
        {"resting reserve", 5, 1000, false, {}, 0},
        {"hurt reserve", 11, 10, false, {}, 0},
        {"knocked-out reserve", 5, 0, false, {}, 10},
        {"knocked out, provision 730", 0, 0, false, {730}, 4},
        {"knocked out, provision 729", 0, 0, false, {729}, 5},
        {"knocked out, provision 727", 0, 0, false, {727}, 6},
        {"knocked out, provision 728", 0, 0, false, {728}, 7},
        {"730 before 729", 0, 0, false, {729, 730}, 4},
        {"727 before 728", 1, -1, false, {728, 727}, 6},
        {"provisions spare the living", 0, 1000, false, {730}, 1},
        {"24 % with skill 2522", 0, 249, true, {}, 2},
        {"reserve with skill 2522", 5, 1000, true, {}, 1},
        {"full HP with skill 2522", 0, 1000, true, {}, 1},
        {"knocked out with skill 2522", 0, 0, true, {}, 5},
        {"provision 730 and skill 2522", 0, 0, true, {730}, 2},
        {"not a party slot", 12, 1000, false, {}, 10},
        {"no slot at all", -1, -1, false, {}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // Without this reset the flag of 730 would still be set in the next case, where 729 alone
        // has to give 5 and not 4.
        std::fill(std::begin(dungeon->provisionEffects), std::end(dungeon->provisionEffects), 0);
        for (int id : c.provisions)
            Provision(id);
        Unlearn(1);
        if (c.skill2522) Learn(1, {2522});
        // A negative HP places no unit, which also keeps slot -1 from being filled. Slot 12 does
        // get a unit at full HP and still costs 10, because it lies outside the party's slots.
        if (c.hp >= 0) Front(c.slot, 1)->hp = c.hp;
        EXPECT_EQ(battle->GetUpkeepCost(c.slot), c.expected);
    }
}

// The point comes off when the draw is below the effect's value: with 30, a draw of 29 succeeds
// and 30 fails. The reserve's draw of 0 would succeed too, but its cost is already 0 and must not
// turn negative.
TEST_F(WriteBackTest, SpecialEffect69MayTakeOnePointOff) {
    struct Case {
        int slot;
        int draw;
        int expected;
    };
    // A full-HP front member (1) and a resting reserve member (0), special effect 69 at 30.
    for (const Case& c : {Case{0, 29, 0}, Case{0, 30, 1}, Case{5, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " draw " << c.draw);
        Clear();
        Front(c.slot, 1);
        Record(1).specialEffects[69] = 30;
        // Seeding comes last before the call, since a draw in between would shift the sequence.
        SeedWhere({99}, [&](const std::vector<int>& d) { return d[0] == c.draw; });
        EXPECT_EQ(battle->GetUpkeepCost(c.slot), c.expected);
    }
}

TEST_F(WriteBackTest, RecordsTakeMpAndTpLessTheUpkeep) {
    struct Case {
        const char* what;
        int mode;
        bool skill2931;
        int64_t tpFull, tpHurt, tpRemoved, tpReserve;
    };
    // Upkeep is 1 for the full member, 5 for the hurt one, 10 for the removed one and 0 for the
    // reserve. Escaping triples it: 8 - 3 = 5, 8 - 15 stops at 0, 70 - 30 = 40. Skill 2931 doubles
    // that again, but only on an escape: 8 - 6 = 2 and 70 - 60 = 10.
    const Case cases[] = {
        {"victory", 0, false, 7, 3, 60, 4},
        {"escape triples", 1, false, 5, 0, 40, 4},
        {"escape with skill 2931", 1, true, 2, 0, 10, 4},
        {"skill 2931 alone changes nothing", 0, true, 7, 3, 60, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // The records start with values unlike the units', so the checks can tell a value copied
        // from a unit from one left in the record.
        for (int id : {1, 2, 3, 5}) {
            Unlearn(id);
            Record(id).mp = 44;
            Record(id).tp = 70;
        }
        // Character 5 stands in the reserve, yet the skill changes what the front members pay.
        if (c.skill2931) Learn(5, {2931});
        // Character 3 keeps a place in the formation without having a unit, so the upkeep is taken
        // from the 70 TP in the record and the MP there stays 44.
        const int formation[12] = {1, 2, 3, 0, 5};
        std::copy(std::begin(formation), std::end(formation), party->formation);
        CUnit* full = Front(0, 1);
        full->mp = 33;
        full->tp = 8;
        CUnit* hurt = Front(1, 2);
        hurt->hp = 240; // pays 5
        hurt->tp = 8;
        // Character 3 was knocked out and removed: slot 2 is empty.
        CUnit* reserve = Front(4, 5);
        reserve->mp = 12;
        reserve->tp = 4;

        battle->WriteBackParty(c.mode);
        EXPECT_EQ(Record(1).tp, c.tpFull);
        EXPECT_EQ(Record(2).tp, c.tpHurt);
        EXPECT_EQ(Record(3).tp, c.tpRemoved);
        EXPECT_EQ(Record(5).tp, c.tpReserve);
        EXPECT_EQ(Record(1).mp, 33);
        EXPECT_EQ(Record(3).mp, 44);
        EXPECT_EQ(Record(5).mp, 12);
        // HP is not written back.
        EXPECT_NE(Record(2).hp, 240);
    }
}

// The two enemies 9996 give 4 MP together, 2 each, to a front and a reserve member alike. The
// enemy in slot 13 must not count, or 10 would end at 16.
TEST_F(WriteBackTest, Skill3512RegainsMpForEachEnemy9996) {
    party->formation[0] = 1;
    party->formation[5] = 6;
    Learn(1, {3512});
    Learn(6, {3512});
    Front(0, 1)->mp = 10;
    Front(5, 6)->mp = 98; // capped at its max MP 100
    Foe(12, 100, 9996);
    Foe(14, 100, 9996);
    Foe(13);
    battle->WriteBackParty(0);
    EXPECT_EQ(Record(1).mp, 14);
    EXPECT_EQ(Record(6).mp, 100);
}

TEST_F(WriteBackTest, TpSkillsMayGiveOnePointBack) {
    struct Case {
        const char* what;
        bool skill2990;
        int frontDraw, reserveDraw;
        int64_t frontTp, reserveTp;
    };
    // The front member pays 1 of 8; the chances are 12 (20 with skill 2990) and 6.
    const Case cases[] = {
        {"both succeed", false, 11, 5, 8, 9},
        {"both fail", false, 12, 6, 7, 8},
        {"skill 2990 raises the front chance", true, 19, 6, 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        Unlearn(1);
        Unlearn(5);
        Learn(1, {2989});
        Learn(5, {2991});
        if (c.skill2990) Learn(5, {2990});
        party->formation[0] = 1;
        party->formation[4] = 5;
        Front(0, 1)->tp = 8;
        Front(4, 5)->tp = 8;
        // The front member's draw comes first and the reserve's second, so the predicate depends
        // on the write-back drawing in that order.
        SeedWhere({99, 99}, [&](const std::vector<int>& d) { return d[0] == c.frontDraw && d[1] == c.reserveDraw; });
        battle->WriteBackParty(0);
        EXPECT_EQ(Record(1).tp, c.frontTp);
        EXPECT_EQ(Record(5).tp, c.reserveTp);
    }
}

} // namespace
