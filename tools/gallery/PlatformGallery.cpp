/*
 * Paints a six-by-five grid of labelled cells that exercise the plat drawing calls, some with flat
 * patches whose colour can be worked out in advance. Load builds the fonts and off-screen
 * surfaces, and the row methods reach them through the shared Resources struct. Draw repaints the
 * back screen and then works down the rows; the filter row copies pixels out of the first shape
 * cell, so shapes must come first. Blend mode, brightness and draw target are global state, so the
 * code resets the first two and restores the target after drawing into a work surface.
 */
#include "tools/gallery/PlatformGallery.h"

#include "platform/plat.h"
#include "system/Angles.h"

#include <cmath>

namespace gallery {
namespace {

using angles::kPi;
// The six fonts share this face, so the text cells differ only in size, type, edge and spacing.
constexpr const char16_t* kFace = u"源暎ゴシックP Heavy";

uint32_t Rgb(int r, int g, int b) { return plat::GetColour(r, g, b); }

// Blend mode and brightness stay set until changed, so a cell that alters either one finishes with
// this call. The draw target and the bilinear filter are not touched.
void ResetBlend() {
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

} // namespace

// Handles start at 0 and get their values in Load. Two of them, glyphBody and glyphEdge, are CPU
// images with their own delete call; the destructor needs a matching entry for any handle added
// here.
struct PlatformGallery::Resources {
    int labelFont = 0, smallFont = 0, edgeFont = 0, hardEdgeFont = 0, tightFont = 0, bigFont = 0;
    int sprite = 0;       // 128x128 with alpha: red disc, blue bar, white "F" (shows mirroring and rotation)
    int quarter = 0;      // a derived image: the top-left quarter of the sprite, sharing its pixels
    int stripes = 0;      // 256x64 opaque colour bars
    int disc = 0, backdrop = 0, box = 0; // sample content images (may be missing)
    // These are work surfaces: blurSrc and hueImage are redrawn each frame, and blurDst is
    // overwritten twice within a frame.
    int blurSrc = 0, blurDst = 0, hueImage = 0;
    int dodgeBase = 0, dodgeLayer = 0, alphaDst = 0, alphaMask = 0, capture = 0;
    int glyphBody = 0, glyphEdge = 0, glyphImage = 0;
};

// Only the handle struct is allocated here. Load must run before Draw, which would otherwise draw
// with handles of 0.
PlatformGallery::PlatformGallery() : res_(std::make_unique<Resources>()) {}

// Images, fonts and CPU images are released through three different calls. If Load never ran, the
// handles passed are all still 0.
PlatformGallery::~PlatformGallery() {
    Resources& r = *res_;
    for (int image : {r.sprite, r.quarter, r.stripes, r.disc, r.backdrop, r.box, r.blurSrc, r.blurDst, r.hueImage,
                      r.dodgeBase, r.dodgeLayer, r.alphaDst, r.alphaMask, r.capture, r.glyphImage})
        plat::DeleteImage(image);
    for (int font : {r.labelFont, r.smallFont, r.edgeFont, r.hardEdgeFont, r.tightFont, r.bigFont})
        plat::DeleteFont(font);
    plat::DeleteCpuImage(r.glyphBody);
    plat::DeleteCpuImage(r.glyphEdge);
}

// Surfaces are filled by making each one the draw target in turn, so the caller's target is saved
// first and put back at the end. Handles are overwritten without being released, so this is meant
// to run once per object.
void PlatformGallery::Load() {
    Resources& r = *res_;
    r.labelFont = plat::CreateFont(kFace, 20, 7, plat::kFontTypeAa, 0);
    r.smallFont = plat::CreateFont(kFace, 26, 7, plat::kFontTypeAa, 0);
    r.edgeFont = plat::CreateFont(kFace, 36, 7, plat::kFontTypeAaEdge, 3);
    r.hardEdgeFont = plat::CreateFont(kFace, 26, 7, plat::kFontTypeEdge, 2);
    r.tightFont = plat::CreateFont(kFace, 26, 7, plat::kFontTypeAa, 0);
    // Size, weight and type equal those of smallFont, so the spacing cell shows the effect of -4
    // and nothing else.
    plat::SetFontSpacing(r.tightFont, -4);
    r.bigFont = plat::CreateFont(kFace, 54, 7, plat::kFontTypeAaEdge, 4);

    const int previousTarget = plat::GetDrawTarget();
    r.sprite = plat::MakeScreen(128, 128, true);
    plat::SetDrawTarget(r.sprite);
    plat::ClearDrawScreen();
    ResetBlend();
    plat::DrawCircle(64, 64, 56, Rgb(220, 40, 40), true);
    plat::DrawBox(10, 54, 118, 74, Rgb(40, 90, 230), true);
    plat::DrawString(40, 20, u"F", Rgb(255, 255, 255), r.bigFont, Rgb(0, 0, 0));
    // The derived image covers x and y 0 to 63 of the sprite, and the third picture of the
    // DrawRectGraph cell shows it at its own size.
    r.quarter = plat::DerivedImage(0, 0, 64, 64, r.sprite);

    r.stripes = plat::MakeScreen(256, 64, false);
    plat::SetDrawTarget(r.stripes);
    const int bars[6][3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {255, 0, 255}};
    // Six bars of 43 come to 258, two more than the surface is wide. Rounding up leaves no
    // unpainted strip on the right; the last bar runs from 215 and is cut at 256.
    for (int i = 0; i < 6; ++i) plat::DrawBox(i * 43, 0, i * 43 + 43, 64, Rgb(bars[i][0], bars[i][1], bars[i][2]), true);

    r.disc = plat::LoadImage("Content/img1/System/Versatile/01.png");
    r.backdrop = plat::LoadImage("Content/img1/System/Versatile/21.png");
    r.box = plat::LoadImage("Content/img1/System/BoxWhite.png");

    r.blurSrc = plat::MakeScreen(140, 100, true);
    r.blurDst = plat::MakeScreen(140, 100, true);
    r.hueImage = plat::MakeScreen(128, 128, true);
    // At 280x150, drawn 10 right and 40 down from the cell corner, the dodge surfaces end at 290
    // and 190, inside the 300x195 cell.
    r.dodgeBase = plat::MakeScreen(280, 150, true);
    r.dodgeLayer = plat::MakeScreen(280, 150, true);
    r.alphaDst = plat::MakeScreen(128, 128, true);
    r.alphaMask = plat::MakeScreen(128, 128, true);
    // The size equals the screen rectangle DrawFilters copies, 10 to 130 by 40 to 140 within the
    // first cell.
    r.capture = plat::MakeScreen(120, 100, false);

    // Both CPU images and the drawable glyphImage have the same size, because the two are uploaded
    // into it one after the other.
    r.glyphBody = plat::MakeCpuImage(512, 80);
    r.glyphEdge = plat::MakeCpuImage(512, 80);
    r.glyphImage = plat::MakeScreen(512, 80, true);
    plat::SetDrawTarget(previousTarget);
}

// The opaque background covers the whole cell, so this must come before the cell's content. It
// also resets blend and brightness, so a mode set before the call is lost.
void PlatformGallery::DrawCell(int column, int row, const char16_t* label) {
    const int x = CellX(column), y = CellY(row);
    ResetBlend();
    plat::DrawBox(x, y, x + kCellW, y + kCellH, Rgb(36, 38, 46), true);
    plat::DrawBox(x, y, x + kCellW, y + kCellH, Rgb(90, 94, 110), false);
    plat::DrawString(x + 8, y + 5, label, Rgb(235, 235, 240), res_->labelFont);
}

// The full-screen box wipes the last frame, so nothing carries over on the back screen. DrawShapes
// has to precede DrawFilters, which captures part of the cell at column 0, row 0.
void PlatformGallery::Draw(int frame) {
    plat::SetDrawTarget(plat::kBackScreen);
    ResetBlend();
    plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, Rgb(16, 16, 22), true);
    plat::DrawString(15, 14, u"Mirehold platform gallery", Rgb(255, 255, 255), res_->smallFont);
    DrawShapes(frame);
    DrawBlends();
    DrawFilters(frame);
    DrawTexts(frame);
    ResetBlend();
}

// Rows 0 and 1: the image and shape operations.
void PlatformGallery::DrawShapes(int frame) {
    const Resources& r = *res_;
    // This is 2 degrees per frame, so a full turn takes 180 frames.
    const double spin = frame * kPi / 90.0;
    auto cx = [](int c) { return CellX(c) + kCellW / 2; };
    // The centre sits 110 down rather than at half height (97), leaving room for the label line.
    auto cy = [](int row) { return CellY(row) + 110; };

    DrawCell(0, 0, u"DrawGraph, trans on/off");
    plat::DrawGraph(CellX(0) + 15, CellY(0) + 45, r.sprite, true);
    plat::DrawGraph(CellX(0) + 155, CellY(0) + 45, r.sprite, false);

    DrawCell(1, 0, u"DrawExtendGraph");
    plat::DrawExtendGraph(CellX(1) + 15, CellY(0) + 40, CellX(1) + 285, CellY(0) + 185, r.sprite, true);

    DrawCell(2, 0, u"Extend mirrored (x2 < x1)");
    // The first x is 215 and the second 85, so the 130-wide picture is drawn from right to left.
    plat::DrawExtendGraph(CellX(2) + 215, CellY(0) + 45, CellX(2) + 85, CellY(0) + 175, r.sprite, true);

    DrawCell(3, 0, u"DrawRotaGraph (spinning)");
    plat::DrawRotaGraph(cx(3), cy(0), 1.0, spin, r.sprite, true, false);

    DrawCell(4, 0, u"DrawRotaGraph turn, 30 deg");
    // The two calls share scale and angle and differ only in the last flag, which makes the effect
    // of turning visible side by side.
    plat::DrawRotaGraph(cx(4) - 65, cy(0), 0.9, kPi / 6, r.sprite, true, false);
    plat::DrawRotaGraph(cx(4) + 65, cy(0), 0.9, kPi / 6, r.sprite, true, true);

    DrawCell(5, 0, u"DrawModiGraph (quad)");
    // Corners go clockwise from the top left: top left, top right, bottom right, bottom left.
    // Swapping two of them would twist the quad.
    plat::DrawModiGraph(CellX(5) + 40, CellY(0) + 45, CellX(5) + 260, CellY(0) + 60, CellX(5) + 220,
                        CellY(0) + 185, CellX(5) + 70, CellY(0) + 165, r.sprite, true);

    DrawCell(0, 1, u"DrawRectGraph, derived");
    // Three ways to show part of the sprite: the bottom-right quarter at its own size, the
    // top-left quarter stretched from 64 to 100 pixels, and that same quarter through the derived
    // image.
    plat::DrawRectGraph(CellX(0) + 15, CellY(1) + 45, 64, 64, 64, 64, r.sprite, true, false);
    plat::DrawRectExtendGraph(CellX(0) + 90, CellY(1) + 45, CellX(0) + 190, CellY(1) + 145, 0, 0, 64, 64, r.sprite,
                              true);
    plat::DrawGraph(CellX(0) + 205, CellY(1) + 45, r.quarter, true);

    DrawCell(1, 1, u"DrawBox fill, outline");
    plat::DrawBox(CellX(1) + 20, CellY(1) + 45, CellX(1) + 130, CellY(1) + 180, Rgb(60, 180, 90), true);
    // Each outline is inset 6 more pixels on all sides: the first spans x 160 to 280, the fourth
    // 178 to 262.
    for (int i = 0; i < 4; ++i)
        plat::DrawBox(CellX(1) + 160 + i * 6, CellY(1) + 45 + i * 6, CellX(1) + 280 - i * 6, CellY(1) + 180 - i * 6,
                      Rgb(240, 200, 60), false);

    DrawCell(2, 1, u"DrawLine 1, 3, 6 px");
    for (int i = 0; i < 3; ++i)
        plat::DrawLine(CellX(2) + 20, CellY(1) + 60 + i * 40, CellX(2) + 280, CellY(1) + 80 + i * 40,
                       Rgb(120 + i * 60, 200, 255 - i * 60), 1 + i * i + i);

    DrawCell(3, 1, u"DrawCircle fill, outline");
    plat::DrawCircle(CellX(3) + 80, cy(1), 55, Rgb(200, 90, 220), true);
    plat::DrawCircle(CellX(3) + 220, cy(1), 55, Rgb(90, 220, 200), false);

    DrawCell(4, 1, u"Content images");
    plat::DrawGraph(CellX(4) + 15, CellY(1) + 45, r.disc, true);
    plat::DrawExtendGraph(CellX(4) + 100, CellY(1) + 45, CellX(4) + 285, CellY(1) + 150, r.backdrop, true);
    plat::DrawExtendGraph(CellX(4) + 100, CellY(1) + 160, CellX(4) + 285, CellY(1) + 185, r.box, true);

    DrawCell(5, 1, u"Opaque bars, bilinear x3");
    // Filtering is switched off for the first strip and on again for the second. ResetBlend does
    // not cover this setting, so the later rows are drawn with it on.
    plat::SetDrawFilterBilinear(false);
    plat::DrawExtendGraph(CellX(5) + 15, CellY(1) + 45, CellX(5) + 285, CellY(1) + 110, r.stripes, false);
    plat::SetDrawFilterBilinear(true);
    // The 90 source pixels become 270, three times the width. Starting at 40 brings the colour
    // changes at 43, 86 and 129 into view, where smoothing shows.
    plat::DrawRectExtendGraph(CellX(5) + 15, CellY(1) + 120, CellX(5) + 285, CellY(1) + 185, 40, 0, 90, 64, r.stripes,
                              false);
}

// Row 2: blend modes. Each cell shows the sprite over a black/white split background, then a flat probe patch.
void PlatformGallery::DrawBlends() {
    const Resources& r = *res_;
    struct Mode {
        const char16_t* label;
        int mode, param;
    };
    // The order fixes the columns: the patch and over calls further down name these cells by
    // index, so moving an entry means moving its probe as well.
    const Mode modes[] = {{u"None", plat::kBlendNone, 255},      {u"Alpha 128", plat::kBlendAlpha, 128},
                          {u"Additive 255", plat::kBlendAdd, 255}, {u"Multiplicative", plat::kBlendMul, 255},
                          {u"Bright additive", plat::kBlendAddBright, 255}};
    for (int c = 0; c < 5; ++c) {
        const int x = CellX(c), y = CellY(2);
        DrawCell(c, 2, modes[c].label);
        // The sprite covers 36 to 164 and the backgrounds meet at 100, so 64 of its pixels fall on
        // each side.
        plat::DrawBox(x + 10, y + 40, x + 100, y + 185, Rgb(0, 0, 0), true);
        plat::DrawBox(x + 100, y + 40, x + 190, y + 185, Rgb(200, 200, 200), true);
        // The mode is set after DrawCell, which would reset it.
        plat::SetDrawBlendMode(modes[c].mode, modes[c].param);
        plat::DrawGraph(x + 36, y + 48, r.sprite, true);
        ResetBlend();
    }
    // Probe patches, exact values a test can check.
    auto patch = [](int c, int r0, int g0, int b0) {
        // Lays down the known base colour without blending. It must come before over, which would
        // otherwise blend with the cell background (36, 38, 46).
        const int x = CellX(c) + kPatchX, y = CellY(2) + kPatchY;
        ResetBlend();
        plat::DrawBox(x, y, x + kPatchW, y + kPatchH, Rgb(r0, g0, b0), true);
    };
    // Draws a second colour on the same rectangle with the given mode, so the result depends on
    // the two colours and the parameter alone.
    auto over = [](int c, int mode, int param, int r1, int g1, int b1) {
        const int x = CellX(c) + kPatchX, y = CellY(2) + kPatchY;
        plat::SetDrawBlendMode(mode, param);
        plat::DrawBox(x, y, x + kPatchW, y + kPatchH, Rgb(r1, g1, b1), true);
        ResetBlend();
    };
    patch(0, 10, 20, 30);
    over(0, plat::kBlendNone, 0, 90, 80, 70); // the parameter means nothing without blending: (90, 80, 70)
    patch(1, 0, 0, 0);
    // 200 * 128 / 255 is 100.4 and 100 * 128 / 255 is 50.2; rounding is why the values are
    // approximate.
    over(1, plat::kBlendAlpha, 128, 200, 100, 0); // about (100, 50, 0)
    patch(2, 0, 0, 0);
    over(2, plat::kBlendAdd, 255, 100, 50, 25);
    // Two additions of 100 give 200 in red. Were 300 not limited, the second would add about 117
    // and give 217.
    over(2, plat::kBlendAdd, 300, 100, 50, 25); // clamped to 255: (200, 100, 50)
    patch(3, 200, 200, 200);
    // Multiplying scales the base by source / 255: 200 * 128 / 255 is about 100, 200 * 64 / 255
    // about 50, and 255 leaves 200 unchanged.
    over(3, plat::kBlendMul, 255, 128, 64, 255); // (100, 50, 200)
    patch(4, 0, 0, 0);
    over(4, plat::kBlendAddBright, 255, 50, 50, 50); // (100, 100, 100)

    const int x = CellX(5), y = CellY(2);
    DrawCell(5, 2, u"Multiplier (255,128,0)");
    // Brightness multiplies the colour of images, text and boxes alike. It is set after DrawCell,
    // so the cell frame itself stays untinted.
    plat::SetDrawBright(255, 128, 0);
    plat::DrawGraph(x + 36, y + 48, r.sprite, true);
    plat::DrawString(x + 20, y + 80, u"tinted text", Rgb(255, 255, 255), r.smallFont);
    // White times the multiplier is the multiplier itself, so the patch shows it directly.
    plat::DrawBox(x + kPatchX, y + kPatchY, x + kPatchX + kPatchW, y + kPatchY + kPatchH, Rgb(255, 255, 255), true);
    ResetBlend(); // probe: (255, 128, 0)
}

// Row 3: filters and captures.
void PlatformGallery::DrawFilters(int frame) {
    const Resources& r = *res_;
    const int previous = plat::GetDrawTarget();

    // Sources drawn into work surfaces.
    plat::SetDrawTarget(r.blurSrc);
    plat::ClearDrawScreen();
    ResetBlend();
    plat::DrawBox(20, 20, 120, 80, Rgb(255, 255, 255), true);
    plat::DrawString(30, 35, u"Blur", Rgb(255, 60, 60), r.smallFont);
    plat::SetDrawTarget(r.hueImage);
    plat::ClearDrawScreen();
    // FilterHsb later changes this surface in place, so it is copied afresh from the sprite every
    // frame; otherwise the changes would pile up.
    plat::DrawGraph(0, 0, r.sprite, true);
    // Cell coordinates are screen positions, so the caller's target must be back before the first
    // DrawCell.
    plat::SetDrawTarget(previous);

    DrawCell(0, 3, u"FilterGauss 8,128 / 8,1600");
    // Both blurs write to blurDst, so the first result has to be drawn before the second call
    // replaces it.
    plat::FilterGauss(r.blurSrc, r.blurDst, 8, 128);
    plat::DrawGraph(CellX(0) + 5, CellY(3) + 40, r.blurDst, true);
    plat::FilterGauss(r.blurSrc, r.blurDst, 8, 1600);
    plat::DrawGraph(CellX(0) + 150, CellY(3) + 40, r.blurDst, true);

    DrawCell(1, 3, u"FilterHsb absolute hue");
    // The untouched copy is drawn first because the filter overwrites its own input. The hue moves
    // 4 degrees per frame and comes round after 90 frames.
    plat::DrawGraph(CellX(1) + 10, CellY(3) + 45, r.hueImage, true);
    plat::FilterHsb(r.hueImage, true, (frame * 4) % 360, 0, 0);
    plat::DrawGraph(CellX(1) + 150, CellY(3) + 45, r.hueImage, true);

    // Colour dodge: a base of grey with stripes, a layer with a glowing disc, as the screen blend uses them.
    DrawCell(2, 3, u"BlendDodge (screen blend)");
    // The base is repainted each frame because BlendDodge leaves its result in it, and that result
    // is what gets drawn.
    plat::SetDrawTarget(r.dodgeBase);
    ResetBlend();
    plat::DrawBox(0, 0, 280, 150, Rgb(100, 100, 100), true);
    plat::DrawExtendGraph(0, 0, 140, 60, r.stripes, false);
    plat::SetDrawTarget(r.dodgeLayer);
    plat::DrawBox(0, 0, 280, 150, Rgb(0, 0, 0), true);
    // The surface lands at (10, 40) in the cell, so that offset is subtracted: (200, 80) here
    // becomes the usual probe position (210, 120).
    plat::DrawBox(kPatchX - 10, kPatchY - 40, kPatchX - 10 + kPatchW, kPatchY - 40 + kPatchH, Rgb(128, 128, 128),
                  true);
    plat::SetDrawBlendMode(plat::kBlendAdd, 255);
    plat::DrawRotaGraph(80, 90, 1.0, 0.0, r.disc, true, false);
    ResetBlend();
    plat::BlendDodge(r.dodgeBase, r.dodgeLayer, 255);
    plat::SetDrawTarget(previous);
    // Colour dodge divides the base by the inverted layer: 100 * 255 / (255 - 128) is 200.8, which
    // rounds to 201.
    plat::DrawGraph(CellX(2) + 10, CellY(3) + 40, r.dodgeBase, false); // probe: (201, 201, 201)

    DrawCell(3, 3, u"BlendReplaceAlpha");
    plat::SetDrawTarget(r.alphaDst);
    plat::ClearDrawScreen();
    plat::DrawExtendGraph(0, 0, 128, 128, r.stripes, false);
    plat::SetDrawTarget(r.alphaMask);
    plat::ClearDrawScreen();
    plat::DrawCircle(64, 64, 50, Rgb(255, 255, 255), true);
    plat::SetDrawTarget(previous);
    plat::BlendReplaceAlpha(r.alphaDst, r.alphaMask, 255);
    plat::DrawGraph(CellX(3) + 80, CellY(3) + 45, r.alphaDst, true);

    DrawCell(4, 3, u"GetDrawScreenGraph");
    // Reads back what DrawShapes put on the current target this frame. The previous target was
    // restored above, so the pixels come from the screen and not from a work surface.
    plat::GetDrawScreenGraph(CellX(0) + 10, CellY(0) + 40, CellX(0) + 130, CellY(0) + 140, r.capture);
    plat::DrawGraph(CellX(4) + 15, CellY(3) + 45, r.capture, false);
    plat::DrawRotaGraph(CellX(4) + 215, CellY(3) + 110, 0.6, kPi / 4, r.capture, false, false);

    DrawCell(5, 3, u"Glyphs to CPU images");
    plat::FillCpuImage(r.glyphBody, 0, 0, 0, 0);
    plat::FillCpuImage(r.glyphEdge, 0, 0, 0, 0);
    plat::DrawStringToCpuImages(8, 8, u"Glow", r.bigFont, r.glyphBody, r.glyphEdge);
    // One image serves both layers, so each upload is followed by its draw before the next upload.
    // The edge goes first in orange, and the white body then lies on top.
    plat::UploadCpuImage(r.glyphEdge, r.glyphImage);
    plat::SetDrawBright(255, 170, 60);
    plat::DrawGraph(CellX(5) + 15, CellY(3) + 45, r.glyphImage, true);
    plat::UploadCpuImage(r.glyphBody, r.glyphImage);
    plat::SetDrawBright(255, 255, 255);
    plat::DrawGraph(CellX(5) + 15, CellY(3) + 45, r.glyphImage, true);
    plat::SetDrawBlendMode(plat::kBlendAdd, 200);
    plat::SetDrawBright(90, 160, 255);
    // Source and destination are the same image, which still holds the body. The blur does not
    // build up, because the next frame uploads over it.
    plat::FilterGauss(r.glyphImage, r.glyphImage, 8, 256);
    plat::DrawExtendGraph(CellX(5) + 15, CellY(3) + 110, CellX(5) + 285, CellY(3) + 185, r.glyphImage, true);
    ResetBlend();
}

// Row 4: fonts and text forms.
void PlatformGallery::DrawTexts(int frame) {
    const Resources& r = *res_;
    const int y = CellY(4);

    DrawCell(0, 4, u"Anti-aliased 26, width");
    const std::u16string_view sample = u"Mirehold 迷宮 123";
    plat::DrawString(CellX(0) + 10, y + 50, sample, Rgb(255, 255, 255), r.smallFont);
    // The same view is drawn and measured, so the red bar ends where the text is reported to end.
    const int width = plat::GetStringWidth(sample, r.smallFont);
    plat::DrawBox(CellX(0) + 10, y + 82, CellX(0) + 10 + width, y + 85, Rgb(255, 80, 80), true);
    plat::DrawString(CellX(0) + 10, y + 110, u"日本語のテキスト", Rgb(200, 230, 255), r.smallFont);

    DrawCell(1, 4, u"Edge 36 (yellow), hard edge 26");
    plat::DrawString(CellX(1) + 10, y + 45, u"Edged", Rgb(30, 30, 120), r.edgeFont, Rgb(255, 220, 0));
    plat::DrawString(CellX(1) + 10, y + 120, u"Hard edge", Rgb(255, 255, 255), r.hardEdgeFont, Rgb(200, 0, 0));

    DrawCell(2, 4, u"Spacing 0 / -4");
    plat::DrawString(CellX(2) + 10, y + 60, u"Spacing", Rgb(255, 255, 255), r.smallFont);
    plat::DrawString(CellX(2) + 10, y + 120, u"Spacing", Rgb(255, 255, 255), r.tightFont);

    DrawCell(3, 4, u"Vertical text");
    plat::DrawStringVertical(CellX(3) + 40, y + 40, u"縦書き", Rgb(255, 255, 255), r.smallFont);
    plat::DrawStringVertical(CellX(3) + 120, y + 40, u"ABCDE", Rgb(255, 200, 120), r.smallFont);

    DrawCell(4, 4, u"Rotated text");
    // The angle is 285 degrees, 75 short of a full turn, so the text starts near the bottom of the
    // cell and climbs to the right.
    plat::DrawStringRotated(CellX(4) + 40, y + 185, 4.97418765, u"Upward", Rgb(255, 255, 255), r.smallFont);
    // 1.5 degrees per frame, a full turn in 240 frames.
    plat::DrawStringRotated(CellX(4) + 120, y + 60, frame * kPi / 120.0, u"Spin", Rgb(120, 255, 160), r.smallFont);

    DrawCell(5, 4, u"Scaled text, additive");
    // The scale swings between 0.5 and 1.5 over 120 frames: 1.5 at frame 30, 1.0 at 60, 0.5 at 90.
    const double s = 1.0 + 0.5 * std::sin(frame * kPi / 60.0);
    plat::DrawStringScaled(CellX(5) + 20, y + 50, s, s, u"Scale", Rgb(255, 255, 255), r.smallFont);
    plat::SetDrawBlendMode(plat::kBlendAdd, 160);
    plat::DrawString(CellX(5) + 20, y + 140, u"Additive", Rgb(255, 120, 40), r.edgeFont, Rgb(40, 40, 255));
    ResetBlend();
}

} // namespace gallery
