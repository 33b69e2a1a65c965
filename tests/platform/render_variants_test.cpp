// The sprite programs specialised for one storage kind and blend give exactly the generic program's pixels: every
// pair of colour and alpha bytes, drawn from each storage kind with each blend mode, with and without texel alpha,
// tinted or not, at 1:1, stretched (filtered values between texels) and turned (clamped at the edges), into targets
// with and without alpha, must come out byte for byte as the generic program draws them, as must batches whose quads
// differ in how they treat texel alpha and the paired veils. A program built on first use leaves the quads queued
// before it to the sprite program.
#include "platform/render/render_probe.h"
#include "tests/platform/render_testing.h"

#include <vector>

namespace rendertest {
namespace {

constexpr int kSide = 256;

// Red and alpha run through every pair of byte values; green and blue through others.
Rgba EveryPair(int x, int y) {
    return Rgba{x, 255 - x, (x * 7 + y * 3) % 256, y};
}

struct Source {
    const char* name;
    int image;
};

class SpriteVariantsTest : public RenderTest {
protected:
    void TearDown() override {
        plat::detail::SetSpriteVariants(true);
        RenderTest::TearDown();
    }

    // The three storage kinds: a loaded picture (straight alpha), a surface with alpha (premultiplied) and an
    // opaque surface, each holding every pair.
    std::vector<Source> Sources() {
        const int picture = Own(LoadPng("every_pair.png", kSide, kSide, EveryPair));
        const int premul = Screen(kSide, kSide, true);
        const int opaque = Screen(kSide, kSide, false);
        for (int s : {premul, opaque}) {
            plat::SetDrawTarget(s);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            plat::DrawGraph(0, 0, picture, false);
            plat::DrawGraph(0, 0, picture, true);
        }
        plat::SetDrawTarget(plat::kBackScreen);
        return {{"straight", picture}, {"premultiplied", premul}, {"opaque", opaque}};
    }

