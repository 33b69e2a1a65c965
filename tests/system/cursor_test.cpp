// Cursor helpers: which button wins, each layout's wrap rules, the timer restart and the select sound on every move.
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Default keys of the buttons.
constexpr int kUp = 17, kDown = 31, kRight = 32, kLeft = 30;

class CursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        system_ = testsupport::MakeGameSystem();
        dir_ = std::make_unique<testsupport::ScopedWorkDir>("system_cursor");
        testsupport::WriteBytes("select.wav", audiotest::MakeDcWav(4800, 1000));
        select_ = plat::LoadSound("select.wav", 3);
        system_->seHandles[SE_SELECT] = select_;
    }
    // Scripted keys and scripted mode live in the platform layer, not in system_, so they must be
    // put back here or the next test could start with keys still down.
    void TearDown() override {
        plat::DeleteSound(select_);
        uint8_t none[256] = {};
        plat::SetScriptedKeys(none, 0);
        plat::SetScriptedInput(false);
        dir_.reset();
    }
    // Makes exactly these keys fire on this frame.
    void Press(const std::vector<int>& keys) {
        uint8_t states[256] = {};
        plat::SetScriptedInput(true);
        plat::SetScriptedKeys(states, 0);
        // An update with every key up comes first, so each press follows a release. Without it a
        // key used by two cases in a row, like kUp in the first two upDown cases, would look held
        // and not newly pressed.
        system_->UpdateInput();
        // The order of keys in a case has no effect, as they only set flags in one array; the
        // helper alone decides which button wins.
        for (int k : keys)
            states[k] = 1;
        plat::SetScriptedKeys(states, 0);
        system_->UpdateInput();
    }
    // Runs one move from `from`; returns the cursor and checks timer and sound agree on whether it moved.
    int Move(const std::function<void(int&, int&)>& op, int from, const std::vector<int>& keys, bool expectMove) {
        Press(keys);
        // A sound still playing from the previous case would fail a case that expects no move.
        plat::StopSound(select_);
        int cursor = from, timer = 9;
        op(cursor, timer);
        EXPECT_EQ(timer, expectMove ? 0 : 9);
        EXPECT_EQ(plat::IsSoundPlaying(select_), expectMove ? 1 : 0);
        return cursor;
    }

    std::unique_ptr<CGameSystem> system_;
    std::unique_ptr<testsupport::ScopedWorkDir> dir_;
    int select_ = 0;
};

// UpdateChoiceCursor keeps its cursor and timer in CGameSystem and takes only the number of
// choices, so the steps of Move are repeated here on those fields.
TEST_F(CursorTest, ChoiceCursorWrapsAndRestartsTheSharedTimer) {
    struct Case {
        int count, from;
        std::vector<int> keys;
        int to;
        bool moved;
    };
    // A single choice wraps onto itself and still counts as a move. A cursor past the end, 5 of 3,
    // goes to 0 on Down.
    const Case cases[] = {
        {3, 0, {kUp}, 2, true},   {3, 2, {kDown}, 0, true},          {3, 1, {kUp}, 0, true},
        {3, 1, {kDown}, 2, true}, {3, 5, {kDown}, 0, true},          {3, 1, {kUp, kDown}, 0, true},
        {1, 0, {kDown}, 0, true}, {3, 1, {kLeft, kRight}, 1, false}, {3, 1, {}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " from " << c.from << " to " << c.to);
        Press(c.keys);
        plat::StopSound(select_);
        system_->choiceCursor = c.from;
        system_->choiceTimer = 9;
        system_->UpdateChoiceCursor(c.count);
        EXPECT_EQ(system_->choiceCursor, c.to);
        EXPECT_EQ(system_->choiceTimer, c.moved ? 0 : 9);
        EXPECT_EQ(plat::IsSoundPlaying(select_), c.moved ? 1 : 0);
    }
}

