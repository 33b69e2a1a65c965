// Fixture of the item-page and skill-tree panel tests: the eleven objects on empty content, a small stand-in image for
// every image the panels draw (draws of missing images are not logged), texts that read back as their line or id,
// and helpers to pick draws out of the log.
#pragma once

#include "app/World.h"
#include "items/CItemData.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CSkillData.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/party/PartyTestWorld.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace panelsd {

inline std::u16string U(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

inline std::string Narrow(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}

class PanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        plat::SetNoRaster(false);
        partytest::ClearItemTables();
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        sys = world.system.get();
        items = world.itemData.get();
        party = world.party.get();
        menu = world.menu.get();

        for (int& image : sys->systemImages)
            image = MakeImage(16, 16);
        for (int& image : sys->versatileImages)
            image = MakeImage(16, 16);
        for (int& icon : items->icons)
            icon = MakeImage(48, 48);
        for (int k = 0; k < 28; ++k) {
            party->elemIcons[k] = MakeImage(48, 48);
            party->elemIconsG[k] = MakeImage(48, 48);
        }
        for (int& base : party->skillTreeBase)
            base = MakeImage(32, 32);

        for (int line = 1; line <= 300; ++line)
            party->text.Set(line, U("P" + std::to_string(line)));
        for (int id = 1; id < ITEM_ID_COUNT; ++id)
            items->text.Set(id, U("Item" + std::to_string(id)));

        // Widths of zero would hide every placement fault.
        ASSERT_GT(plat::GetStringWidth(u"0", sys->fonts[FONT_EDGE_20]), 0);
        ResetDrawState();
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
    }

    void TearDown() override {
        drawLog_.Finish();
        partytest::ClearItemTables();
    }

    static void ResetDrawState() {
        plat::SetDrawTarget(plat::kBackScreen);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
    }

    int MakeImage(int width, int height) { return drawLog_.MakeImage(width, height); }

    int Font(int slot) const { return sys->fonts[slot]; }
    int Width(const std::u16string& text, int slot) const { return plat::GetStringWidth(text, Font(slot)); }
    int Image(int index) const { return sys->systemImages[index]; }

    static void Hold(int id, int count) {
        itemCount[id] = count;
        itemSeen[id] = 1;
    }

    // Logged draws of one operation on the back screen (the glow text's own work surfaces left out), optionally of
    // one image or font handle only.
    static std::vector<plat::DrawLogEntry> Ops(const std::string& op, int image = 0) {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : plat::GetDrawLog())
            if (e.op == op && e.target == plat::kBackScreen && (image == 0 || e.image == image)) out.push_back(e);
        return out;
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
        missing.reals.assign(2, -1.0);
        return missing;
    }

    testsupport::ScopedWorkDir dir{"panels-d"};
    app::World world;
    CGameSystem* sys = nullptr;
    CItemData* items = nullptr;
    CParty* party = nullptr;
    CMenu* menu = nullptr;

private:
    testsupport::DrawLogSession drawLog_;
};

inline void ExpectBlend(const plat::DrawLogEntry& e, int mode, int param) {
    EXPECT_EQ(e.blendMode, mode) << e.op;
    EXPECT_EQ(e.blendParam, param) << e.op;
}

inline void ExpectBright(const plat::DrawLogEntry& e, int r, int g, int b) {
    EXPECT_EQ(e.r, r) << e.op;
    EXPECT_EQ(e.g, g) << e.op;
    EXPECT_EQ(e.b, b) << e.op;
}

inline void ExpectAt(const plat::DrawLogEntry& e, int x, int y) {
    ASSERT_GE(e.ints.size(), 2u);
    EXPECT_EQ(e.ints[0], x) << e.op << " " << Narrow(e.text);
    EXPECT_EQ(e.ints[1], y) << e.op << " " << Narrow(e.text);
}

inline void ExpectRect(const plat::DrawLogEntry& e, int x1, int y1, int x2, int y2) {
    ASSERT_GE(e.ints.size(), 4u);
    EXPECT_EQ(e.ints[0], x1) << e.op;
    EXPECT_EQ(e.ints[1], y1) << e.op;
    EXPECT_EQ(e.ints[2], x2) << e.op;
    EXPECT_EQ(e.ints[3], y2) << e.op;
}

} // namespace panelsd
