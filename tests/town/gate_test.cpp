// The town gate: open dungeons and entry points by event flags, the gate's state machine through the input (the
// way back, the refused dungeon, the way in with its autosave, placement and provisions), and its entry panel.
#include "tests/platform/audio_test_util.h"
#include "tests/support/ButtonFrames.h"
#include "tests/town/TownDisplayFixture.h"

#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "town/CTown.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <vector>

namespace gate_test {

using namespace towndisplay;

constexpr int kSounds[] = {SE_DECISION, SE_SELECT, SE_CANCEL, SE_ERROR};

class GateTest : public TownDisplayTest {
protected:
    void SetUp() override {
        TownDisplayTest::SetUp();
        em = world.eventManager.get();
        dungeon = world.dungeon.get();
        std::fill(std::begin(em->flags), std::end(em->flags), 0);
        testsupport::WriteBytes("se.wav", audiotest::MakeDcWav(48000, 1000));
        for (int id : kSounds)
            sys->seHandles[id] = plat::LoadSound("se.wav", 1);
        sys->scene = SCENE_TOWN;
        town->facility = FACILITY_GATE;
        sys->frameCounter = 10;
    }
    void TearDown() override {
        for (int id : kSounds)
            plat::DeleteSound(sys->seHandles[id]);
        std::fill(std::begin(itemCount), std::end(itemCount), 0);
        TownDisplayTest::TearDown();
    }

    void Done(std::initializer_list<int> flags) {
        for (int f : flags)
            em->flags[f] = EVENT_FLAG_DONE;
    }

    // One frame with only `button` triggered; returns the system sound that played (-1 for none).
    int Step(int button = 0) {
        return testsupport::StepWithButton(
            *sys, button, kSounds, [&] { town->Update(); }, -1);
    }

    static bool Released(int image) {
        int w = 0, h = 0;
        return plat::GetImageSize(image, &w, &h) == -1;
    }

    std::vector<int> Entries() const {
        return std::vector<int>(std::begin(town->entryCodes), std::begin(town->entryCodes) + town->entryLast + 1);
    }

    CEventManager* em = nullptr;
    CDungeon* dungeon = nullptr;
};

TEST_F(GateTest, OpenDungeonsFollowTheFlags) {
    struct Case {
        std::vector<int> done;
        int open;
    };
    const Case cases[] = {
        {{}, 1}, {{4211}, 4}, {{123}, 2}, {{123, 136, 139}, 4}, {{123, 136, 139, 148, 150, 155, 4211}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.done));
        std::fill(std::begin(em->flags), std::end(em->flags), 0);
        for (int f : c.done)
            em->flags[f] = EVENT_FLAG_DONE;
        EXPECT_EQ(town->CountOpenDungeons(), c.open);
    }
    // An armed flag has not opened anything yet.
    std::fill(std::begin(em->flags), std::end(em->flags), 0);
    em->flags[4211] = EVENT_FLAG_ARMED;
    EXPECT_EQ(town->CountOpenDungeons(), 1);
}

TEST_F(GateTest, EntryPointsFollowTheFlags) {
    struct Case {
        int dungeon;
        std::vector<int> done, entries;
    };
    const Case cases[] = {
        {1, {}, {1}},
        {1, {1200, 1100}, {1, 1100, 1200}},
        {1, {1100, 1101, 1200}, {1, 1100, 1101, 1200}},
        {2, {2000, 2101}, {2, 2000, 2101}},
        {3, {3100}, {3}},
        {5, {5100, 5101, 5200, 5201, 5202, 5203}, {5, 5100, 5101, 5200, 5201, 5202, 5203}},
        {8, {8202}, {8, 8202}},
        {9, {}, {}},
        {10, {}, {}},
        {0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dungeon);
        std::fill(std::begin(em->flags), std::end(em->flags), 0);
        for (int f : c.done)
            em->flags[f] = EVENT_FLAG_DONE;
        std::fill(std::begin(town->entryCodes), std::end(town->entryCodes), 77);
        const int n = town->BuildEntryPoints(c.dungeon);
        ASSERT_EQ(n, static_cast<int>(c.entries.size()));
        town->entryLast = n - 1;
        EXPECT_EQ(Entries(), c.entries);
        for (int i = n; i < 20; ++i)
            EXPECT_EQ(town->entryCodes[i], 0) << i;
    }
}

