// Start-up builds the renderer's shaders with a large compiler; the code pages it ran stay counted against the
// game's memory long after. Pages of a read-only mapping of a regular file that were never written privately are the
// file's bytes, so dropping them keeps the page cache's copy: what runs again comes back from it on first touch.
#include "platform/plat.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace plat {
namespace {

struct Mapping {
    uintptr_t begin = 0, end = 0;
    bool candidate = false;
    // Pages that exist nowhere but in this mapping: private copies in memory or in swap, private huge pages. Each
    // must be read as zero (-1 = not read) before the mapping may go. Dirty pages of the file itself stay in the
    // page cache whatever the mapping does.
    long anonymous = -1, swap = -1, privateHugetlb = -1;

    bool Droppable() const { return candidate && anonymous == 0 && swap == 0 && privateHugetlb == 0; }
};

// "begin-end perms offset dev inode path": read-only and a regular file that is still the one mapped (not a device,
// shared memory, an anonymous file or a file deleted since).
Mapping ParseHeader(const std::string& line) {
    Mapping m;
    unsigned long begin = 0, end = 0, offset = 0, inode = 0;
    unsigned int major = 0, minor = 0;
    char perms[8] = {};
    int pathAt = 0;
    if (std::sscanf(line.c_str(), "%lx-%lx %7s %lx %x:%x %lu %n", &begin, &end, perms, &offset, &major, &minor, &inode,
                    &pathAt) < 7 ||
        pathAt <= 0 || end <= begin || inode == 0 || perms[0] != 'r' || perms[1] != '-')
        return m;
    const std::string path = line.substr(static_cast<size_t>(pathAt));
    struct stat st {};
    if (path.empty() || path[0] != '/' || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_ino != inode || ::major(st.st_dev) != major || ::minor(st.st_dev) != minor)
        return m;
    m.begin = begin;
    m.end = end;
    m.candidate = true;
    return m;
}

bool IsHeader(const std::string& line) {
    // Field lines start with a capitalised name ("Rss:", "VmFlags:"); headers with a hexadecimal address.
    return !line.empty() && ((line[0] >= '0' && line[0] <= '9') || (line[0] >= 'a' && line[0] <= 'f'));
}

void ReadField(Mapping& m, const std::string& line) {
    const auto field = [&](std::string_view name, long& into) {
        if (line.size() <= name.size() || line.compare(0, name.size(), name) != 0) return;
        long kb = 0;
        if (std::sscanf(line.c_str() + name.size(), "%ld", &kb) == 1 && kb >= 0) into = kb;
    };
    field("Anonymous:", m.anonymous);
    field("Swap:", m.swap);
    field("Private_Hugetlb:", m.privateHugetlb);
}

size_t Drop(const Mapping& m) {
    if (!m.Droppable() || madvise(reinterpret_cast<void*>(m.begin), m.end - m.begin, MADV_DONTNEED) != 0) return 0;
    return m.end - m.begin;
}

} // namespace

size_t ReleaseCodePages() {
    std::ifstream in("/proc/self/smaps");
    if (!in) return 0;
    size_t dropped = 0;
    Mapping current;
    std::string line;
    // A mapping's fields are all read before it is judged: their order is the kernel's.
    while (std::getline(in, line)) {
        if (IsHeader(line)) {
            dropped += Drop(current);
            current = ParseHeader(line);
        } else if (current.candidate) {
            ReadField(current, line);
        }
    }
    dropped += Drop(current);
    return dropped;
}

} // namespace plat
