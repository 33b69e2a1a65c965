// The party file and the five table files of a slot (kill counts, item seen flags, item counts, event flags and
// sub-equipment levels): their layouts, written from and read back into the game state.
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CParty.h"
#include "save/SlotFiles.h"
#include "save/SlotRanges.h"
#include "system/CGameSystem.h"
#include "system/io/Binary.h"
#include "town/CTown.h"

#include <cstdint>
#include <iterator>

namespace party_file {

// Zeros written after the last party field; DecodeParty stops before them.
constexpr size_t kPartyReservedBytes = 8824;
constexpr int kEventFlagReservedInts = 10000;
// Counted in ints, not bytes: 360 of them take 1440 bytes after the levels.
constexpr int kSubEquipLevelReservedInts = 360;
// Ids 0 to 140, so the saved levels take 564 bytes.
constexpr int kSubEquipLevelIds = 141;

// Values that name something in a table; anything else loads as 0 (empty).
using slot_ranges::kFirstExtraSpell;
using slot_ranges::kFirstProvisionSlot;
using slot_ranges::kLastChestCode;
using slot_ranges::kLastExtraSpell;
using slot_ranges::kLastProvisionSlot;
// Positions inside one equipment preset entry: the grade comes first, then three pieces of
// sub-equipment.
constexpr int kPresetGrade = 0;
constexpr int kPresetFirstSubEquip = 1;
constexpr int kPresetLastSubEquip = 3;

// The pointer form serves tables of several dimensions, written flat in row order, and parts of a
// table.
void PutInts(io::BinaryWriter& out, const int* values, size_t count) {
    for (size_t i = 0; i < count; ++i)
        CGameSystem::WriteBigEndian(values[i], 4, out);
}

// The count comes from the array's declared length, so changing that length moves the later fields
// of the file.
template <size_t N> void PutInts(io::BinaryWriter& out, const int (&values)[N]) {
    PutInts(out, values, N);
}

void PutZeroInts(io::BinaryWriter& out, int count) {
    out.WriteZeros(static_cast<size_t>(count) * 4);
}

// A 4-byte field into a 32-bit int: the low 32 bits of the stored value.
int GetInt(io::BinaryReader& in) {
    // Going through uint32_t gives the same int whether or not the reader extends the sign: bytes
    // FF FF FF FF load as -1.
    return static_cast<int>(static_cast<uint32_t>(CGameSystem::ReadBigEndian(4, in)));
}

// Values are taken as stored; tables whose entries name something are checked by the caller.
void GetInts(io::BinaryReader& in, int* values, size_t count) {
    for (size_t i = 0; i < count; ++i)
        values[i] = GetInt(in);
}

template <size_t N> void GetInts(io::BinaryReader& in, int (&values)[N]) {
    GetInts(in, values, N);
}

// A value outside the range becomes 0, not the nearest bound, even where lo is above 0.
int InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi ? v : 0;
}

// A playable character with a record, or 0.
int CharacterId(const CParty& party, int id) {
    // The range test comes first, so the party is asked only for ids it can have. The record meant
    // is the one in memory: CommitSlotImage decodes the tables before the characters.
    return id >= 1 && id <= PLAYABLE_CHARACTER_COUNT && party.Character(id) ? id : 0;
}

int ItemId(int id) {
    return InRange(id, 0, ITEM_ID_COUNT - 1);
}

int ProvisionSlot(int v) {
    return InRange(v, kFirstProvisionSlot, kLastProvisionSlot);
}

