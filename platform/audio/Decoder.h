// Sound decoders over files held in memory. Every decoder delivers interleaved stereo int16 at the file's own
// rate; the mixer resamples. No codec headers leak from here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace plat::audio {

enum class Format { Unknown, Wav, Ogg, Mp3 };

// Decided from the first bytes only; the file name plays no part.
Format DetectFormat(const uint8_t* data, size_t size);

// The four bytes at p make a valid MPEG audio frame header.
bool IsMpegFrameHeader(const uint8_t* p);

using Bytes = std::shared_ptr<const std::vector<uint8_t>>;

class Decoder {
public:
    virtual ~Decoder() = default;
    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Fills up to `frames` stereo frames; 0 means the end (errors that do not clear count as the end too).
    virtual int Read(int16_t* stereo, int frames) = 0;
    // Back to the first frame. False when the stream cannot seek.
    virtual bool Rewind() = 0;

    Format GetFormat() const { return format_; }
    int Rate() const { return rate_; }
    // Total length in frames when the container tells it (may be an estimate for MP3), else -1.
    int64_t Frames() const { return frames_; }
    // The file ends before the length its header announces (a WAV chunk, an MP3's stream bytes): what is there
    // decodes, the rest is missing.
    bool CutShort() const { return cutShort_; }

protected:
    Format format_ = Format::Unknown;
    int rate_ = 0;
    int64_t frames_ = -1;
    bool cutShort_ = false;
};

// Decoded sound: interleaved stereo.
struct Pcm {
    std::vector<int16_t> samples;
    int64_t frames = 0;
    int rate = 0;
};

constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;

// A decoder for the bytes, which it keeps alive; nullptr for an unknown or unreadable format.
std::unique_ptr<Decoder> OpenDecoder(Bytes bytes);

// Decodes everything left, up to maxFrames. True when the end was reached within the limit.
bool DecodeAll(Decoder& decoder, int64_t maxFrames, Pcm* out);

// The codec back ends (used by OpenDecoder).
std::unique_ptr<Decoder> OpenWavDecoder(const uint8_t* data, size_t size);
std::unique_ptr<Decoder> OpenOggDecoder(Bytes bytes);
std::unique_ptr<Decoder> OpenMp3Decoder(Bytes bytes);

// Opens the bytes and decodes at most maxFrames, rewinding once halfway; returns the frames decoded or -1.
// For the fuzzer and tests.
int64_t DecodeBounded(const uint8_t* data, size_t size, int64_t maxFrames);

} // namespace plat::audio
