// Where the kit writes: paths relative to the output folder, parent folders made on demand. The first failure is
// kept and every later write is skipped, so a bad output folder fails fast with one clear message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kit {

class Image;

class Output {
public:
    explicit Output(std::string root) : root_(std::move(root)) {}

    bool Write(std::string_view relPath, const std::vector<uint8_t>& bytes);
    bool WritePng(std::string_view relPath, const Image& image);
    bool MakeDir(std::string_view relPath);
    // Copies a file from outside the tree; a missing source writes nothing and is not an error.
    bool CopyIfPresent(const std::string& source, std::string_view relPath);

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    int FilesWritten() const { return files_; }

    // Keeps a digest of every file written from now on, so that a test can find a path two writers draw differently
    // (the last write wins, and the first writer's callers see the other's file).
    void RecordRewrites() { recording_ = true; }
    // The paths written more than once with differing bytes while recording, sorted.
    std::vector<std::string> Rewrites() const;

private:
    bool Fail(const std::string& message);
    std::string Full(std::string_view relPath) const;

    std::string root_;
    std::string error_;
    int files_ = 0;
    bool recording_ = false;
    std::unordered_map<std::string, uint64_t> digests_;
    std::vector<std::string> rewrites_;
};

} // namespace kit
