// A full set of linked game objects with the 100 character records, built in a fresh game folder, for the tests
// of the party's operations.
#pragma once

#include "app/World.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace partytest {

// The item tables are globals: every world starts from empty ones.
inline void ClearItemTables() {
    std::fill(std::begin(itemCount), std::end(itemCount), 0);
    std::fill(std::begin(itemSeen), std::end(itemSeen), 0);
    std::fill(std::begin(subEquipLevel), std::end(subEquipLevel), 0);
}

// Writes a UTF-16LE text file (creating its folders), with or without a byte-order mark.
inline void WriteUtf16(const std::string& path, std::u16string_view text, bool bom = true) {
    std::string bytes;
    bytes.reserve(2 + 2 * text.size());
    if (bom) bytes += "\xFF\xFE";
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    testsupport::WriteBytes(path, bytes);
}

class PartyWorld {
public:
    // The folder is empty unless `prepare` writes content into it before the objects are built.
    template <typename Prepare = void (*)()>
    explicit PartyWorld(
        const std::string& name, int language = LANG_JAPANESE, Prepare prepare = [] {})
        : dir_(name) {
        testsupport::EnsurePlatform();
        ClearItemTables();
        prepare();
        world_.BuildSystem();
        world_.system->language = language;
        world_.BuildObjects();
        world_.party->CreateCharacters();
    }

    CParty& Party() { return *world_.party; }
    CCharacter& Record(int id) { return *world_.party->Character(id); }
    app::World& World() { return world_; }

private:
    testsupport::ScopedWorkDir dir_;
    app::World world_;
};

} // namespace partytest
