// Sound handles through the public API, heard through the test mixer pump.
#include "platform/internal/state.h"
#include "platform/plat.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using audiotest::FixturePath;

namespace {

constexpr int kRate = 48000;

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::EnsurePlatform(); }
    void TearDown() override {
        for (int h : handles_)
            plat::DeleteSound(h);
        plat::SetCreateSoundPitch(0);
        plat::SetSoundStreamFromFile(false);
    }

    int Load(const std::string& path, int buffers = 3) {
        const int h = plat::LoadSound(path, buffers);
        if (h > 0) handles_.push_back(h);
        return h;
    }
    // Writes bytes under the work directory and loads them.
    int LoadBytes(const std::string& name, const std::string& bytes, int buffers = 3) {
        testsupport::WriteBytes(name, bytes);
        return Load(name, buffers);
    }

    static std::vector<int16_t> Mix(int frames) {
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 12345);
        EXPECT_EQ(plat::MixAudioForTest(out.data(), frames), 0);
        return out;
    }
    static int Peak(const std::vector<int16_t>& s) {
        int peak = 0;
        for (int16_t v : s)
            peak = std::max(peak, std::abs(static_cast<int>(v)));
        return peak;
    }
    // Every sample of the next `frames` frames, when they all hold one value; -1 otherwise.
    static int Level(int frames) {
        const auto s = Mix(frames);
        return std::all_of(s.begin(), s.end(), [&](int16_t v) { return v == s[0]; }) ? s[0] : -1;
    }
    // Output frames until the sound stops playing, mixed in small steps.
    static int64_t FramesUntilStopped(int h, int64_t limit) {
        int64_t frames = 0;
        while (plat::IsSoundPlaying(h) == 1 && frames < limit) {
            Mix(48);
            frames += 48;
        }
        return frames;
    }

    std::vector<int> handles_;
};

TEST_F(AudioTest, EachFormatLoadsByItsBytesPlaysAndFallsSilentAtItsEnd) {
    testsupport::ScopedWorkDir dir("audio_formats");
    const std::string wav = audiotest::MakeToneWav(6615);
    const std::string ogg = testsupport::ReadBytes(FixturePath("tone.ogg"));
    const std::string mp3 = testsupport::ReadBytes(FixturePath("tone.mp3"));
    // MP3 inside a RIFF WAVE header (format tag 0x55).
    std::string fmt;
    for (uint32_t v : {0x55u, 1u})
        audiotest::PutLe(fmt, v, 2);
    for (uint32_t v : {22050u, 8000u})
        audiotest::PutLe(fmt, v, 4);
    for (uint32_t v : {1u, 0u})
        audiotest::PutLe(fmt, v, 2);
    std::string body = "WAVEfmt ";
    audiotest::PutLe(body, static_cast<uint32_t>(fmt.size()), 4);
    body += fmt + "data";
    audiotest::PutLe(body, static_cast<uint32_t>(mp3.size()), 4);
    body += mp3;
    std::string riffMp3 = "RIFF";
    audiotest::PutLe(riffMp3, static_cast<uint32_t>(body.size()), 4);
    riffMp3 += body;

    struct Case {
        std::string file, load, bytes;
    };
    const Case cases[] = {
        {"se.wav", "se.wav", wav},
        {"wav_named.ogg", "wav_named.ogg", wav},
        {"Content/se1/Spell/a.ogg", "Content\\SE1\\spell\\A.ogg", ogg},
        {"magic008_2s", "magic008_2s", ogg},
        {"impact001.mp3", "impact001.mp3", mp3},
        {"wind010.mp33", "wind010.mp33", mp3},
        {"curse001.mp3.mp3", "curse001.mp3.mp3", mp3},
        {"riff_mp3.wav", "riff_mp3.wav", riffMp3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.load);
        testsupport::WriteBytes(c.file, c.bytes);
        const int h = Load(c.load);
        ASSERT_GT(h, 0);
        EXPECT_EQ(plat::IsSoundPlaying(h), 0);
        EXPECT_EQ(Level(480), 0);
        ASSERT_EQ(plat::PlaySound(h, plat::kPlayOnce), 0);
        EXPECT_EQ(plat::IsSoundPlaying(h), 1);
        EXPECT_GT(Peak(Mix(2400)), 3000);
        const int64_t frames = 2400 + FramesUntilStopped(h, kRate * 2);
        EXPECT_NEAR(static_cast<double>(frames) / kRate, 0.3, 0.03);
        EXPECT_EQ(plat::IsSoundPlaying(h), 0);
        EXPECT_EQ(Level(4800), 0);
    }
    // The fixture copies with odd names are the same bytes.
    EXPECT_GT(Load(FixturePath("tone_ogg")), 0);
    EXPECT_GT(Load(FixturePath("tone.mp33")), 0);
}

