// The files of a save slot: their names and sizes, the encoders that build each file in memory from the game state,
// and the decoders that put a file's fields back. Loading is two-phase: a SlotImage holds every file of a slot as it
// was read and checked, and only a sound image is committed into the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CGameSystem;
class CCharacter;
class CParty;
struct SaveSlotInfo;

namespace io {
class BinaryReader;
class BinaryWriter;
} // namespace io

namespace save_files {

constexpr int kCharacterFiles = 48;
constexpr int kDungeons = 10;
constexpr int kFloors = 5;
constexpr int kAutomapFiles = kDungeons * kFloors;

// Sizes as written.
constexpr size_t kHeaderBytes = 181;
constexpr size_t kPartyBytes = 30008;
constexpr size_t kKillCountBytes = 40000;
constexpr size_t kItemSeenBytes = 1201;
constexpr size_t kItemCountBytes = 4804;
constexpr size_t kEventFlagBytes = 120000;
constexpr size_t kSubEquipLevelBytes = 2004;
constexpr size_t kCharacterBytes = 3036;
constexpr size_t kAutomapBytes = 22500;

// What a loader reads of each file: a shorter file is damaged. The reserved tails are never read.
constexpr size_t kHeaderFieldBytes = 81;
constexpr size_t kPartyFieldBytes = 21184;
constexpr size_t kKillCountFieldBytes = 40000;
constexpr size_t kItemSeenFieldBytes = 1201;
constexpr size_t kItemCountFieldBytes = 4804;
constexpr size_t kEventFlagFieldBytes = 80000;
constexpr size_t kSubEquipLevelFieldBytes = 564;
constexpr size_t kCharacterFieldBytes = 2236;

// Anything larger is not one of our files.
constexpr size_t kMaxFileBytes = size_t{1} << 20;

constexpr int PARTY_FILE_VERSION = 111;
// Slots of this format count item 817 in the skill points and hold sub-equipment ids 101..140 from an older table.
constexpr int kMigratedVersion = 110;

// The party file and the five table files of a slot, in the order they are written and read.
enum TableFile : int {
    FILE_PARTY,
    FILE_KILL_COUNTS,
    FILE_ITEM_SEEN,
    FILE_ITEM_COUNTS,
    FILE_EVENT_FLAGS,
    FILE_SUB_LEVELS
};
constexpr int kTableFiles = 6;

std::string HeaderPath(int slot);
std::string TablePath(int slot, int file);
std::string CharacterPath(int slot, int id);
std::string AutomapCopyPath(int slot, int dungeon, int floor);
std::string WorkingAutomapPath(int dungeon, int floor);
constexpr const char* kWorkingAutomapFolder = "Content/data1/Dungeon/OD";
size_t TableFieldBytes(int file);
// Automap files in save order: index (dungeon - 1) x 5 + floor - 1.
inline int AutomapIndex(int dungeon, int floor) {
    return (dungeon - 1) * kFloors + floor - 1;
}

// ---- Encoders: each appends one whole file.
void EncodeHeader(const CGameSystem& system, io::BinaryWriter& out);
void EncodeTable(const CGameSystem& system, int file, io::BinaryWriter& out);
void EncodeCharacter(const CCharacter& record, io::BinaryWriter& out);
// Average level and member count of the joined characters, and the unlocked achievements, as the header holds them.
int HeaderAverageLevel(const CParty& party);
int HeaderMemberCount(const CParty& party);
int HeaderAchievementCount(const CParty& party);

// ---- Decoders: the fields of a file checked for its length, values that index tables range-checked (0 when out of
// range). party may be null: character ids are then checked against 1..48 only.
SaveSlotInfo DecodeHeader(io::BinaryReader& in, const CParty* party);
// Returns the format number of a party file.
int DecodeTable(CGameSystem& system, int file, io::BinaryReader& in);
// The stored fields only; the caller recomputes the record.
void DecodeCharacter(CCharacter& record, io::BinaryReader& in);
// The new-game values of the stored fields.
void ResetCharacter(CCharacter& record);

// ---- Two-phase load.
struct SlotImage {
    std::vector<uint8_t> header;
    std::vector<uint8_t> tables[kTableFiles];
    std::vector<uint8_t> characters[kCharacterFiles];
    // Always kAutomapBytes each once read: a missing copy reads as zeros, a short one is padded with zeros and a longer
    // one cut.
    std::vector<uint8_t> automaps[kAutomapFiles];
    // The copies of another length, reported only once the load goes through: a refused load uses none of them.
    bool automapDamaged[kAutomapFiles] = {};
};
// Reads every file of slot 1..6 and checks it; false (image incomplete) when the slot cannot be loaded.
bool ReadSlotImage(int slot, SlotImage& image);
// Whether every field of a read image holds what a game can write (the ranges of save/SlotRanges.h); a slot that
// does not is damaged and loads nothing.
bool SlotImageSound(const SlotImage& image);
// The same for one character file's bytes.
bool CharacterFileSound(const std::vector<uint8_t>& bytes);
// The same for a header's fields before its formation (whose unknown ids the lists show as empty places).
bool HeaderSummarySound(const std::vector<uint8_t>& bytes);
// Puts the image's automaps in the working folder, then its state into the game; false when the automaps could not be
// put in place (the working automaps and the game state are then as they were).
bool CommitSlotImage(CGameSystem& system, int slot, SlotImage& image);
// Replaces the 50 working automaps (save order) as one set: false when they could not all be replaced, every working
// automap then as it was. The caller reports the failure: only it knows what was given up.
bool ReplaceWorkingAutomaps(const std::vector<uint8_t> (&maps)[kAutomapFiles]);

// The state of a new game (the loader's slot 0); false when the working automaps could not be replaced (nothing is
// then changed).
bool StartNewGame(CGameSystem& system);
// The resets that open every load, the new game's included.
void ResetUnsavedState(CGameSystem& system);

// Makes the folders of a path's parent, one level at a time; false when one cannot be made.
bool MakeParentFolders(const std::string& path);

// At start, before any slot is read: finishes or discards a save that stopped half way (a crash, a power cut), so
// each slot holds either its previous save or the new one whole.
void RecoverSlots();

} // namespace save_files
