#include "tests/support/TestSupport.h"

#include "platform/plat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testsupport {

namespace {

// ctest runs a whole test program in one process: every test starts from the generator state a fresh process has,
// so a test's random draws never depend on the tests before it.
class ReseedBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { plat::SeedRand(1); }
};

} // namespace

void EnsurePlatform() {
    if (plat::IsInitialised()) return;
    // The software renderer without worker threads: none may still run when the leak check stops the process.
    setenv("LP_NUM_THREADS", "0", 0);
    plat::SetHeadless(true);
    plat::SetVirtualClock(true);
    plat::SeedRand(1);
    if (plat::Init() != 0) throw std::runtime_error("platform failed to start");
    std::atexit([] { plat::Shutdown(); });
    ::testing::UnitTest::GetInstance()->listeners().Append(new ReseedBeforeEachTest);
}

ScopedWorkDir::ScopedWorkDir(const std::string& name) {
    // The process id keeps test programs that ctest runs in parallel out of each other's folders.
    path_ = (fs::path(MIREHOLD_BINARY_DIR) / "test-work" / (name + "-" + std::to_string(::getpid()))).string();
    fs::remove_all(path_);
    fs::create_directories(path_);
    previous_ = fs::current_path().string();
    fs::current_path(path_);
}

ScopedWorkDir::~ScopedWorkDir() {
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(path_, ec);
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    const fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace testsupport
