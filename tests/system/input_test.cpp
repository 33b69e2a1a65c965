// Polled input with key repeat, the frame clock and its countdowns, screen shake, music switching and effect volume.
#include "system/CGameSystem.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/GameTestSupport.h"
#include "town/CTown.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { system_ = testsupport::MakeGameSystem(); }
    void TearDown() override {
        plat::SetScriptedKeys(kNoKeys, 0);
        plat::SetScriptedInput(false);
    }
    // One input step with these keys (and pad bits) down.
    void Frame(const std::vector<int>& keys, uint32_t pad = 0) {
        uint8_t states[256] = {};
        for (int k : keys)
            states[k] = 1;
        plat::SetScriptedInput(true);
        plat::SetScriptedKeys(states, pad);
        system_->UpdateInput();
    }
    // Buttons 1..8 that fired this frame.
    std::vector<int> Fired() const {
        std::vector<int> out;
        for (int b = BUTTON_UP; b <= BUTTON_EXTRA2; ++b)
            if (system_->IsTriggered(b)) out.push_back(b);
        return out;
    }

    static constexpr uint8_t kNoKeys[256] = {};
    std::unique_ptr<CGameSystem> system_;
};

TEST_F(InputTest, HeldButtonFiresOnFirstFrameThenEveryFourAfterFifteen) {
    struct Case {
        int frames;
        std::vector<int> firing;
    };
    const Case cases[] = {
        {1, {1}},
        {15, {1}},
        {16, {1, 16}},
        {25, {1, 16, 20, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        Frame({});
        std::vector<int> firing;
        for (int f = 1; f <= c.frames; ++f) {
            Frame({31}); // S, the default Down key
            if (system_->IsTriggered(BUTTON_DOWN)) firing.push_back(f);
            EXPECT_EQ(system_->held[5], f);
        }
        EXPECT_EQ(firing, c.firing);
    }
    // A one-frame release restarts the delay.
    for (int f = 0; f < 20; ++f)
        Frame({31});
    Frame({});
    EXPECT_EQ(system_->held[5], 0);
    EXPECT_EQ(system_->triggered[5], 0);
    Frame({31});
    EXPECT_EQ(system_->triggered[5], 1);
    Frame({31});
    EXPECT_EQ(system_->triggered[5], 0);
}

TEST_F(InputTest, EveryButtonReadsItsBindingFixedKeysAndPadMaskIntoItsOwnCounter) {
    struct Case {
        int button;
        int counter;
        int boundKey;
        std::vector<int> fixedKeys;
        uint32_t pad;
    };
    // Counters run OK, Cancel, Extra 1, Extra 2, Up, Down, Right, Left; bindings Up, Down, Right, Left, ...
    const Case cases[] = {
        {BUTTON_UP, 4, 17, {200}, 8},    {BUTTON_DOWN, 5, 31, {208}, 1},    {BUTTON_LEFT, 7, 30, {203}, 2},
        {BUTTON_RIGHT, 6, 32, {205}, 4}, {BUTTON_OK, 0, 44, {28, 156}, 16}, {BUTTON_CANCEL, 1, 45, {1}, 32},
        {BUTTON_EXTRA1, 2, 46, {}, 64},  {BUTTON_EXTRA2, 3, 47, {}, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        std::vector<std::pair<std::vector<int>, uint32_t>> presses = {{{c.boundKey}, 0}, {{}, c.pad}};
        for (int k : c.fixedKeys)
            presses.push_back({{k}, 0});
        for (const auto& [keys, pad] : presses) {
            Frame({});
            Frame(keys, pad);
            EXPECT_EQ(Fired(), std::vector<int>{c.button});
            EXPECT_EQ(system_->triggered[c.counter], 1);
            EXPECT_EQ(system_->held[c.counter], 1);
        }
    }
    // Bound key, fixed key and pad together are still one press.
    Frame({});
    Frame({17, 200}, 8);
    EXPECT_EQ(system_->held[4], 1);
    Frame({17, 200}, 8);
    EXPECT_EQ(system_->held[4], 2);
    EXPECT_EQ(system_->triggered[4], 0);
}

TEST_F(InputTest, ReboundKeysAndMasksReplaceTheDefaultsButNotTheFixedKeys) {
    system_->keyBindings[0] = {57, 1 << 20}; // Up on Space and button 17
    Frame({});
    Frame({17}, 8);
    EXPECT_TRUE(Fired().empty());
    for (auto [key, pad] : {std::pair{57, 0u}, std::pair{0, 1u << 20}, std::pair{200, 0u}}) {
        Frame({});
        Frame({key}, pad);
        EXPECT_EQ(Fired(), std::vector<int>{BUTTON_UP}) << key << " " << pad;
    }
    // The sign bit alone never counts as pressed, even when the pad reports it.
    system_->keyBindings[4].padMask = INT_MIN;
    Frame({});
    Frame({}, 0x80000000u);
    EXPECT_TRUE(Fired().empty());
    EXPECT_EQ(system_->held[0], 0);
}

TEST_F(InputTest, OutOfRangeButtonsAreNeverTriggered) {
    Frame({17, 31, 30, 32, 44, 45, 46, 47});
    EXPECT_EQ(Fired().size(), 8u);
    for (int b : {0, 9, -1, INT_MIN, INT_MAX})
        EXPECT_EQ(system_->IsTriggered(b), 0) << b;
}

TEST_F(InputTest, ClockCountsFramesSecondsAndTheOnceASecondCountdowns) {
    CTown town(system_.get());
    system_->town = &town;
    town.rematchCooldown = 2;
    workshopOrders[0].workLeft = 3;
    workshopOrders[1].workLeft = 0;
    workshopOrders[2].workLeft = -5;
    system_->frameCounter = 7;
    system_->playSeconds = 100;

    for (int f = 1; f <= 59; ++f)
        system_->UpdateClock();
    EXPECT_EQ(system_->frameInSecond, 59);
    EXPECT_EQ(system_->playSeconds, 100);
    EXPECT_EQ(workshopOrders[0].workLeft, 3);
    system_->UpdateClock();
    EXPECT_EQ(system_->frameInSecond, 0);
    EXPECT_EQ(system_->playSeconds, 101);
    EXPECT_EQ(system_->frameCounter, 67);
    EXPECT_EQ(system_->secondaryFrameCounter, 60);
    EXPECT_EQ(system_->choiceTimer, 60);
    EXPECT_EQ(workshopOrders[0].workLeft, 2);
    EXPECT_EQ(workshopOrders[1].workLeft, 0);
    EXPECT_EQ(workshopOrders[2].workLeft, 0); // a negative order is repaired, not counted further down
    EXPECT_EQ(town.rematchCooldown, 1);

    for (int f = 0; f < 180; ++f)
        system_->UpdateClock();
    EXPECT_EQ(system_->playSeconds, 104);
    EXPECT_EQ(workshopOrders[0].workLeft, 0);
    EXPECT_EQ(town.rematchCooldown, 0);

    // Without a town the game clock still runs.
    system_->town = nullptr;
    for (int f = 0; f < 60; ++f)
        system_->UpdateClock();
    EXPECT_EQ(system_->playSeconds, 105);
    for (WorkshopOrder& o : workshopOrders)
        o = {};

    // Counters of a screen left open past the int range stay at the top.
    constexpr int kTop = INT_MAX;
    system_->frameCounter = kTop;
    system_->secondaryFrameCounter = kTop - 1;
    system_->choiceTimer = kTop;
    system_->UpdateClock();
    system_->UpdateClock();
    EXPECT_EQ(system_->frameCounter, kTop);
    EXPECT_EQ(system_->secondaryFrameCounter, kTop);
    EXPECT_EQ(system_->choiceTimer, kTop);
}

TEST_F(InputTest, ShakeDrawsMagnitudeThenSignForXThenYAndLastsOneFrame) {
    const uint32_t seed = 12345;
    plat::SeedRand(seed);
    std::vector<std::pair<int, int>> expected;
    for (int amplitude : {30, 30, 7}) {
        int xy[2];
        for (int& v : xy) {
            v = plat::Rand(amplitude);
            if (plat::Rand(1) == 1) v = -v;
        }
        expected.push_back({xy[0], xy[1]});
    }
    const int nextDraw = plat::Rand(1000000);

    plat::SeedRand(seed);
    for (int i = 0; i < 3; ++i) {
        system_->shakeRequest = i < 2 ? 30 : 7;
        system_->UpdateClock();
        EXPECT_EQ(system_->shakeRequest, 0);
        EXPECT_EQ(std::pair(system_->shakeX, system_->shakeY), expected[static_cast<size_t>(i)]) << i;
        EXPECT_LE(CGameSystem::Abs(system_->shakeX), i < 2 ? 30 : 7);
    }
    EXPECT_NE(expected[0], expected[1]); // renewed requests shake afresh
    system_->UpdateClock();
    EXPECT_EQ(system_->shakeX, 0);
    EXPECT_EQ(system_->shakeY, 0);
    EXPECT_EQ(plat::Rand(1000000), nextDraw); // an unshaken frame draws nothing
}

TEST_F(InputTest, FpsIsTheFrameCountOfTheLastWholeSecond) {
    system_->fpsLastTime = plat::GetMilliTime();
    int frames = 0;
    while (system_->fps == 0 && frames < 1000) {
        system_->UpdateFps();
        ++frames;
        plat::WaitMs(20);
    }
    EXPECT_EQ(frames, 51); // the 51st call sees 1000 ms passed
    EXPECT_EQ(system_->fps, 51);
    EXPECT_EQ(system_->fpsFrameCount, 0);
    EXPECT_EQ(system_->fpsLastTime, plat::GetMilliTime() - 20);
}

// Music and sound effects, heard through the test mixer.
class SoundTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        dir_ = std::make_unique<testsupport::ScopedWorkDir>(
            "system_sound_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The first half of every track holds 1000, the second 2000: the level tells where playback is.
        const std::string track = audiotest::MakeWav({1, 48000, 16, false}, 4800,
                                                     [](int f, int) { return (f < 2400 ? 1000 : 2000) / 32767.0; });
        for (const char* name : {"Content/bgm1/005.ogg", "Content/bgm1/006.ogg", "Content/bgm1/402.ogg"})
            testsupport::WriteBytes(name, track);
        testsupport::WriteBytes("se.wav", audiotest::MakeDcWav(4800, 1000));
        testsupport::WriteBytes("se2000.wav", audiotest::MakeDcWav(4800, 2000));
        Mix(4800); // drain whatever an earlier test left playing
    }
    void TearDown() override {
        if (system_) system_->PlayBgm(0);
        for (int h : handles_)
            plat::DeleteSound(h);
        InputTest::TearDown();
        dir_.reset();
    }
    static std::vector<int16_t> Mix(int frames) {
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
        EXPECT_EQ(plat::MixAudioForTest(out.data(), frames), 0);
        return out;
    }
    // The common value of the next frames, -1 when they differ.
    static int Level(int frames) {
        const auto s = Mix(frames);
        for (int16_t v : s)
            if (v != s[0]) return -1;
        return s[0];
    }
    // The level at which a steady sound of value 1000 or 2000 plays at a platform volume.
    int Reference(int volume, int value = 1000) {
        const int h = plat::LoadSound(value == 1000 ? "se.wav" : "se2000.wav", 1);
        handles_.push_back(h);
        plat::SetSoundVolume(h, volume);
        plat::PlaySound(h, plat::kPlayOnce);
        const int level = Level(100);
        plat::StopSound(h);
        return level;
    }

    std::unique_ptr<testsupport::ScopedWorkDir> dir_;
    std::vector<int> handles_;
};

TEST_F(SoundTest, SameNumberKeepsTheTrackAndOtherNumbersSwitchIt) {
    system_->bgmVolume = 255;
    system_->PlayBgm(5);
    const int first = system_->bgmHandle;
    ASSERT_GT(first, 0);
    EXPECT_EQ(system_->bgmId, 5);
    EXPECT_EQ(system_->bgmAppliedVolume, 255);
    EXPECT_EQ(Level(2000), 1000);
    system_->PlayBgm(5); // not restarted: playback goes on into the second half
    EXPECT_EQ(system_->bgmHandle, first);
    Mix(400);
    EXPECT_EQ(Level(2000), 2000);
    EXPECT_EQ(Level(400), 2000);
    EXPECT_EQ(Level(2400), 1000); // looped

    system_->PlayBgm(6);
    EXPECT_EQ(plat::IsSoundPlaying(first), -1); // released
    EXPECT_EQ(system_->bgmId, 6);
    EXPECT_EQ(Level(2400), 1000); // from its start

    system_->PlayBgm(0);
    EXPECT_EQ(system_->bgmHandle, 0);
    EXPECT_EQ(system_->bgmId, 0);
    EXPECT_EQ(Level(4800), 0);
    system_->PlayBgm(0);
    EXPECT_EQ(system_->bgmHandle, 0);

    system_->PlayBgm(402); // the one track that plays once
    const int once = system_->bgmHandle;
    Mix(5000);
    EXPECT_EQ(plat::IsSoundPlaying(once), 0);
    EXPECT_EQ(Level(1000), 0);
}

TEST_F(SoundTest, ASystemTornDownLeavesNoMusicPlaying) {
    system_->bgmVolume = 255;
    system_->PlayBgm(5);
    const int music = system_->bgmHandle;
    ASSERT_EQ(plat::IsSoundPlaying(music), 1);
    system_.reset();
    EXPECT_EQ(plat::IsSoundPlaying(music), -1); // released
    EXPECT_EQ(Level(1000), 0);
}

TEST_F(SoundTest, MissingTrackIsRememberedAndNotRetried) {
    system_->PlayBgm(7);
    EXPECT_EQ(system_->bgmHandle, -1);
    EXPECT_EQ(system_->bgmId, 7);
    testsupport::WriteBytes("Content/bgm1/007.ogg", testsupport::ReadBytes("Content/bgm1/005.ogg"));
    system_->PlayBgm(7);
    EXPECT_EQ(system_->bgmHandle, -1);
    EXPECT_EQ(Level(1000), 0);
    system_->UpdateBgmVolume(); // harmless on a failed handle
}

TEST_F(SoundTest, MusicVolumeFollowsVolumeAndPercentWithoutRestarting) {
    const int at100 = Reference(100), full2 = Reference(255, 2000), at50 = Reference(50);
    ASSERT_GT(at100, at50);
    system_->bgmVolume = 100;
    system_->PlayBgm(5);
    EXPECT_EQ(system_->bgmAppliedVolume, 100);
    EXPECT_EQ(Level(1000), at100); // frames 0..999

    system_->bgmPercent = 0; // silent but still playing
    system_->UpdateBgmVolume();
    EXPECT_EQ(system_->bgmAppliedVolume, 0);
    Mix(480); // volume changes glide in over a few milliseconds
    EXPECT_EQ(Level(800), 0);
    EXPECT_EQ(plat::IsSoundPlaying(system_->bgmHandle), 1);

    // Louder again at frame 2280: playback is in the second half of the track, so it was not restarted.
    system_->bgmVolume = 255;
    system_->bgmPercent = 100;
    system_->UpdateBgmVolume();
    Mix(480);
    EXPECT_EQ(Level(1000), full2);

    system_->bgmPercent = 50;
    system_->bgmVolume = 100;
    system_->UpdateBgmVolume();
    EXPECT_EQ(system_->bgmAppliedVolume, 50);
    Mix(1040); // looped round into the first half
    EXPECT_EQ(Level(1000), at50);

    system_->bgmVolume = 0; // takes effect on the next volume step
    system_->UpdateBgmVolume();
    Mix(480);
    EXPECT_EQ(Level(1000), 0);
}

TEST_F(SoundTest, EffectVolumeIsScaledButNeverAboveTheSetting) {
    struct Case {
        int seVolume, sePercent, volume;
    };
    const Case cases[] = {{100, 100, 100}, {100, 150, 100}, {100, 50, 50}, {200, 0, 0}, {255, 1000, 255}};
    const int h = plat::LoadSound("se.wav", 3);
    handles_.push_back(h);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sePercent);
        const int expected = Reference(c.volume);
        system_->seVolume = c.seVolume;
        system_->sePercent = c.sePercent;
        system_->PlaySe(h);
        EXPECT_EQ(Level(100), expected);
        plat::StopSound(h);
    }
    system_->PlaySe(-1); // a failed load plays nothing
    system_->PlaySe(0);
    EXPECT_EQ(Level(100), 0);
}

} // namespace
