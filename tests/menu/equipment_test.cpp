// The equipment screen and its filter, driven through CMenu::Update (every frame drawn, then its input): the filter's
// ranking, equipping and removing with whole item counts, SP slots opened by the weapon grade, installing SP items,
// the list's page wrap with the preview copy, and the filter panel's cursor, ticks, equip and Cancel.
#include "tests/party/PartyPanelFixture.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/ButtonFrames.h"

#include "menu/CMenu.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace equipment_test {

using namespace partypanel;

constexpr int kSounds[] = {SE_DECISION, SE_SELECT, SE_CANCEL, SE_ERROR, SE_FORGE};
constexpr int kSilent = -1;
constexpr int kMember = 1;

class EquipmentTest : public PartyPanelTest {
protected:
    void SetUp() override {
        PartyPanelTest::SetUp();
        plat::SetNoRaster(true);
        menu = world.menu.get();
        testsupport::WriteBytes("menu_se.wav", audiotest::MakeDcWav(48000, 1000));
        for (int id : kSounds)
            sys->seHandles[id] = plat::LoadSound("menu_se.wav", 1);
        for (auto& row : subEquipStats)
            std::fill(std::begin(row), std::end(row), 0);
        for (auto& row : subEquipFilter)
            std::fill(std::begin(row), std::end(row), 0);
        for (auto& row : spItemSlots)
            std::fill(std::begin(row), std::end(row), 0);
        std::fill(std::begin(spItemEffect), std::end(spItemEffect), 0);
        std::fill(std::begin(party->filterStatFlags), std::end(party->filterStatFlags), 0);
        std::fill(std::begin(party->filterKindFlags), std::end(party->filterKindFlags), 0);
        Member(kMember);
        party->formation[0] = kMember;
        member = party->Character(kMember);
        member->weaponGrade = 3;

        sys->scene = SCENE_TOWN;
        menu->Open(MENU_FROM_TOWN);
        menu->barPhase = MENU_BAR_OPEN;
        menu->screen = MENU_EQUIPMENT;
    }
    void TearDown() override {
        for (int id : kSounds)
            plat::DeleteSound(sys->seHandles[id]);
        PartyPanelTest::TearDown();
    }

    int Step(int button = 0) {
        return testsupport::StepWithButton(
            *sys, button, kSounds, [&] { menu->Update(); }, kSilent);
    }
    int Steps(std::initializer_list<int> buttons) {
        return testsupport::StepWithButtons(
            *sys, buttons, kSounds, [&] { menu->Update(); }, kSilent);
    }

    // The slot view of the member on row `row`, settled.
    void ToView(int row) {
        menu->equipState = 0;
        menu->slotCursor = 0;
        ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
        menu->equipRow = row;
        for (int f = 0; f < 20; ++f)
            Step();
        ASSERT_EQ(menu->equipState, 11);
    }

    // A seen sub-equipment item with bonuses by StatId.
    static void Item(int id, std::initializer_list<std::pair<int, int>> bonuses, int seen = 1) {
        for (auto [stat, value] : bonuses)
            subEquipStats[id][stat] = value;
        itemSeen[id] = seen;
    }

    std::vector<int> Results() const {
        std::vector<int> out;
        for (int id : party->filterResults)
            if (id) out.push_back(id);
        return out;
    }

    CMenu* menu = nullptr;
    CCharacter* member = nullptr;
};

