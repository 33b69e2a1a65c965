// Frames under an opaque cover of the whole screen (an event's backdrop, New game's still copy, the battle intro's wipe
// band): which frames count as hidden, and that drawing one into the sink leaves the very pixels that drawing it in
// full leaves.
#include "events/StoryFrame.h"
#include "platform/render/render_probe.h"
#include "tests/dungeon/PanelFixture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

class HiddenFrameTest : public DungeonPanelTest {
protected:
    void SetUp() override {
        DungeonPanelTest::SetUp();
        plat::SetNoRaster(false);
        // The blurred copy is opaque, as the event makes it.
        copy = plat::MakeScreen(plat::kScreenWidth, plat::kScreenHeight, false);
        plat::SetDrawTarget(copy);
        plat::DrawBox(0, 0, 1920, 1080, plat::GetColour(10, 20, 30), true);
        for (int i = 0; i < 8; ++i)
            plat::DrawBox(i * 240, 0, i * 240 + 200, 1080, plat::GetColour(30 * i, 200 - 20 * i, 90), true);
        plat::SetDrawTarget(plat::kBackScreen);
        auto e = std::make_unique<CEvent>();
        e->manager = events;
        e->system = sys;
        e->dungeon = d;
        e->images[EVENT_IMAGE_CAPTURE_BLUR] = copy;
        e->framedByBackdrop = true;
        e->step = 10;
        e->frame = 5;
        event = e.get();
        events->current = std::move(e);
        d->dungeonNo = 1;
        d->floorNo = 1;
        d->state = DUNGEON_IDLE;
        sys->frameCounter = 12;
    }
    void TearDown() override {
        if (events->current) events->current->images[EVENT_IMAGE_CAPTURE_BLUR] = 0;
        events->current.reset();
        plat::DeleteImage(copy);
        plat::SetNoRaster(true);
        DungeonPanelTest::TearDown();
    }

    // The dungeon's frame and the event's backdrop over it, as one frame of the scene draws them.
    std::vector<uint8_t> Frame() {
        plat::SeedRand(7);
        plat::ClearDrawScreen();
        d->Draw();
        event->frame += 1;
        event->DrawBackdrop(1);
        event->frame -= 1;
        std::vector<uint8_t> pixels;
        EXPECT_TRUE(plat::detail::ReadImagePixels(plat::kBackScreen, &pixels));
        return pixels;
    }

    int copy = 0;
    CEvent* event = nullptr;
};

