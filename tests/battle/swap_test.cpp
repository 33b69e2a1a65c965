// The formation swap in battle (refusals, gauge rules, the swap's reactions, the three sub-modes) and the formation
// passives that every change of the formation rebuilds.
#include "tests/battle/RulesFixture.h"

#include "items/CItemData.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

class SwapTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        for (auto& record : party->characters)
            std::fill(std::begin(record->learnedSkills), std::end(record->learnedSkills), 0);
        std::fill(std::begin(party->formation), std::end(party->formation), 0);
        Clear();
    }

    // Character c in slot s for each pair, in the battle and in the formation, every gauge at 5000; slot 0 acts.
    void Place(std::initializer_list<std::pair<int, int>> members) {
        Clear();
        std::fill(std::begin(party->formation), std::end(party->formation), 0);
        for (const auto& [slot, character] : members) {
            CUnit* unit = Member(slot, character);
            unit->mp = 50;
            unit->tp = 5;
            party->formation[slot] = character;
        }
        std::fill(std::begin(battle->gauges), std::end(battle->gauges), GAUGE_START);
        battle->actorSlot = 0;
        battle->actorUnitId = battle->units[0] ? battle->units[0]->unitId : 0;
    }
    int IdAt(int slot) const { return battle->units[slot] ? battle->units[slot]->unitId : 0; }
    void ClearPopups() {
        for (PopupText& popup : system->popupTexts)
            popup.timer = 0;
    }
};

// ---- Refusals

TEST_F(SwapTest, ChoicesThatAreRefused) {
    struct Case {
        const char* what;
        bool onlyFront; // slot 0 is the only front member
        int first, second;
        int expected;
    };
    const Case cases[] = {
        {"front with reserve", false, 0, 4, 0},
        {"two front slots", false, 0, 1, 0},
        {"empty front slot with a reserve member", false, 2, 4, 0},
        {"the same slot", false, 1, 1, 2},
        {"both empty", false, 2, 5, 3},
        {"two reserve slots", false, 4, 6, 4},
        {"two reserve slots, one empty", false, 5, 4, 4},
        {"a slot outside the party", false, 0, 12, -1},
        {"only front member to an empty reserve slot", true, 0, 5, 5},
        {"the same, chosen the other way", true, 5, 0, 5},
        {"only front member with a reserve member", true, 0, 4, 0},
        {"only front member to an empty front slot", true, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.onlyFront)
            Place({{0, 1}, {4, 5}});
        else
            Place({{0, 1}, {1, 2}, {4, 5}});
        EXPECT_EQ(battle->CheckSwapChoice(c.first, c.second), c.expected);
    }
}

