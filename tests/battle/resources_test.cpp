// HP, MP and TP changes: the heal cap granted by the actor, the heal-reducing buffs, the linked pair's share, the
// actor's passive on healing, and the clamped MP and TP changes with the link that breaks when TP runs out.
#include "tests/battle/RulesFixture.h"

namespace {

class ResourceRules : public rulestest::RulesTest {};

// ChangeHp returns the amount to report, which is worked out apart from the HP change itself.
// Adding 500 to 900 of 1000 HP raises it by 100 yet returns 500, and with a cut of 300 a heal of
// 200 still adds the full 200 while returning 0. The cap is a percentage of max HP: 120 % of 7 is
// 8.4, truncated to 8.
TEST_F(ResourceRules, HealCapReportAndHeal) {
    struct Case {
        const char* what;
        int64_t hp, maxHp;
        bool overheal; // the actor holds buff 399
        std::vector<int> actorSkills;
        int64_t cut, percent; // buffs 85 and 86 of the healed unit
        int64_t amount, hpAfter, reported;
    };
    const Case cases[] = {
        {"plain heal stops at max HP", 900, 1000, false, {}, 0, 0, 500, 1000, 500},
        {"buff 399 alone: 120 %", 900, 1000, true, {}, 0, 0, 500, 1200, 500},
        {"buff 399 with 3816: 130 %", 900, 1000, true, {3816}, 0, 0, 500, 1300, 500},
        {"buff 399 with 3817: 140 %", 900, 1000, true, {3816, 3817}, 0, 0, 500, 1400, 500},
        {"3817's cap ends at 140 %", 900, 1000, true, {3817}, 0, 0, 600, 1400, 600},
        {"skills without buff 399 do nothing", 900, 1000, false, {3817}, 0, 0, 500, 1000, 500},
        {"above the cap already: kept", 1300, 1000, false, {}, 0, 0, 50, 1300, 50},
        {"negative amount: no change, still reported", 500, 1000, false, {}, 0, 0, -200, 500, -200},
        {"buff 85 cuts the report to 0", 500, 1000, false, {}, 300, 0, 200, 700, 0},
        {"buff 86 cuts the report by percent", 500, 1000, false, {}, 0, 40, 250, 750, 150},
        {"both: the cut first, then the percent", 100, 1000, false, {}, 50, 50, 100, 200, 25},
        {"percent above 100 reports 0", 100, 1000, false, {}, 0, 150, 100, 200, 0},
        {"cap truncates", 1, 7, true, {}, 0, 0, 100, 8, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // Character 2 is the actor in every row, so skills taught by an earlier row have to go
        // first, or they would raise this row's cap.
        Unlearn(2);
        for (int skill : c.actorSkills)
            party->characters[2]->AddLearnedSkill(skill);
        Member(0, 1, c.hp, c.maxHp);
        Member(1, 2);
        battle->actorSlot = 1;
        if (c.overheal) SetBuff(1, 399, 1);
        // The order of the two buffs shows in the row that has both: (100 - 50) at 50 % gives 25,
        // while taking the percent first would give 50 - 50 = 0.
        SetBuff(0, 85, c.cut);
        SetBuff(0, 86, c.percent);
        EXPECT_EQ(battle->ChangeHp(0, c.amount), c.reported);
        EXPECT_EQ(battle->units[0]->hp, c.hpAfter);
    }
    // A slot that was given no unit and a negative index both return 0.
    EXPECT_EQ(battle->ChangeHp(9, 100), 0);
    EXPECT_EQ(battle->ChangeHp(-1, 100), 0);
}

TEST_F(ResourceRules, HealReducingBuffsAnnounceThemselves) {
    NameThings({}, {85, 86});
    Member(0, 1, 100);
    SetBuff(0, 85, 10);
    SetBuff(0, 86, 10);
    battle->ChangeHp(0, 50);
    // The popups are compared in order: buff 85 announces itself before buff 86, the same order in
    // which the two reduce the report.
    EXPECT_EQ(Popups(), (std::vector<std::u16string>{u"B85L99", u"B86L99"}));
    for (const PopupText& popup : system->popupTexts)
        if (popup.timer >= 1)
            EXPECT_EQ((std::vector<int>{popup.red, popup.green, popup.blue}), (std::vector<int>{170, 150, 200}));
}

TEST_F(ResourceRules, LinkedPartnerTakesHalfOfEveryHeal) {
    Learn(5, {4231});
    Member(0, 5);
    Member(1, 2, 500);
    Member(2, 43, 100);
    SetBuff(1, 434, 1);
    // Half of 301 truncates to 150, which takes the partner from 500 to 650. The healed unit still
    // gets and reports the whole 301.
    EXPECT_EQ(battle->ChangeHp(2, 301), 301);
    EXPECT_EQ(battle->units[2]->hp, 401);
    EXPECT_EQ(battle->units[1]->hp, 650);
    // From the holder's side, with the partner's own cap.
    battle->units[2]->hp = 900;
    // 650 + 400 stops at 1000 for the holder, and the share takes the partner from 900 to its own
    // limit of 1000, so each of the two is capped by itself.
    battle->ChangeHp(1, 400);
    EXPECT_EQ(battle->units[1]->hp, 1000);
    EXPECT_EQ(battle->units[2]->hp, 1000);
    // Others share nothing.
    battle->units[0]->hp = 10;
    battle->ChangeHp(0, 100);
    EXPECT_EQ(battle->units[1]->hp, 1000);
    EXPECT_EQ(battle->units[0]->hp, 110);
}

TEST_F(ResourceRules, ActorPassiveOnHealing) {
    // 3812 alone (chance 0): only a heal that ends at full HP or above counts.
    Learn(2, {3812});
    Member(0, 1, 100);
    Member(1, 2);
    battle->actorSlot = 1;
    battle->ChangeHp(0, 100);
    EXPECT_EQ(Buff(1, 398).value, 0);
    // 200 + 900 passes the maximum of 1000, so this heal ends at full HP and adds the buff, where
    // the first one ended at 200 and did not.
    battle->ChangeHp(0, 900);
    EXPECT_EQ(Buff(1, 398).value, 1);
    // 99 % is not full.
    SetBuff(1, 398, 0);
    battle->units[0]->hp = 100;
    battle->ChangeHp(0, 890);
    EXPECT_EQ(Buff(1, 398).value, 0);

    // With 3815 a partial heal adds it on 30 %.
    Learn(2, {3813, 3815});
    // The chances do not add up: with 3813 and 3815 both learned the limit is 30, not 10 + 30.
    // Both flags must be set in the end, since seeds that all fell on one side would prove half of
    // the rule.
    bool gained = false, missed = false;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        battle->units[0]->hp = 100;
        SetBuff(1, 398, 0);
        // Peek foretells the draw of 0..99 that ChangeHp makes next for this seed, so nothing that
        // draws may come between the two calls.
        const int roll = Peek(seed, {99})[0];
        battle->ChangeHp(0, 10);
        EXPECT_EQ(Buff(1, 398).value, roll < 30 ? 1 : 0) << seed;
        (roll < 30 ? gained : missed) = true;
    }
    EXPECT_TRUE(gained && missed);

    // Each upgrade's chance at its edge: the draw below it adds the buff, the draw equal to it does not.
    const struct { int skill, chance; } edges[] = {{3813, 10}, {3814, 20}, {3815, 30}};
    for (const auto& e : edges)
        for (int draw : {e.chance - 1, e.chance}) {
            SCOPED_TRACE(testing::Message() << e.skill << " draw " << draw);
            // 3815 is still learned from the loop above and would lift the limit of the weaker
            // skills to 30.
            Unlearn(2);
            Learn(2, {3812, e.skill});
            battle->units[0]->hp = 100;
            SetBuff(1, 398, 0);
            SeedWhere({99}, [&](const std::vector<int>& d) { return d[0] == draw; });
            battle->ChangeHp(0, 10);
            EXPECT_EQ(Buff(1, 398).value, draw < e.chance ? 1 : 0);
        }
}

TEST_F(ResourceRules, MpAndTpStayWithinZeroAndTheirMaximum) {
    struct Case {
        bool tp;
        int64_t start, amount, after;
    };
    const Case cases[] = {{false, 30, -50, 0}, {false, 30, 999, 100}, {false, 30, 20, 50},
                          {true, 8, 5, 10},    {true, 3, -4, 0},      {true, 3, INT64_MAX, 10}};
    Member(0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tp << " " << c.start << " " << c.amount);
        int64_t& field = c.tp ? battle->units[0]->tp : battle->units[0]->mp;
        field = c.start;
        // The return value is the amount asked for, not the clamped change: 30 MP with -50 ends at
        // 0 and returns -50. The row with INT64_MAX also demands that the clamp holds although 3 +
        // INT64_MAX does not fit in int64.
        EXPECT_EQ(c.tp ? battle->ChangeTp(0, c.amount) : battle->ChangeMp(0, c.amount), c.amount);
        EXPECT_EQ(field, c.after);
    }
    EXPECT_EQ(battle->ChangeMp(3, 10), 0);
    EXPECT_EQ(battle->ChangeTp(17, 10), 0);
}

