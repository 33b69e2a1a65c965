// Format detection, the WAV decoder (through SDL) and whole-file decoding.
#include "platform/audio/Decoder.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace plat::audio {
namespace {

// Converted WAV data is held whole; this bounds it (about ten minutes at 48 kHz).
constexpr int64_t kMaxWavFrames = int64_t{48000} * 600;

uint32_t ReadLe32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

void WriteLe32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

// Sizes in a WAV header are often wrong (files written while recording, or simply damaged). Clamp the RIFF size
// and every chunk to the bytes actually present, so the loader never allocates for a length beyond the file. True
// when a chunk up to the samples had to be cut (a RIFF size alone past the end leaves every sample there).
bool ClampWavSizes(std::vector<uint8_t>& wav) {
    const size_t size = wav.size();
    if (ReadLe32(&wav[4]) > size - 8) WriteLe32(&wav[4], static_cast<uint32_t>(size - 8));
    size_t off = 12;
    while (off + 8 <= size) {
        const uint32_t len = ReadLe32(&wav[off + 4]);
        const size_t avail = size - off - 8;
        if (len > avail) {
            WriteLe32(&wav[off + 4], static_cast<uint32_t>(avail));
            return true;
        }
        if (std::memcmp(&wav[off], "data", 4) == 0) return false;
        off += 8 + static_cast<size_t>(len) + (len & 1u);
    }
    return false;
}

// The format tag of a WAV's fmt chunk, or -1.
int WavFormatTag(const uint8_t* data, size_t size) {
    size_t off = 12;
    while (off + 8 <= size) {
        const uint32_t len = ReadLe32(data + off + 4);
        if (std::memcmp(data + off, "fmt ", 4) == 0)
            return len >= 2 && off + 10 <= size ? data[off + 8] | (data[off + 9] << 8) : -1;
        if (len > size - off - 8) return -1;
        off += 8 + static_cast<size_t>(len) + (len & 1u);
    }
    return -1;
}

constexpr int kWavFormatMp3 = 0x55;

// WAV files are converted whole when opened; reading then copies out.
class PcmDecoder final : public Decoder {
public:
    PcmDecoder(Pcm pcm, bool cutShort) : pcm_(std::move(pcm)) {
        format_ = Format::Wav;
        rate_ = pcm_.rate;
        frames_ = pcm_.frames;
        cutShort_ = cutShort;
    }

    int Read(int16_t* stereo, int frames) override {
        const int64_t n = std::min<int64_t>(frames, pcm_.frames - pos_);
        if (n <= 0) return 0;
        std::memcpy(stereo, pcm_.samples.data() + pos_ * 2, static_cast<size_t>(n) * 2 * sizeof(int16_t));
        pos_ += n;
        return static_cast<int>(n);
    }
    bool Rewind() override {
        pos_ = 0;
        return true;
    }

    // Hands the samples over when nothing has been read yet, saving a copy.
    bool Take(Pcm* out) {
        if (pos_ != 0) return false;
        *out = std::move(pcm_);
        pcm_ = Pcm{};
        pcm_.rate = rate_;
        return true;
    }

private:
    Pcm pcm_;
    int64_t pos_ = 0;
};

} // namespace

bool IsMpegFrameHeader(const uint8_t* p) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
    const int version = (p[1] >> 3) & 3, layer = (p[1] >> 1) & 3;
    const int bitrate = p[2] >> 4, rate = (p[2] >> 2) & 3;
    return version != 1 && layer != 0 && bitrate != 15 && rate != 3;
}

Format DetectFormat(const uint8_t* data, size_t size) {
    if (!data) return Format::Unknown;
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0) return Format::Wav;
    if (size >= 4 && std::memcmp(data, "OggS", 4) == 0) return Format::Ogg;
    if (size >= 10 && std::memcmp(data, "ID3", 3) == 0 && data[3] != 0xFF && data[4] != 0xFF) return Format::Mp3;
    if (size >= 4 && IsMpegFrameHeader(data)) return Format::Mp3;
    return Format::Unknown;
}

