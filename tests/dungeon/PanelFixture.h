// Base fixture of the dungeon's panel drawings (maps, heads-up display, title card): the game objects on the headless
// platform without rasterising, stand-in images for what the panels draw, and the draw log read back by operation.
#pragma once

#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace panel_test {

inline std::u16string U(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}
inline std::u16string N(const char* prefix, int n) {
    return U(prefix + std::to_string(n));
}
inline std::vector<int> Head(const plat::DrawLogEntry& e, size_t n) {
    return std::vector<int>(e.ints.begin(), e.ints.begin() + static_cast<std::ptrdiff_t>(std::min(n, e.ints.size())));
}
// Blend mode, parameter and colour multiplier of a logged call.
inline std::vector<int> State(const plat::DrawLogEntry& e) {
    return {e.blendMode, e.blendParam, e.r, e.g, e.b};
}

} // namespace panel_test

class DungeonPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        plat::SetNoRaster(true);
        world.BuildSystem();
        world.BuildObjects();
        sys = world.system.get();
        d = world.dungeon.get();
        party = world.party.get();
        events = world.eventManager.get();
        battle = world.battle.get();
        items = world.itemData.get();
        d->miniMapGridImage = MakeImage(20, 10);
        d->miniMapImage = MakeImage(640, 320);
        for (int index : {IMG_GRADATION_W_LEFT, IMG_GRADATION_W_RIGHT, IMG_GRADATION_W_DOWN, IMG_RECT_ORNAMENT6,
                          IMG_RECT_ORNAMENT3, IMG_HALF_TONE_W2})
            sys->systemImages[index] = MakeImage(32, 32);
        sys->versatileImages[1] = MakeImage(64, 64);
        sys->playSeconds = 0;
        sys->frameInSecond = 0;
        d->dungeonNo = 2;
        d->floorNo = 3;
        d->themeColor[0] = 90;
        d->themeColor[1] = 150;
        d->themeColor[2] = 210;
        d->themeColor[3] = 200;
    }
    void TearDown() override {
        for (auto& marker : events->markers)
            marker.reset();
        drawLog_.Finish();
    }

    static void StartLog() { testsupport::DrawLogSession::Start(); }
    int MakeImage(int width, int height) { return drawLog_.MakeImage(width, height); }

    // An armed, done or locked marker with a map symbol at a cell.
    void PutMarker(int slot, int number, int flag, int symbol, int x, int y) {
        events->markers[slot] = std::make_unique<CEvent>();
        CEvent& m = *events->markers[slot];
        m.number = number;
        m.symbol = symbol;
        m.x = x;
        m.y = y;
        events->flags[number] = flag;
    }

    // Logged calls of an operation on one image (any image when image is 0).
    static std::vector<plat::DrawLogEntry> Ops(const std::string& op, int image = 0) {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : plat::GetDrawLog())
            if (e.op == op && (image == 0 || e.image == image)) out.push_back(e);
        return out;
    }
    static std::vector<plat::DrawLogEntry> Texts() { return Ops("DrawString"); }
    static const plat::DrawLogEntry* FindText(const std::u16string& text) {
        for (const auto& e : plat::GetDrawLog())
            if (e.op == "DrawString" && e.text == text) return &e;
        return nullptr;
    }
    int Width(std::u16string_view text, int font) const { return plat::GetStringWidth(text, sys->fonts[font]); }

    testsupport::ScopedWorkDir dir{"dungeon_panels"};
    app::World world;
    CGameSystem* sys = nullptr;
    CDungeon* d = nullptr;
    CParty* party = nullptr;
    CEventManager* events = nullptr;
    CBattle* battle = nullptr;
    CItemData* items = nullptr;

private:
    testsupport::DrawLogSession drawLog_;
};
