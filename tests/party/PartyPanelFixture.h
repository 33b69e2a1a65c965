// Fixture of the party bar, formation, money and roster panel tests: the eleven objects on empty content, stand-in
// images for every image these panels draw (draws of missing images are not logged), texts that read back as their
// own line numbers, a fixed play clock, and helpers to pick draws out of the log.
#pragma once

#include "app/World.h"
#include "battle/CBattle.h"
#include "items/CItemData.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/party/PartyTestWorld.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"
#include "town/CTown.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace partypanel {

// Widens each char to one UTF-16 unit, so the result is right for plain ASCII input only.
inline std::u16string U(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}
// Cuts each UTF-16 unit down to one char. Units beyond ASCII come out garbled, which is tolerable
// in the failure messages built here but not in a comparison.
inline std::string Narrow(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}

// Pi / 180 cut to eight decimals: 90 * kDegree gives 1.5707961, just under half pi, so compare
// angles with a tolerance.
constexpr double kDegree = 0.01745329;

class PartyPanelTest : public ::testing::Test {
protected:
    // Three different values, so a comparison notices swapped colour channels.
    static constexpr int kR = 90, kG = 150, kB = 210;

    void SetUp() override {
        testsupport::EnsurePlatform();
        plat::SetNoRaster(false);
        // The item tables are not reached through `world`, so a new world alone would not empty
        // them.
        partytest::ClearItemTables();
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        // Borrowed pointers: `world` keeps ownership, and they are set before the loops below
        // write through them.
        sys = world.system.get();
        party = world.party.get();
        battle = world.battle.get();
        town = world.town.get();
        items = world.itemData.get();

        // Only the slots listed here get a 16x16 image. A panel that draws from another slot needs
        // that slot added, or its draw will not show in the log.
        for (int index :
             {IMG_RECT_ORNAMENT1, IMG_RECT_ORNAMENT2, IMG_RECT_ORNAMENT4, IMG_BOX_WHITE, IMG_BAR_H18,
              IMG_GRADATION_LEFT, IMG_GRADATION_RIGHT, IMG_GRADATION_W_UP, IMG_GRADATION_W_DOWN, IMG_GRADATION_W_LEFT,
              IMG_GRADATION_W_RIGHT, IMG_BAND_SHADOW_GRADATION, IMG_CHOICE_BASE1_1, IMG_CHOICE_BASE1_2,
              IMG_CHOICE_BASE1_3, IMG_CHOICE_BASE_SHADOW1_1, IMG_CHOICE_BASE_SHADOW1_2, IMG_CHOICE_BASE_SHADOW1_3})
            sys->systemImages[index] = MakeImage(16, 16);
        sys->systemImages[IMG_TRIANGLE] = MakeImage(20, 20);
        sys->systemImages[IMG_TRIANGLE_GAUSS] = MakeImage(40, 40);
        party->charaSDataBase = MakeImage(450, 120);
        party->charaSDataBarBase = MakeImage(420, 60);
        party->charaSDataLine = MakeImage(400, 4);
        party->charaSDataNameBand = MakeImage(400, 48);
        party->halfToneUp = MakeImage(32, 16);
        party->halfToneDown = MakeImage(32, 16);
        for (int& icon : party->elemIcons)
            icon = MakeImage(48, 48);
        for (int k = 0; k < 7; ++k) {
            battle->statUpIcons[k] = MakeImage(48, 48);
            battle->statDownIcons[k] = MakeImage(48, 48);
        }
        for (int& icon : items->icons)
            icon = MakeImage(48, 48);

        for (int line = 1; line <= 300; ++line) {
            party->text.Set(line, U("P" + std::to_string(line)));
            town->text.Set(line, U("T" + std::to_string(line)));
            world.menu->text.Set(line, U("M" + std::to_string(line)));
            battle->texts.Set(line, U("B" + std::to_string(line)));
        }
        for (int id = 1; id < ITEM_ID_COUNT; ++id)
            items->text.Set(id, U("Item" + std::to_string(id)));
        // Stays after the loop, so that the loop's "Item" text for this id cannot replace it.
        items->text.Set(2411, u"G");
        sys->playSeconds = 1;
        sys->frameInSecond = 0;

        // Widths of zero would hide every placement fault.
        ASSERT_GT(Width(u"0", FONT_EDGE_20), 0);
        // A failed ASSERT here leaves SetUp and skips the test body, but TearDown still runs;
        // `battle`, which TearDown needs, is already set by then.
        ASSERT_GT(Width(u"0", FONT_EDGE_26), 0);

        testsupport::DrawLogSession::Start();
    }

    void TearDown() override {
        // Units that a test put into the battle go first, while the log session and the rest of
        // the world still exist.
        for (auto& unit : battle->units)
            unit.reset();
        drawLog_.Finish();
    }

    int MakeImage(int width, int height) { return drawLog_.MakeImage(width, height); }

