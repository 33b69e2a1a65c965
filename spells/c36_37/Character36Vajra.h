// The vajra that spells 721 and 722 drop on the target: its glow and image, the sparks it emits in groups, the
// shines that cling to it and its fast-slow-fast fall.
#pragma once

#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"

#include <cstdint>

namespace character36 {

// A group of glow sparks (halo slot 30) the vajra emits each frame while its age a lies in [fromAge, toAge]. Each
// random range is base + perAge x a; a spread of 0 draws nothing.
struct VajraEmitter {
    int fromAge, toAge, count;
    bool atVajra;                        // from the vajra's point, else from the target point
    int xSpread, xSpreadPerAge, ySpread; // signed spreads around the origin (1/100 px)
    int speedBase, speedRange, speedRangePerAge;
    int divisorBase, divisorRange, divisorRangePerAge;
    bool alongVajra; // direction = the vajra's direction + offset, else just the offset
    int directionOffset, directionSpread;
    int scaleBase, scaleRange, scaleRangePerAge;
    int scaleDivisorBase;
    bool vajraAlpha; // alpha the vajra's, else 255
};
// The trail every vajra leaves: ten sparks a frame about its point from age 2 on, at its alpha.
inline constexpr VajraEmitter kVajraTrail{.fromAge = 2,
                                          .toAge = INT32_MAX,
                                          .count = 10,
                                          .atVajra = true,
                                          .xSpread = 2400,
                                          .xSpreadPerAge = 0,
                                          .ySpread = 9600,
                                          .speedBase = 200,
                                          .speedRange = 2000,
                                          .speedRangePerAge = 0,
                                          .divisorBase = 120,
                                          .divisorRange = 10,
                                          .divisorRangePerAge = 0,
                                          .alongVajra = true,
                                          .directionOffset = 0,
                                          .directionSpread = 0,
                                          .scaleBase = 100,
                                          .scaleRange = 800,
                                          .scaleRangePerAge = 0,
                                          .scaleDivisorBase = 115,
                                          .vajraAlpha = true};

struct VajraKind {
    int shineWidth, shineHeight, shineAlphaStep; // random ranges over a base of 40 (721) or 60 (722)
    int shineBase;
    int slowFrom, slowTo, slowDivisor; // new ages moving at speed / slowDivisor
    const VajraEmitter* emitters;
    int emitterCount;
};

// A vajra made in the first free record of [first, end), `distance` (1/100 px) from (tx, ty) pixels against its
// direction; speed, direction and drawing angle as given, scale 660, alpha 255.
void SpawnVajra(CSpell& s, int first, int end, int64_t tx, int64_t ty, int distance, int speed, int direction);
// Draws and ages every live shine of [first, end) at its vajra's current point (image slot 22).
void UpdateVajraShines(CSpell& s, int first, int end);
// One step of the vajra in record `index`: drawn, emits its groups towards (tx, ty) pixels, calls `extra` with its
// age (the caller's own emissions), makes twenty shines in [shineFirst, shineEnd) from age 2 on, then moves.
template <typename Extra>
void StepVajra(CSpell& s, int index, int64_t tx, int64_t ty, const VajraKind& kind, int shineFirst, int shineEnd,
               Extra&& extra);

void DrawVajra(CSpell& s, const SpellInt* v, int glowImage);
void EmitVajraSparks(CSpell& s, const SpellInt* v, int64_t age, int64_t tx, int64_t ty, const VajraKind& kind);
void SpawnVajraShines(CSpell& s, int index, const VajraKind& kind, int first, int end);
void MoveVajra(SpellInt* v, const VajraKind& kind);

template <typename Extra>
void StepVajra(CSpell& s, int index, int64_t tx, int64_t ty, const VajraKind& kind, int shineFirst, int shineEnd,
               Extra&& extra) {
    SpellInt* v = s.Particle(index);
    const int64_t age = v[PARTICLE_AGE];
    DrawVajra(s, v, 21);
    EmitVajraSparks(s, v, age, tx, ty, kind);
    extra(age);
    if (age >= 2) SpawnVajraShines(s, index, kind, shineFirst, shineEnd);
    MoveVajra(v, kind);
}

} // namespace character36