    // One scene drawn into target: a backdrop, then the source at 1:1, stretched and turned.
    std::vector<uint8_t> Draw(int target, int backdrop, int source, int mode, bool trans, bool tint, bool mixed) {
        plat::SetDrawTarget(target);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
        plat::DrawExtendGraph(0, 0, kSide, kSide, backdrop, false);
        plat::SetDrawBlendMode(mode, mode == plat::kBlendNone ? 255 : 200);
        if (tint) plat::SetDrawBright(250, 131, 17);
        plat::DrawGraph(0, 0, source, trans);
        plat::DrawExtendGraph(10, 7, 10 + kSide * 5 / 7, 7 + kSide * 9 / 11, source, mixed ? !trans : trans);
        plat::DrawRotaGraph(kSide / 2, kSide / 2, 0.61, 0.7, source, trans, false);
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        std::vector<uint8_t> px;
        EXPECT_TRUE(plat::detail::ReadImagePixels(target, &px));
        plat::SetDrawTarget(plat::kBackScreen);
        return px;
    }
};

TEST_F(SpriteVariantsTest, MatchTheGenericProgramByteForByte) {
    const std::vector<Source> sources = Sources();
    const int backdrop = Own(LoadPng("backdrop.png", 64, 64, [](int x, int y) {
        return Rgba{(x * 4) % 256, (y * 4) % 256, (x * y) % 256, 255};
    }));
    const int targets[2] = {Screen(kSide, kSide, false), Screen(kSide, kSide, true)};
    const int modes[] = {plat::kBlendNone, plat::kBlendAlpha, plat::kBlendAdd, plat::kBlendMul, plat::kBlendAddBright};
    const int64_t before = plat::detail::SpriteVariantBatches();
    for (const Source& src : sources)
        for (int target : targets)
            for (int mode : modes)
                for (int variant = 0; variant < 5; ++variant) {
                    // Texel alpha counted or not, tinted or not, and a batch mixing both ways.
                    const bool trans = variant != 1 && variant != 3, tint = variant >= 2, mixed = variant == 4;
                    plat::detail::SetSpriteVariants(false);
                    const std::vector<uint8_t> generic = Draw(target, backdrop, src.image, mode, trans, tint, mixed);
                    plat::detail::SetSpriteVariants(true);
                    const std::vector<uint8_t> special = Draw(target, backdrop, src.image, mode, trans, tint, mixed);
                    ASSERT_EQ(generic.size(), special.size());
                    size_t first = 0;
                    while (first < generic.size() && generic[first] == special[first])
                        ++first;
                    EXPECT_EQ(first, generic.size())
                        << src.name << " source, " << (target == targets[0] ? "opaque" : "alpha") << " target, mode "
                        << mode << ", trans " << trans << ", tint " << tint << ", mixed " << mixed
                        << ": first difference at pixel " << first / 4 << " channel " << first % 4;
                }
    // The specialised programs drew (they built), not the generic one every time.
    EXPECT_GT(plat::detail::SpriteVariantBatches(), before);
}

// A multiplied and an added veil over the same corners, drawn in one pass: white pictures whose alpha runs through
// every value, at 1:1 and stretched, tinted or not.
TEST_F(SpriteVariantsTest, PairedVeilsMatchTheGenericPair) {
    const int veil = Own(LoadPng("veil.png", kSide, kSide, [](int x, int y) {
        return Rgba{255, 255, 255, (x + y * 7) % 256};
    }));
    const int light = Own(LoadPng("light.png", kSide, kSide, [](int x, int) { return Rgba{255, 255, 255, x}; }));
    const int backdrop = Own(LoadPng("backdrop.png", kSide, kSide, EveryPair));
    for (int target : {Screen(kSide, kSide, false), Screen(kSide, kSide, true)})
        for (int variant = 0; variant < 4; ++variant) {
            const bool stretched = variant % 2 == 1, tint = variant >= 2;
            std::vector<uint8_t> px[2];
            for (int on = 0; on < 2; ++on) {
                plat::detail::SetSpriteVariants(on == 1);
                plat::SetDrawTarget(target);
                plat::SetDrawBlendMode(plat::kBlendNone, 255);
                plat::DrawGraph(0, 0, backdrop, false);
                if (tint) plat::SetDrawBright(90, 200, 255);
                const int x1 = stretched ? kSide - 13 : kSide, y1 = stretched ? kSide - 29 : kSide;
                plat::SetDrawBlendMode(plat::kBlendMul, 180);
                plat::DrawExtendGraph(3, 5, x1, y1, veil, true);
                plat::SetDrawBlendMode(plat::kBlendAdd, 140);
                plat::DrawExtendGraph(3, 5, x1, y1, light, true);
                plat::SetDrawBright(255, 255, 255);
                plat::SetDrawBlendMode(plat::kBlendNone, 255);
                EXPECT_TRUE(plat::detail::ReadImagePixels(target, &px[on]));
            }
            size_t first = 0;
            while (first < px[0].size() && first < px[1].size() && px[0][first] == px[1][first])
                ++first;
            EXPECT_EQ(first, px[0].size()) << "target " << target << ", stretched " << stretched << ", tint " << tint
                                           << ": first difference at pixel " << first / 4 << " channel " << first % 4
                                           << " " << int(px[0][first]) << " vs " << int(px[1][first]);
        }
}

// A program built on first use is made current to set its uniforms: quads queued before it must still be drawn
// with the sprite program (a colour dodge whose program is new, sprite programs made while their batch is drawn).
TEST_F(SpriteVariantsTest, QuadsQueuedBeforeAProgramIsBuiltDrawAsQueued) {
    const int base = Screen(64, 64, true), layer = Screen(64, 64, true);
    for (bool variants : {false, true}) {
        plat::detail::SetSpriteVariants(variants);
        plat::detail::DropBuiltPrograms();
        plat::SetDrawTarget(base);
        plat::DrawBox(0, 0, 64, 64, plat::GetColour(100, 100, 100), true);
        plat::SetDrawTarget(layer);
        plat::DrawBox(0, 0, 64, 64, plat::GetColour(0, 0, 0), true);
        plat::DrawBox(8, 8, 40, 40, plat::GetColour(128, 128, 128), true);
        plat::SetDrawBlendMode(plat::kBlendAdd, 255);
        plat::DrawBox(44, 44, 60, 60, plat::GetColour(20, 20, 20), true); // still queued at the dodge
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::BlendDodge(base, layer, 255);
        plat::SetDrawTarget(plat::kBackScreen);
        EXPECT_EQ(Px(layer, 20, 20), (Rgba{128, 128, 128, 255})) << "variants " << variants;
        EXPECT_EQ(Px(layer, 50, 50), (Rgba{20, 20, 20, 255})) << "variants " << variants;
        EXPECT_EQ(Px(base, 20, 20), (Rgba{201, 201, 201, 255})) << "variants " << variants;
        EXPECT_EQ(Px(base, 50, 50), (Rgba{108, 108, 108, 255})) << "variants " << variants;
        EXPECT_EQ(Px(base, 2, 2), (Rgba{100, 100, 100, 255})) << "variants " << variants;
    }
}

} // namespace
} // namespace rendertest
