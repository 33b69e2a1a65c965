// Image drawing primitives: thin wrappers over the platform that add the screen shake, the argument orders and the
// corner geometry of the quadrilateral forms, plus the colour-dodge screen blend.
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"

#include "platform/plat.h"
#include "platform/plat_math.h"
#include "system/SafeMath.h"

#include <cmath>
#include <cstdint>

namespace {

using angles::kDegree;

// Truncation toward zero that stays defined for huge or non-finite products.
int64_t Trunc64(double v) {
    if (!(v == v)) return 0;
    if (v >= 9.0e18) return INT64_C(9000000000000000000);
    if (v <= -9.0e18) return -INT64_C(9000000000000000000);
    return static_cast<int64_t>(v);
}

} // namespace

void CGameSystem::FillBox(int x1, int y1, int x2, int y2, uint32_t colour, int blendMode, int blendParam) {
    plat::SetDrawBlendMode(blendMode, blendParam);
    plat::DrawBox(x1, y1, x2, y2, colour, true);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

int CGameSystem::DrawBoxGrid(int x, int y, int boxWidth, int boxHeight, int columns, int rows, int spacing, int red,
                             int green, int blue) {
    const uint32_t colour = plat::GetColour(red, green, blue);
    const int64_t stepX = static_cast<int64_t>(boxWidth) + spacing;
    const int64_t stepY = static_cast<int64_t>(boxHeight) + spacing;
    for (int i = 0; i < rows; ++i) {
        const int64_t top = y + stepY * i;
        for (int j = 0; j < columns; ++j) {
            const int64_t left = x + stepX * j;
            plat::DrawBox(SaturateInt(left), SaturateInt(top), SaturateInt(left + boxWidth),
                          SaturateInt(top + boxHeight), colour, true);
        }
    }
    return SaturateInt(static_cast<int64_t>(boxWidth) * columns +
                       static_cast<int64_t>(spacing) * (columns - int64_t{1}));
}

void CGameSystem::DrawImage(int x, int y, int image, int trans, int shake) {
    const int sx = shake != 0 ? shakeX : 0, sy = shake != 0 ? shakeY : 0;
    plat::DrawGraph(AddSaturate(x, sx), AddSaturate(y, sy), image, trans != 0);
}

void CGameSystem::DrawImageStretched(int x1, int y1, int x2, int y2, int image, int trans, int shake) {
    const int sx = shake != 0 ? shakeX : 0, sy = shake != 0 ? shakeY : 0;
    plat::DrawExtendGraph(AddSaturate(x1, sx), AddSaturate(y1, sy), AddSaturate(x2, sx), AddSaturate(y2, sy), image,
                          trans != 0);
}

void CGameSystem::DrawRotatedImageXY(int x, int y, double scaleX, double scaleY, double angle, int image, int shake) {
    DrawTurnedImageXY(x, y, scaleX, scaleY, angles::TurnOf(angle), image, shake);
}

void CGameSystem::DrawTurnedImageXY(int x, int y, double scaleX, double scaleY, const angles::Turn& turn, int image,
                                    int shake) {
    int w = 0, h = 0;
    if (plat::GetImageSize(image, &w, &h) != 0) return;
    // In hundredths of a pixel, so that the corners are truncated once, after the rotation.
    const int64_t hw = Trunc64(w * 50 * scaleX);
    const int64_t hh = Trunc64(h * 50 * scaleY);
    // The corners (-hw, -hh), (hw, -hh), (hw, hh), (-hw, hh) turned: c x dx - s x dy and s x dx + c x dy. Negating
    // a factor or a difference is exact and truncation is symmetric, so each corner is one of two sums per axis or
    // its negation, to the bit.
    const double fw = static_cast<double>(hw), fh = static_cast<double>(hh);
    const double cw = turn.cos * fw, sh = turn.sin * fh, sw = turn.sin * fw, ch = turn.cos * fh;
    const int64_t xDiff = Trunc64(cw - sh), xSum = Trunc64(cw + sh);
    const int64_t yDiff = Trunc64(sw - ch), ySum = Trunc64(sw + ch);
    const int64_t cx = int64_t{100} * x + (shake == 1 ? int64_t{100} * shakeX : 0);
    const int64_t cy = int64_t{100} * y + (shake == 1 ? int64_t{100} * shakeY : 0);
    const int64_t offsetX[4] = {-xDiff, xSum, xDiff, -xSum};
    const int64_t offsetY[4] = {-ySum, yDiff, ySum, -yDiff};
    int corner[8];
    for (int i = 0; i < 4; ++i) {
        corner[i * 2] = SaturateInt((cx + offsetX[i]) / 100);
        corner[i * 2 + 1] = SaturateInt((cy + offsetY[i]) / 100);
    }
    plat::DrawModiGraph(corner[0], corner[1], corner[2], corner[3], corner[4], corner[5], corner[6], corner[7], image,
                        true);
}

void CGameSystem::DrawQuadImage(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image, int trans,
                                int shake) {
    const int sx = shake != 0 ? shakeX : 0, sy = shake != 0 ? shakeY : 0;
    plat::DrawModiGraph(AddSaturate(x1, sx), AddSaturate(y1, sy), AddSaturate(x2, sx), AddSaturate(y2, sy),
                        AddSaturate(x3, sx), AddSaturate(y3, sy), AddSaturate(x4, sx), AddSaturate(y4, sy), image,
                        trans != 0);
}

void CGameSystem::DrawTransformedImage(int x, int y, double scaleX, double scaleY, double angle, int image) {
    int w = 0, h = 0;
    if (plat::GetImageSize(image, &w, &h) != 0) return;
    const int hw = w / 2, hh = h / 2;
    // Scaling after the rotation acts along the screen's axes, so an unevenly scaled turned image is sheared.
    const plat::Mat4 m = plat::Mat4::RotationZ(static_cast<float>(angle)) *
                         plat::Mat4::Scaling(static_cast<float>(scaleX), static_cast<float>(scaleY), 1.0f) *
                         plat::Mat4::Translation(static_cast<float>(x), static_cast<float>(y), 0.0f);
    const int cx[4] = {-hw, hw, hw, -hw};
    const int cy[4] = {-hh, -hh, hh, hh};
    int corner[8];
    for (int i = 0; i < 4; ++i) {
        float ox = 0, oy = 0;
        m.Apply(static_cast<float>(cx[i]), static_cast<float>(cy[i]), &ox, &oy);
        corner[i * 2] = TruncSaturate(ox);
        corner[i * 2 + 1] = TruncSaturate(oy);
    }
    plat::DrawModiGraph(corner[0], corner[1], corner[2], corner[3], corner[4], corner[5], corner[6], corner[7], image,
                        true);
}

void CGameSystem::DrawSlantedBand(int x, int y, int width, int length, int angle, int image, int shake) {
    const double c = std::cos(angle * kDegree), s = std::sin(angle * kDegree);
    const int64_t ax = Trunc64(length * c), ay = Trunc64(length * s);
    const int right = SaturateInt(static_cast<int64_t>(x) + width);
    DrawQuadImage(x, y, right, y, SaturateInt(right + ax), SaturateInt(y + ay), SaturateInt(x + ax),
                  SaturateInt(y + ay), image, 1, shake);
}

namespace {

// The base of a screen-blend group: the screen as it stands, then drawing as the layer expects.
void CaptureBlendBase(int base) {
    plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, base);
    uidraw::ResetDrawState();
}

void DodgeOntoScreen(int base, int layer) {
    plat::BlendDodge(base, layer, 255);
    uidraw::ResetDrawState();
    plat::DrawGraph(0, 0, base, false);
}

// No copy of the screen is made or drawn back; where the renderer can, only the pixels under the layer's ink are read
// and written.
void DodgeIntoScreenWhereItStands(int layer) {
    plat::BlendDodge(plat::kBackScreen, layer, 255);
    uidraw::ResetDrawState();
}

// Only a rasterised back screen has a layer to keep (or to be read where it stands); without rasterising the draw log
// keeps every draw.
bool CanKeepLayer() {
    return !plat::IsNoRaster() && plat::GetDrawTarget() == plat::kBackScreen;
}

// Where the screen is rasterised and is the target, a group's layer of plain draws is drawn into an opaque
// full-screen surface of its own (made on first use) instead of over a copy of the screen: cleared, it has the
// ordinary group's black and ink, and its draws blend as they would on the screen. False, with the target left as
// it was, where it cannot be.
bool DrawLayerOnSurface(int& image) {
    if (!CanKeepLayer()) return false;
    if (image == 0) image = plat::MakeScreen(plat::kScreenWidth, plat::kScreenHeight, false);
    if (image <= 0 || plat::SetDrawTarget(image) != 0) return false;
    plat::ClearDrawScreen();
    uidraw::ResetDrawState();
    return true;
}

void DodgeLayerSurfaceIntoScreen(int image) {
    plat::SetDrawTarget(plat::kBackScreen);
    DodgeIntoScreenWhereItStands(image);
}

} // namespace