TEST_F(EquipmentTest, FilterListsSeenItemsRaisingEveryTickedStatAndHavingEveryTickedKind) {
    struct Case {
        const char* name;
        std::vector<int> stats, kinds;
        std::vector<int> expected;
    };
    // 3: HP 5, ATK 5, MAG 100. 4: HP 20, ATK 1. 5: ATK 50, DEF -1, kind 2. 6: ATK 1, DEF 1. 7: HP 10, kind 2.
    // 8: ATK 99, never seen.
    Item(3, {{STAT_MAX_HP, 5}, {STAT_ATK, 5}, {STAT_MAG, 100}});
    Item(4, {{STAT_MAX_HP, 20}, {STAT_ATK, 1}});
    Item(5, {{STAT_ATK, 50}, {STAT_DEF, -1}});
    Item(6, {{STAT_ATK, 1}, {STAT_DEF, 1}});
    Item(7, {{STAT_MAX_HP, 10}});
    Item(8, {{STAT_ATK, 99}}, 0);
    subEquipFilter[5][2] = 1;
    subEquipFilter[7][2] = 1;
    const Case cases[] = {
        {"NothingTicked", {}, {}, {}},
        {"OnlyKindsTicked", {}, {2}, {}},
        {"NoSeenItemRaisesIt", {STAT_SPD}, {}, {}},
        {"RankedBySumOfTickedBonuses", {STAT_MAX_HP, STAT_ATK}, {}, {4, 3}},
        {"NegativeBonusExcludes", {STAT_ATK, STAT_DEF}, {}, {6}},
        {"UnseenNeverListed", {STAT_ATK}, {}, {5, 3, 4, 6}},
        {"KindRequired", {STAT_ATK}, {2}, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(std::begin(party->filterStatFlags), std::end(party->filterStatFlags), 0);
        std::fill(std::begin(party->filterKindFlags), std::end(party->filterKindFlags), 0);
        std::fill(std::begin(party->filterResults), std::end(party->filterResults), 77);
        for (int s : c.stats)
            party->filterStatFlags[s] = 1;
        for (int k : c.kinds)
            party->filterKindFlags[k] = 1;
        party->RunEquipFilter();
        EXPECT_EQ(Results(), c.expected);
        EXPECT_EQ(std::count(std::begin(party->filterResults), std::end(party->filterResults), 0),
                  20 - static_cast<long>(c.expected.size()));
    }
}

TEST_F(EquipmentTest, FilterKeepsTheTwentyBestScoresWithTiesInIdOrder) {
    // Scores: ids 1..10 ATK 1, 11..20 ATK 2, 21..25 ATK 3, 30 ATK 5; 26 scores 9 but was never seen.
    for (int id = 1; id <= 30; ++id)
        Item(id, {{STAT_ATK, id <= 10 ? 1 : id <= 20 ? 2 : id <= 25 ? 3 : 0}});
    Item(30, {{STAT_ATK, 5}});
    Item(26, {{STAT_ATK, 9}}, 0);
    party->filterStatFlags[STAT_ATK] = 1;
    std::vector<int> expected = {30, 21, 22, 23, 24, 25};
    for (int id = 11; id <= 20; ++id)
        expected.push_back(id);
    for (int id = 1; id <= 4; ++id)
        expected.push_back(id);

    party->RunEquipFilter();
    EXPECT_EQ(Results(), expected);
    // Held counts play no part.
    itemCount[30] = 3;
    party->RunEquipFilter();
    EXPECT_EQ(Results(), expected);
}

TEST_F(EquipmentTest, EquippingAndRemovingKeepsEveryItemEitherHeldOrInOneSlot) {
    struct Case {
        const char* name;
        int slotBefore, held5, held6, seen5, cell;
        int sound, slotAfter, held5After, held6After;
    };
    // Item 5 is cell 6 of page 0; cells 0 and 1 remove.
    const Case cases[] = {
        {"IntoEmptySlot", 0, 2, 0, 1, 6, SE_DECISION, 5, 1, 0},
        {"SameItemAgain", 5, 1, 0, 1, 6, SE_DECISION, 5, 1, 0},
        {"ReplacingGivesTheOldBack", 6, 1, 0, 1, 6, SE_DECISION, 5, 0, 1},
        {"ReplacingIntoAFullStockKeepsItFull", 6, 1, INT_MAX, 1, 6, SE_DECISION, 5, 0, INT_MAX},
        {"Remove", 6, 0, 0, 1, 1, SE_DECISION, 0, 0, 1},
        {"RemoveFromEmptyRefused", 0, 0, 0, 1, 0, SE_ERROR, 0, 0, 0},
        {"NotHeldRefused", 6, 0, 0, 1, 6, SE_ERROR, 6, 0, 0},
        {"UnseenRefused", 0, 1, 0, 0, 6, SE_ERROR, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemSeen[5] = c.seen5;
        itemSeen[6] = 1;
        itemCount[5] = c.held5;
        itemCount[6] = c.held6;
        member->subEquip[0] = c.slotBefore;
        ToView(1);
        menu->pickerPage = 0;
        menu->pickerCursor = c.cell;
        ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
        ASSERT_EQ(menu->equipState, 30);

        EXPECT_EQ(Step(BUTTON_OK), c.sound);
        EXPECT_EQ(member->subEquip[0], c.slotAfter);
        EXPECT_EQ(itemCount[5], c.held5After);
        EXPECT_EQ(itemCount[6], c.held6After);
        EXPECT_EQ(menu->equipState, c.sound == SE_ERROR ? 30 : 11);
    }
}

// After a change of equipment the member's MP and TP refill to the new maxima in the town; in the dungeon they are
// only lowered where they stand above them.
TEST_F(EquipmentTest, EquipmentChangeRefillsMpAndTpOnlyInTheTown) {
    struct Case {
        const char* name;
        int origin, slotBefore, cell;
        int64_t before;
        bool toMaximum;
    };
    // Item 5 raises max MP and TP by 50; cell 6 equips it, cell 0 removes it.
    const Case cases[] = {
        {"EquipInTown", MENU_FROM_TOWN, 0, 6, 1, true},
        {"EquipInDungeon", MENU_FROM_DUNGEON, 0, 6, 1, false},
        {"RemoveInTown", MENU_FROM_TOWN, 5, 0, 1, true},
        {"RemoveInDungeonLowersWhatStandsAbove", MENU_FROM_DUNGEON, 5, 0, 1000000, true},
    };
    Item(5, {{STAT_MAX_MP, 50}, {STAT_MAX_TP, 50}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemCount[5] = 1;
        member->subEquip[0] = c.slotBefore;
        menu->origin = c.origin;
        ToView(1);
        menu->pickerPage = 0;
        menu->pickerCursor = c.cell;
        ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
        member->mp = member->tp = c.before;

        ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
        // In the dungeon a refill would show: the new maxima stand above what the member had.
        if (!c.toMaximum) ASSERT_GT(member->stats[STAT_MAX_MP], c.before);
        EXPECT_EQ(member->mp, c.toMaximum ? member->stats[STAT_MAX_MP] : c.before);
        EXPECT_EQ(member->tp, c.toMaximum ? member->stats[STAT_MAX_TP] : c.before);
    }
}

TEST_F(EquipmentTest, SpSlotsOpenUpToTheWeaponGrade) {
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        ToView(0);
        ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
        ASSERT_EQ(menu->equipState, 20);
        menu->spSlotCursor = slot;
        EXPECT_EQ(Step(BUTTON_OK), slot < 3 ? SE_DECISION : SE_ERROR);
        EXPECT_EQ(menu->equipState, slot < 3 ? 21 : 20);
    }
    member->weaponGrade = 0;
    ToView(0);
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(menu->equipState, 11);
}

TEST_F(EquipmentTest, InstallingConsumesTheItemAndOverwritesTheSlot) {
    member->spSlots[1] = 5003;
    itemCount[1002] = 2;
    itemCount[1003] = 1;
    spItemEffect[2] = 7010;
    spItemSlots[2][1] = 1; // 1002 fits slot 1; 1003 fits none
    ToView(0);
    ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
    menu->spSlotCursor = 1;
    ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
    menu->spItemPage = 0;

    menu->spItemCursor = 2;
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(menu->effectTimer, 60);
    EXPECT_EQ(menu->equipState, 21);

    menu->spItemCursor = 1;
    ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
    ASSERT_EQ(menu->equipState, 22);
    EXPECT_EQ(sys->choiceCursor, 1);
    // "No" first, then "yes".
    EXPECT_EQ(Step(BUTTON_OK), SE_CANCEL);
    EXPECT_EQ(menu->equipState, 21);
    ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
    EXPECT_EQ(Step(BUTTON_OK), SE_FORGE);
    EXPECT_EQ(menu->equipState, 20);
    EXPECT_EQ(menu->effectTimer, 30);
    EXPECT_EQ(member->spSlots[1], 7010);
    EXPECT_EQ(itemCount[1002], 1);
    // The flash runs down in the slot choice.
    Step();
    EXPECT_EQ(menu->effectTimer, 29);
}

TEST_F(EquipmentTest, ListWrapsPagesAndRowsAndPreviewsTheSeenItem) {
    struct Case {
        const char* name;
        int page, cell, button;
        int pageAfter, cellAfter;
    };
    const Case cases[] = {
        {"LeftFromPage0LeftColumn", 0, 2, BUTTON_LEFT, 6, 3}, {"RightFromPage6RightColumn", 6, 3, BUTTON_RIGHT, 0, 2},
        {"RightWithinPage", 2, 4, BUTTON_RIGHT, 2, 5},        {"UpFromRemoveRow", 3, 1, BUTTON_UP, 3, 21},
        {"DownFromLastRow", 3, 20, BUTTON_DOWN, 3, 0},
    };
    member->subEquip[0] = 9;
    for (int id = 1; id <= 140; id += 2)
        itemSeen[id] = 1; // odd ids seen
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToView(1);
        menu->pickerPage = c.page;
        menu->pickerCursor = c.cell;
        ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
        EXPECT_EQ(Step(c.button), SE_SELECT);
        EXPECT_EQ(menu->pickerPage, c.pageAfter);
        EXPECT_EQ(menu->pickerCursor, c.cellAfter);
        // The remove row previews an empty slot, an unseen item leaves the member's own.
        const int item = c.cellAfter < 2 ? 0 : c.pageAfter * 20 + c.cellAfter - 1;
        const int previewed = item == 0 ? 0 : (item % 2 ? item : 9);
        EXPECT_EQ(party->Character(0)->subEquip[0], previewed) << item;
        ASSERT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
        EXPECT_EQ(menu->equipState, 11);
    }
}

TEST_F(EquipmentTest, FilterPanelCursorMoves) {
    struct Case {
        int from, button, to;
    };
    // The rows after the first twenty pin the kinds row's own tables against the narrower stat row above it.
    const Case cases[] = {
        {0, BUTTON_UP, 0},       {9, BUTTON_RIGHT, 0},     {10, BUTTON_LEFT, 17},   {19, BUTTON_LEFT, 26},
        {64, BUTTON_RIGHT, 50},  {8, BUTTON_DOWN, 17},     {13, BUTTON_DOWN, 22},   {21, BUTTON_DOWN, 53},
        {52, BUTTON_UP, 20},     {60, BUTTON_UP, 26},      {61, BUTTON_DOWN, 100},  {62, BUTTON_DOWN, 101},
        {100, BUTTON_UP, 50},    {101, BUTTON_UP, 62},     {105, BUTTON_UP, 103},   {118, BUTTON_DOWN, 100},
        {119, BUTTON_DOWN, 101}, {104, BUTTON_RIGHT, 105}, {105, BUTTON_LEFT, 104}, {26, BUTTON_UP, 17},
        {50, BUTTON_UP, 19},     {51, BUTTON_UP, 20},      {53, BUTTON_UP, 21},     {54, BUTTON_UP, 22},
        {55, BUTTON_UP, 23},     {56, BUTTON_UP, 23},      {57, BUTTON_UP, 24},     {58, BUTTON_UP, 24},
        {59, BUTTON_UP, 25},     {64, BUTTON_UP, 26},      {19, BUTTON_DOWN, 50},   {20, BUTTON_DOWN, 51},
        {22, BUTTON_DOWN, 54},   {23, BUTTON_DOWN, 56},    {24, BUTTON_DOWN, 57},   {25, BUTTON_DOWN, 59},
        {26, BUTTON_DOWN, 60},   {50, BUTTON_LEFT, 64},    {7, BUTTON_DOWN, 17},    {117, BUTTON_DOWN, 119},
    };
    ToView(1);
    ASSERT_EQ(Step(BUTTON_EXTRA1), SE_DECISION);
    ASSERT_EQ(party->filterPanelOpen, 1);
    ASSERT_EQ(menu->equipState, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " button " << c.button);
        party->filterCursor = c.from;
        EXPECT_EQ(Step(c.button), SE_SELECT);
        EXPECT_EQ(party->filterCursor, c.to);
    }
}

