// Decoders and the mixer on their own, without the sound handles.
#include "platform/audio/Decoder.h"
#include "platform/audio/Mixer.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace plat::audio;
using audiotest::FixturePath;

namespace {

// Copies the string by its iterators, so zero bytes inside it are kept. The result is a shared
// read-only buffer that does not depend on how long the string lives.
Bytes ToBytes(const std::string& s) {
    return std::make_shared<const std::vector<uint8_t>>(s.begin(), s.end());
}

// The check is not fatal, because an ASSERT cannot be used in a function that returns a value. An
// unreadable fixture is reported by name, and the test goes on with an empty string.
std::string Fixture(const std::string& name) {
    std::string bytes = testsupport::ReadBytes(FixturePath(name));
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

Pcm DecodeWhole(const std::string& bytes) {
    Pcm pcm;
    auto decoder = OpenDecoder(ToBytes(bytes));
    EXPECT_NE(decoder, nullptr);
    // When no decoder could be opened, the failure is already recorded and the empty Pcm goes
    // back, so the caller's own checks on frames fail instead of a null pointer being used.
    if (decoder) {
        EXPECT_TRUE(DecodeAll(*decoder, int64_t{1} << 24, &pcm));
    }
    return pcm;
}

int Peak(const std::vector<int16_t>& s) {
    int peak = 0;
    // Widening to int first lets -32768 yield 32768, which an int16_t cannot hold. An empty buffer
    // gives 0.
    for (int16_t v : s)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

TEST(AudioFormat, IsDetectedFromTheBytes) {
    struct Case {
        std::string bytes;
        Format expected;
    };
    // Rows with zero bytes that matter are built with an explicit length, because a plain literal
    // ends at its first zero. The "OggS" literal therefore arrives as just four bytes, and those
    // are enough for detection. RIFF alone is not: the AVI row has it too and stays Unknown.
    const Case cases[] = {
        {std::string("RIFF\x10\0\0\0WAVEfmt ", 16), Format::Wav},
        {std::string("RIFF\x10\0\0\0AVI LIST", 16), Format::Unknown},
        {"OggS\0\x02", Format::Ogg},
        {std::string("ID3\x04\0\0\0\0\0\x10", 10), Format::Mp3},
        {"\xFF\xFB\x90\x64", Format::Mp3},     // MPEG-1 layer III frame header
        {"\xFF\xF3\x48\xC4", Format::Mp3},     // MPEG-2 layer III
        {"\xFF\xFB\xF0\x64", Format::Unknown}, // bitrate index 15 is invalid
        {"\xFF\xF9\x50\x80", Format::Unknown}, // layer 0 (an ADTS stream)
        {"fLaC\0\0\0\x22", Format::Unknown},
        {"Ogg", Format::Unknown},
        {"", Format::Unknown},
        {Fixture("tone.ogg"), Format::Ogg},
        {Fixture("tone.mp3"), Format::Mp3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes.substr(0, 8)));
        EXPECT_EQ(DetectFormat(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()), c.expected);
    }
}

TEST(AudioDecoder, WavSampleFormatsBecomeStereoInt16AtTheirOwnRate) {
    struct Case {
        audiotest::WavFormat format;
        int tolerance;
    };
    // The wide tolerance for 8 bits comes from its coarse steps: with 256 levels, one step is 256
    // units of a 16-bit sample.
    const Case cases[] = {
        {{1, 11025, 8, false}, 300}, {{2, 44100, 16, false}, 2}, {{1, 48000, 24, false}, 2},
        {{2, 22050, 32, true}, 2},   {{4, 32000, 16, false}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format.channels << " ch, " << c.format.rate << " Hz, " << c.format.bits
                                        << " bits");
        // The first channel holds 0.5 and the second -0.25, which become 0.5 * 32768 = 16384 and
        // -0.25 * 32768 = -8192. Further channels are silent.
        const std::string wav =
            audiotest::MakeWav(c.format, 300, [](int, int ch) { return ch == 0 ? 0.5 : (ch == 1 ? -0.25 : 0.0); });
        const Pcm pcm = DecodeWhole(wav);
        EXPECT_EQ(pcm.rate, c.format.rate);
        ASSERT_EQ(pcm.frames, 300);
        // Output is stereo whatever the source has, so 300 frames make 600 samples even from one
        // channel or four.
        ASSERT_EQ(pcm.samples.size(), 600u);
        for (int f : {0, 150, 299}) {
            const int left = pcm.samples[f * 2], right = pcm.samples[f * 2 + 1];
            if (c.format.channels > 2) { // downmixed: front left still leads, front right still negative
                EXPECT_GT(left, 4000);
                EXPECT_LT(right, -1000);
                continue;
            }
            EXPECT_NEAR(left, 16384, c.tolerance);
            // A mono source is copied to both sides, so the right one holds 16384 as well.
            EXPECT_NEAR(right, c.format.channels == 1 ? 16384 : -8192, c.tolerance);
        }
    }
}

TEST(AudioDecoder, CompressedFixturesDecodeToAToneOfTheirLength) {
    for (const char* name : {"tone.ogg", "tone.mp3"}) {
        SCOPED_TRACE(name);
        const Pcm pcm = DecodeWhole(Fixture(name));
        EXPECT_EQ(pcm.rate, 22050);
        // 0.3 seconds at 22050 Hz are 6615 frames. The 10 percent margin, about 661 frames, leaves
        // room for padding added by a codec.
        EXPECT_NEAR(static_cast<double>(pcm.frames), 0.3 * 22050, 0.3 * 22050 * 0.1);
        EXPECT_GT(Peak(pcm.samples), 8000);
    }
}

// Damaged input: each case is refused or decodes a bounded amount; none may crash, hang or read out of bounds.
TEST(AudioDecoder, MalformedInputIsRefusedOrBounded) {
    const std::string ogg = Fixture("tone.ogg"), mp3 = Fixture("tone.mp3");
    const std::string wav = audiotest::MakeDcWav(100, 1000);
    // Overwrites bytes in a fresh copy of the WAV without changing its length, so the header
    // offsets used below stay valid and no case affects another.
    auto patched = [&](size_t offset, const std::string& bytes) {
        std::string w = wav;
        w.replace(offset, bytes.size(), bytes);
        return w;
    };
    std::string noise(4096, '\0');
    // A small generator with a fixed seed makes the noise identical on each run. The unsigned
    // product wraps by definition, and the top byte is taken because the low bits of such a
    // generator repeat quickly.
    uint32_t seed = 7;
    for (char& c : noise) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    std::string mp3Noise = std::string(mp3, 0, 4) + noise; // a valid frame header, then garbage
    // A second link that ends after its first page: refused, and the codec library leaks a few bytes reading it.
    const std::string cutLink = ogg + audiotest::OggFirstPageWith(ogg, 14, 0x1234, 4);
    // A codeword length in the setup header raised to the largest: the codebook's tree cannot be built, so the
    // decoder cannot be set up, though the headers read as sound.
    const std::string badCodebook = audiotest::OggWithPageBytes(ogg, 1, 1000, 0xFF, 1);

    struct Case {
        const char* what;
        std::string bytes;
        int64_t expected; // frames from DecodeBounded; -2 = refused or any bounded count
    };
    // The WAV rows patch the standard header: 4 is the RIFF size, 16 the fmt size, 22 the
    // channels, 24 the rate, 34 the bits and 40 the data size. Sizes are little endian, so F0 FF
    // FF FF claims 0xFFFFFFF0 bytes, yet the 100 frames present are decoded. The ID3 size uses
    // seven bits per byte, and four times 7F claims 268435455 bytes.
    const Case cases[] = {
        {"empty", "", -1},
        {"noise", noise, -1},
        {"ogg magic only", "OggS", -1},
        {"ogg magic and noise", "OggS" + noise, -1},
        {"ogg cut in its headers", ogg.substr(0, 120), -1},
        {"ogg cut in half", ogg.substr(0, ogg.size() / 2), -2},
        {"ogg chained to a link cut after its first page", cutLink, -1},
        {"ogg whose codebook cannot be built, read again and rewound", badCodebook, 0},
        {"ID3 tag claiming more than the file", std::string("ID3\x04\0\0\x7F\x7F\x7F\x7F", 10) + noise, -2},
        {"mp3 cut after its first frame", mp3.substr(0, 200), -2},
        {"mp3 header and noise", mp3Noise, -2},
        {"wav data chunk larger than the file", patched(40, "\xF0\xFF\xFF\xFF"), 100},
        {"wav RIFF size larger than the file", patched(4, "\xFF\xFF\xFF\x7F"), 100},
        {"wav without channels", patched(22, std::string("\0\0", 2)), -1},
        {"wav at rate 0", patched(24, std::string("\0\0\0\0", 4)), -1},
        {"wav at an absurd rate", patched(24, "\xFF\xFF\xFF\x7F"), -1},
        {"wav with 0 bits", patched(34, std::string("\0\0", 2)), -1},
        {"wav fmt chunk larger than the file", patched(16, "\xFF\xFF\xFF\xFF"), -1},
        {"wav cut in its header", wav.substr(0, 30), -1},
    };
    constexpr int64_t kLimit = 1 << 16;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t frames = DecodeBounded(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), kLimit);
        // For these rows the outcome may depend on the codec, so only the bounds are fixed: -1 for
        // a refusal, or a count of at most 65536.
        if (c.expected == -2) {
            EXPECT_GE(frames, -1);
            EXPECT_LE(frames, kLimit);
        } else {
            // A refusal stays -1, while a count covers both passes: 100 frames in the WAV give
            // 200. The codebook row expects 0 from the two together.
            EXPECT_EQ(frames, c.expected == -1 ? -1 : c.expected * 2); // decoded, rewound, decoded again
        }
    }
}

