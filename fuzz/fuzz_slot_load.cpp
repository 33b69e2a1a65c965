// The whole-slot load on damaged slots: a sound slot (a game under way saved to slot 1, all 105 files) is damaged
// by the input (bytes overwritten, files cut short, removed or grown) and loaded as the title's load does. A refused
// load must leave the game state and the working automaps exactly as they were; an accepted one must put only what
// a game can write into the game, and that state must come back byte for byte through a save and a load.
#include "app/StateDump.h"
#include "app/World.h"
#include "fuzz/SaveChecks.h"
#include "platform/plat.h"
#include "save/SlotFiles.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace save_checks;

constexpr int kSlot = 1;
// The accepted state goes through these two slots: saved, loaded and saved again.
constexpr int kFirstCopy = 2;
constexpr int kSecondCopy = 3;

struct SlotFile {
    std::string path;
    std::vector<uint8_t> bytes;
};

struct Fixture {
    app::World* world = nullptr;
    std::vector<SlotFile> files;
    fs::path folder;
};

// A file whole (the damage grows one by up to kMaxFileBytes); empty when missing.
std::vector<uint8_t> ReadAll(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!plat::ReadFile(path, bytes, 4 * save_files::kMaxFileBytes)) bytes.clear();
    return bytes;
}

void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The 105 files of a slot, in save order.
std::vector<std::string> SlotPaths(int slot) {
    using namespace save_files;
    std::vector<std::string> paths{HeaderPath(slot)};
    for (int t = 0; t < kTableFiles; ++t)
        paths.push_back(TablePath(slot, t));
    for (int id = 1; id <= kCharacterFiles; ++id)
        paths.push_back(CharacterPath(slot, id));
    for (int d = 1; d <= kDungeons; ++d)
        for (int fl = 1; fl <= kFloors; ++fl)
            paths.push_back(AutomapCopyPath(slot, d, fl));
    return paths;
}

std::vector<std::vector<uint8_t>> ReadSlot(int slot) {
    std::vector<std::vector<uint8_t>> files;
    for (const std::string& p : SlotPaths(slot))
        files.push_back(ReadAll(p));
    return files;
}

// Whether every working automap is what a new game leaves: all cells unseen.
bool WorkingAutomapsUnseen() {
    const std::vector<uint8_t> unseen(save_files::kAutomapBytes, 0);
    for (int d = 1; d <= save_files::kDungeons; ++d)
        for (int fl = 1; fl <= save_files::kFloors; ++fl)
            if (ReadAll(save_files::WorkingAutomapPath(d, fl)) != unseen) return false;
    return true;
}

// A game some way in, so that the damage lands on fields that hold something: members joined at several levels, a
// formation and a preset, money, items, flags, a growth allocation and equipment.
void PlaySomeWay(app::World& world) {
    CParty& party = *world.party;
    for (int id = 1; id <= 12; ++id) {
        party.JoinCharacter(id);
        party.GainLevels(id, id * 7);
        party.formation[id - 1] = id;
        party.formationPresets[id % 5][id - 1] = id;
        CCharacter& c = *party.Character(id);
        c.exp = 1000LL * id;
        c.boosts[id % 6] = id;
        c.growthAlloc[0] = 50;
        c.growthAlloc[id % 5 + 1] = 50;
        c.statItemUses[id % 10] = 10;
        c.weaponGrade = id % 6;
        c.subEquip[0] = id;
        c.spSlots[0] = 12000 + id;
        c.RecalcStats(1, 0, 0, 0, 0);
    }
    party.AddMoney(123456789);
    party.achievements[3] = ACHIEVEMENT_SEEN;
    party.chests[0] = 107302;
    party.provisions[0] = 7013;
    for (int id = 1; id < ITEM_ID_COUNT; id += 7) {
        itemSeen[id] = 1;
        itemCount[id] = id;
    }
    subEquipLevel[4] = SUB_EQUIP_MAX_LEVEL;
    for (int flag = 100; flag < 1200; flag += 3)
        world.eventManager->flags[flag] = EVENT_FLAG_DONE;
}