TEST_F(EquipmentTest, FilterPanelTicksEquipsAResultAndCancelReturnsToTheList) {
    Item(5, {{STAT_ATK, 4}});
    Item(6, {{STAT_ATK, 8}});
    itemCount[5] = 1; // 6 is seen but not held
    member->subEquip[0] = 9;
    ToView(1);
    ASSERT_EQ(Step(BUTTON_EXTRA1), SE_DECISION);
    EXPECT_TRUE(Results().empty());

    // Tick ATK: the results appear at once.
    party->filterCursor = STAT_ATK;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(party->filterStatFlags[STAT_ATK], 1);
    EXPECT_EQ(Results(), (std::vector<int>{6, 5}));
    EXPECT_TRUE(Drawn(u"P210")); // the kind row is drawn while the panel is open

    // A result under the cursor is previewed; one not held is refused.
    party->filterCursor = 100;
    EXPECT_EQ(Step(), kSilent);
    EXPECT_EQ(party->Character(0)->subEquip[0], 6);
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(member->subEquip[0], 9);

    // One Cancel closes the panel and leaves the list for the slot view in the same frame.
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(party->filterPanelOpen, 0);
    EXPECT_EQ(menu->equipState, 11);
    EXPECT_EQ(member->subEquip[0], 9);

    // Reopened from the slot view with the criteria kept: equip the held result.
    ASSERT_EQ(Step(BUTTON_EXTRA1), SE_DECISION);
    EXPECT_EQ(Results(), (std::vector<int>{6, 5}));
    party->filterCursor = 101;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(member->subEquip[0], 5);
    EXPECT_EQ(itemCount[5], 0);
    EXPECT_EQ(itemCount[9], 1);
    EXPECT_EQ(party->filterPanelOpen, 0);
    EXPECT_EQ(menu->equipState, 11);
}