void CGameSystem::BeginScreenBlend() {
    CaptureBlendBase(workScreens[SCREEN_BLEND_BASE]);
    plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, plat::GetColour(0, 0, 0), true);
}

void CGameSystem::EndScreenBlend() {
    // The back screen is read as the layer where it stands: no full-screen copy of it is kept.
    if (CanKeepLayer()) {
        DodgeOntoScreen(workScreens[SCREEN_BLEND_BASE], plat::kBackScreen);
        return;
    }
    plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, workScreens[SCREEN_BLEND_LAYER]);
    DodgeOntoScreen(workScreens[SCREEN_BLEND_BASE], workScreens[SCREEN_BLEND_LAYER]);
}

void CGameSystem::BeginLayerBlend() {
    if (layerBlendOnImage) {
        ++layerBlendNested;
        BeginScreenBlend();
        return;
    }
    layerBlendOnImage = DrawLayerOnSurface(layerBlendImage);
    if (!layerBlendOnImage) BeginScreenBlend();
}

void CGameSystem::EndLayerBlend() {
    if (layerBlendNested > 0 || !layerBlendOnImage) {
        if (layerBlendNested > 0) --layerBlendNested;
        EndScreenBlend();
        return;
    }
    layerBlendOnImage = false;
    DodgeLayerSurfaceIntoScreen(layerBlendImage);
}

