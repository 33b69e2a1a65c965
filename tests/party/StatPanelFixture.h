// Fixture of the stat, comparison, overview and equipment panel tests: the eleven objects on empty content, small
// stand-in images for every image the panels draw (draws of missing images are not logged), texts that read back as
// their own line numbers, and helpers to pick draws out of the log.
#pragma once

#include "app/World.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/party/PartyTestWorld.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace statpaneltest {

inline std::u16string U(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}
inline std::string Narrow(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}

class StatPanelTest : public ::testing::Test {
protected:
    // Theme colour of most cases; its two-thirds and halves are exact enough to tell apart.
    static constexpr int kR = 90, kG = 150, kB = 210;

    void SetUp() override {
        testsupport::EnsurePlatform();
        plat::SetNoRaster(false);
        partytest::ClearItemTables();
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        sys = world.system.get();
        party = world.party.get();
        items = world.itemData.get();

        for (int index : {IMG_CHOICE_BASE1_1, IMG_CHOICE_BASE1_2, IMG_CHOICE_BASE1_3, IMG_CHOICE_BASE_SHADOW1_1,
                          IMG_CHOICE_BASE_SHADOW1_2, IMG_CHOICE_BASE_SHADOW1_3, IMG_GRADATION_UP, IMG_GRADATION_LEFT,
                          IMG_GRADATION_W_LEFT, IMG_GRADATION_W_RIGHT, IMG_BAND_SHADOW_GRADATION, IMG_BAR_H18})
            sys->systemImages[index] = MakeImage(16, 16);
        sys->systemImages[IMG_TRIANGLE] = MakeImage(20, 20);
        sys->systemImages[IMG_TRIANGLE_GAUSS] = MakeImage(40, 40);
        for (int s = 0; s < 28; ++s) {
            party->elemIcons[s] = MakeImage(48, 48);
            party->elemIconsG[s] = MakeImage(48, 48);
        }
        party->growLine = MakeImage(720, 6);
        for (int& icon : items->icons)
            icon = MakeImage(48, 48);
        for (int s = 0; s < 27; ++s)
            sys->attributeColors[s] = {10 + s, 100 + s, 200 + s, 0};

        for (int line = 1; line <= 200; ++line)
            party->text.Set(line, U("P" + std::to_string(line)));
        for (int id = 1; id < ITEM_ID_COUNT; ++id)
            items->text.Set(id, U("Item" + std::to_string(id)));
        for (int type = 0; type <= 200; ++type)
            items->text.Set(ITEM_TEXT_EFFECT_NAME + type, U("Eff" + std::to_string(type)));
        items->text.Set(ITEM_TEXT_MAIN_EQUIP + 9, u"G");
        sys->frameInSecond = 0;
        sys->playSeconds = 0;

        // Widths of zero would hide every placement fault.
        ASSERT_GT(plat::GetStringWidth(u"0", sys->fonts[FONT_EDGE_20]), 0);
        ASSERT_GT(plat::GetStringWidth(u"0", sys->fonts[FONT_EDGE_26]), 0);

        testsupport::DrawLogSession::Start();
    }

    void TearDown() override { drawLog_.Finish(); }

    int MakeImage(int width, int height) { return drawLog_.MakeImage(width, height); }

    CCharacter& Record(int id) { return *party->Character(id); }
    int Font(int slot) const { return sys->fonts[slot]; }
    int Width(const std::u16string& text, int slot) const { return plat::GetStringWidth(text, Font(slot)); }
    int Image(int index) const { return sys->systemImages[index]; }