// Character 24 comes back into the first empty party slot, which need not be the slot the formation keeps it in;
// swaps from there must still leave somebody in the formation's front row, or the next battle starts with nobody.
TEST_F(SwapTest, ReturnedCharacter24CannotLeaveTheFormationsFrontRowEmpty) {
    struct Swap {
        int first, second;
        int expected;
    };
    struct Case {
        const char* what;
        std::vector<Swap> swaps;
    };
    const Case cases[] = {
        {"its unit led out of the front after its formation place", {{2, 1, 0}, {0, 5, 0}, {1, 4, 0}, {1, 6, 5}}},
        {"its unit led into the reserve first", {{1, 5, 0}, {2, 4, 0}, {0, 5, 0}, {2, 6, 5}}},
        {"moves that keep somebody in the formation's front row still go",
         {{2, 1, 0}, {0, 5, 0}, {1, 4, 0}, {2, 6, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Character 1 in front, 5 in reserve, 24 fallen in slot 2 of the formation and returned into slot 1.
        Place({{0, 1}, {4, 5}});
        party->formation[2] = 24;
        battle->RevivalCountdown() = 1;
        battle->TickRevival();
        ASSERT_EQ(IdAt(1), 24);
        for (auto& action : battle->actionQueue)
            action = {};
        for (const Swap& swap : c.swaps) {
            const int refusal = battle->CheckSwapChoice(swap.first, swap.second);
            EXPECT_EQ(refusal, swap.expected) << swap.first << " with " << swap.second;
            if (refusal == 0) battle->CommitSwap(swap.first, swap.second);
        }
        EXPECT_TRUE(
            std::any_of(party->formation, party->formation + SLOT_RESERVE_FIRST, [](int id) { return id != 0; }));
        EXPECT_GE(battle->CountFrontUnits(), 1);
    }
}

// While the battle's units and the formation agree (a fallen member keeps its formation entry without a unit), the
// formation adds no refusal: every choice is answered as the units alone would answer it.
TEST_F(SwapTest, AgreeingFormationRefusesOnlyWhatTheUnitsRefuse) {
    enum Entry { kEmpty, kStanding, kFallen };
    constexpr int kSlots = 6; // front 0..3 and reserve 4, 5 in every combination; reserve 6 stays empty
    int patterns = 1;
    for (int i = 0; i < kSlots; ++i)
        patterns *= 3;
    for (int pattern = 0; pattern < patterns; ++pattern) {
        Clear();
        std::fill(std::begin(party->formation), std::end(party->formation), 0);
        int formation[12] = {};
        for (int slot = 0, rest = pattern; slot < kSlots; ++slot, rest /= 3) {
            if (rest % 3 == kEmpty) continue;
            formation[slot] = slot + 1;
            if (rest % 3 == kStanding) Member(slot, slot + 1);
        }
        battle->actorSlot = 0;
        for (int first = 0; first <= kSlots; ++first)
            for (int second = 0; second <= kSlots; ++second) {
                std::fill(std::begin(party->formation), std::end(party->formation), 0);
                const int unitsAlone = battle->CheckSwapChoice(first, second);
                std::copy(std::begin(formation), std::end(formation), std::begin(party->formation));
                EXPECT_EQ(battle->CheckSwapChoice(first, second), unitsAlone)
                    << "pattern " << pattern << ", " << first << " with " << second;
            }
    }
}

TEST_F(SwapTest, BoundUnitsStayUnlessASkillFreesThem) {
    struct Case {
        const char* what;
        int boundSkill, actorSkill;
        int expected;
    };
    const Case cases[] = {
        {"bound", 0, 0, 1},
        {"the bound unit has 3024", 3024, 0, 0},
        {"the actor has 3025", 0, 3025, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place({{0, 1}, {1, 2}, {4, 5}});
        Unlearn(1);
        Unlearn(5);
        if (c.boundSkill != 0) Learn(5, {c.boundSkill});
        if (c.actorSkill != 0) Learn(1, {c.actorSkill});
        Buff(4, 12).value = 1;
        EXPECT_EQ(battle->IsSwapSlotBound(4), c.expected);
        EXPECT_EQ(battle->CheckSwapChoice(0, 4), c.expected);
        // Only the second choice is refused here; the first is checked when it is picked.
        EXPECT_EQ(battle->CheckSwapChoice(4, 0), 0);
    }
}

// ---- Commit: gauges, units, formation

TEST_F(SwapTest, CommitGaugeRules) {
    struct Case {
        const char* what;
        int first, second;
        int gaugeFirst, gaugeSecond;
        std::vector<std::pair<int, int>> skills; // {character, skill}
        int afterFirst, afterSecond, afterActor; // gauges by slot after the swap
    };
    // Slot 0 character 1 (actor), 1 character 2, 2 character 3, 4 character 5.
    const Case cases[] = {
        {"reserve at 9500 moves in, front at 3000 moves out", 1, 4, 3000, 9500, {}, 8800, 8800, 8800},
        {"2906 of the unit moving in", 1, 4, 3000, 9500, {{5, 2906}}, 9300, 8800, 8800},
        {"2907 of the unit moving in", 1, 4, 3000, 9500, {{5, 2907}}, 9999, 8800, 8800},
        {"2906 of the unit moving out", 1, 4, 3000, 9500, {{2, 2906}}, 8800, 9300, 8800},
        {"two front slots keep their gauges", 1, 2, 3000, 4000, {}, 4000, 3000, 8800},
        {"the actor's skills", 1, 2, 3000, 4000, {{1, 2907}}, 4000, 3000, 9999},
        {"the actor swaps itself: its gauge moves with it", 0, 4, 6000, 9500, {{1, 2906}}, 8800, 9300, 8800},
        {"a reserve member into an empty front slot", 3, 4, 5000, 9500, {}, 8800, 5000, 8800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place({{0, 1}, {1, 2}, {2, 3}, {4, 5}});
        for (int character : {1, 2, 3, 5})
            Unlearn(character);
        for (const auto& [character, skill] : c.skills)
            Learn(character, {skill});
        battle->gauges[c.first] = c.gaugeFirst;
        battle->gauges[c.second] = c.gaugeSecond;
        const int idFirst = IdAt(c.first), idSecond = IdAt(c.second);
        battle->CommitSwap(c.first, c.second);
        EXPECT_EQ(IdAt(c.first), idSecond);
        EXPECT_EQ(IdAt(c.second), idFirst);
        EXPECT_EQ(party->formation[c.first], idSecond);
        EXPECT_EQ(party->formation[c.second], idFirst);
        EXPECT_EQ(battle->gauges[c.first], c.afterFirst);
        EXPECT_EQ(battle->gauges[c.second], c.afterSecond);
        if (c.first != 0 && c.second != 0) {
            EXPECT_EQ(battle->gauges[0], c.afterActor);
        }
    }
}

TEST_F(SwapTest, CommitRebuildsThePassives) {
    // Character 3 with skill 2729 gains buff 994 while character 5 rests in the reserve, and loses it in the reserve.
    Place({{0, 1}, {1, 3}, {4, 5}});
    Learn(3, {2729});
    battle->RebuildFormationPassives();
    EXPECT_EQ(Buff(1, 994).value, 20);
    battle->CommitSwap(1, 5);
    ASSERT_EQ(IdAt(5), 3);
    EXPECT_EQ(Buff(5, 994).value, 0);
}

// ---- Reactions of a swap

TEST_F(SwapTest, GaugeReactionsOfTheActor) {
    NameThings({2577, 2578}, {});
    world.itemData->text.Set(ITEM_TEXT_EFFECT_NAME + 94, u"E94");
    struct Case {
        const char* what;
        std::vector<int> skills;
        int effect94;
        int first, second;
        int actorGain, firstGain, secondGain;
        std::vector<std::u16string> popups;
    };
    const Case cases[] = {
        {"2577", {2577}, 0, 1, 4, 450, 0, 0, {u"S2577L99"}},
        {"2578 wins over 2577", {2577, 2578}, 0, 1, 4, 750, 0, 0, {u"S2578L99"}},
        {"special effect 94", {}, 3, 1, 4, 60, 60, 60, {u"E94L99"}},
        {"special effect 94, the actor swapping itself", {}, 3, 0, 4, 120, 120, 60, {u"E94L99"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place({{0, 1}, {1, 2}, {4, 5}});
        ClearPopups();
        Unlearn(1);
        for (int skill : c.skills)
            Learn(1, {skill});
        party->characters[1]->specialEffects[94] = c.effect94;
        battle->ApplySwapEffects(0, c.first, c.second);
        EXPECT_EQ(battle->gauges[0], GAUGE_START + c.actorGain);
        EXPECT_EQ(battle->gauges[c.first], GAUGE_START + c.firstGain);
        EXPECT_EQ(battle->gauges[c.second], GAUGE_START + c.secondGain);
        EXPECT_EQ(Popups(), c.popups);
    }
    party->characters[1]->specialEffects[94] = 0;
}

TEST_F(SwapTest, BuffsOfUnitsMovingIn) {
    struct Case {
        const char* what;
        int buffId;
        int64_t value;
        std::vector<int> skills; // of character 5 (reserve slot 4)
        int other;               // the slot swapped with slot 4
        int64_t expected;
    };
    const Case cases[] = {
        {"408 halved", 408, 7, {}, 1, 3},
        {"408 with 3966: 70 %", 408, 7, {3966}, 1, 4},
        {"408 kept when not moving in", 408, 7, {}, 5, 7},
        {"428 ends", 428, 2, {}, 1, 0},
        {"428 kept when not moving in", 428, 2, {}, 5, 2},
        {"445 ends without 4267", 445, 4, {}, 1, 0},
        {"445 loses 3 with 4267", 445, 4, {4267}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place({{0, 1}, {1, 2}, {4, 5}});
        Unlearn(5);
        for (int skill : c.skills)
            Learn(5, {skill});
        Buff(4, c.buffId).value = c.value;
        Buff(4, c.buffId).turns = 3;
        battle->ApplySwapEffects(0, c.other, 4);
        EXPECT_EQ(Buff(4, c.buffId).value, c.expected);
    }
    // Without 4267 buff 445 ends with its turns, whichever slot was chosen first.
    Place({{0, 1}, {1, 2}, {4, 5}});
    Unlearn(5);
    Buff(4, 445).value = 4;
    Buff(4, 445).turns = 3;
    battle->ApplySwapEffects(0, 4, 1);
    EXPECT_EQ(Buff(4, 445).turns, 0);
}

TEST_F(SwapTest, HpAndMpOfUnitsMovingInWithSkill4311) {
    struct Case {
        const char* what;
        std::vector<int> skills;
        int64_t hp, mp;
        int64_t hpAfter, mpAfter;
    };
    const Case cases[] = {
        {"16 % and 8 %", {4311}, 320, 24, 480, 32},
        {"above both thresholds", {4311}, 321, 25, 321, 25},
        {"4313: 32 % and 16 %", {4311, 4312, 4313}, 600, 40, 920, 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place({{0, 1}, {1, 2}, {4, 5}});
        Unlearn(5);
        for (int skill : c.skills)
            Learn(5, {skill});
        battle->units[4]->hp = c.hp;
        battle->units[4]->mp = c.mp;
        battle->ApplySwapEffects(0, 1, 4);
        EXPECT_EQ(battle->units[4]->hp, c.hpAfter);
        EXPECT_EQ(battle->units[4]->mp, c.mpAfter);
    }
}

TEST_F(SwapTest, RandomReactions) {
    FillPopups(); // no popup draws between the rolls

    // MP for the swapped: first, second, then the actor, one draw each.
    Place({{0, 1}, {1, 2}, {4, 5}});
    Learn(1, {2574});
    SeedWhere({99, 99, 99}, [](const std::vector<int>& d) { return d[0] < 50 && d[1] >= 50 && d[2] < 50; });
    battle->ApplySwapEffects(0, 1, 4);
    EXPECT_EQ(battle->units[1]->mp, 52);
    EXPECT_EQ(battle->units[4]->mp, 50);
    EXPECT_EQ(battle->units[0]->mp, 52);

    // Skill 3153: buff 362 always, for a chosen front slot only.
    Place({{0, 1}, {1, 2}, {4, 5}});
    Unlearn(1);
    Learn(2, {3151, 3153});
    Learn(5, {3151, 3153});
    battle->ApplySwapEffects(0, 1, 4);
    EXPECT_GE(Buff(1, 362).value, 1);
    EXPECT_EQ(Buff(4, 362).value, 0);
    Unlearn(2);
    Unlearn(5);

    // Skill 4031 of the unit moving out: buff 413 becomes 2 on a draw below 33.
    for (const bool hit : {true, false}) {
        Place({{0, 1}, {1, 2}, {4, 5}});
        Learn(2, {4031});
        SeedWhere({99}, [&](const std::vector<int>& d) { return (d[0] < 33) == hit; });
        battle->ApplySwapEffects(0, 1, 4);
        EXPECT_EQ(Buff(1, 413).value, hit ? 2 : 0);
        Unlearn(2);
    }

    // Skill 4238 of the unit moving in: MP at 30 % or less gains 12 % of max MP, then a draw below 15 costs 1 TP.
    for (const bool hit : {true, false}) {
        Place({{0, 1}, {1, 2}, {4, 5}});
        Learn(5, {4238});
        battle->units[4]->mp = 30;
        battle->units[4]->tp = 3;
        SeedWhere({99}, [&](const std::vector<int>& d) { return (d[0] < 15) == hit; });
        battle->ApplySwapEffects(0, 1, 4);
        EXPECT_EQ(battle->units[4]->mp, 42);
        EXPECT_EQ(battle->units[4]->tp, hit ? 2 : 3);
        Unlearn(5);
    }
}

// Every chance of the swap's reactions holds for a draw one below it and fails for a draw of it.
TEST_F(SwapTest, ReactionChancesEndAtTheirBounds) {
    FillPopups(); // no popup draws between the rolls
    enum Kind { kMpOfTheSwapped, kBuff362, kBuff413, kTpOf4238, kBuff445 };
    const struct {
        const char* what;
        Kind kind;
        int character; // who learns the skills
        std::vector<int> skills;
        int chance;
        int64_t onHit, onMiss;
    } cases[] = {
        {"MP for the swapped", kMpOfTheSwapped, 1, {2574}, 50, 52, 50},
        {"MP for the swapped with skill 2575", kMpOfTheSwapped, 1, {2574, 2575}, 80, 52, 50},
        {"skill 3151", kBuff362, 2, {3151}, 50, 1, 0},
        {"skill 3151 with 3152", kBuff362, 2, {3151, 3152}, 75, 1, 0},
        {"skill 4031", kBuff413, 2, {4031}, 33, 2, 0},
        {"skill 4238", kTpOf4238, 5, {4238}, 15, 2, 3},
        {"skill 4238 with 4239", kTpOf4238, 5, {4238, 4239}, 20, 2, 3},
        {"skill 4238 with 4240", kTpOf4238, 5, {4238, 4240}, 25, 2, 3},
        {"skill 4268", kBuff445, 5, {4267, 4268}, 50, 3, 2},
    };
    for (const auto& c : cases) {
        for (const bool hit : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.what << (hit ? ", hit" : ", miss"));
            Place({{0, 1}, {1, 2}, {4, 5}});
            for (int character : {1, 2, 5})
                Unlearn(character);
            for (int skill : c.skills)
                party->characters[c.character]->AddLearnedSkill(skill);
            battle->units[4]->mp = 30;
            battle->units[4]->tp = 3;
            SetBuff(4, 445, 5);
            const int draw = hit ? c.chance - 1 : c.chance;
            SeedWhere({99}, [&](const std::vector<int>& d) { return d[0] == draw; });
            // The actor swaps itself for the MP rule (its roll comes first); the others swap slots 1 and 4.
            if (c.kind == kMpOfTheSwapped)
                battle->ApplySwapEffects(0, 0, 4);
            else
                battle->ApplySwapEffects(0, 1, 4);
            int64_t result = 0;
            switch (c.kind) {
            case kMpOfTheSwapped:
                result = battle->units[0]->mp;
                break;
            case kBuff362:
                result = Buff(1, 362).value >= 1 ? 1 : 0;
                break;
            case kBuff413:
                result = Buff(1, 413).value;
                break;
            case kTpOf4238:
                result = battle->units[4]->tp;
                break;
            case kBuff445:
                result = Buff(4, 445).value;
                break;
            }
            EXPECT_EQ(result, hit ? c.onHit : c.onMiss);
        }
    }
}

// The swap's reactions announce themselves only at front slots: the MP gain as line 96 and the number, the skills by
// name and line 99 with a blank between.
TEST_F(SwapTest, ReactionPopupsAtFrontSlotsOnly) {
    NameThings({3151, 4031}, {});
    const struct {
        const char* what;
        int character;
        std::vector<int> skills;
        int first;
        std::vector<std::u16string> popups;
    } cases[] = {
        {"MP for the swapped", 1, {2574}, 0, {u"L962"}},
        {"skill 3151", 2, {3151, 3153}, 1, {u"S3151 L99"}},
        {"skill 4031", 2, {4031}, 1, {u"S4031 L99"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Place({{0, 1}, {1, 2}, {4, 5}});
        for (int character : {1, 2, 5})
            Unlearn(character);
        for (int skill : c.skills)
            party->characters[c.character]->AddLearnedSkill(skill);
        ClearPopups();
        // Each roll succeeds: the first, and the one after the popup's four draws.
        SeedWhere({99, 80, 160, 50, 100, 99}, [](const std::vector<int>& d) { return d[0] < 33 && d[5] < 33; });
        battle->ApplySwapEffects(0, c.first, 4);
        EXPECT_EQ(Popups(), c.popups);
    }
}

// ---- The three sub-modes

TEST_F(SwapTest, SubModesFromFirstChoiceToTheWaitState) {
    constexpr int kOk = 0, kCancel = 1; // entries of CGameSystem::triggered
    Place({{0, 1}, {1, 2}, {4, 5}});
    battle->state = BATTLE_COMMAND;
    battle->commandMode = 30;
    auto press = [&](int button) {
        std::fill(std::begin(system->triggered), std::end(system->triggered), 0);
        if (button >= 0) system->triggered[button] = 1;
    };

    // A bound first choice is refused.
    Buff(0, 12).value = 1;
    press(kOk);
    battle->UpdateSwapFirst();
    EXPECT_EQ(battle->commandMode, 30);
    Buff(0, 12).value = 0;

    battle->UpdateSwapFirst();
    EXPECT_EQ(battle->commandMode, 31);
    EXPECT_EQ(battle->targetCursor, 0);
    // The same slot twice is refused; Cancel goes back to the first choice.
    battle->UpdateSwapSecond();
    EXPECT_EQ(battle->commandMode, 31);
    press(kCancel);
    battle->UpdateSwapSecond();
    EXPECT_EQ(battle->commandMode, 30);
    EXPECT_EQ(battle->targetCursor, 0);

    press(kOk);
    battle->listCursor = 1;
    battle->UpdateSwapFirst();
    battle->targetCursor = 4;
    battle->UpdateSwapSecond();
    ASSERT_EQ(battle->commandMode, 32);
    EXPECT_EQ(battle->swapFrames, 0);

    press(-1);
    battle->UpdateSwapCommit();
    EXPECT_EQ(IdAt(1), 5);
    EXPECT_EQ(party->formation[1], 5);
    EXPECT_EQ(battle->gauges[0], 8800);
    for (int frame = 2; frame < 25; ++frame)
        battle->UpdateSwapCommit();
    EXPECT_EQ(battle->state, BATTLE_COMMAND);
    EXPECT_EQ(IdAt(1), 5); // swapped once only
    system->frameCounter = 7;
    battle->UpdateSwapCommit();
    EXPECT_EQ(battle->state, BATTLE_WAIT);
    EXPECT_EQ(battle->commandMode, 0);
    EXPECT_EQ(system->frameCounter, 0);
    EXPECT_EQ(battle->swapFrames + battle->listCursor + battle->targetCursor + battle->listFrames, 0);

    // Cancel on the first choice returns to the command bar.
    battle->commandMode = 30;
    battle->listCursor = 2;
    press(kCancel);
    battle->UpdateSwapFirst();
    EXPECT_EQ(battle->commandMode, 0);
    EXPECT_EQ(battle->listCursor, 0);
    press(-1);
}

// ---- Formation passives

TEST_F(SwapTest, FormationPassivesOfTheFrontRow) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> members; // {slot, character}; slot 0 is the unit looked at
        std::vector<int> skills;                  // of the unit in slot 0
        std::vector<std::pair<int, int64_t>> expected;
    };
    const Case cases[] = {
        {"2175 and 2176 with 3 in front", {{0, 1}, {1, 3}}, {2175, 2176}, {{998, 1}}},
        {"2175 with 3 in front", {{0, 1}, {1, 3}}, {2175}, {{999, 1}}},
        {"2176 with 3 in the reserve", {{0, 1}, {4, 3}}, {2176}, {}},
        {"2236 with 2 in front", {{0, 1}, {2, 2}}, {2236}, {{996, 1}}},
        {"2335 with 13 in the reserve", {{0, 1}, {4, 13}}, {2335}, {{995, 10}}},
        {"2334 and 2335 with 13 in the reserve", {{0, 1}, {4, 13}}, {2334, 2335}, {{995, 20}}},
        {"2334 and 2335 with 13 in front", {{0, 1}, {1, 13}}, {2334, 2335}, {}},
        {"2729 and 2730 with 5 in the reserve", {{0, 1}, {6, 5}}, {2729, 2730}, {{994, 33}}},
        {"2580 with 41 in front", {{0, 1}, {3, 41}}, {2580}, {{993, 15}}},
        {"4137 and 4138 with 10 in front", {{0, 1}, {1, 10}}, {4137, 4138}, {{992, 24}}},
        {"3737 with 9 alone", {{0, 9}}, {3737}, {{991, 8}}},
        {"3739 with 9 alone", {{0, 9}}, {3737, 3739}, {{991, 16}}},
        {"3737 with 26 in the reserve too", {{0, 9}, {5, 26}}, {3737}, {}},
        {"3788 with 9, 26, 33 in front", {{0, 9}, {1, 26}, {2, 33}}, {3788}, {{990, 20}}},
        {"3789 with 9, 26, 33 in front", {{0, 9}, {1, 26}, {2, 33}}, {3788, 3789}, {{990, 32}}},
        {"3788 with 26 in the reserve", {{0, 9}, {4, 26}}, {3788}, {}},
        {"3788 from a unit outside the group", {{0, 1}, {1, 9}, {2, 26}}, {3788}, {{990, 10}}},
        {"2489 with 4 and 8 in front", {{0, 4}, {3, 8}}, {2489, 2490}, {{989, 9}}},
        {"4039 has no third level", {{0, 37}, {1, 39}}, {4039, 4040, 4041}, {{982, 16}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(std::initializer_list<std::pair<int, int>>{});
        for (const auto& [slot, character] : c.members) {
            Member(slot, character);
            Unlearn(character);
        }
        const int character = c.members.front().second;
        for (int skill : c.skills)
            Learn(character, {skill});
        battle->RebuildFormationPassives();
        for (int b = 982; b <= 999; ++b) {
            int64_t expected = 0;
            for (const auto& [id, value] : c.expected)
                if (id == b) expected = value;
            EXPECT_EQ(Buff(0, b).value, expected) << b;
            EXPECT_EQ(Buff(0, b).turns, expected != 0 ? 100 : 0) << b;
        }
    }
}

TEST_F(SwapTest, RebuildClearsEveryUnitsReservedBuffs) {
    // Character 9 alone among its kin would gain buff 991, but only in the front row.
    Place({{0, 1}, {4, 9}});
    Enemy(12);
    Learn(9, {3737});
    for (int slot : {0, 4, 12}) {
        Buff(slot, 899) = {5, 5, 0};
        for (int b = 900; b <= 999; ++b)
            Buff(slot, b) = {7, 3, 9};
    }
    battle->RebuildFormationPassives();
    for (int slot : {0, 4, 12}) {
        EXPECT_EQ(Buff(slot, 899).value, 5);
        for (int b = 900; b <= 999; ++b) {
            EXPECT_EQ(Buff(slot, b).value, 0) << slot << " " << b;
            EXPECT_EQ(Buff(slot, b).turns, 0) << slot << " " << b;
            EXPECT_EQ(Buff(slot, b).aux, 9) << slot << " " << b;
        }
    }
}

} // namespace
