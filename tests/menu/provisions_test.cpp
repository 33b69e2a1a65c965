// Provisions: the effect of every provision on the formation and on the dungeon's counters, and the provisions
// screen through CMenu::Update: the slot count and its wrap, loading from the stock (the old provision back whole),
// the automatic-use mark, eating in the dungeon with its 30 held frames, and the use given back by the return to town.
#include "tests/party/PartyPanelFixture.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/ButtonFrames.h"

#include "dungeon/CDungeon.h"
#include "menu/CMenu.h"
#include "system/DrawHelpers.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace provisions_test {

using namespace partypanel;

constexpr int kSounds[] = {SE_DECISION, SE_SELECT, SE_CANCEL, SE_ERROR, SE_REST};
constexpr int kSilent = -1;
constexpr int kSlotItem = 819;

class ProvisionsTest : public PartyPanelTest {
protected:
    void SetUp() override {
        PartyPanelTest::SetUp();
        plat::SetNoRaster(true);
        menu = world.menu.get();
        dungeon = world.dungeon.get();
        testsupport::WriteBytes("menu_se.wav", audiotest::MakeDcWav(48000, 1000));
        for (int id : kSounds)
            sys->seHandles[id] = plat::LoadSound("menu_se.wav", 1);
        std::fill(std::begin(dungeon->provisionEffects), std::end(dungeon->provisionEffects), 0);
    }
    void TearDown() override {
        for (int id : kSounds)
            plat::DeleteSound(sys->seHandles[id]);
        PartyPanelTest::TearDown();
    }

    // The menu on the provisions screen, opened from the town or the dungeon.
    void OpenProvisions(int origin) {
        sys->scene = origin == MENU_FROM_TOWN ? SCENE_TOWN : SCENE_DUNGEON;
        menu->Open(origin);
        menu->barPhase = MENU_BAR_OPEN;
        menu->screen = MENU_PROVISIONS;
        menu->provisionState = 0;
        menu->provisionCursor = 0;
    }

    int Step(int button = 0) {
        return testsupport::StepWithButton(
            *sys, button, kSounds, [&] { menu->Update(); }, kSilent);
    }
    int Steps(std::initializer_list<int> buttons) {
        return testsupport::StepWithButtons(
            *sys, buttons, kSounds, [&] { menu->Update(); }, kSilent);
    }

    CMenu* menu = nullptr;
    CDungeon* dungeon = nullptr;
};