    // Logged draws of one operation, with an image or font handle when given.
    static std::vector<plat::DrawLogEntry> Draws(const std::string& op, int handle = INT_MIN) {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : plat::GetDrawLog())
            if (e.op == op && (handle == INT_MIN || e.image == handle)) out.push_back(e);
        return out;
    }
    std::vector<plat::DrawLogEntry> Texts(int slot = -1) const {
        return Draws("DrawString", slot < 0 ? INT_MIN : Font(slot));
    }
    // The first logged text equal to `text`; fails the test when there is none.
    static plat::DrawLogEntry FindText(const std::u16string& text) {
        for (const auto& e : plat::GetDrawLog())
            if (e.op == "DrawString" && e.text == text) return e;
        ADD_FAILURE() << "text not drawn: " << Narrow(text);
        return Missing();
    }
    static bool Drawn(const std::u16string& text) {
        for (const auto& e : plat::GetDrawLog())
            if (e.op == "DrawString" && e.text == text) return true;
        return false;
    }
    // Entry k of a list of draws; fails the test when there are fewer.
    static plat::DrawLogEntry At(const std::vector<plat::DrawLogEntry>& draws, size_t k) {
        if (k < draws.size()) return draws[k];
        ADD_FAILURE() << "draw " << k << " missing, " << draws.size() << " drawn";
        return Missing();
    }
    static plat::DrawLogEntry Missing() {
        plat::DrawLogEntry missing;
        missing.ints.assign(8, INT32_MIN);
        return missing;
    }
    // The left end of the plates (the first of their three images) in drawing order.
    std::vector<plat::DrawLogEntry> Plates() const { return Draws("DrawGraph", Image(IMG_CHOICE_BASE1_1)); }

    // The corners DrawRotatedImageXY gives for a centre, so arrows can be checked exactly. Clears the log: call it
    // before drawing the panel.
    std::vector<int> RotatedCorners(int x, int y, double angle, int image) {
        plat::ClearDrawLog();
        sys->DrawRotatedImageXY(x, y, 1.0, 1.0, angle, image, 0);
        std::vector<int> corners = At(Draws("DrawModiGraph"), 0).ints;
        plat::ClearDrawLog();
        return corners;
    }

    testsupport::ScopedWorkDir dir{"stat-panels"};
    app::World world;
    CGameSystem* sys = nullptr;
    CParty* party = nullptr;
    CItemData* items = nullptr;

private:
    testsupport::DrawLogSession drawLog_;
};

// Position, colour and blend of a logged text.
inline void ExpectText(const plat::DrawLogEntry& e, int x, int y, uint32_t colour, int blendMode, int blendParam) {
    ASSERT_GE(e.ints.size(), 3u);
    EXPECT_EQ(e.ints[0], x) << Narrow(e.text);
    EXPECT_EQ(e.ints[1], y) << Narrow(e.text);
    EXPECT_EQ(static_cast<uint32_t>(e.ints[2]), colour) << Narrow(e.text);
    EXPECT_EQ(e.blendMode, blendMode) << Narrow(e.text);
    if (blendMode != plat::kBlendNone) {
        EXPECT_EQ(e.blendParam, blendParam) << Narrow(e.text);
    }
}

// Blend and colour multiplier of a logged draw.
inline void ExpectBlend(const plat::DrawLogEntry& e, int blendMode, int blendParam, int r, int g, int b) {
    EXPECT_EQ(e.blendMode, blendMode);
    if (blendMode != plat::kBlendNone) {
        EXPECT_EQ(e.blendParam, blendParam);
    }
    EXPECT_EQ(e.r, r);
    EXPECT_EQ(e.g, g);
    EXPECT_EQ(e.b, b);
}

// Position of a logged image or text.
inline void ExpectAt(const plat::DrawLogEntry& e, int x, int y) {
    ASSERT_GE(e.ints.size(), 2u);
    EXPECT_EQ(e.ints[0], x);
    EXPECT_EQ(e.ints[1], y);
}

// The first four integer arguments of a logged draw (position, or rectangle corners).
inline void ExpectRect(const plat::DrawLogEntry& e, int x1, int y1, int x2, int y2) {
    ASSERT_GE(e.ints.size(), 4u);
    EXPECT_EQ(e.ints[0], x1);
    EXPECT_EQ(e.ints[1], y1);
    EXPECT_EQ(e.ints[2], x2);
    EXPECT_EQ(e.ints[3], y2);
}

// The state every panel leaves behind.
inline void ExpectEndState() {
    int mode = -1, param = -1, r = -1, g = -1, b = -1;
    plat::GetDrawBlendMode(&mode, &param);
    plat::GetDrawBright(&r, &g, &b);
    EXPECT_EQ(mode, plat::kBlendNone);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 255);
}

} // namespace statpaneltest