TEST_F(HiddenFrameTest, OnlyFramesTheBackdropHidesWholeAreHidden) {
    EXPECT_TRUE(d->FrameIsHidden());
    const struct {
        const char* what;
        bool framed;
        int step, frame, state, counter;
        bool hasCopy, hidden;
    } cases[] = {
        {"dialogue", true, 10, 5, DUNGEON_STEPPING, 12, true, true},
        {"not framed by the backdrop", false, 10, 5, DUNGEON_IDLE, 12, true, false},
        {"opening, next frame still fading in", true, 0, 60, DUNGEON_IDLE, 12, true, false},
        {"opening, next frame opaque", true, 0, 61, DUNGEON_IDLE, 12, true, true},
        {"ending fades out", true, EVENT_STEP_ENDING, 0, DUNGEON_IDLE, 12, true, false},
        {"no screen copy", true, 10, 5, DUNGEON_IDLE, 12, false, false},
        {"battle intro", true, 10, 5, DUNGEON_BATTLE_START, 12, true, false},
        {"floor title keeps its copy", true, 10, 5, DUNGEON_ENTERING, FLOOR_TITLE_CAPTURE_FRAME, true, false},
        {"floor title after its copy", true, 10, 5, DUNGEON_ENTERING, FLOOR_TITLE_CAPTURE_FRAME + 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        event->framedByBackdrop = c.framed;
        event->step = c.step;
        event->frame = c.frame;
        event->images[EVENT_IMAGE_CAPTURE_BLUR] = c.hasCopy ? copy : 0;
        d->state = c.state;
        sys->frameCounter = c.counter;
        EXPECT_EQ(d->FrameIsHidden(), c.hidden);
    }
    event->images[EVENT_IMAGE_CAPTURE_BLUR] = copy;
    d->state = DUNGEON_IDLE;
    event->step = 10;
    event->framedByBackdrop = true;
    plat::SetNoRaster(true);
    EXPECT_FALSE(d->FrameIsHidden()); // the draw log keeps every draw on the back screen
    plat::SetNoRaster(false);
    events->current.reset();
    EXPECT_FALSE(d->FrameIsHidden());
}

TEST_F(HiddenFrameTest, HiddenFrameSkipsTheFullScreenPassesAndLeavesTheSamePixels) {
    for (int state : {DUNGEON_IDLE, DUNGEON_STEPPING, DUNGEON_ENTERING}) {
        SCOPED_TRACE(state);
        d->state = state;
        sys->frameCounter = state == DUNGEON_ENTERING ? 40 : 6;
        event->framedByBackdrop = false;
        const std::vector<uint8_t> drawn = Frame();

        event->framedByBackdrop = true;
        StartLog();
        const std::vector<uint8_t> hidden = Frame();
        EXPECT_TRUE(hidden == drawn);
        EXPECT_EQ(plat::GetDrawTarget(), plat::kBackScreen);
        for (const auto& e : plat::GetDrawLog()) {
            EXPECT_NE(e.op, "BlendDodge");
            EXPECT_NE(e.op, "FilterGauss");
        }
    }
}

// The battle start: the intro draws last, and from the frame its wipe band holds the whole screen everything drawn
// before it (the dungeon's frame and the intro's dark veil) goes to the sink.
class BattleStartHiddenTest : public HiddenFrameTest {
protected:
    void SetUp() override {
        HiddenFrameTest::SetUp();
        events->current.reset();
        event = nullptr;
        box = plat::MakeScreen(32, 32, false);
        plat::SetDrawTarget(box);
        plat::DrawBox(0, 0, 32, 32, plat::GetColour(255, 255, 255), true);
        plat::SetDrawTarget(plat::kBackScreen);
        sys->systemImages[IMG_BOX_WHITE] = box;
        // A background with shapes, so that its tint shows.
        d->backgroundImage = MakeImage(plat::kScreenWidth, plat::kScreenHeight);
        plat::SetDrawTarget(d->backgroundImage);
        plat::DrawBox(0, 0, 1920, 1080, plat::GetColour(200, 160, 90), true);
        plat::DrawCircle(700, 500, 260, plat::GetColour(60, 220, 140), true);
        plat::SetDrawTarget(plat::kBackScreen);
        d->state = DUNGEON_BATTLE_START;
    }
    void TearDown() override {
        sys->systemImages[IMG_BOX_WHITE] = 0;
        plat::DeleteImage(box);
        HiddenFrameTest::TearDown();
    }

    std::vector<uint8_t> StartFrame(int t) {
        sys->frameCounter = t;
        plat::SeedRand(7);
        plat::ClearDrawScreen();
        d->Draw();
        std::vector<uint8_t> pixels;
        EXPECT_TRUE(plat::detail::ReadImagePixels(plat::kBackScreen, &pixels));
        return pixels;
    }

    int box = 0;
};

TEST_F(BattleStartHiddenTest, OnlyFramesTheWipeHoldsWholeAreHidden) {
    const struct {
        int frame;
        bool hidden;
    } rows[] = {{9, false}, {20, false}, {29, false}, {30, true}, {45, true}, {60, true}, {63, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.frame);
        sys->frameCounter = row.frame;
        EXPECT_EQ(d->FrameIsHidden(), row.hidden);
    }
    sys->frameCounter = 45;
    // A box picture with one clear pixel leaves the band see-through there.
    const int seeThrough = plat::MakeScreen(32, 32, true);
    plat::SetDrawTarget(seeThrough);
    plat::DrawBox(0, 0, 32, 32, plat::GetColour(255, 255, 255), true);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawTarget(plat::kBackScreen);
    sys->systemImages[IMG_BOX_WHITE] = seeThrough;
    EXPECT_TRUE(d->FrameIsHidden());
    plat::SetDrawTarget(seeThrough);
    plat::ClearDrawScreen();
    plat::DrawBox(0, 0, 32, 31, plat::GetColour(255, 255, 255), true);
    plat::SetDrawTarget(plat::kBackScreen);
    EXPECT_FALSE(d->FrameIsHidden()); // read again for the changed pixels
    sys->systemImages[IMG_BOX_WHITE] = box;
    plat::DeleteImage(seeThrough);
    EXPECT_TRUE(d->FrameIsHidden());
    plat::SetNoRaster(true);
    EXPECT_FALSE(d->FrameIsHidden());
    plat::SetNoRaster(false);
}

TEST_F(BattleStartHiddenTest, HiddenStartLeavesTheSamePixelsAndDrawsTheWipeOnTheScreen) {
    for (int t : {20, 30, 45, 60}) {
        SCOPED_TRACE(t);
        // A sink that cannot be had draws everything on the screen.
        const int sink = d->hiddenSink;
        d->hiddenSink = -1;
        const std::vector<uint8_t> drawn = StartFrame(t);
        d->hiddenSink = sink;
        StartLog();
        const std::vector<uint8_t> hidden = StartFrame(t);
        EXPECT_TRUE(hidden == drawn);
        EXPECT_EQ(plat::GetDrawTarget(), plat::kBackScreen);
        int sunk = 0, wipesOnScreen = 0, gauss = 0;
        for (const auto& e : plat::GetDrawLog()) {
            if (e.target == d->hiddenSink) ++sunk; // a frame seen draws its layer groups on surfaces
            if (e.op == "DrawModiGraph" && e.image == box && e.target == plat::kBackScreen) ++wipesOnScreen;
            if (e.op == "FilterGauss") ++gauss;
        }
        EXPECT_EQ(sunk > 0, t >= 30);
        if (t >= 30) {
            EXPECT_EQ(gauss, 0);
        }
        EXPECT_EQ(wipesOnScreen, 1);
    }
    // The first frame seen after a hidden one takes nothing kept from it, even for what changed just before it: the
    // same as a frame drawn elsewhere, which keeps nothing.
    d->themeColor[0] = 30;
    StartFrame(45);
    d->state = DUNGEON_IDLE;
    const int counter = d->spriteCounter;
    const auto walkFrame = [&](int target) {
        d->spriteCounter = counter;
        std::fill(std::begin(d->ambientParticles), std::end(d->ambientParticles), 0);
        sys->frameCounter = 6;
        plat::SeedRand(7);
        plat::SetDrawTarget(target);
        plat::ClearDrawScreen();
        d->Draw();
        plat::SetDrawTarget(plat::kBackScreen);
        std::vector<uint8_t> pixels;
        EXPECT_TRUE(plat::detail::ReadImagePixels(target, &pixels));
        return pixels;
    };
    const std::vector<uint8_t> seen = walkFrame(plat::kBackScreen);
    const int elsewhere = plat::MakeScreen(plat::kScreenWidth, plat::kScreenHeight, false);
    EXPECT_TRUE(seen == walkFrame(elsewhere));
    plat::DeleteImage(elsewhere);
}

// Every dungeon's screen-blend groups (its drifting lights, its overlays' groups, the floor title's ornaments) draw
// their layers on a surface of their own: the same pixels as the ordinary groups, which a surface that cannot be had
// falls back to.
TEST_F(BattleStartHiddenTest, LayerGroupsOfEveryDungeonLeaveThePixelsOfTheOrdinaryGroups) {
    for (int tile : {96, 97, 98, 99, 100}) {
        d->tileImages[tile] = MakeImage(tile >= 99 ? plat::kScreenWidth : 128, tile >= 99 ? plat::kScreenHeight : 128);
        plat::SetDrawTarget(d->tileImages[tile]);
        plat::DrawCircle(64, 64, 40 + tile - 96, plat::GetColour(250 - tile, 40 * (tile - 95), 120), true);
        plat::DrawBox(300, 200, 900, 260, plat::GetColour(90, 200, tile), true);
    }
    plat::SetDrawTarget(sys->versatileImages[1]);
    plat::DrawCircle(32, 32, 30, plat::GetColour(255, 255, 255), true);
    sys->versatileImages[0] = sys->versatileImages[1];
    plat::SetDrawTarget(sys->systemImages[IMG_RECT_ORNAMENT3]);
    plat::DrawCircle(16, 16, 14, plat::GetColour(200, 230, 255), true);
    plat::SetDrawTarget(plat::kBackScreen);
    const struct {
        int dungeon, floor, y, state, frame;
    } rows[] = {
        {1, 1, 130, DUNGEON_IDLE, 40},   {3, 1, 0, DUNGEON_IDLE, 40}, {4, 1, 0, DUNGEON_IDLE, 40},
        {5, 1, 0, DUNGEON_IDLE, 40},     {6, 1, 0, DUNGEON_IDLE, 40}, {7, 1, 0, DUNGEON_IDLE, 40},
        {2, 1, 0, DUNGEON_ENTERING, 50},
    };
    const int counter = d->spriteCounter;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dungeon * 1000 + row.floor * 100 + row.state);
        const auto frames = [&] {
            d->spriteCounter = counter;
            sys->ClearSceneParticles();
            d->dungeonNo = row.dungeon;
            d->floorNo = row.floor;
            d->y = row.y;
            std::fill(std::begin(d->ambientParticles), std::end(d->ambientParticles), 0);
            plat::SeedRand(7);
            // The lights fade in: the last of a few frames shows them.
            for (int f = row.frame - 7; f <= row.frame; ++f) {
                d->state = row.state;
                sys->frameCounter = f;
                plat::ClearDrawScreen();
                d->Draw();
            }
            std::vector<uint8_t> pixels;
            EXPECT_TRUE(plat::detail::ReadImagePixels(plat::kBackScreen, &pixels));
            return pixels;
        };
        StartLog();
        const std::vector<uint8_t> layered = frames();
        int onLayer = 0;
        for (const auto& e : plat::GetDrawLog())
            if (e.target == sys->layerBlendImage && e.op != "ClearDrawScreen") ++onLayer;
        EXPECT_GT(onLayer, 0);
        const int surface = sys->layerBlendImage;
        sys->layerBlendImage = -1;
        EXPECT_TRUE(layered == frames());
        sys->layerBlendImage = surface;
    }
}

