// The image draws of one frame of a spell, each under the slot that holds its image and marked when it fell inside a
// screen-blend pass (from the capture of the screen that opens the pass to the dodge that closes it), and the corners a
// four-corner draw of a stand-in image should reach. Give every slot a stand-in first (StandInEverySlot).
#pragma once

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace spelltest {

struct LayerDraw {
    int slot;
    bool pass;
    plat::DrawLogEntry e;
};

// The draws of frame `frame` of `s` (run by the caller up to the frame before) into an image slot, in call order.
inline std::vector<LayerDraw> LayerDrawsOfFrame(CSpell& s, int frame) {
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    s.Animate(frame);
    std::vector<LayerDraw> draws;
    bool pass = false;
    for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
        if (e.op == "GetDrawScreenGraph") pass = true;
        if (e.op == "BlendDodge") pass = false;
        const int slot = SlotOf(s, e.image);
        if (slot >= 0) draws.push_back({slot, pass, e});
    }
    plat::ClearDrawLog();
    plat::EnableDrawLog(false);
    return draws;
}

// A four-corner draw of a w x h image centred on (x, y): scaled along the image's axes and then turned by `radians`,
// or, with `screenAxes`, turned first and then scaled along the screen's axes. Its corners, from the image's top left
// clockwise, are to land within a pixel and a half of where that puts them.
struct Quad {
    double x, y, scaleX, scaleY, radians;
    bool screenAxes;
};
inline void ExpectCorners(const plat::DrawLogEntry& e, const Quad& q, int w, int h) {
    ASSERT_EQ(e.op, "DrawModiGraph");
    ASSERT_GE(e.ints.size(), 8u);
    const double c = std::cos(q.radians), s = std::sin(q.radians);
    const double px[4] = {-w / 2.0, w / 2.0, w / 2.0, -w / 2.0};
    const double py[4] = {-h / 2.0, -h / 2.0, h / 2.0, h / 2.0};
    for (int i = 0; i < 4; ++i) {
        double x = 0, y = 0;
        if (q.screenAxes) {
            x = q.scaleX * (c * px[i] - s * py[i]);
            y = q.scaleY * (s * px[i] + c * py[i]);
        } else {
            x = c * q.scaleX * px[i] - s * q.scaleY * py[i];
            y = s * q.scaleX * px[i] + c * q.scaleY * py[i];
        }
        EXPECT_NEAR(e.ints[2 * i], q.x + x, 1.5) << "corner " << i << " x";
        EXPECT_NEAR(e.ints[2 * i + 1], q.y + y, 1.5) << "corner " << i << " y";
    }
}

// One layer draw as a test expects it: the slot, inside a screen-blend pass or not, the blend and its parameter (as the
// platform clamps it), the kind (rotated; four-corner along the image's axes; four-corner turned first and scaled
// along the screen's axes), centre, scales (a rotated draw has one) and angle.
enum LayerKind { kRotated, kQuad, kTransformed };
struct LayerRow {
    int slot;
    bool pass;
    int blend, param;
    LayerKind kind;
    double x, y, scaleX, scaleY, radians;
};
// `d` drew a w x h stand-in as `r` says.
inline void ExpectLayerDraw(const LayerDraw& d, const LayerRow& r, int w, int h) {
    EXPECT_EQ(d.slot, r.slot);
    EXPECT_EQ(d.pass, r.pass);
    EXPECT_EQ(d.e.blendMode, r.blend);
    EXPECT_EQ(d.e.blendParam, r.param);
    if (r.kind != kRotated) {
        ExpectCorners(d.e, {r.x, r.y, r.scaleX, r.scaleY, r.radians, r.kind == kTransformed}, w, h);
        return;
    }
    ASSERT_EQ(d.e.op, "DrawRotaGraph");
    EXPECT_EQ(d.e.ints, (std::vector<int>{int(r.x), int(r.y), 1, 0}));
    ASSERT_EQ(d.e.reals.size(), 2u);
    EXPECT_NEAR(d.e.reals[0], r.scaleX, 1e-9);
    EXPECT_NEAR(d.e.reals[1], r.radians, 1e-6);
}

// The frame's draws `got` are exactly the rows `want`, in order, each of a w x h stand-in.
template <typename Draws, typename Rows>
void ExpectLayerDraws(const Draws& got, const Rows& want, int w, int h) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "draw " << i);
        ExpectLayerDraw(got[i], want[i], w, h);
    }
}

} // namespace spelltest