TEST_F(AudioTest, PitchAtLoadScalesTheDuration) {
    testsupport::ScopedWorkDir dir("audio_pitch");
    testsupport::WriteBytes("dc.wav", audiotest::MakeDcWav(4800, 1000));
    const std::pair<int, int> cases[] = {{0, 4800}, {-1200, 9600}, {1200, 2400}, {-2400, 19200}};
    for (const auto& [cents, frames] : cases) {
        SCOPED_TRACE(cents);
        plat::SetCreateSoundPitch(cents);
        const int h = Load("dc.wav");
        plat::SetCreateSoundPitch(0); // the pitch stays with the sound, not the setting
        ASSERT_GT(h, 0);
        plat::PlaySound(h, plat::kPlayOnce);
        const auto out = Mix(25000);
        int64_t lastSound = -1;
        for (size_t i = 0; i < out.size(); i += 2)
            if (out[i] != 0) lastSound = static_cast<int64_t>(i / 2);
        EXPECT_NEAR(static_cast<double>(lastSound + 1), frames, 2);
        EXPECT_EQ(out[static_cast<size_t>(frames / 2) * 2], 1000);
        EXPECT_EQ(plat::IsSoundPlaying(h), 0);
    }
}

TEST_F(AudioTest, ThreeBuffersOverlapAndAFourthPlayRestartsTheOldest) {
    testsupport::ScopedWorkDir dir("audio_buffers");
    testsupport::WriteBytes("dc.wav", audiotest::MakeDcWav(4800, 1000));
    const int h = Load("dc.wav", 3);
    ASSERT_GT(h, 0);
    // Buffers A, B, C start 1000 frames apart; the fourth play cuts A off and starts it again at 3000.
    for (int expected : {1000, 2000, 3000, 3000}) {
        plat::PlaySound(h, plat::kPlayOnce);
        EXPECT_EQ(Level(1000), expected);
    }
    // Now at 4000: B ends at 5800, C at 6800, the restarted A at 7800.
    Mix(1900);
    EXPECT_EQ(Level(900), 2000);
    Mix(100);
    EXPECT_EQ(Level(800), 1000);
    EXPECT_EQ(plat::IsSoundPlaying(h), 1);
    Mix(100);
    EXPECT_EQ(Level(1000), 0);
    EXPECT_EQ(plat::IsSoundPlaying(h), 0);

    // One buffer: every play restarts it.
    const int single = Load("dc.wav", 1);
    for (int i = 0; i < 3; ++i) {
        plat::PlaySound(single, plat::kPlayOnce);
        EXPECT_EQ(Level(1000), 1000);
    }
}

TEST_F(AudioTest, VolumeTakesEffectWhilePlaying) {
    testsupport::ScopedWorkDir dir("audio_volume");
    testsupport::WriteBytes("dc.wav", audiotest::MakeDcWav(4800, 1000));
    const int h = Load("dc.wav");
    ASSERT_GT(h, 0);
    ASSERT_EQ(plat::PlaySound(h, plat::kPlayLoop), 0);
    const std::pair<int, int> cases[] = {{255, 1000}, {128, 252}, {0, 0}, {300, 1000}, {-20, 0}, {64, 63}};
    for (const auto& [volume, level] : cases) {
        SCOPED_TRACE(volume);
        EXPECT_EQ(plat::SetSoundVolume(h, volume), 0);
        Mix(480); // the change glides in over a few milliseconds
        EXPECT_EQ(Level(2000), level);
        EXPECT_EQ(plat::IsSoundPlaying(h), 1); // silent is not stopped
    }
    // Set before playing, a volume holds from the first sample.
    const int quiet = Load("dc.wav");
    plat::SetSoundVolume(quiet, 0);
    plat::SetSoundVolume(h, 255);
    Mix(480);
    plat::PlaySound(quiet, plat::kPlayOnce);
    EXPECT_EQ(Level(1000), 1000);
}