TEST_F(GateTest, DungeonListWrapsAndLeaves) {
    Done({4211});
    const AttributeColor gate = town->facilityColors[FACILITY_GATE];
    // A picture left from an earlier row is released by the move.
    const int stale = plat::MakeScreen(8, 8, true);
    town->dungeonThumbnail = stale;
    town->menuTimer = 9;
    EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
    EXPECT_EQ(town->menuCursor, 4);
    EXPECT_EQ(town->menuTimer, 0);
    EXPECT_NE(town->dungeonThumbnail, stale);
    EXPECT_TRUE(Released(stale));
    EXPECT_EQ(std::vector<int>(town->gateColor, town->gateColor + 3),
              (std::vector<int>{CDungeon::GetThemeColor(4, 0, 0), CDungeon::GetThemeColor(4, 1, 0),
                                CDungeon::GetThemeColor(4, 2, 0)}));
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    EXPECT_EQ(town->menuCursor, 0);
    EXPECT_EQ(std::vector<int>(town->gateColor, town->gateColor + 3),
              (std::vector<int>{gate.red, gate.green, gate.blue}));
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    EXPECT_EQ(town->menuCursor, 1);

    // Cancel and OK on the way back both leave, with their own sounds.
    struct Case {
        int row, button, sound;
    };
    for (const Case c : {Case{1, BUTTON_CANCEL, SE_CANCEL}, Case{0, BUTTON_OK, SE_DECISION}}) {
        SCOPED_TRACE(c.button);
        town->facility = FACILITY_GATE;
        town->menuCursor = c.row;
        town->hubState = 2;
        sys->transitionCounter = 0;
        EXPECT_EQ(Step(c.button), c.sound);
        EXPECT_EQ(town->gateState, 2);
        EXPECT_EQ(sys->transitionStyle, 0);
        EXPECT_EQ(sys->transitionCounter, TRANSITION_START);
        town->dungeonThumbnail = plat::MakeScreen(8, 8, true);
        const int thumbnail = town->dungeonThumbnail;
        sys->transitionCounter = TRANSITION_COVERED;
        Step();
        EXPECT_EQ(town->facility, FACILITY_HUB);
        EXPECT_EQ(town->gateState, 0);
        EXPECT_EQ(town->hubState, 0);
        EXPECT_EQ(sys->frameCounter, 0);
        EXPECT_EQ(town->dungeonThumbnail, 0);
        EXPECT_TRUE(Released(thumbnail));
    }
}

TEST_F(GateTest, EntryListOpensOnlyWithEntries) {
    Done({4211, 123, 136, 139, 148, 150, 155, 1100});
    // Dungeon 9 has no entry points: refused, the list stays.
    town->menuCursor = 9;
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(town->gateState, 0);

    town->menuCursor = 1;
    town->stageTimer = town->subTimer = 50;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->gateState, 10);
    EXPECT_EQ(town->entryLast, 1);
    EXPECT_EQ(town->rowCursor, 0);
    EXPECT_EQ(town->stageTimer, 0);
    EXPECT_EQ(town->subTimer, 0);

    // The entry cursor wraps over the entries; the panel's timers count.
    EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
    EXPECT_EQ(town->rowCursor, 1);
    EXPECT_EQ(town->subTimer, 0);
    EXPECT_EQ(town->stageTimer, 1);
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    EXPECT_EQ(town->rowCursor, 0);
    Step();
    EXPECT_EQ(town->subTimer, 1);

    town->menuTimer = 30;
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(town->gateState, 0);
    EXPECT_EQ(town->menuTimer, 0);
}