Fixture& Setup() {
    static Fixture fixture = [] {
        Fixture f;
        f.folder = fs::temp_directory_path() / ("mirehold-fuzz-slot-" + std::to_string(getpid()));
        fs::create_directories(f.folder);
        fs::current_path(f.folder);
        std::atexit([] {
            std::error_code ec;
            fs::current_path(fs::temp_directory_path(), ec);
            fs::remove_all(fixture.folder, ec);
        });
        // Without a started platform every resource load fails harmlessly; the save files are plain files, and
        // need no flush to the disk here.
        plat::SetFileOpHook([](plat::FileOp op, std::string_view, void*) { return op == plat::FileOp::Flush ? -1 : 0; },
                            nullptr);
        f.world = new app::World();
        f.world->BuildSystem();
        f.world->BuildObjects();
        f.world->party->CreateCharacters();
        CGameSystem& system = *f.world->system;
        if (!system.LoadGame(CGameSystem::NEW_GAME_SLOT)) std::abort();
        PlaySomeWay(*f.world);
        if (!system.SaveGame(kSlot)) std::abort();
        for (const std::string& p : SlotPaths(kSlot))
            f.files.push_back({p, ReadAll(p)});
        return f;
    }();
    return fixture;
}

// Reads little-endian bytes of the input, zeros past its end.
struct Input {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool More() const { return at < size; }
    uint32_t Take(int bytes) {
        uint32_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= static_cast<uint32_t>(at < size ? data[at++] : 0) << (8 * i);
        return v;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fixture& f = Setup();
    std::vector<std::vector<uint8_t>> files;
    for (const SlotFile& file : f.files)
        files.push_back(file.bytes);
    std::vector<bool> removed(files.size(), false);

    // Each operation: a kind, a file, then its arguments.
    Input in{data, size};
    for (int ops = 0; in.More() && ops < 64; ++ops) {
        const uint32_t kind = in.Take(1) % 4;
        const size_t which = in.Take(1) % files.size();
        std::vector<uint8_t>& bytes = files[which];
        switch (kind) {
        case 0: { // overwrite a run of bytes
            const size_t offset = bytes.empty() ? 0 : in.Take(3) % bytes.size();
            const size_t count = in.Take(1) % 16 + 1;
            for (size_t i = 0; i < count && offset + i < bytes.size(); ++i)
                bytes[offset + i] = static_cast<uint8_t>(in.Take(1));
            break;
        }
        case 1: // cut short
            bytes.resize(bytes.empty() ? 0 : in.Take(3) % bytes.size());
            break;
        case 2: // removed
            removed[which] = true;
            break;
        default: // grown past the largest file we write
            bytes.resize(bytes.size() + (in.Take(1) % 2 ? 1 : save_files::kMaxFileBytes));
            break;
        }
    }
    for (size_t i = 0; i < files.size(); ++i) {
        std::error_code ec;
        if (removed[i])
            fs::remove(f.files[i].path, ec);
        else
            WriteAll(f.files[i].path, files[i]);
    }

    CGameSystem& system = *f.world->system;
    if (!system.LoadGame(CGameSystem::NEW_GAME_SLOT)) std::abort();
    const std::string before = app::StateJson(*f.world);
    if (!system.LoadGame(kSlot)) {
        // Refused: nothing of the damaged slot reached the game or the new game's working automaps.
        if (app::StateJson(*f.world) != before || !WorkingAutomapsUnseen()) std::abort();
        return 0;
    }
    CheckLoadedState(system);
    if (!system.SaveGame(kFirstCopy) || !system.LoadGame(kFirstCopy) || !system.SaveGame(kSecondCopy)) std::abort();
    if (ReadSlot(kFirstCopy) != ReadSlot(kSecondCopy)) std::abort();
    return 0;
}