TEST_F(AudioTest, LoopPlaysSeamlesslyUntilStoppedAndResumes) {
    testsupport::ScopedWorkDir dir("audio_loop");
    testsupport::WriteBytes("dc.wav", audiotest::MakeDcWav(4800, 1000));
    const int h = Load("dc.wav");
    ASSERT_EQ(plat::PlaySound(h, plat::kPlayLoop), 0);
    EXPECT_EQ(Level(kRate * 3), 1000); // 30 times round with no gap
    EXPECT_EQ(plat::IsSoundPlaying(h), 1);
    EXPECT_EQ(plat::StopSound(h), 0);
    EXPECT_EQ(plat::IsSoundPlaying(h), 0);
    EXPECT_EQ(Level(1000), 0);
    EXPECT_EQ(plat::PlaySound(h, plat::kPlayLoop, false), 0);
    EXPECT_EQ(Level(1000), 1000);

    const int tone = Load(FixturePath("tone.mp3"));
    plat::StopSound(h);
    plat::PlaySound(tone, plat::kPlayLoop);
    Mix(kRate);
    EXPECT_GT(Peak(Mix(2400)), 3000);
    EXPECT_EQ(plat::IsSoundPlaying(tone), 1);
}

TEST_F(AudioTest, ResumingAfterStopContinuesWhereItStopped) {
    testsupport::ScopedWorkDir dir("audio_resume");
    testsupport::WriteBytes("dc.wav", audiotest::MakeDcWav(4800, 1000));
    const int h = Load("dc.wav");
    plat::PlaySound(h, plat::kPlayOnce);
    Mix(3000);
    plat::StopSound(h);
    plat::PlaySound(h, plat::kPlayOnce, false);
    EXPECT_EQ(FramesUntilStopped(h, kRate), 1824); // the 1800 left, rounded up to the mixing step
}

TEST_F(AudioTest, LongMusicStreamsLoopsAndEnds) {
    plat::SetSoundStreamFromFile(true);
    const int h = Load(FixturePath("tone_11s.ogg"));
    ASSERT_GT(h, 0);
    plat::SetSoundVolume(h, 200);
    ASSERT_EQ(plat::PlaySound(h, plat::kPlayLoop), 0);
    for (int second = 0; second < 13; ++second)
        EXPECT_GT(Peak(Mix(kRate)), 2000) << second;
    EXPECT_EQ(plat::IsSoundPlaying(h), 1);
    plat::StopSound(h);
    EXPECT_EQ(Level(480), 0);

    ASSERT_EQ(plat::PlaySound(h, plat::kPlayOnce), 0);
    EXPECT_NEAR(static_cast<double>(FramesUntilStopped(h, kRate * 20)) / kRate, 11.0, 0.1);
    EXPECT_EQ(Level(480), 0);
}

TEST_F(AudioTest, DeletingAPlayingSoundSilencesIt) {
    testsupport::ScopedWorkDir dir("audio_delete");
    testsupport::WriteBytes("dc.wav", audiotest::MakeDcWav(4800, 1000));
    const int64_t before = plat::GetStats().liveSounds;
    const int a = plat::LoadSound("dc.wav", 3);
    const int b = Load("dc.wav"); // the same file, sharing its decoded samples
    ASSERT_GT(a, 0);
    ASSERT_NE(a, b);
    EXPECT_EQ(plat::GetStats().liveSounds, before + 2);
    plat::PlaySound(a, plat::kPlayLoop);
    plat::PlaySound(b, plat::kPlayLoop);
    EXPECT_EQ(Level(480), 2000);
    EXPECT_EQ(plat::DeleteSound(a), 0);
    EXPECT_EQ(plat::GetStats().liveSounds, before + 1);
    EXPECT_EQ(Level(480), 1000);
    EXPECT_EQ(plat::IsSoundPlaying(a), -1);
    EXPECT_EQ(plat::DeleteSound(a), -1);
}

TEST_F(AudioTest, AChangedFileIsReadAgain) {
    testsupport::ScopedWorkDir dir("audio_changed");
    // Rewritten at another size, or replaced by a file of the same size and modification time (as a copy or an
    // unpacked archive that keeps the original's time leaves it).
    const struct {
        const char* name;
        int frames;
        bool replacedKeepingTime;
    } changes[] = {{"rewritten shorter", 4000, false}, {"replaced, same size and time", 4800, true}};
    for (const auto& c : changes) {
        testsupport::WriteBytes("dc.wav", audiotest::MakeDcWav(4800, 1000));
        const int first = Load("dc.wav");
        if (c.replacedKeepingTime) {
            testsupport::WriteBytes("dc.new", audiotest::MakeDcWav(c.frames, 2000));
            std::filesystem::last_write_time("dc.new", std::filesystem::last_write_time("dc.wav"));
            std::filesystem::rename("dc.new", "dc.wav");
        } else {
            testsupport::WriteBytes("dc.wav", audiotest::MakeDcWav(c.frames, 2000));
        }
        const int second = Load("dc.wav");
        plat::PlaySound(second, plat::kPlayLoop);
        EXPECT_EQ(Level(480), 2000) << c.name;
        plat::StopSound(second);
        plat::PlaySound(first, plat::kPlayLoop);
        EXPECT_EQ(Level(480), 1000) << c.name;
        plat::StopSound(first);
    }
}

