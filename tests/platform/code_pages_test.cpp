// Dropping resident pages of read-only file mappings: only pages that still equal their files go.
#include "platform/plat.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr size_t kBytes = 64 * 4096;

// The mapping's resident kilobytes, from the kernel's own account.
long ResidentKb(const void* at) {
    std::ifstream in("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        unsigned long begin = 0, end = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &begin, &end) == 2) {
            const auto a = reinterpret_cast<uintptr_t>(at);
            inside = a >= begin && a < end;
            continue;
        }
        long kb = 0;
        if (inside && std::sscanf(line.c_str(), "Rss: %ld", &kb) == 1) return kb;
    }
    return -1;
}

char Sum(const char* p) {
    char s = 0;
    for (size_t i = 0; i < kBytes; i += 4096)
        s = static_cast<char>(s + p[i]);
    return s;
}

TEST(CodePagesTest, DropsUnwrittenPagesOfReadOnlyFilesAndKeepsPrivateCopies) {
    testsupport::ScopedWorkDir dir("code_pages");
    testsupport::WriteBytes("pages.bin", std::string(kBytes, 'a'));
    const int fd = ::open("pages.bin", O_RDONLY);
    ASSERT_GE(fd, 0);
    // A read-only mapping that only ever held the file's bytes.
    auto* clean = static_cast<char*>(::mmap(nullptr, kBytes, PROT_READ, MAP_PRIVATE, fd, 0));
    // A private copy written and then made read-only, as a loader does with relocated data.
    auto* copied = static_cast<char*>(::mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0));
    ::close(fd);
    ASSERT_NE(clean, MAP_FAILED);
    ASSERT_NE(copied, MAP_FAILED);
    copied[0] = 'z';
    for (size_t i = 4096; i < kBytes; i += 4096)
        (void)*static_cast<volatile char*>(copied + i);
    ASSERT_EQ(::mprotect(copied, kBytes, PROT_READ), 0);
    const char sum = Sum(clean);
    ASSERT_EQ(ResidentKb(clean), static_cast<long>(kBytes / 1024));

    EXPECT_GE(plat::ReleaseCodePages(), kBytes);

    EXPECT_EQ(ResidentKb(clean), 0);
    EXPECT_EQ(ResidentKb(copied), static_cast<long>(kBytes / 1024));
    EXPECT_EQ(copied[0], 'z');
    EXPECT_EQ(Sum(clean), sum);
    ::munmap(clean, kBytes);
    ::munmap(copied, kBytes);
}

} // namespace
