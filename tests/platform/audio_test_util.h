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

// Offsets into the canonical 44-byte header MakeWav writes.
namespace wavat {
constexpr size_t kRiffSize = 4, kFmtSize = 16, kChannels = 22, kRate = 24, kBits = 34, kDataSize = 40, kData = 44;
}

// The bytes with `value` written over them at `offset`, little-endian, `width` bytes wide.
inline std::string Patched(std::string bytes, size_t offset, uint32_t value, int width = 4) {
    std::string le;
    PutLe(le, value, width);
    bytes.replace(offset, le.size(), le);
    return bytes;
}

// The CRC of an Ogg page (polynomial 0x04C11DB7, no reflection), taken with its CRC field zeroed.
inline uint32_t OggCrc(const std::string& page) {
    uint32_t crc = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        crc ^= static_cast<uint32_t>(i >= 22 && i < 26 ? 0 : static_cast<uint8_t>(page[i])) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// Where the first packet of an Ogg stream starts: the Vorbis identification header, with the channel count at +11
// and the rate at +12 (4 bytes). The page's serial number is at 14.
inline size_t OggFirstPacket(const std::string& ogg) {
    return 27 + static_cast<uint8_t>(ogg[26]);
}

// The first page of an Ogg stream with `width` bytes at `offset` replaced and its CRC made good again, so the change
// reaches the decoder instead of failing the page check.
inline std::string OggFirstPageWith(const std::string& ogg, size_t offset, uint32_t value, int width) {
    size_t length = OggFirstPacket(ogg);
    for (size_t i = 0; i < static_cast<uint8_t>(ogg[26]); ++i)
        length += static_cast<uint8_t>(ogg[27 + i]);
    std::string page = Patched(ogg.substr(0, length), offset, value, width);
    return Patched(page, 22, OggCrc(page));
}

// The stream with its first page so changed.
inline std::string OggWithFirstPage(const std::string& ogg, size_t offset, uint32_t value, int width) {
    const std::string page = OggFirstPageWith(ogg, offset, value, width);
    return page + ogg.substr(page.size());
}

// The stream with `width` bytes at `offset` (counted from the start of the stream) replaced inside its page number
// `pageIndex` (0 = the first), and that page's CRC made good again.
inline std::string OggWithPageBytes(const std::string& ogg, int pageIndex, size_t offset, uint32_t value, int width) {
    size_t start = 0, length = 0;
    for (int page = 0; page <= pageIndex; ++page) {
        start += length;
        const size_t segments = static_cast<uint8_t>(ogg[start + 26]);
        length = 27 + segments;
        for (size_t i = 0; i < segments; ++i)
            length += static_cast<uint8_t>(ogg[start + 27 + i]);
    }
    std::string page = Patched(ogg.substr(start, length), offset - start, value, width);
    page = Patched(page, 22, OggCrc(page));
    return ogg.substr(0, start) + page + ogg.substr(start + length);
}

} // namespace audiotest
