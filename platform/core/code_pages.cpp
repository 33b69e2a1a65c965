// Start-up builds the renderer's shaders with a large compiler; the code pages it ran stay counted against the
// game's memory long after. Pages of read-only file mappings are clean copies of their files, so dropping them
// loses nothing: what runs again comes back from the page cache on first touch.
#include "platform/plat.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace plat {
namespace {

struct Mapping {
    uintptr_t begin = 0, end = 0;
    bool droppable = false;
};

// "begin-end perms offset dev inode path": read-only, backed by a file and not a device.
Mapping ParseHeader(const std::string& line) {
    Mapping m;
    unsigned long begin = 0, end = 0, offset = 0, inode = 0;
    char perms[8] = {};
    char dev[16] = {};
    int pathAt = 0;
    if (std::sscanf(line.c_str(), "%lx-%lx %7s %lx %15s %lu %n", &begin, &end, perms, &offset, dev, &inode, &pathAt) <
        6)
        return m;
    m.begin = begin;
    m.end = end;
    const std::string path = pathAt > 0 ? line.substr(static_cast<size_t>(pathAt)) : std::string();
    m.droppable = perms[0] == 'r' && perms[1] == '-' && inode != 0 && path.rfind('/', 0) == 0 &&
                  path.rfind("/dev/", 0) != 0 && end > begin;
    return m;
}

bool IsHeader(const std::string& line) {
    // Field lines start with a capitalised name ("Rss:", "VmFlags:"); headers with a hexadecimal address.
    return !line.empty() && ((line[0] >= '0' && line[0] <= '9') || (line[0] >= 'a' && line[0] <= 'f'));
}

} // namespace

size_t ReleaseCodePages() {
    std::ifstream in("/proc/self/smaps");
    if (!in) return 0;
    size_t dropped = 0;
    Mapping current;
    std::string line;
    while (std::getline(in, line)) {
        if (IsHeader(line)) {
            current = ParseHeader(line);
            continue;
        }
        // Pages written since the mapping was made (a private copy, counted as anonymous) exist nowhere else.
        if (!current.droppable || line.rfind("Anonymous:", 0) != 0) continue;
        unsigned long anonymousKb = 1;
        if (std::sscanf(line.c_str() + 10, "%lu", &anonymousKb) == 1 && anonymousKb == 0 &&
            madvise(reinterpret_cast<void*>(current.begin), current.end - current.begin, MADV_DONTNEED) == 0)
            dropped += current.end - current.begin;
        current.droppable = false;
    }
    return dropped;
}

} // namespace plat
