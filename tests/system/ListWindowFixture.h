// Fixture of the list window tests: the linked objects on empty content, stand-in images for everything the windows
// draw (draws of missing images are not logged), labelled town, menu, party and dungeon texts, and log helpers.
#pragma once

#include "app/World.h"
#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "menu/CMenu.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/TextTable.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"
#include "town/CTown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace listtest {

inline std::u16string U(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// Back-screen draws of one op (the glow texts also draw into their own work images).
inline std::vector<plat::DrawLogEntry> Ops(const std::string& op) {
    std::vector<plat::DrawLogEntry> out;
    for (const auto& e : plat::GetDrawLog())
        if (e.op == op && e.target == plat::kBackScreen) out.push_back(e);
    return out;
}

inline std::vector<plat::DrawLogEntry> OpsOf(const std::string& op, int image) {
    std::vector<plat::DrawLogEntry> out;
    for (const auto& e : Ops(op))
        if (e.image == image) out.push_back(e);
    return out;
}

// The back-screen string draws of exactly this text.
inline std::vector<plat::DrawLogEntry> Strings(std::u16string_view text) {
    std::vector<plat::DrawLogEntry> out;
    for (const auto& e : Ops("DrawString"))
        if (e.text == text) out.push_back(e);
    return out;
}

inline std::vector<int> Tint(const plat::DrawLogEntry& e) {
    return {e.r, e.g, e.b};
}

inline int LiveOverlayParticles(const CGameSystem& s) {
    return static_cast<int>(std::count_if(std::begin(s.overlayParticles), std::end(s.overlayParticles),
                                          [](const SystemParticle& p) { return p.age != 0; }));
}

class ListWindowTest : public ::testing::Test {
protected:
    ListWindowTest() : dir_("listwindows") {}

    void SetUp() override {
        testsupport::EnsurePlatform();
        plat::SetNoRaster(true);
        std::fill(std::begin(itemCount), std::end(itemCount), 0);
        std::fill(std::begin(itemSeen), std::end(itemSeen), 0);
        std::fill(std::begin(subEquipLevel), std::end(subEquipLevel), 0);
        world.BuildSystem();
        world.BuildObjects();
        sys = world.system.get();
        party = world.party.get();
        town = world.town.get();
        events = world.eventManager.get();

        for (int index : {IMG_BOX_WHITE, IMG_TRAPEZOID2_HALF_TONE, IMG_GRADATION_W_LEFT, IMG_GRADATION_W_RIGHT,
                          IMG_RECT_ORNAMENT6, IMG_RECT_ORNAMENT6_G, IMG_TRIANGLE_M})
            sys->systemImages[index] = MakeImage(32, 32);
        sys->systemImages[IMG_SELECT01] = MakeImage(40, 30);
        sys->systemImages[IMG_SELECT02] = MakeImage(50, 44);
        sys->versatileImages[0] = MakeImage(64, 64);
        town->dungeonGridIcon = MakeImage(64, 64);
        // The reward tables start empty here: each test fills the rows it looks at.
        for (auto& row : town->collectionRewards)
            std::fill(std::begin(row), std::end(row), 0);
        std::fill(std::begin(town->milestoneRewards), std::end(town->milestoneRewards), 0);
        for (int& icon : world.itemData->icons)
            icon = MakeImage(48, 48);

        // Every line reads back as its table and number, so the log tells which line was drawn.
        for (int line = 1; line <= 500; ++line) {
            names.Set(line, U("N" + std::to_string(line)));
            descs.Set(line, U("D" + std::to_string(line)));
            party->text.Set(line, U("P" + std::to_string(line)));
            town->text.Set(line, U("T" + std::to_string(line)));
            world.menu->text.Set(line, U("M" + std::to_string(line)));
            world.dungeon->text.Set(line, U("G" + std::to_string(line)));
        }
        ASSERT_GT(plat::GetStringWidth(u"N1", sys->fonts[FONT_AA_36]), 0);

        plat::SetDrawBlendMode(plat::kBlendMul, 7);
        plat::SetDrawBright(9, 9, 9);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
    }

    void TearDown() override { drawLog_.Finish(); }

    int MakeImage(int width, int height) { return drawLog_.MakeImage(width, height); }

    static void ExpectEndState() {
        int m = -1, p = -1, r = 0, g = 0, b = 0;
        plat::GetDrawBlendMode(&m, &p);
        plat::GetDrawBright(&r, &g, &b);
        EXPECT_EQ((std::vector<int>{m, p, r, g, b}), (std::vector<int>{0, 255, 255, 255, 255}));
    }

    // The point d pixels down the 105-degree slant from (x, y).
    static std::pair<int, int> Down(int x, int y, int d) {
        CGameSystem::MovePolar(x, y, d, 105);
        return {x, y};
    }

    testsupport::ScopedWorkDir dir_;
    app::World world;
    CGameSystem* sys = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CEventManager* events = nullptr;
    TextTable names, descs;

private:
    testsupport::DrawLogSession drawLog_;
};

} // namespace listtest
