// The party's head start at the beginning of a battle: gauge bonus, provision buffs, battle-start skills of every
// member (silent in the reserve) and the front row's immediate turns and summons.
#include "tests/battle/RulesFixture.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The spell id expected in every queued summon action.
constexpr int kSummon = 509;

class BattleStartTest : public rulestest::RulesTest {
protected:
    // The base class goes first, since party and battle are used right after it. The rest brings
    // the battle to a plain state in which only the skills, units and effects a test adds can have
    // an influence.
    void SetUp() override {
        RulesTest::SetUp();
        // Skills the characters already have would add buffs, popups and random draws of their
        // own.
        for (auto& record : party->characters)
            std::fill(std::begin(record->learnedSkills), std::end(record->learnedSkills), 0);
        // Popups are compared by text, such as S2287L99, so each skill whose popup text is checked
        // has to be in this list.
        NameThings({2286, 2287, 2288, 2434, 2452, 2453, 2766, 2767, 2768, 3119, 3124, 3322,
                    3469, 3531, 3533, 3551, 3914, 4024, 4029, 4073, 4152, 4156, 4465, 4466},
                   {});
        Clear();
        // Id 0 counts as a random encounter; a battle with another id, such as 7 in the provision
        // test, is an event battle.
        battle->battleId = 0;
        std::fill(std::begin(battle->gauges), std::end(battle->gauges), GAUGE_START);
    }
    // Fresh slots, popups and queue.
    void Restart() {
        // Learned skills and gauges are not touched here. Tests that run several cases call
        // Unlearn or refill the gauges themselves, and some rely on the skills staying.
        Clear();
        // A popup with timer 0 no longer counts as shown, so Popups() reports only what comes
        // after this.
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
        std::fill(std::begin(battle->actionQueue), std::end(battle->actionQueue), BattleAction{});
    }
    // Fills the enemy slots from the first one on. There are five, so a count of 3 leaves two free
    // for summons.
    void Enemies(int count) {
        for (int i = 0; i < count; ++i)
            Enemy(SLOT_ENEMY_FIRST + i);
    }
    // Returns copies of the used entries in queue order; an entry with spellId 0 is free.
    std::vector<BattleAction> Queue() const {
        std::vector<BattleAction> queued;
        for (const BattleAction& a : battle->actionQueue)
            if (a.spellId != 0) queued.push_back(a);
        return queued;
    }
};

TEST_F(BattleStartTest, GaugeHeadStartFromAnyMembersSkill) {
    // Member takes the slot first and the character second. Slots 0 to 3 are the front row, so
    // character 3 in slot 5 is in the reserve.
    Member(0, 1);
    Member(2, 2);
    Member(5, 3);
    Learn(3, {2166}); // held in the reserve only
    battle->ApplyBattleStartEffects();
    // One holder anywhere in the party is enough for every unit in front, while the holder's own
    // gauge in the reserve stays at GAUGE_START.
    EXPECT_EQ(battle->gauges[0], 5800);
    EXPECT_EQ(battle->gauges[1], GAUGE_START); // empty
    EXPECT_EQ(battle->gauges[2], 5800);
    EXPECT_EQ(battle->gauges[5], GAUGE_START);

    // The counter-check: without the skill nothing changes. The gauges are refilled first because
    // they still hold 5800 from the first call.
    Unlearn(3);
    std::fill(std::begin(battle->gauges), std::end(battle->gauges), GAUGE_START);
    battle->ApplyBattleStartEffects();
    EXPECT_EQ(battle->gauges[0], GAUGE_START);
}