// Compressed files are decoded at their first play: from the bytes read at load, not from the disk again.
TEST_F(AudioTest, ASoundPlaysAfterItsFileIsGone) {
    testsupport::ScopedWorkDir dir("audio_gone");
    testsupport::WriteBytes("gone.ogg", testsupport::ReadBytes(FixturePath("tone.ogg")));
    const int h = Load("gone.ogg");
    ASSERT_GT(h, 0);
    std::remove("gone.ogg");
    ASSERT_EQ(plat::PlaySound(h, plat::kPlayOnce), 0);
    EXPECT_GT(Peak(Mix(2400)), 3000);
}

TEST_F(AudioTest, InvalidHandlesDoNothing) {
    testsupport::ScopedWorkDir dir("audio_invalid");
    testsupport::WriteBytes("dc.wav", audiotest::MakeDcWav(4800, 1000));
    const int stale = plat::LoadSound("dc.wav", 3);
    ASSERT_GT(stale, 0);
    plat::DeleteSound(stale);
    const int otherKind = (stale & ~(7 << 28)) | (1 << 28);
    for (int h : {0, -1, 12345, 0x7FFFFFFF, stale, otherKind}) {
        SCOPED_TRACE(h);
        EXPECT_EQ(plat::PlaySound(h, plat::kPlayLoop), -1);
        EXPECT_EQ(plat::SetSoundVolume(h, 100), -1);
        EXPECT_EQ(plat::StopSound(h), -1);
        EXPECT_EQ(plat::IsSoundPlaying(h), -1);
        EXPECT_EQ(plat::DeleteSound(h), -1);
    }
    EXPECT_EQ(Level(480), 0);
    EXPECT_EQ(plat::MixAudioForTest(nullptr, 10), -1);
}