// New game's first hand-over: the prologue draws its still copy of the screen whole over the dungeon from the frame
// after it took it, and from the frame the intro's wipe holds the whole screen the copy and the flash go under it too.
class PrologueHandOverHiddenTest : public BattleStartHiddenTest {
protected:
    void SetUp() override {
        BattleStartHiddenTest::SetUp();
        d->state = DUNGEON_IDLE;
        sys->scene = SCENE_DUNGEON;
        events->current = events->CreateEvent(100, 100, 1025, 0, -1);
        ASSERT_NE(events->current, nullptr);
        prologue = events->current.get();
        ASSERT_NE(prologue->battle, nullptr);
        // The screen as the first frame leaves it, copied.
        for (int i = 0; i < 6; ++i)
            plat::DrawBox(i * 320, 0, i * 320 + 300, 1080, plat::GetColour(40 * i, 220 - 30 * i, 120), true);
        storyframe::CaptureScreen(*prologue);
        plat::ClearDrawScreen();
    }
    void TearDown() override {
        events->current.reset();
        BattleStartHiddenTest::TearDown();
    }

    // Frame f of the hand-over: the dungeon, then the event, from the same state every time.
    std::vector<uint8_t> HandOverFrame(int f) {
        prologue->step = 0;
        prologue->frame = f - 1;
        sys->scene = SCENE_DUNGEON;
        sys->frameCounter = 12;
        sys->ClearSceneParticles();
        plat::SeedRand(7);
        plat::ClearDrawScreen();
        d->Draw();
        prologue->Update();
        std::vector<uint8_t> pixels;
        EXPECT_TRUE(plat::detail::ReadImagePixels(plat::kBackScreen, &pixels));
        return pixels;
    }