TEST_F(GateTest, EnteringAutosavesPlacesAndEatsProvisions) {
    Done({123, 2101});
    for (int id : {1, 2, 3})
        Member(id);
    const int formation[12] = {2, 1, 0, 3};
    std::copy(std::begin(formation), std::end(formation), std::begin(party->formation));
    std::fill(std::begin(party->formationBackup), std::end(party->formationBackup), 0);
    // Slots 0..3 are in use with one item 819; slot 4 is beyond them.
    itemCount[819] = 1;
    struct Slot {
        int provision, autoUse, after;
    };
    const Slot slots[] = {
        {7041, 1, 7040}, // eaten
        {7040, 1, 7040}, // no use left
        {6011, 1, 6011}, // not a provision
        {7051, 0, 7051}, // not marked
        {7061, 1, 7061}, // beyond the slots held
    };
    for (size_t j = 0; j < std::size(slots); ++j) {
        party->provisions[j] = slots[j].provision;
        party->provisionAuto[j] = slots[j].autoUse;
    }
    dungeon->facing = FACING_LEFT;

    town->menuCursor = 2;
    Step(BUTTON_OK);
    ASSERT_EQ(town->gateState, 10);
    Step(BUTTON_DOWN);
    ASSERT_EQ(town->rowCursor, 1);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->gateState, 11);
    EXPECT_EQ(sys->transitionCounter, TRANSITION_START);
    EXPECT_EQ(sys->transitionStyle, 0);
    Step();
    EXPECT_EQ(town->stageTimer2, 1);
    EXPECT_EQ(town->subTimer2, 1);
    EXPECT_EQ(sys->scene, SCENE_TOWN);

    town->dungeonThumbnail = plat::MakeScreen(8, 8, true);
    town->dungeonGridIcon = plat::MakeScreen(8, 8, true);
    sys->transitionCounter = TRANSITION_COVERED;
    Step();
    EXPECT_EQ(sys->scene, SCENE_DUNGEON);
    EXPECT_EQ(town->facility, FACILITY_HUB);
    EXPECT_EQ(town->gateState, 0);
    EXPECT_EQ(town->rowCursor, 0);
    EXPECT_EQ(town->menuCursor, 0);
    EXPECT_EQ(sys->frameCounter, 0);
    EXPECT_EQ(town->dungeonThumbnail, 0);
    EXPECT_EQ(town->dungeonGridIcon, 0);
    EXPECT_EQ(std::vector<int>(std::begin(party->formationBackup), std::end(party->formationBackup)),
              std::vector<int>(std::begin(formation), std::end(formation)));
    // Entry 2101: dungeon 2, floor 2, (87, 52) facing left.
    EXPECT_EQ(dungeon->dungeonNo, 2);
    EXPECT_EQ(dungeon->floorNo, 2);
    EXPECT_EQ(dungeon->x, 87);
    EXPECT_EQ(dungeon->y, 52);
    EXPECT_EQ(dungeon->facing, 8);
    for (size_t j = 0; j < std::size(slots); ++j)
        EXPECT_EQ(party->provisions[j], slots[j].after) << j;

    // The autosave holds the town from before the entry: the provision is uneaten there. Read from the party file
    // (provision slot 0 at byte 20008): a slot holding no provision is nothing a game writes, so it does not load.
    sys->ReadSlotHeader(CGameSystem::AUTOSAVE_SLOT);
    EXPECT_EQ(sys->slotSummaries[CGameSystem::AUTOSAVE_SLOT].used, 1);
    EXPECT_EQ(testsupport::ReadBytes("SaveData/Save06/PGD01.vqx").substr(20008, 4), std::string("\0\0\x1B\x81", 4));
}

TEST_F(GateTest, EntriesKeepTheFacingWhereTheTableHasNone) {
    struct Case {
        int code, dungeon, floor, x, y, facing;
    };
    dungeon->facing = FACING_RIGHT;
    for (const Case c :
         {Case{1100, 1, 2, 52, 91, FACING_RIGHT}, Case{8, 8, 1, 17, 69, 2}, Case{3, 3, 1, 90, 90, 2},
          Case{9999, 1, 1, 76, 74, 2}, Case{5202, 5, 3, 54, 88, FACING_LEFT}, Case{6100, 6, 2, 107, 109, FACING_DOWN},
          Case{2101, 2, 2, 87, 52, FACING_LEFT}, Case{7201, 7, 3, 99, 99, FACING_DOWN}}) {
        SCOPED_TRACE(c.code);
        dungeon->facing = FACING_RIGHT;
        town->SetEntryPosition(c.code);
        EXPECT_EQ((std::vector<int>{dungeon->dungeonNo, dungeon->floorNo, dungeon->x, dungeon->y, dungeon->facing}),
                  (std::vector<int>{c.dungeon, c.floor, c.x, c.y, c.facing}));
    }
}

// The entry panel: rows fade and slide in one frame apart; a code without a label draws no text.
TEST_F(GateTest, EntryPanelRows) {
    town->entryCodes[0] = 1;
    town->entryCodes[1] = 5202;
    town->entryCodes[2] = 4102;
    town->entryLast = 2;
    const int box = Image(IMG_BOX_WHITE);
    struct Case {
        int openFrame;
        std::vector<int> rowAlphas;
    };
    for (const Case& c : {Case{0, {0, 0, 0}}, Case{2, {34, 17, 0}}, Case{11, {170, 170, 153}}}) {
        SCOPED_TRACE(c.openFrame);
        plat::ClearDrawLog();
        town->DrawEntryPoints(704, 5, 0, c.openFrame, 10, 20, 30);
        // The rows' dark bands, 960 wide and 36 long.
        std::vector<int> alphas;
        for (const auto& e : Ops("DrawModiGraph", box))
            if (e.ints[2] - e.ints[0] == 960 && e.blendMode == plat::kBlendAlpha && e.r == 0)
                alphas.push_back(e.blendParam);
        EXPECT_EQ(alphas, c.rowAlphas);
    }
    const std::vector<std::u16string> labels = TextsInFont(FONT_EDGE_26);
    EXPECT_EQ(labels, (std::vector<std::u16string>{u"T401  T410", u"T403  T417"}));
}

