// The archive through its update with scripted buttons: where the slot lists open and how they wrap, the overwrite
// question and its wait, saving and loading behind the transition (a damaged slot included), the tips, the reader's
// scroll limit, the board's wrap and the milestone claims; and the save panel and side list through the draw log.
#include "tests/town/TownDisplayFixture.h"

#include "events/CEvent.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/TestSupport.h"
#include "title/CTitle.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace archive_test {

using namespace towndisplay;

constexpr int kTitleSound = -1;

class ArchiveTest : public TownDisplayTest {
protected:
    void SetUp() override {
        TownDisplayTest::SetUp();
        dir_ = std::make_unique<testsupport::ScopedWorkDir>("town_archive");
        testsupport::WriteBytes("se.wav", audiotest::MakeDcWav(4800, 1000));
        for (int se : {SE_DECISION, SE_SELECT, SE_CANCEL, SE_ERROR, SE_ITEM_GET, SE_ITEM_GET2})
            sys->seHandles[se] = Load();
        world.title->sounds[0] = Load();
        em = world.eventManager.get();
        for (int& f : em->flags)
            f = 0;
        sys->scene = SCENE_TOWN;
        town->facility = FACILITY_ARCHIVE;
        town->archiveState = 0;
        sys->frameCounter = 10;
        sys->currentSlot = 1;
        sys->currentSlotOwned = 1;
    }
    void TearDown() override {
        for (int h : sounds_)
            plat::DeleteSound(h);
        dir_.reset();
        TownDisplayTest::TearDown();
    }

    int Load() {
        sounds_.push_back(plat::LoadSound("se.wav", 2));
        return sounds_.back();
    }
    // Whether the system sound (or the title sound) started on the last step.
    bool Played(int se) const {
        return plat::IsSoundPlaying(se == kTitleSound ? world.title->sounds[0] : sys->seHandles[se]) != 0;
    }

    // One frame: the clock's counters rise, then the archive updates with only these buttons (after the town's draw
    // when drawFrames_ is set; the software renderer makes drawn frames slow).
    void Step(int button = 0, std::initializer_list<int> held = {}) {
        if (button != 0)
            StepWith({button}, held);
        else
            StepWith({}, held);
    }
    // One frame with several buttons firing at once.
    void StepWith(std::initializer_list<int> buttons, std::initializer_list<int> held = {}) {
        for (int h : sounds_)
            plat::StopSound(h);
        for (int& t : sys->triggered)
            t = 0;
        for (int& h : sys->held)
            h = 0;
        for (int b : buttons)
            SetSlot(sys->triggered, [&] { return sys->IsTriggered(b) != 0; });
        for (int b : held)
            SetSlot(sys->held, [&] { return sys->IsHeld(b) != 0; });
        ++sys->frameCounter;
        ++sys->secondaryFrameCounter;
        ++sys->choiceTimer;
        if (drawFrames_)
            town->Update();
        else
            town->UpdateArchive();
    }
    template <typename F> static void SetSlot(int (&slots)[8], F reads) {
        for (int& s : slots) {
            const int before = s;
            s = 1;
            if (reads()) return;
            s = before;
        }
        ADD_FAILURE() << "no input slot";
    }

    // Opens menu row `row` from the archive menu.
    void Open(int row) {
        town->archiveState = 0;
        town->menuCursor = row;
        // Past the first frame, where a due town scene would take over.
        sys->frameCounter = 10;
        Step(BUTTON_OK);
    }
    static std::string HeaderPath(int slot) { return "SaveData/Save0" + std::to_string(slot) + "/SHD01.vqx"; }
    // A slot that reads as used: its header alone.
    static void WriteUsedHeader(int slot) {
        std::string bytes(181, '\0');
        bytes[0] = 1;
        testsupport::WriteBytes(HeaderPath(slot), bytes);
    }

    CEventManager* em = nullptr;
    std::unique_ptr<testsupport::ScopedWorkDir> dir_;
    std::vector<int> sounds_;
    bool drawFrames_ = false;
};

