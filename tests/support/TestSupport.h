// Shared helpers of the test programs.
#pragma once

#include <string>

namespace testsupport {

// Starts the platform once per test program: headless, virtual clock, seeded. Safe to call from every test.
void EnsurePlatform();

// A fresh empty directory under the build tree, unique per name and process; the working directory while the
// guard lives, removed afterwards.
class ScopedWorkDir {
public:
    explicit ScopedWorkDir(const std::string& name);
    ~ScopedWorkDir();
    ScopedWorkDir(const ScopedWorkDir&) = delete;
    ScopedWorkDir& operator=(const ScopedWorkDir&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
};

// Writes bytes to a file (creating parent folders).
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

} // namespace testsupport