TEST_F(BattleStartTest, ProvisionBuffsInRandomEncountersOnly) {
    struct Case {
        const char* what;
        std::vector<int> effects;
        int battleId;
        // Pairs of buff id and value. Buffs 50 to 54 that are not listed must be 0, so an empty
        // list means that none is given.
        std::vector<std::pair<int, int64_t>> expected;
    };
    const Case cases[] = {
        {"effect 3", {3}, 0, {{50, 6}, {52, 6}}},
        {"effects 31 and 34", {31, 34}, 0, {{50, 10}, {51, 24}}},
        {"effects 37 and 40", {37, 40}, 0, {{53, 16}, {54, 24}}},
        {"an event battle", {3, 31, 40}, 7, {}},
        {"other provisions", {1, 30, 41}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // One unit in front and one in the reserve, as the provision buffs go to both.
        Member(0, 1);
        Member(7, 2);
        // Effects of the previous case would otherwise still be active and give their buffs again.
        std::fill(std::begin(dungeon->provisionEffects), std::end(dungeon->provisionEffects), 0);
        for (int e : c.effects)
            dungeon->provisionEffects[e] = 2;
        battle->battleId = c.battleId;
        battle->ApplyBattleStartEffects();
        for (int slot : {0, 7})
            for (int b = 50; b <= 54; ++b) {
                // Looks the buff up in the case: for effect 3, buffs 50 and 52 expect 6, while 51,
                // 53 and 54 find no pair and expect 0.
                int64_t expected = 0;
                for (const auto& [id, value] : c.expected)
                    if (id == b) expected = value;
                EXPECT_EQ(Buff(slot, b).value, expected) << slot << " " << b;
            }
        // The effects only count down elsewhere.
        for (int e : c.effects)
            EXPECT_EQ(dungeon->provisionEffects[e], 2);
    }
    // Each case clears the effects only at its start, so those of the last one are removed here.
    std::fill(std::begin(dungeon->provisionEffects), std::end(dungeon->provisionEffects), 0);
}

TEST_F(BattleStartTest, BattleStartSkillsWithTheirPopups) {
    struct Case {
        const char* what;
        std::vector<int> skills;
        // Only the buffs listed are checked. To state that a buff is absent it has to be listed
        // with 0, as 42 is for skill 4024.
        std::vector<std::pair<int, int64_t>> buffs;
        std::u16string popup; // empty: none
    };
    // Where skills compete, the higher one decides whatever the order of learning: 2287 comes
    // after 2286, but 2288 before it. Other skills only strengthen the first: 3120 lifts the 40 of
    // 3119 to 66, and the popup still names 3119. Some popups have a space before the level and
    // some do not, and the comparison is exact.
    const Case cases[] = {
        {"3469", {3469}, {{374, 1}}, u"S3469L99"},
        {"2287 decides over 2286", {2286, 2287}, {{300, 3}}, u"S2287L99"},
        {"2288", {2288, 2286}, {{300, 4}}, u"S2288L99"},
        {"2766", {2766}, {{333, 1}}, u"S2766L99"},
        {"2767 decides over 2766", {2766, 2767}, {{333, 2}}, u"S2767L99"},
        {"2768", {2768, 2767}, {{333, 3}}, u"S2768L99"},
        {"3119", {3119}, {{357, 40}}, u"S3119L99"},
        {"3119 with 3120", {3119, 3120}, {{357, 66}}, u"S3119L99"},
        {"3124", {3124}, {{358, 30}}, u"S3124L99"},
        {"3124 with 3125", {3124, 3125}, {{358, 48}}, u"S3124L99"},
        {"3251 with 3259", {3251, 3259}, {{365, 1}, {366, 2}, {367, 1}}, u""},
        {"3251 with 3255 and 3263", {3251, 3255, 3263}, {{365, 2}, {366, 1}, {367, 2}}, u""},
        {"3914", {3914}, {{403, 1}}, u"S3914 L99"},
        {"3914 with 3915", {3914, 3915}, {{403, 2}}, u"S3914 L99"},
        {"4024", {4024}, {{41, 36}, {43, 36}, {42, 0}}, u"S4024 L99"},
        {"4029 with 4030", {4029, 4030}, {{413, 2}}, u"S4029 L99"},
        {"4073 with 4074", {4073, 4074}, {{418, 2}}, u"S4073 L99"},
        {"4073 with 4075", {4073, 4075}, {{418, 3}}, u"S4073 L99"},
        {"4152", {4152}, {{425, 1}}, u"S4152 L99"},
        {"4156", {4156}, {{426, 1}}, u"S4156 L99"},
        {"4465", {4465}, {{458, 1}}, u"S4465 L99"},
        {"4466", {4466}, {{459, 1}}, u"S4466 L99"},
    };
    // Slot 1 is in front and slot 6 in the reserve. Both must get the same buffs, but the popup
    // appears only for the front slot.
    for (const Case& c : cases)
        for (const int slot : {1, 6}) {
            SCOPED_TRACE(std::string(c.what) + (slot == 1 ? " in front" : " in the reserve"));
            Restart();
            Member(slot, 5);
            // Restart keeps learned skills, so without this the skills of all earlier cases would
            // pile up on character 5.
            Unlearn(5);
            for (int skill : c.skills)
                Learn(5, {skill});
            battle->ApplyBattleStartEffects();
            for (const auto& [id, value] : c.buffs)
                EXPECT_EQ(Buff(slot, id).value, value) << id;
            const std::vector<std::u16string> expected =
                slot == 1 && !c.popup.empty() ? std::vector<std::u16string>{c.popup} : std::vector<std::u16string>{};
            EXPECT_EQ(Popups(), expected);
        }
}

TEST_F(BattleStartTest, Skill2452PicksOneStanceThenRollsForTheOtherFour) {
    // In the reserve no popup draws come between the rolls: draw 1 picks the stance (4 becomes 317), then one
    // 20 % roll for each other stance in the order 310, 311, 312, 313, 317.
    Member(4, 5);
    Learn(5, {2452, 2453});
    // The list gives the highest value of each draw, and the condition picks a seed whose draws
    // fit. Nothing may draw between this call and ApplyBattleStartEffects, or the draws would
    // shift. Here rolls 1 and 4 succeed; as 317 is already chosen they belong to 310 and 313.
    SeedWhere({4, 99, 99, 99, 99}, [](const std::vector<int>& d) {
        return d[0] == 4 && d[1] < 20 && d[2] >= 20 && d[3] >= 20 && d[4] < 20;
    });
    battle->ApplyBattleStartEffects();
    // Stance draw 4 leads to buff 317 and not to 310 + 4, so 314 is listed with 0.
    const std::pair<int, int64_t> expected[] = {{310, 1}, {311, 0}, {312, 0}, {313, 1}, {314, 0}, {317, 1}};
    for (const auto& [id, value] : expected)
        EXPECT_EQ(Buff(4, id).value, value) << id;

    // In front: the popup of 2452 (four draws of its own) follows the first buff; that of 2453 shows once when any
    // roll succeeded.
    for (const int successes : {0, 2}) {
        SCOPED_TRACE(successes);
        Restart();
        // Character 5 still has 2452 and 2453 from the first part.
        Member(0, 5);
        // Draw 0 is the stance, 1 to 4 belong to the popup of 2452, and 5 to 8 are the rolls for
        // 311, 312, 313 and 317; the count therefore starts at the sixth draw.
        SeedWhere({4, 80, 160, 50, 100, 99, 99, 99, 99}, [&](const std::vector<int>& d) {
            return d[0] == 0 && std::count_if(d.begin() + 5, d.end(), [](int r) { return r < 20; }) == successes;
        });
        battle->ApplyBattleStartEffects();
        EXPECT_EQ(Buff(0, 310).value, 1);
        std::vector<std::u16string> expected{u"S2452L99"};
        // Two successes still give a single popup, which a case with one success could not show.
        if (successes > 0) expected.push_back(u"S2453L99");
        EXPECT_EQ(Popups(), expected);
    }
}

TEST_F(BattleStartTest, Skill3551ChoosesItsStance) {
    struct Case {
        const char* what;
        std::vector<int> skills;
        int draw;     // the stance draw 0..1
        int expected; // buff given
    };
    // The last two cases use the draw that would give the other stance: draw 0 stands for 378, yet
    // 3576 leads to 380, and draw 1 stands for 380, yet 3574 leads to 378.
    const Case cases[] = {
        {"draw 0", {3551, 3575}, 0, 378},
        {"draw 1", {3551, 3575}, 1, 380},
        {"3576 takes 380", {3551, 3577, 3576}, 0, 380},
        {"3574 wins over 3576", {3551, 3577, 3576, 3574}, 1, 378},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        Member(4, 5);
        Unlearn(5);
        for (int skill : c.skills)
            Learn(5, {skill});
        // The first of the two draws may have any value; the second one, 0 or 1, chooses the
        // stance.
        SeedWhere({99, 1}, [&](const std::vector<int>& d) { return d[1] == c.draw; });
        battle->ApplyBattleStartEffects();
        EXPECT_EQ(Buff(4, c.expected).value, 1);
        // The two stances exclude each other, so the one not chosen must stay at 0.
        EXPECT_EQ(Buff(4, c.expected == 378 ? 380 : 378).value, 0);
    }
}

TEST_F(BattleStartTest, SummonsOfTheWholeParty) {
    // Skills 3531 and 3534 (with 3532: always) and 3533 for a second summon at 50 %.
    struct Case {
        const char* what;
        int enemies;
        bool sure;              // skill 3532
        std::vector<int> draws; // stand-ins for the 0..99 draws: the seed must match them against 50 and 70
        size_t queued;
    };
    // With 4 enemies one slot is free, and a first summon uses it up although it is only queued
    // yet. In the second case 80 fails the first roll and leaves the slot to the second, which
    // succeeds with 10. The 60 in the fourth case lies between 50 and 70 and must fail, as the
    // second summon has a 50 % chance.
    const Case cases[] = {
        {"4 enemies: the second is refused after the first", 4, true, {0}, 1},
        {"4 enemies: the second comes without the first", 4, false, {80, 10}, 1},
        {"3 enemies: both", 3, true, {0, 10}, 2},
        {"3 enemies: the second roll fails", 3, true, {0, 60}, 1},
        {"5 enemies: none", 5, true, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Enemies(c.enemies);
        Member(2, 5);
        Unlearn(5);
        Learn(5, {3531, 3534, 3533});
        if (c.sure) Learn(5, {3532});
        auto matches = [&](const std::vector<int>& d) {
            for (size_t i = 0; i < d.size(); ++i)
                if ((d[i] < 50) != (c.draws[i] < 50) || (d[i] < 70) != (c.draws[i] < 70)) return false;
            return true;
        };
        // The number of draws depends on the case. With five enemies nothing is rolled, so no seed
        // is needed.
        if (c.draws.size() == 1) SeedWhere({99}, matches);
        if (c.draws.size() == 2) SeedWhere({99, 99}, matches);
        battle->ApplyBattleStartEffects();
        const std::vector<BattleAction> queued = Queue();
        ASSERT_EQ(queued.size(), c.queued);
        for (const BattleAction& a : queued) {
            EXPECT_EQ(a.spellId, kSummon);
            // Actor and target are both the slot of the summoner; the action does not name the
            // enemy slot to be filled.
            EXPECT_EQ(a.actorSlot, 2);
            EXPECT_EQ(a.targetSlot, 2);
            EXPECT_EQ(a.param, 1);
        }
        // The member stands in front, yet there is no popup: with 3534 the summons follow the
        // silent rule for the whole party. FrontRowStartSkills has the same skills without 3534,
        // and there each summon shows one.
        EXPECT_TRUE(Popups().empty()) << "3.8 shows nothing";
    }
}

TEST_F(BattleStartTest, FrontRowStartSkills) {
    // 2437: both front units act at once.
    Member(0, 1);
    Member(3, 2);
    // With 2437 the immediate turn of 2434 is certain, so no seed is set.
    Learn(1, {2434, 2437});
    Learn(2, {2434, 2437});
    battle->ApplyBattleStartEffects();
    EXPECT_EQ(battle->gauges[0], GAUGE_ACT);
    EXPECT_EQ(battle->gauges[3], GAUGE_ACT);
    // Each unit shows its own popup, so the same text appears twice.
    EXPECT_EQ(Popups(), (std::vector<std::u16string>{u"S2434L99", u"S2434L99"}));

    // 3322 with 3323: a summon while an enemy slot is free.
    for (const int enemies : {4, 5}) {
        // Takes characters 1 and 2 off the field. They keep their skills, but only members placed
        // in a slot have an effect.
        Restart();
        Enemies(enemies);
        Member(1, 3);
        Learn(3, {3322, 3323});
        battle->ApplyBattleStartEffects();
        // Four enemies leave one slot for one summon with its popup; with five there is neither.
        EXPECT_EQ(Queue().size(), enemies < 5 ? 1u : 0u);
        EXPECT_EQ(Popups().size(), enemies < 5 ? 1u : 0u);
        Unlearn(3);
    }

    // 3531 without 3534: the front rule, with a popup for each summon; 3 enemies leave room for both.
    Restart();
    Enemies(3);
    Member(1, 4);
    Learn(4, {3531, 3532, 3533});
    // Draw 0 is the roll of the first summon and may be anything because 3532 makes it certain.
    // Its popup takes draws 1 to 4, so the roll for the second summon is draw 5 and has to be
    // below 50.
    SeedWhere({99, 80, 160, 50, 100, 99}, [](const std::vector<int>& d) { return d[5] < 50; });
    battle->ApplyBattleStartEffects();
    EXPECT_EQ(Queue().size(), 2u);
    EXPECT_EQ(Popups(), (std::vector<std::u16string>{u"S3531L99", u"S3533L99"}));
}

TEST_F(BattleStartTest, Skill2434OnItsChance) {
    for (const bool hit : {true, false}) {
        SCOPED_TRACE(hit);
        Clear();
        // Clear does not restore the gauges, and the first pass leaves GAUGE_ACT in slot 2, which
        // would make the failing roll look like a success.
        std::fill(std::begin(battle->gauges), std::end(battle->gauges), GAUGE_START);
        Member(2, 1);
        Learn(1, {2434, 2435}); // 50 %
        // The limit is exclusive: 49 gives the immediate turn and 50 does not.
        SeedWhere({99}, [&](const std::vector<int>& d) { return (d[0] < 50) == hit; });
        battle->ApplyBattleStartEffects();
        EXPECT_EQ(battle->gauges[2], hit ? GAUGE_ACT : GAUGE_START);
        Unlearn(1);
    }
}

} // namespace
