// The character files of a slot: the stored progress of one character record. Everything else in the record is
// built with it or recomputed, so every load ends with a recomputation with MP and TP full.
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "save/SlotFiles.h"
#include "save/SlotRanges.h"
#include "system/CGameSystem.h"
#include "system/io/Binary.h"
#include "system/io/Files.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace character_files {

// Written as zeros after the last field, 200 * 4 = 800 bytes; DecodeCharacter stops before them.
constexpr int kReservedInts = 200;
constexpr int kNewGameTreePoints = 3;
using slot_ranges::kLastEffectCode;

// N comes from the member array itself, so the array's length is part of the file layout:
// lengthening one shifts the fields stored after it.
template <size_t N> void PutCharacterInts(io::BinaryWriter& out, const int (&values)[N]) {
    for (int v : values)
        CGameSystem::WriteBigEndian(v, 4, out);
}

void PutGrid(io::BinaryWriter& out, const int (&grid)[TREE_ROWS][TREE_COLUMNS]) {
    for (const auto& row : grid)
        PutCharacterInts(out, row);
}

// Going through uint32_t keeps the low 32 bits, so a negative value survives the round trip: -1 is
// stored as FF FF FF FF and comes back as -1.
int GetCharacterInt(io::BinaryReader& in) {
    return static_cast<int>(static_cast<uint32_t>(CGameSystem::ReadBigEndian(4, in)));
}

template <size_t N> void GetCharacterInts(io::BinaryReader& in, int (&values)[N]) {
    for (int& v : values)
        v = GetCharacterInt(in);
}

// Learned flags are 0 or 1.
void GetGrid(io::BinaryReader& in, int (&grid)[TREE_ROWS][TREE_COLUMNS]) {
    // A stored value other than 1, such as 2 or -1, reads as not learned.
    for (auto& row : grid)
        for (int& flag : row)
            flag = GetCharacterInt(in) == 1 ? 1 : 0;
}

// A value out of range becomes 0, not the nearest bound: with a range of 0 to 10, 11 gives 0
// rather than 10.
int CharacterInRange(int v, int lo, int hi) {
    return v >= lo && v <= hi ? v : 0;
}

void Recompute(CCharacter& record) {
    record.RecalcStats(1, 0, 0, 0, 0);
}

} // namespace character_files

