// The renderer's shortcuts give exactly the pixels of the plain path: scenes drawn the way the game draws its frames
// (background layers, the screen-blend group, boxes over whole targets, images loaded twice, read or captured into
// before they are drawn, mostly clear pictures drawn large, blends over small or empty layers) render once with the
// shortcuts off (images decoded at load, every draw through the sprite shader over all it covers) and once with them
// on, and every pixel must match, as must every cell the ink masks call clear; and the glyph masks made on the GPU
// equal uploaded CPU renderings.
#include "platform/internal/render_api.h"
#include "platform/render/render_probe.h"
#include "tests/platform/render_testing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace rendertest {
namespace {

constexpr int kW = 320, kH = 200;

// A picture with a gradient in every channel and, unless opaque, a transparent band and a soft edge.
Rgba Picture(int x, int y, bool opaque) {
    const int a = opaque ? 255 : (y % 40 < 8 ? 0 : (x < 16 ? x * 16 : 255));
    return Rgba{(x * 7) % 256, (y * 5) % 256, (x + y) % 256, a};
}

// A white picture with alpha, as glows and gradations are: a soft round spot with transparent corners.
Rgba WhitePicture(int x, int y, int w, int h) {
    const long long dx = 2 * x - w, dy = 2 * y - h;
    const long long d = dx * dx * h * h + dy * dy * w * w, r = 1LL * w * w * h * h;
    return Rgba{255, 255, 255, d >= r ? 0 : static_cast<int>(255 - 255 * d / r)};
}

// A grey picture with alpha, as half tones and masks are: grey rings, transparent between them and at the corners.
Rgba GreyPicture(int x, int y, int w, int h) {
    const int ring = (x * x + y * y) / 37 % 6;
    const int grey = (x * 9 + y * 4) % 256;
    return Rgba{grey, grey, grey, ring == 0 || (x < 2 && y < 2) ? 0 : std::min(255, 60 + (x * 255) / w + y % h)};
}

// A white ring with alpha, clear inside and around it, as the turning circles and halos are.
Rgba RingPicture(int x, int y, int side) {
    const int dx = 2 * x + 1 - side, dy = 2 * y + 1 - side;
    const int d = dx * dx + dy * dy, outer = side * side, inner = outer * 4 / 9;
    const int a = d >= outer || d < inner ? 0 : 40 + (d - inner) * 215 / (outer - inner);
    return Rgba{255, 255, 255, a};
}

// A coloured picture whose top half is clear, as a scene's foreground over its backdrop is.
Rgba LowerHalfPicture(int x, int y, int h) {
    return y < h / 2 ? Rgba{(x * 3) % 256, 90, 200, 0} : Picture(x, y, false);
}

// What a scene has to work with; images are loaded from files named for the pass, so no pass reuses the other's.
struct Stage {
    int w = kW, h = kH;
    int screen = 0; // opaque w x h surface the scene draws on, like the back screen
    int work = 0;   // opaque surface, like a battle's work screen
    int base = 0;   // surfaces with alpha, like the screen-blend group's images
    int layer = 0;
    std::string suffix;
    std::vector<int> images;