TEST_F(ArchiveTest, SlotListsOpenOnTheRunningGamesSlotAndWrap) {
    struct Case {
        int row, current, start, afterUp, afterDown;
    };
    for (const Case c : {Case{0, 6, 1, 5, 2}, Case{0, 4, 4, 3, 5}, Case{0, 5, 5, 4, 1}, Case{1, 6, 6, 5, 1},
                         Case{1, 1, 1, 6, 2}, Case{1, 4, 4, 3, 5}}) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " slot " << c.current);
        sys->currentSlot = c.current;
        Open(c.row);
        EXPECT_EQ(town->archiveState, (c.row + 1) * 10);
        EXPECT_TRUE(Played(SE_DECISION));
        EXPECT_EQ(town->rowCursor, c.start);
        Step(BUTTON_UP);
        EXPECT_EQ(town->rowCursor, c.afterUp);
        EXPECT_EQ(town->rowTimer, 0);
        EXPECT_TRUE(Played(SE_SELECT));
        town->rowCursor = c.start;
        Step(BUTTON_DOWN);
        EXPECT_EQ(town->rowCursor, c.afterDown);
        Step(BUTTON_CANCEL);
        EXPECT_EQ(town->archiveState, 0);
        EXPECT_TRUE(Played(SE_CANCEL));
    }
}