TEST_F(EquipmentTest, ViewPassesOverEmptySlotsWhereOkAndExtraAreRefused) {
    ToView(1);
    EXPECT_EQ(Step(BUTTON_RIGHT), SE_SELECT);
    EXPECT_EQ(menu->slotCursor, 1);
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(Step(BUTTON_EXTRA1), SE_ERROR);
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    EXPECT_EQ(menu->equipRow, 2);
    EXPECT_EQ(menu->equipState, 11);
    EXPECT_EQ(Step(BUTTON_LEFT), SE_SELECT);
    EXPECT_EQ(Step(BUTTON_LEFT), SE_SELECT);
    EXPECT_EQ(menu->slotCursor, 11);
    // Out to the member grid, then to the bar with the cursors reset.
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(menu->equipState, 0);
    EXPECT_EQ(menu->equipRow, 0);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(menu->screen, MENU_BAR);
    EXPECT_EQ(menu->slotCursor, 0);
}

// Extra 1 is tested before Cancel only on the sub-equipment rows; on the weapon row it does nothing, so a Cancel
// pressed with it still leaves the slot view.
TEST_F(EquipmentTest, ViewButtonsOnOneFrameActInTheirOrder) {
    struct Case {
        const char* name;
        int row;
        std::initializer_list<int> buttons;
        int sound, state;
    };
    const Case cases[] = {
        {"ExtraAndCancelOnTheWeaponRow", 0, {BUTTON_EXTRA1, BUTTON_CANCEL}, SE_CANCEL, 0},
        {"ExtraAndCancelOnASubRow", 1, {BUTTON_EXTRA1, BUTTON_CANCEL}, SE_DECISION, 30},
        {"OkAndCancelOnASubRow", 2, {BUTTON_OK, BUTTON_CANCEL}, SE_DECISION, 30},
        {"OkAndExtraOnTheWeaponRow", 0, {BUTTON_OK, BUTTON_EXTRA1}, SE_DECISION, 20},
        {"DownAndCancel", 0, {BUTTON_DOWN, BUTTON_CANCEL}, SE_SELECT, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        party->filterPanelOpen = 0;
        ToView(c.row);
        EXPECT_EQ(Steps(c.buttons), c.sound);
        EXPECT_EQ(menu->equipState, c.state);
    }
}

TEST_F(EquipmentTest, SpSlotRowsShowLockedFilledAndEmptySlots) {
    sys->systemImages[IMG_RECT_ORNAMENT6] = MakeImage(16, 16);
    items->text.Set(2402 + 4, u"Pre");
    items->text.Set(2402 + 5, u"SP");
    items->text.Set(2402 + 6, u"Lab");
    items->text.Set(3403 + 5, u"Eff5");
    // Grade 3: slots 0..2 open, 3 and 4 locked; a code of 1000 or less reads as empty.
    const int codes[5] = {0, 5003, 500, 0, 0};
    std::copy(std::begin(codes), std::end(codes), std::begin(member->spSlots));
    const int grey = static_cast<int>(plat::GetColour(64, 64, 64));
    const int white = static_cast<int>(plat::GetColour(255, 255, 255));
    const int theme = static_cast<int>(plat::GetColour(0, 255, 200));
    const int quarterTheme = static_cast<int>(plat::GetColour(0, 63, 50));
    struct Case {
        const char* name;
        int language, cursor;
        const char16_t* hint; // under the cursor, or null
        const char16_t* locked[2];
    };
    const Case cases[] = {
        {"EmptyUnderCursor", LANG_ENGLISH, 0, u"M43", {u"SP4", u"SP5"}},
        {"FilledUnderCursor", LANG_ENGLISH, 1, u"M44", {u"SP4", u"SP5"}},
        {"LowCodeHasNoHint", LANG_JAPANESE, 2, nullptr, {u"Pre 4 SP", u"Pre 5 SP"}},
    };
    // A shake left over from the scene under the menu does not move the filled slot's mark.
    sys->shakeX = 5;
    sys->shakeY = -3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys->language = c.language;
        menu->equipState = 20;
        menu->spSlotCursor = c.cursor;
        menu->effectTimer = 0;
        menu->panelFrames[0] = 30;
        menu->cursorFrames[0] = 30;
        sys->frameCounter = 40;
        plat::ClearDrawLog();
        menu->DrawEquipment();

        // The other panels of the screen use some of the same texts: the row's text is the one at its y.
        auto expectText = [&](const std::u16string& text, int x, int y, int colour, int alpha) {
            SCOPED_TRACE(Narrow(text));
            std::vector<plat::DrawLogEntry> rows;
            for (const auto& e : TextsEqual(text))
                if (e.ints[1] == y) rows.push_back(e);
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(Head(rows[0], 3), std::vector<int>({x, y, colour}));
            EXPECT_EQ(rows[0].blendParam, alpha);
        };
        const int ty = 120 + 2;
        expectText(u"P64", 932, ty, grey, 255);
        expectText(u"Eff5 P40 3", 932, ty + 36, white, 255);
        expectText(u"P64", 932, ty + 72, grey, 255);
        for (int k = 0; k < 2; ++k)
            expectText(c.locked[k], 908, ty + 36 * (3 + k), grey, 85);
        for (int i = 0; i < 5; ++i) {
            const std::u16string label = u"Lab" + U(std::to_string(i + 1));
            const int y = 120 + 36 * i + 9;
            const bool locked = i >= 3;
            expectText(label, 1614 - Width(label, FONT_EDGE_20), y, locked ? quarterTheme : theme, locked ? 85 : 255);
        }
        const auto marks = Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT6));
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(Head(marks[0], 2), std::vector<int>({918, 120 + 36 + 17}));
        EXPECT_EQ(Drawn(u"M43"), c.hint && std::u16string(c.hint) == u"M43");
        EXPECT_EQ(Drawn(u"M44"), c.hint && std::u16string(c.hint) == u"M44");
        if (c.hint) {
            const std::u16string hint = c.hint;
            expectText(hint, 884 - Width(hint, FONT_EDGE_26), 120 + 36 * c.cursor + 2, white, 255);
        }
    }

    // The install flash is added once after each of the five rows.
    menu->effectTimer = 30;
    plat::ClearDrawLog();
    menu->DrawEquipment();
    int flashes = 0;
    for (const auto& e : Ops("DrawBox"))
        if (Head(e, 5) == std::vector<int>({0, 0, 1920, 1080, white}) && e.blendMode == plat::kBlendAdd) {
            EXPECT_EQ(e.blendParam, 30);
            ++flashes;
        }
    EXPECT_EQ(flashes, 5);
}

