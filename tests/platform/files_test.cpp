// File access: case-insensitive resolution, size-limited reads, atomic replacement.
#include "platform/plat.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <future>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(ResolvePath, FindsContentMadeOnCaseInsensitiveSystems) {
    testsupport::ScopedWorkDir dir("files_resolve");
    testsupport::WriteBytes("Content/img1/A.png", "A");
    testsupport::WriteBytes("Content/img1/b.png", "b");
    testsupport::WriteBytes("Content/img1/B.png", "B");
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"content/IMG1/a.PNG", "Content/img1/A.png"},
        {"Content\\img1\\A.png", "Content/img1/A.png"},
        {"content\\img1\\a.png", "Content/img1/A.png"},
        {"Content//img1/A.png", "Content//img1/A.png"}, // exists as written: kept
        {"Content/img1/b.png", "Content/img1/b.png"},   // exact spelling wins over a case match
        {"Content/img1/B.png", "Content/img1/B.png"},
        {"CONTENT/img1/b.png", "Content/img1/b.png"},
        {"Content/img1/missing.png", "Content/img1/missing.png"}, // nothing better: as written
        {"Content\\none\\x.png", "Content/none/x.png"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::ResolvePath(c.in), c.out) << c.in;
    EXPECT_TRUE(plat::FileExists("CONTENT/IMG1/A.PNG"));
    EXPECT_FALSE(plat::FileExists("content/img1"));
    EXPECT_TRUE(plat::IsDirectory("content/IMG1"));
    EXPECT_FALSE(plat::IsDirectory("Content/img1/A.png"));
}

// Writes, folders made, renames and removals land where reads look: in the folders as they are spelled on disk,
// never in new ones spelled as the game names them.
TEST(ResolvePath, WritesLandWhereReadsLook) {
    testsupport::ScopedWorkDir dir("files_resolve_writes");
    testsupport::WriteBytes("Content/Data1/Dungeon/0101_B.txt", "B");
    const uint8_t bytes[2] = {'o', 'k'};
    struct Case {
        const char* name;
        std::function<bool()> op;
        const char* lands; // as spelled on disk, empty when nothing is left there
        const char* content;
    };
    const Case cases[] = {
        {"folder", [] { return plat::MakeDirectory("Content/data1/Dungeon/OD"); }, "Content/Data1/Dungeon/OD", ""},
        {"folder there", [] { return plat::MakeDirectory("content/DATA1"); }, "Content/Data1", ""},
        {"new file", [&] { return plat::WriteFileAtomic("Content/data1/Dungeon/OD/0101_OD.txt", bytes, 2); },
         "Content/Data1/Dungeon/OD/0101_OD.txt", "ok"},
        {"file there", [&] { return plat::WriteFileAtomic("content/data1/dungeon/0101_b.TXT", bytes, 1); },
         "Content/Data1/Dungeon/0101_B.txt", "o"},
        {"unflushed file", [&] { return plat::WriteNewFile("Content/data1/Dungeon/OD/0102_OD.txt.tmp", bytes, 2); },
         "Content/Data1/Dungeon/OD/0102_OD.txt.tmp", "ok"},
        {"rename",
         [] {
             return plat::RenamePath("Content/data1/Dungeon/OD/0102_OD.txt.tmp",
                                     "Content/data1/Dungeon/OD/0102_OD.txt");
         },
         "Content/Data1/Dungeon/OD/0102_OD.txt", "ok"},
        {"sync", [] { return plat::SyncFolder("Content/data1/Dungeon/OD"); }, "Content/Data1/Dungeon/OD", ""},
        {"remove", [] { return plat::RemovePath("Content/data1/Dungeon/OD/0102_od.txt"); }, "", ""},
        // A rename keeps its name beside one spelled otherwise, which stays as it was.
        {"rename beside another spelling",
         [] { return plat::RenamePath("Content/data1/Dungeon/OD/0101_OD.txt", "Content/data1/Dungeon/0101_b.txt"); },
         "Content/Data1/Dungeon/0101_b.txt", "ok"},
        {"fresh folder", [] { return plat::MakeDirectory("Fresh"); }, "Fresh", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.op());
        if (*c.lands && !fs::is_directory(c.lands)) EXPECT_EQ(testsupport::ReadBytes(c.lands), c.content);
        if (*c.lands) EXPECT_TRUE(fs::exists(c.lands));
        EXPECT_FALSE(fs::exists("Content/data1"));
    }
    EXPECT_FALSE(fs::exists("Content/Data1/Dungeon/OD/0102_OD.txt"));
    EXPECT_EQ(testsupport::ReadBytes("Content/Data1/Dungeon/0101_B.txt"), "o");
    EXPECT_FALSE(fs::exists("Content/Data1/Dungeon/0101_b.TXT"));
}

