// The whole-slot load on damaged slots: a sound slot (a new game saved to slot 1, all 105 files) is damaged by the
// input (bytes overwritten, files cut short, removed or grown) and loaded as the title's load does. A refused load
// must leave the game state exactly as it was; an accepted one must put only in-range values into the game.
#include "app/StateDump.h"
#include "app/World.h"
#include "fuzz/SaveChecks.h"
#include "save/SlotFiles.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace save_checks;

constexpr int kSlot = 1;

struct SlotFile {
    std::string path;
    std::vector<uint8_t> bytes;
};

struct Fixture {
    app::World* world = nullptr;
    std::vector<SlotFile> files;
    fs::path folder;
};

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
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
        // Without a started platform every resource load fails harmlessly; the save files are plain files.
        f.world = new app::World();
        f.world->BuildSystem();
        f.world->BuildObjects();
        f.world->party->CreateCharacters();
        CGameSystem& system = *f.world->system;
        if (!system.LoadGame(CGameSystem::NEW_GAME_SLOT) || !system.SaveGame(kSlot)) std::abort();
        using namespace save_files;
        std::vector<std::string> paths{HeaderPath(kSlot)};
        for (int t = 0; t < kTableFiles; ++t)
            paths.push_back(TablePath(kSlot, t));
        for (int id = 1; id <= kCharacterFiles; ++id)
            paths.push_back(CharacterPath(kSlot, id));
        for (int d = 1; d <= kDungeons; ++d)
            for (int fl = 1; fl <= kFloors; ++fl)
                paths.push_back(AutomapCopyPath(kSlot, d, fl));
        for (const std::string& p : paths)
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
        // Refused: nothing of the damaged slot reached the game.
        if (app::StateJson(*f.world) != before) std::abort();
        return 0;
    }
    CheckParty(*f.world->party);
    for (int id = 1; id <= save_files::kCharacterFiles; ++id)
        CheckCharacter(*f.world->party->Character(id));
    return 0;
}
