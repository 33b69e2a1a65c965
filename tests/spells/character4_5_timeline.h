// What the tests of characters 4 and 5's spells share beyond the spell group fixture: a seeded run of draws, the
// frame-by-frame record of an animation (results, sounds, hit stops, shakes) and its run long after the end.
#pragma once

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace character45test {

// Seeds the generator so that its first draws of 0..99 are `rolls`.
inline void SeedRolls(const std::vector<int>& rolls) {
    if (rolls.empty()) return;
    for (uint32_t seed = 1; seed < 2000000; ++seed) {
        plat::SeedRand(seed);
        bool ok = true;
        for (int want : rolls)
            ok = ok && plat::Rand(99) == want;
        if (ok) {
            plat::SeedRand(seed);
            return;
        }
    }
    ADD_FAILURE() << "no seed";
}

// What frames 1..last of an animation did: the sound slots started, the waits (calls, milliseconds) and the shake
// requested on each frame. Every frame's result and the hit and end frames are checked on the way.
struct Observed {
    std::map<int, std::set<int>> sounds;
    std::map<int, std::pair<int64_t, int64_t>> waits;
    std::map<int, int> shakes; // frames with a non-zero request
};
inline Observed Play(CSpell& s, CGameSystem& system, int hit, int end, int last) {
    Observed seen;
    system.shakeRequest = 0; // as the clock update leaves it
    const spelltest::FrameLog log = spelltest::RunFrames(s, hit, end, last, [&](int f) {
        if (system.shakeRequest != 0) seen.shakes[f] = system.shakeRequest;
        system.shakeRequest = 0;
    });
    for (const auto& [f, slots] : log.sounds)
        seen.sounds[f].insert(slots.begin(), slots.end());
    seen.waits = log.waits;
    return seen;
}
// Hit stops of `ms` on each of frames first..last (none for ms 0).
inline std::map<int, std::pair<int64_t, int64_t>> Stops(int first, int last, int ms) {
    std::map<int, std::pair<int64_t, int64_t>> stops;
    for (int f = first; ms > 0 && f <= last; ++f)
        stops[f] = {1, ms};
    return stops;
}

// Frames 1..3000 and a few far past the end: the results stay right and the blend mode ends at none (the callers
// check that the sparks of 8000-9999 have all run out).
inline void ExpectRunsOnDefined(CSpell& s, int hit, int end) {
    spelltest::ExpectRunsFarPastTheEnd(s, hit, end);
    int blend = 0, param = 0;
    plat::GetDrawBlendMode(&blend, &param);
    EXPECT_EQ(blend, plat::kBlendNone);
    EXPECT_EQ(param, 255);
}

} // namespace character45test