    CEvent* prologue = nullptr;
};

TEST_F(PrologueHandOverHiddenTest, HiddenHandOverLeavesTheSamePixels) {
    const int copy = prologue->images[EVENT_IMAGE_CAPTURE];
    for (int f : {2, 15, 29, 30, 45, 60}) {
        SCOPED_TRACE(f);
        prologue->step = 0;
        prologue->frame = f - 1;
        EXPECT_TRUE(d->FrameIsHidden());
        const int sink = d->hiddenSink;
        d->hiddenSink = -1;
        const std::vector<uint8_t> drawn = HandOverFrame(f);
        d->hiddenSink = sink;
        StartLog();
        const std::vector<uint8_t> hidden = HandOverFrame(f);
        EXPECT_TRUE(hidden == drawn);
        EXPECT_EQ(plat::GetDrawTarget(), plat::kBackScreen);
        int copiesOnScreen = 0, wipesOnScreen = 0;
        for (const auto& e : plat::GetDrawLog()) {
            if (e.target != plat::kBackScreen) continue;
            if (e.op == "DrawGraph" && e.image == copy) ++copiesOnScreen;
            if (e.op == "DrawModiGraph" && e.image == box) ++wipesOnScreen;
            // The dungeon's blur band is left out under the copy.
            if (e.op == "FilterGauss") ADD_FAILURE() << "a blur on the screen";
        }
        EXPECT_EQ(copiesOnScreen, f >= 30 ? 0 : 1);
        EXPECT_EQ(wipesOnScreen, f >= 10 ? 1 : 0);
    }
}

