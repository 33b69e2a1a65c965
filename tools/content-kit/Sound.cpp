/*
 * Renders lists of notes into 16-bit samples and packs samples into the bytes of a WAV file or an
 * Ogg Vorbis stream. Synthesize comes first; its interleaved result goes to one encoder along with
 * the rate and channel count, since the samples carry neither. Synthesize limits both values while
 * the encoders do not adjust them, so a recipe must keep to 1000 Hz or more and one or two
 * channels for the two to agree. No state outlives a call.
 */
#include "tools/content-kit/Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

namespace kit {
namespace {

// Low byte first whatever the host's order: 4446 in 4 bytes gives 5E 11 00 00. At most 4 bytes,
// the width of value.
void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// Copies at once, because the page points into the stream's own buffers, which later libogg calls
// reuse.
void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Noise does not read the phase, so a note's Hz values leave it unchanged; its state must start
// nonzero, as xorshift keeps zero at zero.
double WaveValue(Wave wave, double phase, uint32_t& noise) {
    const double cycle = phase / (2.0 * std::numbers::pi);
    const double frac = cycle - std::floor(cycle);
    switch (wave) {
    case Wave::Sine:
        return std::sin(phase);
    case Wave::Square:
        return frac < 0.5 ? 0.6 : -0.6;
    case Wave::Triangle:
        // Starts at -1, crosses 0 at a quarter, peaks at 1 halfway and falls back.
        return frac < 0.5 ? 4.0 * frac - 1.0 : 3.0 - 4.0 * frac;
    case Wave::Saw:
        return 0.7 * (2.0 * frac - 1.0);
    case Wave::Noise:
        // xorshift: the same burst on every run and every machine.
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return (noise / 4294967295.0) * 2.0 - 1.0;
    }
    return 0.0;
}

} // namespace

std::vector<int16_t> Synthesize(const SoundRecipe& recipe) {
    const int channels = std::clamp(recipe.channels, 1, 2);
    const int rate = std::max(recipe.rate, 1000);
    std::vector<int16_t> out;
    uint32_t noise = 0x2545F491u;
    double phase = 0.0;
    for (const Note& note : recipe.notes) {
        // A note of zero length still gives one frame; 0.1 s at 22050 Hz gives 2205.
        const int frames = std::max(1, static_cast<int>(std::lround(note.seconds * rate)));
        const int attack = static_cast<int>(note.attack * rate);
        const int release = static_cast<int>(note.release * rate);
        for (int i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) / frames;
            const double hz = note.startHz + (note.endHz - note.startHz) * t;
            double env = 1.0;
            if (attack > 0 && i < attack) env = static_cast<double>(i) / attack;
            // Where the fades overlap the lower one wins. The last frame gets 0, so the note ends
            // in silence.
            if (release > 0 && frames - i <= release)
                env = std::min(env, static_cast<double>(frames - 1 - i) / release);
            const double v = WaveValue(note.wave, phase, noise) * note.volume * std::clamp(env, 0.0, 1.0);
            // Adding up the phase step by step keeps the wave unbroken while the pitch glides and
            // from one note to the next.
            phase = std::fmod(phase + 2.0 * std::numbers::pi * hz / rate, 2.0 * std::numbers::pi);
            const double left = std::clamp(v, -1.0, 1.0) * 32767.0;
            out.push_back(static_cast<int16_t>(std::lround(left)));
            if (channels == 2) out.push_back(static_cast<int16_t>(std::lround(left * 0.8)));
        }
    }
    return out;
}

// The RIFF size leaves out its own first 8 bytes: 2205 mono samples make 4410 data bytes, a size
// field of 4446 and a file of 4454.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int rate, int channels) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(size_t{44} + dataBytes);
    PutTag(out, "RIFF");
    PutLe(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2); // PCM
    PutLe(out, static_cast<uint32_t>(channels), 2);
    PutLe(out, static_cast<uint32_t>(rate), 4);
    PutLe(out, static_cast<uint32_t>(rate * channels * 2), 4);
    PutLe(out, static_cast<uint32_t>(channels * 2), 2);
    PutLe(out, 16, 2);
    PutTag(out, "data");
    PutLe(out, dataBytes, 4);
    for (int16_t s : samples)
        PutLe(out, static_cast<uint16_t>(s), 2);
    return out;
}

std::vector<uint8_t> EncodeOgg(const std::vector<int16_t>& samples, int rate, int channels, float quality, int serial) {
    std::vector<uint8_t> out;
    if (channels < 1 || channels > 2) return out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Nothing but vi exists yet, so it alone is cleared on failure.
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    ogg_stream_state os;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_init(&os, serial);

    ogg_packet header, comment, code;
    // A Vorbis stream must open with these three packets in this order.
    vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &code);
    ogg_page page;
    // Audio starts on a fresh page, as decoders expect.
    while (ogg_stream_flush(&os, &page) != 0)
        AppendPage(out, page);

    // Moves every finished block through the bitrate manager into the stream. Pageout hands over
    // filled pages; a partly filled one waits in os.
    auto drain = [&]() {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0)
                    AppendPage(out, page);
            }
        }
    };
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    constexpr size_t kChunk = 1024;
    for (size_t start = 0; start < frames; start += kChunk) {
        const size_t n = std::min(kChunk, frames - start);
        // The encoder wants one float array per channel, so the interleaved samples are split here
        // and scaled to -1..1.
        float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (size_t i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[c][i] = samples[(start + i) * channels + c] / 32768.0f;
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
    }
    // Zero frames marks the end of input; the drain after it fetches the tail the encoder still
    // held.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    // Forces out the last, partly filled page, without which a short sound would lose its end.
    while (ogg_stream_flush(&os, &page) != 0)
        AppendPage(out, page);

    // vi goes last because the encoder state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

} // namespace kit