// Every provision on a formation whose slot 0 is empty: the first front member is the one in slot 1.
TEST_F(ProvisionsTest, EveryEffect) {
    enum Who { kNone, kFirst, kFront, kAll };
    struct Case {
        int id;
        Who who;
        int mp, tp; // change of each reached member (before clamping to 0..max)
        int counter;
    };
    // Regeneration 3: the rests restore 15 (5 x) or 12 (4 x).
    const Case cases[] = {
        {701, kFirst, 12, 0, 0},  {702, kFirst, 0, 2, 0},   {703, kNone, 0, 0, 6},    {704, kNone, 0, 0, 200},
        {705, kNone, 0, 0, 8},    {706, kNone, 0, 0, 8},    {707, kNone, 0, 0, 12},   {708, kNone, 0, 0, 8},
        {709, kFirst, 15, -2, 0}, {710, kFirst, 12, -1, 0}, {711, kFront, 15, -2, 0}, {712, kFront, 12, -1, 0},
        {713, kAll, 15, -2, 0},   {714, kAll, 12, -1, 0},   {715, kFirst, 24, 0, 0},  {716, kFirst, 40, 0, 0},
        {717, kFront, 20, 0, 0},  {718, kFront, 30, 0, 0},  {719, kAll, 14, 0, 0},    {720, kAll, 24, 0, 0},
        {721, kFirst, 0, 3, 0},   {722, kFirst, 0, 5, 0},   {723, kFront, 0, 2, 0},   {724, kFront, 0, 3, 0},
        {725, kAll, 0, 1, 0},     {726, kAll, 0, 2, 0},
    };
    const int counters727[] = {4,  8,  4,  3,  8,  10, 8,  10, 8,  10, 8,  10, 8,  10, 300, 400, 500, 600,
                               20, 5,  30, 5,  20, 5,  30, 5,  20, 5,  30, 5,  20, 24, 15,  30,  2,   5,
                               15, 20, 20, 15, 30, 24, 10, 11, 12, 13, 10, 10, 20, 20, 20,  20,  10,  10};
    static_assert(std::size(counters727) == 780 - 727 + 1);
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (int k = 0; k < static_cast<int>(std::size(counters727)); ++k)
        all.push_back({727 + k, kNone, 0, 0, counters727[k]});
    // Ids without an effect.
    for (int id : {0, 700, 781, 800, 9999, -701})
        all.push_back({id, kNone, 0, 0, 0});

    // Slot 1 first front member, slot 3 the other front member, slot 7 in reserve.
    constexpr int kFirstId = 2, kFrontId = 3, kReserveId = 5;
    for (const Case& c : all) {
        SCOPED_TRACE(c.id);
        std::fill(std::begin(party->formation), std::end(party->formation), 0);
        party->formation[1] = kFirstId;
        party->formation[3] = kFrontId;
        party->formation[7] = kReserveId;
        for (int id : {kFirstId, kFrontId, kReserveId}) {
            CCharacter& m = Member(id);
            m.mp = 20;
            m.stats[STAT_MAX_MP] = 100;
            m.tp = 10;
            m.mpRegen = 3;
        }
        Member(9).mp = 20; // joined, but outside the formation
        std::fill(std::begin(dungeon->provisionEffects), std::end(dungeon->provisionEffects), 0);
        dungeon->provisionEffects[3] = 1; // a running counter is extended

        menu->UseProvision(c.id);

        const auto reached = [&](int id) {
            return (c.who == kAll) || (c.who == kFront && id != kReserveId) || (c.who == kFirst && id == kFirstId);
        };
        for (int id : {kFirstId, kFrontId, kReserveId}) {
            EXPECT_EQ(party->Character(id)->mp, reached(id) ? 20 + c.mp : 20) << "member " << id;
            EXPECT_EQ(party->Character(id)->tp, reached(id) ? 10 + c.tp : 10) << "member " << id;
        }
        EXPECT_EQ(party->Character(9)->mp, 20);
        for (int k = 0; k < PROVISION_EFFECT_COUNT; ++k) {
            const int before = k == 3 ? 1 : 0;
            const bool hit = c.counter != 0 && k == c.id - 700;
            EXPECT_EQ(dungeon->provisionEffects[k], hit ? before + c.counter : before) << "counter " << k;
        }
    }
}

