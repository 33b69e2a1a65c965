// File access: path resolution for content made on case-insensitive systems, whole-file reads, atomic writes, and
// the folder operations that replace a set of files whole.
#include "platform/internal/state.h"
#include "platform/plat.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

std::string Normalise(std::string_view path) {
    std::string p(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

bool Exists(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Finds `name` in `dir` ignoring ASCII case; exact spelling wins when both exist.
bool FindNoCase(const std::string& dir, const std::string& name, std::string* found) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return false;
    bool ok = false;
    while (dirent* e = ::readdir(d)) {
        if (EqualNoCase(e->d_name, name)) {
            *found = e->d_name;
            ok = true;
            if (*found == name) break;
        }
    }
    ::closedir(d);
    return ok;
}

} // namespace

std::string ResolvePath(std::string_view path) {
    std::string p = Normalise(path);
    if (p.empty() || Exists(p)) return p;
    // Walk the components, fixing the case of each one that does not exist as written.
    std::string out;
    size_t start = 0;
    if (p[0] == '/') {
        out = "/";
        start = 1;
    }
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        std::string part = p.substr(start, end - start);
        if (!part.empty()) {
            std::string candidate = out.empty() || out.back() == '/' ? out + part : out + "/" + part;
            if (!Exists(candidate)) {
                std::string dir = out.empty() ? std::string(".") : out;
                std::string match;
                if (part != "." && part != ".." && FindNoCase(dir, part, &match))
                    candidate = out.empty() || out.back() == '/' ? out + match : out + "/" + match;
                else
                    return p; // nothing better: keep the path as written
            }
            out = candidate;
        }
        if (end == p.size()) break;
        start = end + 1;
    }
    return out;
}

namespace {

// The entry under its name as written, in its folder as reads find that. Were folders made as spelled beside their
// other spelling, every read beneath them would look in the new, empty ones.
std::string InFolderAsFound(std::string_view path) {
    const std::string p = Normalise(path);
    const size_t slash = p.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return p;
    return ResolvePath(p.substr(0, slash)) + p.substr(slash);
}

// Where a write lands: what is there as reads find it (content made on a case-insensitive system), else a new entry.
std::string WritePath(std::string_view path) {
    const std::string resolved = ResolvePath(path);
    return Exists(resolved) ? resolved : InFolderAsFound(path);
}

} // namespace

bool FileExists(std::string_view path) {
    struct stat st {};
    return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(std::string_view path) {
    struct stat st {};
    return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsEmptyDirectory(std::string_view path) {
    DIR* d = ::opendir(ResolvePath(path).c_str());
    if (!d) return false;
    bool empty = true;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (name != "." && name != "..") {
            empty = false;
            break;
        }
    }
    ::closedir(d);
    return empty;
}

bool PathExists(std::string_view path) {
    struct stat st {};
    return ::stat(ResolvePath(path).c_str(), &st) == 0;
}

namespace {

// Opens without waiting: without O_NONBLOCK a pipe in a file's place holds the call until its other end opens. A
// lease another program holds on a regular file refuses the non-blocking open; that one is waited for, as a plain
// open would. Anything but a regular file is refused (EINVAL); its size goes to *size when asked.
int OpenRegular(const char* path, int flags, mode_t mode, int64_t* size) {
    int fd = ::open(path, flags | O_NONBLOCK, mode);
    struct stat st {};
    if (fd < 0 && errno == EWOULDBLOCK && ::stat(path, &st) == 0 && S_ISREG(st.st_mode)) fd = ::open(path, flags, mode);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    if (size) *size = static_cast<int64_t>(st.st_size);
    return fd;
}

} // namespace

namespace detail {

int OpenRegularFile(const char* path, int64_t* size) {
    return OpenRegular(path, O_RDONLY | O_CLOEXEC, 0, size);
}

bool StampRegularFile(const char* path, FileStamp* stamp) {
    struct stat st {};
    if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    *stamp = FileStamp{st.st_size, int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec,
                       int64_t{st.st_ctim.tv_sec} * 1000000000 + st.st_ctim.tv_nsec, st.st_dev, st.st_ino};
    return true;
}

} // namespace detail

namespace {

// A file larger than maxBytes is refused when `whole`, else read up to maxBytes.
bool ReadUpTo(std::string_view path, std::vector<uint8_t>& out, size_t maxBytes, bool whole) {
    out.clear();
    const std::string p = ResolvePath(path);
    int64_t size = 0;
    const int fd = detail::OpenRegularFile(p.c_str(), &size);
    if (fd < 0) return false;
    if (whole && static_cast<uint64_t>(size) > maxBytes) {
        ::close(fd);
        return false;
    }
    out.resize(static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(size), maxBytes)));
    size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    out.resize(got); // a file that shrank while reading gives what was there
    return true;
}

} // namespace

bool ReadFile(std::string_view path, std::vector<uint8_t>& out, size_t maxBytes) {
    return ReadUpTo(path, out, maxBytes, true);
}

bool ReadFileHead(std::string_view path, std::vector<uint8_t>& out, size_t maxBytes) {
    return ReadUpTo(path, out, maxBytes, false);
}

