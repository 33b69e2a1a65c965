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