    int Load(const std::string& name, int w, int h, bool opaque) {
        return LoadWith(name, w, h, [opaque](int x, int y) { return Picture(x, y, opaque); });
    }
    int LoadWhite(const std::string& name, int w, int h) {
        return LoadWith(name, w, h, [w, h](int x, int y) { return WhitePicture(x, y, w, h); });
    }
    int LoadGrey(const std::string& name, int w, int h) {
        return LoadWith(name, w, h, [w, h](int x, int y) { return GreyPicture(x, y, w, h); });
    }
    int LoadRing(const std::string& name, int side) {
        return LoadWith(name, side, side, [side](int x, int y) { return RingPicture(x, y, side); });
    }
    int LoadLowerHalf(const std::string& name, int w, int h) {
        return LoadWith(name, w, h, [h](int x, int y) { return LowerHalfPicture(x, y, h); });
    }
    int LoadWith(const std::string& name, int w, int h, const std::function<Rgba(int, int)>& f) {
        const std::string file = name + suffix + ".png";
        testsupport::WriteBytes(file, PngBytes(w, h, f));
        const int image = plat::LoadImage(file);
        images.push_back(image);
        return image;
    }
};

void Blend(int mode, int param) {
    plat::SetDrawBlendMode(mode, param);
}

// The first pixel (of RGBA bytes) where two renderings differ, or -1 where they are the same.
int FirstDifferingPixel(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return at.first == a.end() && at.second == b.end() ? -1 : static_cast<int>((at.first - a.begin()) / 4);
}

// Colours and strengths of a multiplied and an added draw over the same corners, how their pictures are drawn
// (1:1 down or stretched, each filtered bilinear or not) and whether both draw one picture.
struct Pair {
    Rgba mul;
    int mulStrength;
    Rgba add;
    int addStrength;
    bool stretched, mulBilinear, addBilinear, onePicture;
};
constexpr int kSpreadPairs = 24; // rows spread over the colours and strengths

const std::vector<Pair> kPairs = [] {
    std::vector<Pair> pairs = {
        {{0, 0, 0, 0}, 255, {255, 255, 255, 0}, 255, false, true, true, false},
        {{255, 255, 255, 0}, 255, {0, 0, 0, 0}, 255, false, true, true, false},
        {{60, 40, 20, 0}, 75, {120, 80, 40, 0}, 60, false, true, true, false}, // the veil three frames in
        {{60, 40, 20, 0}, 255, {120, 80, 40, 0}, 200, false, true, true, false},
        {{127, 64, 1, 0}, 25, {255, 129, 3, 0}, 20, false, true, true, false},
        {{10, 100, 127, 0}, 150, {20, 200, 254, 0}, 120, true, true, true, false},
        {{33, 66, 99, 0}, 225, {66, 132, 198, 0}, 180, true, false, false, false},
        {{128, 90, 45, 0}, 200, {200, 180, 90, 0}, 255, false, false, false, false},
        {{255, 0, 128, 0}, 1, {1, 128, 255, 0}, 254, true, true, true, false},
        {{90, 30, 200, 0}, 190, {150, 250, 40, 0}, 170, true, true, false, true},
        {{90, 30, 200, 0}, 190, {150, 250, 40, 0}, 170, true, true, true, true},
    };
    for (int i = 0; i < kSpreadPairs; ++i)
        pairs.push_back({{(i * 37 + 11) % 256, (i * 91 + 3) % 256, (i * 53 + 140) % 256, 0},
                         (i * 71 + 9) % 255 + 1,
                         {(i * 29 + 200) % 256, (i * 113 + 77) % 256, (i * 17 + 5) % 256, 0},
                         (i * 47 + 33) % 255 + 1,
                         i % 3 == 0,
                         i % 4 != 1,
                         i % 5 != 2,
                         false});
    return pairs;
}();
const int kPairRows = static_cast<int>(kPairs.size()); // before the scenes: their sizes use it

const struct Scene {
    const char* name;
    std::function<void(Stage&)> draw;
    int w = kW, h = kH; // of the stage
} kScenes[] = {
    {"BackgroundLayers",
     [](Stage& s) {
         const int picture = s.Load("picture", kW, kH, true);
         const int sprite = s.Load("sprite", 64, 48, false);
         plat::SetDrawTarget(s.work);
         plat::DrawGraph(0, 0, picture, true);
         plat::SetDrawTarget(s.screen);
         plat::DrawGraph(0, 0, s.work, true);
         Blend(plat::kBlendAdd, 255);
         plat::DrawGraph(0, 0, s.work, true);
         Blend(plat::kBlendMul, 255);
         plat::DrawGraph(0, 0, s.work, true);
         Blend(plat::kBlendNone, 255);
         plat::DrawGraph(-30, 17, picture, true);           // a copy clipped at two edges
         plat::DrawGraph(kW - 40, kH - 20, picture, false); // and at the two others
         plat::DrawRotaGraph(101, 77, 1.0, 0.0, sprite, true, false);
         plat::DrawRotaGraph(151, 77, 1.0, 0.0, picture, true, true); // mirrored
         plat::DrawExtendGraph(10, 120, 74, 168, sprite, true);
         plat::DrawExtendGraph(80, 120, 180, 190, picture, true); // stretched
         Blend(plat::kBlendAlpha, 255);
         plat::DrawRectGraph(200, 20, 30, 10, 60, 50, picture, true, false);
         plat::DrawModiGraph(200, 100, 264, 100, 264, 148, 200, 148, sprite, true);
         Blend(plat::kBlendAlpha, 200);
         plat::DrawGraph(230, 130, picture, true);
         Blend(plat::kBlendNone, 255);
         plat::SetDrawBright(200, 255, 255);
         plat::DrawGraph(260, 60, picture, true);
         plat::SetDrawBright(255, 255, 255);
     }},
    {"ScreenBlendGroup",
     [](Stage& s) {
         const int picture = s.Load("picture", kW, kH, true);
         const int sprite = s.Load("sprite", 64, 48, false);
         plat::SetDrawTarget(s.screen);
         plat::DrawGraph(0, 0, picture, true);
         for (int round = 0; round < 2; ++round) {
             plat::GetDrawScreenGraph(0, 0, kW, kH, s.base);
             plat::DrawBox(0, 0, kW, kH, plat::GetColour(0, 0, 0), true);
             Blend(plat::kBlendAdd, 200 - round * 100);
             plat::DrawGraph(40 + round * 90, 60, sprite, true);
             plat::DrawRotaGraph(200, 100, 1.5, 0.3, sprite, true, false);
             Blend(plat::kBlendNone, 255);
             plat::GetDrawScreenGraph(0, 0, kW, kH, s.layer);
             plat::BlendDodge(s.base, s.layer, 255);
             plat::DrawGraph(0, 0, s.base, false);
         }
         // The base was a capture of an opaque screen; cleared and drawn with alpha it no longer is.
         plat::SetDrawTarget(s.base);
         plat::ClearDrawScreen();
         plat::DrawGraph(20, 20, sprite, true);
         plat::SetDrawTarget(s.screen);
         plat::DrawGraph(0, 0, s.base, true);
     }},
    {"BoxesOverWholeTargets",
     [](Stage& s) {
         const int sprite = s.Load("sprite", 64, 48, false);
         const int part = plat::DerivedImage(20, 30, 100, 80, s.base);
         s.images.push_back(part);
         plat::SetDrawTarget(s.base);
         plat::DrawGraph(0, 0, sprite, true);
         plat::SetDrawTarget(part);
         plat::DrawBox(-5, -5, 200, 200, plat::GetColour(10, 200, 30), true); // only the derived part
         plat::SetDrawTarget(s.screen);
         plat::DrawGraph(5, 5, sprite, true);
         Blend(plat::kBlendAlpha, 255);
         plat::DrawBox(0, 0, kW, kH, plat::GetColour(90, 60, 30), true);
         plat::DrawGraph(0, 0, s.base, true);
         Blend(plat::kBlendAlpha, 128);
         plat::DrawBox(0, 0, kW, kH, plat::GetColour(255, 255, 255), true);
         Blend(plat::kBlendNone, 255);
         plat::SetDrawBright(128, 255, 64);
         plat::DrawBox(0, 100, kW, kH, plat::GetColour(255, 255, 255), true);
         plat::SetDrawBright(255, 255, 255);
         plat::DrawGraph(150, 20, s.base, true); // with alpha: drawn, not copied
     }},
    {"ImagesLoadedTwiceReadAndWrittenBeforeDrawn",
     [](Stage& s) {
         const int first = s.Load("twin", 64, 48, false);
         const int second = plat::LoadImage("twin" + s.suffix + ".png");
         s.images.push_back(second);
         const int read = s.Load("read", 32, 32, false);
         const int captured = s.Load("captured", 64, 48, true);
         int sheet[4] = {};
         ASSERT_EQ(plat::LoadDivImage("twin" + s.suffix + ".png", 4, 2, 2, 32, 24, sheet), 0);
         s.images.insert(s.images.end(), sheet, sheet + 4);
         uint8_t px[4];
         ASSERT_EQ(plat::ReadPixel(read, 9, 9, px), 0);
         plat::SetDrawTarget(s.screen);
         plat::DrawGraph(0, 0, second, true);
         plat::DrawGraph(70, 0, first, true);
         ASSERT_EQ(plat::FilterHsb(first, true, 120, 0, 0), 0);
         plat::DrawGraph(140, 0, first, true);
         for (int i = 0; i < 4; ++i)
             plat::DrawGraph(10 + i * 40, 60, sheet[i], true);
         plat::DrawGraph(200, 60, read, true);
         plat::GetDrawScreenGraph(0, 0, 20, 20, captured); // over the file's pixels, partly
         plat::DrawGraph(10, 110, captured, true);
         plat::SetDrawTarget(s.work);
         plat::DrawGraph(0, 0, captured, true);
         plat::SetDrawTarget(s.screen);
         Blend(plat::kBlendAdd, 255);
         plat::DrawGraph(100, 110, s.work, true);
         Blend(plat::kBlendNone, 255);
     }},
    {"WhitePicturesAndManyStrengths",
     [](Stage& s) {
         const int picture = s.Load("picture", kW, kH, true);
         const int glow = s.LoadWhite("glow", 64, 48);
         const int mask = s.LoadWhite("mask", 32, 32);
         plat::SetDrawTarget(s.screen);
         plat::DrawGraph(0, 0, picture, true);
         // One picture at many strengths and in every blend mode, turned and scaled, as fading particles are.
         const int modes[] = {plat::kBlendAlpha, plat::kBlendAdd, plat::kBlendMul, plat::kBlendAddBright};
         for (int i = 0; i < 24; ++i) {
             Blend(modes[i % 4], 40 + i * 9);
             plat::SetDrawBright(255, 128 + i * 5, 255 - i * 7);
             plat::DrawRotaGraph(20 + i * 12, 40 + (i % 5) * 20, 0.5 + i * 0.1, i * 0.4, glow, true, i % 2 == 1);
         }
         plat::SetDrawBright(255, 255, 255);
         Blend(plat::kBlendNone, 255);
         plat::DrawExtendGraph(0, 120, 160, 200, glow, true); // stretched: filtered across the soft edge
         plat::DrawGraph(170, 120, mask, false);              // without transparency: its white
         uint8_t px[4];
         ASSERT_EQ(plat::ReadPixel(mask, 5, 5, px), 0); // read back, then drawn again
         plat::DrawRotaGraph(230, 150, 1.7, 0.5, mask, true, false);
         ASSERT_EQ(plat::FilterHsb(glow, false, 0, 0, -60), 0); // filtered in place, then drawn
         plat::DrawGraph(250, 130, glow, true);
         plat::SetDrawTarget(s.work);
         plat::DrawGraph(0, 0, picture, true);
         ASSERT_EQ(plat::FilterGauss(mask, s.work, 4, 200), 0); // a white picture as a blur's source
         plat::SetDrawTarget(s.screen);
         Blend(plat::kBlendAdd, 128);
         plat::DrawGraph(0, 0, s.work, true);
         Blend(plat::kBlendNone, 255);
     }},
    {"GreyPicturesAndPassesInPlace",
     [](Stage& s) {
         const int picture = s.Load("picture", kW, kH, true);
         const int sprite = s.Load("sprite", 64, 48, false);
         const int tone = s.LoadGrey("tone", 96, 64);
         const int mask = s.LoadGrey("mask", kW, kH);
         const int modes[] = {plat::kBlendAlpha, plat::kBlendAdd, plat::kBlendMul, plat::kBlendAddBright};
         plat::SetDrawTarget(s.screen);
         plat::DrawGraph(0, 0, picture, true);
         for (int i = 0; i < 12; ++i) {
             Blend(modes[i % 4], 60 + i * 16);
             plat::SetDrawBright(255, 100 + i * 12, 255 - i * 9);
             plat::DrawRotaGraph(30 + i * 24, 40 + (i % 3) * 30, 0.6 + i * 0.15, i * 0.5, tone, true, i % 2 == 0);
         }
         plat::SetDrawBright(255, 255, 255);
         Blend(plat::kBlendNone, 255);
         plat::DrawExtendGraph(0, 120, 200, 200, tone, true); // stretched across its transparent rings
         plat::DrawGraph(210, 130, tone, false);              // without transparency: its greys
         // A backdrop shown through a grey mask, as the dungeon's blur band is: blurred in place, alpha replaced.
         plat::GetDrawScreenGraph(0, 0, kW, kH, s.base);
         ASSERT_EQ(plat::FilterGauss(s.base, s.base, 8, 400), 0);
         ASSERT_EQ(plat::BlendReplaceAlpha(s.base, mask, 255), 0);
         Blend(plat::kBlendAlpha, 190);
         plat::DrawGraph(0, 0, s.base, true);
         Blend(plat::kBlendNone, 255);
         // Passes on a part of a surface, and on a surface with itself as the layer.
         const int part = plat::DerivedImage(40, 30, 160, 120, s.layer);
         const int partLayer = plat::DerivedImage(100, 50, 80, 60, s.layer);
         s.images.push_back(part);
         s.images.push_back(partLayer);
         plat::SetDrawTarget(s.layer);
         plat::DrawGraph(0, 0, picture, true);
         plat::DrawExtendGraph(20, 10, 300, 190, sprite, true);
         ASSERT_EQ(plat::FilterHsb(part, false, 90, 40, -20), 0);
         ASSERT_EQ(plat::BlendDodge(part, partLayer, 200), 0);
         ASSERT_EQ(plat::BlendDodge(s.layer, s.layer, 128), 0);
         ASSERT_EQ(plat::BlendReplaceAlpha(part, tone, 180), 0);
         plat::SetDrawTarget(s.screen);
         plat::DrawGraph(0, 0, s.layer, true);
         uint8_t px[4];
         ASSERT_EQ(plat::ReadPixel(tone, 7, 9, px), 0); // read back, then drawn again
         plat::DrawRotaGraph(250, 60, 1.3, 0.2, tone, true, false);
     }},
    // Large enough for whole cells of the draw plans to be left out.
    {"MostlyClearPicturesDrawnLarge",
     [](Stage& s) {
         const int w = s.w, h = s.h;
         const int picture = s.Load("picture", w, h, true);
         const int ring = s.LoadRing("ring", 64);
         const int lower = s.LoadLowerHalf("lower", 160, 100);
         const int sprite = s.Load("sprite", 64, 48, false);
         const int modes[] = {plat::kBlendAlpha, plat::kBlendAdd, plat::kBlendMul, plat::kBlendAddBright};
         plat::SetDrawTarget(s.screen);
         plat::DrawGraph(0, 0, picture, true);
         // Without transparency: its clear texels are drawn too.
         Blend(plat::kBlendAlpha, 120);
         plat::DrawRotaGraph(480, 270, 13.0, 0.0, ring, false, false);
         plat::DrawGraph(0, 0, sprite, true);
         // Turned and scaled over most of the target, on a skewed quad, stretched with a clear half, in every mode;
         // each mode's ring draws are one batch.
         for (int i = 0; i < 4; ++i) {
             Blend(modes[i], 120 + i * 40);
             plat::SetDrawBright(255, 200 - i * 30, 120 + i * 40);
             plat::DrawRotaGraph(450 + i * 30, 300 - i * 18, 12.0 + i * 0.9, 0.3 + i * 0.7, ring, true, i % 2 == 1);
             plat::DrawModiGraph(-270, -180 + i * 15, 1140, -60, 990, 810, -420, 750 - i * 27, ring, true);
             plat::DrawExtendGraph(-21 + i, 9 - i, w + 27, h - 15 + i, lower, true);
         }
         plat::SetDrawBright(255, 255, 255);
         // Several rings in one batch, a part of one, a mirrored picture, and nearest filtering.
         Blend(plat::kBlendAlpha, 200);
         for (int i = 0; i < 3; ++i)
             plat::DrawRotaGraph(60 + i * 420, 180 + (i % 2) * 240, 7.8 + i * 0.9, i * 0.5, ring, true, false);
         plat::DrawRectGraph(300, 60, 10, 0, 44, 40, ring, true, false);
         plat::DrawRotaGraph(480, 330, 6.3, 0.4, lower, true, true);
         plat::SetDrawFilterBilinear(false);
         plat::DrawRotaGraph(480, 300, 11.1, 0.0, ring, true, false);
         plat::SetDrawFilterBilinear(true);
         // Black added: nothing on an opaque target, alpha on a surface with alpha.
         Blend(plat::kBlendAdd, 255);
         plat::SetDrawBright(0, 0, 0);
         plat::DrawExtendGraph(0, 0, w, h, picture, true);
         plat::DrawBox(90, 90, 870, 510, plat::GetColour(255, 255, 255), true);
         plat::SetDrawTarget(s.base);
         plat::DrawExtendGraph(0, 0, w, h, ring, true);
         Blend(plat::kBlendAddBright, 180);
         plat::DrawRotaGraph(300, 300, 9.0, 0.2, ring, true, false);
         plat::SetDrawBright(255, 255, 255);
         // A surface with alpha and a part of one as targets, then drawn over the screen.
         Blend(plat::kBlendAdd, 160);
         plat::DrawRotaGraph(600, 270, 13.2, 1.1, ring, true, false);
         const int part = plat::DerivedImage(210, 120, 600, 450, s.layer);
         s.images.push_back(part);
         plat::SetDrawTarget(part);
         Blend(plat::kBlendAlpha, 255);
         plat::DrawRotaGraph(300, 225, 11.4, -0.4, ring, true, false);
         plat::DrawExtendGraph(-120, 30, 540, 480, lower, true);
         plat::SetDrawTarget(s.screen);
         Blend(plat::kBlendAlpha, 230);
         plat::DrawGraph(0, 0, s.base, true);
         plat::DrawGraph(0, 0, s.layer, true);
         Blend(plat::kBlendAdd, 255);
         plat::DrawGraph(15, 15, s.work, true); // never drawn into: clear
         // A surface with clear parts captured into one without alpha, where they turn black.
         plat::SetDrawTarget(s.layer);
         plat::GetDrawScreenGraph(0, 0, w, h, s.work);
         plat::SetDrawTarget(s.screen);
         plat::DrawGraph(0, 0, s.work, true);
         Blend(plat::kBlendAlpha, 90);
         plat::DrawExtendGraph(-30, 0, w, h + 30, s.work, true);
         Blend(plat::kBlendNone, 255);
     },
     960, 540},
    {"ScreenBlendsOverSmallEmptyAndBlackLayers",
     [](Stage& s) {
         const int w = s.w, h = s.h;
         const int picture = s.Load("picture", w, h, true);
         const int sprite = s.Load("sprite", 64, 48, false);
         const int ring = s.LoadRing("ring", 64);
         plat::SetDrawTarget(s.screen);
         plat::DrawGraph(0, 0, picture, true);
         // A small sprite in a corner, nothing, black added, and rings drawn large.
         const std::function<void()> layers[] = {
             [&] {
                 Blend(plat::kBlendAdd, 220);
                 plat::DrawGraph(850, 450, sprite, true);
             },
             [] {},
             [&] {
                 Blend(plat::kBlendAdd, 255);
                 plat::SetDrawBright(0, 0, 0);
                 plat::DrawExtendGraph(0, 0, w, h, picture, true);
                 plat::SetDrawBright(255, 255, 255);
             },
             [&] {
                 Blend(plat::kBlendAdd, 200);
                 plat::DrawRotaGraph(450, 300, 13.8, 0.6, ring, true, false);
                 plat::DrawRotaGraph(60, 60, 3.6, 0.0, ring, true, false);
             },
         };
         for (const auto& layer : layers) {
             plat::GetDrawScreenGraph(0, 0, w, h, s.base);
             plat::DrawBox(0, 0, w, h, plat::GetColour(0, 0, 0), true);
             layer();
             Blend(plat::kBlendNone, 255);
             plat::GetDrawScreenGraph(0, 0, w, h, s.layer);
             plat::BlendDodge(s.base, s.layer, 230);
             plat::DrawGraph(0, 0, s.base, false);
         }
         // A base with alpha that is not opaque, and parts of different sizes stretched over each other.
         plat::SetDrawTarget(s.work);
         plat::DrawGraph(0, 0, picture, true);
         plat::SetDrawTarget(s.base);
         plat::ClearDrawScreen();
         Blend(plat::kBlendAlpha, 140);
         plat::DrawExtendGraph(0, 0, w, h, sprite, true);
         Blend(plat::kBlendAddBright, 200); // brighter than its alpha: no longer kept through the straight colour
         plat::DrawExtendGraph(0, 0, w, h, sprite, true);
         plat::SetDrawTarget(s.layer);
         plat::ClearDrawScreen();
         Blend(plat::kBlendAdd, 255);
         plat::DrawGraph(30, 30, sprite, true);
         Blend(plat::kBlendNone, 255);
         ASSERT_EQ(plat::BlendDodge(s.base, s.layer, 255), 0);
         const int basePart = plat::DerivedImage(300, 180, 600, 360, s.work);
         const int layerPart = plat::DerivedImage(0, 0, 300, 180, s.layer);
         s.images.push_back(basePart);
         s.images.push_back(layerPart);
         ASSERT_EQ(plat::BlendDodge(basePart, layerPart, 200), 0);
         plat::SetDrawTarget(s.screen);
         Blend(plat::kBlendAlpha, 200);
         plat::DrawGraph(0, 0, s.base, true);
         Blend(plat::kBlendAdd, 128);
         plat::DrawGraph(0, 0, s.work, true);
         Blend(plat::kBlendNone, 255);
     },
     960, 540},
    {"DodgeOfOpaqueCapturesAtFullStrength",
     [](Stage& s) {
         // Every base level against every layer level in each channel, texel by texel and stretched.
         const int base = s.LoadWith("base", 256, 256, [](int x, int) { return Rgba{x, (x * 3) % 256, 255 - x, 255}; });
         const int layer = s.LoadWith("layer", 256, 256, [](int, int y) {
             return Rgba{y, (y * 7) % 256, (y + 128) % 256, 255};
         });
         plat::SetDrawTarget(s.screen);
         plat::DrawGraph(0, 0, base, false);
         plat::GetDrawScreenGraph(0, 0, s.w, s.h, s.base);
         plat::DrawGraph(0, 0, layer, false);
         plat::GetDrawScreenGraph(0, 0, s.w, s.h, s.layer);
         ASSERT_EQ(plat::BlendDodge(s.base, s.layer, 255), 0);
         const int basePart = plat::DerivedImage(0, 0, 256, 128, s.base);
         const int layerPart = plat::DerivedImage(64, 0, 128, 256, s.layer);
         s.images.push_back(basePart);
         s.images.push_back(layerPart);
         ASSERT_EQ(plat::BlendDodge(basePart, layerPart, 255), 0);
         plat::DrawGraph(0, 0, s.base, false);
     },
     256, 256},
    {"DodgeOfLayersInkedOnlyAtCellEdges",
     [](Stage& s) {
         // Lone texels on the first and last rows and columns of the passes' cells, and just inside them: a layer of
         // the base's size is read texel for pixel, a stretched one filtered.
         const auto lone = [](int x, int y) {
             const int cx = x % 32, cy = y % 32, gx = x / 32, gy = y / 32;
             const bool edge = (cx == 0 || cx == 31 || cx == 4 || cx == 27) && (cy == 0 || cy == 31 || cy == 13);
             return edge && (gx + gy) % 3 == 0 && (gx * 7 + gy * 3 + cx + cy) % 4 == 0;
         };
         const int layer = s.LoadWith("lone", s.w, s.h, [&](int x, int y) {
             return lone(x, y) ? Rgba{200, 120 + x % 100, 60, 255} : Rgba{0, 0, 0, 0};
         });
         const int small = s.LoadWith("loneSmall", s.w / 2, s.h / 2, [&](int x, int y) {
             return lone(x * 2, y * 2) ? Rgba{90, 200, 240, 255} : Rgba{0, 0, 0, 0};
         });
         const int picture = s.Load("picture", s.w, s.h, true);
         plat::SetDrawTarget(s.screen);
         plat::DrawGraph(0, 0, picture, false);
         for (const int each : {layer, small}) {
             plat::GetDrawScreenGraph(0, 0, s.w, s.h, s.base);
             ASSERT_EQ(plat::BlendDodge(s.base, each, 255), 0);
             Blend(plat::kBlendAlpha, 160);
             plat::DrawGraph(0, 0, s.base, true);
             Blend(plat::kBlendNone, 255);
         }
     }},
    {"CapturesOfNeverDrawnSurfacesWithoutAlpha",
     [](Stage& s) {
         // A surface without alpha that nothing has drawn into reads as opaque black: so do its captures and copies
         // into surfaces with alpha, whole or in part, and a translucent draw of them darkens what is under it.
         const int picture = s.Load("picture", s.w, s.h, true);
         const int part = plat::DerivedImage(40, 30, 200, 150, s.layer);
         s.images.push_back(part);
         plat::SetDrawTarget(s.work);
         plat::GetDrawScreenGraph(0, 0, s.w, s.h, s.base);
         plat::GetDrawScreenGraph(0, 0, 200, 150, part);
         plat::SetDrawTarget(s.screen);
         plat::DrawGraph(0, 0, picture, false);
         Blend(plat::kBlendAlpha, 150);
         plat::DrawGraph(0, 0, s.base, true);
         Blend(plat::kBlendAlpha, 200);
         plat::DrawGraph(300, 200, s.layer, true);
         Blend(plat::kBlendNone, 255);
     },
     640, 400},
    {"MultipliedThenAddedOverTheSameCorners",
     [](Stage& s) {
         // Every target level in each channel (columns) under every gradation level (rows) of a multiplied white
         // gradation followed by an added one over the same corners, as the command bar's veil draws them: the two
         // rounded one after the other, whatever the colours and strengths, drawn 1:1 down or stretched, filtered
         // or not, from two pictures or one, on a surface without alpha and on one with.
         const int levels = s.LoadWith("levels", 256, 256, [](int x, int y) {
             return Rgba{x, 255 - x, (x * 7) % 256, 255 - y % 128};
         });
         const int down = s.LoadWith("down", 4, 256, [](int, int y) { return Rgba{255, 255, 255, y}; });
         const int mixed = s.LoadWith("mixed", 4, 256, [](int, int y) {
             return Rgba{255, 255, 255, (y * 77 + 5) % 256};
         });
         const int up = s.LoadWith("up", 4, 64, [](int, int y) { return Rgba{255, 255, 255, 255 - y * 4}; });
         const int rows = kPairRows;
         // Decoded before the pairs: a picture being decoded starts a batch of its own.
         plat::SetDrawTarget(s.work);
         for (const int image : {down, mixed, up})
             plat::DrawGraph(0, 0, image, true);
         for (const int target : {s.screen, s.base}) {
             plat::SetDrawTarget(target);
             for (int i = 0; i < rows; ++i) {
                 const Pair& pair = kPairs[i];
                 const int y = i * 256;
                 Blend(plat::kBlendNone, 255);
                 plat::DrawGraph(0, y, levels, target == s.base);
                 const int mulImage = pair.stretched ? up : down;
                 const int addImage = pair.onePicture ? mulImage : pair.stretched ? down : mixed;
                 plat::SetDrawFilterBilinear(pair.mulBilinear);
                 Blend(plat::kBlendMul, pair.mulStrength);
                 plat::SetDrawBright(pair.mul.r, pair.mul.g, pair.mul.b);
                 plat::DrawExtendGraph(0, y, 256, y + 256, mulImage, true);
                 plat::SetDrawFilterBilinear(pair.addBilinear);
                 Blend(plat::kBlendAdd, pair.addStrength);
                 plat::SetDrawBright(pair.add.r, pair.add.g, pair.add.b);
                 plat::DrawExtendGraph(0, y, 256, y + 256, addImage, true);
                 plat::SetDrawBright(255, 255, 255);
                 plat::SetDrawFilterBilinear(true);
             }
         }
         // The surface with alpha beside, over black: its colour and its alpha both show.
         plat::SetDrawTarget(s.screen);
         plat::DrawBox(256, 0, 512, rows * 256, plat::GetColour(0, 0, 0), true);
         Blend(plat::kBlendAlpha, 255);
         plat::DrawRectGraph(256, 0, 0, 0, 256, rows * 256, s.base, true, false);
         Blend(plat::kBlendNone, 255);
     },
     512, 256 * kPairRows},
    {"ShapesInEveryModeAndStrength",
     [](Stage& s) {
         const int w = s.w, h = s.h;
         const int picture = s.Load("picture", w, h, false);
         const int modes[] = {plat::kBlendNone, plat::kBlendAlpha, plat::kBlendAdd, plat::kBlendMul,
                              plat::kBlendAddBright};
         for (const int target : {s.screen, s.base}) {
             plat::SetDrawTarget(target);
             plat::DrawGraph(0, 0, picture, true);
             // Small and large boxes, outlines, lines and circles.
             for (int i = 0; i < 15; ++i) {
                 Blend(modes[i % 5], 17 + i * 17);
                 plat::SetDrawBright(255 - i * 11, 90 + i * 9, 30 + i * 15);
                 const uint32_t colour = plat::GetColour(i * 37 % 256, 200 - i * 13, 60 + i * 12);
                 const int bw = i % 3 == 0 ? 400 : 120, bh = i % 3 == 0 ? 240 : 90;
                 plat::DrawBox(i * 38, i * 22, i * 38 + bw, i * 22 + bh, colour, i % 4 != 1);
                 plat::DrawLine(0, i * 26, w, h - i * 18, colour, 1 + i % 4);
                 plat::DrawCircle(80 + i * 34, 300 - i * 12, 16 + i * 9, colour, i % 2 == 0);
             }
             plat::SetDrawBright(255, 255, 255);
             Blend(plat::kBlendAlpha, 99);
             plat::DrawBox(0, 0, w, h, plat::GetColour(10, 20, 200), true); // over the whole target, blended
         }
         plat::SetDrawTarget(s.screen);
         Blend(plat::kBlendAlpha, 180);
         plat::DrawGraph(0, 0, s.base, true);
         Blend(plat::kBlendNone, 255);
     },
     640, 400},
    {"PartsClearedAndTargetsFilled",
     [](Stage& s) {
         const int w = s.w, h = s.h;
         const int picture = s.Load("picture", w, h, true);
         const int ring = s.LoadRing("ring", 64);
         // Drawn over, then cleared in a part whose edges cut through cells.
         plat::SetDrawTarget(s.layer);
         plat::ClearDrawScreen();
         Blend(plat::kBlendAlpha, 200);
         plat::DrawExtendGraph(0, 0, w, h, picture, true);
         const int part = plat::DerivedImage(101, 57, 301, 203, s.layer);
         s.images.push_back(part);
         plat::SetDrawTarget(part);
         plat::ClearDrawScreen();
         Blend(plat::kBlendAdd, 180);
         plat::DrawRotaGraph(150, 100, 2.5, 0.3, ring, true, false);
         // Filled with a colour, and filled black, then drawn over.
         Blend(plat::kBlendNone, 255);
         plat::SetDrawTarget(s.work);
         plat::DrawBox(0, 0, w, h, plat::GetColour(40, 90, 160), true);
         plat::SetDrawTarget(s.base);
         plat::DrawBox(0, 0, w, h, plat::GetColour(0, 0, 0), true);
         for (const int target : {s.work, s.base}) {
             plat::SetDrawTarget(target);
             Blend(plat::kBlendAlpha, 220);
             plat::DrawRotaGraph(700, 300, 6.0, 0.9, ring, true, false);
         }
         plat::SetDrawTarget(s.screen);
         plat::DrawGraph(0, 0, picture, true);
         Blend(plat::kBlendAdd, 200);
         plat::DrawGraph(0, 0, s.work, true);
         plat::DrawGraph(0, 0, s.base, true);
         Blend(plat::kBlendAlpha, 200);
         plat::DrawGraph(0, 0, s.layer, true);
         Blend(plat::kBlendNone, 255);
     },
     960, 540},
};

void PrintTo(const Scene& scene, std::ostream* os) {
    *os << scene.name;
}

class RenderShortcuts : public RenderTest, public ::testing::WithParamInterface<Scene> {
protected:
    void TearDown() override {
        plat::detail::SetRenderShortcuts(true);
        RenderTest::TearDown();
    }