TEST_F(CursorTest, EveryOperationFollowsItsButtonOrderAndWrapRules) {
    using Op = std::function<void(int&, int&)>;
    CGameSystem& s = *system_;
    // The 4 is the last index, not a count: Up from 0 gives 4. The 3 and 6 of inRange are likewise
    // both part of the range.
    const Op upDown = [&](int& c, int& t) { s.MoveCursorUpDown(c, 4, t); };
    const Op inRange = [&](int& c, int& t) { s.MoveCursorInRange(c, 3, 6, t); };
    // The grid has an upper row 0 to 3 and a lower row 4 to 11, and side moves wrap within a row.
    // Up and Down both switch rows, by a mapping that cannot always be undone: 6 leads to 1, but 1
    // leads to 5; 10 leads to 3, but 3 leads to 11.
    const Op formation = [&](int& c, int& t) { s.MoveFormationCursor(c, t); };
    // Enemy cells run from 12 to 16, and Left beats Right here, while in the formation grid and
    // the paged list Right beats Left.
    const Op enemy = [&](int& c, int& t) { s.MoveEnemyCursor(c, t); };
    const Op front = [&](int& c, int& t) { s.MoveFrontRowCursor(c, t); };
    // Rows hold 12 cells, so Up from 5 lands on 12 + 5 = 17 when there are two rows. Up and Down
    // beat the side buttons, the reverse of the formation grid: from 13, Down with Right and Left
    // gives 1, not 14 or 12.
    const Op roster = [&](int& c, int& t) { s.MoveRosterCursor(c, t); };
    struct Case {
        const char* name;
        const Op* op;
        int from;
        std::vector<int> keys;
        int to;
        bool moved;
    };
    const Case cases[] = {
        {"upDown", &upDown, 0, {kUp}, 4, true},
        {"upDown", &upDown, -2, {kUp}, 4, true},
        {"upDown", &upDown, 4, {kDown}, 0, true},
        {"upDown", &upDown, 7, {kDown}, 0, true},
        {"upDown", &upDown, 2, {kUp, kDown}, 1, true}, // Up wins
        {"upDown", &upDown, 2, {kLeft}, 2, false},
        {"inRange", &inRange, 3, {kUp}, 6, true},
        {"inRange", &inRange, 6, {kDown}, 3, true},
        {"inRange", &inRange, 4, {kDown}, 5, true},
        {"inRange", &inRange, 0, {kUp}, 6, true},
        {"formation", &formation, 3, {kRight}, 0, true},
        {"formation", &formation, 11, {kRight}, 4, true},
        {"formation", &formation, 5, {kRight}, 6, true},
        {"formation", &formation, 0, {kLeft}, 3, true},
        {"formation", &formation, 4, {kLeft}, 11, true},
        {"formation", &formation, 2, {kDown}, 8, true},
        {"formation", &formation, 8, {kUp}, 2, true},
        {"formation", &formation, 3, {kUp, kDown}, 11, true},
        {"formation", &formation, 0, {kDown}, 4, true},
        {"formation", &formation, 1, {kUp}, 5, true},
        {"formation", &formation, 4, {kUp}, 0, true},
        {"formation", &formation, 5, {kDown}, 1, true},
        {"formation", &formation, 6, {kUp}, 1, true},
        {"formation", &formation, 7, {kDown}, 2, true},
        {"formation", &formation, 9, {kUp}, 2, true},
        {"formation", &formation, 10, {kDown}, 3, true},
        {"formation", &formation, 11, {kUp}, 3, true},
        {"formation", &formation, 2, {kDown, kLeft}, 1, true}, // a side move wins over Up and Down
        {"formation", &formation, 2, {kRight, kLeft}, 3, true},
        {"formation", &formation, 12, {kUp}, 12, true}, // outside the grid: stays, still sounds
        {"formation", &formation, -1, {kDown}, -1, true},
        {"formation", &formation, 5, {}, 5, false},
        {"enemy", &enemy, 12, {kLeft}, 16, true},
        {"enemy", &enemy, 16, {kRight}, 12, true},
        {"enemy", &enemy, 14, {kLeft, kRight}, 13, true},
        {"enemy", &enemy, 17, {kRight}, 12, true},
        {"enemy", &enemy, 14, {kUp}, 14, false},
        {"front", &front, 0, {kLeft}, 3, true},
        {"front", &front, 3, {kRight}, 0, true},
        {"front", &front, 1, {kRight}, 2, true},
        {"front", &front, 1, {kDown}, 1, false},
        // No party linked: the roster reaches two rows (last index 23).
        {"roster", &roster, 5, {kUp}, 17, true},
        {"roster", &roster, 17, {kDown}, 5, true},
        {"roster", &roster, 11, {kDown}, 23, true},
        {"roster", &roster, 11, {kRight}, 0, true},
        {"roster", &roster, 12, {kLeft}, 23, true},
        {"roster", &roster, 13, {kLeft}, 12, true},
        {"roster", &roster, 13, {kUp, kDown, kRight}, 1, true},
        {"roster", &roster, 13, {kDown, kRight, kLeft}, 1, true},
        {"roster", &roster, 13, {}, 13, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " from " << c.from << " to " << c.to);
        EXPECT_EQ(Move(*c.op, c.from, c.keys, c.moved), c.to);
    }
}