// On a read-only filesystem the unlink of a missing entry fails too, and nothing there must still count as removed;
// what is there stays and is not. Needs a mount of its own, in a child with a mount namespace of its own.
TEST(RemovePath, NothingThereCountsAsRemovedOnAReadOnlyFilesystem) {
    testsupport::ScopedWorkDir dir("files_remove_read_only");
    testsupport::WriteBytes("Ro/file", "f");
    testsupport::WriteBytes("Ro/folder/file", "f");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("Ro", "Ro", nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, "Ro", nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            ::_exit(99);
        int failed = 0;
        if (!plat::RemovePath("Ro/missing")) failed |= 1;
        if (!plat::RemovePath("Ro/missing.new")) failed |= 2;
        if (plat::RemovePath("Ro/file")) failed |= 4;
        if (plat::RemovePath("Ro/folder")) failed |= 8;
        ::_exit(failed);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 99) GTEST_SKIP() << "no mount of its own here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::exists("Ro/file"));
    EXPECT_TRUE(fs::exists("Ro/folder/file"));
}

TEST(ReadFile, SizeLimitAndRefusals) {
    testsupport::ScopedWorkDir dir("files_read");
    testsupport::WriteBytes("data/t.bin", std::string("\x01\x02\x03\x04", 4));
    std::vector<uint8_t> out = {9, 9};
    ASSERT_TRUE(plat::ReadFile("DATA/T.BIN", out, 4));
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_FALSE(plat::ReadFile("data/t.bin", out, 3));
    EXPECT_TRUE(out.empty());
    out = {9};
    EXPECT_FALSE(plat::ReadFile("data/none.bin", out, 100));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(plat::ReadFile("data", out, 100)); // a folder is no file
    testsupport::WriteBytes("data/empty.bin", "");
    EXPECT_TRUE(plat::ReadFile("data/empty.bin", out, 0));
    EXPECT_TRUE(out.empty());
}

TEST(ReadFileHead, TakesTheFirstBytesOfAFileOfAnySize) {
    testsupport::ScopedWorkDir dir("files_read_head");
    testsupport::WriteBytes("data/t.bin", std::string("\x01\x02\x03\x04", 4));
    testsupport::WriteBytes("data/empty.bin", "");
    struct Case {
        const char* path;
        size_t maxBytes;
        bool ok;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"data/t.bin", 3, true, {1, 2, 3}},
        {"DATA/T.BIN", 4, true, {1, 2, 3, 4}},
        {"data/t.bin", 100, true, {1, 2, 3, 4}},
        {"data/t.bin", 0, true, {}},
        {"data/empty.bin", 10, true, {}},
        {"data/none.bin", 10, false, {}},
        {"data", 10, false, {}}, // a folder is no file
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out = {9, 9};
        EXPECT_EQ(plat::ReadFileHead(c.path, out, c.maxBytes), c.ok) << c.path << " " << c.maxBytes;
        EXPECT_EQ(out, c.bytes) << c.path << " " << c.maxBytes;
    }
}