std::unique_ptr<Decoder> OpenWavDecoder(const uint8_t* data, size_t size) {
    if (DetectFormat(data, size) != Format::Wav || size > static_cast<size_t>(SDL_MAX_SINT32)) return nullptr;
    std::vector<uint8_t> wav(data, data + size);
    const bool cutShort = ClampWavSizes(wav);

    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!rw) return nullptr;
    SDL_AudioSpec audioFormat{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &audioFormat, &buf, &len)) return nullptr;
    struct Freer {
        Uint8* p;
        ~Freer() { SDL_FreeWAV(p); }
    } freer{buf};

    const int sampleBytes = SDL_AUDIO_BITSIZE(audioFormat.format) / 8;
    if (audioFormat.freq < kMinRate || audioFormat.freq > kMaxRate || audioFormat.channels < 1 ||
        audioFormat.channels > 8 || sampleBytes < 1)
        return nullptr;
    const int64_t frameBytes = int64_t{sampleBytes} * audioFormat.channels;
    const int64_t frames = len / frameBytes;
    if (frames > kMaxWavFrames) return nullptr;
    const int64_t inBytes = frames * frameBytes;
    // An empty data chunk may come with no buffer at all: nothing to convert, and nothing to play.
    if (inBytes <= 0 || buf == nullptr) return nullptr;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, audioFormat.format, audioFormat.channels, audioFormat.freq, AUDIO_S16SYS, 2,
                          audioFormat.freq) < 0)
        return nullptr;
    const int64_t workBytes = std::max<int64_t>(inBytes * std::max(cvt.len_mult, 1), frames * 4);
    if (workBytes > SDL_MAX_SINT32) return nullptr;

    Pcm pcm;
    pcm.rate = audioFormat.freq;
    pcm.samples.resize(static_cast<size_t>((workBytes + 1) / 2));
    std::memcpy(pcm.samples.data(), buf, static_cast<size_t>(inBytes));
    if (cvt.needed) {
        cvt.buf = reinterpret_cast<Uint8*>(pcm.samples.data());
        cvt.len = static_cast<int>(inBytes);
        if (SDL_ConvertAudio(&cvt) < 0) return nullptr;
        pcm.frames = cvt.len_cvt / 4;
    } else {
        pcm.frames = frames;
    }
    pcm.samples.resize(static_cast<size_t>(pcm.frames) * 2);
    pcm.samples.shrink_to_fit();
    return std::make_unique<PcmDecoder>(std::move(pcm), cutShort);
}

std::unique_ptr<Decoder> OpenDecoder(Bytes bytes) {
    if (!bytes) return nullptr;
    switch (DetectFormat(bytes->data(), bytes->size())) {
    case Format::Wav:
        // MP3 wrapped in a RIFF header: mpg123 skips the header itself.
        if (WavFormatTag(bytes->data(), bytes->size()) == kWavFormatMp3) return OpenMp3Decoder(std::move(bytes));
        return OpenWavDecoder(bytes->data(), bytes->size());
    case Format::Ogg:
        return OpenOggDecoder(std::move(bytes));
    case Format::Mp3:
        return OpenMp3Decoder(std::move(bytes));
    case Format::Unknown:
        break;
    }
    return nullptr;
}

bool DecodeAll(Decoder& decoder, int64_t maxFrames, Pcm* out) {
    out->rate = decoder.Rate();
    if (auto* pcm = dynamic_cast<PcmDecoder*>(&decoder)) {
        if (decoder.Frames() <= maxFrames && pcm->Take(out)) return true;
    }
    constexpr int kChunk = 4096;
    out->samples.clear();
    out->frames = 0;
    if (decoder.Frames() > 0) out->samples.reserve(static_cast<size_t>(std::min(decoder.Frames(), maxFrames) * 2));
    for (;;) {
        const int64_t room = maxFrames - out->frames;
        const int want = room >= kChunk ? kChunk : static_cast<int>(room) + 1; // one more shows an overrun
        out->samples.resize(static_cast<size_t>(out->frames + want) * 2);
        const int got = decoder.Read(out->samples.data() + out->frames * 2, want);
        out->frames += got;
        out->samples.resize(static_cast<size_t>(out->frames) * 2);
        if (got == 0) return true;
        if (out->frames > maxFrames) return false;
    }
}

int64_t DecodeBounded(const uint8_t* data, size_t size, int64_t maxFrames) {
    if (!data && size > 0) return -1;
    auto bytes = std::make_shared<const std::vector<uint8_t>>(data, data + size);
    auto decoder = OpenDecoder(bytes);
    if (!decoder) return -1;
    int16_t buf[2 * 1024];
    int64_t total = 0;
    bool rewound = false;
    while (total < maxFrames) {
        const int got = decoder->Read(buf, static_cast<int>(std::min<int64_t>(1024, maxFrames - total)));
        if (got < 0 || got > 1024) return -1;
        total += got;
        if (!rewound && (got == 0 || total >= maxFrames / 2)) {
            rewound = true;
            if (!decoder->Rewind()) break;
            continue;
        }
        if (got == 0) break;
    }
    return total;
}

} // namespace plat::audio