TEST_F(PrologueHandOverHiddenTest, OnlyAnOpaqueCopyOfTheWholeScreenHidesTheDungeon) {
    prologue->step = 0;
    prologue->frame = 14;
    EXPECT_TRUE(d->FrameIsHidden());
    prologue->step = 1;
    EXPECT_FALSE(d->FrameIsHidden()); // past the first hand-over the copy is not drawn
    prologue->step = 0;
    // Drawn over after it was taken, the copy no longer is the screen.
    const int copy = prologue->images[EVENT_IMAGE_CAPTURE];
    plat::SetDrawTarget(copy);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::DrawBox(0, 0, 10, 10, plat::GetColour(0, 0, 0), true);
    plat::SetDrawTarget(plat::kBackScreen);
    EXPECT_FALSE(d->FrameIsHidden());
    EXPECT_FALSE(prologue->CaptureIsOpaqueScreen());
    // Taken from another surface, it holds that surface's alpha.
    const int other = MakeImage(1920, 1080);
    plat::SetDrawTarget(other);
    storyframe::CaptureScreen(*prologue);
    plat::SetDrawTarget(plat::kBackScreen);
    EXPECT_FALSE(d->FrameIsHidden());
    storyframe::CaptureScreen(*prologue);
    EXPECT_TRUE(d->FrameIsHidden());
    plat::SetNoRaster(true);
    storyframe::CaptureScreen(*prologue);
    plat::SetNoRaster(false);
    EXPECT_FALSE(d->FrameIsHidden());
}

} // namespace

namespace {

// The overlays of the first dungeon drawn over the map view's cells alone, the rest from the kept overlaid
// background: the same pixels as the whole overlays, and the kept copy made again whenever what it shows changes.
class KeptOverlaysTest : public DungeonPanelTest {
protected:
    void SetUp() override {
        DungeonPanelTest::SetUp();
        plat::SetNoRaster(false);
        d->dungeonNo = 1;
        d->floorNo = 1;
        d->state = DUNGEON_IDLE;
        d->x = d->y = 70;
        for (int tile : {99, 100}) {
            d->tileImages[tile] = Picture(tile);
        }
        d->tileImages[5] = MakeImage(160, 80);
        plat::SetDrawTarget(d->tileImages[5]);
        plat::DrawBox(0, 0, 160, 80, plat::GetColour(200, 180, 40), true);
        for (int cx = 66; cx <= 74; ++cx)
            for (int cy = 66; cy <= 74; ++cy) {
                d->layerG[cx][cy] = (cx + cy) % 3 == 0 ? 5 : 0;
                d->automap[cx][cy] = AUTOMAP_MAPPED + 20;
            }
        plat::SetDrawTarget(plat::kBackScreen);
        reference = plat::MakeScreen(plat::kScreenWidth, plat::kScreenHeight, false);
    }
    void TearDown() override {
        plat::DeleteImage(reference);
        plat::SetNoRaster(true);
        DungeonPanelTest::TearDown();
    }

