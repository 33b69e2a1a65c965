// Saving and loading a slot, and the floor automap copies.
//
// Every file is written whole to a temporary file and renamed over the old one, the header last, so a slot whose
// save failed half way never reads as used and complete. A load reads and checks every file of the slot first and
// changes the game (and the working automaps) only when the whole slot is sound.
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "save/SlotFiles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/io/Binary.h"
#include "system/io/Files.h"
#include "system/io/Path.h"
#include "town/CTown.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace save_slots {

constexpr const char* kTableNames[save_files::kTableFiles] = {"PGD01", "PKO01", "EEF01", "EEN01", "EVF01", "EEH01"};
constexpr int kOldSubEquipFirst = 101;
constexpr int kOldSubEquipLast = 140;

// The first 22,500 bytes of an automap file, missing bytes 0; all 0 when it cannot be read.
std::vector<uint8_t> ReadAutomap(const std::string& path) {
    std::vector<uint8_t> bytes;
    // A missing working file is normal (a floor never entered), so it is not reported.
    if (!plat::ReadFile(path, bytes, save_files::kMaxFileBytes)) bytes.clear();
    bytes.resize(save_files::kAutomapBytes, 0);
    return bytes;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    return io::WriteFile(path, bytes.data(), bytes.size());
}

// A slot file read whole; false when missing, unreadable, oversized or shorter than what is read of it.
bool ReadChecked(const std::string& path, size_t fieldBytes, std::vector<uint8_t>& out) {
    return io::ReadFile(path, out, save_files::kMaxFileBytes) && out.size() >= fieldBytes;
}

// Format 110 counted the uses of item 817 outside the skill points and held ids 101..140 under an older table.
void MigrateFormat110(CParty& party) {
    for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id) {
        CCharacter* c = party.Character(id);
        if (c && c->skillItemUses >= 1) c->treeMPoints = AddSaturate(c->treeMPoints, c->skillItemUses);
    }
    for (int id = kOldSubEquipFirst; id <= kOldSubEquipLast; ++id)
        if (itemSeen[id] >= 1 || itemCount[id] >= 1) itemSeen[id] = itemCount[id] = 0;
}

} // namespace save_slots

namespace save_files {

std::string HeaderPath(int slot) {
    return io::PathOf("SaveData/Save%02d/SHD01.vqx", {slot});
}

std::string TablePath(int slot, int file) {
    if (file < 0 || file >= kTableFiles) return {};
    return io::PathOf("SaveData/Save%02d/", {slot}) + save_slots::kTableNames[file] + ".vqx";
}

std::string CharacterPath(int slot, int id) {
    return io::PathOf("SaveData/Save%02d/C%03d.vqx", {slot, id});
}

std::string AutomapCopyPath(int slot, int dungeon, int floor) {
    return io::PathOf("SaveData/Save%02d/%02d%02d_OD.txt", {slot, dungeon, floor});
}

std::string WorkingAutomapPath(int dungeon, int floor) {
    return io::PathOf("Content/data1/Dungeon/OD/%02d%02d_OD.txt", {dungeon, floor});
}

bool MakeParentFolders(const std::string& path) {
    bool ok = true;
    for (size_t i = 1; i < path.size(); ++i)
        if ((path[i] == '/' || path[i] == '\\') && path[i - 1] != '/' && path[i - 1] != '\\')
            ok = io::MakeFolder(path.substr(0, i)) && ok;
    return ok;
}

void ResetUnsavedState(CGameSystem& system) {
    if (system.battle) system.battle->battleStreak = 0;
    if (system.dungeon) {
        std::fill(std::begin(system.dungeon->provisionEffects), std::end(system.dungeon->provisionEffects), 0);
        // The floor in memory is not the loaded game's: the next return to the town must not store it.
        system.dungeon->staleFloor = 1;
    }
    if (system.town) system.town->winStreak = 0;
    system.skillTreeExtended = 0;
    system.skillTreeRowLock = 1;
}

bool ReadSlotImage(int slot, SlotImage& image) {
    using namespace save_slots;
    if (!ReadChecked(HeaderPath(slot), kHeaderFieldBytes, image.header) || image.header[0] == 0) return false;
    for (int file = 0; file < kTableFiles; ++file)
        if (!ReadChecked(TablePath(slot, file), TableFieldBytes(file), image.tables[file])) return false;
    for (int id = 1; id <= kCharacterFiles; ++id)
        if (!ReadChecked(CharacterPath(slot, id), kCharacterFieldBytes, image.characters[id - 1])) return false;
    for (int d = 1; d <= kDungeons; ++d)
        for (int f = 1; f <= kFloors; ++f) {
            const std::string path = AutomapCopyPath(slot, d, f);
            std::vector<uint8_t>& bytes = image.automaps[AutomapIndex(d, f)];
            // A missing copy is a floor never saved (all unseen); one that is there must be readable. A short one
            // is padded with unseen cells, as the dungeon reads a short automap.
            if (plat::FileExists(path)) {
                if (!io::ReadFile(path, bytes, kMaxFileBytes)) return false;
            } else {
                bytes.clear();
            }
            bytes.resize(kAutomapBytes, 0);
        }
    return true;
}

DeferredSync::DeferredSync() {
    plat::SetDeferredSync(true);
}

DeferredSync::~DeferredSync() {
    plat::SetDeferredSync(false);
}

bool DeferredSync::Sync() {
    return plat::SyncWrites();
}

bool CommitSlotImage(CGameSystem& system, int slot, SlotImage& image) {
    if (!system.party) return false;
    MakeParentFolders(WorkingAutomapPath(1, 1));
    {
        DeferredSync batch;
        for (int d = 1; d <= kDungeons; ++d)
            for (int f = 1; f <= kFloors; ++f)
                if (!save_slots::WriteBytes(WorkingAutomapPath(d, f), image.automaps[AutomapIndex(d, f)]))
                    return false;
        if (!batch.Sync()) return false;
    }

    ResetUnsavedState(system);
    system.currentSlot = slot;
    system.currentSlotOwned = 1;
    int version = 0;
    for (int file = 0; file < kTableFiles; ++file) {
        io::BinaryReader in(std::move(image.tables[file]));
        const int v = DecodeTable(system, file, in);
        if (file == FILE_PARTY) version = v;
    }
    for (int id = 1; id <= kCharacterFiles; ++id) {
        CCharacter* record = system.party->Character(id);
        if (!record) continue;
        io::BinaryReader in(std::move(image.characters[id - 1]));
        DecodeCharacter(*record, in);
        record->RecalcStats(1, 0, 0, 0, 0);
    }
    if (version == kMigratedVersion) save_slots::MigrateFormat110(*system.party);
    return true;
}

} // namespace save_files

