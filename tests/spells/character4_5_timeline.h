// What the tests of characters 4 and 5's spells share: tones under the sound names, a seeded run of draws, the
// frame-by-frame record of an animation (results, sounds, hit stops, shakes) and its run long after the end.
#pragma once

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "tests/spells/SpellFixture.h"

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

// One short MP3 tone under every name of Content/se1/Spell/: the sounds load by their content.
inline void WriteTones(std::initializer_list<const char*> names) {
    const std::string tone =
        testsupport::ReadBytes(std::string(MIREHOLD_SOURCE_DIR) + "/tests/fixtures/audio/tone.mp3");
    for (const char* name : names)
        testsupport::WriteBytes(std::string("Content/se1/Spell/") + name, tone);
}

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

// Live records (age 1 or more) of [first, end) in records of `width` ints.
inline int Live(const CSpell& s, int first, int end, int width) {
    int n = 0;
    for (int i = first; i < end; ++i)
        n += s.particles.Peek(i * width) > 0 ? 1 : 0;
    return n;
}

inline int Expected(int hit, int end, int f) {
    return f >= end ? ANIMATE_DONE : f >= hit ? ANIMATE_IMPACT : ANIMATE_RUNNING;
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
    for (int f = 1; f <= last; ++f) {
        system.shakeRequest = 0; // as the clock update leaves it
        const plat::Stats before = plat::GetStats();
        EXPECT_EQ(s.Animate(f), Expected(hit, end, f)) << "frame " << f;
        EXPECT_EQ(s.hitFrame, hit);
        EXPECT_EQ(s.endFrame, end);
        const plat::Stats after = plat::GetStats();
        if (after.waitCalls != before.waitCalls)
            seen.waits[f] = {after.waitCalls - before.waitCalls, after.waitMsTotal - before.waitMsTotal};
        for (int slot = 0; slot < SPELL_SOUND_COUNT; ++slot)
            if (s.sounds[slot] > 0 && plat::IsSoundPlaying(s.sounds[slot]) == 1) {
                seen.sounds[f].insert(slot);
                plat::StopSound(s.sounds[slot]);
            }
        if (system.shakeRequest != 0) seen.shakes[f] = system.shakeRequest;
    }
    return seen;
}
// Hit stops of `ms` on each of frames first..last (none for ms 0).
inline std::map<int, std::pair<int64_t, int64_t>> Stops(int first, int last, int ms) {
    std::map<int, std::pair<int64_t, int64_t>> stops;
    for (int f = first; ms > 0 && f <= last; ++f)
        stops[f] = {1, ms};
    return stops;
}

// Frames 1..3000 and a few far past the end: the results stay right, the blend mode ends at none and the sparks of
// 8000-9999 have all run out.
inline void ExpectRunsOnDefined(CSpell& s, int hit, int end) {
    for (int f = 1; f <= 3000; ++f)
        ASSERT_EQ(s.Animate(f), Expected(hit, end, f)) << "frame " << f;
    for (int f : {100000, INT_MAX - 1, INT_MAX})
        EXPECT_EQ(s.Animate(f), ANIMATE_DONE);
    int blend = 0, param = 0;
    plat::GetDrawBlendMode(&blend, &param);
    EXPECT_EQ(blend, plat::kBlendNone);
    EXPECT_EQ(param, 255);
    EXPECT_EQ(Live(s, 8000, 10000, SPELL_PARTICLE_INTS), 0);
}

} // namespace character45test