TEST_F(ArchiveTest, OverwriteQuestionOnlyForAnotherGamesSlot) {
    WriteUsedHeader(3);
    struct Case {
        int slot, current, owned;
        bool asks;
    };
    for (const Case c : {Case{2, 1, 1, false}, Case{3, 3, 1, false}, Case{3, 1, 1, true}, Case{3, 3, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " current " << c.current << " owned " << c.owned);
        sys->currentSlot = c.current;
        sys->currentSlotOwned = c.owned;
        Open(0);
        town->rowCursor = c.slot;
        Step(BUTTON_OK);
        if (c.asks) {
            EXPECT_EQ(town->archiveState, 11);
            EXPECT_TRUE(Played(SE_ERROR));
            EXPECT_FALSE(Played(kTitleSound));
            EXPECT_EQ(sys->choiceCursor, 0);
        } else {
            EXPECT_EQ(town->archiveState, 12);
            EXPECT_TRUE(Played(kTitleSound));
            EXPECT_EQ(sys->slotSummaries[c.slot].used, 1);
            EXPECT_EQ(testsupport::ReadBytes(HeaderPath(c.slot)).size(), 181u);
            // The saved message: Cancel does nothing, OK goes back to the list.
            Step(BUTTON_CANCEL);
            EXPECT_EQ(town->archiveState, 12);
            Step(BUTTON_OK);
            EXPECT_EQ(town->archiveState, 10);
            EXPECT_TRUE(Played(SE_DECISION));
        }
        WriteUsedHeader(3);
    }
}

TEST_F(ArchiveTest, YesWaitsForThreeStillSeconds) {
    WriteUsedHeader(2);
    Open(0);
    town->rowCursor = 2;
    Step(BUTTON_OK);
    ASSERT_EQ(town->archiveState, 11);
    // A move restarts the wait, even back onto yes.
    sys->choiceTimer = 500;
    Step(BUTTON_DOWN);
    Step(BUTTON_UP);
    EXPECT_EQ(sys->choiceCursor, 0);
    Step(BUTTON_OK);
    EXPECT_EQ(town->archiveState, 11);
    // The step raises the timer first: 179, then 180.
    sys->choiceTimer = 178;
    Step(BUTTON_OK);
    EXPECT_EQ(town->archiveState, 11);
    EXPECT_FALSE(Played(kTitleSound));
    Step(BUTTON_OK);
    EXPECT_EQ(town->archiveState, 12);
    EXPECT_TRUE(Played(kTitleSound));

    // A yes that is still waiting is not an answer: a Cancel on the same frame goes back to the list.
    town->archiveState = 10;
    town->rowCursor = 2;
    Step(BUTTON_OK);
    ASSERT_EQ(town->archiveState, 11);
    StepWith({BUTTON_OK, BUTTON_CANCEL});
    EXPECT_EQ(town->archiveState, 10);
    EXPECT_TRUE(Played(SE_CANCEL));

    // No, and Cancel, go back to the list.
    for (const bool onNo : {true, false}) {
        town->archiveState = 10;
        town->rowCursor = 2;
        sys->currentSlot = 1;
        Step(BUTTON_OK);
        ASSERT_EQ(town->archiveState, 11);
        if (onNo) Step(BUTTON_DOWN);
        sys->choiceTimer = 300;
        Step(onNo ? BUTTON_OK : BUTTON_CANCEL);
        EXPECT_EQ(town->archiveState, 10);
        EXPECT_EQ(town->rowTimer, 0);
        EXPECT_TRUE(Played(SE_CANCEL));
    }
}

TEST_F(ArchiveTest, FailedSaveStaysOnTheList) {
    // A file where the slot's folder belongs: nothing of the slot can be written.
    testsupport::WriteBytes("SaveData/Save04", "x");
    Open(0);
    town->rowCursor = 4;
    Step(BUTTON_OK);
    EXPECT_EQ(town->archiveState, 10);
    EXPECT_TRUE(Played(SE_ERROR));
    EXPECT_FALSE(Played(kTitleSound));
    EXPECT_EQ(sys->slotSummaries[4].used, 0);
}

TEST_F(ArchiveTest, LoadRunsBehindTheTransition) {
    party->money = 1234;
    party->formation[0] = 1;
    ASSERT_TRUE(sys->SaveGame(4));
    WriteUsedHeader(5); // a header without the slot's other files
    party->money = 99;
    sys->currentSlot = 2;
    Open(1);
    ASSERT_EQ(town->rowCursor, 2);

    // An empty slot refuses.
    Step(BUTTON_OK);
    EXPECT_EQ(town->archiveState, 20);
    EXPECT_TRUE(Played(SE_ERROR));

    // A damaged slot: the load list comes back and the game stays as it was.
    town->rowCursor = 5;
    Step(BUTTON_OK);
    EXPECT_EQ(town->archiveState, 21);
    EXPECT_TRUE(Played(kTitleSound));
    EXPECT_EQ(sys->transitionCounter, TRANSITION_START);
    sys->transitionCounter = TRANSITION_COVERED;
    Step();
    EXPECT_EQ(town->archiveState, 20);
    EXPECT_TRUE(Played(SE_ERROR));
    EXPECT_EQ(town->facility, FACILITY_ARCHIVE);
    EXPECT_EQ(sys->currentSlot, 2);
    EXPECT_EQ(party->money, 99);

    town->rowCursor = 4;
    Step(BUTTON_OK);
    ASSERT_EQ(town->archiveState, 21);
    sys->transitionCounter = TRANSITION_COVERED + 1;
    Step();
    EXPECT_EQ(town->archiveState, 21);
    EXPECT_EQ(party->money, 99);
    sys->transitionCounter = TRANSITION_COVERED;
    town->hubState = 7;
    Step();
    EXPECT_EQ(party->money, 1234);
    EXPECT_EQ(sys->currentSlot, 4);
    EXPECT_EQ(town->facility, FACILITY_HUB);
    EXPECT_EQ(sys->frameCounter, 0);
    for (int v : {town->archiveState, town->rowCursor, town->rowTimer, town->menuCursor, town->menuTimer,
                  town->hubState, town->hubTimer})
        EXPECT_EQ(v, 0);
}

TEST_F(ArchiveTest, LeavingHandsBackToTheHub) {
    drawFrames_ = true;
    town->menuCursor = 3;
    Step(BUTTON_UP);
    EXPECT_EQ(town->menuCursor, 2);
    town->menuCursor = 4;
    Step(BUTTON_DOWN);
    EXPECT_EQ(town->menuCursor, 0);
    Step(BUTTON_UP);
    EXPECT_EQ(town->menuCursor, 4);
    Step(BUTTON_CANCEL);
    EXPECT_EQ(town->archiveState, 2);
    EXPECT_EQ(sys->transitionCounter, TRANSITION_START);
    EXPECT_TRUE(Played(SE_CANCEL));
    sys->transitionCounter = 50;
    Step();
    EXPECT_EQ(town->facility, FACILITY_ARCHIVE);
    sys->transitionCounter = TRANSITION_COVERED;
    town->hubState = 3;
    Step();
    EXPECT_EQ(town->facility, FACILITY_HUB);
    EXPECT_EQ(town->archiveState, 0);
    EXPECT_EQ(town->hubState, 0);
    EXPECT_EQ(sys->frameCounter, 0);
}

TEST_F(ArchiveTest, TipsCountByStoryFlagsAndWrap) {
    struct Case {
        std::vector<int> done;
        int count;
    };
    const Case cases[] = {
        {{}, 5}, {{1036}, 6}, {{1036, 1110, 1114}, 8}, {{1215}, 9}, {{2110}, 11}, {{1036, 1110, 1114, 1215, 2110}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        for (int& f : em->flags)
            f = 0;
        for (int f : c.done)
            em->flags[f] = EVENT_FLAG_DONE;
        Open(2);
        EXPECT_EQ(town->tipsUnlocked, c.count);
        EXPECT_EQ(town->rowCursor, 1);
        Step(BUTTON_UP);
        EXPECT_EQ(town->rowCursor, c.count);
        Step(BUTTON_DOWN);
        EXPECT_EQ(town->rowCursor, 1);
    }
}

TEST_F(ArchiveTest, ReaderScrollsWithinTheTextsHeight) {
    // 26 lines of 28 pixels, 3 apart: 803 pixels, 23 more than the window shows.
    std::u16string longText = u"L";
    for (int i = 1; i < 26; ++i)
        longText += u"@L";
    town->text.Set(TOWN_TIP_TEXT_BASE + 1, longText);
    town->text.Set(TOWN_TIP_TEXT_BASE + 2, u"short@text");
    // The draw writes the scroll limit.
    drawFrames_ = true;
    Open(2);
    Step(BUTTON_OK);
    ASSERT_EQ(town->archiveState, 31);
    EXPECT_TRUE(Played(SE_DECISION));

    struct Move {
        std::initializer_list<int> held;
        int scroll;
    };
    const Move moves[] = {{{BUTTON_DOWN}, 10}, {{BUTTON_DOWN}, 20}, {{BUTTON_DOWN}, 23}, {{BUTTON_UP, BUTTON_DOWN}, 13},
                          {{BUTTON_UP}, 3},    {{BUTTON_UP}, 0}};
    for (const Move& m : moves) {
        Step(0, m.held);
        EXPECT_EQ(town->textScrollMax, 23);
        EXPECT_EQ(town->textScroll, m.scroll);
        EXPECT_FALSE(Played(SE_SELECT));
    }
    // OK does nothing; Cancel goes back to the list.
    Step(BUTTON_OK);
    EXPECT_EQ(town->archiveState, 31);
    town->textScroll = 20;
    Step(BUTTON_CANCEL);
    EXPECT_EQ(town->archiveState, 30);
    EXPECT_EQ(town->textScroll, 0);
    EXPECT_EQ(town->textScrollMax, 0);
    EXPECT_TRUE(Played(SE_CANCEL));

    // A text that fits does not move.
    Step(BUTTON_DOWN);
    Step(BUTTON_OK);
    Step(0, {BUTTON_DOWN});
    EXPECT_EQ(town->textScrollMax, 0);
    EXPECT_EQ(town->textScroll, 0);
}

TEST_F(ArchiveTest, BoardMovesWrapWithinRowAndColumn) {
    struct Case {
        int from, button, to;
    };
    for (const Case c :
         {Case{39, BUTTON_RIGHT, 20}, Case{20, BUTTON_LEFT, 39}, Case{7, BUTTON_UP, 87}, Case{87, BUTTON_DOWN, 7},
          Case{45, BUTTON_UP, 25}, Case{45, BUTTON_DOWN, 65}, Case{45, BUTTON_RIGHT, 46}, Case{45, BUTTON_LEFT, 44}}) {
        SCOPED_TRACE(c.from);
        town->boardCursor = c.from;
        Open(3);
        ASSERT_EQ(town->archiveState, 40);
        Step(0);
        Step(c.button);
        EXPECT_EQ(town->boardCursor, c.to);
        EXPECT_EQ(town->subTimer, 0);
        EXPECT_EQ(town->stageTimer, 2);
        EXPECT_TRUE(Played(SE_SELECT));
    }
    // The board keeps its cell when it is reopened.
    Step(BUTTON_CANCEL);
    EXPECT_EQ(town->archiveState, 0);
    Open(3);
    EXPECT_EQ(town->boardCursor, 44);
}

TEST_F(ArchiveTest, MilestoneClaims) {
    for (int id = 1; id <= 24; ++id)
        party->achievements[id] = 2;
    town->milestoneRewards[2] = 305 * 100 + 3;
    const int before = itemCount[305];

    struct Case {
        int row;
        bool claimable;
    };
    for (const Case c : {Case{0, true}, Case{3, true}, Case{4, false}, Case{19, false}}) {
        SCOPED_TRACE(c.row);
        Open(4);
        ASSERT_EQ(town->rowCursor, 0);
        town->rowCursor = c.row;
        Step(BUTTON_OK);
        EXPECT_EQ(town->archiveState, c.claimable ? 51 : 50);
        EXPECT_TRUE(Played(c.claimable ? SE_DECISION : SE_ERROR));
    }
    // Cancel leaves the list for the menu and the cursor goes back to row 0.
    Open(4);
    town->rowCursor = 5;
    Step(BUTTON_CANCEL);
    EXPECT_EQ(town->archiveState, 0);
    EXPECT_EQ(town->rowCursor, 0);

    Open(4);
    Step(BUTTON_UP);
    EXPECT_EQ(town->rowCursor, 19);
    Step(BUTTON_DOWN);
    EXPECT_EQ(town->rowCursor, 0);
    town->rowCursor = 2;
    Step(BUTTON_OK);
    ASSERT_EQ(town->archiveState, 51);
    for (int frame = 1; frame < 60; ++frame) {
        Step(frame % 2 ? BUTTON_OK : BUTTON_CANCEL);
        EXPECT_EQ(town->archiveState, 51);
        EXPECT_EQ(Played(SE_ITEM_GET2), frame == 20);
        EXPECT_EQ(Played(SE_ITEM_GET), frame == 54);
    }
    EXPECT_EQ(itemCount[305], before);
    EXPECT_EQ(party->milestoneClaimed[2], 0);
    Step(BUTTON_CANCEL);
    EXPECT_EQ(town->archiveState, 50);
    EXPECT_TRUE(Played(SE_CANCEL));
    EXPECT_EQ(party->milestoneClaimed[2], 1);
    EXPECT_EQ(itemCount[305], before + 3);
    Step(BUTTON_OK);
    EXPECT_EQ(town->archiveState, 50);
    EXPECT_TRUE(Played(SE_ERROR));
}

// The unlocked count and its label sit on a dark band 800 wide and 66 long that, once slid in, starts 40 px left of
// the pair and ends 760 px right of its start, in both languages.
TEST_F(ArchiveTest, UnlockedCountSitsOnItsDarkBand) {
    for (int id = 1; id <= 7; ++id)
        party->achievements[id] = 2;
    town->archiveState = 50;
    town->stageTimer = 12;
    for (const int language : {LANG_JAPANESE, LANG_ENGLISH}) {
        SCOPED_TRACE(language);
        sys->language = language;
        plat::ClearDrawLog();
        town->DrawArchive();
        const int h = 1872 - Width(u"T327", FONT_AA_54) - Width(u"7", FONT_AA_88);
        std::vector<plat::DrawLogEntry> bands;
        for (const auto& e : Ops("DrawModiGraph", Image(IMG_BOX_WHITE)))
            if (e.blendMode == plat::kBlendAlpha && e.blendParam == 200 && e.r == 0 && e.ints[1] == 758)
                bands.push_back(e);
        ASSERT_EQ(bands.size(), 1u);
        const auto& band = bands[0];
        EXPECT_EQ(band.ints[0], h - 40);
        EXPECT_EQ(band.ints[2], h + 760);
        // 66 along the 105-degree slant: 63 down.
        EXPECT_EQ(band.ints[5], 758 + 63);
        EXPECT_EQ(FindText(u"T327").ints[1], 766);
    }
}

TEST_F(ArchiveTest, SavePanelShowsUsedAndEmptySlots) {
    sys->slotSummaries[2] = {};
    sys->slotSummaries[2].used = 1;
    sys->slotSummaries[2].playSeconds = 100 * 3600 + 2 * 60 + 3;
    sys->slotSummaries[2].averageLevel = 41;
    sys->slotSummaries[2].money = 5000000000LL;
    sys->frameCounter = 100;
    const uint32_t half = plat::GetColour(127, 127, 127);
    struct Case {
        int selected, slotCount;
        bool autosaveShown;
        const char16_t* time;
        uint32_t valueColour;
    };
    for (const Case c :
         {Case{2, 5, false, u"100:02:03", plat::GetColour(255, 255, 255)}, Case{6, 6, true, u"00:00:00", half}}) {
        SCOPED_TRACE(c.selected);
        plat::ClearDrawLog();
        town->DrawSavePanel(c.selected, 0, c.slotCount, u"Title", u"Sub", 255, 128, 0, 30);
        // The list row of the used slot carries its time and level.
        EXPECT_EQ(TextsEqual(u"T328     100:02:03").size(), 1u);
        EXPECT_EQ(TextsEqual(u"T323     41").size(), 1u);
        EXPECT_EQ(!TextsEqual(u"T317").empty(), c.autosaveShown);
        const auto time = TextsEqual(c.time);
        ASSERT_EQ(time.size(), 1u);
        EXPECT_EQ(static_cast<uint32_t>(time[0].ints[2]), c.valueColour);
        EXPECT_EQ(TextsEqual(u"5000000000").size(), c.selected == 2 ? 1u : 0u);
    }
}

// Where the panel's parts stand while it opens on the frame counter t, and the selected row's sweep on the timer: the
// rows widen two frames apart, the bands and lines grow, the detail rows slide in from the left and brighten one
// after another; the sweep crosses the row in 60 frames and fades. Slot 2 is used, the others are empty.
TEST_F(ArchiveTest, SavePanelOpensOnTheFrameCounterAndSweepsOnTheTimer) {
    for (int index : {IMG_GRADATION_W_LEFT, IMG_GRADATION_W_RIGHT, IMG_GRADATION_W_UP, IMG_GRADATION_W_DOWN})
        if (Image(index) <= 0) sys->systemImages[index] = MakeImage(16, 16);
    for (int slot = 1; slot <= CGameSystem::SAVE_SLOT_COUNT; ++slot)
        sys->slotSummaries[slot] = {};
    sys->slotSummaries[2].used = 1;
    sys->slotSummaries[2].playSeconds = 3 * 3600 + 4 * 60 + 5;
    sys->slotSummaries[2].money = 777;
    const int c = static_cast<int>(plat::GetColour(255, 128, 0)), black = static_cast<int>(plat::GetColour(0, 0, 0));
    auto tween = [](int target, int duration, double exponent, int t) {
        return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, exponent, t);
    };
    const int titleLeft = 1896 - Width(u"Title", FONT_AA_88);
    const int tops[6] = {580, 672, 805, 869, 933, 997}, heights[6] = {92, 92, 64, 64, 64, 64};
    const struct { int t, timer; } cases[] = {{1, 0}, {3, 65}, {5, 30}, {9, 119}, {100, 59}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "t " << k.t << " timer " << k.timer);
        sys->frameCounter = k.t;
        plat::ClearDrawLog();
        town->DrawSavePanel(2, k.timer, 5, u"Title", u"Sub", 255, 128, 0, 30);

        // Boxes as (x1, y1, x2, y2, colour, blend mode, parameter).
        std::vector<std::vector<int>> boxes;
        for (const auto& e : Ops("DrawBox")) {
            std::vector<int> box = Head(e, 5);
            box.push_back(e.blendMode);
            box.push_back(e.blendParam);
            boxes.push_back(box);
        }
        auto has = [&](const std::vector<int>& box) {
            return std::find(boxes.begin(), boxes.end(), box) != boxes.end();
        };
        std::vector<std::vector<int>> want = {
            {908, 0, 1454, tween(1080, 30, 3.0, k.t), c, plat::kBlendAlpha, 200},
            {12, 1080 - tween(1080, 20, 3.0, k.t), 892, 1080, black, plat::kBlendAlpha, 200},
            {1896 - tween(1896 - titleLeft, 20, 3.0, k.t), 92, 1896, 118, c, plat::kBlendNone, 255},
            {1892, 194, 1896, 194 + tween(1080, 30, 2.0, k.t), c, plat::kBlendNone, 255},
            {916, 1080 - tween(1080, 20, 2.0, k.t), 920, 1080, c, plat::kBlendNone, 255},
        };
        for (int i = 1; i <= 5; ++i) {
            const int y = (i - 1) * 90 + 6;
            want.push_back({24, y, 24 + tween(856, 12, 2.0, k.t - (2 * i - 2)), y + 84, i == 2 ? c : black,
                            plat::kBlendAlpha, 150});
        }
        for (int row = 0; row < 6; ++row) {
            const int a = std::clamp((k.t - row) * 10, 0, 100);
            const int x = 938 - std::max(0, 16 * (2 * row + 4 - k.t));
            want.push_back({x, tops[row], 1886, tops[row] + heights[row], black, plat::kBlendAlpha, a * 170 / 100});
        }
        for (const std::vector<int>& box : want)
            EXPECT_TRUE(has(box)) << testing::PrintToString(box);

        // The sweep over the selected row (slot 2, y 96).
        const int phase = k.timer % 60;
        const auto sweeps = Ops("DrawExtendGraph", Image(IMG_GRADATION_W_LEFT));
        ASSERT_EQ(sweeps.size(), 1u);
        EXPECT_EQ(Head(sweeps[0], 4), (std::vector<int>{24, 96, 24 + tween(856, 60, 2.5, phase), 180}));
        ExpectBlend(sweeps[0], plat::kBlendAdd, 240 - phase * 4, 255, 128, 0);
    }

    // Fully open: the detail labels and values of the used slot stand at their rows.
    sys->frameCounter = 100;
    plat::ClearDrawLog();
    town->DrawSavePanel(2, 0, 5, u"Title", u"Sub", 255, 128, 0, 30);
    auto drawnAt = [&](const std::u16string& text, int font, int x, int y) {
        for (const auto& e : TextsEqual(text))
            if (e.image == Font(font) && Head(e, 2) == std::vector<int>{x, y}) return true;
        return false;
    };
    const struct {
        const char16_t *label, *value;
        int labelFont, labelY, valueFont, valueY, gap;
    } rows[] = {
        {u"T328", u"03:04:05", FONT_AA_54, 672 - 54, FONT_AA_88, 672 - 80, 46},
        {u"T323", u"0", FONT_AA_54, 764 - 54, FONT_AA_88, 764 - 80, 46},
        {u"T324", u"777", FONT_AA_36, 869 - 36, FONT_AA_54, 869 - 50, 36},
        {u"T327", u"0", FONT_AA_36, 1061 - 36, FONT_AA_54, 1061 - 50, 36},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(Narrow(r.label));
        EXPECT_TRUE(drawnAt(r.label, r.labelFont, 944, r.labelY));
        // The value follows the label's width from the row's own x, not the label's.
        EXPECT_TRUE(drawnAt(r.value, r.valueFont, 938 + Width(r.label, r.labelFont) + r.gap, r.valueY));
    }
    // The heading: the slot word, then the number after it.
    EXPECT_TRUE(drawnAt(u"T322", FONT_AA_54, 922, 530));
    EXPECT_TRUE(drawnAt(u"2", FONT_AA_88, 922 + Width(u"T322", FONT_AA_54), 500));
}

