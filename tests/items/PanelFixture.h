// Fixture of the item line, panel and box tests: the eleven objects on empty content, small stand-in images for
// every system image and icon the panels draw (draws of missing images are not logged), labelled party, town and
// item texts, and helpers to read the draw log.
#pragma once

#include "app/World.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"
#include "town/CTown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace itemtest {

inline std::u16string U(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

class ItemPanelTest : public ::testing::Test {
protected:
    static constexpr int kY = 826;

    void SetUp() override {
        testsupport::EnsurePlatform();
        plat::SetNoRaster(false);
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        sys = world.system.get();
        items = world.itemData.get();
        party = world.party.get();
        town = world.town.get();

        for (int index : {IMG_BAND_SHADOW_GRADATION, IMG_GRADATION_LEFT, IMG_GRADATION_RIGHT, IMG_GRADATION_W_LEFT,
                          IMG_GRADATION_W_RIGHT, IMG_MESSAGE_BASE1_L, IMG_MESSAGE_BASE2_L})
            sys->systemImages[index] = MakeImage(16, 16);
        for (int& icon : items->icons)
            icon = MakeImage(48, 48);

        // Every line a panel may show reads back as its own number, so the log tells which line was drawn.
        for (int line = 1; line <= 300; ++line) {
            party->text.Set(line, U("P" + std::to_string(line)));
            town->text.Set(line, U("T" + std::to_string(line)));
        }
        for (int id = 1; id < ITEM_ID_COUNT; ++id)
            items->text.Set(id, U("Item" + std::to_string(id)));
        for (int row = 1; row <= 1000; ++row)
            items->text.Set(ITEM_TEXT_MAIN_EQUIP + row, U("Row" + std::to_string(row)));
        for (int type = 1; type <= 200; ++type)
            items->text.Set(ITEM_TEXT_EFFECT_NAME + type, U("Eff" + std::to_string(type)));

        // Widths of zero would hide every placement fault.
        ASSERT_GT(plat::GetStringWidth(u"0", sys->fonts[FONT_EDGE_20]), 0);

        testsupport::DrawLogSession::Start();
    }

    void TearDown() override { drawLog_.Finish(); }

    int MakeImage(int width, int height) { return drawLog_.MakeImage(width, height); }

    int Font(int slot) const { return sys->fonts[slot]; }
    int Width(const std::u16string& text, int slot) const { return plat::GetStringWidth(text, Font(slot)); }
    int Image(int index) const { return sys->systemImages[index]; }

    static void Hold(int id, int count) {
        itemCount[id] = count;
        itemSeen[id] = 1;
    }

    // The logged texts, in order; with a font slot, only those drawn in that font.
    std::vector<plat::DrawLogEntry> Texts(int slot = -1) const {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : plat::GetDrawLog())
            if (e.op == "DrawString" && (slot < 0 || e.image == Font(slot))) out.push_back(e);
        return out;
    }
    std::vector<std::u16string> TextStrings(int slot = -1) const {
        std::vector<std::u16string> out;
        for (const auto& e : Texts(slot))
            out.push_back(e.text);
        return out;
    }
    // The first logged text equal to `text`; fails the test when there is none.
    plat::DrawLogEntry FindText(const std::u16string& text) const {
        for (const auto& e : plat::GetDrawLog())
            if (e.op == "DrawString" && e.text == text) return e;
        ADD_FAILURE() << "text not drawn: " << std::string(text.begin(), text.end());
        return Missing();
    }
    // Entry k of a list of draws; fails the test when there are fewer.
    static plat::DrawLogEntry At(const std::vector<plat::DrawLogEntry>& draws, size_t k) {
        if (k < draws.size()) return draws[k];
        ADD_FAILURE() << "draw " << k << " missing, " << draws.size() << " drawn";
        return Missing();
    }
    static plat::DrawLogEntry Missing() {
        plat::DrawLogEntry missing;
        missing.ints.assign(4, INT32_MIN);
        return missing;
    }
    bool Drawn(const std::u16string& text) const {
        const auto log = TextStrings();
        return std::find(log.begin(), log.end(), text) != log.end();
    }
    // Stretched draws of one image, in order.
    std::vector<plat::DrawLogEntry> Stretched(int image) const {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : plat::GetDrawLog())
            if (e.op == "DrawExtendGraph" && e.image == image) out.push_back(e);
        return out;
    }

    testsupport::ScopedWorkDir dir{"item-panels"};
    app::World world;
    CGameSystem* sys = nullptr;
    CItemData* items = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;

private:
    testsupport::DrawLogSession drawLog_;
};

// Position, colour and blend of a logged text.
inline void ExpectText(const plat::DrawLogEntry& e, int x, int y, uint32_t colour, int blendMode, int blendParam) {
    ASSERT_GE(e.ints.size(), 3u);
    EXPECT_EQ(e.ints[0], x) << std::string(e.text.begin(), e.text.end());
    EXPECT_EQ(e.ints[1], y) << std::string(e.text.begin(), e.text.end());
    EXPECT_EQ(static_cast<uint32_t>(e.ints[2]), colour) << std::string(e.text.begin(), e.text.end());
    EXPECT_EQ(e.blendMode, blendMode) << std::string(e.text.begin(), e.text.end());
    EXPECT_EQ(e.blendParam, blendParam) << std::string(e.text.begin(), e.text.end());
}

// Corners, blend and colour multiplier of a logged stretched image.
inline void ExpectStretched(const plat::DrawLogEntry& e, int x1, int y1, int x2, int y2, int blendMode, int blendParam,
                            int r, int g, int b) {
    ASSERT_GE(e.ints.size(), 4u);
    EXPECT_EQ(e.ints[0], x1);
    EXPECT_EQ(e.ints[1], y1);
    EXPECT_EQ(e.ints[2], x2);
    EXPECT_EQ(e.ints[3], y2);
    EXPECT_EQ(e.blendMode, blendMode);
    EXPECT_EQ(e.blendParam, blendParam);
    EXPECT_EQ(e.r, r);
    EXPECT_EQ(e.g, g);
    EXPECT_EQ(e.b, b);
}

} // namespace itemtest
