/*
 * Puts bytes on disk under one root folder and reports failure through return values and a stored
 * message. Images and copied files are first turned into bytes in memory, then pass through Write,
 * which compares digests while recording, makes the parent folder and counts the file. The writing
 * methods test Ok() on entry, so a caller may ignore their results and check once at the end.
 */
#include "tools/content-kit/Output.h"

#include "tools/content-kit/Png.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace kit {

namespace fs = std::filesystem;

std::string Output::Full(std::string_view relPath) const {
    return (fs::path(root_) / relPath).string();
}

bool Output::Fail(const std::string& message) {
    if (error_.empty()) error_ = message;
    return false;
}

bool Output::MakeDir(std::string_view relPath) {
    if (!Ok()) return false;
    const std::string path = Full(relPath);
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories also returns false for a folder that already exists, so the error code
    // and the folder itself are checked instead.
    if (ec || !fs::is_directory(path, ec)) return Fail("cannot create folder " + path + ": " + ec.message());
    return true;
}

namespace {

uint64_t Digest(const std::vector<uint8_t>& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (const uint8_t b : bytes)
        h = (h ^ b) * 1099511628211ull;
    return h;
}

} // namespace

std::vector<std::string> Output::Rewrites() const {
    std::vector<std::string> paths = rewrites_;
    std::sort(paths.begin(), paths.end());
    // unique drops only neighbouring duplicates, so the sort must come first.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

bool Output::Write(std::string_view relPath, const std::vector<uint8_t>& bytes) {
    if (!Ok()) return false;
    if (recording_) {
        const uint64_t digest = Digest(bytes);
        const auto [it, first] = digests_.try_emplace(std::string(relPath), digest);
        // try_emplace keeps the first digest, so later writes are compared with the first one:
        // contents A, B, A add the path once, A, B, B twice.
        if (!first && it->second != digest) rewrites_.push_back(it->first);
    }
    const fs::path path = Full(relPath);
    if (path.has_parent_path() && !MakeDir(fs::path(relPath).parent_path().string())) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error still shows in the state tested next.
    if (out) out.close();
    if (!out) return Fail("cannot write " + path.string());
    ++files_;
    return true;
}

bool Output::WritePng(std::string_view relPath, const Image& image) {
    if (!Ok()) return false;
    const std::vector<uint8_t> png = EncodePng(image);
    if (png.empty()) return Fail("cannot encode " + std::string(relPath));
    return Write(relPath, png);
}

bool Output::CopyIfPresent(const std::string& source, std::string_view relPath) {
    if (!Ok()) return false;
    std::ifstream in(source, std::ios::binary);
    // A source that cannot be opened counts as absent; failures after this point are errors.
    if (!in) return true;
    std::error_code ec;
    const auto size = fs::file_size(source, ec);
    if (ec) return Fail("cannot read " + source + ": " + ec.message());
    std::vector<uint8_t> bytes(size);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return Fail("cannot read " + source);
    return Write(relPath, bytes);
}

} // namespace kit
