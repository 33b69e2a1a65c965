// Where the kit writes: paths relative to the output folder, parent folders made on demand. The first failure is
// kept and every later write is skipped, so a bad output folder fails fast with one clear message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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

private:
    bool Fail(const std::string& message);
    std::string Full(std::string_view relPath) const;

    std::string root_;
    std::string error_;
    int files_ = 0;
};

} // namespace kit