TEST_F(ProvisionsTest, RestsAndRestoresClamp) {
    struct Case {
        const char* name;
        int id, tp, regen, maxMp, maxTp;
        int mpAfter, tpAfter;
    };
    const Case cases[] = {
        // The TP cost is taken though it cannot be paid, and the MP still comes.
        {"RestAtOneTp", 709, 1, 10, 100, 100, 70, 0},     {"RestStopsAtMaxMp", 709, 1, 10, 60, 100, 60, 0},
        {"RestWithoutRegen", 710, 5, 0, 100, 100, 20, 4}, {"MpStopsAtMax", 716, 5, 0, 50, 100, 50, 5},
        {"TpStopsAtMax", 722, 98, 0, 100, 100, 20, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(std::begin(party->formation), std::end(party->formation), 0);
        party->formation[0] = 1;
        CCharacter& m = Member(1);
        m.mp = 20;
        m.tp = c.tp;
        m.mpRegen = c.regen;
        m.stats[STAT_MAX_MP] = c.maxMp;
        m.stats[STAT_MAX_TP] = c.maxTp;
        menu->UseProvision(c.id);
        EXPECT_EQ(m.mp, c.mpAfter);
        EXPECT_EQ(m.tp, c.tpAfter);
    }

    // An empty formation takes nothing and fails nothing; a counter twice adds twice.
    std::fill(std::begin(party->formation), std::end(party->formation), 0);
    menu->UseProvision(701);
    menu->UseProvision(704);
    menu->UseProvision(704);
    EXPECT_EQ(dungeon->provisionEffects[4], 400);
}

TEST_F(ProvisionsTest, SlotCursorWrapsOverHeldSlots) {
    struct Case {
        int held, from, button, to;
    };
    const Case cases[] = {
        {0, 0, BUTTON_UP, 2},   {0, 2, BUTTON_DOWN, 0}, {2, 0, BUTTON_UP, 4},
        {2, 3, BUTTON_DOWN, 4}, {17, 0, BUTTON_UP, 19}, {40, 19, BUTTON_DOWN, 0},
        {40, 0, BUTTON_UP, 19}, {-5, 0, BUTTON_UP, 2},  {INT_MAX, 0, BUTTON_UP, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.held << " held, from " << c.from);
        itemCount[kSlotItem] = c.held;
        OpenProvisions(MENU_FROM_TOWN);
        menu->provisionCursor = c.from;
        menu->cursorFrames[0] = 9;
        EXPECT_EQ(Step(c.button), SE_SELECT);
        EXPECT_EQ(menu->provisionCursor, c.to);
        EXPECT_EQ(menu->cursorFrames[0], 0);
    }
    itemCount[kSlotItem] = 0;
}

TEST_F(ProvisionsTest, AutoUseMark) {
    struct Case {
        int origin, slot, mark;
        int sound, markAfter;
    };
    const Case cases[] = {
        {MENU_FROM_TOWN, 7011, 0, SE_ERROR, 0},    {MENU_FROM_TOWN, 7021, 0, SE_ERROR, 0},
        {MENU_FROM_TOWN, 7091, 0, SE_ERROR, 0},    {MENU_FROM_TOWN, 7261, 0, SE_ERROR, 0},
        {MENU_FROM_TOWN, 0, 0, SE_ERROR, 0},       {MENU_FROM_TOWN, 7031, 0, SE_DECISION, 1},
        {MENU_FROM_TOWN, 7080, 0, SE_DECISION, 1}, {MENU_FROM_TOWN, 7271, 1, SE_DECISION, 0},
        {MENU_FROM_TOWN, 7801, 5, SE_DECISION, 0}, {MENU_FROM_DUNGEON, 7031, 0, kSilent, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        OpenProvisions(c.origin);
        menu->provisionCursor = 1;
        party->provisions[1] = c.slot;
        party->provisionAuto[1] = c.mark;
        EXPECT_EQ(Step(BUTTON_EXTRA1), c.sound);
        EXPECT_EQ(party->provisionAuto[1], c.markAfter);
        EXPECT_EQ(party->provisions[1], c.slot);
        EXPECT_EQ(menu->provisionState, 0);
    }
}

// Extra 1 comes before Cancel only in the town; elsewhere it is no button of the slot list, so Cancel pressed with it
// still leaves for the bar.
TEST_F(ProvisionsTest, ExtraWithCancelOnOneFrame) {
    struct Case {
        const char* name;
        int origin;
        int sound, screen, markAfter;
    };
    const Case cases[] = {
        {"Town", MENU_FROM_TOWN, SE_DECISION, MENU_PROVISIONS, 1},
        {"Dungeon", MENU_FROM_DUNGEON, SE_CANCEL, MENU_BAR, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenProvisions(c.origin);
        party->provisions[0] = 7031;
        party->provisionAuto[0] = 0;
        EXPECT_EQ(Steps({BUTTON_EXTRA1, BUTTON_CANCEL}), c.sound);
        EXPECT_EQ(menu->screen, c.screen);
        EXPECT_EQ(party->provisionAuto[0], c.markAfter);
        EXPECT_EQ(party->provisions[0], 7031);
    }
}

TEST_F(ProvisionsTest, LoadingFromTheStock) {
    struct Case {
        const char* name;
        int slot, mark, oldHeld, newHeld;
        int sound, slotAfter, oldHeldAfter, newHeldAfter;
    };
    // Provision 705 is loaded; the slot's old one is 703.
    const Case cases[] = {
        {"IntoEmptySlot", 0, 0, 0, 2, SE_DECISION, 7051, 0, 1},
        {"SpentOneBackWhole", 7030, 1, 4, 1, SE_DECISION, 7051, 5, 0},
        {"ReadyOneBack", 7031, 0, 0, 3, SE_DECISION, 7051, 1, 2},
        {"SameOneClearsMark", 7051, 1, 0, 1, SE_DECISION, 7051, 0, 1},
        {"NotHeldRefused", 7030, 1, 4, 0, SE_ERROR, 7030, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemCount[703] = c.oldHeld;
        itemCount[705] = c.newHeld;
        OpenProvisions(MENU_FROM_TOWN);
        menu->provisionCursor = 2;
        party->provisions[2] = c.slot;
        party->provisionAuto[2] = c.mark;
        menu->panelFrames[1] = menu->cursorFrames[1] = 7;
        ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
        ASSERT_EQ(menu->provisionState, 10);
        EXPECT_EQ(menu->panelFrames[1], 0);
        // Cell 4 of page 0 is provision 705.
        menu->stockPage = 0;
        menu->stockCursor = 4;
        EXPECT_EQ(Step(BUTTON_OK), c.sound);
        EXPECT_EQ(party->provisions[2], c.slotAfter);
        EXPECT_EQ(itemCount[703], c.oldHeldAfter);
        EXPECT_EQ(itemCount[705], c.newHeldAfter);
        EXPECT_EQ(party->provisionAuto[2], c.sound == SE_DECISION ? 0 : c.mark);
        EXPECT_EQ(menu->provisionState, c.sound == SE_DECISION ? 0 : 10);
    }

    // The stock cursor walks the four pages as one band and keeps its place; Cancel returns to the slots.
    OpenProvisions(MENU_FROM_TOWN);
    menu->provisionState = 10;
    menu->stockPage = 0;
    menu->stockCursor = 0;
    EXPECT_EQ(Step(BUTTON_LEFT), SE_SELECT);
    EXPECT_EQ(menu->stockPage, 3);
    EXPECT_EQ(menu->stockCursor, 1);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(menu->provisionState, 0);
    EXPECT_EQ(menu->stockPage, 3);
}

TEST_F(ProvisionsTest, EatingInTheDungeon) {
    std::fill(std::begin(party->formation), std::end(party->formation), 0);
    party->formation[0] = 1;
    party->formationBackup[0] = 1;
    CCharacter& m = Member(1);
    m.mp = 10;
    itemCount[701] = 3;
    itemCount[704] = 0;
    party->provisions[0] = 7011;
    party->provisions[1] = 7040;
    party->provisions[2] = 0;
    OpenProvisions(MENU_FROM_DUNGEON);

    // Spent and empty slots are refused.
    for (int slot : {1, 2}) {
        menu->provisionCursor = slot;
        EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
        EXPECT_EQ(menu->provisionState, 0);
    }

    // Eating takes the use and applies the effect at once, silently; the sound comes on the next frame.
    menu->provisionCursor = 0;
    EXPECT_EQ(Step(BUTTON_OK), kSilent);
    EXPECT_EQ(menu->provisionState, 21);
    EXPECT_EQ(party->provisions[0], 7010);
    EXPECT_EQ(m.mp, 22);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_REST);
    // The screen holds for 30 frames: no button acts.
    for (int frame = 2; frame < 30; ++frame) {
        EXPECT_EQ(Step(frame % 2 ? BUTTON_CANCEL : BUTTON_DOWN), kSilent) << frame;
        EXPECT_EQ(menu->provisionState, 21) << frame;
    }
    EXPECT_EQ(Step(BUTTON_DOWN), kSilent);
    EXPECT_EQ(menu->provisionState, 0);
    EXPECT_EQ(menu->provisionCursor, 0);
    EXPECT_EQ(menu->screen, MENU_PROVISIONS);
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(m.mp, 22);

    // Cancel leaves for the bar with the slot cursor back at 0.
    menu->provisionCursor = 2;
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(menu->screen, MENU_BAR);
    EXPECT_EQ(menu->provisionCursor, 0);
    EXPECT_EQ(menu->panelFrames[0], 0);

    // The return to town gives spent slots their use back and leaves the stock alone.
    dungeon->staleFloor = 1;
    dungeon->ReturnToTown();
    EXPECT_EQ(party->provisions[0], 7011);
    EXPECT_EQ(party->provisions[1], 7041);
    EXPECT_EQ(party->provisions[2], 0);
    EXPECT_EQ(itemCount[701], 3);
    EXPECT_EQ(itemCount[704], 0);
}

TEST_F(ProvisionsTest, SlotRowsDrawn) {
    itemCount[kSlotItem] = 1; // four slots
    OpenProvisions(MENU_FROM_DUNGEON);
    party->provisions[0] = 7051;
    party->provisions[1] = 7030;
    party->provisions[2] = 0;
    party->provisions[3] = 7121;
    menu->provisionCursor = 1;
    menu->panelFrames[0] = 40;
    menu->cursorFrames[0] = 40;
    plat::ClearDrawLog();
    menu->DrawProvisions();

    // Row j starts at (504 - 10j, 450 + 37j).
    const auto row = [](int j) { return std::array<int, 2>{504 - 10 * j, 450 + 37 * j}; };
    const uint32_t grey = plat::GetColour(85, 85, 85);
    const auto expectText = [&](const std::u16string& text, int x, int y, uint32_t colour) {
        const auto e = FindText(text);
        EXPECT_EQ(e.ints[0], x) << Narrow(text);
        EXPECT_EQ(e.ints[1], y) << Narrow(text);
        EXPECT_EQ(static_cast<uint32_t>(e.ints[2]), colour) << Narrow(text);
    };
    expectText(u"Item705", row(0)[0] + 26, row(0)[1] + 3, uidraw::kWhite);
    expectText(u"Item703", row(1)[0] + 26, row(1)[1] + 3, grey);
    expectText(u"M62", row(2)[0] + 6, row(2)[1] + 3, grey);
    expectText(u"Item712", row(3)[0] + 26, row(3)[1] + 3, uidraw::kWhite);
    // The eaten label ends 12 pixels before the row's end; the cursor row's hint is the dimmed "eaten" one.
    expectText(u"M63", row(1)[0] + 708 - Width(u"M63", FONT_EDGE_20), row(1)[1] + 9, plat::GetColour(0, 85, 66));
    expectText(u"M67", row(1)[0] + 736, row(1)[1] + 3, plat::GetColour(128, 128, 128));
    EXPECT_FALSE(Drawn(u"M66"));
    EXPECT_FALSE(Drawn(u"Item0"));
    itemCount[kSlotItem] = 0;
}

// Early in a town visit (P0 = 5, C0 = 3), with slot 0 ready, marked for automatic use and under the cursor: the picture
// sliding in, slot 0's band opening with its ready glow, the turning large mark behind the slot mark (the rest of the
// row opaque), the cursor band settling, the glow running on to the right, and the town hints.
TEST_F(ProvisionsTest, CursorRowMarksAndPictureDrawn) {
    for (int index : {IMG_RECT_ORNAMENT6, IMG_BOX_WHITE, IMG_GRADATION_W_LEFT, IMG_GRADATION_W_RIGHT})
        if (Image(index) <= 0) sys->systemImages[index] = MakeImage(16, 16);
    OpenProvisions(MENU_FROM_TOWN);
    menu->restDinner = MakeImage(64, 64);
    itemCount[kSlotItem] = 0;
    party->provisions[0] = 7051;
    party->provisionAuto[0] = 1;
    menu->panelFrames[0] = 5;
    menu->cursorFrames[0] = 3;
    plat::ClearDrawLog();
    menu->DrawProvisions();

    const auto ease = [](int target, int duration, int t) {
        return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, 3.0, t);
    };
    constexpr int N = plat::kBlendNone, L = plat::kBlendAlpha, D = plat::kBlendAdd;
    const int x = 504, y = 450, w = ease(720, 8, 5 - 0 - 2);
    // Parallelograms as (x, y, x + width, y) and the lower-left corner `length` along 105 degrees.
    const auto quad = [](int qx, int qy, int width, int length) {
        int lx = qx, ly = qy;
        CGameSystem::MovePolar(lx, ly, length, 105);
        return std::vector<int>{qx, qy, qx + width, qy, lx, ly};
    };
    using Bright = std::array<int, 3>;
    const Bright white = {255, 255, 255}, theme = {0, 255, 200};
    struct Draw {
        const char* what;
        const char* op;
        int image;
        std::vector<int> at;
        int blend, param;
        Bright bright;
        std::vector<double> reals;
    };
    const int cursorX = x - 724 + ease(720, 8, 3), cursorY = y - 23 + ease(20, 8, 3);
    const int mark = Image(IMG_RECT_ORNAMENT6);
    const Draw draws[] = {
        {"picture", "DrawRotaGraph", menu->restDinner, {1340 - ease(60, 20, 5), 360}, N, 255, white, {1.0, 0.0}},
        {"row band", "DrawModiGraph", Image(IMG_BOX_WHITE), quad(x, y, w, 36), L, 170, {0, 0, 0}, {}},
        {"ready glow", "DrawModiGraph", Image(IMG_GRADATION_W_LEFT), quad(x, y, w, 36), L, 255, theme, {}},
        {"large mark", "DrawRotaGraph", mark, {x + 12, y + 18}, D, 255, white, {1.6, sys->AnimPhase(360) * 0.01745329}},
        {"slot mark, opaque", "DrawRotaGraph", mark, {x + 12, y + 18}, N, 255, white, {0.8, 0.0}},
        {"cursor band",
         "DrawModiGraph",
         Image(IMG_BOX_WHITE),
         quad(cursorX, cursorY, 2169 - ease(1440, 8, 3), 82 - ease(40, 8, 3)),
         D,
         100,
         theme,
         {}},
        {"glow on the right",
         "DrawModiGraph",
         Image(IMG_GRADATION_W_RIGHT),
         quad(x + 720, y, 720, 36),
         D,
         200,
         theme,
         {}},
    };
    // Each draw found by where it stands (and, for the two marks, its scale) among the screen's draws of its image.
    const auto at = [](const plat::DrawLogEntry& e, const Draw& d) {
        std::vector<int> where = Head(e, std::min<size_t>(d.at.size(), 4));
        if (d.at.size() == 6 && e.ints.size() >= 8) where.insert(where.end(), {e.ints[6], e.ints[7]});
        return where == d.at && (d.reals.empty() || (!e.reals.empty() && std::abs(e.reals[0] - d.reals[0]) < 1e-9));
    };
    for (const Draw& d : draws) {
        SCOPED_TRACE(d.what);
        const auto got = Ops(d.op, d.image);
        const auto e = std::find_if(got.begin(), got.end(), [&](const plat::DrawLogEntry& g) { return at(g, d); });
        ASSERT_NE(e, got.end()) << testing::PrintToString(d.at);
        ExpectBlend(*e, d.blend, d.param, d.bright[0], d.bright[1], d.bright[2]);
        for (size_t k = 0; k < d.reals.size(); ++k)
            EXPECT_NEAR(e->reals[k], d.reals[k], 1e-9) << "real " << k;
    }
    const struct {
        const char16_t* text;
        int x, y;
        uint32_t colour;
    } hints[] = {{u"M65", x + 736, y + 3, uidraw::kWhite}, {u"M69", x + 736, y + 37, plat::GetColour(255, 128, 128)}};
    for (const auto& h : hints) {
        const plat::DrawLogEntry e = FindText(h.text);
        EXPECT_EQ(Head(e, 3), (std::vector<int>{h.x, h.y, static_cast<int>(h.colour)})) << Narrow(h.text);
    }
    party->provisions[0] = 0;
    party->provisionAuto[0] = 0;
}

// The panel's slanted side is S x 39 + 12 pixels long along 105 degrees, S = 3 + the slot items held.
TEST_F(ProvisionsTest, PanelLengthFollowsTheSlotCount) {
    const struct {
        int slotItems;
        int lowerLeft[2]; // (496, 442) plus the integer parts of length x (cos, sin) 105 degrees
    } cases[] = {{0, {496 - 33, 442 + 124}}, {1, {496 - 43, 442 + 162}}, {17, {496 - 204, 442 + 765}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slotItems);
        itemCount[kSlotItem] = c.slotItems;
        OpenProvisions(MENU_FROM_TOWN);
        menu->panelFrames[0] = 40;
        plat::ClearDrawLog();
        menu->DrawProvisions();
        std::vector<plat::DrawLogEntry> panels;
        for (const auto& e : Ops("DrawModiGraph", Image(IMG_BOX_WHITE)))
            if (e.blendMode == plat::kBlendAlpha && e.blendParam == 200 && e.r == 0 && e.g == 127 && e.b == 100)
                panels.push_back(e);
        ASSERT_EQ(panels.size(), 1u);
        EXPECT_EQ(std::vector<int>(panels[0].ints.begin(), panels[0].ints.begin() + 4),
                  (std::vector<int>{496, 442, 496 + 740, 442}));
        EXPECT_EQ(panels[0].ints[6], c.lowerLeft[0]);
        EXPECT_EQ(panels[0].ints[7], c.lowerLeft[1]);
    }
    itemCount[kSlotItem] = 0;
}

// Eating: the white flash fades from 200 by 7 a frame; the 80 rising particles come on the frame with P2 = 1 only,
// each drawing x, speed, speed divisor, turn, scale and scale divisor in that order.
TEST_F(ProvisionsTest, EatingFlashAndRisingParticles) {
    OpenProvisions(MENU_FROM_DUNGEON);
    menu->provisionState = 21;
    const struct {
        int p2, flash, particles;
    } cases[] = {{0, 200, 0}, {1, 193, 80}, {2, 186, 0}, {28, 4, 0}, {29, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p2);
        for (SystemParticle& p : sys->overlayParticles)
            p = SystemParticle{};
        menu->panelFrames[2] = c.p2;
        plat::ClearDrawLog();
        plat::ArmRandLog(10000);
        menu->DrawProvisions();
        plat::DisarmRandLog();
        const std::vector<plat::RandDraw> draws = plat::GetRandLog();

        const auto boxes = Ops("DrawBox");
        ASSERT_FALSE(boxes.empty());
        const plat::DrawLogEntry& flash = boxes.back();
        EXPECT_EQ(std::vector<int>(flash.ints.begin(), flash.ints.begin() + 4), (std::vector<int>{0, 0, 1920, 1080}));
        EXPECT_EQ(flash.blendMode, plat::kBlendAdd);
        EXPECT_EQ(flash.blendParam, c.flash);

        // The spawns come last in the frame: six draws of their own each, then the pool's rotation and rotation
        // step. Other parts of the screen spawn overlay particles too; the eating ones start below the screen.
        std::vector<const SystemParticle*> rising;
        for (const SystemParticle& p : sys->overlayParticles)
            if (p.age >= 1 && p.y == 120960) rising.push_back(&p);
        ASSERT_EQ(rising.size(), static_cast<size_t>(c.particles));
        const size_t spawnDraws = rising.size() * 8;
        ASSERT_GE(draws.size(), spawnDraws);
        for (size_t n = 0; n < rising.size(); ++n) {
            SCOPED_TRACE(n);
            const plat::RandDraw* d = &draws[draws.size() - spawnDraws + n * 8];
            const int bounds[] = {1920, 40000, 50, 20, 12800, 10};
            for (int k = 0; k < 6; ++k)
                ASSERT_EQ(d[k].bound, bounds[k]);
            const SystemParticle& p = *rising[n];
            EXPECT_EQ(p.age, 1);
            EXPECT_EQ(p.x, 100 * d[0].result);
            EXPECT_EQ(p.speed, 4000 + d[1].result);
            EXPECT_EQ(p.speedDivisor, 100 + d[2].result);
            EXPECT_EQ(p.direction, -9000);
            EXPECT_EQ(p.directionStep, 10 - d[3].result);
            EXPECT_EQ(p.scale, 400 + d[4].result);
            EXPECT_EQ(p.scaleDivisor, 110 + d[5].result);
            EXPECT_EQ(p.alpha, 600);
            EXPECT_EQ(p.alphaStep, -10);
            EXPECT_EQ(p.additive, 1);
            EXPECT_EQ((std::array<int, 6>{p.haloRed, p.haloGreen, p.haloBlue, p.bodyRed, p.bodyGreen, p.bodyBlue}),
                      (std::array<int, 6>{0, 255, 200, 0, 255, 200}));
        }
    }
}

} // namespace provisions_test
