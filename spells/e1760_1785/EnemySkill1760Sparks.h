// Sparks of the boss skills that keep their own spark records (1765, 1772): a glint drifting along its direction
// (tenths of a degree), slowing, turning its path and its rotation, and shrinking until it is freed. 20-int records.
#pragma once

#include "spells/SpellToolkit.h"

namespace enemyskill1760sparks {

constexpr int kX = 1, kY = 2, kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7,
              kRotationStep = 8, kSizeDivisor = 9, kDirectionStep = 10, kAlpha = 11;

// The spark's rotation in radians.
double Rotation(const SpellInt* p);
// One frame: age + 1, moved along its direction, slowed, turned, and shrunk by its divisor less `sizeLoss`; freed
// once its size is below `minimumSize`.
void Advance(SpellInt* p, int sizeLoss, int minimumSize);

} // namespace enemyskill1760sparks
