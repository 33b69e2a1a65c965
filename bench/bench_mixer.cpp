// Sound mixer cost: one 60 fps frame's worth of output (800 frames at 48 kHz) for N looping voices, a streamed
// music track, and a cached sound load (a spell loads many on its first frame).
#include "platform/plat.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kFrameOutput = 48000 / 60;

std::string g_effectPath;
std::string g_musicPath;

void PutLe(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Half a second of a 16-bit stereo tone at 44.1 kHz, so mixing has to resample.
std::string ToneWav() {
    constexpr int kRate = 44100, kFrames = kRate / 2;
    std::string s = "RIFF";
    PutLe(s, 36 + kFrames * 4, 4);
    s += "WAVEfmt ";
    PutLe(s, 16, 4);
    PutLe(s, 1, 2);
    PutLe(s, 2, 2);
    PutLe(s, kRate, 4);
    PutLe(s, kRate * 4, 4);
    PutLe(s, 4, 2);
    PutLe(s, 16, 2);
    s += "data";
    PutLe(s, kFrames * 4, 4);
    for (int f = 0; f < kFrames; ++f) {
        const auto v = static_cast<int16_t>(8000 * std::sin(f * 0.0627));
        PutLe(s, static_cast<uint16_t>(v), 2);
        PutLe(s, static_cast<uint16_t>(v), 2);
    }
    return s;
}

void BM_MixLoopingVoices(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    std::vector<int> handles;
    for (int i = 0; i < voices; ++i) {
        const int h = plat::LoadSound(g_effectPath, 1);
        plat::SetSoundVolume(h, 100 + i % 150);
        plat::PlaySound(h, plat::kPlayLoop);
        handles.push_back(h);
    }
    std::vector<int16_t> out(kFrameOutput * 2);
    for (auto _ : state) {
        plat::MixAudioForTest(out.data(), kFrameOutput);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * voices * kFrameOutput);
    for (int h : handles)
        plat::DeleteSound(h);
}
BENCHMARK(BM_MixLoopingVoices)->Arg(1)->Arg(8)->Arg(32)->Arg(128);

// A long track streams: this includes decoding on the mixing thread.
void BM_MixStreamedMusic(benchmark::State& state) {
    plat::SetSoundStreamFromFile(true);
    const int h = plat::LoadSound(g_musicPath, 3);
    plat::SetSoundStreamFromFile(false);
    if (h <= 0) {
        state.SkipWithError("music fixture missing");
        return;
    }
    plat::PlaySound(h, plat::kPlayLoop);
    std::vector<int16_t> out(kFrameOutput * 2);
    for (auto _ : state) {
        plat::MixAudioForTest(out.data(), kFrameOutput);
        benchmark::DoNotOptimize(out.data());
    }
    plat::DeleteSound(h);
}
BENCHMARK(BM_MixStreamedMusic);

// Reloading a sound that was released: served from the decoded-sound cache.
void BM_LoadCachedSound(benchmark::State& state) {
    const int keep = plat::LoadSound(g_effectPath, 3); // ensures the cache holds it
    for (auto _ : state) {
        const int h = plat::LoadSound(g_effectPath, 3);
        benchmark::DoNotOptimize(h);
        plat::DeleteSound(h);
    }
    plat::DeleteSound(keep);
}
BENCHMARK(BM_LoadCachedSound);

} // namespace

int main(int argc, char** argv) {
    plat::SetHeadless(true);
    plat::SetVirtualClock(true);
    if (plat::Init() != 0) return 1;
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    g_effectPath = (dir / "mirehold_bench_mixer.wav").string();
    const std::string wav = ToneWav();
    if (!plat::WriteFileAtomic(g_effectPath, wav.data(), wav.size())) return 1;
    g_musicPath =
        (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/audio/tone_11s.ogg").string();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    plat::Shutdown();
    std::error_code ec;
    std::filesystem::remove(g_effectPath, ec);
    return 0;
}
