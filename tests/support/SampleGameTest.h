// Whole-game tests through the real frame loop on the sample content that the test run generates once.
#pragma once

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testsupport {

// The sample content written by ctest's kit_generate entry before every test that needs it (<build>/game/Content).
// Read it only: other test programs read it at the same time.
std::filesystem::path SampleContent();

// Each test runs in a game folder of its own whose Content is a hard-linked copy of the sample content: the game
// replaces the files it writes there (the working automaps) instead of changing them, so its writes stay in this
// folder, and the copy costs no file data. The frame loop runs headless, on the virtual clock, with scripted input
// and no raster.
class SampleGameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    ScopedWorkDir dir{SuiteName()};

private:
    static std::string SuiteName();
};

} // namespace testsupport