    // A joined character with portraits, level and resources.
    CCharacter& Member(int id, int level = 12, int64_t hp = 100, int64_t maxHp = 200) {
        // The id must name an existing character, as the result is dereferenced unchecked. Only
        // the joined flag is set; no place in a formation is given.
        CCharacter& c = *party->Character(id);
        party->joined[id] = 1;
        c.level = level;
        c.hp = hp;
        // By default HP is 100 of 200 and MP 30 of 60, both half, while TP is 40 of 100, so a
        // gauge is neither empty nor full.
        c.stats[STAT_MAX_HP] = maxHp;
        c.mp = 30;
        c.stats[STAT_MAX_MP] = 60;
        c.tp = 40;
        c.stats[STAT_MAX_TP] = 100;
        // Portraits already present are kept, so a second call for the same id resets level and
        // resources without making more images. The one differing width, 150, sets the small
        // standing portrait apart.
        for (int k = 0; k < 6; ++k)
            if (c.portraits[k] <= 0) c.portraits[k] = MakeImage(k == PORTRAIT_STAND_S ? 150 : 100, 200);
        names_[id] = U("N" + std::to_string(id));
        // The character holds a pointer, not a copy. The array never moves its elements, so the
        // pointer stays good for the whole test.
        c.name = &names_[id];
        return c;
    }

    int Font(int slot) const { return sys->fonts[slot]; }
    int Width(std::u16string_view text, int slot) const { return plat::GetStringWidth(text, Font(slot)); }
    int Image(int index) const { return sys->systemImages[index]; }

    // Logged draws of one operation, optionally only of one image or font.
    static std::vector<plat::DrawLogEntry> Ops(const std::string& op, int image = INT_MIN) {
        std::vector<plat::DrawLogEntry> out;
        // INT_MIN means no filter, which leaves 0 and -1 usable as handles to search for. Draws to
        // every target count, not just those to the back screen.
        for (const auto& e : plat::GetDrawLog())
            if (e.op == op && (image == INT_MIN || e.image == image)) out.push_back(e);
        return out;
    }
    // Horizontal and vertical texts, in order.
    static std::vector<plat::DrawLogEntry> Texts() {
        std::vector<plat::DrawLogEntry> out;
        // One pass over both operations keeps their relative order, which joining two filtered
        // lists would lose.
        for (const auto& e : plat::GetDrawLog())
            if (e.op == "DrawString" || e.op == "DrawStringVertical") out.push_back(e);
        return out;
    }
    static std::vector<plat::DrawLogEntry> TextsEqual(const std::u16string& text) {
        std::vector<plat::DrawLogEntry> out;
        // A text drawn twice, for instance at two places, gives two entries in draw order.
        for (const auto& e : Texts())
            if (e.text == text) out.push_back(e);
        return out;
    }
    // The first logged text equal to `text`; fails the test when there is none.
    static plat::DrawLogEntry FindText(const std::u16string& text) {
        const auto found = TextsEqual(text);
        if (!found.empty()) return found.front();
        // ADD_FAILURE does not stop the test, so the caller still needs an entry it can read.
        ADD_FAILURE() << "text not drawn: " << Narrow(text);
        return Missing();
    }
    // Records no failure, so it also suits checks that a text is absent.
    static bool Drawn(const std::u16string& text) { return !TextsEqual(text).empty(); }
    static plat::DrawLogEntry At(const std::vector<plat::DrawLogEntry>& draws, size_t k) {
        if (k < draws.size()) return draws[k];
        ADD_FAILURE() << "draw " << k << " missing, " << draws.size() << " drawn";
        return Missing();
    }
    static plat::DrawLogEntry Missing() {
        plat::DrawLogEntry missing;
        // Nine integers let a caller read indexes 0 to 8 without leaving the vector, and INT32_MIN
        // matches no plausible coordinate.
        missing.ints.assign(9, INT32_MIN);
        missing.reals.assign(2, 0.0);
        return missing;
    }

    // Declared before `world`, so the directory is there before the world is built and is released
    // after it.
    testsupport::ScopedWorkDir dir{"party-panels"};
    app::World world;
    CGameSystem* sys = nullptr;
    CParty* party = nullptr;
    CBattle* battle = nullptr;
    CTown* town = nullptr;
    CItemData* items = nullptr;

private:
    testsupport::DrawLogSession drawLog_;
    std::u16string names_[CHARACTER_COUNT];
};

inline void ExpectBlend(const plat::DrawLogEntry& e, int mode, int param, int r, int g, int b) {
    EXPECT_EQ(e.blendMode, mode) << e.op << " " << Narrow(e.text);
    EXPECT_EQ(e.blendParam, param) << e.op << " " << Narrow(e.text);
    EXPECT_EQ(e.r, r) << e.op << " " << Narrow(e.text);
    EXPECT_EQ(e.g, g) << e.op << " " << Narrow(e.text);
    EXPECT_EQ(e.b, b) << e.op << " " << Narrow(e.text);
}

// The first n integer arguments of a draw.
inline std::vector<int> Head(const plat::DrawLogEntry& e, size_t n) {
    // The count is capped at what the entry holds: asking for 4 of 2 integers returns 2, so a
    // comparison with four values fails instead of reading past the end.
    return std::vector<int>(e.ints.begin(), e.ints.begin() + static_cast<std::ptrdiff_t>(std::min(n, e.ints.size())));
}

} // namespace partypanel
