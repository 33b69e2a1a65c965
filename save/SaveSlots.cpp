// Saving and loading a slot, and the floor automap copies.
//
// A save writes the slot's files into a staging folder beside the slot's folder, flushes them, and swaps the folders
// by rename, so a failure or a crash at any point leaves either the whole previous slot or the whole new one; every
// start (and every save) finishes or discards a swap found half done. A load reads every file of the slot and checks
// every field first, puts its automaps in the working folder as one set, and only then changes the game.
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
#include <string>
#include <vector>

namespace save_slots {

static_assert(save_files::kAutomapBytes == DUNGEON_MAP_CELLS, "a slot's automap copy holds a floor's cells");

constexpr const char* kTableNames[save_files::kTableFiles] = {"PGD01", "PKO01", "EEF01", "EEN01", "EVF01", "EEH01"};
constexpr int kOldSubEquipFirst = 101;
constexpr int kOldSubEquipLast = 140;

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

constexpr const char* kSaveRoot = "SaveData";
// Beside "SaveData/SaveNN": the new slot while it is written, and the previous one while the new one moves in.
constexpr const char* kStagedSuffix = ".new";
constexpr const char* kAsideSuffix = ".old";
constexpr const char* kTempSuffix = ".tmp";

std::string SlotFolder(int slot) {
    return io::PathOf("SaveData/Save%02d", {slot});
}

std::string HeaderName() {
    return "SHD01.vqx";
}

std::string TableName(int file) {
    return std::string(kTableNames[file]) + ".vqx";
}

std::string CharacterName(int id) {
    return io::PathOf("C%03d.vqx", {id});
}

std::string AutomapName(int dungeon, int floor) {
    return io::PathOf("%02d%02d_OD.txt", {dungeon, floor});
}

struct NamedFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

void Add(std::vector<NamedFile>& files, std::string name, const io::BinaryWriter& out) {
    files.push_back({std::move(name), out.Bytes()});
}

// The 105 files of a slot from the game state, in the order they are written: the header, the party and table
// files, the characters, the automap copies. False when a character record is missing.
bool EncodeSlot(const CGameSystem& system, std::vector<NamedFile>& files) {
    using namespace save_files;
    files.reserve(1 + kTableFiles + kCharacterFiles + kAutomapFiles);
    {
        io::BinaryWriter out;
        EncodeHeader(system, out);
        Add(files, HeaderName(), out);
    }
    for (int file = 0; file < kTableFiles; ++file) {
        io::BinaryWriter out;
        EncodeTable(system, file, out);
        Add(files, TableName(file), out);
    }
    for (int id = 1; id <= kCharacterFiles; ++id) {
        const CCharacter* record = system.party->Character(id);
        if (!record) return false;
        io::BinaryWriter out;
        EncodeCharacter(*record, out);
        Add(files, CharacterName(id), out);
    }
    // A floor whose working file is missing was never explored: all unseen.
    for (int d = 1; d <= kDungeons; ++d)
        for (int f = 1; f <= kFloors; ++f)
            files.push_back({AutomapName(d, f), ReadAutomapCells(WorkingAutomapPath(d, f))});
    return true;
}

// Finishes a replacement of the slot stopped between its two renames; false when neither rename could be done.
bool FinishSwap(int slot) {
    const std::string live = SlotFolder(slot);
    const std::string staged = live + kStagedSuffix;
    const std::string aside = live + kAsideSuffix;
    // An empty slot folder beside a folder moved aside was made again since, by a start whose renames failed; a
    // rename replaces it. One that holds anything is the slot, header or not, and a rename could not replace it.
    // A folder spelled otherwise beside it is not the slot's: the swap moved the slot's own one aside by its name.
    const std::string found = plat::ResolvePath(live);
    const bool own =
        found.compare(found.find_last_of('/') + 1, std::string::npos, live, live.find_last_of('/') + 1) == 0;
    const bool vacant = !own || !plat::IsDirectory(found) || plat::IsEmptyDirectory(found);
    if (vacant && plat::IsDirectory(aside)) {
        // The staged folder was whole and flushed before the slot's folder moved aside for it.
        if (!(plat::IsDirectory(staged) && plat::RenamePath(staged, live)) && !plat::RenamePath(aside, live))
            return false;
        plat::SyncFolder(kSaveRoot);
    }
    return true;
}

// Takes away what is left beside the slot: a staging folder that never went in, or the previous slot after a swap.
// One that cannot go (files of another user, say) is named, since every later swap of the slot needs its place.
bool RemoveLeftovers(int slot) {
    const std::string live = SlotFolder(slot);
    const std::string consequence = "saving into " + live + " fails until it is removed";
    bool removed = true;
    for (const char* suffix : {kStagedSuffix, kAsideSuffix}) {
        const std::string left = live + suffix;
        if (plat::RemovePath(left)) continue;
        io::ReportFailure(left, "remove", "left by a save", consequence.c_str());
        removed = false;
    }
    return removed;
}

// Finishes or discards a replacement of the slot found half done; false when one is left that could not be.
bool TidySlot(int slot) {
    return FinishSwap(slot) && RemoveLeftovers(slot);
}

// The staged folder in the slot's place. False when it is not: the previous slot is back in place, or (when even
// that rename failed) the swap is left for TidySlot to finish. Also false when the last flush failed: the new slot
// is then in place but may not survive a power cut.
bool SwapIn(int slot) {
    const std::string live = SlotFolder(slot);
    const std::string staged = live + kStagedSuffix;
    const std::string aside = live + kAsideSuffix;
    const bool hadLive = plat::IsDirectory(live);
    if (hadLive && !plat::RenamePath(live, aside)) return false;
    if (!plat::RenamePath(staged, live)) {
        if (hadLive) plat::RenamePath(aside, live);
        return false;
    }
    return plat::SyncFolder(kSaveRoot);
}

bool WriteStaged(const std::string& folder, const std::vector<NamedFile>& files) {
    if (!plat::MakeDirectory(folder)) return false;
    for (const NamedFile& file : files) {
        const std::string path = folder + "/" + file.name;
        if (!plat::WriteNewFile(path, file.bytes.data(), file.bytes.size())) return false;
    }
    return plat::SyncWrites();
}

bool ReplaceSlot(int slot, const std::vector<NamedFile>& files) {
    if (!plat::IsDirectory(kSaveRoot) && !plat::MakeDirectory(kSaveRoot)) return false;
    if (!TidySlot(slot)) return false;
    const bool replaced = WriteStaged(SlotFolder(slot) + kStagedSuffix, files) && SwapIn(slot);
    // Takes away the previous slot, or what a failure left.
    TidySlot(slot);
    return replaced;
}

// A working automap as it was before a set replaced it.
struct Previous {
    bool present = false;
    bool readable = false;
    std::vector<uint8_t> bytes;
};

} // namespace save_slots