TEST_F(CursorTest, RosterGridGrowsARowAsTheRosterReachesFurther) {
    CParty party(system_.get());
    system_->party = &party;
    struct Case {
        int highest, from;
        std::vector<int> keys;
        int to;
    };
    // The row count is highest / 12 rounded up: 24 still fits two rows, 25 opens a third and 37 a
    // fourth. Up from 5 therefore lands on 12 + 5 = 17, 24 + 5 = 29 or 36 + 5 = 41.
    const Case cases[] = {
        {24, 5, {kUp}, 17},    {25, 5, {kUp}, 29},   {36, 5, {kUp}, 29},    {37, 5, {kUp}, 41},   {40, 5, {kUp}, 41},
        {25, 23, {kDown}, 35}, {25, 24, {kDown}, 0}, {37, 35, {kDown}, 47}, {48, 40, {kDown}, 4}, {24, 12, {kDown}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "highest " << c.highest << " from " << c.from);
        // The highest index also falls from case to case, as from 48 to 24, so a flag left set
        // would keep the grid too tall.
        std::fill(std::begin(party.joined), std::end(party.joined), 0);
        party.joined[c.highest] = 1;
        EXPECT_EQ(Move([&](int& i, int& t) { system_->MoveRosterCursor(i, t); }, c.from, c.keys, true), c.to);
    }
    // party is a local that dies before system_ does, so the link is cut here to leave no dangling
    // pointer.
    system_->party = nullptr;
}

TEST_F(CursorTest, PagedListWalksColumnsAcrossPagesAndWrapsRowsInAColumn) {
    struct Case {
        int index, page;
        std::vector<int> keys;
        int toIndex, toPage;
        bool moved;
    };
    const int pages = 3;
    // The index counts within a page of 20 cells, even ones on the left and odd ones on the right.
    // Up and Down step by 2 and stay on the page, so Up from 1 gives 19; a side move keeps the row
    // and may change the page.
    const Case cases[] = {
        {1, 2, {kRight}, 0, 0, true}, // right column of the last page: first page
        {3, 0, {kRight}, 2, 1, true}, // right column: left column of the next page
        {4, 1, {kRight}, 5, 1, true}, // left column: right column of the same page
        {4, 0, {kLeft}, 5, 2, true},  // left column of the first page: right column of the last
        {6, 2, {kLeft}, 7, 1, true},         {7, 2, {kLeft}, 6, 2, true},
        {1, 0, {kUp}, 19, 0, true},          {6, 0, {kUp}, 4, 0, true},
        {18, 0, {kDown}, 0, 0, true},        {19, 1, {kDown}, 1, 1, true},
        {5, 0, {kDown}, 7, 0, true},         {5, 0, {kUp, kDown}, 3, 0, true},
        {5, 0, {kUp, kRight}, 4, 1, true}, // a side move wins
        {5, 0, {kRight, kLeft}, 4, 1, true}, {5, 0, {}, 5, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << "/" << c.page);
        // Move passes on only the cursor and the timer, so the page travels through this captured
        // copy, which the helper changes in place, and is checked separately below.
        int page = c.page;
        const int index =
            Move([&](int& i, int& t) { system_->MovePagedListCursor(i, page, pages, t); }, c.index, c.keys, c.moved);
        EXPECT_EQ(index, c.toIndex);
        EXPECT_EQ(page, c.toPage);
    }
}

} // namespace
