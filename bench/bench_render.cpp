// Render cost of the hot frame patterns: batched rotated sprites, the screen-blend group (capture, clear, draw,
// capture, colour dodge, draw back), a full-screen Gauss blur, lines of text and the glow-text chain, each with
// rasterisation (arg 1) and in the no-raster mode (arg 0). Raster runs read one pixel per iteration so the GPU work is
// inside the timing.
#include "platform/plat.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

int g_sprite = 0; // 64x64 surface with alpha, drawn as a sprite
int g_workA = 0;  // full-screen work surfaces of the screen blend
int g_workB = 0;
int g_blurTarget = 0; // full-screen surface blurred in place
int g_font = 0;       // 26 px anti-aliased, and 36 px with edge
int g_edgeFont = 0;
int g_glowBody = 0, g_glowEdge = 0, g_glowImage = 0, g_glowHalf = 0, g_glowBlur = 0; // a glow-text chain

void Prepare() {
    g_sprite = plat::MakeScreen(64, 64, true);
    plat::SetDrawTarget(g_sprite);
    plat::ClearDrawScreen();
    plat::DrawCircle(32, 32, 28, plat::GetColour(255, 200, 120), true);
    plat::DrawBox(10, 10, 54, 20, plat::GetColour(40, 90, 255), true);
    g_workA = plat::MakeScreen(plat::kScreenWidth, plat::kScreenHeight, false);
    g_workB = plat::MakeScreen(plat::kScreenWidth, plat::kScreenHeight, false);
    g_blurTarget = plat::MakeScreen(plat::kScreenWidth, plat::kScreenHeight, true);
    plat::SetDrawTarget(g_blurTarget);
    for (int i = 0; i < 40; ++i)
        plat::DrawBox(i * 48, 0, i * 48 + 24, 1080, plat::GetColour(255, i * 6, 0), true);
    plat::SetDrawTarget(plat::kBackScreen);
    plat::AddFontFile("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc");
    g_font = plat::CreateFont(u"Noto Sans CJK JP", 26, 7, plat::kFontTypeAa, 0);
    g_edgeFont = plat::CreateFont(u"Noto Sans CJK JP", 36, 7, plat::kFontTypeAaEdge, 3);
    g_glowBody = plat::MakeCpuImage(1024, 160);
    g_glowEdge = plat::MakeCpuImage(1024, 160);
    g_glowImage = plat::MakeScreen(1024, 160, true);
    g_glowHalf = plat::MakeScreen(512, 80, true);
    g_glowBlur = plat::MakeScreen(512, 80, true);
}

// Waits for the GPU when rasterising, so the work is timed where it happens.
void Sync(int image) {
    uint8_t px[4];
    if (!plat::IsNoRaster()) plat::ReadPixel(image, 0, 0, px);
}

class RasterMode {
public:
    explicit RasterMode(const benchmark::State& state) { plat::SetNoRaster(state.range(0) == 0); }
    ~RasterMode() { plat::SetNoRaster(false); }
    RasterMode(const RasterMode&) = delete;
    RasterMode& operator=(const RasterMode&) = delete;
};

void DrawSprites(int count) {
    for (int i = 0; i < count; ++i)
        plat::DrawRotaGraph(40 + (i * 37) % 1840, 40 + (i * 53) % 1000, 0.5 + (i % 7) * 0.25, i * 0.1, g_sprite, true,
                            i % 2 == 0);
}

void BM_RotatedSprites(benchmark::State& state) {
    RasterMode mode(state);
    plat::SetDrawTarget(plat::kBackScreen);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 200);
    for (auto _ : state) {
        DrawSprites(1000);
        Sync(plat::kBackScreen);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RotatedSprites)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ScreenBlendGroup(benchmark::State& state) {
    RasterMode mode(state);
    plat::SetDrawTarget(plat::kBackScreen);
    for (auto _ : state) {
        plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, g_workA);
        plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, 0, true);
        plat::SetDrawBlendMode(plat::kBlendAdd, 255);
        DrawSprites(50);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::GetDrawScreenGraph(0, 0, plat::kScreenWidth, plat::kScreenHeight, g_workB);
        plat::BlendDodge(g_workA, g_workB, 255);
        plat::DrawGraph(0, 0, g_workA, false);
        Sync(plat::kBackScreen);
    }
}
BENCHMARK(BM_ScreenBlendGroup)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GaussFullScreen(benchmark::State& state) {
    RasterMode mode(state);
    for (auto _ : state) {
        plat::FilterGauss(g_blurTarget, g_blurTarget, 8, 1600);
        Sync(g_blurTarget);
    }
}
BENCHMARK(BM_GaussFullScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A screen of text: 40 lines of mixed Latin and Japanese, plain and edged, measured and drawn.
void BM_TextLines(benchmark::State& state) {
    RasterMode mode(state);
    plat::SetDrawTarget(plat::kBackScreen);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
    for (auto _ : state) {
        for (int i = 0; i < 40; ++i) {
            const std::u16string_view text = i % 2 ? u"Attack 1234 迷宮の奥へ進む" : u"The party rests at the inn.";
            const int font = i % 4 == 3 ? g_edgeFont : g_font;
            const int w = plat::GetStringWidth(text, font);
            plat::DrawString(1900 - w, 20 + i * 26, text, plat::GetColour(255, 255, 255), font);
        }
        Sync(plat::kBackScreen);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_TextLines)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One glow-text call's platform work: glyphs into CPU images, upload, silhouette, half-size copy, blur, halo, text.
void BM_GlowTextChain(benchmark::State& state) {
    RasterMode mode(state);
    for (auto _ : state) {
        plat::FillCpuImage(g_glowBody, 0, 0, 0, 0);
        plat::FillCpuImage(g_glowEdge, 0, 0, 0, 0);
        plat::DrawStringToCpuImages(16, 16, u"Victory 12345", g_edgeFont, g_glowBody, g_glowEdge);
        plat::UploadCpuImage(g_glowBody, g_glowImage);
        plat::SetDrawTarget(g_glowHalf);
        plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
        plat::DrawExtendGraph(0, 0, 512, 80, g_glowImage, false);
        plat::FilterGauss(g_glowHalf, g_glowBlur, 8, 128);
        plat::SetDrawTarget(plat::kBackScreen);
        plat::SetDrawBlendMode(plat::kBlendAddBright, 255);
        plat::DrawExtendGraph(84, 84, 1108, 404, g_glowBlur, true);
        plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
        plat::DrawString(100, 100, u"Victory 12345", plat::GetColour(255, 255, 255), g_edgeFont);
        Sync(plat::kBackScreen);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}
BENCHMARK(BM_GlowTextChain)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    plat::SetHeadless(true);
    plat::SetVirtualClock(true);
    if (plat::Init() != 0) return 1;
    Prepare();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    plat::Shutdown();
    return 0;
}