// Each kind of entry code names its floor and point lines; a settled panel stacks its rows 39 pixels apart down the
// slant, the first 32 pixels in, each label 28 right of and 3 below its row's corner.
TEST_F(GateTest, EntryLabelsByCodeOnSettledRows) {
    struct Case {
        int code;
        const char16_t* label; // null: the code has no label
    };
    const Case cases[] = {
        {19, u"T401  T410"},   {20, nullptr},         {2000, u"T401  T412"}, {8100, u"T402  T410"},
        {7101, u"T402  T411"}, {2101, u"T402  T412"}, {8200, u"T403  T410"}, {5201, u"T403  T415"},
        {8201, u"T403  T411"}, {4201, u"T403  T412"}, {8202, u"T403  T412"}, {4102, nullptr},
    };
    town->entryLast = static_cast<int>(std::size(cases)) - 1;
    for (size_t i = 0; i < std::size(cases); ++i)
        town->entryCodes[i] = cases[i].code;
    plat::ClearDrawLog();
    town->DrawEntryPoints(704, -1, 100, 100, 10, 20, 30);

    std::map<std::u16string, std::vector<std::vector<int>>> drawn;
    for (const auto& e : Texts())
        if (e.image == Font(FONT_EDGE_26)) drawn[e.text].push_back(Head(e, 2));
    std::map<std::u16string, std::vector<std::vector<int>>> expected;
    int x = 724, y = 0;
    CGameSystem::MovePolar(x, y, 32, 105);
    for (const Case& c : cases) {
        if (c.label) expected[c.label].push_back({x + 28, y + 3});
        CGameSystem::MovePolar(x, y, 39, 105);
    }
    EXPECT_EQ(drawn, expected);
}

// The gate's layers under the list, each image's draws in their order: the background unblended and shaken, the right
// gradient twice multiplied at half the gate colour, the turning ornament pair before and after the picture, the band
// in the colour then in black, the half-tone, the picture, and the name block's band and bars.
TEST_F(GateTest, GateLayersByImageInDrawOrder) {
    Done({123});
    dungeon->text.Set(21, u"Title Two");
    town->backgroundImages[FACILITY_GATE] = MakeImage(64, 36);
    town->dungeonThumbnail = MakeImage(64, 36);
    town->gateColor[0] = 200, town->gateColor[1] = 100, town->gateColor[2] = 50;
    town->menuCursor = 2;
    sys->language = LANG_ENGLISH;
    sys->frameCounter = 10;
    const double phi = sys->AnimPhase(1440) * 0.001745329 * 2.5;
    const int h = sys->WrappedTextHeight(3840, Font(FONT_AA_88), 1, u"Title Two");
    plat::ClearDrawLog();
    town->DrawGate();

    constexpr int N = plat::kBlendNone, A = plat::kBlendAlpha, D = plat::kBlendAdd, M = plat::kBlendMul;
    struct Draw {
        std::vector<int> head;
        int blend, param;
        std::array<int, 3> bright;
        std::vector<double> reals; // scale and angle of a rotated draw
    };
    const std::array<int, 3> c = {200, 100, 50}, white = {255, 255, 255}, black = {0, 0, 0};
    const Draw ring3 = {{1440, 540}, D, 170, c, {3.0, phi}}, ring4 = {{1440, 540}, D, 170, c, {4.0, -phi}};
    struct Layer {
        const char* what;
        const char* op;
        int image;
        std::vector<Draw> draws; // the first draws of this image and op, in order
    };
    const Layer layers[] = {
        {"background", "DrawGraph", town->backgroundImages[FACILITY_GATE], {{{0, 0}, N, 255, white, {}}}},
        {"right gradient and name band",
         "DrawExtendGraph",
         Image(IMG_GRADATION_W_LEFT),
         {{{1440, 0, 1920, 1080}, M, 200, {100, 50, 25}, {}},
          {{1440, 0, 1920, 1080}, M, 200, {100, 50, 25}, {}},
          {{640, 798, 1920, 782 - h}, A, 200, black, {}}}},
        {"ornament pair, twice", "DrawRotaGraph", Image(IMG_RECT_ORNAMENT3), {ring3, ring4, ring3, ring4}},
        {"band",
         "DrawExtendGraph",
         Image(IMG_GRADATION_UP),
         {{{0, 630, 1920, 830}, A, 170, c, {}}, {{0, 630, 1920, 830}, A, 170, black, {}}}},
        {"half-tone", "DrawRotaGraph", Image(IMG_HALF_TONE_W2), {{{1440, 540}, D, 200, c, {1.0, 0.0}}}},
        {"picture", "DrawRotaGraph", town->dungeonThumbnail, {{{1360, 479}, N, 255, white, {1.0, 0.0}}}},
    };
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.what);
        const auto got = Ops(layer.op, layer.image);
        ASSERT_GE(got.size(), layer.draws.size());
        for (size_t i = 0; i < layer.draws.size(); ++i) {
            SCOPED_TRACE(i);
            const Draw& w = layer.draws[i];
            EXPECT_EQ(Head(got[i], static_cast<int>(w.head.size())), w.head);
            ExpectBlend(got[i], w.blend, w.param, w.bright[0], w.bright[1], w.bright[2]);
            ASSERT_GE(got[i].reals.size(), w.reals.size());
            for (size_t k = 0; k < w.reals.size(); ++k)
                EXPECT_NEAR(got[i].reals[k], w.reals[k], 1e-9) << "real " << k;
        }
    }
    // The name block's bars in the gate colour.
    const uint32_t colour = plat::GetColour(200, 100, 50);
    std::vector<std::vector<int>> bars;
    for (const auto& e : Ops("DrawBox"))
        if (static_cast<uint32_t>(e.ints[4]) == colour && e.blendMode == N) bars.push_back(Head(e, 4));
    for (const std::vector<int>& bar : {std::vector<int>{1912, 0, 1916, 727}, std::vector<int>{944, 794, 1843, 798}})
        EXPECT_NE(std::find(bars.begin(), bars.end(), bar), bars.end()) << testing::PrintToString(bar);
}