TEST_F(AudioTest, MalformedFilesFailOrPlaySilentlyWithoutHarm) {
    testsupport::ScopedWorkDir dir("audio_malformed");
    const std::string ogg = testsupport::ReadBytes(FixturePath("tone.ogg"));
    const std::string mp3 = testsupport::ReadBytes(FixturePath("tone.mp3"));
    std::string wavHuge = audiotest::MakeDcWav(100, 1000);
    wavHuge.replace(40, 4, "\xF0\xFF\xFF\xFF");
    std::string wavNoChannels = audiotest::MakeDcWav(100, 1000);
    wavNoChannels.replace(22, 2, std::string("\0\0", 2));
    struct Case {
        const char* name;
        std::string bytes;
        bool mustFail;
    };
    const Case cases[] = {
        {"empty.wav", "", true},
        {"random.ogg", std::string(3000, '\x5A'), true},
        {"cut.ogg", ogg.substr(0, 100), true},
        {"half.ogg", ogg.substr(0, ogg.size() / 2), false},
        {"cut.mp3", mp3.substr(0, 300), false},
        {"huge.wav", wavHuge, false},
        {"nochannels.wav", wavNoChannels, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int h = LoadBytes(c.name, c.bytes);
        if (c.mustFail) {
            EXPECT_EQ(h, -1);
            continue;
        }
        if (h < 0) continue;
        for (int type : {plat::kPlayOnce, plat::kPlayLoop}) {
            plat::PlaySound(h, type);
            Mix(kRate);
        }
        plat::StopSound(h);
    }
    EXPECT_EQ(Load("missing.ogg"), -1);
    EXPECT_EQ(Load(""), -1);
    EXPECT_EQ(Load("."), -1); // a directory
}

// Every sound that cannot give audio reaches the load-failure hook once: at its load when no readable file is there
// or its header does not decode, at its first play when its header does but nothing comes out of it. A WAV that ends
// inside its samples, or an MP3 before the stream bytes its first frame announces, is said once too, and plays what
// it holds; an MP3 longer than announced, or with nothing announced, says nothing.
TEST_F(AudioTest, EachFailedSoundReachesTheLoadFailureHookOnce) {
    testsupport::ScopedWorkDir dir("audio_failures");
    const std::string ogg = testsupport::ReadBytes(FixturePath("tone.ogg"));
    // The pages before the first with a granule position are the stream's headers.
    size_t headers = 0;
    while (headers + 27 <= ogg.size() && ogg.compare(headers, 4, "OggS") == 0) {
        uint64_t granule = 0;
        for (int i = 7; i >= 0; --i)
            granule = granule << 8 | static_cast<unsigned char>(ogg[headers + 6 + static_cast<size_t>(i)]);
        if (granule != 0) break;
        const size_t segments = static_cast<unsigned char>(ogg[headers + 26]);
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i)
            body += static_cast<unsigned char>(ogg[headers + 27 + i]);
        headers += 27 + segments + body;
    }
    ASSERT_GT(headers, 0u);
    ASSERT_LT(headers, ogg.size());
    std::filesystem::create_directories("folder.ogg");
    {
        // Larger than any sound is read whole: no readable file for it.
        std::ofstream huge("huge.ogg", std::ios::binary);
        huge.write(ogg.data(), static_cast<std::streamsize>(ogg.size()));
    }
    std::filesystem::resize_file("huge.ogg", (size_t{64} << 20) + 1);
    testsupport::WriteBytes("noise.ogg", std::string(3000, '\x5A'));
    testsupport::WriteBytes("headers.ogg", ogg.substr(0, headers));
    const std::string wav = audiotest::MakeToneWav(6615);
    testsupport::WriteBytes("cut.wav", wav.substr(0, wav.size() / 2));
    // The tone's first frame holds only its Info tag, which gives the stream's bytes; the same count in a VBRI tag,
    // and an ID3v2 tag of padding in front, must be read the same way.
    const std::string mp3 = testsupport::ReadBytes(FixturePath("tone.mp3"));
    const size_t tagFrame = mp3.find(mp3.substr(0, 4), 4);
    ASSERT_NE(tagFrame, std::string::npos);
    std::string vbri = mp3.substr(0, 4) + std::string(tagFrame - 4, '\0') + mp3.substr(tagFrame);
    vbri.replace(36, 4, "VBRI");
    for (int i = 0; i < 4; ++i)
        vbri[46 + static_cast<size_t>(i)] = static_cast<char>(mp3.size() >> (24 - 8 * i));
    const std::string id3 = std::string("ID3\x04\0\0\0\0\0\x14", 10) + std::string(20, '\0');
    testsupport::WriteBytes("cut.mp3", mp3.substr(0, mp3.size() / 2));
    testsupport::WriteBytes("vbri.mp3", vbri.substr(0, vbri.size() / 2));
    testsupport::WriteBytes("id3.mp3", id3 + mp3.substr(0, mp3.size() / 2));
    testsupport::WriteBytes("whole.mp3", id3 + mp3);
    testsupport::WriteBytes("longer.mp3", mp3 + "TAG" + std::string(125, '\0'));
    const std::string untagged = mp3.substr(tagFrame);
    testsupport::WriteBytes("untagged.mp3", untagged.substr(0, untagged.size() / 2));
    // Long enough to stream; a codeword length in its setup header raised to the largest leaves its decoder without
    // a codebook it can build, though its headers read as sound.
    plat::SetSoundStreamFromFile(true);
    testsupport::WriteBytes(
        "music.ogg", audiotest::OggWithPageBytes(testsupport::ReadBytes(FixturePath("tone_11s.ogg")), 1, 408, 0xFF, 1));
    using Failures = std::vector<std::pair<std::string, plat::LoadFailure>>;
    const Failures expected = {
        {"missing.ogg", plat::LoadFailure::Missing},     {"folder.ogg", plat::LoadFailure::Missing},
        {"huge.ogg", plat::LoadFailure::Missing},        {"noise.ogg", plat::LoadFailure::Undecodable},
        {"headers.ogg", plat::LoadFailure::Undecodable}, {"music.ogg", plat::LoadFailure::Undecodable},
        {"cut.wav", plat::LoadFailure::CutShort},        {"cut.mp3", plat::LoadFailure::CutShort},
        {"vbri.mp3", plat::LoadFailure::CutShort},       {"id3.mp3", plat::LoadFailure::CutShort},
    };
    Failures failures;
    plat::SetLoadFailureHook([](std::string_view path, plat::LoadFailure why,
                                void* context) { static_cast<Failures*>(context)->emplace_back(path, why); },
                             &failures);
    for (const auto& [name, why] : expected) {
        const int h = Load(name);
        // Played again, as a spell does every cast: nothing more to say.
        for (int play = 0; play < 2; ++play) {
            plat::PlaySound(h, plat::kPlayOnce);
            EXPECT_EQ(plat::IsSoundPlaying(h) == 1, why == plat::LoadFailure::CutShort) << name;
            Mix(480);
        }
    }
    // Whole behind its ID3v2 tag, longer than announced, or cut with no count to compare with: nothing to say.
    for (const char* name : {"whole.mp3", "longer.mp3", "untagged.mp3"}) {
        const int h = Load(name);
        plat::PlaySound(h, plat::kPlayOnce);
        EXPECT_EQ(plat::IsSoundPlaying(h), 1) << name;
        Mix(480);
    }
    plat::SetLoadFailureHook(nullptr, nullptr);
    EXPECT_EQ(failures, expected);
}