// No field carries a tag or a length, so order and width are the whole format: a change here needs
// the same change in DecodeParty. The party must not be null; EncodeTable checks it.
void EncodeParty(const CGameSystem& system, io::BinaryWriter& out) {
    const CParty& p = *system.party;
    auto put4 = [&out](int64_t v) { CGameSystem::WriteBigEndian(v, 4, out); };
    auto put8 = [&out](int64_t v) { CGameSystem::WriteBigEndian(v, 8, out); };
    PutInts(out, p.joined);
    PutInts(out, p.formation);
    // Play time belongs to the system, not the party, but is stored among the party's totals.
    put8(system.playSeconds);
    put8(p.totalExp);
    put8(p.totalMoney);
    put8(p.money);
    put4(p.battlesWon);
    put4(p.steps);
    put4(p.gameOvers);
    put4(p.subEquipCrafted);
    put4(p.spareCount1);
    put8(p.salesTotal);
    put4(p.chestsOpened);
    put4(p.sealedChests);
    PutInts(out, p.tallyTable);
    PutInts(out, &p.collectionClaimed[0][0], std::size(p.collectionClaimed) * std::size(p.collectionClaimed[0]));
    PutInts(out, p.milestoneClaimed);
    PutInts(out, p.questStates);
    put4(p.moneyOverflow);
    // This table is split in the file: its first two ints go here and the rest after spareTable1.
    // DecodeParty joins the parts at index 2.
    PutInts(out, p.spareTable2, 2);
    PutInts(out, p.achievements);
    PutInts(out, p.chests);
    // Dividing the table's size by that of an int counts its cells whatever its dimensions, as
    // long as the cells are ints.
    PutInts(out, &p.formationPresets[0][0], sizeof(p.formationPresets) / sizeof(int));
    PutInts(out, &p.equipmentPresets[0][0][0], sizeof(p.equipmentPresets) / sizeof(int));
    // Orders and dealer offers are held outside the party, yet they share its file.
    for (const WorkshopOrder& o : workshopOrders) {
        put4(o.itemId);
        put4(o.workLeft);
        put4(o.spare);
    }
    for (const DealerOffer& o : dealerOffers) {
        put4(o.itemId);
        put4(o.pricePercent);
    }
    PutInts(out, p.provisions);
    PutInts(out, p.spareTable1);
    PutInts(out, p.spareTable2 + 2, std::size(p.spareTable2) - 2);
    PutInts(out, p.extraSpells);
    put4(p.spareCount2);
    put4(p.escapes);
    // The version sits near the end of the fields, so it is known only once most of them are
    // decoded.
    put4(save_files::PARTY_FILE_VERSION);
    put4(p.purchases);
    PutInts(out, p.provisionAuto);
    out.WriteZeros(kPartyReservedBytes);
}

// Overwrites the live state field by field, with no way back. It doesn't test for short reads,
// because ReadSlotImage has already refused a file shorter than its fields.
int DecodeParty(CGameSystem& system, io::BinaryReader& in) {
    CParty& p = *system.party;
    auto get8 = [&in] { return CGameSystem::ReadBigEndian(8, in); };
    GetInts(in, p.joined);
    // A bad id empties its own place and the others don't move up: 3, -1, 5 loads as 3, 0, 5 if 3
    // and 5 have records.
    for (int& id : p.formation)
        id = CharacterId(p, GetInt(in));
    system.playSeconds = get8();
    p.totalExp = get8();
    p.totalMoney = get8();
    p.money = get8();
    p.battlesWon = GetInt(in);
    p.steps = GetInt(in);
    p.gameOvers = GetInt(in);
    p.subEquipCrafted = GetInt(in);
    p.spareCount1 = GetInt(in);
    p.salesTotal = get8();
    p.chestsOpened = GetInt(in);
    p.sealedChests = GetInt(in);
    GetInts(in, p.tallyTable);
    GetInts(in, &p.collectionClaimed[0][0], std::size(p.collectionClaimed) * std::size(p.collectionClaimed[0]));
    GetInts(in, p.milestoneClaimed);
    GetInts(in, p.questStates);
    p.moneyOverflow = GetInt(in);
    GetInts(in, p.spareTable2, 2);
    GetInts(in, p.achievements);
    for (int& code : p.chests)
        code = InRange(GetInt(in), 0, kLastChestCode);
    for (auto& preset : p.formationPresets)
        for (int& id : preset)
            id = CharacterId(p, GetInt(in));
    for (auto& preset : p.equipmentPresets)
        for (auto& entries : preset) {
            // The whole entry is read before its checks, so a rejected value can't shift what
            // follows.
            GetInts(in, entries);
            entries[kPresetGrade] = InRange(entries[kPresetGrade], 0, WEAPON_MAX_GRADE);
            for (int k = kPresetFirstSubEquip; k <= kPresetLastSubEquip; ++k)
                entries[k] = InRange(entries[k], 0, ITEM_SUB_EQUIP_LAST);
        }
    for (WorkshopOrder& o : workshopOrders) {
        // A bad id leaves the order without an item, but its other two ints must still be read to
        // reach the next order.
        o.itemId = ItemId(GetInt(in));
        o.workLeft = GetInt(in);
        o.spare = GetInt(in);
    }
    for (DealerOffer& o : dealerOffers) {
        o.itemId = ItemId(GetInt(in));
        o.pricePercent = GetInt(in);
    }
    for (int& slot : p.provisions)
        slot = ProvisionSlot(GetInt(in));
    GetInts(in, p.spareTable1);
    GetInts(in, p.spareTable2 + 2, std::size(p.spareTable2) - 2);
    // A stored 0 means no spell and stays 0, either as a value in range or as the fallback.
    for (int& id : p.extraSpells)
        id = InRange(GetInt(in), kFirstExtraSpell, kLastExtraSpell);
    p.spareCount2 = GetInt(in);
    p.escapes = GetInt(in);
    // Kept until the end because two more fields follow; CommitSlotImage compares it to decide on
    // the migration, after the characters are loaded.
    const int version = GetInt(in);
    p.purchases = GetInt(in);
    GetInts(in, p.provisionAuto);
    return version;
}

} // namespace party_file