// The dungeon's name by language (none on the way back), its picture, and a spark on every fourth frame.
TEST_F(GateTest, GateScreenNameBlockAndPicture) {
    Done({123});
    dungeon->text.Set(18, u"Name2");
    dungeon->text.Set(21, u"Long Title Two");
    town->dungeonThumbnail = MakeImage(64, 36);
    town->menuTimer = 50;
    struct Case {
        int row, language;
        bool english, japanese;
    };
    for (const Case c : {Case{2, LANG_ENGLISH, true, false}, Case{2, LANG_JAPANESE, false, true},
                         Case{0, LANG_ENGLISH, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.row << " " << c.language);
        town->menuCursor = c.row;
        sys->language = c.language;
        plat::ClearDrawLog();
        town->DrawGate();
        // The list window names its rows too, in a font of its own.
        const auto inFont = [this](const std::u16string& text, int slot) {
            std::vector<plat::DrawLogEntry> out;
            for (const auto& e : TextsEqual(text))
                if (e.image == Font(slot)) out.push_back(e);
            return out;
        };
        const auto english = inFont(u"Long Title Two", FONT_AA_88);
        const auto japanese = inFont(u"Name2", FONT_AA_100);
        ASSERT_EQ(english.size(), c.english ? 1u : 0u);
        ASSERT_EQ(japanese.size(), c.japanese ? 1u : 0u);
        if (c.english) {
            const int h = sys->WrappedTextHeight(3840, Font(FONT_AA_88), 1, u"Long Title Two");
            EXPECT_EQ(Head(english[0], 2), (std::vector<int>{1840 - Width(u"Long Title Two", FONT_AA_88), 803 - h}));
        }
        if (c.japanese) {
            EXPECT_EQ(Head(japanese[0], 2), (std::vector<int>{1904 - Width(u"Name2", FONT_AA_100), 700}));
        }
        const auto picture = Ops("DrawRotaGraph", town->dungeonThumbnail);
        ASSERT_EQ(picture.size(), 1u);
        EXPECT_EQ(Head(picture[0], 2), (std::vector<int>{1360, 479}));
    }

    sys->ClearSceneParticles();
    for (int frame : {8, 9, 10, 11})
        sys->frameCounter = frame, town->DrawGate();
    EXPECT_EQ(LiveParticles(sys->sceneParticles), 1);
}

} // namespace gate_test
