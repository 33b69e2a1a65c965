// The draw check over every spell id with a class of its own: each played in the spell viewer on its test battle with
// the sample content, none may bunch an image's draws at the screen's corner, draw an image slot that nothing
// loaded, draw far off the screen for many frames, run on past its end frame or keep records of two widths over the same
// ints of its work area, except as listed below.
//
// The whole list costs minutes, so each run of the test program checks a sixteenth of the ids (every sixteenth id, a
// different sixteenth each day); MIREHOLD_DRAW_CHECK_ALL=1 checks them all (tools/scripts/spell-draw-check.sh does, in
// parallel), MIREHOLD_DRAW_CHECK_LIST=1 prints what was found for every id checked and MIREHOLD_DRAW_CHECK_DIGESTS=1
// the digest of everything each id did.
#include "platform/plat.h"
#include "spells/SpellRegistry.h"
#include "tests/spells/DrawCheck.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace drawcheck;

// Image slots these animations draw and leave empty on purpose (a glow set's missing core, a burst's unused ring, a
// layer without a picture, a picture whose choice was left open and is kept empty): they show nothing, as meant. 1503's
// shards pick their last layer from 12 to 14 as their siblings' do, but 1503 has no picture for 14.
struct EmptySlots {
    int id;
    std::vector<int> slots;
};
// 1963's strikes of image group g draw sparks from g + 1 to g + 3 and a burst from g + 6 to g + 8, of which it loads
// only 11, 12, 21, 22 and 31.
const std::vector<int> kSlots1963 = {1,  2,  3,  6,  7,  8,  13, 16, 17, 18, 23, 26, 27,
                                     28, 32, 33, 36, 37, 38, 41, 42, 43, 46, 47, 48};
const EmptySlots kEmptySlots[] = {
    {121, {22}},
    {128, {7}},
    {129, {7}},
    {130, {0, 7}},
    {141, {42}},
    {142, {42}},
    {143, {3, 4, 5, 42}},
    {144, {32, 42}},
    {145, {32, 42}},
    {146, {32, 42}},
    {166, {42, 44}},
    {169, {40, 42}},
    {171, {7, 52}},
    {173, {7, 52}},
    {182, {51, 54, 57}},
    {267, {5}},
    {281, {42}},
    {282, {42}},
    {286, {8}},
    {301, {5}},
    {302, {5}},
    {303, {7}},
    {319, {7}},
    {335, {41, 43}},
    {343, {42}},
    {344, {42}},
    {364, {92}},
    {365, {7}},
    {366, {5}},
    {463, {7, 17, 27}},
    {467, {31, 32}},
    {468, {31, 32}},
    {481, {12}},
    {482, {12}},
    {483, {12}},
    {506, {22}},
    {523, {42}},
    {524, {42}},
    {542, {48}},
    {545, {90, 91}},
    {585, {12}},
    {605, {42}},
    {606, {42}},
    {607, {22}},
    {608, {22, 61, 62}},
    {609, {0, 7}},
    {611, {62, 72}},
    {614, {32, 42}},
    {615, {32, 42}},
    {616, {0, 7}},
    {617, {0, 7}},
    {627, {0}},
    {628, {0}},
    {630, {9}},
    {641, {71}},
    {643, {71}},
    {681, {20, 22}},
    {685, {5, 6, 7, 8}},
    {686, {7}},
    {705, {30, 31, 40, 41}},
    {706, {30, 31, 40, 41}},
    {710, {30, 31, 40, 41}},
    {729, {7}},
    {730, {7}},
    {731, {7}},
    {744, {0, 1, 7}},
    {746, {0, 7}},
    {747, {0, 7}},
    {748, {0}},
    {764, {5}},
    {781, {22}},
    {782, {0, 7}},
    {783, {3}},
    {784, {0, 7}},
    {787, {0, 7}},
    {798, {22}},
    {799, {71}},
    {825, {6, 15}},
    {829, {0, 7}},
    {831, {3, 4, 24}},
    {832, {40, 41}},
    {833, {40, 41}},
    {843, {42}},
    {844, {42}},
    {854, {22}},
    {859, {3, 4, 5, 6}},
    {864, {0, 7}},
    {865, {0, 7}},
    {889, {3, 4}},
    {903, {22}},
    {908, {22}},
    {951, {13}},
    {952, {13, 33}},
    {961, {3, 4, 5}},
    {1503, {14}},
    {1513, {14}},
    {1543, {14}},
    {1553, {14}},
    {1777, {5}},
    {1778, {5}},
    {1779, {7}},
    {1961, {30}},
    {1963, kSlots1963},
};