bool CGameSystem::SaveGame(int slot) {
    using namespace save_files;
    if (slot < 1 || slot > SAVE_SLOT_COUNT || !party || !eventManager) return false;
    const std::string headerPath = HeaderPath(slot);
    MakeParentFolders(headerPath);

    // Until the new header is written the slot reads as empty, so a save that stops half way is never loaded as a
    // mixture of two games; when nothing was replaced yet, the old header goes back.
    std::vector<uint8_t> oldHeader;
    const bool hadHeader = io::ReadFile(headerPath, oldHeader, kMaxFileBytes);
    if (hadHeader && !save_slots::WriteBytes(headerPath, std::vector<uint8_t>(kHeaderBytes, 0))) return false;
    bool replaced = false;
    auto fail = [&] {
        if (hadHeader && !replaced) save_slots::WriteBytes(headerPath, oldHeader);
        return false;
    };

    {
        // The data files reach the disk together before the header that marks the slot complete.
        DeferredSync batch;
        for (int file = 0; file < kTableFiles; ++file) {
            io::BinaryWriter out;
            EncodeTable(*this, file, out);
            if (!out.Commit(TablePath(slot, file))) return fail();
            replaced = true;
        }
        for (int id = 1; id <= kCharacterFiles; ++id)
            if (!SaveCharacter(slot, id)) return fail();
        for (int d = 1; d <= kDungeons; ++d)
            for (int f = 1; f <= kFloors; ++f)
                if (!StoreAutomapFile(slot, d, f)) return fail();
        if (!batch.Sync()) return false;
    }
    if (!WriteSlotHeader(slot)) return false;
    if (slot == currentSlot) currentSlotOwned = 1;
    return true;
}

bool CGameSystem::LoadGame(int slot) {
    if (slot == NEW_GAME_SLOT) return save_files::StartNewGame(*this);
    if (slot < 1 || slot > SAVE_SLOT_COUNT || !party) return false;
    auto image = std::make_unique<save_files::SlotImage>();
    if (!save_files::ReadSlotImage(slot, *image)) return false;
    return save_files::CommitSlotImage(*this, slot, *image);
}

bool CGameSystem::RestoreAutomapFile(int slot, int dungeon, int floor) {
    using namespace save_files;
    const std::vector<uint8_t> bytes = slot == NEW_GAME_SLOT
                                           ? std::vector<uint8_t>(kAutomapBytes, 0)
                                           : save_slots::ReadAutomap(AutomapCopyPath(slot, dungeon, floor));
    const std::string path = WorkingAutomapPath(dungeon, floor);
    MakeParentFolders(path);
    return save_slots::WriteBytes(path, bytes);
}

bool CGameSystem::StoreAutomapFile(int slot, int dungeon, int floor) {
    using namespace save_files;
    // A floor whose working file is missing was never explored: all unseen.
    return save_slots::WriteBytes(AutomapCopyPath(slot, dungeon, floor),
                                  save_slots::ReadAutomap(WorkingAutomapPath(dungeon, floor)));
}