// A streamed voice goes through a small window, refills it on the audio thread and rewinds for loops; it must sound
// exactly like the same file decoded whole.
TEST(AudioMixer, StreamedVoiceSoundsLikeTheWholeDecode) {
    for (const char* name : {"tone.ogg", "tone.mp3"}) {
        const std::string file = Fixture(name);
        const Pcm pcm = DecodeWhole(file);
        ASSERT_GT(pcm.frames, kWindowFrames); // so the window has to slide
        // The step is the number of source frames consumed per output frame, so the natural step
        // plays at the original pitch. Half of it plays slower, while 3.7 and 9.0 push the window
        // along much faster.
        const double natural = static_cast<double>(pcm.rate) / kOutputRate;
        for (double step : {natural, natural * 0.5, 3.7, 9.0}) {
            for (bool loop : {false, true}) {
                SCOPED_TRACE(testing::Message() << name << " step " << step << (loop ? " loop" : " once"));
                Voice whole, streamed;
                // This voice only points into pcm, which therefore has to outlive the mixing.
                whole.pcm = pcm.samples.data();
                whole.pcmFrames = pcm.frames;
                streamed.decoder = OpenDecoder(ToBytes(file));
                ASSERT_NE(streamed.decoder, nullptr);
                // The window holds interleaved stereo, hence two samples per frame.
                streamed.window.assign(kWindowFrames * 2, 0);
                for (Voice* v : {&whole, &streamed}) {
                    v->step = step;
                    v->loop = loop;
                    // Setting both gains to the same value avoids a fade at the start, so the
                    // samples can be compared from the first one.
                    v->gain = v->targetGain = 1.0f;
                }
                // The streamed voice needs its first frames in the window before it is started;
                // later refills happen while mixing.
                Mixer::FillWindow(streamed);
                // The mixers are declared after the voices and are thus destroyed before them,
                // while the voices they were given still exist.
                Mixer a, b;
                a.Start(whole);
                b.Start(streamed);
                // One pass takes pcm.frames / step output frames. The 500 extra frames run past
                // the end of a voice played once, and the factor 3.5 takes a loop through several
                // rewinds. With 6615 frames at step 9.0 that is 735 + 500 = 1235 once and 2572 +
                // 500 = 3072 looped.
                const int frames = static_cast<int>(pcm.frames / step * (loop ? 3.5 : 1.0)) + 500;
                std::vector<int16_t> outA(frames * 2), outB(frames * 2);
                a.Mix(outA.data(), frames);
                b.Mix(outB.data(), frames);
                EXPECT_EQ(Mixer::IsActive(whole), loop);
                EXPECT_EQ(Mixer::IsActive(streamed), loop);
                int mismatches = 0;
                // Rounding may differ by one unit. The count goes up for each larger difference,
                // but only the first three are printed, so a broken stream does not flood the log.
                for (size_t i = 0; i < outA.size(); ++i)
                    if (std::abs(outA[i] - outB[i]) > 1 && ++mismatches <= 3)
                        ADD_FAILURE() << "sample " << i << ": " << outA[i] << " vs " << outB[i];
                EXPECT_EQ(mismatches, 0);
                // Two silent outputs would also match, so the streamed one has to be loud.
                EXPECT_GT(Peak(outB), 8000);
            }
        }
    }
}

