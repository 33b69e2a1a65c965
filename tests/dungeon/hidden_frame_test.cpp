// The dungeon's frame under an event whose backdrop hides the whole screen: which frames count as hidden, and that
// drawing one into the sink leaves the very pixels that drawing it in full leaves.
#include "platform/render/render_probe.h"
#include "tests/dungeon/PanelFixture.h"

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
