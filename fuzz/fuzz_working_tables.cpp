// Files the game reads back while it runs, on arbitrary contents: a working automap (the first byte 0) and the
// town's and the title's text tables (1: Town.tsv, 2 and 3: the tips files, 4: Title.tsv). An automap must load,
// count and save back byte for byte (cells past a short file as unseen, bytes past a long one ignored); a table
// must fill only the lines its reader owns.
#include "dungeon/CDungeon.h"
#include "system/CGameSystem.h"
#include "system/io/Path.h"
#include "title/CTitle.h"
#include "town/CTown.h"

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

constexpr int kDungeon = 3, kFloor = 2;
const char* const kAutomapFile = "Content/data1/Dungeon/OD/0302_OD.txt";
const char* const kTables[] = {"Town.tsv", "OnePointTitle.tsv", "OnePointText.tsv", "Title.tsv"};

struct Fixture {
    CGameSystem* system = nullptr;
    CDungeon* dungeon = nullptr;
    fs::path folder;
};

Fixture& Setup() {
    static Fixture fixture = [] {
        Fixture f;
        f.folder = fs::temp_directory_path() / ("mirehold-fuzz-tables-" + std::to_string(getpid()));
        fs::create_directories(f.folder / "Content/data1/Dungeon/OD");
        fs::create_directories(f.folder / "Content/txt1/JP");
        fs::current_path(f.folder);
        std::atexit([] {
            std::error_code ec;
            fs::current_path(fs::temp_directory_path(), ec);
            fs::remove_all(fixture.folder, ec);
        });
        // Without a started platform every image and sound load fails harmlessly; files are plain files.
        f.system = new CGameSystem();
        f.dungeon = new CDungeon(f.system);
        return f;
    }();
    return fixture;
}

void WriteAll(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void CheckAutomap(Fixture& f, const uint8_t* data, size_t size) {
    WriteAll(kAutomapFile, data, size);
    CDungeon& d = *f.dungeon;
    d.LoadAutomap(kDungeon, kFloor);
    const int explored = d.CountExploredCells();
    if (explored < 0 || explored > DUNGEON_MAP_CELLS) std::abort();
    const int mapped = d.CountMappedCells(kDungeon, kFloor);
    if (mapped < 0 || mapped > DUNGEON_MAP_CELLS) std::abort();
    if (!d.SaveAutomap(kDungeon, kFloor)) std::abort();
    const std::vector<uint8_t> back = ReadAll(kAutomapFile);
    if (back.size() != static_cast<size_t>(DUNGEON_MAP_CELLS)) std::abort();
    // A file longer than the largest one the game reads is not read at all: all unseen.
    const bool read = size <= size_t{1} << 20;
    for (size_t i = 0; i < back.size(); ++i)
        if (back[i] != (read && i < size ? data[i] : 0)) std::abort();
    // Revealing around any cell, inside the map or not, stays on the map.
    if (size >= 2) d.RevealAround(static_cast<int8_t>(data[0]) + 75, static_cast<int8_t>(data[1]) + 75);
}

void CheckTable(Fixture& f, int which, const uint8_t* data, size_t size) {
    WriteAll(io::TextPath(f.system->language, kTables[which]), data, size);
    if (which == 3) {
        const CTitle title(f.system);
        if (title.text.Size() > 2 + 9998) std::abort();
        return;
    }
    const CTown town(f.system);
    if (town.text.Size() > TOWN_TIP_TEXT_BASE + 100) std::abort();
    // Each file fills its own lines only.
    for (int line = 0; line < town.text.Size(); ++line) {
        const bool owned = which == 0   ? line >= 2 && line < TOWN_TIP_TITLE_BASE
                           : which == 1 ? line > TOWN_TIP_TITLE_BASE && line < TOWN_TIP_TEXT_BASE
                                        : line > TOWN_TIP_TEXT_BASE;
        if (!owned && !town.text.Get(line).empty()) std::abort();
    }
    std::error_code ec;
    fs::remove(io::TextPath(f.system->language, kTables[which]), ec);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Fixture& f = Setup();
    const int which = data[0] % 5;
    if (which == 0)
        CheckAutomap(f, data + 1, size - 1);
    else
        CheckTable(f, which - 1, data + 1, size - 1);
    return 0;
}
