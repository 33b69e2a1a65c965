/*
 * Starts the platform for the suite, hard-links the generated content into the work folder before
 * a test, and sets the platform switches, of which tear-down resets scripted input and raster.
 */
#include "tests/support/SampleGameTest.h"

#include "platform/plat.h"

namespace fs = std::filesystem;

namespace testsupport {

fs::path SampleContent() {
    return fs::path(MIREHOLD_BINARY_DIR) / "game" / "Content";
}

void SampleGameTest::SetUpTestSuite() {
    EnsurePlatform();
}

void SampleGameTest::SetUp() {
    ASSERT_TRUE(fs::is_directory(SampleContent() / "txt1"))
        << "no sample content in " << SampleContent() << ": ctest's kit_generate entry writes it";
    std::error_code ec;
    // Hard links work just within one file system; source and target both lie under
    // MIREHOLD_BINARY_DIR. A failure lands in ec instead of being thrown.
    fs::copy(SampleContent(), fs::path(dir.Path()) / "Content",
             fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
    ASSERT_FALSE(ec) << "cannot link the sample content into " << dir.Path() << ": " << ec.message();
    plat::SetHeadless(true);
    plat::SetVirtualClock(true);
    plat::SetScriptedInput(true);
    plat::SetNoRaster(true);
}

void SampleGameTest::TearDown() {
    plat::SetScriptedInput(false);
    plat::SetNoRaster(false);
}

std::string SampleGameTest::SuiteName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return test ? test->test_suite_name() : "sample_game";
}

} // namespace testsupport