TEST_F(ArchiveTest, SideListCursorBoxSettlesOnItsRow) {
    town->tipsUnlocked = 3;
    const uint32_t theme = plat::GetColour(255, 128, 0);
    town->facilityColors[FACILITY_ARCHIVE] = {255, 128, 0, 30};
    struct Case {
        int type, cursorFrame;
        std::vector<int> box;
    };
    // Cursor row 1 at y 100 + 36; width 300 from x 70.
    for (const Case& c : {Case{4, 0, {70 + 28 - 300, 136 - 12, 70 + 36 + 600, 136 + 48}},
                          Case{4, 10, {98, 132, 406, 176}}, Case{3, 10, {}}}) {
        SCOPED_TRACE(c.type);
        plat::ClearDrawLog();
        town->DrawSideList(70, 100, 300, 1, c.cursorFrame, 100, c.type);
        std::vector<std::vector<int>> boxes;
        for (const auto& e : Ops("DrawBox"))
            if (e.blendMode == plat::kBlendAdd && static_cast<uint32_t>(e.ints[4]) == theme)
                boxes.push_back(Head(e, 4));
        if (c.box.empty()) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0], c.box);
        }
    }
}

TEST_F(ArchiveTest, EachStateDrawsItsLayers) {
    town->backgroundImages[FACILITY_ARCHIVE] = MakeImage(64, 36);
    town->rowCursor = 1;
    struct Case {
        int state;
        std::vector<std::u16string> shown, hidden;
    };
    const Case cases[] = {
        {0, {u"T606"}, {u"T321", u"P52 1"}},
        {2, {u"T606"}, {}},
        {10, {u"T321"}, {u"T606", u"T338", u"T339"}},
        {11, {u"T321", u"T338"}, {u"T339"}},
        {12, {u"T321", u"T339"}, {u"T338"}},
        {20, {u"T319"}, {u"T321", u"T606"}},
        {21, {}, {u"T319", u"T606"}},
        {30, {u"T606", u"P52 1"}, {}},
        {31, {u"T302"}, {u"T606"}},
        {40, {u"T340"}, {u"T606"}},
        {50, {u"T606", u"T327"}, {}},
        {51, {u"T327"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        town->archiveState = c.state;
        plat::ClearDrawLog();
        town->DrawArchive();
        for (const auto& t : c.shown)
            EXPECT_FALSE(TextsEqual(t).empty()) << Narrow(t);
        for (const auto& t : c.hidden)
            EXPECT_TRUE(TextsEqual(t).empty()) << Narrow(t);
        // The reader covers the screen with its own layers.
        EXPECT_EQ(Ops("DrawGraph", town->backgroundImages[FACILITY_ARCHIVE]).size(), c.state == 31 ? 0u : 1u);
    }

    // The tips heading stands over the side list beside the menu, and over the tip's title in the reader.
    int menuWidth = 480;
    for (int line = 300; line <= 304; ++line)
        menuWidth = std::max(menuWidth, Width(town->text.Get(line), FONT_AA_36) + 48);
    struct Heading {
        int state, font, x, y;
    };
    for (const Heading h : {Heading{30, FONT_EDGE_20, menuWidth + 134, 26}, Heading{31, FONT_EDGE_26, 196, 37}}) {
        SCOPED_TRACE(h.state);
        town->archiveState = h.state;
        plat::ClearDrawLog();
        town->DrawArchive();
        std::vector<plat::DrawLogEntry> headings;
        for (const auto& e : TextsEqual(u"T302"))
            if (e.image == Font(h.font)) headings.push_back(e);
        ASSERT_EQ(headings.size(), 1u);
        EXPECT_EQ(Head(headings[0], 2), (std::vector<int>{h.x, h.y}));
    }
}

} // namespace archive_test
