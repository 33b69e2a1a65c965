// What the toolkit's particle files share: record ranges, random draws, positions and moves.
//
// Every record field is a SpellInt, so a record that is never freed (a spell may stop updating a range, or keep
// drawing it for as long as the battle waits) saturates instead of overflowing; the visible numbers are those of
// plain int arithmetic for as long as that would not overflow.
#pragma once

#include "spells/SpellToolkit.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <cstdint>

// Named, not anonymous: the spell folder may be compiled as one unity batch.
namespace toolkit {

struct Range {
    int first, end;
};
inline Range Clamp(int first, int end) {
    return {std::max(first, 0), std::min(end, SPELL_PARTICLE_COUNT)};
}

inline int Rand(int64_t n) {
    return plat::Rand(SaturateInt(n));
}
inline int RandomSigned(int64_t n) {
    return CGameSystem::RandomSigned(SaturateInt(n));
}
// A record position in pixels (truncated toward zero).
inline int Pixels(int64_t hundredths) {
    return SaturateInt(hundredths / 100);
}
// Moves a record by speed along an angle whose cosine and sine are known, each step truncated toward zero.
inline void MoveAlong(SpellInt* p, int64_t speed, const angles::Turn& turn) {
    p[PARTICLE_X] += TruncSaturate(static_cast<double>(speed) * turn.cos);
    p[PARTICLE_Y] += TruncSaturate(static_cast<double>(speed) * turn.sin);
}
// Moves a record by speed along direction (1/100 degree).
inline void Move(SpellInt* p, int64_t speed, int64_t direction) {
    MoveAlong(p, speed, angles::TurnOfHundredths(direction));
}

// The passes over records turn each by an angle in 1/100 degree whose cosine and sine come from a table larger than
// the cache: the angle of the record a few ahead of record i (when it is before `live`) is asked for early.
constexpr int kAheadRecords = 4;
inline void PrefetchAngle(SpellParticleArea& area, int i, int live, int field) {
    if (i + kAheadRecords < live)
        angles::PrefetchTurnOfHundredths(
            area.WalkData()[static_cast<ptrdiff_t>(i + kAheadRecords) * SPELL_PARTICLE_INTS + field]);
}

} // namespace toolkit
