// Base fixture of the battle screen tests: the game objects on the headless platform without rasterising, stand-in
// images released afterwards, and the draw log read back by operation.
#pragma once

#include "app/World.h"
#include "battle/CBattle.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

class BattleScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        plat::SetNoRaster(true);
        world.BuildSystem();
        world.BuildObjects();
        sys = world.system.get();
        battle = world.battle.get();
        party = world.party.get();
    }

    void TearDown() override {
        plat::EnableDrawLog(false);
        plat::ClearDrawLog();
        plat::SetNoRaster(false);
        battle->currentSpell.reset();
        for (auto& unit : battle->units)
            unit.reset();
        for (int image : images_)
            plat::DeleteImage(image);
    }

    // Plain drawing state, the draw log on and empty: the start of what a test reads back.
    static void StartLog() {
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

    int Font(int slot) const { return sys->fonts[slot]; }
    int Width(std::u16string_view text, int slot) const { return plat::GetStringWidth(text, Font(slot)); }

    // Logged calls of an operation, on one image or font (INT_MIN: any).
    static std::vector<plat::DrawLogEntry> Ops(const std::string& op, int image = INT_MIN) {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : plat::GetDrawLog())
            if (e.op == op && (image == INT_MIN || e.image == image)) out.push_back(e);
        return out;
    }
    // The first n integer arguments of a call.
    static std::vector<int> Head(const plat::DrawLogEntry& e, size_t n) {
        return std::vector<int>(e.ints.begin(),
                                e.ints.begin() + static_cast<std::ptrdiff_t>(std::min(n, e.ints.size())));
    }

    testsupport::ScopedWorkDir dir{"battle-screen"};
    app::World world;
    CGameSystem* sys = nullptr;
    CBattle* battle = nullptr;
    CParty* party = nullptr;

private:
    std::vector<int> images_;
};