    // The stage's screen after the scene, on fresh surfaces and files.
    static std::vector<uint8_t> Render(const Scene& scene, bool shortcuts, const char* suffix = nullptr) {
        plat::detail::SetRenderShortcuts(shortcuts);
        Stage s;
        s.w = scene.w;
        s.h = scene.h;
        s.suffix = suffix ? suffix : shortcuts ? "_on" : "_off";
        s.screen = plat::MakeScreen(s.w, s.h, false);
        s.work = plat::MakeScreen(s.w, s.h, false);
        s.base = plat::MakeScreen(s.w, s.h, true);
        s.layer = plat::MakeScreen(s.w, s.h, true);
        scene.draw(s);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawTarget(plat::kBackScreen);
        // Every cell a mask calls clear is: a draw left out over it could not have changed anything.
        for (int image : {s.screen, s.work, s.base, s.layer})
            EXPECT_TRUE(plat::detail::InkMaskHolds(image)) << "stage image " << image;
        for (int image : s.images)
            EXPECT_TRUE(plat::detail::InkMaskHolds(image)) << "image " << image;
        std::vector<uint8_t> pixels;
        EXPECT_TRUE(plat::detail::ReadImagePixels(s.screen, &pixels));
        for (int image : s.images)
            plat::DeleteImage(image);
        for (int image : {s.screen, s.work, s.base, s.layer})
            plat::DeleteImage(image);
        return pixels;
    }
};

TEST_P(RenderShortcuts, GiveThePixelsOfThePlainPath) {
    if (plat::IsNoRaster()) GTEST_SKIP() << "no pixels in no-raster mode";
    const std::vector<uint8_t> plain = Render(GetParam(), false);
    const std::vector<uint8_t> fast = Render(GetParam(), true);
    const int w = GetParam().w;
    ASSERT_EQ(plain.size(), static_cast<size_t>(w) * GetParam().h * 4);
    ASSERT_EQ(fast.size(), plain.size());
    const int first = FirstDifferingPixel(plain, fast);
    EXPECT_EQ(first, -1) << "first at (" << first % w << "," << first / w << ")";
    // The scene drew something: not all of the screen is one colour.
    bool varied = false;
    for (size_t i = 4; i < plain.size() && !varied; i += 4)
        varied = plain[i] != plain[0] || plain[i + 1] != plain[1] || plain[i + 2] != plain[2];
    EXPECT_TRUE(varied);
}

// Copies of stored texels drawn, as where the rasteriser draws on threads of its own, give the blits' pixels, with
// the shortcuts on and off (off, passes in place copy back more often).
TEST_P(RenderShortcuts, GiveTheSamePixelsWithCopiesDrawn) {
    if (plat::IsNoRaster()) GTEST_SKIP() << "no pixels in no-raster mode";
    const KeepCopiesDrawn keep;
    const int w = GetParam().w;
    int64_t copies = 0;
    for (const bool shortcuts : {true, false}) {
        SCOPED_TRACE(shortcuts ? "shortcuts on" : "shortcuts off");
        plat::detail::SetCopiesDrawn(false);
        const std::vector<uint8_t> blitted = Render(GetParam(), shortcuts, shortcuts ? "_blit_on" : "_blit_off");
        plat::detail::SetCopiesDrawn(true);
        const int64_t before = plat::detail::DrawnCopies();
        const std::vector<uint8_t> drawn = Render(GetParam(), shortcuts, shortcuts ? "_drawn_on" : "_drawn_off");
        copies += plat::detail::DrawnCopies() - before;
        ASSERT_EQ(drawn.size(), blitted.size());
        const int first = FirstDifferingPixel(drawn, blitted);
        EXPECT_EQ(first, -1) << "first at (" << first % w << "," << first / w << ")";
    }
    if (copies == 0) GTEST_SKIP() << "the scene makes no same-size copy";
}

INSTANTIATE_TEST_SUITE_P(Scenes, RenderShortcuts, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

// A multiplied draw and an added one over the same corners give the pixels of the two drawn one after the other for
// every texel alpha, colour level and strength of a white picture: the multiplied draw's factor shows over white
// under an added draw that adds nothing, the added draw's colour over black under a multiplied draw that keeps it.
TEST_F(RenderTest, MultipliedThenAddedGiveTheSeparateDrawsPixelsForEveryAlphaColourAndStrength) {
    if (plat::IsNoRaster()) GTEST_SKIP() << "no pixels in no-raster mode";
    constexpr int kTriples = 86; // levels 3t, 3t + 1, 3t + 2 in red, green and blue
    constexpr int kStripes = kTriples * 255, kPerRow = 16, kRows = (kStripes + kPerRow - 1) / kPerRow;
    constexpr int kW = 256 * kPerRow, kH = 2 * kRows;
    auto render = [&](bool shortcuts, int64_t* batches) {
        plat::detail::SetRenderShortcuts(shortcuts);
        // Loaded anew for each path: the shortcuts decide at load how a picture is kept.
        const int ramp = Own(LoadPng(shortcuts ? "ramp_on.png" : "ramp_off.png", 256, 1, [](int x, int) {
            return Rgba{255, 255, 255, x};
        }));
        const int target = plat::MakeScreen(kW, kH, false);
        plat::SetDrawTarget(target);
        Fill(0, 0, kW, kRows, {255, 255, 255, 255});
        Fill(0, kRows, kW, kH, {0, 0, 0, 255});
        plat::SetDrawBlendMode(plat::kBlendAdd, 255);
        plat::SetDrawBright(0, 0, 0);
        plat::DrawGraph(0, 0, ramp, true); // adds nothing; the picture is decoded before the pairs
        const int64_t before = plat::GetStats().batches;
        auto draw = [](int mode, int strength, int r, int g, int b, int x, int y, int image) {
            plat::SetDrawBlendMode(mode, strength);
            plat::SetDrawBright(r, g, b);
            plat::DrawExtendGraph(x, y, x + 256, y + 1, image, true);
        };
        for (int i = 0; i < kStripes; ++i) {
            const int t = i % kTriples, strength = i / kTriples + 1;
            const int r = 3 * t, g = std::min(3 * t + 1, 255), b = std::min(3 * t + 2, 255);
            const int x = i % kPerRow * 256, y = i / kPerRow;
            draw(plat::kBlendMul, strength, r, g, b, x, y, ramp);
            draw(plat::kBlendAdd, 1, 1, 1, 1, x, y, ramp);
            draw(plat::kBlendMul, 1, 254, 254, 254, x, kRows + y, ramp);
            draw(plat::kBlendAdd, strength, r, g, b, x, kRows + y, ramp);
        }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
        std::vector<uint8_t> pixels;
        EXPECT_TRUE(plat::detail::ReadImagePixels(target, &pixels));
        *batches = plat::GetStats().batches - before;
        plat::SetDrawTarget(plat::kBackScreen);
        plat::DeleteImage(target);
        return pixels;
    };
    int64_t plainBatches = 0, fastBatches = 0;
    const std::vector<uint8_t> plain = render(false, &plainBatches);
    const std::vector<uint8_t> fast = render(true, &fastBatches);
    plat::detail::SetRenderShortcuts(true);
    ASSERT_EQ(plain.size(), static_cast<size_t>(kW) * kH * 4);
    ASSERT_EQ(fast.size(), plain.size());
    // The pairs were drawn as pairs, and the layout is as described: black at full strength multiplies by 1 - alpha.
    EXPECT_LE(fastBatches * 10, plainBatches * 6);
    const size_t fullBlack = static_cast<size_t>(254 * kTriples) / kPerRow * kW * 4;
    for (const int x : {0, 1, 100, 254, 255})
        EXPECT_EQ(plain[fullBlack + (static_cast<size_t>(254 * kTriples) % kPerRow * 256 + x) * 4], 255 - x) << x;
    const int first = FirstDifferingPixel(plain, fast);
    EXPECT_EQ(first, -1) << "first at (" << first % kW << "," << first / kW << ")";
}

// Large shapes give the plain path's pixels for every colour level, strength and blend mode, over a clear surface, a
// white one and one of every grey level, and in a coverage mask: drawn as single pixels with the program for large
// shapes taking every shape.
TEST_F(RenderTest, LargeShapesGiveThePlainPathsPixelsForEveryColourStrengthAndMode) {
    if (plat::IsNoRaster()) GTEST_SKIP() << "no pixels in no-raster mode";
    constexpr int kTriples = 86; // levels 3t, 3t + 1, 3t + 2 in red, green and blue
    const int modes[] = {plat::kBlendNone, plat::kBlendAlpha, plat::kBlendAdd, plat::kBlendMul, plat::kBlendAddBright};
    constexpr int kModes = 5, kW = 256, kBlock = kTriples, kH = kBlock * (kModes + 1);
    auto boxes = [](int mode, int y0) {
        for (int t = 0; t < kTriples; ++t)
            for (int strength = 0; strength < 256; ++strength) {
                plat::SetDrawBlendMode(mode, strength);
                const uint32_t colour = plat::GetColour(3 * t, std::min(3 * t + 1, 255), std::min(3 * t + 2, 255));
                plat::DrawBox(strength, y0 + t, strength + 1, y0 + t + 1, colour, true);
            }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    };
    auto render = [&](bool shortcuts) {
        plat::detail::SetRenderShortcuts(shortcuts);
        plat::detail::SetLargeShapePixels(1);
        std::vector<uint8_t> all;
        const int clear = plat::MakeScreen(kW, kH, true), white = plat::MakeScreen(kW, kH, false),
                  grey = plat::MakeScreen(kW, kH, false);
        plat::SetDrawTarget(white);
        Fill(0, 0, kW, kH, {255, 255, 255, 255});
        plat::SetDrawTarget(grey);
        for (int x = 0; x < kW; ++x)
            Fill(x, 0, x + 1, kH, {x, 255 - x, (x * 7) % 256, 255});
        for (const int target : {clear, white, grey}) {
            plat::SetDrawTarget(target);
            for (int m = 0; m < kModes; ++m)
                boxes(modes[m], m * kBlock);
        }
        // Shapes in a coverage mask keep the larger value.
        const int mask = plat::MakeScreen(kW, kBlock, true);
        EXPECT_TRUE(plat::detail::BeginCoverageMask(mask));
        boxes(plat::kBlendAlpha, 0);
        plat::detail::EndCoverageMask();
        plat::SetDrawTarget(clear);
        plat::DrawGraph(0, kModes * kBlock, mask, true);
        plat::SetDrawTarget(plat::kBackScreen);
        for (const int image : {clear, white, grey}) {
            std::vector<uint8_t> pixels;
            EXPECT_TRUE(plat::detail::ReadImagePixels(image, &pixels));
            all.insert(all.end(), pixels.begin(), pixels.end());
        }
        for (const int image : {clear, white, grey, mask})
            plat::DeleteImage(image);
        plat::detail::SetLargeShapePixels(256 * 256);
        plat::detail::SetRenderShortcuts(true);
        return all;
    };
    const std::vector<uint8_t> plain = render(false);
    const std::vector<uint8_t> fast = render(true);
    ASSERT_EQ(plain.size(), static_cast<size_t>(kW) * kH * 4 * 3);
    ASSERT_EQ(fast.size(), plain.size());
    // Added at full strength onto the clear surface: the colour itself.
    const size_t added = (static_cast<size_t>(2 * kBlock + 10) * kW + 255) * 4;
    EXPECT_EQ((Rgba{plain[added], plain[added + 1], plain[added + 2], plain[added + 3]}), (Rgba{30, 31, 32, 255}));
    const int first = FirstDifferingPixel(plain, fast);
    EXPECT_EQ(first, -1) << "first at pixel " << first << " (" << first % kW << "," << first / kW % kH << ") of image "
                         << first / (kW * kH);
}

// Pictures with opaque white parts: a white plate with a soft rim and clear corners (kept as its alpha), the same in
// grey with a white core (kept as grey and alpha), a coloured one with a white core, and one white all over.
Rgba PlatePicture(int x, int y, int side, int kind) {
    const int dx = 2 * x + 1 - side, dy = 2 * y + 1 - side;
    const int d = dx * dx + dy * dy, outer = side * side, inner = outer * 9 / 25;
    if (kind == 3 || d < inner) return Rgba{255, 255, 255, 255};
    const int a = d >= outer ? 0 : 255 - (d - inner) * 250 / (outer - inner);
    const int grey = 90 + (x * 5 + y * 3) % 150;
    if (kind == 1) return Rgba{grey, grey, grey, a};
    if (kind == 2) return Rgba{(x * 11) % 256, (y * 13) % 256, 200, a};
    return Rgba{255, 255, 255, a};
}

// Pictures' quads give the plain path's pixels where they sample only opaque white texels and the program for large
// shapes draws them: for every colour level, strength and blend mode, drawn with and without alpha, over a clear
// surface, a white one and one of every grey level (quads of one pixel of a picture white all over); and for quads
// turned, stretched and slanted over pictures white only in part, alone and overlapping in one batch, filtered
// bilinear and not.
TEST_F(RenderTest, WhitePartsOfPicturesGiveThePlainPathsPixels) {
    if (plat::IsNoRaster()) GTEST_SKIP() << "no pixels in no-raster mode";
    constexpr int kTriples = 86; // levels 3t, 3t + 1, 3t + 2 in red, green and blue
    struct Block {
        int mode;
        bool trans;
    };
    const Block blocks[] = {{plat::kBlendNone, true}, {plat::kBlendAlpha, true},     {plat::kBlendAdd, true},
                            {plat::kBlendMul, true},  {plat::kBlendAddBright, true}, {plat::kBlendAlpha, false},
                            {plat::kBlendAdd, false}, {plat::kBlendMul, false}};
    constexpr int kBlocks = 8, kW = 256, kH = kTriples * kBlocks;
    // Turned, stretched and slanted draws: picture kind, mode, strength, colour, centre, scale and angle (a slanted
    // quad when the scale is 0); a draw of the picture and mode of the one before joins its batch.
    struct Turned {
        int kind, mode, strength;
        Rgba colour;
        int x, y;
        double scale, angle;
    };
    const Turned turned[] = {
        {0, plat::kBlendAlpha, 200, {0, 63, 42, 0}, 160, 100, 4.0, 0.0},
        {0, plat::kBlendAlpha, 200, {0, 63, 42, 0}, 160, 100, 3.0, 0.0},
        {0, plat::kBlendAlpha, 200, {0, 63, 42, 0}, 161, 99, 3.0, 0.0},
        {0, plat::kBlendMul, 128, {90, 200, 30, 0}, 100, 80, 2.5, 0.3},
        {0, plat::kBlendAdd, 150, {40, 250, 170, 0}, 220, 120, 1.7, -1.1},
        {1, plat::kBlendAlpha, 255, {255, 255, 255, 0}, 90, 140, 3.3, 0.7},
        {1, plat::kBlendAddBright, 99, {120, 60, 240, 0}, 250, 60, 2.2, 2.9},
        {2, plat::kBlendAlpha, 170, {200, 100, 50, 0}, 150, 90, 2.9, 0.05},
        {2, plat::kBlendMul, 240, {10, 20, 30, 0}, 60, 60, 1.0, 0.0},
        {3, plat::kBlendAlpha, 128, {0, 0, 0, 0}, 160, 100, 0.0, 0.0},
        {3, plat::kBlendAdd, 77, {30, 90, 10, 0}, 100, 120, 9.5, 0.4},
        {3, plat::kBlendMul, 210, {250, 128, 3, 0}, 200, 80, 0.0, 0.0},
        {0, plat::kBlendMul, 200, {0, 63, 42, 0}, 200, 100, 7.7, 0.0},
    };
    constexpr int kSceneW = 320, kSceneH = 200;
    auto render = [&](bool shortcuts, int64_t* blockWhite, int64_t* turnedWhite) {
        plat::detail::SetRenderShortcuts(shortcuts);
        plat::detail::SetLargeShapePixels(1);
        const int64_t before = plat::detail::WhiteTexelPixels();
        const std::string suffix = shortcuts ? "_on" : "_off";
        // Loaded anew for each path: the shortcuts decide at load how a picture is kept.
        const int box = Own(LoadSolid("box" + suffix + ".png", {255, 255, 255, 255}, 8, 8));
        int plates[4];
        for (int k = 0; k < 4; ++k)
            plates[k] = Own(LoadPng("plate" + std::to_string(k) + suffix + ".png", 32, 32,
                                    [k](int x, int y) { return PlatePicture(x, y, 32, k); }));
        std::vector<uint8_t> all;
        const int clear = plat::MakeScreen(kW, kH, true), white = plat::MakeScreen(kW, kH, false),
                  grey = plat::MakeScreen(kW, kH, false);
        plat::SetDrawTarget(white);
        Fill(0, 0, kW, kH, {255, 255, 255, 255});
        plat::SetDrawTarget(grey);
        for (int x = 0; x < kW; ++x)
            Fill(x, 0, x + 1, kH, {x, 255 - x, (x * 7) % 256, 255});
        for (const int target : {clear, white, grey}) {
            plat::SetDrawTarget(target);
            for (int b = 0; b < kBlocks; ++b)
                for (int t = 0; t < kTriples; ++t)
                    for (int strength = 0; strength < 256; ++strength) {
                        plat::SetDrawBlendMode(blocks[b].mode, strength);
                        plat::SetDrawBright(3 * t, std::min(3 * t + 1, 255), std::min(3 * t + 2, 255));
                        const int y = b * kTriples + t;
                        plat::DrawExtendGraph(strength, y, strength + 1, y + 1, box, blocks[b].trans);
                    }
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            plat::SetDrawBright(255, 255, 255);
        }
        *blockWhite = plat::detail::WhiteTexelPixels() - before;
        const int scene = plat::MakeScreen(kSceneW, kSceneH, false), glass = plat::MakeScreen(kSceneW, kSceneH, true);
        plat::SetDrawTarget(scene);
        for (int x = 0; x < kSceneW; ++x)
            Fill(x, 0, x + 1, kSceneH, {(x * 3) % 256, (x * 5 + 40) % 256, 255 - x % 256, 255});
        for (const int target : {scene, glass})
            for (const bool bilinear : {true, false}) {
                plat::SetDrawTarget(target);
                plat::SetDrawFilterBilinear(bilinear);
                for (const Turned& d : turned) {
                    plat::SetDrawBlendMode(d.mode, d.strength);
                    plat::SetDrawBright(d.colour.r, d.colour.g, d.colour.b);
                    const int image = d.kind == 3 && d.scale == 0.0 ? box : plates[d.kind];
                    if (d.scale == 0.0)
                        plat::DrawModiGraph(d.x - 70, d.y - 60, d.x + 90, d.y - 50, d.x + 40, d.y + 70, d.x - 120,
                                            d.y + 55, image, true);
                    else
                        plat::DrawRotaGraph(d.x, d.y, d.scale, d.angle, image, true, false);
                }
            }
        plat::SetDrawFilterBilinear(true);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawTarget(plat::kBackScreen);
        for (const int image : {clear, white, grey, scene, glass}) {
            std::vector<uint8_t> pixels;
            EXPECT_TRUE(plat::detail::ReadImagePixels(image, &pixels));
            all.insert(all.end(), pixels.begin(), pixels.end());
        }
        for (const int image : {clear, white, grey, scene, glass})
            plat::DeleteImage(image);
        *turnedWhite = plat::detail::WhiteTexelPixels() - before - *blockWhite;
        plat::detail::SetLargeShapePixels(256 * 256);
        plat::detail::SetRenderShortcuts(true);
        return all;
    };
    int64_t plainBlocks = 0, plainTurned = 0, fastBlocks = 0, fastTurned = 0;
    const std::vector<uint8_t> plain = render(false, &plainBlocks, &plainTurned);
    const std::vector<uint8_t> fast = render(true, &fastBlocks, &fastTurned);
    const size_t blocksBytes = static_cast<size_t>(kW) * kH * 4 * 3;
    ASSERT_EQ(plain.size(), blocksBytes + static_cast<size_t>(kSceneW) * kSceneH * 4 * 2);
    ASSERT_EQ(fast.size(), plain.size());
    // The shortcut was taken, over every block and for the turned draws too.
    EXPECT_EQ(plainBlocks + plainTurned, 0);
    EXPECT_GE(fastBlocks, int64_t{kW} * kH * 3);
    EXPECT_GT(fastTurned, 0);
    // Added at full strength onto the clear surface: the colour itself.
    const size_t added = (static_cast<size_t>(2 * kTriples + 10) * kW + 255) * 4;
    EXPECT_EQ((Rgba{plain[added], plain[added + 1], plain[added + 2], plain[added + 3]}), (Rgba{30, 31, 32, 255}));
    const int first = FirstDifferingPixel(plain, fast);
    EXPECT_EQ(first, -1) << "first at byte " << first * 4 << " of " << plain.size();
}

// The quads of one batch drawn quad by quad, each over its own cells, give the plain path's pixels: pictures with clear
// parts drawn in every blend mode as runs of quads of one picture and mode (apart in the corners, one centre at
// several sizes, turned and overlapping, runs of eight and of nine, and forty long thin streaks turned every way as a
// spell's fog draws them) over an opaque screen and a surface with alpha, filtered bilinear and not.
TEST_F(RenderTest, QuadsOfOneBatchDrawnEachOverItsOwnCellsGiveThePlainPathsPixels) {
    if (plat::IsNoRaster()) GTEST_SKIP() << "no pixels in no-raster mode";
    constexpr int kW = 640, kH = 400; // quads large enough for their cells to tell them apart
    struct Quad {
        int x, y;
        double scale, angle;
    };
    const std::vector<std::vector<Quad>> runs = {
        {{40, 30, 1.0, 0.0}, {280, 170, 1.0, 0.0}},
        {{160, 100, 4.0, 0.0}, {160, 100, 3.0, 0.0}, {160, 100, 3.0, 0.0}, {161, 99, 3.0, 0.0}},
        {{120, 80, 3.5, 0.2}, {200, 60, 3.0, -0.4}, {150, 150, 2.5, 1.3}},
        {{20, 20, 0.7, 0.0},
         {100, 20, 0.9, 0.5},
         {180, 20, 1.1, 1.0},
         {260, 20, 1.3, 1.5},
         {20, 150, 1.5, 2.0},
         {100, 150, 1.7, 2.5},
         {180, 150, 1.9, 3.0},
         {260, 150, 2.1, 3.5}},
        {{10, 10, 1.0, 0.0},
         {60, 40, 1.0, 0.1},
         {110, 70, 1.0, 0.2},
         {160, 100, 1.0, 0.3},
         {210, 130, 1.0, 0.4},
         {260, 160, 1.0, 0.5},
         {300, 190, 1.0, 0.6},
         {30, 180, 1.0, 0.7},
         {290, 20, 1.0, 0.8}},
    };
    struct Mode {
        int mode, strength;
        Rgba colour;
    };
    const Mode modes[] = {{plat::kBlendNone, 255, {255, 255, 255, 0}},
                          {plat::kBlendAlpha, 200, {0, 127, 85, 0}},
                          {plat::kBlendAdd, 150, {40, 250, 170, 0}},
                          {plat::kBlendMul, 128, {90, 200, 30, 0}},
                          {plat::kBlendAddBright, 99, {120, 60, 240, 0}}};
    // Streaks from around the centre, each its picture stretched along its length and squeezed across it.
    auto streaks = [&](int picture) {
        for (int k = 0; k < 40; ++k) {
            const double a = 0.37 * k, length = 300 + 11 * k, thickness = 6 + k % 7 * 6;
            const double cx = kW / 2 + (60 + 3 * k) * std::cos(a), cy = kH / 2 + (60 + 3 * k) * std::sin(a);
            const double ux = std::cos(a) * length / 2, uy = std::sin(a) * length / 2;
            const double vx = -std::sin(a) * thickness / 2, vy = std::cos(a) * thickness / 2;
            auto at = [](double v) { return static_cast<int>(std::lround(v)); };
            plat::DrawModiGraph(at(cx - ux - vx), at(cy - uy - vy), at(cx + ux - vx), at(cy + uy - vy),
                                at(cx + ux + vx), at(cy + uy + vy), at(cx - ux + vx), at(cy - uy + vy), picture, true);
        }
    };
    auto render = [&](bool shortcuts, int64_t* apart, int64_t* streaksApart) {
        plat::detail::SetRenderShortcuts(shortcuts);
        const int64_t before = plat::detail::BatchesDrawnQuadByQuad();
        Stage s;
        s.suffix = shortcuts ? "_on" : "_off";
        const int pictures[] = {s.LoadRing("ring", 48), s.LoadWhite("spot", 40, 40), s.LoadGrey("grey", 48, 40),
                                s.Load("banded", 56, 48, false)};
        const int screen = Screen(kW, kH, false), glass = Screen(kW, kH, true);
        plat::SetDrawTarget(screen);
        for (int x = 0; x < kW; ++x)
            Fill(x, 0, x + 1, kH, {(x * 3) % 256, (x * 5 + 40) % 256, 255 - x % 256, 255});
        for (const int target : {screen, glass})
            for (const bool bilinear : {true, false}) {
                plat::SetDrawTarget(target);
                plat::SetDrawFilterBilinear(bilinear);
                for (const int picture : pictures)
                    for (const Mode& m : modes)
                        for (size_t run = 0; run <= runs.size(); ++run) {
                            plat::SetDrawBlendMode(m.mode, m.strength);
                            plat::SetDrawBright(m.colour.r, m.colour.g, m.colour.b);
                            const int64_t from = plat::detail::BatchesDrawnQuadByQuad();
                            if (run == runs.size())
                                streaks(picture);
                            else
                                for (const Quad& q : runs[run])
                                    plat::DrawRotaGraph(2 * q.x, 2 * q.y, 3 * q.scale, q.angle, picture, true, false);
                            // Another picture ends the batch.
                            plat::SetDrawBlendMode(plat::kBlendAdd, 255);
                            plat::SetDrawBright(0, 0, 0);
                            plat::DrawGraph(0, 0, picture == pictures[0] ? pictures[1] : pictures[0], true);
                            if (run == runs.size()) *streaksApart += plat::detail::BatchesDrawnQuadByQuad() - from;
                        }
            }
        plat::SetDrawFilterBilinear(true);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawTarget(plat::kBackScreen);
        std::vector<uint8_t> all;
        for (const int image : {screen, glass}) {
            EXPECT_TRUE(plat::detail::InkMaskHolds(image)) << image;
            std::vector<uint8_t> pixels;
            EXPECT_TRUE(plat::detail::ReadImagePixels(image, &pixels));
            all.insert(all.end(), pixels.begin(), pixels.end());
        }
        for (int image : s.images)
            plat::DeleteImage(image);
        *apart = plat::detail::BatchesDrawnQuadByQuad() - before;
        plat::detail::SetRenderShortcuts(true);
        return all;
    };
    int64_t plainApart = 0, fastApart = 0, plainStreaks = 0, fastStreaks = 0;
    const std::vector<uint8_t> plain = render(false, &plainApart, &plainStreaks);
    const std::vector<uint8_t> fast = render(true, &fastApart, &fastStreaks);
    ASSERT_EQ(plain.size(), static_cast<size_t>(kW) * kH * 4 * 2);
    ASSERT_EQ(fast.size(), plain.size());
    EXPECT_EQ(plainApart, 0);
    EXPECT_GT(fastApart, 0);
    EXPECT_GT(fastStreaks, 0);
    const int first = FirstDifferingPixel(plain, fast);
    EXPECT_EQ(first, -1) << "first at pixel " << first % kW << "," << first / kW % kH << " of image "
                         << first / (kW * kH);
}

// Quads putting texels 1:1 on whole pixels sample them nearest and give the plain path's pixels: alone, a part of a
// picture, partly off the target, mirrored, several in one batch, in batches with turned and scaled quads of the same
// picture (one of them upright on half pixels) and with the filter switched off between them, and a multiplied and
// an added one over the same corners, for pictures of every storage kind and a surface with alpha, in every blend
// mode over an opaque screen and a surface with alpha. They never cost a batch.
TEST_F(RenderTest, QuadsOnTexelCentresGiveThePlainPathsPixels) {
    if (plat::IsNoRaster()) GTEST_SKIP() << "no pixels in no-raster mode";
    constexpr int kW = 360, kH = 220;
    struct Mode {
        int mode, strength;
        Rgba colour;
    };
    const Mode modes[] = {{plat::kBlendNone, 255, {255, 255, 255, 0}}, {plat::kBlendNone, 255, {200, 90, 255, 0}},
                          {plat::kBlendAlpha, 200, {0, 127, 85, 0}},   {plat::kBlendAdd, 150, {40, 250, 170, 0}},
                          {plat::kBlendMul, 128, {90, 200, 30, 0}},    {plat::kBlendAddBright, 99, {120, 60, 240, 0}}};
    struct Result {
        std::vector<uint8_t> pixels;
        int64_t nearest = 0, batches = 0;
    };
    auto render = [&](bool shortcuts, bool nearest) {
        plat::detail::SetRenderShortcuts(shortcuts);
        plat::detail::SetTexelCentresSampledNearest(nearest);
        Result out;
        const int64_t batchesBefore = plat::GetStats().batches;
        Stage s;
        s.suffix = shortcuts ? nearest ? "_on" : "_linear" : "_off";
        const int screen = Screen(kW, kH, false), glass = Screen(kW, kH, true), held = Screen(56, 48, true);
        const int pictures[] = {s.LoadRing("ring", 48),        s.LoadWhite("spot", 40, 40),
                                s.LoadGrey("grey", 48, 40),    s.Load("banded", 56, 48, false),
                                s.Load("solid", 56, 48, true), held,
                                s.Load("odd", 57, 47, false)};
        plat::SetDrawTarget(held);
        plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
        plat::DrawGraph(0, 0, pictures[0], true);
        plat::DrawGraph(4, 2, pictures[3], true);
        plat::SetDrawTarget(screen);
        for (int x = 0; x < kW; ++x)
            Fill(x, 0, x + 1, kH, {(x * 3) % 256, (x * 5 + 40) % 256, 255 - x % 256, 255});
        // Counted once the background's boxes are drawn (another target ends their batch): shapes sample their one
        // texel nearest too.
        plat::SetDrawTarget(plat::kBackScreen);
        const int64_t nearestBefore = plat::detail::BatchesSampledNearestOnTexelCentres();
        for (const int target : {screen, glass})
            for (const int picture : pictures)
                for (const Mode& m : modes) {
                    plat::SetDrawTarget(target);
                    const int other = picture == pictures[0] ? pictures[1] : pictures[0];
                    // Each run of draws is a batch of its own: another picture adding nothing ends it.
                    auto run = [&](const std::function<void()>& draws) {
                        plat::SetDrawBlendMode(m.mode, m.strength);
                        plat::SetDrawBright(m.colour.r, m.colour.g, m.colour.b);
                        draws();
                        plat::SetDrawFilterBilinear(true);
                        plat::SetDrawBlendMode(plat::kBlendAdd, 255);
                        plat::SetDrawBright(0, 0, 0);
                        plat::DrawGraph(0, 0, other, true);
                    };
                    run([&] {
                        plat::DrawGraph(7, 5, picture, true);
                        plat::DrawRectGraph(90, 9, 3, 4, 21, 17, picture, true, false);
                        plat::DrawGraph(-9, 190, picture, false);
                        plat::DrawRotaGraph(330, 30, 1.0, 0.0, picture, true, false);
                    });
                    run([&] {
                        plat::DrawGraph(190, 60, picture, true);
                        plat::DrawRotaGraph(150, 90, 1.5, 0.0, picture, true, false);
                        plat::DrawGraph(20, 120, picture, true);
                    });
                    run([&] {
                        plat::DrawRotaGraph(270, 100, 0.75, 0.3, picture, true, false);
                        plat::DrawGraph(300, 150, picture, true);
                    });
                    run([&] {
                        plat::DrawRotaGraph(120, 180, 1.0, 0.0, picture, true, true);
                        plat::DrawRectGraph(160, 170, 5, 2, 30, 25, picture, true, true);
                    });
                    run([&] { plat::DrawRotaGraph(60, 70, 1.0, 2.0 * std::numbers::pi, picture, true, false); });
                    run([&] {
                        plat::DrawRotaGraph(40, 150, 2.0, 0.0, picture, true, false);
                        plat::DrawGraph(100, 140, picture, true);
                        plat::SetDrawFilterBilinear(false);
                        plat::DrawRotaGraph(240, 40, 1.75, 0.0, picture, true, false);
                    });
                    run([&] {
                        plat::SetDrawBlendMode(plat::kBlendMul, 255);
                        plat::DrawGraph(230, 150, picture, true);
                        plat::SetDrawBlendMode(plat::kBlendAdd, 180);
                        plat::DrawGraph(230, 150, picture, true);
                        plat::SetDrawBlendMode(plat::kBlendMul, 200);
                        plat::DrawRectGraph(280, 110, 0, 0, 40, 40, picture, true, false);
                        plat::SetDrawBlendMode(plat::kBlendAdd, 255);
                        plat::DrawRectExtendGraph(280, 110, 280 + 40, 110 + 40, 1, 2, 30, 33, picture, true);
                    });
                }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawTarget(plat::kBackScreen);
        for (const int image : {screen, glass}) {
            EXPECT_TRUE(plat::detail::InkMaskHolds(image)) << image;
            std::vector<uint8_t> pixels;
            EXPECT_TRUE(plat::detail::ReadImagePixels(image, &pixels));
            out.pixels.insert(out.pixels.end(), pixels.begin(), pixels.end());
        }
        for (int image : s.images)
            plat::DeleteImage(image);
        out.nearest = plat::detail::BatchesSampledNearestOnTexelCentres() - nearestBefore;
        out.batches = plat::GetStats().batches - batchesBefore;
        plat::detail::SetTexelCentresSampledNearest(true);
        plat::detail::SetRenderShortcuts(true);
        return out;
    };
    const Result plain = render(false, true), linear = render(true, false), fast = render(true, true);
    ASSERT_EQ(plain.pixels.size(), static_cast<size_t>(kW) * kH * 4 * 2);
    ASSERT_EQ(fast.pixels.size(), plain.pixels.size());
    EXPECT_EQ(plain.nearest, 0);
    EXPECT_EQ(linear.nearest, 0);
    EXPECT_GT(fast.nearest, 0);
    EXPECT_LE(fast.batches, linear.batches);
    for (const Result* r : {&linear, &fast}) {
        const int first = FirstDifferingPixel(plain.pixels, r->pixels);
        EXPECT_EQ(first, -1) << (r == &fast ? "nearest" : "linear") << ": first at pixel " << first % kW << ","
                             << first / kW % kH << " of image " << first / (kW * kH);
    }
}

// Draws hidden under a quad drawn next at full strength, opaque where it covers them, give the plain path's pixels:
// black shadows, added and multiplied glows and runs of several of them (small glows drawn ten times and more too),
// each followed by a picture with an opaque core and soft edges drawn upright (at odd sizes, mirrored, tinted, partly
// off the target, a part of it, filtered or not, its alpha ignored, in the none mode) or not hiding them (a strength
// short of full, turned), and an opaque picture stretched, over an opaque screen and a surface with alpha.
TEST_F(RenderTest, DrawsUnderAnOpaqueQuadDrawnNextGiveThePlainPathsPixels) {
    if (plat::IsNoRaster()) GTEST_SKIP() << "no pixels in no-raster mode";
    constexpr int kW = 960, kH = 540, kCellW = 240, kCellH = 180;
    // An opaque core with a soft, then clear, border.
    const auto cored = [](int x, int y) {
        const int edge = std::min(std::min(x, 191 - x), std::min(y, 159 - y));
        const int a = edge < 4 ? 0 : (edge < 12 ? (edge - 4) * 30 : 255);
        return Rgba{(x * 9) % 256, (y * 7 + 30) % 256, (x + 2 * y) % 256, a};
    };
    struct Cover {
        const char* name;
        std::function<void(int x, int y, int picture, int opaque)> draw;
        bool hides; // whether the plain path's pixels under it are all its own
    };
    const std::vector<Cover> covers = {
        {"upright", [](int x, int y, int p, int) { plat::DrawRotaGraph(x, y, 1.35, 0.0, p, true, false); }, true},
        {"odd size", [](int x, int y, int p, int) { plat::DrawRotaGraph(x, y, 1.07, 0.0, p, true, false); }, true},
        {"mirrored", [](int x, int y, int p, int) { plat::DrawRotaGraph(x, y, 1.1, 0.0, p, true, true); }, true},
        {"tinted",
         [](int x, int y, int p, int) {
             plat::SetDrawBright(90, 200, 30);
             plat::DrawRotaGraph(x, y, 1.33, 0.0, p, true, false);
         },
         true},
        {"short of full",
         [](int x, int y, int p, int) {
             plat::SetDrawBlendMode(plat::kBlendAlpha, 254);
             plat::DrawRotaGraph(x, y, 1.2, 0.0, p, true, false);
         },
         false},
        {"turned", [](int x, int y, int p, int) { plat::DrawRotaGraph(x, y, 1.2, 0.3, p, true, false); }, false},
        {"off the target", [](int x, int y, int p, int) { plat::DrawRotaGraph(x - 150, y, 1.4, 0.0, p, true, false); },
         true},
        {"a part",
         [](int x, int y, int p, int) { plat::DrawRectGraph(x - 90, y - 70, 6, 8, 180, 140, p, true, false); }, true},
        {"nearest",
         [](int x, int y, int p, int) {
             plat::SetDrawFilterBilinear(false);
             plat::DrawRotaGraph(x, y, 1.05, 0.0, p, true, false);
             plat::SetDrawFilterBilinear(true);
         },
         true},
        {"alpha ignored", [](int x, int y, int p, int) { plat::DrawRotaGraph(x, y, 0.95, 0.0, p, false, false); },
         true},
        {"none mode",
         [](int x, int y, int p, int) {
             plat::SetDrawBlendMode(plat::kBlendNone, 255);
             plat::DrawRotaGraph(x, y, 1.0, 0.0, p, true, false);
         },
         true},
        {"opaque stretched",
         [](int x, int y, int, int o) { plat::DrawExtendGraph(x - 116, y - 88, x + 115, y + 87, o, true); }, true},
    };
    auto render = [&](bool shortcuts, int64_t* covered) {
        plat::detail::SetRenderShortcuts(shortcuts);
        const int64_t before = plat::detail::BatchesLeftUnderOpaqueQuads();
        Stage s;
        s.suffix = shortcuts ? "_on" : "_off";
        const int spot = s.LoadWhite("spot", 32, 32);
        const int ring = s.LoadRing("ring", 48);
        const int picture = s.LoadWith("cored", 192, 160, cored);
        const int opaque = s.Load("opaque", 40, 30, true);
        const int screen = Screen(kW, kH, false), glass = Screen(kW, kH, true);
        plat::SetDrawTarget(screen);
        for (int x = 0; x < kW; ++x)
            Fill(x, 0, x + 1, kH, {(x * 3) % 256, (x * 5 + 40) % 256, 255 - x % 256, 255});
        // Drawn once before they cover anything: a picture's mask is made when it is first drawn.
        plat::DrawGraph(0, 0, picture, true);
        plat::DrawGraph(0, 0, opaque, true);
        for (const int target : {screen, glass}) {
            plat::SetDrawTarget(target);
            // A portrait's glows: a small spot magnified many times, partly off the target.
            const struct {
                int mode, strength;
                double scale;
                Rgba colour;
            } glows[] = {{plat::kBlendMul, 200, 24.0, {60, 90, 20, 0}},
                         {plat::kBlendAlpha, 200, 16.0, {60, 90, 20, 0}},
                         {plat::kBlendAlpha, 200, 12.0, {60, 90, 20, 0}},
                         {plat::kBlendAlpha, 200, 12.0, {60, 90, 20, 0}},
                         {plat::kBlendAdd, 150, 8.0, {120, 180, 40, 0}}};
            for (const auto& glow : glows) {
                plat::SetDrawBlendMode(glow.mode, glow.strength);
                plat::SetDrawBright(glow.colour.r, glow.colour.g, glow.colour.b);
                plat::DrawRotaGraph(700, 270, glow.scale, 0.0, spot, true, false);
            }
            for (size_t i = 0; i < covers.size(); ++i) {
                const int x = static_cast<int>(i % 4) * kCellW + kCellW / 2;
                const int y = static_cast<int>(i / 4) * kCellH + kCellH / 2;
                // What the cover hides: a shadow, a run of glows in one batch, an added ring.
                switch (i % 3) {
                case 0:
                    plat::SetDrawBlendMode(plat::kBlendAlpha, 200);
                    plat::SetDrawBright(0, 0, 0);
                    plat::DrawRotaGraph(x, y, 8.5, 0.0, spot, true, false);
                    break;
                case 1:
                    plat::SetDrawBlendMode(plat::kBlendMul, 180);
                    plat::SetDrawBright(200, 120, 60);
                    plat::DrawRotaGraph(x, y, 7.0, 0.0, spot, true, false);
                    plat::DrawRotaGraph(x + 40, y - 20, 3.0, 0.0, spot, true, false);
                    plat::DrawRotaGraph(x - 100, y + 70, 2.0, 0.0, spot, true, false);
                    break;
                default:
                    plat::SetDrawBlendMode(plat::kBlendAdd, 220);
                    plat::SetDrawBright(40, 250, 170);
                    plat::DrawRotaGraph(x, y, 5.0, 0.4, ring, true, false);
                    break;
                }
                plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
                plat::SetDrawBright(255, 255, 255);
                covers[i].draw(x, y, picture, opaque);
                plat::SetDrawBright(255, 255, 255);
            }
        }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawTarget(plat::kBackScreen);
        std::vector<uint8_t> all;
        for (const int image : {screen, glass}) {
            EXPECT_TRUE(plat::detail::InkMaskHolds(image)) << image;
            std::vector<uint8_t> pixels;
            EXPECT_TRUE(plat::detail::ReadImagePixels(image, &pixels));
            all.insert(all.end(), pixels.begin(), pixels.end());
        }
        for (int image : s.images)
            plat::DeleteImage(image);
        *covered = plat::detail::BatchesLeftUnderOpaqueQuads() - before;
        plat::detail::SetRenderShortcuts(true);
        return all;
    };
    int64_t plainCovered = 0, fastCovered = 0;
    const std::vector<uint8_t> plain = render(false, &plainCovered);
    const std::vector<uint8_t> fast = render(true, &fastCovered);
    ASSERT_EQ(plain.size(), static_cast<size_t>(kW) * kH * 4 * 2);
    ASSERT_EQ(fast.size(), plain.size());
    EXPECT_EQ(plainCovered, 0);
    // Every cover that hides what is under it is taken, on both targets.
    const auto hiding = std::count_if(covers.begin(), covers.end(), [](const Cover& c) { return c.hides; });
    EXPECT_GE(fastCovered, 2 * hiding);
    for (size_t i = 0; i < plain.size(); i += 4) {
        if (std::equal(plain.begin() + static_cast<std::ptrdiff_t>(i),
                       plain.begin() + static_cast<std::ptrdiff_t>(i) + 4,
                       fast.begin() + static_cast<std::ptrdiff_t>(i)))
            continue;
        const int pixel = static_cast<int>(i / 4), x = pixel % kW, y = pixel / kW % kH;
        const size_t cell = static_cast<size_t>(y / kCellH * 4 + x / kCellW);
        ADD_FAILURE() << "first difference at " << x << "," << y << " of image " << pixel / (kW * kH) << " ("
                      << (cell < covers.size() ? covers[cell].name : "no cover") << ")";
        break;
    }
}

// A white or grey picture reads back as its file, every texel (the transparent ones keep their colour), before and
// after it is drawn, and a copy of it made on the GPU equals it too.
TEST_F(RenderTest, WhitePicturesReadBackAsTheirFile) {
    if (plat::IsNoRaster()) GTEST_SKIP() << "no pixels in no-raster mode";
    constexpr int kSide = 24;
    const std::function<Rgba(int, int)> pictures[] = {[](int x, int y) { return WhitePicture(x, y, kSide, kSide); },
                                                      [](int x, int y) { return GreyPicture(x, y, kSide, kSide); }};
    for (const auto& picture : pictures) {
        const std::string file = &picture == pictures ? "white.png" : "grey.png";
        const int image = Own(LoadPng(file, kSide, kSide, picture));
        const int drawn = Own(LoadPng(file, kSide, kSide, picture));
        const int target = Screen(64, 64, false);
        ASSERT_EQ(plat::SetDrawTarget(target), 0);
        ASSERT_EQ(plat::DrawRotaGraph(32, 32, 2.0, 0.3, drawn, true, false), 0);
        for (const int im : {image, drawn})
            for (const auto& [x, y] : {std::pair{0, 0}, std::pair{12, 12}, std::pair{3, 12}, std::pair{20, 5}})
                EXPECT_EQ(Px(im, x, y), picture(x, y))
                    << file << (im == drawn ? " drawn" : " loaded") << " at " << x << "," << y;
    }
}

// Glyph masks drawn on the GPU against the CPU rendering uploaded, for a plain and an edged font, glyphs overlapping
// (negative spacing) and running off the image's edges.
TEST_F(RenderTest, GlyphMasksEqualUploadedCpuRenderings) {
    if (plat::IsNoRaster()) GTEST_SKIP() << "no pixels in no-raster mode";
    constexpr int kMaskW = 256, kMaskH = 64;
    const struct {
        int type, edge, spacing, x, y;
    } fonts[] = {
        {plat::kFontTypeAa, 0, 0, 4, 4}, {plat::kFontTypeAaEdge, 3, -6, 2, 6}, {plat::kFontTypeEdge, 2, -4, -7, -9}};
    const std::u16string text = u"Wave 1234 迷宮 Ag";
    const int cpuBody = plat::MakeCpuImage(kMaskW, kMaskH), cpuEdge = plat::MakeCpuImage(kMaskW, kMaskH);
    const int upBody = Own(plat::MakeScreen(kMaskW, kMaskH, true)),
              upEdge = Own(plat::MakeScreen(kMaskW, kMaskH, true));
    const int gpuBody = Own(plat::MakeScreen(kMaskW, kMaskH, true)),
              gpuEdge = Own(plat::MakeScreen(kMaskW, kMaskH, true));
    for (const auto& f : fonts) {
        // Whichever face this finds (a registered one or the system's), both renderings use it.
        const int font = plat::CreateFont(u"Noto Sans CJK JP", 40, 7, f.type, f.edge);
        if (font <= 0) GTEST_SKIP() << "no font to draw with";
        plat::SetFontSpacing(font, f.spacing);
        plat::FillCpuImage(cpuBody, 0, 0, 0, 0);
        plat::FillCpuImage(cpuEdge, 0, 0, 0, 0);
        ASSERT_EQ(plat::DrawStringToCpuImages(f.x, f.y, text, font, cpuBody, cpuEdge), 0);
        plat::UploadCpuImage(cpuBody, upBody);
        plat::UploadCpuImage(cpuEdge, upEdge);
        // Masks are made whatever the drawing state, which they leave as it was.
        plat::SetDrawBlendMode(plat::kBlendAdd, 77);
        plat::SetDrawBright(10, 20, 30);
        ASSERT_EQ(plat::DrawStringToImages(f.x, f.y, text, font, gpuBody, gpuEdge), 0);
        int mode = 0, param = 0, r = 0, g = 0, b = 0;
        plat::GetDrawBlendMode(&mode, &param);
        plat::GetDrawBright(&r, &g, &b);
        EXPECT_EQ((std::vector<int>{mode, param, r, g, b}), (std::vector<int>{plat::kBlendAdd, 77, 10, 20, 30}));
        EXPECT_EQ(plat::GetDrawTarget(), plat::kBackScreen);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
        for (const auto& [uploaded, made] : {std::pair{upBody, gpuBody}, std::pair{upEdge, gpuEdge}}) {
            std::vector<uint8_t> want, got;
            ASSERT_TRUE(plat::detail::ReadImagePixels(uploaded, &want));
            ASSERT_TRUE(plat::detail::ReadImagePixels(made, &got));
            EXPECT_EQ(want, got) << "font type " << f.type << (made == gpuBody ? " body" : " edge");
        }
        plat::DeleteFont(font);
    }
    plat::DeleteCpuImage(cpuBody);
    plat::DeleteCpuImage(cpuEdge);
}

// A surface nothing uses for a while gives its storage back and comes back with the same pixels, whether it is next
// read, drawn from or drawn into; a surface drawn from every frame keeps its storage.
TEST_F(RenderTest, IdleSurfacesComeBackWithTheirPixels) {
    if (plat::IsNoRaster()) GTEST_SKIP() << "no pixels in no-raster mode";
    constexpr int kSide = 256;
    for (const bool alpha : {true, false}) {
        const int kept = Screen(kSide, kSide, alpha), read = Screen(kSide, kSide, alpha);
        const int drawnFrom = Screen(kSide, kSide, alpha), drawnInto = Screen(kSide, kSide, alpha);
        for (const int s : {kept, read, drawnFrom, drawnInto}) {
            ASSERT_EQ(plat::SetDrawTarget(s), 0);
            plat::ClearDrawScreen();
            plat::SetDrawBlendMode(plat::kBlendAlpha, 150);
            plat::DrawBox(10, 10, 200, 120, plat::GetColour(200, 40, 90), true);
            plat::DrawBox(60, 60, 250, 250, plat::GetColour(20, 180, 255), true);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
        }
        plat::SetDrawTarget(plat::kBackScreen);
        for (int i = 0; i < 400; ++i) {
            plat::DrawGraph(0, 0, kept, true);
            plat::ScreenFlip();
        }
        EXPECT_TRUE(plat::detail::ImageHasStorage(kept));
        for (const int s : {read, drawnFrom, drawnInto})
            EXPECT_FALSE(plat::detail::ImageHasStorage(s)) << "alpha " << alpha;

        std::vector<uint8_t> want, got;
        ASSERT_TRUE(plat::detail::ReadImagePixels(kept, &want));
        ASSERT_TRUE(plat::detail::ReadImagePixels(read, &got));
        EXPECT_EQ(want, got) << "read, alpha " << alpha;

        const int fromKept = Screen(kSide, kSide, true), fromIdle = Screen(kSide, kSide, true);
        for (const auto& [target, source] : {std::pair{fromKept, kept}, std::pair{fromIdle, drawnFrom}}) {
            ASSERT_EQ(plat::SetDrawTarget(target), 0);
            plat::ClearDrawScreen();
            plat::SetDrawBlendMode(plat::kBlendAlpha, 200);
            plat::DrawGraph(3, 5, source, true);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
        }
        for (const int target : {kept, drawnInto}) {
            ASSERT_EQ(plat::SetDrawTarget(target), 0);
            plat::SetDrawBlendMode(plat::kBlendAdd, 90);
            plat::DrawBox(100, 0, 140, 256, plat::GetColour(40, 90, 10), true);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
        }
        plat::SetDrawTarget(plat::kBackScreen);
        ASSERT_TRUE(plat::detail::ReadImagePixels(fromKept, &want));
        ASSERT_TRUE(plat::detail::ReadImagePixels(fromIdle, &got));
        EXPECT_EQ(want, got) << "drawn from, alpha " << alpha;
        ASSERT_TRUE(plat::detail::ReadImagePixels(kept, &want));
        ASSERT_TRUE(plat::detail::ReadImagePixels(drawnInto, &got));
        EXPECT_EQ(want, got) << "drawn into, alpha " << alpha;
    }
}

// A large surface or picture about to get its storage first has the surfaces nothing has used for a second give
// theirs back (well before the idle rule would), and they come back with their pixels; a surface in use keeps its
// storage, and a small texture making its storage leaves the idle ones alone.
TEST_F(RenderTest, LargeTexturesMakeRoomFromIdleSurfaces) {
    if (plat::IsNoRaster()) GTEST_SKIP() << "no pixels in no-raster mode";
    const int idle = Screen(512, 512, true), kept = Screen(512, 512, false);
    const int small = Screen(256, 256, true), large = Screen(1024, 1024, true);
    const int sprite = Own(LoadPng("sprite.png", 64, 48, [](int x, int y) { return Picture(x, y, false); }));
    std::vector<uint8_t> before;
    for (const int s : {idle, kept}) {
        ASSERT_EQ(plat::SetDrawTarget(s), 0);
        plat::SetDrawBlendMode(plat::kBlendAlpha, 150);
        plat::DrawBox(10, 10, 300, 200, plat::GetColour(200, 40, 90), true);
        plat::DrawCircle(256, 256, 180, plat::GetColour(20, 180, 255), true);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    ASSERT_TRUE(plat::detail::ReadImagePixels(idle, &before));
    plat::SetDrawTarget(plat::kBackScreen);
    for (int i = 0; i < 70; ++i) {
        plat::DrawGraph(0, 0, kept, true);
        plat::DrawGraph(0, 0, sprite, true);
        plat::ScreenFlip();
    }
    const std::pair<int, bool> makers[] = {{small, true}, {large, false}};
    for (const auto& [target, idleKeeps] : makers) {
        ASSERT_EQ(plat::SetDrawTarget(target), 0);
        plat::DrawGraph(0, 0, sprite, true);
        plat::SetDrawTarget(plat::kBackScreen);
        EXPECT_TRUE(plat::detail::ImageHasStorage(target));
        EXPECT_EQ(plat::detail::ImageHasStorage(idle), idleKeeps) << "after a " << (idleKeeps ? "small" : "large");
        EXPECT_TRUE(plat::detail::ImageHasStorage(kept));
    }
    std::vector<uint8_t> after;
    ASSERT_TRUE(plat::detail::ReadImagePixels(idle, &after));
    EXPECT_EQ(before, after);
}

} // namespace
} // namespace rendertest