// A pipe where a file should be read or written is refused at once. An open that waits on the pipe is let go by
// opening and closing the pipe's other end until it returns, so a fault fails the test instead of hanging it.
TEST(ReadFile, APipeInAFilesPlaceIsRefusedWithoutWaiting) {
    testsupport::EnsurePlatform(); // the font and sound loads refuse everything before the platform starts
    testsupport::ScopedWorkDir dir("files_pipe");
    struct Case {
        const char* pipe;
        std::function<bool()> refused;
        bool readerFirst = false;
    };
    static const uint8_t kByte = 1;
    const Case cases[] = {
        {"opt.vqx",
         [] {
             std::vector<uint8_t> out;
             return !plat::ReadFile("opt.vqx", out, 1024) && out.empty();
         }},
        {"face.ttf", [] { return plat::AddFontFile("face.ttf") == -1; }},
        {"sound.wav", [] { return plat::LoadSound("sound.wav", 1) == -1; }},
        // Replacing a file writes a temporary beside it first.
        {"key.vqx.tmp", [] { return !plat::WriteFileAtomic("key.vqx", &kByte, 1) && !fs::exists("key.vqx"); }},
        {"new.bin", [] { return !plat::WriteNewFile("new.bin", &kByte, 1); }},
        // With a reader on the pipe the open itself succeeds; the file type refuses it.
        {"read.vqx.tmp", [] { return !plat::WriteFileAtomic("read.vqx", &kByte, 1) && !fs::exists("read.vqx"); }, true},
        {"read.bin", [] { return !plat::WriteNewFile("read.bin", &kByte, 1); }, true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(::mkfifo(c.pipe, 0644), 0) << c.pipe;
        const int held = c.readerFirst ? ::open(c.pipe, O_RDONLY | O_NONBLOCK) : -1;
        std::future<bool> refused = std::async(std::launch::async, c.refused);
        // A waiting open is let go by the other end: a reader kept until the call returns, so that a writer let go
        // never meets a broken pipe, and a writer closed at once, so that a reader let go reads the end of the file.
        int reader = -1;
        bool waited = false;
        while (refused.wait_for(std::chrono::milliseconds(waited ? 100 : 5000)) != std::future_status::ready) {
            waited = true;
            if (reader < 0) reader = ::open(c.pipe, O_RDONLY | O_NONBLOCK);
            const int writer = ::open(c.pipe, O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
        }
        if (reader >= 0) ::close(reader);
        if (held >= 0) ::close(held);
        EXPECT_FALSE(waited) << c.pipe;
        EXPECT_TRUE(refused.get()) << c.pipe;
        EXPECT_TRUE(fs::is_fifo(c.pipe)) << c.pipe;
    }
}

// A lease another holder has on a file is waited for, as a plain open waits, by reads and writes alike.
TEST(ReadFile, ALeaseOnTheFileIsWaitedFor) {
    testsupport::ScopedWorkDir dir("files_lease");
    struct sigaction quiet {
    }, previous{};
    quiet.sa_handler = [](int) {};
    ASSERT_EQ(::sigaction(SIGIO, &quiet, &previous), 0);
    struct Case {
        const char* file;
        int holderMode, lease;
        std::function<bool()> opened;
    };
    static const uint8_t kByte = 1;
    const Case cases[] = {
        {"read.bin", O_WRONLY, F_WRLCK,
         [] {
             std::vector<uint8_t> out;
             return plat::ReadFile("read.bin", out, 16);
         }},
        {"new.bin", O_RDONLY, F_RDLCK, [] { return plat::WriteNewFile("new.bin", &kByte, 1); }},
        {"key.vqx.tmp", O_RDONLY, F_RDLCK, [] { return plat::WriteFileAtomic("key.vqx", &kByte, 1); }},
    };
    for (const Case& c : cases) {
        testsupport::WriteBytes(c.file, "x");
        const int holder = ::open(c.file, c.holderMode);
        ASSERT_GE(holder, 0) << c.file;
        if (::fcntl(holder, F_SETLEASE, c.lease) != 0) {
            ::close(holder);
            ::sigaction(SIGIO, &previous, nullptr);
            GTEST_SKIP() << "no leases here";
        }
        std::future<bool> opened = std::async(std::launch::async, c.opened);
        EXPECT_EQ(opened.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout) << c.file;
        ::fcntl(holder, F_SETLEASE, F_UNLCK);
        ::close(holder);
        EXPECT_TRUE(opened.get()) << c.file;
    }
    ::sigaction(SIGIO, &previous, nullptr);
}

TEST(WriteFileAtomic, ReplacesWholeAndLeavesNoTemporary) {
    testsupport::ScopedWorkDir dir("files_write");
    ASSERT_TRUE(plat::MakeDirectory("SaveData"));
    EXPECT_TRUE(plat::MakeDirectory("SaveData")); // already there
    EXPECT_FALSE(plat::MakeDirectory("missing/parent"));

    ASSERT_TRUE(plat::WriteFileAtomic("SaveData/opt.vqx", "old contents", 12));
    ASSERT_TRUE(plat::WriteFileAtomic("SaveData\\opt.vqx", "new", 3));
    EXPECT_EQ(testsupport::ReadBytes("SaveData/opt.vqx"), "new");
    ASSERT_TRUE(plat::WriteFileAtomic("SaveData/opt.vqx", nullptr, 0));
    EXPECT_EQ(testsupport::ReadBytes("SaveData/opt.vqx"), "");
    for (const auto& e : fs::directory_iterator("SaveData"))
        EXPECT_EQ(e.path().filename().string(), "opt.vqx") << "left behind: " << e.path();

    // A target that cannot be replaced: false, the old entry untouched, no temporary left.
    ASSERT_TRUE(plat::MakeDirectory("SaveData/slot"));
    testsupport::WriteBytes("SaveData/slot/keep", "k");
    EXPECT_FALSE(plat::WriteFileAtomic("SaveData/slot", "x", 1));
    EXPECT_TRUE(fs::is_directory("SaveData/slot"));
    EXPECT_FALSE(fs::exists("SaveData/slot.tmp"));
    EXPECT_FALSE(plat::WriteFileAtomic("NoFolder/file", "x", 1));
}

} // namespace