bool CGameSystem::BeginKeptScreenBlend(int slot, const BlendLayerKey& key) {
    if (slot < 0 || slot >= KEPT_BLEND_LAYER_COUNT) {
        BeginScreenBlend();
        return true;
    }
    KeptBlendLayer& kept = keptBlendLayers[slot];
    kept.reused = kept.ready && kept.key == key && CanKeepLayer();
    kept.pendingKey = key;
    if (kept.reused) {
        // The screen is left as it is: the kept layer is dodged into it where it stands.
        uidraw::ResetDrawState();
        return false;
    }
    kept.ready = false;
    kept.onImage = DrawLayerOnSurface(kept.image);
    if (!kept.onImage) BeginScreenBlend();
    return true;
}

void CGameSystem::EndKeptScreenBlend(int slot) {
    if (slot < 0 || slot >= KEPT_BLEND_LAYER_COUNT) {
        EndScreenBlend();
        return;
    }
    KeptBlendLayer& kept = keptBlendLayers[slot];
    if (kept.reused) {
        kept.reused = false;
        DodgeIntoScreenWhereItStands(kept.image);
        return;
    }
    if (!kept.onImage) {
        EndScreenBlend();
        return;
    }
    kept.onImage = false;
    kept.ready = true;
    kept.key = kept.pendingKey;
    DodgeLayerSurfaceIntoScreen(kept.image);
}