TEST(AudioMixer, SumsVoicesAndClipsTheResult) {
    // 200 samples are 100 stereo frames. The voices loop, so neither can run out while the test is
    // mixing.
    const std::vector<int16_t> loud(200, 30000);
    Voice v1, v2;
    for (Voice* v : {&v1, &v2}) {
        v->pcm = loud.data();
        v->pcmFrames = 100;
        v->gain = v->targetGain = 1.0f;
        v->loop = true;
    }
    Mixer mixer;
    mixer.Start(v1);
    std::vector<int16_t> out(64);
    mixer.Mix(out.data(), 32);
    EXPECT_EQ(out[10], 30000);
    mixer.Start(v2);
    mixer.Mix(out.data(), 32);
    // Two voices sum to 60000 and are clipped to 32767. As that is the largest int16_t, a minimum
    // of 32767 proves that each sample was clipped and none wrapped round to a negative value.
    EXPECT_EQ(*std::min_element(out.begin(), out.end()), 32767);
    EXPECT_EQ(mixer.ActiveCount(), 2u);
    mixer.Stop(v1);
    mixer.Stop(v1); // twice is harmless
    mixer.Mix(out.data(), 32);
    // With one voice left the level is back at 30000, so clipping the sum has not changed the
    // remaining voice.
    EXPECT_EQ(out[10], 30000);
    mixer.StopAll();
    EXPECT_FALSE(Mixer::IsActive(v2));
}

TEST(AudioMixer, VolumeCurveIsSquareLawAndClamped) {
    // The gain is the square of volume / 255: for 128 that is 0.50196 squared, about 0.252.
    // Volumes outside 0 to 255 are clamped first, so -7 is silent and 999 is full volume.
    const std::pair<int, float> cases[] = {{0, 0.0f}, {255, 1.0f}, {128, 0.25198f}, {-7, 0.0f}, {999, 1.0f}};
    for (const auto& [volume, gain] : cases)
        EXPECT_NEAR(VolumeToGain(volume), gain, 1e-4f) << volume;
}

} // namespace