namespace save_files {

std::string HeaderPath(int slot) {
    return save_slots::SlotFolder(slot) + "/" + save_slots::HeaderName();
}

std::string TablePath(int slot, int file) {
    if (file < 0 || file >= kTableFiles) return {};
    return save_slots::SlotFolder(slot) + "/" + save_slots::TableName(file);
}

std::string CharacterPath(int slot, int id) {
    return save_slots::SlotFolder(slot) + "/" + save_slots::CharacterName(id);
}

std::string AutomapCopyPath(int slot, int dungeon, int floor) {
    return save_slots::SlotFolder(slot) + "/" + save_slots::AutomapName(dungeon, floor);
}

void RecoverSlots() {
    if (!plat::IsDirectory(save_slots::kSaveRoot)) return;
    for (int slot = 1; slot <= CGameSystem::SAVE_SLOT_COUNT; ++slot) {
        if (!save_slots::FinishSwap(slot))
            io::ReportFailure(save_slots::SlotFolder(slot), "finish the interrupted save of",
                              "it is tried again at the next save or start");
        else
            save_slots::RemoveLeftovers(slot);
    }
}

bool ReplaceWorkingAutomaps(const std::vector<uint8_t> (&maps)[kAutomapFiles]) {
    using save_slots::kTempSuffix;
    MakeParentFolders(WorkingAutomapPath(1, 1));
    std::vector<std::string> paths;
    for (int d = 1; d <= kDungeons; ++d)
        for (int f = 1; f <= kFloors; ++f)
            paths.push_back(WorkingAutomapPath(d, f));
    // Floors whose files already hold their bytes are left alone, so that a new game on unseen floors (a first
    // game's, or the one after another new game) writes nothing and waits for no flush of the disk.
    std::vector<int> changed;
    std::vector<save_slots::Previous> previous(kAutomapFiles);
    for (int i = 0; i < kAutomapFiles; ++i) {
        save_slots::Previous& p = previous[i];
        p.present = plat::FileExists(paths[i]);
        p.readable = p.present && plat::ReadFile(paths[i], p.bytes, kMaxFileBytes);
        if (!p.readable || p.bytes != maps[i]) changed.push_back(i);
    }
    auto fail = [&paths, &changed](size_t from) {
        for (size_t k = from; k < changed.size(); ++k)
            plat::RemovePath(paths[changed[k]] + kTempSuffix);
        return false;
    };
    if (changed.empty()) return true;
    for (int i : changed)
        if (!plat::WriteNewFile(paths[i] + kTempSuffix, maps[i].data(), maps[i].size())) return fail(0);
    if (!plat::SyncWrites()) return fail(0);
    for (size_t k = 0; k < changed.size(); ++k) {
        if (plat::RenamePath(paths[changed[k]] + kTempSuffix, paths[changed[k]])) continue;
        // The floors already replaced get their previous bytes back (a floor that had no file loses it again).
        for (size_t j = 0; j < k; ++j) {
            const save_slots::Previous& p = previous[changed[j]];
            if (!p.present)
                plat::RemovePath(paths[changed[j]]);
            else if (p.readable)
                plat::WriteFileAtomic(paths[changed[j]], p.bytes.data(), p.bytes.size());
        }
        return fail(k);
    }
    return true;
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
        // No slot holds a sprite a story event swapped in; the loaded game walks as it would after a restart.
        system.dungeon->LoadOwnPartySprite();
        // Nor the map grid switched on in the game before: the loaded game's map looks as after a restart.
        system.dungeon->gridOverlay = 0;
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
            // A missing copy is a floor never saved (all unseen); one that is there must be readable. One of another
            // length is read as the dungeon reads its automaps.
            if (plat::FileExists(path)) {
                if (!io::ReadFile(path, bytes, kMaxFileBytes)) return false;
                image.automapDamaged[AutomapIndex(d, f)] = bytes.size() != kAutomapBytes;
            } else {
                bytes.clear();
            }
            bytes.resize(kAutomapBytes, 0);
        }
    return true;
}

