// The galleries have one list of names: every name builds its gallery, the driver's help shows each, and an unknown
// name is refused with the list.
#include "tools/gallery/Gallery.h"
#include "tools/headless/Driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the driver's entry with these arguments; returns its exit code and what it printed.
int RunDriver(std::vector<std::string> args, std::string* out, std::string* err) {
    args.insert(args.begin(), "mirehold-headless");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = headless::Main(static_cast<int>(argv.size()), argv.data());
    *out = testing::internal::GetCapturedStdout();
    *err = testing::internal::GetCapturedStderr();
    return rc;
}

TEST(GalleryNames, EveryNameBuildsItsGalleryAndUnknownNamesNone) {
    const std::vector<std::string> names = gallery::Names();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_NE(gallery::Make(name), nullptr) << name;
    EXPECT_NE(gallery::Make(""), nullptr); // a bare --gallery
    for (const char* unknown : {"nope", "Platform", "battle-", " items"})
        EXPECT_EQ(gallery::Make(unknown), nullptr) << unknown;
}

// True when `text` holds `name` as a whole item of a list: after a blank, before a comma or a line end.
bool ListsName(const std::string& text, const std::string& name) {
    for (const char* end : {",", "\n"})
        if (text.find(" " + name + end) != std::string::npos) return true;
    return false;
}

TEST(GalleryNames, HelpListsEveryNameAndAnUnknownNameIsRefusedWithThem) {
    std::string help, refused, ignored;
    ASSERT_EQ(RunDriver({"--help"}, &help, &ignored), 0);
    // The options around the gallery's are still there.
    for (const char* option : {"--gallery [NAME]", "--draw-log FILE", "--spell ID", "--autoplay"})
        EXPECT_NE(help.find(option), std::string::npos) << option;

    EXPECT_EQ(RunDriver({"--dir", ".", "--gallery", "nope"}, &ignored, &refused), 2);
    EXPECT_NE(refused.find("unknown gallery 'nope'"), std::string::npos) << refused;
    for (const std::string& name : gallery::Names()) {
        EXPECT_TRUE(ListsName(help, name)) << name << " not in\n" << help;
        EXPECT_TRUE(ListsName(refused, name)) << name << " not in\n" << refused;
    }
}

} // namespace
