// Base fixture of the battle screen tests: the game objects on the headless platform without rasterising, stand-in
// images released afterwards, and the draw log read back by operation.
#pragma once

#include "app/World.h"
#include "battle/CBattle.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace screentest {

// Test texts are ASCII: widened and narrowed byte by byte.
inline std::u16string U(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}
inline std::string Narrow(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}
// What a battle text line reads when each line holds its own number.
inline std::u16string B(int line) {
    return U("B" + std::to_string(line));
}

inline void ExpectAt(const plat::DrawLogEntry& e, int x, int y) {
    ASSERT_GE(e.ints.size(), 2u);
    EXPECT_EQ(e.ints[0], x) << Narrow(e.text);
    EXPECT_EQ(e.ints[1], y) << Narrow(e.text);
}
inline void ExpectBlend(const plat::DrawLogEntry& e, int mode, int param) {
    EXPECT_EQ(e.blendMode, mode) << e.op << " " << Narrow(e.text);
    EXPECT_EQ(e.blendParam, param) << e.op << " " << Narrow(e.text);
}
inline void ExpectBright(const plat::DrawLogEntry& e, int r, int g, int b) {
    EXPECT_EQ(e.r, r) << e.op << " " << Narrow(e.text);
    EXPECT_EQ(e.g, g) << e.op << " " << Narrow(e.text);
    EXPECT_EQ(e.b, b) << e.op << " " << Narrow(e.text);
}

} // namespace screentest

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
        battle->currentSpell.reset();
        for (auto& unit : battle->units)
            unit.reset();
        drawLog_.Finish();
    }

    static void StartLog() { testsupport::DrawLogSession::Start(); }

    // A stand-in for a content image.
    int MakeImage(int width, int height) { return drawLog_.MakeImage(width, height); }

    // A bare unit of the battle in a slot.
    CUnit* Put(int slot, int unitId) {
        battle->units[slot] = std::make_unique<CUnit>();
        CUnit* unit = battle->units[slot].get();
        unit->battle = battle;
        unit->slot = slot;
        unit->unitId = unitId;
        return unit;
    }
    static void SetResistances(CUnit& unit, int value) {
        for (int s = STAT_ELEMENT_RESIST_FIRST; s <= STAT_NEUTRAL_RESIST; ++s)
            unit.stats[s] = value;
    }
    // The plural and singular of a fixed word of the buff table.
    void SetWord(int line, const char16_t* plural, const char16_t* singular) {
        battle->texts.Set(BATTLE_TEXT_BUFF_NAME + line, plural);
        battle->texts.Set(BATTLE_TEXT_BUFF_DESC + line, singular);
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
    // Strings drawn, plain or scaled, in order.
    static std::vector<plat::DrawLogEntry> Texts() {
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : plat::GetDrawLog())
            if (e.op == "DrawString" || e.op == "DrawStringScaled") out.push_back(e);
        return out;
    }
    static std::vector<std::u16string> TextList() {
        std::vector<std::u16string> out;
        for (const auto& e : Texts())
            out.push_back(e.text);
        return out;
    }
    // The first string drawn with this text, null when there is none (valid until the log changes).
    static const plat::DrawLogEntry* Lookup(const std::u16string& text) {
        for (const auto& e : plat::GetDrawLog())
            if ((e.op == "DrawString" || e.op == "DrawStringScaled") && e.text == text) return &e;
        return nullptr;
    }
    static bool Drawn(const std::u16string& text) { return Lookup(text) != nullptr; }
    // The same as a copy; a missing text fails the test and reads as a call at INT_MIN.
    static plat::DrawLogEntry Find(const std::u16string& text) {
        if (const plat::DrawLogEntry* e = Lookup(text)) return *e;
        ADD_FAILURE() << "text not drawn: " << screentest::Narrow(text);
        plat::DrawLogEntry missing;
        missing.ints.assign(4, INT_MIN);
        missing.reals.assign(2, 0.0);
        return missing;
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
    testsupport::DrawLogSession drawLog_;
};