namespace {

FileOpHook g_hook = nullptr;
void* g_hookContext = nullptr;

enum class Hooked { Run, Skip, Fail };

// What an armed test hook makes of this operation (errno set when it fails it).
Hooked Ask(FileOp op, const std::string& path) {
    if (!g_hook) return Hooked::Run;
    const int result = g_hook(op, path, g_hookContext);
    if (result == 0) return Hooked::Run;
    if (result < 0) return Hooked::Skip;
    errno = result;
    return Hooked::Fail;
}

bool Allowed(FileOp op, const std::string& path) {
    return Ask(op, path) != Hooked::Fail;
}

int OpenForWriting(const std::string& path) {
    if (!Allowed(FileOp::Open, path)) return -1;
    return OpenRegular(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644, nullptr);
}

bool WriteAll(int fd, const std::string& path, const uint8_t* bytes, size_t size) {
    size_t done = 0;
    while (done < size) {
        if (!Allowed(FileOp::Write, path)) {
            // A full disk takes part of a write before it refuses the rest.
            const int error = errno;
            [[maybe_unused]] const ssize_t part = ::write(fd, bytes + done, (size - done) / 2);
            errno = error;
            return false;
        }
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool Flush(int fd, const std::string& path) {
    const Hooked hooked = Ask(FileOp::Flush, path);
    return hooked == Hooked::Skip || (hooked == Hooked::Run && ::fsync(fd) == 0);
}

// Removes what is beneath an open folder; false when something stays.
bool RemoveContents(int dirFd, int depth) {
    DIR* d = ::fdopendir(dirFd);
    if (!d) {
        ::close(dirFd);
        return false;
    }
    bool ok = true;
    while (dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        if (::unlinkat(::dirfd(d), e->d_name, 0) == 0) continue;
        if (errno != EISDIR && errno != EPERM) {
            ok = false;
            continue;
        }
        // Folders are only ever a few levels deep here; a deeper tree is not ours to walk.
        const int sub =
            depth > 0 ? ::openat(::dirfd(d), e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
        if (sub < 0 || !RemoveContents(sub, depth - 1) || ::unlinkat(::dirfd(d), e->d_name, AT_REMOVEDIR) != 0)
            ok = false;
    }
    ::closedir(d);
    return ok;
}

} // namespace

void SetFileOpHook(FileOpHook hook, void* context) {
    g_hook = hook;
    g_hookContext = context;
}

namespace {

LoadFailureHook g_loadHook = nullptr;
void* g_loadHookContext = nullptr;

} // namespace

void SetLoadFailureHook(LoadFailureHook hook, void* context) {
    g_loadHook = hook;
    g_loadHookContext = context;
}

void detail::ReportLoadFailure(std::string_view path, LoadFailure why) {
    if (!g_loadHook) return;
    if (!path.empty() && path[0] == '/') {
        char buf[4096];
        if (::getcwd(buf, sizeof buf)) {
            const std::string_view cwd = buf;
            if (path.size() > cwd.size() + 1 && path.substr(0, cwd.size()) == cwd && path[cwd.size()] == '/')
                path.remove_prefix(cwd.size() + 1);
        }
    }
    g_loadHook(path, why, g_loadHookContext);
}

bool SyncWrites() {
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const Hooked hooked = Ask(FileOp::Flush, ".");
    const bool ok = hooked == Hooked::Skip || (hooked == Hooked::Run && ::syncfs(fd) == 0);
    ::close(fd);
    return ok;
}

bool WriteFileAtomic(std::string_view path, const void* data, size_t size) {
    const std::string target = WritePath(path);
    const std::string temp = target + ".tmp";
    const int fd = OpenForWriting(temp);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, temp, static_cast<const uint8_t*>(data), size) && Flush(fd, temp);
    if (::close(fd) != 0) ok = false;
    if (ok && !RenamePath(temp, target)) ok = false;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool WriteNewFile(std::string_view path, const void* data, size_t size) {
    const std::string target = WritePath(path);
    const int fd = OpenForWriting(target);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, target, static_cast<const uint8_t*>(data), size);
    if (::close(fd) != 0) ok = false;
    return ok;
}

bool RenamePath(std::string_view from, std::string_view to) {
    // The target keeps its own name: one of another spelling beside it would be replaced (a folder holding anything
    // refuses it) while the one named has just moved away, as a slot's folder does in a swap.
    const std::string source = ResolvePath(from);
    const std::string target = InFolderAsFound(to);
    return Allowed(FileOp::Rename, target) && ::rename(source.c_str(), target.c_str()) == 0;
}

bool SyncFolder(std::string_view path) {
    const std::string p = ResolvePath(path);
    const int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = Flush(fd, p);
    ::close(fd);
    return ok;
}

bool RemovePath(std::string_view path) {
    const std::string p = ResolvePath(path);
    if (::unlink(p.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR) return true;
    const int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // A read-only filesystem refuses the unlink even of an entry that is not there.
    if (fd < 0) return errno == ENOENT;
    constexpr int kDepth = 4;
    return RemoveContents(fd, kDepth) && ::rmdir(p.c_str()) == 0;
}

bool MakeDirectory(std::string_view path) {
    const std::string p = WritePath(path);
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    if (!Allowed(FileOp::Open, p)) return false;
    if (::mkdir(p.c_str(), 0755) == 0) return true;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode); // made by someone else meanwhile
}

} // namespace plat