bool CommitSlotImage(CGameSystem& system, int slot, SlotImage& image) {
    if (!system.party || !ReplaceWorkingAutomaps(image.automaps)) return false;
    for (int d = 1; d <= kDungeons; ++d)
        for (int f = 1; f <= kFloors; ++f)
            if (image.automapDamaged[AutomapIndex(d, f)]) io::ReportDamaged(AutomapCopyPath(slot, d, f), "damaged");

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
    if (slot < 1 || slot > SAVE_SLOT_COUNT || !party || !eventManager) return false;
    std::vector<save_slots::NamedFile> files;
    if (!save_slots::EncodeSlot(*this, files) || !save_slots::ReplaceSlot(slot, files)) {
        io::ReportFailure(save_slots::SlotFolder(slot), "save the game into", "the slot keeps its last whole save");
        return false;
    }
    if (slot == currentSlot) currentSlotOwned = 1;
    return true;
}

bool CGameSystem::LoadGame(int slot) {
    if (slot == NEW_GAME_SLOT) return save_files::StartNewGame(*this);
    if (slot < 1 || slot > SAVE_SLOT_COUNT || !party) return false;
    auto image = std::make_unique<save_files::SlotImage>();
    if (!save_files::ReadSlotImage(slot, *image) || !save_files::SlotImageSound(*image)) {
        io::ReportFailure(save_slots::SlotFolder(slot), "read", "empty or damaged", "nothing was loaded");
        return false;
    }
    if (save_files::CommitSlotImage(*this, slot, *image)) return true;
    // The folder itself may have been reported at start-up already; the refused load is news of its own.
    const std::string reason = std::string(save_files::kWorkingAutomapFolder) + " cannot be written";
    io::ReportFailure(save_slots::SlotFolder(slot), "load", reason.c_str(), "nothing was loaded");
    return false;
}

bool CGameSystem::RestoreAutomapFile(int slot, int dungeon, int floor) {
    using namespace save_files;
    const std::vector<uint8_t> bytes = slot == NEW_GAME_SLOT ? std::vector<uint8_t>(kAutomapBytes, 0)
                                                             : ReadAutomapCells(AutomapCopyPath(slot, dungeon, floor));
    const std::string path = WorkingAutomapPath(dungeon, floor);
    MakeParentFolders(path);
    return save_slots::WriteBytes(path, bytes);
}

bool CGameSystem::StoreAutomapFile(int slot, int dungeon, int floor) {
    using namespace save_files;
    return save_slots::WriteBytes(AutomapCopyPath(slot, dungeon, floor),
                                  ReadAutomapCells(WorkingAutomapPath(dungeon, floor)));
}
