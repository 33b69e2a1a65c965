// Sound files from bytes: format detection and the WAV, Ogg Vorbis and MP3 decoders, a bounded number of frames
// (with one rewind, as a looping stream does).
#include "platform/audio/Decoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int64_t kMaxFrames = 1 << 15;
    const int64_t frames = plat::audio::DecodeBounded(data, size, kMaxFrames);
    if (frames < -1 || frames > kMaxFrames) std::abort();
    return 0;
}
