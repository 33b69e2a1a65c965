// Helpers shared by the audio tests: WAV files built in memory and fixture access.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace audiotest {

inline std::string FixturePath(const std::string& name) {
    return std::string(MIREHOLD_SOURCE_DIR) + "/tests/fixtures/audio/" + name;
}

struct WavFormat {
    int channels = 1;
    int rate = 48000;
    int bits = 16;        // 8 (unsigned), 16, 24 or 32
    bool isFloat = false; // 32-bit IEEE float when set
};

inline void PutLe(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A WAV of `frames` frames; sample(frame, channel) gives values in -1..1.
inline std::string MakeWav(const WavFormat& format, int frames, const std::function<double(int, int)>& sample) {
    const int bytesPerSample = format.bits / 8;
    const uint32_t dataBytes = static_cast<uint32_t>(frames * format.channels * bytesPerSample);
    std::string s = "RIFF";
    PutLe(s, 36 + dataBytes, 4);
    s += "WAVEfmt ";
    PutLe(s, 16, 4);
    PutLe(s, format.isFloat ? 3 : 1, 2);
    PutLe(s, static_cast<uint32_t>(format.channels), 2);
    PutLe(s, static_cast<uint32_t>(format.rate), 4);
    PutLe(s, static_cast<uint32_t>(format.rate * format.channels * bytesPerSample), 4);
    PutLe(s, static_cast<uint32_t>(format.channels * bytesPerSample), 2);
    PutLe(s, static_cast<uint32_t>(format.bits), 2);
    s += "data";
    PutLe(s, dataBytes, 4);
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < format.channels; ++c) {
            const double v = sample(f, c);
            if (format.isFloat) {
                const float x = static_cast<float>(v);
                uint32_t bits;
                std::memcpy(&bits, &x, 4);
                PutLe(s, bits, 4);
            } else if (format.bits == 8) {
                PutLe(s, static_cast<uint32_t>(std::lround(128 + v * 127)), 1);
            } else {
                const double scale = std::ldexp(1.0, format.bits - 1) - 1;
                PutLe(s, static_cast<uint32_t>(static_cast<int32_t>(std::lround(v * scale))), bytesPerSample);
            }
        }
    }
    return s;
}

// A mono 16-bit WAV holding one constant value: sums and gains can then be checked exactly.
inline std::string MakeDcWav(int frames, int16_t value, int rate = 48000) {
    return MakeWav({1, rate, 16, false}, frames, [value](int, int) { return value / 32767.0; });
}

inline std::string MakeToneWav(int frames, int rate = 22050) {
    return MakeWav({1, rate, 16, false}, frames,
                   [rate](int f, int) { return 0.5 * std::sin(2 * 3.14159265358979 * 440.0 * f / rate); });
}

} // namespace audiotest