// Where the equipment view and the SP panel stand: the trapezoids sliding in and at rest, the row cursor closing on
// its row, the headings in both layouts, and the SP panel's veil, plate, title bar, title and settled slot cursor.
TEST_F(EquipmentTest, ViewAndSpPanelStandInPlace) {
    sys->systemImages[IMG_TRAPEZOID] = MakeImage(16, 16);
    items->text.Set(2402 + 3, u"SPTitle");
    const int theme = static_cast<int>(plat::GetColour(0, 255, 200));
    const int halfTheme = static_cast<int>(plat::GetColour(0, 127, 100));
    const int black = static_cast<int>(plat::GetColour(0, 0, 0));
    auto ease = [](int target, int duration, double exponent, int t) {
        return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, exponent, t);
    };
    auto glowAt = [&](int x, int y, int font) {
        const int offset = font == FONT_AA_26 ? sys->fontEdgeSizes[2] : sys->fontEdgeSizes[4];
        return std::vector<int>({x + offset, y + offset});
    };
    auto box = [&](std::vector<int> corners, int colour, int mode, int param) {
        corners.push_back(colour);
        for (const auto& e : Ops("DrawBox"))
            if (Head(e, 5) == corners && e.blendMode == mode && e.blendParam == param) return true;
        return false;
    };
    struct Case {
        const char* name;
        int state, f, row, cursorFrame, language;
    };
    const Case cases[] = {
        {"OpeningFirstFrame", 10, 1, 2, 0, LANG_JAPANESE},
        {"OpeningHalfway", 10, 6, 1, 3, LANG_JAPANESE},
        {"ViewEnglish", 11, 4, 3, 30, LANG_ENGLISH},
        {"SpPanel", 20, 12, 0, 30, LANG_JAPANESE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys->language = c.language;
        menu->equipState = c.state;
        menu->equipRow = c.row;
        menu->equipCursorFrame = c.cursorFrame;
        menu->spSlotCursor = 0;
        menu->effectTimer = 0;
        menu->panelFrames[0] = 30;
        menu->cursorFrames[0] = 30;
        sys->frameCounter = c.f;
        plat::ClearDrawLog();
        menu->DrawEquipment();

        const bool opening = c.state == 10;
        const auto trapezoids = Ops("DrawRotaGraph", Image(IMG_TRAPEZOID));
        ASSERT_EQ(trapezoids.size(), 4u);
        const int left = opening ? ease(1360, 12, 3.0, c.f) - 960 : 400;
        const int right = opening ? 2880 - ease(480, 12, 3.0, c.f) : 2400;
        const int add = opening ? std::min(85, 7 * c.f) : 85, mul = opening ? std::min(255, 20 * c.f) : 255;
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(Head(trapezoids[k], 2), std::vector<int>({k % 2 == 0 ? left : right, 540}));
            EXPECT_EQ(trapezoids[k].blendMode, k < 2 ? plat::kBlendAdd : plat::kBlendMul);
            EXPECT_EQ(trapezoids[k].blendParam, k < 2 ? add : mul);
        }

        const int x = 156 + 12 * c.row, y = 54 + 40 * c.row;
        const int wide = ease(1000, 10, 4.0, c.cursorFrame), tall = ease(10, 6, 4.0, c.cursorFrame);
        const std::vector<int> cursor =
            c.state >= 20 ? std::vector<int>({x - 4, y - 4, x + 736, y + 40})
                          : std::vector<int>({x - 1004 + wide, y - 14 + tall, x + 1736 - wide, y + 50 - tall});
        EXPECT_TRUE(box(cursor, theme, plat::kBlendAdd, 100));

        if (c.language == LANG_ENGLISH) {
            EXPECT_EQ(Head(FindText(u"M23"), 2), glowAt(12, 108, FONT_AA_54));
            EXPECT_EQ(Head(FindText(u"M25"), 2), glowAt(16, 690, FONT_AA_54));
            EXPECT_FALSE(Drawn(u"M24"));
        } else {
            EXPECT_EQ(Head(FindText(u"M23"), 2), glowAt(32, 96, FONT_AA_54));
            EXPECT_EQ(Head(FindText(u"M25"), 2), glowAt(32, 678, FONT_AA_54));
            const int sub1 = 32 + Width(u"M23", FONT_AA_54) / 2 - Width(u"M24", FONT_AA_26) / 2;
            const int sub2 = 32 + Width(u"M25", FONT_AA_54) / 2 - Width(u"M26", FONT_AA_26) / 2;
            EXPECT_EQ(Head(FindText(u"M24"), 2), glowAt(sub1, 150, FONT_AA_26));
            EXPECT_EQ(Head(FindText(u"M26"), 2), glowAt(sub2, 732, FONT_AA_26));
        }

        const bool sp = c.state == 20;
        EXPECT_EQ(box({0, 0, 1920, 1080}, black, plat::kBlendAlpha, std::min(15 * c.f, 150)), sp);
        EXPECT_EQ(box({892, 50, 892 + 736, 300}, halfTheme, plat::kBlendAlpha, std::min(17 * c.f, 170)), sp);
        EXPECT_EQ(box({900, 58, 900 + 720, 116}, theme, plat::kBlendAdd, 170), sp);
        EXPECT_EQ(box({896, 120 - 4, 1624, 120 + 36}, theme, plat::kBlendAdd, 200), sp);
        EXPECT_EQ(Drawn(u"SPTitle"), sp);
        if (sp) {
            EXPECT_EQ(Head(FindText(u"SPTitle"), 2), std::vector<int>({912, 62}));
        }
    }
    sys->language = LANG_ENGLISH;
}