    // A screen-sized overlay picture with shapes of its own.
    int Picture(int seed) {
        const int image = MakeImage(plat::kScreenWidth, plat::kScreenHeight);
        plat::SetDrawTarget(image);
        plat::DrawBox(0, 0, 1920, 1080, plat::GetColour(seed, 255 - seed, 128), true);
        plat::DrawCircle(900 + seed, 500, 300, plat::GetColour(40, seed, 220), true);
        plat::SetDrawTarget(plat::kBackScreen);
        return image;
    }

    // One frame into `target` from the same state every time.
    std::vector<uint8_t> Frame(int target) {
        const int counter = d->spriteCounter;
        plat::SeedRand(3);
        plat::SetDrawTarget(target);
        plat::ClearDrawScreen();
        d->Draw();
        plat::SetDrawTarget(plat::kBackScreen);
        d->spriteCounter = counter;
        std::fill(std::begin(d->ambientParticles), std::end(d->ambientParticles), 0);
        std::vector<uint8_t> pixels;
        EXPECT_TRUE(plat::detail::ReadImagePixels(target, &pixels));
        return pixels;
    }
    // How often this frame drew an overlay picture over the whole screen.
    int WholeOverlays() const {
        int n = 0;
        for (const auto& e : plat::GetDrawLog())
            if (e.op == "DrawGraph" && (e.image == d->tileImages[99] || e.image == d->tileImages[100])) ++n;
        return n;
    }

    int reference = 0;
};

TEST_F(KeptOverlaysTest, MatchesTheWholeOverlaysAndIsRemadeForEachChangeItShows) {
    ASSERT_TRUE(d->OverlaysArePlainPictures());
    enum Change { None, Walk, Theme, Shake, Picture99, Pixels100, Dungeon2 };
    const struct {
        const char* what;
        Change change;
        bool remade;
    } rows[] = {
        {"first frame", None, true},
        {"nothing changed", None, false},
        {"the party walked", Walk, false},
        {"theme colour", Theme, true},
        {"screen shake", Shake, true},
        {"overlay picture", Picture99, true},
        {"overlay picture's pixels", Pixels100, true},
        {"another dungeon's list", Dungeon2, true},
    };
    const auto apply = [&](Change change) {
        switch (change) {
        case None:
            break;
        case Walk:
            d->x = 71;
            break;
        case Theme:
            d->themeColor[0] = 30;
            break;
        case Shake:
            sys->shakeX = 6;
            break;
        case Picture99:
            d->tileImages[99] = Picture(40);
            break;
        case Pixels100:
            plat::SetDrawTarget(d->tileImages[100]);
            plat::DrawBox(100, 100, 400, 300, plat::GetColour(0, 0, 0), true);
            plat::SetDrawTarget(plat::kBackScreen);
            break;
        case Dungeon2:
            d->dungeonNo = 2;
            break;
        }
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        apply(row.change);
        // Drawn into another target, the frame takes the whole overlays and keeps nothing.
        const std::vector<uint8_t> expected = Frame(reference);
        StartLog();
        const std::vector<uint8_t> kept = Frame(plat::kBackScreen);
        EXPECT_TRUE(kept == expected);
        EXPECT_EQ(WholeOverlays() > 0, row.remade);
    }
    // Without rasterising, the draw log shows the whole overlays every frame.
    plat::SetNoRaster(true);
    StartLog();
    d->Draw();
    EXPECT_GT(WholeOverlays(), 0);
}

} // namespace
