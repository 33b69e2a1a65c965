// Pieces several of character 45's animations draw the same way.
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>

class CSpell;

namespace character45 {

// A streak of light shooting up from below the screen (a trail record of SpawnTrailParticle): drawn additive at its
// alpha, stretched along its heading; sheds two glows into [glowFirst, 10000) with image `glowImage` and a scale up
// to `scalePerSize` x its size; moves on, and is freed at age 32 (or, when `freeBelow`, once y reaches 1620 pixels).
// The numbers of one trail (CSpell::SpawnTrailParticle), drawn in the list's order.
struct TrailSpawn {
    int64_t x;
    int y, speed, factor, direction, directionStep, sizeDivisor, stretch, alpha, image, childImage, tripleChance;
};
int SpawnTrail(CSpell& spell, int first, int end, const TrailSpawn& t);

void RiseStreak(CSpell& spell, SpellInt* r, int glowFirst, int glowImage, int scalePerSize, bool freeBelow);

} // namespace character45