// Faults known to stay until their ids are fixed, each with what the check sees and why. An entry whose id no longer
// shows its fault fails the check: remove it with the fix.
struct Known {
    int id;
    unsigned faults;
    const char* reason;
};
const std::vector<Known> kKnown = {};

unsigned KnownFaultsOf(int id) {
    unsigned faults = 0;
    for (const Known& k : kKnown)
        faults |= k.id == id ? k.faults : 0u;
    return faults;
}

// The faults of a report, less the slots left empty on purpose.
unsigned FaultsOf(const Report& r) {
    unsigned faults = r.Faults();
    if (!(faults & kUnloaded)) return faults;
    for (const EmptySlots& e : kEmptySlots)
        if (e.id == r.id) {
            const bool allMeant = std::all_of(r.unloadedSlots.begin(), r.unloadedSlots.end(), [&](int slot) {
                return std::find(e.slots.begin(), e.slots.end(), slot) != e.slots.end();
            });
            if (allMeant) faults &= ~static_cast<unsigned>(kUnloaded);
        }
    return faults;
}

constexpr int kGroupSize = 12;
constexpr int kSampleParts = 16;

constexpr int CheckedCount() {
    int n = 0;
    for (int id = 0; id < 2000; ++id)
        n += HasOwnSpellClass(id) ? 1 : 0;
    return n;
}
constexpr int kGroups = (CheckedCount() + kGroupSize - 1) / kGroupSize;

// The ids of a group: kGroupSize consecutive ones of the checked list.
std::vector<int> Group(int group) {
    const std::vector<int> all = CheckedIds();
    const size_t first = static_cast<size_t>(group) * kGroupSize;
    const size_t end = std::min(all.size(), first + kGroupSize);
    return first < end ? std::vector<int>(all.begin() + static_cast<std::ptrdiff_t>(first),
                                          all.begin() + static_cast<std::ptrdiff_t>(end))
                       : std::vector<int>{};
}

// Which ids of a group this run checks: all of them, or those of today's part.
std::vector<int> Checked(int group) {
    if (std::getenv("MIREHOLD_DRAW_CHECK_ALL")) return Group(group);
    const long part = static_cast<long>(std::time(nullptr) / 86400) % kSampleParts;
    std::vector<int> ids;
    const std::vector<int> all = Group(group);
    for (size_t i = 0; i < all.size(); ++i)
        if ((static_cast<long>(group) * kGroupSize + static_cast<long>(i)) % kSampleParts == part)
            ids.push_back(all[i]);
    return ids;
}

class SpellDrawCheck : public ::testing::TestWithParam<int> {
protected:
    SpellDrawCheck() : dir_("spell-draw-check") {}
    void SetUp() override {
        testsupport::EnsurePlatform();
        // The sample content that ctest generates before the tests (the kit fixture).
        const fs::path content = fs::path(MIREHOLD_BINARY_DIR) / "game" / "Content";
        ASSERT_TRUE(fs::is_directory(content)) << content << " is missing: run the kit_generate test first";
        fs::create_directory_symlink(content, fs::path(dir_.Path()) / "Content");
        plat::SetNoRaster(true);
    }
    void TearDown() override { plat::SetNoRaster(false); }

    testsupport::ScopedWorkDir dir_;
};

TEST_P(SpellDrawCheck, DrawsOnScreenFromLoadedImagesAndEnds) {
    const bool list = std::getenv("MIREHOLD_DRAW_CHECK_LIST") != nullptr;
    const bool digests = std::getenv("MIREHOLD_DRAW_CHECK_DIGESTS") != nullptr;
    for (const Report& r : CheckSpells(Checked(GetParam()))) {
        const unsigned faults = FaultsOf(r), known = KnownFaultsOf(r.id);
        if (list) std::printf("%s (done %d, %d ms)\n", r.Describe().c_str(), r.doneFrame, r.milliseconds);
        if (digests) std::printf("digest %d %016llx\n", r.id, static_cast<unsigned long long>(r.digest));
        EXPECT_EQ(faults & ~known, 0u) << r.Describe();
        EXPECT_EQ(faults & known, known) << "spell " << r.id << " no longer shows a known fault: remove its entry";
    }
}

INSTANTIATE_TEST_SUITE_P(Ids, SpellDrawCheck, ::testing::Range(0, kGroups),
                         [](const ::testing::TestParamInfo<int>& info) {
                             const std::vector<int> ids = Group(info.param);
                             return "ids_" + std::to_string(ids.front()) + "_" + std::to_string(ids.back());
                         });

} // namespace