// Valid files of every shape the codecs take, and shapes just outside what they take: each is refused at load, or
// plays once for exactly as long as its frames last at its rate and pitch, loops until stopped, follows its volume
// and falls silent. A rate the mixer cannot step through, or a file with no frames, must never reach the mixer.
TEST_F(AudioTest, SoundsOfEveryShapeAreRefusedOrPlayForTheirLength) {
    testsupport::ScopedWorkDir dir("audio_shapes");
    using audiotest::Patched;
    namespace at = audiotest::wavat;
    // A square wave: every frame is loud, whatever the interpolation.
    const auto square = [](int f, int ch) { return ((f / 8) % 2 ? 0.5 : -0.5) * (ch % 2 ? 0.5 : 1.0); };
    const auto wav = [&](int channels, int rate, int bits, bool isFloat, int frames) {
        return audiotest::MakeWav({channels, rate, bits, isFloat}, frames, square);
    };
    const std::string mono = wav(1, 22050, 16, false, 2205);
    const auto withRate = [&](uint32_t rate) { return Patched(mono, at::kRate, rate); };
    // A chunk of odd length (with its pad byte) between fmt and data.
    std::string oddChunk = mono;
    oddChunk.insert(at::kData - 8, std::string("LIST\x03\0\0\0abc\0", 12));
    oddChunk = Patched(oddChunk, at::kRiffSize, static_cast<uint32_t>(oddChunk.size() - 8));
    // The extensible fmt chunk: 40 bytes, the sample format in a GUID.
    std::string extensible = wav(6, 48000, 24, false, 1000);
    {
        std::string ext;
        audiotest::PutLe(ext, 22, 2);
        audiotest::PutLe(ext, 24, 2);
        audiotest::PutLe(ext, 0x3F, 4);
        ext += std::string("\x01\0\0\0\0\0\x10\0\x80\0\0\xAA\0\x38\x9B\x71", 16);
        extensible.insert(at::kData - 8, ext);
        extensible = Patched(extensible, 20, 0xFFFE, 2);
        extensible = Patched(extensible, at::kFmtSize, 40);
        extensible = Patched(extensible, at::kRiffSize, static_cast<uint32_t>(extensible.size() - 8));
    }
    std::string oddBytes = mono + '\x01';
    oddBytes = Patched(Patched(oddBytes, at::kDataSize, 2205 * 2 + 1), at::kRiffSize, 36 + 2205 * 2 + 1);
    std::string twoData = mono + "data" + std::string("\xC8\0\0\0", 4) + std::string(200, '\x40');
    twoData = Patched(twoData, at::kRiffSize, static_cast<uint32_t>(twoData.size() - 8));

    const std::string ogg = testsupport::ReadBytes(FixturePath("tone.ogg"));
    const size_t audioPage = ogg.find("OggS", ogg.find("OggS", 4) + 4);
    ASSERT_NE(audioPage, std::string::npos);
    const auto oggField = [&](size_t offset, uint32_t value, int width) {
        return audiotest::OggWithFirstPage(ogg, audiotest::OggFirstPacket(ogg) + offset, value, width);
    };
    // MPEG-1 layer III frames at 44.1 kHz with empty side information: silence, 1152 frames each.
    std::string silentMp3;
    for (int i = 0; i < 40; ++i)
        silentMp3 += std::string("\xFF\xFB\x90\x64", 4) + std::string(413, '\0');

    struct Case {
        const char* what;
        std::string bytes;
        int64_t frames; // -1: refused at load; 0: loads and stays silent
        int rate;
        int64_t tolerance = 0; // in source frames, for a codec's own padding
        bool silent = false;
    };
    const Case cases[] = {
        {"wav without frames", wav(1, 22050, 16, false, 0), -1, 0},
        {"wav with part of a frame", Patched(wav(2, 22050, 16, false, 1) + "\x01", at::kDataSize, 3), -1, 0},
        {"wav of one frame", wav(1, 22050, 16, false, 1), 1, 22050},
        {"wav with an odd number of bytes", oddBytes, 2205, 22050},
        {"wav, 2 channels", wav(2, 44100, 16, false, 4410), 4410, 44100},
        {"wav, 3 channels", wav(3, 44100, 16, false, 4410), 4410, 44100},
        {"wav, 6 channels", wav(6, 44100, 16, false, 4410), 4410, 44100},
        {"wav, 8 channels", wav(8, 44100, 16, false, 4410), 4410, 44100},
        {"wav, 9 channels", wav(9, 44100, 16, false, 441), -1, 0},
        {"wav, no channels", Patched(mono, at::kChannels, 0, 2), -1, 0},
        {"wav, 8 bits", wav(1, 44100, 8, false, 4410), 4410, 44100},
        {"wav, 24 bits", wav(2, 44100, 24, false, 4410), 4410, 44100},
        {"wav, 32 bits", wav(2, 44100, 32, false, 4410), 4410, 44100},
        {"wav, 32-bit float", wav(2, 44100, 32, true, 4410), 4410, 44100},
        {"wav, 0 bits", Patched(mono, at::kBits, 0, 2), -1, 0},
        {"wav at 1000 Hz", wav(1, 1000, 16, false, 100), 100, 1000},
        {"wav at 8000 Hz", wav(1, 8000, 16, false, 800), 800, 8000},
        {"wav at 11025 Hz", wav(1, 11025, 16, false, 1103), 1103, 11025},
        {"wav at 48000 Hz", wav(1, 48000, 16, false, 4800), 4800, 48000},
        {"wav at 96000 Hz", wav(1, 96000, 16, false, 9600), 9600, 96000},
        {"wav at 192000 Hz", wav(1, 192000, 16, false, 19200), 19200, 192000},
        {"wav at 384000 Hz", withRate(384000), 2205, 384000},
        {"wav at 0 Hz", withRate(0), -1, 0},
        {"wav at 1 Hz", withRate(1), -1, 0},
        {"wav at 999 Hz", withRate(999), -1, 0},
        {"wav at 384001 Hz", withRate(384001), -1, 0},
        {"wav at 2^31 - 1 Hz", withRate(0x7FFFFFFF), -1, 0},
        {"wav at 2^31 Hz", withRate(0x80000000), -1, 0},
        {"wav at 2^32 - 1 Hz", withRate(0xFFFFFFFF), -1, 0},
        {"wav data claiming more than the file", Patched(mono, at::kDataSize, 0xFFFFFFF0), 2205, 22050},
        {"wav data claiming 7 bytes", Patched(mono, at::kDataSize, 7), 3, 22050},
        {"wav with a second data chunk", twoData, 2205, 22050},
        {"wav with a chunk of odd length", oddChunk, 2205, 22050},
        {"wav with an extensible fmt chunk", extensible, 1000, 48000},
        {"ogg", ogg, 6615, 22050},
        {"ogg of headers only", ogg.substr(0, audioPage), 0, 0},
        {"ogg at 384000 Hz", oggField(12, 384000, 4), 6615, 384000},
        {"ogg at 0 Hz", oggField(12, 0, 4), -1, 0},
        {"ogg at 1 Hz", oggField(12, 1, 4), -1, 0},
        {"ogg at 384001 Hz", oggField(12, 384001, 4), -1, 0},
        {"ogg at 2^32 - 1 Hz", oggField(12, 0xFFFFFFFF, 4), -1, 0},
        {"ogg with no channels", oggField(11, 0, 1), -1, 0},
        {"mp3 of silent frames", silentMp3, 40 * 1152, 44100, 1152, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "shape" + std::to_string(index++);
        testsupport::WriteBytes(name, c.bytes);
        for (int cents : {-4800, 0, 4800}) {
            SCOPED_TRACE(cents);
            plat::SetCreateSoundPitch(cents);
            const int h = Load(name), many = Load(name);
            plat::SetCreateSoundPitch(0);
            if (c.frames < 0) {
                EXPECT_EQ(h, -1);
                continue;
            }
            ASSERT_GT(h, 0);
            ASSERT_GT(many, 0);
            const double outPerIn = c.rate > 0 ? static_cast<double>(kRate) / c.rate / std::exp2(cents / 1200.0) : 0;
            const int64_t length = std::llround(static_cast<double>(c.frames) * outPerIn);
            const int64_t slack = 48 + std::llround(static_cast<double>(c.tolerance) * outPerIn);

            plat::PlaySound(h, plat::kPlayOnce);
            const int64_t once = FramesUntilStopped(h, length + slack + kRate);
            if (c.frames == 0) {
                EXPECT_EQ(once, 0);
            } else {
                EXPECT_NEAR(static_cast<double>(once), static_cast<double>(length), static_cast<double>(slack));
            }
            EXPECT_EQ(plat::IsSoundPlaying(h), 0);
            EXPECT_EQ(Level(480), 0);
            if (c.frames == 0) continue;

            // Round several times, many starts on one frame over it, then volume 0, full volume and a stop.
            plat::PlaySound(h, plat::kPlayLoop);
            const int loops = static_cast<int>(std::min<int64_t>(length * 3 + 480, kRate));
            const auto looped = Mix(loops);
            EXPECT_EQ(plat::IsSoundPlaying(h), 1);
            if (!c.silent) EXPECT_GT(Peak(looped), 4000);
            for (int i = 0; i < 40; ++i)
                plat::PlaySound(many, plat::kPlayOnce);
            plat::SetSoundVolume(many, 255);
            FramesUntilStopped(many, length + slack + kRate);
            EXPECT_EQ(plat::IsSoundPlaying(many), 0);
            plat::SetSoundVolume(h, 0);
            Mix(480);
            EXPECT_EQ(Level(960), 0);
            plat::SetSoundVolume(h, 255);
            Mix(480);
            if (!c.silent) EXPECT_GT(Peak(Mix(960)), 4000);
            EXPECT_EQ(plat::IsSoundPlaying(h), 1);
            plat::StopSound(h);
            EXPECT_EQ(Level(480), 0);
        }
    }
}

// The audio thread mixes while the game thread changes sounds under it.
TEST_F(AudioTest, MixingOnAnotherThreadWhileSoundsChange) {
    testsupport::ScopedWorkDir dir("audio_threads");
    testsupport::WriteBytes("dc.wav", audiotest::MakeDcWav(2000, 1000));
    const std::string ogg = FixturePath("tone.ogg"), music = FixturePath("tone_11s.ogg");
    plat::SetSoundStreamFromFile(true); // the music streams, decoding on the mixing thread
    std::atomic<bool> done{false};
    std::thread mixer([&] {
        std::vector<int16_t> out(512 * 2);
        while (!done) {
            plat::MixAudioForTest(out.data(), 512);
            std::this_thread::sleep_for(std::chrono::microseconds(200)); // like a device: not a lock hog
        }
    });
    for (int i = 0; i < 200; ++i) {
        const int h = plat::LoadSound(i % 3 == 0 ? music : (i % 3 == 1 ? "dc.wav" : ogg), 3);
        if (h <= 0) {
            ADD_FAILURE() << "load " << i;
            continue;
        }
        plat::PlaySound(h, i % 3 ? plat::kPlayOnce : plat::kPlayLoop);
        plat::PlaySound(h, plat::kPlayOnce);
        plat::SetSoundVolume(h, i);
        plat::IsSoundPlaying(h);
        if (i % 4 == 0) plat::StopSound(h);
        plat::PlaySound(h, plat::kPlayLoop, false);
        plat::DeleteSound(h);
    }
    done = true;
    mixer.join();
}

TEST_F(AudioTest, ShutdownReleasesEverythingAndLaterCallsAreHarmless) {
    testsupport::ScopedWorkDir dir("audio_shutdown");
    testsupport::WriteBytes("dc.wav", audiotest::MakeDcWav(4800, 1000));
    const int h = plat::LoadSound("dc.wav", 3);
    plat::PlaySound(h, plat::kPlayLoop);
    plat::detail::AudioShutdown();
    EXPECT_EQ(plat::GetStats().liveSounds, 0);
    EXPECT_EQ(plat::IsSoundPlaying(h), -1);
    EXPECT_EQ(plat::PlaySound(h, plat::kPlayOnce), -1);
    EXPECT_EQ(plat::LoadSound("dc.wav", 3), -1);
    std::vector<int16_t> out(20);
    EXPECT_EQ(plat::MixAudioForTest(out.data(), 10), -1);
    plat::detail::AudioShutdown();

    EXPECT_TRUE(plat::detail::AudioInit()); // headless: no device, still ready
    const int again = Load("dc.wav");
    ASSERT_GT(again, 0);
    plat::PlaySound(again, plat::kPlayOnce);
    EXPECT_EQ(Level(480), 1000);
}

} // namespace