TEST_F(ResourceRules, CharacterRunningOutOfTpBreaksTheLink) {
    Member(1, 2);
    Member(2, 43);
    auto link = [&](int64_t tp) {
        // The buff gets 3 turns besides its value, so that the first check can tell a full removal
        // from a mere reset of the value.
        SetBuff(1, 434, 1, 3);
        battle->units[2]->tp = tp;
    };
    link(1);
    battle->ChangeTp(2, -1);
    EXPECT_EQ(Buff(1, 434).value + Buff(1, 434).turns, 0);
    link(0);
    // TP is at 0 already and cannot fall further, yet a loss still breaks the link: the end state
    // and the sign of the amount count, not an actual decrease.
    battle->ChangeTp(2, -1);
    EXPECT_EQ(Buff(1, 434).value, 0);
    // A gain, or TP left, keeps it.
    link(0);
    battle->ChangeTp(2, 1);
    // An amount of 0 with 1 TP left is no loss that ends at 0, so the buff stays.
    battle->ChangeTp(2, 0);
    EXPECT_EQ(Buff(1, 434).value, 1);
    link(5);
    battle->ChangeTp(2, -1);
    EXPECT_EQ(Buff(1, 434).value, 1);
    // Other characters never break it.
    link(1);
    battle->ChangeTp(1, -5);
    EXPECT_EQ(Buff(1, 434).value, 1);
}

} // namespace