namespace save_files {

// The order and widths of these writes are the file format, with no tags or counts between fields.
// DecodeCharacter has to read the same sequence, so a change here needs the same change there.
void EncodeCharacter(const CCharacter& c, io::BinaryWriter& out) {
    using namespace character_files;
    CGameSystem::WriteBigEndian(c.level, 4, out);
    CGameSystem::WriteBigEndian(c.rewardedLevel, 4, out);
    // Experience takes 8 bytes where the other numbers take 4.
    CGameSystem::WriteBigEndian(c.exp, 8, out);
    PutCharacterInts(out, c.boosts);
    PutCharacterInts(out, c.spareA);
    PutCharacterInts(out, c.growthAlloc);
    PutCharacterInts(out, c.statItemUses);
    CGameSystem::WriteBigEndian(c.skillItemUses, 4, out);
    PutGrid(out, c.treeMLearned);
    PutGrid(out, c.treeTLearned);
    CGameSystem::WriteBigEndian(c.treeMPoints, 4, out);
    CGameSystem::WriteBigEndian(c.treeTPoints, 4, out);
    CGameSystem::WriteBigEndian(c.bond, 4, out);
    CGameSystem::WriteBigEndian(c.weaponGrade, 4, out);
    PutCharacterInts(out, c.subEquip);
    PutCharacterInts(out, c.spareB);
    PutCharacterInts(out, c.spSlots);
    out.WriteZeros(static_cast<size_t>(kReservedInts) * 4);
}

// Overwrites the record field by field with no way back, so LoadCharacter checks the bytes before
// calling this. The values derived from these fields are stale until Recompute runs.
void DecodeCharacter(CCharacter& c, io::BinaryReader& in) {
    using namespace character_files;
    // Level 0 or less would be no level at all; the new game's 1 stands in.
    const int level = GetCharacterInt(in);
    c.level = level >= 1 ? level : 1;
    c.rewardedLevel = GetCharacterInt(in);
    c.exp = CGameSystem::ReadBigEndian(8, in);
    GetCharacterInts(in, c.boosts);
    GetCharacterInts(in, c.spareA);
    GetCharacterInts(in, c.growthAlloc);
    GetCharacterInts(in, c.statItemUses);
    c.skillItemUses = GetCharacterInt(in);
    GetGrid(in, c.treeMLearned);
    GetGrid(in, c.treeTLearned);
    c.treeMPoints = GetCharacterInt(in);
    c.treeTPoints = GetCharacterInt(in);
    c.bond = GetCharacterInt(in);
    c.weaponGrade = CharacterInRange(GetCharacterInt(in), 0, WEAPON_MAX_GRADE);
    // Each slot is judged alone: one bad id turns to 0 and the others keep theirs.
    for (int& id : c.subEquip)
        id = CharacterInRange(GetCharacterInt(in), 0, ITEM_SUB_EQUIP_LAST);
    GetCharacterInts(in, c.spareB);
    for (int& code : c.spSlots)
        code = CharacterInRange(GetCharacterInt(in), 0, kLastEffectCode);
}

// Sets the same fields that DecodeCharacter reads, so nothing stored carries over from the game
// played before. A field added to the file belongs here too.
void ResetCharacter(CCharacter& c) {
    using namespace character_files;
    c.level = 1;
    c.rewardedLevel = 1;
    c.exp = 0;
    std::fill(std::begin(c.boosts), std::end(c.boosts), 0);
    std::fill(std::begin(c.spareA), std::end(c.spareA), 0);
    std::fill(std::begin(c.growthAlloc), std::end(c.growthAlloc), 0);
    std::fill(std::begin(c.statItemUses), std::end(c.statItemUses), 0);
    c.skillItemUses = 0;
    // Filled row by row, because the elements of a two-dimensional array are rows, which cannot be
    // assigned 0.
    for (auto& row : c.treeMLearned)
        std::fill(std::begin(row), std::end(row), 0);
    for (auto& row : c.treeTLearned)
        std::fill(std::begin(row), std::end(row), 0);
    c.treeMPoints = kNewGameTreePoints;
    c.treeTPoints = kNewGameTreePoints;
    c.bond = 0;
    c.weaponGrade = 0;
    std::fill(std::begin(c.subEquip), std::end(c.subEquip), 0);
    std::fill(std::begin(c.spareB), std::end(c.spareB), 0);
    std::fill(std::begin(c.spSlots), std::end(c.spSlots), 0);
}

} // namespace save_files

// Slots start at 1 here, while LoadCharacter also takes NEW_GAME_SLOT.
bool CGameSystem::SaveCharacter(int slot, int id) {
    if (slot < 1 || slot > SAVE_SLOT_COUNT || id < 1 || id > PLAYABLE_CHARACTER_COUNT) return false;
    const CCharacter* record = party ? party->Character(id) : nullptr;
    if (!record) return false;
    io::BinaryWriter out;
    // The whole record is encoded in the writer before Commit is given the path.
    save_files::EncodeCharacter(*record, out);
    return out.Commit(save_files::CharacterPath(slot, id));
}

// StartNewGame calls this with NEW_GAME_SLOT for each character, which resets the record without
// reading a file. When it returns false the record is unchanged.
bool CGameSystem::LoadCharacter(int slot, int id) {
    if (slot < NEW_GAME_SLOT || slot > SAVE_SLOT_COUNT || id < 1 || id > PLAYABLE_CHARACTER_COUNT) return false;
    CCharacter* record = party ? party->Character(id) : nullptr;
    if (!record) return false;
    if (slot == NEW_GAME_SLOT) {
        save_files::ResetCharacter(*record);
    } else {
        // A damaged file leaves the record as it was.
        std::vector<uint8_t> bytes;
        // The length is checked before decoding because DecodeCharacter reads its fields
        // unconditionally.
        if (!io::ReadFile(save_files::CharacterPath(slot, id), bytes, save_files::kMaxFileBytes) ||
            bytes.size() < save_files::kCharacterFieldBytes || !save_files::CharacterFileSound(bytes))
            return false;
        io::BinaryReader in(std::move(bytes));
        save_files::DecodeCharacter(*record, in);
    }
    // Needed after both branches, since each sets stored fields alone.
    character_files::Recompute(*record);
    return true;
}
