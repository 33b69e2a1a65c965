// Big-endian field primitives, the save folders, and the options and key-binding files.
//
// Both files are written whole and atomically. Loading treats them as outside input: a value out of its range, or
// one the file is too short to hold, takes its default instead (the language, decided at start-up, is kept), so no
// damaged file can put an option or a binding out of range. A damaged file (a value out of range, or fewer bytes
// than a save writes) is reported once.
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/io/Binary.h"
#include "system/io/Files.h"
#include "system/io/Path.h"

#include <cstdint>

namespace {

constexpr const char* kOptionsPath = "SaveData/opt.vqx";
constexpr const char* kKeyConfigPath = "SaveData/key.vqx";
// The sizes a save writes, and far above them the size beyond which a file is not ours.
constexpr size_t kOptionsFileBytes = 1100;
constexpr size_t kKeyFileBytes = 400;
constexpr size_t kMaxFileBytes = 64 * 1024;

constexpr int kOptionsReservedHead = 96;
constexpr int kOptionsReservedTail = 964;
// Reserved integers of the key file: after the scan codes, and after the pad masks.
constexpr int kKeyReservedMiddle = 8;
constexpr int kKeyReservedTail = 8 + 68;
// The platform's keyboard codes are one byte.
constexpr int64_t kFirstKeyCode = 1;
constexpr int64_t kLastKeyCode = 255;

// Reads one field; a short read or a value outside lo..hi gives the fallback and clears `intact`.
int ReadChecked(io::BinaryReader& file, int width, int64_t lo, int64_t hi, int fallback, bool& intact) {
    const int64_t v = CGameSystem::ReadBigEndian(width, file);
    if (!file.Short() && v >= lo && v <= hi) return static_cast<int>(v);
    intact = false;
    return fallback;
}

// False when any option took its default because the file was short or held a value out of range.
bool ReadOptions(CGameSystem& s, io::BinaryReader& file) {
    bool intact = true;
    // Any byte above 0 means saved options, and is written back as read, so the file keeps saying so.
    s.optionsSaved = ReadChecked(file, 1, 0, 255, 0, intact);
    s.windowSizeIndex = ReadChecked(file, 1, 0, 5, 0, intact);
    s.runInBackground = ReadChecked(file, 1, 0, 1, 0, intact);
    s.waitVSync = ReadChecked(file, 1, 0, 1, 0, intact);
    file.Skip(kOptionsReservedHead);
    s.bgmVolume = ReadChecked(file, 4, 0, 255, 100, intact);
    s.seVolume = ReadChecked(file, 4, 0, 255, 100, intact);
    s.dungeonControlMode = ReadChecked(file, 4, 0, 2, 0, intact);
    s.battleSpeedUp = ReadChecked(file, 4, 0, 1, 0, intact);
    s.language = ReadChecked(file, 4, LANG_JAPANESE, LANG_ENGLISH, s.language, intact);
    s.hideEnemyDetails = ReadChecked(file, 4, 0, 1, 0, intact);
    s.skipHitStop = ReadChecked(file, 4, 0, 1, 0, intact);
    s.windowMode = ReadChecked(file, 4, 0, 1, 0, intact);
    s.autoAdvanceBattle = ReadChecked(file, 4, 0, 1, 0, intact);
    return intact;
}

bool SingleBit(uint32_t mask) {
    return mask != 0 && (mask & (mask - 1)) == 0;
}

// False when any binding took its default because the file was short or held a code no button can have.
bool ReadKeyConfig(CGameSystem& s, io::BinaryReader& file) {
    bool intact = true;
    for (int i = 0; i < 8; ++i) {
        const int64_t v = CGameSystem::ReadBigEndian(4, file);
        // Any keyboard code, fixed keys too (a file may bind the arrows); 0 is no key and would leave the button
        // without one.
        const bool valid = !file.Short() && v >= kFirstKeyCode && v <= kLastKeyCode;
        s.keyBindings[i].scanCode = valid ? static_cast<int>(v) : CGameSystem::kDefaultKeyBindings[i].scanCode;
        intact = intact && valid;
    }
    file.Skip(kKeyReservedMiddle * 4);
    for (int i = 0; i < 8; ++i) {
        const auto mask = static_cast<uint32_t>(CGameSystem::ReadBigEndian(4, file));
        // Bit 31 is a valid button; the mask keeps the stored bit pattern.
        const bool valid = !file.Short() && SingleBit(mask);
        s.keyBindings[i].padMask = valid ? static_cast<int>(mask) : CGameSystem::kDefaultKeyBindings[i].padMask;
        intact = intact && valid;
    }
    return intact;
}

// Loads one of the two files with `read`, reporting it when it is there but cannot be read, holds a value out of
// range or is shorter than a save writes it.
template <typename Read> void LoadChecked(const char* path, size_t savedBytes, Read read) {
    io::BinaryReader file;
    const bool opened = io::OpenBinary(path, file, kMaxFileBytes);
    const bool damaged = opened ? !read(file) || file.Size() < savedBytes : plat::FileExists(path);
    if (damaged) io::ReportDamaged(path, "damaged");
}

} // namespace

int64_t CGameSystem::ReadBigEndian(int width, io::BinaryReader& file) {
    return file.ReadBE(width);
}

void CGameSystem::WriteBigEndian(int64_t value, int width, io::BinaryWriter& file) {
    file.WriteBE(value, width);
}

void CGameSystem::CreateSaveFolders() {
    io::MakeFolder("SaveData");
    for (int slot = 1; slot <= SAVE_SLOT_COUNT; ++slot)
        io::MakeFolder(io::PathOf("SaveData/Save%02d", {slot}));
}

bool CGameSystem::SaveOptions(int mode) {
    (void)mode; // every caller writes the whole file
    io::BinaryWriter file;
    for (int v : {optionsSaved, windowSizeIndex, runInBackground, waitVSync})
        WriteBigEndian(v, 1, file);
    file.WriteZeros(kOptionsReservedHead);
    for (int v : {bgmVolume, seVolume, dungeonControlMode, battleSpeedUp, language, hideEnemyDetails, skipHitStop,
                  windowMode, autoAdvanceBattle})
        WriteBigEndian(v, 4, file);
    file.WriteZeros(kOptionsReservedTail);
    return file.Commit(kOptionsPath);
}

void CGameSystem::LoadOptions() {
    LoadChecked(kOptionsPath, kOptionsFileBytes, [this](io::BinaryReader& file) { return ReadOptions(*this, file); });
}

void CGameSystem::LoadOptionsFrom(io::BinaryReader& file) {
    ReadOptions(*this, file);
}

bool CGameSystem::SaveKeyConfig(int mode) {
    (void)mode; // every caller writes the whole file
    io::BinaryWriter file;
    for (const KeyBinding& b : keyBindings)
        WriteBigEndian(b.scanCode, 4, file);
    for (int i = 0; i < kKeyReservedMiddle; ++i)
        WriteBigEndian(0, 4, file);
    for (const KeyBinding& b : keyBindings)
        WriteBigEndian(b.padMask, 4, file);
    for (int i = 0; i < kKeyReservedTail; ++i)
        WriteBigEndian(0, 4, file);
    return file.Commit(kKeyConfigPath);
}

void CGameSystem::LoadKeyConfig() {
    LoadChecked(kKeyConfigPath, kKeyFileBytes, [this](io::BinaryReader& file) { return ReadKeyConfig(*this, file); });
}

void CGameSystem::LoadKeyConfigFrom(io::BinaryReader& file) {
    ReadKeyConfig(*this, file);
}