namespace save_files {

// The least length ReadSlotImage accepts for each table file. An unknown number gives 0, which
// demands nothing.
size_t TableFieldBytes(int file) {
    switch (file) {
    case FILE_PARTY:
        return kPartyFieldBytes;
    case FILE_KILL_COUNTS:
        return kKillCountFieldBytes;
    case FILE_ITEM_SEEN:
        return kItemSeenFieldBytes;
    case FILE_ITEM_COUNTS:
        return kItemCountFieldBytes;
    case FILE_EVENT_FLAGS:
        return kEventFlagFieldBytes;
    case FILE_SUB_LEVELS:
        return kSubEquipLevelFieldBytes;
    default:
        return 0;
    }
}

// SaveGame refuses a null party or event manager before encoding, so on that path the null checks
// here don't leave a file short.
void EncodeTable(const CGameSystem& system, int file, io::BinaryWriter& out) {
    using namespace party_file;
    switch (file) {
    case FILE_PARTY:
        if (system.party) EncodeParty(system, out);
        break;
    case FILE_KILL_COUNTS:
        if (system.party) PutInts(out, system.party->killCounts);
        break;
    case FILE_ITEM_SEEN:
        // Seen flags take one byte each, where the item counts take four.
        for (int seen : itemSeen)
            CGameSystem::WriteBigEndian(seen, 1, out);
        break;
    case FILE_ITEM_COUNTS:
        PutInts(out, itemCount);
        break;
    case FILE_EVENT_FLAGS:
        if (system.eventManager) PutInts(out, system.eventManager->flags);
        PutZeroInts(out, kEventFlagReservedInts);
        break;
    case FILE_SUB_LEVELS:
        PutInts(out, subEquipLevel, kSubEquipLevelIds);
        PutZeroInts(out, kSubEquipLevelReservedInts);
        break;
    default:
        break;
    }
}

// Returns the format version for the party file and 0 for the others. Reserved ints after the
// event flags are left unread, which is harmless as each file has its own reader.
int DecodeTable(CGameSystem& system, int file, io::BinaryReader& in) {
    using namespace party_file;
    switch (file) {
    case FILE_PARTY:
        return system.party ? DecodeParty(system, in) : 0;
    case FILE_KILL_COUNTS:
        if (system.party) GetInts(in, system.party->killCounts);
        break;
    case FILE_ITEM_SEEN:
        for (int& seen : itemSeen)
            seen = static_cast<int>(CGameSystem::ReadBigEndian(1, in));
        break;
    case FILE_ITEM_COUNTS:
        GetInts(in, itemCount);
        break;
    case FILE_EVENT_FLAGS:
        if (system.eventManager) GetInts(in, system.eventManager->flags);
        break;
    case FILE_SUB_LEVELS:
        // A level above the maximum loads as 0 and is not cut down to the maximum.
        for (int& level : subEquipLevel)
            level = InRange(GetInt(in), 0, SUB_EQUIP_MAX_LEVEL);
        break;
    default:
        break;
    }
    return 0;
}

} // namespace save_files
