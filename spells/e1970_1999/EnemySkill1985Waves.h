// The spinning waves of 1987-1989: a flattened wave picture under its outline, turning, growing and fading around a
// centre; the waves of 1988 and 1989 throw motes or sparks off a point of their rim that turns with them.
#pragma once

#include "spells/CSpell.h"
#include "spells/e1970_1999/EnemySkill1970Records.h"

#include <cstdint>

namespace enemyskill1970::waves {

constexpr int kWaveFirst = 10, kWaveEnd = 200;

// A wave of free turning and independent scales; `rim`: it also gets a rim point to throw things off.
void SpawnFreeWave(CSpell& spell, int64_t x, int64_t y, bool rim);
// A flattened wave: a third as high as wide, both growing alike.
struct FlatWave {
    int yJitter;   // of the centre, 1/100 px
    int stepSteps; // turning step: 1000 x rand(stepSteps)
    int widthRand; // width: 200 + rand(widthRand)
    int growth;    // percent per frame, give or take 5
    int fadeBase;  // fade per frame: fadeBase + rand(15)
    bool rim;      // it also gets a rim point to throw things off
};
void SpawnFlatWave(CSpell& spell, int64_t x, int64_t y, const FlatWave& w);

// The wave's point on its rim: its centre plus its emission distance (field 6) along its rotation.
inline int64_t RimX(const SpellInt* w) {
    return w[1] + PolarX(w[6], Hundredths(w[3]));
}
inline int64_t RimY(const SpellInt* w) {
    return w[2] + PolarY(w[6], Hundredths(w[3]));
}

// Draws one wave (the outline image under the wave image) and advances it; true while it lives.
bool DrawAndAdvance(CSpell& spell, SpellInt* w, int outlineImage, int image);

// Every live wave in index order; emit(wave, rimX, rimY) for each wave still live after its update, with the rim
// point as it stood before it.
template <typename Emit> void UpdateWaves(CSpell& spell, int outlineImage, int image, Emit&& emit) {
    spell.ForEachLive(kWaveFirst, kWaveEnd, SPELL_PARTICLE_INTS, [&](SpellInt* w) {
        const int64_t x = RimX(w), y = RimY(w);
        if (DrawAndAdvance(spell, w, outlineImage, image)) emit(static_cast<const SpellInt*>(w), x, y);
    });
}

} // namespace enemyskill1970::waves
