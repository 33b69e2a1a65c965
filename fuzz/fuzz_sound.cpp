// Sound files from bytes: format detection and the WAV, Ogg Vorbis and MP3 decoders, a bounded number of frames
// (with one rewind, as a looping stream does); then the same bytes streamed through the mixer, looping or not, at a
// pitch taken from the last byte.
#include "platform/audio/Decoder.h"
#include "platform/audio/Mixer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace plat::audio;
    constexpr int64_t kMaxFrames = 1 << 15;
    const int64_t frames = DecodeBounded(data, size, kMaxFrames);
    if (frames < -1 || frames > kMaxFrames) std::abort();
    if (frames < 0) return 0;

    Voice v;
    v.decoder = OpenDecoder(std::make_shared<const std::vector<uint8_t>>(data, data + size));
    if (!v.decoder) return 0;
    v.window.assign(static_cast<size_t>(kWindowFrames) * 2, 0);
    const int cents = (data[size - 1] - 128) * 4800 / 128; // the pitch range sounds are created with
    v.step = StepFor(v.decoder->Rate(), cents);
    v.loop = (size & 1) != 0;
    v.gain = v.targetGain = 1.0f;
    Mixer::FillWindow(v);
    Mixer mixer;
    mixer.Start(v);
    static int16_t out[2 * 512];
    mixer.Mix(out, 512);
    mixer.StopAll();
    return 0;
}
