// Helpers for tests of the game objects.
#pragma once

#include "app/World.h"
#include "items/CItemData.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/support/TestSupport.h"
#include "town/CTown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace testsupport {

// A game-system object on the headless platform (content missing in the test folder: resources are -1 unless a
// test puts handles of its own into the tables).
inline std::unique_ptr<CGameSystem> MakeGameSystem() {
    EnsurePlatform();
    auto system = std::make_unique<CGameSystem>();
    plat::SetDrawTarget(plat::kBackScreen);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
    return system;
}

// Base fixture of tests of the game objects together: a world built afresh for each test, on defaults where the test
// folder holds no content.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
    }
    app::World world;
};

// Holds the given logical keys down for the next UpdateInput (scan codes; scripted input).
inline void HoldKeys(std::initializer_list<int> scanCodes, uint32_t pad = 0) {
    plat::SetScriptedInput(true);
    uint8_t keys[256] = {};
    for (int k : scanCodes)
        if (k >= 0 && k < 256) keys[k] = 1;
    plat::SetScriptedKeys(keys, pad);
}

// Every field of a system particle in declaration order, to hold a spawn against the record its draws make.
inline std::vector<int> ParticleFields(const SystemParticle& p) {
    return {p.age,
            p.x,
            p.y,
            p.speed,
            p.speedDivisor,
            p.direction,
            p.directionStep,
            p.rotation,
            p.rotationStep,
            p.scale,
            p.scaleDivisor,
            p.alpha,
            p.alphaStep,
            p.haloRed,
            p.haloGreen,
            p.haloBlue,
            p.bodyRed,
            p.bodyGreen,
            p.bodyBlue,
            p.additive};
}

// The live particles (age 1 and up) of a pool.
template <size_t N> int LiveParticles(const SystemParticle (&pool)[N]) {
    return static_cast<int>(
        std::count_if(std::begin(pool), std::end(pool), [](const SystemParticle& p) { return p.age >= 1; }));
}

// Draw-log entries with the given op name since the last ClearDrawLog.
inline std::vector<plat::DrawLogEntry> LoggedOps(const std::string& op) {
    std::vector<plat::DrawLogEntry> out;
    for (const auto& e : plat::GetDrawLog())
        if (e.op == op) out.push_back(e);
    return out;
}

// Base fixture of tests that draw through a game-system object: the Noto CJK font registered for the program, a
// fresh object per test, the draw log on and empty, and fonts and images made by the test released afterwards.
class GameSystemTest : public ::testing::Test {
protected:
    static constexpr const char* kNoto = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

    static void SetUpTestSuite() {
        EnsurePlatform();
        plat::AddFontFile(kNoto);
    }
    void SetUp() override {
        sys_ = MakeGameSystem();
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
    }
    void TearDown() override {
        plat::EnableDrawLog(false);
        plat::ClearDrawLog();
        sys_.reset();
        for (int font : fonts_)
            plat::DeleteFont(font);
        for (int image : images_)
            plat::DeleteImage(image);
        plat::SetDrawTarget(plat::kBackScreen);
    }

    // A font of the registered Noto face (fails the test when it cannot be made).
    int MakeFont(int size, int type, int edge) {
        const int font = plat::CreateFont(u"Noto Sans CJK JP", size, 7, type, edge);
        EXPECT_GT(font, 0);
        fonts_.push_back(font);
        return font;
    }
    // A small drawable image standing in for a content image.
    int MakeImage(int width = 8, int height = 8) {
        const int image = plat::MakeScreen(width, height, true);
        EXPECT_GT(image, 0);
        images_.push_back(image);
        return image;
    }

    std::unique_ptr<CGameSystem> sys_;

private:
    std::vector<int> fonts_;
    std::vector<int> images_;
};

// What the draw-log tests of panels and screens share: the plain drawing state they start from, the stand-in images
// they make (deleted at the end), and the log switched off and rasterising back on when they finish.
class DrawLogSession {
public:
    DrawLogSession() = default;
    DrawLogSession(const DrawLogSession&) = delete;
    DrawLogSession& operator=(const DrawLogSession&) = delete;
    ~DrawLogSession() { Finish(); }

    // Plain drawing state, the draw log on and empty: the start of what a test reads back.
    static void Start() {
        plat::SetDrawTarget(plat::kBackScreen);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
    }

    // A stand-in for a content image.
    int MakeImage(int width, int height) {
        const int image = plat::MakeScreen(width, height, true);
        EXPECT_GT(image, 0);
        images_.push_back(image);
        return image;
    }

    void Finish() {
        plat::EnableDrawLog(false);
        plat::ClearDrawLog();
        plat::SetNoRaster(false);
        for (int image : images_)
            plat::DeleteImage(image);
        images_.clear();
    }

private:
    std::vector<int> images_;
};

// The item tables and the dealer's offers are global: a test that changes them holds one of these, and every table
// is as before when it ends, however the test ends.
struct ItemTablesRestore {
    std::vector<int> count{std::begin(itemCount), std::end(itemCount)};
    std::vector<int> seen{std::begin(itemSeen), std::end(itemSeen)};
    std::vector<int> value{std::begin(itemValue), std::end(itemValue)};
    std::vector<int> offerable{std::begin(itemOfferable), std::end(itemOfferable)};
    std::vector<DealerOffer> offers{std::begin(dealerOffers), std::end(dealerOffers)};
    ~ItemTablesRestore() {
        std::copy(count.begin(), count.end(), itemCount);
        std::copy(seen.begin(), seen.end(), itemSeen);
        std::copy(value.begin(), value.end(), itemValue);
        std::copy(offerable.begin(), offerable.end(), itemOfferable);
        std::copy(offers.begin(), offers.end(), dealerOffers);
    }
};

} // namespace testsupport
