// File access with reports of failures: a short list of the paths reported so far keeps each to one line per run.
#include "system/io/Files.h"

#include "platform/plat.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace io {
namespace {

constexpr std::string_view kContentRoot = "Content";

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// Content paths may spell the separator either way.
bool SamePath(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && !(IsSeparator(a[i]) && IsSeparator(b[i]))) return false;
    return true;
}

// The separator after the root is required, so "Contents/a.txt" is outside, and so is "Content"
// alone. The root's name must match in case.
bool UnderContent(std::string_view path) {
    return path.size() > kContentRoot.size() && path.substr(0, kContentRoot.size()) == kContentRoot &&
           IsSeparator(path[kContentRoot.size()]);
}

// The paths reported so far; few, since a folder stands for everything beneath it.
struct Reports {
    // Held across both the lookup and the append, so two threads that fail on the same path at the
    // same moment still print one line.
    std::mutex mutex;
    std::vector<std::string> paths;
};

Reports& GetReports() {
    // Built on the first call, so a failure reported while other globals are still being
    // constructed finds a ready list.
    static Reports reports;
    return reports;
}

// True when `path` or a folder above it was reported already.
bool Covered(const Reports& reports, std::string_view path) {
    for (const std::string& done : reports.paths) {
        // A path shorter than the stored one fails on size, so path[done.size()] is read only
        // where it exists. The separator test keeps a reported "Content/txt1" from silencing
        // "Content/txt10/a.txt".
        if (SamePath(path.substr(0, done.size()), done) &&
            (path.size() == done.size() || IsSeparator(path[done.size()])))
            return true;
    }
    return false;
}

void Add(Reports& reports, std::string_view path, const char* what, const char* reason, const char* consequence) {
    // The list needs its own copy, since path is only a view of the caller's characters. The
    // caller must hold the mutex.
    reports.paths.emplace_back(path);
    std::fprintf(stderr, "mirehold: cannot %s %.*s%s; %s\n", what, static_cast<int>(path.size()), path.data(), reason,
                 consequence);
}

// Names the first missing folder on the way to `path` when there is one, else the file itself.
void ReportUnreadable(std::string_view path, bool undecodable = false) {
    Reports& reports = GetReports();
    const std::lock_guard<std::mutex> lock(reports.mutex);
    if (Covered(reports, path)) return;
    constexpr const char* kDefaults = "using defaults";
    // A decoding failure counts only when the file is there; otherwise the search below names what
    // is missing.
    if (undecodable && plat::FileExists(path)) {
        Add(reports, path, "read", " (cannot be decoded)", kDefaults);
        return;
    }
    // Tests each parent folder from the top down. For "Content/txt1/EN/a.txt" these are "Content",
    // "Content/txt1" and "Content/txt1/EN"; if the second is missing, it is the one stored, and
    // later failures beneath it stay silent. Starting at 1 skips a leading separator, and doubled
    // separators are tested once.
    for (size_t i = 1; i < path.size(); ++i) {
        if (!IsSeparator(path[i]) || IsSeparator(path[i - 1])) continue;
        const std::string_view folder = path.substr(0, i);
        if (!plat::IsDirectory(folder)) {
            const char* reason = plat::FileExists(folder)   ? " (a file, not a folder)"
                                 : plat::PathExists(folder) ? " (not a folder)"
                                                            : " (missing)";
            Add(reports, folder, "read", reason, kDefaults);
            return;
        }
    }
    // Every parent is a folder by now, so the cause lies with the last name. A regular file found
    // here does exist but could not be read, hence the combined reason.
    const char* reason = plat::FileExists(path)    ? " (unreadable or too large)"
                         : plat::IsDirectory(path) ? " (a folder, not a file)"
                         : plat::PathExists(path)  ? " (not a file)"
                                                   : " (missing)";
    Add(reports, path, "read", reason, kDefaults);
}

void ReportUnwritable(std::string_view path, const char* what, const char* reason, const char* consequence) {
    Reports& reports = GetReports();
    const std::lock_guard<std::mutex> lock(reports.mutex);
    // Reads and writes share one list: once a path was reported as unreadable, a later failure to
    // write it prints nothing.
    if (!Covered(reports, path)) Add(reports, path, what, reason, consequence);
}

} // namespace

bool ReadFile(std::string_view path, std::vector<uint8_t>& out, size_t maxBytes) {
    if (plat::ReadFile(path, out, maxBytes)) return true;
    if (UnderContent(path)) ReportUnreadable(path);
    return false;
}

bool ReadFileHead(std::string_view path, std::vector<uint8_t>& out, size_t maxBytes) {
    if (plat::ReadFileHead(path, out, maxBytes)) return true;
    if (UnderContent(path)) ReportUnreadable(path);
    return false;
}

bool WriteFile(std::string_view path, const void* data, size_t size) {
    if (plat::WriteFileAtomic(path, data, size)) return true;
    ReportUnwritable(path, "write", "", "it is not saved");
    return false;
}

bool MakeFolder(std::string_view path) {
    if (plat::MakeDirectory(path)) return true;
    ReportUnwritable(path, "create", "", "nothing is saved there");
    return false;
}

void ReportFailure(std::string_view path, const char* what, const char* consequence) {
    ReportUnwritable(path, what, "", consequence);
}

void ReportFailure(std::string_view path, const char* what, const char* reason, const char* consequence) {
    // A named string, so that the pointer from c_str() stays valid for the whole call below.
    const std::string withParentheses = std::string(" (") + reason + ")";
    ReportUnwritable(path, what, withParentheses.c_str(), consequence);
}

void ReportDamaged(std::string_view path, const char* reason) {
    ReportFailure(path, "read", reason, "using defaults");
}

void ReportContentLoadFailure(std::string_view path, bool undecodable) {
    if (UnderContent(path)) ReportUnreadable(path, undecodable);
}

void ForgetReports() {
    Reports& reports = GetReports();
    const std::lock_guard<std::mutex> lock(reports.mutex);
    // The next failure on a path that was reported before prints its line again.
    reports.paths.clear();
}

} // namespace io