// The criteria band of the filter panel: the stat entries in three rows 116 px apart from x 38 (stat 18 has none, so
// the third row opens with stat 19 and its line 30), the kinds packed by their widths in English and on a 79 px pitch
// in Japanese; an entry not chosen draws grey, its label 2 px right and down in the plain font; the cursor's box.
TEST_F(EquipmentTest, FilterPanelCriteriaStandInPlaceAndGreyUntilChosen) {
    struct Case {
        const char* what;
        int language;
        std::vector<int> stats, kinds;
        int cursor;
        std::vector<int> box; // the cursor's box in the theme colour
    };
    const Case cases[] = {
        {"nothing chosen", LANG_ENGLISH, {}, {}, 0, {32, 35, 132, 66}},
        {"stats and kinds chosen, the cursor on stat 19",
         LANG_ENGLISH,
         {0, 9, 17, 19, 26},
         {0, 14},
         19,
         {32, 89, 132, 120}},
        {"Japanese", LANG_JAPANESE, {3, 10, 20}, {1, 7}, 24, {32 + 5 * 116, 89, 132 + 5 * 116, 120}},
        {"the cursor on the last stat of row 2", LANG_ENGLISH, {}, {}, 17, {32 + 7 * 116, 62, 132 + 7 * 116, 93}},
        {"the cursor on a kind in English", LANG_ENGLISH, {}, {3}, 53, {}},
        {"the cursor on a kind in Japanese", LANG_JAPANESE, {}, {3}, 53, {38 + 3 * 79, 129, 38 + 3 * 79 + 69, 154}},
    };
    const int grey = static_cast<int>(plat::GetColour(100, 100, 100));
    const int white = static_cast<int>(plat::GetColour(255, 255, 255));
    const int theme = static_cast<int>(plat::GetColour(0, 255, 200));
    for (int ornament : {IMG_RECT_ORNAMENT5, IMG_RECT_ORNAMENT4})
        if (Image(ornament) <= 0) sys->systemImages[ornament] = MakeImage(16, 16);
    ToView(1);
    ASSERT_EQ(Step(BUTTON_EXTRA1), SE_DECISION);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sys->language = c.language;
        std::fill(std::begin(party->filterStatFlags), std::end(party->filterStatFlags), 0);
        std::fill(std::begin(party->filterKindFlags), std::end(party->filterKindFlags), 0);
        for (int stat : c.stats)
            party->filterStatFlags[stat] = 1;
        for (int kind : c.kinds)
            party->filterKindFlags[kind] = 1;
        party->filterCursor = c.cursor;
        plat::ClearDrawLog();
        menu->DrawEquipFilter();

        // What the band should hold, in drawing order: label (text, x, y, font, colour) and icon (image, x, y, scale,
        // brightness) of each entry.
        using Label = std::tuple<std::string, int, int, int, int>;
        using Icon = std::tuple<int, int, int, double, int>;
        std::vector<Label> labels;
        std::vector<Icon> icons;
        std::vector<int> box = c.box;
        const struct { int first, last, y, line; } rows[] = {{0, 9, 37, 10}, {10, 17, 64, 20}, {19, 26, 91, 30}};
        for (const auto& row : rows)
            for (int stat = row.first; stat <= row.last; ++stat) {
                const int x = 38 + 116 * (stat - row.first);
                const bool chosen = party->filterStatFlags[stat] != 0;
                icons.push_back({party->elemIcons[stat], x + 12, row.y + 12, 0.8, chosen ? 255 : 100});
                const std::string text = "P" + std::to_string(row.line + stat - row.first);
                labels.push_back(chosen ? Label{text, x + 24, row.y, Font(FONT_EDGE_26), white}
                                        : Label{text, x + 26, row.y + 2, Font(FONT_AA_26), grey});
            }
        int x = 38;
        for (int kind = 0; kind < 15; ++kind) {
            const std::string text = "P" + std::to_string(210 + kind);
            const int w = Width(U(text), FONT_EDGE_20);
            const bool chosen = party->filterKindFlags[kind] != 0;
            if (c.cursor == 50 + kind && c.language == LANG_ENGLISH) box = {x, 129, x + w + 28, 154};
            for (int ornament : {IMG_RECT_ORNAMENT5, IMG_RECT_ORNAMENT4})
                icons.push_back({Image(ornament), x + 12, 141, 0.04, chosen ? 255 : 100});
            labels.push_back(chosen ? Label{text, x + 18, 129, Font(FONT_EDGE_20), white}
                                    : Label{text, x + 20, 131, Font(FONT_AA_20), grey});
            x += c.language == LANG_ENGLISH ? w + 30 : 79;
        }

        std::vector<Label> gotLabels;
        for (const plat::DrawLogEntry& e : Texts())
            if (e.ints[1] > 30 && e.ints[1] < 160)
                gotLabels.push_back({Narrow(e.text), e.ints[0], e.ints[1], e.image, e.ints[2]});
        EXPECT_EQ(gotLabels, labels);
        std::vector<Icon> gotIcons;
        for (const plat::DrawLogEntry& e : Ops("DrawRotaGraph"))
            if (e.ints[1] < 160) {
                EXPECT_EQ(e.g, e.r);
                EXPECT_EQ(e.b, e.r);
                gotIcons.push_back({e.image, e.ints[0], e.ints[1], e.reals[0], e.r});
            }
        EXPECT_EQ(gotIcons, icons);
        std::vector<std::vector<int>> boxes;
        for (const plat::DrawLogEntry& e : Ops("DrawBox"))
            if (e.ints[1] < 160 && e.ints[4] == theme && e.ints[5] == 1) boxes.push_back(Head(e, 4));
        EXPECT_EQ(boxes, std::vector<std::vector<int>>{box});
    }
    sys->language = LANG_ENGLISH;
}

