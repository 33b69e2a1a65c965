// The linked game objects in a fresh game folder for the save-slot tests, with skill trees in which every cell is a
// node without prerequisites (so learned flags survive the recomputation that ends every load), a state filler
// that gives every stored field a distinct valid value, and a fingerprint of the whole stored state.
#pragma once

#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "save/SlotFiles.h"
#include "system/CGameSystem.h"
#include "system/io/Binary.h"
#include "system/io/Path.h"
#include "tests/support/TestSupport.h"
#include "town/CTown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace savetest {

// An ASCII text as a UTF-16LE file with a byte-order mark and CR LF line ends.
inline std::string Utf16Lines(const std::vector<std::string>& lines) {
    // The two marker bytes FF FE come first and are not doubled like the text; they also fix the
    // byte order as low byte first.
    std::string bytes = "\xFF\xFE";
    for (const std::string& line : lines)
        for (char ch : line + "\r\n") {
            // The character is the low byte and the zero after it the high byte, so 'A' becomes 41
            // 00. This holds for ASCII only.
            bytes += ch;
            bytes += '\0';
        }
    return bytes;
}

inline void WriteOpenTrees() {
    std::vector<std::string> m, t;
    for (int r = 1; r <= 20; ++r) {
        std::string mRow, tRow;
        for (int c = 0; c < TREE_COLUMNS; ++c) {
            // Row 1 starts at 5012 and row 2 at 5024, so ids stay unique as long as a row has at
            // most 12 columns.
            const std::string id = std::to_string(5000 + r * 12 + c);
            mRow += (c ? "," : "") + id + "/0";
            tRow += (c ? "," : "") + id;
        }
        m.push_back(mRow);
        t.push_back(tRow);
    }
    // Each playable character gets an M file of its own with the same contents, while a single T
    // file serves them all.
    for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id)
        testsupport::WriteBytes(io::PathOf("Content/data1/SkillTree/%02d_M.csv", {id}), Utf16Lines(m));
    testsupport::WriteBytes("Content/data1/SkillTree/00_T.csv", Utf16Lines(t));
}

// Level at which every tree row is open.
constexpr int kOpenLevel = 128;

class SaveWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        // These arrays live outside the world object, so a new fixture does not reset them;
        // without the clearing, values from an earlier test would carry over.
        std::fill(std::begin(itemCount), std::end(itemCount), 0);
        std::fill(std::begin(itemSeen), std::end(itemSeen), 0);
        std::fill(std::begin(subEquipLevel), std::end(subEquipLevel), 0);
        // The tree files must be on disk before the world that uses them is built.
        WriteOpenTrees();
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        // Borrowed pointers: the world keeps ownership, and they can be taken only once the build
        // calls have made the objects.
        sys = world.system.get();
        party = world.party.get();
    }

    // The lookup result is dereferenced unchecked, so the id must belong to a character made in
    // SetUp.
    CCharacter& Record(int id) { return *party->Character(id); }

    // Every stored field a distinct value that a game can write, so that the loader keeps it.
    void FillState(int seed) {
        // Seeds are expected to be non-negative: a negative one would make some remainders below
        // negative and so leave the valid ranges.
        CParty& p = *party;
        for (int i = 0; i < CHARACTER_COUNT; ++i)
            p.joined[i] = i >= 1 && i <= PLAYABLE_CHARACTER_COUNT && (i + seed) % 3 == 0 ? 1 : 0;
        for (int k = 0; k < 12; ++k)
            p.formation[k] = 1 + (k * 5 + seed) % PLAYABLE_CHARACTER_COUNT;
        // Too large for 32 bits, so a field cut to an int on the way through a file would show.
        sys->playSeconds = 123456789012LL + seed;
        p.totalExp = 99999999999999999LL - seed;
        p.totalMoney = 5000000000LL + seed;
        // The same for every seed, so this field cannot tell two fills apart. Being odd and above
        // 2^53, it would not survive a trip through a double.
        p.money = 99999999999999999LL;
        // The eleven counters get consecutive numbers, 1001 to 1011 for seed 1, and seeds 1000
        // apart in value never share one.
        int n = seed * 1000;
        for (int* v : {&p.battlesWon, &p.steps, &p.gameOvers, &p.subEquipCrafted, &p.spareCount1, &p.chestsOpened,
                       &p.sealedChests, &p.moneyOverflow, &p.spareCount2, &p.escapes, &p.purchases})
            *v = ++n;
        p.salesTotal = 7777777777LL + seed;
        // Takes a bare pointer, so each count passed must fit its array. With step 11, mod 3 and
        // seed 0 the values run 0, 2, 1, 0; the default mod leaves these small values unwrapped.
        auto fill = [&](int* values, size_t count, int step, int mod = INT_MAX) {
            for (size_t i = 0; i < count; ++i)
                values[i] = (static_cast<int>(i) * step + seed) % mod;
        };
        fill(p.tallyTable, 400, 3);
        fill(&p.collectionClaimed[0][0], 120, 5, 2);
        fill(p.milestoneClaimed, 40, 7, 2);
        fill(p.questStates, 400, 11, 3);
        fill(p.spareTable2, 202, 13);
        fill(p.spareTable1, 40, 17);
        fill(p.killCounts, 10000, 19);
        for (int i = 1; i < 201; ++i)
            p.achievements[i] = (i + seed) % 3;
        // The hundreds identify the entry and the last digit varies with the seed: for seed 1 the
        // first two are 101 and 202.
        for (int i = 0; i < 100; ++i)
            p.chests[i] = (i + 1) * 100 + (i + seed) % 10;
        for (int s = 0; s < 5; ++s)
            for (int k = 0; k < 12; ++k)
                p.formationPresets[s][k] = (s * 12 + k + seed) % (PLAYABLE_CHARACTER_COUNT + 1);
        for (int s = 0; s < 5; ++s)
            for (int c = 0; c < CHARACTER_COUNT; ++c) {
                int* e = p.equipmentPresets[s][c];
                e[0] = (s + c + seed) % 6;
                for (int k = 1; k <= 3; ++k)
                    e[k] = (s * 7 + c + k + seed) % 141;
                // These three ignore the seed but encode their place: preset 2, character 3, slot
                // 4 holds 2034.
                for (int k = 4; k < 7; ++k)
                    e[k] = s * 1000 + c * 10 + k;
            }
        for (int i = 0; i < 3; ++i)
            workshopOrders[i] = {.itemId = 300 * i + seed, .workLeft = 50 + i, .spare = 9 + i};
        for (int i = 0; i < DEALER_OFFER_COUNT; ++i)
            dealerOffers[i] = {.itemId = 60 * i + seed, .pricePercent = 5 + i};
        for (int i = 0; i < 20; ++i) {
            // The step of 4 exceeds the largest seed shift of 2, so the numbers never collide. For
            // i = 2 and seed 1 this is (701 + 8 + 1) * 10 + 2 = 7102.
            p.provisions[i] = (701 + i * 4 + seed % 3) * 10 + i % 10;
            p.provisionAuto[i] = (i + seed) % 2;
        }
        for (int i = 0; i < 10; ++i)
            p.extraSpells[i] = 1301 + i * 9 + seed % 5;
        for (int id = 0; id < ITEM_ID_COUNT; ++id) {
            // Wraps to what one byte can hold, so id 40 with seed 0 gives 280 % 256 = 24, whereas
            // the counts below grow without wrapping.
            itemSeen[id] = (id * 7 + seed) % 256;
            itemCount[id] = id * 11 + seed;
        }
        for (int id = 0; id < 141; ++id)
            subEquipLevel[id] = (id + seed) % 11;
        // 17 shares no factor with 100003, so the flags stay distinct for up to 100003 of them.
        for (int i = 0; i < CEventManager::FLAG_COUNT; ++i)
            world.eventManager->flags[i] = (i * 17 + seed) % 100003;
        for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id)
            FillCharacter(Record(id), id * 31 + seed);
    }

    static void FillCharacter(CCharacter& c, int seed) {
        // Never below kOpenLevel, so no learned flag set further down sits in a row the level
        // keeps closed.
        c.level = kOpenLevel + seed % 500;
        c.rewardedLevel = c.level - 1;
        c.exp = 123456789LL * seed;
        // One counter runs on through the arrays below without a reset, so inserting or reordering
        // a loop changes the values of those after it.
        int n = seed;
        for (int& v : c.boosts)
            v = ++n % 90;
        // Steps of 5, 90 in all at most.
        for (int& v : c.growthAlloc)
            v = ++n % 4 * 5;
        for (int& v : c.spareA)
            v = ++n;
        for (int& v : c.statItemUses)
            v = ++n % 11;
        c.skillItemUses = seed % 7;
        for (int r = 0; r < TREE_ROWS; ++r)
            for (int col = 0; col < TREE_COLUMNS; ++col) {
                // A checkerboard that inverts when the seed changes parity, so neighbouring
                // characters, whose seeds differ by 31, get opposite patterns.
                c.treeMLearned[r][col] = (r + col + seed) % 2;
                c.treeTLearned[r][col] = (r * col + seed) % 3 == 0 ? 1 : 0;
            }
        c.treeMPoints = 40 + seed % 50;
        c.treeTPoints = 20 + seed % 30;
        c.bond = 300 + seed;
        c.weaponGrade = seed % 6;
        // Offsets 0, 40 and 80 stay under 141, so the three always differ: seed 100 gives 100, 140
        // and 39.
        for (int k = 0; k < 3; ++k)
            c.subEquip[k] = (seed + k * 40) % 141;
        for (int& v : c.spareB)
            v = ++n;
        for (int k = 0; k < 10; ++k)
            c.spSlots[k] = (k + 1 + seed % 150) * 1000 + seed % 1000;
    }

    // The stored state as the files hold it, and the values loading resets or sets besides.
    std::string Fingerprint() {
        // Uses the save code's own encoders in a fixed order, so two fingerprints can be compared
        // byte for byte. A field those encoders skip goes unnoticed unless it is added by hand
        // below.
        io::BinaryWriter out;
        for (int file = 0; file < save_files::kTableFiles; ++file)
            save_files::EncodeTable(*sys, file, out);
        for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id)
            save_files::EncodeCharacter(Record(id), out);
        for (int64_t v : {int64_t{sys->currentSlot}, int64_t{sys->currentSlotOwned}, int64_t{world.town->winStreak},
                          int64_t{world.battle->battleStreak}, int64_t{sys->skillTreeExtended},
                          int64_t{sys->skillTreeRowLock}, int64_t{world.dungeon->staleFloor}})
            out.WriteBE(v, 8);
        for (int v : world.dungeon->provisionEffects)
            out.WriteBE(v, 4);
        // Built from a range rather than a C string, because the encoded bytes can contain zeros.
        return std::string(out.Bytes().begin(), out.Bytes().end());
    }

    // Every file of a folder by name (none for a missing folder).
    static std::map<std::string, std::string> FolderFiles(const std::string& folder) {
        std::map<std::string, std::string> files;
        // Iterating a missing folder would throw, hence the early return. The map also sorts the
        // names, as directory order is unspecified.
        if (!std::filesystem::is_directory(folder)) return files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files[entry.path().filename().string()] = testsupport::ReadBytes(entry.path().string());
        return files;
    }

    // Every file of a slot folder by name.
    static std::map<std::string, std::string> SlotFiles(int slot) {
        return FolderFiles(io::PathOf("SaveData/Save%02d", {slot}));
    }

    // The 50 working automaps, concatenated in save order ("" for a missing one).
    static std::string WorkingAutomaps() {
        std::string all;
        for (int d = 1; d <= 10; ++d)
            for (int f = 1; f <= 5; ++f)
                all += testsupport::ReadBytes(save_files::WorkingAutomapPath(d, f)) + "|";
        return all;
    }

    // Distinct bytes in every working automap.
    static void WriteWorkingAutomaps(int seed) {
        for (int d = 1; d <= 10; ++d)
            for (int f = 1; f <= 5; ++f) {
                std::string bytes(save_files::kAutomapBytes, '\0');
                for (size_t i = 0; i < bytes.size(); i += 97)
                    bytes[i] = static_cast<char>((d * 5 + f + seed + i) % 251);
                testsupport::WriteBytes(save_files::WorkingAutomapPath(d, f), bytes);
            }
    }

    // Declared before the world so that it is constructed first and destroyed last: the folder
    // outlives the objects working in it.
    testsupport::ScopedWorkDir dir{"save_slots"};
    app::World world;
    CGameSystem* sys = nullptr;
    CParty* party = nullptr;
};

} // namespace savetest
