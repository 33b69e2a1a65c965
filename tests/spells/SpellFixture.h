// Spell tables as text, and a battle among the full set of game objects whose spell table has every row.
#pragma once

#include "app/World.h"
#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/CSpellData.h"
#include "system/CGameSystem.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace spelltest {

inline std::u16string U16(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// The header line with its sixteen titles, tab-terminated, after a byte-order mark.
inline std::u16string Header() {
    return u"\uFEFF名前\t消費MP\t範囲\t属性\t威力(16桁)\t防御(7桁)\tダメ倍率\t命中補正\t行動値\tスペルCT\t"
           u"スペル発動T倍数\tスペル発動T以上\tﾀｰﾝｺｽﾄ\tTPｺｽﾄ\tDRatemin\tDRateMax\t特殊効果説明文\t\r\n";
}

// The numbers of row id as the tests expect them back: mp = id % 50, range = id % 7, attribute = id % 100,
// damage ratio 100 + id % 10, hit bonus id % 5, action value 4000 + id, spell CT id % 3, turn multiple 0,
// turn minimum id % 4, turn cost 1, TP cost id % 6.
inline std::u16string Row(int id, const std::string& power = "1,100,050,000,000,000",
                          const std::string& defense = "1,050,100") {
    const int n[] = {id % 50, id % 7, id % 100};
    const int m[] = {100 + id % 10, id % 5, 4000 + id, id % 3, 0, id % 4, 1, id % 6, 95, 105};
    std::string line = "Spell " + std::to_string(id);
    for (int v : n)
        line += "\t" + std::to_string(v);
    line += "\t" + power + "\t" + defense;
    for (int v : m)
        line += "\t" + std::to_string(v);
    line += "\tAbout spell " + std::to_string(id) + "\t\r\n";
    return U16(line);
}

// Built once: every battle test writes it.
inline const std::u16string& FullTable() {
    static const std::u16string text = [] {
        std::u16string t = Header();
        for (int id = SPELL_ROW_FIRST; id <= SPELL_ROW_LAST; ++id)
            t += Row(id);
        return t;
    }();
    return text;
}

inline std::string Utf16le(const std::u16string& text) {
    std::string bytes(text.size() * 2, '\0');
    char* out = bytes.data();
    for (const char16_t c : text) {
        *out++ = static_cast<char>(c & 0xFF);
        *out++ = static_cast<char>(c >> 8);
    }
    return bytes;
}
// The full table as its file holds it, encoded once for every test that writes it.
inline const std::string& FullTableBytes() {
    static const std::string bytes = Utf16le(FullTable());
    return bytes;
}

// Game objects in a fresh folder holding a complete Spell.tsv; images made by a test are released afterwards.
class SpellWorldTest : public ::testing::Test {
protected:
    SpellWorldTest() : dir_("spells") {}

    void SetUp() override {
        testsupport::EnsurePlatform();
        testsupport::WriteBytes("Content/txt1/JP/Spell.tsv", FullTableBytes());
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        battle = world.battle.get();
        system = world.system.get();
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
    }
    void TearDown() override {
        plat::EnableDrawLog(false);
        plat::ClearDrawLog();
        battle->currentSpell.reset();
        for (int image : images_)
            plat::DeleteImage(image);
    }

    CSpell& Make(int spellId, int param = 1) {
        battle->CreateSpell(spellId, param, battle);
        return *battle->currentSpell;
    }
    // A plain unit in a slot, with a battle image of the given size (0: none).
    CUnit* Put(int slot, int unitId, int imageHeight = 0, int unitClass = UNIT_CLASS_NORMAL) {
        battle->units[slot] = std::make_unique<CUnit>();
        CUnit* unit = battle->units[slot].get();
        unit->battle = battle;
        unit->slot = slot;
        unit->unitId = unitId;
        unit->unitClass = unitClass;
        if (imageHeight > 0) unit->sprite = MakeImage(16, imageHeight);
        return unit;
    }
    int MakeImage(int width = 8, int height = 8) {
        const int image = plat::MakeScreen(width, height, true);
        EXPECT_GT(image, 0);
        images_.push_back(image);
        return image;
    }

    testsupport::ScopedWorkDir dir_;
    app::World world;
    CBattle* battle = nullptr;
    CGameSystem* system = nullptr;

private:
    std::vector<int> images_;
};

} // namespace spelltest