// Under the results: the darkened comparison band with its shadow line, and the information band at y 826 holding the
// result under the cursor, or nothing for an empty result place or a cursor on a criterion.
TEST_F(EquipmentTest, FilterPanelLowerBandAndTheResultsInformation) {
    struct Case {
        const char* what;
        int cursor;
        bool shown; // the item's header is drawn in the information band
    };
    const Case cases[] = {
        {"the cursor on a result", 100, true},
        {"the cursor on an empty result place", 101, false},
        {"the cursor on a criterion", STAT_ATK, false},
    };
    ToView(1);
    ASSERT_EQ(Step(BUTTON_EXTRA1), SE_DECISION);
    std::fill(std::begin(party->filterResults), std::end(party->filterResults), 0);
    party->filterResults[0] = 5;
    const int shadow = Image(IMG_BAND_SHADOW_GRADATION);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        party->filterCursor = c.cursor;
        plat::ClearDrawLog();
        menu->DrawEquipFilter();

        std::vector<plat::DrawLogEntry> band;
        for (const plat::DrawLogEntry& e : Ops("DrawBox"))
            if (Head(e, 4) == std::vector<int>({0, 614, 1920, 814})) band.push_back(e);
        ASSERT_EQ(band.size(), 1u);
        ExpectBlend(band[0], plat::kBlendAlpha, 100, 0, 0, 0);
        std::vector<plat::DrawLogEntry> line;
        for (const plat::DrawLogEntry& e : Ops("DrawExtendGraph", shadow))
            if (Head(e, 4) == std::vector<int>({0, 814, 1920, 822})) line.push_back(e);
        ASSERT_EQ(line.size(), 1u);
        ExpectBlend(line[0], plat::kBlendAlpha, 150, 0, 0, 0);

        // Every band, empty or not, lays its name gradation 12 px above its top; only an item has a header.
        const auto names = Ops("DrawExtendGraph", Image(IMG_GRADATION_W_RIGHT));
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(Head(names[0], 4), std::vector<int>({124, 826 - 12, 288, 826 + 9}));
        size_t header = 0;
        for (const plat::DrawLogEntry& e : Texts())
            if (Head(e, 2) == std::vector<int>({124, 826 - 11})) ++header;
        EXPECT_EQ(header, c.shown ? 1u : 0u);
    }
}

} // namespace equipment_test
